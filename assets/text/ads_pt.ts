<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="ads.tag">
        <source>Tip</source>
        <translation>Dica</translation>
    </message>
    <message id="ads.banner">
        <source>Tip: {0}</source>
        <translation>Dica: {0}</translation>
    </message>
    <message id="ads.interstitial.title">
        <source>A tip from Pelko</source>
        <translation>Uma dica do Pelko</translation>
    </message>
    <message id="ads.rewarded.title">
        <source>Your reward is coming</source>
        <translation>Sua recompensa está chegando</translation>
    </message>
    <message id="ads.rewarded.earned">
        <source>Reward earned!</source>
        <translation>Recompensa ganha!</translation>
    </message>
    <message id="ads.rewarded.leave">
        <source>Leave without reward</source>
        <translation>Sair sem recompensa</translation>
    </message>
    <message id="ads.rewarded.collect">
        <source>Collect</source>
        <translation>Receber</translation>
    </message>
    <message id="ads.consent.tag">
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message id="ads.consent.title">
        <source>Your choice</source>
        <translation>Sua escolha</translation>
    </message>
    <message id="ads.consent.text">
        <source>Between games, Pelko shows tips where advertisements would be. May they be chosen from how you play?</source>
        <translation>Entre as partidas, o Pelko mostra dicas no lugar dos anúncios. Elas podem ser escolhidas pelo seu jeito de jogar?</translation>
    </message>
    <message id="ads.consent.later">
        <source>Your answer stays on this device. You can change it in the options.</source>
        <translation>Sua resposta fica neste aparelho. Você pode mudá-&#x2060;la nas opções.</translation>
    </message>
    <message id="ads.consent.accept">
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message id="ads.consent.refuse">
        <source>Refuse</source>
        <translation>Recusar</translation>
    </message>
    <message id="ads.tip.0">
        <source>a vortex turns your stars into points</source>
        <translation>um vórtice transforma suas estrelas em pontos</translation>
    </message>
    <message id="ads.tip.1">
        <source>place a letter beside your rival’s to steal them</source>
        <translation>coloque uma letra ao lado das do rival para roubá-&#x2060;las</translation>
    </message>
    <message id="ads.tip.2">
        <source>each stolen letter costs your rival a point</source>
        <translation>cada letra roubada custa um ponto ao rival</translation>
    </message>
    <message id="ads.tip.3">
        <source>cover a star cell to win a star</source>
        <translation>cubra uma casa de estrela para ganhar uma estrela</translation>
    </message>
    <message id="ads.tip.4">
        <source>the first to 25 points wins</source>
        <translation>quem chegar primeiro a 25 pontos vence</translation>
    </message>
    <message id="ads.tip.5">
        <source>stuck? A suggested word shows you a move</source>
        <translation>sem ideias? Uma palavra sugerida mostra uma jogada</translation>
    </message>
    <message id="ads.tip.6">
        <source>the word gauge tells how good your move is</source>
        <translation>o medidor de palavras mostra se sua jogada é boa</translation>
    </message>
    <message id="ads.tip.7">
        <source>rewind takes back the last two moves</source>
        <translation>rebobinar desfaz as duas últimas jogadas</translation>
    </message>
    <message id="ads.tip.8">
        <source>after two passes, the rack is dealt again</source>
        <translation>depois de dois passes, o suporte é distribuído de novo</translation>
    </message>
    <message id="ads.tip.9">
        <source>each letter scores a point, so long words score more</source>
        <translation>palavras longas rendem mais, pois cada letra vale um ponto</translation>
    </message>
    <message id="ads.tip.10">
        <source>a stolen run can be stolen back, so guard it</source>
        <translation>uma sequência roubada pode ser retomada, então proteja-&#x2060;a</translation>
    </message>
    <message id="ads.tip.11">
        <source>win games to earn cups and new badges</source>
        <translation>vença partidas para ganhar taças e conquistar novas insígnias</translation>
    </message>
</context>
</TS>
