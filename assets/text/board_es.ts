<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="board.play">
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message id="board.pass">
        <source>Pass</source>
        <translation>Pasar</translation>
    </message>
    <message id="board.confirmPass">
        <source>Pass?</source>
        <translation>¿Pasar?</translation>
    </message>
    <message id="board.wait">
        <source>Wait…</source>
        <translation>Espera…</translation>
    </message>
    <message id="board.yourTurn">
        <source>Your turn: drag letters onto the board</source>
        <translation>Tu turno: arrastra letras al tablero</translation>
    </message>
    <message id="board.aiTurn">
        <source>Your opponent is thinking…</source>
        <translation>Tu rival está pensando…</translation>
    </message>
    <message id="board.wordScore" numerus="yes">
        <source>This word scores {0} points</source>
        <translation><numerusform>Esta palabra vale {0} punto</numerusform><numerusform>Esta palabra vale {0} puntos</numerusform></translation>
    </message>
    <message id="board.placeAtLeastTwoLetters">
        <source>Place at least two letters</source>
        <translation>Coloca al menos dos letras</translation>
    </message>
    <message id="board.placeALetterAtTheCenter">
        <source>The first word must cover the centre</source>
        <translation>La primera palabra debe cubrir el centro</translation>
    </message>
    <message id="board.invalidPlacement">
        <source>Letters must touch, with no gap</source>
        <translation>Las letras deben tocarse, sin huecos</translation>
    </message>
    <message id="board.invalidAlignment">
        <source>Place letters in one row or one column</source>
        <translation>Coloca las letras en una fila o columna</translation>
    </message>
    <message id="board.invalidWord">
        <source>“{0}” is not a word</source>
        <translation>«{0}» no es una palabra</translation>
    </message>
    <message id="board.passYourTurn">
        <source>Tap again to pass your turn</source>
        <translation>Toca otra vez para pasar el turno</translation>
    </message>
    <message id="board.victory">
        <source>Winning move!</source>
        <translation>¡Victoria!</translation>
    </message>
    <message id="board.engineFailed">
        <source>The words of this language could not be read. Please reinstall the game.</source>
        <translation>No se pudieron leer las palabras de este idioma. Reinstala el juego.</translation>
    </message>
    <message id="board.turnFailed">
        <source>Your opponent could not make its move. Close the game and open it again: your match will go on from here.</source>
        <translation>Tu rival no ha podido hacer su jugada. Cierra el juego y vuelve a abrirlo: tu partida seguirá desde aquí.</translation>
    </message>
    <message id="board.aiPassed">
        <source>Your opponent passed</source>
        <translation>Tu rival ha pasado</translation>
    </message>
</context>
</TS>
