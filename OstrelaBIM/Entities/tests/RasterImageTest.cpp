// The raster image: its size from the pixels, the clipboard name, the placement's queries and
// transforms, copies, and its record, which keeps the picture's file bytes as they were read.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <cstring>
#include <fstream>

#include "../../Geometry/tests/OrthoView.h"
#include "../../Geometry/tests/TestSupport.h"
#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Entities/RasterImage.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// A picture file of the size and depth with a few coloured pixels; PNG at 32 bits, else JPEG.
std::vector<BYTE> PictureFile(int width, int height, int bitsPerPixel) {
  // The two codecs are chosen so that each depth survives: JPEG has no alpha channel, so a 32-bit
  // picture has to go through PNG or the transparency tests would have nothing to find.
  BTCImageObject image;
  auto data = std::make_unique<BTCImageData>();
  EXPECT_TRUE(data->Create(width, height, bitsPerPixel));
  data->Fill(0, 0, width / 2, height / 3, RGB(200, 30, 40));
  // Attach takes ownership and leaves data null, so the pixels are filled in before this line.
  image.Attach(std::move(data));
  std::vector<BYTE> bytes;
  EXPECT_TRUE(image.SaveToMemory(bytes, bitsPerPixel == 32 ? BTCODEC_PNG : BTCODEC_JPEG));
  return bytes;
}

std::vector<BYTE> Store(CRasterImage& image) {
  // Serialize both stores and loads, following the archive's direction; StoreBytes hands it a
  // storing archive, LoadBytes in the record tests a loading one.
  return kv::test::StoreBytes([&](CArchive& ar) { image.Serialize(ar); });
}

// The offset goes in the fourth row, the row-vector convention: a point (0, 0, 0) comes out at (x,
// y, z). The rest of the matrix stays as constructed, the identity.
CMat4x4 Translation(double x, double y, double z) {
  CMat4x4 m;
  m.m[3][0] = x;
  m.m[3][1] = y;
  m.m[3][2] = z;
  return m;
}

TEST(RasterImage, SizeComesFromThePixels) {
  const std::vector<BYTE> png = PictureFile(1000, 600, 32);
  CRasterImage pasted;
  ASSERT_TRUE(pasted.LoadFromMemory(png.data(), png.size()));
  // Two hundred pixels make one model unit: 1000 / 200 = 5 and 600 / 200 = 3. The 400x200 file
  // below gives 2 by 1 by the same rule.
  EXPECT_DOUBLE_EQ(pasted.GetImageWidth(), 5);
  EXPECT_DOUBLE_EQ(pasted.GetImageHeight(), 3);
  EXPECT_TRUE(pasted.GetBox().m_min.IsEqual(CVector(0, 0, 0), 1e-12));
  EXPECT_TRUE(pasted.GetBox().m_max.IsEqual(CVector(5, 3, 0), 1e-12));
  EXPECT_EQ(pasted.GetFileName().Left(10), "Clipboard-");
  EXPECT_TRUE(pasted.IsTransparent()) << "a 32-bit picture";

  const std::filesystem::path file = std::filesystem::temp_directory_path() / "RasterImageTest.jpg";
  const std::vector<BYTE> jpeg = PictureFile(400, 200, 24);
  // The stream is a temporary, closed at the end of this statement, so the file is complete on
  // disk before LoadFromFile opens it.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size()));
  CRasterImage loaded;
  ASSERT_TRUE(loaded.LoadFromFile(file.string().c_str()));
  EXPECT_EQ(loaded.GetFileName(), CString(file.string().c_str()));
  EXPECT_DOUBLE_EQ(loaded.GetImageWidth(), 2);
  EXPECT_DOUBLE_EQ(loaded.GetImageHeight(), 1);
  EXPECT_FALSE(loaded.IsTransparent());
  std::filesystem::remove(file);

  const auto made = CRasterImage::FromData(png.data(), png.size(), 42);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetHandle(), 42);
  EXPECT_DOUBLE_EQ(made->GetImageWidth(), 5);

  // Eight bytes that are no picture format. The factories answer with an empty pointer and the
  // load methods with false; none of them throws.
  const BYTE garbage[] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_FALSE(CRasterImage::FromData(garbage, sizeof garbage, 42));
  EXPECT_FALSE(CRasterImage::FromFile("/nonexistent/picture.png", 42));
  CRasterImage refused;
  EXPECT_FALSE(refused.LoadFromMemory(garbage, sizeof garbage));
  EXPECT_FALSE(refused.LoadFromFile("/nonexistent/picture.png"));
  // A refused load leaves the image as constructed, 100 by 100 and without pixels.
  EXPECT_DOUBLE_EQ(refused.GetImageWidth(), 100);
  EXPECT_FALSE(refused.HasPixels());
}

