<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="popin.yourTurn">
        <source>Your turn!</source>
        <translation>Sua vez!</translation>
    </message>
    <message id="popin.youStart">
        <source>Start with a word through the centre</source>
        <translation>Comece com uma palavra no centro</translation>
    </message>
    <message id="popin.youAnswer">
        <source>Add a word to the board</source>
        <translation>Adicione uma palavra ao tabuleiro</translation>
    </message>
    <message id="popin.onePoint.title">
        <source>1 letter = 1 point</source>
        <translation>1 letra = 1 ponto</translation>
    </message>
    <message id="popin.onePoint">
        <source>Every letter scores for its colour. The first to 25 points wins.</source>
        <translation>Cada letra conta para a sua cor. Ganha quem chegar primeiro a 25 pontos.</translation>
    </message>
    <message id="popin.stolen.title">
        <source>You’ve been robbed!</source>
        <translation>Você foi roubado!</translation>
    </message>
    <message id="popin.stolen">
        <source>The computer used your letters and took their points. Take them back!</source>
        <translation>O computador usou suas letras e levou os pontos. Recupere-&#x2060;as!</translation>
    </message>
    <message id="popin.youStole.title">
        <source>Nice steal!</source>
        <translation>Belo roubo!</translation>
    </message>
    <message id="popin.youStole.one" numerus="yes">
        <source>You stole {1} letter and its point. Your score is now {0}.</source>
        <translation><numerusform>Você roubou {1} letra e o ponto dela. Agora você tem {0} pontos.</numerusform><numerusform>Você roubou {1} letras e os pontos delas. Agora você tem {0} pontos.</numerusform></translation>
    </message>
    <message id="popin.youStole.many">
        <source>You stole {1} letters and their points. Your score is now {0}.</source>
        <translation>Você roubou {1} letras e os pontos delas. Agora você tem {0} pontos.</translation>
    </message>
    <message id="popin.gauge.title">
        <source>Word gauge on</source>
        <translation>Medidor ativado</translation>
    </message>
    <message id="popin.gauge">
        <source>For the rest of this game, it shows how good your word is before you play it.</source>
        <translation>Até o fim da partida, ele avalia a sua palavra antes de você jogar.</translation>
    </message>
    <message id="popin.noSuggestion.title">
        <source>No word found</source>
        <translation>Nenhuma palavra</translation>
    </message>
    <message id="popin.noSuggestion">
        <source>There is nothing to suggest with these letters. You may pass.</source>
        <translation>Não há sugestão com estas letras. Você pode passar.</translation>
    </message>
    <message id="popin.noAd.title">
        <source>No suggestions left</source>
        <translation>Sem sugestões</translation>
    </message>
    <message id="popin.noAd">
        <source>No video is ready to earn more. Please try again later.</source>
        <translation>Nenhum vídeo está pronto para ganhar mais. Tente mais tarde.</translation>
    </message>
    <message id="popin.nice">
        <source>Nice!</source>
        <translation>Boa!</translation>
    </message>
    <message id="popin.great">
        <source>Great!</source>
        <translation>Ótimo!</translation>
    </message>
    <message id="popin.superb">
        <source>Superb!</source>
        <translation>Excelente!</translation>
    </message>
    <message id="popin.amazing">
        <source>Amazing!</source>
        <translation>Incrível!</translation>
    </message>
    <message id="popin.legendary">
        <source>Legendary!</source>
        <translation>Lendário!</translation>
    </message>
    <message id="popin.lettersStolen">
        <source>letters stolen</source>
        <translation>letras roubadas</translation>
    </message>
    <message id="popin.versus">
        <source>vs</source>
        <translation>vs</translation>
    </message>
    <message id="popin.you">
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message id="popin.computer">
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message id="popin.goal">
        <source>First to 25 points wins</source>
        <translation>Ganha quem chegar primeiro a 25 pontos</translation>
    </message>
    <message id="tutorial.title">
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
    <message id="tutorial.word">
        <source>WORD</source>
        <translation>SALA</translation>
    </message>
    <message id="tutorial.rules">
        <source>Make words with the letters of the rack.
Lay letters next to the computer’s to steal them.
The first to 25 points wins.</source>
        <translation>Forme palavras com as letras do suporte.
Coloque letras ao lado das do computador para roubá-&#x2060;las.
Ganha quem chegar primeiro a 25 pontos.</translation>
    </message>
    <message id="options.title">
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message id="options.mute">
        <source>Mute sounds</source>
        <translation>Silenciar sons</translation>
    </message>
    <message id="options.darkMode">
        <source>Dark mode</source>
        <translation>Modo escuro</translation>
    </message>
    <message id="options.privacy">
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message id="options.consent">
        <source>Advertising consent</source>
        <translation>Consentimento de anúncios</translation>
    </message>
</context>
</TS>
