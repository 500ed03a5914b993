#include "Platform/Ui/PropertySheet.h"

#include <algorithm>

#include "Platform/Core/Embedded.h"
#include "Platform/Core/Module.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/ModalOwner.h"
#include "Platform/Ui/NaturalSize.h"
#include "Platform/Ui/Peer.h"
#include "Platform/Ui/StockLabels.h"
#include "Platform/Ui/UiState.h"
#include "Platform/Ui/VisualManager.h"

namespace {

constexpr int kListId = 0x3020;     // the page list of the list look
constexpr int kTabId = 0x3020;      // the tab control of the tab look
constexpr int kTabHeader = 28;      // pixels above a page taken by the tabs
constexpr int kTabBorder = 4;
constexpr int kDialogPointsTenths = 80;  // the sheets' "MS Shell Dlg" 8

// The widest page name in the sheets' font, so that a bar of page names shows each whole.
int WidestCaption(const std::vector<CPropertyPage*>& pages) {
  CImageDC dc(1, 1);
  CFont font;
  font.CreatePointFont(kDialogPointsTenths, "MS Shell Dlg", &dc);
  CFont* previous = dc.SelectObject(&font);
  int widest = 0;
  for (const CPropertyPage* page : pages) widest = std::max(widest, int(dc.GetTextExtent(page->GetCaption()).cx));
  dc.SelectObject(previous);
  return widest;
}

}  // namespace

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_TABCONTROL, "", style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int index, LPCTSTR text, int image) {
  const LONG at = InsertItem(index, text);
  TCITEM item{TCIF_IMAGE, 0, 0, nullptr, 0, image, 0};
  if (at >= 0) SetItem(at, &item);
  return at;
}

CSize CTabCtrl::SetItemSize(CSize size) {
  const auto previous = DWORD(SendMessage(TCM_SETITEMSIZE, 0, MAKELPARAM(WORD(size.cx), WORD(size.cy))));
  return CSize(LOWORD(previous), HIWORD(previous));
}

CString CTabCtrl::GetItemText(int index) const {
  CString text;
  ::SendMessage(m_hWnd, TCM_GETITEMTEXT, WPARAM(index), reinterpret_cast<LPARAM>(&text));
  return text;
}

// ---- pages -----------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId), m_captionId(captionId) {}

CString CPropertyPage::GetCaption() const {
  if (!m_strCaption.IsEmpty()) return m_strCaption;
  if (m_captionId)
    if (const char* text = kv::LoadModuleString(m_captionId)) return text;
  const kv::DialogTemplate* t = FindTemplate();
  return t && t->caption ? CString(t->caption) : CString();
}

BOOL CPropertyPage::OnSetActive() {
  // The first activation follows OnInitDialog, which already loaded the controls.
  if (m_activatedBefore) UpdateData(FALSE);
  m_activatedBefore = true;
  return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }
BOOL CPropertyPage::OnQueryCancel() { return TRUE; }
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}

void CPropertyPage::SetModified(BOOL changed) {
  m_modified = changed != 0;
  if (m_sheet) m_sheet->PageModified();
}

void CPropertyPage::CancelToClose() {
  if (!m_sheet) return;
  if (CWnd* cancel = m_sheet->GetDlgItem(IDCANCEL)) cancel->EnableWindow(FALSE);
  if (CWnd* ok = m_sheet->GetDlgItem(IDOK)) ok->SetWindowText(kv::StockLabel(kv::StockButton::Close));
}

BOOL CPropertyPage::CreatePage(CWnd* sheet, const CRect& area) {
  const kv::DialogTemplate* t = FindTemplate();
  if (!t) return FALSE;
  m_pParentWnd = sheet;
  if (!CreateFromTemplate(*t, sheet, true)) return FALSE;
  MoveWindow(area.left, area.top, area.Width(), area.Height());
  return TRUE;
}

CSize CPropertyPage::TemplateSize() const {
  const kv::DialogTemplate* t = FindTemplate();
  return t ? CSize(t->cx, t->cy) : CSize(0, 0);
}

// ---- sheets ----------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
  ON_WM_CLOSE()
  ON_MESSAGE(PSM_SETCURSEL, &CPropertySheet::OnSetCurSel)
  ON_WM_SIZE()
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet(LPCTSTR caption, CWnd* parent, UINT startPage)
    : m_caption(caption ? caption : ""), m_pParentWnd(parent) {
  m_psh.nStartPage = startPage;
}

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT startPage) : m_pParentWnd(parent) {
  m_caption = kv::LoadModuleString(captionId) ? kv::LoadModuleString(captionId) : "";
  m_psh.nStartPage = startPage;
}

