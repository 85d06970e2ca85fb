#pragma once

#include "engine/core/Ambient.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace zolvane {

/// The only source of unseeded chance. The game never seeds it; tests do, so that a failure replays exactly.
class RandomSource : public Ambient<RandomSource> {
public:
    explicit RandomSource(std::optional<std::uint32_t> seed = {});
    ~RandomSource();

    /// In [min, maxExclusive); min when that range is empty.
    int Range(int min, int maxExclusive);
    /// In [min, max].
    float Range(float min, float max);
    /// In [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    struct Generator;
    std::unique_ptr<Generator> _generator;
};

inline int RandomRange(int min, int maxExclusive) {
    return RandomSource::Current().Range(min, maxExclusive);
}

inline float RandomRange(float min, float max) {
    return RandomSource::Current().Range(min, max);
}

inline float RandomValue() {
    return RandomSource::Current().Value();
}

} // namespace zolvane
