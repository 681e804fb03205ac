<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AdventureDiff</name>
    <message>
        <source>Carrot</source>
        <translation>Marchewka</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tabletka</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Repair kit</source>
        <translation>Zestaw naprawczy</translation>
    </message>
    <message>
        <source>Antivirus</source>
        <translation>Antywirus</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Laser beam</source>
        <translation>Promień lasera</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wino</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Dżin</translation>
    </message>
    <message>
        <source>Destroy kit</source>
        <translation>Zestaw niszczący</translation>
    </message>
    <message>
        <source>Self-destr. virus</source>
        <translation>Wirus samozniszcz.</translation>
    </message>
    <message>
        <source>Yellow cross hatch</source>
        <translation>Żółta kratka</translation>
    </message>
    <message>
        <source>Aqua cross hatch</source>
        <translation>Turkusowa kratka</translation>
    </message>
    <message>
        <source>code %1</source>
        <extracomment>%1 is a cell code number, 0 to 255</extracomment>
        <translation>kod %1</translation>
    </message>
    <message>
        <source>%1 v%2</source>
        <extracomment>%1 is a cell&apos;s name, %2 its variant number (&quot;Breakable v5&quot;)</extracomment>
        <translation>%1 war.%2</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>how much of a speciality or of letters a level has</extracomment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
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
        <translation>komórka (%1,%2)</translation>
    </message>
    <message>
        <source>letter %1</source>
        <extracomment>%1 is a letter&apos;s name (&quot;Carrot&quot;)</extracomment>
        <translation>litera %1</translation>
    </message>
    <message>
        <source>letter %1</source>
        <comment>number</comment>
        <extracomment>%1 is the number of a letter flag that has no name</extracomment>
        <translation>litera %1</translation>
    </message>
    <message>
        <source>element %1</source>
        <extracomment>%1 is an element&apos;s number, 1 to 18</extracomment>
        <translation>element nr %1</translation>
    </message>
    <message>
        <source>normal</source>
        <extracomment>a level&apos;s type</extracomment>
        <translation>zwykły</translation>
    </message>
    <message>
        <source>bonus</source>
        <translation>bonusowy</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>an element or letter flag</extracomment>
        <translation>wył.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>wł.</translation>
    </message>
    <message>
        <source>on (byte %1)</source>
        <translation>wł. (bajt %1)</translation>
    </message>
    <message>
        <source>title</source>
        <translation>tytuł</translation>
    </message>
    <message>
        <source>author</source>
        <translation>autor</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>adres e-mail</translation>
    </message>
    <message>
        <source>number of levels</source>
        <translation>liczba poziomów</translation>
    </message>
    <message>
        <source>padding</source>
        <translation>dopełnienie</translation>
    </message>
    <message>
        <source>type</source>
        <translation>typ</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>zarezerwowane</translation>
    </message>
    <message>
        <source>speciality</source>
        <translation>specjalność</translation>
    </message>
    <message>
        <source>letter appearance</source>
        <translation>pojawianie się liter</translation>
    </message>
    <message>
        <source>start speed</source>
        <translation>prędkość początkowa</translation>
    </message>
    <message>
        <source>end speed</source>
        <translation>prędkość końcowa</translation>
    </message>
    <message>
        <source>next elements</source>
        <translation>następne elementy</translation>
    </message>
    <message>
        <source>speed increase lines</source>
        <translation>linie do przyspieszenia</translation>
    </message>
    <message>
        <source>lines to finish</source>
        <translation>linie do ukończenia</translation>
    </message>
    <message>
        <source>seconds to finish</source>
        <translation>sekundy do ukończenia</translation>
    </message>
    <message>
        <source>P1 source</source>
        <translation>źródło P1</translation>
    </message>
    <message>
        <source>second marker</source>
        <translation>drugi znacznik</translation>
    </message>
    <message>
        <source>high score</source>
        <translation>najlepszy wynik</translation>
    </message>
    <message>
        <source>header</source>
        <extracomment>the part of the record before the levels</extracomment>
        <translation>nagłówek</translation>
    </message>
    <message>
        <source>level %1</source>
        <extracomment>%1 is a level&apos;s number</extracomment>
        <translation>poziom %1</translation>
    </message>
    <message>
        <source>high score %1</source>
        <extracomment>%1 is the place in the high score table</extracomment>
        <translation>wynik nr %1</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>the reserved bytes at the end of the record</extracomment>
        <translation>koniec</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n cells changed</source>
        <extracomment>%1 is the place (&quot;level 3&quot;); always more than 20 cells</extracomment>
        <translation>
            <numerusform>%1: zmieniono %n komórkę</numerusform>
            <numerusform>%1: zmieniono %n komórki</numerusform>
            <numerusform>%1: zmieniono %n komórek</numerusform>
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
        <translation>komórki</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>after a shortened list of differences</extracomment>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>conflict: %1: ours %2, theirs %3</source>
        <extracomment>%1 is the place (&quot;high score 2&quot;), %2 our value, %3 theirs</extracomment>
        <translation>konflikt: %1: nasze %2, ich %3</translation>
    </message>
    <message>
        <source>conflict: %1: %2 ours %3, theirs %4</source>
        <extracomment>%1 is the place (&quot;level 3&quot;), %2 the field (&quot;cell (12,7)&quot;), %3 our value, %4 theirs</extracomment>
        <translation>konflikt: %1: %2 nasze %3, ich %4</translation>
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
        <translation>oczekiwano obiektu</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot;</source>
        <translation>oczekiwano „%1”</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>nieznany klucz</translation>
    </message>
    <message>
        <source>expected a whole number</source>
        <translation>oczekiwano liczby całkowitej</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2</source>
        <translation>oczekiwano liczby całkowitej od %1 do %2</translation>
    </message>
    <message>
        <source>expected one of %1 or a number</source>
        <translation>oczekiwano jednej z wartości %1 lub liczby</translation>
    </message>
    <message>
        <source>expected %1 hexadecimal digits</source>
        <translation>oczekiwano %1 cyfr szesnastkowych</translation>
    </message>
    <message>
        <source>expected text</source>
        <translation>oczekiwano tekstu</translation>
    </message>
    <message>
        <source>has a character the code page cannot hold</source>
        <translation>zawiera znak, którego strona kodowa nie obsługuje</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>dłuższy niż %1 znaków</translation>
    </message>
    <message>
        <source>only for a full text</source>
        <translation>tylko dla pełnego tekstu</translation>
    </message>
    <message>
        <source>expected a list of numbers</source>
        <translation>oczekiwano listy liczb</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number from 1 to %2</source>
        <translation>„%1” nie jest liczbą od 1 do %2</translation>
    </message>
    <message>
        <source>expected [column, row]</source>
        <translation>oczekiwano [kolumna, wiersz]</translation>
    </message>
    <message>
        <source>expected %1 rows</source>
        <translation>oczekiwano %1 wierszy</translation>
    </message>
    <message>
        <source>expected %1 characters</source>
        <translation>oczekiwano %1 znaków</translation>
    </message>
    <message>
        <source>is %1 at the place of level %2</source>
        <extracomment>%1 is the number found, %2 the level number expected there</extracomment>
        <translation>w miejscu poziomu %2 jest %1</translation>
    </message>
    <message>
        <source>expected hexadecimal digits</source>
        <translation>oczekiwano cyfr szesnastkowych</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a cell mark</source>
        <translation>„%1” nie jest znacznikiem komórki</translation>
    </message>
    <message>
        <source>this is one level, not a whole adventure</source>
        <translation>to jest jeden poziom, nie cała przygoda</translation>
    </message>
    <message>
        <source>expected %1 levels</source>
        <translation>oczekiwano %1 poziomów</translation>
    </message>
    <message>
        <source>expected %1 entries</source>
        <translation>oczekiwano %1 pozycji</translation>
    </message>
    <message>
        <source>nested more than %1 deep; an adventure&apos;s form nests 4 deep</source>
        <translation>zagnieżdżenie głębsze niż %1; postać przygody ma 4 poziomy zagnieżdżenia</translation>
    </message>
    <message>
        <source>more than %1 lists and objects; an adventure&apos;s form has 743</source>
        <translation>więcej niż %1 list i obiektów; postać przygody ma ich 743</translation>
    </message>
    <message>
        <source>a list or object of more than %1 entries; an adventure&apos;s largest holds 100</source>
        <translation>lista lub obiekt o więcej niż %1 pozycjach; największe w przygodzie mają 100</translation>
    </message>
    <message>
        <source>more than %1 values; an adventure&apos;s form holds about 8,500</source>
        <translation>więcej niż %1 wartości; postać przygody ma ich około 8500</translation>
    </message>
    <message>
        <source>larger than %1 bytes; an adventure&apos;s JSON form is about half a megabyte</source>
        <translation>więcej niż %1 bajtów; przygoda w postaci JSON ma około pół megabajta</translation>
    </message>
    <message>
        <source>not JSON at offset %1: %2</source>
        <extracomment>%1 is a byte offset, %2 what the JSON reader found wrong</extracomment>
        <translation>to nie jest JSON (przesunięcie %1): %2</translation>
    </message>
    <message>
        <source>%1: the key appears more than once</source>
        <extracomment>%1 is a JSON key</extracomment>
        <translation>%1: klucz występuje więcej niż raz</translation>
    </message>
    <message>
        <source>%1: %2 is not from 0 to %3</source>
        <extracomment>%1 is a JSON key, %2 its value, %3 the largest allowed</extracomment>
        <translation>%1: %2 nie mieści się w zakresie od 0 do %3</translation>
    </message>
    <message>
        <source>titleLength: a title holds at most 30 characters</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>titleLength: tytuł ma najwyżej 30 znaków</translation>
    </message>
    <message>
        <source>p1Source: not a cell of the grid</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>p1Source: to nie jest komórka siatki</translation>
    </message>
    <message>
        <source>secondMarker: not a cell of the grid</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>secondMarker: to nie jest komórka siatki</translation>
    </message>
    <message>
        <source>elementBytes: a flag is 0 or 1</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>elementBytes: flaga to 0 lub 1</translation>
    </message>
    <message>
        <source>letterBytes: a flag is 0 or 1</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>letterBytes: flaga to 0 lub 1</translation>
    </message>
    <message>
        <source>this is a whole adventure, not one level</source>
        <translation>to jest cała przygoda, nie jeden poziom</translation>
    </message>
    <message>
        <source>this is a whole adventure, not a list of levels</source>
        <translation>to jest cała przygoda, nie lista poziomów</translation>
    </message>
    <message>
        <source>expected 1 to %1 levels</source>
        <translation>oczekiwano od 1 do %1 poziomów</translation>
    </message>
</context>
<context>
    <name>CellBlock</name>
    <message>
        <source>not a block of cells</source>
        <translation>to nie jest blok komórek</translation>
    </message>
    <message>
        <source>%1: unknown key</source>
        <extracomment>%1 is a JSON key</extracomment>
        <translation>%1: nieznany klucz</translation>
    </message>
    <message>
        <source>format: not &quot;%1&quot;</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>format: nie „%1”</translation>
    </message>
    <message>
        <source>version: only %1 is known</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>version: znana jest tylko wersja %1</translation>
    </message>
    <message>
        <source>width: a whole number from 1 to %1</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>width: liczba całkowita od 1 do %1</translation>
    </message>
    <message>
        <source>height: a whole number from 1 to %1</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>height: liczba całkowita od 1 do %1</translation>
    </message>
    <message>
        <source>cells: expected %1 rows</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>cells: oczekiwano %1 wierszy</translation>
    </message>
    <message>
        <source>cells[%1]: expected %2 cells</source>
        <extracomment>%1 is a row&apos;s index; &quot;cells&quot; is a JSON key</extracomment>
        <translation>cells[%1]: oczekiwano %2 komórek</translation>
    </message>
    <message>
        <source>%1: expected {&quot;code&quot;: C, &quot;variant&quot;: V}</source>
        <extracomment>%1 is where in the block (&quot;cells[2][5]&quot;); the JSON stays as it is</extracomment>
        <translation>%1: oczekiwano {&quot;code&quot;: C, &quot;variant&quot;: V}</translation>
    </message>
    <message>
        <source>%1: code: a whole number from 0 to 255</source>
        <extracomment>%1 is where in the block (&quot;cells[2][5]&quot;); &quot;code&quot; is a JSON key</extracomment>
        <translation>%1: code: liczba całkowita od 0 do 255</translation>
    </message>
    <message>
        <source>%1: variant: a whole number from 0 to %2</source>
        <extracomment>%1 is where in the block (&quot;cells[2][5]&quot;), %2 the last variant; &quot;variant&quot; is a JSON key</extracomment>
        <translation>%1: variant: liczba całkowita od 0 do %2</translation>
    </message>
    <message>
        <source>p1Source: not a cell of the block</source>
        <extracomment>the JSON key before the colon stays as it is</extracomment>
        <translation>p1Source: to nie jest komórka bloku</translation>
    </message>
</context>
<context>
    <name>CellCodes</name>
    <message>
        <source>Solid</source>
        <translation>Twarda</translation>
    </message>
    <message>
        <source>Breakable</source>
        <translation>Krucha</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Pusta</translation>
    </message>
    <message>
        <source>Carrot</source>
        <translation>Marchewka</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tabletka</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Repair kit</source>
        <translation>Zest. naprawczy</translation>
    </message>
    <message>
        <source>Antivirus</source>
        <translation>Antywirus</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Laser beam</source>
        <translation>Promień lasera</translation>
    </message>
    <message>
        <source>Magnif. glass</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wino</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Dżin</translation>
    </message>
    <message>
        <source>Destroy kit</source>
        <translation>Zestaw niszczący</translation>
    </message>
    <message>
        <source>Self-destr. virus</source>
        <translation>Wirus samozn.</translation>
    </message>
    <message>
        <source>P1 source</source>
        <translation>Źródło P1</translation>
    </message>
