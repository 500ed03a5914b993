/*
 * Sizes, numbers, draws and budgets the fittings that join pipe runs, driven by one table of
 * fitting kinds and one of drawn symbols. Sizing gathers the diameters that meet at the fitting,
 * takes the series of the run, picks the catalogue size for the largest diameter and adds adapters
 * for smaller ends. The reference, price code and diameters it stores feed the label, the budget
 * and the 3D model, so those come after it. The S-bent tube alone also acts like a run: its outlet
 * methods read the neighbours that BuscarConexiones has found.
 */
#include "Kelvora/Network/elementos/ElmAccesorio.h"

#include <algorithm>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/elementos/DialogosElementos.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/ReglaRotulo.h"
#include "Kelvora/Network/controles/OstrelaBIM.h"
#include "Kelvora/Network/elementos/Numeracion.h"
#include "Kelvora/Network/elementos/Uniones.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaItem/OstrelaItem.h"

// MFC writes the class name into the archive, so renaming the class would break the reading of
// stored projects. The layout has its own version, kVersionAccesorio, handled in Serialize.
IMPLEMENT_SERIAL(CElmAccesorio, CElemento, 0)

namespace {

constexpr SHORT kVersionAccesorio = 1;
constexpr const char* kMarca = "Dravenics";
constexpr int kTipoAdaptador = 10;
constexpr unsigned short kUnidadPiezas = 14;
// How an S-bent tube reads the joint tables: its own direction turned, 180 taken exactly.
constexpr ReglasUnion kReglasTuboDobladoS{kGiroTuboDobladoS, false, true};

// The 3D block of each drawn fitting with one; the S-bent tube is a tube, the rest have none.
struct Bloque3D {
  const char* simbolo;
  const char* nombre;
  bool conDerivacion;  // whether the block takes the second diameter as its branch
};
constexpr Bloque3D kBloques3D[] = {{"KVRF_ACCES01", "KVRF_UNION", false},
                                   {"KVRF_ACCES02", "KVRF_UNION", false},
                                   {"KVRF_ACCES03", "KVRF_TE", true},
                                   {"KVRF_ACCES04", "KVRF_CODO_90", false}};
constexpr double kMetrosPorMilimetro = 0.001;
constexpr double kFraccionInteriorTubo = 0.95;
constexpr double kRetranqueoTubo = 0.01;  // m
constexpr short kColorTubo = 150;

enum class Serie { kProyecto, kMarca, kNinguna };

// One row per fitting kind: its image-list entries (the second -1 when it has one), the series
// DameSerie gives and the one SerieDeAccesorio gives (kNinguna: no series / the empty text), and
// whether it is sized by the pipe diameter.
struct TipoAccesorio {
  int imagen1, imagen2;
  Serie serie, seriePorTipo;
  bool porDiametro;
};
constexpr Serie P = Serie::kProyecto, M = Serie::kMarca, N = Serie::kNinguna;
// The index is the fitting kind, which is also what archives store, so rows must keep their
// places. The two series columns differ in three rows: kind 26 has the brand in DameSerie but an
// empty text in SerieDeAccesorio, while 52 and 53 have no series in DameSerie and the pipe series
// in SerieDeAccesorio.
constexpr TipoAccesorio kTipos[kUltimoTipoAccesorio + 1] = {
    {2, 3, P, P, true},    {4, -1, P, P, true},   {5, -1, P, P, true},   {6, -1, P, P, true},   // 0-3
    {7, 8, P, P, true},    {9, -1, P, P, true},   {10, 11, P, P, true},  {12, -1, P, P, true},  // 4-7
    {13, -1, P, P, true},  {50, -1, P, P, true},  {16, -1, P, P, true},  {14, 15, P, P, true},  // 8-11
    {17, -1, M, M, true},  {18, -1, M, M, true},  {19, 20, M, M, false}, {22, -1, M, M, false}, // 12-15
    {23, 24, M, M, false}, {25, -1, M, M, false}, {26, -1, M, M, false}, {27, -1, M, M, false}, // 16-19
    {28, -1, M, M, false}, {29, -1, M, M, false}, {30, -1, M, M, true},  {31, -1, M, M, true},  // 20-23
    {32, -1, M, M, true},  {33, -1, M, M, true},  {33, -1, M, N, true},  {34, -1, M, M, true},  // 24-27
    {34, -1, M, M, true},  {35, -1, M, M, true},  {36, -1, M, M, true},  {37, -1, M, M, false}, // 28-31
    {38, -1, M, M, false}, {39, -1, M, M, false}, {40, -1, M, M, false}, {41, -1, M, M, false}, // 32-35
    {42, -1, M, M, true},  {43, -1, M, M, true},  {44, -1, M, M, true},  {45, -1, M, M, true},  // 36-39
    {46, -1, M, M, true},  {47, -1, M, M, true},  {48, -1, M, M, true},  {49, -1, M, M, false}, // 40-43
    {75, -1, M, M, false}, {76, -1, M, M, false}, {77, -1, M, M, false}, {78, -1, M, M, true},  // 44-47
    {79, -1, M, M, false}, {80, -1, M, M, false}, {81, -1, M, M, false}, {87, -1, N, N, false}, // 48-51
    {89, -1, N, P, false}, {90, -1, N, P, false}, {91, -1, P, P, false},                        // 52-54
};

// Null for a kind outside the table. The kind can come from an archive or a caller, so it is
// checked here before it is used as an index.
const TipoAccesorio* Tipo(int tipo) { return tipo >= 0 && tipo <= kUltimoTipoAccesorio ? &kTipos[tipo] : nullptr; }

CString SerieProyecto() {
  const CProntuario* proyecto = DameProyecto();
  return proyecto ? proyecto->m_strSerieTuberias : CString();
}

CString TextoSerie(Serie serie, const CString& serieProyecto) {
  if (serie == Serie::kMarca) return kMarca;
  return serie == Serie::kNinguna ? CString() : serieProyecto;
}

// The drawn fittings: symbol, kind, the counter and prefix of their names.
struct SimboloAccesorio {
  const char* simbolo;
  int tipo;
  int contador;  // index among the project's four fitting counters
  const char* prefijo;  // of their names
};
// KVRF_ACCES01 and 02 share counter 0 and the prefix UNI, and 04 and 05 share counter 2 and COD,
// so each pair is numbered in one sequence.
constexpr SimboloAccesorio kSimbolos[] = {
    {"KVRF_ACCES01", 0, 0, "UNI"}, {"KVRF_ACCES02", 1, 0, "UNI"}, {"KVRF_ACCES03", 4, 1, "TE"},
    {"KVRF_ACCES04", 6, 2, "COD"}, {"KVRF_ACCES05", 8, 2, "COD"}, {"KVRF_ACCES06", 54, 3, "TDS"},
};

const SimboloAccesorio* SimboloDe(const CString& simbolo) {
  for (const SimboloAccesorio& s : kSimbolos)
    if (simbolo == s.simbolo) return &s;
  return nullptr;
}

}  // namespace

