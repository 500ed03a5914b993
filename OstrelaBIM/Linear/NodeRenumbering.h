#pragma once
// The renumbering of the node layer: the bars of the calculation layers first link the nodes on
// them, then new node numbers keep linked nodes close (CRenumNudos), or with document flag 0x40000
// follow the reverse Cuthill-McKee order. Progress goes to the host as event 18, whose answer can
// cancel the run. Registered as the layer table's node sorting.
#include "OstrelaBIM/Model/Layer.h"

inline constexpr DWORD kDocCuthillMcKeeNumbering = 0x40000;

// The number of separate groups of linked nodes; 0 when cancelled, for an empty layer or when no
// link makes any numbering better (no number then changes). options are the host's, unused.
short RenumberNodes(CLayerTable& layers, int options);
