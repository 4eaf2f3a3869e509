#pragma once
// TImage: a control that shows a picture.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/controls/GraphicControl.h>
#include <DecorLabel/platform/graphics/Bitmap.h>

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
  TPicture& Picture() { return FPicture; }

  // While on, the image takes the size of its bitmap, now and whenever the bitmap changes.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value);
  // While on, pixels of the bitmap's lower-left colour are not drawn: the parent shows there.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);

 protected:
  void Paint() override;

 private:
  void PictureChanged();

  TPicture FPicture;
  bool FAutoSize = false;
  bool FTransparent = false;
};

}  // namespace decor::platform
