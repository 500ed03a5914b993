/*
 * Offers the drawing options of the triangles and keeps the controls of the value range in step
 * with their check box. On opening, the base class does the first exchange and OnFixedRange then
 * reads the box; a click on the box runs OnFixedRange again. The button acts on the cloud directly
 * and leaves the page's members as they are.
 */
#include "OstrelaBIM/Exchange/DlgTabPointsCloudTriangles.h"

#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

constexpr int kDecimals = 6;
constexpr LONG kNumberFormat = 2;
// BS_MULTILINE lets a long caption wrap onto a second line, for which the items 20 units high
// leave room.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | BS_MULTILINE | WS_TABSTOP;

using Page = CDlgTabPointsCloudTriangles;
// The access key of a label moves the focus to the next control that takes it, so each label must
// stay directly before its edit. These labels have ids of their own because OnFixedRange has to
// find them.
constexpr kv::DialogItem kItems[] = {
    kv::Control("&Dibujar los triángulos utilizando un gradiente de colores basado en los valores asignados a cada vértice.",
                Page::kGradientId, WC_BUTTON, kCheck, 7, 7, 236, 20),
    kv::Control("&Fijar los valores mínimo (color azul) y máximo (color rojo) utilizados para calcular los colores "
                "aplicados a cada vértice.",
                Page::kFixedRangeId, WC_BUTTON, kCheck, 7, 31, 236, 20),
    kv::LText("Valor mí&nimo:", Page::kMinimumLabelId, 19, 57, 60, 8),
    kv::EditText(Page::kMinimumId, 82, 55, 70, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::LText("Valor má&ximo:", Page::kMaximumLabelId, 19, 73, 60, 8),
    kv::EditText(Page::kMaximumId, 82, 71, 70, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::Control("&Cambiar la escala de colores por una escala de grises.", Page::kGreyId, WC_BUTTON, kCheck, 7, 91, 236, 10),
    kv::Control("&Ver siempre en modo sólido.", Page::kSolidId, WC_BUTTON, kCheck, 7, 105, 236, 10),
    kv::PushButton("Recalcular la triangulación", Page::kTriangulateId, 7, 123, 110, 14, WS_TABSTOP),
};
constexpr kv::DialogTemplate kTemplate{"Triangulación", 0, 0, 250, 286, DS_SETFONT | WS_CHILD | WS_CAPTION, 0,
                                       "MS Shell Dlg", 8, kItems};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTabPointsCloudTriangles, CMFCPropertyPage)
  ON_BN_CLICKED(CDlgTabPointsCloudTriangles::kFixedRangeId, &CDlgTabPointsCloudTriangles::OnFixedRange)
  ON_BN_CLICKED(CDlgTabPointsCloudTriangles::kTriangulateId, &CDlgTabPointsCloudTriangles::OnTriangulate)
END_MESSAGE_MAP()

CDlgTabPointsCloudTriangles::CDlgTabPointsCloudTriangles() { SetTemplate(&kTemplate); }

BOOL CDlgTabPointsCloudTriangles::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  // This has to come after the base call, which puts m_bFixedRange into the check box. Run
  // earlier, it would find the box clear and disable the range even when it is fixed.
  OnFixedRange();
  return TRUE;
}

void CDlgTabPointsCloudTriangles::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Check(dx, kGradientId, m_bGradient);
  DDX_Check(dx, kFixedRangeId, m_bFixedRange);
  DDX_INTL_Text(dx, kMinimumId, m_minimum, kDecimals, kNumberFormat);
  DDX_INTL_Text(dx, kMaximumId, m_maximum, kDecimals, kNumberFormat);
  DDX_Check(dx, kGreyId, m_bGrey);
  DDX_Check(dx, kSolidId, m_bSolid);
}

// The range's labels and edits are enabled exactly while the range is fixed; they are exchanged
// in any case.
void CDlgTabPointsCloudTriangles::OnFixedRange() {
  // The control is read instead of m_bFixedRange, because a click changes the box at once while
  // the member waits for the next exchange.
  const BOOL fixed = IsDlgButtonChecked(kFixedRangeId) == BST_CHECKED;
  for (const int id : {kMinimumLabelId, kMaximumLabelId, kMinimumId, kMaximumId})
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(fixed);
}

void CDlgTabPointsCloudTriangles::OnTriangulate() {
  // A page with no cloud set ignores the button.
  if (m_pCloud) m_pCloud->Triangulate(nullptr, 0, 100);
}
