/*
 * Gathers the fixed identifiers by which the control is known outside its own code: COM class,
 * library and interface ids, the numbers of its automation methods, and the ids of its texts. The
 * template engine uses the error ids both as its error codes and to look up the message shown, so
 * one number serves for both.
 */
#pragma once
// The document control's numbers: class ids, dispatch ids and string ids.
#include "Platform/Com/Dispatch.h"

namespace doc {

// COM clients find a class by these strings, so a changed value would cut off the programs that
// already use the control.
inline constexpr const char* kClassIdDocumentManager = "{1B488E94-0354-4285-AAF2-60B94C577457}";
inline constexpr const char* kProgIdDocumentManager = "Ostrela.OstrelaDoc.DocumentManager.1";
inline constexpr const char* kClassIdPropertyPage = "{61F22412-F71D-4D09-9773-6FE1FEB0C729}";
inline constexpr const char* kProgIdPropertyPage = "OSTRELADOC.OstrelaDocPropPage.1";
inline constexpr const char* kTypeLibraryId = "{B923F253-A617-4A8B-8B7E-C56788325B6A}";
inline constexpr const char* kTypeLibraryVersion = "1.0";
inline constexpr const char* kTypeLibraryName = "OstrelaDocLib";
inline constexpr const char* kDispatchInterfaceId = "{5F3810F0-5412-4309-9C8D-059C887CF3B5}";
inline constexpr const char* kEventInterfaceId = "{C9D5C592-4093-4BC5-9FC4-96B6C24480DE}";
inline constexpr DWORD kMiscStatus = 0x20191;

// Dispatch ids of the automation methods.
enum : DISPID {
  // Clients may have these numbers compiled in, so a method keeps its number for good and a new
  // one takes an unused number.
  dispidBuildDocument = 1,
  dispidRemoveAll = 2,
  dispidSetControl = 3,
  dispidSetString = 4,
  dispidSetLong = 5,
  dispidSetDouble = 6,
  dispidSetDoubleFix = 7,
  dispidStepIt = 8,
  dispidOpenDocuments = 9,
  dispidCloseDocuments = 10,
  dispidShowErrors = 11,
  dispidGetErrorString = 12,
  dispidSetFormat = 13,
  dispidSetCode = 14,
  dispidHTMLToPDFConvert = 15,
  dispidHTMLToPDFPageSize = 16,
  dispidHTMLToPDFMargins = 17,
  dispidHTMLToPDFColorMode = 18,
  dispidHTMLToPDFOrientation = 19,
  dispidHTMLToPDFBackground = 20,
  dispidHTMLToPDFImageDPI = 21,
  dispidHTMLToPDFPageWidth = 22,
  dispidHTMLToPDFPageHeight = 23,
  dispidHTMLToPDFPageDPI = 24,
  dispidSetContentFile = 25,
  dispidHTMLToPDFGlobalSetting = 26,
  dispidHTMLToPDFDocumentSetting = 27,
  dispidHTMLToPDFObjectSetting = 28,
  dispidHTMLToPDFGenerate = 29,
  dispidHTMLToPDFReset = 30,
  // The X forms repeat the order of 3 to 7, shifted by 28: SetControl is 3 and SetControlX 31,
  // SetDoubleFix is 7 and SetDoubleFixX 35.
  dispidSetControlX = 31,
  dispidSetStringX = 32,
  dispidSetLongX = 33,
  dispidSetDoubleX = 34,
  dispidSetDoubleFixX = 35,
  // The number the system predefines for the About box, outside the control's own sequence.
  dispidAboutBox = DISPID_ABOUTBOX,
};

// String table ids (the template errors are also the engine's error codes).
enum : int {
  IDS_TYPE_NAME = 1,
  IDS_PROPPAGE_NAME = 2,
  IDS_ERROR_UNKNOWN = 5000,
  // From here to IDS_ERROR_UNCLOSED the engine tests by range and adds the template line and
  // command to the text, so these must stay together and in this order.
  IDS_ERROR_CHAPTER = 5001,
  IDS_ERROR_NO_VALUE = 5002,
  IDS_ERROR_SYNTAX = 5003,
  IDS_ERROR_UNKNOWN_COMMAND = 5004,
  IDS_ERROR_NO_PROGRESS = 5005,
  IDS_ERROR_PROGRESS_RANGE = 5006,
  IDS_ERROR_UNCLOSED = 5007,
  IDS_ERROR_CANCELLED = 5008,
  // This id and the next are outside that range: the engine shows their texts directly when a
  // buffer cannot be allocated.
  IDS_ERROR_READ_BUFFER = 5009,
  IDS_ERROR_WRITE_BUFFER = 5010,
  IDS_PROGRESS_CAPTION = 5100,
  IDS_SAVE_FILTER = 5101,
  IDS_PROPPAGE_CAPTION = 5102,
  IDS_FILE_IN_USE = 6001,
  IDS_DOCUMENT_GENERATOR = 6002,
};

}  // namespace doc
