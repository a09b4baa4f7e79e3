<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="common.continue">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="common.gotIt">
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message id="common.points" numerus="yes">
        <source>{0} points</source>
        <translation><numerusform>{0} point</numerusform><numerusform>{0} points</numerusform></translation>
    </message>
</context>
</TS>
