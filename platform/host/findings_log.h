// The --findings file: one JSON object a line for every finding as it is
// made, then one summary object when the run ends (docs/findings.md has the
// schema). Each line is written with a single write, so a run killed at any
// moment leaves only whole lines behind.
//
//   {"type":"finding","object":"file","drive":"C:","dos_path":"C:\\GAMES\\PLAY.COM",...}
//   {"type":"summary","files_examined":2,...,"exit_status":4,"completed":true}
#pragma once

#include <cstdint>
#include <string>

#include "host_link/host_link.h"
#include "platform/platform.h"

// Installs the finding sink: every finding is counted for the run's last
// line, and with list (--list) written to standard output as it is made,
// "HOSTPATH: NAME FOUND".
void FindingsStart(bool list);
// Creates (or empties) the --findings file. False with a message when it
// cannot be written.
bool FindingsLogOpen(const std::string& path, std::string& error);
// Once, as the machine exits: the summary line with the process's exit
// status in the findings file (when one is open), and on standard error the
// run's last line: how many findings, and where the report went.
void FindingsLogFinish(uint8_t exitStatus);

// The JSON line (with its line feed) of a finding and of a summary, for
// the sink and for tests. location is where the finding's path lies on the
// host.
struct HostLocation;
[[nodiscard]] std::string FindingLine(const FindingRecord& finding, const HostLocation& location,
                                      const HostLocation& renamedLocation);
[[nodiscard]] std::string SummaryLine(const RunSummary& summary, uint8_t exitStatus);
// The line after each disk of a stack: its drive, its image and its own counts.
[[nodiscard]] std::string DiskSummaryLine(const DiskSummary& disk, const std::string& image);
// The --list line of a finding, and the run's last line on standard error
// (reportHostPath empty: no report went to a file).
[[nodiscard]] std::string ListLine(const FindingRecord& finding, const HostLocation& location);
[[nodiscard]] std::string EndOfRunLine(uint64_t findings, const std::string& reportHostPath);
