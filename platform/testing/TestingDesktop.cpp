// Test support for what the desktop provides: right clicks and the popup menu on screen, what
// the accessibility interfaces report, and the desktop's palette (Testing.h).

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include "AccessibilityPrivate.h"
#include "ControlPrivate.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPalette>
#include <QWindow>

#include <optional>

namespace decor::platform {

namespace {

// Only the popup on top is considered, so with a submenu open that is the menu returned. Another
// kind of popup, such as a combo box list, fails the cast and throws as if nothing were open.
QMenu& ShownMenu() {
  auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!Menu || !Menu->isVisible()) throw EInvalidOperation("No popup menu is shown");
  return *Menu;
}

// An item's caption as the program gave it ("&&" back to "&").
std::string CaptionOf(const QAction* Action) {
  // "Save && Exit" becomes "Save & Exit", while the single mark in "&Open" stays, so callers must
  // give captions with their accelerator marks.
  QString Text = Action->text();
  Text.replace(QStringLiteral("&&"), QStringLiteral("&"));
  return Text.toStdString();
}

// A role without a name here is reported by its number, so it can still be told apart from the
// others.
std::string RoleName(QAccessible::Role Role) {
  switch (Role) {
    case QAccessible::StaticText: return "static text";
    case QAccessible::Link: return "link";
    case QAccessible::Client: return "client";
    case QAccessible::Window: return "window";
    case QAccessible::Dialog: return "dialog";
    case QAccessible::AlertMessage: return "alert";
    case QAccessible::Notification: return "notification";
    case QAccessible::Grouping: return "grouping";
    case QAccessible::Graphic: return "graphic";
    case QAccessible::PageTabList: return "page tab list";
    case QAccessible::PageTab: return "page tab";
    case QAccessible::EditableText: return "editable text";
    default: return "role " + std::to_string(static_cast<int>(Role));
  }
}

// Copies an interface and everything below it into plain values, calling itself for each child, so
// the result can be kept after the widgets have changed or gone.
TAccessibleNode Describe(QAccessibleInterface& Iface) {
  TAccessibleNode Node;
  Node.Role = RoleName(Iface.role());
  Node.Name = Iface.text(QAccessible::Name).toStdString();
  Node.Description = Iface.text(QAccessible::Description).toStdString();
  Node.Focused = Iface.state().focused;
  Node.Modal = Iface.state().modal;
  Node.Editable = Iface.state().editable;
  Node.Password = Iface.state().passwordEdit;
  // The relation describes the other object: one returned as Labelled is labelled by this one, so
  // its name goes to LabelFor. The loop after this one asks for the reverse.
  for (const auto& [Other, Relation] : Iface.relations(QAccessible::Labelled))
    if (Other) Node.LabelFor.push_back(Other->text(QAccessible::Name).toStdString());
  for (const auto& [Other, Relation] : Iface.relations(QAccessible::Label))
    if (Other) Node.LabelledBy.push_back(Other->text(QAccessible::Name).toStdString());
  if (QAccessibleTextInterface* Text = Iface.textInterface()) {
    Node.HasText = true;
    const int Count = Text->characterCount();
    Node.Text = Text->text(0, Count).toStdString();
    // Each call returns the run around Offset, and the next starts where it ended: with 10
    // characters and runs 0 to 4 and 4 to 10, Offset goes 0, 4, 10. An interface that leaves End
    // at 0 stops the loop at once.
    for (int Offset = 0; Offset < Count;) {
      int Start = 0, End = 0;
      const QString Attributes = Text->attributes(Offset, &Start, &End);
      if (End <= Offset) break;  // a run must move on
      Node.TextRuns.push_back({Start, End, Attributes.toStdString()});
      Offset = End;
    }
  }
  if (QAccessibleActionInterface* Actions = Iface.actionInterface())
    for (const QString& Name : Actions->actionNames()) Node.Actions.push_back(Name.toStdString());
  const QAccessibleInterface* Focus = Iface.focusChild();
  for (int I = 0; I < Iface.childCount(); ++I) {
    QAccessibleInterface* Child = Iface.child(I);
    if (!Child) continue;
    // Only a direct child can match; focus deeper down does not set this. The index counts as the
    // interface does, null children included.
    if (Child == Focus) Node.FocusChild = I;
    Node.Children.push_back(Describe(*Child));
    // The index is asked of the interface instead of copied from I, so a test can see whether
    // child and indexOfChild agree.
    Node.Children.back().IndexInParent = Iface.indexOfChild(Child);
  }
  return Node;
}

// The palette before the first simulated one.
std::optional<QPalette>& StartPalette() {
  // An empty value means that no simulated palette is in force.
  static std::optional<QPalette> Palette;
  return Palette;
}

// Qt owns the interface and drops it with the widget, so the reference must not be kept beyond the
// control's life.
QAccessibleInterface& AccessibleOf(TControl& Control) {
  QAccessibleInterface* Iface = QAccessible::queryAccessibleInterface(ControlAccess::Widget(Control));
  if (!Iface) throw EInvalidOperation("No accessible interface for " + Control.Name());
  return *Iface;
}

}  // namespace

