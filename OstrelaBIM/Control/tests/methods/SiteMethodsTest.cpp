// The site, its dialog worked as a person does it, the building and the geodata downloads through
// the dispatch table of a sited control, the services answered by a local server. Writes
// bin/screenshots/methods-location.png for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/uiaction.h>
#include <wx/window.h>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Geo/LocationMapDialog.h"
#include "OstrelaBIM/Geo/res/LocationResources.h"
#include "OstrelaBIM/Geo/tests/GeodataTestServer.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "Platform/Drawing/DrawingTexts.h"
#include "Platform/Drawing/DxfReader.h"
#include "Platform/Drawing/Explode.h"
#include "Platform/Drawing/tests/EzdxfPlans.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Net/tests/TestHttpServer.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/ClickApart.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// The address under which the test server gives its answer for a cadastral reference. It is kept
// with its doubled slashes, as the request has to match it.
constexpr char kReferencePath[] = "//ovcservweb//OVCSWLocalizacionRC//OVCCoordenadas.asmx//Consulta_CPMRC";
constexpr char kFacadePath[] = "/OVCServWeb/OVCWcfLibres/OVCFotoFachada.svc/RecuperarFotoFachadaGet";

// A PNG picture of the size in one colour.
std::string PngOf(int width, int height) {
  BTCImageObject image;
  // Built on its own first and then moved into the image, which owns it from there on. Nothing may
  // use data after the Attach.
  auto data = std::make_unique<BTCImageData>();
  EXPECT_TRUE(data->Create(width, height, 24));
  data->Fill(0, 0, width, height, RGB(40, 90, 160));
  image.Attach(std::move(data));
  std::vector<BYTE> bytes;
  EXPECT_TRUE(image.SaveToMemory(bytes, BTCODEC_PNG));
  // The response body is a string. Building it from a pair of iterators keeps the zero bytes of
  // the picture, where a plain C string would stop at the first one.
  return std::string(bytes.begin(), bytes.end());
}

// Each test has its own server in the role of the public services and its own folder for the files
// it writes. Answers have to be registered before the dispatch call that needs them, and the
// requests can be read back afterwards.
class SiteMethods : public bim::test::SitedControl {
 protected:
  void SetUp() override {
    bim::test::SitedControl::SetUp();
    kv::test::ServeGeodataFrom(m_server);
    // The process number in the name keeps apart test runs that go on at the same time on one
    // machine.
    m_folder = std::filesystem::temp_directory_path() / ("site" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
  }
  void TearDown() override {
    std::filesystem::remove_all(m_folder);
    bim::test::SitedControl::TearDown();
  }
  std::string PathOf(const char* name) const { return (m_folder / name).string(); }
  // The text of the error is written through the pointer, so the caller sees why a download
  // failed. A side of 0 asks for the picture in its own size.
  bool FacadePhoto(const char* reference, const std::string& path, LONG side, CString& error) {
    return CallBool(546, {CComVariant(reference), CComVariant(path.c_str()), CComVariant(side), CComVariant(LONG(0)),
                          CComVariant(&error)});
  }

  kv::net::TestHttpServer m_server;
  std::filesystem::path m_folder;
};

// The site dialog as a person works it: clicks on its controls, keys typed into them.
class LocationDialogPerson {
 public:
  // Keeps a reference to the dialog, so it is made inside the hook and must not outlive the
  // dialog.
  explicit LocationDialogPerson(CLocationMapDialog& dialog) : m_dialog(dialog) {}
  void Click(int id) {
    wxWindow* widget = m_dialog.GetDlgItem(id)->GetWidget();
    const wxSize size = widget->GetSize();
    // Aims at the middle of the control in screen coordinates: one of 80 by 24 is clicked at (40,
    // 12) from its corner.
    m_input.MouseMove(widget->ClientToScreen(wxPoint(size.x / 2, size.y / 2)));
    kv::WaitForIdle();
    kv::test::ClickApart(m_input);
  }
  // Replaces the edit's text and leaves it with Tab, which takes the value; then waits for the map
  // of the new place.
  void Retype(int id, const CString& text) {
    // The click gives the edit the focus, and Ctrl+A selects the old text so that typing replaces
    // it instead of adding to it.
    Click(id);
    m_input.Char('a', wxMOD_CONTROL);
    m_input.Text(LPCTSTR(text));
    m_input.Char(WXK_TAB);
    WaitForMap();
  }
  // A number as the user writes it, in the dialog's own number format.
  void Retype(int id, double value) { Retype(id, geo::FormatNumber(value, 2, 2)); }
  void Key(int key) {
    m_input.Char(key);
    kv::WaitForIdle();
  }
  void WaitForMap() {
    // The keys typed before are handled first, so that a map request they cause has begun by the
    // time IsBusy is asked. Otherwise the wait could end before the loading started.
    kv::WaitForIdle();
    kv::RunLoopUntil([this] { return !m_dialog.IsBusy(); });
  }

