<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="trophies.title">
        <source>Trophies</source>
        <translation>Trofei</translation>
    </message>
    <message id="trophies.empty">
        <source>No trophy yet</source>
        <translation>Ancora nessun trofeo</translation>
    </message>
    <message id="trophies.emptyHint">
        <source>Finish a leaderboard season among the best of your group to win gold, silver or bronze.</source>
        <translation>Chiudi una stagione della classifica tra i migliori del tuo gruppo per vincere oro, argento o bronzo.</translation>
    </message>
    <message id="trophies.name">
        <source>From {0}</source>
        <translation>Dal {0}</translation>
    </message>
    <message id="trophies.datePattern">
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message id="trophies.new">
        <source>New trophy!</source>
        <translation>Nuovo trofeo!</translation>
    </message>
</context>
</TS>
