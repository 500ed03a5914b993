// The radiant layout shown and handed on: its lines in the information tree, its drawing in the
// view (axis, pipes as tubes or lines, labels), the tube faces for the face exporters and the
// cylinders and tori it becomes when the floor is exploded.
#include <GL/gl.h>

#include <cmath>

#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/Torus.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Render/Primitives/SolidPrimitives.h"
#include "OstrelaBIM/Render/Quadric.h"
#include "OstrelaBIM/Render/ViewFonts.h"
#include "OstrelaBIM/Surfaces/Spiral.h"

namespace {

// Reads the finished paths and hands them on as tree lines, OpenGL drawing, quadrilaterals or
// entities. For the tubes, ForEachPiece walks m_pipePath and tells its consumer whether a piece is
// supply or return, and GetBend decides between a torus arc and a straight cylinder. PlaneToWorld
// gives the one matrix that carries plane coordinates at height d into the world; AtBend and
// AlongSegment place the single pieces with it. Nothing here changes the layout, so Generate has
// to run first.
constexpr int kNodeImage = 73, kLengthImage = 62, kDeviationImage = 20, kPathImage = 95;
constexpr int kTubeSides = 20;
constexpr int kBendStepsPerTurn = 40;
constexpr int kCylinderDivisions = 25;
constexpr int kAxisStyle = 3, kPipeAxisStyle = 2;

// The format must hold exactly one %s, since the number arrives already turned into text.
CString Measured(const char* format, double value) {
  CString text;
  text.Format(format, static_cast<const char*>(geo::FormatNumber(value, 3, 3)));
  return text;
}

// Red sits in the lowest byte, so the default supply colour 255 is pure red and the default return
// colour 0xFF0000 pure blue.
void SetColour(unsigned rgb) { glColor3ub(GLubyte(rgb & 0xFF), GLubyte((rgb >> 8) & 0xFF), GLubyte((rgb >> 16) & 0xFF)); }

CVector ToWorld(const CSpiralTreeItem& item, double d, const CMat4x4& m) { return CVector(item.x, item.y, d) * m; }

// The frame of a straight piece: z along it from its start.
CMat4x4 AlongSegment(const CVector& start, const CVector& end) {
  // SetWorldToOCS maps the world into the local frame, hence the inversion. The two points must
  // differ, or there is no direction to normalise; callers skip pieces of no length first.
  CVector direction = end - start;
  direction.Normalize();
  CMat4x4 t;
  t.SetWorldToOCS(start, direction);
  t.Invert();
  return t;
}

// The frame of a bend: its centre at the origin, the middle of the arc on +x.
CMat4x4 AtBend(const CVector& centre, double middleAngle, double d, const CMat4x4& m) {
  CMat4x4 rotation, translation;
  rotation.SetRotationZ(middleAngle);
  translation.m[3][0] = centre.x;
  translation.m[3][1] = centre.y;
  translation.m[3][2] = d;
  // Points are row vectors multiplied from the left, so the factors apply in reading order: turn
  // about the bend's own centre, move to its place in the plane, then go to the world. Swapping
  // the first two would swing the centre round the origin.
  return rotation * translation * m;
}

struct Bend {
  CVector centre;
  double radius = 0, included = 0, middle = 0;
};

bool GetBend(const CSpiralTreeItem& from, const CSpiralTreeItem& to, Bend& bend) {
  // The bulge is stored on the point where a piece starts. A near-zero bulge, or one GetBulgeArc
  // cannot resolve, returns false and the caller treats the piece as straight.
  return !IsNearZero(from.value) &&
         GetBulgeArc(from.Point(), to.Point(), from.value, bend.centre, bend.radius, bend.included, bend.middle) != 0;
}

// Walks the pieces of a path in the supply colour up to the piece leaving the turning point and
// in the return colour after it.
template <class Piece>
void ForEachPiece(const SpiralItems& path, const CSpiralTreeItem* turning, Piece piece) {
  // The colour flips after the piece is handed over, so the link between the two pipes is still
  // supply. With four points turning at index 1, pieces 0-1 and 1-2 are supply and 2-3 is return.
  // A null turning point leaves the whole path in supply.
  bool supply = true;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    piece(*path[i], *path[i + 1], supply);
    if (path[i] == turning) supply = false;
  }
}

}  // namespace

