// The building database import: the tables in the order layers, blocks, entities, whatever their
// order in the file; doors, windows and shafts fitted into the walls and slabs just made; the
// site taken over; every step written to the log, where the user may cancel.
#include "OstrelaBIM/Document/XMLBuildingDatabaseReader.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/ImportLog.h"
#include "OstrelaBIM/Document/XMLBuildingGeometry.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/AttributesTable.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "OstrelaNum/OstrelaNum.h"

using namespace building_xml;

namespace {

// The log's paragraph styles.
constexpr int kBody = 0, kHeading = 1, kNote = 2, kItem = 3, kWarning = 4, kError = 5;
constexpr UINT kCaption = 15001;

constexpr const char* kFormatError = "\r\nERROR: Formato de fichero no reconocido.\r\n\r\n";
constexpr const char* kOpeningNotFitted = "HUECO: Imposible acoplar.\r\n";
constexpr const char* kOpeningsCategory = "IFC - Huecos";
constexpr const char* kInlineBlocksCategory = "IFC - Referencias";

// Tool data of the entities made from the model's elements.
constexpr int kRoomToolData = 500010, kWallToolData = 500030, kDoorToolData = 500040, kWindowToolData = 500050,
              kPolylineToolData = 501010, kInlineBlockToolData = 501011, kBlockRefToolData = 501012,
              kFlowSegmentToolData = 500110;
// Entities inside a block definition are numbered from here within their set.
constexpr int kFirstLocalNumber = 1000;
// Below this percentage a face stays opaque.
constexpr int kLeastTransparency = 5;

CString Formatted(const char* format, const CString& value) {
  CString text;
  text.Format(format, value.GetString());
  return text;
}

CString Number(double value, int decimals) { return nuConvertFltToIntlStr(value, decimals, 2); }

// Either root name lets the tables be read; with any other, ReadDocument logs the format error
// instead.
bool IsBuildingRoot(const CString& name) { return name == "OSTRELAXMLDataBase" || name == "BentuXMLDataBase"; }

// A zero node means the element has no attributes table, and the entity keeps the attributes it
// was constructed with.
void ReadAttributes(CEntity& entity, DWORD table) {
  if (table) entity.GetAttributes().ReadXml(table);
}

// Must be asked before the entity joins the set: an empty set gives 1000, one that already holds
// three gives 1003.
int LocalNumber(const CEntitySet& set) { return kFirstLocalNumber + set.GetCount(); }

// Lays the points out as the run of coordinates the CLine constructor takes, so two points become
// six numbers: x, y, z, x, y, z.
std::vector<double> Flatten(const std::vector<CVector>& points) {
  std::vector<double> xyz;
  xyz.reserve(3 * points.size());
  for (const CVector& p : points) xyz.insert(xyz.end(), {p.x, p.y, p.z});
  return xyz;
}

}  // namespace

int CXMLBuildingDatabaseReader::Import(const CString& path, CIGDoc& document) {
  std::unique_ptr<IImportLog> log = OpenImportLog(kCaption, nullptr);
  if (!log) return 1;
  return Import(path, document, *log);
}

int CXMLBuildingDatabaseReader::Import(const CString& path, CIGDoc& document, IImportLog& log) {
  // Everything from an earlier run is dropped, so one reader can import several files. The layer
  // map in particular is keyed by Ids that mean something only within one file.
  m_counts = Counts();
  m_read = false;
  m_layers.clear();
  m_created.clear();
  m_document = &document;
  m_log = &log;
  const std::time_t start = std::time(nullptr);
  WriteImportHeader(log, "IMPORTACIÓN DE GEOMETRÍA\r\n\r\n", path, start);
  // Only a cancel at this point answers 0. One that comes later ends the reading, but the
  // conclusion is still written and the answer is 1.
  if (m_log->IsCancelRequested()) return 0;
  if (xmlOpenDocument(path.GetString(), 1)) {
    const DWORD root = xmlGetFirstChildNode(0);
    if (root) ReadDocument(root);
    else WriteLog(kFormatError, kError);
  }
  WriteConclusion();
  m_log->Finish(start, std::time(nullptr));
  return 1;
}

