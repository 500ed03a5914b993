#pragma once
// A bar of a structural model between two nodes, added to the document on a layer and joined to
// both nodes at its ends as the model keeps its members.
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Node.h"

inline CLine* AddNodeBar(CIGDoc& doc, CLayer* layer, CNode* a, CNode* b) {
  auto* line = new CLine(a->GetPositionRef(), b->GetPositionRef());
  doc.AddEntity(line, false, layer, 0);
  line->SetEndNode(0, a->GetHandle());
  line->SetEndNode(1, b->GetHandle());
  a->AddElement(line->GetHandle());
  b->AddElement(line->GetHandle());
  return line;
}
