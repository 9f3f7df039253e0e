<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AccountChoice</name>
    <message>
        <source>Build a giant robot. Send it into the ring.</source>
        <translation>Bouw een gigantische robot. Stuur hem de ring in.</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Nieuwe speler</translation>
    </message>
    <message>
        <source>I have an account code</source>
        <translation>Ik heb een accountcode</translation>
    </message>
</context>
<context>
    <name>AccountPrompts</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Your account code</source>
        <translation>Je accountcode</translation>
    </message>
    <message>
        <source>Type it on another device to go on playing there. Keep it secret: whoever has it has your account.</source>
        <translation>Typ hem in op een ander apparaat om daar verder te spelen. Houd hem geheim: wie hem heeft, heeft je account.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keep your progress</source>
        <translation>Bewaar je voortgang</translation>
    </message>
    <message>
        <source>Get an account code, and your robots are safe even if this device is lost.</source>
        <translation>Vraag een accountcode aan, dan zijn je robots veilig, ook als je dit apparaat kwijtraakt.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Get a code</source>
        <translation>Code aanvragen</translation>
    </message>
    <message>
        <source>Cloud save</source>
        <translation>Cloudopslag</translation>
    </message>
    <message>
        <source>Your progress goes to the cloud with the next save. This secret code brings it back on any device.</source>
        <translation>Je voortgang gaat bij de volgende opslag naar de cloud. Met deze geheime code haal je hem terug op elk apparaat.</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Spel resetten</translation>
    </message>
    <message>
        <source>All your robots, parts, coins and gems will be lost, here and in the cloud. This cannot be undone.</source>
        <translation>Al je robots, onderdelen, munten en edelstenen gaan verloren, hier en in de cloud. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Thank you, tester</source>
        <translation>Bedankt, tester</translation>
    </message>
    <message>
        <source>The test is over. Start the game afresh with 3,000 gems.</source>
        <translation>De test is voorbij. Begin het spel opnieuw met 3,000 edelstenen.</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Ophalen</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Account verwijderen</translation>
    </message>
    <message>
        <source>Your account and all its progress will be marked for deletion.</source>
        <translation>Je account en al je voortgang worden gemarkeerd voor verwijdering.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Do you want to keep it after all?</source>
        <translation>Je account is gemarkeerd voor verwijdering. Wil je hem toch houden?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Houden</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Until it is gone you can take that back here.</source>
        <translation>Je account is gemarkeerd voor verwijdering. Zolang hij nog niet weg is, kun je dat hier terugdraaien.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Welkom terug</translation>
    </message>
    <message>
        <source>Your account will not be deleted.</source>
        <translation>Je account wordt niet verwijderd.</translation>
    </message>
</context>
<context>
    <name>AchievementBanner</name>
    <message>
        <source>Achievement unlocked</source>
        <translation>Prestatie behaald</translation>
    </message>
</context>
<context>
    <name>AchievementList</name>
    <message>
        <source>Achievements</source>
        <translation>Prestaties</translation>
    </message>
</context>
<context>
    <name>AdStandIn</name>
    <message>
        <source>Rewarded ad</source>
        <translation>Beloningsadvertentie</translation>
    </message>
    <message>
        <source>Ad stand-in</source>
        <translation>Advertentie-invulling</translation>
    </message>
    <message>
        <source>No ad network is built into this game. This is a placeholder: nothing is shown to you from outside, and nothing is tracked.</source>
        <translation>Er is geen advertentienetwerk in dit spel ingebouwd. Dit is een plaatsvervanger: je krijgt niets van buitenaf te zien en er wordt niets gevolgd.</translation>
    </message>
    <message>
        <source>The reward comes when the countdown ends.</source>
        <translation>De beloning komt als het aftellen klaar is.</translation>
    </message>
    <message>
        <source>The game goes on when the countdown ends.</source>
        <translation>Het spel gaat verder als het aftellen klaar is.</translation>
    </message>
    <message>
        <source>Skip, no reward</source>
        <translation>Overslaan, geen beloning</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
</context>
<context>
    <name>AllPartInfoUI_Screen</name>
    <message>
        <source>Head</source>
        <translation>Hoofd</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Kern</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Rechterschouder</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Linkerschouder</translation>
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
        <translation>Armen</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Benen</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>Rechterhand</translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation>Linkerhand</translation>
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
        <translation>Geen beschrijving beschikbaar</translation>
    </message>
</context>
<context>
    <name>BodySlot</name>
    <message>
        <source>Drag here</source>
        <translation>Sleep hierheen</translation>
    </message>
</context>
<context>
    <name>BossStatus</name>
    <message>
        <source>The Colossus</source>
        <translation>De Kolos</translation>
    </message>
</context>
<context>
    <name>BuildUpdateScreen</name>
    <message>
        <source>New version</source>
        <translation>Nieuwe versie</translation>
    </message>
    <message>
        <source>A newer version of the game is out.</source>
        <translation>Er is een nieuwere versie van het spel uit.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Er ging iets mis</translation>
    </message>
    <message>
        <source>Would you mail us a report? You can read it before you send it.</source>
        <translation>Wil je ons een rapport mailen? Je kunt het lezen voordat je het verstuurt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Write the mail</source>
        <translation>Mail schrijven</translation>
    </message>
</context>
<context>
    <name>CPlayerData</name>
    <message>
        <source>Very Slow</source>
        <translation>Erg traag</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Traag</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Erg snel</translation>
    </message>
</context>
<context>
    <name>ChampionshipDisplay</name>
    <message>
        <source>Wins</source>
        <translation>Zeges</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Wedstrijd</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Domination</source>
        <translation>Overheersing</translation>
    </message>
</context>
<context>
    <name>ChampionshipScreen</name>
    <message>
        <source>Championship</source>
        <translation>Kampioenschap</translation>
    </message>
    <message>
        <source>This round</source>
        <translation>Deze ronde</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Piloot</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Zeges</translation>
    </message>
    <message>
        <source>Your tier</source>
        <translation>Jouw klasse</translation>
    </message>
    <message>
        <source>Next tier</source>
        <translation>Volgende klasse</translation>
    </message>
    <message>
        <source>Top tier</source>
        <translation>Hoogste klasse</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>Ronde eindigt over</translation>
    </message>
    <message>
        <source>Round over! Open again to collect</source>
        <translation>Ronde voorbij! Open opnieuw om te innen</translation>
    </message>
    <message>
        <source>Prizes of your tier</source>
        <translation>Prijzen van je klasse</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1e</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>2e - 3e</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>4e - 10e</translation>
    </message>
    <message>
        <source>11th - 15th</source>
        <translation>11e - 15e</translation>
    </message>
    <message>
        <source>Tier map</source>
        <translation>Klassenkaart</translation>
    </message>
    <message>
        <source>Reincarnate</source>
        <translation>Wedergeboorte</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Vechten!</translation>
    </message>
    <message>
        <source>Start again from tier 1 at a higher mastery level, with tougher rivals and bigger prizes.</source>
        <translation>Begin opnieuw vanaf klasse 1 op een hoger meesterschapsniveau, met taaiere rivalen en grotere prijzen.</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Nog niet</translation>
    </message>
    <message>
        <source>Mastery level</source>
        <translation>Meesterschapsniveau</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Ronde voorbij</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>Jouw plaats</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>Directe promotie!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Innen</translation>
    </message>
</context>
<context>
    <name>CloudSyncResetScreen</name>
    <message>
        <source>Load cloud save</source>
        <translation>Cloudopslag laden</translation>
    </message>
    <message>
        <source>Something missing? Restart the menu, or replace the progress on this device with your cloud save.</source>
        <translation>Mist er iets? Start het menu opnieuw, of vervang de voortgang op dit apparaat door je cloudopslag.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>Je cloudopslag wordt geladen</translation>
    </message>
</context>
<context>
    <name>ColorSliderScreen</name>
    <message>
        <source>Overall</source>
        <translation>Geheel</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Hoofd</translation>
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
        <translation>Been</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primair</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secundair</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CrateBox</name>
    <message>
        <source>Tap to Open</source>
        <translation>Tik om te openen</translation>
    </message>
</context>
<context>
    <name>CrateBoxShopScreen</name>
    <message>
        <source>Buy a crate</source>
        <translation>Koop een kist</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>Ondergrondse kist</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>Gewone kist</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>Krijg 5 ondergrondse robotonderdelen</translation>
    </message>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>Krijg 5 robotonderdelen</translation>
    </message>
</context>
<context>
    <name>CrateBoxUnlockScreen</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>Krijg 5 robotonderdelen</translation>
    </message>
    <message>
        <source>Start unlocking</source>
        <translation>Ontgrendelen starten</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>Bekijk een advertentie</translation>
    </message>
    <message>
        <source>- 30 min</source>
        <translation>- 30 min</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Nu openen</translation>
    </message>
    <message>
        <source>Another crate is unlocking. Open this one now, or wait your turn.</source>
        <translation>Er wordt al een andere kist ontgrendeld. Open deze nu, of wacht je beurt af.</translation>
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
        <translation>Direct openen</translation>
    </message>
    <message>
        <source>Win quick fights to earn crates</source>
        <translation>Win snelle gevechten om kisten te verdienen</translation>
    </message>
</context>
<context>
    <name>CrateSlot</name>
    <message>
        <source>Empty</source>
        <translation>Leeg</translation>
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
        <translation>Fangroep</translation>
    </message>
    <message>
        <source>Chat with other pilots</source>
        <translation>Chat met andere piloten</translation>
    </message>
    <message>
        <source>Another game of ours</source>
        <translation>Nog een spel van ons</translation>
    </message>
    <message>
        <source>And one more</source>
        <translation>En nog een</translation>
    </message>
</context>
<context>
    <name>FightClubEntry</name>
    <message>
        <source>Fight club</source>
        <translation>Vechtclub</translation>
    </message>
    <message>
        <source>Today: single duel</source>
        <translation>Vandaag: één duel</translation>
    </message>
    <message>
        <source>Today: three against three</source>
        <translation>Vandaag: drie tegen drie</translation>
    </message>
    <message>
        <source>Today: tag team</source>
        <translation>Vandaag: tagteam</translation>
    </message>
    <message>
        <source>Today: giant robot</source>
        <translation>Vandaag: reuzenrobot</translation>
    </message>
    <message>
        <source>streak</source>
        <translation>reeks</translation>
    </message>
</context>
<context>
    <name>FightClubPanel</name>
    <message>
        <source>Fight club</source>
        <translation>Vechtclub</translation>
    </message>
    <message>
        <source>Not enough gold for a fight. Pay with gems instead?</source>
        <translation>Niet genoeg goud voor een gevecht. Betalen met edelstenen?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Pay with gems</source>
        <translation>Betaal met edelstenen</translation>
    </message>
    <message>
        <source>or</source>
        <translation>of</translation>
    </message>
    <message>
        <source>Your opponent steps into the ring</source>
        <translation>Je tegenstander stapt de ring in</translation>
    </message>
    <message>
        <source>The opponent&apos;s robots could not be fetched. Nothing was paid. Try again in a moment.</source>
        <translation>De robots van de tegenstander konden niet worden opgehaald. Er is niets betaald. Probeer het zo opnieuw.</translation>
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
        <translation>Vechtclub</translation>
    </message>
    <message>
        <source>Today&apos;s fight</source>
        <translation>Gevecht van vandaag</translation>
    </message>
    <message>
        <source>The kind of fight changes every day.</source>
        <translation>Het soort gevecht wisselt elke dag.</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>Winstreeks</translation>
    </message>
    <message>
        <source>Next win</source>
        <translation>Volgende zege</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>Elke derde zege levert een kist op</translation>
    </message>
    <message>
        <source>The longer your streak, the more a win pays. A loss ends it.</source>
        <translation>Hoe langer je reeks, hoe meer een zege oplevert. Eén nederlaag en hij is voorbij.</translation>
    </message>
</context>
<context>
    <name>FightDisplay</name>
    <message>
        <source>Rival</source>
        <translation>Rivaal</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Tap to start</source>
        <translation>Tik om te beginnen</translation>
    </message>
    <message>
        <source>Tap a robot to send it in</source>
        <translation>Tik op een robot om hem in te zetten</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlaten</translation>
    </message>
</context>
<context>
    <name>FightInviteScreens</name>
    <message>
        <source>Fight invitation</source>
        <translation>Uitnodiging voor een gevecht</translation>
    </message>
    <message>
        <source>challenges you to a fight!</source>
        <translation>daagt je uit voor een gevecht!</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Afwijzen</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Vechten!</translation>
    </message>
    <message>
        <source>Joining the fight...</source>
        <translation>Deelnemen aan het gevecht...</translation>
    </message>
    <message>
        <source>Fight ended</source>
        <translation>Gevecht afgelopen</translation>
    </message>
    <message>
        <source>Your opponent left the fight.</source>
        <translation>Je tegenstander heeft het gevecht verlaten.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Challenge sent</source>
        <translation>Uitdaging verstuurd</translation>
    </message>
    <message>
        <source>Waiting for an answer...</source>
        <translation>Wachten op antwoord...</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Intrekken</translation>
    </message>
</context>
<context>
    <name>FriendRow</name>
    <message>
        <source>Request sent</source>
        <translation>Verzoek verstuurd</translation>
    </message>
</context>
<context>
    <name>FriendScreen</name>
    <message>
        <source>Friends</source>
        <translation>Vrienden</translation>
    </message>
    <message>
        <source>No friends yet. Find a pilot by name, and send a friend request.</source>
        <translation>Nog geen vrienden. Zoek een piloot op naam en stuur een vriendschapsverzoek.</translation>
    </message>
    <message>
        <source>Find a pilot</source>
        <translation>Zoek een piloot</translation>
    </message>
    <message>
        <source>Type a name</source>
        <translation>Typ een naam</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Nobody has that name.</source>
        <translation>Niemand heeft die naam.</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Verzoek sturen</translation>
    </message>
    <message>
        <source>Request sent!</source>
        <translation>Verzoek verstuurd!</translation>
    </message>
    <message>
        <source>Friend request</source>
        <translation>Vriendschapsverzoek</translation>
    </message>
    <message>
        <source>wants to be your friend.</source>
        <translation>wil je vriend worden.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Afwijzen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message>
        <source>Remove friend</source>
        <translation>Vriend verwijderen</translation>
    </message>
    <message>
        <source>will no longer be your friend.</source>
        <translation>is dan niet langer je vriend.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Houden</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Loading friends...</source>
        <translation>Vrienden laden...</translation>
    </message>
</context>
<context>
    <name>FriendSearchKeyboard</name>
    <message>
        <source>Pilot name</source>
        <translation>Pilotennaam</translation>
    </message>
</context>
<context>
    <name>GDPR_Screen</name>
    <message>
        <source>Your data</source>
        <translation>Jouw gegevens</translation>
    </message>
    <message>
        <source>May the ads in this game use data about your device to suit you better? You get ads either way, and you can read how we handle data.</source>
        <translation>Mogen de advertenties in dit spel gegevens over je apparaat gebruiken om beter bij je te passen? Je krijgt hoe dan ook advertenties, en je kunt lezen hoe we met gegevens omgaan.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privacybeleid</translation>
    </message>
</context>
<context>
    <name>GameServiceSheet</name>
    <message>
        <source>Game service</source>
        <translation>Spelservice</translation>
    </message>
    <message>
        <source>Sign in to keep your achievements and take your progress to another device.</source>
        <translation>Meld je aan om je prestaties te bewaren en je voortgang mee te nemen naar een ander apparaat.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Aanmelden</translation>
    </message>
</context>
<context>
    <name>Garage</name>
    <message>
        <source>Missle</source>
        <extracomment>Missile</extracomment>
        <translation>Raket</translation>
    </message>
    <message>
        <source>EnergyWeapon</source>
        <extracomment>Energy Weapon</extracomment>
        <translation>Energiewapen</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Coins</extracomment>
        <translation>Munten</translation>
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
        <translation>Beter hoofd nodig</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>No spare parts of this kind.</source>
        <translation>Geen reserveonderdelen van deze soort.</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Kern</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Hoofd</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>Armen</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Benen</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Wapens</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>Chips</translation>
    </message>
    <message>
        <source>Every robot starts with a core.</source>
        <translation>Elke robot begint met een kern.</translation>
    </message>
    <message>
        <source>Fit a core</source>
        <translation>Kern plaatsen</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Verven</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collectie</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Test run</source>
        <translation>Testrit</translation>
    </message>
    <message>
        <source>Needs a head</source>
        <translation>Heeft een hoofd nodig</translation>
    </message>
    <message>
        <source>Quick fuse</source>
        <translation>Snel versmelten</translation>
    </message>
    <message>
        <source>Drop here to fuse</source>
        <translation>Hier neerzetten om te versmelten</translation>
    </message>
    <message>
        <source>Quick sell</source>
        <translation>Snel verkopen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Aanval</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Salvage</source>
        <translation>Slopen</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to sell. Locked parts are safe.</source>
        <translation>Tik hieronder op de onderdelen die je wilt verkopen. Vergrendelde onderdelen zijn veilig.</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Verkopen</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to use up to level this one.</source>
        <translation>Tik hieronder op de onderdelen die je wilt opgebruiken om dit onderdeel een niveau hoger te brengen.</translation>
    </message>
    <message>
        <source>Fuse</source>
        <translation>Versmelten</translation>
    </message>
    <message>
        <source>Core needed</source>
        <translation>Kern nodig</translation>
    </message>
    <message>
        <source>Fit a core first. Every other part is mounted on it.</source>
        <translation>Plaats eerst een kern. Alle andere onderdelen worden daarop gemonteerd.</translation>
    </message>
    <message>
        <source>Arms needed</source>
        <translation>Armen nodig</translation>
    </message>
    <message>
        <source>Fit arms first. They carry the weapons.</source>
        <translation>Plaats eerst armen. Die dragen de wapens.</translation>
    </message>
    <message>
        <source>Head needed</source>
        <translation>Hoofd nodig</translation>
    </message>
    <message>
        <source>Fit a head first. It holds the chips.</source>
        <translation>Plaats eerst een hoofd. Daarin zitten de chips.</translation>
    </message>
    <message>
        <source>Wrong mount</source>
        <translation>Verkeerde houder</translation>
    </message>
    <message>
        <source>This weapon does not fit there.</source>
        <translation>Dit wapen past daar niet.</translation>
    </message>
    <message>
        <source>Not enough energy</source>
        <translation>Niet genoeg energie</translation>
    </message>
    <message>
        <source>The core cannot power this part. Take something off, or fit a stronger core.</source>
        <translation>De kern kan dit onderdeel niet van stroom voorzien. Haal iets weg, of plaats een sterkere kern.</translation>
    </message>
    <message>
        <source>Remove the core?</source>
        <translation>Kern verwijderen?</translation>
    </message>
    <message>
        <source>Every part comes off the robot and goes back to your inventory.</source>
        <translation>Alle onderdelen gaan van de robot af en terug naar je inventaris.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Fuse your spares</source>
        <translation>Versmelt je reserves</translation>
    </message>
    <message>
        <source>Tap a part, then drag a spare onto its panel to level it up. The spare is used up.</source>
        <translation>Tik op een onderdeel en sleep een reserve op zijn paneel om het een niveau hoger te brengen. De reserve wordt opgebruikt.</translation>
    </message>
    <message>
        <source>Not enough coins</source>
        <translation>Niet genoeg munten</translation>
    </message>
    <message>
        <source>You are short of coins for this fuse. Pay in gems instead?</source>
        <translation>Je komt munten tekort voor deze versmelting. Betalen met edelstenen?</translation>
    </message>
