#pragma once
// CPolygonMesh: "Malla poligonal", a surface given as M rows of N points, optionally closed along
// the rows' sequence (M) and along each row (N); made by revolving a profile about an axis, by
// sweeping a section along a path, or as a moved copy. Drawn as lit strips or as grid lines.
#include <array>
#include <vector>

#include "OstrelaBIM/Model/Entity.h"

class CPolygonMesh : public CEntity {
  DECLARE_SERIAL(CPolygonMesh)

 public:
  CPolygonMesh();
  // The profile (x, y, z triples) turned about the line a-b: row b by b × 2π / divisions, closed
  // along M; no rows for fewer than one division.
  static CPolygonMesh Revolution(const CVector& a, const CVector& b, const double* profile, int profileCount,
                                 int divisions);
  // rows x columns vertices (x, y, z triples, row after row), closed along M (the rows' sequence)
  // and N (along each row) as asked; no vertex for fewer than one row or column.
  static CPolygonMesh Grid(const double* xyz, int rows, int columns, bool closedM, bool closedN);
  // The section (x, y, z triples) carried along the path, one row per path point, turned with the
  // path's tangent. A path of fewer than two points gives an empty mesh.
  static CPolygonMesh Sweep(const double* path, int pathCount, bool pathClosed, const double* section,
                            int sectionCount, bool sectionClosed);
  // Two rows, one along each point list; the list with fewer points is resampled evenly along its
  // length (round the loop when closed) to as many as the other has. Closed along N when both
  // lists are; fewer than two points in either give an empty mesh.
  static CPolygonMesh Ruled(const std::vector<CVector>& first, bool firstClosed, const std::vector<CVector>& second,
                            bool secondClosed);
  CPolygonMesh(const CPolygonMesh& source, const CMat4x4& m);
  ~CPolygonMesh() override;

  int GetRows() const { return m_rows; }
  int GetColumns() const { return m_columns; }
  bool IsClosedM() const { return m_closedM != 0; }
  bool IsClosedN() const { return m_closedN != 0; }
  const std::vector<CVector>& GetVertices() const { return m_vertices; }
  const CVector& Vertex(int row, int column) const { return m_vertices[size_t(row) * m_columns + column]; }
  bool FreeVertices();
  // The grid's quads, four corners each, in the order Explode makes its faces.
  std::vector<std::array<CVector, 4>> GetQuads() const;
  // The same quads under m (none: as they are).
  std::vector<std::array<CVector, 4>> GetQuadsUnder(const CMat4x4* m) const;
  // The vertices under m into the render array; the vertex count.
  int BuildRenderPoints(const CMat4x4* m);

  // ---- Entity interface
  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  int CloneTransformed(CObArray& out, const CMat4x4& m) const override;
  int GetMemorySize() const override;
  DWORD GetEntityType() const override { return 0x2000000; }
  CString GetTypeName() const override { return "Malla poligonal"; }
  bool IsPolygonMesh() const override { return true; }
  void UpdateBoundingCube() override;
  bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const override;
  int BuildRenderArrays() override { return BuildRenderPoints(nullptr); }
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  void DrawWireframe(DWORD viewOptions) override;
  void DrawFaces(DWORD viewOptions) const override;
  void DrawEdges(DWORD viewOptions) const override;
  void BuildDisplayList() override;
  // Every quad as a face; 1 when it wrote one.
  int WriteSKP(CSKP& skp, const CMat4x4* m) const override;
  // Every quad a closed filled polygon; its style that of a face.
  int WriteKML(CKmlWriter& file, const CMat4x4* m) const override;
  void CollectKMLStyles(CKmlStyles& styles) const override;
  // Every quad a face.
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const override;
  // Its grid: every row, then every column, each round when closed that way.
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;
  int Transform(const CMat4x4& m) override;
  int Explode(CObArray& out) const override;
  int CollectReferencePoints(void* context) const override;

 private:
  void AssignGrid(const CPolygonMesh& other);
  void DrawGridLines(const CVector* points) const;
  // Highlighted: lit strips column by column, both faces, rows alternating between the two
  // highlight colours; or, as lines, rows and columns whose vertices alternate between them.
  void DrawShadedStrips(const CVector* points) const;
  void DrawHighlightedGridLines(const CVector* points) const;
  // Points (rowA, columnA) and (rowB, columnB) after the normal of the first face about them
  // that has one, turned by the sign.
  void EmitStripPair(const CVector* points, int columnA, int rowA, int columnB, int rowB, int sign) const;

  BYTE m_closedM = 0;
  BYTE m_closedN = 0;
  int m_rows = 0;
  int m_columns = 0;
  std::vector<CVector> m_vertices;
};
