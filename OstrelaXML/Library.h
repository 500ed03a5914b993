#pragma once
// Library-wide state of OstrelaXML: its module, folders, language and the messages it shows.
#include <functional>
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

// Folder texts are at most this long, as callers keep them.
inline constexpr int kMaxFolderLength = 259;

// A string of the library's table with %1, %2... replaced by the arguments.
CString LoadText(UINT id, std::initializer_list<CString> arguments = {});

// Shows a message to the user (a box with an OK button). Until the dialog layer is linked the
// text goes to stderr; tests install a handler to see it.
using MessageHandler = std::function<void(const CString& text)>;
void ShowMessage(const CString& text);
MessageHandler SetMessageHandler(MessageHandler handler);

}  // namespace xml
