#pragma once
// CToolPolyline (5, "polilínea"): points clicked one by one into a list shown as a rubber band,
// undone from the last, closed and finished into one linear element; the input many tools build
// on. CToolDrawLine (4, "línea"): one linear element per segment as the user clicks, chained
// from the last point, optionally several parallel lines at once, split where it crosses others.
#include <vector>

#include "OstrelaBIM/Tools/ToolDraw.h"

class CToolPolyline : public CToolDraw {
 public:
  explicit CToolPolyline(const ToolIdentity& identity) : CToolDraw(identity) {}

  void ResetInput() override;
  bool UndoLastPoint(CIGView& view) override;
  void DrawRubberBand(CIGView& view) override;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  void OnKeyDown(CIGView& view, UINT key, UINT repeat, UINT flags) override;
  bool PrepareContextMenu(CMenu& popup, CMenu& menu) override;
  bool FinishInput(CIGView& view) override;
  bool CloseInput(CIGView& view) override;
  virtual bool HasPoints() const { return !m_points.empty(); }
  const std::vector<CVector>& Points() const { return m_points; }
  bool IsClosed() const { return m_closed; }

 protected:
  // The rubber band of the points and the cursor, or the closed loop of the points.
  void DrawPointsBand() const;
  // Drops the last point: the anchor takes it, the base the new last one.
  void DropLastPoint(CIGView& view);
  // The tool's cursor picture above each point (small spheres where there is no picture).
  void DrawPointMarks(const std::vector<CVector>& points);
  // Nothing took the input: the message (a string of the tools' table), the points dropped and
  // the tool ended, back to the selection tool.
  void RefuseInput(CIGView& view, UINT message);

  std::vector<CVector> m_points;
  bool m_closed = false;
};

class CToolDrawLine : public CToolPolyline {
 public:
  explicit CToolDrawLine(const ToolIdentity& identity) : CToolPolyline(identity) {}

  void ResetInput() override;
  bool Activate(CIGDoc& document) override { return CTool::Activate(document); }
  bool OffersSplitWhileDrawing() const override { return !m_multipleLines; }
  bool HighlightsEntityUnderCursor() const override { return IsToolNumber(tool_ids::kLine) && GetToolData() != 0; }
  bool UndoLastPoint(CIGView& view) override;
  void DrawRubberBand(CIGView& view) override;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnKeyDown(CIGView& view, UINT key, UINT repeat, UINT flags) override;
  bool PrepareContextMenu(CMenu& popup, CMenu& menu) override;
  bool FinishInput(CIGView& view) override;
  bool OnToolCommand(CIGView& view, UINT id) override;
  bool OnUpdateToolCommand(CIGView& view, CCmdUI& state) override;
  bool HasPoints() const override { return m_points.size() >= 2; }

  // One linear element between the points, split where it meets others when the switch is on.
  void CreateSingleLine(CIGView& view, const CVector& start, const CVector& end);
  // A single line, or the parallel lines of one segment joined to the previous segment's.
  void CreateSegment(CIGView& view, const CVector& start, const CVector& end);
  bool IsMultipleLines() const { return m_multipleLines && (m_countAcross > 1 || m_countUp > 1); }

  // A line of a segment in multiple mode: its place across and up, its ends as computed and as
  // joined to the neighbouring segments, and the element made of it.
  struct LineRecord {
    int across = 0, up = 0;
    CVector start, end, joinedStart, joinedEnd;
    int handle = 0;
  };
  struct SegmentRecord {
    CVector direction, across, up;
    std::vector<LineRecord> lines;
  };
  // The parallel lines of a segment; false when start equals end.
  bool ComputeMultipleLines(const CVector& start, const CVector& end, SegmentRecord& record) const;
  // The new lines meet the previous segment's lines where they cross.
  void JoinWithPrevious(SegmentRecord& record);
  const std::vector<SegmentRecord>& Segments() const { return m_segments; }

  int m_multipleLines = 0;
  int m_countAcross = 2, m_countUp = 1;
  double m_spacingAcross = 0.2, m_spacingUp = 0.2;
  int m_referenceIndex = 0;

 private:
  std::vector<SegmentRecord> m_segments;
};
