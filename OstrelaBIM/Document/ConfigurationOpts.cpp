/*
 * Moves the preferences between the shared set and a profile through one table of member pointers
 * and value names, so loading and saving use the same names in the same order.
 */
#include "OstrelaBIM/Document/ConfigurationOpts.h"

#include "OstrelaBIM/Document/ViewCommandSettings.h"

namespace {

// The fields and their profile values, in the order they are read and written.
struct Field {
  int CConfigurationOpts::*value;
  const char* name;
};
// A preference without a row here is neither read nor written.
constexpr Field kFields[] = {
    {&CConfigurationOpts::showViewPointIcon, "ShowViewPointIcon"},
    {&CConfigurationOpts::cursorLines, "CursorLines"},
    {&CConfigurationOpts::mouseWheelZoomMode, "MouseWheelZoomMode"},
    {&CConfigurationOpts::dynamicViewRotationSpeed, "DynamicViewRotationSpeed"},
    {&CConfigurationOpts::navStepsCount, "NavStepsCount"},
    {&CConfigurationOpts::selectionStyle, "SelectionStyle"},
    {&CConfigurationOpts::selectionCursor, "SelectionCursor"},
    {&CConfigurationOpts::minPixelsToDrawVertices, "MinPixelsToDrawVertices"},
    {&CConfigurationOpts::maxSelectionCountToDrawVertices, "MaxSelectionCountToDrawVertices"},
};

}  // namespace

bool CConfigurationOpts::Load(const kv::Profile& profile) {
  // The present value serves as the default: a profile without NavStepsCount leaves a fresh set at
  // 12.
  for (const Field& field : kFields)
    this->*field.value = int(profile.GetProfileInt(kConfigurationSection, field.name, this->*field.value));
  // Must follow the loop, which would otherwise put the stored value back.
  showViewPointIcon = 0;
  return true;
}

bool CConfigurationOpts::Save(const kv::Profile& profile) const {
  for (const Field& field : kFields) profile.WriteProfileInt(kConfigurationSection, field.name, this->*field.value);
  return true;
}

// Built with the member defaults on the first call; callers share the one object by reference.
CConfigurationOpts& ConfigurationOpts() {
  static CConfigurationOpts options;
  return options;
}
