#include "OstrelaCAD/Entities/EntidadVinculo.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Q4Img.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/MessageBox.h"

IMPLEMENT_SERIAL(CEntidadVinculo, CEntidad, 0)

namespace {

namespace fs = std::filesystem;

constexpr WORD kVersionRegistro = 1;
constexpr DWORD kFlagsCapaCero = 57;

struct ExtensionTipo {
  const char* extension;
  TipoFicheroVinculo tipo;
};
// A drawing archive written on its own by the engine counts as the own format. Exchange-format
// files are known but have no reader here: they end as an invalid format.
constexpr ExtensionTipo kExtensiones[] = {
    {".dxf", kFicheroIntercambio}, {".dwg", kFicheroIntercambio}, {".bmp", kFicheroImagen},
    {".jpg", kFicheroImagen},      {".gif", kFicheroImagen},      {".tif", kFicheroImagen},
    {".pcx", kFicheroImagen},      {".png", kFicheroImagen},      {".tga", kFicheroImagen},
    {".wmf", kFicheroImagen},      {".eps", kFicheroImagen},      {".ico", kFicheroImagen},
    {".pdf", kFicheroImagen},      {".od", kFicheroDibujoPropio},
};

// The linked drawings being read, outermost first: the links inside one resolve against its file,
// and none may read a file of the chain again (a cycle of links would never end).
std::vector<CString> g_lecturas;
constexpr std::size_t kProfundidadMaxima = 32;

class LecturaScope {
 public:
  explicit LecturaScope(const CString& ruta) { g_lecturas.push_back(ruta); }
  ~LecturaScope() { g_lecturas.pop_back(); }
  LecturaScope(const LecturaScope&) = delete;
  LecturaScope& operator=(const LecturaScope&) = delete;
};

fs::path Nativa(const CString& ruta) { return fs::path(kv::NativePath(ruta)); }

FechaVinculo FechaLocal(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  FechaVinculo f;
  f.anio = WORD(tm.tm_year + 1900);
  f.mes = WORD(tm.tm_mon + 1);
  f.diaSemana = WORD(tm.tm_wday);
  f.dia = WORD(tm.tm_mday);
  f.hora = WORD(tm.tm_hour);
  f.minuto = WORD(tm.tm_min);
  f.segundo = WORD(tm.tm_sec);
  return f;
}

FechaVinculo FechaFichero(const fs::path& ruta) {
  struct stat estado {};
  if (::stat(ruta.c_str(), &estado) != 0) return {};
  return FechaLocal(estado.st_mtime);
}

void AvisaFormatoNoValido() {
  CString texto;
  texto.LoadString(cad::IDS_FORMATO_NO_VALIDO);
  AfxMessageBox(texto, MB_ICONEXCLAMATION | MB_OK);
}

void SerializaFecha(CArchive& ar, FechaVinculo& f) {
  WORD* campos[] = {&f.anio, &f.mes, &f.diaSemana, &f.dia, &f.hora, &f.minuto, &f.segundo, &f.milisegundos};
  for (WORD* campo : campos) {
    if (ar.IsStoring()) ar << *campo;
    else ar >> *campo;
  }
}

// Reads a drawing archive file into the engine; false when it is not one.
bool LeeDibujoPropio(CDatosGraficos& dibujo, const CString& ruta) {
  CFile fichero;
  if (!fichero.Open(ruta, CFile::modeRead | CFile::shareDenyWrite)) return false;
  try {
    CArchive ar(&fichero, CArchive::load);
    LecturaScope lectura(ruta);
    dibujo.BorraContenido();
    dibujo.Serialize(ar);
    ar.Close();
    return true;
  } catch (const CException&) {
    dibujo.BorraContenido();
    return false;
  }
}

}  // namespace

TipoFicheroVinculo TipoFicheroPorExtension(const CString& ruta) {
  std::string extension = Nativa(ruta).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  for (const ExtensionTipo& fila : kExtensiones)
    if (extension == fila.extension) return fila.tipo;
  return kFicheroNoValido;
}

CString PatronesFicheroVinculo() {
  CString patrones;
  for (const ExtensionTipo& fila : kExtensiones) patrones += (patrones.IsEmpty() ? "*" : ";*") + CString(fila.extension);
  return patrones;
}

CEntidadVinculo::CEntidadVinculo() : m_dibujo(std::make_unique<CDatosGraficos>()) {}

CEntidadVinculo::CEntidadVinculo(const cad::PuntoMundo& insercion, double rotacion, const double escala[4])
    : CEntidad(nullptr, 0), m_dibujo(std::make_unique<CDatosGraficos>()), m_insercion(insercion), m_rotacion(rotacion) {
  std::copy(escala, escala + 4, m_escala);
}

