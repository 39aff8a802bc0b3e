/*
 * Turns parsed rich text into positioned lines, glyph runs, sprite boxes and link boxes.
 * layoutText builds a Layouter for a single use, and its run() goes through three stages in a
 * fixed order: makePieces cuts the characters into measured pieces, breakLines groups the pieces
 * into lines, and place gives everything coordinates in the label's y-up space. The stages share
 * arrays indexed by character for offsets, advances and allowed cuts, while lines are kept as
 * ranges of piece indices. A finished layout can be recoloured without the Layouter, because each
 * glyph run keeps the colour its tag gave it.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "engine/text/font_library.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

// Characters next to which a line may break without a blank. The first range also takes in CJK
// punctuation and kana, so callers have to ask noBreakBefore and noBreakAfter as well.
bool isCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing marks that must not start a line, opening marks that must not end one.
bool noBreakBefore(char32_t c) {
  switch (c) {
    case U'、': case U'。': case U'，': case U'．': case U'！': case U'？': case U'：': case U'；':
    case U'）': case U'」': case U'』': case U'】': case U'〉': case U'》': case U'ー': case U'・':
    case U',': case U'.': case U'!': case U'?': case U')': case U':': case U';':
      return true;
    default:
      return false;
  }
}
bool noBreakAfter(char32_t c) {
  switch (c) {
    case U'「': case U'『': case U'（': case U'【': case U'〈': case U'《': case U'(':
      return true;
    default:
      return false;
  }
}

// The complex scripts whose letters are reordered and joined into clusters;
// empty for the rest, which are drawn as they come.
std::string_view complexScript(char32_t c) {
  // The result is a view of a string literal, so pieces can keep it without owning it.
  if ((c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF) || (c >= 0x1CD0 && c <= 0x1CFF)) return "Deva";
  return {};
}
// The Devanagari sign that binds the consonant before it to the one after it; measureClusters
// forbids a cut right behind it.
constexpr char32_t kHalant = 0x094D;
// Joiners take the script of the letters around them.
bool isJoiner(char32_t c) { return c == 0x200C || c == 0x200D; }

// The no-break space is not listed, so it counts as a word character and gives no place to break.
bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == 0x3000; }

enum class Kind { Word, Blank, LineFeed, Sprite };

// The unit that is measured and moved from line to line. Only a word holds several characters; a
// blank, a line feed and a sprite are one character each.
struct Piece {
  Kind kind = Kind::Word;
  int begin = 0, end = 0;
  int run = 0;
  const Font* font = nullptr;
  std::string_view script;
  float width = 0;
  std::vector<ShapedGlyph> glyphs;  // shaped pieces: x from the piece's start
  bool breakBefore = false;  // a line may start here
  bool content() const { return kind == Kind::Word || kind == Kind::Sprite; }
};

// Sprites keep their own colours and follow the label's alpha.
Color spriteColor(Color labelColor) { return {1, 1, 1, labelColor.a}; }

// Keeps references to the text, the settings and the font library, so all three must outlive it.
// run() moves the result out, which makes an object good for one call.
class Layouter {
 public:
  Layouter(const RichText& text, const LayoutSettings& settings, FontLibrary& fonts)
      : text_(text), s_(settings), fonts_(fonts) {}

  TextLayout run() {
    out_.characters = text_.characters;
    out_.characterInfo.resize(text_.characters.size());
    // A character that no run covers stays with run 0, so a text with characters needs at least
    // one run. Where runs overlap, the later one wins.
    runOf_.assign(text_.characters.size(), 0);
    for (int r = 0; r < static_cast<int>(text_.runs.size()); ++r)
      for (int i = text_.runs[r].begin; i < text_.runs[r].end && i < static_cast<int>(runOf_.size()); ++i)
        runOf_[i] = r;
    // When the font of some run cannot be had, the result carries the characters and zeroed
    // character info, but no lines, runs or links.
    if (!makePieces()) return std::move(out_);
    breakLines();
    place();
    return std::move(out_);
  }

 private:
  const TextStyle& style(int run) const { return text_.runs[run].style; }
  const Font* primary(const TextStyle& st) { return fonts_.get(s_.font, st.size, st.bold); }

  // Offsets of each character inside its word piece, spread by advance so
  // that the piece keeps its shaped width.
  void measureWord(Piece& p) {
    std::u32string_view chars(text_.characters);
    std::u32string_view word = chars.substr(p.begin, p.end - p.begin);
    // The word is measured as a whole; that width is the one that counts, and the boxes of the
    // characters are fitted to it below.
    p.width = p.font->measure(encodeUtf8(word), p.script);
    p.glyphs.clear();
    // Starts from "may be cut anywhere", because split measures a part again and old marks must
    // not linger. measureClusters then narrows this for shaped words.
    std::fill(cutBefore_.begin() + p.begin, cutBefore_.begin() + p.end, true);
    if (!p.script.empty()) {
      p.glyphs = p.font->shape(word, p.script);
      if (measureClusters(p)) return;
      p.glyphs.clear();  // drawn as shaped all the same; only the boxes are spread
    }
    float total = 0;
    for (int i = p.begin; i < p.end; ++i) total += p.font->advance(text_.characters[i]);
    float pen = 0;
    for (int i = p.begin; i < p.end; ++i) {
      // Scales the advances so that they add up to the measured width: advances 10, 20 and 10 in a
      // word 36 wide become 9, 18 and 9, at offsets 0, 9 and 27. If all advances are zero, the
      // width is shared out equally.
      float a = total > 0 ? p.font->advance(text_.characters[i]) * p.width / total
                          : p.width / static_cast<float>(p.end - p.begin);
      offset_[i] = pen;
      advance_[i] = a;
      pen += a;
    }
  }

  // A shaped word: every character of a cluster gets the cluster's box. It
  // may only be cut before a cluster, and not inside a conjunct (after a
  // halant), where the parts would be shaped differently.
  bool measureClusters(Piece& p) {
    const int count = p.end - p.begin;
    // A left edge of -1 marks a character at which no cluster starts.
    std::vector<float> left(count, -1), right(count, 0);
    float total = 0;
    for (const ShapedGlyph& g : p.glyphs) {
      // Returning false here or below leaves the character arrays untouched, and measureWord falls
      // back to spreading the boxes by advance.
      if (g.cluster < 0 || g.cluster >= count) return false;
      float& l = left[g.cluster];
      if (l < 0 || g.x < l) l = g.x;
      right[g.cluster] = std::max(right[g.cluster], g.x + g.advance);
      total = std::max(total, g.x + g.advance);
    }
    // The first character must start a cluster, since the loop below gives characters without
    // glyphs to the cluster before them.
    if (total <= 0 || left[0] < 0) return false;
    // The font's own advances, scaled to the width the renderer draws.
    const float k = p.width / total;
    for (ShapedGlyph& g : p.glyphs) {
      // Cluster numbers change from positions in the word to positions in the whole text. This may
      // be done once per shaping only; measureWord shapes afresh each time.
      g.cluster += p.begin;
      g.x *= k;
      g.advance *= k;
    }
    for (int i = 0; i < count;) {
      // Takes in the following characters that have no glyph of their own. In a word of three
      // characters with clusters at 0 and 2, characters 0 and 1 share one box and character 2 has
      // its own.
      int end = i + 1;
      while (end < count && left[end] < 0) ++end;
      for (int j = i; j < end; ++j) {
        offset_[p.begin + j] = left[i] * k;
        advance_[p.begin + j] = (right[i] - left[i]) * k;
        // Only the first character of a cluster can be cut before, and not if a halant precedes
        // it. The j == 0 case comes first so that the character before the piece is not consulted.
        cutBefore_[p.begin + j] = j == i && (j == 0 || text_.characters[p.begin + j - 1] != kHalant);
      }
      i = end;
    }
    return true;
  }

  // Where word piece p may next be cut after character i.
  int nextCut(const Piece& p, int i) const {
    // Steps at least one character, so the part before the cut is not empty, and stops at p.end at
    // the latest, before reading marks that belong to the next piece.
    ++i;
    while (i < p.end && !cutBefore_[i]) ++i;
    return i;
  }

  // Works in two passes: the first cuts the text into pieces, the second measures them once their
  // ends are final. Returns false if a run has no primary font.
  bool makePieces() {
    const int n = static_cast<int>(text_.characters.size());
    offset_.assign(n, 0);
    advance_.assign(n, 0);
    cutBefore_.assign(n, true);
    // Faces per run: the label's font and the fallbacks for missing glyphs.
    std::vector<std::pair<const Font*, std::vector<const Font*>>> faces(text_.runs.size());
    // Fonts are looked up once per run here, so the loop over characters only has to test glyphs.
    for (std::size_t r = 0; r < text_.runs.size(); ++r) {
      const TextStyle& st = text_.runs[r].style;
      faces[r] = {primary(st), fonts_.glyphFallbacks(st.size, st.bold)};
      if (!faces[r].first) return false;
    }
    for (int i = 0; i < n; ++i) {
      char32_t c = text_.characters[i];
      int run = runOf_[i];
      const TextStyle& st = style(run);
      const Font* font = faces[run].first;
      // The sprite test comes first: the style makes a sprite, whatever character stands in its
      // place.
      Kind kind = st.sprite >= 0 ? Kind::Sprite : c == U'\n' ? Kind::LineFeed : isBlank(c) ? Kind::Blank : Kind::Word;
      std::string_view script = complexScript(c);
      // On its own a joiner has no complex script, so without this it would end the piece and tear
      // the word's shaping apart.
      if (isJoiner(c) && !pieces_.empty() && pieces_.back().kind == Kind::Word) script = pieces_.back().script;
      // The first fallback that has the glyph wins. If none has it, the run's own font stays and
      // the character still gets a piece.
      if (kind == Kind::Word && !font->hasGlyph(c)) {
        for (const Font* fb : faces[run].second)
          if (fb->hasGlyph(c)) {
            font = fb;
            break;
          }
      }
      bool joins = false;
      if (kind == Kind::Word && !pieces_.empty()) {
        const Piece& last = pieces_.back();
        char32_t prev = text_.characters[i - 1];
        // For 「日本」 the opening mark holds on to 日 and the closing mark to 本, so the only break is
        // between 日 and 本 and the pieces are 「日 and 本」.
        bool cjkBreak = (isCjk(prev) || isCjk(c)) && !noBreakBefore(c) && !noBreakAfter(prev);
        joins = last.kind == Kind::Word && last.run == run && last.font == font && last.script == script && !cjkBreak;
      }
      if (joins) {
        pieces_.back().end = i + 1;
        continue;
      }
      Piece p;
      p.kind = kind;
      p.begin = i;
      p.end = i + 1;
      p.run = run;
      p.font = font;
      if (kind == Kind::Word) p.script = script;
      if (i > 0) {
        char32_t prev = text_.characters[i - 1];
        Kind pk = pieces_.back().kind;
        // A piece that begins only because the style, font or script changed gets no break, so a
        // word with a bold half stays together. A sprite likewise sticks to a Latin word beside
        // it.
        p.breakBefore = pk == Kind::Blank || pk == Kind::LineFeed ||
                        ((isCjk(prev) || isCjk(c)) && !noBreakBefore(c) && !noBreakAfter(prev));
      }
      pieces_.push_back(p);
    }
    for (auto& p : pieces_) {
      switch (p.kind) {
        case Kind::Word:
          measureWord(p);
          break;
        case Kind::Blank: {
          char32_t c = text_.characters[p.begin];
          // A carriage return takes no width, so CR LF looks like a plain line feed. A tab is
          // always four spaces wide, with no tab stops.
          p.width = c == U'\r' ? 0 : c == U'\t' ? 4 * p.font->advance(U' ') : p.font->advance(c);
          // A font that gives the ideographic space no advance still gets a blank one pixel size
          // wide.
          if (c == 0x3000 && p.width == 0) p.width = static_cast<float>(p.font->pixelSize());
          advance_[p.begin] = p.width;
          break;
        }
        case Kind::LineFeed:
          p.width = 0;
          break;
        case Kind::Sprite:
          // A sprite is a square whose side is the font's ascent; placeLine uses this width as its
          // height too.
          p.width = static_cast<float>(p.font->ascent());
          advance_[p.begin] = p.width;
          break;
      }
    }
    return true;
  }

  // The first piece at or after from that shows something, or the end.
  int firstContent(int from) const {
    while (from < static_cast<int>(pieces_.size()) && !pieces_[from].content()) ++from;
    return from;
  }

  // Cuts a word piece so that its first part holds count characters.
  void split(int index, int count) {
    // Both halves are measured again, since a part may be shaped differently from the whole. The
    // insert can move the pieces, so a reference into pieces_ must not be used after this call.
    // Lines already closed stay valid, because they hold only indices up to the cut piece.
    Piece second = pieces_[index];
    pieces_[index].end = pieces_[index].begin + count;
    second.begin = pieces_[index].end;
    second.breakBefore = true;
    measureWord(pieces_[index]);
    measureWord(second);
    pieces_.insert(pieces_.begin() + index + 1, second);
  }

  // Fills lines greedily: x is the width used so far on the line that starts at piece lineStart.
  // Lines are closed in order and each starts where the last one ended, so no piece is lost or
  // shown twice.
  void breakLines() {
    const bool wrap = s_.wordWrap && s_.rect.width > 0;
    const float maxWidth = s_.rect.width;
    int lineStart = 0;
    float x = 0;
    int i = 0;
    auto close = [&](int end) {
      lines_.push_back({lineStart, end});
      lineStart = end;
      x = 0;
    };
    while (i < static_cast<int>(pieces_.size())) {
      Piece& p = pieces_[i];
      if (p.kind == Kind::LineFeed) {
        // The line feed belongs to the line it ends.
        close(i + 1);
        ++i;
        continue;
      }
      // Blanks may hang past the edge; they are not counted in the width.
      if (p.kind == Kind::Blank || !wrap || x + p.width <= maxWidth) {
        x += p.width;
        ++i;
        continue;
      }
      const int shown = firstContent(lineStart);
      // True if something visible already stands on this line before piece i. Leading blanks alone
      // do not count.
      const bool content = shown < i;
      if (content) {
        // Go back to the last place where this line may end, keeping
        // something shown on it.
        int q = i;
        while (q > shown && !pieces_[q].breakBefore) --q;
        // Breaking at the first shown piece would leave a line of blanks at most, so q has to lie
        // beyond it. With a limit of 100 and pieces of 40, a blank of 10 and 60, the sum of 110
        // overflows; the last piece allows a break, so the line closes after the blank.
        if (q > shown) {
          close(q);
          // Pieces from q on are gone through again, now measured from the start of the new line.
          i = q;
          continue;
        }
      }
      // One word wider than the line: cut it where it overflows, between
      // clusters.
      int fit = 0;
      // Finds the longest part that still fits. Five characters 10 wide in a line of 35 give fit =
      // 3, since the fourth would end at 40.
      if (p.kind == Kind::Word)
        for (int next = nextCut(p, p.begin);
             x + offset_[next - 1] + advance_[next - 1] <= maxWidth; next = nextCut(p, next)) {
          fit = next - p.begin;
          // Rounding can let the last character fit although the whole width did not; without this
          // stop the search would run past the piece.
          if (next == p.end) break;
        }
      // Not even one cluster fits behind what is already there, so the line ends here although the
      // piece itself allows no break.
      if (fit == 0 && content) {
        close(i);
        continue;
      }
      // On a line without content one cluster, or the whole sprite, is placed even if it is too
      // wide. This keeps the loop moving when the label is narrower than a character.
      if (fit == 0) fit = p.kind == Kind::Word ? nextCut(p, p.begin) - p.begin : 1;
      if (p.begin + fit < p.end) split(i, fit);
      close(i + 1);
      ++i;
    }
    const int n = static_cast<int>(pieces_.size());
    if (lineStart < n) close(n);
    // The pair {n, n} is the empty line after a final line feed; place knows it by its equal ends.
    // An empty text gets no line at all.
    if (n > 0 && pieces_.back().kind == Kind::LineFeed) lines_.push_back({n, n});
  }

  // Goes over the lines twice, because vertical alignment needs the total height before the first
  // line can be placed.
  void place() {
    const int n = static_cast<int>(text_.characters.size());
    struct Metrics {
      float ascent = 0, descent = 0, height = 0, width = 0;
    };
    std::vector<Metrics> metrics(lines_.size());
    for (std::size_t l = 0; l < lines_.size(); ++l) {
      auto [from, to] = lines_[l];
      Metrics m;
      auto take = [&](const Font* f) {
        if (!f) return;
        m.ascent = std::max(m.ascent, static_cast<float>(f->ascent()));
        m.descent = std::max(m.descent, static_cast<float>(f->descent()));
        m.height = std::max(m.height, static_cast<float>(f->lineSkip()));
      };
      float pen = 0;
      for (int k = from; k < to; ++k) {
        const Piece& p = pieces_[k];
        // Blanks and line feeds count for the height as well, so a line holding only a line feed
        // is as tall as its font.
        take(p.font);
        pen += p.width;
        // The width is taken only at shown pieces: a word of 20 followed by a blank of 5 gives 20.
        // Blanks in front of the word are included.
        if (p.content()) m.width = pen;
      }
      if (from == to) {
        // An empty line has no piece to take a font from, so it uses the style of the last
        // character.
        const TextStyle& st = n > 0 ? text_.styleAt(n - 1) : TextStyle{};
        take(fonts_.get(s_.font, n > 0 ? st.size : s_.fontSize, n > 0 && st.bold));
      }
      // Keeps neighbouring lines from overlapping when a font's line skip is less than its ascent
      // plus descent.
      m.height = std::max(m.height, m.ascent + m.descent);
      metrics[l] = m;
    }
    // The empty line after a final line feed shows nothing: it stays in the
    // line information but takes no room in the box that is aligned.
    const std::size_t shown = !lines_.empty() && lines_.back().first == lines_.back().second ? lines_.size() - 1
                                                                                             : lines_.size();
    float total = 0;
    for (std::size_t l = 0; l < shown; ++l) total += metrics[l].height;

    const Rect& r = s_.rect;
    float top = r.y + r.height;
    if (s_.vertical == VerticalTextAlign::Middle) top = r.y + r.height * 0.5f + total * 0.5f;
    if (s_.vertical == VerticalTextAlign::Bottom) top = r.y + total;

    // The links must exist before placeLine runs, because addToLink fills them by index.
    out_.links.resize(text_.links.size());
    for (std::size_t k = 0; k < text_.links.size(); ++k) out_.links[k].id = text_.links[k].id;

    float widest = 0;
    float minX = 0, maxX = 0;
    for (std::size_t l = 0; l < lines_.size(); ++l) {
      auto [from, to] = lines_[l];
      const Metrics& m = metrics[l];
      LineInfo line;
      line.firstCharacterIndex = from < static_cast<int>(pieces_.size()) ? pieces_[from].begin : n;
      int last = to > from ? pieces_[to - 1].end : line.firstCharacterIndex;
      line.characterCount = last - line.firstCharacterIndex;
      line.width = m.width;
      line.height = m.height;
      line.ascent = m.ascent;
      line.descent = m.descent;
      line.top = top;
      line.baseline = top - m.ascent;
      line.x = r.x;
      if (s_.horizontal == HorizontalTextAlign::Center) line.x = r.x + (r.width - m.width) * 0.5f;
      if (s_.horizontal == HorizontalTextAlign::Right) line.x = r.x + r.width - m.width;
      placeLine(static_cast<int>(l), line, from, to);
      if (l < shown) {
        if (l == 0 || line.x < minX) minX = line.x;
        if (l == 0 || line.x + line.width > maxX) maxX = line.x + line.width;
        widest = std::max(widest, line.width);
        top -= m.height;
      }
      out_.lines.push_back(line);
    }
    out_.size = {widest, total};
    // By now top has come down by the height of the shown lines, so it is the lower edge of the
    // box.
    if (shown > 0) out_.bounds = {minX, top, maxX - minX, total};
  }

  // Walks the pieces of one line from left to right, recording each character's box and merging
  // neighbouring pieces into as few glyph runs as their style, font and script allow.
  void placeLine(int lineIndex, const LineInfo& line, int from, int to) {
    int lastContent = from - 1;
    for (int k = from; k < to; ++k)
      if (pieces_[k].content()) lastContent = k;
    float pen = line.x;
    int open = -1;  // index of the glyph run being extended
    int openRun = -1;
    for (int k = from; k < to; ++k) {
      const Piece& p = pieces_[k];
      const TextStyle& st = style(p.run);
      for (int i = p.begin; i < p.end; ++i) {
        float ox = p.kind == Kind::Word ? offset_[i] : 0;
        // The box has to be stored before addToLink is called, which reads it back.
        out_.characterInfo[i] = {pen + ox, p.kind == Kind::LineFeed ? 0 : advance_[i], lineIndex};
        if (st.link >= 0) addToLink(st.link, i, line);
      }
      if (p.kind == Kind::Sprite) {
        out_.sprites.push_back({st.sprite, p.begin, {pen, line.baseline, p.width, p.width}, spriteColor(s_.color)});
        open = -1;
      } else if (p.kind == Kind::LineFeed || (p.kind == Kind::Blank && k > lastContent)) {
        open = -1;  // the line feed and trailing blanks are not drawn
      } else {
        // A blank has no script of its own, so it may extend a run of any script; otherwise each
        // space would split a Devanagari phrase.
        bool same = open >= 0 && openRun == p.run && out_.runs[open].font == p.font &&
                    (p.kind == Kind::Blank || out_.runs[open].script == p.script);
        if (!same && p.kind == Kind::Blank) {
          // Such a blank is not drawn, but the pen still moves past it.
          open = -1;  // a blank opens no run of its own
        } else {
          if (!same) {
            GlyphRun g;
            g.firstCharacterIndex = p.begin;
            g.origin = {pen, line.baseline};
            g.rect = {pen, line.baseline - static_cast<float>(p.font->descent()), 0,
                      static_cast<float>(p.font->ascent() + p.font->descent())};
            g.font = p.font;
            g.fontAsset = p.font->asset();
            g.fontSize = p.font->pixelSize();
            g.bold = p.font->bold();
            g.underline = st.underline;
            g.tagColor = st.color;
            g.color = runColor(st, s_.color);
            g.link = st.link;
            g.script = p.script;
            out_.runs.push_back(std::move(g));
            open = static_cast<int>(out_.runs.size()) - 1;
            openRun = p.run;
          }
          // Taken anew for each piece, since adding a run may move the others.
          GlyphRun& g = out_.runs[open];
          for (int i = p.begin; i < p.end; ++i) appendUtf8(g.text, text_.characters[i]);
          for (ShapedGlyph glyph : p.glyphs) {
            // Works on a copy of the glyph, shifting it from the start of its piece to the label's
            // space.
            glyph.x += pen;
            g.glyphs.push_back(glyph);
          }
          g.characterCount = p.end - g.firstCharacterIndex;
          // Grows the box to the end of this piece, so blanks between words are covered and an
          // underline would run through them.
          g.rect.width = pen + p.width - g.rect.x;
        }
      }
      pen += p.width;
    }
  }

  void addToLink(int link, int character, const LineInfo& line) {
    LinkInfo& info = out_.links[link];
    const CharacterInfo& c = out_.characterInfo[character];
    // Characters arrive in rising order, so the first one seen is the lowest and the latest one
    // the highest.
    if (info.firstCharacterIndex < 0) info.firstCharacterIndex = character;
    info.lastCharacterIndex = character;
    Rect box{c.x, line.top - line.height, c.width, line.height};
    // One box per line: on the same line it grows to cover this character and whatever lies
    // between, such as a nested link.
    if (!info.rects.empty() && lastLinkLine_[link] == c.line) {
      Rect& r = info.rects.back();
      float right = std::max(r.x + r.width, box.x + box.width);
      r.x = std::min(r.x, box.x);
      r.width = right - r.x;
    } else {
      info.rects.push_back(box);
      lastLinkLine_[link] = c.line;
    }
  }

  const RichText& text_;
  const LayoutSettings& s_;
  FontLibrary& fonts_;
  TextLayout out_;
  std::vector<int> runOf_;
  std::vector<Piece> pieces_;
  // Per character: the distance from the start of its word piece, and the width of its box.
  std::vector<float> offset_, advance_;
  std::vector<bool> cutBefore_;
  std::vector<std::pair<int, int>> lines_;  // piece ranges
  // For each link, the line of its newest box.
  std::unordered_map<int, int> lastLinkLine_;
};

}  // namespace

Color runColor(const TextStyle& style, Color labelColor) {
  if (!style.color) return labelColor;
  Color c = *style.color;
  // The alphas multiply: a tag colour at 0.5 in a label at 0.5 is drawn at 0.25.
  c.a *= labelColor.a;
  return c;
}

// Starts from the tag colour and not from the colour last drawn, so repeated calls while fading do
// not multiply the alpha again and again.
void recolor(TextLayout& layout, Color labelColor) {
  for (auto& g : layout.runs) {
    TextStyle st;
    st.color = g.tagColor;
    g.color = runColor(st, labelColor);
  }
  for (auto& s : layout.sprites) s.color = spriteColor(labelColor);
}

std::string TextLayout::lineText(int line) const {
  if (line < 0 || line >= static_cast<int>(lines.size())) return {};
  const LineInfo& l = lines[line];
  return encodeUtf8(std::u32string_view(characters).substr(l.firstCharacterIndex, l.characterCount));
}

int TextLayout::linkAt(Vec2 local) const {
  // Later links were opened inside earlier ones; the innermost wins.
  for (int k = static_cast<int>(links.size()) - 1; k >= 0; --k)
    for (const Rect& r : links[k].rects)
      if (r.contains(local)) return k;
  return -1;
}

TextLayout layoutText(const RichText& text, const LayoutSettings& settings, FontLibrary& fonts) {
  return Layouter(text, settings, fonts).run();
}

}  // namespace engine
