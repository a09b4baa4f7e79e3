import Pelko

YourTurn {
    popinId: PopinIdEnum.YourTurnAfterAI
    textId: "popin.youAnswer"
}
