/*
 * Converts colours through channels scaled to 0 to 1 and a hue in degrees, scaling back to bytes
 * only at the end.
 */
#include "Platform/Gdi/Hls.h"

#include <algorithm>
#include <cmath>

namespace {

// HlsToRgb passes hues from -120 to 480, so they are wrapped first. The channel climbs for 60
// degrees, stays high to 180, falls until 240 and then stays low.
double Channel(double low, double high, double hue) {
  hue = std::fmod(hue + 360.0, 360.0);
  if (hue < 60.0) return low + (high - low) * hue / 60.0;
  if (hue < 180.0) return high;
  if (hue < 240.0) return low + (high - low) * (240.0 - hue) / 60.0;
  return low;
}

BYTE Byte(double unit) { return BYTE(std::clamp(unit, 0.0, 1.0) * 255.0); }

}  // namespace

HlsColor RgbToHls(COLORREF color) {
  const double r = GetRValue(color) / 255.0, g = GetGValue(color) / 255.0, b = GetBValue(color) / 255.0;
  const double high = std::max({r, g, b}), low = std::min({r, g, b});
  const double lightness = (high + low) / 2.0;
  HlsColor hls;
  hls.lightness = int(lightness * 255.0);
  // Must precede the divisions below, whose divisors would be zero for black or white.
  if (high == low) return hls;  // a grey: no hue, no saturation
  const double delta = high - low;
  const double saturation = lightness <= 0.5 ? delta / (high + low) : delta / (2.0 - high - low);
  // Pure blue gives 4, so 240 degrees, stored as 170.
  double hue = r == high ? (g - b) / delta : g == high ? 2.0 + (b - r) / delta : 4.0 + (r - g) / delta;
  hue *= 60.0;
  if (hue < 0.0) hue += 360.0;
  hls.hue = int(hue * 255.0 / 360.0);
  hls.saturation = int(saturation * 255.0);
  return hls;
}

COLORREF HlsToRgb(const HlsColor& hls) {
  const double hue = hls.hue * 360.0 / 255.0, lightness = hls.lightness / 255.0, saturation = hls.saturation / 255.0;
  if (saturation == 0.0) return RGB(Byte(lightness), Byte(lightness), Byte(lightness));
  const double high = lightness <= 0.5 ? lightness * (1.0 + saturation) : lightness + saturation - lightness * saturation;
  const double low = 2.0 * lightness - high;
  return RGB(Byte(Channel(low, high, hue + 120.0)), Byte(Channel(low, high, hue)), Byte(Channel(low, high, hue - 120.0)));
}
