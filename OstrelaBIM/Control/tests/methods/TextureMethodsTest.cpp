// Textures, the colour table and the drawing helpers through the dispatch table of a sited
// control. Writes bin/screenshots/methods-texture-manager.png for a person to look at.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "OstrelaBIM/Control/HostBitmaps.h"
#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Imaging/PackedDib.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Calls the control's texture, colour table and polyline methods by dispatch number and compares
// the answers with each other or with the document behind the control. The fixture supplies the
// two sources the load tests need: a picture written to disk and loaded by its path, and pixels in
// memory described by a bitmap header. Both kinds of load answer an id above 0 on success, which
// other calls then take or look up by name. The document keeps what a call changes, so the order
// of calls within a test matters, and old values are read before the call that replaces them.
class TextureMethods : public bim::test::SitedControl {
 protected:
  // A small PNG picture in the temporary folder; its path.
  std::string Picture(const char* name) {
    auto data = std::make_unique<BTCImageData>();
    data->Create(4, 4, 24);
    // The picture is filled while this pointer still owns it; the move into the image object below
    // leaves the pointer empty.
    data->Fill(0, 0, 4, 4, RGB(200, 40, 40));
    BTCImageObject image;
    image.Attach(std::move(data));
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    EXPECT_TRUE(image.Save(path.c_str(), BTCODEC_PNG));
    return path;
  }
  LONG Load(const std::string& path, const char* name) {
    return CallLong(1602, {CComVariant(path.c_str()), CComVariant(name), CComVariant(LONG(0))});
  }
  // LoadTexture3 with a BITMAPINFO of the size and depth over enough pixel bytes.
  CComVariant LoadPixels(LONG width, LONG height, WORD bits, const char* name, HRESULT& hr, DWORD compression = 0) {
    // Zeroed first, so the header fields not set below, such as the image size and the palette
    // count, are 0.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width, info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1, info.bmiHeader.biBitCount = bits;
    info.bmiHeader.biCompression = compression;
    // A 4 by 4 picture at 32 bits needs 64 bytes, so 4096 is ample. A row of 16385 pixels at 24
    // bits would need over 49000, so that case relies on the header being refused before pixels
    // are read.
    std::vector<BYTE> pixels(4096, 128);
    std::vector<CComVariant> args{CComVariant(pixels.data()), CComVariant::HostPointer(&info), CComVariant(name),
                                  CComVariant(LONG(0))};
    CComVariant result;
    // Invoked directly so that the caller sees the HRESULT apart from the answer: a refused header
    // still gives S_OK, with an id that is not above 0.
    hr = m_control->Invoke(1604, args, &result);
    return result;
  }
};

}  // namespace

TEST_F(TextureMethods, ANameIsLoadedOnce) {
  const std::string red = Picture("rojo.png"), other = Picture("otro.png");
  const LONG first = Load(red, "Ladrillo");
  ASSERT_GT(first, 0);
  EXPECT_EQ(Load(other, "Ladrillo"), first) << "the name answers, whatever the path";
  // The failed load must leave no entry behind: the lookups of "Teja" below find neither an id nor
  // the name.
  EXPECT_EQ(Load("/no/such.png", "Teja"), -1);
  EXPECT_EQ(CallLong(1612, {CComVariant("Ladrillo")}), first);
  EXPECT_EQ(CallLong(1612, {CComVariant("Teja")}), -1);
  EXPECT_TRUE(CallBool(1611, {CComVariant("Ladrillo")}));
  EXPECT_FALSE(CallBool(1611, {CComVariant("Teja")}));
  EXPECT_TRUE(CallBool(1610, {CComVariant(first)}));
  EXPECT_FALSE(CallBool(1610, {CComVariant(first + 100)}));
  EXPECT_EQ(CallLong(1603, {CComVariant(LONG(999999)), CComVariant("Recurso"), CComVariant(LONG(0))}), -1);
}

TEST_F(TextureMethods, PixelsAreLoadedAfterTheirHeaderIsChecked) {
  HRESULT hr = S_OK;
  constexpr DWORD kRunLength = 1;
  // A negative height is accepted, as in bitmaps stored top row first. INT_MIN is the height that
  // has no positive counterpart in a LONG, so negating it would overflow.
  const struct {
    LONG width, height;
    WORD bits;
    bool loads;
    DWORD compression = 0;
  } cases[] = {
      {4, 4, 24, true},   {4, -4, 32, true},       {0, 4, 24, false},        {16385, 1, 24, false},
      {4, 4, 8, false},   {4, 0, 24, false},       {4, INT_MIN, 24, false},  {4, 4, 24, false, kRunLength},
  };
  int n = 0;
  for (const auto& c : cases) {
    // Each case needs a name of its own, from "PixelesA" to "PixelesH". A name already loaded
    // answers its old id, so with a shared name the refused cases would seem to load.
    const CString name = CString("Pixeles") + char('A' + n++);
    const LONG id = LoadPixels(c.width, c.height, c.bits, name, hr, c.compression).Long();
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(id > 0, c.loads) << c.width << "x" << c.height << "x" << c.bits;
  }
  // A VARIANT of another kind is the automation error naming the method.
  std::vector<BYTE> pixels(16);
  // The second argument is a plain number where the header pointer belongs.
  std::vector<CComVariant> args{CComVariant(pixels.data()), CComVariant(LONG(4)), CComVariant("X"), CComVariant(LONG(0))};
  CComVariant result;
  CString error;
  EXPECT_EQ(m_control->Invoke(1604, args, &result, &error), DISP_E_EXCEPTION);
  EXPECT_EQ(m_control->LastExceptionCode(), 13008);
  EXPECT_NE(error.Find("LoadTexture3"), -1) << error.GetString();
  EXPECT_FALSE(CallBool(1611, {CComVariant("X")}));
}

