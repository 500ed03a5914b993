/*
 * Gives the built-in controls their behaviour as window procedures that work on state kept in the
 * window record. A message reaches the procedure that the class table names for the window's
 * class; the procedure fetches its state with ControlStateOf, changes it, has the peer redraw
 * through RefreshPeer and, where the control reports to its parent, calls NotifyParent. What a
 * procedure does not know goes to GenericWindowProc. The control classes at the end hold no state
 * of their own: their methods turn calls into messages. Sending to the parent or to a buddy runs
 * other handlers before it returns, so state is best stored first and fetched again afterwards.
 */
#include "Platform/Ui/Controls.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "Platform/Ui/AnimateCtrl.h"
#include "Platform/Ui/CompactTabs.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/DateTimeCtrl.h"
#include "Platform/Ui/Peer.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/PropertyGridCtrl.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/RichEditCtrl.h"
#include "Platform/Ui/ToolBar.h"
#include "Platform/Ui/TreeCtrl.h"
#include "Platform/Ui/UiState.h"

namespace kv {

// The state is made on first use, with T's defaults. Asking for another type than the one stored
// throws the stored state away and starts afresh, so each window must be asked for one type
// throughout. The reference lasts as long as the record keeps that object; do not hold it across
// calls that may destroy the window.
template <class T>
T& ControlStateOf(HWND hwnd) {
  WindowRecord* record = FindRecord(hwnd);
  static T detached;  // answers for a handle that is no window, so callers need not check
  // The shared object is reset on each such call, so values written for a dead handle do not turn
  // up in a later answer.
  if (!record) return detached = T();
  if (!record->control) record->control = std::make_unique<T>();
  if (auto* data = dynamic_cast<T*>(record->control.get())) return *data;
  record->control = std::make_unique<T>();
  return static_cast<T&>(*record->control);
}
// The template's body is in this source file, so a state type used from another one must be listed
// here or the program will not link.
template ButtonData& ControlStateOf<ButtonData>(HWND);
template EditData& ControlStateOf<EditData>(HWND);
template ListData& ControlStateOf<ListData>(HWND);
template RangeData& ControlStateOf<RangeData>(HWND);
template TabData& ControlStateOf<TabData>(HWND);
template ListViewData& ControlStateOf<ListViewData>(HWND);
template TreeViewData& ControlStateOf<TreeViewData>(HWND);
template ToolBarData& ControlStateOf<ToolBarData>(HWND);
template AnimateData& ControlStateOf<AnimateData>(HWND);
template RichEditData& ControlStateOf<RichEditData>(HWND);
template DateTimeData& ControlStateOf<DateTimeData>(HWND);

// With redraw off the widget waits: SetRedraw(TRUE) shows every change made meanwhile at once.
void RefreshPeer(HWND hwnd) {
  if (WindowRecord* record = FindRecord(hwnd); record && record->peer && record->redraw) record->peer->Refresh();
}

// The id goes into the low word and the code into the high word: id 1001 with code 0x0300 gives
// 0x030003E9. The parent's handler has run by the time this returns, and may have changed or
// destroyed the control.
void NotifyParent(HWND control, UINT code) {
  WindowRecord* record = FindRecord(control);
  if (!record || !record->parent) return;
  ::SendMessage(record->parent, WM_COMMAND, MAKEWPARAM(WORD(record->id), WORD(code)), reinterpret_cast<LPARAM>(control));
}

// Fills in the sender and its id; the caller sets the code and whatever follows the header. The
// parent's answer is passed back, 0 when there is no parent.
LRESULT NotifyParent(HWND control, NMHDR& header) {
  WindowRecord* record = FindRecord(control);
  if (!record || !record->parent) return 0;
  header.hwndFrom = control;
  header.idFrom = UINT_PTR(record->id);
  return ::SendMessage(record->parent, WM_NOTIFY, WPARAM(record->id), reinterpret_cast<LPARAM>(&header));
}

namespace {

DWORD StyleOf(HWND hwnd) {
  const WindowRecord* record = FindRecord(hwnd);
  return record ? record->style : 0;
}

// A known size counts the terminator: "Hello" with size 4 copies "Hel" and answers 3, and size 0
// writes nothing. Without a known size the whole text is copied, so the buffer must hold its
// length plus one.
LRESULT CopyText(const CString& text, WPARAM size, LPARAM buffer, bool sizeIsKnown) {
  if (!buffer) return 0;
  const int count = sizeIsKnown ? std::min<int>(text.GetLength(), int(size) - 1) : text.GetLength();
  if (count < 0) return 0;
  std::memcpy(reinterpret_cast<char*>(buffer), text.GetString(), std::size_t(count));
  reinterpret_cast<char*>(buffer)[count] = '\0';
  return count;
}

// ---- buttons -------------------------------------------------------------------------------

bool IsAutoRadio(DWORD style) { return (style & BS_TYPEMASK) == BS_AUTORADIOBUTTON; }

// Clears the other automatic radio buttons of the button's group.
void UncheckGroupSiblings(HWND button) {
  // A group runs from the nearest child with WS_GROUP, at or before the button, up to the next
  // child with WS_GROUP. With children A (group), B, C and D (group), checking B clears A and C
  // and leaves D alone. The button must be in its parent's child list.
  const WindowRecord* record = FindRecord(button);
  const WindowRecord* parent = record ? FindRecord(record->parent) : nullptr;
  if (!parent) return;
  const auto& items = parent->children;
  auto at = std::find(items.begin(), items.end(), button);
  auto first = at;
  while (first != items.begin() && !(FindRecord(*first)->style & WS_GROUP)) --first;
  // The search for the end starts after the button, so a button that opens a group does not end it
  // as well.
  auto last = at + 1;
  while (last != items.end() && !(FindRecord(*last)->style & WS_GROUP)) ++last;
  for (auto it = first; it != last; ++it) {
    // Radio buttons of the plain, not automatic, kind are passed over: their owner sets them.
    if (*it == button || !IsAutoRadio(FindRecord(*it)->style)) continue;
    if (ControlStateOf<ButtonData>(*it).check != BST_UNCHECKED) {
      ControlStateOf<ButtonData>(*it).check = BST_UNCHECKED;
      RefreshPeer(*it);
    }
  }
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const DWORD kind = StyleOf(hwnd) & BS_TYPEMASK;
  switch (message) {
    case BM_GETCHECK:
      return ControlStateOf<ButtonData>(hwnd).check;
    case BM_SETCHECK: {
      int check = int(wParam);
      // Just the three-state kinds can be indeterminate; on others the value becomes checked.
      // Setting the check by message neither clears the group's other radio buttons nor tells the
      // parent, as ClickButton does.
      if (kind != BS_3STATE && kind != BS_AUTO3STATE && check == int(BST_INDETERMINATE)) check = BST_CHECKED;
      ControlStateOf<ButtonData>(hwnd).check = check;
      RefreshPeer(hwnd);
      return 0;
    }
    case BM_CLICK:
      ClickButton(hwnd);
      return 0;
    case BM_SETIMAGE:
    case BM_GETIMAGE: {
      LRESULT result = 0;
      // The return value can be ignored: when the message is refused, result is still 0.
      PictureMessage(hwnd, message, wParam, lParam, result);
      return result;
    }
    case WM_GETDLGCODE: {
      // The dialog's keyboard handling learns from these flags which button is the default one and
      // which are radio buttons.
      UINT code = DLGC_BUTTON;
      if (kind == BS_DEFPUSHBUTTON) code |= DLGC_DEFPUSHBUTTON;
      if (kind == BS_PUSHBUTTON) code |= DLGC_UNDEFPUSHBUTTON;
      if (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON) code |= DLGC_RADIOBUTTON;
      return code;
    }
    default:
      return GenericWindowProc(hwnd, message, wParam, lParam);
  }
}

// ---- edits ---------------------------------------------------------------------------------

CString LiveText(HWND hwnd) {
  CString text;
  CWnd* window = CWnd::FromHandle(hwnd);
  if (window) window->GetWindowText(text);
  return text;
}

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  EditData& edit = ControlStateOf<EditData>(hwnd);
  switch (message) {
    // The text is stored first and the flag cleared next, so a parent that reads the edit while
    // handling EN_CHANGE finds both up to date.
    case WM_SETTEXT: {
      GenericWindowProc(hwnd, message, wParam, lParam);
      ControlStateOf<EditData>(hwnd).modified = false;
      NotifyParent(hwnd, EN_CHANGE);  // the original edit reports programmatic changes too
      return TRUE;
    }
    case EM_GETSEL:
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = DWORD(edit.selStart);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = DWORD(edit.selEnd);
      // The packed answer has 16 bits for each end. Positions above 65535 come through whole by
      // the two pointers alone.
      return MAKELRESULT(WORD(edit.selStart), WORD(edit.selEnd));
    // With five characters, (0, -1) selects 0 to 5, and (4, 2) is stored as 2 to 4, since selStart
    // must not exceed selEnd. A negative start leaves an empty selection at the old selEnd.
    case EM_SETSEL: {
      const int length = LiveText(hwnd).GetLength();
      int start = int(wParam), end = int(lParam);
      if (start < 0) {  // -1 removes the selection
        start = end = ControlStateOf<EditData>(hwnd).selEnd;
      }
      if (end < 0 || end > length) end = length;
      start = std::min(start, length);
      ControlStateOf<EditData>(hwnd).selStart = std::min(start, end);
      ControlStateOf<EditData>(hwnd).selEnd = std::max(start, end);
      RefreshPeer(hwnd);
      return 0;
    }
    case EM_REPLACESEL: {
      CString text = LiveText(hwnd);
      const CString inserted = reinterpret_cast<LPCTSTR>(lParam);
      EditData& e = ControlStateOf<EditData>(hwnd);
      // The stored selection may date from a longer text, so both ends are cut to the present
      // length.
      const int start = std::min(e.selStart, text.GetLength());
      const int end = std::min(e.selEnd, text.GetLength());
      text = text.Left(start) + inserted + text.Mid(end);
      // Goes straight to GenericWindowProc: the WM_SETTEXT case above would clear the modified
      // flag and notify the parent before the caret is in place. Replacing 2 to 4 of "abcdef" with
      // "X" gives "abXef" and puts the caret at 3.
      GenericWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.GetString()));
      EditData& after = ControlStateOf<EditData>(hwnd);
      after.selStart = after.selEnd = start + inserted.GetLength();
      after.modified = true;
      NotifyParent(hwnd, EN_CHANGE);
      return 0;
    }
    case EM_LIMITTEXT:
      // Zero asks for the largest limit, not for an edit that takes nothing.
      edit.limit = wParam ? UINT(wParam) : 0x7FFFFFFE;
      RefreshPeer(hwnd);
      return 0;
    case EM_GETLIMITTEXT:
      return edit.limit;
    case EM_SETREADONLY: {
      CWnd* window = CWnd::FromHandle(hwnd);
      // The first argument is what to remove and the second what to add, so one of them is zero on
      // each call.
      if (window) window->ModifyStyle(wParam ? 0 : ES_READONLY, wParam ? ES_READONLY : 0);
      RefreshPeer(hwnd);
      return TRUE;
    }
    case EM_GETMODIFY:
      return edit.modified;
    case EM_SETMODIFY:
      edit.modified = wParam != 0;
      return 0;
    case WM_GETDLGCODE:
      // Claims characters and arrow keys for the edit, which dialog navigation would otherwise use
      // to move between controls.
      return DLGC_HASSETSEL | DLGC_WANTCHARS | DLGC_WANTARROWS;
    default:
      return GenericWindowProc(hwnd, message, wParam, lParam);
  }
}

