/*
 * Collects the corners of a planar outline from clicks and makes a surface of them. A click passes
 * through the point rule, then through the checks against the last corner, the first corner and
 * the outline's plane, and only then joins m_points. The plane comes from the first corners that
 * are not in line and is sought again after an undo. The menu methods offer what the number of
 * corners allows, and finishing empties m_points and restarts the tool.
 */
#include "OstrelaBIM/Tools/ToolSurface.h"

#include <cmath>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Tools/ToolMenus.h"
#include "OstrelaBIM/Tools/ToolTexts.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr double kSame = 1e-8, kOnPlane = 0.001, kOffPlane = 0.1;

// Zero on the plane, with opposite signs on its two sides. The result is the distance times the
// normal's length.
double Value(const double plane[4], const CVector& p) { return plane[0] * p.x + plane[1] * p.y + plane[2] * p.z + plane[3]; }

// Along the global Z axis onto the plane; false for a vertical plane.
bool ProjectVertically(const CVector& p, const double plane[4], CVector& out) {
  // A vertical plane has no z component to divide by.
  if (std::abs(plane[2]) <= kSame) return false;
  // For the plane z = 2, {0, 0, 1, -2}, the point (1, 1, 5) becomes (1, 1, 2). The right side is
  // computed before the assignment, so out may be p itself, as ApplyPointRule passes it.
  out = CVector(p.x, p.y, -(plane[0] * p.x + plane[1] * p.y + plane[3]) / plane[2]);
  return true;
}

bool ProjectOrthogonally(const CVector& p, const double plane[4], CVector& out) {
  return ProjectPointOntoPlane(p, plane, out) != 0;
}

}  // namespace

bool CToolSurface::Activate(CIGDoc& document) {
  m_pointRule = kRuleNone;
  m_planeKnown = false;
  return CToolPolyline::Activate(document);
}

void CToolSurface::SetCursorPoint(CIGView& view, const CVector& point) {
  m_cursorPoint = point;
  m_cursorWindow = WindowPointOf(view, point);
  OnMouseMove(view, kTypedPointFlags, m_cursorWindow);
}

// Changes point in place. The work plane rules need a pane, and the outline rules need a known
// plane; before that they end at the test below the switch, which returns false.
bool CToolSurface::ApplyPointRule(CIGView& view, CVector& point) const {
  const double* workPlane = view.Pane() ? view.Pane()->m_workPlane.m_plane : nullptr;
  const CVector normal(m_plane[0], m_plane[1], m_plane[2]);
  switch (m_pointRule) {
    case kRuleVerticalToWorkPlane: return workPlane && ProjectVertically(point, workPlane, point);
    case kRuleOrthogonalToWorkPlane: return workPlane && ProjectOrthogonally(point, workPlane, point);
    case kRuleVerticalToOutline:
      if (m_planeKnown) return ProjectVertically(point, m_plane, point);
      break;
    case kRuleOrthogonalToOutline:
      if (m_planeKnown) return ProjectOrthogonally(point, m_plane, point);
      break;
    default: break;
  }
  // The point as clicked, pulled onto the outline's plane when it lies on it within a millimetre.
  if (!m_planeKnown) return false;
  const double length = normal.Length();
  // Dividing by the length turns the value into a distance. With a normal of length 2, a value of
  // 0.0016 is 0.0008 away and the point is pulled; from 0.001 on it is left alone.
  if (length > kSame && std::abs(Value(m_plane, point) / length) >= kOnPlane) return false;
  return ProjectOrthogonally(point, m_plane, point);
}

// Tries the first two corners with each later one until the cross product is not zero. (0,0,0),
// (1,0,0) and (2,0,0) give none; adding (2,1,0) gives (0,0,1) and fixes the plane. Once known, the
// plane stays until m_planeKnown is cleared.
void CToolSurface::FindOutlinePlane() {
  if (m_planeKnown || m_points.size() <= 2) return;
  const CVector& first = m_points[0];
  const CVector& second = m_points[1];
  for (std::size_t i = 2; i < m_points.size(); ++i) {
    const CVector cross = (second - first).CrossProduct(m_points[i] - first);
    if (std::abs(cross.x) <= kSame && std::abs(cross.y) <= kSame && std::abs(cross.z) <= kSame) continue;
    const CVector normal = first.GetNormal(second, m_points[i]);
    m_plane[0] = normal.x;
    m_plane[1] = normal.y;
    m_plane[2] = normal.z;
    // Chosen so that the first corner gives zero: normal (0,0,1) through z = 3 gives -3.
    m_plane[3] = -normal.Dot(first);
    // The outline looks up; the plane keeps its own sign.
    m_normal = normal.z < -kSame ? normal * -1 : normal;
    m_planeKnown = true;
    return;
  }
}

