<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AdventureDiff</name>
    <message>
        <source>Carrot</source>
        <translation>Karotte</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablette</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>Repair kit</source>
        <translation>Reparaturset</translation>
    </message>
    <message>
        <source>Antivirus</source>
        <translation>Virenschutz</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Laser beam</source>
        <translation>Laserstrahl</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wein</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Dschinn</translation>
    </message>
    <message>
        <source>Destroy kit</source>
        <translation>Zerstörungsset</translation>
    </message>
    <message>
        <source>Self-destr. virus</source>
        <translation>Selbstzerst.-Virus</translation>
    </message>
    <message>
        <source>Yellow cross hatch</source>
        <translation>Gelbe Kreuzschraffur</translation>
    </message>
    <message>
        <source>Aqua cross hatch</source>
        <translation>Türkise Kreuzschraffur</translation>
    </message>
    <message>
        <source>code %1</source>
        <extracomment>%1 is a cell code number, 0 to 255</extracomment>
        <translation>Zellcode %1</translation>
    </message>
    <message>
        <source>%1 v%2</source>
        <extracomment>%1 is a cell&apos;s name, %2 its variant number (&quot;Breakable v5&quot;)</extracomment>
        <translation>%1 V%2</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>how much of a speciality or of letters a level has</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>%1 is a text field&apos;s name (&quot;title&quot;): its bytes are told, not its text</extracomment>
        <translation>%1-Bytes</translation>
    </message>
    <message>
        <source>%1 byte %2:</source>
        <extracomment>%1 is &quot;padding&quot; or &quot;reserved&quot;, %2 the byte&apos;s offset in the record</extracomment>
        <translation>%1, Byte %2:</translation>
    </message>
    <message>
        <source>cell (%1,%2)</source>
        <extracomment>%1 is the column, %2 the row</extracomment>
        <translation>Zelle (%1,%2)</translation>
    </message>
    <message>
        <source>letter %1</source>
        <extracomment>%1 is a letter&apos;s name (&quot;Carrot&quot;)</extracomment>
        <translation>Buchstabe %1</translation>
    </message>
    <message>
        <source>letter %1</source>
        <comment>number</comment>
        <extracomment>%1 is the number of a letter flag that has no name</extracomment>
        <translation>Buchstabe %1</translation>
    </message>
    <message>
        <source>element %1</source>
        <extracomment>%1 is an element&apos;s number, 1 to 18</extracomment>
        <translation>Element %1</translation>
    </message>
    <message>
        <source>normal</source>
        <extracomment>a level&apos;s type</extracomment>
        <translation>normal</translation>
    </message>
    <message>
        <source>bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>an element or letter flag</extracomment>
        <translation>aus</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>on (byte %1)</source>
        <translation>ein (Byte %1)</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>number of levels</source>
        <translation>Anzahl der Level</translation>
    </message>
    <message>
        <source>padding</source>
        <translation>Auffüllung</translation>
    </message>
    <message>
        <source>type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>reserviert</translation>
    </message>
    <message>
        <source>speciality</source>
        <translation>Besonderheit</translation>
    </message>
    <message>
        <source>letter appearance</source>
        <translation>Buchstabenhäufigkeit</translation>
    </message>
    <message>
        <source>start speed</source>
        <translation>Startgeschwindigkeit</translation>
    </message>
    <message>
        <source>end speed</source>
        <translation>Endgeschwindigkeit</translation>
    </message>
    <message>
        <source>next elements</source>
        <translation>nächste Elemente</translation>
    </message>
    <message>
        <source>speed increase lines</source>
        <translation>Zeilen bis zur Beschleunigung</translation>
    </message>
    <message>
        <source>lines to finish</source>
        <translation>Zeilen bis Levelende</translation>
    </message>
    <message>
        <source>seconds to finish</source>
        <translation>Sekunden bis Levelende</translation>
    </message>
    <message>
        <source>P1 source</source>
        <translation>P1-Quelle</translation>
    </message>
    <message>
        <source>second marker</source>
        <translation>zweite Markierung</translation>
    </message>
    <message>
        <source>high score</source>
        <translation>Highscore</translation>
    </message>
    <message>
        <source>header</source>
        <extracomment>the part of the record before the levels</extracomment>
        <translation>Kopfdaten</translation>
    </message>
    <message>
        <source>level %1</source>
        <extracomment>%1 is a level&apos;s number</extracomment>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>high score %1</source>
        <extracomment>%1 is the place in the high score table</extracomment>
        <translation>Highscore %1</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>the reserved bytes at the end of the record</extracomment>
        <translation>Ende</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n cells changed</source>
        <extracomment>%1 is the place (&quot;level 3&quot;); always more than 20 cells</extracomment>
        <translation>
            <numerusform>%1: %n Zelle geändert</numerusform>
            <numerusform>%1: %n Zellen geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3</source>
        <extracomment>%1 is the place (&quot;high score 2&quot;), %2 the value before, %3 after</extracomment>
        <translation>%1: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1: %2 %3 -&gt; %4</source>
        <extracomment>%1 is the place (&quot;level 3&quot;), %2 the field (&quot;start speed&quot;), %3 the value before, %4 after</extracomment>
        <translation>%1: %2 %3 -&gt; %4</translation>
    </message>
    <message>
        <source>cells</source>
        <extracomment>the field of a line that sums up a level&apos;s changed cells</extracomment>
        <translation>Zellen</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>after a shortened list of differences</extracomment>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>conflict: %1: ours %2, theirs %3</source>
        <extracomment>%1 is the place (&quot;high score 2&quot;), %2 our value, %3 theirs</extracomment>
        <translation>Konflikt: %1: unsere %2, deren %3</translation>
    </message>
    <message>
        <source>conflict: %1: %2 ours %3, theirs %4</source>
        <extracomment>%1 is the place (&quot;level 3&quot;), %2 the field (&quot;cell (12,7)&quot;), %3 our value, %4 theirs</extracomment>
        <translation>Konflikt: %1: %2 unsere %3, deren %4</translation>
    </message>
</context>
<context>
    <name>AdventureJson</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is where in the JSON the problem is (&quot;levels[3].title&quot;), %2 the problem</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>Objekt erwartet</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot;</source>
        <translation>&quot;%1&quot; erwartet</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>expected a whole number</source>
        <translation>ganze Zahl erwartet</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2</source>
        <translation>ganze Zahl von %1 bis %2 erwartet</translation>
    </message>
    <message>
        <source>expected one of %1 or a number</source>
        <translation>einer der Werte %1 oder eine Zahl erwartet</translation>
    </message>
    <message>
        <source>expected %1 hexadecimal digits</source>
        <translation>%1 Hexadezimalziffern erwartet</translation>
    </message>
    <message>
        <source>expected text</source>
        <translation>Text erwartet</translation>
    </message>
    <message>
        <source>has a character the code page cannot hold</source>
        <translation>enthält ein Zeichen, das die Codepage nicht darstellen kann</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>only for a full text</source>
        <translation>nur bei vollständigem Text</translation>
    </message>
    <message>
        <source>expected a list of numbers</source>
        <translation>Liste von Zahlen erwartet</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number from 1 to %2</source>
        <translation>&apos;%1&apos; ist keine Zahl von 1 bis %2</translation>
    </message>
    <message>
        <source>expected [column, row]</source>
        <translation>[Spalte, Zeile] erwartet</translation>
    </message>
    <message>
        <source>expected %1 rows</source>
        <translation>%1 Zeilen erwartet</translation>
    </message>
    <message>
        <source>expected %1 characters</source>
        <translation>%1 Zeichen erwartet</translation>
    </message>
    <message>
        <source>is %1 at the place of level %2</source>
        <extracomment>%1 is the number found, %2 the level number expected there</extracomment>
        <translation>ist %1 an der Stelle von Level %2</translation>
    </message>
    <message>
        <source>expected hexadecimal digits</source>
        <translation>Hexadezimalziffern erwartet</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a cell mark</source>
        <translation>&apos;%1&apos; ist keine Zellmarkierung</translation>
    </message>
    <message>
        <source>this is one level, not a whole adventure</source>
        <translation>das ist ein einzelnes Level, kein ganzes Abenteuer</translation>
    </message>
    <message>
        <source>expected %1 levels</source>
        <translation>%1 Level erwartet</translation>
    </message>
    <message>
        <source>expected %1 entries</source>
        <translation>%1 Einträge erwartet</translation>
    </message>
    <message>
        <source>nested more than %1 deep; an adventure&apos;s form nests 4 deep</source>
        <translation>tiefer als %1 Ebenen verschachtelt; die Form eines Abenteuers ist 4 Ebenen tief</translation>
    </message>
    <message>
        <source>more than %1 lists and objects; an adventure&apos;s form has 743</source>
        <translation>mehr als %1 Listen und Objekte; die Form eines Abenteuers hat 743</translation>
    </message>
    <message>
        <source>a list or object of more than %1 entries; an adventure&apos;s largest holds 100</source>
        <translation>eine Liste oder ein Objekt mit mehr als %1 Einträgen; das größte eines Abenteuers hat 100</translation>
    </message>
    <message>
        <source>more than %1 values; an adventure&apos;s form holds about 8,500</source>
        <translation>mehr als %1 Werte; die Form eines Abenteuers hat etwa 8.500</translation>
    </message>
    <message>
        <source>larger than %1 bytes; an adventure&apos;s JSON form is about half a megabyte</source>
        <translation>größer als %1 Bytes; die JSON-Form eines Abenteuers ist etwa ein halbes Megabyte groß</translation>
    </message>
    <message>
        <source>not JSON at offset %1: %2</source>
        <extracomment>%1 is a byte offset, %2 what the JSON reader found wrong</extracomment>
        <translation>kein JSON bei Offset %1: %2</translation>
    </message>
    <message>
        <source>%1: the key appears more than once</source>
        <extracomment>%1 is a JSON key</extracomment>
        <translation>%1: der Schlüssel kommt mehrfach vor</translation>
    </message>
    <message>
        <source>%1: %2 is not from 0 to %3</source>
        <extracomment>%1 is a JSON key, %2 its value, %3 the largest allowed</extracomment>
        <translation>%1: %2 liegt nicht zwischen 0 und %3</translation>
    </message>
    <message>
        <source>titleLength: a title holds at most 30 characters</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>titleLength: ein Titel hat höchstens 30 Zeichen</translation>
    </message>
    <message>
        <source>p1Source: not a cell of the grid</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>p1Source: keine Zelle des Rasters</translation>
    </message>
    <message>
        <source>secondMarker: not a cell of the grid</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>secondMarker: keine Zelle des Rasters</translation>
    </message>
    <message>
        <source>elementBytes: a flag is 0 or 1</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>elementBytes: ein Schalter ist 0 oder 1</translation>
    </message>
    <message>
        <source>letterBytes: a flag is 0 or 1</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>letterBytes: ein Schalter ist 0 oder 1</translation>
    </message>
    <message>
        <source>this is a whole adventure, not one level</source>
        <translation>das ist ein ganzes Abenteuer, kein einzelnes Level</translation>
    </message>
    <message>
        <source>this is a whole adventure, not a list of levels</source>
        <translation>das ist ein ganzes Abenteuer, keine Liste von Leveln</translation>
    </message>
    <message>
        <source>expected 1 to %1 levels</source>
        <translation>1 bis %1 Level erwartet</translation>
    </message>
</context>
<context>
    <name>CellBlock</name>
    <message>
        <source>not a block of cells</source>
        <translation>kein Zellenblock</translation>
    </message>
    <message>
        <source>%1: unknown key</source>
        <extracomment>%1 is a JSON key</extracomment>
        <translation>%1: unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>format: not &quot;%1&quot;</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>format: nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>version: only %1 is known</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>version: nur %1 ist bekannt</translation>
    </message>
    <message>
        <source>width: a whole number from 1 to %1</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>width: eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>height: a whole number from 1 to %1</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>height: eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>cells: expected %1 rows</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>cells: %1 Zeilen erwartet</translation>
    </message>
    <message>
        <source>cells[%1]: expected %2 cells</source>
        <extracomment>%1 is a row&apos;s index; &quot;cells&quot; is a JSON key</extracomment>
        <translation>cells[%1]: %2 Zellen erwartet</translation>
    </message>
    <message>
        <source>%1: expected {&quot;code&quot;: C, &quot;variant&quot;: V}</source>
        <extracomment>%1 is where in the block (&quot;cells[2][5]&quot;); the JSON stays as it is</extracomment>
        <translation>%1: {&quot;code&quot;: C, &quot;variant&quot;: V} erwartet</translation>
    </message>
    <message>
        <source>%1: code: a whole number from 0 to 255</source>
        <extracomment>%1 is where in the block (&quot;cells[2][5]&quot;); &quot;code&quot; is a JSON key</extracomment>
        <translation>%1: code: eine ganze Zahl von 0 bis 255</translation>
    </message>
    <message>
        <source>%1: variant: a whole number from 0 to %2</source>
        <extracomment>%1 is where in the block (&quot;cells[2][5]&quot;), %2 the last variant; &quot;variant&quot; is a JSON key</extracomment>
        <translation>%1: variant: eine ganze Zahl von 0 bis %2</translation>
    </message>
    <message>
        <source>p1Source: not a cell of the block</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>p1Source: keine Zelle des Blocks</translation>
    </message>
