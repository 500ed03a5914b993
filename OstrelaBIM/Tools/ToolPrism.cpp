/*
 * Builds prisms, pyramids and walls from a clicked outline and a height. Input state 1 collects
 * the outline in m_points and state 2 sets the height or apex with the cursor. For prisms with
 * interactive height and for pyramids, FinishInput is called twice: the first call moves from
 * state 1 to 2, the second creates the entity. EnterHeight takes the height from a dialog and sets
 * state 2 beforehand, so that FinishInput creates at once. Walls need no second call, because
 * their FinishInput works from m_height in any state.
 */
#include "OstrelaBIM/Tools/ToolPrism.h"

#include <GL/gl.h>

#include <memory>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/Pyramid.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Tools/ToolMenus.h"
#include "OstrelaBIM/Tools/ToolTexts.h"
#include "OstrelaBIM/UiKit/SmallInputDialogs.h"
#include "OstrelaBIM/Walls/Wall.h"

namespace {

constexpr short kWallPreviewColour = 41;

}  // namespace

// ---- Prism

void CToolPrism::SetParameter(const CEntity& entity) {
  // Takes the height over from an existing prism; any other entity leaves the default as it was.
  if (const auto* prism = dynamic_cast<const CPrism*>(&entity)) SetDefaultHeight(prism->GetHeight());
}

void CToolPrism::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (GetInputState() == 2) {
    // The height click adds no point: the height comes from the cursor point left by the last
    // mouse move.
    FinishInput(view);
    return;
  }
  TakeOutlinePoint(view, flags, point);
}

void CToolPrism::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  FollowCursor(view);
}

void CToolPrism::OnKeyDown(CIGView& view, UINT key, UINT repeat, UINT flags) {
  if (key == VK_RETURN) {
    // Enter closes the outline. With interactive height the first Enter leads to the height step
    // and the next one creates the prism.
    m_closed = true;
    FinishInput(view);
    return;
  }
  CToolSurface::OnKeyDown(view, key, repeat, flags);
}

bool CToolPrism::AskHeight(CIGView& view, const char* label) {
  CHeightDialog dialog(&view);
  dialog.m_strLabel = label;
  dialog.m_dHeight = GetDefaultHeight();
  if (dialog.DoModal() != IDOK) return false;
  // The accepted height becomes the default offered next time; cancelling keeps the old one.
  SetDefaultHeight(dialog.m_dHeight);
  return true;
}

bool CToolPrism::EnterHeight(CIGView& view) {
  if (m_points.size() <= 1) return false;
  // Must come before FinishInput, which in state 1 would start the interactive height step instead
  // of creating the prism.
  SetInputState(2);
  if (!AskHeight(view, "&Altura del prisma:")) return false;
  // With interactive height FinishInput reads the height from the cursor, so the typed value is
  // turned into a cursor position. A first point (2,1,0), normal (0,0,1) and height 3 give
  // (2,1,3).
  m_cursorPoint = m_points.front() + m_normal * GetDefaultHeight();
  m_closed = true;
  return FinishInput(view);
}

bool CToolPrism::FinishInput(CIGView& view) {
  if (m_points.size() <= 2) return false;
  if (UsesInteractiveHeight() && GetInputState() == 1) {
    if (m_closed) {
      // The height is measured from the first point.
      m_cursorPoint = m_points.front();
      m_cursorWindow = WindowPointOf(view, m_cursorPoint);
      // Replays a mouse move at the first point. Base and anchor are copied afterwards, so they
      // take the cursor point that the move leaves.
      OnMouseMove(view, kTypedPointFlags, m_cursorWindow);
      m_basePoint = m_anchorPoint = m_cursorPoint;
      m_baseWindow = m_anchorWindow = m_cursorWindow;
    }
    SetInputState(2);
    return true;
  }
  const double height = UsesInteractiveHeight() ? HeightOfCursor() : GetDefaultHeight();
  if (CIGDoc* document = Document()) {
    // MakePrism is the step CToolParamPrism replaces to create its own kind of entity; the raw
    // pointer is handed over to be added.
    AddEntityAndRestart(view, MakePrism(*document, height).release());
    return true;
  }
  ReportAndRestart(view);
  return true;
}

std::unique_ptr<CEntity> CToolPrism::MakePrism(CIGDoc& document, double height) const {
  return document.CreatePrism(m_points, m_closed, height);
}

