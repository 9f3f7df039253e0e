<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccountChoice</name>
    <message>
        <source>Build a giant robot. Send it into the ring.</source>
        <translation>Bau einen Riesenroboter. Schick ihn in den Ring.</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Neuer Spieler</translation>
    </message>
    <message>
        <source>I have an account code</source>
        <translation>Ich habe einen Kontocode</translation>
    </message>
</context>
<context>
    <name>AccountPrompts</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Your account code</source>
        <translation>Dein Kontocode</translation>
    </message>
    <message>
        <source>Type it on another device to go on playing there. Keep it secret: whoever has it has your account.</source>
        <translation>Gib ihn auf einem anderen Gerät ein, um dort weiterzuspielen. Halte ihn geheim: Wer ihn hat, hat dein Konto.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keep your progress</source>
        <translation>Sichere deinen Fortschritt</translation>
    </message>
    <message>
        <source>Get an account code, and your robots are safe even if this device is lost.</source>
        <translation>Hol dir einen Kontocode, dann sind deine Roboter sicher, selbst wenn dieses Gerät verloren geht.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Get a code</source>
        <translation>Code holen</translation>
    </message>
    <message>
        <source>Cloud save</source>
        <translation>Cloud-Speicher</translation>
    </message>
    <message>
        <source>Your progress goes to the cloud with the next save. This secret code brings it back on any device.</source>
        <translation>Dein Fortschritt geht beim nächsten Speichern in die Cloud. Dieser geheime Code holt ihn auf jedes Gerät zurück.</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Spiel zurücksetzen</translation>
    </message>
    <message>
        <source>All your robots, parts, coins and gems will be lost, here and in the cloud. This cannot be undone.</source>
        <translation>Alle deine Roboter, Teile, Münzen und Edelsteine gehen verloren, hier und in der Cloud. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Thank you, tester</source>
        <translation>Danke, Tester</translation>
    </message>
    <message>
        <source>The test is over. Start the game afresh with 3,000 gems.</source>
        <translation>Der Test ist vorbei. Starte das Spiel neu mit 3,000 Edelsteinen.</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Abholen</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Your account and all its progress will be marked for deletion.</source>
        <translation>Dein Konto und sein ganzer Fortschritt werden zum Löschen vorgemerkt.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Do you want to keep it after all?</source>
        <translation>Dein Konto ist zum Löschen vorgemerkt. Möchtest du es doch behalten?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Until it is gone you can take that back here.</source>
        <translation>Dein Konto ist zum Löschen vorgemerkt. Bis es weg ist, kannst du das hier zurücknehmen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Willkommen zurück</translation>
    </message>
    <message>
        <source>Your account will not be deleted.</source>
        <translation>Dein Konto wird nicht gelöscht.</translation>
    </message>
</context>
<context>
    <name>AchievementBanner</name>
    <message>
        <source>Achievement unlocked</source>
        <translation>Erfolg freigeschaltet</translation>
    </message>
</context>
<context>
    <name>AchievementList</name>
    <message>
        <source>Achievements</source>
        <translation>Erfolge</translation>
    </message>
</context>
<context>
    <name>AdStandIn</name>
    <message>
        <source>Rewarded ad</source>
        <translation>Belohnungswerbung</translation>
    </message>
    <message>
        <source>Ad stand-in</source>
        <translation>Werbe-Platzhalter</translation>
    </message>
    <message>
        <source>No ad network is built into this game. This is a placeholder: nothing is shown to you from outside, and nothing is tracked.</source>
        <translation>In dieses Spiel ist kein Werbenetz eingebaut. Dies ist nur ein Platzhalter: Dir wird nichts von außen gezeigt, und nichts wird verfolgt.</translation>
    </message>
    <message>
        <source>The reward comes when the countdown ends.</source>
        <translation>Die Belohnung kommt, wenn der Countdown abläuft.</translation>
    </message>
    <message>
        <source>The game goes on when the countdown ends.</source>
        <translation>Das Spiel geht weiter, wenn der Countdown abläuft.</translation>
    </message>
    <message>
        <source>Skip, no reward</source>
        <translation>Überspringen, ohne Belohnung</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>AllPartInfoUI_Screen</name>
    <message>
        <source>Head</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Kern</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Rechte Schulter</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Linke Schulter</translation>
    </message>
    <message>
        <source>Chip 1</source>
        <translation>Chip 1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>Chip 2</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>Arme</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Beine</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>Rechte Hand</translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation>Linke Hand</translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation>Chip 3</translation>
    </message>
</context>
<context>
    <name>BasePartDataStruct</name>
    <message>
        <source>No description available</source>
        <translation>Keine Beschreibung</translation>
    </message>
</context>
<context>
    <name>BodySlot</name>
    <message>
        <source>Drag here</source>
        <translation>Hierher ziehen</translation>
    </message>
</context>
<context>
    <name>BossStatus</name>
    <message>
        <source>The Colossus</source>
        <translation>Der Koloss</translation>
    </message>
</context>
<context>
    <name>BuildUpdateScreen</name>
    <message>
        <source>New version</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <source>A newer version of the game is out.</source>
        <translation>Eine neuere Version des Spiels ist da.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Etwas ist schiefgelaufen</translation>
    </message>
    <message>
        <source>Would you mail us a report? You can read it before you send it.</source>
        <translation>Schickst du uns einen Bericht? Du kannst ihn vor dem Senden lesen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Write the mail</source>
        <translation>Mail schreiben</translation>
    </message>
</context>
<context>
    <name>CPlayerData</name>
    <message>
        <source>Very Slow</source>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Sehr schnell</translation>
    </message>
</context>
<context>
    <name>ChampionshipDisplay</name>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Domination</source>
        <translation>Dominanz</translation>
    </message>
</context>
<context>
    <name>ChampionshipScreen</name>
    <message>
        <source>Championship</source>
        <translation>Meisterschaft</translation>
    </message>
    <message>
        <source>This round</source>
        <translation>Diese Runde</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Your tier</source>
        <translation>Deine Stufe</translation>
    </message>
    <message>
        <source>Next tier</source>
        <translation>Nächste Stufe</translation>
    </message>
    <message>
        <source>Top tier</source>
        <translation>Höchste Stufe</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>Runde endet in</translation>
    </message>
    <message>
        <source>Round over! Open again to collect</source>
        <translation>Runde vorbei! Öffne erneut zum Abholen</translation>
    </message>
    <message>
        <source>Prizes of your tier</source>
        <translation>Preise deiner Stufe</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>2. - 3.</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>4. - 10.</translation>
    </message>
    <message>
        <source>11th - 15th</source>
        <translation>11. - 15.</translation>
    </message>
    <message>
        <source>Tier map</source>
        <translation>Stufenkarte</translation>
    </message>
    <message>
        <source>Reincarnate</source>
        <translation>Wiedergeburt</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Kampf!</translation>
    </message>
    <message>
        <source>Start again from tier 1 at a higher mastery level, with tougher rivals and bigger prizes.</source>
        <translation>Fang wieder bei Stufe 1 an, mit höherer Meisterschaft, härteren Rivalen und größeren Preisen.</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Noch nicht</translation>
    </message>
    <message>
        <source>Mastery level</source>
        <translation>Meisterschaftsstufe</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Runde vorbei</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>Dein Platz</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>Sofortiger Aufstieg!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Abholen</translation>
    </message>
</context>
<context>
    <name>CloudSyncResetScreen</name>
    <message>
        <source>Load cloud save</source>
        <translation>Cloud-Spielstand laden</translation>
    </message>
    <message>
        <source>Something missing? Restart the menu, or replace the progress on this device with your cloud save.</source>
        <translation>Fehlt etwas? Starte das Menü neu oder ersetze den Fortschritt auf diesem Gerät durch deinen Cloud-Spielstand.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>Cloud-Spielstand wird geladen</translation>
    </message>
</context>
<context>
    <name>ColorSliderScreen</name>
    <message>
        <source>Overall</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Kern</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Arm</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Bein</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primär</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Sekundär</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>OK</source>
        <extracomment>OK</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Cancel</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CrateBox</name>
    <message>
        <source>Tap to Open</source>
        <translation>Zum Öffnen tippen</translation>
    </message>
</context>
<context>
    <name>CrateBoxShopScreen</name>
    <message>
        <source>Buy a crate</source>
        <translation>Kiste kaufen</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>Untergrund-Kiste</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>Normale Kiste</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>5 Untergrund-Roboterteile</translation>
    </message>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 Roboterteile</translation>
    </message>
</context>
<context>
    <name>CrateBoxUnlockScreen</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 Roboterteile</translation>
    </message>
    <message>
        <source>Start unlocking</source>
        <translation>Entsperren starten</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>Werbung ansehen</translation>
    </message>
    <message>
        <source>- 30 min</source>
        <translation>- 30 Min.</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Jetzt öffnen</translation>
    </message>
    <message>
        <source>Another crate is unlocking. Open this one now, or wait your turn.</source>
        <translation>Eine andere Kiste wird gerade entsperrt. Öffne diese sofort oder warte, bis du dran bist.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
</context>
<context>
    <name>CrateRack</name>
    <message>
        <source>Instant open</source>
        <translation>Sofort öffnen</translation>
    </message>
    <message>
        <source>Win quick fights to earn crates</source>
        <translation>Gewinne Schnellkämpfe für Kisten</translation>
    </message>
</context>
<context>
    <name>CrateSlot</name>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>DevScreen</name>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Fan group</source>
        <translation>Fangruppe</translation>
    </message>
    <message>
        <source>Chat with other pilots</source>
        <translation>Chatte mit anderen Piloten</translation>
    </message>
    <message>
        <source>Another game of ours</source>
        <translation>Noch ein Spiel von uns</translation>
    </message>
    <message>
        <source>And one more</source>
        <translation>Und noch eins</translation>
    </message>
</context>
<context>
    <name>FightClubEntry</name>
    <message>
        <source>Fight club</source>
        <translation>Kampfclub</translation>
    </message>
    <message>
        <source>Today: single duel</source>
        <translation>Heute: Duell</translation>
    </message>
    <message>
        <source>Today: three against three</source>
        <translation>Heute: drei gegen drei</translation>
    </message>
    <message>
        <source>Today: tag team</source>
        <translation>Heute: Tag-Team</translation>
    </message>
    <message>
        <source>Today: giant robot</source>
        <translation>Heute: Riesenroboter</translation>
    </message>
    <message>
        <source>streak</source>
        <translation>Serie</translation>
    </message>
</context>
<context>
    <name>FightClubPanel</name>
    <message>
        <source>Fight club</source>
        <translation>Kampfclub</translation>
    </message>
    <message>
        <source>Not enough gold for a fight. Pay with gems instead?</source>
        <translation>Nicht genug Gold für einen Kampf. Stattdessen mit Edelsteinen zahlen?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Pay with gems</source>
        <translation>Mit Edelsteinen zahlen</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>Your opponent steps into the ring</source>
        <translation>Dein Gegner betritt den Ring</translation>
    </message>
    <message>
        <source>The opponent&apos;s robots could not be fetched. Nothing was paid. Try again in a moment.</source>
        <translation>Die Roboter des Gegners konnten nicht geladen werden. Es wurde nichts bezahlt. Versuch es gleich noch einmal.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FightClubScreen</name>
    <message>
        <source>Fight club</source>
        <translation>Kampfclub</translation>
    </message>
    <message>
        <source>Today&apos;s fight</source>
        <translation>Kampf des Tages</translation>
    </message>
    <message>
        <source>The kind of fight changes every day.</source>
        <translation>Die Kampfart wechselt jeden Tag.</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>Siegesserie</translation>
    </message>
    <message>
        <source>Next win</source>
        <translation>Nächster Sieg</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>Jeder dritte Sieg bringt eine Kiste</translation>
    </message>
    <message>
        <source>The longer your streak, the more a win pays. A loss ends it.</source>
        <translation>Je länger deine Serie, desto mehr bringt ein Sieg. Eine Niederlage beendet sie.</translation>
    </message>
</context>
<context>
    <name>FightDisplay</name>
    <message>
        <source>Rival</source>
        <translation>Rivale</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Tap to start</source>
        <translation>Zum Start tippen</translation>
    </message>
    <message>
        <source>Tap a robot to send it in</source>
        <translation>Tippe auf einen Roboter, um ihn loszuschicken</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
</context>
<context>
    <name>FightInviteScreens</name>
    <message>
        <source>Fight invitation</source>
        <translation>Kampfeinladung</translation>
    </message>
    <message>
        <source>challenges you to a fight!</source>
        <translation>fordert dich zum Kampf heraus!</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Kampf!</translation>
    </message>
    <message>
        <source>Joining the fight...</source>
        <translation>Kampf wird betreten...</translation>
    </message>
    <message>
        <source>Fight ended</source>
        <translation>Kampf beendet</translation>
    </message>
    <message>
        <source>Your opponent left the fight.</source>
        <translation>Dein Gegner hat den Kampf verlassen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Challenge sent</source>
        <translation>Herausforderung gesendet</translation>
    </message>
    <message>
        <source>Waiting for an answer...</source>
        <translation>Warte auf Antwort...</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Zurückziehen</translation>
    </message>
</context>
<context>
    <name>FriendRow</name>
    <message>
        <source>Request sent</source>
        <translation>Anfrage gesendet</translation>
    </message>
</context>
<context>
    <name>FriendScreen</name>
    <message>
        <source>Friends</source>
        <translation>Freunde</translation>
    </message>
    <message>
        <source>No friends yet. Find a pilot by name, and send a friend request.</source>
        <translation>Noch keine Freunde. Suche einen Piloten nach Namen und schick eine Freundschaftsanfrage.</translation>
    </message>
    <message>
        <source>Find a pilot</source>
        <translation>Pilot suchen</translation>
    </message>
    <message>
        <source>Type a name</source>
        <translation>Gib einen Namen ein</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche...</translation>
    </message>
    <message>
        <source>Nobody has that name.</source>
        <translation>Niemand hat diesen Namen.</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Anfrage senden</translation>
    </message>
    <message>
        <source>Request sent!</source>
        <translation>Anfrage gesendet!</translation>
    </message>
    <message>
        <source>Friend request</source>
        <translation>Freundschaftsanfrage</translation>
    </message>
    <message>
        <source>wants to be your friend.</source>
        <translation>möchte dein Freund sein.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Remove friend</source>
        <translation>Freund entfernen</translation>
    </message>
    <message>
        <source>will no longer be your friend.</source>
        <translation>ist dann nicht mehr dein Freund.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Loading friends...</source>
        <translation>Freunde werden geladen...</translation>
    </message>
</context>
<context>
    <name>FriendSearchKeyboard</name>
    <message>
        <source>Pilot name</source>
        <translation>Pilotenname</translation>
    </message>
</context>
<context>
    <name>GDPR_Screen</name>
    <message>
        <source>Your data</source>
        <translation>Deine Daten</translation>
    </message>
    <message>
        <source>May the ads in this game use data about your device to suit you better? You get ads either way, and you can read how we handle data.</source>
        <translation>Darf die Werbung in diesem Spiel Daten über dein Gerät nutzen, um besser zu dir zu passen? Werbung bekommst du so oder so, und du kannst nachlesen, wie wir mit Daten umgehen.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Datenschutz</translation>
    </message>
</context>
<context>
    <name>GameServiceSheet</name>
    <message>
        <source>Game service</source>
        <translation>Spieldienst</translation>
    </message>
    <message>
        <source>Sign in to keep your achievements and take your progress to another device.</source>
        <translation>Melde dich an, um deine Erfolge zu behalten und deinen Fortschritt auf ein anderes Gerät mitzunehmen.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>Garage</name>
    <message>
        <source>Missle</source>
        <extracomment>Missile</extracomment>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>EnergyWeapon</source>
        <extracomment>Energy Weapon</extracomment>
        <translation>Energiewaffe</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Coins</extracomment>
        <translation type="unfinished">Gold</translation>
    </message>
</context>
<context>
    <name>GarageScreen</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Needs a better head</source>
        <translation>Braucht einen besseren Kopf</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>No spare parts of this kind.</source>
        <translation>Keine Ersatzteile dieser Art.</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Kern</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>Arme</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Beine</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Waffen</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>Chips</translation>
    </message>
    <message>
        <source>Every robot starts with a core.</source>
        <translation>Jeder Roboter beginnt mit einem Kern.</translation>
    </message>
    <message>
        <source>Fit a core</source>
        <translation>Kern einbauen</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Lackieren</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Test run</source>
        <translation>Probefahrt</translation>
    </message>
    <message>
        <source>Needs a head</source>
        <translation>Braucht einen Kopf</translation>
    </message>
    <message>
        <source>Quick fuse</source>
        <translation>Schnellfusion</translation>
    </message>
    <message>
        <source>Drop here to fuse</source>
        <translation>Zum Fusionieren hier ablegen</translation>
    </message>
    <message>
        <source>Quick sell</source>
        <translation>Verkaufen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordnen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Angriff</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Salvage</source>
        <translation>Verwerten</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to sell. Locked parts are safe.</source>
        <translation>Tippe unten auf die Teile, die du verkaufen willst. Gesperrte Teile sind sicher.</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Verkaufen</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to use up to level this one.</source>
        <translation>Tippe unten auf die Teile, die du verbrauchen willst, um dieses aufzuwerten.</translation>
    </message>
    <message>
        <source>Fuse</source>
        <translation>Fusionieren</translation>
    </message>
    <message>
        <source>Core needed</source>
        <translation>Kern fehlt</translation>
    </message>
    <message>
        <source>Fit a core first. Every other part is mounted on it.</source>
        <translation>Bau zuerst einen Kern ein. Alle anderen Teile sitzen darauf.</translation>
    </message>
    <message>
        <source>Arms needed</source>
        <translation>Arme fehlen</translation>
    </message>
    <message>
        <source>Fit arms first. They carry the weapons.</source>
        <translation>Bau zuerst Arme ein. Sie tragen die Waffen.</translation>
    </message>
    <message>
        <source>Head needed</source>
        <translation>Kopf fehlt</translation>
    </message>
    <message>
        <source>Fit a head first. It holds the chips.</source>
        <translation>Bau zuerst einen Kopf ein. Er trägt die Chips.</translation>
    </message>
    <message>
        <source>Wrong mount</source>
        <translation>Falsche Halterung</translation>
    </message>
    <message>
        <source>This weapon does not fit there.</source>
        <translation>Diese Waffe passt dort nicht hin.</translation>
    </message>
    <message>
        <source>Not enough energy</source>
        <translation>Nicht genug Energie</translation>
    </message>
    <message>
        <source>The core cannot power this part. Take something off, or fit a stronger core.</source>
        <translation>Der Kern kann dieses Teil nicht versorgen. Nimm etwas ab oder bau einen stärkeren Kern ein.</translation>
    </message>
    <message>
        <source>Remove the core?</source>
        <translation>Kern entfernen?</translation>
    </message>
    <message>
        <source>Every part comes off the robot and goes back to your inventory.</source>
        <translation>Alle Teile kommen vom Roboter ab und zurück in dein Inventar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Fuse your spares</source>
        <translation>Fusioniere deine Ersatzteile</translation>
    </message>
    <message>
        <source>Tap a part, then drag a spare onto its panel to level it up. The spare is used up.</source>
        <translation>Tippe auf ein Teil und ziehe dann ein Ersatzteil auf sein Feld, um es aufzuwerten. Das Ersatzteil wird verbraucht.</translation>
    </message>
    <message>
        <source>Not enough coins</source>
        <translation>Nicht genug Münzen</translation>
    </message>
    <message>
        <source>You are short of coins for this fuse. Pay in gems instead?</source>
        <translation>Dir fehlen Münzen für diese Fusion. Stattdessen mit Edelsteinen zahlen?</translation>
    </message>
</context>
<context>
    <name>GemPack</name>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
