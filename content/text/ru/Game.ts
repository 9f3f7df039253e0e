<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AccountChoice</name>
    <message>
        <source>Build a giant robot. Send it into the ring.</source>
        <translation>Собери гигантского робота. Отправь его на ринг.</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Новый игрок</translation>
    </message>
    <message>
        <source>I have an account code</source>
        <translation>У меня есть код аккаунта</translation>
    </message>
</context>
<context>
    <name>AccountPrompts</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Your account code</source>
        <translation>Код вашего аккаунта</translation>
    </message>
    <message>
        <source>Type it on another device to go on playing there. Keep it secret: whoever has it has your account.</source>
        <translation>Введите его на другом устройстве, чтобы продолжить игру там. Храните его в тайне: у кого код — у того и аккаунт.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Keep your progress</source>
        <translation>Сохраните прогресс</translation>
    </message>
    <message>
        <source>Get an account code, and your robots are safe even if this device is lost.</source>
        <translation>Получите код аккаунта — и ваши роботы уцелеют, даже если устройство потеряется.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Get a code</source>
        <translation>Получить код</translation>
    </message>
    <message>
        <source>Cloud save</source>
        <translation>Облачное сохранение</translation>
    </message>
    <message>
        <source>Your progress goes to the cloud with the next save. This secret code brings it back on any device.</source>
        <translation>Прогресс уйдёт в облако при следующем сохранении. Этот секретный код вернёт его на любом устройстве.</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Сбросить игру</translation>
    </message>
    <message>
        <source>All your robots, parts, coins and gems will be lost, here and in the cloud. This cannot be undone.</source>
        <translation>Все ваши роботы, детали, монеты и кристаллы пропадут — и здесь, и в облаке. Отменить это нельзя.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Thank you, tester</source>
        <translation>Спасибо, тестер</translation>
    </message>
    <message>
        <source>The test is over. Start the game afresh with 3,000 gems.</source>
        <translation>Тест окончен. Начните игру заново с 3,000 кристаллов.</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Забрать</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Удалить аккаунт</translation>
    </message>
    <message>
        <source>Your account and all its progress will be marked for deletion.</source>
        <translation>Ваш аккаунт и весь его прогресс будут помечены на удаление.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Do you want to keep it after all?</source>
        <translation>Ваш аккаунт помечен на удаление. Хотите всё-таки его сохранить?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Until it is gone you can take that back here.</source>
        <translation>Ваш аккаунт помечен на удаление. Пока он не удалён, это можно отменить здесь.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>С возвращением</translation>
    </message>
    <message>
        <source>Your account will not be deleted.</source>
        <translation>Ваш аккаунт не будет удалён.</translation>
    </message>
</context>
<context>
    <name>AchievementBanner</name>
    <message>
        <source>Achievement unlocked</source>
        <translation>Достижение получено</translation>
    </message>
</context>
<context>
    <name>AchievementList</name>
    <message>
        <source>Achievements</source>
        <translation>Достижения</translation>
    </message>
</context>
<context>
    <name>AdStandIn</name>
    <message>
        <source>Rewarded ad</source>
        <translation>Реклама с наградой</translation>
    </message>
    <message>
        <source>Ad stand-in</source>
        <translation>Заглушка рекламы</translation>
    </message>
    <message>
        <source>No ad network is built into this game. This is a placeholder: nothing is shown to you from outside, and nothing is tracked.</source>
        <translation>В эту игру не встроена рекламная сеть. Это заглушка: вам ничего не показывают извне и ни за чем не следят.</translation>
    </message>
    <message>
        <source>The reward comes when the countdown ends.</source>
        <translation>Награда придёт, когда закончится отсчёт.</translation>
    </message>
    <message>
        <source>The game goes on when the countdown ends.</source>
        <translation>Игра продолжится, когда закончится отсчёт.</translation>
    </message>
    <message>
        <source>Skip, no reward</source>
        <translation>Пропустить без награды</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
</context>
<context>
    <name>AllPartInfoUI_Screen</name>
    <message>
        <source>Head</source>
        <translation>Голова</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Ядро</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Правое плечо</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Левое плечо</translation>
    </message>
    <message>
        <source>Chip 1</source>
        <translation>Чип 1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>Чип 2</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>Руки</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Ноги</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>Правая рука</translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation>Левая рука</translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation>Чип 3</translation>
    </message>
</context>
<context>
    <name>BasePartDataStruct</name>
    <message>
        <source>No description available</source>
        <translation>Описания нет</translation>
    </message>
</context>
<context>
    <name>BodySlot</name>
    <message>
        <source>Drag here</source>
        <translation>Тащите сюда</translation>
    </message>
</context>
<context>
    <name>BossStatus</name>
    <message>
        <source>The Colossus</source>
        <translation>Колосс</translation>
    </message>
</context>
<context>
    <name>BuildUpdateScreen</name>
    <message>
        <source>New version</source>
        <translation>Новая версия</translation>
    </message>
    <message>
        <source>A newer version of the game is out.</source>
        <translation>Вышла новая версия игры.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Что-то пошло не так</translation>
    </message>
    <message>
        <source>Would you mail us a report? You can read it before you send it.</source>
        <translation>Пришлёте нам отчёт по почте? Перед отправкой его можно прочитать.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Write the mail</source>
        <translation>Написать письмо</translation>
    </message>
</context>
<context>
    <name>CPlayerData</name>
    <message>
        <source>Very Slow</source>
        <translation>Оч. медленно</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Оч. быстро</translation>
    </message>
</context>
<context>
    <name>ChampionshipDisplay</name>
    <message>
        <source>Wins</source>
        <translation>Победы</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Матч</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Domination</source>
        <translation>Господство</translation>
    </message>
</context>
<context>
    <name>ChampionshipScreen</name>
    <message>
        <source>Championship</source>
        <translation>Чемпионат</translation>
    </message>
    <message>
        <source>This round</source>
        <translation>Этот раунд</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Пилот</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Победы</translation>
    </message>
    <message>
        <source>Your tier</source>
        <translation>Ваша ступень</translation>
    </message>
    <message>
        <source>Next tier</source>
        <translation>Следующая ступень</translation>
    </message>
    <message>
        <source>Top tier</source>
        <translation>Высшая ступень</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>До конца раунда</translation>
    </message>
    <message>
        <source>Round over! Open again to collect</source>
        <translation>Раунд окончен! Откройте снова, чтобы забрать</translation>
    </message>
    <message>
        <source>Prizes of your tier</source>
        <translation>Призы вашей ступени</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1-е</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>2–3-е</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>4–10-е</translation>
    </message>
    <message>
        <source>11th - 15th</source>
        <translation>11–15-е</translation>
    </message>
    <message>
        <source>Tier map</source>
        <translation>Карта ступеней</translation>
    </message>
    <message>
        <source>Reincarnate</source>
        <translation>Перерождение</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>В бой!</translation>
    </message>
    <message>
        <source>Start again from tier 1 at a higher mastery level, with tougher rivals and bigger prizes.</source>
        <translation>Начните заново с 1-й ступени на более высоком уровне мастерства: соперники сильнее, призы крупнее.</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Mastery level</source>
        <translation>Уровень мастерства</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Раунд окончен</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>Ваше место</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>Мгновенное повышение!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Забрать</translation>
    </message>
</context>
<context>
    <name>CloudSyncResetScreen</name>
    <message>
        <source>Load cloud save</source>
        <translation>Загрузить из облака</translation>
    </message>
    <message>
        <source>Something missing? Restart the menu, or replace the progress on this device with your cloud save.</source>
        <translation>Чего-то не хватает? Перезапустите меню или замените прогресс на этом устройстве облачным сохранением.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>Загружаем облачное сохранение</translation>
    </message>
</context>
<context>
    <name>ColorSliderScreen</name>
    <message>
        <source>Overall</source>
        <translation>Весь робот</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Голова</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Ядро</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Руки</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Ноги</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Основной</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Дополнительный</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>OK</source>
        <extracomment>OK</extracomment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Cancel</extracomment>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CrateBox</name>
    <message>
        <source>Tap to Open</source>
        <translation>Нажмите, чтобы открыть</translation>
    </message>
</context>
<context>
    <name>CrateBoxShopScreen</name>
    <message>
        <source>Buy a crate</source>
        <translation>Купить ящик</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>Подпольный ящик</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>Обычный ящик</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>5 подпольных деталей робота</translation>
    </message>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 деталей робота</translation>
    </message>
</context>
<context>
    <name>CrateBoxUnlockScreen</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 деталей робота</translation>
    </message>
    <message>
        <source>Start unlocking</source>
        <translation>Начать открытие</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>Смотреть рекламу</translation>
    </message>
    <message>
        <source>- 30 min</source>
        <translation>- 30 мин</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Открыть сейчас</translation>
    </message>
    <message>
        <source>Another crate is unlocking. Open this one now, or wait your turn.</source>
        <translation>Другой ящик уже открывается. Откройте этот сейчас или дождитесь очереди.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Бесплатно</translation>
    </message>
</context>
<context>
    <name>CrateRack</name>
    <message>
        <source>Instant open</source>
        <translation>Мгновенное открытие</translation>
    </message>
    <message>
        <source>Win quick fights to earn crates</source>
        <translation>Побеждайте в быстрых боях, чтобы получать ящики</translation>
    </message>
</context>
<context>
    <name>CrateSlot</name>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
</context>
<context>
    <name>DevScreen</name>
    <message>
        <source>Links</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <source>Fan group</source>
        <translation>Фан-группа</translation>
    </message>
    <message>
        <source>Chat with other pilots</source>
        <translation>Общайтесь с другими пилотами</translation>
    </message>
    <message>
        <source>Another game of ours</source>
        <translation>Ещё одна наша игра</translation>
    </message>
    <message>
        <source>And one more</source>
        <translation>И ещё одна</translation>
    </message>
</context>
<context>
    <name>FightClubEntry</name>
    <message>
        <source>Fight club</source>
        <translation>Бойцовский клуб</translation>
    </message>
    <message>
        <source>Today: single duel</source>
        <translation>Сегодня: дуэль один на один</translation>
    </message>
    <message>
        <source>Today: three against three</source>
        <translation>Сегодня: трое на трое</translation>
    </message>
    <message>
        <source>Today: tag team</source>
        <translation>Сегодня: командный бой</translation>
    </message>
    <message>
        <source>Today: giant robot</source>
        <translation>Сегодня: гигантский робот</translation>
    </message>
    <message>
        <source>streak</source>
        <translation>серия</translation>
    </message>
</context>
<context>
    <name>FightClubPanel</name>
    <message>
        <source>Fight club</source>
        <translation>Бойцовский клуб</translation>
    </message>
    <message>
        <source>Not enough gold for a fight. Pay with gems instead?</source>
        <translation>Не хватает монет на бой. Заплатить кристаллами?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Pay with gems</source>
        <translation>Заплатить кристаллами</translation>
    </message>
    <message>
        <source>or</source>
        <translation>или</translation>
    </message>
    <message>
        <source>Your opponent steps into the ring</source>
        <translation>Соперник выходит на ринг</translation>
    </message>
    <message>
        <source>The opponent&apos;s robots could not be fetched. Nothing was paid. Try again in a moment.</source>
        <translation>Не удалось загрузить роботов соперника. Вы ничего не заплатили. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>FightClubScreen</name>
    <message>
        <source>Fight club</source>
        <translation>Бойцовский клуб</translation>
    </message>
    <message>
        <source>Today&apos;s fight</source>
        <translation>Бой дня</translation>
    </message>
    <message>
        <source>The kind of fight changes every day.</source>
        <translation>Тип боя меняется каждый день.</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>Серия побед</translation>
    </message>
    <message>
        <source>Next win</source>
        <translation>Следующая победа</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>Каждая третья победа приносит ящик</translation>
    </message>
    <message>
        <source>The longer your streak, the more a win pays. A loss ends it.</source>
        <translation>Чем длиннее серия, тем больше платят за победу. Поражение её обрывает.</translation>
    </message>
</context>
<context>
    <name>FightDisplay</name>
    <message>
        <source>Rival</source>
        <translation>Соперник</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Напарник</translation>
    </message>
    <message>
        <source>Tap to start</source>
        <translation>Нажмите, чтобы начать</translation>
    </message>
    <message>
        <source>Tap a robot to send it in</source>
        <translation>Нажмите на робота, чтобы выпустить его</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Уйти</translation>
    </message>
</context>
<context>
    <name>FightInviteScreens</name>
    <message>
        <source>Fight invitation</source>
        <translation>Вызов на бой</translation>
    </message>
    <message>
        <source>challenges you to a fight!</source>
        <translation>вызывает вас на бой!</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>В бой!</translation>
    </message>
    <message>
        <source>Joining the fight...</source>
        <translation>Входим в бой...</translation>
    </message>
    <message>
        <source>Fight ended</source>
        <translation>Бой окончен</translation>
    </message>
    <message>
        <source>Your opponent left the fight.</source>
        <translation>Соперник покинул бой.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Challenge sent</source>
        <translation>Вызов отправлен</translation>
    </message>
    <message>
        <source>Waiting for an answer...</source>
        <translation>Ждём ответа...</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Отозвать</translation>
    </message>
</context>
<context>
    <name>FriendRow</name>
    <message>
        <source>Request sent</source>
        <translation>Запрос отправлен</translation>
    </message>
</context>
<context>
    <name>FriendScreen</name>
    <message>
        <source>Friends</source>
        <translation>Друзья</translation>
    </message>
    <message>
        <source>No friends yet. Find a pilot by name, and send a friend request.</source>
        <translation>Друзей пока нет. Найдите пилота по имени и отправьте ему запрос в друзья.</translation>
    </message>
    <message>
        <source>Find a pilot</source>
        <translation>Найти пилота</translation>
    </message>
    <message>
        <source>Type a name</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Nobody has that name.</source>
        <translation>Пилота с таким именем нет.</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Отправить запрос</translation>
    </message>
    <message>
        <source>Request sent!</source>
        <translation>Запрос отправлен!</translation>
    </message>
    <message>
        <source>Friend request</source>
        <translation>Запрос в друзья</translation>
    </message>
    <message>
        <source>wants to be your friend.</source>
        <translation>хочет стать вашим другом.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Remove friend</source>
        <translation>Удалить из друзей</translation>
    </message>
    <message>
        <source>will no longer be your friend.</source>
        <translation>больше не будет вашим другом.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Loading friends...</source>
        <translation>Загружаем друзей...</translation>
    </message>
</context>
<context>
    <name>FriendSearchKeyboard</name>
    <message>
        <source>Pilot name</source>
        <translation>Имя пилота</translation>
    </message>
</context>
<context>
    <name>GDPR_Screen</name>
    <message>
        <source>Your data</source>
        <translation>Ваши данные</translation>
    </message>
    <message>
        <source>May the ads in this game use data about your device to suit you better? You get ads either way, and you can read how we handle data.</source>
        <translation>Можно ли рекламе в этой игре использовать данные о вашем устройстве, чтобы лучше вам подходить? Реклама будет в любом случае, а как мы обращаемся с данными, можно прочитать.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
</context>
<context>
    <name>GameServiceSheet</name>
    <message>
        <source>Game service</source>
        <translation>Игровой сервис</translation>
    </message>
    <message>
        <source>Sign in to keep your achievements and take your progress to another device.</source>
        <translation>Войдите, чтобы сохранить достижения и перенести прогресс на другое устройство.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>Garage</name>
    <message>
        <source>Missle</source>
        <extracomment>Missile</extracomment>
        <translation>Ракета</translation>
    </message>
    <message>
        <source>EnergyWeapon</source>
        <extracomment>Energy Weapon</extracomment>
        <translation>Энергооружие</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Coins</extracomment>
        <translation>Монеты</translation>
    </message>
</context>
<context>
    <name>GarageScreen</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Needs a better head</source>
        <translation>Нужна голова получше</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Гараж</translation>
    </message>
    <message>
        <source>No spare parts of this kind.</source>
        <translation>Запасных деталей этого типа нет.</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Ядро</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Голова</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>Руки</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Ноги</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Оружие</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>Чипы</translation>
    </message>
    <message>
        <source>Every robot starts with a core.</source>
        <translation>Каждый робот начинается с ядра.</translation>
    </message>
    <message>
        <source>Fit a core</source>
        <translation>Поставить ядро</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Покраска</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Коллекция</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Test run</source>
        <translation>Тест-драйв</translation>
    </message>
    <message>
        <source>Needs a head</source>
        <translation>Нужна голова</translation>
    </message>
    <message>
        <source>Quick fuse</source>
        <translation>Быстрое слияние</translation>
    </message>
    <message>
        <source>Drop here to fuse</source>
        <translation>Бросьте сюда для слияния</translation>
    </message>
    <message>
        <source>Quick sell</source>
        <translation>Быстрая продажа</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Атака</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>ОЗ</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Salvage</source>
        <translation>Утиль</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to sell. Locked parts are safe.</source>
        <translation>Нажмите на детали внизу, которые хотите продать. Закреплённые детали в безопасности.</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Продать</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to use up to level this one.</source>
        <translation>Нажмите на детали внизу, которые пойдут на прокачку этой.</translation>
    </message>
    <message>
        <source>Fuse</source>
        <translation>Слить</translation>
    </message>
    <message>
        <source>Core needed</source>
        <translation>Нужно ядро</translation>
    </message>
    <message>
        <source>Fit a core first. Every other part is mounted on it.</source>
        <translation>Сначала поставьте ядро. Все остальные детали крепятся на него.</translation>
    </message>
    <message>
        <source>Arms needed</source>
        <translation>Нужны руки</translation>
    </message>
    <message>
        <source>Fit arms first. They carry the weapons.</source>
        <translation>Сначала поставьте руки. Они держат оружие.</translation>
    </message>
    <message>
        <source>Head needed</source>
        <translation>Нужна голова</translation>
    </message>
    <message>
        <source>Fit a head first. It holds the chips.</source>
        <translation>Сначала поставьте голову. В ней стоят чипы.</translation>
    </message>
    <message>
        <source>Wrong mount</source>
        <translation>Не то крепление</translation>
    </message>
    <message>
        <source>This weapon does not fit there.</source>
        <translation>Это оружие сюда не встаёт.</translation>
    </message>
    <message>
        <source>Not enough energy</source>
        <translation>Не хватает энергии</translation>
    </message>
    <message>
        <source>The core cannot power this part. Take something off, or fit a stronger core.</source>
        <translation>Ядро не потянет эту деталь. Снимите что-нибудь или поставьте ядро помощнее.</translation>
    </message>
    <message>
        <source>Remove the core?</source>
        <translation>Снять ядро?</translation>
    </message>
    <message>
        <source>Every part comes off the robot and goes back to your inventory.</source>
        <translation>Все детали снимаются с робота и возвращаются в инвентарь.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Fuse your spares</source>
        <translation>Слейте запчасти</translation>
    </message>
    <message>
        <source>Tap a part, then drag a spare onto its panel to level it up. The spare is used up.</source>
        <translation>Нажмите на деталь, затем перетащите запчасть на её панель, чтобы поднять уровень. Запчасть расходуется.</translation>
    </message>
    <message>
        <source>Not enough coins</source>
        <translation>Не хватает монет</translation>
    </message>
    <message>
        <source>You are short of coins for this fuse. Pay in gems instead?</source>
        <translation>Монет на это слияние не хватает. Заплатить кристаллами?</translation>
    </message>
