#include <DecorLabel/platform/controls/WidgetHost.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include "AccessibilityPrivate.h"
#include "ControlPrivate.h"

#include <QApplication>
#include <QEvent>

namespace decor::platform {

// Keeps the host as large as its container, in its background colour and with its font and
// text colour (which the host's controls follow while their ParentFont is on), as the
// container's event filter: a container made before its window takes these from the window
// once it joins it.
struct TWidgetHost::Impl : QObject {
  explicit Impl(TWidgetHost& Host) : FHost(Host) {}

  static TColor ColorOf(const QColor& C) {
    return RGB(static_cast<std::uint8_t>(C.red()), static_cast<std::uint8_t>(C.green()),
               static_cast<std::uint8_t>(C.blue()));
  }

  void TakeLook(const QWidget& Container) {
    FHost.SetColor(ColorOf(Container.palette().color(Container.backgroundRole())));
    const QFont Source = Container.font();
    TFont Font;
    Font.SetName(Source.family().toStdString());
    // Qt gives a size in points or in pixels.
    Font.SetHeight(Source.pixelSize() > 0
                       ? -Source.pixelSize()
                       : -qRound(Source.pointSizeF() * Container.logicalDpiY() / 72.0));
    TFontStyles Style;
    if (Source.bold()) Style.Include(fsBold);
    if (Source.italic()) Style.Include(fsItalic);
    if (Source.underline()) Style.Include(fsUnderline);
    if (Source.strikeOut()) Style.Include(fsStrikeOut);
    Font.SetStyle(Style);
    Font.SetColor(ColorOf(Container.palette().color(QPalette::WindowText)));
    FHost.SetFont(Font);
  }

  bool eventFilter(QObject* Object, QEvent* Event) override {
    const auto& Container = *static_cast<QWidget*>(Object);
    if (Event->type() == QEvent::Resize)
      Guarded([&] { FHost.SetBounds(0, 0, Container.width(), Container.height()); });
    else if (Event->type() == QEvent::PaletteChange || Event->type() == QEvent::FontChange)
      Guarded([&] { TakeLook(Container); });
    return false;
  }

  TWidgetHost& FHost;
};

namespace {

// Checks what the host needs before its widget is made; the host has no owner.
TComponent* NoOwnerFor(const QWidget* Container) {
  if (!QApplication::instance())
    throw EInvalidOperation("TWidgetHost needs a QApplication: create one before the host");
  if (!Container) throw EInvalidOperation("TWidgetHost needs a container widget, not nullptr");
  return nullptr;
}

}  // namespace

TWidgetHost::TWidgetHost(QWidget* Container)
    : TWinControl(NoOwnerFor(Container)), FImpl(std::make_unique<Impl>(*this)) {
  // A program of its own QApplication has not met our accessibility yet.
  InstallAccessibility();
  QWidget* W = ControlAccess::Widget(*this);
  W->setParent(Container);
  SetBounds(0, 0, Container->width(), Container->height());
  FImpl->TakeLook(*Container);
  Container->installEventFilter(FImpl.get());
  W->show();
}

TWidgetHost::~TWidgetHost() = default;

}  // namespace decor::platform
