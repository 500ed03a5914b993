/*
 * Creates and lays out the dialogs' tool bar and places their OK and Cancel buttons.
 * CreateDialogToolBar builds the bar and ends in PlaceDialogToolBar, which dialogs call again when
 * resized; the heights and rectangles returned let them fit their other controls between bar and
 * buttons.
 */
#include "OstrelaXML/DialogToolBar.h"

#include <algorithm>
#include <vector>

#include "OstrelaXML/Library.h"
#include "OstrelaXML/res/Resource.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/Dialog.h"

namespace xml {

CString CMFCDialogToolBar::GetButtonTip(int index) const {
  // Without a tip from the caller the button keeps the platform's.
  if (GetItemID(index) == ID_ACCION && !State().actionTip.IsEmpty()) return State().actionTip;
  return ::CMFCDialogToolBar::GetButtonTip(index);
}

void CreateDialogToolBar(CMFCDialogToolBar& bar, CImageList& images, CDialog& dialog, UINT resourceId,
                         const kv::ToolBarTemplate& buttons,
                         const char* picture, std::initializer_list<int> removedPositions, int extraWidth) {
  images.Create(buttons.buttonWidth, buttons.buttonHeight, 0, 10, 0);
  const auto png = kv::FindEmbedded(TheModule().Name(), picture);
  images.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0));
  bar.CreateEx(&dialog, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, CRect(), resourceId);
  bar.LoadToolBar(buttons, &images);
  std::vector<int> removed(removedPositions);
  // Highest first, because a removal shifts the later buttons: taking 3 and then 2 hits both as
  // numbered.
  std::sort(removed.rbegin(), removed.rend());
  for (int position : removed) bar.RemoveButton(position);
  bar.SetOwner(&dialog);
  PlaceDialogToolBar(bar, dialog, extraWidth);
}

int PlaceDialogToolBar(CMFCDialogToolBar& bar, CDialog& dialog, int extraWidth) {
  // A height of 0 lets callers lay out as if there were no bar.
  if (!::IsWindow(bar.m_hWnd)) return 0;
  CRect client;
  dialog.GetClientRect(&client);
  const int height = bar.CalcFixedLayout(FALSE, TRUE).cy;
  bar.SetWindowPos(nullptr, 0, 0, client.Width() + extraWidth, height, SWP_NOACTIVATE | SWP_NOZORDER);
  return height;
}

void UpdateDialogToolBar(CMFCDialogToolBar& bar, CDialog& dialog) {
  if (dialog.IsWindowVisible() && ::IsWindow(bar.m_hWnd)) bar.OnUpdateCmdUI(&dialog, TRUE);
}

CRect PlaceOkCancel(CDialog& dialog) {
  CRect client, button;
  dialog.GetClientRect(&client);
  CWnd* cancel = dialog.GetDlgItem(IDCANCEL);
  // These are screen coordinates, but only the size is used, so no conversion is needed.
  cancel->GetWindowRect(&button);
  const int y = client.bottom - kDialogMargin - button.Height();
  cancel->MoveWindow(client.right - kDialogMargin - button.Width(), y, button.Width(), button.Height());
  // With a client 400 wide and buttons of 80, Cancel starts at 310 and OK runs from 220 to 300. OK
  // takes Cancel's size.
  const CRect ok(client.right - 2 * kDialogMargin - 2 * button.Width(), y, client.right - 2 * kDialogMargin - button.Width(),
                 y + button.Height());
  dialog.GetDlgItem(IDOK)->MoveWindow(&ok);
  return ok;
}

void SetMinimumTrackSize(MINMAXINFO* info) {
  constexpr int kMinimumWidth = 500;
  constexpr int kMinimumHeight = 450;
  info->ptMinTrackSize.x = kMinimumWidth;
  info->ptMinTrackSize.y = kMinimumHeight;
}

}  // namespace xml
