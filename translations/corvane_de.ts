<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Corvane Desktop Edition</source>
        <translation>Corvane Desktop-Ausgabe</translation>
    </message>
</context>
<context>
    <name>CellMapView</name>
    <message>
        <source>Cells of the strategy grid</source>
        <translation>Zellen der Strategietabelle</translation>
    </message>
</context>
<context>
    <name>CountDrillPage</name>
    <message>
        <source>Minus %1 (- then %1)</source>
        <translation>Minus %1 (- dann %1)</translation>
    </message>
    <message>
        <source>Plus %1 (%1)</source>
        <translation>Plus %1 (%1)</translation>
    </message>
    <message>
        <source>Half a point: click before the last digit (. or H)</source>
        <translation>Halber Punkt: vor der letzten Ziffer klicken (. oder H)</translation>
    </message>
    <message>
        <source>half</source>
        <translation>halb</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>plus %1</source>
        <translation>plus %1</translation>
    </message>
</context>
<context>
    <name>DeckOptionsDialog</name>
    <message>
        <source>Deck Mode Options</source>
        <translation>Optionen des Deck-Modus</translation>
    </message>
    <message>
        <source> decks</source>
        <translation> Decks</translation>
    </message>
    <message>
        <source>&amp;Shoe:</source>
        <translation>&amp;Shoe:</translation>
    </message>
    <message>
        <source>A &amp;random shoe of 1 to 8 decks each time</source>
        <translation>Jedes Mal ein &amp;zufälliger Shoe mit 1 bis 8 Decks</translation>
    </message>
    <message>
        <source>Decks remaining to the &amp;nearest:</source>
        <translation>Restliche Decks &amp;gerundet auf:</translation>
    </message>
    <message>
        <source>Show a running count and ask the &amp;true count</source>
        <translation>Running Count zeigen und nach dem &amp;True Count fragen</translation>
    </message>
    <message>
        <source>&amp;Divide by:</source>
        <translation>&amp;Teilen durch:</translation>
    </message>
    <message>
        <source>R&amp;ounding:</source>
        <translation>R&amp;unden:</translation>
    </message>
    <message>
        <source>T&amp;imed</source>
        <translation>Mit &amp;Zeitlimit</translation>
    </message>
    <message>
        <source> s per question</source>
        <translation> s pro Frage</translation>
    </message>
</context>
<context>
    <name>DeckStatsDialog</name>
    <message>
        <source>Deck Mode Statistics</source>
        <translation>Statistik des Deck-Modus</translation>
    </message>
    <message>
        <source>C&amp;lear statistics</source>
        <translation>Statistik &amp;löschen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Decks remaining&lt;/b&gt;</source>
        <translation>&lt;b&gt;Restliche Decks&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Mean error</source>
        <translation>Mittlerer Fehler</translation>
    </message>
    <message>
        <source>%1 decks</source>
        <translation>%1 Decks</translation>
    </message>
    <message>
        <source>&lt;b&gt;True count&lt;/b&gt;</source>
        <translation>&lt;b&gt;True Count&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timed out&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zeit abgelaufen&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>DeckWindow</name>
    <message>
        <source>%1 deck</source>
        <translation>%1 Deck</translation>
    </message>
    <message>
        <source>%1 decks</source>
        <translation>%1 Decks</translation>
    </message>
    <message>
        <source>&amp;Decks remaining:</source>
        <translation>Restliche &amp;Decks:</translation>
    </message>
    <message>
        <source>&amp;True count:</source>
        <translation>&amp;True Count:</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation>&amp;Antworten</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>%1-deck shoe</source>
        <translation>Shoe mit %1 Decks</translation>
    </message>
    <message>
        <source>Running count: %1</source>
        <translation>Running Count: %1</translation>
    </message>
    <message>
        <source>How many decks are left, and what is the true count? (%1, divide by %2, %3)</source>
        <translation>Wie viele Decks sind noch übrig, und wie hoch ist der True Count? (auf %1 genau, geteilt durch %2, %3)</translation>
    </message>
    <message>
        <source>How many decks are left? (to the %1)</source>
        <translation>Wie viele Decks sind noch übrig? (auf %1 genau)</translation>
    </message>
    <message>
        <source>Time left: %1 s</source>
        <translation>Restzeit: %1 s</translation>
    </message>
    <message>
        <source>Enter the decks remaining as a number from 0 to 8, such as 3.5 or 2.25.</source>
        <translation>Geben Sie die restlichen Decks als Zahl von 0 bis 8 ein, etwa 3.5 oder 2.25.</translation>
    </message>
    <message>
        <source>Enter the true count as a whole number, such as +2, 0 or -3.</source>
        <translation>Geben Sie den True Count als ganze Zahl ein, etwa +2, 0 oder -3.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Die Zeit ist abgelaufen.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Falsch.</translation>
    </message>
    <message>
        <source>%1 Decks remaining: %2 (%3 cards left, %4 decks exactly)</source>
        <translation>%1 Restliche Decks: %2 (%3 Karten übrig, genau %4 Decks)</translation>
    </message>
    <message>
        <source>; you were off by %1 decks.</source>
        <translation>; Sie lagen %1 Decks daneben.</translation>
    </message>
    <message>
        <source>%1 True count: %2 (%3 ÷ %4, %5)</source>
        <translation>%1 True Count: %2 (%3 ÷ %4, %5)</translation>
    </message>
    <message>
        <source>; you were off by %1.</source>
        <translation>; Sie lagen %1 daneben.</translation>
    </message>
    <message>
        <source>e.g. 3.5</source>
        <translation>z. B. 3.5</translation>
    </message>
    <message>
        <source>e.g. +2</source>
        <translation>z. B. +2</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Hi&amp;lfe</translation>
    </message>
</context>
<context>
    <name>HandDrillPage</name>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Next hand</source>
        <translation>Nächste Hand</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Deal the next hand (Space)</source>
        <translation>Die nächste Hand geben (Leertaste)</translation>
    </message>
    <message>
        <source>Skip this hand without grading it (Space)</source>
        <translation>Diese Hand ohne Bewertung überspringen (Leertaste)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Corvane Help</source>
        <translation>Corvane-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The practice history is not open.</source>
        <translation>Der Übungsverlauf ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The practice history could not be read (%1).</source>
        <translation>Der Übungsverlauf konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>Corvane goes on without recording answers until it is started again.</source>
        <translation>Corvane läuft weiter, zeichnet aber bis zum nächsten Start keine Antworten auf.</translation>
    </message>
    <message>
        <source>The practice history %1 was damaged and could not be read. It has been moved aside as &quot;%2&quot;, and a new, empty history has been started.</source>
        <translation>Der Übungsverlauf %1 war beschädigt und konnte nicht gelesen werden. Er wurde als „%2“ beiseitegelegt, und ein neuer, leerer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>The practice history %1 is in use by another program. </source>
        <translation>Der Übungsverlauf %1 wird von einem anderen Programm verwendet. </translation>
    </message>
    <message>
        <source>The practice history %1 was written by a newer version of Corvane. It has been left as it is. </source>
        <translation>Der Übungsverlauf %1 wurde von einer neueren Version von Corvane geschrieben. Er wurde unverändert gelassen. </translation>
    </message>
    <message>
        <source>The practice history %1 could not be written: the disk is full. </source>
        <translation>Der Übungsverlauf %1 konnte nicht geschrieben werden: Der Datenträger ist voll. </translation>
    </message>
    <message>
        <source>The practice history %1 could not be opened (%2). </source>
        <translation>Der Übungsverlauf %1 konnte nicht geöffnet werden (%2). </translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>another program holds it</source>
        <translation>ein anderes Programm verwendet ihn</translation>
    </message>
    <message>
        <source>An answer could not be added to the practice history %1 (%2). Drilling goes on, and later answers are still recorded where they can be; this message is not shown again until Corvane is started again.</source>
        <translation>Eine Antwort konnte dem Übungsverlauf %1 nicht hinzugefügt werden (%2). Das Training geht weiter, und spätere Antworten werden aufgezeichnet, wo es möglich ist; diese Meldung erscheint erst nach einem Neustart von Corvane wieder.</translation>
    </message>
    <message>
        <source>A new practice history could not be started (%1).</source>
        <translation>Ein neuer Übungsverlauf konnte nicht begonnen werden (%1).</translation>
    </message>
</context>
<context>
    <name>IDD_DRILL</name>
    <message>
        <source>Drill Mode</source>
        <translation>Drill-Modus</translation>
    </message>
    <message>
        <source>Dealer&apos;s
Hand</source>
        <translation>Hand des
Dealers</translation>
    </message>
    <message>
        <source>Player&apos;s
Hand</source>
        <translation>Hand des
Spielers</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Insure?</source>
        <translation>Versichern?</translation>
    </message>
    <message>
        <source>Take insurance (key I)</source>
        <translation>Versicherung nehmen (Taste I)</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Surrender (key R)</source>
        <translation>Aufgeben (Taste R)</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Skip this hand without grading it (Space)</source>
        <translation>Diese Hand ohne Bewertung überspringen (Leertaste)</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Hit (key H)</source>
        <translation>Karte (Taste H)</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Stehen</translation>
    </message>
    <message>
        <source>Stand (key S)</source>
        <translation>Stehen (Taste S)</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Double down (key D)</source>
        <translation>Verdoppeln (Taste D)</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Split (key P)</source>
        <translation>Teilen (Taste P)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
