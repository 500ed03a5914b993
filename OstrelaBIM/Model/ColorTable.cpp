/*
 * Fills, searches and edits an indexed colour table and converts colours between RGB, HLS, HSV and
 * text. The palettes share one layout: fixed entries 0 to 9 and 250 to 255, with 24 hue blocks of
 * ten shades between them. The Load methods write through SetRGBKeepingFlag and raise m_modified
 * themselves at the end. ChooseColor relies on that flag: it clears it, lets the registered
 * chooser work on a copy and takes the copy back if it returns modified.
 */
#include "OstrelaBIM/Model/ColorTable.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "Platform/Core/Archive.h"
#include "Platform/Ui/SysColors.h"

IMPLEMENT_SERIAL(CColor, CObject, 0)
IMPLEMENT_SERIAL(CColorTable, CObject, 0)

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;

// Entries 0 to 9 then 250 to 255 of the three full palettes.
constexpr COLORREF kDefaultFixed[16] = {
    RGB(255, 255, 255), RGB(255, 0, 0),     RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(0, 255, 255), RGB(0, 0, 255),
    RGB(255, 0, 255),   RGB(0, 0, 0),       RGB(127, 127, 127), RGB(191, 191, 191), RGB(84, 84, 84),  RGB(118, 118, 118),
    RGB(152, 152, 152), RGB(187, 187, 187), RGB(221, 221, 221), RGB(255, 255, 255)};
constexpr COLORREF kDarkBackgroundFixed[16] = {
    RGB(0, 0, 0),       RGB(255, 0, 0),     RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(0, 255, 255), RGB(0, 0, 255),
    RGB(255, 0, 255),   RGB(255, 255, 255), RGB(152, 152, 152), RGB(192, 192, 192), RGB(84, 84, 84),  RGB(118, 118, 118),
    RGB(152, 152, 152), RGB(187, 187, 187), RGB(221, 221, 221), RGB(255, 255, 255)};
constexpr COLORREF kAlternativeFixed[16] = {
    RGB(255, 255, 255), RGB(255, 0, 0),     RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(0, 255, 255), RGB(0, 0, 255),
    RGB(255, 0, 255),   RGB(0, 0, 0),       RGB(128, 128, 128), RGB(192, 192, 192), RGB(0, 0, 0),     RGB(45, 45, 45),
    RGB(91, 91, 91),    RGB(137, 137, 137), RGB(183, 183, 183), RGB(179, 179, 179)};

constexpr int kFirstBlockEntry = 10;
constexpr int kLastBlockEntry = 249;
constexpr int kHueBlocks = 24;

// One channel of 128 or more is enough, so pure blue counts as light.
bool IsLight(COLORREF rgb) { return GetRValue(rgb) >= 128 || GetGValue(rgb) >= 128 || GetBValue(rgb) >= 128; }

// Sum of the three channel differences, from 0 for equal colours to 765 between black and white.
int ChannelDistance(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
         std::abs(GetBValue(a) - GetBValue(b));
}

// The HLS rule on floats: hue in degrees, lightness and saturation 0 to 1; channels truncated.
float HlsChannel(float m1, float m2, float hue) {
  // One wrap is enough, since HlsToColor shifts a hue of 0 to 360 by at most 120 either way.
  if (hue > 360.0f) hue -= 360.0f;
  else if (hue < 0.0f) hue += 360.0f;
  if (hue < 60.0f) return m1 + (m2 - m1) * hue / 60.0f;
  if (hue < 180.0f) return m2;
  if (hue < 240.0f) return m1 + (m2 - m1) * (240.0f - hue) / 60.0f;
  return m1;
}

