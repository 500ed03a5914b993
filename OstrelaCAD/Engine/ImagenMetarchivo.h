#pragma once
// Pictures of entities for metafiles (the clipboard's and the exported files): which layers and
// entities a drawing export takes, the area a picture covers and the drawing with the view lent.
#include <vector>

#include "OstrelaCAD/Engine/RectanguloMundo.h"
#include "Platform/Core/Geometry.h"

class CCapa;
class CDC;
class CDatosGraficos;
class CEntidad;

namespace cad {

// A layer a drawing export writes: visible, and when excluded (0x1000) only as the current layer
// or the layer named "0".
bool CapaExportable(const CCapa& capa);
// The entities without flag 0x4 of the exported layers, in layer and list order.
std::vector<CEntidad*> EntidadesExportables(const CDatosGraficos& motor);

// Extents to export: a side within 1e-6 of zero takes 1 % of the other about its centre. False
// when both sides are zero: there is nothing to show.
bool CompletaLadoNulo(RectanguloMundo& area);
// The area of a picture of extents: as above, then grown by 2 % of its width left and right and
// of its height top and bottom.
bool AreaImagen(RectanguloMundo& area);

// The area's size in logical units at a scale, rounded as the engine converts points.
CSize TamanoLogico(const RectanguloMundo& area, double escala);

// Draws the entities into the context with the view mapping the area onto logical units (x from
// its left, y downwards from its top, one scale for both axes), over the window colour and, with
// plumasSimples, with plain pens and no GDI+; window origin 0 and the given extent. The engine's
// view, background and pens come back on every path.
void DibujaImagen(CDatosGraficos& motor, CDC& dc, const RectanguloMundo& area, double escala, CSize extension,
                  bool plumasSimples, const std::vector<CEntidad*>& entidades);

}  // namespace cad
