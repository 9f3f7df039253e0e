<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AccountChoice</name>
    <message>
        <source>Build a giant robot. Send it into the ring.</source>
        <translation>打造巨型機器人，送它上擂台！</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>新玩家</translation>
    </message>
    <message>
        <source>I have an account code</source>
        <translation>我有帳號代碼</translation>
    </message>
</context>
<context>
    <name>AccountPrompts</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Your account code</source>
        <translation>你的帳號代碼</translation>
    </message>
    <message>
        <source>Type it on another device to go on playing there. Keep it secret: whoever has it has your account.</source>
        <translation>在其他裝置輸入這組代碼，就能接著玩。請保密：拿到代碼的人就能用你的帳號。</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Keep your progress</source>
        <translation>保存你的進度</translation>
    </message>
    <message>
        <source>Get an account code, and your robots are safe even if this device is lost.</source>
        <translation>取得帳號代碼，就算裝置遺失，你的機器人也不會消失。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Get a code</source>
        <translation>取得代碼</translation>
    </message>
    <message>
        <source>Cloud save</source>
        <translation>雲端存檔</translation>
    </message>
    <message>
        <source>Your progress goes to the cloud with the next save. This secret code brings it back on any device.</source>
        <translation>下次存檔時，進度會上傳到雲端。用這組祕密代碼，在任何裝置都能找回來。</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>重置遊戲</translation>
    </message>
    <message>
        <source>All your robots, parts, coins and gems will be lost, here and in the cloud. This cannot be undone.</source>
        <translation>你所有的機器人、零件、金幣和寶石都會消失，本機和雲端都一樣。此操作無法復原。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Thank you, tester</source>
        <translation>感謝你的測試</translation>
    </message>
    <message>
        <source>The test is over. Start the game afresh with 3,000 gems.</source>
        <translation>測試結束了。帶著 3,000 顆寶石重新開始吧。</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>領取</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>刪除帳號</translation>
    </message>
    <message>
        <source>Your account and all its progress will be marked for deletion.</source>
        <translation>你的帳號和所有進度都將標記為待刪除。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Do you want to keep it after all?</source>
        <translation>你的帳號已標記為待刪除。還是要保留嗎？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>不要</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Until it is gone you can take that back here.</source>
        <translation>你的帳號已標記為待刪除。在刪除之前，你都可以在這裡取消。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>歡迎回來</translation>
    </message>
    <message>
        <source>Your account will not be deleted.</source>
        <translation>你的帳號不會被刪除。</translation>
    </message>
</context>
<context>
    <name>AchievementBanner</name>
    <message>
        <source>Achievement unlocked</source>
        <translation>解鎖成就</translation>
    </message>
</context>
<context>
    <name>AchievementList</name>
    <message>
        <source>Achievements</source>
        <translation>成就</translation>
    </message>
</context>
<context>
    <name>AdStandIn</name>
    <message>
        <source>Rewarded ad</source>
        <translation>獎勵廣告</translation>
    </message>
    <message>
        <source>Ad stand-in</source>
        <translation>廣告替代畫面</translation>
    </message>
    <message>
        <source>No ad network is built into this game. This is a placeholder: nothing is shown to you from outside, and nothing is tracked.</source>
        <translation>本遊戲沒有內建任何廣告網路。這只是個替代畫面：不會顯示外部內容，也不會追蹤你。</translation>
    </message>
    <message>
        <source>The reward comes when the countdown ends.</source>
        <translation>倒數結束後就會發放獎勵。</translation>
    </message>
    <message>
        <source>The game goes on when the countdown ends.</source>
        <translation>倒數結束後遊戲就會繼續。</translation>
    </message>
    <message>
        <source>Skip, no reward</source>
        <translation>略過，不拿獎勵</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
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
        <translation>核心</translation>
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
        <translation>晶片 1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>晶片 2</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>手臂</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>腿部</translation>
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
        <translation>晶片 3</translation>
    </message>
</context>
<context>
    <name>BasePartDataStruct</name>
    <message>
        <source>No description available</source>
        <translation>暫無說明</translation>
    </message>
</context>
<context>
    <name>BodySlot</name>
    <message>
        <source>Drag here</source>
        <translation>拖到這裡</translation>
    </message>
</context>
<context>
    <name>BossStatus</name>
    <message>
        <source>The Colossus</source>
        <translation>巨像</translation>
    </message>
</context>
<context>
    <name>BuildUpdateScreen</name>
    <message>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>A newer version of the game is out.</source>
        <translation>遊戲推出新版本了。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>發生錯誤</translation>
    </message>
    <message>
        <source>Would you mail us a report? You can read it before you send it.</source>
        <translation>可以寄一份報告給我們嗎？寄出前你可以先看過內容。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Write the mail</source>
        <translation>寫信</translation>
    </message>
</context>
<context>
    <name>CPlayerData</name>
    <message>
        <source>Very Slow</source>
        <translation>非常慢</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>非常快</translation>
    </message>
</context>
<context>
    <name>ChampionshipDisplay</name>
    <message>
        <source>Wins</source>
        <translation>勝場</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>比賽</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Domination</source>
        <translation>完勝</translation>
    </message>
</context>
<context>
    <name>ChampionshipScreen</name>
    <message>
        <source>Championship</source>
        <translation>錦標賽</translation>
    </message>
    <message>
        <source>This round</source>
        <translation>本輪</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>駕駛員</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>勝場</translation>
    </message>
    <message>
        <source>Your tier</source>
        <translation>你的階級</translation>
    </message>
    <message>
        <source>Next tier</source>
        <translation>下一階級</translation>
    </message>
    <message>
        <source>Top tier</source>
        <translation>最高階級</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>本輪剩餘</translation>
    </message>
    <message>
        <source>Round over! Open again to collect</source>
        <translation>本輪結束！再次開啟即可領取</translation>
    </message>
    <message>
        <source>Prizes of your tier</source>
        <translation>本階級獎勵</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>第1名</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>第2 - 3名</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>第4 - 10名</translation>
    </message>
    <message>
        <source>11th - 15th</source>
        <translation>第11－15名</translation>
    </message>
    <message>
        <source>Tier map</source>
        <translation>階級地圖</translation>
    </message>
    <message>
        <source>Reincarnate</source>
        <translation>轉生</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>開打！</translation>
    </message>
    <message>
        <source>Start again from tier 1 at a higher mastery level, with tougher rivals and bigger prizes.</source>
        <translation>以更高的精通等級從第 1 階級重新出發，對手更強，獎勵更豐富。</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>還不要</translation>
    </message>
    <message>
        <source>Mastery level</source>
        <translation>精通等級</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>本輪結束</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>你的名次</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>直接晉級！</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>領取</translation>
    </message>
</context>
<context>
    <name>CloudSyncResetScreen</name>
    <message>
        <source>Load cloud save</source>
        <translation>載入雲端存檔</translation>
    </message>
    <message>
        <source>Something missing? Restart the menu, or replace the progress on this device with your cloud save.</source>
        <translation>少了什麼東西嗎？可以重新啟動選單，或用雲端存檔取代這台裝置上的進度。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>正在載入雲端存檔</translation>
    </message>
</context>
<context>
    <name>ColorSliderScreen</name>
    <message>
        <source>Overall</source>
        <translation>整體</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>頭部</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>核心</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>手臂</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>腿部</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>主色</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>副色</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>OK</source>
        <extracomment>OK</extracomment>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Cancel</extracomment>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CrateBox</name>
    <message>
        <source>Tap to Open</source>
        <translation>點擊開啟</translation>
    </message>
</context>
<context>
    <name>CrateBoxShopScreen</name>
    <message>
        <source>Buy a crate</source>
        <translation>購買寶箱</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>地下寶箱</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>普通寶箱</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>獲得 5 個地下機器人零件</translation>
    </message>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>獲得 5 個機器人零件</translation>
    </message>
</context>
<context>
    <name>CrateBoxUnlockScreen</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>獲得 5 個機器人零件</translation>
    </message>
    <message>
        <source>Start unlocking</source>
        <translation>開始解鎖</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>看廣告</translation>
    </message>
    <message>
        <source>- 30 min</source>
        <translation>－30 分鐘</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>立即開啟</translation>
    </message>
    <message>
        <source>Another crate is unlocking. Open this one now, or wait your turn.</source>
        <translation>另一個寶箱正在解鎖。現在就開這個，或是排隊等候。</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>免費</translation>
    </message>
</context>
<context>
    <name>CrateRack</name>
    <message>
        <source>Instant open</source>
        <translation>立即開啟</translation>
    </message>
    <message>
        <source>Win quick fights to earn crates</source>
        <translation>打贏快速對戰就能拿寶箱</translation>
    </message>
</context>
<context>
    <name>CrateSlot</name>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
</context>
<context>
    <name>DevScreen</name>
    <message>
        <source>Links</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Fan group</source>
        <translation>粉絲團</translation>
    </message>
    <message>
        <source>Chat with other pilots</source>
        <translation>和其他駕駛員聊天</translation>
    </message>
    <message>
        <source>Another game of ours</source>
        <translation>我們的另一款遊戲</translation>
    </message>
    <message>
        <source>And one more</source>
        <translation>還有一款</translation>
    </message>
</context>
<context>
    <name>FightClubEntry</name>
    <message>
        <source>Fight club</source>
        <translation>格鬥俱樂部</translation>
    </message>
    <message>
        <source>Today: single duel</source>
        <translation>今日：單挑</translation>
    </message>
    <message>
        <source>Today: three against three</source>
        <translation>今日：三對三</translation>
    </message>
    <message>
        <source>Today: tag team</source>
        <translation>今日：雙人搭檔</translation>
    </message>
    <message>
        <source>Today: giant robot</source>
        <translation>今日：巨型機器人</translation>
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
        <translation>格鬥俱樂部</translation>
    </message>
    <message>
        <source>Not enough gold for a fight. Pay with gems instead?</source>
        <translation>金幣不夠打一場。改用寶石支付？</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>先不要</translation>
    </message>
    <message>
        <source>Pay with gems</source>
        <translation>用寶石支付</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>Your opponent steps into the ring</source>
        <translation>對手走上擂台</translation>
    </message>
    <message>
        <source>The opponent&apos;s robots could not be fetched. Nothing was paid. Try again in a moment.</source>
        <translation>無法取得對手的機器人。沒有扣款，請稍後再試。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>FightClubScreen</name>
    <message>
        <source>Fight club</source>
        <translation>格鬥俱樂部</translation>
    </message>
    <message>
        <source>Today&apos;s fight</source>
        <translation>今日對戰</translation>
    </message>
    <message>
        <source>The kind of fight changes every day.</source>
        <translation>對戰類型每天都會變化。</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>連勝紀錄</translation>
    </message>
    <message>
        <source>Next win</source>
        <translation>下一勝</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>每三勝就送一個寶箱</translation>
    </message>
    <message>
        <source>The longer your streak, the more a win pays. A loss ends it.</source>
        <translation>連勝越久，每場勝利賺越多。輸一場就中斷。</translation>
    </message>
</context>
<context>
    <name>FightDisplay</name>
    <message>
        <source>Rival</source>
        <translation>對手</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>隊友</translation>
    </message>
    <message>
        <source>Tap to start</source>
        <translation>點擊開始</translation>
    </message>
    <message>
        <source>Tap a robot to send it in</source>
        <translation>點擊機器人讓它上場</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空白鍵</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>FightInviteScreens</name>
    <message>
        <source>Fight invitation</source>
        <translation>對戰邀請</translation>
    </message>
    <message>
        <source>challenges you to a fight!</source>
        <translation>向你發起挑戰！</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>開打！</translation>
    </message>
    <message>
        <source>Joining the fight...</source>
        <translation>正在加入對戰……</translation>
    </message>
    <message>
        <source>Fight ended</source>
        <translation>對戰結束</translation>
    </message>
    <message>
        <source>Your opponent left the fight.</source>
        <translation>你的對手離開了對戰。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Challenge sent</source>
        <translation>已送出挑戰</translation>
    </message>
    <message>
        <source>Waiting for an answer...</source>
        <translation>等待回應中……</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>撤回</translation>
    </message>
</context>
<context>
    <name>FriendRow</name>
    <message>
        <source>Request sent</source>
        <translation>已送出邀請</translation>
    </message>
</context>
<context>
    <name>FriendScreen</name>
    <message>
        <source>Friends</source>
        <translation>好友</translation>
    </message>
    <message>
        <source>No friends yet. Find a pilot by name, and send a friend request.</source>
        <translation>還沒有好友。用名字搜尋駕駛員，送出好友邀請吧。</translation>
    </message>
    <message>
        <source>Find a pilot</source>
        <translation>尋找駕駛員</translation>
    </message>
    <message>
        <source>Type a name</source>
        <translation>輸入名字</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>搜尋中……</translation>
    </message>
    <message>
        <source>Nobody has that name.</source>
        <translation>沒有人叫這個名字。</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>送出邀請</translation>
    </message>
    <message>
        <source>Request sent!</source>
        <translation>邀請已送出！</translation>
    </message>
    <message>
        <source>Friend request</source>
        <translation>好友邀請</translation>
    </message>
    <message>
        <source>wants to be your friend.</source>
        <translation>想跟你成為好友。</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Remove friend</source>
        <translation>刪除好友</translation>
    </message>
    <message>
        <source>will no longer be your friend.</source>
        <translation>將不再是你的好友。</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Loading friends...</source>
        <translation>正在載入好友……</translation>
    </message>
</context>
<context>
    <name>FriendSearchKeyboard</name>
    <message>
        <source>Pilot name</source>
        <translation>駕駛員名字</translation>
    </message>
</context>
<context>
    <name>GDPR_Screen</name>
    <message>
        <source>Your data</source>
        <translation>你的資料</translation>
    </message>
    <message>
        <source>May the ads in this game use data about your device to suit you better? You get ads either way, and you can read how we handle data.</source>
        <translation>本遊戲的廣告可以使用你裝置的資料，讓廣告更合你的胃口嗎？不管選哪個都會有廣告，你也可以看看我們如何處理資料。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>不要</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>隱私權政策</translation>
    </message>
</context>
<context>
    <name>GameServiceSheet</name>
    <message>
        <source>Game service</source>
        <translation>遊戲服務</translation>
    </message>
    <message>
        <source>Sign in to keep your achievements and take your progress to another device.</source>
        <translation>登入後可以保存成就，並把進度帶到其他裝置。</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>先不要</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登入</translation>
    </message>
</context>
<context>
    <name>Garage</name>
    <message>
        <source>Missle</source>
        <extracomment>Missile</extracomment>
        <translation>飛彈</translation>
    </message>
    <message>
        <source>EnergyWeapon</source>
        <extracomment>Energy Weapon</extracomment>
        <translation>能量武器</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Coins</extracomment>
        <translation>金幣</translation>
    </message>
</context>
<context>
    <name>GarageScreen</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Needs a better head</source>
        <translation>需要更好的頭部</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>機庫</translation>
    </message>
    <message>
        <source>No spare parts of this kind.</source>
        <translation>沒有這類的備用零件。</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>核心</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>頭部</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>手臂</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>腿部</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>武器</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>晶片</translation>
    </message>
    <message>
        <source>Every robot starts with a core.</source>
        <translation>每台機器人都從核心開始。</translation>
    </message>
    <message>
        <source>Fit a core</source>
        <translation>裝上核心</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>塗裝</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>總覽</translation>
    </message>
    <message>
        <source>Test run</source>
        <translation>試跑</translation>
    </message>
    <message>
        <source>Needs a head</source>
        <translation>需要頭部</translation>
    </message>
    <message>
        <source>Quick fuse</source>
        <translation>快速融合</translation>
    </message>
    <message>
        <source>Drop here to fuse</source>
        <translation>拖到這裡融合</translation>
    </message>
    <message>
        <source>Quick sell</source>
        <translation>快速出售</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>攻擊</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Salvage</source>
        <translation>回收</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to sell. Locked parts are safe.</source>
        <translation>點選下方要出售的零件。已鎖定的不會賣掉。</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>出售</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to use up to level this one.</source>
        <translation>點選下方要拿來升級這個零件的素材。</translation>
    </message>
    <message>
        <source>Fuse</source>
        <translation>融合</translation>
    </message>
    <message>
        <source>Core needed</source>
        <translation>需要核心</translation>
    </message>
    <message>
        <source>Fit a core first. Every other part is mounted on it.</source>
        <translation>請先裝上核心，其他零件都裝在它上面。</translation>
    </message>
    <message>
        <source>Arms needed</source>
        <translation>需要手臂</translation>
    </message>
    <message>
        <source>Fit arms first. They carry the weapons.</source>
        <translation>請先裝上手臂，武器要靠它來拿。</translation>
    </message>
    <message>
        <source>Head needed</source>
        <translation>需要頭部</translation>
    </message>
    <message>
        <source>Fit a head first. It holds the chips.</source>
        <translation>請先裝上頭部，晶片要插在上面。</translation>
    </message>
    <message>
        <source>Wrong mount</source>
        <translation>裝錯位置</translation>
    </message>
    <message>
        <source>This weapon does not fit there.</source>
        <translation>這把武器裝不上那裡。</translation>
    </message>
    <message>
        <source>Not enough energy</source>
        <translation>能量不足</translation>
    </message>
    <message>
        <source>The core cannot power this part. Take something off, or fit a stronger core.</source>
        <translation>核心帶不動這個零件。拆掉一些東西，或換個更強的核心。</translation>
    </message>
    <message>
        <source>Remove the core?</source>
        <translation>拆下核心？</translation>
    </message>
    <message>
        <source>Every part comes off the robot and goes back to your inventory.</source>
        <translation>所有零件都會從機器人上拆下，放回你的庫存。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Fuse your spares</source>
        <translation>融合備用零件</translation>
    </message>
    <message>
        <source>Tap a part, then drag a spare onto its panel to level it up. The spare is used up.</source>
        <translation>點選零件，再把備用零件拖到它的面板上來升級。備用零件會被用掉。</translation>
    </message>
    <message>
        <source>Not enough coins</source>
        <translation>金幣不足</translation>
    </message>
    <message>
        <source>You are short of coins for this fuse. Pay in gems instead?</source>
        <translation>這次融合的金幣不夠。改用寶石支付？</translation>
    </message>
</context>
<context>
    <name>GemPack</name>
    <message>
        <source>Buy</source>
        <translation>購買</translation>
    </message>