</context>
<context>
    <name>CellCodes</name>
    <message>
        <source>Solid</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Breakable</source>
        <translation>Brechbar</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Carrot</source>
        <translation>Karotte</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablette</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>Repair kit</source>
        <translation>Reparaturset</translation>
    </message>
    <message>
        <source>Antivirus</source>
        <translation>Virenschutz</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Laser beam</source>
        <translation>Laserstrahl</translation>
    </message>
    <message>
        <source>Magnif. glass</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wein</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Dschinn</translation>
    </message>
    <message>
        <source>Destroy kit</source>
        <translation>Zerstörungsset</translation>
    </message>
    <message>
        <source>Self-destr. virus</source>
        <translation>Selbstzerst.-Virus</translation>
    </message>
    <message>
        <source>P1 source</source>
        <translation>P1-Quelle</translation>
    </message>
</context>
<context>
    <name>CellDescription</name>
    <message>
        <source>Yellow cross hatch (code 17)</source>
        <translation>Gelbe Kreuzschraffur (Zellcode 17)</translation>
    </message>
    <message>
        <source>Aqua cross hatch (code 18)</source>
        <translation>Türkise Kreuzschraffur (Zellcode 18)</translation>
    </message>
    <message>
        <source>Code %1</source>
        <extracomment>%1 is a cell code number, 0 to 255</extracomment>
        <translation>Zellcode %1</translation>
    </message>
    <message>
        <source>%1, variant %2</source>
        <extracomment>%1 is &quot;Breakable&quot;, %2 the variant number</extracomment>
        <translation>%1, Variante %2</translation>
    </message>
    <message>
        <source>%1 (P1 source marker)</source>
        <extracomment>%1 is what the cell holds (&quot;Solid&quot;)</extracomment>
        <translation>%1 (Markierung der P1-Quelle)</translation>
    </message>
    <message>
        <source>%1 (second marker)</source>
        <extracomment>%1 is what the cell holds (&quot;Solid&quot;)</extracomment>
        <translation>%1 (zweite Markierung)</translation>
    </message>
</context>
<context>
    <name>CellItems</name>
    <message>
        <source>Code %1</source>
        <extracomment>%1 is a cell code number, 0 to 255; a person may type it back</extracomment>
        <translation>Zellcode %1</translation>
    </message>
</context>
<context>
    <name>CellSearch</name>
    <message>
        <source>There are no levels to look in.</source>
        <translation>Es gibt keine Level zum Durchsuchen.</translation>
    </message>
    <message>
        <source>There is no level %1: levels are numbered 1 to %2.</source>
        <extracomment>%1 is the level asked for, %2 the last level number (100)</extracomment>
        <translation>Es gibt kein Level %1: Die Level sind von 1 bis %2 nummeriert.</translation>
    </message>
    <message>
        <source>The cells to look in lie outside the grid.</source>
        <translation>Die zu durchsuchenden Zellen liegen außerhalb des Rasters.</translation>
    </message>
    <message>
        <source>Only Breakable cells have a variant to look for.</source>
        <translation>Nur brechbare Zellen haben eine Variante, nach der gesucht werden kann.</translation>
    </message>
    <message>
        <source>Only Breakable cells take a variant.</source>
        <translation>Nur brechbare Zellen haben eine Variante.</translation>
    </message>
    <message>
        <source>A Breakable variant is from %1 to %2.</source>
        <extracomment>%1 and %2 are the first and last variant numbers</extracomment>
        <translation>Eine Variante von Brechbar liegt zwischen %1 und %2.</translation>
    </message>
    <message numerus="yes">
        <source>Only one cell of a level can become the P1 source; level %1 has %n matching cells here.</source>
        <extracomment>%1 is a level&apos;s number; %n (always 2 or more) its matching cells</extracomment>
        <translation>
            <numerusform>Nur eine Zelle eines Levels kann die P1-Quelle werden; Level %1 hat hier %n passende Zelle.</numerusform>
            <numerusform>Nur eine Zelle eines Levels kann die P1-Quelle werden; Level %1 hat hier %n passende Zellen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>The file name holds bytes that are not text and cannot be kept exactly; rename the file</source>
        <translation>Der Dateiname enthält Bytes, die kein Text sind und nicht genau erhalten werden können; benennen Sie die Datei um</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Zu viele symbolische Links</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number</extracomment>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Platz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>is a folder</source>
        <extracomment>follows a file&apos;s name: &quot;FILE is a folder&quot;</extracomment>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>file size limit exceeded</source>
        <translation>Dateigrößenbeschränkung überschritten</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>larger than %1 bytes; an adventure&apos;s JSON form is about half a megabyte</source>
        <extracomment>follows a file&apos;s name; %1 is the largest size read, in bytes</extracomment>
        <translation>größer als %1 Bytes; die JSON-Form eines Abenteuers ist etwa ein halbes Megabyte groß</translation>
    </message>
    <message>
        <source>The file was changed by another program</source>
        <translation>Die Datei wurde von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>%1; the file&apos;s earlier content is kept in %2</source>
        <extracomment>%1 is the reason the write failed, %2 the backup file&apos;s path</extracomment>
        <translation>%1; der frühere Inhalt der Datei liegt in %2</translation>
    </message>
    <message>
        <source>The backup cannot be read</source>
        <translation>Die Sicherungskopie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The backup is damaged</source>
        <translation>Die Sicherungskopie ist beschädigt</translation>
    </message>
    <message>
        <source>Not an ordinary file (a named pipe)</source>
        <translation>Keine gewöhnliche Datei (eine benannte Pipe)</translation>
    </message>
    <message>
        <source>Not an ordinary file (a socket)</source>
        <translation>Keine gewöhnliche Datei (ein Socket)</translation>
    </message>
    <message>
        <source>Not an ordinary file (a device)</source>
        <translation>Keine gewöhnliche Datei (ein Gerät)</translation>
    </message>
    <message>
        <source>Not an ordinary file (not a file)</source>
        <translation>Keine gewöhnliche Datei (keine Datei)</translation>
    </message>
    <message>
        <source>Not an ordinary folder (a symbolic link)</source>
        <translation>Kein gewöhnlicher Ordner (ein symbolischer Link)</translation>
    </message>
    <message>
        <source>Not an ordinary file (a symbolic link)</source>
        <translation>Keine gewöhnliche Datei (ein symbolischer Link)</translation>
    </message>
    <message>
        <source>Not an ordinary file (a folder)</source>
        <translation>Keine gewöhnliche Datei (ein Ordner)</translation>
    </message>
</context>
<context>
    <name>LevelChart</name>
    <message>
        <source>Level</source>
        <extracomment>the title of the chart&apos;s level axis</extracomment>
        <translation>Level</translation>
    </message>
    <message>
        <source>level %1: %2 %3 (far out)</source>
        <extracomment>%1 is a level&apos;s number, %2 the chart&apos;s caption (&quot;Breakable&quot;), %3 the value, far from its neighbours&apos;</extracomment>
        <translation>Level %1: %2 %3 (Ausreißer)</translation>
    </message>
    <message>
        <source>level %1: %2 %3</source>
        <extracomment>%1 is a level&apos;s number, %2 the chart&apos;s caption (&quot;Breakable&quot;), %3 the value</extracomment>
        <translation>Level %1: %2 %3</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>one level in the list of a chart&apos;s values: %1 is the level&apos;s number, %2 its value</extracomment>
        <translation>Level %1: %2</translation>
    </message>
    <message>
        <source>level %1: %2 (far out)</source>
        <extracomment>the same for a value far from its neighbours&apos;</extracomment>
        <translation>Level %1: %2 (Ausreißer)</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>between the levels of the list</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 by level: no levels.</source>
        <extracomment>%1 is the chart&apos;s caption (&quot;Start speed&quot;)</extracomment>
        <translation>%1 je Level: keine Level.</translation>
    </message>
    <message>
        <source>%1 by level: %2.</source>
        <extracomment>%1 is the chart&apos;s caption (&quot;Start speed&quot;), %2 the list of levels and their values</extracomment>
        <translation>%1 je Level: %2.</translation>
    </message>
    <message>
        <source>%1 Level %2 is on show.</source>
        <extracomment>%1 is the description so far, %2 the number of the level on show</extracomment>
        <translation>%1 Level %2 wird angezeigt.</translation>
    </message>
</context>
<context>
    <name>LevelList</name>
    <message>
        <source>, </source>
        <extracomment>joins the numbers of a list of levels but the last: &quot;2, 3&quot; in &quot;2, 3 and 5&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>%1 is the list of level numbers but the last (&quot;2, 3&quot;), %2 the last (&quot;5&quot;)</extracomment>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>LevelSettings</name>
    <message>
        <source>There are no levels to change.</source>
        <translation>Es gibt keine Level zum Ändern.</translation>
    </message>
    <message>
        <source>There is no level %1: levels are numbered 1 to %2.</source>
        <extracomment>%1 is the level asked for, %2 the last level number (100)</extracomment>
        <translation>Es gibt kein Level %1: Die Level sind von 1 bis %2 nummeriert.</translation>
    </message>
    <message>
        <source>The level type must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>Der Leveltyp muss zwischen 0 und %1 liegen, nicht %2.</translation>
    </message>
    <message>
        <source>The start speed must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>Die Startgeschwindigkeit muss zwischen 0 und %1 liegen, nicht %2.</translation>
    </message>
    <message>
        <source>The end speed must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>Die Endgeschwindigkeit muss zwischen 0 und %1 liegen, nicht %2.</translation>
    </message>
    <message>
        <source>Next elements must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>Die nächsten Elemente müssen zwischen 0 und %1 liegen, nicht %2.</translation>
    </message>
    <message>
        <source>The speciality must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>Die Besonderheit muss zwischen 0 und %1 liegen, nicht %2.</translation>
    </message>
    <message>
        <source>The letter appearance must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>Die Buchstabenhäufigkeit muss zwischen 0 und %1 liegen, nicht %2.</translation>
    </message>
</context>
<context>
    <name>LevelStats</name>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>The level&apos;s number.</source>
        <translation>Die Nummer des Levels.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>The level&apos;s title.</source>
        <translation>Der Titel des Levels.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Normal level (goal in lines) or bonus level (goal in seconds).</source>
        <translation>Normales Level (Vorgabe in Zeilen) oder Bonuslevel (Vorgabe in Sekunden).</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Lines to finish a normal level, seconds to finish a bonus level.</source>
        <translation>Zeilen bis zum Ende eines normalen Levels, Sekunden bis zum Ende eines Bonuslevels.</translation>
    </message>
    <message>
        <source>Start speed</source>
        <translation>Startgeschwindigkeit</translation>
    </message>
    <message>
        <source>Game speed at the start, 0 to 16.</source>
        <translation>Spielgeschwindigkeit am Anfang, 0 bis 16.</translation>
    </message>
    <message>
        <source>End speed</source>
        <translation>Endgeschwindigkeit</translation>
    </message>
    <message>
        <source>Game speed at the end, 0 to 16.</source>
        <translation>Spielgeschwindigkeit am Ende, 0 bis 16.</translation>
    </message>
    <message>
        <source>Speed rise lines</source>
        <translation>Zeilen je Stufe</translation>
    </message>
    <message>
        <source>The game speeds up every this many lines.</source>
        <translation>Das Spiel wird alle so vielen Zeilen schneller.</translation>
    </message>
    <message>
        <source>Next elements</source>
        <translation>Nächste Elemente</translation>
    </message>
    <message>
        <source>How many coming elements are previewed.</source>
        <translation>Wie viele kommende Elemente vorab gezeigt werden.</translation>
    </message>
    <message>
        <source>Speciality</source>
        <translation>Besonderheit</translation>
    </message>
    <message>
        <source>Theme speciality: None, Low, Medium or High.</source>
        <translation>Besonderheit des Themas: Keine, Niedrig, Mittel oder Hoch.</translation>
    </message>
    <message>
        <source>Letter appearance</source>
        <translation>Buchstabenhäufigkeit</translation>
    </message>
    <message>
        <source>How often letters appear: None, Low, Medium or High.</source>
        <translation>Wie oft Buchstaben erscheinen: Keine, Niedrig, Mittel oder Hoch.</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>How many of the 18 elements take part.</source>
        <translation>Wie viele der 18 Elemente mitspielen.</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>How many of the 14 letter flags are set (the 12 letters of the Letters tab and two without a box).</source>
        <translation>Wie viele der 14 Buchstabenschalter gesetzt sind (die 12 Buchstaben der Registerkarte Buchstaben und zwei ohne Kästchen).</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Solid cells in the grid.</source>
        <translation>Feste Zellen im Raster.</translation>
    </message>
    <message>
        <source>Breakable</source>
        <translation>Brechbar</translation>
    </message>
    <message>
        <source>Breakable cells in the grid.</source>
        <translation>Brechbare Zellen im Raster.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Background cells in the grid.</source>
        <translation>Hintergrundzellen im Raster.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Clear cells in the grid.</source>
        <translation>Leere Zellen im Raster.</translation>
    </message>
    <message>
        <source>Letter cells</source>
        <translation>Buchstabenzellen</translation>
    </message>
    <message>
        <source>Cells holding one of the twelve letters.</source>
        <translation>Zellen mit einem der zwölf Buchstaben.</translation>
    </message>
    <message>
        <source>P1 source</source>
        <translation>P1-Quelle</translation>
    </message>
    <message>
        <source>Cells holding the P1 source.</source>
        <translation>Zellen mit der P1-Quelle.</translation>
    </message>
    <message>
        <source>Other cells</source>
        <translation>Andere Zellen</translation>
    </message>
    <message>
        <source>Cells with a code no drawing item writes (0, 17, 18, 20 to 255).</source>
        <translation>Zellen mit einem Code, den kein Zeichenelement schreibt (0, 17, 18, 20 bis 255).</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>What would stop a Save of this level.</source>
        <translation>Was das Speichern dieses Levels verhindern würde.</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>how much of a speciality or of letters a level has</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>%1 (unknown)</source>
        <translation>%1 (unbekannt)</translation>
    </message>
    <message>
        <source>Normal level</source>
        <translation>Normales Level</translation>
    </message>
    <message>
        <source>Bonus level</source>
        <translation>Bonuslevel</translation>
    </message>
