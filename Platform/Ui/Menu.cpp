#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MenuHighlight.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Core/Module.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/UiState.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxPeer.h"
#include "Platform/Ui/WxText.h"

namespace {

// A picture beside an item's text: 32-bit pixels (0xAARRGGBB), opaque unless the bitmap had alpha.
struct MenuPicture {
  std::vector<DWORD> pixels;
  int width = 0;
  int height = 0;
};

struct MenuItem {
  UINT id = 0;
  CString text;
  UINT flags = 0;  // MF_ state and kind bits
  HMENU popup = nullptr;
  MenuPicture pictures[2];  // unchecked, checked
};

MenuPicture PictureOf(const CBitmap* bitmap) {
  MenuPicture picture;
  BITMAP info{};
  if (!bitmap || !bitmap->GetBitmap(&info) || info.bmWidth <= 0 || info.bmHeight <= 0) return picture;
  picture.width = info.bmWidth;
  picture.height = info.bmHeight;
  picture.pixels.resize(std::size_t(info.bmWidth) * std::size_t(info.bmHeight));
  bitmap->GetBitmapBits(DWORD(picture.pixels.size() * sizeof(DWORD)), picture.pixels.data());
  for (DWORD& p : picture.pixels) {
    const DWORD alpha = info.bmBitsPixel == 32 ? p >> 24 : 0xFF;
    if (alpha == 0xFF) {
      p |= 0xFF000000u;
      continue;
    }
    // Bitmaps hold premultiplied pixels; the toolkit's pictures straight ones.
    auto channel = [&](int shift) { return alpha ? ((p >> shift & 0xFF) * 255 / alpha) & 0xFF : 0; };
    p = alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
  }
  return picture;
}

struct MenuData {
  std::vector<MenuItem> items;
  std::unique_ptr<CMenu> wrapper;  // what FromHandle answers for a menu nobody attached
};

struct MenuStore {
  std::map<HMENU, MenuData> menus;
  UINT_PTR nextHandle = 0x20000;
  std::map<std::string, std::span<const kv::MenuEntry>> resources;
  std::map<HACCEL, std::vector<ACCEL>> accelerators;
  std::function<UINT(CMenu&, CPoint)> popupHook;
  // The window that owns the popup being tracked, which hears of the highlighted items.
  CWnd* trackingOwner = nullptr;
};

MenuStore& Store() {
  void*& slot = kv::State().menus;
  if (!slot) slot = new MenuStore;
  return *static_cast<MenuStore*>(slot);
}

MenuData* Find(HMENU menu) {
  auto found = Store().menus.find(menu);
  return found == Store().menus.end() ? nullptr : &found->second;
}

HMENU NewMenu() {
  MenuStore& store = Store();
  const HMENU handle = reinterpret_cast<HMENU>(store.nextHandle);
  store.nextHandle += 4;
  store.menus[handle];
  return handle;
}

void Destroy(HMENU menu) {
  MenuData* data = Find(menu);
  if (!data) return;
  std::vector<HMENU> popups;
  for (const MenuItem& item : data->items)
    if (item.popup) popups.push_back(item.popup);
  std::unique_ptr<CMenu> wrapper = std::move(data->wrapper);
  Store().menus.erase(menu);
  if (wrapper) wrapper->m_hMenu = nullptr;
  for (HMENU popup : popups) Destroy(popup);
}

// The item an operation names, by command id (searching popups too) or by position.
MenuItem* Locate(HMENU menu, UINT item, UINT flags) {
  MenuData* data = Find(menu);
  if (!data) return nullptr;
  if (flags & MF_BYPOSITION) return item < data->items.size() ? &data->items[item] : nullptr;
  for (MenuItem& entry : data->items) {
    if (!entry.popup && !(entry.flags & MF_SEPARATOR) && entry.id == item) return &entry;
    if (entry.popup)
      if (MenuItem* inner = Locate(entry.popup, item, flags)) return inner;
  }
  return nullptr;
}

MenuItem MakeItem(UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
  MenuItem item;
  item.flags = flags & ~MF_BYPOSITION;
  item.text = text ? text : "";
  if (flags & MF_POPUP) item.popup = reinterpret_cast<HMENU>(idOrPopup);
  else item.id = UINT(idOrPopup);
  return item;
}

void Fill(HMENU menu, std::span<const kv::MenuItemTemplate> items) {
  for (const kv::MenuItemTemplate& t : items) {
    if (!t.text) {
      Find(menu)->items.push_back(MakeItem(MF_SEPARATOR, 0, nullptr));
      continue;
    }
    if (!t.popup.empty() || (t.flags & MF_POPUP)) {
      const HMENU popup = NewMenu();
      Fill(popup, t.popup);
      Find(menu)->items.push_back(MakeItem(t.flags | MF_POPUP, reinterpret_cast<UINT_PTR>(popup), t.text));
    } else {
      Find(menu)->items.push_back(MakeItem(t.flags, t.id, t.text));
    }
  }
}

// GTK shows the pictures of menu items only where its settings ask for them: a picture stands for
// the item's sample or check here, so it is always shown (through the toolkit's own library).
void ShowMenuPictures() {
  static const bool done = [] {
    using Settings = void* (*)();
    using Set = void (*)(void*, const char*, ...);
    auto settings = reinterpret_cast<Settings>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
    auto set = reinterpret_cast<Set>(dlsym(RTLD_DEFAULT, "g_object_set"));
    if (settings && set)
      if (void* gtk = settings()) set(gtk, "gtk-menu-images", 1, nullptr);
    return true;
  }();
  (void)done;
}

// The toolkit takes item ids below 0x7FFF only, and commands run above it: each item gets its index
// in commands plus this base as its toolkit id.
constexpr int kFirstWxId = 100;

// Each toolkit item's command and the menu that holds it.
struct WxCommand {
  UINT id;
  HMENU menu;
};

wxMenu* BuildWxMenu(HMENU menu, std::vector<WxCommand>& commands) {
  auto* built = new wxMenu;
  const MenuData* data = Find(menu);
  if (!data) return built;
  for (const MenuItem& item : data->items) {
    if (item.flags & MF_SEPARATOR) {
      built->AppendSeparator();
    } else if (item.popup) {
      wxMenuItem* sub = built->AppendSubMenu(BuildWxMenu(item.popup, commands), kv::ToWx(item.text));
      sub->Enable(!(item.flags & (MF_GRAYED | MF_DISABLED)));
    } else {
      // The toolkit shows pictures on plain items only: a pictured item's picture shows its check.
      const MenuPicture& picture = item.pictures[(item.flags & MF_CHECKED) ? 1 : 0];
      const bool pictured = !picture.pixels.empty();
      const wxItemKind kind = pictured ? wxITEM_NORMAL
                              : (item.flags & MFT_RADIOCHECK) ? wxITEM_RADIO
                              : (item.flags & MF_CHECKED)     ? wxITEM_CHECK
                                                              : wxITEM_NORMAL;
      // The tab's accelerator text is shown, not installed: accelerators are the tables' work.
      const int wxId = kFirstWxId + int(commands.size());
      commands.push_back({item.id, menu});
      auto* entry = new wxMenuItem(built, wxId, kv::ToWx(item.text).BeforeFirst('\t'), wxString(), kind);
      if (pictured) entry->SetBitmap(wxBitmap(kv::ToWxImage(picture.pixels, picture.width, picture.height)));
      built->Append(entry);
      entry->Enable(!(item.flags & (MF_GRAYED | MF_DISABLED)));
      if (kind != wxITEM_NORMAL) entry->Check((item.flags & MF_CHECKED) != 0);
    }
  }
  return built;
}

}  // namespace

