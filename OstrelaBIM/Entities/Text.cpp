/*
 * Places one line of text in the model by building a matrix from its height, width factor, angle,
 * normal and insertion point. Glyph drawing, box corners, picking and snapping go through that
 * matrix, so they stay aligned with each other. Transforming the text works the other way: it
 * moves a few local points and reads the fields back from where they land. Queries on a const text
 * use corner arrays of their own, while the outline and the bounding box share cached arrays that
 * are overwritten on each use.
 */
#include "OstrelaBIM/Entities/Text.h"

#include <GL/gl.h>

#include <cmath>

#include "OstrelaBIM/Entities/DlgTabText.h"
#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/EntitySheet.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/ProjectedOutput.h"
#include "OstrelaBIM/Render/ViewFonts.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CText, CEntity, 0)

namespace {

constexpr int kSolidAlpha = 200;  // the entity's transparency, when it is transparent
constexpr DWORD kViewTextures = 0x100;

// True for +Z and for a null normal, where the text plane is taken as the world's XY plane. (0, 0,
// -1) gives false and goes through the plane rotation.
bool IsUpOrNull(const CVector& n) {
  return IsNearZero(n.x) && IsNearZero(n.y) && (IsNearZero(n.z) || IsWithin(n.z, 1, kEpsilon));
}

}  // namespace

CText::CText() = default;

CText::CText(const CString& text, const CVector& insertion, const CVector& normal, double height, double widthFactor,
             double angle, double thickness)
    : m_text(text),
      m_height(height),
      m_widthFactor(widthFactor),
      m_insertion(insertion),
      m_normal(normal),
      m_angle(angle),
      m_thickness(thickness) {
  UpdateBoundingCube();
}

CText::CText(const CText& source, const CMat4x4& m) : CEntity(source) {
  AssignText(source);
  // Transform derives height, normal and angle again, with rounding; under the identity the copied
  // values are kept exactly. Either way the fields must have been assigned first.
  if (m.IsIdentity()) UpdateBoundingCube();
  else Transform(m);
}

CText::~CText() = default;

// ---- Placement

CMat4x4 CText::Placement() const {
  CMat4x4 rotation;
  rotation.SetRotationZ(m_angle);
  CMat4x4 plane;
  if (!IsUpOrNull(m_normal)) {
    // SetRotationToOCS turns model directions into the plane's frame, as Transform uses it;
    // inverting it leads from the plane back to the model.
    plane.SetRotationToOCS(m_normal);
    plane.Invert();
  }
  // Points multiply from the left, so the left factor acts first: the text turns within its plane
  // before the plane is tilted.
  CMat4x4 m = rotation * plane;
  // Written after the product, so the insertion point is not itself rotated.
  m.m[3][0] = m_insertion.x;
  m.m[3][1] = m_insertion.y;
  m.m[3][2] = m_insertion.z;
  return m;
}

CMat4x4 CText::GetTextMatrix(const CMat4x4* m) const {
  // Glyphs are 0.64 high per unit, so height 3.2 gives s = 5 and a glyph that high ends up 3.2
  // tall. With width factor 0.7 the scale along the baseline is 3.5.
  const double s = m_height / kEmHeight;
  CMat4x4 scale;
  scale.m[0][0] = m_widthFactor * s;
  scale.m[1][1] = scale.m[2][2] = s;
  const CMat4x4 placed = scale * Placement();
  return m ? placed * *m : placed;
}

int CText::GetLocalAxes(CMat4x4& out) const {
  out = Placement();
  return 1;
}

void CText::ComputeCorners(const CMat4x4* m, CVector* base, CVector* top) const {
  const CMat4x4 placement = GetTextMatrix(m);
  const CTextExtent extent = GetGLTextExtent(m_text.GetString(), 1);
  const double w = extent.width, h = extent.height;
  const CVector local[4] = {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}};
  for (int i = 0; i < 4; ++i) {
    base[i] = local[i] * placement;
    // The thickness is added in local space, so the text scale acts on it too: 0.2 with s = 5
    // lifts the top by 1.
    top[i] = (local[i] + CVector(0, 0, m_thickness)) * placement;
    base[i].w = top[i].w = 1;
  }
}

// Allocates only when the arrays are not already four long. The contents belong to the last matrix
// passed, so a user of the arrays has to call this first and not rely on an earlier call.
int CText::BuildRenderPoints(const CMat4x4* m) {
  if (m_renderPointCount != 4 || !m_baseOutline || !m_topOutline) {
    FreeRenderArrays();
    m_baseOutline = std::make_unique<CVector[]>(4);
    m_topOutline = std::make_unique<CVector[]>(4);
    m_renderPointCount = 4;
  }
  ComputeCorners(m, m_baseOutline.get(), m_topOutline.get());
  return 4;
}

