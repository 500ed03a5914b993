#pragma once
// CExternalLink: "Vínculo externo", an external model file placed in the model: a building model
// (kind 1, IFC) or a drawing (kind 2, DWG or DXF), by its path (relative to the project file or
// absolute), a placement, a colour criterion and a filter of hidden items. The content is held by
// a CExternalModel that the link owns; there is no reader of these kinds, so a link obtains a model
// only when one is handed to it and is otherwise drawn as its box in red dashed lines.
#include <cstdint>
#include <memory>

#include "OstrelaBIM/Entities/ExternalModel.h"
#include "OstrelaBIM/Entities/ExternalModelFilter.h"
#include "OstrelaBIM/Model/Entity.h"

class CExternalLink : public CEntity {
  DECLARE_SERIAL(CExternalLink)

 public:
  static constexpr DWORD kPathRelative = 0x4000000;
  static constexpr int kModel = 1, kDrawing = 2;
  // Class codes of the hidden-class set are 16 bits.
  static constexpr int kClassCodeLimit = 0x10000;

  CExternalLink();
  CExternalLink(int kind, const CString& path);
  ~CExternalLink() override;

  // ---- The link's own operations
  void ReleaseModel() { m_pModel.reset(); }
  // Only a loaded link gives its model away, and is unloaded by it.
  std::unique_ptr<CExternalModel> DetachModel();
  // Takes a model as if it had been read (the adoption of another link's model).
  void AdoptModel(std::unique_ptr<CExternalModel> model);
  // Keeps the path as given, reads its file time, and creates the model of its extension: none
  // exists, so the result is the unchanged loaded state.
  int Load(const CString& path, int options);
  // Load of the stored path; a model read is told so and gives the box. Returns the loaded state.
  int Reload();
  // Moves the stored path to the folder (its file name kept); reloads when the path changed.
  int SetFolder(const CString& folder, bool relative);
  bool IsPathRelative() const { return TestFlags(kPathRelative); }
  // From the root, or from a drive letter as the host writes them.
  static bool IsAbsolutePath(const CString& path);
  // Against the project file: relative or absolute, the flag following what was stored. Without a
  // project file nothing changes.
  void SetPathRelative(bool relative);
  bool IsLoaded() const { return m_bLoaded; }
  const CString& GetPathName() const { return m_csPathName; }
  CString GetAbsolutePathName() const;
  // The absolute path up to its last separator, and the stored path's file name.
  CString GetFolder() const;
  CString GetFileName() const;
  int GetKind() const { return m_nType; }
  int GetColorMode() const { return m_nColorMode; }
  void SetColorMode(int mode) { m_nColorMode = mode; }
  // 100-ns ticks since 1601 (UTC) of the file when it was loaded; 0 when not known.
  std::uint64_t GetLastWriteTime() const { return m_ftLastWrite; }
  // "%d/%m/%y %H:%M" in local time; empty when not known.
  CString GetLastWriteTimeText() const;
  // Newer on disk than when loaded, or not readable.
  bool IsOutOfDate() const;
  bool IsFileMissing() const;
  bool ContainsStorey(const CString& guid) const { return m_pModel && m_pModel->ContainsStorey(guid); }
  CString GetProjectName() const { return m_pModel ? m_pModel->GetProject() : CString(); }
  CString GetAuthor() const { return m_pModel ? m_pModel->GetAuthor() : CString(); }
  CVector GetSiteLocation() const { return m_pModel ? m_pModel->GetSiteLocation() : CVector::Origin; }
  CVector GetSiteAxis() const { return m_pModel ? m_pModel->GetSiteAxis() : CVector::AxisZ; }
  CVector GetSiteRefDirection() const { return m_pModel ? m_pModel->GetSiteRefDirection() : CVector::AxisX; }
  CVector GetSiteLLE() const { return m_pModel ? m_pModel->GetSiteLLE() : CVector::Origin; }
  CVector GetTrueNorth() const { return m_pModel ? m_pModel->GetTrueNorth() : CVector::AxisY; }
  CVector GetModelOrigin() const { return m_pModel ? m_pModel->GetOrigin() : CVector::Origin; }
  // Model coordinates into the site's: origin the location, Z the site axis, Y the axis × the
  // reference direction.
  CMat4x4 GetSiteMatrix() const;
  // Moves this link so that its site meets the other's; false (and the placement unchanged) when
  // the other's site matrix cannot be inverted.
  bool CoordinateWith(const CExternalLink& other);
  const CMat4x4& GetPlacement() const { return m_mPlacement; }
  const CExternalModelFilter& GetFilter() const { return m_Filter; }
  void SetFilter(const CExternalModelFilter& filter) { m_Filter = filter; }
  const CExternalModel* GetModel() const { return m_pModel.get(); }
  // The content's colours: the document's table and background, this link's colour.
  ExternalModelColours GetModelColours() const;
  // New blocks and entities of the content (ExtractEntities: those the selector picks), in this
  // link's set and without a source; 0 without a model or when the model gives nothing.
  int ExplodeContent(CObArray& blocks, CObArray& entities);
  int ExplodeWithBlocks(CObArray& blocks, CObArray& parts) override { return ExplodeContent(blocks, parts); }
  int ExtractEntities(int selector, CObArray& blocks, CObArray& entities);
  // New entities for the item of the GUID; the caller owns them. 0 without a model.
  int CreateEntities(int lookingFor, int convertTo, const CString& guid, CObArray& entities, CObArray& others);
  // The content's solids where the box (none: everywhere) meets this link's.
  int AddToCSG(std::vector<CCSGPtr>& solids, const CBoundingCube* clip, const CMat4x4* m) const;
  int WriteFootprint(bim::COpenDWG& writer, const CString& storeyGuid, int options, const CMat4x4* m) const;
  int WriteToXML(const CString& path, int options);
  // The linked-model page's rows of the content; 1.
  int FillPropertyPage(CMFCPropertyGridCtrl& grid);
  // The project file relative paths are taken against; the document's current file.
  CString GetProjectPath() const;

