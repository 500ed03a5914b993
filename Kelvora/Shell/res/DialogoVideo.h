#pragma once
// The start-up video's dialog template (203) in every language: the clip in a loop above the
// "do not show again" check box and the close button.
#include <array>

#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Ui/AnimateCtrl.h"
#include "Platform/Ui/DialogTemplate.h"

// The texts, in the template's language.
struct TextosVideo {
  const char* noMostrar;
  const char* cerrar;
};

constexpr std::array<kv::DialogItem, 3> ControlesVideo(const TextosVideo& t) {
  return {
      kv::Control("", IDC_INFO_VIDEO_CLIP, ANIMATE_CLASS, ACS_CENTER, 4, 4, 401, 266),
      kv::CheckBox(t.noMostrar, IDC_INFO_VIDEO_NO_MOSTRAR, 4, 279, 150, 10),
      kv::DefPushButton(t.cerrar, IDOK, 355, 277, 50, 14),
  };
}

constexpr kv::DialogTemplate DialogoVideo(const char* titulo, std::span<const kv::DialogItem> controles) {
  return {titulo, 0, 0, 409, 299, DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
          0, "MS Shell Dlg", 8, controles};
}
