#pragma once
// The plan of colours, layer states, characters and attributes (tests/data/attributes.py) and
// ezdxf's own reading of it, for the tests of every engine that reads it.
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Drawing/tests/EzdxfPlans.h"

namespace ezdxf_attributes {

// A marker line, by the x it starts at: its colour as placed (0 to 256) and true colour (-1 none).
struct Line {
  double x = 0;
  int colour = 256, trueColour = -1;
  std::string layer;
};
struct Layer {
  std::string name;
  int colour = 7, trueColour = -1;
  bool frozen = false, off = false;
};
// A text as the file places it (attributes of references included), in Windows-1252 with the
// characters it has no byte for as \U+XXXX.
struct Text {
  double x = 0, y = 0, height = 0;
  std::string text;
};

struct Plan {
  std::filesystem::path path;
  std::vector<Line> lines;
  std::vector<Layer> layers;
  std::vector<Text> texts;

  const Layer* FindLayer(const std::string& name) const {
    for (const Layer& layer : layers)
      if (layer.name == name) return &layer;
    return nullptr;
  }
};

inline std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

// What the script prints for its arguments.
inline Plan Printed(const std::string& script, const std::string& arguments) {
  Plan plan;
  FILE* out = popen((std::string(ezdxf_plans::kPython) + " '" + script + "' " + arguments).c_str(), "r");
  if (!out) return plan;
  char buffer[1024];
  while (std::fgets(buffer, sizeof buffer, out)) {
    std::istringstream line(buffer);
    std::string kind;
    line >> kind;
    if (kind == "LINE") {
      Line l;
      line >> l.x >> l.colour >> l.trueColour >> l.layer;
      plan.lines.push_back(l);
    } else if (kind == "LAYER") {
      Layer l;
      line >> l.name >> l.colour >> l.trueColour >> l.frozen >> l.off;
      plan.layers.push_back(l);
    } else if (kind == "TEXT") {
      Text t;
      std::string hex;
      line >> t.x >> t.y >> t.height >> hex;
      t.text = FromHex(hex);
      plan.texts.push_back(t);
    }
  }
  pclose(out);
  return plan;
}

// Writes the plan of the version (R12, R2000, R2007, R2018) into the folder through the script
// (tests/data/attributes.py) and reads back what ezdxf finds in it.
inline Plan Write(const std::string& script, const std::string& version, const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / ("attributes_" + version + ".dxf");
  Plan plan = Printed(script, version + " '" + path.string() + "'");
  plan.path = path;
  return plan;
}

// What ezdxf finds in a file written elsewhere, as the plan's reading.
inline Plan Read(const std::string& script, const std::filesystem::path& path) {
  Plan plan = Printed(script, "--read '" + path.string() + "'");
  plan.path = path;
  return plan;
}

}  // namespace ezdxf_attributes
