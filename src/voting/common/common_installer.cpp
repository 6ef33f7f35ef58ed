/*
 * Defines the popup shown when voting has no connection and registers it with a scene, together
 * with its controller. The controller hands over the text when it starts, and the view puts it in
 * the paragraph.
 */
#include "frame/controllers/scene_context.h"
#include "hud/popups/popup.h"
#include "voting/common/no_connection_controller.h"
#include "voting/common/voting_look.h"
#include "voting/voting_installer.h"

namespace brim::voting {
namespace {

class NoConnectionView final : public hud::BasePopupDecorator, public INoConnectionView {
public:
    // The label exists only after Build, so the text must not be set earlier.
    void SetDescription(std::string description) override { _description->SetText(std::move(description)); }

protected:
    void Build(ui::Node& root) override {
        auto& panel = kit::PopupPanel(root, "Oops!", look::kAccent);
        kit::Art(panel, "art/voting/no_connection", {420, 320});
        _description = kit::Paragraph(panel);
        _submitButton = kit::PrimaryButton(panel, "OK");
        _closeButton = kit::CloseButton(panel);
    }

private:
    kit::Label _description;
};

}  // namespace

void InstallNoConnectionPopup(frame::SceneContext& scene) {
    scene.AddPopup<NoConnectionView, INoConnectionView>();
    scene.Container().BindPerRequest<NoConnectionController>();
}

}  // namespace brim::voting
