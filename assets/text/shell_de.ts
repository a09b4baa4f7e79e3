<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="popin.yourTurn">
        <source>Your turn!</source>
        <translation>Du bist dran!</translation>
    </message>
    <message id="popin.youStart">
        <source>Start with a word through the centre</source>
        <translation>Lege ein Wort durch die Mitte</translation>
    </message>
    <message id="popin.youAnswer">
        <source>Add a word to the board</source>
        <translation>Lege ein Wort an</translation>
    </message>
    <message id="popin.onePoint.title">
        <source>1 letter = 1 point</source>
        <translation>1 Buchstabe = 1 Punkt</translation>
    </message>
    <message id="popin.onePoint">
        <source>Every letter scores for its colour. The first to 25 points wins.</source>
        <translation>Jeder Buchstabe zählt für seine Farbe. Wer zuerst 25 Punkte hat, gewinnt.</translation>
    </message>
    <message id="popin.stolen.title">
        <source>You’ve been robbed!</source>
        <translation>Geklaut!</translation>
    </message>
    <message id="popin.stolen">
        <source>The computer used your letters and took their points. Take them back!</source>
        <translation>Der Computer hat deine Buchstaben samt Punkten gestohlen. Hol sie dir zurück!</translation>
    </message>
    <message id="popin.youStole.title">
        <source>Nice steal!</source>
        <translation>Gut geklaut!</translation>
    </message>
    <message id="popin.youStole.one" numerus="yes">
        <source>You stole {1} letter and its point. Your score is now {0}.</source>
        <translation><numerusform>Du hast {1} Buchstaben samt Punkt gestohlen und jetzt {0} Punkte.</numerusform><numerusform>Du hast {1} Buchstaben samt Punkten gestohlen und jetzt {0} Punkte.</numerusform></translation>
    </message>
    <message id="popin.youStole.many">
        <source>You stole {1} letters and their points. Your score is now {0}.</source>
        <translation>Du hast {1} Buchstaben samt Punkten gestohlen und jetzt {0} Punkte.</translation>
    </message>
    <message id="popin.gauge.title">
        <source>Word gauge on</source>
        <translation>Wortbarometer an</translation>
    </message>
    <message id="popin.gauge">
        <source>For the rest of this game, it shows how good your word is before you play it.</source>
        <translation>Bis zum Ende der Partie zeigt es vor dem Zug, wie gut dein Wort ist.</translation>
    </message>
    <message id="popin.noSuggestion.title">
        <source>No word found</source>
        <translation>Kein Wort gefunden</translation>
    </message>
    <message id="popin.noSuggestion">
        <source>There is nothing to suggest with these letters. You may pass.</source>
        <translation>Mit diesen Buchstaben gibt es keinen Vorschlag. Du kannst passen.</translation>
    </message>
    <message id="popin.noAd.title">
        <source>No suggestions left</source>
        <translation>Keine Vorschläge mehr</translation>
    </message>
    <message id="popin.noAd">
        <source>No video is ready to earn more. Please try again later.</source>
        <translation>Gerade ist kein Video bereit, um neue zu verdienen. Versuch es später wieder.</translation>
    </message>
    <message id="popin.nice">
        <source>Nice!</source>
        <translation>Schön!</translation>
    </message>
    <message id="popin.great">
        <source>Great!</source>
        <translation>Klasse!</translation>
    </message>
    <message id="popin.superb">
        <source>Superb!</source>
        <translation>Großartig!</translation>
    </message>
    <message id="popin.amazing">
        <source>Amazing!</source>
        <translation>Unglaublich!</translation>
    </message>
    <message id="popin.legendary">
        <source>Legendary!</source>
        <translation>Legendär!</translation>
    </message>
    <message id="popin.lettersStolen">
        <source>letters stolen</source>
        <translation>Buchstaben gestohlen</translation>
    </message>
    <message id="popin.versus">
        <source>vs</source>
        <translation>vs.</translation>
    </message>
    <message id="popin.you">
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message id="popin.computer">
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message id="popin.goal">
        <source>First to 25 points wins</source>
        <translation>Wer zuerst 25 Punkte hat, gewinnt</translation>
    </message>
    <message id="tutorial.title">
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message id="tutorial.word">
        <source>WORD</source>
        <translation>BAUM</translation>
    </message>
    <message id="tutorial.rules">
        <source>Make words with the letters of the rack.
Lay letters next to the computer’s to steal them.
The first to 25 points wins.</source>
        <translation>Bilde Wörter aus den Buchstaben des Bänkchens.
Lege Buchstaben an die des Computers an, um sie zu stehlen.
Wer zuerst 25 Punkte hat, gewinnt.</translation>
    </message>
    <message id="options.title">
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message id="options.mute">
        <source>Mute sounds</source>
        <translation>Töne aus</translation>
    </message>
    <message id="options.darkMode">
        <source>Dark mode</source>
        <translation>Dunkler Modus</translation>
    </message>
    <message id="options.privacy">
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message id="options.consent">
        <source>Advertising consent</source>
        <translation>Einwilligung zur Werbung</translation>
    </message>
</context>
</TS>
