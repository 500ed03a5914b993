/*
 * Holds a picture as a width by height rectangle in its own plane and works out each world
 * position from m_placement when it is asked for. Loading fills the pixels first, then
 * TakeLoadedPicture derives the size from them and refreshes the box. ComputeCorners is the one
 * place where size and placement become corners; the render array, the box, the extents and the
 * point queries all go through it. Edits change only the placement, and whatever changes size or
 * placement here has to be followed by UpdateBoundingCube for m_box to match.
 */
#include "OstrelaBIM/Entities/RasterImage.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/UiKit/ImageFileLoading.h"
#include "Platform/Core/Archive.h"
#include "Platform/Imaging/ImageRecord.h"

IMPLEMENT_SERIAL(CRasterImage, CEntity, 0)

namespace {

constexpr int kPixelSizeImage = 21, kFileImage = 55;
// The interface's own program for PDF pages, as the textures use it.
constexpr const char* kGhostscript = "gs";

}  // namespace

CRasterImage::CRasterImage() = default;

// The handle is set before loading; when the load fails the unique_ptr destroys the half-made
// image and the caller gets null.
std::unique_ptr<CRasterImage> CRasterImage::FromFile(const CString& path, int handle) {
  auto image = std::make_unique<CRasterImage>();
  image->SetHandle(handle);
  if (!image->LoadFromFile(path)) return nullptr;
  return image;
}

std::unique_ptr<CRasterImage> CRasterImage::FromData(const void* bytes, std::size_t size, int handle) {
  auto image = std::make_unique<CRasterImage>();
  image->SetHandle(handle);
  if (!image->LoadFromMemory(bytes, size)) return nullptr;
  return image;
}
CRasterImage::~CRasterImage() = default;

void CRasterImage::ResetImage() {
  m_fileName.Empty();
  m_imageWidth = m_imageHeight = 100;
  m_textureName = 0;
}

CString CRasterImage::ClipboardName(std::time_t when) {
  std::tm local{};
  const bool known = localtime_r(&when, &local) != nullptr;
  // Without a known local time each field becomes -1, so the untouched tm is never printed as if
  // it were a real time.
  const auto field = [&](int value) { return known ? value : -1; };
  CString name;
  // tm_mon counts from 0 and tm_year from 1900, so a tm_mon of 2 and a tm_year of 124 print as 03
  // and 2024.
  name.Format("Clipboard-%02d/%02d/%04d-%02d:%02d:%02d", field(local.tm_mday), field(local.tm_mon + 1),
              field(local.tm_year + 1900), field(local.tm_hour), field(local.tm_min), field(local.tm_sec));
  return name;
}

bool CRasterImage::TakeLoadedPicture(const CString& name) {
  m_fileName = name;
  // The 100 by 100 default stands when there are no pixels to measure.
  m_imageWidth = m_imageHeight = 100;
  if (!HasPixels()) return false;
  // kPixelsPerUnit is a double, so the division keeps fractions: 800 by 500 pixels become 4 by 2.5
  // units.
  m_imageWidth = GetImageData()->GetWidth() / kPixelsPerUnit;
  m_imageHeight = GetImageData()->GetHeight() / kPixelsPerUnit;
  UpdateBoundingCube();
  return true;
}

bool CRasterImage::LoadFromFile(const CString& path) {
  // The bytes are read into a local vector and moved in after success, so a failed read leaves
  // m_encoded as it was.
  std::vector<BYTE> encoded;
  if (!LoadImageFromFile(m_image, path, kGhostscript, &encoded)) return false;
  m_encoded = std::move(encoded);
  return TakeLoadedPicture(path);
}

bool CRasterImage::LoadFromMemory(const void* bytes, std::size_t size) {
  if (!LoadImageFromMemory(m_image, bytes, size)) return false;
  // Takes its own copy of the caller's bytes, since they are needed again when the image is
  // stored. An encoding that cannot be stored as it stands is dropped on the next line, which
  // leaves the pixels to be encoded at that time.
  m_encoded.assign(static_cast<const BYTE*>(bytes), static_cast<const BYTE*>(bytes) + size);
  if (!IsStorableEncoding(m_encoded)) m_encoded.clear();
  return TakeLoadedPicture(ClipboardName(std::time(nullptr)));
}

