// A drawing with every kind of entity the engine stores goes through the archive whole: stored,
// loaded into a fresh engine and stored again it gives the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "OstrelaCAD/Engine/BloquePortapapeles.h"
#include "OstrelaCAD/tests/DibujoCompleto.h"
#include "Platform/Core/tests/ArchiveBytes.h"
#include "Platform/Ui/Clipboard.h"

namespace cadtest {
namespace {

std::vector<BYTE> Guarda(CDatosGraficos& motor) {
  return kv::test::StoreBytes([&](CArchive& ar) { motor.Serialize(ar); });
}

void Carga(CDatosGraficos& motor, const std::vector<BYTE>& bytes) {
  CMemFile file(bytes.data(), UINT(bytes.size()));
  CArchive ar(&file, CArchive::load);
  motor.Serialize(ar);
}

std::vector<BYTE> LeeFichero(const std::filesystem::path& ruta) {
  std::ifstream in(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(DibujoCompletoTest, EveryEntityKindStoresLoadsAndStoresAgainByteForByte) {
  MensajesRegistrados mensajes;
  LlenaDibujo();
  const std::vector<BYTE> primero = Guarda(*motor);
  const FechaVinculo leidoAntes = Vinculo()->m_fechaCarga;

  MotorNuevo();
  Carga(*motor, primero);
  ASSERT_NE(Vinculo(), nullptr);
  EXPECT_FALSE(Vinculo()->EstaRoto());
  // The link records when it last read its file, and the load read it again just now.
  Vinculo()->m_fechaCarga = leidoAntes;
  const std::vector<BYTE> segundo = Guarda(*motor);
  EXPECT_EQ(segundo.size(), primero.size());
  EXPECT_TRUE(segundo == primero);
  EXPECT_TRUE(mensajes.textos.empty());
}

// Writes the drawing with its schema as the fuzzer's seed DibujoEsquema.od (run by hand after a
// record changes).
TEST_F(DibujoCompletoTest, DISABLED_EscribeSemillaEsquema) {
  LlenaDibujo();
  const std::vector<BYTE> bytes = Guarda(*motor);
  std::ofstream(std::filesystem::path(KV_TEST_DATA_DIR) / "DibujoEsquema.od", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Writes the drawing's entities, copied, as the clipboard-block fuzzer's seed (run by hand after a
// record changes).
TEST_F(DibujoCompletoTest, DISABLED_EscribeSemillaPortapapeles) {
  LlenaDibujo();
  sgSeleccionaTodoEx(0);
  ASSERT_EQ(motor->Copiar(), 1);
  ASSERT_TRUE(OpenClipboard(nullptr));
  HGLOBAL bloque = GetClipboardData(RegisterClipboardFormat(cad::kFormatoPortapapeles));
  ASSERT_NE(bloque, nullptr);
  std::ofstream(std::filesystem::path(KV_TEST_DATA_DIR) / "../fuzz/bloques/DibujoCompleto.bin", std::ios::binary)
      .write(static_cast<const char*>(GlobalLock(bloque)), std::streamsize(GlobalSize(bloque)));
  GlobalUnlock(bloque);
  CloseClipboard();
}

// The same drawing as files: as it was, with annotations added, and with a schema (all three are the
// drawing fuzzer's seeds too), its link's file gone.
TEST_F(DibujoCompletoTest, TheStoredFilesLoadAndStoreAgainByteForByte) {
  for (const char* nombre : {"DibujoCompleto.od", "DibujoAnotaciones.od", "DibujoEsquema.od"}) {
    SCOPED_TRACE(nombre);
    MensajesRegistrados mensajes;
    const std::vector<BYTE> fichero = LeeFichero(std::filesystem::path(KV_TEST_DATA_DIR) / nombre);
    ASSERT_FALSE(fichero.empty());
    MotorNuevo();
    Carga(*motor, fichero);
    ASSERT_NE(Vinculo(), nullptr);
    EXPECT_TRUE(Vinculo()->EstaRoto());
    // The chart's text members hold its last layout, whose labels follow the user's decimal
    // separator: the file is compared with itself stored again in this locale.
    const std::vector<BYTE> primero = Guarda(*motor);
    MotorNuevo();
    Carga(*motor, primero);
    EXPECT_TRUE(Guarda(*motor) == primero);
  }
}

}  // namespace
}  // namespace cadtest
