<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="common.continue">
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message id="common.gotIt">
        <source>Got it</source>
        <translation>Ho capito</translation>
    </message>
    <message id="common.points" numerus="yes">
        <source>{0} points</source>
        <translation><numerusform>{0} punto</numerusform><numerusform>{0} punti</numerusform></translation>
    </message>
</context>
</TS>
