/*
 * Keeps both sides of the link between a document and its views in step: the list here and each
 * view's m_pDocument. AddView and RemoveView change the two together and then call
 * OnChangedViewList. UpdateAllViews and the position walk read the same list.
 */
#include "Platform/Ui/Document.h"

#include <algorithm>

#include "Platform/Ui/View.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::~CDocument() {
  for (CView* view : m_views) view->m_pDocument = nullptr;
}

void CDocument::AddView(CView* view) {
  if (!view || std::find(m_views.begin(), m_views.end(), view) != m_views.end()) return;
  // The old document must let go first: its RemoveView nulls m_pDocument, which is set to this one
  // only afterwards.
  if (view->m_pDocument && view->m_pDocument != this) view->m_pDocument->RemoveView(view);
  m_views.push_back(view);
  view->m_pDocument = this;
  OnChangedViewList();
}

void CDocument::RemoveView(CView* view) {
  const auto found = std::find(m_views.begin(), m_views.end(), view);
  if (found == m_views.end()) return;
  m_views.erase(found);
  view->m_pDocument = nullptr;
  OnChangedViewList();
}

// A position is the index of the next view plus one, so null ends the walk.
POSITION CDocument::GetFirstViewPosition() const {
  return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(std::size_t(1));
}

CView* CDocument::GetNextView(POSITION& position) const {
  const std::size_t index = reinterpret_cast<std::size_t>(position) - 1;
  if (!position || index >= m_views.size()) {
    position = nullptr;
    return nullptr;
  }
  // With two views, position 1 returns m_views[0] and becomes 2; position 2 returns m_views[1] and
  // becomes null.
  position = index + 1 < m_views.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
  return m_views[index];
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
  // A view's update may add or remove views: walk a copy.
  const std::vector<CView*> views = m_views;
  // The search in m_views skips a view that an earlier OnUpdate removed, whose pointer in the copy
  // may be stale. A view added meanwhile is not told.
  for (CView* view : views)
    if (view != sender && std::find(m_views.begin(), m_views.end(), view) != m_views.end())
      view->OnUpdate(sender, hint, hintObject);
}
