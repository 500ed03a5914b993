// The model, a layer, a block or the selection handed to a drawing writer: layer definitions,
// the definitions of the blocks used, then the entities, the extent and the viewing direction.
#include <set>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/FacetWalk.h"
#include "OstrelaBIM/Entities/Text.h"
#include "OstrelaBIM/Exchange/ColladaWriter.h"
#include "OstrelaBIM/Exchange/DrawingCapture.h"
#include "OstrelaBIM/Exchange/DrawingWriters.h"
#include "OstrelaBIM/Exchange/ExchangeTexts.h"
#include "OstrelaBIM/Exchange/PdfDrawingWriter.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Core/Shell.h"
#include "Platform/Drawing/DxfWriter.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/ProgressDlg.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/SelectExportFile.h"

namespace {

constexpr const char* kDefaultLayer = "0";
constexpr DWORD kVisibleInFirstView = 0x1;

// The names of the blocks an entity places, added once each.
void AddUsedBlocks(const CEntity& entity, std::vector<CString>& names, std::set<CString>& seen) {
  CMapStringToPtr used;
  entity.PlacedQuery9(used);
  for (POSITION pos = used.GetStartPosition(); pos;) {
    CString name;
    void* block = nullptr;
    used.GetNextAssoc(pos, name, block);
    if (seen.insert(name).second) names.push_back(name);
  }
}

class CDrawingWalk {
 public:
  CDrawingWalk(bim::COpenDWG& writer, const CBlockTable& blocks) : m_writer(writer), m_capture(writer), m_blocks(blocks) {}

  // A layer the first view hides is written off.
  void DefineLayer(const CLayer* layer) {
    if (layer) m_writer.AddLayer(layer->GetName(), layer->GetColor(), !(layer->GetFlags(0) & kVisibleInFirstView));
  }
  // Each block after the blocks it places, in its own coordinates (moved by the transform).
  void DefineBlocks(const std::vector<CString>& names, const CMat4x4* transform) {
    m_blocks.WriteBlocksInOrder(
        [&](CBlock& block) {
          m_writer.BeginBlock(block.GetName(), CVector(0, 0, 0));
          m_capture.SetLayer(kDefaultLayer);
          block.VisitEntities([&](const CEntity* part) {
            WriteEntity(*part, kDefaultLayer, transform);
            return true;
          });
          m_writer.EndBlock();
        },
        names);
  }
  // A block's part or a selected entity, when it is shown.
  void WriteEntity(const CEntity& entity, const CString& layer, const CMat4x4* transform = nullptr) {
    if (entity.IsVisible()) Write(entity, layer, transform);
  }
  // A layer writes the entities that the model exports take, and its texts and points, which
  // the other exports leave out as helpers but a drawing shows.
  void WriteLayerEntity(const CEntity& entity, const CString& layer) {
    if (entity.IsExportable()) Write(entity, layer, nullptr);
    else if (entity.IsVisible()) WriteTextOrPoint(entity, layer, nullptr);
  }

 private:
  // A text, or a point without a symbol, as the writer's own text or point; false for the rest
  // (a network's nodes are the joints of its lines, drawn by their symbols alone).
  bool WriteTextOrPoint(const CEntity& entity, const CString& layer, const CMat4x4* transform) {
    const short colour = facets::ResolvedColour(entity);
    if (const auto* text = dynamic_cast<const CText*>(&entity)) {
      // The text's own axes: along the baseline, and upright as high as the text.
      const CMat4x4 placement = text->GetTextMatrix(transform);
      const CVector at = (CVector(0, 0, 0) * placement).CopyAsPoint();
      const CVector baseline = (CVector(1, 0, 0) * placement).CopyAsPoint() - at;
      const CVector up = (CVector(0, CText::kEmHeight, 0) * placement).CopyAsPoint() - at;
      m_writer.AddText(text->GetText(), at, baseline, up, colour, layer);
      return true;
    }
    const auto* point = dynamic_cast<const CPoint3D*>(&entity);
    if (point && !point->IsNode() && !point->HasAttachedSymbol()) {
      const CVector& at = point->GetPositionRef();
      m_writer.AddPoint(transform ? (at * *transform).CopyAsPoint() : at.CopyAsPoint(), colour, layer);
      return true;
    }
    return false;
  }
  // An insert of the entity's block when the writer can place it so, else its faces and lines.
  void Write(const CEntity& entity, const CString& layer, const CMat4x4* transform) {
    if (WriteTextOrPoint(entity, layer, transform)) return;
    if (const auto* reference = dynamic_cast<const CBlockRef*>(&entity); reference && !transform) {
      const CBlock* block = reference->GetBlock();
      if (block && !block->HasParameters() && m_writer.AddInsert(block->GetName(), reference->GetInsertion(), layer))
        return;
    }
    m_capture.SetLayer(layer);
    // The drawing takes the entities as a solid view shows them.
    entity.AddToProjection(m_capture, transform, kViewSolid);
  }

