// Every test of the binary opens the interface's dialogs and sheets, as the control does.
#include <gtest/gtest.h>

#include "OstrelaBIM/Ui/InterfaceDialogs.h"

namespace {

class CInterfaceDialogsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { InstallInterfaceDialogs(); }
};

const ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new CInterfaceDialogsEnvironment);

}  // namespace
