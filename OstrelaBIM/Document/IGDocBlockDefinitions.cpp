// Command "Auto crear bloques nuevos": symbols drawn in the model inside closed polylines labelled
// BLOCKDEF, with numbered points for their connection points and labelled texts for their
// reference, description, category and version, become block definitions in one pass.
#include <algorithm>
#include <climits>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/res/OperationStrings.h"
#include "OstrelaBIM/Model/Block.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// The first two are headings formatted with the number of names listed under them; the other two
// are shown as they stand.
constexpr UINT kCreated = 13247, kAlreadyThere = 13248, kNoneCreated = 13249, kRequirements = 13250;
constexpr double kTolerance = 1e-8;
// The linear elements a frame can be: lines and polylines.
constexpr DWORD kFrameKinds = 0x1C;
constexpr char kListLine[] = "\n- %s";

// Case is ignored, so "BlockDef" matches BLOCKDEF; an entity without a label matches nothing.
bool LabelIs(const CEntity& entity, const char* text) {
  const CString* label = entity.GetLabel();
  return label && label->CompareNoCase(text) == 0;
}

// The leading digits of a text as a number; false without digits or past the largest int.
bool LeadingNumber(const CString& text, int& number) {
  // Wider than int so that the check comes before the value can overflow. "12a" gives 12, while
  // "P1" has no leading digit and is refused.
  long long value = 0;
  int digits = 0;
  for (; digits < text.GetLength() && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
    value = value * 10 + (text[digits] - '0');
    if (value > INT_MAX) return false;
  }
  number = int(value);
  return digits > 0;
}

// Every digit of the text, in order, as one number; 0 without digits or past the largest int.
int DigitsOf(const CString& text) {
  // Separators are skipped, not read: "v1.02" goes 1, 10, 102.
  long long value = 0;
  for (int i = 0; i < text.GetLength(); ++i) {
    if (text[i] < '0' || text[i] > '9') continue;
    value = value * 10 + (text[i] - '0');
    if (value > INT_MAX) return 0;
  }
  return int(value);
}

bool PointNumber(const CEntity& entity, int& number) {
  const CString* label = entity.GetLabel();
  return (entity.IsPoint3D() || entity.IsNode()) && label && LeadingNumber(*label, number);
}

// Strictly inside the frame's box in plan, by more than 1e-8 on each side.
bool InsideInPlan(const CEntity& entity, const CBoundingCube& frame) {
  // Height is not compared, so elements at any z count. An element that touches the frame's edge
  // is outside, and a frame is never inside itself.
  const CBoundingCube& box = entity.GetBox();
  return box.m_min.x > frame.m_min.x + kTolerance && box.m_min.y > frame.m_min.y + kTolerance &&
         box.m_max.x < frame.m_max.x - kTolerance && box.m_max.y < frame.m_max.y - kTolerance;
}

int VertexCount(const CEntity& entity) {
  int count = 0;
  for (CVector vertex; entity.GetVertex(count, vertex);) ++count;
  return count;
}

CVector PositionOf(const CEntity& point) {
  CVector position;
  point.GetPoint(0, position);
  return position;
}

CMat4x4 Translation(const CVector& by) {
  CMat4x4 m;
  m.m[3][0] = by.x, m.m[3][1] = by.y, m.m[3][2] = by.z;
  return m;
}

}  // namespace

// Each entity lands in exactly one list, the first whose test it passes. What fails them all, such
// as a point whose label has no leading number or a text with another label, goes to the others
// and can become part of a symbol.
bool CIGDoc::ClassifyBlockDefElements(const std::vector<CEntity*>& entities, CBlockDefElements& out) const {
  out = CBlockDefElements();
  for (CEntity* entity : entities) {
    int number = 0;
    if (VertexCount(*entity) > 2 && entity->TestFlags(entity_flags::kClosed) &&
        entity->IsKindInMask(&kFrameKinds) && LabelIs(*entity, "BLOCKDEF"))
      out.frames.push_back(entity);
    else if (PointNumber(*entity, number)) out.points.push_back(entity);
    else if (entity->IsText() && LabelIs(*entity, "REFERENCE")) out.references.push_back(entity);
    else if (entity->IsText() && LabelIs(*entity, "DESCRIPTION")) out.descriptions.push_back(entity);
    else if (entity->IsText() && LabelIs(*entity, "VERSION")) out.versions.push_back(entity);
    else if (entity->IsText() && LabelIs(*entity, "CATEGORY")) out.categories.push_back(entity);
    else out.others.push_back(entity);
  }
  return true;
}

// The first match in list order wins. Without one the text is left untouched, so the caller's
// empty string stays empty.
bool CIGDoc::FindTextInFrame(const std::vector<CEntity*>& list, const CBoundingCube& frame, CString& text) {
  for (const CEntity* entity : list)
    if (InsideInPlan(*entity, frame)) {
      text = entity->GetText();
      return true;
    }
  return false;
}

