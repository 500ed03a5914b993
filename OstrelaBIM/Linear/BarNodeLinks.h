#pragma once
// The link pass before a renumbering: every two-point linear element of the calculation layers
// links the nodes that lie on it (CLine::LinkNodesOnLine). Each element is handed only the nodes
// near it, in their order in the list, so a model of many bars and nodes is linked without
// testing every node against every bar, with the links the whole list would give.
#include <vector>

class CLayerTable;
class CNode;

void LinkNodesOnBars(const CLayerTable& layers, const std::vector<CNode*>& nodes);
