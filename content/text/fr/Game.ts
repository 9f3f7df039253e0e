<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccountChoice</name>
    <message>
        <source>Build a giant robot. Send it into the ring.</source>
        <translation>Construisez un robot géant. Envoyez-le dans l&apos;arène.</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Nouveau joueur</translation>
    </message>
    <message>
        <source>I have an account code</source>
        <translation>J&apos;ai un code de compte</translation>
    </message>
</context>
<context>
    <name>AccountPrompts</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Your account code</source>
        <translation>Votre code de compte</translation>
    </message>
    <message>
        <source>Type it on another device to go on playing there. Keep it secret: whoever has it has your account.</source>
        <translation>Saisissez-le sur un autre appareil pour y continuer la partie. Gardez-le secret : qui le possède possède votre compte.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keep your progress</source>
        <translation>Gardez votre progression</translation>
    </message>
    <message>
        <source>Get an account code, and your robots are safe even if this device is lost.</source>
        <translation>Obtenez un code de compte, et vos robots seront en sécurité même si vous perdez cet appareil.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Get a code</source>
        <translation>Obtenir un code</translation>
    </message>
    <message>
        <source>Cloud save</source>
        <translation>Sauvegarde en ligne</translation>
    </message>
    <message>
        <source>Your progress goes to the cloud with the next save. This secret code brings it back on any device.</source>
        <translation>Votre progression part en ligne à la prochaine sauvegarde. Ce code secret la récupère sur n&apos;importe quel appareil.</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Réinitialiser la partie</translation>
    </message>
    <message>
        <source>All your robots, parts, coins and gems will be lost, here and in the cloud. This cannot be undone.</source>
        <translation>Tous vos robots, pièces, pièces d&apos;or et gemmes seront perdus, ici et en ligne. Impossible de revenir en arrière.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Thank you, tester</source>
        <translation>Merci, testeur</translation>
    </message>
    <message>
        <source>The test is over. Start the game afresh with 3,000 gems.</source>
        <translation>Le test est terminé. Recommencez la partie avec 3,000 gemmes.</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>Your account and all its progress will be marked for deletion.</source>
        <translation>Votre compte et toute sa progression seront marqués pour suppression.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Do you want to keep it after all?</source>
        <translation>Votre compte est marqué pour suppression. Voulez-vous finalement le garder ?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Le garder</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Until it is gone you can take that back here.</source>
        <translation>Votre compte est marqué pour suppression. Tant qu&apos;il n&apos;a pas disparu, vous pouvez revenir en arrière ici.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Bon retour</translation>
    </message>
    <message>
        <source>Your account will not be deleted.</source>
        <translation>Votre compte ne sera pas supprimé.</translation>
    </message>
</context>
<context>
    <name>AchievementBanner</name>
    <message>
        <source>Achievement unlocked</source>
        <translation>Succès débloqué</translation>
    </message>
</context>
<context>
    <name>AchievementList</name>
    <message>
        <source>Achievements</source>
        <translation>Succès</translation>
    </message>
</context>
<context>
    <name>AdStandIn</name>
    <message>
        <source>Rewarded ad</source>
        <translation>Pub récompensée</translation>
    </message>
    <message>
        <source>Ad stand-in</source>
        <translation>Pub fictive</translation>
    </message>
    <message>
        <source>No ad network is built into this game. This is a placeholder: nothing is shown to you from outside, and nothing is tracked.</source>
        <translation>Aucune régie publicitaire n&apos;est intégrée à ce jeu. Ceci est un simple écran de remplacement : rien ne vous est montré de l&apos;extérieur, et rien n&apos;est suivi.</translation>
    </message>
    <message>
        <source>The reward comes when the countdown ends.</source>
        <translation>La récompense arrive à la fin du compte à rebours.</translation>
    </message>
    <message>
        <source>The game goes on when the countdown ends.</source>
        <translation>Le jeu reprend à la fin du compte à rebours.</translation>
    </message>
    <message>
        <source>Skip, no reward</source>
        <translation>Passer, sans récompense</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
</context>
<context>
    <name>AllPartInfoUI_Screen</name>
    <message>
        <source>Head</source>
        <translation>Tête</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Noyau</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Épaule droite</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Épaule gauche</translation>
    </message>
    <message>
        <source>Chip 1</source>
        <translation>Puce 1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>Puce 2</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>Bras</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Jambes</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>Main droite</translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation>Main gauche</translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation>Puce 3</translation>
    </message>
</context>
<context>
    <name>BasePartDataStruct</name>
    <message>
        <source>No description available</source>
        <translation>Aucune description</translation>
    </message>
</context>
<context>
    <name>BodySlot</name>
    <message>
        <source>Drag here</source>
        <translation>Glissez ici</translation>
    </message>
</context>
<context>
    <name>BossStatus</name>
    <message>
        <source>The Colossus</source>
        <translation>Le Colosse</translation>
    </message>
</context>
<context>
    <name>BuildUpdateScreen</name>
    <message>
        <source>New version</source>
        <translation>Nouvelle version</translation>
    </message>
    <message>
        <source>A newer version of the game is out.</source>
        <translation>Une nouvelle version du jeu est sortie.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Un problème est survenu</translation>
    </message>
    <message>
        <source>Would you mail us a report? You can read it before you send it.</source>
        <translation>Voulez-vous nous envoyer un rapport ? Vous pourrez le lire avant de l&apos;envoyer.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Write the mail</source>
        <translation>Écrire le mail</translation>
    </message>
</context>
<context>
    <name>CPlayerData</name>
    <message>
        <source>Very Slow</source>
        <translation>Très lent</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Très rapide</translation>
    </message>
</context>
<context>
    <name>ChampionshipDisplay</name>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Domination</source>
        <translation>Domination</translation>
    </message>
</context>
<context>
    <name>ChampionshipScreen</name>
    <message>
        <source>Championship</source>
        <translation>Championnat</translation>
    </message>
    <message>
        <source>This round</source>
        <translation>Cette manche</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Your tier</source>
        <translation>Votre palier</translation>
    </message>
    <message>
        <source>Next tier</source>
        <translation>Palier suivant</translation>
    </message>
    <message>
        <source>Top tier</source>
        <translation>Palier suprême</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>Fin de la manche dans</translation>
    </message>
    <message>
        <source>Round over! Open again to collect</source>
        <translation>Manche terminée ! Rouvrez pour récupérer</translation>
    </message>
    <message>
        <source>Prizes of your tier</source>
        <translation>Prix de votre palier</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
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
        <translation>Carte des paliers</translation>
    </message>
    <message>
        <source>Reincarnate</source>
        <translation>Se réincarner</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Combat !</translation>
    </message>
    <message>
        <source>Start again from tier 1 at a higher mastery level, with tougher rivals and bigger prizes.</source>
        <translation>Repartez du palier 1 avec un niveau de maîtrise plus élevé, des rivaux plus coriaces et de plus gros prix.</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Pas encore</translation>
    </message>
    <message>
        <source>Mastery level</source>
        <translation>Niveau de maîtrise</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Manche terminée</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>Votre place</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>Promotion immédiate !</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Récupérer</translation>
    </message>
</context>
<context>
    <name>CloudSyncResetScreen</name>
    <message>
        <source>Load cloud save</source>
        <translation>Charger la sauvegarde</translation>
    </message>
    <message>
        <source>Something missing? Restart the menu, or replace the progress on this device with your cloud save.</source>
        <translation>Il manque quelque chose ? Relancez le menu, ou remplacez la progression de cet appareil par votre sauvegarde en ligne.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>Chargement de votre sauvegarde</translation>
    </message>
</context>
<context>
    <name>ColorSliderScreen</name>
    <message>
        <source>Overall</source>
        <translation>Ensemble</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Tête</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Noyau</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Bras</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Jambe</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primaire</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secondaire</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CrateBox</name>
    <message>
        <source>Tap to Open</source>
        <translation>Touchez pour ouvrir</translation>
    </message>
</context>
<context>
    <name>CrateBoxShopScreen</name>
    <message>
        <source>Buy a crate</source>
        <translation>Acheter une caisse</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>Caisse souterraine</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>Caisse normale</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>5 pièces de robot souterraines</translation>
    </message>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 pièces de robot</translation>
    </message>
</context>
<context>
    <name>CrateBoxUnlockScreen</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 pièces de robot</translation>
    </message>
    <message>
        <source>Start unlocking</source>
        <translation>Lancer le déverrouillage</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>Regarder une pub</translation>
    </message>
    <message>
        <source>- 30 min</source>
        <translation>- 30 min</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Ouvrir maintenant</translation>
    </message>
    <message>
        <source>Another crate is unlocking. Open this one now, or wait your turn.</source>
        <translation>Une autre caisse est en cours de déverrouillage. Ouvrez celle-ci tout de suite, ou attendez votre tour.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratuit</translation>
    </message>
</context>
<context>
    <name>CrateRack</name>
    <message>
        <source>Instant open</source>
        <translation>Ouverture immédiate</translation>
    </message>
    <message>
        <source>Win quick fights to earn crates</source>
        <translation>Gagnez des combats rapides pour obtenir des caisses</translation>
    </message>
</context>
<context>
    <name>CrateSlot</name>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
</context>
<context>
    <name>DevScreen</name>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Fan group</source>
        <translation>Groupe de fans</translation>
    </message>
    <message>
        <source>Chat with other pilots</source>
        <translation>Discutez avec d&apos;autres pilotes</translation>
    </message>
    <message>
        <source>Another game of ours</source>
        <translation>Un autre de nos jeux</translation>
    </message>
    <message>
        <source>And one more</source>
        <translation>Et encore un</translation>
    </message>
</context>
<context>
    <name>FightClubEntry</name>
    <message>
        <source>Fight club</source>
        <translation>Club de combat</translation>
    </message>
    <message>
        <source>Today: single duel</source>
        <translation>Aujourd&apos;hui : duel</translation>
    </message>
    <message>
        <source>Today: three against three</source>
        <translation>Aujourd&apos;hui : trois contre trois</translation>
    </message>
    <message>
        <source>Today: tag team</source>
        <translation>Aujourd&apos;hui : équipe de deux</translation>
    </message>
    <message>
        <source>Today: giant robot</source>
        <translation>Aujourd&apos;hui : robot géant</translation>
    </message>
    <message>
        <source>streak</source>
        <translation>série</translation>
    </message>
</context>
<context>
    <name>FightClubPanel</name>
    <message>
        <source>Fight club</source>
        <translation>Club de combat</translation>
    </message>
    <message>
        <source>Not enough gold for a fight. Pay with gems instead?</source>
        <translation>Pas assez d&apos;or pour un combat. Payer en gemmes ?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Pay with gems</source>
        <translation>Payer en gemmes</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Your opponent steps into the ring</source>
        <translation>Votre adversaire entre dans l&apos;arène</translation>
    </message>
    <message>
        <source>The opponent&apos;s robots could not be fetched. Nothing was paid. Try again in a moment.</source>
        <translation>Impossible de récupérer les robots de l&apos;adversaire. Rien n&apos;a été payé. Réessayez dans un instant.</translation>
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
        <translation>Club de combat</translation>
    </message>
    <message>
        <source>Today&apos;s fight</source>
        <translation>Combat du jour</translation>
    </message>
    <message>
        <source>The kind of fight changes every day.</source>
        <translation>Le type de combat change chaque jour.</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>Série de victoires</translation>
    </message>
    <message>
        <source>Next win</source>
        <translation>Prochaine victoire</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>Une caisse toutes les trois victoires</translation>
    </message>
    <message>
        <source>The longer your streak, the more a win pays. A loss ends it.</source>
        <translation>Plus votre série est longue, plus une victoire rapporte. Une défaite y met fin.</translation>
    </message>
</context>
<context>
    <name>FightDisplay</name>
    <message>
        <source>Rival</source>
        <translation>Rival</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partenaire</translation>
    </message>
    <message>
        <source>Tap to start</source>
        <translation>Touchez pour commencer</translation>
    </message>
    <message>
        <source>Tap a robot to send it in</source>
        <translation>Touchez un robot pour l&apos;envoyer au combat</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Partir</translation>
    </message>
</context>
<context>
    <name>FightInviteScreens</name>
    <message>
        <source>Fight invitation</source>
        <translation>Invitation au combat</translation>
    </message>
    <message>
        <source>challenges you to a fight!</source>
        <translation>vous défie en combat !</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Combat !</translation>
    </message>
    <message>
        <source>Joining the fight...</source>
        <translation>Connexion au combat...</translation>
    </message>
    <message>
        <source>Fight ended</source>
        <translation>Combat terminé</translation>
    </message>
    <message>
        <source>Your opponent left the fight.</source>
        <translation>Votre adversaire a quitté le combat.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Challenge sent</source>
        <translation>Défi envoyé</translation>
    </message>
    <message>
        <source>Waiting for an answer...</source>
        <translation>En attente d&apos;une réponse...</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>FriendRow</name>
    <message>
        <source>Request sent</source>
        <translation>Demande envoyée</translation>
    </message>
</context>
<context>
    <name>FriendScreen</name>
    <message>
        <source>Friends</source>
        <translation>Amis</translation>
    </message>
    <message>
        <source>No friends yet. Find a pilot by name, and send a friend request.</source>
        <translation>Pas encore d&apos;amis. Cherchez un pilote par son nom et envoyez-lui une demande d&apos;ami.</translation>
    </message>
    <message>
        <source>Find a pilot</source>
        <translation>Trouver un pilote</translation>
    </message>
    <message>
        <source>Type a name</source>
        <translation>Saisissez un nom</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Nobody has that name.</source>
        <translation>Personne ne porte ce nom.</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Envoyer une demande</translation>
    </message>
    <message>
        <source>Request sent!</source>
        <translation>Demande envoyée !</translation>
    </message>
    <message>
        <source>Friend request</source>
        <translation>Demande d&apos;ami</translation>
    </message>
    <message>
        <source>wants to be your friend.</source>
        <translation>veut devenir votre ami.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Remove friend</source>
        <translation>Retirer l&apos;ami</translation>
    </message>
    <message>
        <source>will no longer be your friend.</source>
        <translation>ne sera plus votre ami.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Loading friends...</source>
        <translation>Chargement des amis...</translation>
    </message>
</context>
<context>
    <name>FriendSearchKeyboard</name>
    <message>
        <source>Pilot name</source>
        <translation>Nom du pilote</translation>
    </message>
</context>
<context>
    <name>GDPR_Screen</name>
    <message>
        <source>Your data</source>
        <translation>Vos données</translation>
    </message>
    <message>
        <source>May the ads in this game use data about your device to suit you better? You get ads either way, and you can read how we handle data.</source>
        <translation>Les pubs de ce jeu peuvent-elles utiliser des données sur votre appareil pour mieux vous correspondre ? Vous aurez des pubs dans tous les cas, et vous pouvez lire comment nous traitons les données.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Confidentialité</translation>
    </message>
</context>
<context>
    <name>GameServiceSheet</name>
    <message>
        <source>Game service</source>
        <translation>Service de jeu</translation>
    </message>
    <message>
        <source>Sign in to keep your achievements and take your progress to another device.</source>
        <translation>Connectez-vous pour garder vos succès et emporter votre progression sur un autre appareil.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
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
        <translation>Arme à énergie</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Coins</extracomment>
        <translation type="unfinished">Or</translation>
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
        <translation>Il faut une meilleure tête</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>No spare parts of this kind.</source>
        <translation>Aucune pièce de rechange de ce type.</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Noyau</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Tête</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>Bras</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Jambes</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Armes</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>Puces</translation>
    </message>
    <message>
        <source>Every robot starts with a core.</source>
        <translation>Tout robot commence par un noyau.</translation>
    </message>
    <message>
        <source>Fit a core</source>
        <translation>Monter un noyau</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Peinture</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Test run</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Needs a head</source>
        <translation>Il faut une tête</translation>
    </message>
    <message>
        <source>Quick fuse</source>
        <translation>Fusion rapide</translation>
    </message>
    <message>
        <source>Drop here to fuse</source>
        <translation>Déposez ici pour fusionner</translation>
    </message>
    <message>
        <source>Quick sell</source>
        <translation>Vente rapide</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Salvage</source>
        <translation>Recyclage</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to sell. Locked parts are safe.</source>
        <translation>Touchez les pièces ci-dessous que vous voulez vendre. Les pièces verrouillées ne risquent rien.</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vendre</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to use up to level this one.</source>
        <translation>Touchez les pièces ci-dessous à consommer pour faire monter celle-ci de niveau.</translation>
    </message>
    <message>
        <source>Fuse</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Core needed</source>
        <translation>Noyau requis</translation>
    </message>
    <message>
        <source>Fit a core first. Every other part is mounted on it.</source>
        <translation>Montez d&apos;abord un noyau. Toutes les autres pièces s&apos;y fixent.</translation>
    </message>
    <message>
        <source>Arms needed</source>
        <translation>Bras requis</translation>
    </message>
    <message>
        <source>Fit arms first. They carry the weapons.</source>
        <translation>Montez d&apos;abord des bras. Ce sont eux qui portent les armes.</translation>
    </message>
    <message>
        <source>Head needed</source>
        <translation>Tête requise</translation>
    </message>
    <message>
        <source>Fit a head first. It holds the chips.</source>
        <translation>Montez d&apos;abord une tête. C&apos;est elle qui porte les puces.</translation>
    </message>
    <message>
        <source>Wrong mount</source>
        <translation>Mauvais support</translation>
    </message>
    <message>
        <source>This weapon does not fit there.</source>
        <translation>Cette arme ne se monte pas ici.</translation>
    </message>
    <message>
        <source>Not enough energy</source>
        <translation>Pas assez d&apos;énergie</translation>
    </message>
    <message>
        <source>The core cannot power this part. Take something off, or fit a stronger core.</source>
        <translation>Le noyau ne peut pas alimenter cette pièce. Retirez-en une, ou montez un noyau plus puissant.</translation>
    </message>
    <message>
        <source>Remove the core?</source>
        <translation>Retirer le noyau ?</translation>
    </message>
    <message>
        <source>Every part comes off the robot and goes back to your inventory.</source>
        <translation>Toutes les pièces quittent le robot et retournent dans votre inventaire.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Fuse your spares</source>
        <translation>Fusionnez vos pièces en trop</translation>
    </message>
    <message>
        <source>Tap a part, then drag a spare onto its panel to level it up. The spare is used up.</source>
        <translation>Touchez une pièce, puis glissez une pièce de rechange sur son panneau pour la faire monter de niveau. La pièce de rechange est consommée.</translation>
    </message>
    <message>
        <source>Not enough coins</source>
        <translation>Pas assez de pièces d&apos;or</translation>
    </message>
    <message>
        <source>You are short of coins for this fuse. Pay in gems instead?</source>
        <translation>Il vous manque de l&apos;or pour cette fusion. Payer en gemmes à la place ?</translation>
    </message>
</context>
<context>
    <name>GemPack</name>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
