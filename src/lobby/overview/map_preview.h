#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/kit/kit.h"
#include "frame/view_component.h"

namespace brim::lobby {

// How a map's picture is painted.
enum class IconMaterial { Colored, Greyed };

struct MapPreviewSettings {
    std::string MapId;
    std::string Name;
    bool IsUnlocked = false;
    Sprite Icon;
    lobby::IconMaterial IconMaterial = lobby::IconMaterial::Colored;
    engine::Color Color;  // Of the title.
    int EarnedStars = 0;
    int MaxEarnedStars = 0;
    int UnlockMapStars = 0;
};

// A padlock over the number of stars that opens it.
class LockMapView final : public frame::ViewComponent {
public:
    static constexpr auto StarsAmountFormat = "{0}";

    void SetStarsAmount(int availableStars, int requiredStars);

protected:
    void Build(ui::Node& root) override;

private:
    kit::Label _starsAmount;
};

// One map's card on the overview: its picture, its name, and its stars or its lock.
class MapPreview final : public Component {
public:
    static constexpr auto MapPreviewNotFoundTitleText = "<Text not found>";
    static constexpr auto MapPreviewAmountFormat = "{0}/{1}";
    static constexpr Vec2 kSize{940, 580};

    void Initialize(const std::optional<MapPreviewSettings>& settings);
    void SimulateClick() { _previewButton->Click(); }

    // Covers the card, above its picture. Features put their decorations here.
    ui::Node& UIContainter() const { return *_uiContainter; }
    float Hight() const { return Owner().Size().y; }

    Event<const std::string&> Clicked;

protected:
    void Build(ui::Node& root) override;

private:
    void BuildPicture(ui::Node& card);
    void BuildCaption(ui::Node& card);
    void OnClicked();

    std::string _mapId;
    kit::Button _previewButton;
    std::shared_ptr<ui::Box> _sky;
    kit::Image _previewIcon;
    kit::Label _title;
    kit::Label _amount;
    kit::Image _amountIcon;
    std::shared_ptr<kit::ProgressBar> _progress;
    std::shared_ptr<LockMapView> _lock;
    std::shared_ptr<ui::Node> _uiContainter;
};

// The looks of the overview's cards.
struct MapsOverviewScreenConfiguration {
    Sprite GetMapPreviewIcon(const std::string& mapId) const;
    // Begins decoding the cards' pictures beside the game, so that the overview's first frame finds them ready.
    static void PreloadMapPreviewIcons(const std::vector<std::string>& mapIds);
    IconMaterial GetIconMaterial(bool isMapUnlocked) const {
        return isMapUnlocked ? IconMaterial::Colored : IconMaterial::Greyed;
    }
    Color GetMapPreviewColor(bool isMapUnlocked) const { return isMapUnlocked ? theme::Ink : theme::SoftInk; }

    std::shared_ptr<MapPreview> MapPreviewTemplate(ui::Node& parent) const {
        return parent.AddChild("MapPreview").Add<MapPreview>();
    }
};

}  // namespace brim::lobby
