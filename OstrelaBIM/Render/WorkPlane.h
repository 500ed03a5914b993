#pragma once
// A pane's work plane: the plane new points are placed on, with its grid's origin, rotation,
// steps and size and the matrices between the world, the plane and the grid, the grid's drawing
// and the snapping of points to its nodes.
#include <vector>

#include "OstrelaBIM/Geometry/InfoTree.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"

class CIGPane;
class CWnd;
class CWorkPlaneDialog;

// 0 for the normal (0, 0, 1), 1 for (0, 1, 0), 2 for (1, 0, 0), otherwise 6 (custom).
short ClassifyWorkPlaneNormal(const CVector& normal);

class CWorkPlane : public CObject {
  DECLARE_SERIAL(CWorkPlane)

 public:
  static constexpr DWORD kGridShown = 0x1, kSnapToGrid = 0x2, kOrtho = 0x10, kStepIncrements = 0x20,
                         kLeaveVertically = 0x40, kProjectPoints = 0x80;

  CWorkPlane() { UpdateMatrices(); }
  CWorkPlane(const CWorkPlane& other) = default;
  CWorkPlane& operator=(const CWorkPlane& other) = default;

  // Record version 1 on storing; versions 0, 1 and later ones on loading.
  void Serialize(CArchive& ar) override;
  // world-to-grid = world-to-plane x grid translation x grid rotation, and its inverse.
  virtual void UpdateMatrices();

  // Grids denser than this are neither drawn nor snapped to.
  static constexpr double kMostGridNodes = 2000000;
  // The node coordinates of one grid axis, from -h to h, h the half of the size rounded down to
  // an even number of steps; none for a step of 0 or less, or when the whole grid would exceed
  // kMostGridNodes.
  std::vector<float> GridLineX() const { return GridLine(m_sizeX, m_stepX); }
  std::vector<float> GridLineY() const { return GridLine(m_sizeY, m_stepY); }
  bool IsGridUsable() const;
  // Compiles the grid's nodes into the grid list (the axes in red and green, the other nodes in
  // the opposite of the clear colour); needs the rendering context, nothing without a list.
  void BuildGridList();
  void RebuildGridListIfShown();

  // The plane a x + b y + c z + d = 0; a null normal is kept as given.
  void SetPlane(double a, double b, double c, double d);
  // The nearest grid node, on the plane, to a world point of the plane; false (the point left as
  // it is) when the grid is not usable.
  bool SnapPoint(CVector& point);
  // The point of the line leaving the plane at `previous` (along the normal, or along +Z with
  // kLeaveVertically) nearest to where the window point meets the plane through `previous` that
  // faces the pane's viewer; `previous` itself when that line runs along the line of sight.
  virtual void MoveOffPlane(const CIGPane& pane, const CVector& previous, CVector& point, const POINT& windowPoint);
  // A new point after `previous` kept on the grid's X or Y line through it (snapped to the grid
  // first when snapping is on), or off the plane with Shift or `force`; its distance rounded to
  // whole steps with kStepIncrements. The window point follows the point; returns the projection's
  // result.
  virtual int ConstrainPoint(const CIGPane& pane, const CVector& previous, CVector& point, POINT& windowPoint,
                             bool force);
  // The window point picked on the plane snapped to the nearest node: the node in `point`, the
  // window point moved onto its projection.
  bool SnapToGrid(POINT& windowPoint, CVector& point);
  // The grid's origin at a point of the plane, and its X axis towards a second point.
  void SetGridOrigin(const CVector& p);
  void SetGridOriginAndDirection(const CVector& p, const CVector& q);
  // The plane becomes the XY plane of the system m, its grid starting at m's origin along m's X
  // axis.
  void SetFromMatrix(const CMat4x4& m);
  // The plane moved parallel through p, the grid's origin at p and its X axis towards q (projected
  // onto the plane); returns 1.
  int SetThroughPoints(const CVector& p, const CVector& q);
  // The angle in the plane (radians) of the direction from p to q, both projected onto it.
  double GetAngleInPlane(const CVector& p, const CVector& q);
  // The placement (local to world) of an object at a point of the plane, turned with the grid and
  // moved by a displacement in the plane's system.
  CMat4x4 GetPlacementMatrix(const CVector& point, const CVector& displacement) const;
  // One grid step for an arrow or page key, scaled by 0.1 with Shift, otherwise by 2 with Ctrl.
  CVector GetArrowKeyStep(UINT key) const;
  // Fills the dialog with this plane's values, or takes the dialog's (the grid list rebuilt when
  // the grid is shown).
  void ExchangeDialogData(CWorkPlaneDialog& dialog, bool toDialog);
  // Runs the dialog filled from this plane, or from `second` when `takeSecond`; the selection's
  // planes (a, b, c, d) are offered when given. IDOK takes the values, the designation's result
  // puts them into `second` for the document to reopen the dialog with, IDCANCEL changes nothing.
  int RunDialog(CWnd* parent, const double* selectionPlane, const double* orthogonalPlane, const double viewBack[4],
                CWorkPlane* second, bool takeSecond);
  // "Plano de trabajo" with its mode, normal and distance, then "Entramado" with its two states.
  virtual InfoTreeItem FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const;
  // Mode, plane, list, flags and grid values; not the matrices nor the reference point.
  void Copy(const CWorkPlane& other);

  short m_mode = 0;  // 0 XY, 1 XZ, 2 YZ, 3 follows the view, 4 selection, 5 orthogonal, 6 custom
  CVector m_normal{0, 0, 1};
  double m_offset = 0;
  double m_plane[4] = {0, 0, 1, 0};  // (normal, -offset)
  unsigned m_gridList = 0;
  DWORD m_flags = kStepIncrements;
  double m_originX = 0, m_originY = 0;
  double m_rotation = 0;
  double m_stepX = 0.2, m_stepY = 0.2, m_stepZ = 0.2;
  double m_sizeX = 25, m_sizeY = 25;
  CVector m_referencePoint;
  CMat4x4 m_worldToGrid, m_gridToWorld, m_worldToPlane, m_gridRotation, m_gridTranslation, m_scratch;

 private:
  std::vector<float> GridLine(double size, double step) const;
  static double GridIntervals(double size, double step);
  // The grid's z: the plane's, seen from the reference point.
  double GridZ() const;
};
