// The site's setters and their host events, the site's reference marker, the location dialog, the planet textures, the
// solar-system clock, the model's plan on the sun-path chart and the shadow casters' volumes.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "OstrelaBIM/Document/AssociatedDoc.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

// Exercises the document's site and what hangs on it: the sun, the chart footprint, the planet
// textures and the shadow volumes. A test writes through the document's setters, or straight into
// the location that Site() returns, then reads the outcome from the recorded host events, the
// window counters, chart pixels or recorded volumes. Those records add up during a test, so a loop
// over cases clears them before each call it measures. AddBlock and Place work as a pair: the
// definition is filed first, then a reference to it is put on a layer.
class SiteTest : public DocumentTest {
 protected:
  // A reference to the document's own location, so a test can set a field directly, with no
  // comparison, refresh or event in between.
  CWorldLocation& Site() { return doc.GetWorldLocation(); }
  // A block of one entity, filed in the owner's table.
  static CBlock* AddBlock(CIGDoc& owner, const char* name, const char* description) {
    CObArray entities;
    entities.Add(NewKind(0, {{0, 0, 0}, {1, 1, 1}}));
    auto* made = new CBlock(name, description, 0, entities, nullptr);
    owner.m_blocks.AddBlock(made);
    return made;
  }
  // A reference of the block on the layer.
  static CBlockRef* Place(CIGDoc& owner, CBlock& definition, CLayer* layer, const CMat4x4& insertion = CMat4x4()) {
    // The layer takes a raw pointer, so the owning pointer returned here has to release the
    // reference first. The handle comes from the owner's counter, which moves on so that the next
    // entity gets another number.
    CBlockRef* reference = owner.CreateBlockRefFromBlock(definition, insertion).release();
    reference->SetHandle(owner.m_nextEntityHandle++);
    layer->AddEntity(reference);
    reference->SetOwner(layer);
    return reference;
  }
};

// Member pointers let one loop run the same steps over setters that differ only in the field they
// write and the event they fire.
struct SetterCase {
  const char* name;
  void (CIGDoc::*setter)(double, bool);
  double CWorldLocation::*value;
  DISPID event;
  // The site keeps solar time, so the longitude leaves the sun where it is.
  bool movesSun;
};
const SetterCase kSetters[] = {
    {"latitude", &CIGDoc::SetLatitude, &CWorldLocation::m_latitude, host_event::kSiteLatitudeChanged, true},
    {"longitude", &CIGDoc::SetLongitude, &CWorldLocation::m_longitude, host_event::kSiteLongitudeChanged, false},
    {"north", &CIGDoc::SetNorth, &CWorldLocation::m_northAngle, host_event::kSiteNorthChanged, true},
};

// The tolerance lies between the two small steps: 5e-9 is dropped, 1e-7 is stored. The flag passed
// to the setter decides only whether the host hears of the change, not whether it is made.
TEST_F(SiteTest, AValueWithinTheToleranceChangesNothingAndAReportedChangeGoesToTheHost) {
  for (const SetterCase& c : kSetters) {
    SCOPED_TRACE(c.name);
    host.events.clear();
    const double start = Site().*c.value;
    const CVector sunBefore = Site().SunDirection();
    (doc.*c.setter)(start + 5e-9, true);
    // Exact equality, because a difference within the tolerance must not nudge the stored value;
    // otherwise many tiny steps could add up unseen.
    EXPECT_EQ(Site().*c.value, start);
    EXPECT_TRUE(host.events.empty());

    (doc.*c.setter)(start + 1e-7, false);
    EXPECT_EQ(Site().*c.value, start + 1e-7);
    EXPECT_TRUE(host.events.empty());

    (doc.*c.setter)(start + 20, true);
    ASSERT_EQ(host.Ids(), std::vector<DISPID>{c.event});
    // The event carries the old value, then the new one. The old one is start + 1e-7, which shows
    // that the earlier unreported step was really stored.
    EXPECT_EQ(host.events[0].values, (std::vector<double>{start + 1e-7, start + 20}));
    EXPECT_EQ(Site().SunDirection() != sunBefore, c.movesSun);
  }
}

