#pragma once

#include <QQuickItem>

#include <string>
#include <vector>

namespace Drive {

/// What a reader would see wrong with the texts on screen: a text cut short or spilling out of its box, partly off
/// the window or cut by a clipping parent, two texts of one panel over each other, or a text id shown for want of
/// its translation. A text that an opaque shape hides, painted over it, is not seen and not judged.
std::vector<std::string> FindLayoutFaults(QQuickItem& root);

} // namespace Drive
