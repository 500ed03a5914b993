#pragma once
// The world map a pane can show instead of the model: map textures placed by longitude and
// latitude, and what the map needs of the document that shows it.
#include "Platform/Core/String.h"

class CTextureTable;

// One map texture; its picture is the document's texture "~" + name.
struct tagTexturedMap {
  CString name;
  double minLongitude = 0, maxLongitude = 0;
  double minLatitude = 0, maxLatitude = 0;
  // The base maps lie at 0.1, downloaded ones at 1.0 over them.
  double depth = 0;
};

class IWorldMapDocument {
 public:
  virtual ~IWorldMapDocument() = default;
  virtual CTextureTable& MapTextures() = 0;
  // Width / height of the view of pane 3; 1 without one.
  virtual double MapViewAspect() = 0;
};
