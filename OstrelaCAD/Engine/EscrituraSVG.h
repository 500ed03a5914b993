#pragma once
// The shared writers of SVG elements: a line, a three-point path, a circle and a text, in page
// units through an optional 4x4 export matrix (row vectors, translation in the last row), each one
// line opened by a tab and ended by CR LF, with the style attribute of draw properties.
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Entities/Geometria2D.h"
#include "Platform/Core/String.h"
#include "Platform/Gdi/GdiTypes.h"

class CDatosGraficos;

namespace cad {

// The style attribute "style=\"stroke-width: ..mm; stroke: #rrggbb; fill:...;\"" of resolved
// draw properties: the pen width of the colour table, the pen colour and the fill colour (none for
// fill style 0), each through the print mapping while printing.
CString EstiloSVG(const CDatosGraficos& motor, const tagLOGDRAWPROP& props);
int EscribirLineaSVG(CString& salida, const CDatosGraficos& motor, const double* matriz, const PuntoMundo& a,
                     const PuntoMundo& b, const tagLOGDRAWPROP& props);
int EscribirPoligonoSVG(CString& salida, const CDatosGraficos& motor, const double* matriz, const PuntoMundo& a,
                        const PuntoMundo& b, const PuntoMundo& c, bool cerrado, const tagLOGDRAWPROP& props);
int EscribirCirculoSVG(CString& salida, const CDatosGraficos& motor, const double* matriz, const PuntoMundo& centro,
                       double radio, const tagLOGDRAWPROP& props);
// The text centred vertically on a point half the height below the anchor, rotated by the angle;
// with flag 0x2000 the font size is the capital height's. Filled with the pen colour.
int EscribirTextoSVG(CString& salida, CDatosGraficos& motor, DWORD flags, const double* matriz, const CString& texto,
                     const PuntoMundo& ancla, double altura, double angulo, int alineacion, const LOGFONT& fuente,
                     const tagLOGDRAWPROP& props);
// "end" for right (2), "middle" for centred (6), "start" for the rest.
const char* AnclajeTextoSVG(int alineacion);
// & < > as their entities, for element text.
CString EscaparTextoSVG(const CString& texto);
// & < > and the double quote as their entities, for a value inside an attribute's quotes.
CString EscaparAtributoSVG(const CString& texto);

}  // namespace cad
