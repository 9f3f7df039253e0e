<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AccountChoice</name>
    <message>
        <source>Build a giant robot. Send it into the ring.</source>
        <translation>巨大ロボを組み立てろ。リングへ送り出せ！</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>新規プレイヤー</translation>
    </message>
    <message>
        <source>I have an account code</source>
        <translation>アカウントコードを持っている</translation>
    </message>
</context>
<context>
    <name>AccountPrompts</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Your account code</source>
        <translation>あなたのアカウントコード</translation>
    </message>
    <message>
        <source>Type it on another device to go on playing there. Keep it secret: whoever has it has your account.</source>
        <translation>別の端末で入力すれば、そこで続きを遊べます。コードは秘密に：持っている人がアカウントを使えます。</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keep your progress</source>
        <translation>進行状況を守ろう</translation>
    </message>
    <message>
        <source>Get an account code, and your robots are safe even if this device is lost.</source>
        <translation>アカウントコードを取得すれば、この端末をなくしてもロボットは安全です。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>あとで</translation>
    </message>
    <message>
        <source>Get a code</source>
        <translation>コードを取得</translation>
    </message>
    <message>
        <source>Cloud save</source>
        <translation>クラウドセーブ</translation>
    </message>
    <message>
        <source>Your progress goes to the cloud with the next save. This secret code brings it back on any device.</source>
        <translation>次のセーブで進行状況がクラウドに送られます。この秘密のコードで、どの端末でも復元できます。</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>ゲームをリセット</translation>
    </message>
    <message>
        <source>All your robots, parts, coins and gems will be lost, here and in the cloud. This cannot be undone.</source>
        <translation>ロボット、パーツ、コイン、ジェムがすべて失われます。この端末でもクラウドでも。元には戻せません。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Thank you, tester</source>
        <translation>テスター様、ありがとう</translation>
    </message>
    <message>
        <source>The test is over. Start the game afresh with 3,000 gems.</source>
        <translation>テストは終了です。3,000ジェムを持って最初から始めましょう。</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>受け取る</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>アカウント削除</translation>
    </message>
    <message>
        <source>Your account and all its progress will be marked for deletion.</source>
        <translation>アカウントとすべての進行状況が削除予定になります。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Do you want to keep it after all?</source>
        <translation>アカウントは削除予定です。やはり残しますか？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Until it is gone you can take that back here.</source>
        <translation>アカウントは削除予定です。削除されるまでは、ここで取り消せます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>おかえりなさい</translation>
    </message>
    <message>
        <source>Your account will not be deleted.</source>
        <translation>アカウントは削除されません。</translation>
    </message>
</context>
<context>
    <name>AchievementBanner</name>
    <message>
        <source>Achievement unlocked</source>
        <translation>実績解除</translation>
    </message>
</context>
<context>
    <name>AchievementList</name>
    <message>
        <source>Achievements</source>
        <translation>実績</translation>
    </message>
</context>
<context>
    <name>AdStandIn</name>
    <message>
        <source>Rewarded ad</source>
        <translation>リワード広告</translation>
    </message>
    <message>
        <source>Ad stand-in</source>
        <translation>広告の代わり</translation>
    </message>
    <message>
        <source>No ad network is built into this game. This is a placeholder: nothing is shown to you from outside, and nothing is tracked.</source>
        <translation>このゲームに広告ネットワークは入っていません。これは仮の画面です：外部から何かが表示されることも、追跡されることもありません。</translation>
    </message>
    <message>
        <source>The reward comes when the countdown ends.</source>
        <translation>カウントダウンが終わると報酬がもらえます。</translation>
    </message>
    <message>
        <source>The game goes on when the countdown ends.</source>
        <translation>カウントダウンが終わるとゲームが再開します。</translation>
    </message>
    <message>
        <source>Skip, no reward</source>
        <translation>スキップ（報酬なし）</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
</context>
<context>
    <name>AllPartInfoUI_Screen</name>
    <message>
        <source>Head</source>
        <translation>頭部</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>コア</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>右肩</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>左肩</translation>
    </message>
    <message>
        <source>Chip 1</source>
        <translation>チップ1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>チップ2</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>腕</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>脚</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>右手</translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation>左手</translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation>チップ3</translation>
    </message>
</context>
<context>
    <name>BasePartDataStruct</name>
    <message>
        <source>No description available</source>
        <translation>説明はありません</translation>
    </message>
</context>
<context>
    <name>BodySlot</name>
    <message>
        <source>Drag here</source>
        <translation>ドラッグ</translation>
    </message>
</context>
<context>
    <name>BossStatus</name>
    <message>
        <source>The Colossus</source>
        <translation>ザ・コロッサス</translation>
    </message>
</context>
<context>
    <name>BuildUpdateScreen</name>
    <message>
        <source>New version</source>
        <translation>新バージョン</translation>
    </message>
    <message>
        <source>A newer version of the game is out.</source>
        <translation>ゲームの新しいバージョンが出ています。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>あとで</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>問題が発生しました</translation>
    </message>
    <message>
        <source>Would you mail us a report? You can read it before you send it.</source>
        <translation>レポートをメールで送ってもらえますか？送信前に内容を確認できます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Write the mail</source>
        <translation>メールを書く</translation>
    </message>
</context>
<context>
    <name>CPlayerData</name>
    <message>
        <source>Very Slow</source>
        <translation>とても遅い</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>とても速い</translation>
    </message>
</context>
<context>
    <name>ChampionshipDisplay</name>
    <message>
        <source>Wins</source>
        <translation>勝利</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>試合</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Domination</source>
        <translation>圧勝</translation>
    </message>
</context>
<context>
    <name>ChampionshipScreen</name>
    <message>
        <source>Championship</source>
        <translation>チャンピオンシップ</translation>
    </message>
    <message>
        <source>This round</source>
        <translation>今ラウンド</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>パイロット</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>勝利</translation>
    </message>
    <message>
        <source>Your tier</source>
        <translation>現在のティア</translation>
    </message>
    <message>
        <source>Next tier</source>
        <translation>次のティア</translation>
    </message>
    <message>
        <source>Top tier</source>
        <translation>最上位ティア</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>ラウンド終了まで</translation>
    </message>
    <message>
        <source>Round over! Open again to collect</source>
        <translation>ラウンド終了！もう一度開いて受け取ろう</translation>
    </message>
    <message>
        <source>Prizes of your tier</source>
        <translation>ティアの賞品</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1位</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>2位 - 3位</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>4位 - 10位</translation>
    </message>
    <message>
        <source>11th - 15th</source>
        <translation>11～15位</translation>
    </message>
    <message>
        <source>Tier map</source>
        <translation>ティアマップ</translation>
    </message>
    <message>
        <source>Reincarnate</source>
        <translation>転生</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>出撃！</translation>
    </message>
    <message>
        <source>Start again from tier 1 at a higher mastery level, with tougher rivals and bigger prizes.</source>
        <translation>より高いマスタリーレベルでティア1から再挑戦。ライバルは強く、賞品は豪華に。</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>まだです</translation>
    </message>
    <message>
        <source>Mastery level</source>
        <translation>マスタリーレベル</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>ラウンド終了</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>あなたの順位</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>即時昇格！</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>受け取る</translation>
    </message>
</context>
<context>
    <name>CloudSyncResetScreen</name>
    <message>
        <source>Load cloud save</source>
        <translation>クラウドセーブを読み込む</translation>
    </message>
    <message>
        <source>Something missing? Restart the menu, or replace the progress on this device with your cloud save.</source>
        <translation>何か足りない？メニューを再起動するか、この端末の進行状況をクラウドセーブで置き換えましょう。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>クラウドセーブを読み込み中</translation>
    </message>
</context>
<context>
    <name>ColorSliderScreen</name>
    <message>
        <source>Overall</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>頭部</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>コア</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>腕</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>脚</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>サブ</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CrateBox</name>
    <message>
        <source>Tap to Open</source>
        <translation>タップで開ける</translation>
    </message>
</context>
<context>
    <name>CrateBoxShopScreen</name>
    <message>
        <source>Buy a crate</source>
        <translation>クレートを買う</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>アンダーグラウンドクレート</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>ノーマルクレート</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>アンダーグラウンドのロボパーツ5個</translation>
    </message>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>ロボパーツ5個</translation>
    </message>
</context>
<context>
    <name>CrateBoxUnlockScreen</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>ロボパーツ5個</translation>
    </message>
    <message>
        <source>Start unlocking</source>
        <translation>解錠を開始</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>広告を見る</translation>
    </message>
    <message>
        <source>- 30 min</source>
        <translation>-30分</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>今すぐ開ける</translation>
    </message>
    <message>
        <source>Another crate is unlocking. Open this one now, or wait your turn.</source>
        <translation>別のクレートを解錠中です。これを今すぐ開けるか、順番を待ちましょう。</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>無料</translation>
    </message>
</context>
<context>
    <name>CrateRack</name>
    <message>
        <source>Instant open</source>
        <translation>即開封</translation>
    </message>
    <message>
        <source>Win quick fights to earn crates</source>
        <translation>クイックファイトに勝ってクレートを獲得</translation>
    </message>
</context>
<context>
    <name>CrateSlot</name>
    <message>
        <source>Empty</source>
        <translation>空き</translation>
    </message>
</context>
<context>
    <name>DevScreen</name>
    <message>
        <source>Links</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Fan group</source>
        <translation>ファングループ</translation>
    </message>
    <message>
        <source>Chat with other pilots</source>
        <translation>ほかのパイロットとチャット</translation>
    </message>
    <message>
        <source>Another game of ours</source>
        <translation>私たちの別のゲーム</translation>
    </message>
    <message>
        <source>And one more</source>
        <translation>もうひとつ</translation>
    </message>
</context>
<context>
    <name>FightClubEntry</name>
    <message>
        <source>Fight club</source>
        <translation>ファイトクラブ</translation>
    </message>
    <message>
        <source>Today: single duel</source>
        <translation>本日：シングル決闘</translation>
    </message>
    <message>
        <source>Today: three against three</source>
        <translation>本日：3対3</translation>
    </message>
    <message>
        <source>Today: tag team</source>
        <translation>本日：タッグマッチ</translation>
    </message>
    <message>
        <source>Today: giant robot</source>
        <translation>本日：巨大ロボット</translation>
    </message>
    <message>
        <source>streak</source>
        <translation>連勝</translation>
    </message>
</context>
<context>
    <name>FightClubPanel</name>
    <message>
        <source>Fight club</source>
        <translation>ファイトクラブ</translation>
    </message>
    <message>
        <source>Not enough gold for a fight. Pay with gems instead?</source>
        <translation>ファイトに必要なゴールドが足りません。代わりにジェムで払いますか？</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はやめる</translation>
    </message>
    <message>
        <source>Pay with gems</source>
        <translation>ジェムで払う</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
    <message>
        <source>Your opponent steps into the ring</source>
        <translation>対戦相手がリングに上がった</translation>
    </message>
    <message>
        <source>The opponent&apos;s robots could not be fetched. Nothing was paid. Try again in a moment.</source>
        <translation>相手のロボットを取得できませんでした。支払いは発生していません。少ししてからもう一度どうぞ。</translation>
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
        <translation>ファイトクラブ</translation>
    </message>
    <message>
        <source>Today&apos;s fight</source>
        <translation>本日のファイト</translation>
    </message>
    <message>
        <source>The kind of fight changes every day.</source>
        <translation>ファイトの種類は毎日変わります。</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>連勝数</translation>
    </message>
    <message>
        <source>Next win</source>
        <translation>次の勝利</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>3勝ごとにクレートを獲得</translation>
    </message>
    <message>
        <source>The longer your streak, the more a win pays. A loss ends it.</source>
        <translation>連勝が長いほど勝利の報酬アップ。負けると途切れます。</translation>
    </message>
</context>
<context>
    <name>FightDisplay</name>
    <message>
        <source>Rival</source>
        <translation>ライバル</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>パートナー</translation>
    </message>
    <message>
        <source>Tap to start</source>
        <translation>タップでスタート</translation>
    </message>
    <message>
        <source>Tap a robot to send it in</source>
        <translation>ロボットをタップして出撃</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>抜ける</translation>
    </message>
</context>
<context>
    <name>FightInviteScreens</name>
    <message>
        <source>Fight invitation</source>
        <translation>ファイトの招待</translation>
    </message>
    <message>
        <source>challenges you to a fight!</source>
        <translation>があなたに挑戦してきた！</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>断る</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>出撃！</translation>
    </message>
    <message>
        <source>Joining the fight...</source>
        <translation>ファイトに参加中...</translation>
    </message>
    <message>
        <source>Fight ended</source>
        <translation>ファイト終了</translation>
    </message>
    <message>
        <source>Your opponent left the fight.</source>
        <translation>相手がファイトから退出しました。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Challenge sent</source>
        <translation>挑戦状を送信</translation>
    </message>
    <message>
        <source>Waiting for an answer...</source>
        <translation>返事を待っています...</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>取り消す</translation>
    </message>
</context>
<context>
    <name>FriendRow</name>
    <message>
        <source>Request sent</source>
        <translation>申請済み</translation>
    </message>
</context>
<context>
    <name>FriendScreen</name>
    <message>
        <source>Friends</source>
        <translation>フレンド</translation>
    </message>
    <message>
        <source>No friends yet. Find a pilot by name, and send a friend request.</source>
        <translation>まだフレンドがいません。名前でパイロットを探して、フレンド申請を送りましょう。</translation>
    </message>
    <message>
        <source>Find a pilot</source>
        <translation>パイロットを探す</translation>
    </message>
    <message>
        <source>Type a name</source>
        <translation>名前を入力</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>検索中...</translation>
    </message>
    <message>
        <source>Nobody has that name.</source>
        <translation>その名前のパイロットはいません。</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>申請を送る</translation>
    </message>
    <message>
        <source>Request sent!</source>
        <translation>申請しました！</translation>
    </message>
    <message>
        <source>Friend request</source>
        <translation>フレンド申請</translation>
    </message>
    <message>
        <source>wants to be your friend.</source>
        <translation>があなたとフレンドになりたがっています。</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>断る</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承認</translation>
    </message>
    <message>
        <source>Remove friend</source>
        <translation>フレンド解除</translation>
    </message>
    <message>
        <source>will no longer be your friend.</source>
        <translation>とのフレンド関係が解除されます。</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>Loading friends...</source>
        <translation>フレンドを読み込み中...</translation>
    </message>
</context>
<context>
    <name>FriendSearchKeyboard</name>
    <message>
        <source>Pilot name</source>
        <translation>パイロット名</translation>
    </message>
</context>
<context>
    <name>GDPR_Screen</name>
    <message>
        <source>Your data</source>
        <translation>あなたのデータ</translation>
    </message>
    <message>
        <source>May the ads in this game use data about your device to suit you better? You get ads either way, and you can read how we handle data.</source>
        <translation>このゲームの広告に、端末のデータを使ってあなたに合った広告を出してもよいですか？どちらを選んでも広告は表示されます。データの扱いについても読めます。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
</context>
<context>
    <name>GameServiceSheet</name>
    <message>
        <source>Game service</source>
        <translation>ゲームサービス</translation>
    </message>
    <message>
        <source>Sign in to keep your achievements and take your progress to another device.</source>
        <translation>サインインすると、実績を保存し、進行状況を別の端末へ引き継げます。</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はやめる</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
</context>
<context>
    <name>Garage</name>
    <message>
        <source>Missle</source>
        <extracomment>Missile</extracomment>
        <translation>ミサイル</translation>
    </message>
    <message>
        <source>EnergyWeapon</source>
        <extracomment>Energy Weapon</extracomment>
        <translation>エネルギー兵器</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Coins</extracomment>
        <translation>ゴールド</translation>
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
        <translation>もっと良い頭部が必要</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>ガレージ</translation>
    </message>
    <message>
        <source>No spare parts of this kind.</source>
        <translation>この種類の予備パーツはありません。</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>コア</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>頭部</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>腕</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>脚</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>武器</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>チップ</translation>
    </message>
    <message>
        <source>Every robot starts with a core.</source>
        <translation>ロボットはすべてコアから始まります。</translation>
    </message>
    <message>
        <source>Fit a core</source>
        <translation>コアを装着</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>ペイント</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Test run</source>
        <translation>試運転</translation>
    </message>
    <message>
        <source>Needs a head</source>
        <translation>頭部が必要</translation>
    </message>
    <message>
        <source>Quick fuse</source>
        <translation>クイック合成</translation>
    </message>
    <message>
        <source>Drop here to fuse</source>
        <translation>ここにドロップして合成</translation>
    </message>
    <message>
        <source>Quick sell</source>
        <translation>クイック売却</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>ソート</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>攻撃</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>電力</translation>
    </message>
    <message>
        <source>Salvage</source>
        <translation>分解</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to sell. Locked parts are safe.</source>
        <translation>売りたいパーツを下からタップ。ロック中のパーツは売られません。</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>売却</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to use up to level this one.</source>
        <translation>このパーツの強化に使うパーツを下からタップ。</translation>
    </message>
    <message>
        <source>Fuse</source>
        <translation>合成</translation>
    </message>
    <message>
        <source>Core needed</source>
        <translation>コアが必要</translation>
    </message>
    <message>
        <source>Fit a core first. Every other part is mounted on it.</source>
        <translation>まずコアを装着しよう。ほかのパーツはすべてコアに取り付けます。</translation>
    </message>
    <message>
        <source>Arms needed</source>
        <translation>腕が必要</translation>
    </message>
    <message>
        <source>Fit arms first. They carry the weapons.</source>
        <translation>まず腕を装着しよう。武器は腕に付けます。</translation>
    </message>
    <message>
        <source>Head needed</source>
        <translation>頭部が必要</translation>
    </message>
    <message>
        <source>Fit a head first. It holds the chips.</source>
        <translation>まず頭部を装着しよう。チップは頭部に入れます。</translation>
    </message>
    <message>
        <source>Wrong mount</source>
        <translation>取り付け位置が違う</translation>
    </message>
    <message>
        <source>This weapon does not fit there.</source>
        <translation>この武器はそこには付けられません。</translation>
    </message>
    <message>
        <source>Not enough energy</source>
        <translation>電力不足</translation>
    </message>
    <message>
        <source>The core cannot power this part. Take something off, or fit a stronger core.</source>
        <translation>コアの出力が足りません。何か外すか、もっと強いコアを装着しよう。</translation>
    </message>
    <message>
        <source>Remove the core?</source>
        <translation>コアを外しますか？</translation>
    </message>
    <message>
        <source>Every part comes off the robot and goes back to your inventory.</source>
        <translation>すべてのパーツがロボットから外れ、インベントリに戻ります。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>Fuse your spares</source>
        <translation>予備パーツを合成しよう</translation>
    </message>
    <message>
        <source>Tap a part, then drag a spare onto its panel to level it up. The spare is used up.</source>
        <translation>パーツをタップし、予備パーツをそのパネルへドラッグするとレベルアップ。予備パーツは消費されます。</translation>
    </message>
    <message>
        <source>Not enough coins</source>
        <translation>コインが足りません</translation>
    </message>
    <message>
        <source>You are short of coins for this fuse. Pay in gems instead?</source>
        <translation>この合成にはコインが足りません。代わりにジェムで払いますか？</translation>
    </message>
