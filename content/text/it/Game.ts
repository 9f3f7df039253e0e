<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AccountChoice</name>
    <message>
        <source>Build a giant robot. Send it into the ring.</source>
        <translation>Costruisci un robot gigante. Mandalo sul ring.</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Nuovo giocatore</translation>
    </message>
    <message>
        <source>I have an account code</source>
        <translation>Ho un codice account</translation>
    </message>
</context>
<context>
    <name>AccountPrompts</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Your account code</source>
        <translation>Il tuo codice account</translation>
    </message>
    <message>
        <source>Type it on another device to go on playing there. Keep it secret: whoever has it has your account.</source>
        <translation>Inseriscilo su un altro dispositivo per continuare a giocare lì. Tienilo segreto: chi lo possiede ha il tuo account.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keep your progress</source>
        <translation>Salva i tuoi progressi</translation>
    </message>
    <message>
        <source>Get an account code, and your robots are safe even if this device is lost.</source>
        <translation>Ottieni un codice account e i tuoi robot saranno al sicuro anche se perdi questo dispositivo.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Get a code</source>
        <translation>Ottieni un codice</translation>
    </message>
    <message>
        <source>Cloud save</source>
        <translation>Salvataggio online</translation>
    </message>
    <message>
        <source>Your progress goes to the cloud with the next save. This secret code brings it back on any device.</source>
        <translation>I tuoi progressi finiscono online al prossimo salvataggio. Questo codice segreto li recupera su qualsiasi dispositivo.</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Azzera partita</translation>
    </message>
    <message>
        <source>All your robots, parts, coins and gems will be lost, here and in the cloud. This cannot be undone.</source>
        <translation>Tutti i tuoi robot, pezzi, monete e gemme andranno persi, qui e online. Non si può tornare indietro.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Thank you, tester</source>
        <translation>Grazie, tester</translation>
    </message>
    <message>
        <source>The test is over. Start the game afresh with 3,000 gems.</source>
        <translation>Il test è finito. Ricomincia la partita con 3,000 gemme.</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Riscuoti</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Elimina account</translation>
    </message>
    <message>
        <source>Your account and all its progress will be marked for deletion.</source>
        <translation>Il tuo account e tutti i suoi progressi saranno segnati per l&apos;eliminazione.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Do you want to keep it after all?</source>
        <translation>Il tuo account è segnato per l&apos;eliminazione. Vuoi tenerlo, dopotutto?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Tienilo</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Until it is gone you can take that back here.</source>
        <translation>Il tuo account è segnato per l&apos;eliminazione. Finché non sparisce, puoi ripensarci qui.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Bentornato</translation>
    </message>
    <message>
        <source>Your account will not be deleted.</source>
        <translation>Il tuo account non sarà eliminato.</translation>
    </message>
</context>
<context>
    <name>AchievementBanner</name>
    <message>
        <source>Achievement unlocked</source>
        <translation>Obiettivo sbloccato</translation>
    </message>
</context>
<context>
    <name>AchievementList</name>
    <message>
        <source>Achievements</source>
        <translation>Obiettivi</translation>
    </message>
</context>
<context>
    <name>AdStandIn</name>
    <message>
        <source>Rewarded ad</source>
        <translation>Pubblicità con premio</translation>
    </message>
    <message>
        <source>Ad stand-in</source>
        <translation>Pubblicità fittizia</translation>
    </message>
    <message>
        <source>No ad network is built into this game. This is a placeholder: nothing is shown to you from outside, and nothing is tracked.</source>
        <translation>In questo gioco non c&apos;è nessun circuito pubblicitario. Questo è solo un segnaposto: non ti viene mostrato nulla dall&apos;esterno e non viene tracciato nulla.</translation>
    </message>
    <message>
        <source>The reward comes when the countdown ends.</source>
        <translation>Il premio arriva alla fine del conto alla rovescia.</translation>
    </message>
    <message>
        <source>The game goes on when the countdown ends.</source>
        <translation>Il gioco riprende alla fine del conto alla rovescia.</translation>
    </message>
    <message>
        <source>Skip, no reward</source>
        <translation>Salta, niente premio</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
</context>
<context>
    <name>AllPartInfoUI_Screen</name>
    <message>
        <source>Head</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Nucleo</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Spalla destra</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Spalla sinistra</translation>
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
        <translation>Braccia</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Gambe</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>Mano destra</translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation>Mano sinistra</translation>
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
        <translation>Nessuna descrizione</translation>
    </message>
</context>
<context>
    <name>BodySlot</name>
    <message>
        <source>Drag here</source>
        <translation>Trascina qui</translation>
    </message>
</context>
<context>
    <name>BossStatus</name>
    <message>
        <source>The Colossus</source>
        <translation>Il Colosso</translation>
    </message>
</context>
<context>
    <name>BuildUpdateScreen</name>
    <message>
        <source>New version</source>
        <translation>Nuova versione</translation>
    </message>
    <message>
        <source>A newer version of the game is out.</source>
        <translation>È uscita una nuova versione del gioco.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Qualcosa è andato storto</translation>
    </message>
    <message>
        <source>Would you mail us a report? You can read it before you send it.</source>
        <translation>Ci mandi un rapporto per email? Puoi leggerlo prima di inviarlo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Write the mail</source>
        <translation>Scrivi l&apos;email</translation>
    </message>
</context>
<context>
    <name>CPlayerData</name>
    <message>
        <source>Very Slow</source>
        <translation>Molto lento</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrato</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Molto veloce</translation>
    </message>
</context>
<context>
    <name>ChampionshipDisplay</name>
    <message>
        <source>Wins</source>
        <translation>Vittorie</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Incontro</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Domination</source>
        <translation>Dominio</translation>
    </message>
</context>
<context>
    <name>ChampionshipScreen</name>
    <message>
        <source>Championship</source>
        <translation>Campionato</translation>
    </message>
    <message>
        <source>This round</source>
        <translation>Questo turno</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilota</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vittorie</translation>
    </message>
    <message>
        <source>Your tier</source>
        <translation>La tua fascia</translation>
    </message>
    <message>
        <source>Next tier</source>
        <translation>Fascia successiva</translation>
    </message>
    <message>
        <source>Top tier</source>
        <translation>Fascia massima</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>Il turno finisce tra</translation>
    </message>
    <message>
        <source>Round over! Open again to collect</source>
        <translation>Turno finito! Riapri per riscuotere</translation>
    </message>
    <message>
        <source>Prizes of your tier</source>
        <translation>Premi della tua fascia</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1°</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>2° - 3°</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>4° - 10°</translation>
    </message>
    <message>
        <source>11th - 15th</source>
        <translation>11° - 15°</translation>
    </message>
    <message>
        <source>Tier map</source>
        <translation>Mappa delle fasce</translation>
    </message>
    <message>
        <source>Reincarnate</source>
        <translation>Reincarnati</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Combatti!</translation>
    </message>
    <message>
        <source>Start again from tier 1 at a higher mastery level, with tougher rivals and bigger prizes.</source>
        <translation>Riparti dalla fascia 1 con un livello di maestria più alto, rivali più duri e premi più ricchi.</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Non ancora</translation>
    </message>
    <message>
        <source>Mastery level</source>
        <translation>Livello di maestria</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Turno finito</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>Il tuo posto</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>Promozione immediata!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Riscuoti</translation>
    </message>
</context>
<context>
    <name>CloudSyncResetScreen</name>
    <message>
        <source>Load cloud save</source>
        <translation>Carica salvataggio</translation>
    </message>
    <message>
        <source>Something missing? Restart the menu, or replace the progress on this device with your cloud save.</source>
        <translation>Manca qualcosa? Riavvia il menu, oppure sostituisci i progressi su questo dispositivo con il salvataggio online.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>Caricamento del salvataggio</translation>
    </message>
</context>
<context>
    <name>ColorSliderScreen</name>
    <message>
        <source>Overall</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Nucleo</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Braccio</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Gamba</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primaria</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secondaria</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CrateBox</name>
    <message>
        <source>Tap to Open</source>
        <translation>Tocca per aprire</translation>
    </message>
</context>
<context>
    <name>CrateBoxShopScreen</name>
    <message>
        <source>Buy a crate</source>
        <translation>Compra una cassa</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>Cassa sotterranea</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>Cassa normale</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>5 pezzi di robot sotterranei</translation>
    </message>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 pezzi di robot</translation>
    </message>
</context>
<context>
    <name>CrateBoxUnlockScreen</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 pezzi di robot</translation>
    </message>
    <message>
        <source>Start unlocking</source>
        <translation>Inizia a sbloccare</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>Guarda una pubblicità</translation>
    </message>
    <message>
        <source>- 30 min</source>
        <translation>- 30 min</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Apri ora</translation>
    </message>
    <message>
        <source>Another crate is unlocking. Open this one now, or wait your turn.</source>
        <translation>Si sta già sbloccando un&apos;altra cassa. Apri subito questa o aspetta il tuo turno.</translation>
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
        <translation>Apertura immediata</translation>
    </message>
    <message>
        <source>Win quick fights to earn crates</source>
        <translation>Vinci combattimenti rapidi per ottenere casse</translation>
    </message>
</context>
<context>
    <name>CrateSlot</name>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
</context>
<context>
    <name>DevScreen</name>
    <message>
        <source>Links</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Fan group</source>
        <translation>Gruppo di fan</translation>
    </message>
    <message>
        <source>Chat with other pilots</source>
        <translation>Chatta con altri piloti</translation>
    </message>
    <message>
        <source>Another game of ours</source>
        <translation>Un altro nostro gioco</translation>
    </message>
    <message>
        <source>And one more</source>
        <translation>E un altro ancora</translation>
    </message>
</context>
<context>
    <name>FightClubEntry</name>
    <message>
        <source>Fight club</source>
        <translation>Fight club</translation>
    </message>
    <message>
        <source>Today: single duel</source>
        <translation>Oggi: duello singolo</translation>
    </message>
    <message>
        <source>Today: three against three</source>
        <translation>Oggi: tre contro tre</translation>
    </message>
    <message>
        <source>Today: tag team</source>
        <translation>Oggi: a coppie</translation>
    </message>
    <message>
        <source>Today: giant robot</source>
        <translation>Oggi: robot gigante</translation>
    </message>
    <message>
        <source>streak</source>
        <translation>serie</translation>
    </message>
</context>
<context>
    <name>FightClubPanel</name>
    <message>
        <source>Fight club</source>
        <translation>Fight club</translation>
    </message>
    <message>
        <source>Not enough gold for a fight. Pay with gems instead?</source>
        <translation>Non hai abbastanza oro per un combattimento. Paghi in gemme?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Pay with gems</source>
        <translation>Paga in gemme</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Your opponent steps into the ring</source>
        <translation>Il tuo avversario sale sul ring</translation>
    </message>
    <message>
        <source>The opponent&apos;s robots could not be fetched. Nothing was paid. Try again in a moment.</source>
        <translation>Non è stato possibile recuperare i robot dell&apos;avversario. Non hai pagato nulla. Riprova tra poco.</translation>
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
        <translation>Fight club</translation>
    </message>
    <message>
        <source>Today&apos;s fight</source>
        <translation>Combattimento del giorno</translation>
    </message>
    <message>
        <source>The kind of fight changes every day.</source>
        <translation>Il tipo di combattimento cambia ogni giorno.</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>Serie di vittorie</translation>
    </message>
    <message>
        <source>Next win</source>
        <translation>Prossima vittoria</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>Una cassa ogni tre vittorie</translation>
    </message>
    <message>
        <source>The longer your streak, the more a win pays. A loss ends it.</source>
        <translation>Più lunga è la serie, più rende una vittoria. Una sconfitta la interrompe.</translation>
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
        <translation>Compagno</translation>
    </message>
    <message>
        <source>Tap to start</source>
        <translation>Tocca per iniziare</translation>
    </message>
    <message>
        <source>Tap a robot to send it in</source>
        <translation>Tocca un robot per mandarlo in campo</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Abbandona</translation>
    </message>
</context>
<context>
    <name>FightInviteScreens</name>
    <message>
        <source>Fight invitation</source>
        <translation>Invito a combattere</translation>
    </message>
    <message>
        <source>challenges you to a fight!</source>
        <translation>ti sfida a combattere!</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Combatti!</translation>
    </message>
    <message>
        <source>Joining the fight...</source>
        <translation>Ingresso nel combattimento...</translation>
    </message>
    <message>
        <source>Fight ended</source>
        <translation>Combattimento finito</translation>
    </message>
    <message>
        <source>Your opponent left the fight.</source>
        <translation>Il tuo avversario ha lasciato il combattimento.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Challenge sent</source>
        <translation>Sfida inviata</translation>
    </message>
    <message>
        <source>Waiting for an answer...</source>
        <translation>In attesa di risposta...</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Ritira</translation>
    </message>
</context>
<context>
    <name>FriendRow</name>
    <message>
        <source>Request sent</source>
        <translation>Richiesta inviata</translation>
    </message>
</context>
<context>
    <name>FriendScreen</name>
    <message>
        <source>Friends</source>
        <translation>Amici</translation>
    </message>
    <message>
        <source>No friends yet. Find a pilot by name, and send a friend request.</source>
        <translation>Ancora nessun amico. Cerca un pilota per nome e mandagli una richiesta di amicizia.</translation>
    </message>
    <message>
        <source>Find a pilot</source>
        <translation>Cerca un pilota</translation>
    </message>
    <message>
        <source>Type a name</source>
        <translation>Scrivi un nome</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>Nobody has that name.</source>
        <translation>Nessuno ha questo nome.</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Invia richiesta</translation>
    </message>
    <message>
        <source>Request sent!</source>
        <translation>Richiesta inviata!</translation>
    </message>
    <message>
        <source>Friend request</source>
        <translation>Richiesta di amicizia</translation>
    </message>
    <message>
        <source>wants to be your friend.</source>
        <translation>vuole essere tuo amico.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Remove friend</source>
        <translation>Rimuovi amico</translation>
    </message>
    <message>
        <source>will no longer be your friend.</source>
        <translation>non sarà più tuo amico.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Tieni</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Loading friends...</source>
        <translation>Caricamento amici...</translation>
    </message>
</context>
<context>
    <name>FriendSearchKeyboard</name>
    <message>
        <source>Pilot name</source>
        <translation>Nome del pilota</translation>
    </message>
</context>
<context>
    <name>GDPR_Screen</name>
    <message>
        <source>Your data</source>
        <translation>I tuoi dati</translation>
    </message>
    <message>
        <source>May the ads in this game use data about your device to suit you better? You get ads either way, and you can read how we handle data.</source>
        <translation>Le pubblicità di questo gioco possono usare dati sul tuo dispositivo per essere più adatte a te? Le pubblicità ci sono comunque, e puoi leggere come trattiamo i dati.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privacy</translation>
    </message>
</context>
<context>
    <name>GameServiceSheet</name>
    <message>
        <source>Game service</source>
        <translation>Servizio di gioco</translation>
    </message>
    <message>
        <source>Sign in to keep your achievements and take your progress to another device.</source>
        <translation>Accedi per conservare i tuoi obiettivi e portare i progressi su un altro dispositivo.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>Garage</name>
    <message>
        <source>Missle</source>
        <extracomment>Missile</extracomment>
        <translation>Missile</translation>
    </message>
    <message>
        <source>EnergyWeapon</source>
        <extracomment>Energy Weapon</extracomment>
        <translation>Arma a energia</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Coins</extracomment>
        <translation>Monete</translation>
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
        <translation>Serve una testa migliore</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>No spare parts of this kind.</source>
        <translation>Nessun pezzo di ricambio di questo tipo.</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Nucleo</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>Braccia</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Gambe</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Armi</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>Every robot starts with a core.</source>
        <translation>Ogni robot parte da un nucleo.</translation>
    </message>
    <message>
        <source>Fit a core</source>
        <translation>Monta un nucleo</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Vernice</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collezione</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Test run</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Needs a head</source>
        <translation>Serve una testa</translation>
    </message>
    <message>
        <source>Quick fuse</source>
        <translation>Fusione rapida</translation>
    </message>
    <message>
        <source>Drop here to fuse</source>
        <translation>Rilascia qui per fondere</translation>
    </message>
    <message>
        <source>Quick sell</source>
        <translation>Vendita rapida</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attacco</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>PS</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Salvage</source>
        <translation>Recupero</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to sell. Locked parts are safe.</source>
        <translation>Tocca qui sotto i pezzi che vuoi vendere. I pezzi bloccati sono al sicuro.</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vendi</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to use up to level this one.</source>
        <translation>Tocca qui sotto i pezzi da consumare per far salire di livello questo.</translation>
    </message>
    <message>
        <source>Fuse</source>
        <translation>Fondi</translation>
    </message>
    <message>
        <source>Core needed</source>
        <translation>Serve un nucleo</translation>
    </message>
    <message>
        <source>Fit a core first. Every other part is mounted on it.</source>
        <translation>Prima monta un nucleo. Tutti gli altri pezzi si montano su di esso.</translation>
    </message>
    <message>
        <source>Arms needed</source>
        <translation>Servono le braccia</translation>
    </message>
    <message>
        <source>Fit arms first. They carry the weapons.</source>
        <translation>Prima monta le braccia. Sono loro a portare le armi.</translation>
    </message>
    <message>
        <source>Head needed</source>
        <translation>Serve una testa</translation>
    </message>
    <message>
        <source>Fit a head first. It holds the chips.</source>
        <translation>Prima monta una testa. È lei a portare i chip.</translation>
    </message>
    <message>
        <source>Wrong mount</source>
        <translation>Attacco sbagliato</translation>
    </message>
    <message>
        <source>This weapon does not fit there.</source>
        <translation>Quest&apos;arma non si monta lì.</translation>
    </message>
    <message>
        <source>Not enough energy</source>
        <translation>Energia insufficiente</translation>
    </message>
    <message>
        <source>The core cannot power this part. Take something off, or fit a stronger core.</source>
        <translation>Il nucleo non riesce ad alimentare questo pezzo. Togli qualcosa o monta un nucleo più potente.</translation>
    </message>
    <message>
        <source>Remove the core?</source>
        <translation>Togliere il nucleo?</translation>
    </message>
    <message>
        <source>Every part comes off the robot and goes back to your inventory.</source>
        <translation>Tutti i pezzi si staccano dal robot e tornano nel tuo inventario.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Fuse your spares</source>
        <translation>Fondi i pezzi doppi</translation>
    </message>
    <message>
        <source>Tap a part, then drag a spare onto its panel to level it up. The spare is used up.</source>
        <translation>Tocca un pezzo, poi trascina un ricambio sul suo pannello per farlo salire di livello. Il ricambio viene consumato.</translation>
    </message>
    <message>
        <source>Not enough coins</source>
        <translation>Monete insufficienti</translation>
    </message>
    <message>
        <source>You are short of coins for this fuse. Pay in gems instead?</source>
        <translation>Non hai abbastanza monete per questa fusione. Paghi in gemme?</translation>
    </message>
</context>
<context>
    <name>GemPack</name>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
