/*
 * Lists the pixel formats of a device context in a report list with check boxes and gives back the
 * number of the checked one. OnInitDialog builds the columns and calls Fill, and a click on a
 * filter runs Fill again, which empties the list and adds a row for each format that passes. The
 * device context and the multisample formats must be set before the dialog opens, because
 * OnInitDialog already uses them. Rows carry their format number as item data, from which OnOK
 * takes the result. While the code itself changes checks, m_checking keeps OnItemChanged from
 * reacting.
 */
#include "OstrelaBIM/Ui/AvailablesPixelFormatsDialog.h"

#include <algorithm>

#include "OstrelaBIM/Render/PixelFormatChoice.h"
#include "OstrelaBIM/UiKit/Helpers.h"
#include "Platform/Gl/PixelFormat.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/SystemMetrics.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
// Pixels kept in column 0 for the check box, beside 8 for each digit.
constexpr int kCheckRoom = 40;
// Shares of the list's width. Without column 0, which Fill sizes itself, the columns take 18 x
// 0.05625 + 0.1 = 1.1125 of it, so the list scrolls sideways.
constexpr double kNarrowShare = 0.05625, kPixelTypeShare = 0.1;

using Dialog = CAvailablesPixelFormatsDialog;
constexpr kv::DialogItem kItems[] = {
    kv::Control("", Dialog::kListId, WC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 7, 586, 230),
    kv::CheckBox("&Aceleración por hardware", Dialog::kHardwareId, 7, 245, 110, 10, WS_TABSTOP),
    kv::CheckBox("A&ntiescalonado", Dialog::kMultisampleId, 122, 245, 80, 10, WS_TABSTOP),
    kv::CheckBox("&Estéreo", Dialog::kStereoId, 207, 245, 60, 10, WS_TABSTOP),
    kv::LText("", Dialog::kCountId, 280, 246, 100, 8),
    kv::DefPushButton("Aceptar", IDOK, 487, 243, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 543, 243, 50, 14),
};
constexpr kv::DialogTemplate kTemplate{"Formatos de pixel OPENGL disponibles para el sistema", 0, 0, 600, 264,
                                       DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
                                       "MS Shell Dlg", 8, kItems};

// A title's position is its column number, on which AddRow, kFlagColumns and the tests for columns
// 5, 6 and 12 depend. A new column in the middle means renumbering all of them.
constexpr const char* kTitles[Dialog::kColumnCount] = {
    "ID",           "Draw To Window", "Draw To Bitmap", "Support GDI",  "Support OpenGL",    "Generic Accelerated",
    "Generic Format", "Nedd Palette", "Need System Palette", "Double Buffer", "Stereo", "Swap Layer Buffers",
    "PixelType",    "Color Bits",     "Accum Bits",     "Depth Bits",   "Stencil Bits",      "Planos",
    "Multisample ARB", "Opciones"};
// The flag of each "Si"/"No" column 1 to 11.
constexpr DWORD kFlagColumns[] = {PFD_DRAW_TO_WINDOW,    PFD_DRAW_TO_BITMAP, PFD_SUPPORT_GDI,  PFD_SUPPORT_OPENGL,
                                  PFD_GENERIC_ACCELERATED, PFD_GENERIC_FORMAT, PFD_NEED_PALETTE, PFD_NEED_SYSTEM_PALETTE,
                                  PFD_DOUBLEBUFFER,      PFD_STEREO,         PFD_SWAP_LAYER_BUFFERS};

CString Whole(int value) {
  CString text;
  text.Format("%d", value);
  return text;
}
// Either generic flag rules a format out, so one that is generic but accelerated does not count as
// hardware here.
bool IsHardware(const PIXELFORMATDESCRIPTOR& d) { return !(d.dwFlags & (PFD_GENERIC_FORMAT | PFD_GENERIC_ACCELERATED)); }

}  // namespace

// The list hands over the item data of two rows, not their positions, so the texts are looked up
// through the format numbers that AddRow stored.
int CPixelFormatsList::OnCompareItems(LPARAM first, LPARAM second, int column) {
  return ItemTextOfData(first, column).Compare(ItemTextOfData(second, column));
}

// Columns 5 and 6 show the two flags that IsHardware tests. They are red whether the cell says yes
// or no.
COLORREF CPixelFormatsList::OnGetCellTextColor(int row, int column) {
  return column == 5 || column == 6 ? kRed : CMFCListCtrl::OnGetCellTextColor(row, column);
}

BEGIN_MESSAGE_MAP(CAvailablesPixelFormatsDialog, CDialog)
  ON_BN_CLICKED(CAvailablesPixelFormatsDialog::kHardwareId, &CAvailablesPixelFormatsDialog::OnFilter)
  ON_BN_CLICKED(CAvailablesPixelFormatsDialog::kMultisampleId, &CAvailablesPixelFormatsDialog::OnFilter)
  ON_BN_CLICKED(CAvailablesPixelFormatsDialog::kStereoId, &CAvailablesPixelFormatsDialog::OnFilter)
  ON_NOTIFY(LVN_ITEMCHANGED, CAvailablesPixelFormatsDialog::kListId, &CAvailablesPixelFormatsDialog::OnItemChanged)
END_MESSAGE_MAP()

CAvailablesPixelFormatsDialog::CAvailablesPixelFormatsDialog(CWnd* parent) : CDialog(kTemplateId, parent) {
  SetTemplate(&kTemplate);
}

