#pragma once
// COptionsPageTooltips ("Etiquetas informativas"): the look of the model's information labels,
// the system's tooltips or our own (two background colours, transparency, fonts and colours of
// the title and the text), with a sample drawn as the labels are.
#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/UiKit/FontPreviewCombo.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/ColorButton.h"
#include "Platform/Ui/ColorPickerCtrl.h"
#include "Platform/Ui/PropertySheet.h"

class COptionsPageTooltips : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 139, kRestoreQuestion = 13226;
  static constexpr int kStandardId = 639, kCustomId = 640;
  static constexpr int kBack1PickerId = 770, kBack1LuminanceId = 771, kBack2PickerId = 772, kBack2LuminanceId = 773;
  static constexpr int kTransparencyId = 718, kTitleFontId = 901, kTextFontId = 902, kTitleSizeId = 669,
                       kTextSizeId = 670, kTitleColorId = 671, kTextColorId = 717, kLuckId = 672, kRestoreId = 664,
                       kSampleId = 662, kGroupId = 753;

  COptionsPageTooltips();

  int m_nStyle = 0;
  COLORREF m_crBack1 = 0, m_crBack2 = 0;
  int m_nTransparency = 0;
  CString m_strTitleFont, m_strTextFont;
  COLORREF m_crTitle = 0, m_crText = 0;
  int m_nTitleSize = 0, m_nTextSize = 0;
  CBitmap m_Sample;

  // The page's values as the exchange with the document holds them, and back.
  void SetFields(const CTooltipStyleFields& fields);
  CTooltipStyleFields Fields() const;
  // A random fraction in [0, 1); "Probar suerte" draws its colours and faces from it.
  static double RandomFraction();
  // The entry "Probar suerte" picks among count by a fraction: -1 for an empty list.
  static int RandomIndex(double fraction, int count) { return count > 0 ? int(fraction * (count - 1)) : -1; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnStyle();
  void OnPicker(UINT id);
  void OnColorButton(UINT id);
  void OnFont(UINT id);
  void OnSize(UINT id);
  void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
  void OnLuck();
  void OnRestore();
  void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
  DECLARE_MESSAGE_MAP()

 private:
  void ShowCustomControls();
  void ShowValues();
  void RenewSample();
  CMFCColorPickerCtrl m_back1Picker, m_back1Luminance, m_back2Picker, m_back2Luminance;
  CMFCColorButton m_titleColor, m_textColor;
  CFontPreviewCombo m_titleFont, m_textFont;
  CComboBox m_titleSize, m_textSize;
  CSliderCtrl m_transparency;
};
