// The pieces of a collection scan that need no process of their own: the
// tlvscan command line for an item, what its findings file says, and the
// signature set a run's switches put in force.
#pragma once

#include <string>
#include <vector>

#include "collection/internal/database.h"

// The arguments after the program's name that scan one item: a directory
// as drive D:; a disk image (by its name, or a file of a diskette's size)
// in drive A:, or as the hard disk C: when it is larger than 2.88 MB; any
// other file (an archive, an ISO image) as a file of drive D:. findings is the file the
// run writes its findings to.
[[nodiscard]] std::vector<std::string> ItemArguments(const std::string& path, bool directory, int64_t sizeBytes,
                                                     const std::string& findings,
                                                     const std::vector<std::string>& switches);

// What a finished run's findings file says.
struct RunOutcome {
    bool summary = false;   // the summary line was there
    bool completed = false;
    int64_t filesExamined = -1;
    int64_t infected = 0;   // files, records and memory viruses found
    int64_t uncertain = 0;
    std::vector<FindingRow> findings;
    std::vector<std::string> lines;   // the finding lines as written
    std::string notChecked;           // why the first file that could not be checked was not
};
[[nodiscard]] RunOutcome ReadOutcome(const std::string& findingsText);

// The signature set the switches put in force, as one digest: the
// program's version line, --all-signatures, and the contents of every
// --signatures and --boot-signatures file.
[[nodiscard]] std::string SignatureSet(const std::string& versionLine, const std::vector<std::string>& switches);
