<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="ads.tag">
        <source>Tip</source>
        <translation>Consiglio</translation>
    </message>
    <message id="ads.banner">
        <source>Tip: {0}</source>
        <translation>Consiglio: {0}</translation>
    </message>
    <message id="ads.interstitial.title">
        <source>A tip from Pelko</source>
        <translation>Un consiglio di Pelko</translation>
    </message>
    <message id="ads.rewarded.title">
        <source>Your reward is coming</source>
        <translation>Ricompensa in arrivo</translation>
    </message>
    <message id="ads.rewarded.earned">
        <source>Reward earned!</source>
        <translation>Ricompensa ottenuta!</translation>
    </message>
    <message id="ads.rewarded.leave">
        <source>Leave without reward</source>
        <translation>Esci senza ricompensa</translation>
    </message>
    <message id="ads.rewarded.collect">
        <source>Collect</source>
        <translation>Riscuoti</translation>
    </message>
    <message id="ads.consent.tag">
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message id="ads.consent.title">
        <source>Your choice</source>
        <translation>La tua scelta</translation>
    </message>
    <message id="ads.consent.text">
        <source>Between games, Pelko shows tips where advertisements would be. May they be chosen from how you play?</source>
        <translation>Tra una partita e l’altra, Pelko mostra consigli al posto della pubblicità. Possono essere scelti in base a come giochi?</translation>
    </message>
    <message id="ads.consent.later">
        <source>Your answer stays on this device. You can change it in the options.</source>
        <translation>La tua risposta resta su questo dispositivo. Puoi cambiarla nelle opzioni.</translation>
    </message>
    <message id="ads.consent.accept">
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message id="ads.consent.refuse">
        <source>Refuse</source>
        <translation>Rifiuta</translation>
    </message>
    <message id="ads.tip.0">
        <source>a vortex turns your stars into points</source>
        <translation>un vortice trasforma le tue stelle in punti</translation>
    </message>
    <message id="ads.tip.1">
        <source>place a letter beside your rival’s to steal them</source>
        <translation>metti una lettera accanto a quelle dell’avversario per rubarle</translation>
    </message>
    <message id="ads.tip.2">
        <source>each stolen letter costs your rival a point</source>
        <translation>ogni lettera rubata costa un punto all’avversario</translation>
    </message>
    <message id="ads.tip.3">
        <source>cover a star cell to win a star</source>
        <translation>copri una casella stella per guadagnare una stella</translation>
    </message>
    <message id="ads.tip.4">
        <source>the first to 25 points wins</source>
        <translation>vince chi arriva per primo a 25 punti</translation>
    </message>
    <message id="ads.tip.5">
        <source>stuck? A suggested word shows you a move</source>
        <translation>bloccato? Una parola suggerita ti mostra una mossa</translation>
    </message>
    <message id="ads.tip.6">
        <source>the word gauge tells how good your move is</source>
        <translation>l’indicatore di parole dice quanto vale la tua mossa</translation>
    </message>
    <message id="ads.tip.7">
        <source>rewind takes back the last two moves</source>
        <translation>Riavvolgi annulla le ultime due mosse</translation>
    </message>
    <message id="ads.tip.8">
        <source>after two passes, the rack is dealt again</source>
        <translation>dopo due turni passati, il leggio viene ridistribuito</translation>
    </message>
    <message id="ads.tip.9">
        <source>each letter scores a point, so long words score more</source>
        <translation>ogni lettera vale un punto, punta alle parole lunghe</translation>
    </message>
    <message id="ads.tip.10">
        <source>a stolen run can be stolen back, so guard it</source>
        <translation>una serie rubata può essere ripresa, quindi proteggila</translation>
    </message>
    <message id="ads.tip.11">
        <source>win games to earn cups and new badges</source>
        <translation>vinci partite per ottenere coppe e nuovi distintivi</translation>
    </message>
</context>
</TS>
