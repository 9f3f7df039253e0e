<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccountChoice</name>
    <message>
        <source>Build a giant robot. Send it into the ring.</source>
        <translation>Construye un robot gigante. Mándalo al ring.</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Jugador nuevo</translation>
    </message>
    <message>
        <source>I have an account code</source>
        <translation>Tengo un código de cuenta</translation>
    </message>
</context>
<context>
    <name>AccountPrompts</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your account code</source>
        <translation>Tu código de cuenta</translation>
    </message>
    <message>
        <source>Type it on another device to go on playing there. Keep it secret: whoever has it has your account.</source>
        <translation>Escríbelo en otro dispositivo para seguir jugando allí. Guárdalo en secreto: quien lo tenga tendrá tu cuenta.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Keep your progress</source>
        <translation>Guarda tu progreso</translation>
    </message>
    <message>
        <source>Get an account code, and your robots are safe even if this device is lost.</source>
        <translation>Consigue un código de cuenta y tus robots estarán a salvo aunque pierdas este dispositivo.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Get a code</source>
        <translation>Conseguir código</translation>
    </message>
    <message>
        <source>Cloud save</source>
        <translation>Guardado en la nube</translation>
    </message>
    <message>
        <source>Your progress goes to the cloud with the next save. This secret code brings it back on any device.</source>
        <translation>Tu progreso sube a la nube en el próximo guardado. Este código secreto lo recupera en cualquier dispositivo.</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Reiniciar partida</translation>
    </message>
    <message>
        <source>All your robots, parts, coins and gems will be lost, here and in the cloud. This cannot be undone.</source>
        <translation>Perderás todos tus robots, piezas, monedas y gemas, aquí y en la nube. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Thank you, tester</source>
        <translation>Gracias, probador</translation>
    </message>
    <message>
        <source>The test is over. Start the game afresh with 3,000 gems.</source>
        <translation>La prueba ha terminado. Empieza la partida de nuevo con 3,000 gemas.</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Reclamar</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>Your account and all its progress will be marked for deletion.</source>
        <translation>Tu cuenta y todo su progreso quedarán marcados para eliminarse.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Do you want to keep it after all?</source>
        <translation>Tu cuenta está marcada para eliminarse. ¿Quieres conservarla al final?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Conservarla</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Until it is gone you can take that back here.</source>
        <translation>Tu cuenta está marcada para eliminarse. Hasta que desaparezca, puedes deshacerlo aquí.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Bienvenido de nuevo</translation>
    </message>
    <message>
        <source>Your account will not be deleted.</source>
        <translation>Tu cuenta no se eliminará.</translation>
    </message>
</context>
<context>
    <name>AchievementBanner</name>
    <message>
        <source>Achievement unlocked</source>
        <translation>Logro desbloqueado</translation>
    </message>
</context>
<context>
    <name>AchievementList</name>
    <message>
        <source>Achievements</source>
        <translation>Logros</translation>
    </message>
</context>
<context>
    <name>AdStandIn</name>
    <message>
        <source>Rewarded ad</source>
        <translation>Anuncio con premio</translation>
    </message>
    <message>
        <source>Ad stand-in</source>
        <translation>Anuncio de prueba</translation>
    </message>
    <message>
        <source>No ad network is built into this game. This is a placeholder: nothing is shown to you from outside, and nothing is tracked.</source>
        <translation>Este juego no incluye ninguna red publicitaria. Esto es un simple marcador: no se te muestra nada de fuera y no se rastrea nada.</translation>
    </message>
    <message>
        <source>The reward comes when the countdown ends.</source>
        <translation>La recompensa llega cuando termina la cuenta atrás.</translation>
    </message>
    <message>
        <source>The game goes on when the countdown ends.</source>
        <translation>El juego sigue cuando termina la cuenta atrás.</translation>
    </message>
    <message>
        <source>Skip, no reward</source>
        <translation>Saltar, sin recompensa</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
</context>
<context>
    <name>AllPartInfoUI_Screen</name>
    <message>
        <source>Head</source>
        <translation>Cabeza</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Núcleo</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Hombro derecho</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Hombro izquierdo</translation>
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
        <translation>Brazos</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Piernas</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>Mano derecha</translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation>Mano izquierda</translation>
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
        <translation>Sin descripción</translation>
    </message>
</context>
<context>
    <name>BodySlot</name>
    <message>
        <source>Drag here</source>
        <translation>Arrastra aquí</translation>
    </message>
</context>
<context>
    <name>BossStatus</name>
    <message>
        <source>The Colossus</source>
        <translation>El Coloso</translation>
    </message>
</context>
<context>
    <name>BuildUpdateScreen</name>
    <message>
        <source>New version</source>
        <translation>Nueva versión</translation>
    </message>
    <message>
        <source>A newer version of the game is out.</source>
        <translation>Ha salido una versión más reciente del juego.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Algo ha fallado</translation>
    </message>
    <message>
        <source>Would you mail us a report? You can read it before you send it.</source>
        <translation>¿Nos envías un informe? Puedes leerlo antes de enviarlo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Write the mail</source>
        <translation>Escribir el correo</translation>
    </message>
</context>
<context>
    <name>CPlayerData</name>
    <message>
        <source>Very Slow</source>
        <translation>Muy lento</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Muy rápido</translation>
    </message>
</context>
<context>
    <name>ChampionshipDisplay</name>
    <message>
        <source>Wins</source>
        <translation>Victorias</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Combate</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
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
        <translation>Campeonato</translation>
    </message>
    <message>
        <source>This round</source>
        <translation>Esta ronda</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Piloto</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victorias</translation>
    </message>
    <message>
        <source>Your tier</source>
        <translation>Tu nivel</translation>
    </message>
    <message>
        <source>Next tier</source>
        <translation>Nivel siguiente</translation>
    </message>
    <message>
        <source>Top tier</source>
        <translation>Nivel máximo</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>La ronda acaba en</translation>
    </message>
    <message>
        <source>Round over! Open again to collect</source>
        <translation>¡Ronda terminada! Vuelve a abrir para cobrar</translation>
    </message>
    <message>
        <source>Prizes of your tier</source>
        <translation>Premios de tu nivel</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.º</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>2.º - 3.º</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>4.º - 10.º</translation>
    </message>
    <message>
        <source>11th - 15th</source>
        <translation>11.º - 15.º</translation>
    </message>
    <message>
        <source>Tier map</source>
        <translation>Mapa de niveles</translation>
    </message>
    <message>
        <source>Reincarnate</source>
        <translation>Reencarnar</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>¡A luchar!</translation>
    </message>
    <message>
        <source>Start again from tier 1 at a higher mastery level, with tougher rivals and bigger prizes.</source>
        <translation>Vuelve a empezar desde el nivel 1 con más maestría, rivales más duros y premios más grandes.</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Todavía no</translation>
    </message>
    <message>
        <source>Mastery level</source>
        <translation>Nivel de maestría</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Ronda terminada</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>Tu puesto</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>¡Ascenso inmediato!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Cobrar</translation>
    </message>
</context>
<context>
    <name>CloudSyncResetScreen</name>
    <message>
        <source>Load cloud save</source>
        <translation>Cargar guardado en la nube</translation>
    </message>
    <message>
        <source>Something missing? Restart the menu, or replace the progress on this device with your cloud save.</source>
        <translation>¿Falta algo? Reinicia el menú o sustituye el progreso de este dispositivo por tu guardado en la nube.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>Cargando tu guardado en la nube</translation>
    </message>
</context>
<context>
    <name>ColorSliderScreen</name>
    <message>
        <source>Overall</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cabeza</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Núcleo</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Brazo</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Pierna</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primario</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secundario</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>OK</source>
        <extracomment>OK</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Cancel</extracomment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CrateBox</name>
    <message>
        <source>Tap to Open</source>
        <translation>Toca para abrir</translation>
    </message>
</context>
<context>
    <name>CrateBoxShopScreen</name>
    <message>
        <source>Buy a crate</source>
        <translation>Comprar una caja</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>Caja subterránea</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>Caja normal</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>5 piezas de robot subterráneas</translation>
    </message>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 piezas de robot</translation>
    </message>
</context>
<context>
    <name>CrateBoxUnlockScreen</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 piezas de robot</translation>
    </message>
    <message>
        <source>Start unlocking</source>
        <translation>Empezar a desbloquear</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>Ver un anuncio</translation>
    </message>
    <message>
        <source>- 30 min</source>
        <translation>- 30 min</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Abrir ya</translation>
    </message>
    <message>
        <source>Another crate is unlocking. Open this one now, or wait your turn.</source>
        <translation>Ya se está desbloqueando otra caja. Abre esta ahora o espera tu turno.</translation>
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
        <translation>Apertura instantánea</translation>
    </message>
    <message>
        <source>Win quick fights to earn crates</source>
        <translation>Gana combates rápidos para conseguir cajas</translation>
    </message>
</context>
<context>
    <name>CrateSlot</name>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
</context>
<context>
    <name>DevScreen</name>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Fan group</source>
        <translation>Grupo de fans</translation>
    </message>
    <message>
        <source>Chat with other pilots</source>
        <translation>Habla con otros pilotos</translation>
    </message>
    <message>
        <source>Another game of ours</source>
        <translation>Otro juego nuestro</translation>
    </message>
    <message>
        <source>And one more</source>
        <translation>Y uno más</translation>
    </message>
</context>
<context>
    <name>FightClubEntry</name>
    <message>
        <source>Fight club</source>
        <translation>Club de lucha</translation>
    </message>
    <message>
        <source>Today: single duel</source>
        <translation>Hoy: duelo</translation>
    </message>
    <message>
        <source>Today: three against three</source>
        <translation>Hoy: tres contra tres</translation>
    </message>
    <message>
        <source>Today: tag team</source>
        <translation>Hoy: por parejas</translation>
    </message>
    <message>
        <source>Today: giant robot</source>
        <translation>Hoy: robot gigante</translation>
    </message>
    <message>
        <source>streak</source>
        <translation>racha</translation>
    </message>
</context>
<context>
    <name>FightClubPanel</name>
    <message>
        <source>Fight club</source>
        <translation>Club de lucha</translation>
    </message>
    <message>
        <source>Not enough gold for a fight. Pay with gems instead?</source>
        <translation>No tienes oro para un combate. ¿Pagar con gemas?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Pay with gems</source>
        <translation>Pagar con gemas</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Your opponent steps into the ring</source>
        <translation>Tu rival sube al ring</translation>
    </message>
    <message>
        <source>The opponent&apos;s robots could not be fetched. Nothing was paid. Try again in a moment.</source>
        <translation>No se pudieron cargar los robots del rival. No se ha cobrado nada. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>FightClubScreen</name>
    <message>
        <source>Fight club</source>
        <translation>Club de lucha</translation>
    </message>
    <message>
        <source>Today&apos;s fight</source>
        <translation>Combate del día</translation>
    </message>
    <message>
        <source>The kind of fight changes every day.</source>
        <translation>El tipo de combate cambia cada día.</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>Racha de victorias</translation>
    </message>
    <message>
        <source>Next win</source>
        <translation>Próxima victoria</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>Cada tercera victoria trae una caja</translation>
    </message>
    <message>
        <source>The longer your streak, the more a win pays. A loss ends it.</source>
        <translation>Cuanto más larga sea tu racha, más paga una victoria. Una derrota la termina.</translation>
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
        <translation>Compañero</translation>
    </message>
    <message>
        <source>Tap to start</source>
        <translation>Toca para empezar</translation>
    </message>
    <message>
        <source>Tap a robot to send it in</source>
        <translation>Toca un robot para enviarlo</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>FightInviteScreens</name>
    <message>
        <source>Fight invitation</source>
        <translation>Invitación a combate</translation>
    </message>
    <message>
        <source>challenges you to a fight!</source>
        <translation>te reta a un combate.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>¡A luchar!</translation>
    </message>
    <message>
        <source>Joining the fight...</source>
        <translation>Entrando en el combate...</translation>
    </message>
    <message>
        <source>Fight ended</source>
        <translation>Combate terminado</translation>
    </message>
    <message>
        <source>Your opponent left the fight.</source>
        <translation>Tu rival ha abandonado el combate.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Challenge sent</source>
        <translation>Desafío enviado</translation>
    </message>
    <message>
        <source>Waiting for an answer...</source>
        <translation>Esperando respuesta...</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirar</translation>
    </message>
</context>
<context>
    <name>FriendRow</name>
    <message>
        <source>Request sent</source>
        <translation>Solicitud enviada</translation>
    </message>
</context>
<context>
    <name>FriendScreen</name>
    <message>
        <source>Friends</source>
        <translation>Amigos</translation>
    </message>
    <message>
        <source>No friends yet. Find a pilot by name, and send a friend request.</source>
        <translation>Aún no tienes amigos. Busca a un piloto por su nombre y envíale una solicitud de amistad.</translation>
    </message>
    <message>
        <source>Find a pilot</source>
        <translation>Buscar piloto</translation>
    </message>
    <message>
        <source>Type a name</source>
        <translation>Escribe un nombre</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>Nobody has that name.</source>
        <translation>Nadie tiene ese nombre.</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Enviar solicitud</translation>
    </message>
    <message>
        <source>Request sent!</source>
        <translation>¡Solicitud enviada!</translation>
    </message>
    <message>
        <source>Friend request</source>
        <translation>Solicitud de amistad</translation>
    </message>
    <message>
        <source>wants to be your friend.</source>
        <translation>quiere ser tu amigo.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Remove friend</source>
        <translation>Quitar amigo</translation>
    </message>
    <message>
        <source>will no longer be your friend.</source>
        <translation>dejará de ser tu amigo.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Loading friends...</source>
        <translation>Cargando amigos...</translation>
    </message>
</context>
<context>
    <name>FriendSearchKeyboard</name>
    <message>
        <source>Pilot name</source>
        <translation>Nombre del piloto</translation>
    </message>
</context>
<context>
    <name>GDPR_Screen</name>
    <message>
        <source>Your data</source>
        <translation>Tus datos</translation>
    </message>
    <message>
        <source>May the ads in this game use data about your device to suit you better? You get ads either way, and you can read how we handle data.</source>
        <translation>¿Pueden los anuncios de este juego usar datos de tu dispositivo para adaptarse mejor a ti? Verás anuncios igualmente, y puedes leer cómo tratamos los datos.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privacidad</translation>
    </message>
</context>
<context>
    <name>GameServiceSheet</name>
    <message>
        <source>Game service</source>
        <translation>Servicio de juego</translation>
    </message>
    <message>
        <source>Sign in to keep your achievements and take your progress to another device.</source>
        <translation>Inicia sesión para conservar tus logros y llevar tu progreso a otro dispositivo.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>Garage</name>
    <message>
        <source>Missle</source>
        <extracomment>Missile</extracomment>
        <translation>Misil</translation>
    </message>
    <message>
        <source>EnergyWeapon</source>
        <extracomment>Energy Weapon</extracomment>
        <translation>Arma de energía</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Coins</extracomment>
        <translation type="unfinished">Oro</translation>
    </message>
</context>
<context>
    <name>GarageScreen</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Needs a better head</source>
        <translation>Necesita una cabeza mejor</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Taller</translation>
    </message>
    <message>
        <source>No spare parts of this kind.</source>
        <translation>No hay piezas de repuesto de este tipo.</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Núcleo</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cabeza</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>Brazos</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Piernas</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Armas</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>Chips</translation>
    </message>
    <message>
        <source>Every robot starts with a core.</source>
        <translation>Todo robot empieza por un núcleo.</translation>
    </message>
    <message>
        <source>Fit a core</source>
        <translation>Montar un núcleo</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Pintura</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Colección</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Test run</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Needs a head</source>
        <translation>Necesita una cabeza</translation>
    </message>
    <message>
        <source>Quick fuse</source>
        <translation>Fusión rápida</translation>
    </message>
    <message>
        <source>Drop here to fuse</source>
        <translation>Suelta aquí para fusionar</translation>
    </message>
    <message>
        <source>Quick sell</source>
        <translation>Venta rápida</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Ataque</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Salvage</source>
        <translation>Desguace</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to sell. Locked parts are safe.</source>
        <translation>Toca abajo las piezas que quieras vender. Las piezas bloqueadas están a salvo.</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vender</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to use up to level this one.</source>
        <translation>Toca abajo las piezas que quieras gastar para subir de nivel esta.</translation>
    </message>
    <message>
        <source>Fuse</source>
        <translation>Fusionar</translation>
    </message>
    <message>
        <source>Core needed</source>
        <translation>Falta el núcleo</translation>
    </message>
    <message>
        <source>Fit a core first. Every other part is mounted on it.</source>
        <translation>Monta primero un núcleo. Todas las demás piezas van sobre él.</translation>
    </message>
    <message>
        <source>Arms needed</source>
        <translation>Faltan los brazos</translation>
    </message>
    <message>
        <source>Fit arms first. They carry the weapons.</source>
        <translation>Monta primero los brazos. Son los que llevan las armas.</translation>
    </message>
    <message>
        <source>Head needed</source>
        <translation>Falta la cabeza</translation>
    </message>
    <message>
        <source>Fit a head first. It holds the chips.</source>
        <translation>Monta primero una cabeza. Es la que lleva los chips.</translation>
    </message>
    <message>
        <source>Wrong mount</source>
        <translation>Montura incorrecta</translation>
    </message>
    <message>
        <source>This weapon does not fit there.</source>
        <translation>Esta arma no encaja ahí.</translation>
    </message>
    <message>
        <source>Not enough energy</source>
        <translation>Energía insuficiente</translation>
    </message>
    <message>
        <source>The core cannot power this part. Take something off, or fit a stronger core.</source>
        <translation>El núcleo no puede alimentar esta pieza. Quita algo o monta un núcleo más potente.</translation>
    </message>
    <message>
        <source>Remove the core?</source>
        <translation>¿Quitar el núcleo?</translation>
    </message>
    <message>
        <source>Every part comes off the robot and goes back to your inventory.</source>
        <translation>Todas las piezas salen del robot y vuelven a tu inventario.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Fuse your spares</source>
        <translation>Fusiona tus repuestos</translation>
    </message>
    <message>
        <source>Tap a part, then drag a spare onto its panel to level it up. The spare is used up.</source>
        <translation>Toca una pieza y arrastra un repuesto a su panel para subirla de nivel. El repuesto se gasta.</translation>
    </message>
    <message>
        <source>Not enough coins</source>
        <translation>Monedas insuficientes</translation>
    </message>
    <message>
        <source>You are short of coins for this fuse. Pay in gems instead?</source>
        <translation>Te faltan monedas para esta fusión. ¿Pagar con gemas?</translation>
    </message>
</context>
<context>
    <name>GemPack</name>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
