// A rich edit's document as RTF: a font table and a colour table of the styles in use, then each
// paragraph with its format, each run of characters with its own, and the pictures as PNG data.
#include <algorithm>

#include "Platform/Ui/RichEditCtrl.h"

namespace kv {
namespace {

// The high byte of a tab stop: alignment in the low nibble, leader in the high one.
constexpr const char* kTabAlignments[] = {"", "\\tqc", "\\tqr", "\\tqdec"};
// Entry 0 is empty because a tab without a leader needs no control word.
constexpr const char* kTabLeaders[] = {"", "\\tldot", "\\tlhyph", "\\tlul", "\\tlth", "\\tleq"};

// Returns the position of an equal value, appending it first if there is none, so each distinct
// face or colour gets one table entry and a stable number.
template <class T>
int IndexIn(std::vector<T>& table, const T& value) {
  const auto at = std::find(table.begin(), table.end(), value);
  if (at != table.end()) return int(at - table.begin());
  table.push_back(value);
  return int(table.size()) - 1;
}

void Number(std::string& out, const char* word, long value) {
  out += word;
  out += std::to_string(value);  // digits and a minus sign only, whatever the locale
}

void Escaped(std::string& out, char c) {
  static const char kHex[] = "0123456789abcdef";
  // A plain char may be negative, which would break both the range test and the hex digit lookup
  // below.
  const auto byte = static_cast<unsigned char>(c);
  if (c == '\\' || c == '{' || c == '}') {
    out += '\\';
    out += c;
  } else if (c == '\t') {
    // The space ends the control word and is not shown; without it a following letter would be
    // read as part of the word.
    out += "\\tab ";
  } else if (byte >= 0x80) {
    // Bytes from 0x80 up are written as two hex digits, keeping the file ASCII: 0xE9 becomes \'e9.
    out += "\\'";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  } else {
    out += c;
  }
}

// A picture as PNG data, its size in pixels and, for the reader's layout, in twips at 96 dpi.
void Picture(std::string& out, const RichPicture& picture) {
  static const char kHex[] = "0123456789abcdef";
  out += "{\\pict\\pngblip";
  Number(out, "\\picw", picture.width);
  Number(out, "\\pich", picture.height);
  // An inch is 1440 twips and 96 pixels, so a pixel is 15 twips: 100 pixels give 1500.
  Number(out, "\\picwgoal", picture.width * 15);
  Number(out, "\\pichgoal", picture.height * 15);
  out += "\r\n";
  for (std::size_t i = 0; i < picture.png.size(); ++i) {
    out += kHex[picture.png[i] >> 4];
    out += kHex[picture.png[i] & 0xF];
    // Breaks the line after every 64 bytes, which is 128 digits; readers skip line breaks in the
    // data.
    if (i % 64 == 63) out += "\r\n";
  }
  out += '}';
}

// Starts with a reset to the default paragraph, so only values that differ from the defaults need
// writing, and nothing carries over from the paragraph before.
void ParagraphFormat(std::string& out, const RichParaStyle& para) {
  out += "\\pard";
  // RTF counts the first line from the left indent of the others, the reverse of the document.
  // Start 360 with offset 200 gives \li560\fi-200, so the first line still begins at 360.
  if (para.startIndent + para.offset) Number(out, "\\li", para.startIndent + para.offset);
  if (para.offset) Number(out, "\\fi", -para.offset);
  if (para.rightIndent) Number(out, "\\ri", para.rightIndent);
  if (para.alignment == PFA_CENTER) out += "\\qc";
  if (para.alignment == PFA_RIGHT) out += "\\qr";
  if (para.alignment == PFA_JUSTIFY) out += "\\qj";
  if (para.spaceBefore) Number(out, "\\sb", para.spaceBefore);
  if (para.spaceAfter) Number(out, "\\sa", para.spaceAfter);
  for (LONG tab : para.tabs) {
    // Splits the high byte: 0x120005A0 has alignment 2 and leader 1 and is written as
    // \tqr\tldot\tx1440. Both words must come before the position they describe.
    const unsigned alignment = (DWORD(tab) >> 24) & 0xF, leader = (DWORD(tab) >> 28) & 0xF;
    if (alignment < std::size(kTabAlignments)) out += kTabAlignments[alignment];
    if (leader < std::size(kTabLeaders)) out += kTabLeaders[leader];
    Number(out, "\\tx", tab & 0xFFFFFF);
  }
  // Ends the last control word, so that the paragraph's text is not read as part of it.
  out += ' ';
}

}  // namespace

// Builds the font and colour tables from the whole style table first, then walks the text once.
// Needs a style index for every character and at least one paragraph.
std::string WriteRtf(const RichEditData& document) {
  std::vector<CString> faces;
  std::vector<COLORREF> colours;
  std::vector<int> fontOf(document.styles.size()), colourOf(document.styles.size());
  for (std::size_t s = 0; s < document.styles.size(); ++s) {
    fontOf[s] = IndexIn(faces, document.styles[s].face);
    // Colour 0 is the empty entry that opens the colour table and stands for the automatic colour,
    // so real colours count from 1.
    colourOf[s] = document.styles[s].autoColor ? 0 : IndexIn(colours, document.styles[s].color) + 1;
  }
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
  for (std::size_t f = 0; f < faces.size(); ++f) {
    Number(out, "{\\f", long(f));
    out += "\\fnil\\fcharset0 ";
    for (char c : std::string(faces[f].GetString())) Escaped(out, c);
    out += ";}";
  }
  out += "}{\\colortbl ;";
  for (COLORREF c : colours) {
    Number(out, "\\red", GetRValue(c));
    Number(out, "\\green", GetGValue(c));
    Number(out, "\\blue", GetBValue(c));
    out += ';';
  }
  out += "}\\viewkind4\\uc1\r\n";
  std::size_t paragraph = 0;
  std::size_t picture = 0;
  int current = -1;
  ParagraphFormat(out, document.paragraphs.front());
  for (std::size_t i = 0; i < document.text.size(); ++i) {
    const int s = document.charStyles[i];
    // Formatting is written only where the style index changes; -1 matches no index, so the first
    // character always writes its own. It stays in force across paragraph ends, since \pard resets
    // paragraph properties only.
    if (s != current) {
      const RichCharStyle& style = document.styles[std::size_t(s)];
      out += "\\plain";
      Number(out, "\\f", fontOf[std::size_t(s)]);
      // Twips to half points: 160 gives 16, which is 8 points.
      Number(out, "\\fs", style.height / 10);  // half points
      if (colourOf[std::size_t(s)]) Number(out, "\\cf", colourOf[std::size_t(s)]);
      if (style.bold) out += "\\b";
      if (style.italic) out += "\\i";
      if (style.underline) out += "\\ul";
      if (style.strikeOut) out += "\\strike";
      out += ' ';
      current = s;
    }
    if (document.text[i] == kPictureChar) {
      if (picture < document.pictures.size()) Picture(out, document.pictures[picture++]);
      continue;
    }
    if (document.text[i] != '\r') {
      Escaped(out, document.text[i]);
      continue;
    }
    out += "\\par\r\n";
    // A paragraph's format is written once the one before it has ended, so an empty last paragraph
    // gets its format too.
    if (++paragraph < document.paragraphs.size()) ParagraphFormat(out, document.paragraphs[paragraph]);
  }
  out += "}\r\n";
  return out;
}

}  // namespace kv
