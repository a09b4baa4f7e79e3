<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="popup.gotIt">
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
    <message id="popup.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="popup.continue">
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message id="popup.letsPlay">
        <source>Let’s play</source>
        <translation>C’est parti</translation>
    </message>
    <message id="popup.points">
        <source>points</source>
        <translation>points</translation>
    </message>
    <message id="popup.starsToPoints">
        <source>stars → points</source>
        <translation>étoiles → points</translation>
    </message>
    <message id="popup.gameStart.title">
        <source>Welcome to Pelko!</source>
        <translation>Bienvenue dans Pelko !</translation>
    </message>
    <message id="popup.gameStart">
        <source>You play blue, the computer red. In turn, you both make words with the letters of the shared rack. Each letter scores a point, and the first to 25 wins. The computer starts.</source>
        <translation>Vous jouez en bleu, l’ordinateur en rouge. Chacun à son tour forme des mots avec les lettres du chevalet commun. Chaque lettre rapporte un point, et le premier à 25 gagne. L’ordinateur commence.</translation>
    </message>
    <message id="popup.getStarPlayer.title">
        <source>You’re gathering stars!</source>
        <translation>Vous récoltez des étoiles !</translation>
    </message>
    <message id="popup.getStarPlayer">
        <source>A letter on a star cell earns you a star. Keep it for a vortex: a word on a vortex turns your stars into points.</source>
        <translation>Une lettre posée sur une case étoile vous rapporte une étoile. Gardez-la pour un vortex : un mot sur un vortex change vos étoiles en points.</translation>
    </message>
    <message id="popup.getStarAI.title">
        <source>The computer gathers stars</source>
        <translation>L’ordinateur récolte des étoiles</translation>
    </message>
    <message id="popup.getStarAI">
        <source>Stars wait for a vortex: whoever covers one turns their stars into points. Reach a vortex before the computer does!</source>
        <translation>Les étoiles attendent un vortex : qui en couvre un change ses étoiles en points. Atteignez un vortex avant l’ordinateur !</translation>
    </message>
    <message id="popup.getStarVortexPlayer.title">
        <source>You cash your stars!</source>
        <translation>Vous encaissez vos étoiles !</translation>
    </message>
    <message id="popup.getStarVortexPlayer">
        <source>Your word covers a vortex: all your stars turn into points at once. Then the board starts afresh.</source>
        <translation>Votre mot couvre un vortex : toutes vos étoiles deviennent aussitôt des points. Puis le plateau repart de zéro.</translation>
    </message>
    <message id="popup.getStarVortexAI.title">
        <source>The computer cashes its stars</source>
        <translation>L’ordinateur encaisse ses étoiles</translation>
    </message>
    <message id="popup.getStarVortexAI">
        <source>Its word covers a vortex: all its stars turn into points at once. Then the board starts afresh.</source>
        <translation>Son mot couvre un vortex : toutes ses étoiles deviennent aussitôt des points. Puis le plateau repart de zéro.</translation>
    </message>
    <message id="popup.getVortex.title">
        <source>Vortex!</source>
        <translation>Vortex !</translation>
    </message>
    <message id="popup.getVortex">
        <source>A word on a vortex cell turns the mover’s stars into points. Then both sides lose their stars, and the board, the rack and the bag start afresh.</source>
        <translation>Un mot sur une case vortex change les étoiles de son auteur en points. Puis chacun perd ses étoiles, et le plateau, le chevalet et le sac repartent de zéro.</translation>
    </message>
    <message id="popup.avatarTutorial.title">
        <source>Your profile</source>
        <translation>Votre profil</translation>
    </message>
    <message id="popup.avatarTutorial">
        <source>Tap your avatar above the board to see your games, your wins and your badges.</source>
        <translation>Touchez votre avatar au-dessus du plateau pour voir vos parties, vos victoires et vos badges.</translation>
    </message>
    <message id="popup.errorNoAd.title">
        <source>No video available</source>
        <translation>Aucune vidéo disponible</translation>
    </message>
    <message id="popup.errorNoAd">
        <source>There is no video to watch right now. Please try again later.</source>
        <translation>Il n’y a pas de vidéo à regarder pour le moment. Réessayez plus tard.</translation>
    </message>
    <message id="popup.askDeleteStats.title">
        <source>Reset statistics?</source>
        <translation>Remettre à zéro ?</translation>
    </message>
    <message id="popup.askDeleteStats">
        <source>Your wins and losses will start again from zero. Your badges stay yours.</source>
        <translation>Vos victoires et vos défaites repartiront de zéro. Vos badges restent à vous.</translation>
    </message>
    <message id="popup.askDeleteStats.confirm">
        <source>Reset</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message id="popup.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="popup.deletedStats.title">
        <source>Statistics reset</source>
        <translation>Statistiques remises à zéro</translation>
    </message>
    <message id="popup.deletedStats">
        <source>Your wins and losses start again from zero. Good luck!</source>
        <translation>Vos victoires et vos défaites repartent de zéro. Bonne chance !</translation>
    </message>
    <message id="popup.result.win">
        <source>You win!</source>
        <translation>Gagné !</translation>
    </message>
    <message id="popup.result.lose">
        <source>You lose</source>
        <translation>Perdu</translation>
    </message>
    <message id="popup.result.newGame">
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message id="popup.result.doubleCups">
        <source>Double your cups</source>
        <translation>Doublez vos coupes</translation>
    </message>
    <message id="popup.result.cupsDoubled">
        <source>Cups doubled!</source>
        <translation>Coupes doublées !</translation>
    </message>
    <message id="popup.result.cancelDefeat">
        <source>Cancel this defeat</source>
        <translation>Annuler cette défaite</translation>
    </message>
    <message id="popup.result.newBadge">
        <source>New badge!</source>
        <translation>Nouveau badge !</translation>
    </message>
    <message id="popup.result.collect">
        <source>Collect</source>
        <translation>Récupérer</translation>
    </message>
    <message id="popup.result.badgesIntroduction">
        <source>Each win earns cups. Collect them to earn new badges.</source>
        <translation>Chaque victoire rapporte des coupes. Accumulez-les pour obtenir de nouveaux badges.</translation>
    </message>
    <message id="popup.cancelDefeat.title">
        <source>Cancel this defeat?</source>
        <translation>Annuler cette défaite ?</translation>
    </message>
    <message id="popup.cancelDefeat">
        <source>Watch a video and this defeat leaves your statistics.</source>
        <translation>Regardez une vidéo et cette défaite disparaît de vos statistiques.</translation>
    </message>
    <message id="popup.cancelDefeat.done">
        <source>Defeat cancelled!</source>
        <translation>Défaite annulée !</translation>
    </message>
    <message id="popup.watchVideo">
        <source>Watch a video</source>
        <translation>Regarder une vidéo</translation>
    </message>
    <message id="popup.noThanks">
        <source>No thanks</source>
        <translation>Non merci</translation>
    </message>
    <message id="popup.now">
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message id="popup.after">
        <source>After the video</source>
        <translation>Après la vidéo</translation>
    </message>
    <message id="popup.wins">
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message id="popup.losses">
        <source>Losses</source>
        <translation>Défaites</translation>
    </message>
    <message id="popup.games">
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message id="popup.winRate">
        <source>Win rate</source>
        <translation>Taux de victoire</translation>
    </message>
    <message id="popup.newGame.title">
        <source>Start a new game?</source>
        <translation>Nouvelle partie ?</translation>
    </message>
    <message id="popup.newGame">
        <source>If you leave this game now, it counts as a defeat, unless you watch a video.</source>
        <translation>Si vous quittez cette partie maintenant, elle compte comme une défaite, sauf si vous regardez une vidéo.</translation>
    </message>
    <message id="popup.newGame.keepPlaying">
        <source>Keep playing</source>
        <translation>Continuer la partie</translation>
    </message>
    <message id="popup.newGame.giveUp">
        <source>Give up</source>
        <translation>Abandonner</translation>
    </message>
    <message id="popup.newGame.noDefeat">
        <source>New game, no defeat</source>
        <translation>Rejouer sans défaite</translation>
    </message>
    <message id="popup.lettersBag.title">
        <source>Letters in the bag</source>
        <translation>Lettres dans le sac</translation>
    </message>
    <message id="popup.lettersBag.count">
        <source>Letters left: {0}</source>
        <translation>Lettres restantes : {0}</translation>
    </message>
    <message id="popup.profile.title">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="popup.profile.avatar">
        <source>Change avatar</source>
        <translation>Changer d’avatar</translation>
    </message>
    <message id="popup.profile.reset">
        <source>Reset statistics</source>
        <translation>Remettre les stats à zéro</translation>
    </message>
    <message id="popup.avatars.title">
        <source>Choose your avatar</source>
        <translation>Choisissez votre avatar</translation>
    </message>
    <message id="popup.avatars.confirm">
        <source>Confirm</source>
        <translation>Valider</translation>
    </message>
    <message id="popup.rate.title">
        <source>Enjoying Pelko?</source>
        <translation>Pelko vous plaît ?</translation>
    </message>
    <message id="popup.rate">
        <source>Tell us with a few stars.</source>
        <translation>Dites-le-nous en quelques étoiles.</translation>
    </message>
    <message id="popup.rate.confirm">
        <source>Rate</source>
        <translation>Noter</translation>
    </message>
    <message id="popup.rate.later">
        <source>Not now</source>
        <translation>Plus tard</translation>
    </message>
    <message id="popup.suggestTutorial.title">
        <source>Need an idea?</source>
        <translation>Besoin d’une idée ?</translation>
    </message>
    <message id="popup.suggestTutorial">
        <source>The bulb lays a good word from your letters on the board. Try it now!</source>
        <translation>L’ampoule pose sur le plateau un bon mot fait de vos lettres. Essayez maintenant !</translation>
    </message>
    <message id="popup.gaugeTutorial.title">
        <source>The word gauge</source>
        <translation>La jauge de mots</translation>
    </message>
    <message id="popup.gaugeTutorial">
        <source>For the rest of the game, it shows from one to five bars how good your word is before you play it. Try it now!</source>
        <translation>Jusqu’à la fin de la partie, elle montre, d’une à cinq barres, ce que vaut votre mot avant que vous le jouiez. Essayez maintenant !</translation>
    </message>
    <message id="popup.rewindTutorial.title">
        <source>Rewind</source>
        <translation>Retour arrière</translation>
    </message>
    <message id="popup.rewindTutorial">
        <source>Made a mistake? Rewind takes back your last move and the computer’s. Try it now!</source>
        <translation>Une erreur ? Le retour arrière annule votre dernier coup et celui de l’ordinateur. Essayez maintenant !</translation>
    </message>
    <message id="popup.tapTheButton">
        <source>Tap the button</source>
        <translation>Touchez le bouton</translation>
    </message>
</context>
</TS>
