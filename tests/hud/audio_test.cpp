/*
 * Checks two audio managers by their effects: the mixer one by the clips that are audible, the
 * pooled one by the player objects left in the scene.
 */
#include "hud/audio/mixer_audio_manager.h"
#include "hud/audio/pooled_audio_manager.h"
#include "support/engine_test.h"

namespace brim::hud {
namespace {

using namespace testing;
using AudioTest = test::EngineTest;

TEST_F(AudioTest, CurrentMusicIsNotStartedAgainAndBusesAndMutesSilence) {
    MixerAudioManager audio;
    audio.PlayMusic(AudioMap::Background);
    audio.PauseMusic();
    // The paused track is still the current one, so this neither restarts nor resumes it. After
    // StopMusic the same request plays.
    audio.PlayMusic(AudioMap::Background);
    audio.PlaySound("");
    EXPECT_THAT(Mixer::Current().Audible(), IsEmpty());

    audio.StopMusic();
    audio.PlayMusic(AudioMap::Background);
    audio.PlaySound(AudioMap::PopupOpen);
    audio.PlaySound(AudioMap::Coloring);
    audio.StopAllSoundsInBus(AudioTags::Popup);
    EXPECT_THAT(Mixer::Current().Audible(), ElementsAre("music/Background", "sounds/Coloring"));

    audio.SetIsSoundMuted(true);
    audio.SetIsMusicMuted(true);
    audio.PlaySound(AudioMap::PopupOpen);
    EXPECT_THAT(Mixer::Current().Audible(), IsEmpty());
}

TEST_F(AudioTest, PooledManagerBoundsItsPoolsAndEndsItsTokens) {
    using namespace pooled;
    AudioManager audio(std::make_shared<AudioList>(AudioList{{{"tap", AudioType::Sfx, "sounds/Coloring", 0.8f}}}),
                       std::make_shared<AudioSettings>(AudioSettings{.SfxSourcesMax = 2}));
    // Steps one frame before counting, so players on their way out are gone.
    const auto players = [this] { return Step(), Scenes::World().GetAllInChildren<AudioSourcePlayer>(); };

    for (int count = 0; count < 5; ++count) {
        audio.PlaySound("tap", "once", PlayType::Independent, false);
    }
    // Asks for a loop: had it been accepted, a player would outlast the five seconds below.
    audio.PlaySound("tap", "refused", PlayType::IfNotPlaying, true);
    EXPECT_THAT(players(), SizeIs(3));
    RunFor(5);
    EXPECT_THAT(players(), IsEmpty());

    audio.PlaySound("tap", "loop", PlayType::StopAndPlay, true);
    // The mask falls to 1 - 1/2 = 0.5 in its one second and holds there; times the clip's 0.8 that
    // is 0.4.
    audio.AddDynamicVolumeMask("loop", std::make_shared<VolumeMask>(), [](float t) { return 1 - t / 2; }, 1, true);
    RunFor(5);
    EXPECT_FLOAT_EQ(players().at(0)->Source().Volume(), 0.4f);
    audio.StopSounds("loop", true);
    EXPECT_THAT(players(), IsEmpty());
}

}  // namespace
}  // namespace brim::hud
