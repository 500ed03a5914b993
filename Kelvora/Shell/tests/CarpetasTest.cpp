// The program's folders and a project's working folder and scratch files: the file name's
// extension alone is cut, and without a project a private folder of the run stands in for the
// shared temporary folder.
#include "Kelvora/Catalogues/Carpetas.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a fresh tree and points the program's data folder into it through
// OSTRELA_DATA_HOME, so the user's real data is not touched.
class Carpetas : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(m_raiz);
    // The dot in this folder's name is what a careless search for the extension would find.
    fs::create_directories(m_raiz / "a.b");
    ::setenv("OSTRELA_DATA_HOME", (m_raiz / "datos").string().c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("OSTRELA_DATA_HOME");
    fs::remove_all(m_raiz);
  }
  CString Ruta(const char* relativa) const { return kv::FromNativePath((m_raiz / relativa).string()); }
  // The process id keeps test runs going on at the same time apart.
  const fs::path m_raiz = fs::temp_directory_path() / ("kv_carpetas_" + std::to_string(::getpid()));
};

TEST_F(Carpetas, ProgramAndTemplateFolders) {
  EXPECT_EQ(DameCarpetaAplicacion(), kv::ProgramFolder());
  // The name is appended without a separator, so ProgramFolder has to end in one.
  EXPECT_EQ(DameCarpetaPlantillas(), kv::ProgramFolder() + "Plantillas/");
}

// Only the last extension goes, so Nave.v2.kvr gives Nave.v2. A name without one gets ".d",
// because the folder cannot share the project file's own path. The call also creates the folder.
TEST_F(Carpetas, TheWorkingFolderCutsOnlyTheFileNamesExtension) {
  const struct {
    const char* proyecto;
    const char* carpeta;
  } casos[] = {
      {"Nave.kvr", "Nave"},
      {"a.b/proj", "a.b/proj.d"},  // no extension: the folder's dot is not cut
      {"a.b/Nave.v2.kvr", "a.b/Nave.v2"},
  };
  for (const auto& caso : casos) {
    const CString carpeta = DameCarpetaTemporal(Ruta(caso.proyecto));
    EXPECT_EQ(carpeta, Ruta(caso.carpeta)) << caso.proyecto;
    EXPECT_TRUE(fs::is_directory(kv::NativePath(carpeta))) << caso.proyecto;
  }
}

TEST_F(Carpetas, WithoutAProjectAPrivateFolderInTheUsersData) {
  const CString carpeta = DameCarpetaTemporal("");
  ASSERT_FALSE(carpeta.IsEmpty());
  // The test's tree itself lies under the temporary folder, so the check looks for an entry there
  // beginning with "tmp", not for the temporary folder alone.
  EXPECT_EQ(carpeta.Find(kv::FromNativePath(fs::temp_directory_path().string()) + "/tmp"), -1);
  struct stat estado {};
  ASSERT_EQ(::stat(kv::NativePath(carpeta).c_str(), &estado), 0);
  // The mask drops the file type bits and leaves the permissions: access for the owner only.
  EXPECT_EQ(estado.st_mode & 0777, 0700u);
  EXPECT_EQ(DameCarpetaTemporal(""), carpeta) << "one folder for the run";
  EXPECT_EQ(DameArchivoTemporal("", "bmp"), carpeta + "/Kelvora.bmp");
  // The project file does not exist, so the scratch file goes to the private folder instead of
  // creating one beside it.
  EXPECT_EQ(DameArchivoTemporal(Ruta("borrado.kvr"), "bmp"), carpeta + "/Kelvora.bmp") << "a missing project";
}

TEST_F(Carpetas, ThePrivateFolderGoesWithWhatItHoldsAndANewOneIsMadeWhenNeeded) {
  const CString carpeta = DameCarpetaTemporal("");
  ASSERT_FALSE(carpeta.IsEmpty());
  // Leaves a file inside, so the removal has to take the contents as well.
  std::ofstream(kv::NativePath(DameArchivoTemporal("", "pdf"))) << "%PDF";
  BorrarCarpetaPrivada();
  EXPECT_FALSE(fs::exists(kv::NativePath(carpeta)));
  // is_empty throws if the path does not exist, so the data folder itself must remain.
  EXPECT_TRUE(fs::is_empty(m_raiz / "datos")) << "no tmp-XXXXXX left in the user's data";
  // The remembered path is no longer valid here, and the call has to make a folder again.
  const CString otra = DameCarpetaTemporal("");
  ASSERT_FALSE(otra.IsEmpty());
  EXPECT_TRUE(fs::is_directory(kv::NativePath(otra)));
  BorrarCarpetaPrivada();
  BorrarCarpetaPrivada();  // nothing left to remove
}

TEST_F(Carpetas, TheDocumentsFolderComesFromTheUsersFoldersFileElseHome) {
  fs::create_directories(m_raiz / "casa" / "Documentos");
  fs::create_directories(m_raiz / "config");
  // Copied into a string before setenv, which may invalidate the pointer getenv gave.
  const std::string casa = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("HOME", (m_raiz / "casa").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (m_raiz / "config").c_str(), 1);
  const struct {
    const char* archivo;  // user-dirs.dirs, or nullptr for none
    fs::path esperada;
  } casos[] = {
      {nullptr, m_raiz / "casa"},
      {"XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\nXDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n", m_raiz / "casa" / "Documentos"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Borrada\"\n", m_raiz / "casa"},  // a folder that is not there
  };
  for (const auto& caso : casos) {
    fs::remove(m_raiz / "config" / "user-dirs.dirs");
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the folder is asked for.
    if (caso.archivo) std::ofstream(m_raiz / "config" / "user-dirs.dirs") << caso.archivo;
    EXPECT_EQ(DameCarpetaDocumentos(), kv::FromNativePath(caso.esperada.string())) << (caso.archivo ? caso.archivo : "-");
  }
  ::setenv("HOME", casa.c_str(), 1);
  ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(Carpetas, ScratchFilesOfAProjectGoInItsWorkingFolder) {
  // The project must exist, or the file would go to the private folder as for borrado.kvr above.
  std::ofstream(m_raiz / "Nave.kvr") << "x";
  EXPECT_EQ(DameArchivoTemporal(Ruta("Nave.kvr"), "bmp"), Ruta("Nave/Nave.bmp"));
}

}  // namespace
