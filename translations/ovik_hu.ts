<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>AdventureDiff</name>
    <message>
        <source>Carrot</source>
        <translation>Répa</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tabletta</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Háló</translation>
    </message>
    <message>
        <source>Repair kit</source>
        <translation>Javítókészlet</translation>
    </message>
    <message>
        <source>Antivirus</source>
        <translation>Antivírus</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Laser beam</source>
        <translation>Lézersugár</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Nagyító</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Bor</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Dzsinn</translation>
    </message>
    <message>
        <source>Destroy kit</source>
        <translation>Bontókészlet</translation>
    </message>
    <message>
        <source>Self-destr. virus</source>
        <translation>Önpusztító vírus</translation>
    </message>
    <message>
        <source>Yellow cross hatch</source>
        <translation>Sárga keresztsraffozás</translation>
    </message>
    <message>
        <source>Aqua cross hatch</source>
        <translation>Türkiz keresztsraffozás</translation>
    </message>
    <message>
        <source>code %1</source>
        <extracomment>%1 is a cell code number, 0 to 255</extracomment>
        <translation>kód %1</translation>
    </message>
    <message>
        <source>%1 v%2</source>
        <extracomment>%1 is a cell&apos;s name, %2 its variant number (&quot;Breakable v5&quot;)</extracomment>
        <translation>%1 v%2</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>how much of a speciality or of letters a level has</extracomment>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>%1 is a text field&apos;s name (&quot;title&quot;): its bytes are told, not its text</extracomment>
        <translation>%1 bájtjai</translation>
    </message>
    <message>
        <source>%1 byte %2:</source>
        <extracomment>%1 is &quot;padding&quot; or &quot;reserved&quot;, %2 the byte&apos;s offset in the record</extracomment>
        <translation>%1, %2. bájt:</translation>
    </message>
    <message>
        <source>cell (%1,%2)</source>
        <extracomment>%1 is the column, %2 the row</extracomment>
        <translation>cella (%1,%2)</translation>
    </message>
    <message>
        <source>letter %1</source>
        <extracomment>%1 is a letter&apos;s name (&quot;Carrot&quot;)</extracomment>
        <translation>%1 betű</translation>
    </message>
    <message>
        <source>letter %1</source>
        <comment>number</comment>
        <extracomment>%1 is the number of a letter flag that has no name</extracomment>
        <translation>%1. betű</translation>
    </message>
    <message>
        <source>element %1</source>
        <extracomment>%1 is an element&apos;s number, 1 to 18</extracomment>
        <translation>%1. elem</translation>
    </message>
    <message>
        <source>normal</source>
        <extracomment>a level&apos;s type</extracomment>
        <translation>normál</translation>
    </message>
    <message>
        <source>bonus</source>
        <translation>bónusz</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>an element or letter flag</extracomment>
        <translation>ki</translation>
    </message>
    <message>
        <source>on</source>
        <translation>be</translation>
    </message>
    <message>
        <source>on (byte %1)</source>
        <translation>be (%1. bájt)</translation>
    </message>
    <message>
        <source>title</source>
        <translation>cím</translation>
    </message>
    <message>
        <source>author</source>
        <translation>szerző</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail-cím</translation>
    </message>
    <message>
        <source>number of levels</source>
        <translation>pályák száma</translation>
    </message>
    <message>
        <source>padding</source>
        <translation>kitöltés</translation>
    </message>
    <message>
        <source>type</source>
        <translation>típus</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>fenntartott</translation>
    </message>
    <message>
        <source>speciality</source>
        <translation>különlegesség</translation>
    </message>
    <message>
        <source>letter appearance</source>
        <translation>betűgyakoriság</translation>
    </message>
    <message>
        <source>start speed</source>
        <translation>kezdősebesség</translation>
    </message>
    <message>
        <source>end speed</source>
        <translation>végsebesség</translation>
    </message>
    <message>
        <source>next elements</source>
        <translation>következő elemek</translation>
    </message>
    <message>
        <source>speed increase lines</source>
        <translation>gyorsítási sorköz</translation>
    </message>
    <message>
        <source>lines to finish</source>
        <translation>sorok a pálya végéig</translation>
    </message>
    <message>
        <source>seconds to finish</source>
        <translation>másodpercek a pálya végéig</translation>
    </message>
    <message>
        <source>P1 source</source>
        <translation>P1 forrás</translation>
    </message>
    <message>
        <source>second marker</source>
        <translation>második jelölő</translation>
    </message>
    <message>
        <source>high score</source>
        <translation>rekord</translation>
    </message>
    <message>
        <source>header</source>
        <extracomment>the part of the record before the levels</extracomment>
        <translation>fejléc</translation>
    </message>
    <message>
        <source>level %1</source>
        <extracomment>%1 is a level&apos;s number</extracomment>
        <translation>%1. pálya</translation>
    </message>
    <message>
        <source>high score %1</source>
        <extracomment>%1 is the place in the high score table</extracomment>
        <translation>%1. rekord</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>the reserved bytes at the end of the record</extracomment>
        <translation>vég</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n cells changed</source>
        <extracomment>%1 is the place (&quot;level 3&quot;); always more than 20 cells</extracomment>
        <translation>
            <numerusform>%1: %n cella módosult</numerusform>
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
        <translation>cellák</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>after a shortened list of differences</extracomment>
        <translation>
            <numerusform>és még %n</numerusform>
        </translation>
    </message>
    <message>
        <source>conflict: %1: ours %2, theirs %3</source>
        <extracomment>%1 is the place (&quot;high score 2&quot;), %2 our value, %3 theirs</extracomment>
        <translation>ütközés: %1: saját %2, másik %3</translation>
    </message>
    <message>
        <source>conflict: %1: %2 ours %3, theirs %4</source>
        <extracomment>%1 is the place (&quot;level 3&quot;), %2 the field (&quot;cell (12,7)&quot;), %3 our value, %4 theirs</extracomment>
        <translation>ütközés: %1: %2 saját %3, másik %4</translation>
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
        <translation>objektumnak kell lennie</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot;</source>
        <translation>&quot;%1&quot; kell legyen</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>ismeretlen kulcs</translation>
    </message>
    <message>
        <source>expected a whole number</source>
        <translation>egész számnak kell lennie</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2</source>
        <translation>%1 és %2 közötti egész számnak kell lennie</translation>
    </message>
    <message>
        <source>expected one of %1 or a number</source>
        <translation>ezek egyikének kell lennie: %1, vagy számnak</translation>
    </message>
    <message>
        <source>expected %1 hexadecimal digits</source>
        <translation>%1 hexadecimális számjegynek kell lennie</translation>
    </message>
    <message>
        <source>expected text</source>
        <translation>szövegnek kell lennie</translation>
    </message>
    <message>
        <source>has a character the code page cannot hold</source>
        <translation>olyan karaktert tartalmaz, amelyet a kódlap nem tud tárolni</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>hosszabb %1 karakternél</translation>
    </message>
    <message>
        <source>only for a full text</source>
        <translation>csak teljes szöveghez</translation>
    </message>
    <message>
        <source>expected a list of numbers</source>
        <translation>számlistának kell lennie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number from 1 to %2</source>
        <translation>&apos;%1&apos; nem 1 és %2 közötti szám</translation>
    </message>
    <message>
        <source>expected [column, row]</source>
        <translation>[oszlop, sor] alakúnak kell lennie</translation>
    </message>
    <message>
        <source>expected %1 rows</source>
        <translation>%1 sornak kell lennie</translation>
    </message>
    <message>
        <source>expected %1 characters</source>
        <translation>%1 karakternek kell lennie</translation>
    </message>
    <message>
        <source>is %1 at the place of level %2</source>
        <extracomment>%1 is the number found, %2 the level number expected there</extracomment>
        <translation>a(z) %2. pálya helyén %1 áll</translation>
    </message>
    <message>
        <source>expected hexadecimal digits</source>
        <translation>hexadecimális számjegyeknek kell lenniük</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a cell mark</source>
        <translation>&apos;%1&apos; nem cellajel</translation>
    </message>
    <message>
        <source>this is one level, not a whole adventure</source>
        <translation>ez egyetlen pálya, nem egy teljes kaland</translation>
    </message>
    <message>
        <source>expected %1 levels</source>
        <translation>%1 pályának kell lennie</translation>
    </message>
    <message>
        <source>expected %1 entries</source>
        <translation>%1 bejegyzésnek kell lennie</translation>
    </message>
    <message>
        <source>nested more than %1 deep; an adventure&apos;s form nests 4 deep</source>
        <translation>%1 szintnél mélyebben egymásba ágyazva; egy kaland formája 4 szint mély</translation>
    </message>
    <message>
        <source>more than %1 lists and objects; an adventure&apos;s form has 743</source>
        <translation>több mint %1 lista és objektum; egy kaland formájában 743 van</translation>
    </message>
    <message>
        <source>a list or object of more than %1 entries; an adventure&apos;s largest holds 100</source>
        <translation>%1 bejegyzésnél nagyobb lista vagy objektum; egy kalandban a legnagyobb 100 bejegyzést tartalmaz</translation>
    </message>
    <message>
        <source>more than %1 values; an adventure&apos;s form holds about 8,500</source>
        <translation>több mint %1 érték; egy kaland formája kb. 8500 értéket tartalmaz</translation>
    </message>
    <message>
        <source>larger than %1 bytes; an adventure&apos;s JSON form is about half a megabyte</source>
        <translation>nagyobb %1 bájtnál; egy kaland JSON formája kb. fél megabájt</translation>
    </message>
    <message>
        <source>not JSON at offset %1: %2</source>
        <extracomment>%1 is a byte offset, %2 what the JSON reader found wrong</extracomment>
        <translation>nem JSON a(z) %1. bájtnál: %2</translation>
    </message>
    <message>
        <source>%1: the key appears more than once</source>
        <extracomment>%1 is a JSON key</extracomment>
        <translation>%1: a kulcs többször szerepel</translation>
    </message>
    <message>
        <source>%1: %2 is not from 0 to %3</source>
        <extracomment>%1 is a JSON key, %2 its value, %3 the largest allowed</extracomment>
        <translation>%1: %2 nem 0 és %3 közötti</translation>
    </message>
    <message>
        <source>titleLength: a title holds at most 30 characters</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>titleLength: a cím legfeljebb 30 karakter hosszú</translation>
    </message>
    <message>
        <source>p1Source: not a cell of the grid</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>p1Source: nem a rács cellája</translation>
    </message>
    <message>
        <source>secondMarker: not a cell of the grid</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>secondMarker: nem a rács cellája</translation>
    </message>
    <message>
        <source>elementBytes: a flag is 0 or 1</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>elementBytes: egy jelző értéke 0 vagy 1</translation>
    </message>
    <message>
        <source>letterBytes: a flag is 0 or 1</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>letterBytes: egy jelző értéke 0 vagy 1</translation>
    </message>
    <message>
        <source>this is a whole adventure, not one level</source>
        <translation>ez egy teljes kaland, nem egyetlen pálya</translation>
    </message>
    <message>
        <source>this is a whole adventure, not a list of levels</source>
        <translation>ez egy teljes kaland, nem pályák listája</translation>
    </message>
    <message>
        <source>expected 1 to %1 levels</source>
        <translation>1 és %1 közötti számú pályának kell lennie</translation>
    </message>
</context>
<context>
    <name>CellBlock</name>
    <message>
        <source>not a block of cells</source>
        <translation>nem cellablokk</translation>
    </message>
    <message>
        <source>%1: unknown key</source>
        <extracomment>%1 is a JSON key</extracomment>
        <translation>%1: ismeretlen kulcs</translation>
    </message>
    <message>
        <source>format: not &quot;%1&quot;</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>format: nem &quot;%1&quot;</translation>
    </message>
    <message>
        <source>version: only %1 is known</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>version: csak a(z) %1 ismert</translation>
    </message>
    <message>
        <source>width: a whole number from 1 to %1</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>width: 1 és %1 közötti egész szám</translation>
    </message>
    <message>
        <source>height: a whole number from 1 to %1</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>height: 1 és %1 közötti egész szám</translation>
    </message>
    <message>
        <source>cells: expected %1 rows</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>cells: %1 sornak kell lennie</translation>
    </message>
    <message>
        <source>cells[%1]: expected %2 cells</source>
        <extracomment>%1 is a row&apos;s index; &quot;cells&quot; is a JSON key</extracomment>
        <translation>cells[%1]: %2 cellának kell lennie</translation>
    </message>
    <message>
        <source>%1: expected {&quot;code&quot;: C, &quot;variant&quot;: V}</source>
        <extracomment>%1 is where in the block (&quot;cells[2][5]&quot;); the JSON stays as it is</extracomment>
        <translation>%1: {&quot;code&quot;: C, &quot;variant&quot;: V} alakúnak kell lennie</translation>
    </message>
    <message>
        <source>%1: code: a whole number from 0 to 255</source>
        <extracomment>%1 is where in the block (&quot;cells[2][5]&quot;); &quot;code&quot; is a JSON key</extracomment>
        <translation>%1: code: 0 és 255 közötti egész szám</translation>
    </message>
    <message>
        <source>%1: variant: a whole number from 0 to %2</source>
        <extracomment>%1 is where in the block (&quot;cells[2][5]&quot;), %2 the last variant; &quot;variant&quot; is a JSON key</extracomment>
        <translation>%1: variant: 0 és %2 közötti egész szám</translation>
    </message>
    <message>
        <source>p1Source: not a cell of the block</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>p1Source: nem a blokk cellája</translation>
    </message>
