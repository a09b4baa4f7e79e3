/*
 * Checks the optional and result types that carry a value, its absence or an error. The optional
 * tests fix which inputs count as none and how values are picked from a sequence. The result tests
 * fix what happens in each state, including that of a result built by its default constructor, and
 * how MapSafe passes errors on.
 */
#include "libs/common/optional/OptionalExtensions.h"
#include "libs/common/result/ResultExceptionExtensions.h"
#include "tests/support/core/TestApplication.h"

#include <set>

namespace {

using namespace Common::Optional;
using namespace Tamrin::Common;
using namespace testing;

TEST(Optional, OnlyOfNullableTakesADefaultValueForNone)
{
    EXPECT_TRUE(Optionals::Of(0).HasValue());
    EXPECT_THROW(Optionals::Of<int*>(nullptr), Platform::ArgumentException);
    // Zero counts as none for OfNullable, though an empty string does not. Select follows the same
    // rule below: 3 - 3 gives none, while 3 * 2 gives 6.
    EXPECT_FALSE(Optionals::OfNullable(0).HasValue());
    EXPECT_TRUE(Optionals::OfNullable(std::string()).HasValue());
    EXPECT_FALSE(Optionals::Of(3).Select([](int value) { return value - 3; }).HasValue());
    EXPECT_EQ(Optionals::Of(3).Select([](int value) { return value * 2; }).ToString(), "6");

    const auto none = Optionals::Empty<int>();
    EXPECT_EQ(none.ToString(), "Optional is Empty");
    EXPECT_EQ(none.GetValueOrDefault(), 0);
    EXPECT_THROW(none.GetValueOrThrow([] { return Platform::TimeoutException(); }), Platform::TimeoutException);
}

TEST(Optional, PicksFromASequence)
{
    Testing::TestApplication app;
    const std::vector numbers{0, 4, 5};
    EXPECT_FALSE(FirstOptional(numbers).HasValue());
    EXPECT_EQ(FirstOptional(numbers, [](int number) { return number > 0; }).Value(), 4);
    EXPECT_FALSE(RandomOptional(std::vector<int>()).HasValue());

    std::set<int> drawn;
    // With even odds, fifty draws miss a given one of the three numbers with a chance of (2/3)^50,
    // below two in a billion.
    for (int draw = 0; draw < 50; ++draw)
        drawn.insert(RandomOptional(numbers).GetValueOrDefault());
    EXPECT_THAT(drawn, ElementsAre(0, 4, 5));
}

TEST(Result, OneThatNoFactoryMadeAnswersNothing)
{
    const Result<int, Exception> unmade;
    int value = 0;
    EXPECT_THROW(unmade.IsErr(), ResultDefaultConstructorUsedException);
    EXPECT_THROW(unmade.TryUnwrap(value), ResultDefaultConstructorUsedException);
    // The state is checked before the condition, so even an action that would not run makes this
    // throw.
    EXPECT_THROW(unmade.DoIf(false, [](int) {}), ResultDefaultConstructorUsedException);
    EXPECT_THROW(MapSafe(unmade, std::negate<int>()), ResultDefaultConstructorUsedException);
}

TEST(Result, RunsTheActionsOfItsOwnState)
{
    std::vector<int> calls;
    const auto note = [&calls](int value) { calls.push_back(value); };
    // The Ok result notes 1 in Do, skips DoIf for its false condition and OrDo for its state. The
    // Err result notes 2 in OrDo alone.
    Result<int, int>::Ok(1).Do(note).DoIf(false, note).OrDo(note);
    Result<int, int>::Err(2).Do(note).OrDo(note);
    EXPECT_THAT(calls, ElementsAre(1, 2));

    // Starting from 7 shows that a failed TryUnwrap overwrites the variable with the default
    // value.
    int value = 7;
    EXPECT_FALSE((Result<int, int>::Err(2).TryUnwrap(value)));
    EXPECT_EQ(value, 0);
}

TEST(Result, MapSafeKeepsTheErrorOrCatchesOne)
{
    using Outcome = Result<int, Exception>;
    const auto error = std::make_exception_ptr(Platform::TimeoutException());
    EXPECT_EQ(MapSafe(Outcome::Ok(2), std::negate<int>()).Value(), -2);
    EXPECT_EQ(MapSafe(Outcome::Err(error), std::negate<int>()).Error(), error);
    // What the function throws does not leave MapSafe; it becomes the error of the returned
    // result.
    EXPECT_EQ(MapSafe(Outcome::Ok(2), [&error](int) -> int { std::rethrow_exception(error); }).Error(), error);
}

} // namespace
