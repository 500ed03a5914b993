#include "OstrelaCAD/Tools/DlgDividir.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/VistaPrevia.h"
#include "OstrelaCAD/res/DialogsEdicion.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/DataExchange.h"

using namespace cad;

namespace {

constexpr int kDecimales = 3;
constexpr LONG kFormatoNumeroUsuario = 2;
constexpr double kFactorVista = 1.0;
constexpr const char* kDesde[] = {"Inicial", "Final"};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgDividir, CDialog)
  ON_BN_CLICKED(IDC_DIVIDIR_IGUALES, &CDlgDividir::OnModo)
  ON_BN_CLICKED(IDC_DIVIDIR_LONGITUD, &CDlgDividir::OnModo)
  ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CDlgDividir::CDlgDividir(CDatosGraficos& motor, CWnd* parent) : CDialog(IDD_DIVIDIR, parent), m_motor(motor) {}

BOOL CDlgDividir::OnInitDialog() {
  // The start's choices exist before the exchange selects one of them.
  if (auto* desde = static_cast<CComboBox*>(GetDlgItem(IDC_DIVIDIR_DESDE)))
    for (const char* texto : kDesde) desde->AddString(texto);
  CDialog::OnInitDialog();
  m_spinSegmentos.SetRange32(kSegmentosMinimos, kMaximo);
  m_spinPartes.SetRange32(kPartesMinimas, kMaximo);
  ActualizarControles();
  return TRUE;
}

void CDlgDividir::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_SPIN_DIVIDIR_PARTES, m_spinPartes);
  DDX_Control(dx, IDC_SPIN_DIVIDIR_SEGMENTOS, m_spinSegmentos);
  DDX_Text(dx, IDC_DIVIDIR_PARTES, m_partes);
  DDV_MinMaxInt(dx, m_partes, kPartesMinimas, kMaximo);
  DDX_Text(dx, IDC_DIVIDIR_SEGMENTOS, m_segmentos);
  DDV_MinMaxInt(dx, m_segmentos, kSegmentosMinimos, kMaximo);
  DDX_CBIndex(dx, IDC_DIVIDIR_DESDE, m_desde);
  DDX_Radio(dx, IDC_DIVIDIR_IGUALES, m_modo);
  DDX_INTL_Text(dx, IDC_DIVIDIR_DISTANCIA, m_distancia, kDecimales, kFormatoNumeroUsuario);
}

void CDlgDividir::OnModo() { ActualizarControles(); }

void CDlgDividir::ActualizarControles() {
  const bool iguales = IsDlgButtonChecked(IDC_DIVIDIR_IGUALES) == BST_CHECKED;
  for (int id : {IDC_DIVIDIR_PARTES, IDC_SPIN_DIVIDIR_PARTES})
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(iguales);
  for (int id : {IDC_DIVIDIR_SEGMENTOS, IDC_SPIN_DIVIDIR_SEGMENTOS, IDC_DIVIDIR_DISTANCIA, IDC_DIVIDIR_DESDE})
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(!iguales);
}

void CDlgDividir::OnDrawItem(int id, LPDRAWITEMSTRUCT dibujo) {
  if (id != IDC_DIVIDIR_VISTA || !dibujo) return;
  DibujaVistaPrevia(m_motor, nullptr, CDC::FromHandle(dibujo->hDC), CRect(dibujo->rcItem), kFactorVista, 0, 0);
}