</context>
<context>
    <name>CellCodes</name>
    <message>
        <source>Solid</source>
        <translation>Tömör</translation>
    </message>
    <message>
        <source>Breakable</source>
        <translation>Törhető</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Háttér</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Üres</translation>
    </message>
    <message>
        <source>Carrot</source>
        <translation>Répa</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tabletta</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Háló</translation>
    </message>
    <message>
        <source>Repair kit</source>
        <translation>Javítókészlet</translation>
    </message>
    <message>
        <source>Antivirus</source>
        <translation>Antivírus</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Laser beam</source>
        <translation>Lézersugár</translation>
    </message>
    <message>
        <source>Magnif. glass</source>
        <translation>Nagyító</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Bor</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Dzsinn</translation>
    </message>
    <message>
        <source>Destroy kit</source>
        <translation>Bontókészlet</translation>
    </message>
    <message>
        <source>Self-destr. virus</source>
        <translation>Önpusztító vírus</translation>
    </message>
    <message>
        <source>P1 source</source>
        <translation>P1 forrás</translation>
    </message>
</context>
<context>
    <name>CellDescription</name>
    <message>
        <source>Yellow cross hatch (code 17)</source>
        <translation>Sárga keresztsraffozás (17-es kód)</translation>
    </message>
    <message>
        <source>Aqua cross hatch (code 18)</source>
        <translation>Türkiz keresztsraffozás (18-as kód)</translation>
    </message>
    <message>
        <source>Code %1</source>
        <extracomment>%1 is a cell code number, 0 to 255</extracomment>
        <translation>Kód %1</translation>
    </message>
    <message>
        <source>%1, variant %2</source>
        <extracomment>%1 is &quot;Breakable&quot;, %2 the variant number</extracomment>
        <translation>%1, %2. változat</translation>
    </message>
    <message>
        <source>%1 (P1 source marker)</source>
        <extracomment>%1 is what the cell holds (&quot;Solid&quot;)</extracomment>
        <translation>%1 (P1 forrásjelölő)</translation>
    </message>
    <message>
        <source>%1 (second marker)</source>
        <extracomment>%1 is what the cell holds (&quot;Solid&quot;)</extracomment>
        <translation>%1 (második jelölő)</translation>
    </message>
</context>
<context>
    <name>CellItems</name>
    <message>
        <source>Code %1</source>
        <extracomment>%1 is a cell code number, 0 to 255; a person may type it back</extracomment>
        <translation>Kód %1</translation>
    </message>
</context>
<context>
    <name>CellSearch</name>
    <message>
        <source>There are no levels to look in.</source>
        <translation>Nincs pálya, amelyben keresni lehetne.</translation>
    </message>
    <message>
        <source>There is no level %1: levels are numbered 1 to %2.</source>
        <extracomment>%1 is the level asked for, %2 the last level number (100)</extracomment>
        <translation>Nincs %1. pálya: a pályák sorszáma 1 és %2 közötti.</translation>
    </message>
    <message>
        <source>The cells to look in lie outside the grid.</source>
        <translation>A keresendő cellák a rácson kívül esnek.</translation>
    </message>
    <message>
        <source>Only Breakable cells have a variant to look for.</source>
        <translation>Csak a Törhető celláknak van keresendő változata.</translation>
    </message>
    <message>
        <source>Only Breakable cells take a variant.</source>
        <translation>Csak a Törhető celláknak lehet változata.</translation>
    </message>
    <message>
        <source>A Breakable variant is from %1 to %2.</source>
        <extracomment>%1 and %2 are the first and last variant numbers</extracomment>
        <translation>A Törhető cella változata %1 és %2 közötti.</translation>
    </message>
    <message numerus="yes">
        <source>Only one cell of a level can become the P1 source; level %1 has %n matching cells here.</source>
        <extracomment>%1 is a level&apos;s number; %n (always 2 or more) its matching cells</extracomment>
        <translation>
            <numerusform>Egy pályán csak egy cella lehet P1 forrás; a(z) %1. pályán itt %n egyező cella van.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>The file name holds bytes that are not text and cannot be kept exactly; rename the file</source>
        <translation>A fájlnév nem szöveges bájtokat tartalmaz, ezért nem őrizhető meg pontosan; nevezze át a fájlt</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>A fájl nem található</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Érvénytelen fájlnév</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Túl sok megnyitott fájl</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>A fájlhoz való hozzáférés megtagadva</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>A lemez megtelt</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Túl sok szimbolikus hivatkozás</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number</extracomment>
        <translation>I/O hiba: %1</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Nincs szabad hely az eszközön</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Lemezkvóta túllépve</translation>
    </message>
    <message>
        <source>is a folder</source>
        <extracomment>follows a file&apos;s name: &quot;FILE is a folder&quot;</extracomment>
        <translation>egy mappa</translation>
    </message>
    <message>
        <source>file size limit exceeded</source>
        <translation>fájlméret-korlát túllépve</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>Nincs ilyen fájl vagy mappa</translation>
    </message>
    <message>
        <source>larger than %1 bytes; an adventure&apos;s JSON form is about half a megabyte</source>
        <extracomment>follows a file&apos;s name; %1 is the largest size read, in bytes</extracomment>
        <translation>nagyobb %1 bájtnál; egy kaland JSON formája kb. fél megabájt</translation>
    </message>
    <message>
        <source>The file was changed by another program</source>
        <translation>A fájlt egy másik program módosította</translation>
    </message>
    <message>
        <source>%1; the file&apos;s earlier content is kept in %2</source>
        <extracomment>%1 is the reason the write failed, %2 the backup file&apos;s path</extracomment>
        <translation>%1; a fájl korábbi tartalma itt maradt meg: %2</translation>
    </message>
    <message>
        <source>The backup cannot be read</source>
        <translation>A biztonsági másolat nem olvasható</translation>
    </message>
    <message>
        <source>The backup is damaged</source>
        <translation>A biztonsági másolat sérült</translation>
    </message>
    <message>
        <source>Not an ordinary file (a named pipe)</source>
        <translation>Nem közönséges fájl (nevesített cső)</translation>
    </message>
    <message>
        <source>Not an ordinary file (a socket)</source>
        <translation>Nem közönséges fájl (foglalat)</translation>
    </message>
    <message>
        <source>Not an ordinary file (a device)</source>
        <translation>Nem közönséges fájl (eszköz)</translation>
    </message>
    <message>
        <source>Not an ordinary file (not a file)</source>
        <translation>Nem közönséges fájl (nem fájl)</translation>
    </message>
    <message>
        <source>Not an ordinary folder (a symbolic link)</source>
        <translation>Nem közönséges mappa (szimbolikus hivatkozás)</translation>
    </message>
    <message>
        <source>Not an ordinary file (a symbolic link)</source>
        <translation>Nem közönséges fájl (szimbolikus hivatkozás)</translation>
    </message>
    <message>
        <source>Not an ordinary file (a folder)</source>
        <translation>Nem közönséges fájl (mappa)</translation>
    </message>
</context>
<context>
    <name>LevelChart</name>
    <message>
        <source>Level</source>
        <extracomment>the title of the chart&apos;s level axis</extracomment>
        <translation>Pálya</translation>
    </message>
    <message>
        <source>level %1: %2 %3 (far out)</source>
        <extracomment>%1 is a level&apos;s number, %2 the chart&apos;s caption (&quot;Breakable&quot;), %3 the value, far from its neighbours&apos;</extracomment>
        <translation>%1. pálya: %2 %3 (kiugró)</translation>
    </message>
    <message>
        <source>level %1: %2 %3</source>
        <extracomment>%1 is a level&apos;s number, %2 the chart&apos;s caption (&quot;Breakable&quot;), %3 the value</extracomment>
        <translation>%1. pálya: %2 %3</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>one level in the list of a chart&apos;s values: %1 is the level&apos;s number, %2 its value</extracomment>
        <translation>%1. pálya: %2</translation>
    </message>
    <message>
        <source>level %1: %2 (far out)</source>
        <extracomment>the same for a value far from its neighbours&apos;</extracomment>
        <translation>%1. pálya: %2 (kiugró)</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>between the levels of the list</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 by level: no levels.</source>
        <extracomment>%1 is the chart&apos;s caption (&quot;Start speed&quot;)</extracomment>
        <translation>%1 pályánként: nincs pálya.</translation>
    </message>
    <message>
        <source>%1 by level: %2.</source>
        <extracomment>%1 is the chart&apos;s caption (&quot;Start speed&quot;), %2 the list of levels and their values</extracomment>
        <translation>%1 pályánként: %2.</translation>
    </message>
    <message>
        <source>%1 Level %2 is on show.</source>
        <extracomment>%1 is the description so far, %2 the number of the level on show</extracomment>
        <translation>%1 A(z) %2. pálya látható.</translation>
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
        <translation>%1 és %2</translation>
    </message>
</context>
<context>
    <name>LevelSettings</name>
    <message>
        <source>There are no levels to change.</source>
        <translation>Nincs módosítható pálya.</translation>
    </message>
    <message>
        <source>There is no level %1: levels are numbered 1 to %2.</source>
        <extracomment>%1 is the level asked for, %2 the last level number (100)</extracomment>
        <translation>Nincs %1. pálya: a pályák sorszáma 1 és %2 közötti.</translation>
    </message>
    <message>
        <source>The level type must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>A pálya típusa 0 és %1 közötti lehet, nem %2.</translation>
    </message>
    <message>
        <source>The start speed must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>A kezdősebesség 0 és %1 közötti lehet, nem %2.</translation>
    </message>
    <message>
        <source>The end speed must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>A végsebesség 0 és %1 közötti lehet, nem %2.</translation>
    </message>
    <message>
        <source>Next elements must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>A következő elemek száma 0 és %1 közötti lehet, nem %2.</translation>
    </message>
    <message>
        <source>The speciality must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>A különlegesség 0 és %1 közötti lehet, nem %2.</translation>
    </message>
    <message>
        <source>The letter appearance must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>A betűgyakoriság 0 és %1 közötti lehet, nem %2.</translation>
    </message>
</context>
<context>
    <name>LevelStats</name>
    <message>
        <source>Level</source>
        <translation>Pálya</translation>
    </message>
    <message>
        <source>The level&apos;s number.</source>
        <translation>A pálya sorszáma.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>The level&apos;s title.</source>
        <translation>A pálya címe.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Normal level (goal in lines) or bonus level (goal in seconds).</source>
        <translation>Normál pálya (cél sorokban) vagy bónuszpálya (cél másodpercekben).</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Cél</translation>
    </message>
    <message>
        <source>Lines to finish a normal level, seconds to finish a bonus level.</source>
        <translation>Normál pályán a teljesítéshez szükséges sorok, bónuszpályán másodpercek.</translation>
    </message>
    <message>
        <source>Start speed</source>
        <translation>Kezdősebesség</translation>
    </message>
    <message>
        <source>Game speed at the start, 0 to 16.</source>
        <translation>Játéksebesség az elején, 0-tól 16-ig.</translation>
    </message>
    <message>
        <source>End speed</source>
        <translation>Végsebesség</translation>
    </message>
    <message>
        <source>Game speed at the end, 0 to 16.</source>
        <translation>Játéksebesség a végén, 0-tól 16-ig.</translation>
    </message>
    <message>
        <source>Speed rise lines</source>
        <translation>Gyorsítási sorköz</translation>
    </message>
    <message>
        <source>The game speeds up every this many lines.</source>
        <translation>A játék ennyi soronként gyorsul.</translation>
    </message>
    <message>
        <source>Next elements</source>
        <translation>Következő elemek</translation>
    </message>
    <message>
        <source>How many coming elements are previewed.</source>
        <translation>Hány következő elem látható előre.</translation>
    </message>
    <message>
        <source>Speciality</source>
        <translation>Különlegesség</translation>
    </message>
    <message>
        <source>Theme speciality: None, Low, Medium or High.</source>
        <translation>A téma különlegessége: Nincs, Alacsony, Közepes vagy Magas.</translation>
    </message>
    <message>
        <source>Letter appearance</source>
        <translation>Betűgyakoriság</translation>
    </message>
    <message>
        <source>How often letters appear: None, Low, Medium or High.</source>
        <translation>Milyen gyakran jelennek meg betűk: Nincs, Alacsony, Közepes vagy Magas.</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elemek</translation>
    </message>
    <message>
        <source>How many of the 18 elements take part.</source>
        <translation>A 18 elemből hány vesz részt.</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Betűk</translation>
    </message>
    <message>
        <source>How many of the 14 letter flags are set (the 12 letters of the Letters tab and two without a box).</source>
        <translation>A 14 betűjelzőből hány van bekapcsolva (a Betűk lap 12 betűje és kettő jelölőnégyzet nélkül).</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Tömör</translation>
    </message>
    <message>
        <source>Solid cells in the grid.</source>
        <translation>Tömör cellák a rácsban.</translation>
    </message>
    <message>
        <source>Breakable</source>
        <translation>Törhető</translation>
    </message>
    <message>
        <source>Breakable cells in the grid.</source>
        <translation>Törhető cellák a rácsban.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Háttér</translation>
    </message>
    <message>
        <source>Background cells in the grid.</source>
        <translation>Háttércellák a rácsban.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Üres</translation>
    </message>
    <message>
        <source>Clear cells in the grid.</source>
        <translation>Üres cellák a rácsban.</translation>
    </message>
    <message>
        <source>Letter cells</source>
        <translation>Betűcellák</translation>
    </message>
    <message>
        <source>Cells holding one of the twelve letters.</source>
        <translation>A tizenkét betű egyikét tartalmazó cellák.</translation>
    </message>
    <message>
        <source>P1 source</source>
        <translation>P1 forrás</translation>
    </message>
    <message>
        <source>Cells holding the P1 source.</source>
        <translation>A P1 forrást tartalmazó cellák.</translation>
    </message>
    <message>
        <source>Other cells</source>
        <translation>Egyéb cellák</translation>
    </message>
    <message>
        <source>Cells with a code no drawing item writes (0, 17, 18, 20 to 255).</source>
        <translation>Cellák olyan kóddal, amelyet egyik rajzelem sem ír (0, 17, 18, 20-tól 255-ig).</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problémák</translation>
    </message>
    <message>
        <source>What would stop a Save of this level.</source>
        <translation>Ami megakadályozná a pálya mentését.</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>how much of a speciality or of letters a level has</extracomment>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>%1 (unknown)</source>
        <translation>%1 (ismeretlen)</translation>
    </message>
    <message>
        <source>Normal level</source>
        <translation>Normál pálya</translation>
    </message>
    <message>
        <source>Bonus level</source>
        <translation>Bónuszpálya</translation>
    </message>
