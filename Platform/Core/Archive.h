#pragma once
// CArchive in the framework's binary format, which stored files depend on: little-endian integers,
// raw IEEE doubles, length-prefixed strings, counts, and objects with class tags.
#include <bit>
#include <concepts>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Core/Encoding.h"
#include "Platform/Core/File.h"

static_assert(std::endian::native == std::endian::little, "archives are written in the host's byte order");

// Archive tags of the framework's object format.
namespace kv::archive {
inline constexpr WORD kNullTag = 0;
inline constexpr WORD kNewClassTag = 0xFFFF;
inline constexpr WORD kClassTag = 0x8000;
inline constexpr DWORD kBigClassTag = 0x80000000;
inline constexpr WORD kBigObjectTag = 0x7FFF;
inline constexpr DWORD kMaxMapCount = 0x3FFFFFFE;
inline constexpr int kMaxDepth = 2000;
}  // namespace kv::archive

class CArchive {
 public:
  enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

  CArchive(CFile* file, UINT mode, int bufferSize = 4096);
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsLoading() const { return m_loading; }
  bool IsStoring() const { return !m_loading; }
  CFile* GetFile() const { return m_file; }

  // Storing: writes what is buffered. Loading: gives back what was read ahead, so the file
  // position is right after the last byte the archive handed out.
  void Flush();
  void Close();
  void Abort();

  UINT Read(void* buffer, UINT count);
  void Write(const void* buffer, UINT count);
  // Reads exactly count bytes or throws the end-of-file archive error.
  void EnsureRead(void* buffer, UINT count) {
    // Records are mostly values that the buffer holds already: copied here, without a call.
    // Storing, m_end is 0 and nothing passes, a zero count included (count - 1 wraps).
    if (m_current + count - 1 < m_end) {
      std::memcpy(buffer, m_read + m_current, count);
      m_current += count;
      return;
    }
    ReadRest(buffer, count);
  }

  // The next count bytes (count > 0) where the load holds them, handed out in place; null, nothing
  // handed out, when they are not all held (and always while storing: m_end is 0).
  const BYTE* TakeHeld(std::size_t count) {
    if (m_current + count - 1 >= m_end) return nullptr;
    const BYTE* held = m_read + m_current;
    m_current += count;
    return held;
  }

  // Bytes still to be read (buffered plus what the file holds after its position).
  ULONGLONG BytesLeft() const;
  // Throws end-of-file when count items of at least itemSize bytes each cannot be in the rest.
  void CheckCount(ULONGLONG count, ULONGLONG itemSize) const {
    // What the buffer holds answers most counts here, without asking the file (two system calls).
    if (itemSize == 0 || count <= (m_end - m_current) / itemSize) return;
    CheckCountInFile(count, itemSize);
  }

  void WriteCount(ULONGLONG count);
  ULONGLONG ReadCount() {
    WORD small = 0;
    *this >> small;
    return small != 0xFFFF ? small : ReadLongCount();
  }

  void WriteString(const char* text);       // the bytes, no terminator, no length
  bool ReadString(CString& line);           // one line without its CR LF; false at the end