</context>
<context>
    <name>GemPack</name>
    <message>
        <source>Buy</source>
        <translation>購入</translation>
    </message>
</context>
<context>
    <name>GlobalBoardScreen</name>
    <message>
        <source>Global ranking</source>
        <translation>世界ランキング</translation>
    </message>
    <message>
        <source>Best of the season</source>
        <translation>今シーズンのトップ</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>シーズン終了まで</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>あなたのポイント</translation>
    </message>
    <message>
        <source>Beat players above you for more points</source>
        <translation>上位のプレイヤーを倒してポイントを稼げ</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>挑戦中</translation>
    </message>
    <message>
        <source>A win pays</source>
        <translation>勝利報酬</translation>
    </message>
    <message>
        <source>No robots</source>
        <translation>ロボットなし</translation>
    </message>
    <message>
        <source>This player&apos;s robots could not be loaded. Try another player.</source>
        <translation>このプレイヤーのロボットを読み込めませんでした。別のプレイヤーを選んでください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>シーズン終了</translation>
    </message>
    <message>
        <source>You finished</source>
        <translation>あなたの結果</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>受け取る</translation>
    </message>
</context>
<context>
    <name>ItemGainedUIScreen</name>
    <message>
        <source>Tap to open</source>
        <translation>タップで開ける</translation>
    </message>
    <message>
        <source>Tap to continue</source>
        <translation>タップで続ける</translation>
    </message>
    <message>
        <source>Collect all</source>
        <translation>すべて受け取る</translation>
    </message>
    <message>
        <source>You got</source>
        <translation>獲得アイテム</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>受け取る</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>ジェム</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ゴールド</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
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
        <translation>ここではメールを作成できません。こちらのアドレスに送ってください：</translation>
    </message>
    <message>
        <source>Nothing here can open the page. Its address is:</source>
        <translation>ここではページを開けません。アドレスはこちら：</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>%1th</source>
        <translation>%1位</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1位</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1位</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1位</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1位</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>コアなし</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Drag here</source>
        <translation>ドラッグ</translation>
    </message>
    <message>
        <source>Unlock: %1h</source>
        <translation>解錠：%1時間</translation>
    </message>
    <message>
        <source>%1h %2m %3s</source>
        <translation>%1:%2:%3</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>無効なメールアドレス</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>受け取る</translation>
    </message>
    <message>
        <source>%1d %2h %3m %4s</source>
        <translation>%1日 %2:%3:%4</translation>
    </message>
    <message>
        <source>You are promoted to Tier %1</source>
        <translation>ティア%1に昇格！</translation>
    </message>
    <message>
        <source>You didn&apos;t get promoted this time</source>
        <translation>今回は昇格ならず</translation>
    </message>
    <message>
        <source>%1 Defeated</source>
        <translation>%1 撃破</translation>
    </message>
    <message>
        <source>%1 DEFEND</source>
        <translation>%1 防衛</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>%1位</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>あなたのチーム</translation>
    </message>
    <message>
        <source>Player entered the room: %1</source>
        <translation>パイロットが入室しました：%1</translation>
    </message>
</context>
<context>
    <name>MailingListScreen</name>
    <message>
        <source>Newsletter</source>
        <translation>ニュースレター</translation>
    </message>
    <message>
        <source>Sign up for news of the game, and get 500 gems once you have confirmed your address.</source>
        <translation>ゲームの最新情報に登録しよう。アドレスを確認すると500ジェムをプレゼント。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>Thank you! Confirm the mail that we have sent you, and your gems will come.</source>
        <translation>ありがとう！お送りしたメールで確認すれば、ジェムが届きます。</translation>
    </message>
    <message>
        <source>How to claim</source>
        <translation>受け取り方</translation>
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
        <translation>ティア</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>ショップ</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>メインリーグ</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>アンダーグラウンド</translation>
    </message>
    <message>
        <source>Back to the surface</source>
        <translation>地上へ戻る</translation>
    </message>
    <message>
        <source>No rules down here</source>
        <translation>ここにルールはない</translation>
    </message>
    <message>
        <source>Pilot skills</source>
        <translation>パイロットスキル</translation>
    </message>
    <message>
        <source>Spend your skill points</source>
        <translation>スキルポイントを使おう</translation>
    </message>
    <message>
        <source>Testing ground</source>
        <translation>テスト場</translation>
    </message>
    <message>
        <source>Try out your build</source>
        <translation>機体を試そう</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>ガレージ</translation>
    </message>
    <message>
        <source>Build your robot</source>
        <translation>ロボを組み立てろ</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>リーグランク</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>シーズン終了まで</translation>
    </message>
    <message>
        <source>League</source>
        <translation>リーグ</translation>
    </message>
    <message>
        <source>Fight for your rank</source>
        <translation>ランクを懸けて戦え</translation>
    </message>
    <message>
        <source>Tag team</source>
        <translation>タッグチーム</translation>
    </message>
    <message>
        <source>Two against two</source>
        <translation>2対2</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>チャンピオンシップ</translation>
    </message>
    <message>
        <source>Climb the tiers</source>
        <translation>ティアを駆け上がれ</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>ボス戦</translation>
    </message>
    <message>
        <source>A boss has called you out</source>
        <translation>ボスからの挑戦状だ</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>トーナメント</translation>
    </message>
    <message>
        <source>How far can you get?</source>
        <translation>どこまで勝ち進める？</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>出撃！</translation>
    </message>
    <message>
        <source>A quick one-on-one</source>
        <translation>サクッと1対1</translation>
    </message>
    <message>
        <source>Boss raid</source>
        <translation>ボスレイド</translation>
    </message>
    <message>
        <source>Three against a giant</source>
        <translation>3機で巨人に挑め</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>Welcome, pilot</source>
        <translation>ようこそ、パイロット</translation>
    </message>
    <message>
        <source>What name should the crowd chant?</source>
        <translation>観客に叫ばせる名前は？</translation>
    </message>
    <message>
        <source>Tap the pen to type one, or go on and we will make one up.</source>
        <translation>ペンをタップして名前を入力。そのまま進めば、こちらで考えます。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>Joining room</source>
        <translation>ルームに入室中</translation>
    </message>
    <message>
        <source>JoinRoom</source>
        <translation>ルームに入室中</translation>
    </message>
    <message>
        <source>Room created</source>
        <translation>ルームを作成しました</translation>
    </message>
    <message>
        <source>Room entered, waiting for the opponent</source>
        <translation>入室しました。対戦相手を待っています</translation>
    </message>
    <message>
        <source>Room entered, fetching the robot data</source>
        <translation>入室しました。ロボットのデータを取得中</translation>
    </message>
    <message>
        <source>Player entered the room, fetching the robot data</source>
        <translation>パイロットが入室しました。ロボットのデータを取得中</translation>
    </message>
    <message>
        <source>Cannot find user robot data, leaving room</source>
        <translation>ロボットのデータが見つかりません。退室します</translation>
    </message>
    <message>
        <source>Robot data loaded successfully. Waiting opponent to get ready</source>
        <translation>ロボットのデータを読み込みました。対戦相手の準備を待っています</translation>
    </message>
</context>
<context>
    <name>NoAdNotice</name>
    <message>
        <source>No ad yet</source>
        <translation>広告はまだありません</translation>
    </message>
    <message>
        <source>No ad is ready to show just now. Try again in a moment.</source>
        <translation>今は表示できる広告がありません。少ししてからもう一度どうぞ。</translation>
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
        <translation>コア未装着</translation>
    </message>
    <message>
        <source>A robot needs a core to fight. Fit one in the garage, then add limbs and weapons.</source>
        <translation>戦うにはコアが必要です。ガレージでコアを装着し、手足と武器を付けましょう。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>あとで</translation>
    </message>
    <message>
        <source>To the garage</source>
        <translation>ガレージへ</translation>
    </message>
</context>
<context>
    <name>NoCrateSlotScreen</name>
    <message>
        <source>Crate rack full</source>
        <translation>クレート棚が満杯</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>棚がすべてクレートで埋まっています。次のクレートを狙う前に、どれかを開けましょう。</translation>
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
        <translation>ストレージがいっぱい</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>接続なし</translation>
    </message>
    <message>
        <source>The disk is full, so the game cannot save. Free some space on it and try again.</source>
        <translation>ストレージがいっぱいでセーブできません。空き容量を作ってから再試行してください。</translation>
    </message>
    <message>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation>サーバーに接続できません。接続を確認して再試行してください。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>NotEnoughGemScreen</name>
    <message>
        <source>Not enough gems</source>
        <translation>ジェムが足りません</translation>
    </message>
    <message>
        <source>Watch a short ad for 10 free gems, or get more in the shop.</source>
        <translation>短い広告を見て10ジェムを無料でゲット。ショップでも入手できます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Watch ad: +10</source>
        <translation>広告を見る：+10</translation>
    </message>
    <message>
        <source>Get gems</source>
        <translation>ジェムを入手</translation>
    </message>
    <message>
        <source>Gems received</source>
        <translation>ジェムを受け取りました</translation>
    </message>
    <message>
        <source>Thank you for signing up to our newsletter!</source>
        <translation>ニュースレターへのご登録ありがとう！</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>受け取る</translation>
    </message>
</context>
<context>
    <name>NotEnoughMoneyScreen</name>
    <message>
        <source>Not enough coins</source>
        <translation>コインが足りません</translation>
    </message>
    <message>
        <source>Win fights and open crates to earn more coins.</source>
        <translation>ファイトに勝ったりクレートを開けたりして、コインを稼ごう。</translation>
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
        <translation>消去</translation>
    </message>
</context>
<context>
    <name>NotificationViewer</name>
    <message>
        <source>Notifications</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>お知らせはありません</translation>
    </message>
</context>
<context>
    <name>OfferScreens</name>
    <message>
        <source>Instant crates, half price</source>
        <translation>即開封クレート、半額</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, for good.</source>
        <translation>勝ち取ったクレートをすぐに開けられる。ずっと有効。</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>購入</translation>
    </message>
    <message>
        <source>Gem deal</source>
        <translation>ジェムセール</translation>
    </message>
    <message>
        <source>A pile of gems for less than ever.</source>
        <translation>ジェムの山が過去最安値で。</translation>
    </message>
    <message>
        <source>Gems and a Legendary crate</source>
        <translation>ジェムとレジェンドクレート</translation>
    </message>
    <message>
        <source>Gems to spend and a Legendary crate to open at once.</source>
        <translation>使えるジェムと、すぐ開けられるレジェンドクレート。</translation>
    </message>
    <message>
        <source>Starter bundle</source>
        <translation>スターターパック</translation>
    </message>
    <message>
        <source>Instant crates for good, and a Legendary crate to open now.</source>
        <translation>即開封がずっと使えて、今すぐ開けられるレジェンドクレート付き。</translation>
    </message>
    <message>
        <source>Mountain of gems</source>
        <translation>ジェムマウンテン</translation>
    </message>
    <message>
        <source>Ten thousand gems and a Legendary crate, at a price you won&apos;t see again.</source>
        <translation>1万ジェムとレジェンドクレートが、二度とない価格で。</translation>
    </message>
    <message>
        <source>Try instant crates</source>
        <translation>即開封を試す</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, free for one hour.</source>
        <translation>勝ち取ったクレートをすぐに開けられる。1時間無料。</translation>
    </message>
    <message>
        <source>Try it free</source>
        <translation>無料で試す</translation>
    </message>
    <message>
        <source>A free Legendary crate</source>
        <translation>無料のレジェンドクレート</translation>
    </message>
    <message>
        <source>Watch a short video and open a Legendary crate.</source>
        <translation>短い動画を見て、レジェンドクレートを開けよう。</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>見る</translation>
    </message>
    <message>
        <source>Need a hand?</source>
        <translation>お困りですか？</translation>
    </message>
    <message>
        <source>Join our community chat and get help from other players and from us.</source>
        <translation>コミュニティチャットに参加して、ほかのプレイヤーや私たちに相談しよう。</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
</context>
<context>
    <name>OnlineArena</name>
    <message>
        <source>Ready</source>
        <translation>準備OK</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>勝利</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>敗北</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>再戦</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>メニューへ戻る</translation>
    </message>
</context>
<context>
    <name>PartInfoScreen</name>
    <message>
        <source>Neutral: it has no element.</source>
        <translation>ニュートラル：属性なし。</translation>
    </message>
    <message>
        <source>Frost: its hits can chill an opponent and slow it down.</source>
        <translation>フロスト：攻撃で相手を凍えさせ、動きを鈍らせる。</translation>
    </message>
    <message>
        <source>Burn: its hits can set an opponent alight for damage over time.</source>
        <translation>バーン：攻撃で相手を燃やし、継続ダメージを与える。</translation>
    </message>
    <message>
        <source>Shock: its hits can stun an opponent for a moment.</source>
        <translation>ショック：攻撃で相手を一瞬しびれさせる。</translation>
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
        <translation>攻撃</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>シールド</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>電力</translation>
    </message>
    <message>
        <source>Chip slots</source>
        <translation>チップスロット</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>Lv</translation>
    </message>
</context>
<context>
    <name>PartUI_Button</name>
    <message>
        <source>Empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>Lv</translation>
    </message>
    <message>
        <source>New</source>
        <translation>NEW</translation>
    </message>
</context>
<context>
    <name>PartUnlockedScreen</name>
    <message>
        <source>Part unlocked!</source>
        <translation>パーツ解放！</translation>
    </message>
    <message>
        <source>You can now find it in crates.</source>
        <translation>これでクレートから出るようになりました。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
</context>
<context>
    <name>PastResultScreen</name>
    <message>
        <source>Past seasons</source>
        <translation>過去のシーズン</translation>
    </message>
    <message>
        <source>Drag sideways for other years</source>
        <translation>横にドラッグで他の年へ</translation>
    </message>
</context>
<context>
    <name>PastResultYear</name>
    <message>
        <source>January</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12月</translation>
    </message>
</context>
<context>
    <name>PermissionPrompt</name>
    <message>
        <source>Notifications</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Clankfray would like to send you notifications: reminders when a crate is ready or a reward waits.</source>
        <translation>Clankfrayから通知を送ってもよいですか？クレートの準備ができたときや、報酬が待っているときにお知らせします。</translation>
    </message>
    <message>
        <source>Don&apos;t allow</source>
        <translation>許可しない</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
</context>
<context>
    <name>PilotSkillScreen</name>
    <message>
        <source>Pilot skills</source>
        <translation>パイロットスキル</translation>
    </message>
    <message>
        <source>Unlocks at mastery 5</source>
        <translation>マスタリー5で解放</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>スキルポイント</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>コスト</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>最大レベル</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>強化</translation>
    </message>
    <message>
        <source>Reset skills</source>
        <translation>スキルをリセット</translation>
    </message>
    <message>
        <source>Take back every skill point you have spent?</source>
        <translation>使ったスキルポイントをすべて戻しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>PlayerRenameUI</name>
    <message>
        <source>No name yet</source>
        <translation>名前未設定</translation>
    </message>
</context>
<context>
    <name>QuickFightEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>勝利</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>敗北</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>3勝ごとにクレートを獲得</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>連勝数</translation>
    </message>
    <message>
        <source>Your win streak is over</source>
        <translation>連勝が途切れた</translation>
    </message>
    <message>
        <source>New crate!</source>
        <translation>新しいクレート！</translation>
    </message>
    <message>
        <source>Fight again</source>
        <translation>もう一度戦う</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>メインメニュー</translation>
    </message>
    <message>
        <source>Not enough gold for another fight</source>
        <translation>次のファイトに必要なゴールドが足りません</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Crate rack full</source>
        <translation>クレート棚が満杯</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>棚がすべてクレートで埋まっています。次のクレートを狙う前に、どれかを開けましょう。</translation>
    </message>
</context>
<context>
    <name>QuitScreen</name>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Leave the game? Your progress is saved.</source>
        <translation>ゲームを終了しますか？進行状況は保存されています。</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>クラウドセーブを読み込み中</translation>
    </message>
</context>
<context>
    <name>RankingRow</name>
    <message>
        <source>Fight</source>
        <translation>バトル</translation>
    </message>
</context>
<context>
    <name>RateScreen</name>
    <message>
        <source>Rate the game</source>
        <translation>ゲームを評価</translation>
    </message>
    <message>
        <source>Are you enjoying the fights?</source>
        <translation>バトルは楽しんでる？</translation>
    </message>
    <message>
        <source>Not really</source>
        <translation>いまいち</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>楽しい！</translation>
    </message>
    <message>
        <source>Then tell the world! Rate us in the store and get gems as thanks.</source>
        <translation>ならみんなに広めて！ストアで評価すると、お礼にジェムを贈ります。</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>評価する</translation>
    </message>
    <message>
        <source>Sorry to hear that. Tell us what we could do better, and we will read every word.</source>
        <translation>残念です。改善点を教えてください。一言残らず読みます。</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>意見を送る</translation>
    </message>
</context>
<context>
    <name>RecordAudioScreen</name>
    <message>
        <source>Voice clip</source>
        <translation>ボイスクリップ</translation>
    </message>
    <message>
        <source>Your voice clip is ready.</source>
        <translation>ボイスクリップの準備ができました。</translation>
    </message>
    <message>
        <source>You have no voice clip yet.</source>
        <translation>ボイスクリップはまだありません。</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>準備して...</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音中</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Recording finished</source>
        <translation>録音完了</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>再生</translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Victory</source>
        <translation>勝利</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>敗北</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
</context>
<context>
    <name>RobotRenameUI</name>
    <message>
        <source>Name your robot</source>
        <translation>ロボットに名前を</translation>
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
        <translation>攻撃</translation>
    </message>
    <message>
        <source>Energy left</source>
        <translation>残り電力</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>スピード</translation>
    </message>
