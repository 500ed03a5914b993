// Any bytes as a soup of faces, segments, prisms, extrusions and tori in view space, projected
// with or without the coplanar step (the first byte): the job ends, hands out as many segments as
// it collected, each with finite ends, and is empty afterwards.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "OstrelaBIM/Exchange/PolygonsList.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
  bool AtEnd() const { return m_at >= m_size; }
  std::uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
  // A coordinate on a grid of 1/64 within +-512, so that coincidences and collinear points occur.
  double Coordinate() {
    const int value = int(std::int16_t(std::uint16_t(Byte()) | std::uint16_t(Byte()) << 8));
    return value / 64.0;
  }
  CVector Point() {
    const double x = Coordinate(), y = Coordinate();
    return CVector(x, y, Coordinate());
  }

 private:
  const std::uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_at = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Reader in(data + 1, size - 1);
  CPolygonsList job;
  job.SetSkipOptimization(data[0] & 1);
  for (int shape = 0; shape < 64 && !in.AtEnd(); ++shape) {
    const std::uint8_t kind = in.Byte();
    const long key = kind >> 4;
    CProjectionStyle style;
    style.color = short(kind & 3);
    style.transparent = (kind >> 2) & 1;
    style.closed = 1;
    style.backFaces = (kind >> 3) & 1;
    const int count = 2 + in.Byte() % 7;
    std::vector<CVector> points, top;
    for (int i = 0; i < count; ++i) points.push_back(in.Point());
    switch (kind % 5) {
      case 0: {
        std::vector<int> flags;
        for (int i = 0; i < count; ++i) flags.push_back(in.Byte() & 1);
        job.AddPolygonWithFlags(key, points.data(), flags.data(), count, in.Point(), style, style.transparent);
        break;
      }
      case 1: job.AddSegment(key, points[0], points[1], style.color); break;
      case 2:
      case 3: {
        const CVector lift = in.Point();
        for (const CVector& p : points) top.push_back(p + lift);
        if (kind % 5 == 2) job.AddPrism(key, points.data(), top.data(), count, style);
        else job.AddExtrusion(key, points.data(), top.data(), count, style);
        break;
      }
      default: {
        const double outer = 0.1 + in.Byte() / 64.0;
        job.AddTorus(key, points[0], points[1] - points[0], outer + in.Byte() / 16.0, outer, outer * (in.Byte() / 255.0),
                     in.Byte() / 40.0, in.Byte() / 40.0, 3 + in.Byte() % 10, 1 + in.Byte() % 16, nullptr, style);
        break;
      }
    }
  }
  kv::test::CheckOrAbort(job.CalculateSegments(1, 1) == 1, "no cancel without a log");
  short kindOut = 0, color = 0;
  double x1, y1, x2, y2;
  while (job.GetNextSegment(&kindOut, &color, &x1, &y1, &x2, &y2)) {
    kv::test::CheckOrAbort(kindOut == 0 || kindOut == 1, "a segment is visible or hidden");
    kv::test::CheckOrAbort(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2),
                           "finite ends");
  }
  kv::test::CheckOrAbort(job.GetPolygonCount() == 0, "empty once handed out");
  return 0;
}
