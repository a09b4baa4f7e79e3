<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="popup.gotIt">
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message id="popup.ok">
        <source>OK</source>
        <translation>Vale</translation>
    </message>
    <message id="popup.continue">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="popup.letsPlay">
        <source>Let’s play</source>
        <translation>¡A jugar!</translation>
    </message>
    <message id="popup.points">
        <source>points</source>
        <translation>puntos</translation>
    </message>
    <message id="popup.starsToPoints">
        <source>stars → points</source>
        <translation>estrellas → puntos</translation>
    </message>
    <message id="popup.gameStart.title">
        <source>Welcome to Pelko!</source>
        <translation>¡Bienvenido a Pelko!</translation>
    </message>
    <message id="popup.gameStart">
        <source>You play blue, the computer red. In turn, you both make words with the letters of the shared rack. Each letter scores a point, and the first to 25 wins. The computer starts.</source>
        <translation>Tú juegas en azul y el ordenador en rojo. Por turnos formáis palabras con las letras del atril común. Cada letra vale un punto y gana quien llegue antes a 25. Empieza el ordenador.</translation>
    </message>
    <message id="popup.getStarPlayer.title">
        <source>You’re gathering stars!</source>
        <translation>¡Estás reuniendo estrellas!</translation>
    </message>
    <message id="popup.getStarPlayer">
        <source>A letter on a star cell earns you a star. Keep it for a vortex: a word on a vortex turns your stars into points.</source>
        <translation>Una letra en una casilla de estrella te da una estrella. Guárdala para un vórtice: una palabra sobre un vórtice convierte tus estrellas en puntos.</translation>
    </message>
    <message id="popup.getStarAI.title">
        <source>The computer gathers stars</source>
        <translation>El ordenador reúne estrellas</translation>
    </message>
    <message id="popup.getStarAI">
        <source>Stars wait for a vortex: whoever covers one turns their stars into points. Reach a vortex before the computer does!</source>
        <translation>Las estrellas esperan un vórtice: quien cubra uno convierte sus estrellas en puntos. ¡Llega a un vórtice antes que el ordenador!</translation>
    </message>
    <message id="popup.getStarVortexPlayer.title">
        <source>You cash your stars!</source>
        <translation>¡Cobras tus estrellas!</translation>
    </message>
    <message id="popup.getStarVortexPlayer">
        <source>Your word covers a vortex: all your stars turn into points at once. Then the board starts afresh.</source>
        <translation>Tu palabra cubre un vórtice: todas tus estrellas se convierten enseguida en puntos. Luego el tablero empieza de nuevo.</translation>
    </message>
    <message id="popup.getStarVortexAI.title">
        <source>The computer cashes its stars</source>
        <translation>El ordenador cobra sus estrellas</translation>
    </message>
    <message id="popup.getStarVortexAI">
        <source>Its word covers a vortex: all its stars turn into points at once. Then the board starts afresh.</source>
        <translation>Su palabra cubre un vórtice: todas sus estrellas se convierten enseguida en puntos. Luego el tablero empieza de nuevo.</translation>
    </message>
    <message id="popup.getVortex.title">
        <source>Vortex!</source>
        <translation>¡Vórtice!</translation>
    </message>
    <message id="popup.getVortex">
        <source>A word on a vortex cell turns the mover’s stars into points. Then both sides lose their stars, and the board, the rack and the bag start afresh.</source>
        <translation>Una palabra en una casilla de vórtice convierte en puntos las estrellas de quien la juega. Luego ambos pierden sus estrellas, y el tablero, el atril y la bolsa empiezan de nuevo.</translation>
    </message>
    <message id="popup.avatarTutorial.title">
        <source>Your profile</source>
        <translation>Tu perfil</translation>
    </message>
    <message id="popup.avatarTutorial">
        <source>Tap your avatar above the board to see your games, your wins and your badges.</source>
        <translation>Toca tu avatar encima del tablero para ver tus partidas, tus victorias y tus insignias.</translation>
    </message>
    <message id="popup.errorNoAd.title">
        <source>No video available</source>
        <translation>No hay vídeos disponibles</translation>
    </message>
    <message id="popup.errorNoAd">
        <source>There is no video to watch right now. Please try again later.</source>
        <translation>Ahora no hay ningún vídeo que ver. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message id="popup.askDeleteStats.title">
        <source>Reset statistics?</source>
        <translation>¿Borrar las estadísticas?</translation>
    </message>
    <message id="popup.askDeleteStats">
        <source>Your wins and losses will start again from zero. Your badges stay yours.</source>
        <translation>Tus victorias y derrotas volverán a cero. Tus insignias siguen siendo tuyas.</translation>
    </message>
    <message id="popup.askDeleteStats.confirm">
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message id="popup.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="popup.deletedStats.title">
        <source>Statistics reset</source>
        <translation>Estadísticas borradas</translation>
    </message>
    <message id="popup.deletedStats">
        <source>Your wins and losses start again from zero. Good luck!</source>
        <translation>Tus victorias y derrotas empiezan de cero. ¡Buena suerte!</translation>
    </message>
    <message id="popup.result.win">
        <source>You win!</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message id="popup.result.lose">
        <source>You lose</source>
        <translation>Has perdido</translation>
    </message>
    <message id="popup.result.newGame">
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message id="popup.result.doubleCups">
        <source>Double your cups</source>
        <translation>Duplica tus copas</translation>
    </message>
    <message id="popup.result.cupsDoubled">
        <source>Cups doubled!</source>
        <translation>¡Copas duplicadas!</translation>
    </message>
    <message id="popup.result.cancelDefeat">
        <source>Cancel this defeat</source>
        <translation>Anular la derrota</translation>
    </message>
    <message id="popup.result.newBadge">
        <source>New badge!</source>
        <translation>¡Nueva insignia!</translation>
    </message>
    <message id="popup.result.collect">
        <source>Collect</source>
        <translation>Recoger</translation>
    </message>
    <message id="popup.result.badgesIntroduction">
        <source>Each win earns cups. Collect them to earn new badges.</source>
        <translation>Cada victoria da copas. Reúnelas para conseguir nuevas insignias.</translation>
    </message>
    <message id="popup.cancelDefeat.title">
        <source>Cancel this defeat?</source>
        <translation>¿Anular la derrota?</translation>
    </message>
    <message id="popup.cancelDefeat">
        <source>Watch a video and this defeat leaves your statistics.</source>
        <translation>Mira un vídeo y esta derrota desaparece de tus estadísticas.</translation>
    </message>
    <message id="popup.cancelDefeat.done">
        <source>Defeat cancelled!</source>
        <translation>¡Derrota anulada!</translation>
    </message>
    <message id="popup.watchVideo">
        <source>Watch a video</source>
        <translation>Ver un vídeo</translation>
    </message>
    <message id="popup.noThanks">
        <source>No thanks</source>
        <translation>No, gracias</translation>
    </message>
    <message id="popup.now">
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message id="popup.after">
        <source>After the video</source>
        <translation>Tras el vídeo</translation>
    </message>
    <message id="popup.wins">
        <source>Wins</source>
        <translation>Victorias</translation>
    </message>
    <message id="popup.losses">
        <source>Losses</source>
        <translation>Derrotas</translation>
    </message>
    <message id="popup.games">
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message id="popup.winRate">
        <source>Win rate</source>
        <translation>% de victorias</translation>
    </message>
    <message id="popup.newGame.title">
        <source>Start a new game?</source>
        <translation>¿Empezar otra partida?</translation>
    </message>
    <message id="popup.newGame">
        <source>If you leave this game now, it counts as a defeat, unless you watch a video.</source>
        <translation>Si dejas esta partida ahora, cuenta como derrota, salvo que veas un vídeo.</translation>
    </message>
    <message id="popup.newGame.keepPlaying">
        <source>Keep playing</source>
        <translation>Seguir jugando</translation>
    </message>
    <message id="popup.newGame.giveUp">
        <source>Give up</source>
        <translation>Abandonar</translation>
    </message>
    <message id="popup.newGame.noDefeat">
        <source>New game, no defeat</source>
        <translation>Otra partida sin derrota</translation>
    </message>
    <message id="popup.lettersBag.title">
        <source>Letters in the bag</source>
        <translation>Letras en la bolsa</translation>
    </message>
    <message id="popup.lettersBag.count">
        <source>Letters left: {0}</source>
        <translation>Letras restantes: {0}</translation>
    </message>
    <message id="popup.profile.title">
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message id="popup.profile.avatar">
        <source>Change avatar</source>
        <translation>Cambiar avatar</translation>
    </message>
    <message id="popup.profile.reset">
        <source>Reset statistics</source>
        <translation>Borrar estadísticas</translation>
    </message>
    <message id="popup.avatars.title">
        <source>Choose your avatar</source>
        <translation>Elige tu avatar</translation>
    </message>
    <message id="popup.avatars.confirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="popup.rate.title">
        <source>Enjoying Pelko?</source>
        <translation>¿Te gusta Pelko?</translation>
    </message>
    <message id="popup.rate">
        <source>Tell us with a few stars.</source>
        <translation>Dínoslo con unas estrellas.</translation>
    </message>
    <message id="popup.rate.confirm">
        <source>Rate</source>
        <translation>Valorar</translation>
    </message>
    <message id="popup.rate.later">
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message id="popup.suggestTutorial.title">
        <source>Need an idea?</source>
        <translation>¿Necesitas una idea?</translation>
    </message>
    <message id="popup.suggestTutorial">
        <source>The bulb lays a good word from your letters on the board. Try it now!</source>
        <translation>La bombilla coloca en el tablero una buena palabra con tus letras. ¡Pruébala ya!</translation>
    </message>
    <message id="popup.gaugeTutorial.title">
        <source>The word gauge</source>
        <translation>El medidor de palabras</translation>
    </message>
    <message id="popup.gaugeTutorial">
        <source>For the rest of the game, it shows from one to five bars how good your word is before you play it. Try it now!</source>
        <translation>Hasta el final de la partida muestra con una a cinco barras lo buena que es tu palabra antes de jugarla. ¡Pruébalo ya!</translation>
    </message>
    <message id="popup.rewindTutorial.title">
        <source>Rewind</source>
        <translation>Rebobinar</translation>
    </message>
    <message id="popup.rewindTutorial">
        <source>Made a mistake? Rewind takes back your last move and the computer’s. Try it now!</source>
        <translation>¿Un error? Rebobinar deshace tu última jugada y la del ordenador. ¡Pruébalo ya!</translation>
    </message>
    <message id="popup.tapTheButton">
        <source>Tap the button</source>
        <translation>Toca el botón</translation>
    </message>
</context>
</TS>
