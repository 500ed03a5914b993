/*
 * Supplies entities simple enough for a test to read their whole state after a document call.
 * CRenderLine keeps what the setters hand it in one State struct and answers the sameness
 * questions for tubes and offsets from it, which lets a repeated call be told from a real change.
 * CMovableNode and CPropertyDouble hold their data in plain members in the same way. RecordStep
 * opens an undo step and returns the set that fills with the entities changed afterwards, so it
 * must be called before the operation under test.
 */
#pragma once
// Doubles for the setters' tests: a linear element that keeps the render information it is given,
// a node that moves and measures, and an entity whose properties are switched on one by one.
#include <cmath>
#include <map>
#include <string>

#include "OstrelaBIM/Document/tests/NetworkDoubles.h"
#include "OstrelaBIM/Model/LinearElement.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"
#include "OstrelaBIM/Render/Action.h"

class CRenderLine : public CLineDouble, public ILinearElement, public IElementEnds {
  DECLARE_SERIAL(CRenderLine)

 public:
  // The serialisation macro creates objects through a constructor without arguments, so this one
  // has to stay.
  CRenderLine() = default;
  explicit CRenderLine(std::vector<CVector> at) : CLineDouble(std::move(at)) {}
  void Copy(const CEntity& source) override {
    CLineDouble::Copy(source);
    // A source of another kind leaves the state as it was.
    if (const auto* line = dynamic_cast<const CRenderLine*>(&source)) state = line->state;
  }

  // False until a tube has been set, so the first one counts as a change. Radii are compared
  // within 1e-8, colour and flags exactly.
  bool IsSameTubeRenderInfo(const TubeRenderInfo& info) const override {
    return state.hasTube && Near(info.outerRadius, state.tube.outerRadius) &&
           Near(info.innerRadius, state.tube.innerRadius) && info.color == state.tube.color &&
           info.flags == state.tube.flags;
  }
  void SetTubeRenderInfo(const TubeRenderInfo& info) override {
    state.tube = info;
    state.hasTube = true;
  }
  // Pipes look new each time, and the setter below keeps nothing of them.
  bool IsSamePipeRenderInfo(const PipeRenderInfo&) const override { return false; }
  void SetPipeRenderInfo(const PipeRenderInfo&) override {}
  bool IsSameDuctRenderInfo(const DuctRenderInfo&) const override { return false; }
  void SetDuctRenderInfo(const DuctRenderInfo&) override {}
  void SetBlockRenderInfo(const BlockRenderInfo&, const CBlockTable&) override {}
  // Counts the numbers in outer, not the corners: the flat list 0, 0, 1, 0, 1, 1 gives 6.
  void SetSweptSection(const SweptSection& section) override { state.sectionPoints = int(section.outer.size()); }
  void AddRenderOpening(int, const CVector*, const CVector*) override {}
  void GetSectionOffsets(double& x, double& y) const override { x = state.sectionX, y = state.sectionY; }
  void SetSectionOffsets(double x, double y) override { state.sectionX = x, state.sectionY = y; }
  void GetEndOffsets(double& start, double& end) const override { start = state.startOffset, end = state.endOffset; }
  void SetEndOffsets(double start, double end) override { state.startOffset = start, state.endOffset = end; }
  // Offsets start at 0, so 0 and 0 on a new line already count as the same.
  bool IsSameRenderOffsets(double start, double end) const override {
    return Near(start, state.startOffset) && Near(end, state.endOffset);
  }
  bool SetHinges(short, short) override { return true; }
  void SetStiffeners(short, double, double, double, int) override {}
  bool IsSameAxisDisplacement(const CVector&, const CVector&) const override { return false; }
  void SetAxisDisplacement(const CVector&, const CVector&) override {}
  void SetVertexColors(const short*, int) override {}
  // The box is that of the axis points and leaves the tube's radius out. Without a tube the
  // caller's box is not touched.
  bool GetRenderPointsBox(CBoundingCube& box) const override {
    if (!state.hasTube) return false;
    box.SetFromPoints(points.data(), nullptr, int(points.size()));
    return true;
  }
  bool SetVertex(int index, const CVector& point) override {
    // A bad index throws instead of answering false; a negative one turns into a huge unsigned
    // value and throws as well.
    points.at(std::size_t(index)) = point;
    UpdateBoundingCube();
    return true;
  }
  std::unique_ptr<CEntity> MakePiece(const CVector& p0, const CVector& p1) const override {
    auto piece = std::make_unique<CRenderLine>(std::vector<CVector>{p0, p1});
    piece->CopyAttributes(*this);
    // The piece gets the render state too, but no end nodes are set here.
    piece->state = state;
    return piece;
  }
  // 0 stands for an end without a node, and also answers an index outside the list.
  int LineQuery15(int end) const override { return std::size_t(end) < nodes.size() ? nodes[std::size_t(end)] : 0; }
  void SetEndNode(int end, int nodeHandle) override {
    // Makes room for both ends, so that setting end 1 first leaves end 0 without a node instead of
    // failing.
    nodes.resize(2, 0);
    nodes.at(std::size_t(end)) = nodeHandle;
  }
  bool GetVertex(int index, CVector& out) const override { return GetPoint(index, out); }