</context>
<context>
    <name>GlobalBoardScreen</name>
    <message>
        <source>Global ranking</source>
        <translation>Clasificación mundial</translation>
    </message>
    <message>
        <source>Best of the season</source>
        <translation>Lo mejor de la temporada</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>Tus puntos</translation>
    </message>
    <message>
        <source>Beat players above you for more points</source>
        <translation>Vence a jugadores por encima de ti para ganar más puntos</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Desafiando</translation>
    </message>
    <message>
        <source>A win pays</source>
        <translation>Una victoria paga</translation>
    </message>
    <message>
        <source>No robots</source>
        <translation>Sin robots</translation>
    </message>
    <message>
        <source>This player&apos;s robots could not be loaded. Try another player.</source>
        <translation>No se pudieron cargar los robots de este jugador. Prueba con otro.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>Temporada terminada</translation>
    </message>
    <message>
        <source>You finished</source>
        <translation>Tu resultado</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Cobrar</translation>
    </message>
</context>
<context>
    <name>ItemGainedUIScreen</name>
    <message>
        <source>Tap to open</source>
        <translation>Toca para abrir</translation>
    </message>
    <message>
        <source>Tap to continue</source>
        <translation>Toca para continuar</translation>
    </message>
    <message>
        <source>Collect all</source>
        <translation>Cobrar todo</translation>
    </message>
    <message>
        <source>You got</source>
        <translation>Has conseguido</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>Gema</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>LinkNotice</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Nothing here can write the mail. Write to this address:</source>
        <translation>Desde aquí no se puede escribir el correo. Escribe a esta dirección:</translation>
    </message>
    <message>
        <source>Nothing here can open the page. Its address is:</source>
        <translation>Desde aquí no se puede abrir la página. Su dirección es:</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>%1th</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.º</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>Sin núcleo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Drag here</source>
        <translation>Arrastra aquí</translation>
    </message>
    <message>
        <source>Unlock: %1h</source>
        <translation>Desbloqueo: %1 h</translation>
    </message>
    <message>
        <source>%1h %2m %3s</source>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>Dirección de correo no válida</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>%1d %2h %3m %4s</source>
        <translation>%1 d %2 h %3 min %4 s</translation>
    </message>
    <message>
        <source>You are promoted to Tier %1</source>
        <translation>Asciendes al nivel %1</translation>
    </message>
    <message>
        <source>You didn&apos;t get promoted this time</source>
        <translation>Esta vez no has ascendido</translation>
    </message>
    <message>
        <source>%1 Defeated</source>
        <translation>%1 derrotado</translation>
    </message>
    <message>
        <source>%1 DEFEND</source>
        <translation>%1 DEFENSAS</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>Puesto %1</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Tu equipo</translation>
    </message>
    <message>
        <source>Player entered the room: %1</source>
        <translation>Un piloto entró en la sala: %1</translation>
    </message>
</context>
<context>
    <name>MailingListScreen</name>
    <message>
        <source>Newsletter</source>
        <translation>Boletín</translation>
    </message>
    <message>
        <source>Sign up for news of the game, and get 500 gems once you have confirmed your address.</source>
        <translation>Suscríbete a las novedades del juego y recibe 500 gemas cuando confirmes tu dirección.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Suscribirse</translation>
    </message>
    <message>
        <source>Thank you! Confirm the mail that we have sent you, and your gems will come.</source>
        <translation>¡Gracias! Confirma el correo que te hemos enviado y llegarán tus gemas.</translation>
    </message>
    <message>
        <source>How to claim</source>
        <translation>Cómo conseguirlas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Tier</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>Liga principal</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>Subterráneo</translation>
    </message>
    <message>
        <source>Back to the surface</source>
        <translation>Volver a la superficie</translation>
    </message>
    <message>
        <source>No rules down here</source>
        <translation>Aquí abajo no hay reglas</translation>
    </message>
    <message>
        <source>Pilot skills</source>
        <translation>Habilidades</translation>
    </message>
    <message>
        <source>Spend your skill points</source>
        <translation>Gasta tus puntos</translation>
    </message>
    <message>
        <source>Testing ground</source>
        <translation>Campo de pruebas</translation>
    </message>
    <message>
        <source>Try out your build</source>
        <translation>Prueba tu montaje</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Taller</translation>
    </message>
    <message>
        <source>Build your robot</source>
        <translation>Construye tu robot</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>Rango de liga</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>Fight for your rank</source>
        <translation>Lucha por tu rango</translation>
    </message>
    <message>
        <source>Tag team</source>
        <translation>Por parejas</translation>
    </message>
    <message>
        <source>Two against two</source>
        <translation>Dos contra dos</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>Campeonato</translation>
    </message>
    <message>
        <source>Climb the tiers</source>
        <translation>Sube de nivel</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>Combate de jefe</translation>
    </message>
    <message>
        <source>A boss has called you out</source>
        <translation>Un jefe te ha retado</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Torneo</translation>
    </message>
    <message>
        <source>How far can you get?</source>
        <translation>¿Hasta dónde llegarás?</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>¡A luchar!</translation>
    </message>
    <message>
        <source>A quick one-on-one</source>
        <translation>Un duelo rápido</translation>
    </message>
    <message>
        <source>Boss raid</source>
        <translation>Incursión de jefe</translation>
    </message>
    <message>
        <source>Three against a giant</source>
        <translation>Tres contra un gigante</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>Welcome, pilot</source>
        <translation>Bienvenido, piloto</translation>
    </message>
    <message>
        <source>What name should the crowd chant?</source>
        <translation>¿Qué nombre debe corear el público?</translation>
    </message>
    <message>
        <source>Tap the pen to type one, or go on and we will make one up.</source>
        <translation>Toca el lápiz para escribir uno, o continúa y nos inventaremos uno.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>Joining room</source>
        <translation>Entrando en la sala</translation>
    </message>
    <message>
        <source>JoinRoom</source>
        <translation>Entrando en la sala</translation>
    </message>
    <message>
        <source>Room created</source>
        <translation>Sala creada</translation>
    </message>
    <message>
        <source>Room entered, waiting for the opponent</source>
        <translation>En la sala, esperando al rival</translation>
    </message>
    <message>
        <source>Room entered, fetching the robot data</source>
        <translation>En la sala, cargando los datos del robot</translation>
    </message>
    <message>
        <source>Player entered the room, fetching the robot data</source>
        <translation>Un piloto entró, cargando los datos del robot</translation>
    </message>
    <message>
        <source>Cannot find user robot data, leaving room</source>
        <translation>No se encontraron los datos del robot, saliendo de la sala</translation>
    </message>
    <message>
        <source>Robot data loaded successfully. Waiting opponent to get ready</source>
        <translation>Datos del robot cargados. Esperando a que el rival esté listo</translation>
    </message>
</context>
<context>
    <name>NoAdNotice</name>
    <message>
        <source>No ad yet</source>
        <translation>Aún no hay anuncio</translation>
    </message>
    <message>
        <source>No ad is ready to show just now. Try again in a moment.</source>
        <translation>No hay ningún anuncio listo ahora mismo. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>NoCoreScreen</name>
    <message>
        <source>No core equipped</source>
        <translation>Sin núcleo montado</translation>
    </message>
    <message>
        <source>A robot needs a core to fight. Fit one in the garage, then add limbs and weapons.</source>
        <translation>Un robot necesita un núcleo para luchar. Monta uno en el taller y luego añade extremidades y armas.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>To the garage</source>
        <translation>Al taller</translation>
    </message>
</context>
<context>
    <name>NoCrateSlotScreen</name>
    <message>
        <source>Crate rack full</source>
        <translation>Estante de cajas lleno</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>Cada hueco de tu estante tiene una caja. Abre una antes de luchar por la siguiente.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>NoInternetConnectionScreen</name>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>The disk is full, so the game cannot save. Free some space on it and try again.</source>
        <translation>El disco está lleno y el juego no puede guardar. Libera espacio y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation>No se puede contactar con el servidor. Revisa tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>NotEnoughGemScreen</name>
    <message>
        <source>Not enough gems</source>
        <translation>Gemas insuficientes</translation>
    </message>
    <message>
        <source>Watch a short ad for 10 free gems, or get more in the shop.</source>
        <translation>Mira un anuncio corto para ganar 10 gemas gratis, o consigue más en la tienda.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Watch ad: +10</source>
        <translation>Ver anuncio: +10</translation>
    </message>
    <message>
        <source>Get gems</source>
        <translation>Conseguir gemas</translation>
    </message>
    <message>
        <source>Gems received</source>
        <translation>Gemas recibidas</translation>
    </message>
    <message>
        <source>Thank you for signing up to our newsletter!</source>
        <translation>¡Gracias por suscribirte a nuestro boletín!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Cobrar</translation>
    </message>
</context>
<context>
    <name>NotEnoughMoneyScreen</name>
    <message>
        <source>Not enough coins</source>
        <translation>Monedas insuficientes</translation>
    </message>
    <message>
        <source>Win fights and open crates to earn more coins.</source>
        <translation>Gana combates y abre cajas para ganar más monedas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>NotificationRow</name>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>NotificationViewer</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>Sin notificaciones</translation>
    </message>
</context>
<context>
    <name>OfferScreens</name>
    <message>
        <source>Instant crates, half price</source>
        <translation>Cajas instantáneas a mitad de precio</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, for good.</source>
        <translation>Abre cada caja en cuanto la ganes, para siempre.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Gem deal</source>
        <translation>Oferta de gemas</translation>
    </message>
    <message>
        <source>A pile of gems for less than ever.</source>
        <translation>Un montón de gemas más baratas que nunca.</translation>
    </message>
    <message>
        <source>Gems and a Legendary crate</source>
        <translation>Gemas y una caja legendaria</translation>
    </message>
    <message>
        <source>Gems to spend and a Legendary crate to open at once.</source>
        <translation>Gemas para gastar y una caja legendaria para abrir ya.</translation>
    </message>
    <message>
        <source>Starter bundle</source>
        <translation>Pack de inicio</translation>
    </message>
    <message>
        <source>Instant crates for good, and a Legendary crate to open now.</source>
        <translation>Cajas instantáneas para siempre y una caja legendaria para abrir ya.</translation>
    </message>
    <message>
        <source>Mountain of gems</source>
        <translation>Montaña de gemas</translation>
    </message>
    <message>
        <source>Ten thousand gems and a Legendary crate, at a price you won&apos;t see again.</source>
        <translation>Diez mil gemas y una caja legendaria, a un precio que no volverás a ver.</translation>
    </message>
    <message>
        <source>Try instant crates</source>
        <translation>Prueba las cajas instantáneas</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, free for one hour.</source>
        <translation>Abre cada caja en cuanto la ganes, gratis durante una hora.</translation>
    </message>
    <message>
        <source>Try it free</source>
        <translation>Probar gratis</translation>
    </message>
    <message>
        <source>A free Legendary crate</source>
        <translation>Una caja legendaria gratis</translation>
    </message>
    <message>
        <source>Watch a short video and open a Legendary crate.</source>
        <translation>Mira un vídeo corto y abre una caja legendaria.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Need a hand?</source>
        <translation>¿Necesitas ayuda?</translation>
    </message>
    <message>
        <source>Join our community chat and get help from other players and from us.</source>
        <translation>Únete al chat de la comunidad y recibe ayuda de otros jugadores y de nosotros.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
</context>
<context>
    <name>OnlineArena</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Derrota</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Revancha</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>Volver al menú</translation>
    </message>
</context>
<context>
    <name>PartInfoScreen</name>
    <message>
        <source>Neutral: it has no element.</source>
        <translation>Neutro: no tiene elemento.</translation>
    </message>
    <message>
        <source>Frost: its hits can chill an opponent and slow it down.</source>
        <translation>Escarcha: sus golpes pueden helar al rival y frenarlo.</translation>
    </message>
    <message>
        <source>Burn: its hits can set an opponent alight for damage over time.</source>
        <translation>Quemadura: sus golpes pueden prender fuego al rival y dañarlo con el tiempo.</translation>
    </message>
    <message>
        <source>Shock: its hits can stun an opponent for a moment.</source>
        <translation>Descarga: sus golpes pueden aturdir al rival un momento.</translation>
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
        <translation>Ataque</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Escudo</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Chip slots</source>
        <translation>Huecos de chip</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>Nv.</translation>
    </message>
</context>
<context>
    <name>PartUI_Button</name>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>Nv.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
</context>
<context>
    <name>PartUnlockedScreen</name>
    <message>
        <source>Part unlocked!</source>
        <translation>¡Pieza desbloqueada!</translation>
    </message>
    <message>
        <source>You can now find it in crates.</source>
        <translation>Ya puedes encontrarla en las cajas.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>PastResultScreen</name>
    <message>
        <source>Past seasons</source>
        <translation>Temporadas pasadas</translation>
    </message>
    <message>
        <source>Drag sideways for other years</source>
        <translation>Desliza a los lados para ver otros años</translation>
    </message>
</context>
<context>
    <name>PastResultYear</name>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
</context>
<context>
    <name>PermissionPrompt</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Clankfray would like to send you notifications: reminders when a crate is ready or a reward waits.</source>
        <translation>Clankfray quiere enviarte notificaciones: avisos cuando una caja esté lista o te espere una recompensa.</translation>
    </message>
    <message>
        <source>Don&apos;t allow</source>
        <translation>No permitir</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
</context>
<context>
    <name>PilotSkillScreen</name>
    <message>
        <source>Pilot skills</source>
        <translation>Habilidades</translation>
    </message>
    <message>
        <source>Unlocks at mastery 5</source>
        <translation>Se desbloquea con maestría 5</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>Puntos de habilidad</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Nivel máximo</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mejorar</translation>
    </message>
    <message>
        <source>Reset skills</source>
        <translation>Reiniciar habilidades</translation>
    </message>
    <message>
        <source>Take back every skill point you have spent?</source>
        <translation>¿Recuperar todos los puntos de habilidad que has gastado?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PlayerRenameUI</name>
    <message>
        <source>No name yet</source>
        <translation>Aún sin nombre</translation>
    </message>
</context>
<context>
    <name>QuickFightEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Derrota</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>Cada tercera victoria trae una caja</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>Racha de victorias</translation>
    </message>
    <message>
        <source>Your win streak is over</source>
        <translation>Se acabó tu racha de victorias</translation>
    </message>
    <message>
        <source>New crate!</source>
        <translation>¡Caja nueva!</translation>
    </message>
    <message>
        <source>Fight again</source>
        <translation>Luchar otra vez</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Not enough gold for another fight</source>
        <translation>No tienes oro para otro combate</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Crate rack full</source>
        <translation>Estante de cajas lleno</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>Cada hueco de tu estante tiene una caja. Abre una antes de luchar por la siguiente.</translation>
    </message>
</context>
<context>
    <name>QuitScreen</name>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Leave the game? Your progress is saved.</source>
        <translation>¿Salir del juego? Tu progreso está guardado.</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Seguir jugando</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>Cargando tu guardado en la nube</translation>
    </message>
</context>
<context>
    <name>RankingRow</name>
    <message>
        <source>Fight</source>
        <translation>Luchar</translation>
    </message>
</context>
<context>
    <name>RateScreen</name>
    <message>
        <source>Rate the game</source>
        <translation>Valorar el juego</translation>
    </message>
    <message>
        <source>Are you enjoying the fights?</source>
        <translation>¿Te gustan los combates?</translation>
    </message>
    <message>
        <source>Not really</source>
        <translation>No mucho</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>¡Sí!</translation>
    </message>
    <message>
        <source>Then tell the world! Rate us in the store and get gems as thanks.</source>
        <translation>¡Pues cuéntaselo al mundo! Valóranos en la tienda y recibe gemas como agradecimiento.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Valorar</translation>
    </message>
    <message>
        <source>Sorry to hear that. Tell us what we could do better, and we will read every word.</source>
        <translation>Sentimos oír eso. Dinos qué podríamos mejorar; leeremos cada palabra.</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>Escríbenos</translation>
    </message>
</context>
<context>
    <name>RecordAudioScreen</name>
    <message>
        <source>Voice clip</source>
        <translation>Clip de voz</translation>
    </message>
    <message>
        <source>Your voice clip is ready.</source>
        <translation>Tu clip de voz está listo.</translation>
    </message>
    <message>
        <source>You have no voice clip yet.</source>
        <translation>Aún no tienes clip de voz.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Prepárate...</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Recording finished</source>
        <translation>Grabación terminada</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Victory</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Derrota</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>RobotRenameUI</name>
    <message>
        <source>Name your robot</source>
        <translation>Ponle nombre a tu robot</translation>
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
        <translation>Ataque</translation>
    </message>
    <message>
        <source>Energy left</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
