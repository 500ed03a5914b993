/*
 * Lets block tests run without real entities or a host program. A piece answers queries from
 * public fields that a test may set at will, and keeps the parameter table, search context and
 * archive version it was given. The document looks answers up in maps filled by the test and keeps
 * the questions, events and entities it receives. MakeBlock joins pieces into a finished block.
 */
#pragma once
// Doubles for the block tests: an entity kind with points, a connection key and an instance count,
// and a document that answers the block services and records what it was asked.
#include <map>
#include <memory>
#include <vector>

#include "OstrelaBIM/Model/BlockDocument.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"

class CTestPiece : public CEntity {
  DECLARE_SERIAL(CTestPiece)
 public:
  CTestPiece() = default;
  // A non-zero key also raises the connector flag. That happens here alone, so assigning key later
  // does not turn a piece into a flagged connector.
  explicit CTestPiece(std::vector<CVector> at, int connectionKey = 0) : points(std::move(at)), key(connectionKey) {
    if (key) AddFlags(kConnectorFlag);
    UpdateBoundingCube();
  }
  int GetPointCount() const override { return int(points.size()); }
  bool GetPoint(int index, CVector& out) const override {
    if (index < 0 || index >= int(points.size())) return false;
    out = points[index];
    return true;
  }
  int Transform(const CMat4x4& m) override {
    for (CVector& p : points) p.TransformPoint(m);
    UpdateBoundingCube();
    return 1;
  }
  // The box restarts from the first point before the others are added; otherwise corners from
  // before a Transform would remain. With no points the box is left as it was.
  void UpdateBoundingCube() override {
    if (points.empty()) return;
    m_box.SetFromPoints(&points[0], nullptr, 1);
    for (const CVector& p : points) m_box.Add(CBoundingCube(&p, nullptr, 1));
  }
  CEntity* Clone() const override { return new CTestPiece(*this); }
  int GetConnectionKey() const override { return key; }
  int GetInstanceCount() const override { return instances; }
  bool IsParametricKind() const override { return tableKey != 0; }
  int GetSubEntityCount() const override { return int(generated.size()); }
  // An index outside the generated pieces, negative ones included, makes at throw
  // std::out_of_range.
  const CEntity* GetSubEntity(int index) const override { return generated.at(std::size_t(index)).get(); }
  void ApplyParamTable(const CParamTable* table) override { applied = table; }
  bool IsRenderReady() const override { return renderReady; }
  int CollectReferencePoints(void* context) const override {
    searched = context;
    return 1;
  }
  int ParametricQuery1() const override { return tableKey; }
  // A record of its own only, so that it reads alike under every archive version in effect.
  void Serialize(CArchive& ar) override {
    // The box, tableKey and generated are not written: the box is rebuilt from the points on load,
    // and a loaded piece is not parametric. The flags are stored, so a connector stays one.
    if (ar.IsStoring()) {
      ar << m_handle << m_flags << int(points.size()) << key << instances;
      for (const CVector& p : points) ar << p.x << p.y << p.z;
      return;
    }
    loadedVersion = ModelVersionInForce();
    int count = 0;
    ar >> m_handle >> m_flags >> count >> key >> instances;
    // Tests the count against 24 bytes a point, three doubles, before resize allocates for it.
    ar.CheckCount(count, 24);
    points.resize(count);
    for (CVector& p : points) ar >> p.x >> p.y >> p.z;
    UpdateBoundingCube();
  }

  std::vector<CVector> points;
  int key = 0;
  int instances = 1;
  int tableKey = 0;
  int loadedVersion = 0;
  // What a parametric piece generates from its parameters.
  std::vector<std::shared_ptr<CTestPiece>> generated;
  const CParamTable* applied = nullptr;
  bool renderReady = true;
  // Mutable because CollectReferencePoints is const yet has to record its context.
  mutable void* searched = nullptr;

