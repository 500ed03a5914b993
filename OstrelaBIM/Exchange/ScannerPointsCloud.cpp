/*
 * Keeps a point cloud as a list of fixed-size float blocks and does the entity work on it:
 * archive, copies, box, moves, tiling and thinning. The count, not the blocks, says which records
 * are valid, and the walks stop there. Points come in through AddPoint, which calls StartBlock
 * when the current block is full or absent. Adding leaves the box alone, so UpdateBoundingCube has
 * to follow before anything that relies on the box, such as Transform, SplitIntoTiles or
 * SimplifyToGrid.
 */
#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

#include "OstrelaBIM/Exchange/DlgTabScannerPointsCloud.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Model/EntitySheet.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"

IMPLEMENT_SERIAL(CScannerPointsCloud, CEntity, 0)

namespace {
constexpr int kRecordVersion = 1;
constexpr float kDefaultPointSize = 2.0f;
constexpr int kTiles = 8;
constexpr WORD kSnapVertices = 0x1;

// Rounded up: 0 points need no block, 1024 need one, 1025 need two.
std::uint64_t BlocksFor(std::uint64_t points) {
  return (points + CScannerPointsCloud::kPointsPerBlock - 1) / CScannerPointsCloud::kPointsPerBlock;
}
}  // namespace

CScannerPointsCloud::CScannerPointsCloud() = default;
CScannerPointsCloud::~CScannerPointsCloud() = default;

void CScannerPointsCloud::Clear() {
  m_blocks.clear();
  m_flagsWord = 0;
  m_colourMode = kColourWord;
  m_offset[0] = m_offset[1] = m_offset[2] = 0;
  m_count = 0;
  m_pointSize = kDefaultPointSize;
  m_fill = 0;
  m_current = nullptr;
}

void CScannerPointsCloud::StartBlock() {
  // Zeroed, so that the unfilled tail of the last block is stored as zeros.
  m_blocks.push_back(std::make_unique<Block>());
  // Each block has its own allocation, so this pointer stays good while m_blocks grows and moves
  // its entries.
  m_current = m_blocks.back().get();
  m_fill = 0;
}

// The caller keeps i below the count. Record 2050 is in block 2, at word 5 * 2 = 10.
CScannerPointsCloud::Point CScannerPointsCloud::GetPointRecord(std::uint64_t i) const {
  return *reinterpret_cast<const Point*>(m_blocks[std::size_t(i / kPointsPerBlock)]->data() +
                                         kWordsPerPoint * (i % kPointsPerBlock));
}

void CScannerPointsCloud::CopySettingsTo(CScannerPointsCloud& other) const {
  other.m_flagsWord = m_flagsWord;
  other.m_pointSize = m_pointSize;
  other.m_colourMode = m_colourMode;
  std::copy(std::begin(m_offset), std::end(m_offset), other.m_offset);
}

void CScannerPointsCloud::CopyPoints(const CScannerPointsCloud& source) {
  // Clear would otherwise empty the source before it is copied.
  if (&source == this) return;
  Clear();
  source.CopySettingsTo(*this);
  m_count = source.m_count;
  for (const auto& block : source.m_blocks) m_blocks.push_back(std::make_unique<Block>(*block));
}

// ---- Archive and copies

