#pragma once
// Names a processor of the 486, Pentium and P6 generations from its family, vendor and model.

#include <cstdint>
#include <string>

namespace corvane {

class TCPUID;

// The name from the fixed table, or "Unknown?!" for every combination it does not list.
// family and model are the 4-bit base values of the signature; vendorCode as VendorCode gives.
std::string GetCPUDescription(int32_t family, int32_t vendorCode, int32_t model);

// The "Description:" line: the table's name while the signature's extended family and model are
// zero; past that the table would misname the processor, so its own brand string is shown, or
// "Unknown?!" when it reports none.
std::string ProcessorDescription(const TCPUID& probe, int32_t vendorCode);

}  // namespace corvane
