#pragma once
// The registry content of the control's library in the machine hive: its type library, the
// control class and the property page class. Registration writes the type library first and
// tries nothing else when it cannot; unregistration removes it first and skips the classes when
// it is not there.
//
//   Software\Classes\TypeLib\{lib}\1.0           "" = OstrelaBIMLib
//   Software\Classes\TypeLib\{lib}\1.0\0\linux   "" = library path
//   Software\Classes\CLSID\{control}             "" = type name (string 10000)
//     Control, InprocServer32 ("" = path, ThreadingModel = Apartment), ProgID,
//     ToolboxBitmap32 ("" = "path, 411"), MiscStatus ("" = "0"; 1\"" = "131473"),
//     TypeLib ("" = {lib}), Version ("" = "1.0")
//   Software\Classes\CLSID\{page}                "" = type name (string 10001), InprocServer32, ProgID
//   Software\Classes\<ProgID>\CLSID              "" = class id, for both
#include "Platform/Com/Dispatch.h"

namespace bim {

// S_OK, kTypeLibraryFailure or kClassFailure (ControlIdentity.h).
HRESULT RegisterServer(const CString& libraryPath);
HRESULT UnregisterServer();

}  // namespace bim
