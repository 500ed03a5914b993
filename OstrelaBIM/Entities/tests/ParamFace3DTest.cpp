// The parametric 3D face: its corners from the point table's texts, texts that give the face back,
// corner drags kept in the texts, renamed parameters, copies over "i" and its record.
#include <gtest/gtest.h>

#include "OstrelaBIM/Entities/ParamFace3D.h"
#include "OstrelaBIM/Model/tests/ParamTestSupport.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// Builds parametric faces from kSquare or from texts written into the point table, then compares
// corners, copies, texts or archive bytes with expected values. Each row of the point table holds
// the X, Y and Z texts of one corner, and RegenerateWithTable turns them into coordinates. A table
// whose parameters feed a regeneration is recalculated first.
const CVector kSquare[CParamFace3D::kCorners] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};

std::vector<CVector> Corners(const CFace3D& face) {
  std::vector<CVector> corners;
  for (int i = 0; i < CParamFace3D::kCorners; ++i) corners.push_back(face.GetCorner(i));
  return corners;
}

// The loop runs over expected, so a list shorter than kCorners leaves the last corners unchecked,
// and a longer one would read past the end of corners.
void ExpectCorners(const CFace3D& face, const std::vector<CVector>& expected) {
  const std::vector<CVector> corners = Corners(face);
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(corners[i].IsEqual(expected[i], 1e-12)) << "corner " << i << ": " << corners[i].x << ", "
                                                        << corners[i].y << ", " << corners[i].z;
}

TEST(ParamFace3D, TextsFromTheCornersGiveTheFaceBack) {
  CParamFace3D face(kSquare, 100);
  EXPECT_EQ(face.repetitions, "1");
  EXPECT_EQ(face.ParametricQuery1(), 100);
  ASSERT_EQ(face.GetPointTable().GetCount(), 4);
  EXPECT_EQ(face.GetPointTable().GetAt(2)->Y, "2");
  // The texts are plain numbers here, so no parameter table is needed to evaluate them.
  face.RegenerateWithTable(nullptr);
  ExpectCorners(face, {std::begin(kSquare), std::end(kSquare)});
  EXPECT_EQ(face.GetEntityType(), 0x8000000u);
  EXPECT_EQ(face.GetTypeName(), "Cara 3D paramétrica");
  EXPECT_EQ(face.GetImageIndex(), 109);
}

TEST(ParamFace3D, TheTableGivesTheCornersAndMissingOnesStayAtTheOrigin) {
  CParamTable table = ParamTableOf({{"a", "3"}});
  table.Recalculate();
  CParamFace3D face(kSquare, 100);
  // The constructor has already filled four rows from kSquare; they go first so that only the
  // three added below count.
  face.GetPointTable().RemoveAll();
  face.GetPointTable().Add(std::make_unique<CItemParamPoint>("1", "1", "a"));
  face.GetPointTable().Add(std::make_unique<CItemParamPoint>("a", "1", "a"));
  face.GetPointTable().Add(std::make_unique<CItemParamPoint>("a", "a", "a"));
  face.RegenerateWithTable(&table);
  // With a = 3 the row ("a", "1", "a") reads (3, 1, 3). Corner 3 has no row left and loses its
  // kSquare value (0, 2, 0).
  ExpectCorners(face, {{1, 1, 3}, {3, 1, 3}, {3, 3, 3}, {0, 0, 0}});
}

// Both corners at the dragged point move and keep the drag in their texts.
TEST(ParamFace3D, ADraggedCornerMovesEveryCornerAtIt) {
  const CVector degenerate[4] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {2, 2, 0}};
  CParamFace3D face(degenerate, 100);
  EXPECT_EQ(face.MovePoint({5, 5, 5}, {6, 6, 6}), 0) << "no corner there";
  // The result is 1 although two corners move, so it is not a count of corners.
  ASSERT_EQ(face.MovePoint({2, 2, 0}, {2, 3, 1}), 1);
  // The drag is (0, 1, 1), appended as a term with eight decimals and the decimal separator that
  // nuGetSDecimal gives.
  const CString plusOne = "+(1" + nuGetSDecimal() + "00000000)";
  for (int i : {2, 3}) {
    EXPECT_EQ(face.GetPointTable().GetAt(i)->Y, "2" + plusOne) << i;
    EXPECT_EQ(face.GetPointTable().GetAt(i)->Z, "0" + plusOne) << i;
  }
  EXPECT_EQ(face.GetPointTable().GetAt(1)->Y, "0");
  // Nothing regenerates the face in between, so MovePoint itself must leave the corners moved.
  ExpectCorners(face, {{0, 0, 0}, {2, 0, 0}, {2, 3, 1}, {2, 3, 1}});
}

TEST(ParamFace3D, RenamesReachThePointTexts) {
  CParamTable table = ParamTableOf({{"ancho", "2"}});
  // A previousName that differs from the current name marks the rename to carry out, here from "a"
  // to "ancho".
  table.GetAt(0)->previousName = "a";
  CParamFace3D face(kSquare, 100);
  face.GetPointTable().GetAt(1)->X = "a*2";
  face.repetitions = "a";
  EXPECT_EQ(face.ApplyParamRenames(table), 2);
  EXPECT_EQ(face.GetPointTable().GetAt(1)->X, "ancho*2");
  EXPECT_EQ(face.repetitions, "ancho");
}

TEST(ParamFace3D, RepetitionsAndTheRecordRoundTrip) {
  CParamTable table = ParamTableOf({{"n", "3"}});
  table.Recalculate();
  CParamFace3D face(kSquare, 100);
  face.GetPointTable().GetAt(0)->Z = "i";
  face.repetitions = "n";
  face.RegenerateWithTable(&table);
  // Three repetitions are the face itself and two copies; GetCopy(1) is the last, with "i" at 2.
  ASSERT_EQ(face.GetCopyCount(), 2);
  EXPECT_DOUBLE_EQ(face.GetCopy(1)->GetCorner(0).z, 2);

  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { face.Serialize(ar); });
  CParamFace3D back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.repetitions, "n");
  EXPECT_EQ(back.ParametricQuery1(), 100);
  EXPECT_EQ(back.GetPointTable().GetAt(0)->Z, "i");
  EXPECT_EQ(back.GetCopyCount(), 2);
  // Storing the loaded face again also covers stored fields that have no check of their own above.
  EXPECT_EQ(kv::test::StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
}

}  // namespace
