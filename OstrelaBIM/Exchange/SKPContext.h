#pragma once
// CSKPContext: the SketchUp exchange context of one export. It creates the model, its default
// scene and one root group, has the document write its entities through the writer operations
// (faces, holes, strips, edges, solids, meshes, spheres, component instances), offers to centre
// the model and saves it in the version asked for. Materials and component definitions are made
// once per colour and per name.
#include <map>
#include <string>
#include <vector>

#include "OstrelaBIM/Exchange/SketchUpApi.h"
#include "OstrelaBIM/Model/SKP.h"
#include "Platform/Core/String.h"

class CBlock;
class CEntity;
class CMat4x4;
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
  void LeaveGroup() override;
  // The material of the colour, made on first use; a handle already given is kept.
  BOOL GetColorMaterial(DWORD rgba, sketchup::Handle& material);

  kv::CProgressDlg* m_pProgressDlg = nullptr;
  int m_bCancel = 0;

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

  sketchup::Api& m_api;
  sketchup::Handle m_model = 0;
  std::vector<sketchup::Handle> m_entitiesStack;
  sketchup::Handle m_lastFace = 0;
  std::map<DWORD, sketchup::Handle> m_colorMaterials;
  std::map<std::string, sketchup::Handle> m_componentDefinitions;
  const ISKPExportDocument* m_document = nullptr;
};
