#pragma once
// TImage: a control that shows a picture.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/controls/GraphicControl.h>
#include <DecorLabel/platform/graphics/Bitmap.h>

#include <memory>

namespace decor::platform {

// The picture an image shows.
class DECORLABEL_PLATFORM_EXPORT TPicture {
 public:
  // The bitmap shown.
  TBitmap& Bitmap() { return FBitmap; }
  const TBitmap& Bitmap() const { return FBitmap; }

 private:
  TBitmap FBitmap;
};

// A control that shows a bitmap.
class DECORLABEL_PLATFORM_EXPORT TImage : public TGraphicControl {
 public:
  // 105 x 105, AutoSize and Transparent off; the picture is drawn at the top-left corner.
  explicit TImage(TComponent* AOwner);
  ~TImage() override;

  // The picture shown; changing its bitmap repaints the image (and resizes it under AutoSize).
  TPicture& Picture();

  // While on, the image takes the size of its bitmap, now and whenever the bitmap changes.
  bool AutoSize() const;
  void SetAutoSize(bool Value);
  // While on, pixels of the bitmap's lower-left colour are not drawn: the parent shows there.
  bool Transparent() const;
  void SetTransparent(bool Value);

 protected:
  void Paint() override;

 private:
  void PictureChanged();

  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace decor::platform
