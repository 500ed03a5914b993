#pragma once
// Lists of layer or entity ids of the drawing: their extents, moving, scaling and fitting them into
// a rectangle, the visible layers, and the print composition the sheet exports use. Extents are
// (xmin, ymax, xmax, ymin), the engine's order.
#include "Platform/Core/Array.h"

// The union of the entities' extents, skipping entities without any; the outputs stay as given
// when none has extents. Returns the list.
const CDWordArray& DameExtensionEntidades(const CDWordArray& entidades, double& xmin, double& ymax, double& xmax,
                                          double& ymin);
// The union of the minimal extents of the layers that have entities; how many contributed (0
// leaves the outputs as given).
int DameExtensionCapas(const CDWordArray& capas, double& xmin, double& ymax, double& xmax, double& ymin);
// Appends the layers that are not hidden, in layer order; how many.
int DameCapasVisibles(CDWordArray& capas);

void MoverEntidades(const CDWordArray& entidades, double dx, double dy);
void EscalarEntidades(const CDWordArray& entidades, double cx, double cy, double factor);
// Centres the entities in the rectangle less a margin and scales them, keeping their proportions,
// to fill it; 0 for an empty list or entities without size.
int AjustarEntidadesARectangulo(const CDWordArray& entidades, double xmin, double ymax, double xmax, double ymin);

// Sets up the print composition of the visible layers on a page of ancho x alto millimetres, turned
// to follow the drawing's proportions, and gives back the page size used. Asks whether to print
// only the view when it shows less than 90 % of the drawing.
void PrepararComposicion(double& ancho, double& alto);
