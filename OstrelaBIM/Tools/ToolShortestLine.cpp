/*
 * Does all its work on activation, without a click: the segment is sought before the base
 * activation runs, and a failed search shows its message and ends the tool with nothing drawn.
 */
#include "OstrelaBIM/Tools/ToolShortestLine.h"

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Linear/Line.h"
#include "Platform/Ui/MessageBox.h"

bool CToolShortestLine::Activate(CIGDoc& document) {
  AttachDocument(&document);
  CVector start, end;
  CString message;
  CIGView* view = document.GetView();
  if (!document.FindShortestSegment(start, end, message)) {
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    EndTool(view, true);
    return true;
  }
  if (!CTool::Activate(document)) return true;
  AddLineAndSelect(new CLine(start, end), true);
  FireToolEvent(host_event::kOperationDone);
  RestartTool(view);
  return true;
}