</context>
<context>
    <name>OutsideChanges</name>
    <message>
        <source>(none)</source>
        <extracomment>under a heading of changes: there are none</extracomment>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Changed in the file by another program:</source>
        <translation>In der Datei von einem anderen Programm geändert:</translation>
    </message>
    <message>
        <source>(the file cannot be read as an adventure: %1)</source>
        <extracomment>%1 is why the file cannot be read</extracomment>
        <translation>(die Datei kann nicht als Abenteuer gelesen werden: %1)</translation>
    </message>
    <message>
        <source>Your unsaved changes:</source>
        <translation>Ihre ungespeicherten Änderungen:</translation>
    </message>
    <message>
        <source>The file against your work (which changes are whose is not known here):</source>
        <translation>Die Datei im Vergleich zu Ihrer Arbeit (welche Änderungen von wem stammen, ist hier nicht bekannt):</translation>
    </message>
</context>
<context>
    <name>QDockWidget</name>
    <message>
        <source>Float</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Undocks and re-attaches the dock widget</source>
        <translation>Löst das Dock-Widget und verankert es wieder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the dock widget</source>
        <translation>Schließt das Dock-Widget</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RecordSize</name>
    <message>
        <source>,</source>
        <comment>thousands separator</comment>
        <extracomment>Groups the digits of a byte count in threes (&quot;191,480&quot;): the separator only</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>%1 is a byte count other than 1, its digits grouped (&quot;191,480&quot;)</extracomment>
        <translation>
            <numerusform>%1 Bytes</numerusform>
            <numerusform>%1 Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is %2; an adventure is %3: the %4 after it will not be kept</source>
        <extracomment>%1 is a file&apos;s name, %2 its size (&quot;191,481 bytes&quot;), %3 the size of an adventure (&quot;191,480&quot;), %4 what is beyond it (&quot;1 byte&quot;)</extracomment>
        <translation>%1 hat %2; ein Abenteuer hat %3: Was danach kommt (%4), wird nicht behalten</translation>
    </message>
    <message>
        <source>Read beyond end of file: %1 is %2; an adventure is %3</source>
        <extracomment>Keep the start as &quot;Read beyond end of file&quot; is translated. %1 is a file&apos;s name, %2 its size (&quot;191,479 bytes&quot;), %3 the size of an adventure (&quot;191,480&quot;)</extracomment>
        <translation>Lesen über das Dateiende hinaus: %1 hat %2; ein Abenteuer hat %3</translation>
    </message>
</context>
<context>
    <name>SaveChecks</name>
    <message>
        <source>Level %1 title is missing!</source>
        <extracomment>%1 is the level&apos;s number; exact English wording matters</extracomment>
        <translation>Level %1: Titel fehlt!</translation>
    </message>
    <message>
        <source>Level %1. Start speed greated than end speed.</source>
        <extracomment>%1 is the level&apos;s number; exact English wording matters, typo included</extracomment>
        <translation>Level %1. Startgeschwindigkeit größer als Endgeschwindigkeit.</translation>
    </message>
    <message>
        <source>Level %1. No elements selected!</source>
        <extracomment>%1 is the level&apos;s number; exact English wording matters</extracomment>
        <translation>Level %1. Keine Elemente ausgewählt!</translation>
    </message>
    <message>
        <source>Level %1. No letters selected!</source>
        <extracomment>%1 is the level&apos;s number; exact English wording matters</extracomment>
        <translation>Level %1. Keine Buchstaben ausgewählt!</translation>
    </message>
    <message>
        <source>Level %1: no title</source>
        <translation>Level %1: kein Titel</translation>
    </message>
    <message>
        <source>Level %1: start speed above end speed</source>
        <translation>Level %1: Startgeschwindigkeit über Endgeschwindigkeit</translation>
    </message>
    <message>
        <source>Level %1: no elements</source>
        <translation>Level %1: keine Elemente</translation>
    </message>
    <message>
        <source>Level %1: no letters</source>
        <translation>Level %1: keine Buchstaben</translation>
    </message>
    <message>
        <source>Adventure title is missing!</source>
        <extracomment>exact English wording matters</extracomment>
        <translation>Der Titel des Abenteuers fehlt!</translation>
    </message>
    <message>
        <source>Adventure number of levels must be between 1 and 100!</source>
        <extracomment>exact English wording matters</extracomment>
        <translation>Die Anzahl der Level des Abenteuers muss zwischen 1 und 100 liegen!</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About OVIK</source>
        <translation>Über OVIK</translation>
    </message>
    <message>
        <source>OVIK, version 1.0 </source>
        <extracomment>The space at the end belongs to the caption.</extracomment>
        <translation>OVIK, Version 1.0 </translation>
    </message>
    <message>
        <source>Zindra Adventure Level Editor</source>
        <translation>Zindra-Abenteuer-Leveleditor</translation>
    </message>
    <message>
        <source>Made by the OVIK developers</source>
        <translation>Erstellt von den OVIK-Entwicklern</translation>
    </message>
    <message>
        <source>This program is free of charge. It was made as a tool for building adventures for the game, belongs to the game&apos;s package and may be passed on free of charge.</source>
        <translation>Dieses Programm ist kostenlos. Es wurde als Werkzeug zum Bau von Abenteuern für das Spiel geschaffen, gehört zum Paket des Spiels und darf kostenlos weitergegeben werden.</translation>
    </message>
    <message>
        <source>Questions and ideas are welcome</source>
        <extracomment>One sentence on two lines: this line and &quot;at the game&apos;s site.&quot;</extracomment>
        <translation>Fragen und Ideen sind willkommen</translation>
    </message>
    <message>
        <source>at the game&apos;s site.</source>
        <extracomment>The second line of &quot;Questions and ideas are welcome&quot;.</extracomment>
        <translation>auf der Spielwebsite.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAdventureDocument</name>
    <message>
        <source>Show level %1</source>
        <extracomment>an undo step: %1 is the level&apos;s number</extracomment>
        <translation>Level %1 anzeigen</translation>
    </message>
    <message>
        <source>Copy level</source>
        <extracomment>an undo step</extracomment>
        <translation>Level kopieren</translation>
    </message>
    <message>
        <source>Paste level</source>
        <extracomment>an undo step</extracomment>
        <translation>Level einfügen</translation>
    </message>
    <message>
        <source>Delete level</source>
        <extracomment>an undo step</extracomment>
        <translation>Level löschen</translation>
    </message>
    <message>
        <source>Move level</source>
        <extracomment>an undo step</extracomment>
        <translation>Level verschieben</translation>
    </message>
    <message>
        <source>Reset high scores</source>
        <extracomment>an undo step</extracomment>
        <translation>Highscores zurücksetzen</translation>
    </message>
</context>
<context>
    <name>TAdventurePage</name>
    <message>
        <source> Adventure title : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Titel des Abenteuers : </translation>
    </message>
    <message>
        <source> Adventure credits : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Autorenangaben : </translation>
    </message>
    <message>
        <source>Author :</source>
        <extracomment>Label of the author&apos;s name box</extracomment>
        <translation>Autor :</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <extracomment>Label of the author&apos;s e-mail box</extracomment>
        <translation>E-Mail :</translation>
    </message>
    <message>
        <source> Adventure level manager : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Level-Verwaltung : </translation>
    </message>
    <message>
        <source>Number of levels :</source>
        <translation>Anzahl der Level :</translation>
    </message>
    <message>
        <source>Instructions : Adventure must start with Level number 01. There musn&apos;t be any empty levels between first and last level. When you&apos;re done, you MUST fill out the Number of levels in the field above.</source>
        <extracomment>Wrapped text under the Number of levels box; the English text is exact, typo included</extracomment>
        <translation>Hinweise : Das Abenteuer muss mit Level Nummer 01 beginnen. Zwischen dem ersten und dem letzten Level darf kein leeres Level liegen. Wenn Sie fertig sind, MÜSSEN Sie oben die Anzahl der Level eintragen.</translation>
    </message>
    <message>
        <source>Copy level            to level </source>
        <extracomment>One line with two number boxes in its gaps: the first sits after the text &quot;Copy level &quot; (translated alike just below), the second at the end; keep the twelve spaces of the gap and the space at the end</extracomment>
        <translation>Level kopieren            nach Level </translation>
    </message>
    <message>
        <source>Copy level </source>
        <extracomment>The start of &quot;Copy level to level &quot; up to its gap, with the space before the gap</extracomment>
        <translation>Level kopieren </translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button copying one level to another on the Adventure tab</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source> Adventure High score manager : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Highscore-Verwaltung : </translation>
    </message>
    <message>
        <source>Reset high scores</source>
        <translation>Highscores zurücksetzen</translation>
    </message>
    <message>
        <source>Edit adventure title</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Titel des Abenteuers bearbeiten</translation>
    </message>
    <message>
        <source>Edit author</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Autor bearbeiten</translation>
    </message>
    <message>
        <source>Edit e-mail</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>E-Mail bearbeiten</translation>
    </message>
    <message>
        <source>Edit number of levels</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Anzahl der Level bearbeiten</translation>
    </message>
    <message>
        <source>You are about to reset high scores. Do you wish to proceed?</source>
        <translation>Sie sind dabei, die Highscores zurückzusetzen. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Caption of a question</extracomment>
        <translation>Frage</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Button of a question; the &amp;-letters of Yes and No must differ</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Button of a question; the &amp;-letters of Yes and No must differ</extracomment>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>TCellSelection</name>
    <message>
        <source>Move cells</source>
        <translation>Zellen verschieben</translation>
    </message>
    <message>
        <source>The cells cannot move off the grid.</source>
        <translation>Die Zellen können nicht aus dem Raster geschoben werden.</translation>
    </message>
    <message>
        <source>Copied %1 x %2 cells.</source>
        <extracomment>Status bar; %1 x %2 are the block&apos;s width and height in cells.</extracomment>
        <translation>%1 x %2 Zellen kopiert.</translation>
    </message>
    <message>
        <source>Cut cells</source>
        <translation>Zellen ausschneiden</translation>
    </message>
    <message>
        <source>Cut %1 x %2 cells.</source>
        <extracomment>Status bar; %1 x %2 are the block&apos;s width and height in cells.</extracomment>
        <translation>%1 x %2 Zellen ausgeschnitten.</translation>
    </message>
    <message>
        <source>The clipboard holds no cells.</source>
        <translation>Die Zwischenablage enthält keine Zellen.</translation>
    </message>
    <message>
        <source>The clipboard holds no cells that can be pasted: %1.</source>
        <extracomment>%1 says what is wrong with the clipboard&apos;s text.</extracomment>
        <translation>Die Zwischenablage enthält keine einfügbaren Zellen: %1.</translation>
    </message>
    <message>
        <source>The block is %1 x %2 cells: moved inside the grid, it lands at column %3, row %4.</source>
        <extracomment>%1 x %2 are the block&apos;s width and height in cells, %3 and %4 the column and row of its top left.</extracomment>
        <translation>Der Block ist %1 x %2 Zellen groß: in das Raster verschoben, landet er bei Spalte %3, Zeile %4.</translation>
    </message>
    <message>
        <source>Paste cells</source>
        <translation>Zellen einfügen</translation>
    </message>
    <message>
        <source>Delete cells</source>
        <translation>Zellen löschen</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <extracomment>Undo step: the selected cells mirrored left to right.</extracomment>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <extracomment>Undo step: the selected cells mirrored top to bottom.</extracomment>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Rotate cells</source>
        <translation>Zellen drehen</translation>
    </message>
    <message>
        <source>The turned block does not fit in the grid: it would be %1 x %2 cells from column %3, row %4.</source>
        <extracomment>%1 x %2 are the turned block&apos;s width and height in cells, %3 and %4 the column and row of its top left.</extracomment>
        <translation>Der gedrehte Block passt nicht in das Raster: Er wäre %1 x %2 Zellen groß, ab Spalte %3, Zeile %4.</translation>
    </message>
    <message>
        <source>pasting %1 x %2 cells at column %3, row %4: a click or Enter places them, Esc drops them</source>
        <extracomment>Status line while a pasted block floats: %1 x %2 its width and height in cells, %3 and %4 the column and row of its top left.</extracomment>
        <translation>%1 x %2 Zellen einfügen bei Spalte %3, Zeile %4: Klick oder Eingabetaste setzt sie ab, Esc verwirft sie</translation>
    </message>
    <message>
        <source>selection %1 x %2, from column %3, row %4</source>
        <extracomment>Status line: %1 x %2 are the selection&apos;s width and height in cells, %3 and %4 the column and row of its top left.</extracomment>
        <translation>Auswahl %1 x %2, ab Spalte %3, Zeile %4</translation>
    </message>
