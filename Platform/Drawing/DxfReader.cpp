#include "Platform/Drawing/DxfReader.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <istream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <streambuf>
#include <utility>

#include "Platform/Core/Shell.h"
#include "Platform/Core/String.h"
#include "Platform/Drawing/BlockNesting.h"
#include "Platform/Drawing/CountClaims.h"
#include "Platform/Drawing/Curves.h"
#include "Platform/Drawing/DrawingTexts.h"
#include "Platform/Drawing/DxfCharacters.h"
#include "Platform/Drawing/Explode.h"
#include "Platform/Drawing/PaperSpace.h"

namespace kv::drawing {

namespace {

constexpr double kDegrees = M_PI / 180;
constexpr std::size_t kLargestFile = std::size_t(1) << 30;
// Group codes the format defines; a code line that is not a number in this range is damage.
constexpr int kLargestGroupCode = 1071;
// Line lengths dxflib reads whole.
constexpr std::size_t kLongestLine = 1000;

// Layer, attribute and polyline flags.
constexpr int kFrozen = 1;
constexpr int kInvisible = 1;
constexpr int kClosed = 1, kClosedInN = 32, kMesh = 16, kPolyface = 64, kSplineFrame = 16, kFaceRecord = 128;

// The kinds read into a shape; every other entity is counted by its name.
const std::set<std::string, std::less<>> kKindsRead = {"POINT", "LINE", "ARC", "CIRCLE", "ELLIPSE", "LWPOLYLINE",
                                                       "POLYLINE", "SPLINE", "INSERT", "SOLID", "TRACE", "3DFACE",
                                                       "TEXT", "MTEXT", "HATCH", "ATTRIB"};
// Words of the file's structure inside the entity sections.
const std::set<std::string, std::less<>> kStructure = {"SECTION", "ENDSEC", "EOF", "BLOCK", "ENDBLK", "VERTEX", "SEQEND"};

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The file is pairs of lines, a group code and its value, ending in the group (0, EOF): each
// pair handed on in turn with the bytes after it; false on the first line that breaks the layout
// or the first pair the taker refuses.
template <typename Take>
ReadResult ForEachGroup(std::string_view bytes, Take&& take) {
  if (bytes.substr(0, 18) == "AutoCAD Binary DXF") return {false, texts::kBinaryDxf};
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::string_view lines[2];
    for (std::string_view& line : lines) {
      if (at >= bytes.size()) return {false, texts::kTruncatedDxf};
      const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
      line = bytes.substr(at, end - at);
      if (line.size() > kLongestLine) return {false, texts::kDamagedDxf};
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      at = end + 1;
    }
    const std::string_view code = Trimmed(lines[0]);
    if (code.empty() || code.size() > 6) return {false, texts::kDamagedDxf};
    int number = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
      if (code[i] == '-' && i == 0) continue;
      if (code[i] < '0' || code[i] > '9') return {false, texts::kDamagedDxf};
      number = number * 10 + (code[i] - '0');
    }
    if (number > kLargestGroupCode) return {false, texts::kDamagedDxf};
    if (code[0] == '-') number = -number;
    const std::string_view value = number == 0 ? Trimmed(lines[1]) : lines[1];
    if (!take(number, value, bytes.size() - std::min(at, bytes.size()))) return {false, texts::kDamagedDxf};
    if (number == 0 && value == "EOF") return {true, {}};
  }
  return {false, texts::kTruncatedDxf};
}

// Each pair as the stream dxflib reads, written from what the checks saw, so dxflib reads exactly
// what they checked.
class CPairStream {
 public:
  CPairStream() : m_stream(&m_buffer) {}
  std::istream& Of(int code, std::string_view value) {
    m_text.assign(std::to_string(code)).append(1, '\n').append(value).append(1, '\n');
    m_buffer.Show(m_text);
    m_stream.clear();
    return m_stream;
  }

 private:
  struct CBuffer : std::streambuf {
    void Show(std::string& text) { setg(text.data(), text.data(), text.data() + text.size()); }
  };
  std::string m_text;
  CBuffer m_buffer;
  std::istream m_stream;
};

double Finite(double v) { return std::isfinite(v) ? v : 0; }
Point At(double x, double y, double z) { return {Finite(x), Finite(y), Finite(z)}; }

