// The automation methods of the layers: found by handle in the active document's layer table,
// walked in the table's own order, their states per pane, colours, names and entities.
#include "OstrelaBIM/Control/HostValues.h"
#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Document/IGDoc.h"

namespace {

// Answer for "no such layer or entity" in the walking methods. FindLayer, GetNodeLayer,
// GetCurrentLayer and FindLabelForEntity answer 0 instead when no document is active, so a host
// has to test for the right one.
constexpr LONG kNone = -1;

// Takes a null document and then answers null. Callers below rely on this: a layer that is not
// null also proves that the document is not null, so they test only the layer.
CLayer* LayerOf(CIGDoc* document, LONG handle) { return document ? document->m_layers.FindLayer(handle) : nullptr; }

// Turns a lookup result into the handle a host receives; each caller chooses its own value for a
// null layer, 0 or kNone.
LONG HandleOr(const CLayer* layer, LONG missing) { return layer ? LONG(layer->GetHandle()) : missing; }

// The layer that holds the entity, looked for in every layer in table order.
CLayer* HolderOf(const CIGDoc& document, LONG handle) {
  // The cost grows with the number of layers, as each is asked in turn. The first layer that finds
  // the handle ends the search.
  for (CLayer* layer : document.m_layers.GetLayersInOrder())
    if (layer->Find(handle)) return layer;
  return nullptr;
}


// The document is marked modified and the views redrawn only after its dialog answers true;
// without a document, or with a false answer, nothing is touched and the result is FALSE.
BOOL LayerManagerDialog(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !document->LayerManagerDialog(&control)) return FALSE;
  document->SetModifiedFlag(TRUE);
  document->UpdateAllViews(nullptr);
  return TRUE;
}

// The answer is TRUE whether or not a document was there to act on, so it does not tell the host
// that a layer was removed.
BOOL RemoveLayer(COstrelaBIMCtrl& control, LONG hLay) {
  if (CIGDoc* document = control.ActiveDocument()) document->RemoveLayer(hLay, true);
  return TRUE;
}

// A missing name gives 0 here, not the -1 that GetFirstLayer and GetNextLayer use.
LONG FindLayer(COstrelaBIMCtrl& control, const CString& strLayerName) {
  CIGDoc* document = control.ActiveDocument();
  return document ? HandleOr(document->m_layers.FindLayerByName(strLayerName), 0) : 0;
}

LONG GetNodeLayer(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->m_layers.GetNodeLayerHandle() : 0;
}

// Starts a walk that GetNextLayer continues: the host passes back each handle it receives until -1
// comes. Without a document the walk ends at once with -1.
LONG GetFirstLayer(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document ? HandleOr(document->m_layers.GetFirstLayer(), kNone) : kNone;
}

LONG GetNextLayer(COstrelaBIMCtrl& control, LONG hLay) {
  CIGDoc* document = control.ActiveDocument();
  return document ? HandleOr(document->m_layers.GetNextLayer(hLay), kNone) : kNone;
}

LONG GetCurrentLayer(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->GetCurrentLayerHandle() : 0;
}

CString GetLayerName(COstrelaBIMCtrl& control, LONG hLay) {
  const CLayer* layer = LayerOf(control.ActiveDocument(), hLay);
  return layer ? layer->GetName() : CString();
}

BOOL SetLayerName(COstrelaBIMCtrl& control, LONG hLay, const CString& lpctstrName) {
  CIGDoc* document = control.ActiveDocument();
  // The table takes the new name first, because the document's own SetLayerName receives only the
  // handle and no text. If the table refuses the name, the document is not told.
  if (!document || !document->m_layers.SetLayerName(hLay, lpctstrName)) return FALSE;
  return document->SetLayerName(hLay);
}

BOOL GetLayerState(COstrelaBIMCtrl& control, LONG hLay, LONG nFlag, LONG nPane) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->GetLayerState(hLay, DWORD(nFlag), SHORT(nPane));
}

// Any nonzero bState switches the flags on, so a host's -1 and 1 mean the same. The flags are
// handed over as a bit pattern.
BOOL SetLayerState(COstrelaBIMCtrl& control, LONG hLay, LONG nFlags, BOOL bState, LONG nPane) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->SetLayerState(hLay, DWORD(nFlags), bState != 0, SHORT(nPane), true);
}

SHORT GetLayerColor(COstrelaBIMCtrl& control, LONG hLay) {
  const CLayer* layer = LayerOf(control.ActiveDocument(), hLay);
  // A missing layer gives -1 as the colour.
  return layer ? layer->GetColor() : SHORT(kNone);
}

BOOL SetLayerColor(COstrelaBIMCtrl& control, LONG hLay, SHORT nColor) {
  CIGDoc* document = control.ActiveDocument();
  CLayer* layer = LayerOf(document, hLay);
  if (!layer) return FALSE;
  // Setting the colour the layer already has succeeds without updating an entity or marking the
  // document modified.
  if (layer->GetColor() == nColor) return TRUE;
  // The colour has to be stored before the entities are visited, since their display lists are
  // updated against the layer as it then stands.
  layer->SetColor(nColor);
  // Entities drawn in the layer's colour take the new one.
  layer->VisitEntities([](CEntity* entity) {
    entity->UpdateDisplayList();
    return true;
  });
  document->SetModifiedFlag(TRUE);
  return TRUE;
}

