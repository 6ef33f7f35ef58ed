#include <cmath>
#include <set>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "lobby/gallery/gallery_ui.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "support/player_test.h"
#include "tiles/builder/tile_builder_model_contract.h"
#include "tiles/data/game_data.h"
#include "tiles/data/map_data.h"

namespace brim {
namespace {

// The first week of a player who comes back for a quarter of an hour at 8, 12, 16 and 20 o'clock, from a Monday noon
// to the next. At a block a second the player opens tile after tile and colours it, watches every video that the game
// offers, and when it offers none waits with the game open until the packs or coins are there.
class EconomyWeek : public test::PlayerTest {
protected:
    enum class Kind { Coins, Packs };

    struct Shortage {
        int session = 0;
        Kind kind = Kind::Coins;
        bool byVideo = false;
        TimeSpan wait;
    };

    struct Session {
        DateTime start;
        double coins = 0;  // At the start, and at the end.
        double coinsAtEnd = 0;
        int packs = 0;
        int packsAtEnd = 0;
        int tiles = 0;
        int stars = 0;
    };

    static constexpr auto kPace = TimeSpan::FromSeconds(1);
    static constexpr auto kSessionLength = TimeSpan::FromMinutes(15);
    static constexpr auto kLongestBearableWait = TimeSpan::FromMinutes(30);
    static constexpr int kHours[] = {8, 12, 16, 20};

    void PlayTheWeek() {
        PlayWithoutTutorial();
        _weekEnd = DateTime::Now().AddDays(7);
        BeginSession();
        for (const auto& map : Get<tiles::GameData>()->maps) {
            if (!map.hidden && !IsWeekOver()) {
                ASSERT_NO_FATAL_FAILURE(PlayMap(map));
            }
        }
        if (!IsWeekOver()) {
            EndSession();
        }
    }

    bool IsWeekOver() const { return DateTime::Now() >= _weekEnd; }

    // Between moves: at the end of a quarter of an hour the player puts the game away until the next time.
    void KeepTime() {
        if (DateTime::Now() < _sessions.back().start + kSessionLength) {
            return;
        }
        EndSession();
        const auto now = DateTime::Now();
        auto next = now.Date().AddDays(1).AddHours(kHours[0]);
        for (const int hour : kHours) {
            if (now.Date().AddHours(hour) > now) {
                next = now.Date().AddHours(hour);
                break;
            }
        }
        Runtime::Current().SetPaused(true);
        game_clock::SetNow(next);
        Runtime::Current().SetPaused(false);
        if (!IsWeekOver()) {
            Settle();
            BeginSession();
        }
    }

    void BeginSession() { _sessions.push_back({.start = DateTime::Now(), .coins = Coins(), .packs = Packs()}); }

    void EndSession() {
        auto& session = _sessions.back();
        session.coinsAtEnd = Coins();
        session.packsAtEnd = Packs();
        session.stars = Get<progress::IStarsModel>()->StarsCollected();
    }

    // Takes the video when the popup offers one, and otherwise closes it and waits for the game to pay.
    void RunShort(Kind kind, const std::string& popup, const std::function<bool()>& canGoOn) {
        const auto since = DateTime::Now();
        Shortage shortage{.session = static_cast<int>(_sessions.size()) - 1, .kind = kind};
        const auto& watch = GetShowing(popup + "/Watch");
        if (watch.Get<ui::Button>()->Interactable()) {
            TapUncovered(watch);
            const auto claim = kind == Kind::Coins ? "CollectCoinsFromRVPopup" : "CollectEnergyFromRVPopup";
            ASSERT_TRUE(RunUntil([&] { return IsShowing(claim); }, 20)) << "the video paid nothing";
            RunFor(0.4);
            TapUncovered(GetShowing(std::string(claim) + "/Claim"));
            shortage.byVideo = true;
        } else {
            TapUncovered(GetShowing(popup + "/close"));
        }
        Settle();
        while (!canGoOn()) {
            ASSERT_LT(DateTime::Now() - since, TimeSpan::FromHours(4)) << "the game never pays";
            Step(TimeSpan::FromSeconds(10));
        }
        shortage.wait = DateTime::Now() - since;
        _shortages.push_back(shortage);
    }

