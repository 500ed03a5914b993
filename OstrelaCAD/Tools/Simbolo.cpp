/*
 * Holds a drawing symbol: entities around a local origin, connection points with the base point
 * first, and the extension that encloses the entities. A symbol is built from copies of drawing
 * entities or read from an archive, then bound to an engine with AsignarMotor. Queries and drawing
 * pass insertion, angle and scale along instead of changing the stored geometry, so one symbol
 * serves many insertions. HayCicloSimbolos checks a set of symbols for ones that place each other
 * in a circle.
 */
#include "OstrelaCAD/Tools/Simbolo.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/VistaGuardada.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Extensiones.h"
#include "Platform/Core/Archive.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/SysColors.h"

IMPLEMENT_SERIAL(CSimbolo, CObject, 0)

namespace {

// Drawing-file versions the entity and point lists of older symbol records are read under.
constexpr DWORD kVersionListasRegistro01 = 0x02030000;
constexpr DWORD kVersionListasRegistro2 = 0x03000500;
constexpr int kRadioPuntoConexion = 2;  // pixels
constexpr double kBandaContornoPoligono = 0.001;  // a base point this near the outline is inside
constexpr COLORREF kColorPrimerPunto = 0x0000FF, kColorOtrosPuntos = 0xFF0000;
constexpr int kDivisorEsquina = 6;  // a rounded fill's corner ellipse: a sixth of each side
constexpr int kAnilloBorde = 2;     // pixels of a sunken edge
constexpr short kColorContraste = 7;  // black or white against the background
// A picture places the symbol as a block of colour 7, solid, unfilled.
constexpr tagLOGDRAWPROP kPropiedadesMiniatura{kColorContraste, 0, kColorContraste, 0};

// A list of objects of one class, each read once: a back-reference to an object already read is
// damage (two owners), as is a count the rest of the archive cannot hold.
template <typename T>
void LeeLista(CArchive& ar, std::vector<std::unique_ptr<T>>& lista, std::unordered_set<const CObject*>& vistos) {
  const ULONGLONG cuenta = ar.ReadCount();
  ar.CheckCount(cuenta, 2);
  for (ULONGLONG i = 0; i < cuenta; ++i) {
    auto* objeto = static_cast<T*>(ar.ReadObject(T::GetThisClass()));
    if (!objeto) continue;
    // Checked before the list takes the pointer, since two owners of one object would each delete
    // it.
    if (!vistos.insert(objeto).second) AfxThrowArchiveException(CArchiveException::badIndex);
    lista.emplace_back(objeto);
  }
}

template <typename T>
void EscribeLista(CArchive& ar, const std::vector<std::unique_ptr<T>>& lista) {
  ar.WriteCount(lista.size());
  for (const auto& objeto : lista) ar << static_cast<const CObject*>(objeto.get());
}

}  // namespace

// Works on copies, so the drawing's own entities stay as they are. Moving by minus the base puts
// that point at the local origin: with base (10, 5) an entity at (12, 9) lands at (2, 4). Entities
// that cannot form a block are left out.
CSimbolo::CSimbolo(const CString& nombre, const cad::PuntoMundo& base, WORD categoria,
                   const std::vector<const CEntidad*>& entidades, const std::vector<cad::PuntoMundo>& puntos)
    : m_categoria(categoria), m_nombre(nombre) {
  const double desplazamiento[3] = {-base.x, -base.y, 0};
  for (const CEntidad* origen : entidades) {
    if (!origen || !origen->PuedeFormarBloque()) continue;
    CEntidad* copia = origen->Duplicar();
    if (!copia) continue;
    copia->m_id = 0;
    copia->m_capa = nullptr;
    copia->Mover(desplazamiento);
    copia->PropiedadesPorBloque();
    // Added only once it is moved, because AnadirEntidad merges the extension the entity has at
    // that moment.
    AnadirEntidad(copia);
  }
  // The base point has to be at index 0: EnPoligono tests that one, AsignarPuntosConexion keeps it
  // and DibujarPuntosConexion gives it a colour of its own.
  m_puntos.push_back(std::make_unique<CPunto>(0, 0, 0));
  for (const cad::PuntoMundo& p : puntos) m_puntos.push_back(std::make_unique<CPunto>(p.x, p.y, p.z));
  ComprobarPuntosDentro();
}

