<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="popin.yourTurn">
        <source>Your turn!</source>
        <translation>¡Tu turno!</translation>
    </message>
    <message id="popin.youStart">
        <source>Start with a word through the centre</source>
        <translation>Empieza con una palabra en el centro</translation>
    </message>
    <message id="popin.youAnswer">
        <source>Add a word to the board</source>
        <translation>Añade una palabra al tablero</translation>
    </message>
    <message id="popin.onePoint.title">
        <source>1 letter = 1 point</source>
        <translation>1 letra = 1 punto</translation>
    </message>
    <message id="popin.onePoint">
        <source>Every letter scores for its colour. The first to 25 points wins.</source>
        <translation>Cada letra suma para su color. Gana quien llegue antes a 25 puntos.</translation>
    </message>
    <message id="popin.stolen.title">
        <source>You’ve been robbed!</source>
        <translation>¡Te han robado!</translation>
    </message>
    <message id="popin.stolen">
        <source>The computer used your letters and took their points. Take them back!</source>
        <translation>El ordenador usó tus letras y se llevó esos puntos. ¡Recupéralas!</translation>
    </message>
    <message id="popin.youStole.title">
        <source>Nice steal!</source>
        <translation>¡Buen robo!</translation>
    </message>
    <message id="popin.youStole.one" numerus="yes">
        <source>You stole {1} letter and its point. Your score is now {0}.</source>
        <translation><numerusform>Has robado {1} letra y su punto. Ahora llevas {0}.</numerusform><numerusform>Has robado {1} letras y sus puntos. Ahora llevas {0}.</numerusform></translation>
    </message>
    <message id="popin.youStole.many">
        <source>You stole {1} letters and their points. Your score is now {0}.</source>
        <translation>Has robado {1} letras y sus puntos. Ahora llevas {0}.</translation>
    </message>
    <message id="popin.gauge.title">
        <source>Word gauge on</source>
        <translation>Medidor activado</translation>
    </message>
    <message id="popin.gauge">
        <source>For the rest of this game, it shows how good your word is before you play it.</source>
        <translation>Hasta el final de la partida, valora tu palabra antes de jugarla.</translation>
    </message>
    <message id="popin.noSuggestion.title">
        <source>No word found</source>
        <translation>Ninguna palabra</translation>
    </message>
    <message id="popin.noSuggestion">
        <source>There is nothing to suggest with these letters. You may pass.</source>
        <translation>No hay sugerencias con estas letras. Puedes pasar.</translation>
    </message>
    <message id="popin.noAd.title">
        <source>No suggestions left</source>
        <translation>No quedan sugerencias</translation>
    </message>
    <message id="popin.noAd">
        <source>No video is ready to earn more. Please try again later.</source>
        <translation>No hay ningún vídeo listo para ganar más. Inténtalo más tarde.</translation>
    </message>
    <message id="popin.nice">
        <source>Nice!</source>
        <translation>¡Bien!</translation>
    </message>
    <message id="popin.great">
        <source>Great!</source>
        <translation>¡Genial!</translation>
    </message>
    <message id="popin.superb">
        <source>Superb!</source>
        <translation>¡Magnífico!</translation>
    </message>
    <message id="popin.amazing">
        <source>Amazing!</source>
        <translation>¡Increíble!</translation>
    </message>
    <message id="popin.legendary">
        <source>Legendary!</source>
        <translation>¡Legendario!</translation>
    </message>
    <message id="popin.lettersStolen">
        <source>letters stolen</source>
        <translation>letras robadas</translation>
    </message>
    <message id="popin.versus">
        <source>vs</source>
        <translation>vs</translation>
    </message>
    <message id="popin.you">
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message id="popin.computer">
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message id="popin.goal">
        <source>First to 25 points wins</source>
        <translation>Gana quien llegue antes a 25 puntos</translation>
    </message>
    <message id="tutorial.title">
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message id="tutorial.word">
        <source>WORD</source>
        <translation>LEER</translation>
    </message>
    <message id="tutorial.rules">
        <source>Make words with the letters of the rack.
Lay letters next to the computer’s to steal them.
The first to 25 points wins.</source>
        <translation>Forma palabras con las letras del atril.
Pon letras junto a las del ordenador para robarlas.
Gana quien llegue antes a 25 puntos.</translation>
    </message>
    <message id="options.title">
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message id="options.mute">
        <source>Mute sounds</source>
        <translation>Silenciar sonidos</translation>
    </message>
    <message id="options.darkMode">
        <source>Dark mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message id="options.privacy">
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message id="options.consent">
        <source>Advertising consent</source>
        <translation>Consentimiento de anuncios</translation>
    </message>
</context>
</TS>
