#pragma once
// CToolSurface (7, "superficie"): a planar outline drawn point by point into a surface. Once three
// points that are not in line are given, every further point must lie in their plane; a chosen
// rule projects each clicked point onto the work plane or onto that plane. The base of every tool
// that draws an outline (prism, pyramid, wall).
#include <functional>
#include <memory>

#include "OstrelaBIM/Tools/ToolPolyline.h"

class CToolSurface : public CToolPolyline {
 public:
  static constexpr UINT kRuleNone = 32310, kRuleVerticalToWorkPlane = 32311, kRuleOrthogonalToWorkPlane = 32312,
                        kRuleVerticalToOutline = 32313, kRuleOrthogonalToOutline = 32314;

  explicit CToolSurface(const ToolIdentity& identity) : CToolPolyline(identity) {}

  bool Activate(CIGDoc& document) override;
  bool OffersSplitWhileDrawing() const override { return true; }
  bool HasOutlineModes() const override { return m_planeKnown; }
  bool UndoLastPoint(CIGView& view) override;
  bool SetOutlineMode(UINT id) override { return m_pointRule = id, true; }
  UINT GetOutlineMode() const override { return m_pointRule; }
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  bool PrepareContextMenu(CMenu& popup, CMenu& menu) override;
  bool FinishInput(CIGView& view) override;
  // The cursor at the point, its window position the point's, and the tool's own move run there.
  void SetCursorPoint(CIGView& view, const CVector& point);
  const CVector& OutlineNormal() const { return m_normal; }

 protected:
  // The outline's click: false when the click was ignored or ended the input.
  bool TakeOutlinePoint(CIGView& view, UINT flags, POINT point);
  // The point the rule makes of the cursor point; false when there is no projection.
  bool ApplyPointRule(CIGView& view, CVector& point) const;
  // The plane of the first points not in line, once there are three of them.
  void FindOutlinePlane();
  // The signed distance of the cursor from the outline's plane through its first point.
  double HeightOfCursor() const;
  // The items of the outline step: close from three points, finish from two (when it can), undo
  // with points; then a separator when close or finish (or, with undoCounts, undo) was added.
  void AddOutlineItems(CMenu& popup, bool canFinish, bool undoCounts) const;
  // What the outline made for the surface under it: added with the tool data and the auxiliary
  // state, given to the surface, made the selection; then the points go and the tool restarts.
  void AddToSurfaceAndRestart(CIGView& view, std::unique_ptr<CEntity> entity,
                              const std::function<void(CEntity*)>& giveToSurface);

  UINT m_pointRule = kRuleNone;
  CVector m_normal{0, 0, 1};
  double m_plane[4] = {0, 0, 1, 0};
  bool m_planeKnown = false;
};
