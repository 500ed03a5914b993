#pragma once
// CExternalModel: the content of a linked file as its link holds it: the site placement and
// geographic reference, the descriptive texts, the box, and the interface through which the link
// draws, picks, exports, explodes and queries it. The base draws nothing and answers 0; readers of
// file kinds derive from it (none exists yet, so links stay unloaded).
#include <array>
#include <map>
#include <vector>

#include "OstrelaBIM/Geometry/BoundingCube.h"
#include "OstrelaBIM/Geometry/CSG.h"
#include "Platform/Core/Array.h"
#include "Platform/Core/Object.h"

class CColorTable;
class CExternalModelFilter;
class CFindRefPoint;
class CMFCPropertyGridCtrl;
class CMFCPropertyGridProperty;
class CSKP;
class IHiddenLineProjector;
class IInfoTreeSink;
namespace bim {
class COpenDWG;
}

// What the content is coloured by: the document's colour table and background, the link's own
// colour (RGBA) and its colour criterion. The model may not keep them.
struct ExternalModelColours {
  const CColorTable* table = nullptr;
  COLORREF background = 0;
  DWORD entityRGBA = 0;
  int colorMode = 0;
};

// The identifiers of the linked-model page's own rows; any other row belongs to the reader.
namespace link_props {
inline constexpr DWORD_PTR kColorMode = 0xf0000001;
inline constexpr DWORD_PTR kResetTransform = 0xf0000002;
inline constexpr DWORD_PTR kFile = 0xf0000004;
inline constexpr DWORD_PTR kRelative = 0xf0000008;
}  // namespace link_props

class CExternalModel : public CObject {
  DECLARE_DYNCREATE(CExternalModel)

 public:
  // Colour criteria a model may offer: "Por elemento" ... "Por capa".
  static constexpr int kColorModeNames = 4;

  CExternalModel() = default;
  ~CExternalModel() override = default;

  // Path, site, box, texts and the filter pointer.
  virtual void Copy(const CExternalModel& other);
  // A model of the same class, copied.
  virtual CExternalModel* Clone() const;
  virtual int Load(const CString& /*absolutePath*/, int /*options*/) { return 0; }
  virtual void OnLoaded() {}
  virtual CString GetVersion() const { return m_csVersion; }
  virtual CString GetMVD() const { return m_csMVD; }
  virtual CString GetApplication() const { return m_csApplication; }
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
  // New entities for the item of the GUID (kind looked for, kind converted to), placed; ownership
  // goes to the caller.
  virtual int CreateEntities(int /*lookingFor*/, int /*convertTo*/, const CString& /*guid*/,
                             const CMat4x4& /*placement*/, CObArray& /*entities*/, CObArray& /*others*/) {
    return 0;
  }
  // The angle of true north from +Y, counter-clockwise, radians.
  virtual double GetTrueNorthAngle() const;
  // The link's filter; the model does not own it.
  virtual void SetFilter(CExternalModelFilter* filter) { m_pFilter = filter; }
  virtual int GetColorModeCount() const { return 0; }
  virtual void ReleaseGraphics() {}
  // Drawing in model coordinates under m (the link's placement, or placement × extra matrix).
  virtual void PrepareDraw(const ExternalModelColours& /*colours*/, DWORD /*viewOptions*/) {}
  virtual void Draw(const ExternalModelColours& /*colours*/, DWORD /*viewOptions*/, const CMat4x4& /*m*/) {}
  virtual void DrawOutline(const CMat4x4& /*m*/) {}
  virtual int DrawShadowVolume(const CVector& /*light*/, DWORD /*viewOptions*/, const CMat4x4& /*m*/) { return 0; }
  virtual int AddSnapPoints(CFindRefPoint& /*search*/, const CMat4x4& /*placement*/) const { return 0; }
  virtual int WriteToXML(const CString& /*path*/, int /*options*/) { return 0; }
  virtual int IsClassFilterable(int /*code*/) const { return 0; }
  // New blocks into the first array and new entities into the second; the caller owns them.
  virtual int Explode(CObArray& /*blocks*/, CObArray& /*entities*/, const ExternalModelColours& /*colours*/,
                      const CMat4x4& /*placement*/) {
    return 0;
  }
  virtual int ExtractEntities(int /*selector*/, CObArray& /*blocks*/, CObArray& /*entities*/,
                              const ExternalModelColours& /*colours*/, const CMat4x4& /*placement*/) {
    return 0;
  }
  virtual int AddToProjection(IHiddenLineProjector& /*projector*/, const ExternalModelColours& /*colours*/,
                              const CMat4x4& /*m*/) const {
    return 0;
  }
  virtual int AddToCSG(std::vector<CCSGPtr>& /*solids*/, const CBoundingCube* /*clip*/, const CMat4x4& /*m*/) const {
    return 0;
  }
  virtual int WriteFootprint(bim::COpenDWG& /*writer*/, const CString& /*storeyGuid*/, int /*options*/,
                             const ExternalModelColours& /*colours*/, const CMat4x4& /*m*/) const {
    return 0;
  }
  virtual int WriteSKP(CSKP& /*skp*/, int /*flags*/, const ExternalModelColours& /*colours*/,
                       const CMat4x4& /*m*/) const {
    return 0;
  }

  // ---- The linked-model page
  // A row of the reader's changed: its filter follows; 1 when it did.
  virtual int UpdateFilterFromProperty(const CMFCPropertyGridProperty& /*changed*/, CExternalModelFilter& /*filter*/) {
    return 0;
  }
  // "Versión:", "MDV:", "Aplicación:", "Proyecto:", "Autor:", each only when not empty.
  virtual void AddInfoProperties(CMFCPropertyGridProperty& group);
  // The reader's groups of hidden items, in the page's filter.
  virtual void AddReaderGroup1(CMFCPropertyGridProperty& /*group*/, CExternalModelFilter& /*filter*/) {}
  virtual void AddReaderGroup2(CMFCPropertyGridProperty& /*group*/, CExternalModelFilter& /*filter*/) {}
  virtual void AddReaderGroup3(CMFCPropertyGridProperty& /*group*/, CExternalModelFilter& /*filter*/) {}
  virtual void AddReaderGroup4(CMFCPropertyGridProperty& /*group*/, CExternalModelFilter& /*filter*/) {}
  virtual void AddReaderGroup5(CMFCPropertyGridProperty& /*group*/, CExternalModelFilter& /*filter*/) {}
  // "Ubicación:" for a model (1) or drawing (2) link, then the relative check box.
  virtual void AddFileProperties(CMFCPropertyGridProperty& group, int kind, const CString& path, bool relative);
  // "Opciones": the reset check box and the colour combo with the first optionCount criteria.
  virtual void AddOptionsProperties(CMFCPropertyGridProperty& group, int colorMode, int optionCount);
  // A group named after the file with every row above. Returns 1.
  virtual int FillPropertyPage(CMFCPropertyGridCtrl& grid, int kind, const CString& path, bool relative,
                               int colorMode, CExternalModelFilter& filter);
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
  // A reader's map of its page rows to what they stand for; the page empties them when it opens.
  std::array<std::map<DWORD, CString>, 4> m_pageRows;
  int m_pageRowBase = 0;
};
