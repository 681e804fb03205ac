<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name>AdventureDiff</name>
    <message>
        <source>Carrot</source>
        <translation>Mrkva</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tableta</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Sieť</translation>
    </message>
    <message>
        <source>Repair kit</source>
        <translation>Opravná sada</translation>
    </message>
    <message>
        <source>Antivirus</source>
        <translation>Antivírus</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Laser beam</source>
        <translation>Laserový lúč</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Víno</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Džin</translation>
    </message>
    <message>
        <source>Destroy kit</source>
        <translation>Ničiaca sada</translation>
    </message>
    <message>
        <source>Self-destr. virus</source>
        <translation>Samodeštr. vírus</translation>
    </message>
    <message>
        <source>Yellow cross hatch</source>
        <translation>Žlté šrafovanie</translation>
    </message>
    <message>
        <source>Aqua cross hatch</source>
        <translation>Tyrkysové šrafovanie</translation>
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
        <translation>Žiadna</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>%1 is a text field&apos;s name (&quot;title&quot;): its bytes are told, not its text</extracomment>
        <translation>%1 (bajty)</translation>
    </message>
    <message>
        <source>%1 byte %2:</source>
        <extracomment>%1 is &quot;padding&quot; or &quot;reserved&quot;, %2 the byte&apos;s offset in the record</extracomment>
        <translation>%1, bajt %2:</translation>
    </message>
    <message>
        <source>cell (%1,%2)</source>
        <extracomment>%1 is the column, %2 the row</extracomment>
        <translation>bunka (%1,%2)</translation>
    </message>
    <message>
        <source>letter %1</source>
        <extracomment>%1 is a letter&apos;s name (&quot;Carrot&quot;)</extracomment>
        <translation>písmeno %1</translation>
    </message>
    <message>
        <source>letter %1</source>
        <comment>number</comment>
        <extracomment>%1 is the number of a letter flag that has no name</extracomment>
        <translation>písmeno %1</translation>
    </message>
    <message>
        <source>element %1</source>
        <extracomment>%1 is an element&apos;s number, 1 to 18</extracomment>
        <translation>prvok %1</translation>
    </message>
    <message>
        <source>normal</source>
        <extracomment>a level&apos;s type</extracomment>
        <translation>bežná</translation>
    </message>
    <message>
        <source>bonus</source>
        <translation>bonusová</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>an element or letter flag</extracomment>
        <translation>vypnutý</translation>
    </message>
    <message>
        <source>on</source>
        <translation>zapnutý</translation>
    </message>
    <message>
        <source>on (byte %1)</source>
        <translation>zapnutý (bajt %1)</translation>
    </message>
    <message>
        <source>title</source>
        <translation>názov</translation>
    </message>
    <message>
        <source>author</source>
        <translation>autor</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>number of levels</source>
        <translation>počet úrovní</translation>
    </message>
    <message>
        <source>padding</source>
        <translation>zarovnanie</translation>
    </message>
    <message>
        <source>type</source>
        <translation>typ</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>rezervované</translation>
    </message>
    <message>
        <source>speciality</source>
        <translation>špecialita</translation>
    </message>
    <message>
        <source>letter appearance</source>
        <translation>frekvencia písmen</translation>
    </message>
    <message>
        <source>start speed</source>
        <translation>počiatočná rýchlosť</translation>
    </message>
    <message>
        <source>end speed</source>
        <translation>konečná rýchlosť</translation>
    </message>
    <message>
        <source>next elements</source>
        <translation>ďalšie prvky</translation>
    </message>
    <message>
        <source>speed increase lines</source>
        <translation>riadky do zrýchlenia</translation>
    </message>
    <message>
        <source>lines to finish</source>
        <translation>riadky do konca</translation>
    </message>
    <message>
        <source>seconds to finish</source>
        <translation>sekundy do konca</translation>
    </message>
    <message>
        <source>P1 source</source>
        <translation>zdroj P1</translation>
    </message>
    <message>
        <source>second marker</source>
        <translation>druhá značka</translation>
    </message>
    <message>
        <source>high score</source>
        <translation>rekord</translation>
    </message>
    <message>
        <source>header</source>
        <extracomment>the part of the record before the levels</extracomment>
        <translation>hlavička</translation>
    </message>
    <message>
        <source>level %1</source>
        <extracomment>%1 is a level&apos;s number</extracomment>
        <translation>úroveň %1</translation>
    </message>
    <message>
        <source>high score %1</source>
        <extracomment>%1 is the place in the high score table</extracomment>
        <translation>rekord %1</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>the reserved bytes at the end of the record</extracomment>
        <translation>záver</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n cells changed</source>
        <extracomment>%1 is the place (&quot;level 3&quot;); always more than 20 cells</extracomment>
        <translation>
            <numerusform>%1: zmenená %n bunka</numerusform>
            <numerusform>%1: zmenené %n bunky</numerusform>
            <numerusform>%1: zmenených %n buniek</numerusform>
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
        <translation>bunky</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>after a shortened list of differences</extracomment>
        <translation>
            <numerusform>a %n ďalší</numerusform>
            <numerusform>a %n ďalšie</numerusform>
            <numerusform>a %n ďalších</numerusform>
        </translation>
    </message>
    <message>
        <source>conflict: %1: ours %2, theirs %3</source>
        <extracomment>%1 is the place (&quot;high score 2&quot;), %2 our value, %3 theirs</extracomment>
        <translation>konflikt: %1: naše %2, ich %3</translation>
    </message>
    <message>
        <source>conflict: %1: %2 ours %3, theirs %4</source>
        <extracomment>%1 is the place (&quot;level 3&quot;), %2 the field (&quot;cell (12,7)&quot;), %3 our value, %4 theirs</extracomment>
        <translation>konflikt: %1: %2 naše %3, ich %4</translation>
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
        <translation>očakával sa objekt</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot;</source>
        <translation>očakávalo sa „%1“</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>neznámy kľúč</translation>
    </message>
    <message>
        <source>expected a whole number</source>
        <translation>očakávalo sa celé číslo</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2</source>
        <translation>očakávalo sa celé číslo od %1 do %2</translation>
    </message>
    <message>
        <source>expected one of %1 or a number</source>
        <translation>očakávala sa jedna z hodnôt %1 alebo číslo</translation>
    </message>
    <message>
        <source>expected %1 hexadecimal digits</source>
        <translation>očakávalo sa %1 šestnástkových číslic</translation>
    </message>
    <message>
        <source>expected text</source>
        <translation>očakával sa text</translation>
    </message>
    <message>
        <source>has a character the code page cannot hold</source>
        <translation>obsahuje znak, ktorý kódová stránka nedokáže uložiť</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>dlhší ako %1 znakov</translation>
    </message>
    <message>
        <source>only for a full text</source>
        <translation>len pre úplný text</translation>
    </message>
    <message>
        <source>expected a list of numbers</source>
        <translation>očakával sa zoznam čísel</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number from 1 to %2</source>
        <translation>„%1“ nie je číslo od 1 do %2</translation>
    </message>
    <message>
        <source>expected [column, row]</source>
        <translation>očakávalo sa [stĺpec, riadok]</translation>
    </message>
    <message>
        <source>expected %1 rows</source>
        <translation>očakávalo sa %1 riadkov</translation>
    </message>
    <message>
        <source>expected %1 characters</source>
        <translation>očakávalo sa %1 znakov</translation>
    </message>
    <message>
        <source>is %1 at the place of level %2</source>
        <extracomment>%1 is the number found, %2 the level number expected there</extracomment>
        <translation>je %1 na mieste úrovne %2</translation>
    </message>
    <message>
        <source>expected hexadecimal digits</source>
        <translation>očakávali sa šestnástkové číslice</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a cell mark</source>
        <translation>„%1“ nie je značka bunky</translation>
    </message>
    <message>
        <source>this is one level, not a whole adventure</source>
        <translation>toto je jedna úroveň, nie celé dobrodružstvo</translation>
    </message>
    <message>
        <source>expected %1 levels</source>
        <translation>očakávalo sa %1 úrovní</translation>
    </message>
    <message>
        <source>expected %1 entries</source>
        <translation>očakávalo sa %1 položiek</translation>
    </message>
    <message>
        <source>nested more than %1 deep; an adventure&apos;s form nests 4 deep</source>
        <translation>vnorenie hlbšie ako %1; dobrodružstvo má vnorenie hĺbky 4</translation>
    </message>
    <message>
        <source>more than %1 lists and objects; an adventure&apos;s form has 743</source>
        <translation>viac ako %1 zoznamov a objektov; dobrodružstvo ich má 743</translation>
    </message>
    <message>
        <source>a list or object of more than %1 entries; an adventure&apos;s largest holds 100</source>
        <translation>zoznam alebo objekt s viac ako %1 položkami; najväčší v dobrodružstve má 100</translation>
    </message>
    <message>
        <source>more than %1 values; an adventure&apos;s form holds about 8,500</source>
        <translation>viac ako %1 hodnôt; dobrodružstvo ich má asi 8 500</translation>
    </message>
    <message>
        <source>larger than %1 bytes; an adventure&apos;s JSON form is about half a megabyte</source>
        <translation>väčšie ako %1 bajtov; dobrodružstvo má v JSON asi pol megabajtu</translation>
    </message>
    <message>
        <source>not JSON at offset %1: %2</source>
        <extracomment>%1 is a byte offset, %2 what the JSON reader found wrong</extracomment>
        <translation>nie je JSON na pozícii %1: %2</translation>
    </message>
    <message>
        <source>%1: the key appears more than once</source>
        <extracomment>%1 is a JSON key</extracomment>
        <translation>%1: kľúč sa vyskytuje viackrát</translation>
    </message>
    <message>
        <source>%1: %2 is not from 0 to %3</source>
        <extracomment>%1 is a JSON key, %2 its value, %3 the largest allowed</extracomment>
        <translation>%1: %2 nie je od 0 do %3</translation>
    </message>
    <message>
        <source>titleLength: a title holds at most 30 characters</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>titleLength: názov má najviac 30 znakov</translation>
    </message>
    <message>
        <source>p1Source: not a cell of the grid</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>p1Source: nie je bunka mriežky</translation>
    </message>
    <message>
        <source>secondMarker: not a cell of the grid</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>secondMarker: nie je bunka mriežky</translation>
    </message>
    <message>
        <source>elementBytes: a flag is 0 or 1</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>elementBytes: príznak je 0 alebo 1</translation>
    </message>
    <message>
        <source>letterBytes: a flag is 0 or 1</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>letterBytes: príznak je 0 alebo 1</translation>
    </message>
    <message>
        <source>this is a whole adventure, not one level</source>
        <translation>toto je celé dobrodružstvo, nie jedna úroveň</translation>
    </message>
    <message>
        <source>this is a whole adventure, not a list of levels</source>
        <translation>toto je celé dobrodružstvo, nie zoznam úrovní</translation>
    </message>
    <message>
        <source>expected 1 to %1 levels</source>
        <translation>očakávalo sa 1 až %1 úrovní</translation>
    </message>
</context>
<context>
    <name>CellBlock</name>
    <message>
        <source>not a block of cells</source>
        <translation>nie je blok buniek</translation>
    </message>
    <message>
        <source>%1: unknown key</source>
        <extracomment>%1 is a JSON key</extracomment>
        <translation>%1: neznámy kľúč</translation>
    </message>
    <message>
        <source>format: not &quot;%1&quot;</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>format: nie je „%1“</translation>
    </message>
    <message>
        <source>version: only %1 is known</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>version: známa je len %1</translation>
    </message>
    <message>
        <source>width: a whole number from 1 to %1</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>width: celé číslo od 1 do %1</translation>
    </message>
    <message>
        <source>height: a whole number from 1 to %1</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>height: celé číslo od 1 do %1</translation>
    </message>
    <message>
        <source>cells: expected %1 rows</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>cells: očakávalo sa %1 riadkov</translation>
    </message>
    <message>
        <source>cells[%1]: expected %2 cells</source>
        <extracomment>%1 is a row&apos;s index; &quot;cells&quot; is a JSON key</extracomment>
        <translation>cells[%1]: očakávalo sa %2 buniek</translation>
    </message>
    <message>
        <source>%1: expected {&quot;code&quot;: C, &quot;variant&quot;: V}</source>
        <extracomment>%1 is where in the block (&quot;cells[2][5]&quot;); the JSON stays as it is</extracomment>
        <translation>%1: očakávalo sa {&quot;code&quot;: C, &quot;variant&quot;: V}</translation>
    </message>
    <message>
        <source>%1: code: a whole number from 0 to 255</source>
        <extracomment>%1 is where in the block (&quot;cells[2][5]&quot;); &quot;code&quot; is a JSON key</extracomment>
        <translation>%1: code: celé číslo od 0 do 255</translation>
    </message>
    <message>
        <source>%1: variant: a whole number from 0 to %2</source>
        <extracomment>%1 is where in the block (&quot;cells[2][5]&quot;), %2 the last variant; &quot;variant&quot; is a JSON key</extracomment>
        <translation>%1: variant: celé číslo od 0 do %2</translation>
    </message>
    <message>
        <source>p1Source: not a cell of the block</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>p1Source: nie je bunka bloku</translation>
    </message>
</context>
<context>
    <name>CellCodes</name>
    <message>
        <source>Solid</source>
        <translation>Pevná</translation>
    </message>
    <message>
        <source>Breakable</source>
        <translation>Rozbitná</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Prázdna</translation>
    </message>
    <message>
        <source>Carrot</source>
        <translation>Mrkva</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tableta</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Sieť</translation>
    </message>
    <message>
        <source>Repair kit</source>
        <translation>Opravná sada</translation>
    </message>
    <message>
        <source>Antivirus</source>
        <translation>Antivírus</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Laser beam</source>
        <translation>Laserový lúč</translation>
    </message>
    <message>
        <source>Magnif. glass</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Víno</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Džin</translation>
    </message>
    <message>
        <source>Destroy kit</source>
        <translation>Ničiaca sada</translation>
    </message>
    <message>
        <source>Self-destr. virus</source>
        <translation>Samodeštr. vírus</translation>
    </message>
    <message>
        <source>P1 source</source>
        <translation>Zdroj P1</translation>
    </message>
