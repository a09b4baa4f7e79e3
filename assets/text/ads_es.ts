<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="ads.tag">
        <source>Tip</source>
        <translation>Consejo</translation>
    </message>
    <message id="ads.banner">
        <source>Tip: {0}</source>
        <translation>Consejo: {0}</translation>
    </message>
    <message id="ads.interstitial.title">
        <source>A tip from Pelko</source>
        <translation>Un consejo de Pelko</translation>
    </message>
    <message id="ads.rewarded.title">
        <source>Your reward is coming</source>
        <translation>Tu recompensa ya llega</translation>
    </message>
    <message id="ads.rewarded.earned">
        <source>Reward earned!</source>
        <translation>¡Recompensa ganada!</translation>
    </message>
    <message id="ads.rewarded.leave">
        <source>Leave without reward</source>
        <translation>Salir sin recompensa</translation>
    </message>
    <message id="ads.rewarded.collect">
        <source>Collect</source>
        <translation>Recoger</translation>
    </message>
    <message id="ads.consent.tag">
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message id="ads.consent.title">
        <source>Your choice</source>
        <translation>Tu elección</translation>
    </message>
    <message id="ads.consent.text">
        <source>Between games, Pelko shows tips where advertisements would be. May they be chosen from how you play?</source>
        <translation>Entre partidas, Pelko muestra consejos donde irían los anuncios. ¿Pueden elegirse según tu forma de jugar?</translation>
    </message>
    <message id="ads.consent.later">
        <source>Your answer stays on this device. You can change it in the options.</source>
        <translation>Tu respuesta se queda en este dispositivo. Puedes cambiarla en las opciones.</translation>
    </message>
    <message id="ads.consent.accept">
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message id="ads.consent.refuse">
        <source>Refuse</source>
        <translation>Rechazar</translation>
    </message>
    <message id="ads.tip.0">
        <source>a vortex turns your stars into points</source>
        <translation>un vórtice convierte tus estrellas en puntos</translation>
    </message>
    <message id="ads.tip.1">
        <source>place a letter beside your rival’s to steal them</source>
        <translation>pon una letra junto a las del rival para robarlas</translation>
    </message>
    <message id="ads.tip.2">
        <source>each stolen letter costs your rival a point</source>
        <translation>cada letra robada le cuesta un punto al rival</translation>
    </message>
    <message id="ads.tip.3">
        <source>cover a star cell to win a star</source>
        <translation>cubre una casilla de estrella para ganar una estrella</translation>
    </message>
    <message id="ads.tip.4">
        <source>the first to 25 points wins</source>
        <translation>gana el primero en llegar a 25 puntos</translation>
    </message>
    <message id="ads.tip.5">
        <source>stuck? A suggested word shows you a move</source>
        <translation>si te atascas, una palabra sugerida te muestra una jugada</translation>
    </message>
    <message id="ads.tip.6">
        <source>the word gauge tells how good your move is</source>
        <translation>el medidor de palabras dice lo buena que es tu jugada</translation>
    </message>
    <message id="ads.tip.7">
        <source>rewind takes back the last two moves</source>
        <translation>rebobinar deshace las dos últimas jugadas</translation>
    </message>
    <message id="ads.tip.8">
        <source>after two passes, the rack is dealt again</source>
        <translation>tras dos pases, se reparte de nuevo el atril</translation>
    </message>
    <message id="ads.tip.9">
        <source>each letter scores a point, so long words score more</source>
        <translation>cada letra vale un punto, busca palabras largas</translation>
    </message>
    <message id="ads.tip.10">
        <source>a stolen run can be stolen back, so guard it</source>
        <translation>el rival puede recuperar una serie robada, así que protégela</translation>
    </message>
    <message id="ads.tip.11">
        <source>win games to earn cups and new badges</source>
        <translation>gana partidas para conseguir copas y nuevas insignias</translation>
    </message>
</context>
</TS>
