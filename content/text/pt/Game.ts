<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AccountChoice</name>
    <message>
        <source>Build a giant robot. Send it into the ring.</source>
        <translation>Monte um robô gigante. Mande-o para a arena.</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Novo jogador</translation>
    </message>
    <message>
        <source>I have an account code</source>
        <translation>Tenho um código de conta</translation>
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
        <translation>Seu código de conta</translation>
    </message>
    <message>
        <source>Type it on another device to go on playing there. Keep it secret: whoever has it has your account.</source>
        <translation>Digite-o em outro aparelho para continuar jogando lá. Guarde-o em segredo: quem o tiver terá sua conta.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sair da conta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keep your progress</source>
        <translation>Guarde seu progresso</translation>
    </message>
    <message>
        <source>Get an account code, and your robots are safe even if this device is lost.</source>
        <translation>Obtenha um código de conta, e seus robôs ficam seguros mesmo se este aparelho se perder.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Get a code</source>
        <translation>Obter código</translation>
    </message>
    <message>
        <source>Cloud save</source>
        <translation>Salvamento na nuvem</translation>
    </message>
    <message>
        <source>Your progress goes to the cloud with the next save. This secret code brings it back on any device.</source>
        <translation>Seu progresso vai para a nuvem no próximo salvamento. Este código secreto o traz de volta em qualquer aparelho.</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Reiniciar o jogo</translation>
    </message>
    <message>
        <source>All your robots, parts, coins and gems will be lost, here and in the cloud. This cannot be undone.</source>
        <translation>Todos os seus robôs, peças, moedas e gemas serão perdidos, aqui e na nuvem. Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Thank you, tester</source>
        <translation>Obrigado, testador</translation>
    </message>
    <message>
        <source>The test is over. Start the game afresh with 3,000 gems.</source>
        <translation>O teste acabou. Comece o jogo do zero com 3,000 gemas.</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Resgatar</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Excluir conta</translation>
    </message>
    <message>
        <source>Your account and all its progress will be marked for deletion.</source>
        <translation>Sua conta e todo o seu progresso serão marcados para exclusão.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Do you want to keep it after all?</source>
        <translation>Sua conta está marcada para exclusão. Quer mantê-la, afinal?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Until it is gone you can take that back here.</source>
        <translation>Sua conta está marcada para exclusão. Até ela sumir, você pode voltar atrás aqui.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Bem-vindo de volta</translation>
    </message>
    <message>
        <source>Your account will not be deleted.</source>
        <translation>Sua conta não será excluída.</translation>
    </message>
</context>
<context>
    <name>AchievementBanner</name>
    <message>
        <source>Achievement unlocked</source>
        <translation>Conquista desbloqueada</translation>
    </message>
</context>
<context>
    <name>AchievementList</name>
    <message>
        <source>Achievements</source>
        <translation>Conquistas</translation>
    </message>
</context>
<context>
    <name>AdStandIn</name>
    <message>
        <source>Rewarded ad</source>
        <translation>Anúncio premiado</translation>
    </message>
    <message>
        <source>Ad stand-in</source>
        <translation>Substituto de anúncio</translation>
    </message>
    <message>
        <source>No ad network is built into this game. This is a placeholder: nothing is shown to you from outside, and nothing is tracked.</source>
        <translation>Nenhuma rede de anúncios vem neste jogo. Isto é só um substituto: nada de fora é mostrado a você, e nada é rastreado.</translation>
    </message>
    <message>
        <source>The reward comes when the countdown ends.</source>
        <translation>A recompensa chega quando a contagem terminar.</translation>
    </message>
    <message>
        <source>The game goes on when the countdown ends.</source>
        <translation>O jogo continua quando a contagem terminar.</translation>
    </message>
    <message>
        <source>Skip, no reward</source>
        <translation>Pular, sem recompensa</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
</context>
<context>
    <name>AllPartInfoUI_Screen</name>
    <message>
        <source>Head</source>
        <translation>Cabeça</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Núcleo</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Ombro direito</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Ombro esquerdo</translation>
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
        <translation>Braços</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Pernas</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>Mão direita</translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation>Mão esquerda</translation>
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
        <translation>Sem descrição</translation>
    </message>
</context>
<context>
    <name>BodySlot</name>
    <message>
        <source>Drag here</source>
        <translation>Arraste aqui</translation>
    </message>
</context>
<context>
    <name>BossStatus</name>
    <message>
        <source>The Colossus</source>
        <translation>O Colosso</translation>
    </message>
</context>
<context>
    <name>BuildUpdateScreen</name>
    <message>
        <source>New version</source>
        <translation>Nova versão</translation>
    </message>
    <message>
        <source>A newer version of the game is out.</source>
        <translation>Saiu uma versão mais nova do jogo.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Algo deu errado</translation>
    </message>
    <message>
        <source>Would you mail us a report? You can read it before you send it.</source>
        <translation>Pode nos mandar um relatório por e-mail? Você pode lê-lo antes de enviar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Write the mail</source>
        <translation>Escrever o e-mail</translation>
    </message>
</context>
<context>
    <name>CPlayerData</name>
    <message>
        <source>Very Slow</source>
        <translation>Lerdo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Turbo</translation>
    </message>
</context>
<context>
    <name>ChampionshipDisplay</name>
    <message>
        <source>Wins</source>
        <translation>Vitórias</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Domination</source>
        <translation>Dominação</translation>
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
        <translation>Esta rodada</translation>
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
        <translation>Vitórias</translation>
    </message>
    <message>
        <source>Your tier</source>
        <translation>Sua divisão</translation>
    </message>
    <message>
        <source>Next tier</source>
        <translation>Próxima divisão</translation>
    </message>
    <message>
        <source>Top tier</source>
        <translation>Divisão máxima</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>A rodada acaba em</translation>
    </message>
    <message>
        <source>Round over! Open again to collect</source>
        <translation>Rodada encerrada! Abra de novo para coletar</translation>
    </message>
    <message>
        <source>Prizes of your tier</source>
        <translation>Prêmios da sua divisão</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1º</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>2º - 3º</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>4º - 10º</translation>
    </message>
    <message>
        <source>11th - 15th</source>
        <translation>11º - 15º</translation>
    </message>
    <message>
        <source>Tier map</source>
        <translation>Mapa de divisões</translation>
    </message>
    <message>
        <source>Reincarnate</source>
        <translation>Reencarnar</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Lutar!</translation>
    </message>
    <message>
        <source>Start again from tier 1 at a higher mastery level, with tougher rivals and bigger prizes.</source>
        <translation>Recomece da divisão 1 com um nível de maestria maior, rivais mais duros e prêmios maiores.</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Ainda não</translation>
    </message>
    <message>
        <source>Mastery level</source>
        <translation>Nível de maestria</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Rodada encerrada</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>Sua posição</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>Promoção imediata!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Coletar</translation>
    </message>
</context>
<context>
    <name>CloudSyncResetScreen</name>
    <message>
        <source>Load cloud save</source>
        <translation>Carregar da nuvem</translation>
    </message>
    <message>
        <source>Something missing? Restart the menu, or replace the progress on this device with your cloud save.</source>
        <translation>Falta algo? Reinicie o menu ou substitua o progresso deste aparelho pelo salvamento na nuvem.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>Carregando seu salvamento da nuvem</translation>
    </message>
</context>
<context>
    <name>ColorSliderScreen</name>
    <message>
        <source>Overall</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cabeça</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Núcleo</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Braço</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Perna</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primária</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secundária</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CrateBox</name>
    <message>
        <source>Tap to Open</source>
        <translation>Toque para abrir</translation>
    </message>
</context>
<context>
    <name>CrateBoxShopScreen</name>
    <message>
        <source>Buy a crate</source>
        <translation>Comprar uma caixa</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>Caixa do Submundo</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>Caixa normal</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>Ganhe 5 peças de robô do Submundo</translation>
    </message>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>Ganhe 5 peças de robô</translation>
    </message>
</context>
<context>
    <name>CrateBoxUnlockScreen</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>Ganhe 5 peças de robô</translation>
    </message>
    <message>
        <source>Start unlocking</source>
        <translation>Começar a abrir</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>Ver um anúncio</translation>
    </message>
    <message>
        <source>- 30 min</source>
        <translation>- 30 min</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Abrir agora</translation>
    </message>
    <message>
        <source>Another crate is unlocking. Open this one now, or wait your turn.</source>
        <translation>Outra caixa está sendo aberta. Abra esta agora ou espere a sua vez.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Grátis</translation>
    </message>
</context>
<context>
    <name>CrateRack</name>
    <message>
        <source>Instant open</source>
        <translation>Abrir na hora</translation>
    </message>
    <message>
        <source>Win quick fights to earn crates</source>
        <translation>Vença lutas rápidas para ganhar caixas</translation>
    </message>
</context>
<context>
    <name>CrateSlot</name>
    <message>
        <source>Empty</source>
        <translation>Vazio</translation>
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
        <translation>Grupo de fãs</translation>
    </message>
    <message>
        <source>Chat with other pilots</source>
        <translation>Converse com outros pilotos</translation>
    </message>
    <message>
        <source>Another game of ours</source>
        <translation>Outro jogo nosso</translation>
    </message>
    <message>
        <source>And one more</source>
        <translation>E mais um</translation>
    </message>
</context>
<context>
    <name>FightClubEntry</name>
    <message>
        <source>Fight club</source>
        <translation>Clube da luta</translation>
    </message>
    <message>
        <source>Today: single duel</source>
        <translation>Hoje: duelo simples</translation>
    </message>
    <message>
        <source>Today: three against three</source>
        <translation>Hoje: três contra três</translation>
    </message>
    <message>
        <source>Today: tag team</source>
        <translation>Hoje: dupla</translation>
    </message>
    <message>
        <source>Today: giant robot</source>
        <translation>Hoje: robô gigante</translation>
    </message>
    <message>
        <source>streak</source>
        <translation>sequência</translation>
    </message>
</context>
<context>
    <name>FightClubPanel</name>
    <message>
        <source>Fight club</source>
        <translation>Clube da luta</translation>
    </message>
    <message>
        <source>Not enough gold for a fight. Pay with gems instead?</source>
        <translation>Ouro insuficiente para a luta. Pagar com gemas?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Pay with gems</source>
        <translation>Pagar com gemas</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Your opponent steps into the ring</source>
        <translation>Seu oponente entra na arena</translation>
    </message>
    <message>
        <source>The opponent&apos;s robots could not be fetched. Nothing was paid. Try again in a moment.</source>
        <translation>Não foi possível buscar os robôs do oponente. Nada foi cobrado. Tente de novo daqui a pouco.</translation>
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
        <translation>Clube da luta</translation>
    </message>
    <message>
        <source>Today&apos;s fight</source>
        <translation>Luta do dia</translation>
    </message>
    <message>
        <source>The kind of fight changes every day.</source>
        <translation>O tipo de luta muda todo dia.</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>Sequência de vitórias</translation>
    </message>
    <message>
        <source>Next win</source>
        <translation>Próxima vitória</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>Cada terceira vitória traz uma caixa</translation>
    </message>
    <message>
        <source>The longer your streak, the more a win pays. A loss ends it.</source>
        <translation>Quanto maior a sequência, mais a vitória paga. Uma derrota a encerra.</translation>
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
        <translation>Parceiro</translation>
    </message>
    <message>
        <source>Tap to start</source>
        <translation>Toque para começar</translation>
    </message>
    <message>
        <source>Tap a robot to send it in</source>
        <translation>Toque num robô para mandá-lo à luta</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>FightInviteScreens</name>
    <message>
        <source>Fight invitation</source>
        <translation>Convite para luta</translation>
    </message>
    <message>
        <source>challenges you to a fight!</source>
        <translation>desafia você para uma luta!</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Lutar!</translation>
    </message>
    <message>
        <source>Joining the fight...</source>
        <translation>Entrando na luta...</translation>
    </message>
    <message>
        <source>Fight ended</source>
        <translation>Luta encerrada</translation>
    </message>
    <message>
        <source>Your opponent left the fight.</source>
        <translation>Seu oponente saiu da luta.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Challenge sent</source>
        <translation>Desafio enviado</translation>
    </message>
    <message>
        <source>Waiting for an answer...</source>
        <translation>Esperando resposta...</translation>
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
        <translation>Pedido enviado</translation>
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
        <translation>Nenhum amigo ainda. Procure um piloto pelo nome e mande um pedido de amizade.</translation>
    </message>
    <message>
        <source>Find a pilot</source>
        <translation>Procurar piloto</translation>
    </message>
    <message>
        <source>Type a name</source>
        <translation>Digite um nome</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Procurando...</translation>
    </message>
    <message>
        <source>Nobody has that name.</source>
        <translation>Ninguém tem esse nome.</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Enviar pedido</translation>
    </message>
    <message>
        <source>Request sent!</source>
        <translation>Pedido enviado!</translation>
    </message>
    <message>
        <source>Friend request</source>
        <translation>Pedido de amizade</translation>
    </message>
    <message>
        <source>wants to be your friend.</source>
        <translation>quer ser seu amigo.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Remove friend</source>
        <translation>Remover amigo</translation>
    </message>
    <message>
        <source>will no longer be your friend.</source>
        <translation>deixará de ser seu amigo.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Loading friends...</source>
        <translation>Carregando amigos...</translation>
    </message>
</context>
<context>
    <name>FriendSearchKeyboard</name>
    <message>
        <source>Pilot name</source>
        <translation>Nome de piloto</translation>
    </message>
</context>
<context>
    <name>GDPR_Screen</name>
    <message>
        <source>Your data</source>
        <translation>Seus dados</translation>
    </message>
    <message>
        <source>May the ads in this game use data about your device to suit you better? You get ads either way, and you can read how we handle data.</source>
        <translation>Os anúncios deste jogo podem usar dados do seu aparelho para combinar mais com você? Você verá anúncios de qualquer forma, e pode ler como tratamos os dados.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidade</translation>
    </message>
</context>
<context>
    <name>GameServiceSheet</name>
    <message>
        <source>Game service</source>
        <translation>Serviço de jogos</translation>
    </message>
    <message>
        <source>Sign in to keep your achievements and take your progress to another device.</source>
        <translation>Entre para guardar suas conquistas e levar seu progresso para outro aparelho.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
</context>
<context>
    <name>Garage</name>
    <message>
        <source>Missle</source>
        <extracomment>Missile</extracomment>
        <translation>Míssil</translation>
    </message>
    <message>
        <source>EnergyWeapon</source>
        <extracomment>Energy Weapon</extracomment>
        <translation>Arma de energia</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Coins</extracomment>
        <translation>Ouro</translation>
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
        <translation>Precisa de uma cabeça melhor</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garagem</translation>
    </message>
    <message>
        <source>No spare parts of this kind.</source>
        <translation>Nenhuma peça extra deste tipo.</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Núcleo</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cabeça</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>Braços</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Pernas</translation>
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
        <translation>Todo robô começa com um núcleo.</translation>
    </message>
    <message>
        <source>Fit a core</source>
        <translation>Instalar núcleo</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Pintura</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Coleção</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Test run</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>Needs a head</source>
        <translation>Precisa de cabeça</translation>
    </message>
    <message>
        <source>Quick fuse</source>
        <translation>Fusão rápida</translation>
    </message>
    <message>
        <source>Drop here to fuse</source>
        <translation>Solte aqui para fundir</translation>
    </message>
    <message>
        <source>Quick sell</source>
        <translation>Venda rápida</translation>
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
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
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
        <translation>Energia</translation>
    </message>
    <message>
        <source>Salvage</source>
        <translation>Sucata</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to sell. Locked parts are safe.</source>
        <translation>Toque nas peças abaixo que quer vender. Peças bloqueadas ficam a salvo.</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vender</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to use up to level this one.</source>
        <translation>Toque nas peças abaixo que quer gastar para subir esta de nível.</translation>
    </message>
    <message>
        <source>Fuse</source>
        <translation>Fundir</translation>
    </message>
    <message>
        <source>Core needed</source>
        <translation>Falta o núcleo</translation>
    </message>
    <message>
        <source>Fit a core first. Every other part is mounted on it.</source>
        <translation>Instale um núcleo primeiro. Todas as outras peças vão montadas nele.</translation>
    </message>
    <message>
        <source>Arms needed</source>
        <translation>Faltam os braços</translation>
    </message>
    <message>
        <source>Fit arms first. They carry the weapons.</source>
        <translation>Instale os braços primeiro. Eles carregam as armas.</translation>
    </message>
    <message>
        <source>Head needed</source>
        <translation>Falta a cabeça</translation>
    </message>
    <message>
        <source>Fit a head first. It holds the chips.</source>
        <translation>Instale uma cabeça primeiro. Ela leva os chips.</translation>
    </message>
    <message>
        <source>Wrong mount</source>
        <translation>Encaixe errado</translation>
    </message>
    <message>
        <source>This weapon does not fit there.</source>
        <translation>Esta arma não encaixa aí.</translation>
    </message>
    <message>
        <source>Not enough energy</source>
        <translation>Energia insuficiente</translation>
    </message>
    <message>
        <source>The core cannot power this part. Take something off, or fit a stronger core.</source>
        <translation>O núcleo não aguenta esta peça. Tire algo ou instale um núcleo mais forte.</translation>
    </message>
    <message>
        <source>Remove the core?</source>
        <translation>Remover o núcleo?</translation>
    </message>
    <message>
        <source>Every part comes off the robot and goes back to your inventory.</source>
        <translation>Todas as peças saem do robô e voltam para o seu inventário.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Fuse your spares</source>
        <translation>Funda suas peças extras</translation>
    </message>
    <message>
        <source>Tap a part, then drag a spare onto its panel to level it up. The spare is used up.</source>
        <translation>Toque numa peça e arraste uma extra para o painel dela para subir de nível. A extra é consumida.</translation>
    </message>
    <message>
        <source>Not enough coins</source>
        <translation>Moedas insuficientes</translation>
    </message>
    <message>
        <source>You are short of coins for this fuse. Pay in gems instead?</source>
        <translation>Faltam moedas para esta fusão. Pagar em gemas?</translation>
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
        <translation>Ranking global</translation>
    </message>
    <message>
        <source>Best of the season</source>
        <translation>Melhores da temporada</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>Termina em</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>Seus pontos</translation>
    </message>
    <message>
        <source>Beat players above you for more points</source>
        <translation>Vença jogadores acima de você para ganhar mais pontos</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Desafiando</translation>
    </message>
    <message>
        <source>A win pays</source>
        <translation>Uma vitória paga</translation>
    </message>
    <message>
        <source>No robots</source>
        <translation>Sem robôs</translation>
    </message>
    <message>
        <source>This player&apos;s robots could not be loaded. Try another player.</source>
        <translation>Não foi possível carregar os robôs deste jogador. Tente outro jogador.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>Temporada encerrada</translation>
    </message>
    <message>
        <source>You finished</source>
        <translation>Você terminou em</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Coletar</translation>
    </message>
