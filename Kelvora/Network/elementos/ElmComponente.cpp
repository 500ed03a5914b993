/*
 * Recognises a piece of line equipment by matching its symbol's name against a table, and takes
 * from the matching row its catalogue type, name prefix, budget text and 3D model. DameClase is
 * asked first by nearly every step, because kSinClase has no row in the table. The one value
 * stored here, the user's fixed loss, becomes the drop of the calculation in ReiniciarResultados.
 * DameModeloCatalogo extracts the plain model name before the catalogues are searched, both for
 * the dryer flow check and for the 3D sizes. Construir3D picks a builder, which inserts a block,
 * sets its parameters and recomputes its geometry last.
 */
#include "Kelvora/Network/elementos/ElmComponente.h"

#include <algorithm>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/ReglaRotulo.h"
#include "Kelvora/Network/controles/OstrelaBIM.h"
#include "Kelvora/Network/elementos/DialogosElementos.h"
#include "Kelvora/Network/elementos/Numeracion.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaItem/OstrelaItem.h"

IMPLEMENT_SERIAL(CElmComponente, CElemento, 0)

namespace {

constexpr SHORT kVersionComponente = 1;
// Divides the typed loss on its way into the calculation and multiplies the drop on its way back
// into the results text, so both places must use the same factor.
constexpr double kMilesimas = 1000.0;
// A single state bit. The builders ask InsertarBloque to set it on every block except a tank's.
constexpr LONG kEstadoEnLinea = 0x40000000;
constexpr unsigned short kUnidadPiezas = 14;

enum class Modelo3D { kNinguno, kDeposito, kSecador, kRefrigerador, kEnLinea, kMedidor };

// What sets one kind apart from another. A new kind needs a row here and a value in
// CElmComponente::Clase at the same position, since the enum value is the index.
struct ClaseComponente {
  const char* simbolo;
  // String resource that opens the budget description.
  UINT textoClase;
  const char* prefijo;  // of their names
  int tipoCatalogo;
  Modelo3D modelo3D;
};

// One row per kind, in the order of CElmComponente::Clase.
constexpr ClaseComponente kTablaClases[CElmComponente::kClases] = {
    {"KVRF_DEPOSITO", IDS_CLASE_DEPOSITO, "DEP", 53, Modelo3D::kDeposito},
    {"KVRF_FILTRO", IDS_CLASE_FILTRO, "FIL", 54, Modelo3D::kEnLinea},
    {"KVRF_PURGADOR", IDS_CLASE_PURGADOR, "PUR", 55, Modelo3D::kEnLinea},
    {"KVRF_SECADOR", IDS_CLASE_SECADOR, "SEC", 56, Modelo3D::kSecador},
    {"KVRF_REFRIGERADOR", IDS_CLASE_REFRIGERADOR, "REF", 57, Modelo3D::kRefrigerador},
    {"KVRF_LUBRICADOR", IDS_CLASE_LUBRICADOR, "LUB", 58, Modelo3D::kEnLinea},
    {"KVRF_MED_CAUDAL", IDS_CLASE_MEDIDOR_CAUDAL, "CAUD", 59, Modelo3D::kMedidor},
    {"KVRF_MED_PRESION", IDS_CLASE_MEDIDOR_PRESION, "PRES", 61, Modelo3D::kMedidor},
    {"KVRF_MED_TEMPER", IDS_CLASE_MEDIDOR_TEMPERATURA, "TEMP", 60, Modelo3D::kMedidor},
};

// Sizes of the 3D models, in millimetres.
constexpr double kDiametroMinimoDeposito = 450, kLongitudMinimaDeposito = 1000;
// Used when the catalogue does not know the model. The minimums above apply to catalogue sizes
// alone.
constexpr double kDiametroDeposito = 500, kLongitudDeposito = 1500;
constexpr double kLadoMinimoSecador = 500;
// In the order DameDimensionesModelo fills them, which is not the order AsignarCaja takes them;
// see Construir3DSecador.
constexpr double kLadosSecador[3] = {500, 500, 1000};
constexpr double kLadosRefrigerador[3] = {500, 630, 1100};  // DimL, DimF, DimH
constexpr short kColorRefrigerador = 150, kColorEnLinea = 8;
constexpr double kDiametroEnLinea = 32, kAlturaEnLinea = 200;
constexpr double kDiametroMedidor = 30, kDiametroRoscaMedidor = 50;

// The text before the first "#"; empty without one.
CString TextoAntesDeAlmohadilla(const CString& texto) {
  // Find gives -1 when there is no "#". With "S1#M20" it gives 2, so Left keeps "S1".
  const int almohadilla = texto.Find('#');
  return almohadilla < 0 ? CString() : texto.Left(almohadilla);
}

// A box-shaped block's length, width and height, then its geometry recomputed.
void AsignarCaja(COstrelaBIM& control, LONG id, double largo, double ancho, double alto) {
  control.SetEntityParamValue(id, "DimL", largo);
  control.SetEntityParamValue(id, "DimF", ancho);
  control.SetEntityParamValue(id, "DimH", alto);
  // Has to follow the three assignments, so that the geometry is worked out from the complete set
  // of sides.
  control.ComputeEntityParams(id);
}

}  // namespace

