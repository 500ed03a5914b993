/*
 * Measures, moves and scales groups of entities, and lays out the visible layers on a composition
 * page. The extents functions share Unir, which merges boxes and differs only in the reader it is
 * given. Fitting to a rectangle and preparing the page both measure first and stop when there is
 * no size to scale by. Lengths on the page are in millimetres, those of the drawing in its own
 * units.
 */
#include "Kelvora/Network/plano/UtilidadesPlano.h"

#include <algorithm>
#include <vector>

#include "Kelvora/Network/Elemento.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr DWORD kCFlagOculta = 2;
constexpr double kMargenPagina = 5;  // millimetres on every side of the composition's page
constexpr double kParteVisible = 0.9;

struct Extension {
  double xmin, ymax, xmax, ymin;
  void Unir(const Extension& otra) {
    xmin = std::min(xmin, otra.xmin);
    ymax = std::max(ymax, otra.ymax);
    xmax = std::max(xmax, otra.xmax);
    ymin = std::min(ymin, otra.ymin);
  }
};

// Widens 'total' by each extents the reader gives (the first sets it); how many it read.
template <typename Leer>
int Unir(const CDWordArray& ids, double& xmin, double& ymax, double& xmax, double& ymin, Leer leer) {
  Extension total{xmin, ymax, xmax, ymin};
  int leidas = 0;
  for (DWORD id : ids) {
    Extension una{};
    if (!leer(id, una)) continue;
    // The first box replaces the caller's values instead of joining them; starting from zeros, a
    // drawing far from the origin would otherwise stretch back to (0, 0).
    if (leidas++) total.Unir(una);
    else total = una;
  }
  // With nothing read the caller's values stay untouched, so callers set them beforehand.
  if (leidas) xmin = total.xmin, ymax = total.ymax, xmax = total.xmax, ymin = total.ymin;
  return leidas;
}

}  // namespace

const CDWordArray& DameExtensionEntidades(const CDWordArray& entidades, double& xmin, double& ymax, double& xmax,
                                          double& ymin) {
  Unir(entidades, xmin, ymax, xmax, ymin,
       [](DWORD id, Extension& e) { return sgDameExtension(id, &e.xmin, &e.ymax, &e.xmax, &e.ymin) != 0; });
  return entidades;
}

int DameExtensionCapas(const CDWordArray& capas, double& xmin, double& ymax, double& xmax, double& ymin) {
  return Unir(capas, xmin, ymax, xmax, ymin, [](DWORD id, Extension& e) {
    // Layers without entities are skipped before their extents are asked for, so they add nothing
    // to the box or the count.
    return sgDameNumeroEntidadesCapa(id) > 0 && sgDameExtensionMinimaCapa(id, &e.xmin, &e.ymax, &e.xmax, &e.ymin) != 0;
  });
}

int DameCapasVisibles(CDWordArray& capas) {
  int anadidas = 0;
  for (DWORD capa = sgDamePrimeraCapa(); capa; capa = sgDameSiguienteCapa(capa))
    if (!sgEstadoCFlag(capa, kCFlagOculta)) {
      capas.Add(capa);
      ++anadidas;
    }
  return anadidas;
}

void MoverEntidades(const CDWordArray& entidades, double dx, double dy) {
  for (DWORD id : entidades) sgMover(id, dx, dy);
}

void EscalarEntidades(const CDWordArray& entidades, double cx, double cy, double factor) {
  for (DWORD id : entidades) sgEscalarEntidad(id, cx, cy, factor);
}

