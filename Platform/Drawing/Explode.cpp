/*
 * Flattens a drawing's nested block references into placed shapes and words what was left out.
 * Explode first runs CountShapes, a walk without a receiver, so that a drawing over the limit is
 * refused before any shape is handed over; a second walk then places and delivers. Placements
 * multiply on the way down, starting from the scaling to metres, while layer and colour come down
 * resolved from the enclosing reference. Both walks use CExploder, whose counters and set of open
 * blocks belong to one walk. The message functions at the end turn counts into text, one line per
 * subject.
 */
#include "Platform/Drawing/Explode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "Platform/Drawing/Curves.h"
#include "Platform/Drawing/DrawingTexts.h"

namespace kv::drawing {

namespace {

// An affine placement: the columns of its axes and its origin.
struct Placement {
  Point x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;

  Point Apply(const Point& p) const {
    return {origin.x + p.x * x.x + p.y * y.x + p.z * z.x, origin.y + p.x * x.y + p.y * y.y + p.z * z.y,
            origin.z + p.x * x.z + p.y * y.z + p.z * z.z};
  }
  // Directions leave out the origin; Apply is for points. Mixing them up would shift axes by the
  // insertion point.
  Point Turn(const Point& v) const { return {v.x * x.x + v.y * y.x + v.z * z.x, v.x * x.y + v.y * y.y + v.z * z.y, v.x * x.z + v.y * y.z + v.z * z.z}; }
  // This placement after the other one (the other applied first).
  Placement After(const Placement& inner) const {
    return {Turn(inner.x), Turn(inner.y), Turn(inner.z), Apply(inner.origin)};
  }
};

// As the outermost placement this converts lengths too: at 0.001 metres per unit, a text height of
// 250 comes out as 0.25.
Placement Scaling(double s) { return {{s, 0, 0}, {0, s, 0}, {0, 0, s}, {}}; }

// Where a reference places the cell (column, row) of its block.
Placement PlacementOf(const Insert& insert, const Point& base, int column, int row) {
  const double a = insert.angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
  // In the reference's object system: turned, with the array's spacing along the turned axes.
  const Point cell{column * insert.columnSpacing, row * insert.rowSpacing, 0};
  const Point at = ObjectToWorld(insert.at, insert.extrusion);
  const Point ox = ObjectToWorld({c, s, 0}, insert.extrusion), oy = ObjectToWorld({-s, c, 0}, insert.extrusion),
              oz = ObjectToWorld({0, 0, 1}, insert.extrusion);
  const auto scaled = [](const Point& v, double k) { return Point{v.x * k, v.y * k, v.z * k}; };
  Placement p{scaled(ox, insert.scale.x), scaled(oy, insert.scale.y), scaled(oz, insert.scale.z), {}};
  // The cell goes through the unscaled axes, so spacing isn't multiplied by the reference's scale:
  // column 1 with spacing 5 lies 5 along the turned x axis even at scale 2.
  const Point shift = Placement{ox, oy, oz, at}.Apply(cell);
  const Point movedBase = p.Turn(base);
  // Makes the block's base point land on the cell's insertion point. With base (1,0,0), scale 2,
  // no turn and insertion at (10,0,0), the origin is 8, and the base goes to 8 + 2 = 10.
  p.origin = {shift.x - movedBase.x, shift.y - movedBase.y, shift.z - movedBase.z};
  return p;
}

// What a block's shapes take from their reference, already resolved against the references around
// it, so one level is enough to look at.
struct Inherited {
  std::string layer;
  int colour = kByLayer, trueColour = kNoTrueColour;
};

// A by-block colour is the reference's, its true colour included; a true colour of its own stands.
void TakeColour(int& colour, int& trueColour, const Inherited& from) {
  if (colour != kByBlock || trueColour != kNoTrueColour) return;
  colour = from.colour;
  trueColour = from.trueColour;
}

// One walk over a drawing; with a null receiver it only counts. The drawing and the receiver are
// held by reference and pointer and must outlive it, and the drawing's blocks must stay unchanged
// meanwhile, since open blocks are known by address.
class CExploder {
 public:
  CExploder(const Drawing& drawing, const std::function<void(const Entity&)>* take) : m_drawing(drawing), m_take(take) {}

