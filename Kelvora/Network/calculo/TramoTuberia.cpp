#include "Kelvora/Network/calculo/TramoTuberia.h"

#include <array>
#include <cmath>

#include "Kelvora/Network/Prontuario.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {

// Pieces are 0.1 m to 5.8 m.
constexpr int kPiezaMasLarga = 57;
constexpr int kPiezaMasLargaCorta = 39;  // 4.0 m with short pipes
constexpr double kGrados = 180.0 / 3.14159265358979323846;
// No real run is longer: a file's huge or infinite length would lay pieces without end.
constexpr double kLongitudMaxima = 100000.0;

// Piece k is k + 1 tenths of a metre; whole metres are every tenth piece.
double Longitud(int k) { return (k + 1) / 10.0; }
bool MetroEntero(int k) { return (k + 1) % 10 == 0; }

// The symbol of piece k, "KVRF_TUBnn_01M" with nn = k + 1: named once, not per piece laid.
using NombrePieza = std::array<char, 15>;
constexpr std::array<NombrePieza, kPiezaMasLarga + 1> kNombresPiezas = [] {
  std::array<NombrePieza, kPiezaMasLarga + 1> nombres{};
  for (int k = 0; k <= kPiezaMasLarga; ++k) {
    NombrePieza& nombre = nombres[std::size_t(k)];
    const char patron[] = "KVRF_TUB00_01M";
    for (std::size_t i = 0; i < nombre.size(); ++i) nombre[i] = patron[i];
    nombre[8] = char('0' + (k + 1) / 10);
    nombre[9] = char('0' + (k + 1) % 10);
  }
  return nombres;
}();

}  // namespace

int DibujarTramoTuberia(const CProntuario& proyecto, const Punto& desde, const Punto& hasta, double tolerancia,
                        CDWordArray* piezas) {
  const double longitud = std::hypot(hasta.x - desde.x, hasta.y - desde.y);
  if (!(longitud > kTolerancia && longitud <= kLongitudMaxima)) return 0;
  const bool mediaRejilla = proyecto.m_nFlags & kFlagRejillaFina;
  const int masLarga = proyecto.m_nTipoLongTub ? kPiezaMasLarga : kPiezaMasLargaCorta;
  const double angulo = std::atan2(hasta.y - desde.y, hasta.x - desde.x) * kGrados;
  Punto actual = desde;
  double resto = longitud;
  int colocadas = 0;
  for (int k = masLarga; k >= 0; --k) {
    if (!mediaRejilla && !MetroEntero(k)) continue;
    if (resto - Longitud(k) < -tolerancia) continue;  // named only when it fits
    const char* nombre = kNombresPiezas[std::size_t(k)].data();
    // Pieces at their own size, so each ends where the run's length says; a piece the drawing
    // refuses takes nothing off the run and the next shorter one is tried.
    while (resto - Longitud(k) >= -tolerancia) {
      const DWORD id = sgSimbolo(nombre, actual.x, actual.y, angulo, 1.0);
      if (!id) break;
      resto -= Longitud(k);
      sgDamePunto(id, 1, &actual.x, &actual.y);
      ++colocadas;
      if (piezas) piezas->Add(id);
    }
  }
  return colocadas;
}
