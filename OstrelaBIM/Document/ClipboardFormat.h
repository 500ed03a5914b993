#pragma once
// The model clipboard's format and the rules its copy and paste share.
#include "Platform/Core/Types.h"
#include "Platform/Ui/Messages.h"

class CEntity;
class CWnd;

inline constexpr char kModelClipboardFormatName[] = "OstrelaBIMClipboardDataFormat";
inline constexpr int kClipboardArchiveBuffer = 4096;

// The format's number, registered by name each time (the same name gives the same number).
UINT ModelClipboardFormat();
// The window the clipboard is opened with: the control's, none without one.
HWND ClipboardOwner(const CWnd* control);
// Nodes, point loads and surface loads are never copied.
bool IsCopyableKind(const CEntity& entity);