</context>
<context>
    <name>GemPack</name>
    <message>
        <source>Buy</source>
        <translation>Купить</translation>
    </message>
</context>
<context>
    <name>GlobalBoardScreen</name>
    <message>
        <source>Global ranking</source>
        <translation>Мировой рейтинг</translation>
    </message>
    <message>
        <source>Best of the season</source>
        <translation>Лучшие сезона</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>До конца сезона</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>Ваши очки</translation>
    </message>
    <message>
        <source>Beat players above you for more points</source>
        <translation>Побеждайте тех, кто выше, ради очков</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Вызов</translation>
    </message>
    <message>
        <source>A win pays</source>
        <translation>За победу</translation>
    </message>
    <message>
        <source>No robots</source>
        <translation>Нет роботов</translation>
    </message>
    <message>
        <source>This player&apos;s robots could not be loaded. Try another player.</source>
        <translation>Не удалось загрузить роботов этого игрока. Выберите другого.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>Сезон окончен</translation>
    </message>
    <message>
        <source>You finished</source>
        <translation>Ваш итог</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Забрать</translation>
    </message>
</context>
<context>
    <name>ItemGainedUIScreen</name>
    <message>
        <source>Tap to open</source>
        <translation>Нажмите, чтобы открыть</translation>
    </message>
    <message>
        <source>Tap to continue</source>
        <translation>Нажмите, чтобы продолжить</translation>
    </message>
    <message>
        <source>Collect all</source>
        <translation>Забрать всё</translation>
    </message>
    <message>
        <source>You got</source>
        <translation>Вы получили</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Забрать</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>Кристалл</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Монеты</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>LinkNotice</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Nothing here can write the mail. Write to this address:</source>
        <translation>Здесь нечем написать письмо. Напишите на этот адрес:</translation>
    </message>
    <message>
        <source>Nothing here can open the page. Its address is:</source>
        <translation>Здесь нечем открыть страницу. Её адрес:</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>%1th</source>
        <translation>%1-е</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1-е</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1-е</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1-е</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1-е</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>Без ядра</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Drag here</source>
        <translation>Тащите сюда</translation>
    </message>
    <message>
        <source>Unlock: %1h</source>
        <translation>Открытие: %1 ч</translation>
    </message>
    <message>
        <source>%1h %2m %3s</source>
        <translation>%1 ч %2 мин %3 с</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>Неверный адрес почты</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Забрать</translation>
    </message>
    <message>
        <source>%1d %2h %3m %4s</source>
        <translation>%1 д %2 ч %3 мин %4 с</translation>
    </message>
    <message>
        <source>You are promoted to Tier %1</source>
        <translation>Вы поднялись на ступень %1</translation>
    </message>
    <message>
        <source>You didn&apos;t get promoted this time</source>
        <translation>В этот раз без повышения</translation>
    </message>
    <message>
        <source>%1 Defeated</source>
        <translation>%1 повержен</translation>
    </message>
    <message>
        <source>%1 DEFEND</source>
        <translation>ЗАЩИТ: %1</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>Место %1</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Ваша команда</translation>
    </message>
    <message>
        <source>Player entered the room: %1</source>
        <translation>В комнату вошёл пилот: %1</translation>
    </message>
</context>
<context>
    <name>MailingListScreen</name>
    <message>
        <source>Newsletter</source>
        <translation>Рассылка</translation>
    </message>
    <message>
        <source>Sign up for news of the game, and get 500 gems once you have confirmed your address.</source>
        <translation>Подпишитесь на новости игры и получите 500 кристаллов, как только подтвердите адрес.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Подписаться</translation>
    </message>
    <message>
        <source>Thank you! Confirm the mail that we have sent you, and your gems will come.</source>
        <translation>Спасибо! Подтвердите письмо, которое мы вам отправили, и кристаллы придут.</translation>
    </message>
    <message>
        <source>How to claim</source>
        <translation>Как получить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Tier</source>
        <translation>Ступ.</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Магазин</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>Главная лига</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>Подполье</translation>
    </message>
    <message>
        <source>Back to the surface</source>
        <translation>Назад на поверхность</translation>
    </message>
    <message>
        <source>No rules down here</source>
        <translation>Здесь нет правил</translation>
    </message>
    <message>
        <source>Pilot skills</source>
        <translation>Навыки пилота</translation>
    </message>
    <message>
        <source>Spend your skill points</source>
        <translation>Распределите очки</translation>
    </message>
    <message>
        <source>Testing ground</source>
        <translation>Полигон</translation>
    </message>
    <message>
        <source>Try out your build</source>
        <translation>Испытайте свою сборку</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Гараж</translation>
    </message>
    <message>
        <source>Build your robot</source>
        <translation>Соберите робота</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>Ранг в лиге</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>До конца сезона</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Лига</translation>
    </message>
    <message>
        <source>Fight for your rank</source>
        <translation>Бейтесь за свой ранг</translation>
    </message>
    <message>
        <source>Tag team</source>
        <translation>Командный бой</translation>
    </message>
    <message>
        <source>Two against two</source>
        <translation>Двое на двое</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>Чемпионат</translation>
    </message>
    <message>
        <source>Climb the tiers</source>
        <translation>Поднимайтесь по ступеням</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>Бой с боссом</translation>
    </message>
    <message>
        <source>A boss has called you out</source>
        <translation>Босс бросил вам вызов</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Турнир</translation>
    </message>
    <message>
        <source>How far can you get?</source>
        <translation>Как далеко вы пройдёте?</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>В бой!</translation>
    </message>
    <message>
        <source>A quick one-on-one</source>
        <translation>Быстрый бой один на один</translation>
    </message>
    <message>
        <source>Boss raid</source>
        <translation>Рейд на босса</translation>
    </message>
    <message>
        <source>Three against a giant</source>
        <translation>Трое против гиганта</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>Welcome, pilot</source>
        <translation>Добро пожаловать, пилот</translation>
    </message>
    <message>
        <source>What name should the crowd chant?</source>
        <translation>Какое имя будет скандировать толпа?</translation>
    </message>
    <message>
        <source>Tap the pen to type one, or go on and we will make one up.</source>
        <translation>Нажмите на ручку, чтобы ввести имя, или продолжайте — мы придумаем его сами.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>Joining room</source>
        <translation>Вход в комнату</translation>
    </message>
    <message>
        <source>JoinRoom</source>
        <translation>Вход в комнату</translation>
    </message>
    <message>
        <source>Room created</source>
        <translation>Комната создана</translation>
    </message>
    <message>
        <source>Room entered, waiting for the opponent</source>
        <translation>В комнате, ждём соперника</translation>
    </message>
    <message>
        <source>Room entered, fetching the robot data</source>
        <translation>В комнате, загружаем данные робота</translation>
    </message>
    <message>
        <source>Player entered the room, fetching the robot data</source>
        <translation>Вошёл пилот, загружаем данные робота</translation>
    </message>
    <message>
        <source>Cannot find user robot data, leaving room</source>
        <translation>Данные робота не найдены, выходим из комнаты</translation>
    </message>
    <message>
        <source>Robot data loaded successfully. Waiting opponent to get ready</source>
        <translation>Данные робота загружены. Ждём готовности соперника</translation>
    </message>
</context>
<context>
    <name>NoAdNotice</name>
    <message>
        <source>No ad yet</source>
        <translation>Рекламы пока нет</translation>
    </message>
    <message>
        <source>No ad is ready to show just now. Try again in a moment.</source>
        <translation>Сейчас нет готовой рекламы. Попробуйте чуть позже.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>NoCoreScreen</name>
    <message>
        <source>No core equipped</source>
        <translation>Ядро не установлено</translation>
    </message>
    <message>
        <source>A robot needs a core to fight. Fit one in the garage, then add limbs and weapons.</source>
        <translation>Роботу для боя нужно ядро. Поставьте его в гараже, потом добавьте конечности и оружие.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>To the garage</source>
        <translation>В гараж</translation>
    </message>
</context>
<context>
    <name>NoCrateSlotScreen</name>
    <message>
        <source>Crate rack full</source>
        <translation>Стойка для ящиков полна</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>Во всех ячейках стойки лежат ящики. Откройте один, прежде чем биться за следующий.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>NoInternetConnectionScreen</name>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Нет соединения</translation>
    </message>
    <message>
        <source>The disk is full, so the game cannot save. Free some space on it and try again.</source>
        <translation>Диск заполнен, игра не может сохраниться. Освободите место и попробуйте снова.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation>Сервер недоступен. Проверьте соединение и попробуйте снова.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>NotEnoughGemScreen</name>
    <message>
        <source>Not enough gems</source>
        <translation>Не хватает кристаллов</translation>
    </message>
    <message>
        <source>Watch a short ad for 10 free gems, or get more in the shop.</source>
        <translation>Посмотрите короткую рекламу за 10 бесплатных кристаллов или купите ещё в магазине.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Watch ad: +10</source>
        <translation>Реклама: +10</translation>
    </message>
    <message>
        <source>Get gems</source>
        <translation>Купить кристаллы</translation>
    </message>
    <message>
        <source>Gems received</source>
        <translation>Кристаллы получены</translation>
    </message>
    <message>
        <source>Thank you for signing up to our newsletter!</source>
        <translation>Спасибо за подписку на нашу рассылку!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Забрать</translation>
    </message>
</context>
<context>
    <name>NotEnoughMoneyScreen</name>
    <message>
        <source>Not enough coins</source>
        <translation>Не хватает монет</translation>
    </message>
    <message>
        <source>Win fights and open crates to earn more coins.</source>
        <translation>Побеждайте в боях и открывайте ящики, чтобы получить больше монет.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>NotificationRow</name>
    <message>
        <source>Dismiss</source>
        <translation>Скрыть</translation>
    </message>
</context>
<context>
    <name>NotificationViewer</name>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>Уведомлений нет</translation>
    </message>
</context>
<context>
    <name>OfferScreens</name>
    <message>
        <source>Instant crates, half price</source>
        <translation>Мгновенные ящики за полцены</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, for good.</source>
        <translation>Открывайте каждый ящик сразу после победы — навсегда.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>Gem deal</source>
        <translation>Выгодные кристаллы</translation>
    </message>
    <message>
        <source>A pile of gems for less than ever.</source>
        <translation>Гора кристаллов дешевле, чем когда-либо.</translation>
    </message>
    <message>
        <source>Gems and a Legendary crate</source>
        <translation>Кристаллы и легендарный ящик</translation>
    </message>
    <message>
        <source>Gems to spend and a Legendary crate to open at once.</source>
        <translation>Кристаллы на траты и легендарный ящик, который можно открыть сразу.</translation>
    </message>
    <message>
        <source>Starter bundle</source>
        <translation>Стартовый набор</translation>
    </message>
    <message>
        <source>Instant crates for good, and a Legendary crate to open now.</source>
        <translation>Мгновенные ящики навсегда и легендарный ящик, который можно открыть прямо сейчас.</translation>
    </message>
    <message>
        <source>Mountain of gems</source>
        <translation>Гора кристаллов</translation>
    </message>
    <message>
        <source>Ten thousand gems and a Legendary crate, at a price you won&apos;t see again.</source>
        <translation>Десять тысяч кристаллов и легендарный ящик по цене, которой больше не будет.</translation>
    </message>
    <message>
        <source>Try instant crates</source>
        <translation>Попробуйте мгновенные ящики</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, free for one hour.</source>
        <translation>Открывайте каждый ящик сразу после победы — бесплатно целый час.</translation>
    </message>
    <message>
        <source>Try it free</source>
        <translation>Попробовать бесплатно</translation>
    </message>
    <message>
        <source>A free Legendary crate</source>
        <translation>Бесплатный легендарный ящик</translation>
    </message>
    <message>
        <source>Watch a short video and open a Legendary crate.</source>
        <translation>Посмотрите короткое видео и откройте легендарный ящик.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>Need a hand?</source>
        <translation>Нужна помощь?</translation>
    </message>
    <message>
        <source>Join our community chat and get help from other players and from us.</source>
        <translation>Заходите в чат нашего сообщества: там помогут другие игроки и мы сами.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Вступить</translation>
    </message>
</context>
<context>
    <name>OnlineArena</name>
    <message>
        <source>Ready</source>
        <translation>Готов</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>Победа</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Поражение</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Реванш</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>В меню</translation>
    </message>
</context>
<context>
    <name>PartInfoScreen</name>
    <message>
        <source>Neutral: it has no element.</source>
        <translation>Нейтральный: без стихии.</translation>
    </message>
    <message>
        <source>Frost: its hits can chill an opponent and slow it down.</source>
        <translation>Мороз: удары могут заморозить соперника и замедлить его.</translation>
    </message>
    <message>
        <source>Burn: its hits can set an opponent alight for damage over time.</source>
        <translation>Огонь: удары могут поджечь соперника и наносить урон со временем.</translation>
    </message>
    <message>
        <source>Shock: its hits can stun an opponent for a moment.</source>
        <translation>Ток: удары могут ненадолго оглушить соперника.</translation>
    </message>
</context>
<context>
    <name>PartSheet</name>
    <message>
        <source>HP</source>
        <translation>ОЗ</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Атака</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Щит</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Chip slots</source>
        <translation>Ячейки чипов</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>Ур.</translation>
    </message>
</context>
<context>
    <name>PartUI_Button</name>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>Ур.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
</context>
<context>
    <name>PartUnlockedScreen</name>
    <message>
        <source>Part unlocked!</source>
        <translation>Деталь открыта!</translation>
    </message>
    <message>
        <source>You can now find it in crates.</source>
        <translation>Теперь она может выпасть из ящиков.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>PastResultScreen</name>
    <message>
        <source>Past seasons</source>
        <translation>Прошлые сезоны</translation>
    </message>
    <message>
        <source>Drag sideways for other years</source>
        <translation>Листайте вбок, чтобы увидеть другие годы</translation>
    </message>
</context>
<context>
    <name>PastResultYear</name>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
</context>
<context>
    <name>PermissionPrompt</name>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Clankfray would like to send you notifications: reminders when a crate is ready or a reward waits.</source>
        <translation>Clankfray хочет присылать вам уведомления: напоминания, когда ящик готов или ждёт награда.</translation>
    </message>
    <message>
        <source>Don&apos;t allow</source>
        <translation>Запретить</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
</context>
<context>
    <name>PilotSkillScreen</name>
    <message>
        <source>Pilot skills</source>
        <translation>Навыки пилота</translation>
    </message>
    <message>
        <source>Unlocks at mastery 5</source>
        <translation>Открывается на мастерстве 5</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>Очки навыков</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Макс. уровень</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Улучшить</translation>
    </message>
    <message>
        <source>Reset skills</source>
        <translation>Сбросить навыки</translation>
    </message>
    <message>
        <source>Take back every skill point you have spent?</source>
        <translation>Вернуть все потраченные очки навыков?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PlayerRenameUI</name>
    <message>
        <source>No name yet</source>
        <translation>Имени пока нет</translation>
    </message>
</context>
<context>
    <name>QuickFightEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>Победа</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Поражение</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>Каждая третья победа приносит ящик</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>Серия побед</translation>
    </message>
    <message>
        <source>Your win streak is over</source>
        <translation>Ваша серия побед прервана</translation>
    </message>
    <message>
        <source>New crate!</source>
        <translation>Новый ящик!</translation>
    </message>
    <message>
        <source>Fight again</source>
        <translation>Ещё бой</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Главное меню</translation>
    </message>
    <message>
        <source>Not enough gold for another fight</source>
        <translation>Не хватает монет на новый бой</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Crate rack full</source>
        <translation>Стойка для ящиков полна</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>Во всех ячейках стойки лежат ящики. Откройте один, прежде чем биться за следующий.</translation>
    </message>
</context>
<context>
    <name>QuitScreen</name>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Leave the game? Your progress is saved.</source>
        <translation>Выйти из игры? Прогресс сохранён.</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Играть дальше</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>Загружаем облачное сохранение</translation>
    </message>
</context>
<context>
    <name>RankingRow</name>
    <message>
        <source>Fight</source>
        <translation>В бой</translation>
    </message>
</context>
<context>
    <name>RateScreen</name>
    <message>
        <source>Rate the game</source>
        <translation>Оцените игру</translation>
    </message>
    <message>
        <source>Are you enjoying the fights?</source>
        <translation>Вам нравятся бои?</translation>
    </message>
    <message>
        <source>Not really</source>
        <translation>Не очень</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Да!</translation>
    </message>
    <message>
        <source>Then tell the world! Rate us in the store and get gems as thanks.</source>
        <translation>Тогда расскажите всем! Оцените нас в магазине и получите кристаллы в благодарность.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Оценить</translation>
    </message>
    <message>
        <source>Sorry to hear that. Tell us what we could do better, and we will read every word.</source>
        <translation>Жаль это слышать. Расскажите, что нам улучшить, — мы прочитаем каждое слово.</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>Написать нам</translation>
    </message>
</context>
<context>
    <name>RecordAudioScreen</name>
    <message>
        <source>Voice clip</source>
        <translation>Голосовая запись</translation>
    </message>
    <message>
        <source>Your voice clip is ready.</source>
        <translation>Ваша голосовая запись готова.</translation>
    </message>
    <message>
        <source>You have no voice clip yet.</source>
        <translation>У вас пока нет голосовой записи.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Приготовьтесь...</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Recording finished</source>
        <translation>Запись завершена</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Прослушать</translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Victory</source>
        <translation>Победа</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Поражение</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>RobotRenameUI</name>
    <message>
        <source>Name your robot</source>
        <translation>Назовите робота</translation>
    </message>
</context>
<context>
    <name>RobotTotals</name>
    <message>
        <source>HP</source>
        <translation>ОЗ</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Атака</translation>
    </message>
    <message>
        <source>Energy left</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Вес</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
</context>
<context>
    <name>SelectionPanel</name>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SeriesEndScreen</name>
    <message>
        <source>Series over</source>
        <translation>Серия окончена</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Победы</translation>
    </message>
    <message>
        <source>Streak bonus</source>
        <translation>Бонус за серию</translation>
    </message>
    <message>
        <source>Round total</source>
        <translation>Итог раунда</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Забрать</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>Мгновенное повышение!</translation>
    </message>
    <message>
        <source>You beat every rival of the round. Collect your promotion in the championship.</source>
        <translation>Вы победили всех соперников раунда. Заберите повышение в чемпионате.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>ServerTextScreen</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
