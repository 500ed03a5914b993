/*
 * Two drawing tools for blocks: one builds a block from the selection, the other places references
 * to a chosen block. In both, input state 0 waits for the base point and state 1 follows it. The
 * definition tool first offers to add loose entities to a selected reference's block; otherwise
 * clicks gather connection points until FinishInput creates the block. The insertion tool has to
 * get its block in Activate before it moves or draws anything; mouse moves, keys and the angle
 * dialog then rebuild m_insertion, which the preview shows and FinishInput hands to the new
 * reference.
 */
#include "OstrelaBIM/Tools/ToolBlocks.h"

#include <GL/gl.h>

#include <cmath>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockDialogs.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Tools/ToolMenus.h"
#include "OstrelaBIM/Tools/ToolTexts.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Tolerance per component when PlaceFrame asks whether a normal is the Z axis.
constexpr double kTolerance = 1e-8;
// Type bit of block references; it is tested before every cast to CBlockRef here.
constexpr std::uint64_t kBlockRefKind = 0x800;
// Entities with this flag have their first vertex compared with the new connection points in
// FinishInput.
constexpr DWORD kConnectionEntityFlag = 0x10000;

// Copies the pointers out of the selection, so a caller can change the selection while it walks
// the result. The entities themselves are only borrowed.
std::vector<CEntity*> SelectedEntities(const CIGDoc& document) {
  CPtrArray selected;
  document.m_selection.GetEntities(selected);
  std::vector<CEntity*> entities;
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) entities.push_back(static_cast<CEntity*>(selected[i]));
  return entities;
}

bool Near(const CVector& a, const CVector& b) { return a.IsEqual(b, CToolBlockDef::kCoincidence); }

// A small square at the point's window position: the base point filled, a connection point open.
void DrawPointMarker(const CVector& p, bool filled) {
  // The argument only picks the size, 7 pixels or 5; the colour is whatever the caller has set.
  // The size has to be set before glBegin, as OpenGL does not accept it between glBegin and glEnd.
  glPointSize(filled ? 7.0f : 5.0f);
  glBegin(GL_POINTS);
  glVertex3d(p.x, p.y, p.z);
  glEnd();
}

}  // namespace

// ---- Definition

void CToolBlockDef::ResetInput() {
  CToolDraw::ResetInput();
  ClearConnectionPoints();
}

// Keeps a repeated click on the same spot from adding a second point there.
bool CToolBlockDef::HasConnectionPointAt(const CVector& point) const {
  for (const auto& p : m_connectionPoints)
    if (Near(*p, point)) return true;
  return false;
}

// Attaching comes first, so that the rest of the tool finds its document. The result of the offer
// is not passed on: if it is declined or does not apply, the tool simply stays and waits for a
// base point.
bool CToolBlockDef::Activate(CIGDoc& document) {
  AttachDocument(&document);
  ResetInput();
  AddLooseEntitiesToBlock(document);
  return true;
}

