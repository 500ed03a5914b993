// Writes the seeds of the project fuzz target (tests/fuzz/semillas): a saved project with elements
// of several kinds on the real drawing, and the clipboard block of their copy. Run it alone when the
// formats change:
//   KelvoraNetworkTests --gtest_also_run_disabled_tests --gtest_filter=*GeneraSemillas*
#include <fstream>

#include "Kelvora/Network/tests/AyudaEsquema.h"
#include "Platform/Ui/Clipboard.h"

namespace {

using Semillas = EsquemaTest;

constexpr const char* kCarpeta = KV_TEST_DATA_DIR "/../fuzz/semillas/";

}  // namespace

TEST_F(Semillas, DISABLED_GeneraSemillas) {
  for (const auto& [simbolo, x] : {std::pair{"KVRF_COMPRESOR", 1.0}, {"KVRF_FILTRO", 3.0}, {"KVRF_TUB37_01M", 5.0},
                                   {"KVRF_APARATO", 7.0}, {"KVRF_SECADOR", 9.0},
                                   {"KVRF_VALVULA_CORTE", 11.0}, {"KVRF_VALVULA_REGULADORA_PRESION", 13.0},
                                   {"KVRF_CONECTOR", 15.0}})
    ASSERT_NE(Coloca(simbolo, x, 1), nullptr) << simbolo;
  proyecto->m_strAutor = "Semilla";
  ASSERT_EQ(proyecto->EscribirArchivo(CString(kCarpeta) + "proyecto.kvr"), 1);

  sgSeleccionaTodoEx(0);
  ASSERT_EQ(proyecto->CopiarElementos(), 1);
  ASSERT_TRUE(OpenClipboard(nullptr));
  HGLOBAL bloque = GetClipboardData(RegisterClipboardFormat("OstrelaKelvoraClipboardDataFormat"));
  ASSERT_NE(bloque, nullptr);
  std::ofstream(std::string(kCarpeta) + "portapapeles.bin", std::ios::binary)
      .write(static_cast<const char*>(GlobalLock(bloque)), std::streamsize(GlobalSize(bloque)));
  GlobalUnlock(bloque);
  CloseClipboard();
}
