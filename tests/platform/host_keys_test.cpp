// The host keyboard's translations: the --keys notation, the escape
// sequences a terminal sends, and the code page 437 and colour tables the
// terminal output uses.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/host/host_console.h"
#include "platform/host/terminal.h"

namespace {

// Compares translation results with expected values, mostly from local case tables whose rows are
// named in the failure output by SCOPED_TRACE. Parsed key scripts are first reduced to plain Key
// values, so that whole sequences can be compared and printed by the two helpers below it.
// Terminal sequences are decoded from raw bytes one key at a time, and the screen tables are
// checked byte by byte and attribute by attribute. The tests share no state, so they can run in
// any order.
struct Key {
    uint8_t code;
    uint8_t scanCode;
    bool typedAhead;
};

// Keeps order and length, so one comparison of vectors also catches a missing or extra key. The
// fields are filled by position and must follow the order in which Key declares them.
std::vector<Key> Keys(const std::vector<ScriptedKey>& keys)
{
    std::vector<Key> plain;
    for (const ScriptedKey& key : keys)
        plain.push_back({key.code, key.scanCode, key.typedAhead});
    return plain;
}

// The vector comparison finds this by argument-dependent lookup, so it must stay in Key's
// namespace. A field added to Key but not compared here would differ unnoticed.
bool operator==(const Key& a, const Key& b)
{
    return a.code == b.code && a.scanCode == b.scanCode && a.typedAhead == b.typedAhead;
}

// gtest calls this for a mismatch. The int casts matter because a uint8_t streams as a character:
// the up key prints as {0,72} instead of a raw NUL and an H.
void PrintTo(const Key& key, std::ostream* out)
{
    *out << "{" << int(key.code) << "," << int(key.scanCode) << (key.typedAhead ? ",ahead}" : "}");
}

TEST(ParseKeyScript, TranslatesCharactersAndMarks)
{
    struct Case {
        const char* name;
        const char* text;
        std::vector<Key> expected;
    };
    // A character key carries its code and scan code 0; an extended key carries code 0 and its
    // scan code. "{{" yields one brace while a lone "}" stands for itself, so "{{}" gives two
    // keys. The Ahead marks yield no key, they only switch the flag on the keys between them. In
    // the last row five UTF-8 bytes give two keys: U+00E9 becomes 0x82 and U+2554 becomes 0xC9.
    const Case cases[] = {
        {"plain characters", "aZ 1", {{'a', 0, false}, {'Z', 0, false}, {' ', 0, false}, {'1', 0, false}}},
        {"empty script", "", {}},
        {"literal brace and lone closing brace", "{{}", {{'{', 0, false}, {'}', 0, false}}},
        {"names in any case", "{ENTER}{esc}{BkSp}", {{0x0D, 0, false}, {0x1B, 0, false}, {0x08, 0, false}}},
        {"extended key between characters", "a{Up}b", {{'a', 0, false}, {0, 0x48, false}, {'b', 0, false}}},
        {"typed-ahead span",
         "a{Ahead}b{Esc}{/Ahead}c",
         {{'a', 0, false}, {'b', 0, true}, {0x1B, 0, true}, {'c', 0, false}}},
        {"unclosed ahead lasts to the end", "{ahead}xy", {{'x', 0, true}, {'y', 0, true}}},
        {"other control keys", "{Ctrl-A}{ctrl-z}", {{0x01, 0, false}, {0x1A, 0, false}}},
        {"a character of code page 437 as its byte", "\xC3\xA9\xE2\x95\x94", {{0x82, 0, false}, {0xC9, 0, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each row, so no key or message carries over from the row before.
        std::vector<ScriptedKey> keys;
        std::string error;
        ASSERT_TRUE(ParseKeyScript(c.text, keys, error)) << error;
        EXPECT_EQ(Keys(keys), c.expected);
    }
}

TEST(ParseKeyScript, KnowsEveryNamedKey)
{
    struct Case {
        const char* name;
        uint8_t code;
        uint8_t scanCode;
    };
    // The scan codes of F1 to F10 run on from 0x3B to 0x44, but F11 and F12 jump to 0x85 and 0x86,
    // so one offset cannot cover all twelve.
    const Case cases[] = {
        {"Enter", 0x0D, 0}, {"Esc", 0x1B, 0},    {"Bksp", 0x08, 0}, {"Backspace", 0x08, 0}, {"Tab", 0x09, 0},
        {"Space", 0x20, 0}, {"Ctrl-C", 0x03, 0}, {"Up", 0, 0x48},   {"Down", 0, 0x50},      {"Left", 0, 0x4B},
        {"Right", 0, 0x4D}, {"Home", 0, 0x47},   {"End", 0, 0x4F},  {"PgUp", 0, 0x49},      {"PgDn", 0, 0x51},
        {"Ins", 0, 0x52},   {"Del", 0, 0x53},    {"F1", 0, 0x3B},   {"F2", 0, 0x3C},        {"F3", 0, 0x3D},
        {"F4", 0, 0x3E},    {"F5", 0, 0x3F},     {"F6", 0, 0x40},   {"F7", 0, 0x41},        {"F8", 0, 0x42},
        {"F9", 0, 0x43},    {"F10", 0, 0x44},    {"F11", 0, 0x85},  {"F12", 0, 0x86},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ScriptedKey> keys;
        std::string error;
        ASSERT_TRUE(ParseKeyScript(std::string("{") + c.name + "}", keys, error)) << error;
        // The parentheses keep the commas inside the braces from splitting the macro's arguments.
        EXPECT_EQ(Keys(keys), (std::vector<Key>{{c.code, c.scanCode, false}}));
    }
}

TEST(ParseKeyScript, RejectsWhatItCannotType)
{
    struct Case {
        const char* name;
        const char* text;
        const char* inMessage;
    };
    // Valid keys before the bad part do not save a script: "ab{Foo}" fails as a whole. The
    // unclosed brace expects "{{" in its message, the way to type a literal brace.
    const Case cases[] = {
        {"unknown name", "ab{Foo}", "{Foo}"},
        {"empty name", "{}", "{}"},
        {"F-key past the keyboard", "{F13}", "{F13}"},
        {"control without a letter", "{Ctrl-}", "{Ctrl-}"},
        {"unclosed brace", "x{Enter", "{{"},
        {"character outside code page 437", "\xE2\x82\xAC", "cannot type"},
        {"bytes that are not UTF-8", "\xFF", "cannot type"},
        {"cut UTF-8 character", "\xC3", "cannot type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ScriptedKey> keys;
        std::string error;
        EXPECT_FALSE(ParseKeyScript(c.text, keys, error));
        // Looks for a fragment only, so the rest of the message may be reworded freely.
        EXPECT_NE(error.find(c.inMessage), std::string::npos) << error;
    }
}

TEST(KeyScriptHelp, NamesTheNotation)
{
    const std::string help = KeyScriptHelp();
    for (const char* part : {"{Enter}", "{Esc}", "{Bksp}", "{Ctrl-C}", "{F1}", "{Ahead}", "{/Ahead}", "{{"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}

TEST(DecodeTerminalKey, TranslatesSequencesToPcKeys)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool moreMayCome;
        TerminalKeyStatus status;
        size_t length;
        uint8_t code;
        uint8_t scanCode;
    };
    using enum TerminalKeyStatus;
    // The length is how many bytes the key uses up. Of the six bytes of two arrow keys only 3 are
    // taken, leaving the second for the next call. An Esc may start a sequence, so it stays
    // Incomplete while more may come and becomes a key of its own once nothing will. A cut "ESC ["
    // then takes 1 byte and leaves the bracket. Ignored sequences still report their full length,
    // so their tail is not read as typed characters.
    const Case cases[] = {
        {"plain byte", "a", true, Key, 1, 'a', 0},
        {"DEL is Backspace", "\x7f", true, Key, 1, 0x08, 0},
        {"Enter", "\r", true, Key, 1, 0x0D, 0},
        {"up", "\x1b[A", true, Key, 3, 0, 0x48},
        {"down", "\x1b[B", true, Key, 3, 0, 0x50},
        {"right", "\x1b[C", true, Key, 3, 0, 0x4D},
        {"left, application mode", "\x1bOD", true, Key, 3, 0, 0x4B},
        {"home", "\x1b[H", true, Key, 3, 0, 0x47},
        {"end as ESC [ 4 ~", "\x1b[4~", true, Key, 4, 0, 0x4F},
        {"insert", "\x1b[2~", true, Key, 4, 0, 0x52},
        {"delete", "\x1b[3~", true, Key, 4, 0, 0x53},
        {"page up", "\x1b[5~", true, Key, 4, 0, 0x49},
        {"page down", "\x1b[6~", true, Key, 4, 0, 0x51},
        {"F1 as ESC O P", "\x1bOP", true, Key, 3, 0, 0x3B},
        {"F4 as ESC O S", "\x1bOS", true, Key, 3, 0, 0x3E},
        {"F5", "\x1b[15~", true, Key, 5, 0, 0x3F},
        {"F6 after the gap at 16", "\x1b[17~", true, Key, 5, 0, 0x40},
        {"F10", "\x1b[21~", true, Key, 5, 0, 0x44},
        {"F1 of the Linux console", "\x1b[[A", true, Key, 4, 0, 0x3B},
        {"Ctrl+up is up", "\x1b[1;5A", true, Key, 6, 0, 0x48},
        {"only the first of two keys", "\x1b[A\x1b[B", true, Key, 3, 0, 0x48},
        {"Esc waits for more", "\x1b", true, Incomplete, 0, 0, 0},
        {"lone Esc", "\x1b", false, Key, 1, 0x1B, 0},
        {"sequence start waits", "\x1b[1", true, Incomplete, 0, 0, 0},
        {"sequence cut off is Esc alone", "\x1b[", false, Key, 1, 0x1B, 0},
        {"Alt+x is Esc, then x", "\x1bx", true, Key, 1, 0x1B, 0},
        {"unknown numbered key dropped", "\x1b[99~", true, Ignored, 5, 0, 0},
        {"unknown final dropped", "\x1b[Z", true, Ignored, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        const TerminalKey key = DecodeTerminalKey(bytes, c.moreMayCome);
        EXPECT_EQ(int(key.status), int(c.status));
        // The zeros in the Incomplete rows are fillers; only the status is checked there.
        if (c.status == Incomplete)
            continue;
        EXPECT_EQ(key.length, c.length);
        EXPECT_EQ(key.code, c.code);
        EXPECT_EQ(key.scanCode, c.scanCode);
    }
}

TEST(DecodeTerminalKey, DropsOverlongSequences)
{
    std::string bytes = "\x1b[";
    // Makes 42 bytes without a final one. Though more may come, the decoder must give up instead
    // of waiting for an end.
    bytes.append(40, '1');
    const std::vector<uint8_t> data(bytes.begin(), bytes.end());
    const TerminalKey key = DecodeTerminalKey(data, true);
    EXPECT_EQ(int(key.status), int(TerminalKeyStatus::Ignored));
    // With a length of 0, a caller that removes the used bytes would meet the same input again.
    // The exact cut-off is left open.
    EXPECT_GT(key.length, 0u);
    EXPECT_LE(key.length, data.size());
}

TEST(Cp437, ShowsFrameAndSpecialBytes)
{
    struct Case {
        uint8_t byte;
        uint16_t point;
    };
    // Control bytes map to visible characters: 0x1B shows as the arrow U+2190, not as a raw
    // escape.
    const Case cases[] = {
        {0xC9, 0x2554}, {0xBB, 0x2557}, {0xC8, 0x255A}, {0xBC, 0x255D}, {0xCD, 0x2550}, {0xBA, 0x2551}, {0xB5, 0x2561},
        {0xC6, 0x255E}, {0x7F, 0x2302}, {0xE1, 0x00DF}, {0x01, 0x263A}, {0x07, 0x2022}, {0x1B, 0x2190}, {0x00, 0x0020},
        {0xFF, 0x00A0}, {0x41, 0x0041}, {0x80, 0x00C7}, {0xB0, 0x2591}, {0xDB, 0x2588}, {0xFE, 0x25A0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.byte));
        EXPECT_EQ(Cp437CodePoint(c.byte), c.point);
    }
}

TEST(Cp437, EncodesUtf8OfEachLength)
{
    std::string out;
    AppendCp437Utf8(out, 'A');
    AppendCp437Utf8(out, 0xE1);   // U+00DF, two bytes
    AppendCp437Utf8(out, 0xC9);   // U+2554, three bytes
    // U+00DF splits into 3 and 0x1F, giving C3 9F.
    EXPECT_EQ(out, "A\xC3\x9F\xE2\x95\x94");
}

// Every byte but 00h (which shows as a blank like 20h) has a character of
// its own, so text in the terminal never confuses two screen bytes.
TEST(Cp437, EveryByteRoundTrips)
{
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int byte = 1; byte < 256; ++byte)
        EXPECT_EQ(Cp437FromCodePoint(Cp437CodePoint(uint8_t(byte))), byte) << byte;
    EXPECT_EQ(Cp437FromCodePoint(0x20AC), -1);
}

TEST(AttributeSequence, MapsCgaColours)
{
    struct Case {
        const char* name;
        uint8_t attribute;
        bool noColor;
        const char* expected;
    };
    // The low four bits are the foreground, the next three the background, the top one blink. CGA
    // counts blue as 1 and red as 4, the terminal the reverse: 0x1E has background 1, hence 44,
    // and foreground 14, bright 6, hence 93. Each sequence starts with 0, clearing what was set
    // before. Without colour, a background other than black becomes reverse and a bright
    // foreground bold, so 0x8F gives bold and blink but no reverse.
    const Case cases[] = {
        {"normal text keeps the terminal's colours", 0x07, false, "\x1b[0m"},
        {"yellow on blue", 0x1E, false, "\x1b[0;93;44m"},
        {"blinking yellow on blue", 0x9E, false, "\x1b[0;5;93;44m"},
        {"bright white on black", 0x0F, false, "\x1b[0;97;40m"},
        {"red on cyan", 0x34, false, "\x1b[0;31;46m"},
        {"brown on black", 0x06, false, "\x1b[0;33;40m"},
        {"no colour: normal", 0x07, true, "\x1b[0m"},
        {"no colour: box is reversed and bold", 0x1E, true, "\x1b[0;7;1m"},
        {"no colour: blink kept", 0x8F, true, "\x1b[0;1;5m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AttributeSequence(c.attribute, c.noColor), c.expected);
    }
}

}   // namespace
