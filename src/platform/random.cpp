#include "platform/random.h"

namespace tallimo {

float FixedSeedRandom::next()
{
    // xorshift32 on a fixed start; the top 24 bits make an exact single-precision fraction.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

namespace {
std::unique_ptr<RandomSource>& source()
{
    static std::unique_ptr<RandomSource> s = std::make_unique<FixedSeedRandom>();
    return s;
}
} // namespace

float Rnd() { return source()->next(); }

std::unique_ptr<RandomSource> installRandomSource(std::unique_ptr<RandomSource> s)
{
    source().swap(s);
    return s;
}

} // namespace tallimo
