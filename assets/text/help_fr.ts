<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="help.title">
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message id="help.place.title">
        <source>Lay a word</source>
        <translation>Posez un mot</translation>
    </message>
    <message id="help.place.text">
        <source>Drag letters from the rack onto the board to form words in one row or one column. The first word covers the centre; every later word touches letters already there. Each letter laid scores one point.</source>
        <translation>Glissez des lettres du chevalet sur le plateau pour former des mots sur une ligne ou une colonne. Le premier mot couvre le centre, les suivants touchent des lettres déjà posées. Chaque lettre posée rapporte un point.</translation>
    </message>
    <message id="help.steal.title">
        <source>Steal letters</source>
        <translation>Volez des lettres</translation>
    </message>
    <message id="help.steal.text">
        <source>From each letter you lay, every letter up to the next empty cell, left, right, above and below, becomes yours. Each one you take scores a point, and your rival loses one.</source>
        <translation>Depuis chaque lettre posée, toutes les lettres jusqu’à la prochaine case vide, à gauche, à droite, en haut et en bas, deviennent les vôtres. Chaque lettre prise vous rapporte un point, et votre adversaire en perd un.</translation>
    </message>
    <message id="help.stars.title">
        <source>Gather stars</source>
        <translation>Récoltez des étoiles</translation>
    </message>
    <message id="help.stars.text">
        <source>A letter laid on a star cell wins you a star. Stars are not points yet: you hold them until you reach a vortex.</source>
        <translation>Une lettre posée sur une case étoile vous fait gagner une étoile. Les étoiles ne sont pas encore des points : vous les gardez jusqu’à atteindre un vortex.</translation>
    </message>
    <message id="help.vortex.title">
        <source>Reach the vortex</source>
        <translation>Atteignez le vortex</translation>
    </message>
    <message id="help.vortex.text">
        <source>Lay a letter on a vortex and your stars turn into points. Then both sides lose their stars, and the board, the rack and the bag start afresh. The first to 25 points wins.</source>
        <translation>Posez une lettre sur un vortex et vos étoiles deviennent des points. Puis les deux camps perdent leurs étoiles, et le plateau, le chevalet et le sac repartent de zéro. Le premier à 25 points gagne.</translation>
    </message>
    <message id="help.pass.title">
        <source>Pass</source>
        <translation>Passez</translation>
    </message>
    <message id="help.pass.text">
        <source>No word in sight? Pass. Passes in a row, by either side, add up: the first does nothing, the second deals a new rack, the third also clears the board.</source>
        <translation>Aucun mot en vue ? Passez. Les passes à la suite, des deux camps, s’additionnent : la première ne fait rien, la deuxième donne un nouveau chevalet, la troisième vide aussi le plateau.</translation>
    </message>
    <message id="help.helps.title">
        <source>Three helps</source>
        <translation>Trois aides</translation>
    </message>
    <message id="help.helps.text">
        <source>The bulb suggests a word. The gauge tells how good your word is among all you could lay. Rewind takes back the last pair of moves. Each use takes one from its stock; a video fills it again.</source>
        <translation>L’ampoule suggère un mot. La jauge dit ce que vaut votre mot parmi tous ceux possibles. Le retour arrière annule la dernière paire de coups. Chaque usage puise dans sa réserve ; une vidéo la remplit.</translation>
    </message>
</context>
</TS>
