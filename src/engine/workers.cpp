/*
 * Runs queued jobs on a fixed set of threads, with one mutex over the queue, the running count and
 * the stop flag. A job runs unlocked, so others can be added or taken meanwhile.
 */
#include "engine/workers.h"

namespace ruvenhall {

Workers::Workers(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { Work(); });
}

Workers::~Workers() {
    // Finishing comes before the stop flag, because a thread that sees the flag leaves without
    // looking at the queue.
    Finish();
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_added.notify_all();
    m_threads.clear();
}

void Workers::Add(std::function<void()> job) {
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_added.notify_one();
}

void Workers::Finish() {
    std::unique_lock lock(m_mutex);
    while (!m_jobs.empty()) {
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
    // The queue can be empty while threads still work on jobs they took.
    m_done.wait(lock, [this] { return m_running == 0; });
}

void Workers::Work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_added.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping)
            return;
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        ++m_running;
        lock.unlock();
        job();
        lock.lock();
        if (--m_running == 0)
            m_done.notify_all();
    }
}

} // namespace ruvenhall
