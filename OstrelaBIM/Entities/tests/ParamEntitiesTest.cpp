// The parametric prism and cylinder: expressions into geometry, repetitions over "i" with copies
// reused and dropped, the edit matrix kept across evaluations, copies and assignments, records by
// version and damaged records, the point table's texts, and a block of parametric entities whose
// references take different sizes.
#include <gtest/gtest.h>

#include "OstrelaBIM/Model/tests/ParamTestSupport.h"

#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/ParamCircle.h"
#include "OstrelaBIM/Entities/ParamFace3D.h"
#include "OstrelaBIM/Entities/ParamPointTable.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Entities/ParamSphere.h"
#include "../../Linear/tests/LinearTestDocument.h"
#include "OstrelaBIM/Model/ArchiveVersionScope.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/tests/ArchiveBytes.h"
#include "fuzz/ParamRecords.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The table is recalculated before it is returned, so its values are ready for the first
// evaluation that uses them.
CParamTable TableOf(std::initializer_list<std::pair<const char*, const char*>> list) {
  CParamTable table = ParamTableOf(list);
  table.Recalculate();
  return table;
}

// A document whose parameter tables the parametric kinds find.
class CTablesDocument : public CLinearTestDocument {
 public:
  // A test adds a table with AddTableCopy and gives the returned key to the entity, which then
  // finds the table through its document. The pointer is to a member, so the document has to
  // outlive the entities that use it.
  const CParamTableSet* GetParamTables() const override { return &tables; }
  CParamTableSet tables;
};

// The reporter is a plain function with no context argument, so the messages are gathered in a
// global that the fixture empties before each test.
std::vector<CString> g_errors;
void RecordError(const CString& message, const CString&) { g_errors.push_back(message); }

class ParamEntities : public ::testing::Test {
 protected:
  void SetUp() override {
    g_errors.clear();
    CCalculadora::SetErrorReporter(RecordError);
  }
  // Without this the reporter would stay installed after the test and go on filling the list.
  void TearDown() override { CCalculadora::SetErrorReporter(nullptr); }
};


// A unit square prism of height 1 on the ground, under the key.
CParamPrism UnitPrism(int key = 100) {
  // The corners run anticlockwise from the origin, which makes point 1 the corner (1, 0) that the
  // tests below drag, insert before and remove.
  const double square[8] = {0, 0, 1, 0, 1, 1, 0, 1};
  return CParamPrism(CPrism(square, 4, 0, 1), key);
}

TEST_F(ParamEntities, PrismTextsPlaceAndTurnTheBase) {
  const double two[4] = {0, 0, 0, 0};
  CParamPrism prism(CPrism(two, 2, 0, 1), 0);
  // The two equal points above only serve to construct the prism. Evaluation takes its vertices
  // from this table, so it is emptied and filled with texts first.
  prism.GetPointTable().RemoveAll();
  prism.directionX = "0", prism.directionY = "0", prism.directionZ = "1";
  prism.originX = "0", prism.originY = "0", prism.originZ = "5";
  prism.rotation = "90";
  prism.height = "2";
  prism.repetitions = "1";
  prism.GetPointTable().Add(std::make_unique<CItemParamPoint>("1", "0", ""));
  prism.GetPointTable().Add(std::make_unique<CItemParamPoint>("0", "2", ""));
  // Plain numbers need no parameter table, hence the null. The base turns by 90 degrees: (1, 0)
  // becomes (0, 1) and (0, 2) becomes (-2, 0), while the origin's 5 becomes the elevation.
  prism.RegenerateWithTable(nullptr);
  EXPECT_EQ(prism.GetElevation(), 5);
  ASSERT_EQ(prism.GetVertexCount(), 2);
  EXPECT_NEAR(prism.GetBase()[0], 0, 1e-12);
  EXPECT_NEAR(prism.GetBase()[1], 1, 1e-12);
  EXPECT_NEAR(prism.GetBase()[2], -2, 1e-12);
  EXPECT_NEAR(prism.GetBase()[3], 0, 1e-12);
  EXPECT_TRUE(g_errors.empty());
}