</context>
<context>
    <name>SelectionPanel</name>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>選択解除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SeriesEndScreen</name>
    <message>
        <source>Series over</source>
        <translation>シリーズ終了</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>勝利</translation>
    </message>
    <message>
        <source>Streak bonus</source>
        <translation>連勝ボーナス</translation>
    </message>
    <message>
        <source>Round total</source>
        <translation>ラウンド合計</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>受け取る</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>即時昇格！</translation>
    </message>
    <message>
        <source>You beat every rival of the round. Collect your promotion in the championship.</source>
        <translation>ラウンドのライバルを全員撃破！チャンピオンシップで昇格を受け取ろう。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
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
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>Setting_UI</name>
    <message>
        <source>Show account code</source>
        <translation>アカウントコードを表示</translation>
    </message>
    <message>
        <source>Get an account code</source>
        <translation>アカウントコードを取得</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Sound and look</source>
        <translation>サウンドと表示</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>BGM</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Bright lights</source>
        <translation>明るいライト</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Fights</source>
        <translation>バトル</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>オート</translation>
    </message>
    <message>
        <source>Your robot walks and attacks by itself. You boost.</source>
        <translation>ロボットが自分で歩いて攻撃。あなたはブーストを担当。</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>You move it, and you choose when to attack.</source>
        <translation>移動も攻撃のタイミングもあなた次第。</translation>
    </message>
    <message>
        <source>Auto fight</source>
        <translation>フルオート</translation>
    </message>
    <message>
        <source>It even boosts by itself.</source>
        <translation>ブーストまで自動で使います。</translation>
    </message>
    <message>
        <source>Show the fight display</source>
        <translation>バトル表示を出す</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Save to the cloud</source>
        <translation>クラウドにセーブ</translation>
    </message>
    <message>
        <source>Load cloud save</source>
        <translation>クラウドセーブを読み込む</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Restore purchases</source>
        <translation>購入を復元</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>ゲームをリセット</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>アカウント削除</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Secret part</source>
        <translation>シークレットパーツ</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>購入</translation>
    </message>
    <message>
        <source>Licensed robot: 9 parts and 100,000 coins</source>
        <translation>ライセンスロボ：パーツ9個と100,000コイン</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>ショップ</translation>
    </message>
    <message>
        <source>Black market</source>
        <translation>闇市</translation>
    </message>
    <message>
        <source>Special offer</source>
        <translation>特別オファー</translation>
    </message>
    <message>
        <source>Crates</source>
        <translation>クレート</translation>
    </message>
    <message>
        <source>Free crate</source>
        <translation>無料クレート</translation>
    </message>
    <message>
        <source>A gift from the workshop</source>
        <translation>工房からの贈り物</translation>
    </message>
    <message>
        <source>Watch an ad to make it a Super crate</source>
        <translation>広告でスーパーに格上げ</translation>
    </message>
    <message>
        <source>Giant crate</source>
        <translation>特大クレート</translation>
    </message>
    <message>
        <source>Many parts at once</source>
        <translation>パーツがどっさり</translation>
    </message>
    <message>
        <source>Super giant crate</source>
        <translation>超特大クレート</translation>
    </message>
    <message>
        <source>Many better parts</source>
        <translation>上質なパーツがどっさり</translation>
    </message>
    <message>
        <source>Weapon crate</source>
        <translation>武器クレート</translation>
    </message>
    <message>
        <source>Weapons only</source>
        <translation>武器のみ</translation>
    </message>
    <message>
        <source>Chip crate</source>
        <translation>チップクレート</translation>
    </message>
    <message>
        <source>Chips only</source>
        <translation>チップのみ</translation>
    </message>
    <message>
        <source>Coins and powers</source>
        <translation>コインとパワー</translation>
    </message>
    <message>
        <source>A million coins</source>
        <translation>100万コイン</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>即開封クレート</translation>
    </message>
    <message>
        <source>Every crate opens at once, for good</source>
        <translation>すべてのクレートがすぐ開く。ずっと有効</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>広告をなくす</translation>
    </message>
    <message>
        <source>For good</source>
        <translation>ずっと有効</translation>
    </message>
    <message>
        <source>Licensed robots</source>
        <translation>ライセンスロボ</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>ジェム</translation>
    </message>
    <message>
        <source>Many underground parts</source>
        <translation>アンダーグラウンドのパーツがどっさり</translation>
    </message>
    <message>
        <source>Many better underground parts</source>
        <translation>上質なアンダーグラウンドのパーツがどっさり</translation>
    </message>
    <message>
        <source>Secret vendor</source>
        <translation>謎の商人</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>パワー</translation>
    </message>
    <message>
        <source>A giant crate full of parts, opened at once.</source>
        <translation>パーツ満載の特大クレート。即開封。</translation>
    </message>
    <message>
        <source>A super giant crate full of better parts, opened at once.</source>
        <translation>上質なパーツ満載の超特大クレート。即開封。</translation>
    </message>
    <message>
        <source>A crate of weapons, opened at once.</source>
        <translation>武器入りのクレート。即開封。</translation>
    </message>
    <message>
        <source>A crate of chips, opened at once.</source>
        <translation>チップ入りのクレート。即開封。</translation>
    </message>
    <message>
        <source>Every crate you win opens at once, for good. No more waiting.</source>
        <translation>勝ち取ったクレートがすぐ開く。ずっと有効。もう待たなくていい。</translation>
    </message>
    <message>
        <source>1,000,000 coins for your purse.</source>
        <translation>1,000,000コインをお財布に。</translation>
    </message>
    <message>
        <source>No more ads between fights, for good.</source>
        <translation>バトルの合間の広告をずっとなくします。</translation>
    </message>
    <message>
        <source>A giant crate of underground parts, opened at once.</source>
        <translation>アンダーグラウンドのパーツ入り特大クレート。即開封。</translation>
    </message>
    <message>
        <source>A super giant crate of better underground parts, opened at once.</source>
        <translation>上質なアンダーグラウンドのパーツ入り超特大クレート。即開封。</translation>
    </message>
    <message>
        <source>New parts come when the clock runs out.</source>
        <translation>時間切れになると新しいパーツが入荷します。</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>A licensed robot of the underground: all 9 of its parts, and 100,000 coins.</source>
        <translation>アンダーグラウンドのライセンスロボ：パーツ9個すべてと100,000コイン。</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>詳しく見る</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Watch an ad and the free crate becomes a Super crate.</source>
        <translation>広告を見ると、無料クレートがスーパークレートに。</translation>
    </message>
    <message>
        <source>Take the normal crate</source>
        <translation>ノーマルクレートにする</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>広告を見る</translation>
    </message>
    <message>
        <source>Every crate now opens at once.</source>
        <translation>すべてのクレートがすぐ開くようになりました。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your free trial of instant crates is over. Keep them for good?</source>
        <translation>即開封クレートの無料体験が終了しました。ずっと使えるようにしますか？</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>いいえ、結構です</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>使い続ける</translation>
    </message>
</context>
<context>
    <name>ShopConfirm</name>
    <message>
        <source>Buy</source>
        <translation>購入</translation>
    </message>
</context>
<context>
    <name>Shop_UI</name>
    <message>
        <source>Bought</source>
        <translation>購入済み</translation>
    </message>
</context>
<context>
    <name>SkillButton</name>
    <message>
        <source>Mastery %1</source>
        <translation>マスタリー%1</translation>
    </message>
</context>
<context>
    <name>StartPlayerNameScreen</name>
    <message>
        <source>That is not an account code. It has six groups of four characters.</source>
        <translation>アカウントコードではありません。4文字×6組でできています。</translation>
    </message>
    <message>
        <source>The server cannot be reached. Try again in a moment.</source>
        <translation>サーバーに接続できません。少ししてからもう一度どうぞ。</translation>
    </message>
    <message>
        <source>No account has that code.</source>
        <translation>そのコードのアカウントはありません。</translation>
    </message>
    <message>
        <source>Account code</source>
        <translation>アカウントコード</translation>
    </message>