CPropertySheet::~CPropertySheet() {
  if (m_hWnd) DestroyWindow();
}

void CPropertySheet::AddPage(CPropertyPage* page) {
  if (!page) return;
  page->m_sheet = this;
  m_pages.push_back(page);
  if (m_hWnd && m_navigation) AddNavigationItem(GetPageCount() - 1);
}

void CPropertySheet::AddNavigationItem(int index) {
  const CString caption = m_pages[std::size_t(index)]->GetCaption();
  switch (NavigationKind()) {
    case Navigation::List: static_cast<CListBox*>(m_navigation)->AddString(caption); break;
    case Navigation::Icons: static_cast<CListCtrl*>(m_navigation)->InsertItem(index, caption, index); break;
    case Navigation::Tabs: static_cast<CTabCtrl*>(m_navigation)->InsertItem(index, caption, NavigationIcons() ? index : -1); break;
  }
}

void CPropertySheet::SelectNavigationItem(int index) {
  switch (NavigationKind()) {
    case Navigation::List: static_cast<CListBox*>(m_navigation)->SetCurSel(index); break;
    case Navigation::Icons: {
      m_selectingIcon = true;  // the selection follows the page; it asks for nothing
      static_cast<CListCtrl*>(m_navigation)->SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      m_selectingIcon = false;
      break;
    }
    case Navigation::Tabs: static_cast<CTabCtrl*>(m_navigation)->SetCurSel(index); break;
  }
}