TEST_F(ParamEntities, TextsFromGeometryGiveTheSamePrismBack) {
  const double square[8] = {0, 0, 2.5, 0, 2.5, 1, 0, 1};
  CPrism plain(square, 4, 3, 1.5);
  CParamPrism prism(plain, 100);
  EXPECT_EQ(prism.repetitions, "1");
  EXPECT_EQ(prism.rotation, "0");
  // Number texts use the decimal separator of the settings, so an expected text is put together
  // with it and never written as a literal "2.5".
  EXPECT_EQ(prism.GetPointTable().GetAt(1)->X, "2" + nuGetSDecimal() + "5");
  prism.RegenerateWithTable(nullptr);
  EXPECT_NEAR(prism.GetElevation(), 3, 1e-12);
  EXPECT_NEAR(prism.GetHeight(), 1.5, 1e-12);
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(prism.GetBase()[i], square[i], 1e-12) << i;
}

// The count 3.9 is cut to 3: the prism itself is the instance for i = 0, and the copies are those
// for i = 1 and i = 2. With the origin at i*10 they start at x = 10 and 20, and the last one ends
// at 21.
TEST_F(ParamEntities, RepetitionsMakeCopiesOverI) {
  CParamTable table = TableOf({{"n", "3.9"}});
  CParamPrism prism = UnitPrism();
  prism.originX = "i*10";
  prism.repetitions = "n";
  prism.RegenerateWithTable(&table);
  EXPECT_EQ(prism.GetInstanceCount(), 3);
  ASSERT_EQ(prism.GetCopyCount(), 2);
  EXPECT_NEAR(prism.GetCopy(0)->GetBox().m_min.x, 10, 1e-9);
  EXPECT_NEAR(prism.GetCopy(1)->GetBox().m_min.x, 20, 1e-9);
  EXPECT_EQ(table.FindParam("i"), nullptr) << "the caller's table never keeps the instance parameter";
  EXPECT_NEAR(prism.GetBox().m_max.x, 21, 1e-9) << "the box holds the copies";

  // Five instances mean four copies; going down to two drops three of them from the end. The
  // pointer taken in between shows that the remaining copy is the same object and not a new one.
  table.SetParamValue("n", 5);
  prism.RegenerateWithTable(&table);
  const CPrism* first = prism.GetCopy(0);
  table.SetParamValue("n", 2);
  prism.RegenerateWithTable(&table);
  ASSERT_EQ(prism.GetCopyCount(), 1);
  EXPECT_EQ(prism.GetCopy(0), first) << "the first copy is kept and evaluated again";

  // A constant text works as well as a parameter. Zero and negative counts are kept as they are,
  // without an error, and yield no geometry; 20000 is reported as an error and falls back to a
  // single instance.
  const struct {
    const char* text;
    int count;
    bool error;
  } cases[] = {{"1", 1, false}, {"2-1", 1, false}, {"0", 0, false}, {"-2", -2, false}, {"20000", 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    g_errors.clear();
    prism.repetitions = c.text;
    prism.RegenerateWithTable(&table);
    EXPECT_EQ(prism.GetInstanceCount(), c.count);
    EXPECT_EQ(prism.GetCopyCount(), 0);
    EXPECT_EQ(!g_errors.empty(), c.error);
    CObArray out;
    // The clones belong to the caller, who deletes them below. For a count of 0 or -2 the array
    // stays empty.
    EXPECT_EQ(prism.CloneTransformed(out, CMat4x4()), c.count > 0 ? 1 : 0);
    for (INT_PTR i = 0; i < out.GetSize(); ++i) delete out[i];
  }
}

// A drag is appended to the text as an added term, so the expression still follows its parameter.
// With h = 1, raising the top by 0.5 gives "h+(0.5...)", which evaluates to 1.5.
TEST_F(ParamEntities, DraggingPrismVerticesKeepsTheDragInItsTexts) {
  CTablesDocument document;
  const int key = document.tables.AddTableCopy(TableOf({{"h", "1"}}));
  CParamPrism prism = UnitPrism(key);
  // MovePoint takes no table, so the prism can evaluate its new texts only through a document that
  // knows its key.
  prism.SetDocument(&document);
  prism.height = "h";
  const CString half = "+(" + nuConvertFltToIntlStr(0.5, 8, 2) + ")";
  const CString originX = prism.originX, originZ = prism.originZ;
  EXPECT_EQ(prism.MovePoint(CVector(1, 1, 1), CVector(1, 1, 1.5)), 1) << "a top vertex up";
  EXPECT_EQ(prism.height, "h" + half);
  EXPECT_EQ(prism.originZ, originZ) << "the origin stays";
  EXPECT_NEAR(prism.GetHeight(), 1.5, 1e-12);
  // Lowering the bottom must leave the top where it was: the origin goes down by 0.5 and the
  // height grows by 0.5, and -0.5 + 2 is still the old top of 1.5.
  EXPECT_EQ(prism.MovePoint(CVector(0, 0, 0), CVector(0, 0, -0.5)), 1) << "a bottom vertex down";
  EXPECT_EQ(prism.originZ, originZ + "+(" + nuConvertFltToIntlStr(-0.5, 8, 2) + ")");
  EXPECT_EQ(prism.originX, originX) << "a normal component of 0 leaves its origin text";
  EXPECT_EQ(prism.height, "h" + half + half);
  EXPECT_NEAR(prism.GetElevation(), -0.5, 1e-12);
  EXPECT_NEAR(prism.GetHeight(), 2, 1e-12);
  // The levels are now -0.5 and 1.5, so z = 0.25 meets no vertex, although (1, 0) is a corner of
  // the base.
  EXPECT_EQ(prism.MovePoint(CVector(1, 0, 0.25), CVector(2, 0, 0.25)), 0) << "no grip between the levels";
  EXPECT_EQ(prism.GetPointTable().GetAt(1)->X, "1");
  EXPECT_EQ(prism.MovePoint(CVector(1, 0, -0.5), CVector(2, 0, -0.5)), 1) << "a base vertex sideways";
  EXPECT_EQ(prism.GetPointTable().GetAt(1)->X, "1+(" + nuConvertFltToIntlStr(1, 8, 2) + ")");
  EXPECT_NEAR(prism.GetBase()[2], 2, 1e-12);
  EXPECT_TRUE(g_errors.empty());
}

// Evaluation rebuilds the base from the point table, so an inserted or removed vertex lasts only
// if the table's texts change along with the geometry.
TEST_F(ParamEntities, InsertedAndRemovedPrismVerticesOutliveTheNextEvaluation) {
  CParamTable table = TableOf({{"h", "2"}});
  CParamPrism prism = UnitPrism();
  prism.height = "h";
  EXPECT_EQ(prism.InsertVertex(CVector(0.5, 0.5, 0)), -1) << "no vertex there";
  EXPECT_EQ(prism.GetPointTable().GetCount(), 4);
  // The new point takes the index of the vertex that was hit, halfway from its predecessor:
  // between (0, 0) and (1, 0) that is (0.5, 0) at index 1, and the old vertex moves on to index 2.
  ASSERT_EQ(prism.InsertVertex(CVector(1, 0, 0)), 1) << "the middle of the edge that ends at (1, 0)";
  ASSERT_EQ(prism.GetPointTable().GetCount(), 5);
  EXPECT_EQ(prism.GetPointTable().GetAt(1)->X, NumberToExpressionText(0.5));
  EXPECT_EQ(prism.GetPointTable().GetAt(1)->Y, NumberToExpressionText(0));
  prism.RegenerateWithTable(&table);
  ASSERT_EQ(prism.GetVertexCount(), 5);
  EXPECT_NEAR(prism.GetBase()[2], 0.5, 1e-12);
  EXPECT_NEAR(prism.GetBase()[4], 1, 1e-12) << "the old vertex follows it";

  // The evaluation above raised the top to h = 2, so this point is the top end of the inserted
  // vertex. The answer is the vertex index, and -1 where nothing is hit.
  EXPECT_EQ(prism.RemoveVertex(CVector(0.5, 0, 2)), 1) << "a top vertex removes its column";
  EXPECT_EQ(prism.RemoveVertex(CVector(3, 3, 0)), -1);
  ASSERT_EQ(prism.GetPointTable().GetCount(), 4);
  EXPECT_EQ(prism.GetPointTable().GetAt(1)->X, "1");
  prism.RegenerateWithTable(&table);
  ASSERT_EQ(prism.GetVertexCount(), 4);
  EXPECT_NEAR(prism.GetBaseArea(), 1, 1e-12);
  EXPECT_TRUE(g_errors.empty());
}

TEST_F(ParamEntities, EditsSurviveEvaluationUntilTheEditMatrixIsReset) {
  CParamTable table = TableOf({{"h", "2"}});
  CParamPrism prism = UnitPrism();
  prism.height = "h";
  CMat4x4 move;
  // The translation lies in the fourth row, since vectors are multiplied from the left.
  move.m[3][0] = 5;
  // The move changes no text. It is kept in the edit matrix and applied again after each
  // evaluation, so the new height of 3 and the shift of 5 hold together until that matrix is
  // reset.
  prism.Transform(move);
  table.SetParamValue("h", 3);
  prism.RegenerateWithTable(&table);
  EXPECT_NEAR(prism.GetBox().m_min.x, 5, 1e-12) << "the move is kept";
  EXPECT_NEAR(prism.GetHeight(), 3, 1e-12);
  prism.ResetEditMatrix();
  prism.RegenerateWithTable(&table);
  EXPECT_NEAR(prism.GetBox().m_min.x, 0, 1e-12);
}

// Copy makes its own clones of the copies, so the two prisms share none. Assignment brings the
// texts over but not the copies, and the target's count stays at 0 although its text asks for
// repetitions.
TEST_F(ParamEntities, CopyClonesTheCopiesAndAssignmentLeavesTheTargets) {
  CParamTable table = TableOf({{"n", "3"}});
  CParamPrism prism = UnitPrism();
  prism.repetitions = "n";
  prism.RegenerateWithTable(&table);
  CParamPrism copied;
  copied.Copy(prism);
  ASSERT_EQ(copied.GetCopyCount(), 2);
  EXPECT_NE(copied.GetCopy(0), prism.GetCopy(0));
  EXPECT_EQ(copied.GetInstanceCount(), 3);
  CParamPrism assigned;
  // The assignment is made through the base class, and the parametric texts still have to arrive.
  static_cast<CEntity&>(assigned) = prism;
  EXPECT_EQ(assigned.GetCopyCount(), 0);
  EXPECT_EQ(assigned.repetitions, "n");
}

// The divisions are cut to a whole number and are at least 1: 12.9 gives 12, while 0 and -3 both
// give 1.
TEST_F(ParamEntities, CylinderDivisionsAndDirection) {
  const struct {
    const char* divisions;
    int expected;
  } cases[] = {{"-3", 1}, {"12.9", 12}, {"0", 1}, {"40", 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.divisions);
    CParamCircle cylinder(CVector(1, 2, 3), CVector(0, 0, 1), 100, 0.5, 2);
    cylinder.divisions = c.divisions;
    cylinder.RegenerateWithTable(nullptr);
    EXPECT_EQ(cylinder.GetDrawDivisions(), c.expected);
    EXPECT_EQ(cylinder.GetCentre(), CVector(1, 2, 3)) << "an upward direction keeps the origin as the centre";
  }
  CParamCircle tilted(CVector(0, 0, 0), CVector(1, 0, 0), 100, 1, 1);
  tilted.originX = "2";
  tilted.RegenerateWithTable(nullptr);
  // A tilted circle keeps its centre in the system of its own direction, so the expected model
  // point (2, 0, 0) is turned into that system before the comparison.
  CMat4x4 toOwn;
  toOwn.SetRotationToOCS(CVector(1, 0, 0));
  EXPECT_TRUE(tilted.GetCentre().IsEqual(CVector(2, 0, 0) * toOwn, 1e-12)) << "kept in the circle's own system";
  // Called directly, the evaluation refuses a null table, whereas RegenerateWithTable above
  // accepts one.
  EXPECT_FALSE(tilted.ComputeFromParams(nullptr)) << "without its table the cylinder stays as it is";
}

// Unlike the prism, which leaves an origin text alone when its component is 0, the sphere appends
// a term for a zero component as well.
TEST_F(ParamEntities, DraggingASphereAppendsTheDragToItsTexts) {
  CTablesDocument document;
  const int key = document.tables.AddTableCopy(TableOf({{"a", "0"}, {"b", "0"}, {"r", "1"}}));
  CParamSphere sphere(CVector(0, 0, 0), CVector(1, 0, 0), key);
  sphere.SetDocument(&document);
  sphere.originX = "a", sphere.originY = "b", sphere.radius = "r";
  const CString sep = nuGetSDecimal();
  EXPECT_EQ(sphere.MovePoint(CVector(0, 0, 0), CVector(1, 0, 0)), 1);
  EXPECT_EQ(sphere.originX, "a+(1" + sep + "00000000)");
  EXPECT_EQ(sphere.originY, "b+(0" + sep + "00000000)") << "even a component of 0";
  EXPECT_TRUE(sphere.GetCentre().IsEqual(CVector(1, 0, 0), 1e-12)) << "evaluated again with the table";
  // The first drag took the centre to x = 1 and the radius point to x = 2. Pulling that point to 3
  // adds 1 to the radius, so 1 + (1 + 1) = 3.
  EXPECT_EQ(sphere.MovePoint(CVector(2, 0, 0), CVector(3, 0, 0)), 1) << "the radius point";
  EXPECT_EQ(sphere.radius, "r+(1" + sep + "00000000)");
  EXPECT_NEAR(sphere.GetRadiusPoint().x, 3, 1e-12);
  EXPECT_EQ(sphere.MovePoint(CVector(9, 9, 9), CVector(0, 0, 0)), 0);
  EXPECT_TRUE(g_errors.empty());

  // Centre and radius point coincide, which leaves no direction to grow in, so a default one is
  // needed once the radius is 2.
  CParamSphere point(CVector(0, 0, 0), CVector(0, 0, 0), key);
  point.radius = "2";
  point.RegenerateWithTable(nullptr);
  EXPECT_TRUE(point.GetRadiusPoint().IsEqual(CVector(2, 0, 0), 1e-12)) << "a point sphere grows along +X";
}

TEST_F(ParamEntities, TorusAnglesAreDegreesInTheTexts) {
  // The geometry takes its angles in radians and the texts hold degrees, so both ways convert:
  // pi/2 is written as "90", and "45" is evaluated to pi/4.
  CParamTorus torus(CTorus(CVector(0, 0, 1), 3, 0.5, 0.5, kPi / 2, kPi), 100);
  EXPECT_EQ(torus.startAngle, "90");
  EXPECT_EQ(torus.endAngle, "180");
  torus.startAngle = "45";
  torus.rings = "0";
  torus.ringDivisions = "40000";
  torus.RegenerateWithTable(nullptr);
  EXPECT_NEAR(torus.GetStartAngle(), kPi / 4, 1e-12);
  EXPECT_EQ(torus.GetRingCount(), 1) << "rings kept within 1 to 32767";
  EXPECT_EQ(torus.GetRingDivisions(), 32767);
  EXPECT_EQ(torus.GetEntityType(), 1u);
  // This type is a bit above the lower 32, so the 32-bit query cannot carry it and answers 1
  // instead.
  EXPECT_EQ(torus.GetEntityType64(), 0x100000000ULL);
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { torus.Serialize(ar); });
  CParamTorus back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.startAngle, "45");
  EXPECT_EQ(kv::test::StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
}