</context>
<context>
    <name>Setting_UI</name>
    <message>
        <source>Show account code</source>
        <translation>Показать код аккаунта</translation>
    </message>
    <message>
        <source>Get an account code</source>
        <translation>Получить код аккаунта</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Sound and look</source>
        <translation>Звук и изображение</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Звуковые эффекты</translation>
    </message>
    <message>
        <source>Bright lights</source>
        <translation>Яркий свет</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Fights</source>
        <translation>Бои</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Your robot walks and attacks by itself. You boost.</source>
        <translation>Робот сам ходит и атакует. Ускорение — за вами.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>You move it, and you choose when to attack.</source>
        <translation>Вы управляете им и сами решаете, когда атаковать.</translation>
    </message>
    <message>
        <source>Auto fight</source>
        <translation>Автобой</translation>
    </message>
    <message>
        <source>It even boosts by itself.</source>
        <translation>Он даже ускоряется сам.</translation>
    </message>
    <message>
        <source>Show the fight display</source>
        <translation>Показывать экран боя</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>Save to the cloud</source>
        <translation>Сохранить в облако</translation>
    </message>
    <message>
        <source>Load cloud save</source>
        <translation>Загрузить из облака</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <source>Restore purchases</source>
        <translation>Восстановить покупки</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Сбросить игру</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Удалить аккаунт</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Secret part</source>
        <translation>Секретная деталь</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>Licensed robot: 9 parts and 100,000 coins</source>
        <translation>Лицензионный робот: 9 деталей и 100,000 монет</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Магазин</translation>
    </message>
    <message>
        <source>Black market</source>
        <translation>Чёрный рынок</translation>
    </message>
    <message>
        <source>Special offer</source>
        <translation>Спецпредложение</translation>
    </message>
    <message>
        <source>Crates</source>
        <translation>Ящики</translation>
    </message>
    <message>
        <source>Free crate</source>
        <translation>Бесплатный ящик</translation>
    </message>
    <message>
        <source>A gift from the workshop</source>
        <translation>Подарок от мастерской</translation>
    </message>
    <message>
        <source>Watch an ad to make it a Super crate</source>
        <translation>Посмотрите рекламу — и он станет супер-ящиком</translation>
    </message>
    <message>
        <source>Giant crate</source>
        <translation>Гигантский ящик</translation>
    </message>
    <message>
        <source>Many parts at once</source>
        <translation>Много деталей разом</translation>
    </message>
    <message>
        <source>Super giant crate</source>
        <translation>Супергигантский ящик</translation>
    </message>
    <message>
        <source>Many better parts</source>
        <translation>Много деталей получше</translation>
    </message>
    <message>
        <source>Weapon crate</source>
        <translation>Ящик оружия</translation>
    </message>
    <message>
        <source>Weapons only</source>
        <translation>Только оружие</translation>
    </message>
    <message>
        <source>Chip crate</source>
        <translation>Ящик чипов</translation>
    </message>
    <message>
        <source>Chips only</source>
        <translation>Только чипы</translation>
    </message>
    <message>
        <source>Coins and powers</source>
        <translation>Монеты и силы</translation>
    </message>
    <message>
        <source>A million coins</source>
        <translation>Миллион монет</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>Мгновенные ящики</translation>
    </message>
    <message>
        <source>Every crate opens at once, for good</source>
        <translation>Все ящики открываются сразу, навсегда</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>Без рекламы</translation>
    </message>
    <message>
        <source>For good</source>
        <translation>Навсегда</translation>
    </message>
    <message>
        <source>Licensed robots</source>
        <translation>Лицензионные роботы</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Кристаллы</translation>
    </message>
    <message>
        <source>Many underground parts</source>
        <translation>Много подпольных деталей</translation>
    </message>
    <message>
        <source>Many better underground parts</source>
        <translation>Много подпольных деталей получше</translation>
    </message>
    <message>
        <source>Secret vendor</source>
        <translation>Тайный торговец</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Силы</translation>
    </message>
    <message>
        <source>A giant crate full of parts, opened at once.</source>
        <translation>Гигантский ящик, полный деталей, открывается сразу.</translation>
    </message>
    <message>
        <source>A super giant crate full of better parts, opened at once.</source>
        <translation>Супергигантский ящик, полный деталей получше, открывается сразу.</translation>
    </message>
    <message>
        <source>A crate of weapons, opened at once.</source>
        <translation>Ящик оружия, открывается сразу.</translation>
    </message>
    <message>
        <source>A crate of chips, opened at once.</source>
        <translation>Ящик чипов, открывается сразу.</translation>
    </message>
    <message>
        <source>Every crate you win opens at once, for good. No more waiting.</source>
        <translation>Каждый выигранный ящик открывается сразу, навсегда. Больше никакого ожидания.</translation>
    </message>
    <message>
        <source>1,000,000 coins for your purse.</source>
        <translation>1,000,000 монет в ваш кошелёк.</translation>
    </message>
    <message>
        <source>No more ads between fights, for good.</source>
        <translation>Больше никакой рекламы между боями, навсегда.</translation>
    </message>
    <message>
        <source>A giant crate of underground parts, opened at once.</source>
        <translation>Гигантский ящик подпольных деталей, открывается сразу.</translation>
    </message>
    <message>
        <source>A super giant crate of better underground parts, opened at once.</source>
        <translation>Супергигантский ящик подпольных деталей получше, открывается сразу.</translation>
    </message>
    <message>
        <source>New parts come when the clock runs out.</source>
        <translation>Новые детали появятся, когда истечёт время.</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>A licensed robot of the underground: all 9 of its parts, and 100,000 coins.</source>
        <translation>Лицензионный робот подполья: все 9 его деталей и 100,000 монет.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Watch an ad and the free crate becomes a Super crate.</source>
        <translation>Посмотрите рекламу — и бесплатный ящик станет супер-ящиком.</translation>
    </message>
    <message>
        <source>Take the normal crate</source>
        <translation>Взять обычный ящик</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>Смотреть рекламу</translation>
    </message>
    <message>
        <source>Every crate now opens at once.</source>
        <translation>Теперь каждый ящик открывается сразу.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Your free trial of instant crates is over. Keep them for good?</source>
        <translation>Бесплатный пробный период мгновенных ящиков закончился. Оставить их навсегда?</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>Нет, спасибо</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Оставить</translation>
    </message>
</context>
<context>
    <name>ShopConfirm</name>
    <message>
        <source>Buy</source>
        <translation>Купить</translation>
    </message>
</context>
<context>
    <name>Shop_UI</name>
    <message>
        <source>Bought</source>
        <translation>Куплено</translation>
    </message>
</context>
<context>
    <name>SkillButton</name>
    <message>
        <source>Mastery %1</source>
        <translation>Мастерство %1</translation>
    </message>
</context>
<context>
    <name>StartPlayerNameScreen</name>
    <message>
        <source>That is not an account code. It has six groups of four characters.</source>
        <translation>Это не код аккаунта. В нём шесть групп по четыре символа.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Try again in a moment.</source>
        <translation>Сервер недоступен. Попробуйте чуть позже.</translation>
    </message>
    <message>
        <source>No account has that code.</source>
        <translation>Аккаунта с таким кодом нет.</translation>
    </message>
    <message>
        <source>Account code</source>
        <translation>Код аккаунта</translation>
    </message>
