#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "OstrelaBIM/Exchange/SKPContext.h"
#include "OstrelaBIM/Exchange/SKPImport.h"
#include "OstrelaBIM/Exchange/SKPOptionImportDialog.h"
#include "OstrelaBIM/Exchange/tests/SketchUpRecorder.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "Platform/Core/Profile.h"
#include "Platform/Net/tests/TestHttpServer.h"
#include "Platform/Ui/MessageBox.h"

using namespace sketchup_test;

namespace {

constexpr double kInch = CSKPContext::kScale;

struct Added {
  std::unique_ptr<CEntity> entity;
  std::string layer;
  short color;
};

class ImportDocument : public ISKPImportDocument {
 public:
  short NearestColorIndex(COLORREF rgb) const override { return short(10 + GetRValue(rgb)); }
  CLayer* GetOrCreateLayer(const CString& name, short color, bool visible) override {
    auto& layer = layers[name.GetString()];
    if (!layer.layer) layer = {std::make_unique<CLayer>(), color, visible};
    return layer.layer.get();
  }
  CLayer* GetCurrentLayer() override { return &current; }
  short GetCurrentColor() const override { return color; }
  void SetCurrentColor(short c) override { color = c; }
  void AddEntity(CEntity* entity, CLayer* layer) override {
    entity->SetColor(color);
    std::string name = "current";
    for (const auto& [n, l] : layers)
      if (l.layer.get() == layer) name = n;
    added.push_back({std::unique_ptr<CEntity>(entity), name, color});
  }
  int FindTexture(const CString& name) const override {
    const auto it = textures.find(name.GetString());
    return it == textures.end() ? 0 : it->second;
  }
  int LoadTexture(const CString& name, const CString& path) override {
    loadedFrom.push_back(path.GetString());
    return textures[name.GetString()] = int(textures.size()) + 1;
  }
  bool HasBlockNamed(const CString& name) const override { return blockNames.count(name.GetString()) != 0; }
  std::unique_ptr<CBlock> CreateBlock(const CString& name, const CString& description) override {
    CObArray none;
    return std::make_unique<CBlock>(name, description, 0, none, nullptr);
  }
  bool AddBlock(std::unique_ptr<CBlock> block) override {
    if (refuseBlocks) return false;
    blockNames.insert(block->GetName().GetString());
    blocks.push_back(std::move(block));
    return true;
  }
  void StartBlockInsertion(const CString& name) override { insertion = name.GetString(); }
  void SetSiteLocation(double latitude, double longitude) override { site = {latitude, longitude}; }
  void SetNorth(double degrees) override { north = degrees; }

  struct LayerRecord {
    std::unique_ptr<CLayer> layer;
    short color;
    bool visible;
  };
  std::map<std::string, LayerRecord> layers;
  CLayer current;
  short color = 5;
  std::vector<Added> added;
  std::map<std::string, int> textures;
  std::vector<std::string> loadedFrom;
  std::set<std::string> blockNames;
  std::vector<std::unique_ptr<CBlock>> blocks;
  bool refuseBlocks = false;
  std::string insertion;
  std::pair<double, double> site{0, 0};
  double north = 0;
};

sketchup::Point3D At(double x, double y, double z) { return {x / kInch, y / kInch, z / kInch}; }

ServedFace Square(double x, double y, double side, double z = 0) {
  ServedFace face;
  face.outer = {At(x, y, z), At(x + side, y, z), At(x + side, y + side, z), At(x, y + side, z)};
  return face;
}

// The import with the options given as the user would accept them.
struct Import {
  explicit Import(int mode, int bits = 0) {
    RememberedSKPImportOptions() = {mode, bits};
    context.m_chooseOptions = [this](CSKPOptionImportDialog& dialog) {
      shown = true;
      materials = dialog.m_nMaterials, textured = dialog.m_nTexturedMaterials;
      version = dialog.m_strVersion.GetString(), name = dialog.m_strModelName.GetString();
      dialog.m_bRecoverTextures = dialog.m_bRecoverTextures && dialog.m_nImportMode == 1;
      return accept;
    };
  }
  BOOL Run(const CString& source = "/datos/Nave.skp") { return context.ReadModel(source, document); }
  CSKPContext context;
  ImportDocument document;
  bool accept = true, shown = false;
  int materials = 0, textured = 0;
  std::string version, name;
};

template <typename Kind>
std::vector<const Kind*> Of(const std::vector<Added>& added) {
  std::vector<const Kind*> out;
  for (const Added& a : added)
    if (const auto* k = dynamic_cast<const Kind*>(a.entity.get())) out.push_back(k);
  return out;
}

}  // namespace