</context>
<context>
    <name>GlobalBoardScreen</name>
    <message>
        <source>Global ranking</source>
        <translation>Classifica mondiale</translation>
    </message>
    <message>
        <source>Best of the season</source>
        <translation>I migliori della stagione</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>Finisce tra</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>I tuoi punti</translation>
    </message>
    <message>
        <source>Beat players above you for more points</source>
        <translation>Batti i giocatori sopra di te per più punti</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Sfida in corso</translation>
    </message>
    <message>
        <source>A win pays</source>
        <translation>Una vittoria vale</translation>
    </message>
    <message>
        <source>No robots</source>
        <translation>Nessun robot</translation>
    </message>
    <message>
        <source>This player&apos;s robots could not be loaded. Try another player.</source>
        <translation>Non è stato possibile caricare i robot di questo giocatore. Provane un altro.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>Stagione finita</translation>
    </message>
    <message>
        <source>You finished</source>
        <translation>Hai chiuso</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Riscuoti</translation>
    </message>
</context>
<context>
    <name>ItemGainedUIScreen</name>
    <message>
        <source>Tap to open</source>
        <translation>Tocca per aprire</translation>
    </message>
    <message>
        <source>Tap to continue</source>
        <translation>Tocca per continuare</translation>
    </message>
    <message>
        <source>Collect all</source>
        <translation>Riscuoti tutto</translation>
    </message>
    <message>
        <source>You got</source>
        <translation>Hai ottenuto</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Riscuoti</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>Gemma</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Monete</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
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
        <translation>Da qui non si può scrivere l&apos;email. Scrivi a questo indirizzo:</translation>
    </message>
    <message>
        <source>Nothing here can open the page. Its address is:</source>
        <translation>Da qui non si può aprire la pagina. Il suo indirizzo è:</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>%1th</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1°</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>Nessun nucleo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Drag here</source>
        <translation>Trascina qui</translation>
    </message>
    <message>
        <source>Unlock: %1h</source>
        <translation>Sblocco: %1 h</translation>
    </message>
    <message>
        <source>%1h %2m %3s</source>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>Indirizzo email non valido</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Riscuoti</translation>
    </message>
    <message>
        <source>%1d %2h %3m %4s</source>
        <translation>%1 g %2 h %3 min %4 s</translation>
    </message>
    <message>
        <source>You are promoted to Tier %1</source>
        <translation>Sei promosso alla fascia %1</translation>
    </message>
    <message>
        <source>You didn&apos;t get promoted this time</source>
        <translation>Stavolta niente promozione</translation>
    </message>
    <message>
        <source>%1 Defeated</source>
        <translation>%1 sconfitti</translation>
    </message>
    <message>
        <source>%1 DEFEND</source>
        <translation>%1 DIFESE</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>Posto %1</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>La tua squadra</translation>
    </message>
    <message>
        <source>Player entered the room: %1</source>
        <translation>Un pilota è entrato nella stanza: %1</translation>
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
        <translation>Iscriviti alle notizie del gioco e ricevi 500 gemme quando avrai confermato il tuo indirizzo.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Iscriviti</translation>
    </message>
    <message>
        <source>Thank you! Confirm the mail that we have sent you, and your gems will come.</source>
        <translation>Grazie! Conferma l&apos;email che ti abbiamo mandato e le gemme arriveranno.</translation>
    </message>
    <message>
        <source>How to claim</source>
        <translation>Come riscuoterle</translation>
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
        <translation>Fascia</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Negozio</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>Lega principale</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>Sotterraneo</translation>
    </message>
    <message>
        <source>Back to the surface</source>
        <translation>Torna in superficie</translation>
    </message>
    <message>
        <source>No rules down here</source>
        <translation>Niente regole quaggiù</translation>
    </message>
    <message>
        <source>Pilot skills</source>
        <translation>Abilità del pilota</translation>
    </message>
    <message>
        <source>Spend your skill points</source>
        <translation>Spendi i tuoi punti abilità</translation>
    </message>
    <message>
        <source>Testing ground</source>
        <translation>Campo prove</translation>
    </message>
    <message>
        <source>Try out your build</source>
        <translation>Prova il tuo robot</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Build your robot</source>
        <translation>Costruisci il tuo robot</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>Grado di lega</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>Finisce tra</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Lega</translation>
    </message>
    <message>
        <source>Fight for your rank</source>
        <translation>Lotta per il tuo grado</translation>
    </message>
    <message>
        <source>Tag team</source>
        <translation>A coppie</translation>
    </message>
    <message>
        <source>Two against two</source>
        <translation>Due contro due</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>Campionato</translation>
    </message>
    <message>
        <source>Climb the tiers</source>
        <translation>Scala le fasce</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>Scontro col boss</translation>
    </message>
    <message>
        <source>A boss has called you out</source>
        <translation>Un boss ti ha sfidato</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Torneo</translation>
    </message>
    <message>
        <source>How far can you get?</source>
        <translation>Fin dove arriverai?</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Combatti!</translation>
    </message>
    <message>
        <source>A quick one-on-one</source>
        <translation>Un rapido uno contro uno</translation>
    </message>
    <message>
        <source>Boss raid</source>
        <translation>Raid del boss</translation>
    </message>
    <message>
        <source>Three against a giant</source>
        <translation>Tre contro un gigante</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>Welcome, pilot</source>
        <translation>Benvenuto, pilota</translation>
    </message>
    <message>
        <source>What name should the crowd chant?</source>
        <translation>Quale nome deve gridare la folla?</translation>
    </message>
    <message>
        <source>Tap the pen to type one, or go on and we will make one up.</source>
        <translation>Tocca la penna per scriverne uno, oppure vai avanti e ne inventeremo uno noi.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>Joining room</source>
        <translation>Ingresso nella stanza</translation>
    </message>
    <message>
        <source>JoinRoom</source>
        <translation>Ingresso nella stanza</translation>
    </message>
    <message>
        <source>Room created</source>
        <translation>Stanza creata</translation>
    </message>
    <message>
        <source>Room entered, waiting for the opponent</source>
        <translation>Nella stanza, in attesa dell&apos;avversario</translation>
    </message>
    <message>
        <source>Room entered, fetching the robot data</source>
        <translation>Nella stanza, caricamento dei dati del robot</translation>
    </message>
    <message>
        <source>Player entered the room, fetching the robot data</source>
        <translation>Un pilota è entrato, caricamento dei dati del robot</translation>
    </message>
    <message>
        <source>Cannot find user robot data, leaving room</source>
        <translation>Dati del robot non trovati, uscita dalla stanza</translation>
    </message>
    <message>
        <source>Robot data loaded successfully. Waiting opponent to get ready</source>
        <translation>Dati del robot caricati. In attesa che l&apos;avversario sia pronto</translation>
    </message>
</context>
<context>
    <name>NoAdNotice</name>
    <message>
        <source>No ad yet</source>
        <translation>Nessuna pubblicità</translation>
    </message>
    <message>
        <source>No ad is ready to show just now. Try again in a moment.</source>
        <translation>Al momento non c&apos;è nessuna pubblicità pronta. Riprova tra poco.</translation>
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
        <translation>Nessun nucleo montato</translation>
    </message>
    <message>
        <source>A robot needs a core to fight. Fit one in the garage, then add limbs and weapons.</source>
        <translation>Un robot ha bisogno di un nucleo per combattere. Montane uno in garage, poi aggiungi arti e armi.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>To the garage</source>
        <translation>Al garage</translation>
    </message>
</context>
<context>
    <name>NoCrateSlotScreen</name>
    <message>
        <source>Crate rack full</source>
        <translation>Rastrelliera piena</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>Ogni posto della rastrelliera ha già una cassa. Aprine una prima di vincerne un&apos;altra.</translation>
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
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Nessuna connessione</translation>
    </message>
    <message>
        <source>The disk is full, so the game cannot save. Free some space on it and try again.</source>
        <translation>Il disco è pieno e il gioco non può salvare. Libera un po&apos; di spazio e riprova.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation>Impossibile raggiungere il server. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>NotEnoughGemScreen</name>
    <message>
        <source>Not enough gems</source>
        <translation>Gemme insufficienti</translation>
    </message>
    <message>
        <source>Watch a short ad for 10 free gems, or get more in the shop.</source>
        <translation>Guarda una breve pubblicità per 10 gemme gratis, oppure prendine altre al negozio.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Watch ad: +10</source>
        <translation>Guarda: +10</translation>
    </message>
    <message>
        <source>Get gems</source>
        <translation>Prendi gemme</translation>
    </message>
    <message>
        <source>Gems received</source>
        <translation>Gemme ricevute</translation>
    </message>
    <message>
        <source>Thank you for signing up to our newsletter!</source>
        <translation>Grazie per esserti iscritto alla newsletter!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Riscuoti</translation>
    </message>
</context>
<context>
    <name>NotEnoughMoneyScreen</name>
    <message>
        <source>Not enough coins</source>
        <translation>Monete insufficienti</translation>
    </message>
    <message>
        <source>Win fights and open crates to earn more coins.</source>
        <translation>Vinci combattimenti e apri casse per guadagnare più monete.</translation>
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
        <translation>Ignora</translation>
    </message>
</context>
<context>
    <name>NotificationViewer</name>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>Nessuna notifica</translation>
    </message>
</context>
<context>
    <name>OfferScreens</name>
    <message>
        <source>Instant crates, half price</source>
        <translation>Casse istantanee a metà prezzo</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, for good.</source>
        <translation>Apri ogni cassa appena la vinci, per sempre.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Gem deal</source>
        <translation>Affare gemme</translation>
    </message>
    <message>
        <source>A pile of gems for less than ever.</source>
        <translation>Una montagna di gemme a un prezzo mai visto.</translation>
    </message>
    <message>
        <source>Gems and a Legendary crate</source>
        <translation>Gemme e cassa leggendaria</translation>
    </message>
    <message>
        <source>Gems to spend and a Legendary crate to open at once.</source>
        <translation>Gemme da spendere e una cassa leggendaria da aprire subito.</translation>
    </message>
    <message>
        <source>Starter bundle</source>
        <translation>Pacchetto iniziale</translation>
    </message>
    <message>
        <source>Instant crates for good, and a Legendary crate to open now.</source>
        <translation>Casse istantanee per sempre e una cassa leggendaria da aprire ora.</translation>
    </message>
    <message>
        <source>Mountain of gems</source>
        <translation>Montagna di gemme</translation>
    </message>
    <message>
        <source>Ten thousand gems and a Legendary crate, at a price you won&apos;t see again.</source>
        <translation>Diecimila gemme e una cassa leggendaria, a un prezzo che non rivedrai.</translation>
    </message>
    <message>
        <source>Try instant crates</source>
        <translation>Prova le casse istantanee</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, free for one hour.</source>
        <translation>Apri ogni cassa appena la vinci, gratis per un&apos;ora.</translation>
    </message>
    <message>
        <source>Try it free</source>
        <translation>Provale gratis</translation>
    </message>
    <message>
        <source>A free Legendary crate</source>
        <translation>Una cassa leggendaria gratis</translation>
    </message>
    <message>
        <source>Watch a short video and open a Legendary crate.</source>
        <translation>Guarda un breve video e apri una cassa leggendaria.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Guarda</translation>
    </message>
    <message>
        <source>Need a hand?</source>
        <translation>Ti serve una mano?</translation>
    </message>
    <message>
        <source>Join our community chat and get help from other players and from us.</source>
        <translation>Entra nella chat della community e fatti aiutare dagli altri giocatori e da noi.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entra</translation>
    </message>
</context>
<context>
    <name>OnlineArena</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>Vittoria</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Sconfitta</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Rivincita</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>Torna al menu</translation>
    </message>
</context>
<context>
    <name>PartInfoScreen</name>
    <message>
        <source>Neutral: it has no element.</source>
        <translation>Neutro: non ha elementi.</translation>
    </message>
    <message>
        <source>Frost: its hits can chill an opponent and slow it down.</source>
        <translation>Gelo: i suoi colpi possono congelare l&apos;avversario e rallentarlo.</translation>
    </message>
    <message>
        <source>Burn: its hits can set an opponent alight for damage over time.</source>
        <translation>Fuoco: i suoi colpi possono incendiare l&apos;avversario e danneggiarlo nel tempo.</translation>
    </message>
    <message>
        <source>Shock: its hits can stun an opponent for a moment.</source>
        <translation>Scossa: i suoi colpi possono stordire l&apos;avversario per un attimo.</translation>
    </message>
</context>
<context>
    <name>PartSheet</name>
    <message>
        <source>HP</source>
        <translation>PS</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attacco</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Scudo</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Chip slots</source>
        <translation>Slot chip</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>Liv.</translation>
    </message>
</context>
<context>
    <name>PartUI_Button</name>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>Liv.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
</context>
<context>
    <name>PartUnlockedScreen</name>
    <message>
        <source>Part unlocked!</source>
        <translation>Pezzo sbloccato!</translation>
    </message>
    <message>
        <source>You can now find it in crates.</source>
        <translation>Ora puoi trovarlo nelle casse.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>PastResultScreen</name>
    <message>
        <source>Past seasons</source>
        <translation>Stagioni passate</translation>
    </message>
    <message>
        <source>Drag sideways for other years</source>
        <translation>Scorri di lato per gli altri anni</translation>
    </message>
</context>
<context>
    <name>PastResultYear</name>
    <message>
        <source>January</source>
        <translation>Gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dicembre</translation>
    </message>
</context>
<context>
    <name>PermissionPrompt</name>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Clankfray would like to send you notifications: reminders when a crate is ready or a reward waits.</source>
        <translation>Clankfray vorrebbe inviarti notifiche: promemoria quando una cassa è pronta o un premio ti aspetta.</translation>
    </message>
    <message>
        <source>Don&apos;t allow</source>
        <translation>Non consentire</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
</context>
<context>
    <name>PilotSkillScreen</name>
    <message>
        <source>Pilot skills</source>
        <translation>Abilità del pilota</translation>
    </message>
    <message>
        <source>Unlocks at mastery 5</source>
        <translation>Si sblocca a maestria 5</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>Punti abilità</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Livello massimo</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Potenzia</translation>
    </message>
    <message>
        <source>Reset skills</source>
        <translation>Azzera abilità</translation>
    </message>
    <message>
        <source>Take back every skill point you have spent?</source>
        <translation>Riprendere tutti i punti abilità che hai speso?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PlayerRenameUI</name>
    <message>
        <source>No name yet</source>
        <translation>Ancora senza nome</translation>
    </message>
</context>
<context>
    <name>QuickFightEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>Vittoria</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Sconfitta</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>Una cassa ogni tre vittorie</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>Serie di vittorie</translation>
    </message>
    <message>
        <source>Your win streak is over</source>
        <translation>La tua serie di vittorie è finita</translation>
    </message>
    <message>
        <source>New crate!</source>
        <translation>Nuova cassa!</translation>
    </message>
    <message>
        <source>Fight again</source>
        <translation>Rigioca</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principale</translation>
    </message>
    <message>
        <source>Not enough gold for another fight</source>
        <translation>Non hai abbastanza oro per un altro combattimento</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Crate rack full</source>
        <translation>Rastrelliera piena</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>Ogni posto della rastrelliera ha già una cassa. Aprine una prima di vincerne un&apos;altra.</translation>
    </message>
</context>
<context>
    <name>QuitScreen</name>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Leave the game? Your progress is saved.</source>
        <translation>Lasciare il gioco? I tuoi progressi sono salvati.</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Continua a giocare</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>Caricamento del salvataggio</translation>
    </message>
</context>
<context>
    <name>RankingRow</name>
    <message>
        <source>Fight</source>
        <translation>Combatti</translation>
    </message>
</context>
<context>
    <name>RateScreen</name>
    <message>
        <source>Rate the game</source>
        <translation>Valuta il gioco</translation>
    </message>
    <message>
        <source>Are you enjoying the fights?</source>
        <translation>Ti piacciono i combattimenti?</translation>
    </message>
    <message>
        <source>Not really</source>
        <translation>Non molto</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Sì!</translation>
    </message>
    <message>
        <source>Then tell the world! Rate us in the store and get gems as thanks.</source>
        <translation>Allora fallo sapere a tutti! Valutaci nello store e ricevi gemme in regalo.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Sorry to hear that. Tell us what we could do better, and we will read every word.</source>
        <translation>Ci dispiace. Dicci cosa potremmo fare meglio: leggeremo ogni parola.</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>Scrivici</translation>
    </message>
</context>
<context>
    <name>RecordAudioScreen</name>
    <message>
        <source>Voice clip</source>
        <translation>Clip vocale</translation>
    </message>
    <message>
        <source>Your voice clip is ready.</source>
        <translation>La tua clip vocale è pronta.</translation>
    </message>
    <message>
        <source>You have no voice clip yet.</source>
        <translation>Non hai ancora una clip vocale.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Preparati...</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Recording finished</source>
        <translation>Registrazione finita</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ascolta</translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Victory</source>
        <translation>Vittoria</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Sconfitta</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>RobotRenameUI</name>
    <message>
        <source>Name your robot</source>
        <translation>Dai un nome al robot</translation>
    </message>
</context>
<context>
    <name>RobotTotals</name>
    <message>
        <source>HP</source>
        <translation>PS</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attacco</translation>
    </message>
    <message>
        <source>Energy left</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
</context>
<context>
    <name>SelectionPanel</name>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SeriesEndScreen</name>
    <message>
        <source>Series over</source>
        <translation>Serie finita</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vittorie</translation>
    </message>
    <message>
        <source>Streak bonus</source>
        <translation>Bonus serie</translation>
    </message>
    <message>
        <source>Round total</source>
        <translation>Totale del turno</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Riscuoti</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>Promozione immediata!</translation>
    </message>
    <message>
        <source>You beat every rival of the round. Collect your promotion in the championship.</source>
        <translation>Hai battuto tutti i rivali del turno. Riscuoti la promozione nel campionato.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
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
        <translation>Messaggio</translation>
    </message>