</context>
<context>
    <name>TChangeLevelsDialog</name>
    <message>
        <source>None</source>
        <extracomment>How much of the speciality or of letters a level has.</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Carrot</source>
        <translation>Karotte</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablette</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>Repair kit</source>
        <translation>Reparaturset</translation>
    </message>
    <message>
        <source>Antivirus</source>
        <translation>Virenschutz</translation>
    </message>
    <message>
        <source>Finish</source>
        <extracomment>The letter that ends the level.</extracomment>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Laser beam</source>
        <translation>Laserstrahl</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wein</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Dschinn</translation>
    </message>
    <message>
        <source>Destroy kit</source>
        <translation>Zerstörungsset</translation>
    </message>
    <message>
        <source>Self-destr. virus</source>
        <extracomment>Shortened from &quot;Self-destruction virus&quot; to fit a check box.</extracomment>
        <translation>Selbstzerst.-Virus</translation>
    </message>
    <message>
        <source>Change selected levels</source>
        <translation>Ausgewählte Level ändern</translation>
    </message>
    <message>
        <source>Level %1: the ticked settings change.</source>
        <extracomment>%1 is the number of the one level to change.</extracomment>
        <translation>Level %1: Die angehakten Einstellungen werden geändert.</translation>
    </message>
    <message numerus="yes">
        <source>Levels %1: the ticked settings change in each of them.</source>
        <extracomment>%1 lists the numbers of the levels to change, such as &quot;3, 5 and 7&quot;; the form follows how many there are.</extracomment>
        <translation>
            <numerusform>Level %1: Die angehakten Einstellungen werden in diesem geändert.</numerusform>
            <numerusform>Level %1: Die angehakten Einstellungen werden in jedem davon geändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level type :</source>
        <translation>Leveltyp :</translation>
    </message>
    <message>
        <source>Normal level</source>
        <translation>Normales Level</translation>
    </message>
    <message>
        <source>Bonus level</source>
        <translation>Bonuslevel</translation>
    </message>
    <message>
        <source>Lines to finish level :</source>
        <translation>Zeilen bis zum Levelende :</translation>
    </message>
    <message>
        <source>Seconds to finish level :</source>
        <translation>Sekunden bis zum Levelende :</translation>
    </message>
    <message>
        <source>Start speed :</source>
        <translation>Startgeschwindigkeit :</translation>
    </message>
    <message>
        <source>End speed :</source>
        <translation>Endgeschwindigkeit :</translation>
    </message>
    <message>
        <source>Increase game speed every (lines) :</source>
        <translation>Spiel beschleunigen alle (Zeilen) :</translation>
    </message>
    <message>
        <source>Next elements :</source>
        <extracomment>How many of the coming elements the game shows ahead.</extracomment>
        <translation>Nächste Elemente :</translation>
    </message>
    <message>
        <source>Speciality :</source>
        <translation>Besonderheit :</translation>
    </message>
    <message>
        <source>Letter appearance :</source>
        <translation>Buchstabenhäufigkeit :</translation>
    </message>
    <message>
        <source>Elements in the game (exactly those marked) :</source>
        <translation>Elemente im Spiel (genau die markierten) :</translation>
    </message>
    <message>
        <source>Letters in the game (exactly those marked) :</source>
        <translation>Buchstaben im Spiel (genau die markierten) :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of the message that a value cannot be used.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TChangeSummary</name>
    <message>
        <source>header changed</source>
        <extracomment>A part of a summary of changes; parts are joined by &quot;; &quot;.</extracomment>
        <translation>Kopfdaten geändert</translation>
    </message>
    <message>
        <source>level %1 changed</source>
        <extracomment>A part of a summary of changes; %1 is the level&apos;s number.</extracomment>
        <translation>Level %1 geändert</translation>
    </message>
    <message numerus="yes">
        <source>%n levels changed: %1</source>
        <extracomment>A part of a summary of changes; %n (more than one) is how many levels changed, %1 the first ten of their numbers.</extracomment>
        <translation>
            <numerusform>%n Level geändert: %1</numerusform>
            <numerusform>%n Level geändert: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>high scores changed</source>
        <extracomment>A part of a summary of changes.</extracomment>
        <translation>Highscores geändert</translation>
    </message>
    <message>
        <source>reserved bytes changed</source>
        <extracomment>A part of a summary of changes: the bytes at the end of the file that no field uses.</extracomment>
        <translation>reservierte Bytes geändert</translation>
    </message>
    <message>
        <source>no change</source>
        <extracomment>A summary of changes between two equal adventures.</extracomment>
        <translation>keine Änderung</translation>
    </message>
</context>
<context>
    <name>TCodePageValidator</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last run of characters left out (%2) to those before it (%1): &quot;Ω, ж and Привет&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins a run of characters left out (%2) to those before it (%1), before the last one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 cannot be stored in an adventure file</source>
        <extracomment>%1 lists the characters that were left out of a text box, such as &quot;Ω and Привет&quot;.</extracomment>
        <translation>%1 kann nicht in einer Abenteuerdatei gespeichert werden</translation>
    </message>
</context>
<context>
    <name>TCompareStartup</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file name, %2 why it could not be read</extracomment>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button of a message</extracomment>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TCompareView</name>
    <message>
        <source>no differences</source>
        <translation>keine Unterschiede</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 Unterschied</translation>
    </message>
    <message numerus="yes">
        <source>%n differences</source>
        <extracomment>%n (more than one) is the number of differences in a part of the adventure.</extracomment>
        <translation>
            <numerusform>%n Unterschied</numerusform>
            <numerusform>%n Unterschiede</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare adventures</source>
        <translation>Abenteuer vergleichen</translation>
    </message>
    <message>
        <source>Levels and their differences</source>
        <translation>Level und ihre Unterschiede</translation>
    </message>
    <message>
        <source>Open adventure&apos;s grid</source>
        <translation>Raster des offenen Abenteuers</translation>
    </message>
    <message>
        <source>Other adventure&apos;s grid</source>
        <translation>Raster des anderen Abenteuers</translation>
    </message>
    <message>
        <source>Differences, open adventure -&gt; other</source>
        <translation>Unterschiede, offenes Abenteuer -&gt; anderes</translation>
    </message>
    <message>
        <source>Take &amp;level</source>
        <extracomment>Button; mnemonics unique in the compare window (with &quot;Take &amp;all&quot;, which takes its place).</extracomment>
        <translation>&amp;Level übernehmen</translation>
    </message>
    <message>
        <source>Take l&amp;ine</source>
        <extracomment>Button: takes the chosen line&apos;s value from the other adventure.</extracomment>
        <translation>&amp;Zeile übernehmen</translation>
    </message>
    <message>
        <source>Take &amp;cells</source>
        <extracomment>Button: takes the cells selected in the other adventure&apos;s grid.</extracomment>
        <translation>Z&amp;ellen übernehmen</translation>
    </message>
    <message>
        <source>F8 / Shift+F8: next / previous difference</source>
        <extracomment>F8 and Shift+F8 are the keys; keep their names.</extracomment>
        <translation>F8 / Shift+F8: nächster / vorheriger Unterschied</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Konflikte</translation>
    </message>
    <message>
        <source>Take &amp;ours</source>
        <extracomment>Merge button: settles the conflict with our value; mnemonics unique in the compare window.</extracomment>
        <translation>&amp;Unsere übernehmen</translation>
    </message>
    <message>
        <source>Take &amp;theirs</source>
        <extracomment>Merge button: settles the conflict with their value.</extracomment>
        <translation>&amp;Deren übernehmen</translation>
    </message>
    <message>
        <source>&amp;Save merge</source>
        <translation>Ergebnis &amp;speichern</translation>
    </message>
    <message>
        <source>Left: %1    Right: %2</source>
        <extracomment>%1 is the open adventure&apos;s file (or &quot;the open adventure&quot;), %2 the other adventure&apos;s file.</extracomment>
        <translation>Links: %1    Rechts: %2</translation>
    </message>
    <message>
        <source>the open adventure</source>
        <translation>das offene Abenteuer</translation>
    </message>
    <message>
        <source>header: %1</source>
        <extracomment>A part of the adventure in the compare list; %1 is its number of differences, such as &quot;2 differences&quot;.</extracomment>
        <translation>Kopfdaten: %1</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>%1 is the level&apos;s number, %2 its number of differences, such as &quot;2 differences&quot;.</extracomment>
        <translation>Level %1: %2</translation>
    </message>
    <message>
        <source>high scores: %1</source>
        <extracomment>%1 is the number of differences in the high score table, such as &quot;2 differences&quot;.</extracomment>
        <translation>Highscores: %1</translation>
    </message>
    <message>
        <source>end: %1</source>
        <extracomment>The bytes after the last level; %1 is their number of differences, such as &quot;2 differences&quot;.</extracomment>
        <translation>Ende: %1</translation>
    </message>
    <message>
        <source>Take &amp;all</source>
        <extracomment>Button in the place of &quot;Take &amp;level&quot;: takes the whole part shown (header, high scores, end).</extracomment>
        <translation>&amp;Alles übernehmen</translation>
    </message>
    <message>
        <source>Take level %1</source>
        <extracomment>Undo step; %1 is the level&apos;s number.</extracomment>
        <translation>Level %1 übernehmen</translation>
    </message>
    <message>
        <source>Take header</source>
        <translation>Kopfdaten übernehmen</translation>
    </message>
    <message>
        <source>Take high scores</source>
        <translation>Highscores übernehmen</translation>
    </message>
    <message>
        <source>Take end bytes</source>
        <translation>Endbytes übernehmen</translation>
    </message>
    <message>
        <source>Take %1</source>
        <extracomment>Undo step; %1 names the field or the place taken from the other adventure.</extracomment>
        <translation>%1 übernehmen</translation>
    </message>
    <message>
        <source>Take cells</source>
        <translation>Zellen übernehmen</translation>
    </message>
    <message>
        <source>Merge adventures</source>
        <translation>Abenteuer zusammenführen</translation>
    </message>
    <message>
        <source>theirs</source>
        <extracomment>The other side of a merge, their adventure.</extracomment>
        <translation>deren</translation>
    </message>
    <message>
        <source>Left: the merge (ours where they conflict)    Right: theirs</source>
        <translation>Links: das Ergebnis (unsere bei Konflikten)    Rechts: deren</translation>
    </message>
    <message>
        <source>No conflicts: save the merge.</source>
        <translation>Keine Konflikte: Speichern Sie das Ergebnis.</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5</source>
        <extracomment>%1 is the place of the conflict, %2 the field&apos;s name followed by a space (or nothing), %3 to %5 the values in the base, ours and theirs.</extracomment>
        <translation>Konflikt: %1: %2Basis %3, unsere %4, deren %5</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5 (took ours)</source>
        <extracomment>A conflict settled with our value; the placeholders as in &quot;conflict: %1: %2base %3, ours %4, theirs %5&quot;.</extracomment>
        <translation>Konflikt: %1: %2Basis %3, unsere %4, deren %5 (unsere übernommen)</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5 (took theirs)</source>
        <extracomment>A conflict settled with their value; the placeholders as in &quot;conflict: %1: %2base %3, ours %4, theirs %5&quot;.</extracomment>
        <translation>Konflikt: %1: %2Basis %3, unsere %4, deren %5 (deren übernommen)</translation>
    </message>
    <message>
        <source>%1 of %2 settled. Base: %3  Ours: %4  Theirs: %5</source>
        <extracomment>%1 conflicts settled of %2; %3 to %5 the chosen conflict&apos;s values in the base, ours and theirs.</extracomment>
        <translation>%1 von %2 gelöst. Basis: %3  Unsere: %4  Deren: %5</translation>
    </message>
    <message>
        <source>Take ours</source>
        <extracomment>Undo step of a merge: the conflict settled with our value.</extracomment>
        <translation>Unsere übernehmen</translation>
    </message>
    <message>
        <source>Take theirs</source>
        <extracomment>Undo step of a merge: the conflict settled with their value.</extracomment>
        <translation>Deren übernehmen</translation>
    </message>
    <message>
        <source>You have some unsaved work. Save now?</source>
        <translation>Sie haben ungespeicherte Arbeit. Jetzt speichern?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Base adventure&apos;s grid</source>
        <translation>Raster des Basisabenteuers</translation>
    </message>
    <message>
        <source>&amp;Mark settled</source>
        <extracomment>Merge button: settles the chosen conflict with the value it holds now.</extracomment>
        <translation>Als &amp;gelöst markieren</translation>
    </message>
    <message>
        <source>Save an&amp;d close</source>
        <extracomment>Merge button: saves the merge and ends it, telling git the result.</extracomment>
        <translation>S&amp;peichern und beenden</translation>
    </message>
    <message>
        <source>Show &amp;base</source>
        <extracomment>Merge check box: shows the common ancestor&apos;s grid beside the two sides.</extracomment>
        <translation>&amp;Basis zeigen</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5 (marked settled)</source>
        <extracomment>A conflict marked settled as it stands; the placeholders as in &quot;conflict: %1: %2base %3, ours %4, theirs %5&quot;.</extracomment>
        <translation>Konflikt: %1: %2Basis %3, unsere %4, deren %5 (als gelöst markiert)</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5 (changed by hand)</source>
        <extracomment>A conflict settled by changing its value by hand; the placeholders as in &quot;conflict: %1: %2base %3, ours %4, theirs %5&quot;.</extracomment>
        <translation>Konflikt: %1: %2Basis %3, unsere %4, deren %5 (von Hand geändert)</translation>
    </message>
    <message>
        <source>Mark settled</source>
        <extracomment>Undo step of a merge: the chosen conflict settled with the value it holds.</extracomment>
        <translation>Als gelöst markieren</translation>
    </message>
    <message>
        <source>1 conflict is not settled; git will keep the old file.</source>
        <translation>1 Konflikt ist nicht gelöst; git behält die alte Datei.</translation>
    </message>
    <message>
        <source>%1 conflicts are not settled; git will keep the old file.</source>
        <extracomment>%1 (more than one) is the number of conflicts not settled.</extracomment>
        <translation>%1 Konflikte sind nicht gelöst; git behält die alte Datei.</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <extracomment>Button: saves the merge with conflicts left open; &amp;-letters differ from &quot;&amp;Keep merging&quot;</extracomment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Keep merging</source>
        <extracomment>Button: back to the merge, nothing saved</extracomment>
        <translation>&amp;Weitermachen</translation>
    </message>
    <message>
        <source>Saved to %1: every conflict is settled.</source>
        <translation>Gespeichert unter %1: Alle Konflikte sind gelöst.</translation>
    </message>
    <message>
        <source>Saved to %1. %2</source>
        <extracomment>%1 is the merge file, %2 the sentence about conflicts not settled</extracomment>
        <translation>Gespeichert unter %1. %2</translation>
    </message>
    <message>
        <source>Every conflict is settled: save the merge.</source>
        <translation>Alle Konflikte sind gelöst: Speichern Sie das Ergebnis.</translation>
    </message>
    <message>
        <source>%1
