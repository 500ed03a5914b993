#include "OstrelaBIM/Model/ClippingBoxGrips.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "OstrelaBIM/Model/ClippingBox.h"

namespace {

using GripImage = std::vector<BYTE>;

std::array<std::unique_ptr<GripImage>, 3>& Images() {
  static std::array<std::unique_ptr<GripImage>, 3> images;
  return images;
}

// A round knob in the axis colour (red x, green y, blue z) with a dark rim and a light core, clear
// around it, so it reads on any background.
std::unique_ptr<GripImage> BuildImage(int axis) {
  constexpr int n = kClippingBoxGripSize;
  auto image = std::make_unique<GripImage>(std::size_t(n * n * 4), BYTE(0));
  const double centre = (n - 1) / 2.0;
  for (int row = 0; row < n; ++row) {
    for (int column = 0; column < n; ++column) {
      const double r = std::hypot(column - centre, row - centre);
      if (r > 9.5) continue;
      BYTE rgb[3] = {40, 40, 40};
      if (r <= 8.0) {
        const BYTE light = r <= 3.0 ? BYTE(255) : BYTE(90);
        rgb[0] = rgb[1] = rgb[2] = light;
        rgb[axis] = 255;
      }
      BYTE* p = image->data() + 4 * (row * n + column);
      p[0] = rgb[2];
      p[1] = rgb[1];
      p[2] = rgb[0];
      p[3] = 255;
    }
  }
  return image;
}

}  // namespace

const BYTE* ClippingBoxGripPixels(int axis) {
  std::unique_ptr<GripImage>& image = Images()[std::size_t(axis)];
  if (!image) image = BuildImage(axis);
  return image->data();
}

void FreeClippingBoxGripImages() {
  for (auto& image : Images()) image.reset();
}
