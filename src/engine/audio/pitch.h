#pragma once

#include "engine/audio/audio_source.h"

namespace brim::engine {

// The clip as it sounds when played that many times as fast, between an eighth and eight.
std::shared_ptr<AudioClip> AtPitch(const std::shared_ptr<AudioClip>& clip, float pitch);

}  // namespace brim::engine