CSimbolo::~CSimbolo() = default;

// Both branches have to name the fields in the same order. Loading adds to the lists without
// emptying them, so it needs a fresh object.
void CSimbolo::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << cad::kVersionRegistroSimbolo << m_categoria << m_id << m_base.x << m_base.y << m_base.z;
    ar << m_nombre << m_datosAdjuntos;
    ar << m_extension[0] << m_extension[1] << m_extension[2] << m_extension[3];
    EscribeLista(ar, m_entidades);
    EscribeLista(ar, m_puntos);
    return;
  }
  WORD version = 0;
  ar >> version >> m_categoria >> m_id >> m_base.x >> m_base.y >> m_base.z;
  m_base.w = 1;
  ar >> m_nombre >> m_datosAdjuntos;
  ar >> m_extension[0] >> m_extension[1] >> m_extension[2] >> m_extension[3];
  // The record's version decides how the lists are read: records up to 1 and records of 2 have a
  // fixed drawing-file version each, later ones follow the drawing being read. The scope limits
  // the choice to the two lists.
  const DWORD versionListas = version <= 1   ? kVersionListasRegistro01
                              : version == 2 ? kVersionListasRegistro2
                                             : cad::VersionArchivoDibujo();
  {
    cad::VersionArchivoScope scope(versionListas);
    // One set serves both lists, so an object that appears in each of them is caught too.
    std::unordered_set<const CObject*> vistos;
    LeeLista(ar, m_entidades, vistos);
    LeeLista(ar, m_puntos, vistos);
  }
  DWORD id = 1;
  for (const auto& entidad : m_entidades) {
    // The ids read are replaced by 1, 2, 3 in list order, which makes them unique and leaves 0
    // free for SiguienteEntidad to return as "none".
    entidad->m_id = id++;
    if (entidad->EsSombreado()) entidad->ActualizarContorno();
  }
  ComprobarPuntosDentro();
}

// Without geometry the copy has no entities or points, yet it still carries the source's extension
// and m_puntosDentro.
std::unique_ptr<CSimbolo> CSimbolo::Duplicar(bool conGeometria) const {
  auto copia = std::make_unique<CSimbolo>();
  if (conGeometria) copia->Copiar(*this);
  else copia->CopiarDatos(*this);
  return copia;
}

std::unique_ptr<CSimbolo> CSimbolo::Clonar() const {
  auto copia = std::make_unique<CSimbolo>();
  copia->CopiarTodo(*this);
  return copia;
}

// Appends, so the target's lists have to be empty. CopiarTodo differs only in calling each
// entity's Clonar; in both, points are built anew from their coordinates alone.
void CSimbolo::Copiar(const CSimbolo& origen) {
  for (const auto& entidad : origen.m_entidades)
    if (CEntidad* duplicado = entidad->Duplicar()) m_entidades.emplace_back(duplicado);
  for (const auto& punto : origen.m_puntos) m_puntos.push_back(std::make_unique<CPunto>(punto->m_x, punto->m_y, punto->m_z));
  CopiarDatos(origen);
}

void CSimbolo::CopiarTodo(const CSimbolo& origen) {
  for (const auto& entidad : origen.m_entidades)
    if (CEntidad* clon = entidad->Clonar()) m_entidades.emplace_back(clon);
  for (const auto& punto : origen.m_puntos) m_puntos.push_back(std::make_unique<CPunto>(punto->m_x, punto->m_y, punto->m_z));
  CopiarDatos(origen);
}