</context>
<context>
    <name>GlobalBoardScreen</name>
    <message>
        <source>Global ranking</source>
        <translation>全球排行榜</translation>
    </message>
    <message>
        <source>Best of the season</source>
        <translation>本季最強</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>本季剩餘</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>你的積分</translation>
    </message>
    <message>
        <source>Beat players above you for more points</source>
        <translation>打敗排名比你高的玩家，拿更多積分</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>挑戰中</translation>
    </message>
    <message>
        <source>A win pays</source>
        <translation>勝利可得</translation>
    </message>
    <message>
        <source>No robots</source>
        <translation>沒有機器人</translation>
    </message>
    <message>
        <source>This player&apos;s robots could not be loaded. Try another player.</source>
        <translation>無法載入這位玩家的機器人。換個玩家試試。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>本季結束</translation>
    </message>
    <message>
        <source>You finished</source>
        <translation>你的最終名次</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>領取</translation>
    </message>
</context>
<context>
    <name>ItemGainedUIScreen</name>
    <message>
        <source>Tap to open</source>
        <translation>點擊開啟</translation>
    </message>
    <message>
        <source>Tap to continue</source>
        <translation>點擊繼續</translation>
    </message>
    <message>
        <source>Collect all</source>
        <translation>全部領取</translation>
    </message>
    <message>
        <source>You got</source>
        <translation>你獲得了</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>領取</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>寶石</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>金幣</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
</context>
<context>
    <name>LinkNotice</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Nothing here can write the mail. Write to this address:</source>
        <translation>這裡沒辦法寫信。請寄到這個地址：</translation>
    </message>
    <message>
        <source>Nothing here can open the page. Its address is:</source>
        <translation>這裡沒辦法開啟網頁。網址是：</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>%1th</source>
        <translation>第%1名</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>第1名</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>第%1名</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>第%1名</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>第%1名</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>無核心</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Drag here</source>
        <translation>拖到這裡</translation>
    </message>
    <message>
        <source>Unlock: %1h</source>
        <translation>解鎖：%1小時</translation>
    </message>
    <message>
        <source>%1h %2m %3s</source>
        <translation>%1時%2分%3秒</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>電子郵件地址無效</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>領取</translation>
    </message>
    <message>
        <source>%1d %2h %3m %4s</source>
        <translation>%1天%2時%3分%4秒</translation>
    </message>
    <message>
        <source>You are promoted to Tier %1</source>
        <translation>你晉升到第 %1 階級了</translation>
    </message>
    <message>
        <source>You didn&apos;t get promoted this time</source>
        <translation>這次沒能晉級</translation>
    </message>
    <message>
        <source>%1 Defeated</source>
        <translation>擊敗 %1</translation>
    </message>
    <message>
        <source>%1 DEFEND</source>
        <translation>衛冕 %1 次</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>第%1名</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>你的隊伍</translation>
    </message>
    <message>
        <source>Player entered the room: %1</source>
        <translation>有駕駛員進入房間：%1</translation>
    </message>
</context>
<context>
    <name>MailingListScreen</name>
    <message>
        <source>Newsletter</source>
        <translation>電子報</translation>
    </message>
    <message>
        <source>Sign up for news of the game, and get 500 gems once you have confirmed your address.</source>
        <translation>訂閱遊戲最新消息，確認信箱後就送你 500 顆寶石。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>訂閱</translation>
    </message>
    <message>
        <source>Thank you! Confirm the mail that we have sent you, and your gems will come.</source>
        <translation>謝謝你！請確認我們寄給你的信，寶石馬上就到。</translation>
    </message>
    <message>
        <source>How to claim</source>
        <translation>如何領取</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Tier</source>
        <translation>階級</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>商店</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>主聯賽</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>地下世界</translation>
    </message>
    <message>
        <source>Back to the surface</source>
        <translation>回到地面</translation>
    </message>
    <message>
        <source>No rules down here</source>
        <translation>這裡沒有規則</translation>
    </message>
    <message>
        <source>Pilot skills</source>
        <translation>駕駛技能</translation>
    </message>
    <message>
        <source>Spend your skill points</source>
        <translation>分配你的技能點數</translation>
    </message>
    <message>
        <source>Testing ground</source>
        <translation>測試場</translation>
    </message>
    <message>
        <source>Try out your build</source>
        <translation>試試你的組裝</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>機庫</translation>
    </message>
    <message>
        <source>Build your robot</source>
        <translation>組裝你的機器人</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>聯賽段位</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>本季剩餘</translation>
    </message>
    <message>
        <source>League</source>
        <translation>聯賽</translation>
    </message>
    <message>
        <source>Fight for your rank</source>
        <translation>為段位而戰</translation>
    </message>
    <message>
        <source>Tag team</source>
        <translation>雙人組隊</translation>
    </message>
    <message>
        <source>Two against two</source>
        <translation>二對二</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>錦標賽</translation>
    </message>
    <message>
        <source>Climb the tiers</source>
        <translation>一路爬上階級</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>頭目戰</translation>
    </message>
    <message>
        <source>A boss has called you out</source>
        <translation>有頭目向你下戰帖</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>淘汰賽</translation>
    </message>
    <message>
        <source>How far can you get?</source>
        <translation>你能走多遠？</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>開打！</translation>
    </message>
    <message>
        <source>A quick one-on-one</source>
        <translation>來場快速單挑</translation>
    </message>
    <message>
        <source>Boss raid</source>
        <translation>頭目討伐</translation>
    </message>
    <message>
        <source>Three against a giant</source>
        <translation>三打一巨獸</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>Welcome, pilot</source>
        <translation>歡迎你，駕駛員</translation>
    </message>
    <message>
        <source>What name should the crowd chant?</source>
        <translation>要讓觀眾高喊什麼名字？</translation>
    </message>
    <message>
        <source>Tap the pen to type one, or go on and we will make one up.</source>
        <translation>點筆圖示輸入名字，或直接繼續，我們幫你取一個。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>Joining room</source>
        <translation>正在進入房間</translation>
    </message>
    <message>
        <source>JoinRoom</source>
        <translation>正在進入房間</translation>
    </message>
    <message>
        <source>Room created</source>
        <translation>房間已建立</translation>
    </message>
    <message>
        <source>Room entered, waiting for the opponent</source>
        <translation>已進入房間，等待對手</translation>
    </message>
    <message>
        <source>Room entered, fetching the robot data</source>
        <translation>已進入房間，正在取得機器人資料</translation>
    </message>
    <message>
        <source>Player entered the room, fetching the robot data</source>
        <translation>有駕駛員進入，正在取得機器人資料</translation>
    </message>
    <message>
        <source>Cannot find user robot data, leaving room</source>
        <translation>找不到機器人資料，正在離開房間</translation>
    </message>
    <message>
        <source>Robot data loaded successfully. Waiting opponent to get ready</source>
        <translation>機器人資料已載入。等待對手準備就緒</translation>
    </message>
</context>
<context>
    <name>NoAdNotice</name>
    <message>
        <source>No ad yet</source>
        <translation>還沒有廣告</translation>
    </message>
    <message>
        <source>No ad is ready to show just now. Try again in a moment.</source>
        <translation>目前沒有可播放的廣告，請稍後再試。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>NoCoreScreen</name>
    <message>
        <source>No core equipped</source>
        <translation>未裝備核心</translation>
    </message>
    <message>
        <source>A robot needs a core to fight. Fit one in the garage, then add limbs and weapons.</source>
        <translation>機器人需要核心才能戰鬥。先到機庫裝上核心，再加上四肢和武器。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>To the garage</source>
        <translation>前往機庫</translation>
    </message>
</context>
<context>
    <name>NoCrateSlotScreen</name>
    <message>
        <source>Crate rack full</source>
        <translation>寶箱架已滿</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>寶箱架每一格都放滿了。先開一個，才能再去贏下一個。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>NoInternetConnectionScreen</name>
    <message>
        <source>Disk full</source>
        <translation>儲存空間已滿</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>沒有連線</translation>
    </message>
    <message>
        <source>The disk is full, so the game cannot save. Free some space on it and try again.</source>
        <translation>儲存空間已滿，遊戲無法存檔。請清出一些空間再試一次。</translation>
    </message>
    <message>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation>無法連上伺服器。請檢查網路連線後再試一次。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>NotEnoughGemScreen</name>
    <message>
        <source>Not enough gems</source>
        <translation>寶石不足</translation>
    </message>
    <message>
        <source>Watch a short ad for 10 free gems, or get more in the shop.</source>
        <translation>看一段短廣告免費拿 10 顆寶石，或到商店買更多。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Watch ad: +10</source>
        <translation>看廣告：+10</translation>
    </message>
    <message>
        <source>Get gems</source>
        <translation>取得寶石</translation>
    </message>
    <message>
        <source>Gems received</source>
        <translation>已收到寶石</translation>
    </message>
    <message>
        <source>Thank you for signing up to our newsletter!</source>
        <translation>感謝你訂閱我們的電子報！</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>領取</translation>
    </message>
</context>
<context>
    <name>NotEnoughMoneyScreen</name>
    <message>
        <source>Not enough coins</source>
        <translation>金幣不足</translation>
    </message>
    <message>
        <source>Win fights and open crates to earn more coins.</source>
        <translation>贏得對戰、打開寶箱來賺更多金幣。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>NotificationRow</name>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>NotificationViewer</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>沒有通知</translation>
    </message>
</context>
<context>
    <name>OfferScreens</name>
    <message>
        <source>Instant crates, half price</source>
        <translation>寶箱立即開，半價</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, for good.</source>
        <translation>贏到寶箱馬上開，永久有效。</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>購買</translation>
    </message>
    <message>
        <source>Gem deal</source>
        <translation>寶石特惠</translation>
    </message>
    <message>
        <source>A pile of gems for less than ever.</source>
        <translation>超值寶石，史上最低價。</translation>
    </message>
    <message>
        <source>Gems and a Legendary crate</source>
        <translation>寶石＋傳說寶箱</translation>
    </message>
    <message>
        <source>Gems to spend and a Legendary crate to open at once.</source>
        <translation>有寶石可花，還有一個傳說寶箱立刻開。</translation>
    </message>
    <message>
        <source>Starter bundle</source>
        <translation>新手禮包</translation>
    </message>
    <message>
        <source>Instant crates for good, and a Legendary crate to open now.</source>
        <translation>寶箱永久立即開，再送一個傳說寶箱馬上開。</translation>
    </message>
    <message>
        <source>Mountain of gems</source>
        <translation>寶石堆成山</translation>
    </message>
    <message>
        <source>Ten thousand gems and a Legendary crate, at a price you won&apos;t see again.</source>
        <translation>一萬顆寶石加傳說寶箱，錯過不再有的價格。</translation>
    </message>
    <message>
        <source>Try instant crates</source>
        <translation>試用立即開寶箱</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, free for one hour.</source>
        <translation>贏到寶箱馬上開，免費試用一小時。</translation>
    </message>
    <message>
        <source>Try it free</source>
        <translation>免費試用</translation>
    </message>
    <message>
        <source>A free Legendary crate</source>
        <translation>免費傳說寶箱</translation>
    </message>
    <message>
        <source>Watch a short video and open a Legendary crate.</source>
        <translation>看一段短片，打開一個傳說寶箱。</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>觀看</translation>
    </message>
    <message>
        <source>Need a hand?</source>
        <translation>需要幫忙嗎？</translation>
    </message>
    <message>
        <source>Join our community chat and get help from other players and from us.</source>
        <translation>加入我們的社群聊天室，讓其他玩家和我們來幫你。</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
</context>
<context>
    <name>OnlineArena</name>
    <message>
        <source>Ready</source>
        <translation>準備</translation>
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
        <translation>再戰</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>回主選單</translation>
    </message>
</context>
<context>
    <name>PartInfoScreen</name>
    <message>
        <source>Neutral: it has no element.</source>
        <translation>無屬性：沒有任何元素。</translation>
    </message>
    <message>
        <source>Frost: its hits can chill an opponent and slow it down.</source>
        <translation>冰凍：攻擊可能凍住對手，讓它變慢。</translation>
    </message>
    <message>
        <source>Burn: its hits can set an opponent alight for damage over time.</source>
        <translation>燃燒：攻擊可能讓對手著火，持續受到傷害。</translation>
    </message>
    <message>
        <source>Shock: its hits can stun an opponent for a moment.</source>
        <translation>電擊：攻擊可能讓對手暫時麻痺。</translation>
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
        <translation>攻擊</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>護盾</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Chip slots</source>
        <translation>晶片槽</translation>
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
        <translation>空</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>Lv</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
</context>
<context>
    <name>PartUnlockedScreen</name>
    <message>
        <source>Part unlocked!</source>
        <translation>零件解鎖！</translation>
    </message>
    <message>
        <source>You can now find it in crates.</source>
        <translation>現在可以從寶箱中獲得了。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
</context>
<context>
    <name>PastResultScreen</name>
    <message>
        <source>Past seasons</source>
        <translation>往季戰績</translation>
    </message>
    <message>
        <source>Drag sideways for other years</source>
        <translation>左右拖曳查看其他年份</translation>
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
        <translation>通知</translation>
    </message>
    <message>
        <source>Clankfray would like to send you notifications: reminders when a crate is ready or a reward waits.</source>
        <translation>Clankfray 想傳送通知給你：寶箱準備好或有獎勵等你領時提醒你。</translation>
    </message>
    <message>
        <source>Don&apos;t allow</source>
        <translation>不允許</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允許</translation>
    </message>
</context>
<context>
    <name>PilotSkillScreen</name>
    <message>
        <source>Pilot skills</source>
        <translation>駕駛技能</translation>
    </message>
    <message>
        <source>Unlocks at mastery 5</source>
        <translation>精通 5 解鎖</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>技能點數</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>費用</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>最高等級</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Reset skills</source>
        <translation>重置技能</translation>
    </message>
    <message>
        <source>Take back every skill point you have spent?</source>
        <translation>收回所有已分配的技能點數？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PlayerRenameUI</name>
    <message>
        <source>No name yet</source>
        <translation>尚未命名</translation>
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
        <translation>每三勝就送一個寶箱</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>連勝紀錄</translation>
    </message>
    <message>
        <source>Your win streak is over</source>
        <translation>你的連勝中斷了</translation>
    </message>
    <message>
        <source>New crate!</source>
        <translation>新寶箱！</translation>
    </message>
    <message>
        <source>Fight again</source>
        <translation>再打一場</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>主選單</translation>
    </message>
    <message>
        <source>Not enough gold for another fight</source>
        <translation>金幣不夠再打一場</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Crate rack full</source>
        <translation>寶箱架已滿</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>寶箱架每一格都放滿了。先開一個，才能再去贏下一個。</translation>
    </message>
</context>
<context>
    <name>QuitScreen</name>
    <message>
        <source>Quit</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Leave the game? Your progress is saved.</source>
        <translation>要離開遊戲嗎？進度已經存好了。</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>繼續玩</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>正在載入雲端存檔</translation>
    </message>
</context>
<context>
    <name>RankingRow</name>
    <message>
        <source>Fight</source>
        <translation>戰鬥</translation>
    </message>
</context>
<context>
    <name>RateScreen</name>
    <message>
        <source>Rate the game</source>
        <translation>為遊戲評分</translation>
    </message>
    <message>
        <source>Are you enjoying the fights?</source>
        <translation>打得開心嗎？</translation>
    </message>
    <message>
        <source>Not really</source>
        <translation>還好</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>開心！</translation>
    </message>
    <message>
        <source>Then tell the world! Rate us in the store and get gems as thanks.</source>
        <translation>那就告訴全世界吧！到商店幫我們評分，送你寶石當謝禮。</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>評分</translation>
    </message>
    <message>
        <source>Sorry to hear that. Tell us what we could do better, and we will read every word.</source>
        <translation>很抱歉讓你失望了。告訴我們哪裡可以做得更好，每個字我們都會看。</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>寫信給我們</translation>
    </message>
</context>
<context>
    <name>RecordAudioScreen</name>
    <message>
        <source>Voice clip</source>
        <translation>語音片段</translation>
    </message>
    <message>
        <source>Your voice clip is ready.</source>
        <translation>你的語音片段準備好了。</translation>
    </message>
    <message>
        <source>You have no voice clip yet.</source>
        <translation>你還沒有語音片段。</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄音</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>準備……</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄音中</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Recording finished</source>
        <translation>錄音完成</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>播放</translation>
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
        <translation>繼續</translation>
    </message>
</context>
<context>
    <name>RobotRenameUI</name>
    <message>
        <source>Name your robot</source>
        <translation>為機器人命名</translation>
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
        <translation>攻擊</translation>
    </message>
    <message>
        <source>Energy left</source>
        <translation>剩餘能量</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
</context>
<context>
    <name>SelectionPanel</name>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>全不選</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SeriesEndScreen</name>
    <message>
        <source>Series over</source>
        <translation>系列賽結束</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>勝場</translation>
    </message>
    <message>
        <source>Streak bonus</source>
        <translation>連勝加成</translation>
    </message>
    <message>
        <source>Round total</source>
        <translation>本輪總計</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>領取</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>直接晉級！</translation>
    </message>
    <message>
        <source>You beat every rival of the round. Collect your promotion in the championship.</source>
        <translation>你打敗了本輪所有對手。到錦標賽領取你的晉級吧。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
</context>
<context>
    <name>ServerTextScreen</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
