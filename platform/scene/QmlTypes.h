#pragma once

#include <QMetaEnum>
#include <QQmlEngine>

#include <string_view>

namespace Platform {

/// The module that scenes import for every C++ type.
inline constexpr const char* QmlModule = "Pelko";

namespace Detail {
/// The name of a class without its namespaces.
const char* QmlNameOf(const QMetaObject& type);
} // namespace Detail

/// Lets scenes use these classes, under their own names. An abstract class can only be the type of a property.
/// Registering a class again does nothing.
template <typename... T>
void RegisterQmlTypes()
{
    const auto add = []<typename TType>(std::type_identity<TType>) {
        const char* name = Detail::QmlNameOf(TType::staticMetaObject);
        if constexpr (std::is_default_constructible_v<TType>)
            return qmlRegisterType<TType>(QmlModule, 1, 0, name);
        else
            return qmlRegisterUncreatableType<TType>(QmlModule, 1, 0, name, "It is abstract.");
    };
    [[maybe_unused]] static const int registered = (add(std::type_identity<T>()), ...);
}

/// Lets scenes name the `Q_ENUM_NS` values of a namespace, or the `Q_ENUM` values of a gadget, as `name.Value`.
void RegisterQmlEnums(const QMetaObject& owner, const char* name);

/// Lets scenes use the object that `find` gives, which the application owns, under the name of its class.
template <typename T>
void RegisterQmlSingleton(T& (*find)())
{
    [[maybe_unused]] static const int registered = qmlRegisterSingletonType<T>(
        QmlModule, 1, 0, Detail::QmlNameOf(T::staticMetaObject), [find](QQmlEngine*, QJSEngine*) {
            QQmlEngine::setObjectOwnership(&find(), QQmlEngine::CppOwnership);
            return &find();
        });
}

/// The name of a `Q_ENUM` or `Q_ENUM_NS` value, or its number if it has none.
template <typename TEnum>
std::string NameOf(TEnum value)
{
    const char* name = QMetaEnum::fromType<TEnum>().valueToKey(static_cast<int>(value));
    return name ? name : std::to_string(static_cast<int>(value));
}

void RegisterPlatformTypes();

} // namespace Platform
