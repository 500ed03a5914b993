/*
 * Keeps one constant table that tells, for each host message number, which kind of window it goes
 * to and whether it can be silenced, and gives it out whole or one row at a time. Compile-time
 * checks tie part of the numbers to their public WM_SG names, so a mismatch stops the build. Both
 * accessors point into the same static table, so what they return stays valid for the whole run.
 */
#include "OstrelaCAD/Engine/HostMessages.h"

#include <iterator>

#include "OstrelaCAD/OstrelaCAD.h"

namespace cad {
namespace {

// The public names of the view's notifications are these numbers.
static_assert(WM_SG_PARAMETROSSCROLL == kMsgScrollSizes && WM_SG_PREPARARDC == kMsgPrepareDC);
static_assert(WM_SG_MEDIDA == kMsgDistanceMeasured && WM_SG_MEDIDAAREA == kMsgAreaMeasured);
static_assert(WM_SG_EDITARSELECCION == kMsgEditSelection && WM_SG_ENTIDADCREADA == kMsgEntityAdded);
static_assert(WM_SG_ENTIDADMODIFICADA == kMsgEntityChanged && WM_SG_ENTIDADBORRADA == kMsgEntityDeleting);
static_assert(WM_SG_DIBUJOMODIFICADO == kMsgDrawingModified && WM_SG_ENTIDADDUPLICADA == kMsgEntityDuplicated);
static_assert(WM_SG_CORTAR == kMsgCutStarts && WM_SG_COPIAR == kMsgCopyStarts && WM_SG_PEGAR == kMsgPasteStarts);
static_assert(WM_SG_INICIOOPERACION == kMsgOperationStarts && WM_SG_FINOPERACION == kMsgOperationDone);
static_assert(WM_SG_OPERACIONCANCELADA == kMsgOperationCancelled && WM_SG_ENTIDADBAJOCURSOR == kMsgHoverEntity);

// Rows stand in ascending number, as HostMessageTable promises its callers. No check ties the
// constants to the rows: a new message without one is simply not found. Scroll sizes, device
// context preparation, the status prompt and hovering are the rows that global flag 0x20 does not
// silence.
constexpr HostMessageInfo kTable[] = {
    {kMsgScrollSizes, HostTarget::View, false},
    {kMsgPrepareDC, HostTarget::View, false},
    {kMsgDistanceMeasured, HostTarget::Measure, true},
    {kMsgAreaMeasured, HostTarget::Measure, true},
    {kMsgStatusPrompt, HostTarget::Frame, false},
    {kMsgEditSelection, HostTarget::View, true},
    {kMsgWindowDefined, HostTarget::Measure, true},
    {kMsgPointIdentified, HostTarget::Measure, true},
    {kMsgEntityAdded, HostTarget::View, true},
    {kMsgEntityChanged, HostTarget::View, true},
    {kMsgEntityDeleting, HostTarget::View, true},
    {kMsgToolChanged, HostTarget::View, true},
    {kMsgDrawingModified, HostTarget::View, true},
    {kMsgEntityDuplicated, HostTarget::View, true},
    {kMsgCutStarts, HostTarget::View, true},
    {kMsgCopyStarts, HostTarget::View, true},
    {kMsgPasteStarts, HostTarget::View, true},
    {kMsgLayerCreated, HostTarget::View, true},
    {kMsgLayerDeleted, HostTarget::View, true},
    {kMsgLayerChanged, HostTarget::View, true},
    {kMsgOperationStarts, HostTarget::View, true},
    {kMsgOperationDone, HostTarget::View, true},
    {kMsgOperationCancelled, HostTarget::View, true},
    {kMsgHoverEntity, HostTarget::View, false},
    {kMsgEntitiesPicked, HostTarget::View, true},
    {kMsgSelectionCount, HostTarget::View, true},
    {kMsgSelectionProperties, HostTarget::View, true},
};

}  // namespace

std::span<const HostMessageInfo> HostMessageTable() { return kTable; }

const HostMessageInfo* FindHostMessage(UINT message) {
  // A plain scan, so the lookup itself does not depend on row order. WM_USER + 22 returns the
  // Frame row, while WM_USER + 12, in a gap, falls through to null.
  for (const HostMessageInfo& row : kTable)
    if (row.message == message) return &row;
  return nullptr;
}

}  // namespace cad
