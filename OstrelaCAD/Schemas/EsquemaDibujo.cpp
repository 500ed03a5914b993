// What the engine asks of the schema, answered through its generated entities: drawing with the
// schema's properties, transforms kept in the accumulated matrix, hit tests, explode and output.
#include <algorithm>
#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/EscrituraSVG.h"
#include "OstrelaCAD/Schemas/Esquema.h"
#include "OstrelaCAD/Tools/Simbolo.h"

// By layer and by block values take the schema's effective ones while the scope lives.
class CEsquema::PropiedadesResueltas {
 public:
  // The entity's properties are saved before the body changes them, and the destructor puts them
  // back. A line colour of kPorCapa becomes the schema's, while an explicit 3 stays 3.
  PropiedadesResueltas(const CEsquema& esquema, CEntidad& entidad) : m_entidad(entidad), m_guardadas(entidad.m_props) {
    tagLOGDRAWPROP propias;
    esquema.DamePropiedadesDibujo(propias);
    tagLOGDRAWPROP& p = entidad.m_props;
    // With general properties on, the entity's own values are dropped first, so that all four
    // fields take the schema's in the loop below.
    if (esquema.PropiedadesGenerales()) p = {kPorBloque, kPorBloque, kPorBloque, kPorBloque};
    for (short tagLOGDRAWPROP::*campo : {&tagLOGDRAWPROP::colorLinea, &tagLOGDRAWPROP::estiloLinea,
                                         &tagLOGDRAWPROP::colorRelleno, &tagLOGDRAWPROP::estiloRelleno})
      if (p.*campo == kPorCapa || p.*campo == kPorBloque) p.*campo = propias.*campo;
  }
  ~PropiedadesResueltas() { m_entidad.m_props = m_guardadas; }
  // A copy would restore the same entity twice.
  PropiedadesResueltas(const PropiedadesResueltas&) = delete;
  PropiedadesResueltas& operator=(const PropiedadesResueltas&) = delete;

 private:
  CEntidad& m_entidad;
  tagLOGDRAWPROP m_guardadas;
};

int CEsquema::Dibujar(CDC* dc, const double* clip) {
  tagLOGDRAWPROP propias;
  DamePropiedadesDibujo(propias);
  for (const auto& item : m_items) item->DibujarExtra(dc, propias);
  for (CEntidad* entidad : m_graficosTodos) {
    // Lives for one turn of the loop, so each entity has its own properties back before the next
    // one is drawn.
    PropiedadesResueltas resueltas(*this, *entidad);
    entidad->Dibujar(dc, clip);
  }
  return 1;
}

int CEsquema::DibujarSeleccionado(CDC* dc) {
  for (CEntidad* entidad : m_graficosTodos) {
    PropiedadesResueltas resueltas(*this, *entidad);
    entidad->DibujarSeleccionado(dc);
  }
  return 1;
}

int CEsquema::DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                                  const double escala[3]) {
  for (CEntidad* entidad : m_graficosTodos) entidad->DibujarTransformado(dc, a, b, angulo, escala);
  return 1;
}

// The step multiplies on the right because points are row vectors, with the translation in row 3:
// it acts after everything accumulated so far. Callers transform the entities first, so the item
// boxes are recomputed from their new positions.
void CEsquema::Transformar(const CMat4x4& paso) {
  m_matriz = m_matriz * paso;
  for (const auto& item : m_items) item->RecalcularCaja();
}

// The entities move at once, and the matrix records the same shift so that Regenerar can repeat it
// on newly built graphics.
void CEsquema::Mover(const double* delta) {
  for (CEntidad* entidad : m_graficosTodos) entidad->Mover(delta);
  CMat4x4 traslacion;
  traslacion.m[3][0] = delta[0];
  traslacion.m[3][1] = delta[1];
  Transformar(traslacion);
  CEntidad::Mover(delta);
}

// The matrix moves the centre to the origin, turns, and moves back. With centre (10, 0) and a
// quarter turn, (12, 0) goes to (2, 0), then (0, 2), then (10, 2). The product's order matters:
// each factor acts after the one on its left.
void CEsquema::Rotar(const double* centro, double angulo) {
  for (CEntidad* entidad : m_graficosTodos) entidad->Rotar(centro, angulo);
  CMat4x4 ida, giro, vuelta;
  ida.m[3][0] = -centro[0], ida.m[3][1] = -centro[1];
  const double c = std::cos(angulo), s = std::sin(angulo);
  giro.m[0][0] = c, giro.m[0][1] = s, giro.m[1][0] = -s, giro.m[1][1] = c;
  vuelta.m[3][0] = centro[0], vuelta.m[3][1] = centro[1];
  Transformar(ida * giro * vuelta);
  ActualizarExtension();
  NotificarCambio();
}

