// The drawing every entity inherits: colours and textures as GL state, display lists that follow
// the entity and the view options, extrusions, highlighted edges and how an entity joins a batch.
#include <GL/gl.h>

#include <cmath>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/DrawBatch.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/ListReplay.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "Platform/Core/Profile.h"

using namespace entity_flags;

namespace {

// Bit of the view options that ShowsTexture tests before any texture number is looked at.
constexpr DWORD kViewTextures = 0x100;
// As a short this is -32768, so it passes the negative-colour test in ApplyColor; ApplyBrightColor
// compares with this exact value.
constexpr short kOwnColor = short(0x8000);
constexpr short kNeutralUnderTexture = 255;

struct CDisplacement {
  double scale = 0.0;
  CVector centre;
};
// A function-local static, built on first use, so it does not depend on the order in which other
// static objects are constructed. Until SetEntitiesDisplacement is called the scale is 0, and
// CallOwnList moves nothing.
CDisplacement& Displacement() {
  static CDisplacement displacement;
  return displacement;
}

unsigned& DrawingGeneration() {
  static unsigned generation = 0;
  return generation;
}

// Sets the flag but does not clear it, so a caller can pass one int, zeroed beforehand, through
// several of the StateChanged methods and learn at the end whether any state moved.
bool Changed(BYTE& state, bool now, int& changed) {
  if (bool(state) == now) return false;
  state = now ? 1 : 0;
  changed = 1;
  return true;
}

constexpr char kEdgesSection[] = "Settings\\Edges";

bool IsBlendFactor(UINT factor) {
  // GL_ZERO and GL_ONE are 0 and 1; the other factors accepted here have consecutive values, so a
  // range test covers them.
  return factor == GL_ZERO || factor == GL_ONE || (factor >= GL_SRC_COLOR && factor <= GL_SRC_ALPHA_SATURATE);
}

// Nothing is pushed here: blending stays on until the caller pops an attribute group that includes
// GL_COLOR_BUFFER_BIT. That is why the solid and lit-face pushes save that group although they do
// not set blending themselves.
void EnableBlending() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

// ---- Process-wide settings

CEdgeStyle& EdgeStyle() {
  static CEdgeStyle style;
  return style;
}

void LoadEdgeStyle(const kv::Profile& profile) {
  CEdgeStyle& style = EdgeStyle();
  // Hundredths in the profile: a stored 150 gives 1.5, and a missing entry gives 1.0.
  style.width = int(profile.GetProfileInt(kEdgesSection, "Width", 100)) / 100.0;
  std::vector<BYTE> colour;
  // A missing or shorter value leaves the colour already in the style.
  if (profile.GetProfileBinary(kEdgesSection, "Color", colour) && colour.size() >= 3)
    std::copy_n(colour.begin(), 3, style.colour);
  style.lighting = profile.GetProfileInt(kEdgesSection, "Lighting", 0) != 0;
  style.antialiasing = profile.GetProfileInt(kEdgesSection, "Antialiasing", 1) != 0;
  style.blend = profile.GetProfileInt(kEdgesSection, "Blend", 1) != 0;
  style.blendFuncS = profile.GetProfileInt(kEdgesSection, "BlendFuncS", GL_SRC_ALPHA);
  style.blendFuncD = profile.GetProfileInt(kEdgesSection, "BlendFuncD", GL_ONE_MINUS_SRC_ALPHA);
  // Comes last, once all the fields are read, since the profile can hold any integer: a stored
  // width of -50 becomes -0.5 here and then the default 1.0.
  ClampEdgeStyle(style);
}

void SaveEdgeStyle(const kv::Profile& profile) {
  const CEdgeStyle& style = EdgeStyle();
  // Rounded, not truncated: 1.15 * 100 is slightly below 115 in floating point, and a plain cast
  // would store 114, so the width would shrink on a save and load.
  profile.WriteProfileInt(kEdgesSection, "Width", int(std::lround(style.width * 100)));
  profile.WriteProfileBinary(kEdgesSection, "Color", std::vector<BYTE>(style.colour, style.colour + 3));
  profile.WriteProfileInt(kEdgesSection, "Antialiasing", style.antialiasing ? 1 : 0);
  profile.WriteProfileInt(kEdgesSection, "Lighting", style.lighting ? 1 : 0);
  profile.WriteProfileInt(kEdgesSection, "Blend", style.blend ? 1 : 0);
  profile.WriteProfileInt(kEdgesSection, "BlendFuncS", int(style.blendFuncS));
  profile.WriteProfileInt(kEdgesSection, "BlendFuncD", int(style.blendFuncD));
}

void ClampEdgeStyle(CEdgeStyle& style) {
  const CEdgeStyle defaults;
  // Written as a negated comparison so that NaN, which fails every ordering test, is caught too;
  // the second test catches infinity.
  if (!(style.width > 0) || !std::isfinite(style.width)) style.width = defaults.width;
  if (!IsBlendFactor(style.blendFuncS)) style.blendFuncS = defaults.blendFuncS;
  if (!IsBlendFactor(style.blendFuncD)) style.blendFuncD = defaults.blendFuncD;
}

LocalAxesDrawerFn& LocalAxesDrawer() {
  static LocalAxesDrawerFn drawer = nullptr;
  return drawer;
}

// Only stores the values. The shift is applied as a translation when a list is called, so changing
// it needs no list rebuilt.
void SetEntitiesDisplacement(double scale, const CVector& modelCentre) { Displacement() = {scale, modelCentre}; }
unsigned EntityDrawingGeneration() { return DrawingGeneration(); }
void MarkEntityDrawingChanged() { ++DrawingGeneration(); }

double EntitiesDisplacementScale() { return Displacement().scale; }
const CVector& EntitiesDisplacementCentre() { return Displacement().centre; }

// Leaves two entries on the attribute stack, so each call needs exactly one PopSolidAttributes; a
// single glPopAttrib would bring back only the current colour.
void PushSolidAttributes() {
  glPushAttrib(GL_POLYGON_BIT | GL_LIGHTING_BIT | GL_COLOR_BUFFER_BIT);
  glPushAttrib(GL_CURRENT_BIT);
  glEnable(GL_LIGHTING);
  glShadeModel(GL_FLAT);
  // An offset of 0 leaves the polygon offset state as it was found.
  if (const float offset = SolidPolygonOffset()) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(offset, offset);
  }
}

