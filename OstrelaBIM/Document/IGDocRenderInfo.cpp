// How one existing entity looks: colour, transparency and the render information of linear
// elements, a few entity parameters, the split of an element into pieces and two queries. Every
// change is a row of one table run by the setters' common road (EntityChange.h).
#include <cmath>
#include <iterator>

#include "OstrelaBIM/Document/EntityChange.h"
#include "OstrelaBIM/Linear/Load.h"
#include "OstrelaBIM/Model/LinearElement.h"
#include "OstrelaBIM/Model/PrismParameters.h"

using namespace entity_change;

namespace {

// Absolute, in the units of the values compared. Only IsSame uses it, to tell whether section
// offsets have really moved.
constexpr double kTolerance = 1e-8;
// Both limits are accepted values: colours run from 0 to 256 and transparency from 0 to 100, so a
// level that passes its check fits the BYTE it is cast to.
constexpr short kMaxColor = 256;
constexpr BYTE kMaxTransparency = 100;

// The rows gated by this test are what lets the setters below dereference AsLinearElement without
// looking for null. A row with a looser test needs its own check in the setter, as the load
// branches have.
bool IsLineElement(const CEntity& entity) { return AsLinearElement(entity) != nullptr; }
// Straight, with or without nodes at its ends.
bool IsTwoVertexElement(const CEntity& entity) { return entity.IsLine() && IsLineElement(entity); }
// A load keeps the section's angle and offsets of the element it acts on.
bool IsTwoVertexElementOrLoad(const CEntity& entity) { return IsTwoVertexElement(entity) || entity.IsLoad(); }
bool IsPrism(const CEntity& entity) { return entity.IsPrism(); }
bool IsOrientable(const CEntity& entity) { return entity.CanInvert(); }
// Surfaces pass too, so the clean operation goes through the entity's own CleanRenderInfo and not
// through the linear element interface.
bool HasRenderInfo(const CEntity& entity) { return IsLineElement(entity) || entity.IsSurface(); }

// The values index kAppearance directly, so a new operation goes at the same position in both.
// kChangeLoad has to stay last because the size check counts up to it.
enum Appearance {
  kColor,
  kTransparency,
  kPrismParams,
  kInvert,
  kCleanRenderInfo,
  kSweptSection,
  kSweptSectionShort,
  kOpening,
  kSectionOffsets,
  kHinges,
  kEndOffsets,
  kStiffeners,
  kTube,
  kPipe,
  kDuct,
  kBlock,
  kAxisDisplacement,
  kVertexColors,
  kChangeLoad,
};

// For changes that alter what is drawn and must also be recorded. Rows with kMarkModified alone
// ask for no rebuild of the display list.
constexpr unsigned kFull = kRebuildList | kMarkModified | kNoteChange;

// One row per operation, in the order of the enumeration. Values already in place are refused.
constexpr Row kAppearance[] = {
    {AnyEntity, false, kRebuildList},                                           // colour
    {AnyEntity, false, kRebuildList},                                           // transparency
    {IsPrism, false, kNoteChange | kMarkModified},                              // prism parameters
    {IsOrientable, false, kMarkModified | kCalculationOutOfDate | kNoteChange}, // invert
    {HasRenderInfo, false, kFull},                                              // clean render information
    {IsTwoVertexElementOrLoad, false, kFull},                                   // swept section
    {IsTwoVertexElement, false, kMarkModified},                                 // short swept section
    {IsTwoVertexElement, false, kMarkModified},                                 // opening
    {IsTwoVertexElementOrLoad, false, kMarkModified},                           // section offsets
    {IsTwoVertexElement, false, kMarkModified},                                 // hinges
    {IsLineElement, false, kMarkModified},                                      // end offsets
    {IsTwoVertexElement, false, kMarkModified},                                 // stiffeners
    {IsLineElement, false, kFull},                                              // tube
    {IsLineElement, false, kFull},                                              // pipe
    {IsLineElement, false, kFull},                                              // duct
    {IsLineElement, false, kFull},                                              // block
    {IsLineElement, false, kFull},                                              // axis displacement
    {IsTwoVertexElement, false, kMarkModified},                                 // vertex colours
    {AnyEntity, false, 0},                                                      // load change
};
// The array takes its size from its rows: kChangeLoad is 18, so 19 rows are required. A forgotten
// row stops the build, but two rows in swapped order do not.
static_assert(std::size(kAppearance) == kChangeLoad + 1);

// Takes one or two steps. With two, the first is a read-only comparison with the present value and
// the second makes the change; with one, there is no comparison. The change step's bool reports
// whether the entity took it.
template <typename... Steps>
bool ChangeAppearance(CIGDoc& document, int handle, Appearance operation, Steps&&... steps) {
  return ChangeEntity(document, handle, kAppearance[operation], std::forward<Steps>(steps)...);
}

// The renderings the element compares with its own first: tube, pipe and duct.
template <typename Info>
bool SetRendering(CIGDoc& document, int handle, Appearance operation, const Info& info,
                  bool (ILinearElement::*same)(const Info&) const, void (ILinearElement::*set)(const Info&)) {
  // The member pointers let one body serve three unrelated info types. Both lambdas capture by
  // reference, so info has to live only until this call returns.
  return ChangeAppearance(
      document, handle, operation, [&](const CEntity& entity) { return (AsLinearElement(entity)->*same)(info); },
      [&](CEntity& entity) {
        (AsLinearElement(entity)->*set)(info);
        // The element's setter returns void, so reaching this point counts as success.
        return true;
      });
}

// The limit itself counts as equal: 0 and 5e-9 are the same offset, 0 and 0.001 are not.
bool IsSame(double a, double b) { return std::abs(a - b) <= kTolerance; }

}  // namespace

