<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="help.title">
        <source>How to play</source>
        <translation>How to play</translation>
    </message>
    <message id="help.place.title">
        <source>Lay a word</source>
        <translation>Lay a word</translation>
    </message>
    <message id="help.place.text">
        <source>Drag letters from the rack onto the board to form words in one row or one column. The first word covers the centre; every later word touches letters already there. Each letter laid scores one point.</source>
        <translation>Drag letters from the rack onto the board to form words in one row or one column. The first word covers the centre; every later word touches letters already there. Each letter laid scores one point.</translation>
    </message>
    <message id="help.steal.title">
        <source>Steal letters</source>
        <translation>Steal letters</translation>
    </message>
    <message id="help.steal.text">
        <source>From each letter you lay, every letter up to the next empty cell, left, right, above and below, becomes yours. Each one you take scores a point, and your rival loses one.</source>
        <translation>From each letter you lay, every letter up to the next empty cell, left, right, above and below, becomes yours. Each one you take scores a point, and your rival loses one.</translation>
    </message>
    <message id="help.stars.title">
        <source>Gather stars</source>
        <translation>Gather stars</translation>
    </message>
    <message id="help.stars.text">
        <source>A letter laid on a star cell wins you a star. Stars are not points yet: you hold them until you reach a vortex.</source>
        <translation>A letter laid on a star cell wins you a star. Stars are not points yet: you hold them until you reach a vortex.</translation>
    </message>
    <message id="help.vortex.title">
        <source>Reach the vortex</source>
        <translation>Reach the vortex</translation>
    </message>
    <message id="help.vortex.text">
        <source>Lay a letter on a vortex and your stars turn into points. Then both sides lose their stars, and the board, the rack and the bag start afresh. The first to 25 points wins.</source>
        <translation>Lay a letter on a vortex and your stars turn into points. Then both sides lose their stars, and the board, the rack and the bag start afresh. The first to 25 points wins.</translation>
    </message>
    <message id="help.pass.title">
        <source>Pass</source>
        <translation>Pass</translation>
    </message>
    <message id="help.pass.text">
        <source>No word in sight? Pass. Passes in a row, by either side, add up: the first does nothing, the second deals a new rack, the third also clears the board.</source>
        <translation>No word in sight? Pass. Passes in a row, by either side, add up: the first does nothing, the second deals a new rack, the third also clears the board.</translation>
    </message>
    <message id="help.helps.title">
        <source>Three helps</source>
        <translation>Three helps</translation>
    </message>
    <message id="help.helps.text">
        <source>The bulb suggests a word. The gauge tells how good your word is among all you could lay. Rewind takes back the last pair of moves. Each use takes one from its stock; a video fills it again.</source>
        <translation>The bulb suggests a word. The gauge tells how good your word is among all you could lay. Rewind takes back the last pair of moves. Each use takes one from its stock; a video fills it again.</translation>
    </message>
</context>
</TS>
