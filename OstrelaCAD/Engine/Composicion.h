#pragma once
// CComposicion: one sheet of paper holding framed views of the drawing, each item a set of layers
// at its own scale at a place on the sheet, optionally captioned with its scale.
#include <memory>
#include <vector>

#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

class CCapa;
class CDC;
class CDatosGraficos;

class CItemCmp : public CObject {
 public:
  std::vector<CCapa*> m_capas;  // in the order of the ids given, not owned
  double m_x = 0, m_y = 0;      // millimetres from the sheet's left and top
  double m_escala = 1.0;        // scale denominator: 1 : N with drawing units in metres
  CString m_titulo;
  double m_valor = 0;
  DWORD m_idLeyenda = 0;
  double m_extension[4] = {0, 0, 0, 0};
};

class CComposicion : public CObject {
 public:
  void Inicia(double ancho, double alto, int borde, const double margenes[4], double grosorBorde);
  void AnadeItem(std::unique_ptr<CItemCmp> item) { m_items.push_back(std::move(item)); }
  // Border rectangle when enabled, then every item, on a context of `pixelesPorMm` pixels per mm.
  void Imprime(CDatosGraficos& motor, CDC* dc, double pixelesPorMm) const;

  double m_ancho = 210, m_alto = 297;  // millimetres
  int m_borde = 0;
  double m_margenes[4] = {0, 0, 0, 0};  // left, top, right, bottom, millimetres
  double m_grosorBorde = 0;
  std::vector<std::unique_ptr<CItemCmp>> m_items;
};

namespace cad {

// An item's caption: the title, a space and its scale, "1:N" (or "1/N:1" below 1, "1:1" at 1).
CString TextoLeyendaEscala(const CString& titulo, double escala);

}  // namespace cad