</context>
<context>
    <name>OutsideChanges</name>
    <message>
        <source>(none)</source>
        <extracomment>under a heading of changes: there are none</extracomment>
        <translation>(nincs)</translation>
    </message>
    <message>
        <source>Changed in the file by another program:</source>
        <translation>Egy másik program által a fájlban módosítva:</translation>
    </message>
    <message>
        <source>(the file cannot be read as an adventure: %1)</source>
        <extracomment>%1 is why the file cannot be read</extracomment>
        <translation>(a fájl nem olvasható kalandként: %1)</translation>
    </message>
    <message>
        <source>Your unsaved changes:</source>
        <translation>Az Ön nem mentett módosításai:</translation>
    </message>
    <message>
        <source>The file against your work (which changes are whose is not known here):</source>
        <translation>A fájl az Ön munkájához képest (itt nem tudható, melyik módosítás kié):</translation>
    </message>
</context>
<context>
    <name>QDockWidget</name>
    <message>
        <source>Float</source>
        <translation>Lebegő</translation>
    </message>
    <message>
        <source>Undocks and re-attaches the dock widget</source>
        <translation>Eltávolítja a dokkolást és újracsatolja a dokk felületi elemet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Closes the dock widget</source>
        <translation>Bezárja a dokk felületi elemet</translation>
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
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>RecordSize</name>
    <message>
        <source>,</source>
        <comment>thousands separator</comment>
        <extracomment>Groups the digits of a byte count in threes (&quot;191,480&quot;): the separator only</extracomment>
        <translation>&#xa0;</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 bájt</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>%1 is a byte count other than 1, its digits grouped (&quot;191,480&quot;)</extracomment>
        <translation>
            <numerusform>%1 bájt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is %2; an adventure is %3: the %4 after it will not be kept</source>
        <extracomment>%1 is a file&apos;s name, %2 its size (&quot;191,481 bytes&quot;), %3 the size of an adventure (&quot;191,480&quot;), %4 what is beyond it (&quot;1 byte&quot;)</extracomment>
        <translation>%1 mérete %2, egy kaland mérete %3: az utána következő %4 nem marad meg</translation>
    </message>
    <message>
        <source>Read beyond end of file: %1 is %2; an adventure is %3</source>
        <extracomment>Keep the start as &quot;Read beyond end of file&quot; is translated. %1 is a file&apos;s name, %2 its size (&quot;191,479 bytes&quot;), %3 the size of an adventure (&quot;191,480&quot;)</extracomment>
        <translation>Olvasás a fájl végén túl: %1 mérete %2, egy kaland mérete %3</translation>
    </message>
</context>
<context>
    <name>SaveChecks</name>
    <message>
        <source>Level %1 title is missing!</source>
        <extracomment>%1 is the level&apos;s number; exact English wording matters</extracomment>
        <translation>%1. pálya: a cím hiányzik!</translation>
    </message>
    <message>
        <source>Level %1. Start speed greated than end speed.</source>
        <extracomment>%1 is the level&apos;s number; exact English wording matters, typo included</extracomment>
        <translation>%1. pálya: a kezdősebesség nagyobb a végsebességnél.</translation>
    </message>
    <message>
        <source>Level %1. No elements selected!</source>
        <extracomment>%1 is the level&apos;s number; exact English wording matters</extracomment>
        <translation>%1. pálya: nincs kiválasztott elem!</translation>
    </message>
    <message>
        <source>Level %1. No letters selected!</source>
        <extracomment>%1 is the level&apos;s number; exact English wording matters</extracomment>
        <translation>%1. pálya: nincs kiválasztott betű!</translation>
    </message>
    <message>
        <source>Level %1: no title</source>
        <translation>%1. pálya: nincs cím</translation>
    </message>
    <message>
        <source>Level %1: start speed above end speed</source>
        <translation>%1. pálya: a kezdősebesség nagyobb a végsebességnél</translation>
    </message>
    <message>
        <source>Level %1: no elements</source>
        <translation>%1. pálya: nincsenek elemek</translation>
    </message>
    <message>
        <source>Level %1: no letters</source>
        <translation>%1. pálya: nincsenek betűk</translation>
    </message>
    <message>
        <source>Adventure title is missing!</source>
        <extracomment>exact English wording matters</extracomment>
        <translation>A kaland címe hiányzik!</translation>
    </message>
    <message>
        <source>Adventure number of levels must be between 1 and 100!</source>
        <extracomment>exact English wording matters</extracomment>
        <translation>A kaland pályáinak száma 1 és 100 között kell legyen!</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About OVIK</source>
        <translation>Az OVIK névjegye</translation>
    </message>
    <message>
        <source>OVIK, version 1.0 </source>
        <extracomment>The space at the end belongs to the caption.</extracomment>
        <translation>OVIK, 1.0-s verzió </translation>
    </message>
    <message>
        <source>Zindra Adventure Level Editor</source>
        <translation>Zindra kalandpálya-szerkesztő</translation>
    </message>
    <message>
        <source>Made by the OVIK developers</source>
        <translation>Készítették az OVIK fejlesztői</translation>
    </message>
    <message>
        <source>This program is free of charge. It was made as a tool for building adventures for the game, belongs to the game&apos;s package and may be passed on free of charge.</source>
        <translation>Ez a program ingyenes. A játék kalandjainak elkészítésére szolgáló eszköz, a játék csomagjának része, és ingyenesen továbbadható.</translation>
    </message>
    <message>
        <source>Questions and ideas are welcome</source>
        <extracomment>One sentence on two lines: this line and &quot;at the game&apos;s site.&quot;</extracomment>
        <translation>Kérdéseket és ötleteket szívesen fogadunk</translation>
    </message>
    <message>
        <source>at the game&apos;s site.</source>
        <extracomment>The second line of &quot;Questions and ideas are welcome&quot;.</extracomment>
        <translation>a játék honlapján.</translation>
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
        <translation>%1. pálya megjelenítése</translation>
    </message>
    <message>
        <source>Copy level</source>
        <extracomment>an undo step</extracomment>
        <translation>Pálya másolása</translation>
    </message>
    <message>
        <source>Paste level</source>
        <extracomment>an undo step</extracomment>
        <translation>Pálya beillesztése</translation>
    </message>
    <message>
        <source>Delete level</source>
        <extracomment>an undo step</extracomment>
        <translation>Pálya törlése</translation>
    </message>
    <message>
        <source>Move level</source>
        <extracomment>an undo step</extracomment>
        <translation>Pálya mozgatása</translation>
    </message>
    <message>
        <source>Reset high scores</source>
        <extracomment>an undo step</extracomment>
        <translation>Rekordok nullázása</translation>
    </message>
</context>
<context>
    <name>TAdventurePage</name>
    <message>
        <source> Adventure title : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Kaland címe : </translation>
    </message>
    <message>
        <source> Adventure credits : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Kaland készítői : </translation>
    </message>
    <message>
        <source>Author :</source>
        <extracomment>Label of the author&apos;s name box</extracomment>
        <translation>Szerző :</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <extracomment>Label of the author&apos;s e-mail box</extracomment>
        <translation>E-mail-cím :</translation>
    </message>
    <message>
        <source> Adventure level manager : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Kaland pályakezelője : </translation>
    </message>
    <message>
        <source>Number of levels :</source>
        <translation>Pályák száma :</translation>
    </message>
    <message>
        <source>Instructions : Adventure must start with Level number 01. There musn&apos;t be any empty levels between first and last level. When you&apos;re done, you MUST fill out the Number of levels in the field above.</source>
        <extracomment>Wrapped text under the Number of levels box; the English text is exact, typo included</extracomment>
        <translation>Útmutató : A kalandnak az 01-es pályával kell kezdődnie. Az első és az utolsó pálya között nem lehet üres pálya. Ha végzett, KÖTELEZŐ kitölteni a fenti Pályák száma mezőt.</translation>
    </message>
    <message>
        <source>Copy level            to level </source>
        <extracomment>One line with two number boxes in its gaps: the first sits after the text &quot;Copy level &quot; (translated alike just below), the second at the end; keep the twelve spaces of the gap and the space at the end</extracomment>
        <translation>Pálya másolása            erre a pályára: </translation>
    </message>
    <message>
        <source>Copy level </source>
        <extracomment>The start of &quot;Copy level to level &quot; up to its gap, with the space before the gap</extracomment>
        <translation>Pálya másolása </translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button copying one level to another on the Adventure tab</extracomment>
        <translation>Másolás</translation>
    </message>
    <message>
        <source> Adventure High score manager : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Kaland rekordkezelője : </translation>
    </message>
    <message>
        <source>Reset high scores</source>
        <translation>Rekordok nullázása</translation>
    </message>
    <message>
        <source>Edit adventure title</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Kaland címének szerkesztése</translation>
    </message>
    <message>
        <source>Edit author</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Szerző szerkesztése</translation>
    </message>
    <message>
        <source>Edit e-mail</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>E-mail-cím szerkesztése</translation>
    </message>
    <message>
        <source>Edit number of levels</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Pályák számának szerkesztése</translation>
    </message>
    <message>
        <source>You are about to reset high scores. Do you wish to proceed?</source>
        <translation>A rekordok nullázására készül. Biztosan folytatja?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Caption of a question</extracomment>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Button of a question; the &amp;-letters of Yes and No must differ</extracomment>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Button of a question; the &amp;-letters of Yes and No must differ</extracomment>
        <translation>&amp;Nem</translation>
    </message>
</context>
<context>
    <name>TCellSelection</name>
    <message>
        <source>Move cells</source>
        <translation>Cellák mozgatása</translation>
    </message>
    <message>
        <source>The cells cannot move off the grid.</source>
        <translation>A cellák nem mozgathatók le a rácsról.</translation>
    </message>
    <message>
        <source>Copied %1 x %2 cells.</source>
        <extracomment>Status bar; %1 x %2 are the block&apos;s width and height in cells.</extracomment>
        <translation>%1 x %2 cella másolva.</translation>
    </message>
    <message>
        <source>Cut cells</source>
        <translation>Cellák kivágása</translation>
    </message>
    <message>
        <source>Cut %1 x %2 cells.</source>
        <extracomment>Status bar; %1 x %2 are the block&apos;s width and height in cells.</extracomment>
        <translation>%1 x %2 cella kivágva.</translation>
    </message>
    <message>
        <source>The clipboard holds no cells.</source>
        <translation>A vágólapon nincsenek cellák.</translation>
    </message>
    <message>
        <source>The clipboard holds no cells that can be pasted: %1.</source>
        <extracomment>%1 says what is wrong with the clipboard&apos;s text.</extracomment>
        <translation>A vágólapon nincsenek beilleszthető cellák: %1.</translation>
    </message>
    <message>
        <source>The block is %1 x %2 cells: moved inside the grid, it lands at column %3, row %4.</source>
        <extracomment>%1 x %2 are the block&apos;s width and height in cells, %3 and %4 the column and row of its top left.</extracomment>
        <translation>A blokk %1 x %2 cellás: a rácson belülre mozgatva a(z) %3. oszlop, %4. sor helyére kerül.</translation>
    </message>
    <message>
        <source>Paste cells</source>
        <translation>Cellák beillesztése</translation>
    </message>
    <message>
        <source>Delete cells</source>
        <translation>Cellák törlése</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <extracomment>Undo step: the selected cells mirrored left to right.</extracomment>
        <translation>Vízszintes tükrözés</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <extracomment>Undo step: the selected cells mirrored top to bottom.</extracomment>
        <translation>Függőleges tükrözés</translation>
    </message>
    <message>
        <source>Rotate cells</source>
        <translation>Cellák forgatása</translation>
    </message>
    <message>
        <source>The turned block does not fit in the grid: it would be %1 x %2 cells from column %3, row %4.</source>
        <extracomment>%1 x %2 are the turned block&apos;s width and height in cells, %3 and %4 the column and row of its top left.</extracomment>
        <translation>Az elforgatott blokk nem fér el a rácsban: %1 x %2 cellás lenne a(z) %3. oszloptól, %4. sortól.</translation>
    </message>
    <message>
        <source>pasting %1 x %2 cells at column %3, row %4: a click or Enter places them, Esc drops them</source>
        <extracomment>Status line while a pasted block floats: %1 x %2 its width and height in cells, %3 and %4 the column and row of its top left.</extracomment>
        <translation>%1 x %2 cella beillesztése a(z) %3. oszlop, %4. sor helyére: kattintás vagy Enter lerakja, Esc elveti</translation>
    </message>
    <message>
        <source>selection %1 x %2, from column %3, row %4</source>
        <extracomment>Status line: %1 x %2 are the selection&apos;s width and height in cells, %3 and %4 the column and row of its top left.</extracomment>
        <translation>kijelölés: %1 x %2, a(z) %3. oszloptól, %4. sortól</translation>
    </message>