// A polyline, or a spline, while its vertices come.
struct Pending {
  std::string kind;
  bool paper = false;  // taken as it starts: a POLYLINE ends after its vertices, objects of their own
  int flags = 0, m = 0, n = 0;
  double elevation = 0;
  Entity entity;
  Point extrusion{0, 0, 1};
  std::vector<Point> vertices;
  std::vector<double> bulges;
  std::vector<std::array<int, 4>> faces;
};
struct SplinePending {
  int degree = 3;
  bool closed = false;
  Entity entity;
  std::vector<Point> control, fit;
  std::vector<double> weights, knots;
  Point startTangent, endTangent;
};

// Receives what dxflib reads, in the file's order, and keeps the drawing's part of it.
class CDrawingBuilder : public DL_CreationAdapter {
 public:
  CDrawingBuilder(DL_Dxf& dxf, Drawing& drawing) : m_dxf(dxf), m_drawing(drawing) {}

  // Called for every group before dxflib works on it: the name of the entity a group 0 ends
  // is what the callbacks that follow belong to.
  void Group(int code, const std::string& value) {
    if (m_reading == "VERTEX") KeepFaceRecord(code, value);
    m_space.Group(code, value);
    if (code >= 40 && code <= 43) KeepWidth(code, value);
    if (m_reading == "HATCH") KeepEdgeTurn(code, value);
    if (code == 0) {
      CountFinished();
      m_finishingWidth = std::exchange(m_width, 0.0);
      m_finishing = m_reading;
      m_reading = value;
      if (value == "EOF") m_sawEnd = true;
      if (value == "SECTION") m_section.clear();
    } else if (code == 2 && m_reading == "SECTION") {
      m_section = value;
    }
  }

  void setVariableString(const std::string& key, const std::string& value, int) override {
    if (key == "$ACADVER") m_utf8 = value >= "AC1021";
  }
  void setVariableInt(const std::string& key, int value, int) override {
    if (key == "$INSUNITS") m_drawing.metresPerUnit = MetresPerUnit(value);
    if (key == "$MEASUREMENT") m_metricPatterns = value == 1;
  }

  void addLayer(const DL_LayerData& data) override {
    Layer layer;
    layer.name = Text(data.name);
    // An off layer gives its colour negative.
    const int colour = std::abs(attributes.getColor());
    layer.colour = colour >= 1 && colour <= 255 ? colour : 7;
    layer.trueColour = TrueColour();
    layer.frozen = data.flags & kFrozen;
    layer.off = attributes.getColor() < 0;
    const std::string lineType = attributes.getLinetype();
    if (!lineType.empty() && lineType != "BYLAYER") layer.lineType = Text(lineType);
    for (Layer& known : m_drawing.layers)
      if (known.name == layer.name) {
        known = layer;
        return;
      }
    m_drawing.layers.push_back(layer);
  }

  void addBlock(const DL_BlockData& data) override {
    Finish();
    Block block;
    block.name = Text(data.name);
    block.base = At(data.bpx, data.bpy, data.bpz);
    m_block = &m_drawing.blocks.insert_or_assign(block.name, block).first->second;
  }
  void endBlock() override {
    Finish();
    m_block = nullptr;
  }

  void addPoint(const DL_PointData& data) override { Add(Shape::Point, "POINT", {At(data.x, data.y, data.z)}); }
  void addLine(const DL_LineData& data) override {
    Add(Shape::Polyline, "LINE", {At(data.x1, data.y1, data.z1), At(data.x2, data.y2, data.z2)});
  }
  void addArc(const DL_ArcData& data) override {
    std::vector<Point> points;
    AppendArc(points, At(data.cx, data.cy, data.cz), Finite(data.radius), Finite(data.angle1) * kDegrees,
              Finite(data.angle2) * kDegrees);
    Add(Shape::Polyline, "ARC", ToWorld(std::move(points)));
  }
  void addCircle(const DL_CircleData& data) override {
    std::vector<Point> points;
    AppendArc(points, At(data.cx, data.cy, data.cz), Finite(data.radius), 0, 2 * M_PI);
    points.pop_back();
    Add(Shape::Polyline, "CIRCLE", ToWorld(std::move(points)), true);
  }
  void addEllipse(const DL_EllipseData& data) override {
    std::vector<Point> points;
    AppendEllipse(points, At(data.cx, data.cy, data.cz), At(data.mx, data.my, data.mz), Finite(data.ratio),
                  Finite(data.angle1), Finite(data.angle2), Extrusion());
    Add(Shape::Polyline, "ELLIPSE", std::move(points));
  }

