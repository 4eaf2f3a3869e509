// What screen readers are told of a control's own text layout beside its text: the attributes
// of a run as the desktop's bridge passes them on, and the news that the selection changed.

#include <DecorLabel/platform/controls/AccessibleTextLayout.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include "AccessibilityPrivate.h"
#include "ControlPrivate.h"

#include <QAccessible>
#include <QStringList>

namespace decor::platform {

// Choices where readers' conventions leave room: every run names its font, size, weight (400 or
// 700) and style; underline only where drawn (as for links); a family loses any ';' and ':',
// which the bridge's "name:value;" list cannot carry; whether the run is a link is left to the
// link children.
QString AttributesAsRead(const IAccessibleTextLayout::TTextAttributes& Attributes) {
  QString Family = QString::fromStdString(Attributes.FontName);
  Family.remove(u';').remove(u':');
  QStringList Parts{
      QStringLiteral("font-family:") + Family,
      QStringLiteral("font-size:%1pt").arg(Attributes.PointSize),
      QStringLiteral("font-weight:%1").arg(Attributes.Bold ? 700 : 400),
      QString::fromLatin1(Attributes.Italic ? "font-style:italic" : "font-style:normal"),
  };
  if (Attributes.Underline)
    Parts << QStringLiteral("text-underline-style:solid")
          << QStringLiteral("text-underline-type:single");
  Parts << QStringLiteral("color:rgb(%1,%2,%3)")
               .arg(int{GetRValue(Attributes.Color)})
               .arg(int{GetGValue(Attributes.Color)})
               .arg(int{GetBValue(Attributes.Color)});
  return Parts.join(u';');
}

void NotifyAccessibleSelectionChanged(TControl& Control) {
  if (!QAccessible::isActive()) return;
  // The selection in the offsets readers know, read back through the control's text interface.
  QAccessibleInterface* Iface = QAccessible::queryAccessibleInterface(ControlAccess::Widget(Control));
  QAccessibleTextInterface* Text = Iface ? Iface->textInterface() : nullptr;
  if (!Text) return;
  int Start = -1, End = -1;
  if (Text->selectionCount() > 0) Text->selection(0, &Start, &End);
  QAccessibleTextSelectionEvent Event(Iface, Start, End);
  QAccessible::updateAccessibility(&Event);
}

}  // namespace decor::platform