void CRasterImage::ComputeCorners(const CMat4x4* m, CVector corners[4]) const {
  const CVector local[4] = {{0, 0, 0}, {m_imageWidth, 0, 0}, {m_imageWidth, m_imageHeight, 0}, {0, m_imageHeight, 0}};
  for (int i = 0; i < 4; ++i) {
    // Points are row vectors, so the placement acts first and m after it. A 4 by 3 image placed by
    // a move of (10, 0, 0) has its third corner at (4, 3, 0) + (10, 0, 0) = (14, 3, 0) before m.
    corners[i] = local[i] * m_placement;
    if (m) corners[i] = corners[i] * *m;
    corners[i].w = 1;
  }
}

int CRasterImage::BuildRenderPoints(const CMat4x4* m) {
  // The array is allocated again only when it is absent or sized for another count, but its
  // contents are replaced on each call. Corners built under one matrix are gone once this runs
  // with another, as UpdateBoundingCube does with none.
  if (m_renderPointCount != 4 || !m_baseOutline) {
    FreeRenderArrays();
    m_baseOutline = std::make_unique<CVector[]>(4);
    m_renderPointCount = 4;
  }
  ComputeCorners(m, m_baseOutline.get());
  return 4;
}

// ---- Archive and copies

void CRasterImage::Serialize(CArchive& ar) {
  // The order is the stored format: entity, version, name, width, height, placement, picture. Both
  // branches must list the same fields in the same order, or everything read afterwards is
  // shifted.
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    ar << int(1) << m_fileName << m_imageWidth << m_imageHeight;
  } else {
    // No version changes the layout.
    int version = 0;
    ar >> version >> m_fileName >> m_imageWidth >> m_imageHeight;
  }
  m_placement.Serialize(ar);
  SerializeImageObject(m_image, ar, &m_encoded);
  if (!ar.IsStoring()) {
    // The name belonged to the earlier pixels; with 0 the next PrepareTexture asks GL for a new
    // one and uploads what was just read. The box is rebuilt last because it needs the size and
    // the placement.
    m_textureName = 0;
    UpdateBoundingCube();
  }
}

void CRasterImage::AssignGeometry(const CRasterImage& other) {
  m_imageWidth = other.m_imageWidth;
  m_imageHeight = other.m_imageHeight;
  m_placement = other.m_placement;
}

// Any entity may be the source: the common part is taken over first, and the image's own fields
// only when the source really is an image.
CEntity& CRasterImage::operator=(const CEntity& source) {
  if (&source == this) return *this;
  CEntity::operator=(source);
  const auto* image = dynamic_cast<const CRasterImage*>(&source);
  if (!image) return *this;
  m_fileName = image->m_fileName;
  AssignGeometry(*image);
  // A copy of an image must show its picture even when this one had none yet.
  if (image->HasPixels()) {
    // Builds a separate BTCImageData, so neither image depends on the other's lifetime. The
    // encoded bytes travel with the pixels they belong to.
    m_image.Attach(std::make_unique<BTCImageData>(*image->GetImageData()));
    m_encoded = image->m_encoded;
  }
  // Texture names are not shared between copies: DeleteTexture on one image would otherwise remove
  // the other's picture.
  m_textureName = 0;
  return *this;
}

void CRasterImage::Copy(const CEntity& source) {
  if (&source == this) return;
  CEntity::Copy(source);
  const auto* image = dynamic_cast<const CRasterImage*>(&source);
  if (!image) return;
  AssignGeometry(*image);
  // Same file: the pixels are taken to be the same already.
  if (m_fileName == image->m_fileName) return;
  // The name may be replaced only after the comparison above, which decides whether the pixels
  // have to be copied.
  m_fileName = image->m_fileName;
  if (!image->HasPixels()) return;
  m_image.Attach(std::make_unique<BTCImageData>(*image->GetImageData()));
  m_encoded = image->m_encoded;
}

int CRasterImage::CloneTransformed(CObArray& out, const CMat4x4& m) const {
  auto* clone = new CRasterImage;
  *clone = *this;
  // Assignment brings the placement and Transform then moves it, refreshing the clone's box. The
  // list receives a raw pointer, and nothing here deletes it.
  clone->Transform(m);
  out.Add(clone);
  return 1;
}

