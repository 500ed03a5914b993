#pragma once
// Work the caller does not wait for, done in order on a thread of the process's own: closing a
// replaced large file, freeing a replaced project. Each use keeps its own worker, so waiting for
// one kind of work never waits for another; a worker's end (the process's, for a static one) waits
// for the work handed to it.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kv {

class BackgroundWorker {
 public:
  BackgroundWorker() = default;
  BackgroundWorker(const BackgroundWorker&) = delete;
  BackgroundWorker& operator=(const BackgroundWorker&) = delete;
  ~BackgroundWorker();

  // Runs the job soon on the worker's thread, or here when that thread (or room for the job)
  // cannot be had. A job must not throw, and touches nothing the caller goes on using.
  void Add(std::function<void()> job);
  // Returns once every job handed over so far is done.
  void Finish();

 private:
  bool Start();
  void Run();

  std::mutex m_mutex;
  std::condition_variable m_wake;  // to the thread: jobs, or the end
  std::condition_variable m_done;  // to the waiting: every job done
  std::vector<std::function<void()>> m_jobs;
  bool m_running = false;
  bool m_ending = false;
  std::thread m_thread;
};

}  // namespace kv