// Messages are pumped after the text is added so that the log window can react to the user before
// the cancel state is read. Callers that can stop early compare the answer with kCancelled; the
// others ignore it.
int CXMLBuildingDatabaseReader::WriteLog(const CString& text, int style) {
  m_log->AppendText(text, style);
  m_log->PumpMessages();
  return m_log->IsCancelRequested() ? kCancelled : kGoOn;
}

// The site is taken over after the tables, also from a root of another name.
void CXMLBuildingDatabaseReader::ReadDocument(DWORD root) {
  double latitude = 0, longitude = 0, north = 0, x = 0, y = 0;
  // The site values are parsed first but handed to the document only after the tables, each one
  // only if it was read, so a missing attribute leaves the document's own value alone.
  const bool hasLatitude = ParseDegrees(Text(root, "Latitude"), latitude);
  const bool hasLongitude = ParseDegrees(Text(root, "Longitude"), longitude);
  const bool hasNorth = xmlGetFloatAttribute(root, "North", north) != 0;
  // The site coordinates are only written to the log, and only when both are there; the document
  // is not given them.
  if (xmlGetFloatAttribute(root, "Site_X", x) && xmlGetFloatAttribute(root, "Site_Y", y)) {
    CString line;
    line.Format("Emplazamiento:\t%s, %s.\r\n", Number(x, 3).GetString(), Number(y, 3).GetString());
    WriteLog(line, kItem);
  }
  WriteLog("\r\n", kBody);
  m_read = IsBuildingRoot(NodeName(root));
  if (m_read) ReadTables(root);
  else WriteLog(kFormatError, kError);
  if (hasLatitude) m_document->SetLatitude(latitude, true);
  if (hasLongitude) m_document->SetLongitude(longitude, true);
  // The file gives north in radians and the document receives degrees, so a value of pi/2 arrives
  // as 90.
  if (hasNorth) m_document->SetNorth(north * 180 / std::numbers::pi, true);
}

void CXMLBuildingDatabaseReader::ReadTables(DWORD root) {
  // ApplyDrawProperties changes the document's colour and current layer for the elements it
  // serves. Both are remembered here and put back after the last table, so the user goes on
  // drawing with the same settings as before the import.
  const short colour = m_document->m_newEntityColour;
  const int layer = m_document->GetCurrentLayerHandle();
  // The tables are collected before any is read because the later ones depend on the earlier:
  // entities find their layer through m_layers, and block references look up their block by name.
  std::vector<DWORD> layerTables, blockTables, entityTables;
  ForEachChild(root, [&](DWORD child, const CString& name) {
    if (name == "LayersTable") layerTables.push_back(child);
    else if (name == "BlocksTable") blockTables.push_back(child);
    else if (name == "EntitiesTable") entityTables.push_back(child);
  });
  for (DWORD table : layerTables) ReadLayersTable(table);
  for (DWORD table : blockTables) ReadBlocksTable(table);
  for (DWORD table : entityTables) ReadEntitiesTable(table);
  m_document->m_newEntityColour = colour;
  m_document->SetCurrentLayer(layer);
  // Covers the handles gathered in m_created, which are rooms, slabs, walls, openings and flow
  // segments. Polylines and block references are added without being listed there.
  if (!m_created.empty()) m_document->EnsureEntitiesVisibility(m_created.data(), int(m_created.size()), 0, 3);
}

void CXMLBuildingDatabaseReader::ReadEntitiesTable(DWORD table) {
  // The stated count only sets the progress range and the message. The loop below follows the
  // actual children, so a wrong or missing count loses no entity, and the range is kept at 1 or
  // more.
  const int count = Int(table, "Count");
  m_log->SetRange(std::max(count, 1));
  bool cancelled = WriteLog("TABLA DE ENTIDADES\r\n\r\n", kHeading) == kCancelled;
  if (count >= 1) {
    CString line;
    line.Format("Importando %d entidad%s...\r\n\r\n", count, count == 1 ? "" : "es");
    // The call stands on the left of the || so that the line is written even when the heading was
    // already answered with a cancel, and that earlier cancel is not lost.
    cancelled = WriteLog(line, kNote) == kCancelled || cancelled;
  }
  if (cancelled) return;
  for (DWORD child = xmlGetFirstChildNode(table); child != 0; child = xmlGetNextSiblingNode(child)) {
    const int result = ReadEntity(child);
    m_log->PumpMessages();
    m_log->Step();
    // The log is asked again because several readers return kGoOn without having written anything,
    // a polyline for example. Entities added before the cancel stay in the document.
    if (result == kCancelled || m_log->IsCancelRequested()) return;
  }
}

