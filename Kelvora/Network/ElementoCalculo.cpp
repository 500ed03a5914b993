// The base algorithms the element kinds share: connections, flows, accumulated drops, diameters at
// joints, pressure checks, fittings at joints and adapter chains.
#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/calculo/GruposHomogeneizacion.h"
#include "Kelvora/Network/calculo/Subarboles.h"
#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/FormulasDimensionado.h"
#include "Kelvora/Network/elementos/IndiceVertices.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"

namespace {

// Project shares such as m_dSimultaneidad and m_dCaudalAnillos are percentages, so each product is
// divided by this. It also stands in for the share when there is no project, which leaves the flow
// unchanged.
constexpr double kPorCiento = 100.0;
constexpr int kMaximoUnidosSalida = 2;  // more elements at an outlet need a fitting nobody makes

// The strict partner of Iguales: two values within the tolerance are never greater than one
// another. Mayor(6.0000005, 6) is false, so rounding alone raises no warning.
bool Mayor(double a, double b) { return a > b + kTolerancia; }

}  // namespace

CString TextoMagnitud(double valor, const char* variable) { return cuCadena(valor, variable, 1, -1, 3); }

// The search starts at the upstream element, so a run never finds itself. A compressor ends it as
// well as a run, so a caller that needs a run must check the kind; the result is null when the
// chain holds neither.
CElemento* CElemento::DameConductoAnterior() const {
  for (CElemento* anterior = DameAnterior(); anterior; anterior = anterior->DameAnterior())
    if (anterior->EsConducto() || anterior->EsCompresor()) return anterior;
  return nullptr;
}

namespace {

// Each element of the kind with a vertex at (x, y), in list order, until visita returns false.
template <typename Visita>
void ParaElementosEnPunto(int tipo, double x, double y, Visita&& visita) {
  const CProntuario* proyecto = DameProyecto();
  if (!proyecto) return;
  // An S-bent tube can carry the fitting type code, yet a search for fittings must not return it.
  // Both the index and the scan use this filter, so they agree on what is found.
  const auto buscado = [tipo](const CElemento& elemento) {
    return elemento.m_nTipo == tipo && !(tipo == kTipoAccesorio && elemento.EsTuboDobladoS());
  };
  if (const CIndiceVertices* indice = proyecto->m_pIndiceVertices) {
    // The calculation's index answers in the same order as the scan below.
    for (const CIndiceVertices::Entrada* entrada : indice->EnPunto({x, y}))
      if (CElemento* elemento = indice->Elemento(*entrada); buscado(*elemento) && !visita(elemento)) return;
    return;
  }
  // Without the index, the vertices are read from the drawing on each call. An element with two
  // vertices at the point is visited twice, and a false from visita ends the whole search, not
  // only that element's vertices.
  for (CElemento* elemento : proyecto->m_arrElementos) {
    if (!buscado(*elemento)) continue;
    const unsigned vertices = sgDameNumeroPuntos(elemento->m_idEntidad);
    for (unsigned i = 0; i < vertices; ++i) {
      double vx = 0, vy = 0;
      // The tolerance applies to each coordinate separately, and a vertex the drawing cannot give
      // is passed over.
      if (sgDamePunto(elemento->m_idEntidad, int(i), &vx, &vy) && Iguales(vx, x) && Iguales(vy, y) && !visita(elemento))
        return;
    }
  }
}

}  // namespace

int CElemento::BuscarElementosEnPunto(int tipo, double x, double y, CListaElementos& elementos) const {
  ParaElementosEnPunto(tipo, x, y, [&elementos](CElemento* elemento) {
    elementos.Add(elemento);
    return true;
  });
  // The array is not emptied first, so this count includes whatever the caller already had in it.
  return int(elementos.GetSize());
}

