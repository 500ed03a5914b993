/*
 * Holds one data series of a chart: its points, names, drawing properties and the range of its
 * values. Points come from the constructor, from float pairs, from table rows or from an archive,
 * and the series owns each of them, so copying a series duplicates them. None of these sources
 * works out the range, and the archive does not store it, so CalcularRango has to run after the
 * points change. That call also sorts the points by x when both axes carry values; with categories
 * their order is kept. Values that are not finite stay in the series but do not count towards the
 * range.
 */
#include "OstrelaCAD/Entities/GraficaSerie.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "OstrelaBIM/Geometry/Vector.h"
#include "OstrelaCAD/Entities/ArchivoObjetos.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/res/Strings.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Archive.h"
#include "Platform/Ui/MessageBox.h"

// Points are only dynamic because the series writes their coordinates itself. The series is
// serial, so an archive can create it by class name through its default constructor.
IMPLEMENT_DYNAMIC(CGraficaSeriePunto, CObject)
IMPLEMENT_SERIAL(CGraficaSerie, CObject, 0)

namespace {

constexpr ULONGLONG kBytesPunto = 8;            // two float32
constexpr int kBytesDescartados = 8;            // versions 1 and 2, before the draw properties

// Versions 1 and 2 carry a text record and 8 bytes nobody reads any more.
void DescartaRegistrosAntiguos(CArchive& ar, tagLOGDRAWPROP& propiedades) {
  // The discarded parts must still be read, and in this order, to leave the archive at the start
  // of the point data. Only the draw properties are kept.
  BYTE descartados[kBytesDescartados];
  ar.EnsureRead(descartados, sizeof descartados);
  ar.EnsureRead(&propiedades, sizeof propiedades);
  CTexto texto;
  texto.Serialize(ar);
}

// Version 1 points: an object array of vectors whose x and y are taken.
void LeePuntosVersion1(CArchive& ar, PuntosSerie& puntos) {
  // The vectors are read before the old points are cleared, so a read that throws leaves puntos as
  // it was.
  const auto vectores = cad::LeeObjetos<CVector>(ar);
  BorrarPuntos(puntos);
  for (const auto& v : vectores)
    puntos.push_back(std::make_unique<CGraficaSeriePunto>(float(v->x), float(v->y)));
}

}  // namespace

// ---- point arrays -------------------------------------------------------------------------------

void BorrarPuntos(PuntosSerie& puntos) { puntos.clear(); }

// The destination is emptied first, so passing the same array twice would lose its points.
void CopiarPuntos(PuntosSerie& destino, const PuntosSerie& origen) {
  BorrarPuntos(destino);
  for (const auto& p : origen) destino.push_back(std::make_unique<CGraficaSeriePunto>(p->x, p->y));
}

// n counts pairs, not floats: {1, 5, 2, 7} with n = 2 gives (1, 5) and (2, 7).
void PuntosDesdePares(PuntosSerie& destino, const float* pares, int n) {
  BorrarPuntos(destino);
  for (int i = 0; i < n; ++i) destino.push_back(std::make_unique<CGraficaSeriePunto>(pares[2 * i], pares[2 * i + 1]));
}

// The caller provides room for two floats per point.
void PuntosAPares(float* pares, const PuntosSerie& origen) {
  for (std::size_t i = 0; i < origen.size(); ++i) {
    pares[2 * i] = origen[i]->x;
    pares[2 * i + 1] = origen[i]->y;
  }
}

// Adds to destino without clearing it. Null entries and objects of other classes are skipped, and
// the result is 1 in every case.
int CopiarSeries(const std::vector<const CObject*>& origen, std::vector<std::unique_ptr<CGraficaSerie>>& destino) {
  for (const CObject* objeto : origen) {
    const auto* serie = dynamic_cast<const CGraficaSerie*>(objeto);
    if (!serie) continue;
    auto copia = std::make_unique<CGraficaSerie>();
    *copia = *serie;
    destino.push_back(std::move(copia));
  }
  return 1;
}

// ---- construction -------------------------------------------------------------------------------

CGraficaSerie::CGraficaSerie() = default;

// Numbers the points along the category axis and leaves their values at 0: n = 3 with categories
// in y gives (0, 0), (0, 1), (0, 2). An n of 0 or less gives no points.
CGraficaSerie::CGraficaSerie(int n, bool categoriasEnY) {
  for (int i = 0; i < n; ++i)
    puntos.push_back(categoriasEnY ? std::make_unique<CGraficaSeriePunto>(0.0f, float(i))
                                   : std::make_unique<CGraficaSeriePunto>(float(i), 0.0f));
}

CGraficaSerie& CGraficaSerie::operator=(const CGraficaSerie& otra) {
  // Without this test a self-assignment would empty the series, as CopiarPuntos clears its
  // destination first.
  if (&otra == this) return *this;
  CopiarPuntos(puntos, otra.puntos);
  nombre = otra.nombre;
  titulo = otra.titulo;
  minX = otra.minX, minY = otra.minY, maxX = otra.maxX, maxY = otra.maxY;
  opciones = otra.opciones;
  estiloPunto = otra.estiloPunto;
  propiedades = otra.propiedades;
  return *this;
}

// ---- storage ------------------------------------------------------------------------------------

