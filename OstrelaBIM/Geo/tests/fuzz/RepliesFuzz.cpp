// Any bytes after the first as what a geodata service sends back (the first byte chooses): the
// cadastre's buildings or building parts in GML, a WMTS capabilities file, the cadastre's reply to
// a reference or to a point, the elevation process's reply, or a stored map image's record. Each
// reader ends; a building keeps rings of at least three points; an elevation reply changes the
// points' heights only when it holds one value for each point.
#include <cstdint>
#include <string>
#include <vector>

#include "OstrelaBIM/Geo/GeodataClient.h"
#include "OstrelaBIM/Geo/GmlBuildings.h"
#include "OstrelaBIM/Geo/Wmts.h"
#include "OstrelaBIM/Model/Entity.h"  // the obstacles are deleted here: a complete type runs their destructors
#include "Platform/Core/tests/ArchiveBytes.h"
#include "Platform/Core/tests/FuzzInput.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Imaging/ImageRecord.h"

namespace {

const CVector kOrigin(440000, 4474000, 0);

void CheckRings(const CGMLFeatureMember& feature) {
  for (const auto& patch : feature.patches)
    kv::test::CheckOrAbort(patch->exterior && patch->exterior->vertices.size() >= 3, "a patch's ring has three points");
}

void ReadGml(const std::string& path, bool parts) {
  CGMLBuildingCollection collection;
  CString error;
  if (parts) {
    // The parts go into buildings: one building of every id the file could name.
    collection.ReadBuildings(path.c_str(), kOrigin, error);
    collection.ReadBuildingParts(path.c_str(), kOrigin, error);
  } else {
    collection.ReadBuildings(path.c_str(), kOrigin, error);
  }
  std::vector<CEntity*> made;
  for (const auto& building : collection.buildings) {
    CheckRings(*building);
    building->ComputeCentroid();
    for (const auto& part : building->parts) CheckRings(*part);
  }
  collection.CreateObstacleSurfaces(made, 1000, false, "");
  for (CEntity* entity : made) delete entity;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const BYTE* body = data + 1;
  const std::size_t length = size - 1;
  return kv::fuzz::RunInput([&] {
    switch (data[0] % 7) {
      case 0:
      case 1: ReadGml(kv::fuzz::WriteFile("reply.gml", body, length), data[0] % 7 == 1); break;
      case 2: {
        CWmtsCapabilities capabilities("http://127.0.0.1/wmts");
        capabilities.Read(kv::fuzz::WriteFile("capabilities.xml", body, length).c_str());
        capabilities.GetLayersList();
        break;
      }
      case 3: {
        CCadastreLocation location;
        location.ReadReferenceReply(kv::fuzz::WriteFile("reference.xml", body, length).c_str());
        break;
      }
      case 4: {
        CCadastreLocation location;
        location.ReadCoordinatesReply(kv::fuzz::WriteFile("point.xml", body, length).c_str());
        break;
      }
      case 5: {
        std::vector<CVector> points(3, CVector(1, 2, 3));
        const bool read = ReadElevationReply(std::string(reinterpret_cast<const char*>(body), length), points);
        if (!read)
          for (const CVector& point : points) kv::test::CheckOrAbort(point.z == 3, "a refused reply changes no height");
        break;
      }
      default: {
        BTCImageObject image;
        kv::test::TryLoadBytes(body, length, [&](CArchive& ar) { SerializeImageObject(image, ar); });
        break;
      }
    }
  });
}
