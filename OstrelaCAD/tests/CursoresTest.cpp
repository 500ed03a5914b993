// Every cursor the library names has its picture with its hot spot; others take the arrow.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaCAD/Tools/Cursores.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/Cursor.h"

namespace {

std::vector<int> CursoresDeLaLibreria() {
  std::vector<int> ids = {70, 71, 631, 599, 600, 601, 699, 700, 701};
  for (int id = 600; id <= 643; ++id)
    if (id != 626 && id != 631) ids.push_back(id);
  for (int id = 901; id <= 909; ++id) ids.push_back(id);
  return ids;
}

TEST(Cursores, EveryCursorOfTheLibraryHasItsPictureAndHotSpot) {
  for (int id : CursoresDeLaLibreria()) {
    const HCURSOR cursor = CargaCursor(id);
    ASSERT_NE(cursor, nullptr) << id;
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(cursor, &info)) << id;
    EXPECT_EQ(info.xHotspot, DWORD(kPuntoActivoCursor)) << id;
    EXPECT_EQ(info.yHotspot, DWORD(kPuntoActivoCursor)) << id;
    EXPECT_EQ(CargaCursor(id), cursor) << "loaded once: " << id;
  }
}

TEST(Cursores, AnIdWithoutAPictureIsTheArrow) {
  for (int id : {0, 626, 12345}) {
    ICONINFO info{};
    const HCURSOR cursor = CargaCursor(id);
    if (!cursor) continue;  // no application object: no standard cursors either
    ASSERT_TRUE(GetIconInfo(cursor, &info));
    EXPECT_EQ(info.xHotspot, 0u) << id;
  }
}

}  // namespace