BOOL CElemento::ComprobarConexiones(CStringArray* lista) {
  const int vertices = int(sgDameNumeroPuntos(m_idEntidad));
  const int conexiones = int(m_lstSiguientes.GetCount()) + (m_pAnterior ? 1 : 0);
  // One vertex may stay unconnected. An entity with 3 vertices needs 2 connections, counting the
  // upstream link as one: with an upstream element and one downstream it passes (2 <= 2), with the
  // upstream element alone it fails (2 <= 1).
  if (vertices - 1 <= conexiones) return TRUE;
  AnadirIncidencia(lista, TextoConNombre(IDS_ERROR_CONEXIONES_LIBRES), m_idEntidad, kIncidenciaError);
  return FALSE;
}

// The prepared subtree sums answer when they exist and can; otherwise the downstream walk gathers
// the sum of the outlet flows and the largest single one.
BOOL CElemento::CalcularCaudalTomas() {
  double suma = 0, mayor = 0;
  const CSubarboles* subarboles = DameSubarboles();
  const BOOL bien = (subarboles && subarboles->CaudalTomas(*this, suma, mayor)) ||
                    Recorrer(kRecCaudalTomas, &suma, &mayor, nullptr, 0, nullptr, 0);
  // A failed walk leaves the installed flow as it was, because its sum may be partial.
  if (bien) m_dCaudalInstalado = suma;
  const CProntuario* proyecto = DameProyecto();
  const double simultaneidad = proyecto ? proyecto->m_dSimultaneidad : kPorCiento;
  // The simultaneity share never takes the flow below that of the largest outlet. With 200
  // installed, 60 % simultaneity and a largest outlet of 150, the share gives 120 and the result
  // is 150.
  m_dCaudalTomas = std::max(mayor, simultaneidad * m_dCaudalInstalado / kPorCiento);
  return bien;
}

// Picks the design flow by network type, so the type, m_dCaudalTotal and m_dCaudalTomas must be
// set before this runs. With 60 % for rings and a total of 100, a main carries 100 and a ring 60.
// An undetermined type gets 0.
BOOL CElemento::CalcularCaudal() {
  const CProntuario* proyecto = DameProyecto();
  const double anillos = proyecto ? proyecto->m_dCaudalAnillos : kPorCiento;
  switch (m_nTipoRed) {
    case kRedPrincipal: m_dCaudal = m_dCaudalTotal; break;
    case kRedAnillo: m_dCaudal = anillos * m_dCaudalTotal / kPorCiento; break;
    case kRedTomas: m_dCaudal = m_dCaudalTomas; break;
    default: m_dCaudal = 0; break;
  }
  return TRUE;
}

// Fills in a missing flow on mains and rings from the nearest upstream main or ring that has one.
// Outlet and undetermined networks return at once and keep their value, even 0.
BOOL CElemento::HeredarCaudal(CStringArray* lista) {
  if (m_dCaudal > kTolerancia || (m_nTipoRed != kRedPrincipal && m_nTipoRed != kRedAnillo)) return TRUE;
  const CProntuario* proyecto = DameProyecto();
  const double anillos = proyecto ? proyecto->m_dCaudalAnillos : kPorCiento;
  for (const CElemento* anterior = m_pAnterior; anterior; anterior = anterior->m_pAnterior) {
    if (anterior->m_dCaudal <= kTolerancia) continue;
    if (anterior->m_nTipoRed != kRedPrincipal && anterior->m_nTipoRed != kRedAnillo) continue;
    // The flow is converted when the types differ, since a ring carries only its percentage of the
    // total. At 60 %, a main below a ring of 60 gets 60 * 100 / 60 = 100, and a ring below a main
    // of 100 gets 60.
    if (anterior->m_nTipoRed == m_nTipoRed) m_dCaudal = anterior->m_dCaudal;
    else if (m_nTipoRed == kRedPrincipal) m_dCaudal = anterior->m_dCaudal * kPorCiento / anillos;
    else m_dCaudal = anterior->m_dCaudal * anillos / kPorCiento;
    return TRUE;
  }
  // The chain stops here; the user is told which element has no flow to size it by.
  AnadirIncidencia(lista, TextoConNombre(IDS_ERROR_CAUDAL_NO_VALIDO), m_idEntidad, kIncidenciaError);
  return FALSE;
}

