#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace brim::frame {
class ControllerBase;
}

namespace brim::core {

// Where the features join a screen that does not know them. Each feature's installer adds what it starts there, at
// a place of its own; the screen calls each in the order of the places, handing over itself as the host:
//
//     slots->Widgets.Add(40, [](frame::ControllerBase& host) { host.CreateAndStart<ChestWidgetController>(); });
//
// Places are numbers so that a new feature can go between two others without touching them. Two at the same place
// keep the order in which they were added.
template <class TSignature>
class FeatureSlot;

template <class TResult, class... TArgs>
class FeatureSlot<TResult(frame::ControllerBase&, TArgs...)> {
public:
    using Starter = std::function<TResult(frame::ControllerBase& host, TArgs... args)>;

    void Add(int place, Starter starter) {
        const auto after = std::ranges::upper_bound(_entries, place, {}, &Entry::Place);
        _entries.insert(after, {place, std::move(starter)});
    }

    // Copies, so that a starter may add to the slot, or end the screen, without disturbing the walk.
    std::vector<Starter> InOrder() const {
        std::vector<Starter> starters;
        starters.reserve(_entries.size());
        for (const auto& entry : _entries) {
            starters.push_back(entry.Start);
        }
        return starters;
    }

private:
    struct Entry {
        int Place;
        Starter Start;
    };

    std::vector<Entry> _entries;
};

}  // namespace brim::core
