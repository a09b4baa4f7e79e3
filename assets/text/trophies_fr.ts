<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="trophies.title">
        <source>Trophies</source>
        <translation>Trophées</translation>
    </message>
    <message id="trophies.empty">
        <source>No trophy yet</source>
        <translation>Pas encore de trophée</translation>
    </message>
    <message id="trophies.emptyHint">
        <source>Finish a leaderboard season among the best of your group to win gold, silver or bronze.</source>
        <translation>Terminez une saison du classement parmi les meilleurs de votre groupe pour gagner l’or, l’argent ou le bronze.</translation>
    </message>
    <message id="trophies.name">
        <source>From {0}</source>
        <translation>Du {0}</translation>
    </message>
    <message id="trophies.datePattern">
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message id="trophies.new">
        <source>New trophy!</source>
        <translation>Nouveau trophée !</translation>
    </message>
</context>
</TS>
