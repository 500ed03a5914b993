#include "Platform/Core/BackgroundClose.h"

#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace kv {

namespace {

// Made at the first close handed over; its end, with the process's, waits for the closes left.
class Closer {
 public:
  ~Closer() {
    {
      std::lock_guard lock(m_mutex);
      m_ending = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable()) m_thread.join();
  }

  void Add(int fd) {
    std::unique_lock lock(m_mutex);
    if (!m_thread.joinable() && !Start()) {
      lock.unlock();
      ::close(fd);
      return;
    }
    m_fds.push_back(fd);
    lock.unlock();
    m_wake.notify_one();
  }

  void Finish() {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_fds.empty() && !m_closing; });
  }

 private:
  bool Start() {
    try {
      m_thread = std::thread([this] { Run(); });
      return true;
    } catch (const std::system_error&) {
      return false;
    }
  }

  void Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
      m_wake.wait(lock, [this] { return !m_fds.empty() || m_ending; });
      if (m_fds.empty()) return;
      std::vector<int> fds;
      fds.swap(m_fds);
      m_closing = true;
      lock.unlock();
      // Nothing was written through these: a failing close has nothing left to report.
      for (int fd : fds) ::close(fd);
      lock.lock();
      m_closing = false;
      m_done.notify_all();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_wake;  // to the thread: descriptors, or the end
  std::condition_variable m_done;  // to the waiting: every descriptor closed
  std::vector<int> m_fds;
  bool m_closing = false;
  bool m_ending = false;
  std::thread m_thread;
};

Closer& TheCloser() {
  static Closer closer;
  return closer;
}

}  // namespace

void CloseInBackground(int fd) { TheCloser().Add(fd); }

void FinishBackgroundCloses() { TheCloser().Finish(); }

}  // namespace kv
