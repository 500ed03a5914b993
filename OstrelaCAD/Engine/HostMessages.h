#pragma once
// The private messages the engine sends to the host's windows, all synchronously.
#include <span>

#include "Platform/Ui/Messages.h"

namespace cad {

inline constexpr UINT kMsgScrollSizes = WM_USER + 10;        // view: scroll sizes or position changed
inline constexpr UINT kMsgPrepareDC = WM_USER + 11;          // view: prepare this device context
inline constexpr UINT kMsgDistanceMeasured = WM_USER + 20;   // measure window
inline constexpr UINT kMsgAreaMeasured = WM_USER + 21;       // measure window
inline constexpr UINT kMsgStatusPrompt = WM_USER + 22;       // frame: string id of a tool prompt
inline constexpr UINT kMsgEditSelection = WM_USER + 23;      // view: count, id of the first selected
inline constexpr UINT kMsgWindowDefined = WM_USER + 24;      // measure window
inline constexpr UINT kMsgPointIdentified = WM_USER + 25;    // measure window
inline constexpr UINT kMsgEntityAdded = WM_USER + 30;        // view: type index, id
inline constexpr UINT kMsgEntityChanged = WM_USER + 31;      // view: type index, id
inline constexpr UINT kMsgEntityDeleting = WM_USER + 32;     // view: type index, id (still there)
inline constexpr UINT kMsgToolChanged = WM_USER + 33;        // view: 0, new << 16 | old
inline constexpr UINT kMsgDrawingModified = WM_USER + 34;    // view
inline constexpr UINT kMsgEntityDuplicated = WM_USER + 35;   // view: type index, new id
inline constexpr UINT kMsgCutStarts = WM_USER + 36;          // view
inline constexpr UINT kMsgCopyStarts = WM_USER + 37;         // view
inline constexpr UINT kMsgPasteStarts = WM_USER + 38;        // view
inline constexpr UINT kMsgLayerCreated = WM_USER + 39;       // view: C-flags, layer id
inline constexpr UINT kMsgLayerDeleted = WM_USER + 40;       // view: C-flags, layer id
inline constexpr UINT kMsgLayerChanged = WM_USER + 41;       // view: former C-flags, layer id
inline constexpr UINT kMsgOperationStarts = WM_USER + 42;    // view: operation code, value
inline constexpr UINT kMsgOperationDone = WM_USER + 43;      // view: operation code, value
inline constexpr UINT kMsgOperationCancelled = WM_USER + 44; // view: operation code, value
inline constexpr UINT kMsgHoverEntity = WM_USER + 50;        // view: type index, id
inline constexpr UINT kMsgEntitiesPicked = WM_USER + 51;     // view: count, tool option
inline constexpr UINT kMsgSelectionCount = WM_USER + 60;     // view: former count, new count
inline constexpr UINT kMsgSelectionProperties = WM_USER + 61;// view

// Which of the engine's windows a message goes to.
enum class HostTarget { View, Frame, Measure };

struct HostMessageInfo {
  UINT message;
  HostTarget target;
  bool suppressible;  // silenced while global flag 0x20 is set
};

// Every host message, in number order.
std::span<const HostMessageInfo> HostMessageTable();
// The row of a message; null for a number that is not a host message.
const HostMessageInfo* FindHostMessage(UINT message);

// Operation codes of the operation bracket (WM_USER+42, +43, +44) used by engine operations.
// The transforms of the selection (dragging its frame, the keyboard) use the tool numbers.
inline constexpr UINT kOpMover = 17;
inline constexpr UINT kOpGirar = 19;
inline constexpr UINT kOpEscalar = 20;
inline constexpr UINT kOpSimetria = 21;
inline constexpr UINT kOpMoveToLayer = 10005;
inline constexpr UINT kOpCut = 10101;
inline constexpr UINT kOpPaste = 10103;
inline constexpr UINT kOpDeleteSelection = 10104;
inline constexpr UINT kOpJoinLines = 10105;
inline constexpr UINT kOpChangeText = 10107;
inline constexpr UINT kOpEntityEdit = 10108;
inline constexpr UINT kOpLayerManager = 10201;
inline constexpr UINT kOpSymbolManager = 10202;
inline constexpr UINT kOpEngineDialog = 10203;
inline constexpr UINT kOpImport = 10301;
inline constexpr UINT kOpCleanDrawing = 10302;

}  // namespace cad
