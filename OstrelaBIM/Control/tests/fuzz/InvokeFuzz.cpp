// libFuzzer target of the control's automation interface and of the host's answers it reads. The
// first byte chooses the part:
// - bits 0 and 1 clear: calls by dispatch id. Each call takes two bytes for a row of the table
//   (or, one time in eight, any id), then for each declared parameter a kind byte (now and then a
//   wrong kind) and its value: integers clamped to -8..64, since counts index the caller's arrays,
//   doubles from eight bytes, texts of up to 16 bytes, references into zeroed arrays long enough
//   for any count the clamp allows. A control without a window answers every call or refuses it;
//   never a crash.
// - bit 1 set: the same calls to the methods built as families, on a control sited in a window
//   (run on a display; without one the part does nothing) over a small model made afresh for each
//   input (two elements and their nodes, a slab with a shaft, a load, a label, a group); a long
//   parameter is now and then one of the model's handles. The methods that open modal dialogs
//   are left out, as they would wait for a person.
// - bit 0 set: a document whose host answers the chapter events 81 to 85 from the input (counts
//   of any size, texts of any bytes, ids of any value) while the document asks for chapter names,
//   item texts and whether items exist.
// Seeded with tests/fuzz/invoke.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Control/tests/fuzz/FuzzSitedControl.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "Platform/Ui/Runtime.h"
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

// A count the caller's arrays hold.
LONG Count(Bytes& in) { return LONG(kLowest + int(in.Byte() % (kHighest - kLowest + 1))); }

struct Call {
  std::vector<CComVariant> values;
  std::array<std::array<LONG, kRoom>, kv::kMaxDispatchParams> longs{};
  std::array<std::array<SHORT, kRoom>, kv::kMaxDispatchParams> shorts{};
  std::array<std::array<double, kRoom>, kv::kMaxDispatchParams> doubles{};
  std::array<std::array<BYTE, kRoom>, kv::kMaxDispatchParams> bytes{};
  std::array<CString, kv::kMaxDispatchParams> texts;
  std::array<VARIANT_BOOL, kv::kMaxDispatchParams> flags{};

