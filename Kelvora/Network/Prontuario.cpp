// The project's data, its defaults and profile values, its searches and its data-file names.
#include "Kelvora/Network/Prontuario.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Kelvora/Catalogues/CamposTexto.h"
#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "Kelvora/Network/ArrayElementos.h"
#include "Kelvora/Network/CuadroIncidencias.h"
#include "Kelvora/Network/Ramal.h"
#include "Kelvora/Network/calculo/IndiceElementos.h"
#include "Kelvora/Network/calculo/PresionesRamal.h"
#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/calculo/IndiceTramos.h"
#include "Kelvora/Network/elementos/IndiceVertices.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Shell.h"

// An archive creates the project through its default constructor, so defaults and profile values
// are already in place before the stored ones are read.
IMPLEMENT_SERIAL(CProntuario, CObject, 0)

namespace {

// The pointer is borrowed: AsignaProyecto replaces it without deleting the project set before, and
// it is null until the first call.
CProntuario* g_proyecto = nullptr;
constexpr double kMilesimas = 1000.0;
constexpr int kDecimalesEnteros = 0, kDecimalesReales = 2, kFormatoUsuario = 2;

// Where a profile value of a new project goes.
struct OpcionPerfil {
  const char* nombre;
  const char* defecto;
  // A kMilesimas value is kept in the profile as thousandths: the text "250" stands for 0.25 in
  // the project.
  enum Clase { kEntero, kReal, kMilesimas, kTexto } clase;
  // Used when a number is written; text rows ignore it.
  int decimales;
};

// The fifteen values, in the order they are read and written.
constexpr OpcionPerfil kOpciones[] = {
    {"LongBajante", "-3", OpcionPerfil::kReal, kDecimalesReales},
    {"TipoLongTub", "0", OpcionPerfil::kEntero, kDecimalesEnteros},
    {"TipoMoneda", "0", OpcionPerfil::kEntero, kDecimalesEnteros},
    {"BasePreciosUsuario", "0", OpcionPerfil::kEntero, kDecimalesEnteros},
    {"BasePreciosUsuarioNombre", "", OpcionPerfil::kTexto, 0},
    {"ParidadEuro", "1", OpcionPerfil::kEntero, kDecimalesEnteros},
    {"NumBox", "0", OpcionPerfil::kEntero, kDecimalesEnteros},
    {"PresDescuento", "0", OpcionPerfil::kReal, kDecimalesReales},
    {"CuadroIncidencia", "1", OpcionPerfil::kEntero, kDecimalesEnteros},
    {"TablaT1", "250", OpcionPerfil::kMilesimas, kDecimalesEnteros},
    {"TablaL1", "120", OpcionPerfil::kMilesimas, kDecimalesEnteros},
    {"TablaF1", "Arial", OpcionPerfil::kTexto, 0},
    {"RotulaT1", "100", OpcionPerfil::kMilesimas, kDecimalesEnteros},
    {"RotulaTF1", "0", OpcionPerfil::kEntero, kDecimalesEnteros},
    {"RotulaF1", "Arial", OpcionPerfil::kTexto, 0},
};
// Sizes the arrays of the reader and the writer, which address the options by position. A row
// inserted in the middle of the table shifts the indices in both.
constexpr int kNumeroOpciones = int(std::size(kOpciones));

// Read from the profile on each call, so a changed setting counts from the next call on. The value
// 1 selects the files with "_NPT" in their names.
int ValorCatalogo() { return SHORT(DamePerfilPrograma().GetProfileInt(kSeccionPerfil, kPerfilCatalogo, 0)); }

// The file name with its extension's dot replaced; the folders keep theirs.
CString CambiarExtension(CString ruta, const char* nuevo) {
  // The new text must bring its own dot, since the old one is dropped: "BDatos/Kelvora.bc3" with
  // "_NPT." becomes "BDatos/Kelvora_NPT.bc3".
  const int barra = std::max(ruta.ReverseFind('/'), ruta.ReverseFind('\\'));
  const int punto = ruta.ReverseFind('.');
  // A dot before the last slash belongs to a folder, so "a.b/datos" comes back unchanged. So does
  // a name with neither dot nor slash, where both positions are -1.
  if (punto <= barra) return ruta;
  return ruta.Left(punto) + nuevo + ruta.Mid(punto + 1);
}

CString NombreCatalogo(const char* nombre) { return ValorCatalogo() == 1 ? CambiarExtension(nombre, "_NPT.") : CString(nombre); }

}  // namespace