void CEsquema::Escalar(const double* base, const double* factores) {
  for (CEntidad* entidad : m_graficosTodos) entidad->Escalar(base, factores);
  CMat4x4 escala;
  escala.m[0][0] = factores[0], escala.m[1][1] = factores[1];
  // The translation keeps the base fixed: with base 10 and factor 3 it is -20, so 10 maps to 30 -
  // 20 = 10 and 12 maps to 16.
  escala.m[3][0] = base[0] - base[0] * factores[0];
  escala.m[3][1] = base[1] - base[1] * factores[1];
  Transformar(escala);
  ActualizarExtension();
  NotificarCambio();
}

// The schema has a single control point, index 0; other indices return 0 and change nothing. With
// the translation at (5, 5) and p at (8, 9), the schema moves by (3, 4) and the translation
// becomes (8, 9).
int CEsquema::AsignaPunto(int indice, const cad::PuntoMundo& p) {
  if (indice != 0) return 0;
  // The root's anchor sits at the matrix's translation: moving it there places the schema.
  const double delta[3] = {p.x - m_matriz.m[3][0], p.y - m_matriz.m[3][1], 0};
  Mover(delta);
  return 1;
}

int CEsquema::Descomponer(ListaEntidades& partes) const {
  for (CEntidad* entidad : m_graficosTodos) {
    PropiedadesResueltas resueltas(*this, *entidad);
    // Duplicated while the scope lives, so the copy carries the resolved properties after the
    // original gets its own back. The copies belong to the caller's list.
    partes.emplace_back(entidad->Duplicar());
  }
  return 1;
}

// With no entities, DameExtension leaves the box untouched, so the result is four zeros. The order
// is xmin, ymax, xmax, ymin.
int CEsquema::CalcularExtension(double extension[4]) const {
  CajaEsquema caja;
  CEsquemaItem::DameExtension(m_graficosTodos, caja);
  extension[0] = caja.izquierda, extension[1] = caja.arriba, extension[2] = caja.derecha, extension[3] = caja.abajo;
  return 1;
}

int CEsquema::DentroDeArea(const double* punto) const {
  // The schema's own test rejects first; after it some entity must contain the point, so the gaps
  // between items are not hits.
  if (!CEntidad::DentroDeArea(punto)) return 0;
  return std::any_of(m_graficosTodos.begin(), m_graficosTodos.end(),
                     [punto](const CEntidad* e) { return e->DentroDeArea(punto) != 0; });
}

bool CEsquema::CortaPoligono(const double* puntos, int n) const {
  return std::any_of(m_graficosTodos.begin(), m_graficosTodos.end(),
                     [=](const CEntidad* e) { return e->CortaPoligono(puntos, n); });
}

bool CEsquema::UsaSimbolo(const CSimbolo* simbolo) const {
  return simbolo && std::any_of(m_items.begin(), m_items.end(), [simbolo](const auto& i) { return i->UsaSimbolo(*simbolo); });
}

int CEsquema::ActualizarSimbolo(CSimbolo* simbolo, const CString* anterior, const CString* nuevo) {
  // Items refer to symbols by name, so a rename has to reach them as well as the entities already
  // generated.
  if (anterior && nuevo)
    for (const auto& item : m_items) item->RenombrarSimbolo(*anterior, *nuevo);
  for (CEntidad* entidad : m_graficosTodos) entidad->ActualizarSimbolo(simbolo, anterior, nuevo);
  return 0;
}

int CEsquema::QuitarSimbolo(CSimbolo* simbolo) {
  if (!simbolo) return 0;
  bool usado = false;
  // The call stands before usado: the other way round, || would skip the remaining items after the
  // first match and leave their references in place.
  for (const auto& item : m_items) usado = item->QuitarSimbolo(*simbolo) || usado;
  if (!usado) return 0;
  // Rebuilt only when an item lost its symbol, since the generated entities still show the earlier
  // state.
  Regenerar();
  return 1;
}

int CEsquema::AnadirColoresUsados(MapaColores& colores) const {
  for (const CEntidad* entidad : m_graficosTodos) entidad->AnadirColoresUsados(colores);
  return 1;
}

int CEsquema::ExportarConversor(CConversorDibujo& conversor) const {
  for (CEntidad* entidad : m_graficosTodos) {
    PropiedadesResueltas resueltas(*this, *entidad);
    entidad->ExportarConversor(conversor);
  }
  return 1;
}

int CEsquema::ExportarSVG(CString& salida, const CString& estilo, const double* matriz) const {
  ListaEntidades partes;
  // Works on the resolved duplicates, which are freed on return. Without an engine the caller's
  // style serves for all pieces.
  Descomponer(partes);
  const CDatosGraficos* motor = Motor();
  for (const auto& parte : partes) {
    // Each piece in its own resolved properties, not the schema's.
    tagLOGDRAWPROP props;
    parte->DamePropiedadesDibujo(props);
    parte->ExportarSVG(salida, motor ? cad::EstiloSVG(*motor, props) : estilo, matriz);
  }
  return 1;
}