</context>
<context>
    <name>TChangeLevelsDialog</name>
    <message>
        <source>None</source>
        <extracomment>How much of the speciality or of letters a level has.</extracomment>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Carrot</source>
        <translation>Répa</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tabletta</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Háló</translation>
    </message>
    <message>
        <source>Repair kit</source>
        <translation>Javítókészlet</translation>
    </message>
    <message>
        <source>Antivirus</source>
        <translation>Antivírus</translation>
    </message>
    <message>
        <source>Finish</source>
        <extracomment>The letter that ends the level.</extracomment>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Laser beam</source>
        <translation>Lézersugár</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Nagyító</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Bor</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Dzsinn</translation>
    </message>
    <message>
        <source>Destroy kit</source>
        <translation>Bontókészlet</translation>
    </message>
    <message>
        <source>Self-destr. virus</source>
        <extracomment>Shortened from &quot;Self-destruction virus&quot; to fit a check box.</extracomment>
        <translation>Önpusztító vírus</translation>
    </message>
    <message>
        <source>Change selected levels</source>
        <translation>Kijelölt pályák módosítása</translation>
    </message>
    <message>
        <source>Level %1: the ticked settings change.</source>
        <extracomment>%1 is the number of the one level to change.</extracomment>
        <translation>%1. pálya: a bejelölt beállítások változnak.</translation>
    </message>
    <message numerus="yes">
        <source>Levels %1: the ticked settings change in each of them.</source>
        <extracomment>%1 lists the numbers of the levels to change, such as &quot;3, 5 and 7&quot;; the form follows how many there are.</extracomment>
        <translation>
            <numerusform>Pályák: %1 – a bejelölt beállítások mindegyikben változnak.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level type :</source>
        <translation>Pálya típusa :</translation>
    </message>
    <message>
        <source>Normal level</source>
        <translation>Normál pálya</translation>
    </message>
    <message>
        <source>Bonus level</source>
        <translation>Bónuszpálya</translation>
    </message>
    <message>
        <source>Lines to finish level :</source>
        <translation>Sorok a pálya végéig :</translation>
    </message>
    <message>
        <source>Seconds to finish level :</source>
        <translation>Másodpercek a pálya végéig :</translation>
    </message>
    <message>
        <source>Start speed :</source>
        <translation>Kezdősebesség :</translation>
    </message>
    <message>
        <source>End speed :</source>
        <translation>Végsebesség :</translation>
    </message>
    <message>
        <source>Increase game speed every (lines) :</source>
        <translation>Gyorsítás ennyi soronként :</translation>
    </message>
    <message>
        <source>Next elements :</source>
        <extracomment>How many of the coming elements the game shows ahead.</extracomment>
        <translation>Következő elemek :</translation>
    </message>
    <message>
        <source>Speciality :</source>
        <translation>Különlegesség :</translation>
    </message>
    <message>
        <source>Letter appearance :</source>
        <translation>Betűgyakoriság :</translation>
    </message>
    <message>
        <source>Elements in the game (exactly those marked) :</source>
        <translation>Elemek a játékban (pontosan a bejelöltek) :</translation>
    </message>
    <message>
        <source>Letters in the game (exactly those marked) :</source>
        <translation>Betűk a játékban (pontosan a bejelöltek) :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of the message that a value cannot be used.</extracomment>
        <translation>Hiba</translation>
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
        <translation>fejléc módosult</translation>
    </message>
    <message>
        <source>level %1 changed</source>
        <extracomment>A part of a summary of changes; %1 is the level&apos;s number.</extracomment>
        <translation>%1. pálya módosult</translation>
    </message>
    <message numerus="yes">
        <source>%n levels changed: %1</source>
        <extracomment>A part of a summary of changes; %n (more than one) is how many levels changed, %1 the first ten of their numbers.</extracomment>
        <translation>
            <numerusform>%n pálya módosult: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>high scores changed</source>
        <extracomment>A part of a summary of changes.</extracomment>
        <translation>rekordok módosultak</translation>
    </message>
    <message>
        <source>reserved bytes changed</source>
        <extracomment>A part of a summary of changes: the bytes at the end of the file that no field uses.</extracomment>
        <translation>fenntartott bájtok módosultak</translation>
    </message>
    <message>
        <source>no change</source>
        <extracomment>A summary of changes between two equal adventures.</extracomment>
        <translation>nincs változás</translation>
    </message>
</context>
<context>
    <name>TCodePageValidator</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last run of characters left out (%2) to those before it (%1): &quot;Ω, ж and Привет&quot;.</extracomment>
        <translation>%1 és %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins a run of characters left out (%2) to those before it (%1), before the last one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 cannot be stored in an adventure file</source>
        <extracomment>%1 lists the characters that were left out of a text box, such as &quot;Ω and Привет&quot;.</extracomment>
        <translation>%1 nem tárolható kalandfájlban</translation>
    </message>
</context>
<context>
    <name>TCompareStartup</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file name, %2 why it could not be read</extracomment>
        <translation>A(z) %1 nem olvasható: %2.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message</extracomment>
        <translation>Hiba</translation>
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
        <translation>nincs eltérés</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 eltérés</translation>
    </message>
    <message numerus="yes">
        <source>%n differences</source>
        <extracomment>%n (more than one) is the number of differences in a part of the adventure.</extracomment>
        <translation>
            <numerusform>%n eltérés</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare adventures</source>
        <translation>Kalandok összehasonlítása</translation>
    </message>
    <message>
        <source>Levels and their differences</source>
        <translation>Pályák és eltéréseik</translation>
    </message>
    <message>
        <source>Open adventure&apos;s grid</source>
        <translation>A megnyitott kaland rácsa</translation>
    </message>
    <message>
        <source>Other adventure&apos;s grid</source>
        <translation>A másik kaland rácsa</translation>
    </message>
    <message>
        <source>Differences, open adventure -&gt; other</source>
        <translation>Eltérések, megnyitott kaland -&gt; másik</translation>
    </message>
    <message>
        <source>Take &amp;level</source>
        <extracomment>Button; mnemonics unique in the compare window (with &quot;Take &amp;all&quot;, which takes its place).</extracomment>
        <translation>&amp;Pálya átvétele</translation>
    </message>
    <message>
        <source>Take l&amp;ine</source>
        <extracomment>Button: takes the chosen line&apos;s value from the other adventure.</extracomment>
        <translation>&amp;Sor átvétele</translation>
    </message>
    <message>
        <source>Take &amp;cells</source>
        <extracomment>Button: takes the cells selected in the other adventure&apos;s grid.</extracomment>
        <translation>&amp;Cellák átvétele</translation>
    </message>
    <message>
        <source>F8 / Shift+F8: next / previous difference</source>
        <extracomment>F8 and Shift+F8 are the keys; keep their names.</extracomment>
        <translation>F8 / Shift+F8: következő / előző eltérés</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Ütközések</translation>
    </message>
    <message>
        <source>Take &amp;ours</source>
        <extracomment>Merge button: settles the conflict with our value; mnemonics unique in the compare window.</extracomment>
        <translation>Sa&amp;játot</translation>
    </message>
    <message>
        <source>Take &amp;theirs</source>
        <extracomment>Merge button: settles the conflict with their value.</extracomment>
        <translation>&amp;Másikat</translation>
    </message>
    <message>
        <source>&amp;Save merge</source>
        <translation>Egyesítés men&amp;tése</translation>
    </message>
    <message>
        <source>Left: %1    Right: %2</source>
        <extracomment>%1 is the open adventure&apos;s file (or &quot;the open adventure&quot;), %2 the other adventure&apos;s file.</extracomment>
        <translation>Bal: %1    Jobb: %2</translation>
    </message>
    <message>
        <source>the open adventure</source>
        <translation>a megnyitott kaland</translation>
    </message>
    <message>
        <source>header: %1</source>
        <extracomment>A part of the adventure in the compare list; %1 is its number of differences, such as &quot;2 differences&quot;.</extracomment>
        <translation>fejléc: %1</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>%1 is the level&apos;s number, %2 its number of differences, such as &quot;2 differences&quot;.</extracomment>
        <translation>%1. pálya: %2</translation>
    </message>
    <message>
        <source>high scores: %1</source>
        <extracomment>%1 is the number of differences in the high score table, such as &quot;2 differences&quot;.</extracomment>
        <translation>rekordok: %1</translation>
    </message>
    <message>
        <source>end: %1</source>
        <extracomment>The bytes after the last level; %1 is their number of differences, such as &quot;2 differences&quot;.</extracomment>
        <translation>vég: %1</translation>
    </message>
    <message>
        <source>Take &amp;all</source>
        <extracomment>Button in the place of &quot;Take &amp;level&quot;: takes the whole part shown (header, high scores, end).</extracomment>
        <translation>&amp;Egész átvétele</translation>
    </message>
    <message>
        <source>Take level %1</source>
        <extracomment>Undo step; %1 is the level&apos;s number.</extracomment>
        <translation>%1. pálya átvétele</translation>
    </message>
    <message>
        <source>Take header</source>
        <translation>Fejléc átvétele</translation>
    </message>
    <message>
        <source>Take high scores</source>
        <translation>Rekordok átvétele</translation>
    </message>
    <message>
        <source>Take end bytes</source>
        <translation>Záró bájtok átvétele</translation>
    </message>
    <message>
        <source>Take %1</source>
        <extracomment>Undo step; %1 names the field or the place taken from the other adventure.</extracomment>
        <translation>%1 átvétele</translation>
    </message>
    <message>
        <source>Take cells</source>
        <translation>Cellák átvétele</translation>
    </message>
    <message>
        <source>Merge adventures</source>
        <translation>Kalandok egyesítése</translation>
    </message>
    <message>
        <source>theirs</source>
        <extracomment>The other side of a merge, their adventure.</extracomment>
        <translation>másik</translation>
    </message>
    <message>
        <source>Left: the merge (ours where they conflict)    Right: theirs</source>
        <translation>Bal: az egyesítés (ütközésnél a saját)    Jobb: a másik</translation>
    </message>
    <message>
        <source>No conflicts: save the merge.</source>
        <translation>Nincs ütközés: mentse az egyesítést.</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5</source>
        <extracomment>%1 is the place of the conflict, %2 the field&apos;s name followed by a space (or nothing), %3 to %5 the values in the base, ours and theirs.</extracomment>
        <translation>ütközés: %1: %2alap %3, saját %4, másik %5</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5 (took ours)</source>
        <extracomment>A conflict settled with our value; the placeholders as in &quot;conflict: %1: %2base %3, ours %4, theirs %5&quot;.</extracomment>
        <translation>ütközés: %1: %2alap %3, saját %4, másik %5 (a saját maradt)</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5 (took theirs)</source>
        <extracomment>A conflict settled with their value; the placeholders as in &quot;conflict: %1: %2base %3, ours %4, theirs %5&quot;.</extracomment>
        <translation>ütközés: %1: %2alap %3, saját %4, másik %5 (a másik átvéve)</translation>
    </message>
    <message>
        <source>%1 of %2 settled. Base: %3  Ours: %4  Theirs: %5</source>
        <extracomment>%1 conflicts settled of %2; %3 to %5 the chosen conflict&apos;s values in the base, ours and theirs.</extracomment>
        <translation>%2 ütközésből %1 rendezve. Alap: %3  Saját: %4  Másik: %5</translation>
    </message>
    <message>
        <source>Take ours</source>
        <extracomment>Undo step of a merge: the conflict settled with our value.</extracomment>
        <translation>Saját megtartása</translation>
    </message>
    <message>
        <source>Take theirs</source>
        <extracomment>Undo step of a merge: the conflict settled with their value.</extracomment>
        <translation>Másik átvétele</translation>
    </message>
    <message>
        <source>You have some unsaved work. Save now?</source>
        <translation>Nem mentett munkája van. Menti most?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Base adventure&apos;s grid</source>
        <translation>Az alapkaland rácsa</translation>
    </message>
    <message>
        <source>&amp;Mark settled</source>
        <extracomment>Merge button: settles the chosen conflict with the value it holds now.</extracomment>
        <translation>&amp;Rendezettnek jelölés</translation>
    </message>
    <message>
        <source>Save an&amp;d close</source>
        <extracomment>Merge button: saves the merge and ends it, telling git the result.</extracomment>
        <translation>Mentés és &amp;bezárás</translation>
    </message>
    <message>
        <source>Show &amp;base</source>
        <extracomment>Merge check box: shows the common ancestor&apos;s grid beside the two sides.</extracomment>
        <translation>&amp;Alap megjelenítése</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5 (marked settled)</source>
        <extracomment>A conflict marked settled as it stands; the placeholders as in &quot;conflict: %1: %2base %3, ours %4, theirs %5&quot;.</extracomment>
        <translation>ütközés: %1: %2alap %3, saját %4, másik %5 (rendezettnek jelölve)</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5 (changed by hand)</source>
        <extracomment>A conflict settled by changing its value by hand; the placeholders as in &quot;conflict: %1: %2base %3, ours %4, theirs %5&quot;.</extracomment>
        <translation>ütközés: %1: %2alap %3, saját %4, másik %5 (kézzel módosítva)</translation>
    </message>
    <message>
        <source>Mark settled</source>
        <extracomment>Undo step of a merge: the chosen conflict settled with the value it holds.</extracomment>
        <translation>Rendezettnek jelölés</translation>
    </message>
    <message>
        <source>1 conflict is not settled; git will keep the old file.</source>
        <translation>1 ütközés nincs rendezve; a git megtartja a régi fájlt.</translation>
    </message>
    <message>
        <source>%1 conflicts are not settled; git will keep the old file.</source>
        <extracomment>%1 (more than one) is the number of conflicts not settled.</extracomment>
        <translation>%1 ütközés nincs rendezve; a git megtartja a régi fájlt.</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <extracomment>Button: saves the merge with conflicts left open; &amp;-letters differ from &quot;&amp;Keep merging&quot;</extracomment>
        <translation>&amp;Mentés így is</translation>
    </message>
    <message>
        <source>&amp;Keep merging</source>
        <extracomment>Button: back to the merge, nothing saved</extracomment>
        <translation>&amp;Folytatás</translation>
    </message>
    <message>
        <source>Saved to %1: every conflict is settled.</source>
        <translation>Mentve ide: %1. Minden ütközés rendezve.</translation>
    </message>
    <message>
        <source>Saved to %1. %2</source>
        <extracomment>%1 is the merge file, %2 the sentence about conflicts not settled</extracomment>
        <translation>Mentve ide: %1. %2</translation>
    </message>
    <message>
        <source>Every conflict is settled: save the merge.</source>
        <translation>Minden ütközés rendezve: mentse az egyesítést.</translation>
    </message>
    <message>
        <source>%1
