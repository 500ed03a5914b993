// The wall edited as a whole: transforms that keep it upright, reversal, explosion into walls of
// one panel, snapping to a storey, repeated points and vertex drags.
#include <cmath>
#include <memory>

#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Ui/MessageBox.h"

// Only a result whose normal stays on the z axis is accepted; the test comes before any member
// changes, so a refused matrix returns 0 and leaves the wall as it was.
int CWall::Transform(const CMat4x4& m) {
  CVector normal = m_normal.CopyAsPoint();
  normal.Rotate(m);
  if (!IsNearZero(normal.x) || !IsNearZero(normal.y)) return 0;
  // The height is carried as a vector, so a scaling in m shows in its length: a height of 3 under
  // a uniform scale of 2 gives 6.
  CVector rise = m_normal * m_height;
  rise.Rotate(m);
  double height = rise.Length();
  rise.Normalize();
  // A scaling lengthens the rotated normal; the plane shortcuts test it against (0, 0, 1).
  normal.Normalize();
  // Length() drops the sign. With a height of -3 the rise points against the normal, and this
  // restores the minus.
  if (normal == rise.Negated()) height = -height;
  // The base points in the model through the old frame, then into the new one.
  const int n = BuildAxis(&m);
  if (n > 0) {
    CMat4x4 toPlane;
    if (!normal.IsEqual(CVector::AxisZ, kEpsilon)) toPlane.SetRotationToOCS(normal);
    m_elevation = (m_baseOutline[0].CopyAsPoint() * toPlane).z;
    for (int i = 0; i < n; ++i) m_baseOutline[i].Transform2D(toPlane, &m_points[2 * std::size_t(i)]);
  }
  m_normal = normal;
  m_height = height;
  ScaleTextureFactor(CVector(m.m[0][0], m.m[0][1], m.m[0][2]));
  MarkStale();
  RebuildGeometry();
  return 1;
}

int CWall::Reverse() {
  const int n = GetBasePointCount();
  if (n < 2) return 0;
  // The points turn round before the openings do, and the geometry is rebuilt only once both
  // agree.
  Reverse2DPoints(m_points.data(), n, false);
  for (CWallOpening* opening : m_openings)
    if (opening) opening->Reverse();
  RebuildGeometry();
  MarkStale();
  UpdateDisplayList();
  return 1;
}

// A surface in the wall's place: its entity values, its colour on every face, no texture.
void CWall::TakeOnSurface(CSurface& surface) const {
  // The qualified call assigns the CEntity part alone, so the surface keeps its own outline. The
  // colour and texture calls follow it to have the last word.
  surface.CEntity::operator=(*this);
  surface.SetRenderColors(m_color, m_color, m_color);
  surface.SetTexture(0);
  surface.SetTextureFactor(1.0);
}

int CWall::ExplodeIntoSurfaces(CObArray& out) const {
  // The array may already hold entities, so success is measured by growth from this count.
  const int before = int(out.GetSize());
  for (const auto& model : m_surfaceModels) {
    // The unique_ptr deletes a clone that is not a CSurface; release() comes after the cast has
    // succeeded, and the raw pointer then passes to the output array.
    std::unique_ptr<CEntity> clone(model.surface->Clone());
    auto* surface = dynamic_cast<CSurface*>(clone.get());
    if (!surface) continue;
    clone.release();
    TakeOnSurface(*surface);
    out.Add(surface);
  }
  if (out.GetSize() > before) return 1;
  // No models: the panel's sheet with the openings of the panel as holes.
  CWall axis;
  // The axis layout is built in a copy because this method is const and the wall's own render
  // arrays must keep their layout.
  axis.Copy(*this);
  if (axis.BuildAxis(nullptr) < 2) return 0;
  const CVector* b = axis.m_baseOutline.get();
  const CVector* t = axis.m_topOutline.get();
  auto surface = std::make_unique<CSurface>(std::vector<CVector>{b[0], b[1], t[1], t[0]});
  TakeOnSurface(*surface);
  std::vector<CWallOpening*> openings;
  GetPanelOpenings(0, openings);
  for (CWallOpening* opening : openings) {
    opening->BuildAxis(nullptr);
    if (const CVector* hole = opening->GetBaseOutline()) surface->AddShaft(std::vector<CVector>(hole, hole + 4));
  }
  surface->SetDocument(m_document);
  out.Add(surface.release());
  return 1;
}

