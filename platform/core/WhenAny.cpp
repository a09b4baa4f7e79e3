/*
 * Races tasks by hooking one coroutine to all of them, so that the first to end resumes it.
 */
#include "platform/core/WhenAny.h"

#include "platform/core/Exceptions.h"

#include <algorithm>
#include <list>

namespace Platform {
namespace {

class FirstEnding {
public:
    explicit FirstEnding(std::vector<Task<>>& tasks)
    {
        for (Task<>& task : tasks)
            endings_.emplace_back(task);
    }

    bool await_ready() const { return std::ranges::any_of(endings_, &Task<>::Ending::await_ready); }

    void await_suspend(std::coroutine_handle<> awaiting)
    {
        for (Task<>::Ending& ending : endings_)
            ending.await_suspend(awaiting);
    }

    void await_resume() const {}

private:
    // An Ending can be neither copied nor moved, which a list allows.
    std::list<Task<>::Ending> endings_;
};

} // namespace

Task<std::size_t> WhenAny(std::vector<Task<>> tasks)
{
    if (tasks.empty())
        throw ArgumentException("A race needs at least one task.");

    // A local dies when the coroutine ends; a parameter would live as long as the task object.
    std::vector<Task<>> racing = std::move(tasks);
    // The temporary dies with this statement and unhooks the losers, so none of them can resume
    // this coroutine again.
    co_await FirstEnding(racing);
    // If several have already ended, the lowest index wins.
    const auto winner = std::ranges::find_if(racing, &Task<>::IsDone);
    winner->TakeResult();
    co_return winner - racing.begin();
}

} // namespace Platform
