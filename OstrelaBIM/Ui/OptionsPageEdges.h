#pragma once
// COptionsPageEdges ("Bordes de los elementos"): how highlighted edges are drawn (width, colour,
// antialiasing, lighting and, hidden, blending), with a preview of the selected entity or a
// sample prism drawn with the page's values.
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/ColorBar.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/PropertySheet.h"

class CIGDoc;
struct CEdgeStyle;

class COptionsPageEdges : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 135, kRestoreQuestion = 13230;
  static constexpr int kWidthId = 718, kColorPlaceId = 679, kAntialiasingId = 728, kLightingId = 727, kBlendId = 729,
                       kSourceId = 901, kDestinationId = 902, kPreviewId = 678, kRestoreId = 664;
  static constexpr int kPreviewSide = 250;

  COptionsPageEdges();

  CIGDoc* m_pDoc = nullptr;
  int m_nWidth = 100;
  COLORREF m_crColor = 0;
  int m_nBlendFuncS = 770;
  int m_nBlendFuncD = 771;
  int m_bBlend = 1;
  int m_bLighting = 0;
  int m_bAntialiasing = 1;
  CBitmap m_Preview;
  CSliderCtrl m_width;
  CComboBox m_source, m_destination;
  CMFCColorBar m_colors;  // in the place of static 679

  // The slider of a line-width range and granularity: range x 100, line granularity x 10, page
  // granularity x 100, each truncated.
  struct SliderSteps {
    int lowest, highest, line, page;
  };
  static SliderSteps WidthSteps(const float range[2], float granularity);
  // The page's values as the renderer's edge settings.
  CEdgeStyle Style() const;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
  void OnChange() { RenewPreview(); }
  void OnRestore();
  DECLARE_MESSAGE_MAP()

 private:
  void EnableBlendFactors();
  void RenewPreview();
};
