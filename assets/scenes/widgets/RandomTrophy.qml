import QtQuick
import Pelko
import "../kit"

// A trophy of gold, silver or bronze, drawn from parts that its period picks. It keeps the shape of its frame.
RandomTrophyBehaviour {
    id: root

    implicitWidth: 330
    implicitHeight: width * 340 / 330
    stand: standArt
    cupContainer: container
    cup: cupArt
    leftHandle: leftArt
    rightHandle: rightArt
    gem: gemArt

    TrophySprite {
        id: plinth
        name: "trophy/stand-plinth"
        width: 200
        height: 90
    }
    TrophySprite {
        id: pedestal
        name: "trophy/stand-pedestal"
        width: 200
        height: 90
    }
    TrophySprite {
        id: steps
        name: "trophy/stand-steps"
        width: 200
        height: 90
    }
    TrophySprite {
        id: bowl
        name: "trophy/cup-bowl"
        width: 200
        height: 200
        pivotX: 190
        pivotY: 74
    }
    TrophySprite {
        id: goblet
        name: "trophy/cup-goblet"
        width: 170
        height: 210
        pivotX: 150
        pivotY: 66
    }
    TrophySprite {
        id: urn
        name: "trophy/cup-urn"
        width: 200
        height: 200
        pivotX: 220
        pivotY: 98
    }
    TrophySprite {
        id: crown
        name: "trophy/cup-crown"
        width: 200
        height: 200
        pivotX: 200
        pivotY: 88
    }
    TrophySprite {
        id: loop
        name: "trophy/handle-loop"
        width: 60
        height: 110
        pivotX: 56
        pivotY: 12
    }
    TrophySprite {
        id: ear
        name: "trophy/handle-ear"
        width: 60
        height: 110
        pivotX: 56
        pivotY: 8
    }
    TrophySprite {
        id: scroll
        name: "trophy/handle-scroll"
        width: 60
        height: 110
        pivotX: 56
        pivotY: 14
    }
    TrophySprite {
        id: ruby
        name: "trophy/gem-ruby"
        width: 60
        height: 60
    }
    TrophySprite {
        id: sapphire
        name: "trophy/gem-sapphire"
        width: 60
        height: 60
    }
    TrophySprite {
        id: emerald
        name: "trophy/gem-emerald"
        width: 60
        height: 60
    }
    TrophySprite {
        id: amethyst
        name: "trophy/gem-amethyst"
        width: 60
        height: 66
    }

    gold: TrophyParts {
        metal: "#E9A91C"
        stands: [plinth, pedestal, steps]
        cups: [bowl, goblet, urn, crown]
        handles: [loop, ear, scroll]
        gems: [ruby, sapphire, emerald, amethyst]
    }
    silver: TrophyParts {
        metal: "#A9B6C4"
        stands: [plinth, pedestal, steps]
        cups: [bowl, goblet, urn]
        handles: [loop, ear]
        gems: [sapphire, emerald, amethyst]
    }
    bronze: TrophyParts {
        metal: "#C27841"
        stands: [plinth, steps]
        cups: [bowl, goblet, urn]
        handles: [loop, scroll]
        gems: [ruby, emerald]
    }

    Art {
        id: standArt
        height: 0 // the behaviour sizes it
    }

    Item {
        id: container

        Art {
            id: leftArt
            height: 0 // the behaviour sizes it
        }
        Art {
            id: rightArt
            height: 0 // the behaviour sizes it
        }
        Art {
            id: cupArt
            height: 0 // the behaviour sizes it

            Art {
                id: gemArt
                height: 0 // the behaviour sizes it
            }
        }
    }
}