Close the merge anyway?</source>
        <extracomment>Asked on closing a merge; %1 is the sentence about conflicts not settled.</extracomment>
        <translation>%1
Mégis bezárja az egyesítést?</translation>
    </message>
    <message>
        <source>&amp;Close anyway</source>
        <extracomment>Button: ends the merge with conflicts open</extracomment>
        <translation>&amp;Bezárás így is</translation>
    </message>
    <message>
        <source>%1
The merge also has unsaved work. Save it before closing?</source>
        <extracomment>Asked on closing a merge with unsaved work; %1 is the sentence about conflicts not settled.</extracomment>
        <translation>%1
Az egyesítésben nem mentett munka is van. Menti bezárás előtt?</translation>
    </message>
</context>
<context>
    <name>TDiscardedWork</name>
    <message>
        <source>the copy is incomplete</source>
        <extracomment>Why a piece of discarded work cannot be read.</extracomment>
        <translation>a másolat hiányos</translation>
    </message>
    <message>
        <source>not compared: no file to compare with</source>
        <extracomment>What a piece of discarded work changed, when there was nothing to compare it with.</extracomment>
        <translation>nincs összehasonlítva: nincs mivel összehasonlítani</translation>
    </message>
    <message>
        <source>this is not discarded work</source>
        <extracomment>Why a piece of discarded work cannot be read.</extracomment>
        <translation>ez nem elvetett munka</translation>
    </message>
</context>
<context>
    <name>TDiscardedWorkDialog</name>
    <message>
        <source>Recover discarded work</source>
        <extracomment>Title of the dialog of File &gt; Recover discarded work.</extracomment>
        <translation>Elvetett munka helyreállítása</translation>
    </message>
    <message>
        <source>Work dropped by No to &quot;Save now?&quot;, by Reload or by discarding a recovery copy is kept here for %1 days.</source>
        <extracomment>%1 is how many days dropped work is kept.</extracomment>
        <translation>A „Menti most?” kérdésre adott Nem, az Újratöltés vagy egy helyreállítási másolat elvetése miatt elvetett munka %1 napig itt marad.</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Column headers of the list of discarded work.</extracomment>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>Elvetve</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Mi változott</translation>
    </message>
    <message>
        <source>Discarded work</source>
        <translation>Elvetett munka</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Buttons of the dialog of discarded work; &amp;-letters unique within it.</extracomment>
        <translation>Meg&amp;nyitás</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>(new adventure)</source>
        <extracomment>The file of discarded work that was never saved.</extracomment>
        <translation>(új kaland)</translation>
    </message>
    <message>
        <source>Delete the work on %1 discarded %2? It cannot be recovered after that.</source>
        <extracomment>%1 is the file the work was on, %2 when it was discarded.</extracomment>
        <translation>Törli a(z) %1 fájlon végzett, %2 időpontban elvetett munkát? Utána már nem állítható helyre.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>TFileSession</name>
    <message>
        <source>You have some unsaved work. Save now?</source>
        <extracomment>The question before New, Open, Close and Exit drop changes not yet saved.</extracomment>
        <translation>Nem mentett munkája van. Menti most?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>The lock %1 is ignored: %2.</source>
        <extracomment>Status bar; %1 is the lock file&apos;s path, %2 says what is wrong with it.</extracomment>
        <translation>A(z) %1 zárolófájl figyelmen kívül marad: %2.</translation>
    </message>
    <message>
        <source>This adventure is also open in another editor (process %1); saving here may overwrite changes made there.</source>
        <extracomment>Status bar; %1 is the process id of the other editor.</extracomment>
        <translation>Ez a kaland egy másik szerkesztőben is meg van nyitva (folyamat: %1); az itteni mentés felülírhatja az ott tett módosításokat.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message dialog.</extracomment>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>File saved to %1</source>
        <extracomment>Notice beside the level selector; %1 is the file&apos;s path.</extracomment>
        <translation>Fájl mentve ide: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <extracomment>Status bar; %1 is the file&apos;s path.</extracomment>
        <translation>Mentve ide: %1</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program since it was opened or last saved here. Overwrite it?</source>
        <extracomment>%1 is the adventure file&apos;s path.</extracomment>
        <translation>A(z) %1 fájlt egy másik program módosította a megnyitás vagy az utolsó itteni mentés óta. Felülírja?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <extracomment>Answer buttons; mnemonics unique within the question, &quot;Show &amp;changes&quot; included.</extracomment>
        <translation>&amp;Felülírás</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Mentés má&amp;sként</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program. Reload it from disk? Reloading throws away your unsaved work.</source>
        <extracomment>%1 is the adventure file&apos;s path.</extracomment>
        <translation>A(z) %1 fájlt egy másik program módosította. Újratölti a lemezről? Az újratöltés elveti a nem mentett munkáját.</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program. Reload it?</source>
        <extracomment>%1 is the adventure file&apos;s path.</extracomment>
        <translation>A(z) %1 fájlt egy másik program módosította. Újratölti?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <extracomment>Answer buttons; mnemonics unique within the question, &quot;Show &amp;changes&quot; included.</extracomment>
        <translation>Új&amp;ratöltés</translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation>&amp;Sajátom marad</translation>
    </message>
    <message>
        <source>Do you want to exit OVIK?</source>
        <translation>Kilép az OVIK-ból?</translation>
    </message>
    <message>
        <source>%1. Open the adventure in its first %2?</source>
        <extracomment>%1 says what the file holds (&quot;FILE is 191,481 bytes; an adventure is 191,480: the 1 byte after it will not be kept&quot;), %2 is an adventure&apos;s size (&quot;191,480 bytes&quot;)</extracomment>
        <translation>%1. Megnyitja a kalandot? Az első %2 kerül beolvasásra.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Answer button of the question before opening a file longer than an adventure</extracomment>
        <translation>Meg&amp;nyitás</translation>
    </message>
    <message>
        <source>Saving writes %1: the %2 after the record in %3 will be lost.</source>
        <extracomment>%1 is an adventure&apos;s size (&quot;191,480 bytes&quot;), %2 what the file holds after it (&quot;1 byte&quot;), %3 the file&apos;s path</extracomment>
        <translation>Mentéskor a fájl mérete %1 lesz: a(z) %3 fájlban a kaland utáni %2 elvész.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Answer button of the question before a save drops the bytes after the record</extracomment>
        <translation>&amp;Mentés</translation>
    </message>
    <message>
        <source>The work dropped could not be kept aside: %1</source>
        <extracomment>Status bar; %1 is why the work could not be written.</extracomment>
        <translation>Az elvetett munkát nem sikerült félretenni: %1</translation>
    </message>
    <message>
        <source>%1 is open in another OVIK editor, started %2. If it is opened here too, saving in either editor may overwrite the changes saved in the other.</source>
        <extracomment>A question when a file is opened; %1 is the file&apos;s name, %2 when the other editor started.</extracomment>
        <translation>A(z) %1 meg van nyitva egy másik OVIK szerkesztőben (indítva: %2). Ha itt is megnyitja, a mentés bármelyik szerkesztőben felülírhatja a másikban mentett módosításokat.</translation>
    </message>
    <message>
        <source>%1 is open in another OVIK editor. If it is opened here too, saving in either editor may overwrite the changes saved in the other.</source>
        <extracomment>A question when a file is opened; %1 is the file&apos;s name.</extracomment>
        <translation>A(z) %1 meg van nyitva egy másik OVIK szerkesztőben. Ha itt is megnyitja, a mentés bármelyik szerkesztőben felülírhatja a másikban mentett módosításokat.</translation>
    </message>
    <message>
        <source>Open &amp;read-only</source>
        <extracomment>Answer buttons; mnemonics unique within the question.</extracomment>
        <translation>Csak &amp;olvasásra</translation>
    </message>
    <message>
        <source>Open &amp;anyway</source>
        <translation>&amp;Megnyitás mégis</translation>
    </message>
    <message>
        <source>%1 is open read-only here, as it is open in another OVIK editor. Save it under another name.</source>
        <extracomment>%1 is the adventure file&apos;s name.</extracomment>
        <translation>A(z) %1 itt csak olvasásra van megnyitva, mert egy másik OVIK szerkesztőben is meg van nyitva. Mentse más néven.</translation>
    </message>
    <message>
        <source>The discarded work cannot be read: %1.</source>
        <extracomment>%1 is why the discarded work cannot be read.</extracomment>
        <translation>Az elvetett munka nem olvasható: %1.</translation>
    </message>
</context>
<context>
    <name>TFindReplaceController</name>
    <message>
        <source>1 cell in 1 level</source>
        <translation>1 cella 1 pályán</translation>
    </message>
    <message numerus="yes">
        <source>1 cell in %n levels</source>
        <extracomment>%n is a number of levels.</extracomment>
        <translation>
            <numerusform>1 cella %n pályán</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells in 1 level</source>
        <extracomment>%n is a number of cells.</extracomment>
        <translation>
            <numerusform>%n cella 1 pályán</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells in %1 levels</source>
        <extracomment>%n is a number of cells, %1 a number of levels other than 1.</extracomment>
        <translation>
            <numerusform>%n cella %1 pályán</numerusform>
        </translation>
    </message>
    <message>
        <source>Find and replace cells</source>
        <extracomment>Caption of the message, the same as the Find and replace cells dialog&apos;s.</extracomment>
        <translation>Cellák keresése és cseréje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Adventure number of levels must be between 1 and 100!</source>
        <extracomment>Exact text of the check Save makes on the Adventure tab&apos;s number of levels.</extracomment>
        <translation>A kaland pályáinak száma 1 és 100 között kell legyen!</translation>
    </message>
    <message>
        <source>No cells are selected: select the cells to look in on the Logical scheme tab.</source>
        <extracomment>&quot;Logical scheme&quot; is the name of the tab with the level&apos;s grid.</extracomment>
        <translation>Nincs kijelölt cella: jelölje ki a keresendő cellákat a Logikai séma lapon.</translation>
    </message>
    <message>
        <source>The levels to look in are numbered 1 to %1.</source>
        <extracomment>%1 is the adventure&apos;s number of levels.</extracomment>
        <translation>A keresendő pályák sorszáma 1 és %1 közötti.</translation>
    </message>
    <message>
        <source>The first level to look in (%1) comes after the last (%2).</source>
        <extracomment>%1 and %2 are the level numbers typed as the first and the last to look in.</extracomment>
        <translation>A keresés első pályája (%1) az utolsó (%2) után következik.</translation>
    </message>
    <message>
        <source>No cells found.</source>
        <translation>Nem található cella.</translation>
    </message>
    <message>
        <source>There is no cell to go to.</source>
        <translation>Nincs cella, amelyre ugrani lehetne.</translation>
    </message>
    <message>
        <source>Cell %1 of %2: level %3, column %4, row %5</source>
        <extracomment>The found cell on show: %1 is its number among the %2 found, %3 its level, %4 and %5 its column and row.</extracomment>
        <translation>%1. cella (%2 közül): %3. pálya, %4. oszlop, %5. sor</translation>
    </message>
    <message>
        <source>Cell %1 of %2: level %3, column %4, row %5 (from the first again)</source>
        <extracomment>Next went past the last found cell; the placeholders as in &quot;Cell %1 of %2: level %3, column %4, row %5&quot;.</extracomment>
        <translation>%1. cella (%2 közül): %3. pálya, %4. oszlop, %5. sor (újra az elsőtől)</translation>
    </message>
    <message>
        <source>Cell %1 of %2: level %3, column %4, row %5 (from the last again)</source>
        <extracomment>Previous went past the first found cell; the placeholders as in &quot;Cell %1 of %2: level %3, column %4, row %5&quot;.</extracomment>
        <translation>%1. cella (%2 közül): %3. pálya, %4. oszlop, %5. sor (újra az utolsótól)</translation>
    </message>
    <message>
        <source>Replace 1 cell</source>
        <translation>1 cella cseréje</translation>
    </message>
    <message numerus="yes">
        <source>Replace %n cells</source>
        <extracomment>Undo step; %n is the number of cells replaced.</extracomment>
        <translation>
            <numerusform>%n cella cseréje</numerusform>
        </translation>
    </message>
    <message>
        <source>No cells found: nothing was replaced.</source>
        <translation>Nem található cella: nem történt csere.</translation>
    </message>
    <message>
        <source>The %1 already hold what they would become: nothing changed.</source>
        <extracomment>%1 says how many cells in how many levels, such as &quot;3 cells in 2 levels&quot;.</extracomment>
        <translation>A cellák (%1) már azt tartalmazzák, amivé válnának: semmi sem változott.</translation>
    </message>
    <message>
        <source>Replaced %1.</source>
        <extracomment>%1 says how many cells in how many levels, such as &quot;3 cells in 2 levels&quot;.</extracomment>
        <translation>Cserélve: %1.</translation>
    </message>
    <message>
        <source>Replace all was undone.</source>
        <extracomment>The result line after Undo took back a Replace all.</extracomment>
        <translation>A „Mind cseréje” visszavonva.</translation>
    </message>