int AjustarEntidadesARectangulo(const CDWordArray& entidades, double xmin, double ymax, double xmax, double ymin) {
  if (entidades.IsEmpty()) return 0;
  // The margin is the mean of 5% of the height and 5% of the width: a rectangle of 200 by 100
  // gives (5 + 10) / 2 = 7.5 and leaves 185 by 85.
  const double margen = (0.05 * (ymax - ymin) + 0.05 * (xmax - xmin)) / 2;
  const double ancho = xmax - xmin - 2 * margen, alto = ymax - ymin - 2 * margen;
  double exmin = 0, eymax = 0, exmax = 0, eymin = 0;
  DameExtensionEntidades(entidades, exmin, eymax, exmax, eymin);
  // Entities without width or height have no scale to fit by: leave them where they are.
  if (exmax - exmin <= kTolerancia || eymax - eymin <= kTolerancia || ancho <= kTolerancia || alto <= kTolerancia)
    return 0;
  const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
  // Centred first, then scaled about that same centre, so the scaling does not move the group off
  // it. The smaller ratio keeps both sides inside: a group of 37 by 34 in 185 by 85 could grow 5
  // or 2.5 times and takes 2.5.
  MoverEntidades(entidades, cx - (exmin + exmax) / 2, cy - (eymin + eymax) / 2);
  EscalarEntidades(entidades, cx, cy, std::min(ancho / (exmax - exmin), alto / (eymax - eymin)));
  return 1;
}

// Takes the paper size in ancho and alto and gives it back turned to suit the drawing. The page is
// set up even when there is nothing to place on it.
void PrepararComposicion(double& ancho, double& alto) {
  CDWordArray capas;
  DameCapasVisibles(capas);
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
  DameExtensionCapas(capas, xmin, ymax, xmax, ymin);
  const double anchoDibujo = xmax - xmin, altoDibujo = ymax - ymin;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  sgGetCurrentZoomRect(&x1, &y1, &x2, &y2);
  const double anchoVista = x2 - x1, altoVista = y1 - y2;

  double base = anchoDibujo, altura = altoDibujo;
  bool soloVista = false;
  // Asks only when the view shows less than nine tenths of the drawing in one direction: for a
  // drawing 100 wide, a view of 80 asks and one of 95 does not.
  if (anchoVista < kParteVisible * anchoDibujo - kTolerancia || altoVista < kParteVisible * altoDibujo - kTolerancia)
    soloVista = AfxMessageBox(IDS_IMPRIMIR_SOLO_VISTA, MB_YESNO | MB_ICONQUESTION) == IDYES;
  if (soloVista) base = anchoVista, altura = altoVista;

  // Paper of 210 by 297 becomes 297 by 210 for a drawing at least as wide as high; a square one
  // counts as wide.
  const bool apaisada = base >= altura - kTolerancia;
  const double pw = apaisada ? std::max(ancho, alto) : std::min(ancho, alto);
  const double ph = apaisada ? std::min(ancho, alto) : std::max(ancho, alto);
  ancho = pw, alto = ph;
  sgInitCmp(pw, ph, 0, kMargenPagina, kMargenPagina, kMargenPagina, kMargenPagina, 0.8);
  // A page no larger than its margins, or a drawing without size, has nothing to lay out.
  const double util = std::min(pw, ph) - 2 * kMargenPagina;
  if (capas.IsEmpty() || util <= kTolerancia || (base <= kTolerancia && altura <= kTolerancia)) return;

  // A drawing unit counts as 1000 mm, and the larger scale wins so both sides fit. On a 297 by 210
  // page, 28.7 by 10 units need 100 and 50; at 100 the item measures 287 by 100 mm.
  const double escala =
      std::max(base * 1000 / (pw - 2 * kMargenPagina), altura * 1000 / (ph - 2 * kMargenPagina));
  const double anchoItem = base * 1000 / escala, altoItem = altura * 1000 / escala;
  // The layers go in whole even when only the view is wanted, so the item shifts until the view's
  // corner falls where the centred area begins. At scale 100, a drawing starting 3 units left of
  // the view moves 30 mm left.
  const double offX = soloVista ? (xmin - x1) / escala * 1000 : 0;
  const double offY = soloVista ? (y1 - ymax) / escala * 1000 : 0;
  std::vector<unsigned long> ids(capas.begin(), capas.end());
  sgNewItemCmp(ids, (pw - 2 * kMargenPagina - anchoItem) * 0.5 + offX + kMargenPagina,
               (ph - 2 * kMargenPagina - altoItem) * 0.5 + offY + kMargenPagina, escala, nullptr, 0, 0);
}
