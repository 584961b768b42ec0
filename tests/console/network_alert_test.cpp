// Alerts to the file server's console and log through the simulated shell,
// and the shortening of paths for box lines.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "run_state/run.h"
#include "tests/support/sim_test.h"

namespace {

// Checks the requests that NetworkAlert sends to a simulated NetWare shell, and how ShortenPath
// fits a path into a given width. The simulated shell records requests in order, and the tests
// read the text back out of them by function and subfunction code. An alert asks for the
// connection, then for the user's name, and then sends one stamped line twice: in pieces to the
// console and in longer pieces to the log. The fixture fixes the connection, the user and the
// clock, so the whole line can be predicted.
constexpr uint8_t BroadcastService = 0xE1;
constexpr uint8_t ConnectionService = 0xE3;

// The text pieces of the requests of one kind, in order.
std::vector<std::string> Pieces(const SimMachine& sim, uint8_t function, uint8_t subfunction)
{
    std::vector<std::string> pieces;
    for (const SimNetRequest& request : sim.netware.requests) {
        // The size is tested before byte 2 is read, so requests too short to carry a text are
        // skipped without reading past their end.
        if (request.function != function || request.request.size() < 4 || request.request[2] != subfunction)
            continue;
        // Byte 3 holds the length of the text. Taking just that many bytes leaves out the padding
        // of a broadcast, whose request has a fixed size.
        const size_t length = request.request[3];
        pieces.emplace_back(request.request.begin() + 4, request.request.begin() + 4 + long(length));
    }
    return pieces;
}

}   // namespace

class NetworkAlertTest : public SimTest {
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        sim.netware.present = true;
        sim.netware.connectionNumber = 3;
        sim.netware.loginName = "JOE";
        // This time gives the stamp 06/15/94 09:05:07. With the dash and its spaces it takes 20
        // characters, and "JOE " brings the prefix to 24.
        sim.localTime = {1994, 6, 15, 9, 5, 7, 3, 165};
    }
};

TEST_F(NetworkAlertTest, LongLineIsBroadcastInSixtiesAndLoggedInEighties)
{
    const std::string prefix = "06/15/94 09:05:07 - JOE ";
    // The prefix takes 24 characters, so 126 more make a line of exactly 150: 60 + 60 + 30 for the
    // console and 80 + 70 for the log.
    const std::string text(150 - prefix.size(), 'v');
    // The result is the connection number from the set-up, not a count of pieces: a short alert
    // returns 3 as well.
    EXPECT_EQ(NetworkAlert(text.c_str()), 3);
    const std::vector<std::string> broadcast = Pieces(sim, BroadcastService, 0x09);
    const std::vector<std::string> logged = Pieces(sim, ConnectionService, 0x0D);
    ASSERT_EQ(broadcast.size(), 3u);
    EXPECT_EQ(broadcast[0].size(), 60u);
    EXPECT_EQ(broadcast[1].size(), 60u);
    EXPECT_EQ(broadcast[2].size(), 30u);
    EXPECT_EQ(broadcast[0] + broadcast[1] + broadcast[2], prefix + text);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].size(), 80u);
    EXPECT_EQ(logged[1].size(), 70u);
    EXPECT_EQ(logged[0] + logged[1], prefix + text);
}

TEST_F(NetworkAlertTest, RequestsHaveTheShellsLayouts)
{
    (void)NetworkAlert("Virus!");
    const std::vector<SimNetRequest>& requests = sim.netware.requests;
    ASSERT_EQ(requests.size(), 4u);
    // The connection is asked for first, because its number goes into the next request, which
    // looks up the user.
    EXPECT_EQ(requests[0].function, 0xDC);
    EXPECT_EQ(requests[1].function, ConnectionService);
    EXPECT_EQ(requests[1].request, Bytes(2, 0, 0x16, 3));
    EXPECT_EQ(requests[2].function, BroadcastService);
    ASSERT_EQ(requests[2].request.size(), 64u);   // word 62, 09h, length, 60 bytes of text
    EXPECT_EQ(requests[2].request[0], 62);
    EXPECT_EQ(requests[2].request[1], 0);
    // The text is the prefix of 24 characters and the 6 of "Virus!". The rest of the 60-byte field
    // is not counted.
    EXPECT_EQ(requests[2].request[3], 30);
    const std::vector<uint8_t>& log = requests[3].request;
    EXPECT_EQ(log.size(), 4u + 30u);   // word length + 2, 0Dh, length, text
    // The log request is only as long as its text needs, so its length word is 30 + 2, while a
    // broadcast has 62 there whatever the text.
    EXPECT_EQ(log[0], 32);
    EXPECT_EQ(log[3], 30);
}