</context>
<context>
    <name>StoreSheet</name>
    <message>
        <source>Simulated store: no money is charged</source>
        <translation>Тестовый магазин: деньги не списываются</translation>
    </message>
    <message>
        <source>Try: payment declined</source>
        <translation>Проверка: платёж отклонён</translation>
    </message>
    <message>
        <source>Try: waits for approval</source>
        <translation>Проверка: ждёт одобрения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Story</name>
    <message>
        <source>Before_Boss0_D0</source>
        <extracomment>Heads up, pilot. A ronin has been cutting through the lower tiers, and he just asked for you by name.</extracomment>
        <translation>Внимание, пилот. Какой-то ронин прорубается через нижние ступени — и только что назвал тебя по имени.</translation>
    </message>
    <message>
        <source>Before_Boss0_D1</source>
        <extracomment>They call me Old Sable. Your robot has a good stance. Let us see whether it has a spine.</extracomment>
        <translation>Меня зовут Old Sable. У твоего робота хорошая стойка. Посмотрим, есть ли у него хребет.</translation>
    </message>
    <message>
        <source>After_Boss0_D0</source>
        <extracomment>Ronin challenges you!</extracomment>
        <translation>Ronin бросает тебе вызов!</translation>
    </message>
    <message>
        <source>After_Boss0_D1</source>
        <extracomment>Hm. You parried my third cut. Nobody parries my third cut.</extracomment>
        <translation>Хм. Ты парировал мой третий удар. Мой третий удар не парирует никто.</translation>
    </message>
    <message>
        <source>After_Boss0_D2</source>
        <extracomment>Told you the new shoulder joints would hold!</extracomment>
        <translation>Говорил же, новые плечевые шарниры выдержат!</translation>
    </message>
    <message>
        <source>After_Boss0_D3</source>
        <extracomment>Do not grin, mechanic. Your pilot won with the arms, not with the head.</extracomment>
        <translation>Не ухмыляйся, механик. Твой пилот победил руками, а не головой.</translation>
    </message>
    <message>
        <source>After_Boss0_D4</source>
        <extracomment>A win is a win, old man.</extracomment>
        <translation>Победа есть победа, старик.</translation>
    </message>
    <message>
        <source>After_Boss0_D5</source>
        <extracomment>Then take my frame as the prize. Head, core, arms and legs: they have never lost twice.</extracomment>
        <translation>Тогда возьми мой каркас в награду. Голова, ядро, руки и ноги — они ни разу не проигрывали дважды.</translation>
    </message>
    <message>
        <source>After_Boss0_D6</source>
        <extracomment>Bumblebee is waiting further up the ladder. She stings first and asks later.</extracomment>
        <translation>Выше по лестнице ждёт Bumblebee. Она сначала жалит, а потом задаёт вопросы.</translation>
    </message>
    <message>
        <source>After_Boss0_D7</source>
        <extracomment>Ronin parts in our garage. Go on, bolt them on and feel the difference.</extracomment>
        <translation>Детали Ronin у нас в гараже. Давай, прикручивай и почувствуй разницу.</translation>
    </message>
    <message>
        <source>Before_Boss1_D0</source>
        <extracomment>Something is buzzing on the radio. That is Queenie Volt, and she is not happy you passed Old Sable.</extracomment>
        <translation>В эфире что-то жужжит. Это Queenie Volt, и она недовольна, что ты прошёл Old Sable.</translation>
    </message>
    <message>
        <source>Before_Boss1_D1</source>
        <extracomment>Sweetie, my hive has drilled through champions twice your size. Stand still and it stops hurting sooner.</extracomment>
        <translation>Милый, мой улей просверливал чемпионов вдвое крупнее тебя. Стой смирно — и больно будет недолго.</translation>
    </message>
    <message>
        <source>After_Boss1_D0</source>
        <extracomment>Bumblebee challenges you!</extracomment>
        <translation>Bumblebee бросает тебе вызов!</translation>
    </message>
    <message>
        <source>After_Boss1_D1</source>
        <extracomment>You dodged the drills. Nobody dodges the drills.</extracomment>
        <translation>Ты увернулся от свёрл. От свёрл не уворачивается никто.</translation>
    </message>
    <message>
        <source>After_Boss1_D2</source>
        <extracomment>We practised that boost about four hundred times.</extracomment>
        <translation>Мы отрабатывали это ускорение раз четыреста.</translation>
    </message>
    <message>
        <source>After_Boss1_D3</source>
        <extracomment>It shows. Fine, you earned the hive. Take my Bumblebee frame, it is light and it is quick.</extracomment>
        <translation>Оно и видно. Ладно, улей твой по праву. Бери мой каркас Bumblebee — он лёгкий и быстрый.</translation>
    </message>
    <message>
        <source>After_Boss1_D4</source>
        <extracomment>Light frame, big heart. I like it.</extracomment>
        <translation>Лёгкий каркас, большое сердце. Мне нравится.</translation>
    </message>
    <message>
        <source>After_Boss1_D5</source>
        <extracomment>Watch the water further up. Captain Brine keeps a cold arena and a colder temper.</extracomment>
        <translation>Выше берегись воды. У Captain Brine холодная арена и нрав ещё холоднее.</translation>
    </message>
    <message>
        <source>After_Boss1_D6</source>
        <extracomment>Ice weapons. Great. I will dig out the de-icer.</extracomment>
        <translation>Ледяное оружие. Отлично. Пойду откапывать антиобледенитель.</translation>
    </message>
    <message>
        <source>After_Boss1_D7</source>
        <extracomment>Bring a coat, pilot. Buzz buzz.</extracomment>
        <translation>Захвати куртку, пилот. Жжж-жжж.</translation>
    </message>
    <message>
        <source>Before_Boss2_D0</source>
        <extracomment>The arena is freezing over. Captain Brine has tracked us down.</extracomment>
        <translation>Арена покрывается льдом. Captain Brine нас выследил.</translation>
    </message>
    <message>
        <source>Before_Boss2_D1</source>
        <extracomment>Ahoy, little tin. The deep swallows bigger boats than yours. Come and drown.</extracomment>
        <translation>Эй, жестянка! Пучина глотала лодки и побольше твоей. Иди ко дну.</translation>
    </message>
    <message>
        <source>After_Boss2_D0</source>
        <extracomment>Orca challenges you!</extracomment>
        <translation>Orca бросает тебе вызов!</translation>
    </message>
    <message>
        <source>After_Boss2_D1</source>
        <extracomment>By the tides... my hull is cracked. Well fought, pilot.</extracomment>
        <translation>Клянусь приливами... мой корпус треснул. Славный бой, пилот.</translation>
    </message>
    <message>
        <source>After_Boss2_D2</source>
        <extracomment>Never doubted it. Well, I doubted it a little.</extracomment>
        <translation>Я ни секунды не сомневался. Ну, разве что чуть-чуть.</translation>
    </message>
    <message>
        <source>After_Boss2_D3</source>
        <extracomment>Forty years I sailed the arenas. Few have sent me back to port.</extracomment>
        <translation>Сорок лет я ходил по аренам. Немногим удалось вернуть меня в порт.</translation>
    </message>
    <message>
        <source>After_Boss2_D4</source>
        <extracomment>So, about that frame of yours...</extracomment>
        <translation>Так, насчёт твоего каркаса...</translation>
    </message>
    <message>
        <source>After_Boss2_D5</source>
        <extracomment>A deal is a deal. The Orca frame is yours: heavy plates, steady legs.</extracomment>
        <translation>Уговор есть уговор. Каркас Orca твой: тяжёлые плиты, устойчивые ноги.</translation>
    </message>
    <message>
        <source>After_Boss2_D6</source>
        <extracomment>But hear me. Above the clouds flies Sunniva Ash, and her robot breathes fire.</extracomment>
        <translation>Но послушай. Над облаками летает Sunniva Ash, и её робот дышит огнём.</translation>
    </message>
    <message>
        <source>After_Boss2_D7</source>
        <extracomment>Fire, ice, what next? Lightning?</extracomment>
        <translation>Огонь, лёд, что дальше? Молнии?</translation>
    </message>
    <message>
        <source>After_Boss2_D8</source>
        <extracomment>Aye, that too. Doctor Hush waits beyond her.</extracomment>
        <translation>Ага, и они тоже. За ней ждёт Doctor Hush.</translation>
    </message>
    <message>
        <source>After_Boss2_D9</source>
        <extracomment>Right. One boss at a time. Back to the garage, pilot.</extracomment>
        <translation>Ясно. По одному боссу за раз. Назад в гараж, пилот.</translation>
    </message>
    <message>
        <source>Before_Boss3_D0</source>
        <extracomment>Look at the sky. That streak of fire is Sunniva Ash on her way down.</extracomment>
        <translation>Посмотри на небо. Этот огненный след — Sunniva Ash, она спускается к нам.</translation>
    </message>
    <message>
        <source>Before_Boss3_D1</source>
        <extracomment>I have watched you climb, pilot. Now watch me burn the ladder behind you.</extracomment>
        <translation>Я следила за твоим подъёмом, пилот. А теперь смотри, как я сожгу лестницу у тебя за спиной.</translation>
    </message>
    <message>
        <source>After_Boss3_D0</source>
        <extracomment>Garuda challenges you!</extracomment>
        <translation>Garuda бросает тебе вызов!</translation>
    </message>
    <message>
        <source>After_Boss3_D1</source>
        <extracomment>The flames... went out. How?</extracomment>
        <translation>Пламя... погасло. Как?</translation>
    </message>
    <message>
        <source>After_Boss3_D2</source>
        <extracomment>You overheated, mostly. We just kept moving.</extracomment>
        <translation>В основном ты перегрелась. А мы просто не стояли на месте.</translation>
    </message>
    <message>
        <source>After_Boss3_D3</source>
        <extracomment>Clever. Cold feet and a hot head. That is how you beat a Garuda.</extracomment>
        <translation>Умно. Холодные ноги и горячая голова. Так и побеждают Garuda.</translation>
    </message>
    <message>
        <source>After_Boss3_D4</source>
        <extracomment>So that is what the wings were called.</extracomment>
        <translation>Так вот как назывались эти крылья.</translation>
    </message>
    <message>
        <source>After_Boss3_D5</source>
        <extracomment>They are yours now. Take the Garuda frame and keep it flying.</extracomment>
        <translation>Теперь они твои. Бери каркас Garuda, и пусть он летает.</translation>
    </message>
    <message>
        <source>After_Boss3_D6</source>
        <extracomment>Careful with those feathers in the garage, they are sharp.</extracomment>
        <translation>Осторожнее с этими перьями в гараже, они острые.</translation>
    </message>
    <message>
        <source>After_Boss3_D7</source>
        <extracomment>One more boss stands before the champion. Doctor Hush.</extracomment>
        <translation>Перед чемпионом стоит ещё один босс. Doctor Hush.</translation>
    </message>
    <message>
        <source>After_Boss3_D8</source>
        <extracomment>Never met anyone who fought him and could tell about it.</extracomment>
        <translation>Не встречал никого, кто дрался с ним и мог бы об этом рассказать.</translation>
    </message>
    <message>
        <source>After_Boss3_D9</source>
        <extracomment>He listens. He learns your moves before you make them.</extracomment>
        <translation>Он слушает. Он узнаёт твои движения раньше, чем ты их сделаешь.</translation>
    </message>
    <message>
        <source>After_Boss3_D10</source>
        <extracomment>Then we will make moves we have never made before.</extracomment>
        <translation>Значит, сделаем такие, каких никогда не делали.</translation>
    </message>
    <message>
        <source>After_Boss3_D11</source>
        <extracomment>Good luck, pilot. Truly.</extracomment>
        <translation>Удачи, пилот. Правда.</translation>
    </message>
    <message>
        <source>Before_Boss4_D0</source>
        <extracomment>The lights are flickering. That is Doctor Hush. He drains the arena&apos;s power before a fight.</extracomment>
        <translation>Свет мигает. Это Doctor Hush. Перед боем он высасывает из арены всю энергию.</translation>
    </message>
    <message>
        <source>Before_Boss4_D1</source>
        <extracomment>Shh. Listen. That rattle is your robot&apos;s heart. I will stop it.</extracomment>
        <translation>Тсс. Слушай. Этот стук — сердце твоего робота. Я его остановлю.</translation>
    </message>
    <message>
        <source>After_Boss4_D0</source>
        <extracomment>Viper challenges you!</extracomment>
        <translation>Viper бросает тебе вызов!</translation>
    </message>
    <message>
        <source>After_Boss4_D1</source>
        <extracomment>Impossible. My numbers... did not add up.</extracomment>
        <translation>Невозможно. Мои расчёты... не сошлись.</translation>
    </message>
    <message>
        <source>After_Boss4_D2</source>
        <extracomment>Our pilot does not do numbers. Our pilot does punches.</extracomment>
        <translation>Наш пилот не считает. Наш пилот бьёт.</translation>
    </message>
    <message>
        <source>After_Boss4_D3</source>
        <extracomment>Take the Viper frame, then. It coils, it strikes, it never tires.</extracomment>
        <translation>Тогда бери каркас Viper. Он свивается, жалит и никогда не устаёт.</translation>
    </message>
    <message>
        <source>After_Boss4_D4</source>
        <extracomment>Next stop: the top of the ladder. The champion is waiting.</extracomment>
        <translation>Следующая остановка — вершина лестницы. Чемпион ждёт.</translation>
    </message>
    <message>
        <source>Before_Boss5_D0</source>
        <extracomment>This is it, pilot. The last tier. The Regent has ruled this arena longer than I have fixed robots.</extracomment>
        <translation>Вот и всё, пилот. Последняя ступень. The Regent правит этой ареной дольше, чем я чиню роботов.</translation>
    </message>
    <message>
        <source>Before_Boss5_D1</source>
        <extracomment>So, the one who beat my five guards. You are brave, or you cannot count.</extracomment>
        <translation>Так вот кто победил моих пятерых стражей. Ты либо храбр, либо не умеешь считать.</translation>
    </message>
    <message>
        <source>Before_Boss5_D2</source>
        <extracomment>We can count. Five down, one to go.</extracomment>
        <translation>Считать мы умеем. Пятеро готовы, остался один.</translation>
    </message>
    <message>
        <source>Before_Boss5_D3</source>
        <extracomment>My Bronze Oath has never knelt. It will not start for a garage crew.</extracomment>
        <translation>Мой Bronze Oath никогда не преклонял колен. И ради команды из гаража не начнёт.</translation>
    </message>
    <message>
        <source>Before_Boss5_D4</source>
        <extracomment>Give it everything, pilot. Everything we built is in that robot.</extracomment>
        <translation>Выложись полностью, пилот. Всё, что мы построили, — в этом роботе.</translation>
    </message>
    <message>
        <source>After_Boss5_D0</source>
        <extracomment>The Regent challenges you!</extracomment>
        <translation>The Regent бросает тебе вызов!</translation>
    </message>
    <message>
        <source>After_Boss5_D1</source>
        <extracomment>It... knelt. My Bronze Oath knelt.</extracomment>
        <translation>Он... преклонил колено. Мой Bronze Oath преклонил колено.</translation>
    </message>
    <message>
        <source>After_Boss5_D2</source>
        <extracomment>We did it! Pilot, we did it!</extracomment>
        <translation>Мы сделали это! Пилот, мы сделали это!</translation>
    </message>
    <message>
        <source>After_Boss5_D3</source>
        <extracomment>Rise, champion. The crown of the arena is yours.</extracomment>
        <translation>Встань, чемпион. Корона арены — твоя.</translation>
    </message>
    <message>
        <source>After_Boss5_D4</source>
        <extracomment>I am going to frame this moment. Next to the first bolt we ever fitted.</extracomment>
        <translation>Я повешу этот момент в рамочку. Рядом с самым первым болтом, который мы прикрутили.</translation>
    </message>
    <message>
        <source>After_Boss5_D5</source>
        <extracomment>Know this: a champion is hunted by every pilot who climbs.</extracomment>
        <translation>Знай: на чемпиона охотится каждый пилот, что карабкается наверх.</translation>
    </message>
    <message>
        <source>After_Boss5_D6</source>
        <extracomment>Let them climb. We will be waiting.</extracomment>
        <translation>Пусть карабкаются. Мы подождём.</translation>
    </message>
    <message>
        <source>After_Boss5_D7</source>
        <extracomment>Then start again, champion, and climb once more. The arena remembers those who do.</extracomment>
        <translation>Тогда начни заново, чемпион, и поднимись ещё раз. Арена помнит тех, кто это делает.</translation>
    </message>
    <message>
        <source>Intro_D0</source>
        <extracomment>The champion of the arena. It still sounds strange, does it not?</extracomment>
        <translation>Чемпион арены. До сих пор звучит странно, правда?</translation>
    </message>
    <message>
        <source>Intro_D1</source>
        <extracomment>The league wants you back on the ladder, to prove it was no fluke.</extracomment>
        <translation>Лига хочет, чтобы ты вернулся на лестницу и доказал, что это не случайность.</translation>
    </message>
    <message>
        <source>Intro_D2</source>
        <extracomment>Start from the first tier again and the bosses will come back stronger.</extracomment>
        <translation>Начни снова с первой ступени — и боссы вернутся сильнее.</translation>
    </message>
    <message>
        <source>Intro_D3</source>
        <extracomment>Every time you climb, you bring more mastery with you.</extracomment>
        <translation>С каждым подъёмом ты приносишь с собой больше мастерства.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D0</source>
        <extracomment>Did you see the board? Your name is at the top, in bronze.</extracomment>
        <translation>Видел табло? Твоё имя на самом верху, в бронзе.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D1</source>
        <extracomment>Enjoy it. Crowns rust when they sit still.</extracomment>
        <translation>Наслаждайся. Короны ржавеют, когда сидят без дела.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D2</source>
        <extracomment>Was that the Regent? Is he following us?</extracomment>
        <translation>Это был The Regent? Он за нами следит?</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D3</source>
        <extracomment>I will be watching the next climb, champion.</extracomment>
        <translation>Я буду следить за следующим подъёмом, чемпион.</translation>
    </message>
    <message>
        <source>BotAnnounce_D0</source>
        <extracomment>News from the league: new challengers are building robots as we speak.</extracomment>
        <translation>Новости лиги: прямо сейчас новые претенденты собирают роботов.</translation>
    </message>
    <message>
        <source>BotAnnounce_D1</source>
        <extracomment>Keep the garage busy, pilot. The arena never sleeps.</extracomment>
        <translation>Не давай гаражу простаивать, пилот. Арена никогда не спит.</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>Бой с боссом</translation>
    </message>
    <message>
        <source>Bosses hit hard. Give all three of your robots a core and a weapon before you take one on.</source>
        <translation>Боссы бьют сильно. Дайте всем трём роботам ядро и оружие, прежде чем выходить против босса.</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Fight anyway</source>
        <translation>Всё равно в бой</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>1,300 gems</source>
        <translation>1,300 кристаллов</translation>
    </message>
    <message>
        <source>10,000 gems and a Legendary crate</source>
        <translation>10,000 кристаллов и легендарный ящик</translation>
    </message>
    <message>
        <source>10,000 gems</source>
        <translation>10,000 кристаллов</translation>
    </message>
    <message>
        <source>100 gems</source>
        <translation>100 кристаллов</translation>
    </message>
    <message>
        <source>200 gems</source>
        <translation>200 кристаллов</translation>
    </message>
    <message>
        <source>25,000 gems</source>
        <translation>25,000 кристаллов</translation>
    </message>
    <message>
        <source>3,000 gems</source>
        <translation>3,000 кристаллов</translation>
    </message>
    <message>
        <source>500 gems and a Legendary crate</source>
        <translation>500 кристаллов и легендарный ящик</translation>
    </message>
    <message>
        <source>500 gems</source>
        <translation>500 кристаллов</translation>
    </message>
    <message>
        <source>700 gems, special price</source>
        <translation>700 кристаллов по особой цене</translation>
    </message>
    <message>
        <source>A boiler that snorts when it sees red.</source>
        <translation>Котёл, который фыркает, когда видит красное.</translation>
    </message>
    <message>
        <source>A calm, lean reactor that serves no master and wastes nothing.</source>
        <translation>Спокойный, поджарый реактор: не служит никому и ничего не тратит впустую.</translation>
    </message>
    <message>
        <source>A cockpit canopy, shaped to get there first.</source>
        <translation>Фонарь кабины, созданный, чтобы успеть первым.</translation>
    </message>
    <message>
        <source>A crown welded on, so that the question never comes up.</source>
        <translation>Приваренная корона — чтобы вопрос даже не возникал.</translation>
    </message>
    <message>
        <source>A deep-sea pressure hull with the lungs to run heavy guns.</source>
        <translation>Глубоководный прочный корпус с лёгкими, которым по силам тяжёлые пушки.</translation>
    </message>
    <message>
        <source>A diesel heart that has never been switched off.</source>
        <translation>Дизельное сердце, которое ни разу не выключали.</translation>
    </message>
    <message>
        <source>A diving bell full of batteries. It can run the greediest guns.</source>
        <translation>Водолазный колокол, полный батарей. Потянет самые прожорливые пушки.</translation>
    </message>
    <message>
        <source>A driver&apos;s cab with a roll cage. It knows one move: forward.</source>
        <translation>Кабина водителя с каркасом безопасности. Знает только один манёвр: вперёд.</translation>
    </message>
    <message>
        <source>A drum of concrete on a stick. Uses little power and sends foes a long way.</source>
        <translation>Бетонная бочка на палке. Мало ест и отправляет врагов далеко.</translation>
    </message>
    <message>
        <source>A duellist&apos;s wrists: as tough as a trooper&apos;s and easier on the core.</source>
        <translation>Запястья дуэлянта: крепкие, как у штурмовика, и щадят ядро.</translation>
    </message>
    <message>
        <source>A frozen ram for the shoulder. Boost into a foe and end the conversation.</source>
        <translation>Замороженный таран на плечо. Врежьтесь во врага с ускорением — и разговор окончен.</translation>
    </message>
    <message>
        <source>A furnace door with a handle. Shoves attackers off and sets them alight.</source>
        <translation>Заслонка печи с ручкой. Отталкивает нападающих и поджигает их.</translation>
    </message>
    <message>
        <source>A huge level sweep that clears the floor in front of you.</source>
        <translation>Огромный ровный взмах, расчищающий пол перед вами.</translation>
    </message>
    <message>
        <source>A hunter&apos;s eye that holds three attacks in mind at once.</source>
        <translation>Глаз охотника, что держит в уме сразу три атаки.</translation>
    </message>
    <message>
        <source>A jet engine held the wrong way round. Scorches the foe and kicks you out of reach.</source>
        <translation>Реактивный двигатель задом наперёд. Обжигает врага и отбрасывает вас подальше.</translation>
    </message>
    <message>
        <source>A jet turbine, with a trooper&apos;s armour at a third of the weight.</source>
        <translation>Реактивная турбина с бронёй штурмовика при трети веса.</translation>
    </message>
    <message>
        <source>A lacquered shell over a champion&apos;s reactor.</source>
        <translation>Лакированный панцирь поверх реактора чемпиона.</translation>
    </message>
    <message>
        <source>A lightning bolt that was talked into holding still.</source>
        <translation>Молния, которую уговорили постоять смирно.</translation>
    </message>
    <message>
        <source>A lightning rod that gives instead of takes.</source>
        <translation>Громоотвод, который отдаёт, а не забирает.</translation>
    </message>
    <message>
        <source>A lobbed flask of coolant. Hard to land, and a hard frost when it does.</source>
        <translation>Брошенная колба с хладагентом. Попасть трудно, но уж если попал — крепкий мороз.</translation>
    </message>
    <message>
        <source>A long cold point that slows whatever it keeps at bay.</source>
        <translation>Длинное холодное острие, замедляющее всё, что держит на расстоянии.</translation>
    </message>
    <message>
        <source>A long-distance heart that keeps a full pack of weapons fed.</source>
        <translation>Сердце марафонца, которое кормит полный набор оружия.</translation>
    </message>
    <message>
        <source>A pillbox with a slit to look through. There is room inside for only one idea.</source>
        <translation>Дот со смотровой щелью. Внутри место только для одной мысли.</translation>
    </message>
    <message>
        <source>A quick hooked blade for clearing undergrowth, or elbows.</source>
        <translation>Быстрый крюкастый клинок для расчистки зарослей — или локтей.</translation>
    </message>
    <message>
        <source>A racing cell in a thin shell. Do not get hit.</source>
        <translation>Гоночная батарея в тонком корпусе. Не попадайтесь под удар.</translation>
    </message>
    <message>
        <source>A rangefinder turret that misses nothing above the horizon.</source>
        <translation>Башня-дальномер, от которой не ускользнёт ничто над горизонтом.</translation>
    </message>
    <message>
        <source>A ring of blades that runs red hot and leaves its sparks behind.</source>
        <translation>Кольцо клинков, раскалённых докрасна, оставляющее за собой искры.</translation>
    </message>
    <message>
        <source>A robot can fight without legs, but not with dignity.</source>
        <translation>Робот может драться и без ног, но без достоинства.</translation>
    </message>
    <message>
        <source>A robot without a chip just stands there, holding its weapons.</source>
        <translation>Робот без чипа просто стоит с оружием в руках.</translation>
    </message>
    <message>
        <source>A royal salute, fired flat and straight at the guest.</source>
        <translation>Королевский салют, выпущенный прямой наводкой в гостя.</translation>
    </message>
    <message>
        <source>A scrapyard shredder with the guards taken off.</source>
        <translation>Шредер со свалки со снятыми кожухами.</translation>
    </message>
    <message>
        <source>A slab of plate that barges brawlers back to where your guns like them.</source>
        <translation>Плита брони, отбрасывающая драчунов туда, где их любят ваши пушки.</translation>
    </message>
    <message>
        <source>A small sun behind gilded ribs: great power, little weight.</source>
        <translation>Маленькое солнце за позолоченными рёбрами: много мощи, мало веса.</translation>
    </message>
    <message>
        <source>A steady stride that spare parts fit in any town.</source>
        <translation>Ровный шаг, запчасти к которому найдутся в любом городе.</translation>
    </message>
    <message>
        <source>A straight jab with the left. Put your best weapon in that hand.</source>
        <translation>Прямой джеб левой. Держите в этой руке лучшее оружие.</translation>
    </message>
    <message>
        <source>A straight jab with the right. Simple, and cheap to run.</source>
        <translation>Прямой джеб правой. Просто и дёшево.</translation>
    </message>
    <message>
        <source>A thin, quick bolt that crosses the arena before a foe can step aside.</source>
        <translation>Тонкий быстрый разряд, что пересекает арену прежде, чем враг успеет отступить.</translation>
    </message>
    <message>
        <source>A throne on treads. It does not step back.</source>
        <translation>Трон на гусеницах. Он не отступает.</translation>
    </message>
    <message>
        <source>A throwing star too good to throw. Nothing else spins up so fast.</source>
        <translation>Сюрикен, слишком хороший, чтобы его бросать. Ничто другое так быстро не раскручивается.</translation>
    </message>
    <message>
        <source>A wall of bass at arm&apos;s length. Throws light robots clean across the floor.</source>
        <translation>Стена баса на расстоянии вытянутой руки. Швыряет лёгких роботов через всю арену.</translation>
    </message>
    <message>
        <source>A wide swing from the side that finds its way round a guard.</source>
        <translation>Широкий боковой замах, который находит путь в обход защиты.</translation>
    </message>
    <message>
        <source>A wilder, tilting spin that brings every weapon round at full speed.</source>
        <translation>Более дикое, наклонное вращение, разгоняющее всё оружие до полной скорости.</translation>
    </message>
    <message>
        <source>A wrestler&apos;s stance: it is the other robot that goes flying.</source>
        <translation>Стойка борца: в полёт отправляется другой робот.</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>Форсаж</translation>
    </message>
    <message>
        <source>An edge of pale light, and the champion&apos;s prize. Bring a big core.</source>
        <translation>Лезвие бледного света — приз чемпиона. Захватите мощное ядро.</translation>
    </message>
    <message>
        <source>An even drumbeat of plasma that never lets a foe settle.</source>
        <translation>Ровная дробь плазмы, не дающая врагу опомниться.</translation>
    </message>
    <message>
        <source>Ancient Hammer</source>
        <translation>Древний молот</translation>
    </message>
    <message>
        <source>Arena Legend</source>
        <translation>Легенда арены</translation>
    </message>
    <message>
        <source>Arena Sword</source>
        <translation>Меч арены</translation>
    </message>
    <message>
        <source>Armed and Ready</source>
        <translation>Во всеоружии</translation>
    </message>
    <message>
        <source>Armless Wonder</source>
        <translation>Чудо без рук</translation>
    </message>
    <message>
        <source>Army treads: a fortress that can, in time, be somewhere else.</source>
        <translation>Армейские гусеницы: крепость, которая со временем может оказаться в другом месте.</translation>
    </message>
    <message>
        <source>Balanced, dependable and polished every morning.</source>
        <translation>Сбалансированный, надёжный и начищенный каждое утро.</translation>
    </message>
    <message>
        <source>Bare Fist</source>
        <translation>Голый кулак</translation>
    </message>
    <message>
        <source>Barrage Rack</source>
        <translation>Залповая стойка</translation>
    </message>
    <message>
        <source>Barrel Hammer</source>
        <translation>Молот-бочка</translation>
    </message>
    <message>
        <source>Beached</source>
        <translation>На мели</translation>
    </message>
    <message>
        <source>Beat story boss 555</source>
        <translation>Победить сюжетного босса 555</translation>
    </message>
    <message>
        <source>Big Haul</source>
        <translation>Большой улов</translation>
    </message>
    <message>
        <source>Big eyes, busy antennae and a surprisingly hard skull for its weight.</source>
        <translation>Большие глаза, бойкие антенны и на удивление крепкий для своего веса череп.</translation>
    </message>
    <message>
        <source>Bites again and again for as long as you keep it pressed against someone.</source>
        <translation>Кусает снова и снова, пока вы прижимаете его к кому-нибудь.</translation>
    </message>
    <message>
        <source>Blade Breaker</source>
        <translation>Ломатель клинков</translation>
    </message>
    <message>
        <source>Blasts flame fore and aft. There is no safe side of you.</source>
        <translation>Извергает пламя вперёд и назад. Безопасной стороны у вас нет.</translation>
    </message>
    <message>
        <source>Blaze Axe</source>
        <translation>Пылающий топор</translation>
    </message>
    <message>
        <source>Blitz Arms</source>
        <translation>Руки Blitz</translation>
    </message>
    <message>
        <source>Blitz Core</source>
        <translation>Ядро Blitz</translation>
    </message>
    <message>
        <source>Blitz Head</source>
        <translation>Голова Blitz</translation>
    </message>
    <message>
        <source>Blitz Legs</source>
        <translation>Ноги Blitz</translation>
    </message>
    <message>
        <source>Blizzard Disc</source>
        <translation>Диск «Вьюга»</translation>
    </message>
    <message>
        <source>Boost 1,000 times.</source>
        <translation>Используйте ускорение 1,000 раз.</translation>
    </message>
    <message>
        <source>Boost 100 times.</source>
        <translation>Используйте ускорение 100 раз.</translation>
    </message>
    <message>
        <source>Boost 5,000 times.</source>
        <translation>Используйте ускорение 5,000 раз.</translation>
    </message>
    <message>
        <source>Born Again</source>
        <translation>Второе рождение</translation>
    </message>
    <message>
        <source>Borrowed from a building site. Cheap to run, and it hurts even on a lazy swing.</source>
        <translation>Позаимствован со стройки. Дёшев в работе и больно бьёт даже ленивым замахом.</translation>
    </message>
    <message>
        <source>Both fists at once, for robots with two weapons worth swinging.</source>
        <translation>Оба кулака разом — для роботов с двумя достойными пушками.</translation>
    </message>
    <message>
        <source>Broad flippers of blubbery plate that shrug off blows.</source>
        <translation>Широкие ласты из жирной брони, которым удары нипочём.</translation>
    </message>
    <message>
        <source>Bronze Oath Arms</source>
        <translation>Руки Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Core</source>
        <translation>Ядро Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Head</source>
        <translation>Голова Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Treads</source>
        <translation>Гусеницы Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Bubble Shield</source>
        <translation>Пузырьковый щит</translation>
    </message>
    <message>
        <source>Built to clear the sky of drones. Robots are much easier to hit.</source>
        <translation>Создана, чтобы очищать небо от дронов. В роботов попасть куда проще.</translation>
    </message>
    <message>
        <source>Built to ram pack ice. Robots are softer.</source>
        <translation>Создан, чтобы таранить паковый лёд. Роботы мягче.</translation>
    </message>
    <message>
        <source>Bunker Arms</source>
        <translation>Руки Bunker</translation>
    </message>
    <message>
        <source>Bunker Core</source>
        <translation>Ядро Bunker</translation>
    </message>
    <message>
        <source>Bunker Head</source>
        <translation>Голова Bunker</translation>
    </message>
    <message>
        <source>Bunker Legs</source>
        <translation>Ноги Bunker</translation>
    </message>
    <message>
        <source>Burns on the way out and again on the way back.</source>
        <translation>Жжёт по пути туда и ещё раз по пути обратно.</translation>
    </message>
    <message>
        <source>Buy 555 or more special parts from the underground vendor</source>
        <translation>Купите у подпольного торговца 555 или больше особых деталей</translation>
    </message>
    <message>
        <source>Buzz Disc</source>
        <translation>Жужжащий диск</translation>
    </message>
    <message>
        <source>By all calculations these should not get off the ground. They do.</source>
        <translation>По всем расчётам они не должны отрываться от земли. А они отрываются.</translation>
    </message>
    <message>
        <source>Cannot be found</source>
        <translation>Не выпадает</translation>
    </message>
    <message>
        <source>Chill Missile</source>
        <translation>Ледяная ракета</translation>
    </message>
    <message>
        <source>Cinder Twin Axe</source>
        <translation>Парный топор «Пепел»</translation>
    </message>
    <message>
        <source>Climb your first championship rank.</source>
        <translation>Поднимитесь на первый ранг чемпионата.</translation>
    </message>
    <message>
        <source>Clipped Wings</source>
        <translation>Подрезанные крылья</translation>
    </message>
    <message>
        <source>Cold Shoulder</source>
        <translation>Холодное плечо</translation>
    </message>
    <message>
        <source>Collect 1,000 parts.</source>
        <translation>Соберите 1,000 деталей.</translation>
    </message>
    <message>
        <source>Collect 300 parts.</source>
        <translation>Соберите 300 деталей.</translation>
    </message>
    <message>
        <source>Collect 50 parts.</source>
        <translation>Соберите 50 деталей.</translation>
    </message>
    <message>
        <source>Comes with the Bronze Oath pack</source>
        <translation>Входит в набор Bronze Oath</translation>
    </message>
    <message>
        <source>Comes with the Sky Warden pack</source>
        <translation>Входит в набор Sky Warden</translation>
    </message>
    <message>
        <source>Contender</source>
        <translation>Претендент</translation>
    </message>
    <message>
        <source>Crescent Claw</source>
        <translation>Коготь-полумесяц</translation>
    </message>
    <message>
        <source>Crescent Machete</source>
        <translation>Мачете-полумесяц</translation>
    </message>
    <message>
        <source>Crimson Wheel</source>
        <translation>Багровое колесо</translation>
    </message>
    <message>
        <source>Crowd Favourite</source>
        <translation>Любимец публики</translation>
    </message>
    <message>
        <source>Cryoblaster</source>
        <translation>Криобластер</translation>
    </message>
    <message>
        <source>Curved talons that weigh next to nothing and strike as often as you can swing.</source>
        <translation>Изогнутые когти, почти ничего не весят и бьют так часто, как вы успеваете махать.</translation>
    </message>
    <message>
        <source>Cyclops Arms</source>
        <translation>Руки «Циклоп»</translation>
    </message>
    <message>
        <source>Cyclops Core</source>
        <translation>Ядро «Циклоп»</translation>
    </message>
    <message>
        <source>Cyclops Head</source>
        <translation>Голова «Циклоп»</translation>
    </message>
    <message>
        <source>Cyclops Legs</source>
        <translation>Ноги «Циклоп»</translation>
    </message>
    <message>
        <source>Deadly at the tip of a fast swing, a butter knife at rest. Pair it with a quick chip.</source>
        <translation>Смертоносен на конце быстрого взмаха, в покое — нож для масла. Берите к нему быстрый чип.</translation>
    </message>
    <message>
        <source>Defanged</source>
        <translation>Без клыков</translation>
    </message>
    <message>
        <source>Defeat Bumblebee in the story.</source>
        <translation>Победите Bumblebee в сюжете.</translation>
    </message>
    <message>
        <source>Defeat Garuda in the story.</source>
        <translation>Победите Garuda в сюжете.</translation>
    </message>
    <message>
        <source>Defeat Orca in the story.</source>
        <translation>Победите Orca в сюжете.</translation>
    </message>
    <message>
        <source>Defeat Ronin in the story.</source>
        <translation>Победите Ronin в сюжете.</translation>
    </message>
    <message>
        <source>Defeat Viper in the story.</source>
        <translation>Победите Viper в сюжете.</translation>
    </message>
    <message>
        <source>Defeat the Champion and take the title.</source>
        <translation>Победите Чемпиона и заберите титул.</translation>
    </message>
    <message>
        <source>Defend an underground title 555 times</source>
        <translation>Защитите подпольный титул 555 раз</translation>
    </message>
    <message>
        <source>Dingo Arms</source>
        <translation>Руки Dingo</translation>
    </message>
    <message>
        <source>Dingo Core</source>
        <translation>Ядро Dingo</translation>
    </message>
    <message>
        <source>Dingo Head</source>
        <translation>Голова Dingo</translation>
    </message>
    <message>
        <source>Dingo Legs</source>
        <translation>Ноги Dingo</translation>
    </message>
    <message>
        <source>Dozer Arms</source>
        <translation>Руки Dozer</translation>
    </message>
    <message>
        <source>Dozer Core</source>
        <translation>Ядро Dozer</translation>
    </message>
    <message>
        <source>Dozer Head</source>
        <translation>Голова Dozer</translation>
    </message>
    <message>
        <source>Dozer Treads</source>
        <translation>Гусеницы Dozer</translation>
    </message>
    <message>
        <source>Draws a line of fire, and the line stays.</source>
        <translation>Рисует линию огня, и линия остаётся.</translation>
    </message>
    <message>
        <source>Draws back overhead and casts the weapon down on the foe.</source>
        <translation>Заводит оружие над головой и обрушивает его на врага.</translation>
    </message>
    <message>
        <source>Dual Missile</source>
        <translation>Двойная ракета</translation>
    </message>
    <message>
        <source>Dug up from under the first arena. Nobody knows what used to carry it.</source>
        <translation>Выкопан из-под первой арены. Никто не знает, кто его раньше носил.</translation>
    </message>
    <message>
        <source>Each forearm is a sandbag&apos;s worth of plate, and the core pays for it.</source>
        <translation>Каждое предплечье — мешок с песком из брони, и платит за это ядро.</translation>
    </message>
    <message>
        <source>Each hit leaves a little more frost in the joints. Keep them coming.</source>
        <translation>Каждый удар оставляет в суставах ещё немного инея. Не останавливайтесь.</translation>
    </message>
    <message>
        <source>Ember Katana</source>
        <translation>Катана «Уголь»</translation>
    </message>
    <message>
        <source>Ember Missile</source>
        <translation>Огненная ракета</translation>
    </message>
    <message>
        <source>Ember Shield</source>
        <translation>Угольный щит</translation>
    </message>
    <message>
        <source>Enormous power from no source anyone has found. It breaks like glass.</source>
        <translation>Огромная мощь из источника, который никто не нашёл. Бьётся как стекло.</translation>
    </message>
    <message>
        <source>Every tooth is live. Hold it on target and watch the charge build.</source>
        <translation>Каждый зуб под током. Держите на цели и смотрите, как растёт заряд.</translation>
    </message>
    <message>
        <source>Fans the left arm across the front and leaves the right free to shoot.</source>
        <translation>Проводит левой рукой поперёк и оставляет правую свободной для стрельбы.</translation>
    </message>
    <message>
        <source>Feather Blade</source>
        <translation>Перьевой клинок</translation>
    </message>
    <message>
        <source>Feathered alloy, as strong as steel at half the weight, and hungry.</source>
        <translation>Оперённый сплав: прочен как сталь при половине веса, но прожорлив.</translation>
    </message>
    <message>
        <source>Featherweight</source>
        <translation>Легковес</translation>
    </message>
    <message>
        <source>Finish the training and send your first robot into the arena.</source>
        <translation>Пройдите обучение и отправьте первого робота на арену.</translation>
    </message>
    <message>
        <source>Fire Rocket</source>
        <translation>Огненная ракета</translation>
    </message>
    <message>
        <source>First the flash, then the bang, then the long lie down.</source>
        <translation>Сначала вспышка, потом грохот, потом долгий отдых на полу.</translation>
    </message>
    <message>
        <source>First to the fight, and first out of it when something lands.</source>
        <translation>Первыми в бой и первыми из него, когда что-то прилетает.</translation>
    </message>
    <message>
        <source>Flamethrower</source>
        <translation>Огнемёт</translation>
    </message>
    <message>
        <source>Flanged, ugly and very hard to argue with.</source>
        <translation>С фланцами, уродливый, и спорить с ним очень трудно.</translation>
    </message>
    <message>
        <source>Forecast for the far side of the arena: hail, the size of engine blocks.</source>
        <translation>Прогноз для дальнего края арены: град размером с блок двигателя.</translation>
    </message>
    <message>
        <source>Forgehand</source>
        <translation>Кузнечная рука</translation>
    </message>
    <message>
        <source>Found in crates from the start</source>
        <translation>Выпадает из ящиков с самого начала</translation>
    </message>
    <message>
        <source>Free, always loaded and better than nothing. Only just.</source>
        <translation>Бесплатно, всегда заряжено и лучше, чем ничего. Чуть-чуть.</translation>
    </message>
    <message>
        <source>Freeze Bomb</source>
        <translation>Морозная бомба</translation>
    </message>
    <message>
        <source>Frost Twin Spear</source>
        <translation>Парное копьё «Иней»</translation>
    </message>
    <message>
        <source>Furnace Broadsword</source>
        <translation>Палаш «Горн»</translation>
    </message>
    <message>
        <source>Fuse parts 1,000 times.</source>
        <translation>Слейте детали 1,000 раз.</translation>
    </message>
    <message>
        <source>Fuse parts 300 times.</source>
        <translation>Слейте детали 300 раз.</translation>
    </message>
    <message>
        <source>Fuse parts 50 times.</source>
        <translation>Слейте детали 50 раз.</translation>
    </message>
    <message>
        <source>Fusion Master</source>
        <translation>Мастер слияния</translation>
    </message>
    <message>
        <source>Garuda Arms</source>
        <translation>Руки Garuda</translation>
    </message>
    <message>
        <source>Garuda Core</source>
        <translation>Ядро Garuda</translation>
    </message>
    <message>
        <source>Garuda Head</source>
        <translation>Голова Garuda</translation>
    </message>
    <message>
        <source>Garuda Legs</source>
        <translation>Ноги Garuda</translation>
    </message>
    <message>
        <source>Gatling Gun</source>
        <translation>Гатлинг</translation>
    </message>
    <message>
        <source>Gauntlets that take a king&apos;s share of the power and earn it.</source>
        <translation>Перчатки, что забирают королевскую долю мощности — и отрабатывают её.</translation>
    </message>
    <message>
        <source>Giga Blade</source>
        <translation>Гига-клинок</translation>
    </message>
    <message>
        <source>Giga Cannon</source>
        <translation>Гига-пушка</translation>
    </message>
    <message>
        <source>Glacier Broadsword</source>
        <translation>Палаш «Ледник»</translation>
    </message>
    <message>
        <source>Good at nothing in particular and bad at nothing at all.</source>
        <translation>Ни в чём особенно не хорош и ни в чём не плох.</translation>
    </message>
    <message>
        <source>Graceful in the water. On land, simply very hard to move.</source>
        <translation>Грациозен в воде. На суше его просто очень трудно сдвинуть.</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>Гроссмейстер</translation>
    </message>
    <message>
        <source>Great Cleaver</source>
        <translation>Большой тесак</translation>
    </message>
    <message>
        <source>Ground from a bulldozer blade. Slow to come round, hard to ignore.</source>
        <translation>Выточен из ножа бульдозера. Медленно разворачивается, но не замечать его трудно.</translation>
    </message>
    <message>
        <source>Gun cradles that take any recoil without a tremor.</source>
        <translation>Ложементы для пушек, которые принимают любую отдачу не дрогнув.</translation>
    </message>
    <message>
        <source>Hail Mortar</source>
        <translation>Мортира «Град»</translation>
    </message>
    <message>
        <source>Hardly any armour, but quick enough to juggle three attack chips.</source>
        <translation>Брони почти нет, зато достаточно быстр, чтобы жонглировать тремя чипами атаки.</translation>
    </message>
    <message>
        <source>Heat Knife</source>
        <translation>Раскалённый нож</translation>
    </message>
    <message>
        <source>Holds both arms level and steady. Made for guns, wasted on swords.</source>
        <translation>Держит обе руки ровно и твёрдо. Создан для пушек, мечам не впрок.</translation>
    </message>
    <message>
        <source>Hollow struts that leave nearly all the power for the weapons.</source>
        <translation>Полые стойки, оставляющие почти всю мощность для оружия.</translation>
    </message>
    <message>
        <source>Honeybee Arms</source>
        <translation>Руки Honeybee</translation>
    </message>
    <message>
        <source>Honeybee Core</source>
        <translation>Ядро Honeybee</translation>
    </message>
    <message>
        <source>Honeybee Head</source>
        <translation>Голова Honeybee</translation>
    </message>
    <message>
        <source>Honeybee Legs</source>
        <translation>Ноги Honeybee</translation>
    </message>
    <message>
        <source>Hornet Pod</source>
        <translation>Осиный контейнер</translation>
    </message>
    <message>
        <source>Hot Streak</source>
        <translation>Жаркая серия</translation>
    </message>
    <message>
        <source>Hoverbot</source>
        <translation>Ховербот</translation>
    </message>
    <message>
        <source>Hydraulic rams rated for bedrock.</source>
        <translation>Гидравлические тараны, рассчитанные на скальную породу.</translation>
    </message>
    <message>
        <source>Ice Pike</source>
        <translation>Ледяная пика</translation>
    </message>
    <message>
        <source>Inferno Booster</source>
        <translation>Адский ускоритель</translation>
    </message>
    <message>
        <source>Instant crates and a Legendary crate</source>
        <translation>Мгновенные ящики и легендарный ящик</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>Мгновенные ящики</translation>
    </message>
    <message>
        <source>Instant crates, half price</source>
        <translation>Мгновенные ящики за полцены</translation>
    </message>
    <message>
        <source>Iron hooves that carry a heavy load on little power.</source>
        <translation>Железные копыта: везут тяжёлый груз на малой мощности.</translation>
    </message>
    <message>
        <source>It has no knockback at all, so the target stays right where the drill wants it.</source>
        <translation>Отбрасывания нет вовсе, так что цель остаётся ровно там, где нужно буру.</translation>
    </message>
    <message>
        <source>It hums with far more power than so small a body should hold.</source>
        <translation>Гудит мощью, какой такое маленькое тело вмещать не должно.</translation>
    </message>
    <message>
        <source>Jet Burner</source>
        <translation>Реактивная горелка</translation>
    </message>
    <message>
        <source>Junkyard King</source>
        <translation>Король свалки</translation>
    </message>
    <message>
        <source>Kabuto Arms</source>
        <translation>Руки Kabuto</translation>
    </message>
    <message>
        <source>Kabuto Core</source>
        <translation>Ядро Kabuto</translation>
    </message>
    <message>
        <source>Kabuto Head</source>
        <translation>Голова Kabuto</translation>
    </message>
    <message>
        <source>Kabuto Legs</source>
        <translation>Ноги Kabuto</translation>
    </message>
    <message>
        <source>Katana</source>
        <translation>Катана</translation>
    </message>
    <message>
        <source>Kickstart Career</source>
        <translation>Старт карьеры</translation>
    </message>
    <message>
        <source>Knight&apos;s Shield</source>
        <translation>Рыцарский щит</translation>
    </message>
    <message>
        <source>Knight&apos;s Sword</source>
        <translation>Рыцарский меч</translation>
    </message>
    <message>
        <source>Layered like a beetle&apos;s wing case, and about as easy to open.</source>
        <translation>Слоистая, как надкрылья жука, и примерно так же легко вскрывается.</translation>
    </message>
    <message>
        <source>Lead boots that ask for very little.</source>
        <translation>Свинцовые сапоги, которые просят совсем немного.</translation>
    </message>
    <message>
        <source>Lean muscle under a thick grey coat of plate.</source>
        <translation>Сухие мышцы под толстой серой шкурой брони.</translation>
    </message>
    <message>
        <source>Left the forge years ago and still has not cooled.</source>
        <translation>Покинул кузницу много лет назад и всё ещё не остыл.</translation>
    </message>
    <message>
        <source>Left, right, left, right. Weapons that recover quickly keep the beat.</source>
        <translation>Левой, правой, левой, правой. Оружие, что быстро восстанавливается, держит ритм.</translation>
    </message>
    <message>
        <source>Less a sword than a sharpened bridge. Only great champions get to lift it.</source>
        <translation>Не столько меч, сколько заточенный мост. Поднять его дано лишь великим чемпионам.</translation>
    </message>
    <message>
        <source>Liftoff</source>
        <translation>Взлёт</translation>
    </message>
    <message>
        <source>Light missiles with a hot filling. They top up a fire from any distance.</source>
        <translation>Лёгкие ракеты с горячей начинкой. Подпитывают пожар с любого расстояния.</translation>
    </message>
    <message>
        <source>Light, honest steel that keeps getting better as it levels.</source>
        <translation>Лёгкая честная сталь, которая становится лучше с каждым уровнем.</translation>
    </message>
    <message>
        <source>Lion Shield</source>
        <translation>Львиный щит</translation>
    </message>
    <message>
        <source>Lobs a heavy shell at anyone who keeps their distance. Sails over those who don&apos;t.</source>
        <translation>Забрасывает тяжёлый снаряд в тех, кто держит дистанцию. Над теми, кто не держит, пролетает.</translation>
    </message>
    <message>
        <source>Made for putting fires out, then badly misunderstood.</source>
        <translation>Создан тушить пожары, а потом его сильно неправильно поняли.</translation>
    </message>
    <message>
        <source>Made to tear up old roads. Heavy enough to grind without a swing.</source>
        <translation>Создан, чтобы вскрывать старые дороги. Достаточно тяжёл, чтобы молоть без замаха.</translation>
    </message>
    <message>
        <source>Magnetic Coil</source>
        <translation>Магнитная катушка</translation>
    </message>
    <message>
        <source>Mauler Mace</source>
        <translation>Булава громилы</translation>
    </message>
    <message>
        <source>Megavolt Beam</source>
        <translation>Мегавольтный луч</translation>
    </message>
    <message>
        <source>Meltdown</source>
        <translation>Расплавление</translation>
    </message>
    <message>
        <source>Mining Drill</source>
        <translation>Горный бур</translation>
    </message>
    <message>
        <source>Minotaur Arms</source>
        <translation>Руки «Минотавр»</translation>
    </message>
    <message>
        <source>Minotaur Core</source>
        <translation>Ядро «Минотавр»</translation>
    </message>
    <message>
        <source>Minotaur Head</source>
        <translation>Голова «Минотавр»</translation>
    </message>
    <message>
        <source>Minotaur Legs</source>
        <translation>Ноги «Минотавр»</translation>
    </message>
    <message>
        <source>Moonlight Blade</source>
        <translation>Лунный клинок</translation>
    </message>
    <message>
        <source>More afterburner than leg.</source>
        <translation>Больше форсаж, чем нога.</translation>
    </message>
    <message>
        <source>Morning Star</source>
        <translation>Моргенштерн</translation>
    </message>
    <message>
        <source>Mortar</source>
        <translation>Мортира</translation>
    </message>
    <message>
        <source>Mostly horn and bone, with one thought in the middle.</source>
        <translation>В основном рог и кость, а посередине одна мысль.</translation>
    </message>
    <message>
        <source>Mother Lode</source>
        <translation>Золотая жила</translation>
    </message>
    <message>
        <source>New Champion</source>
        <translation>Новый чемпион</translation>
    </message>
    <message>
        <source>No Arms</source>
        <translation>Без рук</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>Без ядра</translation>
    </message>
    <message>
        <source>No Head</source>
        <translation>Без головы</translation>
    </message>
    <message>
        <source>No Legs</source>
        <translation>Без ног</translation>
    </message>
    <message>
        <source>No Thought Required</source>
        <translation>Думать не обязательно</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>Без рекламы</translation>
    </message>
    <message>
        <source>Nothing runs without a core.</source>
        <translation>Без ядра ничего не работает.</translation>
    </message>
    <message>
        <source>Oath Arc Missile</source>
        <translation>Дуговая ракета Oath</translation>
    </message>
    <message>
        <source>Oath Flamethrower</source>
        <translation>Огнемёт Oath</translation>
    </message>
    <message>
        <source>Oath Missile Cannon</source>
        <translation>Ракетная пушка Oath</translation>
    </message>
    <message>
        <source>Once a second, something comes off.</source>
        <translation>Раз в секунду что-нибудь отваливается.</translation>
    </message>
    <message>
        <source>One fast diagonal cut. The lighter the blade, the better it goes.</source>
        <translation>Один быстрый диагональный разрез. Чем легче клинок, тем лучше идёт.</translation>
    </message>
    <message>
        <source>One fat rocket at a time. Both robots feel it.</source>
        <translation>По одной толстой ракете за раз. Чувствуют оба робота.</translation>
    </message>
    <message>
        <source>One porthole, one plan, and glass a hand thick.</source>
        <translation>Один иллюминатор, один план и стекло толщиной в ладонь.</translation>
    </message>
    <message>
        <source>One side dents, the other punctures. Swing first and choose later.</source>
        <translation>Одна сторона мнёт, другая пробивает. Бейте сначала, выбирайте потом.</translation>
    </message>
    <message>
        <source>Open a Super crate.</source>
        <translation>Откройте супер-ящик.</translation>
    </message>
    <message>
        <source>Open a giant Legendary crate.</source>
        <translation>Откройте гигантский легендарный ящик.</translation>
    </message>
    <message>
        <source>Open a giant Super crate.</source>
        <translation>Откройте гигантский супер-ящик.</translation>
    </message>
    <message>
        <source>Opens both arms wide and snaps them shut on whatever is between.</source>
        <translation>Широко разводит руки и захлопывает их на том, что оказалось между ними.</translation>
    </message>
    <message>
        <source>Orca Arms</source>
        <translation>Руки Orca</translation>
    </message>
    <message>
        <source>Orca Core</source>
        <translation>Ядро Orca</translation>
    </message>
    <message>
        <source>Orca Head</source>
        <translation>Голова Orca</translation>
    </message>
    <message>
        <source>Orca Legs</source>
        <translation>Ноги Orca</translation>
    </message>
    <message>
        <source>Overpowered</source>
        <translation>Сила через край</translation>
    </message>
    <message>
        <source>Parts Depot</source>
        <translation>Склад деталей</translation>
    </message>
    <message>
        <source>Patched together from three other heads, and it remembers all their tricks.</source>
        <translation>Собрана из трёх других голов и помнит все их трюки.</translation>
    </message>
    <message>
        <source>Pin Laser</source>
        <translation>Точечный лазер</translation>
    </message>
    <message>
        <source>Pulse Cannon</source>
        <translation>Импульсная пушка</translation>
    </message>
    <message>
        <source>Quick Work</source>
        <translation>Быстрая работа</translation>
    </message>
    <message>
        <source>Rail Cannon</source>
        <translation>Рельсовая пушка</translation>
    </message>
    <message>
        <source>Rains warheads on the middle distance with great ceremony.</source>
        <translation>С большой помпой осыпает боеголовками средние дистанции.</translation>
    </message>
    <message>
        <source>Raises both hands high and brings them down. Made for heavy heads of steel.</source>
        <translation>Поднимает обе руки высоко и обрушивает их. Для тяжёлых стальных набалдашников.</translation>
    </message>
    <message>
        <source>Ravager</source>
        <translation>Опустошитель</translation>
    </message>
    <message>
        <source>Reach championship tier 555</source>
        <translation>Достигните 555-й ступени чемпионата</translation>
    </message>
    <message>
        <source>Reach mastery level 3.</source>
        <translation>Достигните 3-го уровня мастерства.</translation>
    </message>
    <message>
        <source>Reach the legend rank of the underground league</source>
        <translation>Достигните легендарного ранга подпольной лиги</translation>
    </message>
    <message>
        <source>Reach underground league rank 555</source>
        <translation>Достигните ранга 555 подпольной лиги</translation>
    </message>
    <message>
        <source>Reaches out as far as the joints allow. Keeps a foe at the end of a spear.</source>
        <translation>Вытягивается настолько, насколько позволяют суставы. Держит врага на длине копья.</translation>
    </message>
    <message>
        <source>Red Hot</source>
        <translation>Раскалённый</translation>
    </message>
    <message>
        <source>Reincarnate 555 times</source>
        <translation>Переродитесь 555 раз</translation>
    </message>
    <message>
        <source>Reincarnate once</source>
        <translation>Переродитесь один раз</translation>
    </message>
    <message>
        <source>Reset your progress for your first mastery level.</source>
        <translation>Сбросьте прогресс ради первого уровня мастерства.</translation>
    </message>
    <message>
        <source>Retired from the arenas</source>
        <translation>Ушёл с арен</translation>
    </message>
    <message>
        <source>Rocket Man</source>
        <translation>Человек-ракета</translation>
    </message>
    <message>
        <source>Rocket Tube</source>
        <translation>Ракетная труба</translation>
    </message>
    <message>
        <source>Ronin Arms</source>
        <translation>Руки Ronin</translation>
    </message>
    <message>
        <source>Ronin Core</source>
        <translation>Ядро Ronin</translation>
    </message>
    <message>
        <source>Ronin Head</source>
        <translation>Голова Ronin</translation>
    </message>
    <message>
        <source>Ronin Legs</source>
        <translation>Ноги Ronin</translation>
    </message>
    <message>
        <source>Runs on sand, spite and whatever was left in the tank.</source>
        <translation>Работает на песке, злости и том, что осталось в баке.</translation>
    </message>
    <message>
        <source>Runs on something green that no mechanic will touch.</source>
        <translation>Работает на чём-то зелёном, к чему не прикоснётся ни один механик.</translation>
    </message>
    <message>
        <source>Salvage claws, heavy but made to work all day on one charge.</source>
        <translation>Когти-сборщики: тяжёлые, но рассчитаны на целый день работы от одного заряда.</translation>
    </message>
    <message>
        <source>Sawdust</source>
        <translation>Опилки</translation>
    </message>
    <message>
        <source>Sawmill</source>
        <translation>Лесопилка</translation>
    </message>
    <message>
        <source>Scaled and supple. Heavy armour at middle weight, for a price in power.</source>
        <translation>Чешуйчатые и гибкие. Тяжёлая броня при среднем весе, но за это платит мощность.</translation>
    </message>
    <message>
        <source>Scoops low with both hands and keeps the pressure on. Suits drills and saws.</source>
        <translation>Загребает низко обеими руками и не ослабляет напор. Подходит бурам и пилам.</translation>
    </message>
    <message>
        <source>Scrap Axe</source>
        <translation>Топор из лома</translation>
    </message>
    <message>
        <source>Scrap Hoarder</source>
        <translation>Барахольщик</translation>
    </message>
    <message>
        <source>Scrap that has learned to get by on almost nothing.</source>
        <translation>Лом, который научился обходиться почти ничем.</translation>
    </message>
    <message>
        <source>Sharp ears, sharp teeth and three ways to bring down prey.</source>
        <translation>Острый слух, острые зубы и три способа свалить добычу.</translation>
    </message>
    <message>
        <source>Shaves armour into snow and slows the owner&apos;s escape.</source>
        <translation>Стёсывает броню в снег и мешает хозяину сбежать.</translation>
    </message>
    <message>
        <source>Shock Spike</source>
        <translation>Шоковый шип</translation>
    </message>
    <message>
        <source>Short reach, long memory: whatever it licks keeps burning.</source>
        <translation>Короткий вылет, долгая память: всё, что он лизнёт, продолжает гореть.</translation>
    </message>
    <message>
        <source>Shoulders made for going through a maze the short way.</source>
        <translation>Плечи, созданные проходить лабиринт напрямик.</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>Шредер</translation>
    </message>
    <message>
        <source>Site treads. Slow as a Monday, and nothing on earth shifts them.</source>
        <translation>Строительные гусеницы. Медленные, как понедельник, и ничто на свете их не сдвинет.</translation>
    </message>
    <message>
        <source>Six barrels and no patience. The closer you stand, the fewer it wastes.</source>
        <translation>Шесть стволов и ноль терпения. Чем ближе вы стоите, тем меньше он тратит впустую.</translation>
    </message>
    <message>
        <source>Sky Warden Arms</source>
        <translation>Руки Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Core</source>
        <translation>Ядро Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Head</source>
        <translation>Голова Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Treads</source>
        <translation>Гусеницы Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>Small missiles, small appetite. A steady sting for any spare shoulder.</source>
        <translation>Маленькие ракеты, маленький аппетит. Ровное жало для любого свободного плеча.</translation>
    </message>
    <message>
        <source>So light that it only cuts at full speed. No weapon gains more from a level.</source>
        <translation>Настолько лёгкий, что режет только на полной скорости. Никакое оружие не выигрывает от уровня больше.</translation>
    </message>
    <message>
        <source>Someone looked at the wrecking ball and thought it too friendly.</source>
        <translation>Кто-то посмотрел на шар для сноса и решил, что он слишком дружелюбный.</translation>
    </message>
    <message>
        <source>Sonic Blaster</source>
        <translation>Звуковой бластер</translation>
    </message>
    <message>
        <source>Spectre Arms</source>
        <translation>Руки Spectre</translation>
    </message>
    <message>
        <source>Spectre Core</source>
        <translation>Ядро Spectre</translation>
    </message>
    <message>
        <source>Spectre Head</source>
        <translation>Голова Spectre</translation>
    </message>
    <message>
        <source>Spectre Legs</source>
        <translation>Ноги Spectre</translation>
    </message>
    <message>
        <source>Spike Ball</source>
        <translation>Шар с шипами</translation>
    </message>
    <message>
        <source>Spike Roller</source>
        <translation>Шипастый каток</translation>
    </message>
    <message>
        <source>Spiked Warhammer</source>
        <translation>Шипастый боевой молот</translation>
    </message>
    <message>
        <source>Spins the whole body with arms out, hitting in front and behind.</source>
        <translation>Вращает всё тело с раскинутыми руками, поражая врагов спереди и сзади.</translation>
    </message>
    <message>
        <source>Sprays a freezing mist at close range until the other robot stops complaining.</source>
        <translation>Распыляет ледяной туман вблизи, пока другой робот не перестанет жаловаться.</translation>
    </message>
    <message>
        <source>Sprinter Arms</source>
        <translation>Руки Sprinter</translation>
    </message>
    <message>
        <source>Sprinter Core</source>
        <translation>Ядро Sprinter</translation>
    </message>
    <message>
        <source>Sprinter Head</source>
        <translation>Голова Sprinter</translation>
    </message>
    <message>
        <source>Sprinter Legs</source>
        <translation>Ноги Sprinter</translation>
    </message>
    <message>
        <source>Standard issue: a sound helmet with room for two attack chips.</source>
        <translation>Стандартный выпуск: надёжный шлем с местом для двух чипов атаки.</translation>
    </message>
    <message>
        <source>Star Blade</source>
        <translation>Звёздный клинок</translation>
    </message>
    <message>
        <source>Storm Broadsword</source>
        <translation>Палаш «Буря»</translation>
    </message>
    <message>
        <source>Super Heavyweight</source>
        <translation>Супертяжеловес</translation>
    </message>
    <message>
        <source>Super Unboxing</source>
        <translation>Супер-распаковка</translation>
    </message>
    <message>
        <source>Swallows shots until its field gives out. No help whatever against an axe.</source>
        <translation>Глотает выстрелы, пока не сдаст поле. Против топора не помогает никак.</translation>
    </message>
    <message>
        <source>Swatted</source>
        <translation>Прихлопнут</translation>
    </message>
    <message>
        <source>Sweeps both arms to and fro, so there is no gap to step into.</source>
        <translation>Машет обеими руками туда-сюда, так что шагнуть в брешь некуда.</translation>
    </message>
    <message>
        <source>Swept back for speed, with the fuel bill to match.</source>
        <translation>Стреловидный ради скорости — и счёт за топливо под стать.</translation>
    </message>
    <message>
        <source>Sworn never to go out. It reaches further than the common kind.</source>
        <translation>Поклялся никогда не гаснуть. Бьёт дальше обычного.</translation>
    </message>
    <message>
        <source>Takes its time, then settles the argument. Light robots should expect to travel.</source>
        <translation>Не торопится, но спор решает. Лёгким роботам стоит готовиться к полёту.</translation>
    </message>
    <message>
        <source>Talons that barely touch the floor, as long as the core can feed them.</source>
        <translation>Когти, едва касающиеся пола, пока ядро может их кормить.</translation>
    </message>
    <message>
        <source>Tempest Hammer</source>
        <translation>Молот «Ураган»</translation>
    </message>
    <message>
        <source>The blast is only the first half of the bill.</source>
        <translation>Взрыв — лишь первая половина счёта.</translation>
    </message>
    <message>
        <source>The crest is not decoration. Foes wear its print for days.</source>
        <translation>Гребень — не украшение. Враги носят его отпечаток днями.</translation>
    </message>
    <message>
        <source>The current jumps between its two edges, by way of whoever is in between.</source>
        <translation>Ток прыгает между двумя его кромками — через того, кто оказался посередине.</translation>
    </message>
    <message>
        <source>The first thing a newcomer sees underground, and often the last that day.</source>
        <translation>Первое, что видит новичок в подполье, и часто последнее в тот день.</translation>
    </message>
    <message>
        <source>The great horn has never been so much as chipped.</source>
        <translation>Великий рог ни разу даже не щербился.</translation>
    </message>
    <message>
        <source>The hood takes the blows while three attacks wait coiled inside.</source>
        <translation>Капюшон принимает удары, а внутри, свернувшись, ждут три атаки.</translation>
    </message>
    <message>
        <source>The length of a sword with the manners of a saw.</source>
        <translation>Длина меча, манеры пилы.</translation>
    </message>
    <message>
        <source>The mightiest reactor ever sworn in, and among the heaviest.</source>
        <translation>Мощнейший из реакторов, когда-либо дававших присягу, и один из тяжелейших.</translation>
    </message>
    <message>
        <source>The power plant of a siege battery, with the armour still on.</source>
        <translation>Силовая установка осадной батареи, прямо с бронёй.</translation>
    </message>
    <message>
        <source>The reactor every pilot learns on. Powers two or three modest weapons.</source>
        <translation>Реактор, на котором учится каждый пилот. Питает два-три скромных орудия.</translation>
    </message>
    <message>
        <source>The slug arrives before the bang. Issued to legends only.</source>
        <translation>Снаряд прилетает раньше грохота. Выдаётся только легендам.</translation>
    </message>
    <message>
        <source>The stadium lights dim while it charges. Too fast to dodge.</source>
        <translation>Пока она заряжается, гаснет свет стадиона. Увернуться невозможно.</translation>
    </message>
    <message>
        <source>The whole blade is one capacitor. Do not lean it against anything.</source>
        <translation>Весь клинок — один конденсатор. Ни к чему его не прислоняйте.</translation>
    </message>
    <message>
        <source>There may be nothing under the hood, but it knows three ways to hurt you.</source>
        <translation>Под капотом может быть пусто, но он знает три способа сделать вам больно.</translation>
    </message>
    <message>
        <source>They crossed the desert on one battery and are ready to go back.</source>
        <translation>Они пересекли пустыню на одной батарее и готовы идти обратно.</translation>
    </message>
    <message>
        <source>They draw no energy whatever. It is best not to ask.</source>
        <translation>Энергии не тянут вовсе. Лучше не спрашивать почему.</translation>
    </message>
    <message>
        <source>They drift along for free, and a stiff breeze moves them.</source>
        <translation>Плывут сами собой, даром, и их сносит свежим ветерком.</translation>
    </message>
    <message>
        <source>They plant themselves and stay planted, whatever hits them.</source>
        <translation>Встают намертво и так и стоят, что бы в них ни попало.</translation>
    </message>
    <message>
        <source>They sip energy like nectar. Spend the rest on a sting.</source>
        <translation>Потягивают энергию, как нектар. Остаток тратьте на жало.</translation>
    </message>
    <message>
        <source>They slide into range with more plate than they seem to carry.</source>
        <translation>Въезжают на дистанцию с бронёй больше, чем кажется.</translation>
    </message>
    <message>
        <source>Thick walls round a big furnace. Hard to push, and in no hurry.</source>
        <translation>Толстые стены вокруг большой топки. Трудно сдвинуть, и спешить некуда.</translation>
    </message>
    <message>
        <source>Third licensed robot</source>
        <translation>Третий лицензионный робот</translation>
    </message>
    <message>
        <source>Three sword forms are stored under the brim of that hat.</source>
        <translation>Под полями этой шляпы хранятся три формы меча.</translation>
    </message>
    <message>
        <source>Throws a charge both ways at once, so jumping over you is no escape.</source>
        <translation>Бьёт зарядом в обе стороны сразу, так что перепрыгнуть вас не выйдет.</translation>
    </message>
    <message>
        <source>Thunder Twin Blade</source>
        <translation>Парный клинок «Гром»</translation>
    </message>
    <message>
        <source>Thunderblade</source>
        <translation>Громовой клинок</translation>
    </message>
    <message>
        <source>Tiny, thrifty and white hot. You will have to get very close.</source>
        <translation>Крошечное, экономное и раскалённое добела. Придётся подойти очень близко.</translation>
    </message>
    <message>
        <source>Total Domination</source>
        <translation>Полное господство</translation>
    </message>
    <message>
        <source>Tough, tireless and light. Nothing outruns them for long.</source>
        <translation>Крепкие, неутомимые и лёгкие. Никто долго от них не убежит.</translation>
    </message>
    <message>
        <source>Trooper Arms</source>
        <translation>Руки «Штурмовик»</translation>
    </message>
    <message>
        <source>Trooper Core</source>
        <translation>Ядро «Штурмовик»</translation>
    </message>
    <message>
        <source>Trooper Head</source>
        <translation>Голова «Штурмовик»</translation>
    </message>
    <message>
        <source>Trooper Legs</source>
        <translation>Ноги «Штурмовик»</translation>
    </message>
    <message>
        <source>Twin Siege Cannon</source>
        <translation>Двойная осадная пушка</translation>
    </message>
    <message>
        <source>Two barrels, one trigger. Best fired from a robot too heavy to notice.</source>
        <translation>Два ствола, один спуск. Лучше всего стрелять с робота, слишком тяжёлого, чтобы заметить отдачу.</translation>
    </message>
    <message>
        <source>Two icy points, twice the chance of finding a joint.</source>
        <translation>Два ледяных острия — вдвое больше шансов найти сустав.</translation>
    </message>
    <message>
        <source>Two rails take turns, so there is always one on the way.</source>
        <translation>Две рельсы стреляют по очереди, так что одна всегда на подходе.</translation>
    </message>
    <message>
        <source>Ultimate Machine</source>
        <translation>Совершенная машина</translation>
    </message>
    <message>
        <source>Viper Arms</source>
        <translation>Руки Viper</translation>
    </message>
    <message>
        <source>Viper Core</source>
        <translation>Ядро Viper</translation>
    </message>
    <message>
        <source>Viper Head</source>
        <translation>Голова Viper</translation>
    </message>
    <message>
        <source>Viper Legs</source>
        <translation>Ноги Viper</translation>
    </message>
    <message>
        <source>Volt Chainsaw</source>
        <translation>Вольтовая бензопила</translation>
    </message>
    <message>
        <source>Warden Chainsword</source>
        <translation>Цепной меч Warden</translation>
    </message>
    <message>
        <source>Warden Machine Gun</source>
        <translation>Пулемёт Warden</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>Сварщик</translation>
    </message>
    <message>
        <source>Whirls the arms like a windmill. Light blades love the speed.</source>
        <translation>Вращает руками, как мельница. Лёгкие клинки обожают скорость.</translation>
    </message>
    <message>
        <source>Why aim one missile when you can send all of them?</source>
        <translation>Зачем целиться одной ракетой, если можно отправить все?</translation>
    </message>
    <message>
        <source>Wide, heavy and so cold that the cut freezes shut behind it.</source>
        <translation>Широкий, тяжёлый и такой холодный, что разрез за ним смерзается.</translation>
    </message>
    <message>
        <source>Win 1,000 fights with an Ultimate robot.</source>
        <translation>Одержите 1,000 побед с роботом класса «Совершенный».</translation>
    </message>
    <message>
        <source>Win 10 championship fights outright.</source>
        <translation>Одержите 10 чистых побед в чемпионате.</translation>
    </message>
    <message>
        <source>Win 10 fights after losing both arms.</source>
        <translation>Одержите 10 побед, потеряв обе руки.</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your head.</source>
        <translation>Одержите 100 побед, потеряв голову.</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your legs.</source>
        <translation>Одержите 100 побед, потеряв ноги.</translation>
    </message>
    <message>
        <source>Win 100 fights after your opponent hit the saw blades.</source>
        <translation>Одержите 100 побед после того, как соперник налетел на пилы.</translation>
    </message>
    <message>
        <source>Win 100 fights with a heavyweight robot.</source>
        <translation>Одержите 100 побед с тяжёлым роботом.</translation>
    </message>
    <message>
        <source>Win 100 fights with a lightweight robot.</source>
        <translation>Одержите 100 побед с лёгким роботом.</translation>
    </message>
    <message>
        <source>Win 16 fights in a row.</source>
        <translation>Одержите 16 побед подряд.</translation>
    </message>
    <message>
        <source>Win 20 championship fights outright.</source>
        <translation>Одержите 20 чистых побед в чемпионате.</translation>
    </message>
    <message>
        <source>Win 20 fights after your opponent hit the saw blades.</source>
        <translation>Одержите 20 побед после того, как соперник налетел на пилы.</translation>
    </message>
    <message>
        <source>Win 3 championship fights outright.</source>
        <translation>Одержите 3 чистые победы в чемпионате.</translation>
    </message>
    <message>
        <source>Win 300 fights after your opponent hit the saw blades.</source>
        <translation>Одержите 300 побед после того, как соперник налетел на пилы.</translation>
    </message>
    <message>
        <source>Win 4 fights in a row.</source>
        <translation>Одержите 4 победы подряд.</translation>
    </message>
    <message>
        <source>Win 5,000 fights.</source>
        <translation>Одержите 5,000 побед.</translation>
    </message>
    <message>
        <source>Win 50 fights.</source>
        <translation>Одержите 50 побед.</translation>
    </message>
    <message>
        <source>Win 500 fights.</source>
        <translation>Одержите 500 побед.</translation>
    </message>
    <message>
        <source>Win 8 fights in a row.</source>
        <translation>Одержите 8 побед подряд.</translation>
    </message>
    <message>
        <source>Without a head there is nowhere to put a chip.</source>
        <translation>Без головы некуда поставить чип.</translation>
    </message>
    <message>
        <source>Without arms there is nowhere to put a weapon.</source>
        <translation>Без рук некуда поставить оружие.</translation>
    </message>
    <message>
        <source>Wolf Arms</source>
        <translation>Руки «Волк»</translation>
    </message>
    <message>
        <source>Wolf Core</source>
        <translation>Ядро «Волк»</translation>
    </message>
    <message>
        <source>Wolf Head</source>
        <translation>Голова «Волк»</translation>
    </message>
    <message>
        <source>Wolf Legs</source>
        <translation>Ноги «Волк»</translation>
    </message>
    <message>
        <source>Worn smooth by long roads, and thrifty with every step.</source>
        <translation>Стёрты до гладкости долгими дорогами и экономят каждый шаг.</translation>
    </message>
    <message>
        <source>Wrecking Ball</source>
        <translation>Шар для сноса</translation>
    </message>
