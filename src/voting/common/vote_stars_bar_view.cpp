/*
 * Shows a score as a row of whole stars and a number. SetProgress drives both from the same value,
 * and each VoteStar swaps between two images.
 */
#include "voting/common/vote_stars_bar_view.h"

#include <cmath>

#include <fmt/format.h>

namespace brim::voting {

void VoteStar::Build(ui::Node& root) {
    _starOff = kit::Art(root, "star_empty", root.Size());
    _starOn = kit::Art(root, "star", root.Size());
}

void VoteStar::SetStarActive(bool isLit) {
    _starOn->Owner().SetActive(isLit);
    _starOff->Owner().SetActive(!isLit);
}

void VoteStarsBarView::Build(ui::Node& root) {
    const auto row = root.Add<ui::Layout>(ui::Layout::Kind::Row, _starSize / 12);
    row->FitsWidth = row->FitsHeight = true;
    for (int star = 0; star < 5; ++star) {
        _stars.push_back(root.AddChild("Star").SetSize(Vec2(_starSize)).Add<VoteStar>());
    }
    _score = kit::TextIn(root, {_scoreStyle.Size * 2.4f, _scoreStyle.Size * 1.4f}, {}, _scoreStyle);
    _score->Owner().SetName("Score");
    // Comes last because it writes to the label and the stars made above.
    SetProgress(0);
}

std::string VoteStarsBarView::ScoreText(float score) {
    // 4.256 gives "4.26", 5 gives "5.00" and then "5.0", and 0.5 ends as ".5". Only one trailing
    // zero is dropped.
    auto text = fmt::format("{:.2f}", std::round(score * 100) / 100);
    if (text.ends_with('0')) {
        text.pop_back();
    }
    return text.starts_with('0') ? text.substr(1) : text;
}

void VoteStarsBarView::SetProgress(float score) {
    _score->SetText(ScoreText(score));
    float needed = 0;
    for (const auto& star : _stars) {
        // The stars need 1, 2, 3, 4 and 5 in turn, so 3.7 lights three.
        star->SetStarActive(score >= ++needed);
    }
}

}  // namespace brim::voting