</context>
<context>
    <name>GemPack</name>
    <message>
        <source>Buy</source>
        <translation>Kopen</translation>
    </message>
</context>
<context>
    <name>GlobalBoardScreen</name>
    <message>
        <source>Global ranking</source>
        <translation>Wereldranglijst</translation>
    </message>
    <message>
        <source>Best of the season</source>
        <translation>De besten van het seizoen</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>Seizoen eindigt over</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>Jouw punten</translation>
    </message>
    <message>
        <source>Beat players above you for more points</source>
        <translation>Versla spelers boven je voor meer punten</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Uitdagen</translation>
    </message>
    <message>
        <source>A win pays</source>
        <translation>Een zege levert op</translation>
    </message>
    <message>
        <source>No robots</source>
        <translation>Geen robots</translation>
    </message>
    <message>
        <source>This player&apos;s robots could not be loaded. Try another player.</source>
        <translation>De robots van deze speler konden niet worden geladen. Probeer een andere speler.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>Seizoen voorbij</translation>
    </message>
    <message>
        <source>You finished</source>
        <translation>Je eindigde als</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Innen</translation>
    </message>
</context>
<context>
    <name>ItemGainedUIScreen</name>
    <message>
        <source>Tap to open</source>
        <translation>Tik om te openen</translation>
    </message>
    <message>
        <source>Tap to continue</source>
        <translation>Tik om verder te gaan</translation>
    </message>
    <message>
        <source>Collect all</source>
        <translation>Alles innen</translation>
    </message>
    <message>
        <source>You got</source>
        <translation>Je kreeg</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>Edelsteen</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Munten</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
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
        <translation>Niets hier kan de mail schrijven. Schrijf naar dit adres:</translation>
    </message>
    <message>
        <source>Nothing here can open the page. Its address is:</source>
        <translation>Niets hier kan de pagina openen. Het adres is:</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1e</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>Geen kern</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Drag here</source>
        <translation>Sleep hierheen</translation>
    </message>
    <message>
        <source>Unlock: %1h</source>
        <translation>Ontgrendelen: %1 u</translation>
    </message>
    <message>
        <source>%1h %2m %3s</source>
        <translation>%1u %2m %3s</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>Ongeldig e-mailadres</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>%1d %2h %3m %4s</source>
        <translation>%1d %2u %3m %4s</translation>
    </message>
    <message>
        <source>You are promoted to Tier %1</source>
        <translation>Je promoveert naar klasse %1</translation>
    </message>
    <message>
        <source>You didn&apos;t get promoted this time</source>
        <translation>Je bent deze keer niet gepromoveerd</translation>
    </message>
    <message>
        <source>%1 Defeated</source>
        <translation>%1 verslagen</translation>
    </message>
    <message>
        <source>%1 DEFEND</source>
        <translation>%1 VERDEDIGT</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>Plaats %1</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Jouw team</translation>
    </message>
    <message>
        <source>Player entered the room: %1</source>
        <translation>Er is een piloot in de kamer: %1</translation>
    </message>
</context>
<context>
    <name>MailingListScreen</name>
    <message>
        <source>Newsletter</source>
        <translation>Nieuwsbrief</translation>
    </message>
    <message>
        <source>Sign up for news of the game, and get 500 gems once you have confirmed your address.</source>
        <translation>Meld je aan voor nieuws over het spel en krijg 500 edelstenen zodra je je adres hebt bevestigd.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Thank you! Confirm the mail that we have sent you, and your gems will come.</source>
        <translation>Bedankt! Bevestig de mail die we je hebben gestuurd, en je edelstenen komen eraan.</translation>
    </message>
    <message>
        <source>How to claim</source>
        <translation>Zo claim je ze</translation>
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
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evenement</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>Hoofdcompetitie</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>Ondergronds</translation>
    </message>
    <message>
        <source>Back to the surface</source>
        <translation>Terug naar boven</translation>
    </message>
    <message>
        <source>No rules down here</source>
        <translation>Geen regels hier</translation>
    </message>
    <message>
        <source>Pilot skills</source>
        <translation>Vaardigheden</translation>
    </message>
    <message>
        <source>Spend your skill points</source>
        <translation>Besteed je punten</translation>
    </message>
    <message>
        <source>Testing ground</source>
        <translation>Proefterrein</translation>
    </message>
    <message>
        <source>Try out your build</source>
        <translation>Probeer je ontwerp uit</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Build your robot</source>
        <translation>Bouw je robot</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>Competitierang</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>Seizoen eindigt over</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Competitie</translation>
    </message>
    <message>
        <source>Fight for your rank</source>
        <translation>Vecht voor je rang</translation>
    </message>
    <message>
        <source>Tag team</source>
        <translation>Tagteam</translation>
    </message>
    <message>
        <source>Two against two</source>
        <translation>Twee tegen twee</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>Kampioenschap</translation>
    </message>
    <message>
        <source>Climb the tiers</source>
        <translation>Klim door de klassen</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>Baasgevecht</translation>
    </message>
    <message>
        <source>A boss has called you out</source>
        <translation>Een baas daagt je uit</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Toernooi</translation>
    </message>
    <message>
        <source>How far can you get?</source>
        <translation>Hoe ver kom jij?</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Vechten!</translation>
    </message>
    <message>
        <source>A quick one-on-one</source>
        <translation>Een snel één-tegen-één</translation>
    </message>
    <message>
        <source>Boss raid</source>
        <translation>Baasraid</translation>
    </message>
    <message>
        <source>Three against a giant</source>
        <translation>Drie tegen een reus</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>Welcome, pilot</source>
        <translation>Welkom, piloot</translation>
    </message>
    <message>
        <source>What name should the crowd chant?</source>
        <translation>Welke naam moet het publiek scanderen?</translation>
    </message>
    <message>
        <source>Tap the pen to type one, or go on and we will make one up.</source>
        <translation>Tik op de pen om er een te typen, of ga door en wij verzinnen er een.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>Joining room</source>
        <translation>Kamer binnengaan</translation>
    </message>
    <message>
        <source>JoinRoom</source>
        <translation>Kamer binnengaan</translation>
    </message>
    <message>
        <source>Room created</source>
        <translation>Kamer gemaakt</translation>
    </message>
    <message>
        <source>Room entered, waiting for the opponent</source>
        <translation>In de kamer, wachten op de tegenstander</translation>
    </message>
    <message>
        <source>Room entered, fetching the robot data</source>
        <translation>In de kamer, robotgegevens laden</translation>
    </message>
    <message>
        <source>Player entered the room, fetching the robot data</source>
        <translation>Er is een piloot binnen, robotgegevens laden</translation>
    </message>
    <message>
        <source>Cannot find user robot data, leaving room</source>
        <translation>Geen robotgegevens gevonden, kamer verlaten</translation>
    </message>
    <message>
        <source>Robot data loaded successfully. Waiting opponent to get ready</source>
        <translation>Robotgegevens geladen. Wachten tot de tegenstander klaar is</translation>
    </message>
</context>
<context>
    <name>NoAdNotice</name>
    <message>
        <source>No ad yet</source>
        <translation>Nog geen advertentie</translation>
    </message>
    <message>
        <source>No ad is ready to show just now. Try again in a moment.</source>
        <translation>Er staat nu geen advertentie klaar. Probeer het zo opnieuw.</translation>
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
        <translation>Geen kern geplaatst</translation>
    </message>
    <message>
        <source>A robot needs a core to fight. Fit one in the garage, then add limbs and weapons.</source>
        <translation>Een robot heeft een kern nodig om te vechten. Plaats er een in de garage en voeg dan ledematen en wapens toe.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>To the garage</source>
        <translation>Naar de garage</translation>
    </message>
</context>
<context>
    <name>NoCrateSlotScreen</name>
    <message>
        <source>Crate rack full</source>
        <translation>Kistenrek vol</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>Elk vak van je rek bevat een kist. Open er een voordat je voor de volgende vecht.</translation>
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
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Geen verbinding</translation>
    </message>
    <message>
        <source>The disk is full, so the game cannot save. Free some space on it and try again.</source>
        <translation>De schijf is vol, dus het spel kan niet opslaan. Maak wat ruimte vrij en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation>De server is niet bereikbaar. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
</context>
<context>
    <name>NotEnoughGemScreen</name>
    <message>
        <source>Not enough gems</source>
        <translation>Niet genoeg edelstenen</translation>
    </message>
    <message>
        <source>Watch a short ad for 10 free gems, or get more in the shop.</source>
        <translation>Bekijk een korte advertentie voor 10 gratis edelstenen, of haal er meer in de winkel.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Watch ad: +10</source>
        <translation>Advertentie: +10</translation>
    </message>
    <message>
        <source>Get gems</source>
        <translation>Edelstenen halen</translation>
    </message>
    <message>
        <source>Gems received</source>
        <translation>Edelstenen ontvangen</translation>
    </message>
    <message>
        <source>Thank you for signing up to our newsletter!</source>
        <translation>Bedankt voor je aanmelding voor onze nieuwsbrief!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Innen</translation>
    </message>
</context>
<context>
    <name>NotEnoughMoneyScreen</name>
    <message>
        <source>Not enough coins</source>
        <translation>Niet genoeg munten</translation>
    </message>
    <message>
        <source>Win fights and open crates to earn more coins.</source>
        <translation>Win gevechten en open kisten om meer munten te verdienen.</translation>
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
        <translation>Wegdoen</translation>
    </message>
</context>
<context>
    <name>NotificationViewer</name>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>Geen meldingen</translation>
    </message>
</context>
<context>
    <name>OfferScreens</name>
    <message>
        <source>Instant crates, half price</source>
        <translation>Directe kisten, halve prijs</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, for good.</source>
        <translation>Open voorgoed elke kist zodra je hem wint.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kopen</translation>
    </message>
    <message>
        <source>Gem deal</source>
        <translation>Edelsteendeal</translation>
    </message>
    <message>
        <source>A pile of gems for less than ever.</source>
        <translation>Een berg edelstenen voor minder dan ooit.</translation>
    </message>
    <message>
        <source>Gems and a Legendary crate</source>
        <translation>Edelstenen en een legendarische kist</translation>
    </message>
    <message>
        <source>Gems to spend and a Legendary crate to open at once.</source>
        <translation>Edelstenen om uit te geven en een legendarische kist om meteen te openen.</translation>
    </message>
    <message>
        <source>Starter bundle</source>
        <translation>Startpakket</translation>
    </message>
    <message>
        <source>Instant crates for good, and a Legendary crate to open now.</source>
        <translation>Voorgoed directe kisten, en een legendarische kist om nu te openen.</translation>
    </message>
    <message>
        <source>Mountain of gems</source>
        <translation>Berg edelstenen</translation>
    </message>
    <message>
        <source>Ten thousand gems and a Legendary crate, at a price you won&apos;t see again.</source>
        <translation>Tienduizend edelstenen en een legendarische kist, voor een prijs die je nooit meer ziet.</translation>
    </message>
    <message>
        <source>Try instant crates</source>
        <translation>Probeer directe kisten</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, free for one hour.</source>
        <translation>Open elke kist zodra je hem wint, een uur lang gratis.</translation>
    </message>
    <message>
        <source>Try it free</source>
        <translation>Gratis proberen</translation>
    </message>
    <message>
        <source>A free Legendary crate</source>
        <translation>Een gratis legendarische kist</translation>
    </message>
    <message>
        <source>Watch a short video and open a Legendary crate.</source>
        <translation>Bekijk een korte video en open een legendarische kist.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>Need a hand?</source>
        <translation>Hulp nodig?</translation>
    </message>
    <message>
        <source>Join our community chat and get help from other players and from us.</source>
        <translation>Doe mee aan onze communitychat en krijg hulp van andere spelers en van ons.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Meedoen</translation>
    </message>
</context>
<context>
    <name>OnlineArena</name>
    <message>
        <source>Ready</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>Overwinning</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Nederlaag</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Revanche</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>Terug naar menu</translation>
    </message>
</context>
<context>
    <name>PartInfoScreen</name>
    <message>
        <source>Neutral: it has no element.</source>
        <translation>Neutraal: het heeft geen element.</translation>
    </message>
    <message>
        <source>Frost: its hits can chill an opponent and slow it down.</source>
        <translation>Vorst: de treffers kunnen een tegenstander onderkoelen en vertragen.</translation>
    </message>
    <message>
        <source>Burn: its hits can set an opponent alight for damage over time.</source>
        <translation>Vuur: de treffers kunnen een tegenstander in brand zetten voor schade over tijd.</translation>
    </message>
    <message>
        <source>Shock: its hits can stun an opponent for a moment.</source>
        <translation>Schok: de treffers kunnen een tegenstander even verdoven.</translation>
    </message>
</context>
<context>
    <name>PartSheet</name>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Aanval</translation>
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
        <translation>Chipvakken</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>Niv.</translation>
    </message>
</context>
<context>
    <name>PartUI_Button</name>
    <message>
        <source>Empty</source>
        <translation>Leeg</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>Niv.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
</context>
<context>
    <name>PartUnlockedScreen</name>
    <message>
        <source>Part unlocked!</source>
        <translation>Onderdeel ontgrendeld!</translation>
    </message>
    <message>
        <source>You can now find it in crates.</source>
        <translation>Je kunt het nu in kisten vinden.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
</context>
<context>
    <name>PastResultScreen</name>
    <message>
        <source>Past seasons</source>
        <translation>Vorige seizoenen</translation>
    </message>
    <message>
        <source>Drag sideways for other years</source>
        <translation>Sleep opzij voor andere jaren</translation>
    </message>
</context>
<context>
    <name>PastResultYear</name>
    <message>
        <source>January</source>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
    </message>
</context>
<context>
    <name>PermissionPrompt</name>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Clankfray would like to send you notifications: reminders when a crate is ready or a reward waits.</source>
        <translation>Clankfray wil je graag meldingen sturen: herinneringen als een kist klaar is of een beloning wacht.</translation>
    </message>
    <message>
        <source>Don&apos;t allow</source>
        <translation>Niet toestaan</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
</context>
<context>
    <name>PilotSkillScreen</name>
    <message>
        <source>Pilot skills</source>
        <translation>Vaardigheden</translation>
    </message>
    <message>
        <source>Unlocks at mastery 5</source>
        <translation>Ontgrendeld bij meesterschap 5</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>Vaardigheidspunten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Hoogste niveau</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Verbeteren</translation>
    </message>
    <message>
        <source>Reset skills</source>
        <translation>Vaardigheden resetten</translation>
    </message>
    <message>
        <source>Take back every skill point you have spent?</source>
        <translation>Alle vaardigheidspunten die je hebt besteed terugnemen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>PlayerRenameUI</name>
    <message>
        <source>No name yet</source>
        <translation>Nog geen naam</translation>
    </message>
</context>
<context>
    <name>QuickFightEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>Overwinning</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Nederlaag</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>Elke derde zege levert een kist op</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>Winstreeks</translation>
    </message>
    <message>
        <source>Your win streak is over</source>
        <translation>Je winstreeks is voorbij</translation>
    </message>
    <message>
        <source>New crate!</source>
        <translation>Nieuwe kist!</translation>
    </message>
    <message>
        <source>Fight again</source>
        <translation>Opnieuw vechten</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hoofdmenu</translation>
    </message>
    <message>
        <source>Not enough gold for another fight</source>
        <translation>Niet genoeg goud voor nog een gevecht</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Crate rack full</source>
        <translation>Kistenrek vol</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>Elk vak van je rek bevat een kist. Open er een voordat je voor de volgende vecht.</translation>
    </message>
</context>
<context>
    <name>QuitScreen</name>
    <message>
        <source>Quit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Leave the game? Your progress is saved.</source>
        <translation>Het spel verlaten? Je voortgang is opgeslagen.</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Verder spelen</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>Je cloudopslag wordt geladen</translation>
    </message>
</context>
<context>
    <name>RankingRow</name>
    <message>
        <source>Fight</source>
        <translation>Vechten</translation>
    </message>
</context>
<context>
    <name>RateScreen</name>
    <message>
        <source>Rate the game</source>
        <translation>Beoordeel het spel</translation>
    </message>
    <message>
        <source>Are you enjoying the fights?</source>
        <translation>Vind je de gevechten leuk?</translation>
    </message>
    <message>
        <source>Not really</source>
        <translation>Niet echt</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Ja!</translation>
    </message>
    <message>
        <source>Then tell the world! Rate us in the store and get gems as thanks.</source>
        <translation>Vertel het dan aan de wereld! Beoordeel ons in de winkel en krijg edelstenen als dank.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Beoordelen</translation>
    </message>
    <message>
        <source>Sorry to hear that. Tell us what we could do better, and we will read every word.</source>
        <translation>Jammer om te horen. Vertel ons wat we beter kunnen doen; we lezen elk woord.</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>Schrijf ons</translation>
    </message>
</context>
<context>
    <name>RecordAudioScreen</name>
    <message>
        <source>Voice clip</source>
        <translation>Spraakclip</translation>
    </message>
    <message>
        <source>Your voice clip is ready.</source>
        <translation>Je spraakclip is klaar.</translation>
    </message>
    <message>
        <source>You have no voice clip yet.</source>
        <translation>Je hebt nog geen spraakclip.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Maak je klaar...</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname loopt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Recording finished</source>
        <translation>Opname klaar</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Luisteren</translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Victory</source>
        <translation>Overwinning</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Nederlaag</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
</context>
<context>
    <name>RobotRenameUI</name>
    <message>
        <source>Name your robot</source>
        <translation>Geef je robot een naam</translation>
    </message>
</context>
<context>
    <name>RobotTotals</name>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Aanval</translation>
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
        <translation>Snelheid</translation>
    </message>
