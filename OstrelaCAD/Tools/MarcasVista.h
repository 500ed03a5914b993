#pragma once
// Marks painted on the view only (measured points, the measured area, the lasso): the toolkit
// draws only while painting, so they are one paint of the cached view with the marks over it,
// gone with the next repaint.
#include <functional>

class CDC;
class CDatosGraficos;

namespace cad {

void PintaSoloEnVista(CDatosGraficos& motor, int idHerramienta, const std::function<void(CDC&)>& marcas);

}  // namespace cad