// ---- combo and list boxes ------------------------------------------------------------------

int FindItem(const ListData& list, int startAfter, LPCTSTR text, bool exact) {
  // Looks from the item after startAfter, wraps round and ends with startAfter itself: with three
  // items and startAfter 1 the order is 2, 0, 1. Passing -1, or an index out of range, starts at
  // item 0. Case is ignored. Unless exact is set a matching beginning is enough, so an empty text
  // finds the first item looked at.
  const int count = int(list.items.size());
  if (!text || count == 0) return -1;
  const CString wanted(text);
  const int first = (startAfter < -1 || startAfter >= count) ? 0 : startAfter + 1;
  for (int step = 0; step < count; ++step) {
    const int index = (first + step) % count;
    const CString& item = list.items[std::size_t(index)].text;
    const bool matches = exact ? item.CompareNoCase(wanted) == 0
                               : item.Left(wanted.GetLength()).CompareNoCase(wanted) == 0;
    if (matches) return index;
  }
  return -1;
}

// A sorted insert ignores index and goes after equal items, so duplicates stay in the order they
// were added: "banana" put into "apple", "Pear" lands at 1. Otherwise a negative index appends,
// and one past the end is refused with -1.
int InsertItem(ListData& list, int index, LPCTSTR text, bool sorted) {
  const CString value(text ? text : "");
  if (sorted) {
    index = 0;
    while (index < int(list.items.size()) && list.items[std::size_t(index)].text.CompareNoCase(value) <= 0) ++index;
  } else if (index < 0 || index > int(list.items.size())) {
    if (index > int(list.items.size())) return -1;
    index = int(list.items.size());
  }
  list.items.insert(list.items.begin() + index, ListItem{value, 0, false});
  // Keeps the same item selected when a new one goes in at or before it. A current of -1 stays, as
  // index is at least 0 here.
  if (list.current >= index) ++list.current;
  return index;
}