  bim::COpenDWG& m_writer;
  CDrawingCapture m_capture;
  const CBlockTable& m_blocks;
};

// The file written; a file that was not is not an export that succeeded: false, said why.
bool SaveOrSayWhy(bim::COpenDWG& writer) {
  if (writer.Save()) return true;
  if (!writer.Failure().IsEmpty()) AfxMessageBox(writer.Failure(), MB_OK | MB_ICONEXCLAMATION);
  return false;
}

// The walk's progress dialog up with its owner, from 0 to 100 by steps of 1; false without a
// running toolkit.
bool ShowWalkProgress(kv::CProgressDlg& dialog, CWnd* parent) {
  if (!kv::ToolkitRunning() || !dialog.Create(parent)) return false;
  dialog.SetRange(0, 100);
  dialog.SetPos(0);
  dialog.SetStep(1);
  return true;
}

}  // namespace

BOOL CIGDoc::ExportToDrawing(bim::COpenDWG& writer, const DrawingExportRequest& request) {
  bool selectionOnly = false;
  if (request.mayExportSelection && !request.layer && !request.block && !m_selection.IsEmpty())
    selectionOnly = AfxMessageBox(exchange_text::kExportSelectionOnly, MB_YESNO | MB_ICONQUESTION) == IDYES;

  // A host driving projections keeps the walk without a dialog.
  const bool shown = request.progress && !HasDocFlags(kDocProjectionKeepOptions) &&
                     ShowWalkProgress(*request.progress, request.parent);
  const auto advance = [&](int percent) {
    if (shown) request.progress->SetPos(percent);
  };
  CDrawingWalk walk(writer, m_blocks);
  CLayer* defaultLayer = m_layers.FindLayerByName(kDefaultLayer);
  std::vector<CString> blockNames;
  std::set<CString> seen;
  if (request.layer) {
    walk.DefineLayer(defaultLayer);
    walk.DefineLayer(request.layer);
    request.layer->VisitEntities([&](const CEntity* entity) {
      AddUsedBlocks(*entity, blockNames, seen);
      return true;
    });
    walk.DefineBlocks(blockNames, nullptr);
    request.layer->VisitEntities([&](const CEntity* entity) {
      walk.WriteLayerEntity(*entity, request.layer->GetName());
      return true;
    });
  } else if (request.block) {
    walk.DefineLayer(defaultLayer);
    blockNames.push_back(request.block->GetName());
    seen.insert(request.block->GetName());
    request.block->VisitEntities([&](const CEntity* entity) {
      AddUsedBlocks(*entity, blockNames, seen);
      return true;
    });
    walk.DefineBlocks(blockNames, request.blockTransform);
  } else {
    CObArray layers;
    m_layers.ListLayers(layers);
    std::vector<const CEntity*> entities;
    std::set<const CEntitySet*> definedLayers;
    if (selectionOnly) {
      walk.DefineLayer(defaultLayer);
      definedLayers.insert(defaultLayer);
      for (const int handle : m_selection.GetSelectionOrder())
        if (const CEntity* entity = m_layers.FindEntity(handle)) entities.push_back(entity);
      for (const CEntity* entity : entities)
        if (const auto* owner = dynamic_cast<const CLayer*>(entity->GetOwner()); owner && definedLayers.insert(owner).second)
          walk.DefineLayer(owner);
    } else {
      for (INT_PTR i = 0; i < layers.GetSize(); ++i) {
        const auto* layer = static_cast<const CLayer*>(layers[i]);
        walk.DefineLayer(layer);
        advance(int(10 * (i + 1) / layers.GetSize()));
        if (request.visibleLayersOnly && !(layer->GetFlags(0) & kVisibleInFirstView)) continue;
        layer->VisitEntities([&](const CEntity* entity) {
          entities.push_back(entity);
          return true;
        });
      }
    }
    for (const CEntity* entity : entities) AddUsedBlocks(*entity, blockNames, seen);
    if (!blockNames.empty()) walk.DefineBlocks(blockNames, nullptr);
    if (!selectionOnly) advance(50);
    for (std::size_t i = 0; i < entities.size(); ++i) {
      const auto* owner = dynamic_cast<const CLayer*>(entities[i]->GetOwner());
      const CString layer = owner ? owner->GetName() : CString(kDefaultLayer);
      if (selectionOnly) walk.WriteEntity(*entities[i], layer);
      else walk.WriteLayerEntity(*entities[i], layer);
      if (!selectionOnly) advance(50 + int(50 * (i + 1) / entities.size()));
    }
  }
  CVector direction(0, 0, -1);
  if (const CIGView* view = GetView(); view && view->Pane()) view->Pane()->GetViewDirection(direction);
  else m_panes[0].GetViewDirection(direction);
  writer.SetViewDirection(direction);
  return TRUE;
}

