#pragma once

#include "devtools/panel/debug_panel_contract.h"
#include "engine/kit/controls.h"

namespace brim::devtools {

// A small button at the screen's edge, and the three tabs of controls that it opens.
class DebugPanel final : public Component, public IDebugPanelView {
public:
    void SetActive(bool isActive) override;
    void SetPanelActive(bool isActive) override { _panel->SetActive(isActive); }
    void SetCheatsTabActive(bool isActive) override { _cheatsTab->SetActive(isActive); }
    void SetFeaturesTabActive(bool isActive) override { _featuresTab->SetActive(isActive); }
    void SetSettingsTabActive(bool isActive) override { _settingsTab->SetActive(isActive); }
    void SetProxyIp(const std::string& ip) override { _proxyAddress->SetText(ip); }

    int GetCoinsFieldValue() const override { return ValueOf(*_coinsField); }
    int GetHomesteadCoinsFieldValue() const override { return ValueOf(*_homesteadcoinsField); }
    int GetExpFieldValue() const override { return ValueOf(*_expField); }

protected:
    void Build(ui::Node& root) override;

private:
    using Field = std::shared_ptr<ui::TextField>;

    static int ValueOf(const ui::TextField& field);

    void BuildCheats(ui::Node& tab);
    Field AddBalance(ui::Node& tab, const std::string& icon, const std::string& step, Event<>& stepped, Event<>& typed,
                     Event<>* zeroed);
    void AddButton(ui::Node& parent, std::string caption, float width, Event<>& raised, Color color = theme::Blue);
    void OnProxyTextChanged(const std::string& text);

    std::shared_ptr<ui::Node> _panel;
    std::shared_ptr<ui::Node> _cheatsTab;
    std::shared_ptr<ui::Node> _featuresTab;
    std::shared_ptr<ui::Node> _settingsTab;
    Field _coinsField;
    Field _homesteadcoinsField;
    Field _expField;
    Field _proxyAddress;
};

}  // namespace brim::devtools
