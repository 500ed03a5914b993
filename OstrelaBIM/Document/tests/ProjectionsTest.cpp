/*
 * Projects test entities through the document and checks which of them arrive, under which view
 * options, and what is left in the polygon list or the drawing file. The doubles stand at the
 * receiving end: one notes each call and adds a polygon, the other writes a polyline whose text
 * can be found in the file. The tests also cover the matrix made from the view's quaternion and
 * the cages of grouped members. Drawing files go to the temporary folder and are removed by the
 * test that made them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Model/OpenDWG.h"
#include "OstrelaBIM/Exchange/PolygonsList.h"
#include "OstrelaBIM/Geometry/Quaternion.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Group.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"

namespace {

// A unit square facing the viewer, noting each projection it is added to and the view's options.
class CProjectedSquare : public CTestKind {
 public:
  // Each call adds exactly one polygon, so the document's polygon count equals the number of
  // squares projected. The method is const, which is why its notes are kept in mutable members.
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4*, DWORD viewOptions) const override {
    ++added;
    view = viewOptions;
    const CVector corners[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    projector.AddPolygon(GetHandle(), corners, 4, CVector(0, 0, 1), 1, 0);
    return 1;
  }
  mutable int added = 0;
  mutable DWORD view = 0;
};

// A kind whose footprint is its outline in plan.
class COutlined : public CTestKind {
 public:
  int WriteFootprint(bim::COpenDWG& writer, const CString&, int, const CMat4x4*) const override {
    writer.AddPolyline({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, true, true, 3, "Huella");
    return 1;
  }
};

class ProjectionsTest : public DocumentTest {
 protected:
  // The flag is set before the square enters the document.
  CProjectedSquare* Square(bool leftOut) {
    auto* square = new CProjectedSquare;
    square->SetFlags(entity_flags::kNotInProjectionDetails, leftOut);
    doc.AddEntity(square, false, plain, 0);
    return square;
  }
  // A file that is missing gives an empty string, the same as an empty file, which lets a test
  // check that nothing was written.
  static std::string Read(const CString& path) {
    std::ifstream file(path.GetString());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
};

TEST_F(ProjectionsTest, EntitiesFlaggedOutOfProjectionsAreLeftOut) {
  CProjectedSquare* in = Square(false);
  CProjectedSquare* out = Square(true);
  // The last handle belongs to no entity; it is passed over and the other handles are still
  // handled.
  const int handles[] = {in->GetHandle(), out->GetHandle(), 987654};

  doc.ComputeProjection(handles, 3, CQuaternion(0, 0, 0, 1), 1, 1, 0);

  EXPECT_EQ(in->added, 1);
  EXPECT_EQ(out->added, 0);
  ASSERT_NE(doc.m_polygons, nullptr);
  EXPECT_EQ(doc.m_polygons->GetPolygonCount(), 1);
}

TEST_F(ProjectionsTest, EntitiesProjectUnderTheActivePanesFlags) {
  CProjectedSquare* square = Square(false);
  const int handles[] = {square->GetHandle()};
  const CString folder = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
  const CIGDoc::CProjectionFile first{folder + "/vista-visible.dxf"}, second{folder + "/vista-oculta.dxf"};
  // Both roads, to the polygon list and to the two files, must hand the square the same options.
  const std::function<void()> projections[] = {
      [&] { doc.ComputeProjection(handles, 1, CQuaternion(0, 0, 0, 1), 1, 1, 0); },
      [&] { doc.CreateProjectionInDrawingFiles(handles, 1, CQuaternion(0, 0, 0, 1), first, second, 0, FALSE, 0); },
  };
  for (const DWORD flags : {DWORD(0), DWORD(kViewSolid | 0x1000)}) {
    doc.m_panes[0].SetFlags(flags);
    for (const auto& project : projections) {
      // Every bit is set to the opposite of what is expected, so a value left from the pass
      // before, or a projection that never reaches the square, fails the check.
      square->view = ~flags;
      project();
      EXPECT_EQ(square->view, flags);
    }
  }
  std::remove(first.path.GetString());
  std::remove(second.path.GetString());
}

TEST_F(ProjectionsTest, TheViewIsTheInverseOfTheQuaternionsRotation) {
  // A quarter turn about Z, given unnormalised: the view turns x back onto -y.
  const double half = std::sqrt(0.5) * 3;
  // Both parts are about 2.121, which gives a length of 3. The matrix has to divide that out, or
  // the result would miss the unit vector (0, -1, 0) by far more than 1e-12.
  const CMat4x4 view = CIGDoc::ProjectionViewMatrix(CQuaternion(0, 0, half, half));
  double p[3] = {1, 0, 0};
  view.TransformPoint3(p);
  EXPECT_NEAR(p[0], 0, 1e-12);
  EXPECT_NEAR(p[1], -1, 1e-12);
  EXPECT_NEAR(p[2], 0, 1e-12);
}

TEST_F(ProjectionsTest, AFootprintIsWrittenOnlyWithEntitiesAndAName) {
  const int handle = doc.AddEntity(new COutlined, false, plain, 0);
  const CString path = CString(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/huella.dxf";
  // A file left by an earlier run would make the check that nothing was written fail.
  std::remove(path.GetString());
  const int handles[] = {handle};
  const int unknown[] = {987654};

  // An empty name, a count of zero and a handle without an entity are each refused before the file
  // at path comes into being.
  EXPECT_FALSE(doc.CreateEntitiesFootprintInDrawingFile(handles, 1, "", 0));
  EXPECT_FALSE(doc.CreateEntitiesFootprintInDrawingFile(handles, 0, path, 0));
  EXPECT_FALSE(doc.CreateEntitiesFootprintInDrawingFile(unknown, 1, path, 0));
  EXPECT_TRUE(Read(path).empty()) << "nothing written";

  EXPECT_TRUE(doc.CreateEntitiesFootprintInDrawingFile(handles, 1, path, 0));
  const std::string written = Read(path);
  EXPECT_NE(written.find("EOF"), std::string::npos);
  EXPECT_NE(written.find("POLYLINE"), std::string::npos);
  EXPECT_NE(written.find("Huella"), std::string::npos);

  // The path now names an ordinary file, so nothing can be created beneath it. This has to run
  // before the file is removed.
  EXPECT_FALSE(doc.CreateEntitiesFootprintInDrawingFile(handles, 1, path + "/dentro.dxf", 0))
      << "a file that cannot be written is a failure";
  std::remove(path.GetString());
}

}  // namespace

TEST_F(ProjectionsTest, MembersProjectTheirReinforcementCages) {
  auto* bar = new CLine(CVector(0, 0, 0), CVector(4, 0, 0));
  doc.AddEntity(bar, false, calculation, 0);
  const int bare = bar->GetHandle();
  const int member = doc.CreateEntitiesGroup(&bare, 1);
  // These are handles of groups, not of the bars in them; the second one names no group and is
  // passed over.
  const int members[] = {member, 987654};
  doc.ComputeProjectionArmElmsCons(members, 2, CQuaternion(0, 0, 0, 1));
  // A projection that yields no polygon still leaves a list behind, with a count of zero.
  ASSERT_NE(doc.m_polygons, nullptr);
  EXPECT_EQ(doc.m_polygons->GetPolygonCount(), 0) << "an empty cage";

  // Two points of three coordinates each, from (0, 0, 0.05) to (4, 0, 0.05); the 2 passed along
  // with them counts points, not values.
  const double path[6] = {0, 0, 0.05, 4, 0, 0.05};
  doc.m_groups.FindGroup(member)->GetMainCage().AddRedondo(path, 2, 0.02);
  doc.ComputeProjectionArmElmsCons(members, 2, CQuaternion(0, 0, 0, 1));
  EXPECT_GT(doc.m_polygons->GetPolygonCount(), 0) << "the round bar's tube";
}
