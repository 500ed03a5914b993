#pragma once
// The style bits of control bars (tool bars and status bars): where they dock, their borders and
// how they size.
#include "Platform/Core/Types.h"

constexpr DWORD CBRS_FLOATING = 0x0001;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_BORDER_ANY = 0x0F00;
constexpr DWORD CBRS_LEFT = 0x1000;
constexpr DWORD CBRS_TOP = 0x2000;
constexpr DWORD CBRS_RIGHT = 0x4000;
constexpr DWORD CBRS_BOTTOM = 0x8000;
constexpr DWORD CBRS_SIZE_FIXED = 0x0002;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
constexpr DWORD CBRS_GRIPPER = 0x00400000;