Close the merge anyway?</source>
        <extracomment>Asked on closing a merge; %1 is the sentence about conflicts not settled.</extracomment>
        <translation>%1
Das Zusammenführen trotzdem beenden?</translation>
    </message>
    <message>
        <source>&amp;Close anyway</source>
        <extracomment>Button: ends the merge with conflicts open</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>%1
The merge also has unsaved work. Save it before closing?</source>
        <extracomment>Asked on closing a merge with unsaved work; %1 is the sentence about conflicts not settled.</extracomment>
        <translation>%1
Außerdem ist das Ergebnis nicht gespeichert. Vor dem Beenden speichern?</translation>
    </message>
</context>
<context>
    <name>TDiscardedWork</name>
    <message>
        <source>the copy is incomplete</source>
        <extracomment>Why a piece of discarded work cannot be read.</extracomment>
        <translation>die Kopie ist unvollständig</translation>
    </message>
    <message>
        <source>not compared: no file to compare with</source>
        <extracomment>What a piece of discarded work changed, when there was nothing to compare it with.</extracomment>
        <translation>nicht verglichen: keine Datei zum Vergleichen</translation>
    </message>
    <message>
        <source>this is not discarded work</source>
        <extracomment>Why a piece of discarded work cannot be read.</extracomment>
        <translation>das ist keine verworfene Arbeit</translation>
    </message>
</context>
<context>
    <name>TDiscardedWorkDialog</name>
    <message>
        <source>Recover discarded work</source>
        <extracomment>Title of the dialog of File &gt; Recover discarded work.</extracomment>
        <translation>Verworfene Arbeit wiederherstellen</translation>
    </message>
    <message>
        <source>Work dropped by No to &quot;Save now?&quot;, by Reload or by discarding a recovery copy is kept here for %1 days.</source>
        <extracomment>%1 is how many days dropped work is kept.</extracomment>
        <translation>Arbeit, die durch Nein auf „Jetzt speichern?“, durch Neu laden oder durch das Verwerfen einer Wiederherstellungskopie verworfen wurde, wird hier %1 Tage lang aufbewahrt.</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Column headers of the list of discarded work.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>Verworfen</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Discarded work</source>
        <translation>Verworfene Arbeit</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Buttons of the dialog of discarded work; &amp;-letters unique within it.</extracomment>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>(new adventure)</source>
        <extracomment>The file of discarded work that was never saved.</extracomment>
        <translation>(neues Abenteuer)</translation>
    </message>
    <message>
        <source>Delete the work on %1 discarded %2? It cannot be recovered after that.</source>
        <extracomment>%1 is the file the work was on, %2 when it was discarded.</extracomment>
        <translation>Die am %2 verworfene Arbeit an %1 löschen? Sie kann danach nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFileSession</name>
    <message>
        <source>You have some unsaved work. Save now?</source>
        <extracomment>The question before New, Open, Close and Exit drop changes not yet saved.</extracomment>
        <translation>Sie haben ungespeicherte Arbeit. Jetzt speichern?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The lock %1 is ignored: %2.</source>
        <extracomment>Status bar; %1 is the lock file&apos;s path, %2 says what is wrong with it.</extracomment>
        <translation>Die Sperre %1 wird ignoriert: %2.</translation>
    </message>
    <message>
        <source>This adventure is also open in another editor (process %1); saving here may overwrite changes made there.</source>
        <extracomment>Status bar; %1 is the process id of the other editor.</extracomment>
        <translation>Dieses Abenteuer ist auch in einem anderen Editor geöffnet (Prozess %1); Speichern hier kann dort gemachte Änderungen überschreiben.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message dialog.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>File saved to %1</source>
        <extracomment>Notice beside the level selector; %1 is the file&apos;s path.</extracomment>
        <translation>Datei gespeichert unter %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <extracomment>Status bar; %1 is the file&apos;s path.</extracomment>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program since it was opened or last saved here. Overwrite it?</source>
        <extracomment>%1 is the adventure file&apos;s path.</extracomment>
        <translation>Die Datei %1 wurde seit dem Öffnen oder dem letzten Speichern hier von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <extracomment>Answer buttons; mnemonics unique within the question, &quot;Show &amp;changes&quot; included.</extracomment>
        <translation>Über&amp;schreiben</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;als...</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program. Reload it from disk? Reloading throws away your unsaved work.</source>
        <extracomment>%1 is the adventure file&apos;s path.</extracomment>
        <translation>Die Datei %1 wurde von einem anderen Programm geändert. Neu von der Festplatte laden? Beim Neuladen geht Ihre ungespeicherte Arbeit verloren.</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program. Reload it?</source>
        <extracomment>%1 is the adventure file&apos;s path.</extracomment>
        <translation>Die Datei %1 wurde von einem anderen Programm geändert. Neu laden?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <extracomment>Answer buttons; mnemonics unique within the question, &quot;Show &amp;changes&quot; included.</extracomment>
        <translation>Neu &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
    <message>
        <source>Do you want to exit OVIK?</source>
        <translation>Möchten Sie OVIK beenden?</translation>
    </message>
    <message>
        <source>%1. Open the adventure in its first %2?</source>
        <extracomment>%1 says what the file holds (&quot;FILE is 191,481 bytes; an adventure is 191,480: the 1 byte after it will not be kept&quot;), %2 is an adventure&apos;s size (&quot;191,480 bytes&quot;)</extracomment>
        <translation>%1. Das Abenteuer aus den ersten %2 öffnen?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Answer button of the question before opening a file longer than an adventure</extracomment>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Saving writes %1: the %2 after the record in %3 will be lost.</source>
        <extracomment>%1 is an adventure&apos;s size (&quot;191,480 bytes&quot;), %2 what the file holds after it (&quot;1 byte&quot;), %3 the file&apos;s path</extracomment>
        <translation>Beim Speichern werden %1 geschrieben: Was in %3 nach dem Abenteuer steht (%2), geht verloren.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Answer button of the question before a save drops the bytes after the record</extracomment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>The work dropped could not be kept aside: %1</source>
        <extracomment>Status bar; %1 is why the work could not be written.</extracomment>
        <translation>Die verworfene Arbeit konnte nicht aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>%1 is open in another OVIK editor, started %2. If it is opened here too, saving in either editor may overwrite the changes saved in the other.</source>
        <extracomment>A question when a file is opened; %1 is the file&apos;s name, %2 when the other editor started.</extracomment>
        <translation>%1 ist in einem anderen OVIK-Editor geöffnet, der am %2 gestartet wurde. Wird die Datei auch hier geöffnet, kann das Speichern in einem der beiden Editoren die im anderen gespeicherten Änderungen überschreiben.</translation>
    </message>
    <message>
        <source>%1 is open in another OVIK editor. If it is opened here too, saving in either editor may overwrite the changes saved in the other.</source>
        <extracomment>A question when a file is opened; %1 is the file&apos;s name.</extracomment>
        <translation>%1 ist in einem anderen OVIK-Editor geöffnet. Wird die Datei auch hier geöffnet, kann das Speichern in einem der beiden Editoren die im anderen gespeicherten Änderungen überschreiben.</translation>
    </message>
    <message>
        <source>Open &amp;read-only</source>
        <extracomment>Answer buttons; mnemonics unique within the question.</extracomment>
        <translation>&amp;Nur lesen</translation>
    </message>
    <message>
        <source>Open &amp;anyway</source>
        <translation>&amp;Trotzdem öffnen</translation>
    </message>
    <message>
        <source>%1 is open read-only here, as it is open in another OVIK editor. Save it under another name.</source>
        <extracomment>%1 is the adventure file&apos;s name.</extracomment>
        <translation>%1 ist hier schreibgeschützt geöffnet, da die Datei in einem anderen OVIK-Editor geöffnet ist. Speichern Sie sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>The discarded work cannot be read: %1.</source>
        <extracomment>%1 is why the discarded work cannot be read.</extracomment>
        <translation>Die verworfene Arbeit kann nicht gelesen werden: %1.</translation>
    </message>
</context>
<context>
    <name>TFindReplaceController</name>
    <message>
        <source>1 cell in 1 level</source>
        <translation>1 Zelle in 1 Level</translation>
    </message>
    <message numerus="yes">
        <source>1 cell in %n levels</source>
        <extracomment>%n is a number of levels.</extracomment>
        <translation>
            <numerusform>1 Zelle in %n Level</numerusform>
            <numerusform>1 Zelle in %n Leveln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells in 1 level</source>
        <extracomment>%n is a number of cells.</extracomment>
        <translation>
            <numerusform>%n Zelle in 1 Level</numerusform>
            <numerusform>%n Zellen in 1 Level</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells in %1 levels</source>
        <extracomment>%n is a number of cells, %1 a number of levels other than 1.</extracomment>
        <translation>
            <numerusform>%n Zelle in %1 Leveln</numerusform>
            <numerusform>%n Zellen in %1 Leveln</numerusform>
        </translation>
    </message>
    <message>
        <source>Find and replace cells</source>
        <extracomment>Caption of the message, the same as the Find and replace cells dialog&apos;s.</extracomment>
        <translation>Zellen suchen und ersetzen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Adventure number of levels must be between 1 and 100!</source>
        <extracomment>Exact text of the check Save makes on the Adventure tab&apos;s number of levels.</extracomment>
        <translation>Die Anzahl der Level des Abenteuers muss zwischen 1 und 100 liegen!</translation>
    </message>
    <message>
        <source>No cells are selected: select the cells to look in on the Logical scheme tab.</source>
        <extracomment>&quot;Logical scheme&quot; is the name of the tab with the level&apos;s grid.</extracomment>
        <translation>Keine Zellen ausgewählt: Wählen Sie die zu durchsuchenden Zellen auf der Registerkarte Logisches Schema aus.</translation>
    </message>
    <message>
        <source>The levels to look in are numbered 1 to %1.</source>
        <extracomment>%1 is the adventure&apos;s number of levels.</extracomment>
        <translation>Die zu durchsuchenden Level sind von 1 bis %1 nummeriert.</translation>
    </message>
    <message>
        <source>The first level to look in (%1) comes after the last (%2).</source>
        <extracomment>%1 and %2 are the level numbers typed as the first and the last to look in.</extracomment>
        <translation>Das erste zu durchsuchende Level (%1) liegt hinter dem letzten (%2).</translation>
    </message>
    <message>
        <source>No cells found.</source>
        <translation>Keine Zellen gefunden.</translation>
    </message>
    <message>
        <source>There is no cell to go to.</source>
        <translation>Es gibt keine Zelle, zu der gesprungen werden kann.</translation>
    </message>
    <message>
        <source>Cell %1 of %2: level %3, column %4, row %5</source>
        <extracomment>The found cell on show: %1 is its number among the %2 found, %3 its level, %4 and %5 its column and row.</extracomment>
        <translation>Zelle %1 von %2: Level %3, Spalte %4, Zeile %5</translation>
    </message>
    <message>
        <source>Cell %1 of %2: level %3, column %4, row %5 (from the first again)</source>
        <extracomment>Next went past the last found cell; the placeholders as in &quot;Cell %1 of %2: level %3, column %4, row %5&quot;.</extracomment>
        <translation>Zelle %1 von %2: Level %3, Spalte %4, Zeile %5 (wieder von der ersten)</translation>
    </message>
    <message>
        <source>Cell %1 of %2: level %3, column %4, row %5 (from the last again)</source>
        <extracomment>Previous went past the first found cell; the placeholders as in &quot;Cell %1 of %2: level %3, column %4, row %5&quot;.</extracomment>
        <translation>Zelle %1 von %2: Level %3, Spalte %4, Zeile %5 (wieder von der letzten)</translation>
    </message>
    <message>
        <source>Replace 1 cell</source>
        <translation>1 Zelle ersetzen</translation>
    </message>
    <message numerus="yes">
        <source>Replace %n cells</source>
        <extracomment>Undo step; %n is the number of cells replaced.</extracomment>
        <translation>
            <numerusform>%n Zelle ersetzen</numerusform>
            <numerusform>%n Zellen ersetzen</numerusform>
        </translation>
    </message>
    <message>
        <source>No cells found: nothing was replaced.</source>
        <translation>Keine Zellen gefunden: Nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>The %1 already hold what they would become: nothing changed.</source>
        <extracomment>%1 says how many cells in how many levels, such as &quot;3 cells in 2 levels&quot;.</extracomment>
        <translation>Die %1 enthalten bereits das, was sie werden sollten: Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Replaced %1.</source>
        <extracomment>%1 says how many cells in how many levels, such as &quot;3 cells in 2 levels&quot;.</extracomment>
        <translation>%1 ersetzt.</translation>
    </message>
    <message>
        <source>Replace all was undone.</source>
        <extracomment>The result line after Undo took back a Replace all.</extracomment>
        <translation>„Alle ersetzen“ wurde rückgängig gemacht.</translation>
    </message>
