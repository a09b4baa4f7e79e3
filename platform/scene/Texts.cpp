/*
 * Holds one translation catalogue, chosen once in the constructor, and looks texts up in it by id.
 * QML's get and plural turn their arguments into FormatArgument values and join the C++ callers in
 * Get, which finds the pattern and passes it to Fill.
 */
#include "platform/scene/Texts.h"

#include "platform/core/Application.h"

namespace Platform {

Texts& Texts::Instance()
{
    return Application::Current().Get<Texts>();
}

Texts::Texts()
{
    const Application& application = Application::Current();
    // The device's locale is tried first, then English. locale_ is set before each load, so the
    // digit grouping belongs to the catalogue that gets used.
    for (const std::string& code : {application.Device().LocaleCode(), std::string("en")}) {
        locale_ = QLocale(QString::fromStdString(code));
        if (translator_.load(QString::fromStdString(application.PackagedDataFolder() / "text" / (code + ".qm"))))
            return;
    }
    throw IoException(Format("The texts are missing from '{0}'.", application.PackagedDataFolder().string()));
}

QString Texts::Get(const QString& id, std::span<const FormatArgument> arguments, int count) const
{
    const QString pattern = translator_.translate(nullptr, id.toUtf8(), nullptr, count);
    if (!pattern.isEmpty())
        return Fill(pattern, arguments);
    qWarning("There is no text '%s' in %s.", qUtf8Printable(id), qUtf8Printable(locale_.name()));
    return id;
}

QString Texts::Fill(const QString& pattern, std::span<const FormatArgument> arguments) const
{
    return QString::fromStdString(FormatList(pattern.toStdString(), arguments, locale_.groupSeparator().toStdString()));
}

QString Texts::get(const QString& id, const QVariantList& arguments) const
{
    std::vector<FormatArgument> list;
    for (const QVariant& argument : arguments) {
        if (argument.typeId() == QMetaType::QString)
            list.emplace_back(argument.toString().toStdString());
        else
            list.emplace_back(argument.toDouble());
    }
    return Get(id, list);
}

QString Texts::plural(const QString& id, int count) const
{
    // The count goes in twice: once to fill "{0}", once to choose the plural form.
    return Get(id, std::array{ToFormatArgument(count)}, count);
}

} // namespace Platform
