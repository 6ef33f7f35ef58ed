#pragma once

#include <functional>

#include "engine/core/core.h"

// The queue through which other threads, and code that must not re-enter its caller, reach the game.
namespace brim::engine::main_thread {

bool IsCurrent();

// Any thread may post. The action runs on the main thread, in order of posting: from the main thread within this
// frame or the next, from another thread at the start of the next frame, whenever during this one it came.
void Post(std::function<void()> action);

// Runs what has been posted, and what that posts in turn. Answers whether there was anything.
bool Pump();
bool AnyPosted();

// For the runtime: takes in what other threads have posted so far, once a frame, before the first pump.
void AdmitArrived();

// For the runtime: makes the calling thread the main one; drops what is still queued.
void Adopt();
bool DiscardPosted();

}  // namespace brim::engine::main_thread
