// The automation methods that duplicate entities through a matrix, switch a view's shading, read
// entity attributes by key, set and read the surface models of walls, choose the obstacles of the
// shadow analyses and evaluate an expression typed in the user's number format.
#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Model/AttributesTable.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"

namespace {

LONG DuplicateEntities(COstrelaBIMCtrl& control, LONG* pEnts, LONG nEnts, double* dM, LONG) {
  CIGDoc* document = control.ActiveDocument();
  // A missing document, a null array, a count of zero or less and a matrix that fails
  // IsModelMatrix all give 0, so the caller cannot tell which check refused the call.
  if (!document || !pEnts || nEnts <= 0 || !bim::IsModelMatrix(dM)) return 0;
  return document->DuplicateEntities(pEnts, nEnts, bim::MatrixOrIdentity(dM));
}

// The address of the by-value parameter serves as an array of one handle, so the single form goes
// through the same checks as the batch. That pointer is good only until this call returns.
LONG DuplicateEntity(COstrelaBIMCtrl& control, LONG hSource, double* dM, LONG nToolData) {
  return DuplicateEntities(control, &hSource, 1, dM, nToolData);
}

SHORT SetShadeModel(COstrelaBIMCtrl& control, SHORT nMode, SHORT nPane) {
  CIGView* view = control.PaneView(nPane);
  // Every nonzero mode asks for smooth shading. The answer is 1 only when the pane has a view and
  // SetSmoothShading itself returned true.
  return view && view->SetSmoothShading(nMode != 0) ? 1 : 0;
}

// Null covers both an unknown handle and an entity without a table, so the numeric getters below
// need a single test.
const CAttributesTable* AttributesOf(COstrelaBIMCtrl& control, LONG hEnt) {
  const CEntity* entity = bim::FindEntity(control, hEnt);
  return entity ? entity->FindAttributes() : nullptr;
}

CString GetEntityAttributeString(COstrelaBIMCtrl& control, LONG hEnt, LONG nKey) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->GetEntityAttributeString(hEnt, nKey) : CString();
}

// The value 0 is ambiguous: it comes back for an unknown entity, a missing table or a key GetLong
// does not answer, and also for a stored zero.
LONG GetEntityAttributeLong(COstrelaBIMCtrl& control, LONG hEnt, LONG nKey) {
  LONG value = 0;
  if (const CAttributesTable* attributes = AttributesOf(control, hEnt); !attributes || !attributes->GetLong(nKey, value))
    return 0;
  return value;
}

double GetEntityAttributeDouble(COstrelaBIMCtrl& control, LONG hEnt, LONG nKey) {
  double value = 0;
  // The null test must stay left of GetDouble, because the short circuit is what keeps a missing
  // table from being dereferenced.
  if (const CAttributesTable* attributes = AttributesOf(control, hEnt);
      !attributes || !attributes->GetDouble(nKey, value))
    return 0;
  return value;
}

BOOL SetWallSurfaceRenderInfo(COstrelaBIMCtrl& control, LONG hEnt, double dSepL, double dSepT, double dOffsetT,
                              LONG nOpts) {
  CIGDoc* document = control.ActiveDocument();
  // The three lengths are checked together before the document is called, so one bad value refuses
  // the whole change.
  return document && bim::AreModelValues({dSepL, dSepT, dOffsetT}) &&
         document->SetWallSurfaceRenderInfo(hEnt, dSepL, dSepT, dOffsetT, DWORD(nOpts));
}

LONG GetWallSurfaceModelCount(COstrelaBIMCtrl& control, LONG hEnt) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->GetWallSurfaceModelCount(hEnt) : 0;
}

BOOL SetCurrentWallSurfaceModel(COstrelaBIMCtrl& control, LONG hEnt, LONG nIndex) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->SetCurrentWallSurfaceModel(hEnt, nIndex);
}

// A wall answers for its current surface model, a surface for itself.
LONG GetSurfaceModelInfo(COstrelaBIMCtrl& control, LONG hEnt, double* pt3DOrg, double* v3DDirL, double* v3DDirT,
                         double* dSepL, double* dSepT) {
  const CEntity* entity = bim::FindEntity(control, hEnt);
  const CSurface* model = nullptr;
  // The casts also take a null entity and yield null, so an unknown handle ends at the same
  // refusal as an entity of another kind.
  if (const auto* wall = dynamic_cast<const CWall*>(entity)) model = wall->GetCurrentModel();
  else model = dynamic_cast<const CSurface*>(entity);
  // Origin and both directions are required. The two separations are not tested here and go on to
  // GetModelInfo as the caller gave them.
  if (!model || !pt3DOrg || !v3DDirL || !v3DDirT) return 0;
  return model->GetModelInfo(pt3DOrg, v3DDirL, v3DDirT, dSepL, dSepT);
}

BOOL GetWallSurfaceModelDimensions(COstrelaBIMCtrl& control, LONG hWall, LONG nIndex, double* dW, double* dH) {
  CIGDoc* document = control.ActiveDocument();
  // The sizes land in locals first, so a failed query leaves the caller's outputs untouched.
  // Either output may be null when only the other is wanted.
  double width = 0, height = 0;
  if (!document || !document->GetWallSurfaceModelDimensions(hWall, nIndex, width, height)) return FALSE;
  if (dW) *dW = width;
  if (dH) *dH = height;
  return TRUE;
}

BOOL SetWorkEntitiesGroup(COstrelaBIMCtrl& control, LONG* pEnts, LONG nEnts) {
  CIGDoc* document = control.ActiveDocument();
  if (!document) return FALSE;
  // A null array forces the count to 0, whatever nEnts says. TRUE therefore means only that a
  // document was active.
  document->SetWorkEntitiesGroup(pEnts, pEnts ? nEnts : 0);
  return TRUE;
}

BOOL EvaluateExpression(COstrelaBIMCtrl& control, const CString& bstrExpression, double* dResult) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->EvaluateExpression(bstrExpression, dResult);
}

}  // namespace

namespace bim {

std::span<const MethodBinding> DuplicationMethods() {
  // The table is static because the returned span merely points at it and must stay valid after
  // the function returns.
  static constexpr MethodBinding kMethods[] = {
      BIM_METHOD(440, DuplicateEntity),
      BIM_METHOD(452, DuplicateEntities),
      BIM_METHOD(454, SetShadeModel),
      BIM_METHOD(455, GetEntityAttributeString),
      BIM_METHOD(456, GetEntityAttributeLong),
      BIM_METHOD(457, GetEntityAttributeDouble),
      BIM_METHOD(458, SetWallSurfaceRenderInfo),
      BIM_METHOD(459, GetWallSurfaceModelCount),
      BIM_METHOD(460, SetCurrentWallSurfaceModel),
      BIM_METHOD(465, GetSurfaceModelInfo),
      BIM_METHOD(472, GetWallSurfaceModelDimensions),
      BIM_METHOD(480, SetWorkEntitiesGroup),
      BIM_METHOD(527, EvaluateExpression),
  };
  return kMethods;
}

}  // namespace bim
