// Parts of the model projected into drawings: the hidden-line projection of chosen entities seen
// along the host's rotation, computed or written into drawing files, and the plan footprint of
// chosen entities written into a drawing file.
#include <memory>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Exchange/DxfWriter.h"
#include "OstrelaBIM/Exchange/PolygonsList.h"
#include "OstrelaBIM/Geometry/Quaternion.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Group.h"
#include "OstrelaBIM/Model/RingReceiver.h"

namespace {

constexpr DWORD kKeepProjectionOptions = 0x10, kProjectionOption = 0x20;

// A cage's solids as the member's polygons: a quadrilateral between each two neighbouring points
// of a ring pair, and the two rings as caps.
class CCageProjection : public IRingReceiver {
 public:
  CCageProjection(IHiddenLineProjector& projector, int member) : m_projector(projector), m_member(member) {}
  // The three kinds of ring pair take the same road through Add; the leading index is not used.
  void AddRingPair(int, const CVector* first, const CVector* second, int count, const CRingStyle& style) override {
    Add(first, second, count, style);
  }
  void AddSectionRingPair(int, const CVector* first, const CVector* second, int count, const CRingStyle& style) override {
    Add(first, second, count, style);
  }
  void AddRoundRingPair(int, const CVector* first, const CVector* second, int count, const CRingStyle& style) override {
    Add(first, second, count, style);
  }

 private:
  void Add(const CVector* first, const CVector* second, int count, const CRingStyle& style) {
    // The caps take their normals from ring points 0, 1 and 2, so a shorter ring has no plane and
    // the whole pair is left out.
    if (count < 3) return;
    const auto colour = short(style.a);
    for (int i = 0; i < count; ++i) {
      // The last point joins the first: with 4 points, i = 3 gives k = 0, which closes the side.
      const int k = (i + 1) % count;
      // Runs along the first ring and back along the second, so that the outline goes round the
      // face; with the last two corners swapped its edges would cross.
      const CVector quad[4] = {first[i], first[k], second[k], second[i]};
      CVector normal;
      normal.SetPlaneNormal(quad[0], quad[1], quad[2]);
      m_projector.AddPolygon(m_member, quad, 4, normal, colour, 0);
    }
    // Each cap keeps its own ring's point order, and its normal follows from that.
    for (const CVector* ring : {first, second}) {
      CVector normal;
      normal.SetPlaneNormal(ring[0], ring[1], ring[2]);
      m_projector.AddPolygon(m_member, ring, count, normal, colour, 0);
    }
  }

  // Held by reference, so the projector must outlive this receiver.
  IHiddenLineProjector& m_projector;
  const int m_member;
};

}  // namespace

