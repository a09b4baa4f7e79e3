<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="help.title">
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message id="help.place.title">
        <source>Lay a word</source>
        <translation>Lege ein Wort</translation>
    </message>
    <message id="help.place.text">
        <source>Drag letters from the rack onto the board to form words in one row or one column. The first word covers the centre; every later word touches letters already there. Each letter laid scores one point.</source>
        <translation>Ziehe Buchstaben vom Bänkchen aufs Brett und bilde Wörter in einer Zeile oder Spalte. Das erste Wort liegt auf der Mitte, jedes weitere berührt Buchstaben, die schon liegen. Jeder gelegte Buchstabe zählt einen Punkt.</translation>
    </message>
    <message id="help.steal.title">
        <source>Steal letters</source>
        <translation>Stiehl Buchstaben</translation>
    </message>
    <message id="help.steal.text">
        <source>From each letter you lay, every letter up to the next empty cell, left, right, above and below, becomes yours. Each one you take scores a point, and your rival loses one.</source>
        <translation>Von jedem gelegten Buchstaben aus werden alle Buchstaben bis zum nächsten leeren Feld, links, rechts, oben und unten, deine. Jeder davon bringt dir einen Punkt, und dein Gegner verliert einen.</translation>
    </message>
    <message id="help.stars.title">
        <source>Gather stars</source>
        <translation>Sammle Sterne</translation>
    </message>
    <message id="help.stars.text">
        <source>A letter laid on a star cell wins you a star. Stars are not points yet: you hold them until you reach a vortex.</source>
        <translation>Ein Buchstabe auf einem Sternfeld bringt dir einen Stern. Sterne sind noch keine Punkte: Du behältst sie, bis du einen Wirbel erreichst.</translation>
    </message>
    <message id="help.vortex.title">
        <source>Reach the vortex</source>
        <translation>Erreiche den Wirbel</translation>
    </message>
    <message id="help.vortex.text">
        <source>Lay a letter on a vortex and your stars turn into points. Then both sides lose their stars, and the board, the rack and the bag start afresh. The first to 25 points wins.</source>
        <translation>Lege einen Buchstaben auf einen Wirbel, und deine Sterne werden zu Punkten. Dann verlieren beide Seiten ihre Sterne, und Brett, Bänkchen und Beutel beginnen neu. Wer zuerst 25 Punkte hat, gewinnt.</translation>
    </message>
    <message id="help.pass.title">
        <source>Pass</source>
        <translation>Passe</translation>
    </message>
    <message id="help.pass.text">
        <source>No word in sight? Pass. Passes in a row, by either side, add up: the first does nothing, the second deals a new rack, the third also clears the board.</source>
        <translation>Kein Wort in Sicht? Dann passe. Gezählt wird, wie oft nacheinander gepasst wurde, von beiden Seiten: Beim ersten Mal passiert nichts, beim zweiten gibt es ein neues Bänkchen, beim dritten wird auch das Brett geleert.</translation>
    </message>
    <message id="help.helps.title">
        <source>Three helps</source>
        <translation>Drei Hilfen</translation>
    </message>
    <message id="help.helps.text">
        <source>The bulb suggests a word. The gauge tells how good your word is among all you could lay. Rewind takes back the last pair of moves. Each use takes one from its stock; a video fills it again.</source>
        <translation>Die Glühbirne schlägt ein Wort vor. Das Wortbarometer sagt, wie gut dein Wort unter allen möglichen ist. Zurückspulen nimmt das letzte Zugpaar zurück. Jeder Einsatz kostet einen aus dem Vorrat; ein Video füllt ihn auf.</translation>
    </message>
</context>
</TS>
