// Cluster edges of a drawn line of text, from Qt's own layout of each tab-free piece.

#include <DecorLabel/platform/text/CaretPlaces.h>
#include <DecorLabel/platform/text/DrawText.h>

#include "CanvasPrivate.h"
#include "Utf16Text.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace decor::platform {

std::vector<int> ClusterEdges(const TCanvas& Canvas, std::string_view Text, unsigned Format,
                              int TabOrigin) {
  const TUtf16Text Utf16(Text);
  const QString& S = Utf16.Text();
  const bool RightToLeft = (Format & DT_RTLREADING) != 0;
  const int TabStop = (Format & DT_EXPANDTABS) ? std::max(1, 8 * CanvasXAdvance(Canvas)) : 0;
  std::vector<int> Edges(Text.size() + 1, -1);
  // The edge of every code unit that begins a cluster, by unit; then handed to its bytes.
  std::vector<int> UnitEdges(static_cast<std::size_t>(S.size()) + 1, -1);
  QTextBoundaryFinder Clusters(QTextBoundaryFinder::Grapheme, S);
  const auto Piece = [&](qsizetype From, qsizetype To, long long X) {
    QTextLayout Layout(S.sliced(From, To - From), CanvasQFont(Canvas));
    QTextOption Option(Qt::AlignLeft | Qt::AlignAbsolute);
    Option.setTextDirection(RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    Layout.setTextOption(Option);
    Layout.beginLayout();
    QTextLine Line = Layout.createLine();
    Layout.endLayout();
    for (qsizetype U = From; U <= To; ++U) {
      Clusters.setPosition(U);
      if (U != To && !Clusters.isAtBoundary()) continue;
      const qreal At = Line.isValid() ? Line.cursorToX(static_cast<int>(U - From)) : 0;
      UnitEdges[static_cast<std::size_t>(U)] = ClampExtent(X + qRound(At));
    }
  };
  // Walked as DrawText walks a line: tab-free pieces, each tab moving on to the next stop.
  long long X = TabOrigin;
  qsizetype From = 0;
  while (From <= S.size()) {
    qsizetype Tab = TabStop ? S.indexOf(QLatin1Char('\t'), From) : -1;
    if (Tab < 0) Tab = S.size();
    Piece(From, Tab, X - TabOrigin);
    if (Tab == S.size()) break;
    X += TextAdvance(CanvasFace(Canvas), S.sliced(From, Tab - From));
    X = NextTabStop(X, TabStop);
    From = Tab + 1;
  }
  for (std::size_t B = 0; B <= Text.size(); ++B) {
    const int Unit = Utf16.UnitAt(B);
    // Only the first byte of a character stands for it.
    if (B < Text.size() && Utf16.ByteAt(Unit) != B) continue;
    Edges[B] = UnitEdges[static_cast<std::size_t>(Unit)];
  }
  return Edges;
}

}  // namespace decor::platform
