// The automation methods through which files enter and leave the model.
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "Platform/Core/File.h"

BOOL COstrelaBIMCtrl::Import(const CString& strPathName) {
  CIGDoc* document = ActiveDocument();
  if (!document || strPathName.IsEmpty() || !CFile::Exists(strPathName)) return FALSE;
  const int dot = strPathName.ReverseFind('.');
  CString extension = dot >= 0 ? strPathName.Mid(dot) : CString();
  extension.MakeLower();
  return extension == ".sb3" && document->ImportSB3File(strPathName, CString());
}

BOOL COstrelaBIMCtrl::ExportSB3(const CString& strPathName, LONG) {
  CIGDoc* document = ActiveDocument();
  return document && document->ExportSB3(strPathName, this);
}

BOOL COstrelaBIMCtrl::ImportSB3(const CString& strPathName, LONG) {
  CIGDoc* document = ActiveDocument();
  return document && document->ImportSB3(strPathName, this);
}

BOOL COstrelaBIMCtrl::ImportSB3WithUPD(const CString& strPathName, const CString& strUpdPathName, LONG) {
  CIGDoc* document = ActiveDocument();
  return document && document->ImportSB3File(strPathName, strUpdPathName);
}

BOOL COstrelaBIMCtrl::SmartImportSB3(const CString& strPathName, LONG, LONG, LONG) {
  CIGDoc* document = MainDocument();
  return document && document->SmartImportSB3(strPathName);
}
