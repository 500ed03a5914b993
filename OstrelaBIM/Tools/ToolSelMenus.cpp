// The selection tool's right button: the grip menu while a vertex is dragged, else the view's
// menu with the last tool, the host's menus and the entities under the cursor listed twice (to
// select one, to edit one). A highlighted listing item selects its entity for the moment.
#include <algorithm>

#include "OstrelaBIM/Commands/CommandsTable.h"
#include "OstrelaBIM/Commands/res/CommandStrings.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/PopupMenuDef.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Tools/ToolMenus.h"
#include "OstrelaBIM/Tools/ToolSel.h"
#include "OstrelaBIM/Tools/ToolTexts.h"
#include "Platform/Ui/MenuHighlight.h"

namespace {

// Pick pass of the listings.
constexpr int kListingPass = 3;

// The part of a command string after its line break (the whole text without one).
CString MenuPartOf(const CString& text) {
  // A text such as "Crear similar\nCrear similar" has its break at index 13, so the item shows
  // what starts at 14. Find gives -1 without a break, and the text is then used whole.
  const int newLine = text.Find('\n');
  return newLine < 0 ? text : text.Mid(newLine + 1);
}

// The view menu's first three submenus and the command groups each lists: file; view, zoom and
// their kinds; drawing and its kinds.
struct CommandSubmenu {
  int position;
  // Both ends belong to the range, so equal values stand for a single group.
  UINT firstGroup, lastGroup;
};
constexpr CommandSubmenu kCommandSubmenus[] = {{0, 12250, 12250}, {1, 12255, 12260}, {2, 12261, 12265}};

// Each of those submenus gets the commands of its groups under their names, in the table's order.
void FillCommandSubmenus(const CCommandsTable& commands, CMenu& popup) {
  for (const CommandSubmenu& submenu : kCommandSubmenus) {
    CMenu* menu = popup.GetSubMenu(submenu.position);
    if (!menu) continue;
    // The whole table is scanned for each submenu. A command in group 12252 lies in none of the
    // ranges and is not listed.
    for (int i = 0; i < commands.GetCount(); ++i)
      if (const CCommandItem* command = commands.GetAt(i);
          command->group >= submenu.firstGroup && command->group <= submenu.lastGroup)
        menu->AppendMenu(MF_STRING, command->id, MenuPartOf(CommandString(command->id)));
  }
}

// Moves the built popup into menu at the position under its text.
void InsertBuiltPopup(CMenu& menu, int position, CMenu& built, const CString& text) {
  // Detach gives up the handle before built goes out of scope. Otherwise its destructor would
  // destroy a popup that now belongs to menu, which destroys its submenus with itself.
  menu.InsertMenu(UINT(position), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(built.Detach()), text);
}

}  // namespace

// A grip drag comes first. While a rubber band is up without a drag, the click opens no menu.
void CToolSel::OnRButtonDown(CIGView& view, UINT, POINT point) {
  if (IsDraggingGrip())
    ShowGripMenu(view, point);
  else if (!m_rubberBand)
    ShowViewMenu(view, point);
}

// Reshapes the loaded point popup from the bottom up. Each insertion at position 1 pushes the
// earlier ones down, so the calls stand in the reverse of the order shown: separator, projection
// submenu and its separator for surfaces, insert vertex, delete vertex.
void CToolSel::ShowGripMenu(CIGView& view, POINT at) {
  using namespace tool_menus;
  // popup belongs to menu, so both menus must live until TrackPopupMenu returns.
  CMenu menu, refPoints;
  if (!LoadToolMenu(menu, kPointsMenu) || !LoadToolMenu(refPoints, kRefPointsMenu)) return;
  CMenu* popup = menu.GetSubMenu(kPointPopup);
  if (!popup) return;
  // The item just above cancel goes too. It is removed before any insertion because the position
  // found holds only while the menu is unchanged; at 0 there is nothing above it.
  const int cancel = FindMenuItem(*popup, kCancel);
  if (cancel > 0) popup->RemoveMenu(UINT(cancel - 1), MF_BYPOSITION);
  popup->RemoveMenu(kContinuous, MF_BYCOMMAND);
  InsertSubMenuAt(*popup, 3, refPoints, 0, ToolText(tool_texts::kRefPointPopup));
  InsertMenuItemAt(*popup, 1, kDeleteVertex, ToolText(kDeleteVertex));
  InsertMenuItemAt(*popup, 1, kInsertVertex, ToolText(kInsertVertex));
  // One entity with the 0x100 type bit in the grip group is enough to offer the projections.
  const bool surface = Document() && std::any_of(m_gripGroup.Entities().begin(), m_gripGroup.Entities().end(),
                                                 [](const CEntity* e) { return (e->GetEntityType64() & 0x100) != 0; });
  if (surface) {
    InsertMenuItemAt(*popup, 1, 0, CString());
    InsertSubMenuAt(*popup, 1, menu, kProjectPointPopup, "Proyectar punto");
  }
  InsertMenuItemAt(*popup, 1, 0, CString());
  const CPoint screen = ContextMenuPoint(view, at);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, &view);
}

