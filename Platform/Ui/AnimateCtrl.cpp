/*
 * Implements the animation control as a window procedure over one AnimateData per window. ACM_OPEN
 * loads all frames of a strip or an AVI file, ACM_PLAY sets the range and starts a timer, and each
 * WM_TIMER tick moves current on by one step. RefreshPeer follows each change of the shown frame,
 * and CurrentAnimationFrame gives the picture to draw. Stopping keeps the clip open on its current
 * frame.
 */
#include "Platform/Ui/AnimateCtrl.h"

#include <algorithm>
#include <string>

#include "Platform/Ui/UiState.h"
#include "Platform/Video/AviClip.h"

namespace {

constexpr UINT_PTR kFrameTimer = 1;
constexpr UINT kStripFrameMilliseconds = 80;
// Clip ids are small numbers; anything larger is a file name (as the original's resource names).
constexpr LPARAM kLargestClipId = 0xFFFF;
// A clip's own frame time, kept to what a timer can show.
constexpr UINT kFastestFrameMilliseconds = 10;
// The limits apply to AVI files alone; strips run at the fixed strip time.
constexpr UINT kSlowestFrameMilliseconds = 5000;
constexpr UINT kEndless = UINT(-1);
constexpr WORD kLastFrame = 0xFFFF;

void StopPlaying(HWND hwnd, kv::AnimateData& clip) {
  if (!clip.playing) return;
  clip.playing = false;
  if (CWnd* window = CWnd::FromHandle(hwnd)) window->KillTimer(kFrameTimer);
}

std::vector<HICON__> StripFrames(UINT clipId) {
  CString path;
  path.Format("res/anim/%u.png", clipId);
  return kv::LoadModulePictureStrip(path.GetString());
}

// The frames of an AVI file; none when the file is no clip we play (the control answers only
// whether it opened, as the original's does).
std::vector<HICON__> FileFrames(LPCTSTR fileName, UINT& frameMilliseconds) {
  kv::AviClip clip;
  std::string error;
  if (!kv::ReadAviFile(fileName, clip, error)) return {};
  // Whole milliseconds, then clamped: 66667 becomes 66, and 5000 becomes 5 and is raised to 10. A
  // file that gives no time leaves the caller's value in place.
  if (clip.microsecondsPerFrame)
    frameMilliseconds = std::clamp(UINT(clip.microsecondsPerFrame / 1000), kFastestFrameMilliseconds, kSlowestFrameMilliseconds);
  std::vector<HICON__> frames;
  frames.reserve(clip.frames.size());
  for (auto& pixels : clip.frames) frames.push_back(HICON__{clip.width, clip.height, std::move(pixels)});
  return frames;
}

// Replaces whatever clip is open. Playing stops first, because the reset below clears the playing
// flag and StopPlaying would then leave the timer running.
LRESULT Open(HWND hwnd, LPARAM clip) {
  kv::AnimateData& state = kv::AnimateStateOf(hwnd);
  StopPlaying(hwnd, state);
  state = kv::AnimateData();
  state.frameMilliseconds = kStripFrameMilliseconds;
  if (clip > kLargestClipId) state.frames = FileFrames(reinterpret_cast<LPCTSTR>(clip), state.frameMilliseconds);
  else if (clip) state.frames = StripFrames(UINT(clip));
  kv::RefreshPeer(hwnd);
  // No frames is success only for id 0, which closes the clip; for any other value it means that
  // loading failed.
  if (state.frames.empty()) return clip == 0;
  // Comes last, since Play needs the frames and the frame time already in place.
  if (kv::FindRecord(hwnd)->style & ACS_AUTOPLAY) ::SendMessage(hwnd, ACM_PLAY, kEndless, MAKELONG(0, kLastFrame));
  return TRUE;
}

// The low word of range is the first frame, the high word the last: 0 and 0xFFFF on a clip of 12
// frames play 0 to 11. An empty clip, a bad range or a repeat of 0 returns FALSE before anything
// changes, so a clip already playing goes on.
LRESULT Play(HWND hwnd, WPARAM repeat, LPARAM range) {
  kv::AnimateData& clip = kv::AnimateStateOf(hwnd);
  const int count = int(clip.frames.size());
  const int first = LOWORD(DWORD(range));
  const int last = HIWORD(DWORD(range)) == kLastFrame ? count - 1 : HIWORD(DWORD(range));
  if (count == 0 || first > last || last >= count || repeat == 0) return FALSE;
  clip.first = first;
  clip.last = last;
  clip.current = first;
  // Counts the plays left after this one, so 1 is stored as 0. The endless value is kept as it is
  // and is never counted down.
  clip.repeat = UINT(repeat) == kEndless ? kEndless : UINT(repeat) - 1;
  clip.playing = true;
  CWnd::FromHandle(hwnd)->SetTimer(kFrameTimer, clip.frameMilliseconds);
  kv::RefreshPeer(hwnd);
  return TRUE;
}

// One timer tick. Frames 0 to 2 played twice show 0, 1, 2, 0, 1, 2; the next tick finds repeat at
// 0 and stops, leaving frame 2 on show.
void NextFrame(HWND hwnd) {
  kv::AnimateData& clip = kv::AnimateStateOf(hwnd);
  // A tick that arrives after the stop must not move the frame.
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
  // The cast gives null for a window whose control data is of another kind, so any window handle
  // may be asked.
  const auto* clip = record ? dynamic_cast<const AnimateData*>(record->control.get()) : nullptr;
  if (!clip || clip->frames.empty()) return nullptr;
  // Points into the control's own frames, so it holds only until the next ACM_OPEN replaces them
  // or the control's data goes away.
  return &clip->frames[std::size_t(clip->current)];
}

}  // namespace kv
