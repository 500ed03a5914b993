/*
 * Holds an inserted symbol's placement and its link to that symbol, which the file keeps by name
 * only. The pointer is looked up again by name on reading and on each change of engine; the block
 * does not own it and it may be null, so the queries here test it before use. Walks that can go
 * down through nested blocks open a NivelBloque first and stop once Dentro() is false. Placements
 * nest through Compone, which folds an inner block's placement into that of the block around it.
 */
#include "OstrelaCAD/Entities/Bloque.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/IndiceSimbolos.h"
#include "OstrelaCAD/Engine/NumberText.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/TextoBuffer.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CBloque, CEntidad, 0)

namespace {

constexpr double kPiBloque = 3.141592653589793;
constexpr double kToleranciaAngulo = 1e-8;

// Both are per thread, so nesting or a symbol-less read in one thread does not affect blocks
// handled in another.
thread_local int t_profundidadBloques = 0;
thread_local bool t_lecturaSinSimbolo = false;

}  // namespace

namespace cad {

NivelBloque::NivelBloque() { ++t_profundidadBloques; }
NivelBloque::~NivelBloque() { --t_profundidadBloques; }
// The count already includes the level being asked about: with the bound at 32, the 32nd nested
// guard is still inside and the 33rd is not.
bool NivelBloque::Dentro() const { return t_profundidadBloques <= kProfundidadMaximaBloques; }

}  // namespace cad

// ---- construction and storage -------------------------------------------------------------------

CBloque::CBloque(CSimbolo* simbolo, const tagLOGDRAWPROP* props, const cad::PuntoMundo& insercion, double angulo,
                 const double escala[2])
    : CEntidad(props, 0), m_insercion(insercion), m_escala{escala[0], escala[1], 1, 1}, m_simbolo(simbolo),
      m_angulo(angulo) {
  // The name is taken along with the pointer because it is what Serialize writes and what
  // AsignarMotor searches by.
  if (simbolo) m_nombre = simbolo->m_nombre;
  ActualizarExtension();
}

void CBloque::Serialize(CArchive& ar) {
  CEntidad::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_insercion.x << m_insercion.y << m_insercion.z << m_escala.x << m_escala.y << m_escala.z << m_angulo;
    ar << m_nombre;
    return;
  }
  // The placement's seven values as stored, taken in one read.
  double colocacion[7];
  // Must match the order written above: insertion x, y, z, scale x, y, z, then the angle. The w
  // coordinates are not stored and come back as 1.
  ar.EnsureRead(colocacion, sizeof colocacion);
  m_insercion = {colocacion[0], colocacion[1], colocacion[2], 1};
  m_escala = {colocacion[3], colocacion[4], colocacion[5], 1};
  m_angulo = colocacion[6];
  ar >> m_nombre;
  // The engine that adopts the drawing binds the block again (AsignarMotor).
  m_simbolo = cad::g_motor && !t_lecturaSinSimbolo ? cad::g_motor->BuscarSimbolo(m_nombre) : nullptr;
}

// The earlier value is kept rather than assumed false, so when scopes nest, the end of the inner
// one does not switch look-ups back on for the outer.
CBloque::LecturaSinSimbolo::LecturaSinSimbolo() : m_anterior(t_lecturaSinSimbolo) { t_lecturaSinSimbolo = true; }

CBloque::LecturaSinSimbolo::~LecturaSinSimbolo() { t_lecturaSinSimbolo = m_anterior; }

void CBloque::LigaSimboloLeido(cad::BibliotecaLeida& biblioteca) { m_simbolo = biblioteca.Busca(m_nombre); }

void CBloque::AsignarMotor(CDatosGraficos* motor) {
  m_motor = motor;
  m_simbolo = motor ? motor->BuscarSimbolo(m_nombre) : nullptr;
  // A symbol bound to the engine since its library last changed has its contents bound (the
  // engine binds its library again as it takes symbols out or replaces it): every insertion of a
  // drawing being loaded would bind it once more. A symbol added since may be placed inside it.
  if (!m_simbolo || (m_simbolo->m_motor == motor && m_simbolo->m_altasVinculadas == motor->m_altasSimbolos)) return;
  cad::NivelBloque nivel;
  // Binding the symbol's contents can reach further blocks, which come back through this method;
  // the guard bounds that descent.
  if (nivel.Dentro()) m_simbolo->AsignarMotor(motor);
}

CEntidad& CBloque::Copiar(const CEntidad& source) {
  if (&source == this) return *this;
  CEntidad::Copiar(source);
  // A source of another class gives only its base data; the placement, name and symbol here stay
  // as they were.
  if (const auto* otro = dynamic_cast<const CBloque*>(&source)) {
    m_insercion = otro->m_insercion;
    m_escala = otro->m_escala;
    m_nombre = otro->m_nombre;
    m_simbolo = otro->m_simbolo;
    m_angulo = otro->m_angulo;
    // The symbol pointer is shared between copies, but the filter is owned, so each block needs
    // its own duplicate; a source without one clears the one held here.
    m_filtroEspacial = otro->m_filtroEspacial ? std::make_unique<CSpatialFilter>(*otro->m_filtroEspacial) : nullptr;
  }
  return *this;
}

