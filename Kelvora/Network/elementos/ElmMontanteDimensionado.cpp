// The riser's checks, the branch a drop line opens and the sizing of its vertical pipe, by the
// formulas the pipe runs size with.
#include <algorithm>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/Ramal.h"
#include "Kelvora/Network/calculo/MensajesCalculo.h"
#include "Kelvora/Network/calculo/PasadasPerdidas.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/elementos/FormulasDimensionado.h"
#include "Kelvora/Network/res/Cadenas.h"

// A level difference of zero is worth a warning except for kinds 7 to 10, which can be flat. It
// never stops the calculation. A drop line without consumption data does, with FALSE.
BOOL CElmMontante::ComprobarDatos(CStringArray* lista) {
  const bool conDesnivel = m_nTipoMontante < 7 || m_nTipoMontante > 10;
  if (conDesnivel && Iguales(m_dDesnivel, 0))
    AnadirIncidencia(lista, TextoConNombre(IDS_AVISO_DESNIVEL_NULO), m_idEntidad, kIncidenciaAviso);
  if (EsBajante() && !m_bDatosConsumo) {
    AnadirIncidencia(lista, TextoConNombre(IDS_ERROR_APARATO_SIN_VALORES), m_idEntidad, kIncidenciaError);
    return FALSE;
  }
  return TRUE;
}

// Refuses a drop line that has consumption data but a flow not above the tolerance. Missing data
// is left to ComprobarDatos, so it is not reported twice.
BOOL CElmMontante::ComprobarConsumo(CStringArray* lista) {
  if (!EsBajante() || !m_bDatosConsumo || m_dCaudalConsumo > kTolerancia) return TRUE;
  return RechazarConsumo(lista, m_dCaudalConsumo);
}

// A level change opens no branch of its own, so there is nothing to do and it succeeds.
BOOL CElmMontante::CrearRamal(CStringArray*) { return EsBajante() ? CRamal::Crear(*this) : TRUE; }

BOOL CElmMontante::CalcularPerdidaAcumulada(CStringArray* lista, int*) {
  return EsBajante() ? DimensionarTuberiaBajante(lista) : DimensionarTuberiaCambioNivel(lista);
}

BOOL CElmMontante::DimensionarTuberiaBajante(CStringArray* lista) { return DimensionarTuberia(lista, false); }

BOOL CElmMontante::DimensionarTuberiaCambioNivel(CStringArray* lista) { return DimensionarTuberia(lista, true); }