// ---- Records

template <class Kind>
std::vector<BYTE> Stored(Kind& entity, int version = kModelArchiveVersion) {
  // The version holds while the scope object lives, so it has to be created before the entity is
  // stored. The entity chooses its layout by it.
  CArchiveVersionScope scope(version);
  return kv::test::StoreBytes([&](CArchive& ar) { entity.Serialize(ar); });
}

// The version has to be the one the bytes were stored under. An archive exception passes through
// to the caller, which the test of damaged records relies on.
template <class Kind>
void LoadInto(Kind& entity, const std::vector<BYTE>& bytes, int version = kModelArchiveVersion) {
  CArchiveVersionScope scope(version);
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { entity.Serialize(ar); });
}

TEST_F(ParamEntities, RecordsRoundTripWithTheirCopies) {
  CParamTable table = TableOf({{"n", "2"}});
  CParamPrism prism = UnitPrism(104);
  prism.repetitions = "n";
  prism.originX = "i";
  prism.RegenerateWithTable(&table);
  CMat4x4 move;
  move.m[3][2] = 1;
  prism.Transform(move);
  const std::vector<BYTE> bytes = Stored(prism);
  CParamPrism back;
  LoadInto(back, bytes);
  EXPECT_EQ(back.ParametricQuery1(), 104);
  EXPECT_EQ(back.originX, "i");
  EXPECT_EQ(back.GetCopyCount(), 1);
  // A tolerance of 0 asks for exactly the same matrix.
  EXPECT_TRUE(back.GetEditMatrix().IsEqualTol(prism.GetEditMatrix(), 0));
  EXPECT_EQ(back.GetPointTable().GetCount(), 4);
  // Storing the loaded prism again and comparing the bytes also covers the stored values that no
  // line above checks one by one.
  EXPECT_EQ(Stored(back), bytes);

  CParamCircle cylinder(CVector(1, 2, 3), CVector(0, 0, 1), 101, 0.5, 2);
  // The text names a parameter that has no table here. It is never evaluated: a record carries
  // texts as they are.
  cylinder.radius = "r*2";
  const std::vector<BYTE> circleBytes = Stored(cylinder);
  CParamCircle circleBack;
  LoadInto(circleBack, circleBytes);
  EXPECT_EQ(circleBack.radius, "r*2");
  EXPECT_EQ(Stored(circleBack), circleBytes);
}

