/*
 * Handles the network's consumption points, with the flow and minimum pressure the user enters.
 * Sizing first fits a connection piece to the pipe run and adds it to the auxiliaries, then finds
 * the element's own size from that piece, through reducers where an outlet needs them. The
 * reference and price code this leaves are read by the results text, the label, the listing and
 * the budget, so those come after it. A gap in the catalogue is recorded as an issue and clears
 * m_bPresupuestar, which keeps the element and its auxiliaries out of the budget.
 */
#include "Kelvora/Network/elementos/ElmAparato.h"

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/Ramal.h"
#include "Kelvora/Network/controles/OstrelaBIM.h"
#include "Kelvora/Network/elementos/DialogosElementos.h"
#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/Numeracion.h"
#include "Kelvora/Network/elementos/Rotulos.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaItem/OstrelaItem.h"
#include "OstrelaUnd/OstrelaUnd.h"

IMPLEMENT_SERIAL(CElmAparato, CElemento, 0)

namespace {

constexpr SHORT kVersionAparato = 1;
constexpr const char* kMarca = "Dravenics";
constexpr const char* kSimboloConector = "KVRF_CONECTOR";
constexpr const char* kSimboloTapon = "KVRF_TAPON";
constexpr const char* kSimboloManguera = "KVRF_MANGUERA";
constexpr int kImagenManguera = 74;
constexpr int kDesplazamientoConector = 6, kDesplazamientoTapon = 8;  // added to the fitting type: its picture
// Fitting types of the connection pieces.
constexpr int kManguito = 0, kConexionHembra = 2, kReduccion = 22;
// Upper limit of reducers in a chain, so that catalogue sizes leading back to one another cannot
// keep the search going for ever.
constexpr int kIntentosReduccion = 100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kMilimetros = 1000.0;
constexpr unsigned short kUnidadPiezas = 14;
constexpr LONG kValorListadoPrimero = 2300;
constexpr int kValoresListado = 6;

}  // namespace

void CElmAparato::Serialize(CArchive& ar) {
  CElemento::Serialize(ar);
  SHORT version = kVersionAparato;
  if (!uc::SerializeVersionHeader(ar, kVersionAparato, version)) return;
  // The stored order of the four values is the file layout: both branches must list them alike,
  // and a change of layout needs a new kVersionAparato.
  if (ar.IsStoring()) ar << m_bValoresUsuario << m_dConsumo << m_dPresionMinima << m_nTipoConexion;
  else ar >> m_bValoresUsuario >> m_dConsumo >> m_dPresionMinima >> m_nTipoConexion;
  m_bValoresUsuario = 1;  // the dialog no longer lets it be cleared
  AplicarTextoModelo();
}

BOOL CElmAparato::Inicializar() {
  m_bValoresUsuario = 1;
  m_nTipoConexion = kAparatoGeneral;
  m_dConsumo = 0;
  m_dPresionMinima = 0;
  m_nTipo = kTipoAparato;
  return ReiniciarResultados();
}

// A connector, cap or hose gets one picture and a second value of 0; with another symbol both
// values are the connection type itself.
BOOL CElmAparato::DameTiposCatalogo(int& primero, int& segundo) const {
  const CString simbolo = DameNombreSimbolo();
  segundo = 0;
  if (simbolo == kSimboloConector) primero = m_nTipoConexion + kDesplazamientoConector;
  else if (simbolo == kSimboloTapon) primero = m_nTipoConexion + kDesplazamientoTapon;
  else if (simbolo == kSimboloManguera) primero = kImagenManguera;
  else primero = segundo = m_nTipoConexion;
  return TRUE;
}

void CElmAparato::Copiar(const CElemento& otro) {
  if (&otro == this) return;
  CElemento::Copiar(otro);
  const auto* aparato = dynamic_cast<const CElmAparato*>(&otro);
  // An element of another class passes on only its base data; the consumption values here then
  // stay as they were.
  if (!aparato) return;
  m_bValoresUsuario = aparato->m_bValoresUsuario;
  m_dConsumo = aparato->m_dConsumo;
  m_dPresionMinima = aparato->m_dPresionMinima;
  m_nTipoConexion = aparato->m_nTipoConexion;
}