void PopSolidAttributes() {
  glPopAttrib();
  glPopAttrib();
}

void PushLineFaceOffset() {
  glPushAttrib(GL_POLYGON_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(0.2f, 0.2f);
}

void PushLitFaces(bool smooth) {
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
  glEnable(GL_LIGHTING);
  glShadeModel(smooth ? GL_SMOOTH : GL_FLAT);
}

void PushPlainAttributes(CPlainLook::Shading shading) {
  if (shading == CPlainLook::kFlatSolid) {
    PushSolidAttributes();
    return;
  }
  // Two pushes, the same number as PushSolidAttributes makes, so PopSolidAttributes balances
  // either shading. Adding or dropping a push in one of these helpers would unbalance the stack.
  PushLineFaceOffset();
  PushLitFaces(true);
}

void PushHighlightAttributes(const BYTE colour[3], double width) {
  const CEdgeStyle& style = EdgeStyle();
  const bool unitWidth = std::fabs(width - 1.0) <= kEpsilon;
  // The mask must cover each state changed below: the lighting group holds the shade model, the
  // line group holds both width and smoothing, and the colour buffer group holds blending. A new
  // state set here needs its group added, or it leaks past the caller's pop.
  GLbitfield mask = GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_DEPTH_BUFFER_BIT;
  if (!unitWidth || style.antialiasing) mask |= GL_LINE_BIT;
  if (style.blend) mask |= GL_COLOR_BUFFER_BIT;
  glPushAttrib(mask);
  glColor3ub(colour[0], colour[1], colour[2]);
  if (style.lighting) {
    glEnable(GL_LIGHTING);
    glShadeModel(GL_SMOOTH);
  } else {
    glDisable(GL_LIGHTING);
    glShadeModel(GL_FLAT);
  }
  if (!unitWidth) glLineWidth(GLfloat(width));
  if (style.antialiasing) glEnable(GL_LINE_SMOOTH);
  if (style.blend) {
    glEnable(GL_BLEND);
    glBlendFunc(style.blendFuncS, style.blendFuncD);
  }
  // Edges are tested against depth but do not write it, so they cannot hide what is drawn later.
  // GL_LEQUAL lets an edge lying at the same depth as its face pass, where GL_LESS would reject
  // it.
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
}

void DrawOutlinedEx(const CVector* points, const CVector* top, int count, bool closed, bool sideEdges) {
  PushHighlightAttributes(EdgeStyle().colour, EdgeStyle().width);
  if (top)
    DrawExtrudedPolylineVA(points, top, count, closed, sideEdges);
  else
    DrawPolylineVA(points, count, closed);
  // Matches the single push made by PushHighlightAttributes, whichever groups it saved.
  glPopAttrib();
}

void DrawClosedOutlined(const CVector* points, const CVector* top, int count) {
  DrawOutlinedEx(points, top, count, true, false);
}

void DrawEntityOutlined(bool closed, const CVector* points, const CVector* top, int count) {
  DrawOutlinedEx(points, top, count, closed, false);
}

int TessellateContours(const CVector* p, bool suppress, const CVector* q, int count) {
  CCollectTarget& target = CollectTarget();
  // The target is shared by all callers, so it is reset first; otherwise settings left by an
  // earlier drawing would apply to these caps.
  target = CCollectTarget{};
  target.suppress = suppress;
  return TessellateCapsIntoTarget(p, q, count);
}

int TessellateCapsIntoTarget(const CVector* p, const CVector* q, int count) {
  if (p && q) {
    // The direction is taken from the first pair of points alone, so both rings must list matching
    // points in the same order. With p at z = 0 and q at z = 3, q gets normal (0, 0, 1) and p gets
    // (0, 0, -1).
    CVector normal = q[0] - p[0];
    // Coinciding rings have no direction; skipping the division keeps NaN out of the normals.
    if (normal.Length() >= kEpsilon) normal.Normalize();
    TessellateCollected(q, count, normal, false);
    TessellateCollected(p, count, normal.Negated(), false);
  } else if (p || q) {
    const CVector* ring = p ? p : q;
    TessellateCollected(ring, count, GetPointsNormal(ring, count), false);
  }
  return 1;
}

// ---- Colours and textures

short CEntity::GetEffectiveColor(short defaultColor) const {
  if (m_color != kColorByBlock && m_color != kColorByLayer) return m_color;
  if (defaultColor != -1) return defaultColor;
  return m_owner ? m_owner->GetColor() : 7;
}

DWORD CEntity::GetRGBA(short color) const {
  // Transparency is a percentage: 50 gives 50 * 255 / 100 = 127 in integers, so alpha is 128. The
  // alpha goes into the top byte above the 24 colour bits.
  const DWORD alpha = IsTransparent() ? 255 - m_transparency * 255 / 100 : 255;
  return (GetColorRGBOf(color) & 0xFFFFFF) | (alpha << 24);
}

void CEntity::ApplyColor(short color, int alpha) const {
  if (color < 0) color = m_color;  // bit 0x8000: the entity's own
  if (!IsTransparent()) {
    // An opaque entity leaves the GL call to its owner; without one the current GL colour stays in
    // force.
    if (m_owner) m_owner->SetGLColor(color);
    return;
  }
  // An alpha of 200 acts as a marker for deriving it from the entity's transparency, so 50 gives
  // 255 - 127 = 128. Other values are used as given, which means a literal alpha of 200 cannot be
  // requested here.
  const BYTE used = alpha == 200 ? BYTE(255 - int(m_transparency * 2.55)) : BYTE(alpha);
  const COLORREF rgb = GetColorRGBOf(color);
  glColor4ub(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb), used);
  EnableBlending();
}

