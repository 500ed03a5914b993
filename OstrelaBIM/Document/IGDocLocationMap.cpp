// The site's surroundings brought into the model: the map picture, the terrain draped with it,
// the site's own building and the neighbours as shadow obstacles, each kind on a layer of its
// own, the run written to a log window the user closes; and the model's plan on the location map.
#include <cmath>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/PlanPicture.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/RasterImage.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Geo/GeoStrings.h"
#include "OstrelaBIM/Geo/GeodataClient.h"
#include "OstrelaBIM/Geo/Geodesy.h"
#include "OstrelaBIM/Geo/GmlBuildings.h"
#include "OstrelaBIM/Geo/LocationImport.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/UiKit/DlgTextProgress.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Runtime.h"

namespace {

constexpr int kImageTool = 96;
constexpr char kToolLabel[] = "Insertar mapa de localización";
constexpr char kTerrainTexture[] = "wms_terrain";
// Elevations at or below this are holes in the service's model.
constexpr double kMissingElevation = -500;
constexpr int kMinimumPixels = 1024, kMaximumPixels = 2048;
// Past this side the cadastre is asked for a square of kLimitedBox metres.
constexpr double kBoxLimitSize = 2000, kLimitedBox = 1000;
// Height given to the flat picture when the map layer still holds other entities.
constexpr double kMapLift = 0.05;
constexpr int kTerrainCells = 60;
constexpr DWORD kTerrainEntityFlags = 0x800;

struct LayerRow {
  const char* name;
  short colour;
  DWORD flags;
};
constexpr LayerRow kMapLayer{"App - Mapa de situación", 254, 3};
constexpr LayerRow kBuildingLayer{"App - Edificio", 8, 0x10001};
constexpr LayerRow kObstacleLayer{"App - Obstáculos de edificios", 34, 0x10003};

// Log styles of the import: titles and step lines, the date lines, warnings and errors.
enum LogStyle { kTitleStyle = 6, kStepStyle = 2, kDateStyle = 3, kErrorStyle = 5 };

CString Stamp(std::time_t when, const char* format) {
  char text[64] = "";
  std::tm local{};
  localtime_r(&when, &local);
  std::strftime(text, sizeof text, format, &local);
  return text;
}

// The square's picture side: five pixels a metre, within the service's sizes.
int ImagePixels(double size) {
  // A side of 100 gives 500 and is raised to 1024, 300 gives 1500 as it is, 500 gives 2500 and is
  // cut to 2048.
  const int pixels = int(size * 5);
  if (pixels <= kMinimumPixels) return kMinimumPixels;
  if (pixels >= kMaximumPixels) return kMaximumPixels;
  return pixels;
}

void RemoveFile(const CString& path) {
  // The error code overload keeps a failed removal from throwing; the code itself is ignored.
  std::error_code ignored;
  if (!path.IsEmpty()) std::filesystem::remove(path.GetString(), ignored);
}

// The run's log window; a host that cannot show it gets the run without it.
class CImportLog {
 public:
  // When Create fails, m_shown stays false and the other methods do nothing, so callers need no
  // test of their own.
  CImportLog() : m_shown(m_dialog.Create(nullptr)) {
    if (m_shown) m_dialog.m_Progress.SetRange(0, 100);
  }
  void Line(const CString& text, int style = kStepStyle) {
    if (m_shown) m_dialog.AddStyledText(text, style);
  }
  // A service's error text, when there is one, as its own line.
  void Error(const CString& error) {
    if (!error.IsEmpty()) Line(error + "\r\n", kErrorStyle);
  }
  void Progress(int percent) {
    if (!m_shown) return;
    m_dialog.m_Progress.SetPos(percent);
    m_dialog.ShowProgressPercent(percent);
  }
  // The time the run took; then the window stays until the user closes it (without the toolkit
  // nobody could).
  void Finish(std::time_t start) {
    if (!m_shown) return;
    m_dialog.AppendElapsedTime(start, std::time(nullptr));
    Progress(100);
    m_dialog.SetFinished();
    if (kv::ToolkitRunning()) kv::RunLoopUntil([this] { return m_dialog.m_bCancel != 0; });
  }

 private:
  // Declared before m_shown, whose initialiser calls Create on it; members are initialised in
  // declaration order.
  CDlgTextProgress m_dialog;
  bool m_shown;
};

}  // namespace

