// The riser's parts: the diameters and directions of the lines it joins, the branch fitting and
// elbow of the level changes joined by a branch (straight through or turning, with the valve of
// kind 10), the elbows of the elbow kinds, the couplings between its pipe bars and the elbow of a
// drop line's horizontal piece.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/catalogues/ModelosFijos.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/elementos/Fijaciones.h"
#include "Kelvora/Network/res/Cadenas.h"

namespace {

// AnadirManguitos chooses between the two by the project's m_nTipoLongTub.
constexpr double kBarraLarga = 5.8, kBarraCorta = 4.0;  // m
constexpr int kTipoManguito = 0;
constexpr int kTipoCodo = 6;
constexpr int kTipoReduccion = 22;
constexpr const char* kMarca = "Dravenics";

}  // namespace

// Fills in the outer diameters of the joined lines, with the upstream one at index 0. It adds to
// the count instead of setting it, and leaves array and count untouched when there is no previous
// element. Callers must therefore start both at zero.
BOOL CElmMontante::DameDiametrosUnion(double diametros[3], int* numero) {
  const CElemento* anterior = DameElementoAnteriorCalculo();
  if (!anterior) return FALSE;
  if (anterior->EsConducto()) {
    diametros[0] = anterior->DameDiametroExterior();
    if (numero) ++*numero;
  }
  // A drop line has no following lines, so the order changes: with an upstream line of 25 and a
  // drop line of 20 the result is 20, 25, 25. The two added to the count make three with the
  // upstream run.
  if (EsBajante()) {
    diametros[1] = diametros[2] = diametros[0];
    diametros[0] = DameDiametroExterior();
    if (numero) *numero += 2;
    return TRUE;
  }
  DiametrosConductosEnPunto(anterior, diametros, numero);
  return TRUE;
}

BOOL CElmMontante::DimensionarAccesorio(CStringArray* lista) {
  return EsBajante() ? DimensionarAccesoriosBajante(lista) : DimensionarAccesoriosCambioNivel(lista);
}

// A kind with a branch fitting type goes to DimensionarTe, kinds 2 to 4 go to the elbows, and
// anything else returns FALSE without adding parts.
BOOL CElmMontante::DimensionarAccesoriosCambioNivel(CStringArray* lista) {
  if (DameTipoRamal() >= 0) return DimensionarTe(lista);
  if (m_nTipoMontante >= 2 && m_nTipoMontante <= 4) return DimensionarCodos(lista);
  return FALSE;
}

// Copies the catalogue size into the riser's own fields, type included, so later changes of
// fitting must go through all of them together.
void CElmMontante::TomarPrincipal(const CDiametroFigura& tamano, int tipo, const CString& modelo) {
  m_nTipoAccesorio = tipo;
  m_strModeloAccesorio = modelo;
  m_strTamanoAccesorio = tamano.DameReferencia();
  m_strCodigoAccesorio = tamano.DameCodigoPrecio();
  m_dPiezasCajaAccesorio = tamano.DameUnidadesCaja();
  m_dDint1Accesorio = tamano.DameDint1();
  m_dDint2Accesorio = tamano.DameDint2();
}

// Needs m_pAccesorio2 to exist and leaves its type alone, so the caller creates it and sets the
// type first. The price code is stored as the description, and DimensionarTe reads it back from
// there.
void CElmMontante::TomarSegundo(const CDiametroFigura& tamano, const CString& modelo) {
  m_pAccesorio2->AsignaModelo(modelo);
  m_pAccesorio2->AsignaReferencia(tamano.DameReferencia());
  m_pAccesorio2->AsignaDescripcion(tamano.DameCodigoPrecio());
  m_pAccesorio2->AsignaValorCatalogo(tamano.DameUnidadesCaja());
  m_pAccesorio2->AsignaDimensiones(tamano.DameDint1(), tamano.DameDint2());
}

// Gives the angle of the upstream run at index 0 and those of up to two following runs after it,
// in list order. Entries without a run keep the largest double, which no real angle equals. A drop
// line returns FALSE, though its upstream angle is already filled in.
BOOL CElmMontante::DameAngulosConexion(double angulos[3]) {
  angulos[0] = angulos[1] = angulos[2] = std::numeric_limits<double>::max();
  // Elements that are not pipe runs, such as a valve in between, are stepped over until a run
  // gives the direction.
  const CElemento* arriba = DameAnterior();
  while (arriba && !arriba->EsConducto()) arriba = arriba->DameAnterior();
  if (!arriba) return FALSE;
  angulos[0] = static_cast<const CElmConducto*>(arriba)->DameAngulo();
  if (EsBajante()) return FALSE;
  int siguiente = 1;
  for (POSITION pos = m_lstSiguientes.GetHeadPosition(); pos && siguiente <= 2;) {
    const CElemento* abajo = m_lstSiguientes.GetNext(pos);
    if (abajo->EsConducto()) angulos[siguiente++] = static_cast<const CElmConducto*>(abajo)->DameAngulo();
  }
  return TRUE;
}

