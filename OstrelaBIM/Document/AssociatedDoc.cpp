/*
 * Draws a second model by compiling it into one OpenGL display list and replaying that list until
 * a regeneration mark, a colour change or destruction drops it. Entities, selection and the hidden
 * flag come from this document, while the view options and the active pane come from the main one,
 * which must outlive it. Drawing and deleting the list both need a current GL context.
 */
#include "OstrelaBIM/Document/AssociatedDoc.h"

#include <GL/gl.h>

IMPLEMENT_DYNAMIC(CIGAssociatedDoc, CIGDoc)

namespace {

// Pane flag: the associated model is hidden in the pane.
constexpr DWORD kAssociatedModelHidden = 0x80000000;

}  // namespace

CIGAssociatedDoc::CIGAssociatedDoc(int id, int value, const CString& name, CIGDoc* main)
    : CIGDoc(kReducedConstruction), m_main(main), m_id(id), m_value(value), m_name(name) {
  m_chapterId = value;
  // Its name is what the lists of chapters show.
  SetTitle(name);
}

CIGAssociatedDoc::~CIGAssociatedDoc() {
  DeleteDisplayList();
  ResetContents();
}

int CIGAssociatedDoc::SelectEntityByHandle(const int* handle) {
  CEntity* entity = handle ? m_layers.FindEntity(*handle) : nullptr;
  return entity && m_selection.AddEntity(entity) ? 1 : 0;
}

// The active pane is resolved by the main document, but the flag is read from this document's own
// panes. An index out of range counts as not hidden.
bool CIGAssociatedDoc::IsHiddenInPane(short pane) const {
  if (pane == kActivePane) pane = short(m_main->GetActivePane());
  if (pane < 0 || pane >= kPaneCount) return false;
  return (m_panes[std::size_t(pane)].GetFlags() & kAssociatedModelHidden) != 0;
}

void CIGAssociatedDoc::SetDrawColor(COLORREF background, int colour) {
  m_drawColourOverride = colour;
  ApplyOwnDrawColor(background, colour);
  // The colour is compiled into the list, so the old list would keep showing the previous one.
  DeleteDisplayList();
}

void CIGAssociatedDoc::ApplyOwnDrawColor(COLORREF background, int colour) {
  m_colours.SetAll(background, COLORREF(colour), &m_ownColours);
}

bool CIGAssociatedDoc::DeleteDisplayList() {
  if (!m_displayList) return false;
  glDeleteLists(m_displayList, 1);
  // Zero means no list, so a second call deletes nothing.
  m_displayList = 0;
  return true;
}

void CIGAssociatedDoc::DrawAssociatedDoc(short pane) {
  if (!m_visible || IsHiddenInPane(pane)) return;
  // MarkForRegen only sets a flag; the stale list goes here, at the next visible draw.
  if (m_regenerate) DeleteDisplayList();
  if (!m_displayList) {
    const DWORD flags = m_main->ViewOptions(pane);
    m_batch.Clear();
    m_layers.FillDrawBatchForPane(flags, m_batch, nullptr, pane);
    m_displayList = glGenLists(1);
    glNewList(m_displayList, GL_COMPILE);
    DrawBatch(m_batch, flags);
    glEndList();
    m_regenerate = false;
  }
  glCallList(m_displayList);
}

// Uses a batch of its own and no list, so drawing a few entities leaves the recorded model
// untouched.
void CIGAssociatedDoc::DrawEntitiesByHandle(const std::vector<int>& handles, short pane) {
  if (!m_visible || IsHiddenInPane(pane) || handles.empty()) return;
  const DWORD flags = m_main->ViewOptions(pane);
  CDrawBatch batch;
  for (int handle : handles)
    if (CEntity* entity = m_layers.FindEntity(handle); entity && entity->IsVisible())
      entity->SortForDrawing(flags, batch, nullptr);
  DrawBatch(batch, flags);
}

void CIGAssociatedDoc::DrawBatch(const CDrawBatch& batch, DWORD flags) const {
  if (m_drawColourOverride == -1) {
    batch.DrawLineGroups();
    batch.DrawTrianglesLit();
  } else {
    const COLORREF c = COLORREF(m_drawColourOverride);
    // A COLORREF keeps red in its low byte: 0x0000FF gives 255, 0, 0.
    const BYTE rgb[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
    batch.DrawLinesInColour(rgb);
    batch.DrawTrianglesInColour(rgb);
  }
  for (CEntity* entity : batch.GetSelfDrawn()) entity->Draw(flags, nullptr);
  batch.DrawEntityLists(flags);
}
