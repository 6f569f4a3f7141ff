/*
 * Draws a one-line text bar on standard error and redraws it in place with a carriage return.
 * Update draws nothing when standard error is not a terminal or before a second has passed. It
 * also skips the redraw when the whole percent is unchanged. The destructor ends the line only if
 * something was drawn.
 */
#include "cli/progress_bar.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace tornelio::cli {
namespace {

constexpr auto kQuietTime = std::chrono::seconds(1);
constexpr int kWidth = 40;

}  // namespace

ProgressBar::ProgressBar()
    : enabled_(isatty(STDERR_FILENO) != 0), start_(std::chrono::steady_clock::now()) {}

ProgressBar::~ProgressBar() {
  if (drawn_) std::fputc('\n', stderr);
}

void ProgressBar::Update(double done, const std::string& label) {
  if (!enabled_ || std::chrono::steady_clock::now() - start_ < kQuietTime) return;
  // For example, done = 0.537 gives 53, and done = 1.4 is clamped to 100.
  const int percent = static_cast<int>(std::clamp(done, 0.0, 1.0) * 100.0);
  if (percent == lastPercent_ && drawn_) return;
  lastPercent_ = percent;
  // At 53 percent, 53 * 40 / 100 gives 21 '#' characters and 19 dots.
  const int filled = percent * kWidth / 100;
  std::fprintf(stderr, "\r[%s%s] %3d%% %s", std::string(filled, '#').c_str(),
               std::string(kWidth - filled, '.').c_str(), percent, label.c_str());
  std::fflush(stderr);
  drawn_ = true;
}

}  // namespace tornelio::cli
