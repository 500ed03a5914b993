#pragma once
// Small models for the projection tests: flat and tilted quads put into a job, a log that records
// what the job writes and cancels on a chosen call, and the segments handed out.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "OstrelaBIM/Exchange/PolygonsList.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"

namespace projection_test {

struct Segment {
  short kind, color;
  double x1, y1, x2, y2;
  // The same line in x-y within the tolerance, whichever way it runs.
  bool Is(double ax, double ay, double bx, double by, double tolerance = 1e-9) const {
    const auto near = [tolerance](double a, double b) { return std::fabs(a - b) < tolerance; };
    return (near(x1, ax) && near(y1, ay) && near(x2, bx) && near(y2, by)) ||
           (near(x1, bx) && near(y1, by) && near(x2, ax) && near(y2, ay));
  }
};

inline std::vector<Segment> Segments(CPolygonsList& job) {
  std::vector<Segment> out;
  Segment s{};
  while (job.GetNextSegment(&s.kind, &s.color, &s.x1, &s.y1, &s.x2, &s.y2)) out.push_back(s);
  return out;
}

inline int CountOf(const std::vector<Segment>& segments, short kind, double ax, double ay, double bx, double by,
                   double tolerance = 1e-9) {
  return int(std::count_if(segments.begin(), segments.end(),
                           [&](const Segment& s) { return s.kind == kind && s.Is(ax, ay, bx, by, tolerance); }));
}

// The rectangle [x0, x1] x [y0, y1] at depth z, facing the viewer.
inline int AddRectangle(CPolygonsList& job, long key, double x0, double y0, double x1, double y1, double z,
                        short color, int transparent = 0) {
  const CVector corners[4] = {CVector(x0, y0, z), CVector(x1, y0, z), CVector(x1, y1, z), CVector(x0, y1, z)};
  CProjectionStyle style;
  style.color = color;
  return job.AddPolygon(key, corners, 4, CVector(0, 0, 1), style, transparent);
}

inline int AddTriangle(CPolygonsList& job, long key, const CVector& a, const CVector& b, const CVector& c,
                       short color) {
  const CVector corners[3] = {a, b, c};
  CProjectionStyle style;
  style.color = color;
  return job.AddPolygon(key, corners, 3, GetPointsNormal(corners, 3), style, 0);
}

// What the job wrote to its log; it outlives the log, which the job drops when it is cleared.
struct LogRecord {
  bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

  std::vector<std::string> lines;
  std::vector<int> styles;
  std::vector<int> percents;
  std::pair<int, int> range{};
  int calls = 0;
  int cancelOnCall = -1;  // the question about a cancel that answers yes
};

class RecordingLog : public IProjectionLog {
 public:
  explicit RecordingLog(LogRecord& record) : m_record(record) {}
  void AppendText(const CString& text, int style) override {
    m_record.lines.emplace_back(text.GetString());
    m_record.styles.push_back(style);
  }
  void SetRange(int lower, int upper) override { m_record.range = {lower, upper}; }
  void Advance(int percent) override { m_record.percents.push_back(percent); }
  bool IsCancelRequested() override { return ++m_record.calls == m_record.cancelOnCall; }
  void PumpMessages() override {}

 private:
  LogRecord& m_record;
};

inline void BeginRecording(CPolygonsList& job, LogRecord& record) {
  job.BeginCapture(std::make_unique<RecordingLog>(record));
}

}  // namespace projection_test