</context>
<context>
    <name>CellDescription</name>
    <message>
        <source>Yellow cross hatch (code 17)</source>
        <translation>Żółta kratka (kod 17)</translation>
    </message>
    <message>
        <source>Aqua cross hatch (code 18)</source>
        <translation>Turkusowa kratka (kod 18)</translation>
    </message>
    <message>
        <source>Code %1</source>
        <extracomment>%1 is a cell code number, 0 to 255</extracomment>
        <translation>Kod %1</translation>
    </message>
    <message>
        <source>%1, variant %2</source>
        <extracomment>%1 is &quot;Breakable&quot;, %2 the variant number</extracomment>
        <translation>%1, wariant %2</translation>
    </message>
    <message>
        <source>%1 (P1 source marker)</source>
        <extracomment>%1 is what the cell holds (&quot;Solid&quot;)</extracomment>
        <translation>%1 (znacznik źródła P1)</translation>
    </message>
    <message>
        <source>%1 (second marker)</source>
        <extracomment>%1 is what the cell holds (&quot;Solid&quot;)</extracomment>
        <translation>%1 (drugi znacznik)</translation>
    </message>
</context>
<context>
    <name>CellItems</name>
    <message>
        <source>Code %1</source>
        <extracomment>%1 is a cell code number, 0 to 255; a person may type it back</extracomment>
        <translation>Kod %1</translation>
    </message>
</context>
<context>
    <name>CellSearch</name>
    <message>
        <source>There are no levels to look in.</source>
        <translation>Nie ma poziomów do przeszukania.</translation>
    </message>
    <message>
        <source>There is no level %1: levels are numbered 1 to %2.</source>
        <extracomment>%1 is the level asked for, %2 the last level number (100)</extracomment>
        <translation>Nie ma poziomu %1: poziomy mają numery od 1 do %2.</translation>
    </message>
    <message>
        <source>The cells to look in lie outside the grid.</source>
        <translation>Komórki do przeszukania leżą poza siatką.</translation>
    </message>
    <message>
        <source>Only Breakable cells have a variant to look for.</source>
        <translation>Tylko kruche komórki mają wariant do wyszukania.</translation>
    </message>
    <message>
        <source>Only Breakable cells take a variant.</source>
        <translation>Tylko kruche komórki mają wariant.</translation>
    </message>
    <message>
        <source>A Breakable variant is from %1 to %2.</source>
        <extracomment>%1 and %2 are the first and last variant numbers</extracomment>
        <translation>Wariant kruchej komórki ma wartość od %1 do %2.</translation>
    </message>
    <message numerus="yes">
        <source>Only one cell of a level can become the P1 source; level %1 has %n matching cells here.</source>
        <extracomment>%1 is a level&apos;s number; %n (always 2 or more) its matching cells</extracomment>
        <translation>
            <numerusform>Tylko jedna komórka poziomu może zostać źródłem P1; poziom %1 ma tu %n pasującą komórkę.</numerusform>
            <numerusform>Tylko jedna komórka poziomu może zostać źródłem P1; poziom %1 ma tu %n pasujące komórki.</numerusform>
            <numerusform>Tylko jedna komórka poziomu może zostać źródłem P1; poziom %1 ma tu %n pasujących komórek.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>The file name holds bytes that are not text and cannot be kept exactly; rename the file</source>
        <translation>Nazwa pliku zawiera bajty, które nie są tekstem i nie mogą zostać zachowane dokładnie; zmień nazwę pliku</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zbyt wiele otwartych plików</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk pełny</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Zbyt wiele dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number</extracomment>
        <translation>Błąd wejścia/wyjścia %1</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Brak miejsca na urządzeniu</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Przekroczono przydział dyskowy</translation>
    </message>
    <message>
        <source>is a folder</source>
        <extracomment>follows a file&apos;s name: &quot;FILE is a folder&quot;</extracomment>
        <translation>jest folderem</translation>
    </message>
    <message>
        <source>file size limit exceeded</source>
        <translation>przekroczono limit rozmiaru pliku</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>Nie ma takiego pliku ani folderu</translation>
    </message>
    <message>
        <source>larger than %1 bytes; an adventure&apos;s JSON form is about half a megabyte</source>
        <extracomment>follows a file&apos;s name; %1 is the largest size read, in bytes</extracomment>
        <translation>więcej niż %1 bajtów; przygoda w postaci JSON ma około pół megabajta</translation>
    </message>
    <message>
        <source>The file was changed by another program</source>
        <translation>Plik został zmieniony przez inny program</translation>
    </message>
    <message>
        <source>%1; the file&apos;s earlier content is kept in %2</source>
        <extracomment>%1 is the reason the write failed, %2 the backup file&apos;s path</extracomment>
        <translation>%1; wcześniejsza zawartość pliku jest zachowana w %2</translation>
    </message>
    <message>
        <source>The backup cannot be read</source>
        <translation>Nie można odczytać kopii zapasowej</translation>
    </message>
    <message>
        <source>The backup is damaged</source>
        <translation>Kopia zapasowa jest uszkodzona</translation>
    </message>
    <message>
        <source>Not an ordinary file (a named pipe)</source>
        <translation>To nie jest zwykły plik (potok nazwany)</translation>
    </message>
    <message>
        <source>Not an ordinary file (a socket)</source>
        <translation>To nie jest zwykły plik (gniazdo)</translation>
    </message>
    <message>
        <source>Not an ordinary file (a device)</source>
        <translation>To nie jest zwykły plik (urządzenie)</translation>
    </message>
    <message>
        <source>Not an ordinary file (not a file)</source>
        <translation>To nie jest zwykły plik (nie jest plikiem)</translation>
    </message>
    <message>
        <source>Not an ordinary folder (a symbolic link)</source>
        <translation>To nie jest zwykły folder (dowiązanie symboliczne)</translation>
    </message>
    <message>
        <source>Not an ordinary file (a symbolic link)</source>
        <translation>To nie jest zwykły plik (dowiązanie symboliczne)</translation>
    </message>
    <message>
        <source>Not an ordinary file (a folder)</source>
        <translation>To nie jest zwykły plik (folder)</translation>
    </message>
</context>
<context>
    <name>LevelChart</name>
    <message>
        <source>Level</source>
        <extracomment>the title of the chart&apos;s level axis</extracomment>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>level %1: %2 %3 (far out)</source>
        <extracomment>%1 is a level&apos;s number, %2 the chart&apos;s caption (&quot;Breakable&quot;), %3 the value, far from its neighbours&apos;</extracomment>
        <translation>poziom %1: %2 %3 (odstaje)</translation>
    </message>
    <message>
        <source>level %1: %2 %3</source>
        <extracomment>%1 is a level&apos;s number, %2 the chart&apos;s caption (&quot;Breakable&quot;), %3 the value</extracomment>
        <translation>poziom %1: %2 %3</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>one level in the list of a chart&apos;s values: %1 is the level&apos;s number, %2 its value</extracomment>
        <translation>poziom %1: %2</translation>
    </message>
    <message>
        <source>level %1: %2 (far out)</source>
        <extracomment>the same for a value far from its neighbours&apos;</extracomment>
        <translation>poziom %1: %2 (odstaje)</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>between the levels of the list</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 by level: no levels.</source>
        <extracomment>%1 is the chart&apos;s caption (&quot;Start speed&quot;)</extracomment>
        <translation>%1 wg poziomów: brak poziomów.</translation>
    </message>
    <message>
        <source>%1 by level: %2.</source>
        <extracomment>%1 is the chart&apos;s caption (&quot;Start speed&quot;), %2 the list of levels and their values</extracomment>
        <translation>%1 wg poziomów: %2.</translation>
    </message>
    <message>
        <source>%1 Level %2 is on show.</source>
        <extracomment>%1 is the description so far, %2 the number of the level on show</extracomment>
        <translation>%1 Pokazany jest poziom %2.</translation>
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
        <translation>%1 i %2</translation>
    </message>
</context>
<context>
    <name>LevelSettings</name>
    <message>
        <source>There are no levels to change.</source>
        <translation>Nie ma poziomów do zmiany.</translation>
    </message>
    <message>
        <source>There is no level %1: levels are numbered 1 to %2.</source>
        <extracomment>%1 is the level asked for, %2 the last level number (100)</extracomment>
        <translation>Nie ma poziomu %1: poziomy mają numery od 1 do %2.</translation>
    </message>
    <message>
        <source>The level type must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>Typ poziomu musi mieć wartość od 0 do %1, a nie %2.</translation>
    </message>
    <message>
        <source>The start speed must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>Prędkość początkowa musi mieć wartość od 0 do %1, a nie %2.</translation>
    </message>
    <message>
        <source>The end speed must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>Prędkość końcowa musi mieć wartość od 0 do %1, a nie %2.</translation>
    </message>
    <message>
        <source>Next elements must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>Następne elementy muszą mieć wartość od 0 do %1, a nie %2.</translation>
    </message>
    <message>
        <source>The speciality must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>Specjalność musi mieć wartość od 0 do %1, a nie %2.</translation>
    </message>
    <message>
        <source>The letter appearance must be from 0 to %1, not %2.</source>
        <extracomment>%1 is the last allowed value, %2 the value given</extracomment>
        <translation>Pojawianie się liter musi mieć wartość od 0 do %1, a nie %2.</translation>
    </message>
</context>
<context>
    <name>LevelStats</name>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>The level&apos;s number.</source>
        <translation>Numer poziomu.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>The level&apos;s title.</source>
        <translation>Tytuł poziomu.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Normal level (goal in lines) or bonus level (goal in seconds).</source>
        <translation>Zwykły poziom (cel w liniach) lub poziom bonusowy (cel w sekundach).</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Lines to finish a normal level, seconds to finish a bonus level.</source>
        <translation>Linie do ukończenia zwykłego poziomu, sekundy do ukończenia poziomu bonusowego.</translation>
    </message>
    <message>
        <source>Start speed</source>
        <translation>Prędkość początkowa</translation>
    </message>
    <message>
        <source>Game speed at the start, 0 to 16.</source>
        <translation>Prędkość gry na początku, od 0 do 16.</translation>
    </message>
    <message>
        <source>End speed</source>
        <translation>Prędkość końcowa</translation>
    </message>
    <message>
        <source>Game speed at the end, 0 to 16.</source>
        <translation>Prędkość gry na końcu, od 0 do 16.</translation>
    </message>
    <message>
        <source>Speed rise lines</source>
        <translation>Linie do przyspieszenia</translation>
    </message>
    <message>
        <source>The game speeds up every this many lines.</source>
        <translation>Gra przyspiesza co tyle linii.</translation>
    </message>
    <message>
        <source>Next elements</source>
        <translation>Następne elementy</translation>
    </message>
    <message>
        <source>How many coming elements are previewed.</source>
        <translation>Ile nadchodzących elementów jest pokazywanych z wyprzedzeniem.</translation>
    </message>
    <message>
        <source>Speciality</source>
        <translation>Specjalność</translation>
    </message>
    <message>
        <source>Theme speciality: None, Low, Medium or High.</source>
        <translation>Specjalność motywu: Brak, Niska, Średnia lub Wysoka.</translation>
    </message>
    <message>
        <source>Letter appearance</source>
        <translation>Pojawianie się liter</translation>
    </message>
    <message>
        <source>How often letters appear: None, Low, Medium or High.</source>
        <translation>Jak często pojawiają się litery: Brak, Niska, Średnia lub Wysoka.</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementy</translation>
    </message>
    <message>
        <source>How many of the 18 elements take part.</source>
        <translation>Ile z 18 elementów bierze udział w grze.</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Litery</translation>
    </message>
    <message>
        <source>How many of the 14 letter flags are set (the 12 letters of the Letters tab and two without a box).</source>
        <translation>Ile z 14 flag liter jest ustawionych (12 liter z karty Litery i dwie bez pola).</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Twarde</translation>
    </message>
    <message>
        <source>Solid cells in the grid.</source>
        <translation>Twarde komórki w siatce.</translation>
    </message>
    <message>
        <source>Breakable</source>
        <translation>Kruche</translation>
    </message>
    <message>
        <source>Breakable cells in the grid.</source>
        <translation>Kruche komórki w siatce.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Background cells in the grid.</source>
        <translation>Komórki tła w siatce.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Puste</translation>
    </message>
    <message>
        <source>Clear cells in the grid.</source>
        <translation>Puste komórki w siatce.</translation>
    </message>
    <message>
        <source>Letter cells</source>
        <translation>Komórki z literą</translation>
    </message>
    <message>
        <source>Cells holding one of the twelve letters.</source>
        <translation>Komórki z jedną z dwunastu liter.</translation>
    </message>
    <message>
        <source>P1 source</source>
        <translation>Źródło P1</translation>
    </message>
    <message>
        <source>Cells holding the P1 source.</source>
        <translation>Komórki ze źródłem P1.</translation>
    </message>
    <message>
        <source>Other cells</source>
        <translation>Inne komórki</translation>
    </message>
    <message>
        <source>Cells with a code no drawing item writes (0, 17, 18, 20 to 255).</source>
        <translation>Komórki z kodem, którego nie zapisuje żadna pozycja listy Rysuj (0, 17, 18, od 20 do 255).</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemy</translation>
    </message>
    <message>
        <source>What would stop a Save of this level.</source>
        <translation>Co zablokowałoby zapis tego poziomu.</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>how much of a speciality or of letters a level has</extracomment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>%1 (unknown)</source>
        <translation>%1 (nieznana wartość)</translation>
    </message>
    <message>
        <source>Normal level</source>
        <translation>Zwykły poziom</translation>
    </message>
    <message>
        <source>Bonus level</source>
        <translation>Poziom bonusowy</translation>
    </message>
