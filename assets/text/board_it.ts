<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="board.play">
        <source>Play</source>
        <translation>Gioca</translation>
    </message>
    <message id="board.pass">
        <source>Pass</source>
        <translation>Passa</translation>
    </message>
    <message id="board.confirmPass">
        <source>Pass?</source>
        <translation>Passare?</translation>
    </message>
    <message id="board.wait">
        <source>Wait…</source>
        <translation>Attendi…</translation>
    </message>
    <message id="board.yourTurn">
        <source>Your turn: drag letters onto the board</source>
        <translation>Tocca a te: trascina lettere sul tabellone</translation>
    </message>
    <message id="board.aiTurn">
        <source>Your opponent is thinking…</source>
        <translation>L’avversario sta pensando…</translation>
    </message>
    <message id="board.wordScore" numerus="yes">
        <source>This word scores {0} points</source>
        <translation><numerusform>Questa parola vale {0} punto</numerusform><numerusform>Questa parola vale {0} punti</numerusform></translation>
    </message>
    <message id="board.placeAtLeastTwoLetters">
        <source>Place at least two letters</source>
        <translation>Posa almeno due lettere</translation>
    </message>
    <message id="board.placeALetterAtTheCenter">
        <source>The first word must cover the centre</source>
        <translation>La prima parola deve coprire il centro</translation>
    </message>
    <message id="board.invalidPlacement">
        <source>Letters must touch, with no gap</source>
        <translation>Le lettere devono toccarsi, senza spazi</translation>
    </message>
    <message id="board.invalidAlignment">
        <source>Place letters in one row or one column</source>
        <translation>Posa le lettere su una riga o una colonna</translation>
    </message>
    <message id="board.invalidWord">
        <source>“{0}” is not a word</source>
        <translation>“{0}” non è una parola</translation>
    </message>
    <message id="board.passYourTurn">
        <source>Tap again to pass your turn</source>
        <translation>Tocca di nuovo per passare il turno</translation>
    </message>
    <message id="board.victory">
        <source>Winning move!</source>
        <translation>Vittoria!</translation>
    </message>
    <message id="board.engineFailed">
        <source>The words of this language could not be read. Please reinstall the game.</source>
        <translation>Non è stato possibile leggere le parole di questa lingua. Reinstalla il gioco.</translation>
    </message>
    <message id="board.turnFailed">
        <source>Your opponent could not make its move. Close the game and open it again: your match will go on from here.</source>
        <translation>L’avversario non è riuscito a fare la sua mossa. Chiudi il gioco e riaprilo: la partita riprenderà da qui.</translation>
    </message>
    <message id="board.aiPassed">
        <source>Your opponent passed</source>
        <translation>L’avversario ha passato</translation>
    </message>
</context>
</TS>