TEST(RasterImage, ClipboardNameOfTheLocalTime) {
  std::tm when{};
  when.tm_mday = 9;
  // Months count from zero in std::tm, so 2 is March and prints as 03; the expected name puts the
  // day first.
  when.tm_mon = 2;
  when.tm_year = 2024 - 1900;
  when.tm_hour = 14;
  when.tm_min = 5;
  when.tm_sec = 7;
  // A negative flag lets mktime work out daylight saving itself, so the hour comes back as 14 in
  // whatever time zone the test runs.
  when.tm_isdst = -1;
  EXPECT_EQ(CRasterImage::ClipboardName(std::mktime(&when)), "Clipboard-09/03/2024-14:05:07");
}

TEST(RasterImage, PlacementQueriesAndTransforms) {
  CRasterImage image;
  CVector corner;
  // Corners are numbered 0 to 3 and corner 2 lies opposite the origin. An index outside that range
  // is refused on either side, hence both 4 and -1.
  EXPECT_TRUE(image.GetVertex(2, corner));
  EXPECT_TRUE(corner.IsEqual(CVector(100, 100, 0), 1e-12));
  EXPECT_FALSE(image.GetVertex(4, corner));
  EXPECT_FALSE(image.GetVertex(-1, corner));
  // The length is the perimeter, 4 x 100, and the area 100 x 100, from the default size.
  EXPECT_DOUBLE_EQ(image.GetLength(), 400);
  EXPECT_DOUBLE_EQ(image.GetBaseArea(), 10000);
  EXPECT_DOUBLE_EQ(image.GetRotationAngle(), 0);

  image.SetSize(5, 3);
  image.Transform(Translation(1, 2, 3));
  image.Transform(Translation(1, 0, 0));
  CVector origin;
  // The reference point is the placed origin: (1, 2, 3) + (1, 0, 0) = (2, 2, 3). Transforms change
  // the placement and leave width and height alone, so the box ends at (2 + 5, 2 + 3, 3).
  image.GetReferencePoint(origin);
  EXPECT_TRUE(origin.IsEqual(CVector(2, 2, 3), 1e-12)) << "the second transform composes after the first";
  EXPECT_DOUBLE_EQ(image.GetImageWidth(), 5);
  EXPECT_TRUE(image.GetBox().m_max.IsEqual(CVector(7, 5, 3), 1e-12));
  double extents[6];
  // The matrix serves this query only and does not move the image: z = 3 becomes 0 in the extents,
  // while the drag below still finds the image at z = 3. The first two values are the least and
  // greatest x.
  EXPECT_TRUE(image.GetExtents(0, Translation(0, 0, -3), extents));
  EXPECT_DOUBLE_EQ(extents[0], 2);
  EXPECT_DOUBLE_EQ(extents[1], 7);
  EXPECT_DOUBLE_EQ(extents[5], 0);

  // Dragging a corner moves the whole image.
  image.MovePoint(CVector(7, 5, 3), CVector(8, 5, 3));
  image.GetReferencePoint(origin);
  EXPECT_TRUE(origin.IsEqual(CVector(3, 2, 3), 1e-12));

  CMat4x4 tilt;
  // The turn is about the world's X axis, so it swings the placed origin round as well as tilting
  // the image. That is why the origin is read again before the planes are built.
  tilt.SetRotationX(kPi / 6);
  image.Transform(tilt);
  EXPECT_NEAR(image.GetRotationAngle(), kPi / 6, 1e-12);
  EXPECT_NEAR(image.GetOZAngle(), kPi / 6, 1e-12);
  CPlane plane;
  image.GetPlane(plane);
  EXPECT_NEAR(std::hypot(plane.a, plane.b, plane.c), 1, 1e-12);
  image.GetReferencePoint(origin);
  // Every plane through the placed origin, whatever its orientation.
  const CVector normals[] = {{0, 0, 1}, {1, 0, 0}, {0.3, -0.4, 0.5}};
  for (const CVector& n : normals) {
    CPlane through;
    through.SetFromPointNormal(origin, n);
    EXPECT_TRUE(image.IsInPlane(through));
  }
  CPlane elsewhere;
  // One unit above the origin along the plane's own normal, so the origin is at distance 1 from
  // it.
  elsewhere.SetFromPointNormal(origin + CVector(0, 0, 1), CVector(0, 0, 1));
  EXPECT_FALSE(image.IsInPlane(elsewhere));
}

// The picture written to a file of the folder and loaded from there.
void LoadFile(CRasterImage& image, const char* name, int width, int height, int bitsPerPixel) {
  // The image keeps the full path as its file name even though the file is removed after loading.
  // Two loads under the same name therefore give equal file names with different pixels, which the
  // copy test relies on.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
  const std::vector<BYTE> bytes = PictureFile(width, height, bitsPerPixel);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  EXPECT_TRUE(image.LoadFromFile(file.string().c_str()));
  std::filesystem::remove(file);
}

