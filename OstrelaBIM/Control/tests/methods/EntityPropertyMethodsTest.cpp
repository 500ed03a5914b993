// The properties of single entities through the dispatch table of a sited control. A thumbnail is
// written to bin/screenshots/methods-thumbnail.png for a person to look at.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Control/HostBitmaps.h"
#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using Values = std::vector<double>;

// Builds its entities through the same dispatch table that the tests exercise, so that each test
// works on handles as a host would get them. The helpers answer the handle, which is zero if the
// method refuses.
class EntityPropertyMethods : public bim::test::SitedControl {
 protected:
  // The base is a 4 by 3 rectangle at z = 0. The measures expected by the tests follow from it: an
  // area of 12, a largest x of 4 and a top at the height given.
  LONG Prism(double height) {
    Values base{0, 0, 0, 4, 0, 0, 4, 3, 0, 0, 3, 0};
    return CallLong(2205, {CComVariant(base.data()), CComVariant(LONG(4)), CComVariant(height), CComVariant(LONG(0)),
                           CComVariant::Bool(true), CComVariant::Bool(false)});
  }
  // Takes flat coordinates, three to a vertex, and derives the count from them: nine values make
  // three vertices. The list is taken by value because the call needs a pointer to doubles that
  // are not const.
  LONG Polyline(Values points) {
    return CallLong(2106, {CComVariant(points.data()), CComVariant(LONG(points.size() / 3)), CComVariant::Bool(false),
                           CComVariant(LONG(0)), CComVariant::Bool(false)});
  }
};

}  // namespace

TEST_F(EntityPropertyMethods, UnknownHandlesGiveTheFailureValues) {
  const DISPID ids[] = {2003, 2006, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, 2019, 2020, 2021, 2022,
                        2023, 2024, 2026, 2027, 2028, 2029, 2030, 2031, 2032, 2033, 2034, 2035};
  const DISPID minusOne[] = {2002, 2005, 2007, 2009, 2025};
  bim::test::ExpectFailureValues(*m_control, ids);
  // The list is passed both as the ids to call and as the third argument, which the call above
  // leaves at its default.
  bim::test::ExpectFailureValues(*m_control, minusOne, minusOne);
}

TEST_F(EntityPropertyMethods, KindsAnswerTheirTypeCodes) {
  // The handles are made while the table is being built, so all three entities are in the model
  // before the first code is asked for.
  const struct {
    const char* kind;
    LONG handle;
    LONG code;
  } cases[] = {
      {"line", AddLine({0, 0, 0}, {1, 0, 0}), 0x8},
      {"polyline of three points", Polyline({0, 0, 0, 1, 0, 0, 1, 1, 0}), 0x10},
      {"slab", AddSurface(0, 0, 1, 1), 0x100},
  };
  for (const auto& c : cases) EXPECT_EQ(CallLong(2001, {CComVariant(c.handle)}), c.code) << c.kind;
}

TEST_F(EntityPropertyMethods, ColourAndTransparencyMakeTheRGBA) {
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(CallBool(2008, {CComVariant(line), CComVariant(SHORT(1))}));
  EXPECT_FALSE(CallBool(2008, {CComVariant(line), CComVariant(SHORT(1))})) << "the colour in force";
  // 257 is refused but 256 is accepted further down, as it stands for the layer's colour. The
  // colour read next must still be 1.
  EXPECT_FALSE(CallBool(2008, {CComVariant(line), CComVariant(SHORT(257))})) << "outside the table";
  EXPECT_EQ(CallLong(2007, {CComVariant(line)}), 1);
  // Only the low 24 bits are compared; the top byte carries the opacity tested further down.
  EXPECT_EQ(CallLong(2022, {CComVariant(line)}) & 0xFFFFFF, LONG(Document().m_colours.GetRGB(1) & 0xFFFFFF));
  // The layer's colour for 256.
  ASSERT_TRUE(CallBool(2008, {CComVariant(line), CComVariant(SHORT(256))}));
  const CEntity* entity = Document().FindEntity(line);
  EXPECT_EQ(CallLong(2022, {CComVariant(line)}) & 0xFFFFFF, LONG(entity->GetColorRGBOf(256) & 0xFFFFFF));
  // The level counts only with the transparency flag.
  ASSERT_TRUE(CallBool(2010, {CComVariant(line), CComVariant(SHORT(50))}));
  EXPECT_EQ(CallLong(2009, {CComVariant(line)}), 50);
  Call(2004, {CComVariant(line), CComVariant(LONG(0x4)), CComVariant::Bool(false)});
  // With the flag off the stored level of 50 is ignored and the entity is fully opaque, 255. With
  // it on, half of 255 is taken away, 127.5 cut to 127, which leaves 128.
  EXPECT_EQ(DWORD(CallLong(2022, {CComVariant(line)})) >> 24, 255u);
  Call(2004, {CComVariant(line), CComVariant(LONG(0x4)), CComVariant::Bool(true)});
  EXPECT_EQ(DWORD(CallLong(2022, {CComVariant(line)})) >> 24, 255u - 127u);
  // The same bit seen two ways: asked for by mask, and picked out of the whole flag word.
  EXPECT_TRUE(CallBool(2003, {CComVariant(line), CComVariant(LONG(0x4))}));
  EXPECT_EQ(CallLong(2002, {CComVariant(line)}) & 0x4, 0x4);
}