// The engine is not copied, so the copy needs its own AsignarMotor. m_puntosDentro is taken over
// as it stands, not worked out again.
void CSimbolo::CopiarDatos(const CSimbolo& origen) {
  m_id = origen.m_id;
  m_categoria = origen.m_categoria;
  m_base = origen.m_base;
  m_nombre = origen.m_nombre;
  m_datosAdjuntos = origen.m_datosAdjuntos;
  std::copy(origen.m_extension, origen.m_extension + 4, m_extension);
  m_puntosDentro = origen.m_puntosDentro;
  m_siguienteIdEntidad = origen.m_siguienteIdEntidad;
  m_clave = origen.m_clave;
}

// Takes ownership of the entity. The first one sets the extension outright, because a union would
// also take in whatever the array held before; so the test for an empty list has to come before
// the insertion.
void CSimbolo::AnadirEntidad(CEntidad* entidad) {
  entidad->m_id = DWORD(m_siguienteIdEntidad++);
  const double* e = entidad->DameExtension();
  if (m_entidades.empty()) std::copy(e, e + 4, m_extension);
  else cad::UnionExtensiones(m_extension, e);
  m_entidades.emplace_back(entidad);
}

// The extension is left, top, right, bottom. A point on the edge counts as outside: with 0, 4, 6,
// 0 the point (3, 2) passes and (0, 0) fails, and one failure is enough. No points at all gives
// true.
void CSimbolo::ComprobarPuntosDentro() {
  const double* e = m_extension;
  m_puntosDentro = std::all_of(m_puntos.begin(), m_puntos.end(), [&](const auto& p) {
    return e[0] < p->m_x && p->m_x < e[2] && e[3] < p->m_y && p->m_y < e[1];
  });
}

// Replaces every point but the base. A null, or a point equal to one already kept, the base
// included, is dropped: (5, 0, 0) given twice is stored once.
int CSimbolo::AsignarPuntosConexion(std::vector<std::unique_ptr<CPunto>> puntos) {
  if (m_puntos.size() > 1) m_puntos.resize(1);
  for (auto& punto : puntos) {
    if (!punto) continue;
    const double nuevo[3] = {punto->m_x, punto->m_y, punto->m_z};
    const bool repetido = std::any_of(m_puntos.begin(), m_puntos.end(), [&](const auto& p) {
      const double existente[3] = {p->m_x, p->m_y, p->m_z};
      return cad::PuntosIguales(existente, nuevo);
    });
    if (!repetido) m_puntos.push_back(std::move(punto));
  }
  return 1;
}

CEntidad* CSimbolo::BuscarEntidad(DWORD id) const {
  for (const auto& entidad : m_entidades)
    if (entidad->m_id == id) return entidad.get();
  return nullptr;
}

DWORD CSimbolo::SiguienteEntidad(DWORD id) const {
  for (std::size_t i = 0; i < m_entidades.size(); ++i)
    if (m_entidades[i]->m_id == id) return i + 1 < m_entidades.size() ? m_entidades[i + 1]->m_id : 0;
  return 0;
}

int CSimbolo::AsignarMotor(CDatosGraficos* motor) {
  m_motor = motor;
  m_altasVinculadas = motor ? motor->m_altasSimbolos : 0;
  for (const auto& entidad : m_entidades) entidad->AsignarMotor(motor);
  return 1;
}

bool CSimbolo::UsaSimbolo(const CSimbolo* otro) const {
  return std::any_of(m_entidades.begin(), m_entidades.end(), [&](const auto& e) { return e->UsaSimbolo(otro); });
}

// Puts a symbol ahead of its first user: if B uses this symbol C, the list A, B becomes A, C, B
// and the result is true. With no user it goes to the end.
bool CSimbolo::InsertarEnLista(std::vector<CSimbolo*>& lista) {
  const auto usuario = std::find_if(lista.begin(), lista.end(), [&](const CSimbolo* s) { return s->UsaSimbolo(this); });
  const bool antes = usuario != lista.end();
  lista.insert(usuario, this);
  return antes;
}

