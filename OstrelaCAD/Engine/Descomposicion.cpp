// Exploding entities into their parts (the explode tool and sgDescomponer).
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/SilencioHost.h"
#include "OstrelaCAD/Entities/Capa.h"

// Replaces each entity that can be exploded with its parts, placed on that entity's own layer; a
// null lista means the current selection. Returns 1 if at least one part was added, else 0.
int CDatosGraficos::DescomponerEntidad(const std::vector<CEntidad*>* lista) {
  // Copied, so the loop does not depend on m_seleccion while entities are added and removed.
  const std::vector<CEntidad*> entidades = lista ? *lista : m_seleccion;
  std::vector<CEntidad*> partesAnadidas;
  for (CEntidad* entidad : entidades) {
    if (!entidad || !entidad->m_capa || !entidad->PuedeDescomponerse()) continue;
    ListaEntidades partes;
    {
      const cad::SilencioHost silencio(*this);
      entidad->Descomponer(partes);
    }
    if (partes.empty()) continue;
    CCapa* capa = entidad->m_capa;
    for (auto& parte : partes) {
      // Ownership leaves the unique_ptr here: a part that AnadeEntidad turns down must be deleted
      // by hand.
      CEntidad* nueva = parte.release();
      if (AnadeEntidad(nueva, capa)) partesAnadidas.push_back(nueva);
      else delete nueva;
    }
    EliminaEntidad(entidad, true);
  }
  if (partesAnadidas.empty()) return 0;
  if (!lista) {
    VaciaSeleccion();
    AlternaSeleccionEntidades(partesAnadidas);
  }
  NotificaDibujoModificado();
  MarcaPanelHerramientas();
  return 1;
}
