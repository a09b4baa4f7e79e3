<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="popup.gotIt">
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message id="popup.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="popup.continue">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="popup.letsPlay">
        <source>Let’s play</source>
        <translation>Let’s play</translation>
    </message>
    <message id="popup.points">
        <source>points</source>
        <translation>points</translation>
    </message>
    <message id="popup.starsToPoints">
        <source>stars → points</source>
        <translation>stars → points</translation>
    </message>
    <message id="popup.gameStart.title">
        <source>Welcome to Pelko!</source>
        <translation>Welcome to Pelko!</translation>
    </message>
    <message id="popup.gameStart">
        <source>You play blue, the computer red. In turn, you both make words with the letters of the shared rack. Each letter scores a point, and the first to 25 wins. The computer starts.</source>
        <translation>You play blue, the computer red. In turn, you both make words with the letters of the shared rack. Each letter scores a point, and the first to 25 wins. The computer starts.</translation>
    </message>
    <message id="popup.getStarPlayer.title">
        <source>You’re gathering stars!</source>
        <translation>You’re gathering stars!</translation>
    </message>
    <message id="popup.getStarPlayer">
        <source>A letter on a star cell earns you a star. Keep it for a vortex: a word on a vortex turns your stars into points.</source>
        <translation>A letter on a star cell earns you a star. Keep it for a vortex: a word on a vortex turns your stars into points.</translation>
    </message>
    <message id="popup.getStarAI.title">
        <source>The computer gathers stars</source>
        <translation>The computer gathers stars</translation>
    </message>
    <message id="popup.getStarAI">
        <source>Stars wait for a vortex: whoever covers one turns their stars into points. Reach a vortex before the computer does!</source>
        <translation>Stars wait for a vortex: whoever covers one turns their stars into points. Reach a vortex before the computer does!</translation>
    </message>
    <message id="popup.getStarVortexPlayer.title">
        <source>You cash your stars!</source>
        <translation>You cash your stars!</translation>
    </message>
    <message id="popup.getStarVortexPlayer">
        <source>Your word covers a vortex: all your stars turn into points at once. Then the board starts afresh.</source>
        <translation>Your word covers a vortex: all your stars turn into points at once. Then the board starts afresh.</translation>
    </message>
    <message id="popup.getStarVortexAI.title">
        <source>The computer cashes its stars</source>
        <translation>The computer cashes its stars</translation>
    </message>
    <message id="popup.getStarVortexAI">
        <source>Its word covers a vortex: all its stars turn into points at once. Then the board starts afresh.</source>
        <translation>Its word covers a vortex: all its stars turn into points at once. Then the board starts afresh.</translation>
    </message>
    <message id="popup.getVortex.title">
        <source>Vortex!</source>
        <translation>Vortex!</translation>
    </message>
    <message id="popup.getVortex">
        <source>A word on a vortex cell turns the mover’s stars into points. Then both sides lose their stars, and the board, the rack and the bag start afresh.</source>
        <translation>A word on a vortex cell turns the mover’s stars into points. Then both sides lose their stars, and the board, the rack and the bag start afresh.</translation>
    </message>
    <message id="popup.avatarTutorial.title">
        <source>Your profile</source>
        <translation>Your profile</translation>
    </message>
    <message id="popup.avatarTutorial">
        <source>Tap your avatar above the board to see your games, your wins and your badges.</source>
        <translation>Tap your avatar above the board to see your games, your wins and your badges.</translation>
    </message>
    <message id="popup.errorNoAd.title">
        <source>No video available</source>
        <translation>No video available</translation>
    </message>
    <message id="popup.errorNoAd">
        <source>There is no video to watch right now. Please try again later.</source>
        <translation>There is no video to watch right now. Please try again later.</translation>
    </message>
    <message id="popup.askDeleteStats.title">
        <source>Reset statistics?</source>
        <translation>Reset statistics?</translation>
    </message>
    <message id="popup.askDeleteStats">
        <source>Your wins and losses will start again from zero. Your badges stay yours.</source>
        <translation>Your wins and losses will start again from zero. Your badges stay yours.</translation>
    </message>
    <message id="popup.askDeleteStats.confirm">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="popup.cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="popup.deletedStats.title">
        <source>Statistics reset</source>
        <translation>Statistics reset</translation>
    </message>
    <message id="popup.deletedStats">
        <source>Your wins and losses start again from zero. Good luck!</source>
        <translation>Your wins and losses start again from zero. Good luck!</translation>
    </message>
    <message id="popup.result.win">
        <source>You win!</source>
        <translation>You win!</translation>
    </message>
    <message id="popup.result.lose">
        <source>You lose</source>
        <translation>You lose</translation>
    </message>
    <message id="popup.result.newGame">
        <source>New game</source>
        <translation>New game</translation>
    </message>
    <message id="popup.result.doubleCups">
        <source>Double your cups</source>
        <translation>Double your cups</translation>
    </message>
    <message id="popup.result.cupsDoubled">
        <source>Cups doubled!</source>
        <translation>Cups doubled!</translation>
    </message>
    <message id="popup.result.cancelDefeat">
        <source>Cancel this defeat</source>
        <translation>Cancel this defeat</translation>
    </message>
    <message id="popup.result.newBadge">
        <source>New badge!</source>
        <translation>New badge!</translation>
    </message>
    <message id="popup.result.collect">
        <source>Collect</source>
        <translation>Collect</translation>
    </message>
    <message id="popup.result.badgesIntroduction">
        <source>Each win earns cups. Collect them to earn new badges.</source>
        <translation>Each win earns cups. Collect them to earn new badges.</translation>
    </message>
    <message id="popup.cancelDefeat.title">
        <source>Cancel this defeat?</source>
        <translation>Cancel this defeat?</translation>
    </message>
    <message id="popup.cancelDefeat">
        <source>Watch a video and this defeat leaves your statistics.</source>
        <translation>Watch a video and this defeat leaves your statistics.</translation>
    </message>
    <message id="popup.cancelDefeat.done">
        <source>Defeat cancelled!</source>
        <translation>Defeat cancelled!</translation>
    </message>
    <message id="popup.watchVideo">
        <source>Watch a video</source>
        <translation>Watch a video</translation>
    </message>
    <message id="popup.noThanks">
        <source>No thanks</source>
        <translation>No thanks</translation>
    </message>
    <message id="popup.now">
        <source>Now</source>
        <translation>Now</translation>
    </message>
    <message id="popup.after">
        <source>After the video</source>
        <translation>After the video</translation>
    </message>
    <message id="popup.wins">
        <source>Wins</source>
        <translation>Wins</translation>
    </message>
    <message id="popup.losses">
        <source>Losses</source>
        <translation>Losses</translation>
    </message>
    <message id="popup.games">
        <source>Games</source>
        <translation>Games</translation>
    </message>
    <message id="popup.winRate">
        <source>Win rate</source>
        <translation>Win rate</translation>
    </message>
    <message id="popup.newGame.title">
        <source>Start a new game?</source>
        <translation>Start a new game?</translation>
    </message>
    <message id="popup.newGame">
        <source>If you leave this game now, it counts as a defeat, unless you watch a video.</source>
        <translation>If you leave this game now, it counts as a defeat, unless you watch a video.</translation>
    </message>
    <message id="popup.newGame.keepPlaying">
        <source>Keep playing</source>
        <translation>Keep playing</translation>
    </message>
    <message id="popup.newGame.giveUp">
        <source>Give up</source>
        <translation>Give up</translation>
    </message>
    <message id="popup.newGame.noDefeat">
        <source>New game, no defeat</source>
        <translation>New game, no defeat</translation>
    </message>
    <message id="popup.lettersBag.title">
        <source>Letters in the bag</source>
        <translation>Letters in the bag</translation>
    </message>
    <message id="popup.lettersBag.count">
        <source>Letters left: {0}</source>
        <translation>Letters left: {0}</translation>
    </message>
    <message id="popup.profile.title">
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message id="popup.profile.avatar">
        <source>Change avatar</source>
        <translation>Change avatar</translation>
    </message>
    <message id="popup.profile.reset">
        <source>Reset statistics</source>
        <translation>Reset statistics</translation>
    </message>
    <message id="popup.avatars.title">
        <source>Choose your avatar</source>
        <translation>Choose your avatar</translation>
    </message>
    <message id="popup.avatars.confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="popup.rate.title">
        <source>Enjoying Pelko?</source>
        <translation>Enjoying Pelko?</translation>
    </message>
    <message id="popup.rate">
        <source>Tell us with a few stars.</source>
        <translation>Tell us with a few stars.</translation>
    </message>
    <message id="popup.rate.confirm">
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message id="popup.rate.later">
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
    <message id="popup.suggestTutorial.title">
        <source>Need an idea?</source>
        <translation>Need an idea?</translation>
    </message>
    <message id="popup.suggestTutorial">
        <source>The bulb lays a good word from your letters on the board. Try it now!</source>
        <translation>The bulb lays a good word from your letters on the board. Try it now!</translation>
    </message>
    <message id="popup.gaugeTutorial.title">
        <source>The word gauge</source>
        <translation>The word gauge</translation>
    </message>
    <message id="popup.gaugeTutorial">
        <source>For the rest of the game, it shows from one to five bars how good your word is before you play it. Try it now!</source>
        <translation>For the rest of the game, it shows from one to five bars how good your word is before you play it. Try it now!</translation>
    </message>
    <message id="popup.rewindTutorial.title">
        <source>Rewind</source>
        <translation>Rewind</translation>
    </message>
    <message id="popup.rewindTutorial">
        <source>Made a mistake? Rewind takes back your last move and the computer’s. Try it now!</source>
        <translation>Made a mistake? Rewind takes back your last move and the computer’s. Try it now!</translation>
    </message>
    <message id="popup.tapTheButton">
        <source>Tap the button</source>
        <translation>Tap the button</translation>
    </message>
</context>
</TS>
