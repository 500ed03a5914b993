/*
 * Prepends the 22-byte placeable header to a Windows metafile, in memory or in a file that is then
 * replaced. The header is written word by word, low byte first, so neither struct padding nor byte
 * order affects it. A metafile that fails the size check is left as it was.
 */
#include "OstrelaCAD/Engine/MetarchivoColocable.h"

#include <cstring>

#include "Platform/Core/Shell.h"

namespace cad {
namespace {

constexpr DWORD kClaveColocable = 0x9AC6CDD7;
constexpr WORD kUnidadesPorPulgada = 1440;
constexpr std::size_t kCabeceraMetafile = 18;
constexpr std::size_t kCampoTamano = 6;  // the metafile's size in 16-bit words
constexpr std::size_t kPalabrasSumadas = 10;

void Palabra(std::vector<BYTE>& salida, WORD valor) {
  salida.push_back(BYTE(valor & 0xFF));
  salida.push_back(BYTE(valor >> 8));
}

}  // namespace

bool PonCabeceraColocable(std::vector<BYTE>& metafile, const CRect& limites) {
  if (metafile.size() < kCabeceraMetafile) return false;
  DWORD palabras = 0;
  std::memcpy(&palabras, metafile.data() + kCampoTamano, sizeof palabras);
  // The recorded size counts 16-bit words, so 18 bytes must announce 9.
  if (std::size_t(palabras) * 2 != metafile.size()) return false;
  std::vector<BYTE> cabecera;
  Palabra(cabecera, WORD(kClaveColocable & 0xFFFF));
  Palabra(cabecera, WORD(kClaveColocable >> 16));
  Palabra(cabecera, 0);  // metafile handle
  // Negative limits keep their two's complement form: -1 is written as FF FF.
  Palabra(cabecera, WORD(limites.left));
  Palabra(cabecera, WORD(limites.top));
  Palabra(cabecera, WORD(limites.right));
  Palabra(cabecera, WORD(limites.bottom));
  Palabra(cabecera, kUnidadesPorPulgada);
  Palabra(cabecera, 0);  // reserved
  Palabra(cabecera, 0);
  WORD suma = 0;
  // The checksum is the exclusive or of the ten words before it.
  for (std::size_t i = 0; i < kPalabrasSumadas; ++i) suma ^= WORD(cabecera[2 * i] | cabecera[2 * i + 1] << 8);
  Palabra(cabecera, suma);
  metafile.insert(metafile.begin(), cabecera.begin(), cabecera.end());
  return true;
}

int EscribirWMFColocable(const CString& ruta, const CRect& limites) {
  auto bytes = kv::ReadWholeFile(ruta);
  if (!bytes || !PonCabeceraColocable(*bytes, limites)) return 0;
  return kv::WriteFileAtomically(ruta, *bytes) ? 1 : 0;
}

}  // namespace cad
