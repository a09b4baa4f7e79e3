#pragma once

#include "platform/core/Format.h"

#include <QLocale>
#include <QTranslator>
#include <QVariant>

namespace Platform {

/// The texts of the locale that the device had at launch, by id. Their placeholders are those of `Format`.
/// An id without a text is a warning, and shows as itself. QML knows this object as `Texts`.
class Texts : public QObject {
    Q_OBJECT

public:
    static Texts& Instance();
    Texts();

    const QLocale& Locale() const { return locale_; }

    /// The text with its placeholders filled. A text with plural forms takes the form for `count`.
    QString Get(const QString& id, std::span<const FormatArgument> arguments = {}, int count = -1) const;

    /// Fills any pattern, with the locale's group separator.
    QString Fill(const QString& pattern, std::span<const FormatArgument> arguments) const;

    Q_INVOKABLE QString get(const QString& id, const QVariantList& arguments = {}) const;

    /// `count` picks the plural form, and is the argument "{0}".
    Q_INVOKABLE QString plural(const QString& id, int count) const;

private:
    QLocale locale_;
    QTranslator translator_;
};

template <typename T>
FormatArgument ToTextArgument(const T& value)
{
    if constexpr (std::same_as<T, QString>)
        return value.toStdString();
    else
        return ToFormatArgument(value);
}

/// The text `id`, filled with the arguments.
template <typename... TArguments>
QString Localize(const QString& id, const TArguments&... arguments)
{
    const std::array<FormatArgument, sizeof...(arguments)> list{ToTextArgument(arguments)...};
    return Texts::Instance().Get(id, list);
}

/// The text `id` in its plural form for `count`, which fills "{0}"; the other arguments fill "{1}" on.
template <typename... TArguments>
QString LocalizeCount(const QString& id, int count, const TArguments&... arguments)
{
    const std::array<FormatArgument, 1 + sizeof...(arguments)> list{ToFormatArgument(count),
                                                                    ToTextArgument(arguments)...};
    return Texts::Instance().Get(id, list, count);
}

} // namespace Platform
