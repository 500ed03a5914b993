// The automation methods through which files enter and leave the model.
#include "OstrelaBIM/Control/HostValues.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Document/IGDoc.h"

// Without an active document the && stops before the call and the host gets FALSE; the other
// methods here that answer a BOOL do the same. The control goes along as the last argument.
BOOL COstrelaBIMCtrl::Import(const CString& strPathName) {
  CIGDoc* document = ActiveDocument();
  return document && document->Import(strPathName, 2, this);
}

// Both of the host's arguments are unnamed, so neither the path nor the long reaches the document,
// and a null goes where Import passes the control.
BOOL COstrelaBIMCtrl::ImportSKP(const CString&, LONG) {
  CIGDoc* document = ActiveDocument();
  return document && document->Import(CString(), 5, nullptr);
}

// Both triples are checked before the document is called, so a refused call changes nothing. A
// scale of {1, 1, 2e12} is refused because its third value exceeds 1e12, and a NaN fails the same
// test; the layer handle and the flags pass on unchecked.
BOOL COstrelaBIMCtrl::ImportToLayer(const CString& strPathName, LONG hLay, double* fOrigin, double* fScale,
                                    LONG nFlags) {
  CIGDoc* document = ActiveDocument();
  // None of either stands for no move or no scale.
  return document && bim::IsModelPoint(fOrigin) && bim::IsModelPoint(fScale) &&
         document->ImportToLayer(strPathName, hLay, fOrigin, fScale, nFlags);
}

BOOL COstrelaBIMCtrl::ImportIFC(const CString& strPathName, LONG nOption) {
  CIGDoc* document = ActiveDocument();
  return document && document->ImportIFC(strPathName, nOption, this);
}

BOOL COstrelaBIMCtrl::ImportXML(const CString& strPathName) {
  CIGDoc* document = ActiveDocument();
  return document && document->ImportXML(strPathName, this);
}

BOOL COstrelaBIMCtrl::ImportPointsCloud(const CString& strPathName, LONG) {
  CIGDoc* document = ActiveDocument();
  return document && document->ImportPointsCloud(strPathName, this);
}

// Answered by value, so the host's string does not follow later imports and exports.
CString COstrelaBIMCtrl::GetLastInputOutputFileName() {
  CIGDoc* document = ActiveDocument();
  return document ? document->m_lastInputOutputFileName : CString();
}

BOOL COstrelaBIMCtrl::ExportSB3(const CString& strPathName, LONG) {
  CIGDoc* document = ActiveDocument();
  return document && document->ExportSB3(strPathName, this);
}

BOOL COstrelaBIMCtrl::ImportSB3(const CString& strPathName, LONG) {
  CIGDoc* document = ActiveDocument();
  return document && document->ImportSB3(strPathName, this);
}

// Takes a second path beside the model's and calls ImportSB3File, which gets no control, unlike
// the ImportSB3 call above.
BOOL COstrelaBIMCtrl::ImportSB3WithUPD(const CString& strPathName, const CString& strUpdPathName, LONG) {
  CIGDoc* document = ActiveDocument();
  return document && document->ImportSB3File(strPathName, strUpdPathName);
}

// Goes to the main document, whichever one is active, while the other methods here work on the
// active one. The three longs are ignored.
BOOL COstrelaBIMCtrl::SmartImportSB3(const CString& strPathName, LONG, LONG, LONG) {
  CIGDoc* document = MainDocument();
  return document && document->SmartImportSB3(strPathName);
}

BOOL COstrelaBIMCtrl::Export(const CString& strPathName) {
  CIGDoc* document = ActiveDocument();
  return document && document->Export(strPathName, this);
}

BOOL COstrelaBIMCtrl::ExportLayer(LONG hLay, const CString& strPathName, LONG nType) {
  CIGDoc* document = ActiveDocument();
  return document && document->ExportLayer(hLay, strPathName, nType, this);
}

BOOL COstrelaBIMCtrl::ExportBlock(const CString& strBlockName, const CString& strPathName, LONG nType, double* fM,
                                  LONG) {
  CIGDoc* document = ActiveDocument();
  return document && document->ExportBlock(strBlockName, strPathName, nType, fM, this);
}

// Runs through the document's ExportCommand with no control; the host's path and long are not
// used.
BOOL COstrelaBIMCtrl::ExportSKP(const CString&, LONG) {
  CIGDoc* document = ActiveDocument();
  return document && document->ExportCommand(CString(), nullptr);
}

BOOL COstrelaBIMCtrl::ExportKML(const CString& strPathName) {
  CIGDoc* document = ActiveDocument();
  return document && document->ExportKML(strPathName, this);
}

BOOL COstrelaBIMCtrl::ExportPDF(const CString& strPathName, LONG) {
  CIGDoc* document = ActiveDocument();
  return document && document->ExportPDF(strPathName, this);
}
