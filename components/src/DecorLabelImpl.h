#pragma once
// The private side of TDecorLabel: its state, the layout of its caption and the passes that
// measure and draw it. Only the library's sources (and its tests) include this header.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/controls/PopupMenu.h>
#include <DecorLabel/platform/core/List.h>
#include <DecorLabel/platform/graphics/Canvas.h>

#include "CaptionDocument.h"
#include "DecorLabelTags.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace decor {

class TDecorLabel::Impl {
 public:
  explicit Impl(TDecorLabel& Label);

  // No tag: a visual line that no anchor start tag reopens, or an anchor applied on its own.
  static constexpr std::size_t NoTag = std::string::npos;

  // The caption as GetLabelText gives it, parameters asked for from the program.
  std::string PrepareCaption();
  // Brings the anchor records up to what the label shows: laid out again, without painting,
  // unless a drawing since the last change left them.
  void LayOutLinks();
  // Measures an auto-size label again, once, when a handler changed the caption while it was
  // being prepared.
  void RemeasureIfAsked();

  // A pass over a visual line: Measure finds where it wraps and how wide and high it is
  // (nothing placed, no anchor recorded); Arrange collects its runs for their bidirectional
  // order (no anchor recorded); Draw places its runs and records its anchors.
  enum class Pass { Measure, Arrange, Draw };

  // The attributes of a font, as a value.
  struct TFontState {
    std::string Name;
    int Height = 0;
    platform::TFontStyles Style;
    platform::TColor Color = 0;
    platform::TFontCharset Charset = 0;
    TFontState() = default;
    explicit TFontState(const platform::TFont& Font);
    void ApplyTo(platform::TFont& Font) const;
    bool operator==(const TFontState&) const = default;
    // Whether text measures the same in both (the colour plays no part).
    bool SameShape(const TFontState& Other) const;
  };

  // What one visual line shares with the run drawing: its measured width and height (that of
  // its tallest run), whether a run has been drawn (or measured) on it yet, and which anchor
  // tag it met first.
  struct TLineState {
    int LineWidth = 0;
    int Height = 0;  // Measure only
    int LineLeft = 0;  // where the line's first run starts: its tab stops count from there
    bool RunDrawn = false;
    enum { None, Start, End } FirstAnchorTag = None;
    // Measure: the advance of each run, -1 where the drawing passes draw it otherwise (a run
    // cut or trimmed). Arrange and Draw: the advances measured, when they apply, and the run.
    std::vector<int> Advances;
    const std::vector<int>* Measured = nullptr;
    std::size_t Run = 0;
    // Where the run being drawn comes from in the layout's caption, and whether it is the
    // character of a literal marker.
    std::size_t RunSource = NoTag;
    bool RunLiteral = false;
    // Arrange and Draw under FormattedEllipsis: a line placed with "..." ending by x = Right;
    // Always: even when its text fits (lines behind it are hidden). Done: the "..." is drawn,
    // the rest of the line only applies its tags. LastRun: the run drawn has no tag behind it.
    // TextFont: under Always, the font of the line's last text drawn.
    struct {
      bool Active = false;
      bool Always = false;
      bool Done = false;
      bool LastRun = false;
      int Right = 0;
      std::optional<TFontState> TextFont;
    } Ellipsis;
    // Arrange and Draw of a line the bidirectional order rearranges: a first pass (Arranging)
    // collects what each run would draw (Runs); ArrangeLine then places the pieces of each run
    // that read in one direction (Pieces), and the pass that places puts run Placed's pieces
    // there.
    struct TArrangedRun {
      std::string Text;
      TFontState Font;
      int Advance = 0;
      bool Ellipsis = false;
    };
    struct TPiece {
      std::size_t Run = 0;
      std::size_t Begin = 0;  // bytes of the run's text
      std::size_t End = 0;
      int Left = 0;
      int Width = 0;
      bool RightToLeft = false;
    };
    struct {
      bool Arranging = false;
      std::vector<TArrangedRun> Runs;
      std::vector<TPiece> Pieces;  // by run, in the run's own order
      std::size_t Placed = 0;
    } Bidi;
  };

  // One visual line as the measuring pass found it.
  struct TVisualLine {
    // Where the anchor start tag that opens it again (a wrapped anchor) begins in the
    // prepared caption; NoTag when none does.
    std::size_t Reopen = NoTag;
    std::size_t Begin = 0;  // its bytes in the prepared caption, behind Reopen
    std::size_t End = 0;
    int Width = 0;
    int Height = 0;
    TFontState StartFont;       // the canvas font it was measured with
    bool EndFirst = false;      // the first anchor tag on it is an anchor end
    bool SavedAtStart = false;  // an anchor's saved font was held when it was measured
    std::vector<int> Advances;  // of its runs (TLineState::Advances)
  };

