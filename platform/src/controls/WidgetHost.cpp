#include <DecorLabel/platform/controls/WidgetHost.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include "AccessibilityPrivate.h"
#include "ControlPrivate.h"

#include <QApplication>
#include <QEvent>

namespace decor::platform {

// Keeps the host as large as its container and in its background colour (which a container
// made before its window takes from the window once it joins it), as the container's event
// filter.
struct TWidgetHost::Impl : QObject {
  explicit Impl(TWidgetHost& Host) : FHost(Host) {}

  void TakeColor(const QWidget& Container) {
    const QColor Background = Container.palette().color(Container.backgroundRole());
    FHost.SetColor(RGB(static_cast<std::uint8_t>(Background.red()),
                       static_cast<std::uint8_t>(Background.green()),
                       static_cast<std::uint8_t>(Background.blue())));
  }

  bool eventFilter(QObject* Object, QEvent* Event) override {
    const auto& Container = *static_cast<QWidget*>(Object);
    if (Event->type() == QEvent::Resize)
      Guarded([&] { FHost.SetBounds(0, 0, Container.width(), Container.height()); });
    else if (Event->type() == QEvent::PaletteChange)
      Guarded([&] { TakeColor(Container); });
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
  FImpl->TakeColor(*Container);
  Container->installEventFilter(FImpl.get());
  W->show();
}

TWidgetHost::~TWidgetHost() = default;

}  // namespace decor::platform