CProntuario* DameProyecto() { return g_proyecto; }
void AsignaProyecto(CProntuario* proyecto) { g_proyecto = proyecto; }

// One list serves the whole program, made on first use. Whoever keeps the reference sees it change
// when the selection is listed again or a project is emptied.
CDWordArray& DameListaEntidades() {
  static CDWordArray lista;
  return lista;
}

int AnadirEntidadLista(int, DWORD id) {
  DameListaEntidades().Add(id);
  return 1;
}

const CDWordArray& ListarSeleccion() {
  // The callback only appends, so without this the previous selection would stay in the list.
  DameListaEntidades().RemoveAll();
  sgEnumSelectedEntities(AnadirEntidadLista);
  return DameListaEntidades();
}

namespace {

// The budget currencies by index: code and symbol as HTML.
struct Moneda {
  const char* codigo;
  const char* simbolo;
};
constexpr Moneda kMonedas[] = {
    {"EUR", "&#8364;"}, {"CAD", "C&#0036;"}, {"USD", "&#0036;"}, {"GBP", "&#0163;"}, {"INR", "&#8377;"},
};

// The index can come from the profile, so it is checked against the table: 2 gives USD, while -1
// or 5 gives null, which both callers turn into an empty string.
const Moneda* BuscarMoneda(int moneda) {
  return moneda >= 0 && moneda < int(std::size(kMonedas)) ? &kMonedas[moneda] : nullptr;
}

constexpr int kTextosLinea = 6, kTextoImporte = 2;

}  // namespace

CString DameCodigoMoneda(int moneda) {
  const Moneda* encontrada = BuscarMoneda(moneda);
  return encontrada ? CString(encontrada->codigo) : CString();
}

CString CProntuario::DameSimboloMoneda() const {
  const Moneda* encontrada = BuscarMoneda(m_nTipoMoneda);
  return encontrada ? CString(encontrada->simbolo) : CString();
}

// Each part is followed by the separator, the last one too, so a line holds seven of them: one
// after the number and one after each of the six texts.
int ComponerLineaPresupuesto(int numero, const CString textos[6], CString& linea) {
  linea.Format("%d%s", numero, kSeparadorCampos);
  for (int i = 0; i < kTextosLinea; ++i) linea += textos[i] + kSeparadorCampos;
  return !linea.IsEmpty();
}

int LeerLineaPresupuesto(const CString& linea, int& numero, CString textos[6]) {
  numero = DividirCamposTexto(linea, textos, kTextosLinea);
  if (linea.Find(kSeparadorCampos) < 0) numero = std::atoi(linea);  // the whole text is N
  // The result tells whether the third text is an amount above the tolerance, not whether the line
  // could be read; the number and the texts are filled in either way.
  return NumeroDeCampo(textos[kTextoImporte]) > kTolerancia ? 1 : 0;
}

// The order matters. The fittings array gets its size first because the defaults only empty the
// entries it has, and the profile is read after the defaults, which would otherwise overwrite its
// values.
CProntuario::CProntuario() {
  m_arrModelosAccesorios.SetSize(kNumeroTiposAccesorio);
  ValoresPorDefecto();
  LeerOpcionesDeRegistro();
  ReiniciarContadores();
  AsignarIdioma(DameIdiomaPrograma());
}

CProntuario::~CProntuario() {
  // The drawing belongs to the engine: a project going away (one read from a file and not taken)
  // leaves it.
  VaciarProyecto();
  BorrarRamales();
  m_pCuadroIncidencias.reset();
}