</context>
<context>
    <name>SelectionPanel</name>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SeriesEndScreen</name>
    <message>
        <source>Series over</source>
        <translation>Serie terminada</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victorias</translation>
    </message>
    <message>
        <source>Streak bonus</source>
        <translation>Bonus de racha</translation>
    </message>
    <message>
        <source>Round total</source>
        <translation>Total de la ronda</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>¡Ascenso inmediato!</translation>
    </message>
    <message>
        <source>You beat every rival of the round. Collect your promotion in the championship.</source>
        <translation>Has vencido a todos los rivales de la ronda. Cobra tu ascenso en el campeonato.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>ServerTextScreen</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>Setting_UI</name>
    <message>
        <source>Show account code</source>
        <translation>Ver código de cuenta</translation>
    </message>
    <message>
        <source>Get an account code</source>
        <translation>Conseguir código de cuenta</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Sound and look</source>
        <translation>Sonido e imagen</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Bright lights</source>
        <translation>Luces intensas</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Fights</source>
        <translation>Combates</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Your robot walks and attacks by itself. You boost.</source>
        <translation>Tu robot camina y ataca solo. Tú impulsas.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>You move it, and you choose when to attack.</source>
        <translation>Tú lo mueves y eliges cuándo atacar.</translation>
    </message>
    <message>
        <source>Auto fight</source>
        <translation>Combate automático</translation>
    </message>
    <message>
        <source>It even boosts by itself.</source>
        <translation>Incluso impulsa solo.</translation>
    </message>
    <message>
        <source>Show the fight display</source>
        <translation>Mostrar la interfaz de combate</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Save to the cloud</source>
        <translation>Guardar en la nube</translation>
    </message>
    <message>
        <source>Load cloud save</source>
        <translation>Cargar guardado en la nube</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Restore purchases</source>
        <translation>Restaurar compras</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Reiniciar partida</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Eliminar cuenta</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Secret part</source>
        <translation>Pieza secreta</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Licensed robot: 9 parts and 100,000 coins</source>
        <translation>Robot con licencia: 9 piezas y 100,000 monedas</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>Black market</source>
        <translation>Mercado negro</translation>
    </message>
    <message>
        <source>Special offer</source>
        <translation>Oferta especial</translation>
    </message>
    <message>
        <source>Crates</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Free crate</source>
        <translation>Caja gratis</translation>
    </message>
    <message>
        <source>A gift from the workshop</source>
        <translation>Un regalo del taller</translation>
    </message>
    <message>
        <source>Watch an ad to make it a Super crate</source>
        <translation>Mira un anuncio para que sea una supercaja</translation>
    </message>
    <message>
        <source>Giant crate</source>
        <translation>Caja gigante</translation>
    </message>
    <message>
        <source>Many parts at once</source>
        <translation>Muchas piezas de golpe</translation>
    </message>
    <message>
        <source>Super giant crate</source>
        <translation>Caja supergigante</translation>
    </message>
    <message>
        <source>Many better parts</source>
        <translation>Muchas piezas mejores</translation>
    </message>
    <message>
        <source>Weapon crate</source>
        <translation>Caja de armas</translation>
    </message>
    <message>
        <source>Weapons only</source>
        <translation>Solo armas</translation>
    </message>
    <message>
        <source>Chip crate</source>
        <translation>Caja de chips</translation>
    </message>
    <message>
        <source>Chips only</source>
        <translation>Solo chips</translation>
    </message>
    <message>
        <source>Coins and powers</source>
        <translation>Monedas y potenciadores</translation>
    </message>
    <message>
        <source>A million coins</source>
        <translation>Un millón de monedas</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>Cajas instantáneas</translation>
    </message>
    <message>
        <source>Every crate opens at once, for good</source>
        <translation>Cada caja se abre al momento, para siempre</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>Sin anuncios</translation>
    </message>
    <message>
        <source>For good</source>
        <translation>Para siempre</translation>
    </message>
    <message>
        <source>Licensed robots</source>
        <translation>Robots con licencia</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Gemas</translation>
    </message>
    <message>
        <source>Many underground parts</source>
        <translation>Muchas piezas subterráneas</translation>
    </message>
    <message>
        <source>Many better underground parts</source>
        <translation>Muchas piezas subterráneas mejores</translation>
    </message>
    <message>
        <source>Secret vendor</source>
        <translation>Vendedor secreto</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potenciadores</translation>
    </message>
    <message>
        <source>A giant crate full of parts, opened at once.</source>
        <translation>Una caja gigante llena de piezas, abierta al momento.</translation>
    </message>
    <message>
        <source>A super giant crate full of better parts, opened at once.</source>
        <translation>Una caja supergigante llena de piezas mejores, abierta al momento.</translation>
    </message>
    <message>
        <source>A crate of weapons, opened at once.</source>
        <translation>Una caja de armas, abierta al momento.</translation>
    </message>
    <message>
        <source>A crate of chips, opened at once.</source>
        <translation>Una caja de chips, abierta al momento.</translation>
    </message>
    <message>
        <source>Every crate you win opens at once, for good. No more waiting.</source>
        <translation>Cada caja que ganes se abre al momento, para siempre. Se acabó esperar.</translation>
    </message>
    <message>
        <source>1,000,000 coins for your purse.</source>
        <translation>1,000,000 de monedas para tu bolsa.</translation>
    </message>
    <message>
        <source>No more ads between fights, for good.</source>
        <translation>No más anuncios entre combates, para siempre.</translation>
    </message>
    <message>
        <source>A giant crate of underground parts, opened at once.</source>
        <translation>Una caja gigante de piezas subterráneas, abierta al momento.</translation>
    </message>
    <message>
        <source>A super giant crate of better underground parts, opened at once.</source>
        <translation>Una caja supergigante de piezas subterráneas mejores, abierta al momento.</translation>
    </message>
    <message>
        <source>New parts come when the clock runs out.</source>
        <translation>Llegan piezas nuevas cuando se acaba el tiempo.</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>A licensed robot of the underground: all 9 of its parts, and 100,000 coins.</source>
        <translation>Un robot con licencia del subterráneo: sus 9 piezas y 100,000 monedas.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Watch an ad and the free crate becomes a Super crate.</source>
        <translation>Mira un anuncio y la caja gratis se convierte en supercaja.</translation>
    </message>
    <message>
        <source>Take the normal crate</source>
        <translation>Quedarse la caja normal</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>Ver un anuncio</translation>
    </message>
    <message>
        <source>Every crate now opens at once.</source>
        <translation>Ahora todas las cajas se abren al momento.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Your free trial of instant crates is over. Keep them for good?</source>
        <translation>Tu prueba gratis de cajas instantáneas ha terminado. ¿Quedártelas para siempre?</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>No, gracias</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Quedármelas</translation>
    </message>
</context>
<context>
    <name>ShopConfirm</name>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
</context>
<context>
    <name>Shop_UI</name>
    <message>
        <source>Bought</source>
        <translation>Comprado</translation>
    </message>
</context>
<context>
    <name>SkillButton</name>
    <message>
        <source>Mastery %1</source>
        <translation>Maestría %1</translation>
    </message>
</context>
<context>
    <name>StartPlayerNameScreen</name>
    <message>
        <source>That is not an account code. It has six groups of four characters.</source>
        <translation>Eso no es un código de cuenta. Tiene seis grupos de cuatro caracteres.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Try again in a moment.</source>
        <translation>No se puede contactar con el servidor. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>No account has that code.</source>
        <translation>Ninguna cuenta tiene ese código.</translation>
    </message>
    <message>
        <source>Account code</source>
        <translation>Código de cuenta</translation>
    </message>