</context>
<context>
    <name>Setting_UI</name>
    <message>
        <source>Show account code</source>
        <translation>顯示帳號代碼</translation>
    </message>
    <message>
        <source>Get an account code</source>
        <translation>取得帳號代碼</translation>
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
        <translation>音效與畫面</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Bright lights</source>
        <translation>強烈閃光</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Fights</source>
        <translation>對戰</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Your robot walks and attacks by itself. You boost.</source>
        <translation>機器人自動移動攻擊，你來推進。</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>You move it, and you choose when to attack.</source>
        <translation>由你操控移動，並決定何時攻擊。</translation>
    </message>
    <message>
        <source>Auto fight</source>
        <translation>全自動對戰</translation>
    </message>
    <message>
        <source>It even boosts by itself.</source>
        <translation>連推進都自己來。</translation>
    </message>
    <message>
        <source>Show the fight display</source>
        <translation>顯示對戰資訊</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <source>Save to the cloud</source>
        <translation>存到雲端</translation>
    </message>
    <message>
        <source>Load cloud save</source>
        <translation>載入雲端存檔</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Restore purchases</source>
        <translation>恢復購買項目</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>重置遊戲</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>刪除帳號</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Secret part</source>
        <translation>神祕零件</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>購買</translation>
    </message>
    <message>
        <source>Licensed robot: 9 parts and 100,000 coins</source>
        <translation>授權機器人：9 個零件和 100,000 金幣</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>商店</translation>
    </message>
    <message>
        <source>Black market</source>
        <translation>黑市</translation>
    </message>
    <message>
        <source>Special offer</source>
        <translation>特別優惠</translation>
    </message>
    <message>
        <source>Crates</source>
        <translation>寶箱</translation>
    </message>
    <message>
        <source>Free crate</source>
        <translation>免費寶箱</translation>
    </message>
    <message>
        <source>A gift from the workshop</source>
        <translation>工坊送的禮物</translation>
    </message>
    <message>
        <source>Watch an ad to make it a Super crate</source>
        <translation>看廣告升級成超級寶箱</translation>
    </message>
    <message>
        <source>Giant crate</source>
        <translation>巨型寶箱</translation>
    </message>
    <message>
        <source>Many parts at once</source>
        <translation>一次拿一大堆零件</translation>
    </message>
    <message>
        <source>Super giant crate</source>
        <translation>超級巨型寶箱</translation>
    </message>
    <message>
        <source>Many better parts</source>
        <translation>一大堆更好的零件</translation>
    </message>
    <message>
        <source>Weapon crate</source>
        <translation>武器寶箱</translation>
    </message>
    <message>
        <source>Weapons only</source>
        <translation>只有武器</translation>
    </message>
    <message>
        <source>Chip crate</source>
        <translation>晶片寶箱</translation>
    </message>
    <message>
        <source>Chips only</source>
        <translation>只有晶片</translation>
    </message>
    <message>
        <source>Coins and powers</source>
        <translation>金幣與強化</translation>
    </message>
    <message>
        <source>A million coins</source>
        <translation>一百萬金幣</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>立即開寶箱</translation>
    </message>
    <message>
        <source>Every crate opens at once, for good</source>
        <translation>所有寶箱立刻開，永久有效</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>移除廣告</translation>
    </message>
    <message>
        <source>For good</source>
        <translation>永久有效</translation>
    </message>
    <message>
        <source>Licensed robots</source>
        <translation>授權機器人</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>寶石</translation>
    </message>
    <message>
        <source>Many underground parts</source>
        <translation>一大堆地下零件</translation>
    </message>
    <message>
        <source>Many better underground parts</source>
        <translation>一大堆更好的地下零件</translation>
    </message>
    <message>
        <source>Secret vendor</source>
        <translation>神祕商人</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>強化</translation>
    </message>
    <message>
        <source>A giant crate full of parts, opened at once.</source>
        <translation>滿滿零件的巨型寶箱，立刻打開。</translation>
    </message>
    <message>
        <source>A super giant crate full of better parts, opened at once.</source>
        <translation>滿滿好零件的超級巨型寶箱，立刻打開。</translation>
    </message>
    <message>
        <source>A crate of weapons, opened at once.</source>
        <translation>一箱武器，立刻打開。</translation>
    </message>
    <message>
        <source>A crate of chips, opened at once.</source>
        <translation>一箱晶片，立刻打開。</translation>
    </message>
    <message>
        <source>Every crate you win opens at once, for good. No more waiting.</source>
        <translation>贏到的寶箱全部立刻開，永久有效。不用再等了。</translation>
    </message>
    <message>
        <source>1,000,000 coins for your purse.</source>
        <translation>1,000,000 金幣直接入袋。</translation>
    </message>
    <message>
        <source>No more ads between fights, for good.</source>
        <translation>對戰之間不再有廣告，永久有效。</translation>
    </message>
    <message>
        <source>A giant crate of underground parts, opened at once.</source>
        <translation>地下零件巨型寶箱，立刻打開。</translation>
    </message>
    <message>
        <source>A super giant crate of better underground parts, opened at once.</source>
        <translation>更好地下零件的超級巨型寶箱，立刻打開。</translation>
    </message>
    <message>
        <source>New parts come when the clock runs out.</source>
        <translation>倒數結束就會上架新零件。</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>A licensed robot of the underground: all 9 of its parts, and 100,000 coins.</source>
        <translation>地下世界的授權機器人：全套 9 個零件，外加 100,000 金幣。</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Watch an ad and the free crate becomes a Super crate.</source>
        <translation>看廣告，免費寶箱就升級成超級寶箱。</translation>
    </message>
    <message>
        <source>Take the normal crate</source>
        <translation>拿普通寶箱</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>看廣告</translation>
    </message>
    <message>
        <source>Every crate now opens at once.</source>
        <translation>現在所有寶箱都會立刻打開。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Your free trial of instant crates is over. Keep them for good?</source>
        <translation>立即開寶箱的免費試用結束了。要永久保留嗎？</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>不用了，謝謝</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>保留</translation>
    </message>
</context>
<context>
    <name>ShopConfirm</name>
    <message>
        <source>Buy</source>
        <translation>購買</translation>
    </message>
</context>
<context>
    <name>Shop_UI</name>
    <message>
        <source>Bought</source>
        <translation>已購買</translation>
    </message>
</context>
<context>
    <name>SkillButton</name>
    <message>
        <source>Mastery %1</source>
        <translation>精通 %1</translation>
    </message>
</context>
<context>
    <name>StartPlayerNameScreen</name>
    <message>
        <source>That is not an account code. It has six groups of four characters.</source>
        <translation>這不是帳號代碼。代碼由六組、每組四個字元組成。</translation>
    </message>
    <message>
        <source>The server cannot be reached. Try again in a moment.</source>
        <translation>無法連上伺服器，請稍後再試。</translation>
    </message>
    <message>
        <source>No account has that code.</source>
        <translation>沒有帳號使用這組代碼。</translation>
    </message>
    <message>
        <source>Account code</source>
        <translation>帳號代碼</translation>
    </message>
