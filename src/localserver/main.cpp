/*
 * Reads the port, the data folder and an optional start time from the command line, then serves
 * until SIGINT or SIGTERM. The clock is set before the server is made, so no request is handled at
 * the earlier time. An exception on the way is printed and ends the process with code 1.
 */
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/time/clock.h"
#include "localserver/local_server.h"

namespace {

using namespace brim;

// Runs until the process is interrupted or told to end.
void Serve(const std::string& dataFolder, int port) {
    // Blocked before the server's threads start, so that only this one takes them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the mask of the thread that starts them.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const localserver::LocalServer server({.DataFolder = dataFolder, .Port = port});
    std::cout << "Listening on " << server.BaseUrl() << std::endl;
    int signal = 0;
    // Takes the signal instead of letting it kill the process, so that Serve returns and the
    // server's destructor runs.
    sigwait(&signals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    int port = 8470;
    std::string dataFolder = "brimfield-server-data";
    std::string now;

    CLI::App app("A local server for Brim Field. Point the game at it with --server URL.");
    app.add_option("--port", port, "Port on 127.0.0.1; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--data-dir", dataFolder, "Folder for the server's data")->capture_default_str();
    // CLI11 takes an empty text from a check as a pass, and other text as the error.
    app.add_option("--now", now, "Start the clock at this date, such as 2026-10-31T18:30")
        ->check([](const std::string& text) { return DateTime::Parse(text) ? "" : "not a date"; });
    CLI11_PARSE(app, argc, argv);

    try {
        if (const auto date = DateTime::Parse(now)) {
            game_clock::SetNow(*date);
        }
        Serve(dataFolder, port);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