COLORREF HlsToColor(float hue, float lightness, float saturation) {
  if (saturation == 0.0f) {
    const BYTE grey = BYTE(lightness * 255.0f);
    return RGB(grey, grey, grey);
  }
  // Pure red, hue 0 with lightness 0.5 and saturation 1, gives m2 = 1 and m1 = 0. Red is then read
  // at hue 120 and gets 255, green at 0 and blue at 240 both get 0.
  const float m2 = lightness <= 0.5f ? lightness * (1.0f + saturation) : lightness + saturation - lightness * saturation;
  const float m1 = 2.0f * lightness - m2;
  return RGB(BYTE(255.0f * HlsChannel(m1, m2, hue + 120.0f)), BYTE(255.0f * HlsChannel(m1, m2, hue)),
             BYTE(255.0f * HlsChannel(m1, m2, hue - 120.0f)));
}

ColorChooser& RegisteredChooser() {
  static ColorChooser chooser;
  return chooser;
}

}  // namespace

ColorChooser SetColorChooser(ColorChooser chooser) { return std::exchange(RegisteredChooser(), std::move(chooser)); }

bool RunColorChooser(CWnd* parent, CColorTable& table, ColorChoice& choice) {
  const ColorChooser& chooser = RegisteredChooser();
  // With no chooser registered the answer is false, which ChooseColor treats like a cancel.
  return chooser ? chooser(parent, table, choice) : false;
}

void CColor::Serialize(CArchive& ar) {
  // Both branches must name the fields in the same order, as that order is the stored format.
  if (ar.IsStoring()) ar << m_rgb << m_penWidth << m_penNumber;
  else ar >> m_rgb >> m_penWidth >> m_penNumber;
}

void CColor::Apply() const { glColor3ub(GetRValue(m_rgb), GetGValue(m_rgb), GetBValue(m_rgb)); }