namespace kv {

void RegisterMenus(const char* moduleName, std::span<const MenuEntry> menus) {
  Store().resources[moduleName ? moduleName : ""] = menus;
}

void HighlightPopupItem(CMenu& menu, UINT id) {
  CWnd* owner = Store().trackingOwner;
  if (!owner || !Find(menu.GetSafeHmenu())) return;
  owner->SendMessage(WM_MENUSELECT, MAKEWPARAM(WORD(id), WORD(MF_MOUSESELECT | MF_HILITE)),
                     reinterpret_cast<LPARAM>(menu.GetSafeHmenu()));
}

PopupMenuHook SetPopupMenuHook(PopupMenuHook hook) {
  PopupMenuHook previous = std::move(Store().popupHook);
  Store().popupHook = std::move(hook);
  return previous;
}

}  // namespace kv

CMenu::~CMenu() {
  if (m_hMenu && m_owned) DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu) {
  MenuData* data = Find(menu);
  if (!data) return nullptr;
  if (!data->wrapper) {
    data->wrapper = std::make_unique<CMenu>();
    data->wrapper->m_hMenu = menu;
  }
  return data->wrapper.get();
}

BOOL CMenu::CreateMenu() {
  if (m_hMenu) return FALSE;
  m_hMenu = NewMenu();
  m_owned = true;
  return TRUE;
}