// Combo and list boxes number the same operations differently; this lets ListProc serve both.
// ComboProc and ListBoxProc fill it by position, so the order of the fields must match both lists.
struct ListMessages {
  UINT add, insert, remove, reset, count, getCurrent, setCurrent, getText, getTextLength, find, findExact, select,
      getData, setData;
  bool sorted;
};

// The messages combo and list boxes share, for the one kind given.
bool ListProc(HWND hwnd, const ListMessages& m, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // Answers true when the message was a list message, with its value in result. Queries return at
  // once; changes run on to the RefreshPeer at the end. For the find and select messages index is
  // the item to start after, so valid does not apply to them.
  ListData& list = ControlStateOf<ListData>(hwnd);
  const int count = int(list.items.size());
  const int index = int(wParam);
  const bool valid = index >= 0 && index < count;
  if (message == m.add || message == m.insert) {
    // An insert message keeps its position even in a sorted list; adding is what sorts.
    result = InsertItem(list, message == m.add ? -1 : index, reinterpret_cast<LPCTSTR>(lParam),
                        m.sorted && message == m.add);
  } else if (message == m.remove) {
    if (!valid) {
      result = -1;
      return true;
    }
    list.items.erase(list.items.begin() + index);
    // The selection stays with its item. With four items and current 2, removing item 0 makes
    // current 1 and answers 3, the number left, since count was taken before the erase.
    if (list.current == index) list.current = -1;
    else if (list.current > index) --list.current;
    result = count - 1;
  } else if (message == m.reset) {
    list.items.clear();
    list.current = -1;
    result = 0;
  } else if (message == m.count) {
    result = count;
    return true;
  } else if (message == m.getCurrent) {
    result = list.current;
    return true;
  } else if (message == m.setCurrent) {
    // An index out of range, such as -1, clears the selection.
    list.current = valid ? index : -1;
    result = valid ? index : -1;
  } else if (message == m.getText) {
    // The message carries no buffer size. Callers ask for the length first, as GetLBText and
    // GetText do.
    result = valid ? CopyText(list.items[std::size_t(index)].text, 0, lParam, false) : -1;
    return true;
  } else if (message == m.getTextLength) {
    result = valid ? list.items[std::size_t(index)].text.GetLength() : -1;
    return true;
  } else if (message == m.find || message == m.findExact) {
    result = FindItem(list, index, reinterpret_cast<LPCTSTR>(lParam), message == m.findExact);
    return true;
  } else if (message == m.select) {
    const int found = FindItem(list, index, reinterpret_cast<LPCTSTR>(lParam), false);
    // A failed search leaves the selection as it was.
    if (found >= 0) list.current = found;
    result = found;
  } else if (message == m.getData) {
    result = valid ? LRESULT(list.items[std::size_t(index)].data) : -1;
    return true;
  } else if (message == m.setData) {
    if (valid) list.items[std::size_t(index)].data = DWORD_PTR(lParam);
    result = valid ? 0 : -1;
    return true;
  } else {
    return false;
  }
  RefreshPeer(hwnd);
  return true;
}

