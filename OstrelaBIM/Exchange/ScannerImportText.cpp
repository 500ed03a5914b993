// The scanner cloud's readers of text files: PTS (blocks of points, each announced by its count)
// and PTX (scans with their transformation matrix), and the choice of reader by extension.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <string>
#include <vector>

#include "OstrelaBIM/Exchange/ScannerImportProgress.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Geometry/NumberText.h"

namespace scanner_import {

CString Count(std::uint64_t n) { return geo::FormatNumber(double(n), 0, 3); }

void Log(IScannerImportLog* log, const CString& text, int style) {
  if (log) log->AppendText(text, style);
}

// The step is a twentieth of the points but at least 1, as Report divides by it: 1000 points
// report every 50, 7 points at every one.
BlockProgress::BlockProgress(IScannerImportLog* log, std::uint64_t n, const CString& line)
    : m_log(log), m_n(n), m_every(std::max<std::uint64_t>(1, n / 20)) {
  Log(log, line, kStyleBlock);
  if (!log) return;
  log->PumpMessages();
  log->SetProgressPos(0);
}

BlockProgress::~BlockProgress() {
  if (m_log) m_log->SetProgressPos(100);
}

bool BlockProgress::Report(std::uint64_t i) {
  if (!m_log) {
    // Without a log there is nothing to show or ask, so from here on Continue's comparison holds
    // and Report is not entered again.
    m_next = UINT64_MAX;
    return true;
  }
  // The next multiple of the step above i: with a step of 50, point 0 sets 50. Cancel is asked for
  // only at these points.
  m_next = (i / m_every + 1) * m_every;
  if (i % m_every != 0) return true;
  // Rounded up: point 1 of 3 gives (100 + 2) / 3 = 34. The division needs n above 0, so the
  // readers pass over empty blocks before they make a BlockProgress.
  m_log->SetProgressPos(int((i * 100 + m_n - 1) / m_n));
  m_cancelled = m_log->IsCancelRequested();
  return !m_cancelled;
}

}  // namespace scanner_import

namespace {

using scanner_import::BlockProgress;

constexpr unsigned kGrey = 127;
constexpr int kPtxHeaderLines = 4;
constexpr int kPtxMatrixRows = 4;

// Each blank ends a field; a tab is none.
std::vector<std::string> Fields(const std::string& line) {
  // It starts with one empty field, so an empty line gives one field, and two blanks in a row give
  // an empty field that shifts the later ones.
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == ' ') fields.emplace_back();
    else fields.back() += c;
  }
  return fields;
}

// Text that is no number gives 0, and parsing stops at the first foreign character, such as the
// carriage return a binary stream leaves at the line's end.
double Real(const std::string& field) { return std::strtod(field.c_str(), nullptr); }
// atoi without its overflow: out-of-range texts saturate.
long long Whole(const std::string& field) { return std::strtoll(field.c_str(), nullptr, 10); }

CString BlockLine(std::uint64_t n) {
  CString line;
  line.Format("Importando nube de %s puntos...\r\n", scanner_import::Count(n).GetString());
  return line;
}

// What the previous point line gave, kept for lines that lack it.
struct PointFields {
  // PTS texts are scaled, -2048 to 0, 0 to 0.5 and 2048 to 1; PTX values are taken as they are.
  float intensity = 0;
  unsigned red = kGrey, green = kGrey, blue = kGrey;
  void TakeColour(const std::vector<std::string>& f) {
    if (f.size() < 7) return;
    red = unsigned(Whole(f[4])), green = unsigned(Whole(f[5])), blue = unsigned(Whole(f[6]));
  }
};

}  // namespace

int CScannerPointsCloud::ImportPTS(std::istream& in, IScannerImportLog* log) {
  StartReading();
  PointFields last;
  std::string line;
  while (std::getline(in, line)) {
    const std::uint32_t n = std::uint32_t(Whole(line));
    if (n == 1) {
      std::getline(in, line);
      continue;
    }
    if (n < 2) continue;
    BlockProgress progress(log, n, BlockLine(n));
    // Continue comes before getline, so a cancel takes no further line. Lines too short for a
    // point still count towards n, which keeps the next count line in step.
    for (std::uint32_t i = 0; i < n && progress.Continue(i) && std::getline(in, line); ++i) {
      const std::vector<std::string> f = Fields(line);
      if (f.size() < 3) continue;
      // The C library's int: texts beyond it saturate.
      if (f.size() > 3) last.intensity = float((double(std::clamp<long long>(Whole(f[3]), INT_MIN, INT_MAX)) + 2048) / 4096);
      last.TakeColour(f);
      // The doubles reach AddRealPoint whole and only the difference from the first point is
      // narrowed; a float near 4500000 has steps of 0.5.
      AddRealPoint(Real(f[0]), Real(f[1]), Real(f[2]), last.intensity, ColourWord(last.red, last.green, last.blue, 0));
    }
    if (progress.IsCancelled()) break;
  }
  return 1;
}

