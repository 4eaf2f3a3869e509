// Line breaks of scripts written without blanks: where WideScriptBreakAt allows one, and how
// DrawText's word wrapping uses them (Latin text keeps breaking at blanks only).

#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Canvas.h>
#include <DecorLabel/platform/text/DrawText.h>
#include <DecorLabel/platform/text/Graphemes.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/pixels.h"

namespace decor::platform {
namespace {

using decor::test::DifferingPixels;
using decor::test::Render;

// The byte offsets of Text where a wide-script break lies, and LastWideScriptBreak from every
// offset agreeing with them.
std::vector<std::size_t> Breaks(const std::string& Text) {
  std::vector<std::size_t> Found;
  for (std::size_t Pos = 0; Pos <= Text.size(); ++Pos)
    if (WideScriptBreakAt(Text, Pos)) Found.push_back(Pos);
  for (std::size_t Before = 0; Before <= Text.size(); ++Before) {
    std::size_t Expected = std::string::npos;
    for (std::size_t B : Found)
      if (B <= Before) Expected = B;
    EXPECT_EQ(LastWideScriptBreak(Text, Before), Expected) << Text << " before " << Before;
  }
  return Found;
}

TEST(LineBreaksTest, BreaksBetweenCharactersOfScriptsWithoutBlanks) {
  const struct {
    std::string Text;
    std::vector<std::size_t> Breaks;  // byte offsets
  } Cases[] = {
      // Between kana and ideographs (3 bytes each), never before "。" nor after "「".
      {"日本語です。", {3, 6, 9, 12}},
      {"「漢字」", {6}},
      {"中「文」", {3}},
      {"한국어", {3, 6}},
      // Latin has none, not even between letters and digits or at blanks.
      {"plain latin text 123", {}},
      {"äöü", {}},
      // Next to a wide character, a Latin word may break off.
      {"ab日本", {2, 5}},
      // A combining mark stays with its kana: "か" + U+3099 is one cluster.
      {"か\xE3\x82\x99か", {6}},
      {"", {}},
  };
  for (const auto& C : Cases) EXPECT_EQ(Breaks(C.Text), C.Breaks) << C.Text;
  // Not at offsets inside a character.
  EXPECT_FALSE(WideScriptBreakAt("日本", 4));
}

class WideWrapTest : public testing::Test {
 protected:
  int TW(const std::string& S) { return FMeasure.TextWidth(S); }
  TCanvas FMeasure;
};

// Each case wraps as the lines say; drawn, the lines are what TextOut draws of each, stacked.
TEST_F(WideWrapTest, DrawTextWrapsBetweenCharactersOfScriptsWithoutBlanks) {
  FMeasure.Font().SetName("Noto Sans CJK JP");
  FMeasure.Font().SetSize(12);
  const struct {
    std::string Text;
    std::string LimitText;  // the limit is its width
    std::vector<std::string> Lines;
  } Cases[] = {
      {"日本語の文章です。", "日本語の", {"日本語の", "文章で", "す。"}},
      {"中文「句子」", "中文「", {"中文", "「句", "子」"}},
      {"한국어문장", "한국어", {"한국어", "문장"}},
      {"abc日本", "abc日", {"abc日", "本"}},
      {"か\xE3\x82\x99か\xE3\x82\x99か\xE3\x82\x99",
       "か\xE3\x82\x99か\xE3\x82\x99",
       {"か\xE3\x82\x99か\xE3\x82\x99", "か\xE3\x82\x99"}},
      // Latin words still stay whole.
      {"abcdef ghi", "abc", {"abcdef", "ghi"}},
  };
  for (const auto& C : Cases) {
    const int Limit = TW(C.LimitText);
    // Every expected line fits, but a Latin word that is wider than the limit.
    for (const std::string& Line : C.Lines)
      EXPECT_TRUE(Line == "abcdef" || TW(Line) <= Limit) << C.Text;
    TRect R = Bounds(0, 0, Limit, 200);
    DrawText(FMeasure, C.Text, -1, R, DT_WORDBREAK | DT_CALCRECT);
    const int LineHeight = FMeasure.TextHeight("x");
    EXPECT_EQ(R.Bottom, static_cast<int>(C.Lines.size()) * LineHeight) << C.Text;
    TBitmap Drawn, Stacked;
    Render(Drawn, 300, 200, [&](TCanvas& Canvas) {
      Canvas.SetFont(FMeasure.Font());
      TRect Box = Bounds(0, 0, Limit, 200);
      DrawText(Canvas, C.Text, -1, Box, DT_WORDBREAK | DT_NOCLIP);
    });
    Render(Stacked, 300, 200, [&](TCanvas& Canvas) {
      Canvas.SetFont(FMeasure.Font());
      for (std::size_t I = 0; I < C.Lines.size(); ++I)
        Canvas.TextOut(0, static_cast<int>(I) * LineHeight, C.Lines[I]);
    });
    EXPECT_EQ(DifferingPixels(Drawn, Stacked), 0) << C.Text;
  }
}

}  // namespace
}  // namespace decor::platform
