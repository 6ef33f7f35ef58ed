#pragma once

#include "engine/data/shape.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/box.h"

namespace brim::liveops {

// Read from settings/style_my_tile.json.
struct SmtFeatureCommonConfiguration {
    std::string LogoSprite;
    std::vector<std::string> UnallowedMapIds;  // These maps have no widget, and so hand out no gifts.
    std::string PlayNowDescription;            // {0} is the name of the next map.

    void Fields(FieldList& fields) {
        fields("LogoSprite", LogoSprite);
        fields("UnallowedMapIds", UnallowedMapIds);
        fields("PlayNowDescription", PlayNowDescription);
    }
};

enum class SmtRewardPopupType { Tile, FirstProgressGift, SecondProgressGift };

// One row of settings/style_my_tile_reward_texts.json.
struct SmtRewardPopupTexts {
    SmtRewardPopupType Type = SmtRewardPopupType::Tile;
    std::string Title;
    std::string Description;

    void Fields(FieldList& fields) {
        fields("Type", Type);
        fields("Title", Title);
        fields("Description", Description);
    }
};

// What marks a map's card on the overview.
struct SmtFeatureForMosConfiguration {
    ObjectTemplate BackgroundTemplate;
    ObjectTemplate SmtButtonTemplate;  // Carries an SmtButton.
};

// What marks a tile's card in the gallery.
struct SmtFeatureForGalleryConfiguration {
    ObjectTemplate AcquireStates;  // Carries a TilePreviewAcquireStates.
    ObjectTemplate Logo;
    ui::BoxStyle GradinetMaterial;
    ui::BoxStyle PreviewButtonBackground;
};

}  // namespace brim::liveops
