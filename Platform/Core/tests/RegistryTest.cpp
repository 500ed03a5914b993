#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Platform/Core/Profile.h"
#include "Platform/Core/Registry.h"

namespace {

using kv::Hive;
using kv::Registry;

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_home = std::filesystem::temp_directory_path() / ("kvreg" + std::to_string(::getpid()) + "_" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_home);
    ::setenv("OSTRELA_CONFIG_HOME", m_home.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(m_home); }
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
  EXPECT_TRUE(Registry::ReadString(Hive::CurrentUser, "software\\ostrela\\kelvora\\settings", "FILE", text));
  EXPECT_EQ(text, "C:\\Obras\\Nave \"A\"ñ.kvr");
  EXPECT_TRUE(Registry::ReadDword(Hive::CurrentUser, "Software/Ostrela/Kelvora/Settings", "AutoUpdate", number));
  EXPECT_EQ(number, 1u);
  EXPECT_TRUE(Registry::ReadBinary(Hive::CurrentUser, "Software\\Ostrela\\Kelvora\\Settings", "Pos", bytes));
  EXPECT_EQ(bytes, (std::vector<BYTE>{0, 1, 255}));
  EXPECT_FALSE(Registry::ReadDword(Hive::CurrentUser, "Software\\Ostrela\\Kelvora\\Settings", "File", number));  // wrong type
  EXPECT_FALSE(Registry::ReadString(Hive::CurrentUser, "Software\\Ostrela\\Carpetas", "Componentes Comunes", text));
  EXPECT_TRUE(Registry::ReadString(Hive::LocalMachine, "Software\\Ostrela\\Carpetas", "Componentes Comunes", text));

  // The file is plain text another process (or library) reads back.
  std::ifstream hive(Registry::HivePath(Hive::CurrentUser));
  std::string all((std::istreambuf_iterator<char>(hive)), std::istreambuf_iterator<char>());
  EXPECT_NE(all.find("\"AutoUpdate\"=dword:00000001"), std::string::npos);
}

TEST_F(RegistryTest, KeysEnumerateAndDeleteWithTheirChildren) {
  Registry::WriteDword(Hive::CurrentUser, "Software\\Ostrela\\A\\B", "x", 1);
  Registry::WriteDword(Hive::CurrentUser, "Software\\Ostrela\\C", "y", 2);
  EXPECT_EQ(Registry::EnumSubKeys(Hive::CurrentUser, "Software\\Ostrela"), (std::vector<CString>{"A", "C"}));
  EXPECT_TRUE(Registry::DeleteKey(Hive::CurrentUser, "Software\\Ostrela\\A"));
  EXPECT_FALSE(Registry::KeyExists(Hive::CurrentUser, "Software\\Ostrela\\A\\B"));
  EXPECT_TRUE(Registry::KeyExists(Hive::CurrentUser, "Software\\Ostrela\\C"));
  EXPECT_TRUE(Registry::DeleteValue(Hive::CurrentUser, "Software\\Ostrela\\C", "Y"));
  EXPECT_TRUE(Registry::EnumValues(Hive::CurrentUser, "Software\\Ostrela\\C").empty());
}

TEST_F(RegistryTest, ProfileReadsDefaultsAndWhatWasWritten) {
  kv::Profile profile("Ostrela", "Kelvora");
  EXPECT_EQ(profile.GetProfileString("Settings", "CSS", "Segoe - Office"), "Segoe - Office");
  EXPECT_EQ(profile.GetProfileInt("Settings", "AutoUpdate", 1), 1u);
  profile.WriteProfileString("Settings", "CSS", "Azul");
  profile.WriteProfileInt("Settings", "AutoUpdate", 0);
  kv::Profile again("Ostrela", "Kelvora");
  EXPECT_EQ(again.GetProfileString("Settings", "CSS", ""), "Azul");
  EXPECT_EQ(again.GetProfileInt("Settings", "AutoUpdate", 1), 0u);
  EXPECT_EQ(again.SectionKey("Settings"), "Software\\Ostrela\\Kelvora\\Settings");
}

TEST_F(RegistryTest, AnUnwritableHiveReportsFailure) {
  std::filesystem::create_directories(m_home);
  std::filesystem::create_directories(m_home / "user.reg");  // a folder where the file should be
  EXPECT_FALSE(Registry::WriteDword(Hive::CurrentUser, "Software\\Ostrela", "x", 1));
}

}  // namespace
