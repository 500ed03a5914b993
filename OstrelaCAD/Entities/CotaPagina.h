#pragma once
// The values of the dimension and leader page of the entity property sheet for a set of linear
// dimensions or of leaders: the text they share and their dimension style, and how the values
// chosen go back to them.
#include <vector>

#include "Platform/Core/String.h"

class CEntidad;

namespace cad {

inline constexpr int kEstiloVarios = -1;  // the entities do not share a style: each keeps its own

struct ValoresPaginaCota {
  int idEstilo = 0;
  CString texto;
  int varias = 0;          // filled from several entities
  bool textoDado = true;   // the page's "&Texto:" box
};

// The first entity's text and style, the text not given and emptied where a further entity's
// differs, the style -1 where one differs; false for no entities.
bool LlenaPaginaCota(const std::vector<CEntidad*>& entidades, ValoresPaginaCota& valores);
// The text when given (an empty one gives a dimension its measured value back) and the style
// unless -1, on every entity that differs; 0 for no entities.
int AplicaPaginaCota(const std::vector<CEntidad*>& entidades, const ValoresPaginaCota& valores);

}  // namespace cad