// "Wall 12" scores 14: four letters at 3, two digits at 1, nothing for the space.
int CText::GetLabelScore() const {
  int score = 0;
  for (const char c : std::string_view(m_text.GetString())) {
    if ((c > 'A' && c < 'Z') || (c > 'a' && c < 'z')) score += 3;
    else if (c > '0' && c < '9') score += 1;
  }
  return score;
}

// ---- Archive and copies

void CText::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    ar << int(1) << m_reserved1 << m_reserved2 << m_text << m_height << m_widthFactor << m_angle << m_thickness;
  } else {
    int version = 0;
    ar >> version >> m_reserved1 >> m_reserved2 >> m_text >> m_height >> m_widthFactor >> m_angle >> m_thickness;
  }
  // These calls serve both directions; the fields above them must be stored and read in the same
  // order, or the later values are misread.
  m_insertion.Serialize(ar);
  m_normal.Serialize(ar);
  if (!ar.IsStoring()) m_insertion.w = m_normal.w = 1;
}

void CText::AssignText(const CText& other) {
  m_reserved1 = other.m_reserved1;
  m_reserved2 = other.m_reserved2;
  m_text = other.m_text;
  m_height = other.m_height;
  m_widthFactor = other.m_widthFactor;
  m_insertion = other.m_insertion;
  m_normal = other.m_normal;
  m_angle = other.m_angle;
  m_thickness = other.m_thickness;
}

CEntity& CText::operator=(const CEntity& source) {
  if (&source == this) return *this;
  CEntity::operator=(source);
  if (const auto* text = dynamic_cast<const CText*>(&source)) AssignText(*text);
  return *this;
}

void CText::Copy(const CEntity& source) {
  if (&source == this) return;
  CEntity::Copy(source);
  if (const auto* text = dynamic_cast<const CText*>(&source)) AssignText(*text);
}

int CText::CloneTransformed(CObArray& out, const CMat4x4& m) const {
  // The new text is passed on as a raw pointer in out and is not kept here.
  out.Add(new CText(*this, m));
  return 1;
}

int CText::GetMemorySize() const { return CEntity::GetMemorySize() + 40 + m_text.GetLength() + 2 * 32; }

// ---- Queries

bool CText::IsDegenerate() const {
  // A null normal counts as degenerate here, even though Placement would still lay such a text
  // flat.
  constexpr double kTolerance = 1e-6;
  return m_text.IsEmpty() || IsWithin(m_height, 0, kTolerance) ||
         (IsWithin(m_normal.x, 0, kTolerance) && IsWithin(m_normal.y, 0, kTolerance) &&
          IsWithin(m_normal.z, 0, kTolerance));
}

bool CText::GetPoint(int index, CVector& out) const {
  if (index < 0 || index > 7) return false;
  CVector base[4], top[4];
  ComputeCorners(nullptr, base, top);
  // Index 6 is top[2], directly above base[2]; without a thickness the two coincide.
  out = index < 4 ? base[index] : top[index - 4];
  return true;
}

int CText::GetReferencePoint(CVector& out) const {
  out = m_insertion;
  return 1;
}

int CText::GetNormal(int, CVector& out) const {
  out = m_normal;
  return 1;
}

int CText::SetHeight(double height) {
  m_height = height;
  // The box is measured from the scaled corners, so it goes stale when the height changes without
  // this call.
  UpdateBoundingCube();
  return 1;
}

bool CText::EditProperties(int) {
  CDlgTabText page;
  page.m_text = m_text;
  page.m_height = m_height;
  EntitySheet sheet;
  sheet.pages = {&page};
  sheet.openOnSecondPage = true;
  if (RunEntitySheet(*this, sheet) != IDOK) return false;
  m_text = page.m_text;
  m_height = page.m_height;
  return true;
}

void CText::UpdateBoundingCube() {
  BuildRenderPoints(nullptr);
  m_box.SetFromPoints(m_baseOutline.get(), m_topOutline.get(), 4);
}

// ---- Edits

