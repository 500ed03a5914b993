#include <gtest/gtest.h>
#include "Platform/Gdi/DC.h"
TEST(Drawing, Builds) { CImageDC dc(10, 10); EXPECT_EQ(dc.GetPixel(0, 0), RGB(255, 255, 255)); }