</context>
<context>
    <name>GlobalBoardScreen</name>
    <message>
        <source>Global ranking</source>
        <translation>Classement mondial</translation>
    </message>
    <message>
        <source>Best of the season</source>
        <translation>Meilleurs de la saison</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>Fin de la saison dans</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>Vos points</translation>
    </message>
    <message>
        <source>Beat players above you for more points</source>
        <translation>Battez les joueurs au-dessus de vous pour gagner plus de points</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Défi en cours</translation>
    </message>
    <message>
        <source>A win pays</source>
        <translation>Une victoire rapporte</translation>
    </message>
    <message>
        <source>No robots</source>
        <translation>Aucun robot</translation>
    </message>
    <message>
        <source>This player&apos;s robots could not be loaded. Try another player.</source>
        <translation>Impossible de charger les robots de ce joueur. Essayez-en un autre.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>Saison terminée</translation>
    </message>
    <message>
        <source>You finished</source>
        <translation>Votre classement final</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Récupérer</translation>
    </message>
</context>
<context>
    <name>ItemGainedUIScreen</name>
    <message>
        <source>Tap to open</source>
        <translation>Touchez pour ouvrir</translation>
    </message>
    <message>
        <source>Tap to continue</source>
        <translation>Touchez pour continuer</translation>
    </message>
    <message>
        <source>Collect all</source>
        <translation>Tout récupérer</translation>
    </message>
    <message>
        <source>You got</source>
        <translation>Vous avez obtenu</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>Gemme</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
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
        <translation>Impossible d&apos;écrire le mail d&apos;ici. Écrivez à cette adresse :</translation>
    </message>
    <message>
        <source>Nothing here can open the page. Its address is:</source>
        <translation>Impossible d&apos;ouvrir la page d&apos;ici. Son adresse est :</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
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
        <translation>1er</translation>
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
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>Aucun noyau</translation>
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
        <translation>Glissez ici</translation>
    </message>
    <message>
        <source>Unlock: %1h</source>
        <translation>Déverrouillage : %1 h</translation>
    </message>
    <message>
        <source>%1h %2m %3s</source>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>Adresse e-mail invalide</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>%1d %2h %3m %4s</source>
        <translation>%1 j %2 h %3 min %4 s</translation>
    </message>
    <message>
        <source>You are promoted to Tier %1</source>
        <translation>Vous montez au palier %1</translation>
    </message>
    <message>
        <source>You didn&apos;t get promoted this time</source>
        <translation>Pas de promotion cette fois</translation>
    </message>
    <message>
        <source>%1 Defeated</source>
        <translation>%1 vaincu</translation>
    </message>
    <message>
        <source>%1 DEFEND</source>
        <translation>%1 DÉFENSES</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>Rang %1</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Votre équipe</translation>
    </message>
    <message>
        <source>Player entered the room: %1</source>
        <translation>Un pilote est entré dans la salle : %1</translation>
    </message>
</context>
<context>
    <name>MailingListScreen</name>
    <message>
        <source>Newsletter</source>
        <translation>Lettre d&apos;info</translation>
    </message>
    <message>
        <source>Sign up for news of the game, and get 500 gems once you have confirmed your address.</source>
        <translation>Abonnez-vous aux nouvelles du jeu et recevez 500 gemmes une fois votre adresse confirmée.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>S&apos;abonner</translation>
    </message>
    <message>
        <source>Thank you! Confirm the mail that we have sent you, and your gems will come.</source>
        <translation>Merci ! Confirmez le mail que nous vous avons envoyé, et vos gemmes arriveront.</translation>
    </message>
    <message>
        <source>How to claim</source>
        <translation>Comment les obtenir</translation>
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
        <translation>Palier</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Boutique</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>Ligue principale</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>Souterrain</translation>
    </message>
    <message>
        <source>Back to the surface</source>
        <translation>Retour à la surface</translation>
    </message>
    <message>
        <source>No rules down here</source>
        <translation>Ici, pas de règles</translation>
    </message>
    <message>
        <source>Pilot skills</source>
        <translation>Talents du pilote</translation>
    </message>
    <message>
        <source>Spend your skill points</source>
        <translation>Dépensez vos points</translation>
    </message>
    <message>
        <source>Testing ground</source>
        <translation>Terrain d&apos;essai</translation>
    </message>
    <message>
        <source>Try out your build</source>
        <translation>Testez votre montage</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Build your robot</source>
        <translation>Construisez votre robot</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>Rang de ligue</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>Fin de la saison dans</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Ligue</translation>
    </message>
    <message>
        <source>Fight for your rank</source>
        <translation>Battez-vous pour votre rang</translation>
    </message>
    <message>
        <source>Tag team</source>
        <translation>Équipe de deux</translation>
    </message>
    <message>
        <source>Two against two</source>
        <translation>Deux contre deux</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>Championnat</translation>
    </message>
    <message>
        <source>Climb the tiers</source>
        <translation>Grimpez les paliers</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>Combat de boss</translation>
    </message>
    <message>
        <source>A boss has called you out</source>
        <translation>Un boss vous défie</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Tournoi</translation>
    </message>
    <message>
        <source>How far can you get?</source>
        <translation>Jusqu&apos;où irez-vous ?</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Combat !</translation>
    </message>
    <message>
        <source>A quick one-on-one</source>
        <translation>Un duel rapide</translation>
    </message>
    <message>
        <source>Boss raid</source>
        <translation>Raid de boss</translation>
    </message>
    <message>
        <source>Three against a giant</source>
        <translation>Trois contre un géant</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>Welcome, pilot</source>
        <translation>Bienvenue, pilote</translation>
    </message>
    <message>
        <source>What name should the crowd chant?</source>
        <translation>Quel nom la foule doit-elle scander ?</translation>
    </message>
    <message>
        <source>Tap the pen to type one, or go on and we will make one up.</source>
        <translation>Touchez le stylo pour en écrire un, ou continuez et nous en inventerons un.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>Joining room</source>
        <translation>Entrée dans la salle</translation>
    </message>
    <message>
        <source>JoinRoom</source>
        <translation>Entrée dans la salle</translation>
    </message>
    <message>
        <source>Room created</source>
        <translation>Salle créée</translation>
    </message>
    <message>
        <source>Room entered, waiting for the opponent</source>
        <translation>Dans la salle, en attente de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Room entered, fetching the robot data</source>
        <translation>Dans la salle, chargement du robot</translation>
    </message>
    <message>
        <source>Player entered the room, fetching the robot data</source>
        <translation>Un pilote est entré, chargement de son robot</translation>
    </message>
    <message>
        <source>Cannot find user robot data, leaving room</source>
        <translation>Robot introuvable, départ de la salle</translation>
    </message>
    <message>
        <source>Robot data loaded successfully. Waiting opponent to get ready</source>
        <translation>Robot chargé. En attente de l&apos;adversaire</translation>
    </message>
</context>
<context>
    <name>NoAdNotice</name>
    <message>
        <source>No ad yet</source>
        <translation>Pas encore de pub</translation>
    </message>
    <message>
        <source>No ad is ready to show just now. Try again in a moment.</source>
        <translation>Aucune pub n&apos;est prête pour le moment. Réessayez dans un instant.</translation>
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
        <translation>Aucun noyau monté</translation>
    </message>
    <message>
        <source>A robot needs a core to fight. Fit one in the garage, then add limbs and weapons.</source>
        <translation>Un robot a besoin d&apos;un noyau pour combattre. Montez-en un au garage, puis ajoutez membres et armes.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>To the garage</source>
        <translation>Au garage</translation>
    </message>
</context>
<context>
    <name>NoCrateSlotScreen</name>
    <message>
        <source>Crate rack full</source>
        <translation>Râtelier plein</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>Chaque emplacement de votre râtelier contient une caisse. Ouvrez-en une avant d&apos;en gagner une autre.</translation>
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
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Pas de connexion</translation>
    </message>
    <message>
        <source>The disk is full, so the game cannot save. Free some space on it and try again.</source>
        <translation>Le disque est plein, le jeu ne peut pas sauvegarder. Libérez de la place et réessayez.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation>Impossible de joindre le serveur. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>NotEnoughGemScreen</name>
    <message>
        <source>Not enough gems</source>
        <translation>Pas assez de gemmes</translation>
    </message>
    <message>
        <source>Watch a short ad for 10 free gems, or get more in the shop.</source>
        <translation>Regardez une courte pub pour 10 gemmes gratuites, ou obtenez-en plus à la boutique.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Watch ad: +10</source>
        <translation>Regarder une pub : +10</translation>
    </message>
    <message>
        <source>Get gems</source>
        <translation>Obtenir des gemmes</translation>
    </message>
    <message>
        <source>Gems received</source>
        <translation>Gemmes reçues</translation>
    </message>
    <message>
        <source>Thank you for signing up to our newsletter!</source>
        <translation>Merci de vous être abonné à notre lettre d&apos;info !</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Récupérer</translation>
    </message>
</context>
<context>
    <name>NotEnoughMoneyScreen</name>
    <message>
        <source>Not enough coins</source>
        <translation>Pas assez de pièces d&apos;or</translation>
    </message>
    <message>
        <source>Win fights and open crates to earn more coins.</source>
        <translation>Gagnez des combats et ouvrez des caisses pour gagner plus d&apos;or.</translation>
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
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>NotificationViewer</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>Aucune notification</translation>
    </message>
</context>
<context>
    <name>OfferScreens</name>
    <message>
        <source>Instant crates, half price</source>
        <translation>Caisses instantanées à moitié prix</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, for good.</source>
        <translation>Ouvrez chaque caisse dès que vous la gagnez, pour de bon.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Gem deal</source>
        <translation>Affaire en gemmes</translation>
    </message>
    <message>
        <source>A pile of gems for less than ever.</source>
        <translation>Une montagne de gemmes, moins chère que jamais.</translation>
    </message>
    <message>
        <source>Gems and a Legendary crate</source>
        <translation>Gemmes et caisse légendaire</translation>
    </message>
    <message>
        <source>Gems to spend and a Legendary crate to open at once.</source>
        <translation>Des gemmes à dépenser et une caisse légendaire à ouvrir tout de suite.</translation>
    </message>
    <message>
        <source>Starter bundle</source>
        <translation>Pack de départ</translation>
    </message>
    <message>
        <source>Instant crates for good, and a Legendary crate to open now.</source>
        <translation>Caisses instantanées pour de bon, et une caisse légendaire à ouvrir maintenant.</translation>
    </message>
    <message>
        <source>Mountain of gems</source>
        <translation>Montagne de gemmes</translation>
    </message>
    <message>
        <source>Ten thousand gems and a Legendary crate, at a price you won&apos;t see again.</source>
        <translation>Dix mille gemmes et une caisse légendaire, à un prix que vous ne reverrez pas.</translation>
    </message>
    <message>
        <source>Try instant crates</source>
        <translation>Essayez les caisses instantanées</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, free for one hour.</source>
        <translation>Ouvrez chaque caisse dès que vous la gagnez, gratuitement pendant une heure.</translation>
    </message>
    <message>
        <source>Try it free</source>
        <translation>Essai gratuit</translation>
    </message>
    <message>
        <source>A free Legendary crate</source>
        <translation>Une caisse légendaire gratuite</translation>
    </message>
    <message>
        <source>Watch a short video and open a Legendary crate.</source>
        <translation>Regardez une courte vidéo et ouvrez une caisse légendaire.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>Need a hand?</source>
        <translation>Besoin d&apos;un coup de main ?</translation>
    </message>
    <message>
        <source>Join our community chat and get help from other players and from us.</source>
        <translation>Rejoignez le chat de la communauté et obtenez de l&apos;aide des autres joueurs et de notre équipe.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
</context>
<context>
    <name>OnlineArena</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>Victoire</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Défaite</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Revanche</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>Retour au menu</translation>
    </message>
</context>
<context>
    <name>PartInfoScreen</name>
    <message>
        <source>Neutral: it has no element.</source>
        <translation>Neutre : aucun élément.</translation>
    </message>
    <message>
        <source>Frost: its hits can chill an opponent and slow it down.</source>
        <translation>Givre : ses coups peuvent glacer l&apos;adversaire et le ralentir.</translation>
    </message>
    <message>
        <source>Burn: its hits can set an opponent alight for damage over time.</source>
        <translation>Brûlure : ses coups peuvent enflammer l&apos;adversaire et lui infliger des dégâts sur la durée.</translation>
    </message>
    <message>
        <source>Shock: its hits can stun an opponent for a moment.</source>
        <translation>Choc : ses coups peuvent étourdir l&apos;adversaire un instant.</translation>
    </message>
</context>
<context>
    <name>PartSheet</name>
    <message>
        <source>HP</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Bouclier</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Chip slots</source>
        <translation>Emplacements de puce</translation>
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
        <translation>Vide</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>Niv.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
</context>
<context>
    <name>PartUnlockedScreen</name>
    <message>
        <source>Part unlocked!</source>
        <translation>Pièce débloquée !</translation>
    </message>
    <message>
        <source>You can now find it in crates.</source>
        <translation>Vous pouvez maintenant la trouver dans les caisses.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>PastResultScreen</name>
    <message>
        <source>Past seasons</source>
        <translation>Saisons passées</translation>
    </message>
    <message>
        <source>Drag sideways for other years</source>
        <translation>Glissez sur le côté pour les autres années</translation>
    </message>
</context>
<context>
    <name>PastResultYear</name>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
</context>
<context>
    <name>PermissionPrompt</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Clankfray would like to send you notifications: reminders when a crate is ready or a reward waits.</source>
        <translation>Clankfray souhaite vous envoyer des notifications : des rappels quand une caisse est prête ou qu&apos;une récompense vous attend.</translation>
    </message>
    <message>
        <source>Don&apos;t allow</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
</context>
<context>
    <name>PilotSkillScreen</name>
    <message>
        <source>Pilot skills</source>
        <translation>Talents du pilote</translation>
    </message>
    <message>
        <source>Unlocks at mastery 5</source>
        <translation>Débloqué à la maîtrise 5</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>Points de talent</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Niveau max</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Améliorer</translation>
    </message>
    <message>
        <source>Reset skills</source>
        <translation>Réinitialiser les talents</translation>
    </message>
    <message>
        <source>Take back every skill point you have spent?</source>
        <translation>Récupérer tous les points de talent dépensés ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PlayerRenameUI</name>
    <message>
        <source>No name yet</source>
        <translation>Pas encore de nom</translation>
    </message>
</context>
<context>
    <name>QuickFightEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>Victoire</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Défaite</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>Une caisse toutes les trois victoires</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>Série de victoires</translation>
    </message>
    <message>
        <source>Your win streak is over</source>
        <translation>Votre série de victoires est terminée</translation>
    </message>
    <message>
        <source>New crate!</source>
        <translation>Nouvelle caisse !</translation>
    </message>
    <message>
        <source>Fight again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Not enough gold for another fight</source>
        <translation>Pas assez d&apos;or pour un autre combat</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Crate rack full</source>
        <translation>Râtelier plein</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>Chaque emplacement de votre râtelier contient une caisse. Ouvrez-en une avant d&apos;en gagner une autre.</translation>
    </message>
</context>
<context>
    <name>QuitScreen</name>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Leave the game? Your progress is saved.</source>
        <translation>Quitter le jeu ? Votre progression est sauvegardée.</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Continuer à jouer</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>Chargement de votre sauvegarde</translation>
    </message>
</context>
<context>
    <name>RankingRow</name>
    <message>
        <source>Fight</source>
        <translation>Combattre</translation>
    </message>
</context>
<context>
    <name>RateScreen</name>
    <message>
        <source>Rate the game</source>
        <translation>Noter le jeu</translation>
    </message>
    <message>
        <source>Are you enjoying the fights?</source>
        <translation>Vous aimez les combats ?</translation>
    </message>
    <message>
        <source>Not really</source>
        <translation>Pas vraiment</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Oui !</translation>
    </message>
    <message>
        <source>Then tell the world! Rate us in the store and get gems as thanks.</source>
        <translation>Alors faites-le savoir ! Notez-nous sur la boutique et recevez des gemmes en remerciement.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Sorry to hear that. Tell us what we could do better, and we will read every word.</source>
        <translation>Désolés de l&apos;apprendre. Dites-nous ce que nous pourrions améliorer, nous lirons chaque mot.</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>Nous écrire</translation>
    </message>
</context>
<context>
    <name>RecordAudioScreen</name>
    <message>
        <source>Voice clip</source>
        <translation>Clip vocal</translation>
    </message>
    <message>
        <source>Your voice clip is ready.</source>
        <translation>Votre clip vocal est prêt.</translation>
    </message>
    <message>
        <source>You have no voice clip yet.</source>
        <translation>Vous n&apos;avez pas encore de clip vocal.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Préparez-vous...</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Recording finished</source>
        <translation>Enregistrement terminé</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Victory</source>
        <translation>Victoire</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Défaite</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>RobotRenameUI</name>
    <message>
        <source>Name your robot</source>
        <translation>Nommez votre robot</translation>
    </message>
</context>
<context>
    <name>RobotTotals</name>
    <message>
        <source>HP</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>Energy left</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
