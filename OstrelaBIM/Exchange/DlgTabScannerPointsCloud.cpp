/*
 * Exchanges a colour mode and a point size between a small property page and its two members,
 * checking the size on the way.
 */
#include "OstrelaBIM/Exchange/DlgTabScannerPointsCloud.h"

#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"

namespace {

constexpr int kNoId = -1;
constexpr int kDecimals = 2;
constexpr LONG kNumberFormat = 2;

using Page = CDlgTabScannerPointsCloud;
// The ids of the four radio buttons are consecutive, and WS_GROUP on the first one starts their
// group; the next WS_GROUP, on the edit, ends it.
constexpr kv::DialogItem kItems[] = {
    kv::AutoRadioButton("Color RGB asociado a cada punto", Page::kIdFirstColourMode, 7, 7, 236, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Color por intensidad según escala de colores.", Page::kIdFirstColourMode + 1, 7, 21, 236, 10),
    kv::AutoRadioButton("Color por cota según escala de colores.", Page::kIdFirstColourMode + 2, 7, 35, 236, 10),
    kv::AutoRadioButton("Color por clasificación.", Page::kIdFirstColourMode + 3, 7, 49, 236, 10),
    kv::LText("&Tamaño de punto:", kNoId, 7, 70, 70, 8),
    kv::EditText(Page::kIdPointSize, 80, 68, 50, 12, ES_AUTOHSCROLL | WS_GROUP),
};
constexpr kv::DialogTemplate kTemplate{"Nube de puntos", 0, 0, 250, 90, DS_SETFONT | WS_CHILD | WS_CAPTION, 0,
                                       "MS Shell Dlg", 8, kItems};

}  // namespace

CDlgTabScannerPointsCloud::CDlgTabScannerPointsCloud() { SetTemplate(&kTemplate); }

void CDlgTabScannerPointsCloud::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  // The value is the button's place in the group: the third button gives 2.
  DDX_Radio(dx, kIdFirstColourMode, m_colourMode);
  // The exchange and the check work on a double. When saving, a size out of range throws before
  // the assignment below, so m_pointSize keeps its old value.
  double size = m_pointSize;
  DDX_INTL_Text(dx, kIdPointSize, size, kDecimals, kNumberFormat);
  DDV_MinMaxDouble(dx, size, kMinimumPointSize, kMaximumPointSize);
  m_pointSize = float(size);
}