// The low two bits hold a kind, not separate flags, so they are compared as one value.
bool IsDropDownList(DWORD style) { return (style & 0x3) == CBS_DROPDOWNLIST; }

LRESULT ComboProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const DWORD style = StyleOf(hwnd);
  const ListMessages m{CB_ADDSTRING,   CB_INSERTSTRING, CB_DELETESTRING,    CB_RESETCONTENT, CB_GETCOUNT,
                       CB_GETCURSEL,   CB_SETCURSEL,    CB_GETLBTEXT,       CB_GETLBTEXTLEN, CB_FINDSTRING,
                       CB_FINDSTRINGEXACT, CB_SELECTSTRING, CB_GETITEMDATA, CB_SETITEMDATA, (style & CBS_SORT) != 0};
  LRESULT result = 0;
  if (ListProc(hwnd, m, message, wParam, lParam, result)) {
    // Choosing an item puts its text in the combo's edit.
    if (message == CB_SETCURSEL || message == CB_SELECTSTRING) {
      ListData& list = ControlStateOf<ListData>(hwnd);
      const CString text = list.current >= 0 ? list.items[std::size_t(list.current)].text : CString();
      // The text is written to the record directly. Sent as WM_SETTEXT, it would make a list-only
      // combo search for it, and with two equal items the first would become current instead of
      // the one chosen.
      if (WindowRecord* record = FindRecord(hwnd)) record->text = text;
      RefreshPeer(hwnd);
    }
    return result;
  }
  switch (message) {
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      // A list-only combo takes its text from the current item, so it reads as empty once the
      // selection is gone, whatever the record holds.
      if (IsDropDownList(style)) {
        const ListData& list = ControlStateOf<ListData>(hwnd);
        const CString text = list.current >= 0 ? list.items[std::size_t(list.current)].text : CString();
        return message == WM_GETTEXT ? CopyText(text, wParam, lParam, true) : text.GetLength();
      }
      return GenericWindowProc(hwnd, message, wParam, lParam);
    case WM_SETTEXT:
      if (IsDropDownList(style)) {
        // A list-only combo shows only its items: the text selects the item that has it.
        ListData& list = ControlStateOf<ListData>(hwnd);
        // No match, or a null text, gives -1: the selection is cleared and the answer is FALSE.
        const int found = FindItem(list, -1, reinterpret_cast<LPCTSTR>(lParam), true);
        list.current = found;
        RefreshPeer(hwnd);
        return found >= 0;
      }
      return GenericWindowProc(hwnd, message, wParam, lParam);
    case CB_LIMITTEXT:
      ControlStateOf<ListData>(hwnd).limit = UINT(wParam);
      RefreshPeer(hwnd);
      return TRUE;
    case CB_SHOWDROPDOWN:
      return TRUE;
    case CB_SETDROPPEDWIDTH:
      ControlStateOf<ListData>(hwnd).droppedWidth = int(wParam);
      // Answers the width now in force, which is not below the control's own: asking for 80 on a
      // box 120 wide gives 120.
      return ComboProc(hwnd, CB_GETDROPPEDWIDTH, 0, 0);
    case CB_GETDROPPEDWIDTH: {
      CRect box;
      ::GetWindowRect(hwnd, &box);
      return std::max(ControlStateOf<ListData>(hwnd).droppedWidth, box.Width());
    }
    default:
      return GenericWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const DWORD style = StyleOf(hwnd);
  const ListMessages m{LB_ADDSTRING,  LB_INSERTSTRING, LB_DELETESTRING,    LB_RESETCONTENT, LB_GETCOUNT,
                       LB_GETCURSEL,  LB_SETCURSEL,    LB_GETTEXT,         LB_GETTEXTLEN,   LB_FINDSTRING,
                       LB_FINDSTRINGEXACT, LB_SELECTSTRING, LB_GETITEMDATA, LB_SETITEMDATA, (style & LBS_SORT) != 0};
  LRESULT result = 0;
  if (ListProc(hwnd, m, message, wParam, lParam, result)) return result;
  ListData& list = ControlStateOf<ListData>(hwnd);
  switch (message) {
    case LB_SETSEL: {
      const int index = int(lParam);
      // wParam says select or deselect, and an index of -1 means each item. These flags are
      // separate from list.current, which does not move here.
      for (int i = 0; i < int(list.items.size()); ++i)
        if (index == -1 || i == index) list.items[std::size_t(i)].selected = wParam != 0;
      RefreshPeer(hwnd);
      return 0;
    }
    case LB_GETSEL: {
      const int index = int(wParam);
      if (index < 0 || index >= int(list.items.size())) return -1;
      const bool multiple = (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
      // Multiple-selection boxes read the flag of the item; the others have one selected item,
      // held in list.current.
      return multiple ? list.items[std::size_t(index)].selected : index == list.current;
    }
    case LB_GETSELCOUNT:
      return std::count_if(list.items.begin(), list.items.end(), [](const ListItem& i) { return i.selected; });
    default:
      return GenericWindowProc(hwnd, message, wParam, lParam);
  }
}

// ---- ranges: spin, progress, slider --------------------------------------------------------

void ShowBuddyValue(HWND spin) {
  // Does nothing unless the spin has UDS_SETBUDDYINT and a live buddy. Setting the text of an edit
  // runs its WM_SETTEXT case, so the buddy's parent gets EN_CHANGE before this returns.
  const RangeData& range = ControlStateOf<RangeData>(spin);
  if (!(StyleOf(spin) & UDS_SETBUDDYINT) || !IsWindow(range.buddy)) return;
  CString text;
  text.Format("%d", range.pos);
  ::SetWindowText(range.buddy, text);
}

// The position read back from the buddy's text, as the original control does before a step.
void ReadBuddyValue(HWND spin) {
  RangeData& range = ControlStateOf<RangeData>(spin);
  if (!(StyleOf(spin) & UDS_SETBUDDYINT) || !IsWindow(range.buddy)) return;
  char buffer[64] = {};
  ::GetWindowText(range.buddy, buffer, int(sizeof buffer));
  char* end = nullptr;
  const long value = std::strtol(buffer, &end, 10);
  // When no number was read, end still points at the start and the position stays as it was. "12
  // mm" gives 12.
  if (end != buffer) range.pos = int(value);
}

// A range may run backwards, and std::clamp needs its low end first: in 100 to 0, position 120
// becomes 100.
int Clamp(const RangeData& range, int pos) {
  const int low = std::min(range.lower, range.upper), high = std::max(range.lower, range.upper);
  return std::clamp(pos, low, high);
}

LRESULT UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  RangeData& range = ControlStateOf<RangeData>(hwnd);
  switch (message) {
    case UDM_SETRANGE32:
      range.lower = int(wParam);
      range.upper = int(lParam);
      range.pos = Clamp(range, range.pos);
      RefreshPeer(hwnd);
      return 0;
    case UDM_GETRANGE32:
      if (wParam) *reinterpret_cast<int*>(wParam) = range.lower;
      if (lParam) *reinterpret_cast<int*>(lParam) = range.upper;
      return 0;
    case UDM_SETPOS32: {
      const int previous = range.pos;
      range.pos = Clamp(range, int(lParam));
      ShowBuddyValue(hwnd);
      RefreshPeer(hwnd);
      return previous;
    }
    case UDM_GETPOS32:
      // The user may have typed in the buddy since the last step, so its text is read before the
      // position is answered.
      ReadBuddyValue(hwnd);
      return ControlStateOf<RangeData>(hwnd).pos;
    case UDM_SETBUDDY: {
      const HWND previous = range.buddy;
      range.buddy = reinterpret_cast<HWND>(wParam);
      return reinterpret_cast<LRESULT>(previous);
    }
    case UDM_GETBUDDY:
      return reinterpret_cast<LRESULT>(range.buddy);
    case WM_CREATE:
      // An automatic buddy is the control created just before the spin.
      if (StyleOf(hwnd) & UDS_AUTOBUDDY)
        if (CWnd* previous = CWnd::FromHandle(hwnd)->GetWindow(GW_HWNDPREV)) range.buddy = previous->m_hWnd;
      // Aligned to its buddy: the spin takes the buddy's right (or left) end, the buddy shrinks.
      if ((StyleOf(hwnd) & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) && IsWindow(range.buddy)) {
        CWnd* spin = CWnd::FromHandle(hwnd);
        CWnd* buddy = CWnd::FromHandle(range.buddy);
        const WindowRecord* spinRecord = FindRecord(hwnd);
        const WindowRecord* buddyRecord = FindRecord(range.buddy);
        // A copy, because the old edges are needed again after the buddy has been moved.
        const CRect buddyRect = buddyRecord->rect;
        const int width = spinRecord->rect.Width();
        const bool right = (StyleOf(hwnd) & UDS_ALIGNRIGHT) != 0;
        // With the buddy at 10 to 110 and a spin 16 wide, right alignment gives the buddy 10 to 94
        // and the spin 94 to 110. Left alignment gives the spin 10 to 26 and the buddy 26 to 110.
        // Together they fill the buddy's old place.
        const CRect newBuddy(right ? buddyRect.left : buddyRect.left + width, buddyRect.top,
                             right ? buddyRect.right - width : buddyRect.right, buddyRect.bottom);
        buddy->MoveWindow(newBuddy.left, newBuddy.top, newBuddy.Width(), newBuddy.Height());
        spin->MoveWindow(right ? newBuddy.right : buddyRect.left, buddyRect.top, width, buddyRect.Height());
      }
      // Comes last, once an automatic buddy is known; the position then replaces the text the
      // buddy was created with.
      ShowBuddyValue(hwnd);
      return 0;
    default:
      return GenericWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT ProgressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  RangeData& range = ControlStateOf<RangeData>(hwnd);
  // Taken before the switch, as the messages that move the bar or set its range answer the old
  // position.
  const int previous = range.pos;
  switch (message) {
    case PBM_SETRANGE32:
      range.lower = int(wParam);
      range.upper = int(lParam);
      range.pos = Clamp(range, range.pos);
      break;
    case PBM_GETRANGE:
      return wParam ? range.lower : range.upper;
    case PBM_SETPOS:
      range.pos = Clamp(range, int(wParam));
      break;
    case PBM_DELTAPOS:
      // The cast to int brings back the sign, so a negative amount moves the bar down.
      range.pos = Clamp(range, range.pos + int(wParam));
      break;
    case PBM_SETSTEP: {
      const int step = range.step;
      range.step = int(wParam);
      return step;
    }
    case PBM_STEPIT:
      range.pos += range.step;  // the bar wraps round past its end, as the original does
      // In a range of 0 to 100, position 95 with step 10 reaches 105 and becomes 5. Landing on 100
      // exactly stays there, so a full bar is shown.
      if (range.pos > range.upper) range.pos = range.lower + (range.pos - range.upper);
      break;
    case PBM_GETPOS:
      return range.pos;
    default:
      return GenericWindowProc(hwnd, message, wParam, lParam);
  }
  RefreshPeer(hwnd);
  return previous;
}

LRESULT SliderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  RangeData& range = ControlStateOf<RangeData>(hwnd);
  switch (message) {
    case TBM_GETPOS: return range.pos;
    case TBM_GETRANGEMIN: return range.lower;
    case TBM_GETRANGEMAX: return range.upper;
    case TBM_SETPOS: range.pos = Clamp(range, int(lParam)); break;
    // The two ends arrive in separate messages, so the lower may stand above the upper for a
    // while; Clamp copes with either order.
    case TBM_SETRANGEMIN: range.lower = int(lParam); range.pos = Clamp(range, range.pos); break;
    case TBM_SETRANGEMAX: range.upper = int(lParam); range.pos = Clamp(range, range.pos); break;
    case TBM_GETLINESIZE: return range.lineSize;
    case TBM_SETLINESIZE: return std::exchange(range.lineSize, int(lParam));
    // A negative pageSize means none was set. The answer is then a fifth of the range, 20 for 0 to
    // 100, worked out on each request so that it follows later range changes.
    case TBM_GETPAGESIZE: return range.pageSize < 0 ? (range.upper - range.lower) / 5 : range.pageSize;
    case TBM_SETPAGESIZE: {
      const int previous = range.pageSize < 0 ? (range.upper - range.lower) / 5 : range.pageSize;
      range.pageSize = int(lParam);
      return previous;
    }
    // The two ends of the range count as tics but are not stored in the list.
    case TBM_GETNUMTICS: return LRESULT(range.tics.size() + 2);
    case TBM_CLEARTICS: range.tics.clear(); break;
    case TBM_SETTIC:
      if (int(lParam) < range.lower || int(lParam) > range.upper) return FALSE;
      range.tics.push_back(int(lParam));
      RefreshPeer(hwnd);
      return TRUE;
    default: return GenericWindowProc(hwnd, message, wParam, lParam);
  }
  RefreshPeer(hwnd);
  return 0;
}