</context>
<context>
    <name>CellDescription</name>
    <message>
        <source>Yellow cross hatch (code 17)</source>
        <translation>Žlté šrafovanie (kód 17)</translation>
    </message>
    <message>
        <source>Aqua cross hatch (code 18)</source>
        <translation>Tyrkysové šrafovanie (kód 18)</translation>
    </message>
    <message>
        <source>Code %1</source>
        <extracomment>%1 is a cell code number, 0 to 255</extracomment>
        <translation>Kód %1</translation>
    </message>
    <message>
        <source>%1, variant %2</source>
        <extracomment>%1 is &quot;Breakable&quot;, %2 the variant number</extracomment>
        <translation>%1, variant %2</translation>
    </message>
    <message>
        <source>%1 (P1 source marker)</source>
        <extracomment>%1 is what the cell holds (&quot;Solid&quot;)</extracomment>
        <translation>%1 (značka zdroja P1)</translation>
    </message>
    <message>
        <source>%1 (second marker)</source>
        <extracomment>%1 is what the cell holds (&quot;Solid&quot;)</extracomment>
        <translation>%1 (druhá značka)</translation>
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
        <translation>Nie sú žiadne úrovne na prehľadanie.</translation>
    </message>
    <message>
        <source>There is no level %1: levels are numbered 1 to %2.</source>
        <extracomment>%1 is the level asked for, %2 the last level number (100)</extracomment>
        <translation>Úroveň %1 neexistuje: úrovne sú očíslované od 1 do %2.</translation>
    </message>
    <message>
        <source>The cells to look in lie outside the grid.</source>
        <translation>Bunky na prehľadanie ležia mimo mriežky.</translation>
    </message>
    <message>
        <source>Only Breakable cells have a variant to look for.</source>
        <translation>Variant na hľadanie majú len rozbitné bunky.</translation>
    </message>
    <message>
        <source>Only Breakable cells take a variant.</source>
        <translation>Variant môžu mať len rozbitné bunky.</translation>
    </message>
    <message>
        <source>A Breakable variant is from %1 to %2.</source>
        <extracomment>%1 and %2 are the first and last variant numbers</extracomment>
        <translation>Variant rozbitnej bunky je od %1 do %2.</translation>
    </message>
    <message numerus="yes">
        <source>Only one cell of a level can become the P1 source; level %1 has %n matching cells here.</source>
        <extracomment>%1 is a level&apos;s number; %n (always 2 or more) its matching cells</extracomment>
        <translation>
            <numerusform>Zdrojom P1 sa môže stať len jedna bunka úrovne; úroveň %1 tu má %n vyhovujúcu bunku.</numerusform>
            <numerusform>Zdrojom P1 sa môže stať len jedna bunka úrovne; úroveň %1 tu má %n vyhovujúce bunky.</numerusform>
            <numerusform>Zdrojom P1 sa môže stať len jedna bunka úrovne; úroveň %1 tu má %n vyhovujúcich buniek.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>The file name holds bytes that are not text and cannot be kept exactly; rename the file</source>
        <translation>Názov súboru obsahuje bajty, ktoré nie sú text a nedajú sa presne zachovať; premenujte súbor</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Súbor sa nenašiel</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Neplatný názov súboru</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Priveľa otvorených súborov</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Prístup k súboru bol zamietnutý</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk je plný</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Priveľa symbolických odkazov</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number</extracomment>
        <translation>V/V chyba %1</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Na zariadení nie je voľné miesto</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Prekročená disková kvóta</translation>
    </message>
    <message>
        <source>is a folder</source>
        <extracomment>follows a file&apos;s name: &quot;FILE is a folder&quot;</extracomment>
        <translation>je priečinok</translation>
    </message>
    <message>
        <source>file size limit exceeded</source>
        <translation>prekročený limit veľkosti súboru</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>Taký súbor ani priečinok neexistuje</translation>
    </message>
    <message>
        <source>larger than %1 bytes; an adventure&apos;s JSON form is about half a megabyte</source>
        <extracomment>follows a file&apos;s name; %1 is the largest size read, in bytes</extracomment>
        <translation>je väčší ako %1 bajtov; dobrodružstvo má v JSON asi pol megabajtu</translation>
    </message>
    <message>
        <source>The file was changed by another program</source>
        <translation>Súbor zmenil iný program</translation>
    </message>
    <message>
        <source>%1; the file&apos;s earlier content is kept in %2</source>
        <extracomment>%1 is the reason the write failed, %2 the backup file&apos;s path</extracomment>
        <translation>%1; predchádzajúci obsah súboru je uložený v %2</translation>
    </message>
    <message>
        <source>The backup cannot be read</source>
        <translation>Zálohu nemožno prečítať</translation>
    </message>
    <message>
        <source>The backup is damaged</source>
        <translation>Záloha je poškodená</translation>
    </message>
    <message>
        <source>Not an ordinary file (a named pipe)</source>
        <translation>Nie je obyčajný súbor (pomenovaná rúra)</translation>
    </message>
    <message>
        <source>Not an ordinary file (a socket)</source>
        <translation>Nie je obyčajný súbor (soket)</translation>
    </message>
    <message>
        <source>Not an ordinary file (a device)</source>
        <translation>Nie je obyčajný súbor (zariadenie)</translation>
    </message>
    <message>
        <source>Not an ordinary file (not a file)</source>
        <translation>Nie je obyčajný súbor (nie je to súbor)</translation>
    </message>
    <message>
        <source>Not an ordinary folder (a symbolic link)</source>
        <translation>Nie je obyčajný priečinok (symbolický odkaz)</translation>
    </message>
    <message>
        <source>Not an ordinary file (a symbolic link)</source>
        <translation>Nie je obyčajný súbor (symbolický odkaz)</translation>
    </message>
    <message>
        <source>Not an ordinary file (a folder)</source>
        <translation>Nie je obyčajný súbor (priečinok)</translation>
    </message>
</context>
<context>
    <name>LevelChart</name>
    <message>
        <source>Level</source>
        <extracomment>the title of the chart&apos;s level axis</extracomment>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>level %1: %2 %3 (far out)</source>
        <extracomment>%1 is a level&apos;s number, %2 the chart&apos;s caption (&quot;Breakable&quot;), %3 the value, far from its neighbours&apos;</extracomment>
        <translation>úroveň %1: %2 %3 (odľahlá hodnota)</translation>
    </message>
    <message>
        <source>level %1: %2 %3</source>
        <extracomment>%1 is a level&apos;s number, %2 the chart&apos;s caption (&quot;Breakable&quot;), %3 the value</extracomment>
        <translation>úroveň %1: %2 %3</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>one level in the list of a chart&apos;s values: %1 is the level&apos;s number, %2 its value</extracomment>
        <translation>úroveň %1: %2</translation>
    </message>
    <message>
        <source>level %1: %2 (far out)</source>
        <extracomment>the same for a value far from its neighbours&apos;</extracomment>
        <translation>úroveň %1: %2 (odľahlá hodnota)</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>between the levels of the list</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 by level: no levels.</source>
        <extracomment>%1 is the chart&apos;s caption (&quot;Start speed&quot;)</extracomment>
        <translation>%1 podľa úrovní: žiadne úrovne.</translation>
    </message>
    <message>
        <source>%1 by level: %2.</source>
        <extracomment>%1 is the chart&apos;s caption (&quot;Start speed&quot;), %2 the list of levels and their values</extracomment>
        <translation>%1 podľa úrovní: %2.</translation>
    </message>
    <message>
        <source>%1 Level %2 is on show.</source>
        <extracomment>%1 is the description so far, %2 the number of the level on show</extracomment>
        <translation>%1 Zobrazená je úroveň %2.</translation>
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
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>LevelSettings</name>
    <message>
        <source>There are no levels to change.</source>
        <translation>Nie sú žiadne úrovne na zmenu.</translation>
    </message>
    <message>
        <source>There is no level %1: levels are numbered 1 to %2.</source>
        <extracomment>%1 is the level asked for, %2 the last level number (100)</extracomment>
        <translation>Úroveň %1 neexistuje: úrovne sú očíslované od 1 do %2.</translation>
    </message>
    <message>
        <source>The level type must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>Typ úrovne musí byť od 0 do %1, nie %2.</translation>
    </message>
    <message>
        <source>The start speed must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>Počiatočná rýchlosť musí byť od 0 do %1, nie %2.</translation>
    </message>
    <message>
        <source>The end speed must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>Konečná rýchlosť musí byť od 0 do %1, nie %2.</translation>
    </message>
    <message>
        <source>Next elements must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>Počet ďalších prvkov musí byť od 0 do %1, nie %2.</translation>
    </message>
    <message>
        <source>The speciality must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>Špecialita musí byť od 0 do %1, nie %2.</translation>
    </message>
    <message>
        <source>The letter appearance must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>Frekvencia písmen musí byť od 0 do %1, nie %2.</translation>
    </message>
</context>
<context>
    <name>LevelStats</name>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>The level&apos;s number.</source>
        <translation>Číslo úrovne.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>The level&apos;s title.</source>
        <translation>Názov úrovne.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Normal level (goal in lines) or bonus level (goal in seconds).</source>
        <translation>Bežná úroveň (cieľ v riadkoch) alebo bonusová úroveň (cieľ v sekundách).</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Cieľ</translation>
    </message>
    <message>
        <source>Lines to finish a normal level, seconds to finish a bonus level.</source>
        <translation>Riadky na dokončenie bežnej úrovne, sekundy na dokončenie bonusovej úrovne.</translation>
    </message>
    <message>
        <source>Start speed</source>
        <translation>Počiatočná rýchlosť</translation>
    </message>
    <message>
        <source>Game speed at the start, 0 to 16.</source>
        <translation>Rýchlosť hry na začiatku, 0 až 16.</translation>
    </message>
    <message>
        <source>End speed</source>
        <translation>Konečná rýchlosť</translation>
    </message>
    <message>
        <source>Game speed at the end, 0 to 16.</source>
        <translation>Rýchlosť hry na konci, 0 až 16.</translation>
    </message>
    <message>
        <source>Speed rise lines</source>
        <translation>Riadky do zrýchlenia</translation>
    </message>
    <message>
        <source>The game speeds up every this many lines.</source>
        <translation>Po koľkých riadkoch sa hra vždy zrýchli.</translation>
    </message>
    <message>
        <source>Next elements</source>
        <translation>Ďalšie prvky</translation>
    </message>
    <message>
        <source>How many coming elements are previewed.</source>
        <translation>Koľko nasledujúcich prvkov hra ukazuje vopred.</translation>
    </message>
    <message>
        <source>Speciality</source>
        <translation>Špecialita</translation>
    </message>
    <message>
        <source>Theme speciality: None, Low, Medium or High.</source>
        <translation>Špecialita témy: Žiadna, Nízka, Stredná alebo Vysoká.</translation>
    </message>
    <message>
        <source>Letter appearance</source>
        <translation>Frekvencia písmen</translation>
    </message>
    <message>
        <source>How often letters appear: None, Low, Medium or High.</source>
        <translation>Ako často sa objavujú písmená: Žiadna, Nízka, Stredná alebo Vysoká.</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Prvky</translation>
    </message>
    <message>
        <source>How many of the 18 elements take part.</source>
        <translation>Koľko z 18 prvkov je v hre.</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Písmená</translation>
    </message>
    <message>
        <source>How many of the 14 letter flags are set (the 12 letters of the Letters tab and two without a box).</source>
        <translation>Koľko zo 14 príznakov písmen je nastavených (12 písmen karty Písmená a dve bez políčka).</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pevná</translation>
    </message>
    <message>
        <source>Solid cells in the grid.</source>
        <translation>Pevné bunky v mriežke.</translation>
    </message>
    <message>
        <source>Breakable</source>
        <translation>Rozbitná</translation>
    </message>
    <message>
        <source>Breakable cells in the grid.</source>
        <translation>Rozbitné bunky v mriežke.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadie</translation>
    </message>
    <message>
        <source>Background cells in the grid.</source>
        <translation>Bunky pozadia v mriežke.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Prázdna</translation>
    </message>
    <message>
        <source>Clear cells in the grid.</source>
        <translation>Prázdne bunky v mriežke.</translation>
    </message>
    <message>
        <source>Letter cells</source>
        <translation>Bunky písmen</translation>
    </message>
    <message>
        <source>Cells holding one of the twelve letters.</source>
        <translation>Bunky s jedným z dvanástich písmen.</translation>
    </message>
    <message>
        <source>P1 source</source>
        <translation>Zdroj P1</translation>
    </message>
    <message>
        <source>Cells holding the P1 source.</source>
        <translation>Bunky so zdrojom P1.</translation>
    </message>
    <message>
        <source>Other cells</source>
        <translation>Ostatné bunky</translation>
    </message>
    <message>
        <source>Cells with a code no drawing item writes (0, 17, 18, 20 to 255).</source>
        <translation>Bunky s kódom, ktorý nezapisuje žiadna položka kreslenia (0, 17, 18, 20 až 255).</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problémy</translation>
    </message>
    <message>
        <source>What would stop a Save of this level.</source>
        <translation>Čo by zabránilo uloženiu tejto úrovne.</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>how much of a speciality or of letters a level has</extracomment>
        <translation>Žiadna</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>%1 (unknown)</source>
        <translation>%1 (neznáma)</translation>
    </message>
    <message>
        <source>Normal level</source>
        <translation>Bežná úroveň</translation>
    </message>
    <message>
        <source>Bonus level</source>
        <translation>Bonusová úroveň</translation>
    </message>
