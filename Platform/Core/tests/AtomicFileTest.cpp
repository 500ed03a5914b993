#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "Platform/Core/Archive.h"
#include "Platform/Core/AtomicFile.h"
#include "Platform/Core/BackgroundClose.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMegabyte = std::size_t(1) << 20;

std::vector<BYTE> Bytes(std::size_t size, int seed) {
  std::vector<BYTE> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = BYTE(i * 31 + i / 4099 + seed);
  return bytes;
}

long OpenDescriptors() {
  return long(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("kvatomicfile" + std::to_string(::getpid()));
    fs::create_directories(folder);
    file = kv::FromNativePath((folder / "datos.bin").string());
  }
  void TearDown() override { fs::remove_all(folder); }
  long Files() const { return long(std::distance(fs::directory_iterator(folder), fs::directory_iterator())); }

  fs::path folder;
  CString file;
};

// Files of many pieces, written in uneven writes over an old file smaller or larger than them,
// come back byte for byte, and no temporary file stays.
TEST_F(AtomicFile, EveryPieceArrivesInOrder) {
  struct Caso {
    std::size_t viejo, nuevo;
  };
  for (const Caso& caso : {Caso{10, 9 * kMegabyte + 12345}, Caso{6 * kMegabyte, kMegabyte}, Caso{6 * kMegabyte, 3},
                           Caso{0, 4 * kMegabyte - 1}}) {
    SCOPED_TRACE(caso.nuevo);
    ASSERT_TRUE(kv::WriteFileAtomically(file, Bytes(caso.viejo, 1)));
    const std::vector<BYTE> nuevo = Bytes(caso.nuevo, 2);
    kv::AtomicFileWriter writer(file);
    for (std::size_t hecho = 0, paso = 1; hecho < nuevo.size(); hecho += paso, paso = paso * 3 % 700001 + 1)
      ASSERT_TRUE(writer.Write(nuevo.data() + hecho, std::min(paso, nuevo.size() - hecho)));
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(kv::ReadWholeFile(file), nuevo);
    EXPECT_EQ(Files(), 1);
  }
}

// Abandoned after several pieces, or failing as the disk fills, a file leaves the old one whole.
TEST_F(AtomicFile, AnUnfinishedFileLeavesTheOldOne) {
  const std::vector<BYTE> viejo = Bytes(1000, 3), nuevo = Bytes(12 * kMegabyte, 4);
  ASSERT_TRUE(kv::WriteFileAtomically(file, viejo));
  {
    kv::AtomicFileWriter abandonado(file);
    ASSERT_TRUE(abandonado.Write(nuevo.data(), nuevo.size()));
  }
  EXPECT_EQ(kv::ReadWholeFile(file), viejo);
  EXPECT_EQ(Files(), 1);

  // Writes past this size fail, in the writing thread.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit antes{};
  ::getrlimit(RLIMIT_FSIZE, &antes);
  rlimit lleno = antes;
  lleno.rlim_cur = 5 * kMegabyte + 7;
  ::setrlimit(RLIMIT_FSIZE, &lleno);
  kv::AtomicFileWriter writer(file);
  const bool escrito = writer.Write(nuevo.data(), nuevo.size());
  const bool hecho = writer.Commit();
  ::setrlimit(RLIMIT_FSIZE, &antes);
  EXPECT_FALSE(escrito && hecho);
  EXPECT_EQ(writer.Error(), EFBIG);
  EXPECT_EQ(kv::ReadWholeFile(file), viejo);
  EXPECT_EQ(Files(), 1);
}

