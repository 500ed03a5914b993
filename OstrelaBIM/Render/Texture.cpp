/*
 * Keeps a decoded picture together with its thumbnail and, where there are any, the encoded bytes
 * it came from, and carries it to archives, image lists and OpenGL. Setting or loading another
 * picture drops the encoded bytes and rebuilds the thumbnail, so the three stay in step. The
 * object's own id serves as the OpenGL name instead of one from glGenTextures. Uploads go through
 * UploadPictureTexture, which fits the size to the renderer and works on a copy when the pixels
 * must be resized or converted.
 */
#include "OstrelaBIM/Render/Texture.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/UiKit/ImageFileLoading.h"
#include "Platform/Core/Archive.h"
#include "Platform/Imaging/ImageRecord.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/MessageBox.h"

IMPLEMENT_SERIAL(CTexture, CObject, 0)

namespace {

constexpr int kThumbnailSide = 96;
constexpr int kMaxPathLength = 260;

// The smallest power of two not below n, at most 2^exponent.
int PowerOfTwoAtLeast(int n, int exponent) {
  // 300 with exponent 11 gives 512; 5000 with exponent 12 stops at 4096, below n; 0 and 1 give 1.
  int e = 0;
  while (e < exponent && (1 << e) < n) ++e;
  return 1 << e;
}

// The placeholder of a stored picture that does not decode: two halves, red above yellow.
std::unique_ptr<BTCImageData> Placeholder() {
  auto picture = std::make_unique<BTCImageData>();
  picture->Create(256, 256, 24);
  // The colours are in COLORREF order with red in the low byte, so 0x0000FF is red and 0x00FFFF
  // yellow.
  picture->Fill(0, 0, 256, 127, 0x0000FF);
  picture->Fill(0, 128, 256, 256, 0x00FFFF);
  return picture;
}

}  // namespace

CTexture::CTexture() = default;
CTexture::~CTexture() = default;

CTexture::CTexture(const CString& path, const CString& name, DWORD attributes) : m_attributes(attributes), m_name(name) {
  // A file that does not load leaves the texture without a picture; the creator finds out through
  // IsLoaded.
  if (m_picture.Load(path.Left(kMaxPathLength))) MakeThumbnail();
}

CTexture::CTexture(HBITMAP bitmap, const CString& name, DWORD attributes) : m_attributes(attributes), m_name(name) {
  std::unique_ptr<BTCImageData> picture = BTCImageData::FromHandle(bitmap);
  if (picture) picture->ConvertTo24BPP();
  SetPicture(std::move(picture));
}

CTexture::CTexture(std::unique_ptr<BTCImageData> picture, const CString& name, DWORD attributes)
    : m_attributes(attributes), m_name(name) {
  SetPicture(std::move(picture));
}

void CTexture::SetPicture(std::unique_ptr<BTCImageData> picture) {
  // These bytes belong to the previous picture and would otherwise be stored in place of the new
  // one.
  m_encoded.clear();
  if (!picture || !picture->IsLoaded()) return;
  m_picture.Attach(std::move(picture));
  MakeThumbnail();
}

void CTexture::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // The loading half below reads the fields in this same order, so a change here needs the same
    // change there. m_reserved is not stored.
    ar << int(1) << int(m_attributes) << m_id << m_name;
    SerializeImageObject(m_picture, ar, &m_encoded);
    return;
  }
  int version = 0, attributes = 0;
  ar >> version >> attributes >> m_id >> m_name;
  m_attributes = DWORD(attributes);
  SerializeImageObject(m_picture, ar, &m_encoded);
  // With the placeholder, an undecodable texture keeps its place, id and name, so entities that
  // refer to the id still find it.
  if (!IsLoaded()) SetPicture(Placeholder());
  // The archive fills m_picture without passing through SetPicture, so the thumbnail has to be
  // made here.
  MakeThumbnail();
}

int CTexture::LoadImage(const CString& path) {
  // Decoding into a local object leaves the current picture untouched when the file fails.
  BTCImageObject loaded;
  // Metafiles and PostScript come through the interface's loader, the other kinds through the kit.
  if (!LoadImageFromFile(loaded, path, "gs")) {
    AfxMessageBox("No puede leer imagen");
    return 0;
  }
  m_picture.Attach(std::make_unique<BTCImageData>(*loaded.GetObjectDataPtr()));
  m_encoded.clear();
  MakeThumbnail();
  return 1;
}

int CTexture::OffsetId(int delta) {
  m_id += delta;
  DeleteGLTexture();
  CreateGLTexture();
  return 1;
}

void CTexture::GetSize(int& width, int& height) const {
  const BTCImageData* picture = GetPicture();
  width = picture ? picture->GetWidth() : 0;
  height = picture ? picture->GetHeight() : 0;
}

bool CTexture::IsLoaded() const {
  const BTCImageData* picture = GetPicture();
  return picture && picture->IsLoaded();
}

void CTexture::Copy(const CTexture& other) {
  if (&other == this) return;
  m_attributes = other.m_attributes;
  m_reserved = 0;
  // Both objects now name the same OpenGL texture. The pixels are duplicated, and no GL call is
  // made here or in the destructor, so destroying one object leaves the other usable.
  m_id = other.m_id;
  m_name = other.m_name;
  const BTCImageData* picture = other.GetPicture();
  m_picture.Attach(picture ? std::make_unique<BTCImageData>(*picture) : nullptr);
  m_thumbnail = other.m_thumbnail;
  m_encoded = other.m_encoded;
}

