// The extended signature format, one "Name:TargetType:Offset:HexSignature"
// line a record: the line parsed into pattern elements, with the reasons a
// line is not used, and the place of a pattern's index keys.
#include "signatures/internal/extra_format.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/text.h"
#include "signatures/extra_signatures.h"

namespace {

using ElementKind = ExtraElementKind;
using Element = ExtraElement;
using Anchor = ExtraAnchor;
inline constexpr uint16_t Unbounded = ExtraGapUnbounded;
inline constexpr size_t MaxGaps = 32;
inline constexpr size_t MinPlainBytes = ExtraMinPlainBytes;
inline constexpr uint32_t AnchorReach = ExtraAnchorReach;
// What a place past gaps costs beside one before them, in key weakness.
inline constexpr uint32_t SpreadPenalty = 8;

// A decimal number of a gap; false when there is none or it is too large.
bool ReadNumber(std::string_view text, size_t& at, uint16_t& out)
{
    const size_t begin = at;
    uint32_t value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + uint32_t(text[at] - '0');
        if (value >= Unbounded)
            return false;
        ++at;
    }
    out = uint16_t(value);
    return at > begin;
}

// "{n}", "{n-m}", "{-m}", "{n-}" from the '{'.
bool ReadGap(std::string_view text, size_t& at, Element& gap)
{
    ++at;
    gap = {ElementKind::Gap, 0, 0, Unbounded};
    const bool leadingDash = at < text.size() && text[at] == '-';
    if (!leadingDash && !ReadNumber(text, at, gap.min))
        return false;
    if (at < text.size() && text[at] == '-') {
        ++at;
        if (at < text.size() && text[at] != '}' && !ReadNumber(text, at, gap.max))
            return false;
    } else {
        gap.max = gap.min;
    }
    if (at >= text.size() || text[at] != '}' || gap.min > gap.max)
        return false;
    ++at;
    return true;
}

// Adds a gap to the elements, merging it with a gap just before.
void PushGap(std::vector<Element>& out, Element gap)
{
    if (!out.empty() && out.back().kind == ElementKind::Gap) {
        Element& last = out.back();
        last.min = uint16_t(std::min<uint32_t>(uint32_t(last.min) + gap.min, Unbounded - 1));
        last.max = last.max == Unbounded || gap.max == Unbounded
                       ? Unbounded
                       : uint16_t(std::min<uint32_t>(uint32_t(last.max) + gap.max, Unbounded - 1));
        return;
    }
    out.push_back(gap);
}

ExtraLineProblem ParseHex(std::string_view text, std::vector<Element>& out)
{
    out.clear();
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        // Two hex digits, by far the most common element, first.
        if (at + 1 < text.size()) {
            const int high = HexDigitValue(c);
            const int low = HexDigitValue(text[at + 1]);
            if ((high | low) >= 0) {   // -1 has every bit set
                out.push_back({ElementKind::Plain, uint8_t(high << 4 | low), 0, 0});
                at += 2;
                continue;
            }
        }
        if (c == '*') {
            PushGap(out, {ElementKind::Gap, 0, 0, Unbounded});
            ++at;
            continue;
        }
        if (c == '{') {
            Element gap;
            if (!ReadGap(text, at, gap))
                return ExtraLineProblem::Gap;
            PushGap(out, gap);
            continue;
        }
        if (c == '(' || c == '!' || c == '[' || c == ')' || c == '|' || c == ']')
            return ExtraLineProblem::Unsupported;
        if (at + 1 >= text.size())
            return ExtraLineProblem::HexDigit;
        const char d = text[at + 1];
        if (c == '?' && d == '?') {
            out.push_back({ElementKind::Any, 0, 0, 0});
        } else if ((c == '?' && HexDigitValue(d) >= 0) || (HexDigitValue(c) >= 0 && d == '?')) {
            return ExtraLineProblem::Unsupported;
        } else if (HexDigitValue(c) >= 0 && HexDigitValue(d) >= 0) {
            out.push_back({ElementKind::Plain, uint8_t(HexDigitValue(c) << 4 | HexDigitValue(d)), 0, 0});
        } else {
            return ExtraLineProblem::HexDigit;
        }
        at += 2;
    }
    // Nothing is asked of the bytes before the first plain byte, nor of
    // those after the last one.
    size_t lead = 0;
    while (lead < out.size() && out[lead].kind != ElementKind::Plain)
        ++lead;
    out.erase(out.begin(), out.begin() + long(lead));
    while (!out.empty() && out.back().kind != ElementKind::Plain)
        out.pop_back();
    size_t gaps = 0;
    size_t plain = 0;
    for (const Element& e : out) {
        gaps += e.kind == ElementKind::Gap;
        plain += e.kind == ElementKind::Plain;
    }
    if (gaps > MaxGaps)
        return ExtraLineProblem::Gap;
    if (plain < MinPlainBytes)
        return ExtraLineProblem::TooShort;
    return ExtraLineProblem::None;
}

