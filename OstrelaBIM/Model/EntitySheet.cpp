#include "OstrelaBIM/Model/EntitySheet.h"

#include <utility>

#include "Platform/Ui/Messages.h"

namespace {
// The colour chooser of the entity dialog counts its entries from here.
constexpr int kColourChooserBase = 704;

EntityDialog& RegisteredEntityDialog() {
  static EntityDialog dialog;
  return dialog;
}
}  // namespace

EntityDialog SetEntityDialog(EntityDialog dialog) { return std::exchange(RegisteredEntityDialog(), std::move(dialog)); }

int RunEntitySheet(CEntity& entity, EntitySheet& sheet) {
  const EntityDialog& dialog = RegisteredEntityDialog();
  if (!dialog) return IDCANCEL;
  entity.ExchangeGeneralData(sheet.general, false);
  if (sheet.texturePage) entity.ExchangeTextureData(sheet.texture, false);
  sheet.colourArgument += kColourChooserBase;
  const int code = dialog(sheet);
  if (code != IDOK && code != kSheetRunCode) return code;
  entity.ExchangeGeneralData(sheet.general, true);
  if (sheet.texturePage) entity.ExchangeTextureData(sheet.texture, true);
  return code;
}

bool CEntity::EditProperties(int colourArgument) {
  EntitySheet sheet;
  sheet.colourArgument = colourArgument;
  return RunEntitySheet(*this, sheet) == IDOK;
}
