// The panes' work planes as the document changes them: the grid dialog, the plane set directly or
// from the selected entities, its flags and its steps; and the small queries the commands ask.
#include <algorithm>

#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/MakeCurrent.h"
#include "OstrelaBIM/Render/ViewTool.h"
#include "OstrelaBIM/Render/WorkPlaneDialog.h"
#include "Platform/Ui/Menu.h"

namespace {

// Runs a change of the pane's work plane with the context of the view that shows it current, so
// the grid's drawing can follow; without such a view the grid is drawn when a view comes.
template <typename Change>
void InViewContext(CIGView* view, Change&& change) {
  // The change runs in either case. With a view, the guard lives until the function ends and so
  // covers the whole change.
  if (!view) {
    change();
    return;
  }
  CMakeCurrent current(view->DeviceContext(), view->RenderingContext());
  change();
}

}  // namespace

// The plane is a member of its pane: the caller must not delete it, and gets null when there is no
// such pane.
CWorkPlane* CIGDoc::GetWorkPlane(short paneCode) {
  CIGPane* pane = GetPane(ResolvePane(paneCode));
  return pane ? &pane->m_workPlane : nullptr;
}

bool CIGDoc::IsWorkPlaneFlagSet(DWORD mask, short paneCode) {
  const CWorkPlane* plane = GetWorkPlane(paneCode);
  // Every bit of the mask must be set: flags of 1 against a mask of 3 give false. A mask of 0 is
  // true for any plane that exists.
  return plane && (plane->m_flags & mask) == mask;
}

int CIGDoc::GridDialog(CWnd* parent, short paneCode, bool fromTool) {
  const short index = ResolvePane(paneCode);
  CIGView* view = GetPaneView(index);
  CIGPane* pane = GetPane(index);
  // Unlike the setters below, the dialog cannot do without a view, which serves as its parent when
  // none is given.
  if (!view || !pane) return 0;
  double selectionPlane[4] = {0, 0, 0, 0}, pointsPlane[4] = {0, 0, 0, 0};
  const bool hasPlane = m_selection.GetPlane(selectionPlane);
  const bool hasPoints = m_selection.GetNormalPlane(pointsPlane);
  IViewTool* gridTool = GetGridTool();
  CWorkPlane* toolPlane = gridTool ? gridTool->GetOwnWorkPlane() : nullptr;
  CVector back;
  pane->GetViewDirection(back);
  // The plane across the view direction, through the origin since its last term is 0.
  const double viewPlane[4] = {back.x, back.y, back.z, 0};
  int result = 0;
  InViewContext(view, [&] {
    // A plane the selection cannot give is passed as null and not as four zeros. The result comes
    // out through the captured variable, as InViewContext returns nothing.
    result = pane->m_workPlane.RunDialog(parent ? parent : view, hasPlane ? selectionPlane : nullptr,
                                         hasPoints ? pointsPlane : nullptr, viewPlane, toolPlane,
                                         fromTool && toolPlane);
  });
  if (result == IDOK) {
    MarkAllPanelPages(m_windows);
    view->Invalidate(FALSE);
    SetModifiedFlag();
    return 1;
  }
  // The dialog can also close to let the user designate the plane in the view. The grid tool then
  // takes the input, and the answer is 0 as for a cancel, with the document not marked as
  // modified.
  if (result == CWorkPlaneDialog::kResultDesignate) view->SetInputToGridTool(true);
  view->SetFocus();
  return 0;
}

int CIGDoc::SetWorkPlane(const double plane[4], short paneCode) {
  const short index = ResolvePane(paneCode);
  CIGPane* pane = GetPane(index);
  // Setting the plane the pane already has answers 0 and does not mark the document as modified.
  if (!pane || pane->IsWorkPlaneEqualTo(plane)) return 0;
  InViewContext(GetPaneView(index), [&] { pane->m_workPlane.SetPlane(plane[0], plane[1], plane[2], plane[3]); });
  SetModifiedFlag();
  return 1;
}

int CIGDoc::SetWorkPlaneFromSelectedEnts(short paneCode, CIGView& view) {
  CIGPane* pane = GetPane(ResolvePane(paneCode));
  if (!pane) return 0;
  CWorkPlane& workPlane = pane->m_workPlane;
  CBoundingCube box;
  CMat4x4 axes;
  // A single selected entity with axes of its own decides the whole plane. Any other selection
  // must have a common plane, or nothing changes.
  CEntity* only = m_selection.GetCount() == 1 ? m_selection.Find(m_selection.GetFirstHandle()) : nullptr;
  if (only && only->GetLocalAxes(axes)) {
    InViewContext(&view, [&] { workPlane.SetFromMatrix(axes); });
    box = only->GetBox();
  } else {
    double plane[4] = {0, 0, 0, 0};
    if (!m_selection.GetPlane(plane)) return 0;
    m_selection.GetBoundingCube(box);
    // The entity selected first places the grid. If its first two points are (1, 2, 0) and (4, 2,
    // 0), the origin is at the former and the direction runs along x. With one point only the
    // origin is set, and with none the centre of the selection's box is used.
    const std::vector<int>& order = m_selection.GetSelectionOrder();
    const CEntity* first = order.empty() ? nullptr : m_selection.Find(order.front());
    CVector p0, p1;
    const bool hasFirst = first && first->GetPoint(0, p0);
    const bool hasSecond = hasFirst && first->GetPoint(1, p1);
    InViewContext(&view, [&] {
      // The plane goes first, so that the origin and direction are applied to the new one. They
      // are applied even when the plane itself stays the same.
      if (!pane->IsWorkPlaneEqualTo(plane)) workPlane.SetPlane(plane[0], plane[1], plane[2], plane[3]);
      if (hasSecond)
        workPlane.SetGridOriginAndDirection(p0, p1);
      else
        workPlane.SetGridOrigin(hasFirst ? p0 : box.GetCenter());
    });
  }
  SetModifiedFlag();
  // A negative key state means that Shift is held down; the view is then centred on the box and
  // zoomed to it.
  if (GetKeyState(VK_SHIFT) < 0) {
    CenterView(box.GetCenter(), view);
    view.ZoomToBoundingCube(box);
  } else {
    view.Invalidate(FALSE);
  }
  return 1;
}

