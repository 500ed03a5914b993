/*
 * Names the ids that tie the dialog's template to the code that fills and reads its controls.
 */
#pragma once
// The SketchUp import options dialog's template.
#include "Platform/Ui/DialogTemplate.h"

namespace sketchup_ids {
inline constexpr UINT IDD_SKP_IMPORT_OPTIONS = 140;
// Ids must stay distinct within the dialog, because a control is found by its id alone.
inline constexpr int IDC_AS_BLOCK = 641, IDC_DIRECT = 673, IDC_EDGES_ONLY = 674;
inline constexpr int IDC_RECOVER_TEXTURES = 675, IDC_ASSIGN_LOCATION = 677, IDC_ASSIGN_NORTH = 678;
inline constexpr int IDC_LOCATION = 687, IDC_MODEL_NAME = 688, IDC_VERSION = 689, IDC_MATERIALS = 690,
                     IDC_NORTH = 691;
}  // namespace sketchup_ids

const kv::DialogTemplate& SketchUpImportOptionsTemplate();
