#pragma once

#include <stop_token>

#include "engine/async/task.h"
#include "engine/kit/kit.h"
#include "frame/view_component.h"
#include "homestead/model/homestead_inventory_data.h"

// What the inventory is filled with: tabs, cards and rows of cards.
namespace brim::homestead {

// The title of the category's tab.
std::string_view TabName(HomesteadBlocksCategories category);

// It bears the number that the blocks of its category show on the tile.
class HomesteadTabButton final : public frame::ViewComponent {
public:
    void InitializeTab(HomesteadBlocksCategories blocksCategory);
    HomesteadBlocksCategories Category() const { return _category; }

    bool IsPressed() const { return _isPressed; }
    void Press() { SetPressed(true); }
    void Unpress() { SetPressed(false); }

    ui::Node& TutorialPlaceholder() const { return _picture->Owner(); }
    void SetActiveTutorialBackground(bool isActive) { _tutorialBackground->SetActive(isActive); }

    Event<HomesteadTabButton&> TabClicked;

protected:
    void Build(ui::Node& root) override;

private:
    void SetPressed(bool isPressed);

    kit::Button _button;
    std::shared_ptr<ui::Box> _plate;
    kit::Image _picture;
    kit::Label _title;
    kit::Label _number;
    std::shared_ptr<ui::Node> _tutorialBackground;
    HomesteadBlocksCategories _category{};
    bool _isPressed = false;
};

enum class InventoryCardState { Default, Selected, Deselected };

class InventoryCardItem final : public frame::ViewComponent, public frame::IAnimatedView {
public:
    void InitializeCard(Card cardData);
    const Card& CardData() const { return _cardData; }

    // Makes, at once, the versions of the card's picture that a card draws, at the canvas's scale: as it shows, held,
    // and as it grows in. Its full picture is not kept.
    static void MakeCardVersions(Texture& picture, tiles::BlockSizeType size, float scale);

    void SetActiveAnimated(bool isActive) override;
    void SetState(InventoryCardState cardState);
    void SetFree(bool free);
    // Marks a card that lies on the tile.
    void SetUsed(bool used);
    ui::Node& TutorialPlaceholder() const { return *_tutorialPlaceholder; }

    Event<Card> CardClick;

protected:
    void Build(ui::Node& root) override;

private:
    Card _cardData;
    std::shared_ptr<ui::Box> _glow;
    std::shared_ptr<ui::Box> _background;
    kit::Image _picture;
    kit::Label _price;
    std::shared_ptr<ui::Node> _freeFooter;
    std::shared_ptr<ui::Node> _ribbon;
    std::shared_ptr<ui::Node> _usedMark;
    std::shared_ptr<ui::Node> _cover;
    std::shared_ptr<ui::Node> _tutorialPlaceholder;
};

// One row of cards. As the list scrolls it is moved to stand for another row.
class InventoryItemView final : public Component {
public:
    using CardItems = std::vector<std::shared_ptr<InventoryCardItem>>;

    static constexpr int MaxRowItem = 4;

    // All the slots, and those that hold a card.
    const CardItems& Slots() const { return _cardItems; }
    const CardItems& RowCardItems() const { return _rowCardItems; }

    void PopulateItem(const Cards& rowBlocks, bool isActive);
    void ResetCardsState();

    // One card after another.
    Task<> AnimatedAppear(std::stop_token stopToken);

    int Row = 0;
    Event<InventoryItemView&, int> DoReload;

protected:
    void Build(ui::Node& root) override;

private:
    CardItems _cardItems;
    CardItems _rowCardItems;
};

}  // namespace brim::homestead
