#include <DecorLabel/platform/app/Screen.h>

#include "Cursors.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace decor::platform {

TScreen Screen;

void TScreen::SetCursor(TCursor Value) {
  FCursor = Value;
  if (!QGuiApplication::instance()) return;
  // Qt keeps a stack of override cursors; this keeps at most one on it.
  if (Value == crDefault) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  } else if (QGuiApplication::overrideCursor()) {
    QGuiApplication::changeOverrideCursor(QCursor(ToQtCursor(Value)));
  } else {
    QGuiApplication::setOverrideCursor(QCursor(ToQtCursor(Value)));
  }
}

int TScreen::Width() const {
  const QScreen* S = QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
  return S ? S->geometry().width() : 0;
}

int TScreen::Height() const {
  const QScreen* S = QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
  return S ? S->geometry().height() : 0;
}

int TScreen::PixelsPerInch() const {
  if (FPixelsPerInch > 0) return FPixelsPerInch;
  const QScreen* S = QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
  return S ? qRound(S->logicalDotsPerInch()) : 96;
}

}  // namespace decor::platform
