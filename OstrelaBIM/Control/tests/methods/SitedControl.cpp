/*
 * Sites a real control in a visible host window for each test and sends the tests' calls through
 * the control's Invoke, turning a failed call into a test failure. The typed helpers all end in
 * Call, and the entity helpers only pack their arguments for it. Array arguments travel as bare
 * pointers, so the storage behind them must outlive the call. The second half works from table
 * rows instead: one zero value is built per declared parameter, then the answer's kind and value
 * are checked.
 */
#include "OstrelaBIM/Control/tests/methods/SitedControl.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace bim::test {

namespace {

constexpr UINT kControlId = 102;
// Elements behind each numeric by-reference argument; a method touching more than 64 through one
// would run past its buffer.
constexpr std::size_t kRoom = 64;

}  // namespace

void EventRecorder::OnEvent(DISPID id, std::span<const CComVariant> args) {
  Event event{id, {}, std::vector<CComVariant>(args.begin(), args.end())};
  // A LONG pointer followed by a LONG count is taken as a list and copied now, while the pointer
  // is still valid: a pointer to {7, 9} with count 2 records {7, 9}. A negative count records
  // none.
  if (args.size() >= 2 && args[0].vt == (VT_I4 | VT_BYREF) && args[1].vt == VT_I4 && args[0].Reference()) {
    const LONG* handles = static_cast<const LONG*>(args[0].Reference());
    event.handles.assign(handles, handles + std::max<LONG>(args[1].Long(), 0));
  } else if (!args.empty() && args[0].vt == VT_I4) {
    event.handles.push_back(args[0].Long());
  }
  events.push_back(event);
}

std::vector<DISPID> EventRecorder::Ids() const {
  std::vector<DISPID> ids;
  for (const Event& event : events) ids.push_back(event.id);
  return ids;
}

// Gives the first match in firing order. The pointer leads into `events`, so recording another
// event may invalidate it.
const EventRecorder::Event* EventRecorder::Find(DISPID id) const {
  auto found = std::find_if(events.begin(), events.end(), [id](const Event& event) { return event.id == id; });
  return found == events.end() ? nullptr : &*found;
}

void SitedControl::SetUp() {
  ASSERT_TRUE(m_host.CreateEx(0, "Host", "OstrelaBIM", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 640, 480, nullptr,
                              nullptr));
  m_control = std::make_unique<COstrelaBIMCtrl>();
  // Advised before the window is created, so that events fired during creation are recorded too.
  m_control->Advise(&m_events);
  CRect client;
  m_host.GetClientRect(&client);
  ASSERT_TRUE(m_control->CreateControlWindow(&m_host, client, kControlId));
  ASSERT_NE(m_control->MainDocument(), nullptr);
}

void SitedControl::TearDown() {
  // The control goes first, while its parent window and the recorder it was advised with still
  // exist; left to the destructor, `m_events` would be destroyed before it.
  m_control.reset();
  if (m_host.GetSafeHwnd()) m_host.DestroyWindow();
}

// A failure is recorded without stopping the test, so the caller still gets whatever `result`
// holds.
CComVariant SitedControl::Call(DISPID id, std::vector<CComVariant> args) {
  CComVariant result;
  CString error;
  EXPECT_EQ(m_control->Invoke(id, args, &result, &error), S_OK) << id << ": " << error.GetString();
  return result;
}

LONG SitedControl::AddLine(std::vector<double> a, std::vector<double> b) {
  return CallLong(2103, {CComVariant(a.data()), CComVariant(b.data()), CComVariant::Bool(false), CComVariant::Bool(false)});
}

LONG SitedControl::CreateLine(std::vector<double> a, std::vector<double> b, bool split) {
  return CallLong(2103, {CComVariant(a.data()), CComVariant(b.data()), CComVariant::Bool(split), CComVariant::Bool(true)});
}

LONG SitedControl::CurrentLayer(const char* name, LONG flags) {
  const LONG layer = CallLong(1402, {CComVariant(name), CComVariant(SHORT(7)), CComVariant(flags)});
  CallLong(1409, {CComVariant(layer)});
  return layer;
}

