// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/MusicLimiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform::media {
namespace {
// The gain comes back by this factor over each 1024 samples (512 stereo frames), whatever the buffer.
constexpr float kRecovery = 1.08f;
constexpr float kRecoverySamples = 1024.0f;
} // namespace

void MusicLimiter::process(int16_t* samples, size_t count) {
    int loudest = 0;
    for (size_t i = 0; i < count; ++i)
        loudest = std::max(loudest, std::abs(int{samples[i]}));
    const float allowed = loudest > ceiling_ ? float(ceiling_) / float(loudest) : 1.0f;
    const float recovery = std::pow(kRecovery, float(count) / kRecoverySamples);
    gain_ = std::min({1.0f, gain_ * recovery, allowed});
    if (gain_ >= 1.0f)
        return;
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>(float(samples[i]) * gain_);
}

} // namespace platform::media