</context>
<context>
    <name>StoreSheet</name>
    <message>
        <source>Simulated store: no money is charged</source>
        <translation>Tienda simulada: no se cobra dinero</translation>
    </message>
    <message>
        <source>Try: payment declined</source>
        <translation>Probar: pago rechazado</translation>
    </message>
    <message>
        <source>Try: waits for approval</source>
        <translation>Probar: pendiente de aprobación</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Story</name>
    <message>
        <source>Before_Boss0_D0</source>
        <extracomment>Heads up, pilot. A ronin has been cutting through the lower tiers, and he just asked for you by name.</extracomment>
        <translation>Atención, piloto. Un ronin se está abriendo paso por los niveles bajos, y acaba de preguntar por ti.</translation>
    </message>
    <message>
        <source>Before_Boss0_D1</source>
        <extracomment>They call me Old Sable. Your robot has a good stance. Let us see whether it has a spine.</extracomment>
        <translation>Me llaman Old Sable. Tu robot tiene buena postura. Veamos si también tiene agallas.</translation>
    </message>
    <message>
        <source>After_Boss0_D0</source>
        <extracomment>Ronin challenges you!</extracomment>
        <translation>¡Ronin te desafía!</translation>
    </message>
    <message>
        <source>After_Boss0_D1</source>
        <extracomment>Hm. You parried my third cut. Nobody parries my third cut.</extracomment>
        <translation>Hm. Has parado mi tercer tajo. Nadie para mi tercer tajo.</translation>
    </message>
    <message>
        <source>After_Boss0_D2</source>
        <extracomment>Told you the new shoulder joints would hold!</extracomment>
        <translation>¡Te dije que las nuevas articulaciones de hombro aguantarían!</translation>
    </message>
    <message>
        <source>After_Boss0_D3</source>
        <extracomment>Do not grin, mechanic. Your pilot won with the arms, not with the head.</extracomment>
        <translation>No sonrías, mecánico. Tu piloto ganó con los brazos, no con la cabeza.</translation>
    </message>
    <message>
        <source>After_Boss0_D4</source>
        <extracomment>A win is a win, old man.</extracomment>
        <translation>Una victoria es una victoria, abuelo.</translation>
    </message>
    <message>
        <source>After_Boss0_D5</source>
        <extracomment>Then take my frame as the prize. Head, core, arms and legs: they have never lost twice.</extracomment>
        <translation>Entonces toma mi armazón como premio. Cabeza, núcleo, brazos y piernas: nunca han perdido dos veces.</translation>
    </message>
    <message>
        <source>After_Boss0_D6</source>
        <extracomment>Bumblebee is waiting further up the ladder. She stings first and asks later.</extracomment>
        <translation>Bumblebee espera más arriba en la escalera. Primero pica y luego pregunta.</translation>
    </message>
    <message>
        <source>After_Boss0_D7</source>
        <extracomment>Ronin parts in our garage. Go on, bolt them on and feel the difference.</extracomment>
        <translation>Piezas Ronin en nuestro taller. Venga, atorníllalas y nota la diferencia.</translation>
    </message>
    <message>
        <source>Before_Boss1_D0</source>
        <extracomment>Something is buzzing on the radio. That is Queenie Volt, and she is not happy you passed Old Sable.</extracomment>
        <translation>Algo zumba en la radio. Es Queenie Volt, y no le ha hecho gracia que superaras a Old Sable.</translation>
    </message>
    <message>
        <source>Before_Boss1_D1</source>
        <extracomment>Sweetie, my hive has drilled through champions twice your size. Stand still and it stops hurting sooner.</extracomment>
        <translation>Cielo, mi colmena ha perforado campeones el doble de grandes que tú. Quédate quieto y dolerá menos rato.</translation>
    </message>
    <message>
        <source>After_Boss1_D0</source>
        <extracomment>Bumblebee challenges you!</extracomment>
        <translation>¡Bumblebee te desafía!</translation>
    </message>
    <message>
        <source>After_Boss1_D1</source>
        <extracomment>You dodged the drills. Nobody dodges the drills.</extracomment>
        <translation>Has esquivado los taladros. Nadie esquiva los taladros.</translation>
    </message>
    <message>
        <source>After_Boss1_D2</source>
        <extracomment>We practised that boost about four hundred times.</extracomment>
        <translation>Ese impulso lo practicamos unas cuatrocientas veces.</translation>
    </message>
    <message>
        <source>After_Boss1_D3</source>
        <extracomment>It shows. Fine, you earned the hive. Take my Bumblebee frame, it is light and it is quick.</extracomment>
        <translation>Se nota. Vale, te has ganado la colmena. Toma mi armazón Bumblebee, es ligero y es rápido.</translation>
    </message>
    <message>
        <source>After_Boss1_D4</source>
        <extracomment>Light frame, big heart. I like it.</extracomment>
        <translation>Armazón ligero, gran corazón. Me gusta.</translation>
    </message>
    <message>
        <source>After_Boss1_D5</source>
        <extracomment>Watch the water further up. Captain Brine keeps a cold arena and a colder temper.</extracomment>
        <translation>Cuidado con el agua más arriba. Captain Brine tiene una arena fría y un genio aún más frío.</translation>
    </message>
    <message>
        <source>After_Boss1_D6</source>
        <extracomment>Ice weapons. Great. I will dig out the de-icer.</extracomment>
        <translation>Armas de hielo. Genial. Sacaré el anticongelante.</translation>
    </message>
    <message>
        <source>After_Boss1_D7</source>
        <extracomment>Bring a coat, pilot. Buzz buzz.</extracomment>
        <translation>Llévate un abrigo, piloto. Bzz bzz.</translation>
    </message>
    <message>
        <source>Before_Boss2_D0</source>
        <extracomment>The arena is freezing over. Captain Brine has tracked us down.</extracomment>
        <translation>La arena se está congelando. Captain Brine nos ha encontrado.</translation>
    </message>
    <message>
        <source>Before_Boss2_D1</source>
        <extracomment>Ahoy, little tin. The deep swallows bigger boats than yours. Come and drown.</extracomment>
        <translation>Ah del barco, latita. Las profundidades se han tragado barcos más grandes que el tuyo. Ven a ahogarte.</translation>
    </message>
    <message>
        <source>After_Boss2_D0</source>
        <extracomment>Orca challenges you!</extracomment>
        <translation>¡Orca te desafía!</translation>
    </message>
    <message>
        <source>After_Boss2_D1</source>
        <extracomment>By the tides... my hull is cracked. Well fought, pilot.</extracomment>
        <translation>Por las mareas... mi casco está agrietado. Buen combate, piloto.</translation>
    </message>
    <message>
        <source>After_Boss2_D2</source>
        <extracomment>Never doubted it. Well, I doubted it a little.</extracomment>
        <translation>Nunca lo dudé. Bueno, lo dudé un poco.</translation>
    </message>
    <message>
        <source>After_Boss2_D3</source>
        <extracomment>Forty years I sailed the arenas. Few have sent me back to port.</extracomment>
        <translation>Cuarenta años he navegado por las arenas. Pocos me han devuelto a puerto.</translation>
    </message>
    <message>
        <source>After_Boss2_D4</source>
        <extracomment>So, about that frame of yours...</extracomment>
        <translation>Entonces, sobre ese armazón tuyo...</translation>
    </message>
    <message>
        <source>After_Boss2_D5</source>
        <extracomment>A deal is a deal. The Orca frame is yours: heavy plates, steady legs.</extracomment>
        <translation>Trato es trato. El armazón Orca es tuyo: placas pesadas, piernas firmes.</translation>
    </message>
    <message>
        <source>After_Boss2_D6</source>
        <extracomment>But hear me. Above the clouds flies Sunniva Ash, and her robot breathes fire.</extracomment>
        <translation>Pero escúchame. Por encima de las nubes vuela Sunniva Ash, y su robot escupe fuego.</translation>
    </message>
    <message>
        <source>After_Boss2_D7</source>
        <extracomment>Fire, ice, what next? Lightning?</extracomment>
        <translation>Fuego, hielo, ¿y luego qué? ¿Rayos?</translation>
    </message>
    <message>
        <source>After_Boss2_D8</source>
        <extracomment>Aye, that too. Doctor Hush waits beyond her.</extracomment>
        <translation>Sí, también. Doctor Hush espera más allá.</translation>
    </message>
    <message>
        <source>After_Boss2_D9</source>
        <extracomment>Right. One boss at a time. Back to the garage, pilot.</extracomment>
        <translation>Bien. Un jefe cada vez. De vuelta al taller, piloto.</translation>
    </message>
    <message>
        <source>Before_Boss3_D0</source>
        <extracomment>Look at the sky. That streak of fire is Sunniva Ash on her way down.</extracomment>
        <translation>Mira al cielo. Esa estela de fuego es Sunniva Ash bajando.</translation>
    </message>
    <message>
        <source>Before_Boss3_D1</source>
        <extracomment>I have watched you climb, pilot. Now watch me burn the ladder behind you.</extracomment>
        <translation>Te he visto escalar, piloto. Ahora mira cómo quemo la escalera a tu espalda.</translation>
    </message>
    <message>
        <source>After_Boss3_D0</source>
        <extracomment>Garuda challenges you!</extracomment>
        <translation>¡Garuda te desafía!</translation>
    </message>
    <message>
        <source>After_Boss3_D1</source>
        <extracomment>The flames... went out. How?</extracomment>
        <translation>Las llamas... se apagaron. ¿Cómo?</translation>
    </message>
    <message>
        <source>After_Boss3_D2</source>
        <extracomment>You overheated, mostly. We just kept moving.</extracomment>
        <translation>Te recalentaste tú solo, sobre todo. Nosotros solo seguimos moviéndonos.</translation>
    </message>
    <message>
        <source>After_Boss3_D3</source>
        <extracomment>Clever. Cold feet and a hot head. That is how you beat a Garuda.</extracomment>
        <translation>Listo. Pies fríos y cabeza caliente. Así se vence a un Garuda.</translation>
    </message>
    <message>
        <source>After_Boss3_D4</source>
        <extracomment>So that is what the wings were called.</extracomment>
        <translation>Así que así se llamaban las alas.</translation>
    </message>
    <message>
        <source>After_Boss3_D5</source>
        <extracomment>They are yours now. Take the Garuda frame and keep it flying.</extracomment>
        <translation>Ahora son tuyas. Toma el armazón Garuda y mantenlo en el aire.</translation>
    </message>
    <message>
        <source>After_Boss3_D6</source>
        <extracomment>Careful with those feathers in the garage, they are sharp.</extracomment>
        <translation>Cuidado con esas plumas en el taller, cortan.</translation>
    </message>
    <message>
        <source>After_Boss3_D7</source>
        <extracomment>One more boss stands before the champion. Doctor Hush.</extracomment>
        <translation>Queda un jefe antes del campeón. Doctor Hush.</translation>
    </message>
    <message>
        <source>After_Boss3_D8</source>
        <extracomment>Never met anyone who fought him and could tell about it.</extracomment>
        <translation>No conozco a nadie que haya luchado contra él y pueda contarlo.</translation>
    </message>
    <message>
        <source>After_Boss3_D9</source>
        <extracomment>He listens. He learns your moves before you make them.</extracomment>
        <translation>Escucha. Aprende tus movimientos antes de que los hagas.</translation>
    </message>
    <message>
        <source>After_Boss3_D10</source>
        <extracomment>Then we will make moves we have never made before.</extracomment>
        <translation>Entonces haremos movimientos que nunca hemos hecho.</translation>
    </message>
    <message>
        <source>After_Boss3_D11</source>
        <extracomment>Good luck, pilot. Truly.</extracomment>
        <translation>Suerte, piloto. De verdad.</translation>
    </message>
    <message>
        <source>Before_Boss4_D0</source>
        <extracomment>The lights are flickering. That is Doctor Hush. He drains the arena&apos;s power before a fight.</extracomment>
        <translation>Las luces parpadean. Es Doctor Hush. Drena la energía de la arena antes de un combate.</translation>
    </message>
    <message>
        <source>Before_Boss4_D1</source>
        <extracomment>Shh. Listen. That rattle is your robot&apos;s heart. I will stop it.</extracomment>
        <translation>Chis. Escucha. Ese traqueteo es el corazón de tu robot. Voy a pararlo.</translation>
    </message>
    <message>
        <source>After_Boss4_D0</source>
        <extracomment>Viper challenges you!</extracomment>
        <translation>¡Viper te desafía!</translation>
    </message>
    <message>
        <source>After_Boss4_D1</source>
        <extracomment>Impossible. My numbers... did not add up.</extracomment>
        <translation>Imposible. Mis cálculos... no cuadraban.</translation>
    </message>
    <message>
        <source>After_Boss4_D2</source>
        <extracomment>Our pilot does not do numbers. Our pilot does punches.</extracomment>
        <translation>Nuestro piloto no hace cálculos. Nuestro piloto da puñetazos.</translation>
    </message>
    <message>
        <source>After_Boss4_D3</source>
        <extracomment>Take the Viper frame, then. It coils, it strikes, it never tires.</extracomment>
        <translation>Toma entonces el armazón Viper. Se enrosca, ataca y nunca se cansa.</translation>
    </message>
    <message>
        <source>After_Boss4_D4</source>
        <extracomment>Next stop: the top of the ladder. The champion is waiting.</extracomment>
        <translation>Próxima parada: la cima de la escalera. El campeón te espera.</translation>
    </message>
    <message>
        <source>Before_Boss5_D0</source>
        <extracomment>This is it, pilot. The last tier. The Regent has ruled this arena longer than I have fixed robots.</extracomment>
        <translation>Ha llegado la hora, piloto. El último nivel. The Regent gobierna esta arena desde antes de que yo arreglara robots.</translation>
    </message>
    <message>
        <source>Before_Boss5_D1</source>
        <extracomment>So, the one who beat my five guards. You are brave, or you cannot count.</extracomment>
        <translation>Así que tú eres quien venció a mis cinco guardias. Eres valiente, o no sabes contar.</translation>
    </message>
    <message>
        <source>Before_Boss5_D2</source>
        <extracomment>We can count. Five down, one to go.</extracomment>
        <translation>Sabemos contar. Cinco caídos, queda uno.</translation>
    </message>
    <message>
        <source>Before_Boss5_D3</source>
        <extracomment>My Bronze Oath has never knelt. It will not start for a garage crew.</extracomment>
        <translation>Mi Bronze Oath nunca se ha arrodillado. No va a empezar por un equipo de taller.</translation>
    </message>
    <message>
        <source>Before_Boss5_D4</source>
        <extracomment>Give it everything, pilot. Everything we built is in that robot.</extracomment>
        <translation>Dalo todo, piloto. Todo lo que hemos construido está en ese robot.</translation>
    </message>
    <message>
        <source>After_Boss5_D0</source>
        <extracomment>The Regent challenges you!</extracomment>
        <translation>¡The Regent te desafía!</translation>
    </message>
    <message>
        <source>After_Boss5_D1</source>
        <extracomment>It... knelt. My Bronze Oath knelt.</extracomment>
        <translation>Se... arrodilló. Mi Bronze Oath se arrodilló.</translation>
    </message>
    <message>
        <source>After_Boss5_D2</source>
        <extracomment>We did it! Pilot, we did it!</extracomment>
        <translation>¡Lo hemos conseguido! ¡Piloto, lo hemos conseguido!</translation>
    </message>
    <message>
        <source>After_Boss5_D3</source>
        <extracomment>Rise, champion. The crown of the arena is yours.</extracomment>
        <translation>Levántate, campeón. La corona de la arena es tuya.</translation>
    </message>
    <message>
        <source>After_Boss5_D4</source>
        <extracomment>I am going to frame this moment. Next to the first bolt we ever fitted.</extracomment>
        <translation>Voy a enmarcar este momento. Junto al primer tornillo que pusimos.</translation>
    </message>
    <message>
        <source>After_Boss5_D5</source>
        <extracomment>Know this: a champion is hunted by every pilot who climbs.</extracomment>
        <translation>Que lo sepas: a un campeón lo persigue cada piloto que escala.</translation>
    </message>
    <message>
        <source>After_Boss5_D6</source>
        <extracomment>Let them climb. We will be waiting.</extracomment>
        <translation>Que escalen. Les estaremos esperando.</translation>
    </message>
    <message>
        <source>After_Boss5_D7</source>
        <extracomment>Then start again, champion, and climb once more. The arena remembers those who do.</extracomment>
        <translation>Entonces vuelve a empezar, campeón, y escala otra vez. La arena recuerda a quienes lo hacen.</translation>
    </message>
    <message>
        <source>Intro_D0</source>
        <extracomment>The champion of the arena. It still sounds strange, does it not?</extracomment>
        <translation>Campeón de la arena. Todavía suena raro, ¿verdad?</translation>
    </message>
    <message>
        <source>Intro_D1</source>
        <extracomment>The league wants you back on the ladder, to prove it was no fluke.</extracomment>
        <translation>La liga te quiere de vuelta en la escalera, para demostrar que no fue suerte.</translation>
    </message>
    <message>
        <source>Intro_D2</source>
        <extracomment>Start from the first tier again and the bosses will come back stronger.</extracomment>
        <translation>Vuelve a empezar desde el primer nivel y los jefes volverán más fuertes.</translation>
    </message>
    <message>
        <source>Intro_D3</source>
        <extracomment>Every time you climb, you bring more mastery with you.</extracomment>
        <translation>Cada vez que escalas, te llevas más maestría contigo.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D0</source>
        <extracomment>Did you see the board? Your name is at the top, in bronze.</extracomment>
        <translation>¿Has visto el marcador? Tu nombre está arriba del todo, en bronce.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D1</source>
        <extracomment>Enjoy it. Crowns rust when they sit still.</extracomment>
        <translation>Disfrútalo. Las coronas se oxidan si se quedan quietas.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D2</source>
        <extracomment>Was that the Regent? Is he following us?</extracomment>
        <translation>¿Era The Regent? ¿Nos está siguiendo?</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D3</source>
        <extracomment>I will be watching the next climb, champion.</extracomment>
        <translation>Estaré mirando la próxima escalada, campeón.</translation>
    </message>
    <message>
        <source>BotAnnounce_D0</source>
        <extracomment>News from the league: new challengers are building robots as we speak.</extracomment>
        <translation>Noticias de la liga: nuevos aspirantes están construyendo robots mientras hablamos.</translation>
    </message>
    <message>
        <source>BotAnnounce_D1</source>
        <extracomment>Keep the garage busy, pilot. The arena never sleeps.</extracomment>
        <translation>Mantén el taller ocupado, piloto. La arena nunca duerme.</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>Combate de jefe</translation>
    </message>
    <message>
        <source>Bosses hit hard. Give all three of your robots a core and a weapon before you take one on.</source>
        <translation>Los jefes pegan fuerte. Dales a tus tres robots un núcleo y un arma antes de enfrentarte a uno.</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Todavía no</translation>
    </message>
    <message>
        <source>Fight anyway</source>
        <translation>Luchar igualmente</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>1,300 gems</source>
        <translation>1,300 gemas</translation>
    </message>
    <message>
        <source>10,000 gems and a Legendary crate</source>
        <translation>10,000 gemas y una caja legendaria</translation>
    </message>
    <message>
        <source>10,000 gems</source>
        <translation>10,000 gemas</translation>
    </message>
    <message>
        <source>100 gems</source>
        <translation>100 gemas</translation>
    </message>
    <message>
        <source>200 gems</source>
        <translation>200 gemas</translation>
    </message>
    <message>
        <source>25,000 gems</source>
        <translation>25,000 gemas</translation>
    </message>
    <message>
        <source>3,000 gems</source>
        <translation>3,000 gemas</translation>
    </message>
    <message>
        <source>500 gems and a Legendary crate</source>
        <translation>500 gemas y una caja legendaria</translation>
    </message>
    <message>
        <source>500 gems</source>
        <translation>500 gemas</translation>
    </message>
    <message>
        <source>700 gems, special price</source>
        <translation>700 gemas, precio especial</translation>
    </message>
    <message>
        <source>A boiler that snorts when it sees red.</source>
        <translation>Una caldera que resopla en cuanto ve rojo.</translation>
    </message>
    <message>
        <source>A calm, lean reactor that serves no master and wastes nothing.</source>
        <translation>Un reactor sereno y esbelto que no sirve a ningún amo y no malgasta nada.</translation>
    </message>
    <message>
        <source>A cockpit canopy, shaped to get there first.</source>
        <translation>Una cúpula de cabina, con forma para llegar la primera.</translation>
    </message>
    <message>
        <source>A crown welded on, so that the question never comes up.</source>
        <translation>Una corona soldada, para que la duda nunca surja.</translation>
    </message>
    <message>
        <source>A deep-sea pressure hull with the lungs to run heavy guns.</source>
        <translation>Un casco de presión de las profundidades con pulmones para mover armas pesadas.</translation>
    </message>
    <message>
        <source>A diesel heart that has never been switched off.</source>
        <translation>Un corazón diésel que nunca se ha apagado.</translation>
    </message>
    <message>
        <source>A diving bell full of batteries. It can run the greediest guns.</source>
        <translation>Una campana de buceo llena de baterías. Alimenta las armas más glotonas.</translation>
    </message>
    <message>
        <source>A driver&apos;s cab with a roll cage. It knows one move: forward.</source>
        <translation>Una cabina de conductor con jaula antivuelco. Conoce un solo movimiento: adelante.</translation>
    </message>
    <message>
        <source>A drum of concrete on a stick. Uses little power and sends foes a long way.</source>
        <translation>Un bidón de hormigón en un palo. Gasta poco y manda lejos al rival.</translation>
    </message>
    <message>
        <source>A duellist&apos;s wrists: as tough as a trooper&apos;s and easier on the core.</source>
        <translation>Muñecas de duelista: tan duras como las de un soldado y más amables con el núcleo.</translation>
    </message>
    <message>
        <source>A frozen ram for the shoulder. Boost into a foe and end the conversation.</source>
        <translation>Un ariete helado para el hombro. Impúlsate contra un rival y da por zanjada la charla.</translation>
    </message>
    <message>
        <source>A furnace door with a handle. Shoves attackers off and sets them alight.</source>
        <translation>Una puerta de horno con asa. Aparta a los atacantes y les prende fuego.</translation>
    </message>
    <message>
        <source>A huge level sweep that clears the floor in front of you.</source>
        <translation>Un enorme barrido a ras que limpia el suelo delante de ti.</translation>
    </message>
    <message>
        <source>A hunter&apos;s eye that holds three attacks in mind at once.</source>
        <translation>Un ojo de cazador que tiene en mente tres ataques a la vez.</translation>
    </message>
    <message>
        <source>A jet engine held the wrong way round. Scorches the foe and kicks you out of reach.</source>
        <translation>Un motor a reacción sujeto al revés. Chamusca al rival y te lanza fuera de su alcance.</translation>
    </message>
    <message>
        <source>A jet turbine, with a trooper&apos;s armour at a third of the weight.</source>
        <translation>Una turbina a reacción, con la armadura de un soldado a un tercio del peso.</translation>
    </message>
    <message>
        <source>A lacquered shell over a champion&apos;s reactor.</source>
        <translation>Una carcasa lacada sobre un reactor de campeón.</translation>
    </message>
    <message>
        <source>A lightning bolt that was talked into holding still.</source>
        <translation>Un rayo al que convencieron de quedarse quieto.</translation>
    </message>
    <message>
        <source>A lightning rod that gives instead of takes.</source>
        <translation>Un pararrayos que da en lugar de recibir.</translation>
    </message>
    <message>
        <source>A lobbed flask of coolant. Hard to land, and a hard frost when it does.</source>
        <translation>Un frasco de refrigerante lanzado en parábola. Difícil de acertar, y una helada dura cuando acierta.</translation>
    </message>
    <message>
        <source>A long cold point that slows whatever it keeps at bay.</source>
        <translation>Una larga punta fría que frena todo lo que mantiene a raya.</translation>
    </message>
    <message>
        <source>A long-distance heart that keeps a full pack of weapons fed.</source>
        <translation>Un corazón de larga distancia que alimenta un arsenal completo.</translation>
    </message>
    <message>
        <source>A pillbox with a slit to look through. There is room inside for only one idea.</source>
        <translation>Un búnker con una rendija para mirar. Dentro solo cabe una idea.</translation>
    </message>
    <message>
        <source>A quick hooked blade for clearing undergrowth, or elbows.</source>
        <translation>Una hoja curva y rápida para despejar maleza, o codos.</translation>
    </message>
    <message>
        <source>A racing cell in a thin shell. Do not get hit.</source>
        <translation>Una célula de carreras en una carcasa fina. Que no te den.</translation>
    </message>
    <message>
        <source>A rangefinder turret that misses nothing above the horizon.</source>
        <translation>Una torreta telemétrica que no pierde nada por encima del horizonte.</translation>
    </message>
    <message>
        <source>A ring of blades that runs red hot and leaves its sparks behind.</source>
        <translation>Un anillo de cuchillas al rojo vivo que deja sus chispas atrás.</translation>
    </message>
    <message>
        <source>A robot can fight without legs, but not with dignity.</source>
        <translation>Un robot puede luchar sin piernas, pero no con dignidad.</translation>
    </message>
    <message>
        <source>A robot without a chip just stands there, holding its weapons.</source>
        <translation>Un robot sin chip se queda ahí plantado, con sus armas en la mano.</translation>
    </message>
    <message>
        <source>A royal salute, fired flat and straight at the guest.</source>
        <translation>Un saludo real, disparado plano y recto al invitado.</translation>
    </message>
    <message>
        <source>A scrapyard shredder with the guards taken off.</source>
        <translation>Una trituradora de desguace sin protecciones.</translation>
    </message>
    <message>
        <source>A slab of plate that barges brawlers back to where your guns like them.</source>
        <translation>Una losa de blindaje que devuelve a los brutos adonde les gusta a tus cañones.</translation>
    </message>
    <message>
        <source>A small sun behind gilded ribs: great power, little weight.</source>
        <translation>Un pequeño sol tras costillas doradas: gran potencia, poco peso.</translation>
    </message>
    <message>
        <source>A steady stride that spare parts fit in any town.</source>
        <translation>Un paso firme cuyos repuestos se encuentran en cualquier pueblo.</translation>
    </message>
    <message>
        <source>A straight jab with the left. Put your best weapon in that hand.</source>
        <translation>Un directo de izquierda. Pon tu mejor arma en esa mano.</translation>
    </message>
    <message>
        <source>A straight jab with the right. Simple, and cheap to run.</source>
        <translation>Un directo de derecha. Sencillo y barato de mantener.</translation>
    </message>
    <message>
        <source>A thin, quick bolt that crosses the arena before a foe can step aside.</source>
        <translation>Un rayo fino y rápido que cruza la arena antes de que el rival se aparte.</translation>
    </message>
    <message>
        <source>A throne on treads. It does not step back.</source>
        <translation>Un trono sobre orugas. No retrocede.</translation>
    </message>
    <message>
        <source>A throwing star too good to throw. Nothing else spins up so fast.</source>
        <translation>Una estrella arrojadiza demasiado buena para lanzarla. Nada más gira tan rápido.</translation>
    </message>
    <message>
        <source>A wall of bass at arm&apos;s length. Throws light robots clean across the floor.</source>
        <translation>Un muro de graves a un brazo de distancia. Lanza a los robots ligeros al otro lado del suelo.</translation>
    </message>
    <message>
        <source>A wide swing from the side that finds its way round a guard.</source>
        <translation>Un amplio golpe lateral que encuentra el camino alrededor de la guardia.</translation>
    </message>
    <message>
        <source>A wilder, tilting spin that brings every weapon round at full speed.</source>
        <translation>Un giro más salvaje e inclinado que trae cada arma a toda velocidad.</translation>
    </message>
    <message>
        <source>A wrestler&apos;s stance: it is the other robot that goes flying.</source>
        <translation>Una postura de luchador: el que sale volando es el otro robot.</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>Postquemador</translation>
    </message>
    <message>
        <source>An edge of pale light, and the champion&apos;s prize. Bring a big core.</source>
        <translation>Un filo de luz pálida, el premio del campeón. Lleva un núcleo grande.</translation>
    </message>
    <message>
        <source>An even drumbeat of plasma that never lets a foe settle.</source>
        <translation>Un tamborileo constante de plasma que nunca deja al rival asentarse.</translation>
    </message>
    <message>
        <source>Ancient Hammer</source>
        <translation>Martillo antiguo</translation>
    </message>
    <message>
        <source>Arena Legend</source>
        <translation>Leyenda de la arena</translation>
    </message>
    <message>
        <source>Arena Sword</source>
        <translation>Espada de arena</translation>
    </message>
    <message>
        <source>Armed and Ready</source>
        <translation>Armado y listo</translation>
    </message>
    <message>
        <source>Armless Wonder</source>
        <translation>Maravilla sin brazos</translation>
    </message>
    <message>
        <source>Army treads: a fortress that can, in time, be somewhere else.</source>
        <translation>Orugas militares: una fortaleza que puede, con el tiempo, estar en otra parte.</translation>
    </message>
    <message>
        <source>Balanced, dependable and polished every morning.</source>
        <translation>Equilibrado, fiable y pulido cada mañana.</translation>
    </message>
    <message>
        <source>Bare Fist</source>
        <translation>Puño desnudo</translation>
    </message>
    <message>
        <source>Barrage Rack</source>
        <translation>Rampa de andanada</translation>
    </message>
    <message>
        <source>Barrel Hammer</source>
        <translation>Martillo barril</translation>
    </message>
    <message>
        <source>Beached</source>
        <translation>Varado</translation>
    </message>
    <message>
        <source>Beat story boss 555</source>
        <translation>Vence al jefe 555 de la historia</translation>
    </message>
    <message>
        <source>Big Haul</source>
        <translation>Gran botín</translation>
    </message>
    <message>
        <source>Big eyes, busy antennae and a surprisingly hard skull for its weight.</source>
        <translation>Ojos grandes, antenas inquietas y un cráneo sorprendentemente duro para su peso.</translation>
    </message>
    <message>
        <source>Bites again and again for as long as you keep it pressed against someone.</source>
        <translation>Muerde una y otra vez mientras lo mantengas pegado a alguien.</translation>
    </message>
    <message>
        <source>Blade Breaker</source>
        <translation>Rompehojas</translation>
    </message>
    <message>
        <source>Blasts flame fore and aft. There is no safe side of you.</source>
        <translation>Escupe llamas por delante y por detrás. Ningún lado tuyo es seguro.</translation>
    </message>
    <message>
        <source>Blaze Axe</source>
        <translation>Hacha ardiente</translation>
    </message>
    <message>
        <source>Blitz Arms</source>
        <translation>Brazos Blitz</translation>
    </message>
    <message>
        <source>Blitz Core</source>
        <translation>Núcleo Blitz</translation>
    </message>
    <message>
        <source>Blitz Head</source>
        <translation>Cabeza Blitz</translation>
    </message>
    <message>
        <source>Blitz Legs</source>
        <translation>Piernas Blitz</translation>
    </message>
    <message>
        <source>Blizzard Disc</source>
        <translation>Disco ventisca</translation>
    </message>
    <message>
        <source>Boost 1,000 times.</source>
        <translation>Impulsa 1,000 veces.</translation>
    </message>
    <message>
        <source>Boost 100 times.</source>
        <translation>Impulsa 100 veces.</translation>
    </message>
    <message>
        <source>Boost 5,000 times.</source>
        <translation>Impulsa 5,000 veces.</translation>
    </message>
    <message>
        <source>Born Again</source>
        <translation>Renacido</translation>
    </message>
    <message>
        <source>Borrowed from a building site. Cheap to run, and it hurts even on a lazy swing.</source>
        <translation>Prestado de una obra. Barato de mantener, y duele incluso con un golpe perezoso.</translation>
    </message>
    <message>
        <source>Both fists at once, for robots with two weapons worth swinging.</source>
        <translation>Los dos puños a la vez, para robots con dos armas que merece la pena blandir.</translation>
    </message>
    <message>
        <source>Broad flippers of blubbery plate that shrug off blows.</source>
        <translation>Anchas aletas de placas grasientas que aguantan los golpes.</translation>
    </message>
    <message>
        <source>Bronze Oath Arms</source>
        <translation>Brazos Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Core</source>
        <translation>Núcleo Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Head</source>
        <translation>Cabeza Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Treads</source>
        <translation>Orugas Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Bubble Shield</source>
        <translation>Escudo burbuja</translation>
    </message>
    <message>
        <source>Built to clear the sky of drones. Robots are much easier to hit.</source>
        <translation>Hecho para limpiar el cielo de drones. Los robots son mucho más fáciles de acertar.</translation>
    </message>
    <message>
        <source>Built to ram pack ice. Robots are softer.</source>
        <translation>Hecho para embestir el hielo. Los robots son más blandos.</translation>
    </message>
    <message>
        <source>Bunker Arms</source>
        <translation>Brazos Búnker</translation>
    </message>
    <message>
        <source>Bunker Core</source>
        <translation>Núcleo Búnker</translation>
    </message>
    <message>
        <source>Bunker Head</source>
        <translation>Cabeza Búnker</translation>
    </message>
    <message>
        <source>Bunker Legs</source>
        <translation>Piernas Búnker</translation>
    </message>
    <message>
        <source>Burns on the way out and again on the way back.</source>
        <translation>Quema a la ida y otra vez a la vuelta.</translation>
    </message>
    <message>
        <source>Buy 555 or more special parts from the underground vendor</source>
        <translation>Compra 555 o más piezas especiales al vendedor subterráneo</translation>
    </message>
    <message>
        <source>Buzz Disc</source>
        <translation>Disco zumbador</translation>
    </message>
    <message>
        <source>By all calculations these should not get off the ground. They do.</source>
        <translation>Según todos los cálculos, no deberían despegar. Despegan.</translation>
    </message>
    <message>
        <source>Cannot be found</source>
        <translation>No se puede encontrar</translation>
    </message>
    <message>
        <source>Chill Missile</source>
        <translation>Misil gélido</translation>
    </message>
    <message>
        <source>Cinder Twin Axe</source>
        <translation>Doble hacha de brasa</translation>
    </message>
    <message>
        <source>Climb your first championship rank.</source>
        <translation>Sube tu primer rango de campeonato.</translation>
    </message>
    <message>
        <source>Clipped Wings</source>
        <translation>Alas cortadas</translation>
    </message>
    <message>
        <source>Cold Shoulder</source>
        <translation>Hombro frío</translation>
    </message>
    <message>
        <source>Collect 1,000 parts.</source>
        <translation>Consigue 1,000 piezas.</translation>
    </message>
    <message>
        <source>Collect 300 parts.</source>
        <translation>Consigue 300 piezas.</translation>
    </message>
    <message>
        <source>Collect 50 parts.</source>
        <translation>Consigue 50 piezas.</translation>
    </message>
    <message>
        <source>Comes with the Bronze Oath pack</source>
        <translation>Incluido en el pack Bronze Oath</translation>
    </message>
    <message>
        <source>Comes with the Sky Warden pack</source>
        <translation>Incluido en el pack Sky Warden</translation>
    </message>
    <message>
        <source>Contender</source>
        <translation>Aspirante</translation>
    </message>
    <message>
        <source>Crescent Claw</source>
        <translation>Garra creciente</translation>
    </message>
    <message>
        <source>Crescent Machete</source>
        <translation>Machete creciente</translation>
    </message>
    <message>
        <source>Crimson Wheel</source>
        <translation>Rueda carmesí</translation>
    </message>
    <message>
        <source>Crowd Favourite</source>
        <translation>Favorito del público</translation>
    </message>
    <message>
        <source>Cryoblaster</source>
        <translation>Crioblaster</translation>
    </message>
    <message>
        <source>Curved talons that weigh next to nothing and strike as often as you can swing.</source>
        <translation>Garras curvas que casi no pesan y golpean tan a menudo como las blandas.</translation>
    </message>
    <message>
        <source>Cyclops Arms</source>
        <translation>Brazos Cíclope</translation>
    </message>
    <message>
        <source>Cyclops Core</source>
        <translation>Núcleo Cíclope</translation>
    </message>
    <message>
        <source>Cyclops Head</source>
        <translation>Cabeza Cíclope</translation>
    </message>
    <message>
        <source>Cyclops Legs</source>
        <translation>Piernas Cíclope</translation>
    </message>
    <message>
        <source>Deadly at the tip of a fast swing, a butter knife at rest. Pair it with a quick chip.</source>
        <translation>Mortal en la punta de un golpe rápido, un cuchillo de mantequilla en reposo. Combínalo con un chip rápido.</translation>
    </message>
    <message>
        <source>Defanged</source>
        <translation>Sin colmillos</translation>
    </message>
    <message>
        <source>Defeat Bumblebee in the story.</source>
        <translation>Vence a Bumblebee en la historia.</translation>
    </message>
    <message>
        <source>Defeat Garuda in the story.</source>
        <translation>Vence a Garuda en la historia.</translation>
    </message>
    <message>
        <source>Defeat Orca in the story.</source>
        <translation>Vence a Orca en la historia.</translation>
    </message>
    <message>
        <source>Defeat Ronin in the story.</source>
        <translation>Vence a Ronin en la historia.</translation>
    </message>
    <message>
        <source>Defeat Viper in the story.</source>
        <translation>Vence a Viper en la historia.</translation>
    </message>
    <message>
        <source>Defeat the Champion and take the title.</source>
        <translation>Vence al campeón y quédate con el título.</translation>
    </message>
    <message>
        <source>Defend an underground title 555 times</source>
        <translation>Defiende un título subterráneo 555 veces</translation>
    </message>
    <message>
        <source>Dingo Arms</source>
        <translation>Brazos Dingo</translation>
    </message>
    <message>
        <source>Dingo Core</source>
        <translation>Núcleo Dingo</translation>
    </message>
    <message>
        <source>Dingo Head</source>
        <translation>Cabeza Dingo</translation>
    </message>
    <message>
        <source>Dingo Legs</source>
        <translation>Piernas Dingo</translation>
    </message>
    <message>
        <source>Dozer Arms</source>
        <translation>Brazos Dozer</translation>
    </message>
    <message>
        <source>Dozer Core</source>
        <translation>Núcleo Dozer</translation>
    </message>
    <message>
        <source>Dozer Head</source>
        <translation>Cabeza Dozer</translation>
    </message>
    <message>
        <source>Dozer Treads</source>
        <translation>Orugas Dozer</translation>
    </message>
    <message>
        <source>Draws a line of fire, and the line stays.</source>
        <translation>Traza una línea de fuego, y la línea se queda.</translation>
    </message>
    <message>
        <source>Draws back overhead and casts the weapon down on the foe.</source>
        <translation>Echa el arma por encima de la cabeza y la descarga sobre el rival.</translation>
    </message>
    <message>
        <source>Dual Missile</source>
        <translation>Misil doble</translation>
    </message>
    <message>
        <source>Dug up from under the first arena. Nobody knows what used to carry it.</source>
        <translation>Desenterrada bajo la primera arena. Nadie sabe qué la llevaba.</translation>
    </message>
    <message>
        <source>Each forearm is a sandbag&apos;s worth of plate, and the core pays for it.</source>
        <translation>Cada antebrazo es un saco terrero de blindaje, y el núcleo lo paga.</translation>
    </message>
    <message>
        <source>Each hit leaves a little more frost in the joints. Keep them coming.</source>
        <translation>Cada golpe deja algo más de escarcha en las articulaciones. Sigue así.</translation>
    </message>
    <message>
        <source>Ember Katana</source>
        <translation>Katana de brasa</translation>
    </message>
    <message>
        <source>Ember Missile</source>
        <translation>Misil de brasa</translation>
    </message>
    <message>
        <source>Ember Shield</source>
        <translation>Escudo de brasa</translation>
    </message>
    <message>
        <source>Enormous power from no source anyone has found. It breaks like glass.</source>
        <translation>Una potencia enorme de una fuente que nadie ha encontrado. Se rompe como el cristal.</translation>
    </message>
    <message>
        <source>Every tooth is live. Hold it on target and watch the charge build.</source>
        <translation>Cada diente está electrificado. Mantenla sobre el blanco y mira cómo sube la carga.</translation>
    </message>
    <message>
        <source>Fans the left arm across the front and leaves the right free to shoot.</source>
        <translation>Abanica el brazo izquierdo por delante y deja libre el derecho para disparar.</translation>
    </message>
    <message>
        <source>Feather Blade</source>
        <translation>Hoja pluma</translation>
    </message>
    <message>
        <source>Feathered alloy, as strong as steel at half the weight, and hungry.</source>
        <translation>Aleación emplumada, tan fuerte como el acero con la mitad de peso, y hambrienta.</translation>
    </message>
    <message>
        <source>Featherweight</source>
        <translation>Peso pluma</translation>
    </message>
    <message>
        <source>Finish the training and send your first robot into the arena.</source>
        <translation>Termina el entrenamiento y envía tu primer robot a la arena.</translation>
    </message>
    <message>
        <source>Fire Rocket</source>
        <translation>Cohete de fuego</translation>
    </message>
    <message>
        <source>First the flash, then the bang, then the long lie down.</source>
        <translation>Primero el destello, luego el estruendo, luego la larga siesta.</translation>
    </message>
    <message>
        <source>First to the fight, and first out of it when something lands.</source>
        <translation>El primero en llegar al combate, y el primero en salir cuando algo cae.</translation>
    </message>
    <message>
        <source>Flamethrower</source>
        <translation>Lanzallamas</translation>
    </message>
    <message>
        <source>Flanged, ugly and very hard to argue with.</source>
        <translation>Con bridas, feo y muy difícil de rebatir.</translation>
    </message>
    <message>
        <source>Forecast for the far side of the arena: hail, the size of engine blocks.</source>
        <translation>Previsión para el otro lado de la arena: granizo del tamaño de bloques de motor.</translation>
    </message>
    <message>
        <source>Forgehand</source>
        <translation>Mano de forja</translation>
    </message>
    <message>
        <source>Found in crates from the start</source>
        <translation>En cajas desde el principio</translation>
    </message>
    <message>
        <source>Free, always loaded and better than nothing. Only just.</source>
        <translation>Gratis, siempre cargado y mejor que nada. Por poco.</translation>
    </message>
    <message>
        <source>Freeze Bomb</source>
        <translation>Bomba de escarcha</translation>
    </message>
    <message>
        <source>Frost Twin Spear</source>
        <translation>Doble lanza de escarcha</translation>
    </message>
    <message>
        <source>Furnace Broadsword</source>
        <translation>Mandoble de horno</translation>
    </message>
    <message>
        <source>Fuse parts 1,000 times.</source>
        <translation>Fusiona piezas 1,000 veces.</translation>
    </message>
    <message>
        <source>Fuse parts 300 times.</source>
        <translation>Fusiona piezas 300 veces.</translation>
    </message>
    <message>
        <source>Fuse parts 50 times.</source>
        <translation>Fusiona piezas 50 veces.</translation>
    </message>
    <message>
        <source>Fusion Master</source>
        <translation>Maestro de la fusión</translation>
    </message>
    <message>
        <source>Garuda Arms</source>
        <translation>Brazos Garuda</translation>
    </message>
    <message>
        <source>Garuda Core</source>
        <translation>Núcleo Garuda</translation>
    </message>
    <message>
        <source>Garuda Head</source>
        <translation>Cabeza Garuda</translation>
    </message>
    <message>
        <source>Garuda Legs</source>
        <translation>Piernas Garuda</translation>
    </message>
    <message>
        <source>Gatling Gun</source>
        <translation>Ametralladora Gatling</translation>
    </message>
    <message>
        <source>Gauntlets that take a king&apos;s share of the power and earn it.</source>
        <translation>Guanteletes que se quedan con una parte real de la energía, y se la ganan.</translation>
    </message>
    <message>
        <source>Giga Blade</source>
        <translation>Gigahoja</translation>
    </message>
    <message>
        <source>Giga Cannon</source>
        <translation>Gigacañón</translation>
    </message>
    <message>
        <source>Glacier Broadsword</source>
        <translation>Mandoble glaciar</translation>
    </message>
    <message>
        <source>Good at nothing in particular and bad at nothing at all.</source>
        <translation>No destaca en nada y no falla en nada.</translation>
    </message>
    <message>
        <source>Graceful in the water. On land, simply very hard to move.</source>
        <translation>Elegantes en el agua. En tierra, simplemente muy difíciles de mover.</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>Gran maestro</translation>
    </message>
    <message>
        <source>Great Cleaver</source>
        <translation>Gran cuchilla</translation>
    </message>
    <message>
        <source>Ground from a bulldozer blade. Slow to come round, hard to ignore.</source>
        <translation>Tallada de una pala de excavadora. Lenta al girar, imposible de ignorar.</translation>
    </message>
    <message>
        <source>Gun cradles that take any recoil without a tremor.</source>
        <translation>Soportes de cañón que aguantan cualquier retroceso sin temblar.</translation>
    </message>
    <message>
        <source>Hail Mortar</source>
        <translation>Mortero de granizo</translation>
    </message>
    <message>
        <source>Hardly any armour, but quick enough to juggle three attack chips.</source>
        <translation>Casi sin armadura, pero lo bastante rápida para hacer malabares con tres chips de ataque.</translation>
    </message>
    <message>
        <source>Heat Knife</source>
        <translation>Cuchillo térmico</translation>
    </message>
    <message>
        <source>Holds both arms level and steady. Made for guns, wasted on swords.</source>
        <translation>Mantiene los dos brazos nivelados y firmes. Hecha para cañones, desperdiciada en espadas.</translation>
    </message>
    <message>
        <source>Hollow struts that leave nearly all the power for the weapons.</source>
        <translation>Puntales huecos que dejan casi toda la energía para las armas.</translation>
    </message>
    <message>
        <source>Honeybee Arms</source>
        <translation>Brazos Honeybee</translation>
    </message>
    <message>
        <source>Honeybee Core</source>
        <translation>Núcleo Honeybee</translation>
    </message>
    <message>
        <source>Honeybee Head</source>
        <translation>Cabeza Honeybee</translation>
    </message>
    <message>
        <source>Honeybee Legs</source>
        <translation>Piernas Honeybee</translation>
    </message>
    <message>
        <source>Hornet Pod</source>
        <translation>Nido de avispones</translation>
    </message>
    <message>
        <source>Hot Streak</source>
        <translation>Racha ardiente</translation>
    </message>
    <message>
        <source>Hoverbot</source>
        <translation>Hoverbot</translation>
    </message>
    <message>
        <source>Hydraulic rams rated for bedrock.</source>
        <translation>Cilindros hidráulicos homologados para roca madre.</translation>
    </message>
    <message>
        <source>Ice Pike</source>
        <translation>Pica de hielo</translation>
    </message>
    <message>
        <source>Inferno Booster</source>
        <translation>Propulsor infernal</translation>
    </message>
    <message>
        <source>Instant crates and a Legendary crate</source>
        <translation>Cajas instantáneas y una caja legendaria</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>Cajas instantáneas</translation>
    </message>
    <message>
        <source>Instant crates, half price</source>
        <translation>Cajas instantáneas a mitad de precio</translation>
    </message>
    <message>
        <source>Iron hooves that carry a heavy load on little power.</source>
        <translation>Cascos de hierro que llevan mucha carga con poca energía.</translation>
    </message>
    <message>
        <source>It has no knockback at all, so the target stays right where the drill wants it.</source>
        <translation>No tiene retroceso alguno, así que el blanco se queda justo donde el taladro lo quiere.</translation>
    </message>
    <message>
        <source>It hums with far more power than so small a body should hold.</source>
        <translation>Zumba con mucha más energía de la que un cuerpo tan pequeño debería contener.</translation>
    </message>
    <message>
        <source>Jet Burner</source>
        <translation>Quemador a reacción</translation>
    </message>
    <message>
        <source>Junkyard King</source>
        <translation>Rey del desguace</translation>
    </message>
    <message>
        <source>Kabuto Arms</source>
        <translation>Brazos Kabuto</translation>
    </message>
    <message>
        <source>Kabuto Core</source>
        <translation>Núcleo Kabuto</translation>
    </message>
    <message>
        <source>Kabuto Head</source>
        <translation>Cabeza Kabuto</translation>
    </message>
    <message>
        <source>Kabuto Legs</source>
        <translation>Piernas Kabuto</translation>
    </message>
    <message>
        <source>Katana</source>
        <translation>Katana</translation>
    </message>
    <message>
        <source>Kickstart Career</source>
        <translation>Carrera en marcha</translation>
    </message>
    <message>
        <source>Knight&apos;s Shield</source>
        <translation>Escudo de caballero</translation>
    </message>
    <message>
        <source>Knight&apos;s Sword</source>
        <translation>Espada de caballero</translation>
    </message>
    <message>
        <source>Layered like a beetle&apos;s wing case, and about as easy to open.</source>
        <translation>En capas como el ala de un escarabajo, e igual de fácil de abrir.</translation>
    </message>
    <message>
        <source>Lead boots that ask for very little.</source>
        <translation>Botas de plomo que piden muy poco.</translation>
    </message>
    <message>
        <source>Lean muscle under a thick grey coat of plate.</source>
        <translation>Músculo magro bajo un grueso abrigo gris de blindaje.</translation>
    </message>
    <message>
        <source>Left the forge years ago and still has not cooled.</source>
        <translation>Salió de la forja hace años y todavía no se ha enfriado.</translation>
    </message>
    <message>
        <source>Left, right, left, right. Weapons that recover quickly keep the beat.</source>
        <translation>Izquierda, derecha, izquierda, derecha. Las armas que se recuperan rápido llevan el ritmo.</translation>
    </message>
    <message>
        <source>Less a sword than a sharpened bridge. Only great champions get to lift it.</source>
        <translation>Más que una espada, un puente afilado. Solo los grandes campeones pueden levantarla.</translation>
    </message>
    <message>
        <source>Liftoff</source>
        <translation>Despegue</translation>
    </message>
    <message>
        <source>Light missiles with a hot filling. They top up a fire from any distance.</source>
        <translation>Misiles ligeros con relleno ardiente. Avivan un fuego desde cualquier distancia.</translation>
    </message>
    <message>
        <source>Light, honest steel that keeps getting better as it levels.</source>
        <translation>Acero ligero y honrado que mejora con cada nivel.</translation>
    </message>
    <message>
        <source>Lion Shield</source>
        <translation>Escudo de león</translation>
    </message>
    <message>
        <source>Lobs a heavy shell at anyone who keeps their distance. Sails over those who don&apos;t.</source>
        <translation>Lanza un proyectil pesado a quien mantenga la distancia. Pasa por encima de quien no lo hace.</translation>
    </message>
    <message>
        <source>Made for putting fires out, then badly misunderstood.</source>
        <translation>Hecho para apagar incendios, y luego muy malinterpretado.</translation>
    </message>
    <message>
        <source>Made to tear up old roads. Heavy enough to grind without a swing.</source>
        <translation>Hecha para levantar carreteras viejas. Tan pesada que tritura sin impulso.</translation>
    </message>
    <message>
        <source>Magnetic Coil</source>
        <translation>Bobina magnética</translation>
    </message>
    <message>
        <source>Mauler Mace</source>
        <translation>Maza del matón</translation>
    </message>
    <message>
        <source>Megavolt Beam</source>
        <translation>Rayo megavoltio</translation>
    </message>
    <message>
        <source>Meltdown</source>
        <translation>Fusión del núcleo</translation>
    </message>
    <message>
        <source>Mining Drill</source>
        <translation>Taladro minero</translation>
    </message>
    <message>
        <source>Minotaur Arms</source>
        <translation>Brazos Minotauro</translation>
    </message>
    <message>
        <source>Minotaur Core</source>
        <translation>Núcleo Minotauro</translation>
    </message>
    <message>
        <source>Minotaur Head</source>
        <translation>Cabeza Minotauro</translation>
    </message>
    <message>
        <source>Minotaur Legs</source>
        <translation>Piernas Minotauro</translation>
    </message>
    <message>
        <source>Moonlight Blade</source>
        <translation>Hoja de luna</translation>
    </message>
    <message>
        <source>More afterburner than leg.</source>
        <translation>Más postquemador que pierna.</translation>
    </message>
    <message>
        <source>Morning Star</source>
        <translation>Lucero del alba</translation>
    </message>
    <message>
        <source>Mortar</source>
        <translation>Mortero</translation>
    </message>
    <message>
        <source>Mostly horn and bone, with one thought in the middle.</source>
        <translation>Sobre todo cuerno y hueso, con una sola idea en medio.</translation>
    </message>
    <message>
        <source>Mother Lode</source>
        <translation>Filón</translation>
    </message>
    <message>
        <source>New Champion</source>
        <translation>Nuevo campeón</translation>
    </message>
    <message>
        <source>No Arms</source>
        <translation>Sin brazos</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>Sin núcleo</translation>
    </message>
    <message>
        <source>No Head</source>
        <translation>Sin cabeza</translation>
    </message>
    <message>
        <source>No Legs</source>
        <translation>Sin piernas</translation>
    </message>
    <message>
        <source>No Thought Required</source>
        <translation>Sin pensarlo</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>Sin anuncios</translation>
    </message>
    <message>
        <source>Nothing runs without a core.</source>
        <translation>Nada funciona sin núcleo.</translation>
    </message>
    <message>
        <source>Oath Arc Missile</source>
        <translation>Misil de arco Oath</translation>
    </message>
    <message>
        <source>Oath Flamethrower</source>
        <translation>Lanzallamas Oath</translation>
    </message>
    <message>
        <source>Oath Missile Cannon</source>
        <translation>Cañón lanzamisiles Oath</translation>
    </message>
    <message>
        <source>Once a second, something comes off.</source>
        <translation>Una vez por segundo, algo sale volando.</translation>
    </message>
    <message>
        <source>One fast diagonal cut. The lighter the blade, the better it goes.</source>
        <translation>Un corte diagonal rápido. Cuanto más ligera la hoja, mejor entra.</translation>
    </message>
    <message>
        <source>One fat rocket at a time. Both robots feel it.</source>
        <translation>Un cohete gordo cada vez. Los dos robots lo notan.</translation>
    </message>
    <message>
        <source>One porthole, one plan, and glass a hand thick.</source>
        <translation>Un ojo de buey, un plan y un cristal de un palmo de grosor.</translation>
    </message>
    <message>
        <source>One side dents, the other punctures. Swing first and choose later.</source>
        <translation>Un lado abolla, el otro perfora. Golpea primero y elige después.</translation>
    </message>
    <message>
        <source>Open a Super crate.</source>
        <translation>Abre una supercaja.</translation>
    </message>
    <message>
        <source>Open a giant Legendary crate.</source>
        <translation>Abre una caja legendaria gigante.</translation>
    </message>
    <message>
        <source>Open a giant Super crate.</source>
        <translation>Abre una supercaja gigante.</translation>
    </message>
    <message>
        <source>Opens both arms wide and snaps them shut on whatever is between.</source>
        <translation>Abre los dos brazos de par en par y los cierra sobre lo que haya en medio.</translation>
    </message>
    <message>
        <source>Orca Arms</source>
        <translation>Brazos Orca</translation>
    </message>
    <message>
        <source>Orca Core</source>
        <translation>Núcleo Orca</translation>
    </message>
    <message>
        <source>Orca Head</source>
        <translation>Cabeza Orca</translation>
    </message>
    <message>
        <source>Orca Legs</source>
        <translation>Piernas Orca</translation>
    </message>
    <message>
        <source>Overpowered</source>
        <translation>Superpoderoso</translation>
    </message>
    <message>
        <source>Parts Depot</source>
        <translation>Almacén de piezas</translation>
    </message>
    <message>
        <source>Patched together from three other heads, and it remembers all their tricks.</source>
        <translation>Remendada con otras tres cabezas, y recuerda todos sus trucos.</translation>
    </message>
    <message>
        <source>Pin Laser</source>
        <translation>Láser aguja</translation>
    </message>
    <message>
        <source>Pulse Cannon</source>
        <translation>Cañón de pulsos</translation>
    </message>
    <message>
        <source>Quick Work</source>
        <translation>Trabajo rápido</translation>
    </message>
    <message>
        <source>Rail Cannon</source>
        <translation>Cañón de riel</translation>
    </message>
    <message>
        <source>Rains warheads on the middle distance with great ceremony.</source>
        <translation>Hace llover cabezas explosivas sobre la media distancia con gran ceremonia.</translation>
    </message>
    <message>
        <source>Raises both hands high and brings them down. Made for heavy heads of steel.</source>
        <translation>Alza las dos manos y las deja caer. Hecha para pesadas cabezas de acero.</translation>
    </message>
    <message>
        <source>Ravager</source>
        <translation>Devastador</translation>
    </message>
    <message>
        <source>Reach championship tier 555</source>
        <translation>Alcanza el nivel 555 del campeonato</translation>
    </message>
    <message>
        <source>Reach mastery level 3.</source>
        <translation>Alcanza el nivel de maestría 3.</translation>
    </message>
    <message>
        <source>Reach the legend rank of the underground league</source>
        <translation>Alcanza el rango de leyenda de la liga subterránea</translation>
    </message>
    <message>
        <source>Reach underground league rank 555</source>
        <translation>Alcanza el rango 555 de la liga subterránea</translation>
    </message>
    <message>
        <source>Reaches out as far as the joints allow. Keeps a foe at the end of a spear.</source>
        <translation>Se estira hasta donde lo permiten las articulaciones. Mantiene al rival al extremo de una lanza.</translation>
    </message>
    <message>
        <source>Red Hot</source>
        <translation>Al rojo vivo</translation>
    </message>
    <message>
        <source>Reincarnate 555 times</source>
        <translation>Reencarna 555 veces</translation>
    </message>
    <message>
        <source>Reincarnate once</source>
        <translation>Reencarna una vez</translation>
    </message>
    <message>
        <source>Reset your progress for your first mastery level.</source>
        <translation>Reinicia tu progreso para tu primer nivel de maestría.</translation>
    </message>
    <message>
        <source>Retired from the arenas</source>
        <translation>Retirado de las arenas</translation>
    </message>
    <message>
        <source>Rocket Man</source>
        <translation>Hombre cohete</translation>
    </message>
    <message>
        <source>Rocket Tube</source>
        <translation>Tubo lanzacohetes</translation>
    </message>
    <message>
        <source>Ronin Arms</source>
        <translation>Brazos Ronin</translation>
    </message>
    <message>
        <source>Ronin Core</source>
        <translation>Núcleo Ronin</translation>
    </message>
    <message>
        <source>Ronin Head</source>
        <translation>Cabeza Ronin</translation>
    </message>
    <message>
        <source>Ronin Legs</source>
        <translation>Piernas Ronin</translation>
    </message>
    <message>
        <source>Runs on sand, spite and whatever was left in the tank.</source>
        <translation>Funciona con arena, rencor y lo que quedara en el depósito.</translation>
    </message>
    <message>
        <source>Runs on something green that no mechanic will touch.</source>
        <translation>Funciona con algo verde que ningún mecánico quiere tocar.</translation>
    </message>
    <message>
        <source>Salvage claws, heavy but made to work all day on one charge.</source>
        <translation>Garras de rescate, pesadas pero hechas para trabajar todo el día con una carga.</translation>
    </message>
    <message>
        <source>Sawdust</source>
        <translation>Serrín</translation>
    </message>
    <message>
        <source>Sawmill</source>
        <translation>Aserradero</translation>
    </message>
    <message>
        <source>Scaled and supple. Heavy armour at middle weight, for a price in power.</source>
        <translation>Escamosa y flexible. Armadura pesada con peso medio, a cambio de energía.</translation>
    </message>
    <message>
        <source>Scoops low with both hands and keeps the pressure on. Suits drills and saws.</source>
        <translation>Barre bajo con ambas manos y mantiene la presión. Va bien con taladros y sierras.</translation>
    </message>
    <message>
        <source>Scrap Axe</source>
        <translation>Hacha de chatarra</translation>
    </message>
    <message>
        <source>Scrap Hoarder</source>
        <translation>Acaparador de chatarra</translation>
    </message>
    <message>
        <source>Scrap that has learned to get by on almost nothing.</source>
        <translation>Chatarra que ha aprendido a vivir con casi nada.</translation>
    </message>
    <message>
        <source>Sharp ears, sharp teeth and three ways to bring down prey.</source>
        <translation>Oídos finos, dientes afilados y tres formas de abatir a su presa.</translation>
    </message>
    <message>
        <source>Shaves armour into snow and slows the owner&apos;s escape.</source>
        <translation>Cepilla la armadura hasta hacerla nieve y frena la huida de su dueño.</translation>
    </message>
    <message>
        <source>Shock Spike</source>
        <translation>Púa de descarga</translation>
    </message>
    <message>
        <source>Short reach, long memory: whatever it licks keeps burning.</source>
        <translation>Poco alcance, mucha memoria: lo que lame sigue ardiendo.</translation>
    </message>
    <message>
        <source>Shoulders made for going through a maze the short way.</source>
        <translation>Hombros hechos para cruzar un laberinto por el camino corto.</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>Trituradora</translation>
    </message>
    <message>
        <source>Site treads. Slow as a Monday, and nothing on earth shifts them.</source>
        <translation>Orugas de obra. Lentas como un lunes, y nada en el mundo las mueve.</translation>
    </message>
    <message>
        <source>Six barrels and no patience. The closer you stand, the fewer it wastes.</source>
        <translation>Seis cañones y ninguna paciencia. Cuanto más cerca estés, menos desperdicia.</translation>
    </message>
    <message>
        <source>Sky Warden Arms</source>
        <translation>Brazos Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Core</source>
        <translation>Núcleo Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Head</source>
        <translation>Cabeza Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Treads</source>
        <translation>Orugas Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>Small missiles, small appetite. A steady sting for any spare shoulder.</source>
        <translation>Misiles pequeños, poco apetito. Un picotazo constante para cualquier hombro libre.</translation>
    </message>
    <message>
        <source>So light that it only cuts at full speed. No weapon gains more from a level.</source>
        <translation>Tan ligera que solo corta a toda velocidad. Ningún arma gana más al subir de nivel.</translation>
    </message>
    <message>
        <source>Someone looked at the wrecking ball and thought it too friendly.</source>
        <translation>Alguien miró la bola de demolición y la encontró demasiado simpática.</translation>
    </message>
    <message>
        <source>Sonic Blaster</source>
        <translation>Blaster sónico</translation>
    </message>
    <message>
        <source>Spectre Arms</source>
        <translation>Brazos Spectre</translation>
    </message>
    <message>
        <source>Spectre Core</source>
        <translation>Núcleo Spectre</translation>
    </message>
    <message>
        <source>Spectre Head</source>
        <translation>Cabeza Spectre</translation>
    </message>
    <message>
        <source>Spectre Legs</source>
        <translation>Piernas Spectre</translation>
    </message>
    <message>
        <source>Spike Ball</source>
        <translation>Bola de pinchos</translation>
    </message>
    <message>
        <source>Spike Roller</source>
        <translation>Rodillo de pinchos</translation>
    </message>
    <message>
        <source>Spiked Warhammer</source>
        <translation>Martillo de guerra con pinchos</translation>
    </message>
    <message>
        <source>Spins the whole body with arms out, hitting in front and behind.</source>
        <translation>Gira todo el cuerpo con los brazos abiertos, golpeando delante y detrás.</translation>
    </message>
    <message>
        <source>Sprays a freezing mist at close range until the other robot stops complaining.</source>
        <translation>Rocía una niebla helada a quemarropa hasta que el otro robot deja de quejarse.</translation>
    </message>
    <message>
        <source>Sprinter Arms</source>
        <translation>Brazos Sprinter</translation>
    </message>
    <message>
        <source>Sprinter Core</source>
        <translation>Núcleo Sprinter</translation>
    </message>
    <message>
        <source>Sprinter Head</source>
        <translation>Cabeza Sprinter</translation>
    </message>
    <message>
        <source>Sprinter Legs</source>
        <translation>Piernas Sprinter</translation>
    </message>
    <message>
        <source>Standard issue: a sound helmet with room for two attack chips.</source>
        <translation>De reglamento: un casco sólido con sitio para dos chips de ataque.</translation>
    </message>
    <message>
        <source>Star Blade</source>
        <translation>Hoja estelar</translation>
    </message>
    <message>
        <source>Storm Broadsword</source>
        <translation>Mandoble de tormenta</translation>
    </message>
    <message>
        <source>Super Heavyweight</source>
        <translation>Superpesado</translation>
    </message>
    <message>
        <source>Super Unboxing</source>
        <translation>Superdesembalaje</translation>
    </message>
    <message>
        <source>Swallows shots until its field gives out. No help whatever against an axe.</source>
        <translation>Se traga los disparos hasta que su campo cede. No sirve de nada contra un hacha.</translation>
    </message>
    <message>
        <source>Swatted</source>
        <translation>Aplastado</translation>
    </message>
    <message>
        <source>Sweeps both arms to and fro, so there is no gap to step into.</source>
        <translation>Barre los dos brazos de un lado a otro, sin dejar hueco por el que colarse.</translation>
    </message>
    <message>
        <source>Swept back for speed, with the fuel bill to match.</source>
        <translation>Aerodinámica para la velocidad, con la factura de combustible a juego.</translation>
    </message>
    <message>
        <source>Sworn never to go out. It reaches further than the common kind.</source>
        <translation>Juró no apagarse nunca. Llega más lejos que los modelos corrientes.</translation>
    </message>
    <message>
        <source>Takes its time, then settles the argument. Light robots should expect to travel.</source>
        <translation>Se toma su tiempo y luego zanja la discusión. Los robots ligeros pueden ir haciendo las maletas.</translation>
    </message>
    <message>
        <source>Talons that barely touch the floor, as long as the core can feed them.</source>
        <translation>Garras que apenas rozan el suelo, mientras el núcleo pueda alimentarlas.</translation>
    </message>
    <message>
        <source>Tempest Hammer</source>
        <translation>Martillo de tempestad</translation>
    </message>
    <message>
        <source>The blast is only the first half of the bill.</source>
        <translation>La explosión es solo la primera mitad de la factura.</translation>
    </message>
    <message>
        <source>The crest is not decoration. Foes wear its print for days.</source>
        <translation>La cresta no es decoración. Los rivales llevan su marca durante días.</translation>
    </message>
    <message>
        <source>The current jumps between its two edges, by way of whoever is in between.</source>
        <translation>La corriente salta entre sus dos filos, pasando por quien esté en medio.</translation>
    </message>
    <message>
        <source>The first thing a newcomer sees underground, and often the last that day.</source>
        <translation>Lo primero que ve un recién llegado bajo tierra, y a menudo lo último de ese día.</translation>
    </message>
    <message>
        <source>The great horn has never been so much as chipped.</source>
        <translation>El gran cuerno nunca ha sufrido ni un rasguño.</translation>
    </message>
    <message>
        <source>The hood takes the blows while three attacks wait coiled inside.</source>
        <translation>La capucha aguanta los golpes mientras tres ataques esperan enroscados dentro.</translation>
    </message>
    <message>
        <source>The length of a sword with the manners of a saw.</source>
        <translation>El largo de una espada con los modales de una sierra.</translation>
    </message>
    <message>
        <source>The mightiest reactor ever sworn in, and among the heaviest.</source>
        <translation>El reactor más poderoso jamás jurado, y de los más pesados.</translation>
    </message>
    <message>
        <source>The power plant of a siege battery, with the armour still on.</source>
        <translation>La planta de energía de una batería de asedio, con la armadura puesta.</translation>
    </message>
    <message>
        <source>The reactor every pilot learns on. Powers two or three modest weapons.</source>
        <translation>El reactor con el que aprende todo piloto. Alimenta dos o tres armas modestas.</translation>
    </message>
    <message>
        <source>The slug arrives before the bang. Issued to legends only.</source>
        <translation>La bala llega antes que el estruendo. Solo para leyendas.</translation>
    </message>
    <message>
        <source>The stadium lights dim while it charges. Too fast to dodge.</source>
        <translation>Las luces del estadio bajan mientras carga. Demasiado rápido para esquivarlo.</translation>
    </message>
    <message>
        <source>The whole blade is one capacitor. Do not lean it against anything.</source>
        <translation>Toda la hoja es un condensador. No la apoyes en nada.</translation>
    </message>
    <message>
        <source>There may be nothing under the hood, but it knows three ways to hurt you.</source>
        <translation>Puede que no haya nada bajo el capó, pero conoce tres formas de hacerte daño.</translation>
    </message>
    <message>
        <source>They crossed the desert on one battery and are ready to go back.</source>
        <translation>Cruzaron el desierto con una sola batería y están listas para volver.</translation>
    </message>
    <message>
        <source>They draw no energy whatever. It is best not to ask.</source>
        <translation>No consumen nada de energía. Mejor no preguntar.</translation>
    </message>
    <message>
        <source>They drift along for free, and a stiff breeze moves them.</source>
        <translation>Flotan gratis, y una brisa fuerte las mueve.</translation>
    </message>
    <message>
        <source>They plant themselves and stay planted, whatever hits them.</source>
        <translation>Se plantan y se quedan plantadas, les golpee lo que les golpee.</translation>
    </message>
    <message>
        <source>They sip energy like nectar. Spend the rest on a sting.</source>
        <translation>Beben energía como néctar. Guarda el resto para el aguijón.</translation>
    </message>
    <message>
        <source>They slide into range with more plate than they seem to carry.</source>
        <translation>Se deslizan a distancia de golpe con más blindaje del que aparentan.</translation>
    </message>
    <message>
        <source>Thick walls round a big furnace. Hard to push, and in no hurry.</source>
        <translation>Paredes gruesas alrededor de un gran horno. Difícil de empujar, y nunca tiene prisa.</translation>
    </message>
    <message>
        <source>Third licensed robot</source>
        <translation>Tercer robot con licencia</translation>
    </message>
    <message>
        <source>Three sword forms are stored under the brim of that hat.</source>
        <translation>Bajo el ala de ese sombrero se guardan tres formas de espada.</translation>
    </message>
    <message>
        <source>Throws a charge both ways at once, so jumping over you is no escape.</source>
        <translation>Lanza una carga en ambas direcciones a la vez, así que saltarte por encima no sirve.</translation>
    </message>
    <message>
        <source>Thunder Twin Blade</source>
        <translation>Doble hoja trueno</translation>
    </message>
    <message>
        <source>Thunderblade</source>
        <translation>Hoja trueno</translation>
    </message>
    <message>
        <source>Tiny, thrifty and white hot. You will have to get very close.</source>
        <translation>Diminuto, ahorrador y al rojo blanco. Tendrás que acercarte mucho.</translation>
    </message>
    <message>
        <source>Total Domination</source>
        <translation>Dominio total</translation>
    </message>
    <message>
        <source>Tough, tireless and light. Nothing outruns them for long.</source>
        <translation>Duras, incansables y ligeras. Nada las deja atrás mucho tiempo.</translation>
    </message>
    <message>
        <source>Trooper Arms</source>
        <translation>Brazos Soldado</translation>
    </message>
    <message>
        <source>Trooper Core</source>
        <translation>Núcleo Soldado</translation>
    </message>
    <message>
        <source>Trooper Head</source>
        <translation>Cabeza Soldado</translation>
    </message>
    <message>
        <source>Trooper Legs</source>
        <translation>Piernas Soldado</translation>
    </message>
    <message>
        <source>Twin Siege Cannon</source>
        <translation>Doble cañón de asedio</translation>
    </message>
    <message>
        <source>Two barrels, one trigger. Best fired from a robot too heavy to notice.</source>
        <translation>Dos cañones, un gatillo. Mejor dispararlo desde un robot demasiado pesado para notarlo.</translation>
    </message>
    <message>
        <source>Two icy points, twice the chance of finding a joint.</source>
        <translation>Dos puntas heladas, el doble de opciones de dar con una articulación.</translation>
    </message>
    <message>
        <source>Two rails take turns, so there is always one on the way.</source>
        <translation>Dos rieles se turnan, así que siempre hay uno en camino.</translation>
    </message>
    <message>
        <source>Ultimate Machine</source>
        <translation>Máquina definitiva</translation>
    </message>
    <message>
        <source>Viper Arms</source>
        <translation>Brazos Viper</translation>
    </message>
    <message>
        <source>Viper Core</source>
        <translation>Núcleo Viper</translation>
    </message>
    <message>
        <source>Viper Head</source>
        <translation>Cabeza Viper</translation>
    </message>
    <message>
        <source>Viper Legs</source>
        <translation>Piernas Viper</translation>
    </message>
    <message>
        <source>Volt Chainsaw</source>
        <translation>Motosierra voltio</translation>
    </message>
    <message>
        <source>Warden Chainsword</source>
        <translation>Espada sierra Warden</translation>
    </message>
    <message>
        <source>Warden Machine Gun</source>
        <translation>Ametralladora Warden</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>Soldador</translation>
    </message>
    <message>
        <source>Whirls the arms like a windmill. Light blades love the speed.</source>
        <translation>Hace girar los brazos como un molino. A las hojas ligeras les encanta la velocidad.</translation>
    </message>
    <message>
        <source>Why aim one missile when you can send all of them?</source>
        <translation>¿Para qué apuntar con un misil si puedes mandarlos todos?</translation>
    </message>
    <message>
        <source>Wide, heavy and so cold that the cut freezes shut behind it.</source>
        <translation>Ancha, pesada y tan fría que el corte se congela tras ella.</translation>
    </message>
    <message>
        <source>Win 1,000 fights with an Ultimate robot.</source>
        <translation>Gana 1,000 combates con un robot definitivo.</translation>
    </message>
    <message>
        <source>Win 10 championship fights outright.</source>
        <translation>Gana 10 combates de campeonato por dominio.</translation>
    </message>
    <message>
        <source>Win 10 fights after losing both arms.</source>
        <translation>Gana 10 combates tras perder los dos brazos.</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your head.</source>
        <translation>Gana 100 combates tras perder la cabeza.</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your legs.</source>
        <translation>Gana 100 combates tras perder las piernas.</translation>
    </message>
    <message>
        <source>Win 100 fights after your opponent hit the saw blades.</source>
        <translation>Gana 100 combates después de que tu rival choque con las sierras.</translation>
    </message>
    <message>
        <source>Win 100 fights with a heavyweight robot.</source>
        <translation>Gana 100 combates con un robot de peso pesado.</translation>
    </message>
    <message>
        <source>Win 100 fights with a lightweight robot.</source>
        <translation>Gana 100 combates con un robot de peso ligero.</translation>
    </message>
    <message>
        <source>Win 16 fights in a row.</source>
        <translation>Gana 16 combates seguidos.</translation>
    </message>
    <message>
        <source>Win 20 championship fights outright.</source>
        <translation>Gana 20 combates de campeonato por dominio.</translation>
    </message>
    <message>
        <source>Win 20 fights after your opponent hit the saw blades.</source>
        <translation>Gana 20 combates después de que tu rival choque con las sierras.</translation>
    </message>
    <message>
        <source>Win 3 championship fights outright.</source>
        <translation>Gana 3 combates de campeonato por dominio.</translation>
    </message>
    <message>
        <source>Win 300 fights after your opponent hit the saw blades.</source>
        <translation>Gana 300 combates después de que tu rival choque con las sierras.</translation>
    </message>
    <message>
        <source>Win 4 fights in a row.</source>
        <translation>Gana 4 combates seguidos.</translation>
    </message>
    <message>
        <source>Win 5,000 fights.</source>
        <translation>Gana 5,000 combates.</translation>
    </message>
    <message>
        <source>Win 50 fights.</source>
        <translation>Gana 50 combates.</translation>
    </message>
    <message>
        <source>Win 500 fights.</source>
        <translation>Gana 500 combates.</translation>
    </message>
    <message>
        <source>Win 8 fights in a row.</source>
        <translation>Gana 8 combates seguidos.</translation>
    </message>
    <message>
        <source>Without a head there is nowhere to put a chip.</source>
        <translation>Sin cabeza no hay dónde poner un chip.</translation>
    </message>
    <message>
        <source>Without arms there is nowhere to put a weapon.</source>
        <translation>Sin brazos no hay dónde poner un arma.</translation>
    </message>
    <message>
        <source>Wolf Arms</source>
        <translation>Brazos Lobo</translation>
    </message>
    <message>
        <source>Wolf Core</source>
        <translation>Núcleo Lobo</translation>
    </message>
    <message>
        <source>Wolf Head</source>
        <translation>Cabeza Lobo</translation>
    </message>
    <message>
        <source>Wolf Legs</source>
        <translation>Piernas Lobo</translation>
    </message>
    <message>
        <source>Worn smooth by long roads, and thrifty with every step.</source>
        <translation>Desgastadas por los caminos largos, y ahorradoras en cada paso.</translation>
    </message>
    <message>
        <source>Wrecking Ball</source>
        <translation>Bola de demolición</translation>
    </message>
