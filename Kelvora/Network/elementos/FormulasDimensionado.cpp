/*
 * Computes air flow through a pipe from a state that FlujoAire::De prepares once, with all units
 * converted there. The two diameter functions invert the velocity and pressure-drop relations to
 * get minimum bores, and VelocidadYPerdida applies them forwards to a chosen bore. The remaining
 * functions word the outcome: warnings for a forced size and texts for a size the catalogue lacks.
 */
#include "Kelvora/Network/elementos/FormulasDimensionado.h"

#include <cmath>
#include <numbers>

#include "Kelvora/Network/Elemento.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaUnd/OstrelaUnd.h"

namespace {

constexpr double kLitrosMinutoAMetrosSegundo = 1.0 / 60000;
constexpr double kConstanteAire = 29.26585531246654;  // 287 / 9.80665, the gas constant of air the formulas take
constexpr double kCeroAbsoluto = 273.15;

}  // namespace

// 6000 l/min gives 0.1 m³/s.
double FlujoAire::Caudal(double caudalLitrosMinuto) { return caudalLitrosMinuto * kLitrosMinutoAMetrosSegundo; }

FlujoAire FlujoAire::De(double caudal, double presionManometrica, double temperatura) {
  FlujoAire flujo;
  flujo.q = Caudal(caudal);
  flujo.pabs = presionManometrica + kPresionAtmosferica;
  // Needs q already in m³/s; the friction factor falls as the flow grows.
  flujo.lambda = 0.81911 * std::pow(flujo.q, -0.14807);
  flujo.temperatura = temperatura + kCeroAbsoluto;
  return flujo;
}

// Dividing by pabs turns free air into the compressed volume that really moves. With q = 0.1, 8
// bar absolute and 10 m/s the bore is about 39.9 mm.
double FlujoAire::DiametroPorVelocidad(double velocidadMaxima) const {
  return velocidadMaxima > 0 ? 1000 * std::sqrt(4 * q / (std::numbers::pi * velocidadMaxima * pabs)) : 0;
}

// The fifth root makes the bore insensitive to the limit: halving the allowed drop widens it by
// only about 15 %.
double FlujoAire::DiametroPorPerdidaUnitaria(double perdidaUnitariaMbarPorMetro) const {
  const double j = perdidaUnitariaMbarPorMetro / 1000;
  if (j <= 0 || temperatura <= 0) return 0;
  // (λ q² / (j p R T))^(1/5), one power for the three.
  return 276.6712596 * std::pow(lambda * q * q / (j * pabs * kConstanteAire * temperatura), 0.2);
}

// The drop grows linearly with length; doubling the absolute pressure halves both velocity and
// drop.
bool FlujoAire::VelocidadYPerdida(double diametro, double longitud, double& velocidad, double& perdida) const {
  const double d = diametro / 1000;
  if (d <= 0 || temperatura <= 0) return false;
  velocidad = q / (d * d * std::numbers::pi * 0.25 * pabs);
  perdida = velocidad * velocidad / (d * 1000) * (lambda / (temperatura * kConstanteAire)) * (pabs * longitud);
  return true;
}

void AvisarTamanoForzado(CElemento& elemento, CStringArray* lista, double diametro, const MinimosForzado& m) {
  const std::pair<double, UINT> minimos[] = {
      {m.diV, IDS_AVISO_FORZADO_DIV}, {m.dJuni, IDS_AVISO_FORZADO_DJUNI},
      {m.dHom, IDS_AVISO_FORZADO_DHOM}, {m.dmin, IDS_AVISO_FORZADO_DMIN}};
  for (const auto& [minimo, id] : minimos) {
    // Each minimum is judged separately, so one size can raise up to four warnings. A minimum of
    // 0, which the diameter functions return for a missing limit, raises none.
    if (diametro >= minimo - kTolerancia) continue;
    CString texto;
    texto.Format(CargarCadena(id), elemento.DameNombre().GetString(),
                 TextoMagnitud(diametro, kVarDimensiones).GetString(), TextoMagnitud(minimo, kVarDimensiones).GetString());
    elemento.AnadirIncidencia(lista, texto, elemento.DameIdEntidad(), kIncidenciaAviso);
  }
}

TextosSinTamano DameTextosSinTamano(double requerido) {
  const CString numero = cuCadena(requerido, kVarDimensiones, 0, -1, 3);
  // The designation is built before the unit is appended to magnitud, which keeps it free of the
  // symbol.
  TextosSinTamano textos{numero, "S/N(" + numero + ")"};
  // As TextoMagnitud writes it: the symbol follows a number written in the display unit.
  if (const char* simbolo = cuSimbolo(kVarDimensiones); simbolo && !numero.IsEmpty()) {
    textos.magnitud += ' ';
    textos.magnitud += simbolo;
  }
  return textos;
}
