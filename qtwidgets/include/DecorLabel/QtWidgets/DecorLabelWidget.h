#pragma once
// DecorLabelWidget: a formatted label (TDecorLabel) as a Qt widget, for any Qt layout. It wraps
// its caption to the width the layout gives it (height for width), and tells of its links by
// signals.

#include <DecorLabel/QtWidgets/Export.h>
#include <DecorLabel/components/DecorLabel.h>

#include <QWidget>

#include <memory>

namespace decor::qt {

// A formatted label for Qt layouts; see the file's description.
class DECORLABEL_QTWIDGETS_EXPORT DecorLabelWidget : public QWidget {
  Q_OBJECT
  // Whether the mouse and the keys select the label's text (see setSelectable).
  Q_PROPERTY(bool selectable READ selectable WRITE setSelectable)
  // The selected text, read only (see selectedText).
  Q_PROPERTY(QString selectedText READ selectedText)

 public:
  // Word wrap on: the label takes the width the layout gives it and the height its caption
  // needs there. Needs a QApplication.
  explicit DecorLabelWidget(QWidget* Parent = nullptr);
  explicit DecorLabelWidget(const QString& Caption, QWidget* Parent = nullptr);
  ~DecorLabelWidget() override;

  // The caption in the label's tag language ("<B>", "<A NAME=...>", ...).
  QString Caption() const;
  void SetCaption(const QString& Value);

  // Whether the mouse and the keys select the label's text (off by default; see
  // TDecorLabel::Selectable): a drag, a double or triple click, Ctrl+A; Ctrl+C copies it.
  bool selectable() const;
  void setSelectable(bool Value);
  // The selected text without tags, lines ending in "\n"; empty when nothing is selected.
  QString selectedText() const;

  // The label, for its other properties (alignment, InnerSpace, bevel, OnGetParameter ...).
  // After a change that alters the text's size, call updateGeometry(). Its font and text
  // colour follow the widget's (QWidget::font() and the palette's window text) whenever those
  // change; a font set on the label itself holds until they change again.
  TDecorLabel& Label();
  const TDecorLabel& Label() const;

  // The width of the caption unwrapped, and its height there.
  QSize sizeHint() const override;
  // No width (the label wraps to whatever width it is given); the height of the caption at
  // the width the widget has while it is shown (unwrapped before): a window is never made too
  // short for the text, and grows when a narrower width wraps it onto more lines.
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  // The height of the caption wrapped to Width.
  int heightForWidth(int Width) const override;

 protected:
  // A new width asks the layout again for the minimum height (see minimumSizeHint).
  void resizeEvent(QResizeEvent* Event) override;
  // A new font of the widget (which the label takes through its host) asks the layout again.
  void changeEvent(QEvent* Event) override;

 signals:
  // A link other than HREF was clicked or activated from the keyboard: its NAME (or other
  // attribute's) value.
  void linkClicked(const QString& Name);
  // An HREF link was handed to the desktop's opener: its target.
  void linkOpened(const QString& Target);

 private:
  DECORLABEL_QTWIDGETS_NO_EXPORT QSize SizeAt(int Width) const;

  struct DECORLABEL_QTWIDGETS_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace decor::qt
