/*
 * Builds a model with an entity of each kind the exports must handle, for tests that compare what
 * comes out. Put adds an entity to the document and colours it; BuildEveryKind calls it for simple
 * shapes first, then for references to blocks registered through AddBlock. The wall and its window
 * go in by other routes, as the window needs a wall already in the document. UseLayer has to run
 * before, because Layer finds the target by the handle it stores.
 */
#include "OstrelaBIM/Control/tests/methods/EveryKindModel.h"

#include <cmath>

#include "OstrelaBIM/Entities/Arc.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Entities/ParamSphere.h"
#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/Pyramid.h"
#include "OstrelaBIM/Entities/Sphere.h"
#include "OstrelaBIM/Entities/Torus.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace bim::test {

CLayer* EveryKindControl::Layer() { return Document().m_layers.FindLayer(m_layer); }

void EveryKindControl::Put(CEntity* entity, CLayer* layer) {
  // Taken before the entity is added, so it does not count itself: with 0 entities the colour is
  // 1, with 5 it is 6, with 6 it is 1 again. It is set after adding, or the layer's colour would
  // replace it.
  const short colour = short(1 + Document().m_layers.GetEntityCount() % 6);
  ASSERT_NE(Document().AddEntity(entity, false, layer ? layer : Layer(), 0), 0);
  entity->SetColor(colour);
}

CBlock* EveryKindControl::AddBlock(const char* name, CObArray& contents) {
  auto* block = new CBlock(name, "", 0, contents, nullptr);
  // EXPECT and not ASSERT, since the method returns a value. The block is returned even if this
  // fails.
  EXPECT_GT(Document().m_blocks.AddBlock(block), 0);
  return block;
}

void EveryKindControl::BuildEveryKind() {
  Put(new CFace3D({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0));
  Put(new CLine(CVector(0, 0, 0), CVector(3, 4, 5)));
  // Four points of three coordinates each; the count passed below must match.
  const double zigzag[] = {0, 0, 0, 1, 1, 0, 2, 0, 0, 3, 1, 1};
  Put(new CLine(zigzag, 4, 0));
  Put(new CArc(CVector(1, 2, 3), 4, 0.5, 2.5, CVector(0, 1, 1), 0.75));
  Put(new CCircle(CVector(1, 2, 0), 3, CVector(0, 0, 1), 2, 12));
  const double profile[] = {1, 0, 0, 2, 0, 1, 1, 0, 2};
  Put(new CPolygonMesh(CPolygonMesh::Revolution(CVector(0, 0, 0), CVector(0, 0, 1), profile, 3, 4)));
  const double base[] = {0, 0, 2, 0, 2, 3, 0, 3};
  Put(new CPrism(base, 4, 1, 2.5));
  Put(new CParamPrism(CPrism(base, 4, 4, 1), 100));
  Put(new CTorus(CVector(0, 1, 1), 4, 0.5, 0.25, 0.5, 2));
  Put(new CParamTorus(CTorus(CVector(0, 0, 1), 5, 1, 1, 0, 1.5), 100));
  // release() gives up ownership, as Put takes a plain pointer.
  Put(CPyramid::FromData({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, true, CVector(1, 1, 3), 1.5).release());
  Put(new CSphere(CVector(9, 0, 0), CVector(10, 0, 0)));
  Put(new CPoint3D(CVector(7, 8, 9), 0));
  Put(new CNode(CVector(6, 0, 0)));
  ASSERT_NE(AddSurface(20, 0, 24, 3, 0.5), 0);
  const double cloud[] = {30, 0, 0, 31, 0, 0.5, 31, 1, 1, 30, 1, 0.2};
  // Indices into the four points, from 0: two triangles that share the edge between points 0 and
  // 2.
  const int triangles[] = {0, 1, 2, 0, 2, 3};
  PointsCloudArrays arrays;
  arrays.points = cloud;
  arrays.count = 4;
  arrays.triangles = triangles;
  arrays.triangleCount = 2;
  Put(new CPointsCloud(arrays));
  std::vector<double> wallPoints{0, 10, 0, 6, 10, 0}, up{0, 0, 1};
  const LONG wall = CallLong(2601, {CComVariant(LONG(2)), CComVariant(wallPoints.data()), CComVariant::Bool(false),
                                    CComVariant(up.data()), CComVariant(3.0), CComVariant(0.2), CComVariant(0.0),
                                    CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant::Bool(false)});
  auto* host = dynamic_cast<CWall*>(Document().FindEntity(wall));
  ASSERT_NE(host, nullptr);
  auto* window = new CWallOpeningWindow;
  // The window sits at x = 2 on a wall running from x = 0 to 6 at y = 10. It is placed and
  // attached before the document receives it.
  window->PlaceOnWall(host, 0, CVector(2, 10, 0));
  window->AttachToWall(host, 0);
  ASSERT_NE(Document().AddEntity(window, false, nullptr, 0), 0);

  CObArray valveParts;
  valveParts.Add(new CFace3D({0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, 0));
  // The last corner repeats the third, which makes this face a triangle.
  valveParts.Add(new CFace3D({0, 0, 0}, {2, 0, 0}, {1, 0, 1}, {1, 0, 1}, 0));
  static_cast<CEntity*>(valveParts[1])->SetColor(5);
  CBlock* valve = AddBlock(kValve, valveParts);
  CMat4x4 lifted;
  // The fourth row holds the translation, so the valve inside the filter stands 1 higher.
  lifted.m[3][2] = 1;
  CObArray filterParts;
  filterParts.Add(new CBlockRef(*valve, lifted));
  filterParts.Add(new CLine(CVector(0, 0, 0), CVector(0, 0, 1)));
  CBlock* filter = AddBlock("Filtro", filterParts);
  m_turned.SetRotationZ(M_PI / 2);
  // Written after the rotation, so the valve turns about its own origin, which then lands at (10,
  // 0, 0).
  m_turned.m[3][0] = 10;
  Put(new CBlockRef(*valve, m_turned));
  Put(new CBlockRef(*valve, CMat4x4()));
  Put(new CBlockRef(*filter, CMat4x4()));

  CLayer* hidden = Document().m_layers.CreateLayer("Oculta", 4, 0);
  Put(new CFace3D({0, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 1, 5}, 0), hidden);
}

}  // namespace bim::test
