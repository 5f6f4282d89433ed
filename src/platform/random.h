#pragma once
// The one program-wide random generator: single-precision values 0 <= r < 1, a fixed
// seed at every start and never reseeded, so the same choices give the same exercises.
#include <memory>

namespace tallimo {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0; // 0 <= r < 1
};

// The generator the program runs with: 24 random bits per value.
class FixedSeedRandom final : public RandomSource {
public:
    float next() override;

private:
    unsigned int state_ = 0x50000u; // fixed seed
};

// Every draw of the program goes through here.
float Rnd();

// Replaces the source (tests install a scripted one); returns the previous one.
std::unique_ptr<RandomSource> installRandomSource(std::unique_ptr<RandomSource> source);

} // namespace tallimo
