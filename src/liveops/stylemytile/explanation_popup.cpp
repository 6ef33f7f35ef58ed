/*
 * Builds the popup's node tree and keeps handles to the parts that change later: the description,
 * the two gift columns and the progress bar. The setters write straight into those handles, so
 * Build has to run before any of them is called.
 */
#include "liveops/stylemytile/explanation_popup.h"

#include <fmt/format.h>

#include "liveops/stylemytile/smt_views.h"
#include "liveops/stylemytile/style_my_tile_contract.h"

namespace brim::liveops {

void ExplanationPopup::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "Style My Tile", kSmtAccent);
    _description = kit::Paragraph(panel);
    auto& well = kit::Well(panel);
    auto& gifts = kit::Row(well, 3 * theme::Gap);
    _firstGift = Gift::AddTo(gifts);
    _secondGift = Gift::AddTo(gifts);

    auto& way = kit::Row(well);
    kit::Icon(way, "star");
    _progressBar = kit::Bar(way, {560, 68}, theme::Gold);
    _submitButton = kit::PrimaryButton(panel, "Got it");
    _closeButton = kit::CloseButton(panel);
}

void ExplanationPopup::SetProgress(const SmtProgress& progress) {
    _progressBar->SetFillAmount(progress.PercentProgress);
    // With 3 of 5 stars the caption reads "3/5". The fill comes from PercentProgress and is not
    // worked out from these two numbers.
    _progressBar->Caption()->SetText(fmt::format("{0}/{1}", progress.CurrentAmountStars, progress.RequiredStars));
}

ExplanationPopup::Gift ExplanationPopup::Gift::AddTo(ui::Node& row) {
    auto& column = kit::Column(row, theme::Gap / 4);
    return {kit::Icon(column, "gift", 190), kit::IconCounter(column, "star", theme::Body)};
}

void ExplanationPopup::Gift::SetCollected(bool collected) const {
    Image->Picture = kit::Picture(collected ? "gift_open" : "gift");
}

void ExplanationPopup::Gift::SetStars(std::optional<int> stars) const {
    // The icon's parent is the column made in AddTo, so the picture and the star counter disappear
    // together when there is no count. The label then still gets a 0, inside the hidden column.
    Image->Owner().Parent()->SetActive(stars.has_value());
    Stars->SetText(std::to_string(stars.value_or(0)));
}

}  // namespace brim::liveops
