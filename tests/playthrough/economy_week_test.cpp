#include <set>

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/map_data.h"
#include "progress/economy/economic_config.h"
#include "progress/economy/economy.h"
#include "progress/economy/game_resources_config.h"
#include "progress/manager/game_manager.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "progress/record/tile_state.h"
#include "services/ads/map_video_limits.h"
#include "support/player_test.h"
#include "tiles/offers/free_decorations_controller.h"

namespace brim {
namespace {

// The first week of a player who comes back for a quarter of an hour at 8, 12, 16 and 20 o'clock, from a Monday noon
// to the next. The game runs all the while on its own clock, in the maps overview, so its timers pay the harvest and
// refill the packs as they do for any player, and a return pays for the time away. The player opens the main maps'
// tiles in order, each for its packs, and colours a block a second, paying each decoration the price that the tile
// was opened with; a third of a tile's blocks earns a star. Short of packs or coins, the player watches the video that
// the out-of-energy or out-of-coins popup offers, if it offers one, and otherwise waits with the game open until they
// are there. The free-decorations offer is taken whenever it comes.
class EconomyWeek : public test::PlayerTest {
protected:
    enum class Kind { Coins, Packs };

    struct Shortage {
        int session = 0;
        Kind kind = Kind::Coins;
        TimeSpan wait;
        int videos = 0;
    };

    struct Session {
        DateTime start;
        DateTime end;
        double coins = 0;
        int packs = 0;
        int tiles = 0;
        int stars = 0;
        int freeTiles = 0;
    };

    struct FreeDecorationsToday {
        DateTime day;
        DateTime last;
        int taken = 0;
        int tilesSince = 0;
    };

    static constexpr auto kPace = TimeSpan::FromSeconds(1);
    static constexpr auto kFrame = TimeSpan::FromSeconds(10);
    // Opening a tile, its celebration and the way back: played by pointer at a block a second, the game's first three
    // sessions hold 24 tiles, where blocks alone would make 28.
    static constexpr auto kBetweenTiles = TimeSpan::FromSeconds(16);
    static constexpr auto kSessionLength = TimeSpan::FromMinutes(15);
    static constexpr auto kLongestBearableWait = TimeSpan::FromMinutes(30);
    static constexpr int kHours[] = {8, 12, 16, 20};
    static constexpr int kStarsPerTile = progress::TileState::MaxStarPerTile;

    void PlayTheWeek() {
        PlayWithoutTutorial();
        _weekEnd = DateTime::Now().AddDays(7);
        _tutorial = static_cast<int>(Get<progress::EconomicConfig>()->TutorialDecoraionConsList.size());
        BeginSession();
        const auto& maps = Get<core::GameData>()->maps;
        for (int index = 0; index < std::ssize(maps) && !IsWeekOver(); ++index) {
            if (maps[index].hidden) {
                continue;
            }
            const auto map = core::MapData::Load(core::WorldsData::For(*Get<core::GameData>())->Worlds[index]);
            for (int cell = 0; cell < map->Width * map->Depth && !IsWeekOver(); ++cell) {
                PlayTile(*map->GetTile(cell / map->Depth, cell % map->Depth));
            }
        }
        _outOfTiles = !IsWeekOver();
        EndSession();
    }

    bool IsWeekOver() const { return DateTime::Now() >= _weekEnd; }