void CElmAparato::DameDatosDialogo(CDatosAparato& datos) const {
  CopiarNombreRotulo(*this, datos);
  datos.tipoConexion = m_nTipoConexion;
  datos.serie = DameSerieAparato();
  // The resolved model goes to the dialog, not the stored one, so an element without its own model
  // shows the project's default.
  datos.modelo = DameModeloAparato();
  datos.referencia = m_strReferencia;
  datos.valoresUsuario = m_bValoresUsuario;
  datos.consumo = m_dConsumo;
  datos.presionMinima = m_dPresionMinima;
}

void CElmAparato::TomarDatosDialogo(const CDatosAparato& datos) {
  TomarNombreRotulo(*this, datos);
  m_nTipoConexion = datos.tipoConexion;
  m_strSerie = datos.serie;
  // What comes back becomes the element's own model. A project default returned unchanged is
  // therefore fixed here, and the element no longer follows later changes of that default.
  m_strModelo = datos.modelo;
  m_bValoresUsuario = datos.valoresUsuario;
  m_dConsumo = datos.consumo;
  m_dPresionMinima = datos.presionMinima;
}

BOOL CElmAparato::Editar(CWnd* padre, int*) {
  CDatosAparato datos;
  DameDatosDialogo(datos);
  if (!AbrirDialogo(DameDialogosElementos().aparato, padre, datos)) return FALSE;
  TomarDatosDialogo(datos);
  return TRUE;
}

BOOL CElmAparato::ReiniciarResultados() {
  CElemento::ReiniciarResultados();
  // Set after the base reset, so that the count of one is what stands whatever the base does with
  // it.
  m_nNumeroTomas = 1;  // a consumer counts itself
  return TRUE;
}

BOOL CElmAparato::ComprobarDatos(CStringArray* lista) {
  if (m_bValoresUsuario) return TRUE;
  AnadirIncidencia(lista, TextoConNombre(IDS_ERROR_APARATO_SIN_VALORES), m_idEntidad, kIncidenciaError);
  return FALSE;
}

BOOL CElmAparato::CrearRamal(CStringArray*) { return CRamal::Crear(*this); }

// With user values, a consumption of 0 is refused in a kRedTomas network and accepted in the
// others, while -5 is refused in all. Without user values nothing is judged here; ComprobarDatos
// reports that case.
BOOL CElmAparato::ComprobarConsumo(CStringArray* lista) {
  if (!m_bValoresUsuario || m_dConsumo > kTolerancia) return TRUE;
  // A null one matters only to outlets; a negative one anywhere.
  if (m_nTipoRed != kRedTomas && m_dConsumo >= -kTolerancia) return TRUE;
  return RechazarConsumo(lista, m_dConsumo);
}

BOOL CElmAparato::DimensionarAparato(CStringArray* lista) {
  switch (m_nTipoConexion) {
    case kAparatoTapon: case kAparatoGeneral: return DimensionarTapon(lista);
    case kAparatoEnchufe: return DimensionarEnchufe(lista);
    default: return FALSE;
  }
}

BOOL CElmAparato::Numerar(int* contadores) { return NumerarCon(*this, contadores, kContadorAparatos, "AP"); }

// On FALSE the argument is left untouched, so the caller must not read it as a consumption.
BOOL CElmAparato::DameConsumoDatos(double& consumo) const {
  if (!m_bValoresUsuario) return FALSE;
  consumo = m_dConsumo;
  return TRUE;
}

CString CElmAparato::DameSerieAparato() const { return kMarca; }

CString CElmAparato::DameModeloAparato() const {
  // The connection type doubles as the fitting kind under which the project keeps its default
  // models.
  return m_strModelo.IsEmpty() ? ModeloAccesorioProyecto(m_nTipoConexion) : m_strModelo;
}

