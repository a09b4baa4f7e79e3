<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="notifications.incentive.title">
        <source>Pelko</source>
        <translation>Pelko</translation>
    </message>
    <message id="notifications.incentive.comeBack">
        <source>Your rival is waiting for your next word. Come and play!</source>
        <translation>Your rival is waiting for your next word. Come and play!</translation>
    </message>
    <message id="notifications.incentive.steal">
        <source>A few letters to steal, a vortex to reach: a quick duel?</source>
        <translation>A few letters to steal, a vortex to reach: a quick duel?</translation>
    </message>
    <message id="notifications.incentive.stars">
        <source>The stars are out on the board. Gather them before your rival does!</source>
        <translation>The stars are out on the board. Gather them before your rival does!</translation>
    </message>
    <message id="notifications.leaderboard.title">
        <source>A new season begins</source>
        <translation>A new season begins</translation>
    </message>
    <message id="notifications.leaderboard.start">
        <source>The leaderboard starts afresh: win games to climb your group.</source>
        <translation>The leaderboard starts afresh: win games to climb your group.</translation>
    </message>
    <message id="notifications.leaderboard.trophy">
        <source>A trophy awaits the best of your group. Will it be yours?</source>
        <translation>A trophy awaits the best of your group. Will it be yours?</translation>
    </message>
</context>
</TS>
