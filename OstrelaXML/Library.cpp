#include "OstrelaXML/Library.h"

#include <cstdio>

#include "OstrelaXML/res/Strings.h"

namespace xml {
namespace {

MessageHandler& Handler() {
  static MessageHandler handler = [](const CString& text) {
    std::fprintf(stderr, "OstrelaXML: %s\n", text.ToUtf8().c_str());
  };
  return handler;
}

}  // namespace

LibraryState& State() {
  static LibraryState state;
  return state;
}

kv::Module& TheModule() {
  static kv::Module module("OstrelaXML", BuiltinResources());
  return module;
}

CString LoadText(UINT id, std::initializer_list<CString> arguments) {
  const char* found = TheModule().FindString(id);
  CString text = found ? found : "";
  CString result;
  for (int i = 0; i < text.GetLength(); ++i) {
    int index = i + 1 < text.GetLength() ? text[i + 1] - '1' : -1;
    if (text[i] == '%' && index >= 0 && index < int(arguments.size())) {
      result += arguments.begin()[index];
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

void ShowMessage(const CString& text) {
  if (Handler()) Handler()(text);
}

MessageHandler SetMessageHandler(MessageHandler handler) {
  MessageHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

}  // namespace xml
