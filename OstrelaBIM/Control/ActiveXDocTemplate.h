#pragma once
// The one document, frame and view that live inside a control window: opening makes an empty
// model document, its frame as a child of the control and the frame's 3D view; the control's
// window tree owns the frame and the view, the template the document.
#include <memory>

class CIGDoc;
class CIGFrame;
class CWnd;

class CActiveXDocTemplate {
 public:
  CActiveXDocTemplate();
  ~CActiveXDocTemplate();
  CActiveXDocTemplate(const CActiveXDocTemplate&) = delete;
  CActiveXDocTemplate& operator=(const CActiveXDocTemplate&) = delete;

  // The window the frame is created in; set before the document is opened.
  void SetParentWindow(CWnd* parent) { m_parent = parent; }
  // Saves the present document, then opens an empty one with its frame and view at the parent's
  // client rectangle. The document, or null when the frame cannot be made.
  CIGDoc* OpenNewDocument();
  // The control opens no file of its own, so there is no path to write to: saving only clears
  // the document's modified mark, and nothing is written.
  void SaveDocumentFile();
  // Deletes the frame object and the document once the window tree is gone.
  void ReleaseDocument();

  CIGDoc* Document() const { return m_document.get(); }
  CIGFrame* Frame() const { return m_frame.get(); }

 private:
  CWnd* m_parent = nullptr;
  std::unique_ptr<CIGDoc> m_document;
  std::unique_ptr<CIGFrame> m_frame;
};