</context>
<context>
    <name>SelectionPanel</name>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SeriesEndScreen</name>
    <message>
        <source>Series over</source>
        <translation>Reeks voorbij</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Zeges</translation>
    </message>
    <message>
        <source>Streak bonus</source>
        <translation>Reeksbonus</translation>
    </message>
    <message>
        <source>Round total</source>
        <translation>Rondetotaal</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>Directe promotie!</translation>
    </message>
    <message>
        <source>You beat every rival of the round. Collect your promotion in the championship.</source>
        <translation>Je hebt elke rivaal van de ronde verslagen. Haal je promotie op in het kampioenschap.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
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
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>Setting_UI</name>
    <message>
        <source>Show account code</source>
        <translation>Accountcode tonen</translation>
    </message>
    <message>
        <source>Get an account code</source>
        <translation>Accountcode aanvragen</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Sound and look</source>
        <translation>Geluid en beeld</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Geluidseffecten</translation>
    </message>
    <message>
        <source>Bright lights</source>
        <translation>Felle lichten</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Fights</source>
        <translation>Gevechten</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Your robot walks and attacks by itself. You boost.</source>
        <translation>Je robot loopt en valt vanzelf aan. Jij boost.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>You move it, and you choose when to attack.</source>
        <translation>Jij bestuurt hem en jij kiest wanneer je aanvalt.</translation>
    </message>
    <message>
        <source>Auto fight</source>
        <translation>Autogevecht</translation>
    </message>
    <message>
        <source>It even boosts by itself.</source>
        <translation>Hij boost zelfs vanzelf.</translation>
    </message>
    <message>
        <source>Show the fight display</source>
        <translation>Gevechtsscherm tonen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Save to the cloud</source>
        <translation>Opslaan in de cloud</translation>
    </message>
    <message>
        <source>Load cloud save</source>
        <translation>Cloudopslag laden</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Restore purchases</source>
        <translation>Aankopen herstellen</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Spel resetten</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Account verwijderen</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Secret part</source>
        <translation>Geheim onderdeel</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kopen</translation>
    </message>
    <message>
        <source>Licensed robot: 9 parts and 100,000 coins</source>
        <translation>Gelicentieerde robot: 9 onderdelen en 100,000 munten</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Black market</source>
        <translation>Zwarte markt</translation>
    </message>
    <message>
        <source>Special offer</source>
        <translation>Speciale aanbieding</translation>
    </message>
    <message>
        <source>Crates</source>
        <translation>Kisten</translation>
    </message>
    <message>
        <source>Free crate</source>
        <translation>Gratis kist</translation>
    </message>
    <message>
        <source>A gift from the workshop</source>
        <translation>Een cadeautje van de werkplaats</translation>
    </message>
    <message>
        <source>Watch an ad to make it a Super crate</source>
        <translation>Bekijk een advertentie en maak er een superkist van</translation>
    </message>
    <message>
        <source>Giant crate</source>
        <translation>Reuzenkist</translation>
    </message>
    <message>
        <source>Many parts at once</source>
        <translation>Veel onderdelen tegelijk</translation>
    </message>
    <message>
        <source>Super giant crate</source>
        <translation>Superreuzenkist</translation>
    </message>
    <message>
        <source>Many better parts</source>
        <translation>Veel betere onderdelen</translation>
    </message>
    <message>
        <source>Weapon crate</source>
        <translation>Wapenkist</translation>
    </message>
    <message>
        <source>Weapons only</source>
        <translation>Alleen wapens</translation>
    </message>
    <message>
        <source>Chip crate</source>
        <translation>Chipkist</translation>
    </message>
    <message>
        <source>Chips only</source>
        <translation>Alleen chips</translation>
    </message>
    <message>
        <source>Coins and powers</source>
        <translation>Munten en krachten</translation>
    </message>
    <message>
        <source>A million coins</source>
        <translation>Een miljoen munten</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>Directe kisten</translation>
    </message>
    <message>
        <source>Every crate opens at once, for good</source>
        <translation>Elke kist gaat meteen open, voorgoed</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>Geen advertenties meer</translation>
    </message>
    <message>
        <source>For good</source>
        <translation>Voorgoed</translation>
    </message>
    <message>
        <source>Licensed robots</source>
        <translation>Gelicentieerde robots</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Edelstenen</translation>
    </message>
    <message>
        <source>Many underground parts</source>
        <translation>Veel ondergrondse onderdelen</translation>
    </message>
    <message>
        <source>Many better underground parts</source>
        <translation>Veel betere ondergrondse onderdelen</translation>
    </message>
    <message>
        <source>Secret vendor</source>
        <translation>Geheime handelaar</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Krachten</translation>
    </message>
    <message>
        <source>A giant crate full of parts, opened at once.</source>
        <translation>Een reuzenkist vol onderdelen, meteen geopend.</translation>
    </message>
    <message>
        <source>A super giant crate full of better parts, opened at once.</source>
        <translation>Een superreuzenkist vol betere onderdelen, meteen geopend.</translation>
    </message>
    <message>
        <source>A crate of weapons, opened at once.</source>
        <translation>Een kist vol wapens, meteen geopend.</translation>
    </message>
    <message>
        <source>A crate of chips, opened at once.</source>
        <translation>Een kist vol chips, meteen geopend.</translation>
    </message>
    <message>
        <source>Every crate you win opens at once, for good. No more waiting.</source>
        <translation>Elke kist die je wint gaat meteen open, voorgoed. Nooit meer wachten.</translation>
    </message>
    <message>
        <source>1,000,000 coins for your purse.</source>
        <translation>1,000,000 munten voor je beurs.</translation>
    </message>
    <message>
        <source>No more ads between fights, for good.</source>
        <translation>Voorgoed geen advertenties meer tussen gevechten.</translation>
    </message>
    <message>
        <source>A giant crate of underground parts, opened at once.</source>
        <translation>Een reuzenkist met ondergrondse onderdelen, meteen geopend.</translation>
    </message>
    <message>
        <source>A super giant crate of better underground parts, opened at once.</source>
        <translation>Een superreuzenkist met betere ondergrondse onderdelen, meteen geopend.</translation>
    </message>
    <message>
        <source>New parts come when the clock runs out.</source>
        <translation>Nieuwe onderdelen komen als de klok afloopt.</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>A licensed robot of the underground: all 9 of its parts, and 100,000 coins.</source>
        <translation>Een gelicentieerde robot uit de onderwereld: al zijn 9 onderdelen, en 100,000 munten.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Meer info</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Watch an ad and the free crate becomes a Super crate.</source>
        <translation>Bekijk een advertentie en de gratis kist wordt een superkist.</translation>
    </message>
    <message>
        <source>Take the normal crate</source>
        <translation>Neem de gewone kist</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>Bekijk een advertentie</translation>
    </message>
    <message>
        <source>Every crate now opens at once.</source>
        <translation>Elke kist gaat nu meteen open.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your free trial of instant crates is over. Keep them for good?</source>
        <translation>Je gratis proef met directe kisten is voorbij. Wil je ze voorgoed houden?</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>Nee, bedankt</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Houden</translation>
    </message>
</context>
<context>
    <name>ShopConfirm</name>
    <message>
        <source>Buy</source>
        <translation>Kopen</translation>
    </message>
</context>
<context>
    <name>Shop_UI</name>
    <message>
        <source>Bought</source>
        <translation>Gekocht</translation>
    </message>
</context>
<context>
    <name>SkillButton</name>
    <message>
        <source>Mastery %1</source>
        <translation>Meesterschap %1</translation>
    </message>
</context>
<context>
    <name>StartPlayerNameScreen</name>
    <message>
        <source>That is not an account code. It has six groups of four characters.</source>
        <translation>Dat is geen accountcode. Die bestaat uit zes groepen van vier tekens.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Try again in a moment.</source>
        <translation>De server is niet bereikbaar. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>No account has that code.</source>
        <translation>Geen enkel account heeft die code.</translation>
    </message>
    <message>
        <source>Account code</source>
        <translation>Accountcode</translation>
    </message>
