// tlvscan-collection: scans a collection into an SQLite database, reports
// on it and merges the databases of its shards (docs/collection.md).
#include <cstdio>

#include "collection/collection.h"

int main(int argc, char** argv)
{
    const CollectionOptions options = ParseCollectionCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (options.command) {
    case CollectionCommand::Help:
        fputs(CollectionUsage(), stdout);
        return 0;
    case CollectionCommand::Scan:
        return RunScan(options);
    case CollectionCommand::Report:
        return RunReport(options);
    case CollectionCommand::Merge:
        return RunMerge(options);
    case CollectionCommand::Error:
        break;
    }
    fprintf(stderr, "tlvscan-collection: %s\n%s", options.error.c_str(), CollectionUsage());
    return 2;
}
