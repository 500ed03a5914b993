/*
 * Places things at a clicked point: a held image or link, the clipboard's entities, a point, label
 * or light, or no entity at all when the point is just reported. The held entity and the pasted
 * ones follow the cursor as a preview drawn through a matrix, and their own geometry stays
 * unchanged until the click. That click passes them to the document, which owns them from then on;
 * what was never placed is freed by the tool. The point tool creates its entity at the click
 * instead.
 */
#include "OstrelaBIM/Tools/ToolPlacement.h"

#include <GL/gl.h>

#include <ctime>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/ExternalLink.h"
#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Entities/Light.h"
#include "OstrelaBIM/Entities/RasterImage.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Tools/ToolMenus.h"
#include "OstrelaBIM/Tools/ToolTexts.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr DISPID kIdentifyPointEvent = 44;
constexpr int kLeftWindowsKey = 0x5B;
constexpr char kImageFiles[] =
    "Imágenes (*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.tiff|"
    "Todos los archivos (*.*)|*.*||";

// An empty string means the dialog was cancelled.
CString PickImageFile(CWnd* parent) {
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kImageFiles, parent);
  return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

}  // namespace

// ---- Held entities: images and links

CToolHeldEntity::CToolHeldEntity(const ToolIdentity& identity) : CToolDraw(identity) { m_splitWhileDrawing = 1; }

CToolHeldEntity::~CToolHeldEntity() = default;

// One click does the whole job: it fixes the point, starts the input there and finishes it. A
// click that yields no reference point is ignored.
void CToolHeldEntity::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return;
  StartAtCursor();
  FinishInput(view);
}

void CToolHeldEntity::FollowCursor(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  // Mouse messages without a change of pixel cause no redraw.
  if (m_cursorWindow.x == m_anchorWindow.x && m_cursorWindow.y == m_anchorWindow.y) return;
  Invalidate(view);
  m_anchorWindow = m_cursorWindow;
  m_anchorPoint = m_cursorPoint;
}

void CToolHeldEntity::OnKeyDown(CIGView& view, UINT key, UINT repeat, UINT flags) {
  // Both keys are used up here and do not reach the base class; C is the shortcut shown in the
  // grip menu.
  if (key == VK_SPACE || key == 'C') {
    NextGrip(view);
    return;
  }
  CToolDraw::OnKeyDown(view, key, repeat, flags);
}

bool CToolHeldEntity::NextGrip(CIGView& view) {
  if (!m_held) return false;
  // Wraps from the last grip to the first. The redraw then shows the entity hanging from the new
  // grip.
  m_gripIndex = (m_gripIndex + 1) % kGripCount;
  ComputeGripPoint();
  Invalidate(view);
  return true;
}

bool CToolHeldEntity::PrepareContextMenu(CMenu& popup, CMenu& menu) {
  InsertSubMenuAt(popup, 1, menu, tool_menus::kGripOptionsPopup, ToolText(tool_texts::kOptionsPopup));
  return true;
}

// With nothing held, or an entity without a box, both corners are the origin, and so is any grip
// derived from them. The const_cast is there because GetBoundingCube is not const.
void CToolHeldEntity::GetPlanExtent(CVector& low, CVector& high) const {
  low = high = CVector(0, 0, 0);
  if (!m_held) return;
  if (const CBoundingCube* box = const_cast<CEntity&>(*m_held).GetBoundingCube()) {
    low = box->m_min;
    high = box->m_max;
  }
}

void CToolHeldEntity::ComputeGripPoint() {
  CVector low, high;
  GetPlanExtent(low, high);
  const double midX = (low.x + high.x) / 2, midY = (low.y + high.y) / 2;
  // The centre comes first, then the border from the lower left corner, counterclockwise. For a
  // 200 x 100 image, grip 0 is (100, 50), grip 3 is (200, 0) and grip 4 is (200, 50).
  const double grips[kGripCount][2] = {{midX, midY},   {low.x, low.y},  {midX, low.y},   {high.x, low.y}, {high.x, midY},
                                       {high.x, high.y}, {midX, high.y}, {low.x, high.y}, {low.x, midY}};
  m_gripPoint = CVector(grips[m_gripIndex][0], grips[m_gripIndex][1], 0);
}

