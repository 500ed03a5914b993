/*
 * Keeps the stored choices of a run and works out from them its length, series, model, model name
 * and number. The flexible flag picks the branch: a hose reads its own texts and the fittings
 * catalogue, a rigid pipe reads the pipe catalogue. A series that is not forced is looked up at
 * each call, so a change of the project's series reaches those runs without touching them.
 * Serialize, Inicializar and Copiar cover the same stored fields, so a field added to one belongs
 * in all three.
 */
#include "Kelvora/Network/elementos/ElmConducto.h"

#include <cctype>
#include <string_view>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/Numeracion.h"
#include "OstrelaItem/OstrelaItem.h"
#include "Platform/Core/ArchiveValues.h"

IMPLEMENT_SERIAL(CElmConducto, CElemento, 0)

namespace {

// Raise this when the stored fields change, and guard the new field on loading with a version
// test, as the forced-length flag has.
constexpr SHORT kVersionConducto = 3;
constexpr SHORT kVersionLongitudForzada = 3;  // the first version with the forced-length flag

// The image-list entries of the two kinds.
constexpr int kImagenTuberia = 1;
constexpr int kImagenFlexible = 50;

// Pipe-length symbols drawn in pieces of 0.5 m and 1 m.
struct LongitudSimbolo {
  std::string_view simbolo;
  double metros;
};
constexpr LongitudSimbolo kLongitudesPiezas[] = {
    {"KVRF_TUB05_05M", 0.5},  {"KVRF_TUB1_1M", 1.0},    {"KVRF_TUB1_05M", 1.0},   {"KVRF_TUB1-5_05M", 1.5},
    {"KVRF_TUB2_1M", 2.0},    {"KVRF_TUB2_05M", 2.0},   {"KVRF_TUB2-5_05M", 2.5}, {"KVRF_TUB3_1M", 3.0},
    {"KVRF_TUB3_05M", 3.0},   {"KVRF_TUB3-5_05M", 3.5}, {"KVRF_TUB4_1M", 4.0},    {"KVRF_TUB4_05M", 4.0},
    {"KVRF_TUB4-5_05M", 4.5}, {"KVRF_TUB5_1M", 5.0},    {"KVRF_TUB5_05M", 5.0},   {"KVRF_TUB5-5_05M", 5.5},
    {"KVRF_TUB6_1M", 6.0},    {"KVRF_TUB6_05M", 6.0},   {"KVRF_TUB45_1M", 1.0},   {"KVRF_TUB45_05M", 1.0},
};
// Pipe-length symbols drawn in tenths: "KVRF_TUBnn_01M" is nn tenths of a metre, 01 to 58.
constexpr int kDecimasMaximas = 58;

// The tenths a 0.1 m symbol's name gives; 0 for any other name.
int DecimasDeSimbolo(const CString& simbolo) {
  // Read in place: every pipe piece a run is laid with asks this of its symbol.
  const std::string_view nombre = simbolo.str();
  // The 14 characters are the 8 of "KVRF_TUB", two digits and the 4 of "_01M". This check must
  // come first, because positions 8 and 9 are read without any other bounds test.
  if (nombre.size() != 14 || !nombre.starts_with("KVRF_TUB") || !nombre.ends_with("_01M")) return 0;
  const char decenas = nombre[8], unidades = nombre[9];
  // The casts matter: isdigit is undefined for a negative char, which an accented letter can be.
  if (!std::isdigit(static_cast<unsigned char>(decenas)) || !std::isdigit(static_cast<unsigned char>(unidades)))
    return 0;
  // "KVRF_TUB37_01M" gives 3 * 10 + 7 = 37 tenths, that is 3.7 m. "00" and "59" fall outside the
  // range and give 0, the same answer as a name of another form.
  const int decimas = (decenas - '0') * 10 + (unidades - '0');
  return decimas >= 1 && decimas <= kDecimasMaximas ? decimas : 0;
}

// The hose symbols a placed run is made from, with the length they give.
constexpr LongitudSimbolo kFlexibles[] = {
    {"KVRF_TFLEX_1M", 1.0},       {"KVRF_TFLEX_1Mc90D", 1.0},  {"KVRF_TFLEX_1Mc90I", 1.0},
    {"KVRF_TFLEX_1Mc180", 1.0},   {"KVRF_TFLEX_1MXXXXX", 1.0}, {"KVRF_TFLEX_05M", 0.5},
    {"KVRF_TFLEX_05Mc90D", 0.5},  {"KVRF_TFLEX_05Mc90I", 0.5}, {"KVRF_TFLEX_05Mc180", 0.5},
    {"KVRF_TFLEX_05MXXXX", 0.5},
};
constexpr double kDecimasPorMetro = 10.0;

// Returns a reference to avoid a copy. With no project open it refers to a static empty string,
// otherwise to the project's own member, so it must not be kept beyond the project's life.
const CString& SerieProyecto() {
  static const CString kNinguna;
  const CProntuario* proyecto = DameProyecto();
  return proyecto ? proyecto->m_strSerieTuberias : kNinguna;
}

}  // namespace