// Elements are chosen by node name, and an unknown name is passed over so that the rest of the
// table is still read. Only a cancel is reported upwards; an element that cannot be built also
// answers kGoOn.
int CXMLBuildingDatabaseReader::ReadEntity(DWORD node) {
  const CString name = NodeName(node);
  if (name == "Room") return ReadRoom(node);
  if (name == "Slab") return ReadSlab(node);
  if (name == "Wall") return ReadWall(node);
  if (name == "Block") return ReadInlineBlock(node);
  if (name == "BlockRef") return ReadBlockRef(node);
  if (name == "Polyline") return ReadPolyline(node);
  if (name == "FlowSegment") return ReadFlowSegment(node);
  return kGoOn;
}

// The answers of WriteLog are ignored here, so all six totals are written even after a cancel,
// when they tell how much had been read by then.
void CXMLBuildingDatabaseReader::WriteConclusion() {
  WriteLog("\r\nIMPORTACIÓN CONCLUIDA\r\n\r\n", kHeading);
  const struct {
    const char* format;
    int count;
  } lines[] = {{"%d Definiciones de bloque\r\n", m_counts.blockDefinitions},
               {"%d Espacios\r\n", m_counts.spaces},
               {"%d Cerramientos\r\n", m_counts.walls},
               {"%d Losas\r\n", m_counts.slabs},
               {"%d Bloques\r\n", m_counts.blocks},
               {"%d Referencias de bloque\r\n", m_counts.blockReferences}};
  for (const auto& line : lines) {
    CString text;
    text.Format(line.format, line.count);
    WriteLog(text, kItem);
  }
}

// ---- Layers and block definitions

void CXMLBuildingDatabaseReader::ReadLayersTable(DWORD table) {
  ForEachChild(table, [&](DWORD child, const CString& name) {
    if (name == "Layer") ReadLayer(child);
  });
}

void CXMLBuildingDatabaseReader::ReadLayer(DWORD node) {
  const CString name = Text(node, "Name");
  // A layer without a name is not created and its Id gets no entry in m_layers, so entities that
  // refer to it do not change the current layer.
  if (name.IsEmpty()) return;
  const DrawProperties properties = ReadDrawProperties(node);
  const short colour = short(properties.present ? properties.penColor : 7);
  // Each flag adds its own bit, so a layer that is visible and marked Calc but not locked gets
  // 0x10001.
  const DWORD state = (Flag(node, "Visible") ? 1u : 0u) | (Flag(node, "Locked") ? 2u : 0u) |
                      (Flag(node, "Calc") ? 0x10000u : 0u);
  // Translates the Id used inside the file into what CreateLayer answers for this document. If an
  // Id occurs twice, the later layer replaces the earlier one in the map.
  m_layers[unsigned(Int(node, "Id"))] = m_document->CreateLayer(name, colour, state);
}

void CXMLBuildingDatabaseReader::ReadBlocksTable(DWORD table) {
  const int count = Int(table, "Count");
  m_log->SetRange(std::max(count, 1));
  WriteLog("TABLA DE BLOQUES\r\n\r\n", kHeading);
  if (count > 0) {
    CString line;
    line.Format("Importando %d definici%s de bloque...\r\n\r\n", count, count == 1 ? "ón" : "ones");
    WriteLog(line, kNote);
  }
  // Nothing is checked for a cancel between definitions, so this table is always read to its end
  // and the request is looked at again by the entities table.
  ForEachChild(table, [&](DWORD child, const CString& name) {
    if (name == "Block") ReadBlockDefinition(child);
  });
  WriteLog("\r\n", kHeading);
}

