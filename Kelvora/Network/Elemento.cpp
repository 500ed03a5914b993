// The element's data, its binding to the drawing, its incidences and its archive record.
#include "Kelvora/Network/Elemento.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "Kelvora/Network/CuadroIncidencias.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/calculo/IndiceElementos.h"
#include "Kelvora/Network/calculo/IndiceIncidencias.h"
#include "Kelvora/Network/calculo/MensajesCalculo.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaItem/OstrelaItem.h"
#include "Platform/Core/ArchiveValues.h"

IMPLEMENT_SERIAL(CElemento, CObject, 0)

namespace {

constexpr SHORT kVersionElemento = 4;
constexpr unsigned kTipoEntidadSimbolo = 5;
constexpr int kLongitudNombre = 256;
constexpr double kVueltaGrados = 360.0;
constexpr double kPi = 3.14159265358979323846;

// The marker lines of each incidence kind.
void AnadirMarcadores(CStringArray& lista, int tipo) {
  static const char* const kMarcadores[] = {"~E", "~W", "~I", "~R"};
  if (tipo >= kIncidenciaError && tipo <= kIncidenciaResultado) lista.Add(kMarcadores[tipo - 1]);
  if (tipo == kIncidenciaSeccion) {
    lista.Add("\r\n");
    lista.Add("#S");
  }
}

// The entity line of an incidence, written for every one a calculation adds, repeats included: in
// place, without a format string or a string of its own.
class CLineaEntidad {
 public:
  explicit CLineaEntidad(DWORD id) {
    m_texto[0] = '@';
    m_fin = std::to_chars(m_texto + 1, m_texto + sizeof m_texto, int(id)).ptr;
  }
  std::string_view Texto() const { return {m_texto, std::size_t(m_fin - m_texto)}; }

 private:
  char m_texto[16];
  char* m_fin;
};

// The calculation's index of the list, when it has one.
CIndiceIncidencias* IndiceDe(const CStringArray& lista) {
  const CProntuario* proyecto = DameProyecto();
  CIndiceIncidencias* indice = proyecto ? proyecto->m_pIndiceIncidencias : nullptr;
  return indice && indice->EsDe(&lista) ? indice : nullptr;
}

// Whether a row of the list holds the text followed by the entity line (none: no entity line
// follows), from the calculation's index of the list when it has one.
bool EnLista(const CStringArray& lista, const CString& texto, std::string_view linea) {
  if (CIndiceIncidencias* indice = IndiceDe(lista)) return indice->Contiene(texto.str(), linea);
  for (INT_PTR i = 0; i < lista.GetSize(); ++i) {
    if (lista[i] != texto) continue;
    const bool conEntidad = i + 1 < lista.GetSize() && lista[i + 1].Left(1) == "@";
    if (linea.empty() ? !conEntidad : conEntidad && lista[i + 1].str() == linea) return true;
  }
  return false;
}

}  // namespace

CString CargarCadena(UINT id) {
  CString texto;
  if (!texto.LoadString(id)) return CString();
  // Cut only when longer: every element made is named with one of these.
  if (texto.GetLength() > 255) texto = texto.Left(255);
  return texto;
}

// The members start at the values Inicializar gives them: nothing to reset in a new element.
CElemento::CElemento() = default;

CElemento::CElemento(const CString& nombre, DWORD idEntidad) : CElemento() {
  m_idEntidad = idEntidad;
  m_strNombre = nombre;
}

// The mark names an entity of the drawing the element was read or made with, which need not be
// the engine's now (a refused file, a clipboard block, the project an open replaced): freeing the
// element leaves the drawing alone, and the project deletes the mark where the element leaves it.
CElemento::~CElemento() {
  for (CElemento* auxiliar : m_arrAuxiliares) delete auxiliar;
}

BOOL CElemento::Inicializar() {
  m_pAnterior = nullptr;
  m_arrCompresores.RemoveAll();
  m_pAnteriorCalculo = nullptr;
  m_strNombre.Empty();
  m_bNombreManual = 0;
  m_idEntidad = 0;
  AsignaIdEntidad2(0);
  m_nReservado = 0;
  m_nTipo = 0;
  m_nColor = 150;
  m_nOpcionDimensionado1 = 0;
  m_nOpcionDimensionado2 = 0;
  m_idTextoModelo = 0;
  m_strSerie.Empty();
  m_strModelo.Empty();
  m_strReferencia.Empty();
  m_bRotular = 1;
  m_nPosicionRotulo = 0;
  return CElemento::ReiniciarResultados();
}

