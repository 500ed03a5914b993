#pragma once
// The compressor a video is recorded with, chosen by the user just before the recording starts:
// full frames, or Motion JPEG at a quality.
#include "Platform/Core/Types.h"

class CWnd;

inline constexpr DWORD kAviMotionJpeg = 'M' | 'J' << 8 | 'P' << 16 | 'G' << 24;

struct AVICOMPRESSOPTIONS {
  DWORD fccHandler = 0;    // 0 full frames, or kAviMotionJpeg
  DWORD dwQuality = 7500;  // 0-10000, for Motion JPEG
};

// Shows "Compresión de vídeo", in the language in force, with the options as they are; TRUE with
// the user's choice in them, FALSE (the options untouched) when the user cancels.
BOOL AVISaveOptions(CWnd* parent, AVICOMPRESSOPTIONS& options);
