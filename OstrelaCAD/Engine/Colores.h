#pragma once
// Colours of the engine: names of draw-property values, the packed four-byte draw properties of
// old files and entity records, the pen table of old drawings, and pens and brushes for drawing.
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "Platform/Core/String.h"
#include <memory>
#include <vector>

#include "Platform/Gdi/GdiTypes.h"
#include "Platform/Gdi/Graphics.h"

class CDatosGraficos;
class CDC;
class CPen;

namespace cad {

// Derived view colours for a light and a dark background.
inline constexpr COLORREF kColorAgarreClaro = 0x800080, kColorAgarreOscuro = 0x7FFF7F;
inline constexpr COLORREF kColorSeguimientoClaro = 0xC0C0C0, kColorSeguimientoOscuro = 0x7F7F7F;
inline constexpr COLORREF kColorContornoSeleccion = 0xFF00FF;

// Pastel shades level by level, hue by hue (hue k·(300/hues)°, saturation and value stepping with
// the level), then white when asked; at most 255 colours.
std::vector<COLORREF> CrearPaletaPastel(int hues, int levels, int white);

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
// The style and hatch of a fill style (0-7); other values leave the brush as it was.
void DescripcionRelleno(short estilo, LOGBRUSH& brocha);
BOOL CreaPlumaGeometrica(const CDatosGraficos& motor, const tagLOGDRAWPROP& props, CPen& pluma);

// The GDI+ forms: an opaque pen with round joins and dashes in pen widths; no brush for fill
// style 0, a solid one for 1, a hatch on transparent white for the others.
std::unique_ptr<Gdiplus::Pen> CreaPlumaGdiPlus(const CDatosGraficos& motor, const tagLOGDRAWPROP& props);
std::unique_ptr<Gdiplus::Brush> CreaBrochaGdiPlus(const CDatosGraficos& motor, const tagLOGDRAWPROP& props);
// Antialiased shapes and text; while printing, document units scaled to the printer's resolution.
void ConfiguraGraficosGdiPlus(const CDatosGraficos& motor, CDC& dc, Gdiplus::Graphics& graficos);
// The hatch of a fill style in the GDI+ numbering (3 for styles without one).
Gdiplus::HatchStyle TramaGdiPlus(short estiloRelleno);

// A polyline of points ordered by x, drawn only over the run that reaches into the clip box.
void PolilineaRecortada(CDC& dc, const POINT* puntos, const int& n);

}  // namespace cad
