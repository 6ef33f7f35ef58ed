/*
 * Drives the debug panel and the cheat popup by taps and typing, as a player would, and checks the
 * effect on the game's models or on a config. The first two tests open the panel in a running
 * game; the third creates the popup itself with a config of its own. Steps within a test build on
 * each other, so values left by one press are the start of the next.
 */
#include "devtools/panel/cheat_popup_controller.h"
#include "engine/input/input.h"
#include "engine/ui/text_field.h"
#include "homestead/model/homestead_models_contract.h"
#include "net/http/proxy_service.h"
#include "progress/economy/game_resources_config.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "support/controller_test.h"
#include "support/player_test.h"
#include "tiles/builder/tile_builder_model_contract.h"

namespace brim::devtools {
namespace {

using namespace testing;

class DebugPanelTest : public test::PlayerTest {
protected:
    // The tap comes first to give the field the focus. Typing adds to what the field already
    // holds, and the step lets the game take the input in.
    void TypeInto(std::string_view field, std::string text) {
        Tap(field);
        input::Type(std::move(text));
        Step();
    }
};

TEST_F(DebugPanelTest, ControlsChangeTheRunningGame) {
    Play();
    RunFor(1);
    Tap("bug");
    WaitFor("Expanded");
    Screenshot("debug-panel");

    // Zero comes first so that the coins a new player owns do not matter: 0 + 1000 - 250 = 750.
    Tap("Expanded/coin/Zero");
    Tap("Expanded/coin/+1000");
    TypeInto("Expanded/coin/Amount", "-250");
    Tap("Expanded/coin/Add");
    EXPECT_EQ(Get<progress::ICoinsModel>()->CoinsCollected(), 750);

    // The token row works on Homestead's balance.
    const auto tokens = Get<homestead::IHomesteadCurrencyModel>();
    // Gives Zero something to clear; if it did nothing, the sum below would come out 1000 too
    // high.
    Tap("Expanded/token/+1000");
    Tap("Expanded/token/Zero");
    Tap("Expanded/token/+1000");
    TypeInto("Expanded/token/Amount", "-250");
    Tap("Expanded/token/Add");
    EXPECT_EQ(tokens->Amount(), 750);

    // Emptied, the packs stay empty while the refill runs; each press adds ten, up to the cap.
    const auto packs = Get<progress::IPacksModel>();
    Tap("Expanded/pack/Zero");
    RunFor(2);
    EXPECT_EQ(packs->PacksCollected(), 0);
    Tap("Expanded/pack/+10");
    EXPECT_EQ(packs->PacksCollected(), 10);
    // Adding in full would make 20; the cap decides what is left of it.
    Tap("Expanded/pack/+10");
    EXPECT_EQ(packs->PacksCollected(), Get<progress::IGameModel>()->MaxEnergyAmount());

    // The panel keeps its size from tab to tab, so the tab buttons stay under the finger.
    const auto settingsTab = SpotOn(*FindShowing("Expanded/Settings"));
    Tap("Expanded/Features");
    EXPECT_EQ(SpotOn(*FindShowing("Expanded/Settings")), settingsTab);
    Tap("Fill layer");
    RunFor(2);
    EXPECT_EQ(Get<tiles::ITileBuilderModel>()->CurrentHeight(), 1);

    Tap("Expanded/Settings");
    // An unfinished address must not switch the proxy on; the digit typed next completes it.
    TypeInto("Proxy address", "127.0.0.");
    EXPECT_FALSE(Get<net::IProxyService>()->Enabled());
    TypeInto("Proxy address", "1");
    EXPECT_TRUE(Get<net::IProxyService>()->Enabled());
    // Deletes that digit, which takes the address back to the form that left the proxy off.
    TypeInto("Proxy address", "\b");

    Tap("Console");
    WaitFor("DebugConsole/Window");
    Screenshot("debug-console");
    EXPECT_THAT(TextsOnScreen(), Contains("20.0 ms a frame, 20.0 at worst"));
}

TEST_F(DebugPanelTest, TheCurrentTabIsMarkedAndSkippingTheTutorialSaysWhen) {
    Play();
    RunFor(1);
    Tap("bug");
    WaitFor("Expanded");
    // Gathers all the marked tabs, so that comparing with a single name also proves that the
    // others have lost their mark.
    const auto marked = [] {
        std::vector<std::string> tabs;
        for (const auto* tab : {"Cheats", "Features", "Settings"}) {
            if (IsShowing(std::string("Expanded/") + tab + "/Current")) {
                tabs.emplace_back(tab);
            }
        }
        return tabs;
    };
    EXPECT_THAT(marked(), ElementsAre("Cheats"));
    for (const auto* tab : {"Features", "Settings", "Features", "Cheats"}) {
        Tap(std::string("Expanded/") + tab);
        EXPECT_THAT(marked(), ElementsAre(tab));
    }
    Tap("Expanded/Features");
    Screenshot("debug-panel-features");
    EXPECT_THAT(TextsOnScreen(), Contains(HasSubstr("next launch")));
}

TEST_F(DebugPanelTest, CheatPopupAppliesAllOfItsValuesOrNone) {
    Play();
    const auto root = std::make_shared<test::TestRootController>();
    root->Initialize();
    root->Start();
    const auto config = std::make_shared<progress::GameResourcesConfig>();
    const auto cheat = root->CreateAndAddController<CheatPopupController>(config);
    // Lifts the popup above the rest of the screen so that the taps reach it.
    GetShowing("CheatPopup").SetSortingOrder(2000);
    for (const auto& field : GetShowing("CheatPopup").GetAllInChildren<ui::TextField>()) {
        // One field gets text that is not a number and the others a valid 30, so a popup that
        // applied values one by one would be caught.
        field->SetText(field->Owner().Name() == "Start coins" ? "x" : "30");
    }
    RunFor(0.5);

    Tap("Apply");
    Screenshot("cheat-popup");
    // Still the config's own value and not 30: the one bad field held back the good ones.
    EXPECT_EQ(config->MaxEnergyAmount, 12);

    // The backspace removes the x before the 9 is typed.
    TypeInto("Start coins", "\b9");
    Tap("Apply");
    EXPECT_TRUE(Await(cheat).Result().Submitted);
    // The field takes minutes and the config holds hours: 30 / 60 = 0.5.
    EXPECT_EQ(config->EnergyTimerPeriod, 0.5f);
    EXPECT_EQ(config->StartCoinsForNewUsers, 9);
}

}  // namespace
}  // namespace brim::devtools