LONG SitedControl::Thumbnail(LONG width, LONG height, COLORREF background, std::vector<LONG> handles, SHORT* colours,
                             LONG options) {
  return CallLong(2024, {CComVariant(width), CComVariant(height), CComVariant(LONG(background)), CComVariant(1.0),
                         CComVariant(0.0), CComVariant(0.0), CComVariant(LONG(handles.size())),
                         CComVariant(handles.data()), CComVariant(colours), CComVariant(options)});
}

std::vector<char> SitedControl::StoredRecord() {
  FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  EXPECT_TRUE(CallBool(1022, {CComVariant(LONG(fileno(file))), CComVariant(LONG(0))}));
  // The file's end gives the size, and pread then reads from offset 0 wherever the descriptor
  // stands.
  std::vector<char> bytes(std::size_t(::lseek(fileno(file), 0, SEEK_END)));
  EXPECT_EQ(::pread(fileno(file), bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
  std::fclose(file);
  return bytes;
}

LONG SitedControl::AddSurface(double x0, double y0, double x1, double y1, double z) {
  // Corners run round the rectangle, and the count passed is of points, not numbers: 4 for these
  // 12 doubles.
  std::vector<double> points{x0, y0, z, x1, y0, z, x1, y1, z, x0, y1, z};
  return CallLong(2501, {CComVariant(LONG(4)), CComVariant(points.data()), CComVariant(LONG(0)), CComVariant::Bool(false)});
}

ZeroArguments::ZeroArguments(const kv::DispatchEntry& row) {
  const int count = row.ParamCount();
  // Every buffer gets its final size before any address is taken, since growing a vector later
  // would leave `values` dangling.
  shorts.assign(std::size_t(count), std::vector<SHORT>(kRoom));
  longs.assign(std::size_t(count), std::vector<LONG>(kRoom));
  doubles.assign(std::size_t(count), std::vector<double>(kRoom));
  texts.assign(std::size_t(count), CString());
  for (std::size_t i = 0; i < std::size_t(count); ++i) {
    switch (row.params[i]) {
      case VT_I2: values.emplace_back(SHORT(0)); break;
      case VT_I4: values.emplace_back(LONG(0)); break;
      case VT_R8: values.emplace_back(0.0); break;
      case VT_BSTR: values.emplace_back(""); break;
      case VT_BOOL: values.push_back(CComVariant::Bool(false)); break;
      case VT_I2 | VT_BYREF: values.emplace_back(shorts[i].data()); break;
      case VT_I4 | VT_BYREF: values.emplace_back(longs[i].data()); break;
      case VT_R8 | VT_BYREF: values.emplace_back(doubles[i].data()); break;
      case VT_BSTR | VT_BYREF: values.emplace_back(&texts[i]); break;
      // An empty value keeps later arguments at their own parameter's index.
      default: values.emplace_back(); break;
    }
  }
}

void ExpectFailureValues(COstrelaBIMCtrl& control, std::span<const DISPID> ids, std::span<const DISPID> minusOne) {
  for (DISPID id : ids) {
    const kv::DispatchEntry* row = control.FindEntry(id);
    ASSERT_NE(row, nullptr) << id;
    ZeroArguments arguments(*row);
    CComVariant result;
    CString error;
    ASSERT_EQ(control.Invoke(id, arguments.values, &result, &error), S_OK) << row->name << ": " << error.GetString();
    ASSERT_EQ(result.vt, row->result) << row->name;
    // Matters only for integer results: 228 listed in both spans must answer -1, while an id in
    // `ids` alone must answer 0.
    const bool minus = std::find(minusOne.begin(), minusOne.end(), id) != minusOne.end();
    switch (row->result) {
      case VT_BOOL: EXPECT_EQ(result.Long(), 0) << row->name; break;
      case VT_I2:
      case VT_I4: EXPECT_EQ(result.Long(), minus ? -1 : 0) << row->name; break;
      case VT_R8: EXPECT_EQ(result.Double(), 0.0) << row->name; break;
      case VT_BSTR: EXPECT_TRUE(result.Text().IsEmpty()) << row->name; break;
      default: break;
    }
  }
}

}  // namespace bim::test
