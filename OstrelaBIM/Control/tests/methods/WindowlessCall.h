#pragma once
// A method called on a control that has no window, as the free computations are called; a failed
// call fails the test.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"

namespace bim::test {

inline CComVariant CallWithoutWindow(DISPID id, std::vector<CComVariant> args) {
  COstrelaBIMCtrl control;
  CComVariant result;
  CString error;
  EXPECT_EQ(control.Invoke(id, args, &result, &error), S_OK) << id << ": " << error.GetString();
  return result;
}

}  // namespace bim::test