CString CElmAparato::DameNombreModeloAparato() const {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CModeloFiguras* modelo = aplicacion ? aplicacion->m_baseAccesorios.BuscarModelo(DameModeloAparato()) : nullptr;
  return modelo ? modelo->DameNombre() : CString();
}

// Answers TRUE so that callers can return it directly: a gap in the catalogue counts as handled,
// unlike the FALSE given when no pipe run is found.
BOOL CElmAparato::FalloDimensionado(CStringArray* lista, const CString& texto) {
  AnadirIncidencia(lista, texto, m_idEntidad, kIncidenciaError);
  m_bPresupuestar = 0;
  return TRUE;
}

// Finds the piece of the given fitting kind that fits the run and adds it to the auxiliaries. On
// null the caller must return resultado: FALSE when no run gives a diameter, TRUE when the
// catalogue lacks the model or the size and the issue has been recorded.
const CDiametroFigura* CElmAparato::DimensionarConexion(CStringArray* lista, int tipo, BOOL& resultado) {
  resultado = TRUE;
  double diametros[3] = {0, 0, 0};
  if (!DameDiametrosUnion(diametros, nullptr)) {
    AnadirIncidencia(lista, TextoConNombre(IDS_ERROR_SIN_CONDUCTO), m_idEntidad, kIncidenciaError);
    resultado = FALSE;
    return nullptr;
  }
  const CContextoAplicacion* aplicacion = DameAplicacion();
  // The piece follows the series of the run it sits on, which may differ from the project's;
  // ModeloAccesorioEnSerie then asks the catalogue instead of the project's defaults.
  const CString serie = DameSerieConducto();
  const CString conexion = ModeloAccesorioEnSerie(tipo, serie);
  if (!aplicacion || !aplicacion->m_baseAccesorios.BuscarModelo(conexion)) {
    FalloDimensionado(lista, TextoConNombre(IDS_ERROR_SIN_MODELO_CONEXION));
    return nullptr;
  }
  const CDiametroFigura* tamano = aplicacion->m_baseAccesorios.DameDiametroPorDimension(conexion, diametros[0], TRUE);
  if (!tamano) {
    CString texto;
    texto.Format(CargarCadena(IDS_ERROR_SIN_TAMANO_CONEXION), m_strNombre.GetString(),
                 TextoMagnitud(diametros[0], kVarDimensiones).GetString());
    FalloDimensionado(lista, texto);
    return nullptr;
  }
  // The piece stays among the auxiliaries even if the caller later finds no size for the element
  // itself; m_bPresupuestar is then 0, so neither is budgeted.
  AnadirAccesorioAuxiliar(m_arrAuxiliares.Cambia(), tipo, *tamano, serie);
  return tamano;
}

void CElmAparato::AsignarTamano(const CDiametroFigura& tamano) {
  m_strReferencia = tamano.DameReferencia();
  m_strDescripcion = tamano.DameCodigoPrecio();
}

// Starts from the second diameter of the connection piece and looks for an outlet of that size,
// adding a reducer after each miss. If the piece ends in 20, the model has no 20 and a reducer
// goes from 20 to 15, the next try looks for 15; a match there leaves one reducer in the
// auxiliaries.
BOOL CElmAparato::DimensionarEnchufe(CStringArray* lista) {
  BOOL resultado = TRUE;
  const CDiametroFigura* conexion = DimensionarConexion(lista, kConexionHembra, resultado);
  if (!conexion) return resultado;
  // The application can be used without a check: DimensionarConexion gives a piece only when there
  // is one. DimensionarTapon relies on the same.
  const CBaseAccesorio& base = DameAplicacion()->m_baseAccesorios;
  const CString modelo = DameModeloAparato();
  if (!base.BuscarModelo(modelo)) return FalloDimensionado(lista, TextoConNombre(IDS_ERROR_SIN_MODELO_APARATO));
  const CString serie = DameSerieConducto();
  const CString reduccion = ModeloAccesorioEnSerie(kReduccion, serie);
  if (!base.BuscarModelo(reduccion)) return FalloDimensionado(lista, TextoConNombre(IDS_ERROR_SIN_REDUCCION));
  double rosca = conexion->DameDint2();
  for (int intento = 0; intento < kIntentosReduccion; ++intento) {
    if (const CDiametroFigura* salida = base.DameDiametroPorDimension(modelo, rosca, TRUE)) {
      AsignarTamano(*salida);
      return TRUE;
    }
    // A reducer that leaves the thread as it is would only be added again at every try.
    const CDiametroFigura* paso = base.DameDiametroPorDimension(reduccion, rosca, TRUE);
    // The same test also ends the search when the catalogue has no reducer for the current thread.
    if (!paso || Iguales(paso->DameDint2(), rosca)) break;
    AnadirAccesorioAuxiliar(m_arrAuxiliares.Cambia(), kReduccion, *paso, serie);
    rosca = paso->DameDint2();
  }
  return FalloDimensionado(lista, TextoConNombre(IDS_ERROR_SIN_CONFIGURACION_ENCHUFE));
}