</context>
<context>
    <name>TFindReplaceDialog</name>
    <message>
        <source>Find and replace cells</source>
        <translation>Zellen suchen und ersetzen</translation>
    </message>
    <message>
        <source>Any variant</source>
        <extracomment>Which variants of Breakable cells to find; &quot;One variant:&quot; is followed by a number box.</extracomment>
        <translation>Beliebige Variante</translation>
    </message>
    <message>
        <source>One variant:</source>
        <translation>Eine Variante:</translation>
    </message>
    <message>
        <source>Random variants %1-%2</source>
        <extracomment>%1 and %2 are the first and last variant of a Breakable cell, such as &quot;Random variants 1-5&quot;.</extracomment>
        <translation>Zufällige Varianten %1-%2</translation>
    </message>
    <message>
        <source>Keep each cell&apos;s variant</source>
        <translation>Variante jeder Zelle behalten</translation>
    </message>
    <message>
        <source>Selection</source>
        <extracomment>Where to look: the selected cells of the grid.</extracomment>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Levels from - to</source>
        <extracomment>Where to look: &quot;Levels from - to&quot; takes the numbers from the Levels boxes below.</extracomment>
        <translation>Level von - bis</translation>
    </message>
    <message>
        <source>Level on show</source>
        <translation>Angezeigtes Level</translation>
    </message>
    <message>
        <source>Selected levels</source>
        <translation>Ausgewählte Level</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Alle Level</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Between the first and the last level number of a range: &quot;Levels: 3 to 7&quot;.</extracomment>
        <translation>bis</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <extracomment>What to find; mnemonic unique in the Find and replace dialog, its labels and buttons.</extracomment>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <extracomment>What a found cell becomes; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>&amp;Ersetzen durch:</translation>
    </message>
    <message>
        <source>&amp;Look in:</source>
        <extracomment>Where to look; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>Suchen &amp;in:</translation>
    </message>
    <message>
        <source>Le&amp;vels:</source>
        <extracomment>The range of level numbers; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>&amp;Level:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <extracomment>Button; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>Su&amp;chen</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <extracomment>Button: the next match; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <extracomment>Button: the match before; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Replace all</source>
        <extracomment>Button; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: hides the dialog.</extracomment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TFlagsPage</name>
    <message>
        <source>Carrot</source>
        <translation>Karotte</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablette</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>Repair kit</source>
        <translation>Reparaturset</translation>
    </message>
    <message>
        <source>Antivirus</source>
        <translation>Virenschutz</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Laser beam</source>
        <translation>Laserstrahl</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wein</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Dschinn</translation>
    </message>
    <message>
        <source>Destroy kit</source>
        <translation>Zerstörungs­set</translation>
    </message>
    <message>
        <source>Self-destr. virus</source>
        <extracomment>A letter item&apos;s name, shortened to fit its card</extracomment>
        <translation>Selbstzerst.-Virus</translation>
    </message>
    <message>
        <source>I&apos;m in the game!</source>
        <extracomment>Check box under every element and letter item</extracomment>
        <translation>Ich bin im Spiel!</translation>
    </message>
    <message>
        <source>Element %1 is in the game</source>
        <extracomment>Name read by screen readers for an element&apos;s check box: %1 is the element&apos;s number</extracomment>
        <translation>Element %1 ist im Spiel</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Classic set</source>
        <extracomment>Button ticking the elements of the classic game only</extracomment>
        <translation>Klassischer Satz</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Self-destructive virus</source>
        <translation>Selbstzerstörungsvirus</translation>
    </message>
    <message>
        <source>%1 is in the game</source>
        <extracomment>Name read by screen readers for a letter item&apos;s check box: %1 is the item&apos;s name</extracomment>
        <translation>%1 ist im Spiel</translation>
    </message>
    <message>
        <source>Letter connections :
Carrot - Magnifying glass
Tablet - Wine
Net - Genie
Repair kit - Destroy kit
Antivirus - Self-destructive virus
Standalone letters :
Finish
Laser beam</source>
        <extracomment>The pairs of letter items and the standalone ones, one to a line; name them as on their cards</extracomment>
        <translation>Buchstabenpaare :
Karotte - Lupe
Tablette - Wein
Netz - Dschinn
Reparaturset - Zerstörungsset
Virenschutz - Selbstzerstörungsvirus
Einzelne Buchstaben :
Ziel
Laserstrahl</translation>
    </message>
    <message>
        <source>Tick element %1</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo: %1 is the element&apos;s number</extracomment>
        <translation>Element %1 anhaken</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo: %1 is a letter item&apos;s name</extracomment>
        <translation>%1 anhaken</translation>
    </message>
    <message>
        <source>Deselect all elements</source>
        <translation>Alle Elemente abwählen</translation>
    </message>
    <message>
        <source>Select all elements</source>
        <translation>Alle Elemente auswählen</translation>
    </message>
    <message>
        <source>Deselect all letters</source>
        <translation>Alle Buchstaben abwählen</translation>
    </message>
    <message>
        <source>Select all letters</source>
        <translation>Alle Buchstaben auswählen</translation>
    </message>
</context>
<context>
    <name>TGridImage</name>
    <message>
        <source>Level grid</source>
        <extracomment>What a screen reader calls the grid of the level on show.</extracomment>
        <translation>Levelraster</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>Said by a screen reader: %1 is the number of a column of the grid.</extracomment>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>Said by a screen reader: %1 is the number of a row of the grid.</extracomment>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>TGridPage</name>
    <message>
        <source> Draw : </source>
        <extracomment>Caption of the list of items to draw with; keep the spaces around it and before the colon</extracomment>
        <translation> Zeichnen : </translation>
    </message>
    <message>
        <source>Clear grid</source>
        <extracomment>Button emptying the level&apos;s grid; its room is narrow
----------
Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Raster leeren</translation>
    </message>
    <message>
        <source>Copy grid from level</source>
        <extracomment>Button left of the box with the number of the level to copy from; its room is narrow</extracomment>
        <translation>Raster kopieren von</translation>
    </message>
    <message>
        <source>You are about to clear the whole grid. Do you wish to proceed?</source>
        <translation>Sie sind dabei, das ganze Raster zu leeren. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Caption of a question</extracomment>
        <translation>Frage</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Button of a question; the &amp;-letters of Yes and No must differ</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Button of a question; the &amp;-letters of Yes and No must differ</extracomment>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Copy grid</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Raster kopieren</translation>
    </message>
</context>
<context>
    <name>TGridTool</name>
    <message>
        <source>Paint</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message numerus="yes">
        <source>line of %n cells</source>
        <extracomment>the size of the line being drawn</extracomment>
        <translation>
            <numerusform>Linie aus %n Zelle</numerusform>
            <numerusform>Linie aus %n Zellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>rectangle %1 x %2</source>
        <extracomment>the size of the rectangle being drawn: %1 columns by %2 rows</extracomment>
        <translation>Rechteck %1 x %2</translation>
    </message>
    <message>
        <source>Brush</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the brush tool&apos;s button</extracomment>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Paint</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of the brush tool&apos;s button</extracomment>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Paint (B)</source>
        <comment>status tip</comment>
        <extracomment>Status tip of the brush tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Malen (B)</translation>
    </message>
    <message>
        <source>Fill</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the fill tool&apos;s button</extracomment>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Fill (F)</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of a drawing tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Füllen (F)</translation>
    </message>
    <message>
        <source>Line</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the line tool&apos;s button</extracomment>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Line (L)</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of a drawing tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Linie (L)</translation>
    </message>
    <message>
        <source>Pencil</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the pencil tool&apos;s button</extracomment>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of the pencil tool&apos;s button</extracomment>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Draw (P)</source>
        <comment>status tip</comment>
        <extracomment>Status tip of the pencil tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Zeichnen (P)</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the rectangle tool&apos;s button</extracomment>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rectangle (R)</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of a drawing tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Rechteck (R)</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the Select tool&apos;s button</extracomment>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select (S)</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of a drawing tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Auswählen (S)</translation>
    </message>
</context>
<context>
    <name>THistoryPanel</name>
    <message>
        <source>History</source>
        <extracomment>Title of the panel listing the edit steps</extracomment>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>As opened</source>
        <extracomment>First entry of the History panel: the adventure as it was opened or made</extracomment>
        <translation>Wie geöffnet</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <extracomment>View menu item; its &amp;-letter must be unique in the View menu</extracomment>
        <translation>&amp;Verlauf</translation>
    </message>
</context>
<context>
    <name>TLevelSettingsPage</name>
    <message>
        <source> Level title : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Leveltitel : </translation>
    </message>
    <message>
        <source> Level type : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Leveltyp : </translation>
    </message>
    <message>
        <source>Normal level</source>
        <extracomment>A level type</extracomment>
        <translation>Normales Level</translation>
    </message>
    <message>
        <source>Bonus level</source>
        <extracomment>A level type: the goal is a time, not a number of lines</extracomment>
        <translation>Bonuslevel</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>How much of a speciality or of letters a level has</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>How much of a speciality or of letters a level has</extracomment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>How much of a speciality or of letters a level has</extracomment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>How much of a speciality or of letters a level has</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source> Level speciality manager : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Besonderheiten des Levels : </translation>
    </message>
    <message>
        <source> Specialitys : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon. The English text is exact, typo included</extracomment>
        <translation> Besonderheit : </translation>
    </message>
    <message>
        <source> Level letter manager : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Buchstaben des Levels : </translation>
    </message>
    <message>
        <source> Letter appearance : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Buchstabenhäufigkeit : </translation>
    </message>
    <message>
        <source> Basic level settings : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Grundeinstellungen : </translation>
    </message>
    <message>
        <source>Start speed :</source>
        <extracomment>Label of the game&apos;s speed at the level&apos;s start</extracomment>
        <translation>Startgeschw. :</translation>
    </message>
    <message>
        <source>End speed :</source>
        <extracomment>Label of the game&apos;s speed at the level&apos;s end</extracomment>
        <translation>Endgeschw. :</translation>
    </message>
    <message>
        <source> Next el. : </source>
        <extracomment>Group caption: how many next elements the game shows ahead; its room is narrow. Keep the spaces around it and before the colon</extracomment>
        <translation> Nächste : </translation>
    </message>
    <message>
        <source>Increase game speed every                        lines.</source>
        <extracomment>One line with a number box in its gap, which starts after the text &quot;Increase game speed every &quot; (translated alike just below); keep the twenty-four spaces of the gap</extracomment>
        <translation>Spiel beschleunigen alle                        Zeilen.</translation>
    </message>
    <message>
        <source>Increase game speed every </source>
        <extracomment>The start of &quot;Increase game speed every lines.&quot; up to its gap, with the space before it</extracomment>
        <translation>Spiel beschleunigen alle </translation>
    </message>
    <message>
        <source> Finish level settings : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Levelende : </translation>
    </message>
    <message>
        <source>Lines to finish level :</source>
        <extracomment>Label of the goal of a normal level</extracomment>
        <translation>Zeilen bis zum Levelende :</translation>
    </message>
    <message>
        <source>Edit level title</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Leveltitel bearbeiten</translation>
    </message>
    <message>
        <source>Set level type</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Leveltyp setzen</translation>
    </message>
    <message>
        <source>Seconds to finish level :</source>
        <translation>Sekunden bis zum Levelende :</translation>
    </message>
    <message>
        <source>Set speciality</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Besonderheit setzen</translation>
    </message>
    <message>
        <source>Set letter appearance</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Buchstabenhäufigkeit setzen</translation>
    </message>
    <message>
        <source>Set start speed</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Startgeschwindigkeit setzen</translation>
    </message>
    <message>
        <source>Set end speed</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Endgeschwindigkeit setzen</translation>
    </message>
    <message>
        <source>Set next elements</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Nächste Elemente setzen</translation>
    </message>
    <message>
        <source>Edit speed increase</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Beschleunigung bearbeiten</translation>
    </message>
    <message>
        <source>Edit lines to finish</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Zeilen bis Levelende bearbeiten</translation>
    </message>
    <message>
        <source>Edit seconds to finish</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Sekunden bis Levelende bearbeiten</translation>
    </message>
