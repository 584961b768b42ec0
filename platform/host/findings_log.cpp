// The --findings file as JSON lines. The program's texts are code page 437
// and become UTF-8 here; host paths are the host's bytes, and bytes that
// are no UTF-8 there are replaced (U+FFFD) rather than written broken.
#include "platform/host/findings_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "host_link/host_link.h"
#include "platform/cp437.h"
#include "platform/host/host_backend.h"
#include "platform/host/posix_file.h"

namespace {

using Json = nlohmann::ordered_json;

// -1 means no findings file is open: WriteLine then drops its line, and WriteFinding stops after
// the count and the --list line. FindingsLogOpen sets it and FindingsLogFinish closes it and puts
// -1 back.
int findingsFd = -1;
// Makes FindingsLogFinish act once; a successful FindingsLogOpen clears it again.
bool summaryWritten = false;
bool listFindings = false;   // --list: a line on standard output for each
uint64_t findingCount = 0;   // every finding of the run, for its last line

std::string Cp437ToUtf8(const char* text)
{
    std::string utf8;
    for (const char* p = text; *p != '\0'; ++p) {
        // The cast comes before the comparison because char may be signed: 0x82 would then read as
        // -126, pass as below 0x80 and be copied raw, which is not valid UTF-8.
        const uint8_t byte = uint8_t(*p);
        if (byte < 0x80)
            utf8 += char(byte);
        else
            AppendCp437Utf8(utf8, byte);
    }
    return utf8;
}

Json Cp437Text(const char* text)
{
    // Tested first because Cp437ToUtf8 reads through the pointer. An absent text becomes JSON
    // null, while a present but empty one stays "".
    if (text == nullptr)
        return nullptr;
    return Cp437ToUtf8(text);
}

Json HostText(const std::string& text)
{
    // HostLocation has no null, so an empty string stands for "no such place" and becomes null.
    if (text.empty())
        return nullptr;
    return text;
}

const char* ObjectName(FindingObject object)
{
    switch (object) {
    case FindingObject::File:
        return "file";
    case FindingObject::BootRecord:
        return "boot_record";
    case FindingObject::PartitionRecord:
        return "partition_record";
    case FindingObject::Memory:
        return "memory";
    }
    // Reached only by a value that is none of the enumerators above. With no default label, the
    // compiler can warn when a new enumerator has no case here; the same holds for the three
    // functions below.
    return "file";
}

const char* MethodName(FindingMethod method)
{
    switch (method) {
    case FindingMethod::WindowSearch:
        return "window_search";
    case FindingMethod::Wildcard:
        return "wildcard";
    case FindingMethod::Locator:
        return "locator";
    case FindingMethod::Detector:
        return "detector";
    case FindingMethod::Memory:
        return "memory";
    case FindingMethod::BootRecord:
        return "boot_record";
    case FindingMethod::PartitionRecord:
        return "partition_record";
    case FindingMethod::IntegrityMismatch:
        return "integrity_mismatch";
    }
    return "window_search";
}

const char* ActionName(FindingAction action)
{
    switch (action) {
    case FindingAction::None:
        return "none";
    case FindingAction::Renamed:
        return "renamed";
    case FindingAction::Removed:
        return "removed";
    case FindingAction::Disinfected:
        return "disinfected";
    case FindingAction::RepairFailed:
        return "repair_failed";
    }
    return "none";
}

const char* SourceName(SignatureSource source)
{
    switch (source) {
    case SignatureSource::Builtin:
        return "builtin";
    case SignatureSource::External:
        return "external";
    case SignatureSource::Extra:
        return "extra";
    }
    return "builtin";
}

Json DriveOf(const char* dosPath)
{
    // The tests run left to right, so the second character is read only when the first is not the
    // terminator. "C:\GAMES" gives "C:", "\GAMES" gives null.
    if (dosPath == nullptr || dosPath[0] == '\0' || dosPath[1] != ':')
        return nullptr;
    const char drive[3] = {dosPath[0], ':', '\0'};
    // The local array may be returned because Json copies it into a string of its own.
    return drive;
}

std::string Line(const Json& object)
{
    // Indent -1 keeps the object on one line, and JSON escapes line feeds inside strings, so one
    // object is one line. The false leaves UTF-8 characters unescaped; with the replace handler,
    // dump does not throw on bytes that are not UTF-8.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

// One write for the whole line; a short write is continued, so only a kill
// between the two parts could leave a line cut.
void WriteLine(const std::string& line)
{
    if (findingsFd < 0)
        return;
    (void)WriteAll(findingsFd, line);
}

// The sink that FindingsStart installs. It counts first, then writes the --list line, then the
// JSON line; both lines share one host lookup.
void WriteFinding(const FindingRecord& finding)
{
    // A record with a notChecked text is still written to both outputs but is not counted, so a
    // run with nothing but such records ends with "no findings".
    const bool notChecked = finding.notChecked != nullptr;
    if (!notChecked)
        ++findingCount;
    // Counted only: nothing to write, nothing to look up on the host.
    if (!listFindings && findingsFd < 0)
        return;
    const HostLocation location = finding.dosPath != nullptr ? LocateOnHost(finding.dosPath) : HostLocation{};
    if (listFindings)
        (void)WriteAll(STDOUT_FILENO, ListLine(finding, location));
    if (findingsFd < 0)
        return;
    // Without a new name the location stays empty, and FindingLine turns that into a null
    // renamed_to_host_path.
    const HostLocation renamed = finding.renamedTo != nullptr ? LocateOnHost(finding.renamedTo) : HostLocation{};
    WriteLine(FindingLine(finding, location, renamed));
}

void WriteDiskSummary(const DiskSummary& disk)
{
    WriteLine(DiskSummaryLine(disk, MediumName(disk.drive)));
}

std::string Plural(uint64_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}   // namespace

std::string FindingLine(const FindingRecord& finding, const HostLocation& location, const HostLocation& renamedLocation)
{
    // A drive's record has no host file; a disk image's inside an archive
    // is in the archive's.
    const bool record =
        (finding.object == FindingObject::BootRecord || finding.object == FindingObject::PartitionRecord) &&
        finding.archiveMembers.empty();
    Json line;
    // The ordered Json keeps keys in the order they are first assigned, so these statements fix
    // the layout of the line. Each key is written for every finding, with null where it does not
    // apply.
    line["type"] = "finding";
    line["object"] = ObjectName(finding.object);
    line["drive"] = DriveOf(finding.dosPath);
    line["dos_path"] = Cp437Text(finding.dosPath);
    line["host_path"] = record ? Json(nullptr) : HostText(location.hostPath);
    line["image"] = HostText(location.image);
    // Filled only when the file lies in an image and has no host path. It bypasses HostText, so an
    // empty path inside an image appears as "" and not as null.
    line["path_in_image"] =
        record || location.image.empty() || !location.hostPath.empty() ? Json(nullptr) : Json(location.pathInImage);
    line["memory_location"] = Cp437Text(finding.memoryLocation);
    line["virus"] = Cp437Text(finding.virusName);
    line["method"] = MethodName(finding.method);
    line["detector"] = Cp437Text(finding.detectorName);
    line["source"] = SourceName(finding.source);
    line["action"] = ActionName(finding.action);
    line["renamed_to"] = Cp437Text(finding.renamedTo);
    line["renamed_to_host_path"] = HostText(renamedLocation.hostPath);
    line["compression"] = Cp437Text(finding.compression);
    line["not_checked"] = Cp437Text(finding.notChecked);
    if (finding.archiveMembers.empty()) {
        line["archive_members"] = nullptr;
    } else {
        // Starts as an explicit array, in the order of archiveMembers.
        Json members = Json::array();
        for (const char* member : finding.archiveMembers)
            members.push_back(Cp437Text(member));
        line["archive_members"] = members;
    }
    return Line(line);
}

std::string ListLine(const FindingRecord& finding, const HostLocation& location)
{
    std::string where;
    // The first place that fits wins: memory, host path, image, then the DOS path. A drive's own
    // boot or partition record skips the host path and so is listed under its image, as in "a.img
    // (boot record): NAME FOUND".
    if (finding.object == FindingObject::Memory) {
        where = std::string("memory") +
                (finding.memoryLocation != nullptr ? " " + std::string(finding.memoryLocation) : "");
    } else if (!location.hostPath.empty() &&
               ((finding.object != FindingObject::BootRecord && finding.object != FindingObject::PartitionRecord) ||
                !finding.archiveMembers.empty())) {
        where = location.hostPath;
    } else if (!location.image.empty()) {
        where = location.image;
        // Records get no path here; the suffix added below tells them apart from the image itself.
        if (!location.pathInImage.empty() && finding.object == FindingObject::File)
            where += ">" + location.pathInImage;
    } else {
        where = Cp437ToUtf8(finding.dosPath != nullptr ? finding.dosPath : "");
    }
    // Members follow their container, so INNER.COM in /srv/a.zip gives "/srv/a.zip>INNER.COM".
    for (const char* member : finding.archiveMembers)
        where += ">" + Cp437ToUtf8(member);
    if (finding.object == FindingObject::BootRecord)
        where += " (boot record)";
    else if (finding.object == FindingObject::PartitionRecord)
        where += " (partition record)";
    // Decided before the virus name is looked at, so such a line does not end in FOUND.
    if (finding.notChecked != nullptr)
        return where + ": not checked: " + Cp437ToUtf8(finding.notChecked) + "\n";
    return where + ": " + Cp437ToUtf8(finding.virusName != nullptr ? finding.virusName : "") + " FOUND\n";
}

// Zero has its own wording, so Plural sees 1 or more here: 1 gives "1 finding", 2 gives "2
// findings".
std::string EndOfRunLine(uint64_t findings, const std::string& reportHostPath)
{
    std::string line =
        "tlvscan: " + (findings == 0 ? std::string("no findings") : Plural(findings, "finding", "findings"));
    line += reportHostPath.empty() ? "; no report was written to a file" : "; the report is in " + reportHostPath;
    return line + "\n";
}

namespace {

// Shared by the disk and run summaries so that both carry the same counts under the same keys.
// "completed" is left to the callers, because the run summary puts two more keys before it.
void PutCounts(Json& line, const RunSummary& summary)
{
    line["directories_examined"] = summary.directoriesExamined;
    line["files_examined"] = summary.filesExamined;
    line["files_infected"] = summary.filesInfected;
    line["viruses_removed"] = summary.virusesRemoved;
    line["files_deleted"] = summary.filesDeleted;
    line["files_uncertain"] = summary.filesUncertain;
    line["boot_records_infected"] = summary.bootRecordsInfected;
    line["boot_records_repaired"] = summary.bootRecordsRepaired;
}

}   // namespace

std::string DiskSummaryLine(const DiskSummary& disk, const std::string& image)
{
    Json line;
    line["type"] = "disk_summary";
    const char drive[3] = {disk.drive, ':', '\0'};
    line["drive"] = drive;
    line["image"] = HostText(image);
    PutCounts(line, disk.counts);
    line["completed"] = disk.counts.completed;
    return Line(line);
}

std::string SummaryLine(const RunSummary& summary, uint8_t exitStatus)
{
    Json line;
    line["type"] = "summary";
    PutCounts(line, summary);
    line["memory_viruses_found"] = summary.memoryVirusesFound;
    // A uint8_t is stored as a number, not a character: status 4 is written as 4.
    line["exit_status"] = exitStatus;
    line["completed"] = summary.completed;
    return Line(line);
}

// Does not touch the findings file, so counting and --list work without one.
void FindingsStart(bool list)
{
    listFindings = list;
    findingCount = 0;
    SetFindingSink(WriteFinding);
    SetDiskSummarySink(WriteDiskSummary);
}

bool FindingsLogOpen(const std::string& path, std::string& error)
{
    // "-" takes a duplicate of standard output, so the close in FindingsLogFinish leaves the real
    // one open.
    const int fd = path == "-" ? fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0)
                               : open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "--findings: cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    // The earlier file is closed only once the new one is open, so a failed call leaves the
    // current log in use.
    if (findingsFd >= 0)
        close(findingsFd);
    findingsFd = fd;
    summaryWritten = false;
    return true;
}

void FindingsLogFinish(uint8_t exitStatus)
{
    if (summaryWritten)
        return;
    // Set before any output, so a repeated call returns at once. It is set without a findings file
    // too, since the line on standard error is also due only once.
    summaryWritten = true;
    const RunSummary summary = CurrentRunSummary();
    if (findingsFd >= 0) {
        WriteLine(SummaryLine(summary, exitStatus));
        close(findingsFd);
        findingsFd = -1;
    }
    // Later findings no longer reach WriteFinding, so the count printed below is final.
    SetFindingSink(nullptr);
    std::string report;
    if (summary.reportPath != nullptr) {
        const HostLocation location = LocateOnHost(summary.reportPath);
        // Same preference as in ListLine: host path, then image with the path inside it, then the
        // DOS path. An empty report makes EndOfRunLine say that no file was written.
        report = !location.hostPath.empty() ? location.hostPath
                 : !location.image.empty()  ? location.image + ">" + location.pathInImage
                                            : Cp437ToUtf8(summary.reportPath);
    }
    const std::string line = EndOfRunLine(findingCount, report);
    (void)WriteAll(STDERR_FILENO, line);
}
