// The model clipboard's paste side: the model's own data read whole into tables of its own and
// merged into the document (textures, parameter tables, blocks and categories, layers), plain
// text laid out as texts in the work plane, a picture as a raster image, and the insertion of
// what was pasted with new handles.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>

#include "OstrelaBIM/Document/ClipboardFormat.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/NodeIndex.h"
#include "OstrelaBIM/Document/PastedKinds.h"
#include "OstrelaBIM/Entities/RasterImage.h"
#include "OstrelaBIM/Entities/Text.h"
#include "OstrelaBIM/Model/BlockDocument.h"
#include "Platform/Core/Exception.h"
#include "Platform/Imaging/PackedDib.h"
#include "Platform/Ui/Clipboard.h"

namespace {

// The flags a pasted entity leaves behind: selected, read-only, synchronised and the marks of
// the operation that copied it.
constexpr DWORD kFlagsClearedByPaste = 0x100 | 0x400 | 0x800000 | 0x20 | 0x80000000;
// And on insertion: read-only, synchronised and hidden.
constexpr DWORD kFlagsClearedByInsertion = 0x400 | 0x100 | 0x1;
constexpr DWORD kPastedCalculationLayer = 0x10001, kPastedLayer = 0x1;
// The text layout: lines 0.3 apart, cells on a 0.6 pitch.
constexpr double kLinePitch = 0.3, kCellPitch = 0.6;
constexpr short kRasterImageColour = 255;

// The model data's four tables, read before anything merges.
struct CPastedTables {
  CTextureTable textures;
  CParamTableSet paramTables;
  CBlockTable blocks;
  CLayerTable layers;

  void Read(CFile& file) {
    CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete, kClipboardArchiveBuffer);
    textures.Serialize(ar);
    paramTables.Serialize(ar);
    blocks.Serialize(ar);
    layers.Serialize(ar);
    ar.Close();
  }
  std::vector<CLayer*> LayersWithEntities() const {
    std::vector<CLayer*> layersWith;
    for (CLayer* layer : layers.GetLayersInOrder())
      if (layer->GetCount() > 0) layersWith.push_back(layer);
    return layersWith;
  }
  std::vector<CEntity*> Entities() const {
    std::vector<CEntity*> entities;
    for (const CLayer* layer : LayersWithEntities()) {
      CPtrArray each;
      layer->GetEntities(each);
      for (INT_PTR i = 0; i < each.GetSize(); ++i) entities.push_back(static_cast<CEntity*>(each[i]));
    }
    return entities;
  }
};

std::vector<BYTE> ReadAll(CFile& file) {
  std::vector<BYTE> bytes(std::size_t(file.GetLength() - file.GetPosition()));
  if (!bytes.empty()) bytes.resize(file.Read(bytes.data(), UINT(bytes.size())));
  return bytes;
}

// The clipboard's first format among the model's, text and a picture, with its bytes; 0 when
// it offers none.
UINT TakeClipboardData(HWND owner, std::vector<BYTE>& bytes) {
  if (!OpenClipboard(owner)) return 0;
  UINT found = 0;
  for (const UINT format : {ModelClipboardFormat(), UINT(CF_TEXT), UINT(CF_DIB)}) {
    HGLOBAL block = GetClipboardData(format);
    if (!block) continue;
    const auto* data = static_cast<const BYTE*>(GlobalLock(block));
    bytes.assign(data, data + GlobalSize(block));
    GlobalUnlock(block);
    found = format;
    break;
  }
  CloseClipboard();
  return found;
}

