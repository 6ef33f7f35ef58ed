/*
 * Copies one stream into another in chunks, on the calling thread or on a worker. Both ways run
 * the same loop, which borrows a buffer from a pool and gives it back however the copy ends.
 */
#include "libs/core/stream_extensions.h"

#include <istream>
#include <ostream>

#include "engine/async/background.h"
#include "engine/core/scope_guard.h"
#include "libs/core/concurrent_collections.h"

namespace brim::libs::StreamExtensions {
namespace {

using Buffer = std::vector<char>;
constexpr std::size_t kBufferSize = 81920;

// Belongs to the process, not to a run: workers use it, and it holds nothing that a run could notice.
ThreadSafeObjectPool<Buffer>& BufferPool() {
    static ThreadSafeObjectPool<Buffer> pool([] { return Buffer(kBufferSize); }, 2);
    return pool;
}

void Copy(std::istream& stream, std::ostream& destination, const std::stop_token& token) {
    auto buffer = BufferPool().TakeOne();
    // Declared after the buffer, so it runs first on leaving, also when the loop throws.
    const ScopeGuard giveBack([&] { BufferPool().Return(std::move(buffer)); });
    do {
        // Checked once for each chunk, so a stop takes effect only after the current read and
        // write.
        ThrowIfStopRequested(token);
        stream.read(buffer.data(), std::ssize(buffer));
        // A short last read sets both eof and fail, so fail alone is the error. With 100000 bytes,
        // the first read gives 81920 and the second 18080 along with both flags.
        if (stream.bad() || (stream.fail() && !stream.eof())) {
            throw IOException("The stream could not be read.");
        }
        if (!destination.write(buffer.data(), stream.gcount())) {
            throw IOException("The stream could not be written.");
        }
    } while (!stream.eof());
}

}  // namespace

void FastCopyTo(std::istream& stream, std::ostream& destination) {
    Copy(stream, destination, {});
}

Task<> FastCopyToAsync(std::shared_ptr<std::istream> stream, std::shared_ptr<std::ostream> destination,
                       std::stop_token cancellationToken) {
    // The lambda copies the pointers, which keeps both streams alive until the copy ends.
    return RunInBackground([=] { Copy(*stream, *destination, cancellationToken); });
}

}  // namespace brim::libs::StreamExtensions