TEST(RasterImage, CopiesTakeThePixelsOfAnotherFile) {
  CRasterImage wide, square;
  LoadFile(wide, "RasterImageTest-a.png", 400, 200, 32);
  wide.Transform(Translation(1, 2, 3));
  LoadFile(square, "RasterImageTest-b.jpg", 200, 200, 24);

  CRasterImage target;
  target = wide;
  ASSERT_TRUE(target.HasPixels()) << "an empty image takes the copy's pixels";
  // The target already holds the 400-pixel picture, but its file name differs from the source's,
  // so the pixels are replaced too.
  target.Copy(square);
  EXPECT_EQ(target.GetFileName(), square.GetFileName());
  EXPECT_EQ(target.GetImageData()->GetWidth(), 200) << "another file's pixels are copied";

  // Same file name: size and placement follow, the pixels stay.
  CRasterImage sameName;
  // At 24 bits the helper writes JPEG bytes, here into a name ending in .png; the load goes by the
  // content. The depth tells the two pictures apart afterwards: 24 is this image's own, 32 would
  // be the other's.
  LoadFile(sameName, "RasterImageTest-a.png", 100, 100, 24);
  sameName.Copy(wide);
  // The size is now that of the source, 400 / 200 = 2, where this image's own pixels gave 0.5.
  EXPECT_DOUBLE_EQ(sameName.GetImageWidth(), 2);
  EXPECT_TRUE(sameName.GetBox().m_min.IsEqual(CVector(1, 2, 3), 1e-12));
  EXPECT_EQ(sameName.GetImageData()->GetBitsPerPixel(), 24);

  CObArray clones;
  wide.CloneTransformed(clones, Translation(0, 0, 1));
  ASSERT_EQ(clones.GetSize(), 1);
  // CObArray holds plain pointers and deletes nothing, so the test takes ownership of the clone
  // here.
  std::unique_ptr<CRasterImage> clone(static_cast<CRasterImage*>(clones[0]));
  EXPECT_TRUE(clone->GetBox().m_min.IsEqual(CVector(1, 2, 4), 1e-12));
  EXPECT_EQ(clone->GetImageData()->GetWidth(), 400);
}

TEST(RasterImage, DefaultRecord) {
  CRasterImage fresh;
  // The layout is spelled out field by field and compared byte by byte, so order and type both
  // count: an int written as a double would fail. The closing -1 stands in the place of the
  // picture's byte count and means there is no picture.
  const std::vector<BYTE> expected = kv::test::StoreBytes([](CArchive& ar) {
    CEntity().Serialize(ar);
    ar << int(1) << CString() << 100.0 << 100.0;
    CMat4x4().Serialize(ar);
    ar << int(-1);
  });
  EXPECT_EQ(Store(fresh), expected);
}

