#pragma once

#include <functional>

#include "libs/core/crashes/crash_contracts.h"
#include "libs/core/crashes/exception_writer.h"

namespace brim::libs {

// Stores each error as a set of small text files under a new id, for a sender to pick up. A failure of its own work
// never reaches the caller: it is raised as InternalExceptionOccured. Set it up on the main thread; then any thread
// may collect.
class CrashCollector : public Object {
public:
    using DescriptionLoader = std::function<std::string(const std::exception_ptr&)>;

    CrashCollector(std::shared_ptr<IPlatformStorage> storage, std::shared_ptr<IPlatformInfoWriter> platformInfoWriter)
        : _storage(std::move(storage)), _platformInfoWriter(std::move(platformInfoWriter)) {}

    // Makes the one collector of this run.
    static CrashCollector& Init(std::shared_ptr<IPlatformStorage> storage,
                                std::shared_ptr<IPlatformInfoWriter> platformInfoWriter,
                                std::shared_ptr<ICrashSender> sender);
    static CrashCollector* Current();

    IPlatformStorage& Storage() const { return *_storage; }
    const std::shared_ptr<ICrashSender>& Sender() const { return _sender; }
    void SetSender(std::shared_ptr<ICrashSender> sender) { _sender = std::move(sender); }

    CrashCollector& SetExceptionWriter(std::shared_ptr<const ExceptionWriter> exceptionWriter);
    CrashCollector& SetDescriptionLoader(DescriptionLoader descriptionLoader);
    CrashCollector& SetContactInfo(std::string userId, std::string contact);
    CrashCollector& SetUserId(std::string userId);

    // However often it is called, a report is collected once.
    void SubscribeOnReporter(IExceptionReporter& reporter);

    void Collect(const std::exception_ptr& error) const;
    std::vector<std::string> GetCrashIds() const;

    // A crash whose trace or platform information cannot be read is deleted, and gives none.
    std::optional<Crash> GetCrash(const std::string& crashId) const;
    void DeleteCrash(const std::string& crashId) const;

    ErrorHandlers InternalExceptionOccured;

private:
    void Safely(const std::function<void()>& work) const;
    void OnInternalExceptionOccured(const std::exception_ptr& error) const;

    void WriteFile(const std::string& fileName, const std::function<void(std::ostream&)>& write) const;
    void WriteContentSafe(const std::string& fileName, const std::string& content) const;
    std::optional<std::string> ReadFileContent(const std::string& fileName) const;
    std::optional<std::string> ReadFileContentSafe(const std::string& fileName) const;

    std::shared_ptr<IPlatformStorage> _storage;
    std::shared_ptr<IPlatformInfoWriter> _platformInfoWriter;
    std::shared_ptr<ICrashSender> _sender;
    std::shared_ptr<const ExceptionWriter> _exceptionWriter = std::make_shared<ExceptionWriter>();
    DescriptionLoader _descriptionLoader;
    std::string _userId;
    std::string _contact;
    ErrorHandlers::Handler _onReport;
};

}  // namespace brim::libs
