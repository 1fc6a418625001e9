/*
 * Checks GetOSDescription, which maps a platform id, version and build to a platform name and an
 * edition, along with the ServicePackText and VersionText formatters. A known platform with an
 * unrecognised version still gives a description, with edition "Unknown?!".
 */
#include "probes/os/edition.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// The same facts GetOSDescription takes, though it takes them in the order major, minor, build,
// platform.
struct EditionCase {
  uint32_t platform;
  int32_t major, minor;
  uint16_t build;
  const char* platformText;
  const char* edition;
};

// The build is the low 16 bits only: Windows 98 reports 0x040A08AE, of which 0x08AE (2222) counts.
constexpr EditionCase kEditionCases[] = {
    {1, 4, 0, 950, "Windows 95", "Windows 95"},
    {1, 4, 0, 999, "Windows 95", "Windows 95 (Edition 1996)"},
    {1, 4, 0, 1111, "Windows 95", "Windows 95 OSR2"},
    {1, 4, 10, 1998, "Windows 95", "Windows 98"},
    {1, 4, 10, 2000, "Windows 95", "Windows 98"},
    {1, 4, 10, 2222, "Windows 95", "Windows 98 SE"},
    {1, 4, 10, 65535, "Windows 95", "Windows 98 SE"},
    {1, 4, 90, 2222, "Windows 95", "Unknown?!"},
    {1, 4, 90, 2223, "Windows 95", "Windows Millennium Edition"},
    {1, 4, 90, 3000, "Windows 95", "Windows Millennium Edition"},
    {1, 7, 10, 2222, "Windows 95", "Windows 98 SE"},
    {1, 4, 3, 2222, "Windows 95", "Unknown?!"},
    {2, 3, 51, 1057, "Windows NT", "Windows NT (with 95 look)"},
    {2, 4, 0, 1381, "Windows NT", "Windows NT (with 95 look)"},
    {2, 5, 0, 2195, "Windows NT", "Windows 2000"},
    {2, 5, 1, 2600, "Windows NT", "Windows 2000"},
    {2, 6, 0, 6000, "Windows NT", "Unknown?!"},
    {0, 3, 1, 0, "Win 32s", "Windows 3.1"},
    {0, 3, 10, 0, "Win 32s", "Windows 3.10 for Workgroups"},
    {0, 3, 11, 0, "Win 32s", "Windows 3.11 for Workgroups"},
    {0, 3, 5, 0, "Win 32s", "Windows NT"},
    {0, 3, 51, 0, "Win 32s", "Windows NT"},
    {0, 4, 0, 0, "Win 32s", "Unknown?!"},
    {0, 0, 0, 0, "Win 32s", "Unknown?!"},  // a failed call leaves the record zeroed
};

TEST(GetOSDescription, NamesEveryEditionOfTheTable) {
  // On platform 1 the minor version and then build thresholds decide the edition: minor 10 below
  // build 2222 is 98, and 2222 or above is 98 SE. Minor 90 needs a build above 2222, and the major
  // version is not checked there, so 7.10 still gives 98 SE. Platform 2 is "with 95 look" below
  // major 5 and 2000 for any 5.x.
  for (const EditionCase& c : kEditionCases) {
    SCOPED_TRACE(testing::Message() << "platform " << c.platform << ", " << c.major << "."
                                    << c.minor << " build " << c.build);
    const auto description = GetOSDescription(c.major, c.minor, c.build, c.platform);
    ASSERT_TRUE(description.has_value());
    EXPECT_EQ(c.platformText, description->Platform);
    EXPECT_EQ(c.edition, description->Edition);
  }
}

TEST(GetOSDescription, GivesNothingForAnUnknownPlatform) {
  // Platform ids other than 0, 1 and 2 give no description at all.
  EXPECT_FALSE(GetOSDescription(5, 0, 2195, 3).has_value());
}

TEST(ServicePackText, ShowsTextsOfTwoCharactersOrMore) {
  EXPECT_EQ("Service Pack 1", ServicePackText("Service Pack 1"));
  EXPECT_EQ(" A ", ServicePackText(" A "));
  EXPECT_EQ("UnAvailable?!", ServicePackText("A"));
  EXPECT_EQ("UnAvailable?!", ServicePackText(""));
  // Length counts only up to the first zero byte, so "A\0BC" is one character and counts as
  // missing.
  EXPECT_EQ("UnAvailable?!", ServicePackText(std::string("A\0BC", 4)));
}

TEST(VersionText, JoinsMajorAndMinorWithoutPadding) {
  EXPECT_EQ("4.10", VersionText(4, 10));
  EXPECT_EQ("5.0", VersionText(5, 0));
  EXPECT_EQ("0.0", VersionText(0, 0));
}

}  // namespace
}  // namespace corvane
