/*
 * Keeps the commands in two structures: a vector that owns the items in the order they were added,
 * and a hash map from id to the same items for lookups. Counting a use changes only the item in
 * memory; its destructor writes the new total to the profile, so RemoveAll or the end of the table
 * is what saves the counts. List rows are tied to commands by the id in their item data, which
 * lets a row be refreshed after the user has moved or sorted it. The same items also supply the
 * action set for the 3D mouse.
 */
#include "OstrelaBIM/Commands/CommandsTable.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "OstrelaBIM/Commands/res/CommandStrings.h"
#include "Platform/Core/Registry.h"
#include "Platform/Ui/ListCtrl.h"

namespace {

constexpr UINT kTamanoHash = 17;
constexpr std::size_t kMaximoMasUsados = 10;

// The string of a command id: "description\nname".
CString Line(const CString& text, int index) {
  // "Draws a pipe\nPipe" breaks at 12: index 0 gives "Draws a pipe", index 1 gives "Pipe". Without
  // a break the whole text is the description and the name is empty, and an item without a name
  // saves no count.
  const int salto = text.Find('\n');
  if (salto < 0) return index == 0 ? text : CString();
  return index == 0 ? text.Left(salto) : text.Mid(salto + 1);
}

CString CommandText(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

CString Number(int value) {
  CString text;
  text.Format("%d", value);
  return text;
}

int RowOf(const CListCtrl& list, UINT id) {
  for (int row = 0; row < list.GetItemCount(); ++row)
    if (list.GetItemData(row) == id) return row;
  return -1;
}

// The list's columns: heading string, share of the width in percent, alignment.
struct Column {
  UINT heading;
  int percent;
  int format;
};
constexpr Column kColumns[] = {
    {kIdsColumnaComando, 40, LVCFMT_LEFT},  {kIdsColumnaDescripcion, 50, LVCFMT_LEFT},
    {kIdsColumnaGrupo, 50, LVCFMT_LEFT},    {kIdsColumnaUso, 10, LVCFMT_RIGHT},
    {kIdsColumnaUsoAcumulado, 10, LVCFMT_RIGHT},
};
constexpr int kScrollBarWidth = 16;
constexpr const char* kConjuntoAcciones = "GRAPHICS_SET";

}  // namespace

// The profile is held by reference and written to in the destructor, so it must outlive the item.
// Name and description are fixed here, whereas the group's text is looked up again each time a row
// is written.
CCommandItem::CCommandItem(const kv::Profile& profile, const std::set<CString>& saved, UINT commandId,
                           int commandTool, UINT commandGroup, DWORD commandFilters, int commandImage)
    : filters(commandFilters),
      group(commandGroup),
      id(commandId),
      tool(commandTool),
      image(commandImage),
      m_profile(profile),
      m_name(Line(CommandText(commandId), 1)),
      m_description(Line(CommandText(commandId), 0)) {
  accumulatedUses = saved.contains(m_name) ? int(m_profile.GetProfileInt(kSeccionComandos, m_name, 0)) : 0;
}

CCommandItem::~CCommandItem() {
  // Only a count that grew is written: an unused table (a drawing read into a container) leaves the
  // profile alone, so it never puts back a count another table raised meanwhile.
  if (uses > 0 && !m_name.IsEmpty()) m_profile.WriteProfileInt(kSeccionComandos, m_name, accumulatedUses);
}

CString CCommandItem::Name() const { return m_name; }
CString CCommandItem::Description() const { return m_description; }

int CCommandItem::InsertIntoList(int row, CListCtrl& list) const {
  // The list may place the row elsewhere than asked, so the index it returns is the one used from
  // here on.
  const int index = list.InsertItem(row, "", image);
  if (index < 0) return -1;
  list.SetItemData(index, id);
  return SetListTexts(index, list);
}

int CCommandItem::SetListTexts(int row, CListCtrl& list) const {
  // This search relies on the id that InsertIntoList stored as item data. A command the current
  // filter leaves out has no row, and the result is then -1.
  if (row == -1) row = RowOf(list, id);
  if (row < 0) return -1;
  // The group's name as the other texts: the current module's, else the table's own.
  const CString groupText = CommandString(group);
  list.SetItemText(row, 0, m_name);
  list.SetItemText(row, 1, Description());
  list.SetItemText(row, 2, groupText);
  list.SetItemText(row, 3, Number(uses));
  list.SetItemText(row, 4, Number(accumulatedUses));
  return row;
}

int CCommandItem::SetListState(int row, CListCtrl& list, int kind) const {
  if (row == -1) row = RowOf(list, id);
  if (row < 0) return -1;
  const UINT states = kind == 0 ? LVIS_CUT : kind == 2 ? LVIS_DROPHILITED : 0;
  // The mask names both states, so setting one clears the other, and kind 1 clears both.
  list.SetItemState(row, states, LVIS_CUT | LVIS_DROPHILITED);
  return row;
}

CCommandsTable::CCommandsTable(const kv::Profile& profile) : m_profile(profile) {
  m_map.InitHashTable(kTamanoHash);
  // Only the names are collected here; each item reads its own count when it is made.
  for (const CString& name : kv::Registry::EnumValues(kv::Hive::CurrentUser, m_profile.SectionKey(kSeccionComandos)))
    m_saved.insert(name);
}

// The qualified name states that this class's own version runs, as a virtual call in a destructor
// cannot reach a derived one.
CCommandsTable::~CCommandsTable() { CCommandsTable::RemoveAll(); }

BOOL CCommandsTable::RemoveAll() {
  // The map holds plain pointers into m_items, so it is emptied before the items are destroyed.
  // Destroying them writes the counts that grew.
  m_map.RemoveAll();
  m_items.clear();
  return TRUE;
}

BOOL CCommandsTable::AddCommand(UINT id, int tool, UINT group, DWORD filters, int image) {
  m_items.push_back(std::make_unique<CCommandItem>(m_profile, m_saved, id, tool, group, filters, image));
  // An id added twice keeps both items in m_items, but the map then leads to the newer one, so
  // Find returns that one.
  m_map.SetAt(id, m_items.back().get());
  return TRUE;
}

CCommandItem* CCommandsTable::Find(UINT id) const {
  CCommandItem* item = nullptr;
  return m_map.Lookup(id, item) ? item : nullptr;
}

BOOL CCommandsTable::FillList(const CanExecute& canExecute, CListCtrl& list, DWORD filter, BOOL onlyEnabled,
                              int firstIndex) const {
  list.DeleteAllItems();
  // Without a canExecute callback every command counts as enabled.
  const auto shown = [&](const CCommandItem& item) { return !onlyEnabled || !canExecute || canExecute(item.id); };
  int row = firstIndex;
  // This bit decides alone: any other bits in the filter are ignored once it is set.
  if (filter & kFiltroMasUsados) {
    std::vector<CCommandItem*> byUse;
    GetCommandsByUse(byUse);
    std::size_t count = 0;
    for (const CCommandItem* item : byUse) {
      if (count == kMaximoMasUsados) break;
      // Commands skipped here do not use up one of the ten places, so a disabled favourite makes
      // room for the next one.
      if (item->accumulatedUses <= 0 || !shown(*item)) continue;
      item->InsertIntoList(row++, list);
      ++count;
    }
    return TRUE;
  }
  for (const auto& item : m_items)
    if ((item->filters & filter) == filter && shown(*item)) item->InsertIntoList(row++, list);
  return TRUE;
}

BOOL CCommandsTable::UpdateListItem(CListCtrl& list, UINT id) const {
  const CCommandItem* item = Find(id);
  if (!item) return FALSE;
  item->SetListTexts(-1, list);
  return TRUE;
}

BOOL CCommandsTable::SetListItemState(CListCtrl& list, UINT id, int kind) const {
  const CCommandItem* item = Find(id);
  if (!item) return FALSE;
  item->SetListState(-1, list, kind);
  return TRUE;
}

void CCommandsTable::GetCommandsByUse(std::vector<CCommandItem*>& commands) const {
  commands.clear();
  for (POSITION pos = m_map.GetStartPosition(); pos;) {
    UINT id = 0;
    CCommandItem* item = nullptr;
    m_map.GetNextAssoc(pos, id, item);
    // Insertion before the first item with an equal or lower count keeps the vector sorted at each
    // step. Counts met as A = 3, B = 7, C = 3 give A, then B A, then B C A.
    const auto before = std::ranges::find_if(
        commands, [&](const CCommandItem* placed) { return placed->accumulatedUses <= item->accumulatedUses; });
    commands.insert(before, item);
  }
}

BOOL CCommandsTable::SetCommandState(UINT id, DWORD bits, BOOL on) {
  CCommandItem* item = Find(id);
  if (!item) return FALSE;
  if (on) item->state |= bits;
  else item->state &= ~bits;
  return TRUE;
}

BOOL CCommandsTable::HasCommandState(UINT id, DWORD bits) const {
  const CCommandItem* item = Find(id);
  // Every bit asked for must be set: state 0x1 fails for 0x3. Asking for no bits is true for any
  // command in the table.
  return item && (item->state & bits) == bits;
}

BOOL CCommandsTable::CountCommandUse(UINT id) {
  CCommandItem* item = Find(id);
  if (!item) return FALSE;
  // Rows already on screen keep the old numbers until UpdateListItem rewrites them.
  ++item->uses;
  ++item->accumulatedUses;
  return TRUE;
}

int CCommandsTable::GetCommandTool(UINT id) const {
  const CCommandItem* item = Find(id);
  return item ? item->tool : 0;
}

UINT CCommandsTable::FindCommandOfTool(int tool) const {
  for (POSITION pos = m_map.GetStartPosition(); pos;) {
    UINT id = 0;
    CCommandItem* item = nullptr;
    m_map.GetNextAssoc(pos, id, item);
    if (item->tool == tool) return id;
  }
  return 0;
}

DWORD CCommandsTable::GetCommandFlags(UINT id) const {
  const CCommandItem* item = Find(id);
  // 0 can mean an unknown command or one without filter bits; Find tells them apart.
  return item ? item->filters : 0;
}

int CCommandsTable::GetCommandImage(UINT id) const {
  const CCommandItem* item = Find(id);
  // Unlike the tool and the flags, the fallback is -1, because 0 is a valid picture index.
  return item ? item->image : -1;
}

BOOL CCommandsTable::EnumCommands(BOOL (*function)(CCommandItem*, UINT, int, void*), void* data) const {
  if (!function) return TRUE;
  for (const auto& item : m_items) function(item.get(), item->id, item->image, data);
  return TRUE;
}

BOOL CCommandsTable::InsertListColumns(CListCtrl& list, CImageList* small, CImageList* normal) const {
  list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP |
                        LVS_EX_ONECLICKACTIVATE | LVS_EX_UNDERLINEHOT | LVS_EX_JUSTIFYCOLUMNS);
  for (CImageList* images : {small, normal}) {
    // Both overlays are counted back from the end, so a list of 12 uses pictures 10 and 11. With
    // fewer than 2 pictures an index would be negative.
    if (!images || images->GetImageCount() < 2) continue;
    images->SetOverlayImage(images->GetImageCount() - 2, 1);
    images->SetOverlayImage(images->GetImageCount() - 1, 2);
  }
  if (small) list.SetImageList(small, LVSIL_SMALL);
  if (normal) list.SetImageList(normal, LVSIL_NORMAL);
  CRect client;
  list.GetClientRect(&client);
  // Room is kept for a vertical scroll bar, so that its appearance does not cover the last column.
  const int width = client.Width() - kScrollBarWidth;
  int column = 0;
  for (const Column& each : kColumns) {
    // The shares add up to 160 percent, so the list scrolls sideways: a client width of 416 gives
    // columns of 160, 200, 200, 40 and 40. The order of kColumns must match the column numbers in
    // SetListTexts.
    list.InsertColumn(column++, CommandString(each.heading), each.format, width * each.percent / 100);
  }
  return TRUE;
}