BOOL CElemento::CalcularPerdidaAcumulada(CStringArray*, int*) {
  // Compressors and regulating valves set a new pressure, so accumulation restarts at zero here
  // and their own drop is cleared too.
  if (EsCompresor() || EsValvulaReguladora()) {
    m_dPerdidaAcumulada = m_dPerdidaAnterior = m_dPerdida = 0;
    return TRUE;
  }
  // With nothing upstream in the calculation there is no total to add to; the stored drops stay
  // untouched and the caller learns it from the FALSE.
  if (!m_pAnteriorCalculo) return FALSE;
  m_dPerdidaAnterior = m_pAnteriorCalculo->m_dPerdidaAcumulada;
  m_dPerdidaAcumulada = m_dPerdida + m_dPerdidaAnterior;
  return TRUE;
}

namespace {

// Begins with the element it is given, follows the plain upstream links and passes over
// compressors. DameConductoAnterior differs on all three points, so the two are not
// interchangeable.
const CElemento* ConductoAnterior(const CElemento* anterior) {
  for (; anterior; anterior = anterior->m_pAnterior)
    if (anterior->EsConducto()) return anterior;
  return nullptr;
}

}  // namespace

// Entry 0 is the outer diameter of the run that feeds the element; entries 1 and 2 are for other
// runs at its insertion point. Without a feeding run of known diameter it returns FALSE before
// counting anything. The count is added to the caller's number, which must therefore start at a
// known value.
BOOL CElemento::DameDiametrosUnion(double diametros[3], int* numero) {
  const CElemento* conducto = ConductoAnterior(m_pAnterior);
  diametros[0] = conducto ? conducto->DameDiametroExterior() : 0;
  if (diametros[0] <= kTolerancia) return FALSE;
  if (numero) ++*numero;
  DiametrosConductosEnPunto(conducto, diametros, numero);
  return TRUE;
}

CString CElemento::DameSerieConducto() const {
  const CElemento* conducto = ConductoAnterior(m_pAnterior);
  CString serie = conducto ? conducto->DameSerieTuberia() : CString();
  // The project's series is a fallback only: a series named by the feeding run wins. With neither,
  // the result is empty.
  if (const CProntuario* proyecto = DameProyecto(); serie.IsEmpty() && proyecto) serie = proyecto->m_strSerieTuberias;
  return serie;
}

BOOL CElemento::RechazarConsumo(CStringArray* lista, double consumo) {
  // The tolerance decides which text is used: -0.5 is reported as negative with its value, while
  // -0.0000005 counts as null.
  if (consumo < -kTolerancia) {
    CString texto;
    texto.Format(CargarCadena(IDS_ERROR_CONSUMO_NEGATIVO), m_strNombre.GetString(),
                 TextoMagnitud(consumo, kVarCaudal).GetString());
    AnadirIncidencia(lista, texto, m_idEntidad, kIncidenciaError);
  } else {
    AnadirIncidencia(lista, TextoConNombre(IDS_ERROR_CONSUMO_NULO), m_idEntidad, kIncidenciaError);
  }
  return FALSE;
}

void CElemento::DiametrosConductosEnPunto(const CElemento* salvo, double diametros[3], int* numero) const {
  Punto p;
  if (!VerticeElemento(*this, 0, p)) return;
  // Every joint of every riser asks this: the runs are read where they are found, not listed.
  int siguiente = 1;
  ParaElementosEnPunto(kTipoConducto, p.x, p.y, [&](const CElemento* unido) {
    // The feeding run normally has a vertex at this same point; without this test it would be
    // counted twice.
    if (unido == salvo) return true;
    // A run with no diameter yet still takes its place and counts, so a caller can tell a missing
    // run from an unsized one.
    diametros[siguiente++] = unido->DameDiametroExterior();
    if (numero) ++*numero;
    // Stops the search once entry 2 is filled; a third run would write past the end of the array.
    return siguiente <= 2;
  });
}