// Gathers and classifies the entities, then handles each frame on its own: an incomplete or
// refused frame is skipped without stopping the rest. False means only that the required elements
// were missing; true is returned even when no block was made.
bool CIGDoc::AutoCreateBlockDefinitions(CWnd* parent) {
  std::vector<CEntity*> source;
  if (!m_selection.IsEmpty()) {
    for (int handle : m_selection.GetSelectionOrder())
      if (CEntity* entity = m_layers.FindEntity(handle)) source.push_back(entity);
  } else {
    for (CLayer* layer : m_layers.GetLayersInOrder())
      layer->VisitEntities([&](CEntity* entity) {
        source.push_back(entity);
        return true;
      });
  }
  CBlockDefElements found;
  ClassifyBlockDefElements(source, found);
  // Tested over all frames together, not frame by frame. Categories and versions are optional and
  // do not trigger the wider search.
  if (!found.frames.empty() && (found.points.empty() || found.references.empty() || found.descriptions.empty())) {
    // The frames alone were selected: what lies inside them comes from the whole model.
    std::vector<CEntity*> widened = found.frames;
    for (CLayer* layer : m_layers.GetLayersInOrder())
      layer->VisitEntities([&](CEntity* entity) {
        for (const CEntity* frame : found.frames)
          if (frame != entity && InsideInPlan(*entity, frame->GetBox())) {
            widened.push_back(entity);
            // One containing frame is enough; going on would list an entity inside two overlapping
            // frames twice.
            break;
          }
        return true;
      });
    // The classification empties its output first, so the input has to be a separate vector that
    // already holds the frames.
    ClassifyBlockDefElements(widened, found);
  }
  if (found.frames.empty() || found.points.empty() || found.references.empty() || found.descriptions.empty()) {
    AfxMessageBox(OperationString(kRequirements), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }

  std::vector<CString> created, present;
  for (const CEntity* frame : found.frames) {
    const CBoundingCube& box = frame->GetBox();
    CString name, description, categoryName, versionText;
    if (!FindTextInFrame(found.references, box, name)) continue;
    FindTextInFrame(found.descriptions, box, description);
    FindTextInFrame(found.categories, box, categoryName);
    const int version = FindTextInFrame(found.versions, box, versionText) ? DigitsOf(versionText) : 0;
    std::vector<std::pair<int, const CEntity*>> points;
    for (const CEntity* point : found.points) {
      int number = 0;
      if (InsideInPlan(*point, box) && PointNumber(*point, number)) points.emplace_back(number, point);
    }
    // Numeric order, so 10, 2, 1 becomes 1, 2, 10; points sharing a number keep the order they
    // were found in. The first one becomes the block's origin.
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const CEntity*> geometry;
    for (const CEntity* entity : found.others) {
      const CString* label = entity->GetLabel();
      // Elements labelled exactly AUX, in capitals, are left out of the symbol.
      if (InsideInPlan(*entity, box) && !(label && *label == "AUX")) geometry.push_back(entity);
    }
    if (geometry.empty() || points.empty()) continue;
    // Also catches a second frame with the reference of a block added earlier in this pass.
    if (m_blocks.FindBlockByName(name)) {
      present.push_back(name);
      continue;
    }
    const CVector origin = PositionOf(*points[0].second);
    const bool moved = !origin.IsEqual(CVector(), kTolerance);
    const CMat4x4 toOrigin = Translation(origin.Negated());
    CObArray copies;
    // The block gets clones, so the drawing itself stays where it is.
    for (const CEntity* entity : geometry) {
      CEntity* copy = entity->Clone();
      if (moved) copy->Transform(toOrigin);
      copy->UpdateBoundingCube();
      copies.Add(copy);
    }
    auto block = std::make_unique<CBlock>(name, description, m_blocks.Categories().FindIdByName(categoryName), copies,
                                          &m_paramTables);
    block->SetDocument(m_layers.GetDocument());
    block->SetColorTable(&m_colours);
    block->ResolveReferences(&m_blocks, 0);
    // Connection points take the same shift as the geometry: with points at (10,5,0) and (12,5,0),
    // the block has them at (0,0,0) and (2,0,0).
    for (const auto& [number, point] : points) block->AddConnectionPoint(PositionOf(*point) - (moved ? origin : CVector()));
    block->SetVersion(version);
    block->RebuildConnectors();
    if (!block->EditDefinition(&m_blocks, nullptr, parent)) continue;
    // Looked up again under the block's current name, which may differ from the reference once the
    // definition has been edited.
    if (m_blocks.FindBlockByName(block->GetName())) continue;
    const CString madeName = block->GetName();
    // Ownership is given up only after the table accepts the block; on any earlier exit the
    // unique_ptr deletes it. The name is copied beforehand because the pointer is null after the
    // release.
    if (!m_blocks.AddBlock(block.get())) continue;
    block.release();
    created.push_back(madeName);
  }

  CString report;
  const auto list = [&](UINT heading, const std::vector<CString>& names) {
    // An empty list writes no heading, so an empty report later means that nothing was created and
    // nothing was already there.
    if (names.empty()) return;
    report.AppendFormat(OperationString(heading), int(names.size()));
    for (const CString& name : names) report.AppendFormat(kListLine, name.GetString());
  };
  list(kCreated, created);
  if (!created.empty()) SetModifiedFlag();
  list(kAlreadyThere, present);
  if (report.IsEmpty()) report = OperationString(kNoneCreated);
  AfxMessageBox(report, MB_OK | MB_ICONINFORMATION);
  return true;
}
