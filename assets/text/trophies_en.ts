<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="trophies.title">
        <source>Trophies</source>
        <translation>Trophies</translation>
    </message>
    <message id="trophies.empty">
        <source>No trophy yet</source>
        <translation>No trophy yet</translation>
    </message>
    <message id="trophies.emptyHint">
        <source>Finish a leaderboard season among the best of your group to win gold, silver or bronze.</source>
        <translation>Finish a leaderboard season among the best of your group to win gold, silver or bronze.</translation>
    </message>
    <message id="trophies.name">
        <source>From {0}</source>
        <translation>From {0}</translation>
    </message>
    <message id="trophies.datePattern">
        <source>MMM d, yyyy</source>
        <translation>MMM d, yyyy</translation>
    </message>
    <message id="trophies.new">
        <source>New trophy!</source>
        <translation>New trophy!</translation>
    </message>
</context>
</TS>