TEST_F(ParamEntities, AVersionSixPrismHasNoPlacementTexts) {
  CParamPrism prism = UnitPrism();
  // The record is written field by field because the layout is fixed by the order of the values
  // alone; a value moved or given another type would shift all that follow.
  const std::vector<BYTE> bytes = [&] {
    CArchiveVersionScope scope(6);
    return kv::test::StoreBytes([&](CArchive& ar) {
      // The entity part as version 6 wrote it, then the prism's own.
      ar << int(5) << DWORD(0) << short(7) << CString() << int(0);
      CBoundingCube().Serialize(ar);
      ar << int(4);
      ar.Write(prism.GetBase(), 8 * sizeof(double));
      ar << 1.0 << 0.0;
      CVector(0, 0, 1).Serialize(ar);
      ar << CString("0") << CString("0") << CString("1") << CString("dropped") << CString("1") << int(100);
      prism.GetPointTable().Serialize(ar);
    });
  }();
  CParamPrism back;
  // Starts with a value of its own, to show that loading empties a text the old record lacks
  // instead of leaving the previous one.
  back.originX = "stale";
  LoadInto(back, bytes, 6);
  EXPECT_TRUE(back.originX.IsEmpty());
  EXPECT_TRUE(back.repetitions.IsEmpty());
  EXPECT_TRUE(back.rotation.IsEmpty());
  EXPECT_EQ(back.height, "1");
  EXPECT_TRUE(back.GetEditMatrix().IsIdentity());
}