</context>
<context>
    <name>StoreSheet</name>
    <message>
        <source>Simulated store: no money is charged</source>
        <translation>Nagebootste winkel: er wordt geen geld afgeschreven</translation>
    </message>
    <message>
        <source>Try: payment declined</source>
        <translation>Test: betaling geweigerd</translation>
    </message>
    <message>
        <source>Try: waits for approval</source>
        <translation>Test: wacht op goedkeuring</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kopen</translation>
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
        <translation>Opgelet, piloot. Een ronin snijdt zich een weg door de lagere klassen, en hij vroeg net naar jou.</translation>
    </message>
    <message>
        <source>Before_Boss0_D1</source>
        <extracomment>They call me Old Sable. Your robot has a good stance. Let us see whether it has a spine.</extracomment>
        <translation>Ze noemen me Old Sable. Je robot staat stevig. Eens kijken of hij ook ruggengraat heeft.</translation>
    </message>
    <message>
        <source>After_Boss0_D0</source>
        <extracomment>Ronin challenges you!</extracomment>
        <translation>Ronin daagt je uit!</translation>
    </message>
    <message>
        <source>After_Boss0_D1</source>
        <extracomment>Hm. You parried my third cut. Nobody parries my third cut.</extracomment>
        <translation>Hm. Je pareerde mijn derde slag. Niemand pareert mijn derde slag.</translation>
    </message>
    <message>
        <source>After_Boss0_D2</source>
        <extracomment>Told you the new shoulder joints would hold!</extracomment>
        <translation>Ik zei toch dat de nieuwe schoudergewrichten het zouden houden!</translation>
    </message>
    <message>
        <source>After_Boss0_D3</source>
        <extracomment>Do not grin, mechanic. Your pilot won with the arms, not with the head.</extracomment>
        <translation>Niet zo grijnzen, monteur. Je piloot won met de armen, niet met het hoofd.</translation>
    </message>
    <message>
        <source>After_Boss0_D4</source>
        <extracomment>A win is a win, old man.</extracomment>
        <translation>Gewonnen is gewonnen, ouwe.</translation>
    </message>
    <message>
        <source>After_Boss0_D5</source>
        <extracomment>Then take my frame as the prize. Head, core, arms and legs: they have never lost twice.</extracomment>
        <translation>Neem dan mijn frame als prijs. Hoofd, kern, armen en benen: ze hebben nooit twee keer verloren.</translation>
    </message>
    <message>
        <source>After_Boss0_D6</source>
        <extracomment>Bumblebee is waiting further up the ladder. She stings first and asks later.</extracomment>
        <translation>Bumblebee wacht verderop op de ladder. Zij steekt eerst en vraagt later.</translation>
    </message>
    <message>
        <source>After_Boss0_D7</source>
        <extracomment>Ronin parts in our garage. Go on, bolt them on and feel the difference.</extracomment>
        <translation>Ronin-onderdelen in onze garage. Toe maar, schroef ze erop en voel het verschil.</translation>
    </message>
    <message>
        <source>Before_Boss1_D0</source>
        <extracomment>Something is buzzing on the radio. That is Queenie Volt, and she is not happy you passed Old Sable.</extracomment>
        <translation>Er zoemt iets op de radio. Dat is Queenie Volt, en ze is niet blij dat je Old Sable voorbij bent.</translation>
    </message>
    <message>
        <source>Before_Boss1_D1</source>
        <extracomment>Sweetie, my hive has drilled through champions twice your size. Stand still and it stops hurting sooner.</extracomment>
        <translation>Schatje, mijn zwerm heeft zich door kampioenen geboord die twee keer zo groot waren als jij. Sta stil, dan is de pijn sneller voorbij.</translation>
    </message>
    <message>
        <source>After_Boss1_D0</source>
        <extracomment>Bumblebee challenges you!</extracomment>
        <translation>Bumblebee daagt je uit!</translation>
    </message>
    <message>
        <source>After_Boss1_D1</source>
        <extracomment>You dodged the drills. Nobody dodges the drills.</extracomment>
        <translation>Je ontweek de boren. Niemand ontwijkt de boren.</translation>
    </message>
    <message>
        <source>After_Boss1_D2</source>
        <extracomment>We practised that boost about four hundred times.</extracomment>
        <translation>We hebben die boost zo&apos;n vierhonderd keer geoefend.</translation>
    </message>
    <message>
        <source>After_Boss1_D3</source>
        <extracomment>It shows. Fine, you earned the hive. Take my Bumblebee frame, it is light and it is quick.</extracomment>
        <translation>Dat is te zien. Goed, je hebt de zwerm verdiend. Neem mijn Bumblebee-frame, het is licht en het is snel.</translation>
    </message>
    <message>
        <source>After_Boss1_D4</source>
        <extracomment>Light frame, big heart. I like it.</extracomment>
        <translation>Licht frame, groot hart. Dat bevalt me.</translation>
    </message>
    <message>
        <source>After_Boss1_D5</source>
        <extracomment>Watch the water further up. Captain Brine keeps a cold arena and a colder temper.</extracomment>
        <translation>Let verderop op het water. Captain Brine heeft een koude arena en een nog kouder humeur.</translation>
    </message>
    <message>
        <source>After_Boss1_D6</source>
        <extracomment>Ice weapons. Great. I will dig out the de-icer.</extracomment>
        <translation>IJswapens. Geweldig. Ik ga de ontdooier opzoeken.</translation>
    </message>
    <message>
        <source>After_Boss1_D7</source>
        <extracomment>Bring a coat, pilot. Buzz buzz.</extracomment>
        <translation>Neem een jas mee, piloot. Zoem zoem.</translation>
    </message>
    <message>
        <source>Before_Boss2_D0</source>
        <extracomment>The arena is freezing over. Captain Brine has tracked us down.</extracomment>
        <translation>De arena vriest dicht. Captain Brine heeft ons gevonden.</translation>
    </message>
    <message>
        <source>Before_Boss2_D1</source>
        <extracomment>Ahoy, little tin. The deep swallows bigger boats than yours. Come and drown.</extracomment>
        <translation>Ahoi, blikje. De diepte slokt grotere schepen op dan het jouwe. Kom maar verdrinken.</translation>
    </message>
    <message>
        <source>After_Boss2_D0</source>
        <extracomment>Orca challenges you!</extracomment>
        <translation>Orca daagt je uit!</translation>
    </message>
    <message>
        <source>After_Boss2_D1</source>
        <extracomment>By the tides... my hull is cracked. Well fought, pilot.</extracomment>
        <translation>Bij het tij... mijn romp is gescheurd. Goed gevochten, piloot.</translation>
    </message>
    <message>
        <source>After_Boss2_D2</source>
        <extracomment>Never doubted it. Well, I doubted it a little.</extracomment>
        <translation>Ik heb er nooit aan getwijfeld. Nou ja, een klein beetje.</translation>
    </message>
    <message>
        <source>After_Boss2_D3</source>
        <extracomment>Forty years I sailed the arenas. Few have sent me back to port.</extracomment>
        <translation>Veertig jaar heb ik de arena&apos;s bevaren. Weinigen hebben me terug naar de haven gestuurd.</translation>
    </message>
    <message>
        <source>After_Boss2_D4</source>
        <extracomment>So, about that frame of yours...</extracomment>
        <translation>Zeg, over dat frame van je...</translation>
    </message>
    <message>
        <source>After_Boss2_D5</source>
        <extracomment>A deal is a deal. The Orca frame is yours: heavy plates, steady legs.</extracomment>
        <translation>Afspraak is afspraak. Het Orca-frame is van jou: zware platen, vaste benen.</translation>
    </message>
    <message>
        <source>After_Boss2_D6</source>
        <extracomment>But hear me. Above the clouds flies Sunniva Ash, and her robot breathes fire.</extracomment>
        <translation>Maar luister. Boven de wolken vliegt Sunniva Ash, en haar robot spuwt vuur.</translation>
    </message>
    <message>
        <source>After_Boss2_D7</source>
        <extracomment>Fire, ice, what next? Lightning?</extracomment>
        <translation>Vuur, ijs, wat nu? Bliksem?</translation>
    </message>
    <message>
        <source>After_Boss2_D8</source>
        <extracomment>Aye, that too. Doctor Hush waits beyond her.</extracomment>
        <translation>Jazeker, dat ook. Daarna wacht Doctor Hush.</translation>
    </message>
    <message>
        <source>After_Boss2_D9</source>
        <extracomment>Right. One boss at a time. Back to the garage, pilot.</extracomment>
        <translation>Goed. Eén baas tegelijk. Terug naar de garage, piloot.</translation>
    </message>
    <message>
        <source>Before_Boss3_D0</source>
        <extracomment>Look at the sky. That streak of fire is Sunniva Ash on her way down.</extracomment>
        <translation>Kijk naar de lucht. Die vuurstreep is Sunniva Ash op weg naar beneden.</translation>
    </message>
    <message>
        <source>Before_Boss3_D1</source>
        <extracomment>I have watched you climb, pilot. Now watch me burn the ladder behind you.</extracomment>
        <translation>Ik heb je zien klimmen, piloot. Kijk nu hoe ik de ladder achter je in brand steek.</translation>
    </message>
    <message>
        <source>After_Boss3_D0</source>
        <extracomment>Garuda challenges you!</extracomment>
        <translation>Garuda daagt je uit!</translation>
    </message>
    <message>
        <source>After_Boss3_D1</source>
        <extracomment>The flames... went out. How?</extracomment>
        <translation>De vlammen... zijn gedoofd. Hoe?</translation>
    </message>
    <message>
        <source>After_Boss3_D2</source>
        <extracomment>You overheated, mostly. We just kept moving.</extracomment>
        <translation>Jij raakte vooral oververhit. Wij bleven gewoon bewegen.</translation>
    </message>
    <message>
        <source>After_Boss3_D3</source>
        <extracomment>Clever. Cold feet and a hot head. That is how you beat a Garuda.</extracomment>
        <translation>Slim. Koude voeten en een heet hoofd. Zo versla je een Garuda.</translation>
    </message>
    <message>
        <source>After_Boss3_D4</source>
        <extracomment>So that is what the wings were called.</extracomment>
        <translation>Dus zo heetten die vleugels.</translation>
    </message>
    <message>
        <source>After_Boss3_D5</source>
        <extracomment>They are yours now. Take the Garuda frame and keep it flying.</extracomment>
        <translation>Ze zijn nu van jou. Neem het Garuda-frame en houd het in de lucht.</translation>
    </message>
    <message>
        <source>After_Boss3_D6</source>
        <extracomment>Careful with those feathers in the garage, they are sharp.</extracomment>
        <translation>Voorzichtig met die veren in de garage, ze zijn scherp.</translation>
    </message>
    <message>
        <source>After_Boss3_D7</source>
        <extracomment>One more boss stands before the champion. Doctor Hush.</extracomment>
        <translation>Er staat nog één baas voor de kampioen. Doctor Hush.</translation>
    </message>
    <message>
        <source>After_Boss3_D8</source>
        <extracomment>Never met anyone who fought him and could tell about it.</extracomment>
        <translation>Ik heb nooit iemand ontmoet die tegen hem vocht en het kon navertellen.</translation>
    </message>
    <message>
        <source>After_Boss3_D9</source>
        <extracomment>He listens. He learns your moves before you make them.</extracomment>
        <translation>Hij luistert. Hij kent je bewegingen al voordat je ze maakt.</translation>
    </message>
    <message>
        <source>After_Boss3_D10</source>
        <extracomment>Then we will make moves we have never made before.</extracomment>
        <translation>Dan maken we bewegingen die we nog nooit hebben gemaakt.</translation>
    </message>
    <message>
        <source>After_Boss3_D11</source>
        <extracomment>Good luck, pilot. Truly.</extracomment>
        <translation>Succes, piloot. Echt.</translation>
    </message>
    <message>
        <source>Before_Boss4_D0</source>
        <extracomment>The lights are flickering. That is Doctor Hush. He drains the arena&apos;s power before a fight.</extracomment>
        <translation>De lichten flikkeren. Dat is Doctor Hush. Hij zuigt voor een gevecht de stroom uit de arena.</translation>
    </message>
    <message>
        <source>Before_Boss4_D1</source>
        <extracomment>Shh. Listen. That rattle is your robot&apos;s heart. I will stop it.</extracomment>
        <translation>Sst. Luister. Dat geratel is het hart van je robot. Ik ga het stilleggen.</translation>
    </message>
    <message>
        <source>After_Boss4_D0</source>
        <extracomment>Viper challenges you!</extracomment>
        <translation>Viper daagt je uit!</translation>
    </message>
    <message>
        <source>After_Boss4_D1</source>
        <extracomment>Impossible. My numbers... did not add up.</extracomment>
        <translation>Onmogelijk. Mijn berekeningen... klopten niet.</translation>
    </message>
    <message>
        <source>After_Boss4_D2</source>
        <extracomment>Our pilot does not do numbers. Our pilot does punches.</extracomment>
        <translation>Onze piloot doet niet aan rekenen. Onze piloot doet aan stoten.</translation>
    </message>
    <message>
        <source>After_Boss4_D3</source>
        <extracomment>Take the Viper frame, then. It coils, it strikes, it never tires.</extracomment>
        <translation>Neem dan het Viper-frame. Het kronkelt, het slaat toe, het wordt nooit moe.</translation>
    </message>
    <message>
        <source>After_Boss4_D4</source>
        <extracomment>Next stop: the top of the ladder. The champion is waiting.</extracomment>
        <translation>Volgende halte: de top van de ladder. De kampioen wacht.</translation>
    </message>
    <message>
        <source>Before_Boss5_D0</source>
        <extracomment>This is it, pilot. The last tier. The Regent has ruled this arena longer than I have fixed robots.</extracomment>
        <translation>Dit is het, piloot. De laatste klasse. The Regent heerst al langer over deze arena dan ik robots repareer.</translation>
    </message>
    <message>
        <source>Before_Boss5_D1</source>
        <extracomment>So, the one who beat my five guards. You are brave, or you cannot count.</extracomment>
        <translation>Zo, degene die mijn vijf wachters versloeg. Je bent dapper, of je kunt niet tellen.</translation>
    </message>
    <message>
        <source>Before_Boss5_D2</source>
        <extracomment>We can count. Five down, one to go.</extracomment>
        <translation>We kunnen tellen. Vijf gehad, nog één te gaan.</translation>
    </message>
    <message>
        <source>Before_Boss5_D3</source>
        <extracomment>My Bronze Oath has never knelt. It will not start for a garage crew.</extracomment>
        <translation>Mijn Bronze Oath heeft nooit geknield. Voor een garageploeg gaat hij daar niet mee beginnen.</translation>
    </message>
    <message>
        <source>Before_Boss5_D4</source>
        <extracomment>Give it everything, pilot. Everything we built is in that robot.</extracomment>
        <translation>Geef alles, piloot. Alles wat we gebouwd hebben zit in die robot.</translation>
    </message>
    <message>
        <source>After_Boss5_D0</source>
        <extracomment>The Regent challenges you!</extracomment>
        <translation>The Regent daagt je uit!</translation>
    </message>
    <message>
        <source>After_Boss5_D1</source>
        <extracomment>It... knelt. My Bronze Oath knelt.</extracomment>
        <translation>Hij... knielde. Mijn Bronze Oath knielde.</translation>
    </message>
    <message>
        <source>After_Boss5_D2</source>
        <extracomment>We did it! Pilot, we did it!</extracomment>
        <translation>Het is gelukt! Piloot, het is ons gelukt!</translation>
    </message>
    <message>
        <source>After_Boss5_D3</source>
        <extracomment>Rise, champion. The crown of the arena is yours.</extracomment>
        <translation>Sta op, kampioen. De kroon van de arena is van jou.</translation>
    </message>
    <message>
        <source>After_Boss5_D4</source>
        <extracomment>I am going to frame this moment. Next to the first bolt we ever fitted.</extracomment>
        <translation>Dit moment ga ik inlijsten. Naast de allereerste bout die we ooit vastdraaiden.</translation>
    </message>
    <message>
        <source>After_Boss5_D5</source>
        <extracomment>Know this: a champion is hunted by every pilot who climbs.</extracomment>
        <translation>Weet dit: op een kampioen jaagt elke piloot die klimt.</translation>
    </message>
    <message>
        <source>After_Boss5_D6</source>
        <extracomment>Let them climb. We will be waiting.</extracomment>
        <translation>Laat ze maar klimmen. Wij wachten op ze.</translation>
    </message>
    <message>
        <source>After_Boss5_D7</source>
        <extracomment>Then start again, champion, and climb once more. The arena remembers those who do.</extracomment>
        <translation>Begin dan opnieuw, kampioen, en klim nog eens. De arena vergeet wie dat doet niet.</translation>
    </message>
    <message>
        <source>Intro_D0</source>
        <extracomment>The champion of the arena. It still sounds strange, does it not?</extracomment>
        <translation>De kampioen van de arena. Het klinkt nog steeds vreemd, hè?</translation>
    </message>
    <message>
        <source>Intro_D1</source>
        <extracomment>The league wants you back on the ladder, to prove it was no fluke.</extracomment>
        <translation>De competitie wil je terug op de ladder, om te bewijzen dat het geen toeval was.</translation>
    </message>
    <message>
        <source>Intro_D2</source>
        <extracomment>Start from the first tier again and the bosses will come back stronger.</extracomment>
        <translation>Begin weer bij de eerste klasse, en de bazen komen sterker terug.</translation>
    </message>
    <message>
        <source>Intro_D3</source>
        <extracomment>Every time you climb, you bring more mastery with you.</extracomment>
        <translation>Elke keer dat je klimt, neem je meer meesterschap mee.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D0</source>
        <extracomment>Did you see the board? Your name is at the top, in bronze.</extracomment>
        <translation>Heb je het bord gezien? Je naam staat bovenaan, in brons.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D1</source>
        <extracomment>Enjoy it. Crowns rust when they sit still.</extracomment>
        <translation>Geniet ervan. Kronen roesten als ze stilstaan.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D2</source>
        <extracomment>Was that the Regent? Is he following us?</extracomment>
        <translation>Was dat The Regent? Volgt hij ons?</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D3</source>
        <extracomment>I will be watching the next climb, champion.</extracomment>
        <translation>Ik kijk mee bij de volgende klim, kampioen.</translation>
    </message>
    <message>
        <source>BotAnnounce_D0</source>
        <extracomment>News from the league: new challengers are building robots as we speak.</extracomment>
        <translation>Nieuws van de competitie: terwijl we praten bouwen nieuwe uitdagers hun robots.</translation>
    </message>
    <message>
        <source>BotAnnounce_D1</source>
        <extracomment>Keep the garage busy, pilot. The arena never sleeps.</extracomment>
        <translation>Houd de garage bezig, piloot. De arena slaapt nooit.</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>Baasgevecht</translation>
    </message>
    <message>
        <source>Bosses hit hard. Give all three of your robots a core and a weapon before you take one on.</source>
        <translation>Bazen slaan hard. Geef al je drie robots een kern en een wapen voordat je er een uitdaagt.</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Nog niet</translation>
    </message>
    <message>
        <source>Fight anyway</source>
        <translation>Toch vechten</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>1,300 gems</source>
        <translation>1,300 edelstenen</translation>
    </message>
    <message>
        <source>10,000 gems and a Legendary crate</source>
        <translation>10,000 edelstenen en een legendarische kist</translation>
    </message>
    <message>
        <source>10,000 gems</source>
        <translation>10,000 edelstenen</translation>
    </message>
    <message>
        <source>100 gems</source>
        <translation>100 edelstenen</translation>
    </message>
    <message>
        <source>200 gems</source>
        <translation>200 edelstenen</translation>
    </message>
    <message>
        <source>25,000 gems</source>
        <translation>25,000 edelstenen</translation>
    </message>
    <message>
        <source>3,000 gems</source>
        <translation>3,000 edelstenen</translation>
    </message>
    <message>
        <source>500 gems and a Legendary crate</source>
        <translation>500 edelstenen en een legendarische kist</translation>
    </message>
    <message>
        <source>500 gems</source>
        <translation>500 edelstenen</translation>
    </message>
    <message>
        <source>700 gems, special price</source>
        <translation>700 edelstenen, speciale prijs</translation>
    </message>
    <message>
        <source>A boiler that snorts when it sees red.</source>
        <translation>Een stoomketel die snuift als hij rood ziet.</translation>
    </message>
    <message>
        <source>A calm, lean reactor that serves no master and wastes nothing.</source>
        <translation>Een kalme, zuinige reactor die geen meester dient en niets verspilt.</translation>
    </message>
    <message>
        <source>A cockpit canopy, shaped to get there first.</source>
        <translation>Een cockpitkap, gevormd om er als eerste te zijn.</translation>
    </message>
    <message>
        <source>A crown welded on, so that the question never comes up.</source>
        <translation>Een vastgelaste kroon, zodat de vraag nooit opkomt.</translation>
    </message>
    <message>
        <source>A deep-sea pressure hull with the lungs to run heavy guns.</source>
        <translation>Een drukromp voor de diepzee, met de longen om zware kanonnen te voeden.</translation>
    </message>
    <message>
        <source>A diesel heart that has never been switched off.</source>
        <translation>Een dieselhart dat nog nooit is uitgezet.</translation>
    </message>
    <message>
        <source>A diving bell full of batteries. It can run the greediest guns.</source>
        <translation>Een duikklok vol batterijen. Hij voedt zelfs de gulzigste kanonnen.</translation>
    </message>
    <message>
        <source>A driver&apos;s cab with a roll cage. It knows one move: forward.</source>
        <translation>Een bestuurderscabine met rolkooi. Hij kent één beweging: vooruit.</translation>
    </message>
    <message>
        <source>A drum of concrete on a stick. Uses little power and sends foes a long way.</source>
        <translation>Een trommel beton aan een stok. Verbruikt weinig stroom en stuurt vijanden ver weg.</translation>
    </message>
    <message>
        <source>A duellist&apos;s wrists: as tough as a trooper&apos;s and easier on the core.</source>
        <translation>De polsen van een duellist: zo taai als die van een soldaat en zuiniger voor de kern.</translation>
    </message>
    <message>
        <source>A frozen ram for the shoulder. Boost into a foe and end the conversation.</source>
        <translation>Een bevroren stormram voor de schouder. Boost in een vijand en het gesprek is voorbij.</translation>
    </message>
    <message>
        <source>A furnace door with a handle. Shoves attackers off and sets them alight.</source>
        <translation>Een ovendeur met een handvat. Duwt aanvallers weg en steekt ze in brand.</translation>
    </message>
    <message>
        <source>A huge level sweep that clears the floor in front of you.</source>
        <translation>Een enorme, vlakke zwaai die de vloer voor je schoonveegt.</translation>
    </message>
    <message>
        <source>A hunter&apos;s eye that holds three attacks in mind at once.</source>
        <translation>Het oog van een jager, dat drie aanvallen tegelijk onthoudt.</translation>
    </message>
    <message>
        <source>A jet engine held the wrong way round. Scorches the foe and kicks you out of reach.</source>
        <translation>Een straalmotor die verkeerd om wordt vastgehouden. Verschroeit de vijand en schopt jou buiten bereik.</translation>
    </message>
    <message>
        <source>A jet turbine, with a trooper&apos;s armour at a third of the weight.</source>
        <translation>Een straalturbine, met het pantser van een soldaat op een derde van het gewicht.</translation>
    </message>
    <message>
        <source>A lacquered shell over a champion&apos;s reactor.</source>
        <translation>Een gelakte schaal om de reactor van een kampioen.</translation>
    </message>
    <message>
        <source>A lightning bolt that was talked into holding still.</source>
        <translation>Een bliksemschicht die is overgehaald om stil te houden.</translation>
    </message>
    <message>
        <source>A lightning rod that gives instead of takes.</source>
        <translation>Een bliksemafleider die geeft in plaats van neemt.</translation>
    </message>
    <message>
        <source>A lobbed flask of coolant. Hard to land, and a hard frost when it does.</source>
        <translation>Een geworpen fles koelvloeistof. Lastig te raken, maar dan vriest het ook flink.</translation>
    </message>
    <message>
        <source>A long cold point that slows whatever it keeps at bay.</source>
        <translation>Een lange, koude punt die vertraagt wat hij op afstand houdt.</translation>
    </message>
    <message>
        <source>A long-distance heart that keeps a full pack of weapons fed.</source>
        <translation>Een hart voor de lange afstand dat een volle lading wapens gevoed houdt.</translation>
    </message>
    <message>
        <source>A pillbox with a slit to look through. There is room inside for only one idea.</source>
        <translation>Een bunker met een kijkspleet. Binnen is maar plaats voor één idee.</translation>
    </message>
    <message>
        <source>A quick hooked blade for clearing undergrowth, or elbows.</source>
        <translation>Een snel, krom lemmet om struikgewas op te ruimen, of ellebogen.</translation>
    </message>
    <message>
        <source>A racing cell in a thin shell. Do not get hit.</source>
        <translation>Een racecel in een dunne schaal. Zorg dat je niet geraakt wordt.</translation>
    </message>
    <message>
        <source>A rangefinder turret that misses nothing above the horizon.</source>
        <translation>Een afstandsmeterkoepel die niets boven de horizon mist.</translation>
    </message>
    <message>
        <source>A ring of blades that runs red hot and leaves its sparks behind.</source>
        <translation>Een ring van lemmeten die roodgloeiend draait en zijn vonken achterlaat.</translation>
    </message>
    <message>
        <source>A robot can fight without legs, but not with dignity.</source>
        <translation>Een robot kan zonder benen vechten, maar niet met waardigheid.</translation>
    </message>
    <message>
        <source>A robot without a chip just stands there, holding its weapons.</source>
        <translation>Een robot zonder chip staat daar maar, met zijn wapens in de hand.</translation>
    </message>
    <message>
        <source>A royal salute, fired flat and straight at the guest.</source>
        <translation>Een koninklijk saluut, vlak en recht op de gast afgevuurd.</translation>
    </message>
    <message>
        <source>A scrapyard shredder with the guards taken off.</source>
        <translation>Een shredder van de schroothoop, met de beschermkappen eraf.</translation>
    </message>
    <message>
        <source>A slab of plate that barges brawlers back to where your guns like them.</source>
        <translation>Een plaat pantser die vechtersbazen terugduwt naar waar je kanonnen ze willen.</translation>
    </message>
    <message>
        <source>A small sun behind gilded ribs: great power, little weight.</source>
        <translation>Een kleine zon achter vergulde ribben: veel kracht, weinig gewicht.</translation>
    </message>
    <message>
        <source>A steady stride that spare parts fit in any town.</source>
        <translation>Een vaste tred, met reserveonderdelen in elke stad.</translation>
    </message>
    <message>
        <source>A straight jab with the left. Put your best weapon in that hand.</source>
        <translation>Een rechte stoot met links. Stop je beste wapen in die hand.</translation>
    </message>
    <message>
        <source>A straight jab with the right. Simple, and cheap to run.</source>
        <translation>Een rechte stoot met rechts. Simpel, en zuinig in gebruik.</translation>
    </message>
    <message>
        <source>A thin, quick bolt that crosses the arena before a foe can step aside.</source>
        <translation>Een dunne, snelle straal die de arena oversteekt voordat een vijand opzij kan stappen.</translation>
    </message>
    <message>
        <source>A throne on treads. It does not step back.</source>
        <translation>Een troon op rupsbanden. Hij doet geen stap terug.</translation>
    </message>
    <message>
        <source>A throwing star too good to throw. Nothing else spins up so fast.</source>
        <translation>Een werpster die te mooi is om te gooien. Niets anders draait zo snel op.</translation>
    </message>
    <message>
        <source>A wall of bass at arm&apos;s length. Throws light robots clean across the floor.</source>
        <translation>Een muur van bas op armlengte. Gooit lichte robots dwars over de vloer.</translation>
    </message>
    <message>
        <source>A wide swing from the side that finds its way round a guard.</source>
        <translation>Een brede zijwaartse zwaai die om een dekking heen zijn weg vindt.</translation>
    </message>
    <message>
        <source>A wilder, tilting spin that brings every weapon round at full speed.</source>
        <translation>Een wildere, kantelende draai die elk wapen op volle snelheid rondbrengt.</translation>
    </message>
    <message>
        <source>A wrestler&apos;s stance: it is the other robot that goes flying.</source>
        <translation>De houding van een worstelaar: het is de andere robot die gaat vliegen.</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>Naverbrander</translation>
    </message>
    <message>
        <source>An edge of pale light, and the champion&apos;s prize. Bring a big core.</source>
        <translation>Een snede van bleek licht, en de prijs van de kampioen. Neem een grote kern mee.</translation>
    </message>
    <message>
        <source>An even drumbeat of plasma that never lets a foe settle.</source>
        <translation>Een gelijkmatig tromgeroffel van plasma dat een vijand nooit tot rust laat komen.</translation>
    </message>
    <message>
        <source>Ancient Hammer</source>
        <translation>Oeroude hamer</translation>
    </message>
    <message>
        <source>Arena Legend</source>
        <translation>Arenalegende</translation>
    </message>
    <message>
        <source>Arena Sword</source>
        <translation>Arenazwaard</translation>
    </message>
    <message>
        <source>Armed and Ready</source>
        <translation>Gewapend en klaar</translation>
    </message>
    <message>
        <source>Armless Wonder</source>
        <translation>Armloos wonder</translation>
    </message>
    <message>
        <source>Army treads: a fortress that can, in time, be somewhere else.</source>
        <translation>Legerrupsen: een fort dat na verloop van tijd ergens anders kan zijn.</translation>
    </message>
    <message>
        <source>Balanced, dependable and polished every morning.</source>
        <translation>Gebalanceerd, betrouwbaar en elke ochtend gepoetst.</translation>
    </message>
    <message>
        <source>Bare Fist</source>
        <translation>Blote vuist</translation>
    </message>
    <message>
        <source>Barrage Rack</source>
        <translation>Spervuurrek</translation>
    </message>
    <message>
        <source>Barrel Hammer</source>
        <translation>Vatenhamer</translation>
    </message>
    <message>
        <source>Beached</source>
        <translation>Gestrand</translation>
    </message>
    <message>
        <source>Beat story boss 555</source>
        <translation>Versla verhaalbaas 555</translation>
    </message>
    <message>
        <source>Big Haul</source>
        <translation>Grote buit</translation>
    </message>
    <message>
        <source>Big eyes, busy antennae and a surprisingly hard skull for its weight.</source>
        <translation>Grote ogen, drukke antennes en een verrassend harde schedel voor zijn gewicht.</translation>
    </message>
    <message>
        <source>Bites again and again for as long as you keep it pressed against someone.</source>
        <translation>Bijt keer op keer zolang je hem tegen iemand aan gedrukt houdt.</translation>
    </message>
    <message>
        <source>Blade Breaker</source>
        <translation>Zwaardbreker</translation>
    </message>
    <message>
        <source>Blasts flame fore and aft. There is no safe side of you.</source>
        <translation>Spuit vlammen naar voren en naar achteren. Jij hebt geen veilige kant.</translation>
    </message>
    <message>
        <source>Blaze Axe</source>
        <translation>Vuurbijl</translation>
    </message>
    <message>
        <source>Blitz Arms</source>
        <translation>Blitz-armen</translation>
    </message>
    <message>
        <source>Blitz Core</source>
        <translation>Blitz-kern</translation>
    </message>
    <message>
        <source>Blitz Head</source>
        <translation>Blitz-hoofd</translation>
    </message>
    <message>
        <source>Blitz Legs</source>
        <translation>Blitz-benen</translation>
    </message>
    <message>
        <source>Blizzard Disc</source>
        <translation>Sneeuwstormschijf</translation>
    </message>
    <message>
        <source>Boost 1,000 times.</source>
        <translation>Boost 1,000 keer.</translation>
    </message>
    <message>
        <source>Boost 100 times.</source>
        <translation>Boost 100 keer.</translation>
    </message>
    <message>
        <source>Boost 5,000 times.</source>
        <translation>Boost 5,000 keer.</translation>
    </message>
    <message>
        <source>Born Again</source>
        <translation>Herboren</translation>
    </message>
    <message>
        <source>Borrowed from a building site. Cheap to run, and it hurts even on a lazy swing.</source>
        <translation>Geleend van een bouwplaats. Zuinig in gebruik, en het doet zelfs pijn bij een luie zwaai.</translation>
    </message>
    <message>
        <source>Both fists at once, for robots with two weapons worth swinging.</source>
        <translation>Beide vuisten tegelijk, voor robots met twee wapens die het zwaaien waard zijn.</translation>
    </message>
    <message>
        <source>Broad flippers of blubbery plate that shrug off blows.</source>
        <translation>Brede flippers van speklaag-pantser die klappen van zich af laten glijden.</translation>
    </message>
    <message>
        <source>Bronze Oath Arms</source>
        <translation>Bronze Oath-armen</translation>
    </message>
    <message>
        <source>Bronze Oath Core</source>
        <translation>Bronze Oath-kern</translation>
    </message>
    <message>
        <source>Bronze Oath Head</source>
        <translation>Bronze Oath-hoofd</translation>
    </message>
    <message>
        <source>Bronze Oath Treads</source>
        <translation>Bronze Oath-rupsen</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Bubble Shield</source>
        <translation>Bellenschild</translation>
    </message>
    <message>
        <source>Built to clear the sky of drones. Robots are much easier to hit.</source>
        <translation>Gebouwd om de lucht van drones te zuiveren. Robots zijn veel makkelijker te raken.</translation>
    </message>
    <message>
        <source>Built to ram pack ice. Robots are softer.</source>
        <translation>Gebouwd om pakijs te rammen. Robots zijn zachter.</translation>
    </message>
    <message>
        <source>Bunker Arms</source>
        <translation>Bunker-armen</translation>
    </message>
    <message>
        <source>Bunker Core</source>
        <translation>Bunker-kern</translation>
    </message>
    <message>
        <source>Bunker Head</source>
        <translation>Bunker-hoofd</translation>
    </message>
    <message>
        <source>Bunker Legs</source>
        <translation>Bunker-benen</translation>
    </message>
    <message>
        <source>Burns on the way out and again on the way back.</source>
        <translation>Brandt op de heenweg en nog eens op de terugweg.</translation>
    </message>
    <message>
        <source>Buy 555 or more special parts from the underground vendor</source>
        <translation>Koop 555 of meer speciale onderdelen bij de ondergrondse handelaar</translation>
    </message>
    <message>
        <source>Buzz Disc</source>
        <translation>Zoemschijf</translation>
    </message>
    <message>
        <source>By all calculations these should not get off the ground. They do.</source>
        <translation>Volgens alle berekeningen zouden deze niet van de grond moeten komen. Dat doen ze toch.</translation>
    </message>
    <message>
        <source>Cannot be found</source>
        <translation>Niet te vinden</translation>
    </message>
    <message>
        <source>Chill Missile</source>
        <translation>Koude raket</translation>
    </message>
    <message>
        <source>Cinder Twin Axe</source>
        <translation>Sintel-dubbelbijl</translation>
    </message>
    <message>
        <source>Climb your first championship rank.</source>
        <translation>Klim je eerste rang in het kampioenschap.</translation>
    </message>
    <message>
        <source>Clipped Wings</source>
        <translation>Gekortwiekt</translation>
    </message>
    <message>
        <source>Cold Shoulder</source>
        <translation>Koude schouder</translation>
    </message>
    <message>
        <source>Collect 1,000 parts.</source>
        <translation>Verzamel 1,000 onderdelen.</translation>
    </message>
    <message>
        <source>Collect 300 parts.</source>
        <translation>Verzamel 300 onderdelen.</translation>
    </message>
    <message>
        <source>Collect 50 parts.</source>
        <translation>Verzamel 50 onderdelen.</translation>
    </message>
    <message>
        <source>Comes with the Bronze Oath pack</source>
        <translation>Zit in het Bronze Oath-pakket</translation>
    </message>
    <message>
        <source>Comes with the Sky Warden pack</source>
        <translation>Zit in het Sky Warden-pakket</translation>
    </message>
    <message>
        <source>Contender</source>
        <translation>Uitdager</translation>
    </message>
    <message>
        <source>Crescent Claw</source>
        <translation>Halvemaanklauw</translation>
    </message>
    <message>
        <source>Crescent Machete</source>
        <translation>Halvemaanmachete</translation>
    </message>
    <message>
        <source>Crimson Wheel</source>
        <translation>Karmozijnen wiel</translation>
    </message>
    <message>
        <source>Crowd Favourite</source>
        <translation>Publiekslieveling</translation>
    </message>
    <message>
        <source>Cryoblaster</source>
        <translation>Cryoblaster</translation>
    </message>
    <message>
        <source>Curved talons that weigh next to nothing and strike as often as you can swing.</source>
        <translation>Kromme klauwen die bijna niets wegen en zo vaak toeslaan als je kunt zwaaien.</translation>
    </message>
    <message>
        <source>Cyclops Arms</source>
        <translation>Cycloop-armen</translation>
    </message>
    <message>
        <source>Cyclops Core</source>
        <translation>Cycloop-kern</translation>
    </message>
    <message>
        <source>Cyclops Head</source>
        <translation>Cycloop-hoofd</translation>
    </message>
    <message>
        <source>Cyclops Legs</source>
        <translation>Cycloop-benen</translation>
    </message>
    <message>
        <source>Deadly at the tip of a fast swing, a butter knife at rest. Pair it with a quick chip.</source>
        <translation>Dodelijk aan het eind van een snelle zwaai, een botermes in rust. Combineer het met een snelle chip.</translation>
    </message>
    <message>
        <source>Defanged</source>
        <translation>Tandeloos</translation>
    </message>
    <message>
        <source>Defeat Bumblebee in the story.</source>
        <translation>Versla Bumblebee in het verhaal.</translation>
    </message>
    <message>
        <source>Defeat Garuda in the story.</source>
        <translation>Versla Garuda in het verhaal.</translation>
    </message>
    <message>
        <source>Defeat Orca in the story.</source>
        <translation>Versla Orca in het verhaal.</translation>
    </message>
    <message>
        <source>Defeat Ronin in the story.</source>
        <translation>Versla Ronin in het verhaal.</translation>
    </message>
    <message>
        <source>Defeat Viper in the story.</source>
        <translation>Versla Viper in het verhaal.</translation>
    </message>
    <message>
        <source>Defeat the Champion and take the title.</source>
        <translation>Versla de kampioen en pak de titel.</translation>
    </message>
    <message>
        <source>Defend an underground title 555 times</source>
        <translation>Verdedig een ondergrondse titel 555 keer</translation>
    </message>
    <message>
        <source>Dingo Arms</source>
        <translation>Dingo-armen</translation>
    </message>
    <message>
        <source>Dingo Core</source>
        <translation>Dingo-kern</translation>
    </message>
    <message>
        <source>Dingo Head</source>
        <translation>Dingo-hoofd</translation>
    </message>
    <message>
        <source>Dingo Legs</source>
        <translation>Dingo-benen</translation>
    </message>
    <message>
        <source>Dozer Arms</source>
        <translation>Dozer-armen</translation>
    </message>
    <message>
        <source>Dozer Core</source>
        <translation>Dozer-kern</translation>
    </message>
    <message>
        <source>Dozer Head</source>
        <translation>Dozer-hoofd</translation>
    </message>
    <message>
        <source>Dozer Treads</source>
        <translation>Dozer-rupsen</translation>
    </message>
    <message>
        <source>Draws a line of fire, and the line stays.</source>
        <translation>Trekt een vuurlijn, en de lijn blijft.</translation>
    </message>
    <message>
        <source>Draws back overhead and casts the weapon down on the foe.</source>
        <translation>Haalt boven het hoofd uit en smijt het wapen neer op de vijand.</translation>
    </message>
    <message>
        <source>Dual Missile</source>
        <translation>Dubbele raket</translation>
    </message>
    <message>
        <source>Dug up from under the first arena. Nobody knows what used to carry it.</source>
        <translation>Opgegraven onder de eerste arena. Niemand weet wat het vroeger droeg.</translation>
    </message>
    <message>
        <source>Each forearm is a sandbag&apos;s worth of plate, and the core pays for it.</source>
        <translation>Elke onderarm is een zandzak vol pantser, en de kern betaalt ervoor.</translation>
    </message>
    <message>
        <source>Each hit leaves a little more frost in the joints. Keep them coming.</source>
        <translation>Elke treffer laat wat meer vorst in de gewrichten achter. Blijf raken.</translation>
    </message>
    <message>
        <source>Ember Katana</source>
        <translation>Sintel-katana</translation>
    </message>
    <message>
        <source>Ember Missile</source>
        <translation>Sintelraket</translation>
    </message>
    <message>
        <source>Ember Shield</source>
        <translation>Sintelschild</translation>
    </message>
    <message>
        <source>Enormous power from no source anyone has found. It breaks like glass.</source>
        <translation>Enorme kracht uit een bron die niemand heeft gevonden. Het breekt als glas.</translation>
    </message>
    <message>
        <source>Every tooth is live. Hold it on target and watch the charge build.</source>
        <translation>Elke tand staat onder stroom. Houd hem op het doel en zie de lading oplopen.</translation>
    </message>
    <message>
        <source>Fans the left arm across the front and leaves the right free to shoot.</source>
        <translation>Zwaait de linkerarm voor je langs en laat de rechter vrij om te schieten.</translation>
    </message>
    <message>
        <source>Feather Blade</source>
        <translation>Verenlemmet</translation>
    </message>
    <message>
        <source>Feathered alloy, as strong as steel at half the weight, and hungry.</source>
        <translation>Gevederde legering, zo sterk als staal op half het gewicht, en hongerig.</translation>
    </message>
    <message>
        <source>Featherweight</source>
        <translation>Vedergewicht</translation>
    </message>
    <message>
        <source>Finish the training and send your first robot into the arena.</source>
        <translation>Maak de training af en stuur je eerste robot de arena in.</translation>
    </message>
    <message>
        <source>Fire Rocket</source>
        <translation>Vuurraket</translation>
    </message>
    <message>
        <source>First the flash, then the bang, then the long lie down.</source>
        <translation>Eerst de flits, dan de knal, dan lang liggen.</translation>
    </message>
    <message>
        <source>First to the fight, and first out of it when something lands.</source>
        <translation>Als eerste in het gevecht, en als eerste eruit als er iets inslaat.</translation>
    </message>
    <message>
        <source>Flamethrower</source>
        <translation>Vlammenwerper</translation>
    </message>
    <message>
        <source>Flanged, ugly and very hard to argue with.</source>
        <translation>Met flenzen, lelijk en heel moeilijk tegen in te gaan.</translation>
    </message>
    <message>
        <source>Forecast for the far side of the arena: hail, the size of engine blocks.</source>
        <translation>Weerbericht voor de overkant van de arena: hagel, zo groot als motorblokken.</translation>
    </message>
    <message>
        <source>Forgehand</source>
        <translation>Smeedhand</translation>
    </message>
    <message>
        <source>Found in crates from the start</source>
        <translation>Vanaf het begin in kisten te vinden</translation>
    </message>
    <message>
        <source>Free, always loaded and better than nothing. Only just.</source>
        <translation>Gratis, altijd geladen en beter dan niets. Net aan.</translation>
    </message>
    <message>
        <source>Freeze Bomb</source>
        <translation>Vriesbom</translation>
    </message>
    <message>
        <source>Frost Twin Spear</source>
        <translation>Vorst-dubbelspeer</translation>
    </message>
    <message>
        <source>Furnace Broadsword</source>
        <translation>Oven-slagzwaard</translation>
    </message>
    <message>
        <source>Fuse parts 1,000 times.</source>
        <translation>Versmelt 1,000 keer onderdelen.</translation>
    </message>
    <message>
        <source>Fuse parts 300 times.</source>
        <translation>Versmelt 300 keer onderdelen.</translation>
    </message>
    <message>
        <source>Fuse parts 50 times.</source>
        <translation>Versmelt 50 keer onderdelen.</translation>
    </message>
    <message>
        <source>Fusion Master</source>
        <translation>Versmeltmeester</translation>
    </message>
    <message>
        <source>Garuda Arms</source>
        <translation>Garuda-armen</translation>
    </message>
    <message>
        <source>Garuda Core</source>
        <translation>Garuda-kern</translation>
    </message>
    <message>
        <source>Garuda Head</source>
        <translation>Garuda-hoofd</translation>
    </message>
    <message>
        <source>Garuda Legs</source>
        <translation>Garuda-benen</translation>
    </message>
    <message>
        <source>Gatling Gun</source>
        <translation>Gatlinggeweer</translation>
    </message>
    <message>
        <source>Gauntlets that take a king&apos;s share of the power and earn it.</source>
        <translation>Handschoenen die een koningsdeel van de stroom nemen, en het verdienen.</translation>
    </message>
    <message>
        <source>Giga Blade</source>
        <translation>Gigazwaard</translation>
    </message>
    <message>
        <source>Giga Cannon</source>
        <translation>Gigakanon</translation>
    </message>
    <message>
        <source>Glacier Broadsword</source>
        <translation>Gletsjer-slagzwaard</translation>
    </message>
    <message>
        <source>Good at nothing in particular and bad at nothing at all.</source>
        <translation>Nergens bijzonder goed in en nergens slecht in.</translation>
    </message>
    <message>
        <source>Graceful in the water. On land, simply very hard to move.</source>
        <translation>Sierlijk in het water. Op het land gewoon heel moeilijk te verplaatsen.</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>Grootmeester</translation>
    </message>
    <message>
        <source>Great Cleaver</source>
        <translation>Groot hakmes</translation>
    </message>
    <message>
        <source>Ground from a bulldozer blade. Slow to come round, hard to ignore.</source>
        <translation>Geslepen uit een bulldozerblad. Traag om te draaien, moeilijk te negeren.</translation>
    </message>
    <message>
        <source>Gun cradles that take any recoil without a tremor.</source>
        <translation>Kanonsteunen die elke terugslag opvangen zonder te trillen.</translation>
    </message>
    <message>
        <source>Hail Mortar</source>
        <translation>Hagelmortier</translation>
    </message>
    <message>
        <source>Hardly any armour, but quick enough to juggle three attack chips.</source>
        <translation>Nauwelijks pantser, maar snel genoeg om met drie aanvalschips te jongleren.</translation>
    </message>
    <message>
        <source>Heat Knife</source>
        <translation>Hittemes</translation>
    </message>
    <message>
        <source>Holds both arms level and steady. Made for guns, wasted on swords.</source>
        <translation>Houdt beide armen vlak en stil. Gemaakt voor kanonnen, verspild aan zwaarden.</translation>
    </message>
    <message>
        <source>Hollow struts that leave nearly all the power for the weapons.</source>
        <translation>Holle stutten die bijna alle stroom voor de wapens overlaten.</translation>
    </message>
    <message>
        <source>Honeybee Arms</source>
        <translation>Honeybee-armen</translation>
    </message>
    <message>
        <source>Honeybee Core</source>
        <translation>Honeybee-kern</translation>
    </message>
    <message>
        <source>Honeybee Head</source>
        <translation>Honeybee-hoofd</translation>
    </message>
    <message>
        <source>Honeybee Legs</source>
        <translation>Honeybee-benen</translation>
    </message>
    <message>
        <source>Hornet Pod</source>
        <translation>Horzelkapsel</translation>
    </message>
    <message>
        <source>Hot Streak</source>
        <translation>Op dreef</translation>
    </message>
    <message>
        <source>Hoverbot</source>
        <translation>Zweefbot</translation>
    </message>
    <message>
        <source>Hydraulic rams rated for bedrock.</source>
        <translation>Hydraulische rammen, gebouwd voor vast gesteente.</translation>
    </message>
    <message>
        <source>Ice Pike</source>
        <translation>IJspiek</translation>
    </message>
    <message>
        <source>Inferno Booster</source>
        <translation>Infernobooster</translation>
    </message>
    <message>
        <source>Instant crates and a Legendary crate</source>
        <translation>Directe kisten en een legendarische kist</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>Directe kisten</translation>
    </message>
    <message>
        <source>Instant crates, half price</source>
        <translation>Directe kisten, halve prijs</translation>
    </message>
    <message>
        <source>Iron hooves that carry a heavy load on little power.</source>
        <translation>IJzeren hoeven die een zware last dragen op weinig stroom.</translation>
    </message>
    <message>
        <source>It has no knockback at all, so the target stays right where the drill wants it.</source>
        <translation>Het heeft helemaal geen terugslag, dus het doelwit blijft precies waar de boor het wil.</translation>
    </message>
    <message>
        <source>It hums with far more power than so small a body should hold.</source>
        <translation>Het zoemt van veel meer kracht dan zo&apos;n klein lijf zou moeten bevatten.</translation>
    </message>
    <message>
        <source>Jet Burner</source>
        <translation>Straalbrander</translation>
    </message>
    <message>
        <source>Junkyard King</source>
        <translation>Koning van de schroothoop</translation>
    </message>
    <message>
        <source>Kabuto Arms</source>
        <translation>Kabuto-armen</translation>
    </message>
    <message>
        <source>Kabuto Core</source>
        <translation>Kabuto-kern</translation>
    </message>
    <message>
        <source>Kabuto Head</source>
        <translation>Kabuto-hoofd</translation>
    </message>
    <message>
        <source>Kabuto Legs</source>
        <translation>Kabuto-benen</translation>
    </message>
    <message>
        <source>Katana</source>
        <translation>Katana</translation>
    </message>
    <message>
        <source>Kickstart Career</source>
        <translation>Vliegende start</translation>
    </message>
    <message>
        <source>Knight&apos;s Shield</source>
        <translation>Riddersschild</translation>
    </message>
    <message>
        <source>Knight&apos;s Sword</source>
        <translation>Ridderzwaard</translation>
    </message>
    <message>
        <source>Layered like a beetle&apos;s wing case, and about as easy to open.</source>
        <translation>Gelaagd als het dekschild van een kever, en ongeveer net zo makkelijk open te krijgen.</translation>
    </message>
    <message>
        <source>Lead boots that ask for very little.</source>
        <translation>Loden laarzen die heel weinig vragen.</translation>
    </message>
    <message>
        <source>Lean muscle under a thick grey coat of plate.</source>
        <translation>Slanke spieren onder een dikke grijze laag pantser.</translation>
    </message>
    <message>
        <source>Left the forge years ago and still has not cooled.</source>
        <translation>Jaren geleden uit de smidse gekomen en nog steeds niet afgekoeld.</translation>
    </message>
    <message>
        <source>Left, right, left, right. Weapons that recover quickly keep the beat.</source>
        <translation>Links, rechts, links, rechts. Wapens die snel herstellen houden de maat.</translation>
    </message>
    <message>
        <source>Less a sword than a sharpened bridge. Only great champions get to lift it.</source>
        <translation>Minder een zwaard dan een geslepen brug. Alleen grote kampioenen mogen het optillen.</translation>
    </message>
    <message>
        <source>Liftoff</source>
        <translation>Opstijgen</translation>
    </message>
    <message>
        <source>Light missiles with a hot filling. They top up a fire from any distance.</source>
        <translation>Lichte raketten met een hete vulling. Ze wakkeren een vuur aan vanaf elke afstand.</translation>
    </message>
    <message>
        <source>Light, honest steel that keeps getting better as it levels.</source>
        <translation>Licht, eerlijk staal dat steeds beter wordt naarmate het in niveau stijgt.</translation>
    </message>
    <message>
        <source>Lion Shield</source>
        <translation>Leeuwenschild</translation>
    </message>
    <message>
        <source>Lobs a heavy shell at anyone who keeps their distance. Sails over those who don&apos;t.</source>
        <translation>Lobt een zware granaat naar wie afstand houdt. Zeilt over wie dat niet doet.</translation>
    </message>
    <message>
        <source>Made for putting fires out, then badly misunderstood.</source>
        <translation>Gemaakt om branden te blussen, en daarna flink verkeerd begrepen.</translation>
    </message>
    <message>
        <source>Made to tear up old roads. Heavy enough to grind without a swing.</source>
        <translation>Gemaakt om oude wegen open te breken. Zwaar genoeg om te malen zonder te zwaaien.</translation>
    </message>
    <message>
        <source>Magnetic Coil</source>
        <translation>Magneetspoel</translation>
    </message>
    <message>
        <source>Mauler Mace</source>
        <translation>Beukknots</translation>
    </message>
    <message>
        <source>Megavolt Beam</source>
        <translation>Megavoltstraal</translation>
    </message>
    <message>
        <source>Meltdown</source>
        <translation>Kernsmelting</translation>
    </message>
    <message>
        <source>Mining Drill</source>
        <translation>Mijnboor</translation>
    </message>
    <message>
        <source>Minotaur Arms</source>
        <translation>Minotaurus-armen</translation>
    </message>
    <message>
        <source>Minotaur Core</source>
        <translation>Minotaurus-kern</translation>
    </message>
    <message>
        <source>Minotaur Head</source>
        <translation>Minotaurus-hoofd</translation>
    </message>
    <message>
        <source>Minotaur Legs</source>
        <translation>Minotaurus-benen</translation>
    </message>
    <message>
        <source>Moonlight Blade</source>
        <translation>Maanlichtzwaard</translation>
    </message>
    <message>
        <source>More afterburner than leg.</source>
        <translation>Meer naverbrander dan been.</translation>
    </message>
    <message>
        <source>Morning Star</source>
        <translation>Morgenster</translation>
    </message>
    <message>
        <source>Mortar</source>
        <translation>Mortier</translation>
    </message>
    <message>
        <source>Mostly horn and bone, with one thought in the middle.</source>
        <translation>Vooral hoorn en bot, met één gedachte in het midden.</translation>
    </message>
    <message>
        <source>Mother Lode</source>
        <translation>Moederader</translation>
    </message>
    <message>
        <source>New Champion</source>
        <translation>Nieuwe kampioen</translation>
    </message>
    <message>
        <source>No Arms</source>
        <translation>Geen armen</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>Geen kern</translation>
    </message>
    <message>
        <source>No Head</source>
        <translation>Geen hoofd</translation>
    </message>
    <message>
        <source>No Legs</source>
        <translation>Geen benen</translation>
    </message>
    <message>
        <source>No Thought Required</source>
        <translation>Nadenken niet nodig</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>Geen advertenties meer</translation>
    </message>
    <message>
        <source>Nothing runs without a core.</source>
        <translation>Zonder kern werkt niets.</translation>
    </message>
    <message>
        <source>Oath Arc Missile</source>
        <translation>Oath-boograket</translation>
    </message>
    <message>
        <source>Oath Flamethrower</source>
        <translation>Oath-vlammenwerper</translation>
    </message>
    <message>
        <source>Oath Missile Cannon</source>
        <translation>Oath-raketkanon</translation>
    </message>
    <message>
        <source>Once a second, something comes off.</source>
        <translation>Eén keer per seconde vliegt er iets af.</translation>
    </message>
    <message>
        <source>One fast diagonal cut. The lighter the blade, the better it goes.</source>
        <translation>Eén snelle schuine snede. Hoe lichter het lemmet, hoe beter het gaat.</translation>
    </message>
    <message>
        <source>One fat rocket at a time. Both robots feel it.</source>
        <translation>Eén dikke raket per keer. Beide robots voelen hem.</translation>
    </message>
    <message>
        <source>One porthole, one plan, and glass a hand thick.</source>
        <translation>Eén patrijspoort, één plan, en glas van een hand dik.</translation>
    </message>
    <message>
        <source>One side dents, the other punctures. Swing first and choose later.</source>
        <translation>De ene kant deukt, de andere doorboort. Eerst zwaaien, later kiezen.</translation>
    </message>
    <message>
        <source>Open a Super crate.</source>
        <translation>Open een superkist.</translation>
    </message>
    <message>
        <source>Open a giant Legendary crate.</source>
        <translation>Open een legendarische reuzenkist.</translation>
    </message>
    <message>
        <source>Open a giant Super crate.</source>
        <translation>Open een superreuzenkist.</translation>
    </message>
    <message>
        <source>Opens both arms wide and snaps them shut on whatever is between.</source>
        <translation>Spreidt beide armen wijd en klapt ze dicht op wat er tussen zit.</translation>
    </message>
    <message>
        <source>Orca Arms</source>
        <translation>Orca-armen</translation>
    </message>
    <message>
        <source>Orca Core</source>
        <translation>Orca-kern</translation>
    </message>
    <message>
        <source>Orca Head</source>
        <translation>Orca-hoofd</translation>
    </message>
    <message>
        <source>Orca Legs</source>
        <translation>Orca-benen</translation>
    </message>
    <message>
        <source>Overpowered</source>
        <translation>Overmacht</translation>
    </message>
    <message>
        <source>Parts Depot</source>
        <translation>Onderdelendepot</translation>
    </message>
    <message>
        <source>Patched together from three other heads, and it remembers all their tricks.</source>
        <translation>In elkaar geflanst uit drie andere hoofden, en het onthoudt al hun trucs.</translation>
    </message>
    <message>
        <source>Pin Laser</source>
        <translation>Naaldlaser</translation>
    </message>
    <message>
        <source>Pulse Cannon</source>
        <translation>Pulskanon</translation>
    </message>
    <message>
        <source>Quick Work</source>
        <translation>Snel werk</translation>
    </message>
    <message>
        <source>Rail Cannon</source>
        <translation>Railkanon</translation>
    </message>
    <message>
        <source>Rains warheads on the middle distance with great ceremony.</source>
        <translation>Laat met veel ceremonie kernkoppen regenen op de middellange afstand.</translation>
    </message>
    <message>
        <source>Raises both hands high and brings them down. Made for heavy heads of steel.</source>
        <translation>Heft beide handen hoog en laat ze neerkomen. Gemaakt voor zware stalen koppen.</translation>
    </message>
    <message>
        <source>Ravager</source>
        <translation>Verwoester</translation>
    </message>
    <message>
        <source>Reach championship tier 555</source>
        <translation>Bereik klasse 555 in het kampioenschap</translation>
    </message>
    <message>
        <source>Reach mastery level 3.</source>
        <translation>Bereik meesterschapsniveau 3.</translation>
    </message>
    <message>
        <source>Reach the legend rank of the underground league</source>
        <translation>Bereik de legenderang van de ondergrondse competitie</translation>
    </message>
    <message>
        <source>Reach underground league rank 555</source>
        <translation>Bereik rang 555 in de ondergrondse competitie</translation>
    </message>
    <message>
        <source>Reaches out as far as the joints allow. Keeps a foe at the end of a spear.</source>
        <translation>Reikt zo ver als de gewrichten toelaten. Houdt een vijand aan het eind van een speer.</translation>
    </message>
    <message>
        <source>Red Hot</source>
        <translation>Roodgloeiend</translation>
    </message>
    <message>
        <source>Reincarnate 555 times</source>
        <translation>Word 555 keer herboren</translation>
    </message>
    <message>
        <source>Reincarnate once</source>
        <translation>Word één keer herboren</translation>
    </message>
    <message>
        <source>Reset your progress for your first mastery level.</source>
        <translation>Zet je voortgang terug voor je eerste meesterschapsniveau.</translation>
    </message>
    <message>
        <source>Retired from the arenas</source>
        <translation>Uit de arena&apos;s teruggetrokken</translation>
    </message>
    <message>
        <source>Rocket Man</source>
        <translation>Raketman</translation>
    </message>
    <message>
        <source>Rocket Tube</source>
        <translation>Raketbuis</translation>
    </message>
    <message>
        <source>Ronin Arms</source>
        <translation>Ronin-armen</translation>
    </message>
    <message>
        <source>Ronin Core</source>
        <translation>Ronin-kern</translation>
    </message>
    <message>
        <source>Ronin Head</source>
        <translation>Ronin-hoofd</translation>
    </message>
    <message>
        <source>Ronin Legs</source>
        <translation>Ronin-benen</translation>
    </message>
    <message>
        <source>Runs on sand, spite and whatever was left in the tank.</source>
        <translation>Loopt op zand, wrok en wat er nog in de tank zat.</translation>
    </message>
    <message>
        <source>Runs on something green that no mechanic will touch.</source>
        <translation>Loopt op iets groens waar geen monteur aan wil komen.</translation>
    </message>
    <message>
        <source>Salvage claws, heavy but made to work all day on one charge.</source>
        <translation>Bergingsklauwen, zwaar maar gemaakt om de hele dag op één lading te werken.</translation>
    </message>
    <message>
        <source>Sawdust</source>
        <translation>Zaagsel</translation>
    </message>
    <message>
        <source>Sawmill</source>
        <translation>Zagerij</translation>
    </message>
    <message>
        <source>Scaled and supple. Heavy armour at middle weight, for a price in power.</source>
        <translation>Geschubd en soepel. Zwaar pantser op middengewicht, tegen een prijs in stroom.</translation>
    </message>
    <message>
        <source>Scoops low with both hands and keeps the pressure on. Suits drills and saws.</source>
        <translation>Schept laag met beide handen en houdt de druk erop. Past bij boren en zagen.</translation>
    </message>
    <message>
        <source>Scrap Axe</source>
        <translation>Schrootbijl</translation>
    </message>
    <message>
        <source>Scrap Hoarder</source>
        <translation>Schrootverzamelaar</translation>
    </message>
    <message>
        <source>Scrap that has learned to get by on almost nothing.</source>
        <translation>Schroot dat heeft geleerd rond te komen van bijna niets.</translation>
    </message>
    <message>
        <source>Sharp ears, sharp teeth and three ways to bring down prey.</source>
        <translation>Scherpe oren, scherpe tanden en drie manieren om een prooi te vellen.</translation>
    </message>
    <message>
        <source>Shaves armour into snow and slows the owner&apos;s escape.</source>
        <translation>Schaaft pantser tot sneeuw en vertraagt de vlucht van de eigenaar.</translation>
    </message>
    <message>
        <source>Shock Spike</source>
        <translation>Schokpin</translation>
    </message>
    <message>
        <source>Short reach, long memory: whatever it licks keeps burning.</source>
        <translation>Korte reikwijdte, lang geheugen: wat het likt, blijft branden.</translation>
    </message>
    <message>
        <source>Shoulders made for going through a maze the short way.</source>
        <translation>Schouders gemaakt om via de kortste weg door een doolhof te gaan.</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>Shredder</translation>
    </message>
    <message>
        <source>Site treads. Slow as a Monday, and nothing on earth shifts them.</source>
        <translation>Bouwrupsen. Zo traag als een maandag, en niets ter wereld krijgt ze van hun plek.</translation>
    </message>
    <message>
        <source>Six barrels and no patience. The closer you stand, the fewer it wastes.</source>
        <translation>Zes lopen en geen geduld. Hoe dichterbij je staat, hoe minder het verspilt.</translation>
    </message>
    <message>
        <source>Sky Warden Arms</source>
        <translation>Sky Warden-armen</translation>
    </message>
    <message>
        <source>Sky Warden Core</source>
        <translation>Sky Warden-kern</translation>
    </message>
    <message>
        <source>Sky Warden Head</source>
        <translation>Sky Warden-hoofd</translation>
    </message>
    <message>
        <source>Sky Warden Treads</source>
        <translation>Sky Warden-rupsen</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>Small missiles, small appetite. A steady sting for any spare shoulder.</source>
        <translation>Kleine raketten, kleine trek. Een gestage steek voor elke vrije schouder.</translation>
    </message>
    <message>
        <source>So light that it only cuts at full speed. No weapon gains more from a level.</source>
        <translation>Zo licht dat het alleen op volle snelheid snijdt. Geen wapen wint meer bij een niveau.</translation>
    </message>
    <message>
        <source>Someone looked at the wrecking ball and thought it too friendly.</source>
        <translation>Iemand vond de sloopkogel te vriendelijk.</translation>
    </message>
    <message>
        <source>Sonic Blaster</source>
        <translation>Sonische blaster</translation>
    </message>
    <message>
        <source>Spectre Arms</source>
        <translation>Spectre-armen</translation>
    </message>
    <message>
        <source>Spectre Core</source>
        <translation>Spectre-kern</translation>
    </message>
    <message>
        <source>Spectre Head</source>
        <translation>Spectre-hoofd</translation>
    </message>
    <message>
        <source>Spectre Legs</source>
        <translation>Spectre-benen</translation>
    </message>
    <message>
        <source>Spike Ball</source>
        <translation>Stekelbal</translation>
    </message>
    <message>
        <source>Spike Roller</source>
        <translation>Stekelwals</translation>
    </message>
    <message>
        <source>Spiked Warhammer</source>
        <translation>Gepunte strijdhamer</translation>
    </message>
    <message>
        <source>Spins the whole body with arms out, hitting in front and behind.</source>
        <translation>Draait het hele lijf rond met de armen uit, en raakt voor en achter.</translation>
    </message>
    <message>
        <source>Sprays a freezing mist at close range until the other robot stops complaining.</source>
        <translation>Spuit van dichtbij een ijskoude nevel tot de andere robot ophoudt met klagen.</translation>
    </message>
    <message>
        <source>Sprinter Arms</source>
        <translation>Sprinter-armen</translation>
    </message>
    <message>
        <source>Sprinter Core</source>
        <translation>Sprinter-kern</translation>
    </message>
    <message>
        <source>Sprinter Head</source>
        <translation>Sprinter-hoofd</translation>
    </message>
    <message>
        <source>Sprinter Legs</source>
        <translation>Sprinter-benen</translation>
    </message>
    <message>
        <source>Standard issue: a sound helmet with room for two attack chips.</source>
        <translation>Standaarduitrusting: een degelijke helm met plaats voor twee aanvalschips.</translation>
    </message>
    <message>
        <source>Star Blade</source>
        <translation>Sterzwaard</translation>
    </message>
    <message>
        <source>Storm Broadsword</source>
        <translation>Storm-slagzwaard</translation>
    </message>
    <message>
        <source>Super Heavyweight</source>
        <translation>Superzwaargewicht</translation>
    </message>
    <message>
        <source>Super Unboxing</source>
        <translation>Super-unboxing</translation>
    </message>
    <message>
        <source>Swallows shots until its field gives out. No help whatever against an axe.</source>
        <translation>Slikt schoten tot zijn veld het begeeft. Helpt totaal niet tegen een bijl.</translation>
    </message>
    <message>
        <source>Swatted</source>
        <translation>Weggemept</translation>
    </message>
    <message>
        <source>Sweeps both arms to and fro, so there is no gap to step into.</source>
        <translation>Zwaait beide armen heen en weer, zodat er geen gat is om in te stappen.</translation>
    </message>
    <message>
        <source>Swept back for speed, with the fuel bill to match.</source>
        <translation>Naar achteren gebogen voor snelheid, met de brandstofrekening die daarbij hoort.</translation>
    </message>
    <message>
        <source>Sworn never to go out. It reaches further than the common kind.</source>
        <translation>Gezworen nooit te doven. Reikt verder dan de gewone soort.</translation>
    </message>
    <message>
        <source>Takes its time, then settles the argument. Light robots should expect to travel.</source>
        <translation>Neemt de tijd en beslecht dan de ruzie. Lichte robots kunnen een reisje verwachten.</translation>
    </message>
    <message>
        <source>Talons that barely touch the floor, as long as the core can feed them.</source>
        <translation>Klauwen die de vloer nauwelijks raken, zolang de kern ze kan voeden.</translation>
    </message>
    <message>
        <source>Tempest Hammer</source>
        <translation>Stormhamer</translation>
    </message>
    <message>
        <source>The blast is only the first half of the bill.</source>
        <translation>De knal is maar de eerste helft van de rekening.</translation>
    </message>
    <message>
        <source>The crest is not decoration. Foes wear its print for days.</source>
        <translation>De kam is geen versiering. Vijanden dragen de afdruk dagenlang.</translation>
    </message>
    <message>
        <source>The current jumps between its two edges, by way of whoever is in between.</source>
        <translation>De stroom springt tussen de twee snedes, via wie er maar tussen staat.</translation>
    </message>
    <message>
        <source>The first thing a newcomer sees underground, and often the last that day.</source>
        <translation>Het eerste wat een nieuweling ondergronds ziet, en vaak het laatste die dag.</translation>
    </message>
    <message>
        <source>The great horn has never been so much as chipped.</source>
        <translation>Aan de grote hoorn is nog nooit zelfs maar een schilfer af.</translation>
    </message>
    <message>
        <source>The hood takes the blows while three attacks wait coiled inside.</source>
        <translation>De kap vangt de klappen op terwijl binnenin drie aanvallen opgerold wachten.</translation>
    </message>
    <message>
        <source>The length of a sword with the manners of a saw.</source>
        <translation>De lengte van een zwaard met de manieren van een zaag.</translation>
    </message>
    <message>
        <source>The mightiest reactor ever sworn in, and among the heaviest.</source>
        <translation>De machtigste reactor die ooit is beëdigd, en een van de zwaarste.</translation>
    </message>
    <message>
        <source>The power plant of a siege battery, with the armour still on.</source>
        <translation>De krachtcentrale van een belegeringsbatterij, met het pantser er nog op.</translation>
    </message>
    <message>
        <source>The reactor every pilot learns on. Powers two or three modest weapons.</source>
        <translation>De reactor waarop elke piloot leert. Voedt twee of drie bescheiden wapens.</translation>
    </message>
    <message>
        <source>The slug arrives before the bang. Issued to legends only.</source>
        <translation>De kogel is er eerder dan de knal. Alleen voor legendes.</translation>
    </message>
    <message>
        <source>The stadium lights dim while it charges. Too fast to dodge.</source>
        <translation>De stadionlichten dimmen terwijl hij laadt. Te snel om te ontwijken.</translation>
    </message>
    <message>
        <source>The whole blade is one capacitor. Do not lean it against anything.</source>
        <translation>Het hele lemmet is één condensator. Zet het nergens tegenaan.</translation>
    </message>
    <message>
        <source>There may be nothing under the hood, but it knows three ways to hurt you.</source>
        <translation>Misschien zit er niets onder de kap, maar het kent drie manieren om je pijn te doen.</translation>
    </message>
    <message>
        <source>They crossed the desert on one battery and are ready to go back.</source>
        <translation>Ze staken de woestijn over op één accu en kunnen zo weer terug.</translation>
    </message>
    <message>
        <source>They draw no energy whatever. It is best not to ask.</source>
        <translation>Ze verbruiken totaal geen energie. Je kunt het beter niet vragen.</translation>
    </message>
    <message>
        <source>They drift along for free, and a stiff breeze moves them.</source>
        <translation>Ze drijven gratis mee, en een stevige bries verplaatst ze.</translation>
    </message>
    <message>
        <source>They plant themselves and stay planted, whatever hits them.</source>
        <translation>Ze planten zich neer en blijven staan, wat er ook tegenaan slaat.</translation>
    </message>
    <message>
        <source>They sip energy like nectar. Spend the rest on a sting.</source>
        <translation>Ze nippen aan energie als aan nectar. Besteed de rest aan een steek.</translation>
    </message>
    <message>
        <source>They slide into range with more plate than they seem to carry.</source>
        <translation>Ze glijden binnen bereik met meer pantser dan ze lijken te dragen.</translation>
    </message>
    <message>
        <source>Thick walls round a big furnace. Hard to push, and in no hurry.</source>
        <translation>Dikke muren om een grote oven. Moeilijk te duwen, en niet gehaast.</translation>
    </message>
    <message>
        <source>Third licensed robot</source>
        <translation>Derde gelicentieerde robot</translation>
    </message>
    <message>
        <source>Three sword forms are stored under the brim of that hat.</source>
        <translation>Onder de rand van die hoed liggen drie zwaardvormen opgeslagen.</translation>
    </message>
    <message>
        <source>Throws a charge both ways at once, so jumping over you is no escape.</source>
        <translation>Werpt een lading twee kanten op tegelijk, dus over je heen springen helpt niet.</translation>
    </message>
    <message>
        <source>Thunder Twin Blade</source>
        <translation>Donder-dubbelzwaard</translation>
    </message>
    <message>
        <source>Thunderblade</source>
        <translation>Donderzwaard</translation>
    </message>
    <message>
        <source>Tiny, thrifty and white hot. You will have to get very close.</source>
        <translation>Klein, zuinig en witheet. Je zult heel dichtbij moeten komen.</translation>
    </message>
    <message>
        <source>Total Domination</source>
        <translation>Totale overheersing</translation>
    </message>
    <message>
        <source>Tough, tireless and light. Nothing outruns them for long.</source>
        <translation>Taai, onvermoeibaar en licht. Niets loopt ze lang voorbij.</translation>
    </message>
    <message>
        <source>Trooper Arms</source>
        <translation>Soldaat-armen</translation>
    </message>
    <message>
        <source>Trooper Core</source>
        <translation>Soldaat-kern</translation>
    </message>
    <message>
        <source>Trooper Head</source>
        <translation>Soldaat-hoofd</translation>
    </message>
    <message>
        <source>Trooper Legs</source>
        <translation>Soldaat-benen</translation>
    </message>
    <message>
        <source>Twin Siege Cannon</source>
        <translation>Dubbel belegeringskanon</translation>
    </message>
    <message>
        <source>Two barrels, one trigger. Best fired from a robot too heavy to notice.</source>
        <translation>Twee lopen, één trekker. Het best afgevuurd vanaf een robot die te zwaar is om het te merken.</translation>
    </message>
    <message>
        <source>Two icy points, twice the chance of finding a joint.</source>
        <translation>Twee ijzige punten, twee keer zoveel kans om een gewricht te vinden.</translation>
    </message>
    <message>
        <source>Two rails take turns, so there is always one on the way.</source>
        <translation>Twee rails om de beurt, dus er is er altijd een onderweg.</translation>
    </message>
    <message>
        <source>Ultimate Machine</source>
        <translation>Ultieme machine</translation>
    </message>
    <message>
        <source>Viper Arms</source>
        <translation>Viper-armen</translation>
    </message>
    <message>
        <source>Viper Core</source>
        <translation>Viper-kern</translation>
    </message>
    <message>
        <source>Viper Head</source>
        <translation>Viper-hoofd</translation>
    </message>
    <message>
        <source>Viper Legs</source>
        <translation>Viper-benen</translation>
    </message>
    <message>
        <source>Volt Chainsaw</source>
        <translation>Voltkettingzaag</translation>
    </message>
    <message>
        <source>Warden Chainsword</source>
        <translation>Warden-kettingzwaard</translation>
    </message>
    <message>
        <source>Warden Machine Gun</source>
        <translation>Warden-machinegeweer</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>Lasser</translation>
    </message>
    <message>
        <source>Whirls the arms like a windmill. Light blades love the speed.</source>
        <translation>Draait de armen rond als een molen. Lichte lemmeten houden van de snelheid.</translation>
    </message>
    <message>
        <source>Why aim one missile when you can send all of them?</source>
        <translation>Waarom één raket richten als je ze allemaal kunt sturen?</translation>
    </message>
    <message>
        <source>Wide, heavy and so cold that the cut freezes shut behind it.</source>
        <translation>Breed, zwaar en zo koud dat de snede achter hem dichtvriest.</translation>
    </message>
    <message>
        <source>Win 1,000 fights with an Ultimate robot.</source>
        <translation>Win 1,000 gevechten met een ultieme robot.</translation>
    </message>
    <message>
        <source>Win 10 championship fights outright.</source>
        <translation>Win 10 kampioenschapsgevechten overtuigend.</translation>
    </message>
    <message>
        <source>Win 10 fights after losing both arms.</source>
        <translation>Win 10 gevechten nadat je beide armen bent kwijtgeraakt.</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your head.</source>
        <translation>Win 100 gevechten nadat je je hoofd bent kwijtgeraakt.</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your legs.</source>
        <translation>Win 100 gevechten nadat je je benen bent kwijtgeraakt.</translation>
    </message>
    <message>
        <source>Win 100 fights after your opponent hit the saw blades.</source>
        <translation>Win 100 gevechten nadat je tegenstander de zaagbladen raakte.</translation>
    </message>
    <message>
        <source>Win 100 fights with a heavyweight robot.</source>
        <translation>Win 100 gevechten met een zwaargewicht robot.</translation>
    </message>
    <message>
        <source>Win 100 fights with a lightweight robot.</source>
        <translation>Win 100 gevechten met een lichtgewicht robot.</translation>
    </message>
    <message>
        <source>Win 16 fights in a row.</source>
        <translation>Win 16 gevechten op rij.</translation>
    </message>
    <message>
        <source>Win 20 championship fights outright.</source>
        <translation>Win 20 kampioenschapsgevechten overtuigend.</translation>
    </message>
    <message>
        <source>Win 20 fights after your opponent hit the saw blades.</source>
        <translation>Win 20 gevechten nadat je tegenstander de zaagbladen raakte.</translation>
    </message>
    <message>
        <source>Win 3 championship fights outright.</source>
        <translation>Win 3 kampioenschapsgevechten overtuigend.</translation>
    </message>
    <message>
        <source>Win 300 fights after your opponent hit the saw blades.</source>
        <translation>Win 300 gevechten nadat je tegenstander de zaagbladen raakte.</translation>
    </message>
    <message>
        <source>Win 4 fights in a row.</source>
        <translation>Win 4 gevechten op rij.</translation>
    </message>
    <message>
        <source>Win 5,000 fights.</source>
        <translation>Win 5,000 gevechten.</translation>
    </message>
    <message>
        <source>Win 50 fights.</source>
        <translation>Win 50 gevechten.</translation>
    </message>
    <message>
        <source>Win 500 fights.</source>
        <translation>Win 500 gevechten.</translation>
    </message>
    <message>
        <source>Win 8 fights in a row.</source>
        <translation>Win 8 gevechten op rij.</translation>
    </message>
    <message>
        <source>Without a head there is nowhere to put a chip.</source>
        <translation>Zonder hoofd kun je nergens een chip kwijt.</translation>
    </message>
    <message>
        <source>Without arms there is nowhere to put a weapon.</source>
        <translation>Zonder armen kun je nergens een wapen kwijt.</translation>
    </message>
    <message>
        <source>Wolf Arms</source>
        <translation>Wolf-armen</translation>
    </message>
    <message>
        <source>Wolf Core</source>
        <translation>Wolf-kern</translation>
    </message>
    <message>
        <source>Wolf Head</source>
        <translation>Wolf-hoofd</translation>
    </message>
    <message>
        <source>Wolf Legs</source>
        <translation>Wolf-benen</translation>
    </message>
    <message>
        <source>Worn smooth by long roads, and thrifty with every step.</source>
        <translation>Gladgesleten door lange wegen, en zuinig met elke stap.</translation>
    </message>
    <message>
        <source>Wrecking Ball</source>
        <translation>Sloopkogel</translation>
    </message>
