/*
 * Makes a faster or slower copy of a clip by resampling its decoded samples; the clip passed in is
 * left as it was.
 */
#include "engine/audio/pitch.h"

#include <algorithm>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

namespace brim::engine {
namespace {

// The mixer plays at one rate only, so the samples are converted as if they had been recorded at another.
std::shared_ptr<Mix_Chunk> Resampled(const Mix_Chunk& chunk, float pitch) {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // With a device rate of 44100 and a pitch of 2, the samples are declared as 88200 Hz.
    // Converting them to 44100 halves their number, so they play in half the time.
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(format, channels, static_cast<int>(rate * pitch), format, channels, rate),
        SDL_FreeAudioStream);
    if (!stream || SDL_AudioStreamPut(stream.get(), chunk.abuf, static_cast<int>(chunk.alen)) != 0) {
        return nullptr;
    }
    // The converter may hold back its last samples until flushed, and the size taken next must
    // include them.
    SDL_AudioStreamFlush(stream.get());
    const auto bytes = std::make_shared<std::vector<Uint8>>(SDL_AudioStreamAvailable(stream.get()));
    SDL_AudioStreamGet(stream.get(), bytes->data(), static_cast<int>(bytes->size()));
    // The chunk only points into `bytes`; the deleter's capture keeps that buffer alive as long as
    // the chunk.
    return {new Mix_Chunk{0, bytes->data(), static_cast<Uint32>(bytes->size()), MIX_MAX_VOLUME},
            [bytes](Mix_Chunk* resampled) { delete resampled; }};
}

}  // namespace

std::shared_ptr<AudioClip> AtPitch(const std::shared_ptr<AudioClip>& clip, float pitch) {
    if (pitch == 1) {
        return clip;
    }
    // Clamped before both uses, so samples and length agree: a pitch of 16 counts as 8, and 4
    // seconds become 0.5.
    pitch = std::clamp(pitch, 0.125f, 8.0f);
    return std::make_shared<AudioClip>(clip->Path, clip->Samples ? Resampled(*clip->Samples, pitch) : nullptr,
                                       clip->Length / pitch);
}

}  // namespace brim::engine
