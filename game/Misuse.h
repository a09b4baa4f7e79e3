#pragma once

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

#include <QObject>

namespace Game {

/// Logs that `owner.method` was called with an argument for which it has no meaning.
void LogUndefinedArgument(std::string_view owner, std::string_view method, std::string_view type, std::string_view name,
                          const auto& value)
{
    Platform::Log::Exception(Platform::InvalidOperationException(Platform::Format(
        "{0}.{1} was called with argument of type {2} and name {3} and value {4} which is undefined behaviour", owner,
        method, type, name, value)));
}

/// The same, for a behaviour whose scene object the line names first.
void LogUndefinedArgument(const QObject& sceneObject, std::string_view owner, std::string_view method,
                          std::string_view type, std::string_view name, const auto& value)
{
    const QString objectName = sceneObject.objectName();
    Platform::Log::Exception(Platform::InvalidOperationException(Platform::Format(
        "On GameObject {0} => {1}.{2} was called with argument of type {3} and name {4} and value {5} which is "
        "undefined behaviour",
        objectName.isEmpty() ? sceneObject.metaObject()->className() : objectName.toStdString(), owner, method, type,
        name, value)));
}

} // namespace Game