</context>
<context>
    <name>TagTeamApplicantRow</name>
    <message>
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
</context>
<context>
    <name>TagTeamFindRow</name>
    <message>
        <source>Join</source>
        <translation>Meedoen</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Intrekken</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen</name>
    <message>
        <source>Tag team</source>
        <translation>Tagteam</translation>
    </message>
    <message>
        <source>Create team</source>
        <translation>Team maken</translation>
    </message>
    <message>
        <source>Find team</source>
        <translation>Team zoeken</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Team verlaten</translation>
    </message>
    <message>
        <source>Waiting for partner</source>
        <translation>Wacht op partner</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Aangemeld</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>Ronde eindigt over</translation>
    </message>
    <message>
        <source>Prizes of the round</source>
        <translation>Prijzen van de ronde</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1e</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>2e - 3e</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>4e - 10e</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>Eer</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Ranglijst</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Vechten</translation>
    </message>
    <message>
        <source>Team name, 3 to 20 letters</source>
        <translation>Teamnaam, 3 tot 20 tekens</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Open teams</source>
        <translation>Open teams</translation>
    </message>
    <message>
        <source>No open teams yet. Look again in a moment.</source>
        <translation>Nog geen open teams. Kijk zo nog eens.</translation>
    </message>
    <message>
        <source>Cancel team</source>
        <translation>Team opheffen</translation>
    </message>
    <message>
        <source>Your application waits for the team&apos;s answer.</source>
        <translation>Je aanmelding wacht op het antwoord van het team.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The team ends for both of you.</source>
        <translation>Het team stopt voor jullie allebei.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Blijven</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Ronde voorbij</translation>
    </message>
    <message>
        <source>Your team&apos;s prize is ready.</source>
        <translation>De prijs van je team staat klaar.</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Innen</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen_UI</name>
    <message>
        <source>Team name</source>
        <translation>Teamnaam</translation>
    </message>
    <message>
        <source>Silver Raven</source>
        <translation>Zilveren Raaf</translation>
    </message>
    <message>
        <source>Night Stalkers</source>
        <translation>Nachtsluipers</translation>
    </message>
    <message>
        <source>The Vipers</source>
        <translation>De Adders</translation>
    </message>
    <message>
        <source>Black Warthog</source>
        <translation>Zwart Wrattenzwijn</translation>
    </message>
    <message>
        <source>Rude Eagles</source>
        <translation>Brutale Arenden</translation>
    </message>
    <message>
        <source>Fire Mamba Squad</source>
        <translation>Vuurmamba-eskader</translation>
    </message>
    <message>
        <source>Brass Coyotes</source>
        <translation>Koperen Coyotes</translation>
    </message>
    <message>
        <source>The Void</source>
        <translation>De Leegte</translation>
    </message>
    <message>
        <source>Wild Ones</source>
        <translation>De Wilden</translation>
    </message>
