#pragma once
// The preview of an entity, or of the selection (null), painted into a rectangle of the caller: the
// background, a 6-pixel margin, the extents made square and widened by 0.4 x their side x the
// factor, the entities of the calculation layers that meet them in light grey (every layer with
// todasCapas; the others lighter with grisPorCapa), then what is previewed as it is drawn.
class CDatosGraficos;
class CDC;
class CEntidad;
class CRect;

namespace cad {

void DibujaVistaPrevia(CDatosGraficos& motor, CEntidad* entidad, CDC* dc, const CRect& rect, double factor,
                       int todasCapas, int grisPorCapa);

}  // namespace cad
