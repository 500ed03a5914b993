#pragma once
// Colours of the engine: names of draw-property values, the packed four-byte draw properties of
// old files and entity records, the pen table of old drawings, and pens and brushes for drawing.
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "Platform/Core/String.h"
#include "Platform/Gdi/GdiTypes.h"

class CDatosGraficos;
class CPen;

namespace cad {

// Derived view colours for a light and a dark background.
inline constexpr COLORREF kColorAgarreClaro = 0x800080, kColorAgarreOscuro = 0x7FFF7F;
inline constexpr COLORREF kColorSeguimientoClaro = 0xC0C0C0, kColorSeguimientoOscuro = 0x7F7F7F;
inline constexpr COLORREF kColorContornoSeleccion = 0xFF00FF;

// Light when any of red, green and blue is 0x80 or more.
bool EsColorClaro(COLORREF rgb);

// Display names: colours by layer and block, 1-9 by name, others as numbers; styles by name, and
// a style out of range leaves the text as it was.
void DameNombreColor(short valor, CString& nombre);
void DameNombreEstiloPluma(short valor, CString& nombre);
void DameNombreEstiloDibujo(short valor, CString& nombre);
// The exports' colour names: as above but 0 and out-of-range values give an empty name.
CString NombreColorExportado(short valor);

// Packed draw properties: pen colour code, fill colour code, pen style, fill style.
void ConvierteEstiloDibujo(const BYTE* empaquetado, tagLOGDRAWPROP* props);
void EmpaquetaEstiloDibujo(const tagLOGDRAWPROP& props, BYTE empaquetado[4]);
BYTE CodigoDeColor(short indice);

// The 16-pen table of drawings up to version 0x02030000: 16 RGB values from byte 0, 16 print
// widths from byte 80 and 16 colour codes from byte 240.
inline constexpr UINT kTamanoTablaPlumasAntigua = 320;
void CargaTablaPlumasAntigua(const BYTE (&registro)[kTamanoTablaPlumasAntigua], CColorTable& tabla);

// Pens and brushes for a draw-property record whose values are resolved (no by-layer/by-block).
COLORREF ColorDePluma(const CDatosGraficos& motor, short color);
int AnchoDePluma(const CDatosGraficos& motor, short color);
void ConstruyeLogBrush(const CDatosGraficos& motor, const tagLOGDRAWPROP& props, LOGBRUSH& brocha);
BOOL CreaPlumaGeometrica(const CDatosGraficos& motor, const tagLOGDRAWPROP& props, CPen& pluma);

}  // namespace cad
