#pragma once
// CTexture: a picture entities are painted with, its 96 x 96 thumbnail for lists, a name unique in
// its table and an id that is both the entities' handle for it and its OpenGL texture name. A
// name starting with "~" marks a built-in picture (the scenery) that is neither stored nor deleted.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/InfoTree.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"
#include "Platform/Gdi/GdiTypes.h"
#include "Platform/Imaging/ImageData.h"

class CImageList;
class CListCtrl;

class CTexture : public CObject {
  DECLARE_SERIAL(CTexture)

 public:
  // Bit of the attributes: made from a downloaded map image.
  static constexpr DWORD kMapTexture = 0x10000;

  CTexture();
  CTexture(const CString& path, const CString& name, DWORD attributes);
  CTexture(HBITMAP bitmap, const CString& name, DWORD attributes);
  CTexture(std::unique_ptr<BTCImageData> picture, const CString& name, DWORD attributes);
  ~CTexture() override;

  void Serialize(CArchive& ar) override;

  // Keeps the old picture and says "No puede leer imagen" when the file cannot be read.
  virtual int LoadImage(const CString& path);
  // Moves the id and uploads the picture under the new one.
  virtual int OffsetId(int delta);
  virtual bool HasName(const char* text) const { return m_name == text; }
  virtual DWORD GetReserved() const { return m_reserved; }
  virtual int GetId() const { return m_id; }
  virtual void SetId(int id) { m_id = id; }
  virtual const CString& GetName() const { return m_name; }
  virtual DWORD GetAttributes() const { return m_attributes; }
  virtual bool IsMapTexture() const { return (m_attributes & kMapTexture) != 0; }
  virtual void GetSize(int& width, int& height) const;
  virtual bool IsLoaded() const;
  virtual void SetName(const CString& name) { m_name = name; }
  virtual void Copy(const CTexture& other);
  virtual int InsertIntoList(int item, int image, CListCtrl& list) const;
  virtual int AddToImageList(CImageList& list) const;
  virtual int ReplaceInImageList(CImageList& list, int index) const;
  virtual const BTCImageData* GetThumbnail() const { return m_thumbnail.IsLoaded() ? &m_thumbnail : nullptr; }
  virtual void MakeThumbnail();
  // Uploads the picture under the id (needs a current context); 0 when there is nothing to upload.
  virtual int CreateGLTexture();
  virtual void DeleteGLTexture();
  virtual InfoTreeItem FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const;

  const BTCImageData* GetPicture() const { return m_picture.GetObjectDataPtr(); }
  // The size the picture is uploaded at under the renderer's limits: powers of two on a software
  // renderer or past the maximum, at most the maximum.
  static void UploadSize(int width, int height, int maxSize, bool accelerated, int& outWidth, int& outHeight);

 private:
  void SetPicture(std::unique_ptr<BTCImageData> picture);

  DWORD m_attributes = 0;
  DWORD m_reserved = 0;
  int m_id = 0;
  CString m_name;
  BTCImageObject m_picture;
  BTCImageData m_thumbnail;
  // The file bytes the picture was loaded from, stored again while it is unchanged.
  std::vector<BYTE> m_encoded;
};

// Uploads the picture under the GL name at UploadSize under the renderer's limits (needs a
// current context), its rows turned bottom-up first when asked; 0 when it has no pixels.
int UploadPictureTexture(BTCImageData& picture, unsigned name, bool bottomUp);