// FALSE stands both for an empty layer and for a handle that names none.
BOOL AreThereEntitiesInLayer(COstrelaBIMCtrl& control, LONG hLay) {
  const CLayer* layer = LayerOf(control.ActiveDocument(), hLay);
  return layer && !layer->IsEmpty();
}

LONG GetFirstEntityInLayer(COstrelaBIMCtrl& control, LONG hLay) {
  const CLayer* layer = LayerOf(control.ActiveDocument(), hLay);
  return layer ? layer->GetFirstHandle() : kNone;
}

// Continues from hEnt within one layer. An unknown layer ends the walk with -1, as in
// GetFirstEntityInLayer.
LONG GetNextEntityInLayer(COstrelaBIMCtrl& control, LONG hLay, LONG hEnt) {
  const CLayer* layer = LayerOf(control.ActiveDocument(), hLay);
  return layer ? layer->GetNextHandle(hEnt) : kNone;
}

BOOL SetEntitiesInLayerState(COstrelaBIMCtrl& control, LONG hLay, LONG nFlags, BOOL bState) {
  CIGDoc* document = control.ActiveDocument();
  // The table call's result is not used, so the layer is checked beforehand. TRUE therefore means
  // that the layer exists, not that some entity changed.
  if (!LayerOf(document, hLay)) return FALSE;
  document->m_layers.SetEntitiesInLayerState(hLay, DWORD(nFlags), bState != 0);
  return TRUE;
}

BOOL SetEntitiesOfCalcLayerState(COstrelaBIMCtrl& control, LONG nState, BOOL bState) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->m_layers.SetEntitiesOfCalcLayerState(DWORD(nState), bState != 0);
}

LONG GetEntityLayer(COstrelaBIMCtrl& control, LONG hEnt) {
  CIGDoc* document = control.ActiveDocument();
  return document ? HandleOr(HolderOf(*document, hEnt), kNone) : kNone;
}

BOOL ChangeEntityLayer(COstrelaBIMCtrl& control, LONG hEnt, LONG hLay) {
  CIGDoc* document = control.ActiveDocument();
  CLayer* layer = LayerOf(document, hLay);
  // The entity is looked up only once the target layer is known, which also guarantees a document
  // to search.
  CEntity* entity = layer ? document->m_layers.FindEntity(hEnt) : nullptr;
  return entity && document->ChangeEntityLayer(*entity, *layer, false);
}

BOOL IsEntityInCalcLayer(COstrelaBIMCtrl& control, LONG hEnt) {
  CIGDoc* document = control.ActiveDocument();
  // The layer is found through the entity by the same search as GetEntityLayer. An entity in no
  // layer gives FALSE, like one in an ordinary layer.
  const CLayer* layer = document ? HolderOf(*document, hEnt) : nullptr;
  return layer && layer->IsCalculationLayer();
}

BOOL TransformLayerEntities(COstrelaBIMCtrl& control, LONG hLay, double* dM) {
  CIGDoc* document = control.ActiveDocument();
  // The tests run from left to right: the layer proves the document, and the matrix is checked
  // before the document applies it to an entity.
  return LayerOf(document, hLay) && bim::IsModelMatrix(dM) && document->TransformLayerEntities(hLay, dM);
}

LONG FindLabelForEntity(COstrelaBIMCtrl& control, LONG hEnt, LONG hLay, LONG) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->FindLabelForEntity(hEnt, hLay) : 0;
}

}  // namespace

namespace bim {

std::span<const MethodBinding> LayerMethods() {
  // Static storage keeps the table alive after the return; the span only points at it. The numbers
  // have gaps, such as 1402, 1409 and 1424, so a position in the table cannot be derived from a
  // number.
  static constexpr MethodBinding kMethods[] = {
      BIM_METHOD(1401, LayerManagerDialog),
      BIM_METHOD(1403, RemoveLayer),
      BIM_METHOD(1404, FindLayer),
      BIM_METHOD(1405, GetNodeLayer),
      BIM_METHOD(1406, GetFirstLayer),
      BIM_METHOD(1407, GetNextLayer),
      BIM_METHOD(1408, GetCurrentLayer),
      BIM_METHOD(1410, GetLayerName),
      BIM_METHOD(1411, SetLayerName),
      BIM_METHOD(1412, GetLayerState),
      BIM_METHOD(1413, SetLayerState),
      BIM_METHOD(1414, GetLayerColor),
      BIM_METHOD(1415, SetLayerColor),
      BIM_METHOD(1416, AreThereEntitiesInLayer),
      BIM_METHOD(1417, GetFirstEntityInLayer),
      BIM_METHOD(1418, GetNextEntityInLayer),
      BIM_METHOD(1419, SetEntitiesInLayerState),
      BIM_METHOD(1420, SetEntitiesOfCalcLayerState),
      BIM_METHOD(1421, GetEntityLayer),
      BIM_METHOD(1422, ChangeEntityLayer),
      BIM_METHOD(1423, IsEntityInCalcLayer),
      BIM_METHOD(1425, TransformLayerEntities),
      BIM_METHOD(1426, FindLabelForEntity),
  };
  return kMethods;
}

}  // namespace bim
