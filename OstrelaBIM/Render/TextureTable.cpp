/*
 * Owns its textures through plain pointers and numbers them from a counter kept above the ids in
 * use. The AddFrom methods first look for the name and return the existing texture's id when it is
 * taken; otherwise they obtain a picture and leave numbering and upload to AddNew. To bring in
 * another table, RenameClashes has to run before Merge, because Merge takes equal names for the
 * same texture. Destroying a texture object does not free its OpenGL texture, so DeleteGLTextures
 * must run while the objects still exist.
 */
#include "OstrelaBIM/Render/TextureTable.h"

#include <algorithm>
#include <filesystem>

#include "Platform/Core/Archive.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/Module.h"
#include "Platform/Core/Shell.h"
#include "Platform/Imaging/PackedDib.h"
#include "Platform/Ui/ListCtrl.h"

IMPLEMENT_SERIAL(CTextureTable, CObject, 0)

namespace {

bool IsBuiltIn(const CTexture& texture) { return texture.GetName().Left(1) == "~"; }

bool FileExists(const CString& path) {
  std::error_code error;
  // The error_code overload does not throw: a missing or unreachable path gives false, and so does
  // a folder.
  return std::filesystem::is_regular_file(std::filesystem::path(path.GetString()), error);
}

// Either picture missing, another size or other pixels.
bool PicturesDiffer(const CTexture& a, const CTexture& b) {
  const BTCImageData* first = a.GetPicture();
  const BTCImageData* second = b.GetPicture();
  // Counting a missing picture as different makes RenameClashes keep both textures under separate
  // names instead of merging them unseen.
  if (!first || !second || !first->IsLoaded() || !second->IsLoaded()) return true;
  return first->Compare(*second) != 0;
}

// The picture of an image file's bytes at 24 bits, as from a bitmap handle; null when they do not
// decode.
std::unique_ptr<BTCImageData> Decode24(const void* bytes, std::size_t size) {
  BTCImageObject image;
  if (!bytes || !size || !image.LoadFromMemory(bytes, size)) return nullptr;
  // Copied out because the decoder object that holds the pixels ends with this function.
  auto picture = std::make_unique<BTCImageData>(*image.GetObjectDataPtr());
  picture->ConvertTo24BPP();
  return picture;
}

// A module's embedded picture "res/<kind>/<number>.png".
std::unique_ptr<BTCImageData> ModulePicture(const char* module, const char* kind, UINT number) {
  if (!module) return nullptr;
  CString path;
  path.Format("res/%s/%u.png", kind, number);
  const std::span<const unsigned char> bytes = kv::FindEmbedded(module, path.GetString());
  // A resource that is not found gives an empty span, which Decode24 turns into null.
  return Decode24(bytes.data(), bytes.size());
}

const char* CurrentModuleName() { return kv::CurrentModule() ? kv::CurrentModule()->Name() : nullptr; }

}  // namespace

// ---- Archive

void CTextureTable::StoreHeader(CArchive& ar) const { ar << int(1) << int(m_reserved) << m_nextId; }

void CTextureTable::StoreArray(CArchive& ar, const std::vector<const CTexture*>& textures) {
  // The count comes first because Serialize reads it to know how many objects follow.
  ar.WriteCount(textures.size());
  for (const CTexture* texture : textures) ar.WriteObject(texture);
}

