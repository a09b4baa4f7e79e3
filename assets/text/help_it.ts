<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="help.title">
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message id="help.place.title">
        <source>Lay a word</source>
        <translation>Componi una parola</translation>
    </message>
    <message id="help.place.text">
        <source>Drag letters from the rack onto the board to form words in one row or one column. The first word covers the centre; every later word touches letters already there. Each letter laid scores one point.</source>
        <translation>Trascina le lettere dal leggio sul tabellone per formare parole in una riga o in una colonna. La prima parola copre il centro, le altre toccano lettere già posate. Ogni lettera posata vale un punto.</translation>
    </message>
    <message id="help.steal.title">
        <source>Steal letters</source>
        <translation>Ruba lettere</translation>
    </message>
    <message id="help.steal.text">
        <source>From each letter you lay, every letter up to the next empty cell, left, right, above and below, becomes yours. Each one you take scores a point, and your rival loses one.</source>
        <translation>Da ogni lettera posata, tutte le lettere fino alla prossima casella vuota, a sinistra, a destra, sopra e sotto, diventano tue. Ognuna presa ti dà un punto, e il tuo avversario ne perde uno.</translation>
    </message>
    <message id="help.stars.title">
        <source>Gather stars</source>
        <translation>Raccogli stelle</translation>
    </message>
    <message id="help.stars.text">
        <source>A letter laid on a star cell wins you a star. Stars are not points yet: you hold them until you reach a vortex.</source>
        <translation>Una lettera posata su una casella stella ti fa guadagnare una stella. Le stelle non sono ancora punti: le tieni finché non raggiungi un vortice.</translation>
    </message>
    <message id="help.vortex.title">
        <source>Reach the vortex</source>
        <translation>Raggiungi il vortice</translation>
    </message>
    <message id="help.vortex.text">
        <source>Lay a letter on a vortex and your stars turn into points. Then both sides lose their stars, and the board, the rack and the bag start afresh. The first to 25 points wins.</source>
        <translation>Posa una lettera su un vortice e le tue stelle diventano punti. Poi entrambi perdono le stelle; tabellone, leggio e sacchetto ripartono da zero. Vince chi arriva per primo a 25 punti.</translation>
    </message>
    <message id="help.pass.title">
        <source>Pass</source>
        <translation>Passa</translation>
    </message>
    <message id="help.pass.text">
        <source>No word in sight? Pass. Passes in a row, by either side, add up: the first does nothing, the second deals a new rack, the third also clears the board.</source>
        <translation>Nessuna parola in vista? Passa. I turni passati di fila, da entrambi, si sommano: il primo non cambia nulla, il secondo dà un nuovo leggio, il terzo svuota anche il tabellone.</translation>
    </message>
    <message id="help.helps.title">
        <source>Three helps</source>
        <translation>Tre aiuti</translation>
    </message>
    <message id="help.helps.text">
        <source>The bulb suggests a word. The gauge tells how good your word is among all you could lay. Rewind takes back the last pair of moves. Each use takes one from its stock; a video fills it again.</source>
        <translation>La lampadina suggerisce una parola. L’indicatore dice quanto vale la tua parola tra tutte quelle possibili. Riavvolgi annulla l’ultima coppia di mosse. Ogni uso ne prende uno dalla scorta; un video la ricarica.</translation>
    </message>
</context>
</TS>