    void Settle() {
        for (int popups = 0; popups < 20; ++popups) {
            for (int step = 0; step < 8; ++step) {
                Step(TimeSpan::FromMilliseconds(200));
            }
            if (IsShowing("OutOfCoinsPopup") || IsShowing("OutOfEnergyPopup") || !DismissPopup()) {
                return;
            }
        }
        throw TimeoutException("The popups never end");
    }

    void ScrollToAndTap(const SceneObject& item) {
        const auto& list = item.GetInParent<ui::ScrollView>()->Owner();
        for (int notch = 0; notch < 60 && std::abs(ScreenPointOf(item).y - ScreenPointOf(list).y) > 120; ++notch) {
            input::Wheel(ScreenPointOf(list), ScreenPointOf(item).y > ScreenPointOf(list).y ? 1 : -1);
            Step();
            Step(TimeSpan::FromMilliseconds(200));
        }
        TapUncovered(item);
    }

    void OpenTile(Vec2i place) {
        const int cost = Game().GetCurrentMapTileData({place.x, place.y})->EnergyCost;
        for (int attempt = 0; !IsOnTileScreen(); ++attempt) {
            ASSERT_LT(attempt, 3) << "the tile does not open";
            if (!IsShowing("GalleryUI")) {
                TapUncovered(GetShowing("GalleryButton"));
                WaitFor("GalleryUI");
            }
            ScrollToAndTap(*Get<lobby::GalleryUI>()->GetTilePreviewOf(place));
            ASSERT_TRUE(RunUntil([this] { return IsOnTileScreen() || IsShowing("OutOfEnergyPopup"); }));
            if (IsShowing("OutOfEnergyPopup")) {
                ASSERT_NO_FATAL_FAILURE(RunShort(Kind::Packs, "OutOfEnergyPopup", [&] { return Packs() >= cost; }));
            }
        }
        ++_sessions.back().tiles;
    }

    void ColourTile() {
        for (int move = 0; !IsTileFinished(); ++move) {
            ASSERT_LT(move, 5000) << "the tile cannot be finished";
            if (IsShowing("OutOfCoinsPopup")) {
                const auto tile = Get<tiles::ITileBuilderModel>()->State();
                ASSERT_NO_FATAL_FAILURE(
                    RunShort(Kind::Coins, "OutOfCoinsPopup", [&] { return Coins() >= tile->OneDecorationCost(); }));
            } else if (IsShowing("FreeDecorationsPopupView")) {
                TapUncovered(GetShowing("FreeDecorationsPopupView/Watch"));
                ASSERT_TRUE(RunUntil([&] { return IsShowing("FreeDecorationsClaimPopupView"); }, 20));
                RunFor(0.4);
                TapUncovered(GetShowing("FreeDecorationsClaimPopupView/Claim"));
                ++_freeTiles;
                Settle();
            } else if (MakeTileMove()) {
                Step(kPace);
                KeepTime();
                if (IsWeekOver()) {
                    return;
                }
            } else if (!DismissPopup()) {
                Step(TimeSpan::FromMilliseconds(100));
            }
        }
        // Some rewards come a moment after the celebration.
        Settle();
        Settle();
        TapUncovered(GetShowing("TileBackButtonView/back"));
        WaitFor("GalleryButton");
        Settle();
    }

