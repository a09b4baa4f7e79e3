<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="ads.tag">
        <source>Tip</source>
        <translation>Astuce</translation>
    </message>
    <message id="ads.banner">
        <source>Tip: {0}</source>
        <translation>Astuce : {0}</translation>
    </message>
    <message id="ads.interstitial.title">
        <source>A tip from Pelko</source>
        <translation>Une astuce de Pelko</translation>
    </message>
    <message id="ads.rewarded.title">
        <source>Your reward is coming</source>
        <translation>Votre récompense arrive</translation>
    </message>
    <message id="ads.rewarded.earned">
        <source>Reward earned!</source>
        <translation>Récompense gagnée !</translation>
    </message>
    <message id="ads.rewarded.leave">
        <source>Leave without reward</source>
        <translation>Partir sans récompense</translation>
    </message>
    <message id="ads.rewarded.collect">
        <source>Collect</source>
        <translation>Récupérer</translation>
    </message>
    <message id="ads.consent.tag">
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message id="ads.consent.title">
        <source>Your choice</source>
        <translation>Votre choix</translation>
    </message>
    <message id="ads.consent.text">
        <source>Between games, Pelko shows tips where advertisements would be. May they be chosen from how you play?</source>
        <translation>Entre les parties, Pelko affiche des astuces à la place des publicités. Peuvent-elles être choisies selon votre façon de jouer ?</translation>
    </message>
    <message id="ads.consent.later">
        <source>Your answer stays on this device. You can change it in the options.</source>
        <translation>Votre réponse reste sur cet appareil. Vous pouvez la changer dans les options.</translation>
    </message>
    <message id="ads.consent.accept">
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message id="ads.consent.refuse">
        <source>Refuse</source>
        <translation>Refuser</translation>
    </message>
    <message id="ads.tip.0">
        <source>a vortex turns your stars into points</source>
        <translation>un vortex change vos étoiles en points</translation>
    </message>
    <message id="ads.tip.1">
        <source>place a letter beside your rival’s to steal them</source>
        <translation>posez une lettre à côté de celles de l’adversaire pour les voler</translation>
    </message>
    <message id="ads.tip.2">
        <source>each stolen letter costs your rival a point</source>
        <translation>chaque lettre volée coûte un point à l’adversaire</translation>
    </message>
    <message id="ads.tip.3">
        <source>cover a star cell to win a star</source>
        <translation>couvrez une case étoile pour gagner une étoile</translation>
    </message>
    <message id="ads.tip.4">
        <source>the first to 25 points wins</source>
        <translation>le premier à 25 points gagne</translation>
    </message>
    <message id="ads.tip.5">
        <source>stuck? A suggested word shows you a move</source>
        <translation>bloqué ? Un mot suggéré vous montre un coup</translation>
    </message>
    <message id="ads.tip.6">
        <source>the word gauge tells how good your move is</source>
        <translation>la jauge de mots dit si votre coup est bon</translation>
    </message>
    <message id="ads.tip.7">
        <source>rewind takes back the last two moves</source>
        <translation>le retour arrière annule les deux derniers coups</translation>
    </message>
    <message id="ads.tip.8">
        <source>after two passes, the rack is dealt again</source>
        <translation>après deux passes, le chevalet est redistribué</translation>
    </message>
    <message id="ads.tip.9">
        <source>each letter scores a point, so long words score more</source>
        <translation>chaque lettre rapporte un point, visez les mots longs</translation>
    </message>
    <message id="ads.tip.10">
        <source>a stolen run can be stolen back, so guard it</source>
        <translation>une série volée peut être reprise, alors protégez-la</translation>
    </message>
    <message id="ads.tip.11">
        <source>win games to earn cups and new badges</source>
        <translation>gagnez des parties pour des coupes et de nouveaux badges</translation>
    </message>
</context>
</TS>