TEST_F(EntityPropertyMethods, ToolDataLabelTextureAndHighlight) {
  const LONG line = AddLine({0, 0, 0}, {3, 0, 0});
  // Starts from an unmodified document, so that the mark can be put down to the setters: tool data
  // must leave it off and the label must turn it on.
  Document().SetModifiedFlag(FALSE);
  EXPECT_TRUE(CallBool(2006, {CComVariant(line), CComVariant(LONG(77))}));
  EXPECT_EQ(CallLong(2005, {CComVariant(line)}), 77);
  EXPECT_FALSE(Document().IsModified()) << "tool data leaves no modified mark";
  EXPECT_TRUE(CallBool(2012, {CComVariant(line), CComVariant("Tramo A")}));
  EXPECT_EQ(CallText(2011, {CComVariant(line)}), "Tramo A");
  EXPECT_TRUE(Document().IsModified());
  EXPECT_TRUE(CallBool(2014, {CComVariant(line), CComVariant(LONG(1003)), CComVariant(2.5)}));
  // Unlike the colour and highlight setters, this one answers true even when the values are
  // already those in force.
  EXPECT_TRUE(CallBool(2014, {CComVariant(line), CComVariant(LONG(1003)), CComVariant(2.5)})) << "already in force";
  LONG texture = 0;
  double factor = 0;
  EXPECT_TRUE(CallBool(2013, {CComVariant(line), CComVariant(&texture), CComVariant(&factor)}));
  EXPECT_EQ(texture, 1003);
  EXPECT_EQ(factor, 2.5);
  EXPECT_DOUBLE_EQ(CallDouble(2018, {CComVariant(line)}), 3.0);
  EXPECT_TRUE(CallBool(2035, {CComVariant(line), CComVariant::Bool(true)}));
  // Setting the highlight again is no change and answers false, but the flag 0x20 stays on.
  EXPECT_FALSE(CallBool(2035, {CComVariant(line), CComVariant::Bool(true)})) << "no change";
  EXPECT_TRUE(CallBool(2003, {CComVariant(line), CComVariant(LONG(0x20))}));
  EXPECT_FALSE(CallBool(2033, {CComVariant(line)}));
  EXPECT_FALSE(CallBool(2034, {CComVariant(line)})) << "nothing to clean";
}

// A point cloud's area is that of its triangles.
TEST_F(EntityPropertyMethods, ACloudsAreaIsItsTriangles) {
  struct Case {
    const char* what;
    Values points;
    std::vector<LONG> triangles;
    double area;
  };
  // The tilted square tells true area from area in plan: its sides are 2 and the root of 2² + 2²,
  // so the area is 4√2, about 5.66, while its plan covers only 4. The middle case lies at z = 1 to
  // show that height alone adds nothing.
  const Case cases[] = {
      {"a right triangle with legs 3 and 4", {0, 0, 0, 3, 0, 0, 0, 4, 0}, {0, 1, 2}, 6},
      {"a square of side 2 in two triangles", {0, 0, 1, 2, 0, 1, 2, 2, 1, 0, 2, 1}, {0, 1, 2, 0, 2, 3}, 4},
      {"a square tilted by 45 degrees", {0, 0, 0, 2, 0, 0, 2, 2, 2, 0, 2, 2}, {0, 1, 2, 0, 2, 3}, 4 * std::sqrt(2.0)},
  };
  for (const Case& c : cases) {
    // Local copies, because the case is const and the method is given pointers to writable arrays.
    Values points = c.points, values, up{0, 0, 1};
    // Takes every third number from index 2, the z of each point, so the cloud gets one value per
    // point: the square at z = 1 gets four ones.
    for (std::size_t i = 2; i < points.size(); i += 3) values.push_back(points[i]);
    // One flag per point, all zero. Triangles are counted by threes: the six indices of the
    // squares make two.
    std::vector<LONG> flags(points.size() / 3, 0), triangles = c.triangles;
    const LONG cloud = CallLong(
        2208, {CComVariant(points.data()), CComVariant(values.data()), CComVariant(flags.data()),
               CComVariant(LONG(points.size() / 3)), CComVariant(triangles.data()), CComVariant(LONG(triangles.size() / 3)),
               CComVariant(up.data()), CComVariant(LONG(10)), CComVariant(LONG(0)), CComVariant(LONG(0)),
               CComVariant(0.0), CComVariant(0.0), CComVariant(""), CComVariant::Bool(false)});
    ASSERT_NE(cloud, 0) << c.what;
    EXPECT_NEAR(CallDouble(2019, {CComVariant(cloud)}), c.area, 1e-12) << c.what;
  }
}