</context>
<context>
    <name>OutsideChanges</name>
    <message>
        <source>(none)</source>
        <extracomment>under a heading of changes: there are none</extracomment>
        <translation>(žiadne)</translation>
    </message>
    <message>
        <source>Changed in the file by another program:</source>
        <translation>V súbore zmenil iný program:</translation>
    </message>
    <message>
        <source>(the file cannot be read as an adventure: %1)</source>
        <extracomment>%1 is why the file cannot be read</extracomment>
        <translation>(súbor sa nedá načítať ako dobrodružstvo: %1)</translation>
    </message>
    <message>
        <source>Your unsaved changes:</source>
        <translation>Vaše neuložené zmeny:</translation>
    </message>
    <message>
        <source>The file against your work (which changes are whose is not known here):</source>
        <translation>Súbor v porovnaní s vašou prácou (ktoré zmeny sú čie, tu nie je známe):</translation>
    </message>
</context>
<context>
    <name>QDockWidget</name>
    <message>
        <source>Float</source>
        <translation>Uvoľniť</translation>
    </message>
    <message>
        <source>Undocks and re-attaches the dock widget</source>
        <translation>Uvoľní panel z okna a znova ho pripojí</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Closes the dock widget</source>
        <translation>Zavrie panel</translation>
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
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>1 bajt</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>%1 is a byte count other than 1, its digits grouped (&quot;191,480&quot;)</extracomment>
        <translation>
            <numerusform>%1 bajt</numerusform>
            <numerusform>%1 bajty</numerusform>
            <numerusform>%1 bajtov</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is %2; an adventure is %3: the %4 after it will not be kept</source>
        <extracomment>%1 is a file&apos;s name, %2 its size (&quot;191,481 bytes&quot;), %3 the size of an adventure (&quot;191,480&quot;), %4 what is beyond it (&quot;1 byte&quot;)</extracomment>
        <translation>%1 má %2; dobrodružstvo má %3: to, čo za ním nasleduje (%4), sa nezachová</translation>
    </message>
    <message>
        <source>Read beyond end of file: %1 is %2; an adventure is %3</source>
        <extracomment>Keep the start as &quot;Read beyond end of file&quot; is translated. %1 is a file&apos;s name, %2 its size (&quot;191,479 bytes&quot;), %3 the size of an adventure (&quot;191,480&quot;)</extracomment>
        <translation>Čítanie za koncom súboru: %1 má %2; dobrodružstvo má %3</translation>
    </message>
</context>
<context>
    <name>SaveChecks</name>
    <message>
        <source>Level %1 title is missing!</source>
        <extracomment>%1 is the level&apos;s number; exact English wording matters</extracomment>
        <translation>Chýba názov úrovne %1!</translation>
    </message>
    <message>
        <source>Level %1. Start speed greated than end speed.</source>
        <extracomment>%1 is the level&apos;s number; exact English wording matters, typo included</extracomment>
        <translation>Úroveň %1. Počiatočná rýchlosť je väčšia ako konečná.</translation>
    </message>
    <message>
        <source>Level %1. No elements selected!</source>
        <extracomment>%1 is the level&apos;s number; exact English wording matters</extracomment>
        <translation>Úroveň %1. Nie sú vybrané žiadne prvky!</translation>
    </message>
    <message>
        <source>Level %1. No letters selected!</source>
        <extracomment>%1 is the level&apos;s number; exact English wording matters</extracomment>
        <translation>Úroveň %1. Nie sú vybrané žiadne písmená!</translation>
    </message>
    <message>
        <source>Level %1: no title</source>
        <translation>Úroveň %1: bez názvu</translation>
    </message>
    <message>
        <source>Level %1: start speed above end speed</source>
        <translation>Úroveň %1: počiatočná rýchlosť nad konečnou</translation>
    </message>
    <message>
        <source>Level %1: no elements</source>
        <translation>Úroveň %1: žiadne prvky</translation>
    </message>
    <message>
        <source>Level %1: no letters</source>
        <translation>Úroveň %1: žiadne písmená</translation>
    </message>
    <message>
        <source>Adventure title is missing!</source>
        <extracomment>exact English wording matters</extracomment>
        <translation>Chýba názov dobrodružstva!</translation>
    </message>
    <message>
        <source>Adventure number of levels must be between 1 and 100!</source>
        <extracomment>exact English wording matters</extracomment>
        <translation>Počet úrovní dobrodružstva musí byť od 1 do 100!</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About OVIK</source>
        <translation>O programe OVIK</translation>
    </message>
    <message>
        <source>OVIK, version 1.0 </source>
        <extracomment>The space at the end belongs to the caption.</extracomment>
        <translation>OVIK, verzia 1.0 </translation>
    </message>
    <message>
        <source>Zindra Adventure Level Editor</source>
        <translation>Editor úrovní dobrodružstiev Zindra</translation>
    </message>
    <message>
        <source>Made by the OVIK developers</source>
        <translation>Vytvorili vývojári OVIK</translation>
    </message>
    <message>
        <source>This program is free of charge. It was made as a tool for building adventures for the game, belongs to the game&apos;s package and may be passed on free of charge.</source>
        <translation>Tento program je bezplatný. Vznikol ako nástroj na tvorbu dobrodružstiev pre hru, patrí do balíka hry a môže sa bezplatne ďalej šíriť.</translation>
    </message>
    <message>
        <source>Questions and ideas are welcome</source>
        <extracomment>One sentence on two lines: this line and &quot;at the game&apos;s site.&quot;</extracomment>
        <translation>Otázky a nápady sú vítané</translation>
    </message>
    <message>
        <source>at the game&apos;s site.</source>
        <extracomment>The second line of &quot;Questions and ideas are welcome&quot;.</extracomment>
        <translation>na stránke hry.</translation>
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
        <translation>Zobraziť úroveň %1</translation>
    </message>
    <message>
        <source>Copy level</source>
        <extracomment>an undo step</extracomment>
        <translation>Kopírovať úroveň</translation>
    </message>
    <message>
        <source>Paste level</source>
        <extracomment>an undo step</extracomment>
        <translation>Vložiť úroveň</translation>
    </message>
    <message>
        <source>Delete level</source>
        <extracomment>an undo step</extracomment>
        <translation>Odstrániť úroveň</translation>
    </message>
    <message>
        <source>Move level</source>
        <extracomment>an undo step</extracomment>
        <translation>Presunúť úroveň</translation>
    </message>
    <message>
        <source>Reset high scores</source>
        <extracomment>an undo step</extracomment>
        <translation>Vynulovať rekordy</translation>
    </message>
</context>
<context>
    <name>TAdventurePage</name>
    <message>
        <source> Adventure title : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Názov dobrodružstva : </translation>
    </message>
    <message>
        <source> Adventure credits : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Autori dobrodružstva : </translation>
    </message>
    <message>
        <source>Author :</source>
        <extracomment>Label of the author&apos;s name box</extracomment>
        <translation>Autor :</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <extracomment>Label of the author&apos;s e-mail box</extracomment>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source> Adventure level manager : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Správca úrovní dobrodružstva : </translation>
    </message>
    <message>
        <source>Number of levels :</source>
        <translation>Počet úrovní :</translation>
    </message>
    <message>
        <source>Instructions : Adventure must start with Level number 01. There musn&apos;t be any empty levels between first and last level. When you&apos;re done, you MUST fill out the Number of levels in the field above.</source>
        <extracomment>Wrapped text under the Number of levels box; the English text is exact, typo included</extracomment>
        <translation>Pokyny : Dobrodružstvo musí začínať úrovňou číslo 01. Medzi prvou a poslednou úrovňou nesmú byť žiadne prázdne úrovne. Keď skončíte, MUSÍTE vyplniť Počet úrovní v poli vyššie.</translation>
    </message>
    <message>
        <source>Copy level            to level </source>
        <extracomment>One line with two number boxes in its gaps: the first sits after the text &quot;Copy level &quot; (translated alike just below), the second at the end; keep the twelve spaces of the gap and the space at the end</extracomment>
        <translation>Kopírovať úroveň            na úroveň </translation>
    </message>
    <message>
        <source>Copy level </source>
        <extracomment>The start of &quot;Copy level to level &quot; up to its gap, with the space before the gap</extracomment>
        <translation>Kopírovať úroveň </translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button copying one level to another on the Adventure tab</extracomment>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source> Adventure High score manager : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Správca rekordov dobrodružstva : </translation>
    </message>
    <message>
        <source>Reset high scores</source>
        <translation>Vynulovať rekordy</translation>
    </message>
    <message>
        <source>Edit adventure title</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Upraviť názov dobrodružstva</translation>
    </message>
    <message>
        <source>Edit author</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Upraviť autora</translation>
    </message>
    <message>
        <source>Edit e-mail</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Upraviť e-mail</translation>
    </message>
    <message>
        <source>Edit number of levels</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Upraviť počet úrovní</translation>
    </message>
    <message>
        <source>You are about to reset high scores. Do you wish to proceed?</source>
        <translation>Chystáte sa vynulovať rekordy. Chcete pokračovať?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Caption of a question</extracomment>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Button of a question; the &amp;-letters of Yes and No must differ</extracomment>
        <translation>Án&amp;o</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Button of a question; the &amp;-letters of Yes and No must differ</extracomment>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>TCellSelection</name>
    <message>
        <source>Move cells</source>
        <translation>Presunúť bunky</translation>
    </message>
    <message>
        <source>The cells cannot move off the grid.</source>
        <translation>Bunky sa nedajú presunúť mimo mriežky.</translation>
    </message>
    <message>
        <source>Copied %1 x %2 cells.</source>
        <extracomment>Status bar; %1 x %2 are the block&apos;s width and height in cells.</extracomment>
        <translation>Skopírované bunky %1 x %2.</translation>
    </message>
    <message>
        <source>Cut cells</source>
        <translation>Vystrihnúť bunky</translation>
    </message>
    <message>
        <source>Cut %1 x %2 cells.</source>
        <extracomment>Status bar; %1 x %2 are the block&apos;s width and height in cells.</extracomment>
        <translation>Vystrihnuté bunky %1 x %2.</translation>
    </message>
    <message>
        <source>The clipboard holds no cells.</source>
        <translation>Schránka neobsahuje žiadne bunky.</translation>
    </message>
    <message>
        <source>The clipboard holds no cells that can be pasted: %1.</source>
        <extracomment>%1 says what is wrong with the clipboard&apos;s text.</extracomment>
        <translation>Schránka neobsahuje bunky, ktoré sa dajú vložiť: %1.</translation>
    </message>
    <message>
        <source>The block is %1 x %2 cells: moved inside the grid, it lands at column %3, row %4.</source>
        <extracomment>%1 x %2 are the block&apos;s width and height in cells, %3 and %4 the column and row of its top left.</extracomment>
        <translation>Blok má %1 x %2 buniek: posunutý do mriežky začína v stĺpci %3, riadku %4.</translation>
    </message>
    <message>
        <source>Paste cells</source>
        <translation>Vložiť bunky</translation>
    </message>
    <message>
        <source>Delete cells</source>
        <translation>Odstrániť bunky</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <extracomment>Undo step: the selected cells mirrored left to right.</extracomment>
        <translation>Prevrátiť vodorovne</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <extracomment>Undo step: the selected cells mirrored top to bottom.</extracomment>
        <translation>Prevrátiť zvislo</translation>
    </message>
    <message>
        <source>Rotate cells</source>
        <translation>Otočiť bunky</translation>
    </message>
    <message>
        <source>The turned block does not fit in the grid: it would be %1 x %2 cells from column %3, row %4.</source>
        <extracomment>%1 x %2 are the turned block&apos;s width and height in cells, %3 and %4 the column and row of its top left.</extracomment>
        <translation>Otočený blok sa nezmestí do mriežky: mal by %1 x %2 buniek od stĺpca %3, riadku %4.</translation>
    </message>
    <message>
        <source>pasting %1 x %2 cells at column %3, row %4: a click or Enter places them, Esc drops them</source>
        <extracomment>Status line while a pasted block floats: %1 x %2 its width and height in cells, %3 and %4 the column and row of its top left.</extracomment>
        <translation>vkladanie %1 x %2 buniek do stĺpca %3, riadku %4: kliknutie alebo Enter ich umiestni, Esc ich zahodí</translation>
    </message>
    <message>
        <source>selection %1 x %2, from column %3, row %4</source>
        <extracomment>Status line: %1 x %2 are the selection&apos;s width and height in cells, %3 and %4 the column and row of its top left.</extracomment>
        <translation>výber %1 x %2, od stĺpca %3, riadku %4</translation>
    </message>
