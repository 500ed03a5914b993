/*
 * Runs the hidden-line computation over the captured polygons as a chain of steps. m_polygons owns
 * them in capture order, while m_byKey lists polygons per entity through plain pointers.
 * CalculateSegments runs Calculate (intersect, remove overlaps, split, classify and, unless
 * skipped, discard coplanar pieces), then compacts the polygons and collects their lines, which
 * GetNextSegment hands out one by one. The steps report to StepProgress, where a cancel becomes a
 * 0 that travels up and ends in Clear. Without a log the same steps run silently and cannot be
 * cancelled.
 */
#include "OstrelaBIM/Exchange/PolygonsList.h"

#include <algorithm>
#include <functional>

#include "OstrelaBIM/Exchange/ExchangeStrings.h"
#include "OstrelaBIM/Exchange/ProjectionSweep.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/DateTime.h"

namespace {

constexpr double e = kProjectionTolerance;
// Work units per polygon of each step, and per entity of the collection.
constexpr int kWeightIntersect = 3, kWeightOverlaps = 3, kWeightSplit = 3, kWeightClassify = 5, kWeightCoplanar = 5,
              kWeightCompact = 1, kWeightCollect = 10;
// Sums of the weights one polygon passes through: 3 + 3 + 3 + 5 + 1 = 15, and 5 more for the
// coplanar step make 20. A changed weight or an added step must be carried into these sums, or the
// percentage no longer ends at 100.
constexpr int kUnitsWithoutOptimization = 15, kUnitsWithOptimization = 20;
// The log's paragraph styles.
constexpr int kStylePlain = 0, kStyleTitle = 1, kStyleStep = 2, kStyleValue = 3;
constexpr LONG kNumberFormat = 3;

// Whether a polygon of the box goes before one already in the entity's list.
bool GoesBefore(const CPolygon& added, const CPolygon& held) {
  // Values of x min within the tolerance count as equal, and y min then decides. On a tie in both,
  // the added polygon goes first: a new box at (2, 0) lands before a held one at (2, 0) but after
  // one at (0, 5).
  if (held.GetXMin() > added.GetXMin() + e) return true;
  return IsWithin(held.GetXMin(), added.GetXMin(), e) && held.GetYMin() >= added.GetYMin() - e;
}

}  // namespace

CPolygonsList::CPolygonsList() = default;

CPolygonsList::~CPolygonsList() { Clear(); }

// Frees the polygons, so pointers got from GetPolygon or GetPolygonsByKey dangle afterwards. The
// skip-optimization flag is reset too and must be set again for the next job; the drawing writer
// factory stays.
void CPolygonsList::Clear() {
  m_polygons.clear();
  m_byKey.clear();
  m_visibleLines.clear();
  m_hiddenLines.clear();
  m_visibleCount = m_hiddenCount = m_nextSegment = 0;
  m_faceCount = m_sideCount = m_cuttingLineCount = 0;
  m_skipOptimization = 0;
  CloseLog();
  m_progressDone = m_lastPercentage = 0;
}

void CPolygonsList::CloseLog() {
  m_log.reset();
  m_parent = nullptr;
}

// Takes ownership of the log. A null one returns 0 and leaves the job without a log; polygons
// already captured are kept either way.
int CPolygonsList::BeginCapture(std::unique_ptr<IProjectionLog> log) {
  m_log = std::move(log);
  if (!m_log) return 0;
  m_startTime = std::time(nullptr);
  LogStart();
  m_log->PumpMessages();
  return 1;
}

void CPolygonsList::LogStart() {
  Log("CAPTURA DE GEOMETRÍA\r\n", kStyleTitle);
  Log("\r\n", kStylePlain);
  CString line;
  line.Format(ExchangeString(exchange_ids::kDateLine).GetString(), CTime(m_startTime).Format("%d / %m / %y").GetString());
  Log(line, kStyleValue);
  line.Format(ExchangeString(exchange_ids::kTimeLine).GetString(), CTime(m_startTime).Format("%H : %M : %S").GetString());
  Log(line, kStyleValue);
  Log("\r\nCapturando geometría...\r\n", kStyleStep);
}

