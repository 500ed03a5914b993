#pragma once
// Image lists known by handle across library boundaries, as the platform's HIMAGELIST: the handle
// names the CImageList object of the library that made it.
#include "Platform/Ui/ListCtrl.h"

struct _IMAGELIST;
using HIMAGELIST = _IMAGELIST*;

namespace kv {
inline HIMAGELIST ImageListHandle(CImageList* list) { return reinterpret_cast<HIMAGELIST>(list); }
inline CImageList* ImageListFromHandle(HIMAGELIST handle) { return reinterpret_cast<CImageList*>(handle); }
}  // namespace kv
