// Text edits, string-table texts and the drawing font.
#include <cstring>

#include "OstrelaBIM/UiKit/Helpers.h"
#include "OstrelaBIM/UiKit/res/UiStrings.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/Fonts.h"

namespace {

CString Lowered(CString text) {
  text.MakeLower();
  return text;
}

bool EqualTexts(const CString& first, const CString& second, bool matchCase) {
  return matchCase ? first == second : first.CompareNoCase(second) == 0;
}

// Field `index` of a text split at the separator; empty past the last field.
CString Field(const CString& text, int index, char separator) {
  // Each round moves start just past one separator. For "a\nb" and index 1, the separator is found
  // at 1, start becomes 2 and the rest, "b", is returned.
  int start = 0;
  for (int field = 0; field < index; ++field) {
    start = text.Find(separator, start);
    if (start < 0) return CString();
    ++start;
  }
  const int end = text.Find(separator, start);
  return end < 0 ? text.Mid(start) : text.Mid(start, end - start);
}

}  // namespace

// Reads the decimal separator off a formatted sample, as its second character. With a comma,
// "12,500" becomes "12,5" and "3,000" becomes "3".
CString TrimNumberZeros(const CString& number) {
  const CString sample = nuConvertFltToIntlStr(1.5, 1, 3);
  if (sample.GetLength() < 2) return number;
  const char separator = sample[1];
  // Without a decimal part the zeros count: "100" must not shrink to "1".
  if (number.Find(separator) < 0) return number;
  CString trimmed = number;
  trimmed.TrimRight('0');
  trimmed.TrimRight(separator);
  return trimmed;
}

bool TextMatches(const CString& text, const CString& pattern, bool wholeText, bool matchCase) {
  if (wholeText) return EqualTexts(text, pattern, matchCase);
  return matchCase ? text.Find(pattern) >= 0 : Lowered(text).Find(Lowered(pattern)) >= 0;
}

bool ReplaceInString(CString& text, const CString& find, const CString& replacement, bool wholeText, bool matchCase) {
  // Refused before the whole-text comparison, so an empty search never replaces an empty text.
  if (find.IsEmpty()) return false;
  if (wholeText) {
    if (!EqualTexts(text, find, matchCase)) return false;
    text = replacement;
    return true;
  }
  if (matchCase) return text.Replace(find, replacement) > 0;
  // The search runs on lowered copies, but the position is applied to the text itself, so this
  // relies on lowering keeping every character at its place.
  const int at = Lowered(text).Find(Lowered(find));
  if (at < 0) return false;
  text.Delete(at, find.GetLength());
  text.Insert(at, replacement);
  return true;
}

CString LoadResourceString(UINT id) {
  const char* text = bimui::UiString(id);
  return text ? CString(text) : CString();
}

// A string that is missing and an index past the last field both give an empty text, so callers
// cannot tell them apart.
CString GetResourceStringField(UINT id, int index, char separator) {
  const CString text = LoadResourceString(id);
  return text.IsEmpty() ? CString() : Field(text, index, separator);
}

// The string holds the yes text first and the no text second; any value other than 0 counts as
// yes.
CString YesNoText(int value) { return GetResourceStringField(bimui::IDS_YES_NO, value ? 0 : 1, '\n'); }

CString GetDrawingFontName() { return CString(kv::gdi::PreferredDrawingFace().c_str()); }

bool FindTrueTypeFont(const CString& faceName, LOGFONT& font) {
  // Vertical faces ("@name") are never a drawing's face.
  if (faceName.IsEmpty() || faceName[0] == '@' || !kv::gdi::IsScalableFamily(kv::Cp1252ToUtf8(faceName.str())))
    return false;
  // The font is written only once the face is accepted; on false the caller's copy is untouched.
  // Clearing it also guarantees the terminator after the strncpy below, which copies one character
  // less than the field holds.
  font = LOGFONT{};
  font.lfCharSet = ANSI_CHARSET;
  std::strncpy(font.lfFaceName, faceName, sizeof font.lfFaceName - 1);
  return true;
}