// Compares the whole symbol name, row by row, on each call, so a change of symbol changes the kind
// at once. The result may be kSinClase, which equals kClases and lies one past the end of the
// table: test for it before using it as an index.
CElmComponente::Clase CElmComponente::DameClase() const {
  const CString simbolo = DameNombreSimbolo();
  for (int clase = 0; clase < kClases; ++clase)
    if (simbolo == kTablaClases[clase].simbolo) return Clase(clase);
  return kSinClase;
}

void CElmComponente::Serialize(CArchive& ar) {
  CElemento::Serialize(ar);
  SHORT version = kVersionComponente;
  // When the version header is refused, neither the loss nor the model text is touched.
  if (!uc::SerializeVersionHeader(ar, kVersionComponente, version)) return;
  if (ar.IsStoring()) ar << m_dPerdidaFija;
  else ar >> m_dPerdidaFija;
  AplicarTextoModelo();
}

BOOL CElmComponente::Inicializar() {
  // Cleared before ReiniciarResultados, which derives m_dPerdida from it.
  m_dPerdidaFija = 0;
  m_nTipo = kTipoComponente;
  return ReiniciarResultados();
}

BOOL CElmComponente::DameTiposCatalogo(int& primero, int&) const {
  const Clase clase = DameClase();
  // Without a kind the type is 0 and the result FALSE. The second type is left as the caller had
  // it.
  primero = clase == kSinClase ? 0 : kTablaClases[clase].tipoCatalogo;
  return clase != kSinClase;
}

void CElmComponente::Copiar(const CElemento& otro) {
  if (&otro == this) return;
  CElemento::Copiar(otro);
  // The source may be another sort of element; then only what CElemento shares is copied and this
  // loss stays.
  if (const auto* componente = dynamic_cast<const CElmComponente*>(&otro)) m_dPerdidaFija = componente->m_dPerdidaFija;
}

BOOL CElmComponente::ReiniciarResultados() {
  CElemento::ReiniciarResultados();
  // Set after the base class has reset its results, so that the fixed loss is what remains. A
  // typed 250 gives a drop of 0.25.
  m_dPerdida = m_dPerdidaFija / kMilesimas;
  return TRUE;
}

void CElmComponente::DameSerieCatalogo(CString& serie) const {
  serie = EsSecador() ? TextoAntesDeAlmohadilla(m_strModelo) : m_strSerie;
}

// Dryers and tanks hold "series#model" and need the part after the "#"; for the other kinds the
// text is already the model's name.
void CElmComponente::DameModeloCatalogo(CString& modelo) const {
  modelo = EsSecador() || EsDeposito() ? DameTextoTrasAlmohadilla(m_strModelo) : m_strModelo;
}

