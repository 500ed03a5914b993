/*
 * Maps the kind id held in a connection key to a row of one constant table, and from that row
 * answers names, fills a chapter's combo box and draws icons in the GL view. Lookups go through
 * FindKind, which scans the table and gives null for an id it does not hold. Icons are cut from an
 * embedded strip on first use and kept for the life of the process. Drawing moves the model point
 * by whole pixels in window space, using the cached projection, which therefore has to match the
 * GL matrices in force at the time of the call.
 */
#include "OstrelaBIM/Model/ConnectionKinds.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/ComboBoxEx.h"

namespace {

constexpr short kOffsetX = -4;
constexpr short kOffsetY = -29;

// Row order matters because a row's position picks its combo image, so a row inserted in the
// middle needs the strip changed to match. Ids have gaps and names repeat ("Genérica" is 10, 20
// and 30), so only the id identifies a kind. Mask 0x1001 has bits 0 and 12 set and so offers the
// kind in chapters 1 and 13.
constexpr ConnectionKind kKinds[] = {
    {1, 3, 13, kOffsetX, kOffsetY, "Suelo", 0x1001},
    {2, 4, 183, kOffsetX, kOffsetY, "Techo", 0x1001},
    {3, 5, 115, kOffsetX, kOffsetY, "Paredes", 0x1001},
    {10, 6, 70, kOffsetX, kOffsetY, "Genérica", 0x5008F00},
    {11, 7, 12, kOffsetX, kOffsetY, "Entrada", 0x5008D00},
    {12, 8, 153, kOffsetX, kOffsetY, "Salida", 0x5008D00},
    {13, 9, 30, kOffsetX, kOffsetY, "Retorno", 0x100},
    {14, 10, 70, kOffsetX, kOffsetY, "Mezcla", 0x5008D00},
    {15, 11, 12, kOffsetX, kOffsetY, "ACS", 0x100},
    {16, 12, 141, kOffsetX, kOffsetY, "Entrada 2", 0x5000000},
    {17, 13, 1, kOffsetX, kOffsetY, "Salida 2", 0x5000000},
    {18, 14, 191, kOffsetX, kOffsetY, "Evacuación", 0x200},
    {20, 15, 161, kOffsetX, kOffsetY, "Genérica", 0x2800080},
    {21, 16, 150, kOffsetX, kOffsetY, "Impulsión", 0x2000080},
    {22, 17, 30, kOffsetX, kOffsetY, "Retorno", 0x2000080},
    {23, 18, 70, kOffsetX, kOffsetY, "Admisión", 0x2000080},
    {24, 19, 42, kOffsetX, kOffsetY, "Expulsión", 0x2000080},
    {30, 20, 11, kOffsetX, kOffsetY, "Genérica", 0x8101078},
    {31, 21, 1, kOffsetX, kOffsetY, "Alimentación", 0x8101078},
    {32, 22, 92, kOffsetX, kOffsetY, "Distribución", 0x8101078},
    {33, 23, 8, kOffsetX, kOffsetY, "Control", 0x8901078},
    {34, 24, 9, kOffsetX, kOffsetY, "Datos", 0x8101078},
};

constexpr int kComboSide = 16;
constexpr int kIconSide = 32;
// The highest icon number in the table. It also sizes the pixel cache, so a row with a higher
// number is not drawn until this is raised.
constexpr int kLastIcon = 24;
constexpr COLORREF kNoMask = RGB(255, 0, 255);  // the strips carry their own alpha

// Key 0x0B0000 gives 11, "Entrada"; the bits outside 16 to 23 are dropped.
int KindOfKey(int key) { return (key >> 16) & 0xFF; }

std::vector<BYTE> Strip(const char* path) {
  const auto png = kv::FindEmbedded("OstrelaBIMModel", path);
  return std::vector<BYTE>(png.begin(), png.end());
}

// The icons' pixels, BGRA bottom row first as glDrawPixels takes them, cut from the strip once.
const std::vector<BYTE>& IconPixels(int icon) {
  static std::array<std::unique_ptr<std::vector<BYTE>>, kLastIcon + 1> icons;
  std::unique_ptr<std::vector<BYTE>>& pixels = icons[std::size_t(icon)];
  if (pixels) return *pixels;
  // The buffer starts as zeros and is cached before the strip is read, so an icon the strip lacks
  // stays fully transparent and is not looked up again.
  pixels = std::make_unique<std::vector<BYTE>>(std::size_t(kIconSide * kIconSide * 4), BYTE(0));
  CImageList strip;
  strip.Create(kIconSide, kIconSide, ILC_COLOR32 | ILC_MASK, kLastIcon + 1, 0);
  strip.AddStrip(Strip("res/images/482.png"), kNoMask);
  if (icon >= strip.GetImageCount()) return *pixels;
  const std::vector<DWORD>& argb = strip.Image(icon);
  for (int row = 0; row < kIconSide; ++row) {
    for (int column = 0; column < kIconSide; ++column) {
      const DWORD p = argb[std::size_t(row * kIconSide + column)];
      // Rows are flipped: row 0 of the image goes to row 31 of the buffer, at byte 4 * 31 * 32 =
      // 3968.
      BYTE* out = pixels->data() + 4 * ((kIconSide - 1 - row) * kIconSide + column);
      out[0] = BYTE(p);
      out[1] = BYTE(p >> 8);
      out[2] = BYTE(p >> 16);
      out[3] = BYTE(p >> 24);
    }
  }
  return *pixels;
}

// The image with its lower-left corner at the offset in pixels from the point's window position.
void DrawStripImage(const CVector& point, int offsetX, int offsetY, const std::vector<BYTE>& pixels) {
  const ScreenProjectionCache& c = ProjectionCache();
  double wx = 0, wy = 0, wz = 0;
  // The offset is added in window coordinates at the point's own depth, then taken back to model
  // space, because glRasterPos takes a model position. The icon so keeps its pixel distance at any
  // zoom.
  gluProject(point.x, point.y, point.z, c.modelView, c.projection, c.viewport, &wx, &wy, &wz);
  double x = 0, y = 0, z = 0;
  gluUnProject(wx + offsetX, wy + offsetY, wz, c.modelView, c.projection, c.viewport, &x, &y, &z);
  // A raster position outside the view volume is invalid and GL then draws nothing, so the image
  // vanishes as soon as its lower-left corner leaves the view.
  glRasterPos3d(x, y, z);
  glDrawPixels(kIconSide, kIconSide, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
}

const ConnectionKind* FindKind(int key) {
  const int kind = KindOfKey(key);
  for (const ConnectionKind& row : kKinds) {
    if (row.id == kind) return &row;
  }
  return nullptr;
}

}  // namespace

std::span<const ConnectionKind> ConnectionKinds() { return kKinds; }

int FindConnectionKindIndex(const int& key) {
  const ConnectionKind* row = FindKind(key);
  // FindKind points into kKinds itself, so the difference is the row's position: id 20 gives 12.
  return row ? int(row - kKinds) : -1;
}

CString GetConnectionKindName(const int& key) {
  if (key <= 0) return CString();
  const ConnectionKind* row = FindKind(key);
  return row ? CString(row->name) : CString();
}

void FillConnectionKindCombo(const int& chapter, CComboBoxEx* combo, CImageList* images, const int& currentKindId) {
  combo->ResetContent();
  // An image list that already has images is left alone and not attached here, so the strip is
  // decoded once per list.
  if (images && images->GetImageCount() == 0) {
    images->Create(kComboSide, kComboSide, ILC_COLOR32 | ILC_MASK, int(std::size(kKinds)), 0);
    images->AddStrip(Strip("res/images/485.png"), kNoMask);
    combo->SetImageList(images);
  }
  // The range test also keeps the shift within 0 to 31. Chapter 9 gives 0x100; a chapter outside 1
  // to 32 gives 0 and leaves the combo empty and disabled.
  const DWORD mask = chapter >= 1 && chapter <= 32 ? DWORD(1) << (chapter - 1) : 0;
  combo->EnableWindow(mask != 0);
  if (mask == 0) return;
  int selection = 0;
  for (int n = 0; n < int(std::size(kKinds)); ++n) {
    const ConnectionKind& row = kKinds[n];
    if ((row.chapterMask & mask) != mask) continue;
    COMBOBOXEXITEM item;
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
    item.iItem = combo->GetCount();
    item.pszText = row.name;
    // The image is the table position, not the item position, since skipped rows make them differ:
    // in chapter 9 the first item is row 3 and shows image 3.
    item.iImage = item.iSelectedImage = n;
    item.iOverlay = 0;
    item.lParam = row.id;
    const int index = combo->InsertItem(&item);
    // This compares with a bare id, not a whole key. Without a match the selection stays at item
    // 0.
    if (row.id == currentKindId && index >= 0) selection = index;
    combo->SetCurSel(selection);
  }
}

void DrawConnectionKindIcon(const CVector& point, const int& key, const int& blend) {
  if (key <= 0) return;
  const ConnectionKind* row = FindKind(key);
  // The icon number indexes the fixed cache array, so it is checked first.
  if (!row || row->iconNumber > kLastIcon || row->iconNumber < 0) return;
  const std::vector<BYTE>& pixels = IconPixels(row->iconNumber);
  if (blend) {
    // The pushed groups cover the lighting and blending changes below, so the caller's state
    // returns with the pop. Without blend the icon is drawn under whatever state the caller left.
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT | GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  DrawStripImage(point, row->iconOffsetX, row->iconOffsetY, pixels);
  if (blend) glPopAttrib();
}

void DrawConnectionMarker(const CVector& point, int image) {
  if (image < 0 || image > 2) return;
  // Half of 32 to the left and down centres the image. Markers are images 0 to 2 of the strip that
  // holds the kind icons, whose rows start at 3.
  DrawStripImage(point, -kIconSide / 2, -kIconSide / 2, IconPixels(image));
}