</context>
<context>
    <name>ItemGainedUIScreen</name>
    <message>
        <source>Tap to open</source>
        <translation>Toque para abrir</translation>
    </message>
    <message>
        <source>Tap to continue</source>
        <translation>Toque para continuar</translation>
    </message>
    <message>
        <source>Collect all</source>
        <translation>Coletar tudo</translation>
    </message>
    <message>
        <source>You got</source>
        <translation>Você ganhou</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Coletar</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>Gema</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Ouro</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Nothing here can write the mail. Write to this address:</source>
        <translation>Nada aqui consegue escrever o e-mail. Escreva para este endereço:</translation>
    </message>
    <message>
        <source>Nothing here can open the page. Its address is:</source>
        <translation>Nada aqui consegue abrir a página. O endereço é:</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>%1th</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1º</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>Sem núcleo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Drag here</source>
        <translation>Arraste aqui</translation>
    </message>
    <message>
        <source>Unlock: %1h</source>
        <translation>Abrir: %1h</translation>
    </message>
    <message>
        <source>%1h %2m %3s</source>
        <translation>%1h %2m %3s</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>Endereço de e-mail inválido</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Coletar</translation>
    </message>
    <message>
        <source>%1d %2h %3m %4s</source>
        <translation>%1d %2h %3m %4s</translation>
    </message>
    <message>
        <source>You are promoted to Tier %1</source>
        <translation>Você subiu para a divisão %1</translation>
    </message>
    <message>
        <source>You didn&apos;t get promoted this time</source>
        <translation>Desta vez você não subiu de divisão</translation>
    </message>
    <message>
        <source>%1 Defeated</source>
        <translation>%1 derrotado</translation>
    </message>
    <message>
        <source>%1 DEFEND</source>
        <translation>%1 DEFESAS</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>Posição %1</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Sua equipe</translation>
    </message>
    <message>
        <source>Player entered the room: %1</source>
        <translation>Um piloto entrou na sala: %1</translation>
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
        <translation>Assine para receber novidades do jogo e ganhe 500 gemas assim que confirmar seu endereço.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Assinar</translation>
    </message>
    <message>
        <source>Thank you! Confirm the mail that we have sent you, and your gems will come.</source>
        <translation>Obrigado! Confirme o e-mail que enviamos, e suas gemas chegarão.</translation>
    </message>
    <message>
        <source>How to claim</source>
        <translation>Como resgatar</translation>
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
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Loja</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>Liga principal</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>Submundo</translation>
    </message>
    <message>
        <source>Back to the surface</source>
        <translation>De volta à superfície</translation>
    </message>
    <message>
        <source>No rules down here</source>
        <translation>Aqui não há regras</translation>
    </message>
    <message>
        <source>Pilot skills</source>
        <translation>Habilidades</translation>
    </message>
    <message>
        <source>Spend your skill points</source>
        <translation>Gaste seus pontos</translation>
    </message>
    <message>
        <source>Testing ground</source>
        <translation>Campo de testes</translation>
    </message>
    <message>
        <source>Try out your build</source>
        <translation>Teste sua montagem</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garagem</translation>
    </message>
    <message>
        <source>Build your robot</source>
        <translation>Monte seu robô</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>Posição na liga</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>Termina em</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>Fight for your rank</source>
        <translation>Lute pela sua posição</translation>
    </message>
    <message>
        <source>Tag team</source>
        <translation>Dupla</translation>
    </message>
    <message>
        <source>Two against two</source>
        <translation>Dois contra dois</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>Campeonato</translation>
    </message>
    <message>
        <source>Climb the tiers</source>
        <translation>Suba de divisão</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>Luta contra chefe</translation>
    </message>
    <message>
        <source>A boss has called you out</source>
        <translation>Um chefe desafiou você</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Torneio</translation>
    </message>
    <message>
        <source>How far can you get?</source>
        <translation>Até onde você chega?</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Lutar!</translation>
    </message>
    <message>
        <source>A quick one-on-one</source>
        <translation>Um duelo rápido</translation>
    </message>
    <message>
        <source>Boss raid</source>
        <translation>Ataque ao chefe</translation>
    </message>
    <message>
        <source>Three against a giant</source>
        <translation>Três contra um gigante</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>Welcome, pilot</source>
        <translation>Bem-vindo, piloto</translation>
    </message>
    <message>
        <source>What name should the crowd chant?</source>
        <translation>Que nome a torcida deve gritar?</translation>
    </message>
    <message>
        <source>Tap the pen to type one, or go on and we will make one up.</source>
        <translation>Toque na caneta para digitar um, ou siga em frente e inventamos um.</translation>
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
        <translation>Entrando na sala</translation>
    </message>
    <message>
        <source>JoinRoom</source>
        <translation>Entrando na sala</translation>
    </message>
    <message>
        <source>Room created</source>
        <translation>Sala criada</translation>
    </message>
    <message>
        <source>Room entered, waiting for the opponent</source>
        <translation>Na sala, aguardando o adversário</translation>
    </message>
    <message>
        <source>Room entered, fetching the robot data</source>
        <translation>Na sala, carregando os dados do robô</translation>
    </message>
    <message>
        <source>Player entered the room, fetching the robot data</source>
        <translation>Um piloto entrou, carregando os dados do robô</translation>
    </message>
    <message>
        <source>Cannot find user robot data, leaving room</source>
        <translation>Dados do robô não encontrados, saindo da sala</translation>
    </message>
    <message>
        <source>Robot data loaded successfully. Waiting opponent to get ready</source>
        <translation>Dados do robô carregados. Aguardando o adversário ficar pronto</translation>
    </message>
</context>
<context>
    <name>NoAdNotice</name>
    <message>
        <source>No ad yet</source>
        <translation>Ainda sem anúncio</translation>
    </message>
    <message>
        <source>No ad is ready to show just now. Try again in a moment.</source>
        <translation>Nenhum anúncio pronto agora. Tente de novo daqui a pouco.</translation>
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
        <translation>Nenhum núcleo instalado</translation>
    </message>
    <message>
        <source>A robot needs a core to fight. Fit one in the garage, then add limbs and weapons.</source>
        <translation>Um robô precisa de um núcleo para lutar. Instale um na garagem e depois adicione membros e armas.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>To the garage</source>
        <translation>Para a garagem</translation>
    </message>
</context>
<context>
    <name>NoCrateSlotScreen</name>
    <message>
        <source>Crate rack full</source>
        <translation>Prateleira de caixas cheia</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>Cada espaço da sua prateleira tem uma caixa. Abra uma antes de lutar pela próxima.</translation>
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
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Sem conexão</translation>
    </message>
    <message>
        <source>The disk is full, so the game cannot save. Free some space on it and try again.</source>
        <translation>O disco está cheio, então o jogo não consegue salvar. Libere espaço e tente de novo.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation>Não foi possível alcançar o servidor. Verifique sua conexão e tente de novo.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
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
        <translation>Veja um anúncio curto por 10 gemas grátis, ou compre mais na loja.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Watch ad: +10</source>
        <translation>Ver anúncio: +10</translation>
    </message>
    <message>
        <source>Get gems</source>
        <translation>Obter gemas</translation>
    </message>
    <message>
        <source>Gems received</source>
        <translation>Gemas recebidas</translation>
    </message>
    <message>
        <source>Thank you for signing up to our newsletter!</source>
        <translation>Obrigado por assinar nossa newsletter!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Coletar</translation>
    </message>
</context>
<context>
    <name>NotEnoughMoneyScreen</name>
    <message>
        <source>Not enough coins</source>
        <translation>Moedas insuficientes</translation>
    </message>
    <message>
        <source>Win fights and open crates to earn more coins.</source>
        <translation>Ganhe lutas e abra caixas para conseguir mais moedas.</translation>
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
        <translation>Dispensar</translation>
    </message>
</context>
<context>
    <name>NotificationViewer</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>Nenhuma notificação</translation>
    </message>
</context>
<context>
    <name>OfferScreens</name>
    <message>
        <source>Instant crates, half price</source>
        <translation>Caixas instantâneas pela metade do preço</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, for good.</source>
        <translation>Abra cada caixa no momento em que a ganhar, para sempre.</translation>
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
        <translation>Uma pilha de gemas pelo menor preço de todos.</translation>
    </message>
    <message>
        <source>Gems and a Legendary crate</source>
        <translation>Gemas e uma caixa Lendária</translation>
    </message>
    <message>
        <source>Gems to spend and a Legendary crate to open at once.</source>
        <translation>Gemas para gastar e uma caixa Lendária para abrir na hora.</translation>
    </message>
    <message>
        <source>Starter bundle</source>
        <translation>Pacote inicial</translation>
    </message>
    <message>
        <source>Instant crates for good, and a Legendary crate to open now.</source>
        <translation>Caixas instantâneas para sempre e uma caixa Lendária para abrir agora.</translation>
    </message>
    <message>
        <source>Mountain of gems</source>
        <translation>Montanha de gemas</translation>
    </message>
    <message>
        <source>Ten thousand gems and a Legendary crate, at a price you won&apos;t see again.</source>
        <translation>Dez mil gemas e uma caixa Lendária, por um preço que não volta mais.</translation>
    </message>
    <message>
        <source>Try instant crates</source>
        <translation>Experimente caixas instantâneas</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, free for one hour.</source>
        <translation>Abra cada caixa no momento em que a ganhar, grátis por uma hora.</translation>
    </message>
    <message>
        <source>Try it free</source>
        <translation>Experimentar grátis</translation>
    </message>
    <message>
        <source>A free Legendary crate</source>
        <translation>Uma caixa Lendária grátis</translation>
    </message>
    <message>
        <source>Watch a short video and open a Legendary crate.</source>
        <translation>Veja um vídeo curto e abra uma caixa Lendária.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Assistir</translation>
    </message>
    <message>
        <source>Need a hand?</source>
        <translation>Precisa de ajuda?</translation>
    </message>
    <message>
        <source>Join our community chat and get help from other players and from us.</source>
        <translation>Entre no chat da comunidade e receba ajuda de outros jogadores e da gente.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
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
        <translation>Vitória</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Derrota</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Revanche</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>Voltar ao menu</translation>
    </message>
</context>
<context>
    <name>PartInfoScreen</name>
    <message>
        <source>Neutral: it has no element.</source>
        <translation>Neutro: não tem elemento.</translation>
    </message>
    <message>
        <source>Frost: its hits can chill an opponent and slow it down.</source>
        <translation>Gelo: seus golpes podem congelar o oponente e deixá-lo mais lento.</translation>
    </message>
    <message>
        <source>Burn: its hits can set an opponent alight for damage over time.</source>
        <translation>Fogo: seus golpes podem incendiar o oponente, causando dano ao longo do tempo.</translation>
    </message>
    <message>
        <source>Shock: its hits can stun an opponent for a moment.</source>
        <translation>Choque: seus golpes podem atordoar o oponente por um instante.</translation>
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
        <translation>Energia</translation>
    </message>
    <message>
        <source>Chip slots</source>
        <translation>Espaços de chip</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>Nv</translation>
    </message>
</context>
<context>
    <name>PartUI_Button</name>
    <message>
        <source>Empty</source>
        <translation>Vazio</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>Nv</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
</context>
<context>
    <name>PartUnlockedScreen</name>
    <message>
        <source>Part unlocked!</source>
        <translation>Peça desbloqueada!</translation>
    </message>
    <message>
        <source>You can now find it in crates.</source>
        <translation>Agora ela pode sair nas caixas.</translation>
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
        <translation>Temporadas anteriores</translation>
    </message>
    <message>
        <source>Drag sideways for other years</source>
        <translation>Arraste para o lado para ver outros anos</translation>
    </message>
</context>
<context>
    <name>PastResultYear</name>
    <message>
        <source>January</source>
        <translation>Janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Março</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junho</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julho</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Setembro</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Outubro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembro</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezembro</translation>
    </message>
</context>
<context>
    <name>PermissionPrompt</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Clankfray would like to send you notifications: reminders when a crate is ready or a reward waits.</source>
        <translation>Clankfray quer enviar notificações: avisos quando uma caixa estiver pronta ou uma recompensa esperar por você.</translation>
    </message>
    <message>
        <source>Don&apos;t allow</source>
        <translation>Não permitir</translation>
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
        <translation>Desbloqueia na maestria 5</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>Pontos de habilidade</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Nível máximo</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Melhorar</translation>
    </message>
    <message>
        <source>Reset skills</source>
        <translation>Redefinir habilidades</translation>
    </message>
    <message>
        <source>Take back every skill point you have spent?</source>
        <translation>Recuperar todos os pontos de habilidade que você gastou?</translation>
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
        <translation>Ainda sem nome</translation>
    </message>
</context>
<context>
    <name>QuickFightEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>Vitória</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Derrota</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>Cada terceira vitória traz uma caixa</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>Sequência de vitórias</translation>
    </message>
    <message>
        <source>Your win streak is over</source>
        <translation>Sua sequência de vitórias acabou</translation>
    </message>
    <message>
        <source>New crate!</source>
        <translation>Nova caixa!</translation>
    </message>
    <message>
        <source>Fight again</source>
        <translation>Lutar de novo</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Not enough gold for another fight</source>
        <translation>Ouro insuficiente para outra luta</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Crate rack full</source>
        <translation>Prateleira de caixas cheia</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>Cada espaço da sua prateleira tem uma caixa. Abra uma antes de lutar pela próxima.</translation>
    </message>
</context>
<context>
    <name>QuitScreen</name>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Leave the game? Your progress is saved.</source>
        <translation>Sair do jogo? Seu progresso está salvo.</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Continuar jogando</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>Carregando seu salvamento da nuvem</translation>
    </message>
</context>
<context>
    <name>RankingRow</name>
    <message>
        <source>Fight</source>
        <translation>Lutar</translation>
    </message>
</context>
<context>
    <name>RateScreen</name>
    <message>
        <source>Rate the game</source>
        <translation>Avalie o jogo</translation>
    </message>
    <message>
        <source>Are you enjoying the fights?</source>
        <translation>Está curtindo as lutas?</translation>
    </message>
    <message>
        <source>Not really</source>
        <translation>Nem tanto</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Sim!</translation>
    </message>
    <message>
        <source>Then tell the world! Rate us in the store and get gems as thanks.</source>
        <translation>Então conte para o mundo! Avalie a gente na loja e ganhe gemas como agradecimento.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Avaliar</translation>
    </message>
    <message>
        <source>Sorry to hear that. Tell us what we could do better, and we will read every word.</source>
        <translation>Que pena. Diga o que podemos melhorar, e vamos ler cada palavra.</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>Escreva para nós</translation>
    </message>
</context>
<context>
    <name>RecordAudioScreen</name>
    <message>
        <source>Voice clip</source>
        <translation>Clipe de voz</translation>
    </message>
    <message>
        <source>Your voice clip is ready.</source>
        <translation>Seu clipe de voz está pronto.</translation>
    </message>
    <message>
        <source>You have no voice clip yet.</source>
        <translation>Você ainda não tem clipe de voz.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Prepare-se...</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Recording finished</source>
        <translation>Gravação concluída</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ouvir</translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Victory</source>
        <translation>Vitória</translation>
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
        <translation>Dê um nome ao seu robô</translation>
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
        <translation>Energia</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