TEST_F(ParamEntities, DamagedRecordsAreArchiveErrors) {
  CParamPrism prism = UnitPrism();
  const std::vector<BYTE> bytes = Stored(prism);
  // The cuts fall at the very end, near it and in the middle, so that reading runs out in
  // different parts of the record. Each one is loaded into a fresh prism.
  for (std::size_t cut : {bytes.size() - 1, bytes.size() - 130, bytes.size() / 2}) {
    SCOPED_TRACE(cut);
    CParamPrism back;
    EXPECT_THROW(LoadInto(back, std::vector<BYTE>(bytes.begin(), bytes.begin() + std::ptrdiff_t(cut))),
                 CArchiveException);
  }
}

// ---- Point table

TEST_F(ParamEntities, PointTableTexts) {
  CItemParamPoint point("a", "b", "");
  // The last argument is the tolerance below which a component counts as not moved, so X keeps its
  // text without a "+(0...)" term.
  point.AddOffset(0, 0.5, 1e-9);
  EXPECT_EQ(point.X, "a");
  EXPECT_EQ(point.Y, "b+(" + nuConvertFltToIntlStr(0.5, 8, 2) + ")") << "only Y moved";
  EXPECT_EQ(point.Z, "");

  CParamPointTable table;
  const double xy[4] = {0, 0, 2.5, 10};
  table.SetFromPoints2D(xy, 2);
  EXPECT_EQ(table.GetAt(1)->X, "2" + nuGetSDecimal() + "5");
  EXPECT_EQ(table.GetAt(1)->Y, "10");
  // With two points the indexes that can be inserted before are 0 and 1; 2 is ignored and the
  // point is not appended.
  table.InsertPoint(2, 1, 1);
  EXPECT_EQ(table.GetCount(), 2) << "an index at the count adds nothing";

  CParamPointTable three;
  // The text has a decimal point on purpose: the CSV is written with the separator of the
  // settings, and what is read back keeps that separator.
  for (const char* x : {"1.5*a", "b", "c"}) three.Add(std::make_unique<CItemParamPoint>(x, "0", ""));
  const CString csv = three.FormatCsv();
  // Every field is quoted and followed by a semicolon, the last one too, and the empty Z still
  // takes its place.
  EXPECT_EQ(csv.Find("\"1" + nuGetSDecimal() + "5*a\";\"0\";\"\";\r\n"), 0) << csv.GetString();
  CParamPointTable back(three);
  EXPECT_TRUE(back.ParseCsv("\r\n" + csv + "\r\n\r\n")) << "empty lines are not counted";
  EXPECT_EQ(back.GetAt(0)->X, "1" + nuGetSDecimal() + "5*a");
  // The number of lines has to match the number of points. That is settled before anything is
  // replaced, so a refused text leaves all three points as they were.
  EXPECT_FALSE(back.ParseCsv("\"x\";\"y\";\r\n\"x\";\"y\";\r\n")) << "two lines for three points";
  EXPECT_EQ(back.GetCount(), 3);
  EXPECT_EQ(back.GetAt(1)->X, "b") << "the table is unchanged";
  // The new name comes first and the old one second.
  EXPECT_EQ(back.ReplaceParamName("alto", "a"), 1);
  EXPECT_EQ(back.GetAt(0)->X, "1" + nuGetSDecimal() + "5*alto");
}