TEST(RasterImage, RecordKeepsThePictureBytes) {
  // Both codecs matter: JPEG loses detail at each encoding, so an image encoded again at every
  // save would slowly degrade.
  for (const int bits : {32, 24}) {
    SCOPED_TRACE(bits);
    const std::vector<BYTE> file = PictureFile(120, 80, bits);
    CRasterImage image;
    ASSERT_TRUE(image.LoadFromMemory(file.data(), file.size()));
    image.Transform(Translation(1, 2, 3));
    const std::vector<BYTE> stored = Store(image);
    ASSERT_GT(stored.size(), file.size());
    // The picture is the last thing in the record, so its bytes are compared with the record's
    // tail.
    EXPECT_TRUE(std::equal(file.begin(), file.end(), stored.end() - std::ptrdiff_t(file.size())))
        << "the bytes as read, not encoded again";
    CRasterImage back;
    kv::test::LoadBytes(stored, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(Store(back), stored);
    EXPECT_EQ(back.GetImageData()->GetWidth(), 120);
    // 120 / 200 + 1 = 1.6 and 80 / 200 + 2 = 2.4, so size and placement both came back.
    EXPECT_TRUE(back.GetBox().m_max.IsEqual(CVector(1.6, 2.4, 3), 1e-12));
  }
}

TEST(RasterImage, DamagedRecords) {
  const std::vector<BYTE> file = PictureFile(60, 40, 32);
  CRasterImage image;
  ASSERT_TRUE(image.LoadFromMemory(file.data(), file.size()));
  const std::vector<BYTE> stored = Store(image);
  // The byte count is a four-byte int directly before the picture, which ends the record.
  const std::size_t countAt = stored.size() - file.size() - 4;
  const auto withCount = [&](int count) {
    std::vector<BYTE> bytes = stored;
    std::memcpy(bytes.data() + countAt, &count, 4);
    return bytes;
  };
  CRasterImage back;
  // One byte more than the record holds, the largest int, and a negative other than the -1 that
  // means no picture. Each must end in an archive exception, not in some other failure such as one
  // from a huge allocation.
  for (const int count : {int(file.size()) + 1, 0x7FFFFFFF, -2}) {
    SCOPED_TRACE(count);
    EXPECT_THROW(kv::test::LoadBytes(withCount(count), [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
  }
  const std::vector<BYTE> truncated(stored.begin(), stored.end() - 10);
  EXPECT_THROW(kv::test::LoadBytes(truncated, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
  // Bytes that are no picture leave the image empty and the model loads.
  std::vector<BYTE> scrambled = stored;
  // The count still matches, so the record reads to its end and only the decoding fails.
  std::fill(scrambled.end() - std::ptrdiff_t(file.size()), scrambled.end(), BYTE(0x5A));
  kv::test::LoadBytes(scrambled, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_FALSE(back.HasPixels());
}

TEST(RasterImage, InformationItems) {
  const std::vector<BYTE> file = PictureFile(60, 40, 32);
  CRasterImage image;
  ASSERT_TRUE(image.LoadFromMemory(file.data(), file.size()));
  RecordingTree tree;
  const InfoTreeItem root = image.GetInfoText(tree, InfoTreeItem());
  ASSERT_GE(tree.items.size(), 2u);
  // The image's own two rows come last, so they are counted from the end, whatever rows precede
  // them.
  const auto& pixels = tree.items[tree.items.size() - 2];
  EXPECT_EQ(pixels.text, "Tamaño en píxeles: 60x40 32bpp");
  EXPECT_EQ(pixels.image, 21);
  EXPECT_EQ(pixels.parent, root);
  EXPECT_EQ(tree.items.back().text, "Fichero: " + std::string(image.GetFileName().GetString()));
  EXPECT_EQ(tree.items.back().image, 55);
}

TEST(RasterImage, GripsSnapsAndCornerPicking) {
  ASSERT_TRUE(EnsureGlContext());
  CRasterImage image;
  image.SetSize(40, 20);
  // Puts the third corner at (10 + 40, 29.5 + 20) = (50, 49.5), exactly under the cursor used
  // further down.
  image.Transform(Translation(10, 29.5, 0));
  const CVector c0(10, 29.5, 0), c1(50, 29.5, 0), c2(50, 49.5, 0), c3(10, 49.5, 0);
  const BYTE bitmap[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  struct Case {
    int kind;
    std::vector<CVector> marked;
  };
  // Kind 0 marks all four corners, 1 and 2 the first and second alone, 3 the remaining pair, and 4
  // none.
  const Case cases[] = {{0, {c0, c1, c2, c3}}, {1, {c0}}, {2, {c1}}, {3, {c2, c3}}, {4, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const CCapture capture = CaptureDrawing([&] { image.DrawMarker(8, 8, 4, 4, bitmap, c.kind); }, 100);
    std::vector<CVector> marked;
    for (const CCapturedPrimitive& primitive : capture)
      if (primitive.token == GL_BITMAP_TOKEN) marked.emplace_back(primitive.vertices[0].x, primitive.vertices[0].y, 0);
    ASSERT_EQ(marked.size(), c.marked.size());
    for (std::size_t i = 0; i < marked.size(); ++i) EXPECT_TRUE(marked[i].IsEqual(c.marked[i], 1e-3)) << i;
  }

  // The cursor at the window's centre looks along z through (50, 49.5), the third corner.
  LoadOrthoView(100, 0, 100, 0, 100, -100, 100);
  // A search keeps the best point found so far, so each query starts from a fresh one.
  const auto finder = [](WORD flags) {
    CFindRefPoint search(flags, POINT{50, 50}, 5, CVector(), 0, 0);
    search.m_plane[2] = 1;
    return search;
  };
  CFindRefPoint ends = finder(0x1);
  EXPECT_EQ(image.CollectReferencePoints(&ends), 1);
  EXPECT_EQ(ends.m_bestKind, kRefEnd);
  EXPECT_TRUE(ends.m_bestPoint.IsEqual(c2, 1e-9));
  // The corner is still under the cursor, but with this flag alone it does not count and the
  // search stays empty.
  CFindRefPoint centres = finder(0x4);
  EXPECT_EQ(image.CollectReferencePoints(&centres), 0);
  EXPECT_EQ(centres.m_bestKind, kRefNone);

  CVector grip;
  EXPECT_TRUE(image.FindPointInRect(grip, RECT{45, 45, 55, 55}));
  EXPECT_TRUE(grip.IsEqual(c2, 1e-9));
  // The corners lie at x = 10 and x = 50, so none can fall between 70 and 80.
  EXPECT_FALSE(image.FindPointInRect(grip, RECT{70, 70, 80, 80}));
}

}  // namespace