// Works only with exactly one block reference that has a block, and at least one other entity that
// isn't degenerate. One reference and three lines lead to the question; two references and three
// lines do not. Returns false with nothing changed when the conditions fail or the user declines.
bool CToolBlockDef::AddLooseEntitiesToBlock(CIGDoc& document) {
  CBlockRef* reference = nullptr;
  int references = 0;
  std::vector<CEntity*> loose;
  for (CEntity* entity : SelectedEntities(document)) {
    if (entity->GetEntityType64() & kBlockRefKind) {
      reference = static_cast<CBlockRef*>(entity);
      ++references;
    } else if (!entity->IsDegenerate()) {
      loose.push_back(entity);
    }
  }
  CBlock* block = reference ? reference->GetBlock() : nullptr;
  if (!block || references != 1 || loose.empty()) return false;
  CString question;
  question.Format(ToolText(tool_texts::kAddToBlockQuestion), block->GetName().GetString(),
                  block->GetDescription().GetString(), int(loose.size()));
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  // Entities are in model coordinates and the block has its own. With an insertion that only moves
  // by (10, 0, 0), a point at x = 12 becomes x = 2 in the block.
  const CMat4x4 toBlock = reference->GetInsertion().GetInverse();
  CObArray accepted;
  for (const CEntity* entity : loose) {
    // The block gets copies, and the selected originals stay in the model as they are.
    CEntity* clone = entity->Clone();
    if (!clone) continue;
    clone->Transform(toBlock);
    // This has to follow the transform, since the position is compared inside the block. A refused
    // copy has no other owner and is deleted here, so fewer entities may be added than the
    // question announced.
    if (block->IsConnectionPositionFree(*clone))
      accepted.Add(clone);
    else
      delete clone;
  }
  // Connectors and bounds are derived from the block's entities, so both are worked out after the
  // additions.
  block->AddEntities(accepted, &document.m_paramTables);
  block->RebuildConnectors();
  block->ComputeBounds(nullptr, nullptr, nullptr);
  // Every reference of the block shows it as it is now and becomes the selection.
  std::vector<int> users;
  CPtrArray all;
  // The search covers all layers and not just the selection, because other references to the same
  // block have cubes and display lists made from its old content.
  document.m_layers.CollectAllEntities(all);
  for (INT_PTR i = 0; i < all.GetSize(); ++i) {
    auto* entity = static_cast<CEntity*>(all[i]);
    if (!(entity->GetEntityType64() & kBlockRefKind) || static_cast<CBlockRef*>(entity)->GetBlock() != block) continue;
    entity->UpdateBoundingCube();
    entity->UpdateDisplayList();
    users.push_back(entity->GetHandle());
  }
  // Handles were gathered first, so the old selection can be dropped and replaced by the block's
  // references.
  document.ClearSelection(0);
  for (int handle : users) document.SelectEntityByHandle(&handle);
  document.UpdateAllViews(nullptr);
  document.SetModifiedFlag();
  CString done;
  done.Format(ToolText(tool_texts::kBlockRedefined), block->GetName().GetString(), block->GetDescription().GetString(),
              int(users.size()));
  AfxMessageBox(done, MB_OK | MB_ICONINFORMATION);
  EndTool(document.GetView(), true);
  return true;
}

// The first click sets the base point; each later one adds a connection point, unless one is
// already there. A click that yields no reference point is ignored.
void CToolBlockDef::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return;
  if (GetInputState() == 0) {
    StartAtCursor();
    SetInputState(1);
  } else if (!HasConnectionPointAt(m_cursorPoint)) {
    m_connectionPoints.push_back(std::make_unique<CVector>(m_cursorPoint));
  }
  Invalidate(view);
}

void CToolBlockDef::DrawRubberBand(CIGView&) {
  if (GetInputState() != 1) return;
  // Saves the states changed below, the point size of DrawPointMarker among them, for glPopAttrib
  // to restore. With the depth test off, the markers stay visible in front of the model.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_POINT_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glColor3ub(GetRValue(kAxisXColour), GetGValue(kAxisXColour), GetBValue(kAxisXColour));
  DrawPointMarker(m_basePoint, true);
  glColor3ub(GetRValue(kAxisZColour), GetGValue(kAxisZColour), GetBValue(kAxisZColour));
  for (const auto& p : m_connectionPoints) DrawPointMarker(*p, false);
  glPopAttrib();
}

bool CToolBlockDef::PrepareContextMenu(CMenu& popup, CMenu&) {
  // Finishing makes sense only once there is a base point, so the entry is missing before that.
  if (GetInputState() == 1) {
    InsertMenuItemBefore(popup, tool_menus::kCancel, tool_menus::kFinish, ToolText(tool_menus::kFinish));
    InsertMenuItemBefore(popup, tool_menus::kCancel, 0, CString());
  }
  return true;
}

// Common way out when no block results: it reports the end, returns input from the grid tool, and
// clears the continuous setting before the restart, so that RestartTool already finds it at 0.
void CToolBlockDef::Refuse(CIGView& view) {
  Invalidate(view);
  FireToolEvent(host_event::kToolEnded);
  view.SetInputToGridTool(false);
  ContinuousTool() = 0;
  RestartTool(&view);
}

