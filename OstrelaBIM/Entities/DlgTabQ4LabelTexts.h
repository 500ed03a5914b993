#pragma once
// CDlgTabQ4LabelTexts ("Etiqueta"): the information label's page of its property sheet: the title
// and the content, each with its font and colour (chosen in the font dialog and shown in its rich
// edit), the label's image and the two colours and transparency of its panel.
#include "Platform/Gdi/GdiTypes.h"
#include "Platform/Ui/ColorButton.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/RichEditCtrl.h"

class CDlgTabQ4LabelTexts : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 150;
  static constexpr int kTitleId = 732, kTextId = 733, kTitleFontId = 660, kTextFontId = 719, kImageId = 657,
                       kGradient1Id = 658, kGradient2Id = 717, kTransparencyId = 718;
  // Bitmap 459: one square picture per label image.
  static constexpr UINT kImagesBitmap = 459;

  CDlgTabQ4LabelTexts();

  // The rich edit's default format for a font and colour: size in twips at the screen's vertical
  // pixels per inch, bold only at weight 700, and the window's text colour in place of a colour
  // that would vanish against the window's.
  static CHARFORMAT CharFormatOf(const LOGFONT& font, COLORREF colour);

  CString m_strTitle;
  COLORREF m_titleColor = 0;
  LOGFONT m_titleFont{};
  CString m_strText;
  COLORREF m_textColor = 0;
  LOGFONT m_textFont{};
  // 0 none, k the strip's image k - 1.
  int m_nImage = 0;
  COLORREF m_gradient1 = 0, m_gradient2 = 0;
  int m_nTransparency = 0;

  CRichEditCtrl m_title, m_text;
  CComboBoxEx m_images;
  CMFCColorButton m_gradient1Button, m_gradient2Button;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnTitleFont() { ChooseFont(m_titleFont, m_titleColor, m_title); }
  void OnTextFont() { ChooseFont(m_textFont, m_textColor, m_text); }
  DECLARE_MESSAGE_MAP()

 private:
  static void ShowFont(CRichEditCtrl& edit, const LOGFONT& font, COLORREF colour);
  void ChooseFont(LOGFONT& font, COLORREF& colour, CRichEditCtrl& edit);
  void FillImages();

  CImageList m_imageList;
};