void CEntity::SetGLColor(short color, int alpha) const {
  // A textured entity without kMixTexture gets colour number 255 in place of the requested one;
  // with the flag set, the requested colour is kept under the texture.
  ApplyColor(m_texture > 0 && !TestFlags(kMixTexture) ? kNeutralUnderTexture : color, alpha);
}

void CEntity::ApplyBrightColor(int amount, short color, int alpha) const {
  const COLORREF rgb = GetColorRGBOf(color == kOwnColor ? m_color : color);
  // Clamped because the sum can leave the byte range: 230 + 40 would wrap to 14 as a byte, turning
  // a bright channel dark. A negative amount darkens and stops at 0.
  const auto raise = [amount](int channel) { return GLubyte(std::clamp(channel + amount, 0, 255)); };
  const GLubyte r = raise(GetRValue(rgb)), g = raise(GetGValue(rgb)), b = raise(GetBValue(rgb));
  if (!IsTransparent()) {
    glColor3ub(r, g, b);
    return;
  }
  glColor4ub(r, g, b, GLubyte(alpha));
  EnableBlending();
}

bool CEntity::IsTextured(DWORD viewOptions) const { return ShowsTexture(viewOptions, m_texture); }

bool CEntity::ShowsTexture(DWORD viewOptions, int texture) const {
  return (viewOptions & kViewTextures) && texture != 0 && m_document && m_document->HasTexture(texture);
}

