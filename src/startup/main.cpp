/*
 * Reads the command line into Options and plays the game with them, again and again for as long as
 * a pass ends with a request to start over. Each pass builds its own data folder object, runtime
 * and optional built-in server and tears them down before the next. Errors end the process with a
 * message and exit code 1.
 */
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "core/failure_notice.h"
#include "engine/async/background.h"
#include "engine/gfx/screen.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "engine/window_loop.h"
#include "localserver/local_server.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "startup/game.h"

namespace brim::startup {
namespace {

// What is sent as the game quits gets this long to leave.
constexpr int kQuitGraceMilliseconds = 300;

// An empty optional means that the option was not given.
struct Options {
    std::filesystem::path DataFolder = platform::DataFolder::DefaultPath();
    std::optional<Vec2i> Size;
    std::optional<DateTime> Now;
    std::optional<std::string> ServerUrl;
    bool Offline = false;
};

Vec2i ParseSize(const std::string& text) {
    Vec2i size;
    char rest = 0;
    // The trailing %c catches leftover text: "540x960" fills two fields and passes, "540x960p"
    // fills three and "540" only one, so both are refused. Five digits at most keep the numbers
    // from overflowing. The count is tested first, so the range checks see only values that were
    // really read.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 || std::min(size.x, size.y) < 180 ||
        std::max(size.x, size.y) > 8192) {
        throw CLI::ValidationError("--size", "expected a size such as 540x960, each side from 180 to 8192");
    }
    return size;
}

DateTime ParseNow(const std::string& text) {
    const auto now = DateTime::Parse(text);
    return now ? *now : throw CLI::ValidationError("--now", "expected a date such as \"2026-10-31 18:30\"");
}

std::string ParseServer(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw CLI::ValidationError("--server", "expected an http or https address");
    }
    // The result ends in a slash whether or not the player typed one.
    return url.ends_with('/') ? url : url + '/';
}

void Declare(CLI::App& app, Options& options) {
    // The callback keeps a reference to the target and writes it during parsing, so the options
    // must outlive the parse; main holds both in the same block. A parser's ValidationError
    // travels out through the parse call.
    const auto parsed = [&app](const char* name, const char* type, auto& target, auto parse, const char* help) {
        return app
            .add_option_function<std::string>(
                name, [&target, parse](const std::string& text) { target = parse(text); }, help)
            ->type_name(type);
    };
    app.set_version_flag("--version", "Brim Field " + platform::Device::BuiltVersion());
    app.add_option("--data-dir", options.DataFolder, "Where the save is kept (default: $XDG_DATA_HOME/brimfield)")
        ->type_name("DIR");
    parsed("--size", "WxH", options.Size, ParseSize, "The window's size");
    parsed("--now", "\"YYYY-MM-DD HH:MM\"", options.Now, ParseNow, "Where the game's clock starts");
    auto* server =
        parsed("--server", "URL", options.ServerUrl, ParseServer, "Use this game server, not the built-in one");
    // Giving both options is a parse error, so Play never sees Offline together with a server
    // address.
    app.add_flag("--offline", options.Offline, "Play without any server")->excludes(server);
}

// Answers whether the player asked for the game to start again.
bool Play(const Options& options) {
    if (!resources::Locate("levels/maps", {".json"})) {
        throw IOException("The game's assets are missing from " + resources::Root().string());
    }
    const platform::DataFolder dataFolder(options.DataFolder);
    Runtime runtime({.DataFolder = dataFolder.Path()});
    if (options.Now) {
        game_clock::SetNow(*options.Now);
    }
    // Declared after the runtime and the data folder, so it is destroyed before them and the
    // server goes down while both still exist.
    std::optional<localserver::LocalServer> builtInServer;
    if (!options.Offline && !options.ServerUrl) {
        builtInServer.emplace(localserver::LocalServer::Options{.DataFolder = dataFolder.Path() / "server"});
    }
    if (options.Size) {
        screen::SetSize(*options.Size);  // What the first screen draws can be made while the window opens.
    }
    // With --offline there is neither a built-in server nor an address, so the game receives an
    // empty optional.
    LaunchGame(builtInServer ? builtInServer->BaseUrl() : options.ServerUrl);
    WindowLoop(runtime, "Brim Field", options.Size).Run();
    thread_pool::WaitUntilIdle(kQuitGraceMilliseconds);
    // The answer is read before the locals are destroyed, while the runtime still exists.
    return core::IsStartAgainRequested();
}

}  // namespace
}  // namespace brim::startup

int main(int argc, char** argv) {
    CLI::App app("Brim Field: restore pictures block by block.", "brimfield");
    try {
        brim::startup::Options options;
        brim::startup::Declare(app, options);
        app.parse(argc, argv);
        while (brim::startup::Play(options)) {
        }
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        // CLI::Success also derives from std::exception, so its handler has to stand first. Help
        // and version are printed here and give exit code 0, while a wrong option falls through to
        // the handler below.
        return app.exit(helpOrVersion);
    } catch (const std::exception& error) {
        std::cerr << "brimfield: " << error.what() << '\n';
        return 1;
    }
}
