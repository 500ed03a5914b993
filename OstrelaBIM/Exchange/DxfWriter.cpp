/*
 * Adapts the model's drawing interface to the DXF writer held in m_writer, converting vectors,
 * strings and matrices and forwarding the calls. Two calls do more than convert: AddFace drops
 * faces it cannot pass on, and AddText works out a plane, a height and an angle from the text's
 * axes.
 */
#include "OstrelaBIM/Exchange/DxfWriter.h"

#include "OstrelaBIM/Geometry/Mat4x4.h"

namespace {

kv::drawing::Point At(const CVector& v) { return {v.x, v.y, v.z}; }

}  // namespace

void CDxfWriter::AddLayer(const CString& name, short colour, bool off) {
  kv::drawing::Layer layer{name.GetString(), colour};
  layer.off = off;
  m_writer.AddLayer(layer);
}

void CDxfWriter::BeginBlock(const CString& name, const CVector& base) { m_writer.BeginBlock(name.GetString(), At(base)); }

void CDxfWriter::AddFace(const CVector* corners, int count, short colour, const CString& layer) {
  // The array below holds four points, so the count has to be checked before the copy. Larger
  // polygons must arrive already cut, as CDrawingCapture does.
  if (!corners || count < 3 || count > 4) return;
  kv::drawing::Point points[4];
  for (int i = 0; i < count; ++i) points[i] = At(corners[i]);
  m_writer.AddFace(points, count, colour, layer.GetString());
}

void CDxfWriter::AddLine(const CVector& a, const CVector& b, short colour, const CString& layer) {
  m_writer.AddLine(At(a), At(b), colour, layer.GetString());
}

void CDxfWriter::AddPolyline(const std::vector<CVector>& points, bool closed, bool flat, short colour,
                             const CString& layer) {
  std::vector<kv::drawing::Point> at;
  at.reserve(points.size());
  for (const CVector& p : points) at.push_back(At(p));
  m_writer.AddPolyline(at, closed, flat, colour, layer.GetString());
}

void CDxfWriter::AddText(const CString& text, const CVector& at, const CVector& baseline, const CVector& up,
                         short colour, const CString& layer) {
  // The order of the product matters, since swapping the factors would turn the normal round. A
  // baseline of (1, 0, 0) with an up of (0, 2.5, 0) gives the normal (0, 0, 2.5) and a text height
  // of 2.5.
  const CVector normal = baseline.CrossProduct(up);
  const double degrees = kv::drawing::CDxfWriter::AngleInPlane(At(baseline), At(normal));
  m_writer.AddText(text.GetString(), At(at), up.Length(), degrees, colour, layer.GetString(), At(normal));
}

void CDxfWriter::AddPoint(const CVector& at, short colour, const CString& layer) {
  m_writer.AddPoint(At(at), colour, layer.GetString());
}

bool CDxfWriter::AddInsert(const CString& block, const CMat4x4& m, const CString& layer) {
  // With row vectors, rows 0 to 2 are where the block's x, y and z axes go, and row 3 is where its
  // origin goes. The fourth column is not passed on, so the matrix must be affine.
  const kv::drawing::Axes axes{{m.m[0][0], m.m[0][1], m.m[0][2]},
                               {m.m[1][0], m.m[1][1], m.m[1][2]},
                               {m.m[2][0], m.m[2][1], m.m[2][2]},
                               {m.m[3][0], m.m[3][1], m.m[3][2]}};
  return m_writer.AddInsert(block.GetString(), axes, layer.GetString());
}

void CDxfWriter::SetViewDirection(const CVector& direction) { m_writer.SetViewDirection(At(direction)); }
