// The formatted label as a Qt widget in plain Qt layouts: sizes from the label's own
// measuring, link signals, Qt's Tab order, colours and what screen readers see.

#include <DecorLabel/QtWidgets/DecorLabelWidget.h>
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Shell.h>
#include <DecorLabel/platform/controls/WidgetHost.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include "support/expect_raises.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace decor::qt {
namespace {

using namespace platform;

// A window of a plain Qt program: Before, the label, After, top to bottom.
struct TWindow {
  QWidget Window;
  QPushButton* Before;
  DecorLabelWidget* Label;
  QPushButton* After;

  explicit TWindow(const QString& Caption) {
    auto* Layout = new QVBoxLayout(&Window);
    Before = new QPushButton("Before");
    Layout->addWidget(Before);
    Label = new DecorLabelWidget(Caption);
    Layout->addWidget(Label);
    After = new QPushButton("After");
    Layout->addWidget(After);
    Window.show();
    Window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
  }
  // Lays the window out at Width, as high as its layout asks for there. Twice: a window never
  // gets lower than its minimum height, which follows the label's width only once the label
  // has it.
  void LayOutAt(int Width) {
    for (int Pass = 0; Pass < 2; ++Pass) {
      Window.resize(Width, Window.heightForWidth(Width));
      QApplication::processEvents();
    }
  }
};

// Height and widths of the label's font, measured on its canvas.
struct TMeasure {
  int LineHeight, Word, TwoWords, ThreeWords;
};
TMeasure MeasureWords(DecorLabelWidget& W) {
  TCanvas& C = W.Label().Canvas();
  C.SetFont(W.Label().Font());
  return {C.TextHeight("word"), C.TextWidth("word"), C.TextWidth("word word"),
          C.TextWidth("word word word")};
}

void Tab(bool Back = false) {
  QTest::keyClick(QApplication::focusWidget(), Back ? Qt::Key_Backtab : Qt::Key_Tab,
                  Back ? Qt::ShiftModifier : Qt::NoModifier);
}

TEST(DecorLabelWidget, HeightForWidthWrapsAsTheLabelWould) {
  TWindow W("word word word");
  const TMeasure M = MeasureWords(*W.Label);
  // A caption without tags wraps where a line would pass the width; one with tags where it
  // would pass the width less 3 pixels, and takes 3 pixels more to the right and 2 below (the
  // label's own rules).
  struct {
    const char* Caption;
    int Width, Lines, Right, Below;
  } Cases[] = {{"word word word", M.ThreeWords, 1, 0, 0},
               {"word word word", M.ThreeWords - 1, 2, 0, 0},
               {"word word word", M.Word, 3, 0, 0},
               {"<U>word word word</U>", M.ThreeWords + 3, 1, 3, 2},
               {"<U>word word word</U>", M.ThreeWords + 2, 2, 3, 2},
               {"<U>word word word</U>", M.TwoWords + 3, 2, 3, 2},
               {"<U>word word word</U>", M.Word + 3, 3, 3, 2}};
  for (const auto& Case : Cases) {
    W.Label->SetCaption(Case.Caption);
    for (int Shown : {800, 100}) {
      W.LayOutAt(Shown);  // the answers do not depend on the width the label has now
      EXPECT_EQ(W.Label->heightForWidth(Case.Width), Case.Lines * M.LineHeight + Case.Below)
          << Case.Caption << " at width " << Case.Width << " while the label is "
          << W.Label->width() << " wide";
    }
    EXPECT_EQ(W.Label->sizeHint(), QSize(M.ThreeWords + Case.Right, M.LineHeight + Case.Below))
        << Case.Caption;
    // Not shown yet: one unwrapped line high.
    const DecorLabelWidget Hidden(Case.Caption);
    EXPECT_EQ(Hidden.minimumSizeHint(), QSize(0, M.LineHeight + Case.Below)) << Case.Caption;
  }
}

TEST(DecorLabelWidget, TheLayoutGivesTheLabelItsHeightAtEachWidth) {
  TWindow W("<B>Bold</B> words and <I>italic</I> ones, wrapped to the width the layout gives");
  int Last = 0;
  for (int Width : {600, 300, 150}) {
    W.LayOutAt(Width);
    EXPECT_EQ(W.Label->height(), W.Label->heightForWidth(W.Label->width()))
        << "window " << Width << ", label " << W.Label->width() << " wide";
    EXPECT_GT(W.Label->height(), Last) << Width;
    Last = W.Label->height();
    // The label fills the widget: the last line is drawn inside it.
    EXPECT_EQ(W.Label->Label().Width(), W.Label->width());
    EXPECT_EQ(W.Label->Label().Height(), W.Label->height());
  }
}

TEST(DecorLabelWidget, AWindowTooShortForTheTextGrowsToIt) {
  TWindow W("<B>Bold</B> words and <I>italic</I> ones, wrapped to the width the layout gives");
  for (int Width : {600, 150, 100, 300}) {
    W.Window.resize(Width, 0);
    // The new width asks the layout again; the window then takes its new minimum height.
    for (int I = 0; I < 3; ++I) QApplication::processEvents();
    // At least as high as the text needs (a window made wider keeps the height it had).
    EXPECT_GE(W.Label->height(), W.Label->heightForWidth(W.Label->width()))
        << "window " << Width << ", label " << W.Label->width() << " wide";
    EXPECT_GE(W.After->geometry().top(), W.Label->geometry().bottom()) << Width;
  }
}

TEST(DecorLabelWidget, LinksEmitTheirSignals) {
  TWindow W("<A NAME=help>help</A> and <A HREF=\"https://example.org/a b\">site</A>");
  W.LayOutAt(400);
  std::vector<std::string> Opened;
  const TShellOpener Old = SetShellOpener([&](const std::string& Target) {
    Opened.push_back(Target);
    return true;
  });
  QSignalSpy Clicked(W.Label, &DecorLabelWidget::linkClicked);
  QSignalSpy LinkOpened(W.Label, &DecorLabelWidget::linkOpened);
  TDecorLabel& L = W.Label->Label();
  ASSERT_EQ(L.AnchorCount(), 2);
  for (int I = 0; I < 2; ++I) {
    const TRect R = L.Anchor(I).Rect;
    SimulateMouseMove(L, (R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
    SimulateClick(L, (R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
  }
  SetShellOpener(Old);
  ASSERT_EQ(Clicked.count(), 1);
  EXPECT_EQ(Clicked.at(0).at(0).toString(), "help");
  ASSERT_EQ(LinkOpened.count(), 1);
  EXPECT_EQ(LinkOpened.at(0).at(0).toString(), "https://example.org/a b");
  EXPECT_EQ(Opened, std::vector<std::string>{"https://example.org/a b"});
}

TEST(DecorLabelWidget, QtsTabOrderPassesThroughTheLinks) {
  TWindow W("<A NAME=one>one</A> <A NAME=two>two</A>");
  W.LayOutAt(400);
  const TDecorLabel& L = W.Label->Label();
  W.Before->setFocus(Qt::OtherFocusReason);
  Tab();
  EXPECT_TRUE(L.Focused());
  EXPECT_EQ(L.FocusedLink(), 0);
  Tab();
  EXPECT_EQ(L.FocusedLink(), 1);
  Tab();
  EXPECT_TRUE(W.After->hasFocus());
  Tab(true);
  EXPECT_EQ(L.FocusedLink(), 1);
  Tab(true);
  Tab(true);
  EXPECT_TRUE(W.Before->hasFocus());
}

TEST(DecorLabelWidget, ALabelWithoutLinksIsNoTabStopUntilItShowsOne) {
  TWindow W("no links here");
  W.LayOutAt(400);
  W.Before->setFocus(Qt::OtherFocusReason);
  Tab();
  EXPECT_TRUE(W.After->hasFocus());
  W.Label->SetCaption("now <A NAME=one>one</A>");
  W.LayOutAt(400);
  W.Label->Label().Repaint();
  W.Before->setFocus(Qt::OtherFocusReason);
  Tab();
  EXPECT_EQ(W.Label->Label().FocusedLink(), 0);
  W.Label->Label().SetTabStop(false);
  W.Before->setFocus(Qt::OtherFocusReason);
  Tab();
  EXPECT_TRUE(W.After->hasFocus());
}

TEST(DecorLabelWidget, CaptionKeepsItsCharacters) {
  TWindow W(QString::fromUtf8("Gr\u00fc\u00dfe, <B>\u65e5\u672c</B>"));
  EXPECT_EQ(W.Label->Caption(), QString::fromUtf8("Gr\u00fc\u00dfe, <B>\u65e5\u672c</B>"));
  EXPECT_EQ(W.Label->Label().Caption(), "Gr\u00fc\u00dfe, <B>\u65e5\u672c</B>");
}

TEST(DecorLabelWidget, DrawsOnTheBackgroundOfItsWindow) {
  TWindow W("<COLOR=#FF0000>red</COLOR>");
  QPalette P = W.Window.palette();
  P.setColor(QPalette::Window, QColor(0x20, 0x80, 0x40));
  W.Window.setPalette(P);
  // The label made before, and one made after the window's colour changed.
  auto* Label = new DecorLabelWidget("<COLOR=#FF0000>red</COLOR>");
  W.Window.layout()->addWidget(Label);
  W.LayOutAt(300);
  for (DecorLabelWidget* Shown : {W.Label, Label}) {
    const QImage Image = Shown->grab().toImage();
    EXPECT_EQ(Image.pixelColor(Image.width() - 2, Image.height() / 2), QColor(0x20, 0x80, 0x40));
    int Red = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
      for (int X = 0; X < Image.width(); ++X) Red += Image.pixelColor(X, Y) == QColor(255, 0, 0);
    EXPECT_GT(Red, 0);
  }
}

TEST(DecorLabelWidget, TheLabelTakesTheWidgetsFontAndTextColour) {
  TWindow W("plain words");
  W.LayOutAt(400);
  const int Before = W.Label->heightForWidth(400);
  QFont Big("Liberation Serif");
  Big.setPixelSize(30);
  Big.setBold(true);
  W.Label->setFont(Big);
  const TFont& F = W.Label->Label().Font();
  EXPECT_EQ(F.Name(), "Liberation Serif");
  EXPECT_EQ(F.Height(), -30);
  EXPECT_EQ(F.Style(), TFontStyles{fsBold});
  TCanvas& C = W.Label->Label().Canvas();
  C.SetFont(F);
  EXPECT_EQ(W.Label->heightForWidth(400), C.TextHeight("plain words"));
  EXPECT_GT(W.Label->heightForWidth(400), Before);
  // Points turn into pixels at the screen's resolution.
  QFont Points("Liberation Sans", 12);
  W.Label->setFont(Points);
  EXPECT_EQ(F.Height(), -qRound(12 * W.Label->logicalDpiY() / 72.0));
  QPalette P = W.Label->palette();
  P.setColor(QPalette::WindowText, QColor(0, 0, 255));
  W.Label->setPalette(P);
  W.LayOutAt(400);
  const QImage Image = W.Label->grab().toImage();
  int Blue = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X) Blue += Image.pixelColor(X, Y) == QColor(0, 0, 255);
  EXPECT_GT(Blue, 0);
}

TEST(DecorLabelWidget, ScreenReadersMeetTheLabelAndItsLinks) {
  TWindow W("Read the <A NAME=help>help page</A>.");
  W.LayOutAt(400);
  // Depth first from the widget to the label's node.
  std::function<QAccessibleInterface*(QAccessibleInterface*)> FindLabel =
      [&](QAccessibleInterface* Node) -> QAccessibleInterface* {
    if (!Node) return nullptr;
    if (Node->role() == QAccessible::StaticText) return Node;
    for (int I = 0; I < Node->childCount(); ++I)
      if (QAccessibleInterface* Found = FindLabel(Node->child(I))) return Found;
    return nullptr;
  };
  QAccessibleInterface* Label = FindLabel(QAccessible::queryAccessibleInterface(W.Label));
  ASSERT_NE(Label, nullptr);
  EXPECT_EQ(Label->text(QAccessible::Name), "Read the help page.");
  ASSERT_EQ(Label->childCount(), 1);
  EXPECT_EQ(Label->child(0)->role(), QAccessible::Link);
  EXPECT_EQ(Label->child(0)->text(QAccessible::Name), "help page");
}

// The widget the label draws on, which Qt gives the mouse and the keys over it.
QWidget* SurfaceOf(DecorLabelWidget& W) { return W.childAt(1, 1); }

QPoint Middle(const TRect& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

TEST(DecorLabelWidget, TheMouseSelectsAndCtrlCCopies) {
  TWindow W("alpha <B>beta</B> gamma");
  W.LayOutAt(400);
  W.Label->setProperty("selectable", true);
  ASSERT_TRUE(W.Label->selectable());
  TDecorLabel& L = W.Label->Label();
  QWidget* Surface = SurfaceOf(*W.Label);
  ASSERT_NE(Surface, nullptr);
  // From the left of "p" to the right of the "a" that ends "beta".
  const TRect First = AccessibleCharacterRect(L, 2);
  const TRect Last = AccessibleCharacterRect(L, 9);
  const QPoint From(First.Left + 1, Middle(First).y());
  const QPoint To(Last.Right - 1, Middle(Last).y());
  QTest::mousePress(Surface, Qt::LeftButton, Qt::NoModifier, From);
  QTest::mouseMove(Surface, To);
  QTest::mouseRelease(Surface, Qt::LeftButton, Qt::NoModifier, To);
  EXPECT_EQ(W.Label->property("selectedText").toString(), "pha beta");
  EXPECT_TRUE(L.Focused());

  QGuiApplication::clipboard()->setText("unchanged");
  QTest::keyClick(Surface, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "pha beta");
  QTest::keyClick(Surface, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Surface, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "alpha beta gamma");
  EXPECT_EQ(W.Label->selectedText(), "alpha beta gamma");
}

TEST(DecorLabelWidget, APressOnALinkReleasedBesideItClicksNothing) {
  for (const bool Selectable : {false, true}) {
    const std::string Name = Selectable ? "selectable" : "not selectable";
    TWindow W("<A NAME=one>first link</A> plain <A NAME=two>second</A>");
    W.LayOutAt(400);
    W.Label->setSelectable(Selectable);
    QSignalSpy Clicked(W.Label, &DecorLabelWidget::linkClicked);
    QWidget* Surface = SurfaceOf(*W.Label);
    ASSERT_NE(Surface, nullptr);
    const TRect Link = W.Label->Label().Anchor(0).Rect;
    const QPoint OnLink = Middle(Link);
    const QPoint Beside(Link.Right + 10, OnLink.y());
    const QPoint OnOther = Middle(W.Label->Label().Anchor(1).Rect);
    for (const QPoint& Release : {Beside, OnOther}) {
      QTest::mouseMove(Surface, OnLink);
      QTest::mousePress(Surface, Qt::LeftButton, Qt::NoModifier, OnLink);
      QTest::mouseMove(Surface, Release);
      QTest::mouseRelease(Surface, Qt::LeftButton, Qt::NoModifier, Release);
      EXPECT_EQ(Clicked.count(), 0) << Name << " released at " << Release.x();
    }
    // A click that stays on the link clicks it.
    QTest::mouseMove(Surface, OnLink);
    QTest::mouseClick(Surface, Qt::LeftButton, Qt::NoModifier, OnLink);
    ASSERT_EQ(Clicked.count(), 1) << Name;
    EXPECT_EQ(Clicked.at(0).at(0).toString(), "one");
  }
}

TEST(WidgetHost, NeedsAContainer) {
  test::ExpectRaises<EInvalidOperation>([] { TWidgetHost Host(nullptr); },
                                        "TWidgetHost needs a container widget, not nullptr");
}

}  // namespace
}  // namespace decor::qt
