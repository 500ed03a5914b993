#pragma once
// Decimal numbers read as std::from_chars reads them (general format, no leading '+'), with a
// fast path for the plain "-123.456" form that coordinate lists are made of.

namespace kv {

// The number at the start of [first, last) into value; the end of what was read, or first (value
// untouched) when no number starts there.
const char* ParseDecimal(const char* first, const char* last, double& value);

}  // namespace kv