</context>
<context>
    <name>StoreSheet</name>
    <message>
        <source>Simulated store: no money is charged</source>
        <translation>模擬商店：不會實際收費</translation>
    </message>
    <message>
        <source>Try: payment declined</source>
        <translation>測試：付款遭拒</translation>
    </message>
    <message>
        <source>Try: waits for approval</source>
        <translation>測試：等待核准</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>購買</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>Story</name>
    <message>
        <source>Before_Boss0_D0</source>
        <extracomment>Heads up, pilot. A ronin has been cutting through the lower tiers, and he just asked for you by name.</extracomment>
        <translation>注意了，駕駛員。有個浪人一路砍穿了低階級，剛剛還指名要找你。</translation>
    </message>
    <message>
        <source>Before_Boss0_D1</source>
        <extracomment>They call me Old Sable. Your robot has a good stance. Let us see whether it has a spine.</extracomment>
        <translation>人稱 Old Sable。你的機器人架式不錯，讓我看看它有沒有骨氣。</translation>
    </message>
    <message>
        <source>After_Boss0_D0</source>
        <extracomment>Ronin challenges you!</extracomment>
        <translation>Ronin 向你挑戰！</translation>
    </message>
    <message>
        <source>After_Boss0_D1</source>
        <extracomment>Hm. You parried my third cut. Nobody parries my third cut.</extracomment>
        <translation>嗯。你擋下了我的第三刀。從沒有人擋得下我的第三刀。</translation>
    </message>
    <message>
        <source>After_Boss0_D2</source>
        <extracomment>Told you the new shoulder joints would hold!</extracomment>
        <translation>我就說新的肩關節撐得住吧！</translation>
    </message>
    <message>
        <source>After_Boss0_D3</source>
        <extracomment>Do not grin, mechanic. Your pilot won with the arms, not with the head.</extracomment>
        <translation>別得意，技師。你的駕駛員是靠手臂贏的，不是靠腦袋。</translation>
    </message>
    <message>
        <source>After_Boss0_D4</source>
        <extracomment>A win is a win, old man.</extracomment>
        <translation>贏就是贏，老頭。</translation>
    </message>
    <message>
        <source>After_Boss0_D5</source>
        <extracomment>Then take my frame as the prize. Head, core, arms and legs: they have never lost twice.</extracomment>
        <translation>那就收下我的機體當獎品吧。頭部、核心、手臂和腿部：它們從沒輸過兩次。</translation>
    </message>
    <message>
        <source>After_Boss0_D6</source>
        <extracomment>Bumblebee is waiting further up the ladder. She stings first and asks later.</extracomment>
        <translation>Bumblebee 在更高的地方等著。她先螫了再說。</translation>
    </message>
    <message>
        <source>After_Boss0_D7</source>
        <extracomment>Ronin parts in our garage. Go on, bolt them on and feel the difference.</extracomment>
        <translation>Ronin 的零件進機庫了。快裝上去，感受一下差別。</translation>
    </message>
    <message>
        <source>Before_Boss1_D0</source>
        <extracomment>Something is buzzing on the radio. That is Queenie Volt, and she is not happy you passed Old Sable.</extracomment>
        <translation>無線電裡有嗡嗡聲。是 Queenie Volt，你闖過了 Old Sable，她很不爽。</translation>
    </message>
    <message>
        <source>Before_Boss1_D1</source>
        <extracomment>Sweetie, my hive has drilled through champions twice your size. Stand still and it stops hurting sooner.</extracomment>
        <translation>小甜心，我的蜂群鑽穿過比你大兩倍的冠軍。站好別動，痛得比較快結束。</translation>
    </message>
    <message>
        <source>After_Boss1_D0</source>
        <extracomment>Bumblebee challenges you!</extracomment>
        <translation>Bumblebee 向你挑戰！</translation>
    </message>
    <message>
        <source>After_Boss1_D1</source>
        <extracomment>You dodged the drills. Nobody dodges the drills.</extracomment>
        <translation>你躲過了鑽頭。從沒有人躲得過鑽頭。</translation>
    </message>
    <message>
        <source>After_Boss1_D2</source>
        <extracomment>We practised that boost about four hundred times.</extracomment>
        <translation>那招推進我們大概練了四百次。</translation>
    </message>
    <message>
        <source>After_Boss1_D3</source>
        <extracomment>It shows. Fine, you earned the hive. Take my Bumblebee frame, it is light and it is quick.</extracomment>
        <translation>看得出來。好吧，蜂巢歸你了。拿去我的 Bumblebee 機體，又輕又快。</translation>
    </message>
    <message>
        <source>After_Boss1_D4</source>
        <extracomment>Light frame, big heart. I like it.</extracomment>
        <translation>機體輕，膽子大。我喜歡。</translation>
    </message>
    <message>
        <source>After_Boss1_D5</source>
        <extracomment>Watch the water further up. Captain Brine keeps a cold arena and a colder temper.</extracomment>
        <translation>再往上要小心水。Captain Brine 的競技場很冷，脾氣更冷。</translation>
    </message>
    <message>
        <source>After_Boss1_D6</source>
        <extracomment>Ice weapons. Great. I will dig out the de-icer.</extracomment>
        <translation>冰凍武器。真棒。我去把除冰劑挖出來。</translation>
    </message>
    <message>
        <source>After_Boss1_D7</source>
        <extracomment>Bring a coat, pilot. Buzz buzz.</extracomment>
        <translation>帶件外套吧，駕駛員。嗡嗡。</translation>
    </message>
    <message>
        <source>Before_Boss2_D0</source>
        <extracomment>The arena is freezing over. Captain Brine has tracked us down.</extracomment>
        <translation>競技場結冰了。Captain Brine 找上門了。</translation>
    </message>
    <message>
        <source>Before_Boss2_D1</source>
        <extracomment>Ahoy, little tin. The deep swallows bigger boats than yours. Come and drown.</extracomment>
        <translation>喲呵，小鐵罐。深海吞過比你大得多的船。來吧，沉下去。</translation>
    </message>
    <message>
        <source>After_Boss2_D0</source>
        <extracomment>Orca challenges you!</extracomment>
        <translation>Orca 向你挑戰！</translation>
    </message>
    <message>
        <source>After_Boss2_D1</source>
        <extracomment>By the tides... my hull is cracked. Well fought, pilot.</extracomment>
        <translation>以潮汐之名……我的船殼裂了。打得好，駕駛員。</translation>
    </message>
    <message>
        <source>After_Boss2_D2</source>
        <extracomment>Never doubted it. Well, I doubted it a little.</extracomment>
        <translation>我從沒懷疑過。好啦，是有懷疑一點點。</translation>
    </message>
    <message>
        <source>After_Boss2_D3</source>
        <extracomment>Forty years I sailed the arenas. Few have sent me back to port.</extracomment>
        <translation>我在競技場航行了四十年。能把我送回港口的人沒幾個。</translation>
    </message>
    <message>
        <source>After_Boss2_D4</source>
        <extracomment>So, about that frame of yours...</extracomment>
        <translation>那麼，關於你那台機體……</translation>
    </message>
    <message>
        <source>After_Boss2_D5</source>
        <extracomment>A deal is a deal. The Orca frame is yours: heavy plates, steady legs.</extracomment>
        <translation>說話算話。Orca 機體歸你了：厚重裝甲，穩健雙腿。</translation>
    </message>
    <message>
        <source>After_Boss2_D6</source>
        <extracomment>But hear me. Above the clouds flies Sunniva Ash, and her robot breathes fire.</extracomment>
        <translation>但聽好。雲層之上飛著 Sunniva Ash，她的機器人會噴火。</translation>
    </message>
    <message>
        <source>After_Boss2_D7</source>
        <extracomment>Fire, ice, what next? Lightning?</extracomment>
        <translation>火、冰，接下來呢？閃電嗎？</translation>
    </message>
    <message>
        <source>After_Boss2_D8</source>
        <extracomment>Aye, that too. Doctor Hush waits beyond her.</extracomment>
        <translation>沒錯，也有。Doctor Hush 在她之後等著。</translation>
    </message>
    <message>
        <source>After_Boss2_D9</source>
        <extracomment>Right. One boss at a time. Back to the garage, pilot.</extracomment>
        <translation>好吧。頭目一個一個來。回機庫吧，駕駛員。</translation>
    </message>
    <message>
        <source>Before_Boss3_D0</source>
        <extracomment>Look at the sky. That streak of fire is Sunniva Ash on her way down.</extracomment>
        <translation>看天上。那道火光就是正在俯衝下來的 Sunniva Ash。</translation>
    </message>
    <message>
        <source>Before_Boss3_D1</source>
        <extracomment>I have watched you climb, pilot. Now watch me burn the ladder behind you.</extracomment>
        <translation>我一直看著你往上爬，駕駛員。現在看我把你身後的梯子燒掉。</translation>
    </message>
    <message>
        <source>After_Boss3_D0</source>
        <extracomment>Garuda challenges you!</extracomment>
        <translation>Garuda 向你挑戰！</translation>
    </message>
    <message>
        <source>After_Boss3_D1</source>
        <extracomment>The flames... went out. How?</extracomment>
        <translation>火焰……熄了。怎麼會？</translation>
    </message>
    <message>
        <source>After_Boss3_D2</source>
        <extracomment>You overheated, mostly. We just kept moving.</extracomment>
        <translation>主要是你自己過熱了。我們只是一直移動。</translation>
    </message>
    <message>
        <source>After_Boss3_D3</source>
        <extracomment>Clever. Cold feet and a hot head. That is how you beat a Garuda.</extracomment>
        <translation>聰明。腳底冷靜，頭腦火熱。這就是打倒 Garuda 的方法。</translation>
    </message>
    <message>
        <source>After_Boss3_D4</source>
        <extracomment>So that is what the wings were called.</extracomment>
        <translation>原來那對翅膀叫這個名字。</translation>
    </message>
    <message>
        <source>After_Boss3_D5</source>
        <extracomment>They are yours now. Take the Garuda frame and keep it flying.</extracomment>
        <translation>現在它們是你的了。拿去 Garuda 機體，讓它繼續飛翔。</translation>
    </message>
    <message>
        <source>After_Boss3_D6</source>
        <extracomment>Careful with those feathers in the garage, they are sharp.</extracomment>
        <translation>在機庫裡小心那些羽毛，很利喔。</translation>
    </message>
    <message>
        <source>After_Boss3_D7</source>
        <extracomment>One more boss stands before the champion. Doctor Hush.</extracomment>
        <translation>冠軍之前還有最後一位頭目。Doctor Hush。</translation>
    </message>
    <message>
        <source>After_Boss3_D8</source>
        <extracomment>Never met anyone who fought him and could tell about it.</extracomment>
        <translation>跟他打過還能活著講出來的人，我一個都沒見過。</translation>
    </message>
    <message>
        <source>After_Boss3_D9</source>
        <extracomment>He listens. He learns your moves before you make them.</extracomment>
        <translation>他會傾聽。你還沒出招，他就學會了。</translation>
    </message>
    <message>
        <source>After_Boss3_D10</source>
        <extracomment>Then we will make moves we have never made before.</extracomment>
        <translation>那我們就出些從沒用過的招。</translation>
    </message>
    <message>
        <source>After_Boss3_D11</source>
        <extracomment>Good luck, pilot. Truly.</extracomment>
        <translation>祝你好運，駕駛員。真心的。</translation>
    </message>
    <message>
        <source>Before_Boss4_D0</source>
        <extracomment>The lights are flickering. That is Doctor Hush. He drains the arena&apos;s power before a fight.</extracomment>
        <translation>燈光在閃爍。是 Doctor Hush。他會在開打前吸乾競技場的電力。</translation>
    </message>
    <message>
        <source>Before_Boss4_D1</source>
        <extracomment>Shh. Listen. That rattle is your robot&apos;s heart. I will stop it.</extracomment>
        <translation>噓。仔細聽。那個喀啦聲是你機器人的心跳。我會讓它停下。</translation>
    </message>
    <message>
        <source>After_Boss4_D0</source>
        <extracomment>Viper challenges you!</extracomment>
        <translation>Viper 向你挑戰！</translation>
    </message>
    <message>
        <source>After_Boss4_D1</source>
        <extracomment>Impossible. My numbers... did not add up.</extracomment>
        <translation>不可能。我的計算……對不上。</translation>
    </message>
    <message>
        <source>After_Boss4_D2</source>
        <extracomment>Our pilot does not do numbers. Our pilot does punches.</extracomment>
        <translation>我們的駕駛員不算數學。我們的駕駛員只出拳。</translation>
    </message>
    <message>
        <source>After_Boss4_D3</source>
        <extracomment>Take the Viper frame, then. It coils, it strikes, it never tires.</extracomment>
        <translation>那就拿去 Viper 機體吧。它會盤捲、會出擊，永不疲倦。</translation>
    </message>
    <message>
        <source>After_Boss4_D4</source>
        <extracomment>Next stop: the top of the ladder. The champion is waiting.</extracomment>
        <translation>下一站：階梯頂端。冠軍在等著。</translation>
    </message>
    <message>
        <source>Before_Boss5_D0</source>
        <extracomment>This is it, pilot. The last tier. The Regent has ruled this arena longer than I have fixed robots.</extracomment>
        <translation>就是這裡了，駕駛員。最後一個階級。The Regent 統治這座競技場的時間，比我修機器人還久。</translation>
    </message>
    <message>
        <source>Before_Boss5_D1</source>
        <extracomment>So, the one who beat my five guards. You are brave, or you cannot count.</extracomment>
        <translation>原來就是打敗我五名護衛的人。你要不是勇敢，就是不會數數。</translation>
    </message>
    <message>
        <source>Before_Boss5_D2</source>
        <extracomment>We can count. Five down, one to go.</extracomment>
        <translation>我們會數。倒下五個，還剩一個。</translation>
    </message>
    <message>
        <source>Before_Boss5_D3</source>
        <extracomment>My Bronze Oath has never knelt. It will not start for a garage crew.</extracomment>
        <translation>我的 Bronze Oath 從未下跪過。不會為了一群車庫小隊破例。</translation>
    </message>
    <message>
        <source>Before_Boss5_D4</source>
        <extracomment>Give it everything, pilot. Everything we built is in that robot.</extracomment>
        <translation>全力以赴吧，駕駛員。我們打造的一切都在那台機器人裡。</translation>
    </message>
    <message>
        <source>After_Boss5_D0</source>
        <extracomment>The Regent challenges you!</extracomment>
        <translation>The Regent 向你挑戰！</translation>
    </message>
    <message>
        <source>After_Boss5_D1</source>
        <extracomment>It... knelt. My Bronze Oath knelt.</extracomment>
        <translation>它……跪下了。我的 Bronze Oath 跪下了。</translation>
    </message>
    <message>
        <source>After_Boss5_D2</source>
        <extracomment>We did it! Pilot, we did it!</extracomment>
        <translation>我們成功了！駕駛員，我們成功了！</translation>
    </message>
    <message>
        <source>After_Boss5_D3</source>
        <extracomment>Rise, champion. The crown of the arena is yours.</extracomment>
        <translation>起來吧，冠軍。競技場的王冠是你的了。</translation>
    </message>
    <message>
        <source>After_Boss5_D4</source>
        <extracomment>I am going to frame this moment. Next to the first bolt we ever fitted.</extracomment>
        <translation>我要把這一刻裱框起來，就掛在我們裝上的第一顆螺栓旁邊。</translation>
    </message>
    <message>
        <source>After_Boss5_D5</source>
        <extracomment>Know this: a champion is hunted by every pilot who climbs.</extracomment>
        <translation>記住：每個往上爬的駕駛員，都會來獵殺冠軍。</translation>
    </message>
    <message>
        <source>After_Boss5_D6</source>
        <extracomment>Let them climb. We will be waiting.</extracomment>
        <translation>讓他們爬吧。我們等著。</translation>
    </message>
    <message>
        <source>After_Boss5_D7</source>
        <extracomment>Then start again, champion, and climb once more. The arena remembers those who do.</extracomment>
        <translation>那就重新開始吧，冠軍，再爬一次。競技場會記得這麼做的人。</translation>
    </message>
    <message>
        <source>Intro_D0</source>
        <extracomment>The champion of the arena. It still sounds strange, does it not?</extracomment>
        <translation>競技場冠軍。聽起來還是有點怪，對吧？</translation>
    </message>
    <message>
        <source>Intro_D1</source>
        <extracomment>The league wants you back on the ladder, to prove it was no fluke.</extracomment>
        <translation>聯盟要你回到階梯上，證明那不是僥倖。</translation>
    </message>
    <message>
        <source>Intro_D2</source>
        <extracomment>Start from the first tier again and the bosses will come back stronger.</extracomment>
        <translation>從第一個階級重新開始，頭目們也會變得更強。</translation>
    </message>
    <message>
        <source>Intro_D3</source>
        <extracomment>Every time you climb, you bring more mastery with you.</extracomment>
        <translation>每爬一次，你就會帶著更多精通經驗。</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D0</source>
        <extracomment>Did you see the board? Your name is at the top, in bronze.</extracomment>
        <translation>看到排行榜了嗎？你的名字在最上面，還是青銅字。</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D1</source>
        <extracomment>Enjoy it. Crowns rust when they sit still.</extracomment>
        <translation>好好享受吧。王冠擺著不動就會生鏽。</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D2</source>
        <extracomment>Was that the Regent? Is he following us?</extracomment>
        <translation>剛剛那是 The Regent 嗎？他在跟蹤我們？</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D3</source>
        <extracomment>I will be watching the next climb, champion.</extracomment>
        <translation>下一次攀登，我會好好看著，冠軍。</translation>
    </message>
    <message>
        <source>BotAnnounce_D0</source>
        <extracomment>News from the league: new challengers are building robots as we speak.</extracomment>
        <translation>聯盟快訊：新的挑戰者正在打造機器人。</translation>
    </message>
    <message>
        <source>BotAnnounce_D1</source>
        <extracomment>Keep the garage busy, pilot. The arena never sleeps.</extracomment>
        <translation>讓機庫忙起來，駕駛員。競技場從不休息。</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>頭目戰</translation>
    </message>
    <message>
        <source>Bosses hit hard. Give all three of your robots a core and a weapon before you take one on.</source>
        <translation>頭目出手很重。挑戰前，先幫三台機器人都裝上核心和武器。</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>還不要</translation>
    </message>
    <message>
        <source>Fight anyway</source>
        <translation>照打不誤</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>1,300 gems</source>
        <translation>1,300 顆寶石</translation>
    </message>
    <message>
        <source>10,000 gems and a Legendary crate</source>
        <translation>10,000 顆寶石＋傳說寶箱</translation>
    </message>
    <message>
        <source>10,000 gems</source>
        <translation>10,000 顆寶石</translation>
    </message>
    <message>
        <source>100 gems</source>
        <translation>100 顆寶石</translation>
    </message>
    <message>
        <source>200 gems</source>
        <translation>200 顆寶石</translation>
    </message>
    <message>
        <source>25,000 gems</source>
        <translation>25,000 顆寶石</translation>
    </message>
    <message>
        <source>3,000 gems</source>
        <translation>3,000 顆寶石</translation>
    </message>
    <message>
        <source>500 gems and a Legendary crate</source>
        <translation>500 顆寶石＋傳說寶箱</translation>
    </message>
    <message>
        <source>500 gems</source>
        <translation>500 顆寶石</translation>
    </message>
    <message>
        <source>700 gems, special price</source>
        <translation>700 顆寶石，特價</translation>
    </message>
    <message>
        <source>A boiler that snorts when it sees red.</source>
        <translation>一看到紅色就噴氣的鍋爐。</translation>
    </message>
    <message>
        <source>A calm, lean reactor that serves no master and wastes nothing.</source>
        <translation>冷靜精實的反應爐，不侍奉任何主人，也不浪費一絲能量。</translation>
    </message>
    <message>
        <source>A cockpit canopy, shaped to get there first.</source>
        <translation>座艙罩的造型只為一件事：搶先抵達。</translation>
    </message>
    <message>
        <source>A crown welded on, so that the question never comes up.</source>
        <translation>焊死的王冠，從此沒人敢質疑。</translation>
    </message>
    <message>
        <source>A deep-sea pressure hull with the lungs to run heavy guns.</source>
        <translation>深海耐壓艙，肺活量足以帶動重砲。</translation>
    </message>
    <message>
        <source>A diesel heart that has never been switched off.</source>
        <translation>一顆從來沒熄火過的柴油心臟。</translation>
    </message>
    <message>
        <source>A diving bell full of batteries. It can run the greediest guns.</source>
        <translation>裝滿電池的潛水鐘，再貪吃的武器也餵得飽。</translation>
    </message>
    <message>
        <source>A driver&apos;s cab with a roll cage. It knows one move: forward.</source>
        <translation>附防滾籠的駕駛艙。它只會一招：往前衝。</translation>
    </message>
    <message>
        <source>A drum of concrete on a stick. Uses little power and sends foes a long way.</source>
        <translation>插在棍子上的水泥桶。耗能低，能把敵人打飛老遠。</translation>
    </message>
    <message>
        <source>A duellist&apos;s wrists: as tough as a trooper&apos;s and easier on the core.</source>
        <translation>決鬥者的手腕：跟步兵一樣耐打，對核心更省力。</translation>
    </message>
    <message>
        <source>A frozen ram for the shoulder. Boost into a foe and end the conversation.</source>
        <translation>裝在肩上的冰凍衝角。推進撞上去，直接結束對話。</translation>
    </message>
    <message>
        <source>A furnace door with a handle. Shoves attackers off and sets them alight.</source>
        <translation>附把手的爐門。把攻擊者推開，順便點火。</translation>
    </message>
    <message>
        <source>A huge level sweep that clears the floor in front of you.</source>
        <translation>巨大的水平橫掃，清空你面前的地板。</translation>
    </message>
    <message>
        <source>A hunter&apos;s eye that holds three attacks in mind at once.</source>
        <translation>獵人之眼，能同時記住三招攻擊。</translation>
    </message>
    <message>
        <source>A jet engine held the wrong way round. Scorches the foe and kicks you out of reach.</source>
        <translation>反著拿的噴射引擎。燒灼敵人，同時把你踢出攻擊範圍。</translation>
    </message>
    <message>
        <source>A jet turbine, with a trooper&apos;s armour at a third of the weight.</source>
        <translation>噴射渦輪，擁有步兵級的裝甲，重量卻只有三分之一。</translation>
    </message>
    <message>
        <source>A lacquered shell over a champion&apos;s reactor.</source>
        <translation>漆面外殼，包覆著冠軍等級的反應爐。</translation>
    </message>
    <message>
        <source>A lightning bolt that was talked into holding still.</source>
        <translation>被說服乖乖不動的一道閃電。</translation>
    </message>
    <message>
        <source>A lightning rod that gives instead of takes.</source>
        <translation>只給不取的避雷針。</translation>
    </message>
    <message>
        <source>A lobbed flask of coolant. Hard to land, and a hard frost when it does.</source>
        <translation>拋出一瓶冷卻液。很難命中，但一中就是嚴重凍傷。</translation>
    </message>
    <message>
        <source>A long cold point that slows whatever it keeps at bay.</source>
        <translation>又長又冷的尖端，擋在外頭的東西都會變慢。</translation>
    </message>
    <message>
        <source>A long-distance heart that keeps a full pack of weapons fed.</source>
        <translation>長跑型的心臟，滿載武器也餵得飽。</translation>
    </message>
    <message>
        <source>A pillbox with a slit to look through. There is room inside for only one idea.</source>
        <translation>只開一條觀察縫的碉堡。裡面只容得下一個念頭。</translation>
    </message>
    <message>
        <source>A quick hooked blade for clearing undergrowth, or elbows.</source>
        <translation>快速的鉤刃，專門清理草叢，或是手肘。</translation>
    </message>
    <message>
        <source>A racing cell in a thin shell. Do not get hit.</source>
        <translation>薄殼包著競速電池。千萬別被打中。</translation>
    </message>
    <message>
        <source>A rangefinder turret that misses nothing above the horizon.</source>
        <translation>測距砲塔，地平線以上的目標一個都不放過。</translation>
    </message>
    <message>
        <source>A ring of blades that runs red hot and leaves its sparks behind.</source>
        <translation>燒得通紅的刀環，所到之處火花四濺。</translation>
    </message>
    <message>
        <source>A robot can fight without legs, but not with dignity.</source>
        <translation>機器人沒腿也能打，只是毫無尊嚴。</translation>
    </message>
    <message>
        <source>A robot without a chip just stands there, holding its weapons.</source>
        <translation>沒有晶片的機器人只會拿著武器站在那裡。</translation>
    </message>
    <message>
        <source>A royal salute, fired flat and straight at the guest.</source>
        <translation>皇家禮砲，筆直平射，專門招待來客。</translation>
    </message>
    <message>
        <source>A scrapyard shredder with the guards taken off.</source>
        <translation>拆掉護罩的廢料場碎紙機。</translation>
    </message>
    <message>
        <source>A slab of plate that barges brawlers back to where your guns like them.</source>
        <translation>一整塊裝甲板，把近身肉搏的傢伙撞回你的槍口前。</translation>
    </message>
    <message>
        <source>A small sun behind gilded ribs: great power, little weight.</source>
        <translation>鍍金肋骨後的小太陽：動力強大，重量輕巧。</translation>
    </message>
    <message>
        <source>A steady stride that spare parts fit in any town.</source>
        <translation>穩健的步伐，到哪個城鎮都找得到備品。</translation>
    </message>
    <message>
        <source>A straight jab with the left. Put your best weapon in that hand.</source>
        <translation>左手直拳。把最強的武器放在這隻手上。</translation>
    </message>
    <message>
        <source>A straight jab with the right. Simple, and cheap to run.</source>
        <translation>右手直拳。簡單，又省能量。</translation>
    </message>
    <message>
        <source>A thin, quick bolt that crosses the arena before a foe can step aside.</source>
        <translation>細而快的電弧，敵人來不及閃就橫越整個競技場。</translation>
    </message>
    <message>
        <source>A throne on treads. It does not step back.</source>
        <translation>裝上履帶的王座。它從不後退。</translation>
    </message>
    <message>
        <source>A throwing star too good to throw. Nothing else spins up so fast.</source>
        <translation>好到捨不得丟的飛鏢。沒有東西轉得比它快。</translation>
    </message>
    <message>
        <source>A wall of bass at arm&apos;s length. Throws light robots clean across the floor.</source>
        <translation>近在咫尺的重低音之牆。能把輕型機器人轟到場地另一頭。</translation>
    </message>
    <message>
        <source>A wide swing from the side that finds its way round a guard.</source>
        <translation>從側面大幅揮擊，繞過對手的防禦。</translation>
    </message>
    <message>
        <source>A wilder, tilting spin that brings every weapon round at full speed.</source>
        <translation>更狂野、傾斜的旋轉，讓每把武器全速掃過。</translation>
    </message>
    <message>
        <source>A wrestler&apos;s stance: it is the other robot that goes flying.</source>
        <translation>摔角手的架式：飛出去的是另一台機器人。</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>後燃器</translation>
    </message>
    <message>
        <source>An edge of pale light, and the champion&apos;s prize. Bring a big core.</source>
        <translation>一道蒼白光刃，冠軍的獎品。記得帶個大核心。</translation>
    </message>
    <message>
        <source>An even drumbeat of plasma that never lets a foe settle.</source>
        <translation>穩定如鼓點的電漿連射，讓敵人無法喘息。</translation>
    </message>
    <message>
        <source>Ancient Hammer</source>
        <translation>遠古之鎚</translation>
    </message>
    <message>
        <source>Arena Legend</source>
        <translation>競技場傳奇</translation>
    </message>
    <message>
        <source>Arena Sword</source>
        <translation>競技場之劍</translation>
    </message>
    <message>
        <source>Armed and Ready</source>
        <translation>全副武裝</translation>
    </message>
    <message>
        <source>Armless Wonder</source>
        <translation>無臂奇蹟</translation>
    </message>
    <message>
        <source>Army treads: a fortress that can, in time, be somewhere else.</source>
        <translation>軍用履帶：一座遲早能挪到別處的要塞。</translation>
    </message>
    <message>
        <source>Balanced, dependable and polished every morning.</source>
        <translation>均衡、可靠，每天早上都擦得亮晶晶。</translation>
    </message>
    <message>
        <source>Bare Fist</source>
        <translation>赤手空拳</translation>
    </message>
    <message>
        <source>Barrage Rack</source>
        <translation>彈幕發射架</translation>
    </message>
    <message>
        <source>Barrel Hammer</source>
        <translation>油桶鎚</translation>
    </message>
    <message>
        <source>Beached</source>
        <translation>擱淺</translation>
    </message>
    <message>
        <source>Beat story boss 555</source>
        <translation>擊敗劇情頭目 555</translation>
    </message>
    <message>
        <source>Big Haul</source>
        <translation>大豐收</translation>
    </message>
    <message>
        <source>Big eyes, busy antennae and a surprisingly hard skull for its weight.</source>
        <translation>大眼睛、忙碌的天線，以它的重量來說頭殼硬得驚人。</translation>
    </message>
    <message>
        <source>Bites again and again for as long as you keep it pressed against someone.</source>
        <translation>只要一直貼著對手，就會一口接一口地咬。</translation>
    </message>
    <message>
        <source>Blade Breaker</source>
        <translation>斷刃者</translation>
    </message>
    <message>
        <source>Blasts flame fore and aft. There is no safe side of you.</source>
        <translation>前後同時噴火。你身邊沒有安全的一側。</translation>
    </message>
    <message>
        <source>Blaze Axe</source>
        <translation>烈焰斧</translation>
    </message>
    <message>
        <source>Blitz Arms</source>
        <translation>閃擊手臂</translation>
    </message>
    <message>
        <source>Blitz Core</source>
        <translation>閃擊核心</translation>
    </message>
    <message>
        <source>Blitz Head</source>
        <translation>閃擊頭部</translation>
    </message>
    <message>
        <source>Blitz Legs</source>
        <translation>閃擊腿部</translation>
    </message>
    <message>
        <source>Blizzard Disc</source>
        <translation>暴雪飛盤</translation>
    </message>
    <message>
        <source>Boost 1,000 times.</source>
        <translation>推進 1,000 次。</translation>
    </message>
    <message>
        <source>Boost 100 times.</source>
        <translation>推進 100 次。</translation>
    </message>
    <message>
        <source>Boost 5,000 times.</source>
        <translation>推進 5,000 次。</translation>
    </message>
    <message>
        <source>Born Again</source>
        <translation>浴火重生</translation>
    </message>
    <message>
        <source>Borrowed from a building site. Cheap to run, and it hurts even on a lazy swing.</source>
        <translation>從工地借來的。耗能低，隨便一揮也很痛。</translation>
    </message>
    <message>
        <source>Both fists at once, for robots with two weapons worth swinging.</source>
        <translation>雙拳齊出，適合兩把武器都值得揮的機器人。</translation>
    </message>
    <message>
        <source>Broad flippers of blubbery plate that shrug off blows.</source>
        <translation>厚實如鯨脂的寬大鰭板，挨打也不痛不癢。</translation>
    </message>
    <message>
        <source>Bronze Oath Arms</source>
        <translation>Bronze Oath 手臂</translation>
    </message>
    <message>
        <source>Bronze Oath Core</source>
        <translation>Bronze Oath 核心</translation>
    </message>
    <message>
        <source>Bronze Oath Head</source>
        <translation>Bronze Oath 頭部</translation>
    </message>
    <message>
        <source>Bronze Oath Treads</source>
        <translation>Bronze Oath 履帶</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Bubble Shield</source>
        <translation>泡泡護盾</translation>
    </message>
    <message>
        <source>Built to clear the sky of drones. Robots are much easier to hit.</source>
        <translation>原本用來清空天上的無人機。機器人可好打多了。</translation>
    </message>
    <message>
        <source>Built to ram pack ice. Robots are softer.</source>
        <translation>原本用來撞開浮冰。機器人軟多了。</translation>
    </message>
    <message>
        <source>Bunker Arms</source>
        <translation>碉堡手臂</translation>
    </message>
    <message>
        <source>Bunker Core</source>
        <translation>碉堡核心</translation>
    </message>
    <message>
        <source>Bunker Head</source>
        <translation>碉堡頭部</translation>
    </message>
    <message>
        <source>Bunker Legs</source>
        <translation>碉堡腿部</translation>
    </message>
    <message>
        <source>Burns on the way out and again on the way back.</source>
        <translation>去程燒一次，回程再燒一次。</translation>
    </message>
    <message>
        <source>Buy 555 or more special parts from the underground vendor</source>
        <translation>向地下商人購買 555 個以上的特殊零件</translation>
    </message>
    <message>
        <source>Buzz Disc</source>
        <translation>嗡嗡飛盤</translation>
    </message>
    <message>
        <source>By all calculations these should not get off the ground. They do.</source>
        <translation>照計算這東西根本飛不起來。但它就是飛得起來。</translation>
    </message>
    <message>
        <source>Cannot be found</source>
        <translation>無法取得</translation>
    </message>
    <message>
        <source>Chill Missile</source>
        <translation>寒冰飛彈</translation>
    </message>
    <message>
        <source>Cinder Twin Axe</source>
        <translation>餘燼雙斧</translation>
    </message>
    <message>
        <source>Climb your first championship rank.</source>
        <translation>爬上你的第一個錦標賽階級。</translation>
    </message>
    <message>
        <source>Clipped Wings</source>
        <translation>折翼</translation>
    </message>
    <message>
        <source>Cold Shoulder</source>
        <translation>冷肩</translation>
    </message>
    <message>
        <source>Collect 1,000 parts.</source>
        <translation>收集 1,000 個零件。</translation>
    </message>
    <message>
        <source>Collect 300 parts.</source>
        <translation>收集 300 個零件。</translation>
    </message>
    <message>
        <source>Collect 50 parts.</source>
        <translation>收集 50 個零件。</translation>
    </message>
    <message>
        <source>Comes with the Bronze Oath pack</source>
        <translation>隨 Bronze Oath 套組附贈</translation>
    </message>
    <message>
        <source>Comes with the Sky Warden pack</source>
        <translation>隨 Sky Warden 套組附贈</translation>
    </message>
    <message>
        <source>Contender</source>
        <translation>挑戰者</translation>
    </message>
    <message>
        <source>Crescent Claw</source>
        <translation>新月爪</translation>
    </message>
    <message>
        <source>Crescent Machete</source>
        <translation>新月開山刀</translation>
    </message>
    <message>
        <source>Crimson Wheel</source>
        <translation>赤紅輪</translation>
    </message>
    <message>
        <source>Crowd Favourite</source>
        <translation>人氣王</translation>
    </message>
    <message>
        <source>Cryoblaster</source>
        <translation>冷凍砲</translation>
    </message>
    <message>
        <source>Curved talons that weigh next to nothing and strike as often as you can swing.</source>
        <translation>彎曲的利爪，輕得幾乎沒有重量，揮多快就打多快。</translation>
    </message>
    <message>
        <source>Cyclops Arms</source>
        <translation>獨眼巨人手臂</translation>
    </message>
    <message>
        <source>Cyclops Core</source>
        <translation>獨眼巨人核心</translation>
    </message>
    <message>
        <source>Cyclops Head</source>
        <translation>獨眼巨人頭部</translation>
    </message>
    <message>
        <source>Cyclops Legs</source>
        <translation>獨眼巨人腿部</translation>
    </message>
    <message>
        <source>Deadly at the tip of a fast swing, a butter knife at rest. Pair it with a quick chip.</source>
        <translation>快速揮到刀尖時致命，靜止時就是奶油刀。搭配快速晶片吧。</translation>
    </message>
    <message>
        <source>Defanged</source>
        <translation>拔牙</translation>
    </message>
    <message>
        <source>Defeat Bumblebee in the story.</source>
        <translation>在劇情中擊敗 Bumblebee。</translation>
    </message>
    <message>
        <source>Defeat Garuda in the story.</source>
        <translation>在劇情中擊敗 Garuda。</translation>
    </message>
    <message>
        <source>Defeat Orca in the story.</source>
        <translation>在劇情中擊敗 Orca。</translation>
    </message>
    <message>
        <source>Defeat Ronin in the story.</source>
        <translation>在劇情中擊敗 Ronin。</translation>
    </message>
    <message>
        <source>Defeat Viper in the story.</source>
        <translation>在劇情中擊敗 Viper。</translation>
    </message>
    <message>
        <source>Defeat the Champion and take the title.</source>
        <translation>擊敗冠軍，奪下頭銜。</translation>
    </message>
    <message>
        <source>Defend an underground title 555 times</source>
        <translation>衛冕地下頭銜 555 次</translation>
    </message>
    <message>
        <source>Dingo Arms</source>
        <translation>野犬手臂</translation>
    </message>
    <message>
        <source>Dingo Core</source>
        <translation>野犬核心</translation>
    </message>
    <message>
        <source>Dingo Head</source>
        <translation>野犬頭部</translation>
    </message>
    <message>
        <source>Dingo Legs</source>
        <translation>野犬腿部</translation>
    </message>
    <message>
        <source>Dozer Arms</source>
        <translation>推土機手臂</translation>
    </message>
    <message>
        <source>Dozer Core</source>
        <translation>推土機核心</translation>
    </message>
    <message>
        <source>Dozer Head</source>
        <translation>推土機頭部</translation>
    </message>
    <message>
        <source>Dozer Treads</source>
        <translation>推土機履帶</translation>
    </message>
    <message>
        <source>Draws a line of fire, and the line stays.</source>
        <translation>畫出一道火線，而且火線不會消失。</translation>
    </message>
    <message>
        <source>Draws back overhead and casts the weapon down on the foe.</source>
        <translation>高舉過頭，把武器甩砸在敵人身上。</translation>
    </message>
    <message>
        <source>Dual Missile</source>
        <translation>雙聯飛彈</translation>
    </message>
    <message>
        <source>Dug up from under the first arena. Nobody knows what used to carry it.</source>
        <translation>從第一座競技場底下挖出來的。沒人知道它以前裝在什麼上面。</translation>
    </message>
    <message>
        <source>Each forearm is a sandbag&apos;s worth of plate, and the core pays for it.</source>
        <translation>每隻前臂都有一袋沙包重的裝甲，代價由核心來付。</translation>
    </message>
    <message>
        <source>Each hit leaves a little more frost in the joints. Keep them coming.</source>
        <translation>每一擊都在關節裡多留一點霜。繼續打下去。</translation>
    </message>
    <message>
        <source>Ember Katana</source>
        <translation>餘燼武士刀</translation>
    </message>
    <message>
        <source>Ember Missile</source>
        <translation>餘燼飛彈</translation>
    </message>
    <message>
        <source>Ember Shield</source>
        <translation>餘燼護盾</translation>
    </message>
    <message>
        <source>Enormous power from no source anyone has found. It breaks like glass.</source>
        <translation>能量強大，來源卻沒人找得到。碎起來像玻璃。</translation>
    </message>
    <message>
        <source>Every tooth is live. Hold it on target and watch the charge build.</source>
        <translation>每顆齒都帶電。對準目標按住，看著電量累積。</translation>
    </message>
    <message>
        <source>Fans the left arm across the front and leaves the right free to shoot.</source>
        <translation>左臂橫掃前方，右臂空出來射擊。</translation>
    </message>
    <message>
        <source>Feather Blade</source>
        <translation>羽刃</translation>
    </message>
    <message>
        <source>Feathered alloy, as strong as steel at half the weight, and hungry.</source>
        <translation>羽狀合金，和鋼一樣強韌，重量只有一半，但很耗能。</translation>
    </message>
    <message>
        <source>Featherweight</source>
        <translation>羽量級</translation>
    </message>
    <message>
        <source>Finish the training and send your first robot into the arena.</source>
        <translation>完成訓練，讓你的第一台機器人踏上競技場。</translation>
    </message>
    <message>
        <source>Fire Rocket</source>
        <translation>火焰火箭</translation>
    </message>
    <message>
        <source>First the flash, then the bang, then the long lie down.</source>
        <translation>先是閃光，再來巨響，然後躺很久。</translation>
    </message>
    <message>
        <source>First to the fight, and first out of it when something lands.</source>
        <translation>第一個衝進戰場，東西砸下來時也第一個撤退。</translation>
    </message>
    <message>
        <source>Flamethrower</source>
        <translation>火焰噴射器</translation>
    </message>
    <message>
        <source>Flanged, ugly and very hard to argue with.</source>
        <translation>帶凸緣、醜，而且很難跟它講道理。</translation>
    </message>
    <message>
        <source>Forecast for the far side of the arena: hail, the size of engine blocks.</source>
        <translation>競技場另一頭的天氣預報：冰雹，每顆有引擎那麼大。</translation>
    </message>
    <message>
        <source>Forgehand</source>
        <translation>鍛造之手</translation>
    </message>
    <message>
        <source>Found in crates from the start</source>
        <translation>一開始就能從寶箱獲得</translation>
    </message>
    <message>
        <source>Free, always loaded and better than nothing. Only just.</source>
        <translation>免費、永遠上膛，比沒有好。只好一點點。</translation>
    </message>
    <message>
        <source>Freeze Bomb</source>
        <translation>冰凍炸彈</translation>
    </message>
    <message>
        <source>Frost Twin Spear</source>
        <translation>冰霜雙矛</translation>
    </message>
    <message>
        <source>Furnace Broadsword</source>
        <translation>熔爐闊劍</translation>
    </message>
    <message>
        <source>Fuse parts 1,000 times.</source>
        <translation>融合零件 1,000 次。</translation>
    </message>
    <message>
        <source>Fuse parts 300 times.</source>
        <translation>融合零件 300 次。</translation>
    </message>
    <message>
        <source>Fuse parts 50 times.</source>
        <translation>融合零件 50 次。</translation>
    </message>
    <message>
        <source>Fusion Master</source>
        <translation>融合大師</translation>
    </message>
    <message>
        <source>Garuda Arms</source>
        <translation>Garuda 手臂</translation>
    </message>
    <message>
        <source>Garuda Core</source>
        <translation>Garuda 核心</translation>
    </message>
    <message>
        <source>Garuda Head</source>
        <translation>Garuda 頭部</translation>
    </message>
    <message>
        <source>Garuda Legs</source>
        <translation>Garuda 腿部</translation>
    </message>
    <message>
        <source>Gatling Gun</source>
        <translation>加特林機槍</translation>
    </message>
    <message>
        <source>Gauntlets that take a king&apos;s share of the power and earn it.</source>
        <translation>拿走國王級的能量，也對得起這份能量的鐵拳套。</translation>
    </message>
    <message>
        <source>Giga Blade</source>
        <translation>巨神刃</translation>
    </message>
    <message>
        <source>Giga Cannon</source>
        <translation>巨神砲</translation>
    </message>
    <message>
        <source>Glacier Broadsword</source>
        <translation>冰河闊劍</translation>
    </message>
    <message>
        <source>Good at nothing in particular and bad at nothing at all.</source>
        <translation>樣樣不精，也樣樣不差。</translation>
    </message>
    <message>
        <source>Graceful in the water. On land, simply very hard to move.</source>
        <translation>在水裡優雅靈活。上了岸，就是非常難推動。</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>宗師</translation>
    </message>
    <message>
        <source>Great Cleaver</source>
        <translation>巨型剁刀</translation>
    </message>
    <message>
        <source>Ground from a bulldozer blade. Slow to come round, hard to ignore.</source>
        <translation>用推土機鏟刀磨成的。轉身很慢，但很難忽視。</translation>
    </message>
    <message>
        <source>Gun cradles that take any recoil without a tremor.</source>
        <translation>承受任何後座力都紋風不動的砲架。</translation>
    </message>
    <message>
        <source>Hail Mortar</source>
        <translation>冰雹迫擊砲</translation>
    </message>
    <message>
        <source>Hardly any armour, but quick enough to juggle three attack chips.</source>
        <translation>幾乎沒有裝甲，但靈活到能同時耍三塊攻擊晶片。</translation>
    </message>
    <message>
        <source>Heat Knife</source>
        <translation>熱能刀</translation>
    </message>
    <message>
        <source>Holds both arms level and steady. Made for guns, wasted on swords.</source>
        <translation>雙臂平舉穩定。為槍而生，拿劍就浪費了。</translation>
    </message>
    <message>
        <source>Hollow struts that leave nearly all the power for the weapons.</source>
        <translation>中空支架，幾乎把所有能量都留給武器。</translation>
    </message>
    <message>
        <source>Honeybee Arms</source>
        <translation>蜜蜂手臂</translation>
    </message>
    <message>
        <source>Honeybee Core</source>
        <translation>蜜蜂核心</translation>
    </message>
    <message>
        <source>Honeybee Head</source>
        <translation>蜜蜂頭部</translation>
    </message>
    <message>
        <source>Honeybee Legs</source>
        <translation>蜜蜂腿部</translation>
    </message>
    <message>
        <source>Hornet Pod</source>
        <translation>黃蜂飛彈莢</translation>
    </message>
    <message>
        <source>Hot Streak</source>
        <translation>手感正熱</translation>
    </message>
    <message>
        <source>Hoverbot</source>
        <translation>浮空機器人</translation>
    </message>
    <message>
        <source>Hydraulic rams rated for bedrock.</source>
        <translation>額定可推動岩床的油壓衝桿。</translation>
    </message>
    <message>
        <source>Ice Pike</source>
        <translation>寒冰長槍</translation>
    </message>
    <message>
        <source>Inferno Booster</source>
        <translation>煉獄推進器</translation>
    </message>
    <message>
        <source>Instant crates and a Legendary crate</source>
        <translation>立即開寶箱＋傳說寶箱</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>立即開寶箱</translation>
    </message>
    <message>
        <source>Instant crates, half price</source>
        <translation>寶箱立即開，半價</translation>
    </message>
    <message>
        <source>Iron hooves that carry a heavy load on little power.</source>
        <translation>鐵蹄用很少的能量扛起沉重負載。</translation>
    </message>
    <message>
        <source>It has no knockback at all, so the target stays right where the drill wants it.</source>
        <translation>完全沒有擊退，目標會乖乖待在鑽頭想要的位置。</translation>
    </message>
    <message>
        <source>It hums with far more power than so small a body should hold.</source>
        <translation>這麼小的身體，卻嗡嗡作響地蘊藏著遠超體型的能量。</translation>
    </message>
    <message>
        <source>Jet Burner</source>
        <translation>噴射燃燒器</translation>
    </message>
    <message>
        <source>Junkyard King</source>
        <translation>廢料場之王</translation>
    </message>
    <message>
        <source>Kabuto Arms</source>
        <translation>兜甲手臂</translation>
    </message>
    <message>
        <source>Kabuto Core</source>
        <translation>兜甲核心</translation>
    </message>
    <message>
        <source>Kabuto Head</source>
        <translation>兜甲頭部</translation>
    </message>
    <message>
        <source>Kabuto Legs</source>
        <translation>兜甲腿部</translation>
    </message>
    <message>
        <source>Katana</source>
        <translation>武士刀</translation>
    </message>
    <message>
        <source>Kickstart Career</source>
        <translation>職業生涯起步</translation>
    </message>
    <message>
        <source>Knight&apos;s Shield</source>
        <translation>騎士之盾</translation>
    </message>
    <message>
        <source>Knight&apos;s Sword</source>
        <translation>騎士之劍</translation>
    </message>
    <message>
        <source>Layered like a beetle&apos;s wing case, and about as easy to open.</source>
        <translation>層層疊疊像甲蟲的翅鞘，也一樣難撬開。</translation>
    </message>
    <message>
        <source>Lead boots that ask for very little.</source>
        <translation>鉛靴，要求很少。</translation>
    </message>
    <message>
        <source>Lean muscle under a thick grey coat of plate.</source>
        <translation>厚重灰色裝甲下的精實肌肉。</translation>
    </message>
    <message>
        <source>Left the forge years ago and still has not cooled.</source>
        <translation>多年前就離開熔爐，到現在還沒冷卻。</translation>
    </message>
    <message>
        <source>Left, right, left, right. Weapons that recover quickly keep the beat.</source>
        <translation>左、右、左、右。恢復快的武器才跟得上節奏。</translation>
    </message>
    <message>
        <source>Less a sword than a sharpened bridge. Only great champions get to lift it.</source>
        <translation>與其說是劍，不如說是磨利的橋。只有偉大的冠軍舉得起來。</translation>
    </message>
    <message>
        <source>Liftoff</source>
        <translation>升空</translation>
    </message>
    <message>
        <source>Light missiles with a hot filling. They top up a fire from any distance.</source>
        <translation>內餡滾燙的輕型飛彈。從任何距離都能幫火勢加油。</translation>
    </message>
    <message>
        <source>Light, honest steel that keeps getting better as it levels.</source>
        <translation>輕巧實在的鋼材，越升級越好用。</translation>
    </message>
    <message>
        <source>Lion Shield</source>
        <translation>雄獅之盾</translation>
    </message>
    <message>
        <source>Lobs a heavy shell at anyone who keeps their distance. Sails over those who don&apos;t.</source>
        <translation>對保持距離的人拋出重型砲彈。靠近的人它就直接飛過頭。</translation>
    </message>
    <message>
        <source>Made for putting fires out, then badly misunderstood.</source>
        <translation>原本是拿來滅火的，後來被嚴重誤會了。</translation>
    </message>
    <message>
        <source>Made to tear up old roads. Heavy enough to grind without a swing.</source>
        <translation>原本用來刨開舊路面。重到不用揮也能輾磨。</translation>
    </message>
    <message>
        <source>Magnetic Coil</source>
        <translation>磁力線圈</translation>
    </message>
    <message>
        <source>Mauler Mace</source>
        <translation>重擊錘矛</translation>
    </message>
    <message>
        <source>Megavolt Beam</source>
        <translation>百萬伏特光束</translation>
    </message>
    <message>
        <source>Meltdown</source>
        <translation>爐心熔毀</translation>
    </message>
    <message>
        <source>Mining Drill</source>
        <translation>採礦鑽頭</translation>
    </message>
    <message>
        <source>Minotaur Arms</source>
        <translation>牛頭人手臂</translation>
    </message>
    <message>
        <source>Minotaur Core</source>
        <translation>牛頭人核心</translation>
    </message>
    <message>
        <source>Minotaur Head</source>
        <translation>牛頭人頭部</translation>
    </message>
    <message>
        <source>Minotaur Legs</source>
        <translation>牛頭人腿部</translation>
    </message>
    <message>
        <source>Moonlight Blade</source>
        <translation>月光之刃</translation>
    </message>
    <message>
        <source>More afterburner than leg.</source>
        <translation>後燃器比腿還多。</translation>
    </message>
    <message>
        <source>Morning Star</source>
        <translation>流星錘</translation>
    </message>
    <message>
        <source>Mortar</source>
        <translation>迫擊砲</translation>
    </message>
    <message>
        <source>Mostly horn and bone, with one thought in the middle.</source>
        <translation>大部分是角和骨頭，中間只有一個念頭。</translation>
    </message>
    <message>
        <source>Mother Lode</source>
        <translation>主礦脈</translation>
    </message>
    <message>
        <source>New Champion</source>
        <translation>新科冠軍</translation>
    </message>
    <message>
        <source>No Arms</source>
        <translation>無臂</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>無核心</translation>
    </message>
    <message>
        <source>No Head</source>
        <translation>無頭</translation>
    </message>
    <message>
        <source>No Legs</source>
        <translation>無腿</translation>
    </message>
    <message>
        <source>No Thought Required</source>
        <translation>不用動腦</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>移除廣告</translation>
    </message>
    <message>
        <source>Nothing runs without a core.</source>
        <translation>沒有核心，什麼都動不了。</translation>
    </message>
    <message>
        <source>Oath Arc Missile</source>
        <translation>誓約電弧飛彈</translation>
    </message>
    <message>
        <source>Oath Flamethrower</source>
        <translation>誓約火焰噴射器</translation>
    </message>
    <message>
        <source>Oath Missile Cannon</source>
        <translation>誓約飛彈砲</translation>
    </message>
    <message>
        <source>Once a second, something comes off.</source>
        <translation>每秒都有東西被打下來。</translation>
    </message>
    <message>
        <source>One fast diagonal cut. The lighter the blade, the better it goes.</source>
        <translation>一記快速斜斬。刀越輕，效果越好。</translation>
    </message>
    <message>
        <source>One fat rocket at a time. Both robots feel it.</source>
        <translation>一次一發大火箭。兩台機器人都感受得到。</translation>
    </message>
    <message>
        <source>One porthole, one plan, and glass a hand thick.</source>
        <translation>一個舷窗、一個計畫，加上一掌厚的玻璃。</translation>
    </message>
    <message>
        <source>One side dents, the other punctures. Swing first and choose later.</source>
        <translation>一面打凹，一面刺穿。先揮了再說。</translation>
    </message>
    <message>
        <source>Open a Super crate.</source>
        <translation>打開一個超級寶箱。</translation>
    </message>
    <message>
        <source>Open a giant Legendary crate.</source>
        <translation>打開一個巨型傳說寶箱。</translation>
    </message>
    <message>
        <source>Open a giant Super crate.</source>
        <translation>打開一個巨型超級寶箱。</translation>
    </message>
    <message>
        <source>Opens both arms wide and snaps them shut on whatever is between.</source>
        <translation>雙臂大張，再猛然合起，夾住中間的一切。</translation>
    </message>
    <message>
        <source>Orca Arms</source>
        <translation>Orca 手臂</translation>
    </message>
    <message>
        <source>Orca Core</source>
        <translation>Orca 核心</translation>
    </message>
    <message>
        <source>Orca Head</source>
        <translation>Orca 頭部</translation>
    </message>
    <message>
        <source>Orca Legs</source>
        <translation>Orca 腿部</translation>
    </message>
    <message>
        <source>Overpowered</source>
        <translation>強到犯規</translation>
    </message>
    <message>
        <source>Parts Depot</source>
        <translation>零件倉庫</translation>
    </message>
    <message>
        <source>Patched together from three other heads, and it remembers all their tricks.</source>
        <translation>用三顆頭拼湊而成，記得它們所有的把戲。</translation>
    </message>
    <message>
        <source>Pin Laser</source>
        <translation>針狀雷射</translation>
    </message>
    <message>
        <source>Pulse Cannon</source>
        <translation>脈衝砲</translation>
    </message>
    <message>
        <source>Quick Work</source>
        <translation>速戰速決</translation>
    </message>
    <message>
        <source>Rail Cannon</source>
        <translation>電磁軌道砲</translation>
    </message>
    <message>
        <source>Rains warheads on the middle distance with great ceremony.</source>
        <translation>隆重地把彈頭灑向中距離。</translation>
    </message>
    <message>
        <source>Raises both hands high and brings them down. Made for heavy heads of steel.</source>
        <translation>高舉雙手再重重砸下。為沉重的鋼鐵頭顱而生。</translation>
    </message>
    <message>
        <source>Ravager</source>
        <translation>破壞者</translation>
    </message>
    <message>
        <source>Reach championship tier 555</source>
        <translation>達到錦標賽第 555 階級</translation>
    </message>
    <message>
        <source>Reach mastery level 3.</source>
        <translation>達到精通等級 3。</translation>
    </message>
    <message>
        <source>Reach the legend rank of the underground league</source>
        <translation>達到地下聯賽的傳奇段位</translation>
    </message>
    <message>
        <source>Reach underground league rank 555</source>
        <translation>達到地下聯賽第 555 段位</translation>
    </message>
    <message>
        <source>Reaches out as far as the joints allow. Keeps a foe at the end of a spear.</source>
        <translation>關節能伸多遠就伸多遠，把敵人擋在槍尖之外。</translation>
    </message>
    <message>
        <source>Red Hot</source>
        <translation>火紅</translation>
    </message>
    <message>
        <source>Reincarnate 555 times</source>
        <translation>轉生 555 次</translation>
    </message>
    <message>
        <source>Reincarnate once</source>
        <translation>轉生一次</translation>
    </message>
    <message>
        <source>Reset your progress for your first mastery level.</source>
        <translation>重置進度，取得你的第一個精通等級。</translation>
    </message>
    <message>
        <source>Retired from the arenas</source>
        <translation>已從競技場退役</translation>
    </message>
    <message>
        <source>Rocket Man</source>
        <translation>火箭人</translation>
    </message>
    <message>
        <source>Rocket Tube</source>
        <translation>火箭筒</translation>
    </message>
    <message>
        <source>Ronin Arms</source>
        <translation>Ronin 手臂</translation>
    </message>
    <message>
        <source>Ronin Core</source>
        <translation>Ronin 核心</translation>
    </message>
    <message>
        <source>Ronin Head</source>
        <translation>Ronin 頭部</translation>
    </message>
    <message>
        <source>Ronin Legs</source>
        <translation>Ronin 腿部</translation>
    </message>
    <message>
        <source>Runs on sand, spite and whatever was left in the tank.</source>
        <translation>靠沙子、怨氣和油箱裡剩下的東西運轉。</translation>
    </message>
    <message>
        <source>Runs on something green that no mechanic will touch.</source>
        <translation>靠某種綠色的東西運轉，沒有技師敢碰。</translation>
    </message>
    <message>
        <source>Salvage claws, heavy but made to work all day on one charge.</source>
        <translation>回收用的鉗爪，很重，但充一次電能做一整天。</translation>
    </message>
    <message>
        <source>Sawdust</source>
        <translation>木屑</translation>
    </message>
    <message>
        <source>Sawmill</source>
        <translation>鋸木廠</translation>
    </message>
    <message>
        <source>Scaled and supple. Heavy armour at middle weight, for a price in power.</source>
        <translation>鱗片柔韌。中等重量就有重型裝甲，代價是耗能。</translation>
    </message>
    <message>
        <source>Scoops low with both hands and keeps the pressure on. Suits drills and saws.</source>
        <translation>雙手低掃，持續施壓。適合鑽頭和鋸子。</translation>
    </message>
    <message>
        <source>Scrap Axe</source>
        <translation>廢鐵斧</translation>
    </message>
    <message>
        <source>Scrap Hoarder</source>
        <translation>廢料囤積者</translation>
    </message>
    <message>
        <source>Scrap that has learned to get by on almost nothing.</source>
        <translation>學會靠幾乎沒有東西過活的廢鐵。</translation>
    </message>
    <message>
        <source>Sharp ears, sharp teeth and three ways to bring down prey.</source>
        <translation>靈敏的耳朵、銳利的牙齒，還有三種撂倒獵物的方法。</translation>
    </message>
    <message>
        <source>Shaves armour into snow and slows the owner&apos;s escape.</source>
        <translation>把裝甲削成雪花，還會拖慢對手逃跑。</translation>
    </message>
    <message>
        <source>Shock Spike</source>
        <translation>電擊尖刺</translation>
    </message>
    <message>
        <source>Short reach, long memory: whatever it licks keeps burning.</source>
        <translation>射程短、記性長：被它舔到的東西會一直燒。</translation>
    </message>
    <message>
        <source>Shoulders made for going through a maze the short way.</source>
        <translation>這副肩膀專門抄捷徑穿過迷宮。</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>碎裂機</translation>
    </message>
    <message>
        <source>Site treads. Slow as a Monday, and nothing on earth shifts them.</source>
        <translation>工地履帶。慢得像星期一，地球上沒有東西推得動它。</translation>
    </message>
    <message>
        <source>Six barrels and no patience. The closer you stand, the fewer it wastes.</source>
        <translation>六根槍管，毫無耐性。站得越近，浪費越少。</translation>
    </message>
    <message>
        <source>Sky Warden Arms</source>
        <translation>Sky Warden 手臂</translation>
    </message>
    <message>
        <source>Sky Warden Core</source>
        <translation>Sky Warden 核心</translation>
    </message>
    <message>
        <source>Sky Warden Head</source>
        <translation>Sky Warden 頭部</translation>
    </message>
    <message>
        <source>Sky Warden Treads</source>
        <translation>Sky Warden 履帶</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>Small missiles, small appetite. A steady sting for any spare shoulder.</source>
        <translation>小飛彈，小胃口。任何空著的肩膀都能穩定叮人。</translation>
    </message>
    <message>
        <source>So light that it only cuts at full speed. No weapon gains more from a level.</source>
        <translation>輕到只有全速才砍得動。沒有武器比它更能從升級中受益。</translation>
    </message>
    <message>
        <source>Someone looked at the wrecking ball and thought it too friendly.</source>
        <translation>有人看了看破壞球，覺得它太友善了。</translation>
    </message>
    <message>
        <source>Sonic Blaster</source>
        <translation>音波砲</translation>
    </message>
    <message>
        <source>Spectre Arms</source>
        <translation>幽靈手臂</translation>
    </message>
    <message>
        <source>Spectre Core</source>
        <translation>幽靈核心</translation>
    </message>
    <message>
        <source>Spectre Head</source>
        <translation>幽靈頭部</translation>
    </message>
    <message>
        <source>Spectre Legs</source>
        <translation>幽靈腿部</translation>
    </message>
    <message>
        <source>Spike Ball</source>
        <translation>尖刺球</translation>
    </message>
    <message>
        <source>Spike Roller</source>
        <translation>尖刺滾筒</translation>
    </message>
    <message>
        <source>Spiked Warhammer</source>
        <translation>尖刺戰鎚</translation>
    </message>
    <message>
        <source>Spins the whole body with arms out, hitting in front and behind.</source>
        <translation>張開雙臂旋轉全身，前後都打得到。</translation>
    </message>
    <message>
        <source>Sprays a freezing mist at close range until the other robot stops complaining.</source>
        <translation>近距離噴出冰凍霧氣，直到對方不再抱怨為止。</translation>
    </message>
    <message>
        <source>Sprinter Arms</source>
        <translation>疾風手臂</translation>
    </message>
    <message>
        <source>Sprinter Core</source>
        <translation>疾風核心</translation>
    </message>
    <message>
        <source>Sprinter Head</source>
        <translation>疾風頭部</translation>
    </message>
    <message>
        <source>Sprinter Legs</source>
        <translation>疾風腿部</translation>
    </message>
    <message>
        <source>Standard issue: a sound helmet with room for two attack chips.</source>
        <translation>制式配備：堅固的頭盔，有兩個攻擊晶片槽。</translation>
    </message>
    <message>
        <source>Star Blade</source>
        <translation>星刃</translation>
    </message>
    <message>
        <source>Storm Broadsword</source>
        <translation>風暴闊劍</translation>
    </message>
    <message>
        <source>Super Heavyweight</source>
        <translation>超重量級</translation>
    </message>
    <message>
        <source>Super Unboxing</source>
        <translation>超級開箱</translation>
    </message>
    <message>
        <source>Swallows shots until its field gives out. No help whatever against an axe.</source>
        <translation>力場撐得住就能一直吞子彈。對斧頭完全沒用。</translation>
    </message>
    <message>
        <source>Swatted</source>
        <translation>被拍飛</translation>
    </message>
    <message>
        <source>Sweeps both arms to and fro, so there is no gap to step into.</source>
        <translation>雙臂來回橫掃，沒有空隙可以鑽。</translation>
    </message>
    <message>
        <source>Swept back for speed, with the fuel bill to match.</source>
        <translation>為速度而後掠，油耗也跟著水漲船高。</translation>
    </message>
    <message>
        <source>Sworn never to go out. It reaches further than the common kind.</source>
        <translation>誓言永不熄滅。射程比一般的更遠。</translation>
    </message>
    <message>
        <source>Takes its time, then settles the argument. Light robots should expect to travel.</source>
        <translation>慢慢來，然後一錘定音。輕型機器人準備好被打飛吧。</translation>
    </message>
    <message>
        <source>Talons that barely touch the floor, as long as the core can feed them.</source>
        <translation>幾乎不著地的利爪，只要核心餵得飽。</translation>
    </message>
    <message>
        <source>Tempest Hammer</source>
        <translation>暴風之鎚</translation>
    </message>
    <message>
        <source>The blast is only the first half of the bill.</source>
        <translation>爆炸只是帳單的前半段。</translation>
    </message>
    <message>
        <source>The crest is not decoration. Foes wear its print for days.</source>
        <translation>頭冠可不是裝飾。敵人身上的印子好幾天都消不掉。</translation>
    </message>
    <message>
        <source>The current jumps between its two edges, by way of whoever is in between.</source>
        <translation>電流在兩道刃之間跳躍，途經夾在中間的倒楣鬼。</translation>
    </message>
    <message>
        <source>The first thing a newcomer sees underground, and often the last that day.</source>
        <translation>新人在地下世界看到的第一個東西，往往也是當天的最後一個。</translation>
    </message>
    <message>
        <source>The great horn has never been so much as chipped.</source>
        <translation>這支巨角連一點缺口都沒有過。</translation>
    </message>
    <message>
        <source>The hood takes the blows while three attacks wait coiled inside.</source>
        <translation>頭罩負責挨打，三招攻擊盤繞在內伺機而動。</translation>
    </message>
    <message>
        <source>The length of a sword with the manners of a saw.</source>
        <translation>劍的長度，鋸子的脾氣。</translation>
    </message>
    <message>
        <source>The mightiest reactor ever sworn in, and among the heaviest.</source>
        <translation>史上最強的宣誓反應爐，也是最重的之一。</translation>
    </message>
    <message>
        <source>The power plant of a siege battery, with the armour still on.</source>
        <translation>攻城砲台的動力核心，裝甲都還在。</translation>
    </message>
    <message>
        <source>The reactor every pilot learns on. Powers two or three modest weapons.</source>
        <translation>每個駕駛員入門用的反應爐。能帶動兩三把普通武器。</translation>
    </message>
    <message>
        <source>The slug arrives before the bang. Issued to legends only.</source>
        <translation>子彈比巨響先到。只配發給傳奇。</translation>
    </message>
    <message>
        <source>The stadium lights dim while it charges. Too fast to dodge.</source>
        <translation>充能時整座體育場的燈都會變暗。快到閃不掉。</translation>
    </message>
    <message>
        <source>The whole blade is one capacitor. Do not lean it against anything.</source>
        <translation>整把刀就是一顆電容。別把它靠在任何東西上。</translation>
    </message>
    <message>
        <source>There may be nothing under the hood, but it knows three ways to hurt you.</source>
        <translation>頭罩底下可能什麼都沒有，但它懂三種讓你痛的方法。</translation>
    </message>
    <message>
        <source>They crossed the desert on one battery and are ready to go back.</source>
        <translation>靠一顆電池橫越沙漠，隨時準備再走一趟。</translation>
    </message>
    <message>
        <source>They draw no energy whatever. It is best not to ask.</source>
        <translation>完全不耗能量。最好別問為什麼。</translation>
    </message>
    <message>
        <source>They drift along for free, and a stiff breeze moves them.</source>
        <translation>免費飄來飄去，一陣強風就能吹動它們。</translation>
    </message>
    <message>
        <source>They plant themselves and stay planted, whatever hits them.</source>
        <translation>站定就不動，不管被什麼打中。</translation>
    </message>
    <message>
        <source>They sip energy like nectar. Spend the rest on a sting.</source>
        <translation>像吸花蜜一樣省能量。剩下的拿去螫人吧。</translation>
    </message>
    <message>
        <source>They slide into range with more plate than they seem to carry.</source>
        <translation>滑進射程時，身上的裝甲比看起來還多。</translation>
    </message>
    <message>
        <source>Thick walls round a big furnace. Hard to push, and in no hurry.</source>
        <translation>厚牆包著大熔爐。很難推動，而且一點也不急。</translation>
    </message>
    <message>
        <source>Third licensed robot</source>
        <translation>第三台授權機器人</translation>
    </message>
    <message>
        <source>Three sword forms are stored under the brim of that hat.</source>
        <translation>帽簷底下藏著三種劍術。</translation>
    </message>
    <message>
        <source>Throws a charge both ways at once, so jumping over you is no escape.</source>
        <translation>同時向兩側放出衝擊，跳過你也逃不掉。</translation>
    </message>
    <message>
        <source>Thunder Twin Blade</source>
        <translation>雷霆雙刃</translation>
    </message>
    <message>
        <source>Thunderblade</source>
        <translation>雷霆刃</translation>
    </message>
    <message>
        <source>Tiny, thrifty and white hot. You will have to get very close.</source>
        <translation>小巧、省電、白熱。你得貼得非常近。</translation>
    </message>
    <message>
        <source>Total Domination</source>
        <translation>全面制霸</translation>
    </message>
    <message>
        <source>Tough, tireless and light. Nothing outruns them for long.</source>
        <translation>堅韌、不知疲倦又輕巧。誰都跑不贏它們太久。</translation>
    </message>
    <message>
        <source>Trooper Arms</source>
        <translation>步兵手臂</translation>
    </message>
    <message>
        <source>Trooper Core</source>
        <translation>步兵核心</translation>
    </message>
    <message>
        <source>Trooper Head</source>
        <translation>步兵頭部</translation>
    </message>
    <message>
        <source>Trooper Legs</source>
        <translation>步兵腿部</translation>
    </message>
    <message>
        <source>Twin Siege Cannon</source>
        <translation>雙聯攻城砲</translation>
    </message>
    <message>
        <source>Two barrels, one trigger. Best fired from a robot too heavy to notice.</source>
        <translation>雙槍管，單扳機。最好裝在重到感覺不到後座力的機器人上。</translation>
    </message>
    <message>
        <source>Two icy points, twice the chance of finding a joint.</source>
        <translation>兩支冰尖，找到關節的機會加倍。</translation>
    </message>
    <message>
        <source>Two rails take turns, so there is always one on the way.</source>
        <translation>兩條軌道輪流發射，總有一發在路上。</translation>
    </message>
    <message>
        <source>Ultimate Machine</source>
        <translation>終極機體</translation>
    </message>
    <message>
        <source>Viper Arms</source>
        <translation>Viper 手臂</translation>
    </message>
    <message>
        <source>Viper Core</source>
        <translation>Viper 核心</translation>
    </message>
    <message>
        <source>Viper Head</source>
        <translation>Viper 頭部</translation>
    </message>
    <message>
        <source>Viper Legs</source>
        <translation>Viper 腿部</translation>
    </message>
    <message>
        <source>Volt Chainsaw</source>
        <translation>電能鏈鋸</translation>
    </message>
    <message>
        <source>Warden Chainsword</source>
        <translation>守衛鏈鋸劍</translation>
    </message>
    <message>
        <source>Warden Machine Gun</source>
        <translation>守衛機槍</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>焊接槍</translation>
    </message>
    <message>
        <source>Whirls the arms like a windmill. Light blades love the speed.</source>
        <translation>雙臂像風車一樣旋轉。輕刃最愛這種速度。</translation>
    </message>
    <message>
        <source>Why aim one missile when you can send all of them?</source>
        <translation>何必只瞄準一發飛彈？全部發射出去吧。</translation>
    </message>
    <message>
        <source>Wide, heavy and so cold that the cut freezes shut behind it.</source>
        <translation>又寬又重又冷，切口在身後立刻凍合。</translation>
    </message>
    <message>
        <source>Win 1,000 fights with an Ultimate robot.</source>
        <translation>用終極機器人贏得 1,000 場對戰。</translation>
    </message>
    <message>
        <source>Win 10 championship fights outright.</source>
        <translation>在錦標賽中完勝 10 場。</translation>
    </message>
    <message>
        <source>Win 10 fights after losing both arms.</source>
        <translation>失去雙臂後贏得 10 場對戰。</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your head.</source>
        <translation>失去頭部後贏得 100 場對戰。</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your legs.</source>
        <translation>失去腿部後贏得 100 場對戰。</translation>
    </message>
    <message>
        <source>Win 100 fights after your opponent hit the saw blades.</source>
        <translation>對手撞上鋸片後贏得 100 場對戰。</translation>
    </message>
    <message>
        <source>Win 100 fights with a heavyweight robot.</source>
        <translation>用重量級機器人贏得 100 場對戰。</translation>
    </message>
    <message>
        <source>Win 100 fights with a lightweight robot.</source>
        <translation>用輕量級機器人贏得 100 場對戰。</translation>
    </message>
    <message>
        <source>Win 16 fights in a row.</source>
        <translation>連勝 16 場。</translation>
    </message>
    <message>
        <source>Win 20 championship fights outright.</source>
        <translation>在錦標賽中完勝 20 場。</translation>
    </message>
    <message>
        <source>Win 20 fights after your opponent hit the saw blades.</source>
        <translation>對手撞上鋸片後贏得 20 場對戰。</translation>
    </message>
    <message>
        <source>Win 3 championship fights outright.</source>
        <translation>在錦標賽中完勝 3 場。</translation>
    </message>
    <message>
        <source>Win 300 fights after your opponent hit the saw blades.</source>
        <translation>對手撞上鋸片後贏得 300 場對戰。</translation>
    </message>
    <message>
        <source>Win 4 fights in a row.</source>
        <translation>連勝 4 場。</translation>
    </message>
    <message>
        <source>Win 5,000 fights.</source>
        <translation>贏得 5,000 場對戰。</translation>
    </message>
    <message>
        <source>Win 50 fights.</source>
        <translation>贏得 50 場對戰。</translation>
    </message>
    <message>
        <source>Win 500 fights.</source>
        <translation>贏得 500 場對戰。</translation>
    </message>
    <message>
        <source>Win 8 fights in a row.</source>
        <translation>連勝 8 場。</translation>
    </message>
    <message>
        <source>Without a head there is nowhere to put a chip.</source>
        <translation>沒有頭部，晶片就沒地方插。</translation>
    </message>
    <message>
        <source>Without arms there is nowhere to put a weapon.</source>
        <translation>沒有手臂，武器就沒地方裝。</translation>
    </message>
    <message>
        <source>Wolf Arms</source>
        <translation>野狼手臂</translation>
    </message>
    <message>
        <source>Wolf Core</source>
        <translation>野狼核心</translation>
    </message>
    <message>
        <source>Wolf Head</source>
        <translation>野狼頭部</translation>
    </message>
    <message>
        <source>Wolf Legs</source>
        <translation>野狼腿部</translation>
    </message>
    <message>
        <source>Worn smooth by long roads, and thrifty with every step.</source>
        <translation>被長途旅程磨得光滑，每一步都很省。</translation>
    </message>
    <message>
        <source>Wrecking Ball</source>
        <translation>破壞球</translation>
    </message>
