#include <vector>

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/controles/OstrelaBIM.h"
#include "Kelvora/Network/elementos/IndiceVertices.h"

namespace {

constexpr const char* kCapaSuelo = "App_floor";
constexpr SHORT kColorCapaSuelo = 254;
constexpr LONG kEstiloCapaSuelo = 3;
constexpr LONG kModoCuboModelo = 3;
constexpr double kCotaSuelo = -0.466;

// The floor: a plane under the model's bounding box, white and opaque, on its own layer emptied
// first so that showing the page again lays one floor.
void ConstruirSuelo(COstrelaBIM& control) {
  const LONG capa = control.CreateLayer(kCapaSuelo, kColorCapaSuelo, kEstiloCapaSuelo);
  control.RequestForRemoveLayerEntities(capa);
  const LONG anterior = control.SetCurrentLayer(capa);
  double minimo[3] = {0, 0, 0};
  double maximo[3] = {0, 0, 0};
  control.GetBoundingCube(kModoCuboModelo, minimo, maximo);
  double esquinas[12] = {minimo[0], minimo[1], kCotaSuelo, maximo[0], minimo[1], kCotaSuelo,
                         maximo[0], maximo[1], kCotaSuelo, minimo[0], maximo[1], kCotaSuelo};
  const LONG suelo = control.CreateSurface(4, esquinas, 0, FALSE);
  double render[5] = {0.0, -0.3, -0.3, 0.0, 0.0};
  SHORT color[3] = {254, 254, 254};
  control.SetSurfaceRenderInfo(suelo, render, 0, nullptr, 0, nullptr, color, 0);
  control.SetEntityTransparencyLevel(suelo, 0);
  control.SetCurrentLayer(anterior);
}

}  // namespace

BOOL CProntuario::Construir3D(COstrelaBIM& control) {
  m_mapNodos.RemoveAll();
  double cota = 0.0;
  CStringArray incidencias;  // the tree's complaints are the calculation's to show, not the model's
  if (ConstruirArbol(&incidencias) && m_pCompresor) {
    // Each joint asks for the runs that meet there; the walk only reads the drawing.
    const CAmbitoIndiceVertices indice(*this);
    Construir3DElemento(control, *m_pCompresor, &cota);
  }
  ConstruirSuelo(control);
  return TRUE;
}

BOOL CProntuario::Construir3DElemento(COstrelaBIM& control, CElemento& elemento, double* cota) {
  // Walked with a stack of its own: a long run of elements in series would be as deep a recursion.
  struct Pendiente {
    CElemento* elemento;
    INT_PTR siguiente;  // the next downstream element to build
  };
  elemento.Construir3D(control, cota, m_mapNodos);
  std::vector<Pendiente> pila{{&elemento, 0}};
  while (!pila.empty()) {
    Pendiente& arriba = pila.back();
    const CListaSiguientes& siguientes = arriba.elemento->m_lstSiguientes;
    if (arriba.siguiente < siguientes.GetCount()) {
      CElemento* hijo = siguientes.begin()[arriba.siguiente++];
      hijo->Construir3D(control, cota, m_mapNodos);
      pila.push_back({hijo, 0});
      continue;
    }
    arriba.elemento->AjustarCota(control, cota);
    pila.pop_back();
  }
  return TRUE;
}