// Run by the constructor and again by VaciarProyecto. The second does not read the profile options
// afterwards, so an emptied project keeps the fixed values set here.
void CProntuario::ValoresPorDefecto() {
  for (CString* texto : {&m_strDescripcion, &m_strAutor, &m_strFecha, &m_strDatoAdicional1, &m_strReferencia,
                         &m_strTitulares, &m_strCifNif, &m_strDireccion, &m_strCodigoPostal, &m_strDatoAdicional2,
                         &m_strPais})
    texto->Empty();
  m_dPresionTrabajo = 7.0;
  m_dTemperatura = 21.0;
  m_dPerdidaMaxRamales = 4.0;
  m_dVelMaxPrincipal = 6.0;
  m_dVelMaxTomas = 10.0;
  m_dDiametroMinPrincipal = 22.0;
  m_dDiametroMinTomas = 18.0;
  m_dPerdidaUnitariaMax = 15.0;
  m_dMargenAmpliacion = 20.0;
  m_dMargenFugas = 10.0;
  m_dCaudalAnillos = 50.0;
  m_dSimultaneidad = 100.0;
  m_dMayoracion = 20.0;
  m_nMarcaArchivo = 0;
  m_bHomogenizarAguasArriba = 1;
  m_bHomogenizarAnillos = 1;
  m_dLongBajante = -3.0;
  m_strSerieTuberias.Empty();
  m_strSerieValvulasCorte.Empty();
  m_strSerieValvulasReguladoras.Empty();
  for (CString& modelo : m_arrModelosAccesorios) modelo.Empty();
  m_strConfBajante.Empty();
  m_nTipoLongTub = m_nCapaNuevos = m_nTipoTramo = m_bBasePreciosUsuario = m_nTipoMoneda = 0;
  m_dDescuento = 0.0;
  m_dRejillaX0 = m_dRejillaY0 = -0.1;
  m_dRejillaAncho = 24.0;
  m_dRejillaAlto = 16.0;
  m_pCuadroIncidencias.reset();
  m_bParidadEuro = 1;
  const CString codigo = DameCodigoMoneda(m_nTipoMoneda);
  m_dTipoCambio = codigo.IsEmpty() ? 1.0 : DameTipoCambioDivisa(codigo);
  // A rate of zero, below zero or as small as 0.000001 gives way to 1, which leaves converted
  // amounts as they are.
  if (m_dTipoCambio <= 1e-6) m_dTipoCambio = 1.0;
  m_nNumCajas = 0;
  m_dAlturaRotuloFina = 0.1;
  m_dAlturaRotulo = 0.2;
  m_nCatalogo = ValorCatalogo();
  m_arrFuentes[0] = m_arrFuentes[1] = "Arial";
  m_nFondoRotulos = 0;
  m_nTema = int(DamePerfilPrograma().GetProfileInt(kSeccionPerfil, "Theme", 0));
}

// Indices are positions in kOpciones, and an option missing from the profile takes the default
// text of its row.
int CProntuario::LeerOpcionesDeRegistro() {
  CString textos[kNumeroOpciones];
  for (int i = 0; i < kNumeroOpciones; ++i)
    textos[i] = DamePerfilPrograma().GetProfileString(kSeccionPerfil, kOpciones[i].nombre, kOpciones[i].defecto);
  // Numbers are read with the international conversion because the writer stores them through its
  // counterpart. Whole numbers take the same path and lose any fraction: 1.9 becomes 1.
  auto numero = [&](int i) { return nuConvertIntlStrToFlt(textos[i]); };
  auto entero = [&](int i) { return int(numero(i)); };
  m_dLongBajante = numero(0);
  m_nTipoLongTub = entero(1);
  m_nTipoMoneda = entero(2);
  m_bBasePreciosUsuario = entero(3);
  m_strBasePreciosUsuario = textos[4];
  m_bParidadEuro = entero(5);
  m_nNumCajas = entero(6);
  m_dDescuento = numero(7);
  m_bCuadroIncidencias = entero(8);
  m_dTablaAltura = numero(9) / kMilesimas;
  m_dTablaInterlinea = numero(10) / kMilesimas;
  m_arrFuentes[1] = textos[11];
  m_dAlturaRotuloFina = numero(12) / kMilesimas;
  // Only the fine height is stored; the other is twice that. With the default "100" they are 0.1
  // and 0.2, the same as in ValoresPorDefecto.
  m_dAlturaRotulo = 2 * m_dAlturaRotuloFina;
  m_nFondoRotulos = entero(13);
  m_arrFuentes[0] = textos[14];
  return 1;
}

int CProntuario::GuardarOpcionesEnRegistro() const {
  for (const OpcionPerfil& opcion : kOpciones) GuardarOpcionesEnRegistro({opcion.nombre});
  return 1;
}