BOOL CElemento::DameDiametrosDosConexiones(CStringArray* lista, UINT errorConexiones, UINT errorDimensiones,
                                           BOOL fueraDePresupuesto, double diametros[2]) {
  // The zeros matter: entries that are not filled must fail the dimension check below instead of
  // holding stray values.
  double unidos[3] = {0, 0, 0};
  int numero = 0;
  DameDiametrosUnion(unidos, &numero);
  if (numero < 1 || numero > 2) {
    AnadirIncidencia(lista, TextoConNombre(errorConexiones), m_idEntidad, kIncidenciaError);
    if (fueraDePresupuesto) m_bPresupuestar = 0;
    return FALSE;
  }
  diametros[0] = unidos[0];
  // An end with only one run is treated as having the same size on both sides. Runs of 28 and 22
  // give 28 and 22; a single run of 28 gives 28 and 28.
  diametros[1] = numero == 1 ? unidos[0] : unidos[1];
  if (diametros[0] <= kTolerancia || diametros[1] <= kTolerancia) {
    AnadirIncidencia(lista, TextoConNombre(errorDimensiones), m_idEntidad, kIncidenciaError);
    return FALSE;
  }
  return TRUE;
}

// Returns the largest inner diameter among the other runs and level changes that share a
// homogenisation group with this one, or 0 when there is nothing to match. The project's prepared
// groups answer if present; otherwise all elements are scanned.
double CElemento::DameDiametroHomogeneizacion() const {
  if (!m_bHomogeneizar || (!EsConducto() && !EsCambioNivel())) return 0;
  const CProntuario* proyecto = DameProyecto();
  if (!proyecto) return 0;
  if (proyecto->m_pGruposHomogeneizacion) return proyecto->m_pGruposHomogeneizacion->Mayor(*this);
  double mayor = 0;
  for (const CElemento* otro : proyecto->m_arrElementos) {
    if (otro == this || !otro->m_bHomogeneizar || (!otro->EsConducto() && !otro->EsCambioNivel())) continue;
    // Groups are bits, and one in common is enough: 5 and 4 share a group, 5 and 2 do not.
    if (otro->m_nGruposHomogeneizacion & m_nGruposHomogeneizacion) mayor = std::max(mayor, otro->DameDiametroInterior());
  }
  return mayor;
}

