#pragma once
// TFont: face name, height, style, colour and character set of drawn text.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/core/Object.h>
#include <DecorLabel/platform/core/Types.h>

#include <cstdint>
#include <functional>
#include <string>

namespace decor::platform {

// The character set a font asks for; text is UTF-8 whatever it says.
using TFontCharset = std::uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset EASTEUROPE_CHARSET = 238;

// The largest character height, in pixels, that text is drawn at: beyond about 20,000 pixels
// of line height the font engine's metrics overflow and glyphs turn into boxes, and the
// tallest line spacing of common fonts is about 1.5 times the character height. Larger fonts
// are drawn at this size.
constexpr int MaxFontPixelSize = 10'000;

// A new font is the form font: "MS Sans Serif", height -11 (8 points), clWindowText, no style.
// Face names of the desktop this was designed on map to metric-compatible free fonts
// (see FontFamilyFor); unknown names fall back to the system's sans-serif font.
class DECORLABEL_PLATFORM_EXPORT TFont : public TPersistent {
 public:
  TFont();
  void Assign(const TPersistent& Source) override;
  // Whether every attribute is the same.
  bool operator==(const TFont& Other) const;

  // The face name; every change raises OnChange.
  const std::string& Name() const { return FName; }
  void SetName(const std::string& Value);
  // Negative: character height in pixels; positive: cell height (with internal leading).
  int Height() const { return FHeight; }
  void SetHeight(int Value);
  // Points at 96 pixels per inch.
  int Size() const;
  void SetSize(int Points);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  TFontCharset Charset() const { return FCharset; }
  void SetCharset(TFontCharset Value);

  // Increases with every change; lets measuring code cache what it derived from the font.
  std::uint64_t Revision() const { return FRevision; }

  // Raised after any attribute changed.
  std::function<void(TObject* Sender)> OnChange;

 private:
  void Changed();

  std::string FName;
  int FHeight;
  TFontStyles FStyle;
  TColor FColor;
  TFontCharset FCharset;
  std::uint64_t FRevision = 0;
};

// The installed family used to draw a face name (e.g. "MS Sans Serif" -> "Liberation Sans").
DECORLABEL_PLATFORM_EXPORT std::string FontFamilyFor(const std::string& FaceName);

// Saves a copy of every attribute of a font and writes it back when released.
class DECORLABEL_PLATFORM_EXPORT TFontRecall {
 public:
  // Saves Font now; the destructor writes it back.
  explicit TFontRecall(TFont& Font);
  ~TFontRecall();
  TFontRecall(const TFontRecall&) = delete;
  TFontRecall& operator=(const TFontRecall&) = delete;
  // Drops the saved copy without writing it back.
  void Forget() { FReference = nullptr; }

 private:
  TFont* FReference;
  TFont FSaved;
};

}  // namespace decor::platform
