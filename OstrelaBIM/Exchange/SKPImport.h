#pragma once
// What the SketchUp import asks of the document it imports into, the import options remembered
// for the run of the process, and the texts and values the import derives.
#include <memory>

#include "OstrelaBIM/Exchange/SketchUpApi.h"
#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

class CBlock;
class CEntity;
class CLayer;

class ISKPImportDocument {
 public:
  virtual ~ISKPImportDocument() = default;
  // The colour table's index nearest to the colour.
  virtual short NearestColorIndex(COLORREF rgb) const = 0;
  // The layer of the name, made with the colour and visibility when the table has none.
  virtual CLayer* GetOrCreateLayer(const CString& name, short color, bool visible) = 0;
  virtual CLayer* GetCurrentLayer() = 0;
  virtual short GetCurrentColor() const = 0;
  virtual void SetCurrentColor(short color) = 0;
  // Takes the entity into the layer, giving it the current colour.
  virtual void AddEntity(CEntity* entity, CLayer* layer) = 0;
  // The texture table: the id of a name (0 when absent), and a picture file loaded under a name
  // (0 when it cannot be).
  virtual int FindTexture(const CString& name) const = 0;
  virtual int LoadTexture(const CString& name, const CString& path) = 0;
  // Blocks: names taken, a new block in the category "SketchUp" with its insertion point at the
  // origin, the table taking it (false, the block deleted, when it refuses), and the insertion
  // tool started with it.
  virtual bool HasBlockNamed(const CString& name) const = 0;
  virtual std::unique_ptr<CBlock> CreateBlock(const CString& name, const CString& description) = 0;
  virtual bool AddBlock(std::unique_ptr<CBlock> block) = 0;
  virtual void StartBlockInsertion(const CString& name) = 0;
  // The site of the current building, each change reported to the host.
  virtual void SetSiteLocation(double latitude, double longitude) = 0;
  virtual void SetNorth(double degrees) = 0;
};

// The import options the options dialog starts from and keeps, for every import of the process.
struct CSKPImportOptions {
  enum Bits { kAssignLocation = 0x10, kAssignNorth = 0x20, kRecoverTextures = 0x40 };
  int mode = 0;
  int bits = 0;
};
CSKPImportOptions& RememberedSKPImportOptions();

// The model's name from a download address's query: the decoded "title=" piece, else the
// "fn=" piece without ".skp"; empty when neither is there.
CString ModelNameFromQuery(const CString& address);
// The model's name from a local path: the file's name without its four-character extension.
CString ModelNameFromPath(const CString& path);
// The download caption of bytes received out of a total, in the unit the total calls for.
CString DownloadCaption(ULONGLONG received, ULONGLONG total);
// A material's transparency in percent from its opacity (0 to 1): 75 below a quarter, else its
// complement. Entities take it only above 5.
int TransparencyFromOpacity(double opacity);
// A text from the API, UTF-8, as the system keeps it.
CString FromSketchUpText(const std::string& text);
