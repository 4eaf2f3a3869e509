// TDecorLabel and right-to-left text: a visual line split into runs by its tags is shown in
// the order the same line without tags reads in. Each run is cut where its direction changes,
// and the pieces are placed by the bidirectional order of the whole line; each piece is drawn
// in its own direction, so Qt orders and mirrors the characters inside it as in the whole line.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/core/SysUtils.h>
#include <DecorLabel/platform/text/Bidi.h>
#include <DecorLabel/platform/text/DrawText.h>

#include "DecorLabelImpl.h"

#include <algorithm>
#include <limits>

namespace decor {

using namespace platform;

void TDecorLabel::Impl::ArrangeLine(TLineState& State, const TRect& Rect, unsigned Format,
                                    const std::string& Text, std::size_t Begin, std::size_t End,
                                    std::size_t Reopen) {
  auto& Bidi = State.Bidi;
  Bidi.Runs.clear();
  Bidi.Pieces.clear();
  Bidi.Placed = 0;
  const bool RightToLeft = (Format & DT_RTLREADING) != 0;
  if (!RightToLeft && !HasRightToLeft(std::string_view(Text).substr(Begin, End - Begin))) return;

  TCanvas& C = FLabel.Canvas();
  {
    // The pass runs as the one that follows will, drawing nothing; what it changes of the
    // fonts and of the open anchor is put back.
    TFontRecall SavedFont(C.Font());
    std::unique_ptr<TFontRecall> SavedRecall = std::move(FAnchor.FontRecall);
    const std::size_t SavedTag = FAnchor.Tag;
    TLineState Arranging = State;
    Arranging.Bidi.Arranging = true;
    TRect Pen = Rect;
    std::size_t Ignored = NoTag;
    DrawTextLine(Arranging, Pen, Format, Pass::Arrange, false, Text, Begin, End, Reopen, Ignored);
    FAnchor.DiscardFontRecall();
    FAnchor.FontRecall = std::move(SavedRecall);
    FAnchor.Tag = SavedTag;
    Bidi.Runs = std::move(Arranging.Bidi.Runs);
  }

  std::string Line;
  std::vector<std::size_t> RunStarts;
  for (const TLineState::TArrangedRun& Run : Bidi.Runs) {
    RunStarts.push_back(Line.size());
    Line += Run.Text;
  }
  // The "..." ends the text it follows, so it reads in that text's direction.
  std::size_t Dots = std::string::npos;
  for (std::size_t R = 0; R < Bidi.Runs.size(); ++R)
    if (Bidi.Runs[R].Ellipsis) Dots = RunStarts[R];
  const std::vector<std::uint8_t> Levels = BidiLevels(Line, RightToLeft, Dots);

  std::vector<std::uint8_t> PieceLevels;
  for (std::size_t R = 0; R < Bidi.Runs.size(); ++R) {
    const TLineState::TArrangedRun& Run = Bidi.Runs[R];
    const std::size_t FirstPiece = Bidi.Pieces.size();
    for (std::size_t Pos = 0; Pos < Run.Text.size();) {
      const std::uint8_t Level = Levels[RunStarts[R] + Pos];
      std::size_t PieceEnd = Pos;
      while (PieceEnd < Run.Text.size() && Levels[RunStarts[R] + PieceEnd] == Level) ++PieceEnd;
      Bidi.Pieces.push_back({R, Pos, PieceEnd, 0, 0, Level % 2 == 1});
      PieceLevels.push_back(Level);
      Pos = PieceEnd;
    }
    // The pieces of a run share its advance: the last takes what the others leave, so the
    // line is exactly as wide as it was measured.
    const std::size_t Count = Bidi.Pieces.size() - FirstPiece;
    if (Count == 0) continue;
    if (Count == 1) {
      Bidi.Pieces.back().Width = Run.Advance;
      continue;
    }
    TFontRecall SavedFont(C.Font());
    Run.Font.ApplyTo(C.Font());
    long long Taken = 0;
    for (std::size_t I = FirstPiece; I + 1 < Bidi.Pieces.size(); ++I) {
      TLineState::TPiece& Piece = Bidi.Pieces[I];
      Piece.Width =
          C.TextWidth(std::string_view(Run.Text).substr(Piece.Begin, Piece.End - Piece.Begin));
      Taken += Piece.Width;
    }
    Bidi.Pieces.back().Width = ClampExtent(std::max(0LL, Run.Advance - Taken));
  }

  long long X = Rect.Left;
  for (std::size_t I : VisualOrder(PieceLevels)) {
    Bidi.Pieces[I].Left = ClampExtent(X);
    X += Bidi.Pieces[I].Width;
  }
}

int TDecorLabel::Impl::PlaceText(TLineState& State, const TRect& Rect, unsigned Format,
                                 std::string_view Text, int Advance, int TabOrigin,
                                 std::size_t Source, bool Ellipsis) {
  TCanvas& C = FLabel.Canvas();
  auto& Bidi = State.Bidi;
  if (Bidi.Arranging) {
    Bidi.Runs.push_back({std::string(Text), TFontState(C.Font()), Advance, Ellipsis});
    return Rect.Left;
  }
  // The run belongs to the open anchor's piece, which gets the next record's index.
  const int Anchor = FAnchor.Open ? FAnchor.Records.Count() : -1;
  const auto PlaceAt = [&](std::string_view Piece, std::size_t PieceSource, int Left, int Width,
                           unsigned PieceFormat, int Origin) {
    TPlacedRun& Placed = FPlacement.Runs.emplace_back();
    Placed.Text = Piece;
    Placed.Font = TFontState(C.Font());
    Placed.Rect = Rect;
    Placed.Rect.Left = Left;
    Placed.Format = PieceFormat;
    Placed.TabOrigin = Origin;
    Placed.Width = Width;
    Placed.Anchor = Anchor;
    Placed.Source = PieceSource;
    Placed.Literal = State.RunLiteral && PieceSource != NoTag;
    Placed.Line = FPlacement.Lines.empty() ? 0 : FPlacement.Lines.size() - 1;
  };
  const std::size_t Run = Bidi.Placed++;
  // A run the arranging pass did not see as it is now is placed where the pen stands.
  if (Bidi.Runs.empty() || Run >= Bidi.Runs.size() || Bidi.Runs[Run].Text != Text) {
    PlaceAt(Text, Source, Rect.Left, Advance, Format, TabOrigin);
    return Rect.Left;
  }
  int Left = std::numeric_limits<int>::max();
  const auto First =
      std::lower_bound(Bidi.Pieces.begin(), Bidi.Pieces.end(), Run,
                       [](const TLineState::TPiece& P, std::size_t R) { return P.Run < R; });
  for (auto Piece = First; Piece != Bidi.Pieces.end() && Piece->Run == Run; ++Piece) {
    const unsigned PieceFormat =
        Piece->RightToLeft ? Format | DT_RTLREADING : Format & ~DT_RTLREADING;
    const std::size_t PieceSource =
        Source == NoTag || State.RunLiteral ? Source : Source + Piece->Begin;
    PlaceAt(Text.substr(Piece->Begin, Piece->End - Piece->Begin), PieceSource, Piece->Left,
            Piece->Width, PieceFormat,
            ClampExtent(static_cast<long long>(TabOrigin) + Piece->Left - Rect.Left));
    Left = std::min(Left, Piece->Left);
  }
  return Left == std::numeric_limits<int>::max() ? Rect.Left : Left;
}

}  // namespace decor
