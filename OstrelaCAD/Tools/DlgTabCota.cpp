/*
 * Both annotation kinds go through one helper, which runs twice: with aplicar 0 it builds a page
 * from the matching entities, and later it writes that page's values back to them. In between the
 * page edits its own m_valores, so the entities change only in the second pass.
 */
#include "OstrelaCAD/Tools/DlgTabCota.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/TablaEstilosAcotacion.h"
#include "OstrelaCAD/Tools/ControlesPropiedadesDibujo.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"

using namespace cad;

namespace {

// The page of the kind that answers es, under the key of its caption.
int PaginaDeAnotaciones(const std::vector<CEntidad*>& lista, PaginasHoja& paginas, int aplicar, CDatosGraficos& motor,
                        bool (CEntidad::*es)() const, UINT titulo) {
  // Entities of other kinds are left out here, so a mixed selection is narrowed the same way in
  // both passes. With none left the result is 0 and no page is added.
  std::vector<CEntidad*> anotaciones;
  for (CEntidad* e : lista)
    if ((e->*es)()) anotaciones.push_back(e);
  if (anotaciones.empty()) return 0;
  if (!aplicar) {
    auto pagina = std::make_unique<CDlgTabCota>(titulo, motor.m_estilosAcotacion);
    LlenaPaginaCota(anotaciones, pagina->m_valores);
    paginas.Anade(titulo, std::move(pagina));
    return 1;
  }
  // The caption id is also the key, so it must be the one the page was added under; when no page
  // is found nothing is applied, yet the result is still 1.
  if (const CDlgTabCota* pagina = paginas.Busca<CDlgTabCota>(titulo)) AplicaPaginaCota(anotaciones, pagina->m_valores);
  return 1;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTabCota, CMFCPropertyPage)
  ON_BN_CLICKED(IDC_TEXTO_COTA_DADO, &CDlgTabCota::OnTextoDado)
END_MESSAGE_MAP()

CDlgTabCota::CDlgTabCota(UINT titulo, const CTablaEstilosAcotacion& estilos)
    : CMFCPropertyPage(IDD_TAB_COTA, titulo), m_estilos(estilos) {}

int CDlgTabCota::PaginaPropiedadesCotas(const std::vector<CEntidad*>& lista, PaginasHoja& paginas, int aplicar,
                                        CDatosGraficos& motor) {
  return PaginaDeAnotaciones(lista, paginas, aplicar, motor, &CEntidad::EsCota, IDS_CLASE_COTA_LINEAL);
}

int CDlgTabCota::PaginaPropiedadesPunteros(const std::vector<CEntidad*>& lista, PaginasHoja& paginas, int aplicar,
                                           CDatosGraficos& motor) {
  return PaginaDeAnotaciones(lista, paginas, aplicar, motor, &CEntidad::EsPuntero, IDS_CLASE_PUNTERO);
}

BOOL CDlgTabCota::OnInitDialog() {
  // The exchange never selects a style, so the combo is filled and positioned here from idEstilo.
  if (auto* estilos = static_cast<CComboBox*>(GetDlgItem(IDC_ESTILO_COTA))) m_estilos.LlenarCombo(*estilos, m_valores.idEstilo);
  CMFCPropertyPage::OnInitDialog();
  // Runs after the base call, whose exchange sets the check box this reads.
  OnTextoDado();
  return TRUE;
}

void CDlgTabCota::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  IntercambiaMarca(dx, IDC_TEXTO_COTA_DADO, m_valores.textoDado);
  DDX_Text(dx, IDC_TEXTO, m_valores.texto);
  if (!dx->m_bSaveAndValidate) return;
  auto* estilos = static_cast<CComboBox*>(GetDlgItem(IDC_ESTILO_COTA));
  // With no style selected GetCurSel gives -1 and idEstilo keeps the value it came with.
  if (const int elegido = estilos ? estilos->GetCurSel() : -1; elegido >= 0)
    m_valores.idEstilo = int(estilos->GetItemData(elegido));
}

void CDlgTabCota::OnTextoDado() {
  if (CWnd* texto = GetDlgItem(IDC_TEXTO)) texto->EnableWindow(IsDlgButtonChecked(IDC_TEXTO_COTA_DADO) ? TRUE : FALSE);
}
