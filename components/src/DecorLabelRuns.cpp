// TDecorLabel run drawing and word wrapping: one visual line of formatted text, run by run.
//
// How a caption line flows through measuring and drawing: the measuring pass (Pass::Measure)
// walks the caption's tokens (CaptionDocument.h) by offsets into the prepared caption,
// alternating runs and tags, read once for all passes; a run that crosses the right edge is cut,
// and the rest of the caption line, behind the anchor start tag that was open at the cut
// (FAnchor.Tag, its place in the caption), becomes the next visual line. Each visual line goes into the label's layout
// (DecorLabelPaint.cpp) with its bytes, width, height and the font it was measured with;
// sizing takes the size from there. The placing pass (Pass::Draw, DecorLabelPlacement.cpp)
// replays each visual line once without wrapping, applying its tags again (fonts, colours as
// marks) and placing its runs where they are drawn, and fills FAnchor.Records; Pass::Arrange
// replays a line for its bidirectional order first, recording nothing. The paint, the 3D and
// disabled copy and everything else read the placement.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/core/SysUtils.h>
#include <DecorLabel/platform/text/DrawText.h>
#include <DecorLabel/platform/text/Graphemes.h>

#include "DecorLabelImpl.h"

#include <algorithm>
#include <string_view>

namespace decor {

using namespace platform;

namespace {

// Characters at which a run may be cut; the character stays at the end of the first part.
constexpr std::string_view BreakChars = " ._-/\\@#$&|";

// The closing tag that ends, at the end of a visual line, an anchor still open there.
constexpr std::string_view AnchorEndTag = "</A>";

// What ends a line cut under FormattedEllipsis.
constexpr std::string_view EllipsisText = "...";

// What ends a path's components, for etPath.
constexpr std::string_view PathSeparators = "/\\";

bool IsBreakChar(char C) { return C != '\0' && BreakChars.find(C) != std::string_view::npos; }

}  // namespace

std::size_t TDecorLabel::Impl::DrawTextRun(TLineState& State, TRect& Rect, unsigned Format,
                                           bool Wrap, bool NoRecord, std::string_view Run) {
  TCanvas& C = FLabel.Canvas();
  std::size_t Kept = std::string_view::npos;
  std::string_view Text = Run;
  std::string Trimmed;  // the part of a cut run that stays
  int Advance = -1;     // the width of Text, once known
  std::size_t Source = State.RunSource;  // where Text comes from in the caption
  // Tabs advance to stops counted from the visual line's start, in the plain path's way.
  const int TabOrigin = Rect.Left - State.LineLeft;
  const auto Tabbed = [&](std::string_view S) {
    return (Format & DT_EXPANDTABS) && S.find('\t') != std::string_view::npos;
  };
  const auto WidthOf = [&](std::string_view S) {
    return Tabbed(S) ? C.TabbedWidth(S, TabOrigin) : C.TextWidth(S);
  };
  const auto OverflowOf = [&](std::string_view S, int Limit) {
    return Tabbed(S) ? C.TabbedOverflow(S, Limit, TabOrigin) : C.Overflow(S, Limit);
  };
  if (State.Measured && State.Run < State.Measured->size()) Advance = (*State.Measured)[State.Run];
  ++State.Run;
  if (Wrap) {
    // A prefix fits when it ends at x <= Width - InnerSpace - 3.
    const int Limit = WrapWidth() - 3 - FInnerSpace - Rect.Left;
    const TCanvas::TOverflow Over = OverflowOf(Text, Limit);
    // Whatever the pen position, the first run of a visual line takes at least one character,
    // so that wrapping always makes progress: one character a line where none fits.
    const bool BeginsLine = Rect.Left <= FInnerSpace + 1 || !State.RunDrawn;
    if (Over.End == 0) {
      Advance = Over.Width;
    } else {
      std::size_t Keep = std::string_view::npos;
      // Break characters are ASCII, never inside a character; one that carries a combining
      // mark is no place to cut.
      for (std::size_t I = 0; I < Over.End; ++I)
        if (IsBreakChar(Text[I]) && GraphemeAt(Text, I + 1).Start == I + 1) Keep = I + 1;
      // Scripts written without blanks may also break between their characters.
      const std::size_t Wide = LastWideScriptBreak(Text, Over.LastStart);
      if (Wide != std::string_view::npos && (Keep == std::string_view::npos || Wide > Keep))
        Keep = Wide;
      if (Keep == std::string_view::npos) {
        Keep = !BeginsLine ? 0 : Over.LastStart > 0 ? Over.LastStart : Over.End;
        // A character kept alone takes the blank behind it along, as a break would: no line
        // begins with it.
        if (BeginsLine && Over.LastStart == 0 && Keep < Text.size() && Text[Keep] == ' ') ++Keep;
      }
      // A break character that ends the run cuts nothing off.
      if (Keep < Text.size()) Kept = Keep;
      Trimmed = Trim(std::string(Text.substr(0, Keep)));
      // The kept part starts behind the blanks that trimming took from its front.
      if (!State.RunLiteral && !Trimmed.empty())
        while (static_cast<unsigned char>(Text[Source - State.RunSource]) <= ' ') ++Source;
      Text = Trimmed;
    }
  }
  if (Advance < 0) Advance = WidthOf(Text);
  // Under the ellipsis a run keeps what leaves room for "..." in its own font behind it.
  bool CutForEllipsis = false;
  if (State.Ellipsis.Active) {
    if (State.Ellipsis.Done) return std::string_view::npos;
    const int Dots = C.TextWidth(EllipsisText);
    const long long Room = static_cast<long long>(State.Ellipsis.Right) - Dots - Rect.Left;
    const std::size_t Separator = Text.find_last_of(PathSeparators);
    // A line cut for width under etPath keeps its last path component behind the "...", when
    // that component lies in this run (so in the font it is drawn in) and fits with it.
    const bool PathCut = FEllipsisType == etPath && !State.Ellipsis.Always && State.Ellipsis.LastRun &&
                         Separator != std::string_view::npos && Advance > Room;
    const int TailWidth = PathCut ? WidthOf(Text.substr(Separator)) : 0;
    if (PathCut && TailWidth <= Room) {
      const std::string_view Head = Text.substr(0, Separator);
      const TCanvas::TOverflow Over = OverflowOf(Head, static_cast<int>(Room - TailWidth));
      std::string Shown(Head.substr(0, Over.End != 0 ? Over.LastStart : Head.size()));
      Shown += EllipsisText;
      Shown += Text.substr(Separator);
      Trimmed = std::move(Shown);
      Text = Trimmed;
      Advance = WidthOf(Text);
      Source = NoTag;
      State.Ellipsis.Done = true;
    } else if (Advance > Room) {
      const TCanvas::TOverflow Over = OverflowOf(Text, static_cast<int>(Room));
      if (Over.End != 0) {
        Trimmed = std::string(Text.substr(0, Over.LastStart));
        Text = Trimmed;
        Advance = WidthOf(Text);
      }
      CutForEllipsis = true;
    }
  }
  if (Format & DT_CALCRECT) State.Advances.push_back(Trimmed.empty() && Text.size() == Run.size() ? Advance : -1);

  const bool Record = FAnchor.Open && !NoRecord;
  if (Record) FAnchor.Current->Rect = Rect;
  int Left = Rect.Left;  // where the run shows
  if (Format & DT_CALCRECT) {
    // What DrawText measures for the run (one line), without laying the text out again.
    Rect.Right = ClampExtent(static_cast<long long>(Rect.Left) + Advance);
    Rect.Bottom = Rect.Top + C.TextHeight("");
  } else {
    Left = PlaceText(State, Rect, Format, Text, Advance, TabOrigin, Source);
  }
  if (Record) {
    TAnchorInfo& A = *FAnchor.Current;
    A.Rect.Left = Left;
    A.Rect.Right = ClampExtent(static_cast<long long>(A.Rect.Left) + Advance);
    A.Rect.Bottom = A.Rect.Top + C.TextHeight("");
    // Rect is the last run's (it is what reacts to the mouse); Bounds holds them all.
    if (A.Text.empty() && A.Bounds.Right <= A.Bounds.Left) {
      A.Bounds = A.Rect;
    } else {
      A.Bounds = {std::min(A.Bounds.Left, A.Rect.Left), std::min(A.Bounds.Top, A.Rect.Top),
                  std::max(A.Bounds.Right, A.Rect.Right), std::max(A.Bounds.Bottom, A.Rect.Bottom)};
    }
    A.Text += Text;
  }
  if (Format & DT_CALCRECT) State.Height = std::max(State.Height, Rect.Bottom - Rect.Top);
  State.LineWidth = ClampExtent(static_cast<long long>(State.LineWidth) + Rect.Right - Rect.Left);
  Rect.Left = ClampExtent(static_cast<long long>(Rect.Left) + Advance);
  State.RunDrawn = true;
  if (State.Ellipsis.Always) State.Ellipsis.TextFont = TFontState(C.Font());
  if (CutForEllipsis) DrawEllipsis(State, Rect, Format);
  return Kept;
}

void TDecorLabel::Impl::DrawEllipsis(TLineState& State, TRect& Rect, unsigned Format) {
  TCanvas& C = FLabel.Canvas();
  if (!(Format & DT_CALCRECT))
    PlaceText(State, Rect, Format, EllipsisText, C.TextWidth(EllipsisText), 0, NoTag, true);
  Rect.Left = ClampExtent(static_cast<long long>(Rect.Left) + C.TextWidth(EllipsisText));
  State.Ellipsis.Done = true;
}

std::size_t TDecorLabel::Impl::DrawTextLine(TLineState& State, TRect& Rect, unsigned Format,
                                            Pass APass, bool Wrap, const std::string& Text,
                                            std::size_t Begin, std::size_t End,
                                            std::size_t Reopen, std::size_t& NextReopen) {
  const bool NoRecord = APass != Pass::Draw;
  if (APass == Pass::Measure) Format |= DT_CALCRECT;
  NextReopen = NoTag;
  State.LineLeft = Rect.Left;
  State.RunDrawn = false;
  State.Height = 0;
  State.Advances.clear();
  State.Run = 0;
  State.FirstAnchorTag = TLineState::None;
  State.Ellipsis.Done = false;
  State.Ellipsis.TextFont.reset();
  // Behind the "..." tags still change the font, for the lines that follow, but record nothing.
  auto Apply = [&](const TTagMatch& Match, std::size_t TagBegin) {
    ApplyMatch(Match, TagBegin, NoRecord || State.Ellipsis.Done);
    if (State.FirstAnchorTag == TLineState::None && Match.Tag == tgAnchor)
      State.FirstAnchorTag = TLineState::Start;
    if (State.FirstAnchorTag == TLineState::None && Match.Tag == tgAnchorEnd)
      State.FirstAnchorTag = TLineState::End;
  };
  const std::vector<TCaptionToken>& Tokens = FLayout.Tokens;
  const std::string_view Line(Text.data(), End);  // the caption line as far as this visual line may reach
  if (Reopen != NoTag) {
    // The anchor goes on: it continues the pieces it has recorded so far, if any.
    const int Pieces = FAnchor.Pieces;
    FAnchor.Continuing = Pieces > 0;
    Apply(Tokens[TokenAt(Tokens, Reopen)].Match(Line), Reopen);
    FAnchor.Continuing = false;
    FAnchor.Pieces = Pieces;
    if (FAnchor.Open && !NoRecord) FAnchor.Current->Continued = Pieces > 0;
  }

  std::size_t Pos = Begin;
  std::size_t Next = End;  // where the next visual line begins
  // Draws the run that starts at RunStart; true when wrapping cut it (Next is set then).
  auto DrawRun = [&](std::string_view Run, std::size_t RunStart, bool LastRun, bool Literal) {
    State.Ellipsis.LastRun = LastRun;
    State.RunSource = RunStart;
    State.RunLiteral = Literal;
    const std::size_t Kept = DrawTextRun(State, Rect, Format, Wrap, NoRecord, Run);
    // An anchor cut by the "..." ends at the cut; its visible part stays clickable. Cut
    // before its first character, nothing of it shows, and it is no link to click or to
    // step to.
    if (State.Ellipsis.Done && FAnchor.Open && !NoRecord) FAnchor.Close();
    // A tag behind a cut run belongs to the next visual line.
    if (Kept == std::string_view::npos) return false;
    Next = RunStart + Kept;
    return true;
  };
  // The caption's tokens from the one Pos lies in: a run cut by wrapping goes on from its cut.
  for (std::size_t I = TokenAt(Tokens, Pos); I < Tokens.size() && Pos < End; ++I) {
    const TCaptionToken& Token = Tokens[I];
    if (Token.Kind == TCaptionToken::LineEnd) break;
    // A visual line may end inside a text token, where wrapping cut it.
    const std::size_t TokenEnd = std::min(Token.End(), End);
    const bool LastRun = TokenEnd == End;
    if (Token.Kind == TCaptionToken::Text) {
      if (DrawRun(Line.substr(Pos, TokenEnd - Pos), Pos, LastRun, false)) break;
    } else if (Token.Kind == TCaptionToken::Literal) {
      // A literal marker is a run of its one character; cut, it goes to the next visual line.
      if (DrawRun(std::string_view(&Token.Char, 1), Token.Begin, LastRun, true)) break;
    } else {
      Apply(Token.Match(Line), Token.Begin);
    }
    Pos = TokenEnd;
  }

  // A line of tags only is one line of the font they leave high, not the whole rectangle.
  if (APass == Pass::Measure && !State.RunDrawn) State.Height = FLabel.Canvas().TextHeight("");
  // Hidden lines follow: the "..." goes behind the line's text in the style it ends with,
  // unless tags behind that text switched to a font whose "..." does not fit the room the
  // text left: then in the font of the text.
  if (State.Ellipsis.Active && State.Ellipsis.Always && !State.Ellipsis.Done) {
    TCanvas& C = FLabel.Canvas();
    const bool Overruns =
        static_cast<long long>(Rect.Left) + C.TextWidth(EllipsisText) > State.Ellipsis.Right;
    TFontRecall SavedFont(C.Font());
    if (Overruns && State.Ellipsis.TextFont) State.Ellipsis.TextFont->ApplyTo(C.Font());
    DrawEllipsis(State, Rect, Format);
  }

  if (FAnchor.Tag != NoTag) {
    if (Next < End) NextReopen = FAnchor.Tag;
    Apply(MatchTag(AnchorEndTag), NoTag);
  }
  return Next;
}

}  // namespace decor
