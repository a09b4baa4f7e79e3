<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="leaderboard.defaultName">
        <source>Player {0}</source>
        <translation>Spieler {0}</translation>
    </message>
    <message id="leaderboard.title">
        <source>Leaderboard</source>
        <translation>Rangliste</translation>
    </message>
    <message id="leaderboard.timer.days">
        <source>{0} d {1} h left</source>
        <translation>Noch {0} T. {1} h</translation>
    </message>
    <message id="leaderboard.timer.hours">
        <source>{0} h {1} min left</source>
        <translation>Noch {0} h {1} min</translation>
    </message>
    <message id="leaderboard.timer.minutes">
        <source>{0}:{1} left</source>
        <translation>Noch {0}:{1}</translation>
    </message>
    <message id="leaderboard.timer.ended">
        <source>This season is over</source>
        <translation>Diese Saison ist vorbei</translation>
    </message>
    <message id="leaderboard.button.days">
        <source>{0} d {1} h</source>
        <translation>{0} T. {1} h</translation>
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
        <translation>Ergebnis</translation>
    </message>
    <message id="leaderboard.loading">
        <source>Loading the leaderboard…</source>
        <translation>Die Rangliste wird geladen…</translation>
    </message>
    <message id="leaderboard.error.loading">
        <source>The leaderboard could not be loaded. Check your connection and try again later.</source>
        <translation>Die Rangliste konnte nicht geladen werden. Prüfe deine Verbindung und versuche es später noch einmal.</translation>
    </message>
    <message id="leaderboard.error.maintenance">
        <source>The leaderboard is under maintenance. It will be back soon.</source>
        <translation>Die Rangliste wird gerade gewartet. Sie ist bald wieder da.</translation>
    </message>
    <message id="leaderboard.error.noMoreResult">
        <source>This season is over. A new one starts soon.</source>
        <translation>Diese Saison ist vorbei. Bald beginnt eine neue.</translation>
    </message>
    <message id="leaderboard.started.title">
        <source>A new season!</source>
        <translation>Neue Saison!</translation>
    </message>
    <message id="leaderboard.started.text">
        <source>Every win counts: climb to the top three of your group to win a trophy.</source>
        <translation>Jeder Sieg zählt: Komm unter die ersten drei deiner Gruppe und gewinne eine Trophäe.</translation>
    </message>
    <message id="leaderboard.started.ok">
        <source>Let’s go</source>
        <translation>Los geht’s</translation>
    </message>
    <message id="leaderboard.welcome.title">
        <source>Welcome to the leaderboard</source>
        <translation>Willkommen in der Rangliste</translation>
    </message>
    <message id="leaderboard.welcome.text">
        <source>You now play against other players in a group. Each win gives you a point.</source>
        <translation>Du spielst jetzt in einer Gruppe gegen andere Spieler. Jeder Sieg bringt dir einen Punkt.</translation>
    </message>
    <message id="leaderboard.welcome.next">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="leaderboard.help.text">
        <source>When the season ends, the first three of the group win a gold, silver or bronze trophy.</source>
        <translation>Am Ende der Saison gewinnen die ersten drei der Gruppe eine Trophäe in Gold, Silber oder Bronze.</translation>
    </message>
    <message id="leaderboard.help.trophies">
        <source>Your trophies wait for you in the trophy room.</source>
        <translation>Deine Trophäen warten in der Trophäensammlung auf dich.</translation>
    </message>
    <message id="leaderboard.help.done">
        <source>Choose my name</source>
        <translation>Meinen Namen wählen</translation>
    </message>
    <message id="leaderboard.name.title">
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message id="leaderboard.name.length">
        <source>Use 3 to 15 characters.</source>
        <translation>Verwende 3 bis 15 Zeichen.</translation>
    </message>
    <message id="leaderboard.name.validated">
        <source>Your new name is saved.</source>
        <translation>Dein neuer Name ist gespeichert.</translation>
    </message>
    <message id="leaderboard.name.error">
        <source>This name could not be saved. Try another one.</source>
        <translation>Dieser Name konnte nicht gespeichert werden. Versuche einen anderen.</translation>
    </message>
    <message id="leaderboard.name.bad">
        <source>This name is not allowed. Choose another one.</source>
        <translation>Dieser Name ist nicht erlaubt. Wähle einen anderen.</translation>
    </message>
    <message id="leaderboard.name.connection">
        <source>No connection. Try again in a moment.</source>
        <translation>Keine Verbindung. Versuche es gleich noch einmal.</translation>
    </message>
    <message id="leaderboard.name.unavailable">
        <source>The service is under maintenance. Try again later.</source>
        <translation>Der Dienst wird gerade gewartet. Versuche es später noch einmal.</translation>
    </message>
</context>
</TS>
