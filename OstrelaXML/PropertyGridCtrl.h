#pragma once
// The record dialog's grid: typed lines check their text when editing ends, and Enter, Down and
// Up move between the lines of the selected line's group, in the order shown.
#include "Platform/Ui/PropertyGridCtrl.h"

class CPropertyGridCtrl : public CMFCPropertyGridCtrl {
 public:
  BOOL ValidateItemData(CMFCPropertyGridProperty* prop) override;
  // Moves the selection one line down (step 1) or up (-1) and starts editing it; nothing at the
  // ends. False when the selected typed line's text fails its check (the edit then stays).
  BOOL MoveSelection(int step);
};