</context>
<context>
    <name>ID_WINACTIONTABLE</name>
    <message>
        <source>Select Action table</source>
        <translation>Aktionstabelle wählen</translation>
    </message>
    <message>
        <source>Use action table in Drill mode</source>
        <translation>Aktionstabelle im Drill-Modus verwenden</translation>
    </message>
    <message>
        <source>Select the action table to use:</source>
        <translation>Wählen Sie die zu verwendende Aktionstabelle:</translation>
    </message>
    <message>
        <source>Rename table...</source>
        <translation>Tabelle umbenennen...</translation>
    </message>
    <message>
        <source>New table</source>
        <translation>Neue Tabelle</translation>
    </message>
    <message>
        <source>Delete table</source>
        <translation>Tabelle löschen</translation>
    </message>
    <message>
        <source>Reset table...</source>
        <translation>Tabelle zurücksetzen...</translation>
    </message>
    <message>
        <source>New from rules...</source>
        <translation>Neu aus Regeln...</translation>
    </message>
    <message>
        <source>Compute the basic strategy of the rules you choose and add it as a new table</source>
        <translation>Die Grundstrategie der gewählten Regeln berechnen und als neue Tabelle hinzufügen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Action table</source>
        <translation>Aktionstabelle</translation>
    </message>
</context>
<context>
    <name>ID_WINCOUNT</name>
    <message>
        <source>Count Mode</source>
        <translation>Count-Modus</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Stats...</source>
        <translation>Statistik...</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>½</source>
        <translation>½</translation>
    </message>
</context>
<context>
    <name>ID_WINCOUNTSTATS</name>
    <message>
        <source>Count Statistics</source>
        <translation>Count-Statistik</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>System:</translation>
    </message>
    <message>
        <source>Testing for:</source>
        <translation>Geprüft wird:</translation>
    </message>
    <message>
        <source># decks/cards:</source>
        <translation>Anzahl Decks/Karten:</translation>
    </message>
    <message>
        <source>Run through:</source>
        <translation>Durchlauf:</translation>
    </message>
    <message>
        <source>Cards out/left:</source>
        <translation>Karten gespielt/übrig:</translation>
    </message>
    <message>
        <source>Run count:</source>
        <translation>Running Count:</translation>
    </message>
    <message>
        <source>Displayed count:</source>
        <translation>Angezeigter Count:</translation>
    </message>
    <message>
        <source>System count:</source>
        <translation>System-Count:</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Total time:</source>
        <translation>Gesamtzeit:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Repeat same test</source>
        <translation>Gleichen Test wiederholen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Testing for</source>
        <translation>Geprüft wird</translation>
    </message>
    <message>
        <source>Decks and cards</source>
        <translation>Decks und Karten</translation>
    </message>
    <message>
        <source>Run through</source>
        <translation>Durchlauf</translation>
    </message>
    <message>
        <source>Cards out and left</source>
        <translation>Karten gespielt und übrig</translation>
    </message>
    <message>
        <source>Running count</source>
        <translation>Running Count</translation>
    </message>
    <message>
        <source>Displayed count</source>
        <translation>Angezeigter Count</translation>
    </message>
    <message>
        <source>System count</source>
        <translation>System-Count</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Gesamtzeit</translation>
    </message>
</context>
<context>
    <name>ID_WINCOUNT_OPTIONS</name>
    <message>
        <source>Count Options</source>
        <translation>Count-Optionen</translation>
    </message>
    <message>
        <source># of cards displayed:</source>
        <translation>Angezeigte Karten:</translation>
    </message>
    <message>
        <source># of decks:</source>
        <translation>Anzahl Decks:</translation>
    </message>
    <message>
        <source>Run through:</source>
        <translation>Durchlauf:</translation>
    </message>
    <message>
        <source>Test for:</source>
        <translation>Prüfen auf:</translation>
    </message>
    <message>
        <source>Display format:</source>
        <translation>Anzeigeformat:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Verzögerung:</translation>
    </message>
    <message>
        <source>Test bet sizes</source>
        <translation>Einsatzhöhen prüfen</translation>
    </message>
    <message>
        <source>Stop on errors</source>
        <translation>Bei Fehlern anhalten</translation>
    </message>
    <message>
        <source>Count system:</source>
        <translation>Zählsystem:</translation>
    </message>
    <message>
        <source>New system...</source>
        <translation>Neues System...</translation>
    </message>
    <message>
        <source>Edit system...</source>
        <translation>System bearbeiten...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Number of cards displayed</source>
        <translation>Anzahl angezeigter Karten</translation>
    </message>
    <message>
        <source>Number of decks</source>
        <translation>Anzahl Decks</translation>
    </message>
    <message>
        <source>Run through</source>
        <translation>Durchlauf</translation>
    </message>
    <message>
        <source>Test for</source>
        <translation>Prüfen auf</translation>
    </message>
    <message>
        <source>Display format</source>
        <translation>Anzeigeformat</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Count system</source>
        <translation>Zählsystem</translation>
    </message>
</context>
<context>
    <name>ID_WINDECKDATA</name>
    <message>
        <source>Deck Data</source>
        <translation>Deck-Daten</translation>
    </message>
    <message>
        <source>Decks:</source>
        <translation>Decks:</translation>
    </message>
    <message>
        <source>IRC:</source>
        <translation>IRC:</translation>
    </message>
    <message>
        <source>Insure at count &gt;=:</source>
        <translation>Versichern bei Count &gt;=:</translation>
    </message>
    <message>
        <source>Bet ramp:</source>
        <translation>Einsatzstaffel:</translation>
    </message>
    <message>
        <source>&gt;=</source>
        <translation>&gt;=</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Decks</translation>
    </message>
    <message>
        <source>IRC</source>
        <translation>IRC</translation>
    </message>
    <message>
        <source>Insure at count at least</source>
        <translation>Versichern ab Count</translation>
    </message>
    <message>
        <source>Bet ramp row 1 count</source>
        <translation>Einsatzstaffel, Zeile 1, Count</translation>
    </message>
    <message>
        <source>Bet ramp row 1 bet</source>
        <translation>Einsatzstaffel, Zeile 1, Einsatz</translation>
    </message>
    <message>
        <source>Bet ramp row 2 count</source>
        <translation>Einsatzstaffel, Zeile 2, Count</translation>
    </message>
    <message>
        <source>Bet ramp row 2 bet</source>
        <translation>Einsatzstaffel, Zeile 2, Einsatz</translation>
    </message>
    <message>
        <source>Bet ramp row 3 count</source>
        <translation>Einsatzstaffel, Zeile 3, Count</translation>
    </message>
    <message>
        <source>Bet ramp row 3 bet</source>
        <translation>Einsatzstaffel, Zeile 3, Einsatz</translation>
    </message>
    <message>
        <source>Bet ramp row 4 count</source>
        <translation>Einsatzstaffel, Zeile 4, Count</translation>
    </message>
    <message>
        <source>Bet ramp row 4 bet</source>
        <translation>Einsatzstaffel, Zeile 4, Einsatz</translation>
    </message>
    <message>
        <source>Bet ramp row 5 count</source>
        <translation>Einsatzstaffel, Zeile 5, Count</translation>
    </message>
    <message>
        <source>Bet ramp row 5 bet</source>
        <translation>Einsatzstaffel, Zeile 5, Einsatz</translation>
    </message>
    <message>
        <source>Bet ramp row 6 count</source>
        <translation>Einsatzstaffel, Zeile 6, Count</translation>
    </message>
    <message>
        <source>Bet ramp row 6 bet</source>
        <translation>Einsatzstaffel, Zeile 6, Einsatz</translation>
    </message>
    <message>
        <source>Bet ramp row 7 count</source>
        <translation>Einsatzstaffel, Zeile 7, Count</translation>
    </message>
    <message>
        <source>Bet ramp row 7 bet</source>
        <translation>Einsatzstaffel, Zeile 7, Einsatz</translation>
    </message>
    <message>
        <source>Bet ramp row 8 count</source>
        <translation>Einsatzstaffel, Zeile 8, Count</translation>
    </message>
    <message>
        <source>Bet ramp row 8 bet</source>
        <translation>Einsatzstaffel, Zeile 8, Einsatz</translation>
    </message>
    <message>
        <source>Bet ramp row 9 count</source>
        <translation>Einsatzstaffel, Zeile 9, Count</translation>
    </message>
    <message>
        <source>Bet ramp row 9 bet</source>
        <translation>Einsatzstaffel, Zeile 9, Einsatz</translation>
    </message>
    <message>
        <source>Bet ramp row 10 count</source>
        <translation>Einsatzstaffel, Zeile 10, Count</translation>
    </message>
    <message>
        <source>Bet ramp row 10 bet</source>
        <translation>Einsatzstaffel, Zeile 10, Einsatz</translation>
    </message>
    <message>
        <source>Bet ramp row 11 count</source>
        <translation>Einsatzstaffel, Zeile 11, Count</translation>
    </message>
    <message>
        <source>Bet ramp row 11 bet</source>
        <translation>Einsatzstaffel, Zeile 11, Einsatz</translation>
    </message>
    <message>
        <source>Bet ramp row 12 count</source>
        <translation>Einsatzstaffel, Zeile 12, Count</translation>
    </message>
    <message>
        <source>Bet ramp row 12 bet</source>
        <translation>Einsatzstaffel, Zeile 12, Einsatz</translation>
    </message>
