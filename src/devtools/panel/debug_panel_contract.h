/*
 * Separates the debug panel's widgets from their effects: the view raises the events, and the
 * controller answers through the setters and getters. The events for typed amounts carry no value,
 * so their handler reads the matching field while it runs.
 */
#pragma once

#include <string>

#include "frame/view.h"

namespace brim::devtools {

// The Homestead token balance that the panel's token buttons change. Homestead keeps it.
class IDebugTokenBalance {
public:
    virtual ~IDebugTokenBalance() = default;
    virtual double Amount() const = 0;
    // The amount may be negative. The panel empties a balance of 250 by adding -250, as there is
    // no call that sets it.
    virtual void Add(double amount, bool notify) = 0;
};

class IDebugPanelView : public virtual frame::IView {
public:
    virtual void SetPanelActive(bool isActive) = 0;
    virtual void SetCheatsTabActive(bool isActive) = 0;
    virtual void SetFeaturesTabActive(bool isActive) = 0;
    virtual void SetSettingsTabActive(bool isActive) = 0;
    virtual void SetProxyIp(const std::string& ip) = 0;

    // 0 for a text that is not a whole number.
    virtual int GetCoinsFieldValue() const = 0;
    virtual int GetHomesteadCoinsFieldValue() const = 0;
    virtual int GetExpFieldValue() const = 0;

    // Raised by the opener and by the popup's close button alike, so it means toggle, not open.
    Event<> OnDebugButtonClicked;
    Event<> OnTabCheatsClicked;
    Event<> OnTabFeaturesClicked;
    Event<> OnTabSettingsClicked;
    Event<> OnResetButtonClicked;
    Event<> OnCoinsButtonClicked;
    Event<> OnCoinsFieldButtonClicked;
    Event<> OnEnergyButtonClicked;
    Event<> OnCoinsToZeroButtonClicked;
    Event<> OnEnergyToZeroButtonClicked;
    Event<> OnExpButtonClicked;
    Event<> OnExpFieldButtonClicked;
    // The flag tells whether the typed text is an IP address. When it is false, the string is a
    // placeholder and not what was typed.
    Event<bool, const std::string&> OnProxyStateChanged;
    Event<> OnFillLayerButtonClicked;
    Event<> OnAddHomesteadCoinsClicked;
    Event<> OnAddHomesteadCoinsFieldClicked;
    Event<> OnAddHomesteadCoinsToZeroClicked;
    Event<> OnDebugConsoleButtonClicked;
    Event<> OnSkipTutorialCLicked;
};

}  // namespace brim::devtools
