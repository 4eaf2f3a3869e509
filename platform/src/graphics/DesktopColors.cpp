// System colours from the desktop's palette: each system colour is read from the palette
// role that plays its part on a Qt desktop, and read again whenever the palette changes.

#include "DesktopColors.h"

#include <DecorLabel/platform/graphics/Colors.h>

#include "ControlPrivate.h"

#include <QApplication>
#include <QPalette>

#include <array>
#include <optional>

namespace decor::platform {

namespace {

struct TRoleSource {
  QPalette::ColorGroup Group;
  QPalette::ColorRole Role;
};

// The palette role of each system colour index. A form's face (clBtnFace) is the window
// background, not the button's, as forms and labels are painted with it; links use the
// highlight colour and turn to the palette's link colour when hot. Index 25 names no colour.
constexpr std::array<std::optional<TRoleSource>, SystemColorCount> RoleSources = {{
    TRoleSource{QPalette::Active, QPalette::Button},             // 0 scroll bar
    TRoleSource{QPalette::Active, QPalette::Dark},               // 1 desktop background
    TRoleSource{QPalette::Active, QPalette::Highlight},          // 2 active caption
    TRoleSource{QPalette::Inactive, QPalette::Highlight},        // 3 inactive caption
    TRoleSource{QPalette::Active, QPalette::Window},             // 4 menu
    TRoleSource{QPalette::Active, QPalette::Base},               // 5 window
    TRoleSource{QPalette::Active, QPalette::Shadow},             // 6 window frame
    TRoleSource{QPalette::Active, QPalette::WindowText},         // 7 menu text
    TRoleSource{QPalette::Active, QPalette::WindowText},         // 8 window text
    TRoleSource{QPalette::Active, QPalette::HighlightedText},    // 9 caption text
    TRoleSource{QPalette::Active, QPalette::Mid},                // 10 active border
    TRoleSource{QPalette::Inactive, QPalette::Mid},              // 11 inactive border
    TRoleSource{QPalette::Active, QPalette::Mid},                // 12 application work space
    TRoleSource{QPalette::Active, QPalette::Highlight},          // 13 highlight
    TRoleSource{QPalette::Active, QPalette::HighlightedText},    // 14 highlight text
    TRoleSource{QPalette::Active, QPalette::Window},             // 15 button face
    TRoleSource{QPalette::Active, QPalette::Dark},               // 16 button shadow
    TRoleSource{QPalette::Disabled, QPalette::WindowText},       // 17 gray text
    TRoleSource{QPalette::Active, QPalette::ButtonText},         // 18 button text
    TRoleSource{QPalette::Inactive, QPalette::HighlightedText},  // 19 inactive caption text
    TRoleSource{QPalette::Active, QPalette::Light},              // 20 button highlight
    TRoleSource{QPalette::Active, QPalette::Shadow},             // 21 3D dark shadow
    TRoleSource{QPalette::Active, QPalette::Midlight},           // 22 3D light
    TRoleSource{QPalette::Active, QPalette::ToolTipText},        // 23 tooltip text
    TRoleSource{QPalette::Active, QPalette::ToolTipBase},        // 24 tooltip background
    std::nullopt,                                                // 25 unused
    TRoleSource{QPalette::Active, QPalette::Link},               // 26 hot-tracked item (links)
    TRoleSource{QPalette::Active, QPalette::Highlight},          // 27 active caption gradient
    TRoleSource{QPalette::Inactive, QPalette::Highlight},        // 28 inactive caption gradient
    TRoleSource{QPalette::Active, QPalette::Highlight},          // 29 highlighted menu item
    TRoleSource{QPalette::Active, QPalette::Window},             // 30 menu bar
}};

struct TDesktopTable {
  bool On = false;
  std::array<TColor, SystemColorCount> Colors{};
};

TDesktopTable& Table() {
  static TDesktopTable T;
  return T;
}

void ReadPalette() {
  const QPalette Palette = QGuiApplication::palette();
  for (std::size_t I = 0; I < SystemColorCount; ++I) {
    if (!RoleSources[I]) {
      Table().Colors[I] = clBlack;
      continue;
    }
    const QColor C = Palette.color(RoleSources[I]->Group, RoleSources[I]->Role);
    Table().Colors[I] =
        RGB(static_cast<std::uint8_t>(C.red()), static_cast<std::uint8_t>(C.green()),
            static_cast<std::uint8_t>(C.blue()));
  }
}

// Controls keep resolved colours in their widgets' palettes: give them the colours now in
// force and repaint them.
void RefreshControls() {
  for (QWidget* W : QApplication::allWidgets())
    if (TControl* C = ControlAccess::FromWidget(W)) ControlAccess::RefreshColors(*C);
}

// Sees the application's palette change (set by the program, or the desktop's theme).
class PaletteWatcher : public QObject {
 public:
  bool eventFilter(QObject* Object, QEvent* Event) override {
    if (Object == QCoreApplication::instance() &&
        Event->type() == QEvent::ApplicationPaletteChange) {
      ReadPalette();
      RefreshControls();
    }
    return false;
  }
};

PaletteWatcher& Watcher() {
  static PaletteWatcher* W = new PaletteWatcher;
  return *W;
}

}  // namespace

bool DesktopSystemColor(unsigned Index, TColor& Color) {
  if (!Table().On || Index >= SystemColorCount) return false;
  Color = Table().Colors[Index];
  return true;
}

void EnableDesktopColors(bool Value) {
  QCoreApplication* App = QCoreApplication::instance();
  if (Value == Table().On || !App) return;
  Table().On = Value;
  if (Value) {
    ReadPalette();
    App->installEventFilter(&Watcher());
  } else {
    App->removeEventFilter(&Watcher());
  }
  RefreshControls();
}

}  // namespace decor::platform
