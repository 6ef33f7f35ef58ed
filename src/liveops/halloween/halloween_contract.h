#pragma once

#include <functional>

#include "liveops/crm/crm_campaign_contract.h"

namespace brim::liveops {

struct CrmDecorationCurrencyData;

namespace HalloweenAudioMap {
inline constexpr auto CRM_POPUP = "Halloween_Crm";
inline constexpr auto ENTRY = "Halloween_Entry";
inline constexpr auto FAIL_POPUP = "Halloween_FailPopup";
inline constexpr auto WIN_POPUP = "Halloween_WinPopup";
inline constexpr auto CLOSE_POPUP = "Halloween_PopupClose";
inline constexpr auto COLORING = "Halloween_Coloring";
inline constexpr auto BACKGROUND = "Halloween_Background";
inline constexpr auto OPEN_TILE = "Halloween_OpenTile";
inline constexpr auto PUMPKIN_FLYING = "Halloween_PumpkinFlying";
}  // namespace HalloweenAudioMap

// Halloween: pumpkins, gathered by colouring them on a map that the overview does not list.
// It counts as in progress after its result too, until it completes.
class IHalloweenService : public virtual ICrmCampaignService {
public:
    virtual bool IsDecorationCollectable(int decorationId) const = 0;
    virtual bool IsOnEligibleMap() const = 0;
    virtual bool IsPauseEventSourceIgnored(PauseStateEventSource source) const = 0;

    // To the end date, active or not.
    virtual int SecondsLeftRaw() const = 0;
};

// The pumpkins of the current run. Every change is saved.
class ICrmDecorationCurrencyModel {
public:
    using DataSource = std::function<std::shared_ptr<CrmDecorationCurrencyData>()>;

    virtual ~ICrmDecorationCurrencyModel() = default;

    Event<double> Changed;

    virtual double Amount() const = 0;
    virtual void UpdateAmount(double amount, bool notify) = 0;
    virtual void Add(double amount, bool notify) = 0;

    // The source is asked at each use, because the player's progress can be swapped.
    virtual void InitializeData(DataSource currencyData) = 0;
};

}  // namespace brim::liveops
