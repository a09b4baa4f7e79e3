<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="notifications.incentive.title">
        <source>Pelko</source>
        <translation>Pelko</translation>
    </message>
    <message id="notifications.incentive.comeBack">
        <source>Your rival is waiting for your next word. Come and play!</source>
        <translation>Il tuo avversario aspetta la tua prossima parola. Vieni a giocare!</translation>
    </message>
    <message id="notifications.incentive.steal">
        <source>A few letters to steal, a vortex to reach: a quick duel?</source>
        <translation>Qualche lettera da rubare, un vortice da raggiungere: un duello veloce?</translation>
    </message>
    <message id="notifications.incentive.stars">
        <source>The stars are out on the board. Gather them before your rival does!</source>
        <translation>Le stelle brillano sul tabellone. Raccoglile prima del tuo avversario!</translation>
    </message>
    <message id="notifications.leaderboard.title">
        <source>A new season begins</source>
        <translation>Inizia una nuova stagione</translation>
    </message>
    <message id="notifications.leaderboard.start">
        <source>The leaderboard starts afresh: win games to climb your group.</source>
        <translation>La classifica riparte da zero: vinci partite per salire nel tuo gruppo.</translation>
    </message>
    <message id="notifications.leaderboard.trophy">
        <source>A trophy awaits the best of your group. Will it be yours?</source>
        <translation>Un trofeo attende i migliori del tuo gruppo. Sarà tuo?</translation>
    </message>
</context>
</TS>