</context>
<context>
    <name>TagTeamApplicantRow</name>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TagTeamFindRow</name>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirar</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen</name>
    <message>
        <source>Tag team</source>
        <translation>Por parejas</translation>
    </message>
    <message>
        <source>Create team</source>
        <translation>Crear equipo</translation>
    </message>
    <message>
        <source>Find team</source>
        <translation>Buscar equipo</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Dejar equipo</translation>
    </message>
    <message>
        <source>Waiting for partner</source>
        <translation>Esperando compañero</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Solicitado</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>La ronda acaba en</translation>
    </message>
    <message>
        <source>Prizes of the round</source>
        <translation>Premios de la ronda</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.º</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>2.º - 3.º</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>4.º - 10.º</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>Honor</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Luchar</translation>
    </message>
    <message>
        <source>Team name, 3 to 20 letters</source>
        <translation>Nombre, de 3 a 20 letras</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Open teams</source>
        <translation>Equipos abiertos</translation>
    </message>
    <message>
        <source>No open teams yet. Look again in a moment.</source>
        <translation>Aún no hay equipos abiertos. Vuelve en un momento.</translation>
    </message>
    <message>
        <source>Cancel team</source>
        <translation>Anular equipo</translation>
    </message>
    <message>
        <source>Your application waits for the team&apos;s answer.</source>
        <translation>Tu solicitud espera la respuesta del equipo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The team ends for both of you.</source>
        <translation>El equipo se acaba para los dos.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Quedarse</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Ronda terminada</translation>
    </message>
    <message>
        <source>Your team&apos;s prize is ready.</source>
        <translation>El premio de tu equipo está listo.</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Cobrar</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen_UI</name>
    <message>
        <source>Team name</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>Silver Raven</source>
        <translation>Cuervo de Plata</translation>
    </message>
    <message>
        <source>Night Stalkers</source>
        <translation>Acechadores Nocturnos</translation>
    </message>
    <message>
        <source>The Vipers</source>
        <translation>Las Víboras</translation>
    </message>
    <message>
        <source>Black Warthog</source>
        <translation>Jabalí Negro</translation>
    </message>
    <message>
        <source>Rude Eagles</source>
        <translation>Águilas Groseras</translation>
    </message>
    <message>
        <source>Fire Mamba Squad</source>
        <translation>Escuadrón Mamba de Fuego</translation>
    </message>
    <message>
        <source>Brass Coyotes</source>
        <translation>Coyotes de Latón</translation>
    </message>
    <message>
        <source>The Void</source>
        <translation>El Vacío</translation>
    </message>
    <message>
        <source>Wild Ones</source>
        <translation>Los Salvajes</translation>
    </message>
