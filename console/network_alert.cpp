// Alerts to the NetWare file server's console and message log, and the
// shortening of long paths for a box line.
//
// An alert line: "06/15/94 12:00:00 - SUPERVISOR C:\GAMES\PLAY.COM ...",
// broadcast in pieces of 60 characters and logged in pieces of 80.
#include <cstdio>
#include <cstring>

#include "console/console.h"
#include "run_state/run.h"

namespace {

// Builds one dated line naming the logged-in user and sends it twice, first to the server console
// and then to the server's log, in pieces cut to each service's size. NetworkAlert drives this and
// stops early when alerts are off, no shell is present or there is no connection number. Its off
// switch lives in the current run's state, so one "NO" silences the later calls of that run.
// ShortenPath is independent of all this and works on strings alone.
constexpr uint8_t GetConnectionNumber = 0xDC;
constexpr uint8_t BroadcastService = 0xE1;
constexpr uint8_t ConnectionService = 0xE3;
constexpr uint8_t BroadcastToConsole = 0x09;
constexpr uint8_t GetConnectionInformation = 0x16;
constexpr uint8_t LogNetworkMessage = 0x0D;
constexpr size_t BroadcastPiece = 60;
constexpr size_t LogPiece = 80;
constexpr size_t AlertTextMax = 200;
constexpr size_t ObjectNameMax = 47;   // the reply's 48-byte field, terminated by us

// The login name of connection, or "Unknown User".
void UserName(uint8_t connection, char (&name)[ObjectNameMax + 1])
{
    // The leading word, low byte first, counts the bytes behind it: here the function and the
    // connection, so 2.
    const uint8_t request[4] = {2, 0, GetConnectionInformation, connection};
    uint8_t reply[64] = {62, 0};
    const NetwareResult result = NetwareRequest(ConnectionService, request, reply);
    // An object id of four zero bytes means nobody is logged in on the connection, even though the
    // call succeeded.
    const bool hasObject = reply[2] != 0 || reply[3] != 0 || reply[4] != 0 || reply[5] != 0;
    if (result.al != 0 || !hasObject) {
        std::snprintf(name, sizeof name, "%s", "Unknown User");
        return;
    }
    size_t n = 0;
    while (n < ObjectNameMax && reply[8 + n] != 0) {
        name[n] = char(reply[8 + n]);
        ++n;
    }
    name[n] = '\0';
}

void Broadcast(const char* line, size_t length)
{
    for (size_t at = 0; at < length; at += BroadcastPiece) {
        const size_t piece = length - at < BroadcastPiece ? length - at : BroadcastPiece;
        // The length word stays 62 (function, count and 60 text bytes) for a short last piece too;
        // the count byte tells how much is text, and the rest is zero.
        uint8_t request[4 + BroadcastPiece] = {62, 0, BroadcastToConsole, uint8_t(piece)};
        std::memcpy(request + 4, line + at, piece);
        uint8_t reply[2] = {};
        (void)NetwareRequest(BroadcastService, request, reply);
    }
}

// Logs the line in pieces while the server's message log takes them.
void LogLine(const char* line, size_t length)
{
    bool serverLog = true;
    for (size_t at = 0; at < length && serverLog; at += LogPiece) {
        const size_t piece = length - at < LogPiece ? length - at : LogPiece;
        uint8_t request[4 + LogPiece] = {uint8_t(piece + 2), 0, LogNetworkMessage, uint8_t(piece)};
        std::memcpy(request + 4, line + at, piece);
        uint8_t reply[2] = {};
        // Unlike the broadcast, the request is trimmed to the piece. The first refusal ends
        // logging, and pieces already taken stay in the log.
        if (NetwareRequest(ConnectionService, {request, 4 + piece}, reply).carry)
            serverLog = false;
    }
}

}   // namespace

uint8_t NetworkAlert(const char* text)
{
    bool& alertsOff = CurrentRun().console.alertsOff;
    if (alertsOff || text == nullptr)
        return 0;
    if (std::strcmp(text, "NO") == 0) {
        alertsOff = true;
        return 0;
    }
    if (!NetwareShellPresent())
        return 0;
    const uint8_t connection = NetwareRequest(GetConnectionNumber, {}, {}).al;
    if (connection == 0)
        return 0;
    const LocalDateTime now = LocalTime();
    char name[ObjectNameMax + 1];
    UserName(connection, name);
    // 20 for the date, time and " - ", 47 for the name, 1 blank, 200 of text and the terminator.
    char line[20 + ObjectNameMax + 1 + AlertTextMax + 1];
    const int length = std::snprintf(line, sizeof line, "%02u/%02u/%02u %02u:%02u:%02u - %s %.200s",
                                     unsigned(now.month), unsigned(now.day), unsigned(now.year % 100),
                                     unsigned(now.hour), unsigned(now.minute), unsigned(now.second), name, text);
    if (length <= 0)
        return 0;
    // snprintf returns the length it wanted, which can exceed what the buffer holds.
    const size_t used = size_t(length) < sizeof line ? size_t(length) : sizeof line - 1;
    Broadcast(line, used);
    LogLine(line, used);
    return connection;
}

// The result is path itself when it fits, else a static buffer that the next shortening
// overwrites.
const char* ShortenPath(const char* path, uint16_t width)
{
    static char shortened[512];
    if (path == nullptr)
        return "";
    const size_t length = std::strlen(path);
    if (length <= width)
        return path;
    // The shared buffer holds at most this many characters behind "...".
    const size_t keep = width < sizeof shortened - 4 ? width : sizeof shortened - 4;
    const char* tail = path + length - keep;
    // Starts the tail at a whole path component. With width 21, C:\GAMES\ARCADE\PLAY.COM leaves
    // GAMES\ARCADE\PLAY.COM, then \ARCADE\PLAY.COM; 16 + 4 is below 21, so the dots go in front.
    // At width 20 they are left off.
    const char* separator = std::strpbrk(tail, "\\/");
    if (separator != nullptr)
        tail = separator;
    if (std::strlen(tail) + 4 < size_t(width))
        std::snprintf(shortened, sizeof shortened, "...%s", tail);
    else
        std::snprintf(shortened, sizeof shortened, "%s", tail);
    return shortened;
}
