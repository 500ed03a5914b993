/*
 * Lays out a property page from a constexpr table of controls and moves their values to and from
 * the page's members. Numbers, choices and check boxes travel through DoDataExchange in both
 * directions. Colours take another path: OnInitDialog hands them to the two buttons, and a click
 * handler copies the chosen one back.
 */
#include "OstrelaBIM/Surfaces/DlgTabRadiantSurface.h"

#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

constexpr int kNoId = -1;
constexpr int kDecimals = 3;
constexpr LONG kNumberFormat = 2;
// Shared by the bend radius and the branch limit: both accept whole numbers from 1 to 1000, ends
// included.
constexpr int kMinCount = 1, kMaxCount = 1000;
constexpr double kMinEnlargement = 0.5, kMaxEnlargement = 100;

using Page = CDlgTabRadiantSurface;
constexpr DWORD kNumber = ES_AUTOHSCROLL | WS_TABSTOP;
// The order matters: a label's & key moves the focus to the next control that can take it, so such
// a label stays just before its field. WS_GROUP on the first radio button starts the group that
// DDX_Radio walks, so the second must follow it.
constexpr kv::DialogItem kItems[] = {
    kv::GroupBox("Distribución:", kNoId, 7, 7, 236, 26),
    kv::AutoRadioButton("&Espiral.", Page::kSpiralId, 14, 18, 90, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("&Serpentín doble.", Page::kDoubleSerpentineId, 120, 18, 110, 10),
    kv::LText("Distancia entre &tubos:", kNoId, 7, 42, 150, 8),
    kv::EditText(Page::kSpacingId, 183, 40, 60, 12, kNumber),
    kv::LText("Distancia al &borde:", kNoId, 7, 58, 150, 8),
    kv::EditText(Page::kEdgeDistanceId, 183, 56, 60, 12, kNumber),
    kv::LText("&Diámetro de tubo:", kNoId, 7, 74, 150, 8),
    kv::EditText(Page::kDiameterId, 183, 72, 60, 12, kNumber),
    kv::LText("&Radio de curvatura:", kNoId, 7, 90, 150, 8),
    kv::EditText(Page::kBendRadiusId, 183, 88, 60, 12, kNumber),
    kv::CheckBox("&Invertir sentido de trazado.", Page::kInvertId, 7, 106, 236, 10),
    kv::CheckBox("&Adaptar al cerramiento de entrada haciendo escalón.", Page::kEntryStepId, 7, 120, 236, 10),
    kv::CheckBox("&Limitar número de ramas comprobadas desde cada punto:", Page::kLimitBranchesId, 7, 134, 200, 10),
    kv::EditText(Page::kBranchLimitId, 213, 133, 30, 12, kNumber),
    kv::CheckBox("Dib&ujar tuberías de ida y retorno.", Page::kDrawPipesId, 7, 150, 236, 10),
    kv::LText("Color de la tubería de ida:", kNoId, 19, 166, 150, 8),
    kv::Control("", Page::kSupplyColourId, WC_BUTTON, BS_OWNERDRAW | WS_TABSTOP, 183, 163, 60, 14),
    kv::LText("Color de la tubería de retorno:", kNoId, 19, 184, 150, 8),
    kv::Control("", Page::kReturnColourId, WC_BUTTON, BS_OWNERDRAW | WS_TABSTOP, 183, 181, 60, 14),
    kv::LText("Factor de ampliación de las tuberías:", kNoId, 19, 202, 150, 8),
    kv::EditText(Page::kEnlargementId, 183, 200, 60, 12, kNumber),
    kv::CheckBox("&No trazar curvas en los cambios de dirección.", Page::kNoCurvesId, 7, 218, 236, 10),
    kv::CheckBox("Dibujar e&je.", Page::kDrawAxisId, 7, 232, 236, 10),
    kv::CheckBox("Dibujar etiquetas.", Page::kDrawLabelsId, 7, 246, 236, 10),
};
constexpr kv::DialogTemplate kTemplate{"Superficie radiante", 0, 0, 250, 286, DS_SETFONT | WS_CHILD | WS_CAPTION,
                                       0, "MS Shell Dlg", 8, kItems};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTabRadiantSurface, CMFCPropertyPage)
  ON_BN_CLICKED(CDlgTabRadiantSurface::kSupplyColourId, &CDlgTabRadiantSurface::OnSupplyColour)
  ON_BN_CLICKED(CDlgTabRadiantSurface::kReturnColourId, &CDlgTabRadiantSurface::OnReturnColour)
END_MESSAGE_MAP()

CDlgTabRadiantSurface::CDlgTabRadiantSurface() { SetTemplate(&kTemplate); }

BOOL CDlgTabRadiantSurface::OnInitDialog() {
  // The base call runs the first exchange, which attaches both colour buttons to their windows;
  // the colours can be set only after it.
  CMFCPropertyPage::OnInitDialog();
  m_supplyButton.SetColor(m_supplyColour);
  m_returnButton.SetColor(m_returnColour);
  return TRUE;
}

void CDlgTabRadiantSurface::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, kSupplyColourId, m_supplyButton);
  DDX_Control(dx, kReturnColourId, m_returnButton);
  // Stores the index within the group, not a control id: choosing the second button gives 1.
  DDX_Radio(dx, kSpiralId, m_distribution);
  DDX_INTL_Text(dx, kSpacingId, m_spacing, kDecimals, kNumberFormat);
  DDX_INTL_Text(dx, kEdgeDistanceId, m_edgeDistance, kDecimals, kNumberFormat);
  DDX_INTL_Text(dx, kDiameterId, m_diameter, kDecimals, kNumberFormat);
  DDX_Text(dx, kBendRadiusId, m_bendRadius);
  // A range check must directly follow its own field's exchange, because a failure puts the focus
  // back on the last field exchanged. It also throws, so the members below keep their old values.
  DDV_MinMaxInt(dx, m_bendRadius, kMinCount, kMaxCount);
  DDX_Check(dx, kInvertId, m_invert);
  DDX_Check(dx, kEntryStepId, m_entryStep);
  DDX_Check(dx, kLimitBranchesId, m_limitBranches);
  DDX_Text(dx, kBranchLimitId, m_branchLimit);
  // Checked whether or not the limit box is ticked: 0 here stops the exchange even with the box
  // clear.
  DDV_MinMaxInt(dx, m_branchLimit, kMinCount, kMaxCount);
  DDX_Check(dx, kDrawPipesId, m_drawPipes);
  DDX_INTL_Text(dx, kEnlargementId, m_enlargement, kDecimals, kNumberFormat);
  DDV_MinMaxDouble(dx, m_enlargement, kMinEnlargement, kMaxEnlargement);
  DDX_Check(dx, kNoCurvesId, m_noCurves);
  DDX_Check(dx, kDrawAxisId, m_drawAxis);
  DDX_Check(dx, kDrawLabelsId, m_drawLabels);
}
