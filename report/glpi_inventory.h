#pragma once
// The report as one computer's inventory in GLPI's native format: the
// document GLPI's inventory import and its agents' endpoint take.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "report/report.h"

namespace corvane {

// "Corvane v0.99": the client that wrote the inventory.
std::string GlpiVersionClient();

// The computer's name and the run's local date and time, as agents name an
// inventory: "LAB-PC7-2026-12-13-09-05-03".
std::string GlpiDeviceId(const Report& report);

// The inventory of the report's machine. A text the report shows as a
// placeholder, or empty, is left out, as is a number nobody measured; so is
// a section with nothing in it. Its strings are the report's, in the
// program's ANSI code page (see AsciiJsonText).
nlohmann::ordered_json GlpiInventory(const Report& report);

}  // namespace corvane
