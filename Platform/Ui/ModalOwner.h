#pragma once

class CWnd;

namespace kv {

// The window a modal dialog, property sheet or box given no parent belongs to, as the framework takes it: the
// application's main window while it shows (never the modal window itself). It is disabled while
// the modal one runs and keeps it above itself.
CWnd* DefaultModalOwner(const CWnd* modal);

}  // namespace kv