</context>
<context>
    <name>TapToBuild</name>
    <message>
        <source>Tap to build</source>
        <translation>Toca para construir</translation>
    </message>
</context>
<context>
    <name>TestingGroundHints</name>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>The testing ground</source>
        <translation>El campo de pruebas</translation>
    </message>
    <message>
        <source>Here nothing can hurt your robot, so try out its moves before your first real fight.</source>
        <translation>Aquí nada puede dañar a tu robot, así que prueba sus movimientos antes de tu primer combate de verdad.</translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation>Propulsores</translation>
    </message>
    <message>
        <source>Your robot fights by itself. You steer it with short bursts of its boosters.</source>
        <translation>Tu robot lucha solo. Tú lo guías con impulsos cortos de sus propulsores.</translation>
    </message>
    <message>
        <source>Boost sideways</source>
        <translation>Impulso lateral</translation>
    </message>
    <message>
        <source>Tap one of the arrows at the bottom left to dash that way.</source>
        <translation>Toca una de las flechas de abajo a la izquierda para lanzarte hacia ese lado.</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>Bien hecho</translation>
    </message>
    <message>
        <source>Dash in to strike, or away to dodge. Each boost uses up some of the bar under your health.</source>
        <translation>Lánzate para golpear o apártate para esquivar. Cada impulso gasta parte de la barra bajo tu salud.</translation>
    </message>
    <message>
        <source>Boost upwards</source>
        <translation>Impulso hacia arriba</translation>
    </message>
    <message>
        <source>Tap the up arrow at the bottom right to jump.</source>
        <translation>Toca la flecha hacia arriba de abajo a la derecha para saltar.</translation>
    </message>
    <message>
        <source>Ready for the arena</source>
        <translation>Listo para la arena</translation>
    </message>
    <message>
        <source>Jump over a charge, dash in behind. Try it out, then end the test.</source>
        <translation>Salta sobre una embestida, colócate detrás. Pruébalo y luego termina la prueba.</translation>
    </message>
    <message>
        <source>End test</source>
        <translation>Terminar prueba</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TierCard</name>
    <message>
        <source>Tier</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Unlocks</source>
        <translation>Desbloqueos</translation>
    </message>
