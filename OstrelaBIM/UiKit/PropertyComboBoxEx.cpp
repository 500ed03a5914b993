/*
 * Holds an item's data, text and picture index side by side, because the items come from the
 * grid's owner and the line has no options to look a text up in. SetValueText replaces all three
 * together and redraws. The base class creates the list and has it filled; OnSelectCombo reads the
 * picked item back from the control and passes it to SetValueText.
 */
#include "OstrelaBIM/UiKit/PropertyComboBoxEx.h"

#include <vector>

#include "Platform/Core/Embedded.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/ComboBoxEx.h"

namespace {
constexpr char kLayerPictures[] = "res/images/415.png";
constexpr int kTextGap = 6;  // between the picture's square and the text
}  // namespace

CPropertyComboBoxEx::CPropertyComboBoxEx(const CString& name, LONG value)
    : CPropertyComboBox(name, 0, "Capa actual, o capa donde están las entidades seleccionadas", kCurrentLayerData) {
  // The base constructor was given 0, so the original value is set too; otherwise the line would
  // start out differing from it.
  m_varValue = m_varValueOrig = CComVariant(value);
  m_Images.Create(16, 16, 0, 0, 0);
  const auto png = kv::FindEmbedded("OstrelaBIMUi", kLayerPictures);
  if (!png.empty()) m_Images.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0));
}

void CPropertyComboBoxEx::SetValueText(LONG value, const CString& text, int image) {
  m_varValue = CComVariant(value);
  m_strText = text;
  m_nImage = image;
  Redraw();
}

void CPropertyComboBoxEx::OnDrawValue(CDC* dc, CRect rect) {
  if (m_nImage >= 0) {
    // The picture is centred in a square as high as the line. With a 16-pixel line at 0 the square
    // runs from 1 to 15 and the text area starts at 21.
    CRect square(rect.left, rect.top, rect.left + rect.Height(), rect.bottom);
    square.DeflateRect(1, 1);
    const CSize size = m_Images.GetImageSize();
    // An index past the end of the list draws nothing but keeps the indent; only a negative one
    // gives the text the full width.
    if (m_nImage < m_Images.GetImageCount())
      m_Images.Draw(dc, m_nImage, CPoint(square.CenterPoint().x - size.cx / 2, square.CenterPoint().y - size.cy / 2), 0);
    rect.left = square.right + kTextGap;
  }
  DrawValueText(dc, rect, m_strText);
}

CComboBox* CPropertyComboBoxEx::CreateCombo(CWnd* parent, CRect rect) {
  auto combo = std::make_unique<CComboBoxEx>();
  // The list gets the same pictures that OnDrawValue uses, so an item's image index means the same
  // in both. They are set before OfferCombo lets the owner add items.
  combo->SetImageList(&m_Images);
  return OfferCombo(std::move(combo), parent, rect);
}

void CPropertyComboBoxEx::OnSelectCombo() {
  // The cast gives null both when no list is open and when it is of another kind.
  auto* combo = dynamic_cast<CComboBoxEx*>(m_pWndCombo.get());
  const int picked = combo ? combo->GetCurSel() : -1;
  if (picked < 0) return;
  COMBOBOXEXITEM item;
  item.mask = CBEIF_IMAGE | CBEIF_LPARAM;
  item.iItem = picked;
  // Items are compared by their data, not by position, since the order is up to the owner.
  if (!combo->GetItem(&item) || LONG(item.lParam) == m_varValue.Long()) return;
  CString shown;
  combo->GetLBText(picked, shown);
  SetValueText(LONG(item.lParam), shown.Left(260), item.iImage);  // the text as far as the list gives it
  if (m_pWndList) m_pWndList->OnPropertyChanged(this);
}
