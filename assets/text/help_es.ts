<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="help.title">
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message id="help.place.title">
        <source>Lay a word</source>
        <translation>Forma una palabra</translation>
    </message>
    <message id="help.place.text">
        <source>Drag letters from the rack onto the board to form words in one row or one column. The first word covers the centre; every later word touches letters already there. Each letter laid scores one point.</source>
        <translation>Arrastra letras del atril al tablero para formar palabras en una fila o una columna. La primera palabra cubre el centro; las siguientes tocan letras ya colocadas. Cada letra colocada suma un punto.</translation>
    </message>
    <message id="help.steal.title">
        <source>Steal letters</source>
        <translation>Roba letras</translation>
    </message>
    <message id="help.steal.text">
        <source>From each letter you lay, every letter up to the next empty cell, left, right, above and below, becomes yours. Each one you take scores a point, and your rival loses one.</source>
        <translation>Desde cada letra que colocas, todas las letras hasta la próxima casilla vacía, a la izquierda, a la derecha, arriba y abajo, pasan a ser tuyas. Cada una que tomas suma un punto, y tu rival pierde uno.</translation>
    </message>
    <message id="help.stars.title">
        <source>Gather stars</source>
        <translation>Reúne estrellas</translation>
    </message>
    <message id="help.stars.text">
        <source>A letter laid on a star cell wins you a star. Stars are not points yet: you hold them until you reach a vortex.</source>
        <translation>Una letra colocada en una casilla de estrella te da una estrella. Las estrellas aún no son puntos: las guardas hasta llegar a un vórtice.</translation>
    </message>
    <message id="help.vortex.title">
        <source>Reach the vortex</source>
        <translation>Alcanza el vórtice</translation>
    </message>
    <message id="help.vortex.text">
        <source>Lay a letter on a vortex and your stars turn into points. Then both sides lose their stars, and the board, the rack and the bag start afresh. The first to 25 points wins.</source>
        <translation>Coloca una letra en un vórtice y tus estrellas se convierten en puntos. Después ambos pierden sus estrellas, y el tablero, el atril y la bolsa empiezan de nuevo. Gana quien llegue antes a 25 puntos.</translation>
    </message>
    <message id="help.pass.title">
        <source>Pass</source>
        <translation>Pasa</translation>
    </message>
    <message id="help.pass.text">
        <source>No word in sight? Pass. Passes in a row, by either side, add up: the first does nothing, the second deals a new rack, the third also clears the board.</source>
        <translation>¿Ninguna palabra a la vista? Pasa. Los pases seguidos, de ambos lados, se suman: el primero no hace nada, el segundo da un atril nuevo, el tercero también vacía el tablero.</translation>
    </message>
    <message id="help.helps.title">
        <source>Three helps</source>
        <translation>Tres ayudas</translation>
    </message>
    <message id="help.helps.text">
        <source>The bulb suggests a word. The gauge tells how good your word is among all you could lay. Rewind takes back the last pair of moves. Each use takes one from its stock; a video fills it again.</source>
        <translation>La bombilla sugiere una palabra. El medidor dice cuánto vale tu palabra entre todas las posibles. Rebobinar deshace el último par de jugadas. Cada uso gasta uno de la reserva; un vídeo la rellena.</translation>
    </message>
</context>
</TS>