TEST_F(NetworkAlertTest, UserNameFallsBackToUnknownUser)
{
    struct Case {
        const char* name;
        bool infoFails;
        uint32_t objectId;
        std::string login;
        std::string shown;
    };
    // JOE stays set in the first two rows, so the fallback must come from the failed request or
    // from the object number 0. The third row fills all 48 bytes with no end mark, and 47 of them
    // are shown.
    const Case cases[] = {
        {"info fails", true, 1, "JOE", "Unknown User"},
        {"no object", false, 0, "JOE", "Unknown User"},
        {"unterminated name", false, 1, std::string(48, 'N'), std::string(47, 'N')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests of the row before would otherwise be collected too and joined in front of this
        // line.
        sim.netware.requests.clear();
        sim.netware.connectionInfoFails = c.infoFails;
        sim.netware.objectId = c.objectId;
        sim.netware.loginName = c.login;
        (void)NetworkAlert("x");
        const std::vector<std::string> logged = Pieces(sim, ConnectionService, 0x0D);
        std::string line;
        for (const std::string& piece : logged)
            line += piece;
        // The first 20 characters are the time stamp and the dash; the user's name starts right
        // after them.
        EXPECT_EQ(line.substr(20), c.shown + " x");
    }
}

TEST_F(NetworkAlertTest, FailedLogRequestStopsLoggingOnlyThatLine)
{
    sim.netware.logRequestFails = true;
    const std::string text(150, 't');
    EXPECT_EQ(NetworkAlert(text.c_str()), 3);
    // 174 characters would need three log requests of 80, 80 and 14. The first is recorded and
    // fails, and the other two are not sent.
    EXPECT_EQ(Pieces(sim, ConnectionService, 0x0D).size(), 1u);
    EXPECT_EQ(Pieces(sim, BroadcastService, 0x09).size(), 3u);   // 20 + 3 + 1 + 150 = 174 characters
    sim.netware.logRequestFails = false;
    sim.netware.requests.clear();
    (void)NetworkAlert(text.c_str());
    // The failure is not remembered: the next alert sends all three again.
    EXPECT_EQ(Pieces(sim, ConnectionService, 0x0D).size(), 3u);
}

TEST_F(NetworkAlertTest, TextIsCutAtTwoHundredCharacters)
{
    const std::string text = std::string(200, 'a') + "CUT";
    (void)NetworkAlert(text.c_str());
    std::string line;
    for (const std::string& piece : Pieces(sim, BroadcastService, 0x09))
        line += piece;
    // The limit applies to the caller's text alone. The prefix comes on top, so the line has 224
    // characters.
    EXPECT_EQ(line, "06/15/94 09:05:07 - JOE " + std::string(200, 'a'));
}

TEST_F(NetworkAlertTest, NoSwitchesAlertsOffForTheRun)
{
    // The text NO is a command and not an alert. It sends nothing, not even the question for the
    // connection, and giving it again does not switch alerts back on.
    EXPECT_EQ(NetworkAlert("NO"), 0);
    EXPECT_EQ(NetworkAlert("Virus!"), 0);
    EXPECT_EQ(NetworkAlert("NO"), 0);
    EXPECT_TRUE(sim.netware.requests.empty());
    // Starting a run puts the switch back, so the next alert gets through.
    StartRun();
    EXPECT_EQ(NetworkAlert("Virus!"), 3);
}

TEST_F(NetworkAlertTest, NothingIsSentOffTheNetwork)
{
    sim.netware.connectionNumber = 0;
    EXPECT_EQ(NetworkAlert("Virus!"), 0);
    // Connection number 0 means that nobody is connected. One question is enough to learn this,
    // and neither a broadcast nor a log request follows.
    ASSERT_EQ(sim.netware.requests.size(), 1u);
    EXPECT_EQ(sim.netware.requests[0].function, 0xDC);
    sim.netware.requests.clear();
    sim.netware.present = false;
    EXPECT_EQ(NetworkAlert("Virus!"), 0);
    // Without a shell not even that question is asked.
    EXPECT_TRUE(sim.netware.requests.empty());
}

TEST(ShortenPath, KeepsTheEndFromADirectoryBoundary)
{
    struct Case {
        const char* path;
        uint16_t width;
        const char* expected;
    };
    // The tail starts at the first separator within the last width characters. At width 21 five
    // characters stand before \SUBDIR and three dots replace them; at width 20 there are only
    // four, and the tail stands alone. A path exactly as long as the width, such as C:\DOS\A.C in
    // 10, is left as it is.
    const Case cases[] = {
        {"C:\\VERYLONGDIRECTORY\\SUBDIR\\FILE.COM", 21, "...\\SUBDIR\\FILE.COM"},
        {"C:\\VERYLONGDIRECTORY\\SUBDIR\\FILE.COM", 20, "\\SUBDIR\\FILE.COM"},
        {"C:\\VERYLONGDIRECTORY\\SUBDIR\\FILE.COM", 36, "C:\\VERYLONGDIRECTORY\\SUBDIR\\FILE.COM"},
        {"C:\\DOS\\A.C", 10, "C:\\DOS\\A.C"},
        {"C:\\ABC", 10, "C:\\ABC"},
        {"C:\\ABCDEFGHIJKLMNOPQRSTUVWXYZ.COM", 12, "STUVWXYZ.COM"},   // no separator in the last 12: kept whole
        {"C:/UNIX/STYLE/NAMES.COM", 15, ".../NAMES.COM"},
        {"C:\\A\\B", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " in " + std::to_string(c.width));
        EXPECT_STREQ(ShortenPath(c.path, c.width), c.expected);
    }
}

TEST(ShortenPath, UnchangedPathIsTheCallersOwnText)
{
    const char* path = "C:\\A.COM";
    // This compares addresses and not text: a path that fits, here 8 characters in 8, must come
    // back as the same pointer and not as a copy.
    EXPECT_EQ(ShortenPath(path, 8), path);
}