</context>
<context>
    <name>OutsideChanges</name>
    <message>
        <source>(none)</source>
        <extracomment>under a heading of changes: there are none</extracomment>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>Changed in the file by another program:</source>
        <translation>Zmieniono w pliku przez inny program:</translation>
    </message>
    <message>
        <source>(the file cannot be read as an adventure: %1)</source>
        <extracomment>%1 is why the file cannot be read</extracomment>
        <translation>(pliku nie można odczytać jako przygody: %1)</translation>
    </message>
    <message>
        <source>Your unsaved changes:</source>
        <translation>Twoje niezapisane zmiany:</translation>
    </message>
    <message>
        <source>The file against your work (which changes are whose is not known here):</source>
        <translation>Plik a Twoja praca (nie wiadomo tu, które zmiany są czyje):</translation>
    </message>
</context>
<context>
    <name>QDockWidget</name>
    <message>
        <source>Float</source>
        <translation>Uwolnij</translation>
    </message>
    <message>
        <source>Undocks and re-attaches the dock widget</source>
        <translation>Uwalnia i ponownie dokuje widżet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Closes the dock widget</source>
        <translation>Zamyka widżet</translation>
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
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
            <numerusform>%1 bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is %2; an adventure is %3: the %4 after it will not be kept</source>
        <extracomment>%1 is a file&apos;s name, %2 its size (&quot;191,481 bytes&quot;), %3 the size of an adventure (&quot;191,480&quot;), %4 what is beyond it (&quot;1 byte&quot;)</extracomment>
        <translation>%1 ma %2; przygoda ma %3: to, co jest za nią (%4), nie zostanie zachowane</translation>
    </message>
    <message>
        <source>Read beyond end of file: %1 is %2; an adventure is %3</source>
        <extracomment>Keep the start as &quot;Read beyond end of file&quot; is translated. %1 is a file&apos;s name, %2 its size (&quot;191,479 bytes&quot;), %3 the size of an adventure (&quot;191,480&quot;)</extracomment>
        <translation>Odczyt poza końcem pliku: %1 ma %2; przygoda ma %3</translation>
    </message>
</context>
<context>
    <name>SaveChecks</name>
    <message>
        <source>Level %1 title is missing!</source>
        <extracomment>%1 is the level&apos;s number; exact English wording matters</extracomment>
        <translation>Brak tytułu poziomu %1!</translation>
    </message>
    <message>
        <source>Level %1. Start speed greated than end speed.</source>
        <extracomment>%1 is the level&apos;s number; exact English wording matters, typo included</extracomment>
        <translation>Poziom %1. Prędkość początkowa większa niż końcowa.</translation>
    </message>
    <message>
        <source>Level %1. No elements selected!</source>
        <extracomment>%1 is the level&apos;s number; exact English wording matters</extracomment>
        <translation>Poziom %1. Nie wybrano elementów!</translation>
    </message>
    <message>
        <source>Level %1. No letters selected!</source>
        <extracomment>%1 is the level&apos;s number; exact English wording matters</extracomment>
        <translation>Poziom %1. Nie wybrano liter!</translation>
    </message>
    <message>
        <source>Level %1: no title</source>
        <translation>Poziom %1: brak tytułu</translation>
    </message>
    <message>
        <source>Level %1: start speed above end speed</source>
        <translation>Poziom %1: prędkość początkowa większa niż końcowa</translation>
    </message>
    <message>
        <source>Level %1: no elements</source>
        <translation>Poziom %1: brak elementów</translation>
    </message>
    <message>
        <source>Level %1: no letters</source>
        <translation>Poziom %1: brak liter</translation>
    </message>
    <message>
        <source>Adventure title is missing!</source>
        <extracomment>exact English wording matters</extracomment>
        <translation>Brak tytułu przygody!</translation>
    </message>
    <message>
        <source>Adventure number of levels must be between 1 and 100!</source>
        <extracomment>exact English wording matters</extracomment>
        <translation>Liczba poziomów przygody musi wynosić od 1 do 100!</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About OVIK</source>
        <translation>O programie OVIK</translation>
    </message>
    <message>
        <source>OVIK, version 1.0 </source>
        <extracomment>The space at the end belongs to the caption.</extracomment>
        <translation>OVIK, wersja 1.0 </translation>
    </message>
    <message>
        <source>Zindra Adventure Level Editor</source>
        <translation>Edytor poziomów przygód Zindra</translation>
    </message>
    <message>
        <source>Made by the OVIK developers</source>
        <translation>Stworzony przez zespół OVIK</translation>
    </message>
    <message>
        <source>This program is free of charge. It was made as a tool for building adventures for the game, belongs to the game&apos;s package and may be passed on free of charge.</source>
        <translation>Ten program jest bezpłatny. Powstał jako narzędzie do tworzenia przygód do gry, należy do pakietu gry i można go przekazywać dalej bezpłatnie.</translation>
    </message>
    <message>
        <source>Questions and ideas are welcome</source>
        <extracomment>One sentence on two lines: this line and &quot;at the game&apos;s site.&quot;</extracomment>
        <translation>Pytania i pomysły są mile widziane</translation>
    </message>
    <message>
        <source>at the game&apos;s site.</source>
        <extracomment>The second line of &quot;Questions and ideas are welcome&quot;.</extracomment>
        <translation>na stronie gry.</translation>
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
        <translation>Pokazanie poziomu %1</translation>
    </message>
    <message>
        <source>Copy level</source>
        <extracomment>an undo step</extracomment>
        <translation>Skopiowanie poziomu</translation>
    </message>
    <message>
        <source>Paste level</source>
        <extracomment>an undo step</extracomment>
        <translation>Wklejenie poziomu</translation>
    </message>
    <message>
        <source>Delete level</source>
        <extracomment>an undo step</extracomment>
        <translation>Usunięcie poziomu</translation>
    </message>
    <message>
        <source>Move level</source>
        <extracomment>an undo step</extracomment>
        <translation>Przeniesienie poziomu</translation>
    </message>
    <message>
        <source>Reset high scores</source>
        <extracomment>an undo step</extracomment>
        <translation>Wyzerowanie najlepszych wyników</translation>
    </message>
</context>
<context>
    <name>TAdventurePage</name>
    <message>
        <source> Adventure title : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Tytuł przygody : </translation>
    </message>
    <message>
        <source> Adventure credits : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Autorzy przygody : </translation>
    </message>
    <message>
        <source>Author :</source>
        <extracomment>Label of the author&apos;s name box</extracomment>
        <translation>Autor :</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <extracomment>Label of the author&apos;s e-mail box</extracomment>
        <translation>Adres e-mail :</translation>
    </message>
    <message>
        <source> Adventure level manager : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Zarządzanie poziomami przygody : </translation>
    </message>
    <message>
        <source>Number of levels :</source>
        <translation>Liczba poziomów :</translation>
    </message>
    <message>
        <source>Instructions : Adventure must start with Level number 01. There musn&apos;t be any empty levels between first and last level. When you&apos;re done, you MUST fill out the Number of levels in the field above.</source>
        <extracomment>Wrapped text under the Number of levels box; the English text is exact, typo included</extracomment>
        <translation>Instrukcje : przygoda musi zaczynać się od poziomu numer 01. Między pierwszym a ostatnim poziomem nie może być pustych poziomów. Na koniec MUSISZ wpisać liczbę poziomów w polu powyżej.</translation>
    </message>
    <message>
        <source>Copy level            to level </source>
        <extracomment>One line with two number boxes in its gaps: the first sits after the text &quot;Copy level &quot; (translated alike just below), the second at the end; keep the twelve spaces of the gap and the space at the end</extracomment>
        <translation>Kopiuj poziom            do poziomu </translation>
    </message>
    <message>
        <source>Copy level </source>
        <extracomment>The start of &quot;Copy level to level &quot; up to its gap, with the space before the gap</extracomment>
        <translation>Kopiuj poziom </translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button copying one level to another on the Adventure tab</extracomment>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source> Adventure High score manager : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Zarządzanie najlepszymi wynikami : </translation>
    </message>
    <message>
        <source>Reset high scores</source>
        <translation>Wyzeruj najlepsze wyniki</translation>
    </message>
    <message>
        <source>Edit adventure title</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Edycja tytułu przygody</translation>
    </message>
    <message>
        <source>Edit author</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Edycja autora</translation>
    </message>
    <message>
        <source>Edit e-mail</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Edycja adresu e-mail</translation>
    </message>
    <message>
        <source>Edit number of levels</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Edycja liczby poziomów</translation>
    </message>
    <message>
        <source>You are about to reset high scores. Do you wish to proceed?</source>
        <translation>Za chwilę najlepsze wyniki zostaną wyzerowane. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Caption of a question</extracomment>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Button of a question; the &amp;-letters of Yes and No must differ</extracomment>
        <translation>&amp;Tak</translation>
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
        <translation>Przeniesienie komórek</translation>
    </message>
    <message>
        <source>The cells cannot move off the grid.</source>
        <translation>Komórek nie można przenieść poza siatkę.</translation>
    </message>
    <message>
        <source>Copied %1 x %2 cells.</source>
        <extracomment>Status bar; %1 x %2 are the block&apos;s width and height in cells.</extracomment>
        <translation>Skopiowano blok %1 x %2 komórek.</translation>
    </message>
    <message>
        <source>Cut cells</source>
        <translation>Wycięcie komórek</translation>
    </message>
    <message>
        <source>Cut %1 x %2 cells.</source>
        <extracomment>Status bar; %1 x %2 are the block&apos;s width and height in cells.</extracomment>
        <translation>Wycięto blok %1 x %2 komórek.</translation>
    </message>
    <message>
        <source>The clipboard holds no cells.</source>
        <translation>Schowek nie zawiera komórek.</translation>
    </message>
    <message>
        <source>The clipboard holds no cells that can be pasted: %1.</source>
        <extracomment>%1 says what is wrong with the clipboard&apos;s text.</extracomment>
        <translation>Schowek nie zawiera komórek, które można wkleić: %1.</translation>
    </message>
    <message>
        <source>The block is %1 x %2 cells: moved inside the grid, it lands at column %3, row %4.</source>
        <extracomment>%1 x %2 are the block&apos;s width and height in cells, %3 and %4 the column and row of its top left.</extracomment>
        <translation>Blok ma %1 x %2 komórek: po przesunięciu do wnętrza siatki znajdzie się w kolumnie %3, wierszu %4.</translation>
    </message>
    <message>
        <source>Paste cells</source>
        <translation>Wklejenie komórek</translation>
    </message>
    <message>
        <source>Delete cells</source>
        <translation>Usunięcie komórek</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <extracomment>Undo step: the selected cells mirrored left to right.</extracomment>
        <translation>Odbicie w poziomie</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <extracomment>Undo step: the selected cells mirrored top to bottom.</extracomment>
        <translation>Odbicie w pionie</translation>
    </message>
    <message>
        <source>Rotate cells</source>
        <translation>Obrót komórek</translation>
    </message>
    <message>
        <source>The turned block does not fit in the grid: it would be %1 x %2 cells from column %3, row %4.</source>
        <extracomment>%1 x %2 are the turned block&apos;s width and height in cells, %3 and %4 the column and row of its top left.</extracomment>
        <translation>Obrócony blok nie mieści się w siatce: miałby %1 x %2 komórek od kolumny %3, wiersza %4.</translation>
    </message>
    <message>
        <source>pasting %1 x %2 cells at column %3, row %4: a click or Enter places them, Esc drops them</source>
        <extracomment>Status line while a pasted block floats: %1 x %2 its width and height in cells, %3 and %4 the column and row of its top left.</extracomment>
        <translation>wklejanie %1 x %2 komórek w kolumnie %3, wierszu %4: kliknięcie lub Enter je umieszcza, Esc je odrzuca</translation>
    </message>
    <message>
        <source>selection %1 x %2, from column %3, row %4</source>
        <extracomment>Status line: %1 x %2 are the selection&apos;s width and height in cells, %3 and %4 the column and row of its top left.</extracomment>
        <translation>zaznaczenie %1 x %2, od kolumny %3, wiersza %4</translation>
    </message>