  // One caption line and its visual lines, so that an unchanged line measured from the same
  // font is taken over when the caption changes elsewhere.
  struct TCaptionLine {
    std::size_t Begin = 0;
    std::size_t End = 0;
    std::size_t FirstVisual = 0;
    std::size_t VisualCount = 0;
    TFontState StartFont;
    TFontState EndFont;
    bool Reusable = true;     // no saved anchor font crosses its start or its end
    bool SavedAtEnd = false;  // an anchor's saved font is held at its end
    int MaxWidth = 0;         // of its visual lines
    int Height = 0;           // of its visual lines together
  };

  // The measured layout of the prepared caption, shared by automatic sizing, the paint's
  // measuring and its drawing passes; kept while nothing it was measured for changes.
  struct TCaptionLayout {
    std::string Text;
    std::vector<TCaptionToken> Tokens;  // of Text
    int LabelWidth = -1;
    int Left = 0;
    std::uint8_t InnerSpace = 0;
    bool Wrap = false;
    unsigned Tabs = 0;
    TFontState LabelFont;
    std::vector<TVisualLine> Lines;
    std::vector<TCaptionLine> CaptionLines;
    int MaxWidth = 0;
    int TotalHeight = 0;
    TFontState EndFont;
  };

  // Colours a placed run carries where the paint decides the colour: the label font's, and
  // that of the link whose record gets index I (hot or not), which text behind a link may keep.
  // They are no colour a caption can name.
  static constexpr platform::TColor LabelColorMark = 0x40000000;
  static constexpr platform::TColor LinkColorMarks = 0x40000001;
  static constexpr platform::TColor LinkColorMarksEnd = 0x50000000;
  static platform::TColor LinkColorMark(int I) {
    return LinkColorMarks + static_cast<platform::TColor>(std::min<long long>(I, LinkColorMarksEnd - LinkColorMarks - 1));
  }

  // One piece of text as the caption's placement draws it: in one font, one direction, on one
  // visual line.
  struct TPlacedRun {
    std::string Text;       // as drawn: a cut run's kept part, "..." for an ellipsis
    TFontState Font;        // its colour a fixed one or one of the marks
    platform::TRect Rect;   // what DrawText draws it into: Left is where it starts
    unsigned Format = 0;    // DrawText's format, its direction included
    int TabOrigin = 0;      // where its line's tab stops count from, relative to Rect.Left
    int Width = 0;          // its advance
    int Anchor = -1;        // the anchor record it is a part of; -1 when none
    // The byte of the layout's caption that its first byte comes from; NoTag for text the
    // caption does not hold as drawn ("...", a path shortened around one).
    std::size_t Source = NoTag;
    bool Literal = false;   // the one character of a literal marker
    std::size_t Line = 0;   // the visual line it is drawn on
    // Its characters' edges (ClusterEdges), measured when first asked for.
    mutable std::vector<int> Edges;
  };
  // A visual line as placed: its top and height, and its bytes in the layout's caption.
  struct TPlacedLine {
    int Top = 0;
    int Height = 0;
    std::size_t Begin = 0;
    std::size_t End = 0;
    bool LastOfCaptionLine = false;  // the caption line's end follows it
  };
  // Where everything of the caption is drawn, for one layout, rectangle and format: the paint,
  // the shadow, hit-testing, the links and the accessible text read it; colour, hover and focus
  // changes paint from it again without laying anything out.
  struct TPlacement {
    bool Valid = false;
    platform::TRect Rect;
    unsigned Format = 0;
    platform::TAlignment Alignment = platform::taLeftJustify;
    bool FormattedEllipsis = false;
    TEllipsisType EllipsisType = etNone;
    std::vector<TPlacedRun> Runs;
    std::vector<TPlacedLine> Lines;
    bool HidesText = false;  // the formatted ellipsis hid text
    int MaxWidth = 0;
    int TotalHeight = 0;
    // The plain byte each run with plain text starts at, and its index; made when asked.
    std::vector<std::pair<std::size_t, int>> PlainRuns;
  };