bool CToolBlockDef::FinishInput(CIGView& view) {
  CIGDoc* document = Document();
  if (!document) return false;
  const std::vector<CEntity*> selected = SelectedEntities(*document);
  // Counts hits and not points: a connection point on a flagged entity's first vertex adds 1, and
  // two connection points close together add 2, one from each side.
  int coincident = 0;
  for (const auto& point : m_connectionPoints) {
    for (const CEntity* entity : selected) {
      CVector first;
      if ((entity->GetFlags() & kConnectionEntityFlag) && entity->GetVertex(0, first) && Near(first, *point)) ++coincident;
    }
    for (const auto& other : m_connectionPoints)
      if (other != point && Near(*other, *point)) ++coincident;
  }
  if (coincident > 0) {
    CString message;
    message.Format(ToolText(tool_texts::kCoincidentConnectionPoints), coincident);
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    ClearConnectionPoints();
    Refuse(view);
    return false;
  }
  // Must run before CreateBlock, which is given the selection. Removing entities is possible
  // inside this loop because it walks a copy.
  for (CEntity* entity : selected)
    if (entity->IsDegenerate()) document->RemoveFromSelection(entity);
  std::unique_ptr<CBlock> block =
      document->CreateBlock(CString(), CString(), 0, m_basePoint, &document->m_selection, m_connectionPoints);
  // The points belong to the block once it is built; it deletes them with itself when refused.
  ClearConnectionPoints();
  // The order matters: the user confirms the definition first, and only then is the block added.
  // After a successful AddBlock the table has the pointer, so it is released here; in the other
  // cases the unique_ptr deletes the block.
  if (block && block->EditDefinition(&document->m_blocks, nullptr, &view) && document->m_blocks.AddBlock(block.get())) {
    block.release();
    FireToolEvent(host_event::kOperationDone);
    RestartTool(&view);
    return true;
  }
  Refuse(view);
  return true;
}

// ---- Insertion

CString CToolBlockRefInsert::GetBlockName() const { return m_block ? m_block->GetName() : CString(); }

// The block belongs to the document's table, so the pointer is dropped without deleting anything.
void CToolBlockRefInsert::ResetName() {
  CToolDraw::ResetName();
  m_block = nullptr;
  m_category = kDefaultCategory;
}

// The block table holds the name of this tool's block only while Activate asks it for a choice,
// and it is cleared again afterwards. Without a document the base class takes over.
bool CToolBlockRefInsert::ActivateInView(CIGView& view) {
  CIGDoc* document = Document();
  if (!document) return CToolDraw::ActivateInView(view);
  document->m_blocks.SetCurrentBlockName(GetBlockName());
  Activate(*document);
  document->m_blocks.SetCurrentBlockName(CString());
  return true;
}

bool CToolBlockRefInsert::Activate(CIGDoc& document) {
  if (!CToolDraw::Activate(document)) return false;
  // Set before the choice, so that moves and drawing do nothing until a block is there; after a
  // cancelled choice it stays set. A cancel ends the tool but still returns true.
  m_noBlock = 1;
  int mode = BlockLibraryRequest::kChoose;
  CBlock* chosen = document.m_blocks.ChooseBlock(m_category, &document, mode);
  if (!chosen) {
    EndTool(document.GetView(), true);
    return true;
  }
  m_noBlock = 0;
  // Runs before the connection points are read, so that they match the current parameters.
  if (chosen->HasParameters()) chosen->RecalculateParameters();
  // Choosing the same block again keeps the grip for the next insertion; another block starts at
  // its first.
  if (chosen != m_block) m_gripIndex = 0;
  m_block = chosen;
  m_gripPoints.clear();
  CSharedVectors points;
  chosen->GetConnectionPoints(points, nullptr);
  for (const CSharedVector& p : points)
    if (p) m_gripPoints.push_back(*p);
  // The block may now have fewer points than the kept index needs. With no points the index is 0
  // and the list empty, which is why users of the grip check the list first.
  if (m_gripIndex >= int(m_gripPoints.size())) m_gripIndex = 0;
  m_insertion.SetIdentity();
  return true;
}

// Keeps the window positions of the axis ends, each measured from the base point, in step with the
// cursor.
void CToolBlockRefInsert::UpdateCursorPosition(CIGView& view, POINT point) {
  CToolDraw::UpdateCursorPosition(view, point);
  m_axisXWindow = WindowPointOf(view, m_basePoint + m_axisX);
  m_axisYWindow = WindowPointOf(view, m_basePoint + m_axisY);
  m_axisZWindow = WindowPointOf(view, m_basePoint + m_axisZ);
}

