#pragma once

#include <memory>
#include <string>

#include "engine/data/shape.h"
#include "frame/logging/target.h"

namespace brim::frame {

class ICategoryFormatter;
class IJsonFormatter;

template <class T>
class BufferingDispatcher;

// Posts the log of a development build to the team's collector, in numbered batches and in order.
// A collector that is down never disturbs the game. What is still buffered when the game quits is not sent.
class TraceHallTarget : public Target {
public:
    struct Settings {
        std::string Uri;
        TimeSpan ForceFlushInterval = TimeSpan::FromSeconds(5);
        int ForceFlushCountThreshold = 50;

        void Fields(FieldList& fields) {
            fields("Uri", Uri);
            fields("ForceFlushInterval", ForceFlushInterval);
            fields("ForceFlushCountThreshold", ForceFlushCountThreshold);
        }
    };

    TraceHallTarget(std::shared_ptr<IJsonFormatter> jsonFormatter,
                    std::shared_ptr<ICategoryFormatter> categoryFormatter, const Settings& settings);

    void Write(const Entry& entry, IFormatter& formatter) override;
    void Write(const std::string& content) override;

    // Goes out once, with the next batch that is built, whether or not that one arrives.
    virtual void SetParameter(const std::string& name, std::string value);

    // While held, batches wait in order, as if the collector were down; a release sends what is buffered.
    void Hold();
    void Release();

private:
    class Uploader;

    std::shared_ptr<Uploader> _uploader;  // Shared with the request in flight.
    std::shared_ptr<BufferingDispatcher<Entry>> _dispatcher;
};

}  // namespace brim::frame
