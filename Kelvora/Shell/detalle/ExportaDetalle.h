#pragma once
// The detail sheet's commands: the sheet laid out for the configured paper, copied to the clipboard,
// exported to a bitmap that is then opened, or to a PDF through the document manager.
#include "Platform/Core/String.h"

class CWnd;

// Rebuilds the sheet format on the detail layers and shows it whole (wait cursor meanwhile).
void ActivarVistaDetalle(int orientacion, int papel, int cajetin);

// The detail configuration dialog seeded with the four values; on OK they are taken back and the
// sheet is shown again. False when cancelled.
bool ConfigurarDetalle(CWnd* padre, int& orientacion, int& cajetin, int& papel, int& resolucion);

// True when the drawing has entities: the exports' update rule.
bool DibujoConEntidades();

// Copies every entity of the visible layers, locked ones included; 0 without a drawing.
int CopiarDetalleAlPortapapeles();

// Exports the sheet as a 1920-pixel-wide bitmap into the project's working folder and opens it;
// the file, or empty when the export failed.
CString ExportarDetalleMapaBits();

// The sheet as a PDF: rasterised at the resolution (0-3) on the paper (0 A1 .. 3 A4) and
// orientation (1 vertical) when the background template is shown, else drawn as SVG on A3. The
// PDF's path, or empty when nothing was made.
CString ExportarDetallePdf(int orientacion, int papel, int resolucion);

// Detalle.htm of the templates folder made into html with the date text (field 10) and the
// picture's file name (field 100), the document manager emptied after; false when the template
// could not be opened, else whether the document was built goes to construido.
bool ConstruirDetalle(const CString& html, const CString& fecha, const CString& imagen, bool& construido);

// The page of the PDF in millimetres and its paper name, before the composition turns it to the
// drawing's proportions.
struct PaginaDetalle {
  double ancho, alto;
  const char* papel;
  double factor;  // pixels per millimetre of the raster; 1 for the SVG
};
PaginaDetalle DamePaginaDetalle(bool rasterizada, int orientacion, int papel, int resolucion);
// The PDF's orientation for a page: "Landscape" unless it is higher than wide.
const char* DameOrientacionPdf(double ancho, double alto);
// The bitmap's page in millimetres: 1920 pixels wide at the screen's dpi, in A-paper proportion.
void DameTamanoMapaBits(int dpi, double& ancho, double& alto);