</context>
<context>
    <name>TagTeamApplicantRow</name>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
</context>
<context>
    <name>TagTeamFindRow</name>
    <message>
        <source>Join</source>
        <translation>Вступить</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Отозвать</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen</name>
    <message>
        <source>Tag team</source>
        <translation>Командный бой</translation>
    </message>
    <message>
        <source>Create team</source>
        <translation>Создать команду</translation>
    </message>
    <message>
        <source>Find team</source>
        <translation>Найти команду</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Покинуть команду</translation>
    </message>
    <message>
        <source>Waiting for partner</source>
        <translation>Ждём напарника</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Заявка подана</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>До конца раунда</translation>
    </message>
    <message>
        <source>Prizes of the round</source>
        <translation>Призы раунда</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1-е</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>2–3-е</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>4–10-е</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>Честь</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Рейтинг</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>В бой</translation>
    </message>
    <message>
        <source>Team name, 3 to 20 letters</source>
        <translation>Имя команды, от 3 до 20 букв</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Open teams</source>
        <translation>Открытые команды</translation>
    </message>
    <message>
        <source>No open teams yet. Look again in a moment.</source>
        <translation>Открытых команд пока нет. Загляните чуть позже.</translation>
    </message>
    <message>
        <source>Cancel team</source>
        <translation>Распустить</translation>
    </message>
    <message>
        <source>Your application waits for the team&apos;s answer.</source>
        <translation>Ваша заявка ждёт ответа команды.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>The team ends for both of you.</source>
        <translation>Команда распадётся для вас обоих.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Остаться</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Уйти</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Раунд окончен</translation>
    </message>
    <message>
        <source>Your team&apos;s prize is ready.</source>
        <translation>Приз вашей команды готов.</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Забрать</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen_UI</name>
    <message>
        <source>Team name</source>
        <translation>Имя команды</translation>
    </message>
    <message>
        <source>Silver Raven</source>
        <translation>Серебряный ворон</translation>
    </message>
    <message>
        <source>Night Stalkers</source>
        <translation>Ночные охотники</translation>
    </message>
    <message>
        <source>The Vipers</source>
        <translation>Гадюки</translation>
    </message>
    <message>
        <source>Black Warthog</source>
        <translation>Чёрный бородавочник</translation>
    </message>
    <message>
        <source>Rude Eagles</source>
        <translation>Дерзкие орлы</translation>
    </message>
    <message>
        <source>Fire Mamba Squad</source>
        <translation>Отряд огненной мамбы</translation>
    </message>
    <message>
        <source>Brass Coyotes</source>
        <translation>Латунные койоты</translation>
    </message>
    <message>
        <source>The Void</source>
        <translation>Пустота</translation>
    </message>
    <message>
        <source>Wild Ones</source>
        <translation>Дикари</translation>
    </message>
