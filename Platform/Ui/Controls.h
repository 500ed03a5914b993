#pragma once
// The standard controls: their messages, and the thin classes that send them. A control's state
// (check mark, items, selection, range) lives with its handle, so the control works the same
// with or without a toolkit peer and whichever object is attached to it.
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/Window.h"

// Edit messages.
constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_GETMODIFY = 0x00B8;
constexpr UINT EM_SETMODIFY = 0x00B9;
constexpr UINT EM_REPLACESEL = 0x00C2;
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_SETREADONLY = 0x00CF;
constexpr UINT EM_GETLIMITTEXT = 0x00D5;

// Combo box messages.
constexpr UINT CB_LIMITTEXT = 0x0141;
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_FINDSTRING = 0x014C;
constexpr UINT CB_SELECTSTRING = 0x014D;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_SHOWDROPDOWN = 0x014F;
constexpr UINT CB_GETITEMDATA = 0x0150;
constexpr UINT CB_SETITEMDATA = 0x0151;
constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
constexpr UINT CB_GETDROPPEDWIDTH = 0x015F;
constexpr UINT CB_SETDROPPEDWIDTH = 0x0160;
constexpr int CB_ERR = -1;

// List box messages.
constexpr UINT LB_ADDSTRING = 0x0180;
constexpr UINT LB_INSERTSTRING = 0x0181;
constexpr UINT LB_DELETESTRING = 0x0182;
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETSEL = 0x0185;
constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETSEL = 0x0187;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_SELECTSTRING = 0x018C;
constexpr UINT LB_FINDSTRING = 0x018F;
constexpr UINT LB_GETSELCOUNT = 0x0190;
constexpr UINT LB_GETITEMDATA = 0x0199;
constexpr UINT LB_SETITEMDATA = 0x019A;
constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;
constexpr int LB_ERR = -1;

// Up-down (spin) control.
constexpr DWORD UDS_WRAP = 0x0001;
constexpr DWORD UDS_SETBUDDYINT = 0x0002;
constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
constexpr DWORD UDS_ALIGNLEFT = 0x0008;
constexpr DWORD UDS_AUTOBUDDY = 0x0010;
constexpr DWORD UDS_ARROWKEYS = 0x0020;
constexpr DWORD UDS_HORZ = 0x0040;
constexpr DWORD UDS_NOTHOUSANDS = 0x0080;
constexpr UINT UDM_SETBUDDY = WM_USER + 105;
constexpr UINT UDM_GETBUDDY = WM_USER + 106;
constexpr UINT UDM_SETRANGE32 = WM_USER + 111;
constexpr UINT UDM_GETRANGE32 = WM_USER + 112;
constexpr UINT UDM_SETPOS32 = WM_USER + 113;
constexpr UINT UDM_GETPOS32 = WM_USER + 114;
struct NMUPDOWN {
  NMHDR hdr;
  int iPos;
  int iDelta;
};

// Progress bar.
constexpr UINT PBM_SETPOS = WM_USER + 2;
constexpr UINT PBM_DELTAPOS = WM_USER + 3;
constexpr UINT PBM_SETSTEP = WM_USER + 4;
constexpr UINT PBM_STEPIT = WM_USER + 5;
constexpr UINT PBM_SETRANGE32 = WM_USER + 6;
constexpr UINT PBM_GETRANGE = WM_USER + 7;
constexpr UINT PBM_GETPOS = WM_USER + 8;