</context>
<context>
    <name>TChangeLevelsDialog</name>
    <message>
        <source>None</source>
        <extracomment>How much of the speciality or of letters a level has.</extracomment>
        <translation>Žiadna</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Carrot</source>
        <translation>Mrkva</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tableta</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Sieť</translation>
    </message>
    <message>
        <source>Repair kit</source>
        <translation>Opravná sada</translation>
    </message>
    <message>
        <source>Antivirus</source>
        <translation>Antivírus</translation>
    </message>
    <message>
        <source>Finish</source>
        <extracomment>The letter that ends the level.</extracomment>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Laser beam</source>
        <translation>Laserový lúč</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Víno</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Džin</translation>
    </message>
    <message>
        <source>Destroy kit</source>
        <translation>Ničiaca sada</translation>
    </message>
    <message>
        <source>Self-destr. virus</source>
        <extracomment>Shortened from &quot;Self-destruction virus&quot; to fit a check box.</extracomment>
        <translation>Samodeštr. vírus</translation>
    </message>
    <message>
        <source>Change selected levels</source>
        <translation>Zmeniť vybrané úrovne</translation>
    </message>
    <message>
        <source>Level %1: the ticked settings change.</source>
        <extracomment>%1 is the number of the one level to change.</extracomment>
        <translation>Úroveň %1: zmenia sa zaškrtnuté nastavenia.</translation>
    </message>
    <message numerus="yes">
        <source>Levels %1: the ticked settings change in each of them.</source>
        <extracomment>%1 lists the numbers of the levels to change, such as &quot;3, 5 and 7&quot;; the form follows how many there are.</extracomment>
        <translation>
            <numerusform>Úroveň %1: zmenia sa zaškrtnuté nastavenia.</numerusform>
            <numerusform>Úrovne %1: v každej sa zmenia zaškrtnuté nastavenia.</numerusform>
            <numerusform>Úrovne %1: v každej sa zmenia zaškrtnuté nastavenia.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level type :</source>
        <translation>Typ úrovne :</translation>
    </message>
    <message>
        <source>Normal level</source>
        <translation>Bežná úroveň</translation>
    </message>
    <message>
        <source>Bonus level</source>
        <translation>Bonusová úroveň</translation>
    </message>
    <message>
        <source>Lines to finish level :</source>
        <translation>Riadky do konca úrovne :</translation>
    </message>
    <message>
        <source>Seconds to finish level :</source>
        <translation>Sekundy do konca úrovne :</translation>
    </message>
    <message>
        <source>Start speed :</source>
        <translation>Počiatočná rýchlosť :</translation>
    </message>
    <message>
        <source>End speed :</source>
        <translation>Konečná rýchlosť :</translation>
    </message>
    <message>
        <source>Increase game speed every (lines) :</source>
        <translation>Zrýchliť hru po každých (riadkoch) :</translation>
    </message>
    <message>
        <source>Next elements :</source>
        <extracomment>How many of the coming elements the game shows ahead.</extracomment>
        <translation>Ďalšie prvky :</translation>
    </message>
    <message>
        <source>Speciality :</source>
        <translation>Špecialita :</translation>
    </message>
    <message>
        <source>Letter appearance :</source>
        <translation>Frekvencia písmen :</translation>
    </message>
    <message>
        <source>Elements in the game (exactly those marked) :</source>
        <translation>Prvky v hre (presne tie označené) :</translation>
    </message>
    <message>
        <source>Letters in the game (exactly those marked) :</source>
        <translation>Písmená v hre (presne tie označené) :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of the message that a value cannot be used.</extracomment>
        <translation>Chyba</translation>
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
        <translation>zmenená hlavička</translation>
    </message>
    <message>
        <source>level %1 changed</source>
        <extracomment>A part of a summary of changes; %1 is the level&apos;s number.</extracomment>
        <translation>zmenená úroveň %1</translation>
    </message>
    <message numerus="yes">
        <source>%n levels changed: %1</source>
        <extracomment>A part of a summary of changes; %n (more than one) is how many levels changed, %1 the first ten of their numbers.</extracomment>
        <translation>
            <numerusform>zmenená %n úroveň: %1</numerusform>
            <numerusform>zmenené %n úrovne: %1</numerusform>
            <numerusform>zmenených %n úrovní: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>high scores changed</source>
        <extracomment>A part of a summary of changes.</extracomment>
        <translation>zmenené rekordy</translation>
    </message>
    <message>
        <source>reserved bytes changed</source>
        <extracomment>A part of a summary of changes: the bytes at the end of the file that no field uses.</extracomment>
        <translation>zmenené rezervované bajty</translation>
    </message>
    <message>
        <source>no change</source>
        <extracomment>A summary of changes between two equal adventures.</extracomment>
        <translation>bez zmeny</translation>
    </message>
</context>
<context>
    <name>TCodePageValidator</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last run of characters left out (%2) to those before it (%1): &quot;Ω, ж and Привет&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins a run of characters left out (%2) to those before it (%1), before the last one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 cannot be stored in an adventure file</source>
        <extracomment>%1 lists the characters that were left out of a text box, such as &quot;Ω and Привет&quot;.</extracomment>
        <translation>%1 sa nedá uložiť do súboru dobrodružstva</translation>
    </message>
</context>
<context>
    <name>TCompareStartup</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file name, %2 why it could not be read</extracomment>
        <translation>Nedá sa prečítať %1: %2.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message</extracomment>
        <translation>Chyba</translation>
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
        <translation>žiadne rozdiely</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 rozdiel</translation>
    </message>
    <message numerus="yes">
        <source>%n differences</source>
        <extracomment>%n (more than one) is the number of differences in a part of the adventure.</extracomment>
        <translation>
            <numerusform>%n rozdiel</numerusform>
            <numerusform>%n rozdiely</numerusform>
            <numerusform>%n rozdielov</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare adventures</source>
        <translation>Porovnanie dobrodružstiev</translation>
    </message>
    <message>
        <source>Levels and their differences</source>
        <translation>Úrovne a ich rozdiely</translation>
    </message>
    <message>
        <source>Open adventure&apos;s grid</source>
        <translation>Mriežka otvoreného dobrodružstva</translation>
    </message>
    <message>
        <source>Other adventure&apos;s grid</source>
        <translation>Mriežka druhého dobrodružstva</translation>
    </message>
    <message>
        <source>Differences, open adventure -&gt; other</source>
        <translation>Rozdiely, otvorené dobrodružstvo -&gt; druhé</translation>
    </message>
    <message>
        <source>Take &amp;level</source>
        <extracomment>Button; mnemonics unique in the compare window (with &quot;Take &amp;all&quot;, which takes its place).</extracomment>
        <translation>Prevziať ú&amp;roveň</translation>
    </message>
    <message>
        <source>Take l&amp;ine</source>
        <extracomment>Button: takes the chosen line&apos;s value from the other adventure.</extracomment>
        <translation>Prevziať ria&amp;dok</translation>
    </message>
    <message>
        <source>Take &amp;cells</source>
        <extracomment>Button: takes the cells selected in the other adventure&apos;s grid.</extracomment>
        <translation>Prevziať &amp;bunky</translation>
    </message>
    <message>
        <source>F8 / Shift+F8: next / previous difference</source>
        <extracomment>F8 and Shift+F8 are the keys; keep their names.</extracomment>
        <translation>F8 / Shift+F8: ďalší / predchádzajúci rozdiel</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Konflikty</translation>
    </message>
    <message>
        <source>Take &amp;ours</source>
        <extracomment>Merge button: settles the conflict with our value; mnemonics unique in the compare window.</extracomment>
        <translation>Prevziať &amp;naše</translation>
    </message>
    <message>
        <source>Take &amp;theirs</source>
        <extracomment>Merge button: settles the conflict with their value.</extracomment>
        <translation>Prevziať &amp;ich</translation>
    </message>
    <message>
        <source>&amp;Save merge</source>
        <translation>&amp;Uložiť zlúčenie</translation>
    </message>
    <message>
        <source>Left: %1    Right: %2</source>
        <extracomment>%1 is the open adventure&apos;s file (or &quot;the open adventure&quot;), %2 the other adventure&apos;s file.</extracomment>
        <translation>Vľavo: %1    Vpravo: %2</translation>
    </message>
    <message>
        <source>the open adventure</source>
        <translation>otvorené dobrodružstvo</translation>
    </message>
    <message>
        <source>header: %1</source>
        <extracomment>A part of the adventure in the compare list; %1 is its number of differences, such as &quot;2 differences&quot;.</extracomment>
        <translation>hlavička: %1</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>%1 is the level&apos;s number, %2 its number of differences, such as &quot;2 differences&quot;.</extracomment>
        <translation>úroveň %1: %2</translation>
    </message>
    <message>
        <source>high scores: %1</source>
        <extracomment>%1 is the number of differences in the high score table, such as &quot;2 differences&quot;.</extracomment>
        <translation>rekordy: %1</translation>
    </message>
    <message>
        <source>end: %1</source>
        <extracomment>The bytes after the last level; %1 is their number of differences, such as &quot;2 differences&quot;.</extracomment>
        <translation>záver: %1</translation>
    </message>
    <message>
        <source>Take &amp;all</source>
        <extracomment>Button in the place of &quot;Take &amp;level&quot;: takes the whole part shown (header, high scores, end).</extracomment>
        <translation>Prevziať &amp;všetko</translation>
    </message>
    <message>
        <source>Take level %1</source>
        <extracomment>Undo step; %1 is the level&apos;s number.</extracomment>
        <translation>Prevziať úroveň %1</translation>
    </message>
    <message>
        <source>Take header</source>
        <translation>Prevziať hlavičku</translation>
    </message>
    <message>
        <source>Take high scores</source>
        <translation>Prevziať rekordy</translation>
    </message>
    <message>
        <source>Take end bytes</source>
        <translation>Prevziať záverečné bajty</translation>
    </message>
    <message>
        <source>Take %1</source>
        <extracomment>Undo step; %1 names the field or the place taken from the other adventure.</extracomment>
        <translation>Prevziať: %1</translation>
    </message>
    <message>
        <source>Take cells</source>
        <translation>Prevziať bunky</translation>
    </message>
    <message>
        <source>Merge adventures</source>
        <translation>Zlúčenie dobrodružstiev</translation>
    </message>
    <message>
        <source>theirs</source>
        <extracomment>The other side of a merge, their adventure.</extracomment>
        <translation>ich</translation>
    </message>
    <message>
        <source>Left: the merge (ours where they conflict)    Right: theirs</source>
        <translation>Vľavo: zlúčenie (naše pri konfliktoch)    Vpravo: ich</translation>
    </message>
    <message>
        <source>No conflicts: save the merge.</source>
        <translation>Žiadne konflikty: uložte zlúčenie.</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5</source>
        <extracomment>%1 is the place of the conflict, %2 the field&apos;s name followed by a space (or nothing), %3 to %5 the values in the base, ours and theirs.</extracomment>
        <translation>konflikt: %1: %2základ %3, naše %4, ich %5</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5 (took ours)</source>
        <extracomment>A conflict settled with our value; the placeholders as in &quot;conflict: %1: %2base %3, ours %4, theirs %5&quot;.</extracomment>
        <translation>konflikt: %1: %2základ %3, naše %4, ich %5 (prevzaté naše)</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5 (took theirs)</source>
        <extracomment>A conflict settled with their value; the placeholders as in &quot;conflict: %1: %2base %3, ours %4, theirs %5&quot;.</extracomment>
        <translation>konflikt: %1: %2základ %3, naše %4, ich %5 (prevzaté ich)</translation>
    </message>
    <message>
        <source>%1 of %2 settled. Base: %3  Ours: %4  Theirs: %5</source>
        <extracomment>%1 conflicts settled of %2; %3 to %5 the chosen conflict&apos;s values in the base, ours and theirs.</extracomment>
        <translation>Vyriešené %1 z %2. Základ: %3  Naše: %4  Ich: %5</translation>
    </message>
    <message>
        <source>Take ours</source>
        <extracomment>Undo step of a merge: the conflict settled with our value.</extracomment>
        <translation>Prevziať naše</translation>
    </message>
    <message>
        <source>Take theirs</source>
        <extracomment>Undo step of a merge: the conflict settled with their value.</extracomment>
        <translation>Prevziať ich</translation>
    </message>
    <message>
        <source>You have some unsaved work. Save now?</source>
        <translation>Máte neuloženú prácu. Uložiť teraz?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>Án&amp;o</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Base adventure&apos;s grid</source>
        <translation>Mriežka základného dobrodružstva</translation>
    </message>
    <message>
        <source>&amp;Mark settled</source>
        <extracomment>Merge button: settles the chosen conflict with the value it holds now.</extracomment>
        <translation>&amp;Označiť ako vyriešené</translation>
    </message>
    <message>
        <source>Save an&amp;d close</source>
        <extracomment>Merge button: saves the merge and ends it, telling git the result.</extracomment>
        <translation>Uložiť &amp;a zavrieť</translation>
    </message>
    <message>
        <source>Show &amp;base</source>
        <extracomment>Merge check box: shows the common ancestor&apos;s grid beside the two sides.</extracomment>
        <translation>&amp;Zobraziť základ</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5 (marked settled)</source>
        <extracomment>A conflict marked settled as it stands; the placeholders as in &quot;conflict: %1: %2base %3, ours %4, theirs %5&quot;.</extracomment>
        <translation>konflikt: %1: %2základ %3, naše %4, ich %5 (označené ako vyriešené)</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5 (changed by hand)</source>
        <extracomment>A conflict settled by changing its value by hand; the placeholders as in &quot;conflict: %1: %2base %3, ours %4, theirs %5&quot;.</extracomment>
        <translation>konflikt: %1: %2základ %3, naše %4, ich %5 (zmenené ručne)</translation>
    </message>
    <message>
        <source>Mark settled</source>
        <extracomment>Undo step of a merge: the chosen conflict settled with the value it holds.</extracomment>
        <translation>Označiť ako vyriešené</translation>
    </message>
    <message>
        <source>1 conflict is not settled; git will keep the old file.</source>
        <translation>1 konflikt nie je vyriešený; git ponechá starý súbor.</translation>
    </message>
    <message>
        <source>%1 conflicts are not settled; git will keep the old file.</source>
        <extracomment>%1 (more than one) is the number of conflicts not settled.</extracomment>
        <translation>Nevyriešené konflikty: %1; git ponechá starý súbor.</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <extracomment>Button: saves the merge with conflicts left open; &amp;-letters differ from &quot;&amp;Keep merging&quot;</extracomment>
        <translation>&amp;Uložiť aj tak</translation>
    </message>
    <message>
        <source>&amp;Keep merging</source>
        <extracomment>Button: back to the merge, nothing saved</extracomment>
        <translation>&amp;Pokračovať</translation>
    </message>
    <message>
        <source>Saved to %1: every conflict is settled.</source>
        <translation>Uložené do %1: všetky konflikty sú vyriešené.</translation>
    </message>
    <message>
        <source>Saved to %1. %2</source>
        <extracomment>%1 is the merge file, %2 the sentence about conflicts not settled</extracomment>
        <translation>Uložené do %1. %2</translation>
    </message>
    <message>
        <source>Every conflict is settled: save the merge.</source>
        <translation>Všetky konflikty sú vyriešené: uložte zlúčenie.</translation>
    </message>
    <message>
        <source>%1