void CPolygonsList::Log(const CString& text, int style) {
  if (m_log) m_log->AppendText(text, style);
}

// The format needs exactly one %s, because the count is passed as formatted text.
void CPolygonsList::LogCount(const char* format, int count, int style) {
  if (!m_log) return;
  CString line;
  line.Format(format, nuConvertFltToIntlStr(double(count), 0, kNumberFormat).GetString());
  m_log->AppendText(line, style);
}

int CPolygonsList::StepProgress(int weight) {
  if (!m_log) return 1;
  if (m_log->IsCancelRequested()) return 0;
  m_progressDone += weight;
  // With 10 polygons, 2 entities and the optimization on, the total is 10 * 20 + 2 * 10 = 220; the
  // first intersected polygon adds 3, and 300 / 220 gives 1 percent. The product is taken in long
  // long because it can pass the range of int in a large job.
  const int percentage = int((long long)m_progressDone * 100 / m_progressTotal);
  if (percentage > m_lastPercentage) {
    m_lastPercentage = percentage;
    m_log->PumpMessages();
    m_log->Advance(percentage);
  }
  return 1;
}

void CPolygonsList::RegisterPolygon(long key, CPolygon* polygon) {
  std::vector<CPolygon*>& polygons = m_byKey[key];
  const auto at = std::find_if(polygons.begin(), polygons.end(),
                               [polygon](const CPolygon* held) { return GoesBefore(*polygon, *held); });
  polygons.insert(at, polygon);
}

CPolygon* CPolygonsList::GetPolygon(int index) const {
  return index >= 0 && index < GetPolygonCount() ? m_polygons[std::size_t(index)].get() : nullptr;
}

int CPolygonsList::GetSegmentCount() const {
  int n = 0;
  for (const auto& polygon : m_polygons) n += polygon->GetSidePieceCount() + polygon->GetEdgePieceCount();
  return n;
}

// ---- Computation

std::vector<std::size_t> CPolygonsList::LinkNeighbours() {
  const std::vector<std::vector<std::size_t>> overlapping = FindOverlappingBoxes(m_polygons);
  // In capture order, as comparing every pair in that order links them.
  std::vector<std::size_t> firstLater(m_polygons.size());
  for (std::size_t i = 0; i < m_polygons.size(); ++i) {
    const std::vector<std::size_t>& indices = overlapping[i];
    // The index lists must be in ascending order for this search. If polygon 2 has the neighbours
    // 0, 3 and 5, its entry is 1, and IntersectFaces pairs it with 3 and 5 only; the pair with 0
    // was taken from polygon 0.
    firstLater[i] = std::size_t(std::upper_bound(indices.begin(), indices.end(), i) - indices.begin());
    std::vector<CPolygon*>& linked = m_polygons[i]->Neighbours();
    linked.clear();
    linked.reserve(indices.size());
    for (std::size_t j : indices) linked.push_back(m_polygons[j].get());
  }
  return firstLater;
}

// Has to run before the other steps, since it links the neighbours that the overlap test walks
// through.
int CPolygonsList::IntersectFaces(int& count) {
  const std::vector<std::size_t> firstLater = LinkNeighbours();
  for (std::size_t i = 0; i < m_polygons.size(); ++i) {
    if (!StepProgress(kWeightIntersect)) return 0;
    // Each pair once, from its earlier polygon, which keeps the cutting lines.
    CPolygon& p = *m_polygons[i];
    const std::vector<CPolygon*>& neighbours = p.Neighbours();
    for (std::size_t k = firstLater[i]; k < neighbours.size(); ++k) p.IntersectFace(*neighbours[k], count);
  }
  return 1;
}