</context>
<context>
    <name>TapToBuild</name>
    <message>
        <source>Tap to build</source>
        <translation>Нажмите, чтобы собрать</translation>
    </message>
</context>
<context>
    <name>TestingGroundHints</name>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>The testing ground</source>
        <translation>Полигон</translation>
    </message>
    <message>
        <source>Here nothing can hurt your robot, so try out its moves before your first real fight.</source>
        <translation>Здесь вашему роботу ничто не повредит, так что опробуйте его приёмы до первого настоящего боя.</translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation>Ускорители</translation>
    </message>
    <message>
        <source>Your robot fights by itself. You steer it with short bursts of its boosters.</source>
        <translation>Ваш робот сражается сам. Вы направляете его короткими рывками ускорителей.</translation>
    </message>
    <message>
        <source>Boost sideways</source>
        <translation>Рывок вбок</translation>
    </message>
    <message>
        <source>Tap one of the arrows at the bottom left to dash that way.</source>
        <translation>Нажмите одну из стрелок внизу слева, чтобы рвануть в ту сторону.</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>Отлично</translation>
    </message>
    <message>
        <source>Dash in to strike, or away to dodge. Each boost uses up some of the bar under your health.</source>
        <translation>Рвитесь вперёд, чтобы ударить, или назад, чтобы увернуться. Каждое ускорение тратит часть полосы под здоровьем.</translation>
    </message>
    <message>
        <source>Boost upwards</source>
        <translation>Рывок вверх</translation>
    </message>
    <message>
        <source>Tap the up arrow at the bottom right to jump.</source>
        <translation>Нажмите стрелку вверх внизу справа, чтобы прыгнуть.</translation>
    </message>
    <message>
        <source>Ready for the arena</source>
        <translation>Готов к арене</translation>
    </message>
    <message>
        <source>Jump over a charge, dash in behind. Try it out, then end the test.</source>
        <translation>Перепрыгните атаку, зайдите сзади. Попробуйте, а потом завершите тест.</translation>
    </message>
    <message>
        <source>End test</source>
        <translation>Завершить тест</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TierCard</name>
    <message>
        <source>Tier</source>
        <translation>Ступ.</translation>
    </message>
    <message>
        <source>Unlocks</source>
        <translation>Открывает</translation>
    </message>