</context>
<context>
    <name>SelectionPanel</name>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SeriesEndScreen</name>
    <message>
        <source>Series over</source>
        <translation>Série terminée</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Streak bonus</source>
        <translation>Bonus de série</translation>
    </message>
    <message>
        <source>Round total</source>
        <translation>Total de la manche</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>Promotion immédiate !</translation>
    </message>
    <message>
        <source>You beat every rival of the round. Collect your promotion in the championship.</source>
        <translation>Vous avez battu tous les rivaux de la manche. Récupérez votre promotion dans le championnat.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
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
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>Setting_UI</name>
    <message>
        <source>Show account code</source>
        <translation>Afficher le code de compte</translation>
    </message>
    <message>
        <source>Get an account code</source>
        <translation>Obtenir un code de compte</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Sound and look</source>
        <translation>Son et image</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Bright lights</source>
        <translation>Éclairage vif</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Fights</source>
        <translation>Combats</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Your robot walks and attacks by itself. You boost.</source>
        <translation>Votre robot avance et attaque seul. Vous gérez les boosts.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>You move it, and you choose when to attack.</source>
        <translation>Vous le déplacez, et vous choisissez quand attaquer.</translation>
    </message>
    <message>
        <source>Auto fight</source>
        <translation>Combat auto</translation>
    </message>
    <message>
        <source>It even boosts by itself.</source>
        <translation>Il boost même tout seul.</translation>
    </message>
    <message>
        <source>Show the fight display</source>
        <translation>Afficher l&apos;interface de combat</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Save to the cloud</source>
        <translation>Sauvegarder en ligne</translation>
    </message>
    <message>
        <source>Load cloud save</source>
        <translation>Charger la sauvegarde</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Restore purchases</source>
        <translation>Restaurer les achats</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Réinitialiser la partie</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Supprimer le compte</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Secret part</source>
        <translation>Pièce secrète</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Licensed robot: 9 parts and 100,000 coins</source>
        <translation>Robot sous licence : 9 pièces et 100,000 pièces d&apos;or</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Boutique</translation>
    </message>
    <message>
        <source>Black market</source>
        <translation>Marché noir</translation>
    </message>
    <message>
        <source>Special offer</source>
        <translation>Offre spéciale</translation>
    </message>
    <message>
        <source>Crates</source>
        <translation>Caisses</translation>
    </message>
    <message>
        <source>Free crate</source>
        <translation>Caisse gratuite</translation>
    </message>
    <message>
        <source>A gift from the workshop</source>
        <translation>Un cadeau de l&apos;atelier</translation>
    </message>
    <message>
        <source>Watch an ad to make it a Super crate</source>
        <translation>Regardez une pub pour en faire une super caisse</translation>
    </message>
    <message>
        <source>Giant crate</source>
        <translation>Caisse géante</translation>
    </message>
    <message>
        <source>Many parts at once</source>
        <translation>Plein de pièces d&apos;un coup</translation>
    </message>
    <message>
        <source>Super giant crate</source>
        <translation>Caisse super géante</translation>
    </message>
    <message>
        <source>Many better parts</source>
        <translation>Plein de meilleures pièces</translation>
    </message>
    <message>
        <source>Weapon crate</source>
        <translation>Caisse d&apos;armes</translation>
    </message>
    <message>
        <source>Weapons only</source>
        <translation>Des armes uniquement</translation>
    </message>
    <message>
        <source>Chip crate</source>
        <translation>Caisse de puces</translation>
    </message>
    <message>
        <source>Chips only</source>
        <translation>Des puces uniquement</translation>
    </message>
    <message>
        <source>Coins and powers</source>
        <translation>Or et bonus</translation>
    </message>
    <message>
        <source>A million coins</source>
        <translation>Un million d&apos;or</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>Caisses instantanées</translation>
    </message>
    <message>
        <source>Every crate opens at once, for good</source>
        <translation>Chaque caisse s&apos;ouvre aussitôt, pour de bon</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>Fini les pubs</translation>
    </message>
    <message>
        <source>For good</source>
        <translation>Pour de bon</translation>
    </message>
    <message>
        <source>Licensed robots</source>
        <translation>Robots sous licence</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Gemmes</translation>
    </message>
    <message>
        <source>Many underground parts</source>
        <translation>Plein de pièces souterraines</translation>
    </message>
    <message>
        <source>Many better underground parts</source>
        <translation>Plein de meilleures pièces souterraines</translation>
    </message>
    <message>
        <source>Secret vendor</source>
        <translation>Vendeur secret</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>A giant crate full of parts, opened at once.</source>
        <translation>Une caisse géante pleine de pièces, ouverte aussitôt.</translation>
    </message>
    <message>
        <source>A super giant crate full of better parts, opened at once.</source>
        <translation>Une caisse super géante pleine de meilleures pièces, ouverte aussitôt.</translation>
    </message>
    <message>
        <source>A crate of weapons, opened at once.</source>
        <translation>Une caisse d&apos;armes, ouverte aussitôt.</translation>
    </message>
    <message>
        <source>A crate of chips, opened at once.</source>
        <translation>Une caisse de puces, ouverte aussitôt.</translation>
    </message>
    <message>
        <source>Every crate you win opens at once, for good. No more waiting.</source>
        <translation>Chaque caisse gagnée s&apos;ouvre aussitôt, pour de bon. Fini l&apos;attente.</translation>
    </message>
    <message>
        <source>1,000,000 coins for your purse.</source>
        <translation>1,000,000 d&apos;or pour votre bourse.</translation>
    </message>
    <message>
        <source>No more ads between fights, for good.</source>
        <translation>Plus aucune pub entre les combats, pour de bon.</translation>
    </message>
    <message>
        <source>A giant crate of underground parts, opened at once.</source>
        <translation>Une caisse géante de pièces souterraines, ouverte aussitôt.</translation>
    </message>
    <message>
        <source>A super giant crate of better underground parts, opened at once.</source>
        <translation>Une caisse super géante de meilleures pièces souterraines, ouverte aussitôt.</translation>
    </message>
    <message>
        <source>New parts come when the clock runs out.</source>
        <translation>De nouvelles pièces arrivent quand le compteur tombe à zéro.</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>A licensed robot of the underground: all 9 of its parts, and 100,000 coins.</source>
        <translation>Un robot sous licence du souterrain : ses 9 pièces, et 100,000 d&apos;or.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Watch an ad and the free crate becomes a Super crate.</source>
        <translation>Regardez une pub et la caisse gratuite devient une super caisse.</translation>
    </message>
    <message>
        <source>Take the normal crate</source>
        <translation>Prendre la caisse normale</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>Regarder une pub</translation>
    </message>
    <message>
        <source>Every crate now opens at once.</source>
        <translation>Toutes les caisses s&apos;ouvrent désormais aussitôt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your free trial of instant crates is over. Keep them for good?</source>
        <translation>Votre essai gratuit des caisses instantanées est terminé. Les garder pour de bon ?</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>Non merci</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Les garder</translation>
    </message>
</context>
<context>
    <name>ShopConfirm</name>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
</context>
<context>
    <name>Shop_UI</name>
    <message>
        <source>Bought</source>
        <translation>Acheté</translation>
    </message>
</context>
<context>
    <name>SkillButton</name>
    <message>
        <source>Mastery %1</source>
        <translation>Maîtrise %1</translation>
    </message>
</context>
<context>
    <name>StartPlayerNameScreen</name>
    <message>
        <source>That is not an account code. It has six groups of four characters.</source>
        <translation>Ce n&apos;est pas un code de compte. Il compte six groupes de quatre caractères.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Try again in a moment.</source>
        <translation>Impossible de joindre le serveur. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>No account has that code.</source>
        <translation>Aucun compte ne correspond à ce code.</translation>
    </message>
    <message>
        <source>Account code</source>
        <translation>Code de compte</translation>
    </message>