</context>
<context>
    <name>StoreSheet</name>
    <message>
        <source>Simulated store: no money is charged</source>
        <translation>模擬ストア：料金はかかりません</translation>
    </message>
    <message>
        <source>Try: payment declined</source>
        <translation>テスト：支払い拒否</translation>
    </message>
    <message>
        <source>Try: waits for approval</source>
        <translation>テスト：承認待ち</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>購入</translation>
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
        <translation>気をつけろ、パイロット。Roninって奴が下位ティアを斬り進んでる。で、名指しでお前を呼んでるぞ。</translation>
    </message>
    <message>
        <source>Before_Boss0_D1</source>
        <extracomment>They call me Old Sable. Your robot has a good stance. Let us see whether it has a spine.</extracomment>
        <translation>Old Sableと呼ばれている。お前のロボット、構えは良いな。芯があるかどうか、見せてもらおう。</translation>
    </message>
    <message>
        <source>After_Boss0_D0</source>
        <extracomment>Ronin challenges you!</extracomment>
        <translation>Roninが挑んできた！</translation>
    </message>
    <message>
        <source>After_Boss0_D1</source>
        <extracomment>Hm. You parried my third cut. Nobody parries my third cut.</extracomment>
        <translation>ふむ。わしの三の太刀を受け流したか。三の太刀を受けた者などおらん。</translation>
    </message>
    <message>
        <source>After_Boss0_D2</source>
        <extracomment>Told you the new shoulder joints would hold!</extracomment>
        <translation>新しい肩関節は持つって言っただろ！</translation>
    </message>
    <message>
        <source>After_Boss0_D3</source>
        <extracomment>Do not grin, mechanic. Your pilot won with the arms, not with the head.</extracomment>
        <translation>にやけるな、整備士。お前のパイロットは腕で勝ったのだ。頭ではない。</translation>
    </message>
    <message>
        <source>After_Boss0_D4</source>
        <extracomment>A win is a win, old man.</extracomment>
        <translation>勝ちは勝ちだ、じいさん。</translation>
    </message>
    <message>
        <source>After_Boss0_D5</source>
        <extracomment>Then take my frame as the prize. Head, core, arms and legs: they have never lost twice.</extracomment>
        <translation>ならば賞品にわしの機体を持っていけ。頭、コア、腕、脚。二度負けたことはない。</translation>
    </message>
    <message>
        <source>After_Boss0_D6</source>
        <extracomment>Bumblebee is waiting further up the ladder. She stings first and asks later.</extracomment>
        <translation>ラダーの上でBumblebeeが待っている。あやつは刺してから話を聞く。</translation>
    </message>
    <message>
        <source>After_Boss0_D7</source>
        <extracomment>Ronin parts in our garage. Go on, bolt them on and feel the difference.</extracomment>
        <translation>うちのガレージにRoninのパーツが！さあ、取り付けて違いを感じてこい。</translation>
    </message>
    <message>
        <source>Before_Boss1_D0</source>
        <extracomment>Something is buzzing on the radio. That is Queenie Volt, and she is not happy you passed Old Sable.</extracomment>
        <translation>無線に何か羽音が…。Queenie Voltだ。お前がOld Sableを抜いたのがお気に召さないらしい。</translation>
    </message>
    <message>
        <source>Before_Boss1_D1</source>
        <extracomment>Sweetie, my hive has drilled through champions twice your size. Stand still and it stops hurting sooner.</extracomment>
        <translation>坊や、あたしの群れはあんたの倍もある王者たちを穴だらけにしてきたの。じっとしてな、すぐ楽になるから。</translation>
    </message>
    <message>
        <source>After_Boss1_D0</source>
        <extracomment>Bumblebee challenges you!</extracomment>
        <translation>Bumblebeeが挑んできた！</translation>
    </message>
    <message>
        <source>After_Boss1_D1</source>
        <extracomment>You dodged the drills. Nobody dodges the drills.</extracomment>
        <translation>ドリルを避けたですって？誰もドリルは避けられないのに。</translation>
    </message>
    <message>
        <source>After_Boss1_D2</source>
        <extracomment>We practised that boost about four hundred times.</extracomment>
        <translation>あのブースト、四百回は練習したからな。</translation>
    </message>
    <message>
        <source>After_Boss1_D3</source>
        <extracomment>It shows. Fine, you earned the hive. Take my Bumblebee frame, it is light and it is quick.</extracomment>
        <translation>見ればわかるわ。いいわ、群れはあんたのもの。Bumblebeeの機体を持っていきな。軽くて素早いよ。</translation>
    </message>
    <message>
        <source>After_Boss1_D4</source>
        <extracomment>Light frame, big heart. I like it.</extracomment>
        <translation>軽い機体に、でっかいハート。気に入った。</translation>
    </message>
    <message>
        <source>After_Boss1_D5</source>
        <extracomment>Watch the water further up. Captain Brine keeps a cold arena and a colder temper.</extracomment>
        <translation>上に行ったら水に気をつけな。Captain Brineのアリーナは冷たいし、本人はもっと冷たいよ。</translation>
    </message>
    <message>
        <source>After_Boss1_D6</source>
        <extracomment>Ice weapons. Great. I will dig out the de-icer.</extracomment>
        <translation>氷の武器か。最高だな。解氷スプレーを引っ張り出すか。</translation>
    </message>
    <message>
        <source>After_Boss1_D7</source>
        <extracomment>Bring a coat, pilot. Buzz buzz.</extracomment>
        <translation>上着を持っていきな、パイロット。ブンブン。</translation>
    </message>
    <message>
        <source>Before_Boss2_D0</source>
        <extracomment>The arena is freezing over. Captain Brine has tracked us down.</extracomment>
        <translation>アリーナが凍りついていく。Captain Brineに見つかったぞ。</translation>
    </message>
    <message>
        <source>Before_Boss2_D1</source>
        <extracomment>Ahoy, little tin. The deep swallows bigger boats than yours. Come and drown.</extracomment>
        <translation>よう、ちっぽけなブリキ缶。深海はお前よりでかい船も呑み込んできた。来い、沈めてやる。</translation>
    </message>
    <message>
        <source>After_Boss2_D0</source>
        <extracomment>Orca challenges you!</extracomment>
        <translation>Orcaが挑んできた！</translation>
    </message>
    <message>
        <source>After_Boss2_D1</source>
        <extracomment>By the tides... my hull is cracked. Well fought, pilot.</extracomment>
        <translation>潮にかけて…船体が割れたか。見事な戦いだったぞ、パイロット。</translation>
    </message>
    <message>
        <source>After_Boss2_D2</source>
        <extracomment>Never doubted it. Well, I doubted it a little.</extracomment>
        <translation>信じてたさ。まあ、ちょっとは疑ったけど。</translation>
    </message>
    <message>
        <source>After_Boss2_D3</source>
        <extracomment>Forty years I sailed the arenas. Few have sent me back to port.</extracomment>
        <translation>四十年、アリーナの海を渡ってきた。わしを港へ追い返した者はわずかだ。</translation>
    </message>
    <message>
        <source>After_Boss2_D4</source>
        <extracomment>So, about that frame of yours...</extracomment>
        <translation>それで、その機体の件だけど…</translation>
    </message>
    <message>
        <source>After_Boss2_D5</source>
        <extracomment>A deal is a deal. The Orca frame is yours: heavy plates, steady legs.</extracomment>
        <translation>約束は約束だ。Orcaの機体はお前のものだ。重装甲に、揺るがぬ脚。</translation>
    </message>
    <message>
        <source>After_Boss2_D6</source>
        <extracomment>But hear me. Above the clouds flies Sunniva Ash, and her robot breathes fire.</extracomment>
        <translation>だが聞け。雲の上にはSunniva Ashが飛んでいる。奴のロボットは火を吐くぞ。</translation>
    </message>
    <message>
        <source>After_Boss2_D7</source>
        <extracomment>Fire, ice, what next? Lightning?</extracomment>
        <translation>炎に氷、次は何だ？雷か？</translation>
    </message>
    <message>
        <source>After_Boss2_D8</source>
        <extracomment>Aye, that too. Doctor Hush waits beyond her.</extracomment>
        <translation>ああ、それもだ。その先でDoctor Hushが待っている。</translation>
    </message>
    <message>
        <source>After_Boss2_D9</source>
        <extracomment>Right. One boss at a time. Back to the garage, pilot.</extracomment>
        <translation>よし。ボスは一人ずつだ。ガレージに戻るぞ、パイロット。</translation>
    </message>
    <message>
        <source>Before_Boss3_D0</source>
        <extracomment>Look at the sky. That streak of fire is Sunniva Ash on her way down.</extracomment>
        <translation>空を見ろ。あの炎の尾はSunniva Ashが降りてくるところだ。</translation>
    </message>
    <message>
        <source>Before_Boss3_D1</source>
        <extracomment>I have watched you climb, pilot. Now watch me burn the ladder behind you.</extracomment>
        <translation>登ってくるのを見ていたわ、パイロット。今度はあなたの後ろのはしごを焼き払うのを見ていなさい。</translation>
    </message>
    <message>
        <source>After_Boss3_D0</source>
        <extracomment>Garuda challenges you!</extracomment>
        <translation>Garudaが挑んできた！</translation>
    </message>
    <message>
        <source>After_Boss3_D1</source>
        <extracomment>The flames... went out. How?</extracomment>
        <translation>炎が…消えた。どうして？</translation>
    </message>
    <message>
        <source>After_Boss3_D2</source>
        <extracomment>You overheated, mostly. We just kept moving.</extracomment>
        <translation>ほとんど自分でオーバーヒートしてたぞ。俺たちは動き続けただけさ。</translation>
    </message>
    <message>
        <source>After_Boss3_D3</source>
        <extracomment>Clever. Cold feet and a hot head. That is how you beat a Garuda.</extracomment>
        <translation>賢いわね。冷えた足に熱い頭。それがGarudaの倒し方よ。</translation>
    </message>
    <message>
        <source>After_Boss3_D4</source>
        <extracomment>So that is what the wings were called.</extracomment>
        <translation>あの翼、そういう名前だったのか。</translation>
    </message>
    <message>
        <source>After_Boss3_D5</source>
        <extracomment>They are yours now. Take the Garuda frame and keep it flying.</extracomment>
        <translation>もうあなたのものよ。Garudaの機体を持っていって、飛ばし続けなさい。</translation>
    </message>
    <message>
        <source>After_Boss3_D6</source>
        <extracomment>Careful with those feathers in the garage, they are sharp.</extracomment>
        <translation>ガレージで羽根に気をつけろよ、鋭いからな。</translation>
    </message>
    <message>
        <source>After_Boss3_D7</source>
        <extracomment>One more boss stands before the champion. Doctor Hush.</extracomment>
        <translation>チャンピオンの前に、あと一人ボスがいる。Doctor Hushだ。</translation>
    </message>
    <message>
        <source>After_Boss3_D8</source>
        <extracomment>Never met anyone who fought him and could tell about it.</extracomment>
        <translation>あいつと戦って、その話ができた奴には会ったことがないわ。</translation>
    </message>
    <message>
        <source>After_Boss3_D9</source>
        <extracomment>He listens. He learns your moves before you make them.</extracomment>
        <translation>あいつは聴いている。お前が動く前に、その動きを覚えるのよ。</translation>
    </message>
    <message>
        <source>After_Boss3_D10</source>
        <extracomment>Then we will make moves we have never made before.</extracomment>
        <translation>なら、一度もやったことのない動きをしてやるさ。</translation>
    </message>
    <message>
        <source>After_Boss3_D11</source>
        <extracomment>Good luck, pilot. Truly.</extracomment>
        <translation>幸運を、パイロット。本気でね。</translation>
    </message>
    <message>
        <source>Before_Boss4_D0</source>
        <extracomment>The lights are flickering. That is Doctor Hush. He drains the arena&apos;s power before a fight.</extracomment>
        <translation>照明がちらついている。Doctor Hushだ。戦いの前にアリーナの電力を吸い取るんだ。</translation>
    </message>
    <message>
        <source>Before_Boss4_D1</source>
        <extracomment>Shh. Listen. That rattle is your robot&apos;s heart. I will stop it.</extracomment>
        <translation>シーッ。聴け。そのガタガタいう音がお前のロボットの心臓だ。私が止めてやろう。</translation>
    </message>
    <message>
        <source>After_Boss4_D0</source>
        <extracomment>Viper challenges you!</extracomment>
        <translation>Viperが挑んできた！</translation>
    </message>
    <message>
        <source>After_Boss4_D1</source>
        <extracomment>Impossible. My numbers... did not add up.</extracomment>
        <translation>ありえん。私の計算が…合わなかった。</translation>
    </message>
    <message>
        <source>After_Boss4_D2</source>
        <extracomment>Our pilot does not do numbers. Our pilot does punches.</extracomment>
        <translation>うちのパイロットは計算なんかしない。殴るだけだ。</translation>
    </message>
    <message>
        <source>After_Boss4_D3</source>
        <extracomment>Take the Viper frame, then. It coils, it strikes, it never tires.</extracomment>
        <translation>ならばViperの機体を持っていけ。とぐろを巻き、襲いかかり、決して疲れない。</translation>
    </message>
    <message>
        <source>After_Boss4_D4</source>
        <extracomment>Next stop: the top of the ladder. The champion is waiting.</extracomment>
        <translation>次はラダーの頂上だ。チャンピオンが待っている。</translation>
    </message>
    <message>
        <source>Before_Boss5_D0</source>
        <extracomment>This is it, pilot. The last tier. The Regent has ruled this arena longer than I have fixed robots.</extracomment>
        <translation>いよいよだ、パイロット。最後のティアだ。The Regentは、俺がロボットを直してきたより長くこのアリーナを治めてる。</translation>
    </message>
    <message>
        <source>Before_Boss5_D1</source>
        <extracomment>So, the one who beat my five guards. You are brave, or you cannot count.</extracomment>
        <translation>ほう、我が五人の衛兵を破った者か。勇敢なのか、数も数えられんのか。</translation>
    </message>
    <message>
        <source>Before_Boss5_D2</source>
        <extracomment>We can count. Five down, one to go.</extracomment>
        <translation>数えられるさ。五人倒して、残り一人。</translation>
    </message>
    <message>
        <source>Before_Boss5_D3</source>
        <extracomment>My Bronze Oath has never knelt. It will not start for a garage crew.</extracomment>
        <translation>我がBronze Oathは一度も膝をついたことがない。ガレージの連中相手に初めてつくこともない。</translation>
    </message>
    <message>
        <source>Before_Boss5_D4</source>
        <extracomment>Give it everything, pilot. Everything we built is in that robot.</extracomment>
        <translation>全部ぶつけろ、パイロット。俺たちが作ったものは全部、あのロボットに詰まってる。</translation>
    </message>
    <message>
        <source>After_Boss5_D0</source>
        <extracomment>The Regent challenges you!</extracomment>
        <translation>The Regentが挑んできた！</translation>
    </message>
    <message>
        <source>After_Boss5_D1</source>
        <extracomment>It... knelt. My Bronze Oath knelt.</extracomment>
        <translation>膝を…ついた。我がBronze Oathが膝をついた。</translation>
    </message>
    <message>
        <source>After_Boss5_D2</source>
        <extracomment>We did it! Pilot, we did it!</extracomment>
        <translation>やったぞ！パイロット、やったんだ！</translation>
    </message>
    <message>
        <source>After_Boss5_D3</source>
        <extracomment>Rise, champion. The crown of the arena is yours.</extracomment>
        <translation>立て、チャンピオン。アリーナの王冠はお前のものだ。</translation>
    </message>
    <message>
        <source>After_Boss5_D4</source>
        <extracomment>I am going to frame this moment. Next to the first bolt we ever fitted.</extracomment>
        <translation>この瞬間を額に入れて飾るぞ。俺たちが最初に締めたボルトの隣にな。</translation>
    </message>
    <message>
        <source>After_Boss5_D5</source>
        <extracomment>Know this: a champion is hunted by every pilot who climbs.</extracomment>
        <translation>覚えておけ。チャンピオンは、登ってくるすべてのパイロットに狙われる。</translation>
    </message>
    <message>
        <source>After_Boss5_D6</source>
        <extracomment>Let them climb. We will be waiting.</extracomment>
        <translation>登らせておけばいい。待っててやるさ。</translation>
    </message>
    <message>
        <source>After_Boss5_D7</source>
        <extracomment>Then start again, champion, and climb once more. The arena remembers those who do.</extracomment>
        <translation>ならば一からやり直し、もう一度登れ、チャンピオン。そうする者を、アリーナは忘れない。</translation>
    </message>
    <message>
        <source>Intro_D0</source>
        <extracomment>The champion of the arena. It still sounds strange, does it not?</extracomment>
        <translation>アリーナのチャンピオン。まだ変な感じがするだろ？</translation>
    </message>
    <message>
        <source>Intro_D1</source>
        <extracomment>The league wants you back on the ladder, to prove it was no fluke.</extracomment>
        <translation>リーグはお前にまたラダーを登ってほしいってさ。まぐれじゃないって証明するために。</translation>
    </message>
    <message>
        <source>Intro_D2</source>
        <extracomment>Start from the first tier again and the bosses will come back stronger.</extracomment>
        <translation>もう一度最初のティアから始めれば、ボスたちはもっと強くなって戻ってくる。</translation>
    </message>
    <message>
        <source>Intro_D3</source>
        <extracomment>Every time you climb, you bring more mastery with you.</extracomment>
        <translation>登るたびに、もっとマスタリーを身につけていけるぞ。</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D0</source>
        <extracomment>Did you see the board? Your name is at the top, in bronze.</extracomment>
        <translation>ランキング表を見たか？お前の名前が一番上に、ブロンズで刻まれてる。</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D1</source>
        <extracomment>Enjoy it. Crowns rust when they sit still.</extracomment>
        <translation>楽しむがいい。王冠はじっとしていると錆びる。</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D2</source>
        <extracomment>Was that the Regent? Is he following us?</extracomment>
        <translation>今のはThe Regentか？俺たちをつけてるのか？</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D3</source>
        <extracomment>I will be watching the next climb, champion.</extracomment>
        <translation>次の登頂、見届けさせてもらうぞ、チャンピオン。</translation>
    </message>
    <message>
        <source>BotAnnounce_D0</source>
        <extracomment>News from the league: new challengers are building robots as we speak.</extracomment>
        <translation>リーグからの知らせだ。新しい挑戦者たちが今まさにロボットを組み立ててる。</translation>
    </message>
    <message>
        <source>BotAnnounce_D1</source>
        <extracomment>Keep the garage busy, pilot. The arena never sleeps.</extracomment>
        <translation>ガレージを休ませるなよ、パイロット。アリーナは眠らない。</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>ボス戦</translation>
    </message>
    <message>
        <source>Bosses hit hard. Give all three of your robots a core and a weapon before you take one on.</source>
        <translation>ボスの攻撃は強烈です。挑む前に、3体すべてのロボットにコアと武器を付けましょう。</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>まだです</translation>
    </message>
    <message>
        <source>Fight anyway</source>
        <translation>それでも戦う</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>1,300 gems</source>
        <translation>1,300ジェム</translation>
    </message>
    <message>
        <source>10,000 gems and a Legendary crate</source>
        <translation>10,000ジェムとレジェンドクレート</translation>
    </message>
    <message>
        <source>10,000 gems</source>
        <translation>10,000ジェム</translation>
    </message>
    <message>
        <source>100 gems</source>
        <translation>100ジェム</translation>
    </message>
    <message>
        <source>200 gems</source>
        <translation>200ジェム</translation>
    </message>
    <message>
        <source>25,000 gems</source>
        <translation>25,000ジェム</translation>
    </message>
    <message>
        <source>3,000 gems</source>
        <translation>3,000ジェム</translation>
    </message>
    <message>
        <source>500 gems and a Legendary crate</source>
        <translation>500ジェムとレジェンドクレート</translation>
    </message>
    <message>
        <source>500 gems</source>
        <translation>500ジェム</translation>
    </message>
    <message>
        <source>700 gems, special price</source>
        <translation>700ジェム、特別価格</translation>
    </message>
    <message>
        <source>A boiler that snorts when it sees red.</source>
        <translation>カッとなると鼻息を荒げるボイラー。</translation>
    </message>
    <message>
        <source>A calm, lean reactor that serves no master and wastes nothing.</source>
        <translation>誰にも仕えず、何も無駄にしない、静かで無駄のないリアクター。</translation>
    </message>
    <message>
        <source>A cockpit canopy, shaped to get there first.</source>
        <translation>一番乗りのために形作られたコックピットキャノピー。</translation>
    </message>
    <message>
        <source>A crown welded on, so that the question never comes up.</source>
        <translation>溶接された王冠。誰が王かなんて問いは出てこない。</translation>
    </message>
    <message>
        <source>A deep-sea pressure hull with the lungs to run heavy guns.</source>
        <translation>重火器を動かす肺活量を持つ、深海の耐圧殻。</translation>
    </message>
    <message>
        <source>A diesel heart that has never been switched off.</source>
        <translation>一度も止まったことのないディーゼルの心臓。</translation>
    </message>
    <message>
        <source>A diving bell full of batteries. It can run the greediest guns.</source>
        <translation>バッテリーを詰め込んだ潜水鐘。最も燃費の悪い砲も動かせる。</translation>
    </message>
    <message>
        <source>A driver&apos;s cab with a roll cage. It knows one move: forward.</source>
        <translation>ロールケージ付きの運転台。知っている動きはひとつ：前進。</translation>
    </message>
    <message>
        <source>A drum of concrete on a stick. Uses little power and sends foes a long way.</source>
        <translation>棒の先にコンクリートのドラム。消費電力は少なく、敵を遠くまで吹っ飛ばす。</translation>
    </message>
    <message>
        <source>A duellist&apos;s wrists: as tough as a trooper&apos;s and easier on the core.</source>
        <translation>決闘者の手首。兵士並みに頑丈で、コアにも優しい。</translation>
    </message>
    <message>
        <source>A frozen ram for the shoulder. Boost into a foe and end the conversation.</source>
        <translation>肩に付ける凍った破城槌。ブーストで突っ込み、話を終わらせろ。</translation>
    </message>
    <message>
        <source>A furnace door with a handle. Shoves attackers off and sets them alight.</source>
        <translation>取っ手付きの炉の扉。攻撃してくる敵を押し返し、火をつける。</translation>
    </message>
    <message>
        <source>A huge level sweep that clears the floor in front of you.</source>
        <translation>目の前の床を一掃する、巨大な水平斬り。</translation>
    </message>
    <message>
        <source>A hunter&apos;s eye that holds three attacks in mind at once.</source>
        <translation>3つの攻撃を同時に見据える狩人の目。</translation>
    </message>
    <message>
        <source>A jet engine held the wrong way round. Scorches the foe and kicks you out of reach.</source>
        <translation>逆向きに構えたジェットエンジン。敵を焦がし、自分は射程外へ飛び退く。</translation>
    </message>
    <message>
        <source>A jet turbine, with a trooper&apos;s armour at a third of the weight.</source>
        <translation>ジェットタービン。兵士並みの装甲を3分の1の重さで。</translation>
    </message>
    <message>
        <source>A lacquered shell over a champion&apos;s reactor.</source>
        <translation>チャンピオン級リアクターを包む漆塗りのシェル。</translation>
    </message>
    <message>
        <source>A lightning bolt that was talked into holding still.</source>
        <translation>説得されてじっとしている稲妻。</translation>
    </message>
    <message>
        <source>A lightning rod that gives instead of takes.</source>
        <translation>奪うのではなく与える避雷針。</translation>
    </message>
    <message>
        <source>A lobbed flask of coolant. Hard to land, and a hard frost when it does.</source>
        <translation>放り投げる冷却液のフラスコ。当てるのは難しいが、当たれば強烈な凍結。</translation>
    </message>
    <message>
        <source>A long cold point that slows whatever it keeps at bay.</source>
        <translation>長く冷たい穂先。間合いに入れたものを鈍らせる。</translation>
    </message>
    <message>
        <source>A long-distance heart that keeps a full pack of weapons fed.</source>
        <translation>武器をフル装備しても支える、長距離向けの心臓。</translation>
    </message>
    <message>
        <source>A pillbox with a slit to look through. There is room inside for only one idea.</source>
        <translation>覗き窓付きのトーチカ。中にはひとつの考えしか入らない。</translation>
    </message>
    <message>
        <source>A quick hooked blade for clearing undergrowth, or elbows.</source>
        <translation>下草でも肘でも刈り払う、素早い鉤刃。</translation>
    </message>
    <message>
        <source>A racing cell in a thin shell. Do not get hit.</source>
        <translation>薄いシェルに収めたレース用セル。攻撃は食らうな。</translation>
    </message>
    <message>
        <source>A rangefinder turret that misses nothing above the horizon.</source>
        <translation>地平線より上は何ひとつ見逃さない測距儀タレット。</translation>
    </message>
    <message>
        <source>A ring of blades that runs red hot and leaves its sparks behind.</source>
        <translation>赤熱して回り、火花を残していくブレードの輪。</translation>
    </message>
    <message>
        <source>A robot can fight without legs, but not with dignity.</source>
        <translation>脚がなくてもロボットは戦える。だが威厳はない。</translation>
    </message>
    <message>
        <source>A robot without a chip just stands there, holding its weapons.</source>
        <translation>チップのないロボットは、武器を持って突っ立っているだけ。</translation>
    </message>
    <message>
        <source>A royal salute, fired flat and straight at the guest.</source>
        <translation>客人へ水平にまっすぐ放たれる、王の祝砲。</translation>
    </message>
    <message>
        <source>A scrapyard shredder with the guards taken off.</source>
        <translation>安全カバーを外したスクラップ場のシュレッダー。</translation>
    </message>
    <message>
        <source>A slab of plate that barges brawlers back to where your guns like them.</source>
        <translation>殴りかかる敵を、砲の得意な距離まで押し戻す装甲板。</translation>
    </message>
    <message>
        <source>A small sun behind gilded ribs: great power, little weight.</source>
        <translation>金色の肋骨の奥に小さな太陽。高出力で軽量。</translation>
    </message>
    <message>
        <source>A steady stride that spare parts fit in any town.</source>
        <translation>どの町でも予備パーツが手に入る、安定した足取り。</translation>
    </message>
    <message>
        <source>A straight jab with the left. Put your best weapon in that hand.</source>
        <translation>左のストレートジャブ。その手には最高の武器を。</translation>
    </message>
    <message>
        <source>A straight jab with the right. Simple, and cheap to run.</source>
        <translation>右のストレートジャブ。シンプルで低燃費。</translation>
    </message>
    <message>
        <source>A thin, quick bolt that crosses the arena before a foe can step aside.</source>
        <translation>敵がよける前にアリーナを横切る、細く速いビーム。</translation>
    </message>
    <message>
        <source>A throne on treads. It does not step back.</source>
        <translation>キャタピラ付きの玉座。決して退かない。</translation>
    </message>
    <message>
        <source>A throwing star too good to throw. Nothing else spins up so fast.</source>
        <translation>投げるには惜しい手裏剣。これほど速く回転が上がるものはない。</translation>
    </message>
    <message>
        <source>A wall of bass at arm&apos;s length. Throws light robots clean across the floor.</source>
        <translation>腕の届く距離に低音の壁。軽いロボットを床の端まで吹き飛ばす。</translation>
    </message>
    <message>
        <source>A wide swing from the side that finds its way round a guard.</source>
        <translation>横からの大振り。ガードの脇をすり抜ける。</translation>
    </message>
    <message>
        <source>A wilder, tilting spin that brings every weapon round at full speed.</source>
        <translation>傾きながら荒々しく回転し、すべての武器を全速で振り回す。</translation>
    </message>
    <message>
        <source>A wrestler&apos;s stance: it is the other robot that goes flying.</source>
        <translation>レスラーの構え。吹っ飛ぶのは相手のほうだ。</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>アフターバーナー</translation>
    </message>
    <message>
        <source>An edge of pale light, and the champion&apos;s prize. Bring a big core.</source>
        <translation>青白い光の刃、チャンピオンの戦利品。大きなコアを用意しよう。</translation>
    </message>
    <message>
        <source>An even drumbeat of plasma that never lets a foe settle.</source>
        <translation>敵に息をつかせない、一定のリズムで刻むプラズマの連打。</translation>
    </message>
    <message>
        <source>Ancient Hammer</source>
        <translation>古代のハンマー</translation>
    </message>
    <message>
        <source>Arena Legend</source>
        <translation>アリーナの伝説</translation>
    </message>
    <message>
        <source>Arena Sword</source>
        <translation>アリーナ剣</translation>
    </message>
    <message>
        <source>Armed and Ready</source>
        <translation>戦闘準備完了</translation>
    </message>
    <message>
        <source>Armless Wonder</source>
        <translation>腕なしの奇跡</translation>
    </message>
    <message>
        <source>Army treads: a fortress that can, in time, be somewhere else.</source>
        <translation>軍用キャタピラ。時間をかければ移動もできる要塞。</translation>
    </message>
    <message>
        <source>Balanced, dependable and polished every morning.</source>
        <translation>バランスが良く、頼もしく、毎朝磨かれている。</translation>
    </message>
    <message>
        <source>Bare Fist</source>
        <translation>素手</translation>
    </message>
    <message>
        <source>Barrage Rack</source>
        <translation>弾幕ラック</translation>
    </message>
    <message>
        <source>Barrel Hammer</source>
        <translation>バレルハンマー</translation>
    </message>
    <message>
        <source>Beached</source>
        <translation>座礁</translation>
    </message>
    <message>
        <source>Beat story boss 555</source>
        <translation>ストーリーボス555を倒す</translation>
    </message>
    <message>
        <source>Big Haul</source>
        <translation>大漁</translation>
    </message>
    <message>
        <source>Big eyes, busy antennae and a surprisingly hard skull for its weight.</source>
        <translation>大きな目、忙しいアンテナ、そして重さの割に驚くほど硬い頭蓋。</translation>
    </message>
    <message>
        <source>Bites again and again for as long as you keep it pressed against someone.</source>
        <translation>相手に押し当てている限り、何度でも噛みつく。</translation>
    </message>
    <message>
        <source>Blade Breaker</source>
        <translation>ブレードブレイカー</translation>
    </message>
    <message>
        <source>Blasts flame fore and aft. There is no safe side of you.</source>
        <translation>前後に炎を噴く。どこから近づいても安全ではない。</translation>
    </message>
    <message>
        <source>Blaze Axe</source>
        <translation>ブレイズアックス</translation>
    </message>
    <message>
        <source>Blitz Arms</source>
        <translation>ブリッツ アーム</translation>
    </message>
    <message>
        <source>Blitz Core</source>
        <translation>ブリッツ コア</translation>
    </message>
    <message>
        <source>Blitz Head</source>
        <translation>ブリッツ ヘッド</translation>
    </message>
    <message>
        <source>Blitz Legs</source>
        <translation>ブリッツ レッグ</translation>
    </message>
    <message>
        <source>Blizzard Disc</source>
        <translation>ブリザードディスク</translation>
    </message>
    <message>
        <source>Boost 1,000 times.</source>
        <translation>1,000回ブーストする。</translation>
    </message>
    <message>
        <source>Boost 100 times.</source>
        <translation>100回ブーストする。</translation>
    </message>
    <message>
        <source>Boost 5,000 times.</source>
        <translation>5,000回ブーストする。</translation>
    </message>
    <message>
        <source>Born Again</source>
        <translation>生まれ変わり</translation>
    </message>
    <message>
        <source>Borrowed from a building site. Cheap to run, and it hurts even on a lazy swing.</source>
        <translation>工事現場からの借り物。燃費が良く、適当に振っても痛い。</translation>
    </message>
    <message>
        <source>Both fists at once, for robots with two weapons worth swinging.</source>
        <translation>両の拳を同時に。振るう価値のある武器を2つ持つロボット向け。</translation>
    </message>
    <message>
        <source>Broad flippers of blubbery plate that shrug off blows.</source>
        <translation>攻撃を受け流す、脂肪のような装甲の幅広いヒレ。</translation>
    </message>
    <message>
        <source>Bronze Oath Arms</source>
        <translation>Bronze Oath アーム</translation>
    </message>
    <message>
        <source>Bronze Oath Core</source>
        <translation>Bronze Oath コア</translation>
    </message>
    <message>
        <source>Bronze Oath Head</source>
        <translation>Bronze Oath ヘッド</translation>
    </message>
    <message>
        <source>Bronze Oath Treads</source>
        <translation>Bronze Oath キャタピラ</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Bubble Shield</source>
        <translation>バブルシールド</translation>
    </message>
    <message>
        <source>Built to clear the sky of drones. Robots are much easier to hit.</source>
        <translation>ドローンを空から一掃するために作られた。ロボットはずっと当てやすい。</translation>
    </message>
    <message>
        <source>Built to ram pack ice. Robots are softer.</source>
        <translation>流氷に体当たりするために作られた。ロボットのほうが柔らかい。</translation>
    </message>
    <message>
        <source>Bunker Arms</source>
        <translation>バンカー アーム</translation>
    </message>
    <message>
        <source>Bunker Core</source>
        <translation>バンカー コア</translation>
    </message>
    <message>
        <source>Bunker Head</source>
        <translation>バンカー ヘッド</translation>
    </message>
    <message>
        <source>Bunker Legs</source>
        <translation>バンカー レッグ</translation>
    </message>
    <message>
        <source>Burns on the way out and again on the way back.</source>
        <translation>行きで焼き、帰りでまた焼く。</translation>
    </message>
    <message>
        <source>Buy 555 or more special parts from the underground vendor</source>
        <translation>アンダーグラウンドの商人から特別なパーツを555個以上買う</translation>
    </message>
    <message>
        <source>Buzz Disc</source>
        <translation>バズディスク</translation>
    </message>
    <message>
        <source>By all calculations these should not get off the ground. They do.</source>
        <translation>どう計算しても飛べるはずがない。なのに飛ぶ。</translation>
    </message>
    <message>
        <source>Cannot be found</source>
        <translation>入手不可</translation>
    </message>
    <message>
        <source>Chill Missile</source>
        <translation>チルミサイル</translation>
    </message>
    <message>
        <source>Cinder Twin Axe</source>
        <translation>シンダー双斧</translation>
    </message>
    <message>
        <source>Climb your first championship rank.</source>
        <translation>チャンピオンシップで初めてランクアップする。</translation>
    </message>
    <message>
        <source>Clipped Wings</source>
        <translation>もがれた翼</translation>
    </message>
    <message>
        <source>Cold Shoulder</source>
        <translation>冷たい肩</translation>
    </message>
    <message>
        <source>Collect 1,000 parts.</source>
        <translation>パーツを1,000個集める。</translation>
    </message>
    <message>
        <source>Collect 300 parts.</source>
        <translation>パーツを300個集める。</translation>
    </message>
    <message>
        <source>Collect 50 parts.</source>
        <translation>パーツを50個集める。</translation>
    </message>
    <message>
        <source>Comes with the Bronze Oath pack</source>
        <translation>Bronze Oathパックに付属</translation>
    </message>
    <message>
        <source>Comes with the Sky Warden pack</source>
        <translation>Sky Wardenパックに付属</translation>
    </message>
    <message>
        <source>Contender</source>
        <translation>挑戦者</translation>
    </message>
    <message>
        <source>Crescent Claw</source>
        <translation>クレセントクロー</translation>
    </message>
    <message>
        <source>Crescent Machete</source>
        <translation>クレセントマチェーテ</translation>
    </message>
    <message>
        <source>Crimson Wheel</source>
        <translation>クリムゾンホイール</translation>
    </message>
    <message>
        <source>Crowd Favourite</source>
        <translation>観客のお気に入り</translation>
    </message>
    <message>
        <source>Cryoblaster</source>
        <translation>クライオブラスター</translation>
    </message>
    <message>
        <source>Curved talons that weigh next to nothing and strike as often as you can swing.</source>
        <translation>ほぼ重さのない曲がった鉤爪。振るうたびに何度でも切り裂く。</translation>
    </message>
    <message>
        <source>Cyclops Arms</source>
        <translation>サイクロプス アーム</translation>
    </message>
    <message>
        <source>Cyclops Core</source>
        <translation>サイクロプス コア</translation>
    </message>
    <message>
        <source>Cyclops Head</source>
        <translation>サイクロプス ヘッド</translation>
    </message>
    <message>
        <source>Cyclops Legs</source>
        <translation>サイクロプス レッグ</translation>
    </message>
    <message>
        <source>Deadly at the tip of a fast swing, a butter knife at rest. Pair it with a quick chip.</source>
        <translation>速く振れば切っ先は必殺、止まればバターナイフ。速いチップと組み合わせよう。</translation>
    </message>
    <message>
        <source>Defanged</source>
        <translation>牙を抜かれて</translation>
    </message>
    <message>
        <source>Defeat Bumblebee in the story.</source>
        <translation>ストーリーでBumblebeeを倒す。</translation>
    </message>
    <message>
        <source>Defeat Garuda in the story.</source>
        <translation>ストーリーでGarudaを倒す。</translation>
    </message>
    <message>
        <source>Defeat Orca in the story.</source>
        <translation>ストーリーでOrcaを倒す。</translation>
    </message>
    <message>
        <source>Defeat Ronin in the story.</source>
        <translation>ストーリーでRoninを倒す。</translation>
    </message>
    <message>
        <source>Defeat Viper in the story.</source>
        <translation>ストーリーでViperを倒す。</translation>
    </message>
    <message>
        <source>Defeat the Champion and take the title.</source>
        <translation>チャンピオンを倒して王座を奪え。</translation>
    </message>
    <message>
        <source>Defend an underground title 555 times</source>
        <translation>アンダーグラウンドのタイトルを555回防衛する</translation>
    </message>
    <message>
        <source>Dingo Arms</source>
        <translation>ディンゴ アーム</translation>
    </message>
    <message>
        <source>Dingo Core</source>
        <translation>ディンゴ コア</translation>
    </message>
    <message>
        <source>Dingo Head</source>
        <translation>ディンゴ ヘッド</translation>
    </message>
    <message>
        <source>Dingo Legs</source>
        <translation>ディンゴ レッグ</translation>
    </message>
    <message>
        <source>Dozer Arms</source>
        <translation>ドーザー アーム</translation>
    </message>
    <message>
        <source>Dozer Core</source>
        <translation>ドーザー コア</translation>
    </message>
    <message>
        <source>Dozer Head</source>
        <translation>ドーザー ヘッド</translation>
    </message>
    <message>
        <source>Dozer Treads</source>
        <translation>ドーザー キャタピラ</translation>
    </message>
    <message>
        <source>Draws a line of fire, and the line stays.</source>
        <translation>炎の線を引く。その線は消えない。</translation>
    </message>
    <message>
        <source>Draws back overhead and casts the weapon down on the foe.</source>
        <translation>頭上に振りかぶり、武器を敵に叩きつける。</translation>
    </message>
    <message>
        <source>Dual Missile</source>
        <translation>デュアルミサイル</translation>
    </message>
    <message>
        <source>Dug up from under the first arena. Nobody knows what used to carry it.</source>
        <translation>最初のアリーナの地下から掘り出された。かつて何が担いでいたのか誰も知らない。</translation>
    </message>
    <message>
        <source>Each forearm is a sandbag&apos;s worth of plate, and the core pays for it.</source>
        <translation>前腕ひとつが土のう一袋分の装甲。その代償はコアが払う。</translation>
    </message>
    <message>
        <source>Each hit leaves a little more frost in the joints. Keep them coming.</source>
        <translation>当てるたびに関節に霜が溜まっていく。どんどん当てろ。</translation>
    </message>
    <message>
        <source>Ember Katana</source>
        <translation>エンバー刀</translation>
    </message>
    <message>
        <source>Ember Missile</source>
        <translation>エンバーミサイル</translation>
    </message>
    <message>
        <source>Ember Shield</source>
        <translation>エンバーシールド</translation>
    </message>
    <message>
        <source>Enormous power from no source anyone has found. It breaks like glass.</source>
        <translation>誰も突き止めていない源からの莫大な出力。ガラスのように割れる。</translation>
    </message>
    <message>
        <source>Every tooth is live. Hold it on target and watch the charge build.</source>
        <translation>歯の一本一本が通電中。当て続ければチャージが溜まる。</translation>
    </message>
    <message>
        <source>Fans the left arm across the front and leaves the right free to shoot.</source>
        <translation>左腕を前に払い、右腕は射撃のために空けておく。</translation>
    </message>
    <message>
        <source>Feather Blade</source>
        <translation>フェザーブレード</translation>
    </message>
    <message>
        <source>Feathered alloy, as strong as steel at half the weight, and hungry.</source>
        <translation>鋼の強さを半分の重さで持つ羽毛状の合金。ただし大食い。</translation>
    </message>
    <message>
        <source>Featherweight</source>
        <translation>フェザー級</translation>
    </message>
    <message>
        <source>Finish the training and send your first robot into the arena.</source>
        <translation>訓練を終え、最初のロボットをアリーナへ送り出す。</translation>
    </message>
    <message>
        <source>Fire Rocket</source>
        <translation>ファイアロケット</translation>
    </message>
    <message>
        <source>First the flash, then the bang, then the long lie down.</source>
        <translation>まず閃光、次に爆音、そして長い昼寝。</translation>
    </message>
    <message>
        <source>First to the fight, and first out of it when something lands.</source>
        <translation>真っ先に戦いへ、何か落ちてきたら真っ先に退避。</translation>
    </message>
    <message>
        <source>Flamethrower</source>
        <translation>火炎放射器</translation>
    </message>
    <message>
        <source>Flanged, ugly and very hard to argue with.</source>
        <translation>フランジ付きで不格好、そして反論しがたい。</translation>
    </message>
    <message>
        <source>Forecast for the far side of the arena: hail, the size of engine blocks.</source>
        <translation>アリーナの向こう側の予報：エンジンブロック大のひょう。</translation>
    </message>
    <message>
        <source>Forgehand</source>
        <translation>フォージハンド</translation>
    </message>
    <message>
        <source>Found in crates from the start</source>
        <translation>最初からクレートで入手可能</translation>
    </message>
    <message>
        <source>Free, always loaded and better than nothing. Only just.</source>
        <translation>無料、いつでも装填済み、何もないよりはまし。かろうじて。</translation>
    </message>
    <message>
        <source>Freeze Bomb</source>
        <translation>フリーズボム</translation>
    </message>
    <message>
        <source>Frost Twin Spear</source>
        <translation>フロスト双槍</translation>
    </message>
    <message>
        <source>Furnace Broadsword</source>
        <translation>ファーネスブロードソード</translation>
    </message>
    <message>
        <source>Fuse parts 1,000 times.</source>
        <translation>パーツを1,000回合成する。</translation>
    </message>
    <message>
        <source>Fuse parts 300 times.</source>
        <translation>パーツを300回合成する。</translation>
    </message>
    <message>
        <source>Fuse parts 50 times.</source>
        <translation>パーツを50回合成する。</translation>
    </message>
    <message>
        <source>Fusion Master</source>
        <translation>合成マスター</translation>
    </message>
    <message>
        <source>Garuda Arms</source>
        <translation>Garuda アーム</translation>
    </message>
    <message>
        <source>Garuda Core</source>
        <translation>Garuda コア</translation>
    </message>
    <message>
        <source>Garuda Head</source>
        <translation>Garuda ヘッド</translation>
    </message>
    <message>
        <source>Garuda Legs</source>
        <translation>Garuda レッグ</translation>
    </message>
    <message>
        <source>Gatling Gun</source>
        <translation>ガトリングガン</translation>
    </message>
    <message>
        <source>Gauntlets that take a king&apos;s share of the power and earn it.</source>
        <translation>王の取り分ほどの電力を食い、それに見合う働きをするガントレット。</translation>
    </message>
    <message>
        <source>Giga Blade</source>
        <translation>ギガブレード</translation>
    </message>
    <message>
        <source>Giga Cannon</source>
        <translation>ギガキャノン</translation>
    </message>
    <message>
        <source>Glacier Broadsword</source>
        <translation>グレイシャーブロードソード</translation>
    </message>
    <message>
        <source>Good at nothing in particular and bad at nothing at all.</source>
        <translation>これといった長所はないが、短所もまったくない。</translation>
    </message>
    <message>
        <source>Graceful in the water. On land, simply very hard to move.</source>
        <translation>水中では優雅。陸ではただひたすら動かしにくい。</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>グランドマスター</translation>
    </message>
    <message>
        <source>Great Cleaver</source>
        <translation>グレートクリーバー</translation>
    </message>
    <message>
        <source>Ground from a bulldozer blade. Slow to come round, hard to ignore.</source>
        <translation>ブルドーザーの排土板から削り出した。振りは遅いが、無視できない。</translation>
    </message>
    <message>
        <source>Gun cradles that take any recoil without a tremor.</source>
        <translation>どんな反動も震えひとつなく受け止める砲架。</translation>
    </message>
    <message>
        <source>Hail Mortar</source>
        <translation>ヘイルモーター</translation>
    </message>
    <message>
        <source>Hardly any armour, but quick enough to juggle three attack chips.</source>
        <translation>装甲はほぼないが、攻撃チップ3枚を操れるほど素早い。</translation>
    </message>
    <message>
        <source>Heat Knife</source>
        <translation>ヒートナイフ</translation>
    </message>
    <message>
        <source>Holds both arms level and steady. Made for guns, wasted on swords.</source>
        <translation>両腕を水平にぴたりと保つ。銃向けで、剣にはもったいない。</translation>
    </message>
    <message>
        <source>Hollow struts that leave nearly all the power for the weapons.</source>
        <translation>中空の支柱。電力のほぼすべてを武器に回せる。</translation>
    </message>
    <message>
        <source>Honeybee Arms</source>
        <translation>ハニービー アーム</translation>
    </message>
    <message>
        <source>Honeybee Core</source>
        <translation>ハニービー コア</translation>
    </message>
    <message>
        <source>Honeybee Head</source>
        <translation>ハニービー ヘッド</translation>
    </message>
    <message>
        <source>Honeybee Legs</source>
        <translation>ハニービー レッグ</translation>
    </message>
    <message>
        <source>Hornet Pod</source>
        <translation>ホーネットポッド</translation>
    </message>
    <message>
        <source>Hot Streak</source>
        <translation>絶好調</translation>
    </message>
    <message>
        <source>Hoverbot</source>
        <translation>ホバーボット</translation>
    </message>
    <message>
        <source>Hydraulic rams rated for bedrock.</source>
        <translation>岩盤向けの油圧シリンダー。</translation>
    </message>
    <message>
        <source>Ice Pike</source>
        <translation>アイスパイク</translation>
    </message>
    <message>
        <source>Inferno Booster</source>
        <translation>インフェルノブースター</translation>
    </message>
    <message>
        <source>Instant crates and a Legendary crate</source>
        <translation>即開封クレートとレジェンドクレート</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>即開封クレート</translation>
    </message>
    <message>
        <source>Instant crates, half price</source>
        <translation>即開封クレート、半額</translation>
    </message>
    <message>
        <source>Iron hooves that carry a heavy load on little power.</source>
        <translation>少ない電力で重い荷を運ぶ鉄の蹄。</translation>
    </message>
    <message>
        <source>It has no knockback at all, so the target stays right where the drill wants it.</source>
        <translation>ノックバックがまったくないので、標的はドリルの思うつぼに留まる。</translation>
    </message>
    <message>
        <source>It hums with far more power than so small a body should hold.</source>
        <translation>こんな小さな体には収まらないほどの電力でうなっている。</translation>
    </message>
    <message>
        <source>Jet Burner</source>
        <translation>ジェットバーナー</translation>
    </message>
    <message>
        <source>Junkyard King</source>
        <translation>スクラップ王</translation>
    </message>
    <message>
        <source>Kabuto Arms</source>
        <translation>カブト アーム</translation>
    </message>
    <message>
        <source>Kabuto Core</source>
        <translation>カブト コア</translation>
    </message>
    <message>
        <source>Kabuto Head</source>
        <translation>カブト ヘッド</translation>
    </message>
    <message>
        <source>Kabuto Legs</source>
        <translation>カブト レッグ</translation>
    </message>
    <message>
        <source>Katana</source>
        <translation>刀</translation>
    </message>
    <message>
        <source>Kickstart Career</source>
        <translation>キャリアの幕開け</translation>
    </message>
    <message>
        <source>Knight&apos;s Shield</source>
        <translation>ナイトシールド</translation>
    </message>
    <message>
        <source>Knight&apos;s Sword</source>
        <translation>ナイトソード</translation>
    </message>
    <message>
        <source>Layered like a beetle&apos;s wing case, and about as easy to open.</source>
        <translation>甲虫の前羽のように重なった装甲。開けるのもそれくらい難しい。</translation>
    </message>
    <message>
        <source>Lead boots that ask for very little.</source>
        <translation>ほとんど何も求めない鉛のブーツ。</translation>
    </message>
    <message>
        <source>Lean muscle under a thick grey coat of plate.</source>
        <translation>分厚い灰色の装甲の下に、引き締まった筋肉。</translation>
    </message>
    <message>
        <source>Left the forge years ago and still has not cooled.</source>
        <translation>何年も前に鍛冶場を出たのに、まだ冷めていない。</translation>
    </message>
    <message>
        <source>Left, right, left, right. Weapons that recover quickly keep the beat.</source>
        <translation>左、右、左、右。立ち直りの速い武器ならリズムに乗れる。</translation>
    </message>
    <message>
        <source>Less a sword than a sharpened bridge. Only great champions get to lift it.</source>
        <translation>剣というより研いだ橋。持ち上げられるのは偉大なチャンピオンだけ。</translation>
    </message>
    <message>
        <source>Liftoff</source>
        <translation>リフトオフ</translation>
    </message>
    <message>
        <source>Light missiles with a hot filling. They top up a fire from any distance.</source>
        <translation>熱い中身の軽量ミサイル。どこからでも火に油を注ぐ。</translation>
    </message>
    <message>
        <source>Light, honest steel that keeps getting better as it levels.</source>
        <translation>軽くて素直な鋼。レベルが上がるほど良くなる。</translation>
    </message>
    <message>
        <source>Lion Shield</source>
        <translation>ライオンシールド</translation>
    </message>
    <message>
        <source>Lobs a heavy shell at anyone who keeps their distance. Sails over those who don&apos;t.</source>
        <translation>距離を取る相手に重い砲弾を放り込む。近づく相手は飛び越えていく。</translation>
    </message>
    <message>
        <source>Made for putting fires out, then badly misunderstood.</source>
        <translation>消火用に作られ、その後ひどく誤解された。</translation>
    </message>
    <message>
        <source>Made to tear up old roads. Heavy enough to grind without a swing.</source>
        <translation>古い道路を剥がすために作られた。振らなくても削れるほど重い。</translation>
    </message>
    <message>
        <source>Magnetic Coil</source>
        <translation>マグネティックコイル</translation>
    </message>
    <message>
        <source>Mauler Mace</source>
        <translation>モーラーメイス</translation>
    </message>
    <message>
        <source>Megavolt Beam</source>
        <translation>メガボルトビーム</translation>
    </message>
    <message>
        <source>Meltdown</source>
        <translation>メルトダウン</translation>
    </message>
    <message>
        <source>Mining Drill</source>
        <translation>採掘ドリル</translation>
    </message>
    <message>
        <source>Minotaur Arms</source>
        <translation>ミノタウロス アーム</translation>
    </message>
    <message>
        <source>Minotaur Core</source>
        <translation>ミノタウロス コア</translation>
    </message>
    <message>
        <source>Minotaur Head</source>
        <translation>ミノタウロス ヘッド</translation>
    </message>
    <message>
        <source>Minotaur Legs</source>
        <translation>ミノタウロス レッグ</translation>
    </message>
    <message>
        <source>Moonlight Blade</source>
        <translation>ムーンライトブレード</translation>
    </message>
    <message>
        <source>More afterburner than leg.</source>
        <translation>脚というよりアフターバーナー。</translation>
    </message>
    <message>
        <source>Morning Star</source>
        <translation>モーニングスター</translation>
    </message>
    <message>
        <source>Mortar</source>
        <translation>迫撃砲</translation>
    </message>
    <message>
        <source>Mostly horn and bone, with one thought in the middle.</source>
        <translation>ほぼ角と骨、真ん中にひとつの考え。</translation>
    </message>
    <message>
        <source>Mother Lode</source>
        <translation>大鉱脈</translation>
    </message>
    <message>
        <source>New Champion</source>
        <translation>新チャンピオン</translation>
    </message>
    <message>
        <source>No Arms</source>
        <translation>腕なし</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>コアなし</translation>
    </message>
    <message>
        <source>No Head</source>
        <translation>頭部なし</translation>
    </message>
    <message>
        <source>No Legs</source>
        <translation>脚なし</translation>
    </message>
    <message>
        <source>No Thought Required</source>
        <translation>考えるな</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>広告をなくす</translation>
    </message>
    <message>
        <source>Nothing runs without a core.</source>
        <translation>コアがなければ何も動かない。</translation>
    </message>
    <message>
        <source>Oath Arc Missile</source>
        <translation>Oathアークミサイル</translation>
    </message>
    <message>
        <source>Oath Flamethrower</source>
        <translation>Oath火炎放射器</translation>
    </message>
    <message>
        <source>Oath Missile Cannon</source>
        <translation>Oathミサイルキャノン</translation>
    </message>
    <message>
        <source>Once a second, something comes off.</source>
        <translation>1秒に1回、何かが吹っ飛ぶ。</translation>
    </message>
    <message>
        <source>One fast diagonal cut. The lighter the blade, the better it goes.</source>
        <translation>素早い袈裟斬り一閃。刃が軽いほど冴える。</translation>
    </message>
    <message>
        <source>One fat rocket at a time. Both robots feel it.</source>
        <translation>太いロケットを一発ずつ。両方のロボットが思い知る。</translation>
    </message>
    <message>
        <source>One porthole, one plan, and glass a hand thick.</source>
        <translation>舷窓ひとつ、作戦ひとつ、ガラスは手のひらの厚さ。</translation>
    </message>
    <message>
        <source>One side dents, the other punctures. Swing first and choose later.</source>
        <translation>片側はへこませ、片側は貫く。まず振って、後で選べ。</translation>
    </message>
    <message>
        <source>Open a Super crate.</source>
        <translation>スーパークレートを開ける。</translation>
    </message>
    <message>
        <source>Open a giant Legendary crate.</source>
        <translation>特大レジェンドクレートを開ける。</translation>
    </message>
    <message>
        <source>Open a giant Super crate.</source>
        <translation>超特大クレートを開ける。</translation>
    </message>
    <message>
        <source>Opens both arms wide and snaps them shut on whatever is between.</source>
        <translation>両腕を大きく広げ、間にあるものを挟み込む。</translation>
    </message>
    <message>
        <source>Orca Arms</source>
        <translation>Orca アーム</translation>
    </message>
    <message>
        <source>Orca Core</source>
        <translation>Orca コア</translation>
    </message>
    <message>
        <source>Orca Head</source>
        <translation>Orca ヘッド</translation>
    </message>
    <message>
        <source>Orca Legs</source>
        <translation>Orca レッグ</translation>
    </message>
    <message>
        <source>Overpowered</source>
        <translation>圧倒的パワー</translation>
    </message>
    <message>
        <source>Parts Depot</source>
        <translation>パーツ倉庫</translation>
    </message>
    <message>
        <source>Patched together from three other heads, and it remembers all their tricks.</source>
        <translation>3つの頭部を継ぎはぎしたもの。それぞれの技をすべて覚えている。</translation>
    </message>
    <message>
        <source>Pin Laser</source>
        <translation>ピンレーザー</translation>
    </message>
    <message>
        <source>Pulse Cannon</source>
        <translation>パルスキャノン</translation>
    </message>
    <message>
        <source>Quick Work</source>
        <translation>手際よし</translation>
    </message>
    <message>
        <source>Rail Cannon</source>
        <translation>レールキャノン</translation>
    </message>
    <message>
        <source>Rains warheads on the middle distance with great ceremony.</source>
        <translation>盛大な儀式とともに中距離へ弾頭を降らせる。</translation>
    </message>
    <message>
        <source>Raises both hands high and brings them down. Made for heavy heads of steel.</source>
        <translation>両手を高く振り上げて振り下ろす。重い鋼鉄の頭向け。</translation>
    </message>
    <message>
        <source>Ravager</source>
        <translation>ラヴェジャー</translation>
    </message>
    <message>
        <source>Reach championship tier 555</source>
        <translation>チャンピオンシップのティア555に到達する</translation>
    </message>
    <message>
        <source>Reach mastery level 3.</source>
        <translation>マスタリーレベル3に到達する。</translation>
    </message>
    <message>
        <source>Reach the legend rank of the underground league</source>
        <translation>アンダーグラウンドリーグで伝説ランクに到達する</translation>
    </message>
    <message>
        <source>Reach underground league rank 555</source>
        <translation>アンダーグラウンドリーグでランク555に到達する</translation>
    </message>
    <message>
        <source>Reaches out as far as the joints allow. Keeps a foe at the end of a spear.</source>
        <translation>関節が許す限り遠くまで伸びる。敵を槍の先に留める。</translation>
    </message>
    <message>
        <source>Red Hot</source>
        <translation>真っ赤に燃えて</translation>
    </message>
    <message>
        <source>Reincarnate 555 times</source>
        <translation>555回転生する</translation>
    </message>
    <message>
        <source>Reincarnate once</source>
        <translation>1回転生する</translation>
    </message>
    <message>
        <source>Reset your progress for your first mastery level.</source>
        <translation>進行状況をリセットして、最初のマスタリーレベルを得る。</translation>
    </message>
    <message>
        <source>Retired from the arenas</source>
        <translation>アリーナから引退</translation>
    </message>
    <message>
        <source>Rocket Man</source>
        <translation>ロケットマン</translation>
    </message>
    <message>
        <source>Rocket Tube</source>
        <translation>ロケットチューブ</translation>
    </message>
    <message>
        <source>Ronin Arms</source>
        <translation>Ronin アーム</translation>
    </message>
    <message>
        <source>Ronin Core</source>
        <translation>Ronin コア</translation>
    </message>
    <message>
        <source>Ronin Head</source>
        <translation>Ronin ヘッド</translation>
    </message>
    <message>
        <source>Ronin Legs</source>
        <translation>Ronin レッグ</translation>
    </message>
    <message>
        <source>Runs on sand, spite and whatever was left in the tank.</source>
        <translation>砂と意地と、タンクに残っていた何かで動く。</translation>
    </message>
    <message>
        <source>Runs on something green that no mechanic will touch.</source>
        <translation>整備士が誰も触りたがらない緑色の何かで動く。</translation>
    </message>
    <message>
        <source>Salvage claws, heavy but made to work all day on one charge.</source>
        <translation>サルベージ用の爪。重いが、一度の充電で一日中働ける。</translation>
    </message>
    <message>
        <source>Sawdust</source>
        <translation>おがくず</translation>
    </message>
    <message>
        <source>Sawmill</source>
        <translation>製材所</translation>
    </message>
    <message>
        <source>Scaled and supple. Heavy armour at middle weight, for a price in power.</source>
        <translation>しなやかな鱗状装甲。中量級で重装甲、ただし電力を食う。</translation>
    </message>
    <message>
        <source>Scoops low with both hands and keeps the pressure on. Suits drills and saws.</source>
        <translation>両手で低くすくい上げ、圧をかけ続ける。ドリルやノコギリ向き。</translation>
    </message>
    <message>
        <source>Scrap Axe</source>
        <translation>スクラップアックス</translation>
    </message>
    <message>
        <source>Scrap Hoarder</source>
        <translation>スクラップ収集家</translation>
    </message>
    <message>
        <source>Scrap that has learned to get by on almost nothing.</source>
        <translation>ほぼ何もなしでやっていく術を覚えたスクラップ。</translation>
    </message>
    <message>
        <source>Sharp ears, sharp teeth and three ways to bring down prey.</source>
        <translation>鋭い耳、鋭い牙、そして獲物を仕留める3つの手段。</translation>
    </message>
    <message>
        <source>Shaves armour into snow and slows the owner&apos;s escape.</source>
        <translation>装甲を雪のように削り、持ち主の逃げ足を鈍らせる。</translation>
    </message>
    <message>
        <source>Shock Spike</source>
        <translation>ショックスパイク</translation>
    </message>
    <message>
        <source>Short reach, long memory: whatever it licks keeps burning.</source>
        <translation>射程は短く、記憶は長い。舐めたものは燃え続ける。</translation>
    </message>
    <message>
        <source>Shoulders made for going through a maze the short way.</source>
        <translation>迷路を最短ルートで突き抜けるための肩。</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>シュレッダー</translation>
    </message>
    <message>
        <source>Site treads. Slow as a Monday, and nothing on earth shifts them.</source>
        <translation>工事用キャタピラ。月曜日のように遅く、この世の何ものにも動かされない。</translation>
    </message>
    <message>
        <source>Six barrels and no patience. The closer you stand, the fewer it wastes.</source>
        <translation>6本の銃身に、忍耐はゼロ。近くに立つほど無駄弾が減る。</translation>
    </message>
    <message>
        <source>Sky Warden Arms</source>
        <translation>Sky Warden アーム</translation>
    </message>
    <message>
        <source>Sky Warden Core</source>
        <translation>Sky Warden コア</translation>
    </message>
    <message>
        <source>Sky Warden Head</source>
        <translation>Sky Warden ヘッド</translation>
    </message>
    <message>
        <source>Sky Warden Treads</source>
        <translation>Sky Warden キャタピラ</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>Small missiles, small appetite. A steady sting for any spare shoulder.</source>
        <translation>小型ミサイルで、燃費も控えめ。空いた肩に付ける地道な一刺し。</translation>
    </message>
    <message>
        <source>So light that it only cuts at full speed. No weapon gains more from a level.</source>
        <translation>全速でしか切れないほど軽い。レベルアップの恩恵はどの武器よりも大きい。</translation>
    </message>
    <message>
        <source>Someone looked at the wrecking ball and thought it too friendly.</source>
        <translation>鉄球はやさしすぎる、と誰かが思ったらしい。</translation>
    </message>
    <message>
        <source>Sonic Blaster</source>
        <translation>ソニックブラスター</translation>
    </message>
    <message>
        <source>Spectre Arms</source>
        <translation>スペクター アーム</translation>
    </message>
    <message>
        <source>Spectre Core</source>
        <translation>スペクター コア</translation>
    </message>
    <message>
        <source>Spectre Head</source>
        <translation>スペクター ヘッド</translation>
    </message>
    <message>
        <source>Spectre Legs</source>
        <translation>スペクター レッグ</translation>
    </message>
    <message>
        <source>Spike Ball</source>
        <translation>スパイクボール</translation>
    </message>
    <message>
        <source>Spike Roller</source>
        <translation>スパイクローラー</translation>
    </message>
    <message>
        <source>Spiked Warhammer</source>
        <translation>スパイクウォーハンマー</translation>
    </message>
    <message>
        <source>Spins the whole body with arms out, hitting in front and behind.</source>
        <translation>腕を広げて全身で回転し、前後を同時に打つ。</translation>
    </message>
    <message>
        <source>Sprays a freezing mist at close range until the other robot stops complaining.</source>
        <translation>相手のロボットが文句を言わなくなるまで、至近距離で凍てつく霧を吹きつける。</translation>
    </message>
    <message>
        <source>Sprinter Arms</source>
        <translation>スプリンター アーム</translation>
    </message>
    <message>
        <source>Sprinter Core</source>
        <translation>スプリンター コア</translation>
    </message>
    <message>
        <source>Sprinter Head</source>
        <translation>スプリンター ヘッド</translation>
    </message>
    <message>
        <source>Sprinter Legs</source>
        <translation>スプリンター レッグ</translation>
    </message>
    <message>
        <source>Standard issue: a sound helmet with room for two attack chips.</source>
        <translation>標準支給品。攻撃チップ2枚分の空きがある頑丈なヘルメット。</translation>
    </message>
    <message>
        <source>Star Blade</source>
        <translation>スターブレード</translation>
    </message>
    <message>
        <source>Storm Broadsword</source>
        <translation>ストームブロードソード</translation>
    </message>
    <message>
        <source>Super Heavyweight</source>
        <translation>超重量級</translation>
    </message>
    <message>
        <source>Super Unboxing</source>
        <translation>スーパー開封</translation>
    </message>
    <message>
        <source>Swallows shots until its field gives out. No help whatever against an axe.</source>
        <translation>フィールドが尽きるまで弾を吸い込む。斧には何の役にも立たない。</translation>
    </message>
    <message>
        <source>Swatted</source>
        <translation>叩き落とされて</translation>
    </message>
    <message>
        <source>Sweeps both arms to and fro, so there is no gap to step into.</source>
        <translation>両腕を左右に振り、入り込む隙を与えない。</translation>
    </message>
    <message>
        <source>Swept back for speed, with the fuel bill to match.</source>
        <translation>速さのための後退翼。燃料代もそれなり。</translation>
    </message>
    <message>
        <source>Sworn never to go out. It reaches further than the common kind.</source>
        <translation>決して消えないと誓った炎。普通のものより遠くまで届く。</translation>
    </message>
    <message>
        <source>Takes its time, then settles the argument. Light robots should expect to travel.</source>
        <translation>じっくり構えてから決着をつける。軽いロボットは旅に出る覚悟を。</translation>
    </message>
    <message>
        <source>Talons that barely touch the floor, as long as the core can feed them.</source>
        <translation>コアが電力を賄える限り、床にほとんど触れない鉤爪。</translation>
    </message>
    <message>
        <source>Tempest Hammer</source>
        <translation>テンペストハンマー</translation>
    </message>
    <message>
        <source>The blast is only the first half of the bill.</source>
        <translation>爆発は請求書の前半にすぎない。</translation>
    </message>
    <message>
        <source>The crest is not decoration. Foes wear its print for days.</source>
        <translation>トサカは飾りじゃない。敵は何日もその跡を残す。</translation>
    </message>
    <message>
        <source>The current jumps between its two edges, by way of whoever is in between.</source>
        <translation>2つの刃の間を電流が跳ぶ。間にいる誰かを経由して。</translation>
    </message>
    <message>
        <source>The first thing a newcomer sees underground, and often the last that day.</source>
        <translation>アンダーグラウンドで新入りが最初に見るもの。そしてその日最後に見るものになりがち。</translation>
    </message>
    <message>
        <source>The great horn has never been so much as chipped.</source>
        <translation>大きな角には、欠けひとつない。</translation>
    </message>
    <message>
        <source>The hood takes the blows while three attacks wait coiled inside.</source>
        <translation>フードが攻撃を受け止め、中では3つの攻撃がとぐろを巻いて待つ。</translation>
    </message>
    <message>
        <source>The length of a sword with the manners of a saw.</source>
        <translation>剣の長さに、ノコギリの作法。</translation>
    </message>
    <message>
        <source>The mightiest reactor ever sworn in, and among the heaviest.</source>
        <translation>これまで誓いを立てた中で最強のリアクター。そして最重量級。</translation>
    </message>
    <message>
        <source>The power plant of a siege battery, with the armour still on.</source>
        <translation>攻城砲台の動力炉。装甲付きのまま。</translation>
    </message>
    <message>
        <source>The reactor every pilot learns on. Powers two or three modest weapons.</source>
        <translation>パイロットが皆これで学ぶリアクター。控えめな武器を2～3個動かせる。</translation>
    </message>
    <message>
        <source>The slug arrives before the bang. Issued to legends only.</source>
        <translation>弾丸が轟音より先に届く。伝説にのみ支給。</translation>
    </message>
    <message>
        <source>The stadium lights dim while it charges. Too fast to dodge.</source>
        <translation>チャージ中はスタジアムの照明が暗くなる。速すぎて避けられない。</translation>
    </message>
    <message>
        <source>The whole blade is one capacitor. Do not lean it against anything.</source>
        <translation>刃全体がひとつのコンデンサー。何かに立てかけないこと。</translation>
    </message>
    <message>
        <source>There may be nothing under the hood, but it knows three ways to hurt you.</source>
        <translation>フードの下には何もないかもしれないが、痛めつける方法を3つ知っている。</translation>
    </message>
    <message>
        <source>They crossed the desert on one battery and are ready to go back.</source>
        <translation>バッテリー1本で砂漠を越え、帰り支度もできている。</translation>
    </message>
    <message>
        <source>They draw no energy whatever. It is best not to ask.</source>
        <translation>電力をまったく使わない。理由は聞かないほうがいい。</translation>
    </message>
    <message>
        <source>They drift along for free, and a stiff breeze moves them.</source>
        <translation>タダでふわふわ進むが、強い風で流される。</translation>
    </message>
    <message>
        <source>They plant themselves and stay planted, whatever hits them.</source>
        <translation>どっしり構えたら、何を食らっても動かない。</translation>
    </message>
    <message>
        <source>They sip energy like nectar. Spend the rest on a sting.</source>
        <translation>電力を蜜のように少しずつ吸う。残りは一刺しに使え。</translation>
    </message>
    <message>
        <source>They slide into range with more plate than they seem to carry.</source>
        <translation>見た目以上の装甲を積んで、するりと間合いに滑り込む。</translation>
    </message>
    <message>
        <source>Thick walls round a big furnace. Hard to push, and in no hurry.</source>
        <translation>大きな炉を囲む分厚い壁。押しても動かず、急ぐこともない。</translation>
    </message>
    <message>
        <source>Third licensed robot</source>
        <translation>3体目のライセンスロボ</translation>
    </message>
    <message>
        <source>Three sword forms are stored under the brim of that hat.</source>
        <translation>その笠のつばの下に、3つの剣の型が収められている。</translation>
    </message>
    <message>
        <source>Throws a charge both ways at once, so jumping over you is no escape.</source>
        <translation>両方向へ同時に電撃を放つ。飛び越えても逃げられない。</translation>
    </message>
    <message>
        <source>Thunder Twin Blade</source>
        <translation>サンダー双刃</translation>
    </message>
    <message>
        <source>Thunderblade</source>
        <translation>サンダーブレード</translation>
    </message>
    <message>
        <source>Tiny, thrifty and white hot. You will have to get very close.</source>
        <translation>小さく、省エネで、白熱。ぐっと近づく必要がある。</translation>
    </message>
    <message>
        <source>Total Domination</source>
        <translation>完全制圧</translation>
    </message>
    <message>
        <source>Tough, tireless and light. Nothing outruns them for long.</source>
        <translation>タフで疲れ知らずで軽い。これを長く振り切れるものはない。</translation>
    </message>
    <message>
        <source>Trooper Arms</source>
        <translation>トルーパー アーム</translation>
    </message>
    <message>
        <source>Trooper Core</source>
        <translation>トルーパー コア</translation>
    </message>
    <message>
        <source>Trooper Head</source>
        <translation>トルーパー ヘッド</translation>
    </message>
    <message>
        <source>Trooper Legs</source>
        <translation>トルーパー レッグ</translation>
    </message>
    <message>
        <source>Twin Siege Cannon</source>
        <translation>ツインシージキャノン</translation>
    </message>
    <message>
        <source>Two barrels, one trigger. Best fired from a robot too heavy to notice.</source>
        <translation>銃身2本に引き金1つ。反動に気づかないほど重いロボットで撃つのが一番。</translation>
    </message>
    <message>
        <source>Two icy points, twice the chance of finding a joint.</source>
        <translation>2つの氷の穂先。関節を捉えるチャンスも2倍。</translation>
    </message>
    <message>
        <source>Two rails take turns, so there is always one on the way.</source>
        <translation>2本のレールが交互に撃つので、常に1発は飛んでいる。</translation>
    </message>
    <message>
        <source>Ultimate Machine</source>
        <translation>究極マシン</translation>
    </message>
    <message>
        <source>Viper Arms</source>
        <translation>Viper アーム</translation>
    </message>
    <message>
        <source>Viper Core</source>
        <translation>Viper コア</translation>
    </message>
    <message>
        <source>Viper Head</source>
        <translation>Viper ヘッド</translation>
    </message>
    <message>
        <source>Viper Legs</source>
        <translation>Viper レッグ</translation>
    </message>
    <message>
        <source>Volt Chainsaw</source>
        <translation>ボルトチェーンソー</translation>
    </message>
    <message>
        <source>Warden Chainsword</source>
        <translation>Wardenチェーンソード</translation>
    </message>
    <message>
        <source>Warden Machine Gun</source>
        <translation>Wardenマシンガン</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>溶接機</translation>
    </message>
    <message>
        <source>Whirls the arms like a windmill. Light blades love the speed.</source>
        <translation>腕を風車のように回す。軽い刃はこの速さが大好き。</translation>
    </message>
    <message>
        <source>Why aim one missile when you can send all of them?</source>
        <translation>ミサイル1発を狙うより、全部撃てばいいじゃないか。</translation>
    </message>
    <message>
        <source>Wide, heavy and so cold that the cut freezes shut behind it.</source>
        <translation>幅広く重く、切り口が背後で凍りつくほど冷たい。</translation>
    </message>
    <message>
        <source>Win 1,000 fights with an Ultimate robot.</source>
        <translation>アルティメットロボで1,000回勝利する。</translation>
    </message>
    <message>
        <source>Win 10 championship fights outright.</source>
        <translation>チャンピオンシップのファイトで10回圧勝する。</translation>
    </message>
    <message>
        <source>Win 10 fights after losing both arms.</source>
        <translation>両腕を失った後に10回勝利する。</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your head.</source>
        <translation>頭部を失った後に100回勝利する。</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your legs.</source>
        <translation>脚を失った後に100回勝利する。</translation>
    </message>
    <message>
        <source>Win 100 fights after your opponent hit the saw blades.</source>
        <translation>相手が回転ノコギリに当たった後に100回勝利する。</translation>
    </message>
    <message>
        <source>Win 100 fights with a heavyweight robot.</source>
        <translation>重量級ロボットで100回勝利する。</translation>
    </message>
    <message>
        <source>Win 100 fights with a lightweight robot.</source>
        <translation>軽量級ロボットで100回勝利する。</translation>
    </message>
    <message>
        <source>Win 16 fights in a row.</source>
        <translation>16連勝する。</translation>
    </message>
    <message>
        <source>Win 20 championship fights outright.</source>
        <translation>チャンピオンシップのファイトで20回圧勝する。</translation>
    </message>
    <message>
        <source>Win 20 fights after your opponent hit the saw blades.</source>
        <translation>相手が回転ノコギリに当たった後に20回勝利する。</translation>
    </message>
    <message>
        <source>Win 3 championship fights outright.</source>
        <translation>チャンピオンシップのファイトで3回圧勝する。</translation>
    </message>
    <message>
        <source>Win 300 fights after your opponent hit the saw blades.</source>
        <translation>相手が回転ノコギリに当たった後に300回勝利する。</translation>
    </message>
    <message>
        <source>Win 4 fights in a row.</source>
        <translation>4連勝する。</translation>
    </message>
    <message>
        <source>Win 5,000 fights.</source>
        <translation>5,000回勝利する。</translation>
    </message>
    <message>
        <source>Win 50 fights.</source>
        <translation>50回勝利する。</translation>
    </message>
    <message>
        <source>Win 500 fights.</source>
        <translation>500回勝利する。</translation>
    </message>
    <message>
        <source>Win 8 fights in a row.</source>
        <translation>8連勝する。</translation>
    </message>
    <message>
        <source>Without a head there is nowhere to put a chip.</source>
        <translation>頭部がなければチップを入れる場所がない。</translation>
    </message>
    <message>
        <source>Without arms there is nowhere to put a weapon.</source>
        <translation>腕がなければ武器を付ける場所がない。</translation>
    </message>
    <message>
        <source>Wolf Arms</source>
        <translation>ウルフ アーム</translation>
    </message>
    <message>
        <source>Wolf Core</source>
        <translation>ウルフ コア</translation>
    </message>
    <message>
        <source>Wolf Head</source>
        <translation>ウルフ ヘッド</translation>
    </message>
    <message>
        <source>Wolf Legs</source>
        <translation>ウルフ レッグ</translation>
    </message>
    <message>
        <source>Worn smooth by long roads, and thrifty with every step.</source>
        <translation>長い道のりで擦り減り、一歩ごとに省エネ。</translation>
    </message>
    <message>
        <source>Wrecking Ball</source>
        <translation>鉄球</translation>
    </message>