</context>
<context>
    <name>GlobalBoardScreen</name>
    <message>
        <source>Global ranking</source>
        <translation>Weltrangliste</translation>
    </message>
    <message>
        <source>Best of the season</source>
        <translation>Die Besten der Saison</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>Saison endet in</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>Deine Punkte</translation>
    </message>
    <message>
        <source>Beat players above you for more points</source>
        <translation>Besiege Spieler über dir für mehr Punkte</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Lädt</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Fordert heraus</translation>
    </message>
    <message>
        <source>A win pays</source>
        <translation>Ein Sieg bringt</translation>
    </message>
    <message>
        <source>No robots</source>
        <translation>Keine Roboter</translation>
    </message>
    <message>
        <source>This player&apos;s robots could not be loaded. Try another player.</source>
        <translation>Die Roboter dieses Spielers konnten nicht geladen werden. Versuch einen anderen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>Saison vorbei</translation>
    </message>
    <message>
        <source>You finished</source>
        <translation>Dein Ergebnis</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Abholen</translation>
    </message>
</context>
<context>
    <name>ItemGainedUIScreen</name>
    <message>
        <source>Tap to open</source>
        <translation>Zum Öffnen tippen</translation>
    </message>
    <message>
        <source>Tap to continue</source>
        <translation>Zum Fortfahren tippen</translation>
    </message>
    <message>
        <source>Collect all</source>
        <translation>Alle abholen</translation>
    </message>
    <message>
        <source>You got</source>
        <translation>Du hast bekommen</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Abholen</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>Edelstein</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>LinkNotice</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nothing here can write the mail. Write to this address:</source>
        <translation>Hier lässt sich keine Mail schreiben. Schreib an diese Adresse:</translation>
    </message>
    <message>
        <source>Nothing here can open the page. Its address is:</source>
        <translation>Hier lässt sich die Seite nicht öffnen. Ihre Adresse lautet:</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>Loading</source>
        <translation>Lädt</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>Kein Kern</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Drag here</source>
        <translation>Hierher ziehen</translation>
    </message>
    <message>
        <source>Unlock: %1h</source>
        <translation>Entsperren: %1 Std.</translation>
    </message>
    <message>
        <source>%1h %2m %3s</source>
        <translation>%1 Std. %2 Min. %3 Sek.</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>Ungültige E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Abholen</translation>
    </message>
    <message>
        <source>%1d %2h %3m %4s</source>
        <translation>%1 T. %2 Std. %3 Min. %4 Sek.</translation>
    </message>
    <message>
        <source>You are promoted to Tier %1</source>
        <translation>Du steigst auf in Stufe %1</translation>
    </message>
    <message>
        <source>You didn&apos;t get promoted this time</source>
        <translation>Diesmal kein Aufstieg</translation>
    </message>
    <message>
        <source>%1 Defeated</source>
        <translation>%1 besiegt</translation>
    </message>
    <message>
        <source>%1 DEFEND</source>
        <translation>%1 VERTEIDIGT</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>Rang %1</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Dein Team</translation>
    </message>
    <message>
        <source>Player entered the room: %1</source>
        <translation>Ein Pilot ist im Raum: %1</translation>
    </message>
</context>
<context>
    <name>MailingListScreen</name>
    <message>
        <source>Newsletter</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>Sign up for news of the game, and get 500 gems once you have confirmed your address.</source>
        <translation>Abonniere Neuigkeiten zum Spiel und erhalte 500 Edelsteine, sobald du deine Adresse bestätigt hast.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Abonnieren</translation>
    </message>
    <message>
        <source>Thank you! Confirm the mail that we have sent you, and your gems will come.</source>
        <translation>Danke! Bestätige die Mail, die wir dir geschickt haben, dann kommen deine Edelsteine.</translation>
    </message>
    <message>
        <source>How to claim</source>
        <translation>So bekommst du sie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Tier</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>Hauptliga</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>Untergrund</translation>
    </message>
    <message>
        <source>Back to the surface</source>
        <translation>Zurück an die Oberfläche</translation>
    </message>
    <message>
        <source>No rules down here</source>
        <translation>Keine Regeln hier</translation>
    </message>
    <message>
        <source>Pilot skills</source>
        <translation>Pilotentalente</translation>
    </message>
    <message>
        <source>Spend your skill points</source>
        <translation>Talentpunkte ausgeben</translation>
    </message>
    <message>
        <source>Testing ground</source>
        <translation>Testgelände</translation>
    </message>
    <message>
        <source>Try out your build</source>
        <translation>Teste deinen Aufbau</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Build your robot</source>
        <translation>Bau deinen Roboter</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>Ligarang</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>Saison endet in</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>Fight for your rank</source>
        <translation>Kämpf um deinen Rang</translation>
    </message>
    <message>
        <source>Tag team</source>
        <translation>Tag-Team</translation>
    </message>
    <message>
        <source>Two against two</source>
        <translation>Zwei gegen zwei</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>Meisterschaft</translation>
    </message>
    <message>
        <source>Climb the tiers</source>
        <translation>Erklimm die Stufen</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>Bosskampf</translation>
    </message>
    <message>
        <source>A boss has called you out</source>
        <translation>Ein Boss fordert dich heraus</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>How far can you get?</source>
        <translation>Wie weit kommst du?</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Kampf!</translation>
    </message>
    <message>
        <source>A quick one-on-one</source>
        <translation>Ein schnelles Duell</translation>
    </message>
    <message>
        <source>Boss raid</source>
        <translation>Boss-Raid</translation>
    </message>
    <message>
        <source>Three against a giant</source>
        <translation>Drei gegen einen Riesen</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>Welcome, pilot</source>
        <translation>Willkommen, Pilot</translation>
    </message>
    <message>
        <source>What name should the crowd chant?</source>
        <translation>Welchen Namen soll die Menge rufen?</translation>
    </message>
    <message>
        <source>Tap the pen to type one, or go on and we will make one up.</source>
        <translation>Tippe auf den Stift, um einen einzugeben, oder mach weiter, dann denken wir uns einen aus.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>Joining room</source>
        <translation>Betrete den Raum</translation>
    </message>
    <message>
        <source>JoinRoom</source>
        <translation>Betrete den Raum</translation>
    </message>
    <message>
        <source>Room created</source>
        <translation>Raum erstellt</translation>
    </message>
    <message>
        <source>Room entered, waiting for the opponent</source>
        <translation>Im Raum, warte auf den Gegner</translation>
    </message>
    <message>
        <source>Room entered, fetching the robot data</source>
        <translation>Im Raum, lade die Roboterdaten</translation>
    </message>
    <message>
        <source>Player entered the room, fetching the robot data</source>
        <translation>Ein Pilot ist im Raum, lade die Roboterdaten</translation>
    </message>
    <message>
        <source>Cannot find user robot data, leaving room</source>
        <translation>Keine Roboterdaten gefunden, verlasse den Raum</translation>
    </message>
    <message>
        <source>Robot data loaded successfully. Waiting opponent to get ready</source>
        <translation>Roboterdaten geladen. Warte, bis der Gegner bereit ist</translation>
    </message>
</context>
<context>
    <name>NoAdNotice</name>
    <message>
        <source>No ad yet</source>
        <translation>Noch keine Werbung</translation>
    </message>
    <message>
        <source>No ad is ready to show just now. Try again in a moment.</source>
        <translation>Gerade ist keine Werbung bereit. Versuch es gleich noch einmal.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NoCoreScreen</name>
    <message>
        <source>No core equipped</source>
        <translation>Kein Kern eingebaut</translation>
    </message>
    <message>
        <source>A robot needs a core to fight. Fit one in the garage, then add limbs and weapons.</source>
        <translation>Ein Roboter braucht einen Kern zum Kämpfen. Bau einen in der Garage ein und füge dann Glieder und Waffen hinzu.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>To the garage</source>
        <translation>Zur Garage</translation>
    </message>
</context>
<context>
    <name>NoCrateSlotScreen</name>
    <message>
        <source>Crate rack full</source>
        <translation>Kistenregal voll</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>Jeder Platz deines Regals hält eine Kiste. Öffne eine, bevor du um die nächste kämpfst.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NoInternetConnectionScreen</name>
    <message>
        <source>Disk full</source>
        <translation>Speicher voll</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <source>The disk is full, so the game cannot save. Free some space on it and try again.</source>
        <translation>Der Speicher ist voll, deshalb kann das Spiel nicht speichern. Schaffe etwas Platz und versuch es erneut.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation>Der Server ist nicht erreichbar. Prüfe deine Verbindung und versuch es erneut.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>NotEnoughGemScreen</name>
    <message>
        <source>Not enough gems</source>
        <translation>Nicht genug Edelsteine</translation>
    </message>
    <message>
        <source>Watch a short ad for 10 free gems, or get more in the shop.</source>
        <translation>Sieh dir eine kurze Werbung für 10 Gratis-Edelsteine an oder hol dir mehr im Shop.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Watch ad: +10</source>
        <translation>Werbung: +10</translation>
    </message>
    <message>
        <source>Get gems</source>
        <translation>Edelsteine holen</translation>
    </message>
    <message>
        <source>Gems received</source>
        <translation>Edelsteine erhalten</translation>
    </message>
    <message>
        <source>Thank you for signing up to our newsletter!</source>
        <translation>Danke, dass du unseren Newsletter abonniert hast!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Abholen</translation>
    </message>
</context>
<context>
    <name>NotEnoughMoneyScreen</name>
    <message>
        <source>Not enough coins</source>
        <translation>Nicht genug Münzen</translation>
    </message>
    <message>
        <source>Win fights and open crates to earn more coins.</source>
        <translation>Gewinne Kämpfe und öffne Kisten, um mehr Münzen zu verdienen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NotificationRow</name>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>NotificationViewer</name>
    <message>
        <source>Notifications</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>Keine Mitteilungen</translation>
    </message>
</context>
<context>
    <name>OfferScreens</name>
    <message>
        <source>Instant crates, half price</source>
        <translation>Sofortkisten zum halben Preis</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, for good.</source>
        <translation>Öffne jede Kiste, sobald du sie gewinnst, für immer.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Gem deal</source>
        <translation>Edelstein-Deal</translation>
    </message>
    <message>
        <source>A pile of gems for less than ever.</source>
        <translation>Ein Haufen Edelsteine, so günstig wie nie.</translation>
    </message>
    <message>
        <source>Gems and a Legendary crate</source>
        <translation>Edelsteine und eine legendäre Kiste</translation>
    </message>
    <message>
        <source>Gems to spend and a Legendary crate to open at once.</source>
        <translation>Edelsteine zum Ausgeben und eine legendäre Kiste zum sofortigen Öffnen.</translation>
    </message>
    <message>
        <source>Starter bundle</source>
        <translation>Starterpaket</translation>
    </message>
    <message>
        <source>Instant crates for good, and a Legendary crate to open now.</source>
        <translation>Sofortkisten für immer und eine legendäre Kiste zum sofortigen Öffnen.</translation>
    </message>
    <message>
        <source>Mountain of gems</source>
        <translation>Edelstein-Berg</translation>
    </message>
    <message>
        <source>Ten thousand gems and a Legendary crate, at a price you won&apos;t see again.</source>
        <translation>Zehntausend Edelsteine und eine legendäre Kiste, zu einem Preis, den du so nie wieder siehst.</translation>
    </message>
    <message>
        <source>Try instant crates</source>
        <translation>Sofortkisten testen</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, free for one hour.</source>
        <translation>Öffne jede Kiste, sobald du sie gewinnst, eine Stunde lang gratis.</translation>
    </message>
    <message>
        <source>Try it free</source>
        <translation>Gratis testen</translation>
    </message>
    <message>
        <source>A free Legendary crate</source>
        <translation>Eine legendäre Kiste gratis</translation>
    </message>
    <message>
        <source>Watch a short video and open a Legendary crate.</source>
        <translation>Sieh dir ein kurzes Video an und öffne eine legendäre Kiste.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Need a hand?</source>
        <translation>Brauchst du Hilfe?</translation>
    </message>
    <message>
        <source>Join our community chat and get help from other players and from us.</source>
        <translation>Komm in unseren Community-Chat und hol dir Hilfe von anderen Spielern und von uns.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
</context>
<context>
    <name>OnlineArena</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>Sieg</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Niederlage</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Revanche</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
</context>
<context>
    <name>PartInfoScreen</name>
    <message>
        <source>Neutral: it has no element.</source>
        <translation>Neutral: kein Element.</translation>
    </message>
    <message>
        <source>Frost: its hits can chill an opponent and slow it down.</source>
        <translation>Frost: Treffer können den Gegner unterkühlen und verlangsamen.</translation>
    </message>
    <message>
        <source>Burn: its hits can set an opponent alight for damage over time.</source>
        <translation>Brand: Treffer können den Gegner in Brand setzen und über Zeit Schaden anrichten.</translation>
    </message>
    <message>
        <source>Shock: its hits can stun an opponent for a moment.</source>
        <translation>Schock: Treffer können den Gegner kurz lähmen.</translation>
    </message>
</context>
<context>
    <name>PartSheet</name>
    <message>
        <source>HP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Angriff</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Schild</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Chip slots</source>
        <translation>Chip-Plätze</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>St.</translation>
    </message>
</context>
<context>
    <name>PartUI_Button</name>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>St.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
</context>
<context>
    <name>PartUnlockedScreen</name>
    <message>
        <source>Part unlocked!</source>
        <translation>Teil freigeschaltet!</translation>
    </message>
    <message>
        <source>You can now find it in crates.</source>
        <translation>Du kannst es jetzt in Kisten finden.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>PastResultScreen</name>
    <message>
        <source>Past seasons</source>
        <translation>Vergangene Saisons</translation>
    </message>
    <message>
        <source>Drag sideways for other years</source>
        <translation>Zur Seite ziehen für andere Jahre</translation>
    </message>
</context>
<context>
    <name>PastResultYear</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>PermissionPrompt</name>
    <message>
        <source>Notifications</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>Clankfray would like to send you notifications: reminders when a crate is ready or a reward waits.</source>
        <translation>Clankfray möchte dir Mitteilungen schicken: Erinnerungen, wenn eine Kiste bereit ist oder eine Belohnung wartet.</translation>
    </message>
    <message>
        <source>Don&apos;t allow</source>
        <translation>Nicht erlauben</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
</context>
<context>
    <name>PilotSkillScreen</name>
    <message>
        <source>Pilot skills</source>
        <translation>Pilotentalente</translation>
    </message>
    <message>
        <source>Unlocks at mastery 5</source>
        <translation>Ab Meisterschaft 5</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>Talentpunkte</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Höchststufe</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Verbessern</translation>
    </message>
    <message>
        <source>Reset skills</source>
        <translation>Talente zurücksetzen</translation>
    </message>
    <message>
        <source>Take back every skill point you have spent?</source>
        <translation>Alle ausgegebenen Talentpunkte zurücknehmen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PlayerRenameUI</name>
    <message>
        <source>No name yet</source>
        <translation>Noch kein Name</translation>
    </message>
</context>
<context>
    <name>QuickFightEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>Sieg</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Niederlage</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>Jeder dritte Sieg bringt eine Kiste</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>Siegesserie</translation>
    </message>
    <message>
        <source>Your win streak is over</source>
        <translation>Deine Siegesserie ist vorbei</translation>
    </message>
    <message>
        <source>New crate!</source>
        <translation>Neue Kiste!</translation>
    </message>
    <message>
        <source>Fight again</source>
        <translation>Nochmal kämpfen</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Not enough gold for another fight</source>
        <translation>Nicht genug Gold für einen weiteren Kampf</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Crate rack full</source>
        <translation>Kistenregal voll</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>Jeder Platz deines Regals hält eine Kiste. Öffne eine, bevor du um die nächste kämpfst.</translation>
    </message>
</context>
<context>
    <name>QuitScreen</name>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Leave the game? Your progress is saved.</source>
        <translation>Spiel verlassen? Dein Fortschritt ist gespeichert.</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>Cloud-Spielstand wird geladen</translation>
    </message>
</context>
<context>
    <name>RankingRow</name>
    <message>
        <source>Fight</source>
        <translation>Kämpfen</translation>
    </message>
</context>
<context>
    <name>RateScreen</name>
    <message>
        <source>Rate the game</source>
        <translation>Spiel bewerten</translation>
    </message>
    <message>
        <source>Are you enjoying the fights?</source>
        <translation>Gefallen dir die Kämpfe?</translation>
    </message>
    <message>
        <source>Not really</source>
        <translation>Nicht wirklich</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Ja!</translation>
    </message>
    <message>
        <source>Then tell the world! Rate us in the store and get gems as thanks.</source>
        <translation>Dann sag es der Welt! Bewerte uns im Store und erhalte Edelsteine als Dankeschön.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Bewerten</translation>
    </message>
    <message>
        <source>Sorry to hear that. Tell us what we could do better, and we will read every word.</source>
        <translation>Schade. Sag uns, was wir besser machen können, wir lesen jedes Wort.</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>Schreib uns</translation>
    </message>
</context>
<context>
    <name>RecordAudioScreen</name>
    <message>
        <source>Voice clip</source>
        <translation>Sprachclip</translation>
    </message>
    <message>
        <source>Your voice clip is ready.</source>
        <translation>Dein Sprachclip ist bereit.</translation>
    </message>
    <message>
        <source>You have no voice clip yet.</source>
        <translation>Du hast noch keinen Sprachclip.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Mach dich bereit...</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Recording finished</source>
        <translation>Aufnahme beendet</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Anhören</translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Victory</source>
        <translation>Sieg</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Niederlage</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>RobotRenameUI</name>
    <message>
        <source>Name your robot</source>
        <translation>Benenne deinen Roboter</translation>
    </message>
</context>
<context>
    <name>RobotTotals</name>
    <message>
        <source>HP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Angriff</translation>
    </message>
    <message>
        <source>Energy left</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
