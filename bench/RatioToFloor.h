#pragma once
// Times a case and its floor (the least work that gives the same answer, measured in the same
// run) and reports their quotient as the `ratio_to_floor` counter: on a shared machine the
// ratio holds where the times do not.
#include <benchmark/benchmark.h>

#include <chrono>

class CRatioToFloor {
 public:
  // Runs the case, timed by the benchmark as well; answers its seconds, for a second floor.
  template <class Work>
  double Case(Work&& work) {
    const double seconds = Seconds(work);
    m_caseSeconds += seconds;
    return seconds;
  }
  // A case timed by the caller, for work that ends inside a call that goes on (a window shown by a
  // call that runs until it closes); the caller keeps the rest out of the benchmark's timing.
  void CaseSeconds(double seconds) { m_caseSeconds += seconds; }
  // A floor timed by another program, which alone knows where its work starts and ends (an
  // interpreter's start left out); the caller keeps the call out of the benchmark's timing.
  void FloorSeconds(double seconds) { m_floorSeconds += seconds; }
  // Runs the floor outside the benchmark's timing.
  template <class Work>
  void Floor(benchmark::State& state, Work&& work) {
    state.PauseTiming();
    m_floorSeconds += Seconds(work);
    state.ResumeTiming();
  }
  // A case with two floors reports the second under names of its own.
  void Report(benchmark::State& state, const char* ratioName = "ratio_to_floor",
              const char* floorName = "floor_ms") const {
    if (m_floorSeconds <= 0) return;
    state.counters[ratioName] = m_caseSeconds / m_floorSeconds;
    state.counters[floorName] = 1e3 * m_floorSeconds / double(state.iterations());
  }

 private:
  template <class Work>
  static double Seconds(Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  double m_caseSeconds = 0;
  double m_floorSeconds = 0;
};

// Runs the two in an order that swaps on every call: whichever draws second runs some 10 % slower,
// so they take turns at going first.
template <class First, class Second>
void RunInTurns(bool& firstGoesFirst, First&& first, Second&& second) {
  if (firstGoesFirst) {
    first();
    second();
  } else {
    second();
    first();
  }
  firstGoesFirst = !firstGoesFirst;
}