// Warns when a dryer's catalogue flow is below its share of the compressors' flow. It returns TRUE
// on every path, so a dryer that is too small is reported without stopping the calculation.
BOOL CElmComponente::ComprobarCaudalSecado(CStringArray* lista) {
  if (!EsSecador()) return TRUE;
  const CProntuario* proyecto = DameProyecto();
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!proyecto || !aplicacion) return TRUE;
  double caudal = proyecto->DameCaudalCompresores();
  const int secadores = proyecto->ContarSecadores();
  // The flow is shared equally: 900 from the compressors with two dryers asks 450 of each, so a
  // model rated 400 gets the warning. With a count of 0 or 1 the flow stays whole, which also
  // avoids a division by zero.
  if (secadores > 1) caudal /= secadores;
  CString modelo;
  DameModeloCatalogo(modelo);
  const CBaseSecadorModelo* secador = aplicacion->m_baseSecadores.BuscarModelo(modelo);
  // A model the catalogue lacks cannot be judged and passes. The tolerance keeps a rating equal to
  // the share from being reported through rounding.
  if (!secador || secador->DameCaudal() + kTolerancia >= caudal) return TRUE;
  CString texto;
  texto.Format(CargarCadena(IDS_AVISO_SECADOR), m_strNombre.GetString(), modelo.GetString(),
               TextoMagnitud(secador->DameCaudal(), kVarCaudal).GetString(), TextoMagnitud(caudal, kVarCaudal).GetString());
  AnadirIncidencia(lista, texto, m_idEntidad, kIncidenciaAviso);
  return TRUE;
}

BOOL CElmComponente::Numerar(int* contadores) {
  const Clase clase = DameClase();
  if (clase == kSinClase) return FALSE;
  // Each kind has its own counter, found by adding its enum value to the first one: a dryer, value
  // 3, uses kContadorComponentes + 3 and the prefix SEC. Reordering the enum would therefore move
  // the counters too.
  return NumerarCon(*this, contadores, kContadorComponentes + int(clase), kTablaClases[clase].prefijo);
}

BOOL CElmComponente::DameLineasPresupuesto(int) {
  // Being left out of the budget counts as success, so the caller does not take it for a failed
  // line.
  if (!m_bPresupuestar) return TRUE;
  const Clase clase = DameClase();
  CString descripcion = clase == kSinClase ? CString() : CargarCadena(kTablaClases[clase].textoClase);
  if ((clase == kDeposito || clase == kSecador) && !m_strModelo.IsEmpty()) {
    CString serie, modelo;
    DameModeloCatalogo(modelo);
    // Cut here directly because DameSerieCatalogo splits the text for dryers only, and this branch
    // serves tanks as well.
    serie = TextoAntesDeAlmohadilla(m_strModelo);
    // Format writes into descripcion, so its old text is passed from a copy. A tank with "S1#M20"
    // ends as its class text followed by "M20/S1".
    const CString clave = descripcion;
    descripcion.Format("%s %s/%s", clave.GetString(), modelo.GetString(), serie.GetString());
  }
  if (!m_strDescripcion.IsEmpty()) descripcion += "~" + m_strDescripcion;
  return FIEBDC_NuevoElemento(descripcion, "COMPONENTE", kUnidadPiezas, 1.0) != 0;
}

CString CElmComponente::DameTextoResultados() const {
  CString texto = m_strNombre;
  const CProntuario* proyecto = DameProyecto();
  // Flow and loss have a meaning only after a calculation; before it the text is the name and any
  // incidences.
  if (proyecto && proyecto->m_bCalculado) {
    CString modelo, linea;
    DameModeloCatalogo(modelo);
    texto += "\r\n" + DameNombreTipoRed();
    if (!modelo.IsEmpty()) {
      linea.Format(CargarCadena(IDS_RESULTADO_MODELO), modelo.GetString());
      texto += "\r\n" + linea;
    }
    linea.Format(CargarCadena(IDS_RESULTADO_CAUDAL), TextoMagnitud(m_dCaudal, kVarCaudal).GetString());
    texto += "\r\n" + linea;
    linea.Format(CargarCadena(IDS_RESULTADO_PERDIDA), TextoMagnitud(m_dPerdida * kMilesimas, kVarPerdidas).GetString());
    texto += "\r\n" + linea;
  }
  // The cast is needed because AnadirTextoIncidencias is not a const method, while this one is.
  const_cast<CElmComponente*>(this)->AnadirTextoIncidencias(texto);
  return texto;
}