</context>
<context>
    <name>SelectionPanel</name>
    <message>
        <source>Select all</source>
        <translation>Alle wählen</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Keine wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SeriesEndScreen</name>
    <message>
        <source>Series over</source>
        <translation>Serie vorbei</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Streak bonus</source>
        <translation>Serienbonus</translation>
    </message>
    <message>
        <source>Round total</source>
        <translation>Rundensumme</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Abholen</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>Sofortiger Aufstieg!</translation>
    </message>
    <message>
        <source>You beat every rival of the round. Collect your promotion in the championship.</source>
        <translation>Du hast alle Rivalen der Runde besiegt. Hol dir deinen Aufstieg in der Meisterschaft ab.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>ServerTextScreen</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>Setting_UI</name>
    <message>
        <source>Show account code</source>
        <translation>Kontocode zeigen</translation>
    </message>
    <message>
        <source>Get an account code</source>
        <translation>Kontocode holen</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sound and look</source>
        <translation>Ton und Bild</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>Bright lights</source>
        <translation>Helles Licht</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Fights</source>
        <translation>Kämpfe</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Your robot walks and attacks by itself. You boost.</source>
        <translation>Dein Roboter läuft und greift von selbst an. Du boostest.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>You move it, and you choose when to attack.</source>
        <translation>Du steuerst ihn und entscheidest, wann er angreift.</translation>
    </message>
    <message>
        <source>Auto fight</source>
        <translation>Auto-Kampf</translation>
    </message>
    <message>
        <source>It even boosts by itself.</source>
        <translation>Er boostet sogar von selbst.</translation>
    </message>
    <message>
        <source>Show the fight display</source>
        <translation>Kampfanzeige zeigen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Save to the cloud</source>
        <translation>In der Cloud speichern</translation>
    </message>
    <message>
        <source>Load cloud save</source>
        <translation>Cloud-Spielstand laden</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Restore purchases</source>
        <translation>Käufe wiederherstellen</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Spiel zurücksetzen</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Konto löschen</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Secret part</source>
        <translation>Geheimes Teil</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Licensed robot: 9 parts and 100,000 coins</source>
        <translation>Lizenzroboter: 9 Teile und 100,000 Münzen</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>Black market</source>
        <translation>Schwarzmarkt</translation>
    </message>
    <message>
        <source>Special offer</source>
        <translation>Sonderangebot</translation>
    </message>
    <message>
        <source>Crates</source>
        <translation>Kisten</translation>
    </message>
    <message>
        <source>Free crate</source>
        <translation>Gratis-Kiste</translation>
    </message>
    <message>
        <source>A gift from the workshop</source>
        <translation>Ein Geschenk der Werkstatt</translation>
    </message>
    <message>
        <source>Watch an ad to make it a Super crate</source>
        <translation>Sieh Werbung, um eine Superkiste daraus zu machen</translation>
    </message>
    <message>
        <source>Giant crate</source>
        <translation>Riesenkiste</translation>
    </message>
    <message>
        <source>Many parts at once</source>
        <translation>Viele Teile auf einmal</translation>
    </message>
    <message>
        <source>Super giant crate</source>
        <translation>Super-Riesenkiste</translation>
    </message>
    <message>
        <source>Many better parts</source>
        <translation>Viele bessere Teile</translation>
    </message>
    <message>
        <source>Weapon crate</source>
        <translation>Waffenkiste</translation>
    </message>
    <message>
        <source>Weapons only</source>
        <translation>Nur Waffen</translation>
    </message>
    <message>
        <source>Chip crate</source>
        <translation>Chipkiste</translation>
    </message>
    <message>
        <source>Chips only</source>
        <translation>Nur Chips</translation>
    </message>
    <message>
        <source>Coins and powers</source>
        <translation>Münzen und Boni</translation>
    </message>
    <message>
        <source>A million coins</source>
        <translation>Eine Million Münzen</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>Sofortkisten</translation>
    </message>
    <message>
        <source>Every crate opens at once, for good</source>
        <translation>Jede Kiste öffnet sofort, für immer</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>Keine Werbung mehr</translation>
    </message>
    <message>
        <source>For good</source>
        <translation>Für immer</translation>
    </message>
    <message>
        <source>Licensed robots</source>
        <translation>Lizenzroboter</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Edelsteine</translation>
    </message>
    <message>
        <source>Many underground parts</source>
        <translation>Viele Untergrund-Teile</translation>
    </message>
    <message>
        <source>Many better underground parts</source>
        <translation>Viele bessere Untergrund-Teile</translation>
    </message>
    <message>
        <source>Secret vendor</source>
        <translation>Geheimer Händler</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Boni</translation>
    </message>
    <message>
        <source>A giant crate full of parts, opened at once.</source>
        <translation>Eine Riesenkiste voller Teile, sofort geöffnet.</translation>
    </message>
    <message>
        <source>A super giant crate full of better parts, opened at once.</source>
        <translation>Eine Super-Riesenkiste voller besserer Teile, sofort geöffnet.</translation>
    </message>
    <message>
        <source>A crate of weapons, opened at once.</source>
        <translation>Eine Kiste voller Waffen, sofort geöffnet.</translation>
    </message>
    <message>
        <source>A crate of chips, opened at once.</source>
        <translation>Eine Kiste voller Chips, sofort geöffnet.</translation>
    </message>
    <message>
        <source>Every crate you win opens at once, for good. No more waiting.</source>
        <translation>Jede gewonnene Kiste öffnet sofort, für immer. Kein Warten mehr.</translation>
    </message>
    <message>
        <source>1,000,000 coins for your purse.</source>
        <translation>1,000,000 Münzen für deinen Geldbeutel.</translation>
    </message>
    <message>
        <source>No more ads between fights, for good.</source>
        <translation>Keine Werbung mehr zwischen den Kämpfen, für immer.</translation>
    </message>
    <message>
        <source>A giant crate of underground parts, opened at once.</source>
        <translation>Eine Riesenkiste mit Untergrund-Teilen, sofort geöffnet.</translation>
    </message>
    <message>
        <source>A super giant crate of better underground parts, opened at once.</source>
        <translation>Eine Super-Riesenkiste mit besseren Untergrund-Teilen, sofort geöffnet.</translation>
    </message>
    <message>
        <source>New parts come when the clock runs out.</source>
        <translation>Neue Teile kommen, wenn die Uhr abgelaufen ist.</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>A licensed robot of the underground: all 9 of its parts, and 100,000 coins.</source>
        <translation>Ein Lizenzroboter des Untergrunds: alle 9 Teile und 100,000 Münzen.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Watch an ad and the free crate becomes a Super crate.</source>
        <translation>Sieh dir Werbung an, und die Gratis-Kiste wird zur Superkiste.</translation>
    </message>
    <message>
        <source>Take the normal crate</source>
        <translation>Normale Kiste nehmen</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>Werbung ansehen</translation>
    </message>
    <message>
        <source>Every crate now opens at once.</source>
        <translation>Jede Kiste öffnet jetzt sofort.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your free trial of instant crates is over. Keep them for good?</source>
        <translation>Dein Gratis-Test der Sofortkisten ist vorbei. Für immer behalten?</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>Nein, danke</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Behalten</translation>
    </message>
</context>
<context>
    <name>ShopConfirm</name>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
</context>
<context>
    <name>Shop_UI</name>
    <message>
        <source>Bought</source>
        <translation>Gekauft</translation>
    </message>
</context>
<context>
    <name>SkillButton</name>
    <message>
        <source>Mastery %1</source>
        <translation>Meisterschaft %1</translation>
    </message>
</context>
<context>
    <name>StartPlayerNameScreen</name>
    <message>
        <source>That is not an account code. It has six groups of four characters.</source>
        <translation>Das ist kein Kontocode. Er hat sechs Gruppen zu je vier Zeichen.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Try again in a moment.</source>
        <translation>Der Server ist nicht erreichbar. Versuch es gleich noch einmal.</translation>
    </message>
    <message>
        <source>No account has that code.</source>
        <translation>Zu diesem Code gibt es kein Konto.</translation>
    </message>
    <message>
        <source>Account code</source>
        <translation>Kontocode</translation>
    </message>