// Items come in menu order. Separators are actions too and have their own entries.
std::vector<std::string> ShownPopupItems() {
  std::vector<std::string> Items;
  for (const QAction* Action : ShownMenu().actions()) Items.push_back(CaptionOf(Action));
  return Items;
}

// The caption must match in full, as ShownPopupItems returns it; when several items share it, the
// first one is picked.
void SimulatePopupPick(const std::string& Caption) {
  QMenu& Menu = ShownMenu();
  for (QAction* Action : Menu.actions()) {
    if (CaptionOf(Action) != Caption) continue;
    // As a click on the item: the menu closes, then the item reports it was picked.
    Menu.hide();
    // Qt ignores a trigger on a disabled action, so picking a disabled item closes the menu and
    // does nothing more.
    Action->trigger();
    return;
  }
  throw EInvalidOperation("No item '" + Caption + "' in the popup menu");
}

void SimulateDesktopPalette(const TDesktopPalette& Palette) {
  // Saved only once, so after several simulations in a row the restore still returns to the real
  // desktop palette and not to an earlier simulated one.
  if (!StartPalette()) StartPalette() = QApplication::palette();
  // Starts from the palette in force, so roles not set below keep their colours, including any
  // from a previous simulation.
  QPalette P = QApplication::palette();
  const auto Set = [&](QPalette::ColorRole Role, TColor Color) {
    // Without a colour group, setColor changes the active, inactive and disabled colours together.
    P.setColor(Role, QColor(GetRValue(Color), GetGValue(Color), GetBValue(Color)));
  };
  Set(QPalette::Window, Palette.Window);
  Set(QPalette::WindowText, Palette.WindowText);
  Set(QPalette::Base, Palette.Base);
  Set(QPalette::Text, Palette.Text);
  Set(QPalette::Button, Palette.Button);
  Set(QPalette::ButtonText, Palette.ButtonText);
  Set(QPalette::Highlight, Palette.Highlight);
  Set(QPalette::HighlightedText, Palette.HighlightedText);
  Set(QPalette::Link, Palette.Link);
  Set(QPalette::ToolTipBase, Palette.ToolTipBase);
  Set(QPalette::ToolTipText, Palette.ToolTipText);
  // clNone leaves the role as it was.
  if (Palette.Light != clNone) Set(QPalette::Light, Palette.Light);
  if (Palette.Dark != clNone) Set(QPalette::Dark, Palette.Dark);
  // Disabled text is the window text toned down towards the window.
  const QColor Text = P.color(QPalette::WindowText), Back = P.color(QPalette::Window);
  // Must come after WindowText is set above, which also overwrites the disabled colour. Each
  // channel is the mean of text and window: 0 on 240 gives 120.
  P.setColor(QPalette::Disabled, QPalette::WindowText,
             QColor((Text.red() + Back.red()) / 2, (Text.green() + Back.green()) / 2, (Text.blue() + Back.blue()) / 2));
  QApplication::setPalette(P);
}

// Clearing the saved palette lets the next simulation record the desktop afresh and makes a second
// restore harmless.
void RestoreDesktopPalette() {
  if (!StartPalette()) return;
  QApplication::setPalette(*StartPalette());
  StartPalette().reset();
}

TAccessibleNode DescribeAccessible(TControl& Control) { return Describe(AccessibleOf(Control)); }

namespace {

// The part of Control's accessible interface at Path (the index of a child, of its child and
// so on), and in Where what it is called in messages.
QAccessibleInterface& AccessiblePart(TControl& Control, const std::vector<int>& Path, std::string& Where) {
  // An empty Path yields the control's own interface. With Path {1, 0}, child 1 is fetched and
  // then its child 0, and Where grows to "child 0 of child 1 of" the control's name.
  QAccessibleInterface* Iface = &AccessibleOf(Control);
  Where = Control.Name();
  for (int Child : Path) {
    Iface = Iface->child(Child);
    // Where still names the parent here, so the message tells at which step the path broke off.
    if (!Iface)
      throw EInvalidOperation("No accessible child " + std::to_string(Child) + " of " + Where);
    Where = "child " + std::to_string(Child) + " of " + Where;
  }
  return *Iface;
}

QAccessibleTextInterface& AccessibleTextOf(TControl& Control, const std::vector<int>& Path = {}) {
  std::string Where;
  QAccessibleTextInterface* Text = AccessiblePart(Control, Path, Where).textInterface();
  if (!Text) throw EInvalidOperation("No accessible text in " + Where);
  return *Text;
}

}  // namespace