void CToolBlockRefInsert::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return;
  if (GetInputState() == 1) {
    FinishInput(view);
    return;
  }
  StartAtCursor();
  SetInputState(1);
}

void CToolBlockRefInsert::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  // A move that stays on the same pixel as the last one handled is skipped. The anchor is updated
  // at the end for the next comparison.
  if ((m_cursorWindow.x == m_anchorWindow.x && m_cursorWindow.y == m_anchorWindow.y) || m_noBlock) return;
  ComputeTransform(view);
  Invalidate(view);
  m_anchorWindow = m_cursorWindow;
  m_anchorPoint = m_cursorPoint;
}

// Builds a right-handed frame around m_axisX: Y is normal × X and Z is X × Y. With normal (0, 0,
// 1) and X (1, 0, 0), Y is (0, 1, 0) and Z is (0, 0, 1). Expects m_axisX and m_basePoint to be
// set.
void CToolBlockRefInsert::PlaceFrame(const CVector& normal) {
  CVector n = normal;
  m_axisY = n.CrossProduct(m_axisX);
  // X parallel to the normal gives no Y, so another normal is made from a second axis. For normal
  // and X both (0, 0, 1), the normal becomes (0, 1, 0), Y is (1, 0, 0) and Z is (0, 1, 0).
  if (m_axisY.IsNull()) {
    const bool isZ = std::abs(n.x) <= kTolerance && std::abs(n.y) <= kTolerance && std::abs(n.z - 1) <= kTolerance;
    n = n.CrossProduct(isZ ? CVector(1, 0, 0) : CVector(0, 0, 1));
    m_axisY = n.CrossProduct(m_axisX);
  }
  m_axisZ = m_axisX.CrossProduct(m_axisY);
  m_insertion.SetFromAxes(m_basePoint, m_axisZ, m_axisY);
  // The matrix still leads from the model to the block here, so the grip is added in block
  // coordinates. After the inversion the grip point lands on the base point.
  if (!m_gripPoints.empty()) {
    const CVector& grip = m_gripPoints[std::size_t(m_gripIndex)];
    m_insertion.m[3][0] += grip.x;
    m_insertion.m[3][1] += grip.y;
    m_insertion.m[3][2] += grip.z;
  }
  m_insertion.Invert();
}

int CToolBlockRefInsert::ComputeTransform(CIGView& view) {
  // Before the first click the block follows the cursor unturned, with its grip on it: cursor (10,
  // 5, 0) and grip (2, 0, 0) give a shift of (8, 5, 0).
  if (GetInputState() == 0) {
    CVector at = m_cursorPoint;
    if (!m_gripPoints.empty()) at = at - m_gripPoints[std::size_t(m_gripIndex)];
    m_insertion.SetIdentity();
    m_insertion.m[3][0] = at.x;
    m_insertion.m[3][1] = at.y;
    m_insertion.m[3][2] = at.z;
  } else {
    // The block stands on the pane's work plane, or on the horizontal plane when there is no pane.
    CVector normal = view.Pane() ? CVector(view.Pane()->m_workPlane.m_plane[0], view.Pane()->m_workPlane.m_plane[1],
                                           view.Pane()->m_workPlane.m_plane[2])
                                 : CVector(0, 0, 1);
    normal.Normalize();
    const CVector d = m_cursorPoint - m_basePoint;
    // A cursor on the base point gives no direction, so the previous X axis is kept.
    if (!d.IsNull()) {
      m_axisX = d;
      m_axisX.Normalize();
    }
    PlaceFrame(normal);
  }
  // The translation is in the matrix's last row, so the left factor acts first: the block is
  // scaled and then placed.
  if (GetAuxState() > 0) m_insertion = m_scale * m_insertion;
  return 1;
}

// The angle is in radians and lies in the horizontal plane, whatever the work plane: half pi turns
// X to (0, 1, 0).
void CToolBlockRefInsert::SetAngleArgument(double angle) {
  CToolDraw::SetAngleArgument(angle);
  m_axisX = CVector(std::cos(angle), std::sin(angle), 0);
  PlaceFrame(CVector(0, 0, 1));
}

// Hands the dialog the angle currently shown on the work plane; without a pane the old value
// stays.
void CToolBlockRefInsert::BeforeAngleDialog(CIGView& view) {
  if (view.Pane()) m_angle = view.Pane()->m_workPlane.GetAngleInPlane(m_basePoint, m_cursorPoint);
}

