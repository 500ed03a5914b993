#pragma once
// HTML to PDF: in process through the converter interface, with a progress dialog, or through
// the outside program OstrelaPDF, which reads every setting from a settings file.
#include <vector>

#include "OstrelaDoc/DocUi.h"
#include "OstrelaDoc/PdfSettings.h"

// The progress dialog of an in-process conversion, reached by the converter's callbacks through
// one global pointer while the conversion runs.
class CDlgHTMLToPDF {
 public:
  explicit CDlgHTMLToPDF(std::unique_ptr<doc::IProgress> window) : m_window(std::move(window)) {}
  // "Fase n/6" with the stored phase, the bar at percent, then a moment to read it.
  void ShowProgress(int percent);

  int m_nPhase = 0;
  std::unique_ptr<doc::IProgress> m_window;
};

namespace doc {

// The target of a conversion when the host gives none: the source with the extension ".pdf".
CString PdfTargetFor(const CString& source, const CString& target);

// Converts in process. folders are the folders the page may read besides its own and the
// target's (the folder of the document's template, where its style sheets live).
BOOL HTMLToPDFConvert(const CPdfSettings& settings, const CString& source, const CString& target, BOOL show,
                      const std::vector<CString>& readableFolders = {});

// Converts through OstrelaPDF; FALSE when the program is in neither place or the settings file
// cannot be written.
BOOL HTMLToPDFGenerate(const CPdfSettings& settings, const CString& source, const CString& target,
                       BOOL simpleDocument, BOOL show);

// The lines of OstrelaPDF's settings file, without their line ends.
std::vector<CString> PdfSettingsFileLines(const CPdfSettings& settings, const CString& source, const CString& target,
                                          BOOL simpleDocument);

}  // namespace doc
