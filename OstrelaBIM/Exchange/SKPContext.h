#pragma once
// CSKPContext: the SketchUp exchange context of one export. It creates the model, its default
// scene and one root group, has the document write its entities through the writer operations
// (faces, holes, strips, edges, solids, meshes, spheres, component instances), offers to centre
// the model and saves it in the version asked for. Materials and component definitions are made
// once per colour and per name.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "OstrelaBIM/Exchange/SketchUpApi.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Model/SKP.h"
#include "Platform/Core/String.h"

class CBlock;
class CEntity;
class CLayer;
class CSKPOptionImportDialog;
class CSurface;
class ISKPImportDocument;
namespace kv {
class CProgressDlg;
}

// What the export asks of the document being written.
class ISKPExportDocument {
 public:
  virtual ~ISKPExportDocument() = default;
  // Latitude and longitude in degrees, altitude in metres.
  virtual void GetSite(double& latitude, double& longitude, double& altitude) const = 0;
  virtual bool HasVisibleView() const = 0;
  // The orthographic height of the view; false when it gives none.
  virtual bool GetOrthographicHeight(double& height) const = 0;
  // Every entity shown (or the selection) through its own SketchUp output.
  virtual bool WriteEntitiesToSKP(class CSKPContext& context) = 0;
  // An associated document's blocks carry its number.
  virtual bool IsAssociated() const { return false; }
  virtual int GetNumber() const { return 0; }
};

class CSKPContext : public CSKP {
 public:
  // SketchUp keeps lengths in inches: metres per unit.
  static constexpr double kScale = 0.0254;

  explicit CSKPContext(sketchup::Api& api = sketchup::CurrentApi());
  ~CSKPContext() override;

  // The model written to the path in the SketchUp version asked for (3 to 8, 2013 to 2015; any
  // other in version 8); false when the model cannot be made or saved.
  BOOL WriteModel(const CString& path, int version, ISKPExportDocument& document);
  // The SketchUp API's value for a requested version.
  static int MapVersion(int requested);

  // A local SketchUp file, or a web address ("http://", "https://") downloaded first, imported into
  // the document in the way the options say; false when the model could not be had or loaded.
  // A cancelled options dialog, a cancelled walk or an empty block end with true: nothing failed.
  BOOL ReadModel(const CString& source, ISKPImportDocument& document);
  // The address into a temporary file, which becomes the model path; false when it failed (not a
  // 2xx answer, an error, a cancel), the partial copy deleted.
  BOOL DownloadModel(const CString& address);

  // ---- Writer operations
  void WriteFace(const CVector* points, DWORD rgba, int count, int flag) override;
  BOOL AddFaceInnerLoop(const CVector* points);
  void AddInnerLoop(const CVector* points, int count) override;
  void WriteStripFaces(const CVector* bottom, const CVector* top, int count, DWORD rgba) override;
  void WritePolylineEdges(const CVector* points, int count, bool closed, DWORD rgba) override;
  void WritePolygonSolid(const CVector* bottom, const CVector* top, int count, COLORREF colour, int solid,
                         int softEdges) override;
  BOOL WriteMeshVertices(const CVector* points, int count, int perRow, int rows, int closedAcross,
                         int closedAlong, DWORD rgba);
  // The 3D faces of the list, one group per colour.
  BOOL WriteFacesByMaterial(const std::vector<CEntity*>& entities, DWORD defaultRgba, const CMat4x4* m);
  int WriteSphere(const CVector& centre, double radius, int divisions, DWORD rgba) override;
  // An instance of the block's component, the component defined on its first use.
  int WriteComponentInstance(CBlock& block, const CMat4x4* m, DWORD rgba);
  // A group opened as the current entities, with the colour's material when asked.
  BOOL SetGroupMaterial(DWORD rgba, int materialFlag);
  bool CreateGroup(DWORD rgba) override { return SetGroupMaterial(rgba, 1) != FALSE; }

  // A progress window of the caption where there is a screen to show it on; null otherwise.
  static std::unique_ptr<kv::CProgressDlg> OpenProgress(UINT caption);
  static void RemoveTemporary(const CString& path);
  void LeaveGroup() override;
  // The material of the colour, made on first use; a handle already given is kept.
  BOOL GetColorMaterial(DWORD rgba, sketchup::Handle& material);
  // The walk's cancel check after each step: a confirmed Cancel sets the flag.
  void CheckCancel();

  kv::CProgressDlg* m_pProgressDlg = nullptr;
  int m_bCancel = 0;
  int m_nReceiveTimeOut = 2500;  // milliseconds
  CString m_strModelName, m_strModelPath;
  // The download's caption and bar as last shown.
  CString m_strDownloadCaption;
  int m_nDownloadBar = 0;
  // Stand-ins for the user, where there is no screen: the options dialog (true for OK), and the
  // Cancel of the walk's and the download's progress.
  std::function<bool(CSKPOptionImportDialog&)> m_chooseOptions;
  std::function<bool()> m_cancelRequested, m_downloadCancelRequested;

