// Command "Convertir en bloque": the selected lines, polylines, circles and arcs become one block
// and a reference to it; groups elsewhere in the model with the same shapes in the same relative
// places become references to the same block when the user agrees.
#include <cmath>
#include <map>
#include <set>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/res/OperationStrings.h"
#include "OstrelaBIM/Entities/Arc.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr DWORD kCurveKinds = 120;  // lines, polylines, circles and arcs
constexpr DWORD kSelectedFlag = 0x10;
constexpr UINT kConvertCommand = 33807, kGroupsQuestion = 13232, kReport = 12467;
constexpr double kMatchTolerance = 0.001, kTolerance = 1e-8, kHalfTurn = 3.141592653589793;

CVector CentreOf(const CEntity& entity) { return entity.GetBox().GetCenter(); }

// The angle of the vector with the x axis, in degrees; 0 for a null vector.
double DirectionAngle(const CVector& v) {
  const double length = v.Length();
  if (std::abs(length) <= kTolerance) return 0;
  const double q = v.x / length;
  const double angle = q > 1 ? 0 : q < -1 ? kHalfTurn : std::acos(q);
  return angle * 180 / kHalfTurn;
}

// The kind's own test: the same shape up to a translation.
bool SameShape(const CEntity& entity, const CEntity& other) {
  if (const auto* line = dynamic_cast<const CLine*>(&entity)) return line->HasSameShape(other);
  if (const auto* circle = dynamic_cast<const CCircle*>(&entity)) return circle->IsSameShape(other);
  if (const auto* arc = dynamic_cast<const CArc*>(&entity)) return arc->IsSameShape(other);
  return false;
}

// A linear element bound to nodes at both ends belongs to the calculation network.
bool IsBoundAtBothEnds(const CEntity& entity) {
  const auto* line = dynamic_cast<const CLine*>(&entity);
  return line && line->GetStartNode() > 0 && line->GetEndNode() > 0;
}

struct Offset {
  double distance, angle;
};

bool Fits(const CVector& from, const CVector& to, const Offset& offset) {
  const CVector v = to - from;
  return std::abs(v.Length() - offset.distance) <= kMatchTolerance &&
         std::abs(DirectionAngle(v) - offset.angle) <= kMatchTolerance;
}

// The block holds copies of the selection moved by -base: each selected entity has a copy of the
// same shape whose centre lies at its own centre minus base.
bool HoldsTheSelection(const CBlock& block, const std::vector<CEntity*>& selection, const CVector& base) {
  std::vector<CEntity*> contents;
  block.VisitEntities([&](CEntity* entity) {
    contents.push_back(entity);
    return true;
  });
  if (contents.size() != selection.size()) return false;
  std::vector<bool> used(contents.size(), false);
  for (const CEntity* selected : selection) {
    const CVector at = CentreOf(*selected) - base;
    bool found = false;
    for (std::size_t i = 0; i < contents.size() && !found; ++i)
      if (!used[i] && SameShape(*contents[i], *selected) && CentreOf(*contents[i]).IsEqual(at, kMatchTolerance))
        used[i] = found = true;
    if (!found) return false;
  }
  return true;
}

CMat4x4 TranslationTo(const CVector& point) {
  CMat4x4 m;
  m.m[3][0] = point.x, m.m[3][1] = point.y, m.m[3][2] = point.z;
  return m;
}

CString Bytes(double size) { return nuConvertFltToIntlStr(size, 0, 3); }

}  // namespace

CBlock* CIGDoc::ProvideSelectionBlock(const std::vector<CEntity*>& selection, const CVector& base) {
  CString name;
  name.Format("BLQ%d", selection[0]->GetHandle());
  // A block of that name is used only when it holds these very shapes; otherwise the new block
  // takes the first free name after it.
  if (CBlock* found = m_blocks.FindBlockByName(name)) {
    if (HoldsTheSelection(*found, selection, base)) return found;
    const CString stem = name;
    for (int suffix = 1; m_blocks.FindBlockByName(name); ++suffix) name.Format("%s_%02d", stem.GetString(), suffix);
  }
  const CString shortName = SecondLineOf(kConvertCommand);
  const int category = m_blocks.Categories().FindOrCreate(shortName, 0, 0);
  CEntitySet members;
  for (CEntity* entity : selection) members.AddEntity(entity);
  std::vector<std::unique_ptr<CVector>> noPoints;
  std::unique_ptr<CBlock> block = CreateBlock(name, name, category, base, &members, noPoints);
  members.DetachAll();
  if (!block || !m_blocks.AddBlock(block.get())) return nullptr;
  return block.release();
}

