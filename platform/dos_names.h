// DOS name rules shared by both machines: wildcard matching of a directory
// listing's last path component.
//
// Name and pattern are split at their last '.' into a name part and an
// extension and compared part by part as DOS compares its blank-padded
// name fields: '*' stands for the rest of its part, '?' for any character
// or none, other characters match without regard to case. So "*.*" also
// matches "README", "*." matches only names without an extension, and
// "*.OV?" matches "X.OV". Longer host names match the same way ("*.COM"
// matches "LONGNAME.COM"). "." and ".." are a name part without extension.
#pragma once

#include <string_view>

[[nodiscard]] bool DosNameMatches(std::string_view pattern, std::string_view name);

// A pattern split once, for matching many names (the pattern's text must
// outlive it).
class DosNamePattern {
public:
    explicit DosNamePattern(std::string_view pattern);
    [[nodiscard]] bool Matches(std::string_view name) const;

private:
    std::string_view base;
    std::string_view extension;
};

// True when the text holds '*' or '?'.
[[nodiscard]] bool HasWildcards(std::string_view text);
