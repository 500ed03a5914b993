/*
 * Exercises the Registry calls, and kv::Profile on top of them, against real hive files in a
 * temporary folder. The fixture points OSTRELA_CONFIG_HOME at that folder before a test body runs,
 * so Registry::HivePath resolves inside it. Some tests write through the API and read back; others
 * plant hive text by hand and check what the reader makes of it and what a later write leaves in
 * the file. Concurrent writers, failed writes and leftover temporary files are covered too.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Platform/Core/Profile.h"
#include "Platform/Core/Registry.h"

namespace {

using kv::Hive;
using kv::Registry;

// Gives each test an empty settings folder of its own. The folder is not created here, so a test
// that puts files there directly must make it first, as WriteHive does.
class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test binaries running at the same time out of each
    // other's hives.
    m_home = std::filesystem::temp_directory_path() / ("kvreg" + std::to_string(::getpid()) + "_" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again, so a folder left by a run that never reached TearDown is
    // cleared first.
    std::filesystem::remove_all(m_home);
    ::setenv("OSTRELA_CONFIG_HOME", m_home.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(m_home); }
  // Replaces the whole user hive. Binary mode keeps carriage returns and line feeds exactly as
  // given, which the line-end tests depend on.
  void WriteHive(const std::string& text) {
    std::filesystem::create_directories(m_home);
    std::ofstream(Registry::HivePath(Hive::CurrentUser), std::ios::binary) << text;
  }
  // The raw bytes of the user hive, to check what the API does not show, such as damaged lines. A
  // hive that cannot be opened gives an empty string.
  std::string HiveText() {
    std::ifstream in(Registry::HivePath(Hive::CurrentUser), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::filesystem::path m_home;
};

TEST_F(RegistryTest, ValuesRoundTripThroughTheHiveFile) {
  ASSERT_TRUE(Registry::WriteString(Hive::CurrentUser, "Software\\Ostrela\\Kelvora\\Settings", "File", "C:\\Obras\\Nave \"A\"ñ.kvr"));
  ASSERT_TRUE(Registry::WriteDword(Hive::CurrentUser, "Software\\Ostrela\\Kelvora\\Settings", "AutoUpdate", 1));
  ASSERT_TRUE(Registry::WriteBinary(Hive::CurrentUser, "Software\\Ostrela\\Kelvora\\Settings", "Pos", {0, 1, 255}));
  ASSERT_TRUE(Registry::WriteString(Hive::LocalMachine, "Software\\Ostrela\\Carpetas", "Componentes Comunes", "/opt/comunes"));

  CString text;
  DWORD number = 0;
  std::vector<BYTE> bytes;
  // Key and value names match whatever their case, and the next read shows that slashes separate
  // keys as well as backslashes do.
  EXPECT_TRUE(Registry::ReadString(Hive::CurrentUser, "software\\ostrela\\kelvora\\settings", "FILE", text));
  EXPECT_EQ(text, "C:\\Obras\\Nave \"A\"ñ.kvr");
  EXPECT_TRUE(Registry::ReadDword(Hive::CurrentUser, "Software/Ostrela/Kelvora/Settings", "AutoUpdate", number));
  EXPECT_EQ(number, 1u);
  EXPECT_TRUE(Registry::ReadBinary(Hive::CurrentUser, "Software\\Ostrela\\Kelvora\\Settings", "Pos", bytes));
  EXPECT_EQ(bytes, (std::vector<BYTE>{0, 1, 255}));
  // The value exists but is a string: a read of another type fails instead of converting.
  EXPECT_FALSE(Registry::ReadDword(Hive::CurrentUser, "Software\\Ostrela\\Kelvora\\Settings", "File", number));  // wrong type
  // The two hives are separate, so a value written to LocalMachine is not found through
  // CurrentUser.
  EXPECT_FALSE(Registry::ReadString(Hive::CurrentUser, "Software\\Ostrela\\Carpetas", "Componentes Comunes", text));
  EXPECT_TRUE(Registry::ReadString(Hive::LocalMachine, "Software\\Ostrela\\Carpetas", "Componentes Comunes", text));

  // The file is plain text another process (or library) reads back.
  std::ifstream hive(Registry::HivePath(Hive::CurrentUser));
  std::string all((std::istreambuf_iterator<char>(hive)), std::istreambuf_iterator<char>());
  // A dword is written as eight hexadecimal digits, so 1 becomes 00000001.
  EXPECT_NE(all.find("\"AutoUpdate\"=dword:00000001"), std::string::npos);
}

TEST_F(RegistryTest, KeysEnumerateAndDeleteWithTheirChildren) {
  Registry::WriteDword(Hive::CurrentUser, "Software\\Ostrela\\A\\B", "x", 1);
  Registry::WriteDword(Hive::CurrentUser, "Software\\Ostrela\\C", "y", 2);
  // Nothing was written in A itself. It is listed because A\B lies below it.
  EXPECT_EQ(Registry::EnumSubKeys(Hive::CurrentUser, "Software\\Ostrela"), (std::vector<CString>{"A", "C"}));
  EXPECT_TRUE(Registry::DeleteKey(Hive::CurrentUser, "Software\\Ostrela\\A"));
  EXPECT_FALSE(Registry::KeyExists(Hive::CurrentUser, "Software\\Ostrela\\A\\B"));
  EXPECT_TRUE(Registry::KeyExists(Hive::CurrentUser, "Software\\Ostrela\\C"));
  EXPECT_TRUE(Registry::DeleteValue(Hive::CurrentUser, "Software\\Ostrela\\C", "Y"));
  EXPECT_TRUE(Registry::EnumValues(Hive::CurrentUser, "Software\\Ostrela\\C").empty());
}

TEST_F(RegistryTest, ProfileReadsDefaultsAndWhatWasWritten) {
  // Nothing is stored yet, so both reads answer the default they are given.
  kv::Profile profile("Ostrela", "Kelvora");
  EXPECT_EQ(profile.GetProfileString("Settings", "CSS", "Segoe - Office"), "Segoe - Office");
  EXPECT_EQ(profile.GetProfileInt("Settings", "AutoUpdate", 1), 1u);
  profile.WriteProfileString("Settings", "CSS", "Azul");
  profile.WriteProfileInt("Settings", "AutoUpdate", 0);
  // A second object with the same names must see the values, so they cannot live only in the
  // first. The stored 0 must also win over the default 1.
  kv::Profile again("Ostrela", "Kelvora");
  EXPECT_EQ(again.GetProfileString("Settings", "CSS", ""), "Azul");
  EXPECT_EQ(again.GetProfileInt("Settings", "AutoUpdate", 1), 0u);
  EXPECT_EQ(again.SectionKey("Settings"), "Software\\Ostrela\\Kelvora\\Settings");
}

TEST_F(RegistryTest, AnUnwritableHiveReportsFailure) {
  std::filesystem::create_directories(m_home);
  // A folder cannot be replaced by a regular file, so the write cannot succeed and must say so
  // through its result.
  std::filesystem::create_directories(m_home / "user.reg");  // a folder where the file should be
  EXPECT_FALSE(Registry::WriteDword(Hive::CurrentUser, "Software\\Ostrela", "x", 1));
}

// Each write has to keep what the other process stored in the meantime. If a writer saved a hive
// it had read before the other's change, that change would vanish and the count below would fall
// short of 400.
TEST_F(RegistryTest, TwoProcessesWritingOneHiveKeepEveryValue) {
  constexpr int kValues = 200;
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      bool ok = true;
      // The write stands before "&& ok", so the remaining values are still attempted after one has
      // failed.
      for (int i = 0; i < kValues; ++i)
        ok = Registry::WriteDword(Hive::CurrentUser, "Software\\Ostrela", CString(w ? "B" : "A") + std::to_string(i).c_str(), DWORD(i)) && ok;
      ::_exit(ok ? 0 : 1);
    }
  }
  // Both writers must have ended before the hive is checked, or values still to come would count
  // as lost.
  for (pid_t writer : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(Registry::EnumValues(Hive::CurrentUser, "Software\\Ostrela").size(), 2u * kValues);
  for (const char* prefix : {"A", "B"}) {
    for (int i = 0; i < kValues; ++i) {
      DWORD value = 0;
      EXPECT_TRUE(Registry::ReadDword(Hive::CurrentUser, "Software\\Ostrela", CString(prefix) + std::to_string(i).c_str(), value)) << prefix << i;
      EXPECT_EQ(value, DWORD(i));
    }
  }
}

TEST_F(RegistryTest, AHiveWithCrLfLineEndsReadsAsItsValues) {
  // Here the key path is quoted with doubled backslashes, and 0000000c is 12. A carriage return
  // left on a line would end up in the key or the value.
  WriteHive("[\"Software\\\\Ostrela\"]\r\n\"Nombre\"=\"Nave\"\r\n\"Cuenta\"=dword:0000000c\r\n\"Pos\"=hex:01,ff\r\n\r\n");
  EXPECT_EQ(Registry::EnumValues(Hive::CurrentUser, "Software\\Ostrela"), (std::vector<CString>{"Nombre", "Cuenta", "Pos"}));
  CString text;
  EXPECT_TRUE(Registry::ReadString(Hive::CurrentUser, "Software\\Ostrela", "Nombre", text));
  EXPECT_EQ(text, "Nave");
  std::vector<BYTE> bytes;
  EXPECT_TRUE(Registry::ReadBinary(Hive::CurrentUser, "Software\\Ostrela", "Pos", bytes));
  EXPECT_EQ(bytes, (std::vector<BYTE>{1, 255}));
  // A write keeps them.
  ASSERT_TRUE(Registry::WriteDword(Hive::CurrentUser, "Software\\Ostrela", "Otra", 1));
  // Values are listed in the order of the file, with a new one after those already there.
  EXPECT_EQ(Registry::EnumValues(Hive::CurrentUser, "Software\\Ostrela"),
            (std::vector<CString>{"Nombre", "Cuenta", "Pos", "Otra"}));
}

// A hive edited by hand may end a key path with a backslash or separate its names with slashes:
// the key enumerates under its own name, so a walk of the subkeys ends.
TEST_F(RegistryTest, KeyPathsWrittenByHandEnumerateByTheirLastName) {
  // An empty last name after the closing backslash would list a key as its own child, and a walk
  // of the subkeys would never finish.
  WriteHive("[Software\\Ostrela\\]\n\"A\"=\"1\"\n[Software\\Ostrela\\Uno\\]\n\"B\"=\"2\"\n[Software/Ostrela/Dos]\n\"C\"=\"3\"\n");
  EXPECT_EQ(Registry::EnumSubKeys(Hive::CurrentUser, "Software\\Ostrela"), (std::vector<CString>{"Uno", "Dos"}));
  CString text;
  EXPECT_TRUE(Registry::ReadString(Hive::CurrentUser, "Software\\Ostrela\\Dos", "C", text));
  EXPECT_EQ(text, "3");
  // The write must land in the key that the file spells with a closing backslash, so B and D are
  // found together.
  ASSERT_TRUE(Registry::WriteString(Hive::CurrentUser, "Software\\Ostrela\\Uno", "D", "4"));
  EXPECT_EQ(Registry::EnumValues(Hive::CurrentUser, "Software\\Ostrela\\Uno"), (std::vector<CString>{"B", "D"}));
  EXPECT_TRUE(Registry::EnumSubKeys(Hive::CurrentUser, "Software\\Ostrela\\Uno").empty());
}

TEST_F(RegistryTest, DamagedLinesAreSkippedWithTheirLineNumberAndNotLost) {
  WriteHive("[\"Software\\\\Ostrela\"]\n\"Antes\"=dword:00000001\n\"Roto\"=dword:zz\nbasura sin forma\n"
            "\"Abierto\"=\"sin cierre\n\"Bytes\"=hex:01,xyz\n\"Despues\"=\"ok\"\n");
  testing::internal::CaptureStderr();
  DWORD number = 7;
  EXPECT_FALSE(Registry::ReadDword(Hive::CurrentUser, "Software\\Ostrela", "Roto", number));  // not 0
  // A failed read leaves the caller's variable as it was.
  EXPECT_EQ(number, 7u);
  const std::string log = testing::internal::GetCapturedStderr();
  for (const char* line : {"line 3 ", "line 4 ", "line 5 ", "line 6 "}) EXPECT_NE(log.find(line), std::string::npos) << line << log;
  std::vector<BYTE> bytes;
  EXPECT_FALSE(Registry::ReadBinary(Hive::CurrentUser, "Software\\Ostrela", "Bytes", bytes));
  CString text;
  EXPECT_TRUE(Registry::ReadDword(Hive::CurrentUser, "Software\\Ostrela", "Antes", number));
  EXPECT_TRUE(Registry::ReadString(Hive::CurrentUser, "Software\\Ostrela", "Despues", text));
  EXPECT_EQ(Registry::EnumValues(Hive::CurrentUser, "Software\\Ostrela"), (std::vector<CString>{"Antes", "Despues"}));

  // A write keeps the other values and the damaged lines; writing a damaged value's name mends it.
  testing::internal::CaptureStderr();  // each reading of the hive logs its damage again
  ASSERT_TRUE(Registry::WriteDword(Hive::CurrentUser, "Software\\Ostrela", "Roto", 5));
  EXPECT_TRUE(Registry::ReadDword(Hive::CurrentUser, "Software\\Ostrela", "Roto", number));
  EXPECT_EQ(number, 5u);
  EXPECT_TRUE(Registry::ReadDword(Hive::CurrentUser, "Software\\Ostrela", "Antes", number));
  EXPECT_TRUE(Registry::ReadString(Hive::CurrentUser, "Software\\Ostrela", "Despues", text));
  testing::internal::GetCapturedStderr();
  const std::string hive = HiveText();
  EXPECT_NE(hive.find("basura sin forma\n"), std::string::npos) << hive;
  EXPECT_NE(hive.find("\"Bytes\"=hex:01,xyz\n"), std::string::npos) << hive;
}

// A damaged line that ends in two carriage returns loses one as it is read; written back without
// it, it would read as a key the next time and take the values after it away from theirs.
TEST_F(RegistryTest, ADamagedLineKeepsEveryByteSoAWriteChangesNoOtherValue) {
  // After one carriage return is dropped, the third line still ends in another instead of the
  // bracket, so it is no key and Bien stays in Software\Otra.
  WriteHive("[Software\\Otra]\r\nbasura\r\n[Software\\Rota\\]\r\r\n\"Bien\"=\"y\"\r\n");
  testing::internal::CaptureStderr();
  CString text;
  ASSERT_TRUE(Registry::ReadString(Hive::CurrentUser, "Software\\Otra", "Bien", text));
  // Writing to an unrelated key saves the whole hive again, damaged line included. The reads after
  // it show whether that line came back unchanged.
  ASSERT_TRUE(Registry::WriteDword(Hive::CurrentUser, "Software\\Nueva", "N", 1));
  EXPECT_TRUE(Registry::ReadString(Hive::CurrentUser, "Software\\Otra", "Bien", text));
  EXPECT_EQ(text, "y");
  EXPECT_FALSE(Registry::KeyExists(Hive::CurrentUser, "Software\\Rota"));
  testing::internal::GetCapturedStderr();
}

TEST_F(RegistryTest, TemporaryFilesOfAKilledWriterGoAtTheNextWrite) {
  std::filesystem::create_directories(m_home);
  const std::string hive = Registry::HivePath(Hive::CurrentUser);
  // Leftovers are known by the hive's own name followed by .tmp and six characters. The second
  // file has the same ending after another name, so the cleaning must leave it alone.
  std::ofstream(hive + ".tmpA1b2C3") << "half";
  std::ofstream(m_home / "otro.txt.tmpA1b2C3") << "not ours";
  ASSERT_TRUE(Registry::WriteDword(Hive::CurrentUser, "Software\\Ostrela", "x", 1));
  EXPECT_FALSE(std::filesystem::exists(hive + ".tmpA1b2C3"));
  EXPECT_TRUE(std::filesystem::exists(m_home / "otro.txt.tmpA1b2C3"));
}

}  // namespace
