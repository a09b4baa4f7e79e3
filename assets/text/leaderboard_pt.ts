<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="leaderboard.defaultName">
        <source>Player {0}</source>
        <translation>Jogador {0}</translation>
    </message>
    <message id="leaderboard.title">
        <source>Leaderboard</source>
        <translation>Classificação</translation>
    </message>
    <message id="leaderboard.timer.days">
        <source>{0} d {1} h left</source>
        <translation>Faltam {0} d {1} h</translation>
    </message>
    <message id="leaderboard.timer.hours">
        <source>{0} h {1} min left</source>
        <translation>Faltam {0} h {1} min</translation>
    </message>
    <message id="leaderboard.timer.minutes">
        <source>{0}:{1} left</source>
        <translation>Faltam {0}:{1}</translation>
    </message>
    <message id="leaderboard.timer.ended">
        <source>This season is over</source>
        <translation>Esta temporada terminou</translation>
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
        <translation>Carregando a classificação…</translation>
    </message>
    <message id="leaderboard.error.loading">
        <source>The leaderboard could not be loaded. Check your connection and try again later.</source>
        <translation>Não foi possível carregar a classificação. Verifique sua conexão e tente mais tarde.</translation>
    </message>
    <message id="leaderboard.error.maintenance">
        <source>The leaderboard is under maintenance. It will be back soon.</source>
        <translation>A classificação está em manutenção. Ela volta em breve.</translation>
    </message>
    <message id="leaderboard.error.noMoreResult">
        <source>This season is over. A new one starts soon.</source>
        <translation>Esta temporada terminou. Uma nova começa em breve.</translation>
    </message>
    <message id="leaderboard.started.title">
        <source>A new season!</source>
        <translation>Nova temporada!</translation>
    </message>
    <message id="leaderboard.started.text">
        <source>Every win counts: climb to the top three of your group to win a trophy.</source>
        <translation>Cada vitória conta: chegue aos três primeiros do seu grupo para ganhar um troféu.</translation>
    </message>
    <message id="leaderboard.started.ok">
        <source>Let’s go</source>
        <translation>Vamos lá</translation>
    </message>
    <message id="leaderboard.welcome.title">
        <source>Welcome to the leaderboard</source>
        <translation>Boas-&#x2060;vindas à classificação</translation>
    </message>
    <message id="leaderboard.welcome.text">
        <source>You now play against other players in a group. Each win gives you a point.</source>
        <translation>Agora você joga contra outros jogadores em um grupo. Cada vitória vale um ponto.</translation>
    </message>
    <message id="leaderboard.welcome.next">
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message id="leaderboard.help.text">
        <source>When the season ends, the first three of the group win a gold, silver or bronze trophy.</source>
        <translation>No fim da temporada, os três primeiros do grupo ganham um troféu de ouro, prata ou bronze.</translation>
    </message>
    <message id="leaderboard.help.trophies">
        <source>Your trophies wait for you in the trophy room.</source>
        <translation>Seus troféus esperam por você na sala de troféus.</translation>
    </message>
    <message id="leaderboard.help.done">
        <source>Choose my name</source>
        <translation>Escolher meu nome</translation>
    </message>
    <message id="leaderboard.name.title">
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message id="leaderboard.name.length">
        <source>Use 3 to 15 characters.</source>
        <translation>Use de 3 a 15 caracteres.</translation>
    </message>
    <message id="leaderboard.name.validated">
        <source>Your new name is saved.</source>
        <translation>Seu novo nome foi salvo.</translation>
    </message>
    <message id="leaderboard.name.error">
        <source>This name could not be saved. Try another one.</source>
        <translation>Não foi possível salvar este nome. Tente outro.</translation>
    </message>
    <message id="leaderboard.name.bad">
        <source>This name is not allowed. Choose another one.</source>
        <translation>Este nome não é permitido. Escolha outro.</translation>
    </message>
    <message id="leaderboard.name.connection">
        <source>No connection. Try again in a moment.</source>
        <translation>Sem conexão. Tente novamente em instantes.</translation>
    </message>
    <message id="leaderboard.name.unavailable">
        <source>The service is under maintenance. Try again later.</source>
        <translation>O serviço está em manutenção. Tente mais tarde.</translation>
    </message>
</context>
</TS>
