#pragma once
// The cadastre's INSPIRE buildings and building parts read from GML into buildings, parts,
// polygon patches and rings (coordinates relative to the site's UTM point), and the model
// entities made from them: storeys and slabs of the site's own building, and the roofs and walls
// of the neighbours as shadow obstacles.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"
#include "Platform/Core/String.h"

class CEntity;

// New entities the caller owns.
using CEntityOutput = std::vector<CEntity*>;

struct CGMLVertex {
  double x = 0, y = 0;
};

class CGMLPolygon {
 public:
  virtual ~CGMLPolygon() = default;
  // A LinearRing with exactly one posList of at least three distinct points (a closing repeat
  // dropped).
  virtual bool Read(DWORD ring, const CVector& origin);
  virtual void AddVertex(double x, double y);
  // Counter-clockwise when true, clockwise when false; a ring without area stays as it is.
  virtual void SetOrientation(bool counterClockwise);
  virtual CVector GetCentroid() const;

  // Held by value: a ring's points live as long as the ring, and a file of a million points costs
  // a few allocations a ring, not one a point.
  std::vector<CGMLVertex> vertices;
};

class CGMLPolygonPatche {
 public:
  virtual ~CGMLPolygonPatche() = default;
  // False when the exterior ring is missing or bad; bad interior rings are left out.
  virtual bool Read(DWORD patch, const CVector& origin);
  virtual CVector GetCentroid() const;

  std::shared_ptr<CGMLPolygon> exterior;
  std::vector<std::shared_ptr<CGMLPolygon>> interiors;
};

class CGMLFeatureMember {
 public:
  virtual ~CGMLFeatureMember() = default;
  // The feature's polygon patches; a feature without geometry keeps none.
  virtual bool Read(DWORD feature, const CVector& origin);
  virtual CVector GetCentroid() const;

  CString id;
  std::vector<std::shared_ptr<CGMLPolygonPatche>> patches;
};

class CGMLBuildingPart : public CGMLFeatureMember {
 public:
  // A prism for each storey and a slab at each storey's level, 3 m apart from the lowest basement.
  virtual bool CreateEntities(CEntityOutput& out, double baseElevation) const;
  // Roof and walls of the patches that reach into the square of half size h around the site; a
  // wall that shares its plane and area with one already made keeps the larger of the two.
  virtual bool CreateObstacleSurfaces(CEntityOutput& out, double halfSize, double baseElevation) const;
  // Whether the part is one a reply can mean: no wider than a few kilometres, of no more storeys
  // than a building has, with walls the obstacles' overlap test samples in a moment. When not,
  // why holds the message the reply is refused with.
  bool IsPlausible(CString& why) const;

  int numberOfFloorsAboveGround = 0, heightBelowGround = 0, numberOfFloorsBelowGround = 0;
};

class CGMLBuilding : public CGMLFeatureMember {
 public:
  // The id without "ES.SDGC.BU.".
  virtual CString GetReference() const;
  virtual bool ContainsText(const CString& text) const;
  virtual bool CreateEntities(CEntityOutput& out) const;
  virtual bool CreateObstacleSurfaces(CEntityOutput& out, double halfSize) const;
  // The mean of the parts' centroids.
  virtual bool ComputeCentroid();

  CString currentUse;
  int numberOfBuildingUnits = 0, numberOfDwellings = 0;
  CVector centroid;
  std::vector<std::shared_ptr<CGMLBuildingPart>> parts;
};

class CGMLBuildingCollection {
 public:
  // False when the file cannot be read or is the service's exception report (its text in error).
  bool ReadBuildings(const CString& path, const CVector& origin, CString& error);
  // Each part goes to the building whose id its own begins with; parts of no building are dropped.
  // A part no building can be (IsPlausible) refuses the reply there: false, with its message.
  bool ReadBuildingParts(const CString& path, const CVector& origin, CString& error);
  std::shared_ptr<CGMLBuilding> FindBuildingForPart(const CString& partId) const;
  std::shared_ptr<CGMLBuilding> FindBuildingByText(const CString& text) const;
  // Every building's obstacles but, when excluding, those of the buildings the text names.
  bool CreateObstacleSurfaces(CEntityOutput& out, double halfSize, bool exclude, const CString& text) const;

  std::vector<std::shared_ptr<CGMLBuilding>> buildings;
};

// When the current XML document is an OGC exception report, its text goes to error.
bool IsExceptionReport(CString& error);
// The node's children of exactly that name, in order; node 0 stands for the document, whose only
// child is the root element.
std::vector<DWORD> FindChildNodesByName(DWORD node, const char* name);
