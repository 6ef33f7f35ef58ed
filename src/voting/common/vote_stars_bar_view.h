#pragma once

#include "engine/kit/kit.h"
#include "frame/view_component.h"

namespace brim::voting {

// A star that is lit or not.
class VoteStar final : public Component {
public:
    void SetStarActive(bool isLit);

protected:
    void Build(ui::Node& root) override;

private:
    kit::Image _starOff;
    kit::Image _starOn;
};

// A score from 0 to 5, as a row of stars with the number beside them. Its object takes the size of the row.
class VoteStarsBarView final : public Component {
public:
    explicit VoteStarsBarView(float starSize = 96, const ui::TextStyle& scoreStyle = theme::Strong)
        : _starSize(starSize), _scoreStyle(scoreStyle) {}

    // One or two decimals, and no zero before the point: "5.0", "4.26", ".5".
    static std::string ScoreText(float score);

    void SetProgress(float score);

protected:
    void Build(ui::Node& root) override;

private:
    const float _starSize;
    const ui::TextStyle _scoreStyle;
    std::vector<std::shared_ptr<VoteStar>> _stars;
    kit::Label _score;
};

}  // namespace brim::voting