void CXMLBuildingDatabaseReader::ReadBlockDefinition(DWORD node) {
  CString name = Text(node, "Name");
  // A nameless definition is named after its Id, so Id 12 becomes _B12.
  if (name.IsEmpty()) name.Format("_B%d", Int(node, "Id"));
  const CString description = Text(node, "Description"), category = Text(node, "Category");
  CEntitySet set;
  std::vector<CVector> points;
  // Geometry and loose points are gathered locally first, because a block is made only if at least
  // one entity came out of the definition.
  ForEachChild(node, [&](DWORD child, const CString& childName) {
    if (childName == "EntitiesTable") ReadGeometryList(child, set, category == kOpeningsCategory);
    else if (childName == "PointsTable") ReadPoints(child, points);
  });
  if (set.GetCount() > 0) {
    CCategoryTable& categories = m_document->m_blocks.Categories();
    const int categoryId = categories.FindOrCreate(category, 0, categories.GetRootId());
    std::vector<std::unique_ptr<CVector>> extra;
    for (const CVector& p : points) extra.push_back(std::make_unique<CVector>(p));
    // The block table takes ownership only when AddBlock succeeds, and only then is the pointer
    // released. On failure the unique_ptr deletes the block at the end of the statement.
    if (std::unique_ptr<CBlock> block =
            m_document->CreateBlock(name, description, categoryId, CVector(0, 0, 0), &set, extra);
        block && m_document->m_blocks.AddBlock(block.get()))
      block.release();
    ++m_counts.blockDefinitions;
    CString line = description + ".\r\n";
    // The limit counts the full stop and the line end too. A longer line keeps 55 characters and
    // gains five, the dots and a line end, which makes 60 again.
    if (line.GetLength() > 60) line = line.Left(55) + "...\r\n";
    WriteLog(line, kItem);
  }
  // Frees whatever the local set still holds, also when no block was made from it.
  set.DeleteAll();
}

void CXMLBuildingDatabaseReader::ReadGeometryList(DWORD node, CEntitySet& set, bool openings) {
  ForEachChild(node, [&](DWORD child, const CString& name) {
    short colour = 256;
    int transparency = 0, alpha = 0;
    COLORREF rgb = 0;
    const bool coloured = ParseColor(Text(child, "Color"), rgb, alpha);
    if (coloured) {
      // Turns alpha from the 0 to 255 scale into a whole percentage: 128 / 2.55 is 50.2, stored as
      // 50.
      transparency = int(alpha / 2.55);
      // An opaque colour outside the openings category is not looked up, and the entity keeps
      // colour 256. When it is looked up, alpha goes into the top byte, so alpha 128 with rgb
      // 0x0000FF is searched as 0x800000FF.
      if (openings || transparency != 0)
        colour = m_document->m_colours.FindIndex(COLORREF(alpha) << 24 | rgb);
    }
    if (name == "GeomPolyline2D") {
      std::vector<CVector> points;
      bool closed = false;
      CVector normal;
      double elevation = 0;
      ReadPolyline2D(child, points, closed, normal, elevation);
      const std::vector<double> xyz = Flatten(points);
      auto* line = new CLine(xyz.data(), int(points.size()), closed ? 1 : 0);
      line->SetColor(colour);
      line->SetHandle(LocalNumber(set));
      set.AddEntity(line);
    } else if (name == "GeomFace3D") {
      std::vector<CVector> corners;
      ReadPoints(child, corners);
      double faceAlpha = 0;
      // The face's own Alpha counts only when no Color could be parsed. It is a fraction, so 0.5
      // becomes 50 percent.
      if (!coloured && xmlGetFloatAttribute(child, "Alpha", faceAlpha) && faceAlpha > 1e-8)
        transparency = int(faceAlpha * 100);
      if (corners.size() == 3 || corners.size() == 4) {
        // The last corner is always passed as the fourth. With three corners that repeats the
        // third and makes a triangle; with four it is the real fourth corner. Fewer than three
        // corners make no face.
        auto* face = new CFace3D(corners[0], corners[1], corners[2], corners[corners.size() - 1], 0);
        face->SetColor(colour);
        face->SetHandle(LocalNumber(set));
        if (transparency > kLeastTransparency) face->SetTransparency(BYTE(transparency));
        set.AddEntity(face);
      } else if (corners.size() > 4) {
        AddTessellatedFaces(corners, {}, colour, transparency, set);
      }
    } else if (name == "GeomSurface") {
      std::vector<CVector> contour;
      std::vector<std::vector<CVector>> holes;
      bool closed = false;
      CVector normal;
      double elevation = 0;
      ReadJoinedPolylines(child, contour, closed, normal, elevation);
      if (const DWORD table = LastChild(child, "OpeningsTable"))
        ForEachChild(table, [&](DWORD hole, const CString& holeName) {
          // Returning from the lambda only skips this child. Each accepted outline gets its own
          // entry in holes, while closed, normal and elevation are overwritten because nothing
          // below reads them.
          if (holeName != "GeomPolyline2D") return;
          holes.emplace_back();
          ReadPolyline2D(hole, holes.back(), closed, normal, elevation);
        });
      AddTessellatedFaces(contour, holes, colour, transparency, set);
    }
  });
}

