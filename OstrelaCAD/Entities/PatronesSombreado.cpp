/*
 * Turns a named hatch pattern and a set of closed outlines into plain line segments. The constant
 * tables describe each pattern as families of parallel lines, and FamiliasPatron finds them by
 * name. SegmentosPatron moves the outlines into each family's own frame, cuts the family's lines
 * with them and passes the inside stretches to Trazos, which breaks them into dashes and dots.
 * AnillosConHuecos stands apart from that path: it joins outlines and their holes into single
 * rings for filling. No state is kept between calls.
 */
#include "OstrelaCAD/Entities/PatronesSombreado.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#include "OstrelaCAD/Entities/Geometria2D.h"

namespace cad {

namespace {

// The patterns' own unit: a quarter of a drawing unit at scale 1 (plans are drawn in metres).
constexpr double u = 0.25;

// Dash patterns, in units of u where written as multiples.
constexpr double kMitad[] = {1 * u, -1 * u};
// At scale 1 this is a dash of 0.6 and a gap of 0.15, repeating every 0.75.
constexpr double kLargoCorto[] = {2.4 * u, -0.6 * u};
// A dash of 0.3, a gap, a dot and a gap. The dot adds nothing to the period, which is 1.8 * u =
// 0.45.
constexpr double kTrazoPunto[] = {1.2 * u, -0.3 * u, 0, -0.3 * u};
constexpr double kPuntos[] = {0, -0.5 * u};
// Two dots with unequal gaps, so the dots along a line do not look evenly spaced.
constexpr double kPuntosIrregulares[] = {0, -1.7 * u, 0, -1.3 * u};
constexpr double kPuntosIrregulares2[] = {0, -1.9 * u, 0, -1.2 * u};
constexpr double kLlagaLadrillo[] = {1 * u, -1 * u};
constexpr double kLlagaBloque[] = {2 * u, -2 * u};
constexpr double kLlagaInglesa[] = {0.5 * u, -1.5 * u};
constexpr double kTeja[] = {1.5 * u, -1.5 * u};
constexpr double kCubierta[] = {4 * u, -0.5 * u, 2 * u, -0.5 * u};
constexpr double kCorcho[] = {0.5 * u, -0.9 * u};
constexpr double kDolomita[] = {1.4 * u, -2.8 * u};
constexpr double kTabla[] = {2 * u, -2 * u};
constexpr double kEspiga[] = {3 * u, -1 * u};
constexpr double kTierra[] = {1.2 * u, -1.8 * u};
constexpr double kArido1[] = {0.3 * u, -2.5 * u};
constexpr double kArido2[] = {0.25 * u, -2.3 * u};
constexpr double kArido3[] = {0.2 * u, -2.6 * u};
constexpr double kPiedra[] = {1.2 * u, -1.2 * u};
constexpr double kBrizna[] = {0.7 * u, -2.1 * u};
constexpr double kCharco[] = {1.5 * u, -2.5 * u};
constexpr double kJunco[] = {0.5 * u, -3.5 * u};
constexpr double kArcilla[] = {0.5 * u, -0.5 * u};
constexpr double kFlexible[] = {0.35 * u, -1.4 * u};
constexpr double kCruz[] = {0.5 * u, -1.5 * u};
constexpr double kHexagono[] = {1 * u, -2 * u};
constexpr double kEscuadra[] = {0.8 * u, -0.2 * u};
// Starts with a gap, unlike the other lists; kBox relies on it to keep its horizontals out of the
// vertical strips.
constexpr double kCaja[] = {-0.5 * u, 1.5 * u};
constexpr double kPerro[] = {1 * u, -0.5 * u};
constexpr double kLodo[] = {0, -0.5 * u, 0, -1 * u};
constexpr double kEscher[] = {1.1 * u, -0.6 * u};
constexpr double kAislante[] = {0.5 * u, -0.5 * u};
constexpr double kHormigon[] = {0.6 * u, -0.3 * u};

// An empty list stands for an unbroken line: Trazos then emits the whole stretch in one piece.
constexpr std::span<const double> kContinua{};

// The values are angle, origin, shift along the line, spacing and dashes. Here: continuous lines
// at 45 degrees, 0.25 apart at scale 1 and 0.5 apart at scale 2.
constexpr FamiliaLineas kAnsi31[] = {{45, {0, 0}, 0, u, kContinua}};
constexpr FamiliaLineas kNet[] = {{0, {0, 0}, 0, u, kContinua}, {90, {0, 0}, 0, u, kContinua}};
constexpr FamiliaLineas kAnsi37[] = {{45, {0, 0}, 0, u, kContinua}, {135, {0, 0}, 0, u, kContinua}};
// Pairs of lines. The second origin is moved along x, so the distance across the lines is smaller:
// 0.35 * u * sin 45 is about 0.062, with a pair every 0.75.
constexpr FamiliaLineas kAnsi32[] = {{45, {0, 0}, 0, 3 * u, kContinua}, {45, {0.35 * u, 0}, 0, 3 * u, kContinua}};
constexpr FamiliaLineas kAnsi33[] = {{45, {0, 0}, 0, 1.5 * u, kContinua}, {45, {0.5 * u, 0}, 0, 1.5 * u, kLargoCorto}};
constexpr FamiliaLineas kAnsi34[] = {{45, {0, 0}, 0, 3 * u, kContinua},
                                     {45, {0.35 * u, 0}, 0, 3 * u, kContinua},
                                     {45, {0.7 * u, 0}, 0, 3 * u, kContinua},
                                     {45, {1.05 * u, 0}, 0, 3 * u, kContinua}};
constexpr FamiliaLineas kAnsi35[] = {{45, {0, 0}, 0, 1.5 * u, kContinua}, {45, {0.5 * u, 0}, 0, 1.5 * u, kTrazoPunto}};
constexpr FamiliaLineas kSacncr[] = {{45, {0, 0}, 0, 0.5 * u, kContinua}, {45, {0.17 * u, 0}, 0, 0.5 * u, kPuntos}};
// The shift of 0.2 * u slides each next line by 0.05 along itself, so the dashes step sideways
// from line to line.
constexpr FamiliaLineas kAnsi36[] = {{45, {0, 0}, 0.2 * u, u, kTrazoPunto}};
constexpr FamiliaLineas kAnsi38[] = {{45, {0, 0}, 0, u, kContinua}, {135, {0, 0}, u, u, kDolomita}};
constexpr FamiliaLineas kBrick[] = {
    {0, {0, 0}, 0, u, kContinua}, {90, {0, 0}, 0, 2 * u, kLlagaLadrillo}, {90, {u, 0}, 0, 2 * u, kLlagaLadrillo}};
constexpr FamiliaLineas kArBrstd[] = {{0, {0, 0}, 0, 0.67 * u, kContinua},
                                      {90, {0, 0}, 0, 2 * u, kLlagaLadrillo},
                                      {90, {u, 0.67 * u}, 0, 2 * u, kLlagaLadrillo}};
constexpr FamiliaLineas kArBrelm[] = {{0, {0, 0}, 0, 0.5 * u, kContinua},
                                      {90, {0, 0}, 0, 2 * u, kLlagaInglesa},
                                      {90, {u, 0.5 * u}, 0, u, kLlagaInglesa}};
// Running bond. Courses are 0.5 high and joints 1 apart; the second joint family starts one course
// up and half a block along, and each joint's gap is as long as its dash, so the two families take
// alternate courses.
constexpr FamiliaLineas kArB816[] = {
    {0, {0, 0}, 0, 2 * u, kContinua}, {90, {0, 0}, 0, 4 * u, kLlagaBloque}, {90, {2 * u, 2 * u}, 0, 4 * u, kLlagaBloque}};
constexpr FamiliaLineas kArB816c[] = {{0, {0, 0}, 0, 2 * u, kContinua},
                                      {0, {0, 0.12 * u}, 0, 2 * u, kContinua},
                                      {90, {0, 0}, 0, 4 * u, kLlagaBloque},
                                      {90, {2 * u, 2 * u}, 0, 4 * u, kLlagaBloque}};
// As kArB816 with square blocks: the joints are 0.5 apart and move by 0.25 in alternate courses.
constexpr FamiliaLineas kArB88[] = {
    {0, {0, 0}, 0, 2 * u, kContinua}, {90, {0, 0}, 0, 2 * u, kLlagaBloque}, {90, {u, 2 * u}, 0, 2 * u, kLlagaBloque}};
constexpr FamiliaLineas kArRshke[] = {
    {0, {0, 0}, 0, 1.5 * u, kContinua}, {90, {0, 0}, 0, 2.3 * u, kTeja}, {90, {1.1 * u, 1.5 * u}, 0, 2.3 * u, kTeja}};
constexpr FamiliaLineas kArRroof[] = {{0, {0, 0}, 0.7 * u, u, kCubierta}};
constexpr FamiliaLineas kSteel[] = {{45, {0, 0}, 0, u, kContinua}, {45, {0, 0.25 * u}, 0, u, kContinua}};
constexpr FamiliaLineas kDolmit[] = {{0, {0, 0}, 0, 2 * u, kContinua}, {45, {0, 0}, 0, 2.8 * u, kDolomita}};
constexpr FamiliaLineas kCork[] = {{0, {0, 0}, 0, u, kContinua}, {135, {0, 0}, 0.3 * u, 0.7 * u, kCorcho}};
constexpr FamiliaLineas kArParq1[] = {{0, {0, 0}, 0.5 * u, 0.5 * u, kTabla}, {90, {2 * u, 0}, 0.5 * u, 0.5 * u, kTabla}};
constexpr FamiliaLineas kArHbone[] = {{45, {0, 0}, u, u, kEspiga}, {135, {0.7 * u, 0.7 * u}, u, u, kEspiga}};
constexpr FamiliaLineas kPlast[] = {
    {0, {0, 0}, 0, 1.5 * u, kContinua}, {0, {0, 0.2 * u}, 0, 1.5 * u, kContinua}, {0, {0, 0.4 * u}, 0, 1.5 * u, kContinua}};
constexpr FamiliaLineas kPlasti[] = {{0, {0, 0}, 0, 1.5 * u, kContinua},
                                     {0, {0, 0.2 * u}, 0, 1.5 * u, kContinua},
                                     {0, {0, 0.4 * u}, 0, 1.5 * u, kContinua},
                                     {0, {0, 0.8 * u}, 0, 1.5 * u, kContinua}};
constexpr FamiliaLineas kEarth[] = {{0, {0, 0}, 0, 3 * u, kTierra},
                                    {0, {0, 0.4 * u}, 0, 3 * u, kTierra},
                                    {0, {0, 0.8 * u}, 0, 3 * u, kTierra},
                                    {90, {1.5 * u, 1.5 * u}, 0, 3 * u, kTierra},
                                    {90, {1.9 * u, 1.5 * u}, 0, 3 * u, kTierra},
                                    {90, {2.3 * u, 1.5 * u}, 0, 3 * u, kTierra}};
constexpr FamiliaLineas kArConc[] = {{50, {0, 0}, 1.1 * u, 1.5 * u, kArido1},
                                     {355, {0, 0}, -0.7 * u, 2 * u, kArido2},
                                     {100, {0.6 * u, 0.1 * u}, 1.3 * u, 1.8 * u, kArido3}};
constexpr FamiliaLineas kBrstone[] = {
    {0, {0, 0}, 0, 1.2 * u, kContinua}, {90, {0, 0}, 1.2 * u, 2.4 * u, kPiedra}, {90, {1.2 * u, 0}, 1.2 * u, 2.4 * u, kPiedra}};
constexpr FamiliaLineas kGrass[] = {{90, {0, 0}, 1.4 * u, 1.4 * u, kBrizna},
                                    {45, {0, 0}, 1.4 * u, 2 * u, kBrizna},
                                    {135, {0, 0}, 1.4 * u, 2 * u, kBrizna}};
constexpr FamiliaLineas kSwamp[] = {{0, {0, 0}, 2 * u, 1.75 * u, kCharco},
                                    {90, {0.7 * u, 0}, 1.75 * u, 4 * u, kJunco},
                                    {60, {0.9 * u, 0}, 2 * u, 3.5 * u, kJunco},
                                    {120, {0.5 * u, 0}, 2 * u, 3.5 * u, kJunco}};
constexpr FamiliaLineas kArSand[] = {{37.5, {0, 0}, 1.1 * u, 0.8 * u, kPuntosIrregulares},
                                     {7.5, {0, 0}, 0.9 * u, 1.1 * u, kPuntosIrregulares2},
                                     {-32.5, {0.3 * u, 0.2 * u}, 1.3 * u, 0.9 * u, kPuntosIrregulares}};
constexpr FamiliaLineas kClay[] = {{0, {0, 0}, 0, 1.2 * u, kContinua},
                                   {0, {0, 0.2 * u}, 0, 1.2 * u, kContinua},
                                   {0, {0, 0.4 * u}, 0, 1.2 * u, kContinua},
                                   {0, {0, 0.8 * u}, 0, 1.2 * u, kArcilla}};
constexpr FamiliaLineas kFlex[] = {{0, {0, 0}, 0, u, kMitad}, {45, {u, 0}, 0.7 * u, 0.7 * u, kFlexible}};
constexpr FamiliaLineas kCross[] = {{0, {0, 0}, u, u, kCruz}, {90, {0.25 * u, -0.25 * u}, u, u, kCruz}};
constexpr FamiliaLineas kSquare[] = {{0, {0, 0}, 0, u, kMitad}, {90, {0, 0}, 0, u, kMitad}};
// A honeycomb of side u. The dash is one side and the gap two, and each next line is moved by half
// that period; 0.866 is the sine of 60 degrees, half the height of a hexagon of side 1. The third
// origin must stay at the end of the first family's dash for the sides to meet.
constexpr FamiliaLineas kHex[] = {{0, {0, 0}, 1.5 * u, 0.866 * u, kHexagono},
                                  {120, {0, 0}, 1.5 * u, 0.866 * u, kHexagono},
                                  {60, {u, 0}, 1.5 * u, 0.866 * u, kHexagono}};
constexpr FamiliaLineas kStars[] = {{0, {0, 0}, u, 1.732 * u, kMitad},
                                    {60, {0, 0}, u, 1.732 * u, kMitad},
                                    {120, {0.5 * u, 0.866 * u}, u, 1.732 * u, kMitad}};
constexpr FamiliaLineas kTriang[] = {{60, {0, 0}, u, 1.732 * u, kMitad},
                                     {120, {0, 0}, u, 1.732 * u, kMitad},
                                     {0, {-0.5 * u, 0.866 * u}, u, 1.732 * u, kMitad}};
// The verticals form strips from x = 0 to 0.125, repeated every 0.5. The horizontals leave that
// same stretch empty and are drawn from 0.125 to 0.5, so they stop at the strips instead of
// crossing them.
constexpr FamiliaLineas kBox[] = {{90, {0, 0}, 0, 2 * u, kContinua},
                                  {90, {0.5 * u, 0}, 0, 2 * u, kContinua},
                                  {0, {0, 0}, 0, 2 * u, kCaja},
                                  {0, {0, 0.5 * u}, 0, 2 * u, kCaja}};
// A staircase: each row's dash ends where a vertical dash begins, and that one ends where the next
// row's dash begins, with steps of 0.25.
constexpr FamiliaLineas kZigzag[] = {{0, {0, 0}, u, u, kMitad}, {90, {u, 0}, u, u, kMitad}};
constexpr FamiliaLineas kAngle[] = {{0, {0, 0}, 0, u, kEscuadra}, {90, {0, 0}, 0, u, kEscuadra}};
constexpr FamiliaLineas kHoney[] = {{0, {0, 0}, 1.5 * u, 0.866 * u, kHexagono},
                                    {120, {0, 0}, 1.5 * u, 0.866 * u, kHexagono},
                                    {60, {0, 0}, 1.5 * u, 0.866 * u, kHexagono}};
constexpr FamiliaLineas kGrate[] = {{0, {0, 0}, 0, 0.2 * u, kContinua}, {90, {0, 0}, 0, 0.8 * u, kContinua}};
constexpr FamiliaLineas kHound[] = {{0, {0, 0}, 0.25 * u, u, kPerro}, {90, {0, 0}, -0.25 * u, u, kPerro}};
constexpr FamiliaLineas kInsul[] = {
    {0, {0, 0}, 0, 1.5 * u, kContinua}, {0, {0, 0.5 * u}, 0, 1.5 * u, kAislante}, {0, {0, u}, 0, 1.5 * u, kAislante}};
constexpr FamiliaLineas kMudst[] = {{0, {0, 0}, 2 * u, u, kLodo}};
constexpr FamiliaLineas kEscherP[] = {{60, {0, 0}, 1.2 * u, 1.04 * u, kEscher},
                                      {180, {0, 0}, 1.2 * u, 1.04 * u, kEscher},
                                      {300, {0, 0}, 1.2 * u, 1.04 * u, kEscher},
                                      {60, {0.6 * u, 0}, 1.2 * u, 1.04 * u, kHormigon}};

struct PatronNombrado {
  const char* nombre;
  std::span<const FamiliaLineas> familias;
};

// The spans point at constants that live as long as the program, so the result of FamiliasPatron
// can be kept without copying.
constexpr PatronNombrado kPatrones[] = {
    {"ANSI31", kAnsi31},   {"NET", kNet},           {"ANSI37", kAnsi37},     {"ANSI32", kAnsi32},
    {"ANSI33", kAnsi33},   {"ANSI34", kAnsi34},     {"ANSI35", kAnsi35},     {"SACNCR", kSacncr},
    {"ANSI36", kAnsi36},   {"ANSI38", kAnsi38},     {"BRICK", kBrick},       {"AR-BRSTD", kArBrstd},
    {"AR-BRELM", kArBrelm}, {"AR-B816", kArB816},   {"AR-B816C", kArB816c},  {"AR-B88", kArB88},
    {"AR-RSHKE", kArRshke}, {"AR-RROOF", kArRroof}, {"STEEL", kSteel},       {"DOLMIT", kDolmit},
    {"CORK", kCork},       {"AR-PARQ1", kArParq1},  {"AR-HBONE", kArHbone},  {"PLAST", kPlast},
    {"PLASTI", kPlasti},   {"EARTH", kEarth},       {"AR-CONC", kArConc},    {"BRSTONE", kBrstone},
    {"GRASS", kGrass},     {"SWAMP", kSwamp},       {"AR-SAND", kArSand},    {"CLAY", kClay},
    {"FLEX", kFlex},       {"CROSS", kCross},       {"SQUARE", kSquare},     {"HEX", kHex},
    {"STARS", kStars},     {"TRIANG", kTriang},     {"BOX", kBox},           {"ZIGZAG", kZigzag},
    {"ANGLE", kAngle},     {"HONEY", kHoney},       {"GRATE", kGrate},       {"HOUND", kHound},
    {"INSUL", kInsul},     {"MUDST", kMudst},       {"ESCHER", kEscherP},
};

struct Punto {
  double x, y;
};

// The dash pattern laid along one line from `fase`, clipped to [desde, hasta]; false once the cap is hit.
template <class Emitir>
bool Trazos(std::span<const double> trazos, double escala, double fase, double desde, double hasta, Emitir&& emitir) {
  double periodo = 0;
  for (double t : trazos) periodo += std::fabs(t) * escala;
  // A list without length, such as a single dot, would never move t forward and would divide by
  // zero below, so it is treated as a continuous line.
  if (trazos.empty() || periodo <= 1e-12) return emitir(desde, hasta);
  // Steps back to the last period start at or before the stretch. With a period of 0.75, phase 0
  // and a stretch from 2, t starts at 1.5: the dash from 1.5 to 2.1 is clipped to 2 to 2.1 and the
  // next one starts at 2.25. Dashes therefore keep their place whatever the outline cuts off.
  double t = fase + std::floor((desde - fase) / periodo) * periodo;
  while (t < hasta) {
    for (double trazo : trazos) {
      const double largo = std::fabs(trazo) * escala;
      if (trazo >= 0) {
        // A dot gets a small length to be visible, but t does not advance for it, so the dot takes
        // its length from the gap that follows.
        const double fin = t + (trazo > 0 ? largo : kLongitudPunto * escala);
        const double a = std::max(t, desde), b = std::min(fin, hasta);
        // Pieces that end up empty after clipping are dropped; a refusal from emitir ends the line
        // at once.
        if (b > a && !emitir(a, b)) return false;
      }
      t += largo;
    }
  }
  return true;
}

// A list made only of gaps draws nothing, so its family can be skipped before any cutting is done.
bool DibujaAlgo(std::span<const double> trazos) {
  return trazos.empty() || std::any_of(trazos.begin(), trazos.end(), [](double t) { return t >= 0; });
}

}  // namespace

// Outlines at even depth are filled and those at odd depth are holes. With A holding B and B
// holding C the depths are 0, 1 and 2: B becomes a hole of A, and C starts a ring of its own. One
// vertex decides what holds an outline, so outlines are expected not to cross.
std::vector<Contorno2D> AnillosConHuecos(const std::vector<Contorno2D>& contornos) {
  const std::size_t n = contornos.size();
  std::vector<std::vector<PuntoMundo>> poligonos(n);
  for (std::size_t i = 0; i < n; ++i)
    for (const auto& [x, y] : contornos[i]) poligonos[i].push_back({x, y, 0, 1});
  // Reads the first vertex of i without checking, so callers must first rule out outlines with
  // fewer than three vertices.
  auto dentro = [&](std::size_t i, std::size_t j) {  // outline i's first vertex inside outline j
    return j != i && poligonos[j].size() >= 3 && PuntoEnPoligono(poligonos[i][0], poligonos[j].data(), int(poligonos[j].size()));
  };
  // Depth: how many other outlines hold an outline (by its first vertex); the innermost holder is its parent.
  std::vector<int> profundidad(n, 0);
  // The value n means no parent, as no outline has that index.
  std::vector<std::size_t> padre(n, n);
  for (std::size_t i = 0; i < n; ++i) {
    if (contornos[i].size() < 3) continue;
    for (std::size_t j = 0; j < n; ++j) profundidad[i] += dentro(i, j);
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (contornos[i].size() < 3 || profundidad[i] % 2 == 0) continue;
    // Among the outlines that hold this one, the direct holder is the one exactly one level up.
    for (std::size_t j = 0; j < n; ++j)
      if (profundidad[j] == profundidad[i] - 1 && dentro(i, j)) padre[i] = j;
  }
  std::vector<Contorno2D> anillos;
  for (std::size_t i = 0; i < n; ++i) {
    if (contornos[i].size() < 3 || profundidad[i] % 2) continue;
    Contorno2D anillo = contornos[i];
    for (std::size_t h = 0; h < n; ++h) {
      if (padre[h] != i) continue;
      // For an outline A0 to A3 with a hole H0 to H2 the ring runs A0 A1 A2 A3 A0 H0 H1 H2 H0 A0.
      // A further hole starts again from A0, so each bridge is travelled once in each direction.
      anillo.push_back(contornos[i][0]);
      anillo.insert(anillo.end(), contornos[h].begin(), contornos[h].end());
      anillo.push_back(contornos[h][0]);
    }
    // Only a ring that received a hole needs the way back to its first vertex; a plain outline
    // stays as it was given.
    if (anillo.size() > contornos[i].size()) anillo.push_back(contornos[i][0]);
    anillos.push_back(std::move(anillo));
  }
  return anillos;
}

std::span<const FamiliaLineas> FamiliasPatron(const char* nombre) {
  if (!nombre) return {};
  for (const PatronNombrado& patron : kPatrones)
    if (std::strcmp(patron.nombre, nombre) == 0) return patron.familias;
  return {};
}

std::vector<Segmento2D> SegmentosPatron(std::span<const FamiliaLineas> familias, const std::vector<Contorno2D>& contornos,
                                        double escala, double angulo, std::size_t maximo) {
  std::vector<Segmento2D> segmentos;
  // Written as a negated comparison so that a NaN scale is refused as well.
  if (!(escala > 0) || !std::isfinite(escala) || !std::isfinite(angulo)) return segmentos;
  const double giro = angulo * std::numbers::pi / 180;
  std::vector<Punto> local;
  std::vector<double> cortes;
  for (const FamiliaLineas& familia : familias) {
    const double separacion = familia.separacion * escala;
    // The spacing divides the extents below, so a family with practically none is left out while
    // the others are still drawn.
    if (std::fabs(separacion) < 1e-12 || !DibujaAlgo(familia.trazos)) continue;
    const double a = familia.angulo * std::numbers::pi / 180 + giro;
    // d runs along the lines and n is d turned a quarter to the left, so the two dot products
    // below give a vertex's place along and across the lines.
    const Punto d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
    // The origin turns with the whole pattern.
    const Punto o{(familia.origen[0] * std::cos(giro) - familia.origen[1] * std::sin(giro)) * escala,
                  (familia.origen[0] * std::sin(giro) + familia.origen[1] * std::cos(giro)) * escala};
    // Outlines in the family's frame: along the lines (x) and across them (y).
    double yMin = HUGE_VAL, yMax = -HUGE_VAL;
    std::vector<std::pair<std::size_t, std::size_t>> tramos;  // each outline's range in `local`
    local.clear();
    for (const Contorno2D& contorno : contornos) {
      if (contorno.size() < 3) continue;
      // Stores index ranges and not pointers, because local can move in memory as it grows.
      tramos.emplace_back(local.size(), local.size() + contorno.size());
      for (const auto& [x, y] : contorno) {
        const Punto p{(x - o.x) * d.x + (y - o.y) * d.y, (x - o.x) * n.x + (y - o.y) * n.y};
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
        local.push_back(p);
      }
    }
    if (tramos.empty() || !std::isfinite(yMin) || !std::isfinite(yMax)) continue;
    const double paso = std::fabs(separacion);
    // Only lines that can touch the outlines are visited. For extents from -0.3 to 1.1 and a step
    // of 0.25, k runs from -1 to 4, which gives the lines from y = -0.25 to y = 1.
    const double kDesde = std::ceil(yMin / paso), kHasta = std::floor(yMax / paso);
    if (kHasta - kDesde > double(maximo)) return segmentos;  // finer than any cap allows: nothing sensible to draw
    for (double k = kDesde; k <= kHasta; ++k) {
      const double y = k * paso;
      cortes.clear();
      for (const auto& [inicio, fin] : tramos)
        for (std::size_t i = inicio; i < fin; ++i) {
          const Punto& p = local[i];
          // The last vertex joins back to the first of its own outline, never to the next outline
          // in local.
          const Punto& q = local[i + 1 < fin ? i + 1 : inicio];
          // A vertex exactly on the line counts as below it. A line through a corner is thus cut
          // once when the outline passes through and twice or not at all when it only touches,
          // which keeps the count even; edges parallel to the line never reach the division.
          if ((p.y <= y) != (q.y <= y)) cortes.push_back(p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y));
        }
      std::sort(cortes.begin(), cortes.end());
      // The line's k-th copy is moved along itself; a negative spacing counts lines the other way.
      const double fase = (separacion > 0 ? k : -k) * familia.avance * escala;
      // Checks the cap before adding, so the result never exceeds maximo, and then turns the piece
      // back from the family's frame to drawing coordinates.
      auto emitir = [&](double x0, double x1) {
        if (segmentos.size() >= maximo) return false;
        segmentos.push_back({o.x + x0 * d.x + y * n.x, o.y + x0 * d.y + y * n.y, o.x + x1 * d.x + y * n.x,
                             o.y + x1 * d.y + y * n.y});
        return true;
      };
      // Cuts from all outlines are sorted together, so each pair bounds an inside stretch. A
      // square from 0 to 10 with a hole from 4 to 6 gives 0, 4, 6, 10, and so the stretches 0 to 4
      // and 6 to 10.
      for (std::size_t i = 0; i + 1 < cortes.size(); i += 2)
        if (!Trazos(familia.trazos, escala, fase, cortes[i], cortes[i + 1], emitir)) return segmentos;
    }
  }
  return segmentos;
}

}  // namespace cad