LRESULT TabProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // items, images and data run in parallel, one entry for each tab at the same index. Whatever
  // inserts or erases in one must do so in all three.
  TabData& tabs = ControlStateOf<TabData>(hwnd);
  const int count = int(tabs.items.size());
  const int index = int(wParam);
  switch (message) {
    // lParam is the tab's text itself here, while the set and get item messages below take a
    // TCITEM.
    case TCM_INSERTITEMA: {
      const int at = std::clamp(index, 0, count);
      tabs.items.insert(tabs.items.begin() + at, CString(reinterpret_cast<LPCTSTR>(lParam)));
      tabs.images.insert(tabs.images.begin() + at, -1);
      tabs.data.insert(tabs.data.begin() + at, 0);
      // The current tab keeps its place in the user's eyes: inserting at 0 while tab 0 is current
      // makes it 1. A control with no current tab gets tab 0, so the first one inserted becomes
      // current.
      if (tabs.current >= at) ++tabs.current;
      if (tabs.current < 0) tabs.current = 0;
      RefreshPeer(hwnd);
      return at;
    }
    case TCM_DELETEITEM:
      if (index < 0 || index >= count) return FALSE;
      tabs.items.erase(tabs.items.begin() + index);
      tabs.images.erase(tabs.images.begin() + index);
      tabs.data.erase(tabs.data.begin() + index);
      // Deleting the current tab selects no neighbour; the caller must choose the next one.
      if (tabs.current == index) tabs.current = -1;
      else if (tabs.current > index) --tabs.current;
      RefreshPeer(hwnd);
      return TRUE;
    case TCM_DELETEALLITEMS:
      tabs.items.clear();
      tabs.images.clear();
      tabs.data.clear();
      tabs.current = -1;
      RefreshPeer(hwnd);
      return TRUE;
    case TCM_GETITEMCOUNT:
      return count;
    case TCM_GETCURSEL:
      return tabs.current;
    case TCM_SETCURSEL: {
      const int previous = tabs.current;
      // A bad index changes nothing and answers -1, which is also the answer when no tab was
      // current before.
      if (index < 0 || index >= count) return -1;
      tabs.current = index;
      RefreshPeer(hwnd);
      return previous;
    }
    case TCM_SETITEMA: {
      const auto* item = reinterpret_cast<const TCITEM*>(lParam);
      if (index < 0 || index >= count || !item) return FALSE;
      // The mask says which fields of the item count; the rest of the tab stays as it is.
      if ((item->mask & TCIF_TEXT) && item->pszText) tabs.items[std::size_t(index)] = item->pszText;
      if (item->mask & TCIF_IMAGE) tabs.images[std::size_t(index)] = item->iImage;
      if (item->mask & TCIF_PARAM) tabs.data[std::size_t(index)] = item->lParam;
      RefreshPeer(hwnd);
      return TRUE;
    }
    case TCM_GETITEMA: {
      auto* item = reinterpret_cast<TCITEM*>(lParam);
      if (index < 0 || index >= count || !item) return FALSE;
      if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        const CString& text = tabs.items[std::size_t(index)];
        // cchTextMax counts the terminator: with 4, "General" is cut to "Gen".
        const int length = std::min(text.GetLength(), item->cchTextMax - 1);
        std::copy_n(text.GetString(), length, item->pszText);
        item->pszText[length] = '\0';
      }
      if (item->mask & TCIF_IMAGE) item->iImage = tabs.images[std::size_t(index)];
      if (item->mask & TCIF_PARAM) item->lParam = tabs.data[std::size_t(index)];
      return TRUE;
    }
    case TCM_SETIMAGELIST: {
      CImageList* previous = tabs.imageList;
      // Just the pointer is stored, so the list must outlive its use by the tabs.
      tabs.imageList = reinterpret_cast<CImageList*>(lParam);
      RefreshPeer(hwnd);
      return reinterpret_cast<LRESULT>(previous);
    }
    case TCM_GETITEMTEXT:
      // lParam points to a CString, so no buffer length is needed. The answer tells whether the
      // index is valid, even when lParam is null.
      if (index >= 0 && index < count && lParam) *reinterpret_cast<CString*>(lParam) = tabs.items[std::size_t(index)];
      return index >= 0 && index < count;
    case TCM_SETITEMSIZE: {
      const CSize previous = tabs.itemSize;
      // Width is in the low word and height in the high word, and the old size is answered the
      // same way.
      tabs.itemSize = CSize(LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
      RefreshPeer(hwnd);
      return MAKELPARAM(previous.cx, previous.cy);
    }
    case TCM_SETMINTABWIDTH: {
      const int previous = tabs.minTabWidth;
      tabs.minTabWidth = int(lParam);
      RefreshPeer(hwnd);
      return previous;
    }
    case TCM_GETITEMRECT: {
      const WindowRecord* record = FindRecord(hwnd);
      // A rectangle is answered for tabs of fixed width; with other styles the caller gets FALSE
      // and its RECT is untouched.
      if (!record || !(record->style & TCS_FIXEDWIDTH) || index < 0 || index >= count || !lParam) return FALSE;
      *reinterpret_cast<RECT*>(lParam) = FixedTabRect(tabs, index);
      return TRUE;
    }
    default:
      return GenericWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETDLGCODE) return DLGC_STATIC;
  // Pictures come before the generic handling because an icon static uses WM_CREATE to load the
  // icon its text names.
  if (LRESULT result = 0; PictureMessage(hwnd, message, wParam, lParam, result)) return result;
  return GenericWindowProc(hwnd, message, wParam, lParam);
}

