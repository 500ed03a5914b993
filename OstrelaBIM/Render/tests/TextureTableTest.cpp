// The texture table: ids, adding from files, the archive record (built-in pictures left out, a
// damaged picture loading as the placeholder), bringing in another model's textures, and the
// size pictures are uploaded at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/TextureTable.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/Module.h"
#include "Platform/Core/tests/ArchiveBytes.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/PackedDib.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Makes a one-colour picture, owned by the caller so that it can be handed straight to a table or
// an image. The 24 bits matter: such pictures are stored as JPEG, which the record tests search
// for.
std::unique_ptr<BTCImageData> Picture(int width, int height, COLORREF colour) {
  auto picture = std::make_unique<BTCImageData>();
  picture->Create(width, height, 24);
  picture->Fill(0, 0, width, height, colour);
  return picture;
}

class TextureFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs running side by side apart. Tests within one process
    // share the name, so TearDown has to remove the folder for the next one to start empty.
    m_folder = std::filesystem::temp_directory_path() / ("kvtextures" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
  }
  void TearDown() override { std::filesystem::remove_all(m_folder); }
  CString WritePng(const char* name, int width, int height, COLORREF colour) {
    BTCImageObject image;
    image.Attach(Picture(width, height, colour));
    const CString path = (m_folder / name).c_str();
    EXPECT_TRUE(image.Save(path, BTCODEC_PNG));
    return path;
  }
  std::filesystem::path m_folder;
};

TEST_F(TextureFiles, IdsStartAtAHundredAndANameIsAddedOnce) {
  CTextureTable table;
  const CString brick = WritePng("brick.png", 8, 4, RGB(200, 0, 0));
  EXPECT_EQ(table.AddFromFile(brick, "Ladrillo", 0), 100);
  EXPECT_EQ(table.AddFromPicture(Picture(4, 4, 0), "Piedra", 0), 101);
  EXPECT_EQ(table.AddFromPicture(Picture(4, 4, 0), "Madera", 0), 102);
  // An existing name answers without reading the (here missing) file.
  EXPECT_EQ(table.AddFromFile("/no/such/file.png", "Ladrillo", 0), 100);
  EXPECT_EQ(table.AddFromFile("/no/such/file.png", "Otra", 0), -1);
  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // table tries to read it.
  std::ofstream(m_folder / "broken.png") << "not a picture";
  EXPECT_EQ(table.AddFromFile((m_folder / "broken.png").c_str(), "Rota", 0), -1);
  EXPECT_EQ(table.GetCount(), 3);
  // The two failed additions used up no id: three textures took 100 to 102, and 103 is still next.
  EXPECT_EQ(table.PeekNextId(), 103);

  // Width over height, 8 / 4 = 2. An id that is not in the table gives the neutral 1.
  EXPECT_DOUBLE_EQ(table.GetTextureAspect(100), 2.0);
  EXPECT_DOUBLE_EQ(table.GetTextureAspect(555), 1.0);
  EXPECT_EQ(table.GetIdByName("Madera"), 102);
  EXPECT_EQ(table.GetIdByName("madera"), -1);  // names are case-sensitive
  EXPECT_EQ(table.RemoveById(101), 1);
  EXPECT_EQ(table.RemoveById(101), 0);
  // Removing 101 does not free its id for reuse, so the next one handed out is still 103.
  EXPECT_EQ(table.TakeNextId(), 103);
}

