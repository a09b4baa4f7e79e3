<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="trophies.title">
        <source>Trophies</source>
        <translation>Troféus</translation>
    </message>
    <message id="trophies.empty">
        <source>No trophy yet</source>
        <translation>Ainda sem troféus</translation>
    </message>
    <message id="trophies.emptyHint">
        <source>Finish a leaderboard season among the best of your group to win gold, silver or bronze.</source>
        <translation>Termine uma temporada da classificação entre os melhores do seu grupo para ganhar ouro, prata ou bronze.</translation>
    </message>
    <message id="trophies.name">
        <source>From {0}</source>
        <translation>De {0}</translation>
    </message>
    <message id="trophies.datePattern">
        <source>MMM d, yyyy</source>
        <translation>d 'de' MMM 'de' yyyy</translation>
    </message>
    <message id="trophies.new">
        <source>New trophy!</source>
        <translation>Novo troféu!</translation>
    </message>
</context>
</TS>
