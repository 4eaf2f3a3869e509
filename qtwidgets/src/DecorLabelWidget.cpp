#include <DecorLabel/QtWidgets/DecorLabelWidget.h>
#include <DecorLabel/platform/controls/WidgetHost.h>
#include <DecorLabel/platform/graphics/Colors.h>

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
  Formatted->OnAnchorClick = [this](platform::TObject*, const std::string& Name) {
    emit linkClicked(QString::fromStdString(Name));
  };
  Formatted->OnAnchorOpen = [this](platform::TObject*, const std::string& Target) {
    emit linkOpened(QString::fromStdString(Target));
  };
  TakeFont();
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

QSize DecorLabelWidget::SizeAt(int Width) const {
  const platform::TRect R = FImpl->FLabel->MeasureText(Width);
  return {R.Right, R.Bottom};
}

QSize DecorLabelWidget::sizeHint() const { return SizeAt(QWIDGETSIZE_MAX); }

QSize DecorLabelWidget::minimumSizeHint() const {
  return {0, isVisible() ? heightForWidth(width()) : sizeHint().height()};
}

void DecorLabelWidget::TakeFont() {
  const QFont Source = font();
  platform::TFont& Target = Label().Font();
  Target.SetName(Source.family().toStdString());
  // Qt gives a size in points or in pixels.
  if (Source.pixelSize() > 0)
    Target.SetHeight(-Source.pixelSize());
  else
    Target.SetHeight(-qRound(Source.pointSizeF() * logicalDpiY() / 72.0));
  platform::TFontStyles Style;
  if (Source.bold()) Style.Include(platform::fsBold);
  if (Source.italic()) Style.Include(platform::fsItalic);
  if (Source.underline()) Style.Include(platform::fsUnderline);
  if (Source.strikeOut()) Style.Include(platform::fsStrikeOut);
  Target.SetStyle(Style);
  const QColor Text = palette().color(QPalette::WindowText);
  Target.SetColor(platform::RGB(static_cast<std::uint8_t>(Text.red()),
                                static_cast<std::uint8_t>(Text.green()),
                                static_cast<std::uint8_t>(Text.blue())));
  updateGeometry();
}

void DecorLabelWidget::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  if (Event->type() == QEvent::FontChange || Event->type() == QEvent::PaletteChange) TakeFont();
}

void DecorLabelWidget::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  if (Event->size().width() != Event->oldSize().width()) updateGeometry();
}

int DecorLabelWidget::heightForWidth(int Width) const { return SizeAt(Width).height(); }

}  // namespace decor::qt