// Builds the rotation matrix of q and inverts it. The scale s divides by the squared length, so q
// need not be a unit quaternion, but it must not be zero. For x = 0, y = 0, z = 1, w = 1, s is 1
// and the upper rows start 0, 1 and -1, 0: a quarter turn about z, which the inversion turns back.
CMat4x4 CIGDoc::ProjectionViewMatrix(const CQuaternion& q) {
  const double s = 2 / (q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  CMat4x4 m;
  m.m[0][0] = 1 - s * (q.y * q.y + q.z * q.z), m.m[0][1] = s * (q.x * q.y + q.w * q.z);
  m.m[0][2] = s * (q.x * q.z - q.w * q.y);
  m.m[1][0] = s * (q.x * q.y - q.w * q.z), m.m[1][1] = 1 - s * (q.x * q.x + q.z * q.z);
  m.m[1][2] = s * (q.y * q.z + q.w * q.x);
  m.m[2][0] = s * (q.x * q.z + q.w * q.y), m.m[2][1] = s * (q.y * q.z - q.w * q.x);
  m.m[2][2] = 1 - s * (q.x * q.x + q.y * q.y);
  m.Invert();
  return m;
}

// Makes the engine on first use and empties it on each later one, so every projection starts
// without the polygons of the one before. The reference is to the document's own engine: the next
// call clears what it holds.
CPolygonsList& CIGDoc::PrepareProjection() {
  if (!m_polygons) m_polygons = std::make_shared<CPolygonsList>();
  m_polygons->Clear();
  // With this flag set the engine keeps the optimisation setting it already has, and no capture is
  // begun.
  if (!HasDocFlags(kKeepProjectionOptions)) {
    m_polygons->SetSkipOptimization(HasDocFlags(kProjectionOption) ? 1 : 0);
    m_polygons->BeginCapture(m_control);
  }
  return *m_polygons;
}

// Keeps the order of the handles, repeats included, and skips unknown handles and entities that
// take no part in projections. A null array gives an empty list.
std::vector<CEntity*> CIGDoc::ProjectedEntities(const int* handles, int count) const {
  std::vector<CEntity*> entities;
  for (int i = 0; handles && i < count; ++i)
    if (CEntity* entity = m_layers.FindEntity(handles[i]); entity && entity->IsUsedInProjectionDetails())
      entities.push_back(entity);
  return entities;
}

// The engine must be prepared first, since that clears it; then the entities add their polygons
// under one view matrix, and the segments are calculated from them all at the end.
int CIGDoc::ComputeProjection(const int* handles, int count, const CQuaternion& rotation, int a, int b, int c) {
  CPolygonsList& engine = PrepareProjection();
  const CMat4x4 view = ProjectionViewMatrix(rotation);
  const DWORD paneFlags = GetPaneFlags(kActivePane);
  for (const CEntity* entity : ProjectedEntities(handles, count)) entity->AddToProjection(engine, &view, paneFlags);
  return engine.CalculateSegments(a, b, c);
}

int CIGDoc::ComputeProjectionArmElmsCons(const int* members, int count, const CQuaternion& rotation) {
  CPolygonsList& engine = PrepareProjection();
  const CMat4x4 view = ProjectionViewMatrix(rotation);
  for (int i = 0; members && i < count; ++i) {
    CGroup* member = m_groups.FindGroup(members[i]);
    if (!member) continue;
    // One receiver for each group, so that the polygons of both its cages carry that group's
    // handle.
    CCageProjection cages(engine, member->GetHandle());
    member->GetMainCage().OutputRings(cages, &view);
    member->GetSkinCage().OutputRings(cages, &view);
  }
  return engine.CalculateSegments(1, 0, 0);
}

int CIGDoc::CreateProjectionInDrawingFiles(const int* handles, int count, const CQuaternion& rotation,
                                           const CProjectionFile& first, const CProjectionFile& second, int option,
                                           BOOL dwg, short version) {
  CPolygonsList& engine = PrepareProjection();
  const CMat4x4 view = ProjectionViewMatrix(rotation);
  const DWORD paneFlags = GetPaneFlags(kActivePane);
  // Nodes first, then block references, straight bars with a rendering, and the rest.
  std::vector<CEntity*> lists[4];
  for (CEntity* entity : ProjectedEntities(handles, count)) {
    const auto* line = dynamic_cast<const CLine*>(entity);
    // The cast alone is not enough: a CLine that does not answer IsLine, or has no rendering, goes
    // to the last list.
    const bool renderedBar = line && line->IsLine() && line->GetRenderInfo();
    // The tests run in this order, so an entity lands in one list only, and inside a list the
    // order of the handles is kept.
    lists[entity->IsNode() ? 0 : entity->IsBlockRef() ? 1 : renderedBar ? 2 : 3].push_back(entity);
  }
  for (const std::vector<CEntity*>& list : lists)
    for (const CEntity* entity : list) entity->AddToProjection(engine, &view, paneFlags);
  // The engine takes the version by address as an int, so the short is widened into a local that
  // lives through the call.
  const int fileVersion = version;
  return engine.WriteDrawingFiles(first.path, &first.color, &first.style, second.path, &second.color, &second.style,
                                  &option, &dwg, &fileVersion);
}

// An empty path, or handles that find no entity, answer false before a writer is made. Unlike the
// projections, entities are not asked whether they are used in projection details.
bool CIGDoc::CreateEntitiesFootprintInDrawingFile(const int* handles, int count, const CString& path, int value) {
  if (count <= 0 || path.IsEmpty()) return false;
  std::vector<CEntity*> entities;
  for (int i = 0; handles && i < count; ++i)
    if (CEntity* entity = m_layers.FindEntity(handles[i])) entities.push_back(entity);
  if (entities.empty()) return false;
  CDxfWriter writer(path);
  // The footprints gather in one writer, and the answer is that of the single Save after the last
  // of them.
  for (CEntity* entity : entities) entity->WriteFootprint(writer, CString(), value, nullptr);
  return writer.Save();
}