</context>
<context>
    <name>StoreSheet</name>
    <message>
        <source>Simulated store: no money is charged</source>
        <translation>Boutique simulée : aucun argent n&apos;est prélevé</translation>
    </message>
    <message>
        <source>Try: payment declined</source>
        <translation>Test : paiement refusé</translation>
    </message>
    <message>
        <source>Try: waits for approval</source>
        <translation>Test : en attente d&apos;approbation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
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
        <translation>Attention, pilote. Un ronin taille sa route à travers les paliers inférieurs, et il vient de vous demander par votre nom.</translation>
    </message>
    <message>
        <source>Before_Boss0_D1</source>
        <extracomment>They call me Old Sable. Your robot has a good stance. Let us see whether it has a spine.</extracomment>
        <translation>On m&apos;appelle Old Sable. Votre robot a une bonne garde. Voyons s&apos;il a aussi du cran.</translation>
    </message>
    <message>
        <source>After_Boss0_D0</source>
        <extracomment>Ronin challenges you!</extracomment>
        <translation>Ronin vous défie !</translation>
    </message>
    <message>
        <source>After_Boss0_D1</source>
        <extracomment>Hm. You parried my third cut. Nobody parries my third cut.</extracomment>
        <translation>Hm. Vous avez paré ma troisième coupe. Personne ne pare ma troisième coupe.</translation>
    </message>
    <message>
        <source>After_Boss0_D2</source>
        <extracomment>Told you the new shoulder joints would hold!</extracomment>
        <translation>Je t&apos;avais dit que les nouvelles articulations d&apos;épaule tiendraient !</translation>
    </message>
    <message>
        <source>After_Boss0_D3</source>
        <extracomment>Do not grin, mechanic. Your pilot won with the arms, not with the head.</extracomment>
        <translation>Ne souris pas, mécano. Ton pilote a gagné avec les bras, pas avec la tête.</translation>
    </message>
    <message>
        <source>After_Boss0_D4</source>
        <extracomment>A win is a win, old man.</extracomment>
        <translation>Une victoire est une victoire, grand-père.</translation>
    </message>
    <message>
        <source>After_Boss0_D5</source>
        <extracomment>Then take my frame as the prize. Head, core, arms and legs: they have never lost twice.</extracomment>
        <translation>Alors prenez mon châssis en guise de prix. Tête, noyau, bras et jambes : ils n&apos;ont jamais perdu deux fois.</translation>
    </message>
    <message>
        <source>After_Boss0_D6</source>
        <extracomment>Bumblebee is waiting further up the ladder. She stings first and asks later.</extracomment>
        <translation>Bumblebee attend plus haut sur l&apos;échelle. Elle pique d&apos;abord et pose les questions ensuite.</translation>
    </message>
    <message>
        <source>After_Boss0_D7</source>
        <extracomment>Ronin parts in our garage. Go on, bolt them on and feel the difference.</extracomment>
        <translation>Des pièces Ronin dans notre garage ! Allez, boulonnez-les et sentez la différence.</translation>
    </message>
    <message>
        <source>Before_Boss1_D0</source>
        <extracomment>Something is buzzing on the radio. That is Queenie Volt, and she is not happy you passed Old Sable.</extracomment>
        <translation>Ça bourdonne à la radio. C&apos;est Queenie Volt, et elle n&apos;apprécie pas que vous ayez doublé Old Sable.</translation>
    </message>
    <message>
        <source>Before_Boss1_D1</source>
        <extracomment>Sweetie, my hive has drilled through champions twice your size. Stand still and it stops hurting sooner.</extracomment>
        <translation>Mon chou, ma ruche a percé des champions deux fois plus gros que toi. Ne bouge pas, ça fera mal moins longtemps.</translation>
    </message>
    <message>
        <source>After_Boss1_D0</source>
        <extracomment>Bumblebee challenges you!</extracomment>
        <translation>Bumblebee vous défie !</translation>
    </message>
    <message>
        <source>After_Boss1_D1</source>
        <extracomment>You dodged the drills. Nobody dodges the drills.</extracomment>
        <translation>Tu as esquivé les foreuses. Personne n&apos;esquive les foreuses.</translation>
    </message>
    <message>
        <source>After_Boss1_D2</source>
        <extracomment>We practised that boost about four hundred times.</extracomment>
        <translation>On a répété ce boost à peu près quatre cents fois.</translation>
    </message>
    <message>
        <source>After_Boss1_D3</source>
        <extracomment>It shows. Fine, you earned the hive. Take my Bumblebee frame, it is light and it is quick.</extracomment>
        <translation>Ça se voit. Bon, tu as mérité la ruche. Prends mon châssis Bumblebee, il est léger et il est vif.</translation>
    </message>
    <message>
        <source>After_Boss1_D4</source>
        <extracomment>Light frame, big heart. I like it.</extracomment>
        <translation>Châssis léger, grand cœur. Ça me plaît.</translation>
    </message>
    <message>
        <source>After_Boss1_D5</source>
        <extracomment>Watch the water further up. Captain Brine keeps a cold arena and a colder temper.</extracomment>
        <translation>Méfiez-vous de l&apos;eau plus haut. Captain Brine tient une arène glaciale et un caractère plus glacial encore.</translation>
    </message>
    <message>
        <source>After_Boss1_D6</source>
        <extracomment>Ice weapons. Great. I will dig out the de-icer.</extracomment>
        <translation>Des armes de glace. Génial. Je vais ressortir le dégivrant.</translation>
    </message>
    <message>
        <source>After_Boss1_D7</source>
        <extracomment>Bring a coat, pilot. Buzz buzz.</extracomment>
        <translation>Prends un manteau, pilote. Bzz bzz.</translation>
    </message>
    <message>
        <source>Before_Boss2_D0</source>
        <extracomment>The arena is freezing over. Captain Brine has tracked us down.</extracomment>
        <translation>L&apos;arène se couvre de givre. Captain Brine nous a retrouvés.</translation>
    </message>
    <message>
        <source>Before_Boss2_D1</source>
        <extracomment>Ahoy, little tin. The deep swallows bigger boats than yours. Come and drown.</extracomment>
        <translation>Ohé, petite boîte de conserve. Les abysses ont avalé des navires plus gros que le tien. Viens donc te noyer.</translation>
    </message>
    <message>
        <source>After_Boss2_D0</source>
        <extracomment>Orca challenges you!</extracomment>
        <translation>Orca vous défie !</translation>
    </message>
    <message>
        <source>After_Boss2_D1</source>
        <extracomment>By the tides... my hull is cracked. Well fought, pilot.</extracomment>
        <translation>Par les marées... ma coque est fendue. Bien combattu, pilote.</translation>
    </message>
    <message>
        <source>After_Boss2_D2</source>
        <extracomment>Never doubted it. Well, I doubted it a little.</extracomment>
        <translation>Je n&apos;en ai jamais douté. Bon, j&apos;en ai un peu douté.</translation>
    </message>
    <message>
        <source>After_Boss2_D3</source>
        <extracomment>Forty years I sailed the arenas. Few have sent me back to port.</extracomment>
        <translation>Quarante ans que je navigue dans les arènes. Rares sont ceux qui m&apos;ont renvoyé au port.</translation>
    </message>
    <message>
        <source>After_Boss2_D4</source>
        <extracomment>So, about that frame of yours...</extracomment>
        <translation>Alors, à propos de ce châssis...</translation>
    </message>
    <message>
        <source>After_Boss2_D5</source>
        <extracomment>A deal is a deal. The Orca frame is yours: heavy plates, steady legs.</extracomment>
        <translation>Marché conclu. Le châssis Orca est à vous : plaques lourdes, jambes solides.</translation>
    </message>
    <message>
        <source>After_Boss2_D6</source>
        <extracomment>But hear me. Above the clouds flies Sunniva Ash, and her robot breathes fire.</extracomment>
        <translation>Mais écoutez-moi. Au-dessus des nuages vole Sunniva Ash, et son robot crache le feu.</translation>
    </message>
    <message>
        <source>After_Boss2_D7</source>
        <extracomment>Fire, ice, what next? Lightning?</extracomment>
        <translation>Le feu, la glace, et ensuite ? La foudre ?</translation>
    </message>
    <message>
        <source>After_Boss2_D8</source>
        <extracomment>Aye, that too. Doctor Hush waits beyond her.</extracomment>
        <translation>Oui, ça aussi. Doctor Hush attend plus loin.</translation>
    </message>
    <message>
        <source>After_Boss2_D9</source>
        <extracomment>Right. One boss at a time. Back to the garage, pilot.</extracomment>
        <translation>Bon. Un boss à la fois. Retour au garage, pilote.</translation>
    </message>
    <message>
        <source>Before_Boss3_D0</source>
        <extracomment>Look at the sky. That streak of fire is Sunniva Ash on her way down.</extracomment>
        <translation>Regardez le ciel. Cette traînée de feu, c&apos;est Sunniva Ash qui descend.</translation>
    </message>
    <message>
        <source>Before_Boss3_D1</source>
        <extracomment>I have watched you climb, pilot. Now watch me burn the ladder behind you.</extracomment>
        <translation>Je vous ai regardé grimper, pilote. Regardez-moi maintenant brûler l&apos;échelle derrière vous.</translation>
    </message>
    <message>
        <source>After_Boss3_D0</source>
        <extracomment>Garuda challenges you!</extracomment>
        <translation>Garuda vous défie !</translation>
    </message>
    <message>
        <source>After_Boss3_D1</source>
        <extracomment>The flames... went out. How?</extracomment>
        <translation>Les flammes... se sont éteintes. Comment ?</translation>
    </message>
    <message>
        <source>After_Boss3_D2</source>
        <extracomment>You overheated, mostly. We just kept moving.</extracomment>
        <translation>Vous avez surtout surchauffé. Nous, on a continué à bouger.</translation>
    </message>
    <message>
        <source>After_Boss3_D3</source>
        <extracomment>Clever. Cold feet and a hot head. That is how you beat a Garuda.</extracomment>
        <translation>Malin. Les pieds froids et la tête chaude. Voilà comment on bat un Garuda.</translation>
    </message>
    <message>
        <source>After_Boss3_D4</source>
        <extracomment>So that is what the wings were called.</extracomment>
        <translation>Ah, c&apos;est comme ça que s&apos;appelaient les ailes.</translation>
    </message>
    <message>
        <source>After_Boss3_D5</source>
        <extracomment>They are yours now. Take the Garuda frame and keep it flying.</extracomment>
        <translation>Elles sont à vous maintenant. Prenez le châssis Garuda et faites-le voler.</translation>
    </message>
    <message>
        <source>After_Boss3_D6</source>
        <extracomment>Careful with those feathers in the garage, they are sharp.</extracomment>
        <translation>Attention à ces plumes au garage, elles coupent.</translation>
    </message>
    <message>
        <source>After_Boss3_D7</source>
        <extracomment>One more boss stands before the champion. Doctor Hush.</extracomment>
        <translation>Un dernier boss se dresse avant le champion. Doctor Hush.</translation>
    </message>
    <message>
        <source>After_Boss3_D8</source>
        <extracomment>Never met anyone who fought him and could tell about it.</extracomment>
        <translation>Je n&apos;ai jamais rencontré quelqu&apos;un qui l&apos;ait affronté et qui puisse le raconter.</translation>
    </message>
    <message>
        <source>After_Boss3_D9</source>
        <extracomment>He listens. He learns your moves before you make them.</extracomment>
        <translation>Il écoute. Il apprend vos gestes avant que vous les fassiez.</translation>
    </message>
    <message>
        <source>After_Boss3_D10</source>
        <extracomment>Then we will make moves we have never made before.</extracomment>
        <translation>Alors on fera des gestes qu&apos;on n&apos;a jamais faits.</translation>
    </message>
    <message>
        <source>After_Boss3_D11</source>
        <extracomment>Good luck, pilot. Truly.</extracomment>
        <translation>Bonne chance, pilote. Sincèrement.</translation>
    </message>
    <message>
        <source>Before_Boss4_D0</source>
        <extracomment>The lights are flickering. That is Doctor Hush. He drains the arena&apos;s power before a fight.</extracomment>
        <translation>Les lumières vacillent. C&apos;est Doctor Hush. Il vide l&apos;arène de son énergie avant un combat.</translation>
    </message>
    <message>
        <source>Before_Boss4_D1</source>
        <extracomment>Shh. Listen. That rattle is your robot&apos;s heart. I will stop it.</extracomment>
        <translation>Chut. Écoutez. Ce cliquetis, c&apos;est le cœur de votre robot. Je vais l&apos;arrêter.</translation>
    </message>
    <message>
        <source>After_Boss4_D0</source>
        <extracomment>Viper challenges you!</extracomment>
        <translation>Viper vous défie !</translation>
    </message>
    <message>
        <source>After_Boss4_D1</source>
        <extracomment>Impossible. My numbers... did not add up.</extracomment>
        <translation>Impossible. Mes calculs... ne tombaient pas juste.</translation>
    </message>
    <message>
        <source>After_Boss4_D2</source>
        <extracomment>Our pilot does not do numbers. Our pilot does punches.</extracomment>
        <translation>Notre pilote ne fait pas de calculs. Notre pilote fait des coups de poing.</translation>
    </message>
    <message>
        <source>After_Boss4_D3</source>
        <extracomment>Take the Viper frame, then. It coils, it strikes, it never tires.</extracomment>
        <translation>Prenez donc le châssis Viper. Il s&apos;enroule, il frappe, il ne se lasse jamais.</translation>
    </message>
    <message>
        <source>After_Boss4_D4</source>
        <extracomment>Next stop: the top of the ladder. The champion is waiting.</extracomment>
        <translation>Prochaine étape : le sommet de l&apos;échelle. Le champion vous attend.</translation>
    </message>
    <message>
        <source>Before_Boss5_D0</source>
        <extracomment>This is it, pilot. The last tier. The Regent has ruled this arena longer than I have fixed robots.</extracomment>
        <translation>Nous y voilà, pilote. Le dernier palier. The Regent règne sur cette arène depuis plus longtemps que je répare des robots.</translation>
    </message>
    <message>
        <source>Before_Boss5_D1</source>
        <extracomment>So, the one who beat my five guards. You are brave, or you cannot count.</extracomment>
        <translation>Ainsi, voici celui qui a battu mes cinq gardes. Vous êtes brave, ou vous ne savez pas compter.</translation>
    </message>
    <message>
        <source>Before_Boss5_D2</source>
        <extracomment>We can count. Five down, one to go.</extracomment>
        <translation>On sait compter. Cinq de tombés, plus qu&apos;un.</translation>
    </message>
    <message>
        <source>Before_Boss5_D3</source>
        <extracomment>My Bronze Oath has never knelt. It will not start for a garage crew.</extracomment>
        <translation>Mon Bronze Oath n&apos;a jamais mis genou à terre. Il ne va pas commencer pour une équipe de garage.</translation>
    </message>
    <message>
        <source>Before_Boss5_D4</source>
        <extracomment>Give it everything, pilot. Everything we built is in that robot.</extracomment>
        <translation>Donnez tout, pilote. Tout ce que nous avons construit est dans ce robot.</translation>
    </message>
    <message>
        <source>After_Boss5_D0</source>
        <extracomment>The Regent challenges you!</extracomment>
        <translation>The Regent vous défie !</translation>
    </message>
    <message>
        <source>After_Boss5_D1</source>
        <extracomment>It... knelt. My Bronze Oath knelt.</extracomment>
        <translation>Il... a mis genou à terre. Mon Bronze Oath a mis genou à terre.</translation>
    </message>
    <message>
        <source>After_Boss5_D2</source>
        <extracomment>We did it! Pilot, we did it!</extracomment>
        <translation>On l&apos;a fait ! Pilote, on l&apos;a fait !</translation>
    </message>
    <message>
        <source>After_Boss5_D3</source>
        <extracomment>Rise, champion. The crown of the arena is yours.</extracomment>
        <translation>Relevez-vous, champion. La couronne de l&apos;arène est à vous.</translation>
    </message>
    <message>
        <source>After_Boss5_D4</source>
        <extracomment>I am going to frame this moment. Next to the first bolt we ever fitted.</extracomment>
        <translation>Je vais encadrer ce moment. À côté du tout premier boulon qu&apos;on a serré.</translation>
    </message>
    <message>
        <source>After_Boss5_D5</source>
        <extracomment>Know this: a champion is hunted by every pilot who climbs.</extracomment>
        <translation>Sachez-le : un champion est traqué par chaque pilote qui grimpe.</translation>
    </message>
    <message>
        <source>After_Boss5_D6</source>
        <extracomment>Let them climb. We will be waiting.</extracomment>
        <translation>Qu&apos;ils grimpent. Nous les attendrons.</translation>
    </message>
    <message>
        <source>After_Boss5_D7</source>
        <extracomment>Then start again, champion, and climb once more. The arena remembers those who do.</extracomment>
        <translation>Alors recommencez, champion, et grimpez encore. L&apos;arène se souvient de ceux qui le font.</translation>
    </message>
    <message>
        <source>Intro_D0</source>
        <extracomment>The champion of the arena. It still sounds strange, does it not?</extracomment>
        <translation>Champion de l&apos;arène. Ça sonne encore bizarre, non ?</translation>
    </message>
    <message>
        <source>Intro_D1</source>
        <extracomment>The league wants you back on the ladder, to prove it was no fluke.</extracomment>
        <translation>La ligue veut vous revoir sur l&apos;échelle, pour prouver que ce n&apos;était pas un coup de chance.</translation>
    </message>
    <message>
        <source>Intro_D2</source>
        <extracomment>Start from the first tier again and the bosses will come back stronger.</extracomment>
        <translation>Repartez du premier palier, et les boss reviendront plus forts.</translation>
    </message>
    <message>
        <source>Intro_D3</source>
        <extracomment>Every time you climb, you bring more mastery with you.</extracomment>
        <translation>À chaque ascension, vous emportez plus de maîtrise avec vous.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D0</source>
        <extracomment>Did you see the board? Your name is at the top, in bronze.</extracomment>
        <translation>Vous avez vu le tableau ? Votre nom est tout en haut, en bronze.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D1</source>
        <extracomment>Enjoy it. Crowns rust when they sit still.</extracomment>
        <translation>Profitez-en. Les couronnes rouillent quand elles restent immobiles.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D2</source>
        <extracomment>Was that the Regent? Is he following us?</extracomment>
        <translation>C&apos;était The Regent ? Il nous suit ?</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D3</source>
        <extracomment>I will be watching the next climb, champion.</extracomment>
        <translation>Je suivrai la prochaine ascension, champion.</translation>
    </message>
    <message>
        <source>BotAnnounce_D0</source>
        <extracomment>News from the league: new challengers are building robots as we speak.</extracomment>
        <translation>Nouvelles de la ligue : de nouveaux challengers construisent leurs robots en ce moment même.</translation>
    </message>
    <message>
        <source>BotAnnounce_D1</source>
        <extracomment>Keep the garage busy, pilot. The arena never sleeps.</extracomment>
        <translation>Gardez le garage occupé, pilote. L&apos;arène ne dort jamais.</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>Combat de boss</translation>
    </message>
    <message>
        <source>Bosses hit hard. Give all three of your robots a core and a weapon before you take one on.</source>
        <translation>Les boss frappent fort. Donnez un noyau et une arme à vos trois robots avant d&apos;en affronter un.</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Pas encore</translation>
    </message>
    <message>
        <source>Fight anyway</source>
        <translation>Combattre quand même</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>1,300 gems</source>
        <translation>1,300 gemmes</translation>
    </message>
    <message>
        <source>10,000 gems and a Legendary crate</source>
        <translation>10,000 gemmes et une caisse légendaire</translation>
    </message>
    <message>
        <source>10,000 gems</source>
        <translation>10,000 gemmes</translation>
    </message>
    <message>
        <source>100 gems</source>
        <translation>100 gemmes</translation>
    </message>
    <message>
        <source>200 gems</source>
        <translation>200 gemmes</translation>
    </message>
    <message>
        <source>25,000 gems</source>
        <translation>25,000 gemmes</translation>
    </message>
    <message>
        <source>3,000 gems</source>
        <translation>3,000 gemmes</translation>
    </message>
    <message>
        <source>500 gems and a Legendary crate</source>
        <translation>500 gemmes et une caisse légendaire</translation>
    </message>
    <message>
        <source>500 gems</source>
        <translation>500 gemmes</translation>
    </message>
    <message>
        <source>700 gems, special price</source>
        <translation>700 gemmes, prix spécial</translation>
    </message>
    <message>
        <source>A boiler that snorts when it sees red.</source>
        <translation>Une chaudière qui s&apos;ébroue dès qu&apos;elle voit rouge.</translation>
    </message>
    <message>
        <source>A calm, lean reactor that serves no master and wastes nothing.</source>
        <translation>Un réacteur calme et sobre, qui ne sert aucun maître et ne gaspille rien.</translation>
    </message>
    <message>
        <source>A cockpit canopy, shaped to get there first.</source>
        <translation>Une verrière de cockpit, profilée pour arriver la première.</translation>
    </message>
    <message>
        <source>A crown welded on, so that the question never comes up.</source>
        <translation>Une couronne soudée, pour que la question ne se pose jamais.</translation>
    </message>
    <message>
        <source>A deep-sea pressure hull with the lungs to run heavy guns.</source>
        <translation>Une coque pressurisée des grands fonds, avec le souffle pour porter de grosses armes.</translation>
    </message>
    <message>
        <source>A diesel heart that has never been switched off.</source>
        <translation>Un cœur diesel qui n&apos;a jamais été coupé.</translation>
    </message>
    <message>
        <source>A diving bell full of batteries. It can run the greediest guns.</source>
        <translation>Une cloche de plongée pleine de batteries. Elle alimente les armes les plus gourmandes.</translation>
    </message>
    <message>
        <source>A driver&apos;s cab with a roll cage. It knows one move: forward.</source>
        <translation>Une cabine de pilote avec arceau. Elle connaît un seul mouvement : en avant.</translation>
    </message>
    <message>
        <source>A drum of concrete on a stick. Uses little power and sends foes a long way.</source>
        <translation>Un bidon de béton au bout d&apos;un bâton. Consomme peu et envoie l&apos;ennemi très loin.</translation>
    </message>
    <message>
        <source>A duellist&apos;s wrists: as tough as a trooper&apos;s and easier on the core.</source>
        <translation>Des poignets de duelliste : aussi solides que ceux d&apos;un soldat, et plus doux pour le noyau.</translation>
    </message>
    <message>
        <source>A frozen ram for the shoulder. Boost into a foe and end the conversation.</source>
        <translation>Un bélier gelé pour l&apos;épaule. Boostez dans un ennemi et clôturez la discussion.</translation>
    </message>
    <message>
        <source>A furnace door with a handle. Shoves attackers off and sets them alight.</source>
        <translation>Une porte de fournaise avec une poignée. Repousse les assaillants et les enflamme.</translation>
    </message>
    <message>
        <source>A huge level sweep that clears the floor in front of you.</source>
        <translation>Un énorme balayage à plat qui nettoie le sol devant vous.</translation>
    </message>
    <message>
        <source>A hunter&apos;s eye that holds three attacks in mind at once.</source>
        <translation>Un œil de chasseur qui garde trois attaques en tête à la fois.</translation>
    </message>
    <message>
        <source>A jet engine held the wrong way round. Scorches the foe and kicks you out of reach.</source>
        <translation>Un réacteur tenu à l&apos;envers. Roussit l&apos;ennemi et vous propulse hors de portée.</translation>
    </message>
    <message>
        <source>A jet turbine, with a trooper&apos;s armour at a third of the weight.</source>
        <translation>Une turbine à réaction, avec l&apos;armure d&apos;un soldat pour un tiers du poids.</translation>
    </message>
    <message>
        <source>A lacquered shell over a champion&apos;s reactor.</source>
        <translation>Une coque laquée autour d&apos;un réacteur de champion.</translation>
    </message>
    <message>
        <source>A lightning bolt that was talked into holding still.</source>
        <translation>Un éclair qu&apos;on a convaincu de rester tranquille.</translation>
    </message>
    <message>
        <source>A lightning rod that gives instead of takes.</source>
        <translation>Un paratonnerre qui donne au lieu de prendre.</translation>
    </message>
    <message>
        <source>A lobbed flask of coolant. Hard to land, and a hard frost when it does.</source>
        <translation>Une fiole de liquide de refroidissement lancée en cloche. Dure à placer, et un sacré gel quand elle touche.</translation>
    </message>
    <message>
        <source>A long cold point that slows whatever it keeps at bay.</source>
        <translation>Une longue pointe glacée qui ralentit tout ce qu&apos;elle tient à distance.</translation>
    </message>
    <message>
        <source>A long-distance heart that keeps a full pack of weapons fed.</source>
        <translation>Un cœur d&apos;endurance qui nourrit tout un arsenal.</translation>
    </message>
    <message>
        <source>A pillbox with a slit to look through. There is room inside for only one idea.</source>
        <translation>Un blockhaus avec une fente pour regarder. À l&apos;intérieur, il n&apos;y a de place que pour une idée.</translation>
    </message>
    <message>
        <source>A quick hooked blade for clearing undergrowth, or elbows.</source>
        <translation>Une lame crochue et vive pour débroussailler, ou dégager les coudes.</translation>
    </message>
    <message>
        <source>A racing cell in a thin shell. Do not get hit.</source>
        <translation>Une cellule de course dans une coque fine. Évitez les coups.</translation>
    </message>
    <message>
        <source>A rangefinder turret that misses nothing above the horizon.</source>
        <translation>Une tourelle télémétrique qui ne rate rien au-dessus de l&apos;horizon.</translation>
    </message>
    <message>
        <source>A ring of blades that runs red hot and leaves its sparks behind.</source>
        <translation>Un anneau de lames chauffé au rouge qui laisse ses étincelles derrière lui.</translation>
    </message>
    <message>
        <source>A robot can fight without legs, but not with dignity.</source>
        <translation>Un robot peut se battre sans jambes, mais pas avec dignité.</translation>
    </message>
    <message>
        <source>A robot without a chip just stands there, holding its weapons.</source>
        <translation>Un robot sans puce reste planté là, ses armes à la main.</translation>
    </message>
    <message>
        <source>A royal salute, fired flat and straight at the guest.</source>
        <translation>Un salut royal, tiré bien à plat droit sur l&apos;invité.</translation>
    </message>
    <message>
        <source>A scrapyard shredder with the guards taken off.</source>
        <translation>Un broyeur de casse dont on a retiré les protections.</translation>
    </message>
    <message>
        <source>A slab of plate that barges brawlers back to where your guns like them.</source>
        <translation>Une dalle de blindage qui renvoie les cogneurs là où vos canons les aiment.</translation>
    </message>
    <message>
        <source>A small sun behind gilded ribs: great power, little weight.</source>
        <translation>Un petit soleil derrière des côtes dorées : grande puissance, petit poids.</translation>
    </message>
    <message>
        <source>A steady stride that spare parts fit in any town.</source>
        <translation>Une foulée régulière, dont les pièces se trouvent dans n&apos;importe quelle ville.</translation>
    </message>
    <message>
        <source>A straight jab with the left. Put your best weapon in that hand.</source>
        <translation>Un direct du gauche. Mettez votre meilleure arme dans cette main.</translation>
    </message>
    <message>
        <source>A straight jab with the right. Simple, and cheap to run.</source>
        <translation>Un direct du droit. Simple, et économique.</translation>
    </message>
    <message>
        <source>A thin, quick bolt that crosses the arena before a foe can step aside.</source>
        <translation>Un trait fin et rapide qui traverse l&apos;arène avant que l&apos;ennemi ne s&apos;écarte.</translation>
    </message>
    <message>
        <source>A throne on treads. It does not step back.</source>
        <translation>Un trône sur chenilles. Il ne recule pas.</translation>
    </message>
    <message>
        <source>A throwing star too good to throw. Nothing else spins up so fast.</source>
        <translation>Une étoile de lancer trop belle pour être lancée. Rien d&apos;autre ne tourne aussi vite.</translation>
    </message>
    <message>
        <source>A wall of bass at arm&apos;s length. Throws light robots clean across the floor.</source>
        <translation>Un mur de basses à bout de bras. Envoie les robots légers à l&apos;autre bout de l&apos;arène.</translation>
    </message>
    <message>
        <source>A wide swing from the side that finds its way round a guard.</source>
        <translation>Un large revers latéral qui contourne la garde.</translation>
    </message>
    <message>
        <source>A wilder, tilting spin that brings every weapon round at full speed.</source>
        <translation>Une toupie plus folle et penchée qui ramène chaque arme à pleine vitesse.</translation>
    </message>
    <message>
        <source>A wrestler&apos;s stance: it is the other robot that goes flying.</source>
        <translation>Une posture de lutteur : c&apos;est l&apos;autre robot qui s&apos;envole.</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>Postcombustion</translation>
    </message>
    <message>
        <source>An edge of pale light, and the champion&apos;s prize. Bring a big core.</source>
        <translation>Un tranchant de lumière pâle, le prix du champion. Prévoyez un gros noyau.</translation>
    </message>
    <message>
        <source>An even drumbeat of plasma that never lets a foe settle.</source>
        <translation>Un battement régulier de plasma qui ne laisse jamais l&apos;ennemi souffler.</translation>
    </message>
    <message>
        <source>Ancient Hammer</source>
        <translation>Marteau antique</translation>
    </message>
    <message>
        <source>Arena Legend</source>
        <translation>Légende de l&apos;arène</translation>
    </message>
    <message>
        <source>Arena Sword</source>
        <translation>Épée d&apos;arène</translation>
    </message>
    <message>
        <source>Armed and Ready</source>
        <translation>Armé et prêt</translation>
    </message>
    <message>
        <source>Armless Wonder</source>
        <translation>Merveille sans bras</translation>
    </message>
    <message>
        <source>Army treads: a fortress that can, in time, be somewhere else.</source>
        <translation>Chenilles militaires : une forteresse qui peut, avec le temps, se trouver ailleurs.</translation>
    </message>
    <message>
        <source>Balanced, dependable and polished every morning.</source>
        <translation>Équilibrée, fiable et astiquée chaque matin.</translation>
    </message>
    <message>
        <source>Bare Fist</source>
        <translation>Poing nu</translation>
    </message>
    <message>
        <source>Barrage Rack</source>
        <translation>Rampe de barrage</translation>
    </message>
    <message>
        <source>Barrel Hammer</source>
        <translation>Marteau-tonneau</translation>
    </message>
    <message>
        <source>Beached</source>
        <translation>Échoué</translation>
    </message>
    <message>
        <source>Beat story boss 555</source>
        <translation>Battre le boss 555 de l&apos;histoire</translation>
    </message>
    <message>
        <source>Big Haul</source>
        <translation>Gros butin</translation>
    </message>
    <message>
        <source>Big eyes, busy antennae and a surprisingly hard skull for its weight.</source>
        <translation>De grands yeux, des antennes agitées et un crâne étonnamment dur pour son poids.</translation>
    </message>
    <message>
        <source>Bites again and again for as long as you keep it pressed against someone.</source>
        <translation>Mord encore et encore tant que vous la maintenez contre quelqu&apos;un.</translation>
    </message>
    <message>
        <source>Blade Breaker</source>
        <translation>Brise-lame</translation>
    </message>
    <message>
        <source>Blasts flame fore and aft. There is no safe side of you.</source>
        <translation>Crache des flammes devant et derrière. Aucun côté de vous n&apos;est sûr.</translation>
    </message>
    <message>
        <source>Blaze Axe</source>
        <translation>Hache ardente</translation>
    </message>
    <message>
        <source>Blitz Arms</source>
        <translation>Bras Blitz</translation>
    </message>
    <message>
        <source>Blitz Core</source>
        <translation>Noyau Blitz</translation>
    </message>
    <message>
        <source>Blitz Head</source>
        <translation>Tête Blitz</translation>
    </message>
    <message>
        <source>Blitz Legs</source>
        <translation>Jambes Blitz</translation>
    </message>
    <message>
        <source>Blizzard Disc</source>
        <translation>Disque blizzard</translation>
    </message>
    <message>
        <source>Boost 1,000 times.</source>
        <translation>Booster 1,000 fois.</translation>
    </message>
    <message>
        <source>Boost 100 times.</source>
        <translation>Booster 100 fois.</translation>
    </message>
    <message>
        <source>Boost 5,000 times.</source>
        <translation>Booster 5,000 fois.</translation>
    </message>
    <message>
        <source>Born Again</source>
        <translation>Renaissance</translation>
    </message>
    <message>
        <source>Borrowed from a building site. Cheap to run, and it hurts even on a lazy swing.</source>
        <translation>Empruntée à un chantier. Économique, et elle fait mal même sur un coup paresseux.</translation>
    </message>
    <message>
        <source>Both fists at once, for robots with two weapons worth swinging.</source>
        <translation>Les deux poings à la fois, pour les robots dont les deux armes valent le coup.</translation>
    </message>
    <message>
        <source>Broad flippers of blubbery plate that shrug off blows.</source>
        <translation>De larges nageoires de blindage graisseux qui encaissent les coups.</translation>
    </message>
    <message>
        <source>Bronze Oath Arms</source>
        <translation>Bras Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Core</source>
        <translation>Noyau Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Head</source>
        <translation>Tête Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Treads</source>
        <translation>Chenilles Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Bubble Shield</source>
        <translation>Bouclier bulle</translation>
    </message>
    <message>
        <source>Built to clear the sky of drones. Robots are much easier to hit.</source>
        <translation>Conçu pour nettoyer le ciel des drones. Les robots sont bien plus faciles à toucher.</translation>
    </message>
    <message>
        <source>Built to ram pack ice. Robots are softer.</source>
        <translation>Conçu pour enfoncer la banquise. Les robots sont plus tendres.</translation>
    </message>
    <message>
        <source>Bunker Arms</source>
        <translation>Bras Bunker</translation>
    </message>
    <message>
        <source>Bunker Core</source>
        <translation>Noyau Bunker</translation>
    </message>
    <message>
        <source>Bunker Head</source>
        <translation>Tête Bunker</translation>
    </message>
    <message>
        <source>Bunker Legs</source>
        <translation>Jambes Bunker</translation>
    </message>
    <message>
        <source>Burns on the way out and again on the way back.</source>
        <translation>Brûle à l&apos;aller, et encore au retour.</translation>
    </message>
    <message>
        <source>Buy 555 or more special parts from the underground vendor</source>
        <translation>Acheter 555 pièces spéciales ou plus au vendeur souterrain</translation>
    </message>
    <message>
        <source>Buzz Disc</source>
        <translation>Disque bourdon</translation>
    </message>
    <message>
        <source>By all calculations these should not get off the ground. They do.</source>
        <translation>D&apos;après tous les calculs, elles ne devraient pas décoller. Elles décollent.</translation>
    </message>
    <message>
        <source>Cannot be found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Chill Missile</source>
        <translation>Missile glacial</translation>
    </message>
    <message>
        <source>Cinder Twin Axe</source>
        <translation>Double hache de braise</translation>
    </message>
    <message>
        <source>Climb your first championship rank.</source>
        <translation>Montez votre premier rang de championnat.</translation>
    </message>
    <message>
        <source>Clipped Wings</source>
        <translation>Ailes rognées</translation>
    </message>
    <message>
        <source>Cold Shoulder</source>
        <translation>Épaule froide</translation>
    </message>
    <message>
        <source>Collect 1,000 parts.</source>
        <translation>Collectionner 1,000 pièces.</translation>
    </message>
    <message>
        <source>Collect 300 parts.</source>
        <translation>Collectionner 300 pièces.</translation>
    </message>
    <message>
        <source>Collect 50 parts.</source>
        <translation>Collectionner 50 pièces.</translation>
    </message>
    <message>
        <source>Comes with the Bronze Oath pack</source>
        <translation>Inclus dans le pack Bronze Oath</translation>
    </message>
    <message>
        <source>Comes with the Sky Warden pack</source>
        <translation>Inclus dans le pack Sky Warden</translation>
    </message>
    <message>
        <source>Contender</source>
        <translation>Prétendant</translation>
    </message>
    <message>
        <source>Crescent Claw</source>
        <translation>Griffe croissant</translation>
    </message>
    <message>
        <source>Crescent Machete</source>
        <translation>Machette croissant</translation>
    </message>
    <message>
        <source>Crimson Wheel</source>
        <translation>Roue pourpre</translation>
    </message>
    <message>
        <source>Crowd Favourite</source>
        <translation>Chouchou du public</translation>
    </message>
    <message>
        <source>Cryoblaster</source>
        <translation>Cryoblaster</translation>
    </message>
    <message>
        <source>Curved talons that weigh next to nothing and strike as often as you can swing.</source>
        <translation>Des serres courbes qui ne pèsent presque rien et frappent aussi vite que vous balancez.</translation>
    </message>
    <message>
        <source>Cyclops Arms</source>
        <translation>Bras Cyclope</translation>
    </message>
    <message>
        <source>Cyclops Core</source>
        <translation>Noyau Cyclope</translation>
    </message>
    <message>
        <source>Cyclops Head</source>
        <translation>Tête Cyclope</translation>
    </message>
    <message>
        <source>Cyclops Legs</source>
        <translation>Jambes Cyclope</translation>
    </message>
    <message>
        <source>Deadly at the tip of a fast swing, a butter knife at rest. Pair it with a quick chip.</source>
        <translation>Mortelle au bout d&apos;un geste rapide, un couteau à beurre au repos. Associez-la à une puce rapide.</translation>
    </message>
    <message>
        <source>Defanged</source>
        <translation>Édenté</translation>
    </message>
    <message>
        <source>Defeat Bumblebee in the story.</source>
        <translation>Vaincre Bumblebee dans l&apos;histoire.</translation>
    </message>
    <message>
        <source>Defeat Garuda in the story.</source>
        <translation>Vaincre Garuda dans l&apos;histoire.</translation>
    </message>
    <message>
        <source>Defeat Orca in the story.</source>
        <translation>Vaincre Orca dans l&apos;histoire.</translation>
    </message>
    <message>
        <source>Defeat Ronin in the story.</source>
        <translation>Vaincre Ronin dans l&apos;histoire.</translation>
    </message>
    <message>
        <source>Defeat Viper in the story.</source>
        <translation>Vaincre Viper dans l&apos;histoire.</translation>
    </message>
    <message>
        <source>Defeat the Champion and take the title.</source>
        <translation>Vaincre le champion et prendre son titre.</translation>
    </message>
    <message>
        <source>Defend an underground title 555 times</source>
        <translation>Défendre un titre souterrain 555 fois</translation>
    </message>
    <message>
        <source>Dingo Arms</source>
        <translation>Bras Dingo</translation>
    </message>
    <message>
        <source>Dingo Core</source>
        <translation>Noyau Dingo</translation>
    </message>
    <message>
        <source>Dingo Head</source>
        <translation>Tête Dingo</translation>
    </message>
    <message>
        <source>Dingo Legs</source>
        <translation>Jambes Dingo</translation>
    </message>
    <message>
        <source>Dozer Arms</source>
        <translation>Bras Dozer</translation>
    </message>
    <message>
        <source>Dozer Core</source>
        <translation>Noyau Dozer</translation>
    </message>
    <message>
        <source>Dozer Head</source>
        <translation>Tête Dozer</translation>
    </message>
    <message>
        <source>Dozer Treads</source>
        <translation>Chenilles Dozer</translation>
    </message>
    <message>
        <source>Draws a line of fire, and the line stays.</source>
        <translation>Trace une ligne de feu, et la ligne reste.</translation>
    </message>
    <message>
        <source>Draws back overhead and casts the weapon down on the foe.</source>
        <translation>Arme au-dessus de la tête et abat l&apos;arme sur l&apos;ennemi.</translation>
    </message>
    <message>
        <source>Dual Missile</source>
        <translation>Double missile</translation>
    </message>
    <message>
        <source>Dug up from under the first arena. Nobody knows what used to carry it.</source>
        <translation>Déterrée sous la première arène. Personne ne sait ce qui la portait.</translation>
    </message>
    <message>
        <source>Each forearm is a sandbag&apos;s worth of plate, and the core pays for it.</source>
        <translation>Chaque avant-bras pèse un sac de sable de blindage, et le noyau en paie le prix.</translation>
    </message>
    <message>
        <source>Each hit leaves a little more frost in the joints. Keep them coming.</source>
        <translation>Chaque coup laisse un peu plus de givre dans les articulations. Continuez.</translation>
    </message>
    <message>
        <source>Ember Katana</source>
        <translation>Katana de braise</translation>
    </message>
    <message>
        <source>Ember Missile</source>
        <translation>Missile de braise</translation>
    </message>
    <message>
        <source>Ember Shield</source>
        <translation>Bouclier de braise</translation>
    </message>
    <message>
        <source>Enormous power from no source anyone has found. It breaks like glass.</source>
        <translation>Une puissance énorme, d&apos;une source que personne n&apos;a trouvée. Se brise comme du verre.</translation>
    </message>
    <message>
        <source>Every tooth is live. Hold it on target and watch the charge build.</source>
        <translation>Chaque dent est sous tension. Gardez-la sur la cible et regardez la charge monter.</translation>
    </message>
    <message>
        <source>Fans the left arm across the front and leaves the right free to shoot.</source>
        <translation>Balaie le bras gauche devant soi et laisse le droit libre pour tirer.</translation>
    </message>
    <message>
        <source>Feather Blade</source>
        <translation>Lame plume</translation>
    </message>
    <message>
        <source>Feathered alloy, as strong as steel at half the weight, and hungry.</source>
        <translation>Un alliage emplumé, aussi solide que l&apos;acier pour moitié moins de poids, et gourmand.</translation>
    </message>
    <message>
        <source>Featherweight</source>
        <translation>Poids plume</translation>
    </message>
    <message>
        <source>Finish the training and send your first robot into the arena.</source>
        <translation>Terminez l&apos;entraînement et envoyez votre premier robot dans l&apos;arène.</translation>
    </message>
    <message>
        <source>Fire Rocket</source>
        <translation>Roquette de feu</translation>
    </message>
    <message>
        <source>First the flash, then the bang, then the long lie down.</source>
        <translation>D&apos;abord l&apos;éclair, puis la détonation, puis la longue sieste.</translation>
    </message>
    <message>
        <source>First to the fight, and first out of it when something lands.</source>
        <translation>Premier au combat, et premier dehors quand quelque chose tombe.</translation>
    </message>
    <message>
        <source>Flamethrower</source>
        <translation>Lance-flammes</translation>
    </message>
    <message>
        <source>Flanged, ugly and very hard to argue with.</source>
        <translation>Bridé, laid et très difficile à contredire.</translation>
    </message>
    <message>
        <source>Forecast for the far side of the arena: hail, the size of engine blocks.</source>
        <translation>Prévisions pour l&apos;autre bout de l&apos;arène : grêle, de la taille d&apos;un bloc moteur.</translation>
    </message>
    <message>
        <source>Forgehand</source>
        <translation>Main de forge</translation>
    </message>
    <message>
        <source>Found in crates from the start</source>
        <translation>Dans les caisses dès le début</translation>
    </message>
    <message>
        <source>Free, always loaded and better than nothing. Only just.</source>
        <translation>Gratuit, toujours chargé et mieux que rien. De justesse.</translation>
    </message>
    <message>
        <source>Freeze Bomb</source>
        <translation>Bombe de givre</translation>
    </message>
    <message>
        <source>Frost Twin Spear</source>
        <translation>Double lance de givre</translation>
    </message>
    <message>
        <source>Furnace Broadsword</source>
        <translation>Épée de fournaise</translation>
    </message>
    <message>
        <source>Fuse parts 1,000 times.</source>
        <translation>Fusionner des pièces 1,000 fois.</translation>
    </message>
    <message>
        <source>Fuse parts 300 times.</source>
        <translation>Fusionner des pièces 300 fois.</translation>
    </message>
    <message>
        <source>Fuse parts 50 times.</source>
        <translation>Fusionner des pièces 50 fois.</translation>
    </message>
    <message>
        <source>Fusion Master</source>
        <translation>Maître de la fusion</translation>
    </message>
    <message>
        <source>Garuda Arms</source>
        <translation>Bras Garuda</translation>
    </message>
    <message>
        <source>Garuda Core</source>
        <translation>Noyau Garuda</translation>
    </message>
    <message>
        <source>Garuda Head</source>
        <translation>Tête Garuda</translation>
    </message>
    <message>
        <source>Garuda Legs</source>
        <translation>Jambes Garuda</translation>
    </message>
    <message>
        <source>Gatling Gun</source>
        <translation>Mitrailleuse Gatling</translation>
    </message>
    <message>
        <source>Gauntlets that take a king&apos;s share of the power and earn it.</source>
        <translation>Des gantelets qui prennent une part royale de l&apos;énergie, et la méritent.</translation>
    </message>
    <message>
        <source>Giga Blade</source>
        <translation>Giga-lame</translation>
    </message>
    <message>
        <source>Giga Cannon</source>
        <translation>Giga-canon</translation>
    </message>
    <message>
        <source>Glacier Broadsword</source>
        <translation>Épée glaciaire</translation>
    </message>
    <message>
        <source>Good at nothing in particular and bad at nothing at all.</source>
        <translation>Bon en rien de particulier, mauvais en rien du tout.</translation>
    </message>
    <message>
        <source>Graceful in the water. On land, simply very hard to move.</source>
        <translation>Gracieuses dans l&apos;eau. Sur terre, simplement très dures à déplacer.</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>Grand maître</translation>
    </message>
    <message>
        <source>Great Cleaver</source>
        <translation>Grand couperet</translation>
    </message>
    <message>
        <source>Ground from a bulldozer blade. Slow to come round, hard to ignore.</source>
        <translation>Taillée dans une lame de bulldozer. Lente à revenir, impossible à ignorer.</translation>
    </message>
    <message>
        <source>Gun cradles that take any recoil without a tremor.</source>
        <translation>Des berceaux à canon qui encaissent tout recul sans trembler.</translation>
    </message>
    <message>
        <source>Hail Mortar</source>
        <translation>Mortier à grêle</translation>
    </message>
    <message>
        <source>Hardly any armour, but quick enough to juggle three attack chips.</source>
        <translation>Presque pas de blindage, mais assez vive pour jongler avec trois puces d&apos;attaque.</translation>
    </message>
    <message>
        <source>Heat Knife</source>
        <translation>Couteau thermique</translation>
    </message>
    <message>
        <source>Holds both arms level and steady. Made for guns, wasted on swords.</source>
        <translation>Tient les deux bras droits et stables. Faite pour les canons, gâchée sur les épées.</translation>
    </message>
    <message>
        <source>Hollow struts that leave nearly all the power for the weapons.</source>
        <translation>Des entretoises creuses qui laissent presque toute l&apos;énergie aux armes.</translation>
    </message>
    <message>
        <source>Honeybee Arms</source>
        <translation>Bras Honeybee</translation>
    </message>
    <message>
        <source>Honeybee Core</source>
        <translation>Noyau Honeybee</translation>
    </message>
    <message>
        <source>Honeybee Head</source>
        <translation>Tête Honeybee</translation>
    </message>
    <message>
        <source>Honeybee Legs</source>
        <translation>Jambes Honeybee</translation>
    </message>
    <message>
        <source>Hornet Pod</source>
        <translation>Nid de frelons</translation>
    </message>
    <message>
        <source>Hot Streak</source>
        <translation>Série brûlante</translation>
    </message>
    <message>
        <source>Hoverbot</source>
        <translation>Aérobot</translation>
    </message>
    <message>
        <source>Hydraulic rams rated for bedrock.</source>
        <translation>Des vérins hydrauliques homologués pour la roche mère.</translation>
    </message>
    <message>
        <source>Ice Pike</source>
        <translation>Pique de glace</translation>
    </message>
    <message>
        <source>Inferno Booster</source>
        <translation>Booster infernal</translation>
    </message>
    <message>
        <source>Instant crates and a Legendary crate</source>
        <translation>Caisses instantanées et caisse légendaire</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>Caisses instantanées</translation>
    </message>
    <message>
        <source>Instant crates, half price</source>
        <translation>Caisses instantanées à moitié prix</translation>
    </message>
    <message>
        <source>Iron hooves that carry a heavy load on little power.</source>
        <translation>Des sabots de fer qui portent lourd pour peu d&apos;énergie.</translation>
    </message>
    <message>
        <source>It has no knockback at all, so the target stays right where the drill wants it.</source>
        <translation>Aucun recul, si bien que la cible reste exactement là où la foreuse la veut.</translation>
    </message>
    <message>
        <source>It hums with far more power than so small a body should hold.</source>
        <translation>Elle ronronne avec bien plus d&apos;énergie qu&apos;un si petit corps ne devrait en contenir.</translation>
    </message>
    <message>
        <source>Jet Burner</source>
        <translation>Brûleur à réaction</translation>
    </message>
    <message>
        <source>Junkyard King</source>
        <translation>Roi de la casse</translation>
    </message>
    <message>
        <source>Kabuto Arms</source>
        <translation>Bras Kabuto</translation>
    </message>
    <message>
        <source>Kabuto Core</source>
        <translation>Noyau Kabuto</translation>
    </message>
    <message>
        <source>Kabuto Head</source>
        <translation>Tête Kabuto</translation>
    </message>
    <message>
        <source>Kabuto Legs</source>
        <translation>Jambes Kabuto</translation>
    </message>
    <message>
        <source>Katana</source>
        <translation>Katana</translation>
    </message>
    <message>
        <source>Kickstart Career</source>
        <translation>Carrière lancée</translation>
    </message>
    <message>
        <source>Knight&apos;s Shield</source>
        <translation>Bouclier de chevalier</translation>
    </message>
    <message>
        <source>Knight&apos;s Sword</source>
        <translation>Épée de chevalier</translation>
    </message>
    <message>
        <source>Layered like a beetle&apos;s wing case, and about as easy to open.</source>
        <translation>Superposée comme l&apos;élytre d&apos;un scarabée, et à peu près aussi facile à ouvrir.</translation>
    </message>
    <message>
        <source>Lead boots that ask for very little.</source>
        <translation>Des bottes de plomb qui demandent très peu.</translation>
    </message>
    <message>
        <source>Lean muscle under a thick grey coat of plate.</source>
        <translation>Du muscle sec sous un épais manteau gris de blindage.</translation>
    </message>
    <message>
        <source>Left the forge years ago and still has not cooled.</source>
        <translation>Sortie de la forge il y a des années, et toujours pas refroidie.</translation>
    </message>
    <message>
        <source>Left, right, left, right. Weapons that recover quickly keep the beat.</source>
        <translation>Gauche, droite, gauche, droite. Les armes qui récupèrent vite suivent le rythme.</translation>
    </message>
    <message>
        <source>Less a sword than a sharpened bridge. Only great champions get to lift it.</source>
        <translation>Moins une épée qu&apos;un pont aiguisé. Seuls les grands champions peuvent la soulever.</translation>
    </message>
    <message>
        <source>Liftoff</source>
        <translation>Décollage</translation>
    </message>
    <message>
        <source>Light missiles with a hot filling. They top up a fire from any distance.</source>
        <translation>Des missiles légers à la garniture brûlante. Ils attisent un feu de n&apos;importe où.</translation>
    </message>
    <message>
        <source>Light, honest steel that keeps getting better as it levels.</source>
        <translation>De l&apos;acier léger et honnête qui s&apos;améliore à chaque niveau.</translation>
    </message>
    <message>
        <source>Lion Shield</source>
        <translation>Bouclier du lion</translation>
    </message>
    <message>
        <source>Lobs a heavy shell at anyone who keeps their distance. Sails over those who don&apos;t.</source>
        <translation>Envoie un obus lourd à quiconque garde ses distances. Passe au-dessus de ceux qui s&apos;approchent.</translation>
    </message>
    <message>
        <source>Made for putting fires out, then badly misunderstood.</source>
        <translation>Faite pour éteindre les incendies, puis gravement mal comprise.</translation>
    </message>
    <message>
        <source>Made to tear up old roads. Heavy enough to grind without a swing.</source>
        <translation>Faite pour arracher les vieilles routes. Assez lourde pour broyer sans élan.</translation>
    </message>
    <message>
        <source>Magnetic Coil</source>
        <translation>Bobine magnétique</translation>
    </message>
    <message>
        <source>Mauler Mace</source>
        <translation>Masse du cogneur</translation>
    </message>
    <message>
        <source>Megavolt Beam</source>
        <translation>Rayon mégavolt</translation>
    </message>
    <message>
        <source>Meltdown</source>
        <translation>Fusion du cœur</translation>
    </message>
    <message>
        <source>Mining Drill</source>
        <translation>Foreuse minière</translation>
    </message>
    <message>
        <source>Minotaur Arms</source>
        <translation>Bras Minotaure</translation>
    </message>
    <message>
        <source>Minotaur Core</source>
        <translation>Noyau Minotaure</translation>
    </message>
    <message>
        <source>Minotaur Head</source>
        <translation>Tête Minotaure</translation>
    </message>
    <message>
        <source>Minotaur Legs</source>
        <translation>Jambes Minotaure</translation>
    </message>
    <message>
        <source>Moonlight Blade</source>
        <translation>Lame au clair de lune</translation>
    </message>
    <message>
        <source>More afterburner than leg.</source>
        <translation>Plus postcombustion que jambe.</translation>
    </message>
    <message>
        <source>Morning Star</source>
        <translation>Étoile du matin</translation>
    </message>
    <message>
        <source>Mortar</source>
        <translation>Mortier</translation>
    </message>
    <message>
        <source>Mostly horn and bone, with one thought in the middle.</source>
        <translation>Surtout de la corne et de l&apos;os, avec une seule pensée au milieu.</translation>
    </message>
    <message>
        <source>Mother Lode</source>
        <translation>Filon d&apos;or</translation>
    </message>
    <message>
        <source>New Champion</source>
        <translation>Nouveau champion</translation>
    </message>
    <message>
        <source>No Arms</source>
        <translation>Sans bras</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>Aucun noyau</translation>
    </message>
    <message>
        <source>No Head</source>
        <translation>Sans tête</translation>
    </message>
    <message>
        <source>No Legs</source>
        <translation>Sans jambes</translation>
    </message>
    <message>
        <source>No Thought Required</source>
        <translation>Pas besoin de réfléchir</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>Fini les pubs</translation>
    </message>
    <message>
        <source>Nothing runs without a core.</source>
        <translation>Rien ne marche sans noyau.</translation>
    </message>
    <message>
        <source>Oath Arc Missile</source>
        <translation>Missile arc d&apos;Oath</translation>
    </message>
    <message>
        <source>Oath Flamethrower</source>
        <translation>Lance-flammes d&apos;Oath</translation>
    </message>
    <message>
        <source>Oath Missile Cannon</source>
        <translation>Canon lance-missiles d&apos;Oath</translation>
    </message>
    <message>
        <source>Once a second, something comes off.</source>
        <translation>Une fois par seconde, quelque chose se détache.</translation>
    </message>
    <message>
        <source>One fast diagonal cut. The lighter the blade, the better it goes.</source>
        <translation>Une coupe diagonale rapide. Plus la lame est légère, mieux elle passe.</translation>
    </message>
    <message>
        <source>One fat rocket at a time. Both robots feel it.</source>
        <translation>Une grosse roquette à la fois. Les deux robots la sentent passer.</translation>
    </message>
    <message>
        <source>One porthole, one plan, and glass a hand thick.</source>
        <translation>Un hublot, un plan, et une vitre d&apos;une main d&apos;épaisseur.</translation>
    </message>
    <message>
        <source>One side dents, the other punctures. Swing first and choose later.</source>
        <translation>Un côté cabosse, l&apos;autre perce. Frappez d&apos;abord, choisissez ensuite.</translation>
    </message>
    <message>
        <source>Open a Super crate.</source>
        <translation>Ouvrir une super caisse.</translation>
    </message>
    <message>
        <source>Open a giant Legendary crate.</source>
        <translation>Ouvrir une caisse légendaire géante.</translation>
    </message>
    <message>
        <source>Open a giant Super crate.</source>
        <translation>Ouvrir une super caisse géante.</translation>
    </message>
    <message>
        <source>Opens both arms wide and snaps them shut on whatever is between.</source>
        <translation>Ouvre grand les deux bras et les referme sur ce qui se trouve entre eux.</translation>
    </message>
    <message>
        <source>Orca Arms</source>
        <translation>Bras Orca</translation>
    </message>
    <message>
        <source>Orca Core</source>
        <translation>Noyau Orca</translation>
    </message>
    <message>
        <source>Orca Head</source>
        <translation>Tête Orca</translation>
    </message>
    <message>
        <source>Orca Legs</source>
        <translation>Jambes Orca</translation>
    </message>
    <message>
        <source>Overpowered</source>
        <translation>Surpuissant</translation>
    </message>
    <message>
        <source>Parts Depot</source>
        <translation>Dépôt de pièces</translation>
    </message>
    <message>
        <source>Patched together from three other heads, and it remembers all their tricks.</source>
        <translation>Rapiécée à partir de trois autres têtes, et elle se souvient de tous leurs tours.</translation>
    </message>
    <message>
        <source>Pin Laser</source>
        <translation>Laser aiguille</translation>
    </message>
    <message>
        <source>Pulse Cannon</source>
        <translation>Canon à impulsions</translation>
    </message>
    <message>
        <source>Quick Work</source>
        <translation>Vite fait</translation>
    </message>
    <message>
        <source>Rail Cannon</source>
        <translation>Canon électrique</translation>
    </message>
    <message>
        <source>Rains warheads on the middle distance with great ceremony.</source>
        <translation>Fait pleuvoir des ogives à moyenne distance en grande pompe.</translation>
    </message>
    <message>
        <source>Raises both hands high and brings them down. Made for heavy heads of steel.</source>
        <translation>Lève les deux mains bien haut et les abat. Faite pour les lourdes têtes d&apos;acier.</translation>
    </message>
    <message>
        <source>Ravager</source>
        <translation>Ravageur</translation>
    </message>
    <message>
        <source>Reach championship tier 555</source>
        <translation>Atteindre le palier 555 du championnat</translation>
    </message>
    <message>
        <source>Reach mastery level 3.</source>
        <translation>Atteindre le niveau de maîtrise 3.</translation>
    </message>
    <message>
        <source>Reach the legend rank of the underground league</source>
        <translation>Atteindre le rang de légende de la ligue souterraine</translation>
    </message>
    <message>
        <source>Reach underground league rank 555</source>
        <translation>Atteindre le rang 555 de la ligue souterraine</translation>
    </message>
    <message>
        <source>Reaches out as far as the joints allow. Keeps a foe at the end of a spear.</source>
        <translation>S&apos;étire aussi loin que les articulations le permettent. Garde l&apos;ennemi au bout d&apos;une lance.</translation>
    </message>
    <message>
        <source>Red Hot</source>
        <translation>Chauffé au rouge</translation>
    </message>
    <message>
        <source>Reincarnate 555 times</source>
        <translation>Se réincarner 555 fois</translation>
    </message>
    <message>
        <source>Reincarnate once</source>
        <translation>Se réincarner une fois</translation>
    </message>
    <message>
        <source>Reset your progress for your first mastery level.</source>
        <translation>Réinitialisez votre progression pour votre premier niveau de maîtrise.</translation>
    </message>
    <message>
        <source>Retired from the arenas</source>
        <translation>Retiré des arènes</translation>
    </message>
    <message>
        <source>Rocket Man</source>
        <translation>Homme-fusée</translation>
    </message>
    <message>
        <source>Rocket Tube</source>
        <translation>Tube lance-roquettes</translation>
    </message>
    <message>
        <source>Ronin Arms</source>
        <translation>Bras Ronin</translation>
    </message>
    <message>
        <source>Ronin Core</source>
        <translation>Noyau Ronin</translation>
    </message>
    <message>
        <source>Ronin Head</source>
        <translation>Tête Ronin</translation>
    </message>
    <message>
        <source>Ronin Legs</source>
        <translation>Jambes Ronin</translation>
    </message>
    <message>
        <source>Runs on sand, spite and whatever was left in the tank.</source>
        <translation>Tourne au sable, à la rancune et à ce qui restait dans le réservoir.</translation>
    </message>
    <message>
        <source>Runs on something green that no mechanic will touch.</source>
        <translation>Tourne avec un truc vert qu&apos;aucun mécano ne veut toucher.</translation>
    </message>
    <message>
        <source>Salvage claws, heavy but made to work all day on one charge.</source>
        <translation>Des pinces de récupération, lourdes mais faites pour bosser toute la journée sur une charge.</translation>
    </message>
    <message>
        <source>Sawdust</source>
        <translation>Sciure</translation>
    </message>
    <message>
        <source>Sawmill</source>
        <translation>Scierie</translation>
    </message>
    <message>
        <source>Scaled and supple. Heavy armour at middle weight, for a price in power.</source>
        <translation>Écailleuse et souple. Blindage lourd pour un poids moyen, au prix de l&apos;énergie.</translation>
    </message>
    <message>
        <source>Scoops low with both hands and keeps the pressure on. Suits drills and saws.</source>
        <translation>Racle bas des deux mains et maintient la pression. Idéal pour foreuses et scies.</translation>
    </message>
    <message>
        <source>Scrap Axe</source>
        <translation>Hache de ferraille</translation>
    </message>
    <message>
        <source>Scrap Hoarder</source>
        <translation>Ferrailleur compulsif</translation>
    </message>
    <message>
        <source>Scrap that has learned to get by on almost nothing.</source>
        <translation>De la ferraille qui a appris à se contenter de presque rien.</translation>
    </message>
    <message>
        <source>Sharp ears, sharp teeth and three ways to bring down prey.</source>
        <translation>Oreilles fines, dents fines et trois façons d&apos;abattre sa proie.</translation>
    </message>
    <message>
        <source>Shaves armour into snow and slows the owner&apos;s escape.</source>
        <translation>Rabote le blindage en neige et ralentit la fuite de son propriétaire.</translation>
    </message>
    <message>
        <source>Shock Spike</source>
        <translation>Pointe de choc</translation>
    </message>
    <message>
        <source>Short reach, long memory: whatever it licks keeps burning.</source>
        <translation>Courte portée, longue mémoire : tout ce qu&apos;elle lèche continue de brûler.</translation>
    </message>
    <message>
        <source>Shoulders made for going through a maze the short way.</source>
        <translation>Des épaules faites pour traverser un labyrinthe par le chemin le plus court.</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>Déchiqueteuse</translation>
    </message>
    <message>
        <source>Site treads. Slow as a Monday, and nothing on earth shifts them.</source>
        <translation>Chenilles de chantier. Lentes comme un lundi, et rien au monde ne les déplace.</translation>
    </message>
    <message>
        <source>Six barrels and no patience. The closer you stand, the fewer it wastes.</source>
        <translation>Six canons et aucune patience. Plus vous êtes près, moins elle gaspille.</translation>
    </message>
    <message>
        <source>Sky Warden Arms</source>
        <translation>Bras Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Core</source>
        <translation>Noyau Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Head</source>
        <translation>Tête Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Treads</source>
        <translation>Chenilles Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>Small missiles, small appetite. A steady sting for any spare shoulder.</source>
        <translation>Petits missiles, petit appétit. Une piqûre régulière pour toute épaule libre.</translation>
    </message>
    <message>
        <source>So light that it only cuts at full speed. No weapon gains more from a level.</source>
        <translation>Si légère qu&apos;elle ne coupe qu&apos;à pleine vitesse. Aucune arme ne gagne plus à monter de niveau.</translation>
    </message>
    <message>
        <source>Someone looked at the wrecking ball and thought it too friendly.</source>
        <translation>Quelqu&apos;un a trouvé le boulet de démolition trop sympathique.</translation>
    </message>
    <message>
        <source>Sonic Blaster</source>
        <translation>Blaster sonique</translation>
    </message>
    <message>
        <source>Spectre Arms</source>
        <translation>Bras Spectre</translation>
    </message>
    <message>
        <source>Spectre Core</source>
        <translation>Noyau Spectre</translation>
    </message>
    <message>
        <source>Spectre Head</source>
        <translation>Tête Spectre</translation>
    </message>
    <message>
        <source>Spectre Legs</source>
        <translation>Jambes Spectre</translation>
    </message>
    <message>
        <source>Spike Ball</source>
        <translation>Boule à pointes</translation>
    </message>
    <message>
        <source>Spike Roller</source>
        <translation>Rouleau à pointes</translation>
    </message>
    <message>
        <source>Spiked Warhammer</source>
        <translation>Marteau de guerre à pointes</translation>
    </message>
    <message>
        <source>Spins the whole body with arms out, hitting in front and behind.</source>
        <translation>Fait tourner tout le corps bras tendus, frappant devant et derrière.</translation>
    </message>
    <message>
        <source>Sprays a freezing mist at close range until the other robot stops complaining.</source>
        <translation>Pulvérise une brume glaciale à bout portant jusqu&apos;à ce que l&apos;autre robot arrête de se plaindre.</translation>
    </message>
    <message>
        <source>Sprinter Arms</source>
        <translation>Bras Sprinter</translation>
    </message>
    <message>
        <source>Sprinter Core</source>
        <translation>Noyau Sprinter</translation>
    </message>
    <message>
        <source>Sprinter Head</source>
        <translation>Tête Sprinter</translation>
    </message>
    <message>
        <source>Sprinter Legs</source>
        <translation>Jambes Sprinter</translation>
    </message>
    <message>
        <source>Standard issue: a sound helmet with room for two attack chips.</source>
        <translation>Modèle réglementaire : un casque solide avec de la place pour deux puces d&apos;attaque.</translation>
    </message>
    <message>
        <source>Star Blade</source>
        <translation>Lame étoile</translation>
    </message>
    <message>
        <source>Storm Broadsword</source>
        <translation>Épée de tempête</translation>
    </message>
    <message>
        <source>Super Heavyweight</source>
        <translation>Super poids lourd</translation>
    </message>
    <message>
        <source>Super Unboxing</source>
        <translation>Super déballage</translation>
    </message>
    <message>
        <source>Swallows shots until its field gives out. No help whatever against an axe.</source>
        <translation>Avale les tirs jusqu&apos;à ce que son champ lâche. Aucune aide contre une hache.</translation>
    </message>
    <message>
        <source>Swatted</source>
        <translation>Écrasé</translation>
    </message>
    <message>
        <source>Sweeps both arms to and fro, so there is no gap to step into.</source>
        <translation>Balaie les deux bras d&apos;avant en arrière, sans laisser d&apos;ouverture.</translation>
    </message>
    <message>
        <source>Swept back for speed, with the fuel bill to match.</source>
        <translation>Profilée pour la vitesse, avec la facture de carburant qui va avec.</translation>
    </message>
    <message>
        <source>Sworn never to go out. It reaches further than the common kind.</source>
        <translation>A juré de ne jamais s&apos;éteindre. Porte plus loin que les modèles ordinaires.</translation>
    </message>
    <message>
        <source>Takes its time, then settles the argument. Light robots should expect to travel.</source>
        <translation>Prend son temps, puis clôt le débat. Les robots légers peuvent s&apos;attendre à voyager.</translation>
    </message>
    <message>
        <source>Talons that barely touch the floor, as long as the core can feed them.</source>
        <translation>Des serres qui effleurent à peine le sol, tant que le noyau peut les nourrir.</translation>
    </message>
    <message>
        <source>Tempest Hammer</source>
        <translation>Marteau de tempête</translation>
    </message>
    <message>
        <source>The blast is only the first half of the bill.</source>
        <translation>L&apos;explosion n&apos;est que la première moitié de la facture.</translation>
    </message>
    <message>
        <source>The crest is not decoration. Foes wear its print for days.</source>
        <translation>La crête n&apos;est pas décorative. Les ennemis en gardent l&apos;empreinte des jours durant.</translation>
    </message>
    <message>
        <source>The current jumps between its two edges, by way of whoever is in between.</source>
        <translation>Le courant saute d&apos;un tranchant à l&apos;autre, en passant par qui se trouve entre les deux.</translation>
    </message>
    <message>
        <source>The first thing a newcomer sees underground, and often the last that day.</source>
        <translation>La première chose qu&apos;un nouveau venu voit sous terre, et souvent la dernière de la journée.</translation>
    </message>
    <message>
        <source>The great horn has never been so much as chipped.</source>
        <translation>La grande corne n&apos;a jamais été ne serait-ce qu&apos;ébréchée.</translation>
    </message>
    <message>
        <source>The hood takes the blows while three attacks wait coiled inside.</source>
        <translation>Le capuchon encaisse les coups pendant que trois attaques attendent, enroulées à l&apos;intérieur.</translation>
    </message>
    <message>
        <source>The length of a sword with the manners of a saw.</source>
        <translation>La longueur d&apos;une épée, avec les manières d&apos;une scie.</translation>
    </message>
    <message>
        <source>The mightiest reactor ever sworn in, and among the heaviest.</source>
        <translation>Le plus puissant réacteur jamais assermenté, et parmi les plus lourds.</translation>
    </message>
    <message>
        <source>The power plant of a siege battery, with the armour still on.</source>
        <translation>La centrale d&apos;une batterie de siège, blindage compris.</translation>
    </message>
    <message>
        <source>The reactor every pilot learns on. Powers two or three modest weapons.</source>
        <translation>Le réacteur sur lequel tout pilote apprend. Alimente deux ou trois armes modestes.</translation>
    </message>
    <message>
        <source>The slug arrives before the bang. Issued to legends only.</source>
        <translation>La balle arrive avant la détonation. Réservé aux légendes.</translation>
    </message>
    <message>
        <source>The stadium lights dim while it charges. Too fast to dodge.</source>
        <translation>Les projecteurs du stade faiblissent pendant qu&apos;il charge. Trop rapide pour être esquivé.</translation>
    </message>
    <message>
        <source>The whole blade is one capacitor. Do not lean it against anything.</source>
        <translation>Toute la lame est un condensateur. Ne l&apos;appuyez contre rien.</translation>
    </message>
    <message>
        <source>There may be nothing under the hood, but it knows three ways to hurt you.</source>
        <translation>Il n&apos;y a peut-être rien sous le capot, mais elle connaît trois façons de vous faire mal.</translation>
    </message>
    <message>
        <source>They crossed the desert on one battery and are ready to go back.</source>
        <translation>Elles ont traversé le désert sur une seule batterie et sont prêtes à repartir.</translation>
    </message>
    <message>
        <source>They draw no energy whatever. It is best not to ask.</source>
        <translation>Elles ne consomment aucune énergie. Mieux vaut ne pas demander.</translation>
    </message>
    <message>
        <source>They drift along for free, and a stiff breeze moves them.</source>
        <translation>Elles flottent gratuitement, et une bonne brise les déplace.</translation>
    </message>
    <message>
        <source>They plant themselves and stay planted, whatever hits them.</source>
        <translation>Elles se plantent et restent plantées, quoi qui les frappe.</translation>
    </message>
    <message>
        <source>They sip energy like nectar. Spend the rest on a sting.</source>
        <translation>Elles sirotent l&apos;énergie comme du nectar. Gardez le reste pour le dard.</translation>
    </message>
    <message>
        <source>They slide into range with more plate than they seem to carry.</source>
        <translation>Elles glissent à portée avec plus de blindage qu&apos;elles n&apos;en ont l&apos;air.</translation>
    </message>
    <message>
        <source>Thick walls round a big furnace. Hard to push, and in no hurry.</source>
        <translation>Des murs épais autour d&apos;une grande fournaise. Dur à pousser, et jamais pressé.</translation>
    </message>
    <message>
        <source>Third licensed robot</source>
        <translation>Troisième robot sous licence</translation>
    </message>
    <message>
        <source>Three sword forms are stored under the brim of that hat.</source>
        <translation>Trois formes d&apos;épée sont rangées sous le bord de ce chapeau.</translation>
    </message>
    <message>
        <source>Throws a charge both ways at once, so jumping over you is no escape.</source>
        <translation>Lance une charge dans les deux sens à la fois : vous sauter par-dessus ne sert à rien.</translation>
    </message>
    <message>
        <source>Thunder Twin Blade</source>
        <translation>Double lame tonnerre</translation>
    </message>
    <message>
        <source>Thunderblade</source>
        <translation>Lame tonnerre</translation>
    </message>
    <message>
        <source>Tiny, thrifty and white hot. You will have to get very close.</source>
        <translation>Minuscule, économe et chauffé à blanc. Il faudra vous approcher très près.</translation>
    </message>
    <message>
        <source>Total Domination</source>
        <translation>Domination totale</translation>
    </message>
    <message>
        <source>Tough, tireless and light. Nothing outruns them for long.</source>
        <translation>Robustes, infatigables et légères. Rien ne les distance longtemps.</translation>
    </message>
    <message>
        <source>Trooper Arms</source>
        <translation>Bras Soldat</translation>
    </message>
    <message>
        <source>Trooper Core</source>
        <translation>Noyau Soldat</translation>
    </message>
    <message>
        <source>Trooper Head</source>
        <translation>Tête Soldat</translation>
    </message>
    <message>
        <source>Trooper Legs</source>
        <translation>Jambes Soldat</translation>
    </message>
    <message>
        <source>Twin Siege Cannon</source>
        <translation>Double canon de siège</translation>
    </message>
    <message>
        <source>Two barrels, one trigger. Best fired from a robot too heavy to notice.</source>
        <translation>Deux canons, une détente. À tirer d&apos;un robot trop lourd pour le sentir.</translation>
    </message>
    <message>
        <source>Two icy points, twice the chance of finding a joint.</source>
        <translation>Deux pointes glacées, deux fois plus de chances de trouver une articulation.</translation>
    </message>
    <message>
        <source>Two rails take turns, so there is always one on the way.</source>
        <translation>Deux rails qui se relaient, il y en a donc toujours un en route.</translation>
    </message>
    <message>
        <source>Ultimate Machine</source>
        <translation>Machine ultime</translation>
    </message>
    <message>
        <source>Viper Arms</source>
        <translation>Bras Viper</translation>
    </message>
    <message>
        <source>Viper Core</source>
        <translation>Noyau Viper</translation>
    </message>
    <message>
        <source>Viper Head</source>
        <translation>Tête Viper</translation>
    </message>
    <message>
        <source>Viper Legs</source>
        <translation>Jambes Viper</translation>
    </message>
    <message>
        <source>Volt Chainsaw</source>
        <translation>Tronçonneuse volt</translation>
    </message>
    <message>
        <source>Warden Chainsword</source>
        <translation>Épée-tronçonneuse du Warden</translation>
    </message>
    <message>
        <source>Warden Machine Gun</source>
        <translation>Mitrailleuse du Warden</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>Soudeur</translation>
    </message>
    <message>
        <source>Whirls the arms like a windmill. Light blades love the speed.</source>
        <translation>Fait tournoyer les bras comme un moulin. Les lames légères adorent la vitesse.</translation>
    </message>
    <message>
        <source>Why aim one missile when you can send all of them?</source>
        <translation>Pourquoi viser avec un missile quand on peut tous les envoyer ?</translation>
    </message>
    <message>
        <source>Wide, heavy and so cold that the cut freezes shut behind it.</source>
        <translation>Large, lourde et si froide que l&apos;entaille se referme en gelant derrière elle.</translation>
    </message>
    <message>
        <source>Win 1,000 fights with an Ultimate robot.</source>
        <translation>Gagner 1,000 combats avec un robot ultime.</translation>
    </message>
    <message>
        <source>Win 10 championship fights outright.</source>
        <translation>Gagner 10 combats de championnat par domination.</translation>
    </message>
    <message>
        <source>Win 10 fights after losing both arms.</source>
        <translation>Gagner 10 combats après avoir perdu les deux bras.</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your head.</source>
        <translation>Gagner 100 combats après avoir perdu la tête.</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your legs.</source>
        <translation>Gagner 100 combats après avoir perdu les jambes.</translation>
    </message>
    <message>
        <source>Win 100 fights after your opponent hit the saw blades.</source>
        <translation>Gagner 100 combats après que l&apos;adversaire a touché les scies.</translation>
    </message>
    <message>
        <source>Win 100 fights with a heavyweight robot.</source>
        <translation>Gagner 100 combats avec un robot poids lourd.</translation>
    </message>
    <message>
        <source>Win 100 fights with a lightweight robot.</source>
        <translation>Gagner 100 combats avec un robot poids léger.</translation>
    </message>
    <message>
        <source>Win 16 fights in a row.</source>
        <translation>Gagner 16 combats d&apos;affilée.</translation>
    </message>
    <message>
        <source>Win 20 championship fights outright.</source>
        <translation>Gagner 20 combats de championnat par domination.</translation>
    </message>
    <message>
        <source>Win 20 fights after your opponent hit the saw blades.</source>
        <translation>Gagner 20 combats après que l&apos;adversaire a touché les scies.</translation>
    </message>
    <message>
        <source>Win 3 championship fights outright.</source>
        <translation>Gagner 3 combats de championnat par domination.</translation>
    </message>
    <message>
        <source>Win 300 fights after your opponent hit the saw blades.</source>
        <translation>Gagner 300 combats après que l&apos;adversaire a touché les scies.</translation>
    </message>
    <message>
        <source>Win 4 fights in a row.</source>
        <translation>Gagner 4 combats d&apos;affilée.</translation>
    </message>
    <message>
        <source>Win 5,000 fights.</source>
        <translation>Gagner 5,000 combats.</translation>
    </message>
    <message>
        <source>Win 50 fights.</source>
        <translation>Gagner 50 combats.</translation>
    </message>
    <message>
        <source>Win 500 fights.</source>
        <translation>Gagner 500 combats.</translation>
    </message>
    <message>
        <source>Win 8 fights in a row.</source>
        <translation>Gagner 8 combats d&apos;affilée.</translation>
    </message>
    <message>
        <source>Without a head there is nowhere to put a chip.</source>
        <translation>Sans tête, impossible de placer une puce.</translation>
    </message>
    <message>
        <source>Without arms there is nowhere to put a weapon.</source>
        <translation>Sans bras, impossible de placer une arme.</translation>
    </message>
    <message>
        <source>Wolf Arms</source>
        <translation>Bras Loup</translation>
    </message>
    <message>
        <source>Wolf Core</source>
        <translation>Noyau Loup</translation>
    </message>
    <message>
        <source>Wolf Head</source>
        <translation>Tête Loup</translation>
    </message>
    <message>
        <source>Wolf Legs</source>
        <translation>Jambes Loup</translation>
    </message>
    <message>
        <source>Worn smooth by long roads, and thrifty with every step.</source>
        <translation>Polies par les longues routes, et économes à chaque pas.</translation>
    </message>
    <message>
        <source>Wrecking Ball</source>
        <translation>Boulet de démolition</translation>
    </message>
