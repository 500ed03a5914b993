// Versions: fields, comparisons (also of what a server sends), the version record of a file with
// its build tag, and the user agent, which carries no computer name.
#include "Kelvora/Shell/aplicacion/Version.h"

#include <elf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Shell/aplicacion/ImagenVersion.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Registry.h"

namespace {

namespace fs = std::filesystem;

// Checks how version texts are split and compared, how a version record is read from an ELF file,
// and what the user agent and the version font are made of. Tables drive the splitting, comparing
// and font tests. The record tests write their own minimal ELF files to a temporary folder, while
// the user-agent test works through the registry and the program's profile. The build tag is kept
// between calls: DameInfoVersion sets it and DameEtiquetaCompilacion returns it.
TEST(Version, FieldsSplitAtAnythingButDigitsAndSpaces) {
  const struct {
    const char* texto;
    std::vector<std::string> campos;
  } casos[] = {
      {"1.3.7.0", {"1", "3", "7", "0"}},
      {"1.3.7.0 beta", {"1", "3", "7", "0 ", "", "", ""}},
      {"2,0-1", {"2", "0", "1"}},
      {"", {}},
  };
  for (const auto& caso : casos) {
    const CString texto = caso.texto;
    std::vector<std::string> campos;
    for (int posicion = 0; posicion >= 0 && posicion < texto.GetLength();)
      campos.emplace_back(DameCampoVersion(texto, posicion).GetString());
    EXPECT_EQ(campos, caso.campos) << caso.texto;
  }
  // A position beyond the end yields an empty field and is left as it was.
  int fuera = 20;
  EXPECT_EQ(DameCampoVersion("1.2", fuera), "");
  EXPECT_EQ(fuera, 20);
}

TEST(Version, ComparisonsFieldByFieldMajorFirst) {
  const struct {
    const char* a;
    const char* b;
    int signo;
  } casos[] = {
      {"1.3.7.0", "1.3.7.0", 0},    {"1.3.7.0", "1.4.0.0", -1},     {"2.0.0.0", "1.9.9.9", 1},
      {"1.3.7.0 beta", "1.3.7.0", 0}, {"1.3.10.0", "1.3.9.5", 1},  {"1.3", "1.3.0.0", 0},
      // Servers send versions: a field too long for an integer reads no further, and compares.
      {"99999999999999999999.0", "1.0", 1}, {"1.0", "99999999999999999999.0", -1},
      {"4294967297.0", "1.0", 1},
  };
  for (const auto& caso : casos) {
    const int resultado = CompararVersiones(caso.a, caso.b);
    // Reduces the result to its sign. Missing fields count as zero, so 1.3 equals 1.3.0.0.
    // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, making that row equal to 1.0 instead
    // of greater.
    EXPECT_EQ((resultado > 0) - (resultado < 0), caso.signo) << caso.a << " / " << caso.b;
  }
  EXPECT_EQ(CompararVersiones("1.3.7.0", "1.4.0.0"), -1);
  EXPECT_EQ(CompararVersiones("2.0.0.0", "1.9.9.9"), 1);
}

// A file that holds nothing but a version record, as our binaries carry it.
void EscribirRegistroVersion(const fs::path& ruta, const std::vector<std::string>& campos) {
  // Names and values alternate, each closed by a zero byte; one more zero ends the list, and
  // padding brings the size to a multiple of 4.
  std::string registro;
  for (const std::string& campo : campos) registro += campo + '\0';
  registro += '\0';
  while (registro.size() % 4) registro += '\0';
  // Seven letters and the closing zero make exactly 8 bytes, so the owner name needs no padding
  // before the record.
  const char propietario[8] = "Ostrela";
  const Elf64_Nhdr cabeceraNota = {8, Elf64_Word(registro.size()), 1};
  // The note follows the ELF header and the single program header directly: 64 + 56 = offset 120.
  // The writes below must keep this order, or p_offset points at other bytes.
  const std::size_t inicioNota = sizeof(Elf64_Ehdr) + sizeof(Elf64_Phdr);
  const std::size_t tamanoNota = sizeof(cabeceraNota) + sizeof(propietario) + registro.size();
  Elf64_Ehdr elf{};
  std::memcpy(elf.e_ident, ELFMAG, SELFMAG);
  elf.e_ident[EI_CLASS] = ELFCLASS64;
  elf.e_ident[EI_DATA] = ELFDATA2LSB;
  elf.e_ident[EI_VERSION] = EV_CURRENT;
  elf.e_type = ET_DYN;
  elf.e_machine = EM_X86_64;
  elf.e_version = EV_CURRENT;
  elf.e_phoff = sizeof(Elf64_Ehdr);
  elf.e_ehsize = sizeof(Elf64_Ehdr);
  elf.e_phentsize = sizeof(Elf64_Phdr);
  elf.e_phnum = 1;
  Elf64_Phdr nota{};
  nota.p_type = PT_NOTE;
  nota.p_offset = inicioNota;
  nota.p_filesz = nota.p_memsz = tamanoNota;
  nota.p_align = 4;
  std::ofstream salida(ruta, std::ios::binary);
  salida.write(reinterpret_cast<const char*>(&elf), sizeof(elf));
  salida.write(reinterpret_cast<const char*>(&nota), sizeof(nota));
  salida.write(reinterpret_cast<const char*>(&cabeceraNota), sizeof(cabeceraNota));
  salida.write(propietario, sizeof(propietario));
  salida.write(registro.data(), std::streamsize(registro.size()));
}

class InfoVersion : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(m_carpeta); }
  void TearDown() override { fs::remove_all(m_carpeta); }
  CString Registro(const char* nombre, const std::vector<std::string>& campos) {
    EscribirRegistroVersion(m_carpeta / nombre, campos);
    return kv::FromNativePath((m_carpeta / nombre).string());
  }
  // The process id keeps runs at the same time apart; TearDown removes the folder with everything
  // in it.
  const fs::path m_carpeta = fs::temp_directory_path() / ("kv_version_" + std::to_string(::getpid()));
};

