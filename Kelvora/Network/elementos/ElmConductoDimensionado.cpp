// Sizing a pipe run: the minimum inner diameter each design criterion asks for, the catalogue size
// (or the check of a forced one), the air velocity and the pressure drop; and the fixing fittings a
// run needs along its length.
#include <algorithm>
#include <cmath>
#include <memory>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/Ramal.h"
#include "Kelvora/Network/calculo/MensajesCalculo.h"
#include "Kelvora/Network/calculo/PasadasPerdidas.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/Fijaciones.h"
#include "Kelvora/Network/elementos/FormulasDimensionado.h"
#include "Kelvora/Network/res/Cadenas.h"

namespace {

constexpr double kLongitudFlexibleInicial = 0.5;          // m
constexpr int kTramoTomas = 3;                            // the run type of distribution to outlets

// What the sizing found: the candidate size and its catalogue data.
struct Candidato {
  double diametro = 0;  // d*, mm
  double espesor = 0;   // e*, mm
  double unidadesCaja = 0;
  CString designacion;
  CString codigoPrecio;
};

// The five minimum diameters, to tell whether a sizing pass changed any.
struct DiametrosMinimos {
  double valores[5];
  bool operator==(const DiametrosMinimos& otros) const {
    for (int i = 0; i < 5; ++i)
      if (std::fabs(valores[i] - otros.valores[i]) > kTolerancia) return false;
    return true;
  }
};

DiametrosMinimos MinimosDe(const CElmConducto& tramo) {
  return {{tramo.m_dDiV, tramo.m_dDmin, tramo.m_dDJuni, tramo.m_dDHom, tramo.m_dDGrp}};
}

// The steps both kinds share; they differ in where the size comes from and how long the run is.
struct Dimensionado {
  // Steps 1 and 2: the drops cleared and the minimum diameters kept as they are on entry.
  Dimensionado(CElmConducto& elTramo, CStringArray* laLista, const CProntuario& elProyecto)
      : tramo(elTramo), lista(laLista), proyecto(elProyecto), conCaudal(Empezar()), entrada(MinimosDe(elTramo)) {}

  CElmConducto& tramo;
  CStringArray* lista;
  const CProntuario& proyecto;
  FlujoAire aire;
  // Initialised last: they read the run once the values above are in place.
  bool conCaudal;
  DiametrosMinimos entrada;

  void Incidencia(UINT id, int tipo, const CString& a, const CString& b = CString(), const CString& c = CString()) {
    Incidencia(tipo, TextoMensaje(&proyecto, id, a, b, c));
  }
  void Incidencia(int tipo, const CString& texto) { tramo.AnadirIncidencia(lista, texto, tramo.DameIdEntidad(), tipo); }

  // Step 5's test: false when there is no valid flow (the flow is read here with step 1).
  bool Empezar() {
    tramo.m_dPerdidaAcumulada = tramo.m_dPerdidaAnterior = tramo.m_dPerdida = 0;
    if (const CElemento* anterior = tramo.DameElementoAnteriorCalculo())
      tramo.m_dPerdidaAnterior = anterior->DamePerdidaAcumulada();
    return FlujoAire::Caudal(tramo.m_dCaudal) > kTolerancia;
  }

  // Step 6: the minimum diameters of every criterion; false (an error) when the absolute pressure
  // at the run is not positive, since no diameter follows from it.
  bool Minimos() {
    const bool principal = tramo.m_nTipoRed == kRedPrincipal || tramo.m_nTipoRed == kRedAnillo;
    const double vmax = principal ? proyecto.m_dVelMaxPrincipal : proyecto.m_dVelMaxTomas;
    const double dmin = principal ? proyecto.m_dDiametroMinPrincipal : proyecto.m_dDiametroMinTomas;
    aire = FlujoAire::De(tramo.m_dCaudal, tramo.m_dPresion - tramo.m_dPerdidaAnterior, proyecto.m_dTemperatura);
    if (aire.pabs <= 0) {
      Incidencia(IDS_ERROR_PRESION_ABSOLUTA, kIncidenciaError, tramo.DameNombre());
      return false;
    }
    tramo.m_dDiV = aire.DiametroPorVelocidad(vmax);
    tramo.m_dDmin = dmin;
    tramo.m_dDJuni = aire.DiametroPorPerdidaUnitaria(proyecto.m_dPerdidaUnitariaMax);
    const int homogeneizacion = tramo.m_nOpcionDimensionado1;
    const bool homogeneizar = homogeneizacion == 1 || (homogeneizacion == 0 && proyecto.m_bHomogenizarAguasArriba);
    tramo.m_dDHom = homogeneizar ? tramo.DameDiametroMaximo() : 0;
    const bool grupos = homogeneizacion == 1 || (homogeneizacion == 0 && proyecto.m_bHomogenizarAnillos);
    tramo.m_dDGrp = tramo.DameHomogeneizar() && grupos ? tramo.DameDiametroHomogeneizacion() : 0;
    return true;
  }

  double Requerido() const {
    return std::max({0.0, tramo.m_dDiV, tramo.m_dDmin, tramo.m_dDJuni, tramo.m_dDHom, tramo.m_dDGrp});
  }