// The cap is sized on the first diameter of the coupling, while an outlet starts from the second
// diameter of its connection. There are no reducers here, so a single miss ends the search with an
// issue.
BOOL CElmAparato::DimensionarTapon(CStringArray* lista) {
  BOOL resultado = TRUE;
  const CDiametroFigura* manguito = DimensionarConexion(lista, kManguito, resultado);
  if (!manguito) return resultado;
  const CBaseAccesorio& base = DameAplicacion()->m_baseAccesorios;
  const CString modelo = DameModeloAparato();
  if (!base.BuscarModelo(modelo)) return FalloDimensionado(lista, TextoConNombre(IDS_ERROR_SIN_MODELO_APARATO));
  const CDiametroFigura* salida = base.DameDiametroPorDimension(modelo, manguito->DameDint1(), TRUE);
  if (!salida) {
    CString texto;
    texto.Format(CargarCadena(IDS_ERROR_SIN_TAMANO_TAPON), m_strNombre.GetString(), DameNombreModeloAparato().GetString());
    return FalloDimensionado(lista, texto);
  }
  AsignarTamano(*salida);
  return TRUE;
}

CString CElmAparato::DameTextoResultados() const {
  CString texto = m_strNombre;
  const CProntuario* proyecto = DameProyecto();
  if (proyecto && proyecto->m_bCalculado) {
    const double presion = DamePresionDisponible();
    CString linea;
    texto += "\r\n" + DameNombreTipoRed();
    texto += "\r\n" + CargarCadena(IDS_APARATO_MODELO) + DameNombreModeloAparato();
    texto += "\r\n" + CargarCadena(IDS_APARATO_TAMANO) + m_strReferencia;
    linea.Format(CargarCadena(IDS_APARATO_CAUDAL), TextoMagnitud(m_dCaudal, kVarCaudal).GetString());
    texto += "\r\n" + linea;
    linea.Format(CargarCadena(IDS_APARATO_PRESION), TextoMagnitud(presion, kVarPresion).GetString());
    texto += "\r\n" + linea;
    // "<" appears only when the pressure falls short by more than the tolerance: 5 against a
    // minimum of 6 gives "<", while 6 against 6 gives ">".
    linea.Format(" %s %s", presion < m_dPresionMinima - kTolerancia ? "<" : ">",
                 TextoMagnitud(m_dPresionMinima, kVarPresion).GetString());
    texto += linea;
  }
  const_cast<CElmAparato*>(this)->AnadirTextoIncidencias(texto);
  return texto;
}