</context>
<context>
    <name>TapToBuild</name>
    <message>
        <source>Tap to build</source>
        <translation>Tik om te bouwen</translation>
    </message>
</context>
<context>
    <name>TestingGroundHints</name>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>The testing ground</source>
        <translation>Het proefterrein</translation>
    </message>
    <message>
        <source>Here nothing can hurt your robot, so try out its moves before your first real fight.</source>
        <translation>Hier kan niets je robot pijn doen, dus probeer zijn bewegingen uit voor je eerste echte gevecht.</translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation>Boosters</translation>
    </message>
    <message>
        <source>Your robot fights by itself. You steer it with short bursts of its boosters.</source>
        <translation>Je robot vecht vanzelf. Jij stuurt hem met korte stoten van zijn boosters.</translation>
    </message>
    <message>
        <source>Boost sideways</source>
        <translation>Opzij boosten</translation>
    </message>
    <message>
        <source>Tap one of the arrows at the bottom left to dash that way.</source>
        <translation>Tik op een van de pijlen linksonder om die kant op te schieten.</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>Goed zo</translation>
    </message>
    <message>
        <source>Dash in to strike, or away to dodge. Each boost uses up some of the bar under your health.</source>
        <translation>Schiet naar binnen om toe te slaan, of weg om te ontwijken. Elke boost kost iets van de balk onder je gezondheid.</translation>
    </message>
    <message>
        <source>Boost upwards</source>
        <translation>Omhoog boosten</translation>
    </message>
    <message>
        <source>Tap the up arrow at the bottom right to jump.</source>
        <translation>Tik op de pijl omhoog rechtsonder om te springen.</translation>
    </message>
    <message>
        <source>Ready for the arena</source>
        <translation>Klaar voor de arena</translation>
    </message>
    <message>
        <source>Jump over a charge, dash in behind. Try it out, then end the test.</source>
        <translation>Spring over een aanval, schiet erachter. Probeer het uit en beëindig dan de test.</translation>
    </message>
    <message>
        <source>End test</source>
        <translation>Test beëindigen</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Unlocks</source>
        <translation>Ontgrendelt</translation>
    </message>
