#include "OstrelaCAD/Engine/Base64.h"

#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Core/File.h"
#include "Platform/Core/Path.h"

namespace cad {

CString CodificaBase64(const BYTE* datos, std::size_t tamano) {
  static constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string texto;
  texto.reserve((tamano + 2) / 3 * 4);
  for (std::size_t i = 0; i < tamano; i += 3) {
    const std::size_t resto = tamano - i;
    const unsigned n = unsigned(datos[i]) << 16 | (resto > 1 ? unsigned(datos[i + 1]) << 8 : 0) |
                       (resto > 2 ? unsigned(datos[i + 2]) : 0);
    texto += kAlfabeto[n >> 18 & 63];
    texto += kAlfabeto[n >> 12 & 63];
    texto += resto > 1 ? kAlfabeto[n >> 6 & 63] : '=';
    texto += resto > 2 ? kAlfabeto[n & 63] : '=';
  }
  return CString(texto.c_str());
}

CString CodificarBase64Fichero(const CString& ruta) {
  constexpr ULONGLONG kTamanoMaximo = 0xFFFFFFFFull;
  std::error_code error;
  if (!std::filesystem::exists(kv::NativePath(ruta), error)) return CString();
  CFile archivo(ruta, CFile::modeRead | CFile::shareDenyWrite);
  const ULONGLONG tamano = archivo.GetLength();
  if (tamano >= kTamanoMaximo) return CString();
  std::vector<BYTE> bytes(static_cast<std::size_t>(tamano));
  if (!bytes.empty() && archivo.Read(bytes.data(), UINT(bytes.size())) != bytes.size()) return CString();
  return CodificaBase64(bytes.data(), bytes.size());
}

}  // namespace cad