namespace {

// One of the elimination rules: whether outline i of a polygon gives way to outline k of another.
using OverlapRule = bool (CPolygon::*)(int, const CPolygon&, int) const;

// Whether some neighbour's side (first rule) or cutting line (second rule) eliminates outline i.
bool IsEliminated(const CPolygon& p, int i, OverlapRule bySide, OverlapRule byEdge) {
  // The first rule that applies ends the search. A polygon without neighbours loses nothing here.
  return std::any_of(p.Neighbours().begin(), p.Neighbours().end(), [&](const CPolygon* q) {
    for (int k = 0; k < q->GetVertexCount(); ++k)
      if ((p.*bySide)(i, *q, k)) return true;
    for (int k = 0; k < q->GetEdgeCount(); ++k)
      if ((p.*byEdge)(i, *q, k)) return true;
    return false;
  });
}

}  // namespace

int CPolygonsList::RemoveOverlaps(int& keptSides, int& keptEdges) {
  for (const auto& polygon : m_polygons) {
    if (!StepProgress(kWeightOverlaps)) return 0;
    CPolygon& p = *polygon;
    for (int i = 0; i < p.GetVertexCount(); ++i) {
      // A degenerate side is dropped without a test against the neighbours. Calculate logs the
      // sides less the kept ones, so it counts as eliminated there: 40 sides with 31 kept show 9.
      if (p.IsSideDegenerate(i) || IsEliminated(p, i, &CPolygon::SideOverlapsSide, &CPolygon::SideOverlapsEdge))
        continue;
      p.KeepSide(i);
      ++keptSides;
    }
    for (int i = 0; i < p.GetEdgeCount(); ++i) {
      if (IsEliminated(p, i, &CPolygon::EdgeOverlapsSide, &CPolygon::EdgeOverlapsEdge)) continue;
      p.KeepEdge(i);
      ++keptEdges;
    }
  }
  return 1;
}

// Progress comes before the step, so a cancel leaves the current polygon and the later ones
// unprocessed.
int CPolygonsList::ForEachPolygon(int weight, const std::function<void(CPolygon&)>& step) {
  for (const auto& polygon : m_polygons) {
    if (!StepProgress(weight)) return 0;
    step(*polygon);
  }
  return 1;
}

int CPolygonsList::SplitAll() {
  return ForEachPolygon(kWeightSplit, [](CPolygon& p) { p.SplitByNeighbours(); });
}

int CPolygonsList::ClassifyAll() {
  return ForEachPolygon(kWeightClassify, [](CPolygon& p) { p.ClassifyPieces(); });
}

int CPolygonsList::DiscardCoplanar(int& count) {
  return ForEachPolygon(kWeightCoplanar, [&count](CPolygon& p) { p.DiscardCoplanarPieces(count); });
}

int CPolygonsList::CompactAll() {
  return ForEachPolygon(kWeightCompact, [](CPolygon& p) { p.CompactLists(); });
}

int CPolygonsList::Calculate() {
  if (m_log) {
    const int perPolygon = m_skipOptimization ? kUnitsWithoutOptimization : kUnitsWithOptimization;
    // The total includes compaction and collection, which CalculateSegments runs later, so
    // Calculate alone stops short of 100. The minimum of 1 keeps StepProgress from dividing by
    // zero in an empty job.
    m_progressTotal = std::max(1, GetPolygonCount() * perPolygon + int(m_byKey.size()) * kWeightCollect);
    m_log->SetRange(0, 100);
    LogCount("Nº de caras:\t%s\r\n", m_faceCount, kStyleValue);
    LogCount("Nº de aristas:\t%s\r\n", m_sideCount, kStyleValue);
    Log("\r\n", kStylePlain);
    Log("CÁLCULO\r\n", kStyleTitle);
    Log("\r\n", kStylePlain);
    Log("Calculando intersecciones entre caras...\r\n", kStyleStep);
  }
  const auto fail = [this] {
    Clear();
    return 0;
  };
  if (!IntersectFaces(m_cuttingLineCount)) return fail();
  LogCount("Nº de aristas por intersección:\t%s\r\n\r\n", m_cuttingLineCount, kStyleValue);
  Log("Eliminando aristas solapadas...\r\n", kStyleStep);
  int keptSides = 0, keptEdges = 0;
  if (!RemoveOverlaps(keptSides, keptEdges)) return fail();
  LogCount("Nº de aristas eliminadas:\t%s\r\n", m_sideCount - keptSides, kStyleValue);
  LogCount("Nº de aristas por intersección eliminadas:\t%s\r\n\r\n", m_cuttingLineCount - keptEdges, kStyleValue);
  Log("Calculando intersecciones entre aristas...\r\n", kStyleStep);
  if (!SplitAll()) return fail();
  LogCount("Nº de segmentos encontrados:\t%s\r\n\r\n", GetSegmentCount(), kStyleValue);
  Log("Comprobando segmentos visibles y ocultos...\r\n", kStyleStep);
  if (!ClassifyAll()) return fail();
  Log("\r\n", kStyleValue);
  if (m_skipOptimization) return 1;
  Log("OPTIMIZACIÓN\r\n", kStyleTitle);
  Log("\r\n", kStylePlain);
  Log("Comprobando segmentos coplanarios...\r\n", kStyleStep);
  int discarded = 0;
  if (!DiscardCoplanar(discarded)) return fail();
  LogCount("Nº de segmentos descartados:\t%s\r\n\r\n", discarded, kStyleValue);
  return 1;
}