// The grip goes in negated so that it, and not the entity's origin, comes to lie at the cursor.
// Without a pane the last matrix stays.
void CToolHeldEntity::ComputeTransform(CIGView& view) {
  if (const CIGPane* pane = view.Pane()) m_placement = pane->m_workPlane.GetPlacementMatrix(m_cursorPoint, m_gripPoint.Negated());
}

void CToolHeldEntity::DrawHeld(CIGView& view) {
  CIGDoc* document = Document();
  if (!m_held || !document) return;
  ComputeTransform(view);
  glPushAttrib(GL_ENABLE_BIT);
  glEnable(GL_DEPTH_TEST);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // Moves the drawing alone; the entity's coordinates change in FinishInput. The push and pop
  // around it keep the matrix from affecting whatever is drawn next.
  glMultMatrixd(&m_placement.m[0][0]);
  m_held->Draw(document->ViewOptions(view.PaneIndex()), nullptr);
  glPopMatrix();
  glPopAttrib();
}

bool CToolHeldEntity::FinishInput(CIGView& view) {
  if (CIGDoc* document = Document(); document && m_held) {
    // Computed again for the clicked point, since the last preview may belong to an earlier one.
    ComputeTransform(view);
    m_held->Transform(m_placement);
    // release() hands the entity to the document and leaves m_held empty, so the preview stops and
    // the tool's destructor does not delete it.
    document->AddEntityAndSelect(m_held.release(), GetToolData(), int(GetAuxState()));
    AfterPlacing(view);
  }
  ReportAndRestart(view);
  return true;
}

// Returns the pointer by reference, so assigning to the result replaces the file dialog for later
// activations.
CString (*&CToolRasterImage::ChooseImageFile())(CWnd* parent) {
  static CString (*choose)(CWnd*) = &PickImageFile;
  return choose;
}

bool CToolRasterImage::Activate(CIGDoc& document) {
  if (!CToolDraw::Activate(document)) return false;
  const CString path = ChooseImageFile()(document.GetView());
  if (!path.IsEmpty()) {
    CWaitCursor wait;
    // The old image goes before the new one is loaded, so a file that fails to load leaves nothing
    // held and ends the tool below. A cancelled dialog does not get here and keeps an image that
    // is still held.
    m_held.reset();
    auto image = std::make_unique<CRasterImage>();
    if (image->LoadFromFile(path)) m_held = std::move(image);
  }
  if (!m_held) {
    EndTool(document.GetView(), true);
    return true;
  }
  m_held->SetDocument(&document);
  m_held->SetColor(255);
  // Has to follow the loading, because the grip depends on the image's size.
  ComputeGripPoint();
  return true;
}

// Takes one unit per pixel with the lower corner at the origin: an image of 800 x 600 reaches to
// (800, 600, 0). The cast holds because Activate puts nothing but a CRasterImage in m_held.
void CToolRasterImage::GetPlanExtent(CVector& low, CVector& high) const {
  const auto* image = static_cast<const CRasterImage*>(m_held.get());
  low = CVector(0, 0, 0);
  high = image ? CVector(image->GetImageWidth(), image->GetImageHeight(), 0) : low;
}

bool CToolExternalLink::Activate(CIGDoc& document) {
  if (!CToolDraw::Activate(document)) return false;
  // Nothing hands this tool a link yet: it lets go of any it held and ends.
  m_held.reset();
  EndTool(document.GetView(), true);
  return true;
}

// FinishInput calls this once the document has the entity, so the depth range can take it in
// before the views are redrawn.
void CToolExternalLink::AfterPlacing(CIGView& view) {
  view.ExtendZoomDepthToModel();
  if (CIGDoc* document = Document()) document->UpdateAllViews(nullptr);
}

