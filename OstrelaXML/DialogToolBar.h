#pragma once
// The tool bar of the editor's dialogs: the platform's dialog tool bar whose Acción button takes
// the caller's tip as its label.
#include "Platform/Ui/ToolBar.h"

class CDialog;

namespace xml {

class CMFCDialogToolBar : public ::CMFCDialogToolBar {
 public:
  CString GetButtonTip(int index) const override;
};

// Creates the bar along the top of the dialog from a tool bar resource and its picture strip,
// removes the buttons at the given positions (highest first), routes its commands to the dialog,
// and lays it over the client width plus extraWidth.
void CreateDialogToolBar(CMFCDialogToolBar& bar, CImageList& images, CDialog& dialog, UINT resourceId,
                         const kv::ToolBarTemplate& buttons,
                         const char* picture, std::initializer_list<int> removedPositions, int extraWidth);
// Lays the bar over the dialog's client width plus extraWidth; its height.
int PlaceDialogToolBar(CMFCDialogToolBar& bar, CDialog& dialog, int extraWidth);

// On the dialog's idle message: the bar's buttons from the dialog's update handlers, those without
// one disabled.
void UpdateDialogToolBar(CMFCDialogToolBar& bar, CDialog& dialog);

// The layout shared by the editor and the table edit: OK and Cancel keep their sizes 10 pixels above
// the bottom, Cancel 10 pixels from the right and OK 10 pixels left of it; OK's new rectangle.
CRect PlaceOkCancel(CDialog& dialog);
inline constexpr int kDialogMargin = 10;
// Their smallest size when the user resizes them.
void SetMinimumTrackSize(MINMAXINFO* info);

}  // namespace xml
