#include "Platform/Core/Archive.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <tuple>

using namespace kv::archive;

CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : m_file(file),
      m_loading((mode & load) != 0),
      m_flushOnDelete((mode & bNoFlushOnDelete) == 0),
      m_buffer(std::size_t(std::max(bufferSize, 128))),
      m_read(m_buffer.data()) {}

CArchive::~CArchive() {
  if (m_closed) return;
  try {
    if (m_flushOnDelete) Close();
  } catch (const CException&) {
    // A destructor cannot report: a caller that needs the outcome calls Close itself.
  }
  Abort();
}

void CArchive::Fail(CArchiveException::Cause cause) const {
  AfxThrowArchiveException(cause, m_file ? m_file->GetFilePath() : CString());
}

void CArchive::Flush() {
  if (m_loading) {
    if (m_end != m_current) m_file->Seek(-LONGLONG(m_end - m_current), CFile::current);
    m_current = m_end = 0;
  } else {
    FlushBuffer();
  }
}

void CArchive::Close() {
  if (m_closed) return;
  Flush();
  m_closed = true;
}

void CArchive::Abort() {
  m_closed = true;
  m_current = m_end = 0;
}

void CArchive::FlushBuffer() {
  if (m_current == 0) return;
  std::size_t pending = m_current;
  m_current = 0;
  m_file->Write(m_buffer.data(), UINT(pending));
}

void CArchive::FillBuffer() {
  // A file held in memory is read where it lies: the rest of it is what the load reads from, and
  // the file's position moves past it (Flush gives back what was not handed out).
  ULONGLONG held = 0;
  if (const BYTE* bytes = m_file->BytesAhead(held); bytes && held) {
    m_file->Seek(LONGLONG(held), CFile::current);
    m_read = bytes;
    m_end = std::size_t(held);
  } else {
    m_read = m_buffer.data();
    m_end = m_file->Read(m_buffer.data(), UINT(m_buffer.size()));
  }
  m_current = 0;
}

UINT CArchive::Read(void* buffer, UINT count) {
  if (!m_loading) Fail(CArchiveException::writeOnly);
  auto* out = static_cast<BYTE*>(buffer);
  UINT done = 0;
  while (done < count) {
    if (m_current == m_end) {
      // Large reads go straight to the file once the buffer is drained.
      if (count - done >= m_buffer.size()) {
        UINT got = m_file->Read(out + done, count - done);
        done += got;
        break;
      }
      FillBuffer();
      if (m_current == m_end) break;
    }
    std::size_t n = std::min<std::size_t>(count - done, m_end - m_current);
    std::memcpy(out + done, m_read + m_current, n);
    m_current += n;
    done += UINT(n);
  }
  return done;
}

void CArchive::ReadRest(void* buffer, UINT count) {
  if (Read(buffer, count) != count) Fail(CArchiveException::endOfFile);
}

void CArchive::Write(const void* buffer, UINT count) {
  if (m_loading) Fail(CArchiveException::readOnly);
  auto* in = static_cast<const BYTE*>(buffer);
  if (count < m_buffer.size() - m_current) {  // the common case: a value that fits
    std::memcpy(m_buffer.data() + m_current, in, count);
    m_current += count;
    return;
  }
  if (count >= m_buffer.size()) {
    FlushBuffer();
    m_file->Write(in, count);
    return;
  }
  if (m_current + count > m_buffer.size()) FlushBuffer();
  std::memcpy(m_buffer.data() + m_current, in, count);
  m_current += count;
}

ULONGLONG CArchive::BytesLeft() const {
  ULONGLONG length = m_file->GetLength();
  ULONGLONG position = m_file->GetPosition();
  return (m_end - m_current) + (length > position ? length - position : 0);
}

void CArchive::CheckCountInFile(ULONGLONG count, ULONGLONG itemSize) const {
  if (count > BytesLeft() / itemSize) Fail(CArchiveException::endOfFile);
}

void CArchive::WriteCount(ULONGLONG count) {
  if (count < 0xFFFF) {
    *this << WORD(count);
    return;
  }
  *this << WORD(0xFFFF);
  if (count < 0xFFFFFFFF) {
    *this << DWORD(count);
    return;
  }
  *this << DWORD(0xFFFFFFFF) << ULONGLONG(count);
}

ULONGLONG CArchive::ReadLongCount() {
  DWORD medium = 0;
  *this >> medium;
  if (medium != 0xFFFFFFFF) return medium;
  ULONGLONG large = 0;
  *this >> large;
  return large;
}