</context>
<context>
    <name>TierMapScreen</name>
    <message>
        <source>Tier map</source>
        <translation>Klassenkaart</translation>
    </message>
    <message>
        <source>The road to the top</source>
        <translation>De weg naar de top</translation>
    </message>
    <message>
        <source>Finish in the top 3 of a round to move up a tier</source>
        <translation>Eindig in de top 3 van een ronde om een klasse te stijgen</translation>
    </message>
    <message>
        <source>Story bosses</source>
        <translation>Verhaalbazen</translation>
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
        <translation>Kampioen</translation>
    </message>
</context>
<context>
    <name>TileSlot</name>
    <message>
        <source>Drag here</source>
        <translation>Sleep hierheen</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Defended the match title against 1234567890555555</source>
        <extracomment>Defended the belt against 1234567890555555</extracomment>
        <translation>Gordel verdedigd tegen 1234567890555555</translation>
    </message>
    <message>
        <source>You lost the match title to 1234567890555555</source>
        <extracomment>Lost the belt to 1234567890555555</extracomment>
        <translation>Gordel verloren aan 1234567890555555</translation>
    </message>
</context>
<context>
    <name>TournamentOpponentCard</name>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>TournamentScreen</name>
    <message>
        <source>wins</source>
        <translation>zeges</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Ophalen</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Toernooi</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Zeges</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Vechten!</translation>
    </message>
</context>
<context>
    <name>Tournament_UI</name>
    <message>
        <source>Claimed</source>
        <translation>Geïnd</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Ophalen</translation>
    </message>
</context>
<context>
    <name>TutorialHints</name>
    <message>
        <source>Build your robot</source>
        <translation>Bouw je robot</translation>
    </message>
    <message>
        <source>Your first robot is still in pieces. Open the garage and put it together.</source>
        <translation>Je eerste robot ligt nog in stukken. Open de garage en zet hem in elkaar.</translation>
    </message>
    <message>
        <source>Open the garage</source>
        <translation>Open de garage</translation>
    </message>
    <message>
        <source>Start with the core</source>
        <translation>Begin met de kern</translation>
    </message>
    <message>
        <source>Every other part is mounted on the core. Tap the Core tab.</source>
        <translation>Alle andere onderdelen komen op de kern. Tik op het tabblad Kern.</translation>
    </message>
    <message>
        <source>Fit the core</source>
        <translation>Plaats de kern</translation>
    </message>
    <message>
        <source>Drag the core from the shelf onto the robot.</source>
        <translation>Sleep de kern van de plank op de robot.</translation>
    </message>
    <message>
        <source>Head, arms and legs</source>
        <translation>Hoofd, armen en benen</translation>
    </message>
    <message>
        <source>Fit one of each. Tap the Head, Arms and Legs tabs in turn.</source>
        <translation>Plaats er van elk een. Tik om de beurt op de tabbladen Hoofd, Armen en Benen.</translation>
    </message>
    <message>
        <source>Drag it on</source>
        <translation>Sleep het erop</translation>
    </message>
    <message>
        <source>Drag the part from the shelf onto the robot.</source>
        <translation>Sleep het onderdeel van de plank op de robot.</translation>
    </message>
    <message>
        <source>Arm your robot</source>
        <translation>Bewapen je robot</translation>
    </message>
    <message>
        <source>A robot without a weapon only pushes. Tap the Weapons tab.</source>
        <translation>Een robot zonder wapen kan alleen duwen. Tik op het tabblad Wapens.</translation>
    </message>
    <message>
        <source>Into a hand</source>
        <translation>In een hand</translation>
    </message>
    <message>
        <source>Drag the weapon from the shelf onto one of the hands.</source>
        <translation>Sleep het wapen van de plank op een van de handen.</translation>
    </message>
    <message>
        <source>A chip for a special move</source>
        <translation>Chip voor een speciale zet</translation>
    </message>
    <message>
        <source>Chips give your robot a move of its own. Tap the Chips tab.</source>
        <translation>Chips geven je robot een eigen beweging. Tik op het tabblad Chips.</translation>
    </message>
    <message>
        <source>Slot it in</source>
        <translation>Steek hem erin</translation>
    </message>
    <message>
        <source>Drag the chip from the shelf into the head&apos;s chip slot.</source>
        <translation>Sleep de chip van de plank in het chipvak van het hoofd.</translation>
    </message>
    <message>
        <source>Ready to roll</source>
        <translation>Klaar voor de start</translation>
    </message>
    <message>
        <source>Try your robot out on the testing ground. Tap Test run.</source>
        <translation>Probeer je robot uit op het proefterrein. Tik op Testrit.</translation>
    </message>
    <message>
        <source>Into the arena</source>
        <translation>De arena in</translation>
    </message>
    <message>
        <source>Every third win brings a crate of parts. Tap Fight!</source>
        <translation>Elke derde zege levert een kist met onderdelen op. Tik op Vechten!</translation>
    </message>
    <message>
        <source>Your first crate</source>
        <translation>Je eerste kist</translation>
    </message>
    <message>
        <source>Your third win brought you a crate. Tap it in your rack.</source>
        <translation>Je derde zege leverde een kist op. Tik erop in je rek.</translation>
    </message>
    <message>
        <source>Unlock it</source>
        <translation>Ontgrendel hem</translation>
    </message>
    <message>
        <source>Crates take a while to open. Start the unlock.</source>
        <translation>Kisten hebben even tijd nodig om open te gaan. Start het ontgrendelen.</translation>
    </message>
    <message>
        <source>No need to wait</source>
        <translation>Niet nodig om te wachten</translation>
    </message>
    <message>
        <source>Open it at once with gems. This first time, none are taken.</source>
        <translation>Open hem meteen met edelstenen. Deze eerste keer kost het niets.</translation>
    </message>
    <message>
        <source>The shop</source>
        <translation>De winkel</translation>
    </message>
    <message>
        <source>There is a free crate waiting for you in the shop.</source>
        <translation>Er wacht een gratis kist op je in de winkel.</translation>
    </message>
    <message>
        <source>A free crate</source>
        <translation>Een gratis kist</translation>
    </message>
    <message>
        <source>The shop gives a crate away every few hours. Tap it to open this one.</source>
        <translation>De winkel geeft om de paar uur een kist weg. Tik erop om deze te openen.</translation>
    </message>
    <message>
        <source>New parts</source>
        <translation>Nieuwe onderdelen</translation>
    </message>
    <message>
        <source>Your crates filled the garage. Go and see what you got.</source>
        <translation>Je kisten hebben de garage gevuld. Ga kijken wat je hebt gekregen.</translation>
    </message>
    <message>
        <source>Better parts</source>
        <translation>Betere onderdelen</translation>
    </message>
    <message>
        <source>Open a tab to see the parts of that kind.</source>
        <translation>Open een tabblad om de onderdelen van die soort te zien.</translation>
    </message>
    <message>
        <source>The championship</source>
        <translation>Het kampioenschap</translation>
    </message>
    <message>
        <source>Now fight for a place in your tier. Tap Championship.</source>
        <translation>Vecht nu voor een plaats in je klasse. Tik op Kampioenschap.</translation>
    </message>
    <message>
        <source>Fit and fuse</source>
        <translation>Plaatsen en versmelten</translation>
    </message>
    <message>
        <source>Drag a part into a slot to fit it. Drag a spare onto the panel at the right to fuse it in.</source>
        <translation>Sleep een onderdeel in een vak om het te plaatsen. Sleep een reserve op het paneel rechts om het te versmelten.</translation>
    </message>
    <message>
        <source>A championship series</source>
        <translation>Een kampioenschapsreeks</translation>
    </message>
    <message>
        <source>Fight the series through. Your wins decide your place in the tier.</source>
        <translation>Vecht de reeks uit. Je zeges bepalen je plaats in de klasse.</translation>
    </message>
    <message>
        <source>Your standing</source>
        <translation>Je positie</translation>
    </message>
    <message>
        <source>Here is how your tier stands. Open the tier map to see the road ahead.</source>
        <translation>Zo staat je klasse ervoor. Open de klassenkaart om de weg vooruit te zien.</translation>
    </message>
    <message>
        <source>The tier map</source>
        <translation>De klassenkaart</translation>
    </message>
    <message>
        <source>Win series to climb the tiers. Bosses wait along the way.</source>
        <translation>Win reeksen om door de klassen te klimmen. Onderweg wachten bazen.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Begrepen</translation>
    </message>
    <message>
        <source>You are ready</source>
        <translation>Je bent er klaar voor</translation>
    </message>
    <message>
        <source>That is all there is to learn. Good luck in the arena!</source>
        <translation>Meer valt er niet te leren. Succes in de arena!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>Aan de slag</translation>
    </message>
