import Pelko

YourTurn {
    popinId: PopinIdEnum.YourTurnBeforeAI
}