// Sizes the branch fitting and the elbow. When one following line goes straight on, the branch
// fitting is the main one and the elbow the second; when both turn, the roles are swapped. A
// fitting without a size is reported and the other one is still sized, so TRUE does not mean that
// both were found.
BOOL CElmMontante::DimensionarTe(CStringArray* lista) {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return FALSE;
  double d[3] = {0, 0, 0};
  int unidos = 0;
  DameDiametrosUnion(d, &unidos);
  // The branch needs the upstream line and two following ones.
  if (unidos < 3) {
    ErrorPiezas(lista, IDS_ERROR_CONEXIONES_LIBRES);
    return FALSE;
  }
  const bool conCatalogo = m_nTipoMontante >= 7 && m_nTipoMontante <= 9;  // fixed rows or drop fittings
  const bool conValvula = m_nTipoMontante == 10;
  const bool plano = m_nTipoMontante >= 7 && Iguales(m_dDesnivel, 0);
  double a[3];
  DameAngulosConexion(a);
  // With angles 0, 1.57 and 0 the straight line is at index 2. Angles and diameters are swapped
  // together, since the lines below read d[1] as that same line.
  if (Iguales(a[0], a[2])) {
    // Index 1 is always the straight continuation.
    std::swap(a[1], a[2]);
    std::swap(d[1], d[2]);
  }
  m_nDisposicion = Iguales(a[0], a[1]) || Iguales(a[0], a[2]) ? 0 : 1;
  const bool recto = m_nDisposicion == 0;
  const CBaseAccesorio& accesorios = aplicacion->m_baseAccesorios;
  const int tipoRamal = DameTipoRamal();
  const CString ramal = accesorios.DameModeloPorTipo(DameSerieAccesorio(), tipoRamal);
  const CString codo = accesorios.DameModeloPorTipo(DameSerie(), kTipoCodo);
  const int tipoPrincipal = recto ? tipoRamal : kTipoCodo, tipoSegundo = recto ? kTipoCodo : tipoRamal;
  const CString& principal = recto ? ramal : codo;
  const CString& segundo = recto ? codo : ramal;
  const double exterior = DameDiametroExterior();
  // Set before any sizing: the catalogue routines read the main fitting's type and model from
  // these fields.
  m_nTipoAccesorio = tipoPrincipal;
  m_strModeloAccesorio = principal;
  // The catalogue routines of kinds 7 to 9 take the riser's diameter in place of the upstream line's.
  const auto dimensionarRamal = [&] {
    // The upstream diameter is overwritten for good, so g must be worked out before this runs. In
    // the straight arrangement v is then simply the riser's diameter.
    d[0] = exterior;
    if (m_nTipoMontante == 7) DimensionarConCollarin(d, lista);
    else if (m_nTipoMontante == 8) DimensionarConBajante(d, lista);
    else DimensionarConCollarinValvula(d, lista);
  };
  // The main fitting must take the largest line it touches. With 25 upstream, 32 onwards and a
  // riser of 20, a straight branch fitting is looked up for 32 and a turning elbow for 25.
  const double g = recto ? std::max({d[0], d[1], exterior}) : std::max(d[0], exterior);
  if (recto && conCatalogo) {
    dimensionarRamal();
  } else if (const CDiametroFigura* tamano = accesorios.DameDiametroPorDimension(principal, g, TRUE)) {
    TomarPrincipal(*tamano, tipoPrincipal, principal);
    // With a valve, it is the valve that is compared with the branch fitting's second dimension,
    // in place of the plain adaptor for that line.
    if (conValvula && recto) DimensionarValvulaTe(d[0], m_dDint2Accesorio, lista);
    else Adaptar(d[0], m_dDint1Accesorio, lista);
    Adaptar(exterior, m_dDint1Accesorio, lista);
    if (recto) Adaptar(d[1], m_dDint1Accesorio, lista);
  } else {
    ErrorPiezas(lista, IDS_ERROR_SIN_TAMANO_ACCESORIO);
  }
  const double v = recto ? std::max(exterior, d[0]) : std::max({exterior, d[0], d[1]});
  // Created with its type and model before the catalogue routines run, because in the turning
  // arrangement they read and write the branch fitting through this pointer.
  m_pAccesorio2 = std::make_unique<CElmAccesorio>();
  m_pAccesorio2->AsignaTipoAccesorio(tipoSegundo);
  m_pAccesorio2->AsignaModelo(segundo);
  if (!recto && conCatalogo) {
    dimensionarRamal();
  } else if (const CDiametroFigura* tamano = accesorios.DameDiametroPorDimension(segundo, v, TRUE)) {
    TomarSegundo(*tamano, segundo);
    if (conValvula && !recto) DimensionarValvulaTe(d[0], tamano->DameDint2(), lista);
    else Adaptar(exterior, tamano->DameDint1(), lista);
    Adaptar(d[1], tamano->DameDint1(), lista);
    if (!recto) Adaptar(d[2], tamano->DameDint1(), lista);
  } else {
    ErrorPiezas(lista, IDS_ERROR_SIN_TAMANO_ACCESORIO);
  }
  // Couplings are added even if a fitting had no size.
  AnadirManguitos(lista);
  if (plano) {
    // A flat riser keeps only its branch fitting, as its main one.
    if (!recto) {
      // All the data must be copied before the reset below destroys the second fitting. In the
      // straight arrangement the branch fitting is already the main one and the elbow is just
      // dropped. m_nDisposicion stays at 1 after a copy, so code that reads it must check the
      // pointer too, as Construir3D does.
      m_nTipoAccesorio = m_pAccesorio2->DameTipoAccesorio();
      m_strModeloAccesorio = m_pAccesorio2->DameModelo();
      m_strTamanoAccesorio = m_pAccesorio2->DameReferencia();
      m_strCodigoAccesorio = m_pAccesorio2->DameDescripcion();
      m_dPiezasCajaAccesorio = m_pAccesorio2->DameValorCatalogo();
      m_dDint1Accesorio = m_pAccesorio2->m_dDimension1;
      m_dDint2Accesorio = m_pAccesorio2->m_dDimension2;
    }
    m_pAccesorio2.reset();
  }
  return TRUE;
}