void CTextureTable::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    StoreHeader(ar);
    // Built-in textures are sorted out before writing, so that the count matches the objects that
    // follow it.
    std::vector<const CTexture*> stored;
    for (const CTexture* texture : m_textures)
      if (!IsBuiltIn(*texture)) stored.push_back(texture);
    StoreArray(ar, stored);
    return;
  }
  int version = 0, reserved = 0, nextId = 0;
  ar >> version >> reserved >> nextId;
  const ULONGLONG count = ar.ReadCount();
  ar.CheckCount(count, sizeof(WORD));
  // Textures are read into a separate list, so an exception part way leaves the table as it was
  // and the catch block frees what had been read.
  std::vector<CTexture*> loaded;
  try {
    for (ULONGLONG i = 0; i < count; ++i) {
      CTexture* texture = nullptr;
      ar >> texture;
      // A stored null object is skipped and takes no place in the table.
      if (!texture) continue;
      // A reference back to a texture read before would give it two owners.
      if (std::find(loaded.begin(), loaded.end(), texture) != loaded.end())
        AfxThrowArchiveException(CArchiveException::badIndex);
      loaded.push_back(texture);
    }
  } catch (...) {
    for (CTexture* texture : loaded) delete texture;
    throw;
  }
  // The old contents go only now, when nothing in the archive is left to read.
  RemoveAll();
  m_reserved = DWORD(reserved);
  m_textures = std::move(loaded);
  // Ids handed out after a load never meet a loaded one.
  m_nextId = std::max(nextId, kFirstId);
  // A stored counter may lag behind the ids: if it is 7 and a texture has id 9, it becomes 10.
  for (const CTexture* texture : m_textures) m_nextId = std::max(m_nextId, texture->GetId() + 1);
}

void CTextureTable::SerializeUsed(CArchive& ar, const UsedTest& used) const {
  // The layout is the one Serialize writes, so its loading half reads this as well.
  StoreHeader(ar);
  std::vector<const CTexture*> stored;
  for (const CTexture* texture : m_textures)
    if (!IsBuiltIn(*texture) && used(texture->GetId())) stored.push_back(texture);
  StoreArray(ar, stored);
}

void CTextureTable::SerializeSelected(CArchive& ar, const std::vector<int>& ids) const {
  StoreHeader(ar);
  std::vector<const CTexture*> stored;
  // Textures are written in the order of the ids, and unknown ids are skipped. The ids must be
  // distinct: a repeated one would be written as a reference to the first object, which Serialize
  // refuses on loading.
  for (int id : ids)
    if (const CTexture* texture = FindById(id)) stored.push_back(texture);
  StoreArray(ar, stored);
}

void CTextureTable::Copy(const CTextureTable& other) {
  // Without this test RemoveAll would destroy the very textures about to be copied.
  if (&other == this) return;
  m_reserved = other.m_reserved;
  m_nextId = other.m_nextId;
  RemoveAll();
  for (const CTexture* texture : other.m_textures) {
    auto* copy = new CTexture;
    // The copy keeps its id, which fits the counter taken over above. No GL texture is touched, so
    // callers that show the table delete and create those around this call.
    copy->Copy(*texture);
    m_textures.push_back(copy);
  }
}

// ---- Look-ups

CTexture* CTextureTable::FindById(int id) const {
  const auto found = std::find_if(m_textures.begin(), m_textures.end(), [id](const CTexture* t) { return t->GetId() == id; });
  return found == m_textures.end() ? nullptr : *found;
}

CTexture* CTextureTable::FindByName(const char* name) const {
  const auto found =
      std::find_if(m_textures.begin(), m_textures.end(), [name](const CTexture* t) { return t->HasName(name); });
  return found == m_textures.end() ? nullptr : *found;
}

int CTextureTable::GetIdByName(const char* name) const {
  const CTexture* texture = FindByName(name);
  return texture ? texture->GetId() : -1;
}

void CTextureTable::GetTextureSize(int id, int& width, int& height) const {
  width = height = 0;
  if (const CTexture* texture = FindById(id)) texture->GetSize(width, height);
}

double CTextureTable::GetTextureAspect(int id) const {
  int width = 0, height = 0;
  GetTextureSize(id, width, height);
  // 512 x 256 gives 2.0. An unknown id or a picture without height gives 1.0, so callers can
  // divide by the result in that case.
  return height > 0 ? double(width) / height : 1.0;
}

DWORD CTextureTable::GetReservedById(int id) const {
  const CTexture* texture = FindById(id);
  return texture ? texture->GetReserved() : 0;
}

// ---- Lists and trees

int CTextureTable::FillListControl(CListCtrl& list, int first) const {
  // Texture i refers to image i, which expects an image list filled from this same table by
  // FillImageList.
  for (int i = 0; i < GetCount(); ++i) m_textures[std::size_t(i)]->InsertIntoList(first + i, i, list);
  return GetCount();
}

