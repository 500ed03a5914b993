#pragma once
// The clipboard: formats by number (standard ones, and names registered at run time, the same
// number for the same name in every library), data in movable global blocks held as byte buffers.
// Within the program the clipboard is the layer's own; with the toolkit running, text, pictures
// and the registered formats also go to the system's clipboard (text as UTF-8, metafiles under
// their MIME types), and other programs' text and pictures come back as CF_TEXT and CF_DIB.
//
// Pictures travel as bytes: a CF_ENHMETAFILE block holds an enhanced metafile's file bytes; a
// CF_METAFILEPICT block holds the mapping mode, x and y extents (32 bits each), then a Windows
// metafile's file bytes where the platform keeps a handle; a CF_DIB block is a packed bitmap.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Ui/Messages.h"

class CImageDC;

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_METAFILEPICT = 3;
constexpr UINT CF_DIB = 8;
constexpr UINT CF_UNICODETEXT = 13;
constexpr UINT CF_ENHMETAFILE = 14;

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_DDESHARE = 0x2000;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// Global blocks: the bytes stay where they are for the block's life, so a lock is the address.
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
// A block that takes these bytes as they are: no zeroing and no copy of a large block.
HGLOBAL GlobalAllocFrom(std::vector<BYTE> bytes);
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
std::size_t GlobalSize(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);

UINT RegisterClipboardFormat(LPCTSTR name);
int GetClipboardFormatName(UINT format, LPTSTR buffer, int maxCount);
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// The clipboard takes the block: the caller must not free it afterwards.
HGLOBAL SetClipboardData(UINT format, HGLOBAL block);
// The clipboard keeps the block: the caller reads it and must not free it.
HGLOBAL GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
int CountClipboardFormats();
// A picture only other programs see, offered as PNG from the next close on; the clipboard must be
// open, and emptying it drops it.
BOOL SetClipboardSystemPicture(const CImageDC& picture);

// Delayed rendering: the format is offered from now on and render makes its block the first time
// someone asks for it (GetClipboardData here; another program, through the system's clipboard, for
// the metafiles). The clipboard must be open; emptying it drops a block not yet made. A null block
// from render means the format is not there after all.
BOOL SetClipboardDataLater(UINT format, const void* owner, std::function<HGLOBAL()> render);
// The same for the picture only other programs see: render draws it, or gives null for none.
BOOL SetClipboardSystemPictureLater(const void* owner, std::function<std::unique_ptr<CImageDC>()> render);
// Makes at once every block still to be made by render functions of this owner, which is about to
// go away or change what they draw from.
void RenderClipboardFormatsOf(const void* owner);