// Texture coordinates are generated from object coordinates: s is x times the S scale and t is y
// times the T scale, with z playing no part. At a scale of 0.5, x = 4 gives s = 2. Texturing and
// both generators stay enabled on return, so the caller restores them.
int CEntity::SetupTexture() const {
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, GLuint(m_texture));
  const GLdouble s[4] = {GetTextureScaleS(), 0, 0, 0};
  const GLdouble t[4] = {0, GetTextureScaleT(), 0, 0};
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGendv(GL_S, GL_OBJECT_PLANE, s);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGendv(GL_T, GL_OBJECT_PLANE, t);
  glEnable(GL_TEXTURE_GEN_S);
  glEnable(GL_TEXTURE_GEN_T);
  return 1;
}

bool CEntity::IsDrawnSolid(DWORD viewOptions) const {
  if (IsAlwaysSolid()) return true;
  if (IsAlwaysWireframe()) return false;
  return (viewOptions & kViewSolid) != 0;
}

// ---- Display lists

bool CEntity::HasDisplayList() const { return m_displayList != 0 && glIsList(m_displayList); }

void CEntity::DeleteDisplayList() {
  if (HasDisplayList()) {
    glDeleteLists(m_displayList, 1);
    ++DrawingGeneration();
  }
  // Cleared even when GL no longer knows the number, so that a stale one is not called or deleted
  // later.
  m_displayList = 0;
}

void CEntity::UpdateDisplayList() {
  // An opaque entity in a locked owner has no list of its own, while a visible transparent one
  // keeps its own even then. An entity that stops qualifying loses its list below.
  const bool ownList = IsVisible() && (IsTransparent() || !IsOwnerLocked(0));
  if (ownList && IsDisplayListKept()) return;
  // A rebuild can move the generation twice, once for the deletion and once for the new list, so
  // compare generations for equality and do not count steps.
  DeleteDisplayList();
  if (!ownList) return;
  BuildDisplayList();
  // A kind that keeps no list has nothing that could have changed.
  if (HasDisplayList()) ++DrawingGeneration();
}

void CEntity::CacheRenderState(DWORD viewOptions) {
  // These four expressions must stay the same as those in the StateChanged methods below. If they
  // differed, an unchanged view could be reported as changed.
  m_solidState = IsAlwaysSolid() || (viewOptions & kViewSolid);
  m_textureState = IsTextured(viewOptions);
  m_highlightState = IsHighlightShown(viewOptions);
  m_axesState = AreLocalAxesShown(viewOptions);
}

void CEntity::SolidStateChanged(DWORD viewOptions, int& changed) {
  Changed(m_solidState, IsAlwaysSolid() || (viewOptions & kViewSolid), changed);
}
void CEntity::TextureStateChanged(DWORD viewOptions, int& changed) {
  Changed(m_textureState, IsTextured(viewOptions), changed);
}
void CEntity::HighlightStateChanged(DWORD viewOptions, int& changed) {
  Changed(m_highlightState, IsHighlightShown(viewOptions), changed);
}
void CEntity::AxesStateChanged(DWORD viewOptions, int& changed) {
  Changed(m_axesState, AreLocalAxesShown(viewOptions), changed);
}

bool CEntity::SetHighlighted(bool on) {
  const bool changed = IsHighlighted() != on;
  if (changed) SetFlags(kHighlighted, on);
  // Compares with the state cached for drawing, not with the flag, so a call that leaves the flag
  // alone can still rebuild a list that lags behind it. The return value reports the flag only.
  if (bool(m_highlightState) != on) UpdateDisplayList();
  return changed;
}

