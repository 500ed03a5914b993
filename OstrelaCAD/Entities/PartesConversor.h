#pragma once
// An entity the exchange format has no kind for goes to the drawing converter as what it is drawn
// with: lines, polylines, curves and texts, each with its own properties on the entity's layer.
#include "OstrelaCAD/Entities/Entidad.h"

// Binds each part to the entity's engine and layer and hands it over as the kind it is; 1.
int ExportarPartes(const CEntidad& origen, const ListaEntidades& partes, CConversorDibujo& conversor);