</context>
<context>
    <name>Setting_UI</name>
    <message>
        <source>Show account code</source>
        <translation>Mostra codice account</translation>
    </message>
    <message>
        <source>Get an account code</source>
        <translation>Ottieni un codice account</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Sound and look</source>
        <translation>Audio e grafica</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>Bright lights</source>
        <translation>Luci intense</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Fights</source>
        <translation>Combattimenti</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Your robot walks and attacks by itself. You boost.</source>
        <translation>Il robot cammina e attacca da solo. Tu usi il boost.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>You move it, and you choose when to attack.</source>
        <translation>Lo muovi tu e scegli tu quando attaccare.</translation>
    </message>
    <message>
        <source>Auto fight</source>
        <translation>Combattimento auto</translation>
    </message>
    <message>
        <source>It even boosts by itself.</source>
        <translation>Usa perfino il boost da solo.</translation>
    </message>
    <message>
        <source>Show the fight display</source>
        <translation>Mostra l&apos;interfaccia di combattimento</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Save to the cloud</source>
        <translation>Salva online</translation>
    </message>
    <message>
        <source>Load cloud save</source>
        <translation>Carica salvataggio</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Restore purchases</source>
        <translation>Ripristina acquisti</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Azzera partita</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Elimina account</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Secret part</source>
        <translation>Pezzo segreto</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Licensed robot: 9 parts and 100,000 coins</source>
        <translation>Robot su licenza: 9 pezzi e 100,000 monete</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Negozio</translation>
    </message>
    <message>
        <source>Black market</source>
        <translation>Mercato nero</translation>
    </message>
    <message>
        <source>Special offer</source>
        <translation>Offerta speciale</translation>
    </message>
    <message>
        <source>Crates</source>
        <translation>Casse</translation>
    </message>
    <message>
        <source>Free crate</source>
        <translation>Cassa gratis</translation>
    </message>
    <message>
        <source>A gift from the workshop</source>
        <translation>Un regalo dell&apos;officina</translation>
    </message>
    <message>
        <source>Watch an ad to make it a Super crate</source>
        <translation>Con una pubblicità diventa una super cassa</translation>
    </message>
    <message>
        <source>Giant crate</source>
        <translation>Cassa gigante</translation>
    </message>
    <message>
        <source>Many parts at once</source>
        <translation>Tanti pezzi in una volta</translation>
    </message>
    <message>
        <source>Super giant crate</source>
        <translation>Cassa supergigante</translation>
    </message>
    <message>
        <source>Many better parts</source>
        <translation>Tanti pezzi migliori</translation>
    </message>
    <message>
        <source>Weapon crate</source>
        <translation>Cassa di armi</translation>
    </message>
    <message>
        <source>Weapons only</source>
        <translation>Solo armi</translation>
    </message>
    <message>
        <source>Chip crate</source>
        <translation>Cassa di chip</translation>
    </message>
    <message>
        <source>Chips only</source>
        <translation>Solo chip</translation>
    </message>
    <message>
        <source>Coins and powers</source>
        <translation>Monete e potenziamenti</translation>
    </message>
    <message>
        <source>A million coins</source>
        <translation>Un milione di monete</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>Casse istantanee</translation>
    </message>
    <message>
        <source>Every crate opens at once, for good</source>
        <translation>Ogni cassa si apre subito, per sempre</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>Basta pubblicità</translation>
    </message>
    <message>
        <source>For good</source>
        <translation>Per sempre</translation>
    </message>
    <message>
        <source>Licensed robots</source>
        <translation>Robot su licenza</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Gemme</translation>
    </message>
    <message>
        <source>Many underground parts</source>
        <translation>Tanti pezzi sotterranei</translation>
    </message>
    <message>
        <source>Many better underground parts</source>
        <translation>Tanti pezzi sotterranei migliori</translation>
    </message>
    <message>
        <source>Secret vendor</source>
        <translation>Venditore segreto</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potenziamenti</translation>
    </message>
    <message>
        <source>A giant crate full of parts, opened at once.</source>
        <translation>Una cassa gigante piena di pezzi, aperta subito.</translation>
    </message>
    <message>
        <source>A super giant crate full of better parts, opened at once.</source>
        <translation>Una cassa supergigante piena di pezzi migliori, aperta subito.</translation>
    </message>
    <message>
        <source>A crate of weapons, opened at once.</source>
        <translation>Una cassa di armi, aperta subito.</translation>
    </message>
    <message>
        <source>A crate of chips, opened at once.</source>
        <translation>Una cassa di chip, aperta subito.</translation>
    </message>
    <message>
        <source>Every crate you win opens at once, for good. No more waiting.</source>
        <translation>Ogni cassa che vinci si apre subito, per sempre. Niente più attese.</translation>
    </message>
    <message>
        <source>1,000,000 coins for your purse.</source>
        <translation>1,000,000 di monete per il tuo borsellino.</translation>
    </message>
    <message>
        <source>No more ads between fights, for good.</source>
        <translation>Niente più pubblicità tra un combattimento e l&apos;altro, per sempre.</translation>
    </message>
    <message>
        <source>A giant crate of underground parts, opened at once.</source>
        <translation>Una cassa gigante di pezzi sotterranei, aperta subito.</translation>
    </message>
    <message>
        <source>A super giant crate of better underground parts, opened at once.</source>
        <translation>Una cassa supergigante di pezzi sotterranei migliori, aperta subito.</translation>
    </message>
    <message>
        <source>New parts come when the clock runs out.</source>
        <translation>Arrivano nuovi pezzi quando il tempo scade.</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>A licensed robot of the underground: all 9 of its parts, and 100,000 coins.</source>
        <translation>Un robot su licenza del sotterraneo: tutti i suoi 9 pezzi e 100,000 monete.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Scopri di più</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Watch an ad and the free crate becomes a Super crate.</source>
        <translation>Guarda una pubblicità e la cassa gratis diventa una super cassa.</translation>
    </message>
    <message>
        <source>Take the normal crate</source>
        <translation>Prendi la cassa normale</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>Guarda una pubblicità</translation>
    </message>
    <message>
        <source>Every crate now opens at once.</source>
        <translation>Ora ogni cassa si apre subito.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your free trial of instant crates is over. Keep them for good?</source>
        <translation>La tua prova gratuita delle casse istantanee è finita. Vuoi tenerle per sempre?</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>No, grazie</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Tienile</translation>
    </message>
</context>
<context>
    <name>ShopConfirm</name>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
</context>
<context>
    <name>Shop_UI</name>
    <message>
        <source>Bought</source>
        <translation>Acquistato</translation>
    </message>
</context>
<context>
    <name>SkillButton</name>
    <message>
        <source>Mastery %1</source>
        <translation>Maestria %1</translation>
    </message>
</context>
<context>
    <name>StartPlayerNameScreen</name>
    <message>
        <source>That is not an account code. It has six groups of four characters.</source>
        <translation>Questo non è un codice account. Ha sei gruppi di quattro caratteri.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Try again in a moment.</source>
        <translation>Impossibile raggiungere il server. Riprova tra poco.</translation>
    </message>
    <message>
        <source>No account has that code.</source>
        <translation>Nessun account ha questo codice.</translation>
    </message>
    <message>
        <source>Account code</source>
        <translation>Codice account</translation>
    </message>
