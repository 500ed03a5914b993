#pragma once
// Kinds for the clipboard's tests that keep in their record what a copy carries: their kind code,
// points, a parameter table's key, a block's name, the handles of what they hold and of their
// holder. A text of the paste of plain text is one of them with its text.
#include <map>
#include <vector>

#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Model/ParamTable.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"

class CClipKind : public CTestKind {
  DECLARE_SERIAL(CClipKind)

 public:
  static constexpr DWORD kNode = 0x4, kWall = 0x100000, kOpening = 0x800000, kText = 0x40000000;

  CClipKind() = default;
  CClipKind(DWORD kind, std::vector<CVector> at) {
    code = kind;
    points = std::move(at);
    UpdateBoundingCube();
  }
  bool IsNode() const override { return code == kNode; }
  bool IsLoad() const override { return pointLoad; }
  bool IsSurfaceLoad() const override { return surfaceLoad; }
  bool IsWallOpening() const override { return code == kOpening; }
  bool IsText() const override { return code == kText; }
  int GetContainerHandle() const override { return holder; }
  void GetContainedHandles(std::vector<int>& handles) const override { handles = contained; }
  int RemapHandles(const std::map<int, int>& map) override {
    for (int* handle : AllHandles())
      if (const auto found = map.find(*handle); found != map.end()) *handle = found->second;
    return 1;
  }
  std::vector<int*> AllHandles() {
    std::vector<int*> handles{&holder};
    for (int& handle : contained) handles.push_back(&handle);
    return handles;
  }
  bool OnRegistered(IModelDocument*, CEntitySet&, int) override {
    holderWhenRegistered = holder;
    return true;
  }
  bool IsParametricKind() const override { return tableKey != 0; }
  int ParametricQuery1() const override { return tableKey; }
  void SetParamTableKey(int key) override { tableKey = key; }
  void ApplyParamTable(const CParamTable* table) override { appliedTable = table ? table->GetName() : CString("none"); }
  const CString& GetBlockName() const override { return blockName; }
  void SetBlockName(const CString& name) override { blockName = name; }
  int PlacedQuery9(CMapStringToPtr& blocks) const override {
    if (blockName.IsEmpty()) return 0;
    blocks[blockName] = nullptr;
    return 1;
  }
  int ResolveReferences(const CBlockTable* blocks, int) override {
    block = blocks && !blockName.IsEmpty() ? blocks->FindBlockByName(blockName) : nullptr;
    return 1;
  }
  int Transform(const CMat4x4& m) override {
    for (CVector& p : points) p.TransformPoint(m);
    UpdateBoundingCube();
    return 1;
  }
  void UpdateBoundingCube() override {
    if (points.empty()) return;
    m_box.SetFromPoints(points.data(), nullptr, int(points.size()));
    // A text reaches a tenth of a unit along x per letter.
    if (IsText()) m_box.m_max.x = m_box.m_min.x + 0.1 * text.GetLength();
  }
  void Serialize(CArchive& ar) override {
    CTestKind::Serialize(ar);
    if (ar.IsStoring()) {
      ar << code << tableKey << blockName << holder << text << int(contained.size());
      for (int handle : contained) ar << handle;
      return;
    }
    int count = 0;
    ar >> code >> tableKey >> blockName >> holder >> text >> count;
    ar.CheckCount(ULONGLONG(count), sizeof(int));
    contained.resize(std::size_t(count));
    for (int& handle : contained) ar >> handle;
    UpdateBoundingCube();
  }

  int tableKey = 0;
  CString blockName;
  std::vector<int> contained;
  int holder = 0;
  CString text;
  // Not stored: what the tests set and see.
  int holderWhenRegistered = -1;
  bool pointLoad = false, surfaceLoad = false;
  const CBlock* block = nullptr;
  CString appliedTable;
};