</context>
<context>
    <name>TierMapScreen</name>
    <message>
        <source>Tier map</source>
        <translation>Mapa de niveles</translation>
    </message>
    <message>
        <source>The road to the top</source>
        <translation>El camino a la cima</translation>
    </message>
    <message>
        <source>Finish in the top 3 of a round to move up a tier</source>
        <translation>Acaba entre los 3 primeros de una ronda para subir de nivel</translation>
    </message>
    <message>
        <source>Story bosses</source>
        <translation>Jefes de la historia</translation>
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
        <translation>Campeón</translation>
    </message>
</context>
<context>
    <name>TileSlot</name>
    <message>
        <source>Drag here</source>
        <translation>Arrastra aquí</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Defended the match title against 1234567890555555</source>
        <extracomment>Defended the belt against 1234567890555555</extracomment>
        <translation>Cinturón defendido contra 1234567890555555</translation>
    </message>
    <message>
        <source>You lost the match title to 1234567890555555</source>
        <extracomment>Lost the belt to 1234567890555555</extracomment>
        <translation>Cinturón perdido ante 1234567890555555</translation>
    </message>
</context>
<context>
    <name>TournamentOpponentCard</name>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>TournamentScreen</name>
    <message>
        <source>wins</source>
        <translation>victorias</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Reclamar</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Torneo</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victorias</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>¡A luchar!</translation>
    </message>
</context>
<context>
    <name>Tournament_UI</name>
    <message>
        <source>Claimed</source>
        <translation>Reclamado</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Reclamar</translation>
    </message>
</context>
<context>
    <name>TutorialHints</name>
    <message>
        <source>Build your robot</source>
        <translation>Construye tu robot</translation>
    </message>
    <message>
        <source>Your first robot is still in pieces. Open the garage and put it together.</source>
        <translation>Tu primer robot sigue en piezas. Abre el taller y móntalo.</translation>
    </message>
    <message>
        <source>Open the garage</source>
        <translation>Abrir el taller</translation>
    </message>
    <message>
        <source>Start with the core</source>
        <translation>Empieza por el núcleo</translation>
    </message>
    <message>
        <source>Every other part is mounted on the core. Tap the Core tab.</source>
        <translation>Todas las demás piezas van sobre el núcleo. Toca la pestaña Núcleo.</translation>
    </message>
    <message>
        <source>Fit the core</source>
        <translation>Monta el núcleo</translation>
    </message>
    <message>
        <source>Drag the core from the shelf onto the robot.</source>
        <translation>Arrastra el núcleo del estante al robot.</translation>
    </message>
    <message>
        <source>Head, arms and legs</source>
        <translation>Cabeza, brazos y piernas</translation>
    </message>
    <message>
        <source>Fit one of each. Tap the Head, Arms and Legs tabs in turn.</source>
        <translation>Monta uno de cada. Toca por turnos las pestañas Cabeza, Brazos y Piernas.</translation>
    </message>
    <message>
        <source>Drag it on</source>
        <translation>Arrástrala encima</translation>
    </message>
    <message>
        <source>Drag the part from the shelf onto the robot.</source>
        <translation>Arrastra la pieza del estante al robot.</translation>
    </message>
    <message>
        <source>Arm your robot</source>
        <translation>Arma tu robot</translation>
    </message>
    <message>
        <source>A robot without a weapon only pushes. Tap the Weapons tab.</source>
        <translation>Un robot sin arma solo empuja. Toca la pestaña Armas.</translation>
    </message>
    <message>
        <source>Into a hand</source>
        <translation>A una mano</translation>
    </message>
    <message>
        <source>Drag the weapon from the shelf onto one of the hands.</source>
        <translation>Arrastra el arma del estante a una de las manos.</translation>
    </message>
    <message>
        <source>A chip for a special move</source>
        <translation>Chip de golpe especial</translation>
    </message>
    <message>
        <source>Chips give your robot a move of its own. Tap the Chips tab.</source>
        <translation>Los chips dan a tu robot un movimiento propio. Toca la pestaña Chips.</translation>
    </message>
    <message>
        <source>Slot it in</source>
        <translation>Encájalo</translation>
    </message>
    <message>
        <source>Drag the chip from the shelf into the head&apos;s chip slot.</source>
        <translation>Arrastra el chip del estante al hueco de chip de la cabeza.</translation>
    </message>
    <message>
        <source>Ready to roll</source>
        <translation>Listo para rodar</translation>
    </message>
    <message>
        <source>Try your robot out on the testing ground. Tap Test run.</source>
        <translation>Prueba tu robot en el campo de pruebas. Toca Prueba.</translation>
    </message>
    <message>
        <source>Into the arena</source>
        <translation>A la arena</translation>
    </message>
    <message>
        <source>Every third win brings a crate of parts. Tap Fight!</source>
        <translation>Cada tercera victoria trae una caja de piezas. ¡Toca A luchar!</translation>
    </message>
    <message>
        <source>Your first crate</source>
        <translation>Tu primera caja</translation>
    </message>
    <message>
        <source>Your third win brought you a crate. Tap it in your rack.</source>
        <translation>Tu tercera victoria te ha traído una caja. Tócala en tu estante.</translation>
    </message>
    <message>
        <source>Unlock it</source>
        <translation>Desbloquéala</translation>
    </message>
    <message>
        <source>Crates take a while to open. Start the unlock.</source>
        <translation>Las cajas tardan un rato en abrirse. Empieza el desbloqueo.</translation>
    </message>
    <message>
        <source>No need to wait</source>
        <translation>No hace falta esperar</translation>
    </message>
    <message>
        <source>Open it at once with gems. This first time, none are taken.</source>
        <translation>Ábrela ya con gemas. Esta primera vez no se cobra nada.</translation>
    </message>
    <message>
        <source>The shop</source>
        <translation>La tienda</translation>
    </message>
    <message>
        <source>There is a free crate waiting for you in the shop.</source>
        <translation>Te espera una caja gratis en la tienda.</translation>
    </message>
    <message>
        <source>A free crate</source>
        <translation>Una caja gratis</translation>
    </message>
    <message>
        <source>The shop gives a crate away every few hours. Tap it to open this one.</source>
        <translation>La tienda regala una caja cada pocas horas. Tócala para abrir esta.</translation>
    </message>
    <message>
        <source>New parts</source>
        <translation>Piezas nuevas</translation>
    </message>
    <message>
        <source>Your crates filled the garage. Go and see what you got.</source>
        <translation>Tus cajas han llenado el taller. Ve a ver qué te ha tocado.</translation>
    </message>
    <message>
        <source>Better parts</source>
        <translation>Piezas mejores</translation>
    </message>
    <message>
        <source>Open a tab to see the parts of that kind.</source>
        <translation>Abre una pestaña para ver las piezas de ese tipo.</translation>
    </message>
    <message>
        <source>The championship</source>
        <translation>El campeonato</translation>
    </message>
    <message>
        <source>Now fight for a place in your tier. Tap Championship.</source>
        <translation>Ahora lucha por un puesto en tu nivel. Toca Campeonato.</translation>
    </message>
    <message>
        <source>Fit and fuse</source>
        <translation>Montar y fusionar</translation>
    </message>
    <message>
        <source>Drag a part into a slot to fit it. Drag a spare onto the panel at the right to fuse it in.</source>
        <translation>Arrastra una pieza a un hueco para montarla. Arrastra un repuesto al panel de la derecha para fusionarlo.</translation>
    </message>
    <message>
        <source>A championship series</source>
        <translation>Una serie de campeonato</translation>
    </message>
    <message>
        <source>Fight the series through. Your wins decide your place in the tier.</source>
        <translation>Lucha la serie hasta el final. Tus victorias deciden tu puesto en el nivel.</translation>
    </message>
    <message>
        <source>Your standing</source>
        <translation>Tu posición</translation>
    </message>
    <message>
        <source>Here is how your tier stands. Open the tier map to see the road ahead.</source>
        <translation>Así está tu nivel. Abre el mapa de niveles para ver el camino que te espera.</translation>
    </message>
    <message>
        <source>The tier map</source>
        <translation>El mapa de niveles</translation>
    </message>
    <message>
        <source>Win series to climb the tiers. Bosses wait along the way.</source>
        <translation>Gana series para subir de nivel. Por el camino te esperan jefes.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>You are ready</source>
        <translation>Estás listo</translation>
    </message>
    <message>
        <source>That is all there is to learn. Good luck in the arena!</source>
        <translation>Eso es todo lo que hay que aprender. ¡Suerte en la arena!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>¡Vamos!</translation>
    </message>