</context>
<context>
    <name>ID_WINMEMORIZEMISTAKE</name>
    <message>
        <source>Incorrect Action</source>
        <translation>Falsche Aktion</translation>
    </message>
    <message>
        <source>The correct action for this combination is:</source>
        <translation>Die richtige Aktion für diese Kombination ist:</translation>
    </message>
    <message>
        <source>Dealer up card:</source>
        <translation>Offene Karte des Dealers:</translation>
    </message>
    <message>
        <source>Player hand:</source>
        <translation>Hand des Spielers:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Aktion:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ID_WINMISTAKE</name>
    <message>
        <source>Incorrect Answer</source>
        <translation>Falsche Antwort</translation>
    </message>
    <message>
        <source>Incorrect selection for this hand:</source>
        <translation>Falsche Wahl für diese Hand:</translation>
    </message>
    <message>
        <source>Hand:</source>
        <translation>Hand:</translation>
    </message>
    <message>
        <source>Dealer&apos;s up card:</source>
        <translation>Offene Karte des Dealers:</translation>
    </message>
    <message>
        <source>Correct answers:</source>
        <translation>Richtige Antworten:</translation>
    </message>
    <message>
        <source>Incorrect answers:</source>
        <translation>Falsche Antworten:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Strategy for this hand</source>
        <translation>Strategie für diese Hand</translation>
    </message>
    <message>
        <source>Correct answers</source>
        <translation>Richtige Antworten</translation>
    </message>
    <message>
        <source>Incorrect answers</source>
        <translation>Falsche Antworten</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>ID_WINPREFERENCES</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Allow double down after split</source>
        <translation>Verdoppeln nach Teilen erlauben</translation>
    </message>
    <message>
        <source>Allow surrender</source>
        <translation>Aufgeben erlauben</translation>
    </message>
    <message>
        <source>Use Action table</source>
        <translation>Aktionstabelle verwenden</translation>
    </message>
    <message>
        <source>Mark actions in Table mode with</source>
        <translation>Aktionen im Tabellen-Modus markieren mit</translation>
    </message>
    <message>
        <source>mistakes greater than:</source>
        <translation>Fehlern über:</translation>
    </message>
    <message>
        <source>Reset actions</source>
        <translation>Aktionen zurücksetzen</translation>
    </message>
    <message>
        <source>Stats/tests...</source>
        <translation>Statistik/Tests...</translation>
    </message>
    <message>
        <source>Clear history...</source>
        <translation>Verlauf löschen...</translation>
    </message>
    <message>
        <source>Delete the practice history: every recorded answer and the review schedule</source>
        <translation>Den Übungsverlauf löschen: alle aufgezeichneten Antworten und den Wiederholungsplan</translation>
    </message>
    <message>
        <source>Larger card indices</source>
        <translation>Größere Kartenindizes</translation>
    </message>
    <message>
        <source>Draw the rank in the cards&apos; corners larger, to read from further away</source>
        <translation>Den Kartenwert in den Ecken größer zeichnen, damit er aus größerer Entfernung lesbar ist</translation>
    </message>
    <message>
        <source>Card faces:</source>
        <translation>Kartenbilder:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mistakes greater than</source>
        <translation>Fehler über</translation>
    </message>
</context>
<context>
    <name>ID_WINRENAMEACTIONTABLE</name>
    <message>
        <source>New Table Name:</source>
        <translation>Neuer Tabellenname:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New table name</source>
        <translation>Neuer Tabellenname</translation>
    </message>
</context>
<context>
    <name>ID_WINRESETTABLE</name>
    <message>
        <source>Copy default Action table</source>
        <translation>Standard-Aktionstabelle kopieren</translation>
    </message>
    <message>
        <source>Select the default Action table that you want</source>
        <translation>Wählen Sie die Standard-Aktionstabelle, die Sie</translation>
    </message>
    <message>
        <source>to copy. Your currently selected Action</source>
        <translation>kopieren möchten. Ihre derzeit gewählte Aktions-</translation>
    </message>
    <message>
        <source>table will be replaced with this initial version.</source>
        <translation>tabelle wird durch diese Ausgangsfassung ersetzt.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Initial action table</source>
        <translation>Ausgangs-Aktionstabelle</translation>
    </message>
</context>
<context>
    <name>ID_WINSTATSTESTS</name>
    <message>
        <source>Clear statistics/tests</source>
        <translation>Statistik/Tests löschen</translation>
    </message>
    <message>
        <source>Clear statistics</source>
        <translation>Statistik löschen</translation>
    </message>
    <message>
        <source>Tests:</source>
        <translation>Tests:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
</context>
<context>
    <name>ID_WINSYSTEM</name>
    <message>
        <source>Count System</source>
        <translation>Zählsystem</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Count used:</source>
        <translation>Verwendeter Count:</translation>
    </message>
    <message>
        <source>Card values:</source>
        <translation>Kartenwerte:</translation>
    </message>
    <message>
        <source>Two:</source>
        <translation>Zwei:</translation>
    </message>
    <message>
        <source>Three:</source>
        <translation>Drei:</translation>
    </message>
    <message>
        <source>Four:</source>
        <translation>Vier:</translation>
    </message>
    <message>
        <source>Five:</source>
        <translation>Fünf:</translation>
    </message>
    <message>
        <source>Six:</source>
        <translation>Sechs:</translation>
    </message>
    <message>
        <source>Seven:</source>
        <translation>Sieben:</translation>
    </message>
    <message>
        <source>Eight:</source>
        <translation>Acht:</translation>
    </message>
    <message>
        <source>Nine:</source>
        <translation>Neun:</translation>
    </message>
    <message>
        <source>Tens:</source>
        <translation>Zehner:</translation>
    </message>
    <message>
        <source>Ace:</source>
        <translation>Ass:</translation>
    </message>
    <message>
        <source>Deck data...</source>
        <translation>Deck-Daten...</translation>
    </message>
    <message>
        <source>Notes...</source>
        <translation>Notizen...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Count used</source>
        <translation>Verwendeter Count</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Zehner</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
</context>
<context>
    <name>ID_WINSYSTEMNOTES</name>
    <message>
        <source>System Notes</source>
        <translation>Systemnotizen</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>System:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>ID_WINTABLEFROMRULES</name>
    <message>
        <source>New Table from Rules</source>
        <translation>Neue Tabelle aus Regeln</translation>
    </message>
    <message>
        <source>Choose the rules of your game. OK computes their basic strategy and adds it as a new action table.</source>
        <translation>Wählen Sie die Regeln Ihres Spiels. OK berechnet ihre Grundstrategie und fügt sie als neue Aktionstabelle hinzu.</translation>
    </message>
    <message>
        <source>&amp;Decks:</source>
        <translation>&amp;Decks:</translation>
    </message>
    <message>
        <source>D&amp;ealer:</source>
        <translation>D&amp;ealer:</translation>
    </message>
    <message>
        <source>D&amp;ouble down:</source>
        <translation>&amp;Verdoppeln:</translation>
    </message>
    <message>
        <source>Double down &amp;after split</source>
        <translation>Verdoppeln &amp;nach Teilen</translation>
    </message>
    <message>
        <source>&amp;Surrender:</source>
        <translation>&amp;Aufgeben:</translation>
    </message>
    <message>
        <source>Table name:</source>
        <translation>Tabellenname:</translation>
    </message>
    <message>
        <source>Computing the basic strategy...</source>
        <translation>Die Grundstrategie wird berechnet...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ID_WinCountBet</name>
    <message>
        <source>Bet Size</source>
        <translation>Einsatzhöhe</translation>
    </message>
    <message>
        <source>Select the unit bet size for the current count:</source>
        <translation>Wählen Sie die Einsatzhöhe in Einheiten für den aktuellen Count:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Skip bet entry</source>
        <translation>Einsatz überspringen</translation>
    </message>
</context>
<context>
    <name>ID_WinDrillOptions</name>
    <message>
        <source>Drill Options</source>
        <translation>Drill-Optionen</translation>
    </message>
    <message>
        <source>Use Action table:</source>
        <translation>Aktionstabelle verwenden:</translation>
    </message>
    <message>
        <source>Use Index set</source>
        <translation>Indexsatz verwenden</translation>
    </message>
    <message>
        <source>Use Count system (insurance):</source>
        <translation>Zählsystem verwenden (Versicherung):</translation>
    </message>
    <message>
        <source>Number of decks:</source>
        <translation>Anzahl Decks:</translation>
    </message>
    <message>
        <source>Wizard...</source>
        <translation>Assistent...</translation>
    </message>
    <message>
        <source>Pick the action table and index set that go with the count system and number of decks</source>
        <translation>Die Aktionstabelle und den Indexsatz wählen, die zum Zählsystem und zur Anzahl Decks passen</translation>
    </message>
    <message>
        <source>Display fractional counts</source>
        <translation>Gebrochene Counts anzeigen</translation>
    </message>
    <message>
        <source>Play hands out</source>
        <translation>Hände ausspielen</translation>
    </message>
    <message>
        <source>Deal on after each decision, play the dealer&apos;s hand and show the result</source>
        <translation>Nach jeder Entscheidung weitergeben, die Hand des Dealers spielen und das Ergebnis zeigen</translation>
    </message>
    <message>
        <source>Index plays only</source>
        <translation>Nur Index-Spielzüge</translation>
    </message>
    <message>
        <source>Ask only the hands that hold an index play in the index sets in use, at counts near its number</source>
        <translation>Nur Hände abfragen, für die die verwendeten Indexsätze einen Index-Spielzug haben, bei Counts nahe seinem Wert</translation>
    </message>
    <message>
        <source>Review by schedule</source>
        <translation>Nach Plan wiederholen</translation>
    </message>
    <message>
        <source>Ask the hands that are due for review first</source>
        <translation>Zur Wiederholung fällige Hände zuerst abfragen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Action table</source>
        <translation>Aktionstabelle</translation>
    </message>
    <message>
        <source>Index set</source>
        <translation>Indexsatz</translation>
    </message>
    <message>
        <source>Count system</source>
        <translation>Zählsystem</translation>
    </message>
    <message>
        <source>Number of decks</source>
        <translation>Anzahl Decks</translation>
    </message>
