#pragma once
// The program's side of the document-manager control: one object for the whole program, which
// creates the control by its class id and calls its methods by dispatch id only.
#include "Platform/Com/DispatchDriver.h"

inline constexpr const char* kClaseOstrelaDoc = "{1B488E94-0354-4285-AAF2-60B94C577457}";
inline constexpr const char* kProgIdOstrelaDoc = "Ostrela.OstrelaDoc.DocumentManager.1";

class COstrelaDoc : public CDispatchDriver {
 public:
  BOOL Create(CString* error = nullptr) { return CreateDispatch(kClaseOstrelaDoc, error); }

  enum : DISPID {
    kBuildDocument = 1, kRemoveAll = 2, kSetControl = 3, kSetString = 4, kSetLong = 5, kSetDoubleFix = 7,
    kStepIt = 8, kOpenDocuments = 9, kCloseDocuments = 10, kHTMLToPDFConvert = 15, kHTMLToPDFPageSize = 16,
    kHTMLToPDFMargins = 17, kHTMLToPDFOrientation = 19, kHTMLToPDFImageDPI = 21, kHTMLToPDFPageWidth = 22,
    kHTMLToPDFPageHeight = 23,
  };

  BOOL BuildDocument();
  void RemoveAll();
  void SetControl(LONG id, BOOL flag);
  void SetString(LONG id, const char* text);
  void SetLong(LONG id, LONG value);
  void SetDoubleFix(LONG id, LONG decimals, double value);
  void StepIt(LONG count);
  BOOL OpenDocuments(const char* plantilla, const char* salida, BOOL preguntar);
  void CloseDocuments(BOOL flag);
  BOOL HTMLToPDFConvert(const char* html, const char* pdf, BOOL flag);
  void HTMLToPDFPageSize(const char* size);
  void HTMLToPDFMargins(const char* top, const char* bottom, const char* left, const char* right);
  void HTMLToPDFOrientation(const char* orientation);
  void HTMLToPDFImageDPI(const char* dpi);
  void HTMLToPDFPageWidth(const char* width);
  void HTMLToPDFPageHeight(const char* height);
};

// The program's one document manager.
COstrelaDoc& DameControlDocumentos();
