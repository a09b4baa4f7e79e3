<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="trophies.title">
        <source>Trophies</source>
        <translation>Trofeos</translation>
    </message>
    <message id="trophies.empty">
        <source>No trophy yet</source>
        <translation>Aún no hay trofeos</translation>
    </message>
    <message id="trophies.emptyHint">
        <source>Finish a leaderboard season among the best of your group to win gold, silver or bronze.</source>
        <translation>Termina una temporada de la clasificación entre los mejores de tu grupo para ganar oro, plata o bronce.</translation>
    </message>
    <message id="trophies.name">
        <source>From {0}</source>
        <translation>Del {0}</translation>
    </message>
    <message id="trophies.datePattern">
        <source>MMM d, yyyy</source>
        <translation>d 'de' MMM 'de' yyyy</translation>
    </message>
    <message id="trophies.new">
        <source>New trophy!</source>
        <translation>¡Nuevo trofeo!</translation>
    </message>
</context>
</TS>
