// The riser's parts along its pipe: the diameters of the lines it joins, the couplings between its
// pipe bars and the elbow of a drop line's horizontal piece.
#include <cmath>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {

constexpr double kBarraLarga = 5.8, kBarraCorta = 4.0;  // m
constexpr int kTipoManguito = 0;
constexpr int kTipoCodo = 6;

}  // namespace

BOOL CElmMontante::DameDiametrosUnion(double diametros[3], int* numero) {
  const CElemento* anterior = DameElementoAnteriorCalculo();
  if (!anterior) return FALSE;
  if (anterior->EsConducto()) {
    diametros[0] = anterior->DameDiametroExterior();
    if (numero) ++*numero;
  }
  if (EsBajante()) {
    diametros[1] = diametros[2] = diametros[0];
    diametros[0] = DameDiametroExterior();
    if (numero) *numero += 2;
    return TRUE;
  }
  double x = 0, y = 0;
  if (!sgDamePunto(m_idEntidad, 0, &x, &y)) return TRUE;
  CListaElementos unidos;
  BuscarElementosEnPunto(kTipoConducto, x, y, unidos);
  int siguiente = 1;
  for (const CElemento* unido : unidos) {
    if (unido == anterior || siguiente > 2) continue;
    diametros[siguiente++] = unido->DameDiametroExterior();
    if (numero) ++*numero;
  }
  return TRUE;
}

BOOL CElmMontante::AnadirPiezaSerie(int tipo) {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return FALSE;
  const CString serie = m_bSerieForzada ? m_strModelo : DameSerie();
  const CString modelo = aplicacion->m_baseAccesorios.DameModeloPorTipo(serie, tipo);
  const CDiametroFigura* tamano = aplicacion->m_baseAccesorios.DameDiametroPorDimension(modelo, DameDiametroExterior(), TRUE);
  if (!tamano) return FALSE;
  AnadirAccesorioAuxiliar(m_arrAuxiliares, tipo, *tamano)->AsignaModelo(modelo);
  return TRUE;
}

BOOL CElmMontante::AnadirManguitos(CStringArray*) {
  const CProntuario* proyecto = DameProyecto();
  const double barra = proyecto && proyecto->m_nTipoLongTub != 0 ? kBarraLarga : kBarraCorta;
  const double longitud = std::fabs(m_dDesnivel);
  // One coupling at every bar's end short of the riser's top.
  for (double junta = barra; junta < longitud - kTolerancia; junta += barra)
    if (!AnadirPiezaSerie(kTipoManguito)) return FALSE;
  return TRUE;
}

BOOL CElmMontante::AnadirCodoHorizontal(CStringArray*) {
  if (DameLongitudHorizontal() <= kTolerancia) return TRUE;
  return AnadirPiezaSerie(kTipoCodo);
}
