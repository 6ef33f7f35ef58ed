/*
 * Drives the game with random touches, clock jumps, resizes and server faults, and checks at
 * intervals that it comes back to a state where something can be pressed. One seeded generator
 * supplies the choices, so a seed and an input count describe a run. PlayAtRandom draws the inputs
 * through MakeInput, pauses after each 250 for ComesToRest and the console check, and restarts the
 * game after each 5000. The three tests differ only in the player they begin with.
 */
#include <cstdlib>
#include <random>

#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "engine/text/number_format.h"
#include "engine/ui/button.h"
#include "frame/controllers/scene_context.h"
#include "progress/models/resource_models.h"
#include "support/homestead_test.h"

namespace brim {
namespace {

using Fault = localserver::LocalServer::Fault;

// The fallback serves only when the variable is unset; one that is set but empty still goes to
// ParseInt.
int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? ParseInt(text).value() : fallback;
}

// Presses, slides and upsets the game at random. BRIM_SEED and BRIM_INPUTS choose the run.
class RandomPlayTest : public test::HomesteadTest {
protected:
    // Gives 0 to limit - 1, so limit must be above zero. A call added or removed anywhere shifts
    // all later draws, and an old seed then plays a different run.
    int Below(int limit) { return static_cast<int>(_random() % limit); }
    Vec2 Anywhere() { return {Below(screen::Size().x), Below(screen::Size().y)}; }

    static std::vector<std::shared_ptr<PointerListener>> Pressables() {
        auto listeners = Scenes::World().GetAllInChildren<PointerListener>();
        std::erase_if(listeners, [](const auto& each) { return !each->IsActiveAndEnabled(); });
        return listeners;
    }

    // Most of a screen is sky: aimed taps get further.
    Vec2 OnSomeButton() {
        auto buttons = Scenes::World().GetAllInChildren<ui::Button>();
        std::erase_if(buttons, [](const auto& each) { return !each->IsActiveAndEnabled(); });
        // Asking for a non-empty list first keeps Below from dividing by zero. A spot counts only
        // if the hit test returns the very button drawn, which rules out covered ones; after six
        // misses any point will do.
        for (int attempt = 0; attempt < 6 && !buttons.empty(); ++attempt) {
            const auto& button = buttons[Below(static_cast<int>(buttons.size()))]->Owner();
            if (const Vec2 spot = screen::FromWorld(button.WorldRect().Center()); input::HitTest(spot) == &button) {
                return spot;
            }
        }
        return Anywhere();
    }

    void Touch(int finger) {
        // Half of the draws move the finger. Presses and releases are not paired, so a finger may
        // be pressed twice or released without a press.
        switch (Below(4)) {
            case 0: input::Press(finger, Anywhere()); break;
            case 1: input::Release(finger, Anywhere()); break;
            default: input::Move(finger, Anywhere());
        }
    }

    void Upset() {
        // None fills three of the five places, so a draw clears the fault more often than it sets
        // one.
        constexpr std::array kFaults = {Fault::None, Fault::None, Fault::None, Fault::Fail, Fault::Garbage};
        switch (Below(6)) {
            case 0: Runtime::Current().SetFocus(Below(3) > 0); break;
            case 1: Runtime::Current().SetPaused(Below(3) == 0); break;
            case 2: screen::SetSize({270 + Below(1400), 480 + Below(900)}); break;
            case 3:
                // One jump in four spans -1000 to 4999 minutes, so the clock may also run
                // backwards; the others add 0 to 29.
                game_clock::SetNow(DateTime::Now().AddMinutes(Below(4) == 0 ? Below(6000) - 1000 : Below(30)));
                break;
            case 4: Server->SetFault(kFaults[Below(kFaults.size())]); break;
            default: input::ReleaseBackKey();
        }
    }

    // Any move may land on a widget that leaves the scene.
    bool IsColoring() const {
        return Scenes::IsLoaded(3) && frame::SceneContextProvider::Container() && IsOnTileScreen();
    }

