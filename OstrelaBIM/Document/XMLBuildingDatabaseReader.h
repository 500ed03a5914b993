#pragma once
// CXMLBuildingDatabaseReader: one XML building database read into the model through OstrelaXML's
// current document: its layers, block definitions and entities (spaces, slabs with their shafts,
// walls with their doors and windows, inline groups, block references, polylines and flow
// segments) and the site, with a running account in the import log.
#include <ctime>
#include <map>
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Geometry/Vector.h"
#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

class CEntity;
class CEntitySet;
class CIGDoc;
class CWall;
class IImportLog;

class CXMLBuildingDatabaseReader {
 public:
  // What the import counted.
  struct Counts {
    int blockDefinitions = 0, spaces = 0, walls = 0, slabs = 0, blocks = 0, blockReferences = 0;
  };

  // 1 when the import ran to its end (an unreadable file too), 0 when the user cancelled right
  // after the log's header, nothing imported. The first form opens the log window.
  int Import(const CString& path, CIGDoc& document);
  int Import(const CString& path, CIGDoc& document, IImportLog& log);
  const Counts& GetCounts() const { return m_counts; }
  // The file opened as a building database (its root of one of the two names).
  bool HasReadDatabase() const { return m_read; }
  // The entities made that count as the building (spaces, slabs, walls, openings, flow segments).
  const std::vector<int>& GetCreatedHandles() const { return m_created; }

 private:
  // Readers answer kGoOn, or kCancelled when the user confirmed a cancel during their work.
  static constexpr int kGoOn = 1, kCancelled = 2;

  int WriteLog(const CString& text, int style);
  void ReadDocument(DWORD root);
  void ReadTables(DWORD root);
  void ReadEntitiesTable(DWORD table);
  void WriteConclusion();

  void ReadLayersTable(DWORD table);
  void ReadLayer(DWORD node);
  void ReadBlocksTable(DWORD table);
  void ReadBlockDefinition(DWORD node);
  void ReadGeometryList(DWORD node, CEntitySet& set, bool openings);
  int AddTessellatedFaces(const std::vector<CVector>& contour, const std::vector<std::vector<CVector>>& holes,
                          short colour, int transparency, CEntitySet& set);

  int ReadEntity(DWORD node);
  int ReadRoom(DWORD node);
  int ReadSlab(DWORD node);
  int ReadWall(DWORD node);
  int ReadWallOpening(DWORD node, CWall& wall, bool door, bool withBlock, double base);
  int ReadInlineBlock(DWORD node);
  int ReadBlockRef(DWORD node);
  int ReadPolyline(DWORD node);
  int ReadFlowSegment(DWORD node);

  // The element's last GeomDrawProperties made the document's current colour and layer.
  void ApplyDrawProperties(DWORD node);
  // The entity with its tool data, label and attributes added to the model; false (the entity
  // deleted) when the model refused it.
  bool AddToModel(CEntity* entity, int toolData, const CString& label, DWORD attributes, bool building);

  CIGDoc* m_document = nullptr;
  IImportLog* m_log = nullptr;
  std::map<unsigned, long> m_layers;  // a Layer's Id -> the model layer's handle
  Counts m_counts;
  bool m_read = false;
  std::vector<int> m_created;
};
