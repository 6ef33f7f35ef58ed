/*
 * Gives the campaign popups one life cycle on top of hud::PopupController. SetArg names the
 * campaign, OnStart finds the view whose FeatureId matches it, SetUp fills that view, and then the
 * base's handlers and start-up run; OnStop undoes the base's part if a view was found. Further
 * layers add a ticking timer for the intro and info popups, and the prize's reports and starting
 * point for the win popup. They all reach the campaign through _campaignService, which has to be
 * set before a view is looked for.
 */
#pragma once

#include "hud/popups/popup_controller.h"
#include "liveops/analytics/crm_campaign_analytics_service.h"
#include "liveops/crm/crm_campaign_contract.h"
#include "liveops/crm/crm_popup_contract.h"

namespace brim::core {
class ITimerService;
}

namespace brim::liveops {

// A popup controller that serves every campaign: of the scene's views of its kind it takes the campaign's own.
template <class TPopup, class TResult = hud::PopupControllerResult>
class CrmPopupController : public hud::PopupController<TPopup, TResult> {
    using Base = hud::PopupController<TPopup, TResult>;

public:
    // All views of the kind come in, and the base gets null pointers: the campaign arrives later
    // through SetArg, so its view cannot be chosen here.
    CrmPopupController(std::shared_ptr<hud::IAudioManager> audio,
                       std::shared_ptr<ICrmCampaignAnalyticsService> analytics,
                       std::vector<std::shared_ptr<TPopup>> popups)
        : Base(std::move(audio), nullptr, nullptr),
          _analyticsService(std::move(analytics)),
          _popups(std::move(popups)) {}

protected:
    // Runs when Popup is set but before the base's OnStart, so a subclass can fill the view first.
    // Listeners added here are to be taken away in RemoveEventHandlers.
    virtual void SetUp() {}

    std::string PopupCloseSound() const override { return _campaignService->AudioConfig().ClosePopupSound; }

    // There is no view to listen to until OnStart has chosen one.
    void AddEventHandlers() final {}
    // Takes away what a subclass added in SetUp; the base's own handlers go in OnStop. An override
    // should not count on Popup, as OnStart may not have chosen one.
    void RemoveEventHandlers() override {}

    void OnStart() override {
        const auto popup = std::ranges::find(_popups, _campaignService->Id(), &TPopup::FeatureId);
        if (popup == _popups.end()) {
            // Fails before Popup is used, and names the campaign that lacks a view.
            throw InvalidOperationException(this->ControllerName() + " has no view for " + _campaignService->Id());
        }
        this->Popup = *popup;
        SetUp();
        Base::AddEventHandlers();
        Base::OnStart();
    }

    void OnStop() final {
        // Popup is null when OnStart found no view or the info popup completed at once; the base's
        // handlers were then never added.
        if (this->Popup) {
            Base::RemoveEventHandlers();
            Base::OnStop();
        }
    }

    // Asked for on each call and not kept, because completing a campaign may give it a new model.
    std::shared_ptr<ICrmCampaignModel> Model() const { return _campaignService->CampaignModel(); }

    const std::shared_ptr<ICrmCampaignAnalyticsService> _analyticsService;
    CrmCampaign _campaignService;

private:
    const std::vector<std::shared_ptr<TPopup>> _popups;
};

// What the intro and the info popup share: the goal, a running timer, and their reports.
template <class TPopup>
class CrmGoalPopupController : public CrmPopupController<TPopup> {
public:
    CrmGoalPopupController(std::shared_ptr<hud::IAudioManager> audio,
                           std::shared_ptr<ICrmCampaignAnalyticsService> analytics,
                           std::vector<std::shared_ptr<TPopup>> popups,
                           std::shared_ptr<core::ITimerService> timerService)
        : CrmPopupController<TPopup>(std::move(audio), std::move(analytics), std::move(popups)),
          _timerService(std::move(timerService)) {}

protected:
    // Called on each timer update. The info popup overrides it to close itself when its campaign
    // is no longer running.
    virtual void OnTick();

    void SetUp() override;
    void RemoveEventHandlers() override;
    std::string PopupOpenSound() const final { return this->_campaignService->AudioConfig().OpenCRMPopupSound; }
    void SendOpenedPopupEvent() final;
    void SendClosedPopupEvent() final;

