/*
 * Reads and writes the desktop clipboard's text through Qt, converting to and from UTF-8; both
 * directions pass through one accessor that throws EInvalidOperation while no Qt application
 * object exists.
 */
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/app/Clipboard.h>
#include <DecorLabel/platform/core/Exception.h>

#include <QClipboard>
#include <QGuiApplication>

namespace decor::platform {

namespace {

QClipboard& SystemClipboard(const char* What) {
  // Finalized picks the wording, so a read before start-up gives "Clipboard read before
  // Application.Initialize".
  if (!QGuiApplication::instance())
    throw EInvalidOperation(std::string("Clipboard ") + What +
                            (Application.Finalized() ? " after Application.Finalize"
                                                     : " before Application.Initialize"));
  return *QGuiApplication::clipboard();
}

}  // namespace

std::string TClipboard::AsText() const { return SystemClipboard("read").text().toStdString(); }

void TClipboard::SetAsText(const std::string& Value) {
  SystemClipboard("written").setText(QString::fromStdString(Value));
}

TClipboard& Clipboard() {
  static TClipboard Instance;
  return Instance;
}

}  // namespace decor::platform
