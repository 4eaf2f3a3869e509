// The canvas measures text as Qt's shaping of the same text in the same font does, in both
// renderings, also where it takes a text's width from its characters' advances.

#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Canvas.h>
#include <DecorLabel/platform/text/Font.h>

#include <QFont>
#include <QFontMetrics>
#include <QRandomGenerator>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "text_rendering_guard.h"

namespace decor::platform {
namespace {

// The Qt font the canvas promises to measure with: the face's installed family at the pixel
// size, without kerning; classic text aliased and fully hinted.
QFont QtFontOf(const TFont& Font, TTextRendering Rendering) {
  QFont F(QString::fromStdString(FontFamilyFor(Font.Name())));
  F.setPixelSize(-Font.Height());
  F.setKerning(false);
  F.setBold(Font.Style().Contains(fsBold));
  F.setItalic(Font.Style().Contains(fsItalic));
  F.setUnderline(Font.Style().Contains(fsUnderline));
  F.setStrikeOut(Font.Style().Contains(fsStrikeOut));
  if (Rendering == trClassic) {
    F.setHintingPreference(QFont::PreferFullHinting);
    F.setStyleStrategy(QFont::NoAntialias);
  }
  return F;
}

TEST(CanvasMeasure, TextWidthIsQtsShapedWidth) {
  const decor::test::TTextRenderingGuard Guard;
  // Latin text of the characters a face may draw unshaped, and the same with a few that it
  // never may (marks, other scripts, a soft hyphen); fonts without layout features and fonts
  // with ligatures (Nimbus Sans) and marks (DejaVu Sans).
  std::vector<char16_t> Latin;
  for (char16_t C = 0x20; C < 0x180; ++C)
    if (C < 0x7F || C >= 0xA0) Latin.push_back(C);
  const std::vector<char16_t> Others{0x301, 0x3B1, 0x416, 0x5D0, 0x65E5, 0xAD, 0xFB01, 0x2009};
  QRandomGenerator Random(7);
  TBitmap Bitmap;
  for (const TTextRendering Rendering : {trClassic, trDesktop})
    for (const char* Face :
         {"MS Sans Serif", "Times New Roman", "Courier New", "DejaVu Sans", "Nimbus Sans"})
      for (const int Pixels : {6, 7, 8, 10, 11, 13, 17})
        for (const auto& [StyleName, Style] :
             {std::pair{"regular", TFontStyles{}}, {"bold", TFontStyles{fsBold}},
              {"italic", TFontStyles{fsItalic}}, {"bold italic underlined", TFontStyles{fsBold, fsItalic, fsUnderline}}}) {
          SetTextRendering(Rendering);
          TFont Font;
          Font.SetName(Face);
          Font.SetHeight(-Pixels);
          Font.SetStyle(Style);
          Bitmap.Canvas().SetFont(Font);
          const QFontMetrics Metrics(QtFontOf(Font, Rendering));
          for (int Text = 0; Text < 40; ++Text) {
            QString S;
            const int Length = 1 + Random.bounded(200);
            for (int I = 0; I < Length; ++I)
              S += QChar(Text % 4 == 3 && I % 9 == 4 ? Others[static_cast<std::size_t>(Random.bounded(int(Others.size())))]
                                                     : Latin[static_cast<std::size_t>(Random.bounded(int(Latin.size())))]);
            S += QStringLiteral(" office fluffy");  // ligatures, where a font has them
            ASSERT_EQ(Bitmap.Canvas().TextWidth(S.toStdString()), Metrics.horizontalAdvance(S))
                << Face << " " << Pixels << " px, " << StyleName
                << (Rendering == trClassic ? ", classic" : ", desktop") << ": "
                << S.toStdString();
          }
        }
}

}  // namespace
}  // namespace decor::platform
