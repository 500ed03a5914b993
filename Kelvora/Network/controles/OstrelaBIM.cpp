/*
 * Turns typed calls into automation calls on the 3D control. Each method wraps the arguments it
 * has in variants, in the order the control takes them, and passes them to InvokeHelper with its
 * dispatch id. The answer is read as Boolean, Long or Short to suit the declared return type, or
 * dropped in the void methods. Pointers are wrapped as they are, so the caller's arrays have to
 * last through the call, and BOOL arguments go through ArgumentoBool. No method here keeps
 * anything between calls.
 */
#include "Kelvora/Network/controles/OstrelaBIM.h"

#include "Kelvora/Network/controles/ArgumentoBool.h"

BOOL COstrelaBIM::EditCopy() { return InvokeHelper(kEditCopy).Boolean(); }
// The pane goes last, after the state; SetFlagState takes the same first two arguments and no
// pane.
void COstrelaBIM::SetPaneFlagState(LONG flag, SHORT state, SHORT pane) {
  InvokeHelper(kSetPaneFlagState, {CComVariant(flag), CComVariant(state), CComVariant(pane)});
}
// The pointer carries no length of its own, so count has to match the ids behind it.
BOOL COstrelaBIM::RemoveEntities(LONG* ids, LONG count, SHORT flag) {
  return InvokeHelper(kRemoveEntities, {CComVariant(ids), CComVariant(count), CComVariant(flag)}).Boolean();
}
void COstrelaBIM::SetFlagState(LONG flag, SHORT state) { InvokeHelper(kSetFlagState, {CComVariant(flag), CComVariant(state)}); }
BOOL COstrelaBIM::SetToolTipInfo(const char* text, SHORT icon) {
  return InvokeHelper(kSetToolTipInfo, {CComVariant(text), CComVariant(icon)}).Boolean();
}
// Each count goes just before its own array: count1 for values1, count2 for values2. Neither
// vector nor colours has a count beside it.
BOOL COstrelaBIM::SetSurfaceRenderInfo(LONG id, double* vector, SHORT count1, double* values1, SHORT count2,
                                       double* values2, SHORT* colours, LONG mode) {
  return InvokeHelper(kSetSurfaceRenderInfo, {CComVariant(id), CComVariant(vector), CComVariant(count1),
                                              CComVariant(values1), CComVariant(count2), CComVariant(values2),
                                              CComVariant(colours), CComVariant(mode)})
      .Boolean();
}
BOOL COstrelaBIM::CreateBmpFileFromCurrentView(const char* path, LONG width, SHORT flag) {
  return InvokeHelper(kCreateBmpFileFromCurrentView, {CComVariant(path), CComVariant(width), CComVariant(flag)}).Boolean();
}
BOOL COstrelaBIM::SetEntityParamValue(LONG id, const char* name, double value) {
  return InvokeHelper(kSetEntityParamValue, {CComVariant(id), CComVariant(name), CComVariant(value)}).Boolean();
}
BOOL COstrelaBIM::ComputeEntityParams(LONG id) { return InvokeHelper(kComputeEntityParams, {CComVariant(id)}).Boolean(); }
SHORT COstrelaBIM::SetPerspectiveMode(SHORT mode, SHORT redraw) {
  return InvokeHelper(kSetPerspectiveMode, {CComVariant(mode), CComVariant(redraw)}).Short();
}
SHORT COstrelaBIM::GetPerspectiveMode(SHORT view) { return InvokeHelper(kGetPerspectiveMode, {CComVariant(view)}).Short(); }
BOOL COstrelaBIM::TransformEntity(LONG id, double* matrix) {
  return InvokeHelper(kTransformEntity, {CComVariant(id), CComVariant(matrix)}).Boolean();
}
// The box comes back through the two arrays, three doubles each, apart from the BOOL.
// EncuadrarVista3D zeroes both beforehand, so it computes its centre from defined numbers even if
// they are left unfilled.
BOOL COstrelaBIM::GetBoundingCube(LONG mode, double* minimum, double* maximum) {
  return InvokeHelper(kGetBoundingCube, {CComVariant(mode), CComVariant(minimum), CComVariant(maximum)}).Boolean();
}
BOOL COstrelaBIM::EnsureEntitiesVisibility(LONG* ids, LONG count, LONG flags, SHORT redraw) {
  return InvokeHelper(kEnsureEntitiesVisibility, {CComVariant(ids), CComVariant(count), CComVariant(flags), CComVariant(redraw)})
      .Boolean();
}
BOOL COstrelaBIM::Import(const char* path) { return InvokeHelper(kImport, {CComVariant(path)}).Boolean(); }
BOOL COstrelaBIM::ResetDocument() { return InvokeHelper(kResetDocument).Boolean(); }
LONG COstrelaBIM::SelectTool(LONG tool) { return InvokeHelper(kSelectTool, {CComVariant(tool)}).Long(); }
LONG COstrelaBIM::GetCurrentTool() { return InvokeHelper(kGetCurrentTool).Long(); }
void COstrelaBIM::UpdateAllViews() { InvokeHelper(kUpdateAllViews); }
BOOL COstrelaBIM::CenterView(double* point, LONG flags) {
  return InvokeHelper(kCenterView, {CComVariant(point), CComVariant(flags)}).Boolean();
}
BOOL COstrelaBIM::MakeZoom(LONG mode, LONG value) { return InvokeHelper(kMakeZoom, {CComVariant(mode), CComVariant(value)}).Boolean(); }
// Despite its name, redraw carries kPanelActivo when EncuadrarVista3D calls this, as do the last
// arguments of CenterView and MakeZoom.
BOOL COstrelaBIM::SetPredefinedView(LONG view, LONG redraw) {
  return InvokeHelper(kSetPredefinedView, {CComVariant(view), CComVariant(redraw)}).Boolean();
}
void COstrelaBIM::SetDegradedBackgroundColors(LONG top, LONG bottom) {
  InvokeHelper(kSetDegradedBackgroundColors, {CComVariant(top), CComVariant(bottom)});
}
// The matrix needs sixteen doubles, centre and factors three each; their place in the list is all
// that tells the control which is which.
BOOL COstrelaBIM::SetScaleMatrix(double* matrix, double* centre, double* factors) {
  return InvokeHelper(kSetScaleMatrix, {CComVariant(matrix), CComVariant(centre), CComVariant(factors)}).Boolean();
}
// The angle is passed on as given, with no change of unit.
BOOL COstrelaBIM::SetOZRotationMatrix(double* matrix, double angle) {
  return InvokeHelper(kSetOZRotationMatrix, {CComVariant(matrix), CComVariant(angle)}).Boolean();
}
// All three are double pointers, so the compiler would accept point and result swapped: keep the
// order point, matrix, result.
BOOL COstrelaBIM::ApplyMatrixTransformation(double* point, double* matrix, double* result) {
  return InvokeHelper(kApplyMatrixTransformation, {CComVariant(point), CComVariant(matrix), CComVariant(result)}).Boolean();
}
LONG COstrelaBIM::CreateLayer(const char* name, SHORT colour, LONG style) {
  return InvokeHelper(kCreateLayer, {CComVariant(name), CComVariant(colour), CComVariant(style)}).Long();
}
LONG COstrelaBIM::SetCurrentLayer(LONG layer) { return InvokeHelper(kSetCurrentLayer, {CComVariant(layer)}).Long(); }
BOOL COstrelaBIM::RequestForRemoveLayerEntities(LONG layer) {
  return InvokeHelper(kRequestForRemoveLayerEntities, {CComVariant(layer)}).Boolean();
}
LONG COstrelaBIM::GetEntityType(LONG id) { return InvokeHelper(kGetEntityType, {CComVariant(id)}).Long(); }
// The state goes as a number and only on as an automation boolean. Any nonzero on becomes true, so
// 1 and 2 arrive alike.
BOOL COstrelaBIM::SetEntityState(LONG id, LONG state, BOOL on) {
  return InvokeHelper(kSetEntityState, {CComVariant(id), CComVariant(state), ArgumentoBool(on)}).Boolean();
}
// The colour is a SHORT, at most 32767, so a value such as the 0xEAB373 given to
// SetDegradedBackgroundColors would not fit.
BOOL COstrelaBIM::SetEntityColor(LONG id, SHORT colour) {
  return InvokeHelper(kSetEntityColor, {CComVariant(id), CComVariant(colour)}).Boolean();
}
BOOL COstrelaBIM::SetEntityTransparencyLevel(LONG id, SHORT level) {
  return InvokeHelper(kSetEntityTransparencyLevel, {CComVariant(id), CComVariant(level)}).Boolean();
}
LONG COstrelaBIM::CreateLine(double* point1, double* point2, BOOL flag1, BOOL flag2) {
  return InvokeHelper(kCreateLine, {CComVariant(point1), CComVariant(point2), ArgumentoBool(flag1), ArgumentoBool(flag2)}).Long();
}
// The block's direction is given by one axis and an angle. The point and the axis go by reference,
// the angle as a plain value.
LONG COstrelaBIM::CreateBlockRef(const char* block, LONG variant, double* point, double* axis, double angle, LONG value,
                                 BOOL flag) {
  return InvokeHelper(kCreateBlockRef, {CComVariant(block), CComVariant(variant), CComVariant(point), CComVariant(axis),
                                        CComVariant(angle), CComVariant(value), ArgumentoBool(flag)})
      .Long();
}
// Takes two axes in place of an axis and an angle, Z before Y: swapped ones would still compile
// and reach the control in each other's place.
LONG COstrelaBIM::CreateBlockRefZY(const char* block, LONG variant, double* point, double* zAxis, double* yAxis,
                                   LONG value, BOOL flag) {
  return InvokeHelper(kCreateBlockRefZY, {CComVariant(block), CComVariant(variant), CComVariant(point),
                                          CComVariant(zAxis), CComVariant(yAxis), CComVariant(value), ArgumentoBool(flag)})
      .Long();
}
BOOL COstrelaBIM::SetLineRenderInfoOffsets(LONG id, double start, double end) {
  return InvokeHelper(kSetLineRenderInfoOffsets, {CComVariant(id), CComVariant(start), CComVariant(end)}).Boolean();
}
// The outer measure goes before the inner one; both are doubles, so the compiler can't catch a
// swap.
BOOL COstrelaBIM::SetLineTubeRenderInfo(LONG id, double outer, double inner, SHORT colour, LONG value) {
  return InvokeHelper(kSetLineTubeRenderInfo,
                      {CComVariant(id), CComVariant(outer), CComVariant(inner), CComVariant(colour), CComVariant(value)})
      .Boolean();
}
// The points are one flat array of doubles, and count, sent ahead of it, is the only word of its
// length.
LONG COstrelaBIM::CreateSurface(LONG count, double* points, LONG value, BOOL flag) {
  return InvokeHelper(kCreateSurface, {CComVariant(count), CComVariant(points), CComVariant(value), ArgumentoBool(flag)}).Long();
}