  // Step 7: a forced size below a minimum, in the order of the warnings.
  void AvisarForzado(double diametro) {
    AvisarTamanoForzado(tramo, lista, diametro, {tramo.m_dDiV, tramo.m_dDJuni, tramo.m_dDHom, tramo.m_dDmin});
  }

  // Step 9: the size found is stored when it is a real one; its names move into the run.
  void Guardar(Candidato& c, CString& designacion) {
    if (c.diametro < kDiametroMinimoAlcanzado) {
      tramo.m_bPresupuestar = 0;
      return;
    }
    tramo.m_dDi = c.diametro;
    tramo.m_dEspesor = c.espesor;
    designacion = std::move(c.designacion);
    tramo.AsignaValorCatalogo(c.unidadesCaja);
    tramo.m_strDescripcion = std::move(c.codigoPrecio);
  }

  // Step 5 for a run without a valid flow: a warning and out of the budget; nothing else changes.
  BOOL SinCaudal() {
    Incidencia(IDS_ERROR_CAUDAL_NO_VALIDO, kIncidenciaAviso, tramo.DameNombre());
    tramo.m_bPresupuestar = 0;
    return TRUE;
  }

  // Step 13: whether a minimum diameter moved.
  void Terminar(int* cambiado) const {
    if (cambiado) *cambiado = MinimosDe(tramo) == entrada ? 0 : 1;
  }

  // Steps 10 to 12 over the length given; without a diameter or temperature to divide by, no
  // velocity and no drop of its own.
  void Perdidas(double diametro, double longitud) {
    aire.VelocidadYPerdida(diametro, longitud, tramo.m_dVelocidad, tramo.m_dPerdida);
    tramo.m_dPerdidaAcumulada = tramo.m_dPerdidaAnterior + tramo.m_dPerdida;
  }
};

}  // namespace

BOOL CElmConducto::ReiniciarResultados() {
  CElemento::ReiniciarResultados();
  m_dLongitud = m_bFlexible ? kLongitudFlexibleInicial : DameLongitud();
  m_dDesnivel = 0;
  m_dCotas[0] = m_dCotas[1] = 0;
  m_bMontanteExtremo[0] = m_bMontanteExtremo[1] = 0;
  m_dDi = DameDiametroMinimoProyecto();
  m_dEspesor = 0.8;
  m_dDiV = m_dDmin = m_dDJuni = m_dDHom = m_dDGrp = 0;
  m_nTipoRedTramo = kRedIndeterminada;
  m_bTramoRefMontante = 0;
  m_arrVecinos[0].RemoveAll();
  m_arrVecinos[1].RemoveAll();
  m_bCabezaFlexibles = 0;
  m_sinTamano.reset();
  return TRUE;
}

double CElmConducto::DameDiametroMinimoProyecto() const {
  const CProntuario* proyecto = DameProyecto();
  if (!proyecto) return 0;
  return m_nTipoTramo == kTramoTomas ? proyecto->m_dDiametroMinTomas : proyecto->m_dDiametroMinPrincipal;
}

BOOL CElmConducto::CalcularPerdidaAcumulada(CStringArray* lista, int* cambiado) {
  return m_bFlexible ? DimensionarTuboFlexible(lista, cambiado) : DimensionarTuberia(lista, cambiado);
}

BOOL CElmConducto::DimensionarTuberia(CStringArray* lista, int* cambiado) {
  const CProntuario* proyecto = DameProyecto();
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!proyecto || !aplicacion) return FALSE;
  Dimensionado calculo(*this, lista, *proyecto);
  // A forced length of nothing leaves the run without a drop and out of the budget: said, not silent.
  if (m_bLongitudForzada && DameLongitud() <= kTolerancia)
    calculo.Incidencia(IDS_AVISO_LONGITUD_NULA, kIncidenciaAviso, m_strNombre);
  Candidato candidato;
  const CBaseTuberiaModelo* modelo = DameModeloTuberia(aplicacion->m_baseTuberia, *proyecto);
  if (m_bTamanoForzado) {
    const CBaseTuberiaDiametro* tamano = modelo ? modelo->BuscarDiametro(m_strReferencia) : nullptr;
    if (!tamano) {
      calculo.Incidencia(IDS_ERROR_TAMANO_FORZADO, kIncidenciaError, m_strReferencia);
      m_bPresupuestar = 0;
      return FALSE;
    }
    candidato = {tamano->DameDint(), tamano->DameEspesor(), tamano->DameUnidadesCaja(), m_strReferencia,
                 tamano->DameCodigoPrecio()};
  }
  if (!calculo.conCaudal) return calculo.SinCaudal();
  if (!calculo.Minimos()) return FALSE;
  if (m_bTamanoForzado) {
    if (!m_nOpcionDimensionado2) calculo.AvisarForzado(candidato.diametro);
  } else {
    const double requerido = calculo.Requerido();
    if (const CBaseTuberiaDiametro* tamano = modelo ? modelo->DameDiametroMinimo(requerido) : nullptr) {
      candidato = {tamano->DameDint(), tamano->DameEspesor(), tamano->DameUnidadesCaja(), tamano->DameReferencia(),
                   tamano->DameCodigoPrecio()};
    } else {
      if (!m_sinTamano || m_sinTamano->requerido != requerido || m_sinTamano->nombre != m_strNombre) {
        TextosSinTamano textos = TextosSinTamanoPasadas(*proyecto, requerido);
        m_sinTamano = std::make_unique<SinTamano>(
            SinTamano{requerido, m_strNombre,
                      TextoMensaje(proyecto, IDS_AVISO_SIN_TAMANO_TUBERIA, textos.magnitud, m_strNombre),
                      std::move(textos.designacion)});
      }
      calculo.Incidencia(kIncidenciaError, m_sinTamano->aviso);
      candidato = {requerido, 0, 0, m_sinTamano->designacion, CString()};
    }
  }
  calculo.Guardar(candidato, m_strReferencia);
  CPasadasPerdidas* pasadas = proyecto->m_pPasadasPerdidas;
  calculo.Perdidas(candidato.diametro, pasadas ? pasadas->LongitudEquivalente(*this) : DameLongitudEquivalente());
  calculo.Terminar(cambiado);
  return TRUE;
}

