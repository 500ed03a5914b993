#include "Platform/Ui/SystemParameters.h"

#include <cmath>
#include <cstring>

#include "Platform/Core/Encoding.h"
#include "Platform/Ui/WxPch.h"

namespace {

constexpr double kScreenDpi = 96, kPointsPerInch = 72;

// The original platform's frames: 9-point Segoe UI.
LOGFONT StandardFont() {
  LOGFONT font{};
  font.lfHeight = -12;
  font.lfWeight = FW_NORMAL;
  std::strcpy(font.lfFaceName, "Segoe UI");
  return font;
}

LOGFONT ToolkitFont() {
  const wxFont theme = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  if (!theme.IsOk()) return StandardFont();
  LOGFONT font{};
  font.lfHeight = -LONG(std::lround(theme.GetFractionalPointSize() * kScreenDpi / kPointsPerInch));
  font.lfWeight = theme.GetNumericWeight();
  font.lfItalic = theme.GetStyle() != wxFONTSTYLE_NORMAL;
  const std::string face = kv::Utf8ToCp1252(theme.GetFaceName().utf8_string());
  std::strncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  return font;
}

}  // namespace

BOOL SystemParametersInfo(UINT action, UINT size, void* value, UINT) {
  auto* metrics = static_cast<NONCLIENTMETRICS*>(value);
  if (action != SPI_GETNONCLIENTMETRICS || !metrics || size != sizeof(NONCLIENTMETRICS) ||
      metrics->cbSize != sizeof(NONCLIENTMETRICS))
    return FALSE;
  // The toolkit's application object is one for the whole process; the layer's own started flag
  // is not, since every library links the layer statically.
  const LOGFONT font = wxTheApp ? ToolkitFont() : StandardFont();
  for (LOGFONT* each : {&metrics->lfCaptionFont, &metrics->lfSmCaptionFont, &metrics->lfMenuFont,
                        &metrics->lfStatusFont, &metrics->lfMessageFont})
    *each = font;
  return TRUE;
}
