#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

/// Runs jobs away from the frame. Destroying it waits for the jobs that it was given. See `RunOnPool`.
class IThreadPool {
public:
    virtual ~IThreadPool() = default;

    /// `job` must not throw.
    virtual void Enqueue(std::function<void()> job) = 0;
};

class ThreadPool final : public IThreadPool {
public:
    explicit ThreadPool(unsigned threadCount);
    ~ThreadPool() override;

    void Enqueue(std::function<void()> job) override;

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool isClosing_ = false;
    std::vector<std::jthread> threads_;
};

} // namespace Platform