// Builds a temporary surface from the contour, cuts the holes as shafts, and lets the surface
// break itself into faces. Those faces are kept in the caller's set with the given colour and
// transparency, and the surface itself disappears on return. The answer is the number of faces
// added.
int CXMLBuildingDatabaseReader::AddTessellatedFaces(const std::vector<CVector>& contour,
                                                    const std::vector<std::vector<CVector>>& holes, short colour,
                                                    int transparency, CEntitySet& set) {
  CreateSharedTessellators();
  CSurface surface(contour);
  surface.SetColor(256);
  surface.RemoveFlags(0x4 | 0x40000000);
  for (const std::vector<CVector>& hole : holes) surface.AddShaft(hole);
  CObArray faces;
  surface.AddFaces(faces);
  int added = 0;
  for (INT_PTR i = 0; i < faces.GetSize(); ++i) {
    auto* face = dynamic_cast<CFace3D*>(faces[i]);
    if (!face) {
      // The array holds bare pointers, so an object that is not a face has to be deleted here,
      // while the faces pass to the set.
      delete faces[i];
      continue;
    }
    face->SetColor(colour);
    if (transparency > kLeastTransparency) face->SetTransparency(BYTE(transparency));
    face->SetHandle(LocalNumber(set));
    set.AddEntity(face);
    ++added;
  }
  return added;
}

// ---- Model entities

void CXMLBuildingDatabaseReader::ApplyDrawProperties(DWORD node) {
  // Works through document state: colour and layer become the current ones, so the readers call
  // this before they add their entity. A layer Id with no entry in m_layers leaves the current
  // layer unchanged.
  const DrawProperties properties = ReadDrawProperties(node);
  m_document->m_newEntityColour = short(properties.penColor);
  if (const auto layer = m_layers.find(unsigned(properties.layerId)); layer != m_layers.end())
    m_document->SetCurrentLayer(int(layer->second));
}

// Takes ownership of the entity in every case: the document gets it, or it is deleted here when
// AddEntity answers 0. After false, callers must not touch any pointer they kept. The building
// argument decides whether the handle joins m_created.
bool CXMLBuildingDatabaseReader::AddToModel(CEntity* entity, int toolData, const CString& label, DWORD attributes,
                                            bool building) {
  entity->SetToolData(toolData);
  entity->SetLabel(label);
  ReadAttributes(*entity, attributes);
  const int handle = m_document->AddEntity(entity, true, nullptr, 0);
  if (!handle) {
    delete entity;
    return false;
  }
  if (building) m_created.push_back(handle);
  return true;
}

