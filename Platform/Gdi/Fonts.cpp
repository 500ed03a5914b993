/*
 * Answers which font family stands behind a face name, using fontconfig extended by an alias
 * document held in memory. The aliases are loaded once, before the first query, because a match
 * made without them would ignore them. ResolveFontFamily does the matching and remembers its
 * answers; the TrueType and installed-face tests judge a name by the family it returns, and the
 * preferred faces are chosen through the installed-face test. FontFamilies and IsScalableFamily
 * ask fontconfig's font list instead, where no substitution takes place.
 */
#include "Platform/Gdi/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <regex>
#include <unordered_map>
#include <unordered_set>

namespace kv::gdi {
namespace {

// A name no font has: what fontconfig answers for it is its fallback for unknown faces.
constexpr const char* kMissingFace = "Ostrela-cara-inexistente";

// The lambda takes unsigned char because std::tolower is undefined for negative values, which the
// bytes of non-ASCII UTF-8 would be where char is signed.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// The order of the array is the order of preference. "Arial" is the last resort and is returned
// without being tested.
template <std::size_t N>
std::string FirstInstalled(const char* const (&faces)[N]) {
  for (const char* face : faces)
    if (IsFaceInstalled(face)) return face;
  return "Arial";
}

}  // namespace

// Kept in the binary so a library finds it wherever it is installed.
std::string FontAliasConfig() {
  // FontFamilies also reads this text with a regular expression that expects the family element
  // directly after the alias tag. Whitespace between the two would still be valid for fontconfig
  // but would drop the name from that list. binding="same" gives the replacement the same matching
  // strength as the name it stands in for.
  return R"conf(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<!-- Faces the drawings and dialogs name, mapped onto installed faces with the same metrics where
     one exists (Liberation for the core faces, Carlito for Calibri), so text measures alike. -->
<fontconfig>
  <alias binding="same"><family>Arial</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>Helvetica</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>Times New Roman</family><prefer><family>Liberation Serif</family></prefer></alias>
  <alias binding="same"><family>Courier New</family><prefer><family>Liberation Mono</family></prefer></alias>
  <alias binding="same"><family>Segoe UI</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>Tahoma</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>MS Shell Dlg</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>MS Shell Dlg 2</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>MS Sans Serif</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>Verdana</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>Small Fonts</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>Calibri</family><prefer><family>Carlito</family></prefer></alias>
  <alias binding="same"><family>Calibri Light</family><prefer><family>Carlito</family></prefer></alias>
</fontconfig>
)conf";
}

void EnsureFontAliases() {
  static std::once_flag once;
  // Threads arriving during the first call wait until the aliases are loaded, so none of them goes
  // on to match without them.
  std::call_once(once, [] {
    FcInit();
    const std::string config = FontAliasConfig();
    // Without the aliases text still draws, in fontconfig's default face; nothing to report.
    if (!config.empty())
      FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(config.c_str()), FcTrue);
  });
}

std::string ResolveFontFamily(const std::string& faceName) {
  // A match walks every installed face, and texts ask for the same few names over and over; the
  // answer for a name does not change while the program runs.
  static std::mutex guard;
  // Keys are the names exactly as asked, so "arial" and "Arial" take two entries. A failed match
  // is remembered too, as an empty string.
  static std::unordered_map<std::string, std::string> resolved;
  // Held through the whole match, so a name is looked up once even when two threads ask together.
  // The mutex is not recursive: nothing called below may come back into this function.
  std::lock_guard lock(guard);
  if (const auto found = resolved.find(faceName); found != resolved.end()) return found->second;
  EnsureFontAliases();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(""));
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(faceName.c_str()));
  // Both substitutions must come before FcFontMatch: the first applies the aliases to the
  // requested family, the second fills in properties the pattern leaves open.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string family;
  FcChar8* name = nullptr;
  // The string belongs to the match pattern, so it is copied into family before that pattern is
  // destroyed.
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) family = reinterpret_cast<char*>(name);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  resolved.emplace(faceName, family);
  return family;
}

std::vector<std::string> FontFamilies() {
  EnsureFontAliases();
  std::vector<std::string> families;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
  if (FcFontSet* set = FcFontList(nullptr, pattern, wanted)) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* name = nullptr;
      // Index 0 takes only the first family name of a font that carries several.
      if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch) families.emplace_back(reinterpret_cast<char*>(name));
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  // Captures the name an alias stands for, not its replacement: from the first entry it takes
  // "Arial", while "Liberation Sans" follows a prefer tag and does not match.
  static const std::regex alias("<alias[^>]*><family>([^<]+)</family>");
  const std::string config = FontAliasConfig();
  for (std::sregex_iterator it(config.begin(), config.end(), alias), end; it != end; ++it) families.push_back((*it)[1]);
  // std::unique removes only neighbouring duplicates, so the list has to be sorted first.
  std::sort(families.begin(), families.end());
  families.erase(std::unique(families.begin(), families.end()), families.end());
  return families;
}

bool IsTrueTypeFamily(const std::string& faceName) {
  // The installed fonts do not change while the program runs: listed once.
  static const std::unordered_set<std::string> trueType = [] {
    EnsureFontAliases();
    std::unordered_set<std::string> families;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, nullptr);
    if (FcFontSet* set = FcFontList(nullptr, pattern, wanted)) {
      for (int i = 0; i < set->nfont; ++i) {
        FcChar8* name = nullptr;
        FcChar8* format = nullptr;
        // One font in the TrueType format is enough to put its whole family in the set.
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch &&
            FcPatternGetString(set->fonts[i], FC_FONTFORMAT, 0, &format) == FcResultMatch &&
            std::string(reinterpret_cast<char*>(format)) == "TrueType")
          families.emplace(reinterpret_cast<char*>(name));
      }
      FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return families;
  }();
  // The name is resolved first, so an aliased face is judged by its replacement: "Arial" counts
  // when it resolves to "Liberation Sans" and that family is TrueType.
  return trueType.count(ResolveFontFamily(faceName)) != 0;
}

bool IsFaceInstalled(const std::string& faceName) {
  if (faceName.empty()) return false;
  const std::string resolved = ResolveFontFamily(faceName);
  // Case is ignored here because fontconfig ignores it when matching families: asking for "arial"
  // may return "Arial", which is the same face.
  if (Lower(resolved) == Lower(faceName)) return true;
  // Our aliases (and the system's own substitutes) resolve to a face of their own; an unknown face
  // falls to the generic fallback.
  return resolved != ResolveFontFamily(kMissingFace);
}

bool IsScalableFamily(const std::string& family) {
  EnsureFontAliases();
  // Listing returns only fonts that carry this family themselves. A match would always offer some
  // substitute, and a name known only through an alias would then pass as scalable.
  FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_SCALABLE, FcTypeBool, FcTrue,
                                      nullptr);
  FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
  bool found = false;
  if (FcFontSet* set = FcFontList(nullptr, pattern, wanted)) {
    found = set->nfont > 0;
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return found;
}

const std::string& PreferredDrawingFace() {
  static constexpr const char* kFaces[] = {"Technic", "Segoe UI", "Segoe", "Century Gothic"};
  // Chosen by the first caller and kept until the process ends, so the returned reference stays
  // valid.
  static const std::string face = FirstInstalled(kFaces);
  return face;
}

const std::string& PreferredLightDrawingFace() {
  static constexpr const char* kFaces[] = {"TechnicLite", "Segoe UI Light", "Segoe", "Century Gothic"};
  static const std::string face = FirstInstalled(kFaces);
  return face;
}

}  // namespace kv::gdi