</context>
<context>
    <name>TChangeLevelsDialog</name>
    <message>
        <source>None</source>
        <extracomment>How much of the speciality or of letters a level has.</extracomment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Carrot</source>
        <translation>Marchewka</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tabletka</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Repair kit</source>
        <translation>Zestaw naprawczy</translation>
    </message>
    <message>
        <source>Antivirus</source>
        <translation>Antywirus</translation>
    </message>
    <message>
        <source>Finish</source>
        <extracomment>The letter that ends the level.</extracomment>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Laser beam</source>
        <translation>Promień lasera</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wino</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Dżin</translation>
    </message>
    <message>
        <source>Destroy kit</source>
        <translation>Zestaw niszczący</translation>
    </message>
    <message>
        <source>Self-destr. virus</source>
        <extracomment>Shortened from &quot;Self-destruction virus&quot; to fit a check box.</extracomment>
        <translation>Wirus samozniszcz.</translation>
    </message>
    <message>
        <source>Change selected levels</source>
        <translation>Zmień zaznaczone poziomy</translation>
    </message>
    <message>
        <source>Level %1: the ticked settings change.</source>
        <extracomment>%1 is the number of the one level to change.</extracomment>
        <translation>Poziom %1: zaznaczone ustawienia zostaną zmienione.</translation>
    </message>
    <message numerus="yes">
        <source>Levels %1: the ticked settings change in each of them.</source>
        <extracomment>%1 lists the numbers of the levels to change, such as &quot;3, 5 and 7&quot;; the form follows how many there are.</extracomment>
        <translation>
            <numerusform>Poziomy %1: zaznaczone ustawienia zostaną zmienione w każdym z nich.</numerusform>
            <numerusform>Poziomy %1: zaznaczone ustawienia zostaną zmienione w każdym z nich.</numerusform>
            <numerusform>Poziomy %1: zaznaczone ustawienia zostaną zmienione w każdym z nich.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level type :</source>
        <translation>Typ poziomu :</translation>
    </message>
    <message>
        <source>Normal level</source>
        <translation>Zwykły poziom</translation>
    </message>
    <message>
        <source>Bonus level</source>
        <translation>Poziom bonusowy</translation>
    </message>
    <message>
        <source>Lines to finish level :</source>
        <translation>Linie do ukończenia poziomu :</translation>
    </message>
    <message>
        <source>Seconds to finish level :</source>
        <translation>Sekundy do ukończenia poziomu :</translation>
    </message>
    <message>
        <source>Start speed :</source>
        <translation>Prędkość początkowa :</translation>
    </message>
    <message>
        <source>End speed :</source>
        <translation>Prędkość końcowa :</translation>
    </message>
    <message>
        <source>Increase game speed every (lines) :</source>
        <translation>Zwiększaj prędkość gry co (linii) :</translation>
    </message>
    <message>
        <source>Next elements :</source>
        <extracomment>How many of the coming elements the game shows ahead.</extracomment>
        <translation>Następne elementy :</translation>
    </message>
    <message>
        <source>Speciality :</source>
        <translation>Specjalność :</translation>
    </message>
    <message>
        <source>Letter appearance :</source>
        <translation>Pojawianie się liter :</translation>
    </message>
    <message>
        <source>Elements in the game (exactly those marked) :</source>
        <translation>Elementy w grze (dokładnie zaznaczone) :</translation>
    </message>
    <message>
        <source>Letters in the game (exactly those marked) :</source>
        <translation>Litery w grze (dokładnie zaznaczone) :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of the message that a value cannot be used.</extracomment>
        <translation>Błąd</translation>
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
        <translation>zmieniono nagłówek</translation>
    </message>
    <message>
        <source>level %1 changed</source>
        <extracomment>A part of a summary of changes; %1 is the level&apos;s number.</extracomment>
        <translation>zmieniono poziom %1</translation>
    </message>
    <message numerus="yes">
        <source>%n levels changed: %1</source>
        <extracomment>A part of a summary of changes; %n (more than one) is how many levels changed, %1 the first ten of their numbers.</extracomment>
        <translation>
            <numerusform>zmieniono %n poziom: %1</numerusform>
            <numerusform>zmieniono %n poziomy: %1</numerusform>
            <numerusform>zmieniono %n poziomów: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>high scores changed</source>
        <extracomment>A part of a summary of changes.</extracomment>
        <translation>zmieniono najlepsze wyniki</translation>
    </message>
    <message>
        <source>reserved bytes changed</source>
        <extracomment>A part of a summary of changes: the bytes at the end of the file that no field uses.</extracomment>
        <translation>zmieniono zarezerwowane bajty</translation>
    </message>
    <message>
        <source>no change</source>
        <extracomment>A summary of changes between two equal adventures.</extracomment>
        <translation>bez zmian</translation>
    </message>
</context>
<context>
    <name>TCodePageValidator</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last run of characters left out (%2) to those before it (%1): &quot;Ω, ж and Привет&quot;.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins a run of characters left out (%2) to those before it (%1), before the last one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 cannot be stored in an adventure file</source>
        <extracomment>%1 lists the characters that were left out of a text box, such as &quot;Ω and Привет&quot;.</extracomment>
        <translation>%1 nie można zapisać w pliku przygody</translation>
    </message>
</context>
<context>
    <name>TCompareStartup</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file name, %2 why it could not be read</extracomment>
        <translation>Nie można odczytać %1: %2.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message</extracomment>
        <translation>Błąd</translation>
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
        <translation>brak różnic</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 różnica</translation>
    </message>
    <message numerus="yes">
        <source>%n differences</source>
        <extracomment>%n (more than one) is the number of differences in a part of the adventure.</extracomment>
        <translation>
            <numerusform>%n różnica</numerusform>
            <numerusform>%n różnice</numerusform>
            <numerusform>%n różnic</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare adventures</source>
        <translation>Porównanie przygód</translation>
    </message>
    <message>
        <source>Levels and their differences</source>
        <translation>Poziomy i ich różnice</translation>
    </message>
    <message>
        <source>Open adventure&apos;s grid</source>
        <translation>Siatka otwartej przygody</translation>
    </message>
    <message>
        <source>Other adventure&apos;s grid</source>
        <translation>Siatka drugiej przygody</translation>
    </message>
    <message>
        <source>Differences, open adventure -&gt; other</source>
        <translation>Różnice, otwarta przygoda -&gt; druga</translation>
    </message>
    <message>
        <source>Take &amp;level</source>
        <extracomment>Button; mnemonics unique in the compare window (with &quot;Take &amp;all&quot;, which takes its place).</extracomment>
        <translation>Użyj &amp;poziomu</translation>
    </message>
    <message>
        <source>Take l&amp;ine</source>
        <extracomment>Button: takes the chosen line&apos;s value from the other adventure.</extracomment>
        <translation>Użyj &amp;wiersza</translation>
    </message>
    <message>
        <source>Take &amp;cells</source>
        <extracomment>Button: takes the cells selected in the other adventure&apos;s grid.</extracomment>
        <translation>Użyj &amp;komórek</translation>
    </message>
    <message>
        <source>F8 / Shift+F8: next / previous difference</source>
        <extracomment>F8 and Shift+F8 are the keys; keep their names.</extracomment>
        <translation>F8 / Shift+F8: następna / poprzednia różnica</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Konflikty</translation>
    </message>
    <message>
        <source>Take &amp;ours</source>
        <extracomment>Merge button: settles the conflict with our value; mnemonics unique in the compare window.</extracomment>
        <translation>Użyj &amp;naszych</translation>
    </message>
    <message>
        <source>Take &amp;theirs</source>
        <extracomment>Merge button: settles the conflict with their value.</extracomment>
        <translation>Użyj &amp;ich</translation>
    </message>
    <message>
        <source>&amp;Save merge</source>
        <translation>&amp;Zapisz scalenie</translation>
    </message>
    <message>
        <source>Left: %1    Right: %2</source>
        <extracomment>%1 is the open adventure&apos;s file (or &quot;the open adventure&quot;), %2 the other adventure&apos;s file.</extracomment>
        <translation>Po lewej: %1    Po prawej: %2</translation>
    </message>
    <message>
        <source>the open adventure</source>
        <translation>otwarta przygoda</translation>
    </message>
    <message>
        <source>header: %1</source>
        <extracomment>A part of the adventure in the compare list; %1 is its number of differences, such as &quot;2 differences&quot;.</extracomment>
        <translation>nagłówek: %1</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>%1 is the level&apos;s number, %2 its number of differences, such as &quot;2 differences&quot;.</extracomment>
        <translation>poziom %1: %2</translation>
    </message>
    <message>
        <source>high scores: %1</source>
        <extracomment>%1 is the number of differences in the high score table, such as &quot;2 differences&quot;.</extracomment>
        <translation>najlepsze wyniki: %1</translation>
    </message>
    <message>
        <source>end: %1</source>
        <extracomment>The bytes after the last level; %1 is their number of differences, such as &quot;2 differences&quot;.</extracomment>
        <translation>koniec: %1</translation>
    </message>
    <message>
        <source>Take &amp;all</source>
        <extracomment>Button in the place of &quot;Take &amp;level&quot;: takes the whole part shown (header, high scores, end).</extracomment>
        <translation>Użyj &amp;całości</translation>
    </message>
    <message>
        <source>Take level %1</source>
        <extracomment>Undo step; %1 is the level&apos;s number.</extracomment>
        <translation>Przejęcie poziomu %1</translation>
    </message>
    <message>
        <source>Take header</source>
        <translation>Przejęcie nagłówka</translation>
    </message>
    <message>
        <source>Take high scores</source>
        <translation>Przejęcie najlepszych wyników</translation>
    </message>
    <message>
        <source>Take end bytes</source>
        <translation>Przejęcie bajtów końcowych</translation>
    </message>
    <message>
        <source>Take %1</source>
        <extracomment>Undo step; %1 names the field or the place taken from the other adventure.</extracomment>
        <translation>Przejęcie: %1</translation>
    </message>
    <message>
        <source>Take cells</source>
        <translation>Przejęcie komórek</translation>
    </message>
    <message>
        <source>Merge adventures</source>
        <translation>Scalanie przygód</translation>
    </message>
    <message>
        <source>theirs</source>
        <extracomment>The other side of a merge, their adventure.</extracomment>
        <translation>ich</translation>
    </message>
    <message>
        <source>Left: the merge (ours where they conflict)    Right: theirs</source>
        <translation>Po lewej: scalenie (nasze tam, gdzie są konflikty)    Po prawej: ich</translation>
    </message>
    <message>
        <source>No conflicts: save the merge.</source>
        <translation>Brak konfliktów: zapisz scalenie.</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5</source>
        <extracomment>%1 is the place of the conflict, %2 the field&apos;s name followed by a space (or nothing), %3 to %5 the values in the base, ours and theirs.</extracomment>
        <translation>konflikt: %1: %2baza %3, nasze %4, ich %5</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5 (took ours)</source>
        <extracomment>A conflict settled with our value; the placeholders as in &quot;conflict: %1: %2base %3, ours %4, theirs %5&quot;.</extracomment>
        <translation>konflikt: %1: %2baza %3, nasze %4, ich %5 (wybrano nasze)</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5 (took theirs)</source>
        <extracomment>A conflict settled with their value; the placeholders as in &quot;conflict: %1: %2base %3, ours %4, theirs %5&quot;.</extracomment>
        <translation>konflikt: %1: %2baza %3, nasze %4, ich %5 (wybrano ich)</translation>
    </message>
    <message>
        <source>%1 of %2 settled. Base: %3  Ours: %4  Theirs: %5</source>
        <extracomment>%1 conflicts settled of %2; %3 to %5 the chosen conflict&apos;s values in the base, ours and theirs.</extracomment>
        <translation>Rozstrzygnięto %1 z %2. Baza: %3  Nasze: %4  Ich: %5</translation>
    </message>
    <message>
        <source>Take ours</source>
        <extracomment>Undo step of a merge: the conflict settled with our value.</extracomment>
        <translation>Wybór naszej wartości</translation>
    </message>
    <message>
        <source>Take theirs</source>
        <extracomment>Undo step of a merge: the conflict settled with their value.</extracomment>
        <translation>Wybór ich wartości</translation>
    </message>
    <message>
        <source>You have some unsaved work. Save now?</source>
        <translation>Masz niezapisaną pracę. Zapisać teraz?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Base adventure&apos;s grid</source>
        <translation>Siatka przygody bazowej</translation>
    </message>
    <message>
        <source>&amp;Mark settled</source>
        <extracomment>Merge button: settles the chosen conflict with the value it holds now.</extracomment>
        <translation>&amp;Oznacz jako rozstrzygnięty</translation>
    </message>
    <message>
        <source>Save an&amp;d close</source>
        <extracomment>Merge button: saves the merge and ends it, telling git the result.</extracomment>
        <translation>Zapi&amp;sz i zamknij</translation>
    </message>
    <message>
        <source>Show &amp;base</source>
        <extracomment>Merge check box: shows the common ancestor&apos;s grid beside the two sides.</extracomment>
        <translation>Pokaż &amp;bazę</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5 (marked settled)</source>
        <extracomment>A conflict marked settled as it stands; the placeholders as in &quot;conflict: %1: %2base %3, ours %4, theirs %5&quot;.</extracomment>
        <translation>konflikt: %1: %2baza %3, nasze %4, ich %5 (oznaczono jako rozstrzygnięty)</translation>
    </message>
    <message>
        <source>conflict: %1: %2base %3, ours %4, theirs %5 (changed by hand)</source>
        <extracomment>A conflict settled by changing its value by hand; the placeholders as in &quot;conflict: %1: %2base %3, ours %4, theirs %5&quot;.</extracomment>
        <translation>konflikt: %1: %2baza %3, nasze %4, ich %5 (zmieniono ręcznie)</translation>
    </message>
    <message>
        <source>Mark settled</source>
        <extracomment>Undo step of a merge: the chosen conflict settled with the value it holds.</extracomment>
        <translation>Oznaczenie konfliktu jako rozstrzygniętego</translation>
    </message>
    <message>
        <source>1 conflict is not settled; git will keep the old file.</source>
        <translation>1 konflikt nie jest rozstrzygnięty; git zachowa stary plik.</translation>
    </message>
    <message>
        <source>%1 conflicts are not settled; git will keep the old file.</source>
        <extracomment>%1 (more than one) is the number of conflicts not settled.</extracomment>
        <translation>Nierozstrzygnięte konflikty: %1; git zachowa stary plik.</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <extracomment>Button: saves the merge with conflicts left open; &amp;-letters differ from &quot;&amp;Keep merging&quot;</extracomment>
        <translation>Zapisz &amp;mimo to</translation>
    </message>
    <message>
        <source>&amp;Keep merging</source>
        <extracomment>Button: back to the merge, nothing saved</extracomment>
        <translation>&amp;Kontynuuj</translation>
    </message>
    <message>
        <source>Saved to %1: every conflict is settled.</source>
        <translation>Zapisano w %1: wszystkie konflikty są rozstrzygnięte.</translation>
    </message>
    <message>
        <source>Saved to %1. %2</source>
        <extracomment>%1 is the merge file, %2 the sentence about conflicts not settled</extracomment>
        <translation>Zapisano w %1. %2</translation>
    </message>
    <message>
        <source>Every conflict is settled: save the merge.</source>
        <translation>Wszystkie konflikty są rozstrzygnięte: zapisz scalenie.</translation>
    </message>
    <message>
        <source>%1
