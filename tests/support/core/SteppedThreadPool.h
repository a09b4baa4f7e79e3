#pragma once

#include "platform/core/ThreadPool.h"

namespace Testing {

/// Runs its jobs in order, between two frames, on the thread that asks: the same way in every run.
class SteppedThreadPool final : public Platform::IThreadPool {
public:
    ~SteppedThreadPool() override
    {
        IsHeld = false;
        RunJobs();
    }

    void Enqueue(std::function<void()> job) override { jobs_.push_back(std::move(job)); }

    void RunJobs()
    {
        for (; !IsHeld && !jobs_.empty(); jobs_.pop_front())
            jobs_.front()();
    }

    /// While it is set, the jobs wait.
    bool IsHeld = false;

private:
    std::deque<std::function<void()>> jobs_;
};

} // namespace Testing
