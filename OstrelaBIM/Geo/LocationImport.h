#pragma once
// What the location map dialog and the site's editing need of the model document, which stands
// above this library: the model's plan drawn on the map, and the import of the site's
// surroundings into the model with the options the dialog keeps for the life of the process.
#include "Platform/Core/String.h"

class CDC;
class CRect;

namespace location_import {
inline constexpr unsigned kMap = 0x1, kTerrain = 0x2, kOwnBuilding = 0x4, kNeighbours = 0x8;
inline constexpr double kMinimumSize = 25, kMaximumSize = 100000;
}  // namespace location_import

// The side of the square imported around the site (metres) and what is imported.
struct CLocationImportOptions {
  double size = 150.0;
  unsigned bits = location_import::kMap;
};
CLocationImportOptions& LocationImportOptions();

class ILocationDocument {
 public:
  // True when the run reached its end, whatever each step achieved.
  virtual bool InsertLocationMap(int* service, int* layerMask, const CString& reference, double* latitude,
                                 double* longitude, double* size, unsigned* options) = 0;
  // The plan outlines as filled polygons, centred on the picture, the picture mapSize metres wide.
  virtual void DrawPlanOnMap(CDC* dc, const CRect* picture, const double* mapSize) = 0;

 protected:
  ~ILocationDocument() = default;
};
