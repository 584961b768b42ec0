// Wildcard matching of DOS names (see dos_names.h).
#include "platform/dos_names.h"

#include "platform/text.h"

namespace {

struct NameParts {
    std::string_view base;
    std::string_view extension;
};

NameParts Split(std::string_view text)
{
    if (text.size() <= 2 && (text == "." || text == ".."))
        return {text, {}};
    for (size_t dot = text.size(); dot-- > 0;)
        if (text[dot] == '.')
            return {text.substr(0, dot), text.substr(dot + 1)};
    return {text, {}};
}

// One part, compared as blank-padded fields: past its end a pattern matches
// only where it holds '?' (or after a '*'), a name only as blanks.
bool PartMatches(std::string_view pattern, std::string_view name)
{
    const size_t length = pattern.size() > name.size() ? pattern.size() : name.size();
    for (size_t i = 0; i < length; ++i) {
        const char want = i < pattern.size() ? pattern[i] : ' ';
        if (want == '*')
            return true;
        const char have = i < name.size() ? name[i] : ' ';
        if (want == '?')
            continue;
        if (FoldUpper(want) != FoldUpper(have))
            return false;
    }
    return true;
}

}   // namespace

DosNamePattern::DosNamePattern(std::string_view pattern)
{
    const NameParts parts = Split(pattern);
    base = parts.base;
    extension = parts.extension;
}

bool DosNamePattern::Matches(std::string_view name) const
{
    if (name.empty())
        return false;
    const NameParts have = Split(name);
    return PartMatches(extension, have.extension) && PartMatches(base, have.base);
}

bool DosNameMatches(std::string_view pattern, std::string_view name)
{
    return DosNamePattern(pattern).Matches(name);
}

bool HasWildcards(std::string_view text)
{
    return text.find_first_of("*?") != std::string_view::npos;
}