int CIGDoc::SetWorkPlaneFlag(DWORD mask, bool on, short paneCode) {
  const short index = ResolvePane(paneCode);
  // The index, already resolved, goes through ResolvePane again inside both calls, so resolving
  // must give back a resolved index unchanged.
  CWorkPlane* workPlane = GetWorkPlane(index);
  if (!workPlane || IsWorkPlaneFlagSet(mask, index) == on) return 0;
  CIGView* view = GetPaneView(index);
  if (on) {
    workPlane->m_flags |= mask;
    // The flag is set before the list is built. Hiding the grid only clears the flag and needs no
    // context.
    if (mask & CWorkPlane::kGridShown) InViewContext(view, [&] { workPlane->BuildGridList(); });
  } else {
    workPlane->m_flags &= ~mask;
  }
  SetModifiedFlag();
  MarkAllPanelPages(m_windows);
  if (view) view->Invalidate(FALSE);
  return 1;
}

int CIGDoc::SetWorkPlaneSteps(double x, double y, double z, short paneCode) {
  const short index = ResolvePane(paneCode);
  CWorkPlane* workPlane = GetWorkPlane(index);
  // A step of 0 or less gives no grid to draw nor to snap to.
  if (!workPlane || x <= 0 || y <= 0 || z <= 0) return 0;
  // Three unchanged steps answer 0, which spares the rebuild and leaves the modified flag alone.
  if (IsWithin(x, workPlane->m_stepX, kEpsilon) && IsWithin(y, workPlane->m_stepY, kEpsilon) &&
      IsWithin(z, workPlane->m_stepZ, kEpsilon))
    return 0;
  workPlane->m_stepX = x;
  workPlane->m_stepY = y;
  workPlane->m_stepZ = z;
  // The rebuild waits until all three steps are stored, so the grid is not drawn from a mixture of
  // old and new ones.
  InViewContext(GetPaneView(index), [&] { workPlane->RebuildGridListIfShown(); });
  SetModifiedFlag();
  return 1;
}

// ---- Small queries

const CItemMenuDef* CIGDoc::FindPopupMenuItem(UINT command, const CPopupMenuDef** menu) const {
  // The first match wins, menu 0 before menu 1. The item stays with its menu, and the caller's
  // menu pointer is written only on a match.
  for (const CPopupMenuDef& popup : m_popupMenus)
    for (const auto& item : popup.m_aItems)
      if (!item->m_bSeparator && UINT(item->m_nId) == command) {
        if (menu) *menu = &popup;
        return item.get();
      }
  return nullptr;
}

namespace {
// Any index but 0 and 1 gives null, which the methods below turn into false.
CPopupMenuDef* PopupMenuAt(std::array<CPopupMenuDef, 2>& menus, int menu) {
  return menu == 0 || menu == 1 ? &menus[std::size_t(menu)] : nullptr;
}
}  // namespace

bool CIGDoc::ResetPopupMenu(int menu) {
  CPopupMenuDef* popup = PopupMenuAt(m_popupMenus, menu);
  if (!popup) return false;
  // Each menu numbers its commands from a start of its own, menu 1 beginning kCommandsPerMenu
  // above menu 0. FindPopupMenuItem searches by command alone and relies on the numbers not being
  // shared.
  popup->m_nNextId = CPopupMenuDef::kFirstCommand + CPopupMenuDef::kCommandsPerMenu * menu;
  popup->Reset();
  return true;
}

bool CIGDoc::SetPopupMenuName(int menu, const CString& name) {
  CPopupMenuDef* popup = PopupMenuAt(m_popupMenus, menu);
  if (popup) popup->m_strName = name;
  return popup != nullptr;
}

bool CIGDoc::SetPopupMenuOptions(int menu, int options) {
  CPopupMenuDef* popup = PopupMenuAt(m_popupMenus, menu);
  if (popup) popup->m_nOptions = options;
  return popup != nullptr;
}

bool CIGDoc::AddPopupMenuItem(int menu, SHORT data1, int data2, const CString& text, int data3, int data4) {
  CPopupMenuDef* popup = PopupMenuAt(m_popupMenus, menu);
  return popup && popup->AddItem(data1, data2, text, data3, data4);
}

bool CIGDoc::AddPopupMenuSeparator(int menu) {
  CPopupMenuDef* popup = PopupMenuAt(m_popupMenus, menu);
  return popup && popup->AddSeparator();
}