TEST_F(EntityPropertyMethods, PrismMeasuresAndOutlines) {
  const LONG prism = Prism(2.5);
  double height = 0;
  ASSERT_TRUE(CallBool(2016, {CComVariant(prism), CComVariant(&height)}));
  EXPECT_DOUBLE_EQ(height, 2.5);
  EXPECT_FALSE(CallBool(2017, {CComVariant(prism), CComVariant(2.5)})) << "the height it has";
  // Raises the prism from 2.5 to 3, and the checks on the box and on the upper outline below rely
  // on this new height.
  EXPECT_TRUE(CallBool(2017, {CComVariant(prism), CComVariant(3.0)}));
  EXPECT_FALSE(CallBool(2016, {CComVariant(AddLine({0, 0, 0}, {1, 0, 0})), CComVariant(&height)}));
  // The area is that of the base, 4 × 3 = 12, without the sides or the top.
  EXPECT_DOUBLE_EQ(CallDouble(2019, {CComVariant(prism)}), 12.0);
  // The six numbers go by axis, least then greatest: box[1] is the largest x and box[5] the top, 3
  // after the change of height.
  double box[6] = {};
  ASSERT_TRUE(CallBool(2015, {CComVariant(prism), CComVariant(&box[0]), CComVariant(&box[1]), CComVariant(&box[2]),
                              CComVariant(&box[3]), CComVariant(&box[4]), CComVariant(&box[5])}));
  EXPECT_DOUBLE_EQ(box[1], 4.0);
  EXPECT_DOUBLE_EQ(box[5], 3.0);
  // Both outlines of four points: eight written; one array alone: four.
  Values lower(12, 9), upper(12, 9);
  EXPECT_EQ(CallLong(2030, {CComVariant(prism), CComVariant(lower.data()), CComVariant(upper.data()),
                            CComVariant(LONG(4)), CComVariant(LONG(0))}),
            8);
  EXPECT_DOUBLE_EQ(lower[2], 0.0);
  EXPECT_DOUBLE_EQ(upper[2], 3.0);
  // Here the count is 2, so with no upper array only two points are written and reported. The null
  // is cast so that the argument still goes as a pointer to double.
  EXPECT_EQ(CallLong(2030, {CComVariant(prism), CComVariant(lower.data()), CComVariant(static_cast<double*>(nullptr)),
                            CComVariant(LONG(2)), CComVariant(LONG(0))}),
            2);
  // A repeated vertex goes within the precision.
  Values repeated{0, 0, 0, 4, 0, 0, 4, 0, 0, 4, 3, 0, 0, 3, 0};
  const LONG uneven = CallLong(2205, {CComVariant(repeated.data()), CComVariant(LONG(5)), CComVariant(1.0),
                                      CComVariant(LONG(0)), CComVariant::Bool(true), CComVariant::Bool(false)});
  EXPECT_TRUE(CallBool(2023, {CComVariant(uneven), CComVariant(LONG(1)), CComVariant(0.001)}));
  EXPECT_FALSE(CallBool(2023, {CComVariant(uneven), CComVariant(LONG(1)), CComVariant(0.001)}));
}

TEST_F(EntityPropertyMethods, StoreysTakeFlatSlabsAtTheirFloor) {
  // The slab lies flat at z = 3 and the prism stands from 0 to 2.5.
  const LONG slab = AddSurface(0, 0, 4, 4, 3.0), prism = Prism(2.5);
  double floors[] = {0, 3}, ceilings[] = {3, 6};
  // Captures the arrays by reference, so the storey moved to 10 to 13 further down is the one used
  // in the last call.
  auto inStoreys = [&](LONG handle, LONG levels) {
    return CallLong(2025, {CComVariant(handle), CComVariant(floors), CComVariant(ceilings), CComVariant(levels),
                           CComVariant(0.0), CComVariant(0.0), CComVariant(LONG(0))});
  };
  // Height 3 is both the ceiling of the first storey and the floor of the second, yet the slab
  // counts in one storey, not two.
  EXPECT_EQ(inStoreys(slab, 2), 1);
  EXPECT_EQ(inStoreys(prism, 1), 1);
  floors[0] = 10, ceilings[0] = 13;
  // The prism ends at 2.5, far below a storey that starts at 10, so none takes it.
  EXPECT_EQ(inStoreys(prism, 1), 0);
}