Close the merge anyway?</source>
        <extracomment>Asked on closing a merge; %1 is the sentence about conflicts not settled.</extracomment>
        <translation>%1
Zamknąć scalanie mimo to?</translation>
    </message>
    <message>
        <source>&amp;Close anyway</source>
        <extracomment>Button: ends the merge with conflicts open</extracomment>
        <translation>&amp;Zamknij mimo to</translation>
    </message>
    <message>
        <source>%1
The merge also has unsaved work. Save it before closing?</source>
        <extracomment>Asked on closing a merge with unsaved work; %1 is the sentence about conflicts not settled.</extracomment>
        <translation>%1
Scalanie ma też niezapisaną pracę. Zapisać ją przed zamknięciem?</translation>
    </message>
</context>
<context>
    <name>TDiscardedWork</name>
    <message>
        <source>the copy is incomplete</source>
        <extracomment>Why a piece of discarded work cannot be read.</extracomment>
        <translation>kopia jest niekompletna</translation>
    </message>
    <message>
        <source>not compared: no file to compare with</source>
        <extracomment>What a piece of discarded work changed, when there was nothing to compare it with.</extracomment>
        <translation>nie porównano: brak pliku do porównania</translation>
    </message>
    <message>
        <source>this is not discarded work</source>
        <extracomment>Why a piece of discarded work cannot be read.</extracomment>
        <translation>to nie jest odrzucona praca</translation>
    </message>
</context>
<context>
    <name>TDiscardedWorkDialog</name>
    <message>
        <source>Recover discarded work</source>
        <extracomment>Title of the dialog of File &gt; Recover discarded work.</extracomment>
        <translation>Odzyskaj odrzuconą pracę</translation>
    </message>
    <message>
        <source>Work dropped by No to &quot;Save now?&quot;, by Reload or by discarding a recovery copy is kept here for %1 days.</source>
        <extracomment>%1 is how many days dropped work is kept.</extracomment>
        <translation>Praca odrzucona przez odpowiedź Nie na „Zapisać teraz?”, przez Wczytaj ponownie lub przez odrzucenie kopii do odzyskania jest tu przechowywana przez %1 dni.</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Column headers of the list of discarded work.</extracomment>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Discarded</source>
        <translation>Odrzucono</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Co się zmieniło</translation>
    </message>
    <message>
        <source>Discarded work</source>
        <translation>Odrzucona praca</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Buttons of the dialog of discarded work; &amp;-letters unique within it.</extracomment>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>(new adventure)</source>
        <extracomment>The file of discarded work that was never saved.</extracomment>
        <translation>(nowa przygoda)</translation>
    </message>
    <message>
        <source>Delete the work on %1 discarded %2? It cannot be recovered after that.</source>
        <extracomment>%1 is the file the work was on, %2 when it was discarded.</extracomment>
        <translation>Usunąć pracę nad %1 odrzuconą %2? Potem nie będzie można jej odzyskać.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TFileSession</name>
    <message>
        <source>You have some unsaved work. Save now?</source>
        <extracomment>The question before New, Open, Close and Exit drop changes not yet saved.</extracomment>
        <translation>Masz niezapisaną pracę. Zapisać teraz?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The lock %1 is ignored: %2.</source>
        <extracomment>Status bar; %1 is the lock file&apos;s path, %2 says what is wrong with it.</extracomment>
        <translation>Pominięto blokadę %1: %2.</translation>
    </message>
    <message>
        <source>This adventure is also open in another editor (process %1); saving here may overwrite changes made there.</source>
        <extracomment>Status bar; %1 is the process id of the other editor.</extracomment>
        <translation>Ta przygoda jest otwarta także w innym edytorze (proces %1); zapis tutaj może nadpisać zmiany wprowadzone tam.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message dialog.</extracomment>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>File saved to %1</source>
        <extracomment>Notice beside the level selector; %1 is the file&apos;s path.</extracomment>
        <translation>Plik zapisano w %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <extracomment>Status bar; %1 is the file&apos;s path.</extracomment>
        <translation>Zapisano w %1</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program since it was opened or last saved here. Overwrite it?</source>
        <extracomment>%1 is the adventure file&apos;s path.</extracomment>
        <translation>Plik %1 został zmieniony przez inny program od czasu otwarcia lub ostatniego zapisu tutaj. Nadpisać go?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <extracomment>Answer buttons; mnemonics unique within the question, &quot;Show &amp;changes&quot; included.</extracomment>
        <translation>&amp;Nadpisz</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program. Reload it from disk? Reloading throws away your unsaved work.</source>
        <extracomment>%1 is the adventure file&apos;s path.</extracomment>
        <translation>Plik %1 został zmieniony przez inny program. Wczytać go ponownie z dysku? Ponowne wczytanie odrzuca niezapisaną pracę.</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program. Reload it?</source>
        <extracomment>%1 is the adventure file&apos;s path.</extracomment>
        <translation>Plik %1 został zmieniony przez inny program. Wczytać go ponownie?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <extracomment>Answer buttons; mnemonics unique within the question, &quot;Show &amp;changes&quot; included.</extracomment>
        <translation>&amp;Wczytaj ponownie</translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation>Zachowaj &amp;moje</translation>
    </message>
    <message>
        <source>Do you want to exit OVIK?</source>
        <translation>Czy chcesz zakończyć pracę z OVIK?</translation>
    </message>
    <message>
        <source>%1. Open the adventure in its first %2?</source>
        <extracomment>%1 says what the file holds (&quot;FILE is 191,481 bytes; an adventure is 191,480: the 1 byte after it will not be kept&quot;), %2 is an adventure&apos;s size (&quot;191,480 bytes&quot;)</extracomment>
        <translation>%1. Otworzyć przygodę z pierwszych %2?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Answer button of the question before opening a file longer than an adventure</extracomment>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Saving writes %1: the %2 after the record in %3 will be lost.</source>
        <extracomment>%1 is an adventure&apos;s size (&quot;191,480 bytes&quot;), %2 what the file holds after it (&quot;1 byte&quot;), %3 the file&apos;s path</extracomment>
        <translation>Zapis obejmie %1: to, co w %3 następuje po przygodzie (%2), zostanie utracone.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Answer button of the question before a save drops the bytes after the record</extracomment>
        <translation>Zapi&amp;sz</translation>
    </message>
    <message>
        <source>The work dropped could not be kept aside: %1</source>
        <extracomment>Status bar; %1 is why the work could not be written.</extracomment>
        <translation>Nie udało się odłożyć odrzuconej pracy: %1</translation>
    </message>
    <message>
        <source>%1 is open in another OVIK editor, started %2. If it is opened here too, saving in either editor may overwrite the changes saved in the other.</source>
        <extracomment>A question when a file is opened; %1 is the file&apos;s name, %2 when the other editor started.</extracomment>
        <translation>Plik %1 jest otwarty w innym edytorze OVIK, uruchomionym %2. Jeśli zostanie otwarty także tutaj, zapis w jednym z edytorów może nadpisać zmiany zapisane w drugim.</translation>
    </message>
    <message>
        <source>%1 is open in another OVIK editor. If it is opened here too, saving in either editor may overwrite the changes saved in the other.</source>
        <extracomment>A question when a file is opened; %1 is the file&apos;s name.</extracomment>
        <translation>Plik %1 jest otwarty w innym edytorze OVIK. Jeśli zostanie otwarty także tutaj, zapis w jednym z edytorów może nadpisać zmiany zapisane w drugim.</translation>
    </message>
    <message>
        <source>Open &amp;read-only</source>
        <extracomment>Answer buttons; mnemonics unique within the question.</extracomment>
        <translation>Tylko do &amp;odczytu</translation>
    </message>
    <message>
        <source>Open &amp;anyway</source>
        <translation>Otwórz &amp;mimo to</translation>
    </message>
    <message>
        <source>%1 is open read-only here, as it is open in another OVIK editor. Save it under another name.</source>
        <extracomment>%1 is the adventure file&apos;s name.</extracomment>
        <translation>Plik %1 jest tu otwarty tylko do odczytu, ponieważ jest otwarty w innym edytorze OVIK. Zapisz go pod inną nazwą.</translation>
    </message>
    <message>
        <source>The discarded work cannot be read: %1.</source>
        <extracomment>%1 is why the discarded work cannot be read.</extracomment>
        <translation>Nie można odczytać odrzuconej pracy: %1.</translation>
    </message>
</context>
<context>
    <name>TFindReplaceController</name>
    <message>
        <source>1 cell in 1 level</source>
        <translation>1 komórka w 1 poziomie</translation>
    </message>
    <message numerus="yes">
        <source>1 cell in %n levels</source>
        <extracomment>%n is a number of levels.</extracomment>
        <translation>
            <numerusform>1 komórka w %n poziomach</numerusform>
            <numerusform>1 komórka w %n poziomach</numerusform>
            <numerusform>1 komórka w %n poziomach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells in 1 level</source>
        <extracomment>%n is a number of cells.</extracomment>
        <translation>
            <numerusform>%n komórka w 1 poziomie</numerusform>
            <numerusform>%n komórki w 1 poziomie</numerusform>
            <numerusform>%n komórek w 1 poziomie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells in %1 levels</source>
        <extracomment>%n is a number of cells, %1 a number of levels other than 1.</extracomment>
        <translation>
            <numerusform>%n komórka w %1 poziomach</numerusform>
            <numerusform>%n komórki w %1 poziomach</numerusform>
            <numerusform>%n komórek w %1 poziomach</numerusform>
        </translation>
    </message>
    <message>
        <source>Find and replace cells</source>
        <extracomment>Caption of the message, the same as the Find and replace cells dialog&apos;s.</extracomment>
        <translation>Znajdź i zamień komórki</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Adventure number of levels must be between 1 and 100!</source>
        <extracomment>Exact text of the check Save makes on the Adventure tab&apos;s number of levels.</extracomment>
        <translation>Liczba poziomów przygody musi wynosić od 1 do 100!</translation>
    </message>
    <message>
        <source>No cells are selected: select the cells to look in on the Logical scheme tab.</source>
        <extracomment>&quot;Logical scheme&quot; is the name of the tab with the level&apos;s grid.</extracomment>
        <translation>Nie zaznaczono komórek: zaznacz komórki do przeszukania na karcie Schemat logiczny.</translation>
    </message>
    <message>
        <source>The levels to look in are numbered 1 to %1.</source>
        <extracomment>%1 is the adventure&apos;s number of levels.</extracomment>
        <translation>Poziomy do przeszukania mają numery od 1 do %1.</translation>
    </message>
    <message>
        <source>The first level to look in (%1) comes after the last (%2).</source>
        <extracomment>%1 and %2 are the level numbers typed as the first and the last to look in.</extracomment>
        <translation>Pierwszy poziom do przeszukania (%1) jest za ostatnim (%2).</translation>
    </message>
    <message>
        <source>No cells found.</source>
        <translation>Nie znaleziono komórek.</translation>
    </message>
    <message>
        <source>There is no cell to go to.</source>
        <translation>Nie ma komórki, do której można przejść.</translation>
    </message>
    <message>
        <source>Cell %1 of %2: level %3, column %4, row %5</source>
        <extracomment>The found cell on show: %1 is its number among the %2 found, %3 its level, %4 and %5 its column and row.</extracomment>
        <translation>Komórka %1 z %2: poziom %3, kolumna %4, wiersz %5</translation>
    </message>
    <message>
        <source>Cell %1 of %2: level %3, column %4, row %5 (from the first again)</source>
        <extracomment>Next went past the last found cell; the placeholders as in &quot;Cell %1 of %2: level %3, column %4, row %5&quot;.</extracomment>
        <translation>Komórka %1 z %2: poziom %3, kolumna %4, wiersz %5 (znów od pierwszej)</translation>
    </message>
    <message>
        <source>Cell %1 of %2: level %3, column %4, row %5 (from the last again)</source>
        <extracomment>Previous went past the first found cell; the placeholders as in &quot;Cell %1 of %2: level %3, column %4, row %5&quot;.</extracomment>
        <translation>Komórka %1 z %2: poziom %3, kolumna %4, wiersz %5 (znów od ostatniej)</translation>
    </message>
    <message>
        <source>Replace 1 cell</source>
        <translation>Zamiana 1 komórki</translation>
    </message>
    <message numerus="yes">
        <source>Replace %n cells</source>
        <extracomment>Undo step; %n is the number of cells replaced.</extracomment>
        <translation>
            <numerusform>Zamiana %n komórki</numerusform>
            <numerusform>Zamiana %n komórek</numerusform>
            <numerusform>Zamiana %n komórek</numerusform>
        </translation>
    </message>
    <message>
        <source>No cells found: nothing was replaced.</source>
        <translation>Nie znaleziono komórek: niczego nie zamieniono.</translation>
    </message>
    <message>
        <source>The %1 already hold what they would become: nothing changed.</source>
        <extracomment>%1 says how many cells in how many levels, such as &quot;3 cells in 2 levels&quot;.</extracomment>
        <translation>Nic się nie zmieniło, bo docelową zawartość ma już: %1.</translation>
    </message>
    <message>
        <source>Replaced %1.</source>
        <extracomment>%1 says how many cells in how many levels, such as &quot;3 cells in 2 levels&quot;.</extracomment>
        <translation>Zamieniono: %1.</translation>
    </message>
    <message>
        <source>Replace all was undone.</source>
        <extracomment>The result line after Undo took back a Replace all.</extracomment>
        <translation>Cofnięto operację Zamień wszystkie.</translation>
    </message>
