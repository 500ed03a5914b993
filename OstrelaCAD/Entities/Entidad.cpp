#include "OstrelaCAD/Entities/Entidad.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Geometria2D.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CEntidad, CObject, 0)

namespace {

constexpr DWORD kBitsDeTipo[kNumeroTipos] = {0,     0x1,   0x2,   0x8,    0x10,  0x20,   0x40,   0x80,
                                             0x100, 0x8000, 0x200, 0x400, 0x800, 0x1000, 0x2000, 0x4000};

// The last version whose records keep the draw properties in four bytes, and the first that
// stores the hyperlink.
constexpr DWORD kUltimaVersionPropiedadesCortas = 0x02030000;
constexpr DWORD kPrimeraVersionHipervinculo = 0x03000900;

thread_local DWORD t_versionArchivo = cad::kVersionDibujo;

short Resuelve(short own, short resolved) { return own == kPorCapa || own == kPorBloque ? resolved : own; }

}  // namespace

DWORD BitDeTipo(int tipo) { return tipo >= 0 && tipo < kNumeroTipos ? kBitsDeTipo[tipo] : 0; }

int ImagenDeBitTipo(DWORD bitTipo) { return bitTipo == 0 ? 0 : 4 + std::countr_zero(bitTipo); }

namespace cad {

DWORD VersionArchivoDibujo() { return t_versionArchivo; }

VersionArchivoScope::VersionArchivoScope(DWORD version) : m_previous(t_versionArchivo) { t_versionArchivo = version; }

VersionArchivoScope::~VersionArchivoScope() { t_versionArchivo = m_previous; }

tagLOGDRAWPROP ReparaPropiedades(tagLOGDRAWPROP p) {
  auto color = [](short c) -> short { return c <= 0 || c > kPorBloque ? 7 : c; };
  auto estilo = [](short s, short maximo) -> short {
    return (s >= 0 && s <= maximo) || s == kPorCapa || s == kPorBloque ? s : 0;
  };
  p.colorLinea = color(p.colorLinea);
  p.colorRelleno = color(p.colorRelleno);
  p.estiloLinea = estilo(p.estiloLinea, 4);
  p.estiloRelleno = estilo(p.estiloRelleno, 7);
  return p;
}

short ColorAntiguo(BYTE value) {
  struct Row {
    BYTE old;
    short index;
  };
  constexpr Row kTabla[] = {{0, 7},    {7, 174},  {10, 16},  {11, 54},  {12, 134},
                            {13, 84},  {14, 204}, {15, 255}, {16, 256}, {17, 257}};
  for (const Row& row : kTabla)
    if (row.old == value) return row.index;
  return value;
}

short EstiloAntiguo(BYTE value) { return value == 16 ? kPorCapa : value == 17 ? kPorBloque : value; }

}  // namespace cad

CEntidad::CEntidad(const tagLOGDRAWPROP* props, DWORD flags) : m_flags(flags) {
  if (props) m_props = *props;
  else if (cad::g_motor) m_props = cad::g_motor->m_propiedadesActuales;
}

CEntidad::~CEntidad() = default;  // the lists do not own their elements

void CEntidad::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_props.colorLinea << m_props.estiloLinea << m_props.colorRelleno << m_props.estiloRelleno;
    ar << m_flags << m_id;
    ar << m_extension[0] << m_extension[2] << m_extension[1] << m_extension[3];
    ar << m_hipervinculo;
    return;
  }
  const DWORD version = cad::VersionArchivoDibujo();
  tagLOGDRAWPROP props;
  if (version > kUltimaVersionPropiedadesCortas) {
    ar >> props.colorLinea >> props.estiloLinea >> props.colorRelleno >> props.estiloRelleno;
  } else {
    BYTE colorLinea = 0, colorRelleno = 0, estiloLinea = 0, estiloRelleno = 0;
    ar >> colorLinea >> colorRelleno >> estiloLinea >> estiloRelleno;
    props = {cad::ColorAntiguo(colorLinea), cad::EstiloAntiguo(estiloLinea), cad::ColorAntiguo(colorRelleno),
             cad::EstiloAntiguo(estiloRelleno)};
  }
  m_props = cad::ReparaPropiedades(props);
  ar >> m_flags >> m_id;
  ar >> m_extension[0] >> m_extension[2] >> m_extension[1] >> m_extension[3];
  if (version >= kPrimeraVersionHipervinculo) ar >> m_hipervinculo;
  else m_hipervinculo.Empty();
}

