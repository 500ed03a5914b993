#pragma once
// What ezdxf reads in the plan of placements and outlines (tests/data/geometry.py), for the tests
// of every engine that reads it: the boxes of aligned texts, hatch outlines and spline curves, in
// the file's units (millimetres).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Drawing/tests/EzdxfPlans.h"

namespace ezdxf_plans {

// The tolerance, in the plan's millimetres; and what a curve's chords may add to it where they cut
// across an arc (64 a turn: 1.7 mm on the plan's largest radius, 1.41 m).
inline constexpr double kMm = 2;
inline const double kChordSag = 1414 * (1 - std::cos(M_PI / 64));

struct Xy {
  double x = 0, y = 0;
};

// One line of the script: its kind and layer, its words and its numbers as points.
struct Expected {
  std::string kind, layer;
  std::vector<std::string> words;
  std::vector<Xy> points;
  double value = 0;  // the single number of ELEVATION and WIDTH
};

// The plan of the version written into the folder, and what ezdxf reads in it.
inline std::vector<Expected> WriteGeometry(const std::string& script, const std::string& version,
                                           const std::filesystem::path& path) {
  std::vector<Expected> expected;
  const std::string command = std::string(kPython) + " '" + script + "' " + version + " '" + path.string() + "'";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return expected;
  std::string text;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
  pclose(out);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    Expected e;
    words >> e.kind >> e.layer;
    std::vector<double> numbers;
    for (std::string word; words >> word;) {
      char* end = nullptr;
      const double number = std::strtod(word.c_str(), &end);
      if (end && *end == 0) numbers.push_back(number);
      else e.words.push_back(word);
    }
    if (numbers.size() == 1) e.value = numbers[0];
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) e.points.push_back({numbers[i], numbers[i + 1]});
    expected.push_back(std::move(e));
  }
  return expected;
}

inline double Distance(const Xy& a, const Xy& b) { return std::hypot(a.x - b.x, a.y - b.y); }
inline Xy Middle(const Xy& a, const Xy& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The distance from a point to a polyline (closed: its last vertex joined to its first).
inline double DistanceToPolyline(const Xy& p, const std::vector<Xy>& line, bool closed) {
  double best = line.empty() ? INFINITY : Distance(p, line[0]);
  const std::size_t n = line.size();
  for (std::size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
    const Xy& a = line[i];
    const Xy& b = line[(i + 1) % n];
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
    best = std::min(best, Distance(p, {a.x + t * dx, a.y + t * dy}));
  }
  return best;
}

// The farthest either polyline strays from the other.
inline double Apart(const std::vector<Xy>& a, const std::vector<Xy>& b, bool closed) {
  double worst = 0;
  for (const Xy& p : a) worst = std::max(worst, DistanceToPolyline(p, b, closed));
  for (const Xy& p : b) worst = std::max(worst, DistanceToPolyline(p, a, closed));
  return worst;
}

}  // namespace ezdxf_plans
