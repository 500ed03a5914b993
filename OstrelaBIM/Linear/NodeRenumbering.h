#pragma once
// The renumbering of the node layer: the bars of the calculation layers first link the nodes on
// them, then new node numbers keep linked nodes close (CRenumNudos), or with document flag 0x40000
// follow the reverse Cuthill-McKee order. Progress goes to the host as event 18, whose answer can
// cancel the run. The model document makes it its layer table's node sorting.
#include "OstrelaBIM/Model/Layer.h"

inline constexpr DWORD kDocCuthillMcKeeNumbering = 0x40000;

// The number of separate groups of linked nodes; 0 for an empty layer and for a cancelled reverse
// Cuthill-McKee run. A cancelled run, or one where no link makes any numbering better, changes no
// number. options are the host's, unused.
short RenumberNodes(CLayerTable& layers, int options);