void CPropertySheet::RemovePage(int index) {
  CPropertyPage* page = GetPage(index);
  if (!page) return;
  if (page->m_hWnd) page->DestroyWindow();
  m_pages.erase(m_pages.begin() + index);
  if (m_navigation) {
    switch (NavigationKind()) {
      case Navigation::List: static_cast<CListBox*>(m_navigation)->DeleteString(UINT(index)); break;
      case Navigation::Icons: static_cast<CListCtrl*>(m_navigation)->DeleteItem(index); break;
      case Navigation::Tabs: static_cast<CTabCtrl*>(m_navigation)->DeleteItem(index); break;
    }
  }
  if (m_active == index) {
    m_active = -1;
    if (!m_pages.empty()) ActivatePage(std::min(index, GetPageCount() - 1));
  } else if (m_active > index) {
    --m_active;
  }
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? m_pages[std::size_t(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* page) const {
  const auto at = std::find(m_pages.begin(), m_pages.end(), page);
  return at == m_pages.end() ? -1 : int(at - m_pages.begin());
}

void CPropertySheet::SetTitle(LPCTSTR title) {
  m_caption = title ? title : "";
  if (m_hWnd) SetWindowText(m_caption);
}

void CPropertySheet::MapDialogRect(LPRECT rect) const {
  if (rect) *rect = kv::MapDialogUnits(m_baseUnits, *rect);
}

BOOL CPropertySheet::Build(CWnd* parent, bool modal, DWORD childStyle) {
  if (m_pages.empty()) return FALSE;
  m_baseUnits = kv::MeasureDialogBaseUnits("MS Shell Dlg", 8);
  auto pixels = [&](int x, int y) { return kv::MapDialogUnits(m_baseUnits, CRect(0, 0, x, y)).Size(); };
  CSize pageUnits;
  for (CPropertyPage* page : m_pages) {
    const CSize s = page->TemplateSize();
    pageUnits.cx = std::max(pageUnits.cx, s.cx);
    pageUnits.cy = std::max(pageUnits.cy, s.cy);
  }
  const CSize page = pixels(pageUnits.cx, pageUnits.cy);
  const CSize margin = pixels(7, 7);
  const CSize button = pixels(50, 14);
  const int gap = pixels(4, 0).cx;

  CRect navigation;
  if (NavigationKind() != Navigation::Tabs) {
    const int width = std::max(ListWidth(), WidestCaption(m_pages) + 2 * margin.cx);
    navigation = CRect(margin.cx, margin.cy, margin.cx + width, margin.cy + page.cy);
    m_pageArea = CRect(CPoint(navigation.right + margin.cx, margin.cy), page);
  } else {
    navigation = CRect(margin.cx, margin.cy, margin.cx + page.cx + 2 * kTabBorder,
                       margin.cy + kTabHeader + page.cy + 2 * kTabBorder);
    m_pageArea = CRect(CPoint(navigation.left + kTabBorder, navigation.top + kTabHeader + kTabBorder), page);
  }
  const int contentRight = std::max(navigation.right, m_pageArea.right);
  const int contentBottom = std::max(navigation.bottom, m_pageArea.bottom);
  const CRect client(0, 0, contentRight + margin.cx, contentBottom + margin.cy + button.cy + margin.cy);

  m_child = (childStyle & WS_CHILD) != 0;
  m_pParentWnd = parent ? parent : m_pParentWnd;
  if (m_child) {
    CRect area;
    if (m_pParentWnd) m_pParentWnd->GetClientRect(&area);
    if (!CreateEx(WS_EX_CONTROLPARENT, "#32770", "", childStyle & ~DWORD(WS_CAPTION | WS_SYSMENU | WS_POPUP), area,
                  m_pParentWnd, 0))
      return FALSE;
  } else if (!CreateEx(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, "#32770", m_caption,
                       WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, client, m_pParentWnd, 0)) {
    return FALSE;
  }
  if (kv::WindowRecord* record = kv::FindRecord(m_hWnd); record && record->peer) record->peer->SetFont("MS Shell Dlg", 8);

  switch (NavigationKind()) {
    case Navigation::List: {
      auto* list = new CListBox;
      list->Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER | LBS_NOTIFY, navigation, this, kListId);
      m_navigation = list;
      break;
    }
    case Navigation::Icons: {
      auto* bar = new CListCtrl;
      bar->Create(WS_VISIBLE | WS_TABSTOP | LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_AUTOARRANGE,
                  navigation, this, kListId);
      bar->SetImageList(NavigationIcons(), LVSIL_NORMAL);
      if (CMFCVisualManager::GetInstance()) {  // the bar in the theme's colour, its names readable on it
        const COLORREF face = AfxBarBackground(AfxBarKind::NavigationBar);
        const bool dark = GetRValue(face) * 299 + GetGValue(face) * 587 + GetBValue(face) * 114 < 128000;
        bar->SetBkColor(face);
        bar->SetTextBkColor(face);
        bar->SetTextColor(dark ? RGB(255, 255, 255) : GetGlobalData()->clrBarText);
      }
      m_navigation = bar;
      break;
    }
    case Navigation::Tabs: {
      auto* tabs = new CTabCtrl;
      tabs->Create(WS_VISIBLE | WS_TABSTOP, navigation, this, kTabId);
      tabs->SetImageList(NavigationIcons());
      m_navigation = tabs;
      break;
    }
  }
  kv::FindRecord(m_navigation->m_hWnd)->ownedObject.reset(m_navigation);
  for (int i = 0; i < GetPageCount(); ++i) AddNavigationItem(i);

  // Buttons at the bottom right: Aceptar, Cancelar and, unless left out, Aplicar.
  struct ButtonRow {
    int id;
    CString text;
    DWORD style;
  };
  std::vector<ButtonRow> buttons;
  if (modal && !m_child) {
    buttons.push_back({IDOK, kv::StockLabel(kv::StockButton::Ok), BS_DEFPUSHBUTTON});
    buttons.push_back({IDCANCEL, kv::StockLabel(kv::StockButton::Cancel), BS_PUSHBUTTON});
  }
  if (!m_child && !(m_psh.dwFlags & PSH_NOAPPLYNOW))
    buttons.push_back({ID_APPLY_NOW, kv::StockLabel(kv::StockButton::Apply), BS_PUSHBUTTON | WS_DISABLED});
  int x = contentRight - int(buttons.size()) * button.cx - (int(buttons.size()) - 1) * gap;
  const int y = contentBottom + margin.cy;
  for (const ButtonRow& row : buttons) {
    auto* b = new CButton;
    b->Create(row.text, WS_VISIBLE | WS_TABSTOP | row.style, CRect(CPoint(x, y), button), this, UINT(row.id));
    kv::FindRecord(b->m_hWnd)->ownedObject.reset(b);
    x += button.cx + gap;
  }
  if (m_child) {
    CRect area;
    GetClientRect(&area);
    LayOutChild(area.Width(), area.Height());
  }
  m_active = -1;
  return OnInitDialog() && m_active >= 0;
}

void CPropertySheet::OnSize(UINT, int cx, int cy) {
  if (m_child && m_navigation) LayOutChild(cx, cy);
}

void CPropertySheet::LayOutChild(int cx, int cy) {
  const CRect navigation(1, 1, std::max(cx - 1, 2), std::max(cy - 1, 2));
  m_navigation->MoveWindow(navigation);
  if (NavigationKind() == Navigation::Tabs) {
    const int header = kv::NaturalSize(*m_navigation, CSize(0, kTabHeader)).cy;
    m_pageArea = CRect(navigation.left, std::min(navigation.top + header, int(navigation.bottom) - 1), navigation.right,
                       navigation.bottom);
  } else {
    // The list or icon bar keeps the width it was built with; the pages take the rest.
    CRect built;
    m_navigation->GetWindowRect(&built);
    const int width = std::min(int(built.Width()), int(navigation.Width()) / 2);
    m_navigation->MoveWindow(navigation.left, navigation.top, width, navigation.Height());
    m_pageArea = CRect(navigation.left + width + 1, navigation.top, navigation.right, navigation.bottom);
  }
  for (CPropertyPage* page : m_pages)
    if (page->m_hWnd) page->MoveWindow(m_pageArea);
}

// The start page is made here, so a derived sheet that loads its data before calling this shows
// the page already filled with it.
BOOL CPropertySheet::OnInitDialog() {
  return ActivatePage(std::clamp(int(m_psh.nStartPage), 0, GetPageCount() - 1));
}

bool CPropertySheet::ActivatePage(int index) {
  CPropertyPage* page = GetPage(index);
  if (!page) return false;
  // The pages share one display area: the page shown takes the place and size of the one it
  // replaces, which the sheet's layout may have changed since the page was made or last shown.
  CRect area = m_pageArea;
  if (CPropertyPage* old = GetActivePage(); old && old != page && old->m_hWnd) {
    old->GetWindowRect(&area);
    ScreenToClient(&area);
    old->ShowWindow(SW_HIDE);
  }
  if (!page->m_hWnd && !page->CreatePage(this, area)) return false;
  page->MoveWindow(area);
  m_active = index;
  page->ShowWindow(SW_SHOW);
  page->OnSetActive();
  if (m_navigation) SelectNavigationItem(index);
  return true;
}

BOOL CPropertySheet::SetActivePage(int index) {
  if (!GetPage(index)) return FALSE;
  if (!m_hWnd) {
    m_psh.nStartPage = UINT(index);
    return TRUE;
  }
  if (index == m_active) return TRUE;
  if (CPropertyPage* current = GetActivePage(); current && current->m_hWnd && !current->OnKillActive()) return FALSE;
  return ActivatePage(index);
}

void CPropertySheet::PageModified() {
  const bool any = std::any_of(m_pages.begin(), m_pages.end(), [](CPropertyPage* p) { return p->m_modified; });
  if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) apply->EnableWindow(any);
}