// A writer killed before its rename leaves its temporary file behind, unlocked: the cleaning
// removes it, while the file of a writer still at work stays and is renamed as ever.
TEST_F(AtomicFile, AWriterKilledBeforeItsRenameLeavesAFileTheCleaningRemoves) {
  int listo[2];
  ASSERT_EQ(::pipe(listo), 0);
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    kv::AtomicFileWriter writer(file);
    const std::vector<BYTE> bytes = Bytes(kMegabyte + 3, 8);
    const char senal = writer.IsOpen() && writer.Write(bytes.data(), bytes.size()) ? 1 : 0;
    if (::write(listo[1], &senal, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char senal = 0;
  ASSERT_EQ(::read(listo[0], &senal, 1), 1);
  ::close(listo[0]);
  ::close(listo[1]);
  ::kill(hijo, SIGKILL);
  ::waitpid(hijo, nullptr, 0);
  ASSERT_EQ(senal, 1);
  ASSERT_EQ(Files(), 1) << "the killed writer's file";

  kv::AtomicFileWriter enCurso(file);
  ASSERT_TRUE(enCurso.IsOpen());
  EXPECT_EQ(Files(), 2);
  kv::RemoveAbandonedTemporaries(file);
  EXPECT_EQ(Files(), 1) << "the killed writer's file went, the one at work stays";
  const std::vector<BYTE> nuevo = Bytes(100, 9);
  ASSERT_TRUE(enCurso.Write(nuevo.data(), nuevo.size()));
  ASSERT_TRUE(enCurso.Commit());
  EXPECT_EQ(kv::ReadWholeFile(file), nuevo);
  EXPECT_EQ(Files(), 1);
}

// Whatever stood at the path is held past the rename and let go by the closing thread: once its
// closes are finished the process holds no descriptor more than before, and a failed rename is
// reported with what stood there left as it was.
TEST_F(AtomicFile, WhatStoodAtThePathIsLetGo) {
  const fs::path ruta = kv::NativePath(file), otro = folder / "otro.bin";
  const std::vector<BYTE> nuevo = Bytes(3 * kMegabyte + 5, 6), ajeno = Bytes(100, 7);
  struct Caso {
    const char* nombre;
    std::function<void()> prepara;
    int error;
  };
  const Caso casos[] = {
      {"nothing", [] {}, 0},
      {"a large file", [&] { ASSERT_TRUE(kv::WriteFileAtomically(file, Bytes(8 * kMegabyte, 5))); }, 0},
      {"a link, replaced itself",
       [&] {
         ASSERT_TRUE(kv::WriteFileAtomically(kv::FromNativePath(otro.string()), ajeno));
         fs::create_symlink(otro, ruta);
       },
       0},
      {"a folder with a file",
       [&] {
         fs::create_directories(ruta);
         std::ofstream(ruta / "dentro") << "x";
       },
       EISDIR},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    fs::remove_all(folder);
    fs::create_directories(folder);
    caso.prepara();
    const long descriptores = OpenDescriptors();
    kv::AtomicFileWriter writer(file);
    ASSERT_TRUE(writer.Write(nuevo.data(), nuevo.size()));
    EXPECT_EQ(writer.Commit(), caso.error == 0);
    EXPECT_EQ(writer.Error(), caso.error);
    kv::FinishBackgroundCloses();
    EXPECT_EQ(OpenDescriptors(), descriptores);
    if (caso.error) {
      EXPECT_TRUE(fs::exists(ruta / "dentro"));
    } else {
      EXPECT_FALSE(fs::is_symlink(ruta));
      EXPECT_EQ(kv::ReadWholeFile(file), nuevo);
    }
    if (fs::exists(otro)) {
      EXPECT_EQ(kv::ReadWholeFile(kv::FromNativePath(otro.string())), ajeno);
    }
    EXPECT_EQ(Files(), fs::exists(otro) ? 2 : 1);
  }
}

// A process that ends right after its saves ends cleanly, the old files let go on the way out.
TEST_F(AtomicFile, TheProcessEndsWithTheOldFilesLetGo) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::vector<BYTE> ultimo = Bytes(2 * kMegabyte, 9);
        const bool guardado = kv::WriteFileAtomically(file, Bytes(6 * kMegabyte, 8)) &&
                              kv::WriteFileAtomically(file, Bytes(6 * kMegabyte, 8)) && kv::WriteFileAtomically(file, ultimo);
        const bool leido = kv::ReadWholeFile(file) == ultimo;
        fs::remove_all(folder);
        std::exit(guardado && leido ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// An archive stores into the file that appears on Commit; a file that cannot be made throws its cause.
TEST_F(AtomicFile, ArchivesStoreThroughIt) {
  {
    CAtomicFile archivo(file);
    CArchive ar(&archivo, CArchive::store);
    ar << 7 << CString("siete");
    ar.Close();
    EXPECT_FALSE(fs::exists(kv::NativePath(file)));
    archivo.Commit();
  }
  CFile leido(file, CFile::modeRead);
  CArchive ar(&leido, CArchive::load);
  int numero = 0;
  CString texto;
  ar >> numero >> texto;
  EXPECT_EQ(numero, 7);
  EXPECT_EQ(texto, "siete");
  try {
    CAtomicFile imposible("/proc/no/such/folder/x.bin");
    ADD_FAILURE() << "made";
  } catch (const CFileException& error) {
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  }
}

}  // namespace
