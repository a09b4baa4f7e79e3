<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="board.play">
        <source>Play</source>
        <translation>Legen</translation>
    </message>
    <message id="board.pass">
        <source>Pass</source>
        <translation>Passen</translation>
    </message>
    <message id="board.confirmPass">
        <source>Pass?</source>
        <translation>Passen?</translation>
    </message>
    <message id="board.wait">
        <source>Wait…</source>
        <translation>Warte…</translation>
    </message>
    <message id="board.yourTurn">
        <source>Your turn: drag letters onto the board</source>
        <translation>Du bist dran: Zieh Buchstaben aufs Brett</translation>
    </message>
    <message id="board.aiTurn">
        <source>Your opponent is thinking…</source>
        <translation>Dein Gegner überlegt…</translation>
    </message>
    <message id="board.wordScore" numerus="yes">
        <source>This word scores {0} points</source>
        <translation><numerusform>Dieses Wort bringt {0} Punkt</numerusform><numerusform>Dieses Wort bringt {0} Punkte</numerusform></translation>
    </message>
    <message id="board.placeAtLeastTwoLetters">
        <source>Place at least two letters</source>
        <translation>Lege mindestens zwei Buchstaben</translation>
    </message>
    <message id="board.placeALetterAtTheCenter">
        <source>The first word must cover the centre</source>
        <translation>Das erste Wort muss die Mitte bedecken</translation>
    </message>
    <message id="board.invalidPlacement">
        <source>Letters must touch, with no gap</source>
        <translation>Die Buchstaben müssen ohne Lücke anliegen</translation>
    </message>
    <message id="board.invalidAlignment">
        <source>Place letters in one row or one column</source>
        <translation>Lege die Buchstaben in eine Reihe oder Spalte</translation>
    </message>
    <message id="board.invalidWord">
        <source>“{0}” is not a word</source>
        <translation>„{0}“ ist kein Wort</translation>
    </message>
    <message id="board.passYourTurn">
        <source>Tap again to pass your turn</source>
        <translation>Tippe noch einmal, um zu passen</translation>
    </message>
    <message id="board.victory">
        <source>Winning move!</source>
        <translation>Sieg!</translation>
    </message>
    <message id="board.engineFailed">
        <source>The words of this language could not be read. Please reinstall the game.</source>
        <translation>Die Wörter dieser Sprache konnten nicht gelesen werden. Bitte installiere das Spiel neu.</translation>
    </message>
    <message id="board.turnFailed">
        <source>Your opponent could not make its move. Close the game and open it again: your match will go on from here.</source>
        <translation>Dein Gegner konnte seinen Zug nicht spielen. Schließe das Spiel und öffne es wieder: Deine Partie geht hier weiter.</translation>
    </message>
    <message id="board.aiPassed">
        <source>Your opponent passed</source>
        <translation>Dein Gegner hat gepasst</translation>
    </message>
</context>
</TS>
