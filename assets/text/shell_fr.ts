<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="popin.yourTurn">
        <source>Your turn!</source>
        <translation>À vous de jouer !</translation>
    </message>
    <message id="popin.youStart">
        <source>Start with a word through the centre</source>
        <translation>Posez un mot qui passe par le centre</translation>
    </message>
    <message id="popin.youAnswer">
        <source>Add a word to the board</source>
        <translation>Ajoutez un mot au plateau</translation>
    </message>
    <message id="popin.onePoint.title">
        <source>1 letter = 1 point</source>
        <translation>1 lettre = 1 point</translation>
    </message>
    <message id="popin.onePoint">
        <source>Every letter scores for its colour. The first to 25 points wins.</source>
        <translation>Chaque lettre compte pour sa couleur. Le premier à 25 points gagne.</translation>
    </message>
    <message id="popin.stolen.title">
        <source>You’ve been robbed!</source>
        <translation>On vous a volé !</translation>
    </message>
    <message id="popin.stolen">
        <source>The computer used your letters and took their points. Take them back!</source>
        <translation>L’ordinateur a utilisé vos lettres et pris leurs points. Reprenez-les !</translation>
    </message>
    <message id="popin.youStole.title">
        <source>Nice steal!</source>
        <translation>Bien volé !</translation>
    </message>
    <message id="popin.youStole.one" numerus="yes">
        <source>You stole {1} letter and its point. Your score is now {0}.</source>
        <translation><numerusform>Vous avez volé {1} lettre et son point. Votre score passe à {0}.</numerusform><numerusform>Vous avez volé {1} lettres et leurs points. Votre score passe à {0}.</numerusform></translation>
    </message>
    <message id="popin.youStole.many">
        <source>You stole {1} letters and their points. Your score is now {0}.</source>
        <translation>Vous avez volé {1} lettres et leurs points. Votre score passe à {0}.</translation>
    </message>
    <message id="popin.gauge.title">
        <source>Word gauge on</source>
        <translation>Jauge activée</translation>
    </message>
    <message id="popin.gauge">
        <source>For the rest of this game, it shows how good your word is before you play it.</source>
        <translation>Jusqu’à la fin de la partie, elle évalue votre mot avant que vous le jouiez.</translation>
    </message>
    <message id="popin.noSuggestion.title">
        <source>No word found</source>
        <translation>Aucun mot trouvé</translation>
    </message>
    <message id="popin.noSuggestion">
        <source>There is nothing to suggest with these letters. You may pass.</source>
        <translation>Rien à suggérer avec ces lettres. Vous pouvez passer.</translation>
    </message>
    <message id="popin.noAd.title">
        <source>No suggestions left</source>
        <translation>Plus de suggestions</translation>
    </message>
    <message id="popin.noAd">
        <source>No video is ready to earn more. Please try again later.</source>
        <translation>Aucune vidéo n’est prête pour en gagner d’autres. Réessayez plus tard.</translation>
    </message>
    <message id="popin.nice">
        <source>Nice!</source>
        <translation>Joli !</translation>
    </message>
    <message id="popin.great">
        <source>Great!</source>
        <translation>Bravo !</translation>
    </message>
    <message id="popin.superb">
        <source>Superb!</source>
        <translation>Superbe !</translation>
    </message>
    <message id="popin.amazing">
        <source>Amazing!</source>
        <translation>Incroyable !</translation>
    </message>
    <message id="popin.legendary">
        <source>Legendary!</source>
        <translation>Légendaire !</translation>
    </message>
    <message id="popin.lettersStolen">
        <source>letters stolen</source>
        <translation>lettres volées</translation>
    </message>
    <message id="popin.versus">
        <source>vs</source>
        <translation>vs</translation>
    </message>
    <message id="popin.you">
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message id="popin.computer">
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message id="popin.goal">
        <source>First to 25 points wins</source>
        <translation>Le premier à 25 points gagne</translation>
    </message>
    <message id="tutorial.title">
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message id="tutorial.word">
        <source>WORD</source>
        <translation>MOTS</translation>
    </message>
    <message id="tutorial.rules">
        <source>Make words with the letters of the rack.
Lay letters next to the computer’s to steal them.
The first to 25 points wins.</source>
        <translation>Formez des mots avec les lettres du chevalet.
Posez vos lettres contre celles de l’ordinateur pour les voler.
Le premier à 25 points gagne.</translation>
    </message>
    <message id="options.title">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="options.mute">
        <source>Mute sounds</source>
        <translation>Couper les sons</translation>
    </message>
    <message id="options.darkMode">
        <source>Dark mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message id="options.privacy">
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message id="options.consent">
        <source>Advertising consent</source>
        <translation>Consentement publicitaire</translation>
    </message>
</context>
</TS>