// Steps through the grips and wraps round: with three it goes 0, 1, 2, 0, and with none it stays
// at 0. The matrix is rebuilt at once, so the preview jumps without waiting for a mouse move.
bool CToolBlockRefInsert::NextGrip(CIGView& view) {
  if (!m_block) return false;
  ++m_gripIndex;
  if (m_gripIndex >= int(m_gripPoints.size())) m_gripIndex = 0;
  ComputeTransform(view);
  Invalidate(view);
  return true;
}

void CToolBlockRefInsert::OnKeyDown(CIGView& view, UINT key, UINT repeat, UINT flags) {
  if (key == VK_SPACE || key == 'C') {
    NextGrip(view);
    return;
  }
  // Goes back to the first grip. Keys handled here do not reach the base class.
  if (key == 'I') {
    m_gripIndex = 0;
    ComputeTransform(view);
    Invalidate(view);
    return;
  }
  CToolDraw::OnKeyDown(view, key, repeat, flags);
}

void CToolBlockRefInsert::DrawScene(CIGView& view) {
  if (m_noBlock || !m_block) return;
  glPushAttrib(GL_ENABLE_BIT);
  glEnable(GL_DEPTH_TEST);
  const short colour = ToolGreyIndex();
  const int none = 0;
  m_block->Draw(int(Document() ? Document()->ViewOptions(view.PaneIndex()) : 0), &m_insertion, colour, nullptr, none,
                none, none, none);
  glPopAttrib();
}

void CToolBlockRefInsert::DrawRubberBand(CIGView&) {
  if (m_noBlock || !m_block) return;
  // The axes are drawn as long as the distance from the base point to the cursor, so they grow
  // with the move.
  if (GetInputState() == 1) DrawAxisLines(m_basePoint, m_axisX, m_axisY, m_axisZ, m_basePoint.Distance(m_cursorPoint));
  if (!m_showConnectionPoints) return;
  glPushAttrib(GL_ENABLE_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  m_block->DrawSnapMarkers(&m_insertion, {});
  glPopAttrib();
}

bool CToolBlockRefInsert::PrepareContextMenu(CMenu& popup, CMenu& menu) {
  // Both submenus go in at position 1, so the one for the angle, inserted second, ends up above
  // the grip options.
  InsertSubMenuAt(popup, 1, menu, tool_menus::kGripOptionsPopup, ToolText(tool_texts::kOptionsPopup));
  if (GetInputState() == 1)
    InsertSubMenuAt(popup, 1, menu, tool_menus::kAnglePopup, ToolText(tool_texts::kFixRotationPopup));
  return true;
}

// Takes over the block and scale of an existing reference. Position and rotation are not taken, as
// they come from the new clicks; the scale takes effect only while ComputeTransform finds
// GetAuxState above 0.
void CToolBlockRefInsert::SetParameter(const CEntity& entity) {
  CIGDoc* document = Document();
  if (!(entity.GetEntityType64() & kBlockRefKind) || !document) return;
  const auto& reference = static_cast<const CBlockRef&>(entity);
  if (!reference.GetBlockName().IsEmpty()) document->m_blocks.SetCurrentBlockName(reference.GetBlockName());
  document->m_blocks.SetCurrentCategory(0);
  m_gripIndex = 0;
  m_block = reference.GetBlock();
  const CVector scale = reference.GetInsertion().GetScale();
  m_scale.SetIdentity();
  m_scale.m[0][0] = scale.x;
  m_scale.m[1][1] = scale.y;
  m_scale.m[2][2] = scale.z;
}

// Uses the matrix as the last move, key or angle left it and does not compute it again. The new
// reference is released to AddLineAndSelect.
bool CToolBlockRefInsert::FinishInput(CIGView& view) {
  CIGDoc* document = Document();
  if (document && m_block) {
    std::unique_ptr<CBlockRef> reference = document->CreateBlockRefFromBlock(*m_block, m_insertion);
    if (reference) AddLineAndSelect(reference.release(), m_splitWhileDrawing != 0);
  }
  // Set again before the restart, so nothing is drawn until Activate has a block once more.
  m_noBlock = 1;
  ReportAndRestart(view);
  return true;
}