 private:
  CLocationMapDialog& m_dialog;
  wxUIActionSimulator m_input;
};

}  // namespace

// Values set by the host itself must not come back to it as events; those are kept for changes the
// user makes in the dialog.
TEST_F(SiteMethods, TheSiteKeepsWhatIsSetAndFiresNothing) {
  m_events.events.clear();
  Call(601, {CComVariant(40.4), CComVariant(-3.7), CComVariant(650.0), CComVariant(-3.0), CComVariant(12.5)});
  double values[5] = {};
  Call(602, {CComVariant(values), CComVariant(values + 1), CComVariant(values + 2), CComVariant(values + 3),
             CComVariant(values + 4)});
  EXPECT_EQ(std::vector<double>(values, values + 5), (std::vector<double>{40.4, -3.7, 650, -3.0, 12.5}));
  // This shorter call sets latitude, longitude and altitude and does not touch the north, which is
  // set apart by 355.
  Call(356, {CComVariant(41.0), CComVariant(2.0), CComVariant(10.0)});
  Call(355, {CComVariant(90.0)});
  double place[3] = {};
  Call(413, {CComVariant(place), CComVariant(place + 1), CComVariant(place + 2)});
  EXPECT_EQ(std::vector<double>(place, place + 3), (std::vector<double>{41, 2, 10}));
  EXPECT_EQ(Document().GetWorldLocation().m_northAngle, 90.0);
  Call(603, {CComVariant("9872023VH5797S0001WX")});
  EXPECT_EQ(CallText(604, {}), "9872023VH5797S0001WX");
  EXPECT_TRUE(m_events.events.empty());
}