</context>
<context>
    <name>StoreSheet</name>
    <message>
        <source>Simulated store: no money is charged</source>
        <translation>Negozio simulato: nessun addebito</translation>
    </message>
    <message>
        <source>Try: payment declined</source>
        <translation>Prova: pagamento rifiutato</translation>
    </message>
    <message>
        <source>Try: waits for approval</source>
        <translation>Prova: in attesa di approvazione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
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
        <translation>Occhi aperti, pilota. Un ronin si sta facendo strada tra le fasce basse, e ha appena chiesto di te per nome.</translation>
    </message>
    <message>
        <source>Before_Boss0_D1</source>
        <extracomment>They call me Old Sable. Your robot has a good stance. Let us see whether it has a spine.</extracomment>
        <translation>Mi chiamano Old Sable. Il tuo robot ha una buona guardia. Vediamo se ha anche fegato.</translation>
    </message>
    <message>
        <source>After_Boss0_D0</source>
        <extracomment>Ronin challenges you!</extracomment>
        <translation>Ronin ti sfida!</translation>
    </message>
    <message>
        <source>After_Boss0_D1</source>
        <extracomment>Hm. You parried my third cut. Nobody parries my third cut.</extracomment>
        <translation>Hm. Hai parato il mio terzo fendente. Nessuno para il mio terzo fendente.</translation>
    </message>
    <message>
        <source>After_Boss0_D2</source>
        <extracomment>Told you the new shoulder joints would hold!</extracomment>
        <translation>Te l&apos;avevo detto che i nuovi giunti delle spalle avrebbero retto!</translation>
    </message>
    <message>
        <source>After_Boss0_D3</source>
        <extracomment>Do not grin, mechanic. Your pilot won with the arms, not with the head.</extracomment>
        <translation>Non ridere, meccanico. Il tuo pilota ha vinto con le braccia, non con la testa.</translation>
    </message>
    <message>
        <source>After_Boss0_D4</source>
        <extracomment>A win is a win, old man.</extracomment>
        <translation>Una vittoria è una vittoria, vecchio mio.</translation>
    </message>
    <message>
        <source>After_Boss0_D5</source>
        <extracomment>Then take my frame as the prize. Head, core, arms and legs: they have never lost twice.</extracomment>
        <translation>Allora prendi il mio telaio come premio. Testa, nucleo, braccia e gambe: non hanno mai perso due volte.</translation>
    </message>
    <message>
        <source>After_Boss0_D6</source>
        <extracomment>Bumblebee is waiting further up the ladder. She stings first and asks later.</extracomment>
        <translation>Bumblebee aspetta più su nella scala. Prima punge e poi fa domande.</translation>
    </message>
    <message>
        <source>After_Boss0_D7</source>
        <extracomment>Ronin parts in our garage. Go on, bolt them on and feel the difference.</extracomment>
        <translation>Pezzi Ronin nel nostro garage. Dai, imbullonali e senti la differenza.</translation>
    </message>
    <message>
        <source>Before_Boss1_D0</source>
        <extracomment>Something is buzzing on the radio. That is Queenie Volt, and she is not happy you passed Old Sable.</extracomment>
        <translation>Qualcosa ronza alla radio. È Queenie Volt, e non è contenta che tu abbia superato Old Sable.</translation>
    </message>
    <message>
        <source>Before_Boss1_D1</source>
        <extracomment>Sweetie, my hive has drilled through champions twice your size. Stand still and it stops hurting sooner.</extracomment>
        <translation>Tesoro, il mio alveare ha trapanato campioni grossi il doppio di te. Stai fermo e finirà prima.</translation>
    </message>
    <message>
        <source>After_Boss1_D0</source>
        <extracomment>Bumblebee challenges you!</extracomment>
        <translation>Bumblebee ti sfida!</translation>
    </message>
    <message>
        <source>After_Boss1_D1</source>
        <extracomment>You dodged the drills. Nobody dodges the drills.</extracomment>
        <translation>Hai schivato i trapani. Nessuno schiva i trapani.</translation>
    </message>
    <message>
        <source>After_Boss1_D2</source>
        <extracomment>We practised that boost about four hundred times.</extracomment>
        <translation>Quel boost l&apos;abbiamo provato tipo quattrocento volte.</translation>
    </message>
    <message>
        <source>After_Boss1_D3</source>
        <extracomment>It shows. Fine, you earned the hive. Take my Bumblebee frame, it is light and it is quick.</extracomment>
        <translation>Si vede. Va bene, ti sei guadagnato l&apos;alveare. Prendi il mio telaio Bumblebee: è leggero ed è veloce.</translation>
    </message>
    <message>
        <source>After_Boss1_D4</source>
        <extracomment>Light frame, big heart. I like it.</extracomment>
        <translation>Telaio leggero, cuore grande. Mi piace.</translation>
    </message>
    <message>
        <source>After_Boss1_D5</source>
        <extracomment>Watch the water further up. Captain Brine keeps a cold arena and a colder temper.</extracomment>
        <translation>Attento all&apos;acqua più in alto. Captain Brine ha un&apos;arena gelida e un carattere ancora più gelido.</translation>
    </message>
    <message>
        <source>After_Boss1_D6</source>
        <extracomment>Ice weapons. Great. I will dig out the de-icer.</extracomment>
        <translation>Armi di ghiaccio. Fantastico. Vado a ripescare l&apos;antigelo.</translation>
    </message>
    <message>
        <source>After_Boss1_D7</source>
        <extracomment>Bring a coat, pilot. Buzz buzz.</extracomment>
        <translation>Portati un cappotto, pilota. Bzz bzz.</translation>
    </message>
    <message>
        <source>Before_Boss2_D0</source>
        <extracomment>The arena is freezing over. Captain Brine has tracked us down.</extracomment>
        <translation>L&apos;arena si sta ghiacciando. Captain Brine ci ha trovati.</translation>
    </message>
    <message>
        <source>Before_Boss2_D1</source>
        <extracomment>Ahoy, little tin. The deep swallows bigger boats than yours. Come and drown.</extracomment>
        <translation>Ohilà, scatoletta. Gli abissi inghiottono barche più grosse della tua. Vieni ad affogare.</translation>
    </message>
    <message>
        <source>After_Boss2_D0</source>
        <extracomment>Orca challenges you!</extracomment>
        <translation>Orca ti sfida!</translation>
    </message>
    <message>
        <source>After_Boss2_D1</source>
        <extracomment>By the tides... my hull is cracked. Well fought, pilot.</extracomment>
        <translation>Per tutte le maree... il mio scafo è crepato. Ben combattuto, pilota.</translation>
    </message>
    <message>
        <source>After_Boss2_D2</source>
        <extracomment>Never doubted it. Well, I doubted it a little.</extracomment>
        <translation>Mai dubitato. Beh, un pochino sì.</translation>
    </message>
    <message>
        <source>After_Boss2_D3</source>
        <extracomment>Forty years I sailed the arenas. Few have sent me back to port.</extracomment>
        <translation>Per quarant&apos;anni ho solcato le arene. In pochi mi hanno rimandato in porto.</translation>
    </message>
    <message>
        <source>After_Boss2_D4</source>
        <extracomment>So, about that frame of yours...</extracomment>
        <translation>Allora, a proposito di quel tuo telaio...</translation>
    </message>
    <message>
        <source>After_Boss2_D5</source>
        <extracomment>A deal is a deal. The Orca frame is yours: heavy plates, steady legs.</extracomment>
        <translation>Un patto è un patto. Il telaio Orca è tuo: piastre pesanti, gambe salde.</translation>
    </message>
    <message>
        <source>After_Boss2_D6</source>
        <extracomment>But hear me. Above the clouds flies Sunniva Ash, and her robot breathes fire.</extracomment>
        <translation>Ma ascoltami. Sopra le nuvole vola Sunniva Ash, e il suo robot sputa fuoco.</translation>
    </message>
    <message>
        <source>After_Boss2_D7</source>
        <extracomment>Fire, ice, what next? Lightning?</extracomment>
        <translation>Fuoco, ghiaccio, e poi? Fulmini?</translation>
    </message>
    <message>
        <source>After_Boss2_D8</source>
        <extracomment>Aye, that too. Doctor Hush waits beyond her.</extracomment>
        <translation>Già, anche quelli. Doctor Hush aspetta dopo di lei.</translation>
    </message>
    <message>
        <source>After_Boss2_D9</source>
        <extracomment>Right. One boss at a time. Back to the garage, pilot.</extracomment>
        <translation>D&apos;accordo. Un boss alla volta. Torniamo in garage, pilota.</translation>
    </message>
    <message>
        <source>Before_Boss3_D0</source>
        <extracomment>Look at the sky. That streak of fire is Sunniva Ash on her way down.</extracomment>
        <translation>Guarda il cielo. Quella scia di fuoco è Sunniva Ash che scende in picchiata.</translation>
    </message>
    <message>
        <source>Before_Boss3_D1</source>
        <extracomment>I have watched you climb, pilot. Now watch me burn the ladder behind you.</extracomment>
        <translation>Ti ho visto salire, pilota. Ora guardami mentre brucio la scala dietro di te.</translation>
    </message>
    <message>
        <source>After_Boss3_D0</source>
        <extracomment>Garuda challenges you!</extracomment>
        <translation>Garuda ti sfida!</translation>
    </message>
    <message>
        <source>After_Boss3_D1</source>
        <extracomment>The flames... went out. How?</extracomment>
        <translation>Le fiamme... si sono spente. Come?</translation>
    </message>
    <message>
        <source>After_Boss3_D2</source>
        <extracomment>You overheated, mostly. We just kept moving.</extracomment>
        <translation>Ti sei surriscaldata da sola, più che altro. Noi abbiamo solo continuato a muoverci.</translation>
    </message>
    <message>
        <source>After_Boss3_D3</source>
        <extracomment>Clever. Cold feet and a hot head. That is how you beat a Garuda.</extracomment>
        <translation>Furbi. Piedi freddi e testa calda. È così che si batte un Garuda.</translation>
    </message>
    <message>
        <source>After_Boss3_D4</source>
        <extracomment>So that is what the wings were called.</extracomment>
        <translation>Ecco come si chiamavano le ali.</translation>
    </message>
    <message>
        <source>After_Boss3_D5</source>
        <extracomment>They are yours now. Take the Garuda frame and keep it flying.</extracomment>
        <translation>Ora sono tue. Prendi il telaio Garuda e fallo volare.</translation>
    </message>
    <message>
        <source>After_Boss3_D6</source>
        <extracomment>Careful with those feathers in the garage, they are sharp.</extracomment>
        <translation>Attenti a quelle piume in garage, tagliano.</translation>
    </message>
    <message>
        <source>After_Boss3_D7</source>
        <extracomment>One more boss stands before the champion. Doctor Hush.</extracomment>
        <translation>Resta un ultimo boss prima del campione. Doctor Hush.</translation>
    </message>
    <message>
        <source>After_Boss3_D8</source>
        <extracomment>Never met anyone who fought him and could tell about it.</extracomment>
        <translation>Non ho mai conosciuto nessuno che l&apos;abbia affrontato e sia tornato a raccontarlo.</translation>
    </message>
    <message>
        <source>After_Boss3_D9</source>
        <extracomment>He listens. He learns your moves before you make them.</extracomment>
        <translation>Lui ascolta. Impara le tue mosse prima che tu le faccia.</translation>
    </message>
    <message>
        <source>After_Boss3_D10</source>
        <extracomment>Then we will make moves we have never made before.</extracomment>
        <translation>Allora faremo mosse che non abbiamo mai fatto.</translation>
    </message>
    <message>
        <source>After_Boss3_D11</source>
        <extracomment>Good luck, pilot. Truly.</extracomment>
        <translation>Buona fortuna, pilota. Davvero.</translation>
    </message>
    <message>
        <source>Before_Boss4_D0</source>
        <extracomment>The lights are flickering. That is Doctor Hush. He drains the arena&apos;s power before a fight.</extracomment>
        <translation>Le luci tremolano. È Doctor Hush. Prosciuga l&apos;energia dell&apos;arena prima di un combattimento.</translation>
    </message>
    <message>
        <source>Before_Boss4_D1</source>
        <extracomment>Shh. Listen. That rattle is your robot&apos;s heart. I will stop it.</extracomment>
        <translation>Ssst. Ascolta. Quel tintinnio è il cuore del tuo robot. Lo fermerò.</translation>
    </message>
    <message>
        <source>After_Boss4_D0</source>
        <extracomment>Viper challenges you!</extracomment>
        <translation>Viper ti sfida!</translation>
    </message>
    <message>
        <source>After_Boss4_D1</source>
        <extracomment>Impossible. My numbers... did not add up.</extracomment>
        <translation>Impossibile. I miei calcoli... non tornavano.</translation>
    </message>
    <message>
        <source>After_Boss4_D2</source>
        <extracomment>Our pilot does not do numbers. Our pilot does punches.</extracomment>
        <translation>Il nostro pilota non fa calcoli. Il nostro pilota tira pugni.</translation>
    </message>
    <message>
        <source>After_Boss4_D3</source>
        <extracomment>Take the Viper frame, then. It coils, it strikes, it never tires.</extracomment>
        <translation>Prendi allora il telaio Viper. Si avvolge, colpisce, non si stanca mai.</translation>
    </message>
    <message>
        <source>After_Boss4_D4</source>
        <extracomment>Next stop: the top of the ladder. The champion is waiting.</extracomment>
        <translation>Prossima fermata: la cima della scala. Il campione ti aspetta.</translation>
    </message>
    <message>
        <source>Before_Boss5_D0</source>
        <extracomment>This is it, pilot. The last tier. The Regent has ruled this arena longer than I have fixed robots.</extracomment>
        <translation>Ci siamo, pilota. L&apos;ultima fascia. The Regent regna su quest&apos;arena da più tempo di quanto io ripari robot.</translation>
    </message>
    <message>
        <source>Before_Boss5_D1</source>
        <extracomment>So, the one who beat my five guards. You are brave, or you cannot count.</extracomment>
        <translation>Dunque, ecco chi ha battuto le mie cinque guardie. O sei coraggioso, o non sai contare.</translation>
    </message>
    <message>
        <source>Before_Boss5_D2</source>
        <extracomment>We can count. Five down, one to go.</extracomment>
        <translation>Sappiamo contare. Cinque giù, ne manca uno.</translation>
    </message>
    <message>
        <source>Before_Boss5_D3</source>
        <extracomment>My Bronze Oath has never knelt. It will not start for a garage crew.</extracomment>
        <translation>Il mio Bronze Oath non si è mai inginocchiato. Non inizierà certo per una banda da garage.</translation>
    </message>
    <message>
        <source>Before_Boss5_D4</source>
        <extracomment>Give it everything, pilot. Everything we built is in that robot.</extracomment>
        <translation>Dai tutto, pilota. Tutto quello che abbiamo costruito è in quel robot.</translation>
    </message>
    <message>
        <source>After_Boss5_D0</source>
        <extracomment>The Regent challenges you!</extracomment>
        <translation>The Regent ti sfida!</translation>
    </message>
    <message>
        <source>After_Boss5_D1</source>
        <extracomment>It... knelt. My Bronze Oath knelt.</extracomment>
        <translation>Si è... inginocchiato. Il mio Bronze Oath si è inginocchiato.</translation>
    </message>
    <message>
        <source>After_Boss5_D2</source>
        <extracomment>We did it! Pilot, we did it!</extracomment>
        <translation>Ce l&apos;abbiamo fatta! Pilota, ce l&apos;abbiamo fatta!</translation>
    </message>
    <message>
        <source>After_Boss5_D3</source>
        <extracomment>Rise, champion. The crown of the arena is yours.</extracomment>
        <translation>Alzati, campione. La corona dell&apos;arena è tua.</translation>
    </message>
    <message>
        <source>After_Boss5_D4</source>
        <extracomment>I am going to frame this moment. Next to the first bolt we ever fitted.</extracomment>
        <translation>Questo momento lo incornicio. Accanto al primo bullone che abbiamo mai montato.</translation>
    </message>
    <message>
        <source>After_Boss5_D5</source>
        <extracomment>Know this: a champion is hunted by every pilot who climbs.</extracomment>
        <translation>Sappi questo: un campione è preda di ogni pilota che sale.</translation>
    </message>
    <message>
        <source>After_Boss5_D6</source>
        <extracomment>Let them climb. We will be waiting.</extracomment>
        <translation>Che salgano pure. Li aspetteremo.</translation>
    </message>
    <message>
        <source>After_Boss5_D7</source>
        <extracomment>Then start again, champion, and climb once more. The arena remembers those who do.</extracomment>
        <translation>Allora ricomincia, campione, e sali ancora. L&apos;arena si ricorda di chi lo fa.</translation>
    </message>
    <message>
        <source>Intro_D0</source>
        <extracomment>The champion of the arena. It still sounds strange, does it not?</extracomment>
        <translation>Il campione dell&apos;arena. Suona ancora strano, vero?</translation>
    </message>
    <message>
        <source>Intro_D1</source>
        <extracomment>The league wants you back on the ladder, to prove it was no fluke.</extracomment>
        <translation>La lega ti rivuole sulla scala, per dimostrare che non è stata fortuna.</translation>
    </message>
    <message>
        <source>Intro_D2</source>
        <extracomment>Start from the first tier again and the bosses will come back stronger.</extracomment>
        <translation>Riparti dalla prima fascia e i boss torneranno più forti.</translation>
    </message>
    <message>
        <source>Intro_D3</source>
        <extracomment>Every time you climb, you bring more mastery with you.</extracomment>
        <translation>Ogni volta che sali, porti con te più maestria.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D0</source>
        <extracomment>Did you see the board? Your name is at the top, in bronze.</extracomment>
        <translation>Hai visto il tabellone? Il tuo nome è in cima, in bronzo.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D1</source>
        <extracomment>Enjoy it. Crowns rust when they sit still.</extracomment>
        <translation>Goditela. Le corone arrugginiscono se stanno ferme.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D2</source>
        <extracomment>Was that the Regent? Is he following us?</extracomment>
        <translation>Quello era The Regent? Ci sta seguendo?</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D3</source>
        <extracomment>I will be watching the next climb, champion.</extracomment>
        <translation>Seguirò la tua prossima scalata, campione.</translation>
    </message>
    <message>
        <source>BotAnnounce_D0</source>
        <extracomment>News from the league: new challengers are building robots as we speak.</extracomment>
        <translation>Notizie dalla lega: nuovi sfidanti stanno costruendo robot proprio ora.</translation>
    </message>
    <message>
        <source>BotAnnounce_D1</source>
        <extracomment>Keep the garage busy, pilot. The arena never sleeps.</extracomment>
        <translation>Tieni il garage in movimento, pilota. L&apos;arena non dorme mai.</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>Scontro col boss</translation>
    </message>
    <message>
        <source>Bosses hit hard. Give all three of your robots a core and a weapon before you take one on.</source>
        <translation>I boss picchiano duro. Dai un nucleo e un&apos;arma a tutti e tre i tuoi robot prima di affrontarne uno.</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Non ancora</translation>
    </message>
    <message>
        <source>Fight anyway</source>
        <translation>Combatti comunque</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>1,300 gems</source>
        <translation>1,300 gemme</translation>
    </message>
    <message>
        <source>10,000 gems and a Legendary crate</source>
        <translation>10,000 gemme e una cassa leggendaria</translation>
    </message>
    <message>
        <source>10,000 gems</source>
        <translation>10,000 gemme</translation>
    </message>
    <message>
        <source>100 gems</source>
        <translation>100 gemme</translation>
    </message>
    <message>
        <source>200 gems</source>
        <translation>200 gemme</translation>
    </message>
    <message>
        <source>25,000 gems</source>
        <translation>25,000 gemme</translation>
    </message>
    <message>
        <source>3,000 gems</source>
        <translation>3,000 gemme</translation>
    </message>
    <message>
        <source>500 gems and a Legendary crate</source>
        <translation>500 gemme e una cassa leggendaria</translation>
    </message>
    <message>
        <source>500 gems</source>
        <translation>500 gemme</translation>
    </message>
    <message>
        <source>700 gems, special price</source>
        <translation>700 gemme, prezzo speciale</translation>
    </message>
    <message>
        <source>A boiler that snorts when it sees red.</source>
        <translation>Una caldaia che sbuffa quando vede rosso.</translation>
    </message>
    <message>
        <source>A calm, lean reactor that serves no master and wastes nothing.</source>
        <translation>Un reattore calmo e asciutto che non serve padroni e non spreca nulla.</translation>
    </message>
    <message>
        <source>A cockpit canopy, shaped to get there first.</source>
        <translation>Una cupola da cabina, sagomata per arrivare prima.</translation>
    </message>
    <message>
        <source>A crown welded on, so that the question never comes up.</source>
        <translation>Una corona saldata sopra, così la questione non si pone mai.</translation>
    </message>
    <message>
        <source>A deep-sea pressure hull with the lungs to run heavy guns.</source>
        <translation>Uno scafo pressurizzato da abisso, con il fiato per reggere armi pesanti.</translation>
    </message>
    <message>
        <source>A diesel heart that has never been switched off.</source>
        <translation>Un cuore diesel che non è mai stato spento.</translation>
    </message>
    <message>
        <source>A diving bell full of batteries. It can run the greediest guns.</source>
        <translation>Una campana da palombaro piena di batterie. Alimenta anche le armi più avide.</translation>
    </message>
    <message>
        <source>A driver&apos;s cab with a roll cage. It knows one move: forward.</source>
        <translation>Una cabina di guida con roll-bar. Conosce una sola mossa: avanti.</translation>
    </message>
    <message>
        <source>A drum of concrete on a stick. Uses little power and sends foes a long way.</source>
        <translation>Un bidone di cemento su un bastone. Consuma poco e spedisce i nemici lontano.</translation>
    </message>
    <message>
        <source>A duellist&apos;s wrists: as tough as a trooper&apos;s and easier on the core.</source>
        <translation>Polsi da duellante: robusti come quelli di un soldato e più leggeri per il nucleo.</translation>
    </message>
    <message>
        <source>A frozen ram for the shoulder. Boost into a foe and end the conversation.</source>
        <translation>Un ariete ghiacciato per la spalla. Lanciati col boost contro un nemico e chiudi il discorso.</translation>
    </message>
    <message>
        <source>A furnace door with a handle. Shoves attackers off and sets them alight.</source>
        <translation>Uno sportello di fornace con la maniglia. Respinge gli assalitori e li incendia.</translation>
    </message>
    <message>
        <source>A huge level sweep that clears the floor in front of you.</source>
        <translation>Un enorme colpo orizzontale che spazza il terreno davanti a te.</translation>
    </message>
    <message>
        <source>A hunter&apos;s eye that holds three attacks in mind at once.</source>
        <translation>Un occhio da cacciatore che tiene a mente tre attacchi alla volta.</translation>
    </message>
    <message>
        <source>A jet engine held the wrong way round. Scorches the foe and kicks you out of reach.</source>
        <translation>Un motore a reazione impugnato al contrario. Ustiona il nemico e ti spinge fuori portata.</translation>
    </message>
    <message>
        <source>A jet turbine, with a trooper&apos;s armour at a third of the weight.</source>
        <translation>Una turbina a reazione, con la corazza di un soldato a un terzo del peso.</translation>
    </message>
    <message>
        <source>A lacquered shell over a champion&apos;s reactor.</source>
        <translation>Un guscio laccato attorno a un reattore da campione.</translation>
    </message>
    <message>
        <source>A lightning bolt that was talked into holding still.</source>
        <translation>Un fulmine che si è lasciato convincere a stare fermo.</translation>
    </message>
    <message>
        <source>A lightning rod that gives instead of takes.</source>
        <translation>Un parafulmine che dà invece di prendere.</translation>
    </message>
    <message>
        <source>A lobbed flask of coolant. Hard to land, and a hard frost when it does.</source>
        <translation>Una fiala di refrigerante lanciata a parabola. Difficile da centrare, e un gelo terribile quando colpisce.</translation>
    </message>
    <message>
        <source>A long cold point that slows whatever it keeps at bay.</source>
        <translation>Una lunga punta gelida che rallenta chiunque tenga a distanza.</translation>
    </message>
    <message>
        <source>A long-distance heart that keeps a full pack of weapons fed.</source>
        <translation>Un cuore da fondista che tiene ben nutrito un intero arsenale.</translation>
    </message>
    <message>
        <source>A pillbox with a slit to look through. There is room inside for only one idea.</source>
        <translation>Un bunker con una feritoia per guardare fuori. Dentro c&apos;è posto per una sola idea.</translation>
    </message>
    <message>
        <source>A quick hooked blade for clearing undergrowth, or elbows.</source>
        <translation>Una lama uncinata e svelta per sfoltire la boscaglia, o i gomiti.</translation>
    </message>
    <message>
        <source>A racing cell in a thin shell. Do not get hit.</source>
        <translation>Una cella da corsa in un guscio sottile. Non farti colpire.</translation>
    </message>
    <message>
        <source>A rangefinder turret that misses nothing above the horizon.</source>
        <translation>Una torretta telemetrica che non perde nulla sopra l&apos;orizzonte.</translation>
    </message>
    <message>
        <source>A ring of blades that runs red hot and leaves its sparks behind.</source>
        <translation>Un anello di lame arroventate che si lascia dietro le sue scintille.</translation>
    </message>
    <message>
        <source>A robot can fight without legs, but not with dignity.</source>
        <translation>Un robot può combattere senza gambe, ma non con dignità.</translation>
    </message>
    <message>
        <source>A robot without a chip just stands there, holding its weapons.</source>
        <translation>Un robot senza chip resta lì impalato, con le armi in mano.</translation>
    </message>
    <message>
        <source>A royal salute, fired flat and straight at the guest.</source>
        <translation>Un saluto reale, sparato dritto e basso sull&apos;ospite.</translation>
    </message>
    <message>
        <source>A scrapyard shredder with the guards taken off.</source>
        <translation>Un trituratore da sfasciacarrozze senza protezioni.</translation>
    </message>
    <message>
        <source>A slab of plate that barges brawlers back to where your guns like them.</source>
        <translation>Una lastra di corazza che ricaccia gli attaccabrighe dove piacciono ai tuoi cannoni.</translation>
    </message>
    <message>
        <source>A small sun behind gilded ribs: great power, little weight.</source>
        <translation>Un piccolo sole dietro costole dorate: grande potenza, poco peso.</translation>
    </message>
    <message>
        <source>A steady stride that spare parts fit in any town.</source>
        <translation>Un passo regolare, con ricambi che si trovano in ogni città.</translation>
    </message>
    <message>
        <source>A straight jab with the left. Put your best weapon in that hand.</source>
        <translation>Un diretto sinistro. Metti la tua arma migliore in questa mano.</translation>
    </message>
    <message>
        <source>A straight jab with the right. Simple, and cheap to run.</source>
        <translation>Un diretto destro. Semplice ed economico.</translation>
    </message>
    <message>
        <source>A thin, quick bolt that crosses the arena before a foe can step aside.</source>
        <translation>Un dardo sottile e rapido che attraversa l&apos;arena prima che il nemico si sposti.</translation>
    </message>
    <message>
        <source>A throne on treads. It does not step back.</source>
        <translation>Un trono su cingoli. Non indietreggia.</translation>
    </message>
    <message>
        <source>A throwing star too good to throw. Nothing else spins up so fast.</source>
        <translation>Una stella da lancio troppo bella per lanciarla. Nient&apos;altro gira così in fretta.</translation>
    </message>
    <message>
        <source>A wall of bass at arm&apos;s length. Throws light robots clean across the floor.</source>
        <translation>Un muro di bassi a portata di braccio. Scaraventa i robot leggeri dall&apos;altra parte dell&apos;arena.</translation>
    </message>
    <message>
        <source>A wide swing from the side that finds its way round a guard.</source>
        <translation>Un ampio colpo laterale che aggira la guardia.</translation>
    </message>
    <message>
        <source>A wilder, tilting spin that brings every weapon round at full speed.</source>
        <translation>Una trottola più sfrenata e inclinata che fa girare ogni arma a tutta velocità.</translation>
    </message>
    <message>
        <source>A wrestler&apos;s stance: it is the other robot that goes flying.</source>
        <translation>Una posa da lottatore: è l&apos;altro robot a volare via.</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>Postbruciatore</translation>
    </message>
    <message>
        <source>An edge of pale light, and the champion&apos;s prize. Bring a big core.</source>
        <translation>Un filo di luce pallida, il premio del campione. Serve un nucleo grosso.</translation>
    </message>
    <message>
        <source>An even drumbeat of plasma that never lets a foe settle.</source>
        <translation>Un ritmo regolare di plasma che non lascia mai respirare il nemico.</translation>
    </message>
    <message>
        <source>Ancient Hammer</source>
        <translation>Martello antico</translation>
    </message>
    <message>
        <source>Arena Legend</source>
        <translation>Leggenda dell&apos;arena</translation>
    </message>
    <message>
        <source>Arena Sword</source>
        <translation>Spada d&apos;arena</translation>
    </message>
    <message>
        <source>Armed and Ready</source>
        <translation>Armato e pronto</translation>
    </message>
    <message>
        <source>Armless Wonder</source>
        <translation>Prodigio senza braccia</translation>
    </message>
    <message>
        <source>Army treads: a fortress that can, in time, be somewhere else.</source>
        <translation>Cingoli militari: una fortezza che può, col tempo, trovarsi altrove.</translation>
    </message>
    <message>
        <source>Balanced, dependable and polished every morning.</source>
        <translation>Equilibrata, affidabile e lucidata ogni mattina.</translation>
    </message>
    <message>
        <source>Bare Fist</source>
        <translation>Pugno nudo</translation>
    </message>
    <message>
        <source>Barrage Rack</source>
        <translation>Rampa di sbarramento</translation>
    </message>
    <message>
        <source>Barrel Hammer</source>
        <translation>Martello a barile</translation>
    </message>
    <message>
        <source>Beached</source>
        <translation>Arenato</translation>
    </message>
    <message>
        <source>Beat story boss 555</source>
        <translation>Batti il boss 555 della storia</translation>
    </message>
    <message>
        <source>Big Haul</source>
        <translation>Gran bottino</translation>
    </message>
    <message>
        <source>Big eyes, busy antennae and a surprisingly hard skull for its weight.</source>
        <translation>Occhi grandi, antenne agitate e un cranio sorprendentemente duro per il suo peso.</translation>
    </message>
    <message>
        <source>Bites again and again for as long as you keep it pressed against someone.</source>
        <translation>Morde ancora e ancora finché la tieni premuta contro qualcuno.</translation>
    </message>
    <message>
        <source>Blade Breaker</source>
        <translation>Spezzalame</translation>
    </message>
    <message>
        <source>Blasts flame fore and aft. There is no safe side of you.</source>
        <translation>Sputa fiamme davanti e dietro. Non hai un lato sicuro.</translation>
    </message>
    <message>
        <source>Blaze Axe</source>
        <translation>Ascia ardente</translation>
    </message>
    <message>
        <source>Blitz Arms</source>
        <translation>Braccia Blitz</translation>
    </message>
    <message>
        <source>Blitz Core</source>
        <translation>Nucleo Blitz</translation>
    </message>
    <message>
        <source>Blitz Head</source>
        <translation>Testa Blitz</translation>
    </message>
    <message>
        <source>Blitz Legs</source>
        <translation>Gambe Blitz</translation>
    </message>
    <message>
        <source>Blizzard Disc</source>
        <translation>Disco bufera</translation>
    </message>
    <message>
        <source>Boost 1,000 times.</source>
        <translation>Usa il boost 1,000 volte.</translation>
    </message>
    <message>
        <source>Boost 100 times.</source>
        <translation>Usa il boost 100 volte.</translation>
    </message>
    <message>
        <source>Boost 5,000 times.</source>
        <translation>Usa il boost 5,000 volte.</translation>
    </message>
    <message>
        <source>Born Again</source>
        <translation>Rinato</translation>
    </message>
    <message>
        <source>Borrowed from a building site. Cheap to run, and it hurts even on a lazy swing.</source>
        <translation>Presa in prestito da un cantiere. Economica, e fa male anche con un colpo svogliato.</translation>
    </message>
    <message>
        <source>Both fists at once, for robots with two weapons worth swinging.</source>
        <translation>Entrambi i pugni insieme, per robot con due armi che valga la pena di usare.</translation>
    </message>
    <message>
        <source>Broad flippers of blubbery plate that shrug off blows.</source>
        <translation>Larghe pinne di corazza grassa che incassano i colpi.</translation>
    </message>
    <message>
        <source>Bronze Oath Arms</source>
        <translation>Braccia Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Core</source>
        <translation>Nucleo Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Head</source>
        <translation>Testa Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Treads</source>
        <translation>Cingoli Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Bubble Shield</source>
        <translation>Scudo bolla</translation>
    </message>
    <message>
        <source>Built to clear the sky of drones. Robots are much easier to hit.</source>
        <translation>Fatto per ripulire il cielo dai droni. I robot sono molto più facili da colpire.</translation>
    </message>
    <message>
        <source>Built to ram pack ice. Robots are softer.</source>
        <translation>Fatto per sfondare la banchisa. I robot sono più teneri.</translation>
    </message>
    <message>
        <source>Bunker Arms</source>
        <translation>Braccia Bunker</translation>
    </message>
    <message>
        <source>Bunker Core</source>
        <translation>Nucleo Bunker</translation>
    </message>
    <message>
        <source>Bunker Head</source>
        <translation>Testa Bunker</translation>
    </message>
    <message>
        <source>Bunker Legs</source>
        <translation>Gambe Bunker</translation>
    </message>
    <message>
        <source>Burns on the way out and again on the way back.</source>
        <translation>Brucia all&apos;andata e di nuovo al ritorno.</translation>
    </message>
    <message>
        <source>Buy 555 or more special parts from the underground vendor</source>
        <translation>Compra 555 o più pezzi speciali dal venditore sotterraneo</translation>
    </message>
    <message>
        <source>Buzz Disc</source>
        <translation>Disco ronzante</translation>
    </message>
    <message>
        <source>By all calculations these should not get off the ground. They do.</source>
        <translation>Secondo tutti i calcoli non dovrebbero staccarsi da terra. E invece sì.</translation>
    </message>
    <message>
        <source>Cannot be found</source>
        <translation>Introvabile</translation>
    </message>
    <message>
        <source>Chill Missile</source>
        <translation>Missile gelido</translation>
    </message>
    <message>
        <source>Cinder Twin Axe</source>
        <translation>Doppia ascia di brace</translation>
    </message>
    <message>
        <source>Climb your first championship rank.</source>
        <translation>Sali il tuo primo grado in campionato.</translation>
    </message>
    <message>
        <source>Clipped Wings</source>
        <translation>Ali tarpate</translation>
    </message>
    <message>
        <source>Cold Shoulder</source>
        <translation>Spalla fredda</translation>
    </message>
    <message>
        <source>Collect 1,000 parts.</source>
        <translation>Raccogli 1,000 pezzi.</translation>
    </message>
    <message>
        <source>Collect 300 parts.</source>
        <translation>Raccogli 300 pezzi.</translation>
    </message>
    <message>
        <source>Collect 50 parts.</source>
        <translation>Raccogli 50 pezzi.</translation>
    </message>
    <message>
        <source>Comes with the Bronze Oath pack</source>
        <translation>Incluso nel pacchetto Bronze Oath</translation>
    </message>
    <message>
        <source>Comes with the Sky Warden pack</source>
        <translation>Incluso nel pacchetto Sky Warden</translation>
    </message>
    <message>
        <source>Contender</source>
        <translation>Sfidante</translation>
    </message>
    <message>
        <source>Crescent Claw</source>
        <translation>Artiglio a mezzaluna</translation>
    </message>
    <message>
        <source>Crescent Machete</source>
        <translation>Machete a mezzaluna</translation>
    </message>
    <message>
        <source>Crimson Wheel</source>
        <translation>Ruota cremisi</translation>
    </message>
    <message>
        <source>Crowd Favourite</source>
        <translation>Beniamino del pubblico</translation>
    </message>
    <message>
        <source>Cryoblaster</source>
        <translation>Crioblaster</translation>
    </message>
    <message>
        <source>Curved talons that weigh next to nothing and strike as often as you can swing.</source>
        <translation>Artigli ricurvi che non pesano quasi nulla e colpiscono ogni volta che riesci a menare.</translation>
    </message>
    <message>
        <source>Cyclops Arms</source>
        <translation>Braccia Ciclope</translation>
    </message>
    <message>
        <source>Cyclops Core</source>
        <translation>Nucleo Ciclope</translation>
    </message>
    <message>
        <source>Cyclops Head</source>
        <translation>Testa Ciclope</translation>
    </message>
    <message>
        <source>Cyclops Legs</source>
        <translation>Gambe Ciclope</translation>
    </message>
    <message>
        <source>Deadly at the tip of a fast swing, a butter knife at rest. Pair it with a quick chip.</source>
        <translation>Letale in punta a un colpo veloce, un coltello da burro da ferma. Abbinala a un chip rapido.</translation>
    </message>
    <message>
        <source>Defanged</source>
        <translation>Sdentato</translation>
    </message>
    <message>
        <source>Defeat Bumblebee in the story.</source>
        <translation>Sconfiggi Bumblebee nella storia.</translation>
    </message>
    <message>
        <source>Defeat Garuda in the story.</source>
        <translation>Sconfiggi Garuda nella storia.</translation>
    </message>
    <message>
        <source>Defeat Orca in the story.</source>
        <translation>Sconfiggi Orca nella storia.</translation>
    </message>
    <message>
        <source>Defeat Ronin in the story.</source>
        <translation>Sconfiggi Ronin nella storia.</translation>
    </message>
    <message>
        <source>Defeat Viper in the story.</source>
        <translation>Sconfiggi Viper nella storia.</translation>
    </message>
    <message>
        <source>Defeat the Champion and take the title.</source>
        <translation>Sconfiggi il campione e prendi il titolo.</translation>
    </message>
    <message>
        <source>Defend an underground title 555 times</source>
        <translation>Difendi un titolo sotterraneo 555 volte</translation>
    </message>
    <message>
        <source>Dingo Arms</source>
        <translation>Braccia Dingo</translation>
    </message>
    <message>
        <source>Dingo Core</source>
        <translation>Nucleo Dingo</translation>
    </message>
    <message>
        <source>Dingo Head</source>
        <translation>Testa Dingo</translation>
    </message>
    <message>
        <source>Dingo Legs</source>
        <translation>Gambe Dingo</translation>
    </message>
    <message>
        <source>Dozer Arms</source>
        <translation>Braccia Dozer</translation>
    </message>
    <message>
        <source>Dozer Core</source>
        <translation>Nucleo Dozer</translation>
    </message>
    <message>
        <source>Dozer Head</source>
        <translation>Testa Dozer</translation>
    </message>
    <message>
        <source>Dozer Treads</source>
        <translation>Cingoli Dozer</translation>
    </message>
    <message>
        <source>Draws a line of fire, and the line stays.</source>
        <translation>Traccia una linea di fuoco, e la linea resta.</translation>
    </message>
    <message>
        <source>Draws back overhead and casts the weapon down on the foe.</source>
        <translation>Carica sopra la testa e cala l&apos;arma sul nemico.</translation>
    </message>
    <message>
        <source>Dual Missile</source>
        <translation>Missile doppio</translation>
    </message>
    <message>
        <source>Dug up from under the first arena. Nobody knows what used to carry it.</source>
        <translation>Dissotterrato sotto la prima arena. Nessuno sa cosa lo portasse.</translation>
    </message>
    <message>
        <source>Each forearm is a sandbag&apos;s worth of plate, and the core pays for it.</source>
        <translation>Ogni avambraccio pesa quanto un sacco di sabbia di corazza, e il nucleo ne paga il prezzo.</translation>
    </message>
    <message>
        <source>Each hit leaves a little more frost in the joints. Keep them coming.</source>
        <translation>Ogni colpo lascia un po&apos; più di gelo nelle giunture. Continua così.</translation>
    </message>
    <message>
        <source>Ember Katana</source>
        <translation>Katana di brace</translation>
    </message>
    <message>
        <source>Ember Missile</source>
        <translation>Missile di brace</translation>
    </message>
    <message>
        <source>Ember Shield</source>
        <translation>Scudo di brace</translation>
    </message>
    <message>
        <source>Enormous power from no source anyone has found. It breaks like glass.</source>
        <translation>Potenza enorme da una fonte che nessuno ha trovato. Si rompe come vetro.</translation>
    </message>
    <message>
        <source>Every tooth is live. Hold it on target and watch the charge build.</source>
        <translation>Ogni dente è sotto tensione. Tienila sul bersaglio e guarda la carica salire.</translation>
    </message>
    <message>
        <source>Fans the left arm across the front and leaves the right free to shoot.</source>
        <translation>Passa il braccio sinistro davanti e lascia il destro libero di sparare.</translation>
    </message>
    <message>
        <source>Feather Blade</source>
        <translation>Lama piuma</translation>
    </message>
    <message>
        <source>Feathered alloy, as strong as steel at half the weight, and hungry.</source>
        <translation>Lega piumata, robusta come l&apos;acciaio a metà del peso, e affamata.</translation>
    </message>
    <message>
        <source>Featherweight</source>
        <translation>Peso piuma</translation>
    </message>
    <message>
        <source>Finish the training and send your first robot into the arena.</source>
        <translation>Finisci l&apos;addestramento e manda il tuo primo robot nell&apos;arena.</translation>
    </message>
    <message>
        <source>Fire Rocket</source>
        <translation>Razzo di fuoco</translation>
    </message>
    <message>
        <source>First the flash, then the bang, then the long lie down.</source>
        <translation>Prima il lampo, poi il botto, poi un lungo riposo a terra.</translation>
    </message>
    <message>
        <source>First to the fight, and first out of it when something lands.</source>
        <translation>Prima a entrare nella mischia, e prima a uscirne quando arriva qualcosa.</translation>
    </message>
    <message>
        <source>Flamethrower</source>
        <translation>Lanciafiamme</translation>
    </message>
    <message>
        <source>Flanged, ugly and very hard to argue with.</source>
        <translation>Flangiata, brutta e molto difficile da contraddire.</translation>
    </message>
    <message>
        <source>Forecast for the far side of the arena: hail, the size of engine blocks.</source>
        <translation>Previsioni per l&apos;altro lato dell&apos;arena: grandine grossa come blocchi motore.</translation>
    </message>
    <message>
        <source>Forgehand</source>
        <translation>Mano di forgia</translation>
    </message>
    <message>
        <source>Found in crates from the start</source>
        <translation>Nelle casse fin dall&apos;inizio</translation>
    </message>
    <message>
        <source>Free, always loaded and better than nothing. Only just.</source>
        <translation>Gratis, sempre carico e meglio di niente. Per un pelo.</translation>
    </message>
    <message>
        <source>Freeze Bomb</source>
        <translation>Bomba gelo</translation>
    </message>
    <message>
        <source>Frost Twin Spear</source>
        <translation>Doppia lancia di gelo</translation>
    </message>
    <message>
        <source>Furnace Broadsword</source>
        <translation>Spadone di fornace</translation>
    </message>
    <message>
        <source>Fuse parts 1,000 times.</source>
        <translation>Fondi pezzi 1,000 volte.</translation>
    </message>
    <message>
        <source>Fuse parts 300 times.</source>
        <translation>Fondi pezzi 300 volte.</translation>
    </message>
    <message>
        <source>Fuse parts 50 times.</source>
        <translation>Fondi pezzi 50 volte.</translation>
    </message>
    <message>
        <source>Fusion Master</source>
        <translation>Maestro della fusione</translation>
    </message>
    <message>
        <source>Garuda Arms</source>
        <translation>Braccia Garuda</translation>
    </message>
    <message>
        <source>Garuda Core</source>
        <translation>Nucleo Garuda</translation>
    </message>
    <message>
        <source>Garuda Head</source>
        <translation>Testa Garuda</translation>
    </message>
    <message>
        <source>Garuda Legs</source>
        <translation>Gambe Garuda</translation>
    </message>
    <message>
        <source>Gatling Gun</source>
        <translation>Mitragliatrice Gatling</translation>
    </message>
    <message>
        <source>Gauntlets that take a king&apos;s share of the power and earn it.</source>
        <translation>Guanti d&apos;arme che si prendono una fetta regale di energia, e se la guadagnano.</translation>
    </message>
    <message>
        <source>Giga Blade</source>
        <translation>Gigalama</translation>
    </message>
    <message>
        <source>Giga Cannon</source>
        <translation>Gigacannone</translation>
    </message>
    <message>
        <source>Glacier Broadsword</source>
        <translation>Spadone glaciale</translation>
    </message>
    <message>
        <source>Good at nothing in particular and bad at nothing at all.</source>
        <translation>Bravo in niente di particolare e scarso in niente del tutto.</translation>
    </message>
    <message>
        <source>Graceful in the water. On land, simply very hard to move.</source>
        <translation>Aggraziate in acqua. A terra, semplicemente difficilissime da spostare.</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>Gran maestro</translation>
    </message>
    <message>
        <source>Great Cleaver</source>
        <translation>Grande mannaia</translation>
    </message>
    <message>
        <source>Ground from a bulldozer blade. Slow to come round, hard to ignore.</source>
        <translation>Ricavata dalla lama di un bulldozer. Lenta a girare, impossibile da ignorare.</translation>
    </message>
    <message>
        <source>Gun cradles that take any recoil without a tremor.</source>
        <translation>Supporti per cannoni che assorbono qualsiasi rinculo senza un tremito.</translation>
    </message>
    <message>
        <source>Hail Mortar</source>
        <translation>Mortaio grandine</translation>
    </message>
    <message>
        <source>Hardly any armour, but quick enough to juggle three attack chips.</source>
        <translation>Quasi niente corazza, ma abbastanza svelta da destreggiarsi con tre chip d&apos;attacco.</translation>
    </message>
    <message>
        <source>Heat Knife</source>
        <translation>Coltello termico</translation>
    </message>
    <message>
        <source>Holds both arms level and steady. Made for guns, wasted on swords.</source>
        <translation>Tiene entrambe le braccia dritte e ferme. Fatta per i cannoni, sprecata con le spade.</translation>
    </message>
    <message>
        <source>Hollow struts that leave nearly all the power for the weapons.</source>
        <translation>Montanti cavi che lasciano quasi tutta l&apos;energia alle armi.</translation>
    </message>
    <message>
        <source>Honeybee Arms</source>
        <translation>Braccia Honeybee</translation>
    </message>
    <message>
        <source>Honeybee Core</source>
        <translation>Nucleo Honeybee</translation>
    </message>
    <message>
        <source>Honeybee Head</source>
        <translation>Testa Honeybee</translation>
    </message>
    <message>
        <source>Honeybee Legs</source>
        <translation>Gambe Honeybee</translation>
    </message>
    <message>
        <source>Hornet Pod</source>
        <translation>Nido di calabroni</translation>
    </message>
    <message>
        <source>Hot Streak</source>
        <translation>Serie rovente</translation>
    </message>
    <message>
        <source>Hoverbot</source>
        <translation>Hoverbot</translation>
    </message>
    <message>
        <source>Hydraulic rams rated for bedrock.</source>
        <translation>Pistoni idraulici omologati per la roccia viva.</translation>
    </message>
    <message>
        <source>Ice Pike</source>
        <translation>Picca di ghiaccio</translation>
    </message>
    <message>
        <source>Inferno Booster</source>
        <translation>Booster infernale</translation>
    </message>
    <message>
        <source>Instant crates and a Legendary crate</source>
        <translation>Casse istantanee e cassa leggendaria</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>Casse istantanee</translation>
    </message>
    <message>
        <source>Instant crates, half price</source>
        <translation>Casse istantanee a metà prezzo</translation>
    </message>
    <message>
        <source>Iron hooves that carry a heavy load on little power.</source>
        <translation>Zoccoli di ferro che portano carichi pesanti con poca energia.</translation>
    </message>
    <message>
        <source>It has no knockback at all, so the target stays right where the drill wants it.</source>
        <translation>Non ha alcun contraccolpo, così il bersaglio resta proprio dove lo vuole il trapano.</translation>
    </message>
    <message>
        <source>It hums with far more power than so small a body should hold.</source>
        <translation>Vibra di un&apos;energia molto maggiore di quella che un corpo così piccolo dovrebbe contenere.</translation>
    </message>
    <message>
        <source>Jet Burner</source>
        <translation>Bruciatore a getto</translation>
    </message>
    <message>
        <source>Junkyard King</source>
        <translation>Re dello sfasciacarrozze</translation>
    </message>
    <message>
        <source>Kabuto Arms</source>
        <translation>Braccia Kabuto</translation>
    </message>
    <message>
        <source>Kabuto Core</source>
        <translation>Nucleo Kabuto</translation>
    </message>
    <message>
        <source>Kabuto Head</source>
        <translation>Testa Kabuto</translation>
    </message>
    <message>
        <source>Kabuto Legs</source>
        <translation>Gambe Kabuto</translation>
    </message>
    <message>
        <source>Katana</source>
        <translation>Katana</translation>
    </message>
    <message>
        <source>Kickstart Career</source>
        <translation>Carriera avviata</translation>
    </message>
    <message>
        <source>Knight&apos;s Shield</source>
        <translation>Scudo da cavaliere</translation>
    </message>
    <message>
        <source>Knight&apos;s Sword</source>
        <translation>Spada da cavaliere</translation>
    </message>
    <message>
        <source>Layered like a beetle&apos;s wing case, and about as easy to open.</source>
        <translation>A strati come le elitre di un coleottero, e altrettanto facile da aprire.</translation>
    </message>
    <message>
        <source>Lead boots that ask for very little.</source>
        <translation>Stivali di piombo che chiedono pochissimo.</translation>
    </message>
    <message>
        <source>Lean muscle under a thick grey coat of plate.</source>
        <translation>Muscoli asciutti sotto uno spesso mantello grigio di corazza.</translation>
    </message>
    <message>
        <source>Left the forge years ago and still has not cooled.</source>
        <translation>Ha lasciato la forgia anni fa e non si è ancora raffreddata.</translation>
    </message>
    <message>
        <source>Left, right, left, right. Weapons that recover quickly keep the beat.</source>
        <translation>Sinistro, destro, sinistro, destro. Le armi che si riprendono in fretta tengono il ritmo.</translation>
    </message>
    <message>
        <source>Less a sword than a sharpened bridge. Only great champions get to lift it.</source>
        <translation>Più che una spada, un ponte affilato. Solo i grandi campioni riescono a sollevarla.</translation>
    </message>
    <message>
        <source>Liftoff</source>
        <translation>Decollo</translation>
    </message>
    <message>
        <source>Light missiles with a hot filling. They top up a fire from any distance.</source>
        <translation>Missili leggeri con un ripieno bollente. Ravvivano un incendio da qualsiasi distanza.</translation>
    </message>
    <message>
        <source>Light, honest steel that keeps getting better as it levels.</source>
        <translation>Acciaio leggero e onesto che migliora a ogni livello.</translation>
    </message>
    <message>
        <source>Lion Shield</source>
        <translation>Scudo del leone</translation>
    </message>
    <message>
        <source>Lobs a heavy shell at anyone who keeps their distance. Sails over those who don&apos;t.</source>
        <translation>Scaglia un proiettile pesante su chi resta a distanza. Vola sopra chi si avvicina.</translation>
    </message>
    <message>
        <source>Made for putting fires out, then badly misunderstood.</source>
        <translation>Fatto per spegnere incendi, poi frainteso malamente.</translation>
    </message>
    <message>
        <source>Made to tear up old roads. Heavy enough to grind without a swing.</source>
        <translation>Fatta per sventrare vecchie strade. Abbastanza pesante da macinare senza slancio.</translation>
    </message>
    <message>
        <source>Magnetic Coil</source>
        <translation>Bobina magnetica</translation>
    </message>
    <message>
        <source>Mauler Mace</source>
        <translation>Mazza del picchiatore</translation>
    </message>
    <message>
        <source>Megavolt Beam</source>
        <translation>Raggio megavolt</translation>
    </message>
    <message>
        <source>Meltdown</source>
        <translation>Fusione del nocciolo</translation>
    </message>
    <message>
        <source>Mining Drill</source>
        <translation>Trapano da miniera</translation>
    </message>
    <message>
        <source>Minotaur Arms</source>
        <translation>Braccia Minotauro</translation>
    </message>
    <message>
        <source>Minotaur Core</source>
        <translation>Nucleo Minotauro</translation>
    </message>
    <message>
        <source>Minotaur Head</source>
        <translation>Testa Minotauro</translation>
    </message>
    <message>
        <source>Minotaur Legs</source>
        <translation>Gambe Minotauro</translation>
    </message>
    <message>
        <source>Moonlight Blade</source>
        <translation>Lama di luna</translation>
    </message>
    <message>
        <source>More afterburner than leg.</source>
        <translation>Più postbruciatore che gamba.</translation>
    </message>
    <message>
        <source>Morning Star</source>
        <translation>Mazza stellata</translation>
    </message>
    <message>
        <source>Mortar</source>
        <translation>Mortaio</translation>
    </message>
    <message>
        <source>Mostly horn and bone, with one thought in the middle.</source>
        <translation>Soprattutto corno e osso, con un solo pensiero nel mezzo.</translation>
    </message>
    <message>
        <source>Mother Lode</source>
        <translation>Filone d&apos;oro</translation>
    </message>
    <message>
        <source>New Champion</source>
        <translation>Nuovo campione</translation>
    </message>
    <message>
        <source>No Arms</source>
        <translation>Senza braccia</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>Nessun nucleo</translation>
    </message>
    <message>
        <source>No Head</source>
        <translation>Senza testa</translation>
    </message>
    <message>
        <source>No Legs</source>
        <translation>Senza gambe</translation>
    </message>
    <message>
        <source>No Thought Required</source>
        <translation>Non serve pensare</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>Basta pubblicità</translation>
    </message>
    <message>
        <source>Nothing runs without a core.</source>
        <translation>Niente funziona senza nucleo.</translation>
    </message>
    <message>
        <source>Oath Arc Missile</source>
        <translation>Missile ad arco Oath</translation>
    </message>
    <message>
        <source>Oath Flamethrower</source>
        <translation>Lanciafiamme Oath</translation>
    </message>
    <message>
        <source>Oath Missile Cannon</source>
        <translation>Cannone lanciamissili Oath</translation>
    </message>
    <message>
        <source>Once a second, something comes off.</source>
        <translation>Una volta al secondo, qualcosa si stacca.</translation>
    </message>
    <message>
        <source>One fast diagonal cut. The lighter the blade, the better it goes.</source>
        <translation>Un rapido taglio diagonale. Più la lama è leggera, meglio va.</translation>
    </message>
    <message>
        <source>One fat rocket at a time. Both robots feel it.</source>
        <translation>Un grosso razzo alla volta. Lo sentono entrambi i robot.</translation>
    </message>
    <message>
        <source>One porthole, one plan, and glass a hand thick.</source>
        <translation>Un oblò, un piano e un vetro spesso una spanna.</translation>
    </message>
    <message>
        <source>One side dents, the other punctures. Swing first and choose later.</source>
        <translation>Un lato ammacca, l&apos;altro perfora. Colpisci prima e scegli dopo.</translation>
    </message>
    <message>
        <source>Open a Super crate.</source>
        <translation>Apri una super cassa.</translation>
    </message>
    <message>
        <source>Open a giant Legendary crate.</source>
        <translation>Apri una cassa leggendaria gigante.</translation>
    </message>
    <message>
        <source>Open a giant Super crate.</source>
        <translation>Apri una super cassa gigante.</translation>
    </message>
    <message>
        <source>Opens both arms wide and snaps them shut on whatever is between.</source>
        <translation>Apre le braccia e le richiude di scatto su qualunque cosa ci sia in mezzo.</translation>
    </message>
    <message>
        <source>Orca Arms</source>
        <translation>Braccia Orca</translation>
    </message>
    <message>
        <source>Orca Core</source>
        <translation>Nucleo Orca</translation>
    </message>
    <message>
        <source>Orca Head</source>
        <translation>Testa Orca</translation>
    </message>
    <message>
        <source>Orca Legs</source>
        <translation>Gambe Orca</translation>
    </message>
    <message>
        <source>Overpowered</source>
        <translation>Strapotente</translation>
    </message>
    <message>
        <source>Parts Depot</source>
        <translation>Deposito ricambi</translation>
    </message>
    <message>
        <source>Patched together from three other heads, and it remembers all their tricks.</source>
        <translation>Rattoppata da tre altre teste, e ricorda tutti i loro trucchi.</translation>
    </message>
    <message>
        <source>Pin Laser</source>
        <translation>Laser ad ago</translation>
    </message>
    <message>
        <source>Pulse Cannon</source>
        <translation>Cannone a impulsi</translation>
    </message>
    <message>
        <source>Quick Work</source>
        <translation>Lavoro lampo</translation>
    </message>
    <message>
        <source>Rail Cannon</source>
        <translation>Cannone a rotaia</translation>
    </message>
    <message>
        <source>Rains warheads on the middle distance with great ceremony.</source>
        <translation>Fa piovere testate sulla media distanza con grande cerimonia.</translation>
    </message>
    <message>
        <source>Raises both hands high and brings them down. Made for heavy heads of steel.</source>
        <translation>Alza le mani in alto e le abbatte. Fatta per pesanti teste d&apos;acciaio.</translation>
    </message>
    <message>
        <source>Ravager</source>
        <translation>Devastatore</translation>
    </message>
    <message>
        <source>Reach championship tier 555</source>
        <translation>Raggiungi la fascia 555 del campionato</translation>
    </message>
    <message>
        <source>Reach mastery level 3.</source>
        <translation>Raggiungi il livello di maestria 3.</translation>
    </message>
    <message>
        <source>Reach the legend rank of the underground league</source>
        <translation>Raggiungi il grado di leggenda della lega sotterranea</translation>
    </message>
    <message>
        <source>Reach underground league rank 555</source>
        <translation>Raggiungi il grado 555 della lega sotterranea</translation>
    </message>
    <message>
        <source>Reaches out as far as the joints allow. Keeps a foe at the end of a spear.</source>
        <translation>Si allunga fin dove lo permettono le giunture. Tiene il nemico in punta di lancia.</translation>
    </message>
    <message>
        <source>Red Hot</source>
        <translation>Incandescente</translation>
    </message>
    <message>
        <source>Reincarnate 555 times</source>
        <translation>Reincarnati 555 volte</translation>
    </message>
    <message>
        <source>Reincarnate once</source>
        <translation>Reincarnati una volta</translation>
    </message>
    <message>
        <source>Reset your progress for your first mastery level.</source>
        <translation>Azzera i tuoi progressi per il tuo primo livello di maestria.</translation>
    </message>
    <message>
        <source>Retired from the arenas</source>
        <translation>Ritirato dalle arene</translation>
    </message>
    <message>
        <source>Rocket Man</source>
        <translation>Uomo razzo</translation>
    </message>
    <message>
        <source>Rocket Tube</source>
        <translation>Tubo lanciarazzi</translation>
    </message>
    <message>
        <source>Ronin Arms</source>
        <translation>Braccia Ronin</translation>
    </message>
    <message>
        <source>Ronin Core</source>
        <translation>Nucleo Ronin</translation>
    </message>
    <message>
        <source>Ronin Head</source>
        <translation>Testa Ronin</translation>
    </message>
    <message>
        <source>Ronin Legs</source>
        <translation>Gambe Ronin</translation>
    </message>
    <message>
        <source>Runs on sand, spite and whatever was left in the tank.</source>
        <translation>Va a sabbia, rancore e a quel che restava nel serbatoio.</translation>
    </message>
    <message>
        <source>Runs on something green that no mechanic will touch.</source>
        <translation>Va con una roba verde che nessun meccanico vuole toccare.</translation>
    </message>
    <message>
        <source>Salvage claws, heavy but made to work all day on one charge.</source>
        <translation>Pinze da recupero, pesanti ma fatte per lavorare tutto il giorno con una sola carica.</translation>
    </message>
    <message>
        <source>Sawdust</source>
        <translation>Segatura</translation>
    </message>
    <message>
        <source>Sawmill</source>
        <translation>Segheria</translation>
    </message>
    <message>
        <source>Scaled and supple. Heavy armour at middle weight, for a price in power.</source>
        <translation>Squamose e flessibili. Corazza pesante a peso medio, in cambio di energia.</translation>
    </message>
    <message>
        <source>Scoops low with both hands and keeps the pressure on. Suits drills and saws.</source>
        <translation>Raschia in basso con entrambe le mani e mantiene la pressione. Perfetta per trapani e seghe.</translation>
    </message>
    <message>
        <source>Scrap Axe</source>
        <translation>Ascia di rottami</translation>
    </message>
    <message>
        <source>Scrap Hoarder</source>
        <translation>Accumulatore di rottami</translation>
    </message>
    <message>
        <source>Scrap that has learned to get by on almost nothing.</source>
        <translation>Rottami che hanno imparato a tirare avanti quasi con niente.</translation>
    </message>
    <message>
        <source>Sharp ears, sharp teeth and three ways to bring down prey.</source>
        <translation>Orecchie fini, denti aguzzi e tre modi per abbattere la preda.</translation>
    </message>
    <message>
        <source>Shaves armour into snow and slows the owner&apos;s escape.</source>
        <translation>Riduce la corazza in neve e rallenta la fuga del proprietario.</translation>
    </message>
    <message>
        <source>Shock Spike</source>
        <translation>Punta elettrica</translation>
    </message>
    <message>
        <source>Short reach, long memory: whatever it licks keeps burning.</source>
        <translation>Corta portata, lunga memoria: ciò che lambisce continua a bruciare.</translation>
    </message>
    <message>
        <source>Shoulders made for going through a maze the short way.</source>
        <translation>Spalle fatte per attraversare un labirinto prendendo la scorciatoia.</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>Trituratore</translation>
    </message>
    <message>
        <source>Site treads. Slow as a Monday, and nothing on earth shifts them.</source>
        <translation>Cingoli da cantiere. Lenti come un lunedì, e niente al mondo li smuove.</translation>
    </message>
    <message>
        <source>Six barrels and no patience. The closer you stand, the fewer it wastes.</source>
        <translation>Sei canne e zero pazienza. Più sei vicino, meno colpi spreca.</translation>
    </message>
    <message>
        <source>Sky Warden Arms</source>
        <translation>Braccia Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Core</source>
        <translation>Nucleo Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Head</source>
        <translation>Testa Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Treads</source>
        <translation>Cingoli Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>Small missiles, small appetite. A steady sting for any spare shoulder.</source>
        <translation>Piccoli missili, piccolo appetito. Una puntura costante per ogni spalla libera.</translation>
    </message>
    <message>
        <source>So light that it only cuts at full speed. No weapon gains more from a level.</source>
        <translation>Così leggera che taglia solo a tutta velocità. Nessun&apos;arma guadagna di più salendo di livello.</translation>
    </message>
    <message>
        <source>Someone looked at the wrecking ball and thought it too friendly.</source>
        <translation>Qualcuno ha guardato la palla da demolizione e l&apos;ha trovata troppo amichevole.</translation>
    </message>
    <message>
        <source>Sonic Blaster</source>
        <translation>Blaster sonico</translation>
    </message>
    <message>
        <source>Spectre Arms</source>
        <translation>Braccia Spectre</translation>
    </message>
    <message>
        <source>Spectre Core</source>
        <translation>Nucleo Spectre</translation>
    </message>
    <message>
        <source>Spectre Head</source>
        <translation>Testa Spectre</translation>
    </message>
    <message>
        <source>Spectre Legs</source>
        <translation>Gambe Spectre</translation>
    </message>
    <message>
        <source>Spike Ball</source>
        <translation>Palla chiodata</translation>
    </message>
    <message>
        <source>Spike Roller</source>
        <translation>Rullo chiodato</translation>
    </message>
    <message>
        <source>Spiked Warhammer</source>
        <translation>Martello da guerra chiodato</translation>
    </message>
    <message>
        <source>Spins the whole body with arms out, hitting in front and behind.</source>
        <translation>Fa ruotare tutto il corpo a braccia tese, colpendo davanti e dietro.</translation>
    </message>
    <message>
        <source>Sprays a freezing mist at close range until the other robot stops complaining.</source>
        <translation>Spruzza una nebbia gelida a bruciapelo finché l&apos;altro robot smette di lamentarsi.</translation>
    </message>
    <message>
        <source>Sprinter Arms</source>
        <translation>Braccia Sprinter</translation>
    </message>
    <message>
        <source>Sprinter Core</source>
        <translation>Nucleo Sprinter</translation>
    </message>
    <message>
        <source>Sprinter Head</source>
        <translation>Testa Sprinter</translation>
    </message>
    <message>
        <source>Sprinter Legs</source>
        <translation>Gambe Sprinter</translation>
    </message>
    <message>
        <source>Standard issue: a sound helmet with room for two attack chips.</source>
        <translation>Dotazione standard: un elmo robusto con posto per due chip d&apos;attacco.</translation>
    </message>
    <message>
        <source>Star Blade</source>
        <translation>Lama stella</translation>
    </message>
    <message>
        <source>Storm Broadsword</source>
        <translation>Spadone tempesta</translation>
    </message>
    <message>
        <source>Super Heavyweight</source>
        <translation>Supermassimo</translation>
    </message>
    <message>
        <source>Super Unboxing</source>
        <translation>Super spacchettamento</translation>
    </message>
    <message>
        <source>Swallows shots until its field gives out. No help whatever against an axe.</source>
        <translation>Assorbe i colpi finché il suo campo regge. Non serve a nulla contro un&apos;ascia.</translation>
    </message>
    <message>
        <source>Swatted</source>
        <translation>Schiacciato</translation>
    </message>
    <message>
        <source>Sweeps both arms to and fro, so there is no gap to step into.</source>
        <translation>Agita entrambe le braccia avanti e indietro, senza lasciare varchi.</translation>
    </message>
    <message>
        <source>Swept back for speed, with the fuel bill to match.</source>
        <translation>Profilata per la velocità, con il conto del carburante che ne consegue.</translation>
    </message>
    <message>
        <source>Sworn never to go out. It reaches further than the common kind.</source>
        <translation>Ha giurato di non spegnersi mai. Arriva più lontano di quelli comuni.</translation>
    </message>
    <message>
        <source>Takes its time, then settles the argument. Light robots should expect to travel.</source>
        <translation>Si prende il suo tempo, poi chiude la questione. I robot leggeri si preparino a volare.</translation>
    </message>
    <message>
        <source>Talons that barely touch the floor, as long as the core can feed them.</source>
        <translation>Artigli che sfiorano appena il suolo, finché il nucleo riesce a nutrirli.</translation>
    </message>
    <message>
        <source>Tempest Hammer</source>
        <translation>Martello tempesta</translation>
    </message>
    <message>
        <source>The blast is only the first half of the bill.</source>
        <translation>L&apos;esplosione è solo la prima metà del conto.</translation>
    </message>
    <message>
        <source>The crest is not decoration. Foes wear its print for days.</source>
        <translation>La cresta non è decorativa. I nemici ne portano l&apos;impronta per giorni.</translation>
    </message>
    <message>
        <source>The current jumps between its two edges, by way of whoever is in between.</source>
        <translation>La corrente salta tra i suoi due fili, passando per chiunque stia in mezzo.</translation>
    </message>
    <message>
        <source>The first thing a newcomer sees underground, and often the last that day.</source>
        <translation>La prima cosa che un nuovo arrivato vede nel sotterraneo, e spesso l&apos;ultima della giornata.</translation>
    </message>
    <message>
        <source>The great horn has never been so much as chipped.</source>
        <translation>Il grande corno non si è mai nemmeno scheggiato.</translation>
    </message>
    <message>
        <source>The hood takes the blows while three attacks wait coiled inside.</source>
        <translation>Il cappuccio incassa i colpi mentre tre attacchi aspettano arrotolati dentro.</translation>
    </message>
    <message>
        <source>The length of a sword with the manners of a saw.</source>
        <translation>La lunghezza di una spada con le maniere di una sega.</translation>
    </message>
    <message>
        <source>The mightiest reactor ever sworn in, and among the heaviest.</source>
        <translation>Il reattore più potente che abbia mai prestato giuramento, e tra i più pesanti.</translation>
    </message>
    <message>
        <source>The power plant of a siege battery, with the armour still on.</source>
        <translation>La centrale di una batteria d&apos;assedio, corazza compresa.</translation>
    </message>
    <message>
        <source>The reactor every pilot learns on. Powers two or three modest weapons.</source>
        <translation>Il reattore su cui impara ogni pilota. Alimenta due o tre armi modeste.</translation>
    </message>
    <message>
        <source>The slug arrives before the bang. Issued to legends only.</source>
        <translation>Il proiettile arriva prima del botto. Riservato alle leggende.</translation>
    </message>
    <message>
        <source>The stadium lights dim while it charges. Too fast to dodge.</source>
        <translation>Le luci dello stadio si abbassano mentre si carica. Troppo veloce per schivarlo.</translation>
    </message>
    <message>
        <source>The whole blade is one capacitor. Do not lean it against anything.</source>
        <translation>Tutta la lama è un condensatore. Non appoggiarla a niente.</translation>
    </message>
    <message>
        <source>There may be nothing under the hood, but it knows three ways to hurt you.</source>
        <translation>Sotto il cofano forse non c&apos;è niente, ma conosce tre modi per farti male.</translation>
    </message>
    <message>
        <source>They crossed the desert on one battery and are ready to go back.</source>
        <translation>Hanno attraversato il deserto con una sola batteria e sono pronte a tornare.</translation>
    </message>
    <message>
        <source>They draw no energy whatever. It is best not to ask.</source>
        <translation>Non consumano energia. Meglio non chiedere.</translation>
    </message>
    <message>
        <source>They drift along for free, and a stiff breeze moves them.</source>
        <translation>Fluttuano gratis, e basta una brezza decisa per spostarle.</translation>
    </message>
    <message>
        <source>They plant themselves and stay planted, whatever hits them.</source>
        <translation>Si piantano e restano piantate, qualunque cosa le colpisca.</translation>
    </message>
    <message>
        <source>They sip energy like nectar. Spend the rest on a sting.</source>
        <translation>Sorseggiano energia come nettare. Spendi il resto per il pungiglione.</translation>
    </message>
    <message>
        <source>They slide into range with more plate than they seem to carry.</source>
        <translation>Scivolano a portata con più corazza di quanta sembrino portarne.</translation>
    </message>
    <message>
        <source>Thick walls round a big furnace. Hard to push, and in no hurry.</source>
        <translation>Pareti spesse attorno a una grande fornace. Difficile da spingere, e mai di fretta.</translation>
    </message>
    <message>
        <source>Third licensed robot</source>
        <translation>Terzo robot su licenza</translation>
    </message>
    <message>
        <source>Three sword forms are stored under the brim of that hat.</source>
        <translation>Sotto la tesa di quel cappello sono custodite tre forme di spada.</translation>
    </message>
    <message>
        <source>Throws a charge both ways at once, so jumping over you is no escape.</source>
        <translation>Scarica in entrambe le direzioni insieme: saltarti sopra non serve a scappare.</translation>
    </message>
    <message>
        <source>Thunder Twin Blade</source>
        <translation>Doppia lama tuono</translation>
    </message>
    <message>
        <source>Thunderblade</source>
        <translation>Lama tuono</translation>
    </message>
    <message>
        <source>Tiny, thrifty and white hot. You will have to get very close.</source>
        <translation>Minuscolo, parsimonioso e incandescente. Dovrai avvicinarti parecchio.</translation>
    </message>
    <message>
        <source>Total Domination</source>
        <translation>Dominio totale</translation>
    </message>
    <message>
        <source>Tough, tireless and light. Nothing outruns them for long.</source>
        <translation>Robuste, instancabili e leggere. Nessuno le distanzia a lungo.</translation>
    </message>
    <message>
        <source>Trooper Arms</source>
        <translation>Braccia Soldato</translation>
    </message>
    <message>
        <source>Trooper Core</source>
        <translation>Nucleo Soldato</translation>
    </message>
    <message>
        <source>Trooper Head</source>
        <translation>Testa Soldato</translation>
    </message>
    <message>
        <source>Trooper Legs</source>
        <translation>Gambe Soldato</translation>
    </message>
    <message>
        <source>Twin Siege Cannon</source>
        <translation>Doppio cannone d&apos;assedio</translation>
    </message>
    <message>
        <source>Two barrels, one trigger. Best fired from a robot too heavy to notice.</source>
        <translation>Due canne, un grilletto. Da sparare da un robot troppo pesante per accorgersene.</translation>
    </message>
    <message>
        <source>Two icy points, twice the chance of finding a joint.</source>
        <translation>Due punte ghiacciate, il doppio delle possibilità di trovare una giuntura.</translation>
    </message>
    <message>
        <source>Two rails take turns, so there is always one on the way.</source>
        <translation>Due rotaie si danno il cambio, così ce n&apos;è sempre una in arrivo.</translation>
    </message>
    <message>
        <source>Ultimate Machine</source>
        <translation>Macchina suprema</translation>
    </message>
    <message>
        <source>Viper Arms</source>
        <translation>Braccia Viper</translation>
    </message>
    <message>
        <source>Viper Core</source>
        <translation>Nucleo Viper</translation>
    </message>
    <message>
        <source>Viper Head</source>
        <translation>Testa Viper</translation>
    </message>
    <message>
        <source>Viper Legs</source>
        <translation>Gambe Viper</translation>
    </message>
    <message>
        <source>Volt Chainsaw</source>
        <translation>Motosega volt</translation>
    </message>
    <message>
        <source>Warden Chainsword</source>
        <translation>Spada-motosega del Warden</translation>
    </message>
    <message>
        <source>Warden Machine Gun</source>
        <translation>Mitragliatrice del Warden</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>Saldatrice</translation>
    </message>
    <message>
        <source>Whirls the arms like a windmill. Light blades love the speed.</source>
        <translation>Fa ruotare le braccia come un mulino a vento. Le lame leggere adorano la velocità.</translation>
    </message>
    <message>
        <source>Why aim one missile when you can send all of them?</source>
        <translation>Perché mirare con un missile quando puoi mandarli tutti?</translation>
    </message>
    <message>
        <source>Wide, heavy and so cold that the cut freezes shut behind it.</source>
        <translation>Larga, pesante e così fredda che il taglio si richiude gelando dietro di lei.</translation>
    </message>
    <message>
        <source>Win 1,000 fights with an Ultimate robot.</source>
        <translation>Vinci 1,000 combattimenti con un robot supremo.</translation>
    </message>
    <message>
        <source>Win 10 championship fights outright.</source>
        <translation>Vinci 10 combattimenti di campionato per dominio.</translation>
    </message>
    <message>
        <source>Win 10 fights after losing both arms.</source>
        <translation>Vinci 10 combattimenti dopo aver perso entrambe le braccia.</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your head.</source>
        <translation>Vinci 100 combattimenti dopo aver perso la testa.</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your legs.</source>
        <translation>Vinci 100 combattimenti dopo aver perso le gambe.</translation>
    </message>
    <message>
        <source>Win 100 fights after your opponent hit the saw blades.</source>
        <translation>Vinci 100 combattimenti dopo che l&apos;avversario ha urtato le seghe.</translation>
    </message>
    <message>
        <source>Win 100 fights with a heavyweight robot.</source>
        <translation>Vinci 100 combattimenti con un robot pesante.</translation>
    </message>
    <message>
        <source>Win 100 fights with a lightweight robot.</source>
        <translation>Vinci 100 combattimenti con un robot leggero.</translation>
    </message>
    <message>
        <source>Win 16 fights in a row.</source>
        <translation>Vinci 16 combattimenti di fila.</translation>
    </message>
    <message>
        <source>Win 20 championship fights outright.</source>
        <translation>Vinci 20 combattimenti di campionato per dominio.</translation>
    </message>
    <message>
        <source>Win 20 fights after your opponent hit the saw blades.</source>
        <translation>Vinci 20 combattimenti dopo che l&apos;avversario ha urtato le seghe.</translation>
    </message>
    <message>
        <source>Win 3 championship fights outright.</source>
        <translation>Vinci 3 combattimenti di campionato per dominio.</translation>
    </message>
    <message>
        <source>Win 300 fights after your opponent hit the saw blades.</source>
        <translation>Vinci 300 combattimenti dopo che l&apos;avversario ha urtato le seghe.</translation>
    </message>
    <message>
        <source>Win 4 fights in a row.</source>
        <translation>Vinci 4 combattimenti di fila.</translation>
    </message>
    <message>
        <source>Win 5,000 fights.</source>
        <translation>Vinci 5,000 combattimenti.</translation>
    </message>
    <message>
        <source>Win 50 fights.</source>
        <translation>Vinci 50 combattimenti.</translation>
    </message>
    <message>
        <source>Win 500 fights.</source>
        <translation>Vinci 500 combattimenti.</translation>
    </message>
    <message>
        <source>Win 8 fights in a row.</source>
        <translation>Vinci 8 combattimenti di fila.</translation>
    </message>
    <message>
        <source>Without a head there is nowhere to put a chip.</source>
        <translation>Senza testa non c&apos;è dove mettere un chip.</translation>
    </message>
    <message>
        <source>Without arms there is nowhere to put a weapon.</source>
        <translation>Senza braccia non c&apos;è dove mettere un&apos;arma.</translation>
    </message>
    <message>
        <source>Wolf Arms</source>
        <translation>Braccia Lupo</translation>
    </message>
    <message>
        <source>Wolf Core</source>
        <translation>Nucleo Lupo</translation>
    </message>
    <message>
        <source>Wolf Head</source>
        <translation>Testa Lupo</translation>
    </message>
    <message>
        <source>Wolf Legs</source>
        <translation>Gambe Lupo</translation>
    </message>
    <message>
        <source>Worn smooth by long roads, and thrifty with every step.</source>
        <translation>Levigate da lunghe strade e parsimoniose a ogni passo.</translation>
    </message>
    <message>
        <source>Wrecking Ball</source>
        <translation>Palla da demolizione</translation>
    </message>
