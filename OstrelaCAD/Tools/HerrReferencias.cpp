// The tool base's calls of the engine's object-snap searches.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/Herr.h"

int CHerr::BuscaReferenciaAutomatica() { return kRefNinguna; }

int CHerr::BuscaReferenciaForzada() { return 0; }
