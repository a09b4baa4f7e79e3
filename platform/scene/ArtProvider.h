#pragma once

#include "platform/core/FileSystem.h"

#include <QQuickImageProvider>

namespace Platform {

/// Draws the packaged SVG art at the size that it is shown. "image://art/icons/star" is "art/icons/star.svg"; with
/// "?f2b01e" after it, that colour stands for `currentColor`. Scenes use it through `Art.qml`.
class ArtProvider final : public QQuickImageProvider {
public:
    explicit ArtProvider(Path folder) : QQuickImageProvider(Image), folder_(std::move(folder)) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    Path folder_;
};

} // namespace Platform