</context>
<context>
    <name>TagTeamApplicantRow</name>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
</context>
<context>
    <name>TagTeamFindRow</name>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen</name>
    <message>
        <source>Tag team</source>
        <translation>Équipe de deux</translation>
    </message>
    <message>
        <source>Create team</source>
        <translation>Créer une équipe</translation>
    </message>
    <message>
        <source>Find team</source>
        <translation>Trouver une équipe</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Quitter l&apos;équipe</translation>
    </message>
    <message>
        <source>Waiting for partner</source>
        <translation>En attente d&apos;un partenaire</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Candidature envoyée</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>Fin de la manche dans</translation>
    </message>
    <message>
        <source>Prizes of the round</source>
        <translation>Prix de la manche</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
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
        <translation>Honneur</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Combattre</translation>
    </message>
    <message>
        <source>Team name, 3 to 20 letters</source>
        <translation>Nom d&apos;équipe, 3 à 20 lettres</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Open teams</source>
        <translation>Équipes ouvertes</translation>
    </message>
    <message>
        <source>No open teams yet. Look again in a moment.</source>
        <translation>Aucune équipe ouverte. Revenez dans un instant.</translation>
    </message>
    <message>
        <source>Cancel team</source>
        <translation>Dissoudre l&apos;équipe</translation>
    </message>
    <message>
        <source>Your application waits for the team&apos;s answer.</source>
        <translation>Votre candidature attend la réponse de l&apos;équipe.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The team ends for both of you.</source>
        <translation>L&apos;équipe prend fin pour vous deux.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Partir</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Manche terminée</translation>
    </message>
    <message>
        <source>Your team&apos;s prize is ready.</source>
        <translation>Le prix de votre équipe est prêt.</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Récupérer</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen_UI</name>
    <message>
        <source>Team name</source>
        <translation>Nom d&apos;équipe</translation>
    </message>
    <message>
        <source>Silver Raven</source>
        <translation>Corbeau d&apos;argent</translation>
    </message>
    <message>
        <source>Night Stalkers</source>
        <translation>Rôdeurs de la nuit</translation>
    </message>
    <message>
        <source>The Vipers</source>
        <translation>Les Vipères</translation>
    </message>
    <message>
        <source>Black Warthog</source>
        <translation>Phacochère noir</translation>
    </message>
    <message>
        <source>Rude Eagles</source>
        <translation>Aigles insolents</translation>
    </message>
    <message>
        <source>Fire Mamba Squad</source>
        <translation>Escouade Mamba de feu</translation>
    </message>
    <message>
        <source>Brass Coyotes</source>
        <translation>Coyotes de laiton</translation>
    </message>
    <message>
        <source>The Void</source>
        <translation>Le Néant</translation>
    </message>
    <message>
        <source>Wild Ones</source>
        <translation>Les Sauvages</translation>
    </message>