    // Picks the action in the closing report, so it has to be set before the popup closes.
    bool _isClosedBySubmit = false;

private:
    const std::shared_ptr<core::ITimerService> _timerService;
};

// Invites the player. Either button starts the campaign.
class CrmCampaignIntroController final : public CrmGoalPopupController<ICrmCampaignIntroPopup>,
                                         public frame::IControllerArgsProvider<CrmCampaign> {
public:
    using CrmGoalPopupController::CrmGoalPopupController;

    void SetArg(CrmCampaign campaign) override { _campaignService = std::move(campaign); }

private:
    void SetUp() override;
    void RemoveEventHandlers() override;
    std::string TriggeredBy() const override;
    void PopupOnSubmitButtonClicked() override;
    void PopupOnCloseButtonClicked() override;
    void OnCampaignStateChanged();
};

// TriggeredBy goes unchanged into the opened and closed reports.
struct CrmCampaignControllerDto {
    std::string TriggeredBy;
    CrmCampaign Service;  // None means the active one.
};

// Shows how a running campaign stands. For any other it completes at once, having shown nothing.
class CrmCampaignInfoController final : public CrmGoalPopupController<ICrmCampaignInfoPopup>,
                                        public frame::IControllerArgsProvider<CrmCampaignControllerDto> {
public:
    // Spelled out, not inherited, as this controller also needs the provider to find the active
    // campaign.
    CrmCampaignInfoController(std::shared_ptr<hud::IAudioManager> audio,
                              std::shared_ptr<ICrmCampaignAnalyticsService> analytics,
                              std::vector<std::shared_ptr<ICrmCampaignInfoPopup>> popups,
                              std::shared_ptr<core::ITimerService> timerService,
                              std::shared_ptr<ICrmFeatureServiceProvider> provider)
        : CrmGoalPopupController(std::move(audio), std::move(analytics), std::move(popups), std::move(timerService)),
          _crmFeatureServiceProvider(std::move(provider)) {}

    void SetArg(CrmCampaignControllerDto dto) override;

private:
    // Settles which campaign is meant before the base looks for the view, which it does by the
    // campaign's Id.
    void OnStart() override;
    void OnTick() override;
    std::string TriggeredBy() const override { return _triggeredBy; }
    void PopupOnSubmitButtonClicked() override;

    const std::shared_ptr<ICrmFeatureServiceProvider> _crmFeatureServiceProvider;
    std::string _triggeredBy;
};

// A popup whose prize flies from its button.
template <class TPopup>
class CrmPrizePopupController : public CrmPopupController<TPopup, hud::RVPopupControllerResult> {
public:
    using CrmPopupController<TPopup, hud::RVPopupControllerResult>::CrmPopupController;

private:
    std::string PopupOpenSound() const final { return this->_campaignService->AudioConfig().OpenWinPopupSound; }
    void SendOpenedPopupEvent() final {
        this->_analyticsService->SendOpenWinEvent(this->_campaignService->Id(), this->Model());
    }

    // Either button comes here, just before the result goes out.
    void FillAdditionalFields(hud::RVPopupControllerResult& result) final {
        this->_analyticsService->SendCloseWinEvent(this->_campaignService->Id(), this->Model());
        // The caller uses this point as the start of the coins' and packs' flights.
        result.Point = this->Popup->Point();
    }
};

// Shows the prize. It is the caller who pays it.
class CrmCampaignWinController final : public CrmPrizePopupController<ICrmCampaignWinPopup>,
                                       public frame::IControllerArgsProvider<CrmCampaign> {
public:
    using CrmPrizePopupController::CrmPrizePopupController;

    void SetArg(CrmCampaign campaign) override { _campaignService = std::move(campaign); }

private:
    // The amounts come from the model, so the popup has to be set up before the campaign is
    // completed.
    void SetUp() override;
};

// Says farewell for a campaign that ended without its goal. It has no SetUp of its own, as the
// view takes no figures; its caller completes the campaign afterwards.
class CrmCampaignEndController final : public CrmPopupController<ICrmCampaignEndPopup>,
                                       public frame::IControllerArgsProvider<CrmCampaign> {
public:
    using CrmPopupController::CrmPopupController;

    void SetArg(CrmCampaign campaign) override { _campaignService = std::move(campaign); }

private:
    std::string PopupOpenSound() const override { return _campaignService->AudioConfig().OpenEndPopupSound; }
    void SendOpenedPopupEvent() override { _analyticsService->SendOpenLoseEvent(_campaignService->Id(), Model()); }
    void SendClosedPopupEvent() override { _analyticsService->SendCloseLoseEvent(_campaignService->Id(), Model()); }
};

}  // namespace brim::liveops
