/*
 * Queues jobs for one thread, started by the first Add that manages to. One mutex guards the list
 * and both flags, while the jobs run unlocked, so Add need not wait for them.
 */
#include "Platform/Core/BackgroundWork.h"

#include <new>
#include <system_error>
#include <utility>

namespace kv {

BackgroundWorker::~BackgroundWorker() {
  {
    // Under the lock the flag cannot change between the thread's test and its sleep, which would
    // lose the wake-up and hang the join.
    std::lock_guard lock(m_mutex);
    m_ending = true;
  }
  m_wake.notify_one();
  if (m_thread.joinable()) m_thread.join();
}

void BackgroundWorker::Add(std::function<void()> job) {
  std::unique_lock lock(m_mutex);
  if (m_thread.joinable() || Start()) {
    try {
      m_jobs.push_back(std::move(job));  // a failed push leaves the job whole
      lock.unlock();
      m_wake.notify_one();
      return;
    } catch (const std::bad_alloc&) {
    }
  }
  lock.unlock();
  job();
}

void BackgroundWorker::Finish() {
  std::unique_lock lock(m_mutex);
  // An empty list is not enough: Run takes a whole batch out before running it.
  m_done.wait(lock, [this] { return m_jobs.empty() && !m_running; });
}

bool BackgroundWorker::Start() {
  try {
    m_thread = std::thread([this] { Run(); });
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

void BackgroundWorker::Run() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_wake.wait(lock, [this] { return !m_jobs.empty() || m_ending; });
    // The end counts only once the list is empty, so jobs still queued run first.
    if (m_jobs.empty()) return;
    std::vector<std::function<void()>> jobs;
    jobs.swap(m_jobs);
    m_running = true;
    lock.unlock();
    for (auto& job : jobs) job();
    jobs.clear();  // what the jobs hold goes here too, not under the lock
    lock.lock();
    m_running = false;
    m_done.notify_all();
  }
}

}  // namespace kv