// ---- Parametric blocks

TEST_F(ParamEntities, ReferencesOfAParametricBlockTakeTheirOwnHeights) {
  CParamTableSet tables;
  tables.AddTableCopy(TableOf({{"alto", "1"}}));
  CObArray entities;
  auto* prism = new CParamPrism(UnitPrism());
  prism->height = "alto";
  entities.Add(prism);
  CBlock block("Caja", "", 0, entities, &tables);
  block.AddConnectionPoint(CVector(0, 0, 0));
  // Both references share the block's definition. Only the second gets a value of its own, so the
  // first stays at the block's height of 1 while the second is evaluated to 4.
  CBlockRef low(block, CMat4x4()), high(block, CMat4x4());
  high.SetParamValue("alto", 4);
  high.Regenerate();
  EXPECT_NEAR(low.GetBox().m_max.z, 1, 1e-12);
  EXPECT_NEAR(high.GetBox().m_max.z, 4, 1e-12);
  ASSERT_EQ(high.GetInstances().size(), 1u);
  EXPECT_EQ(high.GetInstances()[0]->GetRuntimeClass(), RUNTIME_CLASS(CPrism)) << "instances are plain prisms";
}

// ---- Fuzz seeds

std::filesystem::path SeedFolder() {
  // The seeds lie beside the test data folder and not inside it.
  return std::filesystem::path(KV_TEST_DATA_DIR).parent_path() / "fuzz" / "params";
}

