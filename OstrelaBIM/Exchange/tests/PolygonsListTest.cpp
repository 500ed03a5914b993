/*
 * Runs small models of flat faces through CPolygonsList and checks the line segments that come
 * out. A test adds its faces, starts the calculation, usually through Project, and reads the
 * result as a list of Segment. Kind 0 is a visible segment and kind 1 a hidden one, and a face
 * with larger z is nearer the viewer. Handing out the segments empties the job, so a second run
 * needs its faces added again. Log lines, percentages and cancelling are observed through a
 * LogRecord attached before the calculation.
 */
#include <gtest/gtest.h>

#include <memory>

#include "OstrelaBIM/Exchange/tests/ProjectionModels.h"

using namespace projection_test;

namespace {

// Calculates, then reads the segments out of the job. EXPECT is used because gtest's ASSERT macros
// can return only from functions that return void.
std::vector<Segment> Project(CPolygonsList& job, int wantVisible = 1, int wantHidden = 1) {
  EXPECT_EQ(job.CalculateSegments(wantVisible, wantHidden), 1);
  return Segments(job);
}

}  // namespace

TEST(PolygonsList, AnEmptyModelSucceedsWithZeroCountsAndHandsOutNothing) {
  CPolygonsList job;
  LogRecord lines;
  ASSERT_EQ(job.BeginCapture(std::make_unique<RecordingLog>(lines)), 1);
  EXPECT_EQ(lines.lines.front(), "CAPTURA DE GEOMETRÍA\r\n");
  // Having no faces is not an error: the calculation returns 1 and logs its counts as zero.
  EXPECT_EQ(job.Calculate(), 1);
  EXPECT_TRUE(lines.Has("Nº de caras:\t0\r\n"));
  EXPECT_TRUE(lines.Has("Nº de aristas:\t0\r\n"));
  EXPECT_TRUE(lines.Has("Nº de segmentos descartados:\t0\r\n\r\n"));
  EXPECT_EQ(lines.range, std::make_pair(0, 100));
  short kind;
  double x1, y1, x2, y2;
  // The first request already returns 0, the sign that there are no more segments.
  EXPECT_EQ(job.GetNextSegment(&kind, nullptr, &x1, &y1, &x2, &y2), 0);
}

TEST(PolygonsList, CoincidingOutlinesComeOutOnceFromTheFirstOrTheNearer) {
  struct Case {
    const char* name;
    double secondDepth;
    short sharedColor;
  };
  // The rectangles share the side x = 1. At equal depth the first one's colour 1 is kept; with the
  // second at depth 1 it is nearer, so its colour 2 wins.
  const Case cases[] = {{"same depth: the face handled first", 0, 1}, {"the nearer face", 1, 2}};
  for (const Case& c : cases) {
    CPolygonsList job;
    AddRectangle(job, 1, 0, 0, 1, 1, 0, 1);
    AddRectangle(job, 2, 1, 0, 2, 1, c.secondDepth, 2);
    const std::vector<Segment> segments = Project(job);
    EXPECT_EQ(CountOf(segments, 0, 1, 0, 1, 1), 1) << c.name;
    for (const Segment& s : segments) {
      if (s.Is(1, 0, 1, 1)) {
        EXPECT_EQ(s.color, c.sharedColor) << c.name;
      }
    }
    EXPECT_EQ(job.GetPolygonCount(), 0) << "cleared once handed out";
  }
}

