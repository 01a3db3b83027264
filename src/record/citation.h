// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quoting a name, a file name or a move text inside a message.

#include <cstddef>
#include <string>
#include <string_view>

namespace pionvert {

// No message quotes more of what it names: a name or a path of 100 kB stays readable.
inline constexpr std::size_t CITATION_MAX = 60;

// The first CITATION_MAX characters of texte followed by "…" when it is longer; control
// characters, bytes that are not UTF-8, the byte order mark and the direction marks shown as '?',
// so that a quote never acts on a terminal nor reorders the message around it.
std::string citer(std::string_view texte);

}  // namespace pionvert