</context>
<context>
    <name>TapToBuild</name>
    <message>
        <source>Tap to build</source>
        <translation>Touchez pour construire</translation>
    </message>
</context>
<context>
    <name>TestingGroundHints</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>The testing ground</source>
        <translation>Le terrain d&apos;essai</translation>
    </message>
    <message>
        <source>Here nothing can hurt your robot, so try out its moves before your first real fight.</source>
        <translation>Ici, rien ne peut abîmer votre robot : testez ses gestes avant votre premier vrai combat.</translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation>Boosters</translation>
    </message>
    <message>
        <source>Your robot fights by itself. You steer it with short bursts of its boosters.</source>
        <translation>Votre robot se bat tout seul. Vous le dirigez par de courtes poussées de ses boosters.</translation>
    </message>
    <message>
        <source>Boost sideways</source>
        <translation>Boost latéral</translation>
    </message>
    <message>
        <source>Tap one of the arrows at the bottom left to dash that way.</source>
        <translation>Touchez l&apos;une des flèches en bas à gauche pour foncer de ce côté.</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>Bien joué</translation>
    </message>
    <message>
        <source>Dash in to strike, or away to dodge. Each boost uses up some of the bar under your health.</source>
        <translation>Foncez pour frapper, ou reculez pour esquiver. Chaque boost consomme un peu de la barre sous votre santé.</translation>
    </message>
    <message>
        <source>Boost upwards</source>
        <translation>Boost vers le haut</translation>
    </message>
    <message>
        <source>Tap the up arrow at the bottom right to jump.</source>
        <translation>Touchez la flèche du haut en bas à droite pour sauter.</translation>
    </message>
    <message>
        <source>Ready for the arena</source>
        <translation>Prêt pour l&apos;arène</translation>
    </message>
    <message>
        <source>Jump over a charge, dash in behind. Try it out, then end the test.</source>
        <translation>Sautez par-dessus une charge, passez derrière. Essayez, puis terminez le test.</translation>
    </message>
    <message>
        <source>End test</source>
        <translation>Terminer le test</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Palier</translation>
    </message>
    <message>
        <source>Unlocks</source>
        <translation>Déblocages</translation>
    </message>
