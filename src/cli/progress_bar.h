#pragma once
// A progress bar on standard error for long runs: drawn only on a terminal
// and only once the run has lasted a second, so short and piped runs stay
// quiet.
#include <chrono>
#include <string>

namespace tornelio::cli {

class ProgressBar {
 public:
  ProgressBar();
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // `done` in 0..1; `label` is shown after the bar.
  void Update(double done, const std::string& label);

 private:
  bool enabled_;
  bool drawn_ = false;
  int lastPercent_ = -1;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace tornelio::cli
