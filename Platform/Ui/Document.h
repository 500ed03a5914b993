#pragma once
// A document: the data that one or more views show. It knows its views, whether it was changed
// since it was last saved, and tells its views when it changed.
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Ui/CmdTarget.h"

class CView;

class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)
 public:
  CDocument() = default;
  // The views left are detached, not destroyed: their windows belong to their frames.
  ~CDocument() override;
  CDocument(const CDocument&) = delete;
  CDocument& operator=(const CDocument&) = delete;

  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(LPCTSTR title) { m_strTitle = title ? title : ""; }

  // A view joins once; removing a view the document does not have changes nothing.
  void AddView(CView* view);
  void RemoveView(CView* view);
  POSITION GetFirstViewPosition() const;
  CView* GetNextView(POSITION& position) const;
  const std::vector<CView*>& Views() const { return m_views; }

  // Every view but the sender gets OnUpdate with the hint.
  virtual void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

 protected:
  virtual void OnChangedViewList() {}

  BOOL m_bModified = FALSE;
  CString m_strTitle;

 private:
  std::vector<CView*> m_views;
};
