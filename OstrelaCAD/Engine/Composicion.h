#pragma once
// CComposicion: one sheet of paper (millimetres, y downwards from its top-left corner) with margins,
// an optional frame inside them and items; each item (CItemCmp) shows a set of layers at its own
// scale 1:N with the top-left corner of their extents at a point of the sheet, and may caption one
// of its texts with its title and scale. The engine owns one and the host builds it before each use.
#include <map>
#include <memory>
#include <vector>

#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

class CCapa;
class CDC;
class CDatosGraficos;
class COpenDWG;

namespace kv {
class CProgressDlg;
}
namespace cad {
class ArchivoSVG;
}

class CItemCmp : public CObject {
 public:
  // Copies the layers and measures their extents once, now.
  CItemCmp(CDatosGraficos& motor, std::vector<DWORD> capas, double x, double y, double escala,
           const CString& titulo = {}, double valor = 0, DWORD idTitulo = 0);

  // The union of the layers' extents; false (all zero) when no layer holds an entity.
  bool CalcularExtension();
  // The entities at the item's place and scale; kx from the context's attribute context, 56.7
  // units per mm without one.
  void Dibujar(CDC* dc);
  // Each layer under its name, except "0" and names already there.
  void RecogerCapas(std::map<CString, CCapa*>& capas) const;
  // Moved and scaled copies of the entities, onto a sheet of the height (mm) with y upwards, in
  // millimetres times `unidad`.
  void ExportarConvertidor(COpenDWG& conversor, double altoHoja, double unidad) const;
  // The entities, measured again, as SVG elements in sheet millimetres, then through `matriz`
  // (row vectors, 4x4; null: none).
  void ExportarSVG(cad::ArchivoSVG& archivo, const double* matriz) const;
  // The item's layers that still exist, in the item's order: items keep ids, so a layer deleted
  // since the item was built is skipped, never read.
  std::vector<CCapa*> Capas() const;
  // "title 1:N": the caption text.
  CString TextoTitulo() const;

  std::vector<DWORD> m_capas;
  double m_x = 0, m_y = 0;  // mm
  double m_escala = 1;      // N of 1:N
  CString m_titulo;
  double m_valor = 0;  // the caller's; no output reads it
  DWORD m_idTitulo = 0;
  double m_extension[4] = {0, 0, 0, 0};  // xmin, ymax, xmax, ymin of the moment it was built

 private:
  CDatosGraficos& m_motor;
};

class CComposicion : public CObject {
 public:
  explicit CComposicion(CDatosGraficos& motor) : m_motor(motor) {}
  ~CComposicion() override { Vaciar(); }
  CComposicion(const CComposicion&) = delete;
  CComposicion& operator=(const CComposicion&) = delete;

  // No items, no sheet and no frame; the margins stay.
  void Vaciar();
  // 1 when the item was added; 0 for a scale that is no positive number.
  int AnadirItem(const std::vector<DWORD>& capas, int x, int y, double escala);
  int NuevoItem(const std::vector<DWORD>& capas, double x, double y, double escala, const CString& titulo,
                double valor, DWORD idTitulo);

  void Imprimir(CDC* dc);
  void DibujarMarco(CDC* dc) const;
  int ExportarBitmap(const CString& ruta);
  int ExportarWMF(const CString& ruta);
  int ExportarEMF(const CString& ruta);
  int ExportarSVG(const CString& ruta);
  int ExportarDWG(double unidad);
  // `resolucion`: the sheet's device pixels per inch.
  int ExportarPDF(const CString& ruta, double unidad, double resolucion);
  // The converter walk of the DWG and PDF outputs: layers, symbols, then the items' entities.
  int Convertir(double unidad, int pdf, COpenDWG& conversor, kv::CProgressDlg* progreso);

  double m_ancho = 0, m_alto = 0;  // mm
  int m_marco = 0;
  double m_margenes[4] = {0, 0, 0, 0};  // left, top, right, bottom, mm
  double m_grosorMarco = 0;             // mm
  std::vector<std::unique_ptr<CItemCmp>> m_items;

 private:
  // The frame and the items on a context, the background white meanwhile.
  void DibujarHoja(CDC* dc);

  CDatosGraficos& m_motor;
};

namespace cad {

// An item's caption: the title, a space and its scale, "1:N" (or "1/N:1" below 1, "1:1" at 1).
CString TextoLeyendaEscala(const CString& titulo, double escala);

}  // namespace cad
