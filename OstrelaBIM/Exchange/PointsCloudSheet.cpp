// A surveyed point cloud's property sheet: its points, triangulation and contour pages edit a
// working copy, which the cloud takes on OK; the pages' buttons act on the copy at once.
#include <cmath>

#include "OstrelaBIM/Exchange/DlgTabPointsCloudCurves.h"
#include "OstrelaBIM/Exchange/DlgTabPointsCloudPoints.h"
#include "OstrelaBIM/Exchange/DlgTabPointsCloudTriangles.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Model/EntitySheet.h"
#include "Platform/Ui/Messages.h"

namespace {

constexpr double kIntervalTolerance = 1e-8;

// Ties a cloud flag to the page field that shows it, so that one table both fills the checks
// before the sheet runs and writes them back after OK.
struct FlagCheck {
  int flag;
  BOOL* check;
};

}  // namespace

// Returns false, with this cloud unchanged, when the sheet ends in anything but OK. The pages keep
// pointers to the working copy, and the sheet to the pages; all of them are locals, so none may be
// used once this returns.
bool CPointsCloud::EditProperties(int) {
  CPointsCloud working;
  working.Copy(*this);
  working.CopySettings(*this);
  working.CopyGeometry(*this);
  working.SetDocument(GetDocument());
  CDlgTabPointsCloudPoints points;
  working.AppendPointsTo(points.m_points);
  CDlgTabPointsCloudTriangles triangles;
  CDlgTabPointsCloudCurves curves;
  const FlagCheck checks[] = {{cloud_flags::kColourByValue, &triangles.m_bGradient},
                              {cloud_flags::kFixedRange, &triangles.m_bFixedRange},
                              {cloud_flags::kGreyScale, &triangles.m_bGrey},
                              {cloud_flags::kAlwaysSolid, &triangles.m_bSolid},
                              {cloud_flags::kLevelsVisible, &curves.m_bShow},
                              {cloud_flags::kHideTriangulation, &curves.m_bHideTriangles},
                              {cloud_flags::kLevelsByValue, &curves.m_bByValue},
                              {cloud_flags::kSmoothLevels, &curves.m_bSmooth}};
  for (const FlagCheck& c : checks) *c.check = working.TestCloudFlags(c.flag) ? TRUE : FALSE;
  triangles.m_minimum = working.GetValuesMinimum();
  triangles.m_maximum = working.GetValuesMaximum();
  triangles.m_pCloud = &working;
  curves.m_spacing = working.GetLevelInterval();
  curves.m_pCloud = &working;
  EntitySheet sheet;
  sheet.pages = {&points, &triangles, &curves};
  if (RunEntitySheet(working, sheet) != IDOK) return false;
  for (const FlagCheck& c : checks) *c.check ? working.AddCloudFlags(c.flag) : working.RemoveCloudFlags(c.flag);
  working.SetValuesRange(triangles.m_minimum, triangles.m_maximum);
  // The levels are recomputed only for a real change of spacing: 0.5 to 0.25 does it, a difference
  // of 1e-9 does not. The flags and the range are already on the copy by then.
  if (std::fabs(curves.m_spacing - working.GetLevelInterval()) > kIntervalTolerance) {
    working.SetLevelInterval(curves.m_spacing);
    working.ComputeLevels();
  }
  Assign(working);
  // Runs on the cloud itself, so it has to follow Assign.
  UpdateValuesRange();
  return true;
}