</context>
<context>
    <name>TFindReplaceDialog</name>
    <message>
        <source>Find and replace cells</source>
        <translation>Cellák keresése és cseréje</translation>
    </message>
    <message>
        <source>Any variant</source>
        <extracomment>Which variants of Breakable cells to find; &quot;One variant:&quot; is followed by a number box.</extracomment>
        <translation>Bármely változat</translation>
    </message>
    <message>
        <source>One variant:</source>
        <translation>Egy változat:</translation>
    </message>
    <message>
        <source>Random variants %1-%2</source>
        <extracomment>%1 and %2 are the first and last variant of a Breakable cell, such as &quot;Random variants 1-5&quot;.</extracomment>
        <translation>Véletlen változat %1-%2</translation>
    </message>
    <message>
        <source>Keep each cell&apos;s variant</source>
        <translation>A cellák változata marad</translation>
    </message>
    <message>
        <source>Selection</source>
        <extracomment>Where to look: the selected cells of the grid.</extracomment>
        <translation>Kijelölés</translation>
    </message>
    <message>
        <source>Levels from - to</source>
        <extracomment>Where to look: &quot;Levels from - to&quot; takes the numbers from the Levels boxes below.</extracomment>
        <translation>Pályatartomány</translation>
    </message>
    <message>
        <source>Level on show</source>
        <translation>Látható pálya</translation>
    </message>
    <message>
        <source>Selected levels</source>
        <translation>Kijelölt pályák</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Minden pálya</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Between the first and the last level number of a range: &quot;Levels: 3 to 7&quot;.</extracomment>
        <translation>–</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <extracomment>What to find; mnemonic unique in the Find and replace dialog, its labels and buttons.</extracomment>
        <translation>&amp;Keresett:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <extracomment>What a found cell becomes; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>&amp;Csere erre:</translation>
    </message>
    <message>
        <source>&amp;Look in:</source>
        <extracomment>Where to look; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>Keresés &amp;helye:</translation>
    </message>
    <message>
        <source>Le&amp;vels:</source>
        <extracomment>The range of level numbers; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>&amp;Pályák:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <extracomment>Button; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>K&amp;eresés</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <extracomment>Button: the next match; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>Kö&amp;vetkező</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <extracomment>Button: the match before; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>Elő&amp;ző</translation>
    </message>
    <message>
        <source>&amp;Replace all</source>
        <extracomment>Button; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>&amp;Mind cseréje</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: hides the dialog.</extracomment>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>TFlagsPage</name>
    <message>
        <source>Carrot</source>
        <translation>Répa</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tabletta</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Háló</translation>
    </message>
    <message>
        <source>Repair kit</source>
        <translation>Javítókészlet</translation>
    </message>
    <message>
        <source>Antivirus</source>
        <translation>Antivírus</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Laser beam</source>
        <translation>Lézersugár</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Nagyító</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Bor</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Dzsinn</translation>
    </message>
    <message>
        <source>Destroy kit</source>
        <translation>Bontókészlet</translation>
    </message>
    <message>
        <source>Self-destr. virus</source>
        <extracomment>A letter item&apos;s name, shortened to fit its card</extracomment>
        <translation>Önpusztító vírus</translation>
    </message>
    <message>
        <source>I&apos;m in the game!</source>
        <extracomment>Check box under every element and letter item</extracomment>
        <translation>Játékban vagyok!</translation>
    </message>
    <message>
        <source>Element %1 is in the game</source>
        <extracomment>Name read by screen readers for an element&apos;s check box: %1 is the element&apos;s number</extracomment>
        <translation>A(z) %1. elem játékban van</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Jelölés törlése</translation>
    </message>
    <message>
        <source>Classic set</source>
        <extracomment>Button ticking the elements of the classic game only</extracomment>
        <translation>Klasszikus készlet</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Mind bejelölése</translation>
    </message>
    <message>
        <source>Self-destructive virus</source>
        <translation>Önpusztító vírus</translation>
    </message>
    <message>
        <source>%1 is in the game</source>
        <extracomment>Name read by screen readers for a letter item&apos;s check box: %1 is the item&apos;s name</extracomment>
        <translation>%1 játékban van</translation>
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
        <translation>Betűpárok :
Répa - Nagyító
Tabletta - Bor
Háló - Dzsinn
Javítókészlet - Bontókészlet
Antivírus - Önpusztító vírus
Önálló betűk :
Befejezés
Lézersugár</translation>
    </message>
    <message>
        <source>Tick element %1</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo: %1 is the element&apos;s number</extracomment>
        <translation>%1. elem bejelölése</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo: %1 is a letter item&apos;s name</extracomment>
        <translation>%1 bejelölése</translation>
    </message>
    <message>
        <source>Deselect all elements</source>
        <translation>Elemek jelölésének törlése</translation>
    </message>
    <message>
        <source>Select all elements</source>
        <translation>Minden elem bejelölése</translation>
    </message>
    <message>
        <source>Deselect all letters</source>
        <translation>Betűk jelölésének törlése</translation>
    </message>
    <message>
        <source>Select all letters</source>
        <translation>Minden betű bejelölése</translation>
    </message>
</context>
<context>
    <name>TGridImage</name>
    <message>
        <source>Level grid</source>
        <extracomment>What a screen reader calls the grid of the level on show.</extracomment>
        <translation>Pályarács</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>Said by a screen reader: %1 is the number of a column of the grid.</extracomment>
        <translation>%1. oszlop</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>Said by a screen reader: %1 is the number of a row of the grid.</extracomment>
        <translation>%1. sor</translation>
    </message>
</context>
<context>
    <name>TGridPage</name>
    <message>
        <source> Draw : </source>
        <extracomment>Caption of the list of items to draw with; keep the spaces around it and before the colon</extracomment>
        <translation> Rajzolás : </translation>
    </message>
    <message>
        <source>Clear grid</source>
        <extracomment>Button emptying the level&apos;s grid; its room is narrow
----------
Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Rács törlése</translation>
    </message>
    <message>
        <source>Copy grid from level</source>
        <extracomment>Button left of the box with the number of the level to copy from; its room is narrow</extracomment>
        <translation>Rács másolása pályáról</translation>
    </message>
    <message>
        <source>You are about to clear the whole grid. Do you wish to proceed?</source>
        <translation>A teljes rács törlésére készül. Biztosan folytatja?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Caption of a question</extracomment>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Button of a question; the &amp;-letters of Yes and No must differ</extracomment>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Button of a question; the &amp;-letters of Yes and No must differ</extracomment>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>Copy grid</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Rács másolása</translation>
    </message>
</context>
<context>
    <name>TGridTool</name>
    <message>
        <source>Paint</source>
        <translation>Festés</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Kitöltés</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message numerus="yes">
        <source>line of %n cells</source>
        <extracomment>the size of the line being drawn</extracomment>
        <translation>
            <numerusform>%n cellás vonal</numerusform>
        </translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Téglalap</translation>
    </message>
    <message>
        <source>rectangle %1 x %2</source>
        <extracomment>the size of the rectangle being drawn: %1 columns by %2 rows</extracomment>
        <translation>téglalap: %1 x %2</translation>
    </message>
    <message>
        <source>Brush</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the brush tool&apos;s button</extracomment>
        <translation>Ecset</translation>
    </message>
    <message>
        <source>Paint</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of the brush tool&apos;s button</extracomment>
        <translation>Festés</translation>
    </message>
    <message>
        <source>Paint (B)</source>
        <comment>status tip</comment>
        <extracomment>Status tip of the brush tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Festés (B)</translation>
    </message>
    <message>
        <source>Fill</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the fill tool&apos;s button</extracomment>
        <translation>Kitöltés</translation>
    </message>
    <message>
        <source>Fill (F)</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of a drawing tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Kitöltés (F)</translation>
    </message>
    <message>
        <source>Line</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the line tool&apos;s button</extracomment>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>Line (L)</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of a drawing tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Vonal (L)</translation>
    </message>
    <message>
        <source>Pencil</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the pencil tool&apos;s button</extracomment>
        <translation>Ceruza</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of the pencil tool&apos;s button</extracomment>
        <translation>Rajzolás</translation>
    </message>
    <message>
        <source>Draw (P)</source>
        <comment>status tip</comment>
        <extracomment>Status tip of the pencil tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Rajzolás (P)</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the rectangle tool&apos;s button</extracomment>
        <translation>Téglalap</translation>
    </message>
    <message>
        <source>Rectangle (R)</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of a drawing tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Téglalap (R)</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the Select tool&apos;s button</extracomment>
        <translation>Kijelölés</translation>
    </message>
    <message>
        <source>Select (S)</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of a drawing tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Kijelölés (S)</translation>
    </message>
</context>
<context>
    <name>THistoryPanel</name>
    <message>
        <source>History</source>
        <extracomment>Title of the panel listing the edit steps</extracomment>
        <translation>Előzmények</translation>
    </message>
    <message>
        <source>As opened</source>
        <extracomment>First entry of the History panel: the adventure as it was opened or made</extracomment>
        <translation>Megnyitott állapot</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <extracomment>View menu item; its &amp;-letter must be unique in the View menu</extracomment>
        <translation>&amp;Előzmények</translation>
    </message>
</context>
<context>
    <name>TLevelSettingsPage</name>
    <message>
        <source> Level title : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Pálya címe : </translation>
    </message>
    <message>
        <source> Level type : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Pálya típusa : </translation>
    </message>
    <message>
        <source>Normal level</source>
        <extracomment>A level type</extracomment>
        <translation>Normál pálya</translation>
    </message>
    <message>
        <source>Bonus level</source>
        <extracomment>A level type: the goal is a time, not a number of lines</extracomment>
        <translation>Bónuszpálya</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>How much of a speciality or of letters a level has</extracomment>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>How much of a speciality or of letters a level has</extracomment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>How much of a speciality or of letters a level has</extracomment>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>How much of a speciality or of letters a level has</extracomment>
        <translation>Magas</translation>
    </message>
    <message>
        <source> Level speciality manager : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Különlegességek kezelése : </translation>
    </message>
    <message>
        <source> Specialitys : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon. The English text is exact, typo included</extracomment>
        <translation> Különlegességek : </translation>
    </message>
    <message>
        <source> Level letter manager : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Betűk kezelése : </translation>
    </message>
    <message>
        <source> Letter appearance : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Betűgyakoriság : </translation>
    </message>
    <message>
        <source> Basic level settings : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Alapbeállítások : </translation>
    </message>
    <message>
        <source>Start speed :</source>
        <extracomment>Label of the game&apos;s speed at the level&apos;s start</extracomment>
        <translation>Kezdősebesség :</translation>
    </message>
    <message>
        <source>End speed :</source>
        <extracomment>Label of the game&apos;s speed at the level&apos;s end</extracomment>
        <translation>Végsebesség :</translation>
    </message>
    <message>
        <source> Next el. : </source>
        <extracomment>Group caption: how many next elements the game shows ahead; its room is narrow. Keep the spaces around it and before the colon</extracomment>
        <translation> Köv. elem : </translation>
    </message>
    <message>
        <source>Increase game speed every                        lines.</source>
        <extracomment>One line with a number box in its gap, which starts after the text &quot;Increase game speed every &quot; (translated alike just below); keep the twenty-four spaces of the gap</extracomment>
        <translation>Gyorsítás minden                        sor után.</translation>
    </message>
    <message>
        <source>Increase game speed every </source>
        <extracomment>The start of &quot;Increase game speed every lines.&quot; up to its gap, with the space before it</extracomment>
        <translation>Gyorsítás minden </translation>
    </message>
    <message>
        <source> Finish level settings : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Pálya teljesítése : </translation>
    </message>
    <message>
        <source>Lines to finish level :</source>
        <extracomment>Label of the goal of a normal level</extracomment>
        <translation>Sorok a pálya végéig :</translation>
    </message>
    <message>
        <source>Edit level title</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Pálya címének szerkesztése</translation>
    </message>
    <message>
        <source>Set level type</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Pályatípus beállítása</translation>
    </message>
    <message>
        <source>Seconds to finish level :</source>
        <translation>Másodpercek a pálya végéig :</translation>
    </message>
    <message>
        <source>Set speciality</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Különlegesség beállítása</translation>
    </message>
    <message>
        <source>Set letter appearance</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Betűgyakoriság beállítása</translation>
    </message>
    <message>
        <source>Set start speed</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Kezdősebesség beállítása</translation>
    </message>
    <message>
        <source>Set end speed</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Végsebesség beállítása</translation>
    </message>
    <message>
        <source>Set next elements</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Következő elemek beállítása</translation>
    </message>
    <message>
        <source>Edit speed increase</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Gyorsítás szerkesztése</translation>
    </message>
    <message>
        <source>Edit lines to finish</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Célsorok szerkesztése</translation>
    </message>
    <message>
        <source>Edit seconds to finish</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Célmásodpercek szerkesztése</translation>
    </message>