// Ties a window class name to the procedure that handles its messages and to a maker for its C++
// object.
struct ControlClass {
  const char* name;
  ClassProc proc;
  CWnd* (*make)();
};

template <class T>
CWnd* Make() {
  return new T;
}

// A new control needs one row here; FindClassProc and NewControlObject both search this table.
// Rows with GenericWindowProc add no message handling of their own.
const ControlClass kControlClasses[] = {
    {WC_BUTTON, ButtonProc, Make<CButton>},          {WC_EDIT, EditProc, Make<CEdit>},
    {WC_STATIC, StaticProc, Make<CStatic>},          {WC_COMBOBOX, ComboProc, Make<CComboBox>},
    {WC_LISTBOX, ListBoxProc, Make<CListBox>},       {UPDOWN_CLASS, UpDownProc, Make<CSpinButtonCtrl>},
    {PROGRESS_CLASS, ProgressProc, Make<CProgressCtrl>}, {TRACKBAR_CLASS, SliderProc, Make<CSliderCtrl>},
    {WC_TABCONTROL, TabProc, Make<CTabCtrl>},        {WC_LISTVIEW, GenericWindowProc, Make<CListCtrl>},
    {WC_TREEVIEW, TreeViewProc, Make<CTreeCtrl>},    {TOOLBAR_CLASS, GenericWindowProc, Make<CToolBar>},
    {ANIMATE_CLASS, AnimateProc, Make<CAnimateCtrl>},
    {RICHEDIT_CLASS, RichEditProc, Make<CRichEditCtrl>},
    {DATETIMEPICK_CLASS, DateTimeProc, Make<CDateTimeCtrl>},
    {PROPERTYGRID_CLASS, GenericWindowProc, Make<CMFCPropertyGridCtrl>},
};

