#pragma once
// Quoting a name, a file name or a move text inside a message.

#include <cstddef>
#include <string>
#include <string_view>

namespace pionvert {

// No message quotes more of what it names: a name or a path of 100 kB stays readable.
inline constexpr std::size_t CITATION_MAX = 60;

// The first CITATION_MAX characters of texte followed by "…" when it is longer; control
// characters and bytes that are not UTF-8 shown as '?', so that a quote never acts on a terminal.
std::string citer(std::string_view texte);

}  // namespace pionvert