// The first run comes from CDialog::OnInitDialog and attaches m_list to its control, so the list
// can be used only after that call.
void CAvailablesPixelFormatsDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kListId, m_list);
  DDX_Check(dx, kHardwareId, m_bOnlyHardware);
  DDX_Check(dx, kMultisampleId, m_bOnlyMultisample);
  DDX_Check(dx, kStereoId, m_bOnlyStereo);
}

BOOL CAvailablesPixelFormatsDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // With no multisample formats known this filter could only empty the list, so its box is
  // disabled.
  GetDlgItem(kMultisampleId)->EnableWindow(!m_aMultisampleFormats.empty());
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
  CRect client;
  m_list.GetClientRect(&client);
  // Leaves room for the vertical scroll bar, which appears once the rows overflow.
  const double width = client.Width() - GetSystemMetrics(SM_CXVSCROLL);
  for (int c = 0; c < kColumnCount; ++c) {
    const bool left = c == 0 || c == 12;
    const double share = c == 12 ? kPixelTypeShare : kNarrowShare;
    m_list.InsertColumn(c, kTitles[c], left ? LVCFMT_LEFT : LVCFMT_CENTER, int(share * width));
  }
  Fill();
  return TRUE;
}

void CAvailablesPixelFormatsDialog::Fill() {
  // Brings the filter boxes into their members, which the loop below tests.
  UpdateData(TRUE);
  // Adding rows and checking one of them sends item changes, which OnItemChanged must not take for
  // the user's clicks.
  m_checking = true;
  m_list.DeleteAllItems();
  PIXELFORMATDESCRIPTOR descriptor{};
  // DescribePixelFormat returns the highest format number, or 0 on failure. With 120 formats the
  // call for 121 fails and ends the loop; a device context that is not valid ends it at once with
  // an empty list.
  for (int format = 1; DescribePixelFormat(m_hDC, format, sizeof(descriptor), &descriptor) >= format; ++format) {
    const bool multisample = std::find(m_aMultisampleFormats.begin(), m_aMultisampleFormats.end(), format) !=
                             m_aMultisampleFormats.end();
    // The filters add up: a format must pass each one that is checked.
    if (m_bOnlyHardware && !IsHardware(descriptor)) continue;
    if (m_bOnlyMultisample && !multisample) continue;
    if (m_bOnlyStereo && !(descriptor.dwFlags & PFD_STEREO)) continue;
    GetPixelFormatAttributesARB(m_hDC, format, descriptor);
    AddRow(format, descriptor);
  }
  // Column 0 as wide as its widest number beside the check box.
  m_list.SetColumnWidth(0, kCheckRoom + 8 * int(Whole(m_list.GetItemCount()).GetLength()));
  m_list.RefreshCellColors();
  m_nCount = m_list.GetItemCount();
  CString count;
  count.Format("%d", m_nCount);
  SetDlgItemText(kCountId, count);
  m_checking = false;
}

void CAvailablesPixelFormatsDialog::AddRow(int format, const PIXELFORMATDESCRIPTOR& d) {
  const int row = m_list.InsertItem(m_list.GetItemCount(), Whole(format));
  // The row number changes when the list is sorted, but the item data stays with its row.
  m_list.SetItemData(row, DWORD_PTR(format));
  // Column 0 holds the number, so column c takes flag c - 1: column 1 shows PFD_DRAW_TO_WINDOW.
  for (int c = 1; c <= 11; ++c) m_list.SetItemText(row, c, YesNoText((d.dwFlags & kFlagColumns[c - 1]) != 0));
  m_list.SetItemText(row, 12, d.iPixelType == PFD_TYPE_COLORINDEX ? "COLOR INDEX" : "RGBA");
  m_list.SetItemText(row, 13, Whole(d.cColorBits));
  m_list.SetItemText(row, 14, Whole(d.cAccumBits));
  m_list.SetItemText(row, 15, Whole(d.cDepthBits));
  m_list.SetItemText(row, 16, Whole(d.cStencilBits));
  CString planes;
  planes.Format("%d/%d", d.bReserved, 0);
  m_list.SetItemText(row, 17, planes);
  m_list.SetItemText(row, kMultisampleColumn,
                     YesNoText(std::find(m_aMultisampleFormats.begin(), m_aMultisampleFormats.end(), format) !=
                           m_aMultisampleFormats.end()));
  CString options;
  options.Format("0x%x", unsigned(d.dwFlags));
  m_list.SetItemText(row, 19, options);
  // If a filter hides the current format, no row is checked.
  if (format == m_nSelFormat) m_list.SetCheck(row, TRUE);
}

// The check boxes choose one row: a row checked clears every other row's check.
void CAvailablesPixelFormatsDialog::OnItemChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto& change = *reinterpret_cast<const NMLISTVIEW*>(header);
  // The state image sits in bits 12 to 15, where 1 is an empty box and 2 a checked one: 0x2000 >>
  // 12 = 2. Selection changes and cleared checks therefore stop here, as does an item of -1, which
  // stands for no single row.
  if (m_checking || change.iItem < 0 || ((change.uNewState & LVIS_STATEIMAGEMASK) >> 12) != 2) return;
  // Each SetCheck below sends this same notification again, and the flag makes those nested calls
  // return at once.
  m_checking = true;
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    if (row != change.iItem && m_list.GetCheck(row)) m_list.SetCheck(row, FALSE);
  m_checking = false;
}

// With no row checked, m_nSelFormat keeps the value it had when the dialog opened.
void CAvailablesPixelFormatsDialog::OnOK() {
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    if (m_list.GetCheck(row)) {
      m_nSelFormat = int(m_list.GetItemData(row));
      break;
    }
  CDialog::OnOK();
}