// Writes the seeds of the parameter records' fuzzer; run by hand when a record changes.
TEST_F(ParamEntities, DISABLED_WriteFuzzSeeds) {
  CParamTable table = TableOf({{"alto", "2"}, {"n", "2"}});
  table.SetName("Caja");
  CObArray entities;
  auto* box = new CParamPrism(UnitPrism());
  box->height = "alto";
  entities.Add(box);
  CParamTableSet tables;
  tables.AddTableCopy(table);
  CBlock block("Caja", "", 0, entities, &tables);
  block.AddConnectionPoint(CVector(0, 0, 0));
  CBlockRef reference(block, CMat4x4());
  CParamPrism prism = UnitPrism();
  // Two repetitions give the seed one copy, so the part of the record that holds copies is covered
  // as well.
  prism.repetitions = "n";
  prism.originX = "i";
  prism.RegenerateWithTable(&table);
  CParamCircle cylinder(CVector(1, 2, 3), CVector(0, 1, 0), 100, 0.5, 2);
  CParamSphere sphere(CVector(1, 2, 3), CVector(1, 2, 4), 100);
  CParamTorus torus(CTorus(CVector(0, 0, 1), 3, 0.5, 0.4, 0, kPi), 100);
  const CVector corners[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}};
  CParamFace3D face(corners, 100);
  face.GetPointTable().GetAt(2)->Z = "alto";
  // The position in this list is the kind number given to the seed writer, so the order has to
  // match that of kParamRecordMakers, and the names below have to follow the same order.
  CObject* records[] = {&reference, &prism, &cylinder, &prism.GetPointTable(), &table, &sphere, &torus, &face};
  const char* names[] = {"blockref",   "paramprism",  "paramcircle", "pointtable",
                         "paramtable", "paramsphere", "paramtorus",  "paramface3d"};
  for (BYTE kind = 0; kind < std::size(records); ++kind)
    EXPECT_TRUE(kv::test::WriteRecordSeed(SeedFolder(), names[kind], kind, *records[kind])) << names[kind];
}

// The fuzzer's promise on its own seeds: each reads, stores, loads and stores the same bytes.
TEST_F(ParamEntities, FuzzSeedsRoundTrip) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SeedFolder())) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << entry.path();
    // The first byte chooses the kind, reduced to the number of makers so that any byte is valid;
    // the record itself starts at the second byte.
    std::unique_ptr<CObject> record = kParamRecordMakers[bytes[0] % std::size(kParamRecordMakers)]();
    EXPECT_TRUE(kv::test::TryLoadBytes(bytes.data() + 1, bytes.size() - 1, [&](CArchive& ar) { record->Serialize(ar); }))
        << entry.path();
    kv::test::FuzzRecordRoundTrip(kParamRecordMakers, bytes.data(), bytes.size());
    ++seeds;
  }
  // One seed for each of the eight kinds. The count also catches an empty folder, where the loop
  // would check nothing and pass.
  EXPECT_EQ(seeds, 8);
}

}  // namespace
