#pragma once
// Shared setup of the TDecorLabel tests: a label on a form of its own, and the calls that the
// base label makes to draw and to measure it.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/app/Screen.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/DrawText.h>
#include <gtest/gtest.h>

#include "DecorLabelImpl.h"

#include <string>

namespace decor::test {

using namespace decor::platform;

// What the label's drawing keeps between its passes (not part of its interface).
inline bool UseColorsOf(TDecorLabel& L) { return DecorLabelAccess::State(L).FUseColors; }
inline bool InAnchorOf(TDecorLabel& L) { return DecorLabelAccess::State(L).FAnchor.Open; }
inline const std::string& AnchorTagOf(TDecorLabel& L) {
  return DecorLabelAccess::State(L).FAnchor.AppliedTag;
}
inline const TAnchorInfo* CurAnchorOf(TDecorLabel& L) {
  return DecorLabelAccess::State(L).FAnchor.Current;
}
inline bool AutoHintOf(TDecorLabel& L) { return DecorLabelAccess::State(L).FAutoHint; }

class DecorLabelTest : public ::testing::Test {
 protected:
  DecorLabelTest() : Label(*new TDecorLabel(&Form)) {
    Form.SetBounds(0, 0, 640, 480);
    Label.SetParent(&Form);
  }
  ~DecorLabelTest() override { Screen.SetCursor(crDefault); }

  // A fixed-size label at (Left, Top) with the given caption.
  void Place(int Left, int Top, int Width, int Height, const std::string& Caption) {
    Label.SetAutoSize(false);
    Label.SetBounds(Left, Top, Width, Height);
    Label.SetCaption(Caption);
  }

  // The anchor list as the last drawing or tag left it; AnchorCount() and Anchor() would lay
  // the caption out again when a drawing of the test's own has replaced what the label shows.
  int RecordCount() { return DecorLabelAccess::State(Label).FAnchor.Records.Count(); }
  const TAnchorInfo& Record(int Index) {
    return DecorLabelAccess::State(Label).Piece(Index);
  }

  // The flags with which the base label's painting draws the caption.
  unsigned PaintFlags() const {
    unsigned Flags = DT_EXPANDTABS | (Label.WordWrap() ? DT_WORDBREAK : 0);
    if (Label.Alignment() == taRightJustify) Flags |= DT_RIGHT;
    if (Label.Alignment() == taCenter) Flags |= DT_CENTER;
    return Flags;
  }

  // Draws the caption into the client rectangle as painting does (outside a paint, nothing
  // reaches the screen, but the anchors are recorded); returns the rectangle.
  TRect Draw() {
    TRect R = Label.ClientRect();
    Label.DoDrawText(R, PaintFlags());
    return R;
  }

  // Measures the caption as automatic sizing does.
  TRect Measure() {
    TRect R = Label.ClientRect();
    Label.DoDrawText(R, DT_EXPANDTABS | DT_CALCRECT | (Label.WordWrap() ? DT_WORDBREAK : 0));
    return R;
  }

  // Width and height of Text in the label's font with Style.
  int TextWidthIn(const std::string& Text, TFontStyles Style = {}) {
    Label.Canvas().SetFont(Label.Font());
    Label.Canvas().Font().SetStyle(Style);
    return Label.Canvas().TextWidth(Text);
  }
  int LineHeight(TFontStyles Style = {}) {
    Label.Canvas().SetFont(Label.Font());
    Label.Canvas().Font().SetStyle(Style);
    return Label.Canvas().TextHeight("Wg");
  }

  TForm Form{nullptr};  // owns the label, so it comes first
  TDecorLabel& Label;
};

}  // namespace decor::test