BOOL CMenu::CreatePopupMenu() { return CreateMenu(); }

BOOL CMenu::LoadMenu(UINT id) {
  kv::Module* module = kv::CurrentModule();
  auto found = Store().resources.find(module ? module->Name() : "");
  if (found == Store().resources.end()) return FALSE;
  for (const kv::MenuEntry& entry : found->second)
    if (entry.id == id) return LoadMenuIndirect(entry.items);
  return FALSE;
}

BOOL CMenu::LoadMenuIndirect(std::span<const kv::MenuItemTemplate> items) {
  if (!CreateMenu()) return FALSE;
  Fill(m_hMenu, items);
  return TRUE;
}

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  const HMENU menu = m_hMenu;
  m_hMenu = nullptr;
  m_owned = false;
  Destroy(menu);
  return TRUE;
}

BOOL CMenu::Attach(HMENU menu) {
  if (m_hMenu || !Find(menu)) return FALSE;
  m_hMenu = menu;
  m_owned = true;
  return TRUE;
}

HMENU CMenu::Detach() {
  const HMENU menu = m_hMenu;
  m_hMenu = nullptr;
  m_owned = false;
  return menu;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
  MenuData* data = Find(m_hMenu);
  if (!data) return FALSE;
  data->items.push_back(MakeItem(flags, idOrPopup, text));
  return TRUE;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
  MenuData* data = Find(m_hMenu);
  if (!data) return FALSE;
  std::size_t at = data->items.size();
  if (flags & MF_BYPOSITION) {
    at = std::min<std::size_t>(position, data->items.size());
  } else {
    for (std::size_t i = 0; i < data->items.size(); ++i)
      if (data->items[i].id == position && !data->items[i].popup) at = i;
  }
  data->items.insert(data->items.begin() + std::ptrdiff_t(at), MakeItem(flags, idOrPopup, text));
  return TRUE;
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
  MenuItem* item = Locate(m_hMenu, position, flags);
  if (!item) return FALSE;
  *item = MakeItem(flags, idOrPopup, text);
  return TRUE;
}

