/*
 * Derived tests call Render, which redraws the pane into m_image and returns that image's data,
 * then probe it with Pixel and Near. The pointer leads to the fixture's one image, so a picture
 * needed after the next Render has to be copied first.
 */
#pragma once
// The document's view drawn off screen on a dark background; each picture is written to the
// screenshots folder for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Imaging/ImageData.h"

class COffScreenScene : public OffScreenViewTest {
 protected:
  COffScreenScene(int width = 320, int height = 240) : OffScreenViewTest(width, height, true) {}
  void SetUp() override {
    OffScreenViewTest::SetUp();
    // A skip in the base setup returns here normally, so it is tested before the document is
    // touched.
    if (!IsSkipped()) doc.SetBkColor(RGB(40, 40, 40));
  }
  const BTCImageData* Render(const char* name) {
    ViewListsDirty() = ~DWORD(0);
    if (!view.RenderImage(m_image, std::max(m_width, m_height), doc.m_background)) return nullptr;
    const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(m_image.Save((folder / name).c_str(), BTCODEC_PNG));
    return m_image.GetObjectDataPtr();
  }
  static COLORREF Pixel(const BTCImageData& picture, int x, int y) {
    COLORREF c = 0;
    picture.GetColorFromPixel(x, y, c);
    return c;
  }
  // Compares channel by channel: with tolerance 6, (46, 34, 40) is near (40, 40, 40) and (47, 40,
  // 40) is not.
  static bool Near(COLORREF a, COLORREF b, int tolerance = 6) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
  }
  BTCImageObject m_image;
};