  // LWPOLYLINE and POLYLINE: the vertices that follow belong to it.
  void addPolyline(const DL_PolylineData& data) override {
    Finish();
    Pending& p = m_polyline.emplace();
    p.kind = m_finishing;
    p.paper = m_space.Finished();
    p.flags = data.flags;
    p.m = int(data.m);
    p.n = int(data.n);
    // A 2D POLYLINE's elevation is the z of its own point; an LWPOLYLINE's is group 38.
    p.elevation = Finite(m_finishing == "POLYLINE" ? m_dxf.getRealValue(30, 0) : data.elevation);
    p.entity = Started(Shape::Polyline, m_finishing);
    p.entity.width = m_finishingWidth;
    p.extrusion = Extrusion();
  }
  void addVertex(const DL_VertexData& data) override {
    if (!m_polyline) return;
    Pending& p = *m_polyline;
    const int flags = m_finishing == "VERTEX" ? m_dxf.getIntValue(70, 0) : 0;
    if (flags & kSplineFrame && !(p.flags & (kMesh | kPolyface))) return;
    if (m_finishing == "VERTEX") p.entity.width = std::max(p.entity.width, m_finishingWidth);
    const bool flat = p.kind == "LWPOLYLINE" || !(p.flags & (8 | kMesh | kPolyface));
    p.vertices.push_back(At(data.x, data.y, flat ? p.elevation : data.z));
    p.bulges.push_back(Finite(data.bulge));
  }
  void endSequence() override { Finish(); }
  void endEntity() override { Finish(); }

  void addSpline(const DL_SplineData& data) override {
    Finish();
    SplinePending& s = m_spline.emplace();
    s.degree = int(data.degree);
    s.closed = data.flags & 1;
    s.entity = Started(Shape::Polyline, "SPLINE");
    s.startTangent = At(data.tangentStartX, data.tangentStartY, data.tangentStartZ);
    s.endTangent = At(data.tangentEndX, data.tangentEndY, data.tangentEndZ);
  }
  void addControlPoint(const DL_ControlPointData& data) override {
    if (!m_spline) return;
    m_spline->control.push_back(At(data.x, data.y, data.z));
    m_spline->weights.push_back(Finite(data.w));
  }
  void addFitPoint(const DL_FitPointData& data) override {
    if (m_spline) m_spline->fit.push_back(At(data.x, data.y, data.z));
  }
  void addKnot(const DL_KnotData& data) override {
    if (m_spline) m_spline->knots.push_back(Finite(data.k));
  }

  void addInsert(const DL_InsertData& data) override {
    Entity entity = Started(Shape::Insert, "INSERT");
    Insert& insert = entity.insert;
    insert.block = Text(data.name);
    insert.at = At(data.ipx, data.ipy, data.ipz);
    insert.scale = At(data.sx, data.sy, data.sz);
    insert.angle = Finite(data.angle);
    insert.extrusion = Extrusion();
    insert.columns = std::max(1, data.cols);
    insert.rows = std::max(1, data.rows);
    insert.columnSpacing = Finite(data.colSp);
    insert.rowSpacing = Finite(data.rowSp);
    Keep(std::move(entity));
  }

  void addSolid(const DL_SolidData& data) override { AddCorners(data, m_finishing == "TRACE" ? "TRACE" : "SOLID", true); }
  void addTrace(const DL_TraceData& data) override { AddCorners(data, "TRACE", true); }
  void add3dFace(const DL_3dFaceData& data) override { AddCorners(data, "3DFACE", false); }