</context>
<context>
    <name>TierMapScreen</name>
    <message>
        <source>Tier map</source>
        <translation>Carte des paliers</translation>
    </message>
    <message>
        <source>The road to the top</source>
        <translation>La route du sommet</translation>
    </message>
    <message>
        <source>Finish in the top 3 of a round to move up a tier</source>
        <translation>Finissez dans les 3 premiers d&apos;une manche pour monter d&apos;un palier</translation>
    </message>
    <message>
        <source>Story bosses</source>
        <translation>Boss de l&apos;histoire</translation>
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
        <translation>Glissez ici</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Defended the match title against 1234567890555555</source>
        <extracomment>Defended the belt against 1234567890555555</extracomment>
        <translation>Ceinture défendue contre 1234567890555555</translation>
    </message>
    <message>
        <source>You lost the match title to 1234567890555555</source>
        <extracomment>Lost the belt to 1234567890555555</extracomment>
        <translation>Ceinture perdue face à 1234567890555555</translation>
    </message>
</context>
<context>
    <name>TournamentOpponentCard</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>TournamentScreen</name>
    <message>
        <source>wins</source>
        <translation>victoires</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Tournoi</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Combat !</translation>
    </message>
</context>
<context>
    <name>Tournament_UI</name>
    <message>
        <source>Claimed</source>
        <translation>Récupéré</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Récupérer</translation>
    </message>
</context>
<context>
    <name>TutorialHints</name>
    <message>
        <source>Build your robot</source>
        <translation>Construisez votre robot</translation>
    </message>
    <message>
        <source>Your first robot is still in pieces. Open the garage and put it together.</source>
        <translation>Votre premier robot est encore en pièces. Ouvrez le garage et assemblez-le.</translation>
    </message>
    <message>
        <source>Open the garage</source>
        <translation>Ouvrir le garage</translation>
    </message>
    <message>
        <source>Start with the core</source>
        <translation>Commencez par le noyau</translation>
    </message>
    <message>
        <source>Every other part is mounted on the core. Tap the Core tab.</source>
        <translation>Toutes les autres pièces se fixent sur le noyau. Touchez l&apos;onglet Noyau.</translation>
    </message>
    <message>
        <source>Fit the core</source>
        <translation>Montez le noyau</translation>
    </message>
    <message>
        <source>Drag the core from the shelf onto the robot.</source>
        <translation>Glissez le noyau de l&apos;étagère sur le robot.</translation>
    </message>
    <message>
        <source>Head, arms and legs</source>
        <translation>Tête, bras et jambes</translation>
    </message>
    <message>
        <source>Fit one of each. Tap the Head, Arms and Legs tabs in turn.</source>
        <translation>Montez-en un de chaque. Touchez tour à tour les onglets Tête, Bras et Jambes.</translation>
    </message>
    <message>
        <source>Drag it on</source>
        <translation>Glissez-la dessus</translation>
    </message>
    <message>
        <source>Drag the part from the shelf onto the robot.</source>
        <translation>Glissez la pièce de l&apos;étagère sur le robot.</translation>
    </message>
    <message>
        <source>Arm your robot</source>
        <translation>Armez votre robot</translation>
    </message>
    <message>
        <source>A robot without a weapon only pushes. Tap the Weapons tab.</source>
        <translation>Un robot sans arme ne fait que pousser. Touchez l&apos;onglet Armes.</translation>
    </message>
    <message>
        <source>Into a hand</source>
        <translation>Dans une main</translation>
    </message>
    <message>
        <source>Drag the weapon from the shelf onto one of the hands.</source>
        <translation>Glissez l&apos;arme de l&apos;étagère vers l&apos;une des mains.</translation>
    </message>
    <message>
        <source>A chip for a special move</source>
        <translation>Une puce pour un coup spécial</translation>
    </message>
    <message>
        <source>Chips give your robot a move of its own. Tap the Chips tab.</source>
        <translation>Les puces donnent à votre robot un coup bien à lui. Touchez l&apos;onglet Puces.</translation>
    </message>
    <message>
        <source>Slot it in</source>
        <translation>Insérez-la</translation>
    </message>
    <message>
        <source>Drag the chip from the shelf into the head&apos;s chip slot.</source>
        <translation>Glissez la puce de l&apos;étagère dans l&apos;emplacement de puce de la tête.</translation>
    </message>
    <message>
        <source>Ready to roll</source>
        <translation>Prêt à rouler</translation>
    </message>
    <message>
        <source>Try your robot out on the testing ground. Tap Test run.</source>
        <translation>Essayez votre robot sur le terrain d&apos;essai. Touchez Essai.</translation>
    </message>
    <message>
        <source>Into the arena</source>
        <translation>Dans l&apos;arène</translation>
    </message>
    <message>
        <source>Every third win brings a crate of parts. Tap Fight!</source>
        <translation>Une caisse de pièces toutes les trois victoires. Touchez Combat !</translation>
    </message>
    <message>
        <source>Your first crate</source>
        <translation>Votre première caisse</translation>
    </message>
    <message>
        <source>Your third win brought you a crate. Tap it in your rack.</source>
        <translation>Votre troisième victoire vous a rapporté une caisse. Touchez-la dans votre râtelier.</translation>
    </message>
    <message>
        <source>Unlock it</source>
        <translation>Déverrouillez-la</translation>
    </message>
    <message>
        <source>Crates take a while to open. Start the unlock.</source>
        <translation>Les caisses mettent un moment à s&apos;ouvrir. Lancez le déverrouillage.</translation>
    </message>
    <message>
        <source>No need to wait</source>
        <translation>Inutile d&apos;attendre</translation>
    </message>
    <message>
        <source>Open it at once with gems. This first time, none are taken.</source>
        <translation>Ouvrez-la tout de suite avec des gemmes. Pour cette première fois, rien n&apos;est prélevé.</translation>
    </message>
    <message>
        <source>The shop</source>
        <translation>La boutique</translation>
    </message>
    <message>
        <source>There is a free crate waiting for you in the shop.</source>
        <translation>Une caisse gratuite vous attend à la boutique.</translation>
    </message>
    <message>
        <source>A free crate</source>
        <translation>Une caisse gratuite</translation>
    </message>
    <message>
        <source>The shop gives a crate away every few hours. Tap it to open this one.</source>
        <translation>La boutique offre une caisse toutes les quelques heures. Touchez-la pour ouvrir celle-ci.</translation>
    </message>
    <message>
        <source>New parts</source>
        <translation>Nouvelles pièces</translation>
    </message>
    <message>
        <source>Your crates filled the garage. Go and see what you got.</source>
        <translation>Vos caisses ont rempli le garage. Allez voir ce que vous avez obtenu.</translation>
    </message>
    <message>
        <source>Better parts</source>
        <translation>De meilleures pièces</translation>
    </message>
    <message>
        <source>Open a tab to see the parts of that kind.</source>
        <translation>Ouvrez un onglet pour voir les pièces de ce type.</translation>
    </message>
    <message>
        <source>The championship</source>
        <translation>Le championnat</translation>
    </message>
    <message>
        <source>Now fight for a place in your tier. Tap Championship.</source>
        <translation>Battez-vous maintenant pour une place dans votre palier. Touchez Championnat.</translation>
    </message>
    <message>
        <source>Fit and fuse</source>
        <translation>Monter et fusionner</translation>
    </message>
    <message>
        <source>Drag a part into a slot to fit it. Drag a spare onto the panel at the right to fuse it in.</source>
        <translation>Glissez une pièce dans un emplacement pour la monter. Glissez une pièce en trop sur le panneau de droite pour la fusionner.</translation>
    </message>
    <message>
        <source>A championship series</source>
        <translation>Une série de championnat</translation>
    </message>
    <message>
        <source>Fight the series through. Your wins decide your place in the tier.</source>
        <translation>Menez la série jusqu&apos;au bout. Vos victoires décident de votre place dans le palier.</translation>
    </message>
    <message>
        <source>Your standing</source>
        <translation>Votre classement</translation>
    </message>
    <message>
        <source>Here is how your tier stands. Open the tier map to see the road ahead.</source>
        <translation>Voici le classement de votre palier. Ouvrez la carte des paliers pour voir la route à venir.</translation>
    </message>
    <message>
        <source>The tier map</source>
        <translation>La carte des paliers</translation>
    </message>
    <message>
        <source>Win series to climb the tiers. Bosses wait along the way.</source>
        <translation>Gagnez des séries pour grimper les paliers. Des boss vous attendent en chemin.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>You are ready</source>
        <translation>Vous êtes prêt</translation>
    </message>
    <message>
        <source>That is all there is to learn. Good luck in the arena!</source>
        <translation>Vous savez tout. Bonne chance dans l&apos;arène !</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>C&apos;est parti</translation>
    </message>
