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

bool DosNameMatches(std::string_view pattern, std::string_view name)
{
    if (name.empty())
        return false;
    const NameParts want = Split(pattern);
    const NameParts have = Split(name);
    return PartMatches(want.base, have.base) && PartMatches(want.extension, have.extension);
}

bool HasWildcards(std::string_view text)
{
    return text.find_first_of("*?") != std::string_view::npos;
}
