<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <location filename="../src/cli/ExportRun.cpp" line="+82"/>
        <source>Game %1: wrote %n %2 to %3</source>
        <extracomment>%2 is &quot;sheet&quot;, &quot;sheets&quot;, &quot;strip&quot; or &quot;strips&quot;.</extracomment>
        <translation>
            <numerusform>Game %1: wrote %n %2 to %3</numerusform>
            <numerusform>Game %1: wrote %n %2 to %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryList</name>
    <message numerus="yes">
        <location filename="../src/cards/EntryList.cpp" line="+192"/>
        <source>The folder has %n picture, but %1 needs at least %2.</source>
        <translation>
            <numerusform>The folder has %n picture, but %1 needs at least %2.</numerusform>
            <numerusform>The folder has %n picture, but %1 needs at least %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The folder has %n pictures, but %1 needs at least %2.</source>
        <translation>
            <numerusform>The folder has %n pictures, but %1 needs at least %2.</numerusform>
            <numerusform>The folder has %n pictures, but %1 needs at least %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The list has %n entry, but %1 needs at least %2.</source>
        <translation>
            <numerusform>The list has %n entry, but %1 needs at least %2.</numerusform>
            <numerusform>The list has %n entry, but %1 needs at least %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The list has %n entries, but %1 needs at least %2.</source>
        <translation>
            <numerusform>The list has %n entries, but %1 needs at least %2.</numerusform>
            <numerusform>The list has %n entries, but %1 needs at least %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FontCoverage</name>
    <message numerus="yes">
        <location filename="../src/sheet/FontCoverage.cpp" line="+202"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameStartDialog</name>
    <message numerus="yes">
        <location filename="../src/start/GameStartDialog.cpp" line="+298"/>
        <source>%1 (%n pictures)</source>
        <translation>
            <numerusform>%1 (%n picture)</numerusform>
            <numerusform>%1 (%n pictures)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message numerus="yes">
        <location filename="../src/game/GameTexts.cpp" line="+19"/>
        <source>%n calls: %1</source>
        <translation>
            <numerusform>%n call: %1</numerusform>
            <numerusform>%n calls: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+66"/>
        <source>%n calls</source>
        <translation>
            <numerusform>%n call</numerusform>
            <numerusform>%n calls</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhonesSwitch</name>
    <message numerus="yes">
        <location filename="../src/caller/PhonesSwitch.cpp" line="+43"/>
        <source>%n phones joined</source>
        <translation>
            <numerusform>%n phone joined</numerusform>
            <numerusform>%n phones joined</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n claims waiting</source>
        <translation>
            <numerusform>%n claim waiting</numerusform>
            <numerusform>%n claims waiting</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureFolder</name>
    <message numerus="yes">
        <location filename="../src/sheet/PictureFolder.cpp" line="+85"/>
        <source>The folder holds %n pictures; a game takes at most %1.</source>
        <translation>
            <numerusform>The folder holds %n picture; a game takes at most %1.</numerusform>
            <numerusform>The folder holds %n pictures; a game takes at most %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RoomMessages</name>
    <message numerus="yes">
        <location filename="../src/room/RoomMessages.cpp" line="+59"/>
        <source>A phone holds %n cards at most.</source>
        <translation>
            <numerusform>A phone holds %n card at most.</numerusform>
            <numerusform>A phone holds %n cards at most.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message numerus="yes">
        <location filename="../src/panel/Window1.cpp" line="+159"/>
        <source>Title 1 (up to %n characters)</source>
        <translation>
            <numerusform>Title 1 (up to %n character)</numerusform>
            <numerusform>Title 1 (up to %n characters)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Title 2 (up to %n characters)</source>
        <translation>
            <numerusform>Title 2 (up to %n character)</numerusform>
            <numerusform>Title 2 (up to %n characters)</numerusform>
        </translation>
    </message>
</context>
</TS>