</context>
<context>
    <name>ID_WinIndex</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Player&apos;s hand:</source>
        <translation>Hand des Spielers:</translation>
    </message>
    <message>
        <source>Dealer&apos;s card:</source>
        <translation>Karte des Dealers:</translation>
    </message>
    <message>
        <source>Use index value for this play</source>
        <translation>Indexwert für diesen Spielzug verwenden</translation>
    </message>
    <message>
        <source>When the count is</source>
        <translation>Wenn der Count</translation>
    </message>
    <message>
        <source>rather than</source>
        <translation>statt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Player&apos;s hand</source>
        <translation>Hand des Spielers</translation>
    </message>
    <message>
        <source>Dealer&apos;s card</source>
        <translation>Karte des Dealers</translation>
    </message>
    <message>
        <source>Count comparison</source>
        <translation>Count-Vergleich</translation>
    </message>
    <message>
        <source>Count value</source>
        <translation>Count-Wert</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Rather than</source>
        <translation>Statt</translation>
    </message>
</context>
<context>
    <name>ID_WinIndexSet</name>
    <message>
        <source>Select Index set</source>
        <translation>Indexsatz wählen</translation>
    </message>
    <message>
        <source>Use indices in drill mode</source>
        <translation>Indizes im Drill-Modus verwenden</translation>
    </message>
    <message>
        <source>Select the index set to use:</source>
        <translation>Wählen Sie den zu verwendenden Indexsatz:</translation>
    </message>
    <message>
        <source>Rename index...</source>
        <translation>Index umbenennen...</translation>
    </message>
    <message>
        <source>New index</source>
        <translation>Neuer Index</translation>
    </message>
    <message>
        <source>Delete index</source>
        <translation>Index löschen</translation>
    </message>
    <message>
        <source>Reset tests...</source>
        <translation>Tests zurücksetzen...</translation>
    </message>
    <message>
        <source>Reset index...</source>
        <translation>Index zurücksetzen...</translation>
    </message>
    <message>
        <source>Second Index...</source>
        <translation>Zweiter Index...</translation>
    </message>
    <message>
        <source>Clear index...</source>
        <translation>Index leeren...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Index set</source>
        <translation>Indexsatz</translation>
    </message>
</context>
<context>
    <name>ID_WinLibrary</name>
    <message>
        <source>Open from Library</source>
        <translation>Aus der Bibliothek öffnen</translation>
    </message>
    <message>
        <source>Settings files that come with Corvane:</source>
        <translation>Mit Corvane gelieferte Einstellungsdateien:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Library files</source>
        <translation>Bibliotheksdateien</translation>
    </message>
    <message>
        <source>What the file holds</source>
        <translation>Inhalt der Datei</translation>
    </message>
</context>
<context>
    <name>ID_WinLoadOptions</name>
    <message>
        <source>This Corvane settings file could contain up to four kinds of options. Which do you want to load?</source>
        <translation>Diese Corvane-Einstellungsdatei kann bis zu vier Arten von Optionen enthalten. Welche möchten Sie laden?</translation>
    </message>
    <message>
        <source>Load and replace the current general settings</source>
        <translation>Laden und die aktuellen allgemeinen Einstellungen ersetzen</translation>
    </message>
    <message>
        <source>Load and add the Action tables to the current set</source>
        <translation>Laden und die Aktionstabellen zu den vorhandenen hinzufügen</translation>
    </message>
    <message>
        <source>Load and add the Count systems to the current set</source>
        <translation>Laden und die Zählsysteme zu den vorhandenen hinzufügen</translation>
    </message>
    <message>
        <source>Load and add the Index sets to the current set</source>
        <translation>Laden und die Indexsätze zu den vorhandenen hinzufügen</translation>
    </message>
    <message>
        <source>Note: you will be prompted about replacing items that already exist in the current tables, systems or index sets.</source>
        <translation>Hinweis: Sie werden gefragt, bevor Einträge ersetzt werden, die es in den aktuellen Tabellen, Systemen oder Indexsätzen schon gibt.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ID_WinMergeList</name>
    <message>
        <source>action table already exists</source>
        <translation>Aktionstabelle existiert bereits</translation>
    </message>
    <message>
        <source>The following</source>
        <translation>Ein Eintrag vom Typ</translation>
    </message>
    <message>
        <source>action table</source>
        <translation>Aktionstabelle</translation>
    </message>
    <message>
        <source>already exists:</source>
        <translation>existiert bereits:</translation>
    </message>
    <message>
        <source>What do you want to do:</source>
        <translation>Was möchten Sie tun:</translation>
    </message>
    <message>
        <source>Keep the original, and discard the new one</source>
        <translation>Das Original behalten und das neue verwerfen</translation>
    </message>
    <message>
        <source>Replace the original with the new one</source>
        <translation>Das Original durch das neue ersetzen</translation>
    </message>
    <message>
        <source>Add the new one with a different name</source>
        <translation>Das neue unter anderem Namen hinzufügen</translation>
    </message>
    <message>
        <source>Same for rest</source>
        <translation>Für alle weiteren gleich</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Existing name</source>
        <translation>Vorhandener Name</translation>
    </message>
</context>
<context>
    <name>ID_WinOrvell</name>
    <message>
        <source>Orvell Information</source>
        <translation>Orvell-Information</translation>
    </message>
    <message>
        <source>Orvell</source>
        <translation>Orvell</translation>
    </message>
    <message>
        <source>font-weight: bold; font-size: 16pt;</source>
        <translation>font-weight: bold; font-size: 16pt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>ID_WinPause</name>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>The Count drill has been paused.</source>
        <translation>Das Count-Training wurde angehalten.</translation>
    </message>
    <message>
        <source>Press OK to continue.</source>
        <translation>Drücken Sie OK, um fortzufahren.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ID_WinRenameIndexSet</name>
    <message>
        <source>Rename Index set</source>
        <translation>Indexsatz umbenennen</translation>
    </message>
    <message>
        <source>New Index set name:</source>
        <translation>Neuer Name des Indexsatzes:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New index set name</source>
        <translation>Neuer Name des Indexsatzes</translation>
    </message>
</context>
<context>
    <name>ID_WinResetIndexSet</name>
    <message>
        <source>Copy default Index set</source>
        <translation>Standard-Indexsatz kopieren</translation>
    </message>
    <message>
        <source>Select the default Index set that you want</source>
        <translation>Wählen Sie den Standard-Indexsatz, den Sie</translation>
    </message>
    <message>
        <source>to copy. Your currently selected Index</source>
        <translation>kopieren möchten. Ihr derzeit gewählter Index-</translation>
    </message>
    <message>
        <source>set will be replaced with this initial version.</source>
        <translation>satz wird durch diese Ausgangsfassung ersetzt.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Initial index set</source>
        <translation>Ausgangs-Indexsatz</translation>
    </message>