int CBloque::CopiarTodo(const CEntidad& source) {
  if (&source == this) return 1;
  if (!CEntidad::CopiarTodo(source)) return 0;
  Copiar(source);
  m_flags = source.m_flags;  // the whole copy keeps the connection flag that Copiar drops
  return 1;
}

// ---- placement ----------------------------------------------------------------------------------

CBloque::Colocacion CBloque::Propia() const {
  Colocacion c;
  c.insercion = m_insercion;
  c.escala[0] = m_escala.x, c.escala[1] = m_escala.y, c.escala[2] = m_escala.z;
  c.angulo = m_angulo;
  return c;
}

CBloque::Colocacion CBloque::Anidada(const cad::PuntoMundo& T0, double a0, const double S0[3]) const {
  return Compone(m_insercion, m_escala, m_angulo, T0, a0, S0);
}

CBloque::Colocacion CBloque::Compone(const cad::PuntoMundo& T, const cad::PuntoMundo& S, double angulo,
                                     const cad::PuntoMundo& T0, double a0, const double S0[3]) {
  Colocacion c;
  c.insercion = T;
  cad::TransformarPunto(c.insercion, T0, S0, a0);
  c.insercion.w = 1;
  c.escala[0] = S.x * S0[0], c.escala[1] = S.y * S0[1], c.escala[2] = 0;
  // An outer scale with one negative axis mirrors the contents, which reverses the inner rotation.
  // For T = (2, 0) turned 30 degrees, inside T0 = (10, 0), a0 = 90 degrees and S0 = (-1, 1), the
  // point lands at (10, -2) and the angle is 90 - 30 = 60 degrees; two negative axes cancel out
  // and the angles add.
  c.angulo = S0[0] * S0[1] < 0 ? a0 - angulo : a0 + angulo;
  return c;
}

// ---- kind, queries and information --------------------------------------------------------------

bool CBloque::EsBloqueAnonimo() const {
  // The prefix alone does not count: "~*" is an ordinary name, "~*1" an anonymous one.
  return m_simbolo && m_simbolo->m_nombre.GetLength() > 2 && m_simbolo->m_nombre.Left(2) == "~*";
}

WORD CBloque::DameCategoria() const { return m_simbolo ? m_simbolo->m_categoria : 0; }

const double* CBloque::DameExtension(int* conPuntos) const {
  if (!conPuntos || !*conPuntos || !m_simbolo || m_simbolo->m_puntosDentro) return m_extension;
  std::copy(m_extension, m_extension + 4, m_extensionConPuntos);
  // The order is left, top, right, bottom with y upwards: {0, 10, 20, 0} and a point at (25, -3)
  // give {0, 10, 25, -3}. The result lives in the block and is overwritten by the next call that
  // asks for points.
  double* e = m_extensionConPuntos;
  for (int i = 0; i < DameNumeroPuntosConexion(); ++i) {
    double p[4];
    DamePuntoConexion(p, i);
    e[0] = std::min(e[0], p[0]), e[2] = std::max(e[2], p[0]);
    e[1] = std::max(e[1], p[1]), e[3] = std::min(e[3], p[1]);
  }
  return e;
}

int CBloque::DameCota(double* zBaja, double* zAlta) const {
  *zBaja = *zAlta = m_insercion.z;
  return 1;
}

int CBloque::AsignaCota(const double* z) {
  m_insercion.z = *z;
  return 1;
}

int CBloque::AsignarAngulo(const double* angulo) {
  m_angulo = *angulo;
  // Only the field changes; the stored extents stay those of the old angle until they are updated.
  return 1;
}

int CBloque::DameEscala(double escala[4]) const {
  escala[0] = m_escala.x, escala[1] = m_escala.y, escala[2] = m_escala.z, escala[3] = m_escala.w;
  return 1;
}

int CBloque::DameAngulo(double* angulo) const {
  *angulo = m_angulo;
  return 1;
}

int CBloque::DamePuntoInsercion(double punto[4]) const {
  punto[0] = m_insercion.x, punto[1] = m_insercion.y, punto[2] = m_insercion.z, punto[3] = m_insercion.w;
  return 1;
}

int CBloque::DameNombre(char* buffer, int tamano) const {
  if (!buffer || tamano <= 0) return 0;
  cad::CopiaTextoBuffer(buffer, tamano, m_nombre);
  return 1;
}

DWORD CBloque::DameSimboloAsociado() const { return m_simbolo ? m_simbolo->m_id : 0; }

int CBloque::DameDatosAdjuntos(CString& datos) const {
  if (!m_simbolo) return 0;
  datos = m_simbolo->m_datosAdjuntos;
  return 1;
}

