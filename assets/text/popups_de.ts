<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="popup.gotIt">
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message id="popup.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="popup.continue">
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message id="popup.letsPlay">
        <source>Let’s play</source>
        <translation>Los geht’s</translation>
    </message>
    <message id="popup.points">
        <source>points</source>
        <translation>Punkte</translation>
    </message>
    <message id="popup.starsToPoints">
        <source>stars → points</source>
        <translation>Sterne → Punkte</translation>
    </message>
    <message id="popup.gameStart.title">
        <source>Welcome to Pelko!</source>
        <translation>Willkommen bei Pelko!</translation>
    </message>
    <message id="popup.gameStart">
        <source>You play blue, the computer red. In turn, you both make words with the letters of the shared rack. Each letter scores a point, and the first to 25 wins. The computer starts.</source>
        <translation>Du spielst Blau, der Computer Rot. Abwechselnd legt ihr Wörter mit den Buchstaben des gemeinsamen Bänkchens. Jeder Buchstabe zählt einen Punkt, und wer zuerst 25 hat, gewinnt. Der Computer beginnt.</translation>
    </message>
    <message id="popup.getStarPlayer.title">
        <source>You’re gathering stars!</source>
        <translation>Du sammelst Sterne!</translation>
    </message>
    <message id="popup.getStarPlayer">
        <source>A letter on a star cell earns you a star. Keep it for a vortex: a word on a vortex turns your stars into points.</source>
        <translation>Ein Buchstabe auf einem Sternfeld bringt dir einen Stern. Heb ihn für einen Wirbel auf: Ein Wort auf einem Wirbel macht deine Sterne zu Punkten.</translation>
    </message>
    <message id="popup.getStarAI.title">
        <source>The computer gathers stars</source>
        <translation>Der Computer sammelt Sterne</translation>
    </message>
    <message id="popup.getStarAI">
        <source>Stars wait for a vortex: whoever covers one turns their stars into points. Reach a vortex before the computer does!</source>
        <translation>Sterne warten auf einen Wirbel: Wer einen bedeckt, macht seine Sterne zu Punkten. Erreiche einen Wirbel vor dem Computer!</translation>
    </message>
    <message id="popup.getStarVortexPlayer.title">
        <source>You cash your stars!</source>
        <translation>Du löst deine Sterne ein!</translation>
    </message>
    <message id="popup.getStarVortexPlayer">
        <source>Your word covers a vortex: all your stars turn into points at once. Then the board starts afresh.</source>
        <translation>Dein Wort bedeckt einen Wirbel: Alle deine Sterne werden sofort zu Punkten. Dann beginnt das Brett von vorn.</translation>
    </message>
    <message id="popup.getStarVortexAI.title">
        <source>The computer cashes its stars</source>
        <translation>Der Computer löst seine Sterne ein</translation>
    </message>
    <message id="popup.getStarVortexAI">
        <source>Its word covers a vortex: all its stars turn into points at once. Then the board starts afresh.</source>
        <translation>Sein Wort bedeckt einen Wirbel: Alle seine Sterne werden sofort zu Punkten. Dann beginnt das Brett von vorn.</translation>
    </message>
    <message id="popup.getVortex.title">
        <source>Vortex!</source>
        <translation>Wirbel!</translation>
    </message>
    <message id="popup.getVortex">
        <source>A word on a vortex cell turns the mover’s stars into points. Then both sides lose their stars, and the board, the rack and the bag start afresh.</source>
        <translation>Ein Wort auf einem Wirbelfeld macht die Sterne dessen, der es legt, zu Punkten. Dann verlieren beide ihre Sterne, und Brett, Bänkchen und Beutel beginnen von vorn.</translation>
    </message>
    <message id="popup.avatarTutorial.title">
        <source>Your profile</source>
        <translation>Dein Profil</translation>
    </message>
    <message id="popup.avatarTutorial">
        <source>Tap your avatar above the board to see your games, your wins and your badges.</source>
        <translation>Tippe auf deinen Avatar über dem Brett, um deine Partien, Siege und Abzeichen zu sehen.</translation>
    </message>
    <message id="popup.errorNoAd.title">
        <source>No video available</source>
        <translation>Kein Video verfügbar</translation>
    </message>
    <message id="popup.errorNoAd">
        <source>There is no video to watch right now. Please try again later.</source>
        <translation>Gerade gibt es kein Video zum Ansehen. Bitte versuche es später noch einmal.</translation>
    </message>
    <message id="popup.askDeleteStats.title">
        <source>Reset statistics?</source>
        <translation>Statistik zurücksetzen?</translation>
    </message>
    <message id="popup.askDeleteStats">
        <source>Your wins and losses will start again from zero. Your badges stay yours.</source>
        <translation>Deine Siege und Niederlagen beginnen wieder bei null. Deine Abzeichen behältst du.</translation>
    </message>
    <message id="popup.askDeleteStats.confirm">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="popup.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="popup.deletedStats.title">
        <source>Statistics reset</source>
        <translation>Statistik zurückgesetzt</translation>
    </message>
    <message id="popup.deletedStats">
        <source>Your wins and losses start again from zero. Good luck!</source>
        <translation>Deine Siege und Niederlagen beginnen wieder bei null. Viel Glück!</translation>
    </message>
    <message id="popup.result.win">
        <source>You win!</source>
        <translation>Gewonnen!</translation>
    </message>
    <message id="popup.result.lose">
        <source>You lose</source>
        <translation>Verloren</translation>
    </message>
    <message id="popup.result.newGame">
        <source>New game</source>
        <translation>Neue Partie</translation>
    </message>
    <message id="popup.result.doubleCups">
        <source>Double your cups</source>
        <translation>Pokale verdoppeln</translation>
    </message>
    <message id="popup.result.cupsDoubled">
        <source>Cups doubled!</source>
        <translation>Pokale verdoppelt!</translation>
    </message>
    <message id="popup.result.cancelDefeat">
        <source>Cancel this defeat</source>
        <translation>Niederlage streichen</translation>
    </message>
    <message id="popup.result.newBadge">
        <source>New badge!</source>
        <translation>Neues Abzeichen!</translation>
    </message>
    <message id="popup.result.collect">
        <source>Collect</source>
        <translation>Abholen</translation>
    </message>
    <message id="popup.result.badgesIntroduction">
        <source>Each win earns cups. Collect them to earn new badges.</source>
        <translation>Jeder Sieg bringt Pokale. Sammle sie für neue Abzeichen.</translation>
    </message>
    <message id="popup.cancelDefeat.title">
        <source>Cancel this defeat?</source>
        <translation>Niederlage streichen?</translation>
    </message>
    <message id="popup.cancelDefeat">
        <source>Watch a video and this defeat leaves your statistics.</source>
        <translation>Sieh dir ein Video an, und die Niederlage verschwindet aus deiner Statistik.</translation>
    </message>
    <message id="popup.cancelDefeat.done">
        <source>Defeat cancelled!</source>
        <translation>Niederlage gestrichen!</translation>
    </message>
    <message id="popup.watchVideo">
        <source>Watch a video</source>
        <translation>Video ansehen</translation>
    </message>
    <message id="popup.noThanks">
        <source>No thanks</source>
        <translation>Nein, danke</translation>
    </message>
    <message id="popup.now">
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message id="popup.after">
        <source>After the video</source>
        <translation>Nach dem Video</translation>
    </message>
    <message id="popup.wins">
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message id="popup.losses">
        <source>Losses</source>
        <translation>Niederlagen</translation>
    </message>
    <message id="popup.games">
        <source>Games</source>
        <translation>Partien</translation>
    </message>
    <message id="popup.winRate">
        <source>Win rate</source>
        <translation>Siegquote</translation>
    </message>
    <message id="popup.newGame.title">
        <source>Start a new game?</source>
        <translation>Neue Partie starten?</translation>
    </message>
    <message id="popup.newGame">
        <source>If you leave this game now, it counts as a defeat, unless you watch a video.</source>
        <translation>Wenn du diese Partie jetzt verlässt, zählt sie als Niederlage, außer du siehst dir ein Video an.</translation>
    </message>
    <message id="popup.newGame.keepPlaying">
        <source>Keep playing</source>
        <translation>Weiterspielen</translation>
    </message>
    <message id="popup.newGame.giveUp">
        <source>Give up</source>
        <translation>Aufgeben</translation>
    </message>
    <message id="popup.newGame.noDefeat">
        <source>New game, no defeat</source>
        <translation>Neue Partie ohne Niederlage</translation>
    </message>
    <message id="popup.lettersBag.title">
        <source>Letters in the bag</source>
        <translation>Buchstaben im Beutel</translation>
    </message>
    <message id="popup.lettersBag.count">
        <source>Letters left: {0}</source>
        <translation>Übrige Buchstaben: {0}</translation>
    </message>
    <message id="popup.profile.title">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="popup.profile.avatar">
        <source>Change avatar</source>
        <translation>Avatar ändern</translation>
    </message>
    <message id="popup.profile.reset">
        <source>Reset statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message id="popup.avatars.title">
        <source>Choose your avatar</source>
        <translation>Wähle deinen Avatar</translation>
    </message>
    <message id="popup.avatars.confirm">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="popup.rate.title">
        <source>Enjoying Pelko?</source>
        <translation>Gefällt dir Pelko?</translation>
    </message>
    <message id="popup.rate">
        <source>Tell us with a few stars.</source>
        <translation>Sag es uns mit ein paar Sternen.</translation>
    </message>
    <message id="popup.rate.confirm">
        <source>Rate</source>
        <translation>Bewerten</translation>
    </message>
    <message id="popup.rate.later">
        <source>Not now</source>
        <translation>Später</translation>
    </message>
    <message id="popup.suggestTutorial.title">
        <source>Need an idea?</source>
        <translation>Keine Idee?</translation>
    </message>
    <message id="popup.suggestTutorial">
        <source>The bulb lays a good word from your letters on the board. Try it now!</source>
        <translation>Die Glühbirne legt ein gutes Wort aus deinen Buchstaben aufs Brett. Probier es jetzt!</translation>
    </message>
    <message id="popup.gaugeTutorial.title">
        <source>The word gauge</source>
        <translation>Das Wortbarometer</translation>
    </message>
    <message id="popup.gaugeTutorial">
        <source>For the rest of the game, it shows from one to five bars how good your word is before you play it. Try it now!</source>
        <translation>Bis zum Ende der Partie zeigt es mit einem bis fünf Balken, wie gut dein Wort ist, bevor du es legst. Probier es jetzt!</translation>
    </message>
    <message id="popup.rewindTutorial.title">
        <source>Rewind</source>
        <translation>Zurückspulen</translation>
    </message>
    <message id="popup.rewindTutorial">
        <source>Made a mistake? Rewind takes back your last move and the computer’s. Try it now!</source>
        <translation>Ein Fehler? Zurückspulen nimmt deinen letzten Zug und den des Computers zurück. Probier es jetzt!</translation>
    </message>
    <message id="popup.tapTheButton">
        <source>Tap the button</source>
        <translation>Tippe auf den Knopf</translation>
    </message>
</context>
</TS>