</context>
<context>
    <name>UGEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>Overwinning</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Nederlaag</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>Competitierang</translation>
    </message>
    <message>
        <source>League gold</source>
        <translation>Competitiegoud</translation>
    </message>
    <message>
        <source>Win the next one to climb again</source>
        <translation>Win de volgende om weer te klimmen</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hoofdmenu</translation>
    </message>
    <message>
        <source>New belt holder!</source>
        <translation>Nieuwe gordelhouder!</translation>
    </message>
    <message>
        <source>Title reward</source>
        <translation>Titelbeloning</translation>
    </message>
    <message>
        <source>The belt stays with its holder. Try again with another title shot</source>
        <translation>De gordel blijft bij zijn houder. Probeer het opnieuw met een andere titelkans</translation>
    </message>
</context>
<context>
    <name>UGLeagueScreen</name>
    <message>
        <source>Underground league</source>
        <translation>Ondergrondse competitie</translation>
    </message>
    <message>
        <source>Your rank</source>
        <translation>Jouw rang</translation>
    </message>
    <message>
        <source>Season rewards</source>
        <translation>Seizoensbeloningen</translation>
    </message>
    <message>
        <source>Past seasons</source>
        <translation>Vorige seizoenen</translation>
    </message>
    <message>
        <source>Legend board</source>
        <translation>Legendebord</translation>
    </message>
    <message>
        <source>Next opponent</source>
        <translation>Volgende tegenstander</translation>
    </message>
    <message>
        <source>Looking for an opponent...</source>
        <translation>Tegenstander zoeken...</translation>
    </message>
    <message>
        <source>A new opponent is drawn every five minutes</source>
        <translation>Elke vijf minuten wordt er een nieuwe tegenstander geloot</translation>
    </message>
    <message>
        <source>Skip opponent</source>
        <translation>Tegenstander overslaan</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>Seizoen eindigt over</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>Titelgevechten</translation>
    </message>
    <message>
        <source>Take a belt, and defend it</source>
        <translation>Win en houd een gordel</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Vechten!</translation>
    </message>
    <message>
        <source>No opponent</source>
        <translation>Geen tegenstander</translation>
    </message>
    <message>
        <source>That opponent&apos;s robots could not be loaded. Another one is on the way.</source>
        <translation>De robots van die tegenstander konden niet worden geladen. Er is een andere onderweg.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>When the season ends, your rank pays:</source>
        <translation>Als het seizoen eindigt, levert je rang op:</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Draw a new opponent for this fight?</source>
        <translation>Een nieuwe tegenstander loten voor dit gevecht?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>Niet genoeg goud</translation>
    </message>
    <message>
        <source>A skip costs more gold than you have. Skip with gems instead?</source>
        <translation>Overslaan kost meer goud dan je hebt. Overslaan met edelstenen?</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>Seizoen voorbij</translation>
    </message>
    <message>
        <source>Your last rank</source>
        <translation>Je laatste rang</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Your reward</source>
        <translation>Je beloning</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>A new season</source>
        <translation>Een nieuw seizoen</translation>
    </message>
    <message>
        <source>Everyone starts again from the first rank. Climb as far as you can before the month is out!</source>
        <translation>Iedereen begint weer bij de eerste rang. Klim zo ver je kunt voordat de maand om is!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>The underground</source>
        <translation>De onderwereld</translation>
    </message>
    <message>
        <source>A door has opened</source>
        <translation>Er is een deur opengegaan</translation>
    </message>
    <message>
        <source>Your climb has been noticed. Below the arenas, pilots fight by their own rules.</source>
        <translation>Je klim is opgemerkt. Onder de arena&apos;s vechten piloten volgens hun eigen regels.</translation>
    </message>
    <message>
        <source>The league</source>
        <translation>De competitie</translation>
    </message>
    <message>
        <source>Win to earn crowns and climb fifty ranks to the legends. Each season pays by the rank you reach.</source>
        <translation>Win om kronen te verdienen en klim vijftig rangen naar de legendes. Elk seizoen betaalt uit naar de rang die je haalt.</translation>
    </message>
    <message>
        <source>Your start</source>
        <translation>Je start</translation>
    </message>
    <message>
        <source>Take a start crate with 50,000 gold, and build a robot for the underground.</source>
        <translation>Neem een startkist met 50,000 goud, en bouw een robot voor de onderwereld.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Enter the underground</source>
        <translation>Betreed de onderwereld</translation>
    </message>
</context>
<context>
    <name>UGLegendBoardScreen</name>
    <message>
        <source>Legend board</source>
        <translation>Legendebord</translation>
    </message>
</context>
<context>
    <name>UGRankWidget</name>
    <message>
        <source>Rank up!</source>
        <translation>Rang omhoog!</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchCard</name>
    <message>
        <source>Your belt</source>
        <translation>Jouw gordel</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>Houder</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Zeges</translation>
    </message>
    <message>
        <source>Defends</source>
        <translation>Verdedigd</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Reeks</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Uitdagen</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchScreen</name>
    <message>
        <source>Each defend pays</source>
        <translation>Elke verdediging levert op</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>Titelgevechten</translation>
    </message>
    <message>
        <source>Title rank</source>
        <translation>Titelrang</translation>
    </message>
    <message>
        <source>Title shots today</source>
        <translation>Titelkansen vandaag</translation>
    </message>
    <message>
        <source>Fetching the belts...</source>
        <translation>Gordels ophalen...</translation>
    </message>
    <message>
        <source>Fetching the holder&apos;s robots...</source>
        <translation>Robots van de houder ophalen...</translation>
    </message>
    <message>
        <source>No challenge</source>
        <translation>Geen uitdaging</translation>
    </message>
    <message>
        <source>The holder&apos;s robots could not be loaded. No shot was spent.</source>
        <translation>De robots van de houder konden niet worden geladen. Er is geen kans verbruikt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No shots left</source>
        <translation>Geen kansen meer</translation>
    </message>
    <message>
        <source>Your three title shots are spent for today. Refill them with gems?</source>
        <translation>Je drie titelkansen zijn voor vandaag op. Aanvullen met edelstenen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>Aanvullen</translation>
    </message>
    <message>
        <source>Belt history</source>
        <translation>Gordelgeschiedenis</translation>
    </message>
    <message>
        <source>No defends of this belt yet</source>
        <translation>Deze gordel is nog niet verdedigd</translation>
    </message>
    <message>
        <source>Belt defended!</source>
        <translation>Gordel verdedigd!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>Title rank up!</source>
        <translation>Titelrang omhoog!</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Voor</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Great!</source>
        <translation>Top!</translation>
    </message>
</context>
<context>
    <name>UnlockedPartsScreen</name>
    <message>
        <source>Collection</source>
        <translation>Collectie</translation>
    </message>
    <message>
        <source>Robot parts</source>
        <translation>Robotonderdelen</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Wapens</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>Hoofdcompetitie</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>Ondergronds</translation>
    </message>
</context>
<context>
    <name>clank</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>Krijg 5 robotonderdelen</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>Gewone kist</translation>
    </message>
    <message>
        <source>Get 8 Robot Parts</source>
        <translation>Krijg 8 robotonderdelen</translation>
    </message>
    <message>
        <source>Super Crate</source>
        <translation>Superkist</translation>
    </message>
    <message>
        <source>Get 4 Power Tuned Robot Parts</source>
        <translation>Krijg 4 opgevoerde robotonderdelen</translation>
    </message>
    <message>
        <source>Legendary Crate</source>
        <translation>Legendarische kist</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>Krijg 5 ondergrondse robotonderdelen</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>Ondergrondse kist</translation>
    </message>
    <message>
        <source>Get 8 Underground Robot Parts</source>
        <translation>Krijg 8 ondergrondse robotonderdelen</translation>
    </message>
    <message>
        <source>Super Underground Crate</source>
        <translation>Ondergrondse superkist</translation>
    </message>
    <message>
        <source>Get 7 Underground Robot Parts</source>
        <translation>Krijg 7 ondergrondse robotonderdelen</translation>
    </message>
    <message>
        <source>Underground Legendary Crate</source>
        <translation>Ondergrondse legendarische kist</translation>
    </message>
    <message>
        <source>Duel Master</source>
        <translation>Duelmeester</translation>
    </message>
    <message>
        <source>Tag Team Champion</source>
        <translation>Tagteamkampioen</translation>
    </message>
    <message>
        <source>Ultimate Warhulks</source>
        <translation>Ultieme strijdkolossen</translation>
    </message>
    <message>
        <source>Practice target</source>
        <translation>Oefendoel</translation>
    </message>
    <message>
        <source>Win 6 times to get promoted instantly!</source>
        <translation>Win 6 keer voor directe promotie!</translation>
    </message>
    <message>
        <source>Win 14 times to get promoted instantly!</source>
        <translation>Win 14 keer voor directe promotie!</translation>
    </message>
    <message>
        <source>Win 9 times to get promoted instantly!</source>
        <translation>Win 9 keer voor directe promotie!</translation>
    </message>
    <message>
        <source>Core Crate</source>
        <translation>Kernkist</translation>
    </message>
    <message>
        <source>Weapon Crate</source>
        <translation>Wapenkist</translation>
    </message>
    <message>
        <source>Chip Crate</source>
        <translation>Chipkist</translation>
    </message>
    <message>
        <source>Tournament Crate</source>
        <translation>Toernooikist</translation>
    </message>
    <message>
        <source>Super Giant Crate</source>
        <translation>Superreuzenkist</translation>
    </message>
    <message>
        <source>Giant Crate</source>
        <translation>Reuzenkist</translation>
    </message>
    <message>
        <source>Underground Mini Crate</source>
        <translation>Ondergrondse minikist</translation>
    </message>
    <message>
        <source>Underground Super Giant Crate</source>
        <translation>Ondergrondse superreuzenkist</translation>
    </message>
    <message>
        <source>Underground Giant Crate</source>
        <translation>Ondergrondse reuzenkist</translation>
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
        <translation>Linkerhand</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>Rechterhand</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Linkerschouder</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Rechterschouder</translation>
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
        <translation>Vechtersbaas</translation>
    </message>
    <message>
        <source>Melee weapons hit harder.</source>
        <translation>Slagwapens raken harder.</translation>
    </message>
    <message>
        <source>Marksman</source>
        <translation>Scherpschutter</translation>
    </message>
    <message>
        <source>Ranged weapons hit harder.</source>
        <translation>Afstandswapens raken harder.</translation>
    </message>
    <message>
        <source>Hard Head</source>
        <translation>Harde kop</translation>
    </message>
    <message>
        <source>Heads have more HP.</source>
        <translation>Hoofden hebben meer HP.</translation>
    </message>
    <message>
        <source>Iron Heart</source>
        <translation>IJzeren hart</translation>
    </message>
    <message>
        <source>Cores have more HP.</source>
        <translation>Kernen hebben meer HP.</translation>
    </message>
    <message>
        <source>Strong Arm</source>
        <translation>Sterke arm</translation>
    </message>
    <message>
        <source>Arms have more HP.</source>
        <translation>Armen hebben meer HP.</translation>
    </message>
    <message>
        <source>Firm Footing</source>
        <translation>Vaste voet</translation>
    </message>
    <message>
        <source>Legs have more HP.</source>
        <translation>Benen hebben meer HP.</translation>
    </message>
    <message>
        <source>Prize Money</source>
        <translation>Prijzengeld</translation>
    </message>
    <message>
        <source>Earn extra coins whenever you gain some.</source>
        <translation>Verdien extra munten telkens als je er krijgt.</translation>
    </message>
    <message>
        <source>Prospector</source>
        <translation>Goudzoeker</translation>
    </message>
    <message>
        <source>Earn extra gems whenever you gain some.</source>
        <translation>Verdien extra edelstenen telkens als je er krijgt.</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Monteur</translation>
    </message>
    <message>
        <source>Fusing gives parts more EXP.</source>
        <translation>Versmelten geeft onderdelen meer EXP.</translation>
    </message>
    <message>
        <source>Overcharge</source>
        <translation>Overlading</translation>
    </message>
    <message>
        <source>Cores supply more energy.</source>
        <translation>Kernen leveren meer energie.</translation>
    </message>
    <message>
        <source>Lucky Find</source>
        <translation>Geluksvondst</translation>
    </message>
    <message>
        <source>A better chance of winning a Super Crate.</source>
        <translation>Een grotere kans om een superkist te winnen.</translation>
    </message>
    <message>
        <source>Keen Eye</source>
        <translation>Scherp oog</translation>
    </message>
    <message>
        <source>A chance that a part from a crate has an extra star.</source>
        <translation>Een kans dat een onderdeel uit een kist een extra ster heeft.</translation>
    </message>
    <message>
        <source>Crusher</source>
        <translation>Verpletteraar</translation>
    </message>
    <message>
        <source>Blunt weapons hit harder.</source>
        <translation>Stompe wapens raken harder.</translation>
    </message>
    <message>
        <source>Blademaster</source>
        <translation>Zwaardmeester</translation>
    </message>
    <message>
        <source>Slashing weapons hit harder.</source>
        <translation>Snijwapens raken harder.</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Lansier</translation>
    </message>
    <message>
        <source>Piercing weapons hit harder.</source>
        <translation>Stekende wapens raken harder.</translation>
    </message>
    <message>
        <source>Whirlwind</source>
        <translation>Wervelwind</translation>
    </message>
    <message>
        <source>Spinners hit harder.</source>
        <translation>Draaiwapens raken harder.</translation>
    </message>
    <message>
        <source>Rocketeer</source>
        <translation>Raketier</translation>
    </message>
    <message>
        <source>Missiles hit harder.</source>
        <translation>Raketten raken harder.</translation>
    </message>
    <message>
        <source>Live Wire</source>
        <translation>Stroomdraad</translation>
    </message>
    <message>
        <source>Energy weapons hit harder.</source>
        <translation>Energiewapens raken harder.</translation>
    </message>
    <message>
        <source>The top tier: beat the champion here</source>
        <translation>De hoogste klasse: versla hier de kampioen</translation>
    </message>
    <message>
        <source>Reincarnate to climb again, one mastery level up</source>
        <translation>Word herboren om opnieuw te klimmen, één meesterschapsniveau hoger</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Joining a room</source>
        <translation>Een kamer binnengaan</translation>
    </message>
    <message>
        <source>In a room</source>
        <translation>In een kamer</translation>
    </message>
    <message>
        <source>Leaving the room</source>
        <translation>Kamer verlaten</translation>
    </message>
    <message>
        <source>Going offline</source>
        <translation>Verbinding verbreken</translation>
    </message>
</context>
<context>
    <name>clank::EmailKeyboardUpdate</name>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>clank::MailNameKeyboardUpdate</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
</context>
<context>
    <name>clank::PlayerRenameUI</name>
    <message>
        <source>Pilot name</source>
        <translation>Pilotennaam</translation>
    </message>
</context>
<context>
    <name>clank::RobotRenameUI</name>
    <message>
        <source>Robot name</source>
        <translation>Robotnaam</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>No Tuning</source>
        <translation>Geen afstelling</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Knockback</source>
        <translation>Terugslag</translation>
    </message>
    <message>
        <source>Spinner Damage</source>
        <translation>Draaiwapenschade</translation>
    </message>
    <message>
        <source>Blunt Damage</source>
        <translation>Stompe schade</translation>
    </message>
    <message>
        <source>Slash Damage</source>
        <translation>Snijschade</translation>
    </message>
    <message>
        <source>Missile Damage</source>
        <translation>Raketschade</translation>
    </message>
    <message>
        <source>All Damage</source>
        <translation>Alle schade</translation>
    </message>
    <message>
        <source>Elemental Damage</source>
        <translation>Elementschade</translation>
    </message>
    <message>
        <source>Head HP</source>
        <translation>Hoofd-HP</translation>
    </message>
    <message>
        <source>Core HP</source>
        <translation>Kern-HP</translation>
    </message>
    <message>
        <source>Arm HP</source>
        <translation>Arm-HP</translation>
    </message>
    <message>
        <source>Leg HP</source>
        <translation>Been-HP</translation>
    </message>
    <message>
        <source>Pierce Damage</source>
        <translation>Steekschade</translation>
    </message>
    <message>
        <source>Energy Damage</source>
        <translation>Energieschade</translation>
    </message>
    <message>
        <source>Duel</source>
        <translation>Duel</translation>
    </message>
    <message>
        <source>3 vs 3</source>
        <translation>3 tegen 3</translation>
    </message>
    <message>
        <source>Tag Team</source>
        <translation>Tagteam</translation>
    </message>
    <message>
        <source>Giant Robot</source>
        <translation>Reuzenrobot</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Snijden</translation>
    </message>
    <message>
        <source>Blunt</source>
        <translation>Stomp</translation>
    </message>
    <message>
        <source>Spinner</source>
        <translation>Draaiwapen</translation>
    </message>
    <message>
        <source>Pierce</source>
        <translation>Steken</translation>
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
