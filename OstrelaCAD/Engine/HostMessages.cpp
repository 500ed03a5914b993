#include "OstrelaCAD/Engine/HostMessages.h"

#include <iterator>

namespace cad {
namespace {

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
  for (const HostMessageInfo& row : kTable)
    if (row.message == message) return &row;
  return nullptr;
}

}  // namespace cad