CEntidadVinculo::~CEntidadVinculo() = default;

void CEntidadVinculo::Serialize(CArchive& ar) {
  CEntidad::Serialize(ar);
  if (ar.IsStoring()) {
    ar << kVersionRegistro << m_camino;
    ar << m_origen.x << m_origen.y << m_origen.z;
    ar << m_extensionContenido[0] << m_extensionContenido[1] << m_extensionContenido[2] << m_extensionContenido[3];
    ar << m_insercion.x << m_insercion.y << m_insercion.z;
    ar << m_escala[0] << m_escala[1] << m_escala[2] << m_rotacion;
    SerializaFecha(ar, m_fechaFichero);
    SerializaFecha(ar, m_fechaCarga);
    return;
  }
  WORD version = 0;
  ar >> version;
  if (version > kVersionRegistro) AfxThrowArchiveException(CArchiveException::badSchema, "CEntidadVinculo");
  ar >> m_camino;
  ar >> m_origen.x >> m_origen.y >> m_origen.z;
  ar >> m_extensionContenido[0] >> m_extensionContenido[1] >> m_extensionContenido[2] >> m_extensionContenido[3];
  ar >> m_insercion.x >> m_insercion.y >> m_insercion.z;
  ar >> m_escala[0] >> m_escala[1] >> m_escala[2] >> m_rotacion;
  SerializaFecha(ar, m_fechaFichero);
  SerializaFecha(ar, m_fechaCarga);
  m_origen.w = m_insercion.w = m_escala[3] = 1;
  // A missing file leaves the link broken with everything it stored.
  const double rectangulo[4] = {m_extensionContenido[0], m_extensionContenido[1], m_extensionContenido[2],
                                m_extensionContenido[3]};
  CargarVinculo(m_camino, rectangulo);
  ActualizarPosicion();
}

CEntidad& CEntidadVinculo::Copiar(const CEntidad& source) {
  CEntidad::Copiar(source);
  if (&source != this && source.EsVinculo()) CopiarDatosVinculo(static_cast<const CEntidadVinculo&>(source));
  return *this;
}

int CEntidadVinculo::CopiarTodo(const CEntidad& source) {
  if (!CEntidad::CopiarTodo(source)) return 0;
  if (&source != this && source.EsVinculo()) CopiarDatosVinculo(static_cast<const CEntidadVinculo&>(source));
  return 1;
}

void CEntidadVinculo::CopiarDatosVinculo(const CEntidadVinculo& otro) {
  m_camino = otro.m_camino;
  m_origen = otro.m_origen;
  std::copy(otro.m_extensionContenido, otro.m_extensionContenido + 4, m_extensionContenido);
  m_insercion = otro.m_insercion;
  std::copy(otro.m_escala, otro.m_escala + 4, m_escala);
  m_rotacion = otro.m_rotacion;
  m_roto = otro.m_roto;
  m_fechaFichero = otro.m_fechaFichero;
  m_fechaCarga = otro.m_fechaCarga;
  m_dibujo->CopiaDibujo(*otro.m_dibujo);
  RecogerEntidades();
}

// ---- paths ---------------------------------------------------------------------------------------

namespace {

// The drawing's own file: the linked drawing being read, else the engine's current file.
CString RutaPropia(const CDatosGraficos* motor) {
  if (!g_lecturas.empty()) return g_lecturas.back();
  return motor ? motor->m_rutaFicheroActual : CString();
}

// The host's file or a drawing being read around this one: linking it again would never end.
bool EsFicheroEnLectura(const fs::path& fichero, const CDatosGraficos* motor) {
  std::error_code error;
  const CString host = motor ? motor->m_rutaFicheroActual : CString();
  if (!host.IsEmpty() && fs::equivalent(fichero, Nativa(host), error)) return true;
  for (const CString& ruta : g_lecturas)
    if (fs::equivalent(fichero, Nativa(ruta), error)) return true;
  return g_lecturas.size() >= kProfundidadMaxima;
}

fs::path CarpetaBase(const CDatosGraficos* motor) {
  const CString propia = RutaPropia(motor);
  return propia.IsEmpty() ? fs::path() : Nativa(propia).parent_path();
}

}  // namespace

CString cad::CaminoVinculoAbsoluto(const CString& ruta, const CDatosGraficos* motor) {
  const fs::path nativa = Nativa(ruta);
  const fs::path base = CarpetaBase(motor);
  if (nativa.is_absolute() || base.empty()) return ruta;
  return kv::FromNativePath((base / nativa).lexically_normal().string());
}

