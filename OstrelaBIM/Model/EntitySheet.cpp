/*
 * Keeps one program-wide dialog callback and runs it between filling a sheet from an entity and
 * writing the accepted values back.
 */
#include "OstrelaBIM/Model/EntitySheet.h"

#include <utility>

#include "Platform/Ui/Messages.h"

namespace {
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
  const int code = dialog(sheet);
  // Any other end code returns before the write-back, so the edited general and texture values are
  // dropped.
  if (code != IDOK && code != kSheetRunCode) return code;
  entity.ExchangeGeneralData(sheet.general, true);
  if (sheet.texturePage) entity.ExchangeTextureData(sheet.texture, true);
  return code;
}

bool CEntity::EditProperties(int) {
  EntitySheet sheet;
  return RunEntitySheet(*this, sheet) == IDOK;
}
