// The checker of shipped libraries on small libraries in tests/data: the good one passes, and each
// bad one is named for its fault.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "OstrelaCAD/Engine/ArchivoSimbolos.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {
namespace {

// Loads a library from the test data and returns the faults the checker finds, so an empty list
// means that it passes. The three categories handed over are the whole valid list, which puts
// category 9 outside it.
std::vector<CString> Comprueba(const char* fichero) {
  std::ifstream f(std::string(KV_TEST_DATA_DIR) + "/sbl/" + fichero, std::ios::binary);
  const std::vector<BYTE> bytes{std::istreambuf_iterator<char>(f), {}};
  // A missing file reads as no bytes, and this names it. EXPECT is used because ASSERT cannot
  // return from a function with a result.
  EXPECT_FALSE(bytes.empty()) << fichero;
  return cad::ComprobarSBL(bytes.data(), bytes.size(), {"Compresores", "Depósitos", "Tuberías"});
}

TEST(ComprobacionSBLTest, TheGoodLibraryPasses) { EXPECT_TRUE(Comprueba("buena.sbl").empty()); }

TEST(ComprobacionSBLTest, EachBadLibraryIsNamedForItsFault) {
  const std::pair<const char*, const char*> casos[] = {
      {"nombre-repetido.sbl", "Nombre repetido: «Compresor»"},
      {"categoria-fuera.sbl", "«Compresor»: categoría 9 fuera de la lista"},
      {"punto-base.sbl", "«Compresor»: el punto de conexión 0 no es el punto base"},
      {"extension.sbl", "«Compresor»: la extensión no es la de sus entidades"},
      {"anidado-sin-resolver.sbl", "«Grupo»: inserta «Falta», que no está en la biblioteca"},
      {"ciclo.sbl", "Un símbolo se inserta a sí mismo a través de otros"},
      {"truncada.sbl", "La biblioteca no se puede leer"},
  };
  // Comparing the whole list demands that one fault and no other is reported for each file.
  for (const auto& [fichero, fallo] : casos) EXPECT_EQ(Comprueba(fichero), std::vector<CString>{fallo}) << fichero;
}

}  // namespace
}  // namespace cadtest