TEST(PolygonsList, AFaceCuttingAnotherMakesACuttingLineAndHidesWhatIsBelow) {
  CPolygonsList job;
  AddRectangle(job, 1, 0, 0, 2, 2, 0, 1);
  // The face climbs from z = -1 at x = 1 to z = 1 at x = 1.5, so it passes through the flat face
  // at x = 1.25.
  const CVector tilted[4] = {CVector(1, 0.5, -1), CVector(1, 1.5, -1), CVector(1.5, 1.5, 1), CVector(1.5, 0.5, 1)};
  CProjectionStyle style;
  style.color = 2;
  job.AddPolygon(2, tilted, 4, CVector(-4, 0, 1), style, 0);
  // Calculate alone leaves the polygons in the job, so the edges stored on them can be inspected
  // before any segments are handed out.
  ASSERT_EQ(job.Calculate(), 1);
  EXPECT_EQ(job.GetCuttingLineCount(), 1);
  ASSERT_EQ(job.GetPolygon(0)->GetEdgeCount(), 1) << "kept by the face captured first";
  EXPECT_EQ(job.GetPolygon(1)->GetEdgeCount(), 0);
  // The model is emptied and added again so that Project starts from fresh faces, not from ones
  // already calculated.
  job.Clear();

  AddRectangle(job, 1, 0, 0, 2, 2, 0, 1);
  job.AddPolygon(2, tilted, 4, CVector(-4, 0, 1), style, 0);
  const std::vector<Segment> segments = Project(job);
  EXPECT_EQ(CountOf(segments, 0, 1.25, 0.5, 1.25, 1.5), 1) << "the cutting line, visible";
  EXPECT_EQ(CountOf(segments, 1, 1, 0.5, 1, 1.5), 1) << "the lower side under the flat face";
  EXPECT_EQ(CountOf(segments, 1, 1, 1.5, 1.25, 1.5), 1) << "split where the cutting line ends";
  // From x = 1.25 on, the tilted face is above z = 0, so this part of the same side is visible.
  EXPECT_EQ(CountOf(segments, 0, 1.25, 1.5, 1.5, 1.5), 1);
}

TEST(PolygonsList, FacesMeetingAlongASideMakeNoCuttingLine) {
  CPolygonsList job;
  AddRectangle(job, 1, 0, 0, 1, 1, 0, 1);
  // This face starts on the flat one's side x = 1 at z = 0 and rises away from it, so the two
  // touch along that side without crossing.
  const CVector rising[4] = {CVector(1, 0, 0), CVector(2, 0, 1), CVector(2, 1, 1), CVector(1, 1, 0)};
  CProjectionStyle style;
  job.AddPolygon(1, rising, 4, CVector(-1, 0, 1), style, 0);
  ASSERT_EQ(job.Calculate(), 1);
  EXPECT_EQ(job.GetCuttingLineCount(), 0);
}

TEST(PolygonsList, ATransparentFaceHidesNothingButIsItselfHidden) {
  CPolygonsList job;
  // The last argument makes this face transparent. It lies at depth 0, between the small face at
  // -1 behind it and the opaque one at 1, which covers it from x = 1 on.
  AddRectangle(job, 1, 0, 0, 2, 2, 0, 1, 1);
  AddRectangle(job, 2, 0.25, 0.25, 0.75, 0.75, -1, 2);
  AddRectangle(job, 3, 1, -1, 3, 3, 1, 3);
  const std::vector<Segment> segments = Project(job);
  EXPECT_EQ(CountOf(segments, 0, 0.25, 0.25, 0.75, 0.25), 1) << "seen through the transparent face";
  EXPECT_EQ(CountOf(segments, 0, 0.25, 0.75, 0.75, 0.75), 1);
  EXPECT_EQ(CountOf(segments, 1, 2, 0, 2, 2), 1) << "the transparent face's side under the opaque one";
  // The side y = 0 is split at x = 1, where the opaque face begins: hidden from 1 to 2 and, below,
  // visible from 0 to 1.
  EXPECT_EQ(CountOf(segments, 1, 1, 0, 2, 0), 1);
  EXPECT_EQ(CountOf(segments, 0, 0, 0, 1, 0), 1);
}

TEST(PolygonsList, SeamsOfCoplanarFacesOfOneColourGoWithTheOptimization) {
  struct Case {
    const char* name;
    int skipOptimization;
    short secondColor;
    int diagonals;
  };
  // Two triangles make up the unit square and share its diagonal. The diagonal is dropped only
  // when the colours agree and the optimization runs.
  const Case cases[] = {
      {"one colour, optimized", 0, 1, 0},
      {"one colour, not optimized", 1, 1, 1},
      {"two colours, optimized", 0, 2, 1},
  };
  for (const Case& c : cases) {
    CPolygonsList job;
    LogRecord record;
    BeginRecording(job, record);
    job.SetSkipOptimization(c.skipOptimization);
    AddTriangle(job, 1, CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), 1);
    AddTriangle(job, 2, CVector(0, 0, 0), CVector(1, 1, 0), CVector(0, 1, 0), c.secondColor);
    const std::vector<Segment> segments = Project(job);
    EXPECT_EQ(CountOf(segments, 0, 0, 0, 1, 1), c.diagonals) << c.name;
    // The outer sides belong to one triangle each, so they must come out in all the cases.
    EXPECT_EQ(CountOf(segments, 0, 0, 0, 1, 0), 1) << c.name;
    EXPECT_EQ(CountOf(segments, 0, 0, 1, 0, 0), 1) << c.name;
  }
}

