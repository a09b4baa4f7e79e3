import QtQuick
import Pelko

// The design space, scaled to the window and centred on the background colour.
Item {
    id: root
    x: -Viewport.bounds.x * Viewport.scale
    y: -Viewport.bounds.y * Viewport.scale
    width: Viewport.designSize.width
    height: Viewport.designSize.height
    scale: Viewport.scale
    transformOrigin: Item.TopLeft

    Binding {
        target: root.Window.window
        property: "color"
        value: Theme.background
        restoreMode: Binding.RestoreNone
    }
}