BOOL CElmConducto::DimensionarTuboFlexible(CStringArray* lista, int* cambiado) {
  const CProntuario* proyecto = DameProyecto();
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!proyecto || !aplicacion) return FALSE;
  Dimensionado calculo(*this, lista, *proyecto);
  double longitud = kLongitudFlexibleInicial;
  Candidato candidato;
  const CBaseAccesorio& accesorios = aplicacion->m_baseAccesorios;
  if (m_bTamanoForzado) {
    if (const CBaseAccesorioModelo* modelo = accesorios.BuscarModelo(m_strModeloFlexible)) {
      const auto* tamano = static_cast<const CDiametroFigura*>(modelo->BuscarDiametro(m_strTamanoFlexible));
      if (!tamano) {
        calculo.Incidencia(IDS_ERROR_TAMANO_FORZADO, kIncidenciaError, m_strTamanoFlexible);
        m_bPresupuestar = 0;
        return FALSE;
      }
      candidato = {tamano->DameDint1(), (tamano->DameDint2() - tamano->DameDint1()) / 2, tamano->DameUnidadesCaja(),
                   m_strTamanoFlexible, tamano->DameCodigoPrecio()};
    }
  }
  if (!calculo.conCaudal) return calculo.SinCaudal();
  if (!calculo.Minimos()) return FALSE;
  if (m_bTamanoForzado && candidato.diametro == 0) {
    // A forced size of a model the catalogue lacks: no size to check or price, no velocity, no drop.
    calculo.Incidencia(IDS_ERROR_CAUDAL_NO_VALIDO, kIncidenciaAviso, m_strNombre);
    m_dVelocidad = 0;
  } else if (m_bTamanoForzado) {
    calculo.AvisarForzado(candidato.diametro);  // a hose has no "No comprobar"
  } else {
    const double requerido = calculo.Requerido();
    const CString nombreModelo = DameModeloSerie();
    candidato.diametro = requerido;
    if (const CBaseAccesorioModelo* modelo = accesorios.BuscarModelo(nombreModelo)) {
      if (const auto* tamano =
              static_cast<const CBaseAccesorioDiametro*>(modelo->DameDiametroPorDimension(requerido, TRUE))) {
        candidato = {tamano->DameDint1(), (tamano->DameDint2() - tamano->DameDint1()) / 2, tamano->DameUnidadesCaja(),
                     tamano->DameReferencia(), tamano->DameCodigoPrecio()};
        const double pieza = tamano->DameLongitud() / 1000;
        const CRamalTFlex* cadena =
            EsModeloCadenaLarga(nombreModelo) ? proyecto->BuscarRamalTFlex(m_idEntidad) : nullptr;
        longitud = cadena ? double(cadena->m_arrElementos.GetSize()) * pieza : pieza;
      } else {
        TextosSinTamano textos = TextosSinTamanoPasadas(*proyecto, requerido);
        calculo.Incidencia(IDS_AVISO_SIN_TAMANO_FLEXIBLE, kIncidenciaError, textos.magnitud, m_strNombre);
        candidato.designacion = std::move(textos.designacion);
      }
    }
  }
  calculo.Guardar(candidato, m_strTamanoFlexible);
  calculo.Perdidas(candidato.diametro, longitud);
  m_dLongitud = longitud;
  calculo.Terminar(cambiado);
  return TRUE;
}

BOOL CElmConducto::AnadirAccesoriosMontaje(DWORD categoria, CStringArray*, double* acumulada, double* cubierta) {
  if (!CuentaFijaciones(m_bSistemaFijacion, acumulada, cubierta)) return TRUE;
  const auto longitud = [this] { return std::fabs(DameLongitud()); };
  return AnadirFijaciones(categoria, {m_bSistemaFijacion, m_arrFijaciones, longitud, m_dDi}, m_arrAuxiliares.Cambia(),
                          acumulada, cubierta);
}