TEST_F(SiteMethods, TheSiteDialogTellsTheHostEachValueTheUserChangedInOrder) {
  m_server.Respond({200, {{"Content-Type", "image/png"}}, PngOf(600, 400)});
  // The reference longitude of 15 degrees stands for one hour, GMT+1, which is the zone the dialog
  // opens with.
  Call(601, {CComVariant(40.4168), CComVariant(-3.7038), CComVariant(650.0), CComVariant(15.0), CComVariant(0.0)});
  Call(603, {CComVariant("9872023VH5797S")});
  // Date and time are fixed, 21 June 2026 at 10:00, so that the sun's direction before and after
  // differs only by what the dialog changed.
  Call(357, {CComVariant(LONG(21)), CComVariant(LONG(6)), CComVariant(LONG(2026))});
  Call(362, {CComVariant(LONG(10)), CComVariant(LONG(0)), CComVariant(LONG(0))});
  double sunBefore[3] = {}, sunAfter[3] = {};
  Call(363, {CComVariant(sunBefore)});
  // The calls above only prepare the site. Events and the modified flag start from zero here, so
  // what is found later comes from the dialog.
  m_events.events.clear();
  Document().SetModifiedFlag(FALSE);
  using namespace location_ids;
  bool shown = false;
  kv::test::ModalHookScope hook([&](CWnd& window) {
    auto* dialog = dynamic_cast<CLocationMapDialog*>(&window);
    ASSERT_NE(dialog, nullptr);
    shown = true;
    LocationDialogPerson person(*dialog);
    // The dialog asks for a map as soon as it opens; typing starts only when that one has arrived.
    person.WaitForMap();
    person.Retype(IDC_LATITUDE, 41.5);
    person.Retype(IDC_LONGITUDE, 2.25);
    person.Retype(IDC_NORTH, 30.0);  // Tab goes on to the time zone
    person.Key(WXK_UP);              // GMT+1 -> GMT+0, the first of the zones sorted as text
    person.Retype(IDC_CADASTRAL_REFERENCE, "0847106VK4704F");
    EXPECT_TRUE(kv::CaptureWindow(dialog->m_hWnd, kv::test::ScreenshotPath("methods-location.png")));
    person.Click(IDOK);
  });
  // The hook runs inside this call, which answers true because the dialog was accepted with
  // changed values.
  EXPECT_TRUE(CallBool(392, {CComVariant(LONG(0))}));
  EXPECT_TRUE(shown);
  // The dialog has no altitude field: its event never comes from here.
  using namespace host_event;
  // The order is that of the control and not that of the typing: latitude was typed first, yet the
  // north is reported first.
  ASSERT_EQ(m_events.Ids(), (std::vector<DISPID>{kSiteNorthChanged, kSiteLatitudeChanged, kSiteLongitudeChanged,
                                                 kSiteTimeZoneChanged, kSitePlaceChanged}));
  // Old and new value of the first four events, in the order checked above. The zone goes from 15
  // to 0 degrees, one hour back to GMT+0. The fifth event carries texts and is checked by itself.
  const std::pair<double, double> values[] = {{0, 30}, {40.4168, 41.5}, {-3.7038, 2.25}, {15, 0}};
  for (std::size_t i = 0; i < std::size(values); ++i) {
    EXPECT_DOUBLE_EQ(m_events.events[i].args[0].Double(), values[i].first) << m_events.events[i].id;
    EXPECT_DOUBLE_EQ(m_events.events[i].args[1].Double(), values[i].second) << m_events.events[i].id;
  }
  EXPECT_EQ(m_events.events[4].args[0].Text(), "9872023VH5797S");
  EXPECT_EQ(m_events.events[4].args[1].Text(), "0847106VK4704F");
  EXPECT_TRUE(Document().IsModified());
  EXPECT_EQ(CallText(604, {}), "0847106VK4704F");
  Call(363, {CComVariant(sunAfter)});
  // Adds up how far the first two components moved. Any real turn of the direction passes 0.001,
  // while rounding does not.
  EXPECT_GT(std::abs(sunAfter[0] - sunBefore[0]) + std::abs(sunAfter[1] - sunBefore[1]), 1e-3)
      << "the sun was worked out again for the turned north";
}

// Two ways of leaving the dialog without a change must look the same to the host: a false answer,
// no events and an unmodified document.
TEST_F(SiteMethods, TheSiteDialogAnswersFalseWhenCancelledOrLeftAsItWas) {
  m_server.Respond({200, {{"Content-Type", "image/png"}}, PngOf(600, 400)});
  using namespace location_ids;
  struct Case {
    const char* name;
    double latitude;  // typed first, when not 0
    int button;
  } cases[] = {{"typed, then cancelled", 12.5, IDCANCEL}, {"accepted as it was", 0, IDOK}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_events.events.clear();
    Document().SetModifiedFlag(FALSE);
    const double latitude = Document().GetWorldLocation().m_latitude;
    // Made anew in each round, so that the dialog of one case is not handled by the actions of the
    // other.
    kv::test::ModalHookScope hook([&](CWnd& window) {
      auto& dialog = static_cast<CLocationMapDialog&>(window);
      LocationDialogPerson person(dialog);
      person.WaitForMap();
      if (c.latitude) {
        person.Retype(IDC_LATITUDE, c.latitude);
        // Without this, the cancelled case would also pass if the typing had never reached the
        // dialog and there was nothing to throw away.
        EXPECT_EQ(dialog.latitude, c.latitude) << "the dialog took the typed value";
      }
      person.Click(c.button);
    });
    EXPECT_FALSE(CallBool(392, {CComVariant(LONG(0))}));
    EXPECT_TRUE(m_events.events.empty());
    EXPECT_FALSE(Document().IsModified());
    EXPECT_EQ(Document().GetWorldLocation().m_latitude, latitude);
  }
}

