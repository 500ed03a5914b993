/*
 * Gathers the entities of the chosen scope and shows the range of their elevations. Opening the
 * dialog, clicking a scope button and picking a layer all end in Actualiza, which rebuilds the
 * entity list and asks the engine for its lowest and highest elevation. The new elevation only
 * passes between its field and its member; no entity is changed here. The engine's range
 * calculation is also defined here.
 */
#include "OstrelaCAD/Tools/DlgForzarCota.h"

#include <algorithm>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"

using namespace cad;

namespace {

constexpr int kDecimalesCota = 4;
constexpr LONG kFormatoCota = 3;

void IntercambiaCota(CDataExchange* dx, int id, double& valor) { DDX_INTL_Text(dx, id, valor, kDecimalesCota, kFormatoCota); }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgForzarCota, CDialog)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_TODAS_ENTIDADES, IDC_ENTIDADES_SELECCIONADAS, &CDlgForzarCota::OnEleccion)
  ON_CBN_SELCHANGE(IDC_CAPA_COTA, &CDlgForzarCota::OnCapa)
END_MESSAGE_MAP()

CDlgForzarCota::CDlgForzarCota(const CDatosGraficos& motor, CWnd* parent)
    : CDialog(IDD_FORZAR_COTA, parent), m_motor(motor) {}

BOOL CDlgForzarCota::OnInitDialog() {
  // An existing selection becomes the initial choice. It is set before the base call, because that
  // call writes the members to the controls.
  if (!m_motor.m_seleccion.empty()) m_eleccion = kSeleccionadas;
  CDialog::OnInitDialog();
  m_capas.SubclassDlgItem(IDC_CAPA_COTA, this);
  if (CargaImagenesCapas(m_imagenes)) m_capas.SetImageList(&m_imagenes);
  m_motor.LlenaComboCapas(m_capas);
  if (m_motor.m_seleccion.empty())
    if (CWnd* seleccionadas = GetDlgItem(IDC_ENTIDADES_SELECCIONADAS)) seleccionadas->EnableWindow(FALSE);
  // The layer list must be attached and filled by now, since this call may read the chosen row.
  Actualiza();
  return TRUE;
}

void CDlgForzarCota::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Radio(dx, IDC_TODAS_ENTIDADES, m_eleccion);
  IntercambiaCota(dx, IDC_COTA_MAYOR, m_cotaMayor);
  IntercambiaCota(dx, IDC_COTA_MENOR, m_cotaMenor);
  IntercambiaCota(dx, IDC_NUEVA_COTA, m_nuevaCota);
}

// Only the choice is read and only the range written, so that a new elevation being typed stays.
void CDlgForzarCota::Actualiza() {
  CDataExchange lectura(this, TRUE);
  DDX_Radio(&lectura, IDC_TODAS_ENTIDADES, m_eleccion);
  m_capas.ShowWindow(m_eleccion == kDeCapa ? SW_SHOW : SW_HIDE);
  m_entidades.clear();
  switch (m_eleccion) {
    case kTodas: m_motor.ObtieneEntidadesDibujo(m_entidades); break;
    case kDeCapa: {
      const int elegida = m_capas.GetCurSel();
      // With no row chosen or no such layer the pointer is null, the loop does not run and the
      // list stays empty.
      const CCapa* capa = elegida >= 0 ? m_motor.BuscarCapa(DWORD(m_capas.GetItemData(elegida))) : nullptr;
      for (POSITION pos = capa ? capa->m_entidades.GetHeadPosition() : nullptr; pos;)
        m_entidades.push_back(capa->m_entidades.GetNext(pos));
      break;
    }
    default: m_entidades = m_motor.m_seleccion; break;
  }
  // An empty list gives 0 for both ends, so no range from an earlier choice stays on show.
  m_motor.DameRangoCotas(m_entidades, &m_cotaMenor, &m_cotaMayor);
  CDataExchange escritura(this, FALSE);
  IntercambiaCota(&escritura, IDC_COTA_MAYOR, m_cotaMayor);
  IntercambiaCota(&escritura, IDC_COTA_MENOR, m_cotaMenor);
}

// Entities that report no elevation are skipped. Two entities spanning 2 to 5 and -1 to 3 give -1
// and 5. If none reports one, both results are 0 and the return value is 0; either output pointer
// may be null.
int CDatosGraficos::DameRangoCotas(const std::vector<CEntidad*>& entidades, double* baja, double* alta) const {
  bool alguna = false;
  double menor = 0, mayor = 0;
  for (const CEntidad* e : entidades) {
    double z0 = 0, z1 = 0;
    if (!e->DameCota(&z0, &z1)) continue;
    // The first entity found starts the range, so the initial 0 never counts: a single entity from
    // 4 to 6 gives 4, not 0.
    menor = alguna ? std::min(menor, z0) : z0;
    mayor = alguna ? std::max(mayor, z1) : z1;
    alguna = true;
  }
  if (baja) *baja = menor;
  if (alta) *alta = mayor;
  return alguna ? 1 : 0;
}