</context>
<context>
    <name>SelectionPanel</name>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Desmarcar tudo</translation>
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
        <translation>Série encerrada</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vitórias</translation>
    </message>
    <message>
        <source>Streak bonus</source>
        <translation>Bônus de sequência</translation>
    </message>
    <message>
        <source>Round total</source>
        <translation>Total da rodada</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Coletar</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>Promoção imediata!</translation>
    </message>
    <message>
        <source>You beat every rival of the round. Collect your promotion in the championship.</source>
        <translation>Você venceu todos os rivais da rodada. Pegue sua promoção no campeonato.</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>Setting_UI</name>
    <message>
        <source>Show account code</source>
        <translation>Mostrar código da conta</translation>
    </message>
    <message>
        <source>Get an account code</source>
        <translation>Obter um código de conta</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Sound and look</source>
        <translation>Som e visual</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efeitos sonoros</translation>
    </message>
    <message>
        <source>Bright lights</source>
        <translation>Luzes fortes</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Fights</source>
        <translation>Lutas</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Your robot walks and attacks by itself. You boost.</source>
        <translation>Seu robô anda e ataca sozinho. Você dá o impulso.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>You move it, and you choose when to attack.</source>
        <translation>Você o move e escolhe quando atacar.</translation>
    </message>
    <message>
        <source>Auto fight</source>
        <translation>Luta automática</translation>
    </message>
    <message>
        <source>It even boosts by itself.</source>
        <translation>Ele até dá o impulso sozinho.</translation>
    </message>
    <message>
        <source>Show the fight display</source>
        <translation>Mostrar o painel da luta</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Save to the cloud</source>
        <translation>Salvar na nuvem</translation>
    </message>
    <message>
        <source>Load cloud save</source>
        <translation>Carregar da nuvem</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Restore purchases</source>
        <translation>Restaurar compras</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Reiniciar o jogo</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Excluir conta</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Secret part</source>
        <translation>Peça secreta</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Licensed robot: 9 parts and 100,000 coins</source>
        <translation>Robô licenciado: 9 peças e 100,000 moedas</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Loja</translation>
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
        <translation>Caixas</translation>
    </message>
    <message>
        <source>Free crate</source>
        <translation>Caixa grátis</translation>
    </message>
    <message>
        <source>A gift from the workshop</source>
        <translation>Um presente da oficina</translation>
    </message>
    <message>
        <source>Watch an ad to make it a Super crate</source>
        <translation>Veja um anúncio para torná-la uma Super caixa</translation>
    </message>
    <message>
        <source>Giant crate</source>
        <translation>Caixa gigante</translation>
    </message>
    <message>
        <source>Many parts at once</source>
        <translation>Muitas peças de uma vez</translation>
    </message>
    <message>
        <source>Super giant crate</source>
        <translation>Super caixa gigante</translation>
    </message>
    <message>
        <source>Many better parts</source>
        <translation>Muitas peças melhores</translation>
    </message>
    <message>
        <source>Weapon crate</source>
        <translation>Caixa de armas</translation>
    </message>
    <message>
        <source>Weapons only</source>
        <translation>Só armas</translation>
    </message>
    <message>
        <source>Chip crate</source>
        <translation>Caixa de chips</translation>
    </message>
    <message>
        <source>Chips only</source>
        <translation>Só chips</translation>
    </message>
    <message>
        <source>Coins and powers</source>
        <translation>Moedas e poderes</translation>
    </message>
    <message>
        <source>A million coins</source>
        <translation>Um milhão de moedas</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>Caixas instantâneas</translation>
    </message>
    <message>
        <source>Every crate opens at once, for good</source>
        <translation>Toda caixa abre na hora, para sempre</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>Chega de anúncios</translation>
    </message>
    <message>
        <source>For good</source>
        <translation>Para sempre</translation>
    </message>
    <message>
        <source>Licensed robots</source>
        <translation>Robôs licenciados</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Gemas</translation>
    </message>
    <message>
        <source>Many underground parts</source>
        <translation>Muitas peças do Submundo</translation>
    </message>
    <message>
        <source>Many better underground parts</source>
        <translation>Muitas peças melhores do Submundo</translation>
    </message>
    <message>
        <source>Secret vendor</source>
        <translation>Vendedor secreto</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Poderes</translation>
    </message>
    <message>
        <source>A giant crate full of parts, opened at once.</source>
        <translation>Uma caixa gigante cheia de peças, aberta na hora.</translation>
    </message>
    <message>
        <source>A super giant crate full of better parts, opened at once.</source>
        <translation>Uma super caixa gigante cheia de peças melhores, aberta na hora.</translation>
    </message>
    <message>
        <source>A crate of weapons, opened at once.</source>
        <translation>Uma caixa de armas, aberta na hora.</translation>
    </message>
    <message>
        <source>A crate of chips, opened at once.</source>
        <translation>Uma caixa de chips, aberta na hora.</translation>
    </message>
    <message>
        <source>Every crate you win opens at once, for good. No more waiting.</source>
        <translation>Toda caixa que você ganha abre na hora, para sempre. Sem mais espera.</translation>
    </message>
    <message>
        <source>1,000,000 coins for your purse.</source>
        <translation>1,000,000 de moedas para o seu bolso.</translation>
    </message>
    <message>
        <source>No more ads between fights, for good.</source>
        <translation>Sem anúncios entre as lutas, para sempre.</translation>
    </message>
    <message>
        <source>A giant crate of underground parts, opened at once.</source>
        <translation>Uma caixa gigante de peças do Submundo, aberta na hora.</translation>
    </message>
    <message>
        <source>A super giant crate of better underground parts, opened at once.</source>
        <translation>Uma super caixa gigante de peças melhores do Submundo, aberta na hora.</translation>
    </message>
    <message>
        <source>New parts come when the clock runs out.</source>
        <translation>Novas peças chegam quando o relógio zerar.</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>A licensed robot of the underground: all 9 of its parts, and 100,000 coins.</source>
        <translation>Um robô licenciado do Submundo: todas as 9 peças e 100,000 moedas.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Saiba mais</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Watch an ad and the free crate becomes a Super crate.</source>
        <translation>Veja um anúncio e a caixa grátis vira uma Super caixa.</translation>
    </message>
    <message>
        <source>Take the normal crate</source>
        <translation>Ficar com a caixa normal</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>Ver um anúncio</translation>
    </message>
    <message>
        <source>Every crate now opens at once.</source>
        <translation>Agora toda caixa abre na hora.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your free trial of instant crates is over. Keep them for good?</source>
        <translation>Seu teste grátis de caixas instantâneas acabou. Ficar com elas para sempre?</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>Não, obrigado</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Ficar com elas</translation>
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
        <translation>Maestria %1</translation>
    </message>
</context>
<context>
    <name>StartPlayerNameScreen</name>
    <message>
        <source>That is not an account code. It has six groups of four characters.</source>
        <translation>Isso não é um código de conta. Ele tem seis grupos de quatro caracteres.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Try again in a moment.</source>
        <translation>Não foi possível alcançar o servidor. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>No account has that code.</source>
        <translation>Nenhuma conta tem esse código.</translation>
    </message>
    <message>
        <source>Account code</source>
        <translation>Código da conta</translation>
    </message>