</context>
<context>
    <name>TagTeamApplicantRow</name>
    <message>
        <source>Accept</source>
        <translation>承認</translation>
    </message>
</context>
<context>
    <name>TagTeamFindRow</name>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>取り消す</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen</name>
    <message>
        <source>Tag team</source>
        <translation>タッグチーム</translation>
    </message>
    <message>
        <source>Create team</source>
        <translation>チームを作る</translation>
    </message>
    <message>
        <source>Find team</source>
        <translation>チームを探す</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>チームを抜ける</translation>
    </message>
    <message>
        <source>Waiting for partner</source>
        <translation>パートナー待ち</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>申請中</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>ラウンド終了まで</translation>
    </message>
    <message>
        <source>Prizes of the round</source>
        <translation>ラウンドの賞品</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1位</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>2位 - 3位</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>4位 - 10位</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>名誉</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>ランキング</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>バトル</translation>
    </message>
    <message>
        <source>Team name, 3 to 20 letters</source>
        <translation>チーム名（3〜20文字）</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Open teams</source>
        <translation>募集中のチーム</translation>
    </message>
    <message>
        <source>No open teams yet. Look again in a moment.</source>
        <translation>募集中のチームはまだありません。少し後でもう一度どうぞ。</translation>
    </message>
    <message>
        <source>Cancel team</source>
        <translation>チームを解散</translation>
    </message>
    <message>
        <source>Your application waits for the team&apos;s answer.</source>
        <translation>申請はチームの返事を待っています。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The team ends for both of you.</source>
        <translation>チームは二人とも解散になります。</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>残る</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>抜ける</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>ラウンド終了</translation>
    </message>
    <message>
        <source>Your team&apos;s prize is ready.</source>
        <translation>チームの賞品が届きました。</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>受け取る</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen_UI</name>
    <message>
        <source>Silver Raven</source>
        <translation>シルバーレイヴン</translation>
    </message>
    <message>
        <source>Night Stalkers</source>
        <translation>ナイトストーカーズ</translation>
    </message>
    <message>
        <source>The Vipers</source>
        <translation>ザ・ヴァイパーズ</translation>
    </message>
    <message>
        <source>Black Warthog</source>
        <translation>ブラックワートホッグ</translation>
    </message>
    <message>
        <source>Rude Eagles</source>
        <translation>ルードイーグルス</translation>
    </message>
    <message>
        <source>Fire Mamba Squad</source>
        <translation>ファイアマンバ隊</translation>
    </message>
    <message>
        <source>Brass Coyotes</source>
        <translation>ブラスコヨーテ</translation>
    </message>
    <message>
        <source>The Void</source>
        <translation>ザ・ヴォイド</translation>
    </message>
    <message>
        <source>Wild Ones</source>
        <translation>ワイルドワンズ</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>チーム名</translation>
    </message>