bool CIGDoc::ConvertToBlockReferences(const CSelection& selection) {
  CWaitCursor wait;
  std::vector<CEntity*> chosen;
  for (int handle : selection.GetSelectionOrder())
    if (CEntity* entity = m_layers.FindEntity(handle); entity && entity->IsKindInMask(&kCurveKinds))
      chosen.push_back(entity);
  if (chosen.empty()) return false;
  const std::size_t n = chosen.size();

  DWORD kinds = 0;
  CBoundingCube box = chosen[0]->GetBox();
  for (const CEntity* entity : chosen) {
    kinds |= entity->GetEntityType();
    box.Add(entity->GetBox());
  }
  const CVector base = box.GetCenter();
  const CVector anchor = CentreOf(*chosen[0]);
  std::vector<Offset> offsets;
  for (const CEntity* entity : chosen) {
    const CVector v = CentreOf(*entity) - anchor;
    offsets.push_back({v.Length(), DirectionAngle(v)});
  }

  CEntsGroup found;
  m_layers.CollectEntitiesOfKindInFlaggedLayers(found, kinds, layer_flags::kVisible);
  std::vector<CEntity*> pool;
  for (CEntity* entity : found.Entities())
    if (!entity->TestFlags(kSelectedFlag) && !IsBoundAtBothEnds(*entity)) pool.push_back(entity);
  std::vector<std::vector<CEntity*>> candidates(n);
  for (std::size_t k = 0; k < n; ++k)
    for (CEntity* entity : pool)
      if (SameShape(*entity, *chosen[k])) candidates[k].push_back(entity);

  CBlock* block = ProvideSelectionBlock(chosen, base);

  std::vector<CEntity*> references, converted;
  double convertedBytes = 0, referenceBytes = 0;
  const auto reference = [&](const std::vector<CEntity*>& members, const CVector& at) {
    std::unique_ptr<CBlockRef> made = CreateBlockRefFromBlock(*block, TranslationTo(at));
    made->SetOwner(members[0]->GetOwner());
    made->SetColor(members[0]->GetColor());
    referenceBytes += made->GetMemorySize();
    references.push_back(made.release());
    for (CEntity* member : members) {
      converted.push_back(member);
      convertedBytes += member->GetMemorySize();
    }
  };
  if (block) {
    referenceBytes = block->GetMemorySize();
    reference(chosen, base);
  }

  // Each group claims its members; a group that cannot be completed gives them all back.
  std::set<const CEntity*> claimed;
  std::vector<std::vector<CEntity*>> groups;
  for (CEntity* first : candidates[0]) {
    if (claimed.count(first)) continue;
    std::vector<CEntity*> group{first};
    claimed.insert(first);
    const CVector from = CentreOf(*first);
    for (std::size_t k = 1; k < n && group.size() == k; ++k)
      for (CEntity* member : candidates[k])
        if (!claimed.count(member) && Fits(from, CentreOf(*member), offsets[k])) {
          claimed.insert(member);
          group.push_back(member);
          break;
        }
    if (block && group.size() == n) {
      groups.push_back(group);
    } else {
      for (const CEntity* member : group) claimed.erase(member);
    }
  }
  if (!groups.empty()) {
    CString question;
    question.Format(OperationString(kGroupsQuestion), int(groups.size()));
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES)
      for (const std::vector<CEntity*>& group : groups) {
        CBoundingCube groupBox = group[0]->GetBox();
        for (const CEntity* member : group) groupBox.Add(member->GetBox());
        reference(group, groupBox.GetCenter());
      }
  }

  const int convertedCount = int(converted.size()), referenceCount = int(references.size());
  if (!references.empty() || !converted.empty()) {
    CString previousName;
    if (CTool* moveTool = AnnounceOperation(SecondLineOf(kConvertCommand).GetString(), previousName))
      moveTool->SetName(previousName);
    std::vector<CEntity*> added = references;
    ReplaceEntities(added, converted, false);
    ReportToolDone(tool_ids::kMove);
    CEntsGroup made;
    for (CEntity* entity : added) made.Add(entity);
    const int redraw = 1;
    SelectEntities(made, &redraw);
  }
  CString report;
  report.Format(OperationString(kReport), convertedCount, Bytes(convertedBytes).GetString(), referenceCount,
                Bytes(referenceBytes).GetString());
  AfxMessageBox(report, MB_OK);
  return true;
}