BOOL CIGDoc::ExportDrawingFile(const CString& path, int type, CLayer* layer, CBlock* block, const CMat4x4* transform,
                               CWnd* parent) {
  std::unique_ptr<bim::COpenDWG> writer = CreateDrawingWriter(path, type);
  if (!writer) {
    // Said, and FALSE rather than a file never written.
    if (type >= kv::kTipoPrimerDWG && type <= kv::kTipoUltimoDWG) SayDwgNotWritten();
    else AfxMessageBox(exchange_text::kFormatNotAvailable, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  DrawingExportRequest request;
  request.mayExportSelection = true;
  request.layer = layer;
  request.block = block;
  request.blockTransform = transform;
  kv::CProgressDlg progress;
  request.progress = &progress;
  request.parent = parent;
  if (!ExportToDrawing(*writer, request) || !SaveOrSayWhy(*writer)) return FALSE;
  if (const char* notice = kv::drawing::WrittenVersionNotice(type)) AfxMessageBox(notice, MB_OK | MB_ICONINFORMATION);
  return TRUE;
}

BOOL CIGDoc::ExportPDFFile(const CString& path, CWnd* parent) {
  if (m_layers.GetEntityCount() == 0) return FALSE;
  CPdfDrawingWriter writer(path, [this](short colour) { return m_colours.GetRGB(colour); });
  if (!ExportVisibleModel(writer, parent)) return FALSE;
  kv::OpenWithDesktop(path);  // a missing viewer does not undo the export
  return TRUE;
}

BOOL CIGDoc::ExportDrawingOther(const CString& path, CWnd* parent) {
  if (m_layers.GetEntityCount() == 0) return FALSE;
  CColladaWriter writer(path, [this](short colour) { return m_colours.GetRGB(colour); });
  return ExportVisibleModel(writer, parent);
}

BOOL CIGDoc::ExportVisibleModel(bim::COpenDWG& writer, CWnd* parent) {
  DrawingExportRequest request;
  request.visibleLayersOnly = true;
  kv::CProgressDlg progress;
  request.progress = &progress;
  request.parent = parent;
  return ExportToDrawing(writer, request) && SaveOrSayWhy(writer);
}

BOOL CIGDoc::ExportPDF(const CString& path, CWnd* parent) {
  CString target = path;
  int type = kv::kTipoPDF;
  if (!ChooseExportFile(parent, kv::kFamiliaPDF, target, type)) return FALSE;
  return ExportPDFFile(target, parent);
}