InfoTreeItem CSpiral::AddInfoItems(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem node = tree.InsertItem("Superficie radiante", kNodeImage, parent);
  tree.InsertItem(Measured("Longitud óptima: %s m.", m_optimalLength), kLengthImage, node);
  tree.InsertItem(Measured("Longitud real: %s m.", m_realLength), kLengthImage, node);
  tree.InsertItem(Measured("Desviación: %s%%", m_deviation), kDeviationImage, node);
  CString points;
  points.Format("Trazado de la tubería: %d puntos", int(m_pipePath.size()));
  tree.InsertItem(points, kPathImage, node);
  return node;
}

CMat4x4 CSpiral::PlaneToWorld(const CVector& normal, const CMat4x4* m) const {
  CMat4x4 toWorld;
  // The frame is set at the world origin, so the distance d of the plane can be used directly as
  // the local z in ToWorld. The optional m applies after it.
  toWorld.SetWorldToOCS(CVector(0, 0, 0), normal);
  toWorld.Invert();
  return m ? toWorld * *m : toWorld;
}

void CSpiral::Draw(const CVector& normal, double d, const int* solid, const CMat4x4* m, unsigned fontListBase) const {
  const CMat4x4 toWorld = PlaneToWorld(normal, m);
  // The axis option shows the pipe path as well as the centre line, both through DrawPolyline,
  // which joins the points directly and so shows bends as single chords.
  if (m_flags & kDrawAxis) {
    DrawPolyline(m_centrePath, d, toWorld, kAxisStyle);
    DrawPolyline(m_pipePath, d, toWorld, kPipeAxisStyle);
  }
  if (m_flags & kDrawPipes) {
    if (solid && *solid) DrawPipesSolid(m_pipePath, d, toWorld);
    else DrawPipesAsLines(m_pipePath, d, toWorld);
  }
  if (m_flags & kDrawLabels) DrawLabels(m_centrePath, d, toWorld, fontListBase);
}

void CSpiral::DrawPolyline(const SpiralItems& path, double d, const CMat4x4& m, int style) const {
  glPushAttrib(GL_LINE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
  if (style) {
    glEnable(GL_LINE_STIPPLE);
    // The factor 2 stretches each pattern bit over two pixels. Style 0 skips the stipple and draws
    // a continuous line.
    glLineStipple(2, style == kPipeAxisStyle ? 0xAAAA : style == kAxisStyle ? 0xFFCC : 0xFFFF);
  }
  glColor3ub(192, 192, 192);
  glBegin(GL_LINE_STRIP);
  for (const CSpiralTreeItem* item : path) {
    const CVector p = ToWorld(*item, d, m);
    glVertex3d(p.x, p.y, p.z);
  }
  glEnd();
  glDisable(GL_LINE_STIPPLE);
  glPopAttrib();
}

void CSpiral::DrawLabels(const SpiralItems& path, double d, const CMat4x4& m, unsigned fontListBase) const {
  if (path.size() < 2) return;
  glPushAttrib(GL_LIGHTING_BIT | GL_CURRENT_BIT);
  glDisable(GL_LIGHTING);
  // The colour has to be current before glRasterPos3d, which latches it for the text that follows;
  // with lighting on, the lit colour would be latched instead.
  glColor3d(0, 0, 0.5);
  // A label is the point's index in the path, and the entry point 0 gets none.
  for (size_t i = 1; i < path.size(); ++i) {
    const CVector p = ToWorld(*path[i], d, m);
    CString text;
    text.Format("%d", int(i));
    glRasterPos3d(p.x, p.y, p.z);
    DrawStringWithListBase(text, fontListBase);
  }
  glPopAttrib();
}

void CSpiral::DrawPipesSolid(const SpiralItems& path, double d, const CMat4x4& m) const {
  if (path.size() < 2) return;
  const double r = TubeRadius();
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_TRANSFORM_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT |
               GL_ENABLE_BIT);
  glEnable(GL_LIGHTING);
  // Keeps the normals at unit length for lighting when the matrices scale.
  glEnable(GL_NORMALIZE);
  glShadeModel(GL_SMOOTH);
  const QuadricPtr quadric = NewQuadric();
  if (quadric) {
    gluQuadricDrawStyle(quadric.get(), GLU_FILL);
    gluQuadricNormals(quadric.get(), GLU_SMOOTH);
  }
  // The pushes and multiplications below must act on the modelview stack; GL_TRANSFORM_BIT brings
  // the caller's matrix mode back at the end.
  glMatrixMode(GL_MODELVIEW);
  ForEachPiece(path, m_turningPoint, [&](const CSpiralTreeItem& from, const CSpiralTreeItem& to, bool supply) {
    SetColour(supply ? m_supplyColour : m_returnColour);
    Bend bend;
    if (GetBend(from, to, bend)) {
      glPushMatrix();
      const CMat4x4 t = AtBend(bend.centre, bend.middle, d, m);
      // Row-vector matrices stored by rows have the same memory layout as OpenGL's column-vector
      // matrices stored by columns, so no transpose is needed.
      glMultMatrixd(&t.m[0][0]);
      DrawTorusArc(r, bend.radius, -bend.included / 2, bend.included / 2);
      glPopMatrix();
      return;
    }
    const double length = from.Point().Distance(to.Point());
    // Without a quadric only the straight pieces are lost, as the bends do not use it.
    if (length <= 0 || IsNearZero(length) || !quadric) return;
    glPushMatrix();
    const CMat4x4 t = AlongSegment(ToWorld(from, d, m), ToWorld(to, d, m));
    glMultMatrixd(&t.m[0][0]);
    gluCylinder(quadric.get(), r, r, length, kTubeSides, 2);
    glPopMatrix();
  });
  glPopAttrib();
}

