#pragma once
// CToolDraw: the base of the tools that make entities from points. Reference points and the grid
// act on its cursor, it keeps the split-while-drawing switch, and a right click shows the point
// menu (reference-point kind, coordinates, work plane, continuous tool, cancel) to which each tool
// adds its own items.
#include <vector>

#include "OstrelaBIM/Document/Tool.h"

class CToolDraw : public CTool {
 public:
  explicit CToolDraw(const ToolIdentity& identity) : CTool(identity) {}

  bool UsesReferencePoints() const override { return true; }
  bool UsesGridSnap() const override { return true; }
  bool GetSplitMode() const override { return m_splitWhileDrawing != 0; }
  void SetSplitMode(bool on) override { m_splitWhileDrawing = on ? 1 : 0; }
  void OnRButtonDown(CIGView& view, UINT flags, POINT point) override;

 protected:
  // Adds the new element with the tool data (cut where it crosses others with split), makes what
  // it became the selection and redraws; the model takes the element. The handles it became.
  std::vector<int> AddLineAndSelect(CEntity* element, bool split);
  // Event 22, then the same tool again in continuous mode or the selection tool.
  void ReportAndRestart(CIGView& view);
  // The new entity added with the tool data and made the selection (none: nothing added), then
  // ReportAndRestart.
  void AddEntityAndRestart(CIGView& view, CEntity* entity);
  // Draws a preview entity in the colour with the depth test on.
  static void DrawPreview(CEntity& entity, short colour);
  // The colour of the document's table nearest to the tools' grey.
  short ToolGreyIndex() const;
  // The anchor follows a cursor that moved during the input, and the view repaints.
  void FollowCursor(CIGView& view);

  int m_splitWhileDrawing = 1;
};
