#include <csignal>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/game_data.h"
#include "core/map_data.h"
#include "engine/time/clock.h"
#include "homestead/model/homestead_models_contract.h"
#include "localserver/database.h"
#include "net/account/game_session.h"
#include "net/account/user_data_contract.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "progress/record/player_progress_data.h"
#include "progress/store/local_player_progress_data_service.h"
#include "progress/store/progress_data_service.h"
#include "session.h"
#include "tiles/builder/tile_builder_data.h"
#include "tiles/views/tile_block_view.h"
#include "voting/core/voting_service_contract.h"
#include "voting/others/voting_other_service_contract.h"

// Kills a game that is being played, again and again, and checks what each next launch finds.
namespace brim::bench {
namespace {

// The save waits a tenth of a second; a few frames more are allowed for the write itself.
constexpr auto kMayBeLost = std::chrono::milliseconds(150);
constexpr int kMission = 0;
constexpr int kPacksSku = 204;

// Lines of game time and of a figure that a launch found or that a move has stored, or, marked so, that the move under
// way stores as it ends.
class Journal {
public:
    static constexpr std::string_view kComing = "coming";

    explicit Journal(const std::filesystem::path& folder) : _file(folder / "journal") {}

    void Note(std::int64_t figure) { _file << game_clock::RealTime().Ticks() << ' ' << figure << std::endl; }
    void NoteComing(std::int64_t figure) {
        _file << game_clock::RealTime().Ticks() << ' ' << figure << ' ' << kComing << std::endl;
    }

private:
    std::ofstream _file;
};

// A number that grows with every block coloured, on any tile, a mission's too. A finished layer's blocks are no longer
// listed, and its thousand stands for them.
std::int64_t Progress(const Session& game) {
    const auto record = game.Get<progress::IGameModel>()->UserProgression();
    std::int64_t total = 0;
    for (const auto& tile : record->TilesPersistency.TileEnumerable()) {
        total += tile->CompletedHight * 1000 + std::ssize(tile->BlocksAlreadyDrawn);
    }
    return total;
}

// Colours the ground of a Homestead mission's tile, noting each move, and then idles there.
[[noreturn]] void ColourMissionGround(const std::filesystem::path& folder) {
    Journal journal(folder);
    HomesteadSession game(folder, Session::Pace::Unseen);
    game.EnterTrail();
    const auto note = [&] { journal.Note(Progress(game)); };
    note();
    game.OpenMission(kMission);
    while (true) {
        if (game.IsShowing("HomesteadInventoryView") || !game.MakeTileMove()) {
            game.Step();
        }
        note();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

[[noreturn]] void ColourUntilKilled(const std::filesystem::path& folder) {
    // Every other save begins on a mission's ground, which is over after a few moves.
    if (!std::filesystem::exists(folder / "ground-done") && folder.filename().string().back() % 2 == 0) {
        const std::ofstream marker(folder / "ground-done");
        ColourMissionGround(folder);
    }
    Journal journal(folder);
    Session game(folder, Session::Pace::Unseen);
    const auto note = [&] { journal.Note(Progress(game)); };
    game.WaitFor("MapsOverviewScreen");
    note();
    game.DismissPopups();
    game.OpenMap("Willow Valley");
    while (true) {
        game.OpenUnfinishedTile();
        while (!game.IsTileFinished()) {
            if (!game.MakeTileMove() && !game.DismissPopup()) {
                game.Step();
            }
            note();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        game.RunFor(3);
        game.DismissPopups();
        game.LeaveTile();
        game.DismissPopups();
    }
}

// Decorates one mission's tile, and keeps the account of what its cards cost.
class DecoratingSession : public HomesteadSession {
public:
    using HomesteadSession::HomesteadSession;

    // The tokens that the cards on the mission's tile cost, free ones aside.
    static std::int64_t Paid() {
        std::int64_t paid = 0;
        for (const auto& used : FromScene<homestead::IHomesteadMissionsBlocksModel>()->GetAllUsedCards(kMission)) {
            paid +=
                used.IsFree ? 0 : FromScene<homestead::IHomesteadInventoryModel>()->GetCard(used.CardId)->Price.Value;
        }
        return paid;
    }

    // What was paid and what is left must make up what the player was given, or nothing was given yet.
    static void CheckTokens() {
        const double left = FromScene<homestead::IHomesteadCurrencyModel>()->Amount();
        if (const auto paid = Paid(); (left != 0 || paid != 0) && left + static_cast<double>(paid) != kTokens) {
            fmt::print(stderr, "{} tokens are left and {} were paid for the cards on the tile, out of {}.\n", left,
                       paid, kTokens);
            _exit(3);
        }
    }

    // Lays the next card of the catalogue on one spot after another, and gives what that will have cost.
    std::int64_t Redecorate(std::size_t move, Journal& journal) {
        const auto spots = Spots();
        const auto& spot = spots[move % spots.size()];
        const auto cards = CardsFor(spot);
        const auto current = std::ranges::find(cards, CardOn(spot));
        const auto& next = current == cards.end() || current + 1 == cards.end() ? cards.front() : *(current + 1);
        const bool free = FromScene<homestead::IHomesteadFreeCardsModel>()->IsInventoryCardFree(next->CardId);
        const auto paidBefore = current == cards.end() || CardIsFree(spot) ? 0 : (*current)->Price.Value;
        journal.NoteComing(Paid() - paidBefore + (free ? 0 : next->Price.Value));
        Place(next, spot);
        return Paid();
    }

private:
    static bool CardIsFree(const Block& spot) {
        const auto used = FromScene<homestead::IHomesteadMissionsBlocksModel>()->GetUsedCardData(
            kMission, {spot->Coord.x, spot->Coord.z});
        return used && used->IsFree;
    }
};

// Buys cards for a mission's tile, and replaces them with others.
[[noreturn]] void DecorateUntilKilled(const std::filesystem::path& folder) {
    Journal journal(folder);
    DecoratingSession game(folder, Session::Pace::Unseen);
    game.EnterTrail();
    game.OpenInventory(kMission);
    DecoratingSession::CheckTokens();
    journal.Note(DecoratingSession::Paid());
    for (std::size_t move = 0;; ++move) {
        journal.Note(game.Redecorate(move, journal));
        DecoratingSession::CheckTokens();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The votes stored for the round under way. A round whose every pair has its vote goes to the server and gives way
// to the next, so it counts as none.
std::int64_t Votes() {
    const auto round = HomesteadSession::FromScene<voting::IVotingOtherService>();
    return round->IsPairsExist() && round->PairsAmount() > 0 ? round->VotesCount() % round->PairsAmount() : 0;
}

// Votes on pair after pair, and takes the prize of each round. At the cap it waits.
[[noreturn]] void VoteUntilKilled(const std::filesystem::path& folder) {
    Journal journal(folder);
    HomesteadSession game(folder, Session::Pace::Unseen);
    game.EnterTrail();
    game.OpenVoting();
    journal.Note(Votes());
    while (true) {
        game.Vote([&journal] {
            const auto round = HomesteadSession::FromScene<voting::IVotingOtherService>();
            journal.NoteComing((round->VotesCount() + 1) % round->PairsAmount());
        });
        game.Step();
        journal.Note(Votes());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// A launch from a new data folder asks for the terms again before it reads the server's copy.
void AcceptTermsIfAsked(Session& game) {
    if (game.RunUntil([&] { return game.IsShowing("TermsPopup") || game.IsShowing("MapsOverviewScreen"); }) &&
        game.IsShowing("TermsPopup")) {
        game.RunFor(0.5);
        game.Tap("Accept");
    }
}

// Completes a Style My Tile tile again and again: each time it stands a few blocks short, and the game is killed
// while it colours them, leaves the tile and comes back to it, celebrates, waits to pay, shows the prize or pays it in
// the lobby at the next launch.
class CompletingSession : public Session {
public:
    static constexpr auto kMap = "1_OutDoor";
    static constexpr progress::Coords2D kTile{2, 2};
    static constexpr int kPrizePacks = 2;
    static constexpr auto kCompletions = "~kill-test-completions";
    static constexpr auto kStartPacks = "~kill-test-packs";

    using Session::Session;

    std::shared_ptr<progress::TileState> Tile() const {
        return Get<progress::IGameModel>()->GetTileState(kMap, kTile.x, kTile.y);
    }

    progress::SmtProgressData& Smt() const { return Get<progress::IGameModel>()->UserProgression()->SmtProgressData; }

    // The rounds of the tile already over, kept in the save itself so that a kill keeps them in step with the packs.
    OrderedMap<std::string, int>& Ledger() const { return Smt().CollectedGifts; }

    std::int64_t Figure() const { return *Find(Ledger(), kCompletions) * 1'000'000LL + Progress(*this); }

    // Each round of the tile pays its packs once: as it is completed, or earlier, when another copy of the save that
    // completed it brought its prize. A prize completed for is owed until it is paid, and then in the balance.
    void CheckPrizes() const {
        const auto owed = std::ranges::count(Smt().OwedTileRewards, progress::SmtOwedTile{kMap, kTile});
        const bool paid = Smt().HasPaid({kMap, kTile});
        const bool completed = Tile()->IsTileCompleted();
        const int rounds = *Find(Ledger(), kCompletions);
        const int packs = Get<progress::IPacksModel>()->PacksCollected();
        if (owed > 1 || (owed == 1 && paid) || (completed && !paid && owed == 0) ||
            packs != *Find(Ledger(), kStartPacks) + (rounds + (paid ? 1 : 0)) * kPrizePacks) {
            fmt::print(stderr, "{} packs from {} after {} rounds, with the round's prize {}, {} owed, the tile {}.\n",
                       packs, *Find(Ledger(), kStartPacks), rounds, paid ? "paid" : "unpaid", owed,
                       completed ? "complete" : "incomplete");
            _exit(3);
        }
    }

    // A tile that is complete and paid for stands a few blocks short again, a new round.
    void ResetIfPaid() {
        if (!Find(Ledger(), kStartPacks)) {
            Ledger()[kStartPacks] = Get<progress::IPacksModel>()->PacksCollected();
            Ledger()[kCompletions] = 0;
        }
        const auto tile = Tile();
        if (!tile->IsTileCompleted() && tile->CompletedHight > 0) {
            return;
        }
        if (tile->IsTileCompleted() && !Smt().OwedTileRewards.empty()) {
            return;
        }
        const auto data = core::MapData::Load(*Get<core::WorldsData>()->Find(kMap))->GetTile(kTile.x, kTile.y);
        const int top = data->Height - 1;
        auto& paid = Smt().PaidTileRewards;
        Ledger()[kCompletions] += tile->IsTileCompleted() || Smt().HasPaid({kMap, kTile}) ? 1 : 0;
        if (paid) {
            std::erase(*paid, progress::SmtOwedTile{kMap, kTile});
        }
        tile->CompletedHight = top;
        tile->EarnedStars = std::min(tile->EarnedStars, 2);
        tile->BlocksAlreadyDrawn.clear();
        for (int cell = 0; cell < data->Width * data->Depth; ++cell) {
            if (data->GetBlockId(cell / data->Depth, top, cell % data->Depth) != 0) {
                tile->BlocksAlreadyDrawn.push_back({cell / data->Depth, top, cell % data->Depth});
            }
        }
        tile->BlocksAlreadyDrawn.resize(std::max<std::size_t>(tile->BlocksAlreadyDrawn.size(), 3) - 3);
        Get<progress::IGameModel>()->SaveTile(tile);
    }

    void OpenTile() {
        TapUncovered(GetShowing(fmt::format("WorldTile[{},{}]", kTile.x, kTile.y)));
        WaitFor("TileBackButtonView");
    }
};

[[noreturn]] void CompleteUntilKilled(const std::filesystem::path& folder) {
    Journal journal(folder);
    CompletingSession game(folder, Session::Pace::Unseen);
    const auto note = [&] {
        game.CheckPrizes();
        journal.Note(game.Figure());
    };
    AcceptTermsIfAsked(game);
    game.WaitFor("MapsOverviewScreen");
    game.ResetIfPaid();
    note();
    while (true) {
        // The lobby pays what is owed. Notes are sparse where nothing is played, so that kills spread over it all.
        for (int frame = 0; frame < 40; ++frame) {
            if (!game.DismissPopup()) {
                game.Step();
            }
            if (frame % 4 == 0) {
                note();
            }
        }
        game.ResetIfPaid();
        note();
        game.OpenMap("Willow Valley");
        game.OpenTile();
        // A block, and back to the map: the server's copy holds the round under way.
        for (const auto start = Progress(game); !game.IsTileFinished() && Progress(game) == start;) {
            if (!game.MakeTileMove() && !game.DismissPopup()) {
                game.Step();
            }
            note();
        }
        if (!game.IsTileFinished()) {
            game.LeaveTile();
            note();
            game.OpenTile();
        }
        // A round whose prize came with another copy of the save pays nothing as it is completed here.
        const bool isPaid = game.Smt().HasPaid({CompletingSession::kMap, CompletingSession::kTile});
        for (int frame = 0, finished = 0; !game.IsShowing("SmtRewardPopup") && !(isPaid && finished > 600); ++frame) {
            if (!game.MakeTileMove() && !game.DismissPopup()) {
                game.Step();
            }
            finished += game.IsTileFinished() ? 1 : 0;
            if (!game.IsTileFinished() || frame % 8 == 0) {
                note();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        for (int frame = 0; frame < 60; ++frame) {
            game.Step();
            if (frame % 6 == 0) {
                note();
            }
        }
        game.DismissPopup();
        for (int frame = 0; frame < 60; ++frame) {
            game.Step();
            if (frame % 6 == 0) {
                note();
            }
        }
        game.LeaveTile();
        game.Tap("BottomPanelView/Maps");
        game.WaitFor("MapsOverviewScreen");
    }
}

// The packs that the player has, less those of the gifts that the server has given out: it stays the same when
// each gift is paid exactly once, and is noted only when no claim is waiting for its answer.
std::int64_t PacksNotFromGifts(Session& game) {
    std::int64_t packs = game.Get<progress::IPacksModel>()->PacksCollected();
    const auto userId = std::stoll(game.Get<net::GameSession>()->UserId().value());
    for (const auto& units : game.Server().CollectedBonuses(userId)) {
        for (const auto& unit : units) {
            packs -= unit["skuId"] == kPacksSku ? unit["skuData"]["amount"].get<std::int64_t>() : 0;
        }
    }
    return packs;
}

bool IsClaimWaiting(const Session& game) {
    const auto& claims = game.Get<progress::ILocalPlayerProgressDataService>()->ProgressData()->UnansweredClaims;
    return claims && !claims->empty();
}

// Stores the save as the server's copy, which a launch from a new data folder reads back.
void SendSaveToServer(Session& game) {
    const auto sent = game.Get<net::IUserDataService>()->SaveUserData(
        game.Get<progress::ILocalPlayerProgressDataService>()->ProgressData(), {});
    if (!game.RunUntil([&] { return !sent.IsPending(); }) || !sent.Result() || !sent.Result()->isSuccess) {
        fmt::print(stderr, "The server did not take the save.\n");
        _exit(3);
    }
}

// The seasoned save, on the server as well.
void KeepSaveOnServer(const std::filesystem::path& folder) {
    Session game(folder, Session::Pace::Unseen);
    game.WaitFor("MapsOverviewScreen");
    game.DismissPopups();
    SendSaveToServer(game);
}

// Takes gift after gift from the maps overview, each granted just before the overview opens again.
[[noreturn]] void CollectGiftsUntilKilled(const std::filesystem::path& folder) {
    Journal journal(folder);
    Session game(folder, Session::Pace::Unseen);
    AcceptTermsIfAsked(game);
    game.WaitFor("MapsOverviewScreen");
    const auto noteWhenSettled = [&] {
        while (IsClaimWaiting(game) || game.IsShowing("CompensationBonusPopup")) {
            if (game.IsShowing("CompensationBonusPopup/Collect")) {
                game.RunFor(0.4);
                game.Tap("CompensationBonusPopup/Collect");
            }
            game.Step();
        }
        journal.Note(PacksNotFromGifts(game));
    };
    game.RunFor(1.5);
    noteWhenSettled();
    // Such as the introductions that a new data folder shows once the gifts are settled.
    game.DismissPopups();
    const auto userId = std::stoll(game.Get<net::GameSession>()->UserId().value());
    while (true) {
        game.Server().GrantBonus(userId, {29, Json::array({{{"skuId", kPacksSku}, {"skuData", {{"amount", 1}}}}})});
        game.OpenMap("Willow Valley");
        game.Tap("BottomPanelView/Maps");
        game.WaitFor("MapsOverviewScreen");
        game.RunFor(0.5);
        noteWhenSettled();
    }
}

// The mission whose voted tile pays its reward again and again.
constexpr int kVotedMission = 0;
constexpr int kTokensSku = 220;

// The server's own file, which the game's built-in server also has open.
localserver::Database ServerData(const std::filesystem::path& folder) {
    return localserver::Database(folder / "server" / "server.db");
}

// Sends the first mission's tile to the vote, where its score is counted at once.
void SendTileToVote(const std::filesystem::path& folder) {
    {
        HomesteadSession game(folder, Session::Pace::Unseen);
        game.EnterTrail();
        const auto missions = HomesteadSession::FromScene<homestead::IHomesteadModel>();
        const int id = missions->GetCurrentMission()->Id;
        missions->CompleteCurrentMission();
        // Cards of three prices, whose score pays tokens, coins and a pack.
        const voting::VotingTileData tile{{{{0, 0, 0}, {}, 1, 99},
                                           {{0, 1, 0}, {}, 987654, 0},
                                           {{1, 1, 1}, {}, 710, 0},
                                           {{2, 1, 1}, {}, 710, 1},
                                           {{3, 1, 1}, {}, 720, 0}}};
        const auto sent =
            HomesteadSession::FromScene<voting::IVotingService>()->SendToVoting("Homestead", {id, 0}, tile, 150);
        if (!game.RunUntil([&] { return !sent.IsPending(); }) || !sent.Result()) {
            fmt::print(stderr, "The tile did not get to the vote.\n");
            _exit(3);
        }
        missions->CompletedChest(1);
        game.RunFor(1);
        SendSaveToServer(game);
    }
    ServerData(folder).Run("UPDATE votables SET due = 0");
}

// A voted tile whose reward was collected gets a bonus like the first, so that it is Ready again.
void MakeVotedTileReady(localserver::Database& server) {
    const auto granted = server.First(
        "INSERT INTO bonuses (user_id, origin, created, bonus) SELECT bonuses.user_id, origin, created, bonus FROM "
        "votables JOIN bonuses ON bonuses.id = bonus_id WHERE mission = ? AND collected RETURNING id",
        {kVotedMission});
    if (granted) {
        server.Run("UPDATE votables SET bonus_id = ? WHERE mission = ?", {granted->Number(0), kVotedMission});
    }
}

// The packs and tokens that the player has, less those of every bonus that the server has given out; it stays the
// same when each is paid exactly once.
std::int64_t WealthNotFromBonuses(Session& game) {
    std::int64_t packs = game.Get<progress::IPacksModel>()->PacksCollected();
    auto tokens =
        static_cast<std::int64_t>(HomesteadSession::FromScene<homestead::IHomesteadCurrencyModel>()->Amount());
    const auto userId = std::stoll(game.Get<net::GameSession>()->UserId().value());
    for (const auto& units : game.Server().CollectedBonuses(userId)) {
        for (const auto& unit : units) {
            const auto amount = unit["skuData"].value("amount", std::int64_t{0});
            packs -= unit["skuId"] == kPacksSku ? amount : 0;
            tokens -= unit["skuId"] == kTokensSku ? amount : 0;
        }
    }
    return tokens * 1000 + packs;
}

// Collects the voted tile's reward again and again; every third collect loses the server's answer, and is sent again
// after the message. The game is killed during the claim's spinner, with the answer lost, while the reward flies or
// while it is paid.
[[noreturn]] void CollectVoteRewardsUntilKilled(const std::filesystem::path& folder) {
    using Fault = localserver::LocalServer::Fault;
    Journal journal(folder);
    auto server = ServerData(folder);
    HomesteadSession game(folder, Session::Pace::Unseen);
    const auto settled = [&] { return !IsClaimWaiting(game); };
    const auto noteWhenSettled = [&] {
        while (!settled()) {
            game.Step();
        }
        journal.Note(WealthNotFromBonuses(game));
    };
    AcceptTermsIfAsked(game);
    game.EnterTrail();
    noteWhenSettled();
    for (int move = 0;; ++move) {
        MakeVotedTileReady(server);
        // The game reads the tile's standing again, as it does when the trail opens.
        const auto voting = HomesteadSession::FromScene<voting::IVotingService>();
        voting->UpdateUserProgress();
        const bool ready = game.RunUntil([&] {
            const auto tile = voting->GetItemStatus(fmt::format("{}.0", kVotedMission));
            return tile && tile->status == voting::VoteItemStatusConstant::Ready;
        });
        if (!ready) {
            fmt::print(stderr, "The voted tile is not Ready again.\n");
            _exit(3);
        }
        game.RunFor(0.5);
        game.TapMission(kVotedMission);
        game.WaitFor("VotingResultView");
        noteWhenSettled();
        const bool losesAnswer = move % 3 == 1;
        if (losesAnswer) {
            game.Server().SetFault(Fault::Lose, "/bonuses");
        }
        game.Tap("VotingResultView/COLLECT");
        if (losesAnswer) {
            game.WaitFor("NoConnectionView");
            game.Server().SetFault(Fault::None);
            game.Tap("NoConnectionView/OK");
            game.RunFor(0.4);
            game.Tap("VotingResultView/COLLECT");
        }
        for (int frame = 0; !game.IsShowing("HomesteadTrailView") || game.IsShowing("VotingResultView"); ++frame) {
            game.Step();
            if (settled() && frame % 3 == 0) {
                noteWhenSettled();
            }
        }
        game.WaitForTrail();
        noteWhenSettled();
    }
}

// The missions done on the trail.
std::int64_t MissionsDone() {
    return std::ranges::count_if(HomesteadSession::FromScene<homestead::IHomesteadModel>()->GetMissions(),
                                 [](const auto& mission) { return mission->Completed; });
}

// A mission whose tile the server holds is done on the device too, or the trail would wait for it for ever.
void CheckMissionsAtTheVote(const std::filesystem::path& folder) {
    const auto& missions = HomesteadSession::FromScene<homestead::IHomesteadModel>()->GetMissions();
    for (const auto& row : ServerData(folder).Run("SELECT mission FROM votables")) {
        const auto mission =
            std::ranges::find_if(missions, [&row](const auto& each) { return each->Id == row.Number(0); });
        if (mission == missions.end() || !(*mission)->Completed) {
            fmt::print(stderr, "Mission {} is at the vote, and not done.\n", row.Number(0));
            _exit(3);
        }
    }
}

// Lays a card on every spot of the current mission's tile, a rare one first, so that no advice holds the tile back.
void DecorateMission(HomesteadSession& game, int mission, const std::function<void()>& note) {
    game.OpenInventory(mission);
    note();
    auto spots = HomesteadSession::Spots();
    std::ranges::stable_partition(spots,
                                  [](const auto& spot) { return HomesteadSession::CardsFor(spot).back()->IsRare; });
    for (bool isFirst = true; const auto& spot : spots) {
        if (!spot->IsColored) {
            const auto cards = HomesteadSession::CardsFor(spot);
            game.Place(std::exchange(isFirst, false) ? cards.back() : cards.front(), spot);
            note();
        }
    }
}

// Decorates the current mission's tile, submits it to the vote and goes on to the next, until every mission is done.
[[noreturn]] void SubmitMissionsUntilKilled(const std::filesystem::path& folder) {
    Journal journal(folder);
    HomesteadSession game(folder, Session::Pace::Unseen);
    game.EnterTrail();
    CheckMissionsAtTheVote(folder);
    // Such as the chest of a mission that was done just before the kill.
    game.DismissPopups();
    const auto note = [&] { journal.Note(MissionsDone()); };
    note();
    const auto missions = HomesteadSession::FromScene<homestead::IHomesteadModel>();
    while (const auto mission = missions->GetCurrentMission()) {
        DecorateMission(game, mission->Id, note);
        game.Tap("HomesteadTileSubmitButtonView/Submit");
        while (!game.IsShowing("HomesteadTrailView") || game.IsShowing("HomesteadTileBuilderView")) {
            if (game.IsShowing("VotingPendingScreenView/Continue")) {
                game.Tap("VotingPendingScreenView/Continue");
            } else if (game.IsShowing("VotingRareAdvisoryPopup/Submit anyway")) {
                game.Tap("VotingRareAdvisoryPopup/Submit anyway");
            } else if (!game.IsShowing("HomesteadTileBuilderView") || !game.DismissPopup()) {
                game.Step();
            }
            note();
        }
        game.WaitForTrail();
        game.DismissPopups();
        note();
    }
    while (true) {
        game.Step();
        note();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Leaves the first mission's tile decorated and ready to submit, and the game on the trail.
void DecorateFirstMission(const std::filesystem::path& folder) {
    HomesteadSession game(folder, Session::Pace::Unseen);
    game.EnterTrail();
    game.DismissPopups();
    DecorateMission(game, kMission, [] {});
    game.Tap("BackButton/back");
    game.WaitForTrail();
    game.RunFor(1);
}

// The save in the folder's file, as far as its writes have reached it; null before the first.
Json StoredSave(const std::filesystem::path& folder) {
    const auto row = localserver::Database(folder / "preferences" / "preferences.db")
                         .First("SELECT value FROM preferences WHERE key = ?",
                                {std::string(progress::LocalPlayerProgressDataService::ProgressPlayerPrefKey)});
    return row ? ParseJson(row->Text(0)) : Json();
}

// The styled tile's entry in a list of tiles whose prize is owed or paid.
bool IsStyledTile(const Json& tile) {
    return tile.value("MapId", "") == CompletingSession::kMap && tile.contains("Coords") &&
           tile["Coords"].value("x", -1) == CompletingSession::kTile.x &&
           tile["Coords"].value("y", -1) == CompletingSession::kTile.y;
}

// The server's copy has not paid the styled tile's round under way, so that a folder that comes back owing its prize
// brings it over.
bool IsStyledRoundUnpaidOnServer(const std::filesystem::path& folder) {
    const auto row = ServerData(folder).First("SELECT request FROM player_data");
    if (!row) {
        return false;
    }
    const auto smt = ParseJson(row->Text(0))["userData"].value("SmtProgressData", Json::object());
    return !smt.contains("PaidTileRewards") || std::ranges::none_of(smt["PaidTileRewards"], IsStyledTile);
}

// The stored save has the styled tile complete, with nothing owed for it.
bool IsStyledRoundSettled(const std::filesystem::path& folder) {
    const auto save = StoredSave(folder);
    if (!save.is_object()) {
        return false;
    }
    const auto key =
        fmt::format("{},{},{}", CompletingSession::kMap, CompletingSession::kTile.x, CompletingSession::kTile.y);
    const auto tiles = save["TilesPersistency"].value("_tileDictionary", Json::object());
    const auto owed = save["SmtProgressData"].value("OwedTileRewards", Json::array());
    return tiles.contains(key) && tiles[key].value("EarnedStars", 0) == progress::TileState::MaxStarPerTile &&
           owed.empty();
}

// A way of playing, with the figure that a kill must not lose.
struct Mode {
    std::string_view Name;
    void (*Play)(const std::filesystem::path& folder);
    // Whether the next launch must find one of the figures noted since the last safe moment. Otherwise it must find
    // at least the figure of that moment, which only grows.
    bool Exact;
    // Prepares a new save for this way of playing, if it needs more than the seasoned one.
    void (*Prepare)(const std::filesystem::path& folder) = nullptr;
    // Whether one launch of each save is made from a new data folder that keeps only the device's id, so that the
    // save comes back from the server's copy, which the preparation has stored. In every other save the folder that
    // was killed with a claim waiting or a prize owed then comes back too, once the reinstall has saved more often
    // than it had. A launch from another folder than the last is held to no figure of the last unless they are exact.
    bool Reinstalls = false;
    // What else must hold of the server's copy before the folder comes back to it, and of the save it leaves before
    // the launch that came back is killed.
    bool (*IsCopyToComeBackTo)(const std::filesystem::path& folder) = nullptr;
    bool (*HasSettledAfterComingBack)(const std::filesystem::path& folder) = nullptr;
};

constexpr std::array kModes = {
    Mode{"colouring main-map tiles", ColourUntilKilled, false},
    Mode{"decorating a Homestead tile", DecorateUntilKilled, true},
    Mode{"voting on pairs of tiles", VoteUntilKilled, true},
    Mode{"completing a Style My Tile tile", CompleteUntilKilled, false, KeepSaveOnServer, true,
         IsStyledRoundUnpaidOnServer, IsStyledRoundSettled},
    Mode{"collecting the server's gifts", CollectGiftsUntilKilled, true, KeepSaveOnServer, true},
    Mode{"collecting a voted tile's reward", CollectVoteRewardsUntilKilled, true, SendTileToVote, true},
    Mode{"submitting Homestead missions to the vote", SubmitMissionsUntilKilled, false},
};

pid_t Spawn(const std::function<void()>& work) {
    // A child that writes a line of its own would write what is still buffered here once more.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::abort();
    }
    if (child == 0) {
        work();
        _exit(0);
    }
    return child;
}

struct Note {
    std::int64_t Ticks;
    std::int64_t Progress;
    bool Coming;
};

std::vector<Note> ReadJournal(const std::filesystem::path& folder) {
    std::ifstream journal(folder / "journal");
    std::vector<Note> notes;
    for (std::string line; std::getline(journal, line);) {
        std::istringstream fields(line);
        Note note{};
        std::string mark;
        if (fields >> note.Ticks >> note.Progress) {
            note.Coming = fields >> mark && mark == Journal::kComing;
            notes.push_back(note);
        }
    }
    return notes;
}

// How a game that ended of itself ended.
std::string Ending(int status) {
    if (WIFSIGNALED(status)) {
        return fmt::format("the game ended by itself, on signal {} ({})", WTERMSIG(status),
                           strsignal(WTERMSIG(status)));
    }
    return fmt::format("the game ended by itself, with status {}", WEXITSTATUS(status));
}

// A launch is waited for as long as it plays on, however slowly a loaded machine lets it. It has hung when it makes no
// frame for a long stretch: on five cores shared with some forty busy threads, frames came at most 2.5 s apart,
// the start of the game included. It has lost its way when it plays several times the frames of the longest launch,
// some 17,000 while gifts are collected.
constexpr auto kMostWithoutFrame = std::chrono::minutes(2);
constexpr std::uint64_t kMostFrames = 100'000;

// Tells a game that plays on from one that has hung or lost its way, by the frames that it steps.
class FrameWatch {
public:
    // Why the game is not worth waiting for any longer, or nothing while it plays on.
    std::optional<std::string> Failure() {
        if (const auto frames = FramesStepped(); frames != _seen) {
            _seen = frames;
            _longestWithoutFrame = std::max(_longestWithoutFrame, Clock::now() - _lastFrame);
            _lastFrame = Clock::now();
        }
        if (Clock::now() - _lastFrame > kMostWithoutFrame) {
            return fmt::format("timed out, with no frame for {} s after {} frames",
                               std::chrono::duration_cast<std::chrono::seconds>(kMostWithoutFrame).count(), Frames());
        }
        if (Frames() > kMostFrames) {
            return fmt::format("timed out, after {} frames", Frames());
        }
        return std::nullopt;
    }

    std::uint64_t Frames() const { return _seen - _first; }
    double LongestWithoutFrame() const { return std::chrono::duration<double>(_longestWithoutFrame).count(); }

private:
    std::uint64_t _first = FramesStepped();
    std::uint64_t _seen = _first;
    Clock::time_point _lastFrame = Clock::now();
    Clock::duration _longestWithoutFrame{};
};

// Waits for the game to come to `moment`. Gives what went wrong if it ends, hangs or loses its way first; a game that
// is not waited for any longer is killed.
std::optional<std::string> AwaitMoment(pid_t game, FrameWatch& watch, const std::function<bool()>& moment) {
    while (!moment()) {
        if (int status = 0; waitpid(game, &status, WNOHANG) != 0) {
            return Ending(status);
        }
        if (auto failure = watch.Failure()) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
            return failure;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::nullopt;
}

// Runs the work in a game of its own to its end. Gives what went wrong, if anything.
std::optional<std::string> RunToEnd(const std::function<void()>& work) {
    const pid_t game = Spawn(work);
    FrameWatch watch;
    for (int status = 0;; std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
        if (waitpid(game, &status, WNOHANG) != 0) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? std::nullopt : std::optional(Ending(status));
        }
        if (auto failure = watch.Failure()) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
            return failure;
        }
    }
}

// What one launch came to.
struct Launch {
    std::vector<std::int64_t> Owed;  // The figures that the next launch may find.
    std::string Failure;             // Or else what went wrong: it timed out, lost progress or ended by itself.
};

// Plays until the game has noted a few moves and `mayKill` holds, and kills it. It must have found one of the figures
// that were `owed`.
Launch PlayAndKill(const std::filesystem::path& folder, const Mode& mode, const std::vector<std::int64_t>& owed,
                   std::mt19937& random, const std::function<bool()>& mayKill = {}) {
    // The launch before, kept for whoever looks into a failure.
    if (std::filesystem::exists(folder / "journal")) {
        std::filesystem::rename(folder / "journal", folder / "journal-before");
    }
    const pid_t game = Spawn([&] { mode.Play(folder); });
    FrameWatch watch;
    const std::size_t moves = 1 + random() % 110;
    if (auto failure =
            AwaitMoment(game, watch, [&] { return ReadJournal(folder).size() >= moves && (!mayKill || mayKill()); })) {
        return {.Failure = fmt::format("{}, before the moment to kill the game", *failure)};
    }
    // Anywhere within the next move: one takes some tens of milliseconds, and a card is paid for at its end. A kill
    // aimed at a moment comes while it lasts.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (mayKill ? 5'000 : 80'000)));
    kill(game, SIGKILL);
    if (int status = 0; waitpid(game, &status, 0) == game && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
        return {.Failure = Ending(status)};
    }

    const auto notes = ReadJournal(folder);
    const auto found = notes.front().Progress;
    if (!owed.empty() && (mode.Exact ? std::ranges::count(owed, found) == 0 : found < owed.front())) {
        return {.Failure = mode.Exact ? fmt::format("lost progress: the launch found {}, where {} was owed", found,
                                                    fmt::join(owed, " or "))
                                      : fmt::format("lost progress: the launch found {}, where at least {} was owed",
                                                    found, owed.front())};
    }
    // A figure is in the record as it is noted, or, if it was coming, once its move has ended, when the next note is
    // made; it is on the disk a little later. The next launch may find any figure from the last that was surely
    // written. A move can take seconds, and on a loaded machine the kill comes few frames after the last note.
    const auto safe = notes.back().Ticks - TimeSpan::FromMilliseconds(kMayBeLost.count()).Ticks();
    const auto inRecord = [&notes](std::size_t at) {
        return !notes[at].Coming       ? notes[at].Ticks
               : at + 1 < notes.size() ? notes[at + 1].Ticks
                                       : std::numeric_limits<std::int64_t>::max();
    };
    std::size_t stored = 0;
    while (stored + 1 < notes.size() && inRecord(stored + 1) <= safe) {
        ++stored;
    }
    std::vector<std::int64_t> since;
    std::transform(notes.begin() + static_cast<std::ptrdiff_t>(stored), notes.end(), std::back_inserter(since),
                   [](const Note& note) { return note.Progress; });
    fmt::print("  found {}, played to {} in {} notes and {} frames, at most {:.1f} s apart\n", found,
               notes.back().Progress, notes.size(), watch.Frames(), watch.LongestWithoutFrame());
    return {.Owed = since};
}

// What a new installation on the same device keeps: its id, and the server, which stands in for the real one.
void Reinstall(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (const auto name = entry.path().filename(); name != "device-id" && name != "server") {
            std::filesystem::remove_all(entry.path());
        }
    }
}

// The data folder as it stands, but for the server: the old phone, or a backup, that comes back later.
void KeepFolder(const std::filesystem::path& folder, const std::filesystem::path& kept) {
    std::filesystem::remove_all(kept);
    std::filesystem::create_directories(kept);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() != "server") {
            std::filesystem::copy(entry.path(), kept / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
        }
    }
}

void BringBack(const std::filesystem::path& kept, const std::filesystem::path& folder) {
    Reinstall(folder);
    for (const auto& entry : std::filesystem::directory_iterator(kept)) {
        std::filesystem::copy(
            entry.path(), folder / entry.path().filename(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
}

// A claim waits for its answer, or a Style My Tile prize is owed, in the stored save.
bool IsClaimStored(const std::filesystem::path& folder) {
    const auto save = StoredSave(folder);
    return save.is_object() && ((save.contains("UnansweredClaims") && !save["UnansweredClaims"].empty()) ||
                                !save["SmtProgressData"].value("OwedTileRewards", Json::array()).empty());
}

// The writes that the server's copy has counted, or -1 while it holds none.
double SavesOnServer(const std::filesystem::path& folder) {
    const auto row = ServerData(folder).First("SELECT request FROM player_data");
    return row ? ParseJson(row->Text(0))["userData"]["CachedId"].get<double>() : -1;
}

// Leaves the folders of a save that failed on the disk, and says where.
void KeepToLookInto(ScratchFolder& folder, ScratchFolder& kept, bool comesBack) {
    folder.Kept = true;
    fmt::print("The data folder is kept in {}\n", folder.Path.string());
    if (comesBack) {
        kept.Kept = true;
        fmt::print("The folder that was to come back is kept in {}\n", kept.Path.string());
    }
}

bool Survives(const Mode& mode, int kills, std::mt19937& random) {
    constexpr int kKillsOnOneSave = 4;
    constexpr int kReinstall = kKillsOnOneSave / 2;
    fmt::print("Killing the game while {}\n", mode.Name);
    for (int done = 0, save = 0; done < kills; ++save) {
        ScratchFolder folder;
        ScratchFolder kept;
        const bool comesBack = mode.Reinstalls && save % 2 == 1;
        for (const auto& step : {Session::MakeSeasonedSave, mode.Prepare}) {
            if (const auto failure = step ? RunToEnd([&] { step(folder.Path); }) : std::nullopt) {
                fmt::print("Preparing save {}: {}.\n", save, *failure);
                KeepToLookInto(folder, kept, false);
                return false;
            }
        }
        double keptSaves = 0;
        // Nothing is owed to the first launch.
        Launch last;
        // One launch more than kills that count: the last is there to check the one before.
        for (int launch = 0; launch <= kKillsOnOneSave; ++launch) {
            if (mode.Reinstalls && launch == kReinstall) {
                if (comesBack) {
                    KeepFolder(folder.Path, kept.Path);
                    keptSaves = StoredSave(kept.Path)["CachedId"].get<double>();
                    fmt::print("  kept the folder, {}\n", IsClaimStored(kept.Path) ? "a claim waiting" : "no claim");
                }
                Reinstall(folder.Path);
                fmt::print("  reinstalled\n");
            }
            if (comesBack && launch == kKillsOnOneSave) {
                BringBack(kept.Path, folder.Path);
                fmt::print("  the killed folder came back\n");
            }
            if (!mode.Exact && (launch == kReinstall || (comesBack && launch == kKillsOnOneSave))) {
                last.Owed.clear();
            }
            std::function<bool()> mayKill;
            if (comesBack && launch == kReinstall - 1) {
                mayKill = [&] { return IsClaimStored(folder.Path); };
            } else if (comesBack && launch == kKillsOnOneSave - 1) {
                mayKill = [&] {
                    return SavesOnServer(folder.Path) > keptSaves &&
                           (!mode.IsCopyToComeBackTo || mode.IsCopyToComeBackTo(folder.Path));
                };
            } else if (comesBack && launch == kKillsOnOneSave && mode.HasSettledAfterComingBack) {
                mayKill = [&] { return mode.HasSettledAfterComingBack(folder.Path); };
            }
            if (last = PlayAndKill(folder.Path, mode, last.Owed, random, mayKill); !last.Failure.empty()) {
                fmt::print("Launch {} of save {}, after {} kills: {}.\n", launch, save, done + launch, last.Failure);
                KeepToLookInto(folder, kept, comesBack && launch >= kReinstall);
                return false;
            }
        }
        done += kKillsOnOneSave;
        fmt::print("{} kills survived\n", done);
        std::fflush(stdout);
    }
    return true;
}

}  // namespace
}  // namespace brim::bench

// usage: brimfield-kill-test [KILLS] [MODE]: the kills are shared among the ways of playing, or all go to that one.
//        brimfield-kill-test --ready-vote-tile DIR: leaves in DIR the save of a player whose first Homestead mission
//        has a Ready voted tile, with its server's data and the server's copy of the save, as of 2026-03-02 12:00 (the
//        game's and the server's --now).
//        brimfield-kill-test --decorated-mission DIR: the same, with the first mission's tile decorated and not yet
//        submitted.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string_view preparation = argc == 3 ? argv[1] : "";
    if (preparation == "--ready-vote-tile" || preparation == "--decorated-mission") {
        const std::filesystem::path folder = argv[2];
        const auto last =
            preparation == "--ready-vote-tile" ? brim::bench::SendTileToVote : brim::bench::DecorateFirstMission;
        for (const auto step : {brim::bench::Session::MakeSeasonedSave, last}) {
            if (const auto failure = brim::bench::RunToEnd([&] { step(folder); })) {
                fmt::print(stderr, "The save was not made: {}.\n", *failure);
                return 1;
            }
        }
        return 0;
    }
    const int kills = argc > 1 ? std::atoi(argv[1]) : 200;
    std::mt19937 random(1);
    for (std::size_t index = 0; index < brim::bench::kModes.size(); ++index) {
        if (argc > 2 && static_cast<std::size_t>(std::atoi(argv[2])) != index) {
            continue;
        }
        const int share = argc > 2 ? kills : kills / static_cast<int>(brim::bench::kModes.size());
        if (!brim::bench::Survives(brim::bench::kModes[index], share, random)) {
            return 1;
        }
    }
    return 0;
}
