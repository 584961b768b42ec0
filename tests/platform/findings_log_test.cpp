// The JSON lines of the findings file, built from finding records: which
// fields a file, a record and a memory finding fill, and the texts made
// UTF-8 (code page 437 from the program, the host's bytes kept or replaced).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "host_link/host_link.h"
#include "platform/host/findings_log.h"
#include "platform/host/host_backend.h"

using Json = nlohmann::json;

// Each row checks one field of one finding, so a failure names both the case and the field. A row
// that expects nullptr wants JSON null, since that is what nlohmann makes of nullptr.
TEST(FindingLine, FillsTheFieldsOfEachKindOfFinding)
{
    struct Case {
        const char* name;
        FindingRecord finding;
        HostLocation location;
        const char* field;
        // Held as Json, not as a string, so that one table can expect text, an array or null.
        Json expected;
    };
    FindingRecord file;
    file.dosPath = "C:\\GAMES\\PLAY.COM";
    file.virusName = "Caf\x82";   // code page 437 82h is e-acute
    FindingRecord boot;
    boot.object = FindingObject::BootRecord;
    boot.method = FindingMethod::BootRecord;
    boot.dosPath = "A:";
    boot.virusName = "Stoned";
    boot.action = FindingAction::RepairFailed;
    // A disk image's boot record inside an archive: the archive is a file.
    const char* const image[] = {"DISK1.IMG"};
    // The copy keeps the boot record's object and method and changes just the path and the archive
    // members. Against the plain boot rows this shows that a boot record gets a host path when it
    // lies in an archive.
    FindingRecord archived = boot;
    archived.dosPath = "C:\\IMAGES.ZIP";
    archived.archiveMembers = image;
    FindingRecord memory;
    memory.object = FindingObject::Memory;
    memory.method = FindingMethod::Memory;
    memory.virusName = "Jerusalem";
    memory.memoryLocation = "9FC0:0012";
    // Same path and virus name as the plain file, so the two detector rows differ by the method
    // and the detector's name alone.
    FindingRecord detector = file;
    detector.method = FindingMethod::Detector;
    detector.detectorName = "Tequila";
    // Foreign bytes go two ways: 82h in a virus name is translated to C3 A9, while FFh in a host
    // path, which cannot occur in UTF-8, becomes U+FFFD (EF BF BD).
    const Case cases[] = {
        {"virus name from code page 437", file, {"/srv/GAMES/play.com", "", ""}, "virus", "Caf\xC3\xA9"},
        {"host path as spelt", file, {"/srv/GAMES/play.com", "", ""}, "host_path", "/srv/GAMES/play.com"},
        {"host bytes that are no UTF-8", file, {"/srv/\xFF.com", "", ""}, "host_path", "/srv/\xEF\xBF\xBD.com"},
        {"file inside an image", file, {"", "disk.img", "\\GAMES\\PLAY.COM"}, "path_in_image", "\\GAMES\\PLAY.COM"},
        {"no image path beside a host path", file, {"/srv/GAMES/play.com", "disk.img", ""}, "path_in_image", nullptr},
        {"record: the image", boot, {"/srv", "floppy.img", ""}, "image", "floppy.img"},
        {"record: no host path", boot, {"/srv", "floppy.img", ""}, "host_path", nullptr},
        {"record: its drive", boot, {}, "drive", "A:"},
        {"record: repair failed", boot, {}, "action", "repair_failed"},
        {"record: how found", boot, {}, "method", "boot_record"},
        {"record in an archive: its host path", archived, {"/srv/IMAGES.ZIP", "", ""}, "host_path", "/srv/IMAGES.ZIP"},
        {"record in an archive: its image", archived, {}, "archive_members", Json::array({"DISK1.IMG"})},
        {"memory: location", memory, {}, "memory_location", "9FC0:0012"},
        {"memory: no drive", memory, {}, "drive", nullptr},
        {"memory: object", memory, {}, "object", "memory"},
        {"detector named", detector, {}, "detector", "Tequila"},
        {"no detector for a window search", file, {}, "detector", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string line = FindingLine(c.finding, c.location, {});
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), '\n');
        // The first line feed is also the last character, so one finding is exactly one line.
        EXPECT_EQ(line.find('\n'), line.size() - 1);
        // With exceptions turned off a bad line parses to a discarded value, which fails
        // is_object() and gets the line printed.
        const Json object = Json::parse(line, nullptr, false);
        ASSERT_TRUE(object.is_object()) << line;
        EXPECT_EQ(object["type"], "finding");
        EXPECT_EQ(object[c.field], c.expected);
    }
}

TEST(SummaryLine, CountsPastSixteenBitsAndTheExitStatus)
{
    RunSummary summary;
    // In sixteen bits 70000 would come out as 4464 and 65536 as 0, so a narrowed counter fails
    // here.
    summary.filesExamined = 70000;
    summary.filesInfected = 65536;
    summary.completed = false;
    const Json object = Json::parse(SummaryLine(summary, 1), nullptr, false);
    ASSERT_TRUE(object.is_object());
    EXPECT_EQ(object["files_examined"], 70000);
    EXPECT_EQ(object["files_infected"], 65536);
    EXPECT_EQ(object["exit_status"], 1);
    EXPECT_EQ(object["completed"], false);
}