</context>
<context>
    <name>UGEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Derrota</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>Rango de liga</translation>
    </message>
    <message>
        <source>League gold</source>
        <translation>Oro de liga</translation>
    </message>
    <message>
        <source>Win the next one to climb again</source>
        <translation>Gana el siguiente para volver a subir</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>New belt holder!</source>
        <translation>¡Nuevo campeón del cinturón!</translation>
    </message>
    <message>
        <source>Title reward</source>
        <translation>Premio del título</translation>
    </message>
    <message>
        <source>The belt stays with its holder. Try again with another title shot</source>
        <translation>El cinturón se queda con su dueño. Vuelve a intentarlo con otra oportunidad</translation>
    </message>
</context>
<context>
    <name>UGLeagueScreen</name>
    <message>
        <source>Underground league</source>
        <translation>Liga subterránea</translation>
    </message>
    <message>
        <source>Your rank</source>
        <translation>Tu rango</translation>
    </message>
    <message>
        <source>Season rewards</source>
        <translation>Premios de temporada</translation>
    </message>
    <message>
        <source>Past seasons</source>
        <translation>Temporadas pasadas</translation>
    </message>
    <message>
        <source>Legend board</source>
        <translation>Tabla de leyendas</translation>
    </message>
    <message>
        <source>Next opponent</source>
        <translation>Próximo rival</translation>
    </message>
    <message>
        <source>Looking for an opponent...</source>
        <translation>Buscando rival...</translation>
    </message>
    <message>
        <source>A new opponent is drawn every five minutes</source>
        <translation>Cada cinco minutos se sortea un rival nuevo</translation>
    </message>
    <message>
        <source>Skip opponent</source>
        <translation>Saltar rival</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>Combates por el título</translation>
    </message>
    <message>
        <source>Take a belt, and defend it</source>
        <translation>Un cinturón que defender</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>¡A luchar!</translation>
    </message>
    <message>
        <source>No opponent</source>
        <translation>Sin rival</translation>
    </message>
    <message>
        <source>That opponent&apos;s robots could not be loaded. Another one is on the way.</source>
        <translation>No se pudieron cargar los robots de ese rival. Viene otro en camino.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>When the season ends, your rank pays:</source>
        <translation>Al acabar la temporada, tu rango paga:</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Draw a new opponent for this fight?</source>
        <translation>¿Sortear un rival nuevo para este combate?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>Oro insuficiente</translation>
    </message>
    <message>
        <source>A skip costs more gold than you have. Skip with gems instead?</source>
        <translation>Saltar cuesta más oro del que tienes. ¿Saltar con gemas?</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>Temporada terminada</translation>
    </message>
    <message>
        <source>Your last rank</source>
        <translation>Tu último rango</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Your reward</source>
        <translation>Tu premio</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>A new season</source>
        <translation>Una nueva temporada</translation>
    </message>
    <message>
        <source>Everyone starts again from the first rank. Climb as far as you can before the month is out!</source>
        <translation>Todos empiezan otra vez desde el primer rango. ¡Sube todo lo que puedas antes de que acabe el mes!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>¡Vamos!</translation>
    </message>
    <message>
        <source>The underground</source>
        <translation>El subterráneo</translation>
    </message>
    <message>
        <source>A door has opened</source>
        <translation>Se ha abierto una puerta</translation>
    </message>
    <message>
        <source>Your climb has been noticed. Below the arenas, pilots fight by their own rules.</source>
        <translation>Tu ascenso no ha pasado desapercibido. Bajo las arenas, los pilotos luchan con sus propias reglas.</translation>
    </message>
    <message>
        <source>The league</source>
        <translation>La liga</translation>
    </message>
    <message>
        <source>Win to earn crowns and climb fifty ranks to the legends. Each season pays by the rank you reach.</source>
        <translation>Gana para conseguir coronas y sube cincuenta rangos hasta las leyendas. Cada temporada paga según el rango alcanzado.</translation>
    </message>
    <message>
        <source>Your start</source>
        <translation>Tu inicio</translation>
    </message>
    <message>
        <source>Take a start crate with 50,000 gold, and build a robot for the underground.</source>
        <translation>Llévate una caja de inicio con 50,000 de oro y construye un robot para el subterráneo.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Enter the underground</source>
        <translation>Entrar en el subterráneo</translation>
    </message>
</context>
<context>
    <name>UGLegendBoardScreen</name>
    <message>
        <source>Legend board</source>
        <translation>Tabla de leyendas</translation>
    </message>
</context>
<context>
    <name>UGRankWidget</name>
    <message>
        <source>Rank up!</source>
        <translation>¡Subes de rango!</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchCard</name>
    <message>
        <source>Your belt</source>
        <translation>Tu cinturón</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>Campeón</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victorias</translation>
    </message>
    <message>
        <source>Defends</source>
        <translation>Defensas</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Racha</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Desafiar</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchScreen</name>
    <message>
        <source>Each defend pays</source>
        <translation>Cada defensa paga</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>Combates por el título</translation>
    </message>
    <message>
        <source>Title rank</source>
        <translation>Rango de título</translation>
    </message>
    <message>
        <source>Title shots today</source>
        <translation>Oportunidades de título hoy</translation>
    </message>
    <message>
        <source>Fetching the belts...</source>
        <translation>Cargando los cinturones...</translation>
    </message>
    <message>
        <source>Fetching the holder&apos;s robots...</source>
        <translation>Cargando los robots del campeón...</translation>
    </message>
    <message>
        <source>No challenge</source>
        <translation>Sin desafío</translation>
    </message>
    <message>
        <source>The holder&apos;s robots could not be loaded. No shot was spent.</source>
        <translation>No se pudieron cargar los robots del campeón. No se ha gastado ninguna oportunidad.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No shots left</source>
        <translation>Sin oportunidades</translation>
    </message>
    <message>
        <source>Your three title shots are spent for today. Refill them with gems?</source>
        <translation>Has gastado tus tres oportunidades de título de hoy. ¿Recargarlas con gemas?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Belt history</source>
        <translation>Historial del cinturón</translation>
    </message>
    <message>
        <source>No defends of this belt yet</source>
        <translation>Este cinturón aún no se ha defendido</translation>
    </message>
    <message>
        <source>Belt defended!</source>
        <translation>¡Cinturón defendido!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>Title rank up!</source>
        <translation>¡Subes de rango de título!</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Great!</source>
        <translation>¡Genial!</translation>
    </message>
</context>
<context>
    <name>UnlockedPartsScreen</name>
    <message>
        <source>Collection</source>
        <translation>Colección</translation>
    </message>
    <message>
        <source>Robot parts</source>
        <translation>Piezas de robot</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Armas</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>Liga principal</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>Subterráneo</translation>
    </message>
</context>
<context>
    <name>clank</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 piezas de robot</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>Caja normal</translation>
    </message>
    <message>
        <source>Get 8 Robot Parts</source>
        <translation>8 piezas de robot</translation>
    </message>
    <message>
        <source>Super Crate</source>
        <translation>Supercaja</translation>
    </message>
    <message>
        <source>Get 4 Power Tuned Robot Parts</source>
        <translation>4 piezas de robot potenciadas</translation>
    </message>
    <message>
        <source>Legendary Crate</source>
        <translation>Caja legendaria</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>5 piezas de robot subterráneas</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>Caja subterránea</translation>
    </message>
    <message>
        <source>Get 8 Underground Robot Parts</source>
        <translation>8 piezas de robot subterráneas</translation>
    </message>
    <message>
        <source>Super Underground Crate</source>
        <translation>Supercaja subterránea</translation>
    </message>
    <message>
        <source>Get 7 Underground Robot Parts</source>
        <translation>7 piezas de robot subterráneas</translation>
    </message>
    <message>
        <source>Underground Legendary Crate</source>
        <translation>Caja legendaria subterránea</translation>
    </message>
    <message>
        <source>Duel Master</source>
        <translation>Maestro del duelo</translation>
    </message>
    <message>
        <source>Tag Team Champion</source>
        <translation>Campeón por parejas</translation>
    </message>
    <message>
        <source>Ultimate Warhulks</source>
        <translation>Warhulks definitivos</translation>
    </message>
    <message>
        <source>Practice target</source>
        <translation>Blanco de práctica</translation>
    </message>
    <message>
        <source>Win 6 times to get promoted instantly!</source>
        <translation>¡Gana 6 veces para ascender al momento!</translation>
    </message>
    <message>
        <source>Win 14 times to get promoted instantly!</source>
        <translation>¡Gana 14 veces para ascender al momento!</translation>
    </message>
    <message>
        <source>Win 9 times to get promoted instantly!</source>
        <translation>¡Gana 9 veces para ascender al momento!</translation>
    </message>
    <message>
        <source>Core Crate</source>
        <translation>Caja de núcleos</translation>
    </message>
    <message>
        <source>Weapon Crate</source>
        <translation>Caja de armas</translation>
    </message>
    <message>
        <source>Chip Crate</source>
        <translation>Caja de chips</translation>
    </message>
    <message>
        <source>Tournament Crate</source>
        <translation>Caja de torneo</translation>
    </message>
    <message>
        <source>Super Giant Crate</source>
        <translation>Caja supergigante</translation>
    </message>
    <message>
        <source>Giant Crate</source>
        <translation>Caja gigante</translation>
    </message>
    <message>
        <source>Underground Mini Crate</source>
        <translation>Minicaja subterránea</translation>
    </message>
    <message>
        <source>Underground Super Giant Crate</source>
        <translation>Caja supergigante subterránea</translation>
    </message>
    <message>
        <source>Underground Giant Crate</source>
        <translation>Caja gigante subterránea</translation>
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
        <translation>Mano izquierda</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>Mano derecha</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Hombro izquierdo</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Hombro derecho</translation>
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
        <translation>Camorrista</translation>
    </message>
    <message>
        <source>Melee weapons hit harder.</source>
        <translation>Las armas cuerpo a cuerpo pegan más fuerte.</translation>
    </message>
    <message>
        <source>Marksman</source>
        <translation>Tirador</translation>
    </message>
    <message>
        <source>Ranged weapons hit harder.</source>
        <translation>Las armas a distancia pegan más fuerte.</translation>
    </message>
    <message>
        <source>Hard Head</source>
        <translation>Cabeza dura</translation>
    </message>
    <message>
        <source>Heads have more HP.</source>
        <translation>Las cabezas tienen más PV.</translation>
    </message>
    <message>
        <source>Iron Heart</source>
        <translation>Corazón de hierro</translation>
    </message>
    <message>
        <source>Cores have more HP.</source>
        <translation>Los núcleos tienen más PV.</translation>
    </message>
    <message>
        <source>Strong Arm</source>
        <translation>Brazo fuerte</translation>
    </message>
    <message>
        <source>Arms have more HP.</source>
        <translation>Los brazos tienen más PV.</translation>
    </message>
    <message>
        <source>Firm Footing</source>
        <translation>Pie firme</translation>
    </message>
    <message>
        <source>Legs have more HP.</source>
        <translation>Las piernas tienen más PV.</translation>
    </message>
    <message>
        <source>Prize Money</source>
        <translation>Dinero del premio</translation>
    </message>
    <message>
        <source>Earn extra coins whenever you gain some.</source>
        <translation>Gana monedas extra cada vez que consigas algunas.</translation>
    </message>
    <message>
        <source>Prospector</source>
        <translation>Buscador</translation>
    </message>
    <message>
        <source>Earn extra gems whenever you gain some.</source>
        <translation>Gana gemas extra cada vez que consigas algunas.</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Mecánico</translation>
    </message>
    <message>
        <source>Fusing gives parts more EXP.</source>
        <translation>La fusión da más EXP a las piezas.</translation>
    </message>
    <message>
        <source>Overcharge</source>
        <translation>Sobrecarga</translation>
    </message>
    <message>
        <source>Cores supply more energy.</source>
        <translation>Los núcleos dan más energía.</translation>
    </message>
    <message>
        <source>Lucky Find</source>
        <translation>Hallazgo afortunado</translation>
    </message>
    <message>
        <source>A better chance of winning a Super Crate.</source>
        <translation>Más probabilidad de ganar una supercaja.</translation>
    </message>
    <message>
        <source>Keen Eye</source>
        <translation>Ojo avizor</translation>
    </message>
    <message>
        <source>A chance that a part from a crate has an extra star.</source>
        <translation>Probabilidad de que una pieza de una caja tenga una estrella más.</translation>
    </message>
    <message>
        <source>Crusher</source>
        <translation>Triturador</translation>
    </message>
    <message>
        <source>Blunt weapons hit harder.</source>
        <translation>Las armas contundentes pegan más fuerte.</translation>
    </message>
    <message>
        <source>Blademaster</source>
        <translation>Maestro de la hoja</translation>
    </message>
    <message>
        <source>Slashing weapons hit harder.</source>
        <translation>Las armas cortantes pegan más fuerte.</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Lancero</translation>
    </message>
    <message>
        <source>Piercing weapons hit harder.</source>
        <translation>Las armas perforantes pegan más fuerte.</translation>
    </message>
    <message>
        <source>Whirlwind</source>
        <translation>Torbellino</translation>
    </message>
    <message>
        <source>Spinners hit harder.</source>
        <translation>Los giratorios pegan más fuerte.</translation>
    </message>
    <message>
        <source>Rocketeer</source>
        <translation>Cohetero</translation>
    </message>
    <message>
        <source>Missiles hit harder.</source>
        <translation>Los misiles pegan más fuerte.</translation>
    </message>
    <message>
        <source>Live Wire</source>
        <translation>Cable pelado</translation>
    </message>
    <message>
        <source>Energy weapons hit harder.</source>
        <translation>Las armas de energía pegan más fuerte.</translation>
    </message>
    <message>
        <source>The top tier: beat the champion here</source>
        <translation>El nivel máximo: vence aquí al campeón</translation>
    </message>
    <message>
        <source>Reincarnate to climb again, one mastery level up</source>
        <translation>Reencarna para volver a subir, un nivel de maestría más arriba</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Joining a room</source>
        <translation>Entrando en una sala</translation>
    </message>
    <message>
        <source>In a room</source>
        <translation>En una sala</translation>
    </message>
    <message>
        <source>Leaving the room</source>
        <translation>Saliendo de la sala</translation>
    </message>
    <message>
        <source>Going offline</source>
        <translation>Desconectando</translation>
    </message>
</context>
<context>
    <name>clank::EmailKeyboardUpdate</name>
    <message>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
</context>
<context>
    <name>clank::MailNameKeyboardUpdate</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>clank::PlayerRenameUI</name>
    <message>
        <source>Pilot name</source>
        <translation>Nombre del piloto</translation>
    </message>
</context>
<context>
    <name>clank::RobotRenameUI</name>
    <message>
        <source>Robot name</source>
        <translation>Nombre del robot</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>No Tuning</source>
        <translation>Sin ajuste</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>Knockback</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Spinner Damage</source>
        <translation>Daño giratorio</translation>
    </message>
    <message>
        <source>Blunt Damage</source>
        <translation>Daño contundente</translation>
    </message>
    <message>
        <source>Slash Damage</source>
        <translation>Daño cortante</translation>
    </message>
    <message>
        <source>Missile Damage</source>
        <translation>Daño de misil</translation>
    </message>
    <message>
        <source>All Damage</source>
        <translation>Todo el daño</translation>
    </message>
    <message>
        <source>Elemental Damage</source>
        <translation>Daño elemental</translation>
    </message>
    <message>
        <source>Head HP</source>
        <translation>PV de cabeza</translation>
    </message>
    <message>
        <source>Core HP</source>
        <translation>PV de núcleo</translation>
    </message>
    <message>
        <source>Arm HP</source>
        <translation>PV de brazo</translation>
    </message>
    <message>
        <source>Leg HP</source>
        <translation>PV de pierna</translation>
    </message>
    <message>
        <source>Pierce Damage</source>
        <translation>Daño perforante</translation>
    </message>
    <message>
        <source>Energy Damage</source>
        <translation>Daño de energía</translation>
    </message>
    <message>
        <source>Duel</source>
        <translation>Duelo</translation>
    </message>
    <message>
        <source>3 vs 3</source>
        <translation>3 contra 3</translation>
    </message>
    <message>
        <source>Tag Team</source>
        <translation>Por parejas</translation>
    </message>
    <message>
        <source>Giant Robot</source>
        <translation>Robot gigante</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Cortante</translation>
    </message>
    <message>
        <source>Blunt</source>
        <translation>Contundente</translation>
    </message>
    <message>
        <source>Spinner</source>
        <translation>Giratorio</translation>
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
        <translation>Escudo</translation>
    </message>
</context>
</TS>
