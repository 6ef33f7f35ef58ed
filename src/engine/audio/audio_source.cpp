/*
 * Loads WAV clips and plays them through SDL_mixer, either as samples on a channel or as a music
 * stream. The playing position is reckoned from the real-time clock, not asked of the mixer, so a
 * source that gets no device or channel still runs silently and ends on time. Play, UnPause and
 * SetTime all start sound through one method, which first silences the source and then begins at
 * the stored position. Channels and the stream are shared between sources, so halting and volume
 * changes first check who owns them.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/per_run.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"

namespace brim::engine {
namespace {

constexpr int kFramesPerSecond = 44100;
// Two channels of 16-bit samples, as the device is opened below. SDL_mixer converts loaded samples
// to the device's format, so lengths and offsets can be computed from these constants.
constexpr int kBytesPerFrame = 4;
constexpr int kChannels = 40;

// Every clip holds the device, which so closes last.
struct Device {
    Device() {
        IsOpen = !game_clock::IsDrivenByHand() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudioDevice(kFramesPerSecond, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
        if (IsOpen) {
            Mix_AllocateChannels(kChannels);
        }
    }
    ~Device() {
        if (IsOpen) {
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool IsOpen;
};

struct Output {
    std::shared_ptr<Device> Speakers = std::make_shared<Device>();
    _Mix_Music* Streaming = nullptr;  // The device plays one stream at a time.
};

float LengthOf(const std::filesystem::path& wav) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(wav.c_str(), &format, &samples, &bytes)) {
        // A source that does not loop treats a clip of length 0 as ended at once.
        return 0;
    }
    SDL_FreeWAV(samples);
    // At 44100 Hz, stereo and 16 bits, a second takes 44100 * 2 * 16 / 8 = 176400 bytes, so 352800
    // bytes last 2 seconds.
    return static_cast<float>(bytes) / (format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8);
}

// The mixer cannot seek, so it gets the samples from that point on; for a loop, followed by those before it.
std::shared_ptr<Mix_Chunk> StartingAt(const std::shared_ptr<Mix_Chunk>& whole, float seconds, bool loops) {
    // Seconds become whole frames before they become bytes, so the offset does not split a sample:
    // 0.5 seconds gives 22050 frames, or 88200 bytes. A position past the end is cut to the clip's
    // length.
    const auto skipped =
        std::min<Uint32>(static_cast<Uint32>(seconds * kFramesPerSecond) * kBytesPerFrame, whole->alen);
    if (skipped == 0) {
        // Even a start at 0 gets a chunk of its own, because OwnsChannel tells sounds apart by the
        // chunk's address. The deleter's capture keeps the borrowed samples alive.
        return {new Mix_Chunk{0, whole->abuf, whole->alen, MIX_MAX_VOLUME}, [whole](Mix_Chunk* part) { delete part; }};
    }
    const auto turned = std::make_shared<std::vector<Uint8>>(whole->alen);
    // With 400 bytes and 100 skipped, a loop plays bytes 100 to 399 and then 0 to 99. Without a
    // loop the length is cut to 300, so the earlier part is not heard.
    std::rotate_copy(whole->abuf, whole->abuf + skipped, whole->abuf + whole->alen, turned->begin());
    return {new Mix_Chunk{0, turned->data(), whole->alen - (loops ? 0 : skipped), MIX_MAX_VOLUME},
            [whole, turned](Mix_Chunk* part) { delete part; }};
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path, bool streamed) {
    const auto file = resources::Locate(path, {".wav"});
    if (!file) {
        return nullptr;
    }
    const auto device = PerRun<Output>().Speakers;
    if (auto* music = streamed && device->IsOpen ? Mix_LoadMUS(file->c_str()) : nullptr) {
        const std::shared_ptr<Mix_Music> stream(music, [device](Mix_Music* closing) { Mix_FreeMusic(closing); });
        // SDL_mixer answers a negative duration when it cannot tell, which becomes 0 here.
        return std::make_shared<AudioClip>(std::string(path), nullptr,
                                           static_cast<float>(std::max(Mix_MusicDuration(music), 0.0)), stream);
    }
    auto* chunk = device->IsOpen ? Mix_LoadWAV(file->c_str()) : nullptr;
    if (!chunk) {
        // Without samples the clip is silent, but its length still lets a source keep time.
        return std::make_shared<AudioClip>(std::string(path), nullptr, LengthOf(*file));
    }
    const std::shared_ptr<Mix_Chunk> samples(chunk, [device](Mix_Chunk* closing) { Mix_FreeChunk(closing); });
    return std::make_shared<AudioClip>(std::string(path), samples,
                                       static_cast<float>(chunk->alen) / kBytesPerFrame / kFramesPerSecond);
}

void AudioSource::Play() {
    // A stopped source keeps a position given to SetTime; a playing or paused one starts over. A
    // sound that ran out still has the status Playing, so it starts over too.
    _position = _status == Status::Stopped ? _position : 0;
    Sound();
}

void AudioSource::Stop() {
    Silence();
    _status = Status::Stopped;
    _position = 0;
}

void AudioSource::Pause() {
    if (IsPlaying()) {
        // Time counts on from the stored position only while the status is Playing, so it must be
        // read before the status changes.
        _position = Time();
        _status = Status::Paused;
        Silence();
    }
}

void AudioSource::UnPause() {
    if (IsPaused()) {
        Sound();
    }
}

bool AudioSource::IsPlaying() const {
    // Nothing changes the status when a sound runs out; its end is worked out here from the time.
    return _status == Status::Playing && Clip && (Loops || Time() < Clip->Length);
}

float AudioSource::Time() const {
    if (_status != Status::Playing || !Clip || Clip->Length <= 0) {
        return _position;
    }
    const auto played = _position + static_cast<float>((game_clock::RealTime() - _since).TotalSeconds());
    // For a 3-second clip started at 1 second, 4 seconds later the sum is 5: a loop is at 2, and a
    // single play stays at 3.
    return Loops ? std::fmod(played, Clip->Length) : std::min(played, Clip->Length);
}

void AudioSource::SetTime(float seconds) {
    // Asked before the position changes, because the answer depends on it.
    const bool playing = IsPlaying();
    _position = std::max(seconds, 0.0f);
    if (playing) {
        Sound();
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    ApplyVolume();
}

void AudioSource::Sound() {
    Silence();
    _status = Status::Playing;
    _since = game_clock::RealTime();
    if (Clip && Clip->Stream) {
        _streaming = Clip->Stream;
        // Replacing the entry takes the stream from any other source, whose OwnsStream then
        // answers false.
        PerRun<Output>().Streaming = _streaming.get();
        Mix_VolumeMusic(0);
        if (Mix_PlayMusic(_streaming.get(), Loops ? -1 : 0) == 0 && _position > 0) {
            Mix_SetMusicPosition(_position);
        }
        ApplyVolume();
        return;
    }
    // The mixer answers -1 when no channel is free; the source then keeps time without sound.
    _channel = Clip && Clip->Samples ? Mix_GroupAvailable(-1) : -1;
    if (_channel >= 0) {
        // The volume first: a muted source must not be heard for a moment.
        Mix_Volume(_channel, 0);
        _sounding = StartingAt(Clip->Samples, _position, Loops);
        Mix_PlayChannel(_channel, _sounding.get(), Loops ? -1 : 0);
        ApplyVolume();
    }
}

void AudioSource::Silence() {
    if (OwnsChannel()) {
        Mix_HaltChannel(_channel);
    }
    if (OwnsStream()) {
        Mix_HaltMusic();
        PerRun<Output>().Streaming = nullptr;
    }
    // Released after the halt, since the mixer reads the chunk while it plays.
    _sounding = nullptr;
    _streaming = nullptr;
}

void AudioSource::ApplyVolume() const {
    const int volume = _muted ? 0 : static_cast<int>(_volume * MIX_MAX_VOLUME);
    if (OwnsChannel()) {
        Mix_Volume(_channel, volume);
    }
    if (OwnsStream()) {
        Mix_VolumeMusic(volume);
    }
}

// Once a sound has ended, its channel may have gone to another source.
bool AudioSource::OwnsChannel() const {
    // The chunk is tested first, as the channel may be -1. The mixer remembers a channel's last
    // chunk, so this can hold after the sound has ended, until the channel is used again.
    return _sounding && Mix_GetChunk(_channel) == _sounding.get();
}

// Another source may have started a stream of its own since.
bool AudioSource::OwnsStream() const {
    return _streaming && PerRun<Output>().Streaming == _streaming.get();
}

}  // namespace brim::engine
