#pragma once
// Points the settings store at a fresh folder for one test and removes it afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class CTempConfigHome {
 public:
  CTempConfigHome()
      : m_home(std::filesystem::temp_directory_path() /
               ("kvrender" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(m_home);
    ::setenv("OSTRELA_CONFIG_HOME", m_home.c_str(), 1);
  }
  ~CTempConfigHome() { std::filesystem::remove_all(m_home); }
  CTempConfigHome(const CTempConfigHome&) = delete;
  CTempConfigHome& operator=(const CTempConfigHome&) = delete;

 private:
  std::filesystem::path m_home;
};