void CScannerPointsCloud::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    // The reading branch takes the fields in this same order. The count goes as two 32-bit halves
    // and the point size as its bits, so both come back exact.
    ar << kRecordVersion << m_flagsWord << std::bit_cast<int>(m_pointSize) << m_colourMode << m_offset[0]
       << m_offset[1] << m_offset[2] << std::uint32_t(m_count) << std::uint32_t(m_count >> 32) << int(m_blocks.size());
    for (const auto& block : m_blocks) ar.Write(block->data(), kBlockBytes);
    return;
  }
  int version = 0, size = 0, mode = 0, flags = 0, blocks = 0;
  std::uint32_t low = 0, high = 0;
  double offset[3];
  ar >> version >> flags >> size >> mode >> offset[0] >> offset[1] >> offset[2] >> low >> high >> blocks;
  const std::uint64_t count = std::uint64_t(high) << 32 | low;
  // The blocks must hold the points, and be in the bytes that are left.
  if (blocks < 0 || std::uint64_t(blocks) != BlocksFor(count)) AfxThrowArchiveException(CArchiveException::badIndex);
  ar.CheckCount(std::uint64_t(blocks), kBlockBytes);
  // The blocks are read into a list apart and the cloud is cleared only after the last one, so an
  // exception on the way leaves its points and settings as they were.
  std::vector<std::unique_ptr<Block>> read;
  for (int i = 0; i < blocks; ++i) {
    read.push_back(std::make_unique<Block>());
    ar.EnsureRead(read.back()->data(), kBlockBytes);
  }
  Clear();
  m_flagsWord = flags;
  m_pointSize = std::bit_cast<float>(size);
  m_colourMode = mode;
  std::copy(std::begin(offset), std::end(offset), m_offset);
  m_count = count;
  m_blocks = std::move(read);
  UpdateBoundingCube();
}

CEntity& CScannerPointsCloud::operator=(const CEntity& source) {
  CEntity::operator=(source);
  if (const auto* cloud = dynamic_cast<const CScannerPointsCloud*>(&source)) CopyPoints(*cloud);
  return *this;
}

void CScannerPointsCloud::Copy(const CEntity& source) {
  CEntity::Copy(source);
  if (const auto* cloud = dynamic_cast<const CScannerPointsCloud*>(&source)) CopyPoints(*cloud);
}

CEntity* CScannerPointsCloud::Clone() const {
  auto* copy = new CScannerPointsCloud;
  copy->Copy(*this);
  return copy;
}

CEntity* CScannerPointsCloud::Duplicate() const {
  auto* copy = new CScannerPointsCloud;
  // The cast picks the overload that takes an entity; the class's implicit copy assignment could
  // not copy the unique_ptrs of the blocks.
  copy->CScannerPointsCloud::operator=(static_cast<const CEntity&>(*this));
  return copy;
}

int CScannerPointsCloud::GetMemorySize() const {
  return CEntity::GetMemorySize() + kBlockBytes * int(m_blocks.size()) + 8;
}

// The value is taken unchecked; Draw shows any mode other than 0, 1 and 2 as classification.
bool CScannerPointsCloud::SetRepresentation(int value) {
  m_colourMode = value;
  return true;
}

// ---- Box, moves and queries

void CScannerPointsCloud::UpdateBoundingCube() {
  if (IsEmpty()) return;
  bool first = true;
  ForEachPoint([&](const Point& p) {
    const CVector v(p.x, p.y, p.z);
    if (first) {
      m_box.m_min = m_box.m_max = v;
      first = false;
      return;
    }
    m_box.m_min = CVector(std::min(m_box.m_min.x, v.x), std::min(m_box.m_min.y, v.y), std::min(m_box.m_min.z, v.z));
    m_box.m_max = CVector(std::max(m_box.m_max.x, v.x), std::max(m_box.m_max.y, v.y), std::max(m_box.m_max.z, v.z));
  });
}

// Each point goes through m, not the corners of the box, so the limits stay tight under a
// rotation. They are stored as low and high of x, then y, then z.
bool CScannerPointsCloud::GetExtents(int, const CMat4x4& m, double extents[6]) const {
  bool first = true;
  ForEachPoint([&](const Point& p) {
    const CVector v = CVector(p.x, p.y, p.z) * m;
    const double xyz[3] = {v.x, v.y, v.z};
    for (int axis = 0; axis < 3; ++axis) {
      extents[2 * axis] = first ? xyz[axis] : std::min(extents[2 * axis], xyz[axis]);
      extents[2 * axis + 1] = first ? xyz[axis] : std::max(extents[2 * axis + 1], xyz[axis]);
    }
    first = false;
  });
  return true;
}

