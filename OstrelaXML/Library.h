#pragma once
// Library-wide state of OstrelaXML: its module, folders, language and the messages it shows.
#include <initializer_list>

#include "Platform/Core/Module.h"
#include "Platform/Core/String.h"

namespace xml {

struct LibraryState {
  CString updateFolder;          // searched for update files; set with a trailing separator
  CString dataDefinitionFolder;  // searched for data definitions
  CString languageCode = "ESN";  // selects the "Idioma" section of data definitions
  CString actionTip;             // tip of the tree editor's custom-action button
};

LibraryState& State();
kv::Module& TheModule();

// The library's start: asks OstrelaRec for its language library, once. Every export calls it.
void Start();

// Folder texts are at most this long, as callers keep them.
inline constexpr int kMaxFolderLength = 259;

// A string of the library's table with %1, %2... replaced by the arguments.
CString LoadText(UINT id, std::initializer_list<CString> arguments = {});

// Shows a message to the user in a box with an OK button.
void ShowMessage(const CString& text);

}  // namespace xml
