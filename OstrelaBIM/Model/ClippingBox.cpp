/*
 * Keeps a box whose six faces serve as OpenGL clip planes, draws it with grips and lets the mouse
 * drag a grip to move its face. A change of extent is followed by UpdatePlanes, and the planes
 * reach OpenGL through ApplyClipPlanes, which SetFromBox and SetDefaults leave to the caller. A
 * mouse press picks a grip with the view matrices kept by the last DrawGrips, mouse moves place
 * the face, and the release forgets the grip. For sections, BuildFaceSlabs has to run before
 * ClipSolids, which walks the stored slabs.
 */
#include "OstrelaBIM/Model/ClippingBox.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <utility>

#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/ClippingBoxGrips.h"
#include "OstrelaBIM/Render/Primitives/ListReplay.h"
#include "Platform/Core/Profile.h"

namespace {

constexpr char kSettingsSection[] = "Settings\\ClippingBox";
constexpr char kOptionsValue[] = "Opts";
constexpr char kColorValue[] = "Color";

constexpr unsigned char kEdgeGrey[3] = {192, 192, 192};
constexpr int kPickPixels = 12;
// Each grip is picked with one name, so a hit takes 4 entries and six hits take 24.
constexpr int kSelectionEntries = 50;

// The six faces in clip-plane order: the face bit, the axis it cuts (0 x, 1 y, 2 z) and whether it
// lies on the maximum of that axis.
struct Face {
  DWORD bit;
  int axis;
  bool atMaximum;
};
constexpr Face kFaces[6] = {{CClippingBox::kBottomFace, 2, false}, {CClippingBox::kTopFace, 2, true},
                            {CClippingBox::kFrontFace, 1, false},  {CClippingBox::kRightFace, 0, true},
                            {CClippingBox::kBackFace, 1, true},    {CClippingBox::kLeftFace, 0, false}};
// These values index kFaces and m_planes and give the GL clip plane number, so the enum, the table
// and UpdatePlanes have to keep the same order.
enum FaceIndex { kBottom, kTop, kFront, kRight, kBack, kLeft };
// Grips are drawn without a depth test, so a later one covers an earlier one.
constexpr int kGripDrawOrder[6] = {kLeft, kRight, kBack, kFront, kTop, kBottom};
// Of two equally near hits HitTestGrips keeps the first, so here the bottom grip wins over the top
// one.
constexpr int kGripPickOrder[6] = {kLeft, kRight, kBack, kFront, kBottom, kTop};
constexpr int kSlabOrder[6] = {kLeft, kRight, kFront, kBack, kBottom, kTop};

// Returns a reference, so a face can be moved by its axis number without a case for each axis.
double& Coordinate(CVector& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
double Coordinate(const CVector& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

CVector FaceCenter(const CBoundingCube& box, int face) {
  switch (face) {
    case kBottom: return box.GetBottomCenter();
    case kTop: return box.GetTopCenter();
    case kFront: return box.GetFrontCenter();
    case kRight: return box.GetRightCenter();
    case kBack: return box.GetBackCenter();
    default: return box.GetLeftCenter();
  }
}

// Answers -1 for 0 and for a combination of bits, as neither equals a single face bit.
int FaceOfBit(DWORD bit) {
  for (int i = 0; i < 6; ++i) {
    if (kFaces[i].bit == bit) return i;
  }
  return -1;
}

// The box's own drawing must not be cut by its planes; the caller's attribute push restores them.
void ReleaseClipPlanes() {
  // Overwrites both the equations and the enables, so a caller must have pushed GL_TRANSFORM_BIT
  // for the first and GL_ENABLE_BIT for the second.
  const double zero[4] = {0, 0, 0, 0};
  for (int i = 0; i < 6; ++i) {
    glClipPlane(GL_CLIP_PLANE0 + i, zero);
    glDisable(GL_CLIP_PLANE0 + i);
  }
}

ClippingBoxDialog& RegisteredDialog() {
  static ClippingBoxDialog dialog;
  return dialog;
}

}  // namespace

ClippingBoxDialog SetClippingBoxDialog(ClippingBoxDialog dialog) {
  // Hands back the dialog registered before, so a caller can put it back later. With an empty one
  // registered, ShowDialog answers false.
  return std::exchange(RegisteredDialog(), std::move(dialog));
}

// Virtual calls made during construction stay in this class, so a derived class's own SetDefaults
// or LoadSettings does not run here.
CClippingBox::CClippingBox(const kv::Profile* profile) : m_profile(profile) { SetDefaults(); }

// The profile pointer is not taken over either: each box goes on saving to its own. The new planes
// reach OpenGL at the next ApplyClipPlanes.
CClippingBox& CClippingBox::operator=(const CClippingBox& other) {
  if (this == &other) return *this;
  m_flags = other.m_flags;
  m_margin = other.m_margin;
  m_box.m_min = other.m_box.m_min;
  m_box.m_max = other.m_box.m_max;
  for (int i = 0; i < 6; ++i) m_planes[i] = other.m_planes[i];
  m_sectionColor = other.m_sectionColor;
  return *this;
}

void CClippingBox::SetDefaults() {
  m_flags = kDefaultFlags;
  m_selectedGrip = 0;
  m_dragging = false;
  m_sectionColor = kDefaultSectionColor;
  m_box.m_min = CVector(-12, -12, 0);
  m_box.m_max = CVector(12, 12, 12);
  m_margin = kDefaultMargin;
  // Has to follow the assignments above, which would otherwise overwrite the loaded flags and
  // colour. The margin is not among the stored values.
  LoadSettings();
  UpdatePlanes();
}

bool CClippingBox::LoadSettings() {
  if (!m_profile) return false;
  m_flags = m_profile->GetProfileInt(kSettingsSection, kOptionsValue, int(m_flags));
  m_sectionColor = m_profile->GetProfileInt(kSettingsSection, kColorValue, int(m_sectionColor));
  // Stored flags of 0x0F, for example, become 0x3FE: the enabled bit goes and the six face bits
  // come in.
  m_flags = (m_flags & ~DWORD(kEnabled)) | kAllFaces;
  return true;
}

bool CClippingBox::SaveSettings() const {
  if (!m_profile) return false;
  // If writing the flags fails, the colour is not written.
  return m_profile->WriteProfileInt(kSettingsSection, kOptionsValue, int(m_flags)) &&
         m_profile->WriteProfileInt(kSettingsSection, kColorValue, int(m_sectionColor));
}

void CClippingBox::SetFromBox(const CBoundingCube& box) {
  m_box.SetFromCorners(box);
  // With a margin of 0.5, an extent of 0 to 10 becomes -0.5 to 10.5. With a margin of -3, an
  // extent of 0 to 2 becomes 3 to -1, which the ordering below turns into -1 to 3.
  m_box.m_min = m_box.m_min - CVector(m_margin, m_margin, m_margin);
  m_box.m_max = m_box.m_max + CVector(m_margin, m_margin, m_margin);
  // A negative margin larger than the box would turn it inside out.
  OrderCorners();
  UpdatePlanes();
}

// Keeps minimum at or below maximum on each axis. UpdatePlanes relies on it: a box mirrored on one
// axis would reverse the winding of its corner triples and with it the normals.
void CClippingBox::OrderCorners() {
  for (int axis = 0; axis < 3; ++axis) {
    double& low = Coordinate(m_box.m_min, axis);
    double& high = Coordinate(m_box.m_max, axis);
    if (low > high) std::swap(low, high);
  }
}

void CClippingBox::UpdatePlanes() {
  CVector c[8];
  m_box.GetCorners(c);
  // Corners 0 to 3 are the bottom ring, and corner i + 4 lies above corner i. The order of the
  // three points sets the side the normal points to; swapping two of them would make the plane
  // keep the outside.
  m_planes[kBottom].SetFromPoints(c[0], c[1], c[2]);
  m_planes[kTop].SetFromPoints(c[6], c[5], c[4]);
  m_planes[kFront].SetFromPoints(c[5], c[1], c[0]);
  m_planes[kRight].SetFromPoints(c[6], c[2], c[1]);
  m_planes[kBack].SetFromPoints(c[7], c[3], c[2]);
  m_planes[kLeft].SetFromPoints(c[4], c[0], c[3]);
}

void CClippingBox::Enable() {
  SetFlags(kEnabled, true);
  ApplyClipPlanes();
}

void CClippingBox::Disable() {
  SetFlags(kEnabled, false);
  // The same call serves for switching off, because the test for each plane includes kEnabled.
  ApplyClipPlanes();
}

int CClippingBox::MoveFace(int face, double distance) {
  if (face < 0 || face > 5) return face;
  const Face& f = kFaces[face];
  if (f.atMaximum) Coordinate(m_box.m_max, f.axis) += distance;
  else Coordinate(m_box.m_min, f.axis) -= distance;
  // A face pushed past its opposite swaps roles with it: moving the right face of -12 to 12 by -30
  // gives -18, and the box then spans -18 to -12.
  OrderCorners();
  UpdatePlanes();
  return ApplyClipPlanes();
}

int CClippingBox::ApplyClipPlanes() const {
  // TestFlags wants both bits set, so a plane is on when the box is enabled and that face is
  // active.
  for (int i = 0; i < 6; ++i) m_planes[i].ApplyClipPlane(GL_CLIP_PLANE0 + i, TestFlags(kEnabled | kFaces[i].bit));
  return 1;
}

void CClippingBox::Draw() const {
  if (!IsEnabled()) return;
  if (TestFlags(kDrawBox)) DrawBox(m_box);
  if (TestFlags(kDrawGrips)) DrawGrips(m_box);
}

void CClippingBox::DrawBox(const CBoundingCube& box) const {
  CVector c[8];
  box.GetCorners(c);
  glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_LIGHTING_BIT | GL_TRANSFORM_BIT | GL_ENABLE_BIT);
  ReleaseClipPlanes();
  glDisable(GL_LIGHTING);
  glEnable(GL_LINE_STIPPLE);
  // The pattern is used from its lowest bit, which gives eight fragments off, then eight on.
  glLineStipple(1, 0xFF00);
  glColor3ubv(kEdgeGrey);
  // Two closed loops, corners 0 to 3 and 4 to 7; the four lines after them join the loops and
  // complete the twelve edges.
  for (int ring = 0; ring < 8; ring += 4) {
    glBegin(GL_LINE_LOOP);
    for (int i = ring; i < ring + 4; ++i) glVertex3d(c[i].x, c[i].y, c[i].z);
    glEnd();
  }
  glBegin(GL_LINES);
  for (int i = 0; i < 4; ++i) {
    glVertex3d(c[i].x, c[i].y, c[i].z);
    glVertex3d(c[i + 4].x, c[i + 4].y, c[i + 4].z);
  }
  glEnd();
  glPopAttrib();
}

void CClippingBox::DrawGrips(const CBoundingCube& box) const {
  // Refreshes the matrices that HitTestGrips later picks with, so a pick matches the view as it
  // was when the grips were last drawn.
  ReadProjectionState();
  glPushAttrib(GL_LIGHTING_BIT | GL_DEPTH_BUFFER_BIT | GL_TRANSFORM_BIT | GL_ENABLE_BIT);
  ReleaseClipPlanes();
  if (m_selectedGrip != 0) {
    glEnable(GL_LIGHTING);
    // The face bits start at 0x10, so dividing by 16 moves them down to bits 0 to 5: kRightFace,
    // 0x80, becomes 8. This has to come before the depth test is switched off for the grips.
    box.DrawFaces(static_cast<unsigned char>(m_selectedGrip / 16), kEdgeGrey);
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  for (int face : kGripDrawOrder) {
    if (!TestFlags(kFaces[face].bit)) continue;
    FaceCenter(box, face).DrawPixels(kClippingBoxGripSize, kClippingBoxGripSize,
                                     ClippingBoxGripPixels(kFaces[face].axis), 0, 0);
  }
  glPopAttrib();
}

void CClippingBox::HitTestGrips(int x, int y) {
  if (m_dragging) return;
  m_selectedGrip = 0;
  GLuint hits[kSelectionEntries] = {};
  glSelectBuffer(kSelectionEntries, hits);
  const GLint count = RunSelectOrFeedbackPass(GL_SELECT, [&] {
    glInitNames();
    glPushAttrib(GL_DEPTH_BUFFER_BIT | GL_TRANSFORM_BIT | GL_ENABLE_BIT);
    glDisable(GL_DEPTH_TEST);
    ReleaseClipPlanes();

    // The view's matrices as the last grip drawing saw them, narrowed to the pixels around the point.
    ScreenProjectionCache& cache = ProjectionCache();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Window rows count from the top and GL rows from the bottom: in a viewport 600 high starting
    // at 0, y = 100 becomes 500. The pick matrix has to be multiplied in before the projection for
    // it to narrow the projected view.
    gluPickMatrix(x, cache.viewport[1] + cache.viewport[3] - y, kPickPixels, kPickPixels, cache.viewport);
    glMultMatrixd(cache.projection);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadMatrixd(cache.modelView);
    for (int face : kGripPickOrder) {
      if (!TestFlags(kFaces[face].bit)) continue;
      const CVector centre = FaceCenter(m_box, face);
      // The name is the face bit itself, so a hit can go into m_selectedGrip as it is. The grip
      // counts as hit when its centre falls in the pick square, whatever the size of its image.
      glPushName(kFaces[face].bit);
      glBegin(GL_POINTS);
      glVertex3d(centre.x, centre.y, centre.z);
      glEnd();
      glPopName();
    }
    // Pops the model view first, as that mode is still current; the attribute pop then brings back
    // the caller's matrix mode.
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
  });
  GLuint nearest = 0xFFFFFFFF;
  // Records: name count, minimum depth, maximum depth, names.
  for (GLint hit = 0, at = 0; hit < count && at + 3 < kSelectionEntries; ++hit) {
    const GLuint names = hits[at];
    if (names > 0 && hits[at + 1] < nearest && at + 3 + GLint(names) <= kSelectionEntries) {
      nearest = hits[at + 1];
      m_selectedGrip = hits[at + 3];
    }
    // Records vary in length: one name makes 4 entries, two make 5.
    at += 3 + GLint(names);
  }
}

bool CClippingBox::ShowDialog(CWnd* parent) {
  const ClippingBoxDialog& dialog = RegisteredDialog();
  if (!dialog) return false;
  // The dialog works on this copy, so a cancel changes nothing in the box.
  ClippingBoxOptions options{m_flags & kDialogFlags, m_sectionColor, m_margin};
  if (!dialog(parent, options)) return false;
  m_margin = options.margin;
  // Clearing the dialog's bits before setting the chosen ones keeps the outlines bit, which the
  // dialog does not edit: 0x803 with a choice of 0x2 becomes 0x802. A new margin shows at the next
  // SetFromBox.
  SetFlags(kDialogFlags, false);
  SetFlags(options.flags & kDialogFlags, true);
  m_sectionColor = options.sectionColor;
  SaveSettings();
  UpdatePlanes();
  ApplyClipPlanes();
  return true;
}

CVector CClippingBox::GripCenter(DWORD grip) const { return FaceCenter(m_box, FaceOfBit(grip)); }

void CClippingBox::OnLButtonDown(UINT, int x, int y) {
  // Has to come before the hit test, which returns at once while a drag is on and would keep the
  // old grip.
  m_dragging = false;
  HitTestGrips(x, y);
  if (m_selectedGrip == 0) return;
  m_dragAnchor = GripCenter(m_selectedGrip);
  m_dragging = true;
}

// Finds the point on the grip's axis that is closest to the pick ray and moves the face there. For
// the right face with anchor (12, 0, 6), a ray from (20, -10, 6) along (0, 20, 0) gives c = 1, d =
// 0, b = 400, e = 8 and f = -200, so t = 0.5, s = 8 and the face goes to x = 20. The anchor stays
// fixed during the drag, so errors do not add up from move to move.
void CClippingBox::OnMouseMove(UINT, POINT point) {
  if (!IsEnabled() || !m_dragging) return;
  const int face = FaceOfBit(m_selectedGrip);
  if (face < 0) return;
  const int axis = kFaces[face].axis;
  CVector d1(axis == 0, axis == 1, axis == 2);
  CVector nearPoint;
  const CVector farPoint = GetPickRay(nearPoint, point.x, point.y);
  const CVector d2 = farPoint - nearPoint;
  const auto isZero = [](const CVector& v) {
    return std::fabs(v.x) <= kEpsilon && std::fabs(v.y) <= kEpsilon && std::fabs(v.z) <= kEpsilon;
  };
  if (isZero(d1) || isZero(d2)) return;
  const double c = d1.Dot(d1);
  const double d = d2.Dot(d1);
  const double b = d2.Dot(d2) * c - d * d;
  if (std::fabs(b) <= kEpsilon) return;  // the ray runs along the axis
  const CVector w0 = nearPoint - m_dragAnchor;
  const double e = w0.Dot(d1);
  const double f = w0.Dot(d2);
  const double t = (e * d - f * c) / b;
  const double s = (t * d + e) / c;
  const double target = Coordinate(m_dragAnchor + d1 * s, axis);

  // A face may not reach or pass the opposite one.
  if (kFaces[face].atMaximum) {
    const double opposite = Coordinate(m_box.m_min, axis);
    // The move is dropped, not clamped, and the face stays at its last accepted place.
    if (target <= opposite + kEpsilon) return;
    Coordinate(m_box.m_max, axis) = target;
  } else {
    const double opposite = Coordinate(m_box.m_max, axis);
    if (target >= opposite - kEpsilon) return;
    Coordinate(m_box.m_min, axis) = target;
  }
  OrderCorners();
  UpdatePlanes();
  ApplyClipPlanes();
}

void CClippingBox::OnLButtonUp(UINT, POINT) {
  m_dragging = false;
  m_selectedGrip = 0;
}

int CClippingBox::BuildFaceSlabs(double thickness) {
  m_faceSlabs.clear();
  m_faceNormals.clear();
  for (int face : kSlabOrder) {
    const Face& f = kFaces[face];
    if ((m_flags & f.bit) == 0) continue;
    CVector low = m_box.m_min;
    CVector high = m_box.m_max;
    // The slab reaches inward from the face: at x = 12 with a thickness of 0.1 it runs from 11.9
    // to 12.
    if (f.atMaximum) Coordinate(low, f.axis) = Coordinate(high, f.axis) - thickness;
    else Coordinate(high, f.axis) = Coordinate(low, f.axis) + thickness;
    CCSGPtr slab = MakeCSGBox(low.x, low.y, low.z, high.x, high.y, high.z);
    // Fewer than four polygons cannot enclose a volume. Skipping before both pushes keeps slab i
    // and normal i a pair, as ClipSolids needs.
    if (!slab || slab->m_polygons.size() < 4) continue;
    const double outward = f.atMaximum ? 1.0 : -1.0;
    m_faceSlabs.push_back(std::move(slab));
    m_faceNormals.push_back(MakeCSGVector(f.axis == 0 ? outward : 0.0, f.axis == 1 ? outward : 0.0,
                                          f.axis == 2 ? outward : 0.0));
  }
  return 1;
}

int CClippingBox::ClipSolids(const std::vector<CCSGPtr>& solids, std::vector<CCSGPtr>& sections) const {
  for (std::size_t i = 0; i < m_faceSlabs.size(); ++i) {
    for (const CCSGPtr& solid : solids) {
      if (!solid) continue;
      CCSGPtr cut = m_faceSlabs[i]->Intersect(*solid);
      if (!cut || cut->m_polygons.size() < 4) continue;
      // The cut also has polygons on the slab's inner side and around its rim; the outward normal
      // selects the ones to keep.
      cut->KeepFacing(m_faceNormals[i]);
      // Results are appended, so whatever the caller already had in the list stays.
      sections.push_back(std::move(cut));
    }
  }
  return 1;
}