TEST_F(TextureMethods, BitmapsComeByTheirTableIds) {
  const LONG bitmap = Thumbnail(8, 8, 0xFFFFFF, {AddLine({0, 0, 0}, {1, 1, 0})});
  ASSERT_NE(bitmap, 0);
  EXPECT_GT(CallLong(1605, {CComVariant(bitmap), CComVariant("Miniatura"), CComVariant(LONG(0))}), 0);
  EXPECT_EQ(CallLong(1605, {CComVariant(bitmap + 1000), CComVariant("Otra"), CComVariant(LONG(0))}), -1);
}

TEST_F(TextureMethods, ColourTablePresetsAndSingleColours) {
  CColorTable& colours = Document().m_colours;
  // Kept to show later that the unknown preset leaves this entry alone.
  const COLORREF third = colours.GetRGB(3);
  // Indices 0 and 256, on either side of 1 to 255, both answer 0.
  EXPECT_EQ(CallLong(1702, {CComVariant(SHORT(0)), CComVariant(LONG(0x123456)), CComVariant(LONG(0))}), 0);
  EXPECT_EQ(CallLong(1702, {CComVariant(SHORT(256)), CComVariant(LONG(0x123456)), CComVariant(LONG(0))}), 0);
  // Read before the change, because the call answers the colour it replaces.
  const COLORREF seventh = colours.GetRGB(7);
  EXPECT_EQ(CallLong(1702, {CComVariant(SHORT(7)), CComVariant(LONG(0x123456)), CComVariant(LONG(0))}),
            LONG(seventh));
  EXPECT_EQ(colours.GetRGB(7), COLORREF(0x123456));
  // An unknown preset puts back only the colour that contrasts the background.
  EXPECT_EQ(CallLong(1701, {CComVariant(LONG(9)), CComVariant(LONG(0))}), 1);
  EXPECT_EQ(colours.GetRGB(3), third);
  const COLORREF background = Document().GetBackgroundColour();
  // One channel of 128 or more is enough to count as light: RGB(0, 128, 0) expects black as its
  // contrast, RGB(127, 127, 127) expects white.
  const bool light = GetRValue(background) >= 128 || GetGValue(background) >= 128 || GetBValue(background) >= 128;
  EXPECT_EQ(colours.GetRGB(7), light ? COLORREF(0) : COLORREF(0xFFFFFF));
}

TEST_F(TextureMethods, HelperPolylinesAnswerTheirPositions) {
  EXPECT_TRUE(CallBool(1801, {CComVariant(LONG(0))}));
  double points[] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
  // Only the second polyline passes true for the flag, which must not disturb the numbering.
  for (LONG expected : {0, 1, 2})
    EXPECT_EQ(CallLong(1802, {CComVariant(points), CComVariant(LONG(3)), CComVariant::Bool(expected == 1),
                              CComVariant(LONG(0))}),
              expected);
  // After this call the numbering starts again, so the next polyline answers 0 and not 3.
  EXPECT_TRUE(CallBool(1801, {CComVariant(LONG(0))}));
  EXPECT_EQ(CallLong(1802, {CComVariant(points), CComVariant(LONG(2)), CComVariant::Bool(false), CComVariant(LONG(0))}), 0);
}

TEST_F(TextureMethods, TheManagerAppliesOnlyOnOK) {
  Load(Picture("gris.png"), "Gris");
  for (UINT command : {IDCANCEL, IDOK}) {
    // Cleared on each pass, since loading the texture or an earlier pass may have left the
    // document modified.
    Document().SetModifiedFlag(FALSE);
    bool shown = false;
    // The hook has to be in place before the call below, which stays inside the modal dialog until
    // the command sent from here closes it.
    kv::test::ModalHookScope hook([&](CWnd& dialog) {
      shown = true;
      kv::WaitForIdle();
      if (command == IDOK) {
        EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, kv::test::ScreenshotPath("methods-texture-manager.png")));
      }
      dialog.SendMessage(WM_COMMAND, command);
    });
    EXPECT_EQ(CallBool(1601, {}), command == IDOK);
    // Without this check a call that opened no dialog and answered false would pass as a cancelled
    // one.
    EXPECT_TRUE(shown);
    EXPECT_EQ(Document().IsModified() != FALSE, command == IDOK);
  }
}