// Looks through the site document's layers that are visible in pane 0 and returns the first
// reference marker met, or null when there is no site document or no marker.
const CEntity* CIGDoc::GetReferenceMark() {
  CIGDoc* site = GetSiteDocument();
  if (!site) return nullptr;
  CObArray layers;
  site->m_layers.ListLayers(layers);
  const CEntity* mark = nullptr;
  for (INT_PTR i = 0; i < layers.GetSize() && !mark; ++i) {
    const auto* layer = static_cast<const CLayer*>(layers[i]);
    if (!layer->IsVisible(0)) continue;
    layer->VisitEntities([&mark](CEntity* entity) {
      if (const auto* reference = dynamic_cast<const CBlockRef*>(entity); reference && reference->IsReferenceMarker())
        mark = entity;
      // False ends the visit of this layer, and the loop's own test of mark ends the rest.
      return !mark;
    });
  }
  return mark;
}

// The pointers are read without a test and must not be null. False comes only before the log
// opens, when a wanted layer or the tool cannot be had; later failures of a download are logged
// and the run goes on with what it has, so true does not mean that everything was inserted.
bool CIGDoc::InsertLocationMap(int* service, int* layerMask, const CString& reference, double* latitude,
                               double* longitude, double* size, unsigned* options) {
  const std::time_t start = std::time(nullptr);
  // The first 14 characters are what the buildings' texts are searched for to find the site's own.
  const CString siteReference = reference.Left(14);
  const unsigned bits = *options;
  const bool buildings = bits & (location_import::kOwnBuilding | location_import::kNeighbours);

  CLayer* mapLayer = FindOrCreateLayer(kMapLayer.name, kMapLayer.colour, kMapLayer.flags);
  CLayer* buildingLayer =
      bits & location_import::kOwnBuilding
          ? FindOrCreateLayer(kBuildingLayer.name, kBuildingLayer.colour, kBuildingLayer.flags)
          : nullptr;
  CLayer* obstacleLayer =
      bits & location_import::kNeighbours
          ? FindOrCreateLayer(kObstacleLayer.name, kObstacleLayer.colour, kObstacleLayer.flags)
          : nullptr;
  if (!mapLayer || (bits & location_import::kOwnBuilding && !buildingLayer) ||
      (bits & location_import::kNeighbours && !obstacleLayer))
    return false;
  CTool* tool = GetTool(kImageTool);
  if (!tool) return false;

  CImportLog log;
  log.Line("DESCARGA DE DATOS DE LOCALIZACIÓN\r\n\r\n", kTitleStyle);
  CString line;
  line.Format(GeoString(geo_ids::kImportDateLine), Stamp(start, "%d / %m / %y").GetString());
  log.Line(line, kDateStyle);
  line.Format(GeoString(geo_ids::kImportTimeLine), Stamp(start, "%H : %M : %S").GetString());
  log.Line(line, kDateStyle);
  log.Line("\r\n");

  const CString folder = std::filesystem::temp_directory_path().string().c_str();
  const CString mapFile = kv::CreateTempFile(folder, "wms", ".png");
  const CString buildingsFile = kv::CreateTempFile(folder, "bu", ".xml");
  const CString partsFile = kv::CreateTempFile(folder, "bup", ".xml");

  const CString toolName = tool->GetName();
  // The label stands in for the tool's name during the run; the saved name goes back before
  // ReportToolDone.
  tool->SetName(kToolLabel);
  AnnounceTool(kImageTool);

  // What the last run left on the map layer goes first.
  std::vector<int> previous;
  // Handles are gathered first and removed afterwards, so that the layer is not changed while it
  // is being visited. Only point clouds and raster images go; other entities on the layer stay.
  mapLayer->VisitEntities([&](CEntity* entity) {
    if (entity->IsPointsCloud() || dynamic_cast<CRasterImage*>(entity)) previous.push_back(entity->GetHandle());
    return true;
  });
  if (!previous.empty()) RemoveEntityList(previous.data(), int(previous.size()));
  // Counted after the removal, so the last run's picture does not lift the new one.
  const double mapHeight = mapLayer->GetCount() > 0 ? kMapLift : 0;

  const double s = *size, half = s / 2;
  const int pixels = ImagePixels(s);
  double easting = 0, northing = 0;
  CString zone;
  LatLongToUtm(easting, zone, *latitude, *longitude, northing);
  // Left empty, this skips both the buildings and the terrain below.
  const CString srs = EpsgCodeForUtmZone(zone);
  const CVector origin(easting, northing, 0);

  // Row vectors: the turn to the site's north, then the shift to the model's reference mark.
  CMat4x4 placement;
  const double north = GetWorldLocation().m_northAngle;
  // Rotation first, then the translation is written into the fourth row; only the mark's x and y
  // are used, so heights are not shifted.
  if (std::abs(north) > 1e-8) placement.SetRotationZ(north * M_PI / 180);
  CIGDoc* main = GetMainDocument();
  if (const CEntity* mark = main ? main->GetReferenceMark() : nullptr) {
    CVector at;
    if (mark->GetPoint(0, at)) placement.m[3][0] = at.x, placement.m[3][1] = at.y;
  }

  std::vector<CEntity*> created;
  const auto keep = [&](CEntity* entity) { created.push_back(entity); };

  // The map picture.
  bool mapLoaded = false;
  if (bits & location_import::kMap) {
    log.Line("Descargando mapa del servicio WMS...\r\n");
    CString error;
    mapLoaded = DownloadWmsMap(*service, *latitude, *longitude, "EPSG:4326", s, {pixels, pixels}, *layerMask, mapFile,
                               0, error);
    log.Error(error);
  }
  log.Progress(10);

  // The buildings, read relative to the site's UTM point.
  CGMLBuildingCollection collection;
  bool buildingsRead = false;
  if (buildings && !srs.IsEmpty()) {
    log.Line("Descargando edificios cercanos del Catastro...\r\n");
    double box = s;
    // The limit applies to the buildings only: with a side of 3000 they are asked for in 1000,
    // while map and terrain keep 3000.
    if (s > kBoxLimitSize) {
      log.Line("Búsqueda por caja limitada a 1km2 y 5.000 elementos\r\n", kErrorStyle);
      box = kLimitedBox;
    }
    CString buildingsError, partsError, readError;
    // The parts are asked for only if the buildings arrived, and both files must be read for the
    // collection to count.
    if (DownloadCadastreBuildingsGml(false, origin, srs, box, buildingsFile, buildingsError) &&
        DownloadCadastreBuildingsGml(true, origin, srs, box, partsFile, partsError)) {
      buildingsRead = collection.ReadBuildings(buildingsFile, origin, readError) &&
                      collection.ReadBuildingParts(partsFile, origin, readError);
      if (!buildingsRead) log.Error(readError);
    }
    log.Error(buildingsError);
    log.Error(partsError);
  }
  log.Progress(30);

  // The terrain: a grid of elevations, the site and each building's centroid asked together.
  bool terrainMade = false;
  if (bits & location_import::kTerrain && !srs.IsEmpty()) {
    // The step is derived from the rounded-up count, so the grid spans the square whatever the
    // rounding. With s = 300 and n = 60 the step is 5 and there are 61 x 61 = 3721 points.
    const int n = int(std::ceil(s / (s / kTerrainCells)));
    const double step = s / n;
    std::vector<CVector> points;
    points.reserve(size_t(n + 1) * size_t(n + 1) + 1 + collection.buildings.size());
    for (int r = 0; r <= n; ++r)
      for (int c = 0; c <= n; ++c) points.emplace_back(easting - half + c * step, northing - half + r * step, 0);
    // The order matters when the answers are read: grid points first, then the site, then one
    // point per building in collection order. With 3721 grid points the site has index 3721 and
    // building 0 has 3722.
    const size_t originIndex = points.size();
    points.push_back(origin);
    for (const auto& building : collection.buildings) {
      building->ComputeCentroid();
      // Centroids are relative to the site's UTM point, while the service is asked in full
      // coordinates.
      points.emplace_back(easting + building->centroid.x, northing + building->centroid.y, 0);
    }
    log.Line("Descargando elevaciones del terreno del IDEE...\r\n");
    CString error;
    if (QueryTerrainElevations(points, zone, error)) {
      log.Line("Generando malla del terreno...\r\n");
      // Elevations become heights above the site: with the site at 650, a point at 662 gets z = 12
      // in the model, and 662 is passed along beside it.
      const double z0 = points[originIndex].z;
      for (size_t i = 0; i < collection.buildings.size(); ++i)
        collection.buildings[i]->centroid.z = points[originIndex + 1 + i].z - z0;
      // Has to follow the loop, which sets this building's height as well.
      if (auto own = collection.FindBuildingByText(siteReference)) own->centroid = CVector(0, 0, 0);
      std::vector<std::unique_ptr<CPointsCloudPoint>> grid;
      grid.reserve(originIndex);
      for (size_t i = 0; i < originIndex; ++i) {
        double z = points[i].z;
        if (z <= kMissingElevation + 1e-8) z = 0;
        grid.push_back(std::make_unique<CPointsCloudPoint>(points[i].x - easting, points[i].y - northing, z - z0,
                                                           CString(), z, 0));
      }
      auto terrain = std::make_unique<CPointsCloud>(std::move(grid), kTerrainEntityFlags);
      terrain->Transform(placement);
      if (mapLoaded) {
        // Drops the texture an earlier run stored under this name before the new picture takes it.
        if (const int old = m_textures.GetIdByName(kTerrainTexture); old > 0) m_textures.RemoveById(old);
        const int texture = m_textures.AddFromFile(mapFile, kTerrainTexture, 0);
        if (texture > 0) {
          terrain->SetTexture(texture);
          terrain->SetTextureFactor(1 / s);
        }
      }
      // The plain pointer is taken before release() empties terrain. If AddEntity refuses the
      // cloud, terrain still owns and deletes it.
      CEntity* cloud = terrain.get();
      if (AddEntity(cloud, false, mapLayer, 0) > 0) {
        terrain.release();
        keep(cloud);
        terrainMade = true;
      }
    }
    log.Error(error);
  }
  log.Progress(50);

  // Without a terrain the map lies flat under the model.
  if (!terrainMade && mapLoaded) {
    log.Line("Generando imagen del terreno...\r\n");
    if (auto image = CRasterImage::FromFile(mapFile, 0)) {
      image->SetSize(s, s);
      CMat4x4 centring;
      // Moves the picture's centre to the origin before the turn: with s = 400 its corner goes to
      // (-200, -200). In the other order it would turn about that corner.
      centring.m[3][0] = -half, centring.m[3][1] = -half, centring.m[3][2] = mapHeight;
      image->Transform(centring * placement);
      image->SetColor(255);
      CEntity* picture = image.get();
      if (AddEntity(picture, false, mapLayer, 0) > 0) {
        image.release();
        keep(picture);
      }
    }
  }
  log.Progress(70);

  // A failed download or reading does not get here, so the buildings of an earlier run stay in
  // that case.
  if (buildingsRead && !collection.buildings.empty()) {
    if (buildingLayer) RemoveLayer(buildingLayer->GetHandle(), false);
    if (obstacleLayer) RemoveLayer(obstacleLayer->GetHandle(), false);
    const auto registerAll = [&](CEntityOutput& made, CLayer* layer) {
      for (CEntity* entity : made) {
        entity->Transform(placement);
        // A registered entity belongs to the model; a refused one has no owner left and is deleted
        // here.
        if (RegisterNewEntity(entity, layer, true)) keep(entity);
        else delete entity;
      }
    };
    if (buildingLayer) {
      CEntityOutput made;
      for (const auto& building : collection.buildings)
        if (building->ContainsText(siteReference)) building->CreateEntities(made);
      log.Line("Generando edificio actual...\r\n");
      registerAll(made, buildingLayer);
    }
    if (obstacleLayer) {
      CEntityOutput made;
      collection.CreateObstacleSurfaces(made, half, true, siteReference);
      log.Line("Generando edificios cercanos como obstáculos de sombra...\r\n");
      registerAll(made, obstacleLayer);
    }
    log.Line("Completando la definición de nuevos elementos...\r\n");
    FlushCreatedEntities(false);
    log.Progress(90);
  }

  if (!created.empty()) {
    ShowSelectedEntityLayer();
    RefreshLayersPage(1);
    MarkAllPanelPages(m_windows);
    if (CIGView* view = GetView()) {
      CBoundingCube box;
      box.SetEmpty();
      for (CEntity* entity : created) box.Add(*entity->GetBoundingCube());
      view->ZoomToBoundingCube(box);
    }
    SetModifiedFlag();
  }

  tool->SetName(toolName);
  ReportToolDone(kImageTool);
  // Kept until here because the terrain texture and the flat picture are read from mapFile above.
  RemoveFile(mapFile);
  RemoveFile(buildingsFile);
  RemoveFile(partsFile);

  // Comes last because it can wait for the user: the tool's name is back and the temporary files
  // are gone by then.
  log.Finish(start);
  return true;
}