int CText::Transform(const CMat4x4& m) {
  // Reads the current fields, so it must come before any of them is overwritten below.
  const CMat4x4 placement = GetTextMatrix(&m);
  const CVector p0 = CVector(0, 0, 0) * placement;
  const CVector px = CVector(m_widthFactor, 0, 0) * placement;
  // At the identity this point lies exactly one text height from p0, so its distance after m is
  // the new height. A text of height 2 scaled by 3 has s = 3.125 and a distance of 0.64 x 3.125 x
  // 3 = 6.
  const CVector py = CVector(0, kEmHeight, 0) * placement;
  m_insertion = p0.CopyAsPoint();
  CVector u = px - p0, v = py - p0;
  m_height = v.Length();
  u.Normalize();
  v.Normalize();
  // Follows the moved baseline and upright: a mirror in X turns u to (-1, 0, 0) and leaves v at
  // (0, 1, 0), so the normal becomes (0, 0, -1).
  m_normal = u.CrossProduct(v);
  CMat4x4 toPlane;
  // The angle is measured in the frame that Placement inverts. Both must use the same plane
  // rotation, or the text would turn after a transform; the new normal has to be set first.
  toPlane.SetRotationToOCS(m_normal);
  CVector d = px - p0;
  d.Rotate(toPlane);
  m_angle = std::atan2(d.y, d.x);
  UpdateBoundingCube();
  return 1;
}

int CText::FindPointInRect(CVector& point, const RECT& rect) const {
  CVector base[4], top[4];
  ComputeCorners(nullptr, base, top);
  // Base corners are tried before top ones, and the first inside the rectangle ends the search.
  for (const CVector* ring : {base, top})
    for (int i = 0; i < 4; ++i)
      if (ring[i].IsInScreenRect(point, rect)) return 1;
  return 0;
}

int CText::CollectReferencePoints(void* context) const {
  auto& finder = *static_cast<CFindRefPoint*>(context);
  const WORD flags = finder.m_snapFlags;
  if (!(flags & (0x1 | 0x2 | 0x80))) return 0;
  CVector base[4], top[4];
  ComputeCorners(nullptr, base, top);
  if (flags & 0x1) finder.TestPolylineEndPoints(base, top, 4);
  if (flags & 0x2) finder.TestExtrusionMidPoints(base, top, 4, true);
  if (flags & 0x80) finder.TestExtrusionEdges(base, top, 4, true);
  return 1;
}

// ---- Drawing

void CText::DrawGlyphs(const CMat4x4* m) const {
  glPushAttrib(GL_LIST_BIT | GL_TRANSFORM_BIT | GL_POLYGON_BIT);
  glListBase(OutlineFontListBase());
  // Without culling the text can be seen from behind as well.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // A negative offset pulls the glyphs slightly towards the viewer, so a text lying on a face does
  // not flicker against it.
  glPolygonOffset(-1, -1);
  glMatrixMode(GL_MODELVIEW);
  {
    const CMat4x4 placement = GetTextMatrix(m);
    const CGLTransformGuard scope = CGLTransformGuard::InitFromMatrix(&placement);
    DrawStringWithOutlineFontLists(m_text.GetString());
  }
  glPopAttrib();
}

void CText::Draw(DWORD viewOptions, const CMat4x4*) {
  const bool textured = IsTextured(viewOptions);
  glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | (textured ? GL_TEXTURE_BIT : 0));
  // Colour and texture are set before DrawGlyphs, which uses whatever is current.
  if (textured) {
    SetupTexture();
    SetGLColor(-1, kSolidAlpha);
  } else {
    ApplyColor(-1, kSolidAlpha);
  }
  DrawGlyphs(nullptr);
  glPopAttrib();
}

void CText::DrawOutline(DWORD, const CMat4x4* m) {
  BuildRenderPoints(m);
  DrawExtrudedPolylineVA(m_baseOutline.get(), m_topOutline.get(), 4, 1, 1);
}

void CText::BuildDisplayList() {
  // An existing list name is reused and its contents replaced. glGenLists returns 0 when it fails,
  // and then nothing is compiled.
  if (!m_displayList) m_displayList = glGenLists(1);
  if (!m_displayList) return;
  glNewList(m_displayList, GL_COMPILE);
  // There are no view options here, so the text's own texture state decides which flag Draw
  // receives. GL_COMPILE records the calls without showing them.
  Draw(m_textureState ? kViewTextures : 0, nullptr);
  glEndList();
}

void CText::DrawToDC(CDC* dc, int, const CMat4x4* m) const {
  CVector base[4], top[4];
  ComputeCorners(m, base, top);
  DrawProjectedPolylineOnDCEx(*dc, base, top, 4, 1);
}