// The hue must not be negative, because it selects the row; 360 wraps round to row 0. Hue 30 with
// full saturation and value gives c = 1, x = 0.5 and m = 0, so the channels are 255, 127.5 and 0.
// Rounding is left to the caller.
void HsvToChannels(double hue, double saturation, double value, double channels[3]) {
  const double c = value * saturation;
  const double x = c * (1.0 - std::fabs(std::fmod(hue / 60.0, 2.0) - 1.0));
  const double m = value - c;
  const int sector = int(hue / 60.0) % 6;
  const double rows[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
  for (int i = 0; i < 3; ++i) channels[i] = (rows[sector][i] + m) * 255.0;
}

CColorTable::CColorTable() { Reset(); }

CColorTable& CColorTable::operator=(const CColorTable& other) {
  if (this == &other) return *this;
  for (int i = 0; i < kCount; ++i) {
    m_colors[i].SetRGB(other.m_colors[i].GetRGB());
    m_colors[i].SetPenWidth(other.m_colors[i].GetPenWidth());
    m_colors[i].SetPenNumber(other.m_colors[i].GetPenNumber());
  }
  m_modified = other.m_modified;
  m_background = other.m_background;
  return *this;
}

void CColorTable::Serialize(CArchive& ar) {
  // No count is stored, so reading expects as many entries as the table has. The background and
  // the modified flag are not stored.
  for (CColor& color : m_colors) color.Serialize(ar);
}

void CColorTable::SetColor(short index, COLORREF rgb) {
  m_colors[Slot(index)].SetRGB(rgb);
  m_modified = 1;
}

COLORREF CColorTable::GetRGB(short index, bool throughPen) const {
  const CColor& color = m_colors[Slot(index)];
  // Follows the pen number one step: the pen number of the entry reached is not looked at. After
  // Reset each entry is its own pen, so both ways give the same colour.
  return throughPen ? m_colors[Slot(color.GetPenNumber())].GetRGB() : color.GetRGB();
}

// Black and white are answered as 7 and 255 without looking at what those entries hold. The search
// starts at 1, so entry 0 is never the answer.
short CColorTable::FindIndex(COLORREF rgb) const {
  if (rgb == 0xFFFFFFFF) return kByLayer;
  if (rgb == kBlack) return 7;
  if (rgb == kWhite) return 255;
  for (int i = 1; i < kCount; ++i)
    if (m_colors[i].GetRGB() == rgb) return short(i);
  int best = 1;
  int bestDistance = ChannelDistance(m_colors[1].GetRGB(), rgb);
  for (int i = 2; i < kCount; ++i) {
    const int distance = ChannelDistance(m_colors[i].GetRGB(), rgb);
    // The strict comparison gives the lowest index when several entries are equally close.
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return short(best);
}

void CColorTable::SetContrastColor(short index) { SetColor(index, IsLight(m_background) ? kBlack : kWhite); }

void CColorTable::Reset() {
  for (int i = 0; i < kCount; ++i) m_colors[i].SetPenNumber(short(i));
  m_background = ::GetSysColor(COLOR_WINDOW);
  LoadDefaultColors();
  // Has to come last, because LoadDefaultColors raises the flag.
  m_modified = 0;
}

void CColorTable::SetFixedEntries(const COLORREF (&fixed)[16]) {
  for (int i = 0; i < 10; ++i) SetRGBKeepingFlag(i, fixed[i]);
  for (int i = 0; i < 6; ++i) SetRGBKeepingFlag(250 + i, fixed[10 + i]);
}

// The entry is 10 + 10 * hue + 2 * shade + half, which ends at 249 for hue 23. Hue 3, shade 2,
// half 1 is entry 45: 45 degrees with saturation and value 0.5, giving channels 127.5, 111.56 and
// 63.75. Rounded to nearest that is (128, 112, 64), truncated (127, 111, 63).
void CColorTable::LoadHsvBlocks(Rounding rounding) {
  constexpr double kValues[5] = {1.0, 0.65, 0.5, 0.3, 0.15};
  for (int hue = 0; hue < kHueBlocks; ++hue) {
    for (int shade = 0; shade < 5; ++shade) {
      for (int half = 0; half < 2; ++half) {
        double channels[3];
        HsvToChannels(15.0 * hue, half ? 0.5 : 1.0, kValues[shade], channels);
        BYTE bytes[3];
        for (int i = 0; i < 3; ++i)
          bytes[i] = BYTE(rounding == Rounding::kNearestEven ? std::nearbyint(channels[i]) : std::trunc(channels[i]));
        SetRGBKeepingFlag(kFirstBlockEntry + 10 * hue + 2 * shade + half, RGB(bytes[0], bytes[1], bytes[2]));
      }
    }
  }
}

void CColorTable::LoadDefaultColors() {
  SetFixedEntries(kDefaultFixed);
  LoadHsvBlocks(Rounding::kNearestEven);
  m_modified = 1;
}

void CColorTable::LoadColorsForDarkBackground() {
  SetFixedEntries(kDarkBackgroundFixed);
  LoadHsvBlocks(Rounding::kNearestEven);
  m_modified = 1;
}

void CColorTable::LoadAlternativeColors() {
  SetFixedEntries(kAlternativeFixed);
  LoadHsvBlocks(Rounding::kTruncate);
  m_modified = 1;
}

void CColorTable::LoadGreys() {
  for (int k = 0; k < kLastBlockEntry - kFirstBlockEntry + 1; ++k) {
    const BYTE grey = BYTE(245 - k);
    // The 240 greys run from 245 down to 6 and are dealt out across the blocks, so each block
    // steps down by 24 from shade to shade. For k = 25 the grey is 220 and the entry 10 + 10 + 1 =
    // 21.
    SetRGBKeepingFlag(kFirstBlockEntry + 10 * (k % kHueBlocks) + k / kHueBlocks, RGB(grey, grey, grey));
  }
  m_modified = 1;
}

void CColorTable::LoadLightColors() {
  // Starting from a fresh default table makes the result independent of the current colours, so a
  // second call does not lighten them again.
  const CColorTable defaults;
  // Stops at 255 so that a byte cannot wrap: 220 + 48 becomes 255, not 12.
  auto lighter = [](BYTE c) { return BYTE(c + 48 > 255 ? 255 : c + 48); };
  for (int i = kFirstBlockEntry; i <= kLastBlockEntry; ++i) {
    const COLORREF c = defaults.m_colors[i].GetRGB();
    SetRGBKeepingFlag(i, RGB(lighter(GetRValue(c)), lighter(GetGValue(c)), lighter(GetBValue(c))));
  }
  m_modified = 1;
}

void CColorTable::LoadInvertedColors() {
  const CColorTable defaults;
  for (int i = kFirstBlockEntry; i <= kLastBlockEntry; ++i)
    SetRGBKeepingFlag(i, defaults.m_colors[i].GetRGB() ^ kWhite);
  m_modified = 1;
}

void CColorTable::LoadPastelColors() {
  // Puts the rows, which run from dark to light, at their places in a block: row 0 goes to shade
  // 8, row 9 to shade 1.
  constexpr int kShadeOfRow[10] = {8, 9, 6, 7, 4, 5, 2, 3, 0, 1};
  for (int row = 0; row < 10; ++row) {
    // Integer division first: lightness runs from 0.12 in row 0 to 0.73 in row 9, where 612 / 10
    // counts as 61. Saturation falls from 0.99 to 0.88 in the same way.
    const float lightness = float((68 * row) / 10 + 12) / 100.0f;
    const float saturation = float(99 - (13 * row) / 10) / 100.0f;
    for (int hue = 0; hue < kHueBlocks; ++hue)
      SetRGBKeepingFlag(kFirstBlockEntry + 10 * hue + kShadeOfRow[row], HlsToColor(15.0f * hue, lightness, saturation));
  }
  m_modified = 1;
}

void CColorTable::LoadUniformGrey() {
  // Stops one short, so the last entry keeps its colour.
  for (int i = 0; i < kCount - 1; ++i) SetRGBKeepingFlag(i, RGB(204, 204, 204));
  m_modified = 1;
}

void CColorTable::SetAll(COLORREF background, COLORREF color, const CColorTable* source) {
  // This value means that no single colour is given. The background must be set after the copy,
  // which brings the source's own, and before SetContrastColor, which reads it.
  if (color == 0xFFFFFFFF) {
    if (source) *this = *source;
    m_background = background;
    SetContrastColor(7);
  } else {
    for (int i = 0; i < kCount - 1; ++i) SetRGBKeepingFlag(i, color);
  }
  // Needed after the copy as well, since the assignment takes over the source's flag.
  m_modified = 1;
}

ColorChoice ColorChoice::ForIndex(short index, short byLayer, short byBlock) {
  ColorChoice choice;
  choice.mode = index == byLayer ? kByLayer : index == byBlock ? kByBlock : kEntry;
  // Outside the entry mode the index is set to 1, so the choice does not carry the layer or block
  // value as an entry number.
  choice.index = choice.mode == kEntry ? index : 1;
  return choice;
}

short ColorChoice::Answer(short byLayer, short byBlock) const {
  switch (mode) {
    case kByLayer:
      return byLayer;
    case kByBlock:
      return byBlock;
    case kEntry:
      break;
  }
  return index;
}

bool CColorTable::ChooseColor(CWnd* parent, short& index, bool allowLayerAndBlock, bool allowEditing) {
  // Cleared before the copy is made, so a raised flag on the copy comes from the chooser. It stays
  // cleared after a cancel.
  m_modified = 0;
  CColorTable working(*this);
  ColorChoice choice = ColorChoice::ForIndex(index, kByLayer, kByBlock);
  choice.allowLayerAndBlock = allowLayerAndBlock;
  choice.allowEditing = allowEditing;
  if (!RunColorChooser(parent, working, choice)) return false;
  if (allowEditing && working.IsModified()) *this = working;
  // The index is written before its sign is tested, so the caller receives a negative choice even
  // though the answer is then false.
  index = choice.Answer(kByLayer, kByBlock);
  return index >= 0;
}

short IndexOfFileColour(const CColorTable& table, int index, int trueColour) {
  // A true colour carries red in its high byte, the reverse of COLORREF: 0xFF8000 is read as red
  // 255, green 128, blue 0. A negative one means that the index decides.
  if (trueColour >= 0) return table.FindIndex(RGB(BYTE(trueColour >> 16), BYTE(trueColour >> 8), BYTE(trueColour)));
  return index >= 1 && index <= 255 ? short(index) : CColorTable::kByLayer;
}

// Expects nine characters: one that is skipped, then pairs for a, red, green and blue. "#80FF4000"
// gives 0x800040FF. Only the length is checked, so a pair such as "1x" counts as 1 and "x1" as 0.
// On false rgb is left as it was.
bool ParseColorText(const char* text, COLORREF& rgb) {
  if (!text || std::strlen(text) != 9) return false;
  // Each pair is read up to its first character that is not a hexadecimal digit.
  auto pair = [&](int at) {
    DWORD value = 0;
    for (int i = at; i < at + 2; ++i) {
      const char c = text[i];
      const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (digit < 0) break;
      value = value * 16 + DWORD(digit);
    }
    return value;
  };
  const DWORD a = pair(1), r = pair(3), g = pair(5), b = pair(7);
  rgb = (a << 24) + (b << 16) + (g << 8) + r;
  return true;
}

// Packs hue, lightness and saturation, each scaled to 0 to 255, from the low byte upwards. Orange
// (255, 128, 0) has lightness 0.5, saturation 1 and a hue of about 30 degrees, which gives 21, 127
// and 255.
DWORD RGBToHLS(COLORREF rgb) {
  const float r = GetRValue(rgb), g = GetGValue(rgb), b = GetBValue(rgb);
  const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
  const float sum = mx + mn;
  const float lightness = sum / 510.0f;
  float hue = 0.0f, saturation = 0.0f;
  // Greys skip this block, where d would be a zero divisor, and keep hue and saturation 0.
  if (mx != mn) {
    const float d = mx - mn;
    saturation = lightness <= 0.5f ? d / sum : d / (510.0f - sum);
    const float rc = (mx - r) / d, gc = (mx - g) / d, bc = (mx - b) / d;
    if (b == mx) hue = 60.0f * (4.0f + gc - rc);
    else if (g == mx) hue = 60.0f * (2.0f + rc - bc);
    else hue = 60.0f * (6.0f + bc - gc);
    // The 6 in the red case keeps the hue positive, from 300 to 420, before this wrap. Pure red
    // stays at exactly 360 and is stored as 255.
    if (hue > 360.0f) hue -= 360.0f;
  }
  const DWORD h = DWORD(hue * 255.0f / 360.0f), l = DWORD(lightness * 255.0f), s = DWORD(saturation * 255.0f);
  return (h & 0xFF) | ((l & 0xFF) << 8) | ((s & 0xFF) << 16);
}

COLORREF HLSToRGB(DWORD hls) {
  const float saturation = float((hls >> 16) & 0xFF) / 255.0f;
  const float lightness = float((hls >> 8) & 0xFF) / 255.0f;
  const float hue = float(hls & 0xFF) * 360.0f / 255.0f;
  if (saturation == 0.0f) {
    // Takes the lightness byte directly, which avoids losing a step in the conversion to float and
    // back.
    const BYTE grey = BYTE((hls >> 8) & 0xFF);
    return RGB(grey, grey, grey);
  }
  return HlsToColor(hue, lightness, saturation);
}

COLORREF AdjustColor(COLORREF rgb, int lightnessPercent, int saturationPercent) {
  const DWORD hls = RGBToHLS(rgb);
  auto adjust = [](int value, int percent) {
    // A positive percentage covers that share of the way to 255, a negative one scales towards 0:
    // 100 becomes 177 at +50 and 50 at -50. Percentages from -100 to 100 keep the result within a
    // byte.
    if (percent > 0) return value + (255 - value) * percent / 100;
    if (percent < 0) return value * (percent + 100) / 100;
    return value;
  };
  const int l = adjust(int((hls >> 8) & 0xFF), lightnessPercent);
  // A grey has hue 0, so raising its saturation tints it red.
  const int s = adjust(int((hls >> 16) & 0xFF), saturationPercent);
  return HLSToRGB((hls & 0xFF) | (DWORD(l & 0xFF) << 8) | (DWORD(s & 0xFF) << 16));
}
