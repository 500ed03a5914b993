/*
 * Keeps the contour segments of one value and joins them end to end into strips, open or closed.
 * The strips own no points: their vertices point at the ends stored inside the segments, so strips
 * have to be dropped before the segments they refer to. Joining files the segment ends by plan
 * position, starts a strip at each segment not yet used and grows it first one way and then the
 * other. A level is stored as its value and segments, and the strips are built again after
 * reading. Export works from the strips and falls back to the single segments when there are none.
 */
#include "OstrelaBIM/Exchange/PointsCloudLevel.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "OstrelaBIM/Exchange/PointCells.h"
#include "OstrelaBIM/Exchange/PointsCloudArchive.h"
#include "OstrelaBIM/Exchange/PointsCloudReferences.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Geometry/Planar2D.h"

IMPLEMENT_SERIAL(CPointsCloudLevelSegment, CObject, 0)
IMPLEMENT_SERIAL(CPointsCloudLevelStrip, CObject, 0)
IMPLEMENT_SERIAL(CPointsCloudLevel, CObject, 0)

namespace {
constexpr double kSameEnd = 1e-8;
// Heights are dropped only for filing and finding ends by cell; whether two ends really meet is
// decided afterwards on the points themselves.
CVector Plan(const CVector& p) { return CVector(p.x, p.y, 0); }
constexpr int kTreeImage = 72;
constexpr int kTreeDecimals = 3;
constexpr int kTreeFormat = 3;
constexpr int kLabelFormat = 3;
}  // namespace

// ---- Segment

CPointsCloudLevelSegment::CPointsCloudLevelSegment(const CPointsCloudPoint& start, const CPointsCloudPoint& end,
                                                   CPointsCloudTriangle* triangle)
    : m_start(start), m_end(end), m_triangle(triangle) {}

void CPointsCloudLevelSegment::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // The triangle goes before the two ends, and reading has to follow the same order.
    ar.WriteObject(m_triangle);
  } else {
    m_triangle = points_cloud::ReadTriangleReference(ar);
  }
  m_start.Serialize(ar);
  m_end.Serialize(ar);
}

// ---- Strip

void CPointsCloudLevelStrip::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_length;
    ar.WriteCount(m_vertices.size());
    for (const CPointsCloudPoint* vertex : m_vertices) ar.WriteObject(vertex);
    return;
  }
  ar >> m_length;
  const ULONGLONG count = ar.ReadCount();
  // An object reference takes at least a WORD in the archive, so that is the element size the
  // count is checked with before the loop relies on it.
  ar.CheckCount(count, sizeof(WORD));
  m_vertices.clear();
  for (ULONGLONG i = 0; i < count; ++i) m_vertices.push_back(points_cloud::ReadPointReference(ar));
}

bool CPointsCloudLevelStrip::IsClosed(double tolerance) const {
  // A closed strip repeats its first vertex as its last, so a triangular loop has four vertices.
  // The size test comes first and also keeps front() and back() off an empty strip.
  return m_vertices.size() > 2 && m_vertices.front()->CopyAsPoint().IsEqual(m_vertices.back()->CopyAsPoint(), tolerance);
}

// ---- Level

CPointsCloudLevel::CPointsCloudLevel(const CPointsCloudLevel& source) : CObject(), m_value(source.m_value) {
  std::vector<CPointsCloudLevelSegment> copies;
  copies.reserve(source.m_segments.size());
  for (const CPointsCloudLevelSegment* segment : source.m_segments)
    copies.emplace_back(segment->Start(), segment->End(), segment->GetTriangle());
  AdoptSegments(std::move(copies));
  // The copied strips must point at this level's own segment ends and not at the source's, so each
  // source end is mapped to its copy. The i-th segments correspond because the list was empty
  // before the copies were adopted. at() throws for a vertex that belongs to no segment of the
  // source.
  std::unordered_map<const CPointsCloudPoint*, CPointsCloudPoint*> copied;
  for (std::size_t i = 0; i < m_segments.size(); ++i) {
    copied[&source.m_segments[i]->Start()] = &m_segments[i]->Start();
    copied[&source.m_segments[i]->End()] = &m_segments[i]->End();
  }
  for (const auto& strip : source.m_strips) {
    auto& copy = m_strips.emplace_back(std::make_unique<CPointsCloudLevelStrip>());
    for (const CPointsCloudPoint* vertex : strip->Vertices()) copy->Vertices().push_back(copied.at(vertex));
    copy->AddLength(strip->GetLength());
  }
}