// Writes just the options named. Names must match the table exactly, case included, and one that
// is not there is ignored.
void CProntuario::GuardarOpcionesEnRegistro(std::initializer_list<const char*> nombres) const {
  // Follows the order of kOpciones. The zeros at positions 4, 11 and 14 only hold the places of
  // the text options.
  const double valores[kNumeroOpciones] = {m_dLongBajante, double(m_nTipoLongTub), double(m_nTipoMoneda),
                                           double(m_bBasePreciosUsuario), 0, double(m_bParidadEuro),
                                           double(m_nNumCajas), m_dDescuento, double(m_bCuadroIncidencias),
                                           m_dTablaAltura, m_dTablaInterlinea, 0, m_dAlturaRotuloFina,
                                           double(m_nFondoRotulos), 0};
  // Null except for the text rows. A new kTexto option needs its pointer set here, as the loop
  // below dereferences it without a test.
  const CString* textos[kNumeroOpciones] = {};
  textos[4] = &m_strBasePreciosUsuario;
  textos[11] = &m_arrFuentes[1];
  textos[14] = &m_arrFuentes[0];
  for (int i = 0; i < kNumeroOpciones; ++i) {
    const OpcionPerfil& opcion = kOpciones[i];
    if (std::none_of(nombres.begin(), nombres.end(), [&](const char* nombre) { return std::strcmp(nombre, opcion.nombre) == 0; }))
      continue;
    // Undoes the division made on reading: 0.25 is written as 250, with no decimals.
    const double valor = opcion.clase == OpcionPerfil::kMilesimas ? valores[i] * kMilesimas : valores[i];
    const CString texto = opcion.clase == OpcionPerfil::kTexto ? *textos[i]
                                                              : nuConvertFltToIntlStr(valor, opcion.decimales, kFormatoUsuario);
    DamePerfilPrograma().WriteProfileString(kSeccionPerfil, opcion.nombre, texto);
  }
}

// The compressor pointer is borrowed from the elements, so it is cleared here, not deleted.
void CProntuario::ReiniciarContadores() {
  m_pCompresor = nullptr;
  for (int& contador : m_arrContadores) contador = 0;
  m_nCatalogo = ValorCatalogo();
}

// Fills only what is still empty, so the project's own choices stay and a repeated call changes
// nothing already set.
void CProntuario::AsignarModelosPorDefecto() {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return;
  // Comes before the fittings, whose series is worked out from the pipe series.
  if (m_strSerieTuberias.IsEmpty()) m_strSerieTuberias = aplicacion->m_baseTuberia.DameNombrePrimeraFamilia();
  auto serieValvulas = [&](BOOL reguladora) {
    const CFamiliaCatalogo* familia =
        aplicacion->m_baseValvulas.BuscarFamiliaDeModelo(aplicacion->m_baseValvulas.DameModeloPorDefecto(reguladora));
    // When no family has the default model the series stays empty, and a later call tries again.
    return familia ? familia->DameNombre() : CString();
  };
  if (m_strSerieValvulasCorte.IsEmpty()) m_strSerieValvulasCorte = serieValvulas(FALSE);
  if (m_strSerieValvulasReguladoras.IsEmpty()) m_strSerieValvulasReguladoras = serieValvulas(TRUE);
  for (int tipo = 0; tipo < kNumeroTiposAccesorio; ++tipo) {
    CString& modelo = m_arrModelosAccesorios[tipo];
    if (modelo.IsEmpty())
      modelo = aplicacion->m_baseAccesorios.DameModeloPorTipo(SerieDeAccesorio(tipo, m_strSerieTuberias), tipo);
  }
  if (m_strConfBajante.IsEmpty() && !aplicacion->m_lstConfBajantes.IsEmpty())
    m_strConfBajante = static_cast<const CItemConfBajante*>(aplicacion->m_lstConfBajantes.GetHead())->m_strReferencia;
}

// The project owns both kinds of branch. The paths kept for the first kind are emptied along with
// them, so that none outlives its branch.
void CProntuario::BorrarRamales() {
  for (CRamal* ramal : m_arrRamales) delete ramal;
  m_arrRamales.RemoveAll();
  m_caminosRamales.Vaciar();
  for (CRamalTFlex* ramal : m_arrRamalesFlexibles) delete ramal;
  m_arrRamalesFlexibles.RemoveAll();
}

// Goes further than VaciarProyecto, which leaves the engine's drawing alone: the elements go
// first, then the drawing's contents.
void CProntuario::BorrarContenido() {
  VaciarProyecto();
  sgDeleteContents();
}

void CProntuario::VaciarProyecto() {
  BorrarElementos(m_arrElementos);
  DameListaEntidades().RemoveAll();
  VaciarPegado();
  m_acciones.Vaciar();
  ValoresPorDefecto();
  ReiniciarContadores();
  m_idAccionActual = 0;
}

