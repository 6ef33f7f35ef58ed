#pragma once

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/kit/kit.h"
#include "frame/view_component.h"
#include "hud/popups/popup.h"
#include "liveops/stylemytile/smt_settings.h"
#include "liveops/stylemytile/smt_views_contract.h"

namespace brim::liveops {

inline constexpr Color kSmtAccent = Color::Hex(0xE2559C);

SmtFeatureForMosConfiguration MakeSmtOverviewLook();
SmtFeatureForGalleryConfiguration MakeSmtGalleryLook();

// The palette between the two gifts, over a bar of stars that gives way to "Go!" when the next map is waiting.
class SmtWidget final : public frame::ViewComponent, public ISmtWidget {
public:
    void SetIsReady(bool isReady) override { _animator->SetBool("IsReady", isReady); }
    void SetIsWithoutAnim(bool isWithoutAnim) override { _animator->SetBool("IsWithoutAnim", isWithoutAnim); }
    void SetIsFirstGiftCollected(bool isCollected) override { ShowGift(*_firstGiftImage, isCollected); }
    void SetIsSecondGiftCollected(bool isCollected) override { ShowGift(*_secondGiftImage, isCollected); }
    void SetProgress(float value01, const std::string& valueText) override;

protected:
    void Build(ui::Node& root) override;

private:
    static void ShowGift(ui::Image& image, bool isCollected);
    void AddStates(ui::Node& readyMark, ui::Node& logo);

    std::shared_ptr<Animator> _animator;
    std::shared_ptr<kit::ProgressBar> _progressBar;
    kit::Image _firstGiftImage;
    kit::Image _secondGiftImage;
};

// Names the feature under the stars of an unfinished tile.
class SmtLable final : public frame::ViewComponent, public ISmtLable {
protected:
    void Build(ui::Node& root) override;
};

// The feature's tag on a map's card. It takes the taps of the whole card, unless told to let them through.
class SmtButton final : public Component {
public:
    void Initialize(std::string mapId) { _mapId = std::move(mapId); }
    void SetUnclickable(bool isUnclickable) { Owner().SetTakesPointer(!isUnclickable); }

    Event<const std::string&> Clicked;

protected:
    void Build(ui::Node& root) override;

private:
    std::string _mapId;
};

// One reward in the popup. Its amount counts up each time it is shown.
class SmtRewardItem final : public Component {
public:
    explicit SmtRewardItem(progress::SmtTileReward reward) : _reward(reward) {}

    const progress::SmtTileReward& Reward() const { return _reward; }
    Vec3 IconPosition() const { return _icon->Owner().Position(); }

protected:
    void Build(ui::Node& root) override;
    void OnEnable() override;

private:
    void SetText(std::int64_t amount);

    const progress::SmtTileReward _reward;
    kit::Image _icon;
    kit::Label _amount;
    Tween _countUp;
};

class SmtRewardPopup final : public hud::BasePopupDecorator, public ISmtRewardPopup {
public:
    void SetTitle(const std::string& title) override { _titleText->SetText(title); }
    void SetDescription(const std::string& description) override { _descriptionText->SetText(description); }
    std::shared_ptr<SmtRewardItem> AddNewItem(const progress::SmtTileReward& reward) override;
    void CleanContainer() override { _rewardsContainer->DestroyChildren(); }

protected:
    void Build(ui::Node& root) override;

private:
    std::shared_ptr<ui::Node> _rewardsContainer;
    kit::Label _titleText;
    kit::Label _descriptionText;
};

}  // namespace brim::liveops