void CTextureTable::FillImageList(CImageList& list) const {
  list.DeleteImageList();
  list.Create(96, 96, 0x20 | 0x1, GetCount(), 0);  // 32-bit colour with a mask
  for (const CTexture* texture : m_textures) texture->AddToImageList(list);
}

InfoTreeItem CTextureTable::FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const {
  // An empty table gets no node at all, and 0 stands for that.
  if (m_textures.empty()) return 0;
  CString text;
  text.Format("Tabla de texturas (%d)", GetCount());
  const InfoTreeItem item = tree.InsertItem(text, 5, parent);
  for (const CTexture* texture : m_textures) texture->FillInfoTree(tree, item);
  return item;
}

// ---- GL textures

void CTextureTable::DeleteGLTextures() {
  // The GL names are the textures' current ids, so this has to run before ids change or objects
  // are destroyed.
  for (CTexture* texture : m_textures) texture->DeleteGLTexture();
}

void CTextureTable::CreateGLTextures() {
  for (CTexture* texture : m_textures) texture->CreateGLTexture();
}

// ---- Adding and removing

int CTextureTable::Add(CTexture* texture) {
  // The table takes ownership, and any id the texture had is overwritten. Names are not checked
  // here; that is left to the callers.
  texture->SetId(TakeNextId());
  m_textures.push_back(texture);
  return texture->GetId();
}

// A texture made for the table: added and uploaded when it holds a picture, else dropped.
int CTextureTable::AddNew(CTexture* texture) {
  if (!texture->IsLoaded()) {
    delete texture;
    return -1;
  }
  const int id = Add(texture);
  // Uploading has to follow Add, since the id given there is the GL name.
  texture->CreateGLTexture();
  return id;
}

int CTextureTable::AddFromFile(const CString& path, const CString& name, DWORD attributes) {
  // A taken name wins: the file is not read, and path and attributes are ignored.
  if (const CTexture* existing = FindByName(name)) return existing->GetId();
  if (!FileExists(path)) return -1;
  return AddNew(new CTexture(path, name, attributes));
}

int CTextureTable::AddFromBitmap(HBITMAP bitmap, const CString& name, DWORD attributes) {
  if (const CTexture* existing = FindByName(name)) return existing->GetId();
  return AddNew(new CTexture(bitmap, name, attributes));
}

int CTextureTable::AddFromPicture(std::unique_ptr<BTCImageData> picture, const CString& name, DWORD attributes) {
  if (const CTexture* existing = FindByName(name)) return existing->GetId();
  return AddNew(new CTexture(std::move(picture), name, attributes));
}

int CTextureTable::AddFromDIB(const void* bits, const BITMAPINFO* information, const CString& name, DWORD attributes) {
  if (const CTexture* existing = FindByName(name)) return existing->GetId();
  if (!information) return -1;
  // Giving the DIB a bitmap file's form lets it go through the same decoder as the embedded
  // pictures.
  const std::vector<BYTE> file = kv::BitmapFileOfDib(*information, bits);
  std::unique_ptr<BTCImageData> picture = Decode24(file.data(), file.size());
  return picture ? AddFromPicture(std::move(picture), name, attributes) : -1;
}

int CTextureTable::AddFromResource(UINT resource, const CString& name, DWORD attributes) {
  if (const CTexture* existing = FindByName(name)) return existing->GetId();
  const CString host = kv::ProgramModuleName();
  // The first picture that decodes is taken: the program's images, then its icons, then the
  // current module's images. A number present in both modules therefore comes from the program.
  std::unique_ptr<BTCImageData> picture = ModulePicture(host.GetString(), "images", resource);
  if (!picture) picture = ModulePicture(host.GetString(), "icons", resource);
  if (!picture) picture = ModulePicture(CurrentModuleName(), "images", resource);
  return picture ? AddFromPicture(std::move(picture), name, attributes) : -1;
}