</context>
<context>
    <name>UGEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>Victoire</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Défaite</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>Rang de ligue</translation>
    </message>
    <message>
        <source>League gold</source>
        <translation>Or de ligue</translation>
    </message>
    <message>
        <source>Win the next one to climb again</source>
        <translation>Gagnez le prochain pour remonter</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>New belt holder!</source>
        <translation>Nouveau champion !</translation>
    </message>
    <message>
        <source>Title reward</source>
        <translation>Récompense du titre</translation>
    </message>
    <message>
        <source>The belt stays with its holder. Try again with another title shot</source>
        <translation>La ceinture reste à son détenteur. Retentez votre chance avec une autre tentative</translation>
    </message>
</context>
<context>
    <name>UGLeagueScreen</name>
    <message>
        <source>Underground league</source>
        <translation>Ligue souterraine</translation>
    </message>
    <message>
        <source>Your rank</source>
        <translation>Votre rang</translation>
    </message>
    <message>
        <source>Season rewards</source>
        <translation>Récompenses de saison</translation>
    </message>
    <message>
        <source>Past seasons</source>
        <translation>Saisons passées</translation>
    </message>
    <message>
        <source>Legend board</source>
        <translation>Tableau des légendes</translation>
    </message>
    <message>
        <source>Next opponent</source>
        <translation>Prochain adversaire</translation>
    </message>
    <message>
        <source>Looking for an opponent...</source>
        <translation>Recherche d&apos;un adversaire...</translation>
    </message>
    <message>
        <source>A new opponent is drawn every five minutes</source>
        <translation>Un nouvel adversaire est tiré toutes les cinq minutes</translation>
    </message>
    <message>
        <source>Skip opponent</source>
        <translation>Changer d&apos;adversaire</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>Fin de la saison dans</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>Combats pour le titre</translation>
    </message>
    <message>
        <source>Take a belt, and defend it</source>
        <translation>Une ceinture à défendre</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Combat !</translation>
    </message>
    <message>
        <source>No opponent</source>
        <translation>Aucun adversaire</translation>
    </message>
    <message>
        <source>That opponent&apos;s robots could not be loaded. Another one is on the way.</source>
        <translation>Impossible de charger les robots de cet adversaire. Un autre est en route.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>When the season ends, your rank pays:</source>
        <translation>À la fin de la saison, votre rang rapporte :</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Draw a new opponent for this fight?</source>
        <translation>Tirer un nouvel adversaire pour ce combat ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>Pas assez d&apos;or</translation>
    </message>
    <message>
        <source>A skip costs more gold than you have. Skip with gems instead?</source>
        <translation>Changer d&apos;adversaire coûte plus d&apos;or que vous n&apos;en avez. Payer en gemmes à la place ?</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>Saison terminée</translation>
    </message>
    <message>
        <source>Your last rank</source>
        <translation>Votre dernier rang</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Your reward</source>
        <translation>Votre récompense</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>A new season</source>
        <translation>Une nouvelle saison</translation>
    </message>
    <message>
        <source>Everyone starts again from the first rank. Climb as far as you can before the month is out!</source>
        <translation>Tout le monde repart du premier rang. Grimpez le plus haut possible avant la fin du mois !</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>C&apos;est parti</translation>
    </message>
    <message>
        <source>The underground</source>
        <translation>Le souterrain</translation>
    </message>
    <message>
        <source>A door has opened</source>
        <translation>Une porte s&apos;est ouverte</translation>
    </message>
    <message>
        <source>Your climb has been noticed. Below the arenas, pilots fight by their own rules.</source>
        <translation>Votre ascension n&apos;est pas passée inaperçue. Sous les arènes, les pilotes se battent selon leurs propres règles.</translation>
    </message>
    <message>
        <source>The league</source>
        <translation>La ligue</translation>
    </message>
    <message>
        <source>Win to earn crowns and climb fifty ranks to the legends. Each season pays by the rank you reach.</source>
        <translation>Gagnez pour obtenir des couronnes et grimpez cinquante rangs jusqu&apos;aux légendes. Chaque saison paie selon le rang atteint.</translation>
    </message>
    <message>
        <source>Your start</source>
        <translation>Votre départ</translation>
    </message>
    <message>
        <source>Take a start crate with 50,000 gold, and build a robot for the underground.</source>
        <translation>Prenez une caisse de départ avec 50,000 d&apos;or, et construisez un robot pour le souterrain.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Allez</translation>
    </message>
    <message>
        <source>Enter the underground</source>
        <translation>Entrer dans le souterrain</translation>
    </message>
</context>
<context>
    <name>UGLegendBoardScreen</name>
    <message>
        <source>Legend board</source>
        <translation>Tableau des légendes</translation>
    </message>
</context>
<context>
    <name>UGRankWidget</name>
    <message>
        <source>Rank up!</source>
        <translation>Rang supérieur !</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchCard</name>
    <message>
        <source>Your belt</source>
        <translation>Votre ceinture</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>Détenteur</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Defends</source>
        <translation>Défenses</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Défier</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchScreen</name>
    <message>
        <source>Each defend pays</source>
        <translation>Chaque défense rapporte</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>Combats pour le titre</translation>
    </message>
    <message>
        <source>Title rank</source>
        <translation>Rang du titre</translation>
    </message>
    <message>
        <source>Title shots today</source>
        <translation>Essais du jour</translation>
    </message>
    <message>
        <source>Fetching the belts...</source>
        <translation>Récupération des ceintures...</translation>
    </message>
    <message>
        <source>Fetching the holder&apos;s robots...</source>
        <translation>Récupération des robots du détenteur...</translation>
    </message>
    <message>
        <source>No challenge</source>
        <translation>Pas de défi</translation>
    </message>
    <message>
        <source>The holder&apos;s robots could not be loaded. No shot was spent.</source>
        <translation>Impossible de charger les robots du détenteur. Aucune tentative n&apos;a été dépensée.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No shots left</source>
        <translation>Plus de tentatives</translation>
    </message>
    <message>
        <source>Your three title shots are spent for today. Refill them with gems?</source>
        <translation>Vos trois tentatives de titre du jour sont épuisées. Les recharger avec des gemmes ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Belt history</source>
        <translation>Historique de la ceinture</translation>
    </message>
    <message>
        <source>No defends of this belt yet</source>
        <translation>Cette ceinture n&apos;a encore jamais été défendue</translation>
    </message>
    <message>
        <source>Belt defended!</source>
        <translation>Ceinture défendue !</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Title rank up!</source>
        <translation>Rang du titre supérieur !</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Great!</source>
        <translation>Super !</translation>
    </message>
</context>
<context>
    <name>UnlockedPartsScreen</name>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Robot parts</source>
        <translation>Pièces de robot</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Armes</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>Ligue principale</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>Souterrain</translation>
    </message>
</context>
<context>
    <name>clank</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 pièces de robot</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>Caisse normale</translation>
    </message>
    <message>
        <source>Get 8 Robot Parts</source>
        <translation>8 pièces de robot</translation>
    </message>
    <message>
        <source>Super Crate</source>
        <translation>Super caisse</translation>
    </message>
    <message>
        <source>Get 4 Power Tuned Robot Parts</source>
        <translation>4 pièces de robot réglées en puissance</translation>
    </message>
    <message>
        <source>Legendary Crate</source>
        <translation>Caisse légendaire</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>5 pièces de robot souterraines</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>Caisse souterraine</translation>
    </message>
    <message>
        <source>Get 8 Underground Robot Parts</source>
        <translation>8 pièces de robot souterraines</translation>
    </message>
    <message>
        <source>Super Underground Crate</source>
        <translation>Super caisse souterraine</translation>
    </message>
    <message>
        <source>Get 7 Underground Robot Parts</source>
        <translation>7 pièces de robot souterraines</translation>
    </message>
    <message>
        <source>Underground Legendary Crate</source>
        <translation>Caisse légendaire souterraine</translation>
    </message>
    <message>
        <source>Duel Master</source>
        <translation>Maître du duel</translation>
    </message>
    <message>
        <source>Tag Team Champion</source>
        <translation>Champion par équipe</translation>
    </message>
    <message>
        <source>Ultimate Warhulks</source>
        <translation>Warhulks ultimes</translation>
    </message>
    <message>
        <source>Practice target</source>
        <translation>Cible d&apos;entraînement</translation>
    </message>
    <message>
        <source>Win 6 times to get promoted instantly!</source>
        <translation>Gagnez 6 fois pour une promotion immédiate !</translation>
    </message>
    <message>
        <source>Win 14 times to get promoted instantly!</source>
        <translation>Gagnez 14 fois pour une promotion immédiate !</translation>
    </message>
    <message>
        <source>Win 9 times to get promoted instantly!</source>
        <translation>Gagnez 9 fois pour une promotion immédiate !</translation>
    </message>
    <message>
        <source>Core Crate</source>
        <translation>Caisse de noyaux</translation>
    </message>
    <message>
        <source>Weapon Crate</source>
        <translation>Caisse d&apos;armes</translation>
    </message>
    <message>
        <source>Chip Crate</source>
        <translation>Caisse de puces</translation>
    </message>
    <message>
        <source>Tournament Crate</source>
        <translation>Caisse de tournoi</translation>
    </message>
    <message>
        <source>Super Giant Crate</source>
        <translation>Caisse super géante</translation>
    </message>
    <message>
        <source>Giant Crate</source>
        <translation>Caisse géante</translation>
    </message>
    <message>
        <source>Underground Mini Crate</source>
        <translation>Mini-caisse souterraine</translation>
    </message>
    <message>
        <source>Underground Super Giant Crate</source>
        <translation>Caisse super géante souterraine</translation>
    </message>
    <message>
        <source>Underground Giant Crate</source>
        <translation>Caisse géante souterraine</translation>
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
        <translation>Main gauche</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>Main droite</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Épaule gauche</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Épaule droite</translation>
    </message>
    <message>
        <source>Chip 1</source>
        <translation>Puce 1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>Puce 2</translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation>Puce 3</translation>
    </message>
    <message>
        <source>Brawler</source>
        <translation>Bagarreur</translation>
    </message>
    <message>
        <source>Melee weapons hit harder.</source>
        <translation>Les armes de mêlée frappent plus fort.</translation>
    </message>
    <message>
        <source>Marksman</source>
        <translation>Tireur d&apos;élite</translation>
    </message>
    <message>
        <source>Ranged weapons hit harder.</source>
        <translation>Les armes à distance frappent plus fort.</translation>
    </message>
    <message>
        <source>Hard Head</source>
        <translation>Tête dure</translation>
    </message>
    <message>
        <source>Heads have more HP.</source>
        <translation>Les têtes ont plus de PV.</translation>
    </message>
    <message>
        <source>Iron Heart</source>
        <translation>Cœur de fer</translation>
    </message>
    <message>
        <source>Cores have more HP.</source>
        <translation>Les noyaux ont plus de PV.</translation>
    </message>
    <message>
        <source>Strong Arm</source>
        <translation>Bras solide</translation>
    </message>
    <message>
        <source>Arms have more HP.</source>
        <translation>Les bras ont plus de PV.</translation>
    </message>
    <message>
        <source>Firm Footing</source>
        <translation>Pied ferme</translation>
    </message>
    <message>
        <source>Legs have more HP.</source>
        <translation>Les jambes ont plus de PV.</translation>
    </message>
    <message>
        <source>Prize Money</source>
        <translation>Prime de victoire</translation>
    </message>
    <message>
        <source>Earn extra coins whenever you gain some.</source>
        <translation>Gagnez de l&apos;or en plus chaque fois que vous en gagnez.</translation>
    </message>
    <message>
        <source>Prospector</source>
        <translation>Prospecteur</translation>
    </message>
    <message>
        <source>Earn extra gems whenever you gain some.</source>
        <translation>Gagnez des gemmes en plus chaque fois que vous en gagnez.</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Mécano</translation>
    </message>
    <message>
        <source>Fusing gives parts more EXP.</source>
        <translation>La fusion donne plus d&apos;EXP aux pièces.</translation>
    </message>
    <message>
        <source>Overcharge</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Cores supply more energy.</source>
        <translation>Les noyaux fournissent plus d&apos;énergie.</translation>
    </message>
    <message>
        <source>Lucky Find</source>
        <translation>Coup de chance</translation>
    </message>
    <message>
        <source>A better chance of winning a Super Crate.</source>
        <translation>Plus de chances de gagner une super caisse.</translation>
    </message>
    <message>
        <source>Keen Eye</source>
        <translation>Œil vif</translation>
    </message>
    <message>
        <source>A chance that a part from a crate has an extra star.</source>
        <translation>Une chance qu&apos;une pièce de caisse ait une étoile de plus.</translation>
    </message>
    <message>
        <source>Crusher</source>
        <translation>Broyeur</translation>
    </message>
    <message>
        <source>Blunt weapons hit harder.</source>
        <translation>Les armes contondantes frappent plus fort.</translation>
    </message>
    <message>
        <source>Blademaster</source>
        <translation>Maître lame</translation>
    </message>
    <message>
        <source>Slashing weapons hit harder.</source>
        <translation>Les armes tranchantes frappent plus fort.</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Lancier</translation>
    </message>
    <message>
        <source>Piercing weapons hit harder.</source>
        <translation>Les armes perforantes frappent plus fort.</translation>
    </message>
    <message>
        <source>Whirlwind</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>Spinners hit harder.</source>
        <translation>Les toupies frappent plus fort.</translation>
    </message>
    <message>
        <source>Rocketeer</source>
        <translation>Artificier</translation>
    </message>
    <message>
        <source>Missiles hit harder.</source>
        <translation>Les missiles frappent plus fort.</translation>
    </message>
    <message>
        <source>Live Wire</source>
        <translation>Sous tension</translation>
    </message>
    <message>
        <source>Energy weapons hit harder.</source>
        <translation>Les armes à énergie frappent plus fort.</translation>
    </message>
    <message>
        <source>The top tier: beat the champion here</source>
        <translation>Le palier suprême : battez le champion ici</translation>
    </message>
    <message>
        <source>Reincarnate to climb again, one mastery level up</source>
        <translation>Réincarnez-vous pour grimper à nouveau, un niveau de maîtrise plus haut</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Joining a room</source>
        <translation>Entrée dans une salle</translation>
    </message>
    <message>
        <source>In a room</source>
        <translation>Dans une salle</translation>
    </message>
    <message>
        <source>Leaving the room</source>
        <translation>Départ de la salle</translation>
    </message>
    <message>
        <source>Going offline</source>
        <translation>Déconnexion</translation>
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
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>clank::PlayerRenameUI</name>
    <message>
        <source>Pilot name</source>
        <translation>Nom du pilote</translation>
    </message>
</context>
<context>
    <name>clank::RobotRenameUI</name>
    <message>
        <source>Robot name</source>
        <translation>Nom du robot</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>No Tuning</source>
        <translation>Aucun réglage</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>Knockback</source>
        <translation>Recul</translation>
    </message>
    <message>
        <source>Spinner Damage</source>
        <translation>Dégâts de toupie</translation>
    </message>
    <message>
        <source>Blunt Damage</source>
        <translation>Dégâts contondants</translation>
    </message>
    <message>
        <source>Slash Damage</source>
        <translation>Dégâts tranchants</translation>
    </message>
    <message>
        <source>Missile Damage</source>
        <translation>Dégâts de missile</translation>
    </message>
    <message>
        <source>All Damage</source>
        <translation>Tous dégâts</translation>
    </message>
    <message>
        <source>Elemental Damage</source>
        <translation>Dégâts élémentaires</translation>
    </message>
    <message>
        <source>Head HP</source>
        <translation>PV de tête</translation>
    </message>
    <message>
        <source>Core HP</source>
        <translation>PV de noyau</translation>
    </message>
    <message>
        <source>Arm HP</source>
        <translation>PV de bras</translation>
    </message>
    <message>
        <source>Leg HP</source>
        <translation>PV de jambes</translation>
    </message>
    <message>
        <source>Pierce Damage</source>
        <translation>Dégâts perforants</translation>
    </message>
    <message>
        <source>Energy Damage</source>
        <translation>Dégâts d&apos;énergie</translation>
    </message>
    <message>
        <source>Duel</source>
        <translation>Duel</translation>
    </message>
    <message>
        <source>3 vs 3</source>
        <translation>3 contre 3</translation>
    </message>
    <message>
        <source>Tag Team</source>
        <translation>Équipe de deux</translation>
    </message>
    <message>
        <source>Giant Robot</source>
        <translation>Robot géant</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Tranchant</translation>
    </message>
    <message>
        <source>Blunt</source>
        <translation>Contondant</translation>
    </message>
    <message>
        <source>Spinner</source>
        <translation>Toupie</translation>
    </message>
    <message>
        <source>Pierce</source>
        <translation>Perforant</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Puce</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Bouclier</translation>
    </message>
</context>
</TS>