// The marked pages are bits of a mask, so other pages may be marked as well; the site tabs must be
// refreshed exactly once per change.
TEST_F(SiteTest, ASiteChangeRefreshesTheViewPageAndTheSiteTabs) {
  doc.SetLatitude(10, false);
  EXPECT_TRUE(windows.marked & panel_pages::kView);
  EXPECT_EQ(windows.siteTabRefreshes, 1);
  windows.frame = false;
  doc.SetNorth(30, false);
  EXPECT_EQ(windows.siteTabRefreshes, 1) << "no frame, no floating bar";
}

TEST_F(SiteTest, DatesAndHoursWithinHalfASecondAreTheSame) {
  // COleDateTime counts in days, so a second is 1/86400 and the half-second limit is about 5.8e-6.
  const double second = 1.0 / 86400;
  struct Case {
    const char* name;
    COleDateTime::DateTimeStatus presentStatus;
    double offset;
    COleDateTime::DateTimeStatus newStatus;
    // The status is compared before the value. Two nulls are equal although they lie 3 days apart,
    // a null replaces a valid moment of the same number, and an invalid present is always
    // overwritten, even by an equal invalid one.
    bool changes;
  } cases[] = {
      {"0.4 s later", COleDateTime::valid, 0.4 * second, COleDateTime::valid, false},
      {"0.6 s later", COleDateTime::valid, 0.6 * second, COleDateTime::valid, true},
      {"0.6 s earlier", COleDateTime::valid, -0.6 * second, COleDateTime::valid, true},
      {"null over null", COleDateTime::null, 3, COleDateTime::null, false},
      {"null over valid", COleDateTime::valid, 0, COleDateTime::null, true},
      {"invalid present", COleDateTime::invalid, 0, COleDateTime::invalid, true},
  };
  // Date and hour follow the same rule, so each case runs on both fields; the field chosen also
  // picks the setter below.
  for (auto moment : {&CWorldLocation::m_siteDate, &CWorldLocation::m_solarTime}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // The starting moment, a quarter of a day past midnight (06:00), is written past the setter,
      // so its status can be forced and the comparison under test plays no part in the setup.
      COleDateTime present(46000.25);
      present.SetStatus(c.presentStatus);
      Site().*moment = present;
      COleDateTime value(46000.25 + c.offset);
      value.SetStatus(c.newStatus);
      windows.siteTabRefreshes = 0;
      if (moment == &CWorldLocation::m_siteDate)
        doc.SetDate(value);
      else
        doc.SetHour(value);
      // A change means that all three hold: the number was taken, the status was taken, and the
      // site tabs were refreshed once.
      EXPECT_EQ(DATE(Site().*moment) == DATE(value) && (Site().*moment).GetStatus() == value.GetStatus() &&
                    windows.siteTabRefreshes == 1,
                c.changes);
      EXPECT_TRUE(host.events.empty()) << "dates and hours fire no event";
    }
  }
}

// The dialog is replaced by a function that edits the site it is handed and returns the button
// pressed. The result, the events and the modified flag must agree: an accepted edit beyond the
// tolerance sets all three, while a tiny or cancelled one sets none.
TEST_F(SiteTest, TheLocationDialogReportsEveryValueTheUserChanged) {
  struct Case {
    const char* name;
    int answer;
    std::function<void(CWorldLocation&)> edit;
    bool result;
    std::vector<DISPID> events;
  } cases[] = {
      {"only the place retyped", IDOK, [](CWorldLocation& s) { s.m_cadastralReference = "Calle Mayor 1"; }, true,
       {host_event::kSitePlaceChanged}},
      {"every value", IDOK,
       [](CWorldLocation& s) {
         s.m_northAngle += 1, s.m_latitude += 1, s.m_longitude += 1, s.m_altitude += 1, s.m_referenceLongitude += 1;
       },
       true,
       {host_event::kSiteNorthChanged, host_event::kSiteLatitudeChanged, host_event::kSiteLongitudeChanged,
        host_event::kSiteElevationChanged, host_event::kSiteTimeZoneChanged}},
      {"below the tolerance", IDOK, [](CWorldLocation& s) { s.m_latitude += 5e-9; }, false, {}},
      {"cancelled", IDCANCEL, [](CWorldLocation& s) { s.m_latitude += 1; }, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.events.clear();
    // Cleared for each case, so that the flag read after the call speaks of that call alone.
    doc.SetModifiedFlag(FALSE);
    doc.m_locationEditor = [&](CWnd*, CWorldLocation& site) {
      c.edit(site);
      return c.answer;
    };
    EXPECT_EQ(doc.LocationDialog(nullptr), c.result);
    EXPECT_EQ(host.Ids(), c.events);
    EXPECT_EQ(bool(doc.IsModified()), c.result);
  }
  const CRecordedEvent* place = nullptr;
  doc.m_locationEditor = [](CWnd*, CWorldLocation& site) {
    site.m_cadastralReference = "Plaza 2";
    return IDOK;
  };
  // Copied before the call, which overwrites the text; the event must carry this old place
  // followed by the new one.
  const CString before = Site().m_cadastralReference;
  doc.LocationDialog(nullptr);
  place = host.Last(host_event::kSitePlaceChanged);
  // Stops the test here when no event came, since the next line reads through the pointer.
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->texts, (std::vector<CString>{before, "Plaza 2"}));
}