TEST_F(SiteMethods, TheSixSiteEventsComeInTheirOrderWhenAHostsEditorChangesEverything) {
  m_events.events.clear();
  // Takes the place of the dialog and edits the site it is handed. This way the altitude changes
  // too, which the dialog has no field for.
  Document().m_locationEditor = [](CWnd*, CWorldLocation& site) {
    site.m_cadastralReference = "0847106VK4704F";
    // The fields are changed in exactly the reverse of the order expected below, so the events
    // cannot simply be following the edits.
    site.m_referenceLongitude += 15, site.m_altitude += 10, site.m_longitude += 1, site.m_latitude += 1;
    site.m_northAngle += 5;
    return IDOK;
  };
  EXPECT_TRUE(CallBool(392, {CComVariant(LONG(0))}));
  using namespace host_event;
  EXPECT_EQ(m_events.Ids(), (std::vector<DISPID>{kSiteNorthChanged, kSiteLatitudeChanged, kSiteLongitudeChanged,
                                                 kSiteElevationChanged, kSiteTimeZoneChanged, kSitePlaceChanged}));
}

TEST_F(SiteMethods, TheBuildingIsEmptiedAndGivenItsStoreys) {
  Call(622, {CComVariant(2.5), CComVariant(1.0)});
  Call(623, {CComVariant(LONG(1)), CComVariant("Planta baja"), CComVariant(0.0), CComVariant(3.0), CComVariant(LONG(0)),
             CComVariant(LONG(0))});
  Call(621, {});
  EXPECT_EQ(Document().m_building.GetGroundLevel(), 0.0);
  Call(623, {CComVariant(LONG(2)), CComVariant("Planta 1"), CComVariant(3.0), CComVariant(3.0), CComVariant(LONG(0)),
             CComVariant(LONG(0))});
  // Had the emptying left the first storey in place, there would be two here. The check also has
  // to come before front(), which needs at least one.
  ASSERT_EQ(Document().m_building.GetStoreys().size(), 1u);
  EXPECT_EQ(Document().m_building.GetStoreys().front()->GetName(), "Planta 1");
}

TEST_F(SiteMethods, TheFacadePhotoIsFittedAndTheReferenceTravelsEscaped) {
  m_server.RespondTo(kFacadePath, {200, {{"Content-Type", "image/png"}}, PngOf(600, 300)});
  const std::string path = PathOf("fachada.png");
  // Filled with a text beforehand, so that an empty string afterwards shows that success clears
  // it.
  CString error = "sin tocar";
  ASSERT_TRUE(FacadePhoto("1234&x=1 ñ", path, 256, error));
  EXPECT_TRUE(error.IsEmpty());
  BTCImageObject image;
  ASSERT_TRUE(image.Load(path.c_str()));
  // The longer side is brought to 256 and the other follows in proportion: 300 * 256 / 600 = 128.
  EXPECT_EQ(image.GetObjectDataPtr()->GetWidth(), 256);
  EXPECT_EQ(image.GetObjectDataPtr()->GetHeight(), 128);
  ASSERT_FALSE(m_server.Requests().empty());
  const std::string request = m_server.Requests().back();
  // The & becomes %26 and the = becomes %3D, so the whole text stays one value. Unescaped, the &
  // would begin a second parameter named x.
  EXPECT_NE(request.find("ReferenciaCatastral=1234%26x%3D1"), std::string::npos) << request;
  EXPECT_EQ(request.find("&x=1"), std::string::npos) << request;
  // Options 0 keep the picture as it came.
  ASSERT_TRUE(FacadePhoto("1234", path, 0, error));
  // The second picture replaced the first at the same path.
  ASSERT_TRUE(image.Load(path.c_str()));
  EXPECT_EQ(image.GetObjectDataPtr()->GetWidth(), 600);
}