</context>
<context>
    <name>StoreSheet</name>
    <message>
        <source>Simulated store: no money is charged</source>
        <translation>Loja simulada: nenhum dinheiro é cobrado</translation>
    </message>
    <message>
        <source>Try: payment declined</source>
        <translation>Testar: pagamento recusado</translation>
    </message>
    <message>
        <source>Try: waits for approval</source>
        <translation>Testar: aguarda aprovação</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Story</name>
    <message>
        <source>Before_Boss0_D0</source>
        <extracomment>Heads up, pilot. A ronin has been cutting through the lower tiers, and he just asked for you by name.</extracomment>
        <translation>Atenção, piloto. Um ronin vem abrindo caminho pelas divisões de baixo, e acabou de chamar você pelo nome.</translation>
    </message>
    <message>
        <source>Before_Boss0_D1</source>
        <extracomment>They call me Old Sable. Your robot has a good stance. Let us see whether it has a spine.</extracomment>
        <translation>Me chamam de Old Sable. Seu robô tem boa postura. Vamos ver se tem coragem.</translation>
    </message>
    <message>
        <source>After_Boss0_D0</source>
        <extracomment>Ronin challenges you!</extracomment>
        <translation>Ronin desafia você!</translation>
    </message>
    <message>
        <source>After_Boss0_D1</source>
        <extracomment>Hm. You parried my third cut. Nobody parries my third cut.</extracomment>
        <translation>Hm. Você aparou meu terceiro corte. Ninguém apara meu terceiro corte.</translation>
    </message>
    <message>
        <source>After_Boss0_D2</source>
        <extracomment>Told you the new shoulder joints would hold!</extracomment>
        <translation>Eu disse que as juntas novas do ombro iam aguentar!</translation>
    </message>
    <message>
        <source>After_Boss0_D3</source>
        <extracomment>Do not grin, mechanic. Your pilot won with the arms, not with the head.</extracomment>
        <translation>Não sorria, mecânico. Seu piloto venceu com os braços, não com a cabeça.</translation>
    </message>
    <message>
        <source>After_Boss0_D4</source>
        <extracomment>A win is a win, old man.</extracomment>
        <translation>Vitória é vitória, velho.</translation>
    </message>
    <message>
        <source>After_Boss0_D5</source>
        <extracomment>Then take my frame as the prize. Head, core, arms and legs: they have never lost twice.</extracomment>
        <translation>Então leve minha carcaça como prêmio. Cabeça, núcleo, braços e pernas: nunca perderam duas vezes.</translation>
    </message>
    <message>
        <source>After_Boss0_D6</source>
        <extracomment>Bumblebee is waiting further up the ladder. She stings first and asks later.</extracomment>
        <translation>Bumblebee espera mais acima na escada. Ela ferroa primeiro e pergunta depois.</translation>
    </message>
    <message>
        <source>After_Boss0_D7</source>
        <extracomment>Ronin parts in our garage. Go on, bolt them on and feel the difference.</extracomment>
        <translation>Peças do Ronin na nossa garagem. Vai, aparafuse e sinta a diferença.</translation>
    </message>
    <message>
        <source>Before_Boss1_D0</source>
        <extracomment>Something is buzzing on the radio. That is Queenie Volt, and she is not happy you passed Old Sable.</extracomment>
        <translation>Tem algo zumbindo no rádio. É a Queenie Volt, e ela não gostou nada de você ter passado pelo Old Sable.</translation>
    </message>
    <message>
        <source>Before_Boss1_D1</source>
        <extracomment>Sweetie, my hive has drilled through champions twice your size. Stand still and it stops hurting sooner.</extracomment>
        <translation>Querido, minha colmeia já perfurou campeões com o dobro do seu tamanho. Fique parado que dói menos.</translation>
    </message>
    <message>
        <source>After_Boss1_D0</source>
        <extracomment>Bumblebee challenges you!</extracomment>
        <translation>Bumblebee desafia você!</translation>
    </message>
    <message>
        <source>After_Boss1_D1</source>
        <extracomment>You dodged the drills. Nobody dodges the drills.</extracomment>
        <translation>Você desviou das brocas. Ninguém desvia das brocas.</translation>
    </message>
    <message>
        <source>After_Boss1_D2</source>
        <extracomment>We practised that boost about four hundred times.</extracomment>
        <translation>A gente treinou aquele impulso umas quatrocentas vezes.</translation>
    </message>
    <message>
        <source>After_Boss1_D3</source>
        <extracomment>It shows. Fine, you earned the hive. Take my Bumblebee frame, it is light and it is quick.</extracomment>
        <translation>Dá para ver. Tudo bem, a colmeia é sua. Leve minha carcaça Bumblebee, ela é leve e rápida.</translation>
    </message>
    <message>
        <source>After_Boss1_D4</source>
        <extracomment>Light frame, big heart. I like it.</extracomment>
        <translation>Carcaça leve, coração grande. Gostei.</translation>
    </message>
    <message>
        <source>After_Boss1_D5</source>
        <extracomment>Watch the water further up. Captain Brine keeps a cold arena and a colder temper.</extracomment>
        <translation>Cuidado com a água mais acima. O Captain Brine tem uma arena gelada e um gênio mais gelado ainda.</translation>
    </message>
    <message>
        <source>After_Boss1_D6</source>
        <extracomment>Ice weapons. Great. I will dig out the de-icer.</extracomment>
        <translation>Armas de gelo. Ótimo. Vou desenterrar o descongelante.</translation>
    </message>
    <message>
        <source>After_Boss1_D7</source>
        <extracomment>Bring a coat, pilot. Buzz buzz.</extracomment>
        <translation>Leve um casaco, piloto. Bzz bzz.</translation>
    </message>
    <message>
        <source>Before_Boss2_D0</source>
        <extracomment>The arena is freezing over. Captain Brine has tracked us down.</extracomment>
        <translation>A arena está congelando. O Captain Brine nos achou.</translation>
    </message>
    <message>
        <source>Before_Boss2_D1</source>
        <extracomment>Ahoy, little tin. The deep swallows bigger boats than yours. Come and drown.</extracomment>
        <translation>Ahoy, latinha. O fundo do mar engole barcos maiores que o seu. Venha se afogar.</translation>
    </message>
    <message>
        <source>After_Boss2_D0</source>
        <extracomment>Orca challenges you!</extracomment>
        <translation>Orca desafia você!</translation>
    </message>
    <message>
        <source>After_Boss2_D1</source>
        <extracomment>By the tides... my hull is cracked. Well fought, pilot.</extracomment>
        <translation>Pelas marés... meu casco rachou. Bela luta, piloto.</translation>
    </message>
    <message>
        <source>After_Boss2_D2</source>
        <extracomment>Never doubted it. Well, I doubted it a little.</extracomment>
        <translation>Nunca duvidei. Tá, duvidei um pouquinho.</translation>
    </message>
    <message>
        <source>After_Boss2_D3</source>
        <extracomment>Forty years I sailed the arenas. Few have sent me back to port.</extracomment>
        <translation>Quarenta anos navegando pelas arenas. Poucos me mandaram de volta ao porto.</translation>
    </message>
    <message>
        <source>After_Boss2_D4</source>
        <extracomment>So, about that frame of yours...</extracomment>
        <translation>Então, sobre aquela sua carcaça...</translation>
    </message>
    <message>
        <source>After_Boss2_D5</source>
        <extracomment>A deal is a deal. The Orca frame is yours: heavy plates, steady legs.</extracomment>
        <translation>Trato é trato. A carcaça Orca é sua: placas pesadas, pernas firmes.</translation>
    </message>
    <message>
        <source>After_Boss2_D6</source>
        <extracomment>But hear me. Above the clouds flies Sunniva Ash, and her robot breathes fire.</extracomment>
        <translation>Mas me escute. Acima das nuvens voa Sunniva Ash, e o robô dela cospe fogo.</translation>
    </message>
    <message>
        <source>After_Boss2_D7</source>
        <extracomment>Fire, ice, what next? Lightning?</extracomment>
        <translation>Fogo, gelo, e agora? Raio?</translation>
    </message>
    <message>
        <source>After_Boss2_D8</source>
        <extracomment>Aye, that too. Doctor Hush waits beyond her.</extracomment>
        <translation>Sim, isso também. Doctor Hush espera depois dela.</translation>
    </message>
    <message>
        <source>After_Boss2_D9</source>
        <extracomment>Right. One boss at a time. Back to the garage, pilot.</extracomment>
        <translation>Certo. Um chefe de cada vez. De volta à garagem, piloto.</translation>
    </message>
    <message>
        <source>Before_Boss3_D0</source>
        <extracomment>Look at the sky. That streak of fire is Sunniva Ash on her way down.</extracomment>
        <translation>Olhe para o céu. Aquele rastro de fogo é Sunniva Ash descendo.</translation>
    </message>
    <message>
        <source>Before_Boss3_D1</source>
        <extracomment>I have watched you climb, pilot. Now watch me burn the ladder behind you.</extracomment>
        <translation>Vi você subir, piloto. Agora me veja queimar a escada atrás de você.</translation>
    </message>
    <message>
        <source>After_Boss3_D0</source>
        <extracomment>Garuda challenges you!</extracomment>
        <translation>Garuda desafia você!</translation>
    </message>
    <message>
        <source>After_Boss3_D1</source>
        <extracomment>The flames... went out. How?</extracomment>
        <translation>As chamas... se apagaram. Como?</translation>
    </message>
    <message>
        <source>After_Boss3_D2</source>
        <extracomment>You overheated, mostly. We just kept moving.</extracomment>
        <translation>Você superaqueceu, basicamente. A gente só continuou se mexendo.</translation>
    </message>
    <message>
        <source>After_Boss3_D3</source>
        <extracomment>Clever. Cold feet and a hot head. That is how you beat a Garuda.</extracomment>
        <translation>Esperto. Pés frios e cabeça quente. É assim que se vence um Garuda.</translation>
    </message>
    <message>
        <source>After_Boss3_D4</source>
        <extracomment>So that is what the wings were called.</extracomment>
        <translation>Então é assim que se chamavam as asas.</translation>
    </message>
    <message>
        <source>After_Boss3_D5</source>
        <extracomment>They are yours now. Take the Garuda frame and keep it flying.</extracomment>
        <translation>Agora são suas. Leve a carcaça Garuda e mantenha-a voando.</translation>
    </message>
    <message>
        <source>After_Boss3_D6</source>
        <extracomment>Careful with those feathers in the garage, they are sharp.</extracomment>
        <translation>Cuidado com essas penas na garagem, elas cortam.</translation>
    </message>
    <message>
        <source>After_Boss3_D7</source>
        <extracomment>One more boss stands before the champion. Doctor Hush.</extracomment>
        <translation>Só mais um chefe antes do campeão. Doctor Hush.</translation>
    </message>
    <message>
        <source>After_Boss3_D8</source>
        <extracomment>Never met anyone who fought him and could tell about it.</extracomment>
        <translation>Nunca conheci ninguém que lutou com ele e voltou para contar.</translation>
    </message>
    <message>
        <source>After_Boss3_D9</source>
        <extracomment>He listens. He learns your moves before you make them.</extracomment>
        <translation>Ele escuta. Aprende seus movimentos antes de você fazê-los.</translation>
    </message>
    <message>
        <source>After_Boss3_D10</source>
        <extracomment>Then we will make moves we have never made before.</extracomment>
        <translation>Então vamos fazer movimentos que nunca fizemos antes.</translation>
    </message>
    <message>
        <source>After_Boss3_D11</source>
        <extracomment>Good luck, pilot. Truly.</extracomment>
        <translation>Boa sorte, piloto. De verdade.</translation>
    </message>
    <message>
        <source>Before_Boss4_D0</source>
        <extracomment>The lights are flickering. That is Doctor Hush. He drains the arena&apos;s power before a fight.</extracomment>
        <translation>As luzes estão piscando. É o Doctor Hush. Ele drena a energia da arena antes de uma luta.</translation>
    </message>
    <message>
        <source>Before_Boss4_D1</source>
        <extracomment>Shh. Listen. That rattle is your robot&apos;s heart. I will stop it.</extracomment>
        <translation>Shh. Escute. Esse chocalho é o coração do seu robô. Eu vou pará-lo.</translation>
    </message>
    <message>
        <source>After_Boss4_D0</source>
        <extracomment>Viper challenges you!</extracomment>
        <translation>Viper desafia você!</translation>
    </message>
    <message>
        <source>After_Boss4_D1</source>
        <extracomment>Impossible. My numbers... did not add up.</extracomment>
        <translation>Impossível. Meus números... não fecharam.</translation>
    </message>
    <message>
        <source>After_Boss4_D2</source>
        <extracomment>Our pilot does not do numbers. Our pilot does punches.</extracomment>
        <translation>Nosso piloto não faz contas. Nosso piloto dá socos.</translation>
    </message>
    <message>
        <source>After_Boss4_D3</source>
        <extracomment>Take the Viper frame, then. It coils, it strikes, it never tires.</extracomment>
        <translation>Então leve a carcaça Viper. Ela se enrola, dá o bote e nunca cansa.</translation>
    </message>
    <message>
        <source>After_Boss4_D4</source>
        <extracomment>Next stop: the top of the ladder. The champion is waiting.</extracomment>
        <translation>Próxima parada: o topo da escada. O campeão está esperando.</translation>
    </message>
    <message>
        <source>Before_Boss5_D0</source>
        <extracomment>This is it, pilot. The last tier. The Regent has ruled this arena longer than I have fixed robots.</extracomment>
        <translation>É agora, piloto. A última divisão. The Regent governa esta arena há mais tempo do que eu conserto robôs.</translation>
    </message>
    <message>
        <source>Before_Boss5_D1</source>
        <extracomment>So, the one who beat my five guards. You are brave, or you cannot count.</extracomment>
        <translation>Então é você quem venceu meus cinco guardas. Ou é corajoso, ou não sabe contar.</translation>
    </message>
    <message>
        <source>Before_Boss5_D2</source>
        <extracomment>We can count. Five down, one to go.</extracomment>
        <translation>Sabemos contar. Cinco já foram, falta um.</translation>
    </message>
    <message>
        <source>Before_Boss5_D3</source>
        <extracomment>My Bronze Oath has never knelt. It will not start for a garage crew.</extracomment>
        <translation>Meu Bronze Oath nunca se ajoelhou. Não vai começar por uma equipe de garagem.</translation>
    </message>
    <message>
        <source>Before_Boss5_D4</source>
        <extracomment>Give it everything, pilot. Everything we built is in that robot.</extracomment>
        <translation>Dê tudo, piloto. Tudo o que construímos está nesse robô.</translation>
    </message>
    <message>
        <source>After_Boss5_D0</source>
        <extracomment>The Regent challenges you!</extracomment>
        <translation>The Regent desafia você!</translation>
    </message>
    <message>
        <source>After_Boss5_D1</source>
        <extracomment>It... knelt. My Bronze Oath knelt.</extracomment>
        <translation>Ele... se ajoelhou. Meu Bronze Oath se ajoelhou.</translation>
    </message>
    <message>
        <source>After_Boss5_D2</source>
        <extracomment>We did it! Pilot, we did it!</extracomment>
        <translation>Conseguimos! Piloto, conseguimos!</translation>
    </message>
    <message>
        <source>After_Boss5_D3</source>
        <extracomment>Rise, champion. The crown of the arena is yours.</extracomment>
        <translation>Levante-se, campeão. A coroa da arena é sua.</translation>
    </message>
    <message>
        <source>After_Boss5_D4</source>
        <extracomment>I am going to frame this moment. Next to the first bolt we ever fitted.</extracomment>
        <translation>Vou emoldurar este momento. Ao lado do primeiro parafuso que a gente instalou.</translation>
    </message>
    <message>
        <source>After_Boss5_D5</source>
        <extracomment>Know this: a champion is hunted by every pilot who climbs.</extracomment>
        <translation>Saiba disto: um campeão é caçado por todo piloto que sobe.</translation>
    </message>
    <message>
        <source>After_Boss5_D6</source>
        <extracomment>Let them climb. We will be waiting.</extracomment>
        <translation>Que subam. Estaremos esperando.</translation>
    </message>
    <message>
        <source>After_Boss5_D7</source>
        <extracomment>Then start again, champion, and climb once more. The arena remembers those who do.</extracomment>
        <translation>Então recomece, campeão, e suba mais uma vez. A arena se lembra de quem faz isso.</translation>
    </message>
    <message>
        <source>Intro_D0</source>
        <extracomment>The champion of the arena. It still sounds strange, does it not?</extracomment>
        <translation>O campeão da arena. Ainda soa estranho, não é?</translation>
    </message>
    <message>
        <source>Intro_D1</source>
        <extracomment>The league wants you back on the ladder, to prove it was no fluke.</extracomment>
        <translation>A liga quer você de volta na escada, para provar que não foi sorte.</translation>
    </message>
    <message>
        <source>Intro_D2</source>
        <extracomment>Start from the first tier again and the bosses will come back stronger.</extracomment>
        <translation>Recomece da primeira divisão, e os chefes voltarão mais fortes.</translation>
    </message>
    <message>
        <source>Intro_D3</source>
        <extracomment>Every time you climb, you bring more mastery with you.</extracomment>
        <translation>Cada vez que você sobe, leva mais maestria consigo.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D0</source>
        <extracomment>Did you see the board? Your name is at the top, in bronze.</extracomment>
        <translation>Viu o placar? Seu nome está no topo, em bronze.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D1</source>
        <extracomment>Enjoy it. Crowns rust when they sit still.</extracomment>
        <translation>Aproveite. Coroas enferrujam quando ficam paradas.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D2</source>
        <extracomment>Was that the Regent? Is he following us?</extracomment>
        <translation>Aquele era o Regent? Ele está nos seguindo?</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D3</source>
        <extracomment>I will be watching the next climb, champion.</extracomment>
        <translation>Vou assistir à próxima subida, campeão.</translation>
    </message>
    <message>
        <source>BotAnnounce_D0</source>
        <extracomment>News from the league: new challengers are building robots as we speak.</extracomment>
        <translation>Notícias da liga: novos desafiantes estão montando robôs neste exato momento.</translation>
    </message>
    <message>
        <source>BotAnnounce_D1</source>
        <extracomment>Keep the garage busy, pilot. The arena never sleeps.</extracomment>
        <translation>Mantenha a garagem ocupada, piloto. A arena nunca dorme.</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>Luta contra chefe</translation>
    </message>
    <message>
        <source>Bosses hit hard. Give all three of your robots a core and a weapon before you take one on.</source>
        <translation>Chefes batem forte. Dê um núcleo e uma arma a cada um dos seus três robôs antes de enfrentar um.</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Ainda não</translation>
    </message>
    <message>
        <source>Fight anyway</source>
        <translation>Lutar mesmo assim</translation>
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
        <translation>10,000 gemas e uma caixa Lendária</translation>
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
        <translation>500 gemas e uma caixa Lendária</translation>
    </message>
    <message>
        <source>500 gems</source>
        <translation>500 gemas</translation>
    </message>
    <message>
        <source>700 gems, special price</source>
        <translation>700 gemas, preço especial</translation>
    </message>
    <message>
        <source>A boiler that snorts when it sees red.</source>
        <translation>Uma caldeira que bufa quando vê vermelho.</translation>
    </message>
    <message>
        <source>A calm, lean reactor that serves no master and wastes nothing.</source>
        <translation>Um reator calmo e enxuto que não serve a ninguém e não desperdiça nada.</translation>
    </message>
    <message>
        <source>A cockpit canopy, shaped to get there first.</source>
        <translation>Uma cabine com cúpula, feita para chegar primeiro.</translation>
    </message>
    <message>
        <source>A crown welded on, so that the question never comes up.</source>
        <translation>Uma coroa soldada, para que a questão nunca surja.</translation>
    </message>
    <message>
        <source>A deep-sea pressure hull with the lungs to run heavy guns.</source>
        <translation>Um casco de alta pressão para o fundo do mar, com fôlego para armas pesadas.</translation>
    </message>
    <message>
        <source>A diesel heart that has never been switched off.</source>
        <translation>Um coração a diesel que nunca foi desligado.</translation>
    </message>
    <message>
        <source>A diving bell full of batteries. It can run the greediest guns.</source>
        <translation>Um sino de mergulho cheio de baterias. Aguenta as armas mais gulosas.</translation>
    </message>
    <message>
        <source>A driver&apos;s cab with a roll cage. It knows one move: forward.</source>
        <translation>Uma cabine de motorista com gaiola de proteção. Só conhece um movimento: para a frente.</translation>
    </message>
    <message>
        <source>A drum of concrete on a stick. Uses little power and sends foes a long way.</source>
        <translation>Um tambor de concreto num cabo. Gasta pouca energia e manda os inimigos para longe.</translation>
    </message>
    <message>
        <source>A duellist&apos;s wrists: as tough as a trooper&apos;s and easier on the core.</source>
        <translation>Pulsos de duelista: tão duros quanto os de um soldado e mais leves para o núcleo.</translation>
    </message>
    <message>
        <source>A frozen ram for the shoulder. Boost into a foe and end the conversation.</source>
        <translation>Um aríete congelado no ombro. Dê um impulso contra o inimigo e encerre a conversa.</translation>
    </message>
    <message>
        <source>A furnace door with a handle. Shoves attackers off and sets them alight.</source>
        <translation>Uma porta de fornalha com alça. Empurra os atacantes e os incendeia.</translation>
    </message>
    <message>
        <source>A huge level sweep that clears the floor in front of you.</source>
        <translation>Uma enorme varredura horizontal que limpa o chão à sua frente.</translation>
    </message>
    <message>
        <source>A hunter&apos;s eye that holds three attacks in mind at once.</source>
        <translation>Um olho de caçador que guarda três ataques na mente ao mesmo tempo.</translation>
    </message>
    <message>
        <source>A jet engine held the wrong way round. Scorches the foe and kicks you out of reach.</source>
        <translation>Um motor a jato montado ao contrário. Queima o inimigo e joga você para longe do alcance.</translation>
    </message>
    <message>
        <source>A jet turbine, with a trooper&apos;s armour at a third of the weight.</source>
        <translation>Uma turbina a jato com a blindagem de um soldado e um terço do peso.</translation>
    </message>
    <message>
        <source>A lacquered shell over a champion&apos;s reactor.</source>
        <translation>Uma carapaça laqueada sobre o reator de um campeão.</translation>
    </message>
    <message>
        <source>A lightning bolt that was talked into holding still.</source>
        <translation>Um raio que foi convencido a ficar parado.</translation>
    </message>
    <message>
        <source>A lightning rod that gives instead of takes.</source>
        <translation>Um para-raios que dá em vez de tirar.</translation>
    </message>
    <message>
        <source>A lobbed flask of coolant. Hard to land, and a hard frost when it does.</source>
        <translation>Um frasco de refrigerante arremessado. Difícil de acertar, e congela forte quando acerta.</translation>
    </message>
    <message>
        <source>A long cold point that slows whatever it keeps at bay.</source>
        <translation>Uma longa ponta gelada que deixa lento o que ela mantém à distância.</translation>
    </message>
    <message>
        <source>A long-distance heart that keeps a full pack of weapons fed.</source>
        <translation>Um coração de longa distância que mantém uma carga cheia de armas alimentada.</translation>
    </message>
    <message>
        <source>A pillbox with a slit to look through. There is room inside for only one idea.</source>
        <translation>Uma casamata com uma fresta para olhar. Lá dentro só cabe uma ideia.</translation>
    </message>
    <message>
        <source>A quick hooked blade for clearing undergrowth, or elbows.</source>
        <translation>Uma lâmina curva e rápida para abrir caminho no mato, ou entre cotovelos.</translation>
    </message>
    <message>
        <source>A racing cell in a thin shell. Do not get hit.</source>
        <translation>Uma célula de corrida num casco fino. Não leve golpes.</translation>
    </message>
    <message>
        <source>A rangefinder turret that misses nothing above the horizon.</source>
        <translation>Uma torre telemétrica que não erra nada acima do horizonte.</translation>
    </message>
    <message>
        <source>A ring of blades that runs red hot and leaves its sparks behind.</source>
        <translation>Um anel de lâminas que fica em brasa e deixa faíscas para trás.</translation>
    </message>
    <message>
        <source>A robot can fight without legs, but not with dignity.</source>
        <translation>Um robô pode lutar sem pernas, mas não com dignidade.</translation>
    </message>
    <message>
        <source>A robot without a chip just stands there, holding its weapons.</source>
        <translation>Um robô sem chip só fica parado, segurando as armas.</translation>
    </message>
    <message>
        <source>A royal salute, fired flat and straight at the guest.</source>
        <translation>Uma salva real, disparada reta contra o convidado.</translation>
    </message>
    <message>
        <source>A scrapyard shredder with the guards taken off.</source>
        <translation>Um triturador de ferro-velho sem as proteções.</translation>
    </message>
    <message>
        <source>A slab of plate that barges brawlers back to where your guns like them.</source>
        <translation>Uma chapa de blindagem que empurra os brigões de volta para onde suas armas gostam.</translation>
    </message>
    <message>
        <source>A small sun behind gilded ribs: great power, little weight.</source>
        <translation>Um pequeno sol atrás de costelas douradas: muita potência, pouco peso.</translation>
    </message>
    <message>
        <source>A steady stride that spare parts fit in any town.</source>
        <translation>Um passo firme, com peças de reposição em qualquer cidade.</translation>
    </message>
    <message>
        <source>A straight jab with the left. Put your best weapon in that hand.</source>
        <translation>Um jab reto de esquerda. Ponha sua melhor arma nessa mão.</translation>
    </message>
    <message>
        <source>A straight jab with the right. Simple, and cheap to run.</source>
        <translation>Um jab reto de direita. Simples e barato de manter.</translation>
    </message>
    <message>
        <source>A thin, quick bolt that crosses the arena before a foe can step aside.</source>
        <translation>Um raio fino e rápido que cruza a arena antes que o inimigo possa se esquivar.</translation>
    </message>
    <message>
        <source>A throne on treads. It does not step back.</source>
        <translation>Um trono sobre esteiras. Ele não recua.</translation>
    </message>
    <message>
        <source>A throwing star too good to throw. Nothing else spins up so fast.</source>
        <translation>Uma estrela ninja boa demais para ser jogada. Nada gira tão rápido.</translation>
    </message>
    <message>
        <source>A wall of bass at arm&apos;s length. Throws light robots clean across the floor.</source>
        <translation>Uma parede de graves ao alcance do braço. Arremessa robôs leves de um lado ao outro.</translation>
    </message>
    <message>
        <source>A wide swing from the side that finds its way round a guard.</source>
        <translation>Um golpe amplo pela lateral que encontra caminho por trás da guarda.</translation>
    </message>
    <message>
        <source>A wilder, tilting spin that brings every weapon round at full speed.</source>
        <translation>Um giro mais selvagem e inclinado que traz cada arma em velocidade máxima.</translation>
    </message>
    <message>
        <source>A wrestler&apos;s stance: it is the other robot that goes flying.</source>
        <translation>Postura de lutador: quem sai voando é o outro robô.</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>Pós-combustor</translation>
    </message>
    <message>
        <source>An edge of pale light, and the champion&apos;s prize. Bring a big core.</source>
        <translation>Um gume de luz pálida, o prêmio do campeão. Traga um núcleo grande.</translation>
    </message>
    <message>
        <source>An even drumbeat of plasma that never lets a foe settle.</source>
        <translation>Um rufar constante de plasma que não deixa o inimigo sossegar.</translation>
    </message>
    <message>
        <source>Ancient Hammer</source>
        <translation>Martelo Antigo</translation>
    </message>
    <message>
        <source>Arena Legend</source>
        <translation>Lenda da Arena</translation>
    </message>
    <message>
        <source>Arena Sword</source>
        <translation>Espada da Arena</translation>
    </message>
    <message>
        <source>Armed and Ready</source>
        <translation>Armado e Pronto</translation>
    </message>
    <message>
        <source>Armless Wonder</source>
        <translation>Maravilha Sem Braços</translation>
    </message>
    <message>
        <source>Army treads: a fortress that can, in time, be somewhere else.</source>
        <translation>Esteiras militares: uma fortaleza que pode, com o tempo, estar em outro lugar.</translation>
    </message>
    <message>
        <source>Balanced, dependable and polished every morning.</source>
        <translation>Equilibrado, confiável e polido toda manhã.</translation>
    </message>
    <message>
        <source>Bare Fist</source>
        <translation>Punho Nu</translation>
    </message>
    <message>
        <source>Barrage Rack</source>
        <translation>Bateria de Foguetes</translation>
    </message>
    <message>
        <source>Barrel Hammer</source>
        <translation>Martelo-Barril</translation>
    </message>
    <message>
        <source>Beached</source>
        <translation>Encalhado</translation>
    </message>
    <message>
        <source>Beat story boss 555</source>
        <translation>Vença o chefe da história 555</translation>
    </message>
    <message>
        <source>Big Haul</source>
        <translation>Grande Colheita</translation>
    </message>
    <message>
        <source>Big eyes, busy antennae and a surprisingly hard skull for its weight.</source>
        <translation>Olhos grandes, antenas agitadas e um crânio surpreendentemente duro para seu peso.</translation>
    </message>
    <message>
        <source>Bites again and again for as long as you keep it pressed against someone.</source>
        <translation>Morde de novo e de novo enquanto você o mantiver pressionado contra alguém.</translation>
    </message>
    <message>
        <source>Blade Breaker</source>
        <translation>Quebra-Lâminas</translation>
    </message>
    <message>
        <source>Blasts flame fore and aft. There is no safe side of you.</source>
        <translation>Solta chamas para a frente e para trás. Não há lado seguro perto de você.</translation>
    </message>
    <message>
        <source>Blaze Axe</source>
        <translation>Machado Ardente</translation>
    </message>
    <message>
        <source>Blitz Arms</source>
        <translation>Braços Blitz</translation>
    </message>
    <message>
        <source>Blitz Core</source>
        <translation>Núcleo Blitz</translation>
    </message>
    <message>
        <source>Blitz Head</source>
        <translation>Cabeça Blitz</translation>
    </message>
    <message>
        <source>Blitz Legs</source>
        <translation>Pernas Blitz</translation>
    </message>
    <message>
        <source>Blizzard Disc</source>
        <translation>Disco Nevasca</translation>
    </message>
    <message>
        <source>Boost 1,000 times.</source>
        <translation>Dê 1,000 impulsos.</translation>
    </message>
    <message>
        <source>Boost 100 times.</source>
        <translation>Dê 100 impulsos.</translation>
    </message>
    <message>
        <source>Boost 5,000 times.</source>
        <translation>Dê 5,000 impulsos.</translation>
    </message>
    <message>
        <source>Born Again</source>
        <translation>Renascido</translation>
    </message>
    <message>
        <source>Borrowed from a building site. Cheap to run, and it hurts even on a lazy swing.</source>
        <translation>Emprestado de uma obra. Barato de manter, e dói até num golpe preguiçoso.</translation>
    </message>
    <message>
        <source>Both fists at once, for robots with two weapons worth swinging.</source>
        <translation>Os dois punhos ao mesmo tempo, para robôs com duas armas que valem o golpe.</translation>
    </message>
    <message>
        <source>Broad flippers of blubbery plate that shrug off blows.</source>
        <translation>Nadadeiras largas de placas gordurosas que ignoram os golpes.</translation>
    </message>
    <message>
        <source>Bronze Oath Arms</source>
        <translation>Braços Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Core</source>
        <translation>Núcleo Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Head</source>
        <translation>Cabeça Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Treads</source>
        <translation>Esteiras Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Bubble Shield</source>
        <translation>Escudo Bolha</translation>
    </message>
    <message>
        <source>Built to clear the sky of drones. Robots are much easier to hit.</source>
        <translation>Feito para limpar o céu de drones. Robôs são bem mais fáceis de acertar.</translation>
    </message>
    <message>
        <source>Built to ram pack ice. Robots are softer.</source>
        <translation>Feito para romper banquisa. Robôs são mais moles.</translation>
    </message>
    <message>
        <source>Bunker Arms</source>
        <translation>Braços Casamata</translation>
    </message>
    <message>
        <source>Bunker Core</source>
        <translation>Núcleo Casamata</translation>
    </message>
    <message>
        <source>Bunker Head</source>
        <translation>Cabeça Casamata</translation>
    </message>
    <message>
        <source>Bunker Legs</source>
        <translation>Pernas Casamata</translation>
    </message>
    <message>
        <source>Burns on the way out and again on the way back.</source>
        <translation>Queima na ida e de novo na volta.</translation>
    </message>
    <message>
        <source>Buy 555 or more special parts from the underground vendor</source>
        <translation>Compre 555 ou mais peças especiais do vendedor do Submundo</translation>
    </message>
    <message>
        <source>Buzz Disc</source>
        <translation>Disco Zumbido</translation>
    </message>
    <message>
        <source>By all calculations these should not get off the ground. They do.</source>
        <translation>Por todos os cálculos, isto não deveria sair do chão. Mas sai.</translation>
    </message>
    <message>
        <source>Cannot be found</source>
        <translation>Não pode ser encontrada</translation>
    </message>
    <message>
        <source>Chill Missile</source>
        <translation>Míssil Gélido</translation>
    </message>
    <message>
        <source>Cinder Twin Axe</source>
        <translation>Machado Duplo de Brasa</translation>
    </message>
    <message>
        <source>Climb your first championship rank.</source>
        <translation>Suba sua primeira posição no campeonato.</translation>
    </message>
    <message>
        <source>Clipped Wings</source>
        <translation>Asas Cortadas</translation>
    </message>
    <message>
        <source>Cold Shoulder</source>
        <translation>Ombro Frio</translation>
    </message>
    <message>
        <source>Collect 1,000 parts.</source>
        <translation>Colete 1,000 peças.</translation>
    </message>
    <message>
        <source>Collect 300 parts.</source>
        <translation>Colete 300 peças.</translation>
    </message>
    <message>
        <source>Collect 50 parts.</source>
        <translation>Colete 50 peças.</translation>
    </message>
    <message>
        <source>Comes with the Bronze Oath pack</source>
        <translation>Vem com o pacote Bronze Oath</translation>
    </message>
    <message>
        <source>Comes with the Sky Warden pack</source>
        <translation>Vem com o pacote Sky Warden</translation>
    </message>
    <message>
        <source>Contender</source>
        <translation>Candidato</translation>
    </message>
    <message>
        <source>Crescent Claw</source>
        <translation>Garra Crescente</translation>
    </message>
    <message>
        <source>Crescent Machete</source>
        <translation>Facão Crescente</translation>
    </message>
    <message>
        <source>Crimson Wheel</source>
        <translation>Roda Carmesim</translation>
    </message>
    <message>
        <source>Crowd Favourite</source>
        <translation>Queridinho da Torcida</translation>
    </message>
    <message>
        <source>Cryoblaster</source>
        <translation>Crioblaster</translation>
    </message>
    <message>
        <source>Curved talons that weigh next to nothing and strike as often as you can swing.</source>
        <translation>Garras curvas que quase não pesam e atacam tão rápido quanto você golpeia.</translation>
    </message>
    <message>
        <source>Cyclops Arms</source>
        <translation>Braços Ciclope</translation>
    </message>
    <message>
        <source>Cyclops Core</source>
        <translation>Núcleo Ciclope</translation>
    </message>
    <message>
        <source>Cyclops Head</source>
        <translation>Cabeça Ciclope</translation>
    </message>
    <message>
        <source>Cyclops Legs</source>
        <translation>Pernas Ciclope</translation>
    </message>
    <message>
        <source>Deadly at the tip of a fast swing, a butter knife at rest. Pair it with a quick chip.</source>
        <translation>Mortal na ponta de um golpe rápido, uma faca de manteiga parada. Combine com um chip rápido.</translation>
    </message>
    <message>
        <source>Defanged</source>
        <translation>Sem Presas</translation>
    </message>
    <message>
        <source>Defeat Bumblebee in the story.</source>
        <translation>Derrote Bumblebee na história.</translation>
    </message>
    <message>
        <source>Defeat Garuda in the story.</source>
        <translation>Derrote Garuda na história.</translation>
    </message>
    <message>
        <source>Defeat Orca in the story.</source>
        <translation>Derrote Orca na história.</translation>
    </message>
    <message>
        <source>Defeat Ronin in the story.</source>
        <translation>Derrote Ronin na história.</translation>
    </message>
    <message>
        <source>Defeat Viper in the story.</source>
        <translation>Derrote Viper na história.</translation>
    </message>
    <message>
        <source>Defeat the Champion and take the title.</source>
        <translation>Derrote o Campeão e conquiste o título.</translation>
    </message>
    <message>
        <source>Defend an underground title 555 times</source>
        <translation>Defenda um título do Submundo 555 vezes</translation>
    </message>
    <message>
        <source>Dingo Arms</source>
        <translation>Braços Dingo</translation>
    </message>
    <message>
        <source>Dingo Core</source>
        <translation>Núcleo Dingo</translation>
    </message>
    <message>
        <source>Dingo Head</source>
        <translation>Cabeça Dingo</translation>
    </message>
    <message>
        <source>Dingo Legs</source>
        <translation>Pernas Dingo</translation>
    </message>
    <message>
        <source>Dozer Arms</source>
        <translation>Braços Trator</translation>
    </message>
    <message>
        <source>Dozer Core</source>
        <translation>Núcleo Trator</translation>
    </message>
    <message>
        <source>Dozer Head</source>
        <translation>Cabeça Trator</translation>
    </message>
    <message>
        <source>Dozer Treads</source>
        <translation>Esteiras Trator</translation>
    </message>
    <message>
        <source>Draws a line of fire, and the line stays.</source>
        <translation>Traça uma linha de fogo, e a linha fica.</translation>
    </message>
    <message>
        <source>Draws back overhead and casts the weapon down on the foe.</source>
        <translation>Recua por cima da cabeça e lança a arma sobre o inimigo.</translation>
    </message>
    <message>
        <source>Dual Missile</source>
        <translation>Míssil Duplo</translation>
    </message>
    <message>
        <source>Dug up from under the first arena. Nobody knows what used to carry it.</source>
        <translation>Desenterrado debaixo da primeira arena. Ninguém sabe o que o carregava.</translation>
    </message>
    <message>
        <source>Each forearm is a sandbag&apos;s worth of plate, and the core pays for it.</source>
        <translation>Cada antebraço é um saco de areia de blindagem, e o núcleo paga por isso.</translation>
    </message>
    <message>
        <source>Each hit leaves a little more frost in the joints. Keep them coming.</source>
        <translation>Cada golpe deixa um pouco mais de gelo nas juntas. Continue batendo.</translation>
    </message>
    <message>
        <source>Ember Katana</source>
        <translation>Katana de Brasa</translation>
    </message>
    <message>
        <source>Ember Missile</source>
        <translation>Míssil de Brasa</translation>
    </message>
    <message>
        <source>Ember Shield</source>
        <translation>Escudo de Brasa</translation>
    </message>
    <message>
        <source>Enormous power from no source anyone has found. It breaks like glass.</source>
        <translation>Potência enorme de uma fonte que ninguém achou. Quebra como vidro.</translation>
    </message>
    <message>
        <source>Every tooth is live. Hold it on target and watch the charge build.</source>
        <translation>Cada dente está eletrificado. Mantenha no alvo e veja a carga crescer.</translation>
    </message>
    <message>
        <source>Fans the left arm across the front and leaves the right free to shoot.</source>
        <translation>Passa o braço esquerdo pela frente e deixa o direito livre para atirar.</translation>
    </message>
    <message>
        <source>Feather Blade</source>
        <translation>Lâmina de Pena</translation>
    </message>
    <message>
        <source>Feathered alloy, as strong as steel at half the weight, and hungry.</source>
        <translation>Liga emplumada, forte como aço com metade do peso, e faminta.</translation>
    </message>
    <message>
        <source>Featherweight</source>
        <translation>Peso-Pena</translation>
    </message>
    <message>
        <source>Finish the training and send your first robot into the arena.</source>
        <translation>Termine o treino e mande seu primeiro robô para a arena.</translation>
    </message>
    <message>
        <source>Fire Rocket</source>
        <translation>Foguete de Fogo</translation>
    </message>
    <message>
        <source>First the flash, then the bang, then the long lie down.</source>
        <translation>Primeiro o clarão, depois o estrondo, depois um longo descanso no chão.</translation>
    </message>
    <message>
        <source>First to the fight, and first out of it when something lands.</source>
        <translation>Primeiro a chegar na luta, e primeiro a sair quando algo acerta.</translation>
    </message>
    <message>
        <source>Flamethrower</source>
        <translation>Lança-Chamas</translation>
    </message>
    <message>
        <source>Flanged, ugly and very hard to argue with.</source>
        <translation>Com flanges, feio e muito difícil de contrariar.</translation>
    </message>
    <message>
        <source>Forecast for the far side of the arena: hail, the size of engine blocks.</source>
        <translation>Previsão para o outro lado da arena: granizo do tamanho de blocos de motor.</translation>
    </message>
    <message>
        <source>Forgehand</source>
        <translation>Mão de Forja</translation>
    </message>
    <message>
        <source>Found in crates from the start</source>
        <translation>Sai nas caixas desde o início</translation>
    </message>
    <message>
        <source>Free, always loaded and better than nothing. Only just.</source>
        <translation>Grátis, sempre carregado e melhor que nada. Por pouco.</translation>
    </message>
    <message>
        <source>Freeze Bomb</source>
        <translation>Bomba de Gelo</translation>
    </message>
    <message>
        <source>Frost Twin Spear</source>
        <translation>Lança Dupla de Gelo</translation>
    </message>
    <message>
        <source>Furnace Broadsword</source>
        <translation>Montante da Fornalha</translation>
    </message>
    <message>
        <source>Fuse parts 1,000 times.</source>
        <translation>Funda peças 1,000 vezes.</translation>
    </message>
    <message>
        <source>Fuse parts 300 times.</source>
        <translation>Funda peças 300 vezes.</translation>
    </message>
    <message>
        <source>Fuse parts 50 times.</source>
        <translation>Funda peças 50 vezes.</translation>
    </message>
    <message>
        <source>Fusion Master</source>
        <translation>Mestre da Fusão</translation>
    </message>
    <message>
        <source>Garuda Arms</source>
        <translation>Braços Garuda</translation>
    </message>
    <message>
        <source>Garuda Core</source>
        <translation>Núcleo Garuda</translation>
    </message>
    <message>
        <source>Garuda Head</source>
        <translation>Cabeça Garuda</translation>
    </message>
    <message>
        <source>Garuda Legs</source>
        <translation>Pernas Garuda</translation>
    </message>
    <message>
        <source>Gatling Gun</source>
        <translation>Metralhadora Gatling</translation>
    </message>
    <message>
        <source>Gauntlets that take a king&apos;s share of the power and earn it.</source>
        <translation>Manoplas que levam a parte do rei na energia, e merecem.</translation>
    </message>
    <message>
        <source>Giga Blade</source>
        <translation>Giga Lâmina</translation>
    </message>
    <message>
        <source>Giga Cannon</source>
        <translation>Giga Canhão</translation>
    </message>
    <message>
        <source>Glacier Broadsword</source>
        <translation>Montante Glacial</translation>
    </message>
    <message>
        <source>Good at nothing in particular and bad at nothing at all.</source>
        <translation>Bom em nada em especial e ruim em absolutamente nada.</translation>
    </message>
    <message>
        <source>Graceful in the water. On land, simply very hard to move.</source>
        <translation>Gracioso na água. Em terra, só muito difícil de mover.</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>Grão-Mestre</translation>
    </message>
    <message>
        <source>Great Cleaver</source>
        <translation>Grande Cutelo</translation>
    </message>
    <message>
        <source>Ground from a bulldozer blade. Slow to come round, hard to ignore.</source>
        <translation>Forjado de uma lâmina de trator. Lento para girar, difícil de ignorar.</translation>
    </message>
    <message>
        <source>Gun cradles that take any recoil without a tremor.</source>
        <translation>Suportes de arma que aguentam qualquer recuo sem tremer.</translation>
    </message>
    <message>
        <source>Hail Mortar</source>
        <translation>Morteiro de Granizo</translation>
    </message>
    <message>
        <source>Hardly any armour, but quick enough to juggle three attack chips.</source>
        <translation>Quase sem blindagem, mas rápida o bastante para controlar três chips de ataque.</translation>
    </message>
    <message>
        <source>Heat Knife</source>
        <translation>Faca Térmica</translation>
    </message>
    <message>
        <source>Holds both arms level and steady. Made for guns, wasted on swords.</source>
        <translation>Mantém os dois braços nivelados e firmes. Feitos para armas de fogo, desperdiçados em espadas.</translation>
    </message>
    <message>
        <source>Hollow struts that leave nearly all the power for the weapons.</source>
        <translation>Escoras ocas que deixam quase toda a energia para as armas.</translation>
    </message>
    <message>
        <source>Honeybee Arms</source>
        <translation>Braços Honeybee</translation>
    </message>
    <message>
        <source>Honeybee Core</source>
        <translation>Núcleo Honeybee</translation>
    </message>
    <message>
        <source>Honeybee Head</source>
        <translation>Cabeça Honeybee</translation>
    </message>
    <message>
        <source>Honeybee Legs</source>
        <translation>Pernas Honeybee</translation>
    </message>
    <message>
        <source>Hornet Pod</source>
        <translation>Lançador Vespa</translation>
    </message>
    <message>
        <source>Hot Streak</source>
        <translation>Maré de Sorte</translation>
    </message>
    <message>
        <source>Hoverbot</source>
        <translation>Aerobô</translation>
    </message>
    <message>
        <source>Hydraulic rams rated for bedrock.</source>
        <translation>Aríetes hidráulicos feitos para rocha maciça.</translation>
    </message>
    <message>
        <source>Ice Pike</source>
        <translation>Pique de Gelo</translation>
    </message>
    <message>
        <source>Inferno Booster</source>
        <translation>Propulsor Inferno</translation>
    </message>
    <message>
        <source>Instant crates and a Legendary crate</source>
        <translation>Caixas instantâneas e uma caixa Lendária</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>Caixas instantâneas</translation>
    </message>
    <message>
        <source>Instant crates, half price</source>
        <translation>Caixas instantâneas pela metade do preço</translation>
    </message>
    <message>
        <source>Iron hooves that carry a heavy load on little power.</source>
        <translation>Cascos de ferro que carregam muito peso com pouca energia.</translation>
    </message>
    <message>
        <source>It has no knockback at all, so the target stays right where the drill wants it.</source>
        <translation>Não tem repulsão nenhuma, então o alvo fica bem onde a broca quer.</translation>
    </message>
    <message>
        <source>It hums with far more power than so small a body should hold.</source>
        <translation>Zumbe com muito mais energia do que um corpo tão pequeno deveria ter.</translation>
    </message>
    <message>
        <source>Jet Burner</source>
        <translation>Queimador a Jato</translation>
    </message>
    <message>
        <source>Junkyard King</source>
        <translation>Rei do Ferro-Velho</translation>
    </message>
    <message>
        <source>Kabuto Arms</source>
        <translation>Braços Kabuto</translation>
    </message>
    <message>
        <source>Kabuto Core</source>
        <translation>Núcleo Kabuto</translation>
    </message>
    <message>
        <source>Kabuto Head</source>
        <translation>Cabeça Kabuto</translation>
    </message>
    <message>
        <source>Kabuto Legs</source>
        <translation>Pernas Kabuto</translation>
    </message>
    <message>
        <source>Katana</source>
        <translation>Katana</translation>
    </message>
    <message>
        <source>Kickstart Career</source>
        <translation>Início de Carreira</translation>
    </message>
    <message>
        <source>Knight&apos;s Shield</source>
        <translation>Escudo de Cavaleiro</translation>
    </message>
    <message>
        <source>Knight&apos;s Sword</source>
        <translation>Espada de Cavaleiro</translation>
    </message>
    <message>
        <source>Layered like a beetle&apos;s wing case, and about as easy to open.</source>
        <translation>Em camadas como a asa de um besouro, e quase tão fácil de abrir.</translation>
    </message>
    <message>
        <source>Lead boots that ask for very little.</source>
        <translation>Botas de chumbo que pedem muito pouco.</translation>
    </message>
    <message>
        <source>Lean muscle under a thick grey coat of plate.</source>
        <translation>Músculo magro sob uma grossa camada cinza de blindagem.</translation>
    </message>
    <message>
        <source>Left the forge years ago and still has not cooled.</source>
        <translation>Saiu da forja há anos e ainda não esfriou.</translation>
    </message>
    <message>
        <source>Left, right, left, right. Weapons that recover quickly keep the beat.</source>
        <translation>Esquerda, direita, esquerda, direita. Armas que se recuperam rápido mantêm o ritmo.</translation>
    </message>
    <message>
        <source>Less a sword than a sharpened bridge. Only great champions get to lift it.</source>
        <translation>Menos uma espada que uma ponte afiada. Só grandes campeões conseguem erguê-la.</translation>
    </message>
    <message>
        <source>Liftoff</source>
        <translation>Decolagem</translation>
    </message>
    <message>
        <source>Light missiles with a hot filling. They top up a fire from any distance.</source>
        <translation>Mísseis leves com recheio quente. Alimentam um incêndio de qualquer distância.</translation>
    </message>
    <message>
        <source>Light, honest steel that keeps getting better as it levels.</source>
        <translation>Aço leve e honesto que fica cada vez melhor ao subir de nível.</translation>
    </message>
    <message>
        <source>Lion Shield</source>
        <translation>Escudo do Leão</translation>
    </message>
    <message>
        <source>Lobs a heavy shell at anyone who keeps their distance. Sails over those who don&apos;t.</source>
        <translation>Lança um projétil pesado em quem mantém distância. Passa por cima de quem não mantém.</translation>
    </message>
    <message>
        <source>Made for putting fires out, then badly misunderstood.</source>
        <translation>Feito para apagar incêndios, depois muito mal compreendido.</translation>
    </message>
    <message>
        <source>Made to tear up old roads. Heavy enough to grind without a swing.</source>
        <translation>Feito para arrancar estradas velhas. Pesado o bastante para triturar sem golpear.</translation>
    </message>
    <message>
        <source>Magnetic Coil</source>
        <translation>Bobina Magnética</translation>
    </message>
    <message>
        <source>Mauler Mace</source>
        <translation>Maça Esmagadora</translation>
    </message>
    <message>
        <source>Megavolt Beam</source>
        <translation>Raio Megavolt</translation>
    </message>
    <message>
        <source>Meltdown</source>
        <translation>Fusão Nuclear</translation>
    </message>
    <message>
        <source>Mining Drill</source>
        <translation>Broca de Mineração</translation>
    </message>
    <message>
        <source>Minotaur Arms</source>
        <translation>Braços Minotauro</translation>
    </message>
    <message>
        <source>Minotaur Core</source>
        <translation>Núcleo Minotauro</translation>
    </message>
    <message>
        <source>Minotaur Head</source>
        <translation>Cabeça Minotauro</translation>
    </message>
    <message>
        <source>Minotaur Legs</source>
        <translation>Pernas Minotauro</translation>
    </message>
    <message>
        <source>Moonlight Blade</source>
        <translation>Lâmina do Luar</translation>
    </message>
    <message>
        <source>More afterburner than leg.</source>
        <translation>Mais pós-combustor que perna.</translation>
    </message>
    <message>
        <source>Morning Star</source>
        <translation>Maça Estrela</translation>
    </message>
    <message>
        <source>Mortar</source>
        <translation>Morteiro</translation>
    </message>
    <message>
        <source>Mostly horn and bone, with one thought in the middle.</source>
        <translation>Quase só chifre e osso, com um pensamento no meio.</translation>
    </message>
    <message>
        <source>Mother Lode</source>
        <translation>Veio de Ouro</translation>
    </message>
    <message>
        <source>New Champion</source>
        <translation>Novo Campeão</translation>
    </message>
    <message>
        <source>No Arms</source>
        <translation>Sem braços</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>Sem núcleo</translation>
    </message>
    <message>
        <source>No Head</source>
        <translation>Sem cabeça</translation>
    </message>
    <message>
        <source>No Legs</source>
        <translation>Sem pernas</translation>
    </message>
    <message>
        <source>No Thought Required</source>
        <translation>Sem Pensar</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>Chega de anúncios</translation>
    </message>
    <message>
        <source>Nothing runs without a core.</source>
        <translation>Nada funciona sem um núcleo.</translation>
    </message>
    <message>
        <source>Oath Arc Missile</source>
        <translation>Míssil em Arco do Oath</translation>
    </message>
    <message>
        <source>Oath Flamethrower</source>
        <translation>Lança-Chamas do Oath</translation>
    </message>
    <message>
        <source>Oath Missile Cannon</source>
        <translation>Canhão de Mísseis do Oath</translation>
    </message>
    <message>
        <source>Once a second, something comes off.</source>
        <translation>Uma vez por segundo, algo se solta.</translation>
    </message>
    <message>
        <source>One fast diagonal cut. The lighter the blade, the better it goes.</source>
        <translation>Um corte diagonal rápido. Quanto mais leve a lâmina, melhor ele sai.</translation>
    </message>
    <message>
        <source>One fat rocket at a time. Both robots feel it.</source>
        <translation>Um foguetão de cada vez. Os dois robôs sentem.</translation>
    </message>
    <message>
        <source>One porthole, one plan, and glass a hand thick.</source>
        <translation>Uma escotilha, um plano e vidro da grossura de uma mão.</translation>
    </message>
    <message>
        <source>One side dents, the other punctures. Swing first and choose later.</source>
        <translation>Um lado amassa, o outro perfura. Golpeie primeiro e escolha depois.</translation>
    </message>
    <message>
        <source>Open a Super crate.</source>
        <translation>Abra uma Super caixa.</translation>
    </message>
    <message>
        <source>Open a giant Legendary crate.</source>
        <translation>Abra uma caixa gigante Lendária.</translation>
    </message>
    <message>
        <source>Open a giant Super crate.</source>
        <translation>Abra uma Super caixa gigante.</translation>
    </message>
    <message>
        <source>Opens both arms wide and snaps them shut on whatever is between.</source>
        <translation>Abre os dois braços e os fecha com força no que estiver no meio.</translation>
    </message>
    <message>
        <source>Orca Arms</source>
        <translation>Braços Orca</translation>
    </message>
    <message>
        <source>Orca Core</source>
        <translation>Núcleo Orca</translation>
    </message>
    <message>
        <source>Orca Head</source>
        <translation>Cabeça Orca</translation>
    </message>
    <message>
        <source>Orca Legs</source>
        <translation>Pernas Orca</translation>
    </message>
    <message>
        <source>Overpowered</source>
        <translation>Potência Demais</translation>
    </message>
    <message>
        <source>Parts Depot</source>
        <translation>Depósito de Peças</translation>
    </message>
    <message>
        <source>Patched together from three other heads, and it remembers all their tricks.</source>
        <translation>Remendada a partir de três outras cabeças, e lembra todos os truques delas.</translation>
    </message>
    <message>
        <source>Pin Laser</source>
        <translation>Laser Agulha</translation>
    </message>
    <message>
        <source>Pulse Cannon</source>
        <translation>Canhão de Pulso</translation>
    </message>
    <message>
        <source>Quick Work</source>
        <translation>Trabalho Rápido</translation>
    </message>
    <message>
        <source>Rail Cannon</source>
        <translation>Canhão Elétrico</translation>
    </message>
    <message>
        <source>Rains warheads on the middle distance with great ceremony.</source>
        <translation>Despeja ogivas na média distância com grande cerimônia.</translation>
    </message>
    <message>
        <source>Raises both hands high and brings them down. Made for heavy heads of steel.</source>
        <translation>Ergue as duas mãos e as desce. Feito para pesadas cabeças de aço.</translation>
    </message>
    <message>
        <source>Ravager</source>
        <translation>Devastador</translation>
    </message>
    <message>
        <source>Reach championship tier 555</source>
        <translation>Chegue à divisão 555 do campeonato</translation>
    </message>
    <message>
        <source>Reach mastery level 3.</source>
        <translation>Chegue ao nível de maestria 3.</translation>
    </message>
    <message>
        <source>Reach the legend rank of the underground league</source>
        <translation>Chegue à posição de lenda da liga do Submundo</translation>
    </message>
    <message>
        <source>Reach underground league rank 555</source>
        <translation>Chegue à posição 555 da liga do Submundo</translation>
    </message>
    <message>
        <source>Reaches out as far as the joints allow. Keeps a foe at the end of a spear.</source>
        <translation>Estica até onde as juntas deixam. Mantém o inimigo na ponta de uma lança.</translation>
    </message>
    <message>
        <source>Red Hot</source>
        <translation>Em Brasa</translation>
    </message>
    <message>
        <source>Reincarnate 555 times</source>
        <translation>Reencarne 555 vezes</translation>
    </message>
    <message>
        <source>Reincarnate once</source>
        <translation>Reencarne uma vez</translation>
    </message>
    <message>
        <source>Reset your progress for your first mastery level.</source>
        <translation>Recomece seu progresso para ganhar seu primeiro nível de maestria.</translation>
    </message>
    <message>
        <source>Retired from the arenas</source>
        <translation>Aposentado das arenas</translation>
    </message>
    <message>
        <source>Rocket Man</source>
        <translation>Homem-Foguete</translation>
    </message>
    <message>
        <source>Rocket Tube</source>
        <translation>Tubo de Foguete</translation>
    </message>
    <message>
        <source>Ronin Arms</source>
        <translation>Braços Ronin</translation>
    </message>
    <message>
        <source>Ronin Core</source>
        <translation>Núcleo Ronin</translation>
    </message>
    <message>
        <source>Ronin Head</source>
        <translation>Cabeça Ronin</translation>
    </message>
    <message>
        <source>Ronin Legs</source>
        <translation>Pernas Ronin</translation>
    </message>
    <message>
        <source>Runs on sand, spite and whatever was left in the tank.</source>
        <translation>Funciona com areia, rancor e o que sobrou no tanque.</translation>
    </message>
    <message>
        <source>Runs on something green that no mechanic will touch.</source>
        <translation>Funciona com algo verde que nenhum mecânico quer tocar.</translation>
    </message>
    <message>
        <source>Salvage claws, heavy but made to work all day on one charge.</source>
        <translation>Garras de resgate, pesadas mas feitas para trabalhar o dia todo com uma carga.</translation>
    </message>
    <message>
        <source>Sawdust</source>
        <translation>Serragem</translation>
    </message>
    <message>
        <source>Sawmill</source>
        <translation>Serraria</translation>
    </message>
    <message>
        <source>Scaled and supple. Heavy armour at middle weight, for a price in power.</source>
        <translation>Escamada e flexível. Blindagem pesada com peso médio, a um preço em energia.</translation>
    </message>
    <message>
        <source>Scoops low with both hands and keeps the pressure on. Suits drills and saws.</source>
        <translation>Varre baixo com as duas mãos e mantém a pressão. Combina com brocas e serras.</translation>
    </message>
    <message>
        <source>Scrap Axe</source>
        <translation>Machado de Sucata</translation>
    </message>
    <message>
        <source>Scrap Hoarder</source>
        <translation>Acumulador de Sucata</translation>
    </message>
    <message>
        <source>Scrap that has learned to get by on almost nothing.</source>
        <translation>Sucata que aprendeu a se virar com quase nada.</translation>
    </message>
    <message>
        <source>Sharp ears, sharp teeth and three ways to bring down prey.</source>
        <translation>Orelhas afiadas, dentes afiados e três jeitos de abater a presa.</translation>
    </message>
    <message>
        <source>Shaves armour into snow and slows the owner&apos;s escape.</source>
        <translation>Raspa blindagem em neve e atrasa a fuga do dono.</translation>
    </message>
    <message>
        <source>Shock Spike</source>
        <translation>Espeto de Choque</translation>
    </message>
    <message>
        <source>Short reach, long memory: whatever it licks keeps burning.</source>
        <translation>Alcance curto, memória longa: o que ela lambe continua queimando.</translation>
    </message>
    <message>
        <source>Shoulders made for going through a maze the short way.</source>
        <translation>Ombros feitos para atravessar um labirinto pelo caminho mais curto.</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>Triturador</translation>
    </message>
    <message>
        <source>Site treads. Slow as a Monday, and nothing on earth shifts them.</source>
        <translation>Esteiras de obra. Lentas como uma segunda-feira, e nada no mundo as move.</translation>
    </message>
    <message>
        <source>Six barrels and no patience. The closer you stand, the fewer it wastes.</source>
        <translation>Seis canos e nenhuma paciência. Quanto mais perto você fica, menos ela desperdiça.</translation>
    </message>
    <message>
        <source>Sky Warden Arms</source>
        <translation>Braços Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Core</source>
        <translation>Núcleo Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Head</source>
        <translation>Cabeça Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Treads</source>
        <translation>Esteiras Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>Small missiles, small appetite. A steady sting for any spare shoulder.</source>
        <translation>Mísseis pequenos, apetite pequeno. Uma ferroada constante para qualquer ombro livre.</translation>
    </message>
    <message>
        <source>So light that it only cuts at full speed. No weapon gains more from a level.</source>
        <translation>Tão leve que só corta em velocidade máxima. Nenhuma arma ganha mais com um nível.</translation>
    </message>
    <message>
        <source>Someone looked at the wrecking ball and thought it too friendly.</source>
        <translation>Alguém olhou para a bola de demolição e achou que era simpática demais.</translation>
    </message>
    <message>
        <source>Sonic Blaster</source>
        <translation>Canhão Sônico</translation>
    </message>
    <message>
        <source>Spectre Arms</source>
        <translation>Braços Espectro</translation>
    </message>
    <message>
        <source>Spectre Core</source>
        <translation>Núcleo Espectro</translation>
    </message>
    <message>
        <source>Spectre Head</source>
        <translation>Cabeça Espectro</translation>
    </message>
    <message>
        <source>Spectre Legs</source>
        <translation>Pernas Espectro</translation>
    </message>
    <message>
        <source>Spike Ball</source>
        <translation>Bola de Espinhos</translation>
    </message>
    <message>
        <source>Spike Roller</source>
        <translation>Rolo de Espinhos</translation>
    </message>
    <message>
        <source>Spiked Warhammer</source>
        <translation>Martelo de Guerra Cravejado</translation>
    </message>
    <message>
        <source>Spins the whole body with arms out, hitting in front and behind.</source>
        <translation>Gira o corpo todo com os braços abertos, acertando na frente e atrás.</translation>
    </message>
    <message>
        <source>Sprays a freezing mist at close range until the other robot stops complaining.</source>
        <translation>Borrifa uma névoa congelante de perto até o outro robô parar de reclamar.</translation>
    </message>
    <message>
        <source>Sprinter Arms</source>
        <translation>Braços Velocista</translation>
    </message>
    <message>
        <source>Sprinter Core</source>
        <translation>Núcleo Velocista</translation>
    </message>
    <message>
        <source>Sprinter Head</source>
        <translation>Cabeça Velocista</translation>
    </message>
    <message>
        <source>Sprinter Legs</source>
        <translation>Pernas Velocista</translation>
    </message>
    <message>
        <source>Standard issue: a sound helmet with room for two attack chips.</source>
        <translation>Padrão de fábrica: um capacete sólido com espaço para dois chips de ataque.</translation>
    </message>
    <message>
        <source>Star Blade</source>
        <translation>Lâmina Estelar</translation>
    </message>
    <message>
        <source>Storm Broadsword</source>
        <translation>Montante da Tempestade</translation>
    </message>
    <message>
        <source>Super Heavyweight</source>
        <translation>Superpesado</translation>
    </message>
    <message>
        <source>Super Unboxing</source>
        <translation>Super Abertura</translation>
    </message>
    <message>
        <source>Swallows shots until its field gives out. No help whatever against an axe.</source>
        <translation>Engole tiros até seu campo ceder. Nenhuma ajuda contra um machado.</translation>
    </message>
    <message>
        <source>Swatted</source>
        <translation>Esmagado</translation>
    </message>
    <message>
        <source>Sweeps both arms to and fro, so there is no gap to step into.</source>
        <translation>Varre os dois braços de um lado a outro, sem deixar brecha para entrar.</translation>
    </message>
    <message>
        <source>Swept back for speed, with the fuel bill to match.</source>
        <translation>Inclinada para trás pela velocidade, com a conta de combustível à altura.</translation>
    </message>
    <message>
        <source>Sworn never to go out. It reaches further than the common kind.</source>
        <translation>Jurou nunca se apagar. Alcança mais longe que a do tipo comum.</translation>
    </message>
    <message>
        <source>Takes its time, then settles the argument. Light robots should expect to travel.</source>
        <translation>Não tem pressa, e então encerra a discussão. Robôs leves podem esperar uma viagem.</translation>
    </message>
    <message>
        <source>Talons that barely touch the floor, as long as the core can feed them.</source>
        <translation>Garras que mal tocam o chão, enquanto o núcleo puder alimentá-las.</translation>
    </message>
    <message>
        <source>Tempest Hammer</source>
        <translation>Martelo da Tempestade</translation>
    </message>
    <message>
        <source>The blast is only the first half of the bill.</source>
        <translation>A explosão é só a primeira metade da conta.</translation>
    </message>
    <message>
        <source>The crest is not decoration. Foes wear its print for days.</source>
        <translation>A crista não é enfeite. Os inimigos carregam a marca dela por dias.</translation>
    </message>
    <message>
        <source>The current jumps between its two edges, by way of whoever is in between.</source>
        <translation>A corrente salta entre os dois gumes, passando por quem estiver no meio.</translation>
    </message>
    <message>
        <source>The first thing a newcomer sees underground, and often the last that day.</source>
        <translation>A primeira coisa que um novato vê no Submundo, e muitas vezes a última do dia.</translation>
    </message>
    <message>
        <source>The great horn has never been so much as chipped.</source>
        <translation>O grande chifre nunca levou nem um arranhão.</translation>
    </message>
    <message>
        <source>The hood takes the blows while three attacks wait coiled inside.</source>
        <translation>O capuz aguenta os golpes enquanto três ataques esperam enrolados por dentro.</translation>
    </message>
    <message>
        <source>The length of a sword with the manners of a saw.</source>
        <translation>O comprimento de uma espada com os modos de uma serra.</translation>
    </message>
    <message>
        <source>The mightiest reactor ever sworn in, and among the heaviest.</source>
        <translation>O reator mais poderoso que já prestou juramento, e um dos mais pesados.</translation>
    </message>
    <message>
        <source>The power plant of a siege battery, with the armour still on.</source>
        <translation>A usina de uma bateria de cerco, ainda com a blindagem.</translation>
    </message>
    <message>
        <source>The reactor every pilot learns on. Powers two or three modest weapons.</source>
        <translation>O reator em que todo piloto aprende. Alimenta duas ou três armas modestas.</translation>
    </message>
    <message>
        <source>The slug arrives before the bang. Issued to legends only.</source>
        <translation>O projétil chega antes do estrondo. Entregue só a lendas.</translation>
    </message>
    <message>
        <source>The stadium lights dim while it charges. Too fast to dodge.</source>
        <translation>As luzes do estádio diminuem enquanto ele carrega. Rápido demais para desviar.</translation>
    </message>
    <message>
        <source>The whole blade is one capacitor. Do not lean it against anything.</source>
        <translation>A lâmina inteira é um capacitor. Não a encoste em nada.</translation>
    </message>
    <message>
        <source>There may be nothing under the hood, but it knows three ways to hurt you.</source>
        <translation>Pode não haver nada sob o capô, mas ela conhece três jeitos de machucar você.</translation>
    </message>
    <message>
        <source>They crossed the desert on one battery and are ready to go back.</source>
        <translation>Atravessaram o deserto com uma bateria e estão prontas para voltar.</translation>
    </message>
    <message>
        <source>They draw no energy whatever. It is best not to ask.</source>
        <translation>Não puxam energia nenhuma. Melhor não perguntar.</translation>
    </message>
    <message>
        <source>They drift along for free, and a stiff breeze moves them.</source>
        <translation>Flutuam de graça, e uma brisa forte as empurra.</translation>
    </message>
    <message>
        <source>They plant themselves and stay planted, whatever hits them.</source>
        <translation>Fincam-se no chão e ficam fincadas, seja lá o que as atinja.</translation>
    </message>
    <message>
        <source>They sip energy like nectar. Spend the rest on a sting.</source>
        <translation>Bebericam energia como néctar. Gaste o resto numa ferroada.</translation>
    </message>
    <message>
        <source>They slide into range with more plate than they seem to carry.</source>
        <translation>Deslizam até o alcance com mais blindagem do que parecem carregar.</translation>
    </message>
    <message>
        <source>Thick walls round a big furnace. Hard to push, and in no hurry.</source>
        <translation>Paredes grossas em volta de uma grande fornalha. Difícil de empurrar, e sem pressa.</translation>
    </message>
    <message>
        <source>Third licensed robot</source>
        <translation>Terceiro robô licenciado</translation>
    </message>
    <message>
        <source>Three sword forms are stored under the brim of that hat.</source>
        <translation>Três formas de espada estão guardadas sob a aba daquele chapéu.</translation>
    </message>
    <message>
        <source>Throws a charge both ways at once, so jumping over you is no escape.</source>
        <translation>Lança uma carga para os dois lados de uma vez, então pular por cima de você não é escapatória.</translation>
    </message>
    <message>
        <source>Thunder Twin Blade</source>
        <translation>Lâmina Dupla do Trovão</translation>
    </message>
    <message>
        <source>Thunderblade</source>
        <translation>Lâmina Trovão</translation>
    </message>
    <message>
        <source>Tiny, thrifty and white hot. You will have to get very close.</source>
        <translation>Minúsculo, econômico e incandescente. Você vai ter que chegar bem perto.</translation>
    </message>
    <message>
        <source>Total Domination</source>
        <translation>Dominação Total</translation>
    </message>
    <message>
        <source>Tough, tireless and light. Nothing outruns them for long.</source>
        <translation>Duras, incansáveis e leves. Nada corre mais que elas por muito tempo.</translation>
    </message>
    <message>
        <source>Trooper Arms</source>
        <translation>Braços Soldado</translation>
    </message>
    <message>
        <source>Trooper Core</source>
        <translation>Núcleo Soldado</translation>
    </message>
    <message>
        <source>Trooper Head</source>
        <translation>Cabeça Soldado</translation>
    </message>
    <message>
        <source>Trooper Legs</source>
        <translation>Pernas Soldado</translation>
    </message>
    <message>
        <source>Twin Siege Cannon</source>
        <translation>Canhão Duplo de Cerco</translation>
    </message>
    <message>
        <source>Two barrels, one trigger. Best fired from a robot too heavy to notice.</source>
        <translation>Dois canos, um gatilho. Melhor disparado por um robô pesado demais para notar.</translation>
    </message>
    <message>
        <source>Two icy points, twice the chance of finding a joint.</source>
        <translation>Duas pontas geladas, o dobro da chance de achar uma junta.</translation>
    </message>
    <message>
        <source>Two rails take turns, so there is always one on the way.</source>
        <translation>Dois trilhos se revezam, então sempre há um a caminho.</translation>
    </message>
    <message>
        <source>Ultimate Machine</source>
        <translation>Máquina Suprema</translation>
    </message>
    <message>
        <source>Viper Arms</source>
        <translation>Braços Viper</translation>
    </message>
    <message>
        <source>Viper Core</source>
        <translation>Núcleo Viper</translation>
    </message>
    <message>
        <source>Viper Head</source>
        <translation>Cabeça Viper</translation>
    </message>
    <message>
        <source>Viper Legs</source>
        <translation>Pernas Viper</translation>
    </message>
    <message>
        <source>Volt Chainsaw</source>
        <translation>Motosserra Volt</translation>
    </message>
    <message>
        <source>Warden Chainsword</source>
        <translation>Espada-Serra do Warden</translation>
    </message>
    <message>
        <source>Warden Machine Gun</source>
        <translation>Metralhadora do Warden</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>Soldador</translation>
    </message>
    <message>
        <source>Whirls the arms like a windmill. Light blades love the speed.</source>
        <translation>Gira os braços como um moinho. Lâminas leves adoram a velocidade.</translation>
    </message>
    <message>
        <source>Why aim one missile when you can send all of them?</source>
        <translation>Por que mirar um míssil quando se pode mandar todos?</translation>
    </message>
    <message>
        <source>Wide, heavy and so cold that the cut freezes shut behind it.</source>
        <translation>Larga, pesada e tão fria que o corte se fecha congelado atrás dela.</translation>
    </message>
    <message>
        <source>Win 1,000 fights with an Ultimate robot.</source>
        <translation>Vença 1,000 lutas com um robô Supremo.</translation>
    </message>
    <message>
        <source>Win 10 championship fights outright.</source>
        <translation>Vença 10 lutas do campeonato sem deixar dúvida.</translation>
    </message>
    <message>
        <source>Win 10 fights after losing both arms.</source>
        <translation>Vença 10 lutas depois de perder os dois braços.</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your head.</source>
        <translation>Vença 100 lutas depois de perder a cabeça.</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your legs.</source>
        <translation>Vença 100 lutas depois de perder as pernas.</translation>
    </message>
    <message>
        <source>Win 100 fights after your opponent hit the saw blades.</source>
        <translation>Vença 100 lutas depois que o oponente bateu nas serras.</translation>
    </message>
    <message>
        <source>Win 100 fights with a heavyweight robot.</source>
        <translation>Vença 100 lutas com um robô peso-pesado.</translation>
    </message>
    <message>
        <source>Win 100 fights with a lightweight robot.</source>
        <translation>Vença 100 lutas com um robô peso-leve.</translation>
    </message>
    <message>
        <source>Win 16 fights in a row.</source>
        <translation>Vença 16 lutas seguidas.</translation>
    </message>
    <message>
        <source>Win 20 championship fights outright.</source>
        <translation>Vença 20 lutas do campeonato sem deixar dúvida.</translation>
    </message>
    <message>
        <source>Win 20 fights after your opponent hit the saw blades.</source>
        <translation>Vença 20 lutas depois que o oponente bateu nas serras.</translation>
    </message>
    <message>
        <source>Win 3 championship fights outright.</source>
        <translation>Vença 3 lutas do campeonato sem deixar dúvida.</translation>
    </message>
    <message>
        <source>Win 300 fights after your opponent hit the saw blades.</source>
        <translation>Vença 300 lutas depois que o oponente bateu nas serras.</translation>
    </message>
    <message>
        <source>Win 4 fights in a row.</source>
        <translation>Vença 4 lutas seguidas.</translation>
    </message>
    <message>
        <source>Win 5,000 fights.</source>
        <translation>Vença 5,000 lutas.</translation>
    </message>
    <message>
        <source>Win 50 fights.</source>
        <translation>Vença 50 lutas.</translation>
    </message>
    <message>
        <source>Win 500 fights.</source>
        <translation>Vença 500 lutas.</translation>
    </message>
    <message>
        <source>Win 8 fights in a row.</source>
        <translation>Vença 8 lutas seguidas.</translation>
    </message>
    <message>
        <source>Without a head there is nowhere to put a chip.</source>
        <translation>Sem cabeça não há onde pôr um chip.</translation>
    </message>
    <message>
        <source>Without arms there is nowhere to put a weapon.</source>
        <translation>Sem braços não há onde pôr uma arma.</translation>
    </message>
    <message>
        <source>Wolf Arms</source>
        <translation>Braços Lobo</translation>
    </message>
    <message>
        <source>Wolf Core</source>
        <translation>Núcleo Lobo</translation>
    </message>
    <message>
        <source>Wolf Head</source>
        <translation>Cabeça Lobo</translation>
    </message>
    <message>
        <source>Wolf Legs</source>
        <translation>Pernas Lobo</translation>
    </message>
    <message>
        <source>Worn smooth by long roads, and thrifty with every step.</source>
        <translation>Gastas e lisas de tanta estrada, e econômicas a cada passo.</translation>
    </message>
    <message>
        <source>Wrecking Ball</source>
        <translation>Bola de Demolição</translation>
    </message>
