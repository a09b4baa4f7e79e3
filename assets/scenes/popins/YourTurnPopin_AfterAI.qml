import Pelko

YourTurn {
    popinId: PopinIdEnum.YourTurnAfterAI
}