</context>
<context>
    <name>TagTeamApplicantRow</name>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
</context>
<context>
    <name>TagTeamFindRow</name>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>撤回</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen</name>
    <message>
        <source>Tag team</source>
        <translation>雙人組隊</translation>
    </message>
    <message>
        <source>Create team</source>
        <translation>建立隊伍</translation>
    </message>
    <message>
        <source>Find team</source>
        <translation>尋找隊伍</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>隊伍</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>退出隊伍</translation>
    </message>
    <message>
        <source>Waiting for partner</source>
        <translation>等待搭檔</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>已申請</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>本輪剩餘</translation>
    </message>
    <message>
        <source>Prizes of the round</source>
        <translation>本輪獎品</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>第1名</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>第2 - 3名</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>第4 - 10名</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>榮譽</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>戰鬥</translation>
    </message>
    <message>
        <source>Team name, 3 to 20 letters</source>
        <translation>隊名，3到20個字</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>Open teams</source>
        <translation>招募中的隊伍</translation>
    </message>
    <message>
        <source>No open teams yet. Look again in a moment.</source>
        <translation>暫無招募中的隊伍，稍後再來看看。</translation>
    </message>
    <message>
        <source>Cancel team</source>
        <translation>解散隊伍</translation>
    </message>
    <message>
        <source>Your application waits for the team&apos;s answer.</source>
        <translation>你的申請正在等待隊伍答覆。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>The team ends for both of you.</source>
        <translation>隊伍將對你們兩人解散。</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>留下</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>本輪結束</translation>
    </message>
    <message>
        <source>Your team&apos;s prize is ready.</source>
        <translation>你的隊伍獎品已備妥。</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>領取</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen_UI</name>
    <message>
        <source>Silver Raven</source>
        <translation>銀鴉</translation>
    </message>
    <message>
        <source>Night Stalkers</source>
        <translation>暗夜潛行者</translation>
    </message>
    <message>
        <source>The Vipers</source>
        <translation>毒蛇隊</translation>
    </message>
    <message>
        <source>Black Warthog</source>
        <translation>黑疣豬</translation>
    </message>
    <message>
        <source>Rude Eagles</source>
        <translation>狂傲雄鷹</translation>
    </message>
    <message>
        <source>Fire Mamba Squad</source>
        <translation>火焰曼巴小隊</translation>
    </message>
    <message>
        <source>Brass Coyotes</source>
        <translation>黃銅郊狼</translation>
    </message>
    <message>
        <source>The Void</source>
        <translation>虛空</translation>
    </message>
    <message>
        <source>Wild Ones</source>
        <translation>狂野者</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>隊名</translation>
    </message>
