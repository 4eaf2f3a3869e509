#pragma once
// What a control that lays its text out itself tells screen readers beside its text and links:
// where each character is drawn, which characters share a drawn line, the style of each run,
// and the selected text. A control implements it next to IAccessibleLinks; the platform's
// text interface answers readers from it. Offsets are bytes of IAccessibleLinks::AccessibleText().

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/core/Types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace decor::platform {

class TControl;

// See the file's description.
class DECORLABEL_PLATFORM_EXPORT IAccessibleTextLayout {
 public:
  // The style of a run of characters as drawn.
  struct TTextAttributes {
    std::string FontName;  // the family drawn
    int PointSize = 0;     // the size drawn, in points
    bool Bold = false;     // drawn bold
    bool Italic = false;   // drawn italic
    bool Underline = false;  // drawn underlined (links are)
    TColor Color = 0;      // RGB, as drawn (system colours resolved)
    bool Link = false;     // part of a link
    // Same attributes.
    bool operator==(const TTextAttributes&) const = default;
  };

  // The rectangle of the character at byte Offset, in client coordinates: the characters of
  // one grapheme cluster share one; empty (all zero) for a character not drawn (cut by an
  // ellipsis, a line end).
  virtual TRect AccessibleCharacterRect(std::size_t Offset) = 0;
  // The byte offset of the character drawn at Point (client coordinates); npos when none is.
  virtual std::size_t AccessibleOffsetAt(const TPoint& Point) = 0;
  // The drawn lines, top to bottom: [Begin, End) bytes each, together covering the text (a
  // line takes the line end or the blank it wrapped at).
  struct TLineRange {
    std::size_t Begin = 0;  // first byte
    std::size_t End = 0;    // behind the last byte
  };
  // The drawn lines (see TLineRange).
  virtual std::vector<TLineRange> AccessibleLines() = 0;
  // The attributes of the character at Offset, and the bytes [Begin, End) of the run around
  // it that shares them.
  virtual TTextAttributes AccessibleAttributes(std::size_t Offset, std::size_t& Begin,
                                               std::size_t& End) = 0;
  // The selection: false when nothing is selected. Setting an empty range clears it; a
  // control that cannot select ignores it and answers false.
  virtual bool AccessibleSelection(std::size_t& Begin, std::size_t& End) = 0;
  virtual void SetAccessibleSelection(std::size_t Begin, std::size_t End) = 0;

 protected:
  ~IAccessibleTextLayout() = default;
};

// Tells screen readers that the selected text of Control changed (nothing when none is
// listening).
DECORLABEL_PLATFORM_EXPORT void NotifyAccessibleSelectionChanged(TControl& Control);

}  // namespace decor::platform
