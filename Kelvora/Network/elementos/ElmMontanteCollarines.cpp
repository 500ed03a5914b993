// The riser's saddle clamps and drop fittings: the branch fittings of level changes of kinds 7 to 9
// (clamps by the fixed rows of the catalogue, drop fittings by size) and the fittings at the top of
// a drop line (kind 5: a clamp and a connector sharing a thread; kind 6: a drop fitting).
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/catalogues/ModelosFijos.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/res/Cadenas.h"

namespace {

constexpr int kTipoConexionMacho = 3;
constexpr int kTipoAdaptador = 10;
constexpr int kTipoCollarin = 12;
constexpr int kTipoBajante = 13;
// The riser kinds of the fixed clamp rows: the clamp alone, and with a valve.
constexpr int kMontanteCollarin = 7, kMontanteCollarinValvula = 9;

// The available sizes of the model whose first inner diameter passes the test, in catalogue order.
// Gathered into a list rather than a lazy view: a model has a few dozen sizes, and the fuzzing
// build's clang cannot compile the standard library's views.
template <typename Prueba>
std::vector<const CDiametroFigura*> Tamanos(const CBaseAccesorio& base, const CString& modelo, Prueba prueba) {
  // An empty model name and a model the catalogue lacks both give an empty list, so callers handle
  // them like a model without a fitting size. The pointers lead to the catalogue's own entries and
  // must not be deleted.
  std::vector<const CDiametroFigura*> tamanos;
  const CModeloFiguras* encontrado = modelo.IsEmpty() ? nullptr : base.BuscarModelo(modelo);
  if (!encontrado) return tamanos;
  for (const auto& diametro : encontrado->Diametros()) {
    const auto* tamano = static_cast<const CDiametroFigura*>(diametro.get());
    // A marked size is left out even when its diameter passes the test.
    if (!tamano->EstaMarcado() && prueba(tamano->DameDint1())) tamanos.push_back(tamano);
  }
  return tamanos;
}

}  // namespace

// Stores the size in whichever fitting is the branch one. In arrangement 1 that is m_pAccesorio2,
// which must already exist. In the other, the type is passed back unchanged, so it has to be set
// beforehand. DimensionarTe does both before it calls the catalogue routines.
void CElmMontante::TomarRamal(const CDiametroFigura& tamano, const CString& modelo) {
  if (m_nDisposicion == 1) TomarSegundo(tamano, modelo);
  else TomarPrincipal(tamano, m_nTipoAccesorio, modelo);
}

// Expects the riser's diameter at index 0 and those of the two following lines at 1 and 2, as
// DimensionarTe prepares them.
BOOL CElmMontante::DimensionarConBajante(const double diametros[3], CStringArray* lista) {
  if (!DameAplicacion()) return FALSE;
  // A drop fitting is looked up by one line diameter, so lines of 25 and 32 are refused. The
  // result is still TRUE: the error is in the list and the riser is out of the budget.
  if (!Iguales(diametros[1], diametros[2])) {
    ErrorPiezas(lista, IDS_ERROR_CONEXIONADO_NO_VALIDO);
    return TRUE;
  }
  const CBaseAccesorio& accesorios = DameAplicacion()->m_baseAccesorios;
  const CString serie = m_nDisposicion == 1 ? m_pAccesorio2->DameSerieTexto() : DameSerieAccesorio();
  const CString modelo = accesorios.DameModeloPorTipo(serie, kTipoBajante);
  // The riser and line diameters are tried together first. When no size answers to both, the
  // line's diameter alone decides.
  const CDiametroFigura* tamano = accesorios.DameDiametroPorDimensiones(modelo, diametros[0], diametros[1], TRUE);
  if (!tamano) tamano = accesorios.DameDiametroPorDimension(modelo, diametros[1], TRUE);
  if (!tamano) {
    ErrorPiezas(lista, IDS_ERROR_SIN_TAMANO_ACCESORIO);
    return FALSE;
  }
  TomarRamal(*tamano, modelo);
  // The lines join the drop fitting just taken, whichever of the two it is.
  Adaptar(diametros[1], tamano->DameDint1(), lista);
  if (m_nDisposicion == 0) Adaptar(diametros[2], tamano->DameDint1(), lista);
  return TRUE;
}

BOOL CElmMontante::DimensionarConCollarin(const double diametros[3], CStringArray* lista) {
  return DimensionarCollarinFijo(diametros, false, lista);
}

BOOL CElmMontante::DimensionarConCollarinValvula(const double diametros[3], CStringArray* lista) {
  return DimensionarCollarinFijo(diametros, true, lista);
}