TEST_F(TextureFiles, AnUnreadableReplacementKeepsTheOldPicture) {
  std::vector<CString> said;
  // Catches the message in place of a dialog. The hook refers to a local variable, so it must be
  // taken off before the test returns.
  kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& request) {
    said.push_back(request.text);
    return IDOK;
  });
  CTextureTable table;
  table.AddFromPicture(Picture(4, 2, RGB(1, 2, 3)), "Ladrillo", 0);
  std::ofstream(m_folder / "broken.jpg") << "not a picture";
  // The id comes back even though the replacement failed, so it tells only that the name exists;
  // the failure shows in the message alone. An unknown name gives -1.
  EXPECT_EQ(table.ReplaceImage("Ladrillo", (m_folder / "broken.jpg").c_str()), 100);
  EXPECT_EQ(said, std::vector<CString>{"No puede leer imagen"});
  EXPECT_DOUBLE_EQ(table.GetTextureAspect(100), 2.0);
  EXPECT_EQ(table.ReplaceImage("Ladrillo", WritePng("wide.png", 9, 3, 0)), 100);
  EXPECT_DOUBLE_EQ(table.GetTextureAspect(100), 3.0);
  EXPECT_EQ(table.ReplaceImage("Nada", WritePng("x.png", 1, 1, 0)), -1);
  kv::SetMessageBoxHook(nullptr);
}

// A 2 x 2 picture as the automation interface passes device-independent bits: a header and rows
// bottom-up, 24 bits each padded to four bytes.
TEST(TextureSources, DeviceIndependentBitsBecomeAPictureTheRightWayUp) {
  BITMAPINFO info{};
  // Size 40, then 2 x 2 pixels, one plane, 24 bits, uncompressed. The positive height is what
  // declares the rows bottom-up.
  info.bmiHeader = {40, 2, 2, 1, 24, 0, 0, 0, 0, 0, 0};
  // Pixels are stored blue, green, red, so 0, 0, 255 is red. Two pixels take 6 bytes, padded to 8,
  // giving 16 bytes for both rows.
  const BYTE rows[] = {0, 0, 255, 0, 255, 0, 0, 0,     // bottom: red, green
                       255, 0, 0, 255, 255, 255, 0, 0};  // top: blue, white
  CTextureTable table;
  EXPECT_EQ(table.AddFromDIB(rows, &info, "Bits", 0), 100);
  // The name is looked up before the pointers are used, so nulls do no harm here. With a new name,
  // as in the last call below, null bits give -1.
  EXPECT_EQ(table.AddFromDIB(nullptr, nullptr, "Bits", 0), 100);  // the name is there already
  const BTCImageData* picture = table.FindById(100)->GetPicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetBitsPerPixel(), 24);
  COLORREF c = 0;
  // The picture counts rows from the top: (0, 0) is the blue that came first in the second stored
  // row, and (1, 1) is the green from the end of the first.
  picture->GetColorFromPixel(0, 0, c);
  EXPECT_EQ(c, RGB(0, 0, 255));
  picture->GetColorFromPixel(1, 1, c);
  EXPECT_EQ(c, RGB(0, 255, 0));

  BITMAPINFO insane = info;
  insane.bmiHeader.biBitCount = 7;
  EXPECT_EQ(table.AddFromDIB(rows, &insane, "Rota", 0), -1);
  // Restores the valid depth first, so that the negative width is the only thing wrong in the next
  // attempt.
  insane.bmiHeader = info.bmiHeader;
  insane.bmiHeader.biWidth = -2;
  EXPECT_EQ(table.AddFromDIB(rows, &insane, "Rota", 0), -1);
  EXPECT_EQ(table.AddFromDIB(nullptr, &info, "Rota", 0), -1);
  EXPECT_EQ(table.GetCount(), 1);
}

// The library's own pictures are found by number; a number nothing has adds nothing.
TEST(TextureSources, ResourcePicturesByNumber) {
  kv::Module module("OstrelaBIMRender", {});
  const kv::ModuleScope scope(module);
  CTextureTable table;
  EXPECT_EQ(table.AddFromBitmapResource(90, "Casa", 0), 100);
  EXPECT_EQ(table.AddFromResource(91, "Tejado", 0), 101);
  EXPECT_EQ(table.AddFromResource(4321, "Nada", 0), -1);
  EXPECT_EQ(table.AddFromBitmapResource(4321, "Nada", 0), -1);
  // A known name wins over the number here too: nothing has number 4321, yet the existing id comes
  // back.
  EXPECT_EQ(table.AddFromResource(4321, "Casa", 0), 100);
  EXPECT_EQ(table.GetCount(), 2);
  EXPECT_EQ(table.FindById(101)->GetPicture()->GetBitsPerPixel(), 24);
}