// How common a byte is likely to be in programs and data: zeros most, then
// other filler bytes and the commonest bytes of machine code (the 64-bit
// operand prefix, moves, two-byte opcodes, stack addressing, small
// numbers), then letters of text and other frequent instruction bytes.
constexpr std::array<uint8_t, 256> ByteCommonness = [] {
    std::array<uint8_t, 256> commonness{};
    for (int b = 'a'; b <= 'z'; ++b)
        commonness[size_t(b)] = 1;
    for (int b = 'A'; b <= 'Z'; ++b)
        commonness[size_t(b)] = 1;
    commonness[0x20] = 2;
    commonness[0x90] = 2;
    commonness[0xCC] = 2;
    for (const int b : {0x83, 0x8D, 0xE8})
        commonness[size_t(b)] = 1;
    for (const int b : {0x01, 0x0F, 0x24, 0x89, 0x8B})
        commonness[size_t(b)] = 2;
    commonness[0x48] = 3;
    commonness[0xFF] = 3;
    commonness[0x00] = 4;
    return commonness;
}();

uint32_t Commonness(uint8_t b)
{
    return ByteCommonness[b];
}

bool PrintableName(std::string_view name)
{
    if (name.empty() || name.size() > ExtraNameMax)
        return false;
    for (const char c : name)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

}   // namespace

const char* ExtraLineProblemText(ExtraLineProblem problem)
{
    switch (problem) {
    case ExtraLineProblem::None:
        return "usable";
    case ExtraLineProblem::Fields:
        return "not Name:TargetType:Offset:HexSignature";
    case ExtraLineProblem::Name:
        return "name empty, unprintable or over 60 characters";
    case ExtraLineProblem::TargetType:
        return "target type other than 0";
    case ExtraLineProblem::Offset:
        return "offset other than *";
    case ExtraLineProblem::HexDigit:
        return "not a hex digit";
    case ExtraLineProblem::Unsupported:
        return "nibble, choice or anchor not supported";
    case ExtraLineProblem::Gap:
        return "bad gap, or more than 32 gaps";
    case ExtraLineProblem::TooShort:
        return "too few plain bytes to be safe";
    case ExtraLineProblem::Full:
        return "too many signatures";
    }
    return "?";
}

bool ExtraElementDistance(const Element* e, uint32_t at, uint32_t& distance, uint32_t& spread)
{
    distance = 0;
    spread = 0;
    for (uint32_t i = 0; i < at; ++i) {
        if (e[i].kind != ElementKind::Gap) {
            ++distance;
            continue;
        }
        if (e[i].max == Unbounded)
            return false;
        distance += e[i].min;
        spread += uint32_t(e[i].max - e[i].min);
    }
    return spread <= ExtraAnchorSpread;
}