</context>
<context>
    <name>TagTeamApplicantRow</name>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
</context>
<context>
    <name>TagTeamFindRow</name>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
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
        <translation>Dupla</translation>
    </message>
    <message>
        <source>Create team</source>
        <translation>Criar equipe</translation>
    </message>
    <message>
        <source>Find team</source>
        <translation>Achar equipe</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipe</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Sair da equipe</translation>
    </message>
    <message>
        <source>Waiting for partner</source>
        <translation>Esperando parceiro</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Pedido feito</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>A rodada acaba em</translation>
    </message>
    <message>
        <source>Prizes of the round</source>
        <translation>Prêmios da rodada</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1º</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>2º - 3º</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>4º - 10º</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>Honra</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Lutar</translation>
    </message>
    <message>
        <source>Team name, 3 to 20 letters</source>
        <translation>Nome, de 3 a 20 letras</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Open teams</source>
        <translation>Equipes abertas</translation>
    </message>
    <message>
        <source>No open teams yet. Look again in a moment.</source>
        <translation>Ainda não há equipes abertas. Volte daqui a pouco.</translation>
    </message>
    <message>
        <source>Cancel team</source>
        <translation>Desfazer equipe</translation>
    </message>
    <message>
        <source>Your application waits for the team&apos;s answer.</source>
        <translation>Seu pedido espera a resposta da equipe.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The team ends for both of you.</source>
        <translation>A equipe acaba para vocês dois.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Ficar</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Rodada encerrada</translation>
    </message>
    <message>
        <source>Your team&apos;s prize is ready.</source>
        <translation>O prêmio da sua equipe está pronto.</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Coletar</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen_UI</name>
    <message>
        <source>Team name</source>
        <translation>Nome da equipe</translation>
    </message>
    <message>
        <source>Silver Raven</source>
        <translation>Corvo de Prata</translation>
    </message>
    <message>
        <source>Night Stalkers</source>
        <translation>Espreitadores Noturnos</translation>
    </message>
    <message>
        <source>The Vipers</source>
        <translation>As Víboras</translation>
    </message>
    <message>
        <source>Black Warthog</source>
        <translation>Javali Negro</translation>
    </message>
    <message>
        <source>Rude Eagles</source>
        <translation>Águias Rudes</translation>
    </message>
    <message>
        <source>Fire Mamba Squad</source>
        <translation>Esquadrão Mamba de Fogo</translation>
    </message>
    <message>
        <source>Brass Coyotes</source>
        <translation>Coiotes de Latão</translation>
    </message>
    <message>
        <source>The Void</source>
        <translation>O Vazio</translation>
    </message>
    <message>
        <source>Wild Ones</source>
        <translation>Os Selvagens</translation>
    </message>
