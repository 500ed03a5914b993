// The sun-path drawings: the 3D path and the chart drawn off screen for a person to look at
// (bin/screenshots/sun_path_3d.png, sun_path_chart.png), what their curves hold in each
// hemisphere and season, and the solar-system view.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <string>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "../../Render/Primitives/tests/LitScene.h"
#include "OstrelaBIM/Geo/SolarSystem.h"
#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/Model/OpenDWG.h"
#include "OstrelaBIM/Model/SunChartValues.h"
#include "OstrelaBIM/Render/ViewFonts.h"
#include "OstrelaBIM/Render/ViewText.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// A site at the latitude on a day of 2023 at a solar hour, its sun brought up to them.
void Place(CWorldLocation& site, double latitude, int month, int day, int hour) {
  site.m_latitude = latitude;
  site.m_siteDate = COleDateTime(2023, month, day, 0, 0, 0);
  site.m_solarTime = COleDateTime(1899, 12, 30, hour, 0, 0);
  site.UpdateSunDirection();
}

TEST(SunPathTest, HourLinesHoldTheSunAboveTheHorizonAndNoneCrossesTheChart) {
  CWorldLocation site;
  Place(site, 36.67, 6, 21, 12);
  double points[2 * 92];
  // Midnight never sees the sun at this latitude; noon does on every second day to December.
  EXPECT_EQ(site.GetChartHourLinePoints(0, 2, points, 92), 0);
  const int noon = site.GetChartHourLinePoints(12, 2, points, 92);
  EXPECT_EQ(noon, 92);  // 21 June to 20 December every two days holds more than the capacity
  for (int i = 0; i < noon; ++i) {
    EXPECT_NEAR(points[2 * i], 0, 1e-6);
    EXPECT_GT(points[2 * i + 1], 0);
  }
  EXPECT_EQ(site.GetChartHourLinePoints(12, 2, points, 5), 5);
  // In the tropics the noon sun stands north of the zenith in June and south of it later: its
  // line spans 180 degrees of azimuth, no more, so it is kept.
  CWorldLocation tropics;
  Place(tropics, 10, 6, 21, 12);
  ASSERT_EQ(tropics.GetChartHourLinePoints(12, 2, points, 92), 92);
  EXPECT_NEAR(points[0], 180, 1e-9);
  EXPECT_NEAR(points[2 * 91], 0, 1e-9);
}

TEST(SunPathTest, TheChartIsCentredOnNorthInTheSouth) {
  CWorldLocation north;
  Place(north, 40, 6, 21, 12);
  CWorldLocation south;
  Place(south, -33.9, 6, 21, 12);
  EXPECT_EQ(north.ChartAzimuthForHemisphere(-180), -180);
  EXPECT_EQ(south.ChartAzimuthForHemisphere(-180), 0);    // N at the edges ...
  EXPECT_EQ(south.ChartAzimuthForHemisphere(0), -180);    // ... S in the middle
  EXPECT_EQ(south.ChartAzimuthForHemisphereReal(45.5), 45.5 - 180);
  EXPECT_EQ(south.ChartAzimuthForHemisphereReal(-45.5), -45.5 + 180);
  EXPECT_TRUE(north.IsAltitudeInRange(0, 0));
  EXPECT_TRUE(north.IsAltitudeInRange(0, -1e-9));
  EXPECT_FALSE(north.IsAltitudeInRange(0, -0.01));
  EXPECT_FALSE(north.IsAltitudeInRange(0, 1.58));

  // Morning labels: right-aligned in the north, left-aligned in the south; noon centred.
  const CWorldLocation::CChartHourLine northMorning = north.WriteChartHourLine(9);
  const CWorldLocation::CChartHourLine southMorning = south.WriteChartHourLine(9);
  ASSERT_FALSE(northMorning.points.empty());
  ASSERT_FALSE(southMorning.points.empty());
  EXPECT_EQ(std::string(northMorning.label.text), "9h");
  EXPECT_TRUE(northMorning.label.alignment & kTextRight);
  EXPECT_FALSE(southMorning.label.alignment & kTextRight);
  EXPECT_TRUE(north.WriteChartHourLine(12).label.alignment & kTextCentre);
  EXPECT_FALSE(north.WriteChartHourLine(15).label.alignment & kTextRight);
  // The label stands 0.5 above the higher end of the line.
  const auto& p = northMorning.points;
  EXPECT_DOUBLE_EQ(northMorning.label.y, std::max(p.front().y, p.back().y) + 0.5);
}