  void WriteObject(const CObject* object);
  // Reads an object written by WriteObject; the caller owns a newly created object, whose class
  // goes to readClass when one is given (null for a null object or a reference).
  CObject* ReadObject(const CRuntimeClass* requested, const CRuntimeClass** readClass = nullptr) {
    // A record whose objects have one owner names a handful of classes in turn (a drawing, once per
    // entity): a tag naming one of the last classes looked up, already checked against requested,
    // is taken here from the buffer.
    if (m_current + sizeof(WORD) <= m_end) {  // never while storing: m_end is 0
      WORD tag;
      std::memcpy(&tag, m_read + m_current, sizeof tag);
      const DWORD index = tag & ~kv::archive::kClassTag;
      const RecentClass& recent = m_recentClasses[index % std::size(m_recentClasses)];
      // Class indices 1 to 0x7FFE: not the null class, nor the new-class tag.
      if (WORD(tag - kv::archive::kClassTag - 1) < kv::archive::kNewClassTag - kv::archive::kClassTag - 1 &&
          recent.index == index && recent.checkedBase == requested) {
        m_current += sizeof tag;
        return ReadNewObject(recent.runtimeClass, recent.storedSchema, readClass);
      }
    }
    return ReadTaggedObject(requested, readClass);
  }
  // For records that give every object exactly one owner (drawings): from now on a loading archive
  // refuses a tag naming an object read before (bad index) instead of handing it a second owner,
  // and a storing one numbers the objects it writes without remembering them, as none comes twice
  // (a drawing stores one per entity, each looked up and indexed for nothing).
  void RefuseObjectReferences() { m_refuseObjectReferences = true; }
  // A record read or stored where references are refused whose parts name one another (a point
  // cloud's triangles name its points): while the scope lives the archive remembers the objects it
  // stores or reads, so the record's later parts may name them; when it ends they are forgotten,
  // and a tag naming one is refused again. Where references are not refused it changes nothing.
  class SharedObjectsScope {
   public:
    explicit SharedObjectsScope(CArchive& ar);
    ~SharedObjectsScope();
    SharedObjectsScope(const SharedObjectsScope&) = delete;
    SharedObjectsScope& operator=(const SharedObjectsScope&) = delete;

   private:
    CArchive& m_archive;
    std::size_t m_sharedBefore;
  };
  void WriteClass(const CRuntimeClass* runtimeClass);
  const CRuntimeClass* ReadClass(const CRuntimeClass* requested = nullptr, UINT* schema = nullptr, DWORD* objectTag = nullptr);

  // Schema of the object being read (for versionable classes), then -1 once asked.
  UINT GetObjectSchema();
  void SetObjectSchema(UINT schema) { m_objectSchema = schema; }

  template <typename T>
    requires std::is_arithmetic_v<T> && (!std::same_as<T, long>) && (!std::same_as<T, unsigned long>)
  CArchive& operator<<(T value) {
    if constexpr (std::same_as<T, bool>) Put(BYTE(value ? 1 : 0));
    else Put(value);
    return *this;
  }

  template <typename T>
    requires std::is_arithmetic_v<T> && (!std::same_as<T, long>) && (!std::same_as<T, unsigned long>)
  CArchive& operator>>(T& value) {
    if constexpr (std::same_as<T, bool>) {
      BYTE b = 0;
      Get(b);
      value = b != 0;
    } else {
      Get(value);
    }
    return *this;
  }

  CArchive& operator<<(const CString& text);
  CArchive& operator<<(const char* text) { return *this << CString(text); }
  CArchive& operator>>(CString& text) {
    // Most texts of a record are short and whole in the buffer: their one-byte length and their
    // bytes are taken here, without a call.
    if (m_current < m_end) {
      const std::size_t length = m_read[m_current];
      if (length < 0xFF && length < m_end - m_current) {
        // Emptied and appended to rather than assigned: the text's storage cannot overlap the
        // buffer, so the assignment's overlap and tail handling is work for nothing.
        text.Empty();  // most texts of a drawing's records (hyperlinks) are empty
        if (length) text.str().append(reinterpret_cast<const char*>(m_read + m_current + 1), length);
        m_current += length + 1;
        return *this;
      }
    }
    return ReadText(text);
  }
  CArchive& operator<<(const CObject* object) {
    WriteObject(object);
    return *this;
  }

  // The document being serialised, for objects that need their owner while loading.
  void* m_pDocument = nullptr;

