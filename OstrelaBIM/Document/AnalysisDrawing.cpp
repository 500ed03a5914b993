#include "OstrelaBIM/Document/AnalysisDrawing.h"

#include <memory>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/RedrawBits.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Load.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/LinearElement.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace bim {

namespace {
constexpr DWORD kAnalysisLineFlags = 0x800;
constexpr short kLayerColour = 7;

template <typename Entity>
int AddToCurrentLayer(CIGDoc& doc, std::unique_ptr<Entity> entity) {
  const int handle = doc.AddEntity(entity.get(), false, nullptr, 0);
  if (handle) entity.release();
  return handle;
}
}  // namespace

CAnalysisLayerScope::CAnalysisLayerScope(CIGDoc& doc, const CString& name, DWORD state) : m_doc(doc) {
  const int layer = doc.CreateLayer(name, kLayerColour, state);
  if (layer <= 0) return;
  m_previous = doc.SetCurrentLayer(layer);
  if (m_previous < 0) return;
  // The entities the last drawing left go at once: the host never knew them.
  if (CLayer* drawn = doc.m_layers.FindLayer(layer)) {
    CEntsGroup entities;
    drawn->CollectAll(entities);
    std::vector<int> handles;
    for (const CEntity* entity : entities.Entities()) handles.push_back(entity->GetHandle());
    doc.RemoveEntities(handles.data(), int(handles.size()), false);
  }
}

CAnalysisLayerScope::~CAnalysisLayerScope() {
  if (m_previous > 0) m_doc.SetCurrentLayer(m_previous);
  // The views record the model again at their next paint, with the drawing in it.
  ViewListsDirty() |= kModelListDirty | redraw::kModel;
}

int AddAnalysisPipe(CIGDoc& doc, const CVector& a, const CVector& b, const AnalysisPipe& pipe) {
  std::unique_ptr<CLine> line = doc.CreateLineFromPoints(a, b);
  if (!line) return 0;
  PipeRenderInfo info;
  info.outerRadius = pipe.outerRadius;
  info.innerRadius = pipe.innerRadius;
  info.circleDivisions = pipe.section;
  info.flags = kAnalysisLineFlags;
  // The tube is drawn in its placement's colour, not the line's.
  info.placement.color = pipe.colour;
  line->SetPipeRenderInfo(info);
  line->SetColor(pipe.colour);
  CLine* added = line.get();
  const int handle = AddToCurrentLayer(doc, std::move(line));
  // Its rings and display list as a rendering set through the host would have them.
  if (handle) added->UpdateDisplayList();
  return handle;
}

int AddAnalysisArrow(CIGDoc& doc, const CVector& at, const CVector& force, short colour) {
  auto load = std::make_unique<CLoad>(at, at, force, CVector(0, 0, 0), 0, 0, 0);
  load->SetColor(colour);
  CLoad* added = load.get();
  const int handle = AddToCurrentLayer(doc, std::move(load));
  if (handle) added->UpdateDisplayList();
  return handle;
}

}  // namespace bim
