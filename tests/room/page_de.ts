<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few of the players' page's texts in German, for the front door's test; the last one tries the quoting. -->
<TS version="2.1" language="de">
<context>
    <name>PhonePage</name>
    <message>
        <source>Scan the code on the screen to join.</source>
        <translation>Scannen Sie den Code auf dem Bildschirm, um mitzuspielen.</translation>
    </message>
    <message>
        <source>Card {number}</source>
        <translation>Karte {number}</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen &quot;&lt;/script&gt;\ ✓</translation>
    </message>
</context>
</TS>