TEST_F(SiteTest, WithoutASiteDialogTheLocationDialogChangesNothing) {
  EXPECT_FALSE(doc.LocationDialog(nullptr));
  EXPECT_TRUE(host.events.empty());
}

// The year is 365 days long and the first step is 0.01: 364.995 + 0.01 = 365.005, which must come
// back as 0.005 and not as 0. The second start lands on 365 itself, give or take float rounding.
TEST_F(SiteTest, TheSolarSystemClockWrapsAtTheEndOfTheYear) {
  doc.m_solarSystem.orbitTime = 364.995f;
  doc.AdvanceAnimationTime();
  EXPECT_NEAR(doc.m_solarSystem.orbitTime, 0.005f, 1e-3) << "a sum that passes 365 wraps too";
  doc.m_solarSystem.orbitTime = 364.99f;
  doc.AdvanceAnimationTime();
  EXPECT_LT(doc.m_solarSystem.orbitTime, 1.0f);

  for (int i = 0; i < 3; ++i) doc.SpeedUpAnimation();
  // Three speed-ups take the step from 0.01 to 1.25, as a factor of 5 each time gives (0.05, 0.25,
  // 1.25); three slow-downs bring it back.
  EXPECT_FLOAT_EQ(doc.m_solarSystem.timeStep, 1.25f);
  for (int i = 0; i < 3; ++i) doc.SlowDownAnimation();
  EXPECT_FLOAT_EQ(doc.m_solarSystem.timeStep, 0.01f);
}

// A document whose textures folder is a temporary folder of the test's.
class CFolderDocument : public CIGDoc {
 public:
  CString TexturesFolder() const override { return folder; }
  CString folder;
};

class PlanetTexturesTest : public ::testing::Test {
 protected:
  // The process number in the name keeps test processes running at the same time out of each
  // other's folder.
  PlanetTexturesTest() : dir(std::filesystem::temp_directory_path() / ("kvplanets" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir);
    // The folder ends in a slash, so a file name can be appended to it directly.
    doc.folder = CString((dir.string() + "/").c_str());
  }
  ~PlanetTexturesTest() override { std::filesystem::remove_all(dir); }
  void WritePicture(const char* name) {
    CImageDC picture(4, 4);
    picture.FillSolidRect(0, 0, 4, 4, RGB(200, 100, 0));
    ASSERT_TRUE(picture.SaveAsPng(CString((dir / (std::string(name) + ".png")).c_str())));
  }

  // Declared before the document, so the temporary settings folder exists when the document is
  // built and outlives it.
  CTempConfigHome home;
  std::filesystem::path dir;
  CFolderDocument doc;
};

TEST_F(PlanetTexturesTest, EachBodyTakesItsTextureOnceAndAMissingOneIsNotLookedForAgain) {
  WritePicture("~Sol");
  WritePicture("~Marte");
  // An arbitrary number that shows whether a load touches the Earth's texture while its file is
  // missing.
  doc.m_solarSystem.earthTexture = 77;
  doc.LoadPlanetTextures();
  const int sun = doc.m_textures.GetIdByName("~Sol");
  ASSERT_NE(sun, -1);
  EXPECT_EQ(doc.m_solarSystem.sunTexture, sun);
  EXPECT_EQ(doc.m_solarSystem.marsTexture, doc.m_textures.GetIdByName("~Marte"));
  EXPECT_EQ(doc.m_solarSystem.earthTexture, 77) << "a body without its file keeps its texture";
  const int count = doc.m_textures.GetCount();

  // With the picture gone, the second load can keep the sun's texture only by finding it in the
  // table. The Earth's picture now exists, yet the earlier miss is remembered, so neither the
  // count nor the 77 changes.
  std::filesystem::remove(dir / "~Sol.png");
  WritePicture("~LaTierra");
  doc.LoadPlanetTextures();
  EXPECT_EQ(doc.m_solarSystem.sunTexture, sun) << "found by name, not read again";
  EXPECT_EQ(doc.m_textures.GetCount(), count) << "a file missing before is not looked for every frame";
  EXPECT_EQ(doc.m_solarSystem.earthTexture, 77);
}

