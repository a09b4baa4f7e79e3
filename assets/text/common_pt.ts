<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="common.continue">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="common.gotIt">
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
    <message id="common.points" numerus="yes">
        <source>{0} points</source>
        <translation><numerusform>{0} ponto</numerusform><numerusform>{0} pontos</numerusform></translation>
    </message>
</context>
</TS>