</context>
<context>
    <name>TagTeamApplicantRow</name>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
</context>
<context>
    <name>TagTeamFindRow</name>
    <message>
        <source>Join</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Ritira</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen</name>
    <message>
        <source>Tag team</source>
        <translation>A coppie</translation>
    </message>
    <message>
        <source>Create team</source>
        <translation>Crea squadra</translation>
    </message>
    <message>
        <source>Find team</source>
        <translation>Trova squadra</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Squadra</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Lascia squadra</translation>
    </message>
    <message>
        <source>Waiting for partner</source>
        <translation>In attesa di un partner</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Richiesta inviata</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>Il turno finisce tra</translation>
    </message>
    <message>
        <source>Prizes of the round</source>
        <translation>Premi del turno</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1°</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>2° - 3°</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>4° - 10°</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>Onore</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Combatti</translation>
    </message>
    <message>
        <source>Team name, 3 to 20 letters</source>
        <translation>Nome, da 3 a 20 lettere</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Open teams</source>
        <translation>Squadre aperte</translation>
    </message>
    <message>
        <source>No open teams yet. Look again in a moment.</source>
        <translation>Nessuna squadra aperta. Riprova tra poco.</translation>
    </message>
    <message>
        <source>Cancel team</source>
        <translation>Sciogli squadra</translation>
    </message>
    <message>
        <source>Your application waits for the team&apos;s answer.</source>
        <translation>La tua richiesta attende la risposta della squadra.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The team ends for both of you.</source>
        <translation>La squadra finisce per entrambi.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Abbandona</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Turno finito</translation>
    </message>
    <message>
        <source>Your team&apos;s prize is ready.</source>
        <translation>Il premio della tua squadra è pronto.</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Riscuoti</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen_UI</name>
    <message>
        <source>Team name</source>
        <translation>Nome squadra</translation>
    </message>
    <message>
        <source>Silver Raven</source>
        <translation>Corvo d&apos;Argento</translation>
    </message>
    <message>
        <source>Night Stalkers</source>
        <translation>Predatori Notturni</translation>
    </message>
    <message>
        <source>The Vipers</source>
        <translation>Le Vipere</translation>
    </message>
    <message>
        <source>Black Warthog</source>
        <translation>Facocero Nero</translation>
    </message>
    <message>
        <source>Rude Eagles</source>
        <translation>Aquile Sfacciate</translation>
    </message>
    <message>
        <source>Fire Mamba Squad</source>
        <translation>Squadra Mamba di Fuoco</translation>
    </message>
    <message>
        <source>Brass Coyotes</source>
        <translation>Coyote d&apos;Ottone</translation>
    </message>
    <message>
        <source>The Void</source>
        <translation>Il Vuoto</translation>
    </message>
    <message>
        <source>Wild Ones</source>
        <translation>I Selvaggi</translation>
    </message>
