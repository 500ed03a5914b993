#pragma once
// CScannerPointsCloud: "Nube de puntos de escáner", a laser-scanner cloud of millions of points
// kept in raw blocks of 1024 records (x, y, z, intensity and a colour word, as floats), relative to
// an offset that holds the real coordinates, drawn as GL points in one of four colour modes.
#include <array>
#include <iosfwd>
#include <memory>
#include <vector>

#include "OstrelaBIM/Model/Entity.h"

// What a reader tells the user while it reads: log lines in paragraph styles, the bar and Cancel.
// The import's progress dialog stands behind it; null reports nothing.
class CWorldLocation;
namespace kv {
class CProgressDlg;
}

class IScannerImportLog {
 public:
  virtual ~IScannerImportLog() = default;
  virtual void AppendText(const CString& text, int style) = 0;
  virtual void SetProgressPos(int percent) = 0;
  virtual bool IsCancelRequested() = 0;
  virtual void PumpMessages() = 0;
};

class CScannerPointsCloud : public CEntity {
  DECLARE_SERIAL(CScannerPointsCloud)

 public:
  static constexpr int kPointsPerBlock = 1024;
  static constexpr int kWordsPerPoint = 5;
  static constexpr int kBlockBytes = kPointsPerBlock * kWordsPerPoint * 4;
  static constexpr std::uint64_t kKindMask = 0x200000000ull;
  enum ColourMode { kColourWord = 0, kColourIntensity = 1, kColourHeight = 2, kColourClassification = 3 };
  using Block = std::array<float, kPointsPerBlock * kWordsPerPoint>;

  struct Point {
    float x, y, z, intensity, colour;
  };

  CScannerPointsCloud();
  ~CScannerPointsCloud() override;

  // ---- Entity interface
  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  CEntity* Clone() const override;
  CEntity* Duplicate() const override;
  int GetMemorySize() const override;
  std::uint64_t GetEntityType64() const override { return kKindMask; }
  DWORD GetEntityType() const override { return 123; }
  bool IsScannerPointsCloud() const override { return true; }
  int GetPointCount() const override { return int(std::uint32_t(m_count)); }
  CString GetTypeName() const override { return "Nube de puntos de escáner"; }
  void UpdateBoundingCube() override;
  bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const override;
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  void DrawEdges(DWORD viewOptions) const override;
  void DrawOutline(DWORD viewOptions, const CMat4x4* m) override;
  int Transform(const CMat4x4& m) override;
  int CollectReferencePoints(void* context) const override;
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;
  // The property sheet with the page "Nube de puntos"; on OK the cloud takes its colour mode and
  // point size. False on Cancel.
  bool EditProperties(int colourArgument) override;
  int GetRepresentation() const override { return m_colourMode; }
  bool SetRepresentation(int value) override;

  // ---- The cloud's own operations
  bool IsEmpty() const { return m_count == 0; }
  std::uint64_t GetPointCount64() const { return m_count; }
  bool TestCloudFlags(int mask) const { return (m_flagsWord & mask) == mask; }
  void SetCloudFlags(int mask, bool on) { m_flagsWord = on ? m_flagsWord | mask : m_flagsWord & ~mask; }
  int GetColourMode() const { return m_colourMode; }
  void SetColourMode(int mode) { m_colourMode = mode; }
  float GetPointSize() const { return m_pointSize; }
  void SetPointSize(float size) { m_pointSize = size; }
  CVector GetOffset() const { return CVector(m_offset[0], m_offset[1], m_offset[2]); }
  void SetOffset(double x, double y, double z) { m_offset[0] = x, m_offset[1] = y, m_offset[2] = z; }
  int GetBlockCount() const { return int(m_blocks.size()); }
  Point GetPointRecord(std::uint64_t i) const;
  // Blocks the walk visits in order, each up to its own count of points.
  template <typename Visit>
  void ForEachPoint(Visit&& visit) const {
    std::uint64_t left = m_count;
    for (const auto& block : m_blocks) {
      const int n = int(std::min<std::uint64_t>(left, kPointsPerBlock));
      for (int k = 0; k < n; ++k) visit(*reinterpret_cast<const Point*>(block->data() + kWordsPerPoint * k));
      left -= std::uint64_t(n);
    }
  }

