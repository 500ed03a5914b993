// The linear element's record: the entity part, the end nodes, in documents of version 1 a block
// of old data that is skipped, then the vertices. Files of class schema 0 hold the vertices as
// archived CVector objects; every other schema as one block of (x, y, z) doubles.
#include <algorithm>
#include <memory>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/ModelDocument.h"

namespace {

constexpr UINT kObjectVerticesSchema = 0;
constexpr int kLegacyBlockVersion = 1;
constexpr ULONGLONG kRawVertexSize = 3 * sizeof(double);
constexpr int kVerticesPerRead = 16;
constexpr ULONGLONG kLegacyRecordSize = 16;
constexpr UINT kLegacyTailSize = 8 + 2;
// The smallest archived CVector: a class tag and its three doubles.
constexpr ULONGLONG kMinArchivedVectorSize = sizeof(WORD) + kRawVertexSize;

void SkipBytes(CArchive& ar, ULONGLONG count) {
  BYTE scratch[256];
  while (count > 0) {
    const UINT part = UINT(count < sizeof scratch ? count : sizeof scratch);
    ar.EnsureRead(scratch, part);
    count -= part;
  }
}

}  // namespace

void CLine::Serialize(CArchive& ar) {
  // Taken before the entity part reads anything: the schema is handed out once.
  const UINT schema = ar.IsLoading() ? ar.GetObjectSchema() : 1;
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_startNode << m_endNode;
    ar << int(m_vertices.size());
    std::vector<double> block;
    block.reserve(3 * m_vertices.size());
    for (const auto& vertex : m_vertices) block.insert(block.end(), {vertex->x, vertex->y, vertex->z});
    if (!block.empty()) ar.Write(block.data(), UINT(block.size() * sizeof(double)));
    return;
  }
  ar >> m_startNode >> m_endNode;
  if (ModelVersionInForce() == kLegacyBlockVersion) SkipLegacyLineData(ar);
  m_vertexColors.clear();
  m_startHinge = m_endHinge = 0;
  ClearNodeLinks();
  if (schema == kObjectVerticesSchema || schema == UINT(-1)) {
    const ULONGLONG count = ar.ReadCount();
    ar.CheckCount(count, kMinArchivedVectorSize);
    std::vector<std::unique_ptr<CVector>> read;
    for (ULONGLONG i = 0; i < count; ++i) {
      // Only new CVector objects: a null, a reference to an object read before (which another
      // owner holds) or a derived class is refused.
      const CRuntimeClass* readClass = nullptr;
      CObject* object = ar.ReadObject(RUNTIME_CLASS(CVector), &readClass);
      if (readClass != RUNTIME_CLASS(CVector)) {
        if (readClass) delete object;
        AfxThrowArchiveException(CArchiveException::badClass);
      }
      read.emplace_back(static_cast<CVector*>(object));
      read.back()->w = 1;
    }
    m_vertices = std::move(read);
    return;
  }
  int count = 0;
  ar >> count;
  if (count <= 0) return;
  ar.CheckCount(ULONGLONG(count), kRawVertexSize);
  DeleteVertices();
  m_vertices.reserve(std::size_t(count));
  // A few vertices at a time through a buffer on the stack: most elements are two-vertex pipes.
  double part[3 * kVerticesPerRead];
  for (int done = 0; done < count;) {
    const int now = std::min(count - done, kVerticesPerRead);
    ar.EnsureRead(part, UINT(3 * now * sizeof(double)));
    for (int i = 0; i < now; ++i) AddPointXYZ(part[3 * i], part[3 * i + 1], part[3 * i + 2]);
    done += now;
  }
}

void CLine::SkipLegacyLineData(CArchive& ar) {
  int first = 0, second = 0;
  ar >> first >> second;
  for (const int count : {first, second}) {
    if (count <= 0) continue;
    ar.CheckCount(ULONGLONG(count), kLegacyRecordSize);
    SkipBytes(ar, ULONGLONG(count) * kLegacyRecordSize);
  }
  SkipBytes(ar, kLegacyTailSize);
}