  // Goes depth first in file order. False means the limit was passed and ends the whole walk,
  // leaving blocks marked as open, so the object can't be walked again after that.
  bool Walk(const std::vector<Entity>& entities, const Placement& placement, const Inherited* from, int depth) {
    for (const Entity& entity : entities) {
      if (entity.shape != Shape::Insert) {
        // Counted whether or not there is a receiver, and before Take judges the coordinates, so
        // both passes reach the same count.
        if (++m_count > kMostShapes) return false;
        if (m_take) Take(Placed(entity, placement, from));
        continue;
      }
      const auto block = m_drawing.blocks.find(entity.insert.block);
      // Enters marks the block as open, so it has to come last here and be matched by the erase
      // after the cells. A name with no block is skipped without a note.
      if (block == m_drawing.blocks.end() || !Enters(block->second, depth)) continue;
      const Inherited inherited = Inheriting(entity, from);
      const Insert& insert = entity.insert;
      // Counted before walking, so a huge array is refused without being walked.
      const std::size_t cells = std::size_t(insert.columns) * std::size_t(insert.rows);
      if (cells > kMostShapes || (cells > 1 && m_count + cells > kMostShapes)) return false;
      for (int row = 0; row < insert.rows; ++row)
        for (int column = 0; column < insert.columns; ++column)
          if (!Walk(block->second.entities, placement.After(PlacementOf(insert, block->second.base, column, row)),
                    &inherited, depth + 1))
            return false;
      // Closed once all cells are done, so that a later reference beside this one can enter the
      // same block again.
      m_open.erase(&block->second);
    }
    return true;
  }
  std::size_t Count() const { return m_count; }

  // What the walk left out, for the import's message; empty when it placed every reference.
  std::string Notes() const {
    std::string notes;
    char line[512];
    if (m_tooDeep) {
      std::snprintf(line, sizeof line, texts::kNestedTooDeep, kDeepestNesting, m_tooDeep, m_firstTooDeep.substr(0, 200).c_str());
      notes = line;
    }
    if (m_beyondReach) {
      std::snprintf(line, sizeof line, texts::kBeyondReach, m_beyondReach);
      notes += (notes.empty() ? "" : "\n") + std::string(line);
    }
    if (!m_insertingThemselves.empty()) {
      std::string names;
      for (const std::string& name : m_insertingThemselves) names += (names.empty() ? "" : ", ") + name;
      // Cut so that the names leave room in the 512-byte line for the wording around them.
      if (names.size() > 300) names = names.substr(0, 300) + "...";
      std::snprintf(line, sizeof line, texts::kInsertsItself, names.c_str());
      notes += (notes.empty() ? "" : "\n") + std::string(line);
    }
    return notes;
  }

 private:
  // Whether a reference at this depth enters its block: not beyond the deepest nesting, and not
  // into a block it is already inside (one that inserts itself, directly or through others).
  bool Enters(const Block& block, int depth) {
    // Model space is depth 0, so references at depths 0 to 63 enter and one at 64 doesn't.
    if (depth >= kDeepestNesting) {
      if (!m_tooDeep++) m_firstTooDeep = block.name;
      return false;
    }
    // A failed insert means the block is already being walked. A block that inserts itself is thus
    // placed once, and its inner reference is skipped.
    if (m_open.insert(&block).second) return true;
    m_insertingThemselves.insert(block.name);
    return false;
  }

