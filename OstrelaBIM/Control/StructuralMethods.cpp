// The automation methods of the structural analysis: regenerating the members from the bars, the
// queries about one bar at one of its nodes, a member's spans between supports, super-bars, extra nodes
// where block references meet and the projection of the members' cages; all on the active document.
#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Geometry/Quaternion.h"

namespace {

// The five values and the flags go to the document unchecked; without an active document the
// answer is 0.
LONG RegeneraElmsConsLinealesEx(COstrelaBIMCtrl& control, double a, double b, double c, double d, double e, LONG flags) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->RegeneraElmsConsLineales(a, b, c, d, e, int(flags)) : 0;
}

// The same regeneration with the flags fixed at 1, so a change to the Ex method reaches this one
// too.
LONG RegeneraElmsConsLineales(COstrelaBIMCtrl& control, double a, double b, double c, double d, double e) {
  return RegeneraElmsConsLinealesEx(control, a, b, c, d, e, 1);
}

// A result of 0 can also mean that no document is active, so a host cannot tell that case from a
// query answering 0.
LONG ComputeConnectedBars(COstrelaBIMCtrl& control, LONG hBar, LONG hNode, SHORT nKind, double fAngle) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->ComputeConnectedBars(hBar, hNode, nKind, fAngle) : 0;
}

// Like the other yes or no queries here, it answers FALSE when there is no document, and the &&
// turns the document's answer into 0 or 1.
BOOL IsNudoCoaccionado(COstrelaBIMCtrl& control, LONG hBar, LONG hNode, SHORT nKind) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->IsNudoCoaccionado(hBar, hNode, nKind);
}

BOOL HayArriostramiento(COstrelaBIMCtrl& control, LONG hBar, LONG hNode, SHORT nKind, double p1, double p2, double p3) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->HayArriostramiento(hBar, hNode, nKind, p1, p2, p3);
}

BOOL IsNudoFachada(COstrelaBIMCtrl& control, LONG hBar, LONG hNode, double fAngle) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->IsNudoFachada(hBar, hNode, fAngle);
}

// Answers -1 without a document, where the neighbouring queries answer 0, so a missing document
// stays distinct from a type of 0. The cast narrows the result to the SHORT of the interface.
SHORT GetTipoBarra(COstrelaBIMCtrl& control, LONG hBar, LONG hNode, SHORT nFlag, double fAngle) {
  CIGDoc* document = control.ActiveDocument();
  return SHORT(document ? document->GetTipoBarra(hBar, hNode, nFlag, fAngle) : -1);
}

// The bearing length (or, with eccentricity, the eccentricity) of the bar on its supports.
double SupportValue(COstrelaBIMCtrl& control, LONG hBar, LONG hNode, SHORT nKind, int mode, double s1, double s2,
                    bool eccentricity) {
  // One document query yields both the length and the offset, and the eccentricity flag only picks
  // which is returned. The three public methods below therefore differ just in mode and flag.
  CIGDoc* document = control.ActiveDocument();
  double length = 0, offset = 0;
  // A failed query returns 0, which looks the same to the host as a real value of zero.
  if (!document || !document->ComputeSupportGeometry(hBar, hNode, nKind, mode, s1, s2, length, offset)) return 0;
  return eccentricity ? offset : length;
}

double GetDistanciaApoyo(COstrelaBIMCtrl& control, LONG hBar, LONG hNode, SHORT nKind, double s1, double s2) {
  return SupportValue(control, hBar, hNode, nKind, 0, s1, s2, false);
}

// Differs from GetDistanciaApoyo only in passing mode 1 instead of 0.
double GetDistanciaApoyoTrans(COstrelaBIMCtrl& control, LONG hBar, LONG hNode, SHORT nKind, double s1, double s2) {
  return SupportValue(control, hBar, hNode, nKind, 1, s1, s2, false);
}

