<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="badge.bronze.0">
        <source>Bronze Novice</source>
        <translation>Recluta di bronzo</translation>
    </message>
    <message id="badge.bronze.1">
        <source>Bronze Scribe</source>
        <translation>Scriba di bronzo</translation>
    </message>
    <message id="badge.bronze.2">
        <source>Bronze Poet</source>
        <translation>Poeta di bronzo</translation>
    </message>
    <message id="badge.bronze.3">
        <source>Bronze Sage</source>
        <translation>Genio di bronzo</translation>
    </message>
    <message id="badge.bronze.4">
        <source>Bronze Legend</source>
        <translation>Leggenda di bronzo</translation>
    </message>
    <message id="badge.silver.0">
        <source>Silver Novice</source>
        <translation>Recluta d’argento</translation>
    </message>
    <message id="badge.silver.1">
        <source>Silver Scribe</source>
        <translation>Scriba d’argento</translation>
    </message>
    <message id="badge.silver.2">
        <source>Silver Poet</source>
        <translation>Poeta d’argento</translation>
    </message>
    <message id="badge.silver.3">
        <source>Silver Sage</source>
        <translation>Genio d’argento</translation>
    </message>
    <message id="badge.silver.4">
        <source>Silver Legend</source>
        <translation>Leggenda d’argento</translation>
    </message>
    <message id="badge.gold.0">
        <source>Gold Novice</source>
        <translation>Recluta d’oro</translation>
    </message>
    <message id="badge.gold.1">
        <source>Gold Scribe</source>
        <translation>Scriba d’oro</translation>
    </message>
    <message id="badge.gold.2">
        <source>Gold Poet</source>
        <translation>Poeta d’oro</translation>
    </message>
    <message id="badge.gold.3">
        <source>Gold Sage</source>
        <translation>Genio d’oro</translation>
    </message>
    <message id="badge.gold.4">
        <source>Gold Legend</source>
        <translation>Leggenda d’oro</translation>
    </message>
    <message id="badge.diamond.0">
        <source>Diamond Novice</source>
        <translation>Recluta di diamante</translation>
    </message>
    <message id="badge.diamond.1">
        <source>Diamond Scribe</source>
        <translation>Scriba di diamante</translation>
    </message>
    <message id="badge.diamond.2">
        <source>Diamond Poet</source>
        <translation>Poeta di diamante</translation>
    </message>
    <message id="badge.diamond.3">
        <source>Diamond Sage</source>
        <translation>Genio di diamante</translation>
    </message>
    <message id="badge.diamond.4">
        <source>Diamond Legend</source>
        <translation>Leggenda di diamante</translation>
    </message>
</context>
</TS>
