#pragma once
// The exchange-format writer of both engines, in the two layouts it has: R12 (AC1009) and 2000
// (AC1015, with the handles, owners, subclass markers, block records and objects that layout
// requires). Layers with colours, line types and states, blocks with their references, 3D faces,
// lines, 2D and 3D polylines, texts and points, in the Windows-1252 texts the system keeps.
// $EXTMIN/$EXTMAX are the extents of what was written, block references included with their blocks
// placed (each block's base point at the insertion point).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Platform/Drawing/Drawing.h"

namespace kv::drawing {

enum class DxfVersion { R12, R2000 };

// The layout written for an export type of the dialogs (1 to 9 DWG, 10 to 18 DXF, each newest
// first: 2018, 2013, 2010, 2007, 2004, 2000, R14, R13, R12): the 2000 layout for 2000 and later,
// which their readers take, and R12 for R14, R13 and R12, whose readers take no 2000 file. A value
// that is no export type asks no version: the newest the writer has.
DxfVersion DxfVersionOfExportType(int type);
// What the user is told after writing a type whose version the writer does not write (one after
// 2000, R14 or R13): the version written instead. Null when the version asked is the one written.
const char* WrittenVersionNotice(int type);

// A placement by its axes (each scaled) and its origin, as a 4 x 4 matrix's rows hold them.
struct Axes {
  Point x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;
};

class CDxfWriter {
 public:
  explicit CDxfWriter(DxfVersion version = DxfVersion::R12);

  // A layer named by the blocks and entities; the first definition of a name holds. The line
  // type is one of the pattern names the writer defines (CONTINUOUS when empty or unknown); a
  // frozen layer is written with flag 1, an off one with its colour negative.
  void AddLayer(const Layer& layer);
  void AddLayer(const std::string& name, int colour, const std::string& lineType = {}) {
    AddLayer(Layer{name, colour, lineType});
  }
  // What is added between the two makes the block's definition, in its own coordinates.
  void BeginBlock(const std::string& name, const Point& base);
  void EndBlock();
  // A flat face of 3 or 4 corners.
  void AddFace(const Point* corners, int count, int colour, const std::string& layer);
  void AddLine(const Point& a, const Point& b, int colour, const std::string& layer, const std::string& lineType = {});
  // A polyline through the points; flat ones lie in z = 0 of the drawing (their z is not read).
  void AddPolyline(const std::vector<Point>& points, bool closed, bool flat, int colour, const std::string& layer,
                   const std::string& lineType = {});
  // A one-line text from its insertion point, in the plane of the normal, turned by the degrees
  // from that plane's x axis as the format defines it (AngleInPlane).
  void AddText(const std::string& text, const Point& at, double height, double degrees, int colour,
               const std::string& layer, const Point& normal = {0, 0, 1});
  void AddPoint(const Point& at, int colour, const std::string& layer);
  // A block defined before, placed by the axes; false, nothing added, when the placement is no
  // turn and scaling along the block's own axes (the caller then adds the placed geometry).
  bool AddInsert(const std::string& block, const Axes& placement, const std::string& layer);
  // The direction the drawing is looked at along (from the viewer into the model).
  void SetViewDirection(const Point& direction);
  // Written beside the path and renamed over it; false, with Failure() saying why and naming the
  // path, when the file could not be written.
  bool Save(const std::string& path);
  const std::string& Failure() const { return m_failure; }

  // A layer or block name as the format allows it: characters it reserves become '_'.
  static std::string SafeName(const std::string& name);
  // The line type names the writer defines, with their patterns, for a pen style of the 2D drawing.
  static const char* LineTypeOfPenStyle(int style);
  // The degrees of a direction in the plane of a normal, from that plane's x axis by the format's
  // arbitrary-axis rule.
  static double AngleInPlane(const Point& direction, const Point& normal);

 private:
  struct Box {
    Point min, max;
    bool empty = true;
    void Include(const Point& p);
  };
  // A block's own extents, the point of it that an insert places at its insertion point, and the
  // handle of its record (2000).
  struct BlockExtent {
    Box box;
    Point base;
    std::string record;
  };
  bool Handles() const { return m_version == DxfVersion::R2000; }
  std::string& Out() { return m_out ? *m_out : m_inBlock ? m_blocks : m_entities; }
  void Group(int code, const char* text);
  void Group(int code, const std::string& text) { Group(code, text.c_str()); }
  void Group(int code, int value);
  void Group(int code, double value);
  void PointGroup(int code, const Point& p);
  // The groups of the 2000 layout alone: a new handle (returned), an owner, a subclass marker.
  std::string Handle(int code = 5);
  void Owner(const std::string& handle);
  void Subclass(const char* name);
  std::string NewHandle();
  // Start of an object of the 2000 layout's tables and objects: its kind, handle and owner.
  std::string Object(const char* kind, const std::string& owner, int handleCode = 5);
  // Start of an entity: its kind, handle and owner, layer, colour and line type, then its
  // subclass; the layer defined when it was not. The entity's handle is returned.
  std::string Entity(const char* kind, const char* subclass, const std::string& layer, int colour,
                     const std::string& lineType = {});
  void Include(const Point& p) { (m_inBlock ? m_blockExtents[m_block].box : m_extent).Include(p); }
  std::string LineType(const std::string& name);
  // The sections of the file, in their order.
  void Header();
  void Tables();
  // A table's start and end; the handle of its entries' owner.
  std::string BeginTable(const char* name, int count, const char* subclass = nullptr);
  void BlockRecords();
  // A block's BLOCK and ENDBLK around its entities.
  void BlockBegin(const std::string& name, const std::string& record, const Point& base);
  void BlockEnd(const std::string& record);
  void Objects();

  DxfVersion m_version;
  std::vector<Layer> m_layers;
  std::set<std::string> m_layerNames, m_lineTypes;
  std::map<std::string, BlockExtent> m_blockExtents;
  std::vector<std::string> m_blockOrder;
  std::string m_block;
  std::string m_blocks, m_entities;
  std::string* m_out = nullptr;  // the text the groups go to while the file is put together
  bool m_inBlock = false;
  Point m_viewDirection{0, 0, 1};
  Box m_extent;
  unsigned m_nextHandle = 1;
  // Handles the 2000 layout's entities refer to before the file is put together.
  std::string m_modelRecord, m_paperRecord, m_modelLayout, m_paperLayout, m_layouts, m_blockRecordTable;
  std::string m_failure;
};

}  // namespace kv::drawing
