/*
 * Keeps a label's texts, fonts, colours and anchor, and derives its panel pixels and bounding box
 * from them. The setters change fields only: after a change of looks BuildBitmap must run, which
 * gathers the fields in a LabelPanelStyle and has DrawLabelBitmap paint them. Loading, copying and
 * placing as a hover label do this themselves. In space the label is just its anchor, so the
 * geometry methods work on that one point.
 */
#include "OstrelaBIM/Entities/Label.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/Profile.h"

IMPLEMENT_SERIAL(CQ4Label, CEntity, 0)

namespace {

// Gives the anchor, a mere point, an extent of 0.2 on each axis for boxes and the rectangle test.
constexpr double kHalfBox = 0.1;
constexpr int kFontBytes = 60;
// The struct goes to the archive as raw bytes, so its layout is part of the record's format.
static_assert(sizeof(LOGFONT) == kFontBytes, "the record holds the font as 60 bytes");

// a * b / c rounded half away from zero, as font heights are converted.
int MulDiv(int a, int b, int c) {
  // The product is formed in double, so a large height cannot overflow an int on the way.
  return int(std::lround(double(a) * b / c));
}

LOGFONT MakeFont(int height, int weight) {
  LOGFONT font{};
  font.lfHeight = height;
  font.lfWeight = weight;
  font.lfCharSet = 1;
  font.lfQuality = 5;
  std::strcpy(font.lfFaceName, "Tahoma");
  return font;
}

// The face name cut to what its field holds, always ended.
void SetFaceName(LOGFONT& font, const CString& name) {
  // The field is 32 bytes: a name of 40 characters keeps its first 31 and the last byte stays
  // zero. Clearing it all also keeps remains of a longer name out of the stored record.
  std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
  std::strncpy(font.lfFaceName, name.GetString(), sizeof font.lfFaceName - 1);
}

void SerializeFont(CArchive& ar, LOGFONT& font) {
  if (ar.IsStoring()) {
    ar.Write(&font, kFontBytes);
    return;
  }
  if (ar.Read(&font, kFontBytes) != UINT(kFontBytes)) AfxThrowArchiveException(CArchiveException::endOfFile);
  // The bytes come raw from the record and may lack an end, on which every later use of the name
  // as a string relies.
  font.lfFaceName[sizeof font.lfFaceName - 1] = 0;
  // Either sign: a character height, or a cell height.
  font.lfHeight = std::clamp<LONG>(font.lfHeight, -kLargestLabelPanelSide, kLargestLabelPanelSide);
}

}  // namespace

CQ4Label::CQ4Label() = default;

CQ4Label::CQ4Label(const CVector& anchor, int iconIndex, int marker, const CString& title, const CString& text,
                   DWORD labelFlags)
    : m_labelFlags(labelFlags),
      m_anchor(anchor),
      m_marker(marker),
      m_iconIndex(iconIndex),
      m_title(title),
      m_titleFont(MakeFont(-13, 700)),
      m_text(text),
      m_textFont(MakeFont(-11, 200)) {
  AddFlags(entity_flags::kTransparent);
  // Needs the texts and fonts, so it comes after the initialisers. A default-constructed label has
  // no bitmap until one is built.
  BuildBitmap();
  UpdateBoundingCube();
}

CQ4Label::~CQ4Label() = default;

// ---- Style, texts and looks

int CQ4Label::ExchangeStyle(const kv::Profile& profile, int style, bool load) {
  // The style word only passes through; the label does not keep it. Sizes are stored in points,
  // not as font heights. Loading leaves the old bitmap in place, so the caller has to build it
  // again.
  const char* section = kStyleSection;
  if (load) {
    style = int(profile.GetProfileInt(section, "Style", 1));
    SetBkColor1(profile.GetProfileInt(section, "BkColor1", 15591616));
    SetBkColor2(profile.GetProfileInt(section, "BkColor2", 0xffffff));
    SetPanelTransparency(int(profile.GetProfileInt(section, "Transparency", 10)));
    SetTitleFontName(profile.GetProfileString(section, "TitleFont", "Calibri"));
    SetTextFontName(profile.GetProfileString(section, "TextFont", "Calibri Light"));
    SetTitleColor(profile.GetProfileInt(section, "TitleColor", 8404224));
    SetTextColor(profile.GetProfileInt(section, "TextColor", 0x320000));
    SetTitleSize(int(profile.GetProfileInt(section, "TitleSize", 10)));
    SetTextSize(int(profile.GetProfileInt(section, "TextSize", 10)));
    return style;
  }
  profile.WriteProfileInt(section, "Style", style);
  profile.WriteProfileInt(section, "BkColor1", int(m_bkColor1));
  profile.WriteProfileInt(section, "BkColor2", int(m_bkColor2));
  profile.WriteProfileInt(section, "Transparency", m_transparencyPercent);
  profile.WriteProfileString(section, "TitleFont", m_titleFont.lfFaceName);
  profile.WriteProfileString(section, "TextFont", m_textFont.lfFaceName);
  profile.WriteProfileInt(section, "TitleColor", int(m_titleColor));
  profile.WriteProfileInt(section, "TextColor", int(m_textColor));
  profile.WriteProfileInt(section, "TitleSize", GetTitleSize());
  profile.WriteProfileInt(section, "TextSize", GetTextSize());
  return style;
}

