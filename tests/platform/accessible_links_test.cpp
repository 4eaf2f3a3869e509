// What a screen reader learns of a control's links beyond their names: which one has the focus
// (only while its window has the keyboard), where they are (nowhere while not shown), what labels
// them (the labels of their control), and which link the focus news of a window that gets the
// keyboard back comes from.

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/controls/Accessibility.h>
#include <DecorLabel/platform/controls/GraphicControl.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/controls/Panel.h>
#include <DecorLabel/platform/forms/Form.h>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <vector>

#include "widget_of.h"

namespace decor::platform {
namespace {

using decor::test::WidgetOf;

// A control that is one link over its whole client area, focused with the control, as a URL
// label is.
class TOneLink : public TGraphicControl, public IAccessibleLinks {
 public:
  explicit TOneLink(TComponent* Owner) : TGraphicControl(Owner) {}

  std::string AccessibleText() override { return Caption(); }
  std::vector<TLink> AccessibleLinks() override {
    return {{Caption(), "", {ClientRect()}, 0, Caption().size()}};
  }
  int AccessibleFocusedLink() const override { return Focused() ? 0 : -1; }
  void AccessibleActivateLink(int) override {}
};

class AccessibleLinksTest : public ::testing::Test {
 protected:
  AccessibleLinksTest() {
    Form.SetBounds(0, 0, 400, 200);
    Form.SetCaption("Links");
    Panel->SetParent(&Form);
    Panel->SetBounds(0, 0, 400, 100);
    Caption->SetParent(Panel);
    Caption->SetBounds(10, 10, 80, 16);
    Caption->SetCaption("HTTP link:");
    Link->SetParent(Panel);
    Link->SetBounds(100, 10, 120, 16);
    Link->SetCaption("Show home page");
    Form.Show();
    Widget = WidgetOf(*Link);
  }

  QAccessibleInterface& Control() const { return *QAccessible::queryAccessibleInterface(Widget); }
  QAccessibleInterface& LinkPart() const { return *Control().child(0); }

  TForm Form{nullptr};
  TPanel* Panel = new TPanel(&Form);
  TLabel* Caption = new TLabel(&Form);
  TOneLink* Link = new TOneLink(&Form);
  QWidget* Widget = nullptr;
};

// The focused link of a control that keeps its focus in a window behind another says it is
// focused only once its window has the keyboard again.
TEST_F(AccessibleLinksTest, ALinkIsFocusedOnlyWhileItsWindowIsTheActiveOne) {
  ASSERT_NE(Widget, nullptr);
  Link->SetFocus();
  ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == Widget->window(); }, 60));
  EXPECT_TRUE(DescribeAccessible(*Link).Children.at(0).Focused);
  TForm Other(nullptr);
  Other.SetBounds(50, 50, 200, 100);
  Other.Show();
  QWidget* OtherWindow = QApplication::activeWindow();
  ASSERT_TRUE(WaitUntil([&] {
    OtherWindow = QApplication::activeWindow();
    return OtherWindow && OtherWindow != Widget->window();
  }, 60)) << "the other window never became the active one";
  EXPECT_TRUE(Link->Focused());
  EXPECT_FALSE(DescribeAccessible(*Link).Children.at(0).Focused);
  Widget->window()->activateWindow();
  ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == Widget->window(); }, 60));
  EXPECT_TRUE(DescribeAccessible(*Link).Children.at(0).Focused);
}

// While a dialog that the link opened has the keyboard, the link is not focused; once the
// dialog closes, its window has the keyboard again and the link is focused as before.
TEST_F(AccessibleLinksTest, ALinkIsFocusedAgainOnceTheDialogItOpenedCloses) {
  ASSERT_NE(Widget, nullptr);
  Link->SetFocus();
  ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == Widget->window(); }, 60));
  TForm Dialog(nullptr);
  Dialog.SetBounds(50, 50, 200, 100);
  bool DialogActive = false, FocusedMeanwhile = true;
  SetModalHook([&](TForm& Shown) {
    DialogActive = WaitUntil([&] { return Shown.Active(); }, 60);
    FocusedMeanwhile = DescribeAccessible(*Link).Children.at(0).Focused;
    Shown.SetModalResult(mrOk);
  });
  Dialog.ShowModal();
  SetModalHook(nullptr);
  EXPECT_TRUE(DialogActive);
  EXPECT_FALSE(FocusedMeanwhile);
  EXPECT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == Widget->window(); }, 60))
      << "the window that opened the dialog did not get the keyboard back";
  EXPECT_TRUE(DescribeAccessible(*Link).Children.at(0).Focused);
}

