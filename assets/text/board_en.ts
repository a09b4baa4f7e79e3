<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="board.play">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="board.pass">
        <source>Pass</source>
        <translation>Pass</translation>
    </message>
    <message id="board.confirmPass">
        <source>Pass?</source>
        <translation>Pass?</translation>
    </message>
    <message id="board.wait">
        <source>Wait…</source>
        <translation>Wait…</translation>
    </message>
    <message id="board.yourTurn">
        <source>Your turn: drag letters onto the board</source>
        <translation>Your turn: drag letters onto the board</translation>
    </message>
    <message id="board.aiTurn">
        <source>Your opponent is thinking…</source>
        <translation>Your opponent is thinking…</translation>
    </message>
    <message id="board.wordScore" numerus="yes">
        <source>This word scores {0} points</source>
        <translation><numerusform>This word scores {0} point</numerusform><numerusform>This word scores {0} points</numerusform></translation>
    </message>
    <message id="board.placeAtLeastTwoLetters">
        <source>Place at least two letters</source>
        <translation>Place at least two letters</translation>
    </message>
    <message id="board.placeALetterAtTheCenter">
        <source>The first word must cover the centre</source>
        <translation>The first word must cover the centre</translation>
    </message>
    <message id="board.invalidPlacement">
        <source>Letters must touch, with no gap</source>
        <translation>Letters must touch, with no gap</translation>
    </message>
    <message id="board.invalidAlignment">
        <source>Place letters in one row or one column</source>
        <translation>Place letters in one row or one column</translation>
    </message>
    <message id="board.invalidWord">
        <source>“{0}” is not a word</source>
        <translation>“{0}” is not a word</translation>
    </message>
    <message id="board.passYourTurn">
        <source>Tap again to pass your turn</source>
        <translation>Tap again to pass your turn</translation>
    </message>
    <message id="board.victory">
        <source>Winning move!</source>
        <translation>Winning move!</translation>
    </message>
    <message id="board.engineFailed">
        <source>The words of this language could not be read. Please reinstall the game.</source>
        <translation>The words of this language could not be read. Please reinstall the game.</translation>
    </message>
    <message id="board.turnFailed">
        <source>Your opponent could not make its move. Close the game and open it again: your match will go on from here.</source>
        <translation>Your opponent could not make its move. Close the game and open it again: your match will go on from here.</translation>
    </message>
    <message id="board.aiPassed">
        <source>Your opponent passed</source>
        <translation>Your opponent passed</translation>
    </message>
</context>
</TS>
