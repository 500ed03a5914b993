// libFuzzer target of the drawing converter's reader: any bytes as an exchange file. The reader
// ends; a refused file says why and leaves the drawing as it was; one that reads places its
// blocks within the bound on shapes, every shape with finite coordinates. Seeded with
// tests/fuzz/seeds (plans written by ezdxf of each version, one with layouts, a drawing written by
// our own writer, and a damaged file of each kind: count claims, nesting, blocks inserting
// themselves, only EOF); run with -dict=Platform/Drawing/tests/fuzz/dxf.dict.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Platform/Drawing/DxfReader.h"
#include "Platform/Drawing/Explode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kv::drawing;
  Drawing drawing;
  drawing.layers.push_back({"Anterior", 1, "CONTINUOUS"});
  const ReadResult read = ReadDxf(std::string_view(reinterpret_cast<const char*>(data), size), drawing);
  if (!read.ok) {
    if (read.message.empty() || drawing.layers.size() != 1 || drawing.layers[0].name != "Anterior") std::abort();
    return 0;
  }
  // Arrays of placed blocks are bounded by the count, not walked: keep the runs quick.
  if (CountShapes(drawing) > 200'000) return 0;
  std::string message;
  std::size_t shapes = 0;
  Explode(drawing,
          [&](const Entity& e) {
            ++shapes;
            for (const Point& p : e.points)
              if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) std::abort();
          },
          message);
  if (shapes > kMostShapes) std::abort();
  return 0;
}