</context>
<context>
    <name>TLevelsController</name>
    <message>
        <source>Levels</source>
        <extracomment>Caption of the dock panel listing the adventure&apos;s levels.</extracomment>
        <translation>Level</translation>
    </message>
    <message numerus="yes">
        <source>%n levels selected</source>
        <extracomment>Status bar; shown only when more than one level is selected.</extracomment>
        <translation>
            <numerusform>%n Level ausgewählt</numerusform>
            <numerusform>%n Level ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>Main menu; its mnemonic must differ from the other main menus&apos;.</extracomment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Levels panel</source>
        <extracomment>View menu item; its mnemonic must differ from the others in the View menu.</extracomment>
        <translation>Level-&amp;Leiste</translation>
    </message>
    <message>
        <source>&amp;Previous level</source>
        <extracomment>View menu item</extracomment>
        <translation>Vo&amp;rheriges Level</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>View menu item</extracomment>
        <translation>&amp;Nächstes Level</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <extracomment>Main menu; its mnemonic must differ from the other main menus&apos;.</extracomment>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Insert empty level before</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>Leeres Level davor &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Duplicate level</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>Level &amp;duplizieren</translation>
    </message>
    <message>
        <source>De&amp;lete level</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>Level &amp;löschen</translation>
    </message>
    <message>
        <source>Move level &amp;up</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>Level nach &amp;oben</translation>
    </message>
    <message>
        <source>Move level do&amp;wn</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>Level nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Change selected levels...</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>Ausgewählte Level ä&amp;ndern...</translation>
    </message>
    <message>
        <source>1 level would stop a Save.</source>
        <translation>1 Level würde das Speichern verhindern.</translation>
    </message>
    <message numerus="yes">
        <source>%n levels would stop a Save.</source>
        <extracomment>%n is the number of levels (more than one) whose checks fail.</extracomment>
        <translation>
            <numerusform>%n Level würde das Speichern verhindern.</numerusform>
            <numerusform>%n Level würden das Speichern verhindern.</numerusform>
        </translation>
    </message>
    <message>
        <source>The adventure would save cleanly.</source>
        <translation>Das Abenteuer ließe sich fehlerfrei speichern.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message dialog.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Adventure number of levels must be between 1 and 100!</source>
        <extracomment>Exact text of the check Save makes on the Adventure tab&apos;s number of levels.</extracomment>
        <translation>Die Anzahl der Level des Abenteuers muss zwischen 1 und 100 liegen!</translation>
    </message>
    <message>
        <source>Level %1 is not one of the adventure&apos;s %2 levels.</source>
        <extracomment>%1 is the level on show, %2 the number of levels of the adventure.</extracomment>
        <translation>Level %1 gehört nicht zu den %2 Leveln des Abenteuers.</translation>
    </message>
    <message>
        <source>The adventure already holds 100 levels: there is no room for another.</source>
        <translation>Das Abenteuer enthält bereits 100 Level: Für ein weiteres ist kein Platz.</translation>
    </message>
    <message>
        <source>The adventure holds %1 levels: there is no room for %2 more.</source>
        <extracomment>%1 is the number of levels the adventure holds, %2 how many more were asked for.</extracomment>
        <translation>Das Abenteuer enthält %1 Level: Für %2 weitere ist kein Platz.</translation>
    </message>
    <message>
        <source>Insert empty level</source>
        <translation>Leeres Level einfügen</translation>
    </message>
    <message>
        <source>Duplicate level</source>
        <translation>Level duplizieren</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n levels</source>
        <extracomment>Undo step; %n (more than one) is the number of levels duplicated.</extracomment>
        <translation>
            <numerusform>%n Level duplizieren</numerusform>
            <numerusform>%n Level duplizieren</numerusform>
        </translation>
    </message>
    <message>
        <source>An adventure needs at least one level: its only level cannot be deleted.</source>
        <translation>Ein Abenteuer braucht mindestens ein Level: Sein einziges Level kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>You are about to delete level %1. Do you wish to proceed?</source>
        <extracomment>%1 is the number of the level to delete.</extracomment>
        <translation>Sie sind dabei, Level %1 zu löschen. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>An adventure needs at least one level: all of its %1 levels cannot be deleted.</source>
        <extracomment>%1 is the number of levels of the adventure (more than one).</extracomment>
        <translation>Ein Abenteuer braucht mindestens ein Level: Es können nicht alle %1 Level gelöscht werden.</translation>
    </message>
    <message>
        <source>You are about to delete levels %1. Do you wish to proceed?</source>
        <extracomment>%1 is a list of level numbers, such as &quot;1, 3 and 5 to 7&quot;.</extracomment>
        <translation>Sie sind dabei, die Level %1 zu löschen. Möchten Sie fortfahren?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n levels</source>
        <extracomment>Undo step; %n (more than one) is the number of levels deleted.</extracomment>
        <translation>
            <numerusform>%n Level löschen</numerusform>
            <numerusform>%n Level löschen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n levels</source>
        <extracomment>Undo step; %n (more than one) is the number of levels moved.</extracomment>
        <translation>
            <numerusform>%n Level verschieben</numerusform>
            <numerusform>%n Level verschieben</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no level.</source>
        <translation>Die Zwischenablage enthält kein Level.</translation>
    </message>
    <message>
        <source>The clipboard holds no level that can be pasted: %1.</source>
        <extracomment>%1 says what is wrong with the clipboard&apos;s text.</extracomment>
        <translation>Die Zwischenablage enthält kein einfügbares Level: %1.</translation>
    </message>
    <message>
        <source>Paste level</source>
        <extracomment>Undo step.</extracomment>
        <translation>Level einfügen</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n levels</source>
        <extracomment>Undo step; %n is the number of levels pasted.</extracomment>
        <translation>
            <numerusform>%n Level einfügen</numerusform>
            <numerusform>%n Level einfügen</numerusform>
        </translation>
    </message>
    <message>
        <source>Change level %1</source>
        <extracomment>Undo step; %1 is the number of the level changed.</extracomment>
        <translation>Level %1 ändern</translation>
    </message>
    <message numerus="yes">
        <source>Change %n levels</source>
        <extracomment>Undo step; %n (more than one) is the number of levels changed.</extracomment>
        <translation>
            <numerusform>%n Level ändern</numerusform>
            <numerusform>%n Level ändern</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLevelsPanel</name>
    <message numerus="yes">
        <source>%1  (%n found)</source>
        <extracomment>A level&apos;s number and title (%1) and how many cells a search found in it (%n).</extracomment>
        <translation>
            <numerusform>%1  (%n Treffer)</numerusform>
            <numerusform>%1  (%n Treffer)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMessageDialog</name>
    <message>
        <source>Show &amp;changes</source>
        <extracomment>Opens the list of changes; mnemonic unique among the question&apos;s buttons, and the same letter as &quot;Hide &amp;changes&quot;.</extracomment>
        <translation>Ä&amp;nderungen zeigen</translation>
    </message>
    <message>
        <source>Hide &amp;changes</source>
        <extracomment>Closes the list of changes; mnemonic unique among the question&apos;s buttons.</extracomment>
        <translation>Ä&amp;nderungen ausblenden</translation>
    </message>
</context>
<context>
    <name>TOverviewChart</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>%1 chart</source>
        <extracomment>Accessible name of the chart; %1 is its caption, the column charted.</extracomment>
        <translation>Diagramm %1</translation>
    </message>
    <message>
        <source>%1; far out: level %2</source>
        <extracomment>Status line over the chart: %1 says a level&apos;s value, %2 is the one level whose value is off the scale.</extracomment>
        <translation>%1; Ausreißer: Level %2</translation>
    </message>
    <message>
        <source>%1; far out: levels %2</source>
        <extracomment>Status line over the chart: %1 says a level&apos;s value, %2 lists the levels whose values are off the scale.</extracomment>
        <translation>%1; Ausreißer: Level %2</translation>
    </message>
</context>
<context>
    <name>TOverviewController</name>
    <message>
        <source>Adventure overview</source>
        <translation>Abenteuer-Übersicht</translation>
    </message>
    <message>
        <source>Figures of every level</source>
        <translation>Kennzahlen aller Level</translation>
    </message>
    <message>
        <source>C&amp;hart of:</source>
        <extracomment>Label of the list of columns to chart; mnemonic unique in the overview panel.</extracomment>
        <translation>&amp;Diagramm von:</translation>
    </message>
    <message>
        <source>Chart of</source>
        <translation>Diagramm von</translation>
    </message>
    <message>
        <source>Adventure &amp;overview</source>
        <extracomment>View menu item; mnemonics unique within the View menu.</extracomment>
        <translation>Abenteuer-Ü&amp;bersicht</translation>
    </message>
</context>
<context>
    <name>TOvikMain</name>
    <message>
        <source>New</source>
        <extracomment>Names read by screen readers for the toolbar&apos;s buttons, the level selector and the levels panel
