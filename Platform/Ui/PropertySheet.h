#pragma once
// Property sheets: pages (child dialogs from templates) behind tabs, or behind a list at the side
// (the look of the newer framework's sheet), with OK, Cancel and Apply as the platform has them.
#include <vector>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ImageListHandle.h"

constexpr DWORD PSH_NOAPPLYNOW = 0x0080;
constexpr DWORD PSH_HASHELP = 0x0200;
constexpr int PSBTN_BACK = 0;
constexpr int PSBTN_NEXT = 1;
constexpr int PSBTN_FINISH = 2;
constexpr int PSBTN_OK = 3;
constexpr int PSBTN_APPLYNOW = 4;
constexpr int PSBTN_CANCEL = 5;
constexpr int ID_APPLY_NOW = 0x3021;
// Selects a page: wParam its index, or lParam its window (then wParam is ignored).
constexpr UINT PSM_SETCURSEL = WM_USER + 101;

// Tab control messages.
constexpr UINT TCM_GETITEMCOUNT = 0x1304;
constexpr UINT TCM_DELETEITEM = 0x1308;
constexpr UINT TCM_DELETEALLITEMS = 0x1309;
constexpr UINT TCM_GETCURSEL = 0x130B;
constexpr UINT TCM_SETCURSEL = 0x130C;
constexpr UINT TCM_INSERTITEMA = 0x1307;
constexpr UINT TCM_GETITEMTEXT = WM_USER + 0x7F0;  // the layer's: lParam a CString* to fill
constexpr UINT TCM_SETIMAGELIST = 0x1303;           // lParam the CImageList
constexpr UINT TCM_GETITEMA = 0x1305;
constexpr UINT TCM_SETITEMA = 0x1306;
constexpr UINT TCM_GETITEMRECT = 0x130A;
constexpr UINT TCM_SETITEMSIZE = 0x1329;
constexpr UINT TCM_SETMINTABWIDTH = 0x1331;
// Tabs all of one size, drawn by the platform as a compact strip of that height.
constexpr DWORD TCS_FIXEDWIDTH = 0x0400;
constexpr UINT TCIF_TEXT = 0x0001;
constexpr UINT TCIF_IMAGE = 0x0002;
constexpr UINT TCIF_PARAM = 0x0008;
struct TCITEM {
  UINT mask;
  DWORD dwState;
  DWORD dwStateMask;
  LPTSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
};

class CTabCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  LONG InsertItem(int index, LPCTSTR text) { return LONG(SendMessage(TCM_INSERTITEMA, WPARAM(index), LPARAM(text))); }
  LONG InsertItem(int index, LPCTSTR text, int image);
  BOOL SetItem(int index, TCITEM* item) { return BOOL(SendMessage(TCM_SETITEMA, WPARAM(index), reinterpret_cast<LPARAM>(item))); }
  // The text (up to cchTextMax characters with its end), image and data the mask asks for.
  BOOL GetItem(int index, TCITEM* item) const {
    return BOOL(::SendMessage(m_hWnd, TCM_GETITEMA, WPARAM(index), reinterpret_cast<LPARAM>(item)));
  }
  CImageList* SetImageList(CImageList* images) {
    return reinterpret_cast<CImageList*>(SendMessage(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images)));
  }
  BOOL DeleteItem(int index) { return BOOL(SendMessage(TCM_DELETEITEM, WPARAM(index))); }
  BOOL DeleteAllItems() { return BOOL(SendMessage(TCM_DELETEALLITEMS)); }
  int GetItemCount() const { return int(::SendMessage(m_hWnd, TCM_GETITEMCOUNT)); }
  int GetCurSel() const { return int(::SendMessage(m_hWnd, TCM_GETCURSEL)); }
  int SetCurSel(int index) { return int(SendMessage(TCM_SETCURSEL, WPARAM(index))); }
  CString GetItemText(int index) const;
  // The size of fixed-width tabs; the previous one back.
  CSize SetItemSize(CSize size);
  int SetMinTabWidth(int cx) { return int(SendMessage(TCM_SETMINTABWIDTH, 0, cx)); }
  // Where a fixed-width tab lies in the control; FALSE for other tabs and no such tab.
  BOOL GetItemRect(int index, LPRECT rect) const {
    return BOOL(::SendMessage(m_hWnd, TCM_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(rect)));
  }
};

