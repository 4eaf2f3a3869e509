/*
 * Holds a font's name, height, style, colour and charset, and turns the face names that forms ask
 * for into families installed on this machine. Setters that see a new value store it and go
 * through one notification step, which raises a revision number and calls the owner's handler.
 * Family lookup is separate from the font object: it tries a substitute table, then the installed
 * families, then a fallback, and remembers the answer by face name. A small guard object saves a
 * font on construction and puts it back on destruction.
 */
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/Font.h>

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <cmath>
#include <map>
#include <string_view>

namespace decor::platform {

namespace {

constexpr int PixelsPerInch = 96;
constexpr int PointsPerInch = 72;

// Value * Numerator / Denominator, rounded half away from zero.
int MulDiv(int Value, int Numerator, int Denominator) {
  return static_cast<int>(std::lround(static_cast<double>(Value) * Numerator / Denominator));
}

struct TFaceSubstitute {
  std::string_view Face;
  std::string_view Family;
};

// Faces of the desktop the forms were designed on, and the free families with the same metrics.
constexpr TFaceSubstitute FaceSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},
    {"Verdana", "Liberation Sans"},
    {"Segoe UI", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
};

constexpr std::string_view FallbackFamily = "Liberation Sans";

bool SameName(std::string_view A, std::string_view B) {
  return QString::fromUtf8(A.data(), static_cast<qsizetype>(A.size()))
             .compare(QString::fromUtf8(B.data(), static_cast<qsizetype>(B.size())),
                      Qt::CaseInsensitive) == 0;
}

// The installed family of that name (in its installed spelling), or an empty string.
std::string InstalledFamily(std::string_view Name) {
  const QString Wanted = QString::fromUtf8(Name.data(), static_cast<qsizetype>(Name.size()));
  for (const QString& Family : QFontDatabase::families())
    if (Family.compare(Wanted, Qt::CaseInsensitive) == 0) return Family.toStdString();
  return {};
}

std::string SystemFamily(QFontDatabase::SystemFont Kind) {
  return QFontDatabase::systemFont(Kind).family().toStdString();
}

// The table wins even when the face itself is installed: "Arial" gives Liberation Sans if that is
// present. A listed face never reaches the steps after the loop; without its substitute it takes a
// system font.
std::string ResolveFamily(const std::string& FaceName) {
  for (const TFaceSubstitute& S : FaceSubstitutes) {
    if (!SameName(S.Face, FaceName)) continue;
    std::string Family = InstalledFamily(S.Family);
    if (!Family.empty()) return Family;
    // Only the monospaced substitute asks for the fixed font, so columns still line up; "Times New
    // Roman" without Liberation Serif gets the general font.
    return SystemFamily(S.Family == "Liberation Mono" ? QFontDatabase::FixedFont
                                                      : QFontDatabase::GeneralFont);
  }
  if (std::string Family = InstalledFamily(FaceName); !Family.empty()) return Family;
  if (std::string Family = InstalledFamily(FallbackFamily); !Family.empty()) return Family;
  return SystemFamily(QFontDatabase::GeneralFont);
}

}  // namespace

TFont::TFont()
    : FName("MS Sans Serif"),
      FHeight(-11),
      FStyle(),
      FColor(clWindowText),
      FCharset(DEFAULT_CHARSET) {}

// Fields are copied directly rather than through the setters, so listeners hear one change instead
// of up to five, and hear it even when both fonts were equal. The handler and the revision stay
// the target's own.
void TFont::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TFont*>(&Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  FName = Other->FName;
  FHeight = Other->FHeight;
  FStyle = Other->FStyle;
  FColor = Other->FColor;
  FCharset = Other->FCharset;
  Changed();
}

bool TFont::operator==(const TFont& Other) const {
  return FName == Other.FName && FHeight == Other.FHeight && FStyle == Other.FStyle &&
         FColor == Other.FColor && FCharset == Other.FCharset;
}

void TFont::SetName(const std::string& Value) {
  if (Value == FName) return;
  FName = Value;
  Changed();
}

void TFont::SetHeight(int Value) {
  if (Value == FHeight) return;
  FHeight = Value;
  Changed();
}

// A positive (cell) height reads as a negative size and a negative size writes a cell height,
// so that Size and SetSize stay inverse to each other.
int TFont::Size() const { return -MulDiv(FHeight, PointsPerInch, PixelsPerInch); }

// 8 points give 8 * 96 / 72 = 10.67, stored as -11, which Size reads as 8.25 and rounds back to 8.
// Heights need not survive the opposite trip: -10 reads as 8, which writes -11.
void TFont::SetSize(int Points) { SetHeight(-MulDiv(Points, PixelsPerInch, PointsPerInch)); }

void TFont::SetStyle(TFontStyles Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  Changed();
}

void TFont::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  Changed();
}

void TFont::SetCharset(TFontCharset Value) {
  if (Value == FCharset) return;
  FCharset = Value;
  Changed();
}

// The revision rises before the handler runs, so a handler that compares revisions already sees
// the new one.
void TFont::Changed() {
  ++FRevision;
  if (OnChange) OnChange(this);
}

std::string FontFamilyFor(const std::string& FaceName) {
  // Asking the font database walks every installed family; a label asks on every font change.
  static std::map<std::string, std::string> Resolved;
  // Answers last as long as the process: a family installed after a face was first asked for is
  // not picked up.
  auto It = Resolved.find(FaceName);
  if (It == Resolved.end()) It = Resolved.emplace(FaceName, ResolveFamily(FaceName)).first;
  return It->second;
}

TFontRecall::TFontRecall(TFont& Font) : FReference(&Font) { FSaved.Assign(Font); }

// Restoring goes through Assign, so the font's handler runs here even if nothing was altered
// meanwhile. The font is held by pointer and must still exist at this point.
TFontRecall::~TFontRecall() {
  if (FReference) FReference->Assign(FSaved);
}

}  // namespace decor::platform
