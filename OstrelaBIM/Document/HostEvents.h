#pragma once
// The dispatch ids of the host events that the document's registration, removal and undo
// operations fire through the control.
#include "Platform/Com/Variant.h"

namespace host_event {
inline constexpr DISPID kEntitiesCreated = 1;            // handles, count
inline constexpr DISPID kEntitiesCreatedFromTemplate = 2;  // handles, count, template handle
inline constexpr DISPID kEntitiesTransformed = 3;        // handles, count, matrix (null: geometry replaced)
inline constexpr DISPID kEntitiesRemoved = 4;            // handles, count
inline constexpr DISPID kCalculationStateChanged = 5;    // handles, count, new state
inline constexpr DISPID kLayerChanged = 6;               // handles, count, old layer, new layer
inline constexpr DISPID kRemovalRequested = 7;           // handles, count
inline constexpr DISPID kEditEntities = 12;              // handles, count
inline constexpr DISPID kEntityToolTip = 16;             // handle, pane: the host answers through SetToolTipInfo
inline constexpr DISPID kCutAsked = 9;                   // none: the host cuts through EditCut
inline constexpr DISPID kCopyAsked = 10;                 // none: the host copies through EditCopy
inline constexpr DISPID kPasteAsked = 11;                // none: the host pastes through EditPaste
inline constexpr DISPID kShowResults = 13;               // handles, count
inline constexpr DISPID kToolStarting = 14;              // tool id, answer
inline constexpr DISPID kRenumberProgress = 18;          // progress, answer
inline constexpr DISPID kCanSelectUserTool = 20;         // tool data, answer
inline constexpr DISPID kOperationFailed = 21;           // code
inline constexpr DISPID kToolEnded = 21;                 // tool id
inline constexpr DISPID kOperationDone = 22;             // code
inline constexpr DISPID kGroupCreated = 23;              // group handle, handles, count
inline constexpr DISPID kGroupRemoved = 24;              // group handle
inline constexpr DISPID kClaimBar = 26;                  // bar handle, answer (preset 0)
inline constexpr DISPID kEditGroups = 27;                // group handles, count
inline constexpr DISPID kChangeRequested = 33;           // kind, answer (1: granted)
inline constexpr DISPID kChangeMade = 34;                // kind
inline constexpr DISPID kAcceptBar = 36;                 // bar handle, answer (preset 1)
inline constexpr DISPID kVertexMoved = 41;              // handles, count, old point, new point (3 doubles each)
inline constexpr DISPID kHostText = 42;                  // handle, text kind
inline constexpr DISPID kSiteNorthChanged = 43;          // old, new (doubles)
inline constexpr DISPID kLayerCreated = 46;              // handle, name, state word, colour
inline constexpr DISPID kEntitiesPasted = 48;            // handles, count, template handle
inline constexpr DISPID kSiteLatitudeChanged = 49;       // old, new (doubles)
inline constexpr DISPID kSiteLongitudeChanged = 50;      // old, new (doubles)
inline constexpr DISPID kSiteElevationChanged = 51;      // old, new (doubles)
inline constexpr DISPID kPaneFlagsChanged = 53;          // mask, state, document id, pane
inline constexpr DISPID kEntitiesSynchronised = 54;      // handles, count, document id, layer handle
inline constexpr DISPID kEntitiesEdited = 55;            // handles, count, 0
inline constexpr DISPID kSiteTimeZoneChanged = 56;       // old, new (doubles)
inline constexpr DISPID kEntitiesChanged = 58;           // handles, count, 0
inline constexpr DISPID kSitePlaceChanged = 59;          // old, new (texts)
inline constexpr DISPID kViewRightClick = 70;            // x, y, pane, tool number, answer (BOOL, preset TRUE)
inline constexpr DISPID kBlockImportAnswer = 80;         // answer (long, by reference, preset 0)
inline constexpr DISPID kChapterCount = 81;              // count (long, by reference)
inline constexpr DISPID kChapterName = 82;               // chapter index, name (text, by reference)
inline constexpr DISPID kChapterItems = 83;              // chapter index, 14, count, ids (by reference), capacity
inline constexpr DISPID kItemText = 84;                  // item id, text (text, by reference)
inline constexpr DISPID kChapterItemExists = 85;         // chapter index, key, answer (long, by reference)
}  // namespace host_event