</context>
<context>
    <name>StoreSheet</name>
    <message>
        <source>Simulated store: no money is charged</source>
        <translation>Simulierter Store: Es wird kein Geld abgebucht</translation>
    </message>
    <message>
        <source>Try: payment declined</source>
        <translation>Test: Zahlung abgelehnt</translation>
    </message>
    <message>
        <source>Try: waits for approval</source>
        <translation>Test: wartet auf Freigabe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Story</name>
    <message>
        <source>Before_Boss0_D0</source>
        <extracomment>Heads up, pilot. A ronin has been cutting through the lower tiers, and he just asked for you by name.</extracomment>
        <translation>Achtung, Pilot. Ein Ronin schlägt sich durch die unteren Stufen, und er hat gerade nach dir gefragt.</translation>
    </message>
    <message>
        <source>Before_Boss0_D1</source>
        <extracomment>They call me Old Sable. Your robot has a good stance. Let us see whether it has a spine.</extracomment>
        <translation>Man nennt mich Old Sable. Dein Roboter hat einen guten Stand. Mal sehen, ob er auch Rückgrat hat.</translation>
    </message>
    <message>
        <source>After_Boss0_D0</source>
        <extracomment>Ronin challenges you!</extracomment>
        <translation>Ronin fordert dich heraus!</translation>
    </message>
    <message>
        <source>After_Boss0_D1</source>
        <extracomment>Hm. You parried my third cut. Nobody parries my third cut.</extracomment>
        <translation>Hm. Du hast meinen dritten Hieb pariert. Niemand pariert meinen dritten Hieb.</translation>
    </message>
    <message>
        <source>After_Boss0_D2</source>
        <extracomment>Told you the new shoulder joints would hold!</extracomment>
        <translation>Hab doch gesagt, die neuen Schultergelenke halten!</translation>
    </message>
    <message>
        <source>After_Boss0_D3</source>
        <extracomment>Do not grin, mechanic. Your pilot won with the arms, not with the head.</extracomment>
        <translation>Grins nicht, Mechaniker. Dein Pilot hat mit den Armen gewonnen, nicht mit dem Kopf.</translation>
    </message>
    <message>
        <source>After_Boss0_D4</source>
        <extracomment>A win is a win, old man.</extracomment>
        <translation>Sieg ist Sieg, alter Mann.</translation>
    </message>
    <message>
        <source>After_Boss0_D5</source>
        <extracomment>Then take my frame as the prize. Head, core, arms and legs: they have never lost twice.</extracomment>
        <translation>Dann nimm mein Gestell als Preis. Kopf, Kern, Arme und Beine: Sie haben nie zweimal verloren.</translation>
    </message>
    <message>
        <source>After_Boss0_D6</source>
        <extracomment>Bumblebee is waiting further up the ladder. She stings first and asks later.</extracomment>
        <translation>Weiter oben auf der Leiter wartet Bumblebee. Sie sticht zuerst und fragt später.</translation>
    </message>
    <message>
        <source>After_Boss0_D7</source>
        <extracomment>Ronin parts in our garage. Go on, bolt them on and feel the difference.</extracomment>
        <translation>Ronin-Teile in unserer Garage. Los, schraub sie dran und spür den Unterschied.</translation>
    </message>
    <message>
        <source>Before_Boss1_D0</source>
        <extracomment>Something is buzzing on the radio. That is Queenie Volt, and she is not happy you passed Old Sable.</extracomment>
        <translation>Es summt im Funk. Das ist Queenie Volt, und sie ist nicht begeistert, dass du an Old Sable vorbeigezogen bist.</translation>
    </message>
    <message>
        <source>Before_Boss1_D1</source>
        <extracomment>Sweetie, my hive has drilled through champions twice your size. Stand still and it stops hurting sooner.</extracomment>
        <translation>Schätzchen, mein Schwarm hat sich durch Champions gebohrt, doppelt so groß wie du. Halt still, dann tut es kürzer weh.</translation>
    </message>
    <message>
        <source>After_Boss1_D0</source>
        <extracomment>Bumblebee challenges you!</extracomment>
        <translation>Bumblebee fordert dich heraus!</translation>
    </message>
    <message>
        <source>After_Boss1_D1</source>
        <extracomment>You dodged the drills. Nobody dodges the drills.</extracomment>
        <translation>Du bist den Bohrern ausgewichen. Niemand weicht den Bohrern aus.</translation>
    </message>
    <message>
        <source>After_Boss1_D2</source>
        <extracomment>We practised that boost about four hundred times.</extracomment>
        <translation>Den Boost haben wir ungefähr vierhundertmal geübt.</translation>
    </message>
    <message>
        <source>After_Boss1_D3</source>
        <extracomment>It shows. Fine, you earned the hive. Take my Bumblebee frame, it is light and it is quick.</extracomment>
        <translation>Das merkt man. Gut, du hast dir den Schwarm verdient. Nimm mein Bumblebee-Gestell, es ist leicht und es ist flink.</translation>
    </message>
    <message>
        <source>After_Boss1_D4</source>
        <extracomment>Light frame, big heart. I like it.</extracomment>
        <translation>Leichtes Gestell, großes Herz. Gefällt mir.</translation>
    </message>
    <message>
        <source>After_Boss1_D5</source>
        <extracomment>Watch the water further up. Captain Brine keeps a cold arena and a colder temper.</extracomment>
        <translation>Pass weiter oben aufs Wasser auf. Captain Brine hat eine kalte Arena und ein noch kälteres Gemüt.</translation>
    </message>
    <message>
        <source>After_Boss1_D6</source>
        <extracomment>Ice weapons. Great. I will dig out the de-icer.</extracomment>
        <translation>Eiswaffen. Super. Ich hol den Enteiser raus.</translation>
    </message>
    <message>
        <source>After_Boss1_D7</source>
        <extracomment>Bring a coat, pilot. Buzz buzz.</extracomment>
        <translation>Nimm &apos;ne Jacke mit, Pilot. Summ summ.</translation>
    </message>
    <message>
        <source>Before_Boss2_D0</source>
        <extracomment>The arena is freezing over. Captain Brine has tracked us down.</extracomment>
        <translation>Die Arena friert zu. Captain Brine hat uns aufgespürt.</translation>
    </message>
    <message>
        <source>Before_Boss2_D1</source>
        <extracomment>Ahoy, little tin. The deep swallows bigger boats than yours. Come and drown.</extracomment>
        <translation>Ahoi, kleine Blechbüchse. Die Tiefe hat größere Kähne als deinen geschluckt. Komm und ertrinke.</translation>
    </message>
    <message>
        <source>After_Boss2_D0</source>
        <extracomment>Orca challenges you!</extracomment>
        <translation>Orca fordert dich heraus!</translation>
    </message>
    <message>
        <source>After_Boss2_D1</source>
        <extracomment>By the tides... my hull is cracked. Well fought, pilot.</extracomment>
        <translation>Bei den Gezeiten... mein Rumpf hat einen Riss. Gut gekämpft, Pilot.</translation>
    </message>
    <message>
        <source>After_Boss2_D2</source>
        <extracomment>Never doubted it. Well, I doubted it a little.</extracomment>
        <translation>Nie daran gezweifelt. Na gut, ein bisschen schon.</translation>
    </message>
    <message>
        <source>After_Boss2_D3</source>
        <extracomment>Forty years I sailed the arenas. Few have sent me back to port.</extracomment>
        <translation>Vierzig Jahre bin ich durch die Arenen gesegelt. Wenige haben mich in den Hafen zurückgeschickt.</translation>
    </message>
    <message>
        <source>After_Boss2_D4</source>
        <extracomment>So, about that frame of yours...</extracomment>
        <translation>Also, wegen deines Gestells...</translation>
    </message>
    <message>
        <source>After_Boss2_D5</source>
        <extracomment>A deal is a deal. The Orca frame is yours: heavy plates, steady legs.</extracomment>
        <translation>Abgemacht ist abgemacht. Das Orca-Gestell gehört dir: schwere Platten, standfeste Beine.</translation>
    </message>
    <message>
        <source>After_Boss2_D6</source>
        <extracomment>But hear me. Above the clouds flies Sunniva Ash, and her robot breathes fire.</extracomment>
        <translation>Aber hör zu. Über den Wolken fliegt Sunniva Ash, und ihr Roboter speit Feuer.</translation>
    </message>
    <message>
        <source>After_Boss2_D7</source>
        <extracomment>Fire, ice, what next? Lightning?</extracomment>
        <translation>Feuer, Eis, was kommt als Nächstes? Blitze?</translation>
    </message>
    <message>
        <source>After_Boss2_D8</source>
        <extracomment>Aye, that too. Doctor Hush waits beyond her.</extracomment>
        <translation>Ja, auch das. Hinter ihr wartet Doctor Hush.</translation>
    </message>
    <message>
        <source>After_Boss2_D9</source>
        <extracomment>Right. One boss at a time. Back to the garage, pilot.</extracomment>
        <translation>Na gut. Ein Boss nach dem anderen. Zurück in die Garage, Pilot.</translation>
    </message>
    <message>
        <source>Before_Boss3_D0</source>
        <extracomment>Look at the sky. That streak of fire is Sunniva Ash on her way down.</extracomment>
        <translation>Sieh zum Himmel. Der Feuerstreifen da ist Sunniva Ash im Anflug.</translation>
    </message>
    <message>
        <source>Before_Boss3_D1</source>
        <extracomment>I have watched you climb, pilot. Now watch me burn the ladder behind you.</extracomment>
        <translation>Ich habe zugesehen, wie du geklettert bist, Pilot. Jetzt sieh zu, wie ich die Leiter hinter dir verbrenne.</translation>
    </message>
    <message>
        <source>After_Boss3_D0</source>
        <extracomment>Garuda challenges you!</extracomment>
        <translation>Garuda fordert dich heraus!</translation>
    </message>
    <message>
        <source>After_Boss3_D1</source>
        <extracomment>The flames... went out. How?</extracomment>
        <translation>Die Flammen... sind erloschen. Wie?</translation>
    </message>
    <message>
        <source>After_Boss3_D2</source>
        <extracomment>You overheated, mostly. We just kept moving.</extracomment>
        <translation>Du hast dich vor allem selbst überhitzt. Wir sind einfach in Bewegung geblieben.</translation>
    </message>
    <message>
        <source>After_Boss3_D3</source>
        <extracomment>Clever. Cold feet and a hot head. That is how you beat a Garuda.</extracomment>
        <translation>Clever. Kalte Füße und ein heißer Kopf. So schlägt man einen Garuda.</translation>
    </message>
    <message>
        <source>After_Boss3_D4</source>
        <extracomment>So that is what the wings were called.</extracomment>
        <translation>So hießen also die Flügel.</translation>
    </message>
    <message>
        <source>After_Boss3_D5</source>
        <extracomment>They are yours now. Take the Garuda frame and keep it flying.</extracomment>
        <translation>Jetzt gehören sie dir. Nimm das Garuda-Gestell und halt es in der Luft.</translation>
    </message>
    <message>
        <source>After_Boss3_D6</source>
        <extracomment>Careful with those feathers in the garage, they are sharp.</extracomment>
        <translation>Vorsicht mit den Federn in der Garage, die sind scharf.</translation>
    </message>
    <message>
        <source>After_Boss3_D7</source>
        <extracomment>One more boss stands before the champion. Doctor Hush.</extracomment>
        <translation>Ein Boss steht noch vor dem Champion. Doctor Hush.</translation>
    </message>
    <message>
        <source>After_Boss3_D8</source>
        <extracomment>Never met anyone who fought him and could tell about it.</extracomment>
        <translation>Ich kenne niemanden, der gegen ihn gekämpft hat und davon erzählen konnte.</translation>
    </message>
    <message>
        <source>After_Boss3_D9</source>
        <extracomment>He listens. He learns your moves before you make them.</extracomment>
        <translation>Er hört zu. Er lernt deine Züge, bevor du sie machst.</translation>
    </message>
    <message>
        <source>After_Boss3_D10</source>
        <extracomment>Then we will make moves we have never made before.</extracomment>
        <translation>Dann machen wir Züge, die wir noch nie gemacht haben.</translation>
    </message>
    <message>
        <source>After_Boss3_D11</source>
        <extracomment>Good luck, pilot. Truly.</extracomment>
        <translation>Viel Glück, Pilot. Ehrlich.</translation>
    </message>
    <message>
        <source>Before_Boss4_D0</source>
        <extracomment>The lights are flickering. That is Doctor Hush. He drains the arena&apos;s power before a fight.</extracomment>
        <translation>Die Lichter flackern. Das ist Doctor Hush. Er saugt der Arena vor einem Kampf die Energie ab.</translation>
    </message>
    <message>
        <source>Before_Boss4_D1</source>
        <extracomment>Shh. Listen. That rattle is your robot&apos;s heart. I will stop it.</extracomment>
        <translation>Psst. Hör mal. Dieses Rasseln ist das Herz deines Roboters. Ich werde es anhalten.</translation>
    </message>
    <message>
        <source>After_Boss4_D0</source>
        <extracomment>Viper challenges you!</extracomment>
        <translation>Viper fordert dich heraus!</translation>
    </message>
    <message>
        <source>After_Boss4_D1</source>
        <extracomment>Impossible. My numbers... did not add up.</extracomment>
        <translation>Unmöglich. Meine Zahlen... gingen nicht auf.</translation>
    </message>
    <message>
        <source>After_Boss4_D2</source>
        <extracomment>Our pilot does not do numbers. Our pilot does punches.</extracomment>
        <translation>Unser Pilot rechnet nicht. Unser Pilot schlägt zu.</translation>
    </message>
    <message>
        <source>After_Boss4_D3</source>
        <extracomment>Take the Viper frame, then. It coils, it strikes, it never tires.</extracomment>
        <translation>Dann nimm das Viper-Gestell. Es windet sich, es schlägt zu, es wird nie müde.</translation>
    </message>
    <message>
        <source>After_Boss4_D4</source>
        <extracomment>Next stop: the top of the ladder. The champion is waiting.</extracomment>
        <translation>Nächster Halt: die Spitze der Leiter. Der Champion wartet.</translation>
    </message>
    <message>
        <source>Before_Boss5_D0</source>
        <extracomment>This is it, pilot. The last tier. The Regent has ruled this arena longer than I have fixed robots.</extracomment>
        <translation>Jetzt gilt&apos;s, Pilot. Die letzte Stufe. The Regent herrscht über diese Arena länger, als ich Roboter repariere.</translation>
    </message>
    <message>
        <source>Before_Boss5_D1</source>
        <extracomment>So, the one who beat my five guards. You are brave, or you cannot count.</extracomment>
        <translation>Du bist also der, der meine fünf Wächter besiegt hat. Du bist mutig, oder du kannst nicht zählen.</translation>
    </message>
    <message>
        <source>Before_Boss5_D2</source>
        <extracomment>We can count. Five down, one to go.</extracomment>
        <translation>Wir können zählen. Fünf geschafft, einer fehlt.</translation>
    </message>
    <message>
        <source>Before_Boss5_D3</source>
        <extracomment>My Bronze Oath has never knelt. It will not start for a garage crew.</extracomment>
        <translation>Mein Bronze Oath hat nie gekniet. Für eine Garagencrew fängt er nicht damit an.</translation>
    </message>
    <message>
        <source>Before_Boss5_D4</source>
        <extracomment>Give it everything, pilot. Everything we built is in that robot.</extracomment>
        <translation>Gib alles, Pilot. Alles, was wir gebaut haben, steckt in diesem Roboter.</translation>
    </message>
    <message>
        <source>After_Boss5_D0</source>
        <extracomment>The Regent challenges you!</extracomment>
        <translation>The Regent fordert dich heraus!</translation>
    </message>
    <message>
        <source>After_Boss5_D1</source>
        <extracomment>It... knelt. My Bronze Oath knelt.</extracomment>
        <translation>Er... kniet. Mein Bronze Oath kniet.</translation>
    </message>
    <message>
        <source>After_Boss5_D2</source>
        <extracomment>We did it! Pilot, we did it!</extracomment>
        <translation>Wir haben es geschafft! Pilot, wir haben es geschafft!</translation>
    </message>
    <message>
        <source>After_Boss5_D3</source>
        <extracomment>Rise, champion. The crown of the arena is yours.</extracomment>
        <translation>Erhebe dich, Champion. Die Krone der Arena gehört dir.</translation>
    </message>
    <message>
        <source>After_Boss5_D4</source>
        <extracomment>I am going to frame this moment. Next to the first bolt we ever fitted.</extracomment>
        <translation>Diesen Moment rahme ich ein. Gleich neben der allerersten Schraube, die wir je eingesetzt haben.</translation>
    </message>
    <message>
        <source>After_Boss5_D5</source>
        <extracomment>Know this: a champion is hunted by every pilot who climbs.</extracomment>
        <translation>Merk dir: Ein Champion wird von jedem Piloten gejagt, der nach oben klettert.</translation>
    </message>
    <message>
        <source>After_Boss5_D6</source>
        <extracomment>Let them climb. We will be waiting.</extracomment>
        <translation>Sollen sie klettern. Wir warten auf sie.</translation>
    </message>
    <message>
        <source>After_Boss5_D7</source>
        <extracomment>Then start again, champion, and climb once more. The arena remembers those who do.</extracomment>
        <translation>Dann fang neu an, Champion, und klettere noch einmal. Die Arena erinnert sich an alle, die das tun.</translation>
    </message>
    <message>
        <source>Intro_D0</source>
        <extracomment>The champion of the arena. It still sounds strange, does it not?</extracomment>
        <translation>Champion der Arena. Klingt immer noch seltsam, oder?</translation>
    </message>
    <message>
        <source>Intro_D1</source>
        <extracomment>The league wants you back on the ladder, to prove it was no fluke.</extracomment>
        <translation>Die Liga will dich wieder auf der Leiter sehen, als Beweis, dass es kein Glückstreffer war.</translation>
    </message>
    <message>
        <source>Intro_D2</source>
        <extracomment>Start from the first tier again and the bosses will come back stronger.</extracomment>
        <translation>Fang wieder bei der ersten Stufe an, und die Bosse kommen stärker zurück.</translation>
    </message>
    <message>
        <source>Intro_D3</source>
        <extracomment>Every time you climb, you bring more mastery with you.</extracomment>
        <translation>Mit jedem Aufstieg bringst du mehr Meisterschaft mit.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D0</source>
        <extracomment>Did you see the board? Your name is at the top, in bronze.</extracomment>
        <translation>Hast du die Tafel gesehen? Dein Name steht ganz oben, in Bronze.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D1</source>
        <extracomment>Enjoy it. Crowns rust when they sit still.</extracomment>
        <translation>Genieß es. Kronen rosten, wenn sie stillstehen.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D2</source>
        <extracomment>Was that the Regent? Is he following us?</extracomment>
        <translation>War das The Regent? Folgt er uns?</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D3</source>
        <extracomment>I will be watching the next climb, champion.</extracomment>
        <translation>Beim nächsten Aufstieg sehe ich zu, Champion.</translation>
    </message>
    <message>
        <source>BotAnnounce_D0</source>
        <extracomment>News from the league: new challengers are building robots as we speak.</extracomment>
        <translation>Neues aus der Liga: Neue Herausforderer bauen gerade ihre Roboter.</translation>
    </message>
    <message>
        <source>BotAnnounce_D1</source>
        <extracomment>Keep the garage busy, pilot. The arena never sleeps.</extracomment>
        <translation>Halt die Garage auf Trab, Pilot. Die Arena schläft nie.</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>Bosskampf</translation>
    </message>
    <message>
        <source>Bosses hit hard. Give all three of your robots a core and a weapon before you take one on.</source>
        <translation>Bosse schlagen hart zu. Gib allen drei Robotern einen Kern und eine Waffe, bevor du dich einem stellst.</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Noch nicht</translation>
    </message>
    <message>
        <source>Fight anyway</source>
        <translation>Trotzdem kämpfen</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>1,300 gems</source>
        <translation>1,300 Edelsteine</translation>
    </message>
    <message>
        <source>10,000 gems and a Legendary crate</source>
        <translation>10,000 Edelsteine und eine legendäre Kiste</translation>
    </message>
    <message>
        <source>10,000 gems</source>
        <translation>10,000 Edelsteine</translation>
    </message>
    <message>
        <source>100 gems</source>
        <translation>100 Edelsteine</translation>
    </message>
    <message>
        <source>200 gems</source>
        <translation>200 Edelsteine</translation>
    </message>
    <message>
        <source>25,000 gems</source>
        <translation>25,000 Edelsteine</translation>
    </message>
    <message>
        <source>3,000 gems</source>
        <translation>3,000 Edelsteine</translation>
    </message>
    <message>
        <source>500 gems and a Legendary crate</source>
        <translation>500 Edelsteine und eine legendäre Kiste</translation>
    </message>
    <message>
        <source>500 gems</source>
        <translation>500 Edelsteine</translation>
    </message>
    <message>
        <source>700 gems, special price</source>
        <translation>700 Edelsteine, Sonderpreis</translation>
    </message>
    <message>
        <source>A boiler that snorts when it sees red.</source>
        <translation>Ein Kessel, der schnaubt, sobald er rotsieht.</translation>
    </message>
    <message>
        <source>A calm, lean reactor that serves no master and wastes nothing.</source>
        <translation>Ein ruhiger, schlanker Reaktor, der keinem Herrn dient und nichts verschwendet.</translation>
    </message>
    <message>
        <source>A cockpit canopy, shaped to get there first.</source>
        <translation>Eine Cockpithaube, geformt, um als Erste da zu sein.</translation>
    </message>
    <message>
        <source>A crown welded on, so that the question never comes up.</source>
        <translation>Eine aufgeschweißte Krone, damit die Frage gar nicht erst aufkommt.</translation>
    </message>
    <message>
        <source>A deep-sea pressure hull with the lungs to run heavy guns.</source>
        <translation>Ein Tiefsee-Druckrumpf mit der Puste für schwere Geschütze.</translation>
    </message>
    <message>
        <source>A diesel heart that has never been switched off.</source>
        <translation>Ein Dieselherz, das noch nie abgeschaltet wurde.</translation>
    </message>
    <message>
        <source>A diving bell full of batteries. It can run the greediest guns.</source>
        <translation>Eine Taucherglocke voller Batterien. Sie versorgt die gierigsten Geschütze.</translation>
    </message>
    <message>
        <source>A driver&apos;s cab with a roll cage. It knows one move: forward.</source>
        <translation>Eine Fahrerkabine mit Überrollbügel. Sie kennt nur eine Richtung: vorwärts.</translation>
    </message>
    <message>
        <source>A drum of concrete on a stick. Uses little power and sends foes a long way.</source>
        <translation>Ein Betonfass an einem Stiel. Braucht wenig Energie und schickt Gegner weit weg.</translation>
    </message>
    <message>
        <source>A duellist&apos;s wrists: as tough as a trooper&apos;s and easier on the core.</source>
        <translation>Duellanten-Handgelenke: so zäh wie die eines Soldaten und schonender für den Kern.</translation>
    </message>
    <message>
        <source>A frozen ram for the shoulder. Boost into a foe and end the conversation.</source>
        <translation>Ein gefrorener Rammbock für die Schulter. Boost in einen Gegner und beende das Gespräch.</translation>
    </message>
    <message>
        <source>A furnace door with a handle. Shoves attackers off and sets them alight.</source>
        <translation>Eine Ofentür mit Griff. Stößt Angreifer zurück und setzt sie in Brand.</translation>
    </message>
    <message>
        <source>A huge level sweep that clears the floor in front of you.</source>
        <translation>Ein gewaltiger flacher Schwung, der den Boden vor dir leerfegt.</translation>
    </message>
    <message>
        <source>A hunter&apos;s eye that holds three attacks in mind at once.</source>
        <translation>Ein Jägerauge, das drei Angriffe zugleich im Blick behält.</translation>
    </message>
    <message>
        <source>A jet engine held the wrong way round. Scorches the foe and kicks you out of reach.</source>
        <translation>Ein verkehrt herum gehaltenes Düsentriebwerk. Versengt den Gegner und katapultiert dich außer Reichweite.</translation>
    </message>
    <message>
        <source>A jet turbine, with a trooper&apos;s armour at a third of the weight.</source>
        <translation>Eine Düsenturbine, mit Soldatenpanzerung bei einem Drittel des Gewichts.</translation>
    </message>
    <message>
        <source>A lacquered shell over a champion&apos;s reactor.</source>
        <translation>Eine lackierte Schale um einen Champion-Reaktor.</translation>
    </message>
    <message>
        <source>A lightning bolt that was talked into holding still.</source>
        <translation>Ein Blitz, den man überredet hat stillzuhalten.</translation>
    </message>
    <message>
        <source>A lightning rod that gives instead of takes.</source>
        <translation>Ein Blitzableiter, der gibt statt nimmt.</translation>
    </message>
    <message>
        <source>A lobbed flask of coolant. Hard to land, and a hard frost when it does.</source>
        <translation>Eine im Bogen geworfene Flasche Kühlmittel. Schwer zu landen, und harter Frost, wenn sie trifft.</translation>
    </message>
    <message>
        <source>A long cold point that slows whatever it keeps at bay.</source>
        <translation>Eine lange kalte Spitze, die alles verlangsamt, was sie auf Abstand hält.</translation>
    </message>
    <message>
        <source>A long-distance heart that keeps a full pack of weapons fed.</source>
        <translation>Ein Langstreckenherz, das ein volles Waffenarsenal versorgt.</translation>
    </message>
    <message>
        <source>A pillbox with a slit to look through. There is room inside for only one idea.</source>
        <translation>Ein Bunker mit Sehschlitz. Drinnen ist nur Platz für eine einzige Idee.</translation>
    </message>
    <message>
        <source>A quick hooked blade for clearing undergrowth, or elbows.</source>
        <translation>Eine schnelle Hakenklinge für Unterholz oder Ellbogen.</translation>
    </message>
    <message>
        <source>A racing cell in a thin shell. Do not get hit.</source>
        <translation>Eine Rennzelle in dünner Schale. Lass dich nicht treffen.</translation>
    </message>
    <message>
        <source>A rangefinder turret that misses nothing above the horizon.</source>
        <translation>Ein Entfernungsmesser-Turm, dem über dem Horizont nichts entgeht.</translation>
    </message>
    <message>
        <source>A ring of blades that runs red hot and leaves its sparks behind.</source>
        <translation>Ein Klingenring, der rotglühend läuft und seine Funken zurücklässt.</translation>
    </message>
    <message>
        <source>A robot can fight without legs, but not with dignity.</source>
        <translation>Ein Roboter kann ohne Beine kämpfen, aber nicht mit Würde.</translation>
    </message>
    <message>
        <source>A robot without a chip just stands there, holding its weapons.</source>
        <translation>Ein Roboter ohne Chip steht nur herum und hält seine Waffen.</translation>
    </message>
    <message>
        <source>A royal salute, fired flat and straight at the guest.</source>
        <translation>Ein königlicher Salut, flach und gerade auf den Gast gefeuert.</translation>
    </message>
    <message>
        <source>A scrapyard shredder with the guards taken off.</source>
        <translation>Ein Schrottplatz-Häcksler ohne Schutzgitter.</translation>
    </message>
    <message>
        <source>A slab of plate that barges brawlers back to where your guns like them.</source>
        <translation>Eine Plattenwand, die Schläger dahin zurückschiebt, wo deine Geschütze sie mögen.</translation>
    </message>
    <message>
        <source>A small sun behind gilded ribs: great power, little weight.</source>
        <translation>Eine kleine Sonne hinter vergoldeten Rippen: viel Kraft, wenig Gewicht.</translation>
    </message>
    <message>
        <source>A steady stride that spare parts fit in any town.</source>
        <translation>Ein gleichmäßiger Schritt, für den es in jeder Stadt Ersatzteile gibt.</translation>
    </message>
    <message>
        <source>A straight jab with the left. Put your best weapon in that hand.</source>
        <translation>Eine gerade Linke. Leg deine beste Waffe in diese Hand.</translation>
    </message>
    <message>
        <source>A straight jab with the right. Simple, and cheap to run.</source>
        <translation>Eine gerade Rechte. Einfach und sparsam.</translation>
    </message>
    <message>
        <source>A thin, quick bolt that crosses the arena before a foe can step aside.</source>
        <translation>Ein dünner, schneller Strahl, der die Arena durchquert, bevor der Gegner ausweichen kann.</translation>
    </message>
    <message>
        <source>A throne on treads. It does not step back.</source>
        <translation>Ein Thron auf Ketten. Er weicht nicht zurück.</translation>
    </message>
    <message>
        <source>A throwing star too good to throw. Nothing else spins up so fast.</source>
        <translation>Ein Wurfstern, zu schade zum Werfen. Nichts sonst dreht so schnell hoch.</translation>
    </message>
    <message>
        <source>A wall of bass at arm&apos;s length. Throws light robots clean across the floor.</source>
        <translation>Eine Basswand auf Armeslänge. Schleudert leichte Roboter quer über den Boden.</translation>
    </message>
    <message>
        <source>A wide swing from the side that finds its way round a guard.</source>
        <translation>Ein weiter Schwinger von der Seite, der seinen Weg um die Deckung findet.</translation>
    </message>
    <message>
        <source>A wilder, tilting spin that brings every weapon round at full speed.</source>
        <translation>Eine wildere, kippende Drehung, die jede Waffe mit voller Wucht herumbringt.</translation>
    </message>
    <message>
        <source>A wrestler&apos;s stance: it is the other robot that goes flying.</source>
        <translation>Die Haltung eines Ringers: Fliegen geht der andere Roboter.</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>Nachbrenner</translation>
    </message>
    <message>
        <source>An edge of pale light, and the champion&apos;s prize. Bring a big core.</source>
        <translation>Eine Schneide aus fahlem Licht, der Preis des Champions. Bring einen großen Kern mit.</translation>
    </message>
    <message>
        <source>An even drumbeat of plasma that never lets a foe settle.</source>
        <translation>Ein gleichmäßiger Plasmatrommelschlag, der dem Gegner keine Ruhe lässt.</translation>
    </message>
    <message>
        <source>Ancient Hammer</source>
        <translation>Uralter Hammer</translation>
    </message>
    <message>
        <source>Arena Legend</source>
        <translation>Arenalegende</translation>
    </message>
    <message>
        <source>Arena Sword</source>
        <translation>Arenaschwert</translation>
    </message>
    <message>
        <source>Armed and Ready</source>
        <translation>Bewaffnet und bereit</translation>
    </message>
    <message>
        <source>Armless Wonder</source>
        <translation>Wunder ohne Arme</translation>
    </message>
    <message>
        <source>Army treads: a fortress that can, in time, be somewhere else.</source>
        <translation>Armeeketten: eine Festung, die mit der Zeit woanders sein kann.</translation>
    </message>
    <message>
        <source>Balanced, dependable and polished every morning.</source>
        <translation>Ausgewogen, zuverlässig und jeden Morgen poliert.</translation>
    </message>
    <message>
        <source>Bare Fist</source>
        <translation>Nackte Faust</translation>
    </message>
    <message>
        <source>Barrage Rack</source>
        <translation>Sperrfeuer-Gestell</translation>
    </message>
    <message>
        <source>Barrel Hammer</source>
        <translation>Fasshammer</translation>
    </message>
    <message>
        <source>Beached</source>
        <translation>Gestrandet</translation>
    </message>
    <message>
        <source>Beat story boss 555</source>
        <translation>Besiege Story-Boss 555</translation>
    </message>
    <message>
        <source>Big Haul</source>
        <translation>Großer Fang</translation>
    </message>
    <message>
        <source>Big eyes, busy antennae and a surprisingly hard skull for its weight.</source>
        <translation>Große Augen, emsige Antennen und ein für sein Gewicht erstaunlich harter Schädel.</translation>
    </message>
    <message>
        <source>Bites again and again for as long as you keep it pressed against someone.</source>
        <translation>Beißt wieder und wieder, solange du ihn an jemanden drückst.</translation>
    </message>
    <message>
        <source>Blade Breaker</source>
        <translation>Klingenbrecher</translation>
    </message>
    <message>
        <source>Blasts flame fore and aft. There is no safe side of you.</source>
        <translation>Speit Flammen nach vorn und hinten. Keine Seite von dir ist sicher.</translation>
    </message>
    <message>
        <source>Blaze Axe</source>
        <translation>Glutaxt</translation>
    </message>
    <message>
        <source>Blitz Arms</source>
        <translation>Blitz-Arme</translation>
    </message>
    <message>
        <source>Blitz Core</source>
        <translation>Blitz-Kern</translation>
    </message>
    <message>
        <source>Blitz Head</source>
        <translation>Blitz-Kopf</translation>
    </message>
    <message>
        <source>Blitz Legs</source>
        <translation>Blitz-Beine</translation>
    </message>
    <message>
        <source>Blizzard Disc</source>
        <translation>Blizzard-Scheibe</translation>
    </message>
    <message>
        <source>Boost 1,000 times.</source>
        <translation>1,000-mal boosten.</translation>
    </message>
    <message>
        <source>Boost 100 times.</source>
        <translation>100-mal boosten.</translation>
    </message>
    <message>
        <source>Boost 5,000 times.</source>
        <translation>5,000-mal boosten.</translation>
    </message>
    <message>
        <source>Born Again</source>
        <translation>Wiedergeboren</translation>
    </message>
    <message>
        <source>Borrowed from a building site. Cheap to run, and it hurts even on a lazy swing.</source>
        <translation>Von einer Baustelle geliehen. Sparsam, und er tut selbst bei einem faulen Schwung weh.</translation>
    </message>
    <message>
        <source>Both fists at once, for robots with two weapons worth swinging.</source>
        <translation>Beide Fäuste zugleich, für Roboter mit zwei Waffen, die sich zu schwingen lohnen.</translation>
    </message>
    <message>
        <source>Broad flippers of blubbery plate that shrug off blows.</source>
        <translation>Breite Flossen aus speckigen Platten, die Schläge einfach abschütteln.</translation>
    </message>
    <message>
        <source>Bronze Oath Arms</source>
        <translation>Bronze-Oath-Arme</translation>
    </message>
    <message>
        <source>Bronze Oath Core</source>
        <translation>Bronze-Oath-Kern</translation>
    </message>
    <message>
        <source>Bronze Oath Head</source>
        <translation>Bronze-Oath-Kopf</translation>
    </message>
    <message>
        <source>Bronze Oath Treads</source>
        <translation>Bronze-Oath-Ketten</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Bubble Shield</source>
        <translation>Blasenschild</translation>
    </message>
    <message>
        <source>Built to clear the sky of drones. Robots are much easier to hit.</source>
        <translation>Gebaut, um den Himmel von Drohnen zu befreien. Roboter sind viel leichter zu treffen.</translation>
    </message>
    <message>
        <source>Built to ram pack ice. Robots are softer.</source>
        <translation>Gebaut, um Packeis zu rammen. Roboter sind weicher.</translation>
    </message>
    <message>
        <source>Bunker Arms</source>
        <translation>Bunker-Arme</translation>
    </message>
    <message>
        <source>Bunker Core</source>
        <translation>Bunker-Kern</translation>
    </message>
    <message>
        <source>Bunker Head</source>
        <translation>Bunker-Kopf</translation>
    </message>
    <message>
        <source>Bunker Legs</source>
        <translation>Bunker-Beine</translation>
    </message>
    <message>
        <source>Burns on the way out and again on the way back.</source>
        <translation>Brennt auf dem Hinweg und nochmal auf dem Rückweg.</translation>
    </message>
    <message>
        <source>Buy 555 or more special parts from the underground vendor</source>
        <translation>Kaufe 555 oder mehr Spezialteile beim Untergrund-Händler</translation>
    </message>
    <message>
        <source>Buzz Disc</source>
        <translation>Summscheibe</translation>
    </message>
    <message>
        <source>By all calculations these should not get off the ground. They do.</source>
        <translation>Nach allen Berechnungen dürften sie nicht abheben. Sie tun es.</translation>
    </message>
    <message>
        <source>Cannot be found</source>
        <translation>Nicht zu finden</translation>
    </message>
    <message>
        <source>Chill Missile</source>
        <translation>Kälterakete</translation>
    </message>
    <message>
        <source>Cinder Twin Axe</source>
        <translation>Glut-Doppelaxt</translation>
    </message>
    <message>
        <source>Climb your first championship rank.</source>
        <translation>Steig deinen ersten Meisterschaftsrang auf.</translation>
    </message>
    <message>
        <source>Clipped Wings</source>
        <translation>Gestutzte Flügel</translation>
    </message>
    <message>
        <source>Cold Shoulder</source>
        <translation>Kalte Schulter</translation>
    </message>
    <message>
        <source>Collect 1,000 parts.</source>
        <translation>Sammle 1,000 Teile.</translation>
    </message>
    <message>
        <source>Collect 300 parts.</source>
        <translation>Sammle 300 Teile.</translation>
    </message>
    <message>
        <source>Collect 50 parts.</source>
        <translation>Sammle 50 Teile.</translation>
    </message>
    <message>
        <source>Comes with the Bronze Oath pack</source>
        <translation>Im Bronze-Oath-Paket enthalten</translation>
    </message>
    <message>
        <source>Comes with the Sky Warden pack</source>
        <translation>Im Sky-Warden-Paket enthalten</translation>
    </message>
    <message>
        <source>Contender</source>
        <translation>Anwärter</translation>
    </message>
    <message>
        <source>Crescent Claw</source>
        <translation>Sichelklaue</translation>
    </message>
    <message>
        <source>Crescent Machete</source>
        <translation>Sichelmachete</translation>
    </message>
    <message>
        <source>Crimson Wheel</source>
        <translation>Purpurrad</translation>
    </message>
    <message>
        <source>Crowd Favourite</source>
        <translation>Publikumsliebling</translation>
    </message>
    <message>
        <source>Cryoblaster</source>
        <translation>Kryoblaster</translation>
    </message>
    <message>
        <source>Curved talons that weigh next to nothing and strike as often as you can swing.</source>
        <translation>Gebogene Krallen, die fast nichts wiegen und so oft zuschlagen, wie du schwingst.</translation>
    </message>
    <message>
        <source>Cyclops Arms</source>
        <translation>Zyklop-Arme</translation>
    </message>
    <message>
        <source>Cyclops Core</source>
        <translation>Zyklop-Kern</translation>
    </message>
    <message>
        <source>Cyclops Head</source>
        <translation>Zyklop-Kopf</translation>
    </message>
    <message>
        <source>Cyclops Legs</source>
        <translation>Zyklop-Beine</translation>
    </message>
    <message>
        <source>Deadly at the tip of a fast swing, a butter knife at rest. Pair it with a quick chip.</source>
        <translation>Tödlich an der Spitze eines schnellen Schwungs, ein Buttermesser in Ruhe. Kombiniere es mit einem schnellen Chip.</translation>
    </message>
    <message>
        <source>Defanged</source>
        <translation>Entschärft</translation>
    </message>
    <message>
        <source>Defeat Bumblebee in the story.</source>
        <translation>Besiege Bumblebee in der Story.</translation>
    </message>
    <message>
        <source>Defeat Garuda in the story.</source>
        <translation>Besiege Garuda in der Story.</translation>
    </message>
    <message>
        <source>Defeat Orca in the story.</source>
        <translation>Besiege Orca in der Story.</translation>
    </message>
    <message>
        <source>Defeat Ronin in the story.</source>
        <translation>Besiege Ronin in der Story.</translation>
    </message>
    <message>
        <source>Defeat Viper in the story.</source>
        <translation>Besiege Viper in der Story.</translation>
    </message>
    <message>
        <source>Defeat the Champion and take the title.</source>
        <translation>Besiege den Champion und hol dir den Titel.</translation>
    </message>
    <message>
        <source>Defend an underground title 555 times</source>
        <translation>Verteidige einen Untergrund-Titel 555-mal</translation>
    </message>
    <message>
        <source>Dingo Arms</source>
        <translation>Dingo-Arme</translation>
    </message>
    <message>
        <source>Dingo Core</source>
        <translation>Dingo-Kern</translation>
    </message>
    <message>
        <source>Dingo Head</source>
        <translation>Dingo-Kopf</translation>
    </message>
    <message>
        <source>Dingo Legs</source>
        <translation>Dingo-Beine</translation>
    </message>
    <message>
        <source>Dozer Arms</source>
        <translation>Dozer-Arme</translation>
    </message>
    <message>
        <source>Dozer Core</source>
        <translation>Dozer-Kern</translation>
    </message>
    <message>
        <source>Dozer Head</source>
        <translation>Dozer-Kopf</translation>
    </message>
    <message>
        <source>Dozer Treads</source>
        <translation>Dozer-Ketten</translation>
    </message>
    <message>
        <source>Draws a line of fire, and the line stays.</source>
        <translation>Zieht eine Feuerlinie, und die Linie bleibt.</translation>
    </message>
    <message>
        <source>Draws back overhead and casts the weapon down on the foe.</source>
        <translation>Holt über Kopf aus und schmettert die Waffe auf den Gegner.</translation>
    </message>
    <message>
        <source>Dual Missile</source>
        <translation>Doppelrakete</translation>
    </message>
    <message>
        <source>Dug up from under the first arena. Nobody knows what used to carry it.</source>
        <translation>Unter der ersten Arena ausgegraben. Niemand weiß, was ihn einst trug.</translation>
    </message>
    <message>
        <source>Each forearm is a sandbag&apos;s worth of plate, and the core pays for it.</source>
        <translation>Jeder Unterarm ist ein Sandsack voller Panzerplatten, und der Kern zahlt dafür.</translation>
    </message>
    <message>
        <source>Each hit leaves a little more frost in the joints. Keep them coming.</source>
        <translation>Jeder Treffer lässt etwas mehr Frost in den Gelenken. Immer weiter so.</translation>
    </message>
    <message>
        <source>Ember Katana</source>
        <translation>Glut-Katana</translation>
    </message>
    <message>
        <source>Ember Missile</source>
        <translation>Glutrakete</translation>
    </message>
    <message>
        <source>Ember Shield</source>
        <translation>Glutschild</translation>
    </message>
    <message>
        <source>Enormous power from no source anyone has found. It breaks like glass.</source>
        <translation>Gewaltige Kraft aus einer Quelle, die niemand gefunden hat. Zerbricht wie Glas.</translation>
    </message>
    <message>
        <source>Every tooth is live. Hold it on target and watch the charge build.</source>
        <translation>Jeder Zahn steht unter Strom. Halt ihn aufs Ziel und sieh zu, wie die Ladung steigt.</translation>
    </message>
    <message>
        <source>Fans the left arm across the front and leaves the right free to shoot.</source>
        <translation>Fächert den linken Arm nach vorn und lässt den rechten zum Schießen frei.</translation>
    </message>
    <message>
        <source>Feather Blade</source>
        <translation>Federklinge</translation>
    </message>
    <message>
        <source>Feathered alloy, as strong as steel at half the weight, and hungry.</source>
        <translation>Gefiederte Legierung, so stark wie Stahl bei halbem Gewicht, und hungrig.</translation>
    </message>
    <message>
        <source>Featherweight</source>
        <translation>Federgewicht</translation>
    </message>
    <message>
        <source>Finish the training and send your first robot into the arena.</source>
        <translation>Schließe das Training ab und schick deinen ersten Roboter in die Arena.</translation>
    </message>
    <message>
        <source>Fire Rocket</source>
        <translation>Feuerrakete</translation>
    </message>
    <message>
        <source>First the flash, then the bang, then the long lie down.</source>
        <translation>Erst der Blitz, dann der Knall, dann das lange Hinlegen.</translation>
    </message>
    <message>
        <source>First to the fight, and first out of it when something lands.</source>
        <translation>Als Erster im Kampf und als Erster draußen, wenn etwas einschlägt.</translation>
    </message>
    <message>
        <source>Flamethrower</source>
        <translation>Flammenwerfer</translation>
    </message>
    <message>
        <source>Flanged, ugly and very hard to argue with.</source>
        <translation>Geflanscht, hässlich und sehr schwer zu widerlegen.</translation>
    </message>
    <message>
        <source>Forecast for the far side of the arena: hail, the size of engine blocks.</source>
        <translation>Vorhersage für die andere Seite der Arena: Hagel, so groß wie Motorblöcke.</translation>
    </message>
    <message>
        <source>Forgehand</source>
        <translation>Schmiedehand</translation>
    </message>
    <message>
        <source>Found in crates from the start</source>
        <translation>Von Anfang an in Kisten</translation>
    </message>
    <message>
        <source>Free, always loaded and better than nothing. Only just.</source>
        <translation>Gratis, immer geladen und besser als nichts. Knapp.</translation>
    </message>
    <message>
        <source>Freeze Bomb</source>
        <translation>Frostbombe</translation>
    </message>
    <message>
        <source>Frost Twin Spear</source>
        <translation>Frost-Doppelspeer</translation>
    </message>
    <message>
        <source>Furnace Broadsword</source>
        <translation>Ofen-Breitschwert</translation>
    </message>
    <message>
        <source>Fuse parts 1,000 times.</source>
        <translation>Fusioniere 1,000-mal Teile.</translation>
    </message>
    <message>
        <source>Fuse parts 300 times.</source>
        <translation>Fusioniere 300-mal Teile.</translation>
    </message>
    <message>
        <source>Fuse parts 50 times.</source>
        <translation>Fusioniere 50-mal Teile.</translation>
    </message>
    <message>
        <source>Fusion Master</source>
        <translation>Fusionsmeister</translation>
    </message>
    <message>
        <source>Garuda Arms</source>
        <translation>Garuda-Arme</translation>
    </message>
    <message>
        <source>Garuda Core</source>
        <translation>Garuda-Kern</translation>
    </message>
    <message>
        <source>Garuda Head</source>
        <translation>Garuda-Kopf</translation>
    </message>
    <message>
        <source>Garuda Legs</source>
        <translation>Garuda-Beine</translation>
    </message>
    <message>
        <source>Gatling Gun</source>
        <translation>Gatling-Kanone</translation>
    </message>
    <message>
        <source>Gauntlets that take a king&apos;s share of the power and earn it.</source>
        <translation>Panzerhandschuhe, die sich einen königlichen Anteil der Energie nehmen und ihn verdienen.</translation>
    </message>
    <message>
        <source>Giga Blade</source>
        <translation>Giga-Klinge</translation>
    </message>
    <message>
        <source>Giga Cannon</source>
        <translation>Giga-Kanone</translation>
    </message>
    <message>
        <source>Glacier Broadsword</source>
        <translation>Gletscher-Breitschwert</translation>
    </message>
    <message>
        <source>Good at nothing in particular and bad at nothing at all.</source>
        <translation>In nichts besonders gut und in nichts schlecht.</translation>
    </message>
    <message>
        <source>Graceful in the water. On land, simply very hard to move.</source>
        <translation>Anmutig im Wasser. An Land einfach sehr schwer zu bewegen.</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>Großmeister</translation>
    </message>
    <message>
        <source>Great Cleaver</source>
        <translation>Großes Hackbeil</translation>
    </message>
    <message>
        <source>Ground from a bulldozer blade. Slow to come round, hard to ignore.</source>
        <translation>Aus einem Bulldozerschild geschliffen. Langsam im Schwung, unmöglich zu übersehen.</translation>
    </message>
    <message>
        <source>Gun cradles that take any recoil without a tremor.</source>
        <translation>Geschützwiegen, die jeden Rückstoß ohne Zittern schlucken.</translation>
    </message>
    <message>
        <source>Hail Mortar</source>
        <translation>Hagelmörser</translation>
    </message>
    <message>
        <source>Hardly any armour, but quick enough to juggle three attack chips.</source>
        <translation>Kaum Panzerung, aber flink genug, um drei Angriffschips zu jonglieren.</translation>
    </message>
    <message>
        <source>Heat Knife</source>
        <translation>Hitzemesser</translation>
    </message>
    <message>
        <source>Holds both arms level and steady. Made for guns, wasted on swords.</source>
        <translation>Hält beide Arme ruhig und waagerecht. Gemacht für Geschütze, vergeudet an Schwertern.</translation>
    </message>
    <message>
        <source>Hollow struts that leave nearly all the power for the weapons.</source>
        <translation>Hohle Streben, die fast die ganze Energie für die Waffen übrig lassen.</translation>
    </message>
    <message>
        <source>Honeybee Arms</source>
        <translation>Honeybee-Arme</translation>
    </message>
    <message>
        <source>Honeybee Core</source>
        <translation>Honeybee-Kern</translation>
    </message>
    <message>
        <source>Honeybee Head</source>
        <translation>Honeybee-Kopf</translation>
    </message>
    <message>
        <source>Honeybee Legs</source>
        <translation>Honeybee-Beine</translation>
    </message>
    <message>
        <source>Hornet Pod</source>
        <translation>Hornissennest</translation>
    </message>
    <message>
        <source>Hot Streak</source>
        <translation>Heiße Serie</translation>
    </message>
    <message>
        <source>Hoverbot</source>
        <translation>Schwebebot</translation>
    </message>
    <message>
        <source>Hydraulic rams rated for bedrock.</source>
        <translation>Hydraulikzylinder, ausgelegt für Grundgestein.</translation>
    </message>
    <message>
        <source>Ice Pike</source>
        <translation>Eislanze</translation>
    </message>
    <message>
        <source>Inferno Booster</source>
        <translation>Inferno-Booster</translation>
    </message>
    <message>
        <source>Instant crates and a Legendary crate</source>
        <translation>Sofortkisten und eine legendäre Kiste</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>Sofortkisten</translation>
    </message>
    <message>
        <source>Instant crates, half price</source>
        <translation>Sofortkisten zum halben Preis</translation>
    </message>
    <message>
        <source>Iron hooves that carry a heavy load on little power.</source>
        <translation>Eiserne Hufe, die schwere Last mit wenig Energie tragen.</translation>
    </message>
    <message>
        <source>It has no knockback at all, so the target stays right where the drill wants it.</source>
        <translation>Er hat gar keinen Rückstoß, also bleibt das Ziel genau da, wo der Bohrer es haben will.</translation>
    </message>
    <message>
        <source>It hums with far more power than so small a body should hold.</source>
        <translation>Er summt mit viel mehr Energie, als ein so kleiner Körper halten sollte.</translation>
    </message>
    <message>
        <source>Jet Burner</source>
        <translation>Düsenbrenner</translation>
    </message>
    <message>
        <source>Junkyard King</source>
        <translation>Schrottplatzkönig</translation>
    </message>
    <message>
        <source>Kabuto Arms</source>
        <translation>Kabuto-Arme</translation>
    </message>
    <message>
        <source>Kabuto Core</source>
        <translation>Kabuto-Kern</translation>
    </message>
    <message>
        <source>Kabuto Head</source>
        <translation>Kabuto-Kopf</translation>
    </message>
    <message>
        <source>Kabuto Legs</source>
        <translation>Kabuto-Beine</translation>
    </message>
    <message>
        <source>Katana</source>
        <translation>Katana</translation>
    </message>
    <message>
        <source>Kickstart Career</source>
        <translation>Karrierestart</translation>
    </message>
    <message>
        <source>Knight&apos;s Shield</source>
        <translation>Ritterschild</translation>
    </message>
    <message>
        <source>Knight&apos;s Sword</source>
        <translation>Ritterschwert</translation>
    </message>
    <message>
        <source>Layered like a beetle&apos;s wing case, and about as easy to open.</source>
        <translation>Geschichtet wie die Flügeldecke eines Käfers, und etwa so leicht zu öffnen.</translation>
    </message>
    <message>
        <source>Lead boots that ask for very little.</source>
        <translation>Bleistiefel, die sehr wenig verlangen.</translation>
    </message>
    <message>
        <source>Lean muscle under a thick grey coat of plate.</source>
        <translation>Schlanke Muskeln unter einem dicken grauen Plattenmantel.</translation>
    </message>
    <message>
        <source>Left the forge years ago and still has not cooled.</source>
        <translation>Hat die Schmiede vor Jahren verlassen und ist immer noch nicht abgekühlt.</translation>
    </message>
    <message>
        <source>Left, right, left, right. Weapons that recover quickly keep the beat.</source>
        <translation>Links, rechts, links, rechts. Waffen, die sich schnell erholen, halten den Takt.</translation>
    </message>
    <message>
        <source>Less a sword than a sharpened bridge. Only great champions get to lift it.</source>
        <translation>Weniger ein Schwert als eine geschliffene Brücke. Nur große Champions dürfen es heben.</translation>
    </message>
    <message>
        <source>Liftoff</source>
        <translation>Abheben</translation>
    </message>
    <message>
        <source>Light missiles with a hot filling. They top up a fire from any distance.</source>
        <translation>Leichte Raketen mit heißer Füllung. Sie fachen ein Feuer aus jeder Entfernung an.</translation>
    </message>
    <message>
        <source>Light, honest steel that keeps getting better as it levels.</source>
        <translation>Leichter, ehrlicher Stahl, der mit jeder Stufe besser wird.</translation>
    </message>
    <message>
        <source>Lion Shield</source>
        <translation>Löwenschild</translation>
    </message>
    <message>
        <source>Lobs a heavy shell at anyone who keeps their distance. Sails over those who don&apos;t.</source>
        <translation>Wirft eine schwere Granate auf jeden, der Abstand hält. Fliegt über die hinweg, die es nicht tun.</translation>
    </message>
    <message>
        <source>Made for putting fires out, then badly misunderstood.</source>
        <translation>Gemacht, um Feuer zu löschen, dann gründlich missverstanden.</translation>
    </message>
    <message>
        <source>Made to tear up old roads. Heavy enough to grind without a swing.</source>
        <translation>Gemacht, um alte Straßen aufzureißen. Schwer genug, um ohne Schwung zu mahlen.</translation>
    </message>
    <message>
        <source>Magnetic Coil</source>
        <translation>Magnetspule</translation>
    </message>
    <message>
        <source>Mauler Mace</source>
        <translation>Schlägerkeule</translation>
    </message>
    <message>
        <source>Megavolt Beam</source>
        <translation>Megavolt-Strahl</translation>
    </message>
    <message>
        <source>Meltdown</source>
        <translation>Kernschmelze</translation>
    </message>
    <message>
        <source>Mining Drill</source>
        <translation>Bergbaubohrer</translation>
    </message>
    <message>
        <source>Minotaur Arms</source>
        <translation>Minotaurus-Arme</translation>
    </message>
    <message>
        <source>Minotaur Core</source>
        <translation>Minotaurus-Kern</translation>
    </message>
    <message>
        <source>Minotaur Head</source>
        <translation>Minotaurus-Kopf</translation>
    </message>
    <message>
        <source>Minotaur Legs</source>
        <translation>Minotaurus-Beine</translation>
    </message>
    <message>
        <source>Moonlight Blade</source>
        <translation>Mondlichtklinge</translation>
    </message>
    <message>
        <source>More afterburner than leg.</source>
        <translation>Mehr Nachbrenner als Bein.</translation>
    </message>
    <message>
        <source>Morning Star</source>
        <translation>Morgenstern</translation>
    </message>
    <message>
        <source>Mortar</source>
        <translation>Mörser</translation>
    </message>
    <message>
        <source>Mostly horn and bone, with one thought in the middle.</source>
        <translation>Vor allem Horn und Knochen, mit einem einzigen Gedanken in der Mitte.</translation>
    </message>
    <message>
        <source>Mother Lode</source>
        <translation>Goldader</translation>
    </message>
    <message>
        <source>New Champion</source>
        <translation>Neuer Champion</translation>
    </message>
    <message>
        <source>No Arms</source>
        <translation>Keine Arme</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>Kein Kern</translation>
    </message>
    <message>
        <source>No Head</source>
        <translation>Kein Kopf</translation>
    </message>
    <message>
        <source>No Legs</source>
        <translation>Keine Beine</translation>
    </message>
    <message>
        <source>No Thought Required</source>
        <translation>Kein Nachdenken nötig</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>Keine Werbung mehr</translation>
    </message>
    <message>
        <source>Nothing runs without a core.</source>
        <translation>Ohne Kern läuft nichts.</translation>
    </message>
    <message>
        <source>Oath Arc Missile</source>
        <translation>Oath-Bogenrakete</translation>
    </message>
    <message>
        <source>Oath Flamethrower</source>
        <translation>Oath-Flammenwerfer</translation>
    </message>
    <message>
        <source>Oath Missile Cannon</source>
        <translation>Oath-Raketenkanone</translation>
    </message>
    <message>
        <source>Once a second, something comes off.</source>
        <translation>Einmal pro Sekunde fliegt etwas ab.</translation>
    </message>
    <message>
        <source>One fast diagonal cut. The lighter the blade, the better it goes.</source>
        <translation>Ein schneller diagonaler Schnitt. Je leichter die Klinge, desto besser.</translation>
    </message>
    <message>
        <source>One fat rocket at a time. Both robots feel it.</source>
        <translation>Eine dicke Rakete nach der anderen. Beide Roboter spüren sie.</translation>
    </message>
    <message>
        <source>One porthole, one plan, and glass a hand thick.</source>
        <translation>Ein Bullauge, ein Plan und handdickes Glas.</translation>
    </message>
    <message>
        <source>One side dents, the other punctures. Swing first and choose later.</source>
        <translation>Eine Seite beult, die andere durchbohrt. Erst zuschlagen, dann wählen.</translation>
    </message>
    <message>
        <source>Open a Super crate.</source>
        <translation>Öffne eine Superkiste.</translation>
    </message>
    <message>
        <source>Open a giant Legendary crate.</source>
        <translation>Öffne eine legendäre Riesenkiste.</translation>
    </message>
    <message>
        <source>Open a giant Super crate.</source>
        <translation>Öffne eine Super-Riesenkiste.</translation>
    </message>
    <message>
        <source>Opens both arms wide and snaps them shut on whatever is between.</source>
        <translation>Öffnet beide Arme weit und schnappt sie um alles zusammen, was dazwischen ist.</translation>
    </message>
    <message>
        <source>Orca Arms</source>
        <translation>Orca-Arme</translation>
    </message>
    <message>
        <source>Orca Core</source>
        <translation>Orca-Kern</translation>
    </message>
    <message>
        <source>Orca Head</source>
        <translation>Orca-Kopf</translation>
    </message>
    <message>
        <source>Orca Legs</source>
        <translation>Orca-Beine</translation>
    </message>
    <message>
        <source>Overpowered</source>
        <translation>Übermächtig</translation>
    </message>
    <message>
        <source>Parts Depot</source>
        <translation>Teilelager</translation>
    </message>
    <message>
        <source>Patched together from three other heads, and it remembers all their tricks.</source>
        <translation>Aus drei anderen Köpfen zusammengeflickt, und er kennt noch alle ihre Tricks.</translation>
    </message>
    <message>
        <source>Pin Laser</source>
        <translation>Nadellaser</translation>
    </message>
    <message>
        <source>Pulse Cannon</source>
        <translation>Impulskanone</translation>
    </message>
    <message>
        <source>Quick Work</source>
        <translation>Kurzer Prozess</translation>
    </message>
    <message>
        <source>Rail Cannon</source>
        <translation>Schienenkanone</translation>
    </message>
    <message>
        <source>Rains warheads on the middle distance with great ceremony.</source>
        <translation>Lässt mit großem Zeremoniell Sprengköpfe auf die mittlere Distanz regnen.</translation>
    </message>
    <message>
        <source>Raises both hands high and brings them down. Made for heavy heads of steel.</source>
        <translation>Hebt beide Hände hoch und lässt sie niedersausen. Gemacht für schwere Stahlköpfe.</translation>
    </message>
    <message>
        <source>Ravager</source>
        <translation>Verwüster</translation>
    </message>
    <message>
        <source>Reach championship tier 555</source>
        <translation>Erreiche Meisterschaftsstufe 555</translation>
    </message>
    <message>
        <source>Reach mastery level 3.</source>
        <translation>Erreiche Meisterschaftsstufe 3.</translation>
    </message>
    <message>
        <source>Reach the legend rank of the underground league</source>
        <translation>Erreiche den Legendenrang der Untergrund-Liga</translation>
    </message>
    <message>
        <source>Reach underground league rank 555</source>
        <translation>Erreiche Rang 555 der Untergrund-Liga</translation>
    </message>
    <message>
        <source>Reaches out as far as the joints allow. Keeps a foe at the end of a spear.</source>
        <translation>Reicht so weit, wie die Gelenke es zulassen. Hält den Gegner am Ende eines Speers.</translation>
    </message>
    <message>
        <source>Red Hot</source>
        <translation>Glühend heiß</translation>
    </message>
    <message>
        <source>Reincarnate 555 times</source>
        <translation>555-mal wiedergeboren werden</translation>
    </message>
    <message>
        <source>Reincarnate once</source>
        <translation>Einmal wiedergeboren werden</translation>
    </message>
    <message>
        <source>Reset your progress for your first mastery level.</source>
        <translation>Setze deinen Fortschritt für deine erste Meisterschaftsstufe zurück.</translation>
    </message>
    <message>
        <source>Retired from the arenas</source>
        <translation>Aus den Arenen ausgeschieden</translation>
    </message>
    <message>
        <source>Rocket Man</source>
        <translation>Raketenmann</translation>
    </message>
    <message>
        <source>Rocket Tube</source>
        <translation>Raketenrohr</translation>
    </message>
    <message>
        <source>Ronin Arms</source>
        <translation>Ronin-Arme</translation>
    </message>
    <message>
        <source>Ronin Core</source>
        <translation>Ronin-Kern</translation>
    </message>
    <message>
        <source>Ronin Head</source>
        <translation>Ronin-Kopf</translation>
    </message>
    <message>
        <source>Ronin Legs</source>
        <translation>Ronin-Beine</translation>
    </message>
    <message>
        <source>Runs on sand, spite and whatever was left in the tank.</source>
        <translation>Läuft mit Sand, Trotz und dem, was noch im Tank war.</translation>
    </message>
    <message>
        <source>Runs on something green that no mechanic will touch.</source>
        <translation>Läuft mit etwas Grünem, das kein Mechaniker anfassen will.</translation>
    </message>
    <message>
        <source>Salvage claws, heavy but made to work all day on one charge.</source>
        <translation>Bergungsklauen, schwer, aber gemacht, um einen ganzen Tag mit einer Ladung zu arbeiten.</translation>
    </message>
    <message>
        <source>Sawdust</source>
        <translation>Sägemehl</translation>
    </message>
    <message>
        <source>Sawmill</source>
        <translation>Sägewerk</translation>
    </message>
    <message>
        <source>Scaled and supple. Heavy armour at middle weight, for a price in power.</source>
        <translation>Geschuppt und geschmeidig. Schwere Panzerung bei mittlerem Gewicht, gegen einen Preis an Energie.</translation>
    </message>
    <message>
        <source>Scoops low with both hands and keeps the pressure on. Suits drills and saws.</source>
        <translation>Schaufelt tief mit beiden Händen und hält den Druck. Passt zu Bohrern und Sägen.</translation>
    </message>
    <message>
        <source>Scrap Axe</source>
        <translation>Schrottaxt</translation>
    </message>
    <message>
        <source>Scrap Hoarder</source>
        <translation>Schrottsammler</translation>
    </message>
    <message>
        <source>Scrap that has learned to get by on almost nothing.</source>
        <translation>Schrott, der gelernt hat, mit fast nichts auszukommen.</translation>
    </message>
    <message>
        <source>Sharp ears, sharp teeth and three ways to bring down prey.</source>
        <translation>Scharfe Ohren, scharfe Zähne und drei Arten, Beute zu schlagen.</translation>
    </message>
    <message>
        <source>Shaves armour into snow and slows the owner&apos;s escape.</source>
        <translation>Hobelt Panzerung zu Schnee und bremst die Flucht ihres Besitzers.</translation>
    </message>
    <message>
        <source>Shock Spike</source>
        <translation>Schockstachel</translation>
    </message>
    <message>
        <source>Short reach, long memory: whatever it licks keeps burning.</source>
        <translation>Kurze Reichweite, langes Gedächtnis: Was sie ableckt, brennt weiter.</translation>
    </message>
    <message>
        <source>Shoulders made for going through a maze the short way.</source>
        <translation>Schultern, gemacht, um ein Labyrinth auf dem kürzesten Weg zu durchqueren.</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>Schredder</translation>
    </message>
    <message>
        <source>Site treads. Slow as a Monday, and nothing on earth shifts them.</source>
        <translation>Baustellenketten. Langsam wie ein Montag, und nichts auf der Welt bewegt sie.</translation>
    </message>
    <message>
        <source>Six barrels and no patience. The closer you stand, the fewer it wastes.</source>
        <translation>Sechs Läufe und keine Geduld. Je näher du stehst, desto weniger verschwendet sie.</translation>
    </message>
    <message>
        <source>Sky Warden Arms</source>
        <translation>Sky-Warden-Arme</translation>
    </message>
    <message>
        <source>Sky Warden Core</source>
        <translation>Sky-Warden-Kern</translation>
    </message>
    <message>
        <source>Sky Warden Head</source>
        <translation>Sky-Warden-Kopf</translation>
    </message>
    <message>
        <source>Sky Warden Treads</source>
        <translation>Sky-Warden-Ketten</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>Small missiles, small appetite. A steady sting for any spare shoulder.</source>
        <translation>Kleine Raketen, kleiner Appetit. Ein stetiger Stich für jede freie Schulter.</translation>
    </message>
    <message>
        <source>So light that it only cuts at full speed. No weapon gains more from a level.</source>
        <translation>So leicht, dass sie nur bei voller Geschwindigkeit schneidet. Keine Waffe gewinnt mehr durch eine Stufe.</translation>
    </message>
    <message>
        <source>Someone looked at the wrecking ball and thought it too friendly.</source>
        <translation>Jemand fand die Abrissbirne zu freundlich.</translation>
    </message>
    <message>
        <source>Sonic Blaster</source>
        <translation>Schallblaster</translation>
    </message>
    <message>
        <source>Spectre Arms</source>
        <translation>Spectre-Arme</translation>
    </message>
    <message>
        <source>Spectre Core</source>
        <translation>Spectre-Kern</translation>
    </message>
    <message>
        <source>Spectre Head</source>
        <translation>Spectre-Kopf</translation>
    </message>
    <message>
        <source>Spectre Legs</source>
        <translation>Spectre-Beine</translation>
    </message>
    <message>
        <source>Spike Ball</source>
        <translation>Stachelball</translation>
    </message>
    <message>
        <source>Spike Roller</source>
        <translation>Stachelwalze</translation>
    </message>
    <message>
        <source>Spiked Warhammer</source>
        <translation>Stachel-Kriegshammer</translation>
    </message>
    <message>
        <source>Spins the whole body with arms out, hitting in front and behind.</source>
        <translation>Dreht den ganzen Körper mit ausgestreckten Armen und trifft vorn und hinten.</translation>
    </message>
    <message>
        <source>Sprays a freezing mist at close range until the other robot stops complaining.</source>
        <translation>Sprüht aus nächster Nähe eisigen Nebel, bis der andere Roboter aufhört zu meckern.</translation>
    </message>
    <message>
        <source>Sprinter Arms</source>
        <translation>Sprinter-Arme</translation>
    </message>
    <message>
        <source>Sprinter Core</source>
        <translation>Sprinter-Kern</translation>
    </message>
    <message>
        <source>Sprinter Head</source>
        <translation>Sprinter-Kopf</translation>
    </message>
    <message>
        <source>Sprinter Legs</source>
        <translation>Sprinter-Beine</translation>
    </message>
    <message>
        <source>Standard issue: a sound helmet with room for two attack chips.</source>
        <translation>Standardausführung: ein solider Helm mit Platz für zwei Angriffschips.</translation>
    </message>
    <message>
        <source>Star Blade</source>
        <translation>Sternklinge</translation>
    </message>
    <message>
        <source>Storm Broadsword</source>
        <translation>Sturm-Breitschwert</translation>
    </message>
    <message>
        <source>Super Heavyweight</source>
        <translation>Superschwergewicht</translation>
    </message>
    <message>
        <source>Super Unboxing</source>
        <translation>Super-Auspacken</translation>
    </message>
    <message>
        <source>Swallows shots until its field gives out. No help whatever against an axe.</source>
        <translation>Schluckt Schüsse, bis sein Feld nachgibt. Gegen eine Axt hilft es kein bisschen.</translation>
    </message>
    <message>
        <source>Swatted</source>
        <translation>Erschlagen</translation>
    </message>
    <message>
        <source>Sweeps both arms to and fro, so there is no gap to step into.</source>
        <translation>Schwenkt beide Arme hin und her, sodass keine Lücke bleibt.</translation>
    </message>
    <message>
        <source>Swept back for speed, with the fuel bill to match.</source>
        <translation>Für Tempo gepfeilt, mit der passenden Spritrechnung.</translation>
    </message>
    <message>
        <source>Sworn never to go out. It reaches further than the common kind.</source>
        <translation>Geschworen, niemals zu erlöschen. Reicht weiter als die gewöhnliche Sorte.</translation>
    </message>
    <message>
        <source>Takes its time, then settles the argument. Light robots should expect to travel.</source>
        <translation>Lässt sich Zeit und beendet dann den Streit. Leichte Roboter sollten mit einer Reise rechnen.</translation>
    </message>
    <message>
        <source>Talons that barely touch the floor, as long as the core can feed them.</source>
        <translation>Krallen, die kaum den Boden berühren, solange der Kern sie versorgen kann.</translation>
    </message>
    <message>
        <source>Tempest Hammer</source>
        <translation>Sturmhammer</translation>
    </message>
    <message>
        <source>The blast is only the first half of the bill.</source>
        <translation>Die Explosion ist nur die erste Hälfte der Rechnung.</translation>
    </message>
    <message>
        <source>The crest is not decoration. Foes wear its print for days.</source>
        <translation>Der Kamm ist keine Deko. Gegner tragen seinen Abdruck noch tagelang.</translation>
    </message>
    <message>
        <source>The current jumps between its two edges, by way of whoever is in between.</source>
        <translation>Der Strom springt zwischen den beiden Schneiden hin und her, über wen auch immer dazwischen ist.</translation>
    </message>
    <message>
        <source>The first thing a newcomer sees underground, and often the last that day.</source>
        <translation>Das Erste, was ein Neuling im Untergrund sieht, und oft das Letzte an diesem Tag.</translation>
    </message>
    <message>
        <source>The great horn has never been so much as chipped.</source>
        <translation>Das große Horn hat noch nicht mal einen Kratzer.</translation>
    </message>
    <message>
        <source>The hood takes the blows while three attacks wait coiled inside.</source>
        <translation>Die Haube nimmt die Schläge, während drinnen drei Angriffe lauern.</translation>
    </message>
    <message>
        <source>The length of a sword with the manners of a saw.</source>
        <translation>Die Länge eines Schwerts mit den Manieren einer Säge.</translation>
    </message>
    <message>
        <source>The mightiest reactor ever sworn in, and among the heaviest.</source>
        <translation>Der mächtigste Reaktor, der je vereidigt wurde, und einer der schwersten.</translation>
    </message>
    <message>
        <source>The power plant of a siege battery, with the armour still on.</source>
        <translation>Das Kraftwerk einer Belagerungsbatterie, samt Panzerung.</translation>
    </message>
    <message>
        <source>The reactor every pilot learns on. Powers two or three modest weapons.</source>
        <translation>Der Reaktor, an dem jeder Pilot lernt. Versorgt zwei oder drei bescheidene Waffen.</translation>
    </message>
    <message>
        <source>The slug arrives before the bang. Issued to legends only.</source>
        <translation>Das Geschoss kommt vor dem Knall. Nur für Legenden.</translation>
    </message>
    <message>
        <source>The stadium lights dim while it charges. Too fast to dodge.</source>
        <translation>Die Stadionlichter werden dunkler, während sie lädt. Zu schnell zum Ausweichen.</translation>
    </message>
    <message>
        <source>The whole blade is one capacitor. Do not lean it against anything.</source>
        <translation>Die ganze Klinge ist ein Kondensator. Lehn sie nirgends an.</translation>
    </message>
    <message>
        <source>There may be nothing under the hood, but it knows three ways to hurt you.</source>
        <translation>Unter der Haube ist vielleicht nichts, aber er kennt drei Arten, dir wehzutun.</translation>
    </message>
    <message>
        <source>They crossed the desert on one battery and are ready to go back.</source>
        <translation>Sie haben die Wüste mit einer Batterie durchquert und sind bereit für den Rückweg.</translation>
    </message>
    <message>
        <source>They draw no energy whatever. It is best not to ask.</source>
        <translation>Sie ziehen überhaupt keine Energie. Besser nicht nachfragen.</translation>
    </message>
    <message>
        <source>They drift along for free, and a stiff breeze moves them.</source>
        <translation>Sie schweben umsonst dahin, und eine steife Brise verschiebt sie.</translation>
    </message>
    <message>
        <source>They plant themselves and stay planted, whatever hits them.</source>
        <translation>Sie stellen sich hin und bleiben stehen, egal was sie trifft.</translation>
    </message>
    <message>
        <source>They sip energy like nectar. Spend the rest on a sting.</source>
        <translation>Sie nippen an der Energie wie an Nektar. Spar den Rest für den Stachel.</translation>
    </message>
    <message>
        <source>They slide into range with more plate than they seem to carry.</source>
        <translation>Sie gleiten in Reichweite, mit mehr Panzerung, als man ihnen ansieht.</translation>
    </message>
    <message>
        <source>Thick walls round a big furnace. Hard to push, and in no hurry.</source>
        <translation>Dicke Wände um einen großen Ofen. Schwer zu schieben und nie in Eile.</translation>
    </message>
    <message>
        <source>Third licensed robot</source>
        <translation>Dritter Lizenzroboter</translation>
    </message>
    <message>
        <source>Three sword forms are stored under the brim of that hat.</source>
        <translation>Unter der Krempe dieses Huts sind drei Schwertformen verstaut.</translation>
    </message>
    <message>
        <source>Throws a charge both ways at once, so jumping over you is no escape.</source>
        <translation>Wirft eine Ladung in beide Richtungen zugleich, also hilft kein Sprung über dich hinweg.</translation>
    </message>
    <message>
        <source>Thunder Twin Blade</source>
        <translation>Donner-Doppelklinge</translation>
    </message>
    <message>
        <source>Thunderblade</source>
        <translation>Donnerklinge</translation>
    </message>
    <message>
        <source>Tiny, thrifty and white hot. You will have to get very close.</source>
        <translation>Winzig, sparsam und weißglühend. Du musst sehr nah ran.</translation>
    </message>
    <message>
        <source>Total Domination</source>
        <translation>Totale Dominanz</translation>
    </message>
    <message>
        <source>Tough, tireless and light. Nothing outruns them for long.</source>
        <translation>Zäh, unermüdlich und leicht. Nichts hängt sie lange ab.</translation>
    </message>
    <message>
        <source>Trooper Arms</source>
        <translation>Soldaten-Arme</translation>
    </message>
    <message>
        <source>Trooper Core</source>
        <translation>Soldaten-Kern</translation>
    </message>
    <message>
        <source>Trooper Head</source>
        <translation>Soldaten-Kopf</translation>
    </message>
    <message>
        <source>Trooper Legs</source>
        <translation>Soldaten-Beine</translation>
    </message>
    <message>
        <source>Twin Siege Cannon</source>
        <translation>Doppelte Belagerungskanone</translation>
    </message>
    <message>
        <source>Two barrels, one trigger. Best fired from a robot too heavy to notice.</source>
        <translation>Zwei Läufe, ein Abzug. Am besten von einem Roboter abgefeuert, der zu schwer ist, um es zu merken.</translation>
    </message>
    <message>
        <source>Two icy points, twice the chance of finding a joint.</source>
        <translation>Zwei eisige Spitzen, doppelte Chance, ein Gelenk zu finden.</translation>
    </message>
    <message>
        <source>Two rails take turns, so there is always one on the way.</source>
        <translation>Zwei Schienen wechseln sich ab, also ist immer eine unterwegs.</translation>
    </message>
    <message>
        <source>Ultimate Machine</source>
        <translation>Ultimative Maschine</translation>
    </message>
    <message>
        <source>Viper Arms</source>
        <translation>Viper-Arme</translation>
    </message>
    <message>
        <source>Viper Core</source>
        <translation>Viper-Kern</translation>
    </message>
    <message>
        <source>Viper Head</source>
        <translation>Viper-Kopf</translation>
    </message>
    <message>
        <source>Viper Legs</source>
        <translation>Viper-Beine</translation>
    </message>
    <message>
        <source>Volt Chainsaw</source>
        <translation>Volt-Kettensäge</translation>
    </message>
    <message>
        <source>Warden Chainsword</source>
        <translation>Warden-Kettenschwert</translation>
    </message>
    <message>
        <source>Warden Machine Gun</source>
        <translation>Warden-Maschinengewehr</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>Schweißer</translation>
    </message>
    <message>
        <source>Whirls the arms like a windmill. Light blades love the speed.</source>
        <translation>Wirbelt die Arme wie eine Windmühle. Leichte Klingen lieben das Tempo.</translation>
    </message>
    <message>
        <source>Why aim one missile when you can send all of them?</source>
        <translation>Warum mit einer Rakete zielen, wenn man alle losschicken kann?</translation>
    </message>
    <message>
        <source>Wide, heavy and so cold that the cut freezes shut behind it.</source>
        <translation>Breit, schwer und so kalt, dass der Schnitt hinter ihr zufriert.</translation>
    </message>
    <message>
        <source>Win 1,000 fights with an Ultimate robot.</source>
        <translation>Gewinne 1,000 Kämpfe mit einem ultimativen Roboter.</translation>
    </message>
    <message>
        <source>Win 10 championship fights outright.</source>
        <translation>Gewinne 10 Meisterschaftskämpfe durch Dominanz.</translation>
    </message>
    <message>
        <source>Win 10 fights after losing both arms.</source>
        <translation>Gewinne 10 Kämpfe, nachdem du beide Arme verloren hast.</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your head.</source>
        <translation>Gewinne 100 Kämpfe, nachdem du den Kopf verloren hast.</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your legs.</source>
        <translation>Gewinne 100 Kämpfe, nachdem du die Beine verloren hast.</translation>
    </message>
    <message>
        <source>Win 100 fights after your opponent hit the saw blades.</source>
        <translation>Gewinne 100 Kämpfe, nachdem dein Gegner die Sägeblätter getroffen hat.</translation>
    </message>
    <message>
        <source>Win 100 fights with a heavyweight robot.</source>
        <translation>Gewinne 100 Kämpfe mit einem Schwergewichtsroboter.</translation>
    </message>
    <message>
        <source>Win 100 fights with a lightweight robot.</source>
        <translation>Gewinne 100 Kämpfe mit einem Leichtgewichtsroboter.</translation>
    </message>
    <message>
        <source>Win 16 fights in a row.</source>
        <translation>Gewinne 16 Kämpfe in Folge.</translation>
    </message>
    <message>
        <source>Win 20 championship fights outright.</source>
        <translation>Gewinne 20 Meisterschaftskämpfe durch Dominanz.</translation>
    </message>
    <message>
        <source>Win 20 fights after your opponent hit the saw blades.</source>
        <translation>Gewinne 20 Kämpfe, nachdem dein Gegner die Sägeblätter getroffen hat.</translation>
    </message>
    <message>
        <source>Win 3 championship fights outright.</source>
        <translation>Gewinne 3 Meisterschaftskämpfe durch Dominanz.</translation>
    </message>
    <message>
        <source>Win 300 fights after your opponent hit the saw blades.</source>
        <translation>Gewinne 300 Kämpfe, nachdem dein Gegner die Sägeblätter getroffen hat.</translation>
    </message>
    <message>
        <source>Win 4 fights in a row.</source>
        <translation>Gewinne 4 Kämpfe in Folge.</translation>
    </message>
    <message>
        <source>Win 5,000 fights.</source>
        <translation>Gewinne 5,000 Kämpfe.</translation>
    </message>
    <message>
        <source>Win 50 fights.</source>
        <translation>Gewinne 50 Kämpfe.</translation>
    </message>
    <message>
        <source>Win 500 fights.</source>
        <translation>Gewinne 500 Kämpfe.</translation>
    </message>
    <message>
        <source>Win 8 fights in a row.</source>
        <translation>Gewinne 8 Kämpfe in Folge.</translation>
    </message>
    <message>
        <source>Without a head there is nowhere to put a chip.</source>
        <translation>Ohne Kopf gibt es keinen Platz für einen Chip.</translation>
    </message>
    <message>
        <source>Without arms there is nowhere to put a weapon.</source>
        <translation>Ohne Arme gibt es keinen Platz für eine Waffe.</translation>
    </message>
    <message>
        <source>Wolf Arms</source>
        <translation>Wolfs-Arme</translation>
    </message>
    <message>
        <source>Wolf Core</source>
        <translation>Wolfs-Kern</translation>
    </message>
    <message>
        <source>Wolf Head</source>
        <translation>Wolfs-Kopf</translation>
    </message>
    <message>
        <source>Wolf Legs</source>
        <translation>Wolfs-Beine</translation>
    </message>
    <message>
        <source>Worn smooth by long roads, and thrifty with every step.</source>
        <translation>Von langen Straßen glattgelaufen und sparsam bei jedem Schritt.</translation>
    </message>
    <message>
        <source>Wrecking Ball</source>
        <translation>Abrissbirne</translation>
    </message>