bool CSimbolo::RenombrarReferencias(CSimbolo* renombrado, const CString& anterior, const CString& nuevo) {
  for (const auto& entidad : m_entidades)
    if (entidad->ActualizarSimbolo(renombrado, &anterior, &nuevo)) return true;
  return false;
}

// poligono holds x, y pairs, vertex i at 2i and 2i + 1. Every entity has to lie inside as
// inserted, and then the base point too; a symbol without points is judged by its entities alone.
bool CSimbolo::EnPoligono(double x, double y, double angulo, double escalaX, double escalaY, const double* poligono,
                          int vertices) const {
  if (!poligono || vertices <= 0) return false;
  const double insercion[3] = {x, y, 0};
  const double escala[3] = {escalaX, escalaY, 1};
  for (const auto& entidad : m_entidades)
    if (!entidad->DentroDePoligonoInsertada(insercion, escala, angulo, poligono, vertices)) return false;
  if (m_puntos.empty()) return true;
  std::vector<cad::PuntoMundo> contorno(static_cast<std::size_t>(vertices));
  for (int i = 0; i < vertices; ++i) contorno[std::size_t(i)] = {poligono[2 * i], poligono[2 * i + 1], 0, 1};
  cad::PuntoMundo base;
  DamePuntoConexion(base, 0, cad::PuntoMundo{x, y, 0, 1}, escala, angulo);
  return cad::PuntoSobrePolilinea(base, contorno.data(), vertices, true, true, kBandaContornoPoligono);
}

bool CSimbolo::DamePuntoConexion(cad::PuntoMundo& salida, int indice, const cad::PuntoMundo& insercion,
                                 const double escala[3], double angulo) const {
  if (indice < 0 || indice >= int(m_puntos.size())) return false;
  const CPunto& p = *m_puntos[std::size_t(indice)];
  salida = {p.m_x, p.m_y, p.m_z, 1};
  cad::TransformarPunto(salida, insercion, escala, angulo);
  salida.w = 1;
  return true;
}

// Gives the indices of the two extreme points along the axis with the wider range. For (0, 0), (4,
// 0) and (4, 3) the ranges are 4 and 3, so the result is 0, 1 and axis 0. Ties keep the lower
// index, and equal ranges choose x.
int CSimbolo::DameExtremosConexion(int& primero, int& ultimo, int& eje) const {
  int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  for (int i = 1; i < int(m_puntos.size()); ++i) {
    const CPunto& p = *m_puntos[std::size_t(i)];
    if (p.m_x < m_puntos[std::size_t(xMin)]->m_x - cad::kTolerancia) xMin = i;
    if (p.m_x > m_puntos[std::size_t(xMax)]->m_x + cad::kTolerancia) xMax = i;
    if (p.m_y < m_puntos[std::size_t(yMin)]->m_y - cad::kTolerancia) yMin = i;
    if (p.m_y > m_puntos[std::size_t(yMax)]->m_y + cad::kTolerancia) yMax = i;
  }
  if (m_puntos.empty()) {
    primero = ultimo = eje = 0;
    return 1;
  }
  const double rangoX = m_puntos[std::size_t(xMax)]->m_x - m_puntos[std::size_t(xMin)]->m_x;
  const double rangoY = m_puntos[std::size_t(yMax)]->m_y - m_puntos[std::size_t(yMin)]->m_y;
  const bool horizontal = rangoX >= rangoY - cad::kTolerancia;
  primero = horizontal ? xMin : yMin;
  ultimo = horizontal ? xMax : yMax;
  eje = horizontal ? 0 : 1;
  return 1;
}

bool CSimbolo::BuscarPuntoConexion(cad::PuntoMundo& salida, const cad::PuntoMundo& referencia,
                                   const cad::PuntoMundo& insercion, double angulo, const double escala[3]) const {
  double mejor = 0;
  for (int i = 0; i < int(m_puntos.size()); ++i) {
    cad::PuntoMundo p;
    DamePuntoConexion(p, i, insercion, escala, angulo);
    const double d = cad::Distancia2P(referencia, p);
    // The first point seeds the search; a later one has to be nearer by more than the tolerance,
    // so ties keep the lower index.
    if (i == 0 || d < mejor - cad::kTolerancia) {
      mejor = d;
      salida = p;
    }
  }
  return !m_puntos.empty();
}