// Track bar (slider).
constexpr UINT TBM_GETPOS = WM_USER;
constexpr UINT TBM_GETRANGEMIN = WM_USER + 1;
constexpr UINT TBM_GETRANGEMAX = WM_USER + 2;
constexpr UINT TBM_SETPOS = WM_USER + 5;
constexpr UINT TBM_SETRANGEMIN = WM_USER + 7;
constexpr UINT TBM_SETRANGEMAX = WM_USER + 8;
constexpr UINT TBM_SETTIC = WM_USER + 4;
constexpr UINT TBM_CLEARTICS = WM_USER + 9;
constexpr UINT TBM_GETNUMTICS = WM_USER + 16;
constexpr UINT TBM_SETTICFREQ = WM_USER + 20;
constexpr UINT TBM_SETPAGESIZE = WM_USER + 21;
constexpr UINT TBM_GETPAGESIZE = WM_USER + 22;
constexpr UINT TBM_SETLINESIZE = WM_USER + 23;
constexpr UINT TBM_GETLINESIZE = WM_USER + 24;
constexpr DWORD TBS_AUTOTICKS = 0x0001;
constexpr DWORD TBS_HORZ = 0x0000;
constexpr DWORD TBS_VERT = 0x0002;

class CStatic : public CWnd {
 public:
  BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = UINT(IDC_STATIC));
  // Pictures of SS_ICON and SS_BITMAP statics (ControlPictures.h); each setter answers the old one.
  HICON SetIcon(HICON icon);
  HICON GetIcon() const;
  HBITMAP SetBitmap(HBITMAP bitmap);
  HBITMAP GetBitmap() const;
};

class CImageList;
struct DRAWITEMSTRUCT;

class CButton : public CWnd {
 public:
  BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCheck() const { return int(const_cast<CButton*>(this)->SendMessage(BM_GETCHECK)); }
  void SetCheck(int check) { SendMessage(BM_SETCHECK, WPARAM(check)); }
  UINT GetButtonStyle() const { return UINT(GetStyle() & 0xFFFF); }
  void SetButtonStyle(UINT style, BOOL redraw = TRUE);
  void Click() { SendMessage(BM_CLICK); }
  // The picture shown beside the text (ControlPictures.h); answers the old one.
  HICON SetIcon(HICON icon);
  HICON GetIcon() const;
  // Draws an owner-drawn button (BS_OWNERDRAW) when its parent leaves the drawing to it.
  virtual void DrawItem(DRAWITEMSTRUCT* drawItem) { (void)drawItem; }
};

class CEdit : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetSel(int start, int end, BOOL noScroll = FALSE);
  void GetSel(int& start, int& end) const;
  void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
  void SetLimitText(UINT max) { SendMessage(EM_LIMITTEXT, max); }
  void LimitText(int max = 0) { SendMessage(EM_LIMITTEXT, WPARAM(max)); }
  UINT GetLimitText() const { return UINT(const_cast<CEdit*>(this)->SendMessage(EM_GETLIMITTEXT)); }
  BOOL SetReadOnly(BOOL readOnly = TRUE) { return BOOL(SendMessage(EM_SETREADONLY, WPARAM(readOnly))); }
  BOOL GetModify() const { return BOOL(const_cast<CEdit*>(this)->SendMessage(EM_GETMODIFY)); }
  void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, WPARAM(modified)); }
};

class CComboBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int AddString(LPCTSTR text) { return int(SendMessage(CB_ADDSTRING, 0, LPARAM(text))); }
  int InsertString(int index, LPCTSTR text) { return int(SendMessage(CB_INSERTSTRING, WPARAM(index), LPARAM(text))); }
  int DeleteString(UINT index) { return int(SendMessage(CB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }
  int GetCount() const { return Ask(CB_GETCOUNT); }
  int GetCurSel() const { return Ask(CB_GETCURSEL); }
  int SetCurSel(int index) { return int(SendMessage(CB_SETCURSEL, WPARAM(index))); }
  int GetLBTextLen(int index) const { return Ask(CB_GETLBTEXTLEN, WPARAM(index)); }
  void GetLBText(int index, CString& text) const;
  int FindString(int startAfter, LPCTSTR text) const { return Ask(CB_FINDSTRING, WPARAM(startAfter), LPARAM(text)); }
  int FindStringExact(int startAfter, LPCTSTR text) const {
    return Ask(CB_FINDSTRINGEXACT, WPARAM(startAfter), LPARAM(text));
  }
  int SelectString(int startAfter, LPCTSTR text) { return int(SendMessage(CB_SELECTSTRING, WPARAM(startAfter), LPARAM(text))); }
  DWORD_PTR GetItemData(int index) const { return DWORD_PTR(::SendMessage(m_hWnd, CB_GETITEMDATA, WPARAM(index), 0)); }
  int SetItemData(int index, DWORD_PTR data) { return int(SendMessage(CB_SETITEMDATA, WPARAM(index), LPARAM(data))); }
  void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
  int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
  BOOL LimitText(int max) { return BOOL(SendMessage(CB_LIMITTEXT, WPARAM(max))); }
  void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, WPARAM(show)); }
  // The width of the dropped list, never narrower than the box; the toolkit's popups size
  // themselves to their items, so the width is kept for those who ask.
  int SetDroppedWidth(UINT width) { return int(SendMessage(CB_SETDROPPEDWIDTH, width)); }
  int GetDroppedWidth() const { return Ask(CB_GETDROPPEDWIDTH); }

 private:
  int Ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return int(::SendMessage(m_hWnd, message, wParam, lParam));
  }
};

class CListBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int AddString(LPCTSTR text) { return int(SendMessage(LB_ADDSTRING, 0, LPARAM(text))); }
  int InsertString(int index, LPCTSTR text) { return int(SendMessage(LB_INSERTSTRING, WPARAM(index), LPARAM(text))); }
  int DeleteString(UINT index) { return int(SendMessage(LB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(LB_RESETCONTENT); }
  int GetCount() const { return Ask(LB_GETCOUNT); }
  int GetCurSel() const { return Ask(LB_GETCURSEL); }
  int SetCurSel(int index) { return int(SendMessage(LB_SETCURSEL, WPARAM(index))); }
  int GetSel(int index) const { return Ask(LB_GETSEL, WPARAM(index)); }
  int SetSel(int index, BOOL select = TRUE) { return int(SendMessage(LB_SETSEL, WPARAM(select), LPARAM(index))); }
  int GetSelCount() const { return Ask(LB_GETSELCOUNT); }
  int GetTextLen(int index) const { return Ask(LB_GETTEXTLEN, WPARAM(index)); }
  void GetText(int index, CString& text) const;
  int FindString(int startAfter, LPCTSTR text) const { return Ask(LB_FINDSTRING, WPARAM(startAfter), LPARAM(text)); }
  int FindStringExact(int startAfter, LPCTSTR text) const {
    return Ask(LB_FINDSTRINGEXACT, WPARAM(startAfter), LPARAM(text));
  }
  int SelectString(int startAfter, LPCTSTR text) { return int(SendMessage(LB_SELECTSTRING, WPARAM(startAfter), LPARAM(text))); }
  DWORD_PTR GetItemData(int index) const { return DWORD_PTR(::SendMessage(m_hWnd, LB_GETITEMDATA, WPARAM(index), 0)); }
  int SetItemData(int index, DWORD_PTR data) { return int(SendMessage(LB_SETITEMDATA, WPARAM(index), LPARAM(data))); }

 private:
  int Ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return int(::SendMessage(m_hWnd, message, wParam, lParam));
  }
};

class CSpinButtonCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetRange(short lower, short upper) { SetRange32(lower, upper); }
  void SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, WPARAM(lower), LPARAM(upper)); }
  void GetRange32(int& lower, int& upper) const;
  int SetPos(int pos) { return SetPos32(pos); }
  int SetPos32(int pos) { return int(SendMessage(UDM_SETPOS32, 0, LPARAM(pos))); }
  int GetPos() const { return GetPos32(); }
  int GetPos32(BOOL* error = nullptr) const;
  CWnd* SetBuddy(CWnd* buddy);
  CWnd* GetBuddy() const;
};

class CProgressCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetRange(short lower, short upper) { SetRange32(lower, upper); }
  void SetRange32(int lower, int upper) { SendMessage(PBM_SETRANGE32, WPARAM(lower), LPARAM(upper)); }
  void GetRange(int& lower, int& upper) const;
  int SetPos(int pos) { return int(SendMessage(PBM_SETPOS, WPARAM(pos))); }
  int GetPos() const { return int(::SendMessage(m_hWnd, PBM_GETPOS)); }
  int OffsetPos(int delta) { return int(SendMessage(PBM_DELTAPOS, WPARAM(delta))); }
  int SetStep(int step) { return int(SendMessage(PBM_SETSTEP, WPARAM(step))); }
  int StepIt() { return int(SendMessage(PBM_STEPIT)); }
};

class CSliderCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetRange(int lower, int upper, BOOL redraw = FALSE);
  void GetRange(int& lower, int& upper) const;
  int GetPos() const { return int(::SendMessage(m_hWnd, TBM_GETPOS)); }
  void SetPos(int pos) { SendMessage(TBM_SETPOS, TRUE, LPARAM(pos)); }
  // The steps of the arrow keys and of a click beside the thumb; each setter answers the old one.
  int SetLineSize(int size) { return int(SendMessage(TBM_SETLINESIZE, 0, LPARAM(size))); }
  int GetLineSize() const { return int(::SendMessage(m_hWnd, TBM_GETLINESIZE)); }
  int SetPageSize(int size) { return int(SendMessage(TBM_SETPAGESIZE, 0, LPARAM(size))); }
  int GetPageSize() const { return int(::SendMessage(m_hWnd, TBM_GETPAGESIZE)); }
  // A tick at a position inside the range; the ends always have theirs.
  BOOL SetTic(int pos) { return BOOL(SendMessage(TBM_SETTIC, 0, LPARAM(pos))); }
  void ClearTics(BOOL redraw = FALSE) { SendMessage(TBM_CLEARTICS, WPARAM(redraw)); }
  // The ticks set with SetTic and the two ends.
  UINT GetNumTics() const { return UINT(::SendMessage(m_hWnd, TBM_GETNUMTICS)); }
};

namespace kv {

// Per-control state kept with the handle; the toolkit peers read and write it.
struct ButtonData : ControlData {
  int check = BST_UNCHECKED;
};
struct EditData : ControlData {
  int selStart = 0;
  int selEnd = 0;
  UINT limit = 0x7FFFFFFE;
  bool modified = false;
};
struct ListItem {
  CString text;
  DWORD_PTR data = 0;
  bool selected = false;  // multiple-selection list boxes
};
struct ListData : ControlData {
  std::vector<ListItem> items;
  int current = -1;
  UINT limit = 0;
  int droppedWidth = 0;  // a combo's list; 0: as wide as the box
};
struct RangeData : ControlData {
  int lower = 0;
  int upper = 100;
  int pos = 0;
  int step = 10;
  HWND buddy = nullptr;
  // A slider's arrow-key and page steps (page -1: a fifth of the range) and its ticks.
  int lineSize = 1;
  int pageSize = -1;
  std::vector<int> tics;
};

struct TabData : ControlData {
  std::vector<CString> items;
  std::vector<int> images;  // one per item; -1 for none
  std::vector<LPARAM> data;  // one per item
  CImageList* imageList = nullptr;
  int current = -1;
  CSize itemSize;         // fixed-width tabs (TCS_FIXEDWIDTH) are this size
  int minTabWidth = -1;   // -1: the platform's
};

// The state of a control, made on first use.
template <class T>
T& ControlStateOf(HWND hwnd);

// Tells a control's peer to show its state again after the state changed.
void RefreshPeer(HWND hwnd);

// What a click does to a button: toggles check boxes, checks a radio and clears its group, then
// tells the parent (BN_CLICKED). The toolkit's click and BM_CLICK both come here.
void ClickButton(HWND hwnd);

// Sends a control notification to the control's parent (WM_COMMAND with the control's id).
void NotifyParent(HWND control, UINT code);
// Sends a WM_NOTIFY to the control's parent; returns the parent's answer.
LRESULT NotifyParent(HWND control, NMHDR& header);

// The window procedure of a registered control class; null for classes without one.
using ClassProc = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
ClassProc FindClassProc(const CString& className);
// The object a window of a control class gets when it is made from a template.
CWnd* NewControlObject(const CString& className);

}  // namespace kv
