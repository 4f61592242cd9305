#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace nursery::bench {

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The time that `percent` of the times are at most.
inline double Percentile(std::vector<double> times, int percent) {
    std::ranges::sort(times);
    return times[times.size() * percent / 100];
}

inline double Median(std::vector<double> times) {
    return Percentile(std::move(times), 50);
}

}  // namespace nursery::bench