int CPolygonsList::CollectSegments(int wantVisible, int wantHidden) {
  C2DLineList scratch;
  int completed = 1;
  for (const auto& [key, polygons] : m_byKey) {
    if (wantVisible) {
      scratch.clear();
      for (const CPolygon* p : polygons) p->AddVisibleLines(scratch);
      // Duplicates are removed within one entity only; equal lines of two entities both stay.
      RemoveDuplicate2DLines(scratch);
      // The splice moves the lines without copying them and puts them at the front, so the entity
      // with the highest key comes out first.
      m_visibleLines.splice(m_visibleLines.begin(), scratch);
    }
    if (wantHidden) {
      scratch.clear();
      for (const CPolygon* p : polygons) p->AddHiddenLines(scratch);
      RemoveDuplicate2DLines(scratch);
      m_hiddenLines.splice(m_hiddenLines.begin(), scratch);
    }
    if (!StepProgress(kWeightCollect)) {
      completed = 0;
      break;
    }
  }
  m_visibleCount = int(m_visibleLines.size());
  m_hiddenCount = int(m_hiddenLines.size());
  m_nextSegment = 0;
  // Taken after the last splice, because each splice can change which line is first.
  m_nextLine = m_visibleLines.begin();
  return completed;
}

int CPolygonsList::CalculateSegments(int wantVisible, int wantHidden, int /*option*/) {
  if (!Calculate()) return 0;
  Log("Optimizando datos...\r\n", kStyleStep);
  // A cancel can leave some entities collected and others not, so the partial result is dropped
  // with the whole job.
  if (!CompactAll() || !CollectSegments(wantVisible, wantHidden)) {
    Clear();
    return 0;
  }
  Log("Recuperando información de los segmentos...\r\n", kStyleStep);
  if (m_log) m_log->PumpMessages();
  return 1;
}

// Needs a finished CollectSegments: before one, both counts are zero and the call clears the job,
// captured polygons included. Only color may be null.
int CPolygonsList::GetNextSegment(short* kind, short* color, double* x1, double* y1, double* x2, double* y2) {
  if (m_nextSegment >= m_visibleCount + m_hiddenCount) {
    Clear();
    return 0;
  }
  // With 3 visible and 2 hidden lines, the fourth call moves on to the hidden list; with no
  // visible lines the first call does.
  if (m_nextSegment == m_visibleCount) m_nextLine = m_hiddenLines.begin();
  const C2DLine& line = **m_nextLine;
  *kind = m_nextSegment < m_visibleCount ? kVisible : kHidden;
  if (color) *color = line.tag;
  *x1 = line.startX, *y1 = line.startY, *x2 = line.endX, *y2 = line.endY;
  ++m_nextSegment;
  ++m_nextLine;
  return 1;
}
