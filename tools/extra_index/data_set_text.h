// The text of the program's own data set (signatures/data/), as stored.
#pragma once

#include <string_view>

[[nodiscard]] std::string_view DosFileStrings();
[[nodiscard]] std::string_view DosBootStrings();