 private:
  // Records are mostly values of a few bytes that the buffer has room for: those are copied here,
  // without a call; the rest go through Write.
  template <typename T>
  void Put(const T& value) {
    if (!m_loading && sizeof value < m_buffer.size() - m_current) {
      std::memcpy(m_buffer.data() + m_current, &value, sizeof value);
      m_current += sizeof value;
    } else {
      Write(&value, sizeof value);
    }
  }
  template <typename T>
  void Get(T& value) {
    EnsureRead(&value, sizeof value);
  }
  // EnsureRead past what the buffer holds.
  void ReadRest(void* buffer, UINT count);
  // The parts of CheckCount, ReadCount and operator>>(CString&) past what the buffer answers.
  void CheckCountInFile(ULONGLONG count, ULONGLONG itemSize) const;
  ULONGLONG ReadLongCount();
  CArchive& ReadText(CString& text);
  // Called once what the load reads from is drained.
  void FillBuffer();
  void FlushBuffer();
  void MapObject(const void* key);
  [[noreturn]] void Fail(CArchiveException::Cause cause) const;

  CFile* m_file;
  bool m_loading;
  bool m_flushOnDelete;
  bool m_closed = false;
  std::vector<BYTE> m_buffer;
  // What a load reads from: the buffer, or the bytes of a file held in memory, taken in place.
  const BYTE* m_read = nullptr;
  std::size_t m_current = 0;  // next byte to hand out (loading) or to fill (storing)
  std::size_t m_end = 0;      // bytes held at m_read while loading

  // Classes and objects share one index space that starts at 1 (0 is the null object).
  DWORD m_mapCount = 1;
  // Objects and classes stored so far and their indices, by open addressing: a drawing stores one
  // entry per entity, which a node per entry would allocate and free one by one.
  struct StoreEntry {
    const void* key;
    DWORD index;
  };
  std::vector<StoreEntry> m_storeTable;  // a power of two long, free slots keyed null
  std::size_t m_storeCount = 0;
  const DWORD* FindStored(const void* key) const;
  struct LoadEntry {
    const CRuntimeClass* runtimeClass;
    CObject* object;
    UINT storedSchema;  // of a class entry: the schema the file gave it, which its later objects share
  };
  std::vector<LoadEntry> m_loadArray{LoadEntry{nullptr, nullptr, 0}};
  // Once references are refused no object is looked up again, so objects take an index but no
  // entry (a drawing reads one per entity); the classes read from then on are kept here, by index.
  std::vector<std::pair<DWORD, LoadEntry>> m_laterClasses;
  // The last of those looked up, by the low bits of their index, with the class each was last
  // found to derive from: a drawing names a handful of classes in turn, one per entity.
  struct RecentClass {
    DWORD index;  // 0: none
    UINT storedSchema;
    const CRuntimeClass* runtimeClass;
    const CRuntimeClass* checkedBase;
  };
  RecentClass m_recentClasses[16] = {};
  // The class of an index and the schema stored with it, derived from requested when one is given;
  // the archive's error otherwise.
  std::pair<const CRuntimeClass*, UINT> KnownClass(DWORD index, const CRuntimeClass* requested);
  // ReadObject from its tag on, whatever the tag; the object of a class, once the class is known.
  CObject* ReadTaggedObject(const CRuntimeClass* requested, const CRuntimeClass** readClass);
  CObject* ReadNewObject(const CRuntimeClass* runtimeClass, UINT schema, const CRuntimeClass** readClass);
  void AddLoadedClass(const LoadEntry& entry);
  UINT m_objectSchema = UINT(-1);
  int m_depth = 0;
  bool m_refuseObjectReferences = false;
  // Open SharedObjectsScopes, and the objects read inside them while references are refused, by
  // index (rising as they are read): they lie past m_loadArray, which then takes no object.
  int m_sharingDepth = 0;
  std::vector<std::pair<DWORD, LoadEntry>> m_sharedObjects;
  bool SharingObjects() const { return m_refuseObjectReferences && m_sharingDepth > 0; }
  // The entry of a shared object read in an open scope, or null.
  LoadEntry* FindShared(DWORD index);
};

// Reads an object of T (or a class derived from it); a stored object of another class is refused.
template <typename T>
  requires std::derived_from<T, CObject>
CArchive& operator>>(CArchive& ar, T*& object) {
  object = static_cast<T*>(ar.ReadObject(T::GetThisClass()));
  return ar;
}
