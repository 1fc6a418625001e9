/*
 * Builds two fully populated Report values through the report's setters, so format tests have
 * realistic input. Each function starts from a default Report and returns a fresh value by value.
 * No state is shared between calls. Being inline, the header can be included by several test
 * files.
 */
#pragma once
// Reports of whole machines as a run fills them, for the tests of the
// report's formats: one of each platform family.

#include "report/report.h"

namespace corvane {

// A Windows 2000 machine with a Pentium III, two drives and a printer.
inline Report SampleNtReport() {
  // Fields not set here keep Report's defaults. For example, LockNum is set only in this sample.
  Report report;
  report.collected = {2026, 12, 13, 9, 5, 3};
  report.SetText(Field::Computer, "LAB-PC7");
  report.SetText(Field::IPAddress, "192.168.10.7");
  // Each string is one list line, kept as given. The leading space and the runs of spaces are part
  // of the text.
  report.SetLines(Field::Drives, {" A: [DISC DRIVE]", " C: [HARD DISC]  \"SYSTEM\"   NTFS"});
  report.SetText(Field::Memory, "255 Mb [98 Mb free]");
  // The gauge is set separately from the Memory text, but the two agree. 255 - 98 = 157 used, and
  // 157 / 255 rounds to 62.
  report.SetGaugePercent(62);
  report.SetText(Field::BiosName, "AT/AT COMPATIBLE");
  report.SetText(Field::BiosDate, "01/13/99");
  report.SetText(Field::BiosCopyright, "Award Medallion BIOS v6.0");
  report.SetText(Field::BiosInfo, "-");
  report.SetText(Field::ProcessorDescription, "Intel Pentium III (Katmai)");
  report.SetText(Field::ProcessorVendor, "GenuineIntel");
  report.SetText(Field::ProcessorSpeed, "551.27 Mhz");
  report.SetText(Field::ProcessorCount, "1");
  report.SetText(Field::ProcessorType, "Primary");
  report.SetText(Field::ProcessorStepping, "3");
  // Five feature boxes are ticked here. Any box not listed stays unchecked.
  for (Field box : {Field::FeatureFPU, Field::FeatureRDTSC, Field::FeatureMMX, Field::FeatureISSE,
                    Field::FeatureAPIC}) {
    report.SetChecked(box, true);
  }
  report.SetText(Field::Resolution, "1024 x 768 pixels");
  report.SetText(Field::Colors, "True Color (24 bit)");
  report.SetLines(Field::Adapters, {"Matrox Millennium G400"});
  report.SetLines(Field::Monitors, {"Plug and Play Monitor"});
  report.SetText(Field::OSDescription, "Windows 2000");
  report.SetText(Field::OSPlatform, "Windows NT");
  report.SetText(Field::OSVersion, "5.0");
  report.SetText(Field::OSTitle, "Microsoft Windows 2000");
  report.SetText(Field::OSSerial, "51873-OEM-0012345-67890");
  report.SetText(Field::LoginName, "operator");
  report.SetText(Field::RegisteredName, "Lab Operator");
  report.SetText(Field::Company, "Acme Instruments");
  report.SetText(Field::ActiveTime, "2 Hours, 1 Minute, 7 Seconds.");
  report.SetText(Field::BootTime, "07:03:56");
  report.SetText(Field::BootDate, "Sun, 13 December 2026");
  report.SetText(Field::TimeZone, "W. Europe Standard Time");
  // The doubled backslashes are C++ escapes, so the text holds single backslashes. Only the
  // temporary path ends with one.
  report.SetText(Field::WindowsPath, "C:\\WINNT");
  report.SetText(Field::SystemPath, "C:\\WINNT\\system32");
  report.SetText(Field::TempPath, "C:\\TEMP\\");
  report.SetText(Field::DirectX, "4.7");
  report.SetText(Field::ServicePack, "Service Pack 4");
  report.SetChecked(Field::LockNum, true);
  report.SetText(Field::Keyboard, "Standard 101/102-Key or Microsoft Natural PS/2 Keyboard");
  report.SetText(Field::Mouse, "PS/2 Compatible Mouse");
  report.SetLines(Field::Printers, {"HP LaserJet 4 on LPT1:"});
  report.SetLines(Field::Ports, {"Communications Port (COM1)", "Printer Port (LPT1)"});
  report.SetText(Field::WaveIn, "SB Live! Wave In v5.0");
  report.SetText(Field::WaveOut, "SB Live! Wave Out v5.0");
  // "UnAvailable?!" is the text a run reports for an absent device. This sample has one such
  // field.
  report.SetText(Field::MidiIn, "UnAvailable?!");
  report.SetText(Field::MidiOut, "SB Live! MIDI Synth v5.0");
  report.SetText(Field::Mixer, "SB Live! Mixer v5.0");
  report.SetLines(Field::Media, {"Creative SB Live!", "Game Port for Creative"});
  return report;
}

// A Windows 98 machine with an AMD K6-2 and no printer.
inline Report SampleWin98Report() {
  Report report;
  report.collected = {2026, 12, 13, 14, 30, 0};
  report.SetText(Field::Computer, "STORE");
  report.SetText(Field::IPAddress, "10.0.0.12");
  report.SetLines(Field::Drives, {" C: [HARD DISC]  \"DISK1\"   FAT32", " D: [COMPACT DISC]"});
  report.SetText(Field::Memory, "64 Mb [12 Mb free]");
  // Consistent with the Memory text: 64 - 12 = 52 used, and 52 / 64 rounds to 81.
  report.SetGaugePercent(81);
  report.SetText(Field::BiosName, "Award Modular BIOS v4.51PG");
  report.SetText(Field::BiosDate, "07/15/98");
  report.SetText(Field::BiosCopyright, "Copyright (C) 1984-98, Award Software, Inc.");
  report.SetText(Field::BiosInfo, "07/15/98-VP3-596B-8669-2A5LEF4CC-00");
  report.SetText(Field::ProcessorDescription, "AMD K6-2");
  report.SetText(Field::ProcessorVendor, "AuthenticAMD");
  report.SetText(Field::ProcessorSpeed, "350.81 Mhz");
  report.SetText(Field::ProcessorCount, "1");
  report.SetText(Field::ProcessorType, "Primary");
  report.SetText(Field::ProcessorStepping, "0");
  // Four boxes here, with the fourth differing from the other sample's set.
  for (Field box : {Field::FeatureFPU, Field::FeatureRDTSC, Field::FeatureMMX, Field::Feature3DNow}) {
    report.SetChecked(box, true);
  }
  report.SetText(Field::Resolution, "800 x 600 pixels");
  report.SetText(Field::Colors, "High Color (16 bit)");
  report.SetLines(Field::Adapters, {"S3 Trio64V2"});
  report.SetLines(Field::Monitors, {"Default Monitor"});
  report.SetText(Field::OSDescription, "Windows 98 SE");
  report.SetText(Field::OSPlatform, "Windows 95");
  report.SetText(Field::OSVersion, "4.10");
  // The unavailable marker also appears in text fields other than devices, here and for Company.
  report.SetText(Field::OSTitle, "Unknown?!");
  report.SetText(Field::OSSerial, "12345-OEM-0012345-12345");
  report.SetText(Field::LoginName, "clerk");
  report.SetText(Field::RegisteredName, "Clerk");
  report.SetText(Field::Company, "Unknown?!");
  report.SetText(Field::ActiveTime, "1 Minute, 2 Seconds.");
  report.SetText(Field::BootTime, "14:28:58");
  report.SetText(Field::BootDate, "Sun, 13 December 2026");
  report.SetText(Field::TimeZone, "GMT Standard Time");
  report.SetText(Field::WindowsPath, "C:\\WINDOWS");
  report.SetText(Field::SystemPath, "C:\\WINDOWS\\SYSTEM");
  report.SetText(Field::TempPath, "C:\\WINDOWS\\TEMP\\");
  report.SetText(Field::DirectX, "4.6");
  // Set to empty rather than left unset, like the empty Printers and Media lists below, so formats
  // meet fields that exist but hold nothing.
  report.SetText(Field::ServicePack, "");
  report.SetText(Field::Keyboard, "Standard 101/102-Key or Microsoft Natural Keyboard");
  report.SetText(Field::Mouse, "Standard Serial Mouse");
  report.SetLines(Field::Printers, {});
  report.SetLines(Field::Ports, {"Communications Port (COM1)"});
  report.SetText(Field::WaveIn, "UnAvailable?!");
  report.SetText(Field::WaveOut, "UnAvailable?!");
  report.SetText(Field::MidiIn, "UnAvailable?!");
  report.SetText(Field::MidiOut, "UnAvailable?!");
  report.SetText(Field::Mixer, "UnAvailable?!");
  report.SetLines(Field::Media, {});
  return report;
}

}  // namespace corvane