  // A shape placed where no double reaches (huge coordinates or scales multiplied) is left out.
  void Take(const Entity& placed) {
    const auto finite = [](const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
    if (std::all_of(placed.points.begin(), placed.points.end(), finite) && std::isfinite(placed.height) &&
        std::isfinite(placed.angle))
      (*m_take)(placed);
    else ++m_beyondReach;
  }

  static Inherited Inheriting(const Entity& reference, const Inherited* from) {
    Inherited inherited{reference.layer, reference.colour, reference.trueColour};
    if (from && inherited.layer == "0") inherited.layer = from->layer;
    if (from) TakeColour(inherited.colour, inherited.trueColour, *from);
    return inherited;
  }
  static Entity Placed(const Entity& entity, const Placement& placement, const Inherited* from) {
    Entity placed = entity;
    for (Point& p : placed.points) p = placement.Apply(p);
    if (from && placed.layer == "0") placed.layer = from->layer;
    if (from) TakeColour(placed.colour, placed.trueColour, *from);
    if (placed.shape == Shape::Text) {
      // Angle and stretch are measured from the entity's own angle, as placed.angle is overwritten
      // here. Under a scale of 2 in x and 1 in y, a text at 0 degrees keeps its height, while one
      // at 90 degrees doubles it.
      placed.angle = Turned(placement, entity.angle, 0);
      placed.height = entity.height * Stretch(placement, entity.angle, 90);
    }
    placed.width = entity.width * Stretch(placement, placed.shape == Shape::Text ? entity.angle : 0, 0);
    if (placed.shape == Shape::Hatch) {
      placed.fill.angle = Turned(placement, entity.fill.angle, 0);
      placed.fill.scale = entity.fill.scale * Stretch(placement, entity.fill.angle, 0);
    }
    return placed;
  }
  // The direction (degrees) of a placed direction given by its angle and a turn from it, and how
  // much the placement stretches it.
  static Point Direction(const Placement& placement, double angle, double turn) {
    const double a = (angle + turn) * M_PI / 180;
    return placement.Turn({std::cos(a), std::sin(a), 0});
  }
  static double Turned(const Placement& placement, double angle, double turn) {
    const Point d = Direction(placement, angle, turn);
    // Taken from the world x and y alone, between -180 and 180 degrees. Mirrored in x, a direction
    // of 30 degrees becomes 150.
    return std::atan2(d.y, d.x) * 180 / M_PI;
  }
  static double Stretch(const Placement& placement, double angle, double turn) {
    const Point d = Direction(placement, angle, turn);
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  }

  const Drawing& m_drawing;
  const std::function<void(const Entity&)>* m_take;
  std::set<const Block*> m_open;
  std::size_t m_count = 0;
  std::size_t m_tooDeep = 0, m_beyondReach = 0;
  std::string m_firstTooDeep;
  std::set<std::string> m_insertingThemselves;
};

}  // namespace

std::size_t CountShapes(const Drawing& drawing) {
  CExploder counter(drawing, nullptr);
  // One more than the limit stands for a refused walk, which is what Explode tests for.
  return counter.Walk(drawing.entities, Scaling(drawing.metresPerUnit), nullptr, 0) ? counter.Count() : kMostShapes + 1;
}

bool Explode(const Drawing& drawing, const std::function<void(const Entity&)>& take, std::string& message) {
  if (CountShapes(drawing) > kMostShapes) {
    message = texts::kTooLarge;
    return false;
  }
  CExploder exploder(drawing, &take);
  // The result needs no check: the counting pass took the same path and stayed within the limit.
  exploder.Walk(drawing.entities, Scaling(drawing.metresPerUnit), nullptr, 0);
  message = exploder.Notes();
  return true;
}

}  // namespace kv::drawing

namespace kv::drawing {

namespace {

// The format takes one string, the list of kinds in the map's sorted order. Counts of zero or less
// are skipped, and with none left the result is empty.
std::string CountsMessage(const char* format, const std::map<std::string, int>& counts) {
  std::string kinds;
  for (const auto& [kind, count] : counts) {
    if (count <= 0) continue;
    if (!kinds.empty()) kinds += ", ";
    kinds += std::to_string(count) + " " + kind;
  }
  if (kinds.empty()) return {};
  char message[2048];
  std::snprintf(message, sizeof message, format, kinds.substr(0, 1900).c_str());
  return message;
}

}  // namespace

std::string UnreadMessage(const std::map<std::string, int>& unread) {
  return CountsMessage(texts::kUnreadKinds, unread);
}

// Called for a shape the engine took; kinds it couldn't take are entered in the map of kinds by
// the caller.
void Leftovers::Took(const Entity& shape, bool outlinesOnly) {
  if (shape.shape == Shape::Hatch && outlinesOnly) ++fills[shape.fill.pattern];
  if (shape.shape == Shape::Polyline && shape.width > 0) ++widths[shape.kind];
}

std::string Leftovers::Message() const {
  std::string message;
  for (const std::string& line : {UnreadMessage(kinds), CountsMessage(texts::kFillsAsOutlines, fills),
                                  CountsMessage(texts::kWidthsLeftOut, widths)})
    if (!line.empty()) message += (message.empty() ? "" : "\n") + line;
  return message;
}

// The notice of an empty drawing appears only when no other line was added, so a drawing with
// nothing but paper-space entities reports those instead.
std::string ImportMessage(const Drawing& drawing, const std::string& placing, const Leftovers& leftovers, bool noShape) {
  std::string message;
  const auto add = [&](const std::string& line) {
    if (!line.empty()) message += (message.empty() ? "" : "\n") + line;
  };
  if (drawing.paperSpace > 0) {
    char line[256];
    std::snprintf(line, sizeof line, texts::kPaperSpaceLeftOut, drawing.paperSpace);
    add(line);
  }
  add(placing);
  add(leftovers.Message());
  // Nothing came in, and nothing above says why.
  if (noShape && message.empty()) message = texts::kEmptyDrawing;
  return message;
}

}  // namespace kv::drawing
