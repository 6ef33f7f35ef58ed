#pragma once

#include <memory>
#include <string>

#include "frame/logging/entry.h"

namespace brim::frame {

class IFormatter {
public:
    virtual ~IFormatter() = default;
    virtual std::string Format(const Entry& entry) = 0;
};

class NullFormatter : public IFormatter {
public:
    std::string Format(const Entry&) override { return {}; }
};

// Somewhere that log entries go. It is written to from any thread.
class Target {
public:
    explicit Target(std::shared_ptr<IFormatter> formatter = nullptr) : Formatter(std::move(formatter)) {}
    virtual ~Target() = default;

    virtual void Write(const Entry& entry, IFormatter& formatter) {
        Write((Formatter ? *Formatter : formatter).Format(entry));
    }
    virtual void Write(const std::string& content) = 0;

protected:
    std::shared_ptr<IFormatter> Formatter;
};

}  // namespace brim::frame