// "A\nB\n" gives the title "A" and the text "B". A string without a line feed also empties the
// title.
void CQ4Label::SetTitleAndText(const CString& text) {
  const int feed = text.Find('\n');
  m_title = feed < 0 ? CString() : text.Left(feed);
  m_text = feed < 0 ? text : text.Mid(feed + 1);
  m_text.TrimRight('\n');
}

// "ERROR" is sought first and wins even when a warning word stands before it in the text. The
// bitmap is not redrawn with the new icon.
int CQ4Label::SetIconFromText(const CString& text) {
  m_iconIndex = 0;
  if (const int at = text.Find("ERROR"); at >= 0) {
    m_iconIndex = 2;
    return at;
  }
  for (const char* word : {"AVISO", "ADVERTENCIA"}) {
    if (const int at = text.Find(word); at >= 0) {
      m_iconIndex = 1;
      return at;
    }
  }
  return -1;
}

void CQ4Label::SetAnchor(const CVector& point) {
  m_anchor.x = point.x;
  m_anchor.y = point.y;
  m_anchor.z = point.z;
}

void CQ4Label::SetAnchorCentred(const CVector& point) {
  // Uses the size of the current bitmap, so that must be built first; without one the point itself
  // becomes the anchor. The halves are whole numbers: a panel of 101 by 40 centred on (200, 100)
  // gets its anchor at (150, 120).
  m_anchor = CVector(point.x - m_bitmap.width / 2, point.y + m_bitmap.height / 2, point.z);
}

void CQ4Label::SetMargin(int margin) { m_margin = std::clamp(margin, 0, 100); }

void CQ4Label::SetPanelTransparency(int percent) { m_transparencyPercent = std::clamp(percent, 0, 100); }

void CQ4Label::SetTitleFontName(const CString& name) { SetFaceName(m_titleFont, name); }

void CQ4Label::SetTextFontName(const CString& name) { SetFaceName(m_textFont, name); }

// Negative, because a LOGFONT takes a negative height as character height and a positive one as
// cell height: 10 points give 13.33, stored as -13.
int CQ4Label::SetTitleSize(int points) { return m_titleFont.lfHeight = -MulDiv(points, 96, 72); }

int CQ4Label::SetTextSize(int points) { return m_textFont.lfHeight = -MulDiv(points, 96, 72); }

// Rounding brings the points back: -13 gives 9.75, so 10.
int CQ4Label::GetTitleSize() const { return -MulDiv(m_titleFont.lfHeight, 72, 96); }

int CQ4Label::GetTextSize() const { return -MulDiv(m_textFont.lfHeight, 72, 96); }

void CQ4Label::FreeBitmap() { m_bitmap = LabelBitmap(); }

LabelPanelStyle CQ4Label::GetPanelStyle() const {
  // Filled by position, so the order must follow the fields of LabelPanelStyle; two swapped
  // colours would still compile.
  return {m_iconIndex, m_margin,    m_transparencyPercent, m_bkColor1, m_bkColor2,  m_borderColor,
          m_title,     m_titleFont, m_titleColor,          m_text,     m_textFont, m_textColor};
}

int CQ4Label::BuildBitmap() {
  // Freed first, so a panel that cannot be drawn does not leave the previous pixels behind.
  FreeBitmap();
  return DrawLabelBitmap(GetPanelStyle(), m_bitmap) ? 1 : 0;
}

void CQ4Label::PrepareAsLabelObject() {
  // Neither the flags nor the marker are part of the panel style, so no redraw is needed here.
  SetLabelFlags(kOnTop | kKeptInView, false);
  m_marker = kPin;
}

void CQ4Label::PlaceAsLabelObject(const CVector& anchor, bool highlighted) {
  SetAnchor(anchor);
  m_iconIndex = highlighted ? 2 : 0;
  m_color = highlighted ? 1 : 5;
  // The icon is part of the panel, so a changed highlight needs new pixels; SetAnchor leaves the
  // box alone, hence the update after it.
  BuildBitmap();
  UpdateBoundingCube();
}

// ---- Archive and copies

