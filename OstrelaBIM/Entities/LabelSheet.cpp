// The information label's property sheet: the label's page, then the General page.
#include "OstrelaBIM/Entities/DlgTabQ4LabelTexts.h"
#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Model/EntitySheet.h"

bool CQ4Label::EditProperties(int) {
  CDlgTabQ4LabelTexts page;
  // The page counts images from 1, so an index of -1, which draws no icon, becomes 0; the reverse
  // step after the sheet must match.
  page.m_nImage = m_iconIndex + 1;
  page.m_strTitle = m_title;
  page.m_titleColor = m_titleColor;
  page.m_titleFont = m_titleFont;
  page.m_strText = m_text;
  page.m_textColor = m_textColor;
  page.m_textFont = m_textFont;
  page.m_gradient1 = m_bkColor1;
  page.m_gradient2 = m_bkColor2;
  page.m_nTransparency = m_transparencyPercent;
  EntitySheet sheet;
  sheet.pages = {&page};
  sheet.texturePage = false;
  // On cancel none of the page's values reach the label.
  if (RunEntitySheet(*this, sheet) != IDOK) return false;
  m_iconIndex = page.m_nImage - 1;
  m_title = page.m_strTitle;
  m_titleColor = page.m_titleColor;
  m_titleFont = page.m_titleFont;
  m_text = page.m_strText;
  m_textColor = page.m_textColor;
  m_textFont = page.m_textFont;
  SetBkColors(page.m_gradient1, page.m_gradient2);
  SetPanelTransparency(page.m_nTransparency);
  // Drawing uses the stored pixels, not these members, so the bitmap is rebuilt once all of them,
  // colours and transparency included, are in place.
  BuildBitmap();
  UpdateBoundingCube();
  return true;
}
