<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="notifications.incentive.title">
        <source>Pelko</source>
        <translation>Pelko</translation>
    </message>
    <message id="notifications.incentive.comeBack">
        <source>Your rival is waiting for your next word. Come and play!</source>
        <translation>Votre adversaire attend votre prochain mot. Venez jouer !</translation>
    </message>
    <message id="notifications.incentive.steal">
        <source>A few letters to steal, a vortex to reach: a quick duel?</source>
        <translation>Quelques lettres à voler, un vortex à atteindre : un petit duel ?</translation>
    </message>
    <message id="notifications.incentive.stars">
        <source>The stars are out on the board. Gather them before your rival does!</source>
        <translation>Les étoiles brillent sur le plateau. Récoltez-les avant votre adversaire !</translation>
    </message>
    <message id="notifications.leaderboard.title">
        <source>A new season begins</source>
        <translation>Une nouvelle saison commence</translation>
    </message>
    <message id="notifications.leaderboard.start">
        <source>The leaderboard starts afresh: win games to climb your group.</source>
        <translation>Le classement repart de zéro : gagnez des parties pour grimper dans votre groupe.</translation>
    </message>
    <message id="notifications.leaderboard.trophy">
        <source>A trophy awaits the best of your group. Will it be yours?</source>
        <translation>Un trophée attend les meilleurs de votre groupe. Sera-t-il pour vous ?</translation>
    </message>
</context>
</TS>