  static bool Near(double a, double b) { return std::abs(a - b) <= 1e-8; }

  struct State {
    TubeRenderInfo tube;
    bool hasTube = false;
    double startOffset = 0, endOffset = 0, sectionX = 0, sectionY = 0;
    int sectionPoints = 0;
  } state;
};

// Opens a new undo step; the entities it holds as changed.
inline const bim::StoredEntities& RecordStep(bim::ActionList& actions) {
  // Shared by all tests of the program, so a step does not repeat an earlier number.
  static int id = 0;
  bim::CreateAction(actions, ++id);
  // A reference, not a copy: the set is read after the operation, when the entities have been
  // filed in it.
  return actions.current->GetCurrentItem()->Entities(bim::CItemAction::kChangedEntities);
}

// A node that moves its point and measures its distance to other nodes.
class CMovableNode : public CTestNode {
 public:
  explicit CMovableNode(const CVector& at) { points = {at}; }
  bool GetVertex(int index, CVector& out) const override { return GetPoint(index, out); }
  int MovePoint(const CVector&, const CVector& target) override {
    points.at(0) = target;
    return 1;
  }
  bool GetDistanceTo(const CEntity& other, double& distance) const override {
    CVector there;
    // An entity without a first vertex cannot be measured, and the distance keeps its old value.
    if (!other.GetVertex(0, there)) return false;
    distance = (points.at(0) - there).Length();
    return true;
  }
};

// An entity whose properties are switched on by the test: a height, a text, a point's shape and
// turn, parameters, and connection points that a recomputation moves.
class CPropertyDouble : public CTestKind {
 public:
  bool IsPoint3D() const override { return point; }
  double GetHeight() const override { return height; }
  // Answers 0 and keeps the height unless the test has set takesHeight.
  int SetHeight(double value) override {
    if (!takesHeight) return 0;
    height = value;
    return 1;
  }
  bool SetText(const CString& value) override {
    if (!takesText) return false;
    text = value;
    return true;
  }
  short GetPointShape() const override { return shape; }
  bool SetPointShape(short value) override { return shape = value, true; }
  double GetOZAngle() const override { return angle; }
  bool SetOZAngle(double value) override { return angle = value, true; }
  bool HasParamValue(const char* name, double value) const override {
    const auto found = parameters.find(name);
    // A name not yet set differs from any value, so the first setting is a change.
    return found != parameters.end() && std::abs(found->second - value) <= 1e-8;
  }
  bool SetParamValue(const char* name, double value) override {
    parameters[name] = value;
    return true;
  }
  bool ComputeFromParams(IModelDocument*) override {
    // The shift is added again at each call: with 2, two calls move x by 4. A missing parameter is
    // created as 0 and moves nothing.
    for (CVector& attachment : attachments) attachment.x += parameters["shift"];
    return true;
  }
  void GetAttachmentPoints(std::vector<CVector>& out) const override { out = attachments; }

  bool point = false, takesHeight = false, takesText = false;
  double height = 0, angle = 0;
  short shape = 0;
  CString text;
  std::map<std::string, double> parameters;
  std::vector<CVector> attachments;
};