BOOL CElmComponente::Rotular(double* altura) { return RotularPorCuadrante(kRotuloComponente, m_strNombre, altura); }

BOOL CElmComponente::Construir3D(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) {
  const Clase clase = DameClase();
  // An unknown symbol gets no 3D block, and that is not an error. The test also guards the table
  // index that follows.
  if (clase == kSinClase) return TRUE;
  switch (kTablaClases[clase].modelo3D) {
    case Modelo3D::kDeposito: return Construir3DDeposito(control, cota, mapa);
    case Modelo3D::kSecador: return Construir3DSecador(control, cota, mapa);
    case Modelo3D::kRefrigerador: return Construir3DRefrigerador(control, cota, mapa);
    case Modelo3D::kEnLinea: return Construir3DEnLinea(control, cota, mapa);
    case Modelo3D::kMedidor: return Construir3DMedidor(control, cota, mapa);
    case Modelo3D::kNinguno: break;
  }
  return TRUE;
}

// Shared first step of the five builders. They must stop on 0, as the later calls need a valid id.
LONG CElmComponente::InsertarBloque(COstrelaBIM& control, const CString& bloque, double* cota, CMapaEntidades3D& mapa,
                                    short color, BOOL enLinea) {
  const LONG id = InsertarBloqueEnSimbolo(control, bloque, cota, mapa);
  if (!id) return 0;
  control.SetEntityColor(id, color);
  if (enLinea) control.SetEntityState(id, kEstadoEnLinea, TRUE);
  return id;
}

// A result of 0 can also come from a pipe run whose diameter is 0, so callers that need a default
// ask again whether there is a pipe run instead of testing for 0.
double CElmComponente::DameDiametroConductoAnterior() const {
  return m_pAnteriorCalculo && m_pAnteriorCalculo->EsConducto() ? m_pAnteriorCalculo->DameDiametroInterior() : 0;
}

BOOL CElmComponente::Construir3DDeposito(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) {
  double diametro = kDiametroDeposito, longitud = kLongitudDeposito;
  BOOL horizontal = FALSE;
  CString modelo;
  DameModeloCatalogo(modelo);
  const CContextoAplicacion* aplicacion = DameAplicacion();
  double largo = 0, ancho = 0, alto = 0, peso = 0;
  int orientacion = 0, color = 0;
  // On failure the default size, the upright block and the current colour remain.
  if (aplicacion && aplicacion->m_baseDepositos.DameDimensionesModelo(modelo, largo, ancho, alto, orientacion, peso, color)) {
    // A cylinder's width is its diameter; its length lies along the axis of its orientation.
    horizontal = orientacion != 0;
    // Small catalogue sizes are raised to a visible minimum: an upright tank 400 wide and 900 high
    // is drawn 450 by 1000.
    diametro = std::max(ancho, kDiametroMinimoDeposito);
    longitud = std::max(horizontal ? largo : alto, kLongitudMinimaDeposito);
    // Kept in the element, so later drawing uses the catalogue's colour too.
    m_nColor = color;
  }
  const LONG id = InsertarBloque(control, horizontal ? "KVRF_DEPOSITOh" : "KVRF_DEPOSITOv", cota, mapa, short(m_nColor), FALSE);
  if (!id) return FALSE;
  control.SetEntityParamValue(id, "DimD", diametro);
  control.SetEntityParamValue(id, "DimL", longitud);
  control.ComputeEntityParams(id);
  return TRUE;
}