</context>
<context>
    <name>TapToBuild</name>
    <message>
        <source>Tap to build</source>
        <translation>點擊組裝</translation>
    </message>
</context>
<context>
    <name>TestingGroundHints</name>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>The testing ground</source>
        <translation>測試場</translation>
    </message>
    <message>
        <source>Here nothing can hurt your robot, so try out its moves before your first real fight.</source>
        <translation>在這裡，機器人不會受到任何傷害。在第一場實戰前，先試試它的招式吧。</translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation>推進器</translation>
    </message>
    <message>
        <source>Your robot fights by itself. You steer it with short bursts of its boosters.</source>
        <translation>你的機器人會自己戰鬥。你用推進器短暫噴射來操控它。</translation>
    </message>
    <message>
        <source>Boost sideways</source>
        <translation>側向推進</translation>
    </message>
    <message>
        <source>Tap one of the arrows at the bottom left to dash that way.</source>
        <translation>點擊左下角的箭頭，朝該方向衝刺。</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>做得好</translation>
    </message>
    <message>
        <source>Dash in to strike, or away to dodge. Each boost uses up some of the bar under your health.</source>
        <translation>衝進去攻擊，或閃開躲避。每次推進都會消耗血條下方的能量條。</translation>
    </message>
    <message>
        <source>Boost upwards</source>
        <translation>向上推進</translation>
    </message>
    <message>
        <source>Tap the up arrow at the bottom right to jump.</source>
        <translation>點擊右下角的向上箭頭來跳躍。</translation>
    </message>
    <message>
        <source>Ready for the arena</source>
        <translation>準備上場</translation>
    </message>
    <message>
        <source>Jump over a charge, dash in behind. Try it out, then end the test.</source>
        <translation>跳過衝撞，繞到背後。試試看，然後結束測試。</translation>
    </message>
    <message>
        <source>End test</source>
        <translation>結束測試</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TierCard</name>
    <message>
        <source>Tier</source>
        <translation>階級</translation>
    </message>
    <message>
        <source>Unlocks</source>
        <translation>解鎖</translation>
    </message>