CEntidad* CEntidad::Duplicar() const {
  auto* copia = static_cast<CEntidad*>(GetRuntimeClass()->CreateObject());
  if (copia) copia->Copiar(*this);
  return copia;
}

CEntidad& CEntidad::Copiar(const CEntidad& source) {
  if (&source == this) return *this;
  m_flags = source.m_flags & ~kEFlagConectada;
  m_props = source.m_props;
  std::copy(source.m_extension, source.m_extension + 4, m_extension);
  m_motor = source.m_motor;
  m_capa = source.m_capa;
  m_hipervinculo = source.m_hipervinculo;
  m_datoAuxiliar = source.m_datoAuxiliar;
  return *this;
}

CEntidad* CEntidad::Clonar() const {
  auto* copia = static_cast<CEntidad*>(GetRuntimeClass()->CreateObject());
  if (!copia) return nullptr;
  if (!copia->CopiarTodo(*this)) {
    delete copia;
    return nullptr;
  }
  return copia;
}

int CEntidad::CopiarTodo(const CEntidad& source) {
  if (&source == this) return 1;
  m_id = source.m_id;
  m_flags = source.m_flags;
  m_props = source.m_props;
  std::copy(source.m_extension, source.m_extension + 4, m_extension);
  m_motor = source.m_motor;
  m_capa = source.m_capa;
  m_hipervinculo = source.m_hipervinculo;
  m_datoAuxiliar = source.m_datoAuxiliar;
  m_padre = nullptr;
  m_hijos.RemoveAll();
  m_nudos.RemoveAll();
  return 1;
}

int CEntidad::CambiarCapa(CDatosGraficos& motor, CCapa* destino, int comprobarBloqueos) {
  if (!destino || !m_capa) return 0;
  if (comprobarBloqueos && ((destino->m_flags | m_capa->m_flags) & kCFlagEntidadesFijas)) return 0;
  if (POSITION pos = m_capa->m_entidades.Find(this)) m_capa->m_entidades.RemoveAt(pos);
  if ((m_capa->m_flags & kCFlagCalculo) && EsConectable()) motor.ModificaGFlag(cad::kGFlagCalculationChanged, 1);
  destino->Anadir(&motor, this);
  return 1;
}

int CEntidad::MoverAlInicio() {
  if (!m_capa) return 0;
  POSITION pos = m_capa->m_entidades.Find(this);
  if (!pos) return 0;
  m_capa->m_entidades.RemoveAt(pos);
  m_capa->m_entidades.AddHead(this);
  return 1;
}

int CEntidad::MoverAlFinal() {
  if (!m_capa) return 0;
  POSITION pos = m_capa->m_entidades.Find(this);
  if (!pos) return 0;
  m_capa->m_entidades.RemoveAt(pos);
  m_capa->m_entidades.AddTail(this);
  return 1;
}

int CEntidad::MoverArriba() {
  if (!m_capa) return 0;
  CList<CEntidad*>& lista = m_capa->m_entidades;
  POSITION pos = lista.Find(this);
  if (!pos) return 0;
  POSITION anterior = pos;
  lista.GetPrev(anterior);
  if (!anterior) return 0;
  lista.SetAt(pos, lista.GetAt(anterior));
  lista.SetAt(anterior, this);
  return 1;
}