void CEntity::CallDisplayList(DWORD viewOptions, const int* context) {
  // A nonzero context value asks for an update even when a list exists; otherwise the list is made
  // on first use.
  if ((context && *context) || !HasDisplayList()) UpdateDisplayList();
  CallOwnList(viewOptions);
}

void CEntity::CallOwnList(DWORD viewOptions) {
  const auto call = [&] { CallListOrReplay(m_displayList, [&] { Draw(viewOptions, nullptr); }); };
  const CDisplacement& displacement = Displacement();
  if (displacement.scale <= kEpsilon) {
    call();
    return;
  }
  // The shift grows with the distance from the model's centre: at scale 0.5, an entity whose box
  // centre lies 10 units away moves 5 further out, while one at the centre stays put.
  const CVector offset = (m_box.GetCenter() - displacement.centre) * displacement.scale;
  glPushAttrib(GL_TRANSFORM_BIT);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glTranslated(offset.x, offset.y, offset.z);
  call();
  // The matrix is popped while the mode is still modelview. Restoring the attributes first could
  // bring back another matrix mode, and the pop would then hit the wrong stack.
  glPopMatrix();
  glPopAttrib();
}

void CEntity::DrawNamed(DWORD viewOptions) {
  // glLoadName replaces the top of the name stack, so in selection mode the caller must already
  // have pushed a name.
  glLoadName(GLuint(m_handle));
  if (m_displayList && !ListsReplayed())
    glCallList(m_displayList);
  else
    Draw(viewOptions, nullptr);
}

void CEntity::DrawLocalAxes() {
  CMat4x4 axes;
  if (GetLocalAxes(axes) && LocalAxesDrawer()) LocalAxesDrawer()(axes);
}

void CEntity::DrawLabelObject() {
  if (m_labelObject) m_labelObject->Draw(0, nullptr);
}

// ---- Extrusions

int CEntity::DrawExtrusionEdges() {
  // Has to run before the outlines are read, since it supplies the point count for them. Fewer
  // than two points give no edge, but the count is still returned.
  const int count = BuildRenderArrays();
  if (count < 2) return count;
  EmitRingEdges(m_baseOutline.get(), HasTopOutline() ? m_topOutline.get() : nullptr, count, IsClosed());
  return count;
}

// Emits only vertices, two per edge, so the caller must have a GL_LINES block open. A closed ring
// of 4 points with a top gives 4 + 4 + 4 = 12 edges; an open one gives 3 + 3 + 4 = 10.
void CEntity::EmitRingEdges(const CVector* base, const CVector* top, int count, bool closed) {
  const int segments = closed ? count : count - 1;
  const auto segmentsOf = [&](const CVector* ring) {
    for (int i = 0; i < segments; ++i) {
      glVertex3dv(&ring[i].x);
      glVertex3dv(&ring[(i + 1) % count].x);
    }
  };
  segmentsOf(base);
  if (!top) return;
  segmentsOf(top);
  for (int i = 0; i < count; ++i) {
    glVertex3dv(&base[i].x);
    glVertex3dv(&top[i].x);
  }
}

int CEntity::DrawExtrusion(const CVector* base, const CVector* top, int count, bool bothFaces) const {
  CVector normal = top[0] - base[0];
  if (normal.Length() > kEpsilon) normal.Normalize();
  // The collecting tessellator's triangles go into the caller's block.
  CollectTarget() = CCollectTarget{};
  TessellateCollected(top, count, normal, false);
  TessellateCollected(base, count, normal.Negated(), true);
  const int segments = IsClosed() ? count : count - 1;
  for (int i = 0; i < segments; ++i) {
    const int j = (i + 1) % count;
    // Edge times extrusion direction: an edge along +x extruded along +z gives (0, -1, 0), which
    // points outward when the base runs counter-clockwise seen from the top.
    CVector side = (base[j] - base[i]).CrossProduct(top[j] - base[j]);
    // Repeated points or a zero height give a null product; a fixed normal avoids dividing by
    // zero.
    if (side.IsNull())
      side.z = 1;
    else
      side.Normalize();
    glNormal3d(side.x, side.y, side.z);
    for (const CVector* v : {&base[i], &base[j], &top[i], &base[j], &top[j], &top[i]}) glVertex3dv(&v->x);
    if (!bothFaces) continue;
    glNormal3d(-side.x, -side.y, -side.z);
    // The same two triangles in reverse order, so that their winding agrees with the negated
    // normal.
    for (const CVector* v : {&top[i], &base[j], &base[i], &top[i], &top[j], &base[j]}) glVertex3dv(&v->x);
  }
  return count;
}