TEST(SKPImportTexts, ModelNamesFromAddressesAndPaths) {
  const struct {
    const char* source;
    const char* name;
  } queries[] = {
      {"http://a.b/get?fn=Nave%20Uno.skp&title=Nave%20de%20montaje%26pintura", "Nave de montaje&pintura"},
      {"https://a.b/get?id=4&fn=Nave.skp", "Nave"},
      {"http://a.b/get?x=1?title=Otro", ""},
      {"http://a.b/model.skp", ""},
  };
  for (const auto& q : queries) EXPECT_STREQ(ModelNameFromQuery(q.source).GetString(), q.name) << q.source;
  EXPECT_STREQ(ModelNameFromPath("C:\\modelos\\Nave.skp").GetString(), "Nave");
  EXPECT_STREQ(ModelNameFromPath("/datos/Depósito.skp").GetString(), "Depósito");
}

TEST(SKPImportTexts, DownloadCaptionsTakeTheTotalsUnit) {
  const struct {
    ULONGLONG received, total;
    const char* caption;
  } cases[] = {{10, 0, "Descargando - 10B/0B"},
               {512, 1000, "Descargando - 512B/1000B"},
               {2048, 10240, "Descargando - 2KB/10KB"},
               {1572864, 3145728, "Descargando - 1.5MB/3.0MB"},
               {1073741824, 2147483648ull, "Descargando - 1.00GB/2.00GB"}};
  for (const auto& c : cases) EXPECT_STREQ(DownloadCaption(c.received, c.total).GetString(), c.caption);
}

TEST(SKPImportTexts, OpacityGivesTheTransparency) {
  const struct {
    double opacity;
    int transparency;
  } cases[] = {{0.1, 75}, {0.6, 40}, {1.0, 0}, {0.25, 75}, {0.26, 74}, {0.0, 75}};
  for (const auto& c : cases) EXPECT_EQ(TransparencyFromOpacity(c.opacity), c.transparency) << c.opacity;
  EXPECT_STREQ(FromSketchUpText("Dep\xC3\xB3sito").GetString(), "Depósito") << "UTF-8 kept as Windows-1252";
}

