/*
 * Turns two clicks along a wall into a door or window. The first click fixes a base point; mouse
 * moves then look up the nearest wall and place a template opening on it, which the rubber band
 * draws as a preview. The second click searches the wall afresh, asks it whether the panel has
 * room, and has the document create the entity from the template. Doors and windows share this
 * path and differ in their template, their message for a missing wall and the tool number tested
 * on finishing.
 */
#include "OstrelaBIM/Tools/ToolWallOpening.h"

#include <GL/gl.h>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr double kWallReach = 0.5;
// Tells the two kinds apart in FinishInput; any other tool number takes the window branch.
constexpr int kDoorTool = 84;
constexpr DWORD kPreviewFlag = 0x40000000;

}  // namespace

CToolWallOpening::CToolWallOpening(const ToolIdentity& identity, std::unique_ptr<CWallOpening> model,
                                   const char* noWallMessage)
    : CToolDraw(identity), m_model(std::move(model)), m_noWallMessage(noWallMessage) {}

CToolWallOpening::~CToolWallOpening() = default;

// The templates come with the dimensions of a first door (0.92 x 2.2, "P01") and window
// (1.2 x 1.0 at 0.8, "V01").
CToolWallOpeningDoor::CToolWallOpeningDoor(const ToolIdentity& identity)
    : CToolWallOpening(identity, std::make_unique<CWallOpeningDoor>(),
                       "No se encuentra un muro en el que insertar la puerta") {}

CToolWallOpeningWindow::CToolWallOpeningWindow(const ToolIdentity& identity)
    : CToolWallOpening(identity, std::make_unique<CWallOpeningWindow>(),
                       "No se encuentra un muro en el que insertar la ventana") {}

bool CToolWallOpening::Activate(CIGDoc& document) {
  CTool::Activate(document);
  m_wall = nullptr;
  m_panel = -1;
  m_baseWindow = m_anchorWindow = m_cursorWindow = m_secondWindow = POINT{0, 0};
  return true;
}

void CToolWallOpening::SetDefaultElevation(double metres) { m_model->StoreElevation(metres); }

void CToolWallOpening::SetDefaultHeight(double metres) {
  CTool::SetDefaultHeight(metres);
  m_model->StoreHeight(metres);
}

// Picks up height and elevation from an existing opening and ignores other entities. The width is
// left out because the two clicks give it.
void CToolWallOpening::SetParameter(const CEntity& entity) {
  if (const auto* opening = dynamic_cast<const CWallOpening*>(&entity)) {
    m_model->StoreHeight(opening->GetHeight());
    m_model->StoreElevation(opening->GetElevation());
  }
}

void CToolWallOpening::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return;
  if (GetInputState() == 0) {
    m_basePoint = m_cursorPoint;
    m_baseWindow = m_anchorWindow = m_cursorWindow;
    SetInputState(1);
    return;
  }
  // A second click on the base point is ignored and the tool stays in state 1, since the two
  // points would span no width.
  if (!m_cursorPoint.IsEqual(m_basePoint, 1e-8)) FinishInput(view);
}

void CToolWallOpening::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  // Without a change of pixel since the last handled move, the wall search and the repaint are
  // skipped.
  if (m_cursorWindow.x == m_anchorWindow.x && m_cursorWindow.y == m_anchorWindow.y) return;
  if (CIGDoc* document = Document()) {
    m_wall = document->FindNearestWallPoint(m_basePoint, m_cursorPoint, kWallReach, m_panel);
    if (m_wall && IsInProgress()) m_model->PlaceBetweenPoints(m_wall, m_panel, m_basePoint, m_cursorPoint);
  }
  Invalidate(view);
  m_anchorWindow = m_cursorWindow;
  m_anchorPoint = m_cursorPoint;
}

void CToolWallOpening::DrawRubberBand(CIGView&) {
  if (GetInputState() != 1) return;
  if (CIGDoc* document = Document(); document && m_wall) {
    m_model->SetOwner(document->m_layers.GetCurrentLayer());
    m_model->SetColor(ToolGreyIndex());
    m_model->SetFlags(kPreviewFlag, true);
    m_model->Draw(0, nullptr);
  }
  // The red line from base point to cursor is drawn even when no wall is in reach, so the user
  // still sees the input.
  glColor3ub(255, 0, 0);
  glBegin(GL_LINES);
  glVertex3d(m_basePoint.x, m_basePoint.y, m_basePoint.z);
  glVertex3d(m_cursorPoint.x, m_cursorPoint.y, m_cursorPoint.z);
  glEnd();
}

bool CToolWallOpening::FinishInput(CIGView& view) {
  CIGDoc* document = Document();
  if (!document) return false;
  int panel = -1;
  // The search is repeated with the clicked points instead of relying on m_wall, which dates from
  // the last handled mouse move.
  CWall* wall = document->FindNearestWallPoint(m_basePoint, m_cursorPoint, kWallReach, panel);
  if (!wall) {
    AfxMessageBox(m_noWallMessage, MB_OK | MB_ICONEXCLAMATION);
    EndTool(&view, true);
    return false;
  }
  if (!IsToolNumber(kDoorTool)) m_model->AttachToWall(wall, panel);
  CString why;
  const double width = m_basePoint.Distance(m_cursorPoint);
  // The check comes before the entity exists, so a refusal has nothing to undo: it shows the
  // wall's reason and ends the tool.
  if (!wall->CheckOpeningFits(panel, width, m_model->GetElevation(), m_model->GetHeight(), why)) {
    AfxMessageBox("Error: " + why, MB_OK | MB_ICONEXCLAMATION);
    EndTool(&view, true);
    return false;
  }
  m_model->PlaceBetweenPoints(wall, panel, m_basePoint, m_cursorPoint);
  std::unique_ptr<CWallOpening> opening = IsToolNumber(kDoorTool)
                                              ? document->CreateWallOpeningDoor(*m_model, wall, panel, 0)
                                              : document->CreateWallOpeningWindow(*m_model, wall, panel, 0);
  AddEntityAndRestart(view, opening.release());
  return true;
}