  void addText(const DL_TextData& data) override {
    Entity entity = Started(Shape::Text, m_finishing == "ATTRIB" ? "ATTRIB" : "TEXT");
    entity.text = TextWithCodes(Text(data.text));
    entity.height = Finite(data.height);
    entity.angle = Finite(data.angle) / kDegrees;
    PlaceText(entity, data);
    Keep(std::move(entity));
  }
  // An attribute of a reference is a text where the file places it; an invisible one is not shown.
  void addAttribute(const DL_AttributeData& data) override {
    if (!(m_dxf.getIntValue(70, 0) & kInvisible)) addText(data);
  }
  void addMText(const DL_MTextData& data) override {
    Entity entity = Started(Shape::Text, "MTEXT");
    entity.points = {At(data.ipx, data.ipy, data.ipz)};
    // Attachment points 1 to 9: top, middle and bottom rows of left, centre and right.
    const int attachment = std::clamp(data.attachmentPoint, 1, 9) - 1;
    entity.align = TextAlign(attachment % 3);
    entity.vertical = TextVertical(attachment / 3);
    entity.width = std::max(0.0, Finite(data.width));
    entity.text = PlainMText(Text(data.text));
    entity.height = Finite(data.height);
    entity.angle = data.dirx != 0 || data.diry != 0 ? std::atan2(Finite(data.diry), Finite(data.dirx)) / kDegrees
                                                    : Finite(data.angle) / kDegrees;
    Keep(std::move(entity));
  }

  void addHatch(const DL_HatchData& data) override {
    Finish();
    m_hatch = Started(Shape::Hatch, "HATCH");
    // Metric files draw the patterns' inch definitions 25.4 times larger (their ISO forms).
    const double scale = Finite(data.scale) > 0 ? Finite(data.scale) : 1;
    m_hatch.fill = {data.solid, data.solid ? "SOLID" : Text(data.pattern), scale * (m_metricPatterns ? 25.4 : 1),
                    Finite(data.angle)};
    m_hatchOpen = true;
    m_hatchExtrusion = Extrusion();
  }
  void addHatchLoop(const DL_HatchLoopData&) override {
    FinishLoop();
    m_loop.clear();
  }
  void addHatchEdge(const DL_HatchEdgeData& e) override {
    if (!m_hatchOpen) return;
    std::vector<Point> part = HatchEdge(e, m_edgeCounterClockwise);
    // Edges join end to start; one that comes the other way round is turned.
    if (!m_loop.empty() && part.size() > 1 && !Near(part.front(), m_loop.back()) && Near(part.back(), m_loop.back()))
      std::reverse(part.begin(), part.end());
    for (const Point& p : part)
      if (m_loop.empty() || !(m_loop.back() == p)) m_loop.push_back(p);
  }

  // What is still open at the end of the reading.
  bool Done() {
    Finish();
    return m_sawEnd;
  }

 private:
  // An entity the last group 0 ended: counted when it lay in paper space or is of a kind not read.
  void CountFinished() {
    if ((m_section != "ENTITIES" && m_section != "BLOCKS") || m_reading.empty() || kStructure.count(m_reading)) return;
    // A block's attribute definitions are not drawn where it is placed: its references' attributes are.
    const bool definition = m_section == "BLOCKS" && m_reading == "ATTDEF";
    if (m_space.Finished()) ++m_drawing.paperSpace;
    else if (!kKindsRead.count(m_reading) && !definition) ++m_drawing.unread[m_reading];
  }

  // dxflib passes over the face records of a polyface mesh: their vertex indices are kept here.
  void KeepFaceRecord(int code, const std::string& value) {
    if (code == 70) m_vertexFlags = std::atoi(value.c_str());
    if (code >= 71 && code <= 74) m_faceIndices[code - 71] = std::atoi(value.c_str());
    if (code != 0) return;
    if (m_polyline && m_polyline->flags & kPolyface && m_vertexFlags & kFaceRecord && !(m_vertexFlags & 64))
      m_polyline->faces.push_back(m_faceIndices);
    m_vertexFlags = 0;
    m_faceIndices = {};
  }

