// What a calculated pipe run gives the outputs: its results text, its size label on the plan and
// its budget items.
#include <cmath>
#include <numbers>

#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/Uniones.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/TreeCtrl.h"

namespace {

constexpr double kMilesimas = 1000.0;
constexpr unsigned short kUnidadMetros = 0;
constexpr unsigned short kUnidadPiezas = 14;
constexpr double kBarraLarga = 5.8;  // m
constexpr double kBarraCorta = 4.0;  // m
constexpr int kJustificacionCentro = 6;
constexpr LONG kValorListadoPrimero = 300;  // the listing document's values 300 to 308
constexpr double kSeparacionRotulo = 1.1;  // of the entity's height, beside a horizontal or vertical run
constexpr LONG kFormatoTexto = 2;          // numbers in texts: the user's decimal separator, no grouping

// The text under the id must hold one string placeholder for the value. The line break goes in
// front, so lines can be appended to a text that has no trailing break.
CString Linea(UINT id, const CString& valor) {
  CString linea;
  linea.Format(CargarCadena(id), valor.GetString());
  return "\r\n" + linea;
}

// The price code of the bar a rigid run is bought in and that bar's length: the price code holds
// the 5.8 m bar's code, then "/" and the 4 m bar's code (either may be empty).
void ElegirBarra(const CString& codigos, bool barrasCortas, double longitud, CString& codigo, double& barra) {
  // "A/B" gives A for the long bar and B for the short one. "A" without a slash leaves the short
  // code empty, and "/B" leaves the long one empty.
  const int barraSep = codigos.Find('/');
  const CString larga = barraSep < 0 ? codigos : codigos.Left(barraSep);
  const CString corta = barraSep < 0 ? CString() : codigos.Mid(barraSep + 1);
  // The short bar comes first only when the run fits in one: with short bars enabled, 3.5 m
  // prefers the 4 m bar and 4.5 m the 5.8 m bar.
  const bool preferirCorta = barrasCortas && longitud <= kBarraCorta + kTolerancia;
  const CString& primera = preferirCorta ? corta : larga;
  const CString& segunda = preferirCorta ? larga : corta;
  if (!primera.IsEmpty()) {
    codigo = primera;
    barra = preferirCorta ? kBarraCorta : kBarraLarga;
  } else if (!segunda.IsEmpty()) {
    // The preferred bar has no code, so the other one is taken with its own length. Code and
    // length must stay paired, because the budget divides the run by this length.
    codigo = segunda;
    barra = preferirCorta ? kBarraLarga : kBarraCorta;
  } else {
    codigo.Empty();
    // Even without a code the bar length is set, since the caller divides by it.
    barra = barrasCortas ? kBarraCorta : kBarraLarga;
  }
}

}  // namespace

// Before the project is calculated the text holds just the name and the incidents, as the other
// fields have no results to show yet.
CString CElmConducto::DameTextoResultados() const {
  CString texto = m_strNombre;
  const CProntuario* proyecto = DameProyecto();
  if (proyecto && proyecto->m_bCalculado) {
    texto += "\r\n" + DameNombreTipoRed();
    texto += "\r\n" + CargarCadena(IDS_TRAMO_MODELO) + DameNombreModelo();
    texto += "\r\n" + CargarCadena(IDS_TRAMO_TAMANO) + DameReferencia();
    if (!m_bFlexible) texto += Linea(IDS_TRAMO_LONGITUD, TextoMagnitud(DameLongitud(), kVarLongitud));
    texto += Linea(IDS_TRAMO_CAUDAL, TextoMagnitud(m_dCaudal, kVarCaudal));
    texto += Linea(IDS_TRAMO_VELOCIDAD, TextoMagnitud(m_dVelocidad, kVarVelocidad));
    // This is the pressure left at the run, after the drops accumulated up to and including it.
    texto += Linea(IDS_TRAMO_PRESION, TextoMagnitud(m_dPresion - m_dPerdidaAcumulada, kVarPresion));
    texto += Linea(IDS_TRAMO_PERDIDA, TextoMagnitud(m_dPerdida * kMilesimas, kVarPerdidas));
  }
  const_cast<CElmConducto*>(this)->AnadirTextoIncidencias(texto);
  return texto;
}

BOOL CElmConducto::Rotular(double* altura) {
  if (!m_bRotular) return TRUE;
  const Punto p0 = Vertice(m_idEntidad, 0), p1 = Vertice(m_idEntidad, 1);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  sgDameExtension(m_idEntidad, &x1, &y1, &x2, &y2);
  double x = (p0.x + p1.x) / 2, y = (p0.y + p1.y) / 2, angulo = 0;
  // The label is moved off the line by 1.1 times the entity's extent: with y1 = 0 and y2 = 0.2 it
  // lands 0.22 above the run. A run of no length also takes this branch.
  if (Iguales(p0.y, p1.y)) {
    y = p0.y - (y1 - y2) * kSeparacionRotulo;
  } else if (Iguales(p0.x, p1.x)) {
    angulo = std::numbers::pi / 2;
    x = (x2 - x1) * kSeparacionRotulo + p0.x;
  } else {
    // A sloping run has its label on the midpoint, without an offset. The angle goes from end 1 to
    // end 0, so it depends on the drawing order: from (0,0) to (1,1) it is -135 degrees, which is
    // why the reading direction is settled after the text is created.
    angulo = std::atan2(p0.y - p1.y, p0.x - p1.x);
  }
  const DWORD rotulo = sgTexto(x, y, kJustificacionCentro, DameReferencia(), altura ? *altura : 0, angulo);
  sgEnsureTextReading(rotulo);
  // The label is recorded before the colouring call, so that it is among the run's labels by then.
  m_arrRotulos.Add(rotulo);
  ColorearRotulos();
  return TRUE;
}

