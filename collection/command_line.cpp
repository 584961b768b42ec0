// The command line of tlvscan-collection: a command, its options, the
// items, and after a lone "--" the switches for every tlvscan run.
#include <charconv>
#include <cstring>

#include "collection/collection.h"

namespace {

// Turns the argument list into a CollectionOptions in one pass, then checks that what the command
// needs was given. Which options are known depends on the command, so one that belongs to another
// command ends as an unknown option. Errors are returned as options whose command is Error, with a
// message, and parsing stops at the first one. The number and shard parsers write straight into
// the options, even when they then refuse the text, which does no harm because a failure returns a
// fresh object. ShardOf stands apart and maps a path to its shard.
bool ParseUnsigned(const std::string& text, unsigned& out)
{
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end && !text.empty();
}

CollectionOptions Failed(const std::string& error)
{
    // Starts from defaults, so nothing parsed before the error reaches the caller.
    CollectionOptions options;
    options.command = CollectionCommand::Error;
    options.error = error;
    return options;
}

// "K/N" with 1 <= K <= N.
bool ParseShard(const std::string& text, unsigned& index, unsigned& count)
{
    // Splits at the first slash: "2/4" gives 2 and 4. "3/2" fails on the order, and "1/2/3"
    // because "2/3" is not wholly a number.
    const size_t slash = text.find('/');
    return slash != std::string::npos && ParseUnsigned(text.substr(0, slash), index) &&
           ParseUnsigned(text.substr(slash + 1), count) && index >= 1 && count >= 1 && index <= count;
}

}   // namespace

const char* CollectionUsage()
{
    return "Usage:\n"
           "  tlvscan-collection scan --db FILE [--jobs N] [--shard K/N] [--findings FILE] [--timeout S]\n"
           "                          [--tlvscan PROGRAM] [--retry-errors] ITEM... | @LIST [-- SWITCHES]\n"
           "  tlvscan-collection report --db FILE [--html OUT]\n"
           "  tlvscan-collection merge --db OUT FILE...\n"
           "Each item (a disk image, an archive, an ISO image, a directory) is scanned by its own tlvscan\n"
           "run, N at a time (default: the number of processors), with the switches -BI -M (and --archives\n"
           "when the program has it) unless SWITCHES are given. See tlvscan-collection(1).\n";
}

CollectionOptions ParseCollectionCommandLine(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return Failed("a command is needed: scan, report or merge");
    CollectionOptions options;
    const std::string& command = arguments[0];
    // Returns before the checks at the end, so help needs no database.
    if (command == "--help" || command == "-h" || command == "help") {
        options.command = CollectionCommand::Help;
        return options;
    }
    if (command == "scan")
        options.command = CollectionCommand::Scan;
    else if (command == "report")
        options.command = CollectionCommand::Report;
    else if (command == "merge")
        options.command = CollectionCommand::Merge;
    else
        return Failed("unknown command " + command);
    const bool scan = options.command == CollectionCommand::Scan;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Only scan knows the lone "--"; for report and merge it falls through to the unknown
        // option error.
        if (argument == "--" && scan) {
            options.switchesGiven = true;
            // Everything after "--" is taken over unread, even words like "--db". The list may be
            // empty, which switchesGiven tells apart from no "--" at all.
            options.switches.assign(arguments.begin() + long(i) + 1, arguments.end());
            break;
        }
        const bool takesValue = argument == "--db" ||
                                (scan && (argument == "--jobs" || argument == "--shard" || argument == "--findings" ||
                                          argument == "--timeout" || argument == "--tlvscan")) ||
                                (options.command == CollectionCommand::Report && argument == "--html");
        if (takesValue) {
            if (i + 1 >= arguments.size())
                return Failed(argument + " wants a value");
            // The next argument is the value whatever it looks like: "--db --jobs" names a
            // database "--jobs". A repeated option keeps its last value.
            const std::string& value = arguments[++i];
            if (argument == "--db")
                options.database = value;
            else if (argument == "--jobs" && (!ParseUnsigned(value, options.jobs) || options.jobs == 0))
                return Failed("--jobs wants a number of at least 1");
            else if (argument == "--shard" && !ParseShard(value, options.shardIndex, options.shardCount))
                return Failed("--shard wants K/N with 1 <= K <= N");
            else if (argument == "--timeout" && !ParseUnsigned(value, options.timeoutSeconds))
                return Failed("--timeout wants a number of seconds (0: none)");
            else if (argument == "--findings")
                options.findingsFile = value;
            else if (argument == "--tlvscan")
                options.tlvscan = value;
            else if (argument == "--html")
                options.htmlFile = value;
            continue;
        }
        if (scan && argument == "--retry-errors") {
            options.retryErrors = true;
            continue;
        }
        // Comes after the known options. A lone "-" is not an option and is handled as an item or
        // input.
        if (argument.size() > 1 && argument[0] == '-')
            return Failed("unknown option " + argument);
        // List names are only collected here, apart from the items, so their order relative to the
        // items is not kept.
        if (scan && argument[0] == '@')
            options.lists.push_back(argument.substr(1));
        else if (scan)
            options.items.push_back(argument);
        else if (options.command == CollectionCommand::Merge)
            options.inputs.push_back(argument);
        else
            return Failed("report takes no items: " + argument);
    }
    // Checked after the loop, so that --db may stand anywhere before a "--".
    if (options.database.empty())
        return Failed("--db FILE is needed");
    if (scan && options.items.empty() && options.lists.empty())
        return Failed("scan wants at least one item or @LIST");
    if (options.command == CollectionCommand::Merge && options.inputs.empty())
        return Failed("merge wants at least one database to merge");
    return options;
}

unsigned ShardOf(const std::string& path, unsigned count)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : path) {
        // The cast makes bytes above 7Fh hash alike whether char is signed or not, so that
        // machines agree on the shard.
        hash ^= uint8_t(c);
        hash *= 0x100000001b3ull;
    }
    // The remainder runs from 0 to count - 1, hence the + 1. An empty path leaves the start value,
    // whose remainder by 4 is 1, giving shard 2. A count of 0 gives shard 1 instead of dividing by
    // zero.
    return count == 0 ? 1 : unsigned(hash % count) + 1;
}