// Makes the same mode 0 query as GetDistanciaApoyo but returns the offset, so equal arguments give
// the matching length and eccentricity.
double GetExcentricidadApoyo(COstrelaBIMCtrl& control, LONG hBar, LONG hNode, SHORT nKind, double s1, double s2) {
  return SupportValue(control, hBar, hNode, nKind, 0, s1, s2, true);
}

// The handles, mode and both values go through unchanged; 0 is returned when no document is
// active.
double GetAnPilar(COstrelaBIMCtrl& control, LONG hBar, LONG hNode, SHORT nMode, double s1, double s2) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->GetAnPilar(hBar, hNode, nMode, s1, s2) : 0;
}

// Takes no handles, so the host cannot limit the work to chosen bars or nodes.
LONG ComputeBlockRefExtraNodes(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->ComputeBlockRefExtraNodes() : 0;
}

// The out nodes are written only when the query found bars.
LONG FindSuperBarSpan(COstrelaBIMCtrl& control, LONG hBar, double fAngle, LONG* hNode1, LONG* hNode2) {
  CIGDoc* document = control.ActiveDocument();
  // The query fills local ints because the host's variables are LONG, a different type. This also
  // keeps a query that finds nothing from touching them.
  int first = 0, second = 0;
  // Both output pointers are required: if either is null the query is not run and the count is 0.
  const LONG count = document && hNode1 && hNode2 ? document->FindSuperBarSpan(hBar, fAngle, first, second) : 0;
  if (count) *hNode1 = first, *hNode2 = second;
  return count;
}

// The unnamed double is accepted but not read. The outputs follow the rule of FindSuperBarSpan:
// both pointers are needed, and they are written only for a nonzero count.
LONG FindSuperBarExtremes(COstrelaBIMCtrl& control, LONG hBar, double, SHORT nAxis, double fAngle, LONG* hNode1,
                          LONG* hNode2) {
  CIGDoc* document = control.ActiveDocument();
  int first = 0, second = 0;
  const LONG count =
      document && hNode1 && hNode2 ? document->FindSuperBarExtremes(hBar, nAxis, fAngle, first, second) : 0;
  if (count) *hNode1 = first, *hNode2 = second;
  return count;
}

LONG FindSupport(COstrelaBIMCtrl& control, LONG hNode, double fAngle, LONG* hSupport) {
  CIGDoc* document = control.ActiveDocument();
  // Held locally so that *hSupport keeps the host's value when no support is found.
  int support = 0;
  const LONG count = document && hSupport ? document->FindSupport(hNode, fAngle, support) : 0;
  if (count) *hSupport = support;
  return count;
}

// The member's next span between supports; the outputs are written only when there is one, the
// eccentricities when asked.
BOOL StructuralSegment(COstrelaBIMCtrl& control, SHORT nAxes, LONG hGroup, SHORT nIndexFirstBar, SHORT* nIndexLastBar,
                       double* fDistance, LONG* hFirstNode, LONG* hLastNode, double* fd1, double* fd2, double* fE1,
                       double* fE2, double fMaxAngVigas, double fMaxIncVigas, double fMaxAngArrEje) {
  // Shared by GetSB and GetSBEx, which differ only in whether they ask for the eccentricities.
  CIGDoc* document = control.ActiveDocument();
  CStructuralSegment segment;
  // The seven required pointers are tested before the query runs, so the writes below need no
  // tests of their own. fE1 and fE2 are left out because GetSB passes null for them. The document
  // takes the group before the axes, the reverse of the interface's order.
  if (!document || !nIndexLastBar || !fDistance || !hFirstNode || !hLastNode || !fd1 || !fd2 ||
      !document->GetStructuralSegment(hGroup, nAxes, nIndexFirstBar, segment, fMaxAngVigas, fMaxIncVigas,
                                      fMaxAngArrEje))
    return FALSE;
  *nIndexLastBar = SHORT(segment.lastIndex);
  *fDistance = segment.length;
  *hFirstNode = segment.startNode;
  *hLastNode = segment.endNode;
  *fd1 = segment.startValue;
  *fd2 = segment.endValue;
  // Null when the call comes from GetSB; each eccentricity is tested separately.
  if (fE1) *fE1 = segment.startExtra;
  if (fE2) *fE2 = segment.endExtra;
  return TRUE;
}

