#pragma once
// The program's colour theme for the framework's bars, tabs, buttons and tool tips.
#include "Platform/Ui/VisualManager.h"

class CMFCVisualManagerOstrela : public CMFCVisualManagerOffice2007 {
  DECLARE_DYNCREATE(CMFCVisualManagerOstrela)
 public:
  void OnUpdateSystemColors() override;
  // The sheet's navigation bar is filled with the theme's dark blue.
  COLORREF OnFillBarBackground(AfxBarKind kind) const override;
};

// Sets the theme up once at start: the Office 2007 look in the program's colours, smart docking.
void ConfigurarGestorVisual();