CPointsCloudLevel::~CPointsCloudLevel() = default;

void CPointsCloudLevel::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_value;
    ar.WriteCount(m_segments.size());
    for (const CPointsCloudLevelSegment* segment : m_segments) ar.WriteObject(segment);
    return;
  }
  ar >> m_value;
  DeleteAll();
  // The segments are taken off the archive whatever the version, since what follows them could not
  // be read otherwise.
  const bool hasSegments = points_cloud::RecordVersion(ar) >= points_cloud::kValuedPointsVersion;
  const ULONGLONG count = ar.ReadCount();
  ar.CheckCount(count, sizeof(WORD));
  for (ULONGLONG i = 0; i < count; ++i) {
    const CRuntimeClass* created = nullptr;
    CObject* read = ar.ReadObject(CPointsCloudLevelSegment::GetThisClass(), &created);
    // A segment has one owner: a reference to an object read before (which is not ours to delete),
    // or none, is a damaged record.
    if (!created) AfxThrowArchiveException(CArchiveException::badIndex);
    std::unique_ptr<CObject> segment(read);
    // Older files keep segments of an earlier triangulation, read only to be dropped.
    if (hasSegments) AddSegment(static_cast<CPointsCloudLevelSegment*>(segment.release()));
  }
  BuildStrips();
}

void CPointsCloudLevel::DeleteAll() {
  // Strips go first because they point into the segments, and the list of pointers goes before the
  // storage behind it.
  DeleteStrips();
  m_segments.clear();
  m_ownSegments.clear();
  m_segmentBlock.clear();
}

// The pointers are taken after the move, and the block must not grow afterwards, as that could
// relocate the segments. Adopting replaces the earlier block but only appends to the list, so a
// level that already has a block needs DeleteAll first.
void CPointsCloudLevel::AdoptSegments(std::vector<CPointsCloudLevelSegment> block) {
  m_segmentBlock = std::move(block);
  m_segments.reserve(m_segments.size() + m_segmentBlock.size());
  for (CPointsCloudLevelSegment& segment : m_segmentBlock) m_segments.push_back(&segment);
}

void CPointsCloudLevel::DeleteStrips() { m_strips.clear(); }

int CPointsCloudLevel::GetMemorySize() const {
  int size = 8;
  for (const auto& segment : m_segments) size += segment->GetMemorySize();
  for (const auto& strip : m_strips) size += strip->GetMemorySize();
  return size;
}

CPointsCloudLevelSegment* CPointsCloudLevel::GetSegment(const int& index) const {
  return index >= 0 && index < GetSegmentCount() ? m_segments[std::size_t(index)] : nullptr;
}

int CPointsCloudLevel::AddSegmentInsidePolygon(const double* polygon, const int& count, const CVector& p,
                                               const CVector& q, CPointsCloudTriangle* triangle) {
  // The midpoint alone decides: a segment from (0,0) to (4,0) is judged at (2,0) and then added
  // whole or not at all, never trimmed at the polygon.
  if (!IsPointInPolygon2D((p.x + q.x) / 2, (p.y + q.y) / 2, polygon, count)) return 0;
  const CPointsCloudPoint start(p.x, p.y, p.z, CString(), 0, 0), end(q.x, q.y, q.z, CString(), 0, 0);
  AddSegment(new CPointsCloudLevelSegment(start, end, triangle));
  return 1;
}

// ---- Joining segments into strips