BOOL CElmAparato::Rotular(double* altura) {
  if (!m_bRotular) return TRUE;
  const double h = altura ? *altura : 0;
  double rotacion = 0;
  DameRotacionGrados(&rotacion);
  int modo = m_nPosicionRotulo;
  if (modo == 0) modo = rotacion >= kPi - kTolerancia ? 6 : 2;
  double x = 0, y = 0;
  const PosicionRotulo& posicion = AnclarRotulo(*this, modo, h, x, y);
  // Each text hangs from the handle of the one before, so the order here is the order in the
  // label, and a text that could not be made ends the chain. Flow and pressure join only with the
  // project's full labelling flag.
  DWORD texto = AnadirRotulo(*this, sgTexto(x, y, posicion.alineacion, m_strNombre, h, 0.0));
  if (texto) texto = AnadirRotulo(*this, sgTexto(texto, m_strReferencia, h, posicion.adjunto));
  const CProntuario* proyecto = DameProyecto();
  if (texto && proyecto && (proyecto->m_nFlags & kFlagRotulacionCompleta)) {
    texto = AnadirRotulo(*this, sgTexto(texto, TextoMagnitud(m_dCaudal, kVarCaudal), h, posicion.adjunto));
    if (texto) AnadirRotulo(*this, sgTexto(texto, TextoMagnitud(DamePresionDisponible(), kVarPresion), h, posicion.adjunto));
  }
  ColorearRotulos();
  return TRUE;
}

BOOL CElmAparato::EscribirListadoAparato(int* contador) {
  // The values go by position, so a new column needs its place here and a larger kValoresListado.
  const CString valores[kValoresListado] = {m_strNombre,
                                            DameNombreModeloAparato(),
                                            m_strReferencia,
                                            cuCadena(m_dConsumo, kVarCaudal, 0, -1, 3),
                                            cuCadena(m_dPresionMinima, kVarPresion, 0, -1, 3),
                                            cuCadena(DamePresionDisponible(), kVarPresion, 0, -1, 3)};
  return EscribirFilaListado(kValorListadoPrimero, valores, 3, contador);
}

BOOL CElmAparato::DameLineasPresupuesto(int) {
  // This return also skips the connection piece and the reducers, which have no budget entry apart
  // from the element's.
  if (!m_bPresupuestar) return TRUE;
  CString descripcion;
  descripcion.Format(CargarCadena(IDS_PRESUPUESTO_APARATO), kMarca, m_strReferencia.GetString());
  if (!m_strDescripcion.IsEmpty()) descripcion += "~" + m_strDescripcion;
  if (!FIEBDC_NuevoElemento(descripcion, "APARATO", kUnidadPiezas, 1.0)) return FALSE;
  return PresupuestarAccesoriosAuxiliares(m_arrAuxiliares);
}

BOOL CElmAparato::Construir3D(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) {
  const double z = cota ? *cota : 0;
  double punto[3] = {0, 0, z};
  sgDamePunto(m_idEntidad, 0, &punto[0], &punto[1]);
  // After a riser the block is placed at the riser's own point instead of the element's; the
  // height stays the one given.
  if (m_pAnterior && m_pAnterior->EsMontante()) sgDamePunto(m_pAnterior->DameIdEntidad(), 0, &punto[0], &punto[1]);
  double diametros[3] = {0, 0, 0};
  const CString simbolo = DameNombreSimbolo();
  // Without a run diameter or a symbol there is nothing to build, which is no failure. The next
  // test does the same for symbols other than the connector and the cap, such as the hose.
  if (!DameDiametrosUnion(diametros, nullptr) || simbolo.IsEmpty()) return TRUE;
  if (simbolo != kSimboloConector && simbolo != kSimboloTapon) return TRUE;
  double rotacion = 0;
  sgDameRotacion(m_idEntidad, &rotacion);
  double eje[3] = {0, 0, 1};
  const LONG id = control.CreateBlockRef(simbolo, 0, punto, eje, rotacion, 0, FALSE);
  if (!id) return FALSE;
  // The catalogue works in mm and the block in metres: 22 becomes 0.022. The parameter must be set
  // before ComputeEntityParams.
  control.SetEntityParamValue(id, "DTUB", diametros[0] / kMilimetros);
  control.ComputeEntityParams(id);
  // Ties the 3D block to the drawing entity; a refused block has returned before this, so it never
  // enters the map.
  mapa.SetAt(id, m_idEntidad);
  return TRUE;
}