</context>
<context>
    <name>TierMapScreen</name>
    <message>
        <source>Tier map</source>
        <translation>Карта ступеней</translation>
    </message>
    <message>
        <source>The road to the top</source>
        <translation>Путь на вершину</translation>
    </message>
    <message>
        <source>Finish in the top 3 of a round to move up a tier</source>
        <translation>Войдите в тройку лучших раунда, чтобы подняться на ступень</translation>
    </message>
    <message>
        <source>Story bosses</source>
        <translation>Сюжетные боссы</translation>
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
        <translation>Чемпион</translation>
    </message>
</context>
<context>
    <name>TileSlot</name>
    <message>
        <source>Drag here</source>
        <translation>Тащите сюда</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Defended the match title against 1234567890555555</source>
        <extracomment>Defended the belt against 1234567890555555</extracomment>
        <translation>Пояс отстоян. Соперник: 1234567890555555</translation>
    </message>
    <message>
        <source>You lost the match title to 1234567890555555</source>
        <extracomment>Lost the belt to 1234567890555555</extracomment>
        <translation>Пояс уступлен. Новый владелец: 1234567890555555</translation>
    </message>
</context>
<context>
    <name>TournamentOpponentCard</name>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>TournamentScreen</name>
    <message>
        <source>wins</source>
        <translation>победы</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Забрать</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Турнир</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Победы</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>В бой!</translation>
    </message>
</context>
<context>
    <name>Tournament_UI</name>
    <message>
        <source>Claimed</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Забрать</translation>
    </message>
</context>
<context>
    <name>TutorialHints</name>
    <message>
        <source>Build your robot</source>
        <translation>Соберите робота</translation>
    </message>
    <message>
        <source>Your first robot is still in pieces. Open the garage and put it together.</source>
        <translation>Ваш первый робот ещё в разобранном виде. Откройте гараж и соберите его.</translation>
    </message>
    <message>
        <source>Open the garage</source>
        <translation>Открыть гараж</translation>
    </message>
    <message>
        <source>Start with the core</source>
        <translation>Начните с ядра</translation>
    </message>
    <message>
        <source>Every other part is mounted on the core. Tap the Core tab.</source>
        <translation>Все остальные детали крепятся на ядро. Нажмите вкладку «Ядро».</translation>
    </message>
    <message>
        <source>Fit the core</source>
        <translation>Поставьте ядро</translation>
    </message>
    <message>
        <source>Drag the core from the shelf onto the robot.</source>
        <translation>Перетащите ядро с полки на робота.</translation>
    </message>
    <message>
        <source>Head, arms and legs</source>
        <translation>Голова, руки и ноги</translation>
    </message>
    <message>
        <source>Fit one of each. Tap the Head, Arms and Legs tabs in turn.</source>
        <translation>Поставьте по одной детали: по очереди нажмите «Голова», «Руки» и «Ноги».</translation>
    </message>
    <message>
        <source>Drag it on</source>
        <translation>Перетащите</translation>
    </message>
    <message>
        <source>Drag the part from the shelf onto the robot.</source>
        <translation>Перетащите деталь с полки на робота.</translation>
    </message>
    <message>
        <source>Arm your robot</source>
        <translation>Вооружите робота</translation>
    </message>
    <message>
        <source>A robot without a weapon only pushes. Tap the Weapons tab.</source>
        <translation>Робот без оружия только толкается. Нажмите вкладку «Оружие».</translation>
    </message>
    <message>
        <source>Into a hand</source>
        <translation>В руку</translation>
    </message>
    <message>
        <source>Drag the weapon from the shelf onto one of the hands.</source>
        <translation>Перетащите оружие с полки на одну из рук.</translation>
    </message>
    <message>
        <source>A chip for a special move</source>
        <translation>Чип для особого приёма</translation>
    </message>
    <message>
        <source>Chips give your robot a move of its own. Tap the Chips tab.</source>
        <translation>Чипы дают роботу собственный приём. Нажмите вкладку «Чипы».</translation>
    </message>
    <message>
        <source>Slot it in</source>
        <translation>Вставьте его</translation>
    </message>
    <message>
        <source>Drag the chip from the shelf into the head&apos;s chip slot.</source>
        <translation>Перетащите чип с полки в ячейку для чипа на голове.</translation>
    </message>
    <message>
        <source>Ready to roll</source>
        <translation>Всё готово</translation>
    </message>
    <message>
        <source>Try your robot out on the testing ground. Tap Test run.</source>
        <translation>Испытайте робота на полигоне. Нажмите «Тест-драйв».</translation>
    </message>
    <message>
        <source>Into the arena</source>
        <translation>На арену</translation>
    </message>
    <message>
        <source>Every third win brings a crate of parts. Tap Fight!</source>
        <translation>Каждая третья победа приносит ящик деталей. Нажмите «В бой!»</translation>
    </message>
    <message>
        <source>Your first crate</source>
        <translation>Ваш первый ящик</translation>
    </message>
    <message>
        <source>Your third win brought you a crate. Tap it in your rack.</source>
        <translation>Третья победа принесла вам ящик. Нажмите на него на стойке.</translation>
    </message>
    <message>
        <source>Unlock it</source>
        <translation>Откройте его</translation>
    </message>
    <message>
        <source>Crates take a while to open. Start the unlock.</source>
        <translation>Ящики открываются не сразу. Начните открытие.</translation>
    </message>
    <message>
        <source>No need to wait</source>
        <translation>Ждать не нужно</translation>
    </message>
    <message>
        <source>Open it at once with gems. This first time, none are taken.</source>
        <translation>Откройте его сразу за кристаллы. В этот первый раз они не спишутся.</translation>
    </message>
    <message>
        <source>The shop</source>
        <translation>Магазин</translation>
    </message>
    <message>
        <source>There is a free crate waiting for you in the shop.</source>
        <translation>В магазине вас ждёт бесплатный ящик.</translation>
    </message>
    <message>
        <source>A free crate</source>
        <translation>Бесплатный ящик</translation>
    </message>
    <message>
        <source>The shop gives a crate away every few hours. Tap it to open this one.</source>
        <translation>Магазин дарит ящик раз в несколько часов. Нажмите, чтобы открыть этот.</translation>
    </message>
    <message>
        <source>New parts</source>
        <translation>Новые детали</translation>
    </message>
    <message>
        <source>Your crates filled the garage. Go and see what you got.</source>
        <translation>Ящики наполнили гараж. Посмотрите, что вам досталось.</translation>
    </message>
    <message>
        <source>Better parts</source>
        <translation>Детали получше</translation>
    </message>
    <message>
        <source>Open a tab to see the parts of that kind.</source>
        <translation>Откройте вкладку, чтобы увидеть детали этого вида.</translation>
    </message>
    <message>
        <source>The championship</source>
        <translation>Чемпионат</translation>
    </message>
    <message>
        <source>Now fight for a place in your tier. Tap Championship.</source>
        <translation>Теперь бейтесь за место на своей ступени. Нажмите «Чемпионат».</translation>
    </message>
    <message>
        <source>Fit and fuse</source>
        <translation>Ставьте и сливайте</translation>
    </message>
    <message>
        <source>Drag a part into a slot to fit it. Drag a spare onto the panel at the right to fuse it in.</source>
        <translation>Перетащите деталь в ячейку, чтобы поставить её. Перетащите запчасть на панель справа, чтобы слить её.</translation>
    </message>
    <message>
        <source>A championship series</source>
        <translation>Серия чемпионата</translation>
    </message>
    <message>
        <source>Fight the series through. Your wins decide your place in the tier.</source>
        <translation>Пройдите серию до конца. Победы решают ваше место на ступени.</translation>
    </message>
    <message>
        <source>Your standing</source>
        <translation>Ваше положение</translation>
    </message>
    <message>
        <source>Here is how your tier stands. Open the tier map to see the road ahead.</source>
        <translation>Вот положение на вашей ступени. Откройте карту ступеней, чтобы увидеть путь вперёд.</translation>
    </message>
    <message>
        <source>The tier map</source>
        <translation>Карта ступеней</translation>
    </message>
    <message>
        <source>Win series to climb the tiers. Bosses wait along the way.</source>
        <translation>Выигрывайте серии, чтобы подниматься по ступеням. По пути ждут боссы.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>You are ready</source>
        <translation>Вы готовы</translation>
    </message>
    <message>
        <source>That is all there is to learn. Good luck in the arena!</source>
        <translation>Вот и всё, что нужно знать. Удачи на арене!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>Вперёд</translation>
    </message>
