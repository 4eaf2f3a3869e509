// Checks the example's window headless (QT_QPA_PLATFORM=offscreen): the label lays out in the
// QVBoxLayout at two widths (and a window made too short grows to it), a click on a link emits
// linkClicked with the link's name, and Tab reaches the link. Prints what failed and exits
// with 1, or prints "ok".

#include "LinkWindow.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <string>

namespace {

int Failures = 0;

void Check(bool Condition, const std::string& What) {
  if (Condition) return;
  std::printf("FAILED: %s\n", What.c_str());
  ++Failures;
}

// Lays the window out at Width, as high as its layout needs there, and reports the label's
// height. Twice: a window never gets lower than its minimum height, which follows the label's
// width only once the label has it.
int LabelHeightAt(LinkWindow& Window, int Width) {
  for (int Pass = 0; Pass < 2; ++Pass) {
    Window.resize(Width, Window.heightForWidth(Width));
    QApplication::processEvents();
  }
  decor::qt::DecorLabelWidget* Label = Window.Label();
  Check(Label->height() == Label->heightForWidth(Label->width()),
        "at window width " + std::to_string(Width) + " the label is " +
            std::to_string(Label->height()) + " high, its height for width " +
            std::to_string(Label->width()) + " is " +
            std::to_string(Label->heightForWidth(Label->width())));
  return Label->height();
}

// The centre of the link named Name, in the label widget's coordinates.
QPoint LinkCentre(decor::qt::DecorLabelWidget& Label, const std::string& Name) {
  for (int I = 0; I < Label.Label().AnchorCount(); ++I) {
    const auto& R = Label.Label().Anchor(I).Rect;
    if (Label.Label().Anchor(I).Value == Name)
      return {(R.Left + R.Right) / 2 + Label.Label().Left(),
              (R.Top + R.Bottom) / 2 + Label.Label().Top()};
  }
  Check(false, "no link named " + Name);
  return {};
}

// A key to the widget that has the keyboard focus.
void PressKey(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
  QWidget* Focus = QApplication::focusWidget();
  Check(Focus != nullptr, "a widget has the keyboard focus");
  if (Focus) QTest::keyClick(Focus, Key, Modifiers);
}

void PressTab(Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
  PressKey(Modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, Modifiers);
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // every line out, whatever happens after it
  QApplication App(argc, argv);
  LinkWindow Window;
  Window.show();
  Window.activateWindow();
  // Tab moves the focus in an active window only.
  if (!QTest::qWaitForWindowActive(&Window)) {
    std::printf("FAILED: the window never became active (on %s)\n",
                qPrintable(QGuiApplication::platformName()));
    return 1;
  }

  const int Wide = LabelHeightAt(Window, 600);
  const int Narrow = LabelHeightAt(Window, 220);
  Check(Narrow > Wide, "the label is higher when narrower (" + std::to_string(Narrow) +
                           " at 220, " + std::to_string(Wide) + " at 600)");

  // Made too short for its text, the window grows to it.
  Window.resize(160, 0);
  for (int I = 0; I < 3; ++I) QApplication::processEvents();
  Check(Window.Label()->height() >= Window.Label()->heightForWidth(Window.Label()->width()),
        "a window made too short grew to the label's height (" +
            std::to_string(Window.Label()->height()) + " for " +
            std::to_string(Window.Label()->heightForWidth(Window.Label()->width())) + ")");

  decor::qt::DecorLabelWidget& Label = *Window.Label();
  QSignalSpy Clicked(&Label, &decor::qt::DecorLabelWidget::linkClicked);
  const QPoint Help = LinkCentre(Label, "help");
  QWidget* Under = Label.childAt(Help);
  Check(Under != nullptr, "a widget under the link");
  if (Under) {
    const QPoint At = Under->mapFrom(&Label, Help);
    QTest::mouseMove(Under, At);
    QTest::mouseClick(Under, Qt::LeftButton, Qt::NoModifier, At);
  }
  Check(Clicked.count() == 1 && Clicked.value(0).value(0).toString() == "help",
        "a click on the link emitted linkClicked(\"help\")");

  Window.CloseButton()->setFocus(Qt::OtherFocusReason);
  PressTab();
  Check(Label.Label().Focused() && Label.Label().FocusedLink() == 0,
        "Tab from the button reached the first link");
  PressTab();
  Check(Label.Label().FocusedLink() == 1, "the next Tab reached the second link");
  PressTab();
  Check(Window.CloseButton()->hasFocus(), "Tab after the last link reached the button");
  PressTab(Qt::ShiftModifier);
  Check(Label.Label().Focused() && Label.Label().FocusedLink() == 1,
        "Shift+Tab from the button reached the last link");
  PressTab(Qt::ShiftModifier);
  Check(Label.Label().FocusedLink() == 0, "Shift+Tab again reached the first link");
  PressKey(Qt::Key_Return);
  Check(Clicked.count() == 2, "Enter on the focused link emitted linkClicked");

  if (Failures) return 1;
  std::printf("ok\n");
  return 0;
}