CString SerieDeAccesorio(int tipo) { return SerieDeAccesorio(tipo, SerieProyecto()); }

CString SerieDeAccesorio(int tipo, const CString& serieProyecto) {
  const TipoAccesorio* fila = Tipo(tipo);
  return fila ? TextoSerie(fila->seriePorTipo, serieProyecto) : CString();
}

bool EsAccesorioPorDiametro(int tipo) {
  const TipoAccesorio* fila = Tipo(tipo);
  return fila && fila->porDiametro;
}

BOOL PresupuestarAccesoriosAuxiliares(const CListaElementos& auxiliares) {
  for (const CElemento* auxiliar : auxiliares) {
    // The static_cast below makes no check of its own, so only elements that answer EsAccesorio
    // may reach it.
    if (!auxiliar->EsAccesorio()) continue;
    const CString texto = static_cast<const CElmAccesorio*>(auxiliar)->DescripcionPresupuesto();
    if (!FIEBDC_NuevoElemento(texto, "ACCESORIO", kUnidadPiezas, 1.0)) return FALSE;
  }
  return TRUE;
}

void CElmAccesorio::Serialize(CArchive& ar) {
  CElemento::Serialize(ar);
  SHORT version = kVersionAccesorio;
  // A refused header leaves the kind as it was and skips AplicarTextoModelo. The kind must follow
  // the base data and the header in both directions, or reading falls out of step with writing.
  if (!uc::SerializeVersionHeader(ar, kVersionAccesorio, version)) return;
  if (ar.IsStoring()) ar << m_nTipoAccesorio;
  else ar >> m_nTipoAccesorio;
  AplicarTextoModelo();
}

BOOL CElmAccesorio::Inicializar() {
  m_nTipoAccesorio = 0;
  m_nTipo = kTipoAccesorio;
  return ReiniciarResultados();
}

