// The state of the link: the databases and the two hooks the host and the
// program installed.
#include "host_link/host_link.h"

// ---- Signature databases ----
namespace {
SignatureDatabaseSet current = {};
}

SignatureDatabaseSet HostSignatureDatabases()
{
    return current;
}

void SetSignatureDatabases(SignatureDatabaseSet set)
{
    current = set;
}

// ---- Findings ----

namespace {
FindingSink findingSink = nullptr;
RunSummarySource runSummarySource = nullptr;
}   // namespace

void SetFindingSink(FindingSink sink)
{
    findingSink = sink;
}

void SetRunSummarySource(RunSummarySource source)
{
    runSummarySource = source;
}

void ReportFinding(const FindingRecord& finding)
{
    if (findingSink != nullptr)
        findingSink(finding);
}

RunSummary CurrentRunSummary()
{
    return runSummarySource != nullptr ? runSummarySource() : RunSummary{};
}

// ---- Disks of a stack ----

namespace {
DiskSummarySink diskSummarySink = nullptr;
MediumNameSource mediumNameSource = nullptr;
}   // namespace

void SetDiskSummarySink(DiskSummarySink sink)
{
    diskSummarySink = sink;
}

void SetMediumNameSource(MediumNameSource source)
{
    mediumNameSource = source;
}

void ReportDiskSummary(const DiskSummary& summary)
{
    if (diskSummarySink != nullptr)
        diskSummarySink(summary);
}

std::string MediumName(char drive)
{
    return mediumNameSource != nullptr ? mediumNameSource(drive) : std::string();
}
