// The automation methods that add loads, revolution meshes and information labels, change loads,
// set the value range of a points cloud, ask for entities to be removed and set the flags every
// new entity receives; all on the active document.
#include <climits>

#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Linear/Load.h"

namespace {

using bim::IsModelPoint;
using bim::PointOf;

// The two ends, the two positions and the force and moment vectors of a load, all given and
// within what a model holds.
bool IsModelLoad(const double* p1, const double* p2, double a, double b, const double* force, const double* moment) {
  return bim::AreGivenModelPoints({p1, p2, force, moment}) && bim::AreModelValues({a, b});
}

// Replaces one of the document's creation masks; the mask it had.
LONG ReplaceCreationMask(COstrelaBIMCtrl& control, DWORD CIGDoc::*mask, LONG flags) {
  CIGDoc* document = control.ActiveDocument();
  if (!document) return 0;
  const LONG previous = LONG(document->*mask);
  document->*mask = DWORD(flags);
  return previous;
}

LONG AddFlagsOnEntitiesCreation(COstrelaBIMCtrl& control, LONG flags) {
  return ReplaceCreationMask(control, &CIGDoc::m_newEntityFlagsOn, flags);
}

LONG QuitFlagsOnEntitiesCreation(COstrelaBIMCtrl& control, LONG flags) {
  return ReplaceCreationMask(control, &CIGDoc::m_newEntityFlagsOff, flags);
}

// Of the flags a host gives a load only the variable mode is the load's own.
LONG AddLoad(COstrelaBIMCtrl& control, double* fP1, double* fP2, double fa, double fb, double* fvF, double* fvM,
             DWORD flags, LONG toolData, SHORT bNotify) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !IsModelLoad(fP1, fP2, fa, fb, fvF, fvM)) return 0;
  auto load = std::make_unique<CLoad>(PointOf(fP1), PointOf(fP2), PointOf(fvF), PointOf(fvM),
                                      flags & CLoad::kVariable, fa, fb);
  load->SetToolData(toolData);
  return bim::AddToModel(*document, std::move(load), bNotify != 0);
}

LONG CreateLoad(COstrelaBIMCtrl& control, double* fP1, double* fP2, double fa, double fb, double* fvF, double* fvM,
                SHORT bNotify) {
  return AddLoad(control, fP1, fP2, fa, fb, fvF, fvM, 0, 0, bNotify);
}

// The seven of CreateLoad come first, its notify flag among them; the last one decides.
LONG CreateLoadEx(COstrelaBIMCtrl& control, double* fP1, double* fP2, double fa, double fb, double* fvF, double* fvM,
                  SHORT, LONG dwFlags, LONG nToolData, SHORT bNotify) {
  return AddLoad(control, fP1, fP2, fa, fb, fvF, fvM, DWORD(dwFlags), nToolData, bNotify);
}

BOOL ChangeLoadEx(COstrelaBIMCtrl& control, LONG hEnt, double* fP1, double* fP2, double fa, double fb, double* fvF,
                  double* fvM, LONG dwFlags) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !IsModelLoad(fP1, fP2, fa, fb, fvF, fvM) || !dynamic_cast<CLoad*>(document->FindEntity(hEnt)))
    return FALSE;
  const CVector values[] = {PointOf(fP1), PointOf(fP2), PointOf(fvF), PointOf(fvM)};
  return document->ChangeLoad(hEnt, 0, values, fa, fb, int(dwFlags)) != 0;
}

BOOL ChangeLoad(COstrelaBIMCtrl& control, LONG hEnt, double* fP1, double* fP2, double fa, double fb, double* fvF,
                double* fvM) {
  return ChangeLoadEx(control, hEnt, fP1, fP2, fa, fb, fvF, fvM, 0);
}

// The profile turned about the axis; nOpts is not used.
LONG CreateRevolutionSurface(COstrelaBIMCtrl& control, double* dE1, double* dE2, double* pPts, LONG nPts, LONG nDivs,
                             LONG, LONG dwData, SHORT bNotify) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !dE1 || !dE2 || !pPts || nPts < 1 || nDivs < 1 || LONGLONG(nPts) * nDivs > INT_MAX) return 0;
  if (!IsModelPoint(dE1) || !IsModelPoint(dE2) || !bim::AreModelPoints(pPts, nPts)) return 0;
  auto mesh = std::make_unique<CPolygonMesh>(CPolygonMesh::Revolution(PointOf(dE1), PointOf(dE2), pPts, int(nPts), int(nDivs)));
  if (mesh->GetVertices().empty()) return 0;
  mesh->SetToolData(dwData);
  return bim::AddToModel(*document, std::move(mesh), bNotify != 0);
}

// The flags name the marker (0 a pin, 1 a ball, any other none); the label's own flags are 0.
LONG CreateLabel(COstrelaBIMCtrl& control, double* ptIns, LONG iIconIndex, const CString& bstrTitle,
                 const CString& bstrText, LONG dwFlags, LONG nToolData, SHORT bNotify) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !bim::IsGivenModelPoint(ptIns)) return 0;
  const int marker = dwFlags == CQ4Label::kPin || dwFlags == CQ4Label::kBall ? int(dwFlags) : -1;
  auto label = std::make_unique<CQ4Label>(PointOf(ptIns), int(iIconIndex), marker, bstrTitle, bstrText, 0);
  label->SetToolData(nToolData);
  return bim::AddToModel(*document, std::move(label), bNotify != 0);
}

BOOL SetPointsCloudValuesRange(COstrelaBIMCtrl& control, LONG hPointsCloud, double dVmin, double dVmax) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->SetPointsCloudValuesRange(hPointsCloud, dVmin, dVmax);
}

// The host is asked (events 58 and 7) and removes what it accepts through RemoveEntities.
void RequestForRemoveSelection(COstrelaBIMCtrl& control) {
  if (CIGDoc* document = control.ActiveDocument()) document->RemoveSelection();
}

void RequestForRemoveEntities(COstrelaBIMCtrl& control, LONG* pEntitiesList, LONG nEntitiesList) {
  if (CIGDoc* document = control.ActiveDocument()) document->RemoveEntityList(pEntitiesList, nEntitiesList);
}

const bim::MethodBinding kMethods[] = {
    BIM_METHOD(70, ChangeLoad),
    BIM_METHOD(98, RequestForRemoveSelection),
    BIM_METHOD(99, RequestForRemoveEntities),
    BIM_METHOD(101, AddFlagsOnEntitiesCreation),
    BIM_METHOD(125, CreateLoad),
    BIM_METHOD(373, SetPointsCloudValuesRange),
    BIM_METHOD(427, CreateRevolutionSurface),
    BIM_METHOD(473, QuitFlagsOnEntitiesCreation),
    BIM_METHOD(509, CreateLoadEx),
    BIM_METHOD(510, ChangeLoadEx),
    BIM_METHOD(511, CreateLabel),
};

}  // namespace

std::span<const bim::MethodBinding> bim::LoadMethods() { return kMethods; }