// Compares the pressure left at the element with its catalogue, its demand and the permitted drop,
// so pressures and accumulated drops must be calculated first. Only a demand with no absolute
// pressure left returns FALSE; the other findings are recorded and the result stays TRUE.
BOOL CElemento::ComprobarPresiones(CStringArray* lista) {
  const double disponible = m_dPresion - m_dPerdidaAcumulada;
  BOOL correcto = TRUE;
  CString texto;
  double maxima = 0;
  if (DamePresionMaximaCatalogo(maxima) && Mayor(disponible, maxima)) {
    texto.Format(CargarCadena(IDS_AVISO_PRESION_MAXIMA), TextoMagnitud(disponible, kVarPresion).GetString(),
                 m_strNombre.GetString(), TextoMagnitud(maxima, kVarPresion).GetString());
    AnadirIncidencia(lista, texto, m_idEntidad, kIncidenciaAviso);
  }
  double requerida = 0;
  if (DamePresionRequerida(requerida)) {
    // The available pressure is relative to the atmosphere, so adding the atmospheric value gives
    // the absolute one. This test comes first because comparing with the demand means nothing once
    // no pressure is left.
    if (disponible + kPresionAtmosferica <= 0) {
      // No air is left below absolute zero: the flow asked for is more than the network carries.
      texto.Format(CargarCadena(IDS_ERROR_PRESION_BAJO_CERO), TextoMagnitud(disponible, kVarPresion).GetString(),
                   m_strNombre.GetString());
      AnadirIncidencia(lista, texto, m_idEntidad, kIncidenciaError);
      correcto = FALSE;
    } else if (requerida < -kTolerancia) {
      AnadirIncidencia(lista, TextoConNombre(IDS_AVISO_PRESION_RECEPTOR), m_idEntidad, kIncidenciaAviso);
    } else if (Mayor(requerida, disponible)) {
      texto.Format(CargarCadena(IDS_AVISO_PRESION_MINIMA), TextoMagnitud(disponible, kVarPresion).GetString(),
                   m_strNombre.GetString(), TextoMagnitud(requerida, kVarPresion).GetString());
      AnadirIncidencia(lista, texto, m_idEntidad, kIncidenciaAviso);
    }
  } else if (EsValvulaReguladora()) {
    // Warnings 18 and 19 are filed as errors: they count as such in the summary.
    const double regulada = DamePresionRegulacion();
    if (regulada <= kTolerancia) AnadirIncidencia(lista, TextoConNombre(IDS_AVISO_REGULACION_NULA), m_idEntidad, kIncidenciaError);
    if (m_pAnteriorCalculo) {
      // The valve's own accumulated drop was reset to zero, so its inlet pressure has to be read
      // from the element before it.
      const double entrada = m_pAnteriorCalculo->m_dPresion - m_pAnteriorCalculo->m_dPerdidaAcumulada;
      if (Mayor(regulada, entrada)) {
        texto.Format(CargarCadena(IDS_AVISO_VALVULA_INVERTIDA), m_strNombre.GetString(),
                     TextoMagnitud(regulada, kVarPresion).GetString(), TextoMagnitud(entrada, kVarPresion).GetString());
        AnadirIncidencia(lista, texto, m_idEntidad, kIncidenciaError);
      }
    }
  }
  if (EsTuberia() || EsTuboDobladoS() || EsBajante() || EsCambioNivel() || EsAparato()) {
    const CProntuario* proyecto = DameProyecto();
    const double fuente = proyecto ? proyecto->DamePresionRamal(m_idEntidad) : 0;
    const double porcentaje = proyecto ? proyecto->m_dPerdidaMaxRamales : 0;
    // The limit is a percentage of the pressure of the element's branch. With 8 at the source and
    // 5 % allowed the limit is 0.4, so a drop of 0.5 is reported as 6.25 %. The test on fuente
    // keeps the division below from running on zero.
    if (Mayor(m_dPerdidaAcumulada, porcentaje * fuente / kPorCiento) && fuente > kTolerancia) {
      texto.Format(CargarCadena(IDS_AVISO_PERDIDA_MAXIMA), m_strNombre.GetString(),
                   nuConvertFltToIntlStr(m_dPerdidaAcumulada * kPorCiento / fuente, 2, 2).GetString(),
                   nuConvertFltToIntlStr(porcentaje, 2, 2).GetString());
      AnadirIncidencia(lista, texto, m_idEntidad, kIncidenciaError);
    }
  }
  return correcto;
}

// Lets the kind count the joints at its outlet, place the point and choose the symbol. Having
// nothing to join, or a kind that declines to give a point or a symbol, is success; only too many
// joined elements returns FALSE, silently when no list is given.
BOOL CElemento::InsertarAccesorioUnion(CStringArray* lista) {
  int unidos = 0;
  if (!ContarUnionesSalida(unidos) || unidos == 0) return TRUE;
  if (unidos > kMaximoUnidosSalida) {
    if (lista) AnadirIncidencia(lista, TextoConNombre(IDS_ERROR_CONEXION_NO_VALIDA), m_idEntidad, kIncidenciaError);
    return FALSE;
  }
  double x = 0, y = 0, angulo = 0;
  CString simbolo;
  if (!DamePuntoUnionSalida(x, y) || !ElegirAccesorioUnion(unidos, simbolo, angulo)) return TRUE;
  CProntuario* proyecto = DameProyecto();
  // Raised only while the symbol is being inserted and lowered straight after, so no early return
  // may come between the two assignments.
  if (proyecto) proyecto->m_nCapaNuevos = 1;
  sgSimbolo(simbolo, x, y, angulo, proyecto ? proyecto->DameEscalaSimbolos() : 1.0);
  if (proyecto) proyecto->m_nCapaNuevos = 0;
  return TRUE;
}