// The members start at the values Inicializar gives them (a run not drawn yet has no length to
// read): only what the project gives is asked for. Every run of a project being opened is made
// here, to be read over at once.
CElmConducto::CElmConducto() {
  m_nTipo = kTipoConducto;
  m_strSerie = SerieProyecto();  // DameSerie of a run neither forced nor flexible, without a copy
  m_dDi = DameDiametroMinimoProyecto();
}

// The order of the fields is the file format. The base part comes first, then the version header,
// this class's fields and the fixing list, and loading must follow the same sequence as storing.
// If the header fails, the function leaves before any field of the run is read.
void CElmConducto::Serialize(CArchive& ar) {
  CElemento::Serialize(ar);
  SHORT version = kVersionConducto;
  if (!uc::SerializeVersionHeader(ar, kVersionConducto, version)) return;
  if (ar.IsStoring()) {
    ar << m_dLongitud << m_bSerieForzada << m_bTamanoForzado << m_dReservadoA << m_nReservadoB << m_dReservadoC
       << m_nReservadoD << m_bSistemaFijacion << m_nTipoTramo << m_bLongitudForzada << m_bFlexible << m_strSerieFlexible
       << m_strModeloFlexible << m_strTamanoFlexible << m_nMontaje;
  } else {
    kv::archive::LoadValues(ar, m_dLongitud, m_bSerieForzada, m_bTamanoForzado, m_dReservadoA, m_nReservadoB,
                            m_dReservadoC, m_nReservadoD, m_bSistemaFijacion, m_nTipoTramo);
    // Records before version 3 do not hold this flag, and reading it would shift every later
    // field. The member then keeps its earlier value, which is 0 in a newly made run, so the
    // length comes from the symbol.
    if (version >= kVersionLongitudForzada) ar >> m_bLongitudForzada;
    ar >> m_bFlexible >> m_strSerieFlexible >> m_strModeloFlexible >> m_strTamanoFlexible >> m_nMontaje;
  }
  m_arrFijaciones.Serialize(ar);
  AplicarTextoModelo();
}

double CElmConducto::LongitudDeSimbolo(const CString& simbolo, int& flexible) {
  flexible = 0;
  const std::string_view nombre = simbolo.str();
  for (const LongitudSimbolo& manguera : kFlexibles)
    if (nombre == manguera.simbolo) {
      flexible = 1;
      return manguera.metros;
    }
  // A name that is not a tenths symbol arrives here as 0 and gives 0 m. That includes the 0.5 m
  // and 1 m piece symbols, which only DameLongitud looks up.
  return DecimasDeSimbolo(simbolo) / kDecimasPorMetro;
}

BOOL CElmConducto::Inicializar() {
  m_nTipoTramo = 0;
  m_bLongitudForzada = 0;
  m_dLongitud = 0;
  m_strSerie = DameSerie();
  m_bSerieForzada = 0;
  m_bTamanoForzado = 0;
  m_bFlexible = 0;
  m_strSerieFlexible.Empty();
  m_strModeloFlexible.Empty();
  m_strTamanoFlexible.Empty();
  m_dReservadoA = 10.0;
  m_nMontaje = 0;
  m_nReservadoB = 0;
  m_dReservadoC = 8.0;
  m_nReservadoD = 0;
  m_bSistemaFijacion = 0;
  m_arrFijaciones.RemoveAll();
  m_nTipo = kTipoConducto;
  return ReiniciarResultados();
}

// Only the first type is set; the caller's second value stays as it was.
BOOL CElmConducto::DameTiposCatalogo(int& primero, int&) const {
  primero = m_bFlexible ? kImagenFlexible : kImagenTuberia;
  return TRUE;
}

void CElmConducto::Copiar(const CElemento& otro) {
  // Needed because the fixing list is emptied before it is refilled: copying a run onto itself
  // would lose it.
  if (&otro == this) return;
  CElemento::Copiar(otro);
  // An element of another class still hands over its common part, copied above; the run's own
  // fields then stay unchanged.
  const auto* tramo = dynamic_cast<const CElmConducto*>(&otro);
  if (!tramo) return;
  m_bLongitudForzada = tramo->m_bLongitudForzada;
  m_dLongitud = tramo->m_dLongitud;
  m_bSerieForzada = tramo->m_bSerieForzada;
  m_bTamanoForzado = tramo->m_bTamanoForzado;
  m_dReservadoA = tramo->m_dReservadoA;
  m_nReservadoB = tramo->m_nReservadoB;
  m_dReservadoC = tramo->m_dReservadoC;
  m_nReservadoD = tramo->m_nReservadoD;
  m_bSistemaFijacion = tramo->m_bSistemaFijacion;
  m_nTipoTramo = tramo->m_nTipoTramo;
  m_bFlexible = tramo->m_bFlexible;
  m_strSerieFlexible = tramo->m_strSerieFlexible;
  m_strModeloFlexible = tramo->m_strModeloFlexible;
  m_strTamanoFlexible = tramo->m_strTamanoFlexible;
  m_nMontaje = tramo->m_nMontaje;
  m_arrFijaciones.RemoveAll();
  m_arrFijaciones.Append(tramo->m_arrFijaciones);
}

