<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="popup.gotIt">
        <source>Got it</source>
        <translation>Capito</translation>
    </message>
    <message id="popup.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="popup.continue">
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message id="popup.letsPlay">
        <source>Let’s play</source>
        <translation>Giochiamo</translation>
    </message>
    <message id="popup.points">
        <source>points</source>
        <translation>punti</translation>
    </message>
    <message id="popup.starsToPoints">
        <source>stars → points</source>
        <translation>stelle → punti</translation>
    </message>
    <message id="popup.gameStart.title">
        <source>Welcome to Pelko!</source>
        <translation>Benvenuto in Pelko!</translation>
    </message>
    <message id="popup.gameStart">
        <source>You play blue, the computer red. In turn, you both make words with the letters of the shared rack. Each letter scores a point, and the first to 25 wins. The computer starts.</source>
        <translation>Tu giochi in blu, il computer in rosso. A turno formate parole con le lettere del leggio comune. Ogni lettera vale un punto e vince chi arriva per primo a 25. Inizia il computer.</translation>
    </message>
    <message id="popup.getStarPlayer.title">
        <source>You’re gathering stars!</source>
        <translation>Stai raccogliendo stelle!</translation>
    </message>
    <message id="popup.getStarPlayer">
        <source>A letter on a star cell earns you a star. Keep it for a vortex: a word on a vortex turns your stars into points.</source>
        <translation>Una lettera su una casella stella ti fa guadagnare una stella. Tienila per un vortice: una parola su un vortice trasforma le tue stelle in punti.</translation>
    </message>
    <message id="popup.getStarAI.title">
        <source>The computer gathers stars</source>
        <translation>Il computer raccoglie stelle</translation>
    </message>
    <message id="popup.getStarAI">
        <source>Stars wait for a vortex: whoever covers one turns their stars into points. Reach a vortex before the computer does!</source>
        <translation>Le stelle aspettano un vortice: chi ne copre uno trasforma le sue stelle in punti. Raggiungi un vortice prima del computer!</translation>
    </message>
    <message id="popup.getStarVortexPlayer.title">
        <source>You cash your stars!</source>
        <translation>Incassi le tue stelle!</translation>
    </message>
    <message id="popup.getStarVortexPlayer">
        <source>Your word covers a vortex: all your stars turn into points at once. Then the board starts afresh.</source>
        <translation>La tua parola copre un vortice: tutte le tue stelle diventano subito punti. Poi il tabellone ricomincia da capo.</translation>
    </message>
    <message id="popup.getStarVortexAI.title">
        <source>The computer cashes its stars</source>
        <translation>Il computer incassa le sue stelle</translation>
    </message>
    <message id="popup.getStarVortexAI">
        <source>Its word covers a vortex: all its stars turn into points at once. Then the board starts afresh.</source>
        <translation>La sua parola copre un vortice: tutte le sue stelle diventano subito punti. Poi il tabellone ricomincia da capo.</translation>
    </message>
    <message id="popup.getVortex.title">
        <source>Vortex!</source>
        <translation>Vortice!</translation>
    </message>
    <message id="popup.getVortex">
        <source>A word on a vortex cell turns the mover’s stars into points. Then both sides lose their stars, and the board, the rack and the bag start afresh.</source>
        <translation>Una parola su una casella vortice trasforma in punti le stelle di chi la gioca. Poi entrambi perdono le stelle; tabellone, leggio e sacchetto ripartono da zero.</translation>
    </message>
    <message id="popup.avatarTutorial.title">
        <source>Your profile</source>
        <translation>Il tuo profilo</translation>
    </message>
    <message id="popup.avatarTutorial">
        <source>Tap your avatar above the board to see your games, your wins and your badges.</source>
        <translation>Tocca il tuo avatar sopra il tabellone per vedere partite, vittorie e distintivi.</translation>
    </message>
    <message id="popup.errorNoAd.title">
        <source>No video available</source>
        <translation>Nessun video disponibile</translation>
    </message>
    <message id="popup.errorNoAd">
        <source>There is no video to watch right now. Please try again later.</source>
        <translation>Al momento non ci sono video da guardare. Riprova più tardi.</translation>
    </message>
    <message id="popup.askDeleteStats.title">
        <source>Reset statistics?</source>
        <translation>Azzerare le statistiche?</translation>
    </message>
    <message id="popup.askDeleteStats">
        <source>Your wins and losses will start again from zero. Your badges stay yours.</source>
        <translation>Vittorie e sconfitte ripartiranno da zero. I tuoi distintivi restano tuoi.</translation>
    </message>
    <message id="popup.askDeleteStats.confirm">
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message id="popup.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="popup.deletedStats.title">
        <source>Statistics reset</source>
        <translation>Statistiche azzerate</translation>
    </message>
    <message id="popup.deletedStats">
        <source>Your wins and losses start again from zero. Good luck!</source>
        <translation>Vittorie e sconfitte ripartono da zero. Buona fortuna!</translation>
    </message>
    <message id="popup.result.win">
        <source>You win!</source>
        <translation>Hai vinto!</translation>
    </message>
    <message id="popup.result.lose">
        <source>You lose</source>
        <translation>Hai perso</translation>
    </message>
    <message id="popup.result.newGame">
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message id="popup.result.doubleCups">
        <source>Double your cups</source>
        <translation>Raddoppia le coppe</translation>
    </message>
    <message id="popup.result.cupsDoubled">
        <source>Cups doubled!</source>
        <translation>Coppe raddoppiate!</translation>
    </message>
    <message id="popup.result.cancelDefeat">
        <source>Cancel this defeat</source>
        <translation>Annulla la sconfitta</translation>
    </message>
    <message id="popup.result.newBadge">
        <source>New badge!</source>
        <translation>Nuovo distintivo!</translation>
    </message>
    <message id="popup.result.collect">
        <source>Collect</source>
        <translation>Riscuoti</translation>
    </message>
    <message id="popup.result.badgesIntroduction">
        <source>Each win earns cups. Collect them to earn new badges.</source>
        <translation>Ogni vittoria fa guadagnare coppe. Raccoglile per ottenere nuovi distintivi.</translation>
    </message>
    <message id="popup.cancelDefeat.title">
        <source>Cancel this defeat?</source>
        <translation>Annullare la sconfitta?</translation>
    </message>
    <message id="popup.cancelDefeat">
        <source>Watch a video and this defeat leaves your statistics.</source>
        <translation>Guarda un video e questa sconfitta sparisce dalle tue statistiche.</translation>
    </message>
    <message id="popup.cancelDefeat.done">
        <source>Defeat cancelled!</source>
        <translation>Sconfitta annullata!</translation>
    </message>
    <message id="popup.watchVideo">
        <source>Watch a video</source>
        <translation>Guarda un video</translation>
    </message>
    <message id="popup.noThanks">
        <source>No thanks</source>
        <translation>No, grazie</translation>
    </message>
    <message id="popup.now">
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message id="popup.after">
        <source>After the video</source>
        <translation>Dopo il video</translation>
    </message>
    <message id="popup.wins">
        <source>Wins</source>
        <translation>Vittorie</translation>
    </message>
    <message id="popup.losses">
        <source>Losses</source>
        <translation>Sconfitte</translation>
    </message>
    <message id="popup.games">
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message id="popup.winRate">
        <source>Win rate</source>
        <translation>Vittorie in %</translation>
    </message>
    <message id="popup.newGame.title">
        <source>Start a new game?</source>
        <translation>Iniziare una nuova partita?</translation>
    </message>
    <message id="popup.newGame">
        <source>If you leave this game now, it counts as a defeat, unless you watch a video.</source>
        <translation>Se lasci ora questa partita, conta come una sconfitta, a meno che tu non guardi un video.</translation>
    </message>
    <message id="popup.newGame.keepPlaying">
        <source>Keep playing</source>
        <translation>Continua a giocare</translation>
    </message>
    <message id="popup.newGame.giveUp">
        <source>Give up</source>
        <translation>Abbandona</translation>
    </message>
    <message id="popup.newGame.noDefeat">
        <source>New game, no defeat</source>
        <translation>Ricomincia senza sconfitta</translation>
    </message>
    <message id="popup.lettersBag.title">
        <source>Letters in the bag</source>
        <translation>Lettere nel sacchetto</translation>
    </message>
    <message id="popup.lettersBag.count">
        <source>Letters left: {0}</source>
        <translation>Lettere rimaste: {0}</translation>
    </message>
    <message id="popup.profile.title">
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message id="popup.profile.avatar">
        <source>Change avatar</source>
        <translation>Cambia avatar</translation>
    </message>
    <message id="popup.profile.reset">
        <source>Reset statistics</source>
        <translation>Azzera le statistiche</translation>
    </message>
    <message id="popup.avatars.title">
        <source>Choose your avatar</source>
        <translation>Scegli il tuo avatar</translation>
    </message>
    <message id="popup.avatars.confirm">
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message id="popup.rate.title">
        <source>Enjoying Pelko?</source>
        <translation>Ti piace Pelko?</translation>
    </message>
    <message id="popup.rate">
        <source>Tell us with a few stars.</source>
        <translation>Diccelo con qualche stella.</translation>
    </message>
    <message id="popup.rate.confirm">
        <source>Rate</source>
        <translation>Vota</translation>
    </message>
    <message id="popup.rate.later">
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message id="popup.suggestTutorial.title">
        <source>Need an idea?</source>
        <translation>Ti serve un’idea?</translation>
    </message>
    <message id="popup.suggestTutorial">
        <source>The bulb lays a good word from your letters on the board. Try it now!</source>
        <translation>La lampadina mette sul tabellone una buona parola con le tue lettere. Provala ora!</translation>
    </message>
    <message id="popup.gaugeTutorial.title">
        <source>The word gauge</source>
        <translation>L’indicatore di parole</translation>
    </message>
    <message id="popup.gaugeTutorial">
        <source>For the rest of the game, it shows from one to five bars how good your word is before you play it. Try it now!</source>
        <translation>Fino alla fine della partita mostra con le sue barre, da una a cinque, quanto vale la tua parola prima di giocarla. Provalo ora!</translation>
    </message>
    <message id="popup.rewindTutorial.title">
        <source>Rewind</source>
        <translation>Riavvolgi</translation>
    </message>
    <message id="popup.rewindTutorial">
        <source>Made a mistake? Rewind takes back your last move and the computer’s. Try it now!</source>
        <translation>Un errore? Riavvolgi annulla la tua ultima mossa e quella del computer. Provalo ora!</translation>
    </message>
    <message id="popup.tapTheButton">
        <source>Tap the button</source>
        <translation>Tocca il pulsante</translation>
    </message>
</context>
</TS>
