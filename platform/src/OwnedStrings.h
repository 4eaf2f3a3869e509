#pragma once
// A string list that a control keeps in step with its widget.

#include <DecorLabel/platform/Strings.h>

#include <QString>
#include <functional>
#include <utility>

namespace decor::platform {

// Tells its owner after every change that no update bracket holds back, leaving OnChange to
// the users of the list.
class TOwnedStringList : public TStringList {
 public:
  explicit TOwnedStringList(std::function<void()> AfterChange) : FAfterChange(std::move(AfterChange)) {}

 protected:
  void Changed() override {
    TStringList::Changed();
    if (UpdateCount() == 0) FAfterChange();
  }

 private:
  std::function<void()> FAfterChange;
};

// Text as a Qt widget shows it literally: "&" would otherwise mark an accelerator.
inline QString LiteralMnemonicText(const std::string& Text) {
  return QString::fromStdString(Text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace decor::platform