</context>
<context>
    <name>TapToBuild</name>
    <message>
        <source>Tap to build</source>
        <translation>タップで組み立て</translation>
    </message>
</context>
<context>
    <name>TestingGroundHints</name>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>The testing ground</source>
        <translation>テスト場</translation>
    </message>
    <message>
        <source>Here nothing can hurt your robot, so try out its moves before your first real fight.</source>
        <translation>ここではロボットが傷つくことはありません。初めての実戦の前に動きを試してみよう。</translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation>ブースター</translation>
    </message>
    <message>
        <source>Your robot fights by itself. You steer it with short bursts of its boosters.</source>
        <translation>ロボットは自分で戦います。あなたはブースターを短く噴かして操ります。</translation>
    </message>
    <message>
        <source>Boost sideways</source>
        <translation>横にブースト</translation>
    </message>
    <message>
        <source>Tap one of the arrows at the bottom left to dash that way.</source>
        <translation>左下の矢印をタップすると、その方向へダッシュ。</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>お見事</translation>
    </message>
    <message>
        <source>Dash in to strike, or away to dodge. Each boost uses up some of the bar under your health.</source>
        <translation>ダッシュで攻め込むか、離れてかわせ。ブーストするたびにHPの下のゲージを消費します。</translation>
    </message>
    <message>
        <source>Boost upwards</source>
        <translation>上にブースト</translation>
    </message>
    <message>
        <source>Tap the up arrow at the bottom right to jump.</source>
        <translation>右下の上矢印をタップしてジャンプ。</translation>
    </message>
    <message>
        <source>Ready for the arena</source>
        <translation>アリーナへの準備完了</translation>
    </message>
    <message>
        <source>Jump over a charge, dash in behind. Try it out, then end the test.</source>
        <translation>突進を飛び越え、背後へダッシュ。試してみたら、テストを終了しよう。</translation>
    </message>
    <message>
        <source>End test</source>
        <translation>テスト終了</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>ティア</translation>
    </message>
    <message>
        <source>Unlocks</source>
        <translation>解放</translation>
    </message>