    void PlayTile(const core::TileMapData& tile) {
        if (_tutorial) {
            // The tutorial's tiles are played before the week starts.
            --_tutorial;
            ++_opened;
            return;
        }
        WaitFor(Kind::Packs, [&] { return Packs() >= tile.EnergyCost; });
        if (IsWeekOver()) {
            return;
        }
        OpenTile(tile.EnergyCost);
        ++_sessions.back().tiles;
        Play(kBetweenTiles);

        progress::TileState state;
        state.SumDecorationsCost = Get<progress::IEconomicModel>()->DecorationValueAt(_opened++);
        if (TakeFreeDecorations()) {
            state.SumDecorationsCost = 0;
        }
        std::vector<bool> decoration;
        for (int layer = 0; layer < tile.Height; ++layer) {
            for (int cell = 0; cell < tile.Width * tile.Depth; ++cell) {
                if (tile.GetBlockId(cell / tile.Depth, layer, cell % tile.Depth) != 0) {
                    decoration.push_back(layer >= 2);
                    if (layer >= 2) {
                        state.AddDecoration({cell / tile.Depth, layer, cell % tile.Depth});
                    }
                }
            }
        }
        const double price = state.OneDecorationCost();
        int stars = 0;
        for (int block = 0; block < std::ssize(decoration) && !IsWeekOver(); ++block) {
            if (decoration[block]) {
                WaitFor(Kind::Coins, [&] { return Coins() >= price; });
                if (IsWeekOver()) {
                    return;
                }
                Get<progress::ICoinsModel>()->UpdateCoins(Coins() - price, true);
            }
            Play(kPace);
            const int due = (block + 1) * kStarsPerTile / std::ssize(decoration);
            if (due > stars) {
                Get<progress::IStarsModel>()->AddStars(due - stars, true);
                stars = due;
            }
        }
    }

    // As the map does: the refill, which stands still at the cap, starts when a tile takes the packs below it.
    void OpenTile(int cost) {
        const int cap = Get<progress::IGameModel>()->MaxEnergyAmount();
        const int left = Packs() - cost;
        if (Packs() >= cap && left < cap) {
            const auto period = Get<progress::GameResourcesConfig>()->EnergyTimerPeriod;
            Get<progress::IOnlineEconomyModel>()->SetEnergyUpdateDate(DateTime::Now() + TimeSpan::FromHours(period));
        }
        progress::GameManager::Instance()->UpdateBlockEnergyAmount(left, progress::BlockEnergyType::Package,
                                                                   "TileAccess", true, true);
    }

    // The offer as the tile screen makes it, to a player who always watches: from a number of stars, once a day, and
    // a second time some hours after the first or some tiles after it.
    bool TakeFreeDecorations() {
        const auto& settings = *Get<const tiles::FreeDecorationSettings>();
        const auto now = DateTime::Now();
        if (_freeDecorations.day != now.Date()) {
            _freeDecorations = {.day = now.Date()};
        }
        auto& today = _freeDecorations;
        if (Get<progress::IStarsModel>()->StarsCollected() < settings.MinStarsCount) {
            return false;
        }
        if (today.taken == 1) {
            ++today.tilesSince;
        }
        const bool due =
            today.taken == 0 || (today.taken == 1 && ((now - today.last).TotalHours() > settings.HoursBetweenOffers ||
                                                      today.tilesSince == settings.TileUnlocks));
        if (!due || today.taken >= settings.OffersPerDay) {
            return false;
        }
        ++today.taken;
        today.last = now;
        ++_sessions.back().freeTiles;
        return true;
    }

    // The popup's video, while the last unlocked map's count of them allows it, pays as its claim does.
    bool WatchVideo(Kind kind) {
        const auto manager = progress::GameManager::Instance();
        const auto map = Get<progress::IGameModel>()->LastUnlockedMapDescription()->id;
        const auto& config = *Get<progress::GameResourcesConfig>();
        const auto limits = Get<services::MapVideoLimits>();
        if (kind == Kind::Packs) {
            if (!manager->IsEnergyRvAvailable(map)) {
                return false;
            }
            manager->UpdateBlockEnergyAmount(Packs() + config.AddEnergyPerRV, progress::BlockEnergyType::Package,
                                             progress::TriggeredByBlockEnergy::RVEnergyTrigger, false, true);
            limits->CountEnergyVideo(config.EnergyRVLimitPerDay);
        } else {
            if (!manager->IsCoinsRVAvailable(map)) {
                return false;
            }
            const auto offer = Get<progress::IEconomicService>()->CurrentCoinsRVSystem();
            Get<progress::ICoinsModel>()->UpdateCoins(Coins() + static_cast<double>(offer.CoinsRVAmount), true);
            limits->CountCoinsVideo(offer.CoinsRVLimitPerDay);
        }
        return true;
    }