</context>
<context>
    <name>ID_WinSecondIndexSet</name>
    <message>
        <source>Second Index set</source>
        <translation>Zweiter Indexsatz</translation>
    </message>
    <message>
        <source>You may select a second index set. This allows</source>
        <translation>Sie können einen zweiten Indexsatz wählen. Damit</translation>
    </message>
    <message>
        <source>you to define multi-level indices (these occur</source>
        <translation>lassen sich mehrstufige Indizes festlegen (sie</translation>
    </message>
    <message>
        <source>mostly with the Surrender option).</source>
        <translation>kommen meist mit der Option Aufgeben vor).</translation>
    </message>
    <message>
        <source>Use second Index set</source>
        <translation>Zweiten Indexsatz verwenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Second index set</source>
        <translation>Zweiter Indexsatz</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Not timed</source>
        <translation>Ohne Zeitlimit</translation>
    </message>
    <message>
        <source>0.25 seconds</source>
        <translation>0,25 Sekunden</translation>
    </message>
    <message>
        <source>0.5 seconds</source>
        <translation>0,5 Sekunden</translation>
    </message>
    <message>
        <source>0.75 seconds</source>
        <translation>0,75 Sekunden</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>1.25 seconds</source>
        <translation>1,25 Sekunden</translation>
    </message>
    <message>
        <source>1.5 seconds</source>
        <translation>1,5 Sekunden</translation>
    </message>
    <message>
        <source>1.75 seconds</source>
        <translation>1,75 Sekunden</translation>
    </message>
    <message>
        <source>2 seconds</source>
        <translation>2 Sekunden</translation>
    </message>
    <message>
        <source>3 seconds</source>
        <translation>3 Sekunden</translation>
    </message>
    <message>
        <source>4 seconds</source>
        <translation>4 Sekunden</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 Sekunden</translation>
    </message>
    <message>
        <source>6 seconds</source>
        <translation>6 Sekunden</translation>
    </message>
    <message>
        <source>7 seconds</source>
        <translation>7 Sekunden</translation>
    </message>
    <message>
        <source>8 seconds</source>
        <translation>8 Sekunden</translation>
    </message>
    <message>
        <source>9 seconds</source>
        <translation>9 Sekunden</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 Sekunden</translation>
    </message>
    <message>
        <source>all cards</source>
        <translation>alle Karten</translation>
    </message>
    <message>
        <source>3/4 of cards</source>
        <translation>3/4 der Karten</translation>
    </message>
    <message>
        <source>2/3 of cards</source>
        <translation>2/3 der Karten</translation>
    </message>
    <message>
        <source>1/2 of cards</source>
        <translation>1/2 der Karten</translation>
    </message>
    <message>
        <source>5/6 of cards</source>
        <translation>5/6 der Karten</translation>
    </message>
    <message>
        <source>run count</source>
        <translation>Running Count</translation>
    </message>
    <message>
        <source>displayed count</source>
        <translation>angezeigter Count</translation>
    </message>
    <message>
        <source>All cards</source>
        <translation>Alle Karten</translation>
    </message>
    <message>
        <source>3/4 decks</source>
        <translation>3/4 der Decks</translation>
    </message>
    <message>
        <source>2/3 decks</source>
        <translation>2/3 der Decks</translation>
    </message>
    <message>
        <source>1/2 decks</source>
        <translation>1/2 der Decks</translation>
    </message>
    <message>
        <source>5/6 decks</source>
        <translation>5/6 der Decks</translation>
    </message>
    <message>
        <source>Displayed count</source>
        <translation>Angezeigter Count</translation>
    </message>
    <message>
        <source>Run counts</source>
        <translation>Running Counts</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Hände</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Quarter deck</source>
        <translation>Viertel-Deck</translation>
    </message>
    <message>
        <source>Half deck</source>
        <translation>Halbes Deck</translation>
    </message>
    <message>
        <source>Half decks</source>
        <translation>Halbe Decks</translation>
    </message>
    <message>
        <source>Quarter decks</source>
        <translation>Viertel-Decks</translation>
    </message>
    <message>
        <source>Full decks</source>
        <translation>Ganze Decks</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Abschneiden</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Kaufmännisch runden</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Abrunden</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Blackjack</source>
        <translation>Blackjack</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Run count</source>
        <translation>Running Count</translation>
    </message>
    <message>
        <source>True count</source>
        <translation>True Count</translation>
    </message>
    <message>
        <source>True half count</source>
        <translation>Halber True Count</translation>
    </message>
    <message>
        <source>ENC count</source>
        <translation>ENC-Count</translation>
    </message>
    <message>
        <source>Zanter count</source>
        <translation>Zanter-Count</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Stehen</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Double down</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Corvane file (Palm, *.pdb) (*.pdb)</source>
        <translation>Corvane-Datei (Palm, *.pdb) (*.pdb)</translation>
    </message>
    <message>
        <source>Corvane/Strell defaults (*.dat) (*.dat)</source>
        <translation>Corvane/Strell-Standardwerte (*.dat) (*.dat)</translation>
    </message>
    <message>
        <source>Corvane file (Windows, *.cvn) (*.cvn)</source>
        <translation>Corvane-Datei (Windows, *.cvn) (*.cvn)</translation>
    </message>
    <message>
        <source>Corvane file (*.cvn) (*.cvn)</source>
        <translation>Corvane-Datei (*.cvn) (*.cvn)</translation>
    </message>
    <message>
        <source>Load settings and systems</source>
        <translation>Einstellungen und Systeme laden</translation>
    </message>
    <message>
        <source>Save settings and systems</source>
        <translation>Einstellungen und Systeme speichern</translation>
    </message>
    <message>
        <source>Stands on soft 17</source>
        <translation>Steht auf Soft 17</translation>
    </message>
    <message>
        <source>Hits soft 17</source>
        <translation>Zieht auf Soft 17</translation>
    </message>
    <message>
        <source>Any two cards</source>
        <translation>Beliebige zwei Karten</translation>
    </message>
    <message>
        <source>9, 10 or 11 only</source>
        <translation>Nur auf 9, 10 oder 11</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Spät (Late)</translation>
    </message>
    <message>
        <source>Early</source>
        <translation>Früh (Early)</translation>
    </message>
    <message>
        <source>count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>card count</source>
        <translation>Kartenwert</translation>
    </message>
    <message>
        <source>action table</source>
        <translation>Aktionstabelle</translation>
    </message>
    <message>
        <source>count system</source>
        <translation>Zählsystem</translation>
    </message>
    <message>
        <source>index set</source>
        <translation>Indexsatz</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Eingebaut</translation>
    </message>
    <message>
        <source>two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>unknown card</source>
        <translation>unbekannte Karte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>, doubled</source>
        <translation>, verdoppelt</translation>
    </message>
    <message>
        <source>face-down card</source>
        <translation>verdeckte Karte</translation>
    </message>
</context>
<context>
    <name>LabelsInSentence</name>
    <message>
        <source>Quarter deck</source>
        <translation>ein Viertel-Deck</translation>
    </message>
    <message>
        <source>Half deck</source>
        <translation>ein halbes Deck</translation>
    </message>
    <message>
        <source>Full decks</source>
        <translation>ganze Decks</translation>
    </message>
    <message>
        <source>Half decks</source>
        <translation>halbe Decks</translation>
    </message>
    <message>
        <source>Quarter decks</source>
        <translation>Viertel-Decks</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>abgeschnitten</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>kaufmännisch gerundet</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>abgerundet</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Open settings/systems</source>
        <translation>Einstellungen/Systeme ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open from &amp;library...</source>
        <translation>Aus der Bib&amp;liothek öffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Save settings/systems</source>
        <translation>Einstellungen/Systeme &amp;speichern</translation>
    </message>
    <message>
        <source>S&amp;witch to Orvell</source>
        <translation>Zu Orvell &amp;wechseln</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Export &amp;history...</source>
        <translation>&amp;Verlauf exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Orvell Mode</source>
        <translation>&amp;Orvell-Modus</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Fortschritt...</translation>
    </message>
    <message>
        <source>&amp;Help topics...</source>
        <translation>&amp;Hilfethemen...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Corvane</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>The file %1 is no longer there. It has been removed from the list of recent files.</source>
        <translation>Die Datei %1 ist nicht mehr vorhanden. Sie wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>Reset actions</source>
        <translation>Aktionen zurücksetzen</translation>
    </message>
    <message>
        <source>Dar&amp;k palette</source>
        <translation>Dun&amp;kle Farben</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Incorrect Count</source>
        <translation>Falscher Count</translation>
    </message>
    <message>
        <source>Incorrect Bet</source>
        <translation>Falscher Einsatz</translation>
    </message>
    <message>
        <source>Timed drill done</source>
        <translation>Zeittraining beendet</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The timed count drill is now done.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Enter the correct count to complete the test.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Das Count-Training mit Zeitlimit ist jetzt beendet.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Geben Sie den richtigen Count ein, um den Test abzuschließen.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The bet you have made is incorrect for <byte value="xd"/>
this count system.<byte value="xd"/>
<byte value="xd"/>
Count type: %1<byte value="xd"/>
Run count: %2<byte value="xd"/>
System count: %3<byte value="xd"/>
Correct bet size: %4<byte value="xd"/>
</source>
        <translation>Ihr Einsatz ist für dieses Zählsystem <byte value="xd"/>
nicht richtig.<byte value="xd"/>
<byte value="xd"/>
Count-Art: %1<byte value="xd"/>
Running Count: %2<byte value="xd"/>
System-Count: %3<byte value="xd"/>
Richtige Einsatzhöhe: %4<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>This wizard will try and select a matching action table and index set based on the count system and number of decks you have selected.
The wizard will try and match this count system:

%1</source>
        <translation>Dieser Assistent versucht, anhand des gewählten Zählsystems und der Anzahl Decks eine passende Aktionstabelle und einen passenden Indexsatz zu wählen.
Der Assistent sucht passend zu diesem Zählsystem:

%1</translation>
    </message>
    <message>
        <source>System Wizard</source>
        <translation>Systemassistent</translation>
    </message>
    <message>
        <source>System wizard failed</source>
        <translation>Systemassistent erfolglos</translation>
    </message>
    <message>
        <source>The system wizard was unable to find a matching action table and index set for the count system you have selected.
The wizard can only match the default systems that come with Corvane</source>
        <translation>Der Systemassistent konnte zum gewählten Zählsystem keine passende Aktionstabelle und keinen passenden Indexsatz finden.
