/*
 * Keeps integer settings and the property bar's placement in one shared per-user profile, all
 * under the same section. The placement is stored as text: saving formats it, and loading reads
 * and parses it, reporting failure when the value is absent or incomplete.
 */
#include "OstrelaCAD/Engine/Settings.h"

#include <cstdio>

namespace cad {

const kv::Profile& CadProfile() {
  // Built on the first call, so it is ready even for code that runs during static initialisation.
  static const kv::Profile profile("Ostrela", "OstrelaCAD");
  return profile;
}

int ReadSetting(const char* value, int defaultValue) {
  return int(CadProfile().GetProfileInt(kSectionSettings, value, defaultValue));
}

void WriteSetting(const char* value, int number) { CadProfile().WriteProfileInt(kSectionSettings, value, number); }

CString FormatBarPlacement(const BarPlacement& p) {
  CString text;
  // The length is left out of the text; ParseBarPlacement sets it again.
  text.Format("%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", p.flags, p.showCmd, int(p.minPosition.x), int(p.minPosition.y),
              int(p.maxPosition.x), int(p.maxPosition.y), int(p.normalPosition.left), int(p.normalPosition.top),
              int(p.normalPosition.right), int(p.normalPosition.bottom));
  return text;
}

bool ParseBarPlacement(const char* text, BarPlacement& placement) {
  BarPlacement read;
  int values[8] = {};
  const int count = std::sscanf(text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", &read.flags, &read.showCmd, &values[0],
                                &values[1], &values[2], &values[3], &values[4], &values[5], &values[6], &values[7]);
  // A short text such as "1,2,3" converts three numbers and fails here, before the caller's
  // placement is touched.
  if (count != 10) return false;
  read.minPosition = {values[0], values[1]};
  read.maxPosition = {values[2], values[3]};
  read.normalPosition = {values[4], values[5], values[6], values[7]};
  read.length = kBarPlacementLength;
  placement = read;
  return true;
}

bool CargaPosicionBarra(BarPlacement& placement) {
  const CString text = CadProfile().GetProfileString(kSectionSettings, kValueBarPlacement, "");
  return !text.IsEmpty() && ParseBarPlacement(text, placement);
}

void GuardaPosicionBarra(const BarPlacement& placement) {
  CadProfile().WriteProfileString(kSectionSettings, kValueBarPlacement, FormatBarPlacement(placement));
}

}  // namespace cad
