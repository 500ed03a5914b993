// The block reference in the GL view: its box in box mode, else the block's drawing of the
// reference's instances (already in model coordinates) or of its own entities under the combined
// matrix and the reference's parameters; the display list remembers the box and 0x100000 bits
// besides the entity's own; and the reference's information tree.
#include <GL/gl.h>

#include <cmath>

#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/EntitySet.h"

namespace {

// Shows the bounding box in place of the contents; Draw and DrawEdges return right after it.
constexpr DWORD kBoxMode = 0x80000;
// Draw does not test this bit itself but hands it to the block with the other options, so a
// compiled list is valid only for the value it was built with.
constexpr DWORD kViewBit20 = 0x100000;
constexpr DWORD kViewTextured = 0x100;
constexpr DWORD kViewHighlight = 0x40;
constexpr DWORD kViewAxes = 0x2;
constexpr double kDegreesPerRadian = 180.0 / kPi;

// The instances as the block's drawing takes a subset.
CObArray AsArray(const std::vector<std::unique_ptr<CEntity>>& instances) {
  // The array borrows the pointers and m_instances stays the owner, so it must not outlive the
  // instances.
  CObArray array;
  for (const auto& instance : instances) array.Add(instance.get());
  return array;
}

DWORD WithAlwaysSolid(DWORD viewOptions, const CEntity& entity) {
  return entity.IsAlwaysSolid() ? viewOptions | kViewSolid : viewOptions;
}

}  // namespace

// Only the translation row is written, so this counts on a default CMat4x4 being the identity.
// Moving (1, 0, 0) to (4, 2, 0) gives a shift of (3, 2, 0). Nothing is stored in the reference.
void CBlockRef::DrawWithPointMoved(const CVector& point, const CVector& target, int, int options) const {
  CMat4x4 moved;
  moved.m[3][0] = target.x - point.x;
  moved.m[3][1] = target.y - point.y;
  moved.m[3][2] = target.z - point.z;
  const_cast<CBlockRef*>(this)->Draw(DWORD(options), &moved);
}

void CBlockRef::Draw(DWORD viewOptions, const CMat4x4* m) {
  // Tested before the block, so a reference without a block can still show its box.
  if (viewOptions & kBoxMode) {
    m_box.Draw(m_owner ? m_owner->GetRGB(m_color) : 0, int(viewOptions), m);
    return;
  }
  if (!m_block) return;
  const short colour = ResolvedColour();
  const int highlighted = IsHighlighted(), edges = AreEdgesHighlighted(), solid = IsAlwaysSolid();
  // The instances get only the caller's matrix; giving them the insertion as well would place them
  // twice.
  if (!m_instances.empty()) {
    const CObArray instances = AsArray(m_instances);
    m_block->Draw(int(viewOptions), m, colour, nullptr, 0, highlighted, edges, solid, &instances);
  } else {
    const CMat4x4 combined = Combined(m);
    m_block->Draw(int(viewOptions), &combined, colour, &m_params, 1, highlighted, edges, solid);
  }
  if (AreLocalAxesDrawn() && (viewOptions & kViewAxes)) DrawLocalAxes();
}

// The solid override is taken from the reference and handed down, so it reaches instances that do
// not ask for it themselves.
void CBlockRef::DrawWireframe(DWORD viewOptions) {
  viewOptions = WithAlwaysSolid(viewOptions, *this);
  if (!m_block) return;
  if (m_instances.empty()) {
    m_block->DrawWireframe(int(viewOptions), &m_insertion, &m_params);
    return;
  }
  for (const auto& instance : m_instances) instance->DrawWireframe(viewOptions);
}

void CBlockRef::DrawShaded(DWORD viewOptions) {
  viewOptions = WithAlwaysSolid(viewOptions, *this);
  if (!m_block) return;
  if (m_instances.empty()) {
    m_block->DrawShaded(int(viewOptions), &m_insertion, &m_params);
    return;
  }
  for (const auto& instance : m_instances) instance->DrawShaded(viewOptions);
}

void CBlockRef::DrawEdges(DWORD viewOptions) const {
  if (viewOptions & kBoxMode) {
    // The solid bit is removed for the box alone; the block or the instances below receive the
    // options unchanged.
    m_box.Draw(COLORREF(-1), int(viewOptions & ~kViewSolid), nullptr);
    return;
  }
  if (!m_block) return;
  if (m_instances.empty()) {
    m_block->DrawHighlight(int(viewOptions), &m_insertion, &m_params, nullptr);
    return;
  }
  for (const auto& instance : m_instances) instance->DrawEdges(viewOptions);
}

