#pragma once
// The creation path every creating export follows: the entity built from the arguments goes to
// the current layer (which gives it its id, files it in the open undo action and tells the host),
// its area is redrawn, and the export answers the new id.
#include <memory>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Entidad.h"

class CDatosGraficos;

namespace cad {

// Adds the entity to the current layer; without a layer nothing is created and it is freed. The
// result holds the id as soon as the engine has filed it, so a failed redraw still returns it.
void AnadeEntidadCreada(CDatosGraficos& motor, std::unique_ptr<CEntidad> entidad, DWORD& resultado,
                        bool redibujar = true);
// The same answering the id, for the engine's own creating operations: a framework exception once
// the entity is filed (in the redraw) still answers its id; one before that goes on to the caller.
DWORD AnadeEntidadCreada(CDatosGraficos& motor, std::unique_ptr<CEntidad> entidad);

// A guarded creating export: construye() builds the entity, or none (the export answers 0).
template <typename Construye>
DWORD CreaEntidad(Construye&& construye) {
  return Exportacion<DWORD>(0, [&](DWORD& resultado) {
    if (!g_motor) return;
    if (std::unique_ptr<CEntidad> entidad = construye()) AnadeEntidadCreada(*g_motor, std::move(entidad), resultado);
  });
}

}  // namespace cad
