// Selected solids replaced by their parametric equivalents, whose expressions give back the
// geometry they had, over the document's default parameter table.
#include <functional>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Entities/ParamCircle.h"
#include "OstrelaBIM/Entities/ParamFace3D.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Entities/ParamSphere.h"

namespace {

constexpr char kConvertLabel[] = "Convertir en paramétrico";

template <class Parametric>
std::unique_ptr<CEntity> ParametricCopy(const CEntity& source, int tableKey, IModelDocument* document) {
  // The source is assigned through the CEntity base, so one template serves every kind. The order
  // after that matters: the expressions are taken from the copied geometry first, and only then
  // can the parameters be computed from them.
  auto made = std::make_unique<Parametric>();
  *static_cast<CEntity*>(made.get()) = source;
  made->SetParamTableKey(tableKey);
  made->SetExpressionsFromGeometry();
  made->ComputeFromParams(document);
  // The copy must not go by its source's handle; the link handle remembers it instead. A source 42
  // gives a copy with handle 0 and link handle 42.
  made->SetHandle(0);
  made->SetLinkHandle(source.GetHandle());
  return made;
}

using Conversion = std::unique_ptr<CEntity> (*)(const CEntity&, int, IModelDocument*);

// Tested in this order: a parametric solid is of its plain kind too, and is converted again.
struct ConversionRow {
  bool (*applies)(const CEntity&);
  Conversion convert;
};
const ConversionRow kConversions[] = {
    {[](const CEntity& e) { return e.IsPrism(); }, ParametricCopy<CParamPrism>},
    {[](const CEntity& e) { return e.IsCircle() || e.IsCylinder(); }, ParametricCopy<CParamCircle>},
    {[](const CEntity& e) { return e.IsSphere(); }, ParametricCopy<CParamSphere>},
    {[](const CEntity& e) { return e.IsFace3D(); }, ParametricCopy<CParamFace3D>},
    {[](const CEntity& e) { return e.IsTorus(); }, ParametricCopy<CParamTorus>},
};

}  // namespace

// Returns false, with the model unchanged, when nothing in the set can be converted or the
// operation cannot start.
bool CIGDoc::ConvertToParametric(const CEntitySet& set) {
  std::vector<CEntity*> sources, made;
  set.VisitEntities([&](CEntity* entity) {
    if (!entity->IsInLayer()) return true;
    for (const ConversionRow& row : kConversions) {
      if (!row.applies(*entity)) continue;
      // Ownership leaves the unique_ptr here, so the copies must be deleted below if no operation
      // starts. Each copy and its source are pushed together, which keeps the two lists matched by
      // index.
      made.push_back(row.convert(*entity, m_paramTables.GetDefaultTable(), this).release());
      sources.push_back(entity);
      break;
    }
    return true;
  });
  if (made.empty()) return false;
  CString previousName;
  CTool* moveTool = AnnounceOperation(kConvertLabel, previousName);
  if (!moveTool) {
    for (CEntity* entity : made) delete entity;
    return false;
  }
  ReplaceEntities(made, sources, true);
  EndOperation(moveTool, previousName, true);
  return true;
}
