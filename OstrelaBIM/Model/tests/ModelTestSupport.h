#pragma once
// Doubles for the model's tests: a document that records what the model asks of it, and small
// entity kinds that answer the queries the sets and the layer table forward.
#include <vector>

#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "Platform/Core/tests/ArchiveBytes.h"

class CRecordingDocument : public IModelDocument {
 public:
  bool IsMainDocument() const override { return main; }
  int GetArchiveVersion() const override { return version; }
  CString GetHostName(int handle) override {
    CString name;
    name.Format("host %d", handle);
    return name;
  }
  double GetTextureAspect(int) const override { return 2.0; }
  DWORD GetViewOptions(int) const override { return 0x108; }
  const CBlockTable* GetBlockTable() const override { return nullptr; }
  void FireLayerCalculationChanged(const int* handles, int count, int state) override {
    calculationEvents.push_back({std::vector<int>(handles, handles + count), state});
  }
  short FireClaimBar(int handle) override {
    claimed.push_back(handle);
    return short(answer26);
  }
  short FireAcceptBar(int handle) override {
    asked.push_back(handle);
    return short(answer36);
  }

  bool main = true;
  int version = kModelArchiveVersion;
  int answer26 = 0;
  int answer36 = 1;
  std::vector<int> claimed, asked;
  struct CalculationEvent {
    std::vector<int> handles;
    int state;
  };
  std::vector<CalculationEvent> calculationEvents;
};

// A kind with a single-bit code, defining points and a record of its own after the base record.
class CTestKind : public CEntity {
  DECLARE_SERIAL(CTestKind)
 public:
  static constexpr DWORD kCode = 64;
  DWORD GetEntityType() const override { return code; }
  int GetPointCount() const override { return int(points.size()); }
  bool GetPoint(int index, CVector& out) const override {
    if (index < 0 || index >= int(points.size())) return false;
    out = points[index];
    return true;
  }
  bool IsBar() const override { return bar; }
  int ResolveReferences(const CBlockTable*, int) override { return ++resolveCalls, resolvable; }
  int GetPlane(CPlane& out) const override {
    if (!planar) return 0;
    out.Set(0, 0, 1, -points.at(0).z);
    return 1;
  }
  int HasMarker() const override { return markers; }
  int DrawMarker(int, int, float, float, const BYTE*, int kind) const override {
    markerKinds.push_back(kind);
    return 1;
  }
  void BuildDisplayList() override { SetDisplayList(++s_lists); }
  void DeleteDisplayList() override { SetDisplayList(0); }
  void Serialize(CArchive& ar) override {
    CEntity::Serialize(ar);
    if (ar.IsStoring()) {
      ar << int(points.size());
      for (const CVector& p : points) ar << p.x << p.y << p.z;
      return;
    }
    int count = 0;
    ar >> count;
    ar.CheckCount(count, 24);
    points.resize(count);
    for (CVector& p : points) ar >> p.x >> p.y >> p.z;
  }
  BYTE SolidState() const { return m_solidState; }
  void GiveLabelObject() { m_labelObject = std::make_unique<CEntity>(); }
  const CEntity* LabelObject() const { return m_labelObject.get(); }

  DWORD code = kCode;
  std::vector<CVector> points;
  bool bar = false;
  bool planar = false;
  int markers = 0;
  int resolvable = 1;
  int resolveCalls = 0;
  mutable std::vector<int> markerKinds;
  static inline UINT s_lists = 0;
};

// A second kind, so that records hold two classes.
class CTestKindB : public CTestKind {
  DECLARE_SERIAL(CTestKindB)
 public:
  CTestKindB() { code = 1024; }
};

inline CTestKind* NewKind(int handle, std::vector<CVector> points = {}, DWORD code = CTestKind::kCode) {
  auto* entity = new CTestKind;
  entity->SetHandle(handle);
  entity->points = std::move(points);
  entity->code = code;
  return entity;
}

// Stores or loads through an archive whose document is the given one.
inline std::vector<BYTE> StoreFor(IModelDocument& document, const std::function<void(CArchive&)>& write) {
  return kv::test::StoreBytes([&](CArchive& ar) {
    ar.m_pDocument = &document;
    write(ar);
  });
}
inline void LoadFor(IModelDocument& document, const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read) {
  kv::test::LoadBytes(bytes, [&](CArchive& ar) {
    ar.m_pDocument = &document;
    read(ar);
  });
}
