// The snap with the Shift key held, which only the running toolkit reports.
#include <gtest/gtest.h>
#include <wx/defs.h>

#include "OstrelaBIM/Document/tests/SnapTestScene.h"
#include "Platform/Ui/UiState.h"

namespace {

// The Shift key of the key event being handled, for a scope.
class CShiftHeld {
 public:
  CShiftHeld() { kv::State().keyModifiers = wxMOD_SHIFT; }
  ~CShiftHeld() { kv::State().keyModifiers = -1; }
  CShiftHeld(const CShiftHeld&) = delete;
  CShiftHeld& operator=(const CShiftHeld&) = delete;
};

TEST_F(CSnapScene, WithShiftHeldTheSnapModeRestsAndTheAutomaticSearchRuns) {
  AddFace(50, 49.5, 90, 90);
  m_doc.m_autoRefTypes = 1;
  m_doc.SetSnapMode(1);
  POINT screen = Pixel(50, 50);
  CVector out;
  {
    const CShiftHeld shift;
    EXPECT_FALSE(m_doc.IsSnapActive());
    EXPECT_EQ(m_doc.FindRefPoint(m_view, CVector(50, 49.5, 0), screen, out, 0), 0);
    EXPECT_EQ(m_doc.FindAutoRefPoint(m_view, CVector(50, 49.5, 0), screen, out, nullptr, false), 1);
  }
  EXPECT_TRUE(m_doc.IsSnapActive());
  EXPECT_EQ(m_doc.FindAutoRefPoint(m_view, CVector(50, 49.5, 0), screen, out, nullptr, false), 0);
  screen = Pixel(50, 50);
  EXPECT_EQ(m_doc.FindRefPoint(m_view, CVector(50, 49.5, 0), screen, out, 0), 1);
}

}  // namespace