</context>
<context>
    <name>TapToBuild</name>
    <message>
        <source>Tap to build</source>
        <translation>Toque para montar</translation>
    </message>
</context>
<context>
    <name>TestingGroundHints</name>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>The testing ground</source>
        <translation>O campo de testes</translation>
    </message>
    <message>
        <source>Here nothing can hurt your robot, so try out its moves before your first real fight.</source>
        <translation>Aqui nada pode machucar seu robô, então teste os movimentos dele antes da sua primeira luta de verdade.</translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation>Propulsores</translation>
    </message>
    <message>
        <source>Your robot fights by itself. You steer it with short bursts of its boosters.</source>
        <translation>Seu robô luta sozinho. Você o guia com jatos curtos dos propulsores.</translation>
    </message>
    <message>
        <source>Boost sideways</source>
        <translation>Impulso para o lado</translation>
    </message>
    <message>
        <source>Tap one of the arrows at the bottom left to dash that way.</source>
        <translation>Toque numa das setas no canto inferior esquerdo para disparar naquela direção.</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>Muito bem</translation>
    </message>
    <message>
        <source>Dash in to strike, or away to dodge. Each boost uses up some of the bar under your health.</source>
        <translation>Avance para golpear ou recue para desviar. Cada impulso gasta um pouco da barra abaixo da sua vida.</translation>
    </message>
    <message>
        <source>Boost upwards</source>
        <translation>Impulso para cima</translation>
    </message>
    <message>
        <source>Tap the up arrow at the bottom right to jump.</source>
        <translation>Toque na seta para cima no canto inferior direito para pular.</translation>
    </message>
    <message>
        <source>Ready for the arena</source>
        <translation>Pronto para a arena</translation>
    </message>
    <message>
        <source>Jump over a charge, dash in behind. Try it out, then end the test.</source>
        <translation>Pule sobre uma investida e ataque por trás. Experimente e depois encerre o teste.</translation>
    </message>
    <message>
        <source>End test</source>
        <translation>Encerrar teste</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TierCard</name>
    <message>
        <source>Tier</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Unlocks</source>
        <translation>Desbloqueios</translation>
    </message>