BOOL CElmComponente::Construir3DSecador(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) {
  double lados[3] = {kLadosSecador[0], kLadosSecador[1], kLadosSecador[2]};
  CString modelo;
  DameModeloCatalogo(modelo);
  const CContextoAplicacion* aplicacion = DameAplicacion();
  double peso = 0;
  int color = 0;
  // The cast makes the call use the CBaseEquipos form of DameDimensionesModelo, which takes no
  // orientation. It writes straight into the sides, replacing the defaults.
  if (aplicacion && static_cast<const CBaseEquipos&>(aplicacion->m_baseSecadores)
                        .DameDimensionesModelo(modelo, lados[0], lados[1], lados[2], peso, color)) {
    for (double& lado : lados) lado = std::max(lado, kLadoMinimoSecador);
  }
  m_nColor = color;
  const LONG id = InsertarBloque(control, DameNombreSimbolo(), cota, mapa, short(m_nColor), TRUE);
  if (!id) return FALSE;
  // The first two sides change places: a catalogue size of 700, 600, 1100 gives DimL 600, DimF 700
  // and DimH 1100.
  AsignarCaja(control, id, lados[1], lados[0], lados[2]);
  return TRUE;
}

BOOL CElmComponente::Construir3DRefrigerador(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) {
  const LONG id = InsertarBloque(control, DameNombreSimbolo(), cota, mapa, kColorRefrigerador, TRUE);
  if (!id) return FALSE;
  AsignarCaja(control, id, kLadosRefrigerador[0], kLadosRefrigerador[1], kLadosRefrigerador[2]);
  return TRUE;
}

BOOL CElmComponente::Construir3DEnLinea(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) {
  const LONG id = InsertarBloque(control, DameNombreSimbolo(), cota, mapa, kColorEnLinea, TRUE);
  if (!id) return FALSE;
  const double diametro = DameDiametroConductoAnterior();
  // The block takes the inner diameter of the preceding pipe run, and the fixed one only when the
  // element does not follow a pipe run.
  control.SetEntityParamValue(id, "DimD", m_pAnteriorCalculo && m_pAnteriorCalculo->EsConducto() ? diametro : kDiametroEnLinea);
  control.SetEntityParamValue(id, "DimH", kAlturaEnLinea);
  control.ComputeEntityParams(id);
  return TRUE;
}

BOOL CElmComponente::Construir3DMedidor(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) {
  const LONG id = InsertarBloque(control, DameNombreSimbolo(), cota, mapa, kColorEnLinea, TRUE);
  if (!id) return FALSE;
  const bool conConducto = m_pAnteriorCalculo && m_pAnteriorCalculo->EsConducto();
  const double diametro = DameDiametroConductoAnterior();
  control.SetEntityParamValue(id, "DimDT", conConducto ? diametro : kDiametroMedidor);
  // The factor 10/6 keeps the proportion of the two defaults, 30 and 50: after a pipe of 24 the
  // second diameter is 40.
  control.SetEntityParamValue(id, "DimDR", conConducto ? diametro * 10 / 6 : kDiametroRoscaMedidor);
  control.SetEntityParamValue(id, "V", 0);
  control.ComputeEntityParams(id);
  return TRUE;
}

BOOL CElmComponente::Editar(CWnd* padre, int*) {
  CDatosComponente datos;
  CopiarNombreRotulo(*this, datos);
  datos.clase = DameClase();
  datos.perdida = m_dPerdidaFija;
  datos.modelo = m_strModelo;
  datos.color = m_nColor;
  // The dialog works on a copy, so cancelling leaves the element as it was.
  if (!AbrirDialogo(DameDialogosElementos().componente, padre, datos)) return FALSE;
  TomarNombreRotulo(*this, datos);
  m_dPerdidaFija = datos.perdida;
  // For the other kinds, whatever the dialog returns as model or colour is ignored.
  if (EsDeposito() || EsSecador()) {
    m_strModelo = datos.modelo;
    m_nColor = datos.color;
  }
  constexpr short kSinCambio = -1;
  // Runs for every kind, so the symbol is redrawn with the element's colour even where the dialog
  // could not change it.
  sgSetEntityDrawProperties(m_idEntidad, kSinCambio, kSinCambio, short(m_nColor), kSinCambio);
  return TRUE;
}
