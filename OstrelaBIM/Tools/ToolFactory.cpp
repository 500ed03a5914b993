// The class of each tool of the document's table.
#include <memory>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "Platform/Core/Profile.h"
#include "OstrelaBIM/Tools/InstallTools.h"
#include "OstrelaBIM/Tools/ToolBlocks.h"
#include "OstrelaBIM/Tools/ToolDialogs.h"
#include "OstrelaBIM/Tools/ToolEdit.h"
#include "OstrelaBIM/Tools/ToolCurves.h"
#include "OstrelaBIM/Tools/ToolMeasure.h"
#include "OstrelaBIM/Tools/ToolNavigation.h"
#include "OstrelaBIM/Tools/ToolOutlines.h"
#include "OstrelaBIM/Tools/ToolPlacement.h"
#include "OstrelaBIM/Tools/ToolPolyline.h"
#include "OstrelaBIM/Tools/ToolPrism.h"
#include "OstrelaBIM/Tools/ToolRotate.h"
#include "OstrelaBIM/Tools/ToolSel.h"
#include "OstrelaBIM/Tools/ToolShortestLine.h"
#include "OstrelaBIM/Tools/ToolSurface.h"
#include "OstrelaBIM/Tools/ToolTrim.h"
#include "OstrelaBIM/Tools/ToolUser.h"
#include "OstrelaBIM/Tools/ToolWallOpening.h"

namespace {

// Gives every tool class a creating function of one and the same signature, so that plain function
// pointers fit in the table. T needs a constructor that takes a ToolIdentity.
template <class T>
std::unique_ptr<CTool> Make(const ToolIdentity& identity) {
  return std::make_unique<T>(identity);
}

using Maker = std::unique_ptr<CTool> (*)(const ToolIdentity&);
// Ties a tool number to the function that creates its class.
struct ToolClass {
  int number;
  Maker make;
};

// Rows are found by number, not by position: 19 is absent, so the row of tool 20 has index 19.
// Numbers must stay unique, since the first match wins and a later duplicate would never be
// reached. A new tool needs a row here and the include of its header.
constexpr ToolClass kToolClasses[] = {
    {0, Make<CToolSel>},
    {1, Make<CToolDynamicView>},
    {2, Make<CToolZoom>},
    {3, Make<CToolPoint>},
    {4, Make<CToolDrawLine>},
    {5, Make<CToolPolyline>},
    {6, Make<CToolDrawFace3D>},
    {7, Make<CToolSurface>},
    {8, Make<CToolShaft>},
    {9, Make<CToolDirection>},
    {10, Make<CToolShortestLine>},
    {11, Make<CToolPrism>},
    {12, Make<CToolParamPrism>},
    {13, Make<CToolBlockDef>},
    {14, Make<CToolBlockRefInsert>},
    {15, Make<CToolDrawCircle>},
    {16, Make<CToolDrawParamCylinder>},
    {17, Make<CToolSLoad>},
    {18, Make<CToolPyramid>},
    {20, Make<CToolMove>},
    {21, Make<CToolDuplicate>},
    {22, Make<CToolScale>},
    {23, Make<CToolRotate2D>},
    {24, Make<CToolRotate3D>},
    {25, Make<CToolCopyProperties>},
    {26, Make<CToolSymmetry>},
    {27, Make<CToolParallel>},
    {28, Make<CToolExtend>},
    {29, Make<CToolCorner>},
    {30, Make<CToolBreak>},
    {31, Make<CToolExplode>},
    {32, Make<CToolTrim>},
    {33, Make<CToolJoin>},
    {34, Make<CToolPaste>},
    {40, Make<CToolDistance>},
    {41, Make<CToolIdPoint>},
    {42, Make<CToolArea>},
    {43, Make<CToolDefGrid>},
    {60, Make<CToolUser>},
    {80, Make<CToolWall>},
    {82, Make<CToolDrawSphere>},
    {83, Make<CToolDrawParamSphere>},
    {84, Make<CToolWallOpeningDoor>},
    {85, Make<CToolWallOpeningWindow>},
    {86, Make<CToolCameraPath>},
    {87, Make<CToolDrawCylinder>},
    {88, Make<CToolSurfaceContainedAbacus>},
    {91, Make<CToolDrawParamFace3D>},
    {93, Make<CToolDrawArc>},
    {94, Make<CToolDrawTorus>},
    {95, Make<CToolDrawParamTorus>},
    {96, Make<CToolRasterImage>},
    {97, Make<CToolExternalLink>},
};

// Scans the table from the top and passes the identity on to the constructor. The caller owns the
// result and must expect null for a number without a row, such as 19 or 35.
std::unique_ptr<CTool> MakeTool(const ToolIdentity& identity) {
  for (const ToolClass& row : kToolClasses)
    if (row.number == identity.number) return row.make(identity);
  return nullptr;
}

}  // namespace

void InstallTools() {
  // The accessor returns a reference, so this assignment sets the shared hook itself.
  ToolFactory() = &MakeTool;
  // The options of the tools' cursor, wheel and navigation speed.
  const kv::Profile profile("Ostrela", "OstrelaBIM");
  constexpr char kSection[] = "Settings\\Configuration";
  ToolSharedState& shared = ToolShared();
  // The last argument of each read is the default for a missing value: 0 for the cursor lines, 1
  // for the wheel and 10 for the speed index. Note that the wheel's profile name differs from its
  // field.
  shared.cursorLines = int(profile.GetProfileInt(kSection, "CursorLines", 0));
  shared.invertWheel = int(profile.GetProfileInt(kSection, "MouseWheelZoomMode", 1));
  SetNavigationSpeedByIndex(int(profile.GetProfileInt(kSection, "DynamicViewRotationSpeed", 10)));
  // Static because the hook keeps its address after this function returns. Dialogs installed
  // earlier are left in place, and a second call finds the hook already set.
  static CToolDialogs dialogs;
  if (!DocumentDialogs()) DocumentDialogs() = &dialogs;
}
