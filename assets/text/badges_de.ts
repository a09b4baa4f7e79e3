<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="badge.bronze.0">
        <source>Bronze Novice</source>
        <translation>Bronze-Neuling</translation>
    </message>
    <message id="badge.bronze.1">
        <source>Bronze Scribe</source>
        <translation>Bronze-Talent</translation>
    </message>
    <message id="badge.bronze.2">
        <source>Bronze Poet</source>
        <translation>Bronze-Wortprofi</translation>
    </message>
    <message id="badge.bronze.3">
        <source>Bronze Sage</source>
        <translation>Bronze-Genie</translation>
    </message>
    <message id="badge.bronze.4">
        <source>Bronze Legend</source>
        <translation>Bronze-Legende</translation>
    </message>
    <message id="badge.silver.0">
        <source>Silver Novice</source>
        <translation>Silber-Neuling</translation>
    </message>
    <message id="badge.silver.1">
        <source>Silver Scribe</source>
        <translation>Silber-Talent</translation>
    </message>
    <message id="badge.silver.2">
        <source>Silver Poet</source>
        <translation>Silber-Wortprofi</translation>
    </message>
    <message id="badge.silver.3">
        <source>Silver Sage</source>
        <translation>Silber-Genie</translation>
    </message>
    <message id="badge.silver.4">
        <source>Silver Legend</source>
        <translation>Silber-Legende</translation>
    </message>
    <message id="badge.gold.0">
        <source>Gold Novice</source>
        <translation>Gold-Neuling</translation>
    </message>
    <message id="badge.gold.1">
        <source>Gold Scribe</source>
        <translation>Gold-Talent</translation>
    </message>
    <message id="badge.gold.2">
        <source>Gold Poet</source>
        <translation>Gold-Wortprofi</translation>
    </message>
    <message id="badge.gold.3">
        <source>Gold Sage</source>
        <translation>Gold-Genie</translation>
    </message>
    <message id="badge.gold.4">
        <source>Gold Legend</source>
        <translation>Gold-Legende</translation>
    </message>
    <message id="badge.diamond.0">
        <source>Diamond Novice</source>
        <translation>Diamant-Neuling</translation>
    </message>
    <message id="badge.diamond.1">
        <source>Diamond Scribe</source>
        <translation>Diamant-Talent</translation>
    </message>
    <message id="badge.diamond.2">
        <source>Diamond Poet</source>
        <translation>Diamant-Wortprofi</translation>
    </message>
    <message id="badge.diamond.3">
        <source>Diamond Sage</source>
        <translation>Diamant-Genie</translation>
    </message>
    <message id="badge.diamond.4">
        <source>Diamond Legend</source>
        <translation>Diamant-Legende</translation>
    </message>
</context>
</TS>
