#pragma once
// What an entity writes to a KML export, for the tests of the kinds: a site that takes model
// coordinates as longitude, latitude and height, the placemarks as text, and a count of pieces.
#include <string>
#include <vector>

#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"

namespace kml_test {

class CPlainSite : public IKmlSiteLocation {
 public:
  void ModelToGeographic(const CVector& point, double& longitude, double& latitude, double& height) const override {
    longitude = point.x, latitude = point.y, height = point.z;
  }
};

// As the pane shows it: solid unless the flags say otherwise.
inline std::string KmlOf(const CEntity& entity, DWORD viewOptions = kViewSolid) {
  const CPlainSite site;
  CMemFile file;
  CArchive archive(&file, CArchive::store);
  CKmlWriter writer(archive, &site, viewOptions);
  entity.WriteKML(writer, nullptr);
  archive.Flush();
  const std::vector<BYTE> bytes = file.Detach();
  return std::string(bytes.begin(), bytes.end());
}

inline int Count(const std::string& text, const std::string& piece) {
  int count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

}  // namespace kml_test