</context>
<context>
    <name>TierMapScreen</name>
    <message>
        <source>Tier map</source>
        <translation>階級地圖</translation>
    </message>
    <message>
        <source>The road to the top</source>
        <translation>登頂之路</translation>
    </message>
    <message>
        <source>Finish in the top 3 of a round to move up a tier</source>
        <translation>在一輪中拿下前 3 名就能晉升一個階級</translation>
    </message>
    <message>
        <source>Story bosses</source>
        <translation>劇情頭目</translation>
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
        <translation>冠軍</translation>
    </message>
</context>
<context>
    <name>TileSlot</name>
    <message>
        <source>Drag here</source>
        <translation>拖到這裡</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Defended the match title against 1234567890555555</source>
        <extracomment>Defended the belt against 1234567890555555</extracomment>
        <translation>成功衛冕，擊退 1234567890555555</translation>
    </message>
    <message>
        <source>You lost the match title to 1234567890555555</source>
        <extracomment>Lost the belt to 1234567890555555</extracomment>
        <translation>金腰帶被 1234567890555555 奪走了</translation>
    </message>
</context>
<context>
    <name>TournamentOpponentCard</name>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
</context>
<context>
    <name>TournamentScreen</name>
    <message>
        <source>wins</source>
        <translation>勝</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>領取</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>淘汰賽</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>勝場</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>開打！</translation>
    </message>
</context>
<context>
    <name>Tournament_UI</name>
    <message>
        <source>Claimed</source>
        <translation>已領取</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>領取</translation>
    </message>
</context>
<context>
    <name>TutorialHints</name>
    <message>
        <source>Build your robot</source>
        <translation>組裝你的機器人</translation>
    </message>
    <message>
        <source>Your first robot is still in pieces. Open the garage and put it together.</source>
        <translation>你的第一台機器人還是一堆零件。打開機庫把它組起來吧。</translation>
    </message>
    <message>
        <source>Open the garage</source>
        <translation>打開機庫</translation>
    </message>
    <message>
        <source>Start with the core</source>
        <translation>從核心開始</translation>
    </message>
    <message>
        <source>Every other part is mounted on the core. Tap the Core tab.</source>
        <translation>其他零件都裝在核心上。點擊「核心」分頁。</translation>
    </message>
    <message>
        <source>Fit the core</source>
        <translation>裝上核心</translation>
    </message>
    <message>
        <source>Drag the core from the shelf onto the robot.</source>
        <translation>把核心從架上拖到機器人身上。</translation>
    </message>
    <message>
        <source>Head, arms and legs</source>
        <translation>頭部、手臂和腿部</translation>
    </message>
    <message>
        <source>Fit one of each. Tap the Head, Arms and Legs tabs in turn.</source>
        <translation>每種各裝一個。依序點擊「頭部」、「手臂」和「腿部」分頁。</translation>
    </message>
    <message>
        <source>Drag it on</source>
        <translation>拖上去</translation>
    </message>
    <message>
        <source>Drag the part from the shelf onto the robot.</source>
        <translation>把零件從架上拖到機器人身上。</translation>
    </message>
    <message>
        <source>Arm your robot</source>
        <translation>武裝你的機器人</translation>
    </message>
    <message>
        <source>A robot without a weapon only pushes. Tap the Weapons tab.</source>
        <translation>沒有武器的機器人只會推人。點擊「武器」分頁。</translation>
    </message>
    <message>
        <source>Into a hand</source>
        <translation>裝到手上</translation>
    </message>
    <message>
        <source>Drag the weapon from the shelf onto one of the hands.</source>
        <translation>把武器從架上拖到其中一隻手上。</translation>
    </message>
    <message>
        <source>A chip for a special move</source>
        <translation>特殊招式晶片</translation>
    </message>
    <message>
        <source>Chips give your robot a move of its own. Tap the Chips tab.</source>
        <translation>晶片讓你的機器人擁有專屬招式。點擊「晶片」分頁。</translation>
    </message>
    <message>
        <source>Slot it in</source>
        <translation>插進去</translation>
    </message>
    <message>
        <source>Drag the chip from the shelf into the head&apos;s chip slot.</source>
        <translation>把晶片從架上拖進頭部的晶片槽。</translation>
    </message>
    <message>
        <source>Ready to roll</source>
        <translation>準備出發</translation>
    </message>
    <message>
        <source>Try your robot out on the testing ground. Tap Test run.</source>
        <translation>到測試場試試你的機器人。點擊「試跑」。</translation>
    </message>
    <message>
        <source>Into the arena</source>
        <translation>進入競技場</translation>
    </message>
    <message>
        <source>Every third win brings a crate of parts. Tap Fight!</source>
        <translation>每三勝送一箱零件，點「開打！」</translation>
    </message>
    <message>
        <source>Your first crate</source>
        <translation>你的第一個寶箱</translation>
    </message>
    <message>
        <source>Your third win brought you a crate. Tap it in your rack.</source>
        <translation>第三場勝利為你帶來一個寶箱。在寶箱架上點擊它。</translation>
    </message>
    <message>
        <source>Unlock it</source>
        <translation>解鎖它</translation>
    </message>
    <message>
        <source>Crates take a while to open. Start the unlock.</source>
        <translation>寶箱需要一段時間才能打開。開始解鎖吧。</translation>
    </message>
    <message>
        <source>No need to wait</source>
        <translation>不用等</translation>
    </message>
    <message>
        <source>Open it at once with gems. This first time, none are taken.</source>
        <translation>用寶石立刻打開。第一次不收費。</translation>
    </message>
    <message>
        <source>The shop</source>
        <translation>商店</translation>
    </message>
    <message>
        <source>There is a free crate waiting for you in the shop.</source>
        <translation>商店裡有一個免費寶箱在等你。</translation>
    </message>
    <message>
        <source>A free crate</source>
        <translation>免費寶箱</translation>
    </message>
    <message>
        <source>The shop gives a crate away every few hours. Tap it to open this one.</source>
        <translation>商店每隔幾小時就會送出一個寶箱。點擊它來打開。</translation>
    </message>
    <message>
        <source>New parts</source>
        <translation>新零件</translation>
    </message>
    <message>
        <source>Your crates filled the garage. Go and see what you got.</source>
        <translation>寶箱把機庫塞滿了。去看看你拿到什麼吧。</translation>
    </message>
    <message>
        <source>Better parts</source>
        <translation>更好的零件</translation>
    </message>
    <message>
        <source>Open a tab to see the parts of that kind.</source>
        <translation>打開分頁，查看該類型的零件。</translation>
    </message>
    <message>
        <source>The championship</source>
        <translation>錦標賽</translation>
    </message>
    <message>
        <source>Now fight for a place in your tier. Tap Championship.</source>
        <translation>現在去爭奪你階級中的名次吧。點擊「錦標賽」。</translation>
    </message>
    <message>
        <source>Fit and fuse</source>
        <translation>裝備與融合</translation>
    </message>
    <message>
        <source>Drag a part into a slot to fit it. Drag a spare onto the panel at the right to fuse it in.</source>
        <translation>把零件拖進槽位來裝備。把備用零件拖到右側面板來融合。</translation>
    </message>
    <message>
        <source>A championship series</source>
        <translation>錦標賽系列賽</translation>
    </message>
    <message>
        <source>Fight the series through. Your wins decide your place in the tier.</source>
        <translation>打完整個系列賽。你的勝場數決定你在階級中的名次。</translation>
    </message>
    <message>
        <source>Your standing</source>
        <translation>你的排名</translation>
    </message>
    <message>
        <source>Here is how your tier stands. Open the tier map to see the road ahead.</source>
        <translation>這是你階級目前的排名。打開階級地圖看看前方的路。</translation>
    </message>
    <message>
        <source>The tier map</source>
        <translation>階級地圖</translation>
    </message>
    <message>
        <source>Win series to climb the tiers. Bosses wait along the way.</source>
        <translation>贏得系列賽來晉升階級。沿途有頭目等著你。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>You are ready</source>
        <translation>你準備好了</translation>
    </message>
    <message>
        <source>That is all there is to learn. Good luck in the arena!</source>
        <translation>要學的就這些了。祝你在競技場好運！</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>出發吧</translation>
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
        <translation>聯賽段位</translation>
    </message>
    <message>
        <source>League gold</source>
        <translation>聯賽金幣</translation>
    </message>
    <message>
        <source>Win the next one to climb again</source>
        <translation>贏下一場就能再往上爬</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>主選單</translation>
    </message>
    <message>
        <source>New belt holder!</source>
        <translation>新的金腰帶得主！</translation>
    </message>
    <message>
        <source>Title reward</source>
        <translation>頭銜獎勵</translation>
    </message>
    <message>
        <source>The belt stays with its holder. Try again with another title shot</source>
        <translation>金腰帶仍在衛冕者手上。用另一次挑戰機會再試一次</translation>
    </message>
