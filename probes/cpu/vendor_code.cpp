#include "probes/cpu/vendor_code.h"

namespace corvane {
namespace {

struct VendorRow {
  const char* vendor;
  int32_t code;
};

constexpr VendorRow kVendors[] = {
    {"GenuineIntel", 1},
    {"UMC UMC UMC ", 2},  // the trailing blank is part of the name
    {"AuthenticAMD", 3},
    {"CyrixInstead", 4},
    {"NexGenDriven", 5},
    {"CentaurHauls", 6},
    {"RiseRiseRise", 7},
};

}  // namespace

int32_t VendorCode(const std::string& vendor) {
  for (const VendorRow& row : kVendors) {
    if (vendor == row.vendor) return row.code;
  }
  return kUnknownVendorCode;
}

}  // namespace corvane
