// A SketchUp model imported into the document: the document's part of the import (layers,
// colours, textures, the block and its insertion, the site), the model read by the exchange
// context.
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Exchange/SKPContext.h"
#include "OstrelaBIM/Exchange/SKPImport.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/Texture.h"

namespace {

// The block-reference insertion tool, which places the imported block.
constexpr int kBlockRefTool = 14;
constexpr char kSketchUpCategory[] = "SketchUp";
// A layer made by the import: shown in every pane, or in none.
constexpr DWORD kShownInPanes = 0x7;
constexpr short kByLayer = 256;

class CSketchUpImportDocument : public ISKPImportDocument {
 public:
  explicit CSketchUpImportDocument(CIGDoc& document) : m_document(document) {}

  short NearestColorIndex(COLORREF rgb) const override { return m_document.GetColorTable()->FindIndex(rgb); }
  CLayer* GetOrCreateLayer(const CString& name, short color, bool visible) override {
    return m_document.FindOrCreateLayer(name, color, visible ? kShownInPanes : 0);
  }
  CLayer* GetCurrentLayer() override { return m_document.m_layers.GetCurrentLayer(); }
  short GetCurrentColor() const override { return m_color; }
  void SetCurrentColor(short color) override { m_color = color; }
  void AddEntity(CEntity* entity, CLayer* layer) override {
    entity->SetColor(m_color);
    if (!m_document.AddEntity(entity, false, layer, 0)) delete entity;
  }
  int FindTexture(const CString& name) const override {
    const CTexture* texture = m_document.m_textures.FindByName(name.GetString());
    return texture ? texture->GetId() : 0;
  }
  int LoadTexture(const CString& name, const CString& path) override {
    return m_document.m_textures.AddFromFile(path, name, 0);
  }
  bool HasBlockNamed(const CString& name) const override {
    return m_document.m_blocks.FindBlockByName(name) != nullptr;
  }
  std::unique_ptr<CBlock> CreateBlock(const CString& name, const CString& description) override {
    const int category = m_document.m_blocks.Categories().FindOrCreate(kSketchUpCategory, 0, 0);
    std::vector<std::unique_ptr<CVector>> none;
    return m_document.CreateBlock(name, description, category, CVector(0, 0, 0), nullptr, none);
  }
  bool AddBlock(std::unique_ptr<CBlock> block) override {
    CBlock* added = block.release();
    if (m_document.m_blocks.AddBlock(added)) return true;
    delete added;
    return false;
  }
  void StartBlockInsertion(const CString& name) override {
    m_document.m_blocks.SetCurrentBlockName(name);
    m_document.m_blocks.SetCurrentCategory(0);
    m_document.SetToolData(kBlockRefTool, 0);
    m_document.SetCurrentTool(kBlockRefTool, 1);
    m_document.m_blocks.SetCurrentBlockName(CString());
  }
  void SetSiteLocation(double latitude, double longitude) override {
    m_document.SetLatitude(latitude, true);
    m_document.SetLongitude(longitude, true);
  }
  void SetNorth(double degrees) override { m_document.SetNorth(degrees, true); }

 private:
  CIGDoc& m_document;
  short m_color = kByLayer;
};

}  // namespace

BOOL CIGDoc::ImportSKPFile(const CString& source, CSKPContext* context) {
  CSKPContext own;
  CSKPContext& reader = context ? *context : own;
  CSketchUpImportDocument document(*this);
  const bool wasEmpty = m_layers.GetEntityCount() == 0;
  if (!reader.ReadModel(source, document)) return FALSE;
  // A block waits for the insertion tool; the other modes changed the model, which the views
  // then show, whole when it was empty before.
  if (RememberedSKPImportOptions().mode != 0) FitViews(wasEmpty);
  RefreshAfterImport();
  return TRUE;
}
