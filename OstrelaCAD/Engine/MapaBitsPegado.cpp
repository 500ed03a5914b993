#include "OstrelaCAD/Engine/MapaBitsPegado.h"

#include <cstdint>
#include <cstring>

namespace cad {
namespace {

constexpr std::uint32_t kCabeceraInfo = 40, kCabeceraV5 = 124;
constexpr std::uint32_t kSinCompresion = 0, kCamposBits = 3;
constexpr std::uint32_t kMascarasCamposBits = 12;  // three 32-bit masks after a 40-byte header
constexpr std::int64_t kLadoMaximo = 1 << 16;
constexpr std::size_t kCabeceraFichero = 14;  // "BM", the file size, two reserved words, the rows' offset

template <typename T>
T Lee(const BYTE* datos, std::size_t desplazamiento) {
  T valor;
  std::memcpy(&valor, datos + desplazamiento, sizeof valor);
  return valor;
}

// Where the rows start (after the header, the masks and the colour table); 0 when the bitmap is not
// valid.
std::uint64_t InicioFilas(const BYTE* datos, std::size_t tamano) {
  if (!datos || tamano < kCabeceraInfo) return 0;
  const auto cabecera = Lee<std::uint32_t>(datos, 0);
  const std::int64_t ancho = Lee<std::int32_t>(datos, 4), alto = Lee<std::int32_t>(datos, 8);
  const auto planos = Lee<std::uint16_t>(datos, 12), bits = Lee<std::uint16_t>(datos, 14);
  const auto compresion = Lee<std::uint32_t>(datos, 16), colores = Lee<std::uint32_t>(datos, 32);
  if (cabecera < kCabeceraInfo || cabecera > kCabeceraV5 || cabecera > tamano || planos != 1) return 0;
  if (ancho <= 0 || ancho > kLadoMaximo || alto == 0 || alto > kLadoMaximo || alto < -kLadoMaximo) return 0;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return 0;
  if (compresion != kSinCompresion && !(compresion == kCamposBits && (bits == 16 || bits == 32))) return 0;
  const std::uint64_t maximoColores = bits <= 8 ? (1u << bits) : 0;
  if (colores > maximoColores && bits <= 8) return 0;
  const std::uint64_t tabla = bits <= 8 ? 4 * (colores ? colores : maximoColores) : 4ull * colores;
  const std::uint64_t mascaras = compresion == kCamposBits && cabecera == kCabeceraInfo ? kMascarasCamposBits : 0;
  const std::uint64_t fila = ((std::uint64_t(ancho) * bits + 31) / 32) * 4;
  const std::uint64_t filas = std::uint64_t(alto < 0 ? -alto : alto);
  const std::uint64_t inicio = std::uint64_t(cabecera) + mascaras + tabla;
  return inicio + fila * filas <= tamano ? inicio : 0;
}

}  // namespace

bool MapaBitsEmpaquetadoValido(const BYTE* datos, std::size_t tamano) { return InicioFilas(datos, tamano) != 0; }

std::vector<BYTE> FicheroDeMapaBitsEmpaquetado(const BYTE* datos, std::size_t tamano) {
  const std::uint64_t inicio = InicioFilas(datos, tamano);
  if (!inicio || tamano > UINT32_MAX - kCabeceraFichero) return {};
  std::vector<BYTE> fichero(kCabeceraFichero + tamano);
  const std::uint32_t total = std::uint32_t(fichero.size()), filas = std::uint32_t(kCabeceraFichero + inicio);
  fichero[0] = 'B', fichero[1] = 'M';
  std::memcpy(&fichero[2], &total, 4);
  std::memcpy(&fichero[10], &filas, 4);
  std::memcpy(&fichero[kCabeceraFichero], datos, tamano);
  return fichero;
}

}  // namespace cad