  // handles: the model's, one of which a long parameter takes now and then.
  CComVariant Value(VARTYPE kind, std::size_t i, Bytes& in, const std::vector<LONG>& handles = {}) {
    switch (kind) {
      case VT_I2: return CComVariant(SHORT(Count(in)));
      case VT_I4:
        if (!handles.empty() && (in.Byte() & 3) == 0) return CComVariant(handles[in.Byte() % handles.size()]);
        return CComVariant(Count(in));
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

// Counts the integer clamp does not cover: a count of the caller's points the method takes as a
// double, clamped as the integer counts; the sides of a grid of points, whose product is the
// count, clamped to 8 so that the grid stays within the room.
struct OtherCount {
  DISPID id;
  int param;
  int highest;
};
constexpr OtherCount kOtherCounts[] = {{262, 1, kHighest}, {2209, 1, 8}, {2209, 2, 8}};

const OtherCount* FindOtherCount(DISPID id, int param) {
  for (const OtherCount& count : kOtherCounts)
    if (count.id == id && count.param == param) return &count;
  return nullptr;
}

constexpr VARTYPE kKinds[] = {VT_I2, VT_I4, VT_I8, VT_R8, VT_BSTR, VT_BOOL, VT_EMPTY, VT_I4 | VT_BYREF, VT_R8 | VT_BYREF};

// One call of the row (or, now and then, of any id) with values from the input.
void CallOne(COstrelaBIMCtrl& control, const kv::DispatchEntry& entry, bool anyId, Bytes& in,
             const std::vector<LONG>& handles = {}) {
  const DISPID id = anyId ? DISPID(in.Integer(2)) : entry.id;
  if (id == DISPID_ABOUTBOX) return;
  auto call = std::make_unique<Call>();
  for (int i = 0; i < entry.ParamCount(); ++i) {
    const std::uint8_t choice = in.Byte();
    const VARTYPE kind = choice < 224 ? entry.params[std::size_t(i)] : kKinds[choice % std::size(kKinds)];
    if (const OtherCount* count = FindOtherCount(id, i); count && (kind == VT_R8 || kind == VT_I4)) {
      const LONG value = std::min(Count(in), LONG(count->highest));
      call->values.push_back(kind == VT_R8 ? CComVariant(double(value)) : CComVariant(value));
      continue;
    }
    call->values.push_back(call->Value(kind, std::size_t(i), in, handles));
  }
  CComVariant result;
  CString error;
  control.Invoke(id, call->values, &result, &error);
}

void CallMethods(Bytes& in) {
  COstrelaBIMCtrl control;
  const auto table = control.DispatchTable();
  while (!in.Empty()) {
    const std::size_t row = std::size_t(in.Integer(2)) % table.size();
    const bool anyId = (in.Byte() & 7) == 0;
    const kv::DispatchEntry& entry = table[row];
    // The about box is modal: a call would wait for a person.
    if (!anyId && entry.id == DISPID_ABOUTBOX) continue;
    CallOne(control, entry, anyId, in);
  }
}

// The methods that show a modal dialog, the downloads, which would ask the services, the
// drawing files, which would be written where the input names, the commands run by id, which may
// open any dialog, and the host's file descriptors, which would read or write the fuzzer's own.
const std::set<DISPID> kModal = {6,    43,   44,   76,   261,  297,  392,  483,  545,  546,  652,  653,  654,
                                 1005, 1010, 1022, 1049, 1050, 1161, 1304, 1313, 1401, 1501, 1502, 1601};

// The family methods' rows, without the modal ones.
std::vector<const kv::DispatchEntry*> FamilyRows(const COstrelaBIMCtrl& control) {
  std::vector<const kv::DispatchEntry*> rows;
  for (auto family : {&bim::LoadMethods, &bim::PanelMethods, &bim::DocumentStateMethods, &bim::GroupMethods,
                      &bim::WallMethods, &bim::SolidMethods, &bim::EntityQueryMethods, &bim::NodeMethods,
                      &bim::GeometryMethods, &bim::SurfaceQueryMethods, &bim::LayerMethods, &bim::CreationMethods,
                      &bim::RenderInfoMethods, &bim::BlockInformationMethods, &bim::DuplicationMethods,
                      &bim::SiteMethods, &bim::SunSectorMethods, &bim::MemberMethods})
    for (const bim::MethodBinding& method : family())
      if (!kModal.count(method.id)) rows.push_back(control.FindEntry(method.id));
  return rows;
}

// A fresh small model; the handles of its entities and its group.
std::vector<LONG> MakeModel(COstrelaBIMCtrl& control) {
  control.ResetDocument();
  auto call = [&](DISPID id, std::vector<CComVariant> args) {
    CComVariant result;
    control.Invoke(id, args, &result);
    return result.Long();
  };
  double a[3] = {0, 0, 0}, b[3] = {4, 0, 0}, c[3] = {4, 3, 0};
  std::vector<LONG> handles{call(2103, {CComVariant(a), CComVariant(b), CComVariant::Bool(false), CComVariant::Bool(true)}),
                            call(2103, {CComVariant(b), CComVariant(c), CComVariant::Bool(false), CComVariant::Bool(true)})};
  double slab[12] = {-5, -5, 0, 10, -5, 0, 10, 10, 0, -5, 10, 0}, hole[12] = {1, 1, 0, 2, 1, 0, 2, 2, 0, 1, 2, 0};
  handles.push_back(call(2501, {CComVariant(LONG(4)), CComVariant(slab), CComVariant(LONG(0)), CComVariant::Bool(true)}));
  call(2520, {CComVariant(LONG(4)), CComVariant(hole)});
  double force[3] = {0, 0, -1}, moment[3] = {0, 0, 0};
  handles.push_back(call(125, {CComVariant(a), CComVariant(b), CComVariant(0.0), CComVariant(1.0), CComVariant(force),
                               CComVariant(moment), CComVariant(SHORT(1))}));
  handles.push_back(call(511, {CComVariant(c), CComVariant(LONG(0)), CComVariant("t"), CComVariant("x"),
                               CComVariant(LONG(1)), CComVariant(LONG(0)), CComVariant(SHORT(1))}));
  LONG pair[2] = {handles[0], handles[1]};
  handles.push_back(call(118, {CComVariant(pair), CComVariant(LONG(2))}));
  CIGDoc& document = *control.MainDocument();
  std::vector<int> all(std::size_t(document.m_layers.GetEntityCount()));
  document.m_layers.GetEntityHandles(all.data(), int(all.size()));
  handles.insert(handles.end(), all.begin(), all.end());
  return handles;
}

void CallSitedMethods(Bytes& in) {
  COstrelaBIMCtrl* control = bim::fuzz::SitedControl();
  if (!control) return;
  const std::vector<LONG> handles = MakeModel(*control);
  const std::vector<const kv::DispatchEntry*> rows = FamilyRows(*control);
  while (!in.Empty()) {
    const kv::DispatchEntry& entry = *rows[std::size_t(in.Integer(2)) % rows.size()];
    CallOne(*control, entry, false, in, handles);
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
    const std::uint8_t part = in.Byte();
    if (part & 1) AskTheHost(in);
    else if (part & 2) CallSitedMethods(in);
    else CallMethods(in);
  });
}