int CRasterImage::GetMemorySize() const {
  return CEntity::GetMemorySize() + m_fileName.GetLength() + m_placement.GetDataSize() + 16 +
         (HasPixels() ? int(GetImageData()->GetSize()) : 0);
}

// ---- Queries

bool CRasterImage::GetPoint(int index, CVector& out) const {
  if (index < 0 || index > 3) return false;
  CVector corners[4];
  ComputeCorners(nullptr, corners);
  out = corners[index];
  return true;
}

int CRasterImage::GetReferencePoint(CVector& out) const {
  out = CVector::Origin * m_placement;
  out.w = 1;
  return 1;
}

int CRasterImage::IsInPlane(const CPlane& plane) const {
  CVector origin;
  GetReferencePoint(origin);
  return IsNearZero(plane.a * origin.x + plane.b * origin.y + plane.c * origin.z + plane.d);
}

int CRasterImage::GetNormal(int, CVector& out) const {
  // The third row is where the placement sends the local Z axis. It carries the placement's scale,
  // so it need not have length 1, and GetPlane and GetRotationAngle both allow for that.
  out = CVector(m_placement.m[2][0], m_placement.m[2][1], m_placement.m[2][2]);
  return 1;
}

int CRasterImage::GetPlane(CPlane& out, int) const {
  CVector origin, normal;
  GetReferencePoint(origin);
  GetNormal(0, normal);
  // A collapsed placement can give a zero normal, which is passed on as it is rather than divided
  // by its length.
  if (!IsNearZero(normal.Length())) normal.Normalize();
  out.SetFromPointNormal(origin, normal);
  return 1;
}

double CRasterImage::GetRotationAngle() const {
  CVector normal;
  GetNormal(0, normal);
  const double lengths = normal.Length();
  if (IsNearZero(lengths)) return 0;
  // Rounding can push the quotient just past 1, where acos returns NaN; the clamp prevents it. A
  // normal of (0, 0, 2) gives 2 / 2 = 1 and angle 0, and (1, 0, 0) gives a quarter turn in
  // radians.
  return std::acos(std::clamp(normal.z / lengths, -1.0, 1.0));
}

void CRasterImage::UpdateBoundingCube() {
  BuildRenderPoints(nullptr);
  m_box.SetFromPoints(m_baseOutline.get(), nullptr, 4);
}

bool CRasterImage::GetExtents(int, const CMat4x4& m, double extents[6]) const {
  // Local corners keep the render array and m_box untouched, so asking for extents under some
  // matrix does not disturb drawing.
  CVector corners[4];
  ComputeCorners(&m, corners);
  const CBoundingCube box(corners, nullptr, 4);
  // The order is min then max for each axis in turn, not the three minima followed by the three
  // maxima.
  const double values[6] = {box.m_min.x, box.m_max.x, box.m_min.y, box.m_max.y, box.m_min.z, box.m_max.z};
  std::copy(values, values + 6, extents);
  return true;
}

bool CRasterImage::IsTransparent() const {
  return CEntity::IsTransparent() || (HasPixels() && GetImageData()->GetBitsPerPixel() == 32);
}

int CRasterImage::GetLocalAxes(CMat4x4& out) const {
  out = m_placement;
  return 1;
}

InfoTreeItem CRasterImage::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = CEntity::GetInfoText(tree, parent);
  CString text;
  if (HasPixels()) {
    const BTCImageData& data = *GetImageData();
    text.Format("Tamaño en píxeles: %dx%d %dbpp", data.GetWidth(), data.GetHeight(), data.GetBitsPerPixel());
    tree.InsertItem(text, kPixelSizeImage, item);
  }
  text.Format("Fichero: %s", m_fileName.GetString());
  tree.InsertItem(text, kFileImage, item);
  return item;
}

// ---- Edits

int CRasterImage::Transform(const CMat4x4& m) {
  // m goes on the right, so it acts in world space after the existing placement. Reversing the
  // factors would apply it in the image's own system.
  m_placement = m_placement * m;
  UpdateBoundingCube();
  return 1;
}

int CRasterImage::MovePoint(const CVector& point, const CVector& target) {
  return Transform(own_system::Translation(point, target));
}
