// The location map dialog with real widgets over a map server of the test's own: the map arrives
// from the worker, typed positions are checked, the service changes the layers, clicks move the
// site or turn the north, a short reference is refused, and the import runs on the document after
// its options are confirmed. The screenshot is written for a person to look at.
#include <gtest/gtest.h>

#include "OstrelaBIM/Geo/GeoStrings.h"
#include "OstrelaBIM/Geo/LocationMapDialog.h"
#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/Geo/WorldMapButton.h"
#include "OstrelaBIM/Geo/res/LocationResources.h"
#include "OstrelaBIM/Geo/tests/GeodataTestServer.h"
#include "Platform/Core/Module.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Imaging/tests/PngBytes.h"
#include "Platform/Net/tests/TestHttpServer.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using namespace location_ids;
using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

// A model whose plan is one square around the site, and that records the imports asked of it.
class CPlanDocument : public ILocationDocument {
 public:
  bool InsertLocationMap(int* service, int* mask, const CString& reference, double* latitude, double*,
                         double* size, unsigned* options) override {
    inserted = true;
    insertedService = *service, insertedMask = *mask, insertedReference = reference;
    insertedLatitude = *latitude, insertedSize = *size, insertedOptions = *options;
    return true;
  }
  void DrawPlanOnMap(CDC* dc, const CRect* picture, const double*) override {
    ++plansDrawn;
    const CPoint c = picture->CenterPoint();
    CBrush fill(RGB(255, 200, 120));
    CBrush* old = dc->SelectObject(&fill);
    dc->Rectangle(c.x - 30, c.y - 20, c.x + 30, c.y + 20);
    dc->SelectObject(old);
  }

  bool inserted = false;
  int insertedService = 0, insertedMask = 0, plansDrawn = 0;
  unsigned insertedOptions = 0;
  double insertedLatitude = 0, insertedSize = 0;
  CString insertedReference;
};

class GuiLocationMapDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    module.Link({GeoStringTable(), {}});
    kv::test::ServeGeodataFrom(server);
    const std::string map =
        kv::test::PngBytes(600, 400, {{0, 0, 600, 400, RGB(170, 210, 170)}, {150, 100, 300, 200, RGB(230, 230, 200)}});
    server.Respond({200, {{"Content-Type", "image/png"}}, map});
    previousBoxHook = kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& request) {
      boxes.push_back(request.text);
      return IDOK;
    });
  }
  void TearDown() override { kv::SetMessageBoxHook(std::move(previousBoxHook)); }
  static void WaitForMap(CLocationMapDialog& d) { kv::RunLoopUntil([&d] { return !d.IsBusy(); }); }
  static void Type(CLocationMapDialog& d, int id, const char* text) { d.SetDlgItemText(id, text); }

  kv::Module module{"Host", {}};
  kv::ModuleScope scope{module};
  kv::net::TestHttpServer server;
  kv::MessageBoxAnswerer previousBoxHook;
  std::vector<CString> boxes;
  CPlanDocument document;
};