</context>
<context>
    <name>TapToBuild</name>
    <message>
        <source>Tap to build</source>
        <translation>Tocca per costruire</translation>
    </message>
</context>
<context>
    <name>TestingGroundHints</name>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>The testing ground</source>
        <translation>Il campo prove</translation>
    </message>
    <message>
        <source>Here nothing can hurt your robot, so try out its moves before your first real fight.</source>
        <translation>Qui niente può danneggiare il tuo robot: prova le sue mosse prima del tuo primo vero combattimento.</translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation>Booster</translation>
    </message>
    <message>
        <source>Your robot fights by itself. You steer it with short bursts of its boosters.</source>
        <translation>Il tuo robot combatte da solo. Tu lo guidi con brevi spinte dei suoi booster.</translation>
    </message>
    <message>
        <source>Boost sideways</source>
        <translation>Boost laterale</translation>
    </message>
    <message>
        <source>Tap one of the arrows at the bottom left to dash that way.</source>
        <translation>Tocca una delle frecce in basso a sinistra per scattare in quella direzione.</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>Ben fatto</translation>
    </message>
    <message>
        <source>Dash in to strike, or away to dodge. Each boost uses up some of the bar under your health.</source>
        <translation>Scatta avanti per colpire o indietro per schivare. Ogni boost consuma un po&apos; della barra sotto la tua salute.</translation>
    </message>
    <message>
        <source>Boost upwards</source>
        <translation>Boost verso l&apos;alto</translation>
    </message>
    <message>
        <source>Tap the up arrow at the bottom right to jump.</source>
        <translation>Tocca la freccia su in basso a destra per saltare.</translation>
    </message>
    <message>
        <source>Ready for the arena</source>
        <translation>Pronto per l&apos;arena</translation>
    </message>
    <message>
        <source>Jump over a charge, dash in behind. Try it out, then end the test.</source>
        <translation>Salta sopra una carica, piomba alle spalle. Prova, poi termina il test.</translation>
    </message>
    <message>
        <source>End test</source>
        <translation>Termina il test</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Fascia</translation>
    </message>
    <message>
        <source>Unlocks</source>
        <translation>Sblocchi</translation>
    </message>