void CSpiral::DrawPipesAsLines(const SpiralItems& path, double d, const CMat4x4& m) const {
  if (path.size() < 2) return;
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT | GL_LINE_BIT | GL_CURRENT_BIT | GL_ENABLE_BIT);
  glShadeModel(GL_SMOOTH);
  glDisable(GL_LIGHTING);
  SetColour(m_supplyColour);
  glBegin(GL_LINE_STRIP);
  const CVector first = ToWorld(*path.front(), d, m);
  glVertex3d(first.x, first.y, first.z);
  // The strip is continuous: each piece adds its chord points and its end, and its start is the
  // vertex already sent. Under smooth shading, the first segment after the change blends from the
  // supply into the return colour.
  ForEachPiece(path, m_turningPoint, [&](const CSpiralTreeItem& from, const CSpiralTreeItem& to, bool supply) {
    SetColour(supply ? m_supplyColour : m_returnColour);
    if (!IsNearZero(from.value))
      for (const CVector& p : GetArcPoints(from.Point(), to.Point(), from.value)) {
        const CVector w = CVector(p.x, p.y, d) * m;
        glVertex3d(w.x, w.y, w.z);
      }
    const CVector end = ToWorld(to, d, m);
    glVertex3d(end.x, end.y, end.z);
  });
  glEnd();
  glPopAttrib();
}