TEST_F(GuiLocationMapDialog, EditTheSiteOnTheMapThenBringItsSurroundingsIntoTheModel) {
  CWorldLocation site;
  site.m_latitude = 40.4168, site.m_longitude = -3.7038, site.m_referenceLongitude = 15;
  site.m_cadastralReference = "9872023VH5797S";
  LocationMapSize() = 300;
  bool sawOptions = false;
  ModalHookScope hook([&](CWnd& window) {
    if (auto* options = dynamic_cast<CLocationImportDialog*>(&window)) {
      sawOptions = true;
      options->CheckDlgButton(IDC_IMPORT_TERRAIN, BST_CHECKED);
      options->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      return;
    }
    auto& d = static_cast<CLocationMapDialog&>(window);
    WaitForMap(d);
    ASSERT_NE(d.MapImage(), nullptr);
    EXPECT_GT(document.plansDrawn, 0);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("location-map.png")));

    // Latitudes past the pole are not taken; the pole is.
    Type(d, IDC_LATITUDE, "95");
    EXPECT_FALSE(d.ApplyField(IDC_LATITUDE));
    EXPECT_DOUBLE_EQ(d.latitude, 40.4168);
    Type(d, IDC_LATITUDE, "90");
    EXPECT_TRUE(d.ApplyField(IDC_LATITUDE));
    WaitForMap(d);
    EXPECT_EQ(d.latitudeDegrees, 90);
    // Degrees, minutes and seconds make the decimal value again.
    Type(d, IDC_LATITUDE_DEGREES, "40");
    EXPECT_TRUE(d.ApplyField(IDC_LATITUDE_DEGREES));
    WaitForMap(d);
    EXPECT_DOUBLE_EQ(d.latitude, 40);

    // The flights of the photo library: one layer at a time, shown as a radio mark.
    d.SelectService(5);
    EXPECT_EQ(d.layerMask, 16);
    WaitForMap(d);
    d.OnLayerCommand(ID_FLIGHTS + 2);
    EXPECT_EQ(d.layerMask, 4);
    WaitForMap(d);
    d.SelectService(1);
    EXPECT_EQ(d.layerMask, 249);
    WaitForMap(d);
    d.OnLayerCommand(ID_CADASTRE_LAYERS);  // bit 0 was on: off
    EXPECT_EQ(d.layerMask, 248);
    WaitForMap(d);

    // Shift-clicks turn the north; a plain click moves the site.
    CRect picture;
    d.m_map.GetClientRect(&picture);
    const CPoint centre = picture.CenterPoint();
    d.ClickMap(CPoint(centre.x, centre.y - 60), true);
    EXPECT_NEAR(d.northAngle, 0, 1e-9);
    d.ClickMap(CPoint(centre.x + 60, centre.y), true);
    EXPECT_NEAR(d.northAngle, 90, 1e-9);
    const double longitudeBefore = d.longitude;
    d.ClickMap(CPoint(centre.x + 60, centre.y), false);
    EXPECT_GT(d.longitude, longitudeBefore);
    WaitForMap(d);

    // Zooming in and out by the map's order of magnitude.
    d.OnZoomIn();
    EXPECT_EQ(LocationMapSize(), 200);
    WaitForMap(d);

    // A reference of 13 characters is refused without asking the cadastre.
    const size_t requests = server.Requests().size();
    Type(d, IDC_CADASTRAL_REFERENCE, "9872023 VH579");
    d.OnFindReference();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(std::string(boxes[0]), "Debe introducir una referencia catastral válida de al menos 14 caracteres");
    EXPECT_EQ(server.Requests().size(), requests);
    Type(d, IDC_CADASTRAL_REFERENCE, "9872023VH5797S");

    d.OnInsertIntoModel();
  });
  EXPECT_TRUE(site.EditLocation(nullptr, &document));
  EXPECT_TRUE(sawOptions);
  ASSERT_TRUE(document.inserted);
  EXPECT_EQ(document.insertedService, 1);
  EXPECT_EQ(document.insertedMask, 248);
  EXPECT_EQ(std::string(document.insertedReference), "9872023VH5797S");
  EXPECT_EQ(document.insertedOptions, location_import::kMap | location_import::kTerrain);
  EXPECT_EQ(document.insertedSize, 150);
  // The edited values are the site's now; the time zone stayed GMT+1.
  EXPECT_DOUBLE_EQ(site.m_northAngle, 90);
  EXPECT_NEAR(site.m_latitude, 40, 1e-4);  // the click went through UTM and back
  EXPECT_EQ(site.m_referenceLongitude, 15);
}

TEST_F(GuiLocationMapDialog, CancellingChangesNothingAndASecondRunStandsWhereTheFirstWasLeft) {
  CWorldLocation site;
  CRect first;
  ModalHookScope hook([&](CWnd& window) {
    auto& d = static_cast<CLocationMapDialog&>(window);
    WaitForMap(d);
    d.SetWindowPos(nullptr, 60, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    kv::WaitForIdle();
    d.GetWindowRect(&first);
    d.latitude = 10;
    d.EndDialog(IDCANCEL);
  });
  EXPECT_FALSE(site.EditLocation(nullptr, &document));
  EXPECT_EQ(site.m_latitude, CWorldLocation::kDefaultLatitude);

  CRect second;
  ModalHookScope again([&](CWnd& window) {
    auto& d = static_cast<CLocationMapDialog&>(window);
    WaitForMap(d);
    kv::WaitForIdle();
    d.GetWindowRect(&second);
    d.EndDialog(IDOK);
  });
  EXPECT_TRUE(site.EditLocation(nullptr, &document));
  EXPECT_EQ(second.TopLeft(), first.TopLeft());
  EXPECT_FALSE(document.inserted);
}

}  // namespace

namespace {

// The world-map button in a window of the test: the world picture with the site's cross, a click
// that picks a place, Ctrl and a double-click for the online map, and the greyed look.
TEST_F(GuiLocationMapDialog, TheWorldMapButtonPicksPlacesAndSwitchesToTheOnlineMap) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Kelvora", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 540, 380, nullptr, nullptr));
  CWorldMapButton button;
  ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 510, 333), &frame, 1500));
  button.latitude = 40.4168, button.longitude = -3.7038;
  button.Invalidate();
  kv::WaitForIdle();
  EXPECT_EQ(button.shownKind, CWorldMapButton::kWorldPicture);
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, ScreenshotPath("world-map-button.png")));

  button.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(250, 161));
  button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(250, 161));
  EXPECT_NEAR(button.longitude, 0, 1e-9);
  EXPECT_NEAR(button.latitude, MercatorLatitude(161, 323), 1e-9);

  button.SendMessage(WM_LBUTTONDBLCLK, MK_CONTROL, MAKELPARAM(250, 161));
  EXPECT_EQ(button.requestedKind, CWorldMapButton::kOnlineMap);
  kv::WaitForIdle();
  EXPECT_EQ(button.shownKind, CWorldMapButton::kOnlineMap);
  EXPECT_FALSE(button.downloadFailed);
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, ScreenshotPath("world-map-button-online.png")));

  button.EnableWindow(FALSE);
  kv::WaitForIdle();
  EXPECT_TRUE(button.shownDisabled);
  frame.DestroyWindow();
}

}  // namespace
