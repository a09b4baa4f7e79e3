<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="ads.tag">
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message id="ads.banner">
        <source>Tip: {0}</source>
        <translation>Tip: {0}</translation>
    </message>
    <message id="ads.interstitial.title">
        <source>A tip from Pelko</source>
        <translation>A tip from Pelko</translation>
    </message>
    <message id="ads.rewarded.title">
        <source>Your reward is coming</source>
        <translation>Your reward is coming</translation>
    </message>
    <message id="ads.rewarded.earned">
        <source>Reward earned!</source>
        <translation>Reward earned!</translation>
    </message>
    <message id="ads.rewarded.leave">
        <source>Leave without reward</source>
        <translation>Leave without reward</translation>
    </message>
    <message id="ads.rewarded.collect">
        <source>Collect</source>
        <translation>Collect</translation>
    </message>
    <message id="ads.consent.tag">
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message id="ads.consent.title">
        <source>Your choice</source>
        <translation>Your choice</translation>
    </message>
    <message id="ads.consent.text">
        <source>Between games, Pelko shows tips where advertisements would be. May they be chosen from how you play?</source>
        <translation>Between games, Pelko shows tips where advertisements would be. May they be chosen from how you play?</translation>
    </message>
    <message id="ads.consent.later">
        <source>Your answer stays on this device. You can change it in the options.</source>
        <translation>Your answer stays on this device. You can change it in the options.</translation>
    </message>
    <message id="ads.consent.accept">
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message id="ads.consent.refuse">
        <source>Refuse</source>
        <translation>Refuse</translation>
    </message>
    <message id="ads.tip.0">
        <source>a vortex turns your stars into points</source>
        <translation>a vortex turns your stars into points</translation>
    </message>
    <message id="ads.tip.1">
        <source>place a letter beside your rival’s to steal them</source>
        <translation>place a letter beside your rival’s to steal them</translation>
    </message>
    <message id="ads.tip.2">
        <source>each stolen letter costs your rival a point</source>
        <translation>each stolen letter costs your rival a point</translation>
    </message>
    <message id="ads.tip.3">
        <source>cover a star cell to win a star</source>
        <translation>cover a star cell to win a star</translation>
    </message>
    <message id="ads.tip.4">
        <source>the first to 25 points wins</source>
        <translation>the first to 25 points wins</translation>
    </message>
    <message id="ads.tip.5">
        <source>stuck? A suggested word shows you a move</source>
        <translation>stuck? A suggested word shows you a move</translation>
    </message>
    <message id="ads.tip.6">
        <source>the word gauge tells how good your move is</source>
        <translation>the word gauge tells how good your move is</translation>
    </message>
    <message id="ads.tip.7">
        <source>rewind takes back the last two moves</source>
        <translation>rewind takes back the last two moves</translation>
    </message>
    <message id="ads.tip.8">
        <source>after two passes, the rack is dealt again</source>
        <translation>after two passes, the rack is dealt again</translation>
    </message>
    <message id="ads.tip.9">
        <source>each letter scores a point, so long words score more</source>
        <translation>each letter scores a point, so long words score more</translation>
    </message>
    <message id="ads.tip.10">
        <source>a stolen run can be stolen back, so guard it</source>
        <translation>a stolen run can be stolen back, so guard it</translation>
    </message>
    <message id="ads.tip.11">
        <source>win games to earn cups and new badges</source>
        <translation>win games to earn cups and new badges</translation>
    </message>
</context>
</TS>
