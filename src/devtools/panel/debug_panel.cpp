/*
 * Builds the debug panel's widgets in code and turns their taps into the events of
 * IDebugPanelView, without changing any game state itself. Build makes the round opener, then a
 * popup holding a row of tab buttons above three columns, and ends with the whole component
 * hidden. The amount fields are read through ValueOf when a handler asks for them, while the proxy
 * address is reported at each change of its text.
 */
#include "devtools/panel/debug_panel.h"

#include "engine/text/number_format.h"
#include "hud/widgets/button_long_tap.h"
#include "net/http/proxy_service.h"

namespace brim::devtools {
namespace {

// One height for all the small buttons, and the widths they come in: steps and zeroing, tab
// buttons, and the full-width actions.
constexpr float kRowHeight = 96;
constexpr float kNarrow = 150;
constexpr float kMedium = 240;
constexpr float kWide = 520;

// The caption is restyled through the label found among the button's children, so ColorButton has
// to have made one by then. The text color is derived from the background color, which keeps the
// red and the blue buttons consistent.
kit::Button SmallButton(ui::Node& parent, std::string caption, float width, Color color = theme::Blue) {
    auto button = kit::ColorButton(parent, color, std::move(caption));
    button->Owner()
        .SetSize({width, kRowHeight})
        .GetInChildren<ui::Label>()
        ->SetStyle(theme::OnColor(theme::Small, color));
    return button;
}

ui::Node& AddRow(ui::Node& tab, const std::string& icon) {
    auto& row = kit::Row(tab, theme::Gap / 3);
    row.SetName(icon);
    kit::Icon(row, icon, 72);
    return row;
}

}  // namespace

// Hiding closes the popup too, so showing the component again brings back the opener alone.
void DebugPanel::SetActive(bool isActive) {
    Owner().SetActive(isActive);
    if (!isActive) {
        SetPanelActive(false);
    }
}

void DebugPanel::Build(ui::Node& root) {
    const auto opener = kit::RoundButton(root, "bug", theme::Grey, 64);
    opener->Owner().Place(anchor::BottomLeft, {4, 4}).SetAlpha(0.6f);
    opener->Clicked.Add(this, [this] { OnDebugButtonClicked(); });

    // The popup hangs under a node of its own, beside the opener, so that toggling _panel leaves
    // the opener on the screen.
    _panel = Shared(&root.AddChild("Expanded").Stretch());
    auto& panel = kit::PopupPanel(*_panel, "Debug", theme::Night);
    // Closing raises the same event as the opener. The controller flips its open flag on that
    // event, so hiding _panel directly here would leave the flag out of step.
    kit::CloseButton(panel)->Clicked.Add(this, [this] { OnDebugButtonClicked(); });
    auto& tabs = kit::Row(panel);
    _cheatsMark = AddTabButton(tabs, "Cheats", OnTabCheatsClicked);
    _featuresMark = AddTabButton(tabs, "Features", OnTabFeaturesClicked);
    _settingsMark = AddTabButton(tabs, "Settings", OnTabSettingsClicked);

    _cheatsTab = Shared(&kit::Column(panel));
    BuildCheats(*_cheatsTab);

    _featuresTab = Shared(&kit::Column(panel));
    AddButton(*_featuresTab, "Fill layer", kWide, OnFillLayerButtonClicked);
    // The tutorial that runs goes on: the record is read again only at the next launch.
    AddButton(*_featuresTab, "Skip tutorial at next launch", kWide, OnSkipTutorialCLicked);

    _settingsTab = Shared(&kit::Column(panel));
    _proxyAddress = kit::TextField(*_settingsTab, "Proxy address", kWide);
    _proxyAddress->ValueChanged.Add(this, &DebugPanel::OnProxyTextChanged);
    AddButton(*_settingsTab, "Console", kWide, OnDebugConsoleButtonClicked);
    AddButton(*_settingsTab, "Reset progress", kWide, OnResetButtonClicked, theme::Red);

    // Every tab is as tall as the cheats, so that the panel keeps its size and its tab buttons stay put.
    _cheatsTab->LayOut();
    // The height copied here is current only because the cheats tab has just been laid out. Each
    // tab keeps its own width.
    for (auto* tab : {_featuresTab.get(), _settingsTab.get()}) {
        auto& layout = *tab->Get<ui::Layout>();
        layout.FitsHeight = false;
        layout.Alignment = anchor::Top;
        tab->SetSize({tab->Size().x, _cheatsTab->Size().y});
    }

    // The cheats tab is left active, which makes it the one shown when the popup first opens.
    // These calls dereference the nodes made above, so they have to stay at the end.
    SetFeaturesTabActive(false);
    SetSettingsTabActive(false);
    SetActive(false);
}

// A text that does not parse counts as 0, so pressing Add beside it raises the event as usual and
// the handler gets an amount of 0.
int DebugPanel::ValueOf(const ui::TextField& field) {
    return ParseInt(field.Text()).value_or(0);
}

void DebugPanel::BuildCheats(ui::Node& tab) {
    tab.Get<ui::Layout>()->Alignment = anchor::Left;
    _coinsField =
        AddBalance(tab, "coin", "+1000", OnCoinsButtonClicked, OnCoinsFieldButtonClicked, &OnCoinsToZeroButtonClicked);
    _homesteadcoinsField = AddBalance(tab, "token", "+1000", OnAddHomesteadCoinsClicked,
                                      OnAddHomesteadCoinsFieldClicked, &OnAddHomesteadCoinsToZeroClicked);
    _expField = AddBalance(tab, "star", "+10", OnExpButtonClicked, OnExpFieldButtonClicked, nullptr);
    auto& energy = AddRow(tab, "pack");
    AddButton(energy, "+10", kNarrow, OnEnergyButtonClicked);
    AddButton(energy, "Zero", kNarrow, OnEnergyToZeroButtonClicked, theme::Red);
}

// `zeroed` is a pointer because it is optional: null leaves out the Zero button, as for the star
// row. The two references are captured by the handlers, so they must name events that live as long
// as the row.
DebugPanel::Field DebugPanel::AddBalance(ui::Node& tab, const std::string& icon, const std::string& step,
                                         Event<>& stepped, Event<>& typed, Event<>* zeroed) {
    auto& row = AddRow(tab, icon);
    // The step button answers to the pointer going down, through ButtonLongTap, and not to Clicked
    // as the other buttons do.
    SmallButton(row, step, kNarrow)->Owner().Add<hud::ButtonLongTap>()->OnPointerDownEvent.Add(this, [&stepped] {
        stepped();
    });
    auto field = kit::TextField(row, "Amount", 200);
    AddButton(row, "Add", kNarrow, typed);
    if (zeroed) {
        AddButton(row, "Zero", kNarrow, *zeroed, theme::Red);
    }
    return field;
}

void DebugPanel::AddButton(ui::Node& parent, std::string caption, float width, Event<>& raised, Color color) {
    SmallButton(parent, std::move(caption), width, color)->Clicked.Add(this, [&raised] { raised(); });
}

// A tab's button carries a bar underneath while its tab is the one shown.
std::shared_ptr<ui::Node> DebugPanel::AddTabButton(ui::Node& tabs, std::string caption, Event<>& raised) {
    auto& button = SmallButton(tabs, std::move(caption), kMedium, theme::Night)->Owner();
    button.Get<ui::Button>()->Clicked.Add(this, [&raised] { raised(); });
    // The bar is 240 - 60 = 180 wide, centered under its button. Being a child of the button, it
    // moves with it.
    auto& mark = kit::Overlay(button, "Current").Place(anchor::Bottom, {0, -18}).SetSize({kMedium - 60, 12});
    mark.Add<ui::Box>(ui::BoxStyle::Flat(theme::Gold, 6));
    return Shared(&mark);
}

// Runs at each edit, so a half-typed address reports false with a fixed placeholder, and the proxy
// is switched on only once the text is a whole IP address.
void DebugPanel::OnProxyTextChanged(const std::string& text) {
    const bool isAddress = net::IsIpAddress(text);
    OnProxyStateChanged(isAddress, isAddress ? text : "255.255.255.255");
}

}  // namespace brim::devtools