TEST_F(SiteMethods, AFailedDownloadAnswersFalseWithItsReasonAndLeavesNoFile) {
  m_server.Respond({404, {}, "no hay"});
  const std::string photo = PathOf("fachada.jpg"), map = PathOf("mapa.png");
  CString error;
  EXPECT_FALSE(FacadePhoto("1234", photo, 256, error));
  EXPECT_FALSE(error.IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(photo));
  // Not only the target is absent: the folder is empty, so a failed download leaves no partial or
  // temporary file behind either.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), std::filesystem::directory_iterator()), 0);
  // An older file of the name stays as it was.
  std::ofstream(photo) << "antes";
  EXPECT_FALSE(FacadePhoto("1234", photo, 256, error));
  std::ifstream kept(photo);
  // A failure must not cost the user the picture from an earlier download, so the old content has
  // to be intact.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "antes");

  CString mapError;
  // Only the width varies, so the same request can be made once with an acceptable size and once
  // with one that is too large.
  const auto wms = [&](LONG width) {
    return CallBool(545, {CComVariant(LONG(1)), CComVariant("9872023VH5797S"), CComVariant(100.0), CComVariant(width),
                          CComVariant(LONG(200)), CComVariant(LONG(0)), CComVariant(map.c_str()), CComVariant(LONG(0)),
                          CComVariant(&mapError)});
  };
  EXPECT_FALSE(wms(200));
  EXPECT_FALSE(mapError.IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(map));
  // Sizes past the bound are refused before anything is asked.
  const std::size_t asked = m_server.Requests().size();
  // The width is 1048576. The unchanged number of requests shows that the refusal happens before
  // the network is used.
  EXPECT_FALSE(wms(1 << 20));
  EXPECT_EQ(m_server.Requests().size(), asked);
}

TEST_F(SiteMethods, TheMapOfAReferenceIsWritten) {
  // The map takes two steps: the reference is first turned into coordinates by this answer, and
  // the picture for that place comes from the general answer registered below.
  m_server.RespondTo(kReferencePath, {200, {}, "<consulta_coordenadas><coordenadas><coord><geo><xcen>-3.70379</xcen>"
                                               "<ycen>40.41677</ycen></geo><ldt>CL MAYOR 1 MADRID</ldt></coord>"
                                               "</coordenadas></consulta_coordenadas>"});
  m_server.Respond({200, {{"Content-Type", "image/png"}}, PngOf(200, 150)});
  const std::string map = PathOf("mapa.png");
  CString error = "sin tocar";
  ASSERT_TRUE(CallBool(545, {CComVariant(LONG(1)), CComVariant("9872023VH5797S"), CComVariant(100.0),
                             CComVariant(LONG(200)), CComVariant(LONG(150)), CComVariant(LONG(0)),
                             CComVariant(map.c_str()), CComVariant(LONG(0)), CComVariant(&error)}))
      << error.GetString();
  EXPECT_TRUE(error.IsEmpty());
  BTCImageObject image;
  ASSERT_TRUE(image.Load(map.c_str()));
  EXPECT_EQ(image.GetObjectDataPtr()->GetWidth(), 200);
}