int CScannerPointsCloud::ImportPTX(std::istream& in, IScannerImportLog* log) {
  StartReading();
  PointFields last;
  std::string line, rows;
  while (std::getline(in, line) && std::getline(in, rows)) {
    // Widened before the product: 100000 by 50000 is 5000000000, beyond 32 bits.
    const std::uint64_t n = std::uint64_t(std::uint32_t(Whole(line))) * std::uint32_t(Whole(rows));
    if (n == 1) {
      std::getline(in, line);
      continue;
    }
    if (n == 0) continue;
    BlockProgress progress(log, n, BlockLine(n));
    for (int i = 0; i < kPtxHeaderLines; ++i) std::getline(in, line);
    CMat4x4 m;
    for (int row = 0; row < kPtxMatrixRows && std::getline(in, line); ++row) {
      const std::vector<std::string> f = Fields(line);
      for (std::size_t column = 0; column < 3; ++column) m.m[row][column] = column < f.size() ? Real(f[column]) : 0;
    }
    for (std::uint64_t i = 0; i < n && progress.Continue(i) && std::getline(in, line); ++i) {
      const std::vector<std::string> f = Fields(line);
      if (f.size() < 3) continue;
      // Each scan goes through its own matrix before the offset is taken off, so all scans of the
      // file share one frame.
      const CVector p = CVector(Real(f[0]), Real(f[1]), Real(f[2])) * m;
      if (f.size() > 3) last.intensity = float(Real(f[3]));
      last.TakeColour(f);
      AddRealPoint(p.x, p.y, p.z, last.intensity, ColourWord(last.red, last.green, last.blue, 0));
    }
    if (progress.IsCancelled()) break;
  }
  return 1;
}

void CScannerPointsCloud::StartReading() {
  m_flagsWord = 0;
  m_colourMode = kColourWord;
  m_offset[0] = m_offset[1] = m_offset[2] = 0;
  m_count = 0;
  m_blocks.clear();
  m_pointSize = 2.0f;
  m_current = nullptr;
  m_fill = 0;
  // Clear leaves this flag alone. It must fall here, or the first point of a second import would
  // not set the offset.
  m_offsetSet = false;
}

int CScannerPointsCloud::Import(const CString& path, IScannerImportLog* log) {
  const std::string name = path.GetString();
  const std::size_t dot = name.rfind('.');
  CString extension = dot == std::string::npos ? CString() : CString(name.substr(dot).c_str());
  extension.MakeLower();
  int result = 0;
  const auto read = [&](int (CScannerPointsCloud::*reader)(std::istream&, IScannerImportLog*)) {
    std::ifstream in(name, std::ios::binary);
    // Thrown before the reader runs StartReading, so a file that cannot be opened leaves the
    // cloud's points as they were.
    if (!in) AfxThrowFileException(CFileException::fileNotFound, -1, path);
    result = (this->*reader)(in, log);
  };
  if (extension == ".pts") read(&CScannerPointsCloud::ImportPTS);
  else if (extension == ".ptx") read(&CScannerPointsCloud::ImportPTX);
  else if (extension == ".las") read(&CScannerPointsCloud::ImportLAS);
  // Adding points does not touch the box, so it is computed once here, also after a cancelled PTS
  // or PTX, which return 1 too.
  if (result) UpdateBoundingCube();
  CString line;
  line.Format("\r\nTotal de puntos importados:\t%s puntos\r\n", scanner_import::Count(m_count).GetString());
  scanner_import::Log(log, line, scanner_import::kStyleHeader);
  line.Format("Espacio en memoria:\t%s KB\r\n", scanner_import::Count(std::uint64_t(GetMemorySize()) / 1024).GetString());
  scanner_import::Log(log, line, scanner_import::kStyleHeader);
  if (log) log->PumpMessages();
  return result;
}
