// libFuzzer target of the control's automation interface and of the host's answers it reads. The
// first byte chooses the part:
// - even: calls by dispatch id. Each call takes two bytes for a row of the table (or, one time in
//   eight, any id), then for each declared parameter a kind byte (now and then a wrong kind) and
//   its value: integers clamped to -8..64, since counts index the caller's arrays, doubles from
//   eight bytes, texts of up to 16 bytes, references into zeroed arrays long enough for any count
//   the clamp allows. A control without a window answers every call or refuses it; never a crash.
// - odd: a document whose host answers the chapter events 81 to 85 from the input (counts of any
//   size, texts of any bytes, ids of any value) while the document asks for chapter names, item
//   texts and whether items exist.
// Seeded with tests/fuzz/invoke.
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "Platform/Core/tests/FuzzInput.h"

namespace {

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
  bool Empty() const { return m_at >= m_size; }
  std::uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
  std::int64_t Integer(int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | Byte();
    return std::int64_t(value);
  }
  double Double() {
    const std::uint64_t bits = std::uint64_t(Integer(8));
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  CString Text(std::size_t longest) {
    CString text;
    for (std::size_t n = Byte() % (longest + 1); n > 0 && !Empty(); --n) text += char(Byte() | 1);
    return text;
  }

 private:
  const std::uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_at = 0;
};

constexpr int kLowest = -8, kHighest = 64;
// Room for the largest count times the widest element (points of three doubles, matrices of 16).
constexpr std::size_t kRoom = std::size_t(kHighest) * 16;

struct Call {
  std::vector<CComVariant> values;
  std::array<std::array<LONG, kRoom>, kv::kMaxDispatchParams> longs{};
  std::array<std::array<SHORT, kRoom>, kv::kMaxDispatchParams> shorts{};
  std::array<std::array<double, kRoom>, kv::kMaxDispatchParams> doubles{};
  std::array<std::array<BYTE, kRoom>, kv::kMaxDispatchParams> bytes{};
  std::array<CString, kv::kMaxDispatchParams> texts;
  std::array<VARIANT_BOOL, kv::kMaxDispatchParams> flags{};

  CComVariant Value(VARTYPE kind, std::size_t i, Bytes& in) {
    const auto clamped = [&] { return LONG(kLowest + int(in.Byte() % (kHighest - kLowest + 1))); };
    switch (kind) {
      case VT_I2: return CComVariant(SHORT(clamped()));
      case VT_I4: return CComVariant(clamped());
      case VT_I8: return CComVariant(LONGLONG(in.Integer(8)));
      case VT_R8: return CComVariant(in.Double());
      case VT_BSTR: return CComVariant(in.Text(16));
      case VT_BOOL: return CComVariant::Bool(in.Byte() & 1);
      case VT_VARIANT: return CComVariant();
      case VT_I2 | VT_BYREF: return CComVariant(shorts[i].data());
      case VT_I4 | VT_BYREF: return CComVariant(longs[i].data());
      case VT_R8 | VT_BYREF: return CComVariant(doubles[i].data());
      case VT_BSTR | VT_BYREF: return CComVariant(&texts[i]);
      case VT_BOOL | VT_BYREF: return CComVariant::BoolRef(&flags[i]);
      case VT_UI1 | VT_BYREF: return CComVariant(bytes[i].data());
      default: return CComVariant();
    }
  }
};

constexpr VARTYPE kKinds[] = {VT_I2, VT_I4, VT_I8, VT_R8, VT_BSTR, VT_BOOL, VT_EMPTY, VT_I4 | VT_BYREF, VT_R8 | VT_BYREF};

void CallMethods(Bytes& in) {
  COstrelaBIMCtrl control;
  const auto table = control.DispatchTable();
  while (!in.Empty()) {
    const std::size_t row = std::size_t(in.Integer(2)) % table.size();
    const bool anyId = (in.Byte() & 7) == 0;
    const kv::DispatchEntry& entry = table[row];
    // The about box is modal: a call would wait for a person.
    if (!anyId && entry.id == DISPID_ABOUTBOX) continue;
    const DISPID id = anyId ? DISPID(in.Integer(2)) : entry.id;
    if (id == DISPID_ABOUTBOX) continue;
    auto call = std::make_unique<Call>();
    for (int i = 0; i < entry.ParamCount(); ++i) {
      const std::uint8_t choice = in.Byte();
      const VARTYPE kind = choice < 224 ? entry.params[std::size_t(i)] : kKinds[choice % std::size(kKinds)];
      call->values.push_back(call->Value(kind, std::size_t(i), in));
    }
    CComVariant result;
    CString error;
    control.Invoke(id, call->values, &result, &error);
  }
}

// The host's side of the chapter events, each answer taken from the input.
class AnsweringHost : public kv::IEventSink {
 public:
  explicit AnsweringHost(Bytes& in) : m_in(in) {}
  void OnEvent(DISPID id, std::span<const CComVariant> args) override {
    auto refAt = [&](std::size_t i) { return i < args.size() ? args[i].Reference() : nullptr; };
    switch (id) {
      case 80:
      case 81:
        if (auto* answer = static_cast<LONG*>(refAt(0))) *answer = LONG(m_in.Integer(4));
        break;
      case 82:
      case 84:
        if (auto* text = static_cast<CString*>(refAt(1))) *text = m_in.Text(300);
        break;
      case 83: {
        if (auto* count = static_cast<LONG*>(refAt(2))) *count = LONG(m_in.Integer(4));
        auto* ids = static_cast<LONG*>(refAt(3));
        const LONG capacity = args.size() > 4 ? args[4].Long() : 0;
        for (LONG i = 0; ids && i < capacity; ++i) ids[i] = LONG(m_in.Integer(2)) - 2;
        break;
      }
      case 85:
        if (auto* answer = static_cast<LONG*>(refAt(2))) *answer = LONG(m_in.Integer(4));
        break;
      default: break;
    }
  }

 private:
  Bytes& m_in;
};

void AskTheHost(Bytes& in) {
  CIGDoc document;
  AnsweringHost host(in);
  document.SetEventSink(&host);
  while (!in.Empty()) {
    const int key = int(in.Integer(4));
    CString text;
    int answer = 0;
    switch (in.Byte() % 5) {
      case 0: document.IsValidChapterItem(key); break;
      case 1: document.AskHostChapterName(key); break;
      case 2: document.AskHostChapterItemText(key); break;
      case 3: document.AskHostText(text, short(key)); break;
      default: document.AskHostItemExists(key >> 16, key & 0xFFFF, answer); break;
    }
  }
  document.SetEventSink(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return kv::fuzz::RunInput([&] {
    Bytes in(data, size);
    if (in.Byte() & 1) AskTheHost(in);
    else CallMethods(in);
  });
}