Der Assistent erkennt nur die mit Corvane gelieferten Standardsysteme</translation>
    </message>
    <message>
        <source>You have no hand combinations selected for testing. Click on &apos;Stats/Tests&apos; in the Preferences dialog, or select tests in Table mode.</source>
        <translation>Es sind keine Handkombinationen zum Testen ausgewählt. Klicken Sie im Dialog „Einstellungen“ auf „Statistik/Tests“, oder wählen Sie Tests im Tabellen-Modus.</translation>
    </message>
    <message>
        <source>No index plays</source>
        <translation>Keine Index-Spielzüge</translation>
    </message>
    <message>
        <source>&quot;Index plays only&quot; needs an index set: no index set is in use. Tick &quot;Use Index set&quot; in the drill options and choose a set that holds index plays. Until then the drill asks the hands selected for testing.</source>
        <translation>„Nur Index-Spielzüge“ braucht einen Indexsatz: Es wird keiner verwendet. Kreuzen Sie in den Drill-Optionen „Indexsatz verwenden“ an und wählen Sie einen Satz mit Index-Spielzügen. Bis dahin fragt das Training die zum Testen ausgewählten Hände ab.</translation>
    </message>
    <message>
        <source>&quot;Index plays only&quot;: the index sets in use hold no index play. Choose a set that holds index plays in the drill options. Until then the drill asks the hands selected for testing.</source>
        <translation>„Nur Index-Spielzüge“: Die verwendeten Indexsätze enthalten keinen Index-Spielzug. Wählen Sie in den Drill-Optionen einen Satz mit Index-Spielzügen. Bis dahin fragt das Training die zum Testen ausgewählten Hände ab.</translation>
    </message>
    <message>
        <source>Hand %1: </source>
        <translation>Hand %1: </translation>
    </message>
    <message>
        <source>This hand: </source>
        <translation>Diese Hand: </translation>
    </message>
    <message>
        <source>%1 cards, soft %2. The right play is %3.</source>
        <translation>%1 Karten, Soft %2. Richtig ist: %3.</translation>
    </message>
    <message>
        <source>%1 cards, hard %2. The right play is %3.</source>
        <translation>%1 Karten, Hart %2. Richtig ist: %3.</translation>
    </message>
    <message>
        <source>No tests selected</source>
        <translation>Keine Tests ausgewählt</translation>
    </message>
    <message>
        <source>Incorrect Insurance</source>
        <translation>Falsche Versicherung</translation>
    </message>
    <message>
        <source>You chose the wrong insurance option (use the &apos;Insure?&apos; checkbox to accept insurance).

System: %1
# Decks: %2
Displayed count: %3
Insure when count &gt;= %4</source>
        <translation>Ihre Entscheidung zur Versicherung war falsch (kreuzen Sie „Versichern?“ an, um die Versicherung zu nehmen).

System: %1
Anzahl Decks: %2
Angezeigter Count: %3
Versichern bei Count &gt;= %4</translation>
    </message>
    <message>
        <source>Index plays for a count of %1 are followed by the letter i. The count calls for a deviation from Basic Strategy in these cases.

</source>
        <translation>Index-Spielzüge bei einem Count von %1 sind mit dem Buchstaben i markiert. In diesen Fällen verlangt der Count eine Abweichung von der Grundstrategie.

</translation>
    </message>
    <message>
        <source>The index for the hilighted play is &apos;%1&apos;.</source>
        <translation>Der Index des hervorgehobenen Spielzugs ist „%1“.</translation>
    </message>
    <message>
        <source>%1 (not allowed, so %2): %3</source>
        <translation>%1 (nicht erlaubt, daher %2): %3</translation>
    </message>
    <message>
        <source>your play costs %1 of your bet</source>
        <translation>Ihr Spielzug kostet %1 Ihres Einsatzes</translation>
    </message>
    <message>
        <source>your play is worth %1 of your bet more than the table&apos;s</source>
        <translation>Ihr Spielzug ist %1 Ihres Einsatzes mehr wert als der der Tabelle</translation>
    </message>
    <message>
        <source>Invalid bet size</source>
        <translation>Ungültige Einsatzhöhe</translation>
    </message>
    <message>
        <source>Bet sizes must be between the range 0 and 100</source>
        <translation>Einsatzhöhen müssen zwischen 0 und 100 liegen</translation>
    </message>
    <message>
        <source>Invalid count increments</source>
        <translation>Ungültige Count-Stufen</translation>
    </message>
    <message>
        <source>The count values must strictly increase to define a valid range. Rows with bet sizes of zero are ignored.</source>
        <translation>Die Count-Werte müssen streng ansteigen, damit sich ein gültiger Bereich ergibt. Zeilen mit Einsatzhöhe null werden nicht beachtet.</translation>
    </message>
    <message>
        <source>Last count system</source>
        <translation>Letztes Zählsystem</translation>
    </message>
    <message>
        <source>You must have at least one count system entered. Create a new count system before deleting this one.</source>
        <translation>Mindestens ein Zählsystem muss vorhanden sein. Legen Sie ein neues Zählsystem an, bevor Sie dieses löschen.</translation>
    </message>
    <message>
        <source>You are about to delete the &apos;%1&apos; count system. Are you sure?</source>
        <translation>Sie sind dabei, das Zählsystem „%1“ zu löschen. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Delete count system</source>
        <translation>Zählsystem löschen</translation>
    </message>
    <message>
        <source>Last Index set</source>
        <translation>Letzter Indexsatz</translation>
    </message>
    <message>
        <source>You must have at least one Index set. Create a new index set before deleting this one.</source>
        <translation>Mindestens ein Indexsatz muss vorhanden sein. Legen Sie einen neuen Indexsatz an, bevor Sie diesen löschen.</translation>
    </message>
    <message>
        <source>Reset tests</source>
        <translation>Tests zurücksetzen</translation>
    </message>
    <message>
        <source>This will reset the Test options in Table mode so that only the plays with indices will be tested in Drill mode.</source>
        <translation>Damit werden die Test-Optionen im Tabellen-Modus so zurückgesetzt, dass im Drill-Modus nur die Spielzüge mit Indizes getestet werden.</translation>
    </message>
    <message>
        <source>Clear indices</source>
        <translation>Indizes leeren</translation>
    </message>
    <message>
        <source>Do you want to turn off all indices in this index set?</source>
        <translation>Möchten Sie alle Indizes in diesem Indexsatz ausschalten?</translation>
    </message>
    <message>
        <source>No practice history is kept in this run, so there is nothing to export.</source>
        <translation>In diesem Lauf wird kein Übungsverlauf geführt, daher gibt es nichts zu exportieren.</translation>
    </message>
    <message>
        <source>The history could not be exported:
%1</source>
        <translation>Der Verlauf konnte nicht exportiert werden:
%1</translation>
    </message>
    <message>
        <source>The history was written to %1:
%2</source>
        <translation>Der Verlauf wurde nach %1 geschrieben:
%2</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>Open from library</source>
        <translation>Aus der Bibliothek öffnen</translation>
    </message>
    <message>
        <source>No library files were found. They are installed with the program in its data folder&apos;s library folder.</source>
        <translation>Es wurden keine Bibliotheksdateien gefunden. Sie werden mit dem Programm im Bibliotheksordner seines Datenordners installiert.</translation>
    </message>
    <message>
        <source>No library files were found. They are installed with the program in its data folder&apos;s library folder (%1).</source>
        <translation>Es wurden keine Bibliotheksdateien gefunden. Sie werden mit dem Programm im Bibliotheksordner seines Datenordners installiert (%1).</translation>
    </message>
    <message>
        <source>

Why it could not be read: %1</source>
        <translation>

Warum sie nicht gelesen werden konnte: %1</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Invalid data file</source>
        <translation>Ungültige Datendatei</translation>
    </message>
    <message>
        <source>Could not write settings</source>
        <translation>Einstellungen konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <source>Could not Open BJRegKey. Report to %1</source>
        <translation>BJRegKey konnte nicht geöffnet werden. Bitte melden an %1</translation>
    </message>
    <message>
        <source>Could not create BJRegKey. Report to %1</source>
        <translation>BJRegKey konnte nicht angelegt werden. Bitte melden an %1</translation>
    </message>
    <message>
        <source>Could not read location reg key. Report to %1</source>
        <translation>Der Registrierungsschlüssel des Speicherorts konnte nicht gelesen werden. Bitte melden an %1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <source>Could not write BJ Save state. Report to %1</source>
        <translation>Der BJ-Zustand konnte nicht gespeichert werden. Bitte melden an %1</translation>
    </message>
    <message>
        <source>Last action table</source>
        <translation>Letzte Aktionstabelle</translation>
    </message>
    <message>
        <source>You must have at least one action table entered. Create a new action table before deleting this one.</source>
        <translation>Mindestens eine Aktionstabelle muss vorhanden sein. Legen Sie eine neue Aktionstabelle an, bevor Sie diese löschen.</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>This deletes the practice history: every recorded answer of the drills, the sessions and the review schedule. The statistics of the Drill page are kept. Do you want to clear the history?</source>
        <translation>Damit wird der Übungsverlauf gelöscht: alle aufgezeichneten Antworten der Trainings, die Sitzungen und der Wiederholungsplan. Die Statistik der Drill-Seite bleibt erhalten. Möchten Sie den Verlauf löschen?</translation>
    </message>
    <message>
        <source>Reset Action Table</source>
        <translation>Aktionstabelle zurücksetzen</translation>
    </message>
    <message>
        <source>No practice history is kept in this run, so there is nothing to clear.</source>
        <translation>In diesem Lauf wird kein Übungsverlauf geführt, daher gibt es nichts zu löschen.</translation>
    </message>
    <message>
        <source>The history could not be cleared:
%1</source>
        <translation>Der Verlauf konnte nicht gelöscht werden:
