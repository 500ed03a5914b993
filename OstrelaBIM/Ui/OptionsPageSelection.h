#pragma once
// COptionsPageSelection ("Selección"): how the selection is highlighted, the selection cursor's
// size, the cursor lines and when the vertices of selected entities are drawn.
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/PropertySheet.h"

class COptionsPageSelection : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 137;
  static constexpr int kStyleId = 639, kCursorId = 641, kCursorLinesId = 644;
  static constexpr int kMinPixelsId = 1201, kMinPixelsSpinId = 704, kMaxCountId = 1202, kMaxCountSpinId = 705;

  COptionsPageSelection();

  int m_nSelectionStyle = 0;
  int m_nSelectionCursor = 0;
  int m_nCursorLines = 0;
  int m_nMinPixelsToDrawVertices = 0;
  int m_nMaxSelectionCountToDrawVertices = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CSpinButtonCtrl m_minPixelsSpin, m_maxCountSpin;
};