BOOL GetSBEx(COstrelaBIMCtrl& control, SHORT nAxes, LONG hGroup, SHORT nIndexFirstBar, SHORT* nIndexLastBar,
             double* fDistance, LONG* hFirstNode, LONG* hLastNode, double* fd1, double* fd2, double* fE1, double* fE2,
             double fMaxAngVigas, double fMaxIncVigas, double fMaxAngArrEje) {
  // This variant promises both eccentricities, so a missing pointer is refused here;
  // StructuralSegment would accept it and skip the value.
  if (!fE1 || !fE2) return FALSE;
  return StructuralSegment(control, nAxes, hGroup, nIndexFirstBar, nIndexLastBar, fDistance, hFirstNode, hLastNode,
                           fd1, fd2, fE1, fE2, fMaxAngVigas, fMaxIncVigas, fMaxAngArrEje);
}

BOOL GetSB(COstrelaBIMCtrl& control, SHORT nAxes, LONG hGroup, SHORT nIndexFirstBar, SHORT* nIndexLastBar,
           double* fDistance, LONG* hFirstNode, LONG* hLastNode, double* fd1, double* fd2, double fMaxAngVigas,
           double fMaxIncVigas, double fMaxAngArrEje) {
  // The two nulls stand in the places of fE1 and fE2, so the span is found in the same way but its
  // eccentricities are dropped.
  return StructuralSegment(control, nAxes, hGroup, nIndexFirstBar, nIndexLastBar, fDistance, hFirstNode, hLastNode,
                           fd1, fd2, nullptr, nullptr, fMaxAngVigas, fMaxIncVigas, fMaxAngArrEje);
}

BOOL ComputeProjectionArmElmsCons(COstrelaBIMCtrl& control, LONG* hGroups, LONG nCount, double* fQuat) {
  CIGDoc* document = control.ActiveDocument();
  // The orientation is required, with no default for a null pointer. A null group array is
  // accepted when nCount is zero or negative, and the document then receives that count as it is.
  if (!document || !fQuat || (nCount > 0 && !hGroups)) return FALSE;
  // Reads four doubles from fQuat, in the order of the quaternion's constructor.
  return document->ComputeProjectionArmElmsCons(hGroups, int(nCount), CQuaternion(fQuat[0], fQuat[1], fQuat[2], fQuat[3]));
}

// SupportValue and StructuralSegment are absent because they are shared helpers, not methods for
// the host. A new method needs an entry here to be part of the span returned below.
const bim::MethodBinding kMethods[] = {
    BIM_METHOD(158, FindSuperBarSpan),
    BIM_METHOD(159, FindSuperBarExtremes),
    BIM_METHOD(163, FindSupport),
    BIM_METHOD(217, RegeneraElmsConsLineales),
    BIM_METHOD(218, GetSB),
    BIM_METHOD(224, ComputeConnectedBars),
    BIM_METHOD(225, IsNudoCoaccionado),
    BIM_METHOD(226, HayArriostramiento),
    BIM_METHOD(227, IsNudoFachada),
    BIM_METHOD(228, GetTipoBarra),
    BIM_METHOD(241, ComputeProjectionArmElmsCons),
    BIM_METHOD(260, GetDistanciaApoyo),
    BIM_METHOD(267, GetExcentricidadApoyo),
    BIM_METHOD(268, GetSBEx),
    BIM_METHOD(280, GetAnPilar),
    BIM_METHOD(292, GetDistanciaApoyoTrans),
    BIM_METHOD(441, ComputeBlockRefExtraNodes),
    BIM_METHOD(504, RegeneraElmsConsLinealesEx),
};

}  // namespace

// The table is static, so the returned span stays valid after the call.
std::span<const bim::MethodBinding> bim::StructuralMethods() { return kMethods; }