class CPropertySheet;

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)
 public:
  CPropertyPage() = default;
  explicit CPropertyPage(UINT templateId, UINT captionId = 0);

  virtual BOOL OnSetActive();
  virtual BOOL OnKillActive();
  virtual BOOL OnApply();
  virtual void OnReset();
  virtual BOOL OnQueryCancel();
  void OnOK() override;
  void OnCancel() override;
  void SetModified(BOOL changed = TRUE);
  void CancelToClose();
  CString GetCaption() const;
  CPropertySheet* GetSheet() const { return m_sheet; }

  UINT m_captionId = 0;
  CString m_strCaption;

 protected:
  friend class CPropertySheet;
  CPropertySheet* m_sheet = nullptr;
  bool m_modified = false;
  bool m_activatedBefore = false;

 private:
  BOOL CreatePage(CWnd* sheet, const CRect& area);
  CSize TemplateSize() const;
};

class CMFCPropertyPage : public CPropertyPage {
 public:
  using CPropertyPage::CPropertyPage;
};

class CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)
 public:
  CPropertySheet() = default;
  explicit CPropertySheet(LPCTSTR caption, CWnd* parent = nullptr, UINT startPage = 0);
  explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT startPage = 0);
  ~CPropertySheet() override;

  void AddPage(CPropertyPage* page);
  void RemovePage(int index);
  int GetPageCount() const { return int(m_pages.size()); }
  CPropertyPage* GetPage(int index) const;
  int GetPageIndex(CPropertyPage* page) const;
  CPropertyPage* GetActivePage() const { return GetPage(m_active); }
  int GetActiveIndex() const { return m_active; }
  BOOL SetActivePage(int index);
  BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
  void SetTitle(LPCTSTR title);
  BOOL PressButton(int button);
  void EndDialog(int result);

  virtual INT_PTR DoModal();
  // Modeless: a window with the pages and no OK/Cancel of its own ends. With WS_CHILD in the style
  // the sheet is a child of parent without caption or buttons, its tabs and pages filling it.
  BOOL Create(CWnd* parent = nullptr, DWORD style = DWORD(-1), DWORD exStyle = 0);
  virtual BOOL OnInitDialog();
  void MapDialogRect(LPRECT rect) const;
  CWnd* GetTabControl() const { return m_navigation; }
  bool IsModal() const { return m_running; }

  struct Header {
    DWORD dwFlags = 0;
    UINT nStartPage = 0;
  } m_psh;

 protected:
  friend class CPropertyPage;
  // Tabs across the top, a list of page names at the side, or a column of page icons with their
  // names under them (the outlook bar).
  enum class Navigation { Tabs, List, Icons };
  virtual Navigation NavigationKind() const { return Navigation::Tabs; }
  virtual int ListWidth() const { return 0; }
  virtual CImageList* NavigationIcons() { return nullptr; }
  BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnPageListChanged();
  void AddNavigationItem(int index);
  void SelectNavigationItem(int index);
  void OnClose();
  LRESULT OnSetCurSel(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT type, int cx, int cy);
  bool Apply();
  void PageModified();
  BOOL Build(CWnd* parent, bool modal, DWORD childStyle = 0);
  // A child sheet: the tabs fill it less one pixel round, the pages their display area.
  void LayOutChild(int cx, int cy);
  bool ActivatePage(int index);
  CRect PageRect() const;

  DECLARE_MESSAGE_MAP()

  CString m_caption;
  CWnd* m_pParentWnd = nullptr;
  std::vector<CPropertyPage*> m_pages;
  int m_active = -1;
  CWnd* m_navigation = nullptr;  // the tab control or the page list
  kv::DialogBaseUnits m_baseUnits;
  CRect m_pageArea;
  bool m_running = false;
  bool m_modal = false;
  bool m_child = false;
  bool m_selectingIcon = false;
  int m_result = -1;
};

enum CMFCPropertySheetLook { PropSheetLook_Tabs, PropSheetLook_OutlookBar, PropSheetLook_Tree, PropSheetLook_OneNoteTabs, PropSheetLook_List };

class CMFCPropertySheet : public CPropertySheet {
 public:
  using CPropertySheet::CPropertySheet;
  void SetLook(CMFCPropertySheetLook look, int navigationWidth = 100) {
    m_look = look;
    m_listWidth = navigationWidth;
  }
  CMFCPropertySheetLook GetLook() const { return m_look; }
  // The page icons of the outlook bar (the page index is the icon index): a bitmap of the current
  // module cut into images cx wide, the transparent colour left out; or a list of the caller's.
  BOOL SetIconsList(UINT bitmapId, int cx, COLORREF transparent = RGB(255, 0, 255));
  void SetIconsList(HIMAGELIST icons);

 protected:
  Navigation NavigationKind() const override;
  int ListWidth() const override { return m_listWidth; }
  CImageList* NavigationIcons() override;
  CMFCPropertySheetLook m_look = PropSheetLook_Tabs;
  int m_listWidth = 100;
  CImageList m_ownIcons;
  CImageList* m_icons = nullptr;
};
