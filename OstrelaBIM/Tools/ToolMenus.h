#pragma once
// The tools' context menus: the point menu of the drawing tools (menu 50116 with its submenus) and
// the reference-point menu (50113), and the edits the tools make to them.
#include "Platform/Core/String.h"
#include "Platform/Ui/Menu.h"

namespace tool_menus {
inline constexpr UINT kPointsMenu = 50116, kRefPointsMenu = 50113, kSelectMenu = 50114;
inline constexpr UINT kContinue = 32031, kCoordinates = 40010, kContinuous = 32300, kCancel = 40007;
inline constexpr UINT kRepeat = 17021, kClose = 17022, kFinish = 17023, kFixHeight = 17024, kUndoLastPoint = 17026,
                      kDeleteVertex = 17027, kInsertVertex = 17028, kCreateCopy = 17029, kSplitWhileDrawing = 17030,
                      kMultipleLines = 17033, kConfigureMultipleLines = 17034, kRotateByReference = 17020,
                      kPasteInPlace = 17032, kCreateSimilar = 33124, kSelectSimilar = 33127;
// The submenus of the points menu: the point menu, the zoom window's, the point rules, the fixed
// angles and scales, the grip options and the grip projection.
inline constexpr int kPointPopup = 0, kZoomPopup = 1, kPlanePointsPopup = 2, kAnglePopup = 3, kScalePopup = 4,
                     kGripOptionsPopup = 5, kProjectPointPopup = 6;
}  // namespace tool_menus

class CIGView;

// Where a tool's menu opens: one pixel right of and below the click, on the screen.
CPoint ContextMenuPoint(CIGView& view, POINT click);
// Loads one of the menus above; false when it has no such menu.
bool LoadToolMenu(CMenu& menu, UINT id);
// The position of the item with the command in the popup, -1 when none.
int FindMenuItem(const CMenu& popup, UINT id);
// Inserts a command (or a separator, id 0) before the item with the command `before`, at the end
// when there is none.
void InsertMenuItemBefore(CMenu& popup, UINT before, UINT id, const CString& text);
void InsertMenuItemAt(CMenu& popup, int position, UINT id, const CString& text);
// Moves submenu `index` of menu into popup at the position under the text.
void InsertSubMenuAt(CMenu& popup, int position, CMenu& menu, int index, const CString& text);