int CScannerPointsCloud::Move(const double* dx, const double* dy, const double* dz) {
  const double d[3] = {*dx, *dy, *dz};
  // A stored 2 with offset 100, moved by 5, becomes 7 with offset 95: still 102.
  for (int i = 0; i < 3; ++i) m_offset[i] -= d[i];
  m_box.m_min = m_box.m_min + CVector(d[0], d[1], d[2]);
  m_box.m_max = m_box.m_max + CVector(d[0], d[1], d[2]);
  std::uint64_t left = m_count;
  for (auto& block : m_blocks) {
    const int n = int(std::min<std::uint64_t>(left, kPointsPerBlock));
    for (int k = 0; k < n; ++k)
      for (int i = 0; i < 3; ++i) (*block)[std::size_t(kWordsPerPoint * k + i)] += float(d[i]);
    left -= std::uint64_t(n);
  }
  return 1;
}

int CScannerPointsCloud::Transform(const CMat4x4& m) {
  // The centre is read before the points change. The offset takes back only the centre's
  // displacement, so a translation keeps every real coordinate, while a rotation in general shifts
  // those away from the centre.
  const CVector centre = m_box.GetCenter();
  const CVector moved = centre * m;
  for (int i = 0; i < 3; ++i) m_offset[i] -= (i == 0 ? moved.x - centre.x : i == 1 ? moved.y - centre.y : moved.z - centre.z);
  std::uint64_t left = m_count;
  for (auto& block : m_blocks) {
    const int n = int(std::min<std::uint64_t>(left, kPointsPerBlock));
    for (int k = 0; k < n; ++k) {
      float* p = block->data() + kWordsPerPoint * k;
      const CVector v = CVector(p[0], p[1], p[2]) * m;
      p[0] = float(v.x), p[1] = float(v.y), p[2] = float(v.z);
    }
    left -= std::uint64_t(n);
  }
  UpdateBoundingCube();
  return 1;
}

// Walks all points and compares distances in plan; z plays no part. The arguments and the result
// are stored coordinates, relative to the offset, and of equal distances the first point wins.
bool CScannerPointsCloud::FindNearestPointXY(double x, double y, CVector& out) const {
  if (IsEmpty()) return false;
  double best = INFINITY;
  ForEachPoint([&](const Point& p) {
    const double d = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
    if (d < best) best = d, out = CVector(p.x, p.y, p.z);
  });
  out.w = 1;
  return true;
}

namespace {
// The cell of v along an axis of n cells of size `step` from `low` (one cell for a null size).
int CellIndex(double v, double low, double step, int n) {
  if (!(step > 0)) return 0;
  // A point on the upper edge would fall one past the end: 10 from 0 in steps of 1.25 gives 8,
  // clamped to 7.
  return std::clamp(int(std::floor(std::max(v - low, 0.0) / step)), 0, n - 1);
}
}  // namespace

bool CScannerPointsCloud::SplitIntoTiles(int, std::vector<std::unique_ptr<CScannerPointsCloud>>& tiles) const {
  std::vector<std::unique_ptr<CScannerPointsCloud>> cells(kTiles * kTiles);
  for (auto& cell : cells) {
    cell = std::make_unique<CScannerPointsCloud>();
    CopySettingsTo(*cell);
  }
  const double dx = (m_box.m_max.x - m_box.m_min.x) / kTiles, dy = (m_box.m_max.y - m_box.m_min.y) / kTiles;
  ForEachPoint([&](const Point& p) {
    const int column = CellIndex(p.x, m_box.m_min.x, dx, kTiles), row = CellIndex(p.y, m_box.m_min.y, dy, kTiles);
    cells[std::size_t(column + kTiles * row)]->AddPoint(p.x, p.y, p.z, p.intensity, p.colour);
  });
  const std::size_t before = tiles.size();
  for (auto& cell : cells) {
    // Empty cells are dropped. Tiles already in the list stay in front, and the result tells
    // whether any was added.
    if (cell->IsEmpty()) continue;
    cell->UpdateBoundingCube();
    tiles.push_back(std::move(cell));
  }
  return tiles.size() > before;
}