int CXMLBuildingDatabaseReader::ReadRoom(DWORD node) {
  ApplyDrawProperties(node);
  const double height = Float(node, "Height");
  std::vector<CVector> contour;
  bool closed = false;
  CVector normal;
  double elevation = 0;
  ReadJoinedPolylines(node, contour, closed, normal, elevation);
  auto prism = std::make_unique<CPrism>(contour, true, height);
  // A contour that gives no usable prism is skipped without a log line or a count; the unique_ptr
  // frees it, and the import goes on with the next element.
  if (prism->IsDegenerate()) return kGoOn;
  if (!AddToModel(prism.release(), kRoomToolData, Text(node, "Name"), FirstChild(node, "AttributesTable"), true))
    return kGoOn;
  ++m_counts.spaces;
  CString line;
  line.Format("Espacio a elevación %s y altura %s.\r\n", Number(elevation, 2).GetString(),
              Number(height, 2).GetString());
  return WriteLog(line, kItem);
}

int CXMLBuildingDatabaseReader::ReadSlab(DWORD node) {
  ApplyDrawProperties(node);
  const double height = Float(node, "Height");
  // Read after ApplyDrawProperties, which has just put the slab's own pen there.
  const short pen = m_document->m_newEntityColour;
  std::vector<CVector> contour;
  bool closed = false;
  CVector normal;
  double elevation = 0;
  ReadJoinedPolylines(node, contour, closed, normal, elevation);
  auto made = std::make_unique<CSurface>(contour);
  if (made->IsDegenerate()) return kGoOn;
  made->SetRenderLevels(0, height, height);
  made->SetRenderColors(pen, pen, pen);
  // The plain pointer is kept because the unique_ptr gives the slab away on the next line and the
  // openings still need it. It is valid only once AddToModel has answered true.
  CSurface* slab = made.get();
  if (!AddToModel(made.release(), Int(node, "ToolData"), Text(node, "Name"), FirstChild(node, "AttributesTable"), true))
    return kGoOn;
  ++m_counts.slabs;
  // Has to be logged before the openings are read, since they reuse the same elevation variable
  // for their own outlines.
  if (WriteLog(Formatted("Losa a elevación %s.\r\n", Number(elevation, 1)), kItem) == kCancelled) return kCancelled;
  const DWORD openings = LastChild(node, "OpeningsTable");
  for (DWORD opening = openings ? xmlGetFirstChildNode(openings) : 0; opening; opening = xmlGetNextSiblingNode(opening)) {
    if (NodeName(opening) != "SlabOpening") continue;
    for (DWORD outline = xmlGetFirstChildNode(opening); outline; outline = xmlGetNextSiblingNode(outline)) {
      if (NodeName(outline) != "GeomPolyline2D") continue;
      std::vector<CVector> points;
      ReadPolyline2D(outline, points, closed, normal, elevation);
      // A shaft is cut only where the slab holds its whole outline.
      if (slab->ContainsPoints(points) && m_document->CreateShaft(points, slab, false)) slab->UpdateDisplayList();
      else if (WriteLog(kOpeningNotFitted, kWarning) == kCancelled) return kCancelled;
    }
  }
  return kGoOn;
}

int CXMLBuildingDatabaseReader::ReadWall(DWORD node) {
  ApplyDrawProperties(node);
  const double thickness = Float(node, "Thickness"), height = Float(node, "Height"),
               eccentricity = Float(node, "Eccentricity");
  std::vector<CVector> base;
  bool closed = false;
  CVector normal;
  double elevation = 0;
  ReadJoinedPolylines(node, base, closed, normal, elevation);
  // A base that supplies no direction gets a vertical wall along +Z, set before the constructor
  // uses the normal.
  if (normal.IsNull()) normal = CVector(0, 0, 1);
  auto made = std::make_unique<CWall>(base, 0, normal, height, thickness, eccentricity);
  if (made->IsDegenerate()) return kGoOn;
  CWall* wall = made.get();
  // A wall without a ToolData attribute falls back on kWallToolData.
  if (!AddToModel(made.release(), Int(node, "ToolData", kWallToolData), Text(node, "Name"),
                  FirstChild(node, "AttributesTable"), true))
    return kGoOn;
  ++m_counts.walls;
  if (WriteLog(Formatted("Cerramiento de %s mts de altura.\r\n", Number(height, 2)), kItem) == kCancelled)
    return kCancelled;
  const DWORD openings = LastChild(node, "OpeningsTable");
  for (DWORD opening = openings ? xmlGetFirstChildNode(openings) : 0; opening; opening = xmlGetNextSiblingNode(opening)) {
    const CString name = NodeName(opening);
    // Children with other names leave this at kGoOn and are skipped.
    int result = kGoOn;
    if (name == "WallOpeningDoor") result = ReadWallOpening(opening, *wall, true, true, thickness + eccentricity);
    else if (name == "WallOpeningWindow") result = ReadWallOpening(opening, *wall, false, true, thickness + eccentricity);
    else if (name == "WallOpening") result = ReadWallOpening(opening, *wall, false, false, thickness + eccentricity);
    if (result == kCancelled) return kCancelled;
  }
  return kGoOn;
}

