#include "libs/core/crashes/crash_collector.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/per_run.h"
#include "engine/data/codec.h"
#include "libs/core/stream_extensions.h"

namespace brim::libs {
namespace {

constexpr std::string_view StackTraceFileFormat = "{0}.stacktrace";
constexpr std::string_view PlatformInfoFileFormat = "{0}.platforminfo";
constexpr std::string_view DescriptionFileFormat = "{0}.description";
constexpr std::string_view UserFileFormat = "{0}.user";
constexpr std::string_view ContactFileFormat = "{0}.contact";
constexpr auto StackTraceFilePattern = "*.stacktrace";

std::shared_ptr<CrashCollector>& CurrentCollector() {
    return PerRun<std::shared_ptr<CrashCollector>>();
}

}  // namespace

CrashCollector& CrashCollector::Init(std::shared_ptr<IPlatformStorage> storage,
                                     std::shared_ptr<IPlatformInfoWriter> platformInfoWriter,
                                     std::shared_ptr<ICrashSender> sender) {
    auto& current = CurrentCollector();
    if (current) {
        throw InvalidOperationException("CrashCollector already initialized.");
    }
    if (!sender) {
        throw ArgumentNullException("sender");
    }
    current = std::make_shared<CrashCollector>(std::move(storage), std::move(platformInfoWriter));
    sender->Configure(*current);
    current->SetSender(std::move(sender));
    return *current;
}

CrashCollector* CrashCollector::Current() {
    return CurrentCollector().get();
}

CrashCollector& CrashCollector::SetExceptionWriter(std::shared_ptr<const ExceptionWriter> exceptionWriter) {
    _exceptionWriter = std::move(exceptionWriter);
    return *this;
}

CrashCollector& CrashCollector::SetDescriptionLoader(DescriptionLoader descriptionLoader) {
    _descriptionLoader = std::move(descriptionLoader);
    return *this;
}

CrashCollector& CrashCollector::SetContactInfo(std::string userId, std::string contact) {
    _contact = std::move(contact);
    return SetUserId(std::move(userId));
}

CrashCollector& CrashCollector::SetUserId(std::string userId) {
    _userId = std::move(userId);
    return *this;
}

void CrashCollector::SubscribeOnReporter(IExceptionReporter& reporter) {
    if (!_onReport) {
        _onReport = std::make_shared<ErrorHandlers::Handler::element_type>(
            [weak = Weak(this)](const std::exception_ptr& error) {
                if (const auto collector = weak.lock()) {
                    collector->Collect(error);
                }
            });
    }
    reporter.ExceptionReporting.Unsubscribe(_onReport);
    reporter.ExceptionReporting.Subscribe(_onReport);
}

void CrashCollector::Collect(const std::exception_ptr& error) const {
    Safely([&] {
        const auto id = codec::NewGuid();
        // Only the trace is essential: the other files each fail on their own.
        WriteFile(fmt::format(StackTraceFileFormat, id), [&](auto& file) { _exceptionWriter->Write(error, file); });
        Safely([&] {
            WriteFile(fmt::format(PlatformInfoFileFormat, id), [&](auto& file) { _platformInfoWriter->Write(file); });
        });
        if (_descriptionLoader) {
            Safely([&] { WriteContentSafe(fmt::format(DescriptionFileFormat, id), _descriptionLoader(error)); });
        }
        WriteContentSafe(fmt::format(UserFileFormat, id), _userId);
        WriteContentSafe(fmt::format(ContactFileFormat, id), _contact);
    });
}

std::vector<std::string> CrashCollector::GetCrashIds() const {
    return _storage->GetFileNames(StackTraceFilePattern);
}

std::optional<Crash> CrashCollector::GetCrash(const std::string& crashId) const {
    try {
        return Crash{.PlatformInfo = ReadFileContent(fmt::format(PlatformInfoFileFormat, crashId)),
                     .StackTrace = ReadFileContent(fmt::format(StackTraceFileFormat, crashId)),
                     .Description = ReadFileContentSafe(fmt::format(DescriptionFileFormat, crashId)),
                     .UserId = ReadFileContentSafe(fmt::format(UserFileFormat, crashId)),
                     .Contact = ReadFileContentSafe(fmt::format(ContactFileFormat, crashId))};
    } catch (...) {
        OnInternalExceptionOccured(std::current_exception());
        DeleteCrash(crashId);
        return std::nullopt;
    }
}

void CrashCollector::DeleteCrash(const std::string& crashId) const {
    Safely([&] {
        for (const auto format :
             {StackTraceFileFormat, DescriptionFileFormat, UserFileFormat, ContactFileFormat, PlatformInfoFileFormat}) {
            _storage->Delete(fmt::format(fmt::runtime(format), crashId));
        }
    });
}

void CrashCollector::Safely(const std::function<void()>& work) const {
    try {
        work();
    } catch (...) {
        OnInternalExceptionOccured(std::current_exception());
    }
}

void CrashCollector::OnInternalExceptionOccured(const std::exception_ptr& error) const {
    console::Guarded([&] { InternalExceptionOccured(error); });
}

void CrashCollector::WriteFile(const std::string& fileName, const std::function<void(std::ostream&)>& write) const {
    const auto file = _storage->OpenWrite(fileName);
    write(*file);
    if (!file->flush()) {
        throw IOException("Could not write " + fileName);
    }
}

void CrashCollector::WriteContentSafe(const std::string& fileName, const std::string& content) const {
    if (!content.empty()) {
        Safely([&] { WriteFile(fileName, [&](auto& file) { file << content; }); });
    }
}

std::optional<std::string> CrashCollector::ReadFileContent(const std::string& fileName) const {
    if (!_storage->Exists(fileName)) {
        return std::nullopt;
    }
    std::ostringstream content;
    StreamExtensions::FastCopyTo(*_storage->OpenRead(fileName), content);
    return std::move(content).str();
}

std::optional<std::string> CrashCollector::ReadFileContentSafe(const std::string& fileName) const {
    std::optional<std::string> content;
    Safely([&] { content = ReadFileContent(fileName); });
    return content;
}

}  // namespace brim::libs
