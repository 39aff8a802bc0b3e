/*
 * Times three text stages separately: parsing markup, laying out the parsed result and shaping a
 * line of Arabic. Each benchmark prepares its input before the loop, so a slowdown points to one
 * stage.
 */
#include <benchmark/benchmark.h>

#include "engine/text/arabic.h"
#include "engine/text/font_library.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace {

// Mixes link, size, sprite, colour and bold tags, so that the parser and the layout both meet more
// than plain words.
const char* kParagraph =
    "Read the <link=terms>terms of use</link> and the <link=privacy>privacy policy</link>. "
    "<size=50%>+</size>20 <sprite=0> coins for every <color=#FFCC00>third</color> level, "
    "<b>twice</b> a day, while the wheel keeps turning and the puzzles keep coming.";

void BM_ParseRichText(benchmark::State& state) {
  engine::TextStyle base;
  for (auto _ : state) benchmark::DoNotOptimize(engine::parseRichText(kParagraph, base));
}
BENCHMARK(BM_ParseRichText);

void BM_LayoutParagraph(benchmark::State& state) {
  // No table: the built-in fallback face serves "DejaVu Sans".
  engine::FontLibrary fonts{std::string()};
  engine::TextStyle base;
  // Parsed once, before the loop, or the parsing would count as layout time.
  engine::RichText text = engine::parseRichText(kParagraph, base);
  engine::LayoutSettings settings;
  settings.rect = {-300, -400, 600, 800};
  for (auto _ : state) benchmark::DoNotOptimize(engine::layoutText(text, settings, fonts));
}
BENCHMARK(BM_LayoutParagraph);

void BM_ShapeArabicLine(benchmark::State& state) {
  const std::string line = "مرحبا بك في اللعبة، هل أنت مستعد للمستوى التالي؟";
  for (auto _ : state) benchmark::DoNotOptimize(engine::shapeArabicLine(std::string_view(line)));
}
BENCHMARK(BM_ShapeArabicLine);

}  // namespace
