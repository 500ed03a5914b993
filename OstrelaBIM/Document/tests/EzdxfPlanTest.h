#pragma once
// A document that imports plans ezdxf writes: skipped where python3-ezdxf is missing, with a
// folder of the test suite's own for the plans, removed after each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "Platform/Drawing/tests/EzdxfPlans.h"

class EzdxfPlanTest : public DocumentTest {
 protected:
  void SetUp() override {
    if (!ezdxf_plans::Available()) GTEST_SKIP() << "python3-ezdxf is not installed";
    const std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    folder = std::filesystem::temp_directory_path() / (suite + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
};