class CPointsCloudLevel::SegmentEnds {
 public:
  // Over the segments' ends filed by their plan positions, each under its segment's index, and
  // the partners of the ends that are not filed (see BuildStrips).
  SegmentEnds(const std::vector<CPointsCloudLevelSegment*>& segments, PointCells&& ends, std::vector<int>&& partners)
      : m_segments(segments), m_used(segments.size(), false), m_ends(std::move(ends)), m_partners(std::move(partners)) {}
  bool IsUsed(std::size_t i) const { return m_used[i]; }
  void Use(std::size_t i) { m_used[i] = true; }
  // The strip being joined ends at this end of this segment.
  void SetTail(std::size_t segment, bool atEnd) { m_tail = 2 * segment + (atEnd ? 1 : 0); }
  // The first unused segment with an end at v, the strip's tail, or -1.
  int FirstAt(const CVector& v) const {
    // Where the partner of the tail is known, the cells are not searched. It still has to be
    // unused and to have an end at v; otherwise the strip stops here.
    if (!m_partners.empty() && m_partners[m_tail] != kFiled) {
      const int partner = m_partners[m_tail];
      return partner >= 0 && !m_used[std::size_t(partner)] && HasEndAt(*m_segments[std::size_t(partner)], v) ? partner : -1;
    }
    int first = -1;
    // Taking the lowest index makes the choice at a junction independent of the order in which the
    // cells are visited. Used segments stay filed and are skipped here.
    m_ends.ForEachNear(Plan(v), [&](int i) {
      if (!m_used[std::size_t(i)] && (first < 0 || i < first) && HasEndAt(*m_segments[std::size_t(i)], v)) first = i;
    });
    return first;
  }
  static bool HasEndAt(const CPointsCloudLevelSegment& segment, const CVector& v) {
    return IsAt(segment.Start(), v) || IsAt(segment.End(), v);
  }
  static bool IsAt(const CVector& a, const CVector& b) { return a.CopyAsPoint().IsEqual(b.CopyAsPoint(), kSameEnd); }

 private:
  const std::vector<CPointsCloudLevelSegment*>& m_segments;
  std::vector<bool> m_used;
  PointCells m_ends;
  std::vector<int> m_partners;
  // Two slots per segment, the start at 2i and the end at 2i + 1: the end of segment 3 is slot 7
  // in m_partners.
  std::size_t m_tail = 0;
};

namespace {
// The point the segment adds to a strip at v: its end when its start is at v, else its start.
CPointsCloudPoint* OtherEnd(CPointsCloudLevelSegment& segment, const CVector& v) {
  // A segment with both ends at v gives its end, so it is still used up and adds one vertex.
  return CPointsCloudLevel::SegmentEnds::IsAt(segment.Start(), v) ? &segment.End() : &segment.Start();
}
}  // namespace

int CPointsCloudLevel::ExtendStripAtEnd(CPointsCloudLevelStrip& strip, SegmentEnds& unused) const {
  // This refers to the point inside its segment and not to the vector's element, so it stays valid
  // when push_back reallocates.
  const CPointsCloudPoint& last = *strip.Vertices().back();
  const int i = unused.FirstAt(last);
  if (i < 0) return 0;
  CPointsCloudLevelSegment& segment = *m_segments[std::size_t(i)];
  strip.Vertices().push_back(OtherEnd(segment, last));
  strip.AddLength(segment.GetLength());
  unused.Use(std::size_t(i));
  // The vertex just added is the new free end. Comparing addresses tells which end of the segment
  // it is, even where both ends lie at the same position.
  unused.SetTail(std::size_t(i), strip.Vertices().back() == &segment.End());
  return 1;
}

int CPointsCloudLevel::ExtendStripAtStart(CPointsCloudLevelStrip& strip, SegmentEnds& unused) const {
  const CPointsCloudPoint& first = *strip.Vertices().front();
  const int i = unused.FirstAt(first);
  if (i < 0) return 0;
  CPointsCloudLevelSegment& segment = *m_segments[std::size_t(i)];
  strip.Vertices().insert(strip.Vertices().begin(), OtherEnd(segment, first));
  strip.AddLength(segment.GetLength());
  unused.Use(std::size_t(i));
  unused.SetTail(std::size_t(i), strip.Vertices().front() == &segment.End());
  return 1;
}