int CSpiral::ExportFaces(FaceCallback callback, void* context, CEntity* owner, short supplyIndex, short returnIndex,
                         const CVector& normal, double d, const CMat4x4* m) const {
  if (m_pipePath.size() < 2 || !callback) return 0;
  const CMat4x4 toWorld = PlaneToWorld(normal, m);
  const double r = TubeRadius();
  // Must stay equal to a full turn divided by kTubeSides: 20 sides of 18 degrees close the tube.
  const double tubeStep = kPi / 10;
  ForEachPiece(m_pipePath, m_turningPoint, [&](const CSpiralTreeItem& from, const CSpiralTreeItem& to, bool supply) {
    const short colour = supply ? supplyIndex : returnIndex;
    Bend bend;
    if (GetBend(from, to, bend)) {
      const CMat4x4 t = AtBend(bend.centre, bend.middle, d, toWorld);
      double span = bend.included;
      while (span <= 0 || IsNearZero(span)) span += 2 * kPi;
      // A quarter turn is ten steps, not the nine its rounded angle would give.
      const int steps = std::max(1, int(std::floor(kBendStepsPerTurn * span / (2 * kPi) + kEpsilon)));
      const auto ring = [&](double alpha, double beta) {
        // Alpha runs along the bend and beta round the tube, and h is the distance from the bend's
        // axis. With the default radii of 0.2 and 0.01 it ranges from 0.19 to 0.21.
        const double h = bend.radius + r * CosExact(beta);
        return CVector(h * CosExact(alpha), -h * SinExact(alpha), r * SinExact(beta)) * t;
      };
      for (int s = 0; s < steps; ++s) {
        const double a0 = -bend.included / 2 + s * span / steps, a1 = a0 + span / steps;
        for (int j = 0; j < kTubeSides; ++j) {
          // The last side wraps to angle 0 instead of reaching a full turn, so it ends on the very
          // vertices the first side began with and leaves no rounding gap. The straight tubes
          // below do the same.
          const double b0 = j * tubeStep, b1 = (j + 1) % kTubeSides * tubeStep;
          const CVector quad[4] = {ring(a0, b0), ring(a1, b0), ring(a1, b1), ring(a0, b1)};
          // The corners live in a local array, so the callback has to copy what it wants to keep.
          // A quarter bend makes 10 * 20 = 200 calls.
          callback(context, owner, quad, colour);
        }
      }
      return;
    }
    const double length = from.Point().Distance(to.Point());
    if (length <= 0 || IsNearZero(length)) return;
    const CMat4x4 t = AlongSegment(ToWorld(from, d, toWorld), ToWorld(to, d, toWorld));
    for (int i = 0; i < kTubeSides; ++i) {
      const double a = i * tubeStep, next = (i + 1) % kTubeSides * tubeStep;
      // Two corners lie on the start ring at z = 0 and two on the end ring at z = length. The tube
      // is open: no end caps are sent.
      const CVector quad[4] = {CVector(r * CosExact(a), r * SinExact(a), 0) * t,
                               CVector(r * CosExact(next), r * SinExact(next), 0) * t,
                               CVector(r * CosExact(next), r * SinExact(next), length) * t,
                               CVector(r * CosExact(a), r * SinExact(a), length) * t};
      callback(context, owner, quad, colour);
    }
  });
  return 1;
}

int CSpiral::ExportEntities(std::vector<std::unique_ptr<CEntity>>& out, short supplyIndex, short returnIndex,
                            const CVector& normal, double d, const CMat4x4* m) const {
  if (m_pipePath.size() < 2) return 0;
  const CMat4x4 toWorld = PlaneToWorld(normal, m);
  const double r = TubeRadius();
  // The caller's vector may already hold entities; new ones are appended, and the result counts
  // just those.
  const size_t before = out.size();
  ForEachPiece(m_pipePath, m_turningPoint, [&](const CSpiralTreeItem& from, const CSpiralTreeItem& to, bool supply) {
    const short colour = supply ? supplyIndex : returnIndex;
    Bend bend;
    if (GetBend(from, to, bend)) {
      // The arc is centred on angle 0 because AtBend turns +x to the middle of the bend.
      auto torus = std::make_unique<CTorus>(normal, bend.radius, r, r, -bend.included / 2, bend.included / 2);
      torus->Transform(AtBend(bend.centre, bend.middle, d, toWorld));
      torus->SetColor(colour);
      torus->SetRings(kBendStepsPerTurn, kTubeSides);
      out.push_back(std::move(torus));
      return;
    }
    const double length = from.Point().Distance(to.Point());
    if (length <= 0 || IsNearZero(length)) return;
    // The end points are already in the world, so a cylinder needs no placing matrix as the torus
    // does.
    auto cylinder = std::make_unique<CCircle>(
        CCircle::FromPoints(ToWorld(from, d, toWorld), ToWorld(to, d, toWorld), r, kCylinderDivisions));
    cylinder->SetColor(colour);
    out.push_back(std::move(cylinder));
  });
  return int(out.size() - before);
}