</context>
<context>
    <name>TierMapScreen</name>
    <message>
        <source>Tier map</source>
        <translation>Mappa delle fasce</translation>
    </message>
    <message>
        <source>The road to the top</source>
        <translation>La strada verso la cima</translation>
    </message>
    <message>
        <source>Finish in the top 3 of a round to move up a tier</source>
        <translation>Finisci tra i primi 3 di un turno per salire di fascia</translation>
    </message>
    <message>
        <source>Story bosses</source>
        <translation>Boss della storia</translation>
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
        <translation>Campione</translation>
    </message>
</context>
<context>
    <name>TileSlot</name>
    <message>
        <source>Drag here</source>
        <translation>Trascina qui</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Defended the match title against 1234567890555555</source>
        <extracomment>Defended the belt against 1234567890555555</extracomment>
        <translation>Cintura difesa contro 1234567890555555</translation>
    </message>
    <message>
        <source>You lost the match title to 1234567890555555</source>
        <extracomment>Lost the belt to 1234567890555555</extracomment>
        <translation>Cintura persa contro 1234567890555555</translation>
    </message>
</context>
<context>
    <name>TournamentOpponentCard</name>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>TournamentScreen</name>
    <message>
        <source>wins</source>
        <translation>vittorie</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Riscuoti</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Torneo</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vittorie</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Combatti!</translation>
    </message>
</context>
<context>
    <name>Tournament_UI</name>
    <message>
        <source>Claimed</source>
        <translation>Riscosso</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Riscuoti</translation>
    </message>
</context>
<context>
    <name>TutorialHints</name>
    <message>
        <source>Build your robot</source>
        <translation>Costruisci il tuo robot</translation>
    </message>
    <message>
        <source>Your first robot is still in pieces. Open the garage and put it together.</source>
        <translation>Il tuo primo robot è ancora a pezzi. Apri il garage e montalo.</translation>
    </message>
    <message>
        <source>Open the garage</source>
        <translation>Apri il garage</translation>
    </message>
    <message>
        <source>Start with the core</source>
        <translation>Inizia dal nucleo</translation>
    </message>
    <message>
        <source>Every other part is mounted on the core. Tap the Core tab.</source>
        <translation>Tutti gli altri pezzi si montano sul nucleo. Tocca la scheda Nucleo.</translation>
    </message>
    <message>
        <source>Fit the core</source>
        <translation>Monta il nucleo</translation>
    </message>
    <message>
        <source>Drag the core from the shelf onto the robot.</source>
        <translation>Trascina il nucleo dallo scaffale sul robot.</translation>
    </message>
    <message>
        <source>Head, arms and legs</source>
        <translation>Testa, braccia e gambe</translation>
    </message>
    <message>
        <source>Fit one of each. Tap the Head, Arms and Legs tabs in turn.</source>
        <translation>Montane uno di ciascuno. Tocca una dopo l&apos;altra le schede Testa, Braccia e Gambe.</translation>
    </message>
    <message>
        <source>Drag it on</source>
        <translation>Trascinalo sopra</translation>
    </message>
    <message>
        <source>Drag the part from the shelf onto the robot.</source>
        <translation>Trascina il pezzo dallo scaffale sul robot.</translation>
    </message>
    <message>
        <source>Arm your robot</source>
        <translation>Arma il tuo robot</translation>
    </message>
    <message>
        <source>A robot without a weapon only pushes. Tap the Weapons tab.</source>
        <translation>Un robot senza armi sa solo spingere. Tocca la scheda Armi.</translation>
    </message>
    <message>
        <source>Into a hand</source>
        <translation>In una mano</translation>
    </message>
    <message>
        <source>Drag the weapon from the shelf onto one of the hands.</source>
        <translation>Trascina l&apos;arma dallo scaffale su una delle mani.</translation>
    </message>
    <message>
        <source>A chip for a special move</source>
        <translation>Un chip per una mossa speciale</translation>
    </message>
    <message>
        <source>Chips give your robot a move of its own. Tap the Chips tab.</source>
        <translation>I chip danno al tuo robot una mossa tutta sua. Tocca la scheda Chip.</translation>
    </message>
    <message>
        <source>Slot it in</source>
        <translation>Inseriscilo</translation>
    </message>
    <message>
        <source>Drag the chip from the shelf into the head&apos;s chip slot.</source>
        <translation>Trascina il chip dallo scaffale nello slot chip della testa.</translation>
    </message>
    <message>
        <source>Ready to roll</source>
        <translation>Pronti a partire</translation>
    </message>
    <message>
        <source>Try your robot out on the testing ground. Tap Test run.</source>
        <translation>Prova il tuo robot sul campo prove. Tocca Prova.</translation>
    </message>
    <message>
        <source>Into the arena</source>
        <translation>Nell&apos;arena</translation>
    </message>
    <message>
        <source>Every third win brings a crate of parts. Tap Fight!</source>
        <translation>Ogni tre vittorie arriva una cassa di pezzi. Tocca Combatti!</translation>
    </message>
    <message>
        <source>Your first crate</source>
        <translation>La tua prima cassa</translation>
    </message>
    <message>
        <source>Your third win brought you a crate. Tap it in your rack.</source>
        <translation>La tua terza vittoria ti ha fruttato una cassa. Toccala nella rastrelliera.</translation>
    </message>
    <message>
        <source>Unlock it</source>
        <translation>Sbloccala</translation>
    </message>
    <message>
        <source>Crates take a while to open. Start the unlock.</source>
        <translation>Le casse richiedono un po&apos; di tempo per aprirsi. Avvia lo sblocco.</translation>
    </message>
    <message>
        <source>No need to wait</source>
        <translation>Non serve aspettare</translation>
    </message>
    <message>
        <source>Open it at once with gems. This first time, none are taken.</source>
        <translation>Aprila subito con le gemme. Questa prima volta non te ne costa nessuna.</translation>
    </message>
    <message>
        <source>The shop</source>
        <translation>Il negozio</translation>
    </message>
    <message>
        <source>There is a free crate waiting for you in the shop.</source>
        <translation>Nel negozio ti aspetta una cassa gratis.</translation>
    </message>
    <message>
        <source>A free crate</source>
        <translation>Una cassa gratis</translation>
    </message>
    <message>
        <source>The shop gives a crate away every few hours. Tap it to open this one.</source>
        <translation>Il negozio regala una cassa ogni poche ore. Toccala per aprire questa.</translation>
    </message>
    <message>
        <source>New parts</source>
        <translation>Nuovi pezzi</translation>
    </message>
    <message>
        <source>Your crates filled the garage. Go and see what you got.</source>
        <translation>Le casse hanno riempito il garage. Vai a vedere cosa hai ottenuto.</translation>
    </message>
    <message>
        <source>Better parts</source>
        <translation>Pezzi migliori</translation>
    </message>
    <message>
        <source>Open a tab to see the parts of that kind.</source>
        <translation>Apri una scheda per vedere i pezzi di quel tipo.</translation>
    </message>
    <message>
        <source>The championship</source>
        <translation>Il campionato</translation>
    </message>
    <message>
        <source>Now fight for a place in your tier. Tap Championship.</source>
        <translation>Ora lotta per un posto nella tua fascia. Tocca Campionato.</translation>
    </message>
    <message>
        <source>Fit and fuse</source>
        <translation>Monta e fondi</translation>
    </message>
    <message>
        <source>Drag a part into a slot to fit it. Drag a spare onto the panel at the right to fuse it in.</source>
        <translation>Trascina un pezzo in uno slot per montarlo. Trascina un ricambio sul pannello a destra per fonderlo.</translation>
    </message>
    <message>
        <source>A championship series</source>
        <translation>Una serie di campionato</translation>
    </message>
    <message>
        <source>Fight the series through. Your wins decide your place in the tier.</source>
        <translation>Combatti tutta la serie. Le tue vittorie decidono il tuo posto nella fascia.</translation>
    </message>
    <message>
        <source>Your standing</source>
        <translation>La tua posizione</translation>
    </message>
    <message>
        <source>Here is how your tier stands. Open the tier map to see the road ahead.</source>
        <translation>Ecco la classifica della tua fascia. Apri la mappa delle fasce per vedere la strada che ti aspetta.</translation>
    </message>
    <message>
        <source>The tier map</source>
        <translation>La mappa delle fasce</translation>
    </message>
    <message>
        <source>Win series to climb the tiers. Bosses wait along the way.</source>
        <translation>Vinci le serie per scalare le fasce. Lungo la strada ti aspettano i boss.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Capito</translation>
    </message>
    <message>
        <source>You are ready</source>
        <translation>Sei pronto</translation>
    </message>
    <message>
        <source>That is all there is to learn. Good luck in the arena!</source>
        <translation>Non c&apos;è altro da imparare. Buona fortuna nell&apos;arena!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>Andiamo</translation>
    </message>