void FileSegmentEnds(PointCells& ends, const CPointsCloudLevelSegment& segment, int index) {
  ends.Add(Plan(segment.Start()), index);
  ends.Add(Plan(segment.End()), index);
}

int CPointsCloudLevel::BuildStrips() {
  PointCells ends{PointCells::InPlan()};
  ends.Reserve(2 * m_segments.size());
  for (std::size_t i = 0; i < m_segments.size(); ++i) FileSegmentEnds(ends, *m_segments[i], int(i));
  // With no partners given, every search goes through the cells.
  return BuildStrips(std::move(ends), {});
}

int CPointsCloudLevel::BuildStrips(PointCells&& ends, std::vector<int>&& partners) {
  DeleteStrips();
  SegmentEnds unused(m_segments, std::move(ends), std::move(partners));
  // Every segment ends up in exactly one strip; one that meets no other makes a strip of two
  // vertices. With A-B, C-B and D-A the first pass gives A B C, the reversed strip C B A grows by
  // D, and reversing it again leaves D A B C.
  for (std::size_t i = 0; i < m_segments.size(); ++i) {
    if (unused.IsUsed(i)) continue;
    unused.Use(i);
    auto strip = std::make_unique<CPointsCloudLevelStrip>();
    strip->Vertices() = {&m_segments[i]->Start(), &m_segments[i]->End()};
    strip->AddLength(m_segments[i]->GetLength());
    unused.SetTail(i, true);
    while (ExtendStripAtEnd(*strip, unused)) {
    }
    // Growing the reversed strip at its end is growing it at its start, without moving every vertex
    // on each point (long strips of noisy data hold hundreds of thousands).
    std::reverse(strip->Vertices().begin(), strip->Vertices().end());
    // After the reversal the strip's last vertex is the start of segment i, so the tail has to be
    // set back to that end before growing on.
    unused.SetTail(i, false);
    while (ExtendStripAtEnd(*strip, unused)) {
    }
    std::reverse(strip->Vertices().begin(), strip->Vertices().end());
    m_strips.push_back(std::move(strip));
  }
  return 1;
}

int CPointsCloudLevel::Transform(const CMat4x4& m) {
  for (CPointsCloudLevelSegment* segment : m_segments)
    for (CPointsCloudPoint* end : {&segment->Start(), &segment->End()}) {
      const CVector moved = end->CopyAsPoint() * m;
      end->x = moved.x;
      end->y = moved.y;
      end->z = moved.z;
      end->w = 1;
    }
  return 1;
}

int CPointsCloudLevel::Explode(CObArray& out) const {
  for (const auto& strip : m_strips) strip->Explode(out);
  return 1;
}

int CPointsCloudLevel::Export(void* exporter, int smooth, const CMat4x4* m) const {
  if (!m_strips.empty()) {
    for (const auto& strip : m_strips) strip->Export(exporter, smooth, m);
    return 1;
  }
  for (const auto& segment : m_segments) segment->Export(exporter, smooth);
  return 1;
}

InfoTreeItem CPointsCloudLevel::InsertTreeItem(IInfoTreeSink& tree, InfoTreeItem parent) const {
  return tree.InsertItem(geo::FormatNumber(m_value, kTreeDecimals, kTreeFormat), kTreeImage, parent);
}

int CPointsCloudLevel::LabelDecimals(double value) {
  // The fraction is cut off before comparing: 9.99 counts as 9 and gets four decimals, -42.7
  // counts as 42 and gets two, and from 100 on there are none.
  const double whole = std::trunc(std::fabs(value));
  return whole < 10 ? 4 : whole < 100 ? 2 : 0;
}

CString CPointsCloudLevel::LabelText(double value) {
  return geo::FormatNumber(value, LabelDecimals(value), kLabelFormat);
}
