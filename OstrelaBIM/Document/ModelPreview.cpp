/*
 * Renders the scene, fits it to the preview square and encodes it, each step run only when the one
 * before succeeded; a failure empties the bytes, so no partly written JPEG is returned.
 */
#include "OstrelaBIM/Document/ModelPreview.h"

#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Imaging/ImageData.h"

namespace {

constexpr int kPreviewSide = 256;

}  // namespace

std::vector<BYTE> ModelPreviewJpeg(CIGView& view, COLORREF background) {
  BTCImageObject image;
  std::vector<BYTE> bytes;
  if (!view.RenderImage(image, kPreviewSide, background) ||
      !FitImage(image, SIZE{kPreviewSide, kPreviewSide}, background) || !image.SaveToMemory(bytes, BTCODEC_JPEG))
    bytes.clear();
  return bytes;
}
