<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="trophies.title">
        <source>Trophies</source>
        <translation>Trophäen</translation>
    </message>
    <message id="trophies.empty">
        <source>No trophy yet</source>
        <translation>Noch keine Trophäe</translation>
    </message>
    <message id="trophies.emptyHint">
        <source>Finish a leaderboard season among the best of your group to win gold, silver or bronze.</source>
        <translation>Beende eine Saison der Rangliste unter den Besten deiner Gruppe und gewinne Gold, Silber oder Bronze.</translation>
    </message>
    <message id="trophies.name">
        <source>From {0}</source>
        <translation>Vom {0}</translation>
    </message>
    <message id="trophies.datePattern">
        <source>MMM d, yyyy</source>
        <translation>d. MMM yyyy</translation>
    </message>
    <message id="trophies.new">
        <source>New trophy!</source>
        <translation>Neue Trophäe!</translation>
    </message>
</context>
</TS>