</context>
<context>
    <name>TLevelsController</name>
    <message>
        <source>Levels</source>
        <extracomment>Caption of the dock panel listing the adventure&apos;s levels.</extracomment>
        <translation>Pályák</translation>
    </message>
    <message numerus="yes">
        <source>%n levels selected</source>
        <extracomment>Status bar; shown only when more than one level is selected.</extracomment>
        <translation>
            <numerusform>%n pálya kijelölve</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>Main menu; its mnemonic must differ from the other main menus&apos;.</extracomment>
        <translation>&amp;Nézet</translation>
    </message>
    <message>
        <source>&amp;Levels panel</source>
        <extracomment>View menu item; its mnemonic must differ from the others in the View menu.</extracomment>
        <translation>&amp;Pályalista</translation>
    </message>
    <message>
        <source>&amp;Previous level</source>
        <extracomment>View menu item</extracomment>
        <translation>Elő&amp;ző pálya</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>View menu item</extracomment>
        <translation>&amp;Következő pálya</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <extracomment>Main menu; its mnemonic must differ from the other main menus&apos;.</extracomment>
        <translation>&amp;Pálya</translation>
    </message>
    <message>
        <source>&amp;Insert empty level before</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>Üres pálya &amp;beszúrása elé</translation>
    </message>
    <message>
        <source>&amp;Duplicate level</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>Pálya &amp;megkettőzése</translation>
    </message>
    <message>
        <source>De&amp;lete level</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>Pálya &amp;törlése</translation>
    </message>
    <message>
        <source>Move level &amp;up</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>Pálya mozgatása &amp;fel</translation>
    </message>
    <message>
        <source>Move level do&amp;wn</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>Pálya mozgatása &amp;le</translation>
    </message>
    <message>
        <source>&amp;Change selected levels...</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>Kijelölt pályák &amp;változtatása...</translation>
    </message>
    <message>
        <source>1 level would stop a Save.</source>
        <translation>1 pálya megakadályozná a mentést.</translation>
    </message>
    <message numerus="yes">
        <source>%n levels would stop a Save.</source>
        <extracomment>%n is the number of levels (more than one) whose checks fail.</extracomment>
        <translation>
            <numerusform>%n pálya megakadályozná a mentést.</numerusform>
        </translation>
    </message>
    <message>
        <source>The adventure would save cleanly.</source>
        <translation>A kaland hiba nélkül menthető.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message dialog.</extracomment>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Adventure number of levels must be between 1 and 100!</source>
        <extracomment>Exact text of the check Save makes on the Adventure tab&apos;s number of levels.</extracomment>
        <translation>A kaland pályáinak száma 1 és 100 között kell legyen!</translation>
    </message>
    <message>
        <source>Level %1 is not one of the adventure&apos;s %2 levels.</source>
        <extracomment>%1 is the level on show, %2 the number of levels of the adventure.</extracomment>
        <translation>A(z) %1. pálya nem tartozik a kaland %2 pályája közé.</translation>
    </message>
    <message>
        <source>The adventure already holds 100 levels: there is no room for another.</source>
        <translation>A kalandban már 100 pálya van: nincs hely újabbnak.</translation>
    </message>
    <message>
        <source>The adventure holds %1 levels: there is no room for %2 more.</source>
        <extracomment>%1 is the number of levels the adventure holds, %2 how many more were asked for.</extracomment>
        <translation>A kalandban %1 pálya van: nincs hely további %2 pályának.</translation>
    </message>
    <message>
        <source>Insert empty level</source>
        <translation>Üres pálya beszúrása</translation>
    </message>
    <message>
        <source>Duplicate level</source>
        <translation>Pálya megkettőzése</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n levels</source>
        <extracomment>Undo step; %n (more than one) is the number of levels duplicated.</extracomment>
        <translation>
            <numerusform>%n pálya megkettőzése</numerusform>
        </translation>
    </message>
    <message>
        <source>An adventure needs at least one level: its only level cannot be deleted.</source>
        <translation>Egy kalandnak legalább egy pályára van szüksége: az egyetlen pályája nem törölhető.</translation>
    </message>
    <message>
        <source>You are about to delete level %1. Do you wish to proceed?</source>
        <extracomment>%1 is the number of the level to delete.</extracomment>
        <translation>A(z) %1. pálya törlésére készül. Biztosan folytatja?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>An adventure needs at least one level: all of its %1 levels cannot be deleted.</source>
        <extracomment>%1 is the number of levels of the adventure (more than one).</extracomment>
        <translation>Egy kalandnak legalább egy pályára van szüksége: nem törölheti mind a(z) %1 pályáját.</translation>
    </message>
    <message>
        <source>You are about to delete levels %1. Do you wish to proceed?</source>
        <extracomment>%1 is a list of level numbers, such as &quot;1, 3 and 5 to 7&quot;.</extracomment>
        <translation>A következő pályák törlésére készül: %1. Biztosan folytatja?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n levels</source>
        <extracomment>Undo step; %n (more than one) is the number of levels deleted.</extracomment>
        <translation>
            <numerusform>%n pálya törlése</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n levels</source>
        <extracomment>Undo step; %n (more than one) is the number of levels moved.</extracomment>
        <translation>
            <numerusform>%n pálya mozgatása</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no level.</source>
        <translation>A vágólapon nincs pálya.</translation>
    </message>
    <message>
        <source>The clipboard holds no level that can be pasted: %1.</source>
        <extracomment>%1 says what is wrong with the clipboard&apos;s text.</extracomment>
        <translation>A vágólapon nincs beilleszthető pálya: %1.</translation>
    </message>
    <message>
        <source>Paste level</source>
        <extracomment>Undo step.</extracomment>
        <translation>Pálya beillesztése</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n levels</source>
        <extracomment>Undo step; %n is the number of levels pasted.</extracomment>
        <translation>
            <numerusform>%n pálya beillesztése</numerusform>
        </translation>
    </message>
    <message>
        <source>Change level %1</source>
        <extracomment>Undo step; %1 is the number of the level changed.</extracomment>
        <translation>%1. pálya módosítása</translation>
    </message>
    <message numerus="yes">
        <source>Change %n levels</source>
        <extracomment>Undo step; %n (more than one) is the number of levels changed.</extracomment>
        <translation>
            <numerusform>%n pálya módosítása</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLevelsPanel</name>
    <message numerus="yes">
        <source>%1  (%n found)</source>
        <extracomment>A level&apos;s number and title (%1) and how many cells a search found in it (%n).</extracomment>
        <translation>
            <numerusform>%1  (%n találat)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMessageDialog</name>
    <message>
        <source>Show &amp;changes</source>
        <extracomment>Opens the list of changes; mnemonic unique among the question&apos;s buttons, and the same letter as &quot;Hide &amp;changes&quot;.</extracomment>
        <translation>&amp;Változások mutatása</translation>
    </message>
    <message>
        <source>Hide &amp;changes</source>
        <extracomment>Closes the list of changes; mnemonic unique among the question&apos;s buttons.</extracomment>
        <translation>&amp;Változások elrejtése</translation>
    </message>
</context>
<context>
    <name>TOverviewChart</name>
    <message>
        <source>Chart</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>%1 chart</source>
        <extracomment>Accessible name of the chart; %1 is its caption, the column charted.</extracomment>
        <translation>%1 – diagram</translation>
    </message>
    <message>
        <source>%1; far out: level %2</source>
        <extracomment>Status line over the chart: %1 says a level&apos;s value, %2 is the one level whose value is off the scale.</extracomment>
        <translation>%1; kiugró: %2. pálya</translation>
    </message>
    <message>
        <source>%1; far out: levels %2</source>
        <extracomment>Status line over the chart: %1 says a level&apos;s value, %2 lists the levels whose values are off the scale.</extracomment>
        <translation>%1; kiugró pályák: %2</translation>
    </message>
</context>
<context>
    <name>TOverviewController</name>
    <message>
        <source>Adventure overview</source>
        <translation>Kaland áttekintése</translation>
    </message>
    <message>
        <source>Figures of every level</source>
        <translation>Minden pálya adatai</translation>
    </message>
    <message>
        <source>C&amp;hart of:</source>
        <extracomment>Label of the list of columns to chart; mnemonic unique in the overview panel.</extracomment>
        <translation>&amp;Diagram:</translation>
    </message>
    <message>
        <source>Chart of</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Adventure &amp;overview</source>
        <extracomment>View menu item; mnemonics unique within the View menu.</extracomment>
        <translation>Kaland át&amp;tekintése</translation>
    </message>
</context>
<context>
    <name>TOvikMain</name>
    <message>
        <source>New</source>
        <extracomment>Names read by screen readers for the toolbar&apos;s buttons, the level selector and the levels panel
