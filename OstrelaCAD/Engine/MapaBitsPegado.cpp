#include "OstrelaCAD/Engine/MapaBitsPegado.h"

#include <cstdint>
#include <cstring>

namespace cad {
namespace {

constexpr std::uint32_t kCabeceraInfo = 40, kCabeceraV5 = 124;
constexpr std::uint32_t kSinCompresion = 0, kCamposBits = 3;
constexpr std::uint32_t kMascarasCamposBits = 12;  // three 32-bit masks after a 40-byte header
constexpr std::int64_t kLadoMaximo = 1 << 16;

template <typename T>
T Lee(const BYTE* datos, std::size_t desplazamiento) {
  T valor;
  std::memcpy(&valor, datos + desplazamiento, sizeof valor);
  return valor;
}

}  // namespace

bool MapaBitsEmpaquetadoValido(const BYTE* datos, std::size_t tamano) {
  if (!datos || tamano < kCabeceraInfo) return false;
  const auto cabecera = Lee<std::uint32_t>(datos, 0);
  const std::int64_t ancho = Lee<std::int32_t>(datos, 4), alto = Lee<std::int32_t>(datos, 8);
  const auto planos = Lee<std::uint16_t>(datos, 12), bits = Lee<std::uint16_t>(datos, 14);
  const auto compresion = Lee<std::uint32_t>(datos, 16), colores = Lee<std::uint32_t>(datos, 32);
  if (cabecera < kCabeceraInfo || cabecera > kCabeceraV5 || cabecera > tamano || planos != 1) return false;
  if (ancho <= 0 || ancho > kLadoMaximo || alto == 0 || alto > kLadoMaximo || alto < -kLadoMaximo) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  if (compresion != kSinCompresion && !(compresion == kCamposBits && (bits == 16 || bits == 32))) return false;
  const std::uint64_t maximoColores = bits <= 8 ? (1u << bits) : 0;
  if (colores > maximoColores && bits <= 8) return false;
  const std::uint64_t tabla = bits <= 8 ? 4 * (colores ? colores : maximoColores) : 4ull * colores;
  const std::uint64_t mascaras = compresion == kCamposBits && cabecera == kCabeceraInfo ? kMascarasCamposBits : 0;
  const std::uint64_t fila = ((std::uint64_t(ancho) * bits + 31) / 32) * 4;
  const std::uint64_t filas = std::uint64_t(alto < 0 ? -alto : alto);
  return std::uint64_t(cabecera) + mascaras + tabla + fila * filas <= tamano;
}

}  // namespace cad
