#pragma once

#include <concepts>
#include <stdexcept>
#include <utility>
#include <variant>

namespace Tamrin::Common {

enum class ResultType { Uninitialized = 0, Ok = 1, Err = 2 };

/// A result that no factory made was asked for its outcome.
struct ResultDefaultConstructorUsedException : std::logic_error {
    ResultDefaultConstructorUsedException() : logic_error("The result was made by neither Ok nor Err.") {}
};

/// The outcome of an operation that reports its failure as a value: `Result<TError>`, or `Result<TResult, TError>` if
/// it produces something. Every query of a default-made one throws `ResultDefaultConstructorUsedException`.
template <typename... T>
class Result;

namespace Detail {

/// What the two forms share.
template <typename TSelf, typename TResult, typename TError>
class ResultBase {
public:
    static TSelf Err(TError error) { return Make<ResultType::Err>(std::move(error)); }

    bool IsOk() const { return Type() == ResultType::Ok; }
    bool IsErr() const { return Type() == ResultType::Err; }

    /// The error of a result that is one.
    const TError& Error() const { return Get<ResultType::Err>(); }

    bool TryGetErr(TError& error) const
    {
        error = IsErr() ? Error() : TError{};
        return IsErr();
    }

    /// Calls `action` on an error, with the error if it takes one.
    TSelf OrDo(auto&& action) const
    {
        if (IsErr()) {
            if constexpr (std::invocable<decltype(action), const TError&>)
                action(Error());
            else
                action();
        }
        return static_cast<const TSelf&>(*this);
    }

protected:
    template <ResultType Type>
    static TSelf Make(auto content)
    {
        TSelf result;
        result.state_.template emplace<static_cast<std::size_t>(Type)>(std::move(content));
        return result;
    }

    template <ResultType Wanted>
    const auto& Get() const
    {
        Type();
        return std::get<static_cast<std::size_t>(Wanted)>(state_);
    }

private:
    friend TSelf;
    ResultBase() = default;

    ResultType Type() const
    {
        const auto type = static_cast<ResultType>(state_.index());
        if (type == ResultType::Uninitialized)
            throw ResultDefaultConstructorUsedException();
        return type;
    }

    /// In the order of `ResultType`.
    std::variant<std::monostate, TResult, TError> state_;
};

} // namespace Detail

template <typename TError>
class Result<TError> : public Detail::ResultBase<Result<TError>, std::monostate, TError> {
public:
    static Result Ok() { return Result::template Make<ResultType::Ok>(std::monostate()); }

    Result DoIf(bool condition, std::invocable auto&& action) const
    {
        if (this->IsOk() && condition)
            action();
        return *this;
    }
};

template <typename TResult, typename TError>
class Result<TResult, TError> : public Detail::ResultBase<Result<TResult, TError>, TResult, TError> {
public:
    static Result Ok(TResult value) { return Result::template Make<ResultType::Ok>(std::move(value)); }

    /// The value of a result that is a success.
    const TResult& Value() const { return this->template Get<ResultType::Ok>(); }

    bool TryUnwrap(TResult& result) const
    {
        result = OrLazy([] { return TResult{}; });
        return this->IsOk();
    }

    TResult OrLazy(std::invocable auto&& defaultValueFactory) const
    {
        if (this->IsOk())
            return Value();
        return defaultValueFactory();
    }

    Result Do(auto&& action) const { return DoIf(true, action); }

    Result DoIf(bool condition, auto&& action) const
    {
        if (this->IsOk() && condition)
            action(Value());
        return *this;
    }
};

} // namespace Tamrin::Common