TAccessibleTextPiece AccessibleTextPiece(TControl& Control, TTextSide Side, TTextUnit Unit,
                                         int Offset, const std::vector<int>& Path) {
  QAccessibleTextInterface& Text = AccessibleTextOf(Control, Path);
  // The unit's value is the index into this table, so the entries must stay in the order of
  // TTextUnit, and a new unit needs its entry at the matching position.
  const QAccessible::TextBoundaryType Boundary[] = {
      QAccessible::CharBoundary, QAccessible::WordBoundary,      QAccessible::SentenceBoundary,
      QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary};
  const QAccessible::TextBoundaryType Type = Boundary[static_cast<int>(Unit)];
  TAccessibleTextPiece Piece;
  // The call fills in Begin and End along with returning the text. A side that is neither Before
  // nor At is taken as after.
  const QString Found = Side == TTextSide::Before ? Text.textBeforeOffset(Offset, Type, &Piece.Begin, &Piece.End)
                        : Side == TTextSide::At   ? Text.textAtOffset(Offset, Type, &Piece.Begin, &Piece.End)
                                                  : Text.textAfterOffset(Offset, Type, &Piece.Begin, &Piece.End);
  Piece.Text = Found.toStdString();
  return Piece;
}

// Edits through the accessibility interface, as an assistive tool does, so no key events are sent
// and the focus does not matter.
void SimulateAccessibleTextEdit(TControl& Control, int Start, int End, const std::string& Text) {
  QAccessibleEditableTextInterface* Editable = AccessibleOf(Control).editableTextInterface();
  if (!Editable) throw EInvalidOperation("No accessible editable text in " + Control.Name());
  Editable->replaceText(Start, End, QString::fromStdString(Text));
}

TRect AccessibleCharacterRect(TControl& Control, int Offset) {
  // Accessibility rectangles are in screen coordinates; subtracting the widget's screen origin
  // makes them local. With the widget at (100, 200), a character at (112, 205) is returned at (12,
  // 5).
  const QRect R = AccessibleTextOf(Control).characterRect(Offset).translated(
      -ControlAccess::Widget(Control)->mapToGlobal(QPoint(0, 0)));
  // Adding the width gives an exclusive right edge; QRect::right() is one less.
  return Rect(R.left(), R.top(), R.left() + R.width(), R.top() + R.height());
}

// The inverse of AccessibleCharacterRect: the local point is moved to screen coordinates, which
// the interface expects.
int AccessibleOffsetAt(TControl& Control, TPoint Local) {
  return AccessibleTextOf(Control).offsetAtPoint(
      ControlAccess::Widget(Control)->mapToGlobal(QPoint(Local.X, Local.Y)));
}

std::size_t AccessibleOrderVisits() { return AccessibleWork().OrderVisits; }
std::size_t AccessibleLinkTextsGathered() { return AccessibleWork().LinkTexts; }

// Reads the owner the window system is told of, not the widget's parent. A form whose native
// window has not been created yet has no handle and so reports no owner.
TForm* OwnerWindowOf(TForm& Form) {
  const QWindow* Window = ControlAccess::Widget(Form)->windowHandle();
  const QWindow* Owner = Window ? Window->transientParent() : nullptr;
  if (!Owner) return nullptr;
  // A QWindow does not lead back to its widget, so the top-level widgets are searched for the one
  // using it. An owner that is not a form gives null.
  for (QWidget* W : QApplication::topLevelWidgets())
    if (W->windowHandle() == Owner) return dynamic_cast<TForm*>(ControlAccess::FromWidget(W));
  return nullptr;
}

void SimulateAccessibleAction(TControl& Control, const std::vector<int>& Path,
                              const std::string& Action) {
  std::string Where;
  QAccessibleInterface* Iface = &AccessiblePart(Control, Path, Where);
  QAccessibleActionInterface* Actions = Iface->actionInterface();
  const QString Name = QString::fromStdString(Action);
  // The name is checked first, so a misspelt or unsupported action raises an error instead of
  // passing unnoticed. Upper and lower case must match.
  if (!Actions || !Actions->actionNames().contains(Name))
    throw EInvalidOperation("No action '" + Action + "' on accessible " + Where);
  Actions->doAction(Name);
}

}  // namespace decor::platform