// Does nothing for a null argument or a size that is not positive. Only layers visible in pane 0
// are drawn.
void CIGDoc::DrawPlanOnMap(CDC* dc, const CRect* picture, const double* mapSize) {
  if (!dc || !picture || !mapSize || *mapSize <= 0) return;
  const CPlanPicture toMap(*picture, *mapSize);
  CBrush fill(RGB(255, 200, 120));
  CPen edge(PS_SOLID, 1, RGB(120, 60, 0));
  CBrush* oldBrush = dc->SelectObject(&fill);
  CPen* oldPen = dc->SelectObject(&edge);
  CObArray layers;
  m_layers.ListLayers(layers);
  std::vector<POINT> outline;
  for (INT_PTR i = 0; i < layers.GetSize(); ++i) {
    auto* layer = static_cast<CLayer*>(layers[i]);
    if (!layer->IsVisible(0)) continue;
    layer->VisitEntities([&](CEntity* entity) {
      // The count comes back from the build call and the outline is read after it; fewer than
      // three points make no polygon. Returning true goes on to the next entity.
      const int n = entity->BuildRenderArraysThrough(nullptr);
      const CVector* base = entity->GetBaseOutline();
      if (n < 3 || !base) return true;
      outline.resize(size_t(n));
      for (int k = 0; k < n; ++k) outline[size_t(k)] = toMap(base[k]);
      dc->Polygon(outline.data(), n);
      return true;
    });
  }
  // The brush and pen made above are destroyed at the end of the function and must not be selected
  // in dc then.
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}