%1</translation>
    </message>
    <message>
        <source>New Table from Rules</source>
        <translation>Neue Tabelle aus Regeln</translation>
    </message>
    <message>
        <source>The basic strategy of these rules could not be computed.</source>
        <translation>Die Grundstrategie dieser Regeln konnte nicht berechnet werden.</translation>
    </message>
    <message>
        <source>count %1 %2: %3</source>
        <translation>Count %1 %2: %3</translation>
    </message>
    <message>
        <source>Practice history</source>
        <translation>Übungsverlauf</translation>
    </message>
    <message>
        <source>Invalid %1</source>
        <translation>Ungültige Eingabe: %1</translation>
    </message>
    <message>
        <source>%1 values must be between the range of -64 and 63</source>
        <translation>Werte für %1 müssen zwischen -64 und 63 liegen</translation>
    </message>
    <message>
        <source>The only accepted fractional %1 value is &apos;.5&apos;</source>
        <translation>Der einzige erlaubte Nachkommawert für %1 ist „.5“</translation>
    </message>
    <message>
        <source>%1 values must be between the range of -16 and 15</source>
        <translation>Werte für %1 müssen zwischen -16 und 15 liegen</translation>
    </message>
    <message>
        <source>All %1 lines were loaded, but the file ends too soon</source>
        <translation>Alle %1 Zeilen wurden geladen, aber die Datei endet zu früh</translation>
    </message>
    <message>
        <source>The %1 lines before line %2 were loaded</source>
        <translation>Die %1 Zeilen vor Zeile %2 wurden geladen</translation>
    </message>
    <message>
        <source>Nothing could be loaded from it</source>
        <translation>Nichts daraus konnte geladen werden</translation>
    </message>
    <message>
        <source>The saved state in &apos;%1&apos; could not be read whole (%2). %3</source>
        <translation>Der gespeicherte Zustand in „%1“ konnte nicht vollständig gelesen werden (%2). %3</translation>
    </message>
    <message>
        <source>; everything else is as it was when the program was installed.

The damaged file has been kept as &apos;%1&apos;, so nothing in it is lost.</source>
        <translation>; alles andere ist wie nach der Installation des Programms.

Die beschädigte Datei wurde als „%1“ aufbewahrt, damit nichts daraus verloren geht.</translation>
    </message>
    <message>
        <source>.

No copy of it could be made beside it, so it is left as it is and nothing is saved over it until a copy can be made.</source>
        <translation>.

Daneben konnte keine Kopie angelegt werden; sie bleibt daher unverändert, und nichts wird darüber gespeichert, bis eine Kopie angelegt werden kann.</translation>
    </message>
    <message>
        <source>State file damaged</source>
        <translation>Zustandsdatei beschädigt</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 existiert bereits</translation>
    </message>
    <message>
        <source>The run count you have entered is not correct.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Please try again.<byte value="xd"/>
Click on the &apos;Stats&apos; button to see the correct value<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Der eingegebene Running Count ist nicht richtig.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Bitte versuchen Sie es noch einmal.<byte value="xd"/>
Klicken Sie auf „Statistik“, um den richtigen Wert zu sehen<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The displayed count you have entered is not correct.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Please try again.<byte value="xd"/>
Click on the &apos;Stats&apos; button to see the correct value<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Der eingegebene angezeigte Count ist nicht richtig.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Bitte versuchen Sie es noch einmal.<byte value="xd"/>
Klicken Sie auf „Statistik“, um den richtigen Wert zu sehen<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The specified file is not a valid Corvane file: %1
You may specify two types of files:
1) PDB files generated using the &apos;Save systems&apos; menu item in the Palm version of Corvane. The file is called &apos;CorvaneSystems.pdb&apos;: copy it from the handheld&apos;s backup folder to this computer and open it from there.

2) CVN files generated using the &apos;Save settings/systems&apos; menu in this or the Windows version of Corvane.</source>
        <translation>Die angegebene Datei ist keine gültige Corvane-Datei: %1
Sie können zwei Arten von Dateien angeben:
1) PDB-Dateien, die mit dem Menüpunkt „Save systems“ der Palm-Version von Corvane erzeugt wurden. Die Datei heißt „CorvaneSystems.pdb“: Kopieren Sie sie aus dem Sicherungsordner des Handhelds auf diesen Rechner und öffnen Sie sie von dort.

2) CVN-Dateien, die mit dem Menü „Einstellungen/Systeme speichern“ dieser oder der Windows-Version von Corvane erzeugt wurden.</translation>
    </message>
</context>
<context>
    <name>PlayoutView</name>
    <message>
        <source>Bust %1</source>
        <translation>Überkauft %1</translation>
    </message>
    <message>
        <source>Soft %1</source>
        <translation>Soft %1</translation>
    </message>
    <message>
        <source> (doubled)</source>
        <translation> (verdoppelt)</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Dealer</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>Hand %1</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Round: %1 units</source>
        <translation>Runde: %1 Einheiten</translation>
    </message>
    <message>
        <source>Session: %1 units in 1 round</source>
        <translation>Sitzung: %1 Einheiten in 1 Runde</translation>
    </message>
    <message>
        <source>Session: %1 units in %2 rounds</source>
        <translation>Sitzung: %1 Einheiten in %2 Runden</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Clicking &apos;Yes&apos; will cause the current Action table to be erased and replaced with the default built-in multi-deck play table. Are you sure you want to do this?</source>
        <translation>Mit „Ja“ wird die aktuelle Aktionstabelle gelöscht und durch die eingebaute Standardtabelle für mehrere Decks ersetzt. Möchten Sie das wirklich?</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>&amp;Show on the grid:</source>
        <translation>In der &amp;Tabelle zeigen:</translation>
    </message>
    <message>
        <source>No answers recorded in this period.</source>
        <translation>In diesem Zeitraum wurden keine Antworten aufgezeichnet.</translation>
    </message>
    <message>
        <source>Accuracy per day</source>
        <translation>Trefferquote pro Tag</translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% richtig</translation>
    </message>
    <message>
        <source>Median response time per day</source>
        <translation>Median der Antwortzeit pro Tag</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Count speed (timed drills counted right)</source>
        <translation>Zähltempo (richtig gezählte Zeittrainings)</translation>
    </message>
    <message>
        <source>cards per second</source>
        <translation>Karten pro Sekunde</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Dealer</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Verfehlt</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Cells missed most</source>
        <translation>Am häufigsten verfehlte Zellen</translation>
    </message>
    <message>
        <source>&amp;Missed most:</source>
        <translation>Am häufigsten &amp;verfehlt:</translation>
    </message>
    <message>
        <source>Cells due for review today: %1</source>
        <translation>Heute zur Wiederholung fällige Zellen: %1</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The runtime folder %1 cannot be used: %2.</source>
        <translation>Der Laufzeitordner %1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not a folder.</source>
        <translation>Der Laufzeitordner %1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The runtime folder %1 belongs to another user (user id %2), so it is no place for this user&apos;s single-instance socket.</source>
        <translation>Der Laufzeitordner %1 gehört einem anderen Benutzer (Benutzerkennung %2) und ist daher kein Ort für den Einzelinstanz-Socket dieses Benutzers.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is open to other users (mode %2) and cannot be made private: %3.</source>
        <translation>Der Laufzeitordner %1 ist für andere Benutzer offen (Modus %2) und kann nicht privat gemacht werden: %3.</translation>
    </message>
    <message>
        <source>There is no runtime folder for this user (XDG_RUNTIME_DIR).</source>
        <translation>Für diesen Benutzer gibt es keinen Laufzeitordner (XDG_RUNTIME_DIR).</translation>
    </message>
    <message>
        <source>A running copy listens on %1 but does not answer.</source>
        <translation>Eine laufende Instanz lauscht auf %1, antwortet aber nicht.</translation>
    </message>
    <message>
        <source>The path of the single-instance socket, %1, is %2 bytes long; a socket path can be at most %3 bytes.</source>
        <translation>Der Pfad des Einzelinstanz-Sockets, %1, ist %2 Byte lang; ein Socket-Pfad darf höchstens %3 Byte lang sein.</translation>
    </message>
    <message>
        <source>No socket can be made: %1.</source>
        <translation>Es kann kein Socket angelegt werden: %1.</translation>
    </message>
    <message>
        <source>The single-instance socket %1 cannot be made: %2.</source>
        <translation>Der Einzelinstanz-Socket %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>%1 is in the way of the single-instance socket: it is a folder, not a socket. Remove it and start again.</source>
        <translation>%1 steht dem Einzelinstanz-Socket im Weg: Es ist ein Ordner, kein Socket. Entfernen Sie ihn und starten Sie erneut.</translation>
    </message>
    <message>
        <source>%1 is in the way of the single-instance socket: it is a file, not a socket. Remove it and start again.</source>
        <translation>%1 steht dem Einzelinstanz-Socket im Weg: Es ist eine Datei, kein Socket. Entfernen Sie sie und starten Sie erneut.</translation>
    </message>
    <message>
        <source>The single-instance socket %1 is there but cannot be reached: %2.</source>
        <translation>Der Einzelinstanz-Socket %1 ist vorhanden, aber nicht erreichbar: %2.</translation>
    </message>
    <message>
        <source>%1 belongs to another user (user id %2).</source>
        <translation>%1 gehört einem anderen Benutzer (Benutzerkennung %2).</translation>
    </message>
    <message>
        <source>The single-instance socket %1 cannot listen: %2.</source>
        <translation>Der Einzelinstanz-Socket %1 kann nicht lauschen: %2.</translation>
    </message>
</context>
<context>
    <name>StatsTestsDialog</name>
    <message>
        <source>Clear statistics</source>
        <translation>Statistik löschen</translation>
    </message>
    <message>
        <source>Clear the right and wrong answer counts of every hand, and this session&apos;s counts? This cannot be undone.</source>
        <translation>Die Zähler richtiger und falscher Antworten aller Hände und die dieser Sitzung löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>StrategyGridView</name>
    <message>
        <source>Strategy chart</source>
        <translation>Strategietabelle</translation>
    </message>