</context>
<context>
    <name>TierMapScreen</name>
    <message>
        <source>Tier map</source>
        <translation>ティアマップ</translation>
    </message>
    <message>
        <source>The road to the top</source>
        <translation>頂点への道</translation>
    </message>
    <message>
        <source>Finish in the top 3 of a round to move up a tier</source>
        <translation>ラウンドで3位以内に入ると、ティアが上がります</translation>
    </message>
    <message>
        <source>Story bosses</source>
        <translation>ストーリーボス</translation>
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
        <translation>王者</translation>
    </message>
</context>
<context>
    <name>TileSlot</name>
    <message>
        <source>Drag here</source>
        <translation>ドラッグ</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Defended the match title against 1234567890555555</source>
        <extracomment>Defended the belt against 1234567890555555</extracomment>
        <translation>1234567890555555からタイトルを防衛した</translation>
    </message>
    <message>
        <source>You lost the match title to 1234567890555555</source>
        <extracomment>Lost the belt to 1234567890555555</extracomment>
        <translation>1234567890555555にタイトルを奪われた</translation>
    </message>
</context>
<context>
    <name>TournamentOpponentCard</name>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>TournamentScreen</name>
    <message>
        <source>wins</source>
        <translation>勝利</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>受け取る</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>トーナメント</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>勝利</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>出撃！</translation>
    </message>
</context>
<context>
    <name>Tournament_UI</name>
    <message>
        <source>Claimed</source>
        <translation>受取済み</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>受け取る</translation>
    </message>
</context>
<context>
    <name>TutorialHints</name>
    <message>
        <source>Build your robot</source>
        <translation>ロボを組み立てろ</translation>
    </message>
    <message>
        <source>Your first robot is still in pieces. Open the garage and put it together.</source>
        <translation>最初のロボットはまだバラバラです。ガレージを開いて組み立てよう。</translation>
    </message>
    <message>
        <source>Open the garage</source>
        <translation>ガレージを開く</translation>
    </message>
    <message>
        <source>Start with the core</source>
        <translation>まずはコアから</translation>
    </message>
    <message>
        <source>Every other part is mounted on the core. Tap the Core tab.</source>
        <translation>ほかのパーツはすべてコアに取り付けます。「コア」タブをタップ。</translation>
    </message>
    <message>
        <source>Fit the core</source>
        <translation>コアを装着</translation>
    </message>
    <message>
        <source>Drag the core from the shelf onto the robot.</source>
        <translation>棚からロボットへコアをドラッグ。</translation>
    </message>
    <message>
        <source>Head, arms and legs</source>
        <translation>頭部、腕、脚</translation>
    </message>
    <message>
        <source>Fit one of each. Tap the Head, Arms and Legs tabs in turn.</source>
        <translation>それぞれ1つずつ装着しよう。「頭部」「腕」「脚」タブを順にタップ。</translation>
    </message>
    <message>
        <source>Drag it on</source>
        <translation>ドラッグして装着</translation>
    </message>
    <message>
        <source>Drag the part from the shelf onto the robot.</source>
        <translation>棚からロボットへパーツをドラッグ。</translation>
    </message>
    <message>
        <source>Arm your robot</source>
        <translation>ロボットに武器を</translation>
    </message>
    <message>
        <source>A robot without a weapon only pushes. Tap the Weapons tab.</source>
        <translation>武器のないロボットは押すことしかできません。「武器」タブをタップ。</translation>
    </message>
    <message>
        <source>Into a hand</source>
        <translation>手に持たせる</translation>
    </message>
    <message>
        <source>Drag the weapon from the shelf onto one of the hands.</source>
        <translation>棚から武器をどちらかの手へドラッグ。</translation>
    </message>
    <message>
        <source>A chip for a special move</source>
        <translation>必殺技のチップ</translation>
    </message>
    <message>
        <source>Chips give your robot a move of its own. Tap the Chips tab.</source>
        <translation>チップでロボットに固有の技が加わります。「チップ」タブをタップ。</translation>
    </message>
    <message>
        <source>Slot it in</source>
        <translation>はめ込む</translation>
    </message>
    <message>
        <source>Drag the chip from the shelf into the head&apos;s chip slot.</source>
        <translation>棚から頭部のチップスロットへチップをドラッグ。</translation>
    </message>
    <message>
        <source>Ready to roll</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Try your robot out on the testing ground. Tap Test run.</source>
        <translation>テスト場でロボットを試そう。「試運転」をタップ。</translation>
    </message>
    <message>
        <source>Into the arena</source>
        <translation>いざアリーナへ</translation>
    </message>
    <message>
        <source>Every third win brings a crate of parts. Tap Fight!</source>
        <translation>3勝ごとにパーツ入りクレートを獲得。「出撃！」をタップ！</translation>
    </message>
    <message>
        <source>Your first crate</source>
        <translation>初めてのクレート</translation>
    </message>
    <message>
        <source>Your third win brought you a crate. Tap it in your rack.</source>
        <translation>3勝目でクレートを獲得！棚のクレートをタップ。</translation>
    </message>
    <message>
        <source>Unlock it</source>
        <translation>解錠しよう</translation>
    </message>
    <message>
        <source>Crates take a while to open. Start the unlock.</source>
        <translation>クレートは開くまで時間がかかります。解錠を始めよう。</translation>
    </message>
    <message>
        <source>No need to wait</source>
        <translation>待たなくていい</translation>
    </message>
    <message>
        <source>Open it at once with gems. This first time, none are taken.</source>
        <translation>ジェムですぐに開けられます。初回は無料です。</translation>
    </message>
    <message>
        <source>The shop</source>
        <translation>ショップ</translation>
    </message>
    <message>
        <source>There is a free crate waiting for you in the shop.</source>
        <translation>ショップに無料クレートがあるよ！</translation>
    </message>
    <message>
        <source>A free crate</source>
        <translation>無料クレート</translation>
    </message>
    <message>
        <source>The shop gives a crate away every few hours. Tap it to open this one.</source>
        <translation>ショップでは数時間ごとにクレートがもらえます。タップして開けよう。</translation>
    </message>
    <message>
        <source>New parts</source>
        <translation>新しいパーツ</translation>
    </message>
    <message>
        <source>Your crates filled the garage. Go and see what you got.</source>
        <translation>クレートの中身がガレージに届きました。何が出たか見てみよう。</translation>
    </message>
    <message>
        <source>Better parts</source>
        <translation>より良いパーツ</translation>
    </message>
    <message>
        <source>Open a tab to see the parts of that kind.</source>
        <translation>タブを開くと、その種類のパーツが見られます。</translation>
    </message>
    <message>
        <source>The championship</source>
        <translation>チャンピオンシップ</translation>
    </message>
    <message>
        <source>Now fight for a place in your tier. Tap Championship.</source>
        <translation>次はティア内の順位を懸けて戦おう。「チャンピオンシップ」をタップ。</translation>
    </message>
    <message>
        <source>Fit and fuse</source>
        <translation>装着と合成</translation>
    </message>
    <message>
        <source>Drag a part into a slot to fit it. Drag a spare onto the panel at the right to fuse it in.</source>
        <translation>スロットへドラッグで装着。予備を右パネルへドラッグで合成。</translation>
    </message>
    <message>
        <source>A championship series</source>
        <translation>チャンピオンシップのシリーズ</translation>
    </message>
    <message>
        <source>Fight the series through. Your wins decide your place in the tier.</source>
        <translation>シリーズを戦い抜け。勝利数でティア内の順位が決まります。</translation>
    </message>
    <message>
        <source>Your standing</source>
        <translation>現在の順位</translation>
    </message>
    <message>
        <source>Here is how your tier stands. Open the tier map to see the road ahead.</source>
        <translation>これがティアの順位です。ティアマップを開いて、この先の道を見てみよう。</translation>
    </message>
    <message>
        <source>The tier map</source>
        <translation>ティアマップ</translation>
    </message>
    <message>
        <source>Win series to climb the tiers. Bosses wait along the way.</source>
        <translation>シリーズに勝ってティアを登ろう。道中ではボスが待っています。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>You are ready</source>
        <translation>準備は万端</translation>
    </message>
    <message>
        <source>That is all there is to learn. Good luck in the arena!</source>
        <translation>教えることはこれで全部。アリーナでの健闘を祈る！</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>行くぞ！</translation>
    </message>
