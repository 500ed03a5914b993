#pragma once
// An entity's geometry as a drawing writer takes it: the polygons and lines the entity hands to
// a projection, on the layer set, polygons of more than four corners cut into triangles.
#include <vector>

#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/OpenDWG.h"

class CDrawingCapture : public IHiddenLineProjector {
 public:
  explicit CDrawingCapture(bim::COpenDWG& writer) : m_writer(writer) {}
  void SetLayer(const CString& layer) { m_layer = layer; }

  void AddPolygon(int handle, const CVector* points, int count, const CVector& normal, short colour,
                  int flag) override;
  void AddLine(int handle, const CVector& a, const CVector& b, short colour) override;

 private:
  bim::COpenDWG& m_writer;
  CString m_layer = "0";
};

// The corners of a flat simple polygon as triangles (three indices each), by cutting off ears in
// the plane across the normal; fewer when the polygon is not simple.
std::vector<int> TriangulateFlatPolygon(const CVector* points, int count, const CVector& normal);