// ---- Paste

CToolPaste::CToolPaste(const ToolIdentity& identity) : CToolDraw(identity) { m_splitWhileDrawing = 1; }

CToolPaste::~CToolPaste() { DeleteEntities(); }

// m_entities holds owning raw pointers. Clearing the list after the deletes keeps a second call,
// from Activate or the destructor, from freeing them twice.
void CToolPaste::DeleteEntities() {
  for (CEntity* entity : m_entities) delete entity;
  m_entities.clear();
}

bool CToolPaste::Activate(CIGDoc& document) {
  if (!CToolDraw::Activate(document)) return false;
  // Entities left from an earlier activation are freed before the clipboard fills the list again.
  DeleteEntities();
  document.PasteFromClipboard(m_entities);
  if (m_entities.empty()) {
    EndTool(document.GetView(), true);
    return false;
  }
  CBoundingCube box;
  bool first = true;
  for (CEntity* entity : m_entities) {
    const CBoundingCube* own = entity->GetBoundingCube();
    if (!own) continue;
    // The first box found is copied rather than added, so the default box cannot stretch the
    // result. Entities without a box are passed over but still pasted.
    if (first) box = *own;
    else box.Add(*own);
    first = false;
  }
  m_basePoint = box.GetBottomCenter();
  return true;
}

void CToolPaste::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (TakeClickReferencePoint(view, flags, point)) FinishInput(view);
}

void CToolPaste::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  if (m_cursorWindow.x == m_anchorWindow.x && m_cursorWindow.y == m_anchorWindow.y) return;
  ComputeTransform();
  Invalidate(view);
  m_anchorWindow = m_cursorWindow;
  m_anchorPoint = m_cursorPoint;
}

// A pure shift that brings the base point to the cursor: from (10, 0, 0) to (25, 5, 0) it is (15,
// 5, 0). It goes in row 3, elements 12 to 14 in memory, where OpenGL reads the translation.
void CToolPaste::ComputeTransform() {
  m_transform.SetIdentity();
  m_transform.m[3][0] = m_cursorPoint.x - m_basePoint.x;
  m_transform.m[3][1] = m_cursorPoint.y - m_basePoint.y;
  m_transform.m[3][2] = m_cursorPoint.z - m_basePoint.z;
}

void CToolPaste::DrawScene(CIGView& view) {
  CIGDoc* document = Document();
  if (!document || m_entities.empty()) return;
  glPushAttrib(GL_ENABLE_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_RESCALE_NORMAL);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glMultMatrixd(&m_transform.m[0][0]);
  for (CEntity* entity : m_entities) {
    // The entities are not in the document yet, so they are given it before they draw.
    entity->SetDocument(document);
    entity->Draw(document->ViewOptions(view.PaneIndex()), nullptr);
  }
  glPopMatrix();
  glPopAttrib();
}

bool CToolPaste::PrepareContextMenu(CMenu& popup, CMenu&) {
  InsertMenuItemAt(popup, 1, tool_menus::kPasteInPlace, ToolText(tool_menus::kPasteInPlace));
  return true;
}

void CToolPaste::Insert(CIGView& view) {
  // On success the document has taken the entities, so the list is emptied without deleting them.
  // On failure they stay here and are freed by DeleteEntities.
  if (CIGDoc* document = Document(); document && document->InsertClipboardEntities(m_entities, m_transform))
    m_entities.clear();
  ReportAndRestart(view);
}

bool CToolPaste::FinishInput(CIGView& view) {
  ComputeTransform();
  Insert(view);
  return true;
}

bool CToolPaste::PasteAtOriginalPlace(CIGView& view) {
  // The identity keeps the coordinates the entities were copied with, whatever the cursor's
  // position.
  m_transform.SetIdentity();
  Insert(view);
  return true;
}