// Sets one bit per language, by its place in the table: the third one uses the first flag shifted
// by 2. The others are cleared, so a language outside the table leaves none set; the remaining
// flags are untouched.
void CProntuario::AsignarIdioma(const CString& idioma) {
  for (int i = 0; i < int(std::size(kIdiomasPrograma)); ++i) {
    const int bit = kFlagIdiomaPrimero << i;
    if (idioma == kIdiomasPrograma[i]) m_nFlags |= bit;
    else m_nFlags &= ~bit;
  }
}

// Takes ownership; the table held before is destroyed, and passing null just drops it.
void CProntuario::AsignaCuadroIncidencias(std::unique_ptr<CCuadroIncidencias> cuadro) {
  m_pCuadroIncidencias = std::move(cuadro);
}

CElemento* CProntuario::BuscarElemento(DWORD idEntidad) const {
  // Id 0 skips the index and takes the walk, which returns the first element whose first or second
  // id is 0.
  if (m_pIndiceElementos && idEntidad) return m_pIndiceElementos->Buscar(idEntidad);
  for (CElemento* elemento : m_arrElementos)
    if (elemento->DameIdEntidad() == idEntidad || elemento->DameIdEntidad2() == idEntidad) return elemento;
  return nullptr;
}

// Unlike BuscarElemento, the walk ignores an element's second entity. BorrarElemento relies on
// this search, so it finds an element by its main entity.
CElemento* CProntuario::BuscarElementoPorEntidad(DWORD idEntidad) const {
  if (m_pIndiceElementos && idEntidad) return m_pIndiceElementos->BuscarPorEntidad(idEntidad);
  for (CElemento* elemento : m_arrElementos)
    if (elemento->DameIdEntidad() == idEntidad) return elemento;
  return nullptr;
}

void CProntuario::AnadirElemento(CElemento* elemento) {
  // Added to the array before the indices are told: AnadirUltimo receives no element, so the new
  // one must already be the last.
  m_arrElementos.Add(elemento);
  if (m_pIndiceElementos) m_pIndiceElementos->Anadir(*elemento);
  if (m_pIndiceVertices) m_pIndiceVertices->AnadirUltimo();
}

// Works in two ways. Without a collecting vector the element is unlinked and deleted here. With
// one it is only taken out of the index, loses its entities and is put in the vector, still
// allocated and still referenced by others. Returns 0 when no element has the entity.
int CProntuario::BorrarElemento(DWORD idEntidad) {
  CElemento* elemento = BuscarElementoPorEntidad(idEntidad);
  if (!elemento) return 0;
  // The array keeps the element only when deletions are being collected and the list is left for
  // the end. Until then m_arrElementos still contains elements already deleted from the drawing.
  if (!m_pIndiceElementos || !m_pIndiceElementos->m_pBorrados || !m_pIndiceElementos->m_bListaAlCerrar) {
    CElemento* const* inicio = m_arrElementos.GetData();
    m_arrElementos.RemoveAt(std::find(inicio, inicio + m_arrElementos.GetSize(), elemento) - inicio);
  }
  m_pIndiceVertices = nullptr;  // it files elements by position
  if (m_pIndiceElementos) {
    m_pIndiceElementos->Quitar(*elemento);
    if (std::vector<CElemento*>* borrados = m_pIndiceElementos->m_pBorrados) {
      elemento->BorrarEntidades();
      borrados->push_back(elemento);
      return 1;
    }
  }
  // Links are cut while the element still exists, and its entities go before the object that knows
  // their ids.
  QuitarReferencias({elemento});
  elemento->BorrarEntidades();
  delete elemento;
  return 1;
}

