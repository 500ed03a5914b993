// The riser's parts: the diameters of the lines it joins, the elbows of the elbow kinds, the
// couplings between its pipe bars and the elbow of a drop line's horizontal piece.
#include <algorithm>
#include <cmath>
#include <memory>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {

constexpr double kBarraLarga = 5.8, kBarraCorta = 4.0;  // m
constexpr int kTipoManguito = 0;
constexpr int kTipoCodo = 6;
constexpr int kTipoAdaptador = 10;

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

BOOL CElmMontante::DimensionarAccesorio(CStringArray* lista) {
  if (m_nTipoMontante >= 2 && m_nTipoMontante <= 4) return DimensionarCodos(lista);
  return TRUE;
}

void CElmMontante::ErrorPiezas(CStringArray* lista, UINT texto) {
  AnadirIncidencia(lista, TextoConNombre(texto), m_idEntidad, kIncidenciaError);
  m_bPresupuestar = 0;
}

void CElmMontante::Adaptar(double diametro, double diametroAccesorio, CStringArray* lista) {
  if (diametroAccesorio > diametro + kTolerancia)
    AnadirAdaptadores(diametro, diametroAccesorio, lista, CString(), kTipoAdaptador);
}

BOOL CElmMontante::DimensionarCodos(CStringArray* lista) {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return FALSE;
  const CString modelo = aplicacion->m_baseAccesorios.DameModeloPorTipo(DameSerieAccesorio(), kTipoCodo);
  double d[3] = {0, 0, 0};
  int unidos = 0;
  DameDiametrosUnion(d, &unidos);
  if (unidos < 2) {
    ErrorPiezas(lista, IDS_ERROR_CONEXIONES_LIBRES);
    return FALSE;
  }
  const double exterior = DameDiametroExterior();
  const CBaseAccesorio& accesorios = aplicacion->m_baseAccesorios;
  if (const CDiametroFigura* tamano = accesorios.DameDiametroPorDimension(modelo, std::max(d[0], exterior), TRUE)) {
    m_nTipoAccesorio = kTipoCodo;
    m_strModeloAccesorio = modelo;
    m_strTamanoAccesorio = tamano->DameReferencia();
    m_strCodigoAccesorio = tamano->DameCodigoPrecio();
    m_dPiezasCajaAccesorio = tamano->DameUnidadesCaja();
    m_dDint1Accesorio = tamano->DameDint1();
    m_dDint2Accesorio = tamano->DameDint2();
    Adaptar(d[0], m_dDint1Accesorio, lista);
    Adaptar(exterior, m_dDint1Accesorio, lista);
  } else {
    ErrorPiezas(lista, IDS_ERROR_SIN_TAMANO_ACCESORIO);
  }
  m_pAccesorio2 = std::make_unique<CElmAccesorio>();
  m_pAccesorio2->AsignaTipoAccesorio(kTipoCodo);
  if (const CDiametroFigura* tamano = accesorios.DameDiametroPorDimension(modelo, std::max(d[1], exterior), TRUE)) {
    m_pAccesorio2->AsignaModelo(modelo);
    m_pAccesorio2->AsignaReferencia(tamano->DameReferencia());
    m_pAccesorio2->AsignaDescripcion(tamano->DameCodigoPrecio());
    m_pAccesorio2->AsignaValorCatalogo(tamano->DameUnidadesCaja());
    m_pAccesorio2->AsignaDimensiones(tamano->DameDint1(), tamano->DameDint2());
    Adaptar(exterior, tamano->DameDint1(), lista);
    Adaptar(d[1], tamano->DameDint1(), lista);
  } else {
    ErrorPiezas(lista, IDS_ERROR_SIN_TAMANO_ACCESORIO);
  }
  AnadirManguitos(lista);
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