 private:
  sketchup::Handle CurrentEntities() const { return m_entitiesStack.empty() ? 0 : m_entitiesStack.back(); }
  // A new group in the current entities, not opened; 0 when it cannot be made.
  sketchup::Handle AddGroup(sketchup::Handle* entities);
  // A new group filled from the geometry input, with the colour's material.
  void Fill(sketchup::Handle input, bool weld, DWORD rgba);
  sketchup::Handle LoopOf(int first, int count, bool softEdges);
  void AddSoftFace(sketchup::Handle input, std::initializer_list<std::size_t> corners);
  void WriteFaceMesh(const std::vector<CEntity*>& faces, DWORD rgba, const CMat4x4* m);
  void WriteWireFrame(const CVector* bottom, const CVector* top, int count, DWORD rgba);
  void WriteDefaultScene(const ISKPExportDocument& document);
  // The root group moved so that its plan box is centred on the origin; heights are kept.
  void CentreOnOrigin(sketchup::Handle rootGroup, sketchup::Handle entities);

  // ---- Import
  enum ListKind { kFaces, kGroups, kInstances, kEdges, kInnerLoops, kVertices };
  struct MaterialLook {
    short color = 253;
    int transparency = 0;
  };
  struct LayerInfo {
    bool present = false;
    CString name;
    short color = 253;
    bool visible = true;
  };
  int OpenModel(sketchup::Handle& model);
  BOOL ImportOpenedModel(sketchup::Handle model, ISKPImportDocument& document);
  std::vector<sketchup::Handle> ListOf(sketchup::Handle owner, ListKind kind) const;
  sketchup::Handle GroupEntities(sketchup::Handle group) const;
  sketchup::Handle DefinitionEntities(sketchup::Handle instance) const;
  // The faces or edges of a list and of every group and instance below it, hidden ones too.
  int CountInTree(sketchup::Handle entities, ListKind kind) const;
  // An element's own transform, then its parents'.
  std::optional<CMat4x4> Composed(const sketchup::Transformation* own, const std::optional<CMat4x4>& parent) const;
  std::optional<CMat4x4> GroupTransform(sketchup::Handle group, const std::optional<CMat4x4>& parent) const;
  std::optional<CMat4x4> InstanceTransform(sketchup::Handle instance, const std::optional<CMat4x4>& parent) const;
  bool IsHidden(sketchup::Handle element) const;
  sketchup::Handle MaterialOf(sketchup::Handle element) const;
  MaterialLook LookOf(sketchup::Handle material, ISKPImportDocument& document) const;
  LayerInfo ReadLayer(sketchup::Handle element, const ISKPImportDocument& document) const;
  CLayer* DocumentLayerOf(sketchup::Handle element, ISKPImportDocument& document) const;
  std::vector<CVector> LoopPoints(sketchup::Handle loop) const;
  int TextureOf(sketchup::Handle material, double& factor, ISKPImportDocument& document) const;
  double UvFactor(sketchup::Handle face, bool frontSide, const std::vector<CVector>& contour, double factor) const;
  std::unique_ptr<CSurface> FaceToSurface(sketchup::Handle face, sketchup::Handle inherited, bool textures,
                                          ISKPImportDocument& document) const;
  void FaceTo3DFaces(sketchup::Handle face, sketchup::Handle inherited, const std::optional<CMat4x4>& transform,
                     CBlock& block, ISKPImportDocument& document) const;
  bool ImportAsBlock(sketchup::Handle root, ISKPImportDocument& document);
  void WalkBlock(sketchup::Handle entities, sketchup::Handle inherited, const std::optional<CMat4x4>& transform,
                 CBlock& block, ISKPImportDocument& document);
  void WalkDirect(sketchup::Handle entities, CLayer* layer, sketchup::Handle inherited,
                  const std::optional<CMat4x4>& transform, ISKPImportDocument& document);
  void WalkEdges(sketchup::Handle entities, const std::optional<CMat4x4>& transform, ISKPImportDocument& document);

  sketchup::Api& m_api;
  int m_importBits = 0;
  sketchup::Handle m_model = 0;
  std::vector<sketchup::Handle> m_entitiesStack;
  sketchup::Handle m_lastFace = 0;
  std::map<DWORD, sketchup::Handle> m_colorMaterials;
  std::map<std::string, sketchup::Handle> m_componentDefinitions;
  const ISKPExportDocument* m_document = nullptr;
};