// Sizes the valve by the line's diameter, then adapts it on both sides: its second dimension to
// the branch fitting and its first to the riser. The caller has already checked that the
// catalogues are there.
void CElmMontante::DimensionarValvulaTe(double linea, double segundoAccesorio, CStringArray* lista) {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CProntuario* proyecto = DameProyecto();
  m_strModeloValvula = proyecto && proyecto->EsSerieAltaPresion() ? CString(kValvulaCorteAltaPresion)
                                                                   : aplicacion->m_baseValvulas.DameModeloPorDefecto(FALSE);
  const CDiametroFigura* valvula = aplicacion->m_baseValvulas.DameDiametroPorDimension(m_strModeloValvula, linea, TRUE);
  if (!valvula) {
    // Without a valve size there is nothing to compare the fitting and the riser with.
    ErrorPiezas(lista, IDS_ERROR_SIN_TAMANO_VALVULA);
    return;
  }
  m_strTamanoValvula = valvula->DameReferencia();
  m_strCodigoValvula = valvula->DameCodigoPrecio();
  Adaptar(valvula->DameDint2(), segundoAccesorio, lista, kMarca, kTipoReduccion);
  Adaptar(DameDiametroExterior(), valvula->DameDint1(), lista);
}

void CElmMontante::ErrorPiezas(CStringArray* lista, UINT texto) { ErrorPiezas(lista, TextoConNombre(texto)); }

// Besides listing the error, it takes the riser out of the budget, so callers need not do so
// themselves.
void CElmMontante::ErrorPiezas(CStringArray* lista, const CString& texto) {
  AnadirIncidencia(lista, texto, m_idEntidad, kIncidenciaError);
  m_bPresupuestar = 0;
}

// Adds adaptors only where the fitting is larger than the pipe: 20 into 25 gets them, while 25
// into 25 or 32 into 25 gets none. Callers can therefore call it for every line without checking
// first.
void CElmMontante::Adaptar(double diametro, double diametroAccesorio, CStringArray* lista, const CString& serie,
                           int tipo) {
  if (diametroAccesorio > diametro + kTolerancia) AnadirAdaptadores(diametro, diametroAccesorio, lista, serie, tipo);
}

