#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 <-> code points. Malformed bytes decode as U+FFFD, one per bad byte,
// so that broken text still shows and never stops the caller.
std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t cp);

// Decodes one code point at pos and advances pos past it.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos);

}  // namespace engine
