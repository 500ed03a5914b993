#pragma once
// CToolTrim: the selected lines, surfaces, prisms and 3D faces cut along the band a clicked fence
// sweeps along its plane's normal. The plane is the work plane until three points that are not in
// line fix another; while the fence is drawn the pieces the cut would make of the selected
// surfaces and prisms are shown in alternating colours.
#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Tools/ToolEdit.h"

class CToolTrim : public CToolEdit {
 public:
  // The colours of the previewed pieces; every piece past the table takes the last one.
  static constexpr short kPieceColours[] = {201, 73, 50, 52, 60, 62, 70, 72, 80, 82,
                                            90, 92, 100, 102, 110, 112, 120, 122, 130, 132};
  static constexpr float kPreviewOffset = -2.0f;
  // The colour of the previewed piece j (0-based).
  static short PieceColour(std::size_t j) { return kPieceColours[std::min(j, std::size(kPieceColours) - 1)]; }

  explicit CToolTrim(const ToolIdentity& identity) : CToolEdit(identity) {}
  ~CToolTrim() override;

  bool OffersCopyMode() const override { return false; }
  void ResetInput() override;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  void OnKeyDown(CIGView& view, UINT key, UINT repeat, UINT flags) override;
  bool UndoLastPoint(CIGView& view) override;
  bool CloseInput(CIGView& view) override;
  bool FinishInput(CIGView& view) override;
  bool PrepareContextMenu(CMenu& popup, CMenu& menu) override;
  void DrawScene(CIGView&) override {}
  void DrawRubberBand(CIGView& view) override;
  // The pieces the fence would make of the selected surfaces and prisms, drawn and dropped; the
  // colours they took, for tests.
  virtual std::vector<short> PreviewPieces(CIGView& view, const CVector& direction);

  const CVectorPtrArray& FencePoints() const { return m_fence; }
  const CPlane& FencePlane() const { return m_plane; }
  bool IsPlaneFixed() const { return m_planeFixed != 0; }

 private:
  void DeleteFence();

  CVectorPtrArray m_fence;
  CPlane m_plane;
  int m_closed = 0;
  int m_planeFixed = 0;
};
