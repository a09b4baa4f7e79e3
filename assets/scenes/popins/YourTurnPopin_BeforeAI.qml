import Pelko

YourTurn {
    popinId: PopinIdEnum.YourTurnBeforeAI
    textId: "popin.youStart"
}
