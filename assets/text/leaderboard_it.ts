<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="leaderboard.defaultName">
        <source>Player {0}</source>
        <translation>Giocatore {0}</translation>
    </message>
    <message id="leaderboard.title">
        <source>Leaderboard</source>
        <translation>Classifica</translation>
    </message>
    <message id="leaderboard.timer.days">
        <source>{0} d {1} h left</source>
        <translation>Ancora {0} g {1} h</translation>
    </message>
    <message id="leaderboard.timer.hours">
        <source>{0} h {1} min left</source>
        <translation>Ancora {0} h {1} min</translation>
    </message>
    <message id="leaderboard.timer.minutes">
        <source>{0}:{1} left</source>
        <translation>Ancora {0}:{1}</translation>
    </message>
    <message id="leaderboard.timer.ended">
        <source>This season is over</source>
        <translation>Questa stagione è finita</translation>
    </message>
    <message id="leaderboard.button.days">
        <source>{0} d {1} h</source>
        <translation>{0} g {1} h</translation>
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
        <translation>Risultati</translation>
    </message>
    <message id="leaderboard.loading">
        <source>Loading the leaderboard…</source>
        <translation>Caricamento della classifica…</translation>
    </message>
    <message id="leaderboard.error.loading">
        <source>The leaderboard could not be loaded. Check your connection and try again later.</source>
        <translation>Impossibile caricare la classifica. Controlla la connessione e riprova più tardi.</translation>
    </message>
    <message id="leaderboard.error.maintenance">
        <source>The leaderboard is under maintenance. It will be back soon.</source>
        <translation>La classifica è in manutenzione. Tornerà presto.</translation>
    </message>
    <message id="leaderboard.error.noMoreResult">
        <source>This season is over. A new one starts soon.</source>
        <translation>Questa stagione è finita. Presto ne inizia una nuova.</translation>
    </message>
    <message id="leaderboard.started.title">
        <source>A new season!</source>
        <translation>Nuova stagione!</translation>
    </message>
    <message id="leaderboard.started.text">
        <source>Every win counts: climb to the top three of your group to win a trophy.</source>
        <translation>Ogni vittoria conta: sali tra i primi tre del tuo gruppo per vincere un trofeo.</translation>
    </message>
    <message id="leaderboard.started.ok">
        <source>Let’s go</source>
        <translation>Andiamo</translation>
    </message>
    <message id="leaderboard.welcome.title">
        <source>Welcome to the leaderboard</source>
        <translation>Benvenuto in classifica</translation>
    </message>
    <message id="leaderboard.welcome.text">
        <source>You now play against other players in a group. Each win gives you a point.</source>
        <translation>Ora giochi contro altri giocatori in un gruppo. Ogni vittoria ti dà un punto.</translation>
    </message>
    <message id="leaderboard.welcome.next">
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message id="leaderboard.help.text">
        <source>When the season ends, the first three of the group win a gold, silver or bronze trophy.</source>
        <translation>Alla fine della stagione, i primi tre del gruppo vincono un trofeo d’oro, d’argento o di bronzo.</translation>
    </message>
    <message id="leaderboard.help.trophies">
        <source>Your trophies wait for you in the trophy room.</source>
        <translation>I tuoi trofei ti aspettano nella sala dei trofei.</translation>
    </message>
    <message id="leaderboard.help.done">
        <source>Choose my name</source>
        <translation>Scegli il mio nome</translation>
    </message>
    <message id="leaderboard.name.title">
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message id="leaderboard.name.length">
        <source>Use 3 to 15 characters.</source>
        <translation>Usa da 3 a 15 caratteri.</translation>
    </message>
    <message id="leaderboard.name.validated">
        <source>Your new name is saved.</source>
        <translation>Il tuo nuovo nome è salvato.</translation>
    </message>
    <message id="leaderboard.name.error">
        <source>This name could not be saved. Try another one.</source>
        <translation>Impossibile salvare questo nome. Provane un altro.</translation>
    </message>
    <message id="leaderboard.name.bad">
        <source>This name is not allowed. Choose another one.</source>
        <translation>Questo nome non è consentito. Scegline un altro.</translation>
    </message>
    <message id="leaderboard.name.connection">
        <source>No connection. Try again in a moment.</source>
        <translation>Nessuna connessione. Riprova tra un momento.</translation>
    </message>
    <message id="leaderboard.name.unavailable">
        <source>The service is under maintenance. Try again later.</source>
        <translation>Il servizio è in manutenzione. Riprova più tardi.</translation>
    </message>
</context>
</TS>