// "B" of "A\tB" without the tabs and line ends it may carry.
CString CleanCell(const std::string& cell) {
  CString text;
  for (char c : cell)
    if (c != '\t' && c != '\n' && c != '\r') text += c;
  return text;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

namespace {

// The model's own kinds: a text 0.2 high and 0.75 wide on the plane z = 0; a raster image of the
// packed bitmap read as the bitmap file it makes.
CEntity* MakePastedText(const CString& text, const CVector& at) {
  return new CText(text, at, CVector(0, 0, 1), 0.2, 0.75, 0, 0);
}

CEntity* MakePastedImage(std::span<const BYTE> bitmap) {
  const std::vector<BYTE> file = kv::BitmapFileOfPackedDib(bitmap.data(), bitmap.size());
  auto image = std::make_unique<CRasterImage>();
  if (file.empty() || !image->LoadFromMemory(file.data(), file.size())) return nullptr;
  return image.release();
}

}  // namespace

PastedKinds& PastedKindsInstance() {
  static PastedKinds kinds{MakePastedText, MakePastedImage};
  return kinds;
}

PastedKinds SetPastedKinds(PastedKinds kinds) {
  PastedKinds previous = std::move(PastedKindsInstance());
  PastedKindsInstance() = std::move(kinds);
  return previous;
}

const PastedKinds& GetPastedKinds() { return PastedKindsInstance(); }

bool CIGDoc::PasteFromClipboard(std::vector<CEntity*>& entities) {
  std::vector<BYTE> bytes;
  const UINT format = TakeClipboardData(ClipboardOwner(m_control), bytes);
  if (!format) return false;
  // A damaged or foreign block is no paste: the model stays as it was and nothing escapes.
  try {
    CMemFile file(bytes.data(), UINT(bytes.size()));
    if (format == CF_TEXT) return PasteText(file, entities);
    if (format == CF_DIB) return PasteBitmap(file, entities);
    return PasteModelData(file, entities);
  } catch (const CException&) {
  } catch (const std::exception&) {
  }
  return false;
}

bool CIGDoc::PasteModelData(CFile& file, std::vector<CEntity*>& entities) {
  if (file.GetLength() == 0) return false;
  CPastedTables pasted;
  pasted.Read(file);
  const std::vector<CEntity*> pastedEntities = pasted.Entities();
  if (pastedEntities.empty()) return false;

  // Textures: a name the document uses for another picture is renamed; a name it has is its
  // texture, the others are adopted under new ids.
  m_textures.RenameClashes(pasted.textures, nullptr);
  CTextureTable::IdMap textureIds;
  m_textures.Merge(pasted.textures, &textureIds);
  for (CEntity* entity : pastedEntities)
    if (const auto found = textureIds.find(entity->GetTexture()); entity->GetTexture() > 0 && found != textureIds.end())
      entity->SetTexture(found->second);

  // Parameter tables, by the same rules.
  m_paramTables.CollectChangedTables(pasted.paramTables);
  std::map<int, int> tableKeys;
  m_paramTables.MergeTables(pasted.paramTables, tableKeys);
  for (CEntity* entity : pastedEntities) {
    const int key = entity->IsParametricKind() ? entity->ParametricQuery1() : 0;
    if (const auto found = tableKeys.find(key); key > 0 && found != tableKeys.end()) entity->SetParamTableKey(found->second);
  }

  // Blocks: a name the document uses for another block becomes "name_01" (or the next free
  // number); the categories follow by name, blocks the document has are its own.
  std::map<CString, CString> blockNames;
  pasted.blocks.RenameClashingBlocks(m_blocks, &blockNames);
  m_blocks.MergeTable(pasted.blocks, 0, nullptr);
  m_blocks.UpdateBlocks(this);
  for (CEntity* entity : pastedEntities)
    if (const auto found = blockNames.find(entity->GetBlockName()); found != blockNames.end())
      entity->SetBlockName(found->second);

  // Layers by name, made when missing; the entities leave the pasted layers for them.
  for (CLayer* layer : pasted.LayersWithEntities()) {
    const DWORD state = layer->IsCalculationLayer() ? kPastedCalculationLayer : kPastedLayer;
    CLayer* target = FindOrCreateLayer(layer->GetName(), layer->GetColor(), state);
    if (!target) continue;
    CPtrArray each;
    layer->GetEntities(each);
    // All at once: a damaged record may file an entity under another handle than its own, which
    // a detach by handle would leave behind for the pasted table to delete.
    layer->DetachAll();
    for (INT_PTR i = 0; i < each.GetSize(); ++i) {
      auto* entity = static_cast<CEntity*>(each[i]);
      entity->RemoveFlags(kFlagsClearedByPaste);
      entity->ResolveReferences(&m_blocks, 0);
      entity->SetLinkHandle(entity->GetHandle());
      entity->SetHandle(0);
      entity->SetOwner(target);
      entities.push_back(entity);
    }
  }
  return !entities.empty();
}

bool CIGDoc::PasteText(CFile& file, std::vector<CEntity*>& entities) {
  const std::vector<BYTE> bytes = ReadAll(file);
  // The clipboard's text ends at its terminator.
  std::string text(bytes.begin(), bytes.end());
  text.resize(std::strlen(text.c_str()));
  const auto& makeText = GetPastedKinds().text;
  if (text.empty() || !makeText) return true;
  // Laid out in a plane of its own, then turned into the work plane through the world origin.
  const short pane = ResolvePaneCode(kActivePane);
  CVector normal = m_panes[std::size_t(pane < 0 ? 0 : pane)].m_workPlane.m_normal;
  normal.Normalize();
  CMat4x4 placement;
  placement.SetWorldToOCS(CVector(0, 0, 0), normal);
  placement.Invert();
  const std::vector<std::string> lines = Split(text, '\n');
  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (lines[n].empty()) continue;
    const double y = -kLinePitch * double(n);
    double x = 0;
    const std::vector<std::string> cells = Split(lines[n], '\t');
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const CString cell = CleanCell(cells[c]);
      if (cell.IsEmpty()) {
        x += kCellPitch;
        continue;
      }
      CEntity* entity = makeText(cell, CVector(x, y, 0));
      if (!entity) continue;
      entity->SetHandle(0);
      entity->SetOwner(m_layers.GetCurrentLayer());
      entities.push_back(entity);
      const CBoundingCube& box = entity->GetBox();
      x += kCellPitch * std::ceil((box.m_max.x - box.m_min.x) / kCellPitch);
      x = std::max(x, kCellPitch * double(c));
      entity->Transform(placement);
    }
  }
  return true;
}

