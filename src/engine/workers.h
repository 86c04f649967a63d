#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ruvenhall {

/// A few threads that work beside the game's: they paint a frame's new pictures while it is recorded, decode
/// pictures ahead of their use and wait for the disk. A job touches only what it was given; the thread that
/// waits for them takes jobs too, so there is no job left when `Finish` returns, nor when they are destroyed.
class Workers {
public:
    explicit Workers(unsigned threads);
    Workers(const Workers&) = delete;
    ~Workers();

    void Add(std::function<void()> job);
    /// Returns when every job added so far is done.
    void Finish();

private:
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_added, m_done;
    std::deque<std::function<void()>> m_jobs;
    std::size_t m_running = 0;
    bool m_stopping = false;
    std::vector<std::jthread> m_threads;
};

} // namespace ruvenhall