  // Whether the placement is that of Rect and Format for the current layout.
  bool PlacementFits(const platform::TRect& Rect, unsigned Format) const;
  // Places the layout's runs in Rect: the anchor records and the placement are made anew.
  void PlaceCaption(const TCaptionLayout& Layout, const platform::TRect& Rect, unsigned Format);
  // The colour a placed run's colour stands for now: a mark resolved (the label font's, a
  // link's hot or not), any other as it is.
  platform::TColor ShownColor(platform::TColor Color) const;
  // Draws the placement: the 3D or disabled copy first, then the text in its colours.
  void PaintPlacement();
  // The placement of what the label shows now, placed without painting when it is not; false
  // when the label shows no formatted caption.
  bool CurrentPlacement();
  // The bytes [Begin, End) of the plain caption that Run draws; Begin == End == npos for text
  // the caption does not hold as drawn.
  struct TPlainSpan {
    std::size_t Begin = std::string::npos;
    std::size_t End = std::string::npos;
    bool Holds(std::size_t Offset) const { return Begin != End && Begin <= Offset && Offset < End; }
  };
  TPlainSpan PlainSpanOf(const TPlacedRun& Run);
  // The edges of Run's characters, from its left (ClusterEdges).
  const std::vector<int>& EdgesOf(const TPlacedRun& Run);
  // The plain byte each run with plain text starts at, and its index, ascending (made once
  // per placement).
  const std::vector<std::pair<std::size_t, int>>& PlainRuns();
  // The index of the run that draws plain byte Offset; -1 when none does.
  int RunAt(std::size_t Offset);
  // Where the character (grapheme cluster) that holds plain byte Offset is drawn; empty when
  // it is not.
  platform::TRect CharacterRect(std::size_t Offset);
  // The plain byte of the character drawn at Point (npos when none), or with Caret the
  // cluster edge nearest to it on the line at its height (the text's end below the last line).
  std::size_t OffsetAt(const platform::TPoint& Point, bool Caret);

  // Byte offsets in the caption without its tags (PlainCaption) of each token of the layout's
  // caption and, last, its length; made when asked and kept with the placement.
  const std::vector<std::size_t>& PlainStarts();
  // The byte of the plain caption that caption byte Source stands for.
  std::size_t PlainOffset(std::size_t Source);

  // Measures (Pass::Measure) or places the visual line [Begin, End) of Text behind the anchor
  // start tag at Reopen; returns where the next visual line begins (End when the whole line
  // was taken) and puts where the anchor tag that must reopen it begins into NextReopen.
  // Text is the layout's caption: its tokens are read, never the tags again.
  std::size_t DrawTextLine(TLineState& State, platform::TRect& Rect, unsigned Format, Pass APass,
                           bool Wrap, const std::string& Text, std::size_t Begin, std::size_t End,
                           std::size_t Reopen, std::size_t& NextReopen);
  // Places or measures one run; when wrapping cuts it, returns the length that stays on the
  // line (npos when the whole run stays).
  std::size_t DrawTextRun(TLineState& State, platform::TRect& Rect, unsigned Format, bool Wrap,
                          bool NoRecord, std::string_view Run);
  // Carries out the tag Match (beginning at TagBegin in the layout's caption, NoTag for a tag
  // applied on its own): fonts, colours, anchors.
  void ApplyMatch(const TTagMatch& Match, std::size_t TagBegin, bool NoRecord);
  // Measures a formatted caption, or draws it from its placement (placed first when needed).
  void DrawFormattedText(const std::string& Text, platform::TRect& Rect, unsigned Flags);
  // Places "..." at the pen position of Rect in the canvas font and moves the pen behind it.
  void DrawEllipsis(TLineState& State, platform::TRect& Rect, unsigned Format);
  // Places Text of a run (Advance wide, from caption byte Source) at the pen position of
  // Rect, or where the line's bidirectional order puts its pieces (collected only while
  // arranging); returns the left of what it placed.
  int PlaceText(TLineState& State, const platform::TRect& Rect, unsigned Format,
                std::string_view Text, int Advance, int TabOrigin, std::size_t Source,
                bool Ellipsis = false);
  // Runs the line [Begin, End) of Text behind Reopen as APass would, collecting its runs, and
  // places their pieces from the line's left X in the order the whole line reads in; leaves
  // the label's fonts and anchor state as they were. Nothing is placed for a line read in its
  // logical order.
  void ArrangeLine(TLineState& State, const platform::TRect& Rect, unsigned Format,
                   const std::string& Text, std::size_t Begin, std::size_t End,
                   std::size_t Reopen);
  // Whether the Hint shown is the one UpdateEllipsisHint set (not one the program set since).
  bool ShowsEllipsisHint() const { return FEllipsisHint && FLabel.Hint() == *FEllipsisHint; }
  // Shows the caption without tags as the hint while Hidden, unless a Hint of its own is set
  // (before, or since the ellipsis hint was set).
  void UpdateEllipsisHint(const std::string& Text, bool Hidden);
  // The layout for Text, measured again where anything it depends on has changed.
  const TCaptionLayout& LayoutFor(const std::string& Text, const platform::TRect& Rect,
                                  unsigned Format);
  // Measures the caption lines of Layout.Text from the one at Begin on; Old holds the caption
  // lines measured before and their visual lines, which unchanged lines take over.
  void MeasureCaption(TCaptionLayout& Layout, std::size_t Begin, std::string_view OldText,
                      std::vector<TCaptionLine> OldLines, std::vector<TVisualLine> OldVisual,
                      const platform::TRect& Rect, unsigned Format);
  // Measures the visual line at Begin behind Reopen on the caption line ending at LineEnd.
  TVisualLine MeasureLine(const std::string& Text, std::size_t Begin, std::size_t LineEnd,
                          std::size_t Reopen, const platform::TRect& Rect, unsigned Format,
                          std::size_t& NextReopen);
  void DrawBevel();
  void RepaintAnchor(int Index);
  // Index of the anchor record under (X, Y), strict on every side; -1 when none.
  int AnchorAt(int X, int Y) const;
  // Opens an HREF target through the shell, or raises OnAnchorClick with Value; false when
  // the handler freed the label. Takes copies: opening the target or the handler may repaint
  // the label, which frees the records they may come from.
  bool OpenTarget(std::string Name, std::string Value);