    // A wait that the end of a session breaks off counts to there; if the player is still short on coming back, that
    // is a shortage of the new session.
    void WaitFor(Kind kind, const std::function<bool()>& enough) {
        while (!enough() && !IsWeekOver()) {
            const int session = static_cast<int>(_sessions.size()) - 1;
            Shortage shortage{.session = session, .kind = kind};
            while (!enough() && WatchVideo(kind)) {
                ++shortage.videos;
            }
            const auto since = DateTime::Now();
            while (!enough() && !IsWeekOver() && std::ssize(_sessions) == session + 1) {
                Play(kFrame);
            }
            const auto until = std::ssize(_sessions) == session + 1 ? DateTime::Now() : _sessions[session].end;
            shortage.wait = until - since;
            _shortages.push_back(shortage);
        }
    }

    // The game runs in frames of a few seconds; at the end of a quarter of an hour the player puts it away until the
    // next time.
    void Play(TimeSpan time) {
        _unplayed += time;
        if (_unplayed >= kFrame) {
            Step(_unplayed);
            _unplayed = TimeSpan();
        }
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
        Step();
        if (!IsWeekOver()) {
            BeginSession();
        }
    }

    void BeginSession() { _sessions.push_back({.start = DateTime::Now(), .coins = Coins(), .packs = Packs()}); }
    void EndSession() {
        _sessions.back().end = DateTime::Now();
        _sessions.back().stars = Get<progress::IStarsModel>()->StarsCollected();
    }

    // A line a day, in Markdown. A shortage counts once for each time the player found too little; the videos are
    // those that it took.
    void PrintTable() const {
        fmt::print(
            "| Day | Tiles | Free tiles | Stars | Coins at the starts | Packs at the starts | Short of coins, videos | "
            "Short of packs, videos | Longest wait, min |\n|---|---|---|---|---|---|---|---|---|\n");
        for (int day = 0; day < 8; ++day) {
            int tiles = 0, freeTiles = 0, stars = 0;
            int shortOf[2] = {}, videos[2] = {};
            std::string coins, packs;
            TimeSpan longest;
            for (int i = 0; i < std::ssize(_sessions); ++i) {
                const auto& session = _sessions[i];
                if ((session.start.Date() - _sessions.front().start.Date()).TotalDays() != day) {
                    continue;
                }
                tiles += session.tiles;
                freeTiles += session.freeTiles;
                stars = session.stars;
                coins += fmt::format("{}{:.0f}", coins.empty() ? "" : ", ", session.coins);
                packs += fmt::format("{}{}", packs.empty() ? "" : ", ", session.packs);
                for (const auto& shortage : _shortages) {
                    if (shortage.session == i) {
                        ++shortOf[static_cast<int>(shortage.kind)];
                        videos[static_cast<int>(shortage.kind)] += shortage.videos;
                        longest = std::max(longest, shortage.wait);
                    }
                }
            }
            if (!coins.empty()) {
                fmt::print("| {} | {} | {} | {} | {} | {} | {}, {} | {}, {} | {:.1f} |\n", day + 1, tiles, freeTiles,
                           stars, coins, packs, shortOf[0], videos[0], shortOf[1], videos[1], longest.TotalMinutes());
            }
        }
        fmt::print("{} sessions{}\n", _sessions.size(), _outOfTiles ? ", and every main tile was done" : "");
        const auto [coinSessions, coinWait] = ShortSessions(Kind::Coins);
        const auto [packSessions, packWait] = ShortSessions(Kind::Packs);
        fmt::print("short of coins in {} sessions (longest wait {:.1f} min), of packs in {} ({:.1f} min)\n",
                   coinSessions, coinWait.TotalMinutes(), packSessions, packWait.TotalMinutes());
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

    DateTime _weekEnd;
    TimeSpan _unplayed;
    int _tutorial = 0;
    int _opened = 0;
    FreeDecorationsToday _freeDecorations;
    bool _outOfTiles = false;
    std::vector<Session> _sessions;
    std::vector<Shortage> _shortages;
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
