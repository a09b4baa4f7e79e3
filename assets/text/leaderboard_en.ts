<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="leaderboard.defaultName">
        <source>Player {0}</source>
        <translation>Player {0}</translation>
    </message>
    <message id="leaderboard.title">
        <source>Leaderboard</source>
        <translation>Leaderboard</translation>
    </message>
    <message id="leaderboard.timer.days">
        <source>{0} d {1} h left</source>
        <translation>{0} d {1} h left</translation>
    </message>
    <message id="leaderboard.timer.hours">
        <source>{0} h {1} min left</source>
        <translation>{0} h {1} min left</translation>
    </message>
    <message id="leaderboard.timer.minutes">
        <source>{0}:{1} left</source>
        <translation>{0}:{1} left</translation>
    </message>
    <message id="leaderboard.timer.ended">
        <source>This season is over</source>
        <translation>This season is over</translation>
    </message>
    <message id="leaderboard.button.days">
        <source>{0} d {1} h</source>
        <translation>{0} d {1} h</translation>
    </message>
    <message id="leaderboard.button.hours">
        <source>{0} h {1} min</source>
        <translation>{0} h {1} min</translation>
    </message>
    <message id="leaderboard.button.minutes">
        <source>{0}:{1}</source>
        <translation>{0}:{1}</translation>
    </message>
    <message id="leaderboard.button.ended">
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message id="leaderboard.loading">
        <source>Loading the leaderboard…</source>
        <translation>Loading the leaderboard…</translation>
    </message>
    <message id="leaderboard.error.loading">
        <source>The leaderboard could not be loaded. Check your connection and try again later.</source>
        <translation>The leaderboard could not be loaded. Check your connection and try again later.</translation>
    </message>
    <message id="leaderboard.error.maintenance">
        <source>The leaderboard is under maintenance. It will be back soon.</source>
        <translation>The leaderboard is under maintenance. It will be back soon.</translation>
    </message>
    <message id="leaderboard.error.noMoreResult">
        <source>This season is over. A new one starts soon.</source>
        <translation>This season is over. A new one starts soon.</translation>
    </message>
    <message id="leaderboard.started.title">
        <source>A new season!</source>
        <translation>A new season!</translation>
    </message>
    <message id="leaderboard.started.text">
        <source>Every win counts: climb to the top three of your group to win a trophy.</source>
        <translation>Every win counts: climb to the top three of your group to win a trophy.</translation>
    </message>
    <message id="leaderboard.started.ok">
        <source>Let’s go</source>
        <translation>Let’s go</translation>
    </message>
    <message id="leaderboard.welcome.title">
        <source>Welcome to the leaderboard</source>
        <translation>Welcome to the leaderboard</translation>
    </message>
    <message id="leaderboard.welcome.text">
        <source>You now play against other players in a group. Each win gives you a point.</source>
        <translation>You now play against other players in a group. Each win gives you a point.</translation>
    </message>
    <message id="leaderboard.welcome.next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="leaderboard.help.text">
        <source>When the season ends, the first three of the group win a gold, silver or bronze trophy.</source>
        <translation>When the season ends, the first three of the group win a gold, silver or bronze trophy.</translation>
    </message>
    <message id="leaderboard.help.trophies">
        <source>Your trophies wait for you in the trophy room.</source>
        <translation>Your trophies wait for you in the trophy room.</translation>
    </message>
    <message id="leaderboard.help.done">
        <source>Choose my name</source>
        <translation>Choose my name</translation>
    </message>
    <message id="leaderboard.name.title">
        <source>Your name</source>
        <translation>Your name</translation>
    </message>
    <message id="leaderboard.name.length">
        <source>Use 3 to 15 characters.</source>
        <translation>Use 3 to 15 characters.</translation>
    </message>
    <message id="leaderboard.name.validated">
        <source>Your new name is saved.</source>
        <translation>Your new name is saved.</translation>
    </message>
    <message id="leaderboard.name.error">
        <source>This name could not be saved. Try another one.</source>
        <translation>This name could not be saved. Try another one.</translation>
    </message>
    <message id="leaderboard.name.bad">
        <source>This name is not allowed. Choose another one.</source>
        <translation>This name is not allowed. Choose another one.</translation>
    </message>
    <message id="leaderboard.name.connection">
        <source>No connection. Try again in a moment.</source>
        <translation>No connection. Try again in a moment.</translation>
    </message>
    <message id="leaderboard.name.unavailable">
        <source>The service is under maintenance. Try again later.</source>
        <translation>The service is under maintenance. Try again later.</translation>
    </message>
</context>
</TS>