bool CIGDoc::SetEntityColor(int handle, short color) {
  // Checked before the entity is looked up, so a bad colour is refused for any handle: -1 and 257
  // fail, 0 and 256 pass.
  if (color < 0 || color > kMaxColor) return false;
  return ChangeAppearance(
      *this, handle, kColor, [&](const CEntity& entity) { return entity.GetColor() == color; },
      [&](CEntity& entity) {
        entity.SetColor(color);
        return true;
      });
}

bool CIGDoc::SetEntityTransparencyLevel(int handle, int level) {
  // Tested while still an int. Without this, the cast below would turn 256 into 0 and store a
  // level nobody asked for.
  if (level < 0 || level > kMaxTransparency) return false;
  return ChangeAppearance(
      *this, handle, kTransparency, [&](const CEntity& entity) { return entity.GetTransparency() == level; },
      [&](CEntity& entity) {
        // The level alone: whether it applies stays the entity's flag 0x4 to say.
        entity.SetTransparencyValue(BYTE(level));
        return true;
      });
}

bool CIGDoc::SetPrismParams(int handle, const PrismParameters& parameters) {
  // SetPrismParams on the entity decides the outcome itself, as Invert and CleanRenderInfo do
  // below, so there is no comparison step here.
  return ChangeAppearance(*this, handle, kPrismParams,
                          [&](CEntity& entity) { return entity.SetPrismParams(parameters); });
}

bool CIGDoc::InvertEntity(int handle) {
  return ChangeAppearance(*this, handle, kInvert, [](CEntity& entity) { return entity.Invert(); });
}

bool CIGDoc::CleanEntityRenderInfo(int handle) {
  return ChangeAppearance(*this, handle, kCleanRenderInfo, [](CEntity& entity) { return entity.CleanRenderInfo(); });
}

bool CIGDoc::SetLineRenderInfo(int handle, const SweptSection& section) {
  // The row is picked from the section before the entity is known. The short form asks only for
  // kMarkModified and admits no loads; the full form admits them and rebuilds the list.
  return ChangeAppearance(*this, handle, section.shortForm ? kSweptSectionShort : kSweptSection, [&](CEntity& entity) {
    // A load takes just the rotation out of the section, and its own answer becomes the result.
    // This must come before the next line, since a load can pass the row's test without being a
    // linear element.
    if (auto* load = dynamic_cast<CLoad*>(&entity)) return load->SetSectionRenderInfo(section.rotation);
    AsLinearElement(entity)->SetSweptSection(section);
    return true;
  });
}

bool CIGDoc::AddLineRenderInfoOpening(int handle, int count, const CVector* first, const CVector* second) {
  // A positive count with either array missing becomes 0, and the call still goes on to the
  // element. SetLineVerticesColor refuses the comparable case instead.
  if (count > 0 && (!first || !second)) count = 0;
  return ChangeAppearance(*this, handle, kOpening, [&](CEntity& entity) {
    AsLinearElement(entity)->AddRenderOpening(count, first, second);
    return true;
  });
}

bool CIGDoc::SetLineRenderInfoOffsetSection(int handle, double x, double y) {
  // Stays false when the entity is a load or the change is refused, so the step after the change
  // runs for linear elements alone.
  bool changed = false;
  const bool done = ChangeAppearance(*this, handle, kSectionOffsets, [&](CEntity& entity) {
    if (auto* load = dynamic_cast<CLoad*>(&entity)) return load->SetSectionOffsets(x, y);
    ILinearElement& element = *AsLinearElement(entity);
    double presentX = 0, presentY = 0;
    element.GetSectionOffsets(presentX, presentY);
    // Has to be worked out before SetSectionOffsets overwrites the present values. Going from (0,
    // 0) to (0, 0.05) sets it; going to (0, 5e-9) does not, though the new values are still
    // written.
    changed = !IsSame(presentX, x) || !IsSame(presentY, y);
    element.SetSectionOffsets(x, y);
    return true;
  });
  // The section moved off the axis: the element's links to its neighbours follow.
  if (done && changed) m_layers.FindEntity(handle)->KindQuery45(m_layers);
  return done;
}

bool CIGDoc::SetLineRenderInfoRotulas(int handle, short start, short end) {
  return ChangeAppearance(*this, handle, kHinges, [&](CEntity& entity) {
    AsLinearElement(entity)->SetHinges(start, end);
    return true;
  });
}