// Fits an opening into the nearest wall panel. The base line gives the middle point and the width,
// the attributes give height and elevation, and a model opening carries these values to the
// document, which creates the real one. An opening too far from the wall is only logged.
int CXMLBuildingDatabaseReader::ReadWallOpening(DWORD node, CWall& wall, bool door, bool withBlock, double base) {
  CVector start, end;
  if (const DWORD line = LastChild(node, "GeomLine2D")) ReadLine2D(line, start, end);
  // The middle may lie up to 1.5 times the base from the wall, but 1 is always allowed: a base of
  // 0.4 gives 0.6 and so 1, a base of 2 gives 3.
  const double reach = std::max(1.0, 1.5 * base);
  const CVector middle = (start + end) * 0.5;
  // Stays negative when no panel is found, which the next test rejects whatever the distance.
  int panel = -1;
  const double distance = wall.FindNearestPanel(middle, &panel, nullptr, nullptr);
  if (panel < 0 || distance > reach) return WriteLog(kOpeningNotFitted, kWarning);
  std::unique_ptr<CWallOpening> model;
  if (door) model = std::make_unique<CWallOpeningDoor>();
  else model = std::make_unique<CWallOpeningWindow>();
  // A plain WallOpening is handled as a window whose block name is emptied, so it differs from a
  // real window only in this line.
  if (!withBlock) model->SetBlockName(CString());
  model->SetWidth(start.Distance(end));
  model->StoreHeight(Float(node, "Height"));
  model->StoreElevation(Float(node, "Elevation"));
  model->PlaceOnWall(&wall, panel, middle);
  std::unique_ptr<CWallOpening> opening = door ? m_document->CreateWallOpeningDoor(*model, &wall, panel, 0)
                                               : m_document->CreateWallOpeningWindow(*model, &wall, panel, 0);
  // The model is freed on return; only the opening made from it enters the document. If none was
  // made the import simply goes on.
  if (opening)
    AddToModel(opening.release(), door ? kDoorToolData : kWindowToolData, Text(node, "Name"),
               FirstChild(node, "AttributesTable"), true);
  return kGoOn;
}

