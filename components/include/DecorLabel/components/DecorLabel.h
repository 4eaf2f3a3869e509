#pragma once
// TDecorLabel: a label whose caption is written in a small tag language (bold, italic,
// underline, sizes, colours, links, run-time parameters, tabs and line breaks). It wraps and
// aligns formatted text by its own rule, can draw a sunken bevel, 3D text and an inner margin,
// and turns its links hot under the mouse.

#include <DecorLabel/components/Export.h>
#include <DecorLabel/platform/controls/Accessibility.h>
#include <DecorLabel/platform/controls/AccessibleTextLayout.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/core/Strings.h>
#include <DecorLabel/platform/core/Types.h>
#include <DecorLabel/platform/text/Font.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace decor {

// Where a caption too long for the label is cut with "...": nowhere, inside a path (its last
// component kept), or at the end.
enum TEllipsisType { etNone, etPath, etEnd };

// One drawn piece of a link: its attribute (upper-cased name, value with case kept) and the
// area, in the label's client coordinates, that reacts to the mouse.
class DECORLABEL_COMPONENTS_EXPORT TAnchorInfo : public platform::TObject {
 public:
  // The link's attribute name ("HREF", "NAME"), its value, and its area under the mouse.
  std::string Name;
  std::string Value;
  platform::TRect Rect;
  // Rect is the area of the piece's last run; Bounds holds all its runs. Text is what was
  // drawn for it; Continued: it goes on with the link of the piece before it (a link that
  // wraps onto the next visual line is one piece per line).
  platform::TRect Bounds;
  std::string Text;
  bool Continued = false;
};

class TDecorLabel;

// The caption list of a TDecorLabel: every change re-measures and repaints the label.
class DECORLABEL_COMPONENTS_EXPORT TDecorLabelStrings : public platform::TStringList {
 public:
  // The caption list of ALabel.
  explicit TDecorLabelStrings(TDecorLabel* ALabel) : FLabel(ALabel) {}

 protected:
  void Changed() override;

 private:
  TDecorLabel* FLabel;
};

// The formatting tags, in the order in which they are tried; matched without regard to case.
// "<A" and "<COLOR=" are prefixes whose argument runs up to the next ">".
inline constexpr std::array<std::string_view, 14> TagTable{
    "<B>",    "</B>",    "<I>",      "</I>", "<U>",  "</U>",    "<BIG>",
    "</BIG>", "<SMALL>", "</SMALL>", "<A",   "</A>", "<COLOR=", "</COLOR>"};

// RRGGBB hexadecimal digits as a colour; black when they are no hexadecimal number.
DECORLABEL_COMPONENTS_EXPORT platform::TColor HexToColor(const std::string& Digits);