int CScannerPointsCloud::SimplifyToGrid(double parameter) {
  const double width = m_box.m_max.x - m_box.m_min.x, height = m_box.m_max.y - m_box.m_min.y;
  // A 20 by 10 box with parameter 4 gives 50, used for both columns and rows, so cells of 0.4 by
  // 0.2 if the cloud has at least 50 points. A parameter of 0 or less gives one cell.
  const double cells = parameter > 0 ? width * height / parameter : 1;
  // Fewer than one cell a side makes one cell; more than the points could fill is no use.
  const int a = int(std::clamp(cells, 1.0, double(std::min<std::uint64_t>(std::max<std::uint64_t>(m_count, 1), 1u << 30))));
  const double w = width / a, h = height / a;
  // Keyed by column, then row: only occupied cells take memory, and the new points come out in
  // that order.
  std::map<std::pair<int, int>, CVector> representatives;
  ForEachPoint([&](const Point& p) {
    const int column = CellIndex(p.x, m_box.m_min.x, w, a), row = CellIndex(p.y, m_box.m_min.y, h, a);
    const auto [cell, added] = representatives.try_emplace(
        {column, row}, (column + 0.5) * w + m_box.m_min.x, (row + 0.5) * h + m_box.m_min.y, double(p.z));
    // Each further point pulls the height halfway to its own, so later points weigh more: 0, 4, 8
    // gives 2, then 5.
    if (!added) cell->second.z = (cell->second.z + p.z) / 2;
  });
  // Built in a cloud of its own, because CopyPoints clears this one first. Intensity and colour
  // are not carried over and become 0.
  CScannerPointsCloud simplified;
  CopySettingsTo(simplified);
  for (const auto& [cell, p] : representatives) simplified.AddPoint(float(p.x), float(p.y), float(p.z), 0, 0);
  CopyPoints(simplified);
  return 1;
}

int CScannerPointsCloud::CollectReferencePoints(void* context) const {
  auto& finder = *static_cast<CFindRefPoint*>(context);
  if (!(finder.m_snapFlags & kSnapVertices)) return 1;
  auto* self = const_cast<CScannerPointsCloud*>(this);
  ForEachPoint([&](const Point& p) { finder.TestPoint(CVector(p.x, p.y, p.z), kRefEnd, self); });
  return 1;
}

InfoTreeItem CScannerPointsCloud::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = CEntity::GetInfoText(tree, parent);
  const InfoTreeItem geometry = tree.InsertItem("Geometría", 45, item);
  CString text;
  text.Format("Nº de puntos: %s", geo::FormatNumber(double(m_count), 0, 3).GetString());
  tree.InsertItem(text, 11, geometry);
  const InfoTreeItem offset = tree.InsertItem("Desplazamiento", 0, geometry);
  const char* axes[] = {"X: %s", "Y: %s", "Z: %s"};
  const int images[] = {26, 28, 27};
  for (int i = 0; i < 3; ++i) {
    text.Format(axes[i], geo::FormatNumber(m_offset[i], 2, 3).GetString());
    tree.InsertItem(text, images[i], offset);
  }
  return item;
}

bool CScannerPointsCloud::EditProperties(int) {
  CDlgTabScannerPointsCloud page;
  page.m_colourMode = m_colourMode;
  page.m_pointSize = m_pointSize;
  EntitySheet sheet;
  sheet.pages = {&page};
  sheet.texturePage = false;
  if (RunEntitySheet(*this, sheet) != IDOK) return false;
  // The page worked on copies of the mode and size; they reach the cloud only here, after OK.
  m_colourMode = page.m_colourMode;
  m_pointSize = page.m_pointSize;
  return true;
}