----------
Tool tip of the toolbar&apos;s New button</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Tool tip of the toolbar&apos;s Open button</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Tool tip of the toolbar&apos;s Close button</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Tool tip of the toolbar&apos;s Save button</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Tool tip of the toolbar&apos;s Exit button</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Levels of the adventure</source>
        <translation>Level des Abenteuers</translation>
    </message>
    <message>
        <source>Adventure title</source>
        <extracomment>Names read by screen readers for the controls of the tabs</extracomment>
        <translation>Titel des Abenteuers</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Number of levels</source>
        <translation>Anzahl der Level</translation>
    </message>
    <message>
        <source>Copy level number</source>
        <translation>Nummer des zu kopierenden Levels</translation>
    </message>
    <message>
        <source>to level number</source>
        <translation>nach Level Nummer</translation>
    </message>
    <message>
        <source>Copy level</source>
        <extracomment>Edit menu item: copies the level on show to the clipboard</extracomment>
        <translation>Level kopieren</translation>
    </message>
    <message>
        <source>Level title</source>
        <translation>Leveltitel</translation>
    </message>
    <message>
        <source>Start speed</source>
        <translation>Startgeschwindigkeit</translation>
    </message>
    <message>
        <source>End speed</source>
        <translation>Endgeschwindigkeit</translation>
    </message>
    <message>
        <source>Next elements shown</source>
        <translation>Angezeigte nächste Elemente</translation>
    </message>
    <message>
        <source>Increase game speed every so many lines</source>
        <translation>Spiel alle so vielen Zeilen beschleunigen</translation>
    </message>
    <message>
        <source>Lines to finish level</source>
        <translation>Zeilen bis zum Levelende</translation>
    </message>
    <message>
        <source>Seconds to finish level</source>
        <translation>Sekunden bis zum Levelende</translation>
    </message>
    <message>
        <source>Level grid</source>
        <translation>Levelraster</translation>
    </message>
    <message>
        <source>Copy grid from level number</source>
        <translation>Nummer des Levels, aus dem das Raster kopiert wird</translation>
    </message>
    <message>
        <source>Copy grid from level</source>
        <translation>Raster von Level kopieren</translation>
    </message>
    <message>
        <source>Parts of the adventure</source>
        <extracomment>Name read by screen readers for the row of tabs</extracomment>
        <translation>Teile des Abenteuers</translation>
    </message>
    <message>
        <source>Speciality</source>
        <extracomment>Name read by screen readers for the speciality choice (None, Low, Medium, High)</extracomment>
        <translation>Besonderheit</translation>
    </message>
    <message>
        <source>P1 source</source>
        <extracomment>A draw item&apos;s name, for the legend&apos;s swatch of the level&apos;s source</extracomment>
        <translation>P1-Quelle</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <extracomment>Name read by screen readers for a swatch of the legend: %1 is the draw item&apos;s name</extracomment>
        <translation>Farbe von %1</translation>
    </message>
    <message>
        <source>Cu&amp;t cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Zellen a&amp;usschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Zellen &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Zellen &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Zellen &amp;löschen</translation>
    </message>
    <message>
        <source>Select a&amp;ll cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Alle Zellen auswählen</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Vertikal spiegeln</translation>
    </message>
    <message>
        <source>R&amp;otate clockwise</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Im Uhrzeigersinn &amp;drehen</translation>
    </message>
    <message>
        <source>&amp;Find and replace cells...</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Zellen &amp;suchen und ersetzen...</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program. Compare the open adventure with the file on disk, or with another file?</source>
        <extracomment>%1 is the open adventure&apos;s file name</extracomment>
        <translation>Die Datei %1 wurde von einem anderen Programm geändert. Das offene Abenteuer mit der Datei auf der Festplatte oder mit einer anderen Datei vergleichen?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Caption of a question</extracomment>
        <translation>Frage</translation>
    </message>
    <message>
        <source>The &amp;file on disk</source>
        <extracomment>Button of the compare question; the &amp;-letters of its three buttons must differ</extracomment>
        <translation>Die &amp;Datei auf der Festplatte</translation>
    </message>
    <message>
        <source>&amp;Another file...</source>
        <extracomment>Button of the compare question; the &amp;-letters of its three buttons must differ</extracomment>
        <translation>&amp;Andere Datei...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the compare question</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Compare with Zindra Adventure</source>
        <extracomment>Title of the file dialog of File &gt; Compare with</extracomment>
        <translation>Mit Zindra-Abenteuer vergleichen</translation>
    </message>
    <message>
        <source>Zindra Adventure Files (*.zdv)</source>
        <extracomment>File dialog filter; keep &quot;(*.zdv)&quot; as it is</extracomment>
        <translation>Zindra-Abenteuerdateien (*.zdv)</translation>
    </message>
    <message>
        <source>Cannot compare with %1: %2.</source>
        <extracomment>%1 is a file name, %2 why it could not be read</extracomment>
        <translation>Vergleich mit %1 nicht möglich: %2.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button of a message; its &amp;-letter must be unique in that message</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 (on disk)</source>
        <extracomment>Names the other side of a comparison: %1 is the open adventure&apos;s own file, as it is on disk now</extracomment>
        <translation>%1 (auf der Festplatte)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit menu item, followed by the name of the step it undoes; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit menu item, followed by the name of the step it redoes; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Paste level</source>
        <extracomment>Edit menu item: pastes a copied level over the level on show</extracomment>
        <translation>Level einfügen</translation>
    </message>
    <message>
        <source>You can not edit Level %1!<byte value="xd"/>First increase Advenure number of levels<byte value="xd"/>in the Adventure tab.</source>
        <extracomment>%1 is the level picked; keep the two line breaks (carriage returns). The English text is exact, typo included</extracomment>
        <translation>Sie können Level %1 nicht bearbeiten!<byte value="xd"/>Erhöhen Sie zuerst die Anzahl der Level des Abenteuers<byte value="xd"/>auf der Registerkarte Abenteuer.</translation>
    </message>
    <message>
        <source>(Adventure saved.)</source>
        <extracomment>Notice on the toolbar, shown for a moment after a save</extracomment>
        <translation>(Abenteuer gespeichert.)</translation>
    </message>
    <message>
        <source>CURRENT LEVEL :</source>
        <extracomment>Label of the level selector on the toolbar; its room is narrow</extracomment>
        <translation>AKTUELLES LEVEL :</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar item; its &amp;-letter must be unique in the menu bar</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Co&amp;mpare with...</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu bar item; its &amp;-letter must be unique in the menu bar</extracomment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar item; its &amp;-letter must be unique in the menu bar</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About OVIK</source>
        <extracomment>Help menu item; OVIK is the program&apos;s name</extracomment>
        <translation>Über OVIK</translation>
    </message>
    <message>
        <source>Open Zindra Adventure</source>
        <extracomment>Title of the Open file dialog</extracomment>
        <translation>Zindra-Abenteuer öffnen</translation>
    </message>
    <message>
        <source>Save Zindra Adventure</source>
        <extracomment>Title of the Save as file dialog</extracomment>
        <translation>Zindra-Abenteuer speichern</translation>
    </message>
    <message>
        <source>Zindra Adventure Level Editor - made by the OVIK developers</source>
        <extracomment>The window&apos;s title; OVIK is the program&apos;s name</extracomment>
        <translation>Zindra-Abenteuer-Leveleditor - erstellt von den OVIK-Entwicklern</translation>
    </message>
    <message>
        <source>new adventure</source>
        <extracomment>In the window&apos;s title while the adventure has no file yet</extracomment>
        <translation>neues Abenteuer</translation>
    </message>
    <message>
        <source>%1 - %2[*]</source>
        <extracomment>The window&apos;s title with an adventure open: %1 is the program&apos;s title, %2 the file&apos;s name (or &quot;new adventure&quot;); keep &quot;[*]&quot;, where the unsaved mark shows</extracomment>
        <translation>%1 - %2[*]</translation>
    </message>
    <message>
        <source>Adventure</source>
        <extracomment>Tab caption</extracomment>
        <translation>Abenteuer</translation>
    </message>
    <message>
        <source>Level settings</source>
        <extracomment>Tab caption</extracomment>
        <translation>Leveleinstellungen</translation>
    </message>
    <message>
        <source>Logical scheme</source>
        <extracomment>Tab caption: the level&apos;s grid</extracomment>
        <translation>Logisches Schema</translation>
    </message>
    <message>
        <source> Elements</source>
        <extracomment>Tab caption; keep the leading space</extracomment>
        <translation> Elemente</translation>
    </message>
    <message>
        <source>Letters</source>
        <extracomment>Tab caption: the letter items of the game</extracomment>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>%1 [%2 on disk]</source>
        <extracomment>In the window&apos;s title: %1 is the file&apos;s name, %2 its size on disk (&quot;191,481 bytes&quot;)</extracomment>
        <translation>%1 [%2 auf dem Datenträger]</translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <extracomment>Edit menu item: no cells selected any more; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Alle Zellen a&amp;bwählen</translation>
    </message>
    <message>
        <source>Recover &amp;discarded work...</source>
        <extracomment>File menu item: work dropped in the last days (No to &quot;Save now?&quot;, Reload); its &amp;-letter must be unique in the File menu</extracomment>
        <translation>Verworfene &amp;Arbeit wiederherstellen...</translation>
    </message>
    <message>
        <source>Reco&amp;ver...</source>
        <extracomment>File menu item: offers again the work a crash left that was put off with Later; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>Wieder&amp;herstellen...</translation>
    </message>
    <message>
        <source>%1 - %2 (read-only)[*]</source>
        <extracomment>The window&apos;s title with an adventure opened read-only: %1 is the program&apos;s title, %2 the file&apos;s name; keep &quot;[*]&quot;, where the unsaved mark shows</extracomment>
        <translation>%1 - %2 (schreibgeschützt)[*]</translation>
    </message>
</context>
<context>
    <name>TRadioGroup</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader calls a choice: the group&apos;s caption (%1) and the choice&apos;s (%2).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TRecentFiles</name>
    <message>
        <source>Open &amp;Recent</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Clear list</source>
        <extracomment>Last item of File &gt; Open Recent: forgets the files listed</extracomment>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>The file %1 is no longer there; it was taken off the list.</source>
        <extracomment>%1 is the file name picked in File &gt; Open Recent</extracomment>
        <translation>Die Datei %1 ist nicht mehr vorhanden; sie wurde aus der Liste entfernt.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button of a message; its &amp;-letter must be unique in that message</extracomment>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TRecordEdit</name>
    <message>
        <source>%1 in level %2</source>
        <extracomment>A step&apos;s name in the History panel and Edit &gt; Undo: %1 is what was done (&quot;Paint&quot;), %2 the level&apos;s number.</extracomment>
        <translation>%1 in Level %2</translation>
    </message>
</context>
<context>
    <name>TRecoveryKeeper</name>
    <message>
        <source>Crash recovery is off: no space left in %1</source>
        <extracomment>Status bar; %1 is the folder whose disk is full.</extracomment>
        <translation>Die Absturzsicherung ist aus: kein Platz mehr in %1</translation>
    </message>
    <message>
        <source>Crash recovery is off: %1 (%2)</source>
        <extracomment>Status bar; %1 is why copies cannot be written, %2 the folder they go to.</extracomment>
        <translation>Die Absturzsicherung ist aus: %1 (%2)</translation>
    </message>
    <message>
        <source>Crash recovery is on again</source>
        <translation>Die Absturzsicherung ist wieder an</translation>
    </message>
    <message>
        <source>the copy is incomplete</source>
        <extracomment>Why a recovery copy cannot be read; shown after its file name.</extracomment>
        <translation>die Kopie ist unvollständig</translation>
    </message>
    <message>
        <source>this is not a recovery copy</source>
        <extracomment>Why a recovery copy cannot be read; shown after its file name.</extracomment>
        <translation>das ist keine Wiederherstellungskopie</translation>
    </message>
    <message>
        <source>The lock %1 is ignored: %2.</source>
        <extracomment>Status bar; %1 is the lock file, %2 what is wrong with it.</extracomment>
        <translation>Die Sperre %1 wird ignoriert: %2.</translation>
    </message>
    <message>
        <source>A save of %1 was interrupted, and the file is no longer there. Write back the content it had before that save?</source>
        <extracomment>%1 is the adventure file.</extracomment>
        <translation>Ein Speichern von %1 wurde unterbrochen, und die Datei ist nicht mehr vorhanden. Den Inhalt zurückschreiben, den sie vor diesem Speichern hatte?</translation>
    </message>
    <message>
        <source>A save of %1 was interrupted before it ended: the file may hold part of the new content and part of the old. Put back the content it had before that save?</source>
        <extracomment>%1 is the adventure file.</extracomment>
        <translation>Ein Speichern von %1 wurde vor dem Ende unterbrochen: Die Datei kann teils neuen und teils alten Inhalt enthalten. Den Inhalt zurückschreiben, den sie vor diesem Speichern hatte?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>&quot;Question&quot; is the dialog&apos;s title; the mnemonics of its answers are unique.
----------
Answers; the mnemonics are unique within the question.</extracomment>
        <translation>Frage</translation>
    </message>
    <message>
        <source>&amp;Put back</source>
        <translation>&amp;Zurückschreiben</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2.</source>
        <extracomment>%1 is the adventure file, %2 why it could not be written.</extracomment>
        <translation>%1 konnte nicht zurückgeschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of an error message.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of a list: a recovery copy&apos;s file name (%1) and why it cannot be read (%2).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Recovery copies left by editors that were not closed properly cannot be read:
%1
Discard them?</source>
        <extracomment>%1 is a list of copies, one a line.</extracomment>
        <translation>Wiederherstellungskopien von Editoren, die nicht richtig beendet wurden, können nicht gelesen werden:
%1
Verwerfen?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on a new adventure (last kept %1). Recover it?</source>
        <extracomment>%1 is when the copy was last written.</extracomment>
        <translation>Ein nicht richtig beendeter Editor hat ungespeicherte Arbeit an einem neuen Abenteuer hinterlassen (zuletzt gesichert %1). Wiederherstellen?</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on the adventure %1 (last kept %2). Recover it?</source>
        <extracomment>%1 is the adventure file, %2 when the copy was last written.</extracomment>
        <translation>Ein nicht richtig beendeter Editor hat ungespeicherte Arbeit am Abenteuer %1 hinterlassen (zuletzt gesichert %2). Wiederherstellen?</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on a new adventure (last kept %1). Recover it? (Another copy was just recovered.)</source>
        <extracomment>%1 is when the copy was last written. Asked after another copy was recovered: only one can be.</extracomment>
        <translation>Ein nicht richtig beendeter Editor hat ungespeicherte Arbeit an einem neuen Abenteuer hinterlassen (zuletzt gesichert %1). Wiederherstellen? (Eine andere Kopie wurde gerade wiederhergestellt.)</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on the adventure %1 (last kept %2). Recover it? (Another copy was just recovered.)</source>
        <extracomment>%1 is the adventure file, %2 when the copy was last written. Asked after another copy was recovered: only one can be.</extracomment>
        <translation>Ein nicht richtig beendeter Editor hat ungespeicherte Arbeit am Abenteuer %1 hinterlassen (zuletzt gesichert %2). Wiederherstellen? (Eine andere Kopie wurde gerade wiederhergestellt.)</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>The recovery copy was not discarded: it could not be kept aside (%1). It is offered again at the next start.</source>
        <extracomment>Status bar; %1 is why the copy could not be kept among the discarded work.</extracomment>
        <translation>Die Wiederherstellungskopie wurde nicht verworfen: Sie konnte nicht aufbewahrt werden (%1). Sie wird beim nächsten Start wieder angeboten.</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on the adventure %1 (last kept %2). Recover that work, or open the file as it is on disk? Opening the file keeps the work in File &gt; Recover discarded work; Later keeps it for File &gt; Recover.</source>
        <extracomment>%1 is the adventure file, %2 when the copy was last written.</extracomment>
        <translation>Ein nicht richtig beendeter Editor hat ungespeicherte Arbeit am Abenteuer %1 hinterlassen (zuletzt gesichert %2). Diese Arbeit wiederherstellen oder die Datei so öffnen, wie sie auf der Festplatte ist? Beim Öffnen der Datei bleibt die Arbeit unter Datei &gt; Verworfene Arbeit wiederherstellen; Später hebt sie für Datei &gt; Wiederherstellen auf.</translation>
    </message>
    <message>
        <source>&amp;Open the file</source>
        <translation>Datei ö&amp;ffnen</translation>
    </message>
</context>
<context>
    <name>TToolController</name>
    <message>
        <source>Level %1</source>
        <extracomment>A part of the status line under the pointer; %1 is the level on show.</extracomment>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <extracomment>The cell under the pointer.</extracomment>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <extracomment>Accessible name of a grid cell; %3 says what the cell holds.</extracomment>
        <translation>Spalte %1, Zeile %2: %3</translation>
    </message>
</context>
<context>
    <name>TZoomController</name>
    <message>
        <source>Zoom &amp;in</source>
        <extracomment>View menu item; mnemonics unique within the View menu.</extracomment>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom o&amp;ut</source>
        <extracomment>View menu item</extracomment>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <extracomment>View menu item: zoom back to 100%.</extracomment>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <extracomment>View menu item: the zoom that shows the whole grid.</extracomment>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The zoom in the status bar; %1 is the percentage.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Accessible name of the zoom shown in the status bar.</extracomment>
        <translation>Zoomstufe</translation>
    </message>
    <message>
        <source>Fit to &amp;window</source>
        <extracomment>View menu item, ticked: the grid fits again whenever the window&apos;s size changes.</extracomment>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
</context>
<context>
    <name>WholeNumber</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is what was typed; exact English wording matters</extracomment>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
</context>
</TS>
