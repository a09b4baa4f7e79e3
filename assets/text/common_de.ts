<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="common.continue">
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message id="common.gotIt">
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message id="common.points" numerus="yes">
        <source>{0} points</source>
        <translation><numerusform>{0} Punkt</numerusform><numerusform>{0} Punkte</numerusform></translation>
    </message>
</context>
</TS>
