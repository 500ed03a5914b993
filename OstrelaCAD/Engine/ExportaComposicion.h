#pragma once
// The composition written to files: the exporters by format and the export file dialog.
class CDatosGraficos;
class CString;

namespace cad {

enum class FormatoComposicion { Dwg, Wmf, Emf, Svg, Pdf, MapaBits };

// Writes the composition as one sheet; 1 when the file was written. A PDF sheet has `factor`
// times the resolution of one of factor 1. DWG and DXF have no writer in this system and answer 0.
int ExportaComposicion(CDatosGraficos& motor, FormatoComposicion formato, const char* ruta, double factor);
// Whether the folder of a target path is there (a bare name is in the current folder). The
// exports write only into folders that exist: a mistyped path makes no folders of its own.
bool CarpetaDeRutaExiste(const CString& ruta);
// Asks for a file and its kind, starting with `ruta`, and exports to it; 0 when cancelled.
int ExportaComposicionConDialogo(CDatosGraficos& motor, const char* ruta, double factor);

}  // namespace cad
