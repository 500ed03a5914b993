// The site, the building and the geodata downloads through the dispatch table of a sited control,
// the services answered by a local server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Geo/tests/GeodataTestServer.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Net/tests/TestHttpServer.h"

namespace {

constexpr char kReferencePath[] = "//ovcservweb//OVCSWLocalizacionRC//OVCCoordenadas.asmx//Consulta_CPMRC";
constexpr char kFacadePath[] = "/OVCServWeb/OVCWcfLibres/OVCFotoFachada.svc/RecuperarFotoFachadaGet";

// A PNG picture of the size in one colour.
std::string PngOf(int width, int height) {
  BTCImageObject image;
  auto data = std::make_unique<BTCImageData>();
  EXPECT_TRUE(data->Create(width, height, 24));
  data->Fill(0, 0, width, height, RGB(40, 90, 160));
  image.Attach(std::move(data));
  std::vector<BYTE> bytes;
  EXPECT_TRUE(image.SaveToMemory(bytes, BTCODEC_PNG));
  return std::string(bytes.begin(), bytes.end());
}

class SiteMethods : public bim::test::SitedControl {
 protected:
  void SetUp() override {
    bim::test::SitedControl::SetUp();
    kv::test::ServeGeodataFrom(m_server);
    m_folder = std::filesystem::temp_directory_path() / ("site" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
  }
  void TearDown() override {
    std::filesystem::remove_all(m_folder);
    bim::test::SitedControl::TearDown();
  }
  std::string PathOf(const char* name) const { return (m_folder / name).string(); }
  bool FacadePhoto(const char* reference, const std::string& path, LONG side, CString& error) {
    return CallBool(546, {CComVariant(reference), CComVariant(path.c_str()), CComVariant(side), CComVariant(LONG(0)),
                          CComVariant(&error)});
  }

  kv::net::TestHttpServer m_server;
  std::filesystem::path m_folder;
};

}  // namespace

TEST_F(SiteMethods, TheSiteKeepsWhatIsSetAndFiresNothing) {
  m_events.events.clear();
  Call(601, {CComVariant(40.4), CComVariant(-3.7), CComVariant(650.0), CComVariant(-3.0), CComVariant(12.5)});
  double values[5] = {};
  Call(602, {CComVariant(values), CComVariant(values + 1), CComVariant(values + 2), CComVariant(values + 3),
             CComVariant(values + 4)});
  EXPECT_EQ(std::vector<double>(values, values + 5), (std::vector<double>{40.4, -3.7, 650, -3.0, 12.5}));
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

TEST_F(SiteMethods, TheBuildingIsEmptiedAndGivenItsStoreys) {
  Call(622, {CComVariant(2.5), CComVariant(1.0)});
  Call(623, {CComVariant(LONG(1)), CComVariant("Planta baja"), CComVariant(0.0), CComVariant(3.0), CComVariant(LONG(0)),
             CComVariant(LONG(0))});
  Call(621, {});
  EXPECT_EQ(Document().m_building.GetGroundLevel(), 0.0);
  Call(623, {CComVariant(LONG(2)), CComVariant("Planta 1"), CComVariant(3.0), CComVariant(3.0), CComVariant(LONG(0)),
             CComVariant(LONG(0))});
  ASSERT_EQ(Document().m_building.GetStoreys().size(), 1u);
  EXPECT_EQ(Document().m_building.GetStoreys().front()->GetName(), "Planta 1");
}

TEST_F(SiteMethods, TheFacadePhotoIsFittedAndTheReferenceTravelsEscaped) {
  m_server.RespondTo(kFacadePath, {200, {{"Content-Type", "image/png"}}, PngOf(600, 300)});
  const std::string path = PathOf("fachada.png");
  CString error = "sin tocar";
  ASSERT_TRUE(FacadePhoto("1234&x=1 ñ", path, 256, error));
  EXPECT_TRUE(error.IsEmpty());
  BTCImageObject image;
  ASSERT_TRUE(image.Load(path.c_str()));
  EXPECT_EQ(image.GetObjectDataPtr()->GetWidth(), 256);
  EXPECT_EQ(image.GetObjectDataPtr()->GetHeight(), 128);
  ASSERT_FALSE(m_server.Requests().empty());
  const std::string request = m_server.Requests().back();
  EXPECT_NE(request.find("ReferenciaCatastral=1234%26x%3D1"), std::string::npos) << request;
  EXPECT_EQ(request.find("&x=1"), std::string::npos) << request;
  // Options 0 keep the picture as it came.
  ASSERT_TRUE(FacadePhoto("1234", path, 0, error));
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
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), std::filesystem::directory_iterator()), 0);
  // An older file of the name stays as it was.
  std::ofstream(photo) << "antes";
  EXPECT_FALSE(FacadePhoto("1234", photo, 256, error));
  std::ifstream kept(photo);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "antes");

  CString mapError;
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
  EXPECT_FALSE(wms(1 << 20));
  EXPECT_EQ(m_server.Requests().size(), asked);
}

TEST_F(SiteMethods, TheMapOfAReferenceIsWritten) {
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
  ASSERT_TRUE(CallBool(160, {CComVariant(entities), CComVariant(LONG(1)), CComVariant(plan)}));
  EXPECT_EQ(readSegments(), segments);

  const std::string visible = PathOf("visibles.dxf"), hidden = PathOf("ocultas.dxf");
  ASSERT_TRUE(CallBool(652, {CComVariant(entities), CComVariant(LONG(1)), CComVariant(plan),
                             CComVariant(visible.c_str()), CComVariant(hidden.c_str()), CComVariant(LONG(0)),
                             CComVariant::Bool(false), CComVariant(SHORT(0))}));
  std::ifstream file(visible);
  const std::string text((std::istreambuf_iterator<char>(file)), {});
  EXPECT_NE(text.find("SECTION"), std::string::npos);
  // The other drawing format is not written here, and the user is told so.
  const std::string other = PathOf("otro.dwg");
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  EXPECT_FALSE(CallBool(652, {CComVariant(entities), CComVariant(LONG(1)), CComVariant(plan),
                              CComVariant(other.c_str()), CComVariant(""), CComVariant(LONG(0)),
                              CComVariant::Bool(true), CComVariant(SHORT(0))}));
  EXPECT_FALSE(std::filesystem::exists(other));
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "Este formato de dibujo no está disponible.");
  // A footprint needs a name and an entity.
  const std::string plot = PathOf("planta.dxf");
  const auto footprint = [&](LONG* handles, LONG count, const std::string& name) {
    return CallBool(654, {CComVariant(handles), CComVariant(count), CComVariant(name.c_str()), CComVariant(LONG(0)),
                          CComVariant::Bool(false), CComVariant(SHORT(0))});
  };
  EXPECT_FALSE(footprint(entities, 1, ""));
  EXPECT_FALSE(footprint(entities, 0, plot));
  LONG unknown[] = {987654};
  EXPECT_FALSE(footprint(unknown, 1, plot));
  EXPECT_TRUE(footprint(entities, 1, plot));
  EXPECT_TRUE(std::filesystem::exists(plot));
}
