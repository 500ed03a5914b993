/*
 * Moves values between a set of selected external links and one property page. The same static
 * operation serves both directions: with aplicar at 0 it builds the page from what the links have
 * in common and hands it to the sheet, otherwise it finds that page again by its template id and
 * writes to the links. In between, the page's public members hold the edits, filled by data
 * exchange and by the handlers. The path text depends on the relative box, so the handlers that
 * change either one end in MuestraCamino.
 */
#include "OstrelaCAD/Tools/DlgTabVinculoDatos.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Tools/ControlesPropiedadesDibujo.h"
#include "OstrelaCAD/Tools/ElegirFicheroVinculado.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/res/DialogsEsquema.h"
#include "Platform/Ui/DataExchange.h"

using namespace cad;

namespace {

constexpr int kMezcla = BST_INDETERMINATE;  // the selected links differ: each keeps its own

// A flag of the first link, or the mixed value once another link differs.
int ValorComun(const std::vector<CEntidadVinculo*>& vinculos, DWORD flag) {
  // The list must not be empty, which PaginaPropiedades ensures by returning early. Links with the
  // flag set, set and clear compare 1, 1, 0, and the third one turns the result into kMezcla.
  const int primero = (vinculos.front()->m_flags & flag) ? 1 : 0;
  for (const CEntidadVinculo* v : vinculos)
    if (((v->m_flags & flag) ? 1 : 0) != primero) return kMezcla;
  return primero;
}

// Expects 0 or 1; callers skip kMezcla first, since a 2 would clear the flag here.
void AplicaFlag(CEntidadVinculo& vinculo, DWORD flag, int valor) {
  if (valor == 1) vinculo.m_flags |= flag;
  else vinculo.m_flags &= ~flag;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTabVinculoDatos, CMFCPropertyPage)
  ON_BN_CLICKED(IDC_VINCULO_RELATIVO, &CDlgTabVinculoDatos::OnRelativo)
  ON_BN_CLICKED(IDC_VINCULO_EXAMINAR, &CDlgTabVinculoDatos::OnExaminar)
  ON_BN_CLICKED(IDC_VINCULO_SOMBREADOS, &CDlgTabVinculoDatos::OnSombreados)
END_MESSAGE_MAP()

CDlgTabVinculoDatos::CDlgTabVinculoDatos() : CMFCPropertyPage(IDD_TAB_VINCULO) {}

int CEntidadVinculo::PaginaPropiedades(const std::vector<CEntidad*>& lista, PaginasHoja& paginas, int aplicar,
                                       CDatosGraficos& motor) {
  const std::vector<CEntidadVinculo*> vinculos = ListaDe<CEntidadVinculo>(lista);
  // 0 tells that the selection holds no links; otherwise the result is 1 in both phases.
  if (vinculos.empty()) return 0;
  if (!aplicar) {
    auto pagina = std::make_unique<CDlgTabVinculoDatos>();
    pagina->m_motor = &motor;
    pagina->m_camino = vinculos.front()->m_camino;
    pagina->m_relativo = ValorComun(vinculos, kEFlagVinculoRelativo);
    pagina->m_sombreadosComplejos = ValorComun(vinculos, kEFlagVinculoSombreadosComplejos);
    // With differing paths the file box starts cleared, so that accepting the sheet does not load
    // the first link's file into the others.
    for (const CEntidadVinculo* v : vinculos)
      if (v->m_camino != pagina->m_camino) pagina->m_aplicarFichero = 0;
    pagina->m_sinRelativos = motor.m_rutaFicheroActual.IsEmpty();
    paginas.Anade(IDD_TAB_VINCULO, std::move(pagina));
    return 1;
  }
  const CDlgTabVinculoDatos* pagina = paginas.Busca<CDlgTabVinculoDatos>(IDD_TAB_VINCULO);
  // No page under this template means there are no edits to write.
  if (!pagina) return 1;
  for (CEntidadVinculo* v : vinculos) {
    // A new hatch option takes effect at the link's next load.
    if (pagina->m_sombreadosComplejos != kMezcla)
      AplicaFlag(*v, kEFlagVinculoSombreadosComplejos, pagina->m_sombreadosComplejos);
    // The flag and the conversion come before the path test below, because that test reads the
    // link's m_camino.
    if (pagina->m_relativo != kMezcla) {
      AplicaFlag(*v, kEFlagVinculoRelativo, pagina->m_relativo);
      v->ConvertirCamino();
    }
    // Loads only for a path that is not empty and differs from the link's own, so an untouched
    // page causes no reload.
    if (pagina->m_aplicarFichero && !pagina->m_camino.IsEmpty() && pagina->m_camino != v->m_camino) {
      v->CargarVinculo(pagina->m_camino);
      v->ActualizarPosicion();
    }
  }
  return 1;
}

BOOL CDlgTabVinculoDatos::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  // Runs after the base call, whose data exchange attaches m_botonRelativo. The forced 0 also
  // replaces a mixed value, so applying clears the relative flag on the selected links.
  if (m_sinRelativos) {
    m_relativo = 0;
    CheckDlgButton(IDC_VINCULO_RELATIVO, BST_UNCHECKED);
    m_botonRelativo.EnableWindow(FALSE);
  }
  MuestraCamino();
  return TRUE;
}

void CDlgTabVinculoDatos::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Text(dx, IDC_VINCULO_CAMINO, m_camino);
  DDX_Check(dx, IDC_VINCULO_FICHERO, m_aplicarFichero);
  DDX_Check(dx, IDC_VINCULO_RELATIVO, m_relativo);
  DDX_Control(dx, IDC_VINCULO_RELATIVO, m_botonRelativo);
  DDX_Check(dx, IDC_VINCULO_SOMBREADOS, m_sombreadosComplejos);
}

void CDlgTabVinculoDatos::MuestraCamino() {
  // Only a checked box gives the relative form; an indeterminate one shows the absolute path.
  m_camino = IsDlgButtonChecked(IDC_VINCULO_RELATIVO) == BST_CHECKED ? CaminoVinculoRelativo(m_camino, m_motor)
                                                                     : CaminoVinculoAbsoluto(m_camino, m_motor);
  SetDlgItemText(IDC_VINCULO_CAMINO, m_camino);
}

void CDlgTabVinculoDatos::OnRelativo() {
  // The box must change first, as MuestraCamino reads its state.
  AlternaCasillaTresEstados(*this, IDC_VINCULO_RELATIVO);
  MuestraCamino();
}

void CDlgTabVinculoDatos::OnSombreados() { AlternaCasillaTresEstados(*this, IDC_VINCULO_SOMBREADOS); }

void CDlgTabVinculoDatos::OnExaminar() {
  // Browsing works on an absolute local copy, so a cancelled choice leaves m_camino as it was.
  CString elegida = CaminoVinculoAbsoluto(m_camino, m_motor);
  if (!ElegirFicheroVinculado(elegida)) return;
  m_camino = elegida;
  MuestraCamino();
}