CArchive& CArchive::operator<<(const CString& text) {
  ULONGLONG length = ULONGLONG(text.GetLength());
  // Most texts of a record are short and fit the buffer: their one-byte length and their bytes go
  // in at once, without the two writes below.
  if (!m_loading && length < 255 && length < m_buffer.size() - m_current) {
    BYTE* out = m_buffer.data() + m_current;
    out[0] = BYTE(length);
    std::memcpy(out + 1, text.GetString(), std::size_t(length));
    m_current += std::size_t(length) + 1;
    return *this;
  }
  if (length < 255) {
    *this << BYTE(length);
  } else if (length < 0xFFFE) {
    *this << BYTE(0xFF) << WORD(length);
  } else {
    *this << BYTE(0xFF) << WORD(0xFFFF) << DWORD(length);
  }
  Write(text.GetString(), UINT(length));
  return *this;
}

CArchive& CArchive::ReadText(CString& text) {
  bool wide = false;
  ULONGLONG length = 0;
  for (;;) {
    BYTE b = 0;
    *this >> b;
    if (b < 0xFF) {
      length = b;
      break;
    }
    WORD w = 0;
    *this >> w;
    if (w == 0xFFFE) {  // a UTF-16 string follows, with its own length
      wide = true;
      continue;
    }
    if (w < 0xFFFF) {
      length = w;
      break;
    }
    DWORD d = 0;
    *this >> d;
    if (d < 0xFFFFFFFF) {
      length = d;
      break;
    }
    *this >> length;
    break;
  }
  if (length == 0) {  // most texts of a drawing's records (hyperlinks, names) are empty
    text.Empty();
    return *this;
  }
  CheckCount(length, wide ? 2 : 1);
  if (!wide && m_current + length <= m_end) {  // in the buffer: taken from there, in the text's own storage
    text.str().assign(reinterpret_cast<const char*>(m_read + m_current), std::size_t(length));
    m_current += std::size_t(length);
    return *this;
  }
  if (wide) {
    std::u16string units(std::size_t(length), u'\0');
    EnsureRead(units.data(), UINT(length * 2));
    text = CString(kv::Utf16ToCp1252(units));
  } else {
    std::string bytes(std::size_t(length), '\0');
    EnsureRead(bytes.data(), UINT(length));
    text = CString(std::move(bytes));
  }
  return *this;
}

void CArchive::WriteString(const char* text) { Write(text, UINT(std::strlen(text))); }

bool CArchive::ReadString(CString& line) {
  std::string out;
  char c = 0;
  bool any = false;
  while (Read(&c, 1) == 1) {
    any = true;
    if (c == '\n') break;
    out += c;
  }
  if (!out.empty() && out.back() == '\r') out.pop_back();
  line = CString(std::move(out));
  return any;
}

