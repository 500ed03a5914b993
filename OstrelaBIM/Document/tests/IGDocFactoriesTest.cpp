// The entities the document makes from their data for the tools and the automation interface:
// what each holds, the parameter table the parametric ones are bound to, and that none of them
// enters the model.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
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
#include "OstrelaBIM/Model/Block.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// The check sits in the destructor so that it runs after each test, while the base's document is
// still alive. Tests built on this fixture must therefore not put entities on the layers
// themselves.
class Factories : public DocumentTest {
 protected:
  ~Factories() override { EXPECT_EQ(doc.m_layers.GetEntityCount(), 0) << "a factory registered what it made"; }
  int DefaultKey() { return doc.m_paramTables.GetDefaultTable(); }
};

// Four corners of a 2 by 2 square without repeating the first, so a base made from it has 4
// vertices and an area of 4.
const std::vector<CVector> kSquare = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};

TEST_F(Factories, ALineRunsBetweenItsTwoPoints) {
  const std::unique_ptr<CLine> line = doc.CreateLineFromPoints({1, 2, 3}, {4, 6, 3});
  ASSERT_TRUE(line);
  EXPECT_EQ(line->GetVertexCount(), 2);
  // The points differ by (3, 4, 0), so the length is 5. Handle 0 shows that the document gave the
  // line no number.
  EXPECT_DOUBLE_EQ(line->GetLength(), 5);
  EXPECT_EQ(line->GetHandle(), 0);
}

TEST_F(Factories, ABlockReferenceIsPlacedByItsMatrix) {
  std::vector<std::unique_ptr<CVector>> extra;
  // The reference points to this block and does not copy it, so the block has to outlive it.
  // Declared first, it is destroyed last.
  const std::unique_ptr<CBlock> block = doc.CreateBlock("Valvula", "", 0, CVector(), nullptr, extra);
  ASSERT_TRUE(block);
  CMat4x4 placement;
  // The matrix keeps its translation in the last row: m[3][0] moves along x, and m[3][2] in the
  // next test along z.
  placement.m[3][0] = 5;
  const std::unique_ptr<CBlockRef> reference = doc.CreateBlockRefFromBlock(*block, placement);
  ASSERT_TRUE(reference);
  EXPECT_EQ(reference->GetBlock(), block.get());
  EXPECT_TRUE(reference->GetInsertion().IsEqualTol(placement, 1e-12));
}

TEST_F(Factories, ARasterImageNeedsAPictureAndTakesItsPlacement) {
  CMat4x4 placement;
  placement.m[3][2] = 7;
  // A file that can't be read gives a null pointer, so callers must check the result before using
  // it.
  EXPECT_FALSE(doc.CreateRasterImageFromFile("/nonexistent/picture.png", placement));

  BTCImageObject picture;
  // The test encodes its own PNG of 400 by 200 pixels, so it depends on no file from outside.
  auto pixels = std::make_unique<BTCImageData>();
  ASSERT_TRUE(pixels->Create(400, 200, 32));
  picture.Attach(std::move(pixels));
  std::vector<BYTE> png;
  ASSERT_TRUE(picture.SaveToMemory(png, BTCODEC_PNG));
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "FactoriesRasterImage.png";
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the factory opens it.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));

  const std::unique_ptr<CRasterImage> placed = doc.CreateRasterImageFromFile(file.string().c_str(), placement);
  ASSERT_TRUE(placed);
  // The width of 2 follows from the 400 by 200 picture, as the caller passes no size. The 7 in z
  // comes from the placement.
  EXPECT_DOUBLE_EQ(placed->GetImageWidth(), 2);
  EXPECT_DOUBLE_EQ(placed->GetBox().m_min.z, 7);
  const std::unique_ptr<CRasterImage> unmoved = doc.CreateRasterImageFromFile(file.string().c_str(), CMat4x4());
  ASSERT_TRUE(unmoved);
  EXPECT_TRUE(unmoved->GetPlacement().IsIdentity());
  std::filesystem::remove(file);
}

