#pragma once
// The cells of a waffle slab: its plan rectangle cut into cells at the two rib spacings, each with a
// small grid of coffers (the recesses between the ribs) in a square zone centred in the cell. All of
// it is derived data the slab rebuilds with its lines; only the parameters come from outside.
#include <array>
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "Platform/Core/SmallBlocks.h"

class CSurface;
class GLUtesselator;
class ITriangleSink;

// One coffer: its grid quad shrunk inwards by 1 % of its shorter side.
class CSurfaceCellCoffer : public CObject {
  DECLARE_SERIAL(CSurfaceCellCoffer)

 public:
  KV_SMALL_BLOCKS(CSurfaceCellCoffer)
  CSurfaceCellCoffer() = default;
  CSurfaceCellCoffer(const CVector& p0, const CVector& p1, const CVector& p2, const CVector& p3);
  int GetMemorySize() const { return 128; }
  std::array<CVector, 4> corners;
};

class CSurfaceCell : public CObject {
  DECLARE_SERIAL(CSurfaceCell)

 public:
  KV_SMALL_BLOCKS(CSurfaceCell)
  CSurfaceCell() = default;
  // Corners C0 = origin, C0 + U, C0 + U + V, C0 + V (plan points).
  CSurfaceCell(const CVector& origin, const CVector& u, const CVector& v);

  // Corners, grid size, grid points, mask and count; the 3D points stay as they are.
  virtual void Assign(const CSurfaceCell& other);
  // Corners, grid size, counts and the grid and mask moved out of another cell.
  void TakeLayout(CSurfaceCell& other);
  virtual int GetMemorySize() const;
  // The cell's geometry is not handed out: nothing is written, and the answer is 1.
  virtual int GetCellGeometry(double* points, int* counts, int capacity) const;
  virtual int GetCofferCount() const { return m_cofferCount; }
  // The four bottom points of coffer i as 12 doubles; 0 below 12 or past the coffers.
  virtual int GetCoffer3D(int index, int spare, double* out, int capacity) const;
  // The four grid points of coffer i as 8 doubles; 0 past the coffers.
  virtual int GetCoffer2D(int index, double* out) const;

  // The coffer grid of cols x rows in the square zone of side `zone` at the margins (a, b) from
  // C0 along u and v; a coffer stands where its corners and three inner points pass the surface's
  // zone test (every point does when `clear`). The coffer count.
  int ComputeCoffers(const CSurface& surface, double zone, double spacing1, double spacing2, const CVector& u,
                     const CVector& v, double a, double b, int cols, int rows, bool hollow, bool clear);
  // The boxes between zBase and zBase + depth through the matrix.
  void BuildCofferBoxes(double depth, double zBase, const CMat4x4& m);
  void BuildFlatCoffers(double z, const CMat4x4& m);
  // The grid over the whole cell, the mask and counts kept.
  void RebuildGridOverCell();

  const std::array<CVector, 4>& GetCorners() const { return m_corners; }
  int GetCols() const { return m_cols; }
  int GetRows() const { return m_rows; }
  const std::vector<CVector>& GetGridPoints() const { return m_grid; }
  const std::vector<BYTE>& GetMask() const { return m_mask; }
  const std::vector<CSurfaceCellCoffer>& GetCoffers() const { return m_coffers; }
  const std::vector<CVector>& GetBottomPoints() const { return m_bottom; }
  const std::vector<CVector>& GetTopPoints() const { return m_top; }
  const std::vector<CVector>& GetFlatPoints() const { return m_flat; }

  // ---- Drawing (nothing without coffers; solid when the flags hold 8)
  void Draw(bool hollow, bool edges, DWORD flags) const;
  void DrawEdges(DWORD flags) const;
  void DrawColoured(bool hollow, COLORREF first, COLORREF second) const;
  void AddCofferContours(GLUtesselator* tessellator) const;
  void ExportCofferFaces(ITriangleSink& collector) const;

 private:
  // Corners, grid size and coffer count.
  void SetSizes(const CSurfaceCell& other);
  // Grid index of the corner (j, k) of the coffer found at `index` in mask order; -1 for none.
  int FindCofferCorner(int index) const;
  void BuildCoffersFrom(const std::vector<CVector>& points);
  std::array<int, 4> CornerIndices(int e) const { return {e, e + 1, e + m_cols + 2, e + m_cols + 1}; }
  // f(bottom, top) with the four corners of each present coffer's box, in mask order.
  template <class F>
  void ForEachCofferBox(F&& f) const;

  std::array<CVector, 4> m_corners;
  std::vector<CVector> m_grid;  // plan points, (rows + 1) x (cols + 1)
  std::vector<BYTE> m_mask;     // rows x cols
  int m_cofferCount = 0;
  int m_cols = 0, m_rows = 0;
  std::vector<CVector> m_bottom, m_top, m_flat;
  std::vector<CSurfaceCellCoffer> m_coffers;
};

class CSurfaceCellsTable : public CObject {
  DECLARE_SERIAL(CSurfaceCellsTable)

 public:
  CSurfaceCellsTable() = default;
  CSurfaceCellsTable(const CSurfaceCellsTable& other) { *this = other; }
  CSurfaceCellsTable& operator=(const CSurfaceCellsTable& other);

  virtual int GetMemorySize() const;
  // New cells over the surface's plan rectangle; false (no cells) without both spacings.
  bool Build(const CSurface& surface);
  int BuildCofferBoxes(double zBase, const CMat4x4& m);
  int BuildFlatCoffers(double z, const CMat4x4& m);
  int RebuildGridsOverCells();
  bool IsPointInAnyCoffer(double x, double y) const;
  bool HasSameCellInfo(double auxiliary, double zone, double depth, int countB, int hollow) const;
  void DeleteCells() { m_cells.clear(); }

  void Draw(bool edges, DWORD flags) const;
  void DrawEdges(DWORD flags) const;
  void DrawColoured(COLORREF first, COLORREF second) const;
  // Mode 0 every cell's coffer contours, 1 only for hollow coffers.
  void AddCofferContours(GLUtesselator* tessellator, int mode) const;
  int ExportCofferFaces(ITriangleSink& collector) const;

  int GetCellCount() const { return int(m_cells.size()); }
  const CSurfaceCell* GetCell(int index) const {
    return index >= 0 && index < GetCellCount() ? m_cells[std::size_t(index)].get() : nullptr;
  }
  const std::array<CVector, 4>& GetRectangle() const { return m_rectangle; }

  // The parameters SetSurfaceCellInfo sets.
  int cofferCountA = 1;
  int cofferCountB = 3;
  int hollowCoffers = 0;
  double auxiliaryDimension = 0.6;
  double cofferZoneSize = 0.6;
  double cofferDepth = 0.25;

 private:
  void AddCell(const CSurface& surface, const CVector& r0, int j, int i, const CVector& u, const CVector& v);

  std::array<CVector, 4> m_rectangle;
  double m_spacing1 = 0, m_spacing2 = 0;
  CVector m_axisU{0, 0, 0}, m_axisV{0, 0, 0};
  std::vector<std::unique_ptr<CSurfaceCell>> m_cells;
};
