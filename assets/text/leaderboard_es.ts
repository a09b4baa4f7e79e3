<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="leaderboard.defaultName">
        <source>Player {0}</source>
        <translation>Jugador {0}</translation>
    </message>
    <message id="leaderboard.title">
        <source>Leaderboard</source>
        <translation>Clasificación</translation>
    </message>
    <message id="leaderboard.timer.days">
        <source>{0} d {1} h left</source>
        <translation>Quedan {0} d {1} h</translation>
    </message>
    <message id="leaderboard.timer.hours">
        <source>{0} h {1} min left</source>
        <translation>Quedan {0} h {1} min</translation>
    </message>
    <message id="leaderboard.timer.minutes">
        <source>{0}:{1} left</source>
        <translation>Quedan {0}:{1}</translation>
    </message>
    <message id="leaderboard.timer.ended">
        <source>This season is over</source>
        <translation>Esta temporada ha terminado</translation>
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
        <translation>Resultados</translation>
    </message>
    <message id="leaderboard.loading">
        <source>Loading the leaderboard…</source>
        <translation>Cargando la clasificación…</translation>
    </message>
    <message id="leaderboard.error.loading">
        <source>The leaderboard could not be loaded. Check your connection and try again later.</source>
        <translation>No se ha podido cargar la clasificación. Comprueba tu conexión y vuelve a intentarlo más tarde.</translation>
    </message>
    <message id="leaderboard.error.maintenance">
        <source>The leaderboard is under maintenance. It will be back soon.</source>
        <translation>La clasificación está en mantenimiento. Volverá pronto.</translation>
    </message>
    <message id="leaderboard.error.noMoreResult">
        <source>This season is over. A new one starts soon.</source>
        <translation>Esta temporada ha terminado. Pronto empieza otra.</translation>
    </message>
    <message id="leaderboard.started.title">
        <source>A new season!</source>
        <translation>¡Nueva temporada!</translation>
    </message>
    <message id="leaderboard.started.text">
        <source>Every win counts: climb to the top three of your group to win a trophy.</source>
        <translation>Cada victoria cuenta: llega a los tres primeros de tu grupo para ganar un trofeo.</translation>
    </message>
    <message id="leaderboard.started.ok">
        <source>Let’s go</source>
        <translation>¡Vamos!</translation>
    </message>
    <message id="leaderboard.welcome.title">
        <source>Welcome to the leaderboard</source>
        <translation>Bienvenido a la clasificación</translation>
    </message>
    <message id="leaderboard.welcome.text">
        <source>You now play against other players in a group. Each win gives you a point.</source>
        <translation>Ahora juegas contra otros jugadores en un grupo. Cada victoria te da un punto.</translation>
    </message>
    <message id="leaderboard.welcome.next">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="leaderboard.help.text">
        <source>When the season ends, the first three of the group win a gold, silver or bronze trophy.</source>
        <translation>Al final de la temporada, los tres primeros del grupo ganan un trofeo de oro, plata o bronce.</translation>
    </message>
    <message id="leaderboard.help.trophies">
        <source>Your trophies wait for you in the trophy room.</source>
        <translation>Tus trofeos te esperan en la sala de trofeos.</translation>
    </message>
    <message id="leaderboard.help.done">
        <source>Choose my name</source>
        <translation>Elegir mi nombre</translation>
    </message>
    <message id="leaderboard.name.title">
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message id="leaderboard.name.length">
        <source>Use 3 to 15 characters.</source>
        <translation>Usa de 3 a 15 caracteres.</translation>
    </message>
    <message id="leaderboard.name.validated">
        <source>Your new name is saved.</source>
        <translation>Tu nuevo nombre se ha guardado.</translation>
    </message>
    <message id="leaderboard.name.error">
        <source>This name could not be saved. Try another one.</source>
        <translation>No se ha podido guardar este nombre. Prueba con otro.</translation>
    </message>
    <message id="leaderboard.name.bad">
        <source>This name is not allowed. Choose another one.</source>
        <translation>Este nombre no está permitido. Elige otro.</translation>
    </message>
    <message id="leaderboard.name.connection">
        <source>No connection. Try again in a moment.</source>
        <translation>Sin conexión. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message id="leaderboard.name.unavailable">
        <source>The service is under maintenance. Try again later.</source>
        <translation>El servicio está en mantenimiento. Vuelve a intentarlo más tarde.</translation>
    </message>
</context>
</TS>
