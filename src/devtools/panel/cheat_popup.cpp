/*
 * Builds a two-column form of economy values and reads it back as one CheatValues. Each caption is
 * both the label on screen and the key into _fields, so Build must have run before Values is
 * called. Text is parsed only when Values asks for it, and WholeNumber and Number put the caption
 * into the exception they throw.
 */
#include "devtools/panel/cheat_popup.h"

#include "engine/text/number_format.h"

namespace brim::devtools {
namespace {

constexpr auto kRespawn = "Refill, minutes";
constexpr auto kReward = "Packs a refill";
constexpr auto kCap = "Energy cap";
constexpr auto kInitialHarvest = "First harvest";
constexpr auto kPerStar = "Harvest a star";
constexpr auto kOfflineRate = "Offline share";
constexpr auto kHarvestPeriod = "Harvest, hours";
constexpr auto kPayoutPeriod = "Payout, hours";
constexpr auto kStartCoins = "Start coins";

}  // namespace

// The harvest for a star is the lenient field: text that does not parse counts as 0 there instead
// of throwing.
CheatValues CheatPopup::Values() const {
    // Typed in minutes, handed on in hours: 90 becomes 1.5.
    return {.EnergyRespawnTime = Number(kRespawn) / 60,
            .EnergyRewardCount = WholeNumber(kReward),
            .EnergyCap = WholeNumber(kCap),
            .InitHarvestingPerMin = WholeNumber(kInitialHarvest),
            .HarvestingPerStar = ParseInt(_fields.at(kPerStar)->Text()).value_or(0),
            .HarvestingOfflineRateTi = Number(kOfflineRate),
            .HarvestingRewardPeriod = Number(kHarvestPeriod),
            .HarvestingUpdateUI = Number(kPayoutPeriod),
            .StartNewUserCoins = WholeNumber(kStartCoins)};
}

void CheatPopup::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "Economy", theme::Night);
    auto& grid = kit::Grid(panel, 2);
    // A caption that Values reads must be in this list, or the lookup with at() throws
    // std::out_of_range.
    for (const auto* caption : {kRespawn, kReward, kCap, kInitialHarvest, kPerStar, kOfflineRate, kHarvestPeriod,
                                kPayoutPeriod, kStartCoins}) {
        auto& cell = kit::Column(grid, 0);
        kit::Text(cell, caption, theme::Small);
        _fields[caption] = kit::TextField(cell, caption, 370);
    }
    _error = kit::Paragraph(panel, {}, theme::Small.Tinted(theme::Red));
    _submitButton = kit::PrimaryButton(panel, "Apply");
    _closeButton = kit::CloseButton(panel);
}

int CheatPopup::WholeNumber(const std::string& caption) const {
    const auto value = ParseInt(_fields.at(caption)->Text());
    return value ? *value : throw FormatException(caption + ": not a whole number");
}

float CheatPopup::Number(const std::string& caption) const {
    const auto value = ParseDouble(_fields.at(caption)->Text());
    // The limit also turns away infinity and NaN, because a comparison with NaN is false. It is
    // tested before the narrowing to float.
    return value && std::abs(*value) < 1e9 ? static_cast<float>(*value)
                                           : throw FormatException(caption + ": not a number");
}

}  // namespace brim::devtools