TEST_F(SiteTest, TheFootprintFillsTheFlatSurfacesInPlanTurnedByTheNorth) {
  // A 2 x 2 square east of the origin, a vertical surface, a surface of data value 10024 and a
  // two-point outline: only the square is drawn.
  CTestKind* square = Add(2000, {{1, -1, 0}, {3, -1, 0}, {3, 1, 0}, {1, 1, 0}}, nullptr, 256);
  square->planar = true;
  Add(2001, {{-3, -1, 0}, {-1, -1, 0}, {-1, 1, 0}}, nullptr, 256);  // reports no plane
  CTestKind* excluded = Add(2002, {{-3, 2, 0}, {-1, 2, 0}, {-1, 4, 0}}, nullptr, 256);
  excluded->planar = true;
  // This surface is flat and has enough points, so only its data value keeps it off the chart.
  excluded->SetToolData(CIGDoc::kSiteFootprintExcluded);
  CTestKind* line = Add(2003, {{0, -3, 0}, {0, -4, 0}}, nullptr, 256);
  line->planar = true;
  struct Case {
    double north;
    POINT inside, outside;
  } cases[] = {
      {0, {70, 50}, {30, 50}},   // east is right of the centre
      {90, {50, 30}, {70, 50}},  // turned a quarter: east goes up the chart
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.north);
    CImageDC chart(100, 100);
    chart.FillSolidRect(0, 0, 100, 100, RGB(255, 255, 255));
    // The model's origin falls on the chart's centre (50, 50) and a unit takes 10 pixels. The
    // square's middle, 2 units east, is therefore at (70, 50); with the north at 90 it moves to
    // (50, 30), as window y runs down.
    doc.DrawFootprintOnChart(chart, CRect(0, 0, 100, 100), 10, c.north);
    EXPECT_EQ(chart.GetPixel(c.inside.x, c.inside.y), RGB(255, 0, 0));
    EXPECT_EQ(chart.GetPixel(c.outside.x, c.outside.y), RGB(255, 255, 255));
    EXPECT_EQ(chart.GetPixel(25, 25), RGB(255, 255, 255)) << "the excluded surface";
  }
}

}  // namespace

namespace {

// Records the light and the pane flags each shadow volume is asked for.
class CRecordedCaster : public CTestKind {
 public:
  // Answers one quad per call, so the total that the document returns equals the number of
  // entities it asked.
  int DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4*) override {
    volumes.push_back({light, viewOptions});
    return 1;
  }
  std::vector<std::pair<CVector, DWORD>> volumes;
};

}  // namespace