</context>
<context>
    <name>TFindReplaceDialog</name>
    <message>
        <source>Find and replace cells</source>
        <translation>Znajdź i zamień komórki</translation>
    </message>
    <message>
        <source>Any variant</source>
        <extracomment>Which variants of Breakable cells to find; &quot;One variant:&quot; is followed by a number box.</extracomment>
        <translation>Dowolny wariant</translation>
    </message>
    <message>
        <source>One variant:</source>
        <translation>Jeden wariant:</translation>
    </message>
    <message>
        <source>Random variants %1-%2</source>
        <extracomment>%1 and %2 are the first and last variant of a Breakable cell, such as &quot;Random variants 1-5&quot;.</extracomment>
        <translation>Losowe warianty %1-%2</translation>
    </message>
    <message>
        <source>Keep each cell&apos;s variant</source>
        <translation>Zachowaj wariant każdej komórki</translation>
    </message>
    <message>
        <source>Selection</source>
        <extracomment>Where to look: the selected cells of the grid.</extracomment>
        <translation>Zaznaczenie</translation>
    </message>
    <message>
        <source>Levels from - to</source>
        <extracomment>Where to look: &quot;Levels from - to&quot; takes the numbers from the Levels boxes below.</extracomment>
        <translation>Poziomy od - do</translation>
    </message>
    <message>
        <source>Level on show</source>
        <translation>Pokazany poziom</translation>
    </message>
    <message>
        <source>Selected levels</source>
        <translation>Zaznaczone poziomy</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Wszystkie poziomy</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Between the first and the last level number of a range: &quot;Levels: 3 to 7&quot;.</extracomment>
        <translation>do</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <extracomment>What to find; mnemonic unique in the Find and replace dialog, its labels and buttons.</extracomment>
        <translation>Zn&amp;ajdź:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <extracomment>What a found cell becomes; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>Zamień &amp;na:</translation>
    </message>
    <message>
        <source>&amp;Look in:</source>
        <extracomment>Where to look; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>Szukaj &amp;w:</translation>
    </message>
    <message>
        <source>Le&amp;vels:</source>
        <extracomment>The range of level numbers; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>&amp;Poziomy:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <extracomment>Button; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>&amp;Znajdź</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <extracomment>Button: the next match; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>Nas&amp;tępny</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <extracomment>Button: the match before; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>Poprz&amp;edni</translation>
    </message>
    <message>
        <source>&amp;Replace all</source>
        <extracomment>Button; mnemonic unique in the Find and replace dialog.</extracomment>
        <translation>Za&amp;mień wszystkie</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: hides the dialog.</extracomment>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TFlagsPage</name>
    <message>
        <source>Carrot</source>
        <translation>Marchewka</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tabletka</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Repair kit</source>
        <translation>Zestaw naprawczy</translation>
    </message>
    <message>
        <source>Antivirus</source>
        <translation>Antywirus</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Laser beam</source>
        <translation>Promień lasera</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wino</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Dżin</translation>
    </message>
    <message>
        <source>Destroy kit</source>
        <translation>Zestaw niszczący</translation>
    </message>
    <message>
        <source>Self-destr. virus</source>
        <extracomment>A letter item&apos;s name, shortened to fit its card</extracomment>
        <translation>Wirus samozniszcz.</translation>
    </message>
    <message>
        <source>I&apos;m in the game!</source>
        <extracomment>Check box under every element and letter item</extracomment>
        <translation>Jestem w grze!</translation>
    </message>
    <message>
        <source>Element %1 is in the game</source>
        <extracomment>Name read by screen readers for an element&apos;s check box: %1 is the element&apos;s number</extracomment>
        <translation>Element %1 jest w grze</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Classic set</source>
        <extracomment>Button ticking the elements of the classic game only</extracomment>
        <translation>Zestaw klasyczny</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Self-destructive virus</source>
        <translation>Wirus samozniszczenia</translation>
    </message>
    <message>
        <source>%1 is in the game</source>
        <extracomment>Name read by screen readers for a letter item&apos;s check box: %1 is the item&apos;s name</extracomment>
        <translation>%1 jest w grze</translation>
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
        <translation>Połączenia liter :
Marchewka - Lupa
Tabletka - Wino
Sieć - Dżin
Zestaw naprawczy - Zestaw niszczący
Antywirus - Wirus samozniszczenia
Litery samodzielne :
Meta
Promień lasera</translation>
    </message>
    <message>
        <source>Tick element %1</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo: %1 is the element&apos;s number</extracomment>
        <translation>Zaznaczenie elementu %1</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo: %1 is a letter item&apos;s name</extracomment>
        <translation>Zaznaczenie: %1</translation>
    </message>
    <message>
        <source>Deselect all elements</source>
        <translation>Odznaczenie wszystkich elementów</translation>
    </message>
    <message>
        <source>Select all elements</source>
        <translation>Zaznaczenie wszystkich elementów</translation>
    </message>
    <message>
        <source>Deselect all letters</source>
        <translation>Odznaczenie wszystkich liter</translation>
    </message>
    <message>
        <source>Select all letters</source>
        <translation>Zaznaczenie wszystkich liter</translation>
    </message>
</context>
<context>
    <name>TGridImage</name>
    <message>
        <source>Level grid</source>
        <extracomment>What a screen reader calls the grid of the level on show.</extracomment>
        <translation>Siatka poziomu</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>Said by a screen reader: %1 is the number of a column of the grid.</extracomment>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>Said by a screen reader: %1 is the number of a row of the grid.</extracomment>
        <translation>wiersz %1</translation>
    </message>
</context>
<context>
    <name>TGridPage</name>
    <message>
        <source> Draw : </source>
        <extracomment>Caption of the list of items to draw with; keep the spaces around it and before the colon</extracomment>
        <translation> Rysuj : </translation>
    </message>
    <message>
        <source>Clear grid</source>
        <extracomment>Button emptying the level&apos;s grid; its room is narrow
----------
Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Wyczyść siatkę</translation>
    </message>
    <message>
        <source>Copy grid from level</source>
        <extracomment>Button left of the box with the number of the level to copy from; its room is narrow</extracomment>
        <translation>Kopiuj siatkę z poziomu</translation>
    </message>
    <message>
        <source>You are about to clear the whole grid. Do you wish to proceed?</source>
        <translation>Za chwilę cała siatka zostanie wyczyszczona. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Caption of a question</extracomment>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Button of a question; the &amp;-letters of Yes and No must differ</extracomment>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Button of a question; the &amp;-letters of Yes and No must differ</extracomment>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Copy grid</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Skopiowanie siatki</translation>
    </message>
</context>
<context>
    <name>TGridTool</name>
    <message>
        <source>Paint</source>
        <translation>Malowanie</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message numerus="yes">
        <source>line of %n cells</source>
        <extracomment>the size of the line being drawn</extracomment>
        <translation>
            <numerusform>linia: %n komórka</numerusform>
            <numerusform>linia: %n komórki</numerusform>
            <numerusform>linia: %n komórek</numerusform>
        </translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>rectangle %1 x %2</source>
        <extracomment>the size of the rectangle being drawn: %1 columns by %2 rows</extracomment>
        <translation>prostokąt %1 x %2</translation>
    </message>
    <message>
        <source>Brush</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the brush tool&apos;s button</extracomment>
        <translation>Pędzel</translation>
    </message>
    <message>
        <source>Paint</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of the brush tool&apos;s button</extracomment>
        <translation>Maluj</translation>
    </message>
    <message>
        <source>Paint (B)</source>
        <comment>status tip</comment>
        <extracomment>Status tip of the brush tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Maluj (B)</translation>
    </message>
    <message>
        <source>Fill</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the fill tool&apos;s button</extracomment>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>Fill (F)</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of a drawing tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Wypełnienie (F)</translation>
    </message>
    <message>
        <source>Line</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the line tool&apos;s button</extracomment>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Line (L)</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of a drawing tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Linia (L)</translation>
    </message>
    <message>
        <source>Pencil</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the pencil tool&apos;s button</extracomment>
        <translation>Ołówek</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of the pencil tool&apos;s button</extracomment>
        <translation>Rysuj</translation>
    </message>
    <message>
        <source>Draw (P)</source>
        <comment>status tip</comment>
        <extracomment>Status tip of the pencil tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Rysuj (P)</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the rectangle tool&apos;s button</extracomment>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Rectangle (R)</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of a drawing tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Prostokąt (R)</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>tool name</comment>
        <extracomment>Name read by screen readers for the Select tool&apos;s button</extracomment>
        <translation>Zaznaczenie</translation>
    </message>
    <message>
        <source>Select (S)</source>
        <comment>tool tip</comment>
        <extracomment>Tool tip of a drawing tool&apos;s button; the letter in brackets is the tool&apos;s key and stays as it is</extracomment>
        <translation>Zaznaczenie (S)</translation>
    </message>
</context>
<context>
    <name>THistoryPanel</name>
    <message>
        <source>History</source>
        <extracomment>Title of the panel listing the edit steps</extracomment>
        <translation>Historia</translation>
    </message>
    <message>
        <source>As opened</source>
        <extracomment>First entry of the History panel: the adventure as it was opened or made</extracomment>
        <translation>Stan po otwarciu</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <extracomment>View menu item; its &amp;-letter must be unique in the View menu</extracomment>
        <translation>&amp;Historia</translation>
    </message>
</context>
<context>
    <name>TLevelSettingsPage</name>
    <message>
        <source> Level title : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Tytuł poziomu : </translation>
    </message>
    <message>
        <source> Level type : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Typ poziomu : </translation>
    </message>
    <message>
        <source>Normal level</source>
        <extracomment>A level type</extracomment>
        <translation>Zwykły poziom</translation>
    </message>
    <message>
        <source>Bonus level</source>
        <extracomment>A level type: the goal is a time, not a number of lines</extracomment>
        <translation>Poziom bonusowy</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>How much of a speciality or of letters a level has</extracomment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>How much of a speciality or of letters a level has</extracomment>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>How much of a speciality or of letters a level has</extracomment>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>How much of a speciality or of letters a level has</extracomment>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source> Level speciality manager : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Zarządzanie specjalnością : </translation>
    </message>
    <message>
        <source> Specialitys : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon. The English text is exact, typo included</extracomment>
        <translation> Specjalności : </translation>
    </message>
    <message>
        <source> Level letter manager : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Zarządzanie literami : </translation>
    </message>
    <message>
        <source> Letter appearance : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Pojawianie się liter : </translation>
    </message>
    <message>
        <source> Basic level settings : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Podstawowe ustawienia poziomu : </translation>
    </message>
    <message>
        <source>Start speed :</source>
        <extracomment>Label of the game&apos;s speed at the level&apos;s start</extracomment>
        <translation>Prędkość pocz. :</translation>
    </message>
    <message>
        <source>End speed :</source>
        <extracomment>Label of the game&apos;s speed at the level&apos;s end</extracomment>
        <translation>Prędkość końcowa :</translation>
    </message>
    <message>
        <source> Next el. : </source>
        <extracomment>Group caption: how many next elements the game shows ahead; its room is narrow. Keep the spaces around it and before the colon</extracomment>
        <translation> Nast. el. : </translation>
    </message>
    <message>
        <source>Increase game speed every                        lines.</source>
        <extracomment>One line with a number box in its gap, which starts after the text &quot;Increase game speed every &quot; (translated alike just below); keep the twenty-four spaces of the gap</extracomment>
        <translation>Zwiększaj prędkość gry co                        linii.</translation>
    </message>
    <message>
        <source>Increase game speed every </source>
        <extracomment>The start of &quot;Increase game speed every lines.&quot; up to its gap, with the space before it</extracomment>
        <translation>Zwiększaj prędkość gry co </translation>
    </message>
    <message>
        <source> Finish level settings : </source>
        <extracomment>Group caption; keep the spaces around it and before the colon</extracomment>
        <translation> Ustawienia ukończenia poziomu : </translation>
    </message>
    <message>
        <source>Lines to finish level :</source>
        <extracomment>Label of the goal of a normal level</extracomment>
        <translation>Linie do ukończenia poziomu :</translation>
    </message>
    <message>
        <source>Edit level title</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Edycja tytułu poziomu</translation>
    </message>
    <message>
        <source>Set level type</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Ustawienie typu poziomu</translation>
    </message>
    <message>
        <source>Seconds to finish level :</source>
        <translation>Sekundy do ukończenia poziomu :</translation>
    </message>
    <message>
        <source>Set speciality</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Ustawienie specjalności</translation>
    </message>
    <message>
        <source>Set letter appearance</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Ustawienie pojawiania się liter</translation>
    </message>
    <message>
        <source>Set start speed</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Ustawienie prędkości początkowej</translation>
    </message>
    <message>
        <source>Set end speed</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Ustawienie prędkości końcowej</translation>
    </message>
    <message>
        <source>Set next elements</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Ustawienie następnych elementów</translation>
    </message>
    <message>
        <source>Edit speed increase</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Edycja przyspieszania</translation>
    </message>
    <message>
        <source>Edit lines to finish</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Edycja linii do ukończenia</translation>
    </message>
    <message>
        <source>Edit seconds to finish</source>
        <extracomment>Step name in the History panel and Edit &gt; Undo</extracomment>
        <translation>Edycja sekund do ukończenia</translation>
    </message>
