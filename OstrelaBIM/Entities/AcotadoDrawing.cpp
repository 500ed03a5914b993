// The chains' lines and values: main lines (extension lines of the first, last and significant
// positions, the partial and the total dimension line), the minor dimension line, dashed minor
// extension lines, and the values in the outline font turned into each chain's plane.
#include <GL/gl.h>

#include "OstrelaBIM/Entities/Acotado.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Render/ViewFonts.h"

namespace {

constexpr GLfloat kMainWidth = 2, kBaseWidth = 1;
constexpr GLushort kMinorStipple = 0xF8F8;
constexpr GLubyte kMainColour[3] = {17, 107, 12}, kMinorColour[3] = {119, 0, 169};

void DrawSegments(const std::vector<DimensionLayout::Segment>& segments) {
  glBegin(GL_LINES);
  for (const auto& s : segments) {
    glVertex3d(s.from.x, s.from.y, s.from.z);
    glVertex3d(s.to.x, s.to.y, s.to.z);
  }
  glEnd();
}

// AddValue measures this text and DrawValue draws it, so both must go through here for the
// centring to hold.
CString ValueText(double value) { return geo::FormatNumber(value, 3, 2); }

// The text is laid out along x with y up, and the turn brings it into the chain's plane: chain 0
// reads along y, chain 2 up along z, chain 3 along x with its top towards z, and chain 1 needs no
// turn.
void DrawValue(const DimensionLayout::Value& v) {
  glPushMatrix();
  glTranslated(v.at.x, v.at.y, v.at.z);
  if (v.type == 0) {
    glRotated(90, 0, 0, 1);
  } else if (v.type == 2) {
    // OpenGL applies the later rotation first: the text's x turns to y about z, then that y to z
    // about x.
    glRotated(90, 1, 0, 0);
    glRotated(90, 0, 0, 1);
  } else if (v.type == 3) {
    glRotated(90, 1, 0, 0);
  }
  glScaled(v.height, v.height, v.height);
  DrawStringWithOutlineFontLists(ValueText(v.value).GetString());
  glPopMatrix();
}

}  // namespace

CVector CGLRAcotado::At(int type, double position, double transverse) const {
  switch (type) {
    case 0: return CVector(transverse, position, m_level);
    case 1: return CVector(position, transverse, m_level);
    case 2: return CVector(transverse, m_level, position);
    default: return CVector(position, m_level, transverse);
  }
}

// Chain 1 lies below the smallest transverse value, the others beyond the largest: with extents 0
// to 10, an offset of 4 gives -4 for chain 1 and 14 for the rest.
double CGLRAcotado::LineSide(int type, double offset) const {
  return type == 1 ? m_extentMin - offset : m_extentMax + offset;
}

void CGLRAcotado::Extension(int type, int index, double offset, std::vector<DimensionLayout::Segment>& out) const {
  const CLRAcotado& e = GetEntry(index);
  // Chains in front start at the entry's near side; chain 3 crosses the model's whole height.
  const double edge = (type == 0 || type == 2) ? e.m_transverseMax : e.m_transverseMin;
  out.push_back({At(type, e.m_position, edge), At(type, e.m_position, LineSide(type, offset))});
}

// Drawn one gap short of the offset, so that the extension lines run past it: in chain 0, with the
// extent ending at 10 and an offset of 4, they reach 14 and this line lies at 13.95.
void CGLRAcotado::DimensionLine(int type, double offset, std::vector<DimensionLayout::Segment>& out) const {
  const double side = LineSide(type, offset - m_gap);
  out.push_back({At(type, m_minPosition, side), At(type, m_maxPosition, side)});
}

