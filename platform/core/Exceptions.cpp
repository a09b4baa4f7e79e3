/*
 * Turns an exception and the errors nested in it into text: the two overloads of Describe call
 * each other, one printing an error it can see, the other unpacking a pointer to one, until
 * nothing is nested any more.
 */
#include "platform/core/Exceptions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform {
namespace {

std::string TypeName(const std::exception& error)
{
    const char* mangled = typeid(error).name();
    // The demangler allocates with malloc, so free has to release the result; when it fails it
    // gives null, and the mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                               &std::free);
    std::string name = readable ? readable.get() : mangled;

    // std::throw_with_nested throws a wrapper around the type that the reader knows.
    constexpr std::string_view Wrapper = "std::_Nested_exception<";
    // The final - 1 drops the closing '>'.
    if (name.starts_with(Wrapper))
        name = name.substr(Wrapper.size(), name.size() - Wrapper.size() - 1);
    return name;
}

} // namespace

std::string Describe(const std::exception& error)
{
    std::string text = TypeName(error) + ": " + error.what();
    if (const auto* nested = dynamic_cast<const std::nested_exception*>(&error); nested && nested->nested_ptr())
        text += " ---> " + Describe(nested->nested_ptr());
    return text;
}

std::string Describe(const std::exception_ptr& error)
{
    if (!error)
        return "No error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return Describe(known);
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace Platform