bool CBloque::UsaSimbolo(const CSimbolo* simbolo) const {
  if (!m_simbolo) return false;
  if (m_simbolo == simbolo) return true;
  cad::NivelBloque nivel;
  return nivel.Dentro() && m_simbolo->UsaSimbolo(simbolo);
}

int CBloque::ActualizarSimbolo(CSimbolo* simbolo, const CString* anterior, const CString* nuevo) {
  if (!m_simbolo) return 0;
  if (m_simbolo == simbolo) {
    // The name comes from the symbol itself, not from `nuevo`, so the symbol must already carry
    // its new name when this is called.
    m_nombre = simbolo->m_nombre;
    return 1;
  }
  cad::NivelBloque nivel;
  if (!nivel.Dentro()) return 0;
  int resultado = 0;
  // The loop does not stop at the first match, since several entities of the symbol may refer to
  // the renamed one.
  for (const auto& entidad : m_simbolo->m_entidades)
    if (entidad->ActualizarSimbolo(simbolo, anterior, nuevo)) resultado = 1;
  return resultado;
}

int CBloque::EsIgual(const CEntidad& other) const {
  const auto* otro = dynamic_cast<const CBloque*>(&other);
  if (!otro || !CEntidad::EsIgual(other)) return 0;
  // The coordinates are compared as arrays starting at x, so PuntoMundo must keep them consecutive
  // and in order.
  const double* a = &m_insercion.x;
  const double* b = &otro->m_insercion.x;
  const double* sa = &m_escala.x;
  const double* sb = &otro->m_escala.x;
  // Angles are compared as stored, without reducing full turns: 0 and 2 pi count as different.
  return cad::PuntosIguales(a, b) && cad::PuntosIguales(sa, sb) && m_nombre == otro->m_nombre &&
         std::fabs(m_angulo - otro->m_angulo) <= kToleranciaAngulo;
}

void CBloque::DameDescripcion(CString& out) const { DameTooltip(out, m_simbolo ? m_simbolo->m_nombre : CString()); }

int CBloque::InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const {
  auto fila = [&](const CString& texto, int imagen) { arbol.InsertItem(texto, imagen, imagen, padre); };
  CString formato, texto;
  formato.LoadString(cad::IDS_SIMBOLO_NOMBRE);
  texto.Format(formato, m_nombre.GetString());
  fila(texto, 49);
  CString etiqueta;
  etiqueta.LoadString(cad::IDS_PUNTO_INSERCION);
  cad::InsertarPuntoEnArbol(m_insercion, etiqueta, 46, arbol, padre);
  formato.LoadString(cad::IDS_ANGULO);
  // The angle is held in radians and shown in degrees, so pi / 2 appears as 90.
  texto.Format(formato, cad::TextoNumero(m_angulo * 180 / kPiBloque, 2, 3).GetString());
  fila(texto, 50);
  formato.LoadString(cad::IDS_ESCALA);
  texto.Format(formato, cad::TextoNumero(m_escala.x, 6, 3).GetString(), cad::TextoNumero(m_escala.y, 6, 3).GetString());
  fila(texto, 53);
  return 1;
}

int CBloque::AnadirColoresUsados(MapaColores& colores) const {
  CEntidad::AnadirColoresUsados(colores);
  // Each colour of the contents is passed together with the layer's matching one, so without a
  // layer only the base class's colours are added.
  if (!m_simbolo || !m_capa) return 1;
  cad::NivelBloque nivel;
  if (!nivel.Dentro()) return 1;
  for (const auto& entidad : m_simbolo->m_entidades) {
    cad::AnadirColorUsado(m_capa->m_props.colorLinea, entidad->DameColorLinea(), colores, Motor());
    cad::AnadirColorUsado(m_capa->m_props.colorRelleno, entidad->DameColorRelleno(), colores, Motor());
  }
  return 1;
}

// ---- connection points --------------------------------------------------------------------------

int CBloque::DameNumeroPuntosConexion() const { return m_simbolo ? m_simbolo->NumeroPuntosConexion() : 0; }

int CBloque::DamePuntoConexion(double punto[4], int indice) const {
  cad::PuntoMundo p;
  const double escala[3] = {m_escala.x, m_escala.y, m_escala.z};
  // On failure `punto` is left untouched, so callers must check the result before using it.
  if (!m_simbolo || !m_simbolo->DamePuntoConexion(p, indice, m_insercion, escala, m_angulo)) return 0;
  punto[0] = p.x, punto[1] = p.y, punto[2] = p.z, punto[3] = 1;
  return 1;
}

int CBloque::ExportarConversor(CConversorDibujo& conversor) const {
  // The symbol and its placement are passed whole, not expanded into parts; a block without a
  // symbol hands over nothing and still returns 1.
  if (m_simbolo) conversor.Insercion(*this, *m_simbolo, m_insercion, m_angulo, m_escala);
  return 1;
}