TEST_F(SiteTest, ShadowVolumesComeFromTheIsolatedCastersElseFromTheCountedOnes) {
  auto caster = [&](int handle, DWORD flags) {
    auto* entity = new CRecordedCaster;
    entity->SetHandle(handle);
    entity->AddFlags(flags);
    plain->AddEntity(entity);
    entity->SetOwner(plain);
    return entity;
  };
  CRecordedCaster* shown = caster(1, 0);
  CRecordedCaster* hidden = caster(2, entity_flags::kHidden);
  CRecordedCaster* shadowless = caster(3, entity_flags::kCastsNoShadow);
  // The count also settles which entities cast later on. The next caster is added after it and so
  // stays out of the first volumes, though nothing hides it.
  ASSERT_EQ(doc.CountShadowCasters(), 1);
  CRecordedCaster* uncounted = caster(4, 0);
  // Set on pane 1, the pane named in the calls below; each caster must receive that pane's flags
  // unchanged.
  doc.m_panes[1].SetFlags(0x40);
  const CVector sun(1, 2, 3);
  const std::vector<std::pair<CVector, DWORD>> once{{sun, 0x40}}, none;

  EXPECT_EQ(doc.AddShadowVolumeQuads(sun, 1), 1);
  EXPECT_EQ(shown->volumes, once);
  EXPECT_EQ(uncounted->volumes, none);

  // Isolated entities cast on their own, the counted ones not; a hidden or shadowless one never.
  shown->volumes.clear();
  // Three entities are isolated, but the hidden and the shadowless one are still skipped, so the
  // total is 1 again.
  for (CRecordedCaster* entity : {hidden, shadowless, uncounted}) doc.m_isolated.AddEntity(entity);
  EXPECT_EQ(doc.AddShadowVolumeQuads(sun, 1), 1);
  EXPECT_EQ(uncounted->volumes, once);
  EXPECT_EQ(shown->volumes, none);
  EXPECT_EQ(hidden->volumes, none);
  EXPECT_EQ(shadowless->volumes, none);
  // The isolated entities still belong to the plain layer, so the group lets go of them before the
  // fixture is taken down.
  doc.m_isolated.DetachAll();
}

TEST_F(SiteTest, TheSitesReferenceStandsAtTheChartsCentre) {
  CTestKind* square = Add(2000, {{1, -1, 0}, {3, -1, 0}, {3, 1, 0}, {1, 1, 0}}, nullptr, 256);
  square->planar = true;
  CMat4x4 eastBy2;
  // Row 3 of the matrix holds the translation, so the reference is inserted at x = 2.
  eastBy2.m[3][0] = 2;
  Place(doc, *AddBlock(doc, CBlockRef::kMarkerBlockName, CBlockRef::kMarkerDescription), calculation, eastBy2);
  ASSERT_NE(doc.GetSiteBlockRef(), nullptr);
  CImageDC chart(100, 100);
  chart.FillSolidRect(0, 0, 100, 100, RGB(255, 255, 255));
  doc.DrawFootprintOnChart(chart, CRect(0, 0, 100, 100), 10, 0);
  // The reference's position is taken off each point: the square from x = 1 to 3 becomes -1 to 1,
  // which is pixels 40 to 60 about the centre.
  EXPECT_EQ(chart.GetPixel(50, 50), RGB(255, 0, 0)) << "the square round the reference";
  EXPECT_EQ(chart.GetPixel(70, 50), RGB(255, 255, 255)) << "where it would lie without one";
}

TEST_F(SiteTest, TheSiteBlockRefIsTheFirstMarkerOfTheSiteDocumentsCalculationLayers) {
  CBlock* marker = AddBlock(doc, CBlockRef::kMarkerBlockName, CBlockRef::kMarkerDescription);
  // Has the marker's description under another name, so a search by description alone would
  // wrongly accept it.
  CBlock* other = AddBlock(doc, "R2", CBlockRef::kMarkerDescription);
  EXPECT_EQ(doc.GetSiteBlockRef(), nullptr) << "no reference at all";
  Place(doc, *marker, doc.m_layers.CreateLayer("Plano", 7, layer_flags::kVisible));
  Place(doc, *other, calculation);
  EXPECT_EQ(doc.GetSiteBlockRef(), nullptr) << "the marker of a layer outside the calculation and another block do not count";
  CBlockRef* first = Place(doc, *marker, calculation);
  Place(doc, *marker, calculation);
  EXPECT_EQ(doc.GetSiteBlockRef(), first);

  // With a site document only its own model is searched, from the main document and from it.
  auto owned = std::make_unique<CIGAssociatedDoc>(1, 0, "sitio", &doc);
  // Kept because the owning pointer is moved into the document's list on the next line.
  CIGAssociatedDoc* site = owned.get();
  doc.m_associatedDocs.push_back(std::move(owned));
  // The main document still holds the two markers found above; once a site document exists the
  // search does not fall back on them.
  EXPECT_EQ(doc.GetSiteBlockRef(), nullptr);
  CLayer* siteCalculation = site->m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
  CBlockRef* siteMarker = Place(*site, *AddBlock(*site, CBlockRef::kMarkerBlockName, CBlockRef::kMarkerDescription),
                                siteCalculation);
  EXPECT_EQ(doc.GetSiteBlockRef(), siteMarker);
  EXPECT_EQ(site->GetSiteBlockRef(), siteMarker);
}
