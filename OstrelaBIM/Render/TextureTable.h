#pragma once
// CTextureTable: the model's pictures, owned by the document and stored in the model archive.
// It hands out ids from 100 upwards; an id is also the picture's OpenGL texture name.
#include <functional>
#include <map>
#include <vector>

#include "OstrelaBIM/Render/Texture.h"

struct BITMAPINFO;

class CLayerTable;
class CWnd;

class CTextureTable : public CObject {
  DECLARE_SERIAL(CTextureTable)

 public:
  static constexpr int kFirstId = 100;
  // Whether some entity of the model paints with a texture id.
  using UsedTest = std::function<bool(int id)>;
  using NameMap = std::map<CString, CString>;
  using IdMap = std::map<int, int>;

  CTextureTable() = default;
  ~CTextureTable() override { RemoveAll(); }
  CTextureTable(const CTextureTable&) = delete;
  CTextureTable& operator=(const CTextureTable&) = delete;

  // Stores every texture but the built-in ones; loading reads into the table as it is.
  void Serialize(CArchive& ar) override;
  virtual void Copy(const CTextureTable& other);
  // Stores only the textures some entity uses (for the clipboard).
  virtual void SerializeUsed(CArchive& ar, const UsedTest& used) const;
  // Stores the textures of the ids, in their order (ids without a texture skipped).
  virtual void SerializeSelected(CArchive& ar, const std::vector<int>& ids) const;
  virtual int GetCount() const { return int(m_textures.size()); }
  virtual int PeekNextId() const { return m_nextId; }
  virtual int TakeNextId() { return m_nextId++; }
  virtual void GetTextureSize(int id, int& width, int& height) const;
  // Width / height; 1 when the texture is missing or has no height.
  virtual double GetTextureAspect(int id) const;
  virtual DWORD GetReservedById(int id) const;
  virtual int FillListControl(CListCtrl& list, int first) const;
  virtual void FillImageList(CImageList& list) const;
  virtual bool HasId(int id) const { return FindById(id) != nullptr; }
  virtual bool HasName(const char* name) const { return FindByName(name) != nullptr; }
  virtual CTexture* FindById(int id) const;
  virtual int GetIdByName(const char* name) const;
  virtual CTexture* FindByName(const char* name) const;
  virtual void DeleteGLTextures();
  virtual void CreateGLTextures();
  // Takes the texture over under the next id, which it returns.
  virtual int Add(CTexture* texture);
  // The id of the texture of that name when there is one; -1 when the file is missing or unreadable.
  virtual int AddFromFile(const CString& path, const CString& name, DWORD attributes);
  virtual int AddFromBitmap(HBITMAP bitmap, const CString& name, DWORD attributes);
  virtual int AddFromPicture(std::unique_ptr<BTCImageData> picture, const CString& name, DWORD attributes);
  // A header, its colour table and its rows as the automation interface passes them; -1 for no picture.
  virtual int AddFromDIB(const void* bits, const BITMAPINFO* information, const CString& name, DWORD attributes);
  // The host program's bitmap or icon of that number, else the current module's picture; -1 when
  // none of them exists.
  virtual int AddFromResource(UINT resource, const CString& name, DWORD attributes);
  // The current module's bitmap of that number; -1 when it has none.
  virtual int AddFromBitmapResource(UINT resource, const CString& name, DWORD attributes);
  // -1 when no texture has the name or the file is missing; else the texture's id.
  virtual int ReplaceImage(const CString& name, const CString& path);
  virtual void OffsetIds(int delta);
  // The incoming textures whose names this table has with another picture get new names.
  virtual int RenameClashes(CTextureTable& incoming, NameMap* renamed) const;
  // Takes over the incoming textures whose names are new; the rest stay for the incoming table
  // to delete. map: incoming id to the id in this table.
  virtual int Merge(CTextureTable& incoming, IdMap* map);
  virtual int RemoveById(int id);
  // "Gestión de texturas" on a copy of this table; the textures the entities of the layers use
  // cannot be deleted. On OK this table takes the copy, its OpenGL textures made again in the
  // current context: 1. Cancelled: 0, nothing changed.
  virtual int RunManagerDialog(CLayerTable& layers, CWnd* parent);
  virtual InfoTreeItem FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const;
  virtual void RemoveAll();
  // Every texture deleted, the numbering from the first id again.
  virtual void Reset();
  // The numbering from the first id again, past the ids of the textures kept.
  virtual void ResetNumbering();

  // "copia de " before the name until neither table has it.
  CString MakeCopyName(const CString& name, const CTextureTable& other) const;
  CTexture* GetAt(int index) const { return m_textures.at(std::size_t(index)); }

 private:
  void StoreHeader(CArchive& ar) const;
  static void StoreArray(CArchive& ar, const std::vector<const CTexture*>& textures);
  int AddNew(CTexture* texture);

  DWORD m_reserved = 0;
  int m_nextId = kFirstId;
  std::vector<CTexture*> m_textures;
};