TEST_F(SiteMethods, TheModelIsProjectedIntoTheEngineAndIntoDrawingFiles) {
  const LONG slab = AddSurface(0, 0, 4, 2, 0);
  ASSERT_NE(slab, 0);
  LONG entities[] = {slab};
  double plan[4] = {0, 0, 0, 1};
  ASSERT_TRUE(CallBool(651, {CComVariant(entities), CComVariant(LONG(1)), CComVariant(plan), CComVariant::Bool(true),
                             CComVariant::Bool(true), CComVariant(LONG(0))}));
  // Reading uses up the result: each 161 hands out the next segment and false marks the end. To
  // count again, the model has to be projected again.
  auto readSegments = [&] {
    SHORT kind = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int segments = 0;
    while (CallBool(161, {CComVariant(&kind), CComVariant(&x1), CComVariant(&y1), CComVariant(&x2), CComVariant(&y2)}))
      ++segments;
    return segments;
  };
  const int segments = readSegments();
  EXPECT_GE(segments, 4);  // the slab's outline
  // The shorter form projects both kinds of edges into an emptied engine: the same segments again.
  ASSERT_TRUE(CallBool(160, {CComVariant(entities), CComVariant(LONG(1)), CComVariant(plan)}));
  // Projected twice with no reading in between. If the engine were not emptied each time, the
  // count would be twice the earlier one.
  ASSERT_TRUE(CallBool(160, {CComVariant(entities), CComVariant(LONG(1)), CComVariant(plan)}));
  EXPECT_EQ(readSegments(), segments);

  const std::string visible = PathOf("visibles.dxf"), hidden = PathOf("ocultas.dxf");
  ASSERT_TRUE(CallBool(652, {CComVariant(entities), CComVariant(LONG(1)), CComVariant(plan),
                             CComVariant(visible.c_str()), CComVariant(hidden.c_str()), CComVariant(LONG(0)),
                             CComVariant::Bool(false), CComVariant(SHORT(0))}));
  std::ifstream file(visible);
  const std::string text((std::istreambuf_iterator<char>(file)), {});
  EXPECT_NE(text.find("SECTION"), std::string::npos);
  // The other drawing format is not written here, and the user is told so as by every drawing
  // export: DXF is the way.
  const std::string other = PathOf("otro.dwg");
  // Stands ready before the export, because the message box would otherwise wait for someone to
  // answer it.
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  EXPECT_FALSE(CallBool(652, {CComVariant(entities), CComVariant(LONG(1)), CComVariant(plan),
                              CComVariant(other.c_str()), CComVariant(""), CComVariant(LONG(0)),
                              CComVariant::Bool(true), CComVariant(SHORT(0))}));
  EXPECT_FALSE(std::filesystem::exists(other));
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], CString(kv::drawing::texts::kDwgNotWritten));
  // A footprint needs a name and an entity.
  const std::string plot = PathOf("planta.dxf");
  const auto footprint = [&](LONG* handles, LONG count, const std::string& name) {
    return CallBool(654, {CComVariant(handles), CComVariant(count), CComVariant(name.c_str()), CComVariant(LONG(0)),
                          CComVariant::Bool(false), CComVariant(SHORT(0))});
  };
  // Three refusals, each for one reason alone: no file name, no entities, and a handle that is not
  // in the document. The last call changes just that and succeeds.
  EXPECT_FALSE(footprint(entities, 1, ""));
  EXPECT_FALSE(footprint(entities, 0, plot));
  LONG unknown[] = {987654};
  EXPECT_FALSE(footprint(unknown, 1, plot));
  EXPECT_TRUE(footprint(entities, 1, plot));
  EXPECT_TRUE(std::filesystem::exists(plot));
  // The audit needs the ezdxf library, so it runs only on machines that have it; the checks above
  // hold everywhere.
  if (ezdxf_plans::Available()) {
    EXPECT_TRUE(ezdxf_plans::PassesAudit(plot));
  }
}

