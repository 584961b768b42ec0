// tlvscan-collection: scans a collection of disk images, archives and
// directories, one tlvscan process an item and N at a time, into an SQLite
// database that a run killed at any moment leaves whole, that a later run
// resumes from, and that shards of one collection merge into
// (docs/collection.md).
//
//   tlvscan-collection scan --db box.db --jobs 8 /srv/images/*.img
//   tlvscan-collection report --db box.db --html box.html
//   tlvscan-collection merge --db all.db shard1.db shard2.db
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class CollectionCommand : uint8_t { Scan, Report, Merge, Help, Error };

// What the command line asks.
struct CollectionOptions {
    CollectionCommand command = CollectionCommand::Error;
    std::string error;      // with Error: what is wrong
    std::string database;   // --db
    unsigned jobs = 0;      // --jobs; 0: the number of processors
    unsigned shardIndex = 1;
    unsigned shardCount = 1;          // --shard K/N
    std::string findingsFile;         // --findings: every finding as JSON lines
    unsigned timeoutSeconds = 600;    // --timeout; 0: none
    std::string tlvscan;              // --tlvscan: the program to run
    bool retryErrors = false;         // --retry-errors
    std::vector<std::string> items;   // ITEM... and the lines of each @LIST
    std::vector<std::string> lists;   // the @LIST files, read at the start of the scan
    bool switchesGiven = false;       // a "--" was given
    std::vector<std::string> switches;
    std::string htmlFile;              // report --html
    std::vector<std::string> inputs;   // merge: the databases to merge
};

[[nodiscard]] CollectionOptions ParseCollectionCommandLine(const std::vector<std::string>& arguments);
[[nodiscard]] const char* CollectionUsage();

// The shard (1..count) a path falls in: its 64-bit FNV-1a hash modulo count.
[[nodiscard]] unsigned ShardOf(const std::string& path, unsigned count);
// The path as the database keys it: absolute, with "." and ".." and
// doubled slashes taken out (symbolic links are kept, so that machines
// mounting one collection at one place agree).
[[nodiscard]] std::string ItemKey(const std::string& path);

// The commands; each returns the process's exit status.
int RunScan(const CollectionOptions& options);
int RunReport(const CollectionOptions& options);
int RunMerge(const CollectionOptions& options);