TEST(SunPathTest, DayCurvesAndTheDrawingsCurves) {
  CWorldLocation site;
  Place(site, 36.67, 3, 21, 10);
  const CWorldLocation::CChartDayCurve curve = site.WriteChartDayCurve(21, 3, true);
  ASSERT_FALSE(curve.morning.empty());
  ASSERT_FALSE(curve.afternoon.empty());
  // Mornings are east of south (negative azimuth) and rise towards noon.
  EXPECT_LT(curve.morning.front().x, curve.morning.back().x);
  EXPECT_LT(curve.morning.back().x, 0.5);
  EXPECT_GT(curve.afternoon.back().x, 0);
  EXPECT_TRUE(curve.hasMarker);
  EXPECT_LT(curve.marker.x, 0);  // ten in the morning
  // An invalid date makes no curve.
  EXPECT_TRUE(site.WriteChartDayCurve(-1, -1, true).morning.empty());

  CWorldLocation::CSunPathDrawing drawing;
  SunChartValues chart;
  chart.points = {CVector()};
  bim::COpenDWG writer;
  EXPECT_EQ(site.WriteSunPathToDrawing(writer, chart, {}, &drawing), 1);
  EXPECT_EQ(drawing.hourLines.size(), 24u);
  EXPECT_EQ(drawing.dayCurves.size(), 7u);
}

TEST(SunPathTest, DayArcsFollowThePolarDaysAndTheNorthAngleComesBack) {
  ASSERT_TRUE(EnsureGlContext());
  CWorldLocation polar;
  Place(polar, 80, 12, 21, 12);
  const CCapture night = CaptureDrawing([&] { polar.DrawDayArc(polar.m_siteDate, 1, false); }, 2);
  EXPECT_EQ(CountLines(night), 0);
  polar.m_siteDate = COleDateTime(2023, 6, 21, 0, 0, 0);
  const CCapture day = CaptureDrawing([&] { polar.DrawDayArc(polar.m_siteDate, 1, false); }, 2);
  // A closed loop through midnight, every half hour and the day's last second: 49 segments.
  EXPECT_EQ(CountLines(day), 49);

  CWorldLocation site;
  Place(site, 36.67, 6, 21, 12);
  site.m_northAngle = 30;
  CreateViewFonts();
  site.DrawSunPath3D(CVector(0, 0, 1), CVector(), 0.06, false);
  EXPECT_EQ(site.m_northAngle, 30);
}

TEST(SunPathTest, TheSolarSystemWithoutTexturesIsGrey) {
  ASSERT_TRUE(EnsureGlContext());
  SolarSystemModel model;
  model.earthTexture = 7;
  InitSolarSystemModel(model);
  EXPECT_EQ(model.earthTexture, 0);
  EXPECT_EQ(model.spinTime, 1000.0f);
  EXPECT_EQ(model.timeStep, 0.01f);
  const CCapture colours = CaptureColours([&] { DrawSolarSystemModel(model); }, 12);
  ASSERT_GT(CountPolygons(colours), 0);
  for (const CCapturedPrimitive& primitive : colours)
    for (const CCapturedVertex& v : primitive.vertices) {
      EXPECT_NEAR(v.nx, v.ny, 1e-3);  // grey, lit or in shadow
      EXPECT_NEAR(v.ny, v.nz, 1e-3);
    }
}

TEST(SunPathTest, PicturesOfThePathAndTheChart) {
  constexpr int kWidth = 800, kHeight = 600;
  kv::gl::COffscreenContext context;
  ASSERT_TRUE(context.Create(kWidth, kHeight)) << context.LastError();
  CreateViewFonts();
  CWorldLocation site;
  Place(site, 36.67, 5, 10, 10);
  SetUpLitScene(kWidth, kHeight, CVector(2.2, -2.6, 1.6), CVector(0, 0, 0.2), false);
  site.DrawSunPath3D(CVector(-2.2, 2.6, -1.6), CVector(), 0.06, false);
  BTCImageData path;
  ASSERT_TRUE(context.ReadPixels(path));
  EXPECT_TRUE(SaveScreenshot(path, "sun_path_3d.png"));

  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SunChartValues facingNorth;
  facingNorth.points = {CVector()};
  facingNorth.direction = CVector(0, 1, 0);
  site.DrawSunPathChart(facingNorth, {}, nullptr, false);
  BTCImageData chart;
  ASSERT_TRUE(context.ReadPixels(chart));
  EXPECT_TRUE(SaveScreenshot(chart, "sun_path_chart.png"));
  // The chart's background fills its middle.
  COLORREF middle = 0;
  chart.GetColorFromPixel(kWidth / 2, kHeight / 3, middle);
  EXPECT_NE(middle, RGB(255, 255, 255));
}

}  // namespace