</context>
<context>
    <name>TierMapScreen</name>
    <message>
        <source>Tier map</source>
        <translation>Mapa de divisões</translation>
    </message>
    <message>
        <source>The road to the top</source>
        <translation>O caminho até o topo</translation>
    </message>
    <message>
        <source>Finish in the top 3 of a round to move up a tier</source>
        <translation>Termine entre os 3 primeiros de uma rodada para subir de divisão</translation>
    </message>
    <message>
        <source>Story bosses</source>
        <translation>Chefes da história</translation>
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
        <translation>Campeão</translation>
    </message>
</context>
<context>
    <name>TileSlot</name>
    <message>
        <source>Drag here</source>
        <translation>Arraste aqui</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Defended the match title against 1234567890555555</source>
        <extracomment>Defended the belt against 1234567890555555</extracomment>
        <translation>Defendeu o cinturão contra 1234567890555555</translation>
    </message>
    <message>
        <source>You lost the match title to 1234567890555555</source>
        <extracomment>Lost the belt to 1234567890555555</extracomment>
        <translation>Perdeu o cinturão para 1234567890555555</translation>
    </message>
</context>
<context>
    <name>TournamentOpponentCard</name>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
</context>
<context>
    <name>TournamentScreen</name>
    <message>
        <source>wins</source>
        <translation>vitórias</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Resgatar</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Torneio</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vitórias</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Lutar!</translation>
    </message>
</context>
<context>
    <name>Tournament_UI</name>
    <message>
        <source>Claimed</source>
        <translation>Resgatado</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Resgatar</translation>
    </message>
</context>
<context>
    <name>TutorialHints</name>
    <message>
        <source>Build your robot</source>
        <translation>Monte seu robô</translation>
    </message>
    <message>
        <source>Your first robot is still in pieces. Open the garage and put it together.</source>
        <translation>Seu primeiro robô ainda está em pedaços. Abra a garagem e monte-o.</translation>
    </message>
    <message>
        <source>Open the garage</source>
        <translation>Abrir a garagem</translation>
    </message>
    <message>
        <source>Start with the core</source>
        <translation>Comece pelo núcleo</translation>
    </message>
    <message>
        <source>Every other part is mounted on the core. Tap the Core tab.</source>
        <translation>Todas as outras peças vão montadas no núcleo. Toque na aba Núcleo.</translation>
    </message>
    <message>
        <source>Fit the core</source>
        <translation>Instale o núcleo</translation>
    </message>
    <message>
        <source>Drag the core from the shelf onto the robot.</source>
        <translation>Arraste o núcleo da prateleira até o robô.</translation>
    </message>
    <message>
        <source>Head, arms and legs</source>
        <translation>Cabeça, braços e pernas</translation>
    </message>
    <message>
        <source>Fit one of each. Tap the Head, Arms and Legs tabs in turn.</source>
        <translation>Instale um de cada. Toque nas abas Cabeça, Braços e Pernas, uma de cada vez.</translation>
    </message>
    <message>
        <source>Drag it on</source>
        <translation>Arraste para o robô</translation>
    </message>
    <message>
        <source>Drag the part from the shelf onto the robot.</source>
        <translation>Arraste a peça da prateleira até o robô.</translation>
    </message>
    <message>
        <source>Arm your robot</source>
        <translation>Arme seu robô</translation>
    </message>
    <message>
        <source>A robot without a weapon only pushes. Tap the Weapons tab.</source>
        <translation>Um robô sem arma só empurra. Toque na aba Armas.</translation>
    </message>
    <message>
        <source>Into a hand</source>
        <translation>Numa das mãos</translation>
    </message>
    <message>
        <source>Drag the weapon from the shelf onto one of the hands.</source>
        <translation>Arraste a arma da prateleira até uma das mãos.</translation>
    </message>
    <message>
        <source>A chip for a special move</source>
        <translation>Um chip para um golpe especial</translation>
    </message>
    <message>
        <source>Chips give your robot a move of its own. Tap the Chips tab.</source>
        <translation>Chips dão ao seu robô um golpe próprio. Toque na aba Chips.</translation>
    </message>
    <message>
        <source>Slot it in</source>
        <translation>Encaixe-o</translation>
    </message>
    <message>
        <source>Drag the chip from the shelf into the head&apos;s chip slot.</source>
        <translation>Arraste o chip da prateleira até o espaço de chip da cabeça.</translation>
    </message>
    <message>
        <source>Ready to roll</source>
        <translation>Pronto para rodar</translation>
    </message>
    <message>
        <source>Try your robot out on the testing ground. Tap Test run.</source>
        <translation>Teste seu robô no campo de testes. Toque em Teste.</translation>
    </message>
    <message>
        <source>Into the arena</source>
        <translation>Para a arena</translation>
    </message>
    <message>
        <source>Every third win brings a crate of parts. Tap Fight!</source>
        <translation>Cada terceira vitória traz uma caixa de peças. Toque em Lutar!</translation>
    </message>
    <message>
        <source>Your first crate</source>
        <translation>Sua primeira caixa</translation>
    </message>
    <message>
        <source>Your third win brought you a crate. Tap it in your rack.</source>
        <translation>Sua terceira vitória trouxe uma caixa. Toque nela na sua prateleira.</translation>
    </message>
    <message>
        <source>Unlock it</source>
        <translation>Comece a abrir</translation>
    </message>
    <message>
        <source>Crates take a while to open. Start the unlock.</source>
        <translation>Caixas levam um tempo para abrir. Comece a abertura.</translation>
    </message>
    <message>
        <source>No need to wait</source>
        <translation>Não precisa esperar</translation>
    </message>
    <message>
        <source>Open it at once with gems. This first time, none are taken.</source>
        <translation>Abra-a na hora com gemas. Desta primeira vez, nenhuma é cobrada.</translation>
    </message>
    <message>
        <source>The shop</source>
        <translation>A loja</translation>
    </message>
    <message>
        <source>There is a free crate waiting for you in the shop.</source>
        <translation>Tem uma caixa grátis esperando por você na loja.</translation>
    </message>
    <message>
        <source>A free crate</source>
        <translation>Uma caixa grátis</translation>
    </message>
    <message>
        <source>The shop gives a crate away every few hours. Tap it to open this one.</source>
        <translation>A loja dá uma caixa a cada poucas horas. Toque nela para abrir esta.</translation>
    </message>
    <message>
        <source>New parts</source>
        <translation>Peças novas</translation>
    </message>
    <message>
        <source>Your crates filled the garage. Go and see what you got.</source>
        <translation>Suas caixas encheram a garagem. Vá ver o que você ganhou.</translation>
    </message>
    <message>
        <source>Better parts</source>
        <translation>Peças melhores</translation>
    </message>
    <message>
        <source>Open a tab to see the parts of that kind.</source>
        <translation>Abra uma aba para ver as peças daquele tipo.</translation>
    </message>
    <message>
        <source>The championship</source>
        <translation>O campeonato</translation>
    </message>
    <message>
        <source>Now fight for a place in your tier. Tap Championship.</source>
        <translation>Agora lute por um lugar na sua divisão. Toque em Campeonato.</translation>
    </message>
    <message>
        <source>Fit and fuse</source>
        <translation>Instale e funda</translation>
    </message>
    <message>
        <source>Drag a part into a slot to fit it. Drag a spare onto the panel at the right to fuse it in.</source>
        <translation>Arraste uma peça para um espaço para instalá-la. Arraste uma extra até o painel da direita para fundi-la.</translation>
    </message>
    <message>
        <source>A championship series</source>
        <translation>Uma série do campeonato</translation>
    </message>
    <message>
        <source>Fight the series through. Your wins decide your place in the tier.</source>
        <translation>Lute a série até o fim. Suas vitórias decidem sua posição na divisão.</translation>
    </message>
    <message>
        <source>Your standing</source>
        <translation>Sua classificação</translation>
    </message>
    <message>
        <source>Here is how your tier stands. Open the tier map to see the road ahead.</source>
        <translation>Assim está sua divisão. Abra o mapa de divisões para ver o caminho à frente.</translation>
    </message>
    <message>
        <source>The tier map</source>
        <translation>O mapa de divisões</translation>
    </message>
    <message>
        <source>Win series to climb the tiers. Bosses wait along the way.</source>
        <translation>Vença séries para subir de divisão. Chefes esperam pelo caminho.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>You are ready</source>
        <translation>Você está pronto</translation>
    </message>
    <message>
        <source>That is all there is to learn. Good luck in the arena!</source>
        <translation>Isso é tudo o que há para aprender. Boa sorte na arena!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>Vamos lá</translation>
    </message>
