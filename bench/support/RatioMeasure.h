// A benchmark's rounds timed by hand and reported as a ratio to a baseline measured in the same
// run, so the figure holds on a loaded machine.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace zr::bench {

// Times each round of state; counter = mean round time / Baseline() seconds, read after the rounds.
template <class Round, class Baseline>
void MeasureRatio(benchmark::State& State, const std::string& Counter, Baseline BaselineSeconds,
                  Round RunRound) {
  using Clock = std::chrono::steady_clock;
  double total = 0;
  for (auto _ : State) {
    const Clock::time_point start = Clock::now();
    RunRound();
    total += std::chrono::duration<double>(Clock::now() - start).count();
  }
  State.counters[Counter] = total / double(State.iterations()) / BaselineSeconds();
}

}  // namespace zr::bench
