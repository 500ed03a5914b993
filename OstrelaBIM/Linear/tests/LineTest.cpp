// Linear elements: identity by vertex count, the constructors, copying, the memory estimate and
// the collection of unique two-point lines.
#include <gtest/gtest.h>

#include "OstrelaBIM/Linear/tests/LineTestSupport.h"
#include "Platform/Core/InvalidArgException.h"

using line_test::OwnedArray;
using line_test::Path;
using line_test::Vertices;

// Kind, code and name know just two answers: two vertices make a line, and other counts report a
// polyline. IsPolyline is stricter and needs three vertices, so an element with none or one has
// the polyline's kind while both predicates are false.
TEST(Line, IdentityFollowsTheVertexCount) {
  struct Case {
    int vertices;
    DWORD kind;
    int code;
    const char* name;
    bool line, polyline;
  };
  const Case cases[] = {
      {0, 0x10, 95, "Polilínea", false, false},
      {1, 0x10, 95, "Polilínea", false, false},
      {2, 0x8, 94, "Línea", true, false},
      {3, 0x10, 95, "Polilínea", false, true},
  };
  for (const Case& c : cases) {
    CLine line;
    for (int i = 0; i < c.vertices; ++i) line.AddPointXYZ(i, 0, 0);
    SCOPED_TRACE(c.vertices);
    EXPECT_EQ(line.GetEntityType(), c.kind);
    EXPECT_EQ(line.GetTypeCode(), c.code);
    EXPECT_EQ(line.GetTypeName(), c.name);
    EXPECT_EQ(line.IsLine(), c.line);
    EXPECT_EQ(line.HasNodeHandles(), c.line);
    EXPECT_EQ(line.IsPolyline(), c.polyline);
  }
}

TEST(Line, ABarIsALineWithBothEndNodes) {
  CLine line(CVector(0, 0, 0), CVector(1, 0, 0));
  EXPECT_FALSE(line.IsBar());
  // One end node is not enough. The element becomes a bar when the second end has its node too.
  line.SetEndNode(0, 4);
  EXPECT_FALSE(line.IsBar());
  line.SetEndNode(1, 5);
  EXPECT_TRUE(line.IsBar());
  EXPECT_EQ(line.LineQuery15(0), 4);
  EXPECT_EQ(line.LineQuery15(1), 5);
  EXPECT_TRUE(line.IsEndNode(5));
  EXPECT_FALSE(line.IsEndNode(6));
  // The end nodes set above are not touched here. The third vertex alone ends the bar, so the
  // answer has to follow the current vertex count.
  line.AddPointXYZ(2, 0, 0);
  EXPECT_FALSE(line.IsBar()) << "a polyline is no bar";
}

TEST(Line, ConstructorsSetVerticesBoxAndClosedFlag) {
  // The coordinates are mixed on purpose: neither point is the minimum on all axes, so the box has
  // to be taken axis by axis, giving (-3, 2, -2) to (1, 5, 4).
  CVector a(1, 5, -2), b(-3, 2, 4);
  a.w = 0.5;
  const CLine fromPoints(a, b);
  EXPECT_EQ(fromPoints.GetVertexAt(0)->w, 0.5) << "the two points keep their w";
  EXPECT_EQ(fromPoints.GetBox().m_min, CVector(-3, 2, -2));
  EXPECT_EQ(fromPoints.GetBox().m_max, CVector(1, 5, 4));

  const double xyz[] = {0, 0, 0, 2, 0, 0, 2, 3, 1};
  const CLine fromArray(xyz, 3, 1);
  EXPECT_EQ(fromArray.CountVertices(), 3);
  EXPECT_TRUE(fromArray.IsClosed());
  EXPECT_EQ(fromArray.GetVertexAt(2)->w, 1);
  EXPECT_EQ(fromArray.GetBox().m_max, CVector(2, 3, 1));
  // A single point is refused: the element stays empty, and the closed flag asked for is not set
  // either.
  EXPECT_EQ(CLine(xyz, 1, 1).CountVertices(), 0);
  EXPECT_FALSE(CLine(xyz, 1, 1).IsClosed());

  CVectorPtrArray single;
  single.Add(new CVector(1, 1, 1));
  const CLine empty(single, 1);
  EXPECT_EQ(empty.CountVertices(), 0);
  EXPECT_FALSE(empty.IsClosed());
  // With fewer than two points the constructor takes nothing over, so the vertex still belongs to
  // the caller and is deleted here.
  delete single[0];

  CVectorPtrArray owned;
  owned.Add(new CVector(0, 0, 0));
  owned.Add(new CVector(1, 1, 0));
  // With two points the element takes the vertex objects themselves. They are not deleted in this
  // test, as that would free them twice.
  const CLine taking(owned, 0);
  EXPECT_EQ(taking.GetVertexAt(1), owned[1]) << "the element owns the caller's vertex objects";
  EXPECT_FALSE(taking.IsClosed());
}

TEST(Line, TransformedCopyKeepsHingesAndEndNodesOnly) {
  CLine source(CVector(0, 0, 0), CVector(1, 0, 0));
  source.SetHinges(450, 451);
  source.SetEndNode(0, 3);
  source.SetEndNode(1, 4);
  source.SetNodeLinks({7});
  const short colors[] = {1, 2};
  source.SetVertexColors(colors, 2);
  CMat4x4 m;
  // A quarter turn takes (1, 0, 0) to (0, 1, 0), and the shift in the last row then lifts it to
  // (0, 1, 5). The box has to be that of the moved vertices.
  m.SetRotationZ(M_PI / 2);
  m.m[3][2] = 5;
  OwnedArray out;
  ASSERT_EQ(source.CloneTransformed(out.array, m), 1);
  const CLine& copy = out.At(0);
  EXPECT_EQ(*copy.GetVertexAt(1), CVector(0, 1, 5));
  EXPECT_EQ(copy.GetBox().m_min, CVector(0, 0, 5));
  EXPECT_EQ(copy.GetStartHinge(), 450);
  EXPECT_EQ(copy.GetEndNode(), 4);
  // Node links and vertex colours were set on the source before the copy, so the empty results
  // show that they are left behind.
  EXPECT_EQ(copy.GetNodeLinksCount(), 0);
  EXPECT_TRUE(copy.GetVertexColors().empty());
}