  // A hatch boundary's edge as the format defines it, in the hatch's object system: a line, an arc
  // or an elliptic arc counter-clockwise (group 73 set) or clockwise from its start, a spline, or
  // a polyline of (x, y, bulge) vertices closed by its last vertex's bulge.
  static std::vector<Point> HatchEdge(const DL_HatchEdgeData& e, bool counterClockwise) {
    std::vector<Point> part;
    switch (e.type) {
      case 1: part = {At(e.x1, e.y1, 0), At(e.x2, e.y2, 0)}; break;
      case 2:
      case 3: {
        // A clockwise edge gives its angles about the mirrored circle: it runs from -start to -end.
        const double s = counterClockwise ? 1 : -1;
        double from = s * Finite(e.angle1), to = s * Finite(e.angle2);
        if (!counterClockwise) std::swap(from, to);
        if (e.type == 2) {
          AppendArc(part, At(e.cx, e.cy, 0), Finite(e.radius), from, to);
        } else {
          // An elliptic edge's angles are angles, not the ellipse's parameters.
          const double ratio = Finite(e.ratio) > 0 ? Finite(e.ratio) : 1;
          const auto parameter = [&](double a) { return std::atan2(std::sin(a) / ratio, std::cos(a)); };
          double start = parameter(from), end = parameter(to);
          if (end <= start) end += 2 * M_PI;
          if (std::fabs(to - from) >= 2 * M_PI - 1e-9) end = start + 2 * M_PI;
          AppendEllipse(part, At(e.cx, e.cy, 0), At(e.mx, e.my, 0), ratio, start, end, {0, 0, 1});
        }
        if (!counterClockwise) std::reverse(part.begin(), part.end());
        break;
      }
      case 4: {
        std::vector<Point> control, fit;
        for (const auto& c : e.controlPoints)
          if (c.size() >= 2) control.push_back(At(c[0], c[1], 0));
        for (const auto& f : e.fitPoints)
          if (f.size() >= 2) fit.push_back(At(f[0], f[1], 0));
        AppendSpline(part, int(e.degree), control, e.weights, e.knots, fit, At(e.startTangentX, e.startTangentY, 0),
                     At(e.endTangentX, e.endTangentY, 0));
        break;
      }
      default: break;
    }
    const auto bulge = [&](std::size_t i) { return e.vertices[i].size() > 2 ? Finite(e.vertices[i][2]) : 0; };
    std::size_t last = 0;
    for (std::size_t i = 0; i < e.vertices.size(); ++i) {
      const auto& v = e.vertices[i];
      if (v.size() < 2) continue;
      const Point p = At(v[0], v[1], 0);
      if (part.empty()) part.push_back(p);
      else AppendBulge(part, part.back(), p, bulge(last));
      last = i;
    }
    if (part.size() > 1 && !e.vertices.empty() && !e.vertices.front().empty())
      AppendBulge(part, part.back(), part.front(), bulge(last));
    return part;
  }
  static bool Near(const Point& a, const Point& b) {
    return std::fabs(a.x - b.x) <= 1e-9 * (1 + std::fabs(a.x)) && std::fabs(a.y - b.y) <= 1e-9 * (1 + std::fabs(a.y)) &&
           std::fabs(a.z - b.z) <= 1e-9 * (1 + std::fabs(a.z));
  }

  // Where the format puts a text. Group 72 (0 left, 1 centre, 2 right, 3 aligned, 4 middle,
  // 5 fitted) and 73 (0 base line, 1 bottom, 2 middle, 3 top) place it by its second point
  // (group 11) unless both are 0; aligned and fitted ones run from the first point to the second.
  void PlaceText(Entity& entity, const DL_TextData& data) {
    // A text that names an alignment but gives no second point stands on its first.
    const bool givesSecond = std::isfinite(data.apx) && std::isfinite(data.apy);
    const Point first = At(data.ipx, data.ipy, data.ipz), e = Extrusion();
    const Point second = givesSecond ? At(data.apx, data.apy, data.apz) : first;
    const int horizontal = data.hJustification, vertical = horizontal >= 3 ? 0 : data.vJustification;
    if ((horizontal == 3 || horizontal == 5) && std::hypot(second.x - first.x, second.y - first.y) > 1e-12) {
      entity.points = {ObjectToWorld(first, e), ObjectToWorld(second, e)};
      entity.angle = std::atan2(second.y - first.y, second.x - first.x) / kDegrees;
      entity.fitted = horizontal == 5;
      return;
    }
    if ((horizontal == 0 && vertical == 0) || horizontal == 3 || horizontal == 5) {
      entity.points = {ObjectToWorld(first, e)};
      return;
    }
    entity.align = horizontal == 2 ? TextAlign::Right : horizontal == 0 ? TextAlign::Left : TextAlign::Centre;
    // From the alignment point down to the base line: the height is the capitals', the bottom a
    // descender of a third of it below the base line, "middle" (72 = 4) the middle of both.
    constexpr double kDescender = 0.333;
    const double h = entity.height;
    const double down = vertical == 1 ? -kDescender * h : vertical == 2 ? h / 2 : vertical == 3 ? h
                        : horizontal == 4 ? (h - kDescender * h) / 2 : 0;
    const double a = entity.angle * kDegrees;
    entity.points = {ObjectToWorld({second.x + down * std::sin(a), second.y - down * std::cos(a), second.z}, e)};
  }