----------
Tool tip of the toolbar&apos;s New button</extracomment>
        <translation>Új</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Tool tip of the toolbar&apos;s Open button</extracomment>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Tool tip of the toolbar&apos;s Close button</extracomment>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Tool tip of the toolbar&apos;s Save button</extracomment>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Tool tip of the toolbar&apos;s Exit button</extracomment>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pálya</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Pályák</translation>
    </message>
    <message>
        <source>Levels of the adventure</source>
        <translation>A kaland pályái</translation>
    </message>
    <message>
        <source>Adventure title</source>
        <extracomment>Names read by screen readers for the controls of the tabs</extracomment>
        <translation>Kaland címe</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Szerző</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail-cím</translation>
    </message>
    <message>
        <source>Number of levels</source>
        <translation>Pályák száma</translation>
    </message>
    <message>
        <source>Copy level number</source>
        <translation>Másolandó pálya száma</translation>
    </message>
    <message>
        <source>to level number</source>
        <translation>Célpálya száma</translation>
    </message>
    <message>
        <source>Copy level</source>
        <extracomment>Edit menu item: copies the level on show to the clipboard</extracomment>
        <translation>Pálya másolása</translation>
    </message>
    <message>
        <source>Level title</source>
        <translation>Pálya címe</translation>
    </message>
    <message>
        <source>Start speed</source>
        <translation>Kezdősebesség</translation>
    </message>
    <message>
        <source>End speed</source>
        <translation>Végsebesség</translation>
    </message>
    <message>
        <source>Next elements shown</source>
        <translation>Látható következő elemek</translation>
    </message>
    <message>
        <source>Increase game speed every so many lines</source>
        <translation>Gyorsítás ennyi soronként</translation>
    </message>
    <message>
        <source>Lines to finish level</source>
        <translation>Sorok a pálya végéig</translation>
    </message>
    <message>
        <source>Seconds to finish level</source>
        <translation>Másodpercek a pálya végéig</translation>
    </message>
    <message>
        <source>Level grid</source>
        <translation>Pályarács</translation>
    </message>
    <message>
        <source>Copy grid from level number</source>
        <translation>A rács forráspályájának száma</translation>
    </message>
    <message>
        <source>Copy grid from level</source>
        <translation>Rács másolása pályáról</translation>
    </message>
    <message>
        <source>Parts of the adventure</source>
        <extracomment>Name read by screen readers for the row of tabs</extracomment>
        <translation>A kaland részei</translation>
    </message>
    <message>
        <source>Speciality</source>
        <extracomment>Name read by screen readers for the speciality choice (None, Low, Medium, High)</extracomment>
        <translation>Különlegesség</translation>
    </message>
    <message>
        <source>P1 source</source>
        <extracomment>A draw item&apos;s name, for the legend&apos;s swatch of the level&apos;s source</extracomment>
        <translation>P1 forrás</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <extracomment>Name read by screen readers for a swatch of the legend: %1 is the draw item&apos;s name</extracomment>
        <translation>%1 színe</translation>
    </message>
    <message>
        <source>Cu&amp;t cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Cellák &amp;kivágása</translation>
    </message>
    <message>
        <source>&amp;Copy cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Cellák &amp;másolása</translation>
    </message>
    <message>
        <source>&amp;Paste cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Cellák &amp;beillesztése</translation>
    </message>
    <message>
        <source>&amp;Delete cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Cellák &amp;törlése</translation>
    </message>
    <message>
        <source>Select a&amp;ll cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Minden cella ki&amp;jelölése</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Vízszintes tükrö&amp;zés</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Függőleges tükrözés</translation>
    </message>
    <message>
        <source>R&amp;otate clockwise</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Elforgatás jobbra</translation>
    </message>
    <message>
        <source>&amp;Find and replace cells...</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Cellák keresése és &amp;cseréje...</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program. Compare the open adventure with the file on disk, or with another file?</source>
        <extracomment>%1 is the open adventure&apos;s file name</extracomment>
        <translation>A(z) %1 fájlt egy másik program módosította. Összehasonlítja a megnyitott kalandot a lemezen lévő fájllal vagy egy másik fájllal?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Caption of a question</extracomment>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>The &amp;file on disk</source>
        <extracomment>Button of the compare question; the &amp;-letters of its three buttons must differ</extracomment>
        <translation>A &amp;lemezen lévő fájl</translation>
    </message>
    <message>
        <source>&amp;Another file...</source>
        <extracomment>Button of the compare question; the &amp;-letters of its three buttons must differ</extracomment>
        <translation>&amp;Másik fájl...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the compare question</extracomment>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Compare with Zindra Adventure</source>
        <extracomment>Title of the file dialog of File &gt; Compare with</extracomment>
        <translation>Összehasonlítás Zindra-kalanddal</translation>
    </message>
    <message>
        <source>Zindra Adventure Files (*.zdv)</source>
        <extracomment>File dialog filter; keep &quot;(*.zdv)&quot; as it is</extracomment>
        <translation>Zindra-kalandfájlok (*.zdv)</translation>
    </message>
    <message>
        <source>Cannot compare with %1: %2.</source>
        <extracomment>%1 is a file name, %2 why it could not be read</extracomment>
        <translation>Az összehasonlítás nem sikerült (%1): %2.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message</extracomment>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button of a message; its &amp;-letter must be unique in that message</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 (on disk)</source>
        <extracomment>Names the other side of a comparison: %1 is the open adventure&apos;s own file, as it is on disk now</extracomment>
        <translation>%1 (lemezen)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit menu item, followed by the name of the step it undoes; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit menu item, followed by the name of the step it redoes; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Mé&amp;gis</translation>
    </message>
    <message>
        <source>Paste level</source>
        <extracomment>Edit menu item: pastes a copied level over the level on show</extracomment>
        <translation>Pálya beillesztése</translation>
    </message>
    <message>
        <source>You can not edit Level %1!<byte value="xd"/>First increase Advenure number of levels<byte value="xd"/>in the Adventure tab.</source>
        <extracomment>%1 is the level picked; keep the two line breaks (carriage returns). The English text is exact, typo included</extracomment>
        <translation>Nem szerkesztheti a(z) %1. pályát!<byte value="xd"/>Előbb növelje meg a kaland pályáinak számát<byte value="xd"/>a Kaland lapon.</translation>
    </message>
    <message>
        <source>(Adventure saved.)</source>
        <extracomment>Notice on the toolbar, shown for a moment after a save</extracomment>
        <translation>(Kaland mentve.)</translation>
    </message>
    <message>
        <source>CURRENT LEVEL :</source>
        <extracomment>Label of the level selector on the toolbar; its room is narrow</extracomment>
        <translation>AKTUÁLIS PÁLYA :</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar item; its &amp;-letter must be unique in the menu bar</extracomment>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>Ú&amp;j</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>Meg&amp;nyitás</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>&amp;Mentés</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>Mentés má&amp;sként...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Co&amp;mpare with...</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>Össze&amp;hasonlítás...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu bar item; its &amp;-letter must be unique in the menu bar</extracomment>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar item; its &amp;-letter must be unique in the menu bar</extracomment>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>About OVIK</source>
        <extracomment>Help menu item; OVIK is the program&apos;s name</extracomment>
        <translation>Az OVIK névjegye</translation>
    </message>
    <message>
        <source>Open Zindra Adventure</source>
        <extracomment>Title of the Open file dialog</extracomment>
        <translation>Zindra-kaland megnyitása</translation>
    </message>
    <message>
        <source>Save Zindra Adventure</source>
        <extracomment>Title of the Save as file dialog</extracomment>
        <translation>Zindra-kaland mentése</translation>
    </message>
    <message>
        <source>Zindra Adventure Level Editor - made by the OVIK developers</source>
        <extracomment>The window&apos;s title; OVIK is the program&apos;s name</extracomment>
        <translation>Zindra kalandpálya-szerkesztő - készítették az OVIK fejlesztői</translation>
    </message>
    <message>
        <source>new adventure</source>
        <extracomment>In the window&apos;s title while the adventure has no file yet</extracomment>
        <translation>új kaland</translation>
    </message>
    <message>
        <source>%1 - %2[*]</source>
        <extracomment>The window&apos;s title with an adventure open: %1 is the program&apos;s title, %2 the file&apos;s name (or &quot;new adventure&quot;); keep &quot;[*]&quot;, where the unsaved mark shows</extracomment>
        <translation>%1 - %2[*]</translation>
    </message>
    <message>
        <source>Adventure</source>
        <extracomment>Tab caption</extracomment>
        <translation>Kaland</translation>
    </message>
    <message>
        <source>Level settings</source>
        <extracomment>Tab caption</extracomment>
        <translation>Pályabeállítások</translation>
    </message>
    <message>
        <source>Logical scheme</source>
        <extracomment>Tab caption: the level&apos;s grid</extracomment>
        <translation>Logikai séma</translation>
    </message>
    <message>
        <source> Elements</source>
        <extracomment>Tab caption; keep the leading space</extracomment>
        <translation> Elemek</translation>
    </message>
    <message>
        <source>Letters</source>
        <extracomment>Tab caption: the letter items of the game</extracomment>
        <translation>Betűk</translation>
    </message>
    <message>
        <source>%1 [%2 on disk]</source>
        <extracomment>In the window&apos;s title: %1 is the file&apos;s name, %2 its size on disk (&quot;191,481 bytes&quot;)</extracomment>
        <translation>%1 [%2 a lemezen]</translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <extracomment>Edit menu item: no cells selected any more; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Kijelölés megszü&amp;ntetése</translation>
    </message>
    <message>
        <source>Recover &amp;discarded work...</source>
        <extracomment>File menu item: work dropped in the last days (No to &quot;Save now?&quot;, Reload); its &amp;-letter must be unique in the File menu</extracomment>
        <translation>&amp;Elvetett munka helyreállítása...</translation>
    </message>
    <message>
        <source>Reco&amp;ver...</source>
        <extracomment>File menu item: offers again the work a crash left that was put off with Later; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>Helyreállí&amp;tás...</translation>
    </message>
    <message>
        <source>%1 - %2 (read-only)[*]</source>
        <extracomment>The window&apos;s title with an adventure opened read-only: %1 is the program&apos;s title, %2 the file&apos;s name; keep &quot;[*]&quot;, where the unsaved mark shows</extracomment>
        <translation>%1 - %2 (csak olvasható)[*]</translation>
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
        <translation>&amp;Legutóbbi fájlok</translation>
    </message>
    <message>
        <source>Clear list</source>
        <extracomment>Last item of File &gt; Open Recent: forgets the files listed</extracomment>
        <translation>Lista törlése</translation>
    </message>
    <message>
        <source>The file %1 is no longer there; it was taken off the list.</source>
        <extracomment>%1 is the file name picked in File &gt; Open Recent</extracomment>
        <translation>A(z) %1 fájl már nem létezik; lekerült a listáról.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message</extracomment>
        <translation>Hiba</translation>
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
        <translation>%1 a(z) %2. pályán</translation>
    </message>
</context>
<context>
    <name>TRecoveryKeeper</name>
    <message>
        <source>Crash recovery is off: no space left in %1</source>
        <extracomment>Status bar; %1 is the folder whose disk is full.</extracomment>
        <translation>Az összeomlás utáni helyreállítás ki van kapcsolva: nincs szabad hely itt: %1</translation>
    </message>
    <message>
        <source>Crash recovery is off: %1 (%2)</source>
        <extracomment>Status bar; %1 is why copies cannot be written, %2 the folder they go to.</extracomment>
        <translation>Az összeomlás utáni helyreállítás ki van kapcsolva: %1 (%2)</translation>
    </message>
    <message>
        <source>Crash recovery is on again</source>
        <translation>Az összeomlás utáni helyreállítás újra be van kapcsolva</translation>
    </message>
    <message>
        <source>the copy is incomplete</source>
        <extracomment>Why a recovery copy cannot be read; shown after its file name.</extracomment>
        <translation>a másolat hiányos</translation>
    </message>
    <message>
        <source>this is not a recovery copy</source>
        <extracomment>Why a recovery copy cannot be read; shown after its file name.</extracomment>
        <translation>ez nem helyreállítási másolat</translation>
    </message>
    <message>
        <source>The lock %1 is ignored: %2.</source>
        <extracomment>Status bar; %1 is the lock file, %2 what is wrong with it.</extracomment>
        <translation>A(z) %1 zárolófájl figyelmen kívül marad: %2.</translation>
    </message>
    <message>
        <source>A save of %1 was interrupted, and the file is no longer there. Write back the content it had before that save?</source>
        <extracomment>%1 is the adventure file.</extracomment>
        <translation>A(z) %1 mentése megszakadt, és a fájl már nem létezik. Visszaírja a mentés előtti tartalmát?</translation>
    </message>
    <message>
        <source>A save of %1 was interrupted before it ended: the file may hold part of the new content and part of the old. Put back the content it had before that save?</source>
        <extracomment>%1 is the adventure file.</extracomment>
        <translation>A(z) %1 mentése befejezés előtt megszakadt: a fájl részben az új, részben a régi tartalmat tartalmazhatja. Visszaállítja a mentés előtti tartalmát?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>&quot;Question&quot; is the dialog&apos;s title; the mnemonics of its answers are unique.
----------
Answers; the mnemonics are unique within the question.</extracomment>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>&amp;Put back</source>
        <translation>&amp;Visszaállítás</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Elvetés</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Később</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2.</source>
        <extracomment>%1 is the adventure file, %2 why it could not be written.</extracomment>
        <translation>A(z) %1 nem állítható vissza: %2.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of an error message.</extracomment>
        <translation>Hiba</translation>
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
        <translation>A nem megfelelően bezárt szerkesztők által hagyott helyreállítási másolatok nem olvashatók:
%1
Elveti őket?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Megtartás</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on a new adventure (last kept %1). Recover it?</source>
        <extracomment>%1 is when the copy was last written.</extracomment>
        <translation>Egy nem megfelelően bezárt szerkesztő nem mentett munkát hagyott egy új kalandon (utoljára mentve: %1). Helyreállítja?</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on the adventure %1 (last kept %2). Recover it?</source>
        <extracomment>%1 is the adventure file, %2 when the copy was last written.</extracomment>
        <translation>Egy nem megfelelően bezárt szerkesztő nem mentett munkát hagyott a(z) %1 kalandon (utoljára mentve: %2). Helyreállítja?</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on a new adventure (last kept %1). Recover it? (Another copy was just recovered.)</source>
        <extracomment>%1 is when the copy was last written. Asked after another copy was recovered: only one can be.</extracomment>
        <translation>Egy nem megfelelően bezárt szerkesztő nem mentett munkát hagyott egy új kalandon (utoljára mentve: %1). Helyreállítja? (Az imént egy másik másolatot állított helyre.)</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on the adventure %1 (last kept %2). Recover it? (Another copy was just recovered.)</source>
        <extracomment>%1 is the adventure file, %2 when the copy was last written. Asked after another copy was recovered: only one can be.</extracomment>
        <translation>Egy nem megfelelően bezárt szerkesztő nem mentett munkát hagyott a(z) %1 kalandon (utoljára mentve: %2). Helyreállítja? (Az imént egy másik másolatot állított helyre.)</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Helyreállítás</translation>
    </message>
    <message>
        <source>The recovery copy was not discarded: it could not be kept aside (%1). It is offered again at the next start.</source>
        <extracomment>Status bar; %1 is why the copy could not be kept among the discarded work.</extracomment>
        <translation>A helyreállítási másolat nincs elvetve: nem sikerült félretenni (%1). A következő indításkor ismét felajánlásra kerül.</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on the adventure %1 (last kept %2). Recover that work, or open the file as it is on disk? Opening the file keeps the work in File &gt; Recover discarded work; Later keeps it for File &gt; Recover.</source>
        <extracomment>%1 is the adventure file, %2 when the copy was last written.</extracomment>
        <translation>Egy nem megfelelően bezárt szerkesztő nem mentett munkát hagyott a(z) %1 kalandon (utoljára mentve: %2). Helyreállítja ezt a munkát, vagy megnyitja a fájlt a lemezen lévő állapotában? A fájl megnyitásakor a munka a Fájl &gt; Elvetett munka helyreállítása alatt marad meg; a Később a Fájl &gt; Helyreállítás számára őrzi meg.</translation>
    </message>
    <message>
        <source>&amp;Open the file</source>
        <translation>&amp;Fájl megnyitása</translation>
    </message>
</context>
<context>
    <name>TToolController</name>
    <message>
        <source>Level %1</source>
        <extracomment>A part of the status line under the pointer; %1 is the level on show.</extracomment>
        <translation>%1. pálya</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <extracomment>The cell under the pointer.</extracomment>
        <translation>%1. oszlop, %2. sor</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <extracomment>Accessible name of a grid cell; %3 says what the cell holds.</extracomment>
        <translation>%1. oszlop, %2. sor: %3</translation>
    </message>
</context>
<context>
    <name>TZoomController</name>
    <message>
        <source>Zoom &amp;in</source>
        <extracomment>View menu item; mnemonics unique within the View menu.</extracomment>
        <translation>&amp;Nagyítás</translation>
    </message>
    <message>
        <source>Zoom o&amp;ut</source>
        <extracomment>View menu item</extracomment>
        <translation>K&amp;icsinyítés</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <extracomment>View menu item: zoom back to 100%.</extracomment>
        <translation>&amp;Valódi méret</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <extracomment>View menu item: the zoom that shows the whole grid.</extracomment>
        <translation>Egész &amp;rács</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The zoom in the status bar; %1 is the percentage.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Accessible name of the zoom shown in the status bar.</extracomment>
        <translation>Nagyítás mértéke</translation>
    </message>
    <message>
        <source>Fit to &amp;window</source>
        <extracomment>View menu item, ticked: the grid fits again whenever the window&apos;s size changes.</extracomment>
        <translation>Ablak&amp;hoz igazítás</translation>
    </message>
</context>
<context>
    <name>WholeNumber</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is what was typed; exact English wording matters</extracomment>
        <translation>&apos;%1&apos; nem érvényes egész szám</translation>
    </message>
</context>
</TS>
