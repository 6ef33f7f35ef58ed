/*
 * Declares the widget side of the debug panel: setters that show or hide nodes, and getters that
 * parse the amount fields when called. Build creates the nodes and fields that these methods
 * dereference, so it has to run first. ShowTab switches a tab together with its mark, but leaves
 * the other tabs alone; the caller has to hide them.
 */
#pragma once

#include "devtools/panel/debug_panel_contract.h"
#include "engine/kit/controls.h"

namespace brim::devtools {

// A small button at the screen's edge, and the three tabs of controls that it opens.
class DebugPanel final : public Component, public IDebugPanelView {
public:
    void SetActive(bool isActive) override;
    void SetPanelActive(bool isActive) override { _panel->SetActive(isActive); }
    void SetCheatsTabActive(bool isActive) override { ShowTab(*_cheatsTab, *_cheatsMark, isActive); }
    void SetFeaturesTabActive(bool isActive) override { ShowTab(*_featuresTab, *_featuresMark, isActive); }
    void SetSettingsTabActive(bool isActive) override { ShowTab(*_settingsTab, *_settingsMark, isActive); }
    void SetProxyIp(const std::string& ip) override { _proxyAddress->SetText(ip); }

    // Nothing is cached: each call parses the text as it stands at that moment.
    int GetCoinsFieldValue() const override { return ValueOf(*_coinsField); }
    int GetHomesteadCoinsFieldValue() const override { return ValueOf(*_homesteadcoinsField); }
    int GetExpFieldValue() const override { return ValueOf(*_expField); }

protected:
    void Build(ui::Node& root) override;

private:
    using Field = std::shared_ptr<ui::TextField>;

    static int ValueOf(const ui::TextField& field);
    static void ShowTab(ui::Node& tab, ui::Node& mark, bool isActive) {
        tab.SetActive(isActive);
        mark.SetActive(isActive);
    }

    void BuildCheats(ui::Node& tab);
    Field AddBalance(ui::Node& tab, const std::string& icon, const std::string& step, Event<>& stepped, Event<>& typed,
                     Event<>* zeroed);
    // `raised` is captured by reference, so it must outlive the button; the events passed in are
    // members of this same object.
    void AddButton(ui::Node& parent, std::string caption, float width, Event<>& raised, Color color = theme::Blue);
    std::shared_ptr<ui::Node> AddTabButton(ui::Node& tabs, std::string caption, Event<>& raised);
    void OnProxyTextChanged(const std::string& text);

    // Parent of the popup and its three tabs, but not of the opener.
    std::shared_ptr<ui::Node> _panel;
    std::shared_ptr<ui::Node> _cheatsTab;
    std::shared_ptr<ui::Node> _featuresTab;
    std::shared_ptr<ui::Node> _settingsTab;
    // The bars under the tab buttons, each switched together with its tab.
    std::shared_ptr<ui::Node> _cheatsMark;
    std::shared_ptr<ui::Node> _featuresMark;
    std::shared_ptr<ui::Node> _settingsMark;
    Field _coinsField;
    Field _homesteadcoinsField;
    Field _expField;
    Field _proxyAddress;
};

}  // namespace brim::devtools