  // An arc or elliptic edge's turn (group 73, after its angles 50 and 51), counter-clockwise when
  // the file leaves it out: dxflib then leaves its own flag unset.
  void KeepEdgeTurn(int code, const std::string& value) {
    if (code == 72) m_edgeAngles = false;
    if (code == 51) m_edgeAngles = m_edgeCounterClockwise = true;
    if (code == 73 && m_edgeAngles) {
      m_edgeCounterClockwise = std::atoi(value.c_str()) != 0;
      m_edgeAngles = false;
    }
  }

  // Widths of the polyline or vertex being read: the constant one (43), a vertex's start and end ones.
  void KeepWidth(int code, const std::string& value) {
    if (code == 42 || (m_reading != "LWPOLYLINE" && m_reading != "POLYLINE" && m_reading != "VERTEX")) return;
    const double width = std::fabs(Finite(std::atof(value.c_str())));
    m_width = std::max(m_width, width);
  }

  std::string Text(const std::string& raw) const { return FileTextToCp1252(raw, m_utf8); }
  static std::string TextWithCodes(std::string text) {
    static constexpr std::pair<const char*, char> kCodes[] = {
        {"%%c", '\xD8'}, {"%%C", '\xD8'}, {"%%d", '\xB0'}, {"%%D", '\xB0'}, {"%%p", '\xB1'}, {"%%P", '\xB1'}, {"%%%", '%'}};
    for (const auto& [code, c] : kCodes)
      for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + 1)) text.replace(at, 3, 1, c);
    return text;
  }
  // A multiline text's characters without its formatting codes; paragraphs apart by '\n'.
  static std::string PlainMText(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '{' || c == '}') continue;
      if (c != '\\' || i + 1 >= text.size()) {
        plain += c;
        continue;
      }
      const char code = text[++i];
      switch (code) {
        case 'P': plain += '\n'; break;
        case '~': plain += ' '; break;
        case '\\': case '{': case '}': plain += code; break;
        case 'U': plain += "\\U"; break;  // a character's escape, kept
        case 'L': case 'l': case 'O': case 'o': case 'K': case 'k': break;
        case 'S': {  // stacked a^b or a/b, up to ';'
          const std::size_t end = text.find(';', i);
          std::string stack = text.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
          std::replace(stack.begin(), stack.end(), '^', '/');
          std::replace(stack.begin(), stack.end(), '#', '/');
          plain += stack;
          i = end == std::string::npos ? text.size() : end;
          break;
        }
        default: {  // a code with a value up to ';'
          const std::size_t end = text.find(';', i);
          i = end == std::string::npos ? text.size() : end;
        }
      }
    }
    return plain;
  }

  Point Extrusion() {
    const double* d = getExtrusion()->getDirection();
    return At(d[0], d[1], d[2]);
  }
  std::vector<Point> ToWorld(std::vector<Point> points, const Point* extrusion = nullptr) {
    const Point e = extrusion ? *extrusion : Extrusion();
    for (Point& p : points) p = ObjectToWorld(p, e);
    return points;
  }

  // The true colour of the record being read, when it has one.
  int TrueColour() const {
    const int rgb = m_dxf.getIntValue(420, kNoTrueColour);
    return rgb >= 0 && rgb <= 0xFFFFFF ? rgb : kNoTrueColour;
  }
  Entity Started(Shape shape, const std::string& kind) const {
    Entity entity;
    entity.shape = shape;
    entity.kind = kind;
    entity.layer = Text(attributes.getLayer());
    if (entity.layer.empty()) entity.layer = "0";
    entity.colour = attributes.getColor();
    if (entity.colour < 0 || entity.colour > 256) entity.colour = kByLayer;
    entity.trueColour = TrueColour();
    const std::string lineType = attributes.getLinetype();
    if (lineType != "BYLAYER" && lineType != "BYBLOCK") entity.lineType = Text(lineType);
    return entity;
  }
  void Keep(Entity entity) {
    Finish();
    KeepFinished(std::move(entity));
  }
  // Paper space is no part of the model: its entities are counted as they end, never kept.
  void KeepFinished(Entity entity, bool paper) {
    if (!paper) (m_block ? m_block->entities : m_drawing.entities).push_back(std::move(entity));
  }
  void KeepFinished(Entity entity) { KeepFinished(std::move(entity), m_space.Finished()); }
  void Add(Shape shape, const std::string& kind, std::vector<Point> points, bool closed = false) {
    Entity entity = Started(shape, kind);
    entity.points = std::move(points);
    entity.closed = closed;
    Keep(std::move(entity));
  }
  template <typename Corners>
  void AddCorners(const Corners& data, const std::string& kind, bool planar) {
    std::vector<Point> corners;
    for (int i = 0; i < 4; ++i) corners.push_back(At(data.x[i], data.y[i], data.z[i]));
    // Flat shapes of the format give their corners in zigzag order, in their object system.
    if (planar) {
      std::swap(corners[2], corners[3]);
      for (Point& p : corners) p.z = corners[0].z;
      corners = ToWorld(std::move(corners));
    }
    if (corners[3] == corners[2]) corners.pop_back();
    Add(Shape::Face, kind, std::move(corners));
  }

  void Finish() {
    if (m_polyline) FinishPolyline();
    if (m_spline) {
      SplinePending s = std::move(*m_spline);
      m_spline.reset();
      AppendSpline(s.entity.points, s.degree, s.control, s.weights, s.knots, s.fit, s.startTangent, s.endTangent);
      s.entity.closed = s.closed;
      if (s.entity.points.size() >= 2) KeepFinished(std::move(s.entity));
    }
    if (m_hatchOpen) {
      FinishLoop();
      m_hatchOpen = false;
      m_hatch.closed = true;
      if (!m_hatch.loops.empty()) KeepFinished(std::move(m_hatch));
      m_hatch = {};
    }
  }
  void FinishLoop() {
    std::vector<Point> loop = std::move(m_loop);
    m_loop.clear();
    if (!m_hatchOpen || loop.size() < 2) return;
    if (loop.size() > 2 && Near(loop.front(), loop.back())) loop.pop_back();
    loop = ToWorld(std::move(loop), &m_hatchExtrusion);
    m_hatch.points.insert(m_hatch.points.end(), loop.begin(), loop.end());
    m_hatch.loops.push_back(loop.size());
  }
  void FinishPolyline() {
    Pending p = std::move(*m_polyline);
    m_polyline.reset();
    const auto face = [&](std::vector<Point> corners) {
      Entity e = p.entity;
      e.shape = Shape::Face;
      e.points = std::move(corners);
      KeepFinished(std::move(e), p.paper);
    };
    const int count = int(p.vertices.size());
    if (p.flags & kPolyface) {
      for (const auto& indices : p.faces) {
        std::vector<Point> corners;
        for (const int index : indices) {
          const int i = std::abs(index) - 1;
          if (index != 0 && i < count && (corners.empty() || !(corners.back() == p.vertices[i])))
            corners.push_back(p.vertices[i]);
        }
        if (corners.size() >= 3) face(std::move(corners));
      }
      return;
    }
    if (p.flags & kMesh) {
      const int m = p.m, n = p.n;
      if (m < 1 || n < 1 || std::int64_t(m) * n > count) return;
      const int rows = p.flags & kClosed ? m : m - 1, columns = p.flags & kClosedInN ? n : n - 1;
      for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
          const auto v = [&](int a, int b) { return p.vertices[(a % m) * n + b % n]; };
          face({v(i, j), v(i, j + 1), v(i + 1, j + 1), v(i + 1, j)});
        }
      return;
    }
    if (count < 2) return;
    const bool closed = p.flags & kClosed;
    Entity& e = p.entity;
    e.points.push_back(p.vertices[0]);
    for (int i = 1; i <= count; ++i) {
      if (i == count && !closed) break;
      AppendBulge(e.points, e.points.back(), p.vertices[i % count], p.bulges[i - 1]);
    }
    if (closed) e.points.pop_back();
    e.closed = closed;
    // 2D polylines lie in their object system; 3D ones are in the world's.
    if (p.kind == "LWPOLYLINE" || !(p.flags & 8)) e.points = ToWorld(std::move(e.points), &p.extrusion);
    KeepFinished(std::move(e), p.paper);
  }

  DL_Dxf& m_dxf;
  Drawing& m_drawing;
  CPaperSpace m_space;
  std::string m_reading, m_finishing, m_section;
  bool m_sawEnd = false, m_utf8 = false, m_metricPatterns = false;
  Block* m_block = nullptr;
  std::optional<Pending> m_polyline;
  std::optional<SplinePending> m_spline;
  Entity m_hatch;
  bool m_hatchOpen = false;
  Point m_hatchExtrusion{0, 0, 1};
  std::vector<Point> m_loop;
  int m_vertexFlags = 0;
  double m_width = 0, m_finishingWidth = 0;
  bool m_edgeCounterClockwise = true, m_edgeAngles = false;
  std::array<int, 4> m_faceIndices{};
};

