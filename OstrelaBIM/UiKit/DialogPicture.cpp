/*
 * Loads a numbered embedded PNG as an icon and shows it in a dialog control, which gets the raw
 * pointer while the caller receives the ownership.
 */
#include "OstrelaBIM/UiKit/DialogPicture.h"

#include <string>

#include "Platform/Core/Embedded.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/Dialog.h"

kv::IconPtr ShowDialogPicture(CDialog& dialog, int controlId, unsigned pictureId) {
  const std::string path = "res/images/" + std::to_string(pictureId) + ".png";
  kv::IconPtr picture(kv::CreateIconFromPng(kv::FindEmbedded("OstrelaBIMUi", path)));
  if (picture) dialog.SendDlgItemMessage(controlId, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(picture.get()));
  return picture;
}
