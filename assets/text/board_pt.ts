<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="board.play">
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
    <message id="board.pass">
        <source>Pass</source>
        <translation>Passar</translation>
    </message>
    <message id="board.confirmPass">
        <source>Pass?</source>
        <translation>Passar?</translation>
    </message>
    <message id="board.wait">
        <source>Wait…</source>
        <translation>Aguarde…</translation>
    </message>
    <message id="board.yourTurn">
        <source>Your turn: drag letters onto the board</source>
        <translation>Sua vez: arraste letras para o tabuleiro</translation>
    </message>
    <message id="board.aiTurn">
        <source>Your opponent is thinking…</source>
        <translation>Seu adversário está pensando…</translation>
    </message>
    <message id="board.wordScore" numerus="yes">
        <source>This word scores {0} points</source>
        <translation><numerusform>Esta palavra vale {0} ponto</numerusform><numerusform>Esta palavra vale {0} pontos</numerusform></translation>
    </message>
    <message id="board.placeAtLeastTwoLetters">
        <source>Place at least two letters</source>
        <translation>Coloque pelo menos duas letras</translation>
    </message>
    <message id="board.placeALetterAtTheCenter">
        <source>The first word must cover the centre</source>
        <translation>A primeira palavra deve cobrir o centro</translation>
    </message>
    <message id="board.invalidPlacement">
        <source>Letters must touch, with no gap</source>
        <translation>As letras devem se tocar, sem espaços</translation>
    </message>
    <message id="board.invalidAlignment">
        <source>Place letters in one row or one column</source>
        <translation>Coloque as letras em uma linha ou coluna</translation>
    </message>
    <message id="board.invalidWord">
        <source>“{0}” is not a word</source>
        <translation>“{0}” não é uma palavra</translation>
    </message>
    <message id="board.passYourTurn">
        <source>Tap again to pass your turn</source>
        <translation>Toque de novo para passar a vez</translation>
    </message>
    <message id="board.victory">
        <source>Winning move!</source>
        <translation>Vitória!</translation>
    </message>
    <message id="board.engineFailed">
        <source>The words of this language could not be read. Please reinstall the game.</source>
        <translation>Não foi possível ler as palavras deste idioma. Reinstale o jogo.</translation>
    </message>
    <message id="board.turnFailed">
        <source>Your opponent could not make its move. Close the game and open it again: your match will go on from here.</source>
        <translation>Seu adversário não conseguiu fazer a jogada. Feche o jogo e abra de novo: sua partida continua daqui.</translation>
    </message>
    <message id="board.aiPassed">
        <source>Your opponent passed</source>
        <translation>Seu adversário passou</translation>
    </message>
</context>
</TS>
