#pragma once

namespace brim {
namespace engine {}

// The engine is the vocabulary of the whole game: every folder writes Task, Event or ui::Label unqualified.
using namespace engine;
}  // namespace brim
