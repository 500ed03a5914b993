#pragma once
// CBuilding: the building the host describes to the model, a ground level, a reference elevation
// and its storeys, which the view draws as levels around a box. The building is not stored with
// the model; the host fills it again when its building data change.
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

class CBoundingCube;

// Draws a text at the origin of the current GL matrix with the view's 3D font, which belongs to
// the view: it registers the drawer. Without one the levels are drawn without texts.
using StoreyTextDrawer = std::function<void(const CString& text)>;
StoreyTextDrawer SetStoreyTextDrawer(StoreyTextDrawer drawer);

class CBuildingStorey {
 public:
  CBuildingStorey(int id, const CString& name, double elevation, double height, int layerTemplate, int flags)
      : m_id(id), m_name(name), m_elevation(elevation), m_height(height), m_flags(flags),
        m_layerTemplate(layerTemplate) {}
  virtual ~CBuildingStorey() = default;

  virtual int GetLayerTemplate() const { return m_layerTemplate; }
  virtual int HasLayerTemplate(const int& handle) const { return m_layerTemplate == handle ? 1 : 0; }

  // The level marks, name and level text at four corners of the box, at groundLevel + this
  // storey's elevation - elevation.
  void DrawLevel(const double& groundLevel, const double& elevation, const CBoundingCube& box) const;
  // "+3.00m", "0.00m", "-2.50m", in the user's number format.
  CString GetLevelText() const;

  int GetId() const { return m_id; }
  const CString& GetName() const { return m_name; }
  double GetElevation() const { return m_elevation; }
  double GetHeight() const { return m_height; }
  int GetFlags() const { return m_flags; }

 private:
  int m_id;
  CString m_name;
  double m_elevation;
  double m_height;
  int m_flags;
  int m_layerTemplate;
};

using CBuildingStoreyPtr = std::shared_ptr<CBuildingStorey>;

class CBuilding {
 public:
  virtual ~CBuilding() = default;

  virtual int HasStoreyOfLayerTemplate(const int& handle) const;
  void AddStorey(CBuildingStoreyPtr& out, const int& id, const CString& name, const double& elevation,
                 const double& height, const int& layerTemplate, const int& flags);
  // Appends the layer templates above 0 in storey order; returns how many.
  int GetStoreyLayerTemplates(std::vector<int>& out) const;
  // The storeys' levels, outlines and translucent planes around the box; nothing without storeys.
  void Draw(const CBoundingCube& box, const unsigned char rgb[3]) const;

  void Clear();
  void SetLevels(double groundLevel, double elevation);
  // The height at which a storey is drawn.
  double GetStoreyHeight(const CBuildingStorey& storey) const { return m_groundLevel + storey.GetElevation() - m_elevation; }

  double GetGroundLevel() const { return m_groundLevel; }
  double GetElevation() const { return m_elevation; }
  const std::vector<CBuildingStoreyPtr>& GetStoreys() const { return m_storeys; }

 private:
  double m_groundLevel = 0.0;
  double m_elevation = 0.0;
  std::vector<CBuildingStoreyPtr> m_storeys;
};
