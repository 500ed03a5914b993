// The automation methods that read the block, description, category and parameters behind an
// entity and the vertices of a reference's labelled parts, and start, stop and report the video
// recording of a view.
#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

// The parameter text always has four decimals, whatever the host asks.
constexpr int kParamsTextDecimals = 4;

// The block reference an entity stands for: itself, or the symbol a node, a 3D point or a wall
// opening carries; null for other kinds.
const CBlockRef* BlockRefBehind(const CEntity* entity) {
  if (const auto* reference = dynamic_cast<const CBlockRef*>(entity)) return reference;
  if (const auto* point = dynamic_cast<const CPoint3D*>(entity)) return dynamic_cast<const CBlockRef*>(point->GetBlockRef());
  if (const auto* opening = dynamic_cast<const CWallOpening*>(entity))
    return dynamic_cast<const CBlockRef*>(opening->GetBlockRef());
  return nullptr;
}

// The block definition behind the entity in the active document's block table; null without one.
const CBlock* BlockBehind(COstrelaBIMCtrl& control, LONG hEnt) {
  const CBlockRef* reference = BlockRefBehind(bim::FindEntity(control, hEnt));
  CIGDoc* document = control.ActiveDocument();
  return reference && document ? document->GetBlockTable()->FindBlockByName(reference->GetBlockName()) : nullptr;
}

BOOL GetEntityParamValue(COstrelaBIMCtrl& control, LONG hEnt, const CString& strParam, double* fValue) {
  const CBlockRef* reference = BlockRefBehind(bim::FindEntity(control, hEnt));
  const CItemParam* param = reference ? reference->GetParams().FindParam(strParam) : nullptr;
  if (!param || !fValue) return FALSE;
  *fValue = param->value;
  return TRUE;
}

// A vertex of a labelled part of the reference, or of the symbol a node or a 3D point carries,
// placed by the caller's matrix when one is given.
BOOL GetBlockRefEntityPoint(COstrelaBIMCtrl& control, LONG hBlockRef, const CString& csLabel, LONG nIndex, LONG nBase,
                            double* dMatrix, double* dReturnPoint) {
  const CEntity* entity = bim::FindEntity(control, hBlockRef);
  const auto* reference = dynamic_cast<const CBlockRef*>(entity);
  if (const auto* point = dynamic_cast<const CPoint3D*>(entity)) reference = dynamic_cast<const CBlockRef*>(point->GetBlockRef());
  CVector vertex;
  if (!reference || !dReturnPoint || !reference->GetLabelledVertexAtLevel(csLabel, int(nIndex), int(nBase), vertex))
    return FALSE;
  bim::StorePoint(dMatrix ? vertex * bim::MatrixOrIdentity(dMatrix) : vertex, dReturnPoint);
  return TRUE;
}

BOOL VideoManager(COstrelaBIMCtrl& control, SHORT nPane) {
  CIGView* view = control.PaneView(nPane);
  return view && view->ToggleVideoRecording() != 0;
}

BOOL IsVideoRunning(COstrelaBIMCtrl& control, SHORT nPane) {
  CIGView* view = control.PaneView(nPane);
  return view && view->IsRecording();
}

CString GetBlockDescription(COstrelaBIMCtrl& control, LONG hBlock) {
  CIGDoc* document = control.ActiveDocument();
  const CBlock* block = document ? document->GetBlockTable()->FindBlock(hBlock) : nullptr;
  return block ? block->GetDescription() : CString();
}

CString GetEntityBlockName(COstrelaBIMCtrl& control, LONG hEnt) {
  const CBlockRef* reference = BlockRefBehind(bim::FindEntity(control, hEnt));
  return reference ? reference->GetBlockName() : CString();
}

CString GetEntityBlockDescription(COstrelaBIMCtrl& control, LONG hEnt) {
  const CBlock* block = BlockBehind(control, hEnt);
  return block ? block->GetDescription() : CString();
}

CString GetEntityBlockParamsString(COstrelaBIMCtrl& control, LONG hEnt, LONG, LONG) {
  const CBlockRef* reference = BlockRefBehind(bim::FindEntity(control, hEnt));
  return reference ? reference->GetParams().FormatValues(kParamsTextDecimals) : CString();
}

CString GetEntityBlockCategoryName(COstrelaBIMCtrl& control, LONG hEnt) {
  const CBlock* block = BlockBehind(control, hEnt);
  if (!block || block->GetCategory() == 0) return CString();
  return control.ActiveDocument()->BlockCategoryName(block->GetCategory());
}

}  // namespace

namespace bim {

std::span<const MethodBinding> BlockInformationMethods() {
  static constexpr MethodBinding kMethods[] = {
      BIM_METHOD(293, GetEntityParamValue),        BIM_METHOD(297, VideoManager),
      BIM_METHOD(298, IsVideoRunning),             BIM_METHOD(321, GetBlockDescription),
      BIM_METHOD(329, GetBlockRefEntityPoint),
      BIM_METHOD(434, GetEntityBlockName),         BIM_METHOD(435, GetEntityBlockDescription),
      BIM_METHOD(436, GetEntityBlockParamsString), BIM_METHOD(448, GetEntityBlockCategoryName),
  };
  return kMethods;
}

}  // namespace bim
