#pragma once
// The model space of a drawing as the shapes an engine takes: every block reference replaced by
// its block's shapes placed (nested ones, arrays and scalings included), the coordinates in
// metres, by-block colours and the layer "0" of a block's shapes taken from its reference.
#include <functional>
#include <map>
#include <string>

#include "Platform/Drawing/Drawing.h"

namespace kv::drawing {

// At most this many shapes come out of one drawing; a drawing that places more is refused.
inline constexpr std::size_t kMostShapes = 20'000'000;
// Block references are placed nested to this depth; deeper ones are left out and named.
inline constexpr int kDeepestNesting = 64;

// Each shape in the drawing's order, in world coordinates; false, and nothing more handed, when
// the placed blocks would make more than the most shapes (the message says so). Otherwise the
// message names what was left out (references nested too deep or into a block they are inside,
// shapes placed beyond any coordinate a double holds), or is empty.
bool Explode(const Drawing& drawing, const std::function<void(const Entity&)>& take, std::string& message);

// The count of shapes Explode hands out, or more than the most when it would refuse.
std::size_t CountShapes(const Drawing& drawing);

}  // namespace kv::drawing

namespace kv::drawing {

// The message naming the kinds left out with their counts ("2 DIMENSION, 1 IMAGE"), or empty.
std::string UnreadMessage(const std::map<std::string, int>& unread);

// What an engine left out of a drawing, or took with less than the file gives, for the one
// message at the end: kinds it has no entity for, fills it drew as their outlines (by pattern)
// and the widths of polylines (by kind), its polylines having none.
struct Leftovers {
  std::map<std::string, int> kinds, fills, widths;
  // A shape taken: its width counted when it has one, its fill when only its outlines came in.
  void Took(const Entity& shape, bool outlinesOnly);
  // One line of each (see UnreadMessage), or empty.
  std::string Message() const;
};

// What an import says once the file is read and its blocks placed, a line each: the paper-space
// entities left out, the references placing left out (Explode's message) and what the engine left
// out; when no shape came in and none of these says why, that the drawing is empty; else empty.
std::string ImportMessage(const Drawing& drawing, const std::string& placing, const Leftovers& leftovers, bool noShape);

}  // namespace kv::drawing