// Fills the view's popup from the top down, builds both listings, records which listed entities
// are selected, and then runs the menu. m_listed stays filled afterwards, because the command
// handlers turn an id back into an entity through it.
void CToolSel::ShowViewMenu(CIGView& view, POINT at) {
  using namespace tool_menus;
  CIGDoc* document = Document();
  CMenu menu;
  if (!document || !LoadToolMenu(menu, kSelectMenu)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  // This runs before the insertions below, which would shift the submenus away from the positions
  // 0 to 2 it looks up.
  FillCommandSubmenus(document->m_commands, *popup);
  int position = 0;
  // position moves on with each insertion, so here the order of the calls is the order shown.
  const auto insert = [&](UINT id, const CString& text) { InsertMenuItemAt(*popup, position++, id, text); };
  // The similar items sit inside this branch too: without a last tool neither they nor the repeat
  // item appear.
  if (CTool* last = document->GetTool(document->LastRepeatableTool())) {
    if (last->IsRepeatable()) {
      CString repeat = ToolText(kRepeat);
      repeat.Replace("%1", last->GetName());
      insert(kRepeat, repeat);
      insert(0, CString());
    }
    const bool similar = document->CanCreateSimilar(), selectSimilar = document->CanSelectSimilar();
    if (similar) insert(kCreateSimilar, MenuPartOf(ToolText(kCreateSimilar)));
    if (selectSimilar) insert(kSelectSimilar, MenuPartOf(ToolText(kSelectSimilar)));
    if (similar || selectSimilar) insert(0, CString());
  }
  // Remembers where the host menus and listings begin. If position is 4 here and three popups
  // follow, it ends at 7 and the group gets a closing separator; if nothing follows, no separator
  // is added.
  const int before = position;
  for (int index = 0; index < 2; ++index) {
    const DWORD flag = index == 0 ? kDocHostMenu0 : kDocHostMenu1;
    // The second host menu needs a selection besides its flag.
    if (!document->HasDocFlags(flag) || (index == 1 && !document->HasSelection())) continue;
    const CPopupMenuDef& definition = document->m_popupMenus[std::size_t(index)];
    CMenu built;
    // With this option the popup is created and given the block categories first, and BuildMenu
    // then works on that menu. If BuildMenu returns false, built destroys what it holds at the end
    // of the pass.
    if (definition.m_nOptions & CPopupMenuDef::kWithBlockCategories) {
      built.CreatePopupMenu();
      document->m_blocks.Categories().BuildRootMenu(built);
    }
    if (definition.BuildMenu(built)) InsertBuiltPopup(*popup, position++, built, definition.m_strName);
  }
  // The old list must go first: BuildListing takes a filled m_listed for the first listing's
  // result and would show the entities of an earlier click.
  ForgetListing();
  CMenu select, properties;
  if (BuildListing(view, at, kSelectListed, select)) {
    // The handle is read before InsertBuiltPopup detaches it. OnMenuSelect compares against it to
    // tell which listing is highlighted.
    m_selectMenu = select.GetSafeHmenu();
    InsertBuiltPopup(*popup, position++, select, ToolText(tool_texts::kSelectListedPopup));
  }
  if (BuildListing(view, at, kPropertiesOfListed, properties)) {
    m_propertiesMenu = properties.GetSafeHmenu();
    InsertBuiltPopup(*popup, position++, properties, ToolText(tool_texts::kPropertiesOfListedPopup));
  }
  // Recorded before the menu runs, since highlighting changes the selection. Entry i belongs to
  // m_listed[i], and an entity no longer found counts as unselected.
  m_listedWereSelected.clear();
  for (const int handle : m_listed) {
    const CEntity* entity = document->FindEntity(handle);
    m_listedWereSelected.push_back(entity && entity->IsSelected() ? 1 : 0);
  }
  if (position > before) insert(0, CString());
  const CPoint screen = ContextMenuPoint(view, at);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, &view);
  // The highlight showed entities for the moment only; a listing command chosen starts from the
  // states recorded too.
  RestoreListedStates();
  // The menus end with this call, so their handles must not match a later menu.
  m_selectMenu = m_propertiesMenu = nullptr;
}