  // Record Index with its link's name and value: a piece that continues a link holds no copy
  // of them until asked (a long link wrapped over many lines would keep one per line), then
  // the link's pieces take them from its first piece.
  TAnchorInfo& Piece(int Index);

  // The links of the last drawing: the first record of each and how many it has.
  struct TLinkSpan {
    int First = 0;
    int Count = 0;
  };
  std::vector<TLinkSpan> LinkSpans() const;
  // The records of what the label shows now: painted first when a measuring emptied them
  // or a change is still waiting to be painted.
  std::vector<TLinkSpan> DrawnLinks();
  // The text drawn for the link of Span.
  std::string LinkText(const TLinkSpan& Span) const;
  void FocusLink(int Index);
  void ActivateLink(int Index);
  void ShowLinkMenu(const TLinkSpan& Span, const platform::TPoint& At);
  // The focused link's menu below its first piece, as the keyboard opens it; false when no
  // link has the focus.
  bool ShowFocusedLinkMenu(const std::vector<TLinkSpan>& Links);
  void DrawFocusFrame();
  // Tells screen readers of links that came, went or changed their names since they were
  // last told.
  void AnnounceLinks();

  // The links: the pieces the last drawing recorded, the one under the mouse, and the anchor
  // a pass is inside of.
  struct TAnchorState {
    platform::TList<TAnchorInfo> Records{true};  // in drawing order
    int Hot = -1;                                // index into Records of the piece under the mouse
    bool Open = false;                           // an anchor start was recorded and its end not yet
    std::unique_ptr<TAnchorInfo> Pending;        // the record being filled while Open
    // Pending while Open; otherwise a record of Records (the last one clicked) or none.
    TAnchorInfo* Current = nullptr;
    // Where the open anchor's start tag begins in the layout's caption; NoTag when none is
    // open there. A wrapped anchor is reopened from it.
    std::size_t Tag = NoTag;
    // The open anchor's start tag as ApplyTag applied it, one tag at a time; empty when none.
    std::string AppliedTag;
    // A wrapped anchor is reopened to continue a piece already recorded: the new piece
    // leaves its name and value to Piece.
    bool Continuing = false;
    // The canvas font of the open anchor's start, written back by its end.
    std::unique_ptr<platform::TFontRecall> FontRecall;
    // Pieces recorded of the open anchor (a wrapped one has a piece per visual line).
    int Pieces = 0;
    // Drops the saved font without writing it back.
    void DiscardFontRecall();
    // Ends the open anchor's piece: recorded when it drew something, dropped when it is empty
    // (nothing to click, focus or read).
    void Close();
  };

  // The selection, in bytes of the plain caption: from where it began (Anchor) to where it
  // ends now (Caret); nothing is selected while they are equal.
  struct TSelection {
    std::size_t Anchor = 0;
    std::size_t Caret = 0;
    std::size_t Begin() const { return std::min(Anchor, Caret); }
    std::size_t End() const { return std::max(Anchor, Caret); }
    bool Empty() const { return Anchor == Caret; }
  };
  bool FSelectable = false;
  TSelection FSelection;
  // The caption of the placement without its tags (PlainCaption), made when asked.
  const std::string& PlainText();
  std::optional<std::string> FPlainText;
  // Selects from Anchor to Caret (plain bytes, moved to the start of their characters and
  // clamped to the text); repaints what changed and tells screen readers.
  void Select(std::size_t Anchor, std::size_t Caret);
  // The rectangles the selection covers on each line (empty when nothing is selected).
  std::vector<platform::TRect> SelectionRects();