    void MakeInput() {
        // Of 100 rolls, 0-24 click, 25-89 touch, 90-92 turn the wheel, 93-95 upset and 96-99
        // colour. A roll of 97 away from a tile makes no input at all.
        if (const int roll = Below(100); roll < 25) {
            const Vec2 spot = roll < 15 ? OnSomeButton() : Anywhere();
            // An earlier Touch may have left finger 0 down; releasing it first makes the press a
            // new one.
            input::Release(0, spot);
            input::Press(0, spot);
            input::Release(0, spot);
            Step();
            Step();
        } else if (roll < 90) {
            Touch(roll < 85 ? 0 : 1);
        } else if (roll < 93) {
            input::Wheel(Anywhere(), static_cast<float>(Below(7) - 3));
        } else if (roll < 96) {
            Upset();
        } else if (IsColoring()) {
            LetGo();
            for (int moves = Below(30); moves > 0 && IsColoring() && MakeTileMove(); --moves) {
            }
        }
        // Two times in three no time is added here, so several touches can arrive between two
        // steps.
        if (Below(3) == 0) {
            Step(TimeSpan::FromMilliseconds(10 + Below(200)));
        }
    }

    void LetGo() {
        input::Release(0, {});
        input::Release(1, {});
        Step();
    }

    // Left alone, the game must come to where something can be pressed.
    bool ComesToRest() {
        LetGo();
        // Looks before it waits, then runs five steps of 200 ms: at most 60 rounds, or 60 seconds
        // of game time.
        for (int second = 0; second < 60; ++second) {
            const bool covered = IsShowing("LoadingScreenView") || IsShowing("SpinnerScreenView");
            if (!covered &&
                std::ranges::any_of(Pressables(), [](const auto& each) { return SpotOn(each->Owner()).has_value(); })) {
                return true;
            }
            for (int step = 0; step < 5; ++step) {
                Step(TimeSpan::FromMilliseconds(200));
            }
        }
        Screenshot("stuck-" + std::to_string(_seed));
        return false;
    }

    void PlayAtRandom(int inputs) {
        // Counting from 1 puts the first check after input 250. The default 750 inputs give three
        // checks and no restart.
        for (int input = 1; input <= inputs; ++input) {
            if (auto* cheats = FindShowing("DebugPanel")) {
                cheats->SetActive(false);
            }
            MakeInput();
            if (input % 250 == 0) {
                ASSERT_TRUE(ComesToRest()) << "stuck after input " << input;
                // A server that fails is logged, and that is in order. What nobody catches is not.
                using testing::HasSubstr;
                ASSERT_THAT(TakeConsoleErrors(),
                            testing::Each(testing::Not(testing::AnyOf(HasSubstr("Unhandled"), HasSubstr("Cant create"),
                                                                      HasSubstr("cannot go on")))))
                    << "after input " << input;
            }
            if (input % 5000 == 0) {
                // The fault is cleared first, so that the relaunch meets a working server.
                Server->SetFault(Fault::None);
                QuitAndPlayAgain();
                Get<progress::ICoinsModel>()->AddCoins(Below(3000), true);
            }
        }
        TolerateErrors("|ERROR|");
    }

    // Must stay above _random and _trace: members are initialised in the order of declaration, and
    // both read it.
    const int _seed = Setting("BRIM_SEED", 1);
    const int _inputs = Setting("BRIM_INPUTS", 750);
    std::mt19937 _random{static_cast<std::uint32_t>(_seed)};
    // Lives as long as the fixture, so a failure in the test body also prints the seed needed to
    // repeat it.
    const testing::ScopedTrace _trace{__FILE__, __LINE__, "BRIM_SEED=" + std::to_string(_seed)};
};

TEST_F(RandomPlayTest, NewPlayerIsNeverStuck) {
    Play();
    PlayAtRandom(_inputs);
}

TEST_F(RandomPlayTest, SeasonedPlayerIsNeverStuck) {
    // These draws come from the same generator, so the inputs that follow differ from the new
    // player's under the same seed.
    game_clock::SetNow(DateTime::Now().AddDays(Below(365)));
    PlayWithoutTutorial(12 + Below(150));
    PlayAtRandom(_inputs);
}

TEST_F(RandomPlayTest, HomesteadPlayerIsNeverStuck) {
    EnterHomestead();
    Tokens()->UpdateAmount(5000, true);
    PlayAtRandom(_inputs);
}

}  // namespace
}  // namespace brim
