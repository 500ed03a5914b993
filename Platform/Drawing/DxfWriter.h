#pragma once
// The exchange-format writer of both engines: every version the export dialogs offer is written
// in the R12 layout, which every later reader takes (layers with colours and line types, blocks
// with their references, 3D faces, lines, 2D and 3D polylines, texts and points), in the
// Windows-1252 texts the system keeps. $EXTMIN/$EXTMAX are the extents of what was written, block
// references included with their blocks placed (each block's base point at the insertion point).
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Drawing/Drawing.h"

namespace kv::drawing {

// A placement by its axes (each scaled) and its origin, as a 4 x 4 matrix's rows hold them.
struct Axes {
  Point x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;
};

class CDxfWriter {
 public:
  CDxfWriter();

  // A layer named by the blocks and entities; the first definition of a name holds. The line
  // type is one of the pattern names the writer defines (CONTINUOUS when empty or unknown).
  void AddLayer(const std::string& name, int colour, const std::string& lineType = {});
  // What is added between the two makes the block's definition, in its own coordinates.
  void BeginBlock(const std::string& name, const Point& base);
  void EndBlock();
  // A flat face of 3 or 4 corners.
  void AddFace(const Point* corners, int count, int colour, const std::string& layer);
  void AddLine(const Point& a, const Point& b, int colour, const std::string& layer, const std::string& lineType = {});
  // A polyline through the points; flat ones lie in z = 0 of the drawing (their z is not read).
  void AddPolyline(const std::vector<Point>& points, bool closed, bool flat, int colour, const std::string& layer,
                   const std::string& lineType = {});
  void AddText(const std::string& text, const Point& at, double height, double degrees, int colour,
               const std::string& layer);
  void AddPoint(const Point& at, int colour, const std::string& layer);
  // A block defined before, placed by the axes; false, nothing added, when the placement is no
  // turn and scaling along the block's own axes (the caller then adds the placed geometry).
  bool AddInsert(const std::string& block, const Axes& placement, const std::string& layer);
  // The direction the drawing is looked at along (from the viewer into the model).
  void SetViewDirection(const Point& direction);
  // Written beside the path and renamed over it; false when the file could not be written.
  bool Save(const std::string& path);

  // A layer or block name as the format allows it: characters it reserves become '_'.
  static std::string SafeName(const std::string& name);
  // The line type names the writer defines, with their patterns, for a pen style of the 2D drawing.
  static const char* LineTypeOfPenStyle(int style);

 private:
  struct Box {
    Point min, max;
    bool empty = true;
    void Include(const Point& p);
  };
  // A block's own extents and the point of it that an insert places at its insertion point.
  struct BlockExtent {
    Box box;
    Point base;
  };
  std::string& Out() { return m_inBlock ? m_blocks : m_entities; }
  void Group(int code, const char* text);
  void Group(int code, const std::string& text) { Group(code, text.c_str()); }
  void Group(int code, int value);
  void Group(int code, double value);
  void PointGroup(int code, const Point& p);
  // Start of an entity: its kind, layer, colour and line type; the layer defined when it was not.
  void Entity(const char* kind, const std::string& layer, int colour, const std::string& lineType = {});
  void Include(const Point& p) { (m_inBlock ? m_blockExtents[m_block].box : m_extent).Include(p); }
  std::string LineType(const std::string& name);

  std::vector<std::pair<std::string, std::pair<int, std::string>>> m_layers;
  std::set<std::string> m_layerNames, m_lineTypes;
  std::map<std::string, BlockExtent> m_blockExtents;
  std::string m_block;
  std::string m_blocks, m_entities;
  bool m_inBlock = false;
  Point m_viewDirection{0, 0, 1};
  Box m_extent;
};

}  // namespace kv::drawing