TEST(PolygonsList, ACancelInTheSplittingStepLeavesAnEmptyJob) {
  CPolygonsList job;
  const int polygons = 3;
  // The first two steps ask once per polygon; the next question is the third step's first.
  LogRecord lines;
  // With three polygons the first two steps ask six times, so the seventh question is the one
  // answered with a cancel.
  lines.cancelOnCall = 2 * polygons + 1;
  BeginRecording(job, lines);
  // Neighbours overlap by half their width at different depths, so the splitting step has real
  // work to be interrupted in.
  for (int i = 0; i < polygons; ++i) AddRectangle(job, i + 1, i * 0.5, 0, i * 0.5 + 1, 1, i, short(i + 1));
  EXPECT_EQ(job.CalculateSegments(1, 1), 0);
  EXPECT_EQ(lines.lines.back(), "Calculando intersecciones entre aristas...\r\n");
  EXPECT_EQ(job.GetPolygonCount(), 0);
  EXPECT_EQ(job.GetFaceCount(), 0);
  EXPECT_TRUE(Segments(job).empty());
}

TEST(PolygonsList, ASecondRunStartsItsPercentagesFromZero) {
  CPolygonsList job;
  std::vector<std::vector<int>> runs;
  // The job is shared by both runs while the log is new for each, so a difference in the
  // percentages can only come from state kept in the job.
  for (int run = 0; run < 2; ++run) {
    LogRecord lines;
    BeginRecording(job, lines);
    for (int i = 0; i < 7; ++i) AddRectangle(job, i + 1, i, 0, i + 1.5, 1, i, 1);
    ASSERT_EQ(job.CalculateSegments(1, 1), 1);
    runs.push_back(lines.percents);
    // This also empties the job; without it the second run would start with the first run's faces
    // still present.
    ASSERT_FALSE(Segments(job).empty());
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_EQ(runs[1].back(), 100);
}

TEST(PolygonsList, WithoutHiddenLinesOnlyVisibleSegmentsComeOut) {
  for (const int wantHidden : {0, 1}) {
    CPolygonsList job;
    // The large face at depth 1 covers the small one at depth 0 completely, so the small face's
    // four sides are the hidden segments.
    AddRectangle(job, 1, 0, 0, 2, 2, 1, 1);
    AddRectangle(job, 2, 0.5, 0.5, 1.5, 1.5, 0, 2);
    const std::vector<Segment> segments = Project(job, 1, wantHidden);
    ASSERT_FALSE(segments.empty());
    const int hidden = int(std::count_if(segments.begin(), segments.end(), [](const Segment& s) { return s.kind == 1; }));
    EXPECT_EQ(hidden, wantHidden ? 4 : 0);
    if (wantHidden) {
      EXPECT_EQ(segments.back().kind, 1) << "visible segments first";
    }
  }
}

TEST(PolygonsList, EntitiesComeOutInTheReverseOfTheWalkingOrder) {
  CPolygonsList job;
  AddRectangle(job, 5, 0, 0, 1, 1, 0, 1);
  AddRectangle(job, 9, 3, 0, 4, 1, 0, 2);
  const std::vector<Segment> segments = Project(job);
  // The rectangles lie apart, so nothing is merged or hidden and each gives its four sides.
  ASSERT_EQ(segments.size(), 8u);
  EXPECT_EQ(segments.front().color, 2);
  EXPECT_EQ(segments.back().color, 1);
}

TEST(PolygonsList, EachEntitysPolygonsStaySortedByTheirBoxes) {
  CPolygonsList job;
  AddRectangle(job, 1, 2, 0, 3, 1, 0, 1);
  AddRectangle(job, 1, 0, 1, 1, 2, 0, 2);
  AddRectangle(job, 1, 0, 0, 1, 1, 0, 3);
  AddRectangle(job, 1, 1, 5, 2, 6, 0, 4);
  std::vector<short> colors;
  // Read without calculating, so the order comes from adding alone. It goes by the box's lowest x
  // and then its lowest y: (0,0), (0,1), (1,5), (2,0), which are colours 3, 2, 4, 1.
  for (const CPolygon* p : job.GetPolygonsByKey().at(1)) colors.push_back(p->GetColor());
  EXPECT_EQ(colors, (std::vector<short>{3, 2, 4, 1}));
}