// Sizes one elbow at each end of the riser, the first between the upstream line and the riser and
// the second between the riser and the next line. If one has no size the error is listed and the
// other is still sized.
BOOL CElmMontante::DimensionarCodos(CStringArray* lista) {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return FALSE;
  const CString modelo = aplicacion->m_baseAccesorios.DameModeloPorTipo(DameSerieAccesorio(), kTipoCodo);
  double d[3] = {0, 0, 0};
  int unidos = 0;
  DameDiametrosUnion(d, &unidos);
  // The upstream line and one following line are enough here, against three for a branch.
  if (unidos < 2) {
    ErrorPiezas(lista, IDS_ERROR_CONEXIONES_LIBRES);
    return FALSE;
  }
  const double exterior = DameDiametroExterior();
  const CBaseAccesorio& accesorios = aplicacion->m_baseAccesorios;
  // With 25 upstream, a riser of 20 and 16 onwards, this elbow is looked up for 25 and the second
  // one for 20.
  if (const CDiametroFigura* tamano = accesorios.DameDiametroPorDimension(modelo, std::max(d[0], exterior), TRUE)) {
    TomarPrincipal(*tamano, kTipoCodo, modelo);
    Adaptar(d[0], m_dDint1Accesorio, lista);
    Adaptar(exterior, m_dDint1Accesorio, lista);
  } else {
    ErrorPiezas(lista, IDS_ERROR_SIN_TAMANO_ACCESORIO);
  }
  m_pAccesorio2 = std::make_unique<CElmAccesorio>();
  m_pAccesorio2->AsignaTipoAccesorio(kTipoCodo);
  if (const CDiametroFigura* tamano = accesorios.DameDiametroPorDimension(modelo, std::max(d[1], exterior), TRUE)) {
    TomarSegundo(*tamano, modelo);
    Adaptar(exterior, tamano->DameDint1(), lista);
    Adaptar(d[1], tamano->DameDint1(), lista);
  } else {
    ErrorPiezas(lista, IDS_ERROR_SIN_TAMANO_ACCESORIO);
  }
  AnadirManguitos(lista);
  return TRUE;
}

// Adds one part of the riser's own series, sized by its outer diameter. FALSE means that no size
// or catalogue was found, and no message is listed.
BOOL CElmMontante::AnadirPiezaSerie(int tipo) {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return FALSE;
  const CString modelo = aplicacion->m_baseAccesorios.DameModeloPorTipo(DameSerie(), tipo);
  const CDiametroFigura* tamano = aplicacion->m_baseAccesorios.DameDiametroPorDimension(modelo, DameDiametroExterior(), TRUE);
  if (!tamano) return FALSE;
  AnadirAccesorioAuxiliar(m_arrAuxiliares.Cambia(), tipo, *tamano)->AsignaModelo(modelo);
  return TRUE;
}

// Adds the couplings along the level difference, whether it goes up or down. Bars of 4 m on a 9 m
// riser meet at 4 and 8, which takes two couplings. An 8 m riser takes one, as the joint at 8 is
// its end and the tolerance keeps it out.
BOOL CElmMontante::AnadirManguitos(CStringArray*) {
  const CProntuario* proyecto = DameProyecto();
  const double barra = proyecto && proyecto->m_nTipoLongTub != 0 ? kBarraLarga : kBarraCorta;
  const double longitud = std::fabs(m_dDesnivel);
  if (!PiezasEspaciadas(longitud / barra)) return TRUE;  // no whole bar, or no real riser's length
  // One coupling at every bar's end short of the riser's top.
  for (double junta = barra; junta < longitud - kTolerancia; junta += barra)
    if (!AnadirPiezaSerie(kTipoManguito)) return FALSE;
  return TRUE;
}

// A drop line without a horizontal piece needs no elbow and counts as done.
BOOL CElmMontante::AnadirCodoHorizontal(CStringArray*) {
  if (DameLongitudHorizontal() <= kTolerancia) return TRUE;
  return AnadirPiezaSerie(kTipoCodo);
}

// When CuentaFijaciones says there is nothing to count, this succeeds without adding parts.
// Otherwise the fixings go into the auxiliaries.
BOOL CElmMontante::AnadirAccesoriosMontaje(DWORD categoria, CStringArray*, double* acumulada, double* cubierta) {
  if (!CuentaFijaciones(m_bSistemaFijacion, acumulada, cubierta)) return TRUE;
  // Passed as a function, so the length is worked out when AnadirFijaciones asks for it. The
  // absolute value makes a descending riser count like an ascending one.
  const auto longitud = [this] { return std::fabs(m_dDesnivel); };
  return AnadirFijaciones(categoria, {m_bSistemaFijacion, m_arrFijaciones, longitud, m_dDi}, m_arrAuxiliares.Cambia(),
                          acumulada, cubierta);
}