TEST(SKPImport, DirectImportMakesSurfacesOnTheModelsLayers) {
  Recorder recorder;
  recorder.served.name = "Nave industrial";
  recorder.served.units = 3;  // feet: lengths are inches all the same
  recorder.served.materials = {{{200, 0, 0, 255}, 1, 0.1}, {{60, 0, 0, 255}, 1, 0.6}, {{90, 0, 0, 255}, 0, 0.5}};
  recorder.served.layers = {{"Muros", false, 1}};
  ServedFace holed = Square(0, 0, 4);
  holed.holes = {{At(1, 1, 0), At(2, 1, 0), At(2, 2, 0), At(1, 2, 0)}};
  holed.front = 0, holed.layer = 0;
  ServedFace plain = Square(10, 0, 1);
  plain.back = 1;
  ServedGroup group;
  ServedFace inGroup = Square(0, 0, 1);
  group.entities.faces = {inGroup};
  group.material = 2;
  group.transform[12] = 100;  // inches
  recorder.served.root.faces = {holed, plain};
  recorder.served.root.groups = {group};
  Import import(1);
  ASSERT_EQ(import.Run(), TRUE);
  EXPECT_TRUE(import.shown);
  EXPECT_EQ(import.name, "Nave industrial");
  EXPECT_EQ(import.version, "17.2.2555");
  EXPECT_EQ(import.materials, 3);
  const auto surfaces = Of<CSurface>(import.document.added);
  ASSERT_EQ(surfaces.size(), 3u);
  EXPECT_EQ(surfaces[0]->GetShaftsCount(), 1) << "the hole became an opening";
  EXPECT_EQ(import.document.added[0].layer, "SKP - Muros");
  EXPECT_FALSE(import.document.layers.at("SKP - Muros").visible);
  EXPECT_EQ(import.document.layers.at("SKP - Muros").color, 10 + 60) << "the layer's material";
  EXPECT_EQ(import.document.added[0].color, 10 + 200);
  EXPECT_EQ(surfaces[0]->GetTransparency(), 75) << "10 % opacity";
  EXPECT_EQ(surfaces[1]->GetTransparency(), 40) << "60 % opacity, from the back material";
  EXPECT_EQ(import.document.added[1].layer, "current");
  EXPECT_EQ(surfaces[2]->GetTransparency(), CSurface().GetTransparency()) << "opacity not used: opaque, none given";
  EXPECT_EQ(import.document.added[2].color, 10 + 90) << "the group's material";
  CVector first;
  ASSERT_TRUE(surfaces[2]->GetPoint(0, first));
  EXPECT_NEAR(first.x, 2.54, 1e-9) << "moved by the group, in inches";
  EXPECT_EQ(import.document.color, 5) << "the current colour put back";
  EXPECT_FALSE(recorder.initialized);
}

TEST(SKPImport, AsABlockFacesBecomeThreeDFacesOrTheTrianglesOfTheirSurface) {
  CreateSharedTessellators();  // as the control does when it starts
  Recorder recorder;
  ServedFace holed = Square(0, 0, 4, 1);
  holed.holes = {{At(1, 1, 1), At(2, 1, 1), At(2, 2, 1), At(1, 2, 1)}};
  ServedFace triangle;
  triangle.outer = {At(6, 0, 1), At(7, 0, 1), At(7, 1, 1)};
  ServedGroup terrain;
  terrain.entities.faces = {Square(0, 0, 50)};
  terrain.layer = 0;
  recorder.served.layers = {{"Google Earth Terrain", true, -1}};
  recorder.served.root.faces = {holed, triangle};
  recorder.served.root.groups = {terrain};
  Import import(0);
  ASSERT_EQ(import.Run(), TRUE);
  ASSERT_EQ(import.document.blocks.size(), 1u);
  const CBlock& block = *import.document.blocks[0];
  EXPECT_EQ(block.GetName(), CString("SKP_00"));
  EXPECT_EQ(block.GetDescription(), CString("Nave"));
  EXPECT_EQ(import.document.insertion, "SKP_00");
  int faces = 0, triangles = 0;
  CFace3D const* last = nullptr;
  block.VisitEntities([&](CEntity* e) {
    if (auto* f = dynamic_cast<CFace3D*>(e)) ++faces, triangles += f->IsQuad() ? 0 : 1, last = f;
    return true;
  });
  EXPECT_GT(faces, 2) << "the holed face as the triangles of its surface, the terrain left out";
  EXPECT_EQ(triangles, faces);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->GetCorner(3), last->GetCorner(2)) << "a triangle repeats its third point";
  CBoundingCube box;
  const_cast<CBlock&>(block).UpdateBoundingCube(box);
  EXPECT_NEAR(box.GetBottomCenter().z, 0, 1e-9) << "standing on the insertion point";
  EXPECT_NEAR(box.GetBottomCenter().x, 0, 1e-9);

  Import again(0);
  again.document.blockNames = {"SKP_00"};
  ASSERT_EQ(again.Run(), TRUE);
  EXPECT_EQ(again.document.blocks.at(0)->GetName(), CString("SKP_01"));

  Import direct(1);
  ASSERT_EQ(direct.Run(), TRUE);
  EXPECT_EQ(Of<CSurface>(direct.document.added).size(), 3u) << "the terrain comes in directly";
}

