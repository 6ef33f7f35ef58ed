#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "libs/core/handler_list.h"

// What the crash collector needs of whoever sets it up.
namespace brim::libs {

class CrashCollector;

using ErrorHandlers = HandlerList<void(const std::exception_ptr&)>;

// A stored crash. A field is absent when its file is missing or unreadable.
struct Crash {
    std::optional<std::string> PlatformInfo;
    std::optional<std::string> StackTrace;
    std::optional<std::string> Description;
    std::optional<std::string> UserId;
    std::optional<std::string> Contact;
};

class IPlatformStorage {
public:
    virtual ~IPlatformStorage() = default;
    virtual bool Exists(const std::string& fileName) = 0;
    virtual std::shared_ptr<std::istream> OpenRead(const std::string& fileName) = 0;
    virtual std::shared_ptr<std::ostream> OpenWrite(const std::string& fileName) = 0;

    // The names of the matching files, without their extension.
    virtual std::vector<std::string> GetFileNames(const std::string& fileNamePattern) = 0;
    virtual bool Delete(const std::string& fileName) = 0;
};

class IPlatformInfoWriter {
public:
    virtual ~IPlatformInfoWriter() = default;
    virtual void Write(std::ostream& writer) = 0;
};

class ICrashSender {
public:
    virtual ~ICrashSender() = default;
    virtual ICrashSender& Configure(CrashCollector& crashCollector) = 0;
    virtual Task<int> Send() = 0;

    HandlerList<void(const std::string&)> CrashSending;
    HandlerList<void(const std::string&)> CrashSent;
    HandlerList<void(const std::string&, const std::exception_ptr&)> CrashSendFailed;
};

class IExceptionReporter {
public:
    virtual ~IExceptionReporter() = default;
    virtual void ReportException(const std::exception_ptr& error) = 0;

    ErrorHandlers ExceptionReporting;
};

// Hands each error to its subscribers, on the caller's thread.
class ExceptionReporter : public IExceptionReporter {
public:
    void ReportException(const std::exception_ptr& error) override { ExceptionReporting(error); }
};

}  // namespace brim::libs
