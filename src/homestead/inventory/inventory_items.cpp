/*
 * Builds and drives the inventory's widgets: the category tabs, the cards, and the rows that hold
 * them. A row makes its cards once and refills them through PopulateItem, so a card's look must be
 * set anew for each card it is given. Cards then appear one after another or all at once, as the
 * caller chooses. Clicks change the widget's own look first and are then passed on as events,
 * which leaves it to the listeners to update the other tabs and cards.
 */
#include "homestead/inventory/inventory_items.h"

#include <array>

#include "engine/anim/tween.h"
#include "engine/time/timer.h"
#include "engine/ui/button.h"
#include "frame/scene/scroll_rect_element_screen_culling.h"
#include "homestead/inventory/inventory_layout.h"

namespace brim::homestead {
namespace {

// The sprite and title of one tab. A category's numeric value is its index in the table below, so
// entries have to be added and moved in step with the enum.
struct TabButtonCategoryImage {
    const char* CategoryTabSprite;
    const char* Name;
};

// In the order of the categories.
constexpr auto kTabLooks = std::to_array<TabButtonCategoryImage>({
    {"art/homestead/tab_transports", "Vehicles"},
    {"art/homestead/tab_animals", "Animals"},
    {"art/homestead/tab_humans", "People"},
    {"art/homestead/tab_buildings", "Buildings"},
    {"art/homestead/tab_landscape", "Nature"},
    {"art/homestead/tab_aquatic", "Water"},
});

// The gap between the starts of two cards. Each grows for 0.25 seconds, so up to three are in
// motion at once.
constexpr auto kCardDelay = TimeSpan::FromMilliseconds(100);
constexpr float kAppearScale = 0.5f;  // Where a card starts as it grows in.

// A small thing fills less of its picture than a house does.
float PictureBox(tiles::BlockSizeType size) {
    return size == tiles::BlockSizeType::TwoByTwo ? 205 : 225;
}
constexpr float kCardRadius = 30;
constexpr float kCardSpacing = 16;
constexpr float kPressedLift = 14;
constexpr float kUsedMarkSize = 58;
constexpr ui::TextStyle kFinePrint = theme::Small.Sized(30);

constexpr ui::BoxStyle CardFace(Color top, Color bottom, Color stroke) {
    return {.Top = top, .Bottom = bottom, .Radius = kCardRadius, .BorderColor = stroke, .Border = 5};
}

constexpr auto kCommonFace = CardFace(Color::Hex(0xE3F4FD), Color::White(), Color::Hex(0xE6CFA0));
constexpr auto kRareFace = CardFace(Color::Hex(0xD9BCFA), Color::Hex(0xF8F0FF), layout::kRare);

// A coloured label whose corner radius and text size follow from its height: a 48-high tag has
// text of about 33.6. The text also names the node, so it is moved from only after that.
ui::Node& Tag(ui::Node& parent, std::string text, Color color, Vec2 size) {
    auto& tag = parent.AddChild(text).SetSize(size);
    tag.Add<ui::Box>(ui::BoxStyle::Flat(color, size.y));
    kit::TextIn(tag, size, std::move(text), theme::OnColor(theme::Small.Sized(size.y * 0.7f), color));
    return tag;
}

}  // namespace

// Throws std::out_of_range for a category beyond the table. The view points at a literal, so it
// stays valid.
std::string_view TabName(HomesteadBlocksCategories category) {
    return kTabLooks.at(static_cast<std::size_t>(category)).Name;
}

void HomesteadTabButton::Build(ui::Node& root) {
    root.SetSize(layout::kTabSize);
    // Made before the button so that it lies behind it, and reaches 12 past the tab on each side
    // to show as a frame.
    _tutorialBackground = Shared(&root.AddChild("TutorialBackground").Stretch(Insets::All(-12)));
    _tutorialBackground->Add<ui::Box>(ui::BoxStyle::Flat(theme::Gold, 46));
    SetActiveTutorialBackground(false);

    _button = kit::BareButton(root, "Button", layout::kTabSize);
    auto& face = _button->Face();
    _plate = face.Add<ui::Box>(theme::Card);
    _picture = kit::Icon(face, {}, 92);
    _picture->Owner().Place(anchor::Top, {6, -8});
    _title = kit::TextIn(face, {layout::kTabSize.x - 16, 40}, {}, kFinePrint);
    _title->Owner().Place(anchor::Bottom, {0, 13});
    // Keeps the label inside the tag, since InitializeTab replaces the placeholder text with the
    // tab's number.
    _number = Tag(face, "Number", theme::Blue, {48, 48}).Place(anchor::TopLeft, {-2, 6}).GetInChildren<ui::Label>();
    _button->Clicked.Add(this, [this] {
        // The tab presses itself before it tells the listeners, so they find it in its new state.
        Press();
        TabClicked(*this);
    });
}

void HomesteadTabButton::InitializeTab(HomesteadBlocksCategories blocksCategory) {
    const auto index = static_cast<std::size_t>(blocksCategory);
    _category = blocksCategory;
    _picture->Picture = kit::Picture(kTabLooks.at(index).CategoryTabSprite);
    _title->SetText(kTabLooks.at(index).Name);
    // Counts from one for the player: category 0 shows "1".
    _number->SetText(std::to_string(index + 1));
}

// Changes the look and the flag without raising TabClicked, so pressing a tab from code can't set
// off another change of category.
void HomesteadTabButton::SetPressed(bool isPressed) {
    _isPressed = isPressed;
    _plate->Style = isPressed ? theme::Raised(theme::Gold, theme::Card.Radius) : theme::Card;
    _title->SetStyle(isPressed ? kFinePrint.Tinted(theme::Ink) : kFinePrint);
    // Lifts the button and not the whole tab, so the tutorial background stays where it is.
    tween::MoveTo(_button->Owner(), {0, isPressed ? kPressedLift : 0}, 0.15f);
}

void InventoryCardItem::Build(ui::Node& root) {
    const auto button = kit::BareButton(root.SetSize(layout::kCardSize), "Button", layout::kCardSize);
    auto& face = button->Face();
    _glow = face.AddChild("Glow").Stretch(Insets::All(-8)).Add<ui::Box>();
    _background = face.AddChild("Background").Stretch().Add<ui::Box>();
    _picture = kit::Icon(face, {});
    _price = kit::IconCounter(face, "token", theme::Body.Sized(40));
    _price->Owner().Parent()->Place(anchor::Bottom, {0, 10});
    // Shares the foot of the card with the price. SetFree shows one and hides the other.
    _freeFooter = Shared(&Tag(face, "Free", theme::Green, {150, 52}).Place(anchor::Bottom, {0, 12}));
    _ribbon = Shared(&Tag(face, "Rare", layout::kRare, {104, 42}).Place(anchor::TopLeft, {-2, 2}));
    _usedMark = Shared(&face.AddChild("OnTile").SetSize(Vec2(kUsedMarkSize)).Place(anchor::TopRight, {8, 8}));
    _usedMark->Add<ui::Box>(theme::Raised(theme::Green, kUsedMarkSize / 2));
    kit::Icon(*_usedMark, "check", kUsedMarkSize * 0.6f)->Owner().SetAnchoredPosition({0, 2});
    _usedMark->SetActive(false);
    // Added to the face after everything else, so it pales the whole card when another one is
    // chosen.
    _cover = Shared(&face.AddChild("Cover").Stretch());
    _cover->Add<ui::Box>(ui::BoxStyle::Flat(theme::Cream.WithAlpha(0.55f), kCardRadius));
    _tutorialPlaceholder = Shared(&root.AddChild("TutorialPlaceholder").Place(anchor::Center, {0, 40}));
    // Runs before there is any card data. That works because SetState reads the card just for
    // Selected.
    SetState(InventoryCardState::Default);
    button->Clicked.Add(this, [this] {
        SetState(InventoryCardState::Selected);
        CardClick(_cardData);
    });
}

// Called again whenever a row is refilled. It leaves the selection, the used mark and the free
// footer alone, so the caller has to set those for the new card.
void InventoryCardItem::InitializeCard(Card cardData) {
    _cardData = std::move(cardData);

    const bool isBig = _cardData->Size == tiles::BlockSizeType::TwoByTwo;
    _picture->Picture = _cardData->Sprite();
    _picture->Owner().SetSize(Vec2(PictureBox(_cardData->Size))).Place(anchor::Bottom, {0, isBig ? 62 : 46});
    _background->Style = _cardData->IsRare ? kRareFace : kCommonFace;
    _ribbon->SetActive(_cardData->IsRare);
    // Copies the price as it is now. A price written to the card later shows after the next
    // InitializeCard.
    _price->SetText(std::to_string(_cardData->Price.Value));
}

// Prepares the picture in the sizes it will be drawn at, which are full size, held down, and the
// start of the growing in. The longer side is fitted to the box: a 410 by 205 picture for a
// TwoByTwo block at scale 1 becomes 205 by 102.5, and half of that for the start.
void InventoryCardItem::MakeCardVersions(Texture& picture, tiles::BlockSizeType size, float scale) {
    const Vec2 pixels(picture.Size());
    const Vec2 shown = pixels * (PictureBox(size) / std::max(pixels.x, pixels.y)) * scale;
    for (const float drawn : {1.0f, ui::Button::kHeldScale, kAppearScale}) {
        picture.SurfaceFor(shown * drawn, false);
    }
    // Comes last, once the surfaces have been asked for.
    picture.LetGoOfPixels();
}

void InventoryCardItem::SetActiveAnimated(bool isActive) {
    SetState(InventoryCardState::Default);
    SetActive(isActive);
    // Begins at half size, and OutBack goes slightly past full size before it settles.
    tween::ScaleTo(Owner().SetLocalScale(kAppearScale), 1, 0.25f, ease::OutBack);
}

// Selected shows the glow, Deselected shows the pale cover, and Default shows neither. Selected
// needs a card, as the glow is gold for a rare and green for a common one.
void InventoryCardItem::SetState(InventoryCardState cardState) {
    const bool isSelected = cardState == InventoryCardState::Selected;
    if (isSelected) {
        const Color glow = _cardData->IsRare ? theme::Gold : theme::Green;
        // The glow reaches 8 past the card, so 8 more on the radius keeps its corners parallel to
        // the card's.
        _glow->Style = {.Top = glow, .Bottom = glow, .Radius = kCardRadius + 8, .Shadow = 14};
    }
    _glow->Owner().SetActive(isSelected);
    _cover->SetActive(cardState == InventoryCardState::Deselected);
}

void InventoryCardItem::SetUsed(bool used) {
    _usedMark->SetActive(used);
}

void InventoryCardItem::SetFree(bool free) {
    _price->Owner().Parent()->SetActive(!free);
    _freeFooter->SetActive(free);
}

void InventoryItemView::Build(ui::Node& root) {
    auto& cards = root.AddChild("Cards").Stretch();
    for (int slot = 0; slot < MaxRowItem; ++slot) {
        // Centres the slots on the row: with three of them, the middle one is at 0 and the others
        // are one card width plus the spacing to either side.
        const float x = (static_cast<float>(slot) - (MaxRowItem - 1) / 2.0f) * (layout::kCardSize.x + kCardSpacing);
        _cardItems.push_back(cards.AddChild("Card").SetAnchoredPosition({x, 0}).Add<InventoryCardItem>());
    }
    // A chosen card's glow reaches past the row's edges.
    root.Add<frame::ScrollRectElementScreenCulling>(&cards, Insets::All(theme::Gap));
}

// Fills slots from the left and hides the rest. Cards beyond the number of slots are not shown.
// With isActive false the filled cards stay hidden, ready for AnimatedAppear to bring them in.
void InventoryItemView::PopulateItem(const Cards& rowBlocks, bool isActive) {
    _rowCardItems.clear();
    for (std::size_t slot = 0; slot < _cardItems.size(); ++slot) {
        const bool isFilled = slot < rowBlocks.size();
        if (isFilled) {
            _cardItems[slot]->InitializeCard(rowBlocks[slot]);
            _rowCardItems.push_back(_cardItems[slot]);
        }
        _cardItems[slot]->SetActive(isFilled && isActive);
    }
}

void InventoryItemView::ResetCardsState() {
    // Goes over all slots, even those never filled, as Default needs no card data.
    for (const auto& card : _cardItems) {
        card->SetState(InventoryCardState::Default);
    }
}

// By index, as the row may be given other cards meanwhile.
Task<> InventoryItemView::AnimatedAppear(std::stop_token stopToken) {
    for (std::size_t slot = 0; slot < _rowCardItems.size() && !stopToken.stop_requested(); ++slot) {
        _rowCardItems[slot]->SetActiveAnimated(true);
        // The delay doesn't take the token, so a stop is noticed at the next turn of the loop,
        // after at most this wait.
        co_await Delay(kCardDelay);
    }
}

}  // namespace brim::homestead
