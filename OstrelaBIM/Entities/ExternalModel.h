#pragma once
// CExternalModel: the content of a linked file as its link holds it: the site placement and
// geographic reference, the descriptive texts, the box, and the interface through which the link
// draws and queries it. The base draws nothing and answers 0; readers of file kinds derive from
// it (none exists yet, so links stay unloaded).
#include "OstrelaBIM/Geometry/BoundingCube.h"
#include "Platform/Core/Object.h"

class CExternalModelFilter;
class IInfoTreeSink;

class CExternalModel : public CObject {
  DECLARE_DYNCREATE(CExternalModel)

 public:
  CExternalModel() = default;
  ~CExternalModel() override = default;

  // Path, site, box, texts and the filter pointer.
  virtual void Copy(const CExternalModel& other);
  // A model of the same class, copied.
  virtual CExternalModel* Clone() const;
  virtual int Load(const CString& /*absolutePath*/, int /*options*/) { return 0; }
  virtual void OnLoaded() {}
  virtual CString GetProject() const { return m_csProject; }
  virtual CString GetAuthor() const { return m_csAuthor; }
  virtual const CVector& GetSiteLocation() const { return m_vLocation; }
  virtual const CVector& GetSiteAxis() const { return m_vAxis; }
  virtual const CVector& GetSiteRefDirection() const { return m_vRefDirection; }
  // x longitude and y latitude in degrees, z elevation in metres.
  virtual const CVector& GetSiteLLE() const { return m_vRefLLE; }
  virtual const CVector& GetTrueNorth() const { return m_vTrueNorth; }
  virtual const CVector& GetOrigin() const { return CVector::Origin; }
  virtual int ContainsStorey(const CString& /*guid*/) const { return 0; }
  // The angle of true north from +Y, counter-clockwise, radians.
  virtual double GetTrueNorthAngle() const;
  // The link's filter; the model does not own it.
  virtual void SetFilter(CExternalModelFilter* filter) { m_pFilter = filter; }
  virtual int IsClassFilterable(int /*code*/) const { return 0; }
  virtual void ReleaseGraphics() {}
  // In model coordinates under m (the link's placement).
  virtual void Draw(const CMat4x4& /*m*/) {}
  virtual void DrawOutline(const CMat4x4& /*m*/) {}
  // "Site": latitude, longitude, elevation, north and the placement vectors; then colour and depth.
  virtual InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const;

  const CExternalModelFilter* GetFilter() const { return m_pFilter; }
  const CBoundingCube& GetBox() const { return m_Box; }

  CExternalModelFilter* m_pFilter = nullptr;
  CString m_csPathName;
  CVector m_vLocation;
  CVector m_vAxis{0, 0, 1};
  CVector m_vRefDirection{1, 0, 0};
  CVector m_vRefLLE;
  CVector m_vTrueNorth{0, 1, 0};
  CBoundingCube m_Box;
  CString m_csVersion, m_csMVD, m_csApplication, m_csProject, m_csAuthor;
  int m_colours[2] = {0, 0};
  int m_depth = 0;
};