  // ---- Entity interface
  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  std::uint64_t GetEntityType64() const override { return 0x800000000ULL; }
  int GetImageIndex() const override { return 99; }
  CString GetTypeName() const override { return "Vínculo externo"; }
  bool IsExternalLink() const override { return true; }
  bool IsTransparent() const override { return true; }
  // A link without a model takes the one of the same link in the document's parked associated
  // documents, else the one the main document kept for it, else reads its file.
  void SetDocument(IModelDocument* document) override;
  int GetReferencePoint(CVector& out) const override;
  void UpdateBoundingCube() override;
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  void DrawEdges(DWORD viewOptions) const override;
  void DrawWireframe(DWORD viewOptions) override;
  void DrawWithPointMoved(const CVector& point, const CVector& target, int argument, int options) const override;
  int DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) override;
  void DeleteDisplayList() override;
  // Nothing goes to a drawing (what a link should write there is open).
  int ExportGeometry(bim::COpenDWG*, int, int) const override { return 0; }
  int WriteSKP(CSKP& skp, const CMat4x4* m) const override;
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const override;
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const override;
  int HasMarker() const override { return 1; }
  void BuildDisplayList() override;
  int Transform(const CMat4x4& m) override;
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  int MovePoint(const CVector& point, const CVector& target) override;
  int CollectReferencePoints(void* context) const override;
  int GetLocalAxes(CMat4x4& out) const override;
  // The placement turned about Z by the angle (none within 1e-8 of 0).
  CMat4x4 GetLocalAxesRotated(double angle) const;
  // 1 when it changed: a hidden GUID shown, a shown one hidden. Model links only.
  int SetItemVisibilityByGuid(const CString& guid, bool visible);
  // The same for a class code below 0x10000 that the model can filter.
  int SetItemClassVisibility(int code, bool visible);
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;
  // The sheet with the linked model's page first when a model is loaded; OK takes the colour
  // criterion, the filter, the dropped placement and the path, reloading when the file changed.
  bool EditProperties(int colourArgument) override;

 private:
  void AssignLink(const CExternalLink& other);
  // The origin of the model's content in the world.
  CVector PlacedOrigin() const;
  // The placement, times m when there is one.
  CMat4x4 PlacementThrough(const CMat4x4* m) const { return m ? m_mPlacement * *m : m_mPlacement; }
  // Hands the model's new blocks and entities to the caller's arrays when it answered non-zero;
  // deletes the rest.
  int TakeContent(int answer, const CObArray& blocks, const CObArray& entities, CObArray& blocksOut,
                  CObArray& entitiesOut);

  int m_nType = 0;
  CString m_csPathName;
  bool m_bLoaded = false;
  int m_nColorMode = 0;
  CMat4x4 m_mPlacement;
  CExternalModelFilter m_Filter;
  std::unique_ptr<CExternalModel> m_pModel;
  std::uint64_t m_ftLastWrite = 0;
  int m_nLoadTime = 0;
  int m_nListTime = 0;
};
