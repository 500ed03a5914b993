#include "Platform/Ui/AnimateCtrl.h"

#include "Platform/Ui/UiState.h"

namespace {

constexpr UINT_PTR kFrameTimer = 1;
constexpr UINT kFrameMilliseconds = 80;
constexpr UINT kEndless = UINT(-1);
constexpr WORD kLastFrame = 0xFFFF;

void StopPlaying(HWND hwnd, kv::AnimateData& clip) {
  if (!clip.playing) return;
  clip.playing = false;
  if (CWnd* window = CWnd::FromHandle(hwnd)) window->KillTimer(kFrameTimer);
}

LRESULT Open(HWND hwnd, LPARAM clipId) {
  kv::AnimateData& clip = kv::AnimateStateOf(hwnd);
  StopPlaying(hwnd, clip);
  clip = kv::AnimateData();
  if (clipId) {
    CString path;
    path.Format("res/anim/%u.png", UINT(clipId));
    clip.frames = kv::LoadModulePictureStrip(path.GetString());
  }
  kv::RefreshPeer(hwnd);
  if (clip.frames.empty()) return clipId == 0;
  if (kv::FindRecord(hwnd)->style & ACS_AUTOPLAY) ::SendMessage(hwnd, ACM_PLAY, kEndless, MAKELONG(0, kLastFrame));
  return TRUE;
}

LRESULT Play(HWND hwnd, WPARAM repeat, LPARAM range) {
  kv::AnimateData& clip = kv::AnimateStateOf(hwnd);
  const int count = int(clip.frames.size());
  const int first = LOWORD(DWORD(range));
  const int last = HIWORD(DWORD(range)) == kLastFrame ? count - 1 : HIWORD(DWORD(range));
  if (count == 0 || first > last || last >= count || repeat == 0) return FALSE;
  clip.first = first;
  clip.last = last;
  clip.current = first;
  clip.repeat = UINT(repeat) == kEndless ? kEndless : UINT(repeat) - 1;
  clip.playing = true;
  CWnd::FromHandle(hwnd)->SetTimer(kFrameTimer, kFrameMilliseconds);
  kv::RefreshPeer(hwnd);
  return TRUE;
}

void NextFrame(HWND hwnd) {
  kv::AnimateData& clip = kv::AnimateStateOf(hwnd);
  if (!clip.playing) return;
  if (clip.current < clip.last) {
    ++clip.current;
  } else if (clip.repeat != 0) {
    if (clip.repeat != kEndless) --clip.repeat;
    clip.current = clip.first;
  } else {
    StopPlaying(hwnd, clip);
  }
  kv::RefreshPeer(hwnd);
}

}  // namespace

BOOL CAnimateCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(ANIMATE_CLASS, "", style, rect, parent, id);
}

namespace kv {

AnimateData& AnimateStateOf(HWND hwnd) { return ControlStateOf<AnimateData>(hwnd); }

LRESULT AnimateProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case ACM_OPEN:
      return Open(hwnd, lParam);
    case ACM_PLAY:
      return Play(hwnd, wParam, lParam);
    case ACM_STOP:
      StopPlaying(hwnd, AnimateStateOf(hwnd));
      return TRUE;
    case ACM_ISPLAYING:
      return AnimateStateOf(hwnd).playing;
    case WM_TIMER:
      if (wParam == kFrameTimer) NextFrame(hwnd);
      return 0;
    case WM_DESTROY:
      StopPlaying(hwnd, AnimateStateOf(hwnd));
      return 0;
    default:
      return GenericWindowProc(hwnd, message, wParam, lParam);
  }
}

const HICON__* CurrentAnimationFrame(HWND hwnd) {
  const WindowRecord* record = FindRecord(hwnd);
  const auto* clip = record ? dynamic_cast<const AnimateData*>(record->control.get()) : nullptr;
  if (!clip || clip->frames.empty()) return nullptr;
  return &clip->frames[std::size_t(clip->current)];
}

}  // namespace kv