// Case does not matter in class names. The pointer leads into the constant table and stays valid;
// it is null for a class that is not listed.
const ControlClass* FindControlClass(const CString& name) {
  for (const ControlClass& c : kControlClasses)
    if (name.CompareNoCase(c.name) == 0) return &c;
  return nullptr;
}

}  // namespace

void ClickButton(HWND hwnd) {
  WindowRecord* record = FindRecord(hwnd);
  if (!record || (record->style & WS_DISABLED)) return;
  ButtonData& button = ControlStateOf<ButtonData>(hwnd);
  switch (record->style & BS_TYPEMASK) {
    case BS_AUTOCHECKBOX:
      // Whatever is not checked becomes checked, so an indeterminate value does too.
      button.check = button.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
      break;
    case BS_AUTO3STATE:
      // unchecked -> checked -> indeterminate -> unchecked
      button.check = button.check == BST_UNCHECKED ? BST_CHECKED
                     : button.check == BST_CHECKED ? BST_INDETERMINATE
                                                   : BST_UNCHECKED;
      break;
    case BS_AUTORADIOBUTTON:
      // Clicking a radio button that is already checked leaves it checked and still notifies the
      // parent.
      button.check = BST_CHECKED;
      UncheckGroupSiblings(hwnd);
      break;
    // Push buttons and the kinds that are not automatic change no state here; the parent acts on
    // the click.
    default:
      break;
  }
  RefreshPeer(hwnd);
  // Notifies last: the new check is already stored when the parent reads it, and nothing here
  // touches the record afterwards, so the handler may close the window.
  NotifyParent(hwnd, BN_CLICKED);
}