// Where the stored JPEG file starts.
std::vector<BYTE>::iterator FindJpeg(std::vector<BYTE>& bytes) {
  // The bytes a JPEG file opens with. The first match is taken, and when there is none the result
  // is end(), which callers must check before writing through it.
  static const BYTE kStart[] = {0xFF, 0xD8, 0xFF};
  return std::search(bytes.begin(), bytes.end(), std::begin(kStart), std::end(kStart));
}

std::vector<BYTE> Store(CTextureTable& table) {
  return kv::test::StoreBytes([&](CArchive& ar) { table.Serialize(ar); });
}

TEST(TextureRecord, BuiltInPicturesStayOutAndARecordComesBackByteForByte) {
  CTextureTable table;
  // The leading tilde keeps this picture out of the record, but it still takes id 100. That is why
  // the one loaded texture has id 101 and the next id is 102.
  table.AddFromPicture(Picture(16, 16, RGB(0, 0, 255)), "~Cielo", 0);
  table.AddFromPicture(Picture(16, 8, RGB(0, 128, 0)), "Cesped", CTexture::kMapTexture);
  const std::vector<BYTE> first = Store(table);

  CTextureTable loaded;
  kv::test::LoadBytes(first, [&](CArchive& ar) { loaded.Serialize(ar); });
  ASSERT_EQ(loaded.GetCount(), 1);
  EXPECT_EQ(loaded.GetAt(0)->GetName(), "Cesped");
  EXPECT_EQ(loaded.GetAt(0)->GetId(), 101);
  EXPECT_TRUE(loaded.GetAt(0)->IsMapTexture());
  EXPECT_EQ(loaded.PeekNextId(), 102);
  EXPECT_DOUBLE_EQ(loaded.GetTextureAspect(101), 2.0);
  // JPEG loses detail, so encoding the decoded pixels afresh could change the bytes. Equality here
  // means that loading and saving a model again does not wear its pictures down.
  EXPECT_EQ(Store(loaded), first);
}

TEST(TextureRecord, ADamagedPictureLoadsAsTheTwoColourPlaceholder) {
  CTextureTable table;
  table.AddFromPicture(Picture(8, 8, RGB(9, 9, 9)), "Ladrillo", 0);
  std::vector<BYTE> bytes = Store(table);
  // The JPEG's first bytes after its length: no longer a picture.
  const auto jpeg = FindJpeg(bytes);
  ASSERT_NE(jpeg, bytes.end());
  // Overwrites in place, so the stored length still fits and the rest of the record is read in
  // step; only decoding the picture fails.
  std::fill(jpeg, jpeg + 16, BYTE(0x55));
  CTextureTable loaded;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  ASSERT_EQ(loaded.GetCount(), 1);
  const BTCImageData* picture = loaded.GetAt(0)->GetPicture();
  ASSERT_TRUE(picture);
  COLORREF top = 0, bottom = 0;
  picture->GetColorFromPixel(10, 10, top);
  picture->GetColorFromPixel(10, 250, bottom);
  // A COLORREF holds red in its lowest byte, so 0x0000FF is red and 0x00FFFF yellow.
  EXPECT_EQ(top, COLORREF(0x0000FF));
  EXPECT_EQ(bottom, COLORREF(0x00FFFF));
  ASSERT_TRUE(loaded.GetAt(0)->GetThumbnail());
  EXPECT_EQ(loaded.GetAt(0)->GetThumbnail()->GetWidth(), 96);
}

