<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="popin.yourTurn">
        <source>Your turn!</source>
        <translation>Tocca a te!</translation>
    </message>
    <message id="popin.youStart">
        <source>Start with a word through the centre</source>
        <translation>Inizia con una parola al centro</translation>
    </message>
    <message id="popin.youAnswer">
        <source>Add a word to the board</source>
        <translation>Aggiungi una parola al tabellone</translation>
    </message>
    <message id="popin.onePoint.title">
        <source>1 letter = 1 point</source>
        <translation>1 lettera = 1 punto</translation>
    </message>
    <message id="popin.onePoint">
        <source>Every letter scores for its colour. The first to 25 points wins.</source>
        <translation>Ogni lettera vale per il suo colore. Vince chi arriva per primo a 25 punti.</translation>
    </message>
    <message id="popin.stolen.title">
        <source>You’ve been robbed!</source>
        <translation>Che furto!</translation>
    </message>
    <message id="popin.stolen">
        <source>The computer used your letters and took their points. Take them back!</source>
        <translation>Il computer ha usato le tue lettere e preso i loro punti. Riprendile!</translation>
    </message>
    <message id="popin.youStole.title">
        <source>Nice steal!</source>
        <translation>Bel colpo!</translation>
    </message>
    <message id="popin.youStole.one" numerus="yes">
        <source>You stole {1} letter and its point. Your score is now {0}.</source>
        <translation><numerusform>Hai rubato {1} lettera e il suo punto. Ora sei a quota {0}.</numerusform><numerusform>Hai rubato {1} lettere e i loro punti. Ora sei a quota {0}.</numerusform></translation>
    </message>
    <message id="popin.youStole.many">
        <source>You stole {1} letters and their points. Your score is now {0}.</source>
        <translation>Hai rubato {1} lettere e i loro punti. Ora sei a quota {0}.</translation>
    </message>
    <message id="popin.gauge.title">
        <source>Word gauge on</source>
        <translation>Indicatore attivo</translation>
    </message>
    <message id="popin.gauge">
        <source>For the rest of this game, it shows how good your word is before you play it.</source>
        <translation>Fino a fine partita mostra quanto vale la parola prima di giocarla.</translation>
    </message>
    <message id="popin.noSuggestion.title">
        <source>No word found</source>
        <translation>Nessuna parola</translation>
    </message>
    <message id="popin.noSuggestion">
        <source>There is nothing to suggest with these letters. You may pass.</source>
        <translation>Niente da suggerire con queste lettere. Puoi passare.</translation>
    </message>
    <message id="popin.noAd.title">
        <source>No suggestions left</source>
        <translation>Suggerimenti finiti</translation>
    </message>
    <message id="popin.noAd">
        <source>No video is ready to earn more. Please try again later.</source>
        <translation>Nessun video disponibile per ottenerne altri. Riprova più tardi.</translation>
    </message>
    <message id="popin.nice">
        <source>Nice!</source>
        <translation>Bene!</translation>
    </message>
    <message id="popin.great">
        <source>Great!</source>
        <translation>Ottimo!</translation>
    </message>
    <message id="popin.superb">
        <source>Superb!</source>
        <translation>Splendido!</translation>
    </message>
    <message id="popin.amazing">
        <source>Amazing!</source>
        <translation>Incredibile!</translation>
    </message>
    <message id="popin.legendary">
        <source>Legendary!</source>
        <translation>Leggendario!</translation>
    </message>
    <message id="popin.lettersStolen">
        <source>letters stolen</source>
        <translation>lettere rubate</translation>
    </message>
    <message id="popin.versus">
        <source>vs</source>
        <translation>vs</translation>
    </message>
    <message id="popin.you">
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message id="popin.computer">
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message id="popin.goal">
        <source>First to 25 points wins</source>
        <translation>Vince chi arriva per primo a 25 punti</translation>
    </message>
    <message id="tutorial.title">
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message id="tutorial.word">
        <source>WORD</source>
        <translation>DIRE</translation>
    </message>
    <message id="tutorial.rules">
        <source>Make words with the letters of the rack.
Lay letters next to the computer’s to steal them.
The first to 25 points wins.</source>
        <translation>Componi parole con le lettere del leggio.
Posa lettere accanto a quelle del computer per rubarle.
Vince chi arriva per primo a 25 punti.</translation>
    </message>
    <message id="options.title">
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message id="options.mute">
        <source>Mute sounds</source>
        <translation>Silenzia i suoni</translation>
    </message>
    <message id="options.darkMode">
        <source>Dark mode</source>
        <translation>Modalità scura</translation>
    </message>
    <message id="options.privacy">
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message id="options.consent">
        <source>Advertising consent</source>
        <translation>Consenso pubblicità</translation>
    </message>
</context>
</TS>
