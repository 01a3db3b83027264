// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text encodings of game files. Inside the program every text is UTF-8; a file from the
// opponent's program may hold its names and move texts in UTF-8 or in Windows-1252.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pionvert {

// True when octets are well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool utf8_valide(std::string_view octets);

// The length of the well-formed UTF-8 sequence starting at byte i of texte (i < size), its code
// point in point; 0 when the bytes there are not well-formed UTF-8.
std::size_t sequence_utf8(std::string_view texte, std::size_t i, char32_t& point);

// Windows-1252 bytes as UTF-8. The five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same number, so every byte survives a round trip.
std::string windows1252_vers_utf8(std::string_view octets);

// UTF-8 text as Windows-1252 bytes; nullopt when the text is not valid UTF-8 or holds a
// character the code page lacks.
std::optional<std::string> utf8_vers_windows1252(std::string_view texte);

// The bytes of a text to be written: Windows-1252 when every character fits and the bytes cannot
// be taken for UTF-8 on reading (plain ASCII, or non-ASCII bytes that are not valid UTF-8);
// otherwise the UTF-8 text itself. Either way decoder_texte gives the text back.
std::string encoder_texte(std::string_view texte);

// The text of bytes read from a file: UTF-8 when they are valid UTF-8, otherwise Windows-1252.
std::string decoder_texte(std::string_view octets);

}  // namespace pionvert