// ---- Points

CString CToolPoint::MarkText(const CVector& point) {
  CString text;
  text.Format("Coordenadas de la marca:\nX = %.15f\nY = %.15f\nZ = %.15f", point.x, point.y, point.z);
  return text;
}

void CToolPoint::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  // Kept for FinishInput, which gets no mouse flags but chooses the entity by them.
  m_pressFlags = flags;
  if (TakeClickReferencePoint(view, flags, point)) FinishInput(view);
}

void CToolPoint::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  Invalidate(view);
  m_anchorWindow = m_cursorWindow;
  m_anchorPoint = m_cursorPoint;
}

bool CToolPoint::PrepareContextMenu(CMenu& popup, CMenu&) {
  // Only the text changes; the entry still sends the cancel command.
  popup.ModifyMenu(tool_menus::kCancel, MF_BYCOMMAND | MF_STRING, tool_menus::kCancel, ToolText(tool_menus::kFinish));
  return true;
}

bool CToolPoint::FinishInput(CIGView& view) {
  CIGDoc* document = Document();
  if (!document) return false;
  const CVector& p = m_cursorPoint;
  const bool shift = (m_pressFlags & MK_SHIFT) != 0;
  // Cleared after reading, so a finish that does not come from a click makes a plain point.
  m_pressFlags = 0;
  CEntity* entity = nullptr;
  // Shift is taken from the press, the Windows key from its present state, where the top bit means
  // down. Both make a light, Shift alone a label, anything else a point.
  if (shift && (GetKeyState(kLeftWindowsKey) & 0x8000)) {
    auto* light = new CLight;
    light->m_position = p;
    entity = light;
  } else if (shift) {
    char stamp[64];
    const std::time_t now = std::time(nullptr);
    // The text is 8 + 3 + 8 = 19 characters long, well within the buffer.
    std::strftime(stamp, sizeof stamp, "%H:%M:%S - %d/%m/%y", std::localtime(&now));
    CString title;
    title.Format("Marca insertada a las %s", stamp);
    entity = new CQ4Label(p, 0, 0, title, MarkText(p), 0);
  } else {
    entity = new CPoint3D(p, CPoint3D::kDefaultShape);
  }
  entity->SetToolData(GetToolData());
  // From here on the new entity is addressed by its handle. Clearing the old selection first
  // leaves it as the one selected.
  const int handle = document->AddEntity(entity, true, nullptr, int(GetAuxState()));
  document->ClearSelection(0);
  document->SelectEntityByHandle(&handle);
  document->UpdateAllViews(nullptr);
  FireToolEvent(host_event::kOperationDone);
  // Activating again keeps the tool ready for the next point.
  Activate(*document);
  (void)view;
  return true;
}

void CToolIdPoint::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return;
  // A single click is the whole input, so base, anchor and cursor all become that point before
  // FinishInput reads it.
  m_baseWindow = m_anchorWindow = m_cursorWindow;
  m_basePoint = m_anchorPoint = m_cursorPoint;
  SetInputState(1);
  FinishInput(view);
}

bool CToolIdPoint::FinishInput(CIGView& view) {
  if (CIGDoc* document = Document()) {
    double point[3] = {m_cursorPoint.x, m_cursorPoint.y, m_cursorPoint.z};
    if (document->HasDocFlags(kDocMeasureDialogs)) {
      CString text;
      text.Format("X = %s\nY = %s\nZ = %s", nuConvertFltToIntlStr(point[0], 6, 3).GetString(),
                  nuConvertFltToIntlStr(point[1], 6, 3).GetString(), nuConvertFltToIntlStr(point[2], 6, 3).GetString());
      // The box is modal, so the host gets its event after the user has closed it.
      AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
    }
    // The host's reference is valid for this call only.
    const CComVariant args[] = {CComVariant(point)};
    document->FireEvent(kIdentifyPointEvent, args);
  }
  EndTool(&view, true);
  return true;
}