 private:
  // The recording fields, loadedVersion, applied and searched, restart at their defaults, as does
  // renderReady, so a clone shows just the calls made on itself. The generated pieces are shared
  // with the original, not duplicated.
  CTestPiece(const CTestPiece& other)
      : CEntity(other), points(other.points), key(other.key), instances(other.instances), tableKey(other.tableKey),
        generated(other.generated) {
    Copy(other);
  }
};

class CRecordingBlockDocument : public CRecordingDocument, public IBlockDocument {
 public:
  bool IsMainDocument() const override { return main; }
  // The question is recorded before the lookup, so one without an answer shows up too. The lookup
  // goes by key alone, and an unknown key gives 0.
  int AskHostChapterItem(int chapter, int key) override {
    asked85.push_back({chapter, key});
    const auto it = items85.find(key);
    return it != items85.end() ? it->second : 0;
  }
  CString AskHostChapterName(int key) override {
    CString text;
    if (connection_key::Chapter(key) >= 1 && connection_key::Chapter(key) <= 32) text.Format("Capitulo %d", connection_key::Chapter(key));
    return text;
  }
  CString AskHostChapterItemText(int key) override {
    CString text;
    if (connection_key::Item(key)) text.Format("Elemento %d", connection_key::Item(key));
    return text;
  }
  // A missing text and an empty one both count as no answer, and out is then left unchanged.
  bool AskHostText(CString& out, short number) override {
    const auto it = texts84.find(number);
    if (it == texts84.end() || it->second.IsEmpty()) return false;
    out = it->second;
    return true;
  }
  bool IsValidChapterItem(int key) override { return connection_key::Chapter(key) >= 1 && connection_key::Item(key) != 0; }
  void FireBlockSheetStarting() override { events.push_back(14); }
  void FireBlockSheetDone() override { events.push_back(22); }
  // An existing layer of that name is returned with its first colour, whatever colour is asked for
  // now. Layers are held by pointer, so earlier results stay valid as the vector grows.
  CLayer* ProvideLayer(const CString& name, short colour, DWORD) override {
    for (const auto& layer : layers)
      if (layer->GetName() == name) return layer.get();
    layers.push_back(std::make_unique<CLayer>());
    layers.back()->SetName(name);
    layers.back()->SetColor(colour);
    return layers.back().get();
  }
  // Takes ownership of the entity; the layer is merely referred to.
  void AddEntity(CEntity* entity, CLayer* layer) override { added.push_back({std::unique_ptr<CEntity>(entity), layer}); }
  void InsertEntitiesFromSet(const std::vector<CEntity*>& references) override { inserted = references; }
  void ClearSelection() override { ++cleared; }
  void RedrawViews() override {}
  // The entities added on the named layer, in order.
  std::vector<CEntity*> AddedOn(const char* layerName) const {
    std::vector<CEntity*> out;
    for (const auto& [entity, layer] : added)
      if (layer && layer->GetName() == layerName) out.push_back(entity.get());
    return out;
  }
  bool GetUsedBlocks(std::vector<int>& handles) const override {
    handles.insert(handles.end(), used.begin(), used.end());
    return true;
  }
  CColorTable* GetColorTable() override { return nullptr; }
  void RelinkBlockReferences(const CBlockTable&) override { ++relinks; }

  std::vector<std::unique_ptr<CLayer>> layers;
  // Declared after layers, so the entities are destroyed first, while their layers still exist.
  std::vector<std::pair<std::unique_ptr<CEntity>, CLayer*>> added;
  std::vector<CEntity*> inserted;
  int cleared = 0;
  std::map<int, int> items85;
  std::map<short, CString> texts84;
  std::vector<std::pair<int, int>> asked85;
  std::vector<int> events;
  std::vector<int> used;
  int relinks = 0;
};

// A block of the given name holding one piece per point list.
inline std::unique_ptr<CBlock> MakeBlock(const CString& name, std::vector<std::vector<CVector>> pieces = {{CVector(0, 0, 0), CVector(1, 1, 0)}}) {
  CObArray entities;
  for (auto& points : pieces) entities.Add(new CTestPiece(std::move(points)));
  return std::make_unique<CBlock>(name, name + " desc", 0, entities, nullptr);
}