int CWall::Explode(CObArray& out) const {
  const int n = GetBasePointCount();
  if (n < 2) return 0;
  if (n == 2) return ExplodeIntoSurfaces(out);
  CWall axis;
  axis.Copy(*this);
  axis.BuildAxis(nullptr);
  for (int i = 0; i < GetDrawnPanelCount(); ++i) {
    // The modulo closes the ring: with four points, panel 3 runs from point 3 back to point 0.
    const std::vector<CVector> ends{axis.m_baseOutline[i], axis.m_baseOutline[(i + 1) % n]};
    auto* piece = new CWall(ends, 0, m_normal, m_height, m_thickness, m_eccentricity);
    piece->CEntity::operator=(*this);
    // The entity assignment copies the flags too, so the closed flag of the source has to come off
    // afterwards; a piece has just two points.
    piece->RemoveFlags(entity_flags::kClosed);
    out.Add(piece);
  }
  return 1;
}

int CWall::FixToStorey(double elevation, double height, double tolerance) {
  bool changed = false;
  if (!IsUpright()) m_normal = CVector(0, 0, 1), changed = true;
  if (height > kEpsilon) {
    // A difference near zero is no change, which lets an aligned wall return 0 without a rebuild.
    // With a tolerance of 0.1, an elevation off by 0.07 snaps, but a height off by 0.07 does not,
    // its limit being 0.05.
    auto snaps = [](double difference, double limit) {
      return !IsNearZero(difference) && difference <= limit + kEpsilon;
    };
    if (snaps(std::fabs(elevation - m_elevation), tolerance)) m_elevation = elevation, changed = true;
    if (snaps(std::fabs(height - m_height), tolerance / 2)) m_height = height, changed = true;
  }
  if (!changed) return 0;
  RebuildGeometry();
  if (HasDisplayList()) UpdateDisplayList();
  return 1;
}

int CWall::RemoveClosePoints(double tolerance) {
  const int kept = RemoveRepeatedPoints2D(m_points.data(), GetBasePointCount(), tolerance);
  if (kept == GetBasePointCount()) return kept;
  m_points.resize(2 * std::size_t(kept));
  // As loading does: a closed wall needs three points.
  if (kept < 3) RemoveFlags(entity_flags::kClosed);
  MarkStale();
  RebuildGeometry();
  // Dropped points shift the panel numbers, so the openings look for their panel after the
  // shortened list is in place.
  for (CWallOpening* opening : m_openings)
    if (opening) opening->FindPanelAgain();
  return kept;
}

int CWall::MovePoint(const CVector& point, const CVector& target) {
  // The axis layout has one entry per base point, so the index found below can be used directly in
  // m_points.
  BuildAxis(nullptr);
  int bottom = -1, top = -1;
  if (!FindRenderVertex(point, bottom, top)) return 0;
  const CVector plane = ModelToPlane(target);
  if (top >= 0) {
    // A dragged top vertex changes the height alone; the target's x and y are ignored. Over a base
    // at z 1, a target at z 4.2 asks for a height of 3.2.
    const double rise = target.z - m_baseOutline[top].z;
    if (rise <= kEpsilon || !SetHeight(rise)) return 0;
  } else {
    for (int i = 0; i < GetBasePointCount(); ++i)
      if (i != bottom && IsWithin(plane.x, m_points[2 * i], kEpsilon) && IsWithin(plane.y, m_points[2 * i + 1], kEpsilon)) {
        AfxMessageBox(ModelString(model_ids::kVertexOnAnother), MB_OK);
        return 0;
      }
    // The openings are told the new position while m_points still holds the old one; the two
    // writes below must stay after this call.
    UpdateOpeningsAtPoint(bottom, PlaneToModel(plane.x, plane.y, m_elevation));
    m_points[2 * std::size_t(bottom)] = plane.x;
    m_points[2 * std::size_t(bottom) + 1] = plane.y;
  }
  MarkStale();
  RebuildGeometry();
  return 1;
}