int CEntidad::MoverAbajo() {
  if (!m_capa) return 0;
  CList<CEntidad*>& lista = m_capa->m_entidades;
  POSITION pos = lista.Find(this);
  if (!pos) return 0;
  POSITION siguiente = pos;
  lista.GetNext(siguiente);
  if (!siguiente) return 0;
  lista.SetAt(pos, lista.GetAt(siguiente));
  lista.SetAt(siguiente, this);
  return 1;
}

int CEntidad::PuedeMoverAlInicio() const {
  return m_capa && !m_capa->m_entidades.IsEmpty() && m_capa->m_entidades.Find(const_cast<CEntidad*>(this)) &&
         m_capa->m_entidades.GetHead() != this;
}

int CEntidad::PuedeMoverAlFinal() const {
  return m_capa && !m_capa->m_entidades.IsEmpty() && m_capa->m_entidades.Find(const_cast<CEntidad*>(this)) &&
         m_capa->m_entidades.GetTail() != this;
}

void CEntidad::DamePropiedades(short* colorLinea, short* estiloLinea, short* colorRelleno, short* estiloRelleno) const {
  if (colorLinea) *colorLinea = m_props.colorLinea;
  if (estiloLinea) *estiloLinea = m_props.estiloLinea;
  if (colorRelleno) *colorRelleno = m_props.colorRelleno;
  if (estiloRelleno) *estiloRelleno = m_props.estiloRelleno;
}

void CEntidad::AsignaPropiedades(const short* colorLinea, const short* estiloLinea, const short* colorRelleno,
                                 const short* estiloRelleno) {
  auto asigna = [](short& field, const short* value) {
    if (value && *value >= 0) field = *value;
  };
  asigna(m_props.colorLinea, colorLinea);
  asigna(m_props.estiloLinea, estiloLinea);
  asigna(m_props.colorRelleno, colorRelleno);
  asigna(m_props.estiloRelleno, estiloRelleno);
}

int CEntidad::TienePropiedades(const short* colorLinea, const short* estiloLinea, const short* colorRelleno,
                               const short* estiloRelleno) const {
  auto coincide = [](short field, const short* value) { return !value || *value < 0 || *value == field; };
  return coincide(m_props.colorLinea, colorLinea) && coincide(m_props.estiloLinea, estiloLinea) &&
         coincide(m_props.colorRelleno, colorRelleno) && coincide(m_props.estiloRelleno, estiloRelleno);
}

short CEntidad::DameEstiloLinea() const {
  return m_capa ? Resuelve(m_props.estiloLinea, m_capa->m_props.estiloLinea) : m_props.estiloLinea;
}

short CEntidad::PropiedadesPorBloque() {
  for (short* value : {&m_props.colorLinea, &m_props.estiloLinea, &m_props.colorRelleno, &m_props.estiloRelleno})
    if (*value == kPorCapa) *value = kPorBloque;
  return kPorBloque;
}

void CEntidad::DamePropiedadesDibujo(tagLOGDRAWPROP& out) const {
  const tagLOGDRAWPROP capa = m_capa ? m_capa->m_props : tagLOGDRAWPROP{7, 0, 7, 0};
  DamePropiedadesEnBloque(out, capa);
}

void CEntidad::DamePropiedadesEnBloque(tagLOGDRAWPROP& out, const tagLOGDRAWPROP& bloque) const {
  out.colorLinea = Resuelve(m_props.colorLinea, bloque.colorLinea);
  out.estiloLinea = Resuelve(m_props.estiloLinea, bloque.estiloLinea);
  out.colorRelleno = Resuelve(m_props.colorRelleno, bloque.colorRelleno);
  out.estiloRelleno = Resuelve(m_props.estiloRelleno, bloque.estiloRelleno);
}

int CEntidad::EsIgual(const CEntidad& other) const { return m_props == other.m_props && m_flags == other.m_flags; }

const double* CEntidad::DameExtension(int*) const { return m_extension; }

int CEntidad::CalcularExtension(double[4]) const { return 0; }

int CEntidad::ActualizarExtension() { return CalcularExtension(m_extension); }