BOOL CMenu::RemoveMenu(UINT position, UINT flags) {
  MenuData* data = Find(m_hMenu);
  if (!data) return FALSE;
  for (std::size_t i = 0; i < data->items.size(); ++i) {
    const bool match = (flags & MF_BYPOSITION) ? i == position : data->items[i].id == position && !data->items[i].popup;
    if (match) {
      data->items.erase(data->items.begin() + std::ptrdiff_t(i));
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags) {
  MenuItem* item = Locate(m_hMenu, position, flags);
  const HMENU popup = item ? item->popup : nullptr;
  if (!RemoveMenu(position, flags)) return FALSE;
  if (popup) Destroy(popup);
  return TRUE;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
  MenuItem* entry = Locate(m_hMenu, item, enable);
  if (!entry) return UINT(-1);
  const UINT previous = entry->flags & (MF_GRAYED | MF_DISABLED);
  entry->flags = (entry->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return previous;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
  MenuItem* entry = Locate(m_hMenu, item, check);
  if (!entry) return UINT(-1);
  const UINT previous = entry->flags & MF_CHECKED;
  entry->flags = (entry->flags & ~(MF_CHECKED | MFT_RADIOCHECK)) | (check & MF_CHECKED);
  return previous;
}

BOOL CMenu::CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags) {
  BOOL found = FALSE;
  for (UINT i = first; i <= last; ++i) {
    MenuItem* entry = Locate(m_hMenu, i, flags);
    if (!entry) continue;
    entry->flags &= ~(MF_CHECKED | MFT_RADIOCHECK);
    if (i == item) {
      entry->flags |= MF_CHECKED | MFT_RADIOCHECK;
      found = TRUE;
    }
  }
  return found;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
  const MenuItem* entry = Locate(m_hMenu, item, flags);
  if (!entry) return UINT(-1);
  UINT state = entry->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP);
  if (entry->popup) state |= UINT(Find(entry->popup)->items.size()) << 8;
  return state;
}

int CMenu::GetMenuItemCount() const {
  const MenuData* data = Find(m_hMenu);
  return data ? int(data->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const {
  const MenuData* data = Find(m_hMenu);
  if (!data || position < 0 || position >= int(data->items.size())) return 0;
  const MenuItem& item = data->items[std::size_t(position)];
  return item.popup ? UINT(-1) : item.id;
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
  const MenuItem* entry = Locate(m_hMenu, item, flags);
  text = entry ? entry->text : CString();
  return text.GetLength();
}

CMenu* CMenu::GetSubMenu(int position) const {
  const MenuData* data = Find(m_hMenu);
  if (!data || position < 0 || position >= int(data->items.size())) return nullptr;
  return FromHandle(data->items[std::size_t(position)].popup);
}

BOOL CMenu::SetMenuItemBitmaps(UINT position, UINT flags, const CBitmap* unchecked, const CBitmap* checked) {
  MenuItem* entry = Locate(m_hMenu, position, flags);
  if (!entry || entry->popup || (entry->flags & MF_SEPARATOR)) return FALSE;
  entry->pictures[0] = PictureOf(unchecked);
  entry->pictures[1] = PictureOf(checked);
  return TRUE;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT) {
  if (!Find(m_hMenu)) return FALSE;
  if (owner && !(flags & TPM_NONOTIFY)) owner->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_hMenu), 0);
  UINT chosen = 0;
  CWnd* const previousOwner = std::exchange(Store().trackingOwner, owner);
  if (auto& hook = Store().popupHook) {
    auto answer = hook;
    chosen = answer(*this, CPoint(x, y));
  } else if (kv::ToolkitRunning() && owner && owner->GetWidget()) {
    ShowMenuPictures();
    std::vector<WxCommand> commands;
    std::unique_ptr<wxMenu> menu(BuildWxMenu(m_hMenu, commands));
    menu->Bind(wxEVT_MENU, [&](wxCommandEvent& e) {
      const std::size_t index = std::size_t(e.GetId() - kFirstWxId);
      if (index < commands.size()) chosen = commands[index].id;
    });
    // Submenus pass their highlight events up to the popup.
    menu->Bind(wxEVT_MENU_HIGHLIGHT, [&](wxMenuEvent& e) {
      const std::size_t index = std::size_t(e.GetMenuId() - kFirstWxId);
      if (index >= commands.size()) return;
      CMenu* holder = CMenu::FromHandle(commands[index].menu);
      if (holder) kv::HighlightPopupItem(*holder, commands[index].id);
    });
    wxWindow* widget = owner->GetWidget();
    widget->PopupMenu(menu.get(), widget->ScreenToClient(wxPoint(x, y)));
  }
  // As the menu closes its owner hears of no item under a null menu.
  if (owner) owner->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  Store().trackingOwner = previousOwner;
  if (chosen == 0) return FALSE;
  if (flags & TPM_RETURNCMD) return BOOL(chosen);
  if (owner) owner->PostMessage(WM_COMMAND, chosen, 0);
  return TRUE;
}

namespace {

// Update handlers enable and check the items of a popup through this.
class MenuCmdUI : public CCmdUI {
 public:
  void Enable(BOOL on) override {
    m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int check) override { m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED)); }
  void SetRadio(BOOL on) override {
    MenuItem* item = Locate(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION);
    if (!item) return;
    item->flags &= ~(MF_CHECKED | MFT_RADIOCHECK);
    if (on) item->flags |= MF_CHECKED | MFT_RADIOCHECK;
  }
  void SetText(LPCTSTR text) override {
    MenuItem* item = Locate(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION);
    if (item) item->text = text ? text : "";
  }
};

}  // namespace