// A label that shows a caption in its tag language; see the file's description.
class DECORLABEL_COMPONENTS_EXPORT TDecorLabel : public platform::TLabel,
                                                 public platform::IAccessibleLinks,
                                                 public platform::IAccessibleTextLayout {
 public:
  // The handlers of a link's click (its value) and of a parameter's value (name in, value out).
  using TAnchorClickEvent =
      std::function<void(platform::TObject* Sender, const std::string& LinkName)>;
  using TGetParameter = std::function<void(platform::TObject* Sender, std::string& ParamStr)>;

  // Owned by AOwner; an empty, auto-sized label with no links yet.
  explicit TDecorLabel(platform::TComponent* AOwner);
  ~TDecorLabel() override;

  // The multi-line caption; it wins over Caption whenever it holds more than blank lines.
  // Editing the list itself leaves Caption alone.
  platform::TStrings& CaptionStrings();
  // Copies the lines of Value, then empties Caption.
  void SetCaptionStrings(const platform::TStrings& Value);

  // Ellipses apply to captions without tags only; etPath or etEnd turns AutoSize off.
  TEllipsisType EllipsisType() const;
  void SetEllipsisType(TEllipsisType Value);
  // Under FormattedEllipsis (off by default) a caption with tags that does not fit the label's
  // height (or, without word wrap, its width) ends its last visible visual line (each too wide
  // line) with "..." in the style of the run where it is cut; under etPath a line cut for width
  // keeps its last path component behind the "..." when that lies in the line's last run and
  // fits. While text is hidden, an empty Hint shows the whole caption without its tags.
  bool FormattedEllipsis() const;
  void SetFormattedEllipsis(bool Value);
  // Under ParametersAsText (off by default: values keep their tags) every parameter value is
  // drawn as the text it is, tags and markers included (see LiteralCaption). Turn it on when
  // values come from outside the program: names, file contents, network data.
  bool ParametersAsText() const;
  void SetParametersAsText(bool Value);
  bool ShowText3D() const;
  void SetShowText3D(bool Value);
  bool ShowBeveled() const;
  void SetShowBeveled(bool Value);
  // Margin in pixels between the border and the text on every side (default 0).
  std::uint8_t InnerSpace() const;
  void SetInnerSpace(std::uint8_t Value);

  // Turning AutoSize on turns the ellipsis off.
  void SetAutoSize(bool Value) override;

  // Raised by a click on a link whose attribute is not HREF, with the link's value.
  TAnchorClickEvent OnAnchorClick;
  // Raised after an HREF link was handed to the desktop's opener, with the link's target.
  TAnchorClickEvent OnAnchorOpen;
  // Raised for every "<VAR>name</VAR>" each time the caption is prepared: ParamStr carries
  // the name in and the value out.
  TGetParameter OnGetParameter;

  // The caption as drawn: parameters filled in, "<TAB>" and "<BR>" turned into a tab and a
  // carriage return, line feeds removed, no empty line. Copies itself into Hint when the label
  // was loaded with an empty Hint. Asked for again while it is being prepared (from
  // OnGetParameter), it is empty; during a paint, it is the text prepared for that paint.
  std::string GetLabelText() override;
  // Wraps at Width as the label would if it were that wide; the width is that of the widest
  // line (an auto-size label with word wrap keeps its own width instead).
  platform::TRect MeasureText(int Width) override;
  // Re-measures an auto-size label. Asked for while the caption is being prepared
  // (OnGetParameter changed the caption), it waits until the preparation returns and then
  // re-measures once; changes made during that re-measuring wait for the next one.
  void AdjustBounds() override;
  // Draws (or with DT_CALCRECT measures) the caption: bevel, plain or formatted text, anchors.
  void DoDrawText(platform::TRect& Rect, unsigned Flags) override;

  // 1-based position of the first tag in Text; 0 when it holds none.
  int FirstTagPos(const std::string& Text) const;
  // Carries out the tag that Text begins with and removes it; does nothing when Text begins
  // with no tag. NoRecord (measuring and shadow passes): anchors change the font only.
  void ApplyTag(std::string& Text, bool NoRecord);

  // Forgets every anchor record and any open anchor; the hot index stays.
  void ClearAnchors();
  // Also marks the anchor pieces as no longer those the label shows.
  void Invalidate() override;

  // The anchor pieces the label shows, in drawing order: those of the last drawing while
  // nothing has changed since; else the label lays its caption out again first (preparing it,
  // so OnGetParameter may run) without painting, so a label never painted has them too.
  int AnchorCount() const;
  const TAnchorInfo& Anchor(int Index) const;
  // Index of the anchor under the mouse; -1 when none.
  int HotAnchor() const;

  // Tab stops at the label while its last drawing showed links or it is Selectable, unless
  // TabStop is turned off (it is on by default). Tab and Shift+Tab then move through the
  // links in drawing order and on to the next or previous control at the ends; the focused
  // link shows a focus frame; Enter or Space activates it as a click does.
  bool TabStop() const override;
  void SetTabStop(bool Value);
  // Index of the link (all its pieces, a wrapped link being one link) that has the keyboard
  // focus; -1 when none. Counts while the label has the focus.
  int FocusedLink() const;

  // Under Selectable (off by default) the mouse selects text (a drag by characters, a double
  // click a word, a triple click a line), as do Shift with the arrow keys, Home and End, and
  // Ctrl+A; Ctrl+C and the context menu copy it. A click that does not drag still activates a
  // link. The selection is drawn in the desktop's highlight colours.
  bool Selectable() const;
  void SetSelectable(bool Value);
  // The selected text as drawn: without tags, parameters filled in, lines ending in "\n"; the
  // whole text of a cut caption when all is selected. Empty when nothing is.
  std::string SelectedText();
  // Selects the whole text (nothing while the label is not Selectable).
  void SelectAll();
  // Selects Length characters (code points) of the text without tags (AccessibleText) from
  // character Start, both clamped to the text; Length 0 selects nothing.
  void SetSelection(int Start, int Length);
  // The first selected character and how many are selected (code points); 0 and 0 when none.
  int SelStart();
  int SelLength();

  // Screen readers: the prepared caption without its tags; each link with its drawn text as
  // name and its value as description; pressing a link activates it as a click does.
  std::string AccessibleText() override;
  std::vector<TLink> AccessibleLinks() override;
  int AccessibleFocusedLink() const override;
  void AccessibleActivateLink(int Index) override;
  // Screen readers: where each character is drawn, the drawn lines, each run's style and the
  // selection, from the label's placement of a formatted caption (a caption without tags is
  // one run, the whole label); offsets in bytes of AccessibleText().
  platform::TRect AccessibleCharacterRect(std::size_t Offset) override;
  std::size_t AccessibleOffsetAt(const platform::TPoint& Point) override;
  std::vector<TLineRange> AccessibleLines() override;
  TTextAttributes AccessibleAttributes(std::size_t Offset, std::size_t& Begin,
                                       std::size_t& End) override;
  bool AccessibleSelection(std::size_t& Begin, std::size_t& End) override;
  void SetAccessibleSelection(std::size_t Begin, std::size_t End) override;

  // A left press on a Selectable label takes the focus and places the caret (a double click
  // selects a word, a triple click a line; Shift extends the selection); a drag with the
  // button down extends the selection.
  void MouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
  void MouseMove(platform::TShiftState Shift, int X, int Y) override;
  // Ends the drag; a link is clicked only where the press was on it, the release is on it
  // too, and nothing was selected meanwhile.
  void MouseUp(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
  // Ends the hot state; does not raise OnMouseLeave.
  void MouseLeave() override;
  // Opens the HREF link that the last press and release were on through the shell (then
  // raises OnAnchorOpen) or raises OnAnchorClick, then raises OnClick.
  void Click() override;

 protected:
  void Loaded() override;
  // Prepares the caption for the paint that follows (OnGetParameter runs here, before any
  // drawing), so that the drawing itself calls no handler of the program.
  void PreparePaint() override;
  // Draws the caption PreparePaint prepared: no handler of the program runs while it draws.
  // A paint asked for while the caption is being prepared (OnGetParameter called Repaint)
  // follows later instead.
  void Paint() override;
  // Tab, Shift+Tab, Enter, Space between and on links; the context menu key opens the
  // focused link's menu (a Selectable label's menu without one); the selection keys (see
  // Selectable).
  void KeyDown(platform::TKeyCode& Key, platform::TShiftState Shift) override;
  // Focuses the first link (the last one after Shift+Tab).
  void TabEntered(bool Backward) override;
  // A right click on a link, or the context menu key on the focused one, opens a menu with
  // "Open Link" and "Copy Link Address" (HREF) or "Copy Link Text" (other links); a Selectable
  // label's menu (a right click anywhere on it, the menu key while it has the focus) also
  // offers "Copy" while text is selected and "Select All".
  void ContextPopup(const platform::TPoint& MousePos, bool& Handled) override;
  // Over an HREF link, the link's target as written, unless the program set a Hint (which
  // shows everywhere); a hint the label sets itself (a cut caption's, see FormattedEllipsis, or
  // the caption a loaded label copies into its empty Hint) yields to the target there.
  // Elsewhere, and over other links, Hint().
  std::string HintAt(const platform::TPoint& Pos) override;

 private:
  friend struct DecorLabelAccess;
  // The caption's layout, the link records and the state of the drawing passes
  // (DecorLabelImpl.h, private to the library).
  class DECORLABEL_COMPONENTS_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace decor