</context>
<context>
    <name>TagTeamApplicantRow</name>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
</context>
<context>
    <name>TagTeamFindRow</name>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Zurückziehen</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen</name>
    <message>
        <source>Tag team</source>
        <translation>Tag-Team</translation>
    </message>
    <message>
        <source>Create team</source>
        <translation>Team gründen</translation>
    </message>
    <message>
        <source>Find team</source>
        <translation>Team suchen</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Team verlassen</translation>
    </message>
    <message>
        <source>Waiting for partner</source>
        <translation>Warte auf Partner</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Beworben</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>Runde endet in</translation>
    </message>
    <message>
        <source>Prizes of the round</source>
        <translation>Preise der Runde</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>2. - 3.</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>4. - 10.</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>Ehre</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Rangliste</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Kämpfen</translation>
    </message>
    <message>
        <source>Team name, 3 to 20 letters</source>
        <translation>Teamname, 3 bis 20 Zeichen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Gründen</translation>
    </message>
    <message>
        <source>Open teams</source>
        <translation>Offene Teams</translation>
    </message>
    <message>
        <source>No open teams yet. Look again in a moment.</source>
        <translation>Noch keine offenen Teams. Schau gleich wieder rein.</translation>
    </message>
    <message>
        <source>Cancel team</source>
        <translation>Team auflösen</translation>
    </message>
    <message>
        <source>Your application waits for the team&apos;s answer.</source>
        <translation>Deine Bewerbung wartet auf die Antwort des Teams.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The team ends for both of you.</source>
        <translation>Das Team endet für euch beide.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Bleiben</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Runde vorbei</translation>
    </message>
    <message>
        <source>Your team&apos;s prize is ready.</source>
        <translation>Der Preis deines Teams ist bereit.</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Abholen</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen_UI</name>
    <message>
        <source>Team name</source>
        <translation>Teamname</translation>
    </message>
    <message>
        <source>Silver Raven</source>
        <translation>Silberrabe</translation>
    </message>
    <message>
        <source>Night Stalkers</source>
        <translation>Nachtpirscher</translation>
    </message>
    <message>
        <source>The Vipers</source>
        <translation>Die Vipern</translation>
    </message>
    <message>
        <source>Black Warthog</source>
        <translation>Schwarzes Warzenschwein</translation>
    </message>
    <message>
        <source>Rude Eagles</source>
        <translation>Freche Adler</translation>
    </message>
    <message>
        <source>Fire Mamba Squad</source>
        <translation>Feuermamba-Trupp</translation>
    </message>
    <message>
        <source>Brass Coyotes</source>
        <translation>Messingkojoten</translation>
    </message>
    <message>
        <source>The Void</source>
        <translation>Die Leere</translation>
    </message>
    <message>
        <source>Wild Ones</source>
        <translation>Die Wilden</translation>
    </message>
