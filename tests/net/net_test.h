/*
 * Gives network tests a launched set of services and the means to restart them, log in and inspect
 * failures. Launch fills the container that The resolves from, so it must come before any use of a
 * service. The log text lives outside the container and keeps growing across relaunches.
 */
#pragma once

#include "engine/data/codec.h"
#include "frame/logging/log_config.h"
#include "frame/logging/logger.h"
#include "net/account/game_session.h"
#include "net/account/login_contract.h"
#include "net/app_exception.h"
#include "support/engine_test.h"
#include "support/scripted_server.h"
#include "support/test_network.h"

namespace brim::net {

// The real network services, started as at a launch, with every log line kept.
class NetTest : public test::EngineTest {
protected:
    NetTest() { KeepLog(); }
    // The log configuration is shared by the process, so this test's target must not stay in it.
    ~NetTest() override { frame::LogManager::Default().Config.Reset(); }

    void Launch(std::optional<std::string> baseUrl) {
        // A second launch in one test destroys the previous container here first.
        _application.emplace();
        test::InstallNetwork(*_application, std::move(baseUrl));
        for (const auto& service : _application->ResolveAll<frame::IService>()) {
            Await(service->Initialize({}));
        }
    }

    void Relaunch(std::optional<std::string> baseUrl) {
        // The services go before the engine they run on is restarted.
        _application.reset();
        RestartEngine();
        KeepLog();
        Launch(std::move(baseUrl));
    }

    template <class T>
    std::shared_ptr<T> The() {
        return _application->Resolve<T>();
    }

    bool LogIn() { return Await(The<ILoginService>()->Authenticate()); }
    const std::string& Log() const { return _log->Text; }

    // Only the middle of the three parts is encoded, as that is where the session's fields are
    // read.
    static std::string TokenWith(std::string_view body) { return "h." + codec::ToBase64Url(body) + ".s"; }

    // Returns a copy of the expected exception. One of another type passes through and fails the
    // test.
    template <class TException, class T>
    TException FailureOf(const Task<T>& task) {
        try {
            Await(task);
        } catch (const TException& error) {
            return error;
        }
        throw std::logic_error("the task did not fail");
    }

private:
    struct KeptLog : frame::Target {
        void Write(const frame::Entry& entry, frame::IFormatter&) override {
            Write(entry.Message + (entry.Exception ? " " + Describe(entry.Exception) : ""));
        }
        void Write(const std::string& line) override { Text += line + "\n"; }

        std::string Text;
    };

    void KeepLog() {
        auto& config = frame::LogManager::Default().Config;
        // Clearing first keeps the same target from being added twice, which would double each
        // line.
        config.Reset();
        config.AddTarget(frame::LogLevel::Trace, frame::LogLevel::Fatal, _log);
        config.SetIsEnabled(true);
    }

    std::shared_ptr<KeptLog> _log = std::make_shared<KeptLog>();
    std::optional<Container> _application;
};

// Against a server that says what the test tells it to.
class ScriptedNetTest : public NetTest {
protected:
    ScriptedNetTest() { Launch(Server.BaseUrl()); }

    // Ready before the constructor's body asks for its address, and destroyed before the base
    // class's container.
    test::ScriptedServer Server;
};

}  // namespace brim::net
