#include "OstrelaBIM/Control/ActiveXDocTemplate.h"

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Tools/InstallTools.h"

CActiveXDocTemplate::CActiveXDocTemplate() = default;

CActiveXDocTemplate::~CActiveXDocTemplate() = default;

CIGDoc* CActiveXDocTemplate::OpenNewDocument() {
  SaveDocumentFile();
  if (!m_parent || !m_parent->GetSafeHwnd()) return nullptr;
  // The document makes its tools of the tools' own classes.
  InstallTools();
  auto document = std::make_unique<CIGDoc>();
  auto frame = std::make_unique<CIGFrame>();
  CCreateContext context{RUNTIME_CLASS(CIGView), document.get(), nullptr};
  CRect client;
  m_parent->GetClientRect(&client);
  if (!frame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, client, m_parent, &context) || !frame->MainView()) {
    if (frame->GetSafeHwnd()) frame->DestroyWindow();
    return nullptr;
  }
  // A new document's state: its standard layers, panes, site and tools. It has no results yet, so
  // none are out of date: its flags are those of a document just made.
  document->ResetDocument();
  document->SetDocFlags(kDocResultsOutOfDate, false);
  document->SetModifiedFlag(FALSE);
  frame->InitialUpdateFrame(document.get(), TRUE);
  m_frame = std::move(frame);
  m_document = std::move(document);
  return m_document.get();
}

void CActiveXDocTemplate::SaveDocumentFile() {
  if (m_document) m_document->SetModifiedFlag(FALSE);
}

void CActiveXDocTemplate::ReleaseDocument() {
  m_frame.reset();
  m_document.reset();
}
