#pragma once
// A string list that a control keeps in step with its widget.

#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/core/Strings.h>

#include <QString>
#include <functional>
#include <string>
#include <utility>

namespace decor::platform {

// Tells its owner after every change that no update bracket holds back, leaving OnChange to
// the users of the list.
class TOwnedStringList : public TStringList {
 public:
  explicit TOwnedStringList(std::function<void()> AfterChange)
      : FAfterChange(std::move(AfterChange)) {}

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

// Raises EInvalidOperation unless Index selects one of Count items or none (-1).
inline void CheckItemIndex(int Index, int Count, const std::string& Owner) {
  if (Index < -1 || Index >= Count)
    throw EInvalidOperation("Item index " + std::to_string(Index) + " out of range (" +
                            std::to_string(Count) + " items) in " + Owner);
}

}  // namespace decor::platform