</context>
<context>
    <name>TapToBuild</name>
    <message>
        <source>Tap to build</source>
        <translation>Zum Bauen tippen</translation>
    </message>
</context>
<context>
    <name>TestingGroundHints</name>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>The testing ground</source>
        <translation>Das Testgelände</translation>
    </message>
    <message>
        <source>Here nothing can hurt your robot, so try out its moves before your first real fight.</source>
        <translation>Hier kann deinem Roboter nichts passieren, also probier seine Züge vor deinem ersten echten Kampf aus.</translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation>Booster</translation>
    </message>
    <message>
        <source>Your robot fights by itself. You steer it with short bursts of its boosters.</source>
        <translation>Dein Roboter kämpft von selbst. Du lenkst ihn mit kurzen Stößen seiner Booster.</translation>
    </message>
    <message>
        <source>Boost sideways</source>
        <translation>Seitwärts boosten</translation>
    </message>
    <message>
        <source>Tap one of the arrows at the bottom left to dash that way.</source>
        <translation>Tippe unten links auf einen der Pfeile, um in diese Richtung zu sprinten.</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>Gut gemacht</translation>
    </message>
    <message>
        <source>Dash in to strike, or away to dodge. Each boost uses up some of the bar under your health.</source>
        <translation>Sprinte hinein, um zuzuschlagen, oder weg, um auszuweichen. Jeder Boost verbraucht etwas von der Leiste unter deiner Gesundheit.</translation>
    </message>
    <message>
        <source>Boost upwards</source>
        <translation>Nach oben boosten</translation>
    </message>
    <message>
        <source>Tap the up arrow at the bottom right to jump.</source>
        <translation>Tippe unten rechts auf den Pfeil nach oben, um zu springen.</translation>
    </message>
    <message>
        <source>Ready for the arena</source>
        <translation>Bereit für die Arena</translation>
    </message>
    <message>
        <source>Jump over a charge, dash in behind. Try it out, then end the test.</source>
        <translation>Spring über einen Ansturm, sprinte dahinter. Probier es aus, dann beende den Test.</translation>
    </message>
    <message>
        <source>End test</source>
        <translation>Test beenden</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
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
    <name>TierCard</name>
    <message>
        <source>Tier</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Unlocks</source>
        <translation>Freischaltungen</translation>
    </message>