std::unique_ptr<CEntity> CToolParamPrism::MakePrism(CIGDoc& document, double height) const {
  return document.CreateParamPrism(m_points, m_closed, height);
}

void CToolPrism::DrawRubberBand(CIGView&) {
  if (GetInputState() == 1) DrawPointsBand();
}

void CToolPrism::DrawScene(CIGView&) {
  // A preview needs a plane to rise from, so a zero normal or fewer than three points draws
  // nothing.
  if (GetInputState() != 2 || m_normal.Length() <= 0 || m_points.size() < 3) return;
  // A temporary prism, rebuilt from the current cursor height on each draw and never added to the
  // document.
  CPrism preview(m_points, m_closed, HeightOfCursor());
  DrawPreview(preview, ToolGreyIndex());
}

bool CToolPrism::PrepareContextMenu(CMenu& popup, CMenu&) {
  using namespace tool_menus;
  if (UsesInteractiveHeight() && GetInputState() != 0 && m_points.size() > 2) {
    InsertMenuItemBefore(popup, kCancel, kFixHeight, ToolText(kFixHeight));
    InsertMenuItemBefore(popup, kCancel, 0, CString());
  }
  if (GetInputState() == 1) AddOutlineItems(popup, AllowsOpenOutline(), false);
  return true;
}

// ---- Pyramid

CVector CToolPyramid::Centroid() const {
  // The mean of the vertices, not of the area: (0,0), (4,0), (4,2), (0,2) give (2,1), and an extra
  // point (2,0) on an edge shifts it to (2,0.8). An empty list gives the origin without a
  // division.
  CVector sum(0, 0, 0);
  for (const CVector& p : m_points) sum = sum + p;
  return m_points.empty() ? sum : sum * (1.0 / double(m_points.size()));
}

bool CToolPyramid::FinishInput(CIGView& view) {
  // The first call fixes the base and waits for the apex. Unlike the prism, this step does not
  // depend on UsesInteractiveHeight.
  if (GetInputState() == 1) {
    if (m_points.size() <= 2) return false;
    // The apex step: the cursor leaves the base's plane at its centroid.
    m_basePoint = Centroid();
    m_baseWindow = WindowPointOf(view, m_basePoint);
    SetInputState(2);
    return true;
  }
  if (m_points.size() < 2) return false;
  CIGDoc* document = Document();
  AddEntityAndRestart(view, document ? document->CreatePyramid(m_points, m_closed, m_cursorPoint, HeightOfCursor()).release()
                                     : nullptr);
  return true;
}

bool CToolPyramid::EnterHeight(CIGView& view) {
  if (GetInputState() == 1) SetInputState(2);
  if (!AskHeight(view, "&Altura de la pirámide:")) return false;
  // A typed height puts the apex straight over the centroid along the normal, whereas the mouse
  // may put it elsewhere.
  m_cursorPoint = Centroid() + m_normal * GetDefaultHeight();
  return FinishInput(view);
}

void CToolPyramid::DrawScene(CIGView&) {
  if (GetInputState() != 2) return;
  // FromData may give no pyramid for the current cursor, and nothing is drawn then.
  if (auto preview = CPyramid::FromData(m_points, m_closed, m_cursorPoint, HeightOfCursor()))
    DrawPreview(*preview, ToolGreyIndex());
}

bool CToolPyramid::PrepareContextMenu(CMenu& popup, CMenu&) {
  using namespace tool_menus;
  if (GetInputState() == 1) AddOutlineItems(popup, true, false);
  if (GetInputState() == 2) {
    InsertMenuItemAt(popup, 1, 0, CString());
    InsertMenuItemAt(popup, 2, kFixHeight, ToolText(kFixHeight));
  }
  return true;
}

// ---- Wall

void CToolWall::SetParameter(const CEntity& entity) {
  if (const auto* wall = dynamic_cast<const CWall*>(&entity)) {
    m_height = wall->GetHeight();
    m_thickness = wall->GetThickness();
    m_eccentricity = wall->GetEccentricity();
  }
}

CVector CToolWall::WallNormal() const {
  // Two points fix a line but no plane, so such a wall rises along Z whatever m_normal holds; so
  // does one whose outline has no normal yet.
  return m_normal.Length() <= 0 || m_points.size() == 2 ? CVector(0, 0, 1) : m_normal;
}