// A symbol missing from the table gives 0, the same answer as KVRF_ACCES01.
int CElmAccesorio::DameTipoPorSimbolo() const {
  const SimboloAccesorio* simbolo = SimboloDe(DameNombreSimbolo());
  return simbolo ? simbolo->tipo : 0;
}

BOOL CElmAccesorio::DameTiposCatalogo(int& primero, int& segundo) const {
  primero = 0;
  const TipoAccesorio* fila = Tipo(m_nTipoAccesorio);
  if (!fila) return FALSE;
  primero = fila->imagen1;
  // Written only for kinds with a second picture: kind 4 gives 7 and 8, while kind 5 gives 9 and
  // leaves segundo as the caller set it.
  if (fila->imagen2 >= 0) segundo = fila->imagen2;
  return TRUE;
}

void CElmAccesorio::Copiar(const CElemento& otro) {
  if (&otro == this) return;
  CElemento::Copiar(otro);
  // The source may be an element of another class; then only the base data is taken and the kind
  // stays.
  if (const auto* accesorio = dynamic_cast<const CElmAccesorio*>(&otro)) m_nTipoAccesorio = accesorio->m_nTipoAccesorio;
}

// The array must reach index kContadorAccesorios + 3, the highest counter in kSimbolos. A symbol
// not listed there gives FALSE before NumerarCon is called.
BOOL CElmAccesorio::Numerar(int* contadores) {
  const SimboloAccesorio* simbolo = SimboloDe(DameNombreSimbolo());
  return simbolo && NumerarCon(*this, contadores, kContadorAccesorios + simbolo->contador, simbolo->prefijo);
}

BOOL CElmAccesorio::ReiniciarResultados() {
  CElemento::ReiniciarResultados();
  m_dDimension1 = m_dDimension2 = 18.0;
  m_strReferencia.Empty();
  m_strSerie.Empty();  // the run's series, taken again by the sizing
  // Neighbours from an earlier calculation must not survive into the next one; BuscarConexiones
  // looks for them again.
  m_arrConexiones[0].RemoveAll();
  m_arrConexiones[1].RemoveAll();
  return TRUE;
}

// Fitting sizes are matched on their first diameter.
BOOL CElmAccesorio::DamePresionMaximaCatalogo(double& presion) const {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CDiametroFigura* tamano =
      aplicacion ? aplicacion->m_baseAccesorios.DameDiametroPorDimension(m_strModelo, m_dDimension1, TRUE) : nullptr;
  if (!tamano) return FALSE;
  presion = tamano->DamePresionMaxima();
  return TRUE;
}

// The kind is handed back even when the answer is FALSE; the series is then left untouched.
BOOL CElmAccesorio::DameSerie(CString& serie, int& tipo) const {
  tipo = m_nTipoAccesorio;
  const TipoAccesorio* fila = Tipo(m_nTipoAccesorio);
  if (!fila || fila->serie == Serie::kNinguna) return FALSE;
  serie = TextoSerie(fila->serie, SerieTuberias());
  return TRUE;
}

CString CElmAccesorio::DameSerieTexto() const { return SerieDeAccesorio(m_nTipoAccesorio, SerieTuberias()); }

CString CElmAccesorio::SerieTuberias() const { return m_strSerie.IsEmpty() ? SerieProyecto() : m_strSerie; }

// The element's own model wins over the series. Without one the answer depends on m_strSerie, so
// it can change once Dimensionar has set the series of the run.
CString CElmAccesorio::DameModeloAccesorio() const {
  if (!m_strModelo.IsEmpty()) return m_strModelo;
  const CContextoAplicacion* aplicacion = DameAplicacion();
  return aplicacion ? aplicacion->m_baseAccesorios.DameModeloPorTipo(DameSerieTexto(), m_nTipoAccesorio) : CString();
}

CString CElmAccesorio::DameDescripcionModelo() const {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CBaseAccesorioModelo* modelo =
      aplicacion ? aplicacion->m_baseAccesorios.BuscarModelo(DameModeloAccesorio()) : nullptr;
  return modelo ? modelo->DameNombre() : CString();
}

// The brand goes in for every kind, those of the project's pipe series included. The price code is
// what the sizing has put in m_strDescripcion.
CString CElmAccesorio::DescripcionPresupuesto() const {
  return TextoPresupuestoAccesorio(m_nTipoAccesorio, kMarca, m_strReferencia, m_strDescripcion);
}