bool CIGDoc::PasteBitmap(CFile& file, std::vector<CEntity*>& entities) {
  const std::vector<BYTE> bytes = ReadAll(file);
  const auto& makeImage = GetPastedKinds().rasterImage;
  if (bytes.empty() || !makeImage || !kv::IsValidPackedDib(bytes.data(), bytes.size())) return true;
  CEntity* image = makeImage(bytes);
  if (!image) return true;
  image->SetDocument(m_layers.GetDocument());
  image->SetOwner(m_layers.GetCurrentLayer());
  image->SetColor(kRasterImageColour);
  entities.push_back(image);
  return true;
}

bool CIGDoc::InsertClipboardEntities(std::vector<CEntity*>& entities, const CMat4x4& m) {
  // Each entity takes the handle its registration will give it (the next ones in turn), so the
  // pasted entities already point at each other's new handles when each links itself into the
  // model, as an opening joins its wall.
  CEntsGroup pasted;
  int next = m_nextEntityHandle;
  for (CEntity* entity : entities) {
    entity->Transform(m);
    entity->RemoveFlags(kFlagsClearedByInsertion);
    entity->SetHandle(next > 0 && next < INT_MAX ? next++ : 0);
    pasted.Add(entity);
  }
  RemapPastedHandles(pasted);
  const CNodeIndex nodes(m_layers.GetNodeLayer());
  std::vector<int> touched;
  CEntsGroup registered;
  for (CEntity* entity : entities) {
    CLayer* layer = OwnLayerOf(*entity);
    if (!RegisterNewEntity(entity, layer ? layer : m_layers.GetCurrentLayer(), true)) {
      delete entity;
      continue;
    }
    registered.Add(entity);
    ConnectToNodesAtEnds(*entity, nodes, touched);
    if (entity->IsParametricKind()) {
      entity->ApplyParamTable(m_paramTables.FindTable(entity->ParametricQuery1()));
      entity->UpdateDisplayList();
    }
  }
  entities.clear();
  FlushCreatedEntities(true);
  m_layers.UpdateAllEntityRelationships();
  ClearSelection(0);
  const int redraw = 1;
  SelectEntities(registered, &redraw);
  SetModifiedFlag();
  return true;
}

bool CIGDoc::RemapPastedHandles(const CEntsGroup& entities) {
  std::map<int, int> map;
  for (const CEntity* entity : entities.Entities())
    if (entity && IsCopyableKind(*entity) && entity->GetLinkHandle()) map[entity->GetLinkHandle()] = entity->GetHandle();
  for (CEntity* entity : entities.Entities())
    if (entity) entity->RemapHandles(map);
  return true;
}