int CSimbolo::Dibujar(CDC* dc, const double* clip, const cad::PuntoMundo& insercion, double angulo,
                      const double escala[3], const tagLOGDRAWPROP* propiedades) {
  const double traslacion[2] = {insercion.x, insercion.y};
  // A true result drops the clip for all the entities; otherwise each of them is given it.
  if (cad::TransformarExtension(m_extension, traslacion, angulo, escala, clip)) clip = nullptr;
  const tagLOGDRAWPROP ninguna;
  for (const auto& entidad : m_entidades)
    entidad->DibujarInsertado(dc, clip, insercion, angulo, escala, propiedades ? *propiedades : ninguna);
  return 1;
}

int CSimbolo::DibujarEnBloque(CDC* dc, const cad::PuntoMundo& insercion, double angulo, const double escala[3]) {
  for (const auto& entidad : m_entidades) entidad->DibujarTransformado(dc, insercion, insercion, angulo, escala);
  return 1;
}

void CSimbolo::DibujarPuntosConexion(CDC* dc, const cad::PuntoMundo& insercion, const double escala[3],
                                     double angulo) {
  CDatosGraficos* motor = m_motor ? m_motor : cad::g_motor;
  if (!motor || !dc) return;
  for (std::size_t i = 0; i < m_puntos.size(); ++i) {
    cad::PuntoMundo p;
    DamePuntoConexion(p, int(i), insercion, escala, angulo);
    const CPoint q = motor->ConviertePuntoALogico(p.x, p.y);
    CPen pluma(PS_SOLID, 1, i == 0 ? kColorPrimerPunto : kColorOtrosPuntos);
    CPen* anterior = dc->SelectObject(&pluma);
    dc->Ellipse(q.x - kRadioPuntoConexion, q.y - kRadioPuntoConexion, q.x + kRadioPuntoConexion,
                q.y + kRadioPuntoConexion);
    dc->SelectObject(anterior);
    // Drawing leaves the logical position on the point itself, overwriting that of the insertion
    // drawn before.
    m_puntos[i]->m_reservado[0] = q.x;
    m_puntos[i]->m_reservado[1] = q.y;
  }
}