TEST(SKPImport, EdgesOnlyBecomeLinearElementsByLayer) {
  Recorder recorder;
  recorder.served.root.edges = {{At(0, 0, 0), At(1, 0, 0)}, {At(1, 0, 0), At(1, 1, 0)}};
  ServedGroup hidden;
  hidden.hidden = true;
  hidden.entities.edges = {{At(5, 5, 5), At(6, 6, 6)}};
  ServedInstance placed;
  placed.transform[14] = 10;
  recorder.served.definitions = {ServedEntities{}};
  recorder.served.definitions[0].edges = {{At(0, 0, 0), At(0, 0, 1)}};
  recorder.served.root.groups = {hidden};
  recorder.served.root.instances = {placed};
  Import import(2);
  ASSERT_EQ(import.Run(), TRUE);
  const auto lines = Of<CLine>(import.document.added);
  ASSERT_EQ(lines.size(), 3u) << "the hidden group left out";
  for (const Added& a : import.document.added) {
    EXPECT_EQ(a.layer, "SKP - Aristas");
    EXPECT_EQ(a.color, 256);
  }
  EXPECT_EQ(import.document.layers.at("SKP - Aristas").color, 7);
}

TEST(SKPImport, SiteDataAndTexturesOnlyWhenTheModelHasThemAndTheyAreAsked) {
  Recorder recorder;
  recorder.served.hasLocation = true, recorder.served.latitude = 40.4, recorder.served.longitude = -3.7;
  recorder.served.materials = {{{0, 0, 0, 255}, -1, 1, true, "../../etc/ladrillo.jpg"}};
  ServedFace face = Square(0, 0, 1);
  face.front = 0;
  recorder.served.root.faces = {face};
  Import import(1, CSKPImportOptions::kAssignLocation | CSKPImportOptions::kAssignNorth |
                                 CSKPImportOptions::kRecoverTextures);
  ASSERT_EQ(import.Run(), TRUE);
  EXPECT_EQ(import.textured, 1);
  EXPECT_DOUBLE_EQ(import.document.site.first, 40.4);
  EXPECT_EQ(import.document.north, 0) << "the model has no north";
  ASSERT_EQ(import.document.textures.size(), 1u);
  EXPECT_EQ(import.document.textures.begin()->first, "SKP - ../../etc/ladrillo - 64x32");
  ASSERT_EQ(recorder.texturePaths.size(), 1u);
  EXPECT_EQ(recorder.texturePaths[0].find("etc"), std::string::npos) << "the model's name never becomes a path";
  EXPECT_EQ(recorder.texturePaths[0].substr(recorder.texturePaths[0].size() - 4), ".jpg");
  EXPECT_FALSE(std::filesystem::exists(recorder.texturePaths[0])) << "written, loaded and deleted";
  EXPECT_EQ(Of<CSurface>(import.document.added).at(0)->GetTexture(), 1);

  Import declined(1, 0);
  declined.accept = false;
  EXPECT_EQ(declined.Run(), TRUE) << "a cancelled options dialog is no failure";
  EXPECT_TRUE(declined.document.added.empty());
}