// The file's pairs scanned ahead of dxflib's reading, which believes what the file claims: the
// layout, the counts against the bytes that follow them, and the nesting of the blocks within the
// deepest placed (a chain of a million blocks would be read whole, only to be placed 64 deep).
ReadResult CheckedAhead(std::string_view bytes) {
  CCountClaims claims(bytes.size());
  CBlockNesting nesting;
  const ReadResult layout = ForEachGroup(bytes, [&](int code, std::string_view value, std::size_t bytesLeft) {
    nesting.Group(code, value);
    return claims.Take(code, value, bytesLeft);
  });
  if (!layout.ok) return layout;
  const std::string deeper = nesting.Deeper(kDeepestNesting);
  if (deeper.empty()) return {true, {}};
  char message[512];
  std::snprintf(message, sizeof message, texts::kBlocksNestTooDeep, deeper.substr(0, 200).c_str(), kDeepestNesting);
  return {false, message};
}

}  // namespace

bool IsDwgPath(std::string_view path) {
  if (path.size() < 4) return false;
  std::string extension(path.substr(path.size() - 4));
  for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".dwg";
}

double MetresPerUnit(int units) {
  switch (units) {
    case 1: return 0.0254;
    case 2: return 0.3048;
    case 3: return 1609.344;
    case 4: return 0.001;
    case 5: return 0.01;
    case 6: return 1;
    case 7: return 1000;
    case 8: return 0.0254e-6;
    case 9: return 0.0254e-3;
    case 10: return 0.9144;
    case 11: return 1e-10;
    case 12: return 1e-9;
    case 13: return 1e-6;
    case 14: return 0.1;
    case 15: return 10;
    case 16: return 100;
    default: return 1;
  }
}