int CEntidad::MoverPunto(const double*, const double*) {
  ActualizarExtension();
  NotificarCambio();
  return 1;
}

void CEntidad::Mover(const double* delta) {
  m_extension[0] += delta[0];
  m_extension[2] += delta[0];
  m_extension[1] += delta[1];
  m_extension[3] += delta[1];
  NotificarCambio();
}

void CEntidad::Rotar(const double*, double) {
  ActualizarExtension();
  NotificarCambio();
}

void CEntidad::Escalar(const double*, const double*) {
  ActualizarExtension();
  NotificarCambio();
}

void CEntidad::Simetria(const double*, const double*) {
  ActualizarExtension();
  NotificarCambio();
}

int CEntidad::ExtensionSolapa(const double rect[4]) const {
  constexpr double kTol = 1e-6;
  return m_extension[0] <= rect[2] + kTol && m_extension[2] >= rect[0] - kTol && m_extension[3] <= rect[1] + kTol &&
         m_extension[1] >= rect[3] - kTol;
}

void CEntidad::NotificarCambio() {
  if (m_id == 0) return;
  const bool motorVinculado = m_motor && m_motor == cad::g_motor;
  if (motorVinculado) m_motor->EnviaMensajeVista(cad::kMsgEntityChanged, WPARAM(DameTipo()), LPARAM(m_id));
  if ((m_flags & kEFlagConectada) && m_motor) m_motor->RecalculaEntidadesDependientes(m_id);
  if (!motorVinculado) return;
  if (m_capa && (m_capa->m_flags & kCFlagCalculo) && EsConectable())
    m_motor->ModificaGFlag(cad::kGFlagCalculationChanged, 1);
}

void CEntidad::Redibujar() const {
  if (m_motor) m_motor->RedibujaRectangulo(m_extension, 0);
}

int CEntidad::DentroDeArea(const double* punto) const {
  if (m_flags & kEFlagOculta) return 0;
  const double t = m_motor ? m_motor->m_aperturaSeleccion * m_motor->m_escalaInversa : 0;
  const double x = punto[0], y = punto[1];
  const double* e = m_extension;
  return std::min(e[0], e[2]) - t < x && x < std::max(e[0], e[2]) + t && std::min(e[3], e[1]) - t < y &&
         y < std::max(e[3], e[1]) + t;
}

namespace {
std::vector<cad::PuntoMundo> Poligono(const double* puntos, int n) {
  std::vector<cad::PuntoMundo> out(std::size_t(std::max(n, 0)));
  for (int i = 0; i < n; ++i) out[std::size_t(i)] = {puntos[4 * i], puntos[4 * i + 1], puntos[4 * i + 2], 1};
  return out;
}
}  // namespace

bool CEntidad::DentroDePoligono(const double* puntos, int n) const {
  const auto poligono = Poligono(puntos, n);
  const double* e = m_extension;
  const cad::PuntoMundo esquinas[] = {{e[0], e[1]}, {e[0], e[3]}, {e[2], e[1]}, {e[2], e[3]}};
  for (const cad::PuntoMundo& esquina : esquinas)
    if (!cad::PuntoEnPoligono(esquina, poligono.data(), n)) return false;
  return true;
}

bool CEntidad::CentroEnPoligono(const double* puntos, int n) const {
  const auto poligono = Poligono(puntos, n);
  const cad::PuntoMundo centro{(m_extension[0] + m_extension[2]) / 2, (m_extension[1] + m_extension[3]) / 2};
  if (!cad::PuntoEnPoligono(centro, poligono.data(), n)) return false;
  constexpr double kBanda = 0.001;
  for (int i = 0; i + 1 < n; ++i)
    if (cad::PuntoEnBandaSegmento(centro, kBanda, poligono[std::size_t(i)], poligono[std::size_t(i + 1)])) return false;
  return n == 0 || !cad::PuntoEnBandaSegmento(centro, kBanda, poligono[std::size_t(n - 1)], poligono[0]);
}