</context>
<context>
    <name>UGEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>勝利</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>敗北</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>リーグランク</translation>
    </message>
    <message>
        <source>League gold</source>
        <translation>リーグゴールド</translation>
    </message>
    <message>
        <source>Win the next one to climb again</source>
        <translation>次に勝てば再び昇格</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>メインメニュー</translation>
    </message>
    <message>
        <source>New belt holder!</source>
        <translation>新チャンピオンベルト保持者！</translation>
    </message>
    <message>
        <source>Title reward</source>
        <translation>タイトル報酬</translation>
    </message>
    <message>
        <source>The belt stays with its holder. Try again with another title shot</source>
        <translation>ベルトは保持者のもとに残った。別のタイトル挑戦でリベンジしよう</translation>
    </message>
</context>
<context>
    <name>UGLeagueScreen</name>
    <message>
        <source>Underground league</source>
        <translation>アンダーグラウンドリーグ</translation>
    </message>
    <message>
        <source>Your rank</source>
        <translation>あなたのランク</translation>
    </message>
    <message>
        <source>Season rewards</source>
        <translation>シーズン報酬</translation>
    </message>
    <message>
        <source>Past seasons</source>
        <translation>過去のシーズン</translation>
    </message>
    <message>
        <source>Legend board</source>
        <translation>レジェンドボード</translation>
    </message>
    <message>
        <source>Next opponent</source>
        <translation>次の対戦相手</translation>
    </message>
    <message>
        <source>Looking for an opponent...</source>
        <translation>対戦相手を探しています...</translation>
    </message>
    <message>
        <source>A new opponent is drawn every five minutes</source>
        <translation>対戦相手は5分ごとに新しく選ばれます</translation>
    </message>
    <message>
        <source>Skip opponent</source>
        <translation>相手をスキップ</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>シーズン終了まで</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>タイトルマッチ</translation>
    </message>
    <message>
        <source>Take a belt, and defend it</source>
        <translation>ベルトを奪い、守り抜け</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>出撃！</translation>
    </message>
    <message>
        <source>No opponent</source>
        <translation>対戦相手なし</translation>
    </message>
    <message>
        <source>That opponent&apos;s robots could not be loaded. Another one is on the way.</source>
        <translation>その相手のロボットを読み込めませんでした。別の相手を探しています。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>When the season ends, your rank pays:</source>
        <translation>シーズン終了時、ランクに応じた報酬：</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Draw a new opponent for this fight?</source>
        <translation>このファイトの相手を選び直しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>ゴールドが足りません</translation>
    </message>
    <message>
        <source>A skip costs more gold than you have. Skip with gems instead?</source>
        <translation>スキップに必要なゴールドが足りません。代わりにジェムでスキップしますか？</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>シーズン終了</translation>
    </message>
    <message>
        <source>Your last rank</source>
        <translation>前回のランク</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Your reward</source>
        <translation>あなたの報酬</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>受け取る</translation>
    </message>
    <message>
        <source>A new season</source>
        <translation>新シーズン</translation>
    </message>
    <message>
        <source>Everyone starts again from the first rank. Climb as far as you can before the month is out!</source>
        <translation>全員が最初のランクから再スタート。月が終わるまでに、どこまで登れるか！</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>行くぞ！</translation>
    </message>
    <message>
        <source>The underground</source>
        <translation>アンダーグラウンド</translation>
    </message>
    <message>
        <source>A door has opened</source>
        <translation>扉が開いた</translation>
    </message>
    <message>
        <source>Your climb has been noticed. Below the arenas, pilots fight by their own rules.</source>
        <translation>お前の快進撃が目に留まった。アリーナの地下では、パイロットたちが独自のルールで戦っている。</translation>
    </message>
    <message>
        <source>The league</source>
        <translation>リーグ</translation>
    </message>
    <message>
        <source>Win to earn crowns and climb fifty ranks to the legends. Each season pays by the rank you reach.</source>
        <translation>勝ってクラウンを稼ぎ、50のランクを登って伝説になれ。シーズンごとに到達ランクで報酬が決まる。</translation>
    </message>
    <message>
        <source>Your start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <source>Take a start crate with 50,000 gold, and build a robot for the underground.</source>
        <translation>50,000ゴールド入りのスタータークレートを受け取り、アンダーグラウンド用のロボットを組み立てよう。</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Enter the underground</source>
        <translation>アンダーグラウンドへ</translation>
    </message>
</context>
<context>
    <name>UGLegendBoardScreen</name>
    <message>
        <source>Legend board</source>
        <translation>レジェンドボード</translation>
    </message>
</context>
<context>
    <name>UGRankWidget</name>
    <message>
        <source>Rank up!</source>
        <translation>ランクアップ！</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchCard</name>
    <message>
        <source>Your belt</source>
        <translation>あなたのベルト</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>保持者</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>勝利</translation>
    </message>
    <message>
        <source>Defends</source>
        <translation>防衛</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>連勝</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>挑戦</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchScreen</name>
    <message>
        <source>Each defend pays</source>
        <translation>防衛ごとの報酬</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>タイトルマッチ</translation>
    </message>
    <message>
        <source>Title rank</source>
        <translation>タイトルランク</translation>
    </message>
    <message>
        <source>Title shots today</source>
        <translation>本日のタイトル挑戦</translation>
    </message>
    <message>
        <source>Fetching the belts...</source>
        <translation>ベルトを取得中...</translation>
    </message>
    <message>
        <source>Fetching the holder&apos;s robots...</source>
        <translation>保持者のロボットを取得中...</translation>
    </message>
    <message>
        <source>No challenge</source>
        <translation>挑戦できません</translation>
    </message>
    <message>
        <source>The holder&apos;s robots could not be loaded. No shot was spent.</source>
        <translation>保持者のロボットを読み込めませんでした。挑戦回数は消費されていません。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No shots left</source>
        <translation>挑戦回数なし</translation>
    </message>
    <message>
        <source>Your three title shots are spent for today. Refill them with gems?</source>
        <translation>本日のタイトル挑戦3回を使い切りました。ジェムで回復しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>回復</translation>
    </message>
    <message>
        <source>Belt history</source>
        <translation>ベルトの歴史</translation>
    </message>
    <message>
        <source>No defends of this belt yet</source>
        <translation>このベルトはまだ防衛されていません</translation>
    </message>
    <message>
        <source>Belt defended!</source>
        <translation>ベルト防衛！</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>受け取る</translation>
    </message>
    <message>
        <source>Title rank up!</source>
        <translation>タイトルランクアップ！</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>以前</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Great!</source>
        <translation>やった！</translation>
    </message>
</context>
<context>
    <name>UnlockedPartsScreen</name>
    <message>
        <source>Collection</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <source>Robot parts</source>
        <translation>ロボパーツ</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>武器</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>メインリーグ</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>アンダーグラウンド</translation>
    </message>
</context>
<context>
    <name>clank</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>ロボパーツ5個</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>ノーマルクレート</translation>
    </message>
    <message>
        <source>Get 8 Robot Parts</source>
        <translation>ロボパーツ8個</translation>
    </message>
    <message>
        <source>Super Crate</source>
        <translation>スーパークレート</translation>
    </message>
    <message>
        <source>Get 4 Power Tuned Robot Parts</source>
        <translation>強化済みロボパーツ4個</translation>
    </message>
    <message>
        <source>Legendary Crate</source>
        <translation>レジェンドクレート</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>アンダーグラウンドのロボパーツ5個</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>アンダーグラウンドクレート</translation>
    </message>
    <message>
        <source>Get 8 Underground Robot Parts</source>
        <translation>アンダーグラウンドのロボパーツ8個</translation>
    </message>
    <message>
        <source>Super Underground Crate</source>
        <translation>アンダーグラウンド・スーパークレート</translation>
    </message>
    <message>
        <source>Get 7 Underground Robot Parts</source>
        <translation>アンダーグラウンドのロボパーツ7個</translation>
    </message>
    <message>
        <source>Underground Legendary Crate</source>
        <translation>アンダーグラウンド・レジェンドクレート</translation>
    </message>
    <message>
        <source>Duel Master</source>
        <translation>デュエルマスター</translation>
    </message>
    <message>
        <source>Tag Team Champion</source>
        <translation>タッグ王者</translation>
    </message>
    <message>
        <source>Ultimate Warhulks</source>
        <translation>究極のWarhulk</translation>
    </message>
    <message>
        <source>Practice target</source>
        <translation>練習用ターゲット</translation>
    </message>
    <message>
        <source>Win 6 times to get promoted instantly!</source>
        <translation>6勝で即時昇格！</translation>
    </message>
    <message>
        <source>Win 14 times to get promoted instantly!</source>
        <translation>14勝で即時昇格！</translation>
    </message>
    <message>
        <source>Win 9 times to get promoted instantly!</source>
        <translation>9勝で即時昇格！</translation>
    </message>
    <message>
        <source>Core Crate</source>
        <translation>コアクレート</translation>
    </message>
    <message>
        <source>Weapon Crate</source>
        <translation>武器クレート</translation>
    </message>
    <message>
        <source>Chip Crate</source>
        <translation>チップクレート</translation>
    </message>
    <message>
        <source>Tournament Crate</source>
        <translation>トーナメントクレート</translation>
    </message>
    <message>
        <source>Super Giant Crate</source>
        <translation>超特大クレート</translation>
    </message>
    <message>
        <source>Giant Crate</source>
        <translation>特大クレート</translation>
    </message>
    <message>
        <source>Underground Mini Crate</source>
        <translation>アンダーグラウンド・ミニクレート</translation>
    </message>
    <message>
        <source>Underground Super Giant Crate</source>
        <translation>アンダーグラウンド・超特大クレート</translation>
    </message>
    <message>
        <source>Underground Giant Crate</source>
        <translation>アンダーグラウンド・特大クレート</translation>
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
        <translation>左手</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>右手</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>左肩</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>右肩</translation>
    </message>
    <message>
        <source>Chip 1</source>
        <translation>チップ1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>チップ2</translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation>チップ3</translation>
    </message>
    <message>
        <source>Brawler</source>
        <translation>喧嘩屋</translation>
    </message>
    <message>
        <source>Melee weapons hit harder.</source>
        <translation>近接武器の威力アップ。</translation>
    </message>
    <message>
        <source>Marksman</source>
        <translation>狙撃手</translation>
    </message>
    <message>
        <source>Ranged weapons hit harder.</source>
        <translation>遠距離武器の威力アップ。</translation>
    </message>
    <message>
        <source>Hard Head</source>
        <translation>石頭</translation>
    </message>
    <message>
        <source>Heads have more HP.</source>
        <translation>頭部のHPアップ。</translation>
    </message>
    <message>
        <source>Iron Heart</source>
        <translation>鉄の心臓</translation>
    </message>
    <message>
        <source>Cores have more HP.</source>
        <translation>コアのHPアップ。</translation>
    </message>
    <message>
        <source>Strong Arm</source>
        <translation>剛腕</translation>
    </message>
    <message>
        <source>Arms have more HP.</source>
        <translation>腕のHPアップ。</translation>
    </message>
    <message>
        <source>Firm Footing</source>
        <translation>不動の構え</translation>
    </message>
    <message>
        <source>Legs have more HP.</source>
        <translation>脚のHPアップ。</translation>
    </message>
    <message>
        <source>Prize Money</source>
        <translation>賞金稼ぎ</translation>
    </message>
    <message>
        <source>Earn extra coins whenever you gain some.</source>
        <translation>コインを得るたびにボーナスコイン。</translation>
    </message>
    <message>
        <source>Prospector</source>
        <translation>採掘師</translation>
    </message>
    <message>
        <source>Earn extra gems whenever you gain some.</source>
        <translation>ジェムを得るたびにボーナスジェム。</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>メカニック</translation>
    </message>
    <message>
        <source>Fusing gives parts more EXP.</source>
        <translation>合成でパーツが得るEXPアップ。</translation>
    </message>
    <message>
        <source>Overcharge</source>
        <translation>オーバーチャージ</translation>
    </message>
    <message>
        <source>Cores supply more energy.</source>
        <translation>コアの供給電力アップ。</translation>
    </message>
    <message>
        <source>Lucky Find</source>
        <translation>幸運の発見</translation>
    </message>
    <message>
        <source>A better chance of winning a Super Crate.</source>
        <translation>スーパークレートが出やすくなる。</translation>
    </message>
    <message>
        <source>Keen Eye</source>
        <translation>鋭い目</translation>
    </message>
    <message>
        <source>A chance that a part from a crate has an extra star.</source>
        <translation>クレートから出るパーツの星がひとつ増えることがある。</translation>
    </message>
    <message>
        <source>Crusher</source>
        <translation>粉砕者</translation>
    </message>
    <message>
        <source>Blunt weapons hit harder.</source>
        <translation>打撃武器の威力アップ。</translation>
    </message>
    <message>
        <source>Blademaster</source>
        <translation>剣の達人</translation>
    </message>
    <message>
        <source>Slashing weapons hit harder.</source>
        <translation>斬撃武器の威力アップ。</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>槍使い</translation>
    </message>
    <message>
        <source>Piercing weapons hit harder.</source>
        <translation>刺突武器の威力アップ。</translation>
    </message>
    <message>
        <source>Whirlwind</source>
        <translation>旋風</translation>
    </message>
    <message>
        <source>Spinners hit harder.</source>
        <translation>回転武器の威力アップ。</translation>
    </message>
    <message>
        <source>Rocketeer</source>
        <translation>ロケッティア</translation>
    </message>
    <message>
        <source>Missiles hit harder.</source>
        <translation>ミサイルの威力アップ。</translation>
    </message>
    <message>
        <source>Live Wire</source>
        <translation>高圧電流</translation>
    </message>
    <message>
        <source>Energy weapons hit harder.</source>
        <translation>エネルギー武器の威力アップ。</translation>
    </message>
    <message>
        <source>The top tier: beat the champion here</source>
        <translation>最上位ティア：ここでチャンピオンを倒せ</translation>
    </message>
    <message>
        <source>Reincarnate to climb again, one mastery level up</source>
        <translation>転生してマスタリーレベルを1つ上げ、再び登れ</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Joining a room</source>
        <translation>ルームに入室中</translation>
    </message>
    <message>
        <source>In a room</source>
        <translation>ルーム内</translation>
    </message>
    <message>
        <source>Leaving the room</source>
        <translation>退室中</translation>
    </message>
    <message>
        <source>Going offline</source>
        <translation>切断中</translation>
    </message>
</context>
<context>
    <name>clank::EmailKeyboardUpdate</name>
    <message>
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
</context>
<context>
    <name>clank::MailNameKeyboardUpdate</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>clank::PlayerRenameUI</name>
    <message>
        <source>Pilot name</source>
        <translation>パイロット名</translation>
    </message>
</context>
<context>
    <name>clank::RobotRenameUI</name>
    <message>
        <source>Robot name</source>
        <translation>ロボット名</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>No Tuning</source>
        <translation>チューンなし</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>電力</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Knockback</source>
        <translation>ノックバック</translation>
    </message>
    <message>
        <source>Spinner Damage</source>
        <translation>回転ダメージ</translation>
    </message>
    <message>
        <source>Blunt Damage</source>
        <translation>打撃ダメージ</translation>
    </message>
    <message>
        <source>Slash Damage</source>
        <translation>斬撃ダメージ</translation>
    </message>
    <message>
        <source>Missile Damage</source>
        <translation>ミサイルダメージ</translation>
    </message>
    <message>
        <source>All Damage</source>
        <translation>全ダメージ</translation>
    </message>
    <message>
        <source>Elemental Damage</source>
        <translation>属性ダメージ</translation>
    </message>
    <message>
        <source>Head HP</source>
        <translation>頭部HP</translation>
    </message>
    <message>
        <source>Core HP</source>
        <translation>コアHP</translation>
    </message>
    <message>
        <source>Arm HP</source>
        <translation>腕HP</translation>
    </message>
    <message>
        <source>Leg HP</source>
        <translation>脚HP</translation>
    </message>
    <message>
        <source>Pierce Damage</source>
        <translation>刺突ダメージ</translation>
    </message>
    <message>
        <source>Energy Damage</source>
        <translation>エネルギーダメージ</translation>
    </message>
    <message>
        <source>Duel</source>
        <translation>決闘</translation>
    </message>
    <message>
        <source>3 vs 3</source>
        <translation>3対3</translation>
    </message>
    <message>
        <source>Tag Team</source>
        <translation>タッグマッチ</translation>
    </message>
    <message>
        <source>Giant Robot</source>
        <translation>巨大ロボット</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>斬撃</translation>
    </message>
    <message>
        <source>Blunt</source>
        <translation>打撃</translation>
    </message>
    <message>
        <source>Spinner</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Pierce</source>
        <translation>刺突</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>チップ</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>シールド</translation>
    </message>
</context>
</TS>