namespace {

// The first slot of a key in a table of the mask's size plus one: the top bits of the pointer
// times the golden ratio (its low bits repeat the pointer's alignment).
std::size_t Slot(const void* key, std::size_t mask) {
  const std::uint64_t mixed = std::uint64_t(reinterpret_cast<std::uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
  return std::size_t(mixed >> std::countl_zero(std::uint64_t(mask)));
}

}  // namespace

const DWORD* CArchive::FindStored(const void* key) const {
  if (m_storeTable.empty()) return nullptr;
  const std::size_t mask = m_storeTable.size() - 1;
  for (std::size_t i = Slot(key, mask);; i = (i + 1) & mask) {
    const StoreEntry& entry = m_storeTable[i];
    if (entry.key == key) return &entry.index;
    if (!entry.key) return nullptr;
  }
}

// Only objects not stored yet are mapped.
void CArchive::MapObject(const void* key) {
  if (m_mapCount >= kMaxMapCount) Fail(CArchiveException::badIndex);
  auto place = [this](const StoreEntry& entry) {
    const std::size_t mask = m_storeTable.size() - 1;
    std::size_t i = Slot(entry.key, mask);
    while (m_storeTable[i].key) i = (i + 1) & mask;
    m_storeTable[i] = entry;
  };
  if (2 * (m_storeCount + 1) > m_storeTable.size()) {  // kept at most half full
    std::vector<StoreEntry> old(std::max<std::size_t>(64, 2 * m_storeTable.size()), StoreEntry{nullptr, 0});
    old.swap(m_storeTable);
    for (const StoreEntry& entry : old)
      if (entry.key) place(entry);
  }
  place({key, m_mapCount++});
  ++m_storeCount;
}

void CArchive::WriteClass(const CRuntimeClass* runtimeClass) {
  if (m_loading) Fail(CArchiveException::readOnly);
  if (runtimeClass->m_wSchema == 0xFFFF) Fail(CArchiveException::badClass);
  if (const DWORD* index = FindStored(runtimeClass)) {
    if (*index < kBigObjectTag) {
      *this << WORD(kClassTag | *index);
    } else {
      *this << kBigObjectTag << DWORD(kBigClassTag | *index);
    }
    return;
  }
  *this << kNewClassTag;
  runtimeClass->Store(*this);
  MapObject(runtimeClass);
}

void CArchive::WriteObject(const CObject* object) {
  if (m_loading) Fail(CArchiveException::readOnly);
  if (!object) {
    *this << kNullTag;
    return;
  }
  // An object of a record whose objects have one owner is never stored twice: not looked up.
  const bool remembered = !m_refuseObjectReferences || m_sharingDepth > 0;
  const DWORD* index = remembered ? FindStored(object) : nullptr;
  if (index) {
    if (*index < kBigObjectTag) {
      *this << WORD(*index);
    } else {
      *this << kBigObjectTag << DWORD(*index);
    }
    return;
  }
  WriteClass(object->GetRuntimeClass());
  if (remembered) {
    MapObject(object);
  } else if (m_mapCount >= kMaxMapCount) {
    Fail(CArchiveException::badIndex);
  } else {
    ++m_mapCount;  // its index all the same: later class tags count past it
  }
  // Serialize is logically const for a storing archive.
  const_cast<CObject*>(object)->Serialize(*this);
}

void CArchive::AddLoadedClass(const LoadEntry& entry) {
  if (!m_refuseObjectReferences) m_loadArray.push_back(entry);
  else m_laterClasses.emplace_back(m_mapCount, entry);
  ++m_mapCount;
}

std::pair<const CRuntimeClass*, UINT> CArchive::KnownClass(DWORD index, const CRuntimeClass* requested) {
  if (index < m_loadArray.size()) {
    const LoadEntry& entry = m_loadArray[index];
    if (!entry.runtimeClass || entry.object) Fail(CArchiveException::badIndex);
    if (requested && !entry.runtimeClass->IsDerivedFrom(requested)) Fail(CArchiveException::badClass);
    return {entry.runtimeClass, entry.storedSchema};
  }
  RecentClass& recent = m_recentClasses[index % std::size(m_recentClasses)];
  if (recent.index != index) {
    auto later = std::lower_bound(m_laterClasses.begin(), m_laterClasses.end(), index,
                                  [](const auto& loaded, DWORD wanted) { return loaded.first < wanted; });
    if (later == m_laterClasses.end() || later->first != index) Fail(CArchiveException::badIndex);
    recent = {index, later->second.storedSchema, later->second.runtimeClass, nullptr};
  }
  if (requested && requested != recent.checkedBase) {
    if (!recent.runtimeClass->IsDerivedFrom(requested)) Fail(CArchiveException::badClass);
    recent.checkedBase = requested;
  }
  return {recent.runtimeClass, recent.storedSchema};
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, UINT* schema, DWORD* objectTag) {
  if (!m_loading) Fail(CArchiveException::writeOnly);
  WORD tag = 0;
  *this >> tag;
  DWORD fullTag = 0;
  if (tag == kBigObjectTag) {
    *this >> fullTag;
  } else {
    fullTag = (DWORD(tag & kClassTag) << 16) | (tag & ~kClassTag);
  }
  if (!(fullTag & kBigClassTag)) {
    if (!objectTag) Fail(CArchiveException::badIndex);
    *objectTag = fullTag;
    return nullptr;
  }

  const CRuntimeClass* runtimeClass = nullptr;
  UINT storedSchema = 0;
  if (tag == kNewClassTag) {
    runtimeClass = CRuntimeClass::Load(*this, &storedSchema);
    if (!runtimeClass) Fail(CArchiveException::badClass);
    if ((runtimeClass->m_wSchema & ~VERSIONABLE_SCHEMA) != storedSchema && !(runtimeClass->m_wSchema & VERSIONABLE_SCHEMA))
      Fail(CArchiveException::badSchema);
    if (m_mapCount >= kMaxMapCount) Fail(CArchiveException::badIndex);
    AddLoadedClass({runtimeClass, nullptr, storedSchema});
    if (requested && !runtimeClass->IsDerivedFrom(requested)) Fail(CArchiveException::badClass);
  } else {
    std::tie(runtimeClass, storedSchema) = KnownClass(fullTag & ~kBigClassTag, requested);
  }
  if (schema) *schema = storedSchema;
  return runtimeClass;
}

CObject* CArchive::ReadTaggedObject(const CRuntimeClass* requested, const CRuntimeClass** readClass) {
  UINT schema = 0;
  DWORD objectTag = 0;
  const CRuntimeClass* runtimeClass = ReadClass(requested, &schema, &objectTag);
  if (!runtimeClass) {
    if (readClass) *readClass = nullptr;
    if (LoadEntry* shared = objectTag >= m_loadArray.size() ? FindShared(objectTag) : nullptr) {
      if (!shared->object) Fail(CArchiveException::badIndex);  // its load failed
      if (requested && !shared->object->IsKindOf(requested)) Fail(CArchiveException::badClass);
      return shared->object;
    }
    // Past the array, while references are refused, lie only objects not kept and classes.
    if (objectTag >= m_loadArray.size()) Fail(CArchiveException::badIndex);
    const LoadEntry& entry = m_loadArray[objectTag];
    if (entry.runtimeClass && !entry.object) Fail(CArchiveException::badIndex);  // a class, not an object
    // Refused before the object is looked at: a reader that refuses references may have dropped it.
    if (entry.object && m_refuseObjectReferences) Fail(CArchiveException::badIndex);
    if (entry.object && requested && !entry.object->IsKindOf(requested)) Fail(CArchiveException::badClass);
    return entry.object;
  }
  return ReadNewObject(runtimeClass, schema, readClass);
}

CObject* CArchive::ReadNewObject(const CRuntimeClass* runtimeClass, UINT schema, const CRuntimeClass** readClass) {
  if (m_depth >= kMaxDepth) Fail(CArchiveException::genericException);
  std::unique_ptr<CObject> object(runtimeClass->CreateObject());
  if (!object) Fail(CArchiveException::badClass);
  if (m_mapCount >= kMaxMapCount) Fail(CArchiveException::badIndex);
  // Most objects of a record that refuses references are remembered nowhere (a drawing's or a
  // model's entities): their slot is looked for only where they are.
  const bool kept = !m_refuseObjectReferences;
  const bool shared = SharingObjects();
  std::size_t slot = 0;
  if (kept) {
    slot = m_loadArray.size();
    m_loadArray.push_back({runtimeClass, object.get(), schema});
  } else if (shared) {
    slot = m_sharedObjects.size();
    m_sharedObjects.push_back({m_mapCount, {runtimeClass, object.get(), schema}});
  }
  ++m_mapCount;  // an object not kept takes its index all the same: later class tags count past it
  UINT previousSchema = m_objectSchema;
  m_objectSchema = schema;
  ++m_depth;
  try {
    object->Serialize(*this);
  } catch (...) {
    --m_depth;
    // Later back-references must not reach the freed object.
    if (kept) m_loadArray[slot] = LoadEntry{nullptr, nullptr, 0};
    else if (shared) m_sharedObjects[slot].second = LoadEntry{nullptr, nullptr, 0};
    throw;
  }
  --m_depth;
  m_objectSchema = previousSchema;
  if (readClass) *readClass = runtimeClass;
  return object.release();
}

UINT CArchive::GetObjectSchema() {
  UINT schema = m_objectSchema;
  m_objectSchema = UINT(-1);
  return schema;
}

CArchive::LoadEntry* CArchive::FindShared(DWORD index) {
  auto found = std::lower_bound(m_sharedObjects.begin(), m_sharedObjects.end(), index,
                                [](const auto& shared, DWORD wanted) { return shared.first < wanted; });
  return found != m_sharedObjects.end() && found->first == index ? &found->second : nullptr;
}

CArchive::SharedObjectsScope::SharedObjectsScope(CArchive& ar)
    : m_archive(ar), m_sharedBefore(ar.m_sharedObjects.size()) {
  ++m_archive.m_sharingDepth;
}

// What the scope read is forgotten; what it stored stays mapped, never looked up again while
// references are refused outside a scope, and still alive, so no later object takes its address.
CArchive::SharedObjectsScope::~SharedObjectsScope() {
  --m_archive.m_sharingDepth;
  m_archive.m_sharedObjects.resize(m_sharedBefore);
}
