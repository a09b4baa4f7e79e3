<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="notifications.incentive.title">
        <source>Pelko</source>
        <translation>Pelko</translation>
    </message>
    <message id="notifications.incentive.comeBack">
        <source>Your rival is waiting for your next word. Come and play!</source>
        <translation>Dein Gegner wartet auf dein nächstes Wort. Komm spielen!</translation>
    </message>
    <message id="notifications.incentive.steal">
        <source>A few letters to steal, a vortex to reach: a quick duel?</source>
        <translation>Ein paar Buchstaben zum Stehlen, ein Wirbel zum Erreichen: ein schnelles Duell?</translation>
    </message>
    <message id="notifications.incentive.stars">
        <source>The stars are out on the board. Gather them before your rival does!</source>
        <translation>Die Sterne leuchten auf dem Brett. Sammle sie vor deinem Gegner!</translation>
    </message>
    <message id="notifications.leaderboard.title">
        <source>A new season begins</source>
        <translation>Eine neue Saison beginnt</translation>
    </message>
    <message id="notifications.leaderboard.start">
        <source>The leaderboard starts afresh: win games to climb your group.</source>
        <translation>Die Rangliste beginnt neu: Gewinne Partien und steig in deiner Gruppe auf.</translation>
    </message>
    <message id="notifications.leaderboard.trophy">
        <source>A trophy awaits the best of your group. Will it be yours?</source>
        <translation>Eine Trophäe wartet auf die Besten deiner Gruppe. Wird sie deine?</translation>
    </message>
</context>
</TS>