ClassProc FindClassProc(const CString& className) {
  const ControlClass* c = FindControlClass(className);
  return c ? c->proc : nullptr;
}

CWnd* NewControlObject(const CString& className) {
  const ControlClass* c = FindControlClass(className);
  // A class that is not in the table gets a plain CWnd. The object comes from new and nothing here
  // keeps it.
  return c ? c->make() : new CWnd;
}

}  // namespace kv

// ---- the control classes -------------------------------------------------------------------

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_STATIC, text, style, rect, parent, id);
}

BOOL CButton::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_BUTTON, text, style, rect, parent, id);
}

void CButton::SetButtonStyle(UINT style, BOOL redraw) {
  // Replaces the whole low word, where the button's own styles are, and keeps the general window
  // styles in the high word, such as WS_GROUP.
  ModifyStyle(0xFFFF, style & 0xFFFF);
  if (redraw) Invalidate();
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_EDIT, "", style, rect, parent, id);
}

void CEdit::SetSel(int start, int end, BOOL) { SendMessage(EM_SETSEL, WPARAM(start), LPARAM(end)); }

void CEdit::GetSel(int& start, int& end) const {
  // Uses the pointers because the packed answer cuts each end to 16 bits. Both stay 0 when nothing
  // fills them in.
  DWORD s = 0, e = 0;
  ::SendMessage(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  start = int(s);
  end = int(e);
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL canUndo) {
  // A null text is sent as an empty one, which deletes the selection.
  SendMessage(EM_REPLACESEL, WPARAM(canUndo), reinterpret_cast<LPARAM>(text ? text : ""));
}

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_COMBOBOX, "", style, rect, parent, id);
}

void CComboBox::GetLBText(int index, CString& text) const {
  const int length = GetLBTextLen(index);
  if (length < 0) {
    text.Empty();
    return;
  }
  // One byte more than the length, for the terminator that CopyText writes; the resize below takes
  // it off again. A bad index gave length -1 above and left the text empty.
  std::string buffer(std::size_t(length) + 1, '\0');
  ::SendMessage(m_hWnd, CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(buffer.data()));
  buffer.resize(std::size_t(length));
  text = CString(std::move(buffer));
}

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_LISTBOX, "", style, rect, parent, id);
}

void CListBox::GetText(int index, CString& text) const {
  const int length = GetTextLen(index);
  if (length < 0) {
    text.Empty();
    return;
  }
  // The same two steps as in CComboBox::GetLBText: the message copies without a limit, so the
  // buffer is sized from the length asked for first.
  std::string buffer(std::size_t(length) + 1, '\0');
  ::SendMessage(m_hWnd, LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(buffer.data()));
  buffer.resize(std::size_t(length));
  text = CString(std::move(buffer));
}

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(UPDOWN_CLASS, "", style, rect, parent, id);
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
  ::SendMessage(m_hWnd, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}

int CSpinButtonCtrl::GetPos32(BOOL* error) const {
  // The error tells that the handle is no window, not that the buddy's text held no number.
  if (error) *error = !IsWindow(m_hWnd);
  return int(::SendMessage(m_hWnd, UDM_GETPOS32));
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
  return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy->GetSafeHwnd()))));
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
  return FromHandle(reinterpret_cast<HWND>(::SendMessage(m_hWnd, UDM_GETBUDDY)));
}

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(PROGRESS_CLASS, "", style, rect, parent, id);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
  // One message answers one end: TRUE asks for the lower and FALSE for the upper.
  lower = int(::SendMessage(m_hWnd, PBM_GETRANGE, TRUE));
  upper = int(::SendMessage(m_hWnd, PBM_GETRANGE, FALSE));
}

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(TRACKBAR_CLASS, "", style, rect, parent, id);
}

void CSliderCtrl::SetRange(int lower, int upper, BOOL redraw) {
  // The position is clamped after each message. From 0 to 100 at position 50, SetRange(200, 300)
  // first gives the pair 200 and 100 and moves it to 100, then 200 to 300 and moves it to 200.
  SendMessage(TBM_SETRANGEMIN, FALSE, LPARAM(lower));
  SendMessage(TBM_SETRANGEMAX, redraw, LPARAM(upper));
}

void CSliderCtrl::GetRange(int& lower, int& upper) const {
  lower = int(::SendMessage(m_hWnd, TBM_GETRANGEMIN));
  upper = int(::SendMessage(m_hWnd, TBM_GETRANGEMAX));
}