BOOL CElemento::ReiniciarResultados() {
  BorrarEntidades();  // the auxiliary elements and the mark; clears m_idMarca
  m_nVerticeEntrada = 0;
  m_nVerticeSalida = 0;
  m_strDescripcion.Empty();
  m_nTipoRed = kRedIndeterminada;
  m_bHomogeneizar = 0;
  m_nGruposHomogeneizacion = 0;
  m_dCaudal = m_dCaudalTomas = m_dCaudalInstalado = m_dCaudalTotal = 0;
  m_dVelocidad = m_dPresion = 0;
  m_dPerdidaAcumulada = m_dPerdidaAnterior = m_dPerdida = 0;
  m_nNumeroTomas = 0;
  m_bPresupuestar = 1;
  m_arrIncidencias.RemoveAll();
  return TRUE;
}

void CElemento::BorrarEntidades() {
  for (CElemento* auxiliar : m_arrAuxiliares) {
    auxiliar->BorrarEntidades();
    delete auxiliar;
  }
  m_arrAuxiliares.RemoveAll();
  if (m_idMarca) sgBorrar(m_idMarca);
  AsignaIdEntidad2(0);
}

void CElemento::AsignaIdEntidad2(const DWORD& id) {
  if (const CProntuario* proyecto = DameProyecto(); proyecto && proyecto->m_pIndiceElementos)
    proyecto->m_pIndiceElementos->CambiarMarca(*this, m_idMarca, id);
  m_idMarca = id;
}

BOOL CElemento::EsSuEntidad(const DWORD& id) const {
  unsigned tipo = 0;
  WORD categoria = 0;
  if (!sgDameTipo(id, &tipo) || tipo != kTipoEntidadSimbolo) return FALSE;
  if (!sgDameCategoria(id, &categoria)) return FALSE;
  return int(categoria) + kPrimeraCategoria == m_nTipo;
}

BOOL CElemento::DameTiposCatalogo(int& primero, int& segundo) const {
  primero = segundo = 0;
  return TRUE;
}

CElemento* CElemento::DameAnterior() const {
  if (!m_pAnterior) return nullptr;
  // The drawing is asked only when there is something beyond the link to step to.
  if (m_pAnterior->m_pAnterior && sgEsEnlace(m_pAnterior->m_idEntidad)) return m_pAnterior->m_pAnterior;
  return m_pAnterior;
}

CString CElemento::DameNombreSimbolo() const {
  char nombre[kLongitudNombre] = {};
  if (sgDameNombre(m_idEntidad, nombre, kLongitudNombre - 1) && nombre[0]) return nombre;
  return CargarCadena(UINT(m_nTipo));
}

double CElemento::DameRotacion() const {
  double radianes = 0;
  sgDameRotacion(m_idEntidad, &radianes);
  double grados = radianes * 180.0 / kPi;
  while (grados > kVueltaGrados - kTolerancia) grados -= kVueltaGrados;
  while (grados < 0 && std::fabs(grados) > kTolerancia) grados += kVueltaGrados;
  return grados;
}

CElemento* CElemento::Clonar() const {
  auto* copia = static_cast<CElemento*>(GetRuntimeClass()->CreateObject());
  if (copia) copia->Copiar(*this);
  return copia;
}

void CElemento::Copiar(const CElemento& otro) {
  if (&otro == this) return;
  m_strNombre = otro.m_strNombre;
  m_bNombreManual = otro.m_bNombreManual;
  m_idEntidad = otro.m_idEntidad;
  m_nReservado = otro.m_nReservado;
  m_nTipo = otro.m_nTipo;
  m_nColor = otro.m_nColor;
  m_nOpcionDimensionado1 = otro.m_nOpcionDimensionado1;
  m_nOpcionDimensionado2 = otro.m_nOpcionDimensionado2;
  m_idTextoModelo = otro.m_idTextoModelo;
  m_strSerie = otro.m_strSerie;
  m_strModelo = otro.m_strModelo;
  m_strReferencia = otro.m_strReferencia;
  m_dCaudal = otro.m_dCaudal;
  m_dVelocidad = otro.m_dVelocidad;
  m_dPresion = otro.m_dPresion;
  m_dPerdidaAcumulada = otro.m_dPerdidaAcumulada;
  m_dPerdidaAnterior = otro.m_dPerdidaAnterior;
  m_dPerdida = otro.m_dPerdida;
  m_bRotular = otro.m_bRotular;
  m_nPosicionRotulo = otro.m_nPosicionRotulo;
}

BOOL CElemento::Editar(CWnd*, int*) { return TRUE; }

CString CElemento::DameSimboloPropio(CString) const { return CString(); }

BOOL CElemento::ActualizarSimbolo() {
  const CString simbolo = DameSimboloPropio(m_strModelo);
  if (simbolo.IsEmpty() || !sgGetIdSimbolo(simbolo)) return FALSE;
  return sgCambiaSimboloAsociado(m_idEntidad, simbolo) != 0;
}