// Builds a chain of adapters from dimensionB to dimensionA out of one catalogue model and adds
// them to the element's owned auxiliaries. An empty family means the series of the feeding run.
// The result is TRUE even when no adapter is found, which only leaves a warning.
BOOL CElemento::AnadirAdaptadores(double dimensionA, double dimensionB, CStringArray* lista, CString familia,
                                  int tipoAccesorio) {
  if (familia.IsEmpty()) familia = DameSerieConducto();
  const CContextoAplicacion* aplicacion = DameAplicacion();
  // The model's sizes are read in place; a marked size is not available and is passed over.
  std::span<const std::unique_ptr<CDiametroCatalogo>> tamanos;
  const CModeloFiguras* encontrado = nullptr;
  if (aplicacion) {
    const CBaseAccesorio& base = aplicacion->m_baseAccesorios;
    const CString modelo = base.DameModeloPorTipo(familia, tipoAccesorio);
    encontrado = modelo.IsEmpty() ? nullptr : base.BuscarModelo(modelo);
    // When the model or its family is not found the span stays empty, the loop below does nothing
    // and the warning is given.
    if (encontrado && base.BuscarFamiliaDeModelo(modelo)) tamanos = encontrado->Diametros();
  }
  const auto entraPor = [&tamanos](int i, double dimension) -> const CDiametroFigura* {
    const auto* tamano = static_cast<const CDiametroFigura*>(tamanos[std::size_t(i)].get());
    return !tamano->EstaMarcado() && Iguales(tamano->DameDint1(), dimension) ? tamano : nullptr;
  };
  // One pass from the last size to the first: at each size entered by the current dimension, the
  // first of it and the sizes before it with that inlet that reaches A ends the chain; otherwise the
  // one nearest the first size is added and its outlet becomes the current dimension. Each size
  // is added as it is chosen (a size's description is its price code, which the budget line
  // resolves in the price database).
  int anadidos = 0;
  const auto anadir = [&](const CDiametroFigura& tamano) {
    AnadirAccesorioAuxiliar(m_arrAuxiliares.Cambia(), tipoAccesorio, tamano, familia);
    ++anadidos;
  };
  double actual = dimensionB;
  // The index only goes down, so each later adapter must come earlier in the model. From 50 to 20
  // with sizes [32-20, 50-32], index 1 adds 50-32 and makes 32 current, then index 0 enters by 32,
  // reaches 20 and ends the chain.
  for (int i = int(tamanos.size()) - 1; i >= 0; --i) {
    if (!entraPor(i, actual)) continue;
    const CDiametroFigura* primero = nullptr;
    const CDiametroFigura* final = nullptr;
    for (int j = i; j >= 0 && !final; --j) {
      const CDiametroFigura* tamano = entraPor(j, actual);
      if (!tamano) continue;
      if (Iguales(tamano->DameDint2(), dimensionA)) final = tamano;
      // Overwritten at each match, so it ends on the lowest index. It cannot be null after the
      // loop, because size i itself matched.
      primero = tamano;
    }
    if (final) {
      anadir(*final);
      break;
    }
    // A size whose outlet equals its inlet brings the chain no nearer, so it is not added.
    if (!Iguales(primero->DameDint2(), actual)) {
      anadir(*primero);
      actual = primero->DameDint2();
    }
  }
  if (!anadidos) {
    CString texto;
    texto.Format(CargarCadena(IDS_AVISO_ADAPTADOR), m_strNombre.GetString(),
                 TextoMagnitud(dimensionA, kVarDimensiones).GetString());
    AnadirIncidencia(lista, texto, m_idEntidad, kIncidenciaAviso);
  }
  return TRUE;
}