</context>
<context>
    <name>TierMapScreen</name>
    <message>
        <source>Tier map</source>
        <translation>Stufenkarte</translation>
    </message>
    <message>
        <source>The road to the top</source>
        <translation>Der Weg nach oben</translation>
    </message>
    <message>
        <source>Finish in the top 3 of a round to move up a tier</source>
        <translation>Werde in einer Runde Top 3, um eine Stufe aufzusteigen</translation>
    </message>
    <message>
        <source>Story bosses</source>
        <translation>Story-Bosse</translation>
    </message>
    <message>
        <source>Ronin</source>
        <translation>Ronin</translation>
    </message>
    <message>
        <source>Bumblebee</source>
        <translation>Bumblebee</translation>
    </message>
    <message>
        <source>Orca</source>
        <translation>Orca</translation>
    </message>
    <message>
        <source>Garuda</source>
        <translation>Garuda</translation>
    </message>
    <message>
        <source>Viper</source>
        <translation>Viper</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Champion</translation>
    </message>
</context>
<context>
    <name>TileSlot</name>
    <message>
        <source>Drag here</source>
        <translation>Hierher ziehen</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Defended the match title against 1234567890555555</source>
        <extracomment>Defended the belt against 1234567890555555</extracomment>
        <translation>Gürtel verteidigt gegen 1234567890555555</translation>
    </message>
    <message>
        <source>You lost the match title to 1234567890555555</source>
        <extracomment>Lost the belt to 1234567890555555</extracomment>
        <translation>Gürtel verloren an 1234567890555555</translation>
    </message>
</context>
<context>
    <name>TournamentOpponentCard</name>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>TournamentScreen</name>
    <message>
        <source>wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Abholen</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Kampf!</translation>
    </message>
</context>
<context>
    <name>Tournament_UI</name>
    <message>
        <source>Claimed</source>
        <translation>Abgeholt</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Abholen</translation>
    </message>
</context>
<context>
    <name>TutorialHints</name>
    <message>
        <source>Build your robot</source>
        <translation>Bau deinen Roboter</translation>
    </message>
    <message>
        <source>Your first robot is still in pieces. Open the garage and put it together.</source>
        <translation>Dein erster Roboter liegt noch in Einzelteilen. Öffne die Garage und bau ihn zusammen.</translation>
    </message>
    <message>
        <source>Open the garage</source>
        <translation>Garage öffnen</translation>
    </message>
    <message>
        <source>Start with the core</source>
        <translation>Fang mit dem Kern an</translation>
    </message>
    <message>
        <source>Every other part is mounted on the core. Tap the Core tab.</source>
        <translation>Alle anderen Teile sitzen auf dem Kern. Tippe auf den Reiter Kern.</translation>
    </message>
    <message>
        <source>Fit the core</source>
        <translation>Kern einbauen</translation>
    </message>
    <message>
        <source>Drag the core from the shelf onto the robot.</source>
        <translation>Ziehe den Kern aus dem Regal auf den Roboter.</translation>
    </message>
    <message>
        <source>Head, arms and legs</source>
        <translation>Kopf, Arme und Beine</translation>
    </message>
    <message>
        <source>Fit one of each. Tap the Head, Arms and Legs tabs in turn.</source>
        <translation>Bau von jedem eins ein. Tippe nacheinander auf die Reiter Kopf, Arme und Beine.</translation>
    </message>
    <message>
        <source>Drag it on</source>
        <translation>Draufziehen</translation>
    </message>
    <message>
        <source>Drag the part from the shelf onto the robot.</source>
        <translation>Ziehe das Teil aus dem Regal auf den Roboter.</translation>
    </message>
    <message>
        <source>Arm your robot</source>
        <translation>Bewaffne deinen Roboter</translation>
    </message>
    <message>
        <source>A robot without a weapon only pushes. Tap the Weapons tab.</source>
        <translation>Ein Roboter ohne Waffe schubst nur. Tippe auf den Reiter Waffen.</translation>
    </message>
    <message>
        <source>Into a hand</source>
        <translation>In eine Hand</translation>
    </message>
    <message>
        <source>Drag the weapon from the shelf onto one of the hands.</source>
        <translation>Ziehe die Waffe aus dem Regal in eine der Hände.</translation>
    </message>
    <message>
        <source>A chip for a special move</source>
        <translation>Ein Chip für einen Spezialzug</translation>
    </message>
    <message>
        <source>Chips give your robot a move of its own. Tap the Chips tab.</source>
        <translation>Chips geben deinem Roboter einen eigenen Zug. Tippe auf den Reiter Chips.</translation>
    </message>
    <message>
        <source>Slot it in</source>
        <translation>Einsetzen</translation>
    </message>
    <message>
        <source>Drag the chip from the shelf into the head&apos;s chip slot.</source>
        <translation>Ziehe den Chip aus dem Regal in den Chip-Platz des Kopfes.</translation>
    </message>
    <message>
        <source>Ready to roll</source>
        <translation>Startklar</translation>
    </message>
    <message>
        <source>Try your robot out on the testing ground. Tap Test run.</source>
        <translation>Probiere deinen Roboter auf dem Testgelände aus. Tippe auf Probefahrt.</translation>
    </message>
    <message>
        <source>Into the arena</source>
        <translation>Ab in die Arena</translation>
    </message>
    <message>
        <source>Every third win brings a crate of parts. Tap Fight!</source>
        <translation>Jeder dritte Sieg bringt eine Kiste mit Teilen. Tippe auf Kampf!</translation>
    </message>
    <message>
        <source>Your first crate</source>
        <translation>Deine erste Kiste</translation>
    </message>
    <message>
        <source>Your third win brought you a crate. Tap it in your rack.</source>
        <translation>Dein dritter Sieg hat dir eine Kiste gebracht. Tippe sie in deinem Regal an.</translation>
    </message>
    <message>
        <source>Unlock it</source>
        <translation>Entsperre sie</translation>
    </message>
    <message>
        <source>Crates take a while to open. Start the unlock.</source>
        <translation>Kisten brauchen eine Weile zum Öffnen. Starte das Entsperren.</translation>
    </message>
    <message>
        <source>No need to wait</source>
        <translation>Kein Warten nötig</translation>
    </message>
    <message>
        <source>Open it at once with gems. This first time, none are taken.</source>
        <translation>Öffne sie sofort mit Edelsteinen. Beim ersten Mal kostet es nichts.</translation>
    </message>
    <message>
        <source>The shop</source>
        <translation>Der Shop</translation>
    </message>
    <message>
        <source>There is a free crate waiting for you in the shop.</source>
        <translation>Im Shop wartet eine Gratis-Kiste auf dich.</translation>
    </message>
    <message>
        <source>A free crate</source>
        <translation>Eine Gratis-Kiste</translation>
    </message>
    <message>
        <source>The shop gives a crate away every few hours. Tap it to open this one.</source>
        <translation>Der Shop verschenkt alle paar Stunden eine Kiste. Tippe sie an, um diese zu öffnen.</translation>
    </message>
    <message>
        <source>New parts</source>
        <translation>Neue Teile</translation>
    </message>
    <message>
        <source>Your crates filled the garage. Go and see what you got.</source>
        <translation>Deine Kisten haben die Garage gefüllt. Sieh nach, was du bekommen hast.</translation>
    </message>
    <message>
        <source>Better parts</source>
        <translation>Bessere Teile</translation>
    </message>
    <message>
        <source>Open a tab to see the parts of that kind.</source>
        <translation>Öffne einen Reiter, um die Teile dieser Art zu sehen.</translation>
    </message>
    <message>
        <source>The championship</source>
        <translation>Die Meisterschaft</translation>
    </message>
    <message>
        <source>Now fight for a place in your tier. Tap Championship.</source>
        <translation>Kämpf jetzt um einen Platz in deiner Stufe. Tippe auf Meisterschaft.</translation>
    </message>
    <message>
        <source>Fit and fuse</source>
        <translation>Einbauen und fusionieren</translation>
    </message>
    <message>
        <source>Drag a part into a slot to fit it. Drag a spare onto the panel at the right to fuse it in.</source>
        <translation>Ziehe ein Teil in einen Platz, um es einzubauen. Ziehe ein Ersatzteil auf das Feld rechts, um es zu fusionieren.</translation>
    </message>
    <message>
        <source>A championship series</source>
        <translation>Eine Meisterschaftsserie</translation>
    </message>
    <message>
        <source>Fight the series through. Your wins decide your place in the tier.</source>
        <translation>Kämpf die Serie durch. Deine Siege bestimmen deinen Platz in der Stufe.</translation>
    </message>
    <message>
        <source>Your standing</source>
        <translation>Dein Stand</translation>
    </message>
    <message>
        <source>Here is how your tier stands. Open the tier map to see the road ahead.</source>
        <translation>So steht deine Stufe. Öffne die Stufenkarte, um den Weg vor dir zu sehen.</translation>
    </message>
    <message>
        <source>The tier map</source>
        <translation>Die Stufenkarte</translation>
    </message>
    <message>
        <source>Win series to climb the tiers. Bosses wait along the way.</source>
        <translation>Gewinne Serien, um die Stufen zu erklimmen. Unterwegs warten Bosse.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>You are ready</source>
        <translation>Du bist bereit</translation>
    </message>
    <message>
        <source>That is all there is to learn. Good luck in the arena!</source>
        <translation>Mehr gibt es nicht zu lernen. Viel Glück in der Arena!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>Los geht&apos;s</translation>
    </message>
