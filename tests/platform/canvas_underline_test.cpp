// Underlined and struck-out text on the canvas against Qt's own drawing of the same font: the
// canvas draws Latin text from cached glyphs and its lines itself, so a line a pixel off would
// otherwise go unnoticed.

#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Canvas.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "support/pixels.h"

#include "text_rendering_guard.h"

namespace decor::platform {
namespace {

using decor::test::ForEachPixel;
using decor::test::WholeOf;

// The pixels of Bitmap that differ from Image's.
int PixelsUnlike(const TBitmap& Bitmap, const QImage& Image) {
  int Count = 0;
  ForEachPixel(Bitmap, WholeOf(Bitmap), [&](int X, int Y, TColor C) {
    const QRgb Q = Image.pixel(X, Y);
    if (qRed(Q) != GetRValue(C) || qGreen(Q) != GetGValue(C) || qBlue(Q) != GetBValue(C)) ++Count;
  });
  return Count;
}

// Underlined and struck-out Latin text has the lines QPainter::drawText draws in the same Qt
// font, to the pixel, in both renderings, at every pixel size from 6 to 24 and some above,
// upright, bold and italic, in a proportional and a fixed-pitch face. The baseline Qt draws at
// is the one where Qt's plain text matches the canvas's.
TEST(Canvas, UnderlinedAndStruckOutTextHasTheLinesQtDrawsInTheSameFont) {
  const decor::test::TTextRenderingGuard Guard;
  const std::string Text = "Link_text (42), gjpq \xC3\xA9\xC5\x81!";
  const QString QText = QString::fromStdString(Text);
  struct TLines {
    bool Underline;
    bool StrikeOut;
    const char* Name;
  };
  const std::vector<TLines> Lines = {
      {true, false, "underline"}, {false, true, "strike-out"}, {true, true, "both"}};
  const std::vector<std::tuple<TFontStyles, bool, bool>> Shapes = {
      {{}, false, false}, {{fsBold}, true, false}, {{fsItalic}, false, true}, {{fsBold, fsItalic}, true, true}};
  for (const TTextRendering Rendering : {trDesktop, trClassic}) {
    SetTextRendering(Rendering);
    for (const char* Family : {"Liberation Sans", "Liberation Mono"})
      for (int Size : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 22, 24, 28, 32, 40})
        for (const auto& [Shape, Bold, Italic] : Shapes) {
          QFont Q{QString::fromLatin1(Family)};
          Q.setPixelSize(Size);
          Q.setBold(Bold);
          Q.setItalic(Italic);
          Q.setKerning(false);
          if (Rendering == trClassic) {
            Q.setHintingPreference(QFont::PreferFullHinting);
            Q.setStyleStrategy(QFont::NoAntialias);
          }
          auto Draw = [&](TFontStyles Styles) {
            auto Bitmap = std::make_unique<TBitmap>();
            Bitmap->SetSize(30 * Size, 3 * Size);
            TCanvas& C = Bitmap->Canvas();
            C.Brush().SetColor(clWhite);
            C.FillRect(WholeOf(*Bitmap));
            C.Brush().SetStyle(bsClear);
            C.Font().SetName(Family);
            C.Font().SetHeight(-Size);
            C.Font().SetColor(clBlack);
            C.Font().SetStyle(Styles);
            C.TextOut(3, Size / 2, Text);
            return Bitmap;
          };
          auto DrawQt = [&](const QFont& F, int Baseline) {
            QImage Image(30 * Size, 3 * Size, QImage::Format_RGB32);
            Image.fill(Qt::white);
            QPainter P(&Image);
            P.setPen(Qt::black);
            P.setFont(F);
            P.drawText(QPoint(3, Baseline), QText);
            return Image;
          };
          const auto Plain = Draw(Shape);
          int Baseline = Size / 2;  // the top of the line box: the baseline lies below it
          while (Baseline < 3 * Size && PixelsUnlike(*Plain, DrawQt(Q, Baseline)) != 0) ++Baseline;
          ASSERT_LT(Baseline, 3 * Size) << Family << " " << Size << " px: no baseline matches";
          for (const TLines& L : Lines) {
            TFontStyles Styles = Shape;
            QFont Decorated = Q;
            if (L.Underline) Styles.Include(fsUnderline);
            if (L.StrikeOut) Styles.Include(fsStrikeOut);
            Decorated.setUnderline(L.Underline);
            Decorated.setStrikeOut(L.StrikeOut);
            EXPECT_EQ(PixelsUnlike(*Draw(Styles), DrawQt(Decorated, Baseline)), 0)
                << Family << " " << Size << " px, bold " << Bold << ", italic " << Italic
                << ", rendering " << Rendering << ", " << L.Name;
          }
        }
  }
}

}  // namespace
}  // namespace decor::platform