Close the merge anyway?</source>
        <extracomment>Asked on closing a merge; %1 is the sentence about conflicts not settled.</extracomment>
        <translation>%1
Zavrieť zlúčenie aj tak?</translation>
    </message>
    <message>
        <source>&amp;Close anyway</source>
        <extracomment>Button: ends the merge with conflicts open</extracomment>
        <translation>&amp;Zavrieť aj tak</translation>
    </message>
    <message>
        <source>%1
The merge also has unsaved work. Save it before closing?</source>
        <extracomment>Asked on closing a merge with unsaved work; %1 is the sentence about conflicts not settled.</extracomment>
        <translation>%1
Zlúčenie má aj neuloženú prácu. Uložiť ju pred zatvorením?</translation>
    </message>
</context>
<context>
    <name>TDiscardedWork</name>
    <message>
        <source>the copy is incomplete</source>
        <extracomment>Why a piece of discarded work cannot be read.</extracomment>
        <translation>kópia je neúplná</translation>
    </message>
    <message>
        <source>not compared: no file to compare with</source>
        <extracomment>What a piece of discarded work changed, when there was nothing to compare it with.</extracomment>
        <translation>neporovnané: nie je s čím porovnať</translation>
    </message>
    <message>
        <source>this is not discarded work</source>
        <extracomment>Why a piece of discarded work cannot be read.</extracomment>
        <translation>toto nie je zahodená práca</translation>
    </message>
</context>
<context>
    <name>TDiscardedWorkDialog</name>
    <message>
        <source>Recover discarded work</source>
        <extracomment>Title of the dialog of File &gt; Recover discarded work.</extracomment>
        <translation>Obnoviť zahodenú prácu</translation>
    </message>
    <message>
        <source>Work dropped by No to &quot;Save now?&quot;, by Reload or by discarding a recovery copy is kept here for %1 days.</source>
        <extracomment>%1 is how many days dropped work is kept.</extracomment>
        <translation>Práca zahodená odpoveďou Nie na „Uložiť teraz?“, príkazom Načítať znova alebo zahodením kópie na obnovu sa tu uchováva %1 dní.</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Column headers of the list of discarded work.</extracomment>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>Zahodené</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Čo sa zmenilo</translation>
    </message>
    <message>
        <source>Discarded work</source>
        <translation>Zahodená práca</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Buttons of the dialog of discarded work; &amp;-letters unique within it.</extracomment>
        <translation>&amp;Otvoriť</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>O&amp;dstrániť</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>(new adventure)</source>
        <extracomment>The file of discarded work that was never saved.</extracomment>
        <translation>(nové dobrodružstvo)</translation>
    </message>
    <message>
        <source>Delete the work on %1 discarded %2? It cannot be recovered after that.</source>
        <extracomment>%1 is the file the work was on, %2 when it was discarded.</extracomment>
        <translation>Odstrániť prácu na %1 zahodenú %2? Potom sa už nebude dať obnoviť.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>TFileSession</name>
    <message>
        <source>You have some unsaved work. Save now?</source>
        <extracomment>The question before New, Open, Close and Exit drop changes not yet saved.</extracomment>
        <translation>Máte neuloženú prácu. Uložiť teraz?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>Án&amp;o</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>The lock %1 is ignored: %2.</source>
        <extracomment>Status bar; %1 is the lock file&apos;s path, %2 says what is wrong with it.</extracomment>
        <translation>Zámok %1 sa ignoruje: %2.</translation>
    </message>
    <message>
        <source>This adventure is also open in another editor (process %1); saving here may overwrite changes made there.</source>
        <extracomment>Status bar; %1 is the process id of the other editor.</extracomment>
        <translation>Toto dobrodružstvo je otvorené aj v inom editore (proces %1); uložením tu môžete prepísať zmeny urobené tam.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message dialog.</extracomment>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>File saved to %1</source>
        <extracomment>Notice beside the level selector; %1 is the file&apos;s path.</extracomment>
        <translation>Súbor uložený do %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <extracomment>Status bar; %1 is the file&apos;s path.</extracomment>
        <translation>Uložené do %1</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program since it was opened or last saved here. Overwrite it?</source>
        <extracomment>%1 is the adventure file&apos;s path.</extracomment>
        <translation>Súbor %1 od otvorenia alebo posledného uloženia tu zmenil iný program. Prepísať ho?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <extracomment>Answer buttons; mnemonics unique within the question, &quot;Show &amp;changes&quot; included.</extracomment>
        <translation>&amp;Prepísať</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Uložiť &amp;ako...</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program. Reload it from disk? Reloading throws away your unsaved work.</source>
        <extracomment>%1 is the adventure file&apos;s path.</extracomment>
        <translation>Súbor %1 zmenil iný program. Načítať ho znova z disku? Opätovné načítanie zahodí vašu neuloženú prácu.</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program. Reload it?</source>
        <extracomment>%1 is the adventure file&apos;s path.</extracomment>
        <translation>Súbor %1 zmenil iný program. Načítať ho znova?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <extracomment>Answer buttons; mnemonics unique within the question, &quot;Show &amp;changes&quot; included.</extracomment>
        <translation>&amp;Načítať znova</translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation>&amp;Ponechať moje</translation>
    </message>
    <message>
        <source>Do you want to exit OVIK?</source>
        <translation>Chcete ukončiť OVIK?</translation>
    </message>
    <message>
        <source>%1. Open the adventure in its first %2?</source>
        <extracomment>%1 says what the file holds (&quot;FILE is 191,481 bytes; an adventure is 191,480: the 1 byte after it will not be kept&quot;), %2 is an adventure&apos;s size (&quot;191,480 bytes&quot;)</extracomment>
        <translation>%1. Otvoriť dobrodružstvo z prvých %2?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Answer button of the question before opening a file longer than an adventure</extracomment>
        <translation>&amp;Otvoriť</translation>
    </message>
    <message>
        <source>Saving writes %1: the %2 after the record in %3 will be lost.</source>
        <extracomment>%1 is an adventure&apos;s size (&quot;191,480 bytes&quot;), %2 what the file holds after it (&quot;1 byte&quot;), %3 the file&apos;s path</extracomment>
        <translation>Uloženie zapíše %1: to, čo v %3 nasleduje za dobrodružstvom (%2), sa stratí.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Answer button of the question before a save drops the bytes after the record</extracomment>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>The work dropped could not be kept aside: %1</source>
        <extracomment>Status bar; %1 is why the work could not be written.</extracomment>
        <translation>Zahodenú prácu sa nepodarilo uschovať: %1</translation>
    </message>
    <message>
        <source>%1 is open in another OVIK editor, started %2. If it is opened here too, saving in either editor may overwrite the changes saved in the other.</source>
        <extracomment>A question when a file is opened; %1 is the file&apos;s name, %2 when the other editor started.</extracomment>
        <translation>Súbor %1 je otvorený v inom editore OVIK, spustenom %2. Ak ho otvoríte aj tu, uloženie v jednom z editorov môže prepísať zmeny uložené v druhom.</translation>
    </message>
    <message>
        <source>%1 is open in another OVIK editor. If it is opened here too, saving in either editor may overwrite the changes saved in the other.</source>
        <extracomment>A question when a file is opened; %1 is the file&apos;s name.</extracomment>
        <translation>Súbor %1 je otvorený v inom editore OVIK. Ak ho otvoríte aj tu, uloženie v jednom z editorov môže prepísať zmeny uložené v druhom.</translation>
    </message>
    <message>
        <source>Open &amp;read-only</source>
        <extracomment>Answer buttons; mnemonics unique within the question.</extracomment>
        <translation>&amp;Len na čítanie</translation>
    </message>
    <message>
        <source>Open &amp;anyway</source>
        <translation>&amp;Otvoriť aj tak</translation>
    </message>
    <message>
        <source>%1 is open read-only here, as it is open in another OVIK editor. Save it under another name.</source>
        <extracomment>%1 is the adventure file&apos;s name.</extracomment>
        <translation>Súbor %1 je tu otvorený len na čítanie, pretože je otvorený v inom editore OVIK. Uložte ho pod iným názvom.</translation>
    </message>
    <message>
        <source>The discarded work cannot be read: %1.</source>
        <extracomment>%1 is why the discarded work cannot be read.</extracomment>
        <translation>Zahodenú prácu sa nedá prečítať: %1.</translation>
    </message>
</context>
<context>
    <name>TFindReplaceController</name>
    <message>
        <source>1 cell in 1 level</source>
        <translation>1 bunka v 1 úrovni</translation>
    </message>
    <message numerus="yes">
        <source>1 cell in %n levels</source>
        <extracomment>%n is a number of levels.</extracomment>
        <translation>
            <numerusform>1 bunka v %n úrovni</numerusform>
            <numerusform>1 bunka v %n úrovniach</numerusform>
            <numerusform>1 bunka v %n úrovniach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells in 1 level</source>
        <extracomment>%n is a number of cells.</extracomment>
        <translation>
            <numerusform>%n bunka v 1 úrovni</numerusform>
            <numerusform>%n bunky v 1 úrovni</numerusform>
            <numerusform>%n buniek v 1 úrovni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells in %1 levels</source>
        <extracomment>%n is a number of cells, %1 a number of levels other than 1.</extracomment>
        <translation>
            <numerusform>%n bunka v %1 úrovniach</numerusform>
            <numerusform>%n bunky v %1 úrovniach</numerusform>
            <numerusform>%n buniek v %1 úrovniach</numerusform>
        </translation>
    </message>
    <message>
        <source>Find and replace cells</source>
        <extracomment>Caption of the message, the same as the Find and replace cells dialog&apos;s.</extracomment>
        <translation>Nájsť a nahradiť bunky</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Adventure number of levels must be between 1 and 100!</source>
        <extracomment>Exact text of the check Save makes on the Adventure tab&apos;s number of levels.</extracomment>
        <translation>Počet úrovní dobrodružstva musí byť od 1 do 100!</translation>
    </message>
    <message>
        <source>No cells are selected: select the cells to look in on the Logical scheme tab.</source>
        <extracomment>&quot;Logical scheme&quot; is the name of the tab with the level&apos;s grid.</extracomment>
        <translation>Nie sú vybrané žiadne bunky: vyberte bunky na prehľadanie na karte Logická schéma.</translation>
    </message>
    <message>
        <source>The levels to look in are numbered 1 to %1.</source>
        <extracomment>%1 is the adventure&apos;s number of levels.</extracomment>
        <translation>Úrovne na prehľadanie sú očíslované od 1 do %1.</translation>
    </message>
    <message>
        <source>The first level to look in (%1) comes after the last (%2).</source>
        <extracomment>%1 and %2 are the level numbers typed as the first and the last to look in.</extracomment>
        <translation>Prvá prehľadávaná úroveň (%1) je až za poslednou (%2).</translation>
    </message>
    <message>
        <source>No cells found.</source>
        <translation>Nenašli sa žiadne bunky.</translation>
    </message>
    <message>
        <source>There is no cell to go to.</source>
        <translation>Nie je bunka, na ktorú sa dá prejsť.</translation>
    </message>
    <message>
        <source>Cell %1 of %2: level %3, column %4, row %5</source>
        <extracomment>The found cell on show: %1 is its number among the %2 found, %3 its level, %4 and %5 its column and row.</extracomment>
        <translation>Bunka %1 z %2: úroveň %3, stĺpec %4, riadok %5</translation>
    </message>
    <message>
        <source>Cell %1 of %2: level %3, column %4, row %5 (from the first again)</source>
        <extracomment>Next went past the last found cell; the placeholders as in &quot;Cell %1 of %2: level %3, column %4, row %5&quot;.</extracomment>
        <translation>Bunka %1 z %2: úroveň %3, stĺpec %4, riadok %5 (znova od prvej)</translation>
    </message>
    <message>
        <source>Cell %1 of %2: level %3, column %4, row %5 (from the last again)</source>
        <extracomment>Previous went past the first found cell; the placeholders as in &quot;Cell %1 of %2: level %3, column %4, row %5&quot;.</extracomment>
        <translation>Bunka %1 z %2: úroveň %3, stĺpec %4, riadok %5 (znova od poslednej)</translation>
    </message>
    <message>
        <source>Replace 1 cell</source>
        <translation>Nahradiť 1 bunku</translation>
    </message>
    <message numerus="yes">
        <source>Replace %n cells</source>
        <extracomment>Undo step; %n is the number of cells replaced.</extracomment>
        <translation>
            <numerusform>Nahradiť %n bunku</numerusform>
            <numerusform>Nahradiť %n bunky</numerusform>
            <numerusform>Nahradiť %n buniek</numerusform>
        </translation>
    </message>
    <message>
        <source>No cells found: nothing was replaced.</source>
        <translation>Nenašli sa žiadne bunky: nič sa nenahradilo.</translation>
    </message>
    <message>
        <source>The %1 already hold what they would become: nothing changed.</source>
        <extracomment>%1 says how many cells in how many levels, such as &quot;3 cells in 2 levels&quot;.</extracomment>
        <translation>Bunky (%1) už majú požadovaný obsah: nič sa nezmenilo.</translation>
    </message>
    <message>
        <source>Replaced %1.</source>
        <extracomment>%1 says how many cells in how many levels, such as &quot;3 cells in 2 levels&quot;.</extracomment>
        <translation>Nahradené: %1.</translation>
    </message>
    <message>
        <source>Replace all was undone.</source>
        <extracomment>The result line after Undo took back a Replace all.</extracomment>
        <translation>Akcia Nahradiť všetko bola vrátená späť.</translation>
    </message>