TEST(TextureRecord, MalformedRecordsFailAndLeaveTheTableAsItWas) {
  CTextureTable source;
  source.AddFromPicture(Picture(4, 4, 0), "A", 0);
  const std::vector<BYTE> good = Store(source);
  CTextureTable table;
  table.AddFromPicture(Picture(4, 4, 0), "Mia", 0);
  // Cut anywhere: the archive's error, and the table keeps its own texture.
  for (std::size_t cut = 1; cut < good.size(); cut += 7) {
    std::vector<BYTE> bytes(good.begin(), good.begin() + std::ptrdiff_t(cut));
    EXPECT_FALSE(kv::test::TryLoadBytes(bytes.data(), bytes.size(), [&](CArchive& ar) { table.Serialize(ar); }))
        << cut;
    ASSERT_EQ(table.GetCount(), 1);
    EXPECT_EQ(table.GetAt(0)->GetName(), "Mia");
  }
  // A picture length past the end of the record.
  std::vector<BYTE> huge = good;
  const auto jpeg = FindJpeg(huge);
  ASSERT_NE(jpeg, huge.end());
  const int length = 0x7FFFFFF0;
  // The length is the four bytes just before the JPEG. The value is positive and close to the
  // largest int, so a test for negative lengths alone would let it through.
  std::memcpy(&*(jpeg - 4), &length, 4);
  EXPECT_FALSE(kv::test::TryLoadBytes(huge.data(), huge.size(), [&](CArchive& ar) { table.Serialize(ar); }));
  EXPECT_EQ(table.GetCount(), 1);
}

