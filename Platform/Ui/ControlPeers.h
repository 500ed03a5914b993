#pragma once
// Makers of the peers that live in files of their own; the toolkit runtime's factory calls them by
// the window's class. Each builds the widget at the record's rectangle. Internal to Platform/Ui.
#include <memory>

#include "Platform/Ui/Peer.h"
#include "Platform/Ui/UiState.h"

class wxWindow;

namespace kv {

std::unique_ptr<WindowPeer> MakeListViewPeer(HWND hwnd, const WindowRecord& record, wxWindow* parent);
std::unique_ptr<WindowPeer> MakeRichEditPeer(HWND hwnd, const WindowRecord& record, wxWindow* parent);
std::unique_ptr<WindowPeer> MakeDateTimePeer(HWND hwnd, const WindowRecord& record, wxWindow* parent);
std::unique_ptr<WindowPeer> MakePropertyGridPeer(HWND hwnd, const WindowRecord& record, wxWindow* parent);
std::unique_ptr<WindowPeer> MakeOwnerDrawButtonPeer(HWND hwnd, const WindowRecord& record, wxWindow* parent);
std::unique_ptr<WindowPeer> MakeTreeViewPeer(HWND hwnd, const WindowRecord& record, wxWindow* parent);
std::unique_ptr<WindowPeer> MakeScrollBarPeer(HWND hwnd, const WindowRecord& record, wxWindow* parent);
// Tab controls of fixed-width tabs (TCS_FIXEDWIDTH).
std::unique_ptr<WindowPeer> MakeCompactTabPeer(HWND hwnd, const WindowRecord& record, wxWindow* parent);
// Statics of style SS_ICON or SS_BITMAP, and animation controls.
std::unique_ptr<WindowPeer> MakePicturePeer(HWND hwnd, const WindowRecord& record, wxWindow* parent);

}  // namespace kv
