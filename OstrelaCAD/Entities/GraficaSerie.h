#pragma once
// CGraficaSerie: one data series of a chart: a named, ordered list of points with its own pen,
// fill, marker style and options, and the value ranges the chart's axes are scaled by.
#include <array>
#include <memory>
#include <vector>

#include "OstrelaCAD/Entities/Entidad.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

class CArchive;
class CWnd;
class CDrawingObjectList;
class CGrafica;

// Options of a series.
inline constexpr int kSerieVisible = 0x1, kSerieSuavizada = 0x2, kSerieRellena = 0x4;
inline constexpr short kVersionSerie = 3;
inline constexpr int kEstilosPunto = 12;  // marker styles 0..11

// A point of a series. In a category chart the coordinate on the category axis is the category
// index and the other one the value.
class CGraficaSeriePunto : public CObject {
  DECLARE_DYNAMIC(CGraficaSeriePunto)
 public:
  CGraficaSeriePunto() = default;
  CGraficaSeriePunto(float px, float py) : x(px), y(py) {}
  float x = 0, y = 0;
};

using PuntosSerie = std::vector<std::unique_ptr<CGraficaSeriePunto>>;

class CGraficaSerie : public CObject {
  DECLARE_SERIAL(CGraficaSerie)
 public:
  // Name and title empty, no points, shown, marker 0, pen colour 1 style 0, fill colour 255 style 1.
  CGraficaSerie();
  // n points (0, i) when the categories are on Y, else (i, 0).
  CGraficaSerie(int n, bool categoriasEnY);
  ~CGraficaSerie() override = default;
  CGraficaSerie(const CGraficaSerie&) = delete;
  // Points copied; name, title, ranges, options, marker and draw properties taken.
  CGraficaSerie& operator=(const CGraficaSerie& otra);

  void Serialize(CArchive& ar) override;

  // X-Y series: the points sorted by x (equal x keep their order) and the four ranges.
  void OrdenarYCalcularRango();
  // Category series: the value range on the axis that is not the category axis; the other pair 0.
  void CalcularRangoCategorias(int ejeCategorias);
  // The ranges after an add, load or edit: by categories when the chart's values are categories.
  void CalcularRango(int tiposValores, int ejeCategorias);
  // The series editor on this series (its points edited in place); true when confirmed, the ranges
  // then computed again.
  bool Editar(const std::vector<CString>& categorias, int tiposValores, int ejeCategorias, CWnd* padre);
  // Asks whether to delete the series (IDS_ELIMINAR_SERIE with its name); true for Yes.
  bool ConfirmarBorrado() const;
  // The points of the series editor's rows (two cell texts each, in the user's number format).
  void PuntosDesdeFilas(const std::vector<std::array<CString, 2>>& filas, int tiposValores, int ejeCategorias);

  // Appends the series' bars, line or area and markers to the chart's drawing list.
  int Dibujar(CDrawingObjectList& lista, const CGrafica& grafica, int indice, double tamanoSimbolo) const;

  CString nombre;
  CString titulo;
  PuntosSerie puntos;
  int opciones = kSerieVisible;
  short estiloPunto = 0;
  tagLOGDRAWPROP propiedades{1, 0, 255, 1};
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// Point-array operations; all but PuntosAPares empty the destination first.
void BorrarPuntos(PuntosSerie& puntos);
void CopiarPuntos(PuntosSerie& destino, const PuntosSerie& origen);
void PuntosDesdePares(PuntosSerie& destino, const float* pares, int n);
void PuntosAPares(float* pares, const PuntosSerie& origen);

// Appends to the destination a copy of every series of the source (other objects are skipped); 1.
int CopiarSeries(const std::vector<const CObject*>& origen, std::vector<std::unique_ptr<CGraficaSerie>>& destino);