void CGraficaSerie::Serialize(CArchive& ar) {
  short version = kVersionSerie;
  cad::SerializaVersion(ar, kVersionSerie, version);
  if (ar.IsStoring()) {
    ar << nombre << titulo << estiloPunto << opciones;
    // The structure goes out as raw bytes, so its size and field order are part of the file
    // format.
    ar.Write(&propiedades, sizeof propiedades);
    ar << int(puntos.size());
    for (const auto& p : puntos) ar << p->x << p->y;
    return;
  }
  ar >> nombre >> titulo >> estiloPunto >> opciones;
  // Version 1 has the old records and then vector objects, version 2 the old records and then
  // float pairs, and later versions just the properties and then float pairs.
  if (version <= 2) DescartaRegistrosAntiguos(ar, propiedades);
  else ar.EnsureRead(&propiedades, sizeof propiedades);
  if (version <= 1) {
    LeePuntosVersion1(ar, puntos);
    return;
  }
  int n = 0;
  ar >> n;
  // Must come before the cast below, which would turn -1 into a huge unsigned count.
  if (n < 0) AfxThrowArchiveException(CArchiveException::badIndex);
  // The count goes to the archive with the bytes per point before any point is created: 1000
  // points stand for 8000 bytes.
  ar.CheckCount(ULONGLONG(n), kBytesPunto);
  BorrarPuntos(puntos);
  for (int i = 0; i < n; ++i) {
    auto p = std::make_unique<CGraficaSeriePunto>();
    ar >> p->x >> p->y;
    puntos.push_back(std::move(p));
  }
}

// ---- ranges -------------------------------------------------------------------------------------

namespace {

// Widens [menor, mayor] to v by more than the tolerance. A value that is not finite is not drawn, so
// it stays out of the range; the first finite one opens it.
void Ensancha(float v, bool& abierto, float& menor, float& mayor) {
  if (!std::isfinite(v)) return;
  if (!abierto) {
    menor = mayor = v;
    abierto = true;
  } else if (v - mayor > cad::kTolerancia) {
    // One widening per value is enough: as menor never exceeds mayor, v cannot lie beyond both
    // ends.
    mayor = v;
  } else if (menor - v > cad::kTolerancia) {
    menor = v;
  }
}

}  // namespace

void CGraficaSerie::OrdenarYCalcularRango() {
  // With no points the range keeps its earlier values.
  if (puntos.empty()) return;
  PuntosSerie ordenados;
  ordenados.reserve(puntos.size());
  bool conX = false, conY = false;
  // The largest x placed so far: when even it does not pass the new x, no point does, so points
  // that come in ascending order are appended without a walk.
  float mayorX = -std::numeric_limits<float>::infinity();
  for (auto& p : puntos) {
    Ensancha(p->x, conX, minX, maxX);
    Ensancha(p->y, conY, minY, maxY);
    // x is copied because p is moved from at the end of the pass.
    const float x = p->x;
    const auto pasa = [x](float otra) { return otra - x > cad::kTolerancia; };
    // Inserts before the first point whose x is larger by more than the tolerance, so points with
    // equal x keep their order. For x = 3, 1, 2 the list grows as 3, then 1 3, then 1 2 3. A NaN
    // fails both comparisons: it is appended and leaves mayorX alone.
    const auto sitio = pasa(mayorX) ? std::find_if(ordenados.begin(), ordenados.end(),
                                                   [&](const auto& q) { return pasa(q->x); })
                                    : ordenados.end();
    if (x > mayorX) mayorX = x;
    ordenados.insert(sitio, std::move(p));
  }
  // Until this line puntos holds emptied pointers, so nothing in the loop may look back into it.
  puntos = std::move(ordenados);
}

void CGraficaSerie::CalcularRangoCategorias(int ejeCategorias) {
  // Only the value axis gets a range; the category axis stays at 0 to 0, as does everything when
  // no value is finite.
  minX = minY = maxX = maxY = 0;
  const bool valoresEnX = ejeCategorias != 0;
  bool abierto = false;
  float menor = 0, mayor = 0;
  for (const auto& p : puntos) {
    const float v = valoresEnX ? p->x : p->y;
    if (!std::isfinite(v)) continue;
    // The first finite value sets both ends, so values 5 to 9 give 5 to 9 and not 0 to 9. The y
    // values 4, NaN, -2 give -2 to 4.
    menor = abierto ? std::min(menor, v) : v;
    mayor = abierto ? std::max(mayor, v) : v;
    abierto = true;
  }
  (valoresEnX ? minX : minY) = menor;
  (valoresEnX ? maxX : maxY) = mayor;
}

void CGraficaSerie::CalcularRango(int tiposValores, int ejeCategorias) {
  // Category points must not be sorted by x here: with the values in x that would reorder the
  // categories.
  if (tiposValores != 0) CalcularRangoCategorias(ejeCategorias);
  else OrdenarYCalcularRango();
}

// ---- editing ------------------------------------------------------------------------------------

bool CGraficaSerie::ConfirmarBorrado() const {
  CString formato, pregunta;
  formato.LoadString(cad::IDS_ELIMINAR_SERIE);
  pregunta.Format(formato, nombre.GetString());
  // This only asks; removing the series is left to the caller.
  return AfxMessageBox(pregunta, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CGraficaSerie::PuntosDesdeFilas(const std::vector<std::array<CString, 2>>& filas, int tiposValores,
                                     int ejeCategorias) {
  BorrarPuntos(puntos);
  for (std::size_t i = 0; i < filas.size(); ++i) {
    // The row number stands in for the category coordinate. The third row {"7", "3"} becomes (7,
    // 3) when both columns are values, (7, 2) with categories in y and (2, 3) with categories in
    // x.
    const float columna0 = float(nuConvertIntlStrToFlt(filas[i][0])), indice = float(i);
    if (tiposValores == 0) puntos.push_back(std::make_unique<CGraficaSeriePunto>(columna0, float(nuConvertIntlStrToFlt(filas[i][1]))));
    else if (ejeCategorias != 0) puntos.push_back(std::make_unique<CGraficaSeriePunto>(columna0, indice));
    else puntos.push_back(std::make_unique<CGraficaSeriePunto>(indice, float(nuConvertIntlStrToFlt(filas[i][1]))));
  }
}
