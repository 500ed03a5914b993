// Stand-ins for the host's 3D control and online-services control, created by class id: each
// records the calls it receives, which a test reads back through method 1000, and gives the
// answers a test prepared through method 1001.
#include "Platform/Com/Dispatch.h"
#include "Platform/Core/Export.h"

namespace {

constexpr const char* k3DClassId = "{0E5B7A1C-0000-4000-8000-000000000043}";
constexpr const char* kServicesClassId = "{0E5B7A1C-0000-4000-8000-000000000015}";
constexpr DISPID kDispCalls = 1000;
constexpr DISPID kDispPrepare = 1001;

// One class serves both class ids, so a single table answers the methods of either control. Each
// object keeps its own log and its own prepared answers.
class CRecordingCtrl : public kv::CDispatchObject {
 public:
  std::span<const kv::DispatchEntry> DispatchTable() const override;

  BOOL DescribePixelFormatDialog(LONG owner) {
    // A log entry is the method number, the arguments in brackets and a semicolon. The owner is
    // reduced to 0 or 1, because a handle's value changes from run to run: any non-zero owner logs
    // "43(1);".
    m_calls.AppendFormat("43(%d);", int(owner != 0));
    return TRUE;
  }
  void RequestUpdate(const CString& path, const CString& shortName, const CString& appName, const CString& installed,
                     const CString& available) {
    m_calls.AppendFormat("19(%s|%s|%s|%s|%s);", path.GetString(), shortName.GetString(), appName.GetString(),
                         installed.GetString(), available.GetString());
  }
  // Method 15: the available version, "" for a FALSE answer.
  BOOL QueryVersion(const CString& query, CString* version, CString* other) {
    m_calls.AppendFormat("15(%s);", query.GetString());
    *version = m_version;
    *other = "other";
    return !m_version.IsEmpty();
  }
  // Method 28: turns the flag over and answers the prepared texts; "" for a FALSE answer.
  BOOL Download(const CString& path, const CString& code, VARIANT_BOOL* autoCheck, CString* first, CString* second,
                CString* third, CString* fourth) {
    // The flag is logged as it arrived, before it is turned over below.
    m_calls.AppendFormat("28(%s|%s|%d);", path.GetString(), code.GetString(), int(*autoCheck != VARIANT_FALSE));
    // The call is already in the log here, but a FALSE answer leaves the flag and the four texts
    // untouched.
    if (m_download.IsEmpty()) return FALSE;
    *autoCheck = *autoCheck ? VARIANT_FALSE : VARIANT_TRUE;
    *first = m_download;
    *second = m_download + "-2";
    *third = "3";
    *fourth = "4";
    return TRUE;
  }
  CString Calls() { return m_calls; }
  // Both answers are replaced together and stay until the next call, so passing "" for one of them
  // turns that method back to answering FALSE.
  void Prepare(const CString& version, const CString& download) {
    m_version = version;
    m_download = download;
  }

 private:
  CString m_calls;
  CString m_version;
  CString m_download;
};

// Each type list follows the bound method's parameters in order, with VT_BYREF for those passed by
// pointer. A changed signature needs its row changed too.
const kv::DispatchEntry kTable[] = {
    {43, "DescribePixelFormatDialog", VT_BOOL, {VT_I4}, KV_DISP_METHOD(CRecordingCtrl::DescribePixelFormatDialog)},
    {19, "SolicitarActualizacion", VT_EMPTY, {VT_BSTR, VT_BSTR, VT_BSTR, VT_BSTR, VT_BSTR},
     KV_DISP_METHOD(CRecordingCtrl::RequestUpdate)},
    {15, "ConsultarVersion", VT_BOOL, {VT_BSTR, VT_BSTR | VT_BYREF, VT_BSTR | VT_BYREF},
     KV_DISP_METHOD(CRecordingCtrl::QueryVersion)},
    {28, "DescargarActualizacion", VT_BOOL,
     {VT_BSTR, VT_BSTR, VT_BOOL | VT_BYREF, VT_BSTR | VT_BYREF, VT_BSTR | VT_BYREF, VT_BSTR | VT_BYREF, VT_BSTR | VT_BYREF},
     KV_DISP_METHOD(CRecordingCtrl::Download)},
    {kDispCalls, "Calls", VT_BSTR, {}, KV_DISP_METHOD(CRecordingCtrl::Calls)},
    {kDispPrepare, "Prepare", VT_EMPTY, {VT_BSTR, VT_BSTR}, KV_DISP_METHOD(CRecordingCtrl::Prepare)},
};

std::span<const kv::DispatchEntry> CRecordingCtrl::DispatchTable() const { return kTable; }

}  // namespace

// Each call with a known id makes a new object with an empty log; any other id gives null.
KV_EXPORT kv::CDispatchObject* kvCreateControl(const char* classId) {
  const CString id(classId);
  return id == k3DClassId || id == kServicesClassId ? new CRecordingCtrl : nullptr;
}