Anchor ChooseExtraAnchor(const Element* e, uint32_t count)
{
    const uint32_t reach = std::min(count, AnchorReach);
    // plainFrom[i]: plain bytes in a row from i on. fillers and repeats:
    // sums before i of the bytes' commonness and counts of bytes equal to
    // the one before, so a key's weakness (how many places are likely to
    // hold it) is two differences. low and spread: the distance of element
    // i from the start, at its least, and by how much more it can be; past
    // an unbounded gap, or too wide a spread, no key is taken.
    uint32_t plainFrom[AnchorReach + 1];
    uint32_t fillers[AnchorReach + 1];
    uint32_t repeats[AnchorReach + 1];
    uint32_t low[AnchorReach];
    uint32_t spread[AnchorReach];
    uint32_t usable = reach;
    plainFrom[reach] = 0;
    for (uint32_t i = reach; i-- > 0;)
        plainFrom[i] = e[i].kind == ElementKind::Plain ? plainFrom[i + 1] + 1 : 0;
    fillers[0] = 0;
    repeats[0] = 0;
    for (uint32_t i = 0; i < reach; ++i) {
        const bool plain = e[i].kind == ElementKind::Plain;
        fillers[i + 1] = fillers[i] + (plain ? Commonness(e[i].byte) : 0);
        repeats[i + 1] =
            repeats[i] + (i > 0 && plain && e[i - 1].kind == ElementKind::Plain && e[i].byte == e[i - 1].byte ? 1 : 0);
        if (i == 0) {
            low[0] = 0;
            spread[0] = 0;
        } else {
            const Element& before = e[i - 1];
            const bool gap = before.kind == ElementKind::Gap;
            if (gap && before.max == Unbounded && usable == reach)
                usable = i;
            low[i] = low[i - 1] + (gap ? before.min : 1);
            spread[i] = spread[i - 1] + (gap && before.max != Unbounded ? uint32_t(before.max - before.min) : 0);
            if (spread[i] > ExtraAnchorSpread && usable == reach)
                usable = i;
        }
    }
    uint32_t weakness[AnchorReach];   // written before it is read
    for (const bool words : {true, false}) {
        const uint32_t keyBytes = words ? 4 : 2;
        const uint32_t keys = words ? 8 : 4;
        const uint32_t span = keys + keyBytes - 1;
        for (uint32_t i = 0; i + keyBytes <= usable; ++i)
            weakness[i] = (fillers[i + keyBytes] - fillers[i]) + 2 * (repeats[i + keyBytes] - repeats[i + 1]);
        Anchor best;
        uint32_t bestScore = UINT32_MAX;
        for (uint32_t at = 0; at + span <= usable; ++at) {
            if (plainFrom[at] < span)
                continue;
            // The keys' weakness, and a place past gaps costs a try at each
            // start it leaves open.
            uint32_t score = spread[at] > 0 ? SpreadPenalty + spread[at] : 0;
            for (uint32_t k = 0; k < keys; ++k)
                score += weakness[at + k];
            if (score < bestScore) {
                bestScore = score;
                best = {at, words, low[at], spread[at]};
            }
        }
        if (bestScore != UINT32_MAX)
            return best;
    }
    return {};   // not reached: every pattern kept has a run of MinRun
}

// The longest run of plain bytes before the first gap (within AnchorReach).
void FindAnchorRun(const std::vector<Element>& elements, uint32_t& run, uint32_t& runLength)
{
    run = 0;
    runLength = 0;
    uint32_t start = 0;
    uint32_t length = 0;
    for (uint32_t i = 0; i < elements.size() && i < AnchorReach && elements[i].kind != ElementKind::Gap; ++i) {
        if (elements[i].kind == ElementKind::Plain) {
            if (length == 0)
                start = i;
            if (++length > runLength) {
                run = start;
                runLength = length;
            }
        } else {
            length = 0;
        }
    }
}

std::string_view TrimmedExtraLine(std::string_view text)
{
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return text;
}

ExtraLineProblem ParseExtraLine(std::string_view line, std::string_view& name, std::vector<Element>& elements)
{
    std::string_view fields[4];
    size_t at = 0;
    for (size_t f = 0; f < 4; ++f) {
        const size_t colon = line.find(':', at);
        if (colon == std::string_view::npos && f < 3)
            return ExtraLineProblem::Fields;
        fields[f] = line.substr(at, colon == std::string_view::npos ? std::string_view::npos : colon - at);
        at = colon == std::string_view::npos ? line.size() : colon + 1;
    }
    name = fields[0];
    if (!PrintableName(name))
        return ExtraLineProblem::Name;
    if (fields[1] != "0")
        return ExtraLineProblem::TargetType;
    if (fields[2] != "*")
        return ExtraLineProblem::Offset;
    return ParseHex(fields[3], elements);
}