bool CIGDoc::SetLineRenderInfoOffsets(int handle, double start, double end) {
  // Unlike the section offsets, equality is left to the element's own IsSameRenderOffsets, not to
  // IsSame and its tolerance.
  return ChangeAppearance(
      *this, handle, kEndOffsets,
      [&](const CEntity& entity) { return AsLinearElement(entity)->IsSameRenderOffsets(start, end); },
      [&](CEntity& entity) {
        AsLinearElement(entity)->SetEndOffsets(start, end);
        return true;
      });
}

bool CIGDoc::SetLineRenderInfoRigidizadores(int handle, short count, double thickness) {
  // Filled by GetBarPosition and handed on to the element, which thus receives its place in the
  // chain along with the count and thickness. They are read at the time of this call; a later
  // change to the chain does not pass through here.
  double chainLength = 0, lengthBefore = 0;
  int index = 0;
  const CGroup* group = m_groups.FindGroupOf(handle);
  // Stiffeners are spread along the chain that holds the element: none, no stiffeners.
  if (!group || !group->GetBarPosition(handle, chainLength, lengthBefore, index)) return false;
  return ChangeAppearance(*this, handle, kStiffeners, [&](CEntity& entity) {
    AsLinearElement(entity)->SetStiffeners(count, thickness, chainLength, lengthBefore, index);
    return true;
  });
}

bool CIGDoc::SetLineTubeRenderInfo(int handle, const TubeRenderInfo& info) {
  return SetRendering(*this, handle, kTube, info, &ILinearElement::IsSameTubeRenderInfo,
                      &ILinearElement::SetTubeRenderInfo);
}

bool CIGDoc::SetLinePipeRenderInfo(int handle, const PipeRenderInfo& info) {
  return SetRendering(*this, handle, kPipe, info, &ILinearElement::IsSamePipeRenderInfo,
                      &ILinearElement::SetPipeRenderInfo);
}

bool CIGDoc::SetLineDuctRenderInfo(int handle, const DuctRenderInfo& info) {
  return SetRendering(*this, handle, kDuct, info, &ILinearElement::IsSameDuctRenderInfo,
                      &ILinearElement::SetDuctRenderInfo);
}

bool CIGDoc::SetLineBlockRenderInfo(int handle, const BlockRenderInfo& info) {
  // The document's block table goes along with the info, which is why this rendering does not use
  // SetRendering. It has no comparison step either.
  return ChangeAppearance(*this, handle, kBlock, [&](CEntity& entity) {
    AsLinearElement(entity)->SetBlockRenderInfo(info, m_blocks);
    return true;
  });
}

bool CIGDoc::SetLineRenderInfoAxisDisplacement(int handle, const CVector& start, const CVector& end) {
  return ChangeAppearance(
      *this, handle, kAxisDisplacement,
      [&](const CEntity& entity) { return AsLinearElement(entity)->IsSameAxisDisplacement(start, end); },
      [&](CEntity& entity) {
        AsLinearElement(entity)->SetAxisDisplacement(start, end);
        return true;
      });
}

bool CIGDoc::SetLineVerticesColor(int handle, const short* colors, int count) {
  // A null array is accepted only when count is not positive; the element then receives the null
  // pointer with that count.
  if (count > 0 && !colors) return false;
  return ChangeAppearance(*this, handle, kVertexColors, [&](CEntity& entity) {
    AsLinearElement(entity)->SetVertexColors(colors, count);
    return true;
  });
}

int CIGDoc::ChangeLoad(int handle, int element, const CVector* points, double first, double second, int option) {
  // Remains 0 if the handle or the entity is refused, so a caller cannot tell that from a load
  // change that itself answers 0.
  int result = 0;
  // The row carries no follow-up flags and the step reports true whatever the entity answers. The
  // bool is dropped because the entity's int is the real result.
  ChangeAppearance(*this, handle, kChangeLoad, [&](CEntity& entity) {
    result = entity.ChangeLoad(element, points, first, second, option);
    return true;
  });
  return result;
}

bool CIGDoc::GetLineRenderInfoBoundingCube(int handle, double box[6]) const {
  const CEntity* entity = m_layers.FindEntity(handle);
  const ILinearElement* element = entity ? AsLinearElement(*entity) : nullptr;
  if (!element) return false;
  CBoundingCube points;
  // Without render points the box is left as the caller passed it, yet the result is still true.
  // Callers that need to notice this should fill the box beforehand.
  if (element->GetRenderPointsBox(points)) {
    // Pairs by axis, not corner by corner: a box from (0, 1, 2) to (4, 5, 6) comes out as 0, 4, 1,
    // 5, 2, 6.
    const double values[6] = {points.m_min.x, points.m_max.x, points.m_min.y,
                              points.m_max.y, points.m_min.z, points.m_max.z};
    std::copy(std::begin(values), std::end(values), box);
  }
  return true;
}