TEST(Line, AssignmentAndCopyDifferInTheHinges) {
  CLine source(CVector(0, 0, 0), CVector(2, 0, 0));
  source.SetHinges(450, 452);
  source.SetEndNode(0, 8);
  source.SetNodeLinks({9, 10});
  const short colors[] = {3, 4};
  source.SetVertexColors(colors, 2);

  CLine assigned;
  // Assignment carries vertices, end nodes and colours but drops hinges and node links. Copy,
  // below, brings the hinges along and drops the links as well. Code that needs the hinges cannot
  // swap one for the other.
  assigned = static_cast<const CEntity&>(source);
  EXPECT_EQ(Vertices(assigned), Vertices(source));
  EXPECT_EQ(assigned.GetStartNode(), 8);
  EXPECT_EQ(assigned.GetVertexColors(), source.GetVertexColors());
  EXPECT_FALSE(assigned.HasHinges());
  EXPECT_EQ(assigned.GetNodeLinksCount(), 0);

  CLine copied;
  copied.Copy(source);
  EXPECT_EQ(copied.GetStartHinge(), 450);
  EXPECT_EQ(copied.GetEndHinge(), 452);
  EXPECT_EQ(copied.GetNodeLinksCount(), 0);
  EXPECT_NE(copied.GetVertexAt(0), source.GetVertexAt(0)) << "a copy never shares vertices";
}

TEST(Line, CopyVerticesKeepsTheTargetsObjectsWhenTheCountsMatch) {
  CLine target(CVector(0, 0, 0), CVector(1, 0, 0));
  const CVector* first = target.GetVertexAt(0);
  const CLine same(CVector(5, 5, 5), CVector(6, 6, 6));
  target.CopyVertices(same);
  // With equal counts the values are written into the existing vertex objects, so a pointer taken
  // before stays good and reads the new position. After the copy of three points below, that
  // pointer is not used again.
  EXPECT_EQ(target.GetVertexAt(0), first);
  EXPECT_EQ(*first, CVector(5, 5, 5));
  const auto longer = Path({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  target.CopyVertices(*longer);
  EXPECT_EQ(Vertices(target), Vertices(*longer));
}

TEST(Line, VertexAndLinkIndicesOutOfRangeThrow) {
  CLine line(CVector(0, 0, 0), CVector(1, 0, 0));
  // GetVertexAt and GetNodeLink throw on an index out of range, while GetVertex reports it by
  // returning false, which suits callers that probe for a vertex.
  EXPECT_THROW(line.GetVertexAt(2), CInvalidArgException);
  EXPECT_THROW(line.GetVertexAt(-1), CInvalidArgException);
  EXPECT_THROW(line.GetNodeLink(0), CInvalidArgException);
  CVector out;
  EXPECT_FALSE(line.GetVertex(2, out));
}

TEST(Line, MemoryEstimateAddsVerticesColoursAndLinks) {
  CLine line(CVector(0, 0, 0), CVector(1, 0, 0));
  const int entity = CEntity().GetMemorySize();
  EXPECT_EQ(line.GetMemorySize(), entity + 64 + 16);
  const short colors[] = {1, 2};
  line.SetVertexColors(colors, 2);
  line.SetNodeLinks({5});
  // Two colours and one node link together add 12 to the estimate for the bare two-point line.
  EXPECT_EQ(line.GetMemorySize(), entity + 64 + 16 + 12);
}

TEST(Line, AddUniqueTwoPointLineFindsStoredLinesEitherWayRound) {
  OwnedArray lines;
  const CVector a(0, 0, 0), b(1, 2, 3);
  lines.array.Add(new CEntity);
  // The polyline begins with the same two points a and b, so a search that looked at the first two
  // vertices without checking the count would wrongly find a match.
  lines.array.Add(Path({a, b, {5, 5, 5}}).release());
  EXPECT_EQ(AddUniqueTwoPointLine(a, b, lines.array), 1) << "other kinds and polylines are passed over";
  ASSERT_EQ(lines.array.GetSize(), 3);
  EXPECT_EQ(Vertices(lines.At(2)), (std::vector<CVector>{a, b}));
  struct Case {
    CVector first, second;
    int added;
  };
  // The third row is swapped and off by 0.001 in x and 0.0005 in z at one end. That is more than
  // 0.001 as a distance, yet it matches, so the tolerance holds for each coordinate by itself. In
  // the last row 0.0011 in x is too much, and a line is added.
  const Case cases[] = {
      {a, b, 0},
      {b, a, 0},
      {CVector(1.001, 2, 2.9995), CVector(0, -0.001, 0), 0},
      {CVector(1.0011, 2, 3), a, 1},
  };
  for (const Case& c : cases) {
    // The rows share one array, so the count is taken afresh for each. The row that adds a line
    // comes last, leaving the others a single stored line to match.
    const INT_PTR before = lines.array.GetSize();
    EXPECT_EQ(AddUniqueTwoPointLine(c.first, c.second, lines.array), c.added);
    EXPECT_EQ(lines.array.GetSize(), before + c.added);
  }
}