void CBlockRef::BuildDisplayList() {
  // Handle 0 gets no list; CallDisplayList draws such a reference directly.
  if (m_handle == 0) return;
  // The list name is generated once and reused, since compiling under an existing name replaces
  // its contents. OpenGL returns 0 when it cannot supply a name, and then nothing is built.
  if (!m_displayList) m_displayList = glGenLists(1);
  if (!m_displayList) return;
  // The options come from the remembered states and not from a caller, so the list matches what
  // CallDisplayList last recorded.
  DWORD viewOptions = 0;
  OrFlagIfSet(viewOptions, kViewSolid, m_solidState);
  OrFlagIfSet(viewOptions, kViewTextured, m_textureState);
  OrFlagIfSet(viewOptions, kViewHighlight, m_highlightState);
  OrFlagIfSet(viewOptions, kBoxMode, m_boxState);
  OrFlagIfSet(viewOptions, kViewBit20, m_flag20State);
  OrFlagIfSet(viewOptions, kViewAxes, m_axesState);
  // GL_COMPILE only records the commands; nothing appears until the list is called.
  glNewList(m_displayList, GL_COMPILE);
  Draw(viewOptions, nullptr);
  glEndList();
  m_highlightState = IsHighlightShown(viewOptions);
}

void CBlockRef::CallDisplayList(DWORD viewOptions, const int* context) {
  if (m_handle == 0) {
    Draw(viewOptions, nullptr);
    return;
  }
  // A nonzero context value forces a rebuild. The states are brought up to date before the list
  // is, because BuildDisplayList compiles from them.
  int rebuild = context && *context;
  SolidStateChanged(viewOptions, rebuild);
  TextureStateChanged(viewOptions, rebuild);
  HighlightStateChanged(viewOptions, rebuild);
  AxesStateChanged(viewOptions, rebuild);
  // Both sides are reduced to bool because the masked option is 0 or 0x80000 while the state is
  // toggled between 0 and 1; compared raw, a set bit would look changed on every call.
  if (bool(viewOptions & kBoxMode) != bool(m_boxState)) {
    m_boxState = !m_boxState;
    rebuild = 1;
  }
  if (bool(viewOptions & kViewBit20) != bool(m_flag20State)) {
    m_flag20State = !m_flag20State;
    rebuild = 1;
  }
  // glIsList also catches a stored name that is no list in the current context.
  if (rebuild || !m_displayList || !glIsList(m_displayList)) UpdateDisplayList();
  CallOwnList(viewOptions);
}

// ---- Information

InfoTreeItem CBlockRef::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = CEntity::GetInfoText(tree, parent);
  if (m_block) m_block->AddInfoToTree(tree, item, 0);
  m_insertion.GetInfoText("Matriz de transformación", tree, item);
  if (m_block) m_block->AddSnapPointsToTree(tree, item, &m_insertion, m_connectors);
  // The branch shows the handles left by the last node search, numbered from 0, and is omitted
  // when there are none.
  if (!m_connectedNodes.empty()) {
    CString text;
    text.Format("Nudos conectados (%d)", int(m_connectedNodes.size()));
    const InfoTreeItem nodes = tree.InsertItem(text, 78, item);
    for (std::size_t i = 0; i < m_connectedNodes.size(); ++i) {
      text.Format("Nudo %d: %d", int(i), m_connectedNodes[i]);
      tree.InsertItem(text, 93, nodes);
    }
  }
  AddShadowInfo(tree, item);
  const CPrism* collector = GetCollector();
  CVector normal;
  double azimuth = 0, tilt = 0;
  // GetCollector falls back to the largest prism, so the label is checked again to keep an
  // ordinary prism from being reported as a solar panel.
  if (collector && collector->HasLabel(kCollectorLabel) && collector->GetOrientation(normal, azimuth, tilt)) {
    const InfoTreeItem panel = tree.InsertItem("Captador solar", 116, item);
    normal.FormatLabeled("Normal", 40, tree, panel);
    CString text;
    // The angles arrive in radians: pi/2 is shown as 90 degrees.
    text.Format("Rotación: %s°", geo::FormatNumber(azimuth * kDegreesPerRadian, 2, 2).GetString());
    tree.InsertItem(text, 20, panel);
    text.Format("Inclinación: %s°", geo::FormatNumber(tilt * kDegreesPerRadian, 2, 2).GetString());
    tree.InsertItem(text, 20, panel);
  }
  return item;
}
