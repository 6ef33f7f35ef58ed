/*
 * Runs jobs on threads that are started on demand. Post queues a job, each thread takes jobs in
 * Work, and Shutdown empties the pool so that it can be used again. One mutex guards the queue,
 * the count of running jobs and the moments waited for. Workers and WaitUntilIdle share one
 * condition variable, so changes wake them all.
 */
#include "engine/async/background.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <set>
#include <thread>

#include <sched.h>

#include "engine/core/console.h"
#include "engine/time/clock.h"

namespace brim::engine::thread_pool {
namespace {

constexpr std::size_t kMaxWorkers = 32;

std::mutex poolMutex;
std::condition_variable changed;
std::deque<std::function<void()>> jobs;
std::vector<std::thread> workers;
std::size_t running = 0;
// Several jobs may wait until the same moment, and each has its own entry.
std::multiset<TimeSpan> waitingUntil;
std::stop_source shutdown;

void Work() {
    std::unique_lock lock(poolMutex);
    while (true) {
        changed.wait(lock, [] { return !jobs.empty() || shutdown.stop_requested(); });
        if (shutdown.stop_requested()) {
            return;
        }
        auto job = std::move(jobs.front());
        jobs.pop_front();
        ++running;
        lock.unlock();
        // The job and all it holds are released here, outside the lock and before it stops
        // counting as running.
        console::Guarded(std::exchange(job, nullptr));
        lock.lock();
        --running;
        changed.notify_all();
    }
}

}  // namespace

void Post(std::function<void()> job) {
    const std::scoped_lock lock(poolMutex);
    if (shutdown.stop_requested()) {
        return;
    }
    jobs.push_back(std::move(job));
    // With 2 workers, 1 busy, a new job goes to the idle one; with both busy, 1 + 2 exceeds 2 and
    // a third starts. At the limit, jobs wait their turn.
    if (running + jobs.size() > workers.size() && workers.size() < kMaxWorkers) {
        workers.emplace_back(Work);
    }
    changed.notify_all();
}

unsigned Cores() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) {
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

std::stop_token ShutdownToken() {
    const std::scoped_lock lock(poolMutex);
    return shutdown.get_token();
}

WaitingUntil::WaitingUntil(TimeSpan until) : _until(until) {
    const std::scoped_lock lock(poolMutex);
    waitingUntil.insert(_until);
}

void WaitingUntil::EndNow() {
    const std::scoped_lock lock(poolMutex);
    // Erases by iterator, as erasing by value would also remove other jobs' equal moments.
    waitingUntil.erase(waitingUntil.find(_until));
    // Kept in step with the set, since the destructor looks its entry up by this value.
    _until = std::min(_until, game_clock::RealTime());
    waitingUntil.insert(_until);
}

WaitingUntil::~WaitingUntil() {
    const std::scoped_lock lock(poolMutex);
    waitingUntil.erase(waitingUntil.find(_until));
    changed.notify_all();
}

bool WaitUntilIdle(int timeoutMilliseconds, std::size_t busy) {
    std::unique_lock lock(poolMutex);
    return changed.wait_for(lock, std::chrono::milliseconds(timeoutMilliseconds), [busy] {
        return jobs.empty() && running <= busy &&
               (waitingUntil.empty() || game_clock::RealTime() < *waitingUntil.begin());
    });
}

void Shutdown() {
    // Stop callbacks run inside this call and may take the pool's mutex, as EndNow does, so it
    // must not be held yet.
    shutdown.request_stop();
    std::unique_lock lock(poolMutex);
    auto leaving = std::exchange(workers, {});
    // Kept until the function returns, so the dropped jobs are destroyed without the lock.
    const auto dropped = std::exchange(jobs, {});
    changed.notify_all();
    lock.unlock();
    for (auto& worker : leaving) {
        // Joined without the lock, which a worker needs to finish its job and leave.
        worker.join();
    }
    lock.lock();
    // A fresh source lets Post take jobs again; tokens handed out earlier stay stopped.
    shutdown = {};
    lock.unlock();
}

}  // namespace brim::engine::thread_pool