bool CToolSurface::TakeOutlinePoint(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return false;
  CVector projected = m_cursorPoint;
  // The projected point goes back through SetCursorPoint so that the window position and the move
  // handling follow it.
  if (ApplyPointRule(view, projected)) SetCursorPoint(view, projected);
  if (IsInProgress()) {
    // A second click on the last corner adds nothing.
    if (m_cursorPoint.IsEqual(m_basePoint, kSame)) return false;
    // A click on the first corner closes the outline instead of repeating that corner. The known
    // plane rules out corners all in line.
    if (m_planeKnown && m_points.size() > 2 && m_cursorPoint.IsEqual(m_points.front(), kSame)) {
      m_closed = true;
      FinishInput(view);
      return false;
    }
    // The corner is refused but the input goes on, so the user can click again.
    if (m_planeKnown && std::abs(Value(m_plane, m_cursorPoint)) > kOffPlane) {
      AfxMessageBox(ToolText(tool_texts::kPointOffPlane), MB_OK);
      return false;
    }
    Invalidate(view);
    m_basePoint = m_cursorPoint;
    m_baseWindow = m_cursorWindow;
  } else {
    StartAtCursor();
    SetInputState(1);
    Invalidate(view);
    // HeightOfCursor has a direction to measure along from the first corner on.
    m_normal = CVector(0, 0, 1);
    const double horizontal[4] = {0, 0, 1, 0};
    std::copy(horizontal, horizontal + 4, m_plane);
  }
  m_points.push_back(m_cursorPoint);
  FindOutlinePlane();
  return true;
}

void CToolSurface::OnLButtonDown(CIGView& view, UINT flags, POINT point) { TakeOutlinePoint(view, flags, point); }

// The corner taken back may be the one that fixed the plane, so the plane is worked out anew from
// those left.
bool CToolSurface::UndoLastPoint(CIGView& view) {
  CToolPolyline::UndoLastPoint(view);
  m_planeKnown = false;
  FindOutlinePlane();
  return true;
}

bool CToolSurface::PrepareContextMenu(CMenu& popup, CMenu& menu) {
  using namespace tool_menus;
  if (m_points.size() > 2) InsertMenuItemBefore(popup, kCancel, kClose, ToolText(kClose));
  if (CMenu* rules = menu.GetSubMenu(kPlanePointsPopup)) {
    popup.InsertMenu(1, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(rules->GetSafeHmenu()),
                     ToolText(tool_texts::kPointRulesPopup));
    // RemoveMenu takes the submenu out without destroying it. Left in both menus, it would be
    // destroyed twice.
    menu.RemoveMenu(UINT(kPlanePointsPopup), MF_BYPOSITION);
  }
  if (HasPoints()) InsertMenuItemAt(popup, 1, kUndoLastPoint, ToolText(kUndoLastPoint));
  return true;
}

// With normal (0,0,2), the first corner at z = 2 and the cursor at z = 5, this is (10 - 4) / 2 =
// 3. Gives 0 without corners or a usable normal.
double CToolSurface::HeightOfCursor() const {
  const double length = m_normal.Length();
  if (length <= kSame || m_points.empty()) return 0;
  return (m_normal.Dot(m_cursorPoint) - m_normal.Dot(m_points.front())) / length;
}

bool CToolSurface::FinishInput(CIGView& view) {
  if (m_closed) {
    m_cursorPoint = m_secondPoint;
    m_cursorWindow = m_secondWindow;
  }
  // Fewer than three points make no face: the input stays as it is.
  if (m_points.size() < 3) return false;
  std::vector<double> xyz;
  // Coordinates are laid flat as x, y, z, so four corners give twelve numbers and a count of 4.
  for (const CVector& p : m_points) xyz.insert(xyz.end(), {p.x, p.y, p.z});
  AddLineAndSelect(new CSurface(xyz, int(m_points.size())), GetSplitMode());
  m_points.clear();
  ReportAndRestart(view);
  return true;
}

// Each item goes just before cancel, so the calls run in the order shown: with three corners and
// canFinish, close, finish, separator, cancel.
void CToolSurface::AddOutlineItems(CMenu& popup, bool canFinish, bool undoCounts) const {
  using namespace tool_menus;
  bool added = false;
  if (m_points.size() > 2) {
    InsertMenuItemBefore(popup, kCancel, kClose, ToolText(kClose));
    added = true;
  }
  if (m_points.size() >= 2 && canFinish) {
    InsertMenuItemBefore(popup, kCancel, kFinish, ToolText(kFinish));
    added = true;
  }
  if (!m_points.empty()) {
    InsertMenuItemAt(popup, 1, kUndoLastPoint, ToolText(kUndoLastPoint));
    // An undo item alone brings the separator only with undoCounts.
    added = added || undoCounts;
  }
  if (added) InsertMenuItemBefore(popup, kCancel, 0, CString());
}

void CToolSurface::AddToSurfaceAndRestart(CIGView& view, std::unique_ptr<CEntity> entity,
                                          const std::function<void(CEntity*)>& giveToSurface) {
  CIGDoc* document = Document();
  entity->SetToolData(GetToolData());
  // entity keeps ownership until the document returns a handle other than zero, and is released
  // only then. On zero it is destroyed on return, while the points go and the tool restarts all
  // the same.
  if (const int handle = document->AddEntity(entity.get(), true, nullptr, int(GetAuxState()))) {
    giveToSurface(entity.release());
    document->ClearSelection(0);
    document->SelectEntityByHandle(&handle);
    document->UpdateAllViews(nullptr);
  }
  m_points.clear();
  ReportAndRestart(view);
}
