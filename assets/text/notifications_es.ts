<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="notifications.incentive.title">
        <source>Pelko</source>
        <translation>Pelko</translation>
    </message>
    <message id="notifications.incentive.comeBack">
        <source>Your rival is waiting for your next word. Come and play!</source>
        <translation>Tu rival espera tu próxima palabra. ¡Ven a jugar!</translation>
    </message>
    <message id="notifications.incentive.steal">
        <source>A few letters to steal, a vortex to reach: a quick duel?</source>
        <translation>Unas letras que robar, un vórtice que alcanzar: ¿un duelo rápido?</translation>
    </message>
    <message id="notifications.incentive.stars">
        <source>The stars are out on the board. Gather them before your rival does!</source>
        <translation>Las estrellas brillan en el tablero. ¡Reúnelas antes que tu rival!</translation>
    </message>
    <message id="notifications.leaderboard.title">
        <source>A new season begins</source>
        <translation>Empieza una nueva temporada</translation>
    </message>
    <message id="notifications.leaderboard.start">
        <source>The leaderboard starts afresh: win games to climb your group.</source>
        <translation>La clasificación empieza de nuevo: gana partidas para subir en tu grupo.</translation>
    </message>
    <message id="notifications.leaderboard.trophy">
        <source>A trophy awaits the best of your group. Will it be yours?</source>
        <translation>Un trofeo espera a los mejores de tu grupo. ¿Será tuyo?</translation>
    </message>
</context>
</TS>