// Finds the fixed row by the line's and the riser's diameters, then takes the clamp, the valve if
// asked for and the adaptors from that row. The pieces are looked up by the row's references
// instead of being sized one by one. Unequal lines and a missing row report an error but return
// TRUE.
BOOL CElmMontante::DimensionarCollarinFijo(const double diametros[3], bool conValvula, CStringArray* lista) {
  CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return FALSE;
  if (!Iguales(diametros[1], diametros[2])) {
    ErrorPiezas(lista, IDS_ERROR_CONEXIONADO_NO_VALIDO);
    return TRUE;
  }
  const FilaCollarin* fila = aplicacion->m_collarinesFijos.Buscar(conValvula ? kMontanteCollarinValvula : kMontanteCollarin, diametros[1], diametros[0]);
  if (!fila) {
    ErrorPiezas(lista, IDS_ERROR_SIN_COMBINACION_ACCESORIOS);
    return TRUE;
  }
  const CProntuario* proyecto = DameProyecto();
  // The thread index picks the same column for the clamp, the valve and the extra pieces, which
  // keeps them matching. Without a project the first column is used.
  const int rosca = proyecto ? proyecto->DameIndiceRosca() : 0;
  // The model is read back from the branch fitting, so DimensionarTe must have assigned it before
  // this runs.
  const CString modelo = m_nDisposicion == 1 ? m_pAccesorio2->DameModelo() : m_strModeloAccesorio;
  if (const CDiametroFigura* collarin = aplicacion->m_baseAccesorios.BuscarDiametro(modelo, fila->collarin[rosca]))
    TomarRamal(*collarin, modelo);
  if (conValvula) {
    // The high-pressure series has a valve of its own on the clamp's outlet.
    m_strModeloValvula = proyecto && proyecto->EsSerieAltaPresion() ? CString(kValvulaCorteAltaPresion) : fila->valvula;
    if (const CDiametroFigura* valvula =
            aplicacion->m_baseValvulas.BuscarDiametro(m_strModeloValvula, fila->referenciaValvula[rosca])) {
      m_strTamanoValvula = valvula->DameReferencia();
      m_strCodigoValvula = valvula->DameCodigoPrecio();
    }
  }
  // The pieces can belong to different models, so each auxiliary is given the model named in its
  // own entry.
  for (const PiezaCollarin& pieza : fila->piezas) {
    if (const CDiametroFigura* tamano = aplicacion->m_baseAccesorios.BuscarDiametro(pieza.modelo, pieza.referencia[rosca]))
      AnadirAccesorioAuxiliar(m_arrAuxiliares.Cambia(), kTipoAdaptador, *tamano)->AsignaModelo(pieza.modelo);
  }
  return TRUE;
}

// For a drop line, DameDiametrosUnion puts its own outer diameter at index 0 and the upstream
// line's at 1 and 2. Both routines below count on that order.
BOOL CElmMontante::DimensionarAccesoriosBajante(CStringArray* lista) {
  double d[3] = {0, 0, 0};
  DameDiametrosUnion(d, nullptr);
  if (m_nTipoMontante == 5) return DimensionarCollarinBajante(d, lista);
  if (m_nTipoMontante == 6) return DimensionarBajanteSimple(d, lista);
  return FALSE;
}

