<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="badge.bronze.0">
        <source>Bronze Novice</source>
        <translation>Bronze Novice</translation>
    </message>
    <message id="badge.bronze.1">
        <source>Bronze Scribe</source>
        <translation>Bronze Scribe</translation>
    </message>
    <message id="badge.bronze.2">
        <source>Bronze Poet</source>
        <translation>Bronze Poet</translation>
    </message>
    <message id="badge.bronze.3">
        <source>Bronze Sage</source>
        <translation>Bronze Sage</translation>
    </message>
    <message id="badge.bronze.4">
        <source>Bronze Legend</source>
        <translation>Bronze Legend</translation>
    </message>
    <message id="badge.silver.0">
        <source>Silver Novice</source>
        <translation>Silver Novice</translation>
    </message>
    <message id="badge.silver.1">
        <source>Silver Scribe</source>
        <translation>Silver Scribe</translation>
    </message>
    <message id="badge.silver.2">
        <source>Silver Poet</source>
        <translation>Silver Poet</translation>
    </message>
    <message id="badge.silver.3">
        <source>Silver Sage</source>
        <translation>Silver Sage</translation>
    </message>
    <message id="badge.silver.4">
        <source>Silver Legend</source>
        <translation>Silver Legend</translation>
    </message>
    <message id="badge.gold.0">
        <source>Gold Novice</source>
        <translation>Gold Novice</translation>
    </message>
    <message id="badge.gold.1">
        <source>Gold Scribe</source>
        <translation>Gold Scribe</translation>
    </message>
    <message id="badge.gold.2">
        <source>Gold Poet</source>
        <translation>Gold Poet</translation>
    </message>
    <message id="badge.gold.3">
        <source>Gold Sage</source>
        <translation>Gold Sage</translation>
    </message>
    <message id="badge.gold.4">
        <source>Gold Legend</source>
        <translation>Gold Legend</translation>
    </message>
    <message id="badge.diamond.0">
        <source>Diamond Novice</source>
        <translation>Diamond Novice</translation>
    </message>
    <message id="badge.diamond.1">
        <source>Diamond Scribe</source>
        <translation>Diamond Scribe</translation>
    </message>
    <message id="badge.diamond.2">
        <source>Diamond Poet</source>
        <translation>Diamond Poet</translation>
    </message>
    <message id="badge.diamond.3">
        <source>Diamond Sage</source>
        <translation>Diamond Sage</translation>
    </message>
    <message id="badge.diamond.4">
        <source>Diamond Legend</source>
        <translation>Diamond Legend</translation>
    </message>
</context>
</TS>