  // Selection by mouse and keys
  // What a left press selects by: characters; words after a double click, drawn lines after a
  // triple one (a drag then extends by the same unit).
  enum class TSelectUnit { Character, Word, Line };
  // The left button's press: whether it drags a selection, the link under it (an index of
  // LinkSpans, -1 when none) and the unit it selected, kept while dragging; the release sets
  // the anchor record a click then activates (-1: none). Last, when and where a double click
  // was pressed (a steady clock's milliseconds), for a triple one.
  struct TPress {
    bool Selecting = false;
    int Link = -1;
    int ClickPiece = -1;
    TSelectUnit Unit = TSelectUnit::Character;
    std::size_t Begin = 0;
    std::size_t End = 0;
    std::optional<long long> DoubleAt;
    platform::TPoint DoubleWhere;
  };
  TPress FPress;
  // The link (an index of LinkSpans) with a piece under (X, Y); -1 when none.
  int LinkAt(int X, int Y) const;
  // The bytes [first, second) of the plain caption that Unit takes around plain byte Offset
  // (a character: none, the caret's place).
  std::pair<std::size_t, std::size_t> UnitAround(TSelectUnit Unit, std::size_t Offset);
  // A left press at (X, Y) (Shift extends the selection) and the drag that follows it.
  void PressSelection(platform::TShiftState Shift, int X, int Y);
  void DragSelection(int X, int Y);
  // The selection keys (Shift with arrows, Home and End; Ctrl+A; Ctrl+C); false for others.
  bool SelectionKey(platform::TKeyCode Key, platform::TShiftState Shift);
  // Puts the selected text on the clipboard; nothing when none is selected.
  void CopySelection();
  // The menu the keyboard opens: the focused link's, else a Selectable label's below the
  // selection; false when there is none.
  bool ShowKeyboardMenu(const std::vector<TLinkSpan>& Links);

  bool FAutoHint = false;
  bool FUseColors = false;
  // The passes run for the placement: colours that the paint decides are set as marks, and
  // the runs are placed instead of drawn.
  bool FRecording = false;
  TPlacement FPlacement;
  std::vector<std::size_t> FPlainStarts;  // PlainStarts, empty until asked
  TAnchorState FAnchor;
  // The records are those of a drawing (not emptied by a measuring since), and it had links.
  bool FAnchorsDrawn = false;
  // The size of the label when a drawing left the records that it shows now; none when
  // anything changed since (Invalidate, a measuring, ClearAnchors, ApplyTag).
  std::optional<platform::TPoint> FLinksShown;
  bool FHasLinks = false;
  // The names of the links screen readers were last told of.
  std::vector<std::string> FAnnouncedLinks;
  bool FTabStop = true;
  int FFocusedLink = -1;
  std::unique_ptr<platform::TPopupMenu> FLinkMenu;
  std::unique_ptr<TDecorLabelStrings> FCaptionStrings;
  TEllipsisType FEllipsisType = etNone;
  bool FFormattedEllipsis = false;
  // Whether the last drawing under FormattedEllipsis hid text; none when none ran since.
  std::optional<bool> FHidesText;
  // The hint UpdateEllipsisHint set, while it is shown; a Hint the program sets since wins.
  std::optional<std::string> FEllipsisHint;
  bool FParametersAsText = false;
  bool FShowText3D = false;
  bool FShowBeveled = false;
  std::uint8_t FInnerSpace = 0;
  // The caption is being prepared (handlers of the program run): asked for again meanwhile
  // it is empty, and a re-measuring asked for meanwhile (FRemeasure) follows the preparation.
  bool FPreparing = false;
  bool FRemeasure = false;
  TCaptionLayout FLayout;
  // The width a MeasureText asks about while it runs; the label's own width otherwise.
  std::optional<int> FMeasureWidth;
  // The width lines wrap at (less InnerSpace and 3 pixels).
  int WrapWidth() const { return FMeasureWidth.value_or(FLabel.Width()); }
  // The caption PreparePaint prepared for the paint that follows it; the paint reads it, and
  // drops it when it ends.
  std::optional<std::string> FPaintText;

  TDecorLabel& FLabel;
};

// The library's own access to a label's private side (its sources and its tests).
struct DecorLabelAccess {
  static TDecorLabel::Impl& State(TDecorLabel& Label) { return *Label.FImpl; }
  static const TDecorLabel::Impl& State(const TDecorLabel& Label) { return *Label.FImpl; }
};

}  // namespace decor
