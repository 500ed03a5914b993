#pragma once
// Text transformations of the document values: RTF escaping, HTML escaping, Base64 and the
// recoding of system-code-page text to UTF-8.
#include <span>

#include "Platform/Core/String.h"

namespace doc {

// Backslash, braces, tab and line feed as an RTF reader expects them in running text.
CString EscapeRtf(const CString& text);

// The five characters HTML gives meaning to, as character references.
CString EscapeHtml(const CString& text);

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
CString EncodeBase64(std::span<const BYTE> bytes);

// Windows-1252 text as UTF-8 bytes.
CString AnsiToUtf8(const CString& text);

}  // namespace doc
