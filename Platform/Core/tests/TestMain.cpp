// The main of every test binary: the process locale is set as the program sets it, so a run under
// a Spanish locale proves that nothing in the module depends on the user's number format.
#include <gtest/gtest.h>

#include "Platform/Core/Locale.h"

int main(int argc, char** argv) {
  kv::InitProcessLocale();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
