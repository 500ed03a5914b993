#pragma once
// A drawing as the exchange formats hand it over, apart from either engine: layers, blocks and
// the entities of the model space. Texts are Windows-1252, as every text inside the system.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kv::drawing {

struct Point {
  double x = 0, y = 0, z = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Colour indexes of the format: 1 to 255, 0 by block, 256 by layer.
inline constexpr int kByBlock = 0, kByLayer = 256;

// A true colour (group 420) as 0xRRGGBB; it stands for the index colour when present.
inline constexpr int kNoTrueColour = -1;

struct Layer {
  std::string name;
  int colour = 7;
  std::string lineType = "CONTINUOUS";
  // Layer states: a frozen layer (flag 1 of group 70) or an off one (a negative colour) is not
  // shown, its entities kept.
  bool frozen = false, off = false;
  int trueColour = kNoTrueColour;
};

// What an engine is handed. Curves come as polylines, faces with 3 or 4 corners, and a block
// reference (only in a block or the model space read from the file, never after Explode) by name
// with its placement.
enum class Shape { Polyline, Face, Text, Point, Insert, Hatch };

struct Insert {
  std::string block;
  Point at;
  Point scale{1, 1, 1};
  double angle = 0;  // degrees about the extrusion direction
  Point extrusion{0, 0, 1};
  int columns = 1, rows = 1;
  double columnSpacing = 0, rowSpacing = 0;
};

// A hatch's fill: solid, or a pattern of the file's name at its angle (degrees) and scale, the
// length of one unit of the pattern's standard (inch) definition.
struct Fill {
  bool solid = true;
  std::string pattern = "SOLID";
  double scale = 1, angle = 0;
};

// How a text sits on its point: horizontally left, centred or right of it; a TEXT's point is on
// its base line (its vertical alignment already applied), an MTEXT's is its attachment point.
enum class TextAlign { Left, Centre, Right };
enum class TextVertical { Top, Middle, Bottom };

struct Entity {
  Shape shape = Shape::Polyline;
  std::string kind;  // the file's name of the entity ("LINE", "ARC", "HATCH" ...)
  std::string layer = "0";
  int colour = kByLayer;
  int trueColour = kNoTrueColour;
  std::string lineType;  // empty: the layer's
  std::vector<Point> points;  // a polyline's vertices, a face's corners, a text's or a point's place
  bool closed = false;
  // Texts: the text (lines apart by '\n' in a multiline one), its height and its angle in degrees.
  std::string text;
  double height = 0, angle = 0;
  TextAlign align = TextAlign::Left;
  TextVertical vertical = TextVertical::Top;  // an MTEXT's
  // A TEXT between two points (aligned or fitted) has the end of its base line as points[1]; a
  // fitted one keeps its height, an aligned one takes the height its width between them gives.
  bool fitted = false;
  // A polyline's width (its constant one, or the widest of its vertices'); an MTEXT's column width
  // (0: as wide as its lines).
  double width = 0;
  // A hatch: its fill, and the point count of each of its closed outlines, which follow one
  // another in points.
  Fill fill;
  std::vector<std::size_t> loops;
  Insert insert;
};

struct Block {
  std::string name;
  Point base;
  std::vector<Entity> entities;
};

struct Drawing {
  std::vector<Layer> layers;
  std::map<std::string, Block> blocks;
  std::vector<Entity> entities;
  // Metres per drawing unit from the file's units; 1 when it names none.
  double metresPerUnit = 1;
  // Entities of kinds the reader has no shape for, by name.
  std::map<std::string, int> unread;
  // Entities of paper space (a layout's sheet), left out.
  int paperSpace = 0;
};

// The names of the layers a frozen or off state hides: an engine shows their entities nowhere.
inline std::set<std::string> HiddenLayers(const Drawing& drawing) {
  std::set<std::string> hidden;
  for (const Layer& layer : drawing.layers)
    if (layer.frozen || layer.off) hidden.insert(layer.name);
  return hidden;
}

}  // namespace kv::drawing