TEST_F(Factories, PrismsAndPyramidsStandOnTheirBase) {
  const std::unique_ptr<CPrism> prism = doc.CreatePrism(kSquare, true, 3);
  ASSERT_TRUE(prism);
  EXPECT_EQ(prism->GetVertexCount(), 4);
  EXPECT_DOUBLE_EQ(prism->GetHeight(), 3);
  EXPECT_DOUBLE_EQ(prism->GetBaseArea(), 4);

  const std::unique_ptr<CParamPrism> parametric = doc.CreateParamPrism(kSquare, true, 3);
  ASSERT_TRUE(parametric);
  EXPECT_EQ(parametric->GetVertexCount(), 4);
  EXPECT_DOUBLE_EQ(parametric->GetHeight(), 3);
  EXPECT_EQ(parametric->ParametricQuery1(), DefaultKey());
  // DefaultKey is itself a request for the default table. A count of 1 after the factory and this
  // query shows that both share one table.
  EXPECT_EQ(doc.m_paramTables.GetCount(), 1) << "the default table made once";

  const std::unique_ptr<CPyramid> pyramid = doc.CreatePyramid(kSquare, true, {1, 1, 4}, 2);
  ASSERT_TRUE(pyramid);
  EXPECT_EQ(pyramid->GetVertexCount(), 4);
  // The height is the last argument, 2, and not the 4 in the z of the point passed with it.
  EXPECT_DOUBLE_EQ(pyramid->GetHeight(), 2);
  EXPECT_FALSE(doc.CreatePyramid({{0, 0, 0}, {1, 0, 0}}, true, {0, 0, 1}, 1)) << "a base needs three points";
}

TEST_F(Factories, ParametricSolidsAreBoundToTheDefaultTable) {
  const std::unique_ptr<CParamSphere> sphere = doc.CreateParamSphere({1, 1, 1}, {1, 1, 3});
  ASSERT_TRUE(sphere);
  // The radius is the distance from the first point to the second, from z = 1 to z = 3.
  EXPECT_DOUBLE_EQ(sphere->GetRadius(), 2);
  EXPECT_EQ(sphere->ParametricQuery1(), DefaultKey());

  const CVector corners[4] = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  const std::unique_ptr<CParamFace3D> face = doc.CreateParamFace3D(corners);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->GetCorner(2), CVector(1, 1, 1));
  EXPECT_EQ(face->ParametricQuery1(), DefaultKey());

  CTorus source(CVector(0, 0, 1), 5, 1, 0.5, 0, 90);
  // The source gets a handle to show that the parametric copy does not inherit it: the copy has
  // handle 0 but does know its document.
  source.SetHandle(77);
  const std::unique_ptr<CParamTorus> torus = doc.CreateParamTorus(source);
  ASSERT_TRUE(torus);
  EXPECT_EQ(torus->GetHandle(), 0);
  EXPECT_EQ(torus->GetDocument(), doc.m_layers.GetDocument());
  EXPECT_EQ(torus->ParametricQuery1(), DefaultKey());
  EXPECT_DOUBLE_EQ(torus->GetTorusRadius(), 5);
  // The angle passes through a text and back, hence a tolerance where the radius is compared as a
  // stored number.
  EXPECT_NEAR(torus->GetEndAngle(), source.GetEndAngle(), 1e-9) << "evaluated from its texts";
}

TEST_F(Factories, MeshesJoinTheVertexListsOfTwoEntities) {
  CLine axis(CVector(0, 0, 0), CVector(0, 0, 1));
  // Three points against the axis's two, so that the ruled mesh below has to even out the counts.
  const double xyz[] = {1, 0, 0, 2, 0, 1, 1, 0, 2};
  CLine profile(xyz, 3, 0);
  CNode single(CVector(3, 0, 0));

  const std::unique_ptr<CPolygonMesh> revolved = doc.CreateRevolutionMesh(axis, profile);
  ASSERT_TRUE(revolved);
  // The rows go round the axis and the columns follow the profile, one for each of its 3 points.
  EXPECT_EQ(revolved->GetRows(), 25);
  EXPECT_EQ(revolved->GetColumns(), 3);
  EXPECT_TRUE(revolved->IsClosedM());
  EXPECT_FALSE(doc.CreateRevolutionMesh(axis, single)) << "a profile of one point";
  EXPECT_FALSE(doc.CreateRevolutionMesh(single, profile)) << "an axis of one point";

  // One row per entity and as many columns as the longer list, 3. The axis has 2 points, so it is
  // divided evenly and its middle column falls at z = 0.5, while the profile keeps its own points.
  const std::unique_ptr<CPolygonMesh> ruled = doc.CreateRuledMesh(axis, profile);
  ASSERT_TRUE(ruled);
  EXPECT_EQ(ruled->GetRows(), 2);
  EXPECT_EQ(ruled->GetColumns(), 3);
  EXPECT_TRUE(ruled->Vertex(0, 1).IsEqual(CVector(0, 0, 0.5), 1e-12)) << "the axis resampled at its middle";
  EXPECT_TRUE(ruled->Vertex(1, 1).IsEqual(CVector(2, 0, 1), 1e-12));
  // A single point is refused on either side.
  EXPECT_FALSE(doc.CreateRuledMesh(single, profile));
  EXPECT_FALSE(doc.CreateRuledMesh(profile, single));
}

}  // namespace