</context>
<context>
    <name>UGEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>Sieg</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Niederlage</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>Ligarang</translation>
    </message>
    <message>
        <source>League gold</source>
        <translation>Ligagold</translation>
    </message>
    <message>
        <source>Win the next one to climb again</source>
        <translation>Gewinne den nächsten, um wieder aufzusteigen</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>New belt holder!</source>
        <translation>Neuer Gürtelträger!</translation>
    </message>
    <message>
        <source>Title reward</source>
        <translation>Titelbelohnung</translation>
    </message>
    <message>
        <source>The belt stays with its holder. Try again with another title shot</source>
        <translation>Der Gürtel bleibt bei seinem Träger. Versuch es mit einer anderen Titelchance</translation>
    </message>
</context>
<context>
    <name>UGLeagueScreen</name>
    <message>
        <source>Underground league</source>
        <translation>Untergrund-Liga</translation>
    </message>
    <message>
        <source>Your rank</source>
        <translation>Dein Rang</translation>
    </message>
    <message>
        <source>Season rewards</source>
        <translation>Saisonbelohnungen</translation>
    </message>
    <message>
        <source>Past seasons</source>
        <translation>Vergangene Saisons</translation>
    </message>
    <message>
        <source>Legend board</source>
        <translation>Legendentafel</translation>
    </message>
    <message>
        <source>Next opponent</source>
        <translation>Nächster Gegner</translation>
    </message>
    <message>
        <source>Looking for an opponent...</source>
        <translation>Suche Gegner...</translation>
    </message>
    <message>
        <source>A new opponent is drawn every five minutes</source>
        <translation>Alle fünf Minuten wird ein neuer Gegner gezogen</translation>
    </message>
    <message>
        <source>Skip opponent</source>
        <translation>Gegner überspringen</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>Saison endet in</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>Titelkämpfe</translation>
    </message>
    <message>
        <source>Take a belt, and defend it</source>
        <translation>Gürtel holen und halten</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Kampf!</translation>
    </message>
    <message>
        <source>No opponent</source>
        <translation>Kein Gegner</translation>
    </message>
    <message>
        <source>That opponent&apos;s robots could not be loaded. Another one is on the way.</source>
        <translation>Die Roboter dieses Gegners konnten nicht geladen werden. Ein anderer ist unterwegs.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>When the season ends, your rank pays:</source>
        <translation>Am Saisonende zahlt dein Rang:</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Draw a new opponent for this fight?</source>
        <translation>Einen neuen Gegner für diesen Kampf ziehen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>Nicht genug Gold</translation>
    </message>
    <message>
        <source>A skip costs more gold than you have. Skip with gems instead?</source>
        <translation>Das Überspringen kostet mehr Gold, als du hast. Stattdessen mit Edelsteinen überspringen?</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>Saison vorbei</translation>
    </message>
    <message>
        <source>Your last rank</source>
        <translation>Dein letzter Rang</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Your reward</source>
        <translation>Deine Belohnung</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Abholen</translation>
    </message>
    <message>
        <source>A new season</source>
        <translation>Eine neue Saison</translation>
    </message>
    <message>
        <source>Everyone starts again from the first rank. Climb as far as you can before the month is out!</source>
        <translation>Alle fangen wieder beim ersten Rang an. Klettere so weit du kannst, bevor der Monat um ist!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>Los geht&apos;s</translation>
    </message>
    <message>
        <source>The underground</source>
        <translation>Der Untergrund</translation>
    </message>
    <message>
        <source>A door has opened</source>
        <translation>Eine Tür hat sich geöffnet</translation>
    </message>
    <message>
        <source>Your climb has been noticed. Below the arenas, pilots fight by their own rules.</source>
        <translation>Dein Aufstieg ist aufgefallen. Unter den Arenen kämpfen Piloten nach ihren eigenen Regeln.</translation>
    </message>
    <message>
        <source>The league</source>
        <translation>Die Liga</translation>
    </message>
    <message>
        <source>Win to earn crowns and climb fifty ranks to the legends. Each season pays by the rank you reach.</source>
        <translation>Gewinne, um Kronen zu verdienen, und klettere fünfzig Ränge bis zu den Legenden. Jede Saison zahlt nach dem erreichten Rang.</translation>
    </message>
    <message>
        <source>Your start</source>
        <translation>Dein Start</translation>
    </message>
    <message>
        <source>Take a start crate with 50,000 gold, and build a robot for the underground.</source>
        <translation>Nimm eine Startkiste mit 50,000 Gold und bau einen Roboter für den Untergrund.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Enter the underground</source>
        <translation>Betritt den Untergrund</translation>
    </message>
</context>
<context>
    <name>UGLegendBoardScreen</name>
    <message>
        <source>Legend board</source>
        <translation>Legendentafel</translation>
    </message>
</context>
<context>
    <name>UGRankWidget</name>
    <message>
        <source>Rank up!</source>
        <translation>Rangaufstieg!</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchCard</name>
    <message>
        <source>Your belt</source>
        <translation>Dein Gürtel</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>Träger</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Defends</source>
        <translation>Verteidigt</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Herausfordern</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchScreen</name>
    <message>
        <source>Each defend pays</source>
        <translation>Jede Verteidigung bringt</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>Titelkämpfe</translation>
    </message>
    <message>
        <source>Title rank</source>
        <translation>Titelrang</translation>
    </message>
    <message>
        <source>Title shots today</source>
        <translation>Titelchancen heute</translation>
    </message>
    <message>
        <source>Fetching the belts...</source>
        <translation>Gürtel werden geladen...</translation>
    </message>
    <message>
        <source>Fetching the holder&apos;s robots...</source>
        <translation>Roboter des Trägers werden geladen...</translation>
    </message>
    <message>
        <source>No challenge</source>
        <translation>Keine Herausforderung</translation>
    </message>
    <message>
        <source>The holder&apos;s robots could not be loaded. No shot was spent.</source>
        <translation>Die Roboter des Trägers konnten nicht geladen werden. Es wurde keine Chance verbraucht.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No shots left</source>
        <translation>Keine Chancen mehr</translation>
    </message>
    <message>
        <source>Your three title shots are spent for today. Refill them with gems?</source>
        <translation>Deine drei Titelchancen für heute sind verbraucht. Mit Edelsteinen auffüllen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>Auffüllen</translation>
    </message>
    <message>
        <source>Belt history</source>
        <translation>Gürtelchronik</translation>
    </message>
    <message>
        <source>No defends of this belt yet</source>
        <translation>Dieser Gürtel wurde noch nie verteidigt</translation>
    </message>
    <message>
        <source>Belt defended!</source>
        <translation>Gürtel verteidigt!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Abholen</translation>
    </message>
    <message>
        <source>Title rank up!</source>
        <translation>Titelrang aufgestiegen!</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Great!</source>
        <translation>Super!</translation>
    </message>
</context>
<context>
    <name>UnlockedPartsScreen</name>
    <message>
        <source>Collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>Robot parts</source>
        <translation>Roboterteile</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Waffen</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>Hauptliga</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>Untergrund</translation>
    </message>
</context>
<context>
    <name>clank</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 Roboterteile</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>Normale Kiste</translation>
    </message>
    <message>
        <source>Get 8 Robot Parts</source>
        <translation>8 Roboterteile</translation>
    </message>
    <message>
        <source>Super Crate</source>
        <translation>Superkiste</translation>
    </message>
    <message>
        <source>Get 4 Power Tuned Robot Parts</source>
        <translation>4 leistungsgetunte Roboterteile</translation>
    </message>
    <message>
        <source>Legendary Crate</source>
        <translation>Legendäre Kiste</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>5 Untergrund-Roboterteile</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>Untergrund-Kiste</translation>
    </message>
    <message>
        <source>Get 8 Underground Robot Parts</source>
        <translation>8 Untergrund-Roboterteile</translation>
    </message>
    <message>
        <source>Super Underground Crate</source>
        <translation>Untergrund-Superkiste</translation>
    </message>
    <message>
        <source>Get 7 Underground Robot Parts</source>
        <translation>7 Untergrund-Roboterteile</translation>
    </message>
    <message>
        <source>Underground Legendary Crate</source>
        <translation>Legendäre Untergrund-Kiste</translation>
    </message>
    <message>
        <source>Duel Master</source>
        <translation>Duellmeister</translation>
    </message>
    <message>
        <source>Tag Team Champion</source>
        <translation>Tag-Team-Champion</translation>
    </message>
    <message>
        <source>Ultimate Warhulks</source>
        <translation>Ultimative Warhulks</translation>
    </message>
    <message>
        <source>Practice target</source>
        <translation>Übungsziel</translation>
    </message>
    <message>
        <source>Win 6 times to get promoted instantly!</source>
        <translation>Gewinne 6-mal für den sofortigen Aufstieg!</translation>
    </message>
    <message>
        <source>Win 14 times to get promoted instantly!</source>
        <translation>Gewinne 14-mal für den sofortigen Aufstieg!</translation>
    </message>
    <message>
        <source>Win 9 times to get promoted instantly!</source>
        <translation>Gewinne 9-mal für den sofortigen Aufstieg!</translation>
    </message>
    <message>
        <source>Core Crate</source>
        <translation>Kernkiste</translation>
    </message>
    <message>
        <source>Weapon Crate</source>
        <translation>Waffenkiste</translation>
    </message>
    <message>
        <source>Chip Crate</source>
        <translation>Chipkiste</translation>
    </message>
    <message>
        <source>Tournament Crate</source>
        <translation>Turnierkiste</translation>
    </message>
    <message>
        <source>Super Giant Crate</source>
        <translation>Super-Riesenkiste</translation>
    </message>
    <message>
        <source>Giant Crate</source>
        <translation>Riesenkiste</translation>
    </message>
    <message>
        <source>Underground Mini Crate</source>
        <translation>Untergrund-Minikiste</translation>
    </message>
    <message>
        <source>Underground Super Giant Crate</source>
        <translation>Untergrund-Super-Riesenkiste</translation>
    </message>
    <message>
        <source>Underground Giant Crate</source>
        <translation>Untergrund-Riesenkiste</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation>Linke Hand</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>Rechte Hand</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Linke Schulter</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Rechte Schulter</translation>
    </message>
    <message>
        <source>Chip 1</source>
        <translation>Chip 1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>Chip 2</translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation>Chip 3</translation>
    </message>
    <message>
        <source>Brawler</source>
        <translation>Raufbold</translation>
    </message>
    <message>
        <source>Melee weapons hit harder.</source>
        <translation>Nahkampfwaffen treffen härter.</translation>
    </message>
    <message>
        <source>Marksman</source>
        <translation>Scharfschütze</translation>
    </message>
    <message>
        <source>Ranged weapons hit harder.</source>
        <translation>Fernkampfwaffen treffen härter.</translation>
    </message>
    <message>
        <source>Hard Head</source>
        <translation>Dickschädel</translation>
    </message>
    <message>
        <source>Heads have more HP.</source>
        <translation>Köpfe haben mehr TP.</translation>
    </message>
    <message>
        <source>Iron Heart</source>
        <translation>Eisenherz</translation>
    </message>
    <message>
        <source>Cores have more HP.</source>
        <translation>Kerne haben mehr TP.</translation>
    </message>
    <message>
        <source>Strong Arm</source>
        <translation>Starker Arm</translation>
    </message>
    <message>
        <source>Arms have more HP.</source>
        <translation>Arme haben mehr TP.</translation>
    </message>
    <message>
        <source>Firm Footing</source>
        <translation>Fester Stand</translation>
    </message>
    <message>
        <source>Legs have more HP.</source>
        <translation>Beine haben mehr TP.</translation>
    </message>
    <message>
        <source>Prize Money</source>
        <translation>Preisgeld</translation>
    </message>
    <message>
        <source>Earn extra coins whenever you gain some.</source>
        <translation>Verdiene zusätzliche Münzen, wann immer du welche bekommst.</translation>
    </message>
    <message>
        <source>Prospector</source>
        <translation>Schürfer</translation>
    </message>
    <message>
        <source>Earn extra gems whenever you gain some.</source>
        <translation>Verdiene zusätzliche Edelsteine, wann immer du welche bekommst.</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Mechaniker</translation>
    </message>
    <message>
        <source>Fusing gives parts more EXP.</source>
        <translation>Fusionen geben Teilen mehr EP.</translation>
    </message>
    <message>
        <source>Overcharge</source>
        <translation>Überladung</translation>
    </message>
    <message>
        <source>Cores supply more energy.</source>
        <translation>Kerne liefern mehr Energie.</translation>
    </message>
    <message>
        <source>Lucky Find</source>
        <translation>Glücksfund</translation>
    </message>
    <message>
        <source>A better chance of winning a Super Crate.</source>
        <translation>Bessere Chance auf eine Superkiste.</translation>
    </message>
    <message>
        <source>Keen Eye</source>
        <translation>Scharfes Auge</translation>
    </message>
    <message>
        <source>A chance that a part from a crate has an extra star.</source>
        <translation>Eine Chance, dass ein Teil aus einer Kiste einen Stern mehr hat.</translation>
    </message>
    <message>
        <source>Crusher</source>
        <translation>Zermalmer</translation>
    </message>
    <message>
        <source>Blunt weapons hit harder.</source>
        <translation>Stumpfe Waffen treffen härter.</translation>
    </message>
    <message>
        <source>Blademaster</source>
        <translation>Klingenmeister</translation>
    </message>
    <message>
        <source>Slashing weapons hit harder.</source>
        <translation>Schneidende Waffen treffen härter.</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Lanzenreiter</translation>
    </message>
    <message>
        <source>Piercing weapons hit harder.</source>
        <translation>Stechende Waffen treffen härter.</translation>
    </message>
    <message>
        <source>Whirlwind</source>
        <translation>Wirbelwind</translation>
    </message>
    <message>
        <source>Spinners hit harder.</source>
        <translation>Kreisel treffen härter.</translation>
    </message>
    <message>
        <source>Rocketeer</source>
        <translation>Raketier</translation>
    </message>
    <message>
        <source>Missiles hit harder.</source>
        <translation>Raketen treffen härter.</translation>
    </message>
    <message>
        <source>Live Wire</source>
        <translation>Hochspannung</translation>
    </message>
    <message>
        <source>Energy weapons hit harder.</source>
        <translation>Energiewaffen treffen härter.</translation>
    </message>
    <message>
        <source>The top tier: beat the champion here</source>
        <translation>Die höchste Stufe: Besiege hier den Champion</translation>
    </message>
    <message>
        <source>Reincarnate to climb again, one mastery level up</source>
        <translation>Werde wiedergeboren, um erneut aufzusteigen, eine Meisterschaftsstufe höher</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinde</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Joining a room</source>
        <translation>Betrete einen Raum</translation>
    </message>
    <message>
        <source>In a room</source>
        <translation>In einem Raum</translation>
    </message>
    <message>
        <source>Leaving the room</source>
        <translation>Verlasse den Raum</translation>
    </message>
    <message>
        <source>Going offline</source>
        <translation>Trenne die Verbindung</translation>
    </message>
</context>
<context>
    <name>clank::EmailKeyboardUpdate</name>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
</context>
<context>
    <name>clank::MailNameKeyboardUpdate</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>clank::PlayerRenameUI</name>
    <message>
        <source>Pilot name</source>
        <translation>Pilotenname</translation>
    </message>
</context>
<context>
    <name>clank::RobotRenameUI</name>
    <message>
        <source>Robot name</source>
        <translation>Robotername</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>No Tuning</source>
        <translation>Kein Tuning</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Knockback</source>
        <translation>Rückstoß</translation>
    </message>
    <message>
        <source>Spinner Damage</source>
        <translation>Kreiselschaden</translation>
    </message>
    <message>
        <source>Blunt Damage</source>
        <translation>Stumpfer Schaden</translation>
    </message>
    <message>
        <source>Slash Damage</source>
        <translation>Schnittschaden</translation>
    </message>
    <message>
        <source>Missile Damage</source>
        <translation>Raketenschaden</translation>
    </message>
    <message>
        <source>All Damage</source>
        <translation>Gesamtschaden</translation>
    </message>
    <message>
        <source>Elemental Damage</source>
        <translation>Elementarschaden</translation>
    </message>
    <message>
        <source>Head HP</source>
        <translation>Kopf-TP</translation>
    </message>
    <message>
        <source>Core HP</source>
        <translation>Kern-TP</translation>
    </message>
    <message>
        <source>Arm HP</source>
        <translation>Arm-TP</translation>
    </message>
    <message>
        <source>Leg HP</source>
        <translation>Bein-TP</translation>
    </message>
    <message>
        <source>Pierce Damage</source>
        <translation>Stichschaden</translation>
    </message>
    <message>
        <source>Energy Damage</source>
        <translation>Energieschaden</translation>
    </message>
    <message>
        <source>Duel</source>
        <translation>Duell</translation>
    </message>
    <message>
        <source>3 vs 3</source>
        <translation>3 gegen 3</translation>
    </message>
    <message>
        <source>Tag Team</source>
        <translation>Tag-Team</translation>
    </message>
    <message>
        <source>Giant Robot</source>
        <translation>Riesenroboter</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Blunt</source>
        <translation>Stumpf</translation>
    </message>
    <message>
        <source>Spinner</source>
        <translation>Kreisel</translation>
    </message>
    <message>
        <source>Pierce</source>
        <translation>Stich</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Schild</translation>
    </message>
</context>
</TS>
