/*
 * Reads an SVG file, recolours its text and rasterises it at the requested size.
 */
#include "platform/scene/ArtProvider.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace Platform {

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QFile file(folder_ / (id.section('?', 0, 0).toStdString() + ".svg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    if (id.contains('?'))
        svg.replace("currentColor", '#' + id.section('?', 1).toLatin1());

    // The buffer reads straight from `svg`, so the recolouring has to be finished by now.
    QBuffer buffer(&svg);
    QImageReader reader(&buffer, "svg");
    // Art of 1000 by 2, asked for at 100 by 100, would scale to 100 by 0; `expandedTo` makes that
    // 100 by 1.
    if (!requestedSize.isEmpty())
        reader.setScaledSize(reader.size().scaled(requestedSize, Qt::KeepAspectRatio).expandedTo({1, 1}));
    QImage image = reader.read();
    *size = image.size();
    return image;
}

} // namespace Platform
