#pragma once
// CBlock: a block definition, a named set of 3D entities laid out around a base point. The block
// table owns the definitions; block references place one with their own matrix and parameters.
// Besides its entities a definition carries a description, a category, a version (the set's
// first flag word), connection points (the base point first), the connector entities bound to the
// host's chapters, a parameter table, a bounding box and a thumbnail.
#include <functional>
#include <memory>
#include <vector>

#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/ParamTable.h"

class BTCImageData;
class CBlock;
class CBlockTable;
class CImageList;
class CListCtrl;
class CWnd;
class IBlockDocument;
class IReferencePointSearch;
struct GLUquadric;

using CSharedVector = std::shared_ptr<CVector>;
using CSharedVectors = std::vector<CSharedVector>;

// Bits of a connection key.
namespace connection_key {
inline int Chapter(int key) { return int(unsigned(key) >> 24); }
inline int Kind(int key) { return (key >> 16) & 0xFF; }
inline int Item(int key) { return key & 0xFFFF; }
inline bool IsBoundToChapter(int key) { return unsigned(key) > 0xFFFFFF; }
inline int Make(int chapter, int kind, int item) { return (chapter << 24) | ((kind & 0xFF) << 16) | (item & 0xFFFF); }
}  // namespace connection_key

// The entity flag that marks a connection point of a block.
inline constexpr DWORD kConnectorFlag = entity_flags::kBit16;

// Draws a block into a new picture of the given size on the window colour; null when it cannot.
using BlockPictureMaker = std::function<std::unique_ptr<BTCImageData>(CBlock& block, int width, int height)>;

// Writes the faces of one colour, under the matrix, into the SketchUp model being exported.
using SketchUpFaceWriter = std::function<int(CSKP* model, const std::vector<CEntity*>& faces, short colour,
                                             const CMat4x4* m)>;

class CBlock : public CEntitySet {
  DECLARE_SERIAL(CBlock)

 public:
  static constexpr int kFirstHandle = 1000;
  // The archive versions a block's schema puts in effect while its own record is read.
  static int ArchiveVersionOfSchema(UINT schema);

  CBlock();
  // Takes the entities over (AddEntities) and computes the box.
  CBlock(const CString& name, const CString& description, int category, CObArray& entities,
         const CParamTableSet* paramSets);
  // Copies the source set's entities with fresh handles, moved so that the base point becomes the
  // origin; takes the further connection points over (the array is emptied).
  CBlock(const CString& name, const CString& description, int category, const CVector& basePoint,
         const CEntitySet* source, std::vector<std::unique_ptr<CVector>>& furtherPoints,
         const CParamTableSet* paramSets);
  ~CBlock() override;

  // ---- Entity set
  // Schema 2 record after the set's: next handle, category, description, box, parameters and
  // connection points. Loading puts the archive version of the stored schema in effect.
  void Serialize(CArchive& ar) override;
  bool IsBlock() const override { return true; }
  int GetMemorySize() const override;
  // Gives the entity the next handle and files it; 1.
  int AddEntity(CEntity* entity) override;
  void SetDocument(IModelDocument* document) override;
  int Transform(const CMat4x4& m) override;
  // A full copy of another block (entities with handles from this block's counter).
  void CopyBlock(const CBlock& other);
  // CopyBlock of another block; any other set is not copied.
  CEntitySet& operator=(const CEntitySet& source) override;
  // Document, handle, name, description, category and version.
  void CopyHeader(const CBlock& other);

  // ---- Contents
  int AddEntities(CObArray& entities, const CParamTableSet* paramSets);
  int IsConnectionPositionFree(const CEntity& candidate) const;
  void RebuildConnectors();
  // The box of the showing entities under the matrix and parameters; into box when out is null.
  void ComputeBounds(const CMat4x4* matrix, const CParamTable* parameters, CBoundingCube* out);
  bool IsInCategory(int category) const { return m_category == category; }
  bool HasParameters() const { return !m_params.IsEmpty(); }
  bool HasParametricEntities() const { return (m_contentFlags & kHasParametric) != 0; }
  bool HasTransparentEntities() const { return (m_contentFlags & kHasTransparent) != 0; }
  bool HasConnectorEntities() const { return (m_contentFlags & kHasConnectors) != 0; }
  void SetCategory(int category) { m_category = category; }
  int GetCategory() const { return m_category; }
  void SetVersion(const int& version) { SetFlagWord(0, DWORD(version)); }
  int GetVersion() const { return int(GetFlags(0)); }
  CString GetVersionText() const;
  void SetDescription(const CString& text) { m_description = text; }
  const CString& GetDescription() const { return m_description; }
  const CParamTable& GetParamTable() const { return m_params; }
  CParamTable& GetParamTable() { return m_params; }
  bool HasHeightParameters() const;
  bool AreEntitiesRenderReady() const;
  const CBoundingCube& GetBoundingBox() const { return m_box; }
  int GetNextEntityHandle() const { return m_nextHandle; }
  const std::vector<CEntity*>& GetConnectorEntities() const { return m_connectors; }
  IBlockDocument* GetBlockDocument() const { return m_blockDocument; }