CString cad::CaminoVinculoRelativo(const CString& ruta, const CDatosGraficos* motor) {
  const fs::path base = CarpetaBase(motor);
  if (base.empty()) return ruta;
  const CString absoluta = CaminoVinculoAbsoluto(ruta, motor);
  const fs::path relativa = Nativa(absoluta).lexically_relative(base);
  return relativa.empty() ? absoluta : kv::FromNativePath(relativa.string());
}

CString CEntidadVinculo::DameCaminoAbsoluto() const { return cad::CaminoVinculoAbsoluto(m_camino, Motor()); }

CString CEntidadVinculo::DameCaminoRelativo() const { return cad::CaminoVinculoRelativo(m_camino, Motor()); }

void CEntidadVinculo::ConvertirCamino() {
  const bool relativo = Nativa(m_camino).is_relative();
  if (relativo == bool(m_flags & kEFlagVinculoRelativo)) return;
  m_camino = (m_flags & kEFlagVinculoRelativo) ? DameCaminoRelativo() : DameCaminoAbsoluto();
}

// ---- loading -------------------------------------------------------------------------------------

void CEntidadVinculo::VaciarVinculo() {
  m_contenido.clear();
  m_dibujo->VaciaDibujo();
  if (!m_dibujo->BuscaCapaPorNombre("0")) m_dibujo->NuevaCapa("0", kFlagsCapaCero);
}

int CEntidadVinculo::RecogerEntidades() {
  m_contenido.clear();
  for (const auto& capa : m_dibujo->m_capas) {
    if (capa->m_flags & kCFlagOculta) continue;
    POSITION pos = capa->m_entidades.GetHeadPosition();
    while (pos) {
      CEntidad* entidad = capa->m_entidades.GetNext(pos);
      if (!(entidad->m_flags & kEFlagOculta) && !entidad->EsNula()) m_contenido.push_back(entidad);
    }
  }
  return int(m_contenido.size());
}

bool CEntidadVinculo::CargarVinculo(const CString& ruta, const double* rectangulo) {
  VaciarVinculo();
  const CString absoluta = cad::CaminoVinculoAbsoluto(ruta, Motor());
  const fs::path nativa = Nativa(absoluta);
  std::error_code error;
  if (!fs::is_regular_file(nativa, error) || ::access(nativa.c_str(), R_OK) != 0) {
    m_roto = 1;
    return false;
  }
  m_roto = 0;
  if (EsFicheroEnLectura(nativa, Motor())) return false;

  const TipoFicheroVinculo tipo = TipoFicheroPorExtension(absoluta);
  bool leido = false;
  if (tipo == kFicheroImagen) {
    bool cargada = false;
    auto imagen = std::make_unique<CQ4Img>(absoluta, m_origen, cargada);
    if (cargada) {
      if (rectangulo && !cad::ExtensionVacia(rectangulo)) {
        imagen->AsignarTamano(rectangulo[2] - rectangulo[0], rectangulo[1] - rectangulo[3]);
        imagen->ActualizarExtension();
        if (CDatosGraficos* host = Motor()) host->m_resolucionImagen = imagen->DameResolucionX();
      }
      leido = m_dibujo->AnadeEntidad(imagen.get(), m_dibujo->BuscaCapaPorNombre("0")) != 0;
      if (leido) imagen.release();  // the layer owns it now
    }
  } else if (tipo == kFicheroDibujoPropio) {
    leido = LeeDibujoPropio(*m_dibujo, absoluta);
  }
  if (!leido) {
    AvisaFormatoNoValido();
    return false;
  }

  m_fechaFichero = FechaFichero(nativa);
  m_fechaCarga = FechaLocal(std::time(nullptr));
  double papel[4] = {0, 0, 0, 0};
  for (const auto& capa : m_dibujo->m_capas) {
    double e[4];
    if (!(capa->m_flags & kCFlagOculta) && capa->DameExtension(e)) cad::UnionExtensiones(papel, e);
  }
  m_dibujo->m_papel = RectanguloMundo::De(papel);
  m_camino = absoluta;
  if (m_flags & kEFlagVinculoRelativo) m_camino = DameCaminoRelativo();
  RecogerEntidades();
  double contenido[4] = {0, 0, 0, 0};
  for (const CEntidad* entidad : m_contenido) cad::UnionExtensiones(contenido, entidad->m_extension);
  std::copy(contenido, contenido + 4, m_extensionContenido);
  m_origen = {contenido[0], contenido[3], 0, 1};
  ActualizarExtension();
  return true;
}