TEST_F(InfoVersion, RecordFieldsAndTheBuildTag) {
  const CString ruta = Registro("Kelvora", {"Translation", "0c0a04b0", "ProductName", "Kelvora", "FileDescription",
                                            "Aire comprimido", "InternalName", "Kelvora.exe #ABC123 x",
                                            "OriginalFilename", "Kelvora.exe", "FileVersion", "1.3.7.0"});
  CString version, producto, descripcion, interno, original;
  ASSERT_TRUE(DameInfoVersion(ruta, version, producto, descripcion, interno, original));
  EXPECT_EQ(version, "1.3.7.0");
  EXPECT_EQ(producto, "Kelvora");
  EXPECT_EQ(descripcion, "Aire comprimido");
  EXPECT_EQ(interno, "Kelvora.exe #ABC123 x");
  EXPECT_EQ(original, "Kelvora.exe");
  // The tag is what stands between the # and the next space of the internal name, taken from the
  // record read last.
  EXPECT_EQ(DameEtiquetaCompilacion(), "ABC123");

  const CString sinEtiqueta = Registro("Otro", {"Translation", "0c0a04b0", "InternalName", "Kelvora.exe",
                                                "OriginalFilename", "Kelvora.exe"});
  // A marker value: a read that fails must leave the caller's version untouched.
  version = "anterior";
  EXPECT_FALSE(DameInfoVersion(sinEtiqueta, version, producto, descripcion, interno, original));  // no FileVersion
  EXPECT_EQ(version, "anterior");
  // Although the read failed, the tag of the earlier file is gone, so it cannot be taken for this
  // one's.
  EXPECT_EQ(DameEtiquetaCompilacion(), "");

  EXPECT_FALSE(DameInfoVersion("/dev/null", version, producto, descripcion, interno, original));
  EXPECT_EQ(version, "anterior");
}

TEST(AgenteUsuario, CarriesTheDistributorAndAnInstallIdNeverTheHostName) {
  kv::Registry::WriteString(kv::Hive::LocalMachine, "Software\\Ostrela", "", "DIST");
  const CString agente = DameAgenteUsuario(DameNombreActualizador(), "1.3.7.0", "ABC123");
  const CString prefijo = "OSTRELA_UPDATER-WinVer:" + DameNombreVersionWindows() + " -ProgVer:1.3.7.0XDIST -ExtInfo:ABC123 -IdNM:";
  EXPECT_EQ(agente.Left(prefijo.GetLength()), prefijo);
  const CString id = agente.Mid(prefijo.GetLength());
  EXPECT_EQ(id.GetLength(), 32);
  char maquina[256] = {};
  ::gethostname(maquina, sizeof(maquina) - 1);
  EXPECT_EQ(agente.Find(maquina), -1);
  EXPECT_EQ(DameAgenteUsuario("X", "1", ""), "X-WinVer:" + DameNombreVersionWindows() + " -ProgVer:1XDIST -ExtInfo: -IdNM:" + id)
      << "the install id stays the same";
  // The id is kept in the profile, which is how a later call finds the same one.
  EXPECT_EQ(DamePerfilPrograma().GetProfileString(kSeccionPerfil, "InstallId", ""), id);

  kv::Registry::DeleteValue(kv::Hive::LocalMachine, "Software\\Ostrela", "");
  // Without the distributor the X goes too, and -ExtInfo follows the version at once. The expected
  // position is the 9 characters of "X-WinVer:", the system name and one space.
  EXPECT_EQ(DameAgenteUsuario("X", "1", "").Find("-ProgVer:1 -ExtInfo"), int(std::strlen("X-WinVer:")) + DameNombreVersionWindows().GetLength() + 1);
  // Spaces separate the fields of the agent, so the system name may not contain one.
  EXPECT_EQ(DameNombreVersionWindows().Find(' '), -1);
}

TEST(ImagenVersion, TheFontGrowsWithTheDpiFactorAndNeverShrinks) {
  const std::pair<double, int> casos[] = {{100.0, 12}, {150.0, 18}, {125.0, 15}, {75.0, 12}, {200.0, 24}};
  // The height is 12 scaled by the percentage: 150 gives 18. At 75 it would be 9, but 12 is the
  // floor.
  for (const auto& [factor, alto] : casos) EXPECT_EQ(AltoFuenteVersion(factor), alto) << factor;
}

}  // namespace
