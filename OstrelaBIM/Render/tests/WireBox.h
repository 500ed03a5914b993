#pragma once
// A test entity: the twelve edges of a box, drawn in its colour index of its owner's table and
// counted by the colour it was drawn in.
#include <GL/gl.h>

#include <vector>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/EntitySet.h"

class CWireBox : public CEntity {
 public:
  CWireBox(const CVector& low, const CVector& high, short colour) {
    m_box.m_min = low;
    m_box.m_max = high;
    SetColor(colour);
  }
  void Draw(DWORD, const CMat4x4*) override {
    drawnColours.push_back(GetColor());
    if (GetOwner()->GetColorTable()) GetOwner()->GetColorTable()->ApplyColor(GetColor());
    glDisable(GL_LIGHTING);
    CVector corners[8];
    m_box.GetCorners(corners);
    static constexpr int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                          {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    glBegin(GL_LINES);
    for (const auto& edge : kEdges)
      for (int end : edge) glVertex3d(corners[end].x, corners[end].y, corners[end].z);
    glEnd();
  }
  CEntity* Clone() const override { return new CWireBox(m_box.m_min, m_box.m_max, GetColor()); }
  std::vector<short> drawnColours;
};
