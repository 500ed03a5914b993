#pragma once
// An engine that imports plans ezdxf writes: skipped where python3-ezdxf is missing, with a
// current layer "0", a folder of the test suite's own, and the messages the import shows kept
// and answered.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"
#include "Platform/Drawing/tests/EzdxfPlans.h"
#include "Platform/Ui/MessageBox.h"

namespace cadtest {

class PlanoEzdxfTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (!ezdxf_plans::Available()) GTEST_SKIP() << "python3-ezdxf is not installed";
    motor->AsignaCapaActual(motor->NuevaCapa("0", kCFlagActual));
    carpeta = CarpetaPrueba(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name());
    kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& caja) {
      mensajes.push_back(caja.text);
      return IDOK;
    });
  }
  void TearDown() override {
    kv::SetMessageBoxHook({});
    EngineTest::TearDown();
  }

  std::filesystem::path carpeta;
  std::vector<CString> mensajes;
};

}  // namespace cadtest
