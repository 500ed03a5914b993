// Clipping exports: entities by id against a rectangle or a boundary entity's outline, a layer's
// entities, the visible unlocked entities, or those of the one selected entity. The last argument
// of each is not used.
#include "OstrelaCAD/Engine/ExportsEntidad.h"
#include "OstrelaCAD/Engine/Recorte.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::g_motor;

namespace {

// Collects entities into a list and passes it with a closed outline to the engine's clipping
// routine. The outline is either the four corners of a rectangle or the polygon taken from a
// boundary entity. Ids that are not found are dropped, and an empty list gives 0 without clipping.
// Entidades uses g_motor without a test, so its callers must have made sure of the engine first.
std::vector<CEntidad*> Entidades(const DWORD* ids, int cuenta) {
  std::vector<CEntidad*> entidades;
  for (int i = 0; ids && i < cuenta; ++i)
    if (CEntidad* e = g_motor->BuscaEntidad(ids[i])) entidades.push_back(e);
  return entidades;
}

// The entities clipped by the boundary's outline; 0 when there is none of either.
int RecortaConContorno(const std::vector<CEntidad*>& entidades, const CEntidad& contorno, int modo) {
  std::vector<double> puntos;
  const int n = cad::DamePoligonoRecorte(contorno, puntos);
  if (entidades.empty() || n == 0) return 0;
  return cad::RecortarEntidades(*g_motor, entidades, puntos.data(), n, 1, modo);
}

}  // namespace

KV_EXPORT int sgRecortarConRectangulo(DWORD* ids, int cuenta, double x1, double y1, double x2, double y2, int modo,
                                      DWORD /*reservado*/) {
  return cad::Exportacion(0, [&](int& resultado) {
    if (!g_motor) return;
    const std::vector<CEntidad*> entidades = Entidades(ids, cuenta);
    // Each corner takes four values, x, y, 0 and 1, and the corners follow one another around the
    // rectangle: 0, 0, 10, 5 gives (0,0), (10,0), (10,5), (0,5). The count passed on is the 4
    // corners, not the 16 values.
    const double rectangulo[16] = {x1, y1, 0, 1, x2, y1, 0, 1, x2, y2, 0, 1, x1, y2, 0, 1};
    if (!entidades.empty()) resultado = cad::RecortarEntidades(*g_motor, entidades, rectangulo, 4, 1, modo);
  });
}

KV_EXPORT_CPP int sgRecortarConEntidad(DWORD* ids, int cuenta, DWORD contorno, int modo, DWORD /*reservado*/) {
  return cad::Exportacion(0, [&](int& resultado) {
    const CEntidad* borde = g_motor ? g_motor->BuscaEntidad(contorno) : nullptr;
    // A boundary that was found also proves that there is an engine, which both calls here rely
    // on.
    if (borde) resultado = RecortaConContorno(Entidades(ids, cuenta), *borde, modo);
  });
}

KV_EXPORT_CPP int sgRecortarConEntidad(DWORD capa, DWORD contorno, int modo, DWORD /*reservado*/) {
  return cad::Exportacion(0, [&](int& resultado) {
    const CEntidad* borde = g_motor ? g_motor->BuscaEntidad(contorno) : nullptr;
    const CCapa* c = borde ? g_motor->BuscarCapa(capa) : nullptr;
    if (!c) return;
    std::vector<CEntidad*> entidades;
    // GetNext returns the entity at pos and moves pos forward, so the loop ends when pos becomes
    // null.
    for (POSITION pos = c->m_entidades.GetHeadPosition(); pos;) {
      auto* e = static_cast<CEntidad*>(c->m_entidades.GetNext(pos));
      // The boundary may lie on this same layer; it is left out so that it is not clipped by its
      // own outline.
      if (e != borde) entidades.push_back(e);
    }
    // Clipping starts after the walk is over, so changes it makes to the layer's list cannot upset
    // the position.
    resultado = RecortaConContorno(entidades, *borde, modo);
  });
}

KV_EXPORT_CPP int sgRecortarConEntidad(DWORD contorno, int modo, DWORD /*reservado*/) {
  return cad::Exportacion(0, [&](int& resultado) {
    CEntidad* borde = g_motor ? g_motor->BuscaEntidad(contorno) : nullptr;
    if (borde) resultado = cad::RecortarConEntidad(*g_motor, *borde, modo, false);
  });
}

KV_EXPORT_CPP int sgUsarParaRecortar(const unsigned int& modo, const int& preguntar) {
  return cad::Exportacion(0, [&](int& resultado) {
    if (g_motor) resultado = cad::RecortaConSeleccion(*g_motor, int(modo), preguntar != 0);
  });
}