// Takes a whole batch so that one walk over the elements serves them all. The pointers are only
// compared, never followed.
void CProntuario::QuitarReferencias(const std::vector<CElemento*>& elementos) {
  // What the last calculation linked must not point at them until the next one.
  const std::unordered_set<const CElemento*> quitados(elementos.begin(), elementos.end());
  const auto quitado = [&quitados](const CElemento* e) { return quitados.count(e) > 0; };
  auto quitar = [&quitado](CListaElementos& lista) {
    // Runs backwards because RemoveAt moves the later entries down; going forwards would skip the
    // one after each removal.
    for (INT_PTR j = lista.GetSize(); j-- > 0;)
      if (quitado(lista[j])) lista.RemoveAt(j);
  };
  for (CElemento* otro : m_arrElementos) {
    if (quitado(otro->m_pAnterior)) otro->m_pAnterior = nullptr;
    if (quitado(otro->m_pAnteriorCalculo)) otro->m_pAnteriorCalculo = nullptr;
    // Each leaves the downstream list once, where a search of it finds it first.
    if (std::any_of(otro->m_lstSiguientes.begin(), otro->m_lstSiguientes.end(), quitado)) {
      // Copied out first because the list is emptied and refilled. The test above spares lists
      // with nothing to remove, since any change to one raises the version shared by all of them.
      std::vector<CElemento*> siguientes(otro->m_lstSiguientes.begin(), otro->m_lstSiguientes.end());
      std::unordered_set<const CElemento*> vistos;
      otro->m_lstSiguientes.RemoveAll();
      for (CElemento* siguiente : siguientes)
        if (!quitado(siguiente) || !vistos.insert(siguiente).second) otro->m_lstSiguientes.AddTail(siguiente);
    }
    // Cambia would allocate an array for an element that has none, hence the test first.
    if (!otro->m_arrCompresores.IsEmpty()) quitar(otro->m_arrCompresores.Cambia());
    // Only pipes keep neighbour lists, so other elements are passed over.
    if (auto* conducto = dynamic_cast<CElmConducto*>(otro))
      for (CListaElementos& vecinos : conducto->m_arrVecinos) quitar(vecinos);
  }
  m_caminosRamales.Quitar(quitado);
  for (CRamalTFlex* cadena : m_arrRamalesFlexibles) quitar(cadena->m_arrElementos);
  if (quitado(m_pCompresor)) m_pCompresor = nullptr;
}

int CProntuario::ContarSecadores() const {
  int secadores = 0;
  for (const CElemento* elemento : m_arrElementos) secadores += elemento->EsSecador() ? 1 : 0;
  return secadores;
}

BOOL CProntuario::EsPuntoDeLazo(double x, double y) const {
  // The array holds x and y in turn. The bound i + 1 keeps the pair inside it, and an empty array
  // gives FALSE. Each axis is compared on its own, within the tolerance.
  for (INT_PTR i = 0; i + 1 < m_arrPuntosLazo.GetSize(); i += 2)
    if (std::fabs(m_arrPuntosLazo[i] - x) <= kTolerancia && std::fabs(m_arrPuntosLazo[i + 1] - y) <= kTolerancia)
      return TRUE;
  return FALSE;
}

double CProntuario::DameCaudalCompresores() const {
  double caudal = 0;
  for (const CElemento* elemento : m_arrElementos) caudal += elemento->DameCaudalAportado();
  return caudal;
}

double CProntuario::DamePresionRamal(DWORD idEntidad) const {
  // The prepared pressures answer when they exist; otherwise the first branch containing the
  // entity does. An entity in no branch gives 0.
  if (m_pPresionesRamal) return m_pPresionesRamal->Presion(idEntidad);
  for (const CRamal* ramal : m_arrRamales)
    if (ramal->ContieneEntidad(idEntidad)) return ramal->m_dPresionFuente;
  return 0;
}

CString CProntuario::DameRutaBasePrecios() const {
  const CString ruta = kv::ProgramFolder() + "BDatos/Kelvora.bc3";
  return ValorCatalogo() == 1 ? CambiarExtension(ruta, "_NPT.") : ruta;
}

CString CProntuario::DameRutaBasePreciosUsuario() const {
  // The name is the same whatever the catalogue setting: "BDatos/Kelvora-USER.srl" under the
  // program folder.
  const CString ruta = kv::ProgramFolder() + "BDatos/Kelvora.bc3";
  return ruta.Left(ruta.ReverseFind('.')) + "-USER.srl";
}

CString CProntuario::DameRutaBaseConfBajantes() const {
  const CString ruta = kv::ProgramFolder() + "BDatos/BDConfBaj.srl";
  const CString idioma = DameIdiomaPrograma();
  // These languages have a file of their own, such as "BDConfBaj-ENG.srl"; any other gets the
  // plain name.
  for (const char* otro : {"ENG", "FRA", "ITA", "PTB", "DEU"})
    if (idioma == otro) return CambiarExtension(ruta, "-" + idioma + ".");
  return ruta;
}

// These three follow the profile's current catalogue setting, not the m_nCatalogo the project
// holds.
CString CProntuario::DameNombreCatalogoTuberias() const { return NombreCatalogo(kArchivoTuberias); }
CString CProntuario::DameNombreCatalogoAccesorios() const { return NombreCatalogo(kArchivoAccesorios); }
CString CProntuario::DameNombreCatalogoValvulas() const { return NombreCatalogo(kArchivoValvulas); }
