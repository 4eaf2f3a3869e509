#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/core/Resources.h>
#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include "BitmapPrivate.h"
#include "CanvasPrivate.h"

#include <QBuffer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

namespace decor::platform {

// The canvas stays bound to a painter on the image for as long as the image lives, so that
// a canvas reference taken once keeps drawing. Reading pixels and copying the image work while
// that painter is active (Qt copies an image that is being painted on in full).
struct TBitmap::Impl {
  bool FTransparent = false;
  QImage Image;
  QPainter Painter;
  TCanvas Canvas;
  std::optional<TCanvasBinding> Binding;

  // Ends drawing on the current image, then takes NewImage and draws on it from now on.
  void SetImage(QImage NewImage) {
    Binding.reset();
    if (Painter.isActive()) Painter.end();
    Image = std::move(NewImage);
    if (Image.isNull()) return;
    Painter.begin(&Image);
    Binding.emplace(Canvas, Painter);
  }
};

namespace {

std::string SizeText(int Width, int Height) {
  return std::to_string(Width) + " x " + std::to_string(Height);
}

QImage WhiteImage(int Width, int Height) {
  if (Width == 0 || Height == 0) return {};
  QImage Image(Width, Height, QImage::Format_RGB32);
  Image.fill(Qt::white);
  return Image;
}

void NotifyChange(TBitmap& Bitmap) {
  if (Bitmap.OnChange) Bitmap.OnChange(&Bitmap);
}

}  // namespace

TBitmap::TBitmap() : FImpl(std::make_unique<Impl>()) {}

TBitmap::~TBitmap() = default;

// The moved-from bitmap is left empty, not without a picture to answer from.
TBitmap::TBitmap(TBitmap&& Other) : TBitmap() { std::swap(FImpl, Other.FImpl); }

TBitmap& TBitmap::operator=(TBitmap&& Other) {
  if (&Other == this) return *this;
  TBitmap Taken(std::move(Other));
  std::swap(FImpl, Taken.FImpl);
  NotifyChange(*this);
  return *this;
}

void TBitmap::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TBitmap*>(&Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  FImpl->SetImage(Other->FImpl->Image);
  FImpl->FTransparent = Other->FImpl->FTransparent;
  NotifyChange(*this);
}

int TBitmap::Width() const { return FImpl->Image.width(); }

int TBitmap::Height() const { return FImpl->Image.height(); }

void TBitmap::SetSize(int Width, int Height) {
  if (Width < 0 || Height < 0)
    throw EInvalidOperation("Invalid bitmap size " + SizeText(Width, Height));
  FImpl->SetImage(WhiteImage(Width, Height));
  NotifyChange(*this);
}

TCanvas& TBitmap::Canvas() { return FImpl->Canvas; }

TColor TBitmap::Pixel(int X, int Y) const {
  if (X < 0 || Y < 0 || X >= Width() || Y >= Height())
    throw EInvalidOperation("Pixel (" + std::to_string(X) + ", " + std::to_string(Y) +
                            ") lies outside the " + SizeText(Width(), Height()) + " bitmap");
  const QRgb C = FImpl->Image.pixel(X, Y);
  // Each channel of a QRgb is 0..255.
  return RGB(static_cast<std::uint8_t>(qRed(C)), static_cast<std::uint8_t>(qGreen(C)),
             static_cast<std::uint8_t>(qBlue(C)));
}

int TBitmap::CountPixels(const TRect& R, TColor Color) const {
  int Count = 0;
  for (int Y = std::max(0, R.Top); Y < std::min(Height(), R.Bottom); ++Y)
    for (int X = std::max(0, R.Left); X < std::min(Width(), R.Right); ++X)
      if (Pixel(X, Y) == Color) ++Count;
  return Count;
}

void TBitmap::LoadFromResourceName(const std::string& Name) {
  const TResourceData Data = FindResource(Name);
  QImage Loaded;
  if (!Loaded.loadFromData(Data.Data, static_cast<int>(Data.Size), "BMP"))
    throw EInvalidOperation("Resource \"" + Name + "\" is not a readable bitmap");
  BitmapAccess::TakeImage(*this, std::move(Loaded));
}

void TBitmap::LoadFromFile(const std::string& Path) {
  QImage Loaded;
  if (!Loaded.load(QString::fromStdString(Path)))
    throw EInvalidOperation("Cannot read the image file \"" + Path + "\"");
  BitmapAccess::TakeImage(*this, std::move(Loaded));
}

void TBitmap::SaveToPng(const std::string& Path) const {
  const std::string Failed = "Cannot write the PNG file \"" + Path + "\": ";
  if (Empty())
    throw EWriteError(Failed + "the picture is empty (" + std::to_string(Width()) + " x " +
                      std::to_string(Height()) + " pixels)");
  QByteArray Png;
  QBuffer Buffer(&Png);
  Buffer.open(QIODevice::WriteOnly);
  if (!FImpl->Image.save(&Buffer, "PNG"))
    throw EWriteError(Failed + "the picture cannot be encoded");
  // Written and closed by hand: a short write or a full disk shows only in their results.
  std::FILE* File = std::fopen(Path.c_str(), "wb");
  if (!File) throw EWriteError(Failed + std::strerror(errno));
  const std::size_t Size = static_cast<std::size_t>(Png.size());
  const bool Written =
      std::fwrite(Png.constData(), 1, Size, File) == Size && std::fflush(File) == 0;
  const int WriteError = errno;
  const bool Closed = std::fclose(File) == 0;
  if (!Written || !Closed) throw EWriteError(Failed + std::strerror(Written ? errno : WriteError));
}

// An empty bitmap has no pixel to take the colour from; it reports clNone.
TColor TBitmap::TransparentColor() const { return Empty() ? clNone : Pixel(0, Height() - 1); }

const QImage& BitmapAccess::Image(const TBitmap& Bitmap) { return Bitmap.FImpl->Image; }

void BitmapAccess::TakeImage(TBitmap& Bitmap, QImage Image) {
  Bitmap.FImpl->SetImage(std::move(Image).convertToFormat(QImage::Format_RGB32));
  NotifyChange(Bitmap);
}

QPixmap TransparentPixmap(const TBitmap& Bitmap) {
  if (Bitmap.Empty()) return {};
  QImage Image = BitmapAccess::Image(Bitmap).convertToFormat(QImage::Format_ARGB32);
  const TColor Key = Bitmap.TransparentColor();
  const QRgb Clear = qRgb(GetRValue(Key), GetGValue(Key), GetBValue(Key));
  for (int Y = 0; Y < Image.height(); ++Y) {
    auto* Line = reinterpret_cast<QRgb*>(Image.scanLine(Y));
    for (int X = 0; X < Image.width(); ++X)
      if (Line[X] == Clear) Line[X] = qRgba(0, 0, 0, 0);
  }
  return QPixmap::fromImage(std::move(Image));
}

bool TBitmap::Transparent() const { return FImpl->FTransparent; }
void TBitmap::SetTransparent(bool Value) { FImpl->FTransparent = Value; }

}  // namespace decor::platform
