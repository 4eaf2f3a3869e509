#pragma once
// Basic value types shared by every layer: rectangles, points, colours, cursors,
// modal results and small enumeration sets.

#include <DecorLabel/platform/Export.h>
#include <cstdint>
#include <initializer_list>

namespace decor::platform {

// A point in pixels.
struct DECORLABEL_PLATFORM_EXPORT TPoint {
  // Across from the left and down from the top, and whether two points are the same.
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

// Right and Bottom are exclusive edges.
struct DECORLABEL_PLATFORM_EXPORT TRect {
  // The edges, the size between them, and whether two rectangles are the same.
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

// A rectangle from its edges (Rect) or from its top-left corner and size (Bounds).
inline TRect Rect(int Left, int Top, int Right, int Bottom) {
  return TRect{Left, Top, Right, Bottom};
}
inline TRect Bounds(int Left, int Top, int Width, int Height) {
  return TRect{Left, Top, Left + Width, Top + Height};
}

// Moves both horizontal edges out by Dx and both vertical edges out by Dy (negative: in).
DECORLABEL_PLATFORM_EXPORT void InflateRect(TRect& R, int Dx, int Dy);
DECORLABEL_PLATFORM_EXPORT void OffsetRect(TRect& R, int Dx, int Dy);

// 0x00BBGGRR for a fixed colour; 0x80000000 + index for a system colour.
using TColor = std::uint32_t;

// A 16-bit signed mouse cursor shape number.
using TCursor = std::int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crIBeam = -4;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crHandPoint = -21;

// How a modal form or dialog was closed: by no button yet (mrNone) or by the button of that name.
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

// A set of up to 32 members of an unscoped enumeration.
template <class E>
class TSet {
 public:
  // An empty set, or one of the members listed.
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> Members) {
    for (E M : Members) Include(M);
  }
  // Membership: asked, added, taken out; whether the set is empty or equals another; a copy with a
  // member added (+) or taken out (-).
  constexpr bool Contains(E M) const { return (FBits & Bit(M)) != 0; }
  constexpr void Include(E M) { FBits |= Bit(M); }
  constexpr void Exclude(E M) { FBits &= ~Bit(M); }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr bool operator==(const TSet&) const = default;
  constexpr TSet operator+(E M) const {
    TSet S = *this;
    S.Include(M);
    return S;
  }
  constexpr TSet operator-(E M) const {
    TSet S = *this;
    S.Exclude(M);
    return S;
  }

 private:
  static constexpr std::uint32_t Bit(E M) { return std::uint32_t{1} << static_cast<unsigned>(M); }
  std::uint32_t FBits = 0;
};

// The styles a font may combine.
enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

// The modifier keys and mouse buttons held during an input event (ssDouble: a double click).
enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;

// The mouse button of a press or release.
enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Where text sits across its box (TAlignment), down its box (TTextLayout), and where an aligned
// control sits in its parent (TAlign: stacked along an edge, or filling what is left).
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// An opaque window handle; only handed through to the shell.
using THandle = std::uintptr_t;

}  // namespace decor::platform
