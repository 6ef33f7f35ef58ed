#pragma once

#include "engine/data/json.h"
#include "engine/kit/kit.h"
#include "engine/ui/canvas.h"
#include "hud/panels/top_panel_controller.h"
#include "net/account/game_session.h"
#include "net/communication_settings.h"
#include "platform/ad_network.h"
#include "platform/preference_store.h"
#include "progress/store/local_player_progress_data_service.h"
#include "support/controller_test.h"
#include "support/fake_analytics.h"
#include "support/fake_audio.h"
#include "support/idle_homestead.h"
#include "support/test_hud.h"
#include "support/test_progress.h"

namespace brim::hud {

// The panels and popups over the real progress services, for a player who is past the tutorial.
class HudTest : public test::ControllerTest {
protected:
    static constexpr auto kMapId = "1_OutDoor";

    HudTest() {
        Progress.Record().TutorialActive = false;
        Progress.Game->SetCurrentMapDescription(std::make_shared<core::MapDescription>(kMapId));
        Application().BindInstance(net::CommunicationSettings::ForServer("http://game.test/"));
        ui::AddCanvas(Scenes::Persistent(), "Sky", kit::Order(kit::Layer::Background)).Add<ui::Box>(theme::Sky);
        test::InstallHud(Application(), Scene());
        test::InstallIdleHomestead(Application());
        Network = Application().Resolve<platform::AdNetwork>();

        // Nothing falls due unless a test moves the clock.
        const auto economy = Application().Resolve<progress::IOnlineEconomyModel>();
        economy->SetEnergyUpdateDate(DateTime::Now().AddHours(1));
        economy->SetHarvestingUpdateDate(DateTime::Now().AddHours(100));
        TopPanel = Root().CreateAndStart<TopPanelController>();
    }

    static std::string TextOf(std::string_view path) { return GetShowing(path).GetInChildren<ui::Label>()->Text(); }
    static std::string Counter(const std::string& name) { return TextOf("TopPanelView/" + name + "/Amount"); }
    static void PassHours(double hours) { game_clock::SetNow(DateTime::Now().AddHours(hours)); }

    // What a kill would leave of the stored values: only what has reached the file, read through a second
    // connection. The connection reads the whole file as it opens, so values read from one are of one moment.
    class File {
    public:
        explicit File(const std::filesystem::path& folder) : _store(folder / "preferences") {}

        template <class T>
        T Read(const std::string& key) const {
            return FromJsonText<T>(_store.GetString(key, "{}"));
        }
        progress::PlayerProgressData Progress() const {
            return Read<progress::PlayerProgressData>(progress::LocalPlayerProgressDataService::ProgressPlayerPrefKey);
        }

    private:
        platform::PreferenceStore _store;
    };
    File InFile() const { return File(DataFolder()); }

    // Waits for the button to show and its popup to settle, takes a picture if asked, and taps it.
    void Press(std::string_view path, const std::string& picture = {}) {
        ASSERT_TRUE(RunUntil([&] { return IsShowing(path); })) << path;
        RunFor(0.4);
        if (!picture.empty()) {
            Screenshot(picture);
        }
        Tap(path);
    }

    test::TestProgress Progress{Application()};
    const std::shared_ptr<test::FakeAudio> Audio = Provide<test::FakeAudio, IAudioManager, IViewAudioManager>();
    const std::shared_ptr<test::FakeAnalytics> Analytics =
        Provide<test::FakeAnalytics, services::IAnalyticsService, services::IPopupAnalytics>();
    const std::shared_ptr<net::GameSession> Session = Provide<net::GameSession, net::GameSession>();
    std::shared_ptr<platform::AdNetwork> Network;
    std::shared_ptr<TopPanelController> TopPanel;
};

}  // namespace brim::hud
