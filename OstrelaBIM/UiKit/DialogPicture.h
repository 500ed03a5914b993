#pragma once
// The pictures the small dialogs show beside their values, from the interface's embedded images.
#include "Platform/Ui/Icon.h"

class CDialog;

// Puts the picture res/images/<pictureId>.png into the dialog's picture control; the dialog keeps
// the answer for as long as it shows it (null when there is no such picture).
kv::IconPtr ShowDialogPicture(CDialog& dialog, int controlId, unsigned pictureId);
