#include "draw.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace quiz {

double reseededRandom() {
    static std::random_device entropy;
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed{entropy(), entropy(), std::uint32_t(now), std::uint32_t(std::uint64_t(now) >> 32)};
    std::mt19937_64 generator(seed);
    // The top 53 bits as a fraction: every value is a double strictly below 1.
    return double(generator() >> 11) * 0x1.0p-53;
}

}  // namespace quiz
