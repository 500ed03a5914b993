#pragma once
// A sited control whose model holds an entity of every kind the drawing walk exports, on a layer
// of its own, with a block placed twice in the model and once inside another block.
#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "Platform/Core/Array.h"

class CBlock;
class CEntity;
class CLayer;

namespace bim::test {

class EveryKindControl : public SitedControl {
 protected:
  // A layer made current with the flags; the entities Put go on it.
  void UseLayer(const char* name, LONG flags) { m_layer = CurrentLayer(name, flags); }
  CLayer* Layer();
  // Colours 1 to 6 in turn (the document gives a new entity its layer's).
  void Put(CEntity* entity, CLayer* layer = nullptr);
  CBlock* AddBlock(const char* name, CObArray& contents);
  // Every kind the drawing walk exports, the blocks "Válvula & <filtro>" (placed twice in the model,
  // once at m_turned) and "Filtro" (holding the valve once), and a face on the hidden layer "Oculta".
  void BuildEveryKind();

  static constexpr const char* kValve = "Válvula & <filtro>";
  LONG m_layer = 0;
  CMat4x4 m_turned;
};

}  // namespace bim::test