// Turns geometry written directly in the entities table into a block definition plus one reference
// to it. An element without usable geometry leaves the document as it was.
int CXMLBuildingDatabaseReader::ReadInlineBlock(DWORD node) {
  CString name = Text(node, "Name");
  CEntitySet set;
  ForEachChild(node, [&](DWORD child, const CString& childName) {
    if (childName == "EntitiesTable") ReadGeometryList(child, set, false);
  });
  int result = kGoOn;
  if (set.GetCount() > 0) {
    ApplyDrawProperties(node);
    CBoundingCube box;
    set.UpdateBoundingCube(box);
    const CVector insertion = box.GetBottomCenter();
    CMat4x4 toOrigin, placement;
    // The geometry moves so that the bottom centre of its box lies at the origin, and the
    // reference moves it back. With a bottom centre of (10, 5, 2), a point at (11, 5, 2) is stored
    // as (1, 0, 0) and is shown where it was.
    toOrigin.m[3][0] = -insertion.x, toOrigin.m[3][1] = -insertion.y, toOrigin.m[3][2] = -insertion.z;
    placement.m[3][0] = insertion.x, placement.m[3][1] = insertion.y, placement.m[3][2] = insertion.z;
    CPtrArray entities;
    set.GetEntities(entities);
    for (INT_PTR i = 0; i < entities.GetSize(); ++i) static_cast<CEntity*>(entities[i])->Transform(toOrigin);
    CString blockName;
    // The block is named from the next block handle, such as IFC37 for 37. The element's own name
    // serves as the description and as the label of the reference, and a nameless element uses the
    // block name for both.
    blockName.Format("IFC%d", m_document->m_blocks.GetNextHandle());
    if (name.IsEmpty()) name = blockName;
    CCategoryTable& categories = m_document->m_blocks.Categories();
    const int categoryId = categories.FindOrCreate(kInlineBlocksCategory, 0, categories.GetRootId());
    std::vector<std::unique_ptr<CVector>> noPoints;
    std::unique_ptr<CBlock> block = m_document->CreateBlock(blockName, name, categoryId, CVector(0, 0, 0), &set, noPoints);
    if (block && m_document->m_blocks.AddBlock(block.get())) {
      // The block now belongs to the table, so it is released before the reference is built on it.
      // It stays there even if the reference cannot be added.
      CBlock& filed = *block.release();
      if (AddToModel(new CBlockRef(filed, placement), kInlineBlockToolData, name, FirstChild(node, "AttributesTable"),
                     false)) {
        ++m_counts.blocks;
        result = WriteLog(Formatted("Bloque %s.\r\n", name.Left(20)), kItem);
      }
    }
  }
  set.DeleteAll();
  return result;
}

int CXMLBuildingDatabaseReader::ReadBlockRef(DWORD node) {
  const CString name = Text(node, "Name");
  // Finds only blocks that are already in the document, which is why the block tables are read
  // first. A reference to an unknown name is skipped before colour and layer are touched.
  CBlock* block = m_document->m_blocks.FindBlockByName(Text(node, "BlockName"));
  if (!block) return kGoOn;
  const DWORD matrix = LastChild(node, "GeomMatrix3D");
  // Without a matrix the reference takes a default-constructed placement.
  const CMat4x4 placement = matrix ? ReadMatrix(matrix) : CMat4x4();
  ApplyDrawProperties(node);
  if (!AddToModel(new CBlockRef(*block, placement), kBlockRefToolData, name, FirstChild(node, "AttributesTable"),
                  false))
    return kGoOn;
  ++m_counts.blockReferences;
  return WriteLog(Formatted("Referencia de bloque %s.\r\n", name.Left(20)), kItem);
}

int CXMLBuildingDatabaseReader::ReadPolyline(DWORD node) {
  ApplyDrawProperties(node);
  std::vector<CVector> points;
  bool closed = false;
  CVector normal;
  double elevation = 0;
  if (const DWORD polyline = LastChild(node, "GeomPolyline2D")) ReadPolyline2D(polyline, points, closed, normal, elevation);
  const std::vector<double> xyz = Flatten(points);
  // The 0 stands for the attributes node, so a polyline gets its label but no attributes. It is
  // neither counted nor logged.
  AddToModel(new CLine(xyz.data(), int(points.size()), closed ? 1 : 0), kPolylineToolData, Text(node, "Name"), 0,
             false);
  return kGoOn;
}

int CXMLBuildingDatabaseReader::ReadFlowSegment(DWORD node) {
  ApplyDrawProperties(node);
  CVector start, end;
  if (const DWORD line = LastChild(node, "GeomLine3D")) ReadLine3D(line, start, end);
  // Tool data, label and attributes are set by hand because the segment does not go through
  // AddToModel. They must be in place before AddLine takes it.
  auto* segment = new CLine(start, end);
  segment->SetToolData(kFlowSegmentToolData);
  segment->SetLabel(Text(node, "Name"));
  ReadAttributes(*segment, FirstChild(node, "AttributesTable"));
  std::vector<int> added;
  // AddLine reports its results as a list of handles, so all of them are added to m_created. On
  // failure the segment still belongs to this method and is deleted.
  if (!m_document->AddLine(segment, added, false, true, nullptr, 0)) {
    delete segment;
    return kGoOn;
  }
  m_created.insert(m_created.end(), added.begin(), added.end());
  return kGoOn;
}
