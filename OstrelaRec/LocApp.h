#pragma once
// OstrelaRec's application object: at load it looks up OstrelaRec's own language library and makes
// it the module's resource handle, and records where its help file is.
#include "Platform/Core/String.h"

class COstrelaLocApp {
 public:
  // Runs once when the library is loaded.
  bool InitInstance();

  const CString& HelpFilePath() const { return m_strHelpFilePath; }

 private:
  CString m_strHelpFilePath;
};