// The text is found by adding the kind to the first identifier, so kind 54 loads
// IDS_PRESUPUESTO_ACCESORIO + 54: the string resources must stay consecutive, in the order of the
// kinds. An empty price code leaves out the "~" too.
CString TextoPresupuestoAccesorio(int tipo, const CString& serie, const CString& referencia, const CString& codigo) {
  CString descripcion;
  descripcion.Format(CargarCadena(UINT(IDS_PRESUPUESTO_ACCESORIO + tipo)), serie.GetString(), referencia.GetString());
  if (!codigo.IsEmpty()) descripcion += "~" + codigo;
  return descripcion;
}

CString ModeloAccesorioProyecto(int tipo) {
  const CProntuario* proyecto = DameProyecto();
  // The project's list has its own length, so the kind is checked against that and not against
  // kUltimoTipoAccesorio.
  if (!proyecto || tipo < 0 || tipo >= proyecto->m_arrModelosAccesorios.GetSize()) return CString();
  return proyecto->m_arrModelosAccesorios[tipo];
}

CString ModeloAccesorioEnSerie(int tipo, const CString& serie) {
  const CProntuario* proyecto = DameProyecto();
  // Without a project this branch is taken as well, and ModeloAccesorioProyecto then gives the
  // empty text.
  if (!proyecto || serie == proyecto->m_strSerieTuberias) return ModeloAccesorioProyecto(tipo);
  const CContextoAplicacion* aplicacion = DameAplicacion();
  return aplicacion ? aplicacion->m_baseAccesorios.DameModeloPorTipo(SerieDeAccesorio(tipo, serie), tipo) : CString();
}

// Fills the fitting straight from the catalogue size, so it can be budgeted without a sizing of
// its own. The pointer returned is the same object the list holds, for a caller that wants to set
// more on it.
CElmAccesorio* AnadirAccesorioAuxiliar(CListaElementos& auxiliares, int tipo, const CDiametroFigura& tamano,
                                       const CString& serie) {
  auto* accesorio = new CElmAccesorio;
  accesorio->AsignaTipoAccesorio(tipo);
  accesorio->m_strSerie = serie;
  accesorio->AsignaReferencia(tamano.DameReferencia());
  accesorio->AsignaDescripcion(tamano.DameCodigoPrecio());
  accesorio->AsignaValorCatalogo(tamano.DameUnidadesCaja());
  accesorio->AsignaDimensiones(tamano.DameDint1(), tamano.DameDint2());
  auxiliares.Add(accesorio);
  return accesorio;
}

// The dialog works on a copy of the data, so a cancelled one leaves the element and its layer
// untouched.
BOOL CElmAccesorio::Editar(CWnd* padre, int*) {
  CDatosAccesorio datos;
  CopiarNombreRotulo(*this, datos);
  datos.tipo = m_nTipoAccesorio;
  datos.serie = DameSerieTexto();
  datos.modelo = DameModeloAccesorio();
  datos.referencia = m_strReferencia;
  if (!AbrirDialogo(DameDialogosElementos().accesorio, padre, datos)) return FALSE;
  TomarNombreRotulo(*this, datos);
  if (datos.pasarACapaEsquema) sgCambiaEntidadDeCapa(m_idEntidad, sgDameIdenCapa(kCapaEsquema));
  return TRUE;
}

BOOL CElmAccesorio::Rotular(double* altura) { return RotularPorCuadrante(kRotuloAccesorio, m_strReferencia, altura); }

// A null height counts as 0. FALSE means that the control refused the model; a symbol without a
// block, such as KVRF_ACCES05, passes through the loop and gives TRUE with nothing built.
BOOL CElmAccesorio::Construir3D(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) {
  const CString simbolo = DameNombreSimbolo();
  const double z = cota ? *cota : 0;
  if (simbolo == "KVRF_ACCES06") {
    double p0[3] = {0, 0, z}, p1[3] = {0, 0, z};
    sgDamePunto(m_idEntidad, 0, &p0[0], &p0[1]);
    sgDamePunto(m_idEntidad, 1, &p1[0], &p1[1]);
    // From a diameter in mm to a radius in m: 18 gives 0.5 * 18 * 0.001 = 0.009, and the inner
    // radius is 0.95 * 0.009 = 0.00855.
    const double exterior = 0.5 * m_dDimension1 * kMetrosPorMilimetro;
    // A line the control refuses is not entered in the map: the fitting then has no model.
    const INT_PTR antes = mapa.GetCount();
    CrearTubo3D(control, p0, p1,
                {exterior, kFraccionInteriorTubo * exterior, {kRetranqueoTubo, kRetranqueoTubo}, kColorTubo}, mapa);
    return mapa.GetCount() > antes ? TRUE : FALSE;
  }
  for (const auto& bloque : kBloques3D) {
    if (simbolo != bloque.simbolo) continue;
    const LONG id = InsertarBloqueEnSimbolo(control, bloque.nombre, cota, mapa);
    if (!id) return FALSE;
    // The block takes its diameters in metres, so 18 mm goes in as 0.018. ComputeEntityParams has
    // to follow the last parameter, or the block would be worked out without it.
    control.SetEntityParamValue(id, "DTUB", m_dDimension1 * kMetrosPorMilimetro);
    if (bloque.conDerivacion) control.SetEntityParamValue(id, "DBAJ", m_dDimension2 * kMetrosPorMilimetro);
    control.ComputeEntityParams(id);
    break;
  }
  return TRUE;
}

