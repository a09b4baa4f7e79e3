<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="help.title">
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
    <message id="help.place.title">
        <source>Lay a word</source>
        <translation>Forme uma palavra</translation>
    </message>
    <message id="help.place.text">
        <source>Drag letters from the rack onto the board to form words in one row or one column. The first word covers the centre; every later word touches letters already there. Each letter laid scores one point.</source>
        <translation>Arraste letras do suporte para o tabuleiro e forme palavras em uma linha ou coluna. A primeira palavra cobre o centro; as seguintes tocam letras já colocadas. Cada letra colocada vale um ponto.</translation>
    </message>
    <message id="help.steal.title">
        <source>Steal letters</source>
        <translation>Roube letras</translation>
    </message>
    <message id="help.steal.text">
        <source>From each letter you lay, every letter up to the next empty cell, left, right, above and below, becomes yours. Each one you take scores a point, and your rival loses one.</source>
        <translation>A partir de cada letra colocada, todas as letras até a próxima casa vazia, à esquerda, à direita, acima e abaixo, passam a ser suas. Cada uma que você toma vale um ponto, e seu rival perde um.</translation>
    </message>
    <message id="help.stars.title">
        <source>Gather stars</source>
        <translation>Junte estrelas</translation>
    </message>
    <message id="help.stars.text">
        <source>A letter laid on a star cell wins you a star. Stars are not points yet: you hold them until you reach a vortex.</source>
        <translation>Uma letra colocada em uma casa de estrela lhe dá uma estrela. As estrelas ainda não são pontos: você as guarda até chegar a um vórtice.</translation>
    </message>
    <message id="help.vortex.title">
        <source>Reach the vortex</source>
        <translation>Alcance o vórtice</translation>
    </message>
    <message id="help.vortex.text">
        <source>Lay a letter on a vortex and your stars turn into points. Then both sides lose their stars, and the board, the rack and the bag start afresh. The first to 25 points wins.</source>
        <translation>Coloque uma letra em um vórtice e suas estrelas viram pontos. Depois os dois lados perdem as estrelas; o tabuleiro, o suporte e o saco voltam ao início. Ganha quem chegar primeiro a 25 pontos.</translation>
    </message>
    <message id="help.pass.title">
        <source>Pass</source>
        <translation>Passe a vez</translation>
    </message>
    <message id="help.pass.text">
        <source>No word in sight? Pass. Passes in a row, by either side, add up: the first does nothing, the second deals a new rack, the third also clears the board.</source>
        <translation>Nenhuma palavra à vista? Passe a vez. Os passes seguidos, de ambos os lados, se somam: o primeiro não muda nada, o segundo dá um suporte novo, o terceiro também limpa o tabuleiro.</translation>
    </message>
    <message id="help.helps.title">
        <source>Three helps</source>
        <translation>Três ajudas</translation>
    </message>
    <message id="help.helps.text">
        <source>The bulb suggests a word. The gauge tells how good your word is among all you could lay. Rewind takes back the last pair of moves. Each use takes one from its stock; a video fills it again.</source>
        <translation>A lâmpada sugere uma palavra. O medidor diz quanto vale sua palavra entre todas as possíveis. Rebobinar desfaz o último par de jogadas. Cada uso gasta um da reserva; um vídeo a recarrega.</translation>
    </message>
</context>
</TS>
