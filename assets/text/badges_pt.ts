<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="badge.bronze.0">
        <source>Bronze Novice</source>
        <translation>Aprendiz de bronze</translation>
    </message>
    <message id="badge.bronze.1">
        <source>Bronze Scribe</source>
        <translation>Escriba de bronze</translation>
    </message>
    <message id="badge.bronze.2">
        <source>Bronze Poet</source>
        <translation>Poeta de bronze</translation>
    </message>
    <message id="badge.bronze.3">
        <source>Bronze Sage</source>
        <translation>Mestre de bronze</translation>
    </message>
    <message id="badge.bronze.4">
        <source>Bronze Legend</source>
        <translation>Lenda de bronze</translation>
    </message>
    <message id="badge.silver.0">
        <source>Silver Novice</source>
        <translation>Aprendiz de prata</translation>
    </message>
    <message id="badge.silver.1">
        <source>Silver Scribe</source>
        <translation>Escriba de prata</translation>
    </message>
    <message id="badge.silver.2">
        <source>Silver Poet</source>
        <translation>Poeta de prata</translation>
    </message>
    <message id="badge.silver.3">
        <source>Silver Sage</source>
        <translation>Mestre de prata</translation>
    </message>
    <message id="badge.silver.4">
        <source>Silver Legend</source>
        <translation>Lenda de prata</translation>
    </message>
    <message id="badge.gold.0">
        <source>Gold Novice</source>
        <translation>Aprendiz de ouro</translation>
    </message>
    <message id="badge.gold.1">
        <source>Gold Scribe</source>
        <translation>Escriba de ouro</translation>
    </message>
    <message id="badge.gold.2">
        <source>Gold Poet</source>
        <translation>Poeta de ouro</translation>
    </message>
    <message id="badge.gold.3">
        <source>Gold Sage</source>
        <translation>Mestre de ouro</translation>
    </message>
    <message id="badge.gold.4">
        <source>Gold Legend</source>
        <translation>Lenda de ouro</translation>
    </message>
    <message id="badge.diamond.0">
        <source>Diamond Novice</source>
        <translation>Aprendiz de diamante</translation>
    </message>
    <message id="badge.diamond.1">
        <source>Diamond Scribe</source>
        <translation>Escriba de diamante</translation>
    </message>
    <message id="badge.diamond.2">
        <source>Diamond Poet</source>
        <translation>Poeta de diamante</translation>
    </message>
    <message id="badge.diamond.3">
        <source>Diamond Sage</source>
        <translation>Mestre de diamante</translation>
    </message>
    <message id="badge.diamond.4">
        <source>Diamond Legend</source>
        <translation>Lenda de diamante</translation>
    </message>
</context>
</TS>