bool CPropertySheet::Apply() {
  CPropertyPage* current = GetActivePage();
  if (current && current->m_hWnd && !current->OnKillActive()) return false;
  for (int i = 0; i < GetPageCount(); ++i) {
    CPropertyPage* page = m_pages[std::size_t(i)];
    if (!page->m_hWnd) continue;  // pages never shown have nothing to apply
    if (!page->OnApply()) {
      ActivatePage(i);
      return false;
    }
    page->m_modified = false;
  }
  PageModified();
  return true;
}

BOOL CPropertySheet::PressButton(int button) {
  switch (button) {
    case PSBTN_OK: return OnCmdMsg(IDOK, CN_COMMAND, nullptr, nullptr);
    case PSBTN_CANCEL: return OnCmdMsg(IDCANCEL, CN_COMMAND, nullptr, nullptr);
    case PSBTN_APPLYNOW: return OnCmdMsg(ID_APPLY_NOW, CN_COMMAND, nullptr, nullptr);
    default: return FALSE;
  }
}

BOOL CPropertySheet::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
  if (code == CN_COMMAND && !handlerInfo && (id == IDOK || id == IDCANCEL || id == ID_APPLY_NOW)) {
    if (id == ID_APPLY_NOW) {
      Apply();
    } else if (id == IDOK) {
      if (Apply()) EndDialog(IDOK);
    } else {
      for (CPropertyPage* page : m_pages)
        if (page->m_hWnd && !page->OnQueryCancel()) return TRUE;
      for (CPropertyPage* page : m_pages)
        if (page->m_hWnd) page->OnReset();
      EndDialog(IDCANCEL);
    }
    return TRUE;
  }
  if (id == UINT(kListId) && code == int(LBN_SELCHANGE) && !handlerInfo && NavigationKind() == Navigation::List) {
    OnPageListChanged();
    return TRUE;
  }
  return CWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