kv::mouse3d::ActionNode CCommandsTable::ActionSet() const {
  using kv::mouse3d::ActionNode;
  using kv::mouse3d::NodeKind;
  const auto numero = [](UINT id) { return std::to_string(id); };
  ActionNode set{NodeKind::ActionSet, kConjuntoAcciones, CString(CommandString(kIdsConjuntoAcciones)).ToUtf8(), {}, {}};
  // Categories follow the group strings, not the items: a group without commands still gives an
  // empty category, and a command whose group lies outside the range appears in none.
  for (UINT group = kIdsPrimerGrupo; group <= kIdsUltimoGrupo; ++group) {
    ActionNode category{NodeKind::Category, numero(group), CString(CommandString(group)).ToUtf8(), {}, {}};
    for (const auto& item : m_items)
      if (item->group == group)
        category.children.push_back(
            {NodeKind::Action, numero(item->id), item->Name().ToUtf8(), item->Description().ToUtf8(), {}});
    set.children.push_back(std::move(category));
  }
  return set;
}

BOOL CCommandsTable::Load(kv::mouse3d::Connection connection, const CString& imageFile) const {
  // The set goes first, since the pictures and the activation refer to it by the action ids and
  // the set name it defines.
  if (!kv::mouse3d::WriteActionSet(connection, ActionSet())) return FALSE;
  std::error_code error;
  // With the error code overload a path that cannot be examined gives false instead of throwing,
  // and the set is then activated without pictures.
  if (std::filesystem::is_regular_file(imageFile.GetString(), error)) {
    std::vector<kv::mouse3d::ActionImage> images;
    // The id must be written exactly as in ActionSet, because this text is what links a picture to
    // its action.
    for (const auto& item : m_items) images.push_back({std::to_string(item->id), imageFile, item->image});
    kv::mouse3d::WriteActionImages(connection, images);
  }
  return kv::mouse3d::ActivateActionSet(connection, kConjuntoAcciones) ? TRUE : FALSE;
}
