// Entities made from their data for the tools, the automation interface and other document
// operations; none of them enters the model here.
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/ParamFace3D.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Entities/ParamSphere.h"
#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/Pyramid.h"
#include "OstrelaBIM/Entities/RasterImage.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Model/Face3D.h"

namespace {

// A revolution mesh has this many rows round its axis.
constexpr int kRevolutionSegments = 25;
// A mesh needs at least two points along each row.
constexpr std::size_t kMinimumMeshPoints = 2;

std::vector<CVector> VerticesOf(const CEntity& entity) {
  std::vector<CVector> vertices;
  CVector vertex;
  while (entity.GetVertex(int(vertices.size()), vertex)) vertices.push_back(vertex);
  return vertices;
}

}  // namespace

CFace3D* CIGDoc::CreateFace3D(const CVector corners[4]) {
  return new CFace3D(corners[0], corners[1], corners[2], corners[3], 0);
}

CNode* CIGDoc::CreateNode(const CVector& point) { return new CNode(point); }

std::unique_ptr<CLine> CIGDoc::CreateLineFromPoints(const CVector& first, const CVector& second) {
  return std::make_unique<CLine>(first, second);
}

std::unique_ptr<CBlockRef> CIGDoc::CreateBlockRefFromBlock(CBlock& block, const CMat4x4& placement) {
  return std::make_unique<CBlockRef>(block, placement);
}

std::unique_ptr<CRasterImage> CIGDoc::CreateRasterImageFromFile(const CString& path, const CMat4x4& placement) {
  std::unique_ptr<CRasterImage> image = CRasterImage::FromFile(path, 0);
  if (image && !placement.IsIdentity()) image->Transform(placement);
  return image;
}

std::unique_ptr<CPrism> CIGDoc::CreatePrism(const std::vector<CVector>& points, bool closed, double height) {
  return std::make_unique<CPrism>(points, closed, height);
}

std::unique_ptr<CParamPrism> CIGDoc::CreateParamPrism(const std::vector<CVector>& points, bool closed,
                                                      double height) {
  return std::make_unique<CParamPrism>(CPrism(points, closed, height), m_paramTables.GetDefaultTable());
}

std::unique_ptr<CPyramid> CIGDoc::CreatePyramid(const std::vector<CVector>& base, bool closed, const CVector& apex,
                                                double height) {
  return CPyramid::FromData(base, closed, apex, height);
}

std::unique_ptr<CParamSphere> CIGDoc::CreateParamSphere(const CVector& centre, const CVector& pointOnSphere) {
  return std::make_unique<CParamSphere>(centre, pointOnSphere, m_paramTables.GetDefaultTable());
}

std::unique_ptr<CParamTorus> CIGDoc::CreateParamTorus(const CTorus& torus) {
  const int key = m_paramTables.GetDefaultTable();
  auto made = std::make_unique<CParamTorus>(torus, key);
  made->RegenerateWithTable(m_paramTables.FindTable(key));
  made->SetDocument(m_layers.GetDocument());
  made->SetHandle(0);
  return made;
}

std::unique_ptr<CParamFace3D> CIGDoc::CreateParamFace3D(const CVector corners[4]) {
  return std::make_unique<CParamFace3D>(corners, m_paramTables.GetDefaultTable());
}

std::unique_ptr<CPolygonMesh> CIGDoc::CreateRevolutionMesh(const CEntity& axis, const CEntity& profile) {
  CVector a, b;
  if (!axis.GetVertex(0, a) || !axis.GetVertex(1, b)) return nullptr;
  const std::vector<CVector> points = VerticesOf(profile);
  if (points.size() < kMinimumMeshPoints) return nullptr;
  std::vector<double> xyz;
  xyz.reserve(3 * points.size());
  for (const CVector& p : points) xyz.insert(xyz.end(), {p.x, p.y, p.z});
  return std::make_unique<CPolygonMesh>(
      CPolygonMesh::Revolution(a, b, xyz.data(), int(points.size()), kRevolutionSegments));
}

std::unique_ptr<CPolygonMesh> CIGDoc::CreateRuledMesh(const CEntity& first, const CEntity& second) {
  const std::vector<CVector> from = VerticesOf(first), to = VerticesOf(second);
  if (from.size() < kMinimumMeshPoints || to.size() < kMinimumMeshPoints) return nullptr;
  return std::make_unique<CPolygonMesh>(CPolygonMesh::Ruled(from, first.IsClosed(), to, second.IsClosed()));
}