// Hoses and pipes count separately, so each kind has its own sequence of numbers.
BOOL CElmConducto::Numerar(int* contadores) {
  return m_bFlexible ? NumerarCon(*this, contadores, kContadorFlexibles, "TFX")
                     : NumerarCon(*this, contadores, kContadorTuberias, "TUB");
}

// On FALSE, presion is left untouched, so the caller must test the result before using it.
BOOL CElmConducto::DamePresionMaximaCatalogo(double& presion) const {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CBaseTuberiaDiametro* tamano =
      aplicacion ? aplicacion->m_baseTuberia.BuscarDiametro(m_strModelo, m_strReferencia) : nullptr;
  if (!tamano) return FALSE;
  presion = tamano->DamePresionMaxima();
  return TRUE;
}

double CElmConducto::DameLongitud() const {
  if (m_bLongitudForzada || m_bFlexible) return m_dLongitud;
  // A run not drawn yet (every run being read from a file) has no symbol: only the type's caption,
  // which names no piece.
  if (!m_idEntidad) return 0.0;
  const CString simbolo = DameNombreSimbolo();
  // The tenths form is tried first, but the order cannot change the result, since no name in the
  // table ends in "_01M". "KVRF_TUB2-5_05M" gives 0 here and finds its 2.5 m in the table.
  if (const int decimas = DecimasDeSimbolo(simbolo)) return decimas * 0.1;
  for (const LongitudSimbolo& pieza : kLongitudesPiezas)
    if (std::string_view(simbolo.str()) == pieza.simbolo) return pieza.metros;
  return 0.0;
}

CString CElmConducto::DameSerie() const {
  // A hose without a series of its own falls back to the project's pipe series, and
  // DameModeloSerie then searches the fittings catalogue with that name.
  if (m_bFlexible) return m_strSerieFlexible.IsEmpty() ? SerieProyecto() : m_strSerieFlexible;
  return m_bSerieForzada ? m_strSerie : SerieProyecto();
}

// The stored pipe model counts only while the series is forced; otherwise the catalogue is asked
// again, and the text is empty when there is no application context.
CString CElmConducto::DameModeloSerie() const {
  if (m_bFlexible && !m_strModeloFlexible.IsEmpty()) return m_strModeloFlexible;
  if (!m_bFlexible && m_bSerieForzada) return m_strModelo;
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return CString();
  return m_bFlexible ? aplicacion->m_baseAccesorios.DameModeloPorTipo(DameSerie(), kTipoTuboFlexible)
                     : aplicacion->m_baseTuberia.DamePrimerModeloFamilia(DameSerie());
}

// Follows the rigid-pipe branches of DameModeloSerie and does not look at the flexible flag, so it
// is meant for rigid runs. A change to the choice of model there must be repeated here.
const CBaseTuberiaModelo* CElmConducto::DameModeloTuberia(const CBaseTuberia& base, const CProntuario& proyecto) const {
  return m_bSerieForzada ? base.BuscarModelo(m_strModelo) : base.BuscarPrimerModelo(proyecto.m_strSerieTuberias);
}

CString CElmConducto::DameNombreModelo() const {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return CString();
  const CString modelo = DameModeloSerie();
  const CModeloCatalogo* encontrado =
      m_bFlexible ? static_cast<const CModeloCatalogo*>(aplicacion->m_baseAccesorios.BuscarModelo(modelo))
                  : aplicacion->m_baseTuberia.BuscarModelo(modelo);
  return encontrado ? encontrado->DameNombre() : CString();
}

// Reads through the getters, so the run receives the values in effect: an unforced source hands
// over the project's series and its first model, with the forced flag still 0. Length and the
// flexible flag are not taken. The source must be a different run, because the fixing list is
// emptied before the source's list is read.
BOOL CElmConducto::CopiarDatosTramo(const CElmConducto& otro) {
  m_strNombre = otro.DameNombre();
  m_bNombreManual = otro.DameNombreManual();
  m_strSerie = otro.DameSerie();
  m_bSerieForzada = otro.DameSerieForzada();
  m_strModelo = otro.DameModeloSerie();
  m_nTipoTramo = otro.DameTipoTramo();
  m_bTamanoForzado = otro.DameTamanoForzado();
  m_strReferencia = otro.DameReferencia();
  m_bRotular = otro.DameRotular();
  m_bSistemaFijacion = otro.DameSistemaFijacion();
  m_arrFijaciones.RemoveAll();
  m_arrFijaciones.Append(otro.DameListaFijaciones());
  return TRUE;
}
