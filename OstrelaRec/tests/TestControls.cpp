// Stand-ins for the host's 3D control and online-services control, created by class id: each
// records the calls it receives, which a test reads back through method 1000.
#include "Platform/Com/Dispatch.h"
#include "Platform/Core/Export.h"

namespace {

constexpr const char* k3DClassId = "{0E5B7A1C-0000-4000-8000-000000000043}";
constexpr const char* kServicesClassId = "{0E5B7A1C-0000-4000-8000-000000000015}";
constexpr DISPID kDispCalls = 1000;

class CRecordingCtrl : public kv::CDispatchObject {
 public:
  std::span<const kv::DispatchEntry> DispatchTable() const override;

  BOOL DescribePixelFormatDialog(LONG owner) {
    m_calls.AppendFormat("43(%d);", int(owner != 0));
    return TRUE;
  }
  void RequestUpdate(const CString& path, const CString& shortName, const CString& appName, const CString& installed,
                     const CString& available) {
    m_calls.AppendFormat("19(%s|%s|%s|%s|%s);", path.GetString(), shortName.GetString(), appName.GetString(),
                         installed.GetString(), available.GetString());
  }
  CString Calls() { return m_calls; }

 private:
  CString m_calls;
};

const kv::DispatchEntry kTable[] = {
    {43, "DescribePixelFormatDialog", VT_BOOL, {VT_I4}, KV_DISP_METHOD(CRecordingCtrl::DescribePixelFormatDialog)},
    {19, "SolicitarActualizacion", VT_EMPTY, {VT_BSTR, VT_BSTR, VT_BSTR, VT_BSTR, VT_BSTR},
     KV_DISP_METHOD(CRecordingCtrl::RequestUpdate)},
    {kDispCalls, "Calls", VT_BSTR, {}, KV_DISP_METHOD(CRecordingCtrl::Calls)},
};

std::span<const kv::DispatchEntry> CRecordingCtrl::DispatchTable() const { return kTable; }

}  // namespace

KV_EXPORT kv::CDispatchObject* kvCreateControl(const char* classId) {
  const CString id(classId);
  return id == k3DClassId || id == kServicesClassId ? new CRecordingCtrl : nullptr;
}