  // ---- Connection points
  void DeleteConnectionPoints();
  bool GetConnectionPoints(CSharedVectors& out, const CMat4x4* matrix) const;
  int CopyConnectionPoints(double (*out)[3], int max) const;
  const std::vector<std::unique_ptr<CVector>>& GetConnectionPointArray() const { return m_connectionPoints; }
  int GetConnectionPointCount() const { return int(m_connectionPoints.size()); }
  int SetConnectionPoints(const double (*in)[3], int n);
  int AddConnectionPoint(const CVector& p);
  bool HasConnectionPoint(const CVector& p) const;
  int GetSnapPointCount(const std::vector<CEntity*>& given) const;
  int GetSnapPoint(int index, CVector& out, int* key, const CMat4x4* matrix, const std::vector<CEntity*>& given) const;
  int GetConnectorPoints(CSharedVectors& out, const CMat4x4* matrix, const std::vector<CEntity*>& given) const;
  int GetAllSnapPoints(CSharedVectors& out, const CMat4x4* matrix, const std::vector<CEntity*>& given) const;
  int CollectConnectors(std::vector<CEntity*>& out, const std::vector<CEntity*>& given) const;
  int GetSnapPointsForDocument(IBlockDocument* document, CSharedVectors& out, int& chapterPointIndex) const;

  // ---- Chapters of the host
  int FindChapterItem(IBlockDocument* document, const int& zeroBasedChapter, const int& askHost) const;
  int IsSmartForChapter(const int& zeroBasedChapter) const;

  // ---- Parameters
  int GetParamCount() const { return m_params.GetCount(); }
  int GetParamName(int i, CString& out) const;
  int GetParamDescriptionByName(const CString& name, CString& out) const;
  int GetParamDescription(int i, CString& out) const;
  int GetParamType(int i, int& out) const;
  int GetParamFlags(int i, int& out) const;
  int GetParamExpressionByName(const CString& name, CString& out) const;
  int GetParamExpression(int i, CString& out) const;
  int GetParamValueByName(const CString& name, double& out) const;
  int GetParamValue(int i, double& out) const;
  // Writes the value into the named parameter as "%.8f".
  int SetParamValue(const CString& name, const double& value);
  int CopyParamValuesFrom(const CParamTable& table);
  // The table recalculated, then applied to every entity.
  void RecalculateParameters();

  // ---- Entities
  int CloneEntities(CObArray& out, const CMat4x4* matrix) const;
  int CloneTransformedInto(const CMat4x4* matrix, const CParamTable* parameters, CObArray& out, int select) const;
  // A reference-point search under the matrix over the entities with the parameters applied.
  void FindReferencePoint(IReferencePointSearch& search, const CMat4x4* matrix, const CParamTable* params);

  // ---- Drawing and picking (OpenGL 1.1, in the current context)
  // Entities of colour 0 and 256 draw in the given colour and get their own back afterwards.
  // The entities (of the subset when given) are batched: lines and triangles by colour, then each
  // self-drawing one; the transparent ones only when drawing lines or flags lack 0x8000000.
  void Draw(int flags, const CMat4x4* matrix, const short& colour, const CParamTable* params, const int& applyParams,
            const int& selected, const int& mark40000000, const int& mark2048, const CObArray* subset = nullptr);
  // Plain line segments in one GL_LINES run after the others' wireframes.
  void DrawWireframe(int passFlags, const CMat4x4* matrix, const CParamTable* params);
  void DrawShaded(int passFlags, const CMat4x4* matrix, const CParamTable* params);
  // Every batched line and triangle entity's segments in one GL_LINES run, then each self-drawing
  // entity's highlight.
  void DrawHighlight(int flags, const CMat4x4* matrix, const CParamTable* params, const CObArray* subset);
  // The first connection point, then connector point, whose window position lies in the rectangle.
  int PickSnapPoint(CVector& out, const RECT& rect, const CMat4x4* matrix, const std::vector<CEntity*>& given) const;

  // ---- Markers of the connection points (window-sized images centred on model points)
  void DrawSnapMarkers(const CMat4x4* matrix, const std::vector<CEntity*>& given) const;
  // The connection-kind icons of the connectors bound to the document's chapters.
  void DrawConnectorIcons(const CMat4x4* matrix, const std::vector<CEntity*>& given, const int& highlight) const;
  void DrawSnapSpheres(GLUquadric* quadric, const CMat4x4* matrix, const std::vector<CEntity*>& given) const;
  // The GL bitmap at the points mode chooses: 0 all, 1 the first, 2 the second connection point,
  // 3 the further points and the connectors, each connector in its own colour.
  void DrawSnapBitmaps(const int& width, const int& height, const float& xOrigin, const float& yOrigin,
                       const BYTE* bitmap, const int& mode, const CMat4x4* matrix,
                       const std::vector<CEntity*>& given) const;