// Looks for a clamp that fits the line and a connector that suits the drop line, joined by an
// equal second dimension. The first such pair in catalogue order wins, with the clamps in the
// outer loop. Each failure has its own message and returns FALSE, before any fitting is stored.
BOOL CElmMontante::DimensionarCollarinBajante(const double diametros[3], CStringArray* lista) {
  if (!DameAplicacion()) return FALSE;
  const CBaseAccesorio& accesorios = DameAplicacion()->m_baseAccesorios;
  const double exterior = diametros[0], linea = diametros[1];
  const CString serieCollarin = DameSerieAccesorio();
  const CString serieConexion = DameSerie();
  const CString collarin = accesorios.DameModeloPorTipo(serieCollarin, kTipoCollarin);
  const CString conexion = accesorios.DameModeloPorTipo(serieConexion, kTipoConexionMacho);
  // The clamp has to match the line's diameter, as no adaptor is added on that side. The connector
  // is merely tested with AlcanzaDimension, because Adaptar can bridge the gap to the drop line
  // afterwards.
  auto collarines = Tamanos(accesorios, collarin, [linea](double d) { return Iguales(d, linea); });
  auto conexiones = Tamanos(accesorios, conexion, [exterior](double d) { return AlcanzaDimension(d, exterior); });
  // The models' names only go into the error texts.
  const auto nombres = [&] {
    return std::pair{accesorios.DameNombreModeloPorTipo(serieCollarin, kTipoCollarin),
                     accesorios.DameNombreModeloPorTipo(serieConexion, kTipoConexionMacho)};
  };
  CString texto;
  if (collarines.empty()) {
    texto.Format(CargarCadena(IDS_ERROR_SIN_TAMANO_TOMA), DameDesignacion().GetString(), m_strNombre.GetString(),
                 TextoMagnitud(linea, kVarDimensiones).GetString());
    ErrorPiezas(lista, texto);
    return FALSE;
  }
  if (conexiones.empty()) {
    const auto [nombreCollarin, nombreConexion] = nombres();
    texto.Format(CargarCadena(IDS_ERROR_SIN_TAMANO_COMBINACION), nombreCollarin.GetString(), nombreConexion.GetString(),
                 m_strNombre.GetString(), TextoMagnitud(exterior, kVarDimensiones).GetString());
    ErrorPiezas(lista, texto);
    return FALSE;
  }
  for (const CDiametroFigura* tamanoCollarin : collarines) {
    for (const CDiametroFigura* tamanoConexion : conexiones) {
      // With clamps whose second dimensions are 20 and 25 and connectors that all have 25, the
      // first clamp is passed over and the second pairs with the first connector.
      if (!Iguales(tamanoCollarin->DameDint2(), tamanoConexion->DameDint2())) continue;
      TomarPrincipal(*tamanoCollarin, kTipoCollarin, collarin);
      // The second fitting must be created before TomarSegundo, which writes through the pointer.
      // TomarSegundo does not set the type either, so that is done here.
      m_pAccesorio2 = std::make_unique<CElmAccesorio>();
      m_pAccesorio2->AsignaTipoAccesorio(kTipoConexionMacho);
      TomarSegundo(*tamanoConexion, conexion);
      Adaptar(exterior, tamanoConexion->DameDint1(), lista);
      AnadirManguitos(lista);
      AnadirCodoHorizontal(lista);
      return TRUE;
    }
  }
  // Reached when both lists have sizes but no pair shares the second dimension.
  const auto [nombreCollarin, nombreConexion] = nombres();
  texto.Format(CargarCadena(IDS_ERROR_SIN_ROSCA_COMBINACION), nombreCollarin.GetString(), nombreConexion.GetString(),
               m_strNombre.GetString());
  ErrorPiezas(lista, texto);
  return FALSE;
}

// Needs a single fitting, whose first diameter matches the line and whose second serves the drop
// line. Unlike the clamp routine, it returns TRUE after reporting a missing size.
BOOL CElmMontante::DimensionarBajanteSimple(const double diametros[3], CStringArray* lista) {
  if (!DameAplicacion()) return FALSE;
  const CBaseAccesorio& accesorios = DameAplicacion()->m_baseAccesorios;
  const double exterior = diametros[0], linea = diametros[1];
  const CString serie = DameSerieAccesorio();
  const CString modelo = accesorios.DameModeloPorTipo(serie, kTipoBajante);
  const CString nombre = accesorios.DameNombreModeloPorTipo(serie, kTipoBajante);
  auto candidatos = Tamanos(accesorios, modelo, [linea](double d) { return Iguales(d, linea); });
  CString texto;
  if (candidatos.empty()) {
    texto.Format(CargarCadena(IDS_ERROR_SIN_TAMANO_TOMA), nombre.GetString(), m_strNombre.GetString(),
                 TextoMagnitud(linea, kVarDimensiones).GetString());
    ErrorPiezas(lista, texto);
    return TRUE;
  }
  // Catalogue order decides between several sizes that would do, since the search stops at the
  // first.
  const auto tamano = std::ranges::find_if(candidatos, [exterior](const CDiametroFigura* t) {
    return AlcanzaDimension(t->DameDint2(), exterior);
  });
  if (tamano == candidatos.end()) {
    texto.Format(CargarCadena(IDS_ERROR_SIN_TAMANO_BAJANTE), nombre.GetString(), m_strNombre.GetString(),
                 TextoMagnitud(linea, kVarDimensiones).GetString(), TextoMagnitud(exterior, kVarDimensiones).GetString());
    ErrorPiezas(lista, texto);
    return TRUE;
  }
  TomarPrincipal(**tamano, kTipoBajante, modelo);
  // Only the drop line's side can need adaptors: the candidates were already filtered to match the
  // line.
  Adaptar(exterior, (*tamano)->DameDint2(), lista);
  AnadirManguitos(lista);
  AnadirCodoHorizontal(lista);
  return TRUE;
}