</context>
<context>
    <name>TFindReplaceDialog</name>
    <message>
        <source>Find and replace cells</source>
        <translation>Nájsť a nahradiť bunky</translation>
    </message>
    <message>
        <source>Any variant</source>
        <extracomment>Which variants of Breakable cells to find; &quot;One variant:&quot; is followed by a number box.</extracomment>
        <translation>Ľubovoľný variant</translation>
    </message>
    <message>
        <source>One variant:</source>
        <translation>Jeden variant:</translation>
    </message>
    <message>
        <source>Random variants %1-%2</source>
        <extracomment>%1 and %2 are the first and last variant of a Breakable cell, such as &quot;Random variants 1-5&quot;.</extracomment>
        <translation>Náhodné varianty %1-%2</translation>
    </message>
    <message>
        <source>Keep each cell&apos;s variant</source>
        <translation>Ponechať variant každej bunky</translation>
    </message>
    <message>
        <source>Selection</source>
        <extracomment>Where to look: the selected cells of the grid.</extracomment>
        <translation>Výber</translation>
    </message>
    <message>
        <source>Levels from - to</source>
        <extracomment>Where to look: &quot;Levels from - to&quot; takes the numbers from the Levels boxes below.</extracomment>
        <translation>Úrovne od - do</translation>
    </message>
    <message>
        <source>Level on show</source>
        <translation>Zobrazená úroveň</translation>
    </message>
    <message>
        <source>Selected levels</source>
        <translation>Vybrané úrovne</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Všetky úrovne</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Between the first and the last level number of a range: &quot;Levels: 3 to 7&quot;.</extracomment>
        <translation>do</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <extracomment>What to find; mnemonic unique in the Find and replace dialog, its labels and buttons.</extracomment>
        <translation>&amp;Hľadať:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <extracomment>What a found cell becomes; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>&amp;Zmeniť na:</translation>
    </message>
    <message>
        <source>&amp;Look in:</source>
        <extracomment>Where to look; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>&amp;Kde hľadať:</translation>
    </message>
    <message>
        <source>Le&amp;vels:</source>
        <extracomment>The range of level numbers; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>Ú&amp;rovne:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <extracomment>Button; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>&amp;Nájsť</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <extracomment>Button: the next match; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>Ď&amp;alší</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <extracomment>Button: the match before; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>&amp;Predošlý</translation>
    </message>
    <message>
        <source>&amp;Replace all</source>
        <extracomment>Button; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>Nahradiť &amp;všetko</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: hides the dialog.</extracomment>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>TFlagsPage</name>
    <message>
        <source>Carrot</source>
        <translation>Mrkva</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tableta</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Sieť</translation>
    </message>
    <message>
        <source>Repair kit</source>
        <translation>Opravná sada</translation>
    </message>
    <message>
        <source>Antivirus</source>
        <translation>Antivírus</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Laser beam</source>
        <translation>Laserový lúč</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Víno</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Džin</translation>
    </message>
    <message>
        <source>Destroy kit</source>
        <translation>Ničiaca sada</translation>
    </message>
    <message>
        <source>Self-destr. virus</source>
        <extracomment>A letter item&apos;s name, shortened to fit its card</extracomment>
        <translation>Samodeštr. vírus</translation>
    </message>
    <message>
        <source>I&apos;m in the game!</source>
        <extracomment>Check box under every element and letter item</extracomment>
        <translation>Som v hre!</translation>
    </message>
    <message>
        <source>Element %1 is in the game</source>
        <extracomment>Name read by screen readers for an element&apos;s check box: %1 is the element&apos;s number</extracomment>
        <translation>Prvok %1 je v hre</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Odznačiť všetko</translation>
    </message>
    <message>
        <source>Classic set</source>
        <extracomment>Button ticking the elements of the classic game only</extracomment>
        <translation>Klasická sada</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Označiť všetko</translation>
    </message>
    <message>
        <source>Self-destructive virus</source>
        <translation>Samodeštrukčný vírus</translation>
    </message>
    <message>
        <source>%1 is in the game</source>
        <extracomment>Name read by screen readers for a letter item&apos;s check box: %1 is the item&apos;s name</extracomment>
        <translation>%1 je v hre</translation>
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
        <translation>Spojenia písmen :
Mrkva - Lupa
Tableta - Víno
Sieť - Džin
Opravná sada - Ničiaca sada
Antivírus - Samodeštrukčný vírus
Samostatné písmená :
Koniec
Laserový lúč</translation>
    </message>
    <message>
        <source>Tick element %1</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo: %1 is the element&apos;s number</extracomment>
        <translation>Zaškrtnúť prvok %1</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo: %1 is a letter item&apos;s name</extracomment>
        <translation>Zaškrtnúť: %1</translation>
    </message>
    <message>
        <source>Deselect all elements</source>
        <translation>Odznačiť všetky prvky</translation>
    </message>
    <message>
        <source>Select all elements</source>
        <translation>Označiť všetky prvky</translation>
    </message>
    <message>
        <source>Deselect all letters</source>
        <translation>Odznačiť všetky písmená</translation>
    </message>
    <message>
        <source>Select all letters</source>
        <translation>Označiť všetky písmená</translation>
    </message>
</context>
<context>
    <name>TGridImage</name>
    <message>
        <source>Level grid</source>
        <extracomment>What a screen reader calls the grid of the level on show.</extracomment>
        <translation>Mriežka úrovne</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>Said by a screen reader: %1 is the number of a column of the grid.</extracomment>
        <translation>stĺpec %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>Said by a screen reader: %1 is the number of a row of the grid.</extracomment>
        <translation>riadok %1</translation>
    </message>
</context>
<context>
    <name>TGridPage</name>
    <message>
        <source> Draw : </source>
        <extracomment>Caption of the list of items to draw with; keep the spaces around it and before the colon</extracomment>
        <translation> Kresliť : </translation>
    </message>
    <message>
        <source>Clear grid</source>
        <extracomment>Button emptying the level&apos;s grid; its room is narrow
----------
Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Zmazať mriežku</translation>
    </message>
    <message>
        <source>Copy grid from level</source>
        <extracomment>Button left of the box with the number of the level to copy from; its room is narrow</extracomment>
        <translation>Kopírovať z úrovne</translation>
    </message>
    <message>
        <source>You are about to clear the whole grid. Do you wish to proceed?</source>
        <translation>Chystáte sa vymazať celú mriežku. Chcete pokračovať?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Caption of a question</extracomment>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Button of a question; the &amp;-letters of Yes and No must differ</extracomment>
        <translation>Án&amp;o</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Button of a question; the &amp;-letters of Yes and No must differ</extracomment>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Copy grid</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Kopírovať mriežku</translation>
    </message>
</context>
<context>
    <name>TGridTool</name>
    <message>
        <source>Paint</source>
        <translation>Maľovať</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Vyplniť</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Nakresliť čiaru</translation>
    </message>
    <message numerus="yes">
        <source>line of %n cells</source>
        <extracomment>the size of the line being drawn</extracomment>
        <translation>
            <numerusform>čiara z %n bunky</numerusform>
            <numerusform>čiara z %n buniek</numerusform>
            <numerusform>čiara z %n buniek</numerusform>
        </translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Nakresliť obdĺžnik</translation>
    </message>
    <message>
        <source>rectangle %1 x %2</source>
        <extracomment>the size of the rectangle being drawn: %1 columns by %2 rows</extracomment>
        <translation>obdĺžnik %1 x %2</translation>
    </message>
    <message>
        <source>Brush</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the brush tool&apos;s button</extracomment>
        <translation>Štetec</translation>
    </message>
    <message>
        <source>Paint</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of the brush tool&apos;s button</extracomment>
        <translation>Maľovať</translation>
    </message>
    <message>
        <source>Paint (B)</source>
        <comment>status tip</comment>
        <extracomment>Status tip of the brush tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Maľovať (B)</translation>
    </message>
    <message>
        <source>Fill</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the fill tool&apos;s button</extracomment>
        <translation>Výplň</translation>
    </message>
    <message>
        <source>Fill (F)</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of a drawing tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Výplň (F)</translation>
    </message>
    <message>
        <source>Line</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the line tool&apos;s button</extracomment>
        <translation>Čiara</translation>
    </message>
    <message>
        <source>Line (L)</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of a drawing tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Čiara (L)</translation>
    </message>
    <message>
        <source>Pencil</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the pencil tool&apos;s button</extracomment>
        <translation>Ceruzka</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of the pencil tool&apos;s button</extracomment>
        <translation>Kresliť</translation>
    </message>
    <message>
        <source>Draw (P)</source>
        <comment>status tip</comment>
        <extracomment>Status tip of the pencil tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Kresliť (P)</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the rectangle tool&apos;s button</extracomment>
        <translation>Obdĺžnik</translation>
    </message>
    <message>
        <source>Rectangle (R)</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of a drawing tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Obdĺžnik (R)</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the Select tool&apos;s button</extracomment>
        <translation>Výber</translation>
    </message>
    <message>
        <source>Select (S)</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of a drawing tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Výber (S)</translation>
    </message>
</context>
<context>
    <name>THistoryPanel</name>
    <message>
        <source>History</source>
        <extracomment>Title of the panel listing the edit steps</extracomment>
        <translation>História</translation>
    </message>
    <message>
        <source>As opened</source>
        <extracomment>First entry of the History panel: the adventure as it was opened or made</extracomment>
        <translation>Ako pri otvorení</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <extracomment>View menu item; its &amp;-letter must be unique in the View menu</extracomment>
        <translation>&amp;História</translation>
    </message>
</context>
<context>
    <name>TLevelSettingsPage</name>
    <message>
        <source> Level title : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Názov úrovne : </translation>
    </message>
    <message>
        <source> Level type : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Typ úrovne : </translation>
    </message>
    <message>
        <source>Normal level</source>
        <extracomment>A level type</extracomment>
        <translation>Bežná úroveň</translation>
    </message>
    <message>
        <source>Bonus level</source>
        <extracomment>A level type: the goal is a time, not a number of lines</extracomment>
        <translation>Bonusová úroveň</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>How much of a speciality or of letters a level has</extracomment>
        <translation>Žiadna</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>How much of a speciality or of letters a level has</extracomment>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>How much of a speciality or of letters a level has</extracomment>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>How much of a speciality or of letters a level has</extracomment>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source> Level speciality manager : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Správca špeciality úrovne : </translation>
    </message>
    <message>
        <source> Specialitys : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon. The English text is exact, typo included</extracomment>
        <translation> Špeciality : </translation>
    </message>
    <message>
        <source> Level letter manager : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Správca písmen úrovne : </translation>
    </message>
    <message>
        <source> Letter appearance : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Frekvencia písmen : </translation>
    </message>
    <message>
        <source> Basic level settings : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Základné nastavenia úrovne : </translation>
    </message>
    <message>
        <source>Start speed :</source>
        <extracomment>Label of the game&apos;s speed at the level&apos;s start</extracomment>
        <translation>Počiatočná rýchlosť :</translation>
    </message>
    <message>
        <source>End speed :</source>
        <extracomment>Label of the game&apos;s speed at the level&apos;s end</extracomment>
        <translation>Konečná rýchlosť :</translation>
    </message>
    <message>
        <source> Next el. : </source>
        <extracomment>Group caption: how many next elements the game shows ahead; its room is narrow. Keep the spaces around it and before the colon</extracomment>
        <translation> Ďalšie prvky : </translation>
    </message>
    <message>
        <source>Increase game speed every                        lines.</source>
        <extracomment>One line with a number box in its gap, which starts after the text &quot;Increase game speed every &quot; (translated alike just below); keep the twenty-four spaces of the gap</extracomment>
        <translation>Zrýchliť hru po každých                        riadkoch.</translation>
    </message>
    <message>
        <source>Increase game speed every </source>
        <extracomment>The start of &quot;Increase game speed every lines.&quot; up to its gap, with the space before it</extracomment>
        <translation>Zrýchliť hru po každých </translation>
    </message>
    <message>
        <source> Finish level settings : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Nastavenia konca úrovne : </translation>
    </message>
    <message>
        <source>Lines to finish level :</source>
        <extracomment>Label of the goal of a normal level</extracomment>
        <translation>Riadky do konca úrovne :</translation>
    </message>
    <message>
        <source>Edit level title</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Upraviť názov úrovne</translation>
    </message>
    <message>
        <source>Set level type</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Nastaviť typ úrovne</translation>
    </message>
    <message>
        <source>Seconds to finish level :</source>
        <translation>Sekundy do konca úrovne :</translation>
    </message>
    <message>
        <source>Set speciality</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Nastaviť špecialitu</translation>
    </message>
    <message>
        <source>Set letter appearance</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Nastaviť frekvenciu písmen</translation>
    </message>
    <message>
        <source>Set start speed</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Nastaviť počiatočnú rýchlosť</translation>
    </message>
    <message>
        <source>Set end speed</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Nastaviť konečnú rýchlosť</translation>
    </message>
    <message>
        <source>Set next elements</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Nastaviť ďalšie prvky</translation>
    </message>
    <message>
        <source>Edit speed increase</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Upraviť zrýchlenie</translation>
    </message>
    <message>
        <source>Edit lines to finish</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Upraviť riadky do konca</translation>
    </message>
    <message>
        <source>Edit seconds to finish</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Upraviť sekundy do konca</translation>
    </message>
