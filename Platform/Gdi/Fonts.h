#pragma once
// Fonts: our fontconfig aliases, and the face a name resolves to.
#include <string>
#include <vector>

namespace kv::gdi {

// Adds our aliases to the process's fontconfig set; safe to call often.
void EnsureFontAliases();

// The family fontconfig picks for a face name (UTF-8), such as "Liberation Sans" for "Arial".
std::string ResolveFontFamily(const std::string& faceName);

// The families a program may name (UTF-8), sorted and each once: those installed and those our
// aliases map onto installed faces.
std::vector<std::string> FontFamilies();

// Whether the face a name resolves to is a TrueType font (dialogs mark such faces in their lists).
bool IsTrueTypeFamily(const std::string& faceName);

// Whether a face is on the system, directly or through one of our aliases.
bool IsFaceInstalled(const std::string& faceName);
// Whether a scalable face (TrueType, OpenType, Type 1) has exactly this family name.
bool IsScalableFamily(const std::string& family);

// The face of drawn texts: the first installed of "Technic", "Segoe UI", "Segoe", "Century Gothic",
// else "Arial"; the light one starts "TechnicLite", "Segoe UI Light". Found once for the process.
const std::string& PreferredDrawingFace();
const std::string& PreferredLightDrawingFace();

// The alias file (a fontconfig document). Outside programs that take a FONTCONFIG_FILE need a file
// that also includes the system's configuration: <include>/etc/fonts/fonts.conf</include>.
std::string FontAliasConfig();

}  // namespace kv::gdi
