#pragma once
// The sizing formulas pipe runs and risers share: the state of the air through the element, the
// minimum inner diameters by maximum velocity and by maximum unit pressure drop, the velocity and
// the Darcy drop over a length, and the checks of a forced size against those minimums.
#include "Platform/Core/Array.h"
#include "Platform/Core/String.h"

class CElemento;

// The atmosphere the gauge pressures stand on, bar: at -1 bar gauge no air is left.
inline constexpr double kPresionAtmosferica = 1;
// Diameters from 9.9e-5 mm up count as a size reached.
inline constexpr double kDiametroMinimoAlcanzado = 1e-4 - 1e-6;

struct FlujoAire {
  double q = 0;            // m³/s of free air
  double pabs = 0;         // bar, absolute
  double lambda = 0;       // friction factor of the flow
  double temperatura = 0;  // K

  // The flow in litres of free air per minute, gauge pressure in bar, air temperature in °C.
  static FlujoAire De(double caudal, double presionManometrica, double temperatura);
  static double Caudal(double caudalLitrosMinuto);
  // Inner diameters in mm; 0 when the limit gives no real diameter.
  double DiametroPorVelocidad(double velocidadMaxima) const;
  double DiametroPorPerdidaUnitaria(double perdidaUnitariaMbarPorMetro) const;
  // Velocity (m/s) and drop (bar) through the inner diameter (mm) over the length (m); false, with
  // both left alone, when there is no diameter or temperature to divide by.
  bool VelocidadYPerdida(double diametro, double longitud, double& velocidad, double& perdida) const;
};

// The minimums a forced size is checked against, in the order of their warnings.
struct MinimosForzado {
  double diV, dJuni, dHom, dmin;
};
// A warning for each minimum the forced inner diameter falls below by more than the tolerance.
void AvisarTamanoForzado(CElemento& elemento, CStringArray* lista, double diametro, const MinimosForzado& minimos);

// A size the catalogue lacks: the required bore with its unit, for the warning, and the designation
// "S/N(...)" with the bore without unit; the number is written once for both.
struct TextosSinTamano {
  CString magnitud;
  CString designacion;
};
TextosSinTamano DameTextosSinTamano(double requerido);