void CQ4Label::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    ar << int(1) << m_labelFlags << m_marker << m_iconIndex << m_title << m_titleColor;
    SerializeFont(ar, m_titleFont);
    ar << m_text << m_textColor;
    SerializeFont(ar, m_textFont);
    ar << m_margin << m_transparencyPercent << m_borderColor << m_bkColor1 << m_bkColor2;
    m_anchor.Serialize(ar);
    return;
  }
  // Margin and transparency are read into locals so that they pass through the clamping setters: a
  // stored margin of 500 becomes 100.
  int version = 0, margin = 0, transparency = 0;
  ar >> version >> m_labelFlags >> m_marker >> m_iconIndex >> m_title >> m_titleColor;
  SerializeFont(ar, m_titleFont);
  ar >> m_text >> m_textColor;
  SerializeFont(ar, m_textFont);
  ar >> margin >> transparency >> m_borderColor >> m_bkColor1 >> m_bkColor2;
  SetMargin(margin);
  SetPanelTransparency(transparency);
  m_anchor.Serialize(ar);
  // Makes the anchor a point again, whatever fourth coordinate the record held.
  m_anchor.w = 1;
  BuildBitmap();
  UpdateBoundingCube();
}

void CQ4Label::AssignLabel(const CQ4Label& other) {
  m_labelFlags = other.m_labelFlags;
  m_anchor = other.m_anchor;
  m_marker = other.m_marker;
  m_iconIndex = other.m_iconIndex;
  m_title = other.m_title;
  m_titleColor = other.m_titleColor;
  m_titleFont = other.m_titleFont;
  m_text = other.m_text;
  m_textColor = other.m_textColor;
  m_textFont = other.m_textFont;
  m_margin = other.m_margin;
  m_transparencyPercent = other.m_transparencyPercent;
  m_borderColor = other.m_borderColor;
  m_bkColor1 = other.m_bkColor1;
  m_bkColor2 = other.m_bkColor2;
  // The pixels are drawn anew from the copied fields, not copied.
  BuildBitmap();
}

CEntity& CQ4Label::operator=(const CEntity& source) {
  if (&source == this) return *this;
  CEntity::operator=(source);
  // A source of another kind gives only its CEntity part; the label's own fields stay.
  if (const auto* label = dynamic_cast<const CQ4Label*>(&source)) AssignLabel(*label);
  return *this;
}

void CQ4Label::Copy(const CEntity& source) {
  if (&source == this) return;
  CEntity::Copy(source);
  if (const auto* label = dynamic_cast<const CQ4Label*>(&source)) AssignLabel(*label);
}

int CQ4Label::GetMemorySize() const {
  return CEntity::GetMemorySize() + 2 * kFontBytes + 32 + 11 * 4 + m_title.GetLength() + m_text.GetLength() +
         int(m_bitmap.pixels.size());
}

// ---- Geometry

bool CQ4Label::GetPoint(int index, CVector& out) const {
  if (index != 0) return false;
  out = m_anchor;
  return true;
}

void CQ4Label::UpdateBoundingCube() {
  const CVector half(kHalfBox, kHalfBox, kHalfBox);
  m_box.m_min = m_anchor.CopyAsPoint() - half;
  m_box.m_max = m_anchor.CopyAsPoint() + half;
}

bool CQ4Label::GetExtents(int, const CMat4x4& m, double extents[6]) const {
  // The matrix moves the anchor but does not scale the box: with a scale of 10, an anchor at x = 2
  // gives 19.9 to 20.1.
  const CVector p = m_anchor.CopyAsPoint() * m;
  const double values[6] = {p.x - kHalfBox, p.x + kHalfBox, p.y - kHalfBox, p.y + kHalfBox,
                            p.z - kHalfBox, p.z + kHalfBox};
  std::copy(values, values + 6, extents);
  return true;
}

bool CQ4Label::IsInsideRect(int, const RECT& rect) const {
  return own_system::AxisPointsInRect(m_anchor, kHalfBox, rect);
}

int CQ4Label::Transform(const CMat4x4& m) {
  // The panel's pixels do not depend on the anchor, so only the box follows.
  m_anchor = m_anchor.CopyAsPoint() * m;
  UpdateBoundingCube();
  return 1;
}

int CQ4Label::FindPointInRect(CVector& point, const RECT& rect) const {
  return m_anchor.IsInScreenRect(point, rect) ? 1 : 0;
}

int CQ4Label::MovePoint(const CVector& point, const CVector& target) {
  // Moves the anchor by the step from point to target; the point given need not be the anchor
  // itself.
  return Transform(own_system::Translation(point, target));
}

int CQ4Label::CollectReferencePoints(void* context) const {
  auto& finder = *static_cast<CFindRefPoint*>(context);
  auto* self = const_cast<CQ4Label*>(this);
  // The anchor is offered once at most: with both bits set it counts as an insertion point, not as
  // an end. The context must be a CFindRefPoint, as the cast above does not check it.
  if (finder.m_snapFlags & 0x8) finder.TestPoint(m_anchor, kRefInsertion, self);
  else if (finder.m_snapFlags & 0x1) finder.TestPoint(m_anchor, kRefEnd, self);
  return 1;
}