void CToolWall::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return;
  switch (GetInputState()) {
    case 0:
      StartAtCursor();
      SetInputState(1);
      // An auxiliary state other than 0 keeps the current m_height, for instance one taken over by
      // SetParameter.
      if (GetAuxState() == 0) m_height = GetDefaultHeight();
      m_normal = CVector(0, 0, 1);
      // Forgets the plane of the previous wall, so that it is looked for again among the new
      // points.
      m_planeKnown = false;
      break;
    case 1:
      if (m_cursorPoint.IsEqual(m_basePoint, 1e-8)) return;
      m_basePoint = m_cursorPoint;
      break;
    default:
      // The click in the height step returns before the push below, so it never becomes a vertex.
      m_normal = WallNormal();
      FinishInput(view);
      return;
  }
  m_points.push_back(m_cursorPoint);
  // Runs after the push so that the new point counts towards the plane.
  FindOutlinePlane();
}

void CToolWall::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  FollowCursor(view);
}

bool CToolWall::UndoLastPoint(CIGView& view) { return CToolPolyline::UndoLastPoint(view); }

bool CToolWall::FinishInput(CIGView& view) {
  if (m_points.size() < 2) return false;
  // Taken once from the whole outline, so that the separate walls below share one normal although
  // each has just two points.
  const CVector normal = WallNormal();
  if (SplitsWallPerSegment()) {
    // Four points make four walls when closed, the last from point 3 back to point 0 through the
    // modulo, and three when open. Two points make one wall even when closed, as a second would
    // lie on the first.
    const std::size_t count = m_points.size(), segments = m_closed && count >= 3 ? count : count - 1;
    std::vector<int> all;
    for (std::size_t i = 0; i < segments; ++i) {
      const std::vector<CVector> ends = {m_points[i], m_points[(i + 1) % count]};
      const std::vector<int> added = AddLineAndSelect(new CWall(ends, 0, normal, m_height, m_thickness, m_eccentricity),
                                                      GetSplitMode());
      all.insert(all.end(), added.begin(), added.end());
    }
    // Every wall made is the selection, not only the last one's pieces.
    if (CIGDoc* document = Document()) {
      document->ClearSelection(0);
      for (const int handle : all) document->SelectEntityByHandle(&handle);
    }
  } else {
    AddLineAndSelect(new CWall(m_points, m_closed ? 1 : 0, normal, m_height, m_thickness, m_eccentricity),
                     GetSplitMode());
  }
  m_points.clear();
  ReportAndRestart(view);
  return true;
}

bool CToolWall::EnterHeight(CIGView& view) {
  if (GetInputState() == 1) SetInputState(2);
  CHeightDialog dialog(&view);
  dialog.m_strLabel = "&Altura del cerramiento:";
  dialog.m_dHeight = GetDefaultHeight();
  if (dialog.DoModal() != IDOK) return false;
  SetDefaultHeight(dialog.m_dHeight);
  // FinishInput builds the wall from m_height and not from the cursor, so the typed value has to
  // be stored here.
  m_height = dialog.m_dHeight;
  m_cursorPoint = m_basePoint + WallNormal() * m_height;
  return FinishInput(view);
}

void CToolWall::DrawScene(CIGView&) {
  if (GetInputState() == 0 || m_points.empty()) return;
  std::vector<CVector> points = m_points;
  // Works on a copy, so the cursor never enters the real outline. It is left out when it sits on
  // the last point, which would give a zero-length segment.
  if (!m_cursorPoint.IsEqual(points.back(), 1e-8)) points.push_back(m_cursorPoint);
  CWall preview(points, m_closed ? 1 : 0, WallNormal(), m_height, m_thickness, m_eccentricity);
  DrawPreview(preview, kWallPreviewColour);
}

bool CToolWall::PrepareContextMenu(CMenu& popup, CMenu&) {
  using namespace tool_menus;
  if (GetInputState() == 0) return true;
  if (UsesInteractiveHeight()) {
    InsertMenuItemBefore(popup, kCancel, kFixHeight, ToolText(kFixHeight));
    InsertMenuItemBefore(popup, kCancel, 0, CString());
  }
  AddOutlineItems(popup, true, true);
  return true;
}
