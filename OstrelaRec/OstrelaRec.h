#pragma once
// OstrelaRec: the localised-resources library of the family. It finds each module's language
// library, shows the common about box and loaded-modules list, and refreshes a program's splash
// picture from the maker's web server.
//
// A module instance handle (HINSTANCE) is any address inside the module, such as the address of
// one of its functions: the module's file is the one that holds that address.
#include "Platform/Core/Export.h"
#include "Platform/Core/Types.h"
#include "Platform/Ui/Messages.h"

class CDispatchDriver;

// Language library of a module for the program's language ("LanguageCode" of the program's
// settings, else the program's version record). path: 260 characters; language and sublanguage
// are preset by the caller (10 and 1); abbreviation: 4 bytes. 1 when a usable library exists; the
// caller loads it when the result is 1 and the language is not 10. The text is not used.
KV_EXPORT_CPP int locGetLocDllResource(HINSTANCE module, LPCTSTR text, LPTSTR path, WORD* language,
                                       WORD* sublanguage, LPTSTR abbreviation);
KV_EXPORT_CPP int locGetLocDllResource(HINSTANCE module, LPCTSTR text, LPTSTR path, WORD* language,
                                       WORD* sublanguage);
// As locGetLocDllResource, but without a setting the user's default language applies.
KV_EXPORT int locGetLocUserResource(HINSTANCE module, LPCTSTR text, LPTSTR path, WORD* language,
                                    WORD* sublanguage, LPTSTR abbreviation);

// The about box. The controls are the host's 3D control and online-services control, reached by
// dispatch id (either may be null). On IDOK the auto-check flag and the two result texts (buffers
// of 261 bytes, each may be null) are written back.
KV_EXPORT UINT uiAboutDlg(LPCTSTR appName, CDispatchDriver* control3D, CDispatchDriver* servicesControl,
                          int reserved, LPCTSTR extraInfo, LPCTSTR edition, int* autoCheck, LPTSTR result1,
                          LPTSTR result2);
// The same for free editions: the name is the free-edition name.
KV_EXPORT UINT uiAboutDlgFree(LPCTSTR appName, CDispatchDriver* control3D, CDispatchDriver* servicesControl,
                              int reserved, LPCTSTR extraInfo, LPCTSTR edition, int* autoCheck, LPTSTR result1,
                              LPTSTR result2);
// A message box that names OstrelaRec.
KV_EXPORT void locAboutBox();

// Starts a worker thread that downloads the program's splash picture (fileName, or the program's
// name with ".png") into the program's folder when the server's copy is newer. Returns at once.
KV_EXPORT void uiDownLoadSplash(LPCTSTR fileName);
