// Names the file system holds that Windows-1252 cannot (Greek, Cyrillic, CJK, bytes that are not
// UTF-8), beside names it can, through every path operation: each reaches the same file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>

#include "Platform/Core/AtomicFile.h"
#include "Platform/Core/File.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"

namespace {

namespace fs = std::filesystem;

// The names as the file system's bytes.
const std::string kNombres[] = {
    "\xCE\xA9mega.kvr",                                        // Ωmega
    "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.kvr",    // Привет
    "\xE6\x97\xA5\xE6\x9C\xAC.kvr",                            // 日本
    "\xFF\xFE.kvr",                                            // not UTF-8
    "A\xF1o.kvr",                                              // Latin-1, not UTF-8
    "A\xC3\xB1o.kvr",                                          // Año, inside Windows-1252
    std::string(250, 'n') + ".kvr",                            // 254 bytes
    [] {                                                       // 254 bytes of Cyrillic
      std::string nombre;
      for (int i = 0; i < 125; ++i) nombre += "\xD0\x96";
      return nombre + ".kvr";
    }(),
};

std::vector<BYTE> Bytes(const std::string& text) { return std::vector<BYTE>(text.begin(), text.end()); }

class FileNames : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    raiz = fs::temp_directory_path() / ("kvnombres" + std::to_string(::getpid()));
    // A folder that Windows-1252 cannot hold either: Ωdir.
    carpeta = raiz / "\xCE\xA9" "dir";
    fs::create_directories(carpeta);
    nativa = carpeta / GetParam();
    ruta = kv::FromNativePath(nativa.string());
  }
  void TearDown() override { fs::remove_all(raiz); }
  std::vector<std::string> Entradas() const {
    std::vector<std::string> nombres;
    for (const auto& entrada : fs::directory_iterator(carpeta)) nombres.push_back(entrada.path().filename().string());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
  }

  fs::path raiz, carpeta, nativa;
  CString ruta;
};

TEST_P(FileNames, ComeBackToTheSameBytes) {
  EXPECT_EQ(kv::NativePath(ruta), nativa.string());
  EXPECT_EQ(kv::FromNativePath(kv::NativePath(ruta)), ruta);
  EXPECT_EQ(kv::NativePath(kv::PathFolder(ruta)), carpeta.string() + "/");
  EXPECT_EQ(kv::NativePath(kv::PathFileName(ruta)), GetParam());
  EXPECT_TRUE(kv::FolderExists(kv::PathFolder(ruta)));
}

// Written, read, renamed and removed under its own name, never under another.
TEST_P(FileNames, FilesAreMadeReadRenamedAndRemoved) {
  ASSERT_TRUE(kv::WriteFileAtomically(ruta, Bytes("uno")));
  EXPECT_EQ(Entradas(), std::vector<std::string>{GetParam()});
  EXPECT_TRUE(CFile::Exists(ruta));
  EXPECT_EQ(kv::ReadWholeFile(ruta), Bytes("uno"));
  {
    CFile archivo(ruta, CFile::modeRead);
    EXPECT_EQ(archivo.GetLength(), 3u);
    EXPECT_EQ(archivo.GetFileName(), kv::FromNativePath(GetParam()));
  }
  fs::create_directory(carpeta / "otra");
  const CString otra = kv::PathFolder(ruta) + "otra/" + kv::PathFileName(ruta);
  CFile::Rename(ruta, otra);
  EXPECT_EQ(Entradas(), std::vector<std::string>{"otra"});
  EXPECT_TRUE(fs::exists(carpeta / "otra" / GetParam()));
  CFile::Remove(otra);
  EXPECT_TRUE(fs::is_empty(carpeta / "otra"));
  // A missing file is told as missing, not as another name.
  EXPECT_FALSE(CFile::Exists(otra));
  CFile ausente;
  CFileException error;
  EXPECT_FALSE(ausente.Open(otra, CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
}

// The temporary file of an atomic write sits beside the file under the file's own name, is
// renamed over it, and one that a killed save left behind is cleaned away.
TEST_P(FileNames, AtomicWritesRenameTheirTemporaryFileOverTheName) {
  // ".tmp" and six letters after the name, cut where the whole would pass the folder's limit.
  const std::string comienzo = GetParam().substr(0, NAME_MAX - 10) + ".tmp", abandonado = comienzo + "Ab12Cd";
  std::ofstream(carpeta / abandonado) << "viejo";
  kv::AtomicFileWriter escritor(ruta);
  ASSERT_TRUE(escritor.IsOpen());
  std::vector<std::string> entradas = Entradas();
  ASSERT_EQ(entradas.size(), 2u);
  const std::string& temporal = entradas[0] == abandonado ? entradas[1] : entradas[0];
  EXPECT_EQ(temporal.rfind(comienzo, 0), 0u) << temporal;
  EXPECT_EQ(temporal.size(), comienzo.size() + 6);
  kv::RemoveAbandonedTemporaries(ruta);
  EXPECT_EQ(Entradas(), std::vector<std::string>{temporal});
  ASSERT_TRUE(escritor.Write("dos", 3));
  ASSERT_TRUE(escritor.Commit());
  EXPECT_EQ(Entradas(), std::vector<std::string>{GetParam()});
  EXPECT_EQ(kv::ReadWholeFile(ruta), Bytes("dos"));
}

// Folders of the name are made, and a program started with the path as argument gets its bytes.
TEST_P(FileNames, FoldersAndProgramsTakeTheName) {
  const CString sub = kv::PathWithExtension(ruta, "") + "/dentro";
  ASSERT_TRUE(kv::CreateFolders(sub));
  EXPECT_TRUE(fs::is_directory(fs::path(kv::NativePath(sub))));
  ASSERT_TRUE(kv::WriteFileAtomically(ruta, Bytes("tres")));
  const CString copia = sub + "/copia";
  const kv::ProcessResult copiado = kv::RunProcess({"cp", "--", ruta, copia}, true);
  ASSERT_TRUE(copiado.started);
  EXPECT_EQ(copiado.exitCode, 0);
  EXPECT_EQ(kv::ReadWholeFile(copia), Bytes("tres"));
  const CString temporal = kv::CreateTempFile(kv::PathFolder(ruta), "kv", ".kvr");
  ASSERT_FALSE(temporal.IsEmpty());
  EXPECT_TRUE(fs::exists(fs::path(kv::NativePath(temporal))));
}

INSTANTIATE_TEST_SUITE_P(Names, FileNames, ::testing::ValuesIn(kNombres));

}  // namespace
