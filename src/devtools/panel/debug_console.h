#pragma once

#include <deque>

#include "engine/kit/controls.h"

namespace brim::devtools {

// The latest frame times and log lines, over the whole game. There is none until Initialize.
class DebugConsole final : public Component {
public:
    static void Initialize();
    static std::shared_ptr<DebugConsole> Instance();

    void Open() { _window->SetActive(true); }

protected:
    void Build(ui::Node& root) override;
    void Update() override;

private:
    class RecentLines;

    void Refresh();

    std::shared_ptr<RecentLines> _lines;
    std::deque<float> _frameSeconds;
    std::shared_ptr<ui::Node> _window;
    std::shared_ptr<ui::Node> _chart;
    kit::Label _frameSummary;
    std::vector<kit::Label> _rows;
};

}  // namespace brim::devtools
