#pragma once
// A host for the model-wide operations' tests: per event id, a function that answers the event's
// by-reference values (a host without one leaves the start values); every event is recorded in
// order with its plain values, its texts and the start values of its by-reference shorts.
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "Platform/Com/Dispatch.h"

struct CScriptedCall {
  DISPID id = 0;
  std::vector<double> values;  // plain numbers in order
  std::vector<CString> texts;
  std::vector<SHORT> starts;  // by-reference shorts as the document preset them
};

class CScriptedHost : public kv::IEventSink {
 public:
  using Answer = std::function<void(std::span<const CComVariant>)>;

  void OnEvent(DISPID id, std::span<const CComVariant> args) override {
    CScriptedCall call{id, {}, {}, {}};
    for (const CComVariant& arg : args) {
      if (arg.vt == (VT_I2 | VT_BYREF)) call.starts.push_back(*static_cast<SHORT*>(arg.Reference()));
      else if (arg.vt == VT_R8) call.values.push_back(arg.Double());
      else if (arg.vt == VT_BSTR) call.texts.push_back(arg.Text());
      else if (!(arg.vt & VT_BYREF)) call.values.push_back(arg.Long());
    }
    calls.push_back(call);
    if (const auto found = answers.find(id); found != answers.end()) found->second(args);
  }

  std::vector<DISPID> Ids() const {
    std::vector<DISPID> ids;
    for (const CScriptedCall& call : calls) ids.push_back(call.id);
    return ids;
  }
  std::vector<CScriptedCall> CallsOf(DISPID id) const {
    std::vector<CScriptedCall> found;
    for (const CScriptedCall& call : calls)
      if (call.id == id) found.push_back(call);
    return found;
  }
  // The answer function of an event that puts one value in its by-reference short at `index`
  // (counted among the event's arguments).
  static Answer Short(std::size_t index, SHORT value) {
    return [index, value](std::span<const CComVariant> args) { *static_cast<SHORT*>(args[index].Reference()) = value; };
  }
  template <typename T>
  static T* Ref(std::span<const CComVariant> args, std::size_t index) {
    return static_cast<T*>(args[index].Reference());
  }

  std::vector<CScriptedCall> calls;
  std::map<DISPID, Answer> answers;
};