</context>
<context>
    <name>TLevelsController</name>
    <message>
        <source>Levels</source>
        <extracomment>Caption of the dock panel listing the adventure&apos;s levels.</extracomment>
        <translation>Poziomy</translation>
    </message>
    <message numerus="yes">
        <source>%n levels selected</source>
        <extracomment>Status bar; shown only when more than one level is selected.</extracomment>
        <translation>
            <numerusform>Zaznaczono %n poziom</numerusform>
            <numerusform>Zaznaczono %n poziomy</numerusform>
            <numerusform>Zaznaczono %n poziomów</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>Main menu; its mnemonic must differ from the other main menus&apos;.</extracomment>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Levels panel</source>
        <extracomment>View menu item; its mnemonic must differ from the others in the View menu.</extracomment>
        <translation>Panel po&amp;ziomów</translation>
    </message>
    <message>
        <source>&amp;Previous level</source>
        <extracomment>View menu item</extracomment>
        <translation>&amp;Poprzedni poziom</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>View menu item</extracomment>
        <translation>&amp;Następny poziom</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <extracomment>Main menu; its mnemonic must differ from the other main menus&apos;.</extracomment>
        <translation>Po&amp;ziom</translation>
    </message>
    <message>
        <source>&amp;Insert empty level before</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>&amp;Wstaw pusty poziom przed</translation>
    </message>
    <message>
        <source>&amp;Duplicate level</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>&amp;Duplikuj poziom</translation>
    </message>
    <message>
        <source>De&amp;lete level</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>&amp;Usuń poziom</translation>
    </message>
    <message>
        <source>Move level &amp;up</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>Przesuń poziom w&amp;yżej</translation>
    </message>
    <message>
        <source>Move level do&amp;wn</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>Przesuń poziom &amp;niżej</translation>
    </message>
    <message>
        <source>&amp;Change selected levels...</source>
        <extracomment>Level menu item; mnemonics unique within the Level menu.</extracomment>
        <translation>&amp;Zmień zaznaczone poziomy...</translation>
    </message>
    <message>
        <source>1 level would stop a Save.</source>
        <translation>1 poziom zablokowałby zapis.</translation>
    </message>
    <message numerus="yes">
        <source>%n levels would stop a Save.</source>
        <extracomment>%n is the number of levels (more than one) whose checks fail.</extracomment>
        <translation>
            <numerusform>%n poziom zablokowałby zapis.</numerusform>
            <numerusform>%n poziomy zablokowałyby zapis.</numerusform>
            <numerusform>%n poziomów zablokowałoby zapis.</numerusform>
        </translation>
    </message>
    <message>
        <source>The adventure would save cleanly.</source>
        <translation>Przygoda zapisałaby się bez problemów.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message dialog.</extracomment>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Adventure number of levels must be between 1 and 100!</source>
        <extracomment>Exact text of the check Save makes on the Adventure tab&apos;s number of levels.</extracomment>
        <translation>Liczba poziomów przygody musi wynosić od 1 do 100!</translation>
    </message>
    <message>
        <source>Level %1 is not one of the adventure&apos;s %2 levels.</source>
        <extracomment>%1 is the level on show, %2 the number of levels of the adventure.</extracomment>
        <translation>Poziomu %1 nie ma wśród %2 poziomów przygody.</translation>
    </message>
    <message>
        <source>The adventure already holds 100 levels: there is no room for another.</source>
        <translation>Przygoda ma już 100 poziomów: nie ma miejsca na kolejny.</translation>
    </message>
    <message>
        <source>The adventure holds %1 levels: there is no room for %2 more.</source>
        <extracomment>%1 is the number of levels the adventure holds, %2 how many more were asked for.</extracomment>
        <translation>Przygoda ma %1 poziomów: nie ma miejsca na %2 więcej.</translation>
    </message>
    <message>
        <source>Insert empty level</source>
        <translation>Wstawienie pustego poziomu</translation>
    </message>
    <message>
        <source>Duplicate level</source>
        <translation>Duplikowanie poziomu</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n levels</source>
        <extracomment>Undo step; %n (more than one) is the number of levels duplicated.</extracomment>
        <translation>
            <numerusform>Duplikowanie %n poziomu</numerusform>
            <numerusform>Duplikowanie %n poziomów</numerusform>
            <numerusform>Duplikowanie %n poziomów</numerusform>
        </translation>
    </message>
    <message>
        <source>An adventure needs at least one level: its only level cannot be deleted.</source>
        <translation>Przygoda potrzebuje co najmniej jednego poziomu: jej jedynego poziomu nie można usunąć.</translation>
    </message>
    <message>
        <source>You are about to delete level %1. Do you wish to proceed?</source>
        <extracomment>%1 is the number of the level to delete.</extracomment>
        <translation>Za chwilę poziom %1 zostanie usunięty. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>An adventure needs at least one level: all of its %1 levels cannot be deleted.</source>
        <extracomment>%1 is the number of levels of the adventure (more than one).</extracomment>
        <translation>Przygoda potrzebuje co najmniej jednego poziomu: nie można usunąć wszystkich jej poziomów (%1).</translation>
    </message>
    <message>
        <source>You are about to delete levels %1. Do you wish to proceed?</source>
        <extracomment>%1 is a list of level numbers, such as &quot;1, 3 and 5 to 7&quot;.</extracomment>
        <translation>Za chwilę poziomy %1 zostaną usunięte. Czy chcesz kontynuować?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n levels</source>
        <extracomment>Undo step; %n (more than one) is the number of levels deleted.</extracomment>
        <translation>
            <numerusform>Usunięcie %n poziomu</numerusform>
            <numerusform>Usunięcie %n poziomów</numerusform>
            <numerusform>Usunięcie %n poziomów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n levels</source>
        <extracomment>Undo step; %n (more than one) is the number of levels moved.</extracomment>
        <translation>
            <numerusform>Przeniesienie %n poziomu</numerusform>
            <numerusform>Przeniesienie %n poziomów</numerusform>
            <numerusform>Przeniesienie %n poziomów</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no level.</source>
        <translation>Schowek nie zawiera poziomu.</translation>
    </message>
    <message>
        <source>The clipboard holds no level that can be pasted: %1.</source>
        <extracomment>%1 says what is wrong with the clipboard&apos;s text.</extracomment>
        <translation>Schowek nie zawiera poziomu, który można wkleić: %1.</translation>
    </message>
    <message>
        <source>Paste level</source>
        <extracomment>Undo step.</extracomment>
        <translation>Wklejenie poziomu</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n levels</source>
        <extracomment>Undo step; %n is the number of levels pasted.</extracomment>
        <translation>
            <numerusform>Wklejenie %n poziomu</numerusform>
            <numerusform>Wklejenie %n poziomów</numerusform>
            <numerusform>Wklejenie %n poziomów</numerusform>
        </translation>
    </message>
    <message>
        <source>Change level %1</source>
        <extracomment>Undo step; %1 is the number of the level changed.</extracomment>
        <translation>Zmiana poziomu %1</translation>
    </message>
    <message numerus="yes">
        <source>Change %n levels</source>
        <extracomment>Undo step; %n (more than one) is the number of levels changed.</extracomment>
        <translation>
            <numerusform>Zmiana %n poziomu</numerusform>
            <numerusform>Zmiana %n poziomów</numerusform>
            <numerusform>Zmiana %n poziomów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLevelsPanel</name>
    <message numerus="yes">
        <source>%1  (%n found)</source>
        <extracomment>A level&apos;s number and title (%1) and how many cells a search found in it (%n).</extracomment>
        <translation>
            <numerusform>%1  (znaleziono %n)</numerusform>
            <numerusform>%1  (znaleziono %n)</numerusform>
            <numerusform>%1  (znaleziono %n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMessageDialog</name>
    <message>
        <source>Show &amp;changes</source>
        <extracomment>Opens the list of changes; mnemonic unique among the question&apos;s buttons, and the same letter as &quot;Hide &amp;changes&quot;.</extracomment>
        <translation>Pokaż &amp;zmiany</translation>
    </message>
    <message>
        <source>Hide &amp;changes</source>
        <extracomment>Closes the list of changes; mnemonic unique among the question&apos;s buttons.</extracomment>
        <translation>Ukryj &amp;zmiany</translation>
    </message>
</context>
<context>
    <name>TOverviewChart</name>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>%1 chart</source>
        <extracomment>Accessible name of the chart; %1 is its caption, the column charted.</extracomment>
        <translation>Wykres: %1</translation>
    </message>
    <message>
        <source>%1; far out: level %2</source>
        <extracomment>Status line over the chart: %1 says a level&apos;s value, %2 is the one level whose value is off the scale.</extracomment>
        <translation>%1; odstaje: poziom %2</translation>
    </message>
    <message>
        <source>%1; far out: levels %2</source>
        <extracomment>Status line over the chart: %1 says a level&apos;s value, %2 lists the levels whose values are off the scale.</extracomment>
        <translation>%1; odstają: poziomy %2</translation>
    </message>
</context>
<context>
    <name>TOverviewController</name>
    <message>
        <source>Adventure overview</source>
        <translation>Przegląd przygody</translation>
    </message>
    <message>
        <source>Figures of every level</source>
        <translation>Dane wszystkich poziomów</translation>
    </message>
    <message>
        <source>C&amp;hart of:</source>
        <extracomment>Label of the list of columns to chart; mnemonic unique in the overview panel.</extracomment>
        <translation>&amp;Wykres dla:</translation>
    </message>
    <message>
        <source>Chart of</source>
        <translation>Wykres dla</translation>
    </message>
    <message>
        <source>Adventure &amp;overview</source>
        <extracomment>View menu item; mnemonics unique within the View menu.</extracomment>
        <translation>Przegląd przy&amp;gody</translation>
    </message>
</context>
<context>
    <name>TOvikMain</name>
    <message>
        <source>New</source>
        <extracomment>Names read by screen readers for the toolbar&apos;s buttons, the level selector and the levels panel
----------
Tool tip of the toolbar&apos;s New button</extracomment>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Tool tip of the toolbar&apos;s Open button</extracomment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Tool tip of the toolbar&apos;s Close button</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Tool tip of the toolbar&apos;s Save button</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Tool tip of the toolbar&apos;s Exit button</extracomment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>Levels of the adventure</source>
        <translation>Poziomy przygody</translation>
    </message>
    <message>
        <source>Adventure title</source>
        <extracomment>Names read by screen readers for the controls of the tabs</extracomment>
        <translation>Tytuł przygody</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>Number of levels</source>
        <translation>Liczba poziomów</translation>
    </message>
    <message>
        <source>Copy level number</source>
        <translation>Numer kopiowanego poziomu</translation>
    </message>
    <message>
        <source>to level number</source>
        <translation>do poziomu numer</translation>
    </message>
    <message>
        <source>Copy level</source>
        <extracomment>Edit menu item: copies the level on show to the clipboard</extracomment>
        <translation>Kopiuj poziom</translation>
    </message>
    <message>
        <source>Level title</source>
        <translation>Tytuł poziomu</translation>
    </message>
    <message>
        <source>Start speed</source>
        <translation>Prędkość początkowa</translation>
    </message>
    <message>
        <source>End speed</source>
        <translation>Prędkość końcowa</translation>
    </message>
    <message>
        <source>Next elements shown</source>
        <translation>Pokazywane następne elementy</translation>
    </message>
    <message>
        <source>Increase game speed every so many lines</source>
        <translation>Zwiększaj prędkość gry co tyle linii</translation>
    </message>
    <message>
        <source>Lines to finish level</source>
        <translation>Linie do ukończenia poziomu</translation>
    </message>
    <message>
        <source>Seconds to finish level</source>
        <translation>Sekundy do ukończenia poziomu</translation>
    </message>
    <message>
        <source>Level grid</source>
        <translation>Siatka poziomu</translation>
    </message>
    <message>
        <source>Copy grid from level number</source>
        <translation>Kopiuj siatkę z poziomu numer</translation>
    </message>
    <message>
        <source>Copy grid from level</source>
        <translation>Kopiuj siatkę z poziomu</translation>
    </message>
    <message>
        <source>Parts of the adventure</source>
        <extracomment>Name read by screen readers for the row of tabs</extracomment>
        <translation>Części przygody</translation>
    </message>
    <message>
        <source>Speciality</source>
        <extracomment>Name read by screen readers for the speciality choice (None, Low, Medium, High)</extracomment>
        <translation>Specjalność</translation>
    </message>
    <message>
        <source>P1 source</source>
        <extracomment>A draw item&apos;s name, for the legend&apos;s swatch of the level&apos;s source</extracomment>
        <translation>Źródło P1</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <extracomment>Name read by screen readers for a swatch of the legend: %1 is the draw item&apos;s name</extracomment>
        <translation>Kolor: %1</translation>
    </message>
    <message>
        <source>Cu&amp;t cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>W&amp;ytnij komórki</translation>
    </message>
    <message>
        <source>&amp;Copy cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Kopiuj komórki</translation>
    </message>
    <message>
        <source>&amp;Paste cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Wklej komórki</translation>
    </message>
    <message>
        <source>&amp;Delete cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Usuń komórki</translation>
    </message>
    <message>
        <source>Select a&amp;ll cells</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Zaznacz wszystkie ko&amp;mórki</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Odbij w poziomie</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>Odbij w pio&amp;nie</translation>
    </message>
    <message>
        <source>R&amp;otate clockwise</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>O&amp;bróć w prawo</translation>
    </message>
    <message>
        <source>&amp;Find and replace cells...</source>
        <extracomment>Edit menu item; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Znajdź i zamień komórki...</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program. Compare the open adventure with the file on disk, or with another file?</source>
        <extracomment>%1 is the open adventure&apos;s file name</extracomment>
        <translation>Plik %1 został zmieniony przez inny program. Porównać otwartą przygodę z plikiem na dysku czy z innym plikiem?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Caption of a question</extracomment>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>The &amp;file on disk</source>
        <extracomment>Button of the compare question; the &amp;-letters of its three buttons must differ</extracomment>
        <translation>&amp;Plik na dysku</translation>
    </message>
    <message>
        <source>&amp;Another file...</source>
        <extracomment>Button of the compare question; the &amp;-letters of its three buttons must differ</extracomment>
        <translation>&amp;Inny plik...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the compare question</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Compare with Zindra Adventure</source>
        <extracomment>Title of the file dialog of File &gt; Compare with</extracomment>
        <translation>Porównaj z przygodą Zindra</translation>
    </message>
    <message>
        <source>Zindra Adventure Files (*.zdv)</source>
        <extracomment>File dialog filter; keep &quot;(*.zdv)&quot; as it is</extracomment>
        <translation>Pliki przygód Zindra (*.zdv)</translation>
    </message>
    <message>
        <source>Cannot compare with %1: %2.</source>
        <extracomment>%1 is a file name, %2 why it could not be read</extracomment>
        <translation>Nie można porównać z %1: %2.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message</extracomment>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button of a message; its &amp;-letter must be unique in that message</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 (on disk)</source>
        <extracomment>Names the other side of a comparison: %1 is the open adventure&apos;s own file, as it is on disk now</extracomment>
        <translation>%1 (na dysku)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit menu item, followed by the name of the step it undoes; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Edit menu item, followed by the name of the step it redoes; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Paste level</source>
        <extracomment>Edit menu item: pastes a copied level over the level on show</extracomment>
        <translation>Wklej poziom</translation>
    </message>
    <message>
        <source>You can not edit Level %1!<byte value="xd"/>First increase Advenure number of levels<byte value="xd"/>in the Adventure tab.</source>
        <extracomment>%1 is the level picked; keep the two line breaks (carriage returns). The English text is exact, typo included</extracomment>
        <translation>Nie można edytować poziomu %1!<byte value="xd"/>Najpierw zwiększ liczbę poziomów przygody<byte value="xd"/>na karcie Przygoda.</translation>
    </message>
    <message>
        <source>(Adventure saved.)</source>
        <extracomment>Notice on the toolbar, shown for a moment after a save</extracomment>
        <translation>(Przygoda zapisana.)</translation>
    </message>
    <message>
        <source>CURRENT LEVEL :</source>
        <extracomment>Label of the level selector on the toolbar; its room is narrow</extracomment>
        <translation>BIEŻĄCY POZIOM :</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar item; its &amp;-letter must be unique in the menu bar</extracomment>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>Zapi&amp;sz</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Co&amp;mpare with...</source>
        <extracomment>File menu item; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>Po&amp;równaj z...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu bar item; its &amp;-letter must be unique in the menu bar</extracomment>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar item; its &amp;-letter must be unique in the menu bar</extracomment>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>About OVIK</source>
        <extracomment>Help menu item; OVIK is the program&apos;s name</extracomment>
        <translation>O programie OVIK</translation>
    </message>
    <message>
        <source>Open Zindra Adventure</source>
        <extracomment>Title of the Open file dialog</extracomment>
        <translation>Otwórz przygodę Zindra</translation>
    </message>
    <message>
        <source>Save Zindra Adventure</source>
        <extracomment>Title of the Save as file dialog</extracomment>
        <translation>Zapisz przygodę Zindra</translation>
    </message>
    <message>
        <source>Zindra Adventure Level Editor - made by the OVIK developers</source>
        <extracomment>The window&apos;s title; OVIK is the program&apos;s name</extracomment>
        <translation>Edytor poziomów przygód Zindra - stworzony przez zespół OVIK</translation>
    </message>
    <message>
        <source>new adventure</source>
        <extracomment>In the window&apos;s title while the adventure has no file yet</extracomment>
        <translation>nowa przygoda</translation>
    </message>
    <message>
        <source>%1 - %2[*]</source>
        <extracomment>The window&apos;s title with an adventure open: %1 is the program&apos;s title, %2 the file&apos;s name (or &quot;new adventure&quot;); keep &quot;[*]&quot;, where the unsaved mark shows</extracomment>
        <translation>%1 - %2[*]</translation>
    </message>
    <message>
        <source>Adventure</source>
        <extracomment>Tab caption</extracomment>
        <translation>Przygoda</translation>
    </message>
    <message>
        <source>Level settings</source>
        <extracomment>Tab caption</extracomment>
        <translation>Ustawienia poziomu</translation>
    </message>
    <message>
        <source>Logical scheme</source>
        <extracomment>Tab caption: the level&apos;s grid</extracomment>
        <translation>Schemat logiczny</translation>
    </message>
    <message>
        <source> Elements</source>
        <extracomment>Tab caption; keep the leading space</extracomment>
        <translation> Elementy</translation>
    </message>
    <message>
        <source>Letters</source>
        <extracomment>Tab caption: the letter items of the game</extracomment>
        <translation>Litery</translation>
    </message>
    <message>
        <source>%1 [%2 on disk]</source>
        <extracomment>In the window&apos;s title: %1 is the file&apos;s name, %2 its size on disk (&quot;191,481 bytes&quot;)</extracomment>
        <translation>%1 [%2 na dysku]</translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <extracomment>Edit menu item: no cells selected any more; its &amp;-letter must be unique in the Edit menu</extracomment>
        <translation>O&amp;dznacz wszystko</translation>
    </message>
    <message>
        <source>Recover &amp;discarded work...</source>
        <extracomment>File menu item: work dropped in the last days (No to &quot;Save now?&quot;, Reload); its &amp;-letter must be unique in the File menu</extracomment>
        <translation>Odzyskaj odrzuconą &amp;pracę...</translation>
    </message>
    <message>
        <source>Reco&amp;ver...</source>
        <extracomment>File menu item: offers again the work a crash left that was put off with Later; its &amp;-letter must be unique in the File menu</extracomment>
        <translation>O&amp;dzyskaj...</translation>
    </message>
    <message>
        <source>%1 - %2 (read-only)[*]</source>
        <extracomment>The window&apos;s title with an adventure opened read-only: %1 is the program&apos;s title, %2 the file&apos;s name; keep &quot;[*]&quot;, where the unsaved mark shows</extracomment>
        <translation>%1 - %2 (tylko do odczytu)[*]</translation>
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
        <translation>Ostatnio &amp;używane</translation>
    </message>
    <message>
        <source>Clear list</source>
        <extracomment>Last item of File &gt; Open Recent: forgets the files listed</extracomment>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>The file %1 is no longer there; it was taken off the list.</source>
        <extracomment>%1 is the file name picked in File &gt; Open Recent</extracomment>
        <translation>Pliku %1 już nie ma; usunięto go z listy.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Caption of an error message</extracomment>
        <translation>Błąd</translation>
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
        <translation>%1 na poziomie %2</translation>
    </message>
</context>
<context>
    <name>TRecoveryKeeper</name>
    <message>
        <source>Crash recovery is off: no space left in %1</source>
        <extracomment>Status bar; %1 is the folder whose disk is full.</extracomment>
        <translation>Odzyskiwanie po awarii jest wyłączone: brak miejsca w %1</translation>
    </message>
    <message>
        <source>Crash recovery is off: %1 (%2)</source>
        <extracomment>Status bar; %1 is why copies cannot be written, %2 the folder they go to.</extracomment>
        <translation>Odzyskiwanie po awarii jest wyłączone: %1 (%2)</translation>
    </message>
    <message>
        <source>Crash recovery is on again</source>
        <translation>Odzyskiwanie po awarii jest znów włączone</translation>
    </message>
    <message>
        <source>the copy is incomplete</source>
        <extracomment>Why a recovery copy cannot be read; shown after its file name.</extracomment>
        <translation>kopia jest niekompletna</translation>
    </message>
    <message>
        <source>this is not a recovery copy</source>
        <extracomment>Why a recovery copy cannot be read; shown after its file name.</extracomment>
        <translation>to nie jest kopia do odzyskania</translation>
    </message>
    <message>
        <source>The lock %1 is ignored: %2.</source>
        <extracomment>Status bar; %1 is the lock file, %2 what is wrong with it.</extracomment>
        <translation>Pominięto blokadę %1: %2.</translation>
    </message>
    <message>
        <source>A save of %1 was interrupted, and the file is no longer there. Write back the content it had before that save?</source>
        <extracomment>%1 is the adventure file.</extracomment>
        <translation>Zapis %1 został przerwany, a pliku już nie ma. Zapisać z powrotem zawartość sprzed tego zapisu?</translation>
    </message>
    <message>
        <source>A save of %1 was interrupted before it ended: the file may hold part of the new content and part of the old. Put back the content it had before that save?</source>
        <extracomment>%1 is the adventure file.</extracomment>
        <translation>Zapis %1 został przerwany przed końcem: plik może zawierać część nowej i część starej zawartości. Przywrócić zawartość sprzed tego zapisu?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>&quot;Question&quot; is the dialog&apos;s title; the mnemonics of its answers are unique.
----------
Answers; the mnemonics are unique within the question.</extracomment>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>&amp;Put back</source>
        <translation>Przy&amp;wróć</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Później</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2.</source>
        <extracomment>%1 is the adventure file, %2 why it could not be written.</extracomment>
        <translation>Nie można przywrócić %1: %2.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of an error message.</extracomment>
        <translation>Błąd</translation>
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
        <translation>Nie można odczytać kopii do odzyskania pozostawionych przez edytory, które nie zostały poprawnie zamknięte:
%1
Odrzucić je?</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Zachowaj</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on a new adventure (last kept %1). Recover it?</source>
        <extracomment>%1 is when the copy was last written.</extracomment>
        <translation>Edytor, który nie został poprawnie zamknięty, pozostawił niezapisaną pracę nad nową przygodą (kopia z %1). Odzyskać ją?</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on the adventure %1 (last kept %2). Recover it?</source>
        <extracomment>%1 is the adventure file, %2 when the copy was last written.</extracomment>
        <translation>Edytor, który nie został poprawnie zamknięty, pozostawił niezapisaną pracę nad przygodą %1 (kopia z %2). Odzyskać ją?</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on a new adventure (last kept %1). Recover it? (Another copy was just recovered.)</source>
        <extracomment>%1 is when the copy was last written. Asked after another copy was recovered: only one can be.</extracomment>
        <translation>Edytor, który nie został poprawnie zamknięty, pozostawił niezapisaną pracę nad nową przygodą (kopia z %1). Odzyskać ją? (Inna kopia została właśnie odzyskana.)</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on the adventure %1 (last kept %2). Recover it? (Another copy was just recovered.)</source>
        <extracomment>%1 is the adventure file, %2 when the copy was last written. Asked after another copy was recovered: only one can be.</extracomment>
        <translation>Edytor, który nie został poprawnie zamknięty, pozostawił niezapisaną pracę nad przygodą %1 (kopia z %2). Odzyskać ją? (Inna kopia została właśnie odzyskana.)</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>Odzys&amp;kaj</translation>
    </message>
    <message>
        <source>The recovery copy was not discarded: it could not be kept aside (%1). It is offered again at the next start.</source>
        <extracomment>Status bar; %1 is why the copy could not be kept among the discarded work.</extracomment>
        <translation>Kopia do odzyskania nie została odrzucona: nie udało się jej odłożyć (%1). Zostanie zaproponowana ponownie przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>An editor that was not closed properly left unsaved work on the adventure %1 (last kept %2). Recover that work, or open the file as it is on disk? Opening the file keeps the work in File &gt; Recover discarded work; Later keeps it for File &gt; Recover.</source>
        <extracomment>%1 is the adventure file, %2 when the copy was last written.</extracomment>
        <translation>Edytor, który nie został poprawnie zamknięty, pozostawił niezapisaną pracę nad przygodą %1 (kopia z %2). Odzyskać tę pracę czy otworzyć plik w postaci zapisanej na dysku? Otwarcie pliku zachowa pracę w Plik &gt; Odzyskaj odrzuconą pracę; Później zachowa ją dla Plik &gt; Odzyskaj.</translation>
    </message>
    <message>
        <source>&amp;Open the file</source>
        <translation>&amp;Otwórz plik</translation>
    </message>
</context>
<context>
    <name>TToolController</name>
    <message>
        <source>Level %1</source>
        <extracomment>A part of the status line under the pointer; %1 is the level on show.</extracomment>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <extracomment>The cell under the pointer.</extracomment>
        <translation>kolumna %1, wiersz %2</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <extracomment>Accessible name of a grid cell; %3 says what the cell holds.</extracomment>
        <translation>kolumna %1, wiersz %2: %3</translation>
    </message>
</context>
<context>
    <name>TZoomController</name>
    <message>
        <source>Zoom &amp;in</source>
        <extracomment>View menu item; mnemonics unique within the View menu.</extracomment>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom o&amp;ut</source>
        <extracomment>View menu item</extracomment>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <extracomment>View menu item: zoom back to 100%.</extracomment>
        <translation>&amp;Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <extracomment>View menu item: the zoom that shows the whole grid.</extracomment>
        <translation>&amp;Dopasuj</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The zoom in the status bar; %1 is the percentage.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>Accessible name of the zoom shown in the status bar.</extracomment>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Fit to &amp;window</source>
        <extracomment>View menu item, ticked: the grid fits again whenever the window&apos;s size changes.</extracomment>
        <translation>Dopasowuj do &amp;okna</translation>
    </message>
</context>
<context>
    <name>WholeNumber</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is what was typed; exact English wording matters</extracomment>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
</context>
</TS>
