#pragma once
// The values the entity property sheet edits for a list of entities (layer, draw values,
// hyperlink), taken from the entities and written back to them after OK.
#include <vector>

#include "OstrelaCAD/Entities/Entidad.h"
#include "Platform/Core/String.h"

class CCapa;
class CDatosGraficos;

namespace cad {

inline constexpr short kValorVarios = -1;  // a draw value the entities do not share: left as it is

struct ValoresHojaEntidad {
  CCapa* capa = nullptr;                                            // none: every entity keeps its own
  tagLOGDRAWPROP props{kValorVarios, kValorVarios, kValorVarios, kValorVarios};
  CString hipervinculo;
  int hipervinculoDado = 0;  // the hyperlink page's "Asignar hipervínculo:"
  std::vector<CString> hipervinculos;  // the drawing's hyperlinks offered by the page
};

// What the first entity has, each value marked as shared by none where a later entity differs; an
// empty list gives the engine's current layer and draw values and no hyperlink.
void LlenaValoresHoja(const std::vector<CEntidad*>& entidades, const CDatosGraficos& motor, ValoresHojaEntidad& v);

// Writes the values into every entity: each is filed as modified in the open action (when it is
// in the drawing) and carries the transient mark when something of it changed. True when a
// hyperlink changed.
bool AplicaValoresHoja(const std::vector<CEntidad*>& entidades, const ValoresHojaEntidad& v, CDatosGraficos& motor);

// Clears the transient mark of the marked entities and tells each one's change.
void NotificaEntidadesMarcadas(const std::vector<CEntidad*>& entidades);

}  // namespace cad
