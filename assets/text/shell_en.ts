<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="popin.yourTurn">
        <source>Your turn!</source>
        <translation>Your turn!</translation>
    </message>
    <message id="popin.youStart">
        <source>Start with a word through the centre</source>
        <translation>Start with a word through the centre</translation>
    </message>
    <message id="popin.youAnswer">
        <source>Add a word to the board</source>
        <translation>Add a word to the board</translation>
    </message>
    <message id="popin.onePoint.title">
        <source>1 letter = 1 point</source>
        <translation>1 letter = 1 point</translation>
    </message>
    <message id="popin.onePoint">
        <source>Every letter scores for its colour. The first to 25 points wins.</source>
        <translation>Every letter scores for its colour. The first to 25 points wins.</translation>
    </message>
    <message id="popin.stolen.title">
        <source>You’ve been robbed!</source>
        <translation>You’ve been robbed!</translation>
    </message>
    <message id="popin.stolen">
        <source>The computer used your letters and took their points. Take them back!</source>
        <translation>The computer used your letters and took their points. Take them back!</translation>
    </message>
    <message id="popin.youStole.title">
        <source>Nice steal!</source>
        <translation>Nice steal!</translation>
    </message>
    <message id="popin.youStole.one" numerus="yes">
        <source>You stole {1} letter and its point. Your score is now {0}.</source>
        <translation><numerusform>You stole {1} letter and its point. Your score is now {0}.</numerusform><numerusform>You stole {1} letters and their points. Your score is now {0}.</numerusform></translation>
    </message>
    <message id="popin.youStole.many">
        <source>You stole {1} letters and their points. Your score is now {0}.</source>
        <translation>You stole {1} letters and their points. Your score is now {0}.</translation>
    </message>
    <message id="popin.gauge.title">
        <source>Word gauge on</source>
        <translation>Word gauge on</translation>
    </message>
    <message id="popin.gauge">
        <source>For the rest of this game, it shows how good your word is before you play it.</source>
        <translation>For the rest of this game, it shows how good your word is before you play it.</translation>
    </message>
    <message id="popin.noSuggestion.title">
        <source>No word found</source>
        <translation>No word found</translation>
    </message>
    <message id="popin.noSuggestion">
        <source>There is nothing to suggest with these letters. You may pass.</source>
        <translation>There is nothing to suggest with these letters. You may pass.</translation>
    </message>
    <message id="popin.noAd.title">
        <source>No suggestions left</source>
        <translation>No suggestions left</translation>
    </message>
    <message id="popin.noAd">
        <source>No video is ready to earn more. Please try again later.</source>
        <translation>No video is ready to earn more. Please try again later.</translation>
    </message>
    <message id="popin.nice">
        <source>Nice!</source>
        <translation>Nice!</translation>
    </message>
    <message id="popin.great">
        <source>Great!</source>
        <translation>Great!</translation>
    </message>
    <message id="popin.superb">
        <source>Superb!</source>
        <translation>Superb!</translation>
    </message>
    <message id="popin.amazing">
        <source>Amazing!</source>
        <translation>Amazing!</translation>
    </message>
    <message id="popin.legendary">
        <source>Legendary!</source>
        <translation>Legendary!</translation>
    </message>
    <message id="popin.lettersStolen">
        <source>letters stolen</source>
        <translation>letters stolen</translation>
    </message>
    <message id="popin.versus">
        <source>vs</source>
        <translation>vs</translation>
    </message>
    <message id="popin.you">
        <source>You</source>
        <translation>You</translation>
    </message>
    <message id="popin.computer">
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message id="popin.goal">
        <source>First to 25 points wins</source>
        <translation>First to 25 points wins</translation>
    </message>
    <message id="tutorial.title">
        <source>How to play</source>
        <translation>How to play</translation>
    </message>
    <message id="tutorial.word">
        <source>WORD</source>
        <translation>CARD</translation>
    </message>
    <message id="tutorial.rules">
        <source>Make words with the letters of the rack.
Lay letters next to the computer’s to steal them.
The first to 25 points wins.</source>
        <translation>Make words with the letters of the rack.
Lay letters next to the computer’s to steal them.
The first to 25 points wins.</translation>
    </message>
    <message id="options.title">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="options.mute">
        <source>Mute sounds</source>
        <translation>Mute sounds</translation>
    </message>
    <message id="options.darkMode">
        <source>Dark mode</source>
        <translation>Dark mode</translation>
    </message>
    <message id="options.privacy">
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message id="options.consent">
        <source>Advertising consent</source>
        <translation>Advertising consent</translation>
    </message>
</context>
</TS>