</context>
<context>
    <name>UGLeagueScreen</name>
    <message>
        <source>Underground league</source>
        <translation>地下聯賽</translation>
    </message>
    <message>
        <source>Your rank</source>
        <translation>你的段位</translation>
    </message>
    <message>
        <source>Season rewards</source>
        <translation>賽季獎勵</translation>
    </message>
    <message>
        <source>Past seasons</source>
        <translation>往季戰績</translation>
    </message>
    <message>
        <source>Legend board</source>
        <translation>傳奇榜</translation>
    </message>
    <message>
        <source>Next opponent</source>
        <translation>下一位對手</translation>
    </message>
    <message>
        <source>Looking for an opponent...</source>
        <translation>正在尋找對手……</translation>
    </message>
    <message>
        <source>A new opponent is drawn every five minutes</source>
        <translation>每五分鐘抽出一位新對手</translation>
    </message>
    <message>
        <source>Skip opponent</source>
        <translation>跳過對手</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>本季剩餘</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>頭銜賽</translation>
    </message>
    <message>
        <source>Take a belt, and defend it</source>
        <translation>奪下金腰帶，然後守住它</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>開打！</translation>
    </message>
    <message>
        <source>No opponent</source>
        <translation>沒有對手</translation>
    </message>
    <message>
        <source>That opponent&apos;s robots could not be loaded. Another one is on the way.</source>
        <translation>無法載入那位對手的機器人。新的對手馬上就到。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>When the season ends, your rank pays:</source>
        <translation>賽季結束時，依段位發放：</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Draw a new opponent for this fight?</source>
        <translation>為這場對戰重新抽一位對手？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>金幣不足</translation>
    </message>
    <message>
        <source>A skip costs more gold than you have. Skip with gems instead?</source>
        <translation>跳過所需的金幣不夠。改用寶石跳過？</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>本季結束</translation>
    </message>
    <message>
        <source>Your last rank</source>
        <translation>上次段位</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>Your reward</source>
        <translation>你的獎勵</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>領取</translation>
    </message>
    <message>
        <source>A new season</source>
        <translation>新賽季</translation>
    </message>
    <message>
        <source>Everyone starts again from the first rank. Climb as far as you can before the month is out!</source>
        <translation>所有人都從第一個段位重新開始。在月底前盡量往上爬吧！</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>出發吧</translation>
    </message>
    <message>
        <source>The underground</source>
        <translation>地下世界</translation>
    </message>
    <message>
        <source>A door has opened</source>
        <translation>一扇門打開了</translation>
    </message>
    <message>
        <source>Your climb has been noticed. Below the arenas, pilots fight by their own rules.</source>
        <translation>你的攀升引起了注意。在競技場底下，駕駛員按他們自己的規則戰鬥。</translation>
    </message>
    <message>
        <source>The league</source>
        <translation>聯賽</translation>
    </message>
    <message>
        <source>Win to earn crowns and climb fifty ranks to the legends. Each season pays by the rank you reach.</source>
        <translation>贏得王冠，爬過五十個段位成為傳奇。每個賽季依你達到的段位發放獎勵。</translation>
    </message>
    <message>
        <source>Your start</source>
        <translation>你的起點</translation>
    </message>
    <message>
        <source>Take a start crate with 50,000 gold, and build a robot for the underground.</source>
        <translation>領取內含 50,000 金幣的起始寶箱，打造一台地下用的機器人。</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Enter the underground</source>
        <translation>進入地下世界</translation>
    </message>
</context>
<context>
    <name>UGLegendBoardScreen</name>
    <message>
        <source>Legend board</source>
        <translation>傳奇榜</translation>
    </message>
</context>
<context>
    <name>UGRankWidget</name>
    <message>
        <source>Rank up!</source>
        <translation>段位提升！</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchCard</name>
    <message>
        <source>Your belt</source>
        <translation>你的金腰帶</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>衛冕者</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>勝場</translation>
    </message>
    <message>
        <source>Defends</source>
        <translation>衛冕</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>連續衛冕</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>挑戰</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchScreen</name>
    <message>
        <source>Each defend pays</source>
        <translation>每次衛冕可得</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>頭銜賽</translation>
    </message>
    <message>
        <source>Title rank</source>
        <translation>頭銜等級</translation>
    </message>
    <message>
        <source>Title shots today</source>
        <translation>今日挑戰次數</translation>
    </message>
    <message>
        <source>Fetching the belts...</source>
        <translation>正在取得金腰帶……</translation>
    </message>
    <message>
        <source>Fetching the holder&apos;s robots...</source>
        <translation>正在取得衛冕者的機器人……</translation>
    </message>
    <message>
        <source>No challenge</source>
        <translation>無法挑戰</translation>
    </message>
    <message>
        <source>The holder&apos;s robots could not be loaded. No shot was spent.</source>
        <translation>無法載入衛冕者的機器人。未消耗挑戰次數。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>No shots left</source>
        <translation>挑戰次數用完了</translation>
    </message>
    <message>
        <source>Your three title shots are spent for today. Refill them with gems?</source>
        <translation>今天的三次頭銜挑戰已用完。要用寶石補充嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>補充</translation>
    </message>
    <message>
        <source>Belt history</source>
        <translation>金腰帶紀錄</translation>
    </message>
    <message>
        <source>No defends of this belt yet</source>
        <translation>這條金腰帶還沒有衛冕紀錄</translation>
    </message>
    <message>
        <source>Belt defended!</source>
        <translation>成功衛冕！</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>領取</translation>
    </message>
    <message>
        <source>Title rank up!</source>
        <translation>頭銜等級提升！</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Great!</source>
        <translation>太棒了！</translation>
    </message>
</context>
<context>
    <name>UnlockedPartsScreen</name>
    <message>
        <source>Collection</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Robot parts</source>
        <translation>機器人零件</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>武器</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>主聯賽</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>地下世界</translation>
    </message>
</context>
<context>
    <name>clank</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>獲得 5 個機器人零件</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>普通寶箱</translation>
    </message>
    <message>
        <source>Get 8 Robot Parts</source>
        <translation>獲得 8 個機器人零件</translation>
    </message>
    <message>
        <source>Super Crate</source>
        <translation>超級寶箱</translation>
    </message>
    <message>
        <source>Get 4 Power Tuned Robot Parts</source>
        <translation>獲得 4 個強化調校機器人零件</translation>
    </message>
    <message>
        <source>Legendary Crate</source>
        <translation>傳說寶箱</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>獲得 5 個地下機器人零件</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>地下寶箱</translation>
    </message>
    <message>
        <source>Get 8 Underground Robot Parts</source>
        <translation>獲得 8 個地下機器人零件</translation>
    </message>
    <message>
        <source>Super Underground Crate</source>
        <translation>地下超級寶箱</translation>
    </message>
    <message>
        <source>Get 7 Underground Robot Parts</source>
        <translation>獲得 7 個地下機器人零件</translation>
    </message>
    <message>
        <source>Underground Legendary Crate</source>
        <translation>地下傳說寶箱</translation>
    </message>
    <message>
        <source>Duel Master</source>
        <translation>單挑大師</translation>
    </message>
    <message>
        <source>Tag Team Champion</source>
        <translation>雙人搭檔冠軍</translation>
    </message>
    <message>
        <source>Ultimate Warhulks</source>
        <translation>終極戰爭巨獸</translation>
    </message>
    <message>
        <source>Practice target</source>
        <translation>練習標靶</translation>
    </message>
    <message>
        <source>Win 6 times to get promoted instantly!</source>
        <translation>贏 6 場即可直接晉級！</translation>
    </message>
    <message>
        <source>Win 14 times to get promoted instantly!</source>
        <translation>贏 14 場即可直接晉級！</translation>
    </message>
    <message>
        <source>Win 9 times to get promoted instantly!</source>
        <translation>贏 9 場即可直接晉級！</translation>
    </message>
    <message>
        <source>Core Crate</source>
        <translation>核心寶箱</translation>
    </message>
    <message>
        <source>Weapon Crate</source>
        <translation>武器寶箱</translation>
    </message>
    <message>
        <source>Chip Crate</source>
        <translation>晶片寶箱</translation>
    </message>
    <message>
        <source>Tournament Crate</source>
        <translation>淘汰賽寶箱</translation>
    </message>
    <message>
        <source>Super Giant Crate</source>
        <translation>超級巨型寶箱</translation>
    </message>
    <message>
        <source>Giant Crate</source>
        <translation>巨型寶箱</translation>
    </message>
    <message>
        <source>Underground Mini Crate</source>
        <translation>地下迷你寶箱</translation>
    </message>
    <message>
        <source>Underground Super Giant Crate</source>
        <translation>地下超級巨型寶箱</translation>
    </message>
    <message>
        <source>Underground Giant Crate</source>
        <translation>地下巨型寶箱</translation>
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
        <translation>晶片 1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>晶片 2</translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation>晶片 3</translation>
    </message>
    <message>
        <source>Brawler</source>
        <translation>格鬥家</translation>
    </message>
    <message>
        <source>Melee weapons hit harder.</source>
        <translation>近戰武器傷害提升。</translation>
    </message>
    <message>
        <source>Marksman</source>
        <translation>神射手</translation>
    </message>
    <message>
        <source>Ranged weapons hit harder.</source>
        <translation>遠程武器傷害提升。</translation>
    </message>
    <message>
        <source>Hard Head</source>
        <translation>鐵頭</translation>
    </message>
    <message>
        <source>Heads have more HP.</source>
        <translation>頭部 HP 提升。</translation>
    </message>
    <message>
        <source>Iron Heart</source>
        <translation>鋼鐵之心</translation>
    </message>
    <message>
        <source>Cores have more HP.</source>
        <translation>核心 HP 提升。</translation>
    </message>
    <message>
        <source>Strong Arm</source>
        <translation>鐵臂</translation>
    </message>
    <message>
        <source>Arms have more HP.</source>
        <translation>手臂 HP 提升。</translation>
    </message>
    <message>
        <source>Firm Footing</source>
        <translation>穩如泰山</translation>
    </message>
    <message>
        <source>Legs have more HP.</source>
        <translation>腿部 HP 提升。</translation>
    </message>
    <message>
        <source>Prize Money</source>
        <translation>獎金</translation>
    </message>
    <message>
        <source>Earn extra coins whenever you gain some.</source>
        <translation>每次獲得金幣都額外多拿一些。</translation>
    </message>
    <message>
        <source>Prospector</source>
        <translation>探勘者</translation>
    </message>
    <message>
        <source>Earn extra gems whenever you gain some.</source>
        <translation>每次獲得寶石都額外多拿一些。</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>技師</translation>
    </message>
    <message>
        <source>Fusing gives parts more EXP.</source>
        <translation>融合時零件獲得更多經驗值。</translation>
    </message>
    <message>
        <source>Overcharge</source>
        <translation>超載</translation>
    </message>
    <message>
        <source>Cores supply more energy.</source>
        <translation>核心提供更多能量。</translation>
    </message>
    <message>
        <source>Lucky Find</source>
        <translation>好運到</translation>
    </message>
    <message>
        <source>A better chance of winning a Super Crate.</source>
        <translation>更容易獲得超級寶箱。</translation>
    </message>
    <message>
        <source>Keen Eye</source>
        <translation>慧眼</translation>
    </message>
    <message>
        <source>A chance that a part from a crate has an extra star.</source>
        <translation>寶箱中的零件有機會多一顆星。</translation>
    </message>
    <message>
        <source>Crusher</source>
        <translation>粉碎者</translation>
    </message>
    <message>
        <source>Blunt weapons hit harder.</source>
        <translation>鈍器傷害提升。</translation>
    </message>
    <message>
        <source>Blademaster</source>
        <translation>劍聖</translation>
    </message>
    <message>
        <source>Slashing weapons hit harder.</source>
        <translation>斬擊武器傷害提升。</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>槍騎兵</translation>
    </message>
    <message>
        <source>Piercing weapons hit harder.</source>
        <translation>穿刺武器傷害提升。</translation>
    </message>
    <message>
        <source>Whirlwind</source>
        <translation>旋風</translation>
    </message>
    <message>
        <source>Spinners hit harder.</source>
        <translation>旋轉武器傷害提升。</translation>
    </message>
    <message>
        <source>Rocketeer</source>
        <translation>火箭專家</translation>
    </message>
    <message>
        <source>Missiles hit harder.</source>
        <translation>飛彈傷害提升。</translation>
    </message>
    <message>
        <source>Live Wire</source>
        <translation>電力四射</translation>
    </message>
    <message>
        <source>Energy weapons hit harder.</source>
        <translation>能量武器傷害提升。</translation>
    </message>
    <message>
        <source>The top tier: beat the champion here</source>
        <translation>最高階級：在這裡擊敗冠軍</translation>
    </message>
    <message>
        <source>Reincarnate to climb again, one mastery level up</source>
        <translation>轉生後再爬一次，精通等級提升一級</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>連線中</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Joining a room</source>
        <translation>正在進入房間</translation>
    </message>
    <message>
        <source>In a room</source>
        <translation>在房間中</translation>
    </message>
    <message>
        <source>Leaving the room</source>
        <translation>正在離開房間</translation>
    </message>
    <message>
        <source>Going offline</source>
        <translation>正在中斷連線</translation>
    </message>
</context>
<context>
    <name>clank::EmailKeyboardUpdate</name>
    <message>
        <source>E-mail</source>
        <translation>電子郵件</translation>
    </message>
</context>
<context>
    <name>clank::MailNameKeyboardUpdate</name>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
</context>
<context>
    <name>clank::PlayerRenameUI</name>
    <message>
        <source>Pilot name</source>
        <translation>駕駛員名字</translation>
    </message>
</context>
<context>
    <name>clank::RobotRenameUI</name>
    <message>
        <source>Robot name</source>
        <translation>機器人名字</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>No Tuning</source>
        <translation>無調校</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Knockback</source>
        <translation>擊退</translation>
    </message>
    <message>
        <source>Spinner Damage</source>
        <translation>旋轉傷害</translation>
    </message>
    <message>
        <source>Blunt Damage</source>
        <translation>鈍擊傷害</translation>
    </message>
    <message>
        <source>Slash Damage</source>
        <translation>斬擊傷害</translation>
    </message>
    <message>
        <source>Missile Damage</source>
        <translation>飛彈傷害</translation>
    </message>
    <message>
        <source>All Damage</source>
        <translation>全傷害</translation>
    </message>
    <message>
        <source>Elemental Damage</source>
        <translation>元素傷害</translation>
    </message>
    <message>
        <source>Head HP</source>
        <translation>頭部 HP</translation>
    </message>
    <message>
        <source>Core HP</source>
        <translation>核心 HP</translation>
    </message>
    <message>
        <source>Arm HP</source>
        <translation>手臂 HP</translation>
    </message>
    <message>
        <source>Leg HP</source>
        <translation>腿部 HP</translation>
    </message>
    <message>
        <source>Pierce Damage</source>
        <translation>穿刺傷害</translation>
    </message>
    <message>
        <source>Energy Damage</source>
        <translation>能量傷害</translation>
    </message>
    <message>
        <source>Duel</source>
        <translation>單挑</translation>
    </message>
    <message>
        <source>3 vs 3</source>
        <translation>3 對 3</translation>
    </message>
    <message>
        <source>Tag Team</source>
        <translation>雙人搭檔</translation>
    </message>
    <message>
        <source>Giant Robot</source>
        <translation>巨型機器人</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>斬擊</translation>
    </message>
    <message>
        <source>Blunt</source>
        <translation>鈍擊</translation>
    </message>
    <message>
        <source>Spinner</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Pierce</source>
        <translation>穿刺</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>晶片</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>護盾</translation>
    </message>
</context>
</TS>
