/*
 * Lays out the trail as a winding road of mission tiles, stones and chests, and plays its
 * unrolling. Build makes the animation handler before the road, since stops and stones register
 * with it as they are added, and that order is the order in which they pop up. Mission ids count
 * from 0 and double as indices into the tiles and chests, so Build must have run before SetData
 * and the other calls that look a mission up.
 */
#include "homestead/scene/trail_view.h"

#include "engine/anim/ease.h"
#include "homestead/hud/homestead_look.h"
#include "hud/widgets/currency_formatter.h"
#include "hud/widgets/safe_screen.h"

namespace brim::homestead {

namespace {

// The road swings from side to side, with a stop at each turn.
constexpr float kSwing = 290;
constexpr float kFirstStopY = -590;
constexpr float kLastStopY = 540;
constexpr int kStonesPerStretch = 14;
constexpr Vec2 kStoneSize{46, 28};
// The radius is half the stone's height of 28, which makes its short ends round.
constexpr ui::BoxStyle kStone{
    .Top = theme::Cream, .Bottom = theme::Sand, .Radius = 14, .LipColor = Color::Hex(0xC9A96A), .Lip = 6};
constexpr Vec2 kAboveRoad{0, 44};
// One piece's pop takes a quarter of the whole, about 0.33 of the 1.3 seconds.
constexpr float kPopShare = 0.25f;
constexpr float kClearance = 16;

}  // namespace

void HomesteadTrailAnimationHandler::Build(ui::Node& root) {
    root.Add<Animator>()->AddState("Unrolling").Plays(kSeconds, [this](float t) { Pose(t); }).At(kSeconds, [this] {
        OnFinished();
    });
}

void HomesteadTrailAnimationHandler::Pose(float share) {
    // The starts are spread over the first 0.75, so that the last piece is done by share 1. With
    // 10 pieces the step is 0.075: the last starts at 0.675 and is full at 0.925. The floor of 1
    // avoids a division by zero while there are no pieces.
    const float step = (1 - kPopShare) / static_cast<float>(std::max<std::size_t>(_pieces.size(), 1));
    for (float start = 0; const auto& [piece, scale] : _pieces) {
        // Before its start a piece has scale 0; on the way OutBack overshoots a little, and it
        // settles at the scale it was added with.
        piece->SetLocalScale(scale * ease::OutBack(std::clamp((share - start) / kPopShare, 0.0f, 1.0f)));
        start += step;
    }
}

void HomesteadTrailView::Build(ui::Node& root) {
    const auto meadow = kit::Art(root, "art/homestead/meadow", {});
    meadow->Fitting = ui::Image::Fit::Cover;
    meadow->Owner().Stretch();

    _animation = root.AddChild("Animation").Add<HomesteadTrailAnimationHandler>();
    _animation->Finished.Add(this, [this] { TrailAnimationFinished(); });
    auto& road = root.AddChild("Road");
    // A glow spreads over the meadow and the road, but never over a stop above it.
    auto& glows = root.AddChild("Glows");
    auto& stops = root.AddChild("Stops");
    // Without a quest there are no missions, and the grand prize stands over the first stop's
    // point.
    const int count = _quest ? static_cast<int>(_quest->Missions.size()) : 0;
    for (int missionId = 0; missionId < count; ++missionId) {
        AddStretch(road, glows, stops, missionId);
    }
    _grandPrize = AddStop(stops, "GrandPrize", PointAt(static_cast<float>(count)) + 2.0f * kAboveRoad, Vec2(250))
                      .Add<HomesteadTrailGrandPrizeView>();
}

// Every other mission stands on the same side, so the subject of one comes up under the name of the next but one: the
// missions are drawn as large as leaves room between the two.
float HomesteadTrailView::MissionScale() const {
    const float count = _quest ? static_cast<float>(_quest->Missions.size()) : 1;
    // The height of two stretches out of the 1130 units between the first and last stop. Six
    // missions give about 377 and full size; ten give 226, and (226 - 16) / 310 draws them at
    // about 0.68.
    const float apart = 2 * (kLastStopY - kFirstStopY) / count;
    const float tall =
        HomesteadTrailTileView::kSize.y + HomesteadTrailTileView::kBelow + HomesteadTrailTileView::kAbove;
    return std::min(1.0f, (apart - kClearance) / tall);
}

Vec2 HomesteadTrailView::PointAt(float stop) const {
    const float count = _quest ? static_cast<float>(_quest->Missions.size()) : 1;
    // The cosine changes sign from one whole stop to the next: stop 0 lies at x -290, stop 1 at
    // 290. The height rises evenly, and the grand prize's stop, equal to the count, reaches 540.
    return {-kSwing * std::cos(stop * glm::pi<float>()), std::lerp(kFirstStopY, kLastStopY, stop / count)};
}

// A mission's tile, the road on from it, and the place of its chest half-way along.
void HomesteadTrailView::AddStretch(ui::Node& road, ui::Node& glows, ui::Node& stops, int missionId) {
    const Vec2 from = PointAt(static_cast<float>(missionId));
    const Vec2 to = PointAt(static_cast<float>(missionId + 1));
    const float scale = MissionScale();
    auto& glow =
        AddStop(glows, fmt::format("Glow_{}", missionId), from + kAboveRoad, HomesteadTrailTileView::kSize, scale);
    auto& place =
        AddStop(stops, fmt::format("Mission_{}", missionId), from + kAboveRoad, HomesteadTrailTileView::kSize, scale);
    // Added in id order, which keeps index and id the same.
    const auto tile =
        _tiles.emplace_back(place.Add<HomesteadTrailTileView>(_quest->FindMission(missionId).value(), Shared(&glow)));
    tile->Clicked.Add(this, [this](HomesteadTrailTileDto tapped) { OnMissionClicked(tapped); });

    for (int stone = 0; stone < kStonesPerStretch; ++stone) {
        const float along = static_cast<float>(stone) / kStonesPerStretch;
        // Leaves both ends free for the stops: of the places 0 to 13, 3 to 11 get a stone, nine in
        // all.
        if (along > 0.2f && along < 0.8f) {
            _animation->AddPiece(kit::Panel(road, kStoneSize, kStone).SetAnchoredPosition(glm::mix(from, to, along)));
        }
    }
    // A mission gets a chest place even if it has no chest, so the indices match; SetData hides
    // the spare ones. The two ends lie on opposite sides, so the chest stands at x 0.
    _chests.push_back(AddStop(stops, fmt::format("Chest_{}", missionId), (from + to) / 2.0f + kAboveRoad, Vec2(140))
                          .Add<HomesteadTrailChestView>());
}

// The farther a stop, the earlier it is drawn.
ui::Node& HomesteadTrailView::AddStop(ui::Node& stops, std::string name, Vec2 place, Vec2 size, float scale) {
    auto& stop = stops.AddChild(std::move(name)).SetSize(size).SetAnchoredPosition(place);
    stop.SetSiblingIndex(0);
    _animation->AddPiece(stop, scale);
    return stop;
}

void HomesteadTrailView::SetData(const std::vector<HomesteadMissionData>& missions, const HomesteadQuestData& quest) {
    for (const auto& mission : missions) {
        _tiles.at(mission.Id)->SetCompleted(mission.Completed);
        const auto chest = std::ranges::find(quest.Chests, mission.Id, &ChestReward::MissionId);
        const bool hasChest = chest != quest.Chests.end();
        const bool isGrand = hasChest && chest->Type == HomesteadTrailChestType::GRAND;
        // A grand chest is shown by the grand prize view, so its place on the road is hidden too.
        _chests.at(mission.Id)->SetActive(hasChest && !isGrand);
        if (hasChest) {
            auto& view = isGrand ? *_grandPrize : *_chests.at(mission.Id);
            view.SetType(chest->Type);
            view.SetCompleted(mission.Completed);
        }
    }
    // The first unfinished mission in list order is the current one; when all are finished, none
    // is activated.
    if (const auto current = std::ranges::find(missions, false, &HomesteadMissionData::Completed);
        current != missions.end()) {
        _tiles.at(current->Id)->Activate();
    }
}

void HomesteadTrailView::ActivateNextMission(int missionId) {
    // After the last mission GetTile gives null and nothing happens.
    if (const auto next = GetTile(missionId + 1)) {
        next->Activate();
    }
}

AnyTask HomesteadTrailView::CompleteMission(int missionId) {
    _tiles.at(missionId)->Complete();
    return _tiles.at(missionId)->CompleteAnimResult();
}

void HomesteadTrailBottomPanel::Build(ui::Node& root) {
    auto& card = kit::Panel(hud::AddSafeScreen(root), {700, 170}).Place(anchor::BottomLeft, Vec2(theme::Margin));
    auto& column = kit::Column(card, 4).SetAnchoredPosition({0, 4});
    _title = kit::Text(column, "Grand prize", theme::Body.Tinted(look::kAccent));
    auto& prizes = kit::Row(column, 1.5f * theme::Gap);
    _coins = kit::IconCounter(prizes, "coin", theme::Body);
    _packs = kit::IconCounter(prizes, "pack", theme::Body);
    _stars = kit::IconCounter(prizes, "star", theme::Body);
}

// The arguments run stars, packs, coins, the reverse of the row on screen.
void HomesteadTrailBottomPanel::SetData(int stars, int packs, double coins) {
    _stars->SetText(std::to_string(stars));
    _packs->SetText(std::to_string(packs));
    _coins->SetText(hud::CurrencyFormatter::Format(coins));
}

void HomesteadTrailBottomPanel::SetClaimed(bool claimed) {
    _title->SetText(claimed ? "Grand prize claimed" : "Grand prize");
}

}  // namespace brim::homestead