</context>
<context>
    <name>UGEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>Vitória</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Derrota</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>Posição na liga</translation>
    </message>
    <message>
        <source>League gold</source>
        <translation>Ouro da liga</translation>
    </message>
    <message>
        <source>Win the next one to climb again</source>
        <translation>Vença a próxima para subir de novo</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>New belt holder!</source>
        <translation>Novo dono do cinturão!</translation>
    </message>
    <message>
        <source>Title reward</source>
        <translation>Prêmio do título</translation>
    </message>
    <message>
        <source>The belt stays with its holder. Try again with another title shot</source>
        <translation>O cinturão fica com o dono. Tente de novo com outra chance pelo título</translation>
    </message>
</context>
<context>
    <name>UGLeagueScreen</name>
    <message>
        <source>Underground league</source>
        <translation>Liga do Submundo</translation>
    </message>
    <message>
        <source>Your rank</source>
        <translation>Sua posição</translation>
    </message>
    <message>
        <source>Season rewards</source>
        <translation>Prêmios da temporada</translation>
    </message>
    <message>
        <source>Past seasons</source>
        <translation>Temporadas anteriores</translation>
    </message>
    <message>
        <source>Legend board</source>
        <translation>Quadro das lendas</translation>
    </message>
    <message>
        <source>Next opponent</source>
        <translation>Próximo oponente</translation>
    </message>
    <message>
        <source>Looking for an opponent...</source>
        <translation>Procurando um oponente...</translation>
    </message>
    <message>
        <source>A new opponent is drawn every five minutes</source>
        <translation>Um novo oponente é sorteado a cada cinco minutos</translation>
    </message>
    <message>
        <source>Skip opponent</source>
        <translation>Pular oponente</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>Termina em</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>Lutas pelo título</translation>
    </message>
    <message>
        <source>Take a belt, and defend it</source>
        <translation>Um cinturão a defender</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Lutar!</translation>
    </message>
    <message>
        <source>No opponent</source>
        <translation>Sem oponente</translation>
    </message>
    <message>
        <source>That opponent&apos;s robots could not be loaded. Another one is on the way.</source>
        <translation>Não foi possível carregar os robôs desse oponente. Outro está a caminho.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>When the season ends, your rank pays:</source>
        <translation>Quando a temporada acabar, sua posição paga:</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Draw a new opponent for this fight?</source>
        <translation>Sortear um novo oponente para esta luta?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>Ouro insuficiente</translation>
    </message>
    <message>
        <source>A skip costs more gold than you have. Skip with gems instead?</source>
        <translation>Pular custa mais ouro do que você tem. Pular com gemas?</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>Temporada encerrada</translation>
    </message>
    <message>
        <source>Your last rank</source>
        <translation>Sua última posição</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Your reward</source>
        <translation>Sua recompensa</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Coletar</translation>
    </message>
    <message>
        <source>A new season</source>
        <translation>Uma nova temporada</translation>
    </message>
    <message>
        <source>Everyone starts again from the first rank. Climb as far as you can before the month is out!</source>
        <translation>Todos recomeçam da primeira posição. Suba o máximo que puder antes de o mês acabar!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>Vamos lá</translation>
    </message>
    <message>
        <source>The underground</source>
        <translation>O Submundo</translation>
    </message>
    <message>
        <source>A door has opened</source>
        <translation>Uma porta se abriu</translation>
    </message>
    <message>
        <source>Your climb has been noticed. Below the arenas, pilots fight by their own rules.</source>
        <translation>Sua subida foi notada. Abaixo das arenas, os pilotos lutam com as próprias regras.</translation>
    </message>
    <message>
        <source>The league</source>
        <translation>A liga</translation>
    </message>
    <message>
        <source>Win to earn crowns and climb fifty ranks to the legends. Each season pays by the rank you reach.</source>
        <translation>Vença para ganhar coroas e suba cinquenta posições até as lendas. Cada temporada paga pela posição que você alcançar.</translation>
    </message>
    <message>
        <source>Your start</source>
        <translation>Seu começo</translation>
    </message>
    <message>
        <source>Take a start crate with 50,000 gold, and build a robot for the underground.</source>
        <translation>Pegue uma caixa inicial com 50,000 de ouro e monte um robô para o Submundo.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Enter the underground</source>
        <translation>Entrar no Submundo</translation>
    </message>
</context>
<context>
    <name>UGLegendBoardScreen</name>
    <message>
        <source>Legend board</source>
        <translation>Quadro das lendas</translation>
    </message>
</context>
<context>
    <name>UGRankWidget</name>
    <message>
        <source>Rank up!</source>
        <translation>Subiu de posição!</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchCard</name>
    <message>
        <source>Your belt</source>
        <translation>Seu cinturão</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>Dono</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vitórias</translation>
    </message>
    <message>
        <source>Defends</source>
        <translation>Defesas</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Sequência</translation>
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
        <translation>Cada defesa paga</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>Lutas pelo título</translation>
    </message>
    <message>
        <source>Title rank</source>
        <translation>Posição no título</translation>
    </message>
    <message>
        <source>Title shots today</source>
        <translation>Chances pelo título hoje</translation>
    </message>
    <message>
        <source>Fetching the belts...</source>
        <translation>Buscando os cinturões...</translation>
    </message>
    <message>
        <source>Fetching the holder&apos;s robots...</source>
        <translation>Buscando os robôs do dono...</translation>
    </message>
    <message>
        <source>No challenge</source>
        <translation>Sem desafio</translation>
    </message>
    <message>
        <source>The holder&apos;s robots could not be loaded. No shot was spent.</source>
        <translation>Não foi possível carregar os robôs do dono. Nenhuma chance foi gasta.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No shots left</source>
        <translation>Sem chances</translation>
    </message>
    <message>
        <source>Your three title shots are spent for today. Refill them with gems?</source>
        <translation>Suas três chances pelo título de hoje acabaram. Recarregar com gemas?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Belt history</source>
        <translation>Histórico do cinturão</translation>
    </message>
    <message>
        <source>No defends of this belt yet</source>
        <translation>Este cinturão ainda não foi defendido</translation>
    </message>
    <message>
        <source>Belt defended!</source>
        <translation>Cinturão defendido!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Coletar</translation>
    </message>
    <message>
        <source>Title rank up!</source>
        <translation>Subiu de posição no título!</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Great!</source>
        <translation>Ótimo!</translation>
    </message>
</context>
<context>
    <name>UnlockedPartsScreen</name>
    <message>
        <source>Collection</source>
        <translation>Coleção</translation>
    </message>
    <message>
        <source>Robot parts</source>
        <translation>Peças de robô</translation>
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
        <translation>Submundo</translation>
    </message>
</context>
<context>
    <name>clank</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>Ganhe 5 peças de robô</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>Caixa normal</translation>
    </message>
    <message>
        <source>Get 8 Robot Parts</source>
        <translation>Ganhe 8 peças de robô</translation>
    </message>
    <message>
        <source>Super Crate</source>
        <translation>Super caixa</translation>
    </message>
    <message>
        <source>Get 4 Power Tuned Robot Parts</source>
        <translation>Ganhe 4 peças de robô turbinadas</translation>
    </message>
    <message>
        <source>Legendary Crate</source>
        <translation>Caixa Lendária</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>Ganhe 5 peças de robô do Submundo</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>Caixa do Submundo</translation>
    </message>
    <message>
        <source>Get 8 Underground Robot Parts</source>
        <translation>Ganhe 8 peças de robô do Submundo</translation>
    </message>
    <message>
        <source>Super Underground Crate</source>
        <translation>Super caixa do Submundo</translation>
    </message>
    <message>
        <source>Get 7 Underground Robot Parts</source>
        <translation>Ganhe 7 peças de robô do Submundo</translation>
    </message>
    <message>
        <source>Underground Legendary Crate</source>
        <translation>Caixa Lendária do Submundo</translation>
    </message>
    <message>
        <source>Duel Master</source>
        <translation>Mestre do Duelo</translation>
    </message>
    <message>
        <source>Tag Team Champion</source>
        <translation>Campeão de Duplas</translation>
    </message>
    <message>
        <source>Ultimate Warhulks</source>
        <translation>Warhulks Supremos</translation>
    </message>
    <message>
        <source>Practice target</source>
        <translation>Alvo de treino</translation>
    </message>
    <message>
        <source>Win 6 times to get promoted instantly!</source>
        <translation>Vença 6 vezes para subir de divisão na hora!</translation>
    </message>
    <message>
        <source>Win 14 times to get promoted instantly!</source>
        <translation>Vença 14 vezes para subir de divisão na hora!</translation>
    </message>
    <message>
        <source>Win 9 times to get promoted instantly!</source>
        <translation>Vença 9 vezes para subir de divisão na hora!</translation>
    </message>
    <message>
        <source>Core Crate</source>
        <translation>Caixa de núcleos</translation>
    </message>
    <message>
        <source>Weapon Crate</source>
        <translation>Caixa de armas</translation>
    </message>
    <message>
        <source>Chip Crate</source>
        <translation>Caixa de chips</translation>
    </message>
    <message>
        <source>Tournament Crate</source>
        <translation>Caixa do torneio</translation>
    </message>
    <message>
        <source>Super Giant Crate</source>
        <translation>Super caixa gigante</translation>
    </message>
    <message>
        <source>Giant Crate</source>
        <translation>Caixa gigante</translation>
    </message>
    <message>
        <source>Underground Mini Crate</source>
        <translation>Mini caixa do Submundo</translation>
    </message>
    <message>
        <source>Underground Super Giant Crate</source>
        <translation>Super caixa gigante do Submundo</translation>
    </message>
    <message>
        <source>Underground Giant Crate</source>
        <translation>Caixa gigante do Submundo</translation>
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
        <translation>Mão esquerda</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>Mão direita</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Ombro esquerdo</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Ombro direito</translation>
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
        <translation>Brigão</translation>
    </message>
    <message>
        <source>Melee weapons hit harder.</source>
        <translation>Armas corpo a corpo batem mais forte.</translation>
    </message>
    <message>
        <source>Marksman</source>
        <translation>Atirador</translation>
    </message>
    <message>
        <source>Ranged weapons hit harder.</source>
        <translation>Armas à distância batem mais forte.</translation>
    </message>
    <message>
        <source>Hard Head</source>
        <translation>Cabeça Dura</translation>
    </message>
    <message>
        <source>Heads have more HP.</source>
        <translation>Cabeças têm mais PV.</translation>
    </message>
    <message>
        <source>Iron Heart</source>
        <translation>Coração de Ferro</translation>
    </message>
    <message>
        <source>Cores have more HP.</source>
        <translation>Núcleos têm mais PV.</translation>
    </message>
    <message>
        <source>Strong Arm</source>
        <translation>Braço Forte</translation>
    </message>
    <message>
        <source>Arms have more HP.</source>
        <translation>Braços têm mais PV.</translation>
    </message>
    <message>
        <source>Firm Footing</source>
        <translation>Pé Firme</translation>
    </message>
    <message>
        <source>Legs have more HP.</source>
        <translation>Pernas têm mais PV.</translation>
    </message>
    <message>
        <source>Prize Money</source>
        <translation>Prêmio em Dinheiro</translation>
    </message>
    <message>
        <source>Earn extra coins whenever you gain some.</source>
        <translation>Ganhe moedas extras sempre que receber algumas.</translation>
    </message>
    <message>
        <source>Prospector</source>
        <translation>Garimpeiro</translation>
    </message>
    <message>
        <source>Earn extra gems whenever you gain some.</source>
        <translation>Ganhe gemas extras sempre que receber algumas.</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Mecânico</translation>
    </message>
    <message>
        <source>Fusing gives parts more EXP.</source>
        <translation>A fusão dá mais EXP às peças.</translation>
    </message>
    <message>
        <source>Overcharge</source>
        <translation>Sobrecarga</translation>
    </message>
    <message>
        <source>Cores supply more energy.</source>
        <translation>Núcleos fornecem mais energia.</translation>
    </message>
    <message>
        <source>Lucky Find</source>
        <translation>Achado de Sorte</translation>
    </message>
    <message>
        <source>A better chance of winning a Super Crate.</source>
        <translation>Mais chance de ganhar uma Super caixa.</translation>
    </message>
    <message>
        <source>Keen Eye</source>
        <translation>Olho Afiado</translation>
    </message>
    <message>
        <source>A chance that a part from a crate has an extra star.</source>
        <translation>Chance de uma peça de caixa vir com uma estrela extra.</translation>
    </message>
    <message>
        <source>Crusher</source>
        <translation>Esmagador</translation>
    </message>
    <message>
        <source>Blunt weapons hit harder.</source>
        <translation>Armas de impacto batem mais forte.</translation>
    </message>
    <message>
        <source>Blademaster</source>
        <translation>Mestre das Lâminas</translation>
    </message>
    <message>
        <source>Slashing weapons hit harder.</source>
        <translation>Armas cortantes batem mais forte.</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Lanceiro</translation>
    </message>
    <message>
        <source>Piercing weapons hit harder.</source>
        <translation>Armas perfurantes batem mais forte.</translation>
    </message>
    <message>
        <source>Whirlwind</source>
        <translation>Redemoinho</translation>
    </message>
    <message>
        <source>Spinners hit harder.</source>
        <translation>Giratórias batem mais forte.</translation>
    </message>
    <message>
        <source>Rocketeer</source>
        <translation>Foguetista</translation>
    </message>
    <message>
        <source>Missiles hit harder.</source>
        <translation>Mísseis batem mais forte.</translation>
    </message>
    <message>
        <source>Live Wire</source>
        <translation>Fio Desencapado</translation>
    </message>
    <message>
        <source>Energy weapons hit harder.</source>
        <translation>Armas de energia batem mais forte.</translation>
    </message>
    <message>
        <source>The top tier: beat the champion here</source>
        <translation>A divisão máxima: vença o campeão aqui</translation>
    </message>
    <message>
        <source>Reincarnate to climb again, one mastery level up</source>
        <translation>Reencarne para subir de novo, um nível de maestria acima</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Joining a room</source>
        <translation>Entrando em uma sala</translation>
    </message>
    <message>
        <source>In a room</source>
        <translation>Em uma sala</translation>
    </message>
    <message>
        <source>Leaving the room</source>
        <translation>Saindo da sala</translation>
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
        <translation>E-mail</translation>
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
        <translation>Nome de piloto</translation>
    </message>
</context>
<context>
    <name>clank::RobotRenameUI</name>
    <message>
        <source>Robot name</source>
        <translation>Nome do robô</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>No Tuning</source>
        <translation>Sem ajuste</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>Knockback</source>
        <translation>Repulsão</translation>
    </message>
    <message>
        <source>Spinner Damage</source>
        <translation>Dano giratório</translation>
    </message>
    <message>
        <source>Blunt Damage</source>
        <translation>Dano de impacto</translation>
    </message>
    <message>
        <source>Slash Damage</source>
        <translation>Dano cortante</translation>
    </message>
    <message>
        <source>Missile Damage</source>
        <translation>Dano de míssil</translation>
    </message>
    <message>
        <source>All Damage</source>
        <translation>Todo dano</translation>
    </message>
    <message>
        <source>Elemental Damage</source>
        <translation>Dano elemental</translation>
    </message>
    <message>
        <source>Head HP</source>
        <translation>PV da cabeça</translation>
    </message>
    <message>
        <source>Core HP</source>
        <translation>PV do núcleo</translation>
    </message>
    <message>
        <source>Arm HP</source>
        <translation>PV dos braços</translation>
    </message>
    <message>
        <source>Leg HP</source>
        <translation>PV das pernas</translation>
    </message>
    <message>
        <source>Pierce Damage</source>
        <translation>Dano perfurante</translation>
    </message>
    <message>
        <source>Energy Damage</source>
        <translation>Dano de energia</translation>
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
        <translation>Dupla</translation>
    </message>
    <message>
        <source>Giant Robot</source>
        <translation>Robô gigante</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Cortante</translation>
    </message>
    <message>
        <source>Blunt</source>
        <translation>Impacto</translation>
    </message>
    <message>
        <source>Spinner</source>
        <translation>Giratório</translation>
    </message>
    <message>
        <source>Pierce</source>
        <translation>Perfurante</translation>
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