</context>
<context>
    <name>StrategyTablePage</name>
    <message>
        <source>Click a cell, or use the arrow keys, to highlight a hand</source>
        <translation>Klicken Sie auf eine Zelle oder benutzen Sie die Pfeiltasten, um eine Hand hervorzuheben</translation>
    </message>
    <message>
        <source>Show in each cell how much the best play beats the second best, in percent of the bet (key V)</source>
        <translation>In jeder Zelle zeigen, um wie viel der beste Spielzug den zweitbesten übertrifft, in Prozent des Einsatzes (Taste V)</translation>
    </message>
    <message>
        <source>The name of the table in force does not state its rules, so its values cannot be known</source>
        <translation>Der Name der geltenden Tabelle nennt ihre Regeln nicht, daher sind ihre Werte nicht bekannt</translation>
    </message>
    <message>
        <source>Set action</source>
        <translation>Aktion setzen</translation>
    </message>
    <message>
        <source>Action tables</source>
        <translation>Aktionstabellen</translation>
    </message>
    <message>
        <source>Edit index</source>
        <translation>Index bearbeiten</translation>
    </message>
    <message>
        <source>Index sets</source>
        <translation>Indexsätze</translation>
    </message>
</context>
<context>
    <name>corvane::count::CardArea</name>
    <message>
        <source>No cards</source>
        <translation>Keine Karten</translation>
    </message>
    <message>
        <source>Cards: </source>
        <translation>Karten: </translation>
    </message>
    <message>
        <source>Dealer: </source>
        <translation>Dealer: </translation>
    </message>
    <message>
        <source>Hand %1: </source>
        <translation>Hand %1: </translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Dealer</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>corvane::count::CountDrillPage</name>
    <message>
        <source>Deal the first cards (Enter), or set up a new drill (R)</source>
        <translation>Die ersten Karten geben (Eingabetaste) oder ein neues Training einrichten (R)</translation>
    </message>
    <message>
        <source>Pause the drill (P)</source>
        <translation>Das Training anhalten (P)</translation>
    </message>
    <message>
        <source>Count drill options (O)</source>
        <translation>Optionen des Count-Trainings (O)</translation>
    </message>
    <message>
        <source>Statistics so far (S)</source>
        <translation>Bisherige Statistik (S)</translation>
    </message>
</context>
<context>
    <name>corvane::progress::CellMapView</name>
    <message>
        <source>Hard</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
</context>
<context>
    <name>corvane::progress::ProgressWindow</name>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Error rate</source>
        <translation>Fehlerquote</translation>
    </message>
    <message>
        <source>Median response time (seconds)</source>
        <translation>Median der Antwortzeit (Sekunden)</translation>
    </message>
    <message>
        <source>Hand drill</source>
        <translation>Hand-Training</translation>
    </message>
    <message>
        <source>Count drill</source>
        <translation>Count-Training</translation>
    </message>
    <message>
        <source>Cards per second</source>
        <translation>Karten pro Sekunde</translation>
    </message>
</context>
<context>
    <name>corvane::shell::MainWindow</name>
    <message>
        <source>&amp;Drill Mode</source>
        <translation>&amp;Drill-Modus</translation>
    </message>
    <message>
        <source>&amp;Table Mode</source>
        <translation>&amp;Tabellen-Modus</translation>
    </message>
    <message>
        <source>&amp;Memorize Mode</source>
        <translation>&amp;Lern-Modus</translation>
    </message>
    <message>
        <source>&amp;Action Mode</source>
        <translation>&amp;Aktions-Modus</translation>
    </message>
    <message>
        <source>&amp;Count Mode</source>
        <translation>&amp;Count-Modus</translation>
    </message>
    <message>
        <source>&amp;Index Mode</source>
        <translation>&amp;Index-Modus</translation>
    </message>
    <message>
        <source>D&amp;eck Mode</source>
        <translation>D&amp;eck-Modus</translation>
    </message>
</context>
<context>
    <name>corvane::storage::LibraryDialog</name>
    <message>
        <source>This file cannot be read: %1</source>
        <translation>Diese Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Action table: </source>
        <translation>Aktionstabelle: </translation>
    </message>
    <message>
        <source>Count system: </source>
        <translation>Zählsystem: </translation>
    </message>
    <message>
        <source>Index set: </source>
        <translation>Indexsatz: </translation>
    </message>
</context>
<context>
    <name>corvane::storage::OrvellInfoDialog</name>
    <message>
        <source>Orvell could not be run because it is not properly installed on your computer.

Orvell is a blackjack game simulator and testing tool. While you play hands at its table, it tests your actions, your index plays, your bet sizes and your insurance decisions, and shows you at once where you went wrong.

Orvell can be obtained from %1

Orvell is made to be used with Corvane. When both are installed, all of Corvane&apos;s count systems, action tables and index sets can be selected for testing in Orvell.</source>
        <translation>Orvell konnte nicht gestartet werden, weil es auf Ihrem Rechner nicht richtig installiert ist.

Orvell ist ein Blackjack-Simulator und Prüfwerkzeug. Während Sie an seinem Tisch Hände spielen, prüft es Ihre Aktionen, Ihre Index-Spielzüge, Ihre Einsatzhöhen und Ihre Entscheidungen zur Versicherung und zeigt Ihnen sofort, wo Sie falsch lagen.

Orvell erhalten Sie unter %1

Orvell ist für die Verwendung mit Corvane gemacht. Sind beide installiert, lassen sich alle Zählsysteme, Aktionstabellen und Indexsätze von Corvane in Orvell zum Testen auswählen.</translation>
    </message>
</context>
<context>
    <name>corvane::table::StrategyGridView</name>
    <message>
        <source>%1 against %2</source>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source>Strategy chart</source>
        <translation>Strategietabelle</translation>
    </message>
</context>
<context>
    <name>dialog_103</name>
    <message>
        <source>About Corvane</source>
        <translation>Über Corvane</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Hallorin Technologies</source>
        <translation>Hallorin Technologies</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Please visit our web site for other great Blackjack software.</source>
        <translation>Besuchen Sie unsere Website für weitere großartige Blackjack-Software.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>dialog_105</name>
    <message>
        <source>Hand:</source>
        <translation>Hand:</translation>
    </message>
    <message>
        <source>Dealer&apos;s up card:</source>
        <translation>Offene Karte des Dealers:</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Show the hard hands (key 1)</source>
        <translation>Die harten Hände zeigen (Taste 1)</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Show the soft hands (key 2)</source>
        <translation>Die weichen Hände zeigen (Taste 2)</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Show the pairs (key 3)</source>
        <translation>Die Paare zeigen (Taste 3)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Choose, rename, add or delete action tables</source>
        <translation>Aktionstabellen wählen, umbenennen, hinzufügen oder löschen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Ask this hand in Drill mode (key T)</source>
        <translation>Diese Hand im Drill-Modus abfragen (Taste T)</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Show in each cell how much the best play beats the second best, in percent of the bet (key V)</source>
        <translation>In jeder Zelle zeigen, um wie viel der beste Spielzug den zweitbesten übertrifft, in Prozent des Einsatzes (Taste V)</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Surrender (key R)</source>
        <translation>Aufgeben (Taste R)</translation>
    </message>
    <message>
        <source>Right/wrong answers for the highlighted hand</source>
        <translation>Richtige/falsche Antworten für die hervorgehobene Hand</translation>
    </message>
    <message>
        <source>Index...</source>
        <translation>Index...</translation>
    </message>
    <message>
        <source>Edit the index of the highlighted hand (Enter)</source>
        <translation>Den Index der hervorgehobenen Hand bearbeiten (Eingabetaste)</translation>
    </message>
    <message>
        <source>Index Set...</source>
        <translation>Indexsatz...</translation>
    </message>
    <message>
        <source>Choose and manage index sets</source>
        <translation>Indexsätze wählen und verwalten</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Hit (key H)</source>
        <translation>Karte (Taste H)</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Stehen</translation>
    </message>
    <message>
        <source>Stand (key S)</source>
        <translation>Stehen (Taste S)</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Double down (key D)</source>
        <translation>Verdoppeln (Taste D)</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Split (key P)</source>
        <translation>Teilen (Taste P)</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Index:</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Start, show the first page, print &quot;shown&quot; once it has been painted and end, without writing the state file (start-up benchmarks and smoke tests).</source>
        <translation>Starten, die erste Seite zeigen, „shown“ ausgeben, sobald sie gezeichnet ist, und enden, ohne die Zustandsdatei zu schreiben (Startzeitmessungen und Smoke-Tests).</translation>
    </message>
    <message>
        <source>Trainer for blackjack basic strategy and card counting.</source>
        <translation>Trainer für Blackjack-Grundstrategie und Kartenzählen.</translation>
    </message>
    <message>
        <source>A settings file (.cvn) or Palm database (.pdb) to open, as File &gt; Open does; a running copy opens it.</source>
        <translation>Eine Einstellungsdatei (.cvn) oder Palm-Datenbank (.pdb), die wie mit Datei &gt; Öffnen geöffnet wird; eine laufende Instanz öffnet sie.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>Corvane is already running on the state folder %1 (process %2 on %3). Close that copy before starting another one.</source>
        <translation>Corvane läuft bereits mit dem Zustandsordner %1 (Prozess %2 auf %3). Beenden Sie diese Instanz, bevor Sie eine weitere starten.</translation>
    </message>
    <message>
        <source>Corvane cannot make sure that it runs only once, so it does not start. %1</source>
        <translation>Corvane kann nicht sicherstellen, dass es nur einmal läuft, und startet daher nicht. %1</translation>
    </message>
</context>
</TS>