// A model with no entities is projected all the same: the job succeeds and hands out no segment.
TEST_F(SiteMethods, AProjectionOfNoEntitiesSucceedsAndEndsAtOnce) {
  // An array cannot have zero elements in standard C++, so it has one that the count of 0 leaves
  // unread.
  LONG none[1] = {0};
  double plan[4] = {0, 0, 0, 1};
  EXPECT_TRUE(CallBool(160, {CComVariant(none), CComVariant(LONG(0)), CComVariant(plan)}));
  SHORT kind = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The projection answered true, so this false means the end of the segments and not a failed
  // job.
  EXPECT_FALSE(CallBool(161, {CComVariant(&kind), CComVariant(&x1), CComVariant(&y1), CComVariant(&x2), CComVariant(&y2)}));
  EXPECT_TRUE(CallBool(651, {CComVariant(none), CComVariant(LONG(0)), CComVariant(plan), CComVariant::Bool(true),
                             CComVariant::Bool(false), CComVariant(LONG(0))}));
  EXPECT_FALSE(CallBool(161, {CComVariant(&kind), CComVariant(&x1), CComVariant(&y1), CComVariant(&x2), CComVariant(&y2)}));
}

// The projection's drawing files say in their header the extents of what they draw, so that a
// viewer's "zoom extents" shows the drawing: each entity's block is placed where its outlines stand.
TEST_F(SiteMethods, TheProjectionFilesHeaderExtentsAreTheDrawingsExtents) {
  // The slabs cover x 2 to 6, y 1 to 4 and x 10 to 13, y 3 to 8. Together that is x 2 to 13 and y
  // 1 to 8, the numbers expected further down.
  LONG entities[] = {AddSurface(2, 1, 6, 4, 0), AddSurface(10, 3, 13, 8, 2)};
  double plan[4] = {0, 0, 0, 1};
  const std::string visible = PathOf("extension.dxf");
  ASSERT_TRUE(CallBool(652, {CComVariant(entities), CComVariant(LONG(2)), CComVariant(plan),
                             CComVariant(visible.c_str()), CComVariant(""), CComVariant(LONG(0)),
                             CComVariant::Bool(false), CComVariant(SHORT(0))}));
  std::ifstream file(visible);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  // A DXF file alternates a line with a group code and a line with its value. Counting from the
  // name, x is two lines on and y four lines on. A file that ends too soon gives an empty vector,
  // which the size checks below catch.
  const auto header = [&](const char* name) {
    const auto at = std::find(lines.begin(), lines.end(), name);
    EXPECT_NE(at, lines.end()) << name;
    return at + 6 < lines.end() ? std::vector<double>{std::stod(at[2]), std::stod(at[4])} : std::vector<double>{};
  };
  kv::drawing::Drawing drawing;
  ASSERT_TRUE(kv::drawing::ReadDxfFile(visible, drawing).ok);
  // Starts inside out, so that the first point replaces both corners whatever its coordinates are.
  std::vector<double> low{1e300, 1e300}, high{-1e300, -1e300};
  std::string message;
  // Block references are resolved into plain shapes, so the points are where a viewer would draw
  // them. A block put in the wrong place would shift these limits.
  ASSERT_TRUE(kv::drawing::Explode(drawing, [&](const kv::drawing::Entity& shape) {
    for (const kv::drawing::Point& p : shape.points) {
      low = {std::min(low[0], p.x), std::min(low[1], p.y)};
      high = {std::max(high[0], p.x), std::max(high[1], p.y)};
    }
  }, message));
  EXPECT_NEAR(low[0], 2, 1e-6) << "the slabs' outlines, seen from above";
  EXPECT_NEAR(low[1], 1, 1e-6);
  EXPECT_NEAR(high[0], 13, 1e-6);
  EXPECT_NEAR(high[1], 8, 1e-6);
  const std::vector<double> min = header("$EXTMIN"), max = header("$EXTMAX");
  ASSERT_EQ(min.size(), 2u);
  ASSERT_EQ(max.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    // The header is compared with what the same file draws, more tightly than the drawing was with
    // the slabs, so the two cannot drift apart unnoticed.
    EXPECT_NEAR(min[std::size_t(i)], low[std::size_t(i)], 1e-9) << i;
    EXPECT_NEAR(max[std::size_t(i)], high[std::size_t(i)], 1e-9) << i;
  }
}
