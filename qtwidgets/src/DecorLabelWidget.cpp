/*
 * Places a TDecorLabel inside a QWidget by way of a TWidgetHost and translates between the two
 * sides. Strings cross as UTF-8, the label's two link events leave as signals, and Qt's size
 * questions are answered by measuring the caption in SizeAt. Since a layout keeps the sizes it was
 * told, a change of caption, font or width has to end in updateGeometry.
 */
#include <DecorLabel/QtWidgets/DecorLabelWidget.h>
#include <DecorLabel/platform/controls/WidgetHost.h>

#include <QResizeEvent>

namespace decor::qt {

struct DecorLabelWidget::Impl {
  std::unique_ptr<platform::TWidgetHost> FHost;
  // Freed with the host, its parent.
  TDecorLabel* FLabel = nullptr;
};

DecorLabelWidget::DecorLabelWidget(QWidget* Parent) : DecorLabelWidget(QString(), Parent) {}

DecorLabelWidget::DecorLabelWidget(const QString& Caption, QWidget* Parent)
    : QWidget(Parent), FImpl(std::make_unique<Impl>()) {
  FImpl->FHost = std::make_unique<platform::TWidgetHost>(this);
  TDecorLabel* Formatted = FImpl->FLabel = new TDecorLabel(nullptr);
  Formatted->SetAutoSize(false);
  Formatted->SetWordWrap(true);
  Formatted->SetAlign(platform::alClient);
  Formatted->SetParent(FImpl->FHost.get());
  // Capturing this is sound because the destructor frees the host, and the label with it, before
  // the widget itself goes.
  Formatted->OnAnchorClick = [this](platform::TObject*, const std::string& Name) {
    emit linkClicked(QString::fromStdString(Name));
  };
  Formatted->OnAnchorOpen = [this](platform::TObject*, const std::string& Target) {
    emit linkOpened(QString::fromStdString(Target));
  };
  QSizePolicy Policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  Policy.setHeightForWidth(true);
  setSizePolicy(Policy);
  SetCaption(Caption);
}

// The host (and with it the label) goes while this widget, its container, still stands.
DecorLabelWidget::~DecorLabelWidget() { FImpl->FHost.reset(); }

TDecorLabel& DecorLabelWidget::Label() { return *FImpl->FLabel; }

const TDecorLabel& DecorLabelWidget::Label() const { return *FImpl->FLabel; }

QString DecorLabelWidget::Caption() const { return QString::fromStdString(Label().Caption()); }

void DecorLabelWidget::SetCaption(const QString& Value) {
  Label().SetCaption(Value.toStdString());
  updateGeometry();
}

bool DecorLabelWidget::selectable() const { return Label().Selectable(); }

void DecorLabelWidget::setSelectable(bool Value) { Label().SetSelectable(Value); }

QString DecorLabelWidget::selectedText() const {
  return QString::fromStdString(FImpl->FLabel->SelectedText());
}

QSize DecorLabelWidget::SizeAt(int Width) const {
  const platform::TRect R = FImpl->FLabel->MeasureText(Width);
  return {R.Right, R.Bottom};
}

QSize DecorLabelWidget::sizeHint() const { return SizeAt(QWIDGETSIZE_MAX); }

QSize DecorLabelWidget::minimumSizeHint() const {
  // Until the widget is shown, width() need not be a width that a layout gave, so wrapping to it
  // could demand a wrong height.
  return {0, isVisible() ? heightForWidth(width()) : sizeHint().height()};
}

void DecorLabelWidget::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  // The host has taken the new font (the label follows it): its size asks the layout again.
  if (Event->type() == QEvent::FontChange) updateGeometry();
}

void DecorLabelWidget::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // A change of height alone leaves the wrapping as it was, so the layout is asked again only for
  // a new width.
  if (Event->size().width() != Event->oldSize().width()) updateGeometry();
}

int DecorLabelWidget::heightForWidth(int Width) const { return SizeAt(Width).height(); }

}  // namespace decor::qt