void UpdateMenuItemState(CMenu& menu, UINT position, UINT id, CCmdTarget& target, BOOL disableIfNoHandler) {
  MenuCmdUI state;
  state.m_pMenu = &menu;
  state.m_pSubMenu = menu.GetSubMenu(int(position));
  state.m_nIndexMax = UINT(menu.GetMenuItemCount());
  state.m_nIndex = position;
  state.m_nID = id;
  state.DoUpdate(&target, disableIfNoHandler);
}

void UpdateMenuCommandStates(CMenu& menu, CCmdTarget& target, BOOL disableIfNoHandler) {
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    const UINT id = menu.GetMenuItemID(i);
    if (id == 0 || id == UINT(-1)) continue;  // separators and popups
    UpdateMenuItemState(menu, UINT(i), id, target, disableIfNoHandler);
  }
}

// ---- accelerators ----------------------------------------------------------------------------

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count) {
  if (!entries || count <= 0) return nullptr;
  MenuStore& store = Store();
  const HACCEL handle = reinterpret_cast<HACCEL>(store.nextHandle);
  store.nextHandle += 4;
  store.accelerators[handle].assign(entries, entries + count);
  return handle;
}

BOOL DestroyAcceleratorTable(HACCEL table) { return Store().accelerators.erase(table) > 0; }

SHORT GetKeyState(int virtualKey) {
  if (!kv::ToolkitRunning()) return 0;
  if (const int modifiers = kv::State().keyModifiers; modifiers >= 0) {
    const int bit = virtualKey == VK_SHIFT ? wxMOD_SHIFT : virtualKey == VK_CONTROL ? wxMOD_CONTROL
                    : virtualKey == VK_MENU ? wxMOD_ALT : 0;
    if (bit) return (modifiers & bit) ? SHORT(0x8000) : SHORT(0);
  }
  wxKeyCode key = WXK_NONE;
  switch (virtualKey) {
    case VK_SHIFT: key = WXK_SHIFT; break;
    case VK_CONTROL: key = WXK_CONTROL; break;
    case VK_MENU: key = WXK_ALT; break;
    default:
      if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9')) key = wxKeyCode(virtualKey);
  }
  if (key == WXK_NONE) return 0;
  return wxGetKeyState(key) ? SHORT(0x8000) : SHORT(0);
}

int TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg) {
  auto found = Store().accelerators.find(table);
  if (found == Store().accelerators.end() || !msg) return 0;
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return 0;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const bool alt = msg->message == WM_SYSKEYDOWN || GetKeyState(VK_MENU) < 0;
  for (const ACCEL& entry : found->second) {
    if (!(entry.fVirt & FVIRTKEY) || entry.key != WORD(msg->wParam)) continue;
    if (bool(entry.fVirt & FSHIFT) != shift || bool(entry.fVirt & FCONTROL) != control ||
        bool(entry.fVirt & FALT) != alt)
      continue;
    ::SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
    return 1;
  }
  return 0;
}