CString CElmAccesorio::DameTextoResultados() const {
  CString texto = m_strNombre;
  const CProntuario* proyecto = DameProyecto();
  if (proyecto && proyecto->m_bCalculado) {
    texto += "\r\n" + DameNombreTipoRed();
    texto += "\r\n" + CargarCadena(IDS_ACCESORIO_MODELO) + DameDescripcionModelo();
    texto += "\r\n" + CargarCadena(IDS_ACCESORIO_TAMANO) + m_strReferencia;
    // The first adapter brings the heading and the later ones are joined with " + ", so two of
    // them read as heading, A + B on one line. Without adapters there is no such line.
    bool primero = true;
    for (const CElemento* auxiliar : m_arrAuxiliares) {
      if (!auxiliar->EsAccesorio()) continue;
      if (primero) texto += "\r\n" + CargarCadena(IDS_ACCESORIO_ADAPTADORES);
      texto += (primero ? " " : " + ") + auxiliar->DameDescripcion();
      primero = false;
    }
    CString caudal;
    caudal.Format(CargarCadena(IDS_ACCESORIO_CAUDAL), TextoMagnitud(m_dCaudal, kVarCaudal).GetString());
    texto += "\r\n" + caudal;
  }
  const_cast<CElmAccesorio*>(this)->AnadirTextoIncidencias(texto);
  return texto;
}

BOOL CElmAccesorio::DameLineasPresupuesto(int) {
  // An element kept out of the budget takes its auxiliaries with it and still answers TRUE; FALSE
  // is left for a refusal by the price library.
  if (!m_bPresupuestar) return TRUE;
  if (!FIEBDC_NuevoElemento(DescripcionPresupuesto(), "ACCESORIO", kUnidadPiezas, 1.0)) return FALSE;
  return PresupuestarAccesoriosAuxiliares(m_arrAuxiliares);
}

// Kinds 4 and 5 have three ends and the other listed kinds two. A kind outside the list answers
// FALSE; auxiliary fittings get their size from AnadirAccesorioAuxiliar instead.
BOOL CElmAccesorio::DimensionarAccesorio(CStringArray* lista) {
  switch (m_nTipoAccesorio) {
    case 0: case 1: case 2: case 3: case 6: case 7: case 8: case kAccesorioTuboDobladoS:
      return DimensionarDosConexiones(lista);
    case 4: case 5:
      return DimensionarTresConexiones(lista);
    default:
      return FALSE;
  }
}

BOOL CElmAccesorio::DimensionarDosConexiones(CStringArray* lista) {
  double diametros[2] = {0, 0};
  if (!DameDiametrosDosConexiones(lista, IDS_ERROR_CONEXIONES_LIBRES, IDS_ERROR_SIN_DIMENSIONES, FALSE, diametros))
    return FALSE;
  return Dimensionar(lista, diametros, 2);
}

BOOL CElmAccesorio::DimensionarTresConexiones(CStringArray* lista) {
  double diametros[3] = {0, 0, 0};
  int numero = 0;
  DameDiametrosUnion(diametros, &numero);
  // The number of diameters found decides here, not the return value of DameDiametrosUnion.
  if (numero < 1 || numero > 3) {
    AnadirIncidencia(lista, TextoConNombre(IDS_ERROR_CONEXIONES_LIBRES), m_idEntidad, kIncidenciaError);
    return FALSE;
  }
  if (numero == 1) diametros[1] = diametros[0];
  // Two diameters fill the third place with the second one: 28 and 22 become 28, 22, 22.
  if (numero == 2) diametros[2] = diametros[1];
  if (std::all_of(diametros, diametros + 3, [](double d) { return d <= kTolerancia; })) {
    AnadirIncidencia(lista, TextoConNombre(IDS_ERROR_SIN_DIMENSIONES), m_idEntidad, kIncidenciaError);
    return FALSE;
  }
  return Dimensionar(lista, diametros, 3);
}

