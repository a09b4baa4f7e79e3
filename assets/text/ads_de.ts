<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="ads.tag">
        <source>Tip</source>
        <translation>Tipp</translation>
    </message>
    <message id="ads.banner">
        <source>Tip: {0}</source>
        <translation>Tipp: {0}</translation>
    </message>
    <message id="ads.interstitial.title">
        <source>A tip from Pelko</source>
        <translation>Ein Tipp von Pelko</translation>
    </message>
    <message id="ads.rewarded.title">
        <source>Your reward is coming</source>
        <translation>Deine Belohnung kommt</translation>
    </message>
    <message id="ads.rewarded.earned">
        <source>Reward earned!</source>
        <translation>Belohnung verdient!</translation>
    </message>
    <message id="ads.rewarded.leave">
        <source>Leave without reward</source>
        <translation>Ohne Belohnung gehen</translation>
    </message>
    <message id="ads.rewarded.collect">
        <source>Collect</source>
        <translation>Abholen</translation>
    </message>
    <message id="ads.consent.tag">
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message id="ads.consent.title">
        <source>Your choice</source>
        <translation>Deine Wahl</translation>
    </message>
    <message id="ads.consent.text">
        <source>Between games, Pelko shows tips where advertisements would be. May they be chosen from how you play?</source>
        <translation>Zwischen den Partien zeigt Pelko Tipps an, wo sonst Werbung wäre. Dürfen sie nach deiner Spielweise ausgewählt werden?</translation>
    </message>
    <message id="ads.consent.later">
        <source>Your answer stays on this device. You can change it in the options.</source>
        <translation>Deine Antwort bleibt auf diesem Gerät. Du kannst sie in den Optionen ändern.</translation>
    </message>
    <message id="ads.consent.accept">
        <source>Accept</source>
        <translation>Zustimmen</translation>
    </message>
    <message id="ads.consent.refuse">
        <source>Refuse</source>
        <translation>Ablehnen</translation>
    </message>
    <message id="ads.tip.0">
        <source>a vortex turns your stars into points</source>
        <translation>Ein Wirbel macht deine Sterne zu Punkten</translation>
    </message>
    <message id="ads.tip.1">
        <source>place a letter beside your rival’s to steal them</source>
        <translation>Leg einen Buchstaben neben die des Gegners, um sie zu stehlen</translation>
    </message>
    <message id="ads.tip.2">
        <source>each stolen letter costs your rival a point</source>
        <translation>Jeder gestohlene Buchstabe kostet den Gegner einen Punkt</translation>
    </message>
    <message id="ads.tip.3">
        <source>cover a star cell to win a star</source>
        <translation>Besetze ein Sternfeld, um einen Stern zu gewinnen</translation>
    </message>
    <message id="ads.tip.4">
        <source>the first to 25 points wins</source>
        <translation>Wer zuerst 25 Punkte hat, gewinnt</translation>
    </message>
    <message id="ads.tip.5">
        <source>stuck? A suggested word shows you a move</source>
        <translation>Keine Idee? Ein Wortvorschlag zeigt dir einen Zug</translation>
    </message>
    <message id="ads.tip.6">
        <source>the word gauge tells how good your move is</source>
        <translation>Das Wortbarometer zeigt, wie gut dein Zug ist</translation>
    </message>
    <message id="ads.tip.7">
        <source>rewind takes back the last two moves</source>
        <translation>Zurückspulen nimmt die letzten zwei Züge zurück</translation>
    </message>
    <message id="ads.tip.8">
        <source>after two passes, the rack is dealt again</source>
        <translation>Nach zweimaligem Passen gibt es ein neues Bänkchen</translation>
    </message>
    <message id="ads.tip.9">
        <source>each letter scores a point, so long words score more</source>
        <translation>Lange Wörter lohnen sich, denn jeder Buchstabe ist ein Punkt</translation>
    </message>
    <message id="ads.tip.10">
        <source>a stolen run can be stolen back, so guard it</source>
        <translation>Eine gestohlene Reihe kann zurückerobert werden, also schütze sie</translation>
    </message>
    <message id="ads.tip.11">
        <source>win games to earn cups and new badges</source>
        <translation>Gewinne Partien für Pokale und neue Abzeichen</translation>
    </message>
</context>
</TS>
