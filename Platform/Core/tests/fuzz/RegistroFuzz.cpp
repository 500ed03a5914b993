// libFuzzer target of the settings store: any bytes as the user's settings file. Every key under
// "Software" is walked and each value read; then a value is written, which rewrites the file, and
// the walk again must find every value as it was, and the new one. Never a crash or a lost value.
// Seeded with tests/fuzz/registro.
#include <fcntl.h>
#include <sys/stat.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Platform/Core/Registry.h"
#include "Platform/Core/tests/FuzzInput.h"

using kv::Hive;
using kv::Registry;

namespace {

struct Leido {
  bool esTexto = false, esNumero = false, esBinario = false;
  CString texto;
  DWORD numero = 0;
  std::vector<BYTE> bytes;
  bool operator==(const Leido&) const = default;
};

using Valores = std::map<std::pair<std::string, std::string>, Leido>;

// Every readable value of the key and of its subkeys, by key path and name as the store gives them.
void Recorre(const CString& clave, Valores& valores, int profundidad) {
  for (const CString& nombre : Registry::EnumValues(Hive::CurrentUser, clave)) {
    Leido leido;
    leido.esTexto = Registry::ReadString(Hive::CurrentUser, clave, nombre, leido.texto);
    leido.esNumero = Registry::ReadDword(Hive::CurrentUser, clave, nombre, leido.numero);
    leido.esBinario = Registry::ReadBinary(Hive::CurrentUser, clave, nombre, leido.bytes);
    valores.try_emplace({clave.str(), nombre.str()}, leido);
  }
  if (profundidad > 16) return;
  for (const CString& hija : Registry::EnumSubKeys(Hive::CurrentUser, clave)) Recorre(clave + "\\" + hija, valores, profundidad + 1);
}

// Replaces the settings file with new bytes under a new name and time, so the store reads it again.
// The settings home is the folder the input is written to.
void Escribe(const uint8_t* data, size_t size) {
  static long tiempo = 0;
  const std::string temporal = kv::fuzz::WriteFile("user.reg.fuzz", data, size);
  static const int home = setenv("OSTRELA_CONFIG_HOME", std::filesystem::path(temporal).parent_path().c_str(), 1);
  (void)home;
  const struct timespec veces[2] = {{++tiempo, 0}, {tiempo, 0}};
  utimensat(AT_FDCWD, temporal.c_str(), veces, 0);
  std::rename(temporal.c_str(), Registry::HivePath(Hive::CurrentUser).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Escribe(data, size);

  Valores antes;
  Recorre("Software", antes, 0);
  const CString clave = "Software\\Fuzz\\Nuevo", nombre = "Valor", texto = "a\"b\\c\nd\xE9";
  if (!Registry::WriteString(Hive::CurrentUser, clave, nombre, texto)) std::abort();
  Valores despues;
  Recorre("Software", despues, 0);
  for (const auto& [donde, leido] : antes) {
    if (CString(donde.first.c_str()).CompareNoCase(clave) == 0 && CString(donde.second.c_str()).CompareNoCase(nombre) == 0) continue;
    const auto it = despues.find(donde);
    if (it == despues.end() || !(it->second == leido)) std::abort();
  }
  CString vuelta;
  if (!Registry::ReadString(Hive::CurrentUser, clave, nombre, vuelta) || vuelta != texto) std::abort();
  return 0;
}
