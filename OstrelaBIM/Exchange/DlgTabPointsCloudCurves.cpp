/*
 * Runs the contour page from a compile-time dialog template, moving its settings between the
 * controls and public members that the caller can set beforehand and read afterwards. The
 * constructor hands over the template, and DoDataExchange then serves both directions: it fills
 * the controls when the page opens and reads them back when the framework saves. The button takes
 * another path: it goes straight to the cloud in m_pCloud without an exchange.
 */
#include "OstrelaBIM/Exchange/DlgTabPointsCloudCurves.h"

#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

constexpr int kDecimals = 6;
constexpr LONG kNumberFormat = 2;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

using Page = CDlgTabPointsCloudCurves;
// The order of the items is also the tab order, and an ampersand marks the access key.
constexpr kv::DialogItem kItems[] = {
    kv::Control("&Ver curvas de nivel con una distancia entre curvas de:", Page::kShowId, WC_BUTTON, kCheck, 7, 9, 190, 10),
    kv::EditText(Page::kSpacingId, 200, 7, 43, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::Control("&Ocultar la triangulación cuando estén visibles las curvas de nivel.", Page::kHideTrianglesId, WC_BUTTON,
                kCheck | BS_MULTILINE, 7, 25, 236, 20),
    kv::Control("&Dibujar las curvas utilizando un gradiente de colores basado en los valores asignados.", Page::kByValueId,
                WC_BUTTON, kCheck | BS_MULTILINE, 7, 47, 236, 20),
    kv::Control("&Suavizar las curvas aproximándolas a splines.", Page::kSmoothId, WC_BUTTON, kCheck, 7, 71, 236, 10),
    kv::PushButton("Recalcular las curvas de nivel", Page::kComputeId, 7, 89, 110, 14, WS_TABSTOP),
};
constexpr kv::DialogTemplate kTemplate{"Curvas de nivel", 0, 0, 250, 286, DS_SETFONT | WS_CHILD | WS_CAPTION, 0,
                                       "MS Shell Dlg", 8, kItems};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTabPointsCloudCurves, CMFCPropertyPage)
  ON_BN_CLICKED(CDlgTabPointsCloudCurves::kComputeId, &CDlgTabPointsCloudCurves::OnCompute)
END_MESSAGE_MAP()

CDlgTabPointsCloudCurves::CDlgTabPointsCloudCurves() { SetTemplate(&kTemplate); }

void CDlgTabPointsCloudCurves::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Check(dx, kShowId, m_bShow);
  DDX_INTL_Text(dx, kSpacingId, m_spacing, kDecimals, kNumberFormat);
  // The check has to follow the exchange of its own control, since a failure puts the focus back
  // on the control exchanged last. The lower limit of 1e-15 keeps out zero and negative spacings.
  DDV_MinMaxDouble(dx, m_spacing, kMinimumSpacing, kMaximumSpacing);
  DDX_Check(dx, kHideTrianglesId, m_bHideTriangles);
  DDX_Check(dx, kByValueId, m_bByValue);
  DDX_Check(dx, kSmoothId, m_bSmooth);
}

void CDlgTabPointsCloudCurves::OnCompute() {
  // m_pCloud is null until it is set from outside; until then the button does nothing.
  if (m_pCloud) m_pCloud->ComputeLevels();
}