int CTextureTable::AddFromBitmapResource(UINT resource, const CString& name, DWORD attributes) {
  if (const CTexture* existing = FindByName(name)) return existing->GetId();
  // Only the current module is searched here, without the program's pictures that AddFromResource
  // tries first.
  std::unique_ptr<BTCImageData> picture = ModulePicture(CurrentModuleName(), "images", resource);
  return picture ? AddFromPicture(std::move(picture), name, attributes) : -1;
}

int CTextureTable::ReplaceImage(const CString& name, const CString& path) {
  CTexture* texture = FindByName(name);
  // The texture keeps its id and name, so entities that use it need no change.
  if (!texture || !FileExists(path)) return -1;
  texture->LoadImage(path);
  return texture->GetId();
}

int CTextureTable::RemoveById(int id) {
  const auto found = std::find_if(m_textures.begin(), m_textures.end(), [id](const CTexture* t) { return t->GetId() == id; });
  if (found == m_textures.end()) return 0;
  delete *found;
  m_textures.erase(found);
  return 1;
}

void CTextureTable::RemoveAll() {
  for (CTexture* texture : m_textures) delete texture;
  m_textures.clear();
}

void CTextureTable::Reset() {
  // Emptying the table first lets the numbering start again at kFirstId.
  RemoveAll();
  ResetNumbering();
}

void CTextureTable::ResetNumbering() {
  m_reserved = 0;
  m_nextId = kFirstId;
  // With textures present the counter goes past the highest id, so resetting the numbering cannot
  // hand out an id in use.
  for (const CTexture* texture : m_textures) m_nextId = std::max(m_nextId, texture->GetId() + 1);
}

// ---- Bringing in another model's textures

void CTextureTable::OffsetIds(int delta) {
  // Counter and ids move by the same amount, which keeps the counter above them. OffsetId also
  // uploads each picture, so a GL context must be current.
  m_nextId += delta;
  for (CTexture* texture : m_textures) texture->OffsetId(delta);
}

CString CTextureTable::MakeCopyName(const CString& name, const CTextureTable& other) const {
  CString candidate = name;
  // The prefix is added at least once and repeated while either table has the name: "wood", "copia
  // de wood", "copia de copia de wood". Both tables are asked because their names are about to
  // share one table.
  do candidate = "copia de " + candidate;
  while (HasName(candidate) || other.HasName(candidate));
  return candidate;
}

int CTextureTable::RenameClashes(CTextureTable& incoming, NameMap* renamed) const {
  for (CTexture* texture : incoming.m_textures) {
    const CTexture* mine = FindByName(texture->GetName());
    // A name with the same picture on both sides is left alone, so that Merge can fold the two
    // textures into one.
    if (!mine || !PicturesDiffer(*texture, *mine)) continue;
    const CString newName = MakeCopyName(texture->GetName(), incoming);
    // Recorded before SetName, while GetName still gives the old name that serves as the key.
    if (renamed) (*renamed)[texture->GetName()] = newName;
    texture->SetName(newName);
  }
  return 1;
}

int CTextureTable::Merge(CTextureTable& incoming, IdMap* map) {
  std::vector<CTexture*> discarded;
  for (CTexture* texture : incoming.m_textures) {
    // Kept aside because Add gives the texture a new id, while the map needs the old one.
    const int incomingId = texture->GetId();
    int id = 0;
    if (const CTexture* existing = FindByName(texture->GetName())) {
      id = existing->GetId();
      // The table's own texture is used instead, and this one stays with incoming, so each object
      // keeps a single owner.
      discarded.push_back(texture);
    } else {
      id = Add(texture);
      texture->CreateGLTexture();
    }
    // If "wood" is already here as 5 and the next id is 9, incoming "brick" 1 and "wood" 2 are
    // mapped as 1 to 9 and 2 to 5.
    if (map) (*map)[incomingId] = id;
  }
  // Replaced only after the loop, which walks this list. The textures added above now belong to
  // this table, and incoming must no longer hold them or they would be deleted twice.
  incoming.m_textures = std::move(discarded);
  return 1;
}