void CGLRAcotado::AddValue(int type, double a, double b, double height, double offset, bool main,
                           DimensionLayout& out) const {
  const double d = b - a;
  if (d < kShortestValue - 1e-8) return;
  // Centres the text on the span, its width being measured at height 1 and then scaled. From 2 to
  // 6, with a unit width of 2 and a height of 0.4, it starts at 4 - 0.4 = 3.6.
  const double start = a + d / 2 - GetGLTextExtent(ValueText(d).GetString(), 1).width * height / 2;
  CVector at;
  // The dimension line lies at offset - m_gap, so each text starts one gap away from it: on the
  // model's side in chains 0 to 2, above the line in chain 3.
  switch (type) {
    case 0: at = CVector(m_extentMax + offset - 2 * m_gap, start, m_level); break;
    case 1: at = CVector(start, m_extentMin - offset + 2 * m_gap, m_level); break;
    case 2: at = CVector(m_extentMax + offset - 2 * m_gap, m_level, start); break;
    default: at = CVector(start, m_level, m_extentMax + offset); break;
  }
  out.values.push_back({d, at, type, height, main});
}

// Positions 0, 3, 5 and 9 with only 5 flagged have a significant count of 3: the total value is 9,
// the partial ones 5 and 4, the minor ones 3, 2 and 4, and only position 3 gets a dashed line.
// Without an inner significant position the partial line and values are left out.
void CGLRAcotado::Lay(int type, DimensionLayout& layout) const {
  const int n = GetEntryCount();
  if (n == 0) return;
  const int last = n - 1;
  if (m_significantCount > 1) {
    for (int i = 0; i < n; ++i) {
      if (i == 0 || i == last) Extension(type, i, m_totalOffset, layout.mainLines);
      else if (GetEntry(i).m_significant) Extension(type, i, m_partialOffset, layout.mainLines);
    }
    if (m_significantCount > 2) DimensionLine(type, m_partialOffset, layout.mainLines);
    DimensionLine(type, m_totalOffset, layout.mainLines);
  }
  if (n > 1) DimensionLine(type, m_minorOffset, layout.baseLines);
  if (n > 2)
    for (int i = 1; i < last; ++i)
      if (!GetEntry(i).m_significant) Extension(type, i, m_minorOffset, layout.dashedLines);
  if (n >= 2) AddValue(type, m_minPosition, m_maxPosition, m_totalTextHeight, m_totalOffset, true, layout);
  if (m_significantCount > 2) {
    int from = 0;
    for (int i = 1; i < n; ++i) {
      if (!IsMarked(i)) continue;
      AddValue(type, GetEntry(from).m_position, GetEntry(i).m_position, m_partialTextHeight, m_partialOffset, true,
               layout);
      from = i;
    }
  }
  for (int i = 1; i < n; ++i)
    AddValue(type, GetEntry(i - 1).m_position, GetEntry(i).m_position, m_minorTextHeight, m_minorOffset, false,
             layout);
}

DimensionLayout CAcotado::Lay() const {
  DimensionLayout layout;
  for (int type = 0; type < kChains; ++type) m_chains[type].Lay(type, layout);
  return layout;
}

int CAcotado::Draw() const {
  const DimensionLayout layout = Lay();
  // Saves the colour, line, lighting, matrix mode and list base settings changed below, so that
  // later drawing finds its own state again.
  glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_POLYGON_BIT | GL_LIGHTING_BIT | GL_TRANSFORM_BIT | GL_LIST_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_LINE_SMOOTH);
  glLineWidth(kMainWidth);
  glColor3ubv(kMainColour);
  DrawSegments(layout.mainLines);
  glLineWidth(kBaseWidth);
  glColor3ubv(kMinorColour);
  DrawSegments(layout.baseLines);
  glEnable(GL_LINE_STIPPLE);
  glLineStipple(1, kMinorStipple);
  DrawSegments(layout.dashedLines);
  glDisable(GL_LINE_STIPPLE);
  glListBase(OutlineFontListBase());
  glMatrixMode(GL_MODELVIEW);
  for (const bool main : {true, false}) {
    glColor3ubv(main ? kMainColour : kMinorColour);
    for (const auto& value : layout.values)
      if (value.main == main) DrawValue(value);
  }
  glPopAttrib();
  return 1;
}
