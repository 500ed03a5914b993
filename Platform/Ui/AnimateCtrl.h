#pragma once
// The animation control: plays a clip in a loop. A clip is either the current module's embedded
// picture strip "res/anim/<id>.png" (frames side by side, each as wide as the strip is high) or an
// AVI file of uncompressed or RLE8 frames, played at the file's own frame rate.
#include <vector>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Icon.h"

inline constexpr const char* ANIMATE_CLASS = "SysAnimate32";

constexpr DWORD ACS_CENTER = 0x1;
constexpr DWORD ACS_TRANSPARENT = 0x2;
constexpr DWORD ACS_AUTOPLAY = 0x4;

constexpr UINT ACM_OPEN = WM_USER + 100;  // lParam: the clip's id (up to 0xFFFF) or file path; 0 closes
constexpr UINT ACM_PLAY = WM_USER + 101;  // wParam: repetitions (-1 endless); lParam: MAKELONG(first, last frame)
constexpr UINT ACM_STOP = WM_USER + 102;
constexpr UINT ACM_ISPLAYING = WM_USER + 104;

class CAnimateCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  BOOL Open(UINT clipId) { return BOOL(SendMessage(ACM_OPEN, 0, LPARAM(clipId))); }
  BOOL Open(LPCTSTR fileName) { return BOOL(SendMessage(ACM_OPEN, 0, reinterpret_cast<LPARAM>(fileName))); }
  BOOL Close() { return BOOL(SendMessage(ACM_OPEN)); }
  // Plays frames first to last (0xFFFF: the last one) `repeat` times (UINT(-1): without end).
  BOOL Play(UINT first, UINT last, UINT repeat) {
    return BOOL(SendMessage(ACM_PLAY, WPARAM(repeat), LPARAM(MAKELONG(WORD(first), WORD(last)))));
  }
  BOOL Stop() { return BOOL(SendMessage(ACM_STOP)); }
  BOOL IsPlaying() const { return BOOL(::SendMessage(m_hWnd, ACM_ISPLAYING)); }
};

namespace kv {

struct AnimateData : ControlData {
  std::vector<HICON__> frames;
  int current = 0;
  int first = 0;
  int last = 0;
  UINT repeat = 0;  // plays left after this one; UINT(-1) without end
  UINT frameMilliseconds = 80;
  bool playing = false;
};
AnimateData& AnimateStateOf(HWND hwnd);

LRESULT AnimateProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The frame the control shows; null when no clip is open.
const HICON__* CurrentAnimationFrame(HWND hwnd);

}  // namespace kv