</context>
<context>
    <name>TLevelsController</name>
    <message>
        <source>Levels</source>
        <extracomment>Caption of the dock panel listing the adventure&apos;s levels.</extracomment>
        <translation>Úrovne</translation>
    </message>
    <message numerus="yes">
        <source>%n levels selected</source>
        <extracomment>Status bar; shown only when more than one level is selected.</extracomment>
        <translation>
            <numerusform>Vybraná %n úroveň</numerusform>
            <numerusform>Vybrané %n úrovne</numerusform>
            <numerusform>Vybraných %n úrovní</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>Main menu; its mnemonic must differ from the other main menus&apos;.</extracomment>
        <translation>&amp;Zobraziť</translation>
    </message>
    <message>
        <source>&amp;Levels panel</source>
        <extracomment>View menu item; its mnemonic must differ from the others in the View menu.</extracomment>
        <translation>Panel ú&amp;rovní</translation>
    </message>
    <message>
        <source>&amp;Previous level</source>
        <extracomment>View menu item</extracomment>
        <translation>&amp;Predchádzajúca úroveň</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>View menu item</extracomment>
        <translation>&amp;Nasledujúca úroveň</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <extracomment>Main menu; its mnemonic must differ from the other main menus&apos;.</extracomment>
        <translation>Ú&amp;roveň</translation>
    </message>
    <message>
        <source>&amp;Insert empty level before</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>&amp;Vložiť prázdnu úroveň pred</translation>
    </message>
    <message>
        <source>&amp;Duplicate level</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>&amp;Duplikovať úroveň</translation>
    </message>
    <message>
        <source>De&amp;lete level</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>&amp;Odstrániť úroveň</translation>
    </message>
    <message>
        <source>Move level &amp;up</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>Posunúť úroveň &amp;hore</translation>
    </message>
    <message>
        <source>Move level do&amp;wn</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>Posunúť úroveň do&amp;le</translation>
    </message>
    <message>
        <source>&amp;Change selected levels...</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>&amp;Zmeniť vybrané úrovne...</translation>
    </message>
    <message>
        <source>1 level would stop a Save.</source>
        <translation>1 úroveň by zabránila uloženiu.</translation>
    </message>
    <message numerus="yes">
        <source>%n levels would stop a Save.</source>
        <extracomment>%n is the number of levels (more than one) whose checks fail.</extracomment>
        <translation>
            <numerusform>%n úroveň by zabránila uloženiu.</numerusform>
            <numerusform>%n úrovne by zabránili uloženiu.</numerusform>
            <numerusform>%n úrovní by zabránilo uloženiu.</numerusform>
        </translation>
    </message>
    <message>
        <source>The adventure would save cleanly.</source>
        <translation>Dobrodružstvo by sa uložilo bez problémov.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message dialog.</extracomment>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Adventure number of levels must be between 1 and 100!</source>
        <extracomment>Exact text of the check Save makes on the Adventure tab&apos;s number of levels.</extracomment>
        <translation>Počet úrovní dobrodružstva musí byť od 1 do 100!</translation>
    </message>
    <message>
        <source>Level %1 is not one of the adventure&apos;s %2 levels.</source>
        <extracomment>%1 is the level on show, %2 the number of levels of the adventure.</extracomment>
        <translation>Úroveň %1 nie je medzi %2 úrovňami dobrodružstva.</translation>
    </message>
    <message>
        <source>The adventure already holds 100 levels: there is no room for another.</source>
        <translation>Dobrodružstvo už má 100 úrovní: ďalšia sa doň nezmestí.</translation>
    </message>
    <message>
        <source>The adventure holds %1 levels: there is no room for %2 more.</source>
        <extracomment>%1 is the number of levels the adventure holds, %2 how many more were asked for.</extracomment>
        <translation>Dobrodružstvo má %1 úrovní: nie je v ňom miesto pre ďalšie úrovne (%2).</translation>
    </message>
    <message>
        <source>Insert empty level</source>
        <translation>Vložiť prázdnu úroveň</translation>
    </message>
    <message>
        <source>Duplicate level</source>
        <translation>Duplikovať úroveň</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n levels</source>
        <extracomment>Undo step; %n (more than one) is the number of levels duplicated.</extracomment>
        <translation>
            <numerusform>Duplikovať %n úroveň</numerusform>
            <numerusform>Duplikovať %n úrovne</numerusform>
            <numerusform>Duplikovať %n úrovní</numerusform>
        </translation>
    </message>
    <message>
        <source>An adventure needs at least one level: its only level cannot be deleted.</source>
        <translation>Dobrodružstvo potrebuje aspoň jednu úroveň: jeho jediná úroveň sa nedá odstrániť.</translation>
    </message>
    <message>
        <source>You are about to delete level %1. Do you wish to proceed?</source>
        <extracomment>%1 is the number of the level to delete.</extracomment>
        <translation>Chystáte sa odstrániť úroveň %1. Chcete pokračovať?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>Án&amp;o</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>An adventure needs at least one level: all of its %1 levels cannot be deleted.</source>
        <extracomment>%1 is the number of levels of the adventure (more than one).</extracomment>
        <translation>Dobrodružstvo potrebuje aspoň jednu úroveň: nedajú sa odstrániť všetky jeho úrovne (%1).</translation>
    </message>
    <message>
        <source>You are about to delete levels %1. Do you wish to proceed?</source>
        <extracomment>%1 is a list of level numbers, such as &quot;1, 3 and 5 to 7&quot;.</extracomment>
        <translation>Chystáte sa odstrániť úrovne %1. Chcete pokračovať?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n levels</source>
        <extracomment>Undo step; %n (more than one) is the number of levels deleted.</extracomment>
        <translation>
            <numerusform>Odstrániť %n úroveň</numerusform>
            <numerusform>Odstrániť %n úrovne</numerusform>
            <numerusform>Odstrániť %n úrovní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n levels</source>
        <extracomment>Undo step; %n (more than one) is the number of levels moved.</extracomment>
        <translation>
            <numerusform>Presunúť %n úroveň</numerusform>
            <numerusform>Presunúť %n úrovne</numerusform>
            <numerusform>Presunúť %n úrovní</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no level.</source>
        <translation>Schránka neobsahuje žiadnu úroveň.</translation>
    </message>
    <message>
        <source>The clipboard holds no level that can be pasted: %1.</source>
        <extracomment>%1 says what is wrong with the clipboard&apos;s text.</extracomment>
        <translation>Schránka neobsahuje úroveň, ktorá sa dá vložiť: %1.</translation>
    </message>
    <message>
        <source>Paste level</source>
        <extracomment>Undo step.</extracomment>
        <translation>Vložiť úroveň</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n levels</source>
        <extracomment>Undo step; %n is the number of levels pasted.</extracomment>
        <translation>
            <numerusform>Vložiť %n úroveň</numerusform>
            <numerusform>Vložiť %n úrovne</numerusform>
            <numerusform>Vložiť %n úrovní</numerusform>
        </translation>
    </message>
    <message>
        <source>Change level %1</source>
        <extracomment>Undo step; %1 is the number of the level changed.</extracomment>
        <translation>Zmeniť úroveň %1</translation>
    </message>
    <message numerus="yes">
        <source>Change %n levels</source>
        <extracomment>Undo step; %n (more than one) is the number of levels changed.</extracomment>
        <translation>
            <numerusform>Zmeniť %n úroveň</numerusform>
            <numerusform>Zmeniť %n úrovne</numerusform>
            <numerusform>Zmeniť %n úrovní</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLevelsPanel</name>
    <message numerus="yes">
        <source>%1  (%n found)</source>
        <extracomment>A level&apos;s number and title (%1) and how many cells a search found in it (%n).</extracomment>
        <translation>
            <numerusform>%1  (%n nájdená)</numerusform>
            <numerusform>%1  (%n nájdené)</numerusform>
            <numerusform>%1  (%n nájdených)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMessageDialog</name>
    <message>
        <source>Show &amp;changes</source>
        <extracomment>Opens the list of changes; mnemonic unique among the question&apos;s buttons, and the same letter as &quot;Hide &amp;changes&quot;.</extracomment>
        <translation>Zobraziť &amp;zmeny</translation>
    </message>
    <message>
        <source>Hide &amp;changes</source>
        <extracomment>Closes the list of changes; mnemonic unique among the question&apos;s buttons.</extracomment>
        <translation>Skryť &amp;zmeny</translation>
    </message>
</context>
<context>
    <name>TOverviewChart</name>
    <message>
        <source>Chart</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>%1 chart</source>
        <extracomment>Accessible name of the chart; %1 is its caption, the column charted.</extracomment>
        <translation>Graf: %1</translation>
    </message>
    <message>
        <source>%1; far out: level %2</source>
        <extracomment>Status line over the chart: %1 says a level&apos;s value, %2 is the one level whose value is off the scale.</extracomment>
        <translation>%1; odľahlá hodnota: úroveň %2</translation>
    </message>
    <message>
        <source>%1; far out: levels %2</source>
        <extracomment>Status line over the chart: %1 says a level&apos;s value, %2 lists the levels whose values are off the scale.</extracomment>
        <translation>%1; odľahlé hodnoty: úrovne %2</translation>
    </message>
</context>
<context>
    <name>TOverviewController</name>
    <message>
        <source>Adventure overview</source>
        <translation>Prehľad dobrodružstva</translation>
    </message>
    <message>
        <source>Figures of every level</source>
        <translation>Údaje všetkých úrovní</translation>
    </message>
    <message>
        <source>C&amp;hart of:</source>
        <extracomment>Label of the list of columns to chart; mnemonic unique in the overview panel.</extracomment>
        <translation>&amp;Graf pre:</translation>
    </message>
    <message>
        <source>Chart of</source>
        <translation>Graf pre</translation>
    </message>
    <message>
        <source>Adventure &amp;overview</source>
        <extracomment>View menu item; mnemonics unique within the View menu.</extracomment>
        <translation>Prehľad &amp;dobrodružstva</translation>
    </message>
</context>
<context>
    <name>TOvikMain</name>
    <message>
        <source>New</source>
        <extracomment>Names read by screen readers for the toolbar&apos;s buttons, the level selector and the levels panel