// Paints background, edge and symbol in that order, so a 0 for an empty extension or a margin that
// leaves no room can follow a background already painted.
int CSimbolo::DibujarEnRectangulo(CDC* dc, const CRect& rect, int margen, COLORREF color, DWORD flags) {
  CDatosGraficos* motor = m_motor ? m_motor : cad::g_motor;
  if (!motor || !dc) return 0;
  if (flags & cad::kSimboloRelleno) {
    if (flags & cad::kSimboloRellenoRedondeado) {
      CBrush brocha(color);
      CBrush* brochaAnterior = dc->SelectObject(&brocha);
      CGdiObject* plumaAnterior = dc->SelectStockObject(NULL_PEN);
      dc->RoundRect(rect.left, rect.top, rect.right, rect.bottom, rect.Width() / kDivisorEsquina,
                    rect.Height() / kDivisorEsquina);
      dc->SelectObject(static_cast<CPen*>(plumaAnterior));
      dc->SelectObject(brochaAnterior);
    } else {
      dc->FillSolidRect(&rect, color);
    }
  }
  if (flags & cad::kSimboloBordeHundido) {
    CRect anillo = rect;
    for (int i = 0; i < kAnilloBorde; ++i) {
      dc->Draw3dRect(&anillo, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
      anillo.DeflateRect(1, 1);
    }
  }
  const RectanguloMundo e = RectanguloMundo::De(m_extension);
  if (cad::Degenerado(e)) return 0;
  CRect interior = rect;
  if (margen > 0) interior.DeflateRect(margen, margen);
  if (interior.Width() <= 0 || interior.Height() <= 0) return 0;  // a margin that leaves no room
  cad::OrigenGuardado origen(dc);
  // The view is fitted to a size alone and so starts at 0, 0. Shifting the origin moves it into
  // place: with interior.left at 20, logical x 0 falls 20 pixels to the right.
  dc->SetWindowOrg(-interior.left, -interior.top);
  // Has to be made before AjustaVista changes the engine's view, which it puts back when the
  // function ends.
  cad::VistaGuardada vista(*motor);
  cad::AjustaVista(*motor, interior.Size(), cad::Cuadrado(e, 0), true);
  // The miniature is drawn in colour 7, so this makes it black on a light fill and white on a dark
  // one.
  if (flags & cad::kSimboloRelleno)  // the saved view puts the background's colour 7 back
    motor->m_tablaColores.SetColor(kColorContraste, cad::EsColorClaro(color) ? 0x000000 : 0xFFFFFF);
  const double escala[3] = {1, 1, 1};
  Dibujar(dc, nullptr, cad::PuntoMundo{}, 0, escala, &kPropiedadesMiniatura);
  if (motor->EstadoGFlag(cad::kGFlagConnectionPoints)) DibujarPuntosConexion(dc, cad::PuntoMundo{}, escala, 0);
  return 1;
}

namespace cad {

bool HayCicloSimbolos(const std::vector<CSimbolo*>& simbolos) {
  // One node per symbol name (symbols of the same name share it), with the nodes of the names its
  // blocks place; a name no symbol has ends every way through it. A depth-first walk looks for a
  // way back. Names are hashed once: the check runs on every library imported.
  std::unordered_map<std::string_view, std::size_t> nodos;
  nodos.reserve(simbolos.size());
  // emplace ignores a name already present, so the numbers stay dense: A, B, A gives 0 and 1. The
  // keys view the symbols' own strings, which must not change during the check.
  for (const CSimbolo* simbolo : simbolos) nodos.emplace(simbolo->m_nombre.str(), nodos.size());
  std::vector<std::vector<std::size_t>> usa(nodos.size());
  for (const CSimbolo* simbolo : simbolos) {
    auto& hijos = usa[nodos.at(simbolo->m_nombre.str())];
    for (const auto& entidad : simbolo->m_entidades)
      if (entidad->DameTipo() == kTipoSimbolo)
        if (const auto it = nodos.find(static_cast<const CBloque*>(entidad.get())->m_nombre.str()); it != nodos.end())
          hijos.push_back(it->second);
  }
  // kEnCamino marks the nodes of the path being walked, kHecho those followed to the end without a
  // way back. If A places B and C and both place D, the second visit finds D done, which is no
  // cycle.
  enum Estado : unsigned char { kSinVisitar, kEnCamino, kHecho };
  std::vector<Estado> estado(usa.size(), kSinVisitar);
  // An explicit stack: a long chain of nested symbols must not exhaust the call stack.
  std::vector<std::pair<std::size_t, std::size_t>> pila;
  for (std::size_t inicio = 0; inicio < usa.size(); ++inicio) {
    if (estado[inicio] != kSinVisitar) continue;
    pila.assign(1, {inicio, 0});
    estado[inicio] = kEnCamino;
    while (!pila.empty()) {
      auto& [nodo, siguiente] = pila.back();
      if (siguiente >= usa[nodo].size()) {
        estado[nodo] = kHecho;
        pila.pop_back();
        continue;
      }
      // Advanced before anything is pushed: nodo and siguiente refer into pila, and emplace_back
      // below may move its elements.
      const std::size_t hijo = usa[nodo][siguiente++];
      // If A places B and B places A, the walk from A meets A on its own path. A symbol that
      // places itself is caught the same way.
      if (estado[hijo] == kEnCamino) return true;
      if (estado[hijo] == kSinVisitar) {
        estado[hijo] = kEnCamino;
        pila.emplace_back(hijo, 0);
      }
    }
  }
  return false;
}

}  // namespace cad
