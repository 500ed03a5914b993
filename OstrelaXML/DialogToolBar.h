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

}  // namespace xml