</context>
<context>
    <name>UGEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>Победа</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>Поражение</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>Ранг в лиге</translation>
    </message>
    <message>
        <source>League gold</source>
        <translation>Монеты лиги</translation>
    </message>
    <message>
        <source>Win the next one to climb again</source>
        <translation>Выиграйте следующий бой, чтобы снова подняться</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Главное меню</translation>
    </message>
    <message>
        <source>New belt holder!</source>
        <translation>Новый владелец пояса!</translation>
    </message>
    <message>
        <source>Title reward</source>
        <translation>Награда за титул</translation>
    </message>
    <message>
        <source>The belt stays with its holder. Try again with another title shot</source>
        <translation>Пояс остаётся у владельца. Попробуйте снова с другой попыткой</translation>
    </message>
</context>
<context>
    <name>UGLeagueScreen</name>
    <message>
        <source>Underground league</source>
        <translation>Подпольная лига</translation>
    </message>
    <message>
        <source>Your rank</source>
        <translation>Ваш ранг</translation>
    </message>
    <message>
        <source>Season rewards</source>
        <translation>Награды сезона</translation>
    </message>
    <message>
        <source>Past seasons</source>
        <translation>Прошлые сезоны</translation>
    </message>
    <message>
        <source>Legend board</source>
        <translation>Доска легенд</translation>
    </message>
    <message>
        <source>Next opponent</source>
        <translation>Следующий соперник</translation>
    </message>
    <message>
        <source>Looking for an opponent...</source>
        <translation>Ищем соперника...</translation>
    </message>
    <message>
        <source>A new opponent is drawn every five minutes</source>
        <translation>Новый соперник выбирается каждые пять минут</translation>
    </message>
    <message>
        <source>Skip opponent</source>
        <translation>Сменить соперника</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>До конца сезона</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>Титульные бои</translation>
    </message>
    <message>
        <source>Take a belt, and defend it</source>
        <translation>Защитите свой пояс</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>В бой!</translation>
    </message>
    <message>
        <source>No opponent</source>
        <translation>Нет соперника</translation>
    </message>
    <message>
        <source>That opponent&apos;s robots could not be loaded. Another one is on the way.</source>
        <translation>Не удалось загрузить роботов этого соперника. Уже ищем другого.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>When the season ends, your rank pays:</source>
        <translation>В конце сезона ваш ранг принесёт:</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Draw a new opponent for this fight?</source>
        <translation>Выбрать нового соперника для этого боя?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>Не хватает монет</translation>
    </message>
    <message>
        <source>A skip costs more gold than you have. Skip with gems instead?</source>
        <translation>Смена стоит больше монет, чем у вас есть. Заплатить кристаллами?</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>Сезон окончен</translation>
    </message>
    <message>
        <source>Your last rank</source>
        <translation>Ваш прошлый ранг</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Your reward</source>
        <translation>Ваша награда</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Забрать</translation>
    </message>
    <message>
        <source>A new season</source>
        <translation>Новый сезон</translation>
    </message>
    <message>
        <source>Everyone starts again from the first rank. Climb as far as you can before the month is out!</source>
        <translation>Все начинают заново с первого ранга. Поднимитесь как можно выше до конца месяца!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>The underground</source>
        <translation>Подполье</translation>
    </message>
    <message>
        <source>A door has opened</source>
        <translation>Открылась дверь</translation>
    </message>
    <message>
        <source>Your climb has been noticed. Below the arenas, pilots fight by their own rules.</source>
        <translation>Ваш подъём заметили. Под аренами пилоты бьются по своим правилам.</translation>
    </message>
    <message>
        <source>The league</source>
        <translation>Лига</translation>
    </message>
    <message>
        <source>Win to earn crowns and climb fifty ranks to the legends. Each season pays by the rank you reach.</source>
        <translation>Побеждайте, чтобы получать короны, и пройдите пятьдесят рангов до легенд. Каждый сезон платит по достигнутому рангу.</translation>
    </message>
    <message>
        <source>Your start</source>
        <translation>Ваш старт</translation>
    </message>
    <message>
        <source>Take a start crate with 50,000 gold, and build a robot for the underground.</source>
        <translation>Возьмите стартовый ящик с 50,000 монет и соберите робота для подполья.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Дальше</translation>
    </message>
    <message>
        <source>Enter the underground</source>
        <translation>Спуститься в подполье</translation>
    </message>
</context>
<context>
    <name>UGLegendBoardScreen</name>
    <message>
        <source>Legend board</source>
        <translation>Доска легенд</translation>
    </message>
</context>
<context>
    <name>UGRankWidget</name>
    <message>
        <source>Rank up!</source>
        <translation>Новый ранг!</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchCard</name>
    <message>
        <source>Your belt</source>
        <translation>Ваш пояс</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Победы</translation>
    </message>
    <message>
        <source>Defends</source>
        <translation>Защиты</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Вызов</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchScreen</name>
    <message>
        <source>Each defend pays</source>
        <translation>За каждую защиту</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>Титульные бои</translation>
    </message>
    <message>
        <source>Title rank</source>
        <translation>Титульный ранг</translation>
    </message>
    <message>
        <source>Title shots today</source>
        <translation>Попыток сегодня</translation>
    </message>
    <message>
        <source>Fetching the belts...</source>
        <translation>Загружаем пояса...</translation>
    </message>
    <message>
        <source>Fetching the holder&apos;s robots...</source>
        <translation>Загружаем роботов владельца...</translation>
    </message>
    <message>
        <source>No challenge</source>
        <translation>Вызов не состоялся</translation>
    </message>
    <message>
        <source>The holder&apos;s robots could not be loaded. No shot was spent.</source>
        <translation>Не удалось загрузить роботов владельца. Попытка не потрачена.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>No shots left</source>
        <translation>Попыток не осталось</translation>
    </message>
    <message>
        <source>Your three title shots are spent for today. Refill them with gems?</source>
        <translation>Три титульные попытки на сегодня потрачены. Пополнить за кристаллы?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>Пополнить</translation>
    </message>
    <message>
        <source>Belt history</source>
        <translation>История пояса</translation>
    </message>
    <message>
        <source>No defends of this belt yet</source>
        <translation>Этот пояс ещё ни разу не защищали</translation>
    </message>
    <message>
        <source>Belt defended!</source>
        <translation>Пояс отстоян!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Забрать</translation>
    </message>
    <message>
        <source>Title rank up!</source>
        <translation>Титульный ранг повышен!</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Было</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Great!</source>
        <translation>Отлично!</translation>
    </message>
</context>
<context>
    <name>UnlockedPartsScreen</name>
    <message>
        <source>Collection</source>
        <translation>Коллекция</translation>
    </message>
    <message>
        <source>Robot parts</source>
        <translation>Детали робота</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Оружие</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>Главная лига</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>Подполье</translation>
    </message>
</context>
<context>
    <name>clank</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 деталей робота</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>Обычный ящик</translation>
    </message>
    <message>
        <source>Get 8 Robot Parts</source>
        <translation>8 деталей робота</translation>
    </message>
    <message>
        <source>Super Crate</source>
        <translation>Супер-ящик</translation>
    </message>
    <message>
        <source>Get 4 Power Tuned Robot Parts</source>
        <translation>4 усиленные детали робота</translation>
    </message>
    <message>
        <source>Legendary Crate</source>
        <translation>Легендарный ящик</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>5 подпольных деталей робота</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>Подпольный ящик</translation>
    </message>
    <message>
        <source>Get 8 Underground Robot Parts</source>
        <translation>8 подпольных деталей робота</translation>
    </message>
    <message>
        <source>Super Underground Crate</source>
        <translation>Подпольный супер-ящик</translation>
    </message>
    <message>
        <source>Get 7 Underground Robot Parts</source>
        <translation>7 подпольных деталей робота</translation>
    </message>
    <message>
        <source>Underground Legendary Crate</source>
        <translation>Подпольный легендарный ящик</translation>
    </message>
    <message>
        <source>Duel Master</source>
        <translation>Мастер дуэлей</translation>
    </message>
    <message>
        <source>Tag Team Champion</source>
        <translation>Чемпион командных боёв</translation>
    </message>
    <message>
        <source>Ultimate Warhulks</source>
        <translation>Совершенные громилы</translation>
    </message>
    <message>
        <source>Practice target</source>
        <translation>Учебная мишень</translation>
    </message>
    <message>
        <source>Win 6 times to get promoted instantly!</source>
        <translation>Победите 6 раз — и мгновенно подниметесь!</translation>
    </message>
    <message>
        <source>Win 14 times to get promoted instantly!</source>
        <translation>Победите 14 раз — и мгновенно подниметесь!</translation>
    </message>
    <message>
        <source>Win 9 times to get promoted instantly!</source>
        <translation>Победите 9 раз — и мгновенно подниметесь!</translation>
    </message>
    <message>
        <source>Core Crate</source>
        <translation>Ящик ядер</translation>
    </message>
    <message>
        <source>Weapon Crate</source>
        <translation>Ящик оружия</translation>
    </message>
    <message>
        <source>Chip Crate</source>
        <translation>Ящик чипов</translation>
    </message>
    <message>
        <source>Tournament Crate</source>
        <translation>Турнирный ящик</translation>
    </message>
    <message>
        <source>Super Giant Crate</source>
        <translation>Супергигантский ящик</translation>
    </message>
    <message>
        <source>Giant Crate</source>
        <translation>Гигантский ящик</translation>
    </message>
    <message>
        <source>Underground Mini Crate</source>
        <translation>Подпольный мини-ящик</translation>
    </message>
    <message>
        <source>Underground Super Giant Crate</source>
        <translation>Подпольный супергигантский ящик</translation>
    </message>
    <message>
        <source>Underground Giant Crate</source>
        <translation>Подпольный гигантский ящик</translation>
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
        <translation>Левая рука</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>Правая рука</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Левое плечо</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Правое плечо</translation>
    </message>
    <message>
        <source>Chip 1</source>
        <translation>Чип 1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>Чип 2</translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation>Чип 3</translation>
    </message>
    <message>
        <source>Brawler</source>
        <translation>Драчун</translation>
    </message>
    <message>
        <source>Melee weapons hit harder.</source>
        <translation>Оружие ближнего боя бьёт сильнее.</translation>
    </message>
    <message>
        <source>Marksman</source>
        <translation>Снайпер</translation>
    </message>
    <message>
        <source>Ranged weapons hit harder.</source>
        <translation>Оружие дальнего боя бьёт сильнее.</translation>
    </message>
    <message>
        <source>Hard Head</source>
        <translation>Крепкий лоб</translation>
    </message>
    <message>
        <source>Heads have more HP.</source>
        <translation>У голов больше ОЗ.</translation>
    </message>
    <message>
        <source>Iron Heart</source>
        <translation>Железное сердце</translation>
    </message>
    <message>
        <source>Cores have more HP.</source>
        <translation>У ядер больше ОЗ.</translation>
    </message>
    <message>
        <source>Strong Arm</source>
        <translation>Сильная рука</translation>
    </message>
    <message>
        <source>Arms have more HP.</source>
        <translation>У рук больше ОЗ.</translation>
    </message>
    <message>
        <source>Firm Footing</source>
        <translation>Твёрдая опора</translation>
    </message>
    <message>
        <source>Legs have more HP.</source>
        <translation>У ног больше ОЗ.</translation>
    </message>
    <message>
        <source>Prize Money</source>
        <translation>Призовые</translation>
    </message>
    <message>
        <source>Earn extra coins whenever you gain some.</source>
        <translation>Получайте дополнительные монеты при каждом заработке.</translation>
    </message>
    <message>
        <source>Prospector</source>
        <translation>Старатель</translation>
    </message>
    <message>
        <source>Earn extra gems whenever you gain some.</source>
        <translation>Получайте дополнительные кристаллы при каждом заработке.</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Механик</translation>
    </message>
    <message>
        <source>Fusing gives parts more EXP.</source>
        <translation>Слияние даёт деталям больше опыта.</translation>
    </message>
    <message>
        <source>Overcharge</source>
        <translation>Перегрузка</translation>
    </message>
    <message>
        <source>Cores supply more energy.</source>
        <translation>Ядра дают больше энергии.</translation>
    </message>
    <message>
        <source>Lucky Find</source>
        <translation>Удачная находка</translation>
    </message>
    <message>
        <source>A better chance of winning a Super Crate.</source>
        <translation>Больше шансов выиграть супер-ящик.</translation>
    </message>
    <message>
        <source>Keen Eye</source>
        <translation>Зоркий глаз</translation>
    </message>
    <message>
        <source>A chance that a part from a crate has an extra star.</source>
        <translation>Шанс, что деталь из ящика получит лишнюю звезду.</translation>
    </message>
    <message>
        <source>Crusher</source>
        <translation>Сокрушитель</translation>
    </message>
    <message>
        <source>Blunt weapons hit harder.</source>
        <translation>Дробящее оружие бьёт сильнее.</translation>
    </message>
    <message>
        <source>Blademaster</source>
        <translation>Мастер клинка</translation>
    </message>
    <message>
        <source>Slashing weapons hit harder.</source>
        <translation>Режущее оружие бьёт сильнее.</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Копейщик</translation>
    </message>
    <message>
        <source>Piercing weapons hit harder.</source>
        <translation>Колющее оружие бьёт сильнее.</translation>
    </message>
    <message>
        <source>Whirlwind</source>
        <translation>Вихрь</translation>
    </message>
    <message>
        <source>Spinners hit harder.</source>
        <translation>Вращающееся оружие бьёт сильнее.</translation>
    </message>
    <message>
        <source>Rocketeer</source>
        <translation>Ракетчик</translation>
    </message>
    <message>
        <source>Missiles hit harder.</source>
        <translation>Ракеты бьют сильнее.</translation>
    </message>
    <message>
        <source>Live Wire</source>
        <translation>Живой провод</translation>
    </message>
    <message>
        <source>Energy weapons hit harder.</source>
        <translation>Энергооружие бьёт сильнее.</translation>
    </message>
    <message>
        <source>The top tier: beat the champion here</source>
        <translation>Высшая ступень: здесь нужно победить чемпиона</translation>
    </message>
    <message>
        <source>Reincarnate to climb again, one mastery level up</source>
        <translation>Переродитесь, чтобы подняться снова, на уровень мастерства выше</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Joining a room</source>
        <translation>Вход в комнату</translation>
    </message>
    <message>
        <source>In a room</source>
        <translation>В комнате</translation>
    </message>
    <message>
        <source>Leaving the room</source>
        <translation>Выход из комнаты</translation>
    </message>
    <message>
        <source>Going offline</source>
        <translation>Отключение</translation>
    </message>
</context>
<context>
    <name>clank::EmailKeyboardUpdate</name>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
</context>
<context>
    <name>clank::MailNameKeyboardUpdate</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
</context>
<context>
    <name>clank::PlayerRenameUI</name>
    <message>
        <source>Pilot name</source>
        <translation>Имя пилота</translation>
    </message>
</context>
<context>
    <name>clank::RobotRenameUI</name>
    <message>
        <source>Robot name</source>
        <translation>Имя робота</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>No Tuning</source>
        <translation>Без настройки</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>ОЗ</translation>
    </message>
    <message>
        <source>Knockback</source>
        <translation>Отбрасывание</translation>
    </message>
    <message>
        <source>Spinner Damage</source>
        <translation>Урон вращением</translation>
    </message>
    <message>
        <source>Blunt Damage</source>
        <translation>Дробящий урон</translation>
    </message>
    <message>
        <source>Slash Damage</source>
        <translation>Режущий урон</translation>
    </message>
    <message>
        <source>Missile Damage</source>
        <translation>Урон ракетами</translation>
    </message>
    <message>
        <source>All Damage</source>
        <translation>Весь урон</translation>
    </message>
    <message>
        <source>Elemental Damage</source>
        <translation>Стихийный урон</translation>
    </message>
    <message>
        <source>Head HP</source>
        <translation>ОЗ головы</translation>
    </message>
    <message>
        <source>Core HP</source>
        <translation>ОЗ ядра</translation>
    </message>
    <message>
        <source>Arm HP</source>
        <translation>ОЗ рук</translation>
    </message>
    <message>
        <source>Leg HP</source>
        <translation>ОЗ ног</translation>
    </message>
    <message>
        <source>Pierce Damage</source>
        <translation>Колющий урон</translation>
    </message>
    <message>
        <source>Energy Damage</source>
        <translation>Урон энергией</translation>
    </message>
    <message>
        <source>Duel</source>
        <translation>Дуэль</translation>
    </message>
    <message>
        <source>3 vs 3</source>
        <translation>3 на 3</translation>
    </message>
    <message>
        <source>Tag Team</source>
        <translation>Командный бой</translation>
    </message>
    <message>
        <source>Giant Robot</source>
        <translation>Гигантский робот</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Режущий</translation>
    </message>
    <message>
        <source>Blunt</source>
        <translation>Дробящий</translation>
    </message>
    <message>
        <source>Spinner</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>Pierce</source>
        <translation>Колющий</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Чип</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Щит</translation>
    </message>
</context>
</TS>