----------
Tool tip of the toolbar&apos;s New button</extracomment>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Tool tip of the toolbar&apos;s Open button</extracomment>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Tool tip of the toolbar&apos;s Close button</extracomment>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Tool tip of the toolbar&apos;s Save button</extracomment>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Tool tip of the toolbar&apos;s Exit button</extracomment>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Úrovne</translation>
    </message>
    <message>
        <source>Levels of the adventure</source>
        <translation>Úrovne dobrodružstva</translation>
    </message>
    <message>
        <source>Adventure title</source>
        <extracomment>Names read by screen readers for the controls of the tabs</extracomment>
        <translation>Názov dobrodružstva</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Number of levels</source>
        <translation>Počet úrovní</translation>
    </message>
    <message>
        <source>Copy level number</source>
        <translation>Číslo kopírovanej úrovne</translation>
    </message>
    <message>
        <source>to level number</source>
        <translation>na úroveň číslo</translation>
    </message>
    <message>
        <source>Copy level</source>
        <extracomment>Edit menu item: copies the level on show to the clipboard</extracomment>
        <translation>Kopírovať úroveň</translation>
    </message>
    <message>
        <source>Level title</source>
        <translation>Názov úrovne</translation>
    </message>
    <message>
        <source>Start speed</source>
        <translation>Počiatočná rýchlosť</translation>
    </message>
    <message>
        <source>End speed</source>
        <translation>Konečná rýchlosť</translation>
    </message>
    <message>
        <source>Next elements shown</source>
        <translation>Počet zobrazených ďalších prvkov</translation>
    </message>
    <message>
        <source>Increase game speed every so many lines</source>
        <translation>Počet riadkov do zrýchlenia hry</translation>
    </message>
    <message>
        <source>Lines to finish level</source>
        <translation>Riadky do konca úrovne</translation>
    </message>
    <message>
        <source>Seconds to finish level</source>
        <translation>Sekundy do konca úrovne</translation>
    </message>
    <message>
        <source>Level grid</source>
        <translation>Mriežka úrovne</translation>
    </message>
    <message>
        <source>Copy grid from level number</source>
        <translation>Kopírovať mriežku z úrovne číslo</translation>
    </message>
    <message>
        <source>Copy grid from level</source>
        <translation>Kopírovať mriežku z úrovne</translation>
    </message>
    <message>
        <source>Parts of the adventure</source>
        <extracomment>Name read by screen readers for the row of tabs</extracomment>
        <translation>Časti dobrodružstva</translation>
    </message>
    <message>
        <source>Speciality</source>
        <extracomment>Name read by screen readers for the speciality choice (None, Low, Medium, High)</extracomment>
        <translation>Špecialita</translation>
    </message>
    <message>
        <source>P1 source</source>
        <extracomment>A draw item&apos;s name, for the legend&apos;s swatch of the level&apos;s source</extracomment>
        <translation>Zdroj P1</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <extracomment>Name read by screen readers for a swatch of the legend: %1 is the draw item&apos;s name</extracomment>
        <translation>Farba: %1</translation>
    </message>
    <message>
        <source>Cu&amp;t cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Vystrihnúť bunky</translation>
    </message>
    <message>
        <source>&amp;Copy cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Kopírovať bunky</translation>
    </message>
    <message>
        <source>&amp;Paste cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>V&amp;ložiť bunky</translation>
    </message>
    <message>
        <source>&amp;Delete cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Odstrániť bunky</translation>
    </message>
    <message>
        <source>Select a&amp;ll cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Vybrať vš&amp;etky bunky</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Prevrátiť vo&amp;dorovne</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Prevrátiť zv&amp;islo</translation>
    </message>
    <message>
        <source>R&amp;otate clockwise</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>O&amp;točiť doprava</translation>
    </message>
    <message>
        <source>&amp;Find and replace cells...</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Nájsť a nahradiť bunky...</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program. Compare the open adventure with the file on disk, or with another file?</source>
        <extracomment>%1 is the open adventure&apos;s file name</extracomment>
        <translation>Súbor %1 zmenil iný program. Porovnať otvorené dobrodružstvo so súborom na disku, alebo s iným súborom?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Caption of a question</extracomment>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>The &amp;file on disk</source>
        <extracomment>Button of the compare question; the &amp;-letters of its three buttons must differ</extracomment>
        <translation>&amp;Súbor na disku</translation>
    </message>
    <message>
        <source>&amp;Another file...</source>
        <extracomment>Button of the compare question; the &amp;-letters of its three buttons must differ</extracomment>
        <translation>&amp;Iný súbor...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the compare question</extracomment>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Compare with Zindra Adventure</source>
        <extracomment>Title of the file dialog of File &gt; Compare with</extracomment>
        <translation>Porovnať s dobrodružstvom Zindra</translation>
    </message>
    <message>
        <source>Zindra Adventure Files (*.zdv)</source>
        <extracomment>File dialog filter; keep &quot;(*.zdv)&quot; as it is</extracomment>
        <translation>Súbory dobrodružstiev Zindra (*.zdv)</translation>
    </message>
    <message>
        <source>Cannot compare with %1: %2.</source>
        <extracomment>%1 is a file name, %2 why it could not be read</extracomment>
        <translation>Nedá sa porovnať s %1: %2.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message</extracomment>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button of a message; its &amp;-letter must be unique in that message</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 (on disk)</source>
        <extracomment>Names the other side of a comparison: %1 is the open adventure&apos;s own file, as it is on disk now</extracomment>
        <translation>%1 (na disku)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit menu item, followed by the name of the step it undoes; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Späť</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit menu item, followed by the name of the step it redoes; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Znova</translation>
    </message>
    <message>
        <source>Paste level</source>
        <extracomment>Edit menu item: pastes a copied level over the level on show</extracomment>
        <translation>Vložiť úroveň</translation>
    </message>
    <message>
        <source>You can not edit Level %1!<byte value="xd"/>First increase Advenure number of levels<byte value="xd"/>in the Adventure tab.</source>
        <extracomment>%1 is the level picked; keep the two line breaks (carriage returns). The English text is exact, typo included</extracomment>
        <translation>Úroveň %1 sa nedá upravovať!<byte value="xd"/>Najprv zvýšte Počet úrovní dobrodružstva<byte value="xd"/>na karte Dobrodružstvo.</translation>
    </message>
    <message>
        <source>(Adventure saved.)</source>
        <extracomment>Notice on the toolbar, shown for a moment after a save</extracomment>
        <translation>(Dobrodružstvo uložené.)</translation>
    </message>
    <message>
        <source>CURRENT LEVEL :</source>
        <extracomment>Label of the level selector on the toolbar; its room is narrow</extracomment>
        <translation>AKTUÁLNA ÚROVEŇ :</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar item; its &amp;-letter must be unique in the menu bar</extracomment>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>&amp;Otvoriť</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>&amp;Zavrieť</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>Uložiť &amp;ako...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>U&amp;končiť</translation>
    </message>
    <message>
        <source>Co&amp;mpare with...</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>&amp;Porovnať s...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu bar item; its &amp;-letter must be unique in the menu bar</extracomment>
        <translation>&amp;Upraviť</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar item; its &amp;-letter must be unique in the menu bar</extracomment>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>About OVIK</source>
        <extracomment>Help menu item; OVIK is the program&apos;s name</extracomment>
        <translation>O programe OVIK</translation>
    </message>
    <message>
        <source>Open Zindra Adventure</source>
        <extracomment>Title of the Open file dialog</extracomment>
        <translation>Otvoriť dobrodružstvo Zindra</translation>
    </message>
    <message>
        <source>Save Zindra Adventure</source>
        <extracomment>Title of the Save as file dialog</extracomment>
        <translation>Uložiť dobrodružstvo Zindra</translation>
    </message>
    <message>
        <source>Zindra Adventure Level Editor - made by the OVIK developers</source>
        <extracomment>The window&apos;s title; OVIK is the program&apos;s name</extracomment>
        <translation>Editor úrovní dobrodružstiev Zindra - vytvorili vývojári OVIK</translation>
    </message>
    <message>
        <source>new adventure</source>
        <extracomment>In the window&apos;s title while the adventure has no file yet</extracomment>
        <translation>nové dobrodružstvo</translation>
    </message>
    <message>
        <source>%1 - %2[*]</source>
        <extracomment>The window&apos;s title with an adventure open: %1 is the program&apos;s title, %2 the file&apos;s name (or &quot;new adventure&quot;); keep &quot;[*]&quot;, where the unsaved mark shows</extracomment>
        <translation>%1 - %2[*]</translation>
    </message>
    <message>
        <source>Adventure</source>
        <extracomment>Tab caption</extracomment>
        <translation>Dobrodružstvo</translation>
    </message>
    <message>
        <source>Level settings</source>
        <extracomment>Tab caption</extracomment>
        <translation>Nastavenia úrovne</translation>
    </message>
    <message>
        <source>Logical scheme</source>
        <extracomment>Tab caption: the level&apos;s grid</extracomment>
        <translation>Logická schéma</translation>
    </message>
    <message>
        <source> Elements</source>
        <extracomment>Tab caption; keep the leading space</extracomment>
        <translation> Prvky</translation>
    </message>
    <message>
        <source>Letters</source>
        <extracomment>Tab caption: the letter items of the game</extracomment>
        <translation>Písmená</translation>
    </message>
    <message>
        <source>%1 [%2 on disk]</source>
        <extracomment>In the window&apos;s title: %1 is the file&apos;s name, %2 its size on disk (&quot;191,481 bytes&quot;)</extracomment>
        <translation>%1 [%2 na disku]</translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <extracomment>Edit menu item: no cells selected any more; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Z&amp;rušiť výber</translation>
    </message>
    <message>
        <source>Recover &amp;discarded work...</source>
        <extracomment>File menu item: work dropped in the last days (No to &quot;Save now?&quot;, Reload); its &amp;-letter must be unique in the File menu</extracomment>
        <translation>Obnoviť zahodenú p&amp;rácu...</translation>
    </message>
    <message>
        <source>Reco&amp;ver...</source>
        <extracomment>File menu item: offers again the work a crash left that was put off with Later; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>Obno&amp;viť...</translation>
    </message>
    <message>
        <source>%1 - %2 (read-only)[*]</source>
        <extracomment>The window&apos;s title with an adventure opened read-only: %1 is the program&apos;s title, %2 the file&apos;s name; keep &quot;[*]&quot;, where the unsaved mark shows</extracomment>
        <translation>%1 - %2 (len na čítanie)[*]</translation>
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
        <translation>Otvoriť ne&amp;dávne</translation>
    </message>
    <message>
        <source>Clear list</source>
        <extracomment>Last item of File &gt; Open Recent: forgets the files listed</extracomment>
        <translation>Vymazať zoznam</translation>
    </message>
    <message>
        <source>The file %1 is no longer there; it was taken off the list.</source>
        <extracomment>%1 is the file name picked in File &gt; Open Recent</extracomment>
        <translation>Súbor %1 už neexistuje; bol odstránený zo zoznamu.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message</extracomment>
        <translation>Chyba</translation>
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
        <translation>%1 v úrovni %2</translation>
    </message>
</context>
<context>
    <name>TRecoveryKeeper</name>
    <message>
        <source>Crash recovery is off: no space left in %1</source>
        <extracomment>Status bar; %1 is the folder whose disk is full.</extracomment>
        <translation>Obnova po páde je vypnutá: v %1 nie je voľné miesto</translation>
    </message>
    <message>
        <source>Crash recovery is off: %1 (%2)</source>
        <extracomment>Status bar; %1 is why copies cannot be written, %2 the folder they go to.</extracomment>
        <translation>Obnova po páde je vypnutá: %1 (%2)</translation>
    </message>
    <message>
        <source>Crash recovery is on again</source>
        <translation>Obnova po páde je znova zapnutá</translation>
    </message>
    <message>
        <source>the copy is incomplete</source>
        <extracomment>Why a recovery copy cannot be read; shown after its file name.</extracomment>
        <translation>kópia je neúplná</translation>
    </message>
    <message>
        <source>this is not a recovery copy</source>
        <extracomment>Why a recovery copy cannot be read; shown after its file name.</extracomment>
        <translation>toto nie je kópia na obnovu</translation>
    </message>
    <message>
        <source>The lock %1 is ignored: %2.</source>
        <extracomment>Status bar; %1 is the lock file, %2 what is wrong with it.</extracomment>
        <translation>Zámok %1 sa ignoruje: %2.</translation>
    </message>
    <message>
        <source>A save of %1 was interrupted, and the file is no longer there. Write back the content it had before that save?</source>
        <extracomment>%1 is the adventure file.</extracomment>
        <translation>Ukladanie súboru %1 bolo prerušené a súbor už neexistuje. Zapísať späť obsah, ktorý mal pred týmto uložením?</translation>
    </message>
    <message>
        <source>A save of %1 was interrupted before it ended: the file may hold part of the new content and part of the old. Put back the content it had before that save?</source>
        <extracomment>%1 is the adventure file.</extracomment>
        <translation>Ukladanie súboru %1 bolo prerušené pred dokončením: súbor môže obsahovať časť nového a časť starého obsahu. Vrátiť obsah, ktorý mal pred týmto uložením?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>&quot;Question&quot; is the dialog&apos;s title; the mnemonics of its answers are unique.
----------
Answers; the mnemonics are unique within the question.</extracomment>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>&amp;Put back</source>
        <translation>&amp;Vrátiť</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Zahodiť</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Neskôr</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2.</source>
        <extracomment>%1 is the adventure file, %2 why it could not be written.</extracomment>
        <translation>%1 sa nepodarilo vrátiť: %2.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of an error message.</extracomment>
        <translation>Chyba</translation>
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
        <translation>Kópie na obnovu, ktoré zanechali nesprávne zatvorené editory, sa nedajú prečítať:
%1
Zahodiť ich?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Ponechať</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on a new adventure (last kept %1). Recover it?</source>
        <extracomment>%1 is when the copy was last written.</extracomment>
        <translation>Nesprávne zatvorený editor zanechal neuloženú prácu na novom dobrodružstve (naposledy uložené %1). Obnoviť ju?</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on the adventure %1 (last kept %2). Recover it?</source>
        <extracomment>%1 is the adventure file, %2 when the copy was last written.</extracomment>
        <translation>Nesprávne zatvorený editor zanechal neuloženú prácu na dobrodružstve %1 (naposledy uložené %2). Obnoviť ju?</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on a new adventure (last kept %1). Recover it? (Another copy was just recovered.)</source>
        <extracomment>%1 is when the copy was last written. Asked after another copy was recovered: only one can be.</extracomment>
        <translation>Nesprávne zatvorený editor zanechal neuloženú prácu na novom dobrodružstve (naposledy uložené %1). Obnoviť ju? (Práve bola obnovená iná kópia.)</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on the adventure %1 (last kept %2). Recover it? (Another copy was just recovered.)</source>
        <extracomment>%1 is the adventure file, %2 when the copy was last written. Asked after another copy was recovered: only one can be.</extracomment>
        <translation>Nesprávne zatvorený editor zanechal neuloženú prácu na dobrodružstve %1 (naposledy uložené %2). Obnoviť ju? (Práve bola obnovená iná kópia.)</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Obnoviť</translation>
    </message>
    <message>
        <source>The recovery copy was not discarded: it could not be kept aside (%1). It is offered again at the next start.</source>
        <extracomment>Status bar; %1 is why the copy could not be kept among the discarded work.</extracomment>
        <translation>Kópia na obnovu sa nezahodila: nepodarilo sa ju uschovať (%1). Pri ďalšom spustení sa ponúkne znova.</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on the adventure %1 (last kept %2). Recover that work, or open the file as it is on disk? Opening the file keeps the work in File &gt; Recover discarded work; Later keeps it for File &gt; Recover.</source>
        <extracomment>%1 is the adventure file, %2 when the copy was last written.</extracomment>
        <translation>Nesprávne zatvorený editor zanechal neuloženú prácu na dobrodružstve %1 (naposledy uložené %2). Obnoviť túto prácu, alebo otvoriť súbor tak, ako je na disku? Po otvorení súboru zostane práca v ponuke Súbor &gt; Obnoviť zahodenú prácu; Neskôr ju ponechá pre Súbor &gt; Obnoviť.</translation>
    </message>
    <message>
        <source>&amp;Open the file</source>
        <translation>Otvoriť &amp;súbor</translation>
    </message>
</context>
<context>
    <name>TToolController</name>
    <message>
        <source>Level %1</source>
        <extracomment>A part of the status line under the pointer; %1 is the level on show.</extracomment>
        <translation>Úroveň %1</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <extracomment>The cell under the pointer.</extracomment>
        <translation>stĺpec %1, riadok %2</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <extracomment>Accessible name of a grid cell; %3 says what the cell holds.</extracomment>
        <translation>stĺpec %1, riadok %2: %3</translation>
    </message>
</context>
<context>
    <name>TZoomController</name>
    <message>
        <source>Zoom &amp;in</source>
        <extracomment>View menu item; mnemonics unique within the View menu.</extracomment>
        <translation>Pri&amp;blížiť</translation>
    </message>
    <message>
        <source>Zoom o&amp;ut</source>
        <extracomment>View menu item</extracomment>
        <translation>&amp;Oddialiť</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <extracomment>View menu item: zoom back to 100%.</extracomment>
        <translation>&amp;Skutočná veľkosť</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <extracomment>View menu item: the zoom that shows the whole grid.</extracomment>
        <translation>Prispôsobiť o&amp;knu</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The zoom in the status bar; %1 is the percentage.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Accessible name of the zoom shown in the status bar.</extracomment>
        <translation>Priblíženie</translation>
    </message>
    <message>
        <source>Fit to &amp;window</source>
        <extracomment>View menu item, ticked: the grid fits again whenever the window&apos;s size changes.</extracomment>
        <translation>&amp;Vždy prispôsobiť oknu</translation>
    </message>
</context>
<context>
    <name>WholeNumber</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is what was typed; exact English wording matters</extracomment>
        <translation>„%1“ nie je platné celé číslo</translation>
    </message>
</context>
</TS>