  // ---- Passes forwarded to the entities (contexts handed on unchanged); each answers 1
  int ForwardDocumentOutput(void* output, int options, const CParamTable* params);
  int ForwardSunStudy(void* study, const CParamTable* params);
  // Applies the parameters (the block's own when none) only when applyParams is set.
  int ForwardLayerPass(void* context, int options, const CParamTable* params, int applyParams);
  // The entities that take part in projections, each under the block's handle for the call.
  int ForwardProjection(IHiddenLineProjector* projection, const CParamTable* params, short colour, DWORD viewOptions);
  int ForwardDrawingExport(bim::COpenDWG* target, int options, int argument, const CParamTable* params);
  int ExportToDrawing(bim::COpenDWG* target, int options, int argument, const CParamTable* params);
  int ForwardDrawingOutput(void* output, const CMat4x4* m, int placement, const CParamTable* params);
  // Faces first, written together by colour through the face writer; the others then themselves.
  int ForwardSketchUpExport(CSKP* model, const CMat4x4* m, const CParamTable* params, short colour,
                            const SketchUpFaceWriter& faces);
  int ForwardKmlGeometry(CKmlWriter& writer, const CParamTable* params, short colour);
  int ForwardKmlStyles(CKmlStyles& styles, short colour);

  // ---- Library description and information
  // The block's XML description (name, connectors with their chapters, parameters); 1 when saved.
  int WriteLibraryXml(const CString& path) const;
  // The block-definition dialog on the shown block (this one when null): on OK the name,
  // description, category and version come back and the parameter table takes the name; 1.
  int EditDefinition(CBlockTable* categories, CBlock* shown, CWnd* parent);
  InfoTreeItem AddInfoToTree(IInfoTreeSink& tree, InfoTreeItem parent, int depth) const;
  InfoTreeItem AddSnapPointsToTree(IInfoTreeSink& tree, InfoTreeItem parent, const CMat4x4* matrix,
                                   const std::vector<CEntity*>& given) const;

  // ---- Thumbnail
  void SetThumbnailAngles(const double& spin, const double& tilt);
  double GetThumbnailSpin() const { return m_thumbnailSpin; }
  double GetThumbnailTilt() const { return m_thumbnailTilt; }
  const BTCImageData* GetThumbnailBitmap() const { return m_thumbnail.get(); }
  void SetThumbnail(std::unique_ptr<BTCImageData> image);
  int DeleteThumbnail();
  // The thumbnail into the image list (masked by the window colour) and a list item at item with
  // the text and that image, its data the block; the item's index.
  int AddToListView(int item, const CString& text, CListCtrl& list, CImageList& images) const;
  int AddToListViewWithDescription(int item, CListCtrl& list, CImageList& images) const;
  // Turns the thumbnail view by 15 degrees (1 spin -, 2 spin +, 3 tilt -, 4 tilt +; others keep
  // it) and drops the thumbnail; 0 for a block without width.
  int TurnThumbnail(int direction);
  // TurnThumbnail, then a new thumbnail in place of the image of the block's item in the list, and
  // the list repainted; the item's index, or 0 without width or item.
  int RotateThumbnail(CListCtrl& list, int direction, const BlockPictureMaker& picture);

 private:
  static constexpr DWORD kHasParametric = 0x1;
  static constexpr DWORD kHasTransparent = 0x2;
  static constexpr DWORD kHasConnectors = 0x4;

  // Readies a new entity of the block: model-only data dropped, parameters taken from its table.
  void AdoptEntity(CEntity& entity, const CParamTableSet* paramSets);
  // The entities in ascending handle order.
  std::vector<CEntity*> SortedEntities() const;
  void TranslateToOrigin(const CVector& basePoint);
  // Calls visit for each connector point: point 0 of the given entities as they are, or of each
  // counted connector and of its generated sub-entities, transformed by the matrix.
  void VisitConnectorPoints(const CMat4x4* matrix, const std::vector<CEntity*>& given,
                            const std::function<void(const CVector&, const CEntity&)>& visit) const;
  enum class PassParams { kAsGiven, kOwnWhenNone, kNone };
  struct PassRule {
    PassParams params;
    bool countedOnly;
    bool substituteColour;
  };
  // Walks the map applying the rule around op for each entity.
  void ForwardToEntities(const PassRule& rule, const CParamTable* params, short colour,
                         const std::function<void(CEntity&)>& op);

  CString m_description;
  int m_nextHandle = kFirstHandle;
  int m_category = 0;
  std::vector<std::unique_ptr<CVector>> m_connectionPoints;
  CParamTable m_params;
  CBoundingCube m_box;
  std::unique_ptr<BTCImageData> m_thumbnail;
  double m_thumbnailSpin = 0.0;
  double m_thumbnailTilt = 0.0;
  std::vector<CEntity*> m_connectors;
  DWORD m_contentFlags = 0;
  IBlockDocument* m_blockDocument = nullptr;
};

// Inserts the entity before the first of the array whose handle is greater.
void InsertEntitySortedByHandle(CEntity* entity, std::vector<CEntity*>& sorted);
// The order of the block lists: with bit 0 of order set, first's name below second's.
int CompareBlocksByName(const CBlock& first, const CBlock& second, int order);
