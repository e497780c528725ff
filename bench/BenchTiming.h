// Timing helpers shared by the benchmarks that time frames themselves.
#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

// CPU time of the calling thread, which a busy machine disturbs less than wall time.
inline double ThreadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The middle value; the mean of the two middle ones for an even count; 0 for none.
inline double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

}  // namespace bench
