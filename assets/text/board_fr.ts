<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="board.play">
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message id="board.pass">
        <source>Pass</source>
        <translation>Passer</translation>
    </message>
    <message id="board.confirmPass">
        <source>Pass?</source>
        <translation>Passer ?</translation>
    </message>
    <message id="board.wait">
        <source>Wait…</source>
        <translation>Patience…</translation>
    </message>
    <message id="board.yourTurn">
        <source>Your turn: drag letters onto the board</source>
        <translation>À vous : glissez des lettres sur le plateau</translation>
    </message>
    <message id="board.aiTurn">
        <source>Your opponent is thinking…</source>
        <translation>Votre adversaire réfléchit…</translation>
    </message>
    <message id="board.wordScore" numerus="yes">
        <source>This word scores {0} points</source>
        <translation><numerusform>Ce mot rapporte {0} point</numerusform><numerusform>Ce mot rapporte {0} points</numerusform></translation>
    </message>
    <message id="board.placeAtLeastTwoLetters">
        <source>Place at least two letters</source>
        <translation>Posez au moins deux lettres</translation>
    </message>
    <message id="board.placeALetterAtTheCenter">
        <source>The first word must cover the centre</source>
        <translation>Le premier mot doit couvrir le centre</translation>
    </message>
    <message id="board.invalidPlacement">
        <source>Letters must touch, with no gap</source>
        <translation>Les lettres doivent se toucher, sans trou</translation>
    </message>
    <message id="board.invalidAlignment">
        <source>Place letters in one row or one column</source>
        <translation>Posez les lettres sur une ligne ou une colonne</translation>
    </message>
    <message id="board.invalidWord">
        <source>“{0}” is not a word</source>
        <translation>« {0} » n’est pas un mot</translation>
    </message>
    <message id="board.passYourTurn">
        <source>Tap again to pass your turn</source>
        <translation>Touchez encore pour passer votre tour</translation>
    </message>
    <message id="board.victory">
        <source>Winning move!</source>
        <translation>Coup gagnant !</translation>
    </message>
    <message id="board.engineFailed">
        <source>The words of this language could not be read. Please reinstall the game.</source>
        <translation>Les mots de cette langue n’ont pas pu être lus. Réinstallez le jeu.</translation>
    </message>
    <message id="board.turnFailed">
        <source>Your opponent could not make its move. Close the game and open it again: your match will go on from here.</source>
        <translation>Votre adversaire n’a pas pu jouer son coup. Fermez le jeu et rouvrez-le : votre partie reprendra ici.</translation>
    </message>
    <message id="board.aiPassed">
        <source>Your opponent passed</source>
        <translation>Votre adversaire a passé</translation>
    </message>
</context>
</TS>
