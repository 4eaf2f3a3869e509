#include <DecorLabel/platform/controls/PopupMenu.h>
#include <DecorLabel/platform/core/Exception.h>

#include "ControlPrivate.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include <vector>

namespace decor::platform {

struct TPopupMenu::Impl {
  struct TItem {
    std::string Caption;
    TNotifyEvent OnClick;
  };
  std::vector<TItem> Items;
  QPointer<QMenu> Menu;
};

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), FImpl(std::make_unique<Impl>()) {}

TPopupMenu::~TPopupMenu() {
  if (!FImpl->Menu) return;
  // Freed by one of its own items' handlers: Qt goes on touching the menu after them.
  if (HandlerDepth() > 0 && QCoreApplication::instance()) {
    FImpl->Menu->hide();
    FImpl->Menu->deleteLater();
  } else {
    delete FImpl->Menu.data();
  }
}

void TPopupMenu::Add(const std::string& Caption, TNotifyEvent OnClick) {
  FImpl->Items.push_back({Caption, std::move(OnClick)});
}

void TPopupMenu::Clear() {
  FImpl->Items.clear();
  if (FImpl->Menu) FImpl->Menu->close();
}

void TPopupMenu::Popup(int X, int Y) {
  if (!FImpl->Menu) FImpl->Menu = new QMenu;
  QMenu* Menu = FImpl->Menu;
  Menu->clear();
  for (std::size_t I = 0; I < FImpl->Items.size(); ++I) {
    QString Text = QString::fromStdString(FImpl->Items[I].Caption);
    Text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* Action = Menu->addAction(Text);
    // The item's handler as it was when the menu opened: a handler may clear the menu.
    QObject::connect(Action, &QAction::triggered, Menu, [this, Handler = FImpl->Items[I].OnClick] {
      if (Handler) Guarded([&] { Handler(this); });
    });
  }
  Menu->popup(QPoint(X, Y));
}

}  // namespace decor::platform
