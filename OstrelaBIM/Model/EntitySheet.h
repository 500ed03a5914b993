#pragma once
// An entity's property sheet as the model asks for it: the General page, the pages of the entity's
// kind, and the Texture page when the kind has one. The sheet belongs to the user interface, which
// registers it here; the entity fills the pages' data before it runs and takes them back after.
#include <functional>
#include <vector>

#include "OstrelaBIM/Model/Entity.h"

class CPropertyPage;

// The end code of a page that closes the sheet to start something (the camera path's run); the
// entity takes the pages' values as on OK.
inline constexpr int kSheetRunCode = 12321;

struct EntitySheet {
  EntityGeneralData general;
  EntityTextureData texture;
  bool texturePage = true;
  // The kind's pages, in order, between the General and the Texture page; the caller's own.
  std::vector<CPropertyPage*> pages;
  // Set by the sheet while it runs: gives its General page a colour index (a page that chooses
  // what the colour stands for).
  std::function<void(short)> setGeneralColour;
  // The sheet opens on its second page, whatever page was shown last (the text's page).
  bool openOnSecondPage = false;
};

// The sheet's end code: IDOK, kSheetRunCode or IDCANCEL.
using EntityDialog = std::function<int(EntitySheet& sheet)>;
EntityDialog SetEntityDialog(EntityDialog dialog);

// The entity's general and texture data into the sheet, the sheet run, and on IDOK or
// kSheetRunCode the data back into the entity; the end code (IDCANCEL without a registered sheet).
// The caller reads its own pages after that.
int RunEntitySheet(CEntity& entity, EntitySheet& sheet);
