/*
 * Worker threads take jobs from one queue in the order they came, with mutex_ guarding the queue
 * and the closing flag.
 */
#include "platform/core/ThreadPool.h"

namespace Platform {

ThreadPool::ThreadPool(unsigned threadCount)
{
    while (threads_.size() < threadCount)
        threads_.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool()
{
    // The lock is released before threads_ is destroyed, which joins the workers.
    const std::scoped_lock lock(mutex_);
    isClosing_ = true;
    changed_.notify_all();
}

void ThreadPool::Enqueue(std::function<void()> job)
{
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    changed_.notify_one();
}

void ThreadPool::Work()
{
    for (;;) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return isClosing_ || !jobs_.empty(); });
        // Closing alone does not end a worker: the queue is drained first.
        if (jobs_.empty())
            return;
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked, so that other workers can take jobs meanwhile.
        lock.unlock();
        job();
    }
}

} // namespace Platform