CString CElemento::DameNombreTipoRed() const { return CargarCadena(UINT(IDS_TIPO_RED + m_nTipoRed)); }

void CElemento::Serialize(CArchive& ar) {
  SHORT version = kVersionElemento;
  if (!uc::SerializeVersionHeader(ar, kVersionElemento, version)) return;
  if (ar.IsStoring()) {
    ar << m_idEntidad << m_strNombre << m_bNombreManual << m_nReservado << m_nTipo << m_strSerie << m_strModelo
       << m_strReferencia << m_idTextoModelo << m_idMarca << m_nColor << m_bRotular << m_nPosicionRotulo
       << m_nOpcionDimensionado1 << m_nOpcionDimensionado2;
  } else {
    ar >> m_idEntidad >> m_strNombre;
    kv::archive::LoadValues(ar, m_bNombreManual, m_nReservado, m_nTipo);
    ar >> m_strSerie >> m_strModelo >> m_strReferencia;
    kv::archive::LoadValues(ar, m_idTextoModelo, m_idMarca, m_nColor);
    if (version >= 2) kv::archive::LoadValues(ar, m_bRotular, m_nPosicionRotulo);
    if (version >= 3) ar >> m_nOpcionDimensionado1;
    if (version >= 4) ar >> m_nOpcionDimensionado2;
  }
  m_arrRotulos.Serialize(ar);
}

void CElemento::AplicarTextoModelo() {
  if (!m_idTextoModelo) return;
  CString texto;
  if (texto.LoadString(UINT(m_idTextoModelo))) m_strModelo = texto;
}

CString CElemento::TextoConNombre(UINT id) const { return TextoMensaje(DameProyecto(), id, m_strNombre); }

BOOL CElemento::AnadirIncidencia(CStringArray* lista, const CString& texto, DWORD idEntidad, int tipo) {
  // The element's own list always takes the text, so every element that has it is marked.
  m_arrIncidencias.Add(texto);
  if (!lista) return FALSE;
  const CLineaEntidad entidad(m_idEntidad);
  if (EnLista(*lista, texto, idEntidad ? entidad.Texto() : std::string_view())) return FALSE;
  AnadirMarcadores(*lista, tipo);
  const INT_PTR fila = lista->Add(texto);
  if (!idEntidad) return TRUE;
  lista->Add(CString(entidad.Texto()));
  if (CIndiceIncidencias* indice = IndiceDe(*lista)) indice->Anadida(int(fila));
  if (CProntuario* proyecto = DameProyecto(); proyecto && proyecto->DameCuadroIncidencias())
    proyecto->DameCuadroIncidencias()->AnadirIncidencia(tipo, m_idEntidad, texto);
  return TRUE;
}

void CElemento::AnadirTextoIncidencias(CString& texto) {
  if (!QuitarIncidenciasRepetidas()) return;
  texto += "\r\n" + CString('-', 47) + "\r\n";
  for (INT_PTR i = 0; i < m_arrIncidencias.GetSize(); ++i) {
    CString linea;
    linea.Format("**[%d]: %s", int(i + 1), m_arrIncidencias[i].GetString());
    texto += linea;
  }
}

int CElemento::QuitarIncidenciasRepetidas() {
  CStringArray unicas;
  for (const CString& texto : m_arrIncidencias) {
    bool repetida = false;
    for (const CString& vista : unicas) repetida = repetida || vista == texto;
    if (!repetida) unicas.Add(texto);
  }
  m_arrIncidencias.Copy(unicas);
  return int(m_arrIncidencias.GetSize());
}

CElemento::PalabrasIncidencia CElemento::DamePalabrasIncidencia() {
  return {CargarCadena(IDS_ERROR), CargarCadena(IDS_AVISO)};
}

BOOL CElemento::MarcarIncidencias(const PalabrasIncidencia& palabras) {
  if (m_arrIncidencias.IsEmpty()) return FALSE;
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
  sgDameExtension(m_idEntidad, &xmin, &ymax, &xmax, &ymin);
  // An error decides the mark: the texts after it are not read.
  bool hayError = false, hayAviso = false;
  for (const CString& texto : m_arrIncidencias) {
    hayError = texto.Find(palabras.error) >= 0;
    if (hayError) break;
    hayAviso = hayAviso || texto.Find(palabras.aviso) >= 0;
  }
  if (!hayError && !hayAviso) return TRUE;
  AsignaIdEntidad2(sgSimbolo(hayError ? "ERROR" : "AVISO", (xmin + xmax) / 2, (ymin + ymax) / 2, 0.0, 1.0));
  return TRUE;
}
