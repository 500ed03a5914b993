// A message filled from its pieces writes what Format writes with the same values.
#include <gtest/gtest.h>

#include "Kelvora/Network/calculo/PlantillaTexto.h"

namespace {

TEST(PlantillaTexto, FillsAMessageAsFormatDoes) {
  const char* const formatos[] = {
      "AVISO 14: No es posible obtener un tamaño válido (Di=%s) para la tubería <%s>.\r\n",
      "", "sin huecos", "%s", "%s%s%s", "<%s> al 100%% de %s", "%%s no es un hueco: %s",
      // Conversions other than a plain %s are left to Format.
      "%.2s|%s", "%-6s|%s", "%s y %5s",
  };
  const CString valores[][3] = {
      {"94,03 mm", "TUB01", ""}, {"", "", ""}, {"50%s", "%d", "ñandú"}, {"abc", "de", "f"}};
  for (const char* formato : formatos)
    for (const auto& v : valores) {
      SCOPED_TRACE(formato);
      CString esperado;
      esperado.Format(formato, v[0].GetString(), v[1].GetString(), v[2].GetString());
      EXPECT_EQ(CPlantillaTexto(formato).Rellenar(v[0], v[1], v[2]), esperado);
    }
}

}  // namespace