HTREEITEM CElmConducto::InsertarEnArbol(CTreeCtrl& arbol, HTREEITEM padre) {
  // Runs that stay level get the plain entry. The others show their level change in bold, so a run
  // T1 rising 2.5 m reads "T1 -> (2.50m)" with the user's decimal separator.
  if (Iguales(m_dDesnivel, 0)) return CElemento::InsertarEnArbol(arbol, padre);
  CString texto;
  texto.Format("%s -> (%sm)", m_strNombre.GetString(), nuConvertFltToIntlStr(m_dDesnivel, 2, kFormatoTexto).GetString());
  const HTREEITEM item = InsertarEnArbolComo(arbol, padre, texto);
  if (item) arbol.SetItemState(item, TVIS_BOLD, TVIS_BOLD);
  return item;
}

BOOL CElmConducto::EscribirListadoConducto(int* contador) {
  if (m_bFlexible && !m_bCabezaFlexibles) return TRUE;  // the chain's head lists the whole chain
  // The order is fixed by position: the first entry goes to value 300 and the last to 308, so
  // moving one shifts columns in the listing. Both drops are multiplied by 1000 before formatting.
  const CString valores[9] = {m_strNombre,
                              DameReferencia(),
                              cuCadena(m_dDi, kVarDimensiones, 0, -1, 3),
                              cuCadena(DameLongitud(), kVarLongitud, 0, -1, 3),
                              cuCadena(m_dCaudal, kVarCaudal, 0, -1, 3),
                              nuConvertFltToIntlStr(DameFraccionTomas(), 2, kFormatoTexto),
                              cuCadena(m_dVelocidad, kVarVelocidad, 0, -1, 3),
                              cuCadena(m_dPerdida * kMilesimas, kVarPerdidas, 0, -1, 3),
                              cuCadena(m_dPerdidaAcumulada * kMilesimas, kVarPerdidas, 0, -1, 3)};
  return EscribirFilaListado(kValorListadoPrimero, valores, 2, contador);
}

BOOL CElmConducto::DameLineasPresupuesto(int) {
  const double longitud = DameLongitud();
  // Sizing clears the budget flag when a run has no valid flow or no usable size. Such a run, or
  // one without length, adds neither its own item nor its auxiliary fittings.
  if (!m_bPresupuestar || longitud <= kTolerancia) return TRUE;
  CString descripcion;
  if (m_bFlexible) {
    if (!m_bCabezaFlexibles) return TRUE;  // the chain's head budgets the whole chain
    // The length is joined to the template before Format fills in series and size, so 0.5 m adds
    // "##500##" to the description.
    const CString plantilla = CargarCadena(IDS_PRESUPUESTO_ACCESORIO + 9) + "##" +
                              nuConvertFltToIntlStr(longitud * kMilesimas, 0, kFormatoTexto) + "##";
    descripcion.Format(plantilla, DameSerie().GetString(), m_strTamanoFlexible.GetString());
    if (!m_strDescripcion.IsEmpty()) descripcion += "~" + m_strDescripcion;
    if (!FIEBDC_NuevoElemento(descripcion, "ACCESORIO", kUnidadPiezas, 1.0)) return FALSE;
  } else {
    const CProntuario* proyecto = DameProyecto();
    // Without a project, short bars are assumed.
    const bool barrasCortas = !proyecto || proyecto->m_nTipoLongTub == 0;
    CString codigo;
    double barra = kBarraLarga;
    ElegirBarra(m_strDescripcion, barrasCortas, longitud, codigo, barra);
    descripcion.Format(CargarCadena(IDS_PRESUPUESTO_CONDUCTO),
                       (m_bSerieForzada ? m_strModelo : DameSerie()).GetString(), m_strReferencia.GetString());
    if (!codigo.IsEmpty()) descripcion += "~" + codigo;
    // The quantity is a number of bars and is not rounded up: 3 m in 4 m bars gives 0.75, and 11.6
    // m in 5.8 m bars gives 2.
    if (!FIEBDC_NuevoElemento(descripcion, "TUBERIA", kUnidadMetros, std::fabs(longitud) / barra)) return FALSE;
  }
  // Auxiliary fittings follow only once the run's own item has been accepted; a failure above
  // returns before reaching them.
  return PresupuestarAccesoriosAuxiliares(m_arrAuxiliares);
}