// Gives the n-th listed entity the id first + n, which the handlers undo by subtraction. Returns
// false, with the popup destroyed, when nothing could be listed.
bool CToolSel::BuildListing(CIGView& view, POINT at, UINT first, CMenu& submenu) {
  CIGDoc* document = Document();
  const int hits = document->PickInView(view, at, m_apertureWidth, m_apertureHeight, kListingPass);
  // The names are taken out before the pick buffer is freed.
  const std::vector<int> names = hits > 0 ? document->PickedNames(hits) : std::vector<int>();
  document->FreePickBuffer();
  // Both listings list the same entities: the second one takes the first one's.
  const bool again = !m_listed.empty();
  std::vector<int> listed;
  submenu.CreatePopupMenu();
  for (const int handle : again ? m_listed : names) {
    if (int(listed.size()) >= kMaxListed) break;
    if (!again && !document->FindSelectable(handle, view.PaneIndex())) continue;
    const CString name = document->GetHostName(handle);
    // An entity without a name uses up no id, because ids count listed entries and not hits. Of A,
    // B and C with B unnamed, A gets first and C gets first + 1.
    if (name.IsEmpty()) continue;
    submenu.AppendMenu(MF_STRING, first + UINT(listed.size()), document->GetHostDescription(handle) + ":\t" + name);
    listed.push_back(handle);
  }
  if (!again) m_listed = listed;
  if (submenu.GetMenuItemCount() > 0) return true;
  submenu.DestroyMenu();
  return false;
}

void CToolSel::ForgetListing() {
  m_listed.clear();
  m_listedWereSelected.clear();
}

// Puts each listed entity back to its recorded state; entities outside the listing are not
// touched. The shorter of the two lists bounds the loop.
void CToolSel::RestoreListedStates() {
  CIGDoc* document = Document();
  if (!document) return;
  for (std::size_t i = 0; i < m_listed.size() && i < m_listedWereSelected.size(); ++i) {
    int handle = m_listed[i];
    if (m_listedWereSelected[i])
      document->SelectEntityByHandle(&handle);
    else
      document->UnselectEntity(handle);
  }
}

// Runs while the menu is open. Only a highlight made with the mouse inside one of the two listings
// counts.
void CToolSel::OnMenuSelect(CIGView& view, UINT item, UINT flags, CMenu* menu) {
  CIGDoc* document = Document();
  if (!document || !menu || !(flags & MF_MOUSESELECT)) return;
  const HMENU handle = menu->GetSafeHmenu();
  UINT first = 0;
  if (handle && handle == m_selectMenu) first = kSelectListed;
  else if (handle && handle == m_propertiesMenu) first = kPropertiesOfListed;
  else return;
  // The lower bound is tested first because the unsigned subtraction would wrap for a smaller
  // item.
  if (item < first || item - first >= m_listed.size()) return;
  // The other listed entities are unselected, so one at a time stands out.
  for (const int listed : m_listed) document->UnselectEntity(listed);
  int chosen = m_listed[item - first];
  document->SelectEntityByHandle(&chosen);
  Invalidate(view);
}

bool CToolSel::OnCommandRange34800(CIGView& view, UINT id) {
  CIGDoc* document = Document();
  // An id below the base wraps to a huge index and fails the bound like one past the end. The
  // command still counts as handled.
  const UINT index = id - kSelectListed;
  if (!document || index >= m_listed.size()) return true;
  // The states come back first, so that with Shift held the toggle acts on the selection as it was
  // before the highlight.
  RestoreListedStates();
  if (!(GetKeyState(VK_SHIFT) & 0x8000)) document->ClearSelection(0);
  document->ToggleEntitySelection(m_listed[index], view.PaneIndex(), true);
  document->UpdateAllViews(nullptr);
  return true;
}

bool CToolSel::OnCommandRange34900(CIGView& view, UINT id) {
  CIGDoc* document = Document();
  const UINT index = id - kPropertiesOfListed;
  if (!document || index >= m_listed.size()) return true;
  // Shift is not read here: the selection is cleared in either case before the listed entity is
  // toggled and the editor opened.
  document->ClearSelection(1);
  document->ToggleEntitySelection(m_listed[index], view.PaneIndex(), true);
  document->EditSelectedEntities(&view);
  return true;
}
