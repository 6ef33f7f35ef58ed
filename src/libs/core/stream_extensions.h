#pragma once

#include <iosfwd>
#include <memory>
#include <stop_token>

#include "engine/async/task.h"

// Copies to the end of a stream, through buffers that all copies share. A stream that fails gives IOException.
namespace brim::libs::StreamExtensions {

void FastCopyTo(std::istream& stream, std::ostream& destination);

// On a worker thread: leave both streams alone until the task has ended.
Task<> FastCopyToAsync(std::shared_ptr<std::istream> stream, std::shared_ptr<std::ostream> destination,
                       std::stop_token cancellationToken = {});

}  // namespace brim::libs::StreamExtensions
