#pragma once
// The frame of the drawing's SVG file: page, export matrix, prologue and the text written.
#include <string>
#include <vector>

#include "OstrelaCAD/Engine/RectanguloMundo.h"
#include "Platform/Core/AtomicFile.h"
#include "Platform/Core/String.h"

class CDatosGraficos;
class CEntidad;

namespace cad {

// The page in millimetres for exported extents (420 wide when wider than high, else 297 high) and
// the matrix from drawing units to it: origin at the extents' top-left corner, y downwards.
struct PaginaSVG {
  double ancho = 0, alto = 0;
  double matriz[16] = {};
};
PaginaSVG CalculaPaginaSVG(const RectanguloMundo& extension);

// The nine prologue lines, declared UTF-8, with the page as the view box.
void EscribirCabeceraSVG(CString& salida, double ancho, double alto);
// The same for a page in millimetres whose view box has other units.
void EscribirCabeceraSVG(CString& salida, double anchoMm, double altoMm, double anchoVista, double altoVista);

// An SVG file written as its text grows, in pieces, as UTF-8, through a temporary file renamed over
// the path at the end: a large drawing's text never sits whole in memory.
class ArchivoSVG {
 public:
  explicit ArchivoSVG(const CString& ruta) : m_archivo(ruta) {}
  bool IsOpen() const { return m_archivo.IsOpen(); }
  CString& Texto() { return m_texto; }
  // One element per entity through the matrix, each with the style of its draw properties.
  void EscribeEntidades(const CDatosGraficos& motor, const std::vector<CEntidad*>& entidades, const double* matriz);
  // The closing tag, and the file in place; false (the old file kept) when any write failed.
  bool Termina();

 private:
  void Vuelca();

  kv::AtomicFileWriter m_archivo;
  CString m_texto;
};

// The document's Windows-1252 text as UTF-8, without the control characters XML refuses.
std::string TextoSVGAUtf8(const CString& texto);

}  // namespace cad