int CTexture::InsertIntoList(int item, int image, CListCtrl& list) const {
  const int index = list.InsertItem(item, m_name, image);
  // The id in the item data is the way back from a list item to its texture, whatever position the
  // item has later.
  list.SetItemData(index, DWORD_PTR(m_id));
  return index;
}

namespace {
// The thumbnail as the image list takes a picture: 0xAARRGGBB, black as the mask colour.
std::vector<DWORD> ThumbnailPixels(const BTCImageData& thumbnail) {
  std::vector<DWORD> pixels;
  pixels.reserve(std::size_t(thumbnail.GetWidth() * thumbnail.GetHeight()));
  for (int y = 0; y < thumbnail.GetHeight(); ++y)
    for (int x = 0; x < thumbnail.GetWidth(); ++x) {
      COLORREF c = 0;
      thumbnail.GetColorFromPixel(x, y, c);
      const DWORD alpha = c == 0 ? 0 : 0xFF000000;
      // The channels swap places: COLORREF 0x0000FF, red, becomes 0xFFFF0000. Only exact black
      // gets alpha 0.
      pixels.push_back(alpha | DWORD(GetRValue(c)) << 16 | DWORD(GetGValue(c)) << 8 | GetBValue(c));
    }
  return pixels;
}
}  // namespace

int CTexture::AddToImageList(CImageList& list) const {
  if (!GetThumbnail()) return -1;
  return list.Add(ThumbnailPixels(m_thumbnail));
}

int CTexture::ReplaceInImageList(CImageList& list, int index) const {
  if (!GetThumbnail()) return -1;
  return list.Replace(index, ThumbnailPixels(m_thumbnail)) ? index : -1;
}

void CTexture::MakeThumbnail() {
  // Dropped first, so a texture without a picture has no stale thumbnail and GetThumbnail gives
  // null.
  m_thumbnail.Destroy();
  if (!IsLoaded()) return;
  m_thumbnail = *GetPicture();
  // Stretched to a square without keeping the proportions, because an image list holds pictures of
  // one size.
  m_thumbnail.Resize(kThumbnailSide, kThumbnailSide);
}

void CTexture::UploadSize(int width, int height, int maxSize, bool accelerated, int& outWidth, int& outHeight) {
  outWidth = width;
  outHeight = height;
  if (accelerated && width <= maxSize && height <= maxSize) return;
  // With a maximum of 4096 the exponent is 12, and 5000 x 300 becomes 4096 x 512. A software
  // renderer turns 640 x 480 into 1024 x 512 under a maximum of 1024. The lower bound of 1 keeps
  // log2 away from zero.
  const int exponent = int(std::floor(std::log2(double(std::max(maxSize, 1)))));
  outWidth = PowerOfTwoAtLeast(width, exponent);
  outHeight = PowerOfTwoAtLeast(height, exponent);
}

int UploadPictureTexture(BTCImageData& picture, unsigned name, bool bottomUp) {
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  int width = 0, height = 0;
  CTexture::UploadSize(picture.GetWidth(), picture.GetHeight(), maxSize, GlCapabilities().HardwareAccelerated, width,
                       height);
  // A resized or re-coded copy is uploaded; the picture itself only flips and comes back.
  BTCImageData copy;
  BTCImageData* upload = &picture;
  if (width != picture.GetWidth() || height != picture.GetHeight() ||
      (picture.GetBitsPerPixel() != 32 && picture.GetBitsPerPixel() != 24)) {
    copy = picture;
    // After this the pixels have either 24 or 32 bits, the two layouts the upload below tells
    // apart.
    if (copy.GetBitsPerPixel() != 32) copy.ConvertTo24BPP();
    copy.Resize(width, height);
    upload = &copy;
  }
  if (!upload->GetBits()) return 0;
  // OpenGL takes the first row as the bottom one. The flip is undone after the upload because
  // these may be the caller's own pixels.
  if (bottomUp) upload->Flip();
  glBindTexture(GL_TEXTURE_2D, GLuint(name));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Rows are read as padded to four bytes: five 24-bit pixels take 16 bytes, not 15.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  const bool alpha = upload->GetBitsPerPixel() == 32;
  glTexImage2D(GL_TEXTURE_2D, 0, alpha ? 4 : 3, width, height, 0, alpha ? GL_BGRA_EXT : GL_BGR_EXT, GL_UNSIGNED_BYTE,
               upload->GetBits());
  if (bottomUp) upload->Flip();
  return 1;
}

int CTexture::CreateGLTexture() {
  // An existing GL texture counts as done, so a changed picture reaches OpenGL only after
  // DeleteGLTexture.
  if (glIsTexture(GLuint(m_id))) return 1;
  if (!IsLoaded()) return 0;
  return UploadPictureTexture(*m_picture.GetObjectDataPtr(), unsigned(m_id), true);
}

void CTexture::DeleteGLTexture() {
  const GLuint name = GLuint(m_id);
  if (glIsTexture(name)) glDeleteTextures(1, &name);
}

InfoTreeItem CTexture::FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const {
  CString text;
  // The two escapes are the guillemets of the Windows-1252 code page.
  text.Format("\xAB%s\xBB", m_name.GetString());
  const InfoTreeItem item = tree.InsertItem(text, 61, parent);
  text.Format("%d", m_id);
  tree.InsertItem(text, 20, item);
  return item;
}