    void PlayMap(const tiles::MapDescription& map) {
        Settle();
        ScrollToAndTap(GetShowing("MapPreview_" + map.name));
        WaitFor("GalleryButton");
        Settle();
        const int depth = Game().CurrentMapData()->Depth;
        for (int tile = 0; tile < map.size && !IsWeekOver(); ++tile) {
            SCOPED_TRACE(fmt::format("tile {} of {}", tile, map.id));
            ASSERT_NO_FATAL_FAILURE(OpenTile({tile / depth, tile % depth}));
            ASSERT_NO_FATAL_FAILURE(ColourTile());
        }
        if (!IsWeekOver()) {
            TapUncovered(GetShowing("Maps"));
            WaitFor("MapsOverviewScreen");
        }
    }

    // A line a day, in Markdown.
    void PrintTable() const {
        fmt::print(
            "| Day | Tiles | Stars | Coins at the starts | Packs at the starts | Short of coins (videos) | "
            "Short of packs (videos) | Longest wait, min |\n|---|---|---|---|---|---|---|---|\n");
        for (int day = 0; day < 8; ++day) {
            int tiles = 0, stars = 0, shortOfCoins = 0, coinVideos = 0, shortOfPacks = 0, packVideos = 0;
            std::string coins, packs;
            TimeSpan longest;
            for (int i = 0; i < std::ssize(_sessions); ++i) {
                const auto& session = _sessions[i];
                if ((session.start.Date() - _sessions.front().start.Date()).TotalDays() != day) {
                    continue;
                }
                tiles += session.tiles;
                stars = session.stars;
                coins += fmt::format("{}{:.0f}", coins.empty() ? "" : ", ", session.coins);
                packs += fmt::format("{}{}", packs.empty() ? "" : ", ", session.packs);
                for (const auto& shortage : _shortages) {
                    if (shortage.session == i) {
                        (shortage.kind == Kind::Coins ? shortOfCoins : shortOfPacks)++;
                        (shortage.kind == Kind::Coins ? coinVideos : packVideos) += shortage.byVideo;
                        longest = std::max(longest, shortage.wait);
                    }
                }
            }
            if (!coins.empty()) {
                fmt::print("| {} | {} | {} | {} | {} | {} ({}) | {} ({}) | {:.1f} |\n", day + 1, tiles, stars, coins,
                           packs, shortOfCoins, coinVideos, shortOfPacks, packVideos, longest.TotalMinutes());
            }
        }
        fmt::print("{} sessions, {} tiles made free by a video\n", _sessions.size(), _freeTiles);
    }

    // The sessions in which the player ran short, and the longest wait.
    std::pair<int, TimeSpan> ShortSessions(Kind kind) const {
        std::set<int> sessions;
        TimeSpan longest;
        for (const auto& shortage : _shortages) {
            if (shortage.kind == kind) {
                sessions.insert(shortage.session);
                longest = std::max(longest, shortage.wait);
            }
        }
        return {static_cast<int>(sessions.size()), longest};
    }

    double Coins() const { return Get<progress::ICoinsModel>()->CoinsCollected(); }
    int Packs() const { return Get<progress::IPacksModel>()->PacksCollected(); }
    progress::IGameModel& Game() const { return *Get<progress::IGameModel>(); }

    DateTime _weekEnd;
    std::vector<Session> _sessions;
    std::vector<Shortage> _shortages;
    int _freeTiles = 0;
};

TEST_F(EconomyWeek, APlayerWhoComesBackEveryFewHoursSometimesRunsShortButNeverWaitsLong) {
    ASSERT_NO_FATAL_FAILURE(PlayTheWeek());
    PrintTable();

    for (const auto kind : {Kind::Coins, Kind::Packs}) {
        SCOPED_TRACE(kind == Kind::Coins ? "coins" : "packs");
        const auto [sessions, longestWait] = ShortSessions(kind);
        EXPECT_GE(sessions, 3) << "short in so few of the sessions";
        EXPECT_LE(sessions, 21) << "short in nearly every session";
        EXPECT_LE(longestWait, kLongestBearableWait);
    }
}

}  // namespace
}  // namespace brim
