#pragma once
// Every entity of the calculation layers, layer by layer in table order.
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/LayerTable.h"

template <class Visit>
void VisitCalculationEntities(const CLayerTable& layers, Visit&& visit) {
  for (CLayer* layer : layers.GetLayersInOrder())
    if (layer->IsCalculationLayer()) layer->VisitEntities([&](CEntity* entity) { return visit(entity), true; });
}
