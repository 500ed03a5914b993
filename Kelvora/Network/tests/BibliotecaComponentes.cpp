// Writes the symbol library the network tests insert from (data/Componentes.sbl): each component
// kind's symbol, a compressor, the consumers, the valves, and the incidence marks "ERROR" and
// "AVISO", each in the category of its element. Run it alone when the library must change:
//   KelvoraNetworkTests --gtest_also_run_disabled_tests --gtest_filter=*GeneraBiblioteca*
#include <vector>

#include <gtest/gtest.h>

#include "OstrelaCAD/OstrelaCAD.h"

namespace {

struct SimboloPrueba {
  const char* nombre;
  unsigned short categoria;  // type code - 5001
  double ancho, alto;
};

constexpr SimboloPrueba kSimbolos[] = {
    {"KVRF_COMPRESOR", 1, 1.0, 0.6},      {"KVRF_DEPOSITO", 5, 0.6, 0.6},     {"KVRF_FILTRO", 5, 0.4, 0.3},
    {"KVRF_PURGADOR", 5, 0.3, 0.3},       {"KVRF_SECADOR", 5, 0.6, 0.4},      {"KVRF_REFRIGERADOR", 5, 0.6, 0.4},
    {"KVRF_LUBRICADOR", 5, 0.4, 0.3},     {"KVRF_MED_CAUDAL", 5, 0.3, 0.3},   {"KVRF_MED_PRESION", 5, 0.3, 0.3},
    {"KVRF_MED_TEMPER", 5, 0.3, 0.3},     {"KVRF_APARATO", 7, 0.3, 0.3},      {"ERROR", 8, 0.5, 0.5},
    {"AVISO", 8, 0.5, 0.5},               {"KVRF_CONECTOR", 7, 0.3, 0.2},     {"KVRF_TAPON", 7, 0.2, 0.2},
    {"KVRF_MANGUERA", 7, 0.4, 0.2},       {"KVRF_VALVULA_CORTE", 6, 0.3, 0.2},
    {"KVRF_VALVULA_REGULADORA_PRESION", 6, 0.3, 0.3},
};

}  // namespace

TEST(BibliotecaComponentes, DISABLED_GeneraBiblioteca) {
  sgDeleteContents();
  sgOnNewDocument();
  for (const SimboloPrueba& s : kSimbolos) {
    const double x = s.ancho / 2, y = s.alto / 2;
    const std::vector<DWORD> ids = {sgLinea(-x, -y, x, -y), sgLinea(x, -y, x, y), sgLinea(x, y, -x, y),
                                    sgLinea(-x, y, -x, -y), sgLinea(-x, -y, x, y)};
    const double base[3] = {0, 0, 0};
    ASSERT_NE(sgConvertirEnBloque(ids, s.nombre, "", base, s.categoria), 0u) << s.nombre;
  }
  ASSERT_TRUE(sgExportaSBL(KV_TEST_DATA_DIR "/Componentes.sbl"));
}
