#pragma once
// The model's entities by the kind a drawing import makes of them, and what a plan written by an
// outside writer should make: faces (solids, 3D faces, faces of meshes), texts, points, and lines
// for everything else (curves and hatch boundaries come as polylines).
#include "OstrelaBIM/Entities/Text.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/LayerTable.h"
#include "Platform/Drawing/tests/EzdxfPlans.h"

namespace bim::test {

struct ImportedKinds {
  int lines = 0, faces = 0, texts = 0, points = 0;
  friend bool operator==(const ImportedKinds&, const ImportedKinds&) = default;
};

// Of every layer, or only of the one given.
inline ImportedKinds KindsIn(const CLayerTable& table, const CLayer* only = nullptr) {
  ImportedKinds kinds;
  CObArray layers;
  table.ListLayers(layers);
  for (INT_PTR i = 0; i < layers.GetSize(); ++i) {
    const auto* layer = static_cast<const CLayer*>(layers[i]);
    if (only && layer != only) continue;
    layer->VisitEntities([&](const CEntity* e) {
      if (dynamic_cast<const CLine*>(e)) ++kinds.lines;
      else if (dynamic_cast<const CFace3D*>(e)) ++kinds.faces;
      else if (dynamic_cast<const CText*>(e)) ++kinds.texts;
      else if (dynamic_cast<const CPoint3D*>(e)) ++kinds.points;
      return true;
    });
  }
  return kinds;
}

inline ImportedKinds KindsOfPlan(const ezdxf_plans::Plan& plan) {
  ImportedKinds kinds;
  const auto count = [&](const char* kind) { return plan.shapes.count(kind) ? plan.shapes.at(kind) : 0; };
  int all = 0;
  for (const auto& [kind, n] : plan.shapes) all += n;
  kinds.faces = plan.faces;
  kinds.texts = count("TEXT") + count("MTEXT");
  kinds.points = count("POINT");
  kinds.lines = all - kinds.faces - kinds.texts - kinds.points;
  return kinds;
}

}  // namespace bim::test