  template <typename Visit>
  void ForEachPoint(Visit&& visit) {
    std::uint64_t left = m_count;
    for (auto& block : m_blocks) {
      const int n = int(std::min<std::uint64_t>(left, kPointsPerBlock));
      for (int k = 0; k < n; ++k) visit(*reinterpret_cast<Point*>(block->data() + kWordsPerPoint * k));
      left -= std::uint64_t(n);
    }
  }
  // Each point takes the colour of the picture a map service gives for the cloud's extents in
  // plan, its real coordinates read as UTM in the site's zone; the cloud then shows each point's
  // colour. False when the cloud has no extent or points or the map cannot be had (said in a box).
  // The progress dialog, when given, steps four times.
  bool ColorFromMap(int service, const CWorldLocation& site, kv::CProgressDlg* progress);

  // The ramp's colour at v into the in-out fractions (left as they are outside [0, 1.2)), as a
  // colour value.
  static COLORREF IntensityColor(double v, float rgb[3]);
  static COLORREF ClassificationColor(float colourWord);
  // The colour word of red, green, blue and a classification byte.
  static float ColourWord(unsigned red, unsigned green, unsigned blue, unsigned classification) {
    return float((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16 | (classification & 0xFFu) << 24);
  }

  void Clear();
  // Inline: readers add millions of points.
  void AddPoint(float x, float y, float z, float intensity, float colour) {
    if (!m_current || m_fill >= kPointsPerBlock * kWordsPerPoint) StartBlock();
    float* record = m_current->data() + m_fill;
    record[0] = x, record[1] = y, record[2] = z, record[3] = intensity, record[4] = colour;
    m_fill += kWordsPerPoint;
    ++m_count;
  }
  void CopyPoints(const CScannerPointsCloud& source);
  // The real coordinates stay: the offset moves the other way.
  int Move(const double* dx, const double* dy, const double* dz);
  bool FindNearestPointXY(double x, double y, CVector& out) const;
  // The points over an 8 × 8 grid of the box in plan, as new clouds (the caller owns them).
  bool SplitIntoTiles(int unused, std::vector<std::unique_ptr<CScannerPointsCloud>>& tiles) const;
  // One point per occupied cell of a grid of int(area / parameter) cells a side (at least one).
  int SimplifyToGrid(double parameter);

  // ---- Readers: the file by its extension (".pts", ".ptx", ".las"); the count and memory are
  // logged whatever the result.
  int Import(const CString& path, IScannerImportLog* log);
  int ImportPTS(std::istream& in, IScannerImportLog* log);
  int ImportPTX(std::istream& in, IScannerImportLog* log);
  int ImportLAS(std::istream& in, IScannerImportLog* log);

 private:
  // The fields a reader starts from.
  void StartReading();
  // The first point of a file sets the offset; every point is stored relative to it.
  void AddRealPoint(double x, double y, double z, float intensity, float colour) {
    if (!m_offsetSet) {
      SetOffset(x, y, z);
      m_offsetSet = true;
    }
    AddPoint(float(x - m_offset[0]), float(y - m_offset[1]), float(z - m_offset[2]), intensity, colour);
  }
  void StartBlock();
  void CopySettingsTo(CScannerPointsCloud& other) const;
  void SetColourForPoint(const Point& p, float rgb[3], double zmin, double zmax, bool heightScale) const;

  int m_flagsWord = 0;
  int m_colourMode = kColourWord;
  double m_offset[3] = {0, 0, 0};
  std::uint64_t m_count = 0;
  std::vector<std::unique_ptr<Block>> m_blocks;
  float m_pointSize = 2.0f;
  int m_fill = 0;
  Block* m_current = nullptr;
  bool m_offsetSet = false;
};
