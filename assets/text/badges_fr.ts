<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="badge.bronze.0">
        <source>Bronze Novice</source>
        <translation>Novice de bronze</translation>
    </message>
    <message id="badge.bronze.1">
        <source>Bronze Scribe</source>
        <translation>Scribe de bronze</translation>
    </message>
    <message id="badge.bronze.2">
        <source>Bronze Poet</source>
        <translation>Poète de bronze</translation>
    </message>
    <message id="badge.bronze.3">
        <source>Bronze Sage</source>
        <translation>Sage de bronze</translation>
    </message>
    <message id="badge.bronze.4">
        <source>Bronze Legend</source>
        <translation>Légende de bronze</translation>
    </message>
    <message id="badge.silver.0">
        <source>Silver Novice</source>
        <translation>Novice d’argent</translation>
    </message>
    <message id="badge.silver.1">
        <source>Silver Scribe</source>
        <translation>Scribe d’argent</translation>
    </message>
    <message id="badge.silver.2">
        <source>Silver Poet</source>
        <translation>Poète d’argent</translation>
    </message>
    <message id="badge.silver.3">
        <source>Silver Sage</source>
        <translation>Sage d’argent</translation>
    </message>
    <message id="badge.silver.4">
        <source>Silver Legend</source>
        <translation>Légende d’argent</translation>
    </message>
    <message id="badge.gold.0">
        <source>Gold Novice</source>
        <translation>Novice d’or</translation>
    </message>
    <message id="badge.gold.1">
        <source>Gold Scribe</source>
        <translation>Scribe d’or</translation>
    </message>
    <message id="badge.gold.2">
        <source>Gold Poet</source>
        <translation>Poète d’or</translation>
    </message>
    <message id="badge.gold.3">
        <source>Gold Sage</source>
        <translation>Sage d’or</translation>
    </message>
    <message id="badge.gold.4">
        <source>Gold Legend</source>
        <translation>Légende d’or</translation>
    </message>
    <message id="badge.diamond.0">
        <source>Diamond Novice</source>
        <translation>Novice de diamant</translation>
    </message>
    <message id="badge.diamond.1">
        <source>Diamond Scribe</source>
        <translation>Scribe de diamant</translation>
    </message>
    <message id="badge.diamond.2">
        <source>Diamond Poet</source>
        <translation>Poète de diamant</translation>
    </message>
    <message id="badge.diamond.3">
        <source>Diamond Sage</source>
        <translation>Sage de diamant</translation>
    </message>
    <message id="badge.diamond.4">
        <source>Diamond Legend</source>
        <translation>Légende de diamant</translation>
    </message>
</context>
</TS>
