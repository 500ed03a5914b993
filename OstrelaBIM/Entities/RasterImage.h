#pragma once
// CRasterImage: "Imagen", a picture placed in the model: a width x height rectangle in the XY
// plane of its own system (corners (0,0), (w,0), (w,h), (0,h)), placed by a matrix and drawn as a
// texture. A loaded picture measures 200 pixels per model unit. The archive keeps the PNG or JPEG
// bytes a picture was read from, so an unchanged picture is stored again byte for byte.
#include <ctime>
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Model/Entity.h"
#include "Platform/Imaging/ImageData.h"

class CRasterImage : public CEntity {
  DECLARE_SERIAL(CRasterImage)

 public:
  static constexpr double kPixelsPerUnit = 200;

  CRasterImage();
  // An image of the handle from a picture file or picture bytes; none when nothing was read.
  static std::unique_ptr<CRasterImage> FromFile(const CString& path, int handle);
  static std::unique_ptr<CRasterImage> FromData(const void* bytes, std::size_t size, int handle);
  ~CRasterImage() override;

  // ---- The image's own operations
  void ResetImage();
  void SetPlacement(const CMat4x4& placement) { m_placement = placement; }
  const CMat4x4& GetPlacement() const { return m_placement; }
  void SetSize(double width, double height) {
    m_imageWidth = width;
    m_imageHeight = height;
  }
  double GetImageWidth() const { return m_imageWidth; }
  double GetImageHeight() const { return m_imageHeight; }
  const CString& GetFileName() const { return m_fileName; }
  const BTCImageData* GetImageData() const { return m_image.GetObjectDataPtr(); }
  bool HasPixels() const { return GetImageData() && GetImageData()->IsLoaded(); }
  // A picture file (a PDF's first page, icons, the kit's codecs); false, nothing changed, when it
  // cannot be read or holds no pixels.
  bool LoadFromFile(const CString& path);
  // Picture bytes (the clipboard's); the name becomes "Clipboard-dd/mm/yyyy-hh:mm:ss" of now.
  bool LoadFromMemory(const void* bytes, std::size_t size);
  // The name a picture pasted at that local time gets (-1 fields when the time is unknown).
  static CString ClipboardName(std::time_t when);
  // The four world corners under m, in the first render array; 4.
  int BuildRenderPoints(const CMat4x4* m);
  // The angle between the image's normal and +Z.
  double GetRotationAngle() const;
  // A texture name from GL on the first call; uploads the pixels once per name, resized to powers
  // of two on a software renderer or past the maximum texture size. Needs a current context.
  int PrepareTexture();
  // Deletes the GL texture; the name is kept.
  void DeleteTexture();
  UINT GetTextureName() const { return m_textureName; }

  // ---- Entity interface
  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  CRasterImage& operator=(const CRasterImage& source) {
    operator=(static_cast<const CEntity&>(source));
    return *this;
  }
  void Copy(const CEntity& source) override;
  int CloneTransformed(CObArray& out, const CMat4x4& m) const override;
  int GetMemorySize() const override;
  std::uint64_t GetEntityType64() const override { return 0x400000000ULL; }
  int GetImageIndex() const override { return 124; }
  CString GetTypeName() const override { return "Imagen"; }
  bool IsRasterImage() const override { return true; }
  int CanRotateInPlace() const override { return 1; }
  bool IsClosed() const override { return true; }
  int GetPointCount() const override { return 4; }
  bool GetPoint(int index, CVector& out) const override;
  bool GetVertex(int index, CVector& out) const override { return GetPoint(index, out); }
  int GetReferencePoint(CVector& out) const override;
  // Only the placed origin is tested.
  int IsInPlane(const CPlane& plane) const override;
  double GetLength() const override { return 2 * (m_imageWidth + m_imageHeight); }
  double GetBaseArea() const override { return m_imageWidth * m_imageHeight; }
  int GetNormal(int index, CVector& out) const override;
  int GetPlane(CPlane& out, int index = 0) const override;
  int GetPlaneCount() const override { return 1; }
  double GetOZAngle() const override { return GetRotationAngle(); }
  void UpdateBoundingCube() override;
  bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const override;
  int BuildRenderArrays() override { return BuildRenderPoints(nullptr); }
  // An entity marked transparent, or a picture of 32 bits per pixel.
  bool IsTransparent() const override;
  // The textured quadrilateral in the picture's own colours (no lighting); the entity's
  // transparency only sets its alpha.
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  // The selection's outline and the wire view: the rectangle's closed outline.
  void DrawWireframe(DWORD viewOptions) override;
  void DrawEdges(DWORD viewOptions) const override;
  void DrawOutline(DWORD viewOptions, const CMat4x4* m) override;
  void DrawShaded(DWORD viewOptions) override { Draw(viewOptions, nullptr); }
  void DrawFaces(DWORD viewOptions) const override { const_cast<CRasterImage*>(this)->Draw(viewOptions, nullptr); }
  void BuildDisplayList() override;
  void DeleteDisplayList() override;
  // Kind 0 all corners, 1 the first, 2 the second, 3 the third and fourth.
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const override;
  int HasMarker() const override { return 1; }
  int DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) override;
  void DrawWithPointMoved(const CVector& point, const CVector& target, int argument, int options) const override;
  // Writes nothing.
  int ExportGeometry(bim::COpenDWG* /*target*/, int /*options*/, int /*argument*/) const override { return 1; }
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  int CollectReferencePoints(void* context) const override;
  // Placement times m; width, height and the texture factor stay.
  int Transform(const CMat4x4& m) override;
  // Dragging any corner moves the whole image.
  int MovePoint(const CVector& point, const CVector& target) override;
  int GetLocalAxes(CMat4x4& out) const override;
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;

 private:
  void AssignGeometry(const CRasterImage& other);
  // After a load: the name, then the size from the pixels.
  bool TakeLoadedPicture(const CString& name);
  void ComputeCorners(const CMat4x4* m, CVector corners[4]) const;

  CString m_fileName;
  double m_imageWidth = 100;
  double m_imageHeight = 100;
  CMat4x4 m_placement;
  BTCImageObject m_image;
  // The PNG or JPEG file bytes the pixels came from (empty: encode again when storing).
  std::vector<BYTE> m_encoded;
  UINT m_textureName = 0;
};
