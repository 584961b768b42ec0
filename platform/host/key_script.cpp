// The --keys notation: a keyboard script typed into the program.
//
//   "y{Enter}"              'y', then Enter (0Dh)
//   "{Ahead}{Esc}{/Ahead}"  an Esc already waiting when the program looks
//   "{F1}"                  an extended key: 00h, then scan code 3Bh
//   "{{"                    a literal '{'
#include <array>

#include "platform/cp437.h"
#include "platform/host/host_console.h"

namespace {

// Turns the text of --keys into a list of key presses, each a character code, a scan code and a
// typed-ahead mark. ParseKeyScript goes through the text once, taking a doubled brace, a name in
// braces, an ASCII character or a UTF-8 character converted to its code page 437 byte. Names are
// looked up in the two tables and then tried as Ctrl with a letter. An error stops the parse with
// a message and leaves the keys found so far in the list, so the list counts only when the result
// is true.
struct KeyName {
    const char* name;
    uint8_t code;
    uint8_t scanCode;   // for code 00h
};

// Names are in lower case because the lookup compares them with a lowered name. The array's size
// is written out, so a new entry needs a higher count too.
constexpr std::array<KeyName, 26> KeyNames = {{
    {"enter", 0x0D, 0}, {"esc", 0x1B, 0}, {"bksp", 0x08, 0}, {"backspace", 0x08, 0}, {"tab", 0x09, 0},
    {"space", 0x20, 0}, {"up", 0, 0x48},  {"down", 0, 0x50}, {"left", 0, 0x4B},      {"right", 0, 0x4D},
    {"home", 0, 0x47},  {"end", 0, 0x4F}, {"pgup", 0, 0x49}, {"pgdn", 0, 0x51},      {"ins", 0, 0x52},
    {"del", 0, 0x53},   {"f1", 0, 0x3B},  {"f2", 0, 0x3C},   {"f3", 0, 0x3D},        {"f4", 0, 0x3E},
    {"f5", 0, 0x3F},    {"f6", 0, 0x40},  {"f7", 0, 0x41},   {"f8", 0, 0x42},        {"f9", 0, 0x43},
    {"f10", 0, 0x44},
}};

// F11 and F12 have scan codes outside the row of F1-F10.
constexpr std::array<KeyName, 2> LateFunctionKeys = {{{"f11", 0, 0x85}, {"f12", 0, 0x86}}};

// Changes ASCII letters only, whatever the locale; the bytes of UTF-8 characters pass unchanged.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return lower;
}

// Looks a brace name up; false when there is no such key.
bool LookUpName(std::string_view name, ScriptedKey& key)
{
    const std::string lower = Lower(name);
    for (const KeyName& entry : KeyNames) {
        if (lower == entry.name) {
            key.code = entry.code;
            key.scanCode = entry.scanCode;
            return true;
        }
    }
    for (const KeyName& entry : LateFunctionKeys) {
        if (lower == entry.name) {
            key.code = entry.code;
            key.scanCode = entry.scanCode;
            return true;
        }
    }
    // Ctrl-A (01h) to Ctrl-Z (1Ah); Ctrl-C is the break key.
    if (lower.size() == 6 && lower.compare(0, 5, "ctrl-") == 0 && lower[5] >= 'a' && lower[5] <= 'z') {
        // For "ctrl-c" this is 'c' - 'a' + 1 = 3.
        key.code = uint8_t(lower[5] - 'a' + 1);
        key.scanCode = 0;
        return true;
    }
    return false;
}

}   // namespace

bool ParseKeyScript(std::string_view text, std::vector<ScriptedKey>& keys, std::string& error)
{
    keys.clear();
    bool ahead = false;
    size_t pos = 0;
    while (pos < text.size()) {
        ScriptedKey key;
        const char c = text[pos];
        // Tested before names, or the second brace would become part of one: "{{Esc}" types the
        // five characters {Esc}. A single "{" at the very end falls to the next branch and is
        // reported as unclosed.
        if (c == '{' && pos + 1 < text.size() && text[pos + 1] == '{') {
            key.code = '{';
            pos += 2;
        } else if (c == '{') {
            const size_t close = text.find('}', pos);
            if (close == std::string_view::npos) {
                error = "--keys: \"{\" without \"}\" (type a literal \"{\" as \"{{\")";
                return false;
            }
            // For "{F1}" at pos 0, close is 3, so the name is the 2 characters from 1 and pos
            // moves on to 4.
            const std::string_view name = text.substr(pos + 1, close - pos - 1);
            pos = close + 1;
            const std::string lower = Lower(name);
            if (lower == "ahead" || lower == "/ahead") {
                // The markers switch a state and add no key. They do not nest: one {/Ahead} ends
                // any number of {Ahead}.
                ahead = lower == "ahead";
                continue;
            }
            if (!LookUpName(name, key)) {
                error = "--keys: unknown key {" + std::string(name) + "}";
                return false;
            }
        } else if (uint8_t(c) < 0x80) {
            // Control characters come this way too, so a raw line feed types 0Ah and not the 0Dh
            // of {Enter}.
            key.code = uint8_t(c);
            ++pos;
        } else {
            uint32_t point = 0;
            const size_t length = DecodeUtf8(text, pos, point);
            // Text that does not decode and a character without a code page 437 byte end in the
            // same error.
            const int byte = length == 0 ? -1 : Cp437FromCodePoint(point);
            if (byte < 0) {
                error = "--keys: a character that the PC keyboard cannot type";
                return false;
            }
            key.code = uint8_t(byte);
            pos += length;
        }
        key.typedAhead = ahead;
        keys.push_back(key);
    }
    return true;
}

// Written by hand, so a key added to the tables has to be added here as well.
const char* KeyScriptHelp()
{
    return "  --keys TEXT is typed, a key at a time, whenever the program waits for a key;\n"
           "  standard input is then not read. Characters type themselves, \"{{\" types \"{\".\n"
           "  Special keys in braces, in any case: {Enter} {Esc} {Bksp} {Tab} {Space}\n"
           "  {Ctrl-C} (the break key; also {Ctrl-A}..{Ctrl-Z}) {Up} {Down} {Left} {Right}\n"
           "  {Home} {End} {PgUp} {PgDn} {Ins} {Del} {F1}..{F12}.\n"
           "  Keys between {Ahead} and {/Ahead} are typed ahead: they are already waiting\n"
           "  when the program looks for a key (Esc during a scan, type-ahead that a dialog\n"
           "  throws away). Once the keys run out, every key read answers Esc.\n";
}