BOOL CElmAccesorio::Dimensionar(CStringArray* lista, const double* diametros, int numero) {
  // A joint of copper runs is made of copper fittings, whatever the project's default series.
  m_strSerie = DameSerieConducto();
  const double mayor = *std::max_element(diametros, diametros + numero);
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CDiametroFigura* tamano =
      aplicacion ? aplicacion->m_baseAccesorios.DameDiametroPorDimension(DameModeloAccesorio(), mayor, TRUE) : nullptr;
  if (!tamano) {
    AnadirIncidencia(lista, TextoConNombre(IDS_ERROR_SIN_TAMANO_ACCESORIO), m_idEntidad, kIncidenciaError);
    // Without a size there is nothing to budget, yet the answer is TRUE: the recorded issue tells
    // of the gap, and FALSE is left to the callers' checks of the joint itself.
    m_bPresupuestar = 0;
    return TRUE;
  }
  m_strReferencia = tamano->DameReferencia();
  m_strDescripcion = tamano->DameCodigoPrecio();
  AsignaValorCatalogo(tamano->DameUnidadesCaja());
  m_dDimension1 = tamano->DameDint1();
  m_dDimension2 = tamano->DameDint2();
  // A two-end fitting adapts its largest pipe first, then its smallest; a tee each end in turn.
  const double menor = *std::min_element(diametros, diametros + numero);
  const double dos[] = {mayor, menor};
  const double* adaptar = numero == 2 ? dos : diametros;
  // Ends of 22 and 18 on a size of 22 get one adapter, since 22 is not above 22 but is above 18. A
  // tee of 28, 22, 22 on a size of 28 gets two, one for each 22. An end as large as the size,
  // within the tolerance, needs none.
  for (int i = 0; i < (numero == 2 ? 2 : numero); ++i)
    if (m_dDimension1 > adaptar[i] + kTolerancia)
      AnadirAdaptadores(adaptar[i], m_dDimension1, lista, m_strSerie, kTipoAdaptador);
  return TRUE;
}

BOOL CElmAccesorio::Orientar() {
  if (EsTuboDobladoS()) OrientarSegunAnterior(*this);
  return TRUE;
}

// The index of each list is its vertex number, which the outlet methods below rely on when they
// turn m_nVerticeSalida into 1 or 0. They need this search first, or they would work on empty
// lists.
BOOL CElmAccesorio::BuscarConexiones(CStringArray*) {
  if (EsTuboDobladoS()) BuscarVecinos(*this, m_arrConexiones);
  return TRUE;
}

// For the other kinds the counter is left as the caller set it, although the answer is TRUE.
// DamePuntoUnionSalida and ElegirAccesorioUnion treat their output arguments in the same way.
BOOL CElmAccesorio::ContarUnionesSalida(int& uniones) {
  return EsTuboDobladoS() ? ContarTramosSalida(m_arrConexiones[m_nVerticeSalida ? 1 : 0], uniones) : TRUE;
}

BOOL CElmAccesorio::DamePuntoUnionSalida(double& x, double& y) {
  return EsTuboDobladoS() ? PuntoUnionSalida(*this, m_arrConexiones[m_nVerticeSalida ? 1 : 0], x, y) : TRUE;
}

BOOL CElmAccesorio::ElegirAccesorioUnion(int unidos, CString& simbolo, double& angulo) {
  if (!EsTuboDobladoS()) return TRUE;
  return ElegirUnionSalida(*this, m_arrConexiones[m_nVerticeSalida ? 1 : 0], unidos, kReglasTuboDobladoS, simbolo,
                           angulo);
}

// The other kinds have no inlet vertex to compare with, so whatever point is asked about counts as
// the inlet, and in EsPuntoSalida as the outlet.
BOOL CElmAccesorio::EsPuntoEntrada(double x, double y) const {
  return !EsTuboDobladoS() || Vertice(m_idEntidad, m_nVerticeEntrada) == Punto{x, y};
}

BOOL CElmAccesorio::EsPuntoSalida(double x, double y) const {
  return !EsTuboDobladoS() || Vertice(m_idEntidad, m_nVerticeSalida) == Punto{x, y};
}