int CEntity::DrawCaps(bool suppress, DWORD viewOptions, const CVector* first, const CVector* second, int count,
                      bool extruded, bool closed, bool filled) const {
  // Caps need the solid view option and an extruded, closed and filled shape; otherwise nothing is
  // drawn, and the result is 1 either way.
  if ((viewOptions & kViewSolid) && extruded && closed && filled) TessellateContours(first, suppress, second, count);
  return 1;
}

void CEntity::DrawOutlineArrays(const CVector* base, const CVector* top, int count, bool closed) const {
  if (top)
    DrawExtrudedPolylineVA(base, top, count, closed, 1);
  else
    DrawPolylineVA(base, count, closed);
}

// ---- Draw batches

void CEntity::SortForDrawing(DWORD viewOptions, IDrawBatch& batch, const CMat4x4* m) {
  const bool solid = IsDrawnSolid(viewOptions);
  const bool highlighted = IsHighlightShown(viewOptions);
  if (IsSurfaceLike() && !solid && !highlighted)
    batch.AddToColourGroup(this, IDrawBatch::Group::kLines, -1);
  else if (IsTransparent())
    batch.AddEntity(this, m, true);
  else if (!IsFace3D() || highlighted)
    batch.AddSelfDrawn(this);
  else if (!solid)
    batch.AddToColourGroup(this, IDrawBatch::Group::kLines, -1);
  else if (AreEdgesHighlighted() || IsTextured(viewOptions))
    batch.AddSelfDrawn(this);
  else
    batch.AddToColourGroup(this, IDrawBatch::Group::kTriangles, -1);
}

void CEntity::SortForDrawingEx(DWORD viewOptions, IDrawBatch& batch, const CMat4x4* m) {
  if (IsSurfaceLike() && !IsDrawnSolid(viewOptions) && !IsHighlightShown(viewOptions) && !LineQuery1()) {
    batch.AddToColourGroup(this, IDrawBatch::Group::kLines, -1);
    return;
  }
  if (IsFace3D() && !IsHighlighted()) {
    if (IsTransparent()) {
      // Transparent faces without highlight are placed by depth under m, unlike in SortForDrawing;
      // the other transparent entities go through AddEntity below.
      batch.InsertTransparentByDepth(this, m);
      return;
    }
    if (!AreEdgesHighlighted() && !IsTextured(viewOptions)) {
      batch.AddToColourGroup(this, IDrawBatch::Group::kTriangles, -1);
      return;
    }
  }
  if (IsTransparent())
    batch.AddEntity(this, m, true);
  else
    batch.AddSelfDrawn(this);
}

void CEntity::SortForPass(bool lines, bool force, bool texturedPass, bool noFaces, bool parametric, short key,
                          IDrawBatch& batch) {
  if (IsHidden() || IsNode()) return;
  const auto byKind = [&] {
    if (IsTransparent())
      batch.AddEntity(this, nullptr, true);
    else
      batch.AddSelfDrawn(this);
  };
  // Comes before the grouping tests, so forced entities, and parametric ones when asked for, stay
  // out of the colour groups whatever their shape.
  if (force || (parametric && IsParametricKind())) return byKind();
  if (IsSurfaceLike() && (lines || IsCurved())) return batch.AddToColourGroup(this, IDrawBatch::Group::kLines, key);
  if (IsTransparent()) return byKind();
  if (!IsFace3D()) return batch.AddSelfDrawn(this);
  if (lines)
    batch.AddToColourGroup(this, IDrawBatch::Group::kLines, key);
  else if (IsFaceLike() && !noFaces && !(texturedPass && m_texture != 0))
    batch.AddToColourGroup(this, IDrawBatch::Group::kTriangles, key);
  else
    batch.AddSelfDrawn(this);
}

// The depth is the highest z of the box, taken after m when one is given: a box from z = 0 to 3
// without a matrix gives 3. It is also kept in m_sortDepth, which goes stale when the box or the
// matrix changes.
double CEntity::ComputeSortDepth(const CMat4x4* m) {
  m_sortDepth = m ? m_box.Transformed(*m).m_max.z : m_box.m_max.z;
  return m_sortDepth;
}