// A link on a container not shown has no place on the screen, as its control has none; shown,
// it is where it is drawn, and a hit test there finds it.
TEST_F(AccessibleLinksTest, AHiddenLinkHasNoPlaceAndAShownOneIsFoundWhereItIs) {
  ASSERT_NE(Widget, nullptr);
  const QRect Drawn(Widget->mapToGlobal(QPoint(0, 0)), Widget->size());
  EXPECT_EQ(LinkPart().rect(), Drawn);
  EXPECT_EQ(Control().childAt(Drawn.center().x(), Drawn.center().y()), &LinkPart());
  Panel->Hide();
  EXPECT_TRUE(Control().rect().isEmpty());
  EXPECT_TRUE(LinkPart().rect().isEmpty()) << "a hidden link at " << LinkPart().rect().x() << ","
                                           << LinkPart().rect().y();
  Panel->Show();
  EXPECT_EQ(LinkPart().rect(), Drawn);
}

// A label whose FocusControl is a control without a window (one that is a link) labels that
// control and its link, which are named by their own text still.
TEST_F(AccessibleLinksTest, ALabelNamesALinkControlAndItsLink) {
  Caption->SetFocusControl(Link);
  const TAccessibleNode Node = DescribeAccessible(*Link);
  EXPECT_EQ(Node.Name, "Show home page");
  EXPECT_EQ(Node.LabelledBy, std::vector<std::string>{"HTTP link:"});
  ASSERT_EQ(Node.Children.size(), 1u);
  EXPECT_EQ(Node.Children[0].Name, "Show home page");
  EXPECT_EQ(Node.Children[0].LabelledBy, std::vector<std::string>{"HTTP link:"});
  EXPECT_EQ(DescribeAccessible(*Caption).LabelFor, std::vector<std::string>{"Show home page"});
  // Another control named instead: the link is labelled by nothing.
  Caption->SetFocusControl(nullptr);
  EXPECT_TRUE(DescribeAccessible(*Link).Children.at(0).LabelledBy.empty());
}

// The focus news that reach Qt's accessibility while a recorder lives (it stands in for the
// desktop's bridge): each from the role it comes from.
std::vector<QAccessible::Role> FocusNews;
void RecordFocus(QAccessibleEvent* Event) {
  if (Event->type() != QAccessible::Focus) return;
  QAccessibleInterface* From = Event->accessibleInterface();
  FocusNews.push_back(From ? From->role() : QAccessible::NoRole);
}

// Back in a window that gets the keyboard again, the focus news of a control whose focus is on
// its link comes from that link, not from the whole control. Qt passes news on only while its
// accessibility is on, which a program cannot turn on itself: ctest runs this test again where
// a reader's bus turns it on (on_accessibility_bus.sh); elsewhere it is skipped.
TEST_F(AccessibleLinksTest, FocusNewsOfAWindowActiveAgainComesFromTheFocusedLink) {
  if (!std::getenv("DECORLABEL_ACCESSIBILITY_BUS")) GTEST_SKIP() << "needs on_accessibility_bus.sh";
  ASSERT_TRUE(WaitUntil([] { return QAccessible::isActive(); }, 60)) << "Qt's accessibility stayed off";
  ASSERT_NE(Widget, nullptr);
  Link->SetFocus();
  ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == Widget->window(); }, 60));
  TForm Other(nullptr);
  Other.SetBounds(50, 50, 200, 100);
  Other.Show();
  QWidget* OtherWindow = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    OtherWindow = QApplication::activeWindow();
    return OtherWindow && OtherWindow != Widget->window();
  }, 60)) << "the other window never became the active one";
  const QAccessible::UpdateHandler Before = QAccessible::installUpdateHandler(RecordFocus);
  FocusNews.clear();
  Widget->window()->activateWindow();
  const bool Back = WaitUntil([&] { return QApplication::activeWindow() == Widget->window() && !FocusNews.empty(); }, 60);
  // Whatever news were still on their way.
  WaitUntil([] { return false; }, 0.2);
  QAccessible::installUpdateHandler(Before);
  ASSERT_TRUE(Back) << "no focus news after the window became active again";
  EXPECT_EQ(FocusNews, std::vector<QAccessible::Role>{QAccessible::Link});
}

}  // namespace
}  // namespace decor::platform