ReadResult ReadDxf(std::string_view bytes, Drawing& drawing) {
  if (ReadResult checked = CheckedAhead(bytes); !checked.ok) return checked;
  Drawing read;
  // dxflib frees an array before it allocates the next: after an allocation that failed it holds a
  // freed one, which its destructor would free again. It is let go then, not destroyed.
  auto dxf = std::make_unique<DL_Dxf>();
  CDrawingBuilder builder(*dxf, read);
  std::string value;
  CPairStream pairs;
  // dxflib is handed the pairs the checks saw, each after the builder has seen it.
  try {
    const ReadResult groups = ForEachGroup(bytes, [&](int code, std::string_view text, std::size_t) {
      value.assign(text);
      builder.Group(code, value);
      dxf->readDxfGroups(pairs.Of(code, text), &builder);
      return true;
    });
    if (!groups.ok) return groups;
  } catch (const std::exception&) {
    (void)dxf.release();
    return {false, texts::kDamagedDxf};
  }
  if (!builder.Done()) return {false, texts::kTruncatedDxf};
  drawing = std::move(read);
  return {true, {}};
}

ReadResult ReadDxfFile(const std::string& path, Drawing& drawing) {
  const auto bytes = kv::ReadWholeFile(CString(path.c_str()));
  if (!bytes) return {false, texts::kUnreadableFile};
  if (bytes->size() > kLargestFile) return {false, texts::kDamagedDxf};
  return ReadDxf(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), drawing);
}

}  // namespace kv::drawing