</context>
<context>
    <name>UGEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>Vittoria</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Sconfitta</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>Grado di lega</translation>
    </message>
    <message>
        <source>League gold</source>
        <translation>Oro della lega</translation>
    </message>
    <message>
        <source>Win the next one to climb again</source>
        <translation>Vinci il prossimo per risalire</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principale</translation>
    </message>
    <message>
        <source>New belt holder!</source>
        <translation>Nuovo detentore della cintura!</translation>
    </message>
    <message>
        <source>Title reward</source>
        <translation>Premio del titolo</translation>
    </message>
    <message>
        <source>The belt stays with its holder. Try again with another title shot</source>
        <translation>La cintura resta al suo detentore. Riprova con un&apos;altra sfida per il titolo</translation>
    </message>
</context>
<context>
    <name>UGLeagueScreen</name>
    <message>
        <source>Underground league</source>
        <translation>Lega sotterranea</translation>
    </message>
    <message>
        <source>Your rank</source>
        <translation>Il tuo grado</translation>
    </message>
    <message>
        <source>Season rewards</source>
        <translation>Premi stagionali</translation>
    </message>
    <message>
        <source>Past seasons</source>
        <translation>Stagioni passate</translation>
    </message>
    <message>
        <source>Legend board</source>
        <translation>Albo delle leggende</translation>
    </message>
    <message>
        <source>Next opponent</source>
        <translation>Prossimo avversario</translation>
    </message>
    <message>
        <source>Looking for an opponent...</source>
        <translation>Ricerca di un avversario...</translation>
    </message>
    <message>
        <source>A new opponent is drawn every five minutes</source>
        <translation>Ogni cinque minuti viene estratto un nuovo avversario</translation>
    </message>
    <message>
        <source>Skip opponent</source>
        <translation>Cambia avversario</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>Finisce tra</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>Incontri per il titolo</translation>
    </message>
    <message>
        <source>Take a belt, and defend it</source>
        <translation>Una cintura da difendere</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Combatti!</translation>
    </message>
    <message>
        <source>No opponent</source>
        <translation>Nessun avversario</translation>
    </message>
    <message>
        <source>That opponent&apos;s robots could not be loaded. Another one is on the way.</source>
        <translation>Non è stato possibile caricare i robot di quell&apos;avversario. Ne arriva un altro.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>When the season ends, your rank pays:</source>
        <translation>A fine stagione il tuo grado ti frutta:</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Draw a new opponent for this fight?</source>
        <translation>Estrarre un nuovo avversario per questo combattimento?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>Oro insufficiente</translation>
    </message>
    <message>
        <source>A skip costs more gold than you have. Skip with gems instead?</source>
        <translation>Cambiare avversario costa più oro di quanto ne hai. Paghi in gemme?</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>Stagione finita</translation>
    </message>
    <message>
        <source>Your last rank</source>
        <translation>Il tuo ultimo grado</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Your reward</source>
        <translation>Il tuo premio</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Riscuoti</translation>
    </message>
    <message>
        <source>A new season</source>
        <translation>Una nuova stagione</translation>
    </message>
    <message>
        <source>Everyone starts again from the first rank. Climb as far as you can before the month is out!</source>
        <translation>Tutti ripartono dal primo grado. Sali più in alto che puoi prima della fine del mese!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>Andiamo</translation>
    </message>
    <message>
        <source>The underground</source>
        <translation>Il sotterraneo</translation>
    </message>
    <message>
        <source>A door has opened</source>
        <translation>Si è aperta una porta</translation>
    </message>
    <message>
        <source>Your climb has been noticed. Below the arenas, pilots fight by their own rules.</source>
        <translation>La tua scalata non è passata inosservata. Sotto le arene, i piloti combattono con regole tutte loro.</translation>
    </message>
    <message>
        <source>The league</source>
        <translation>La lega</translation>
    </message>
    <message>
        <source>Win to earn crowns and climb fifty ranks to the legends. Each season pays by the rank you reach.</source>
        <translation>Vinci per guadagnare corone e scala cinquanta gradi fino alle leggende. Ogni stagione paga secondo il grado raggiunto.</translation>
    </message>
    <message>
        <source>Your start</source>
        <translation>Il tuo inizio</translation>
    </message>
    <message>
        <source>Take a start crate with 50,000 gold, and build a robot for the underground.</source>
        <translation>Prendi una cassa iniziale con 50,000 d&apos;oro e costruisci un robot per il sotterraneo.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Enter the underground</source>
        <translation>Entra nel sotterraneo</translation>
    </message>
</context>
<context>
    <name>UGLegendBoardScreen</name>
    <message>
        <source>Legend board</source>
        <translation>Albo delle leggende</translation>
    </message>
</context>
<context>
    <name>UGRankWidget</name>
    <message>
        <source>Rank up!</source>
        <translation>Grado superiore!</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchCard</name>
    <message>
        <source>Your belt</source>
        <translation>La tua cintura</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>Detentore</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vittorie</translation>
    </message>
    <message>
        <source>Defends</source>
        <translation>Difese</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Sfida</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchScreen</name>
    <message>
        <source>Each defend pays</source>
        <translation>Ogni difesa vale</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>Incontri per il titolo</translation>
    </message>
    <message>
        <source>Title rank</source>
        <translation>Grado del titolo</translation>
    </message>
    <message>
        <source>Title shots today</source>
        <translation>Sfide per il titolo oggi</translation>
    </message>
    <message>
        <source>Fetching the belts...</source>
        <translation>Recupero delle cinture...</translation>
    </message>
    <message>
        <source>Fetching the holder&apos;s robots...</source>
        <translation>Recupero dei robot del detentore...</translation>
    </message>
    <message>
        <source>No challenge</source>
        <translation>Nessuna sfida</translation>
    </message>
    <message>
        <source>The holder&apos;s robots could not be loaded. No shot was spent.</source>
        <translation>Non è stato possibile caricare i robot del detentore. Nessuna sfida è stata consumata.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No shots left</source>
        <translation>Sfide esaurite</translation>
    </message>
    <message>
        <source>Your three title shots are spent for today. Refill them with gems?</source>
        <translation>Hai esaurito le tue tre sfide per il titolo di oggi. Le ricarichi con le gemme?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Belt history</source>
        <translation>Storia della cintura</translation>
    </message>
    <message>
        <source>No defends of this belt yet</source>
        <translation>Questa cintura non è ancora stata difesa</translation>
    </message>
    <message>
        <source>Belt defended!</source>
        <translation>Cintura difesa!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Riscuoti</translation>
    </message>
    <message>
        <source>Title rank up!</source>
        <translation>Grado del titolo superiore!</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Great!</source>
        <translation>Grande!</translation>
    </message>
</context>
<context>
    <name>UnlockedPartsScreen</name>
    <message>
        <source>Collection</source>
        <translation>Collezione</translation>
    </message>
    <message>
        <source>Robot parts</source>
        <translation>Pezzi di robot</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Armi</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>Lega principale</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>Sotterraneo</translation>
    </message>
</context>
<context>
    <name>clank</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 pezzi di robot</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>Cassa normale</translation>
    </message>
    <message>
        <source>Get 8 Robot Parts</source>
        <translation>8 pezzi di robot</translation>
    </message>
    <message>
        <source>Super Crate</source>
        <translation>Super cassa</translation>
    </message>
    <message>
        <source>Get 4 Power Tuned Robot Parts</source>
        <translation>4 pezzi di robot potenziati</translation>
    </message>
    <message>
        <source>Legendary Crate</source>
        <translation>Cassa leggendaria</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>5 pezzi di robot sotterranei</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>Cassa sotterranea</translation>
    </message>
    <message>
        <source>Get 8 Underground Robot Parts</source>
        <translation>8 pezzi di robot sotterranei</translation>
    </message>
    <message>
        <source>Super Underground Crate</source>
        <translation>Super cassa sotterranea</translation>
    </message>
    <message>
        <source>Get 7 Underground Robot Parts</source>
        <translation>7 pezzi di robot sotterranei</translation>
    </message>
    <message>
        <source>Underground Legendary Crate</source>
        <translation>Cassa leggendaria sotterranea</translation>
    </message>
    <message>
        <source>Duel Master</source>
        <translation>Maestro del duello</translation>
    </message>
    <message>
        <source>Tag Team Champion</source>
        <translation>Campione a coppie</translation>
    </message>
    <message>
        <source>Ultimate Warhulks</source>
        <translation>Warhulks supremi</translation>
    </message>
    <message>
        <source>Practice target</source>
        <translation>Bersaglio d&apos;allenamento</translation>
    </message>
    <message>
        <source>Win 6 times to get promoted instantly!</source>
        <translation>Vinci 6 volte per una promozione immediata!</translation>
    </message>
    <message>
        <source>Win 14 times to get promoted instantly!</source>
        <translation>Vinci 14 volte per una promozione immediata!</translation>
    </message>
    <message>
        <source>Win 9 times to get promoted instantly!</source>
        <translation>Vinci 9 volte per una promozione immediata!</translation>
    </message>
    <message>
        <source>Core Crate</source>
        <translation>Cassa di nuclei</translation>
    </message>
    <message>
        <source>Weapon Crate</source>
        <translation>Cassa di armi</translation>
    </message>
    <message>
        <source>Chip Crate</source>
        <translation>Cassa di chip</translation>
    </message>
    <message>
        <source>Tournament Crate</source>
        <translation>Cassa del torneo</translation>
    </message>
    <message>
        <source>Super Giant Crate</source>
        <translation>Cassa supergigante</translation>
    </message>
    <message>
        <source>Giant Crate</source>
        <translation>Cassa gigante</translation>
    </message>
    <message>
        <source>Underground Mini Crate</source>
        <translation>Minicassa sotterranea</translation>
    </message>
    <message>
        <source>Underground Super Giant Crate</source>
        <translation>Cassa supergigante sotterranea</translation>
    </message>
    <message>
        <source>Underground Giant Crate</source>
        <translation>Cassa gigante sotterranea</translation>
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
        <translation>Mano sinistra</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>Mano destra</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Spalla sinistra</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Spalla destra</translation>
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
        <translation>Attaccabrighe</translation>
    </message>
    <message>
        <source>Melee weapons hit harder.</source>
        <translation>Le armi da mischia colpiscono più forte.</translation>
    </message>
    <message>
        <source>Marksman</source>
        <translation>Tiratore scelto</translation>
    </message>
    <message>
        <source>Ranged weapons hit harder.</source>
        <translation>Le armi a distanza colpiscono più forte.</translation>
    </message>
    <message>
        <source>Hard Head</source>
        <translation>Testa dura</translation>
    </message>
    <message>
        <source>Heads have more HP.</source>
        <translation>Le teste hanno più PS.</translation>
    </message>
    <message>
        <source>Iron Heart</source>
        <translation>Cuore di ferro</translation>
    </message>
    <message>
        <source>Cores have more HP.</source>
        <translation>I nuclei hanno più PS.</translation>
    </message>
    <message>
        <source>Strong Arm</source>
        <translation>Braccio forte</translation>
    </message>
    <message>
        <source>Arms have more HP.</source>
        <translation>Le braccia hanno più PS.</translation>
    </message>
    <message>
        <source>Firm Footing</source>
        <translation>Piede saldo</translation>
    </message>
    <message>
        <source>Legs have more HP.</source>
        <translation>Le gambe hanno più PS.</translation>
    </message>
    <message>
        <source>Prize Money</source>
        <translation>Montepremi</translation>
    </message>
    <message>
        <source>Earn extra coins whenever you gain some.</source>
        <translation>Guadagni monete extra ogni volta che ne ottieni.</translation>
    </message>
    <message>
        <source>Prospector</source>
        <translation>Cercatore</translation>
    </message>
    <message>
        <source>Earn extra gems whenever you gain some.</source>
        <translation>Guadagni gemme extra ogni volta che ne ottieni.</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Meccanico</translation>
    </message>
    <message>
        <source>Fusing gives parts more EXP.</source>
        <translation>La fusione dà più EXP ai pezzi.</translation>
    </message>
    <message>
        <source>Overcharge</source>
        <translation>Sovraccarico</translation>
    </message>
    <message>
        <source>Cores supply more energy.</source>
        <translation>I nuclei forniscono più energia.</translation>
    </message>
    <message>
        <source>Lucky Find</source>
        <translation>Colpo di fortuna</translation>
    </message>
    <message>
        <source>A better chance of winning a Super Crate.</source>
        <translation>Più probabilità di vincere una super cassa.</translation>
    </message>
    <message>
        <source>Keen Eye</source>
        <translation>Occhio di lince</translation>
    </message>
    <message>
        <source>A chance that a part from a crate has an extra star.</source>
        <translation>Una probabilità che un pezzo da cassa abbia una stella in più.</translation>
    </message>
    <message>
        <source>Crusher</source>
        <translation>Frantumatore</translation>
    </message>
    <message>
        <source>Blunt weapons hit harder.</source>
        <translation>Le armi contundenti colpiscono più forte.</translation>
    </message>
    <message>
        <source>Blademaster</source>
        <translation>Maestro di lama</translation>
    </message>
    <message>
        <source>Slashing weapons hit harder.</source>
        <translation>Le armi da taglio colpiscono più forte.</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Lanciere</translation>
    </message>
    <message>
        <source>Piercing weapons hit harder.</source>
        <translation>Le armi perforanti colpiscono più forte.</translation>
    </message>
    <message>
        <source>Whirlwind</source>
        <translation>Turbine</translation>
    </message>
    <message>
        <source>Spinners hit harder.</source>
        <translation>Le trottole colpiscono più forte.</translation>
    </message>
    <message>
        <source>Rocketeer</source>
        <translation>Razziere</translation>
    </message>
    <message>
        <source>Missiles hit harder.</source>
        <translation>I missili colpiscono più forte.</translation>
    </message>
    <message>
        <source>Live Wire</source>
        <translation>Alta tensione</translation>
    </message>
    <message>
        <source>Energy weapons hit harder.</source>
        <translation>Le armi a energia colpiscono più forte.</translation>
    </message>
    <message>
        <source>The top tier: beat the champion here</source>
        <translation>La fascia massima: qui batti il campione</translation>
    </message>
    <message>
        <source>Reincarnate to climb again, one mastery level up</source>
        <translation>Reincarnati per risalire, con un livello di maestria in più</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Joining a room</source>
        <translation>Ingresso in una stanza</translation>
    </message>
    <message>
        <source>In a room</source>
        <translation>In una stanza</translation>
    </message>
    <message>
        <source>Leaving the room</source>
        <translation>Uscita dalla stanza</translation>
    </message>
    <message>
        <source>Going offline</source>
        <translation>Disconnessione</translation>
    </message>
</context>
<context>
    <name>clank::EmailKeyboardUpdate</name>
    <message>
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
</context>
<context>
    <name>clank::MailNameKeyboardUpdate</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>clank::PlayerRenameUI</name>
    <message>
        <source>Pilot name</source>
        <translation>Nome del pilota</translation>
    </message>
</context>
<context>
    <name>clank::RobotRenameUI</name>
    <message>
        <source>Robot name</source>
        <translation>Nome del robot</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>No Tuning</source>
        <translation>Nessuna taratura</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>PS</translation>
    </message>
    <message>
        <source>Knockback</source>
        <translation>Contraccolpo</translation>
    </message>
    <message>
        <source>Spinner Damage</source>
        <translation>Danni da trottola</translation>
    </message>
    <message>
        <source>Blunt Damage</source>
        <translation>Danni contundenti</translation>
    </message>
    <message>
        <source>Slash Damage</source>
        <translation>Danni da taglio</translation>
    </message>
    <message>
        <source>Missile Damage</source>
        <translation>Danni da missile</translation>
    </message>
    <message>
        <source>All Damage</source>
        <translation>Tutti i danni</translation>
    </message>
    <message>
        <source>Elemental Damage</source>
        <translation>Danni elementali</translation>
    </message>
    <message>
        <source>Head HP</source>
        <translation>PS della testa</translation>
    </message>
    <message>
        <source>Core HP</source>
        <translation>PS del nucleo</translation>
    </message>
    <message>
        <source>Arm HP</source>
        <translation>PS delle braccia</translation>
    </message>
    <message>
        <source>Leg HP</source>
        <translation>PS delle gambe</translation>
    </message>
    <message>
        <source>Pierce Damage</source>
        <translation>Danni perforanti</translation>
    </message>
    <message>
        <source>Energy Damage</source>
        <translation>Danni da energia</translation>
    </message>
    <message>
        <source>Duel</source>
        <translation>Duello</translation>
    </message>
    <message>
        <source>3 vs 3</source>
        <translation>3 contro 3</translation>
    </message>
    <message>
        <source>Tag Team</source>
        <translation>A coppie</translation>
    </message>
    <message>
        <source>Giant Robot</source>
        <translation>Robot gigante</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Taglio</translation>
    </message>
    <message>
        <source>Blunt</source>
        <translation>Contundente</translation>
    </message>
    <message>
        <source>Spinner</source>
        <translation>Trottola</translation>
    </message>
    <message>
        <source>Pierce</source>
        <translation>Perforante</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Scudo</translation>
    </message>
</context>
</TS>