// Takes the loss accumulated upstream, settles the flow and the air's state, picks a forced or a
// calculated diameter, and ends with this riser's own loss added on. A level change continues the
// element before it, using its flow and network type. A drop line uses its own flow and the
// network of outlets.
BOOL CElmMontante::DimensionarTuberia(CStringArray* lista, bool cambioNivel) {
  // Cleared first, so that an early return leaves no loss from an earlier calculation.
  m_dPerdidaAcumulada = m_dPerdidaAnterior = m_dPerdida = 0;
  const CElemento* anterior = DameElementoAnteriorCalculo();
  // Without an element before it, a drop line simply goes on with a previous loss of 0.
  if (anterior) m_dPerdidaAnterior = anterior->DamePerdidaAcumulada();
  if (cambioNivel && !anterior) {
    // Nothing to continue: the chain stops, and the user is told where.
    AnadirIncidencia(lista, TextoConNombre(IDS_ERROR_SIN_CONDUCTO), m_idEntidad, kIncidenciaError);
    return FALSE;
  }
  const CProntuario* proyecto = DameProyecto();
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!proyecto || !aplicacion) return FALSE;

  double diametro = 0, espesor = 0, unidadesCaja = 0;
  CString designacion, codigoPrecio;
  const CString modelo = DameModeloSerie();
  // Looked up before the flow is checked, so a forced size that the catalogue lacks is an error
  // even on a riser without flow.
  if (m_bTamanoForzado) {
    const CBaseTuberiaDiametro* tamano = aplicacion->m_baseTuberia.BuscarDiametro(modelo, m_strReferencia);
    if (!tamano) {
      CString texto;
      texto.Format(CargarCadena(IDS_ERROR_TAMANO_FORZADO), m_strReferencia.GetString());
      AnadirIncidencia(lista, texto, m_idEntidad, kIncidenciaError);
      m_bPresupuestar = 0;
      return FALSE;
    }
    designacion = m_strReferencia;
    diametro = tamano->DameDint();
    espesor = tamano->DameEspesor();
    unidadesCaja = tamano->DameUnidadesCaja();
    codigoPrecio = tamano->DameCodigoPrecio();
  }

  // The check above has already returned for a level change without a previous element, so the
  // pointer can be used here and below.
  const double caudal = cambioNivel ? anterior->DameCaudal() : m_dCaudal;
  if (FlujoAire::Caudal(caudal) <= kTolerancia) {
    // No flow gives no diameter: the riser is told about and left out of the budget.
    AnadirIncidencia(lista, TextoConNombre(IDS_ERROR_CAUDAL_NO_VALIDO), m_idEntidad, kIncidenciaAviso);
    m_bPresupuestar = 0;
    return TRUE;
  }
  // The air enters at the set pressure less what was lost on the way: 7 with a previous loss of
  // 0.2 gives 6.8.
  const FlujoAire aire = FlujoAire::De(caudal, m_dPresion - m_dPerdidaAnterior, proyecto->m_dTemperatura);
  // The formulas that follow cannot work with an absolute pressure of zero or less, so the
  // calculation stops here.
  if (aire.pabs <= 0) {
    AnadirIncidencia(lista, TextoConNombre(IDS_ERROR_PRESION_ABSOLUTA), m_idEntidad, kIncidenciaError);
    return FALSE;
  }
  // The main network and the ring share one speed limit and one minimum diameter; every other type
  // uses the pair for outlets.
  const int tipoRed = cambioNivel ? anterior->DameTipoRed() : kRedTomas;
  const bool principal = tipoRed == kRedPrincipal || tipoRed == kRedAnillo;
  m_dDiV = aire.DiametroPorVelocidad(principal ? proyecto->m_dVelMaxPrincipal : proyecto->m_dVelMaxTomas);
  m_dDmin = principal ? proyecto->m_dDiametroMinPrincipal : proyecto->m_dDiametroMinTomas;
  m_dDJuni = aire.DiametroPorPerdidaUnitaria(proyecto->m_dPerdidaUnitariaMax);
  if (cambioNivel && anterior->EsTuberia()) {
    const int opcion = m_nOpcionDimensionado1;
    // Option 1 turns both kinds of matching on, option 0 follows the project's settings, and any
    // other value turns both off. The group one also needs the riser's own m_bHomogeneizar.
    const bool homogeneizar = opcion == 1 || (opcion == 0 && proyecto->m_bHomogenizarAguasArriba);
    const bool grupos = opcion == 1 || (opcion == 0 && proyecto->m_bHomogenizarAnillos);
    m_dDHom = homogeneizar ? anterior->DameDiametroInterior() : 0;
    m_dDGrp = m_bHomogeneizar && grupos ? anterior->DameDiametroInterior() : 0;
  }

  if (m_bTamanoForzado) {
    // "No comprobar" silences a level change; a drop line is always warned.
    if (!cambioNivel || !m_nOpcionDimensionado2)
      AvisarTamanoForzado(*this, lista, diametro, {m_dDiV, m_dDJuni, m_dDHom, m_dDmin});
  } else {
    // The largest demand rules: with 18.2 from the speed, 16 as the minimum, 21.5 from the unit
    // loss and zeros elsewhere, 21.5 is asked of the catalogue. The group diameter counts for a
    // level change alone.
    const double requerido = std::max({0.0, m_dDiV, m_dDmin, m_dDJuni, m_dDHom, cambioNivel ? m_dDGrp : 0.0});
    if (const CBaseTuberiaDiametro* tamano = aplicacion->m_baseTuberia.DameDiametroMinimo(modelo, requerido)) {
      designacion = tamano->DameReferencia();
      codigoPrecio = tamano->DameCodigoPrecio();
      diametro = tamano->DameDint();
      espesor = tamano->DameEspesor();
      unidadesCaja = tamano->DameUnidadesCaja();
    } else {
      // The calculation goes on with the required diameter itself, so a loss still comes out. Wall
      // thickness, box units and price code stay empty, as there is no catalogue entry behind it.
      TextosSinTamano textos = TextosSinTamanoPasadas(*proyecto, requerido);
      AnadirIncidencia(lista, TextoMensaje(proyecto, IDS_AVISO_SIN_TAMANO_TUBERIA, textos.magnitud, m_strNombre),
                       m_idEntidad, cambioNivel ? kIncidenciaError : kIncidenciaAviso);
      designacion = std::move(textos.designacion);
      diametro = requerido;
    }
  }

  // A diameter below the least accepted one is not stored: the riser keeps its former size data
  // and leaves the budget.
  if (diametro >= kDiametroMinimoAlcanzado) {
    m_dDi = diametro;
    m_dEspesor = espesor;
    m_strReferencia = designacion;
    m_dValorCatalogo = unidadesCaja;
    m_strDescripcion = codigoPrecio;
  } else {
    m_bPresupuestar = 0;
  }
  // Speed and loss follow the diameter settled above, not m_dDi, which may still hold the former
  // value. The accumulated loss then passes to the next element: 0.2 before and 0.05 here give
  // 0.25.
  aire.VelocidadYPerdida(diametro, DameLongitudEquivalente(), m_dVelocidad, m_dPerdida);
  m_dPerdidaAcumulada = m_dPerdidaAnterior + m_dPerdida;
  return TRUE;
}
