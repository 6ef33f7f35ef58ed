/*
 * Passes each message to one replaceable sink, at first the terminal, under a lock that also
 * covers replacing it, so messages from several threads reach the sink one at a time.
 */
#include "engine/core/console.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/core/errors.h"

namespace brim::engine::console {
namespace {

void ToTerminal(Kind kind, std::string_view text) {
    auto* stream = kind == Kind::Log ? stdout : stderr;
    // The precision bounds the read, as a string_view need not end in a zero.
    std::fprintf(stream, "%.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(stream);
}

// Recursive, so that a sink which itself writes to the console does not deadlock on its own
// thread.
std::recursive_mutex sinkMutex;
Sink currentSink = ToTerminal;

void Write(Kind kind, std::string_view text) {
    const std::scoped_lock lock(sinkMutex);
    currentSink(kind, text);
}

}  // namespace

void Log(std::string_view text) {
    Write(Kind::Log, text);
}

void Warning(std::string_view text) {
    Write(Kind::Warning, text);
}

void Error(std::string_view text) {
    Write(Kind::Error, text);
}

void Unhandled(const std::exception_ptr& error) {
    Error("Unhandled " + Describe(error));
}

Sink Redirect(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace brim::engine::console