TEST(SKPImport, AModelTheLibraryCannotReadIsConvertedOrReported) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "skp_import_converter";
  std::filesystem::create_directories(folder);
  const std::filesystem::path converter = folder / "convierte.sh";
  {
    std::ofstream script(converter);
    script << "#!/bin/sh\ncp \"$1\" \"$2\"\n";
  }
  std::filesystem::permissions(converter, std::filesystem::perms::owner_all);
  const std::filesystem::path model = folder / "Nueva.skp";
  std::ofstream(model) << "model";
  kv::Profile settings("Ostrela", "OstrelaBIM");
  for (const bool withConverter : {false, true}) {
    settings.WriteProfileString("Settings", "SKPConverter", withConverter ? converter.c_str() : "");
    Recorder recorder;
    recorder.openResults[model.string()] = sketchup::kModelVersion;
    recorder.served.root.faces = {Square(0, 0, 1)};
    Import import(1);
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    const BOOL imported = import.Run(model.c_str());
    if (withConverter) {
      EXPECT_EQ(imported, TRUE);
      ASSERT_EQ(recorder.openedPaths.size(), 2u);
      EXPECT_NE(recorder.openedPaths[1], model.string());
      EXPECT_FALSE(std::filesystem::exists(recorder.openedPaths[1])) << "the converted copy deleted";
      EXPECT_EQ(import.document.added.size(), 1u);
      EXPECT_TRUE(boxes.Boxes().empty());
    } else {
      EXPECT_EQ(imported, FALSE) << "a model not loaded is no success";
      ASSERT_EQ(boxes.Boxes().size(), 1u);
      EXPECT_NE(boxes.Boxes()[0].text.Find("Código de error 13."), -1) << boxes.Boxes()[0].text;
    }
  }
  settings.WriteProfileString("Settings", "SKPConverter", "");
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  CSKPContext product(sketchup::ProductApi());
  ImportDocument document;
  EXPECT_EQ(product.ReadModel(model.c_str(), document), FALSE);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_NE(boxes.Boxes()[0].text.Find("biblioteca de SketchUp"), -1);
  std::filesystem::remove_all(folder);
}

TEST(SKPImport, ADownloadWithoutALengthShowsBytesAndAFailedOneNothing) {
  kv::net::TestHttpServer server;
  server.RespondTo("/modelo", {200, {}, std::string(6000, 'x'), -1, true});
  server.RespondTo("/falta", {404, {}, "no", -1, false});
  Recorder recorder;
  recorder.served.root.faces = {Square(0, 0, 1)};
  Import import(1);
  ASSERT_EQ(import.Run(CString(server.Url("/modelo?fn=Taller.skp").c_str())), TRUE);
  EXPECT_EQ(recorder.openedPaths.size(), 1u);
  EXPECT_EQ(recorder.openedPaths[0].find("temp.skp"), std::string::npos) << "a name of its own";
  EXPECT_FALSE(std::filesystem::exists(recorder.openedPaths[0])) << "the copy deleted after the import";
  EXPECT_STREQ(import.context.m_strDownloadCaption.GetString(), "Descargando - 5120B/0B");
  EXPECT_EQ(import.context.m_nDownloadBar, 0);
  EXPECT_EQ(import.name, "Taller");

  Recorder untouched;
  Import missing(1);
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  EXPECT_EQ(missing.Run(CString(server.Url("/falta").c_str())), FALSE);
  EXPECT_TRUE(untouched.openedPaths.empty());
  EXPECT_EQ(boxes.Boxes().size(), 1u);

  Import cancelled(1);
  cancelled.context.m_downloadCancelRequested = [] { return true; };
  kv::MessageBoxScript yes;
  yes.Answer(IDYES);
  EXPECT_EQ(cancelled.Run(CString(server.Url("/modelo").c_str())), FALSE);
  EXPECT_TRUE(cancelled.document.added.empty());

  // A No to the question goes on; only a second press asks again.
  Import goesOn(1);
  int presses = 1;
  goesOn.context.m_downloadCancelRequested = [&] { return presses-- > 0; };
  kv::MessageBoxScript no;
  no.Answer(IDNO);
  EXPECT_EQ(goesOn.Run(CString(server.Url("/modelo").c_str())), TRUE);
  EXPECT_EQ(no.Boxes().size(), 1u);
}
