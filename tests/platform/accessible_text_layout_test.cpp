// What a screen reader learns of a control that lays its text out itself, through Qt's text
// interface of the control's widget: characters where the layout draws them (on the screen),
// the drawn lines, the runs' attributes and the selection, all in UTF-16 offsets of a text
// whose characters take one to four bytes.

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/controls/Accessibility.h>
#include <DecorLabel/platform/controls/AccessibleTextLayout.h>
#include <DecorLabel/platform/controls/GraphicControl.h>
#include <DecorLabel/platform/core/Utf8.h>
#include <DecorLabel/platform/forms/Form.h>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "widget_of.h"

namespace decor::platform {

static void PrintTo(const TRect& R, std::ostream* Out) {
  *Out << "(" << R.Left << ", " << R.Top << ")-(" << R.Right << ", " << R.Bottom << ")";
}

namespace {

using decor::test::WidgetOf;

// "Grüße 😀 Welt link": bytes G0 r1 ü2 ß4 e6 _7 😀8 _12 W13 e14 l15 t16 _17 l18 i19 n20 k21
// (22 bytes); UTF-16 units G0 r1 ü2 ß3 e4 _5 😀6 _8 W9 ... k17 (18 units, the emoji two).
const std::string Shown = "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80 Welt link";
constexpr int Units = 18;
// The byte where the character of each code unit begins.
constexpr std::size_t ByteOfUnit[Units] = {0, 1, 2, 4, 6, 7, 8, 8, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
// The byte where the blank that the first line wrapped at begins: drawn nowhere.
constexpr std::size_t WrapBlank = 12;

using TAttributes = IAccessibleTextLayout::TTextAttributes;
// The runs of equal attributes, in bytes: "Grüße ", "😀 " bold, "Welt " italic, "link" a link.
struct TRun {
  std::size_t Begin, End;
  TAttributes Attributes;
};
const std::vector<TRun> Runs = {
    {0, 8, {"Sans", 10, false, false, false, 0x00336699, false}},
    {8, 13, {"Serif", 12, true, false, false, 0x00000000, false}},
    {13, 18, {"Sans", 10, false, true, false, 0x00336699, false}},
    {18, 22, {"Sans", 10, false, false, true, 0x00FF0000, true}},
};

// A label that lays out Shown itself, as the formatted label does: two drawn lines, wrapped at
// the blank after the emoji (there is no line feed), each character as wide as its canvas
// measures it; a link at the end; a selection of its own that it announces.
class TLaidOutLabel : public TGraphicControl, public IAccessibleLinks, public IAccessibleTextLayout {
 public:
  explicit TLaidOutLabel(TComponent* Owner) : TGraphicControl(Owner) {}

  std::string AccessibleText() override { return Shown; }
  std::vector<TLink> AccessibleLinks() override {
    const TRect First = AccessibleCharacterRect(18), Last = AccessibleCharacterRect(21);
    return {{"link", "https://example.org/", {Rect(First.Left, First.Top, Last.Right, Last.Bottom)}, 18, 22}};
  }
  int AccessibleFocusedLink() const override { return -1; }
  void AccessibleActivateLink(int) override {}

  TRect AccessibleCharacterRect(std::size_t Offset) override {
    for (const TChar& C : Chars())
      if (C.Begin <= Offset && Offset < C.End) return C.Place;
    return {};
  }
  std::size_t AccessibleOffsetAt(const TPoint& Point) override {
    for (const TChar& C : Chars())
      if (C.Place.Left <= Point.X && Point.X < C.Place.Right && C.Place.Top <= Point.Y &&
          Point.Y < C.Place.Bottom)
        return C.Begin;
    return std::string::npos;
  }
  std::vector<TLineRange> AccessibleLines() override { return {{0, WrapBlank + 1}, {WrapBlank + 1, Shown.size()}}; }
  TAttributes AccessibleAttributes(std::size_t Offset, std::size_t& Begin, std::size_t& End) override {
    for (const TRun& R : Runs)
      if (Offset < R.End) {
        Begin = R.Begin;
        End = R.End;
        return R.Attributes;
      }
    Begin = End = Shown.size();
    return {};
  }
  bool AccessibleSelection(std::size_t& Begin, std::size_t& End) override {
    Begin = FSelected.Begin;
    End = FSelected.End;
    return Begin < End;
  }
  void SetAccessibleSelection(std::size_t Begin, std::size_t End) override {
    FSelected = {Begin, End};
    NotifyAccessibleSelectionChanged(*this);
  }

 private:
  struct TChar {
    std::size_t Begin, End;
    TRect Place;
  };
  std::vector<TChar> Chars() {
    std::vector<TChar> All;
    const int Height = Canvas().TextHeight(Shown);
    int X = 0, Y = 0;
    for (const TUtf8Char C : Utf8Chars(Shown)) {
      const std::string Char = Shown.substr(C.Pos, C.Length);
      if (C.Pos == WrapBlank) {
        All.push_back({C.Pos, C.Pos + C.Length, {}});
        X = 0;
        Y = Height;
        continue;
      }
      const int Width = Canvas().TextWidth(Char);
      All.push_back({C.Pos, C.Pos + C.Length, Bounds(X, Y, Width, Height)});
      X += Width;
    }
    return All;
  }

  TLineRange FSelected;
};

// Name:value pairs of an attribute string "a:1;b:2".
std::map<std::string, std::string> Pairs(const QString& Attributes) {
  std::map<std::string, std::string> All;
  for (const QString& Pair : Attributes.split(u';', Qt::SkipEmptyParts)) {
    const qsizetype Colon = Pair.indexOf(u':');
    All[Pair.left(Colon).toStdString()] = Pair.mid(Colon + 1).toStdString();
  }
  return All;
}

class AccessibleTextLayoutTest : public ::testing::Test {
 protected:
  AccessibleTextLayoutTest() {
    Form.SetBounds(40, 30, 400, 200);
    Label->SetParent(&Form);
    Label->SetName("LaidOut");
    Label->SetBounds(25, 35, 300, 100);
    Form.Show();
    Widget = WidgetOf(*Label);
    Iface = Widget ? QAccessible::queryAccessibleInterface(Widget) : nullptr;
    Text = Iface ? Iface->textInterface() : nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(Text) << "no text interface on the label's widget";
    ASSERT_EQ(Text->text(0, -1).toStdString(), Shown);
    ASSERT_EQ(Text->characterCount(), Units);
  }

  TForm Form{nullptr};
  TLaidOutLabel* Label = new TLaidOutLabel(&Form);
  QWidget* Widget = nullptr;
  QAccessibleInterface* Iface = nullptr;
  QAccessibleTextInterface* Text = nullptr;
};

// Each code unit's character is where the layout draws it, on the screen (the label lies
// neither at the screen's nor at its window's origin); the emoji's two units share one place;
// the blank the line wrapped at and offsets past the text have none.
TEST_F(AccessibleTextLayoutTest, CharactersAreWhereTheLayoutDrawsThemOnTheScreen) {
  const TPoint Origin = Label->ClientToScreen({0, 0});
  ASSERT_NE(Origin, (TPoint{Label->Left(), Label->Top()}));
  for (int Unit = 0; Unit < Units; ++Unit) {
    TRect Drawn = Label->AccessibleCharacterRect(ByteOfUnit[Unit]);
    if (Drawn != TRect{}) OffsetRect(Drawn, Origin.X, Origin.Y);
    const QRect Told = Text->characterRect(Unit);
    const TRect Read{Told.left(), Told.top(), Told.left() + Told.width(), Told.top() + Told.height()};
    EXPECT_EQ(Read, Drawn) << "unit " << Unit;
  }
  EXPECT_EQ(Text->characterRect(7), Text->characterRect(6)) << "the emoji's halves";
  EXPECT_TRUE(Text->characterRect(8).isEmpty()) << "the blank the line wrapped at";
  EXPECT_FALSE(Text->characterRect(9).isEmpty());
  for (int Past : {-1, Units, Units + 5}) EXPECT_TRUE(Text->characterRect(Past).isEmpty()) << Past;
}

// The middle of each drawn character is read back as the first unit of that character; a
// point beside the text is no offset.
TEST_F(AccessibleTextLayoutTest, PointsFindTheCharacterDrawnThere) {
  for (int Unit = 0; Unit < Units; ++Unit) {
    const QRect Place = Text->characterRect(Unit);
    if (Place.isEmpty()) continue;
    const int First = Unit > 0 && ByteOfUnit[Unit - 1] == ByteOfUnit[Unit] ? Unit - 1 : Unit;
    EXPECT_EQ(Text->offsetAtPoint(Place.center()), First) << "unit " << Unit;
  }
  const TPoint Beside = Label->ClientToScreen({Label->Width() - 2, Label->Height() - 2});
  EXPECT_EQ(Text->offsetAtPoint(QPoint(Beside.X, Beside.Y)), -1);
}

// Lines are the drawn lines, though the text has no line feed; paragraphs still follow line
// feeds (the whole text here).
TEST_F(AccessibleTextLayoutTest, LinesAreTheDrawnLines) {
  const QString First = QString::fromStdString(Shown.substr(0, WrapBlank + 1));
  const QString Second = QString::fromStdString(Shown.substr(WrapBlank + 1));
  const struct {
    const char* Name;
    QAccessible::TextBoundaryType Unit;
    QString (QAccessibleTextInterface::*Ask)(int, QAccessible::TextBoundaryType, int*, int*) const;
    int Offset;
    int Begin, End;
    QString Expected;
  } Cases[] = {
      {"line at the start", QAccessible::LineBoundary, &QAccessibleTextInterface::textAtOffset, 0, 0, 9, First},
      {"line at the emoji's second half", QAccessible::LineBoundary, &QAccessibleTextInterface::textAtOffset, 7, 0, 9, First},
      {"line at the wrap blank", QAccessible::LineBoundary, &QAccessibleTextInterface::textAtOffset, 8, 0, 9, First},
      {"line after the emoji", QAccessible::LineBoundary, &QAccessibleTextInterface::textAtOffset, 9, 9, 18, Second},
      {"line at the end", QAccessible::LineBoundary, &QAccessibleTextInterface::textAtOffset, Units, 9, 18, Second},
      {"line before the second", QAccessible::LineBoundary, &QAccessibleTextInterface::textBeforeOffset, 12, 0, 9, First},
      {"line before the first", QAccessible::LineBoundary, &QAccessibleTextInterface::textBeforeOffset, 3, 0, 0, {}},
      {"line after the first", QAccessible::LineBoundary, &QAccessibleTextInterface::textAfterOffset, 2, 9, 18, Second},
      {"line after the last", QAccessible::LineBoundary, &QAccessibleTextInterface::textAfterOffset, 10, 18, 18, {}},
      {"paragraph", QAccessible::ParagraphBoundary, &QAccessibleTextInterface::textAtOffset, 10, 0, 18, QString::fromStdString(Shown)},
  };
  for (const auto& C : Cases) {
    int Begin = -1, End = -1;
    const QString Piece = (Text->*C.Ask)(C.Offset, C.Unit, &Begin, &End);
    EXPECT_EQ(Begin, C.Begin) << C.Name;
    EXPECT_EQ(End, C.End) << C.Name;
    EXPECT_EQ(Piece.toStdString(), C.Expected.toStdString()) << C.Name;
  }
}

// Every unit reads the attributes of its run, under the names readers know, with the run's
// extent in units.
TEST_F(AccessibleTextLayoutTest, AttributesAreTheRunsAsDrawn) {
  using TPairs = std::map<std::string, std::string>;
  const TPairs Plain = {{"font-family", "Sans"}, {"font-size", "10pt"}, {"font-weight", "400"},
                        {"font-style", "normal"}, {"color", "rgb(153,102,51)"}};
  TPairs Bold = {{"font-family", "Serif"}, {"font-size", "12pt"}, {"font-weight", "700"},
                 {"font-style", "normal"}, {"color", "rgb(0,0,0)"}};
  TPairs Italic = Plain;
  Italic["font-style"] = "italic";
  TPairs Link = Plain;
  Link["text-underline-style"] = "solid";
  Link["text-underline-type"] = "single";
  Link["color"] = "rgb(0,0,255)";
  const struct {
    int Begin, End;
    TPairs Pairs;
  } Expected[] = {{0, 6, Plain}, {6, 9, Bold}, {9, 14, Italic}, {14, 18, Link}};
  for (const auto& Run : Expected)
    for (int Unit = Run.Begin; Unit < Run.End; ++Unit) {
      int Begin = -1, End = -1;
      const QString Attributes = Text->attributes(Unit, &Begin, &End);
      EXPECT_EQ(Begin, Run.Begin) << "unit " << Unit;
      EXPECT_EQ(End, Run.End) << "unit " << Unit;
      EXPECT_EQ(Pairs(Attributes), Run.Pairs) << "unit " << Unit << ": " << Attributes.toStdString();
    }
  for (int Past : {-1, Units}) {
    int Begin = 0, End = 0;
    EXPECT_TRUE(Text->attributes(Past, &Begin, &End).isEmpty()) << Past;
    EXPECT_EQ(Begin, -1) << Past;
    EXPECT_EQ(End, -1) << Past;
  }
}

// A reader sets, replaces and removes the label's selection in units and reads it back so; a
// bound inside the emoji is the emoji's start; while text is selected the label says its text
// can be selected.
TEST_F(AccessibleTextLayoutTest, ReadersSelectInUnits) {
  const auto Selection = [&] {
    int Begin = -1, End = -1;
    Text->selection(0, &Begin, &End);
    return std::vector<int>{Text->selectionCount(), Begin, End, static_cast<int>(Iface->state().selectableText)};
  };
  EXPECT_EQ(Selection(), (std::vector<int>{0, 0, 0, false})) << "at first";
  const struct {
    const char* Name;
    std::function<void()> Act;
    std::size_t Begin, End;     // as the label takes it
    std::vector<int> ReadBack;  // count, begin, end, selectable
  } Cases[] = {
      {"set", [&] { Text->setSelection(0, 1, 9); }, 1, 13, {1, 1, 9, true}},
      {"set inside the emoji", [&] { Text->setSelection(0, 2, 7); }, 2, 8, {1, 2, 6, true}},
      {"set backwards", [&] { Text->setSelection(0, 18, 9); }, 13, 22, {1, 9, 18, true}},
      {"set to the end", [&] { Text->setSelection(0, 14, -1); }, 18, 22, {1, 14, 18, true}},
      {"another selection replaces it", [&] { Text->addSelection(3, 5); }, 4, 7, {1, 3, 5, true}},
      {"no second selection", [&] { Text->setSelection(1, 0, 2); }, 4, 7, {1, 3, 5, true}},
      {"removed", [&] { Text->removeSelection(0); }, 0, 0, {0, 0, 0, false}},
  };
  for (const auto& C : Cases) {
    C.Act();
    std::size_t Begin = 0, End = 0;
    Label->AccessibleSelection(Begin, End);
    EXPECT_EQ(Begin, C.Begin) << C.Name;
    EXPECT_EQ(End, C.End) << C.Name;
    EXPECT_EQ(Selection(), C.ReadBack) << C.Name;
  }
}

// The selection changes that reach Qt's accessibility while a recorder lives (it stands in for
// the desktop's bridge).
struct TSelectionNews {
  const QObject* Object;
  int Begin, End;
  bool operator==(const TSelectionNews&) const = default;
  friend void PrintTo(const TSelectionNews& News, std::ostream* Out) {
    *Out << News.Object << " [" << News.Begin << ", " << News.End << ")";
  }
};
std::vector<TSelectionNews> Recorded;
void Record(QAccessibleEvent* Event) {
  if (Event->type() != QAccessible::TextSelectionChanged) return;
  const auto* Selection = static_cast<QAccessibleTextSelectionEvent*>(Event);
  Recorded.push_back({Selection->object(), Selection->selectionStart(), Selection->selectionEnd()});
}
class TSelectionRecorder {
 public:
  TSelectionRecorder() : FHandler(QAccessible::installUpdateHandler(Record)) { Recorded.clear(); }
  ~TSelectionRecorder() { QAccessible::installUpdateHandler(FHandler); }

 private:
  QAccessible::UpdateHandler FHandler;
};

// A label that announces its new selection tells readers the selected units of its widget;
// no selection is -1 to -1, as Qt's widgets say it. Qt passes news on only while its
// accessibility is on, which a program cannot turn on itself: ctest runs this test again where
// a reader's bus turns it on (on_accessibility_bus.sh); elsewhere it is skipped.
TEST_F(AccessibleTextLayoutTest, SelectionChangesReachReadersInUnits) {
  if (!std::getenv("DECORLABEL_ACCESSIBILITY_BUS")) GTEST_SKIP() << "needs on_accessibility_bus.sh";
  ASSERT_TRUE(WaitUntil([] { return QAccessible::isActive(); }, 60)) << "Qt's accessibility stayed off";
  TSelectionRecorder Recorder;
  Label->SetAccessibleSelection(4, 13);   // ß to the wrap blank
  Label->SetAccessibleSelection(13, 22);  // the second line
  Label->SetAccessibleSelection(0, 0);
  EXPECT_EQ(Recorded, (std::vector<TSelectionNews>{{Widget, 3, 9}, {Widget, 9, 18}, {Widget, -1, -1}}));
}

}  // namespace
}  // namespace decor::platform
