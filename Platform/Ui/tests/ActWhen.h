#pragma once
// What a test does inside a loop it does not run itself (a modal dialog's, a popup menu's), once
// that loop shows what the test waits for: a timer only looks for it, and acts once.
#include <wx/timer.h>

#include <functional>

namespace kv::test {

class ActWhen : public wxTimer {
 public:
  ActWhen(std::function<bool()> ready, std::function<void()> act) : m_ready(std::move(ready)), m_act(std::move(act)) {
    Start(20);
  }
  void Notify() override {
    if (!m_ready()) return;
    Stop();
    m_act();
  }

 private:
  std::function<bool()> m_ready;
  std::function<void()> m_act;
};

}  // namespace kv::test