// The seeds of the texture table's fuzz target: a 24-bit picture (stored as JPEG), a 32-bit one
// (PNG) made from a map image, a texture without picture, and a table left empty.
TEST(TextureRecord, DISABLED_WriteFuzzSeeds) {
  std::string folder = KV_TEST_DATA_DIR;
  // Replaces the last "data" in the path, so a folder ending in tests/data becomes
  // tests/fuzz/textures/. The closing slash lets file names be appended directly.
  folder.replace(folder.rfind("data"), 4, "fuzz/textures/");
  std::filesystem::create_directories(folder);
  const auto write = [&](const char* name, CTextureTable& table) {
    const std::vector<BYTE> bytes = Store(table);
    std::ofstream(folder + name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  };
  CTextureTable table;
  table.AddFromPicture(Picture(8, 4, RGB(200, 40, 0)), "Ladrillo", 0);
  auto withAlpha = std::make_unique<BTCImageData>();
  withAlpha->Create(4, 4, 32);
  withAlpha->Fill(0, 0, 4, 4, RGB(0, 90, 200));
  table.AddFromPicture(std::move(withAlpha), "Mapa", CTexture::kMapTexture);
  auto* blank = new CTexture;
  blank->SetName("Sin imagen");
  table.Add(blank);
  write("Tres.bin", table);
  CTextureTable empty;
  write("Vacia.bin", empty);
}

TEST(TextureRecord, LoadedIdsNeverMeetTheNextId) {
  CTextureTable source;
  source.AddFromPicture(Picture(4, 4, 0), "A", 0);
  // Lifts the id far past the 100 that the table handed out. The loaded table must go on from 250
  // + 1 = 251, or a later texture could receive an id already in use.
  source.GetAt(0)->SetId(250);
  CTextureTable loaded;
  kv::test::LoadBytes(Store(source), [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.PeekNextId(), 251);
}

TEST(TextureMerge, ClashingNamesWithOtherPicturesAreRenamedAndEqualOnesReused) {
  CTextureTable mine;
  mine.AddFromPicture(Picture(4, 4, RGB(200, 0, 0)), "Ladrillo", 0);
  mine.AddFromPicture(Picture(4, 4, RGB(0, 0, 200)), "Agua", 0);
  CTextureTable incoming;
  incoming.AddFromPicture(Picture(4, 4, RGB(0, 200, 0)), "Ladrillo", 0);
  incoming.AddFromPicture(Picture(4, 4, RGB(0, 0, 200)), "Agua", 0);
  // Occupies the first name a renamed Ladrillo would get, so the prefix has to be added a second
  // time.
  incoming.AddFromPicture(Picture(4, 4, RGB(1, 1, 1)), "copia de Ladrillo", 0);
  CTextureTable::NameMap renamed;
  EXPECT_EQ(mine.RenameClashes(incoming, &renamed), 1);
  EXPECT_EQ(incoming.GetAt(0)->GetName(), "copia de copia de Ladrillo");
  EXPECT_EQ(incoming.GetAt(1)->GetName(), "Agua");
  EXPECT_EQ(renamed, (CTextureTable::NameMap{{"Ladrillo", "copia de copia de Ladrillo"}}));

  CTextureTable::IdMap ids;
  // Comes after the renaming, when a shared name can only mean an equal picture. Two textures move
  // over, giving 2 + 2 = 4, so the 1 returned is not their number.
  EXPECT_EQ(mine.Merge(incoming, &ids), 1);
  // Maps incoming ids to those in the receiving table: Agua keeps 101 because the existing one is
  // reused, while the two others get the new ids 102 and 103. Anything that refers to incoming ids
  // has to be translated through it.
  EXPECT_EQ(ids, (CTextureTable::IdMap{{100, 102}, {101, 101}, {102, 103}}));
  EXPECT_EQ(mine.GetCount(), 4);
  ASSERT_EQ(incoming.GetCount(), 1);  // the reused Agua, deleted with the incoming table
  EXPECT_EQ(incoming.GetAt(0)->GetName(), "Agua");
}

TEST(TextureUpload, PicturesShrinkToPowersOfTwoOnSoftwareOrPastTheMaximum) {
  // Sides round up to a power of two, not to the nearest: 300 becomes 512 although 256 is closer.
  // With acceleration 300 x 200 stays as it is, but one side past the maximum changes both: 10000
  // is capped at 8192 and 100 becomes 128.
  struct Case {
    int width, height, max;
    bool accelerated;
    int expectedWidth, expectedHeight;
  } cases[] = {{300, 200, 8192, false, 512, 256},
               {300, 200, 8192, true, 300, 200},
               {10000, 100, 8192, true, 8192, 128},
               {256, 64, 8192, false, 256, 64}};
  for (const Case& c : cases) {
    int width = 0, height = 0;
    CTexture::UploadSize(c.width, c.height, c.max, c.accelerated, width, height);
    EXPECT_EQ(width, c.expectedWidth) << c.width;
    EXPECT_EQ(height, c.expectedHeight) << c.height;
  }
}

TEST(TextureUpload, ATextureIsUploadedUnderItsIdRightWayUp) {
  kv::gl::COffscreenContext context;
  if (!context.Create(4, 4)) GTEST_SKIP() << context.LastError();
  // Has to be set before the picture is added, since adding uploads it. Without acceleration 300 x
  // 200 goes up as 512 x 256.
  GlCapabilities().HardwareAccelerated = false;
  auto picture = Picture(300, 200, RGB(255, 0, 0));
  picture->Fill(0, 100, 300, 200, RGB(0, 0, 255));  // red above blue
  CTextureTable table;
  const int id = table.AddFromPicture(std::move(picture), "Ladrillo", 0);
  // The table's id is itself the GL texture name, so it can be bound without any lookup.
  ASSERT_TRUE(glIsTexture(GLuint(id)));
  glBindTexture(GL_TEXTURE_2D, GLuint(id));
  GLint width = 0, height = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  EXPECT_EQ(width, 512);
  EXPECT_EQ(height, 256);
  std::vector<BYTE> rgb(std::size_t(width * height * 3));
  // Packs rows without padding, to match a buffer sized as width x height x 3.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  // GL's first row is the bottom: blue there, red in the last.
  EXPECT_EQ(rgb[2], 255);
  EXPECT_EQ(rgb[rgb.size() - 3], 255);
  // The picture itself came back upright.
  COLORREF c = 0;
  table.GetAt(0)->GetPicture()->GetColorFromPixel(0, 0, c);
  EXPECT_EQ(c, RGB(255, 0, 0));
  // Needs the context that owns the textures, so it comes before the release.
  table.DeleteGLTextures();
  EXPECT_FALSE(glIsTexture(GLuint(id)));
  kv::gl::COffscreenContext::ReleaseCurrent();
}

}  // namespace