void CPropertySheet::OnPageListChanged() {
  auto* list = static_cast<CListBox*>(m_navigation);
  const int wanted = list->GetCurSel();
  if (wanted < 0 || wanted == m_active) return;
  if (!SetActivePage(wanted)) list->SetCurSel(m_active);  // the page refused to be left
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (header && m_navigation && header->hwndFrom == m_navigation->m_hWnd && NavigationKind() == Navigation::Icons) {
    const auto* change = reinterpret_cast<NMLISTVIEW*>(lParam);
    if (header->code == LVN_ITEMCHANGED && !m_selectingIcon && (change->uNewState & LVIS_SELECTED) &&
        !(change->uOldState & LVIS_SELECTED) && change->iItem != m_active && !SetActivePage(change->iItem))
      SelectNavigationItem(m_active);  // the page refused to be left
    return TRUE;
  }
  if (header && m_navigation && header->hwndFrom == m_navigation->m_hWnd) {
    if (header->code == TCN_SELCHANGING) {
      CPropertyPage* current = GetActivePage();
      *result = current && current->m_hWnd && !current->OnKillActive();  // TRUE keeps the page
      return TRUE;
    }
    if (header->code == TCN_SELCHANGE) {
      ActivatePage(static_cast<CTabCtrl*>(m_navigation)->GetCurSel());
      return TRUE;
    }
  }
  return CWnd::OnNotify(wParam, lParam, result);
}

void CPropertySheet::OnClose() { OnCmdMsg(IDCANCEL, CN_COMMAND, nullptr, nullptr); }

LRESULT CPropertySheet::OnSetCurSel(WPARAM wParam, LPARAM lParam) {
  if (const HWND pagina = reinterpret_cast<HWND>(lParam)) {
    for (int i = 0; i < GetPageCount(); ++i)
      if (m_pages[std::size_t(i)]->m_hWnd == pagina) return SetActivePage(i);
    return FALSE;
  }
  return SetActivePage(int(wParam));
}

void CPropertySheet::EndDialog(int result) {
  m_result = result;
  if (m_running) {
    m_running = false;
    if (auto wake = kv::State().wakeModalLoop) wake();
  } else if (m_hWnd) {
    DestroyWindow();
  }
}

INT_PTR CPropertySheet::DoModal() {
  m_result = -1;
  m_running = true;
  CWnd* owner = m_pParentWnd ? m_pParentWnd : kv::DefaultModalOwner(this);
  if (!Build(owner, true)) {
    m_running = false;
    if (m_hWnd) DestroyWindow();
    return -1;
  }
  CenterWindow();
  ShowWindow(SW_SHOW);
  kv::RunModalWindow(*this, owner, m_running, m_caption);
  for (CPropertyPage* page : m_pages)
    if (page->m_hWnd) page->DestroyWindow();
  if (m_hWnd) DestroyWindow();
  m_navigation = nullptr;
  m_active = -1;
  return m_result;
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD) {
  if (!Build(parent, false, style != DWORD(-1) ? style : 0)) return FALSE;
  ShowWindow(SW_SHOW);
  return TRUE;
}

// ---- the newer framework's sheet -------------------------------------------------------------

CPropertySheet::Navigation CMFCPropertySheet::NavigationKind() const {
  switch (m_look) {
    case PropSheetLook_OutlookBar: return Navigation::Icons;
    case PropSheetLook_Tabs:
    case PropSheetLook_OneNoteTabs: return Navigation::Tabs;  // with the page icons beside the names
    default: return Navigation::List;
  }
}

BOOL CMFCPropertySheet::SetIconsList(UINT bitmapId, int cx, COLORREF transparent) {
  const kv::Module* module = kv::CurrentModule();
  if (!module || cx <= 0) return FALSE;
  CString path;
  path.Format("res/images/%u.png", bitmapId);
  const auto png = kv::FindEmbedded(module->Name(), path.GetString());
  if (png.empty()) return FALSE;
  m_ownIcons.Create(cx, cx, ILC_COLOR32 | ILC_MASK, 8, 0);
  if (m_ownIcons.AddStrip(std::vector<BYTE>(png.begin(), png.end()), transparent) < 0) return FALSE;
  m_icons = &m_ownIcons;
  return TRUE;
}

void CMFCPropertySheet::SetIconsList(HIMAGELIST icons) { m_icons = kv::ImageListFromHandle(icons); }

CImageList* CMFCPropertySheet::NavigationIcons() { return m_icons; }