TEST_F(EntityPropertyMethods, ThumbnailsCrossAsTableIds) {
  // The host gets a number, not the bitmap itself; the table turns that number into the handle,
  // and answers null for one it does not hold.
  const LONG id = Thumbnail(64, 48, 0xFFFFFF, {AddLine({0, 0, 0}, {4, 4, 0})});
  ASSERT_NE(id, 0);
  HBITMAP bitmap = bim::HostBitmaps().Find(id);
  ASSERT_NE(bitmap, nullptr);
  BITMAP info{};
  ASSERT_NE(CBitmap::FromHandle(bitmap)->GetBitmap(&info), 0);
  EXPECT_EQ(info.bmWidth, 64);
  EXPECT_EQ(info.bmHeight, 48);
  EXPECT_EQ(bim::HostBitmaps().Find(id + 1000), nullptr);
}

// A slab seen in plan, in the colour the host gives it, fills the middle of the picture and leaves
// the margins in the background colour.
TEST_F(EntityPropertyMethods, AThumbnailDrawsTheEntitiesInTheirColoursOnTheBackground) {
  constexpr LONG kWidth = 64, kHeight = 48, kPlan = 0x4;
  constexpr COLORREF kBackground = RGB(40, 90, 160);
  // One colour index per entity, so the single slab is drawn in entry 1 of the colour table, which
  // the checks below expect to be mostly red.
  SHORT red[] = {1};
  const LONG id = Thumbnail(kWidth, kHeight, kBackground, {AddSurface(0, 0, 4, 4)}, red, kPlan);
  std::unique_ptr<BTCImageData> picture = BTCImageData::FromHandle(bim::HostBitmaps().Find(id));
  ASSERT_TRUE(picture && picture->IsLoaded());
  // The size is asserted before any pixel is read, because the regions below are worked out from
  // it.
  ASSERT_EQ(picture->GetWidth(), kWidth);
  ASSERT_EQ(picture->GetHeight(), kHeight);
  BTCImageObject shown;
  // A copy is attached, since Attach takes ownership of what it is given and the pixels of picture
  // are still to be counted.
  shown.Attach(std::make_unique<BTCImageData>(*picture));
  shown.Save(kv::test::ScreenshotPath("methods-thumbnail.png").c_str(), BTCODEC_PNG);

  // Pixels of a region, as counts of those in the background colour and of those mostly red.
  const auto count = [&](int left, int top, int right, int bottom) {
    std::pair<int, int> found{0, 0};
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        COLORREF colour = 0;
        picture->GetColorFromPixel(x, y, colour);
        if (colour == kBackground) ++found.first;
        // Red must be more than twice each of the others plus 40, which allows for shading but not
        // for near black. The background fails at once: its red is 40, against 2 × 90 + 40 = 220.
        if (GetRValue(colour) > 2 * GetGValue(colour) + 40 && GetRValue(colour) > 2 * GetBValue(colour) + 40)
          ++found.second;
      }
    return found;
  };
  // The margins are 10 pixels wide over the whole height; the middle is a 16 by 16 square, x from
  // 24 to 39 and y from 16 to 31.
  const struct {
    const char* region;
    int left, top, right, bottom;
    bool background;
  } regions[] = {
      {"left margin", 0, 0, 10, kHeight, true},
      {"right margin", kWidth - 10, 0, kWidth, kHeight, true},
      {"middle", kWidth / 2 - 8, kHeight / 2 - 8, kWidth / 2 + 8, kHeight / 2 + 8, false},
  };
  for (const auto& r : regions) {
    // The counts must match to the pixel: all 480 of a margin are background and none reddish, and
    // all 256 of the middle are reddish with no background showing through. A single blended pixel
    // in a region fails it.
    const int pixels = (r.right - r.left) * (r.bottom - r.top);
    const auto [background, reddish] = count(r.left, r.top, r.right, r.bottom);
    EXPECT_EQ(background, r.background ? pixels : 0) << r.region;
    EXPECT_EQ(reddish, r.background ? 0 : pixels) << r.region;
  }
}
