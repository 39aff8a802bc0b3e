#pragma once

#include <string>
#include <string_view>

#include "engine/text/rich_text.h"

namespace engine {

struct TextLayout;

// Turns one logical line of Arabic text into what a left-to-right renderer
// draws: letters in their joined presentation forms (lam-alef as one
// ligature), mirrored brackets, and the whole line in visual order (the
// paragraph right-to-left, embedded Latin words and numbers kept left to
// right). The fillers the shaper leaves behind ligatures (U+FEFF) are taken
// out. One line break at the end, the line's own, is dropped; a line break
// inside splits the text into lines shaped one by one.
std::u32string shapeArabicLine(std::u32string_view logical);
std::string shapeArabicLine(std::string_view utf8Logical);

// Every non-empty line of a layout shaped on its own (without the blanks it
// wrapped at), each followed by a line feed: the text to show, with word
// wrap off, in place of the laid-out Arabic text.
std::string shapeArabicLines(const TextLayout& layout);
// The same for a rich text laid out as layout: each line is shaped as a
// whole (letters join across tags) and written back with tags, so that
// links, colours, sizes, bold, underline and sprites stay on the characters
// they marked. base is the label's own style (no tag is written for it).
std::string shapeArabicRichLines(const TextLayout& layout, const RichText& text, const TextStyle& base);

}  // namespace engine
