<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccountChoice</name>
    <message>
        <source>Build a giant robot. Send it into the ring.</source>
        <translation>造一台巨型机器人，送它上擂台！</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>新玩家</translation>
    </message>
    <message>
        <source>I have an account code</source>
        <translation>我有账号代码</translation>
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
        <translation>你的账号代码</translation>
    </message>
    <message>
        <source>Type it on another device to go on playing there. Keep it secret: whoever has it has your account.</source>
        <translation>在其他设备上输入它即可继续游戏。请妥善保管：谁拿到它，谁就拿到了你的账号。</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Keep your progress</source>
        <translation>保存你的进度</translation>
    </message>
    <message>
        <source>Get an account code, and your robots are safe even if this device is lost.</source>
        <translation>领取账号代码，即使设备丢失，你的机器人也安然无恙。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Get a code</source>
        <translation>领取代码</translation>
    </message>
    <message>
        <source>Cloud save</source>
        <translation>云存档</translation>
    </message>
    <message>
        <source>Your progress goes to the cloud with the next save. This secret code brings it back on any device.</source>
        <translation>下次存档时，你的进度会上传到云端。凭这个秘密代码，在任何设备上都能找回进度。</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>重置游戏</translation>
    </message>
    <message>
        <source>All your robots, parts, coins and gems will be lost, here and in the cloud. This cannot be undone.</source>
        <translation>你所有的机器人、部件、金币和钻石都将丢失，本机和云端都是。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Thank you, tester</source>
        <translation>感谢你，测试员</translation>
    </message>
    <message>
        <source>The test is over. Start the game afresh with 3,000 gems.</source>
        <translation>测试已结束。带上3,000钻石，重新开始游戏吧。</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>领取</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>删除账号</translation>
    </message>
    <message>
        <source>Your account and all its progress will be marked for deletion.</source>
        <translation>你的账号及其全部进度将被标记为待删除。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Do you want to keep it after all?</source>
        <translation>你的账号已标记为待删除。还是要保留它吗？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Until it is gone you can take that back here.</source>
        <translation>你的账号已标记为待删除。在删除完成前，你可以在这里撤回。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>欢迎回来</translation>
    </message>
    <message>
        <source>Your account will not be deleted.</source>
        <translation>你的账号不会被删除。</translation>
    </message>
</context>
<context>
    <name>AchievementBanner</name>
    <message>
        <source>Achievement unlocked</source>
        <translation>成就解锁</translation>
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
        <translation>奖励广告</translation>
    </message>
    <message>
        <source>Ad stand-in</source>
        <translation>广告占位</translation>
    </message>
    <message>
        <source>No ad network is built into this game. This is a placeholder: nothing is shown to you from outside, and nothing is tracked.</source>
        <translation>本游戏未接入任何广告网络。这里只是占位：不会向你展示任何外部内容，也不会追踪任何信息。</translation>
    </message>
    <message>
        <source>The reward comes when the countdown ends.</source>
        <translation>倒计时结束后发放奖励。</translation>
    </message>
    <message>
        <source>The game goes on when the countdown ends.</source>
        <translation>倒计时结束后游戏继续。</translation>
    </message>
    <message>
        <source>Skip, no reward</source>
        <translation>跳过，不要奖励</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
</context>
<context>
    <name>AllPartInfoUI_Screen</name>
    <message>
        <source>Head</source>
        <translation>头部</translation>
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
        <translation>芯片1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>芯片2</translation>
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
        <translation>芯片3</translation>
    </message>
</context>
<context>
    <name>BasePartDataStruct</name>
    <message>
        <source>No description available</source>
        <translation>暂无描述</translation>
    </message>
</context>
<context>
    <name>BodySlot</name>
    <message>
        <source>Drag here</source>
        <translation>拖到这里</translation>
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
        <translation>游戏有新版本了。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>出错了</translation>
    </message>
    <message>
        <source>Would you mail us a report? You can read it before you send it.</source>
        <translation>能给我们发一份报告吗？发送前你可以先看一遍。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Write the mail</source>
        <translation>写邮件</translation>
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
        <translation>均衡</translation>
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
        <translation>胜场</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>场次</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Domination</source>
        <translation>完胜</translation>
    </message>
</context>
<context>
    <name>ChampionshipScreen</name>
    <message>
        <source>Championship</source>
        <translation>锦标赛</translation>
    </message>
    <message>
        <source>This round</source>
        <translation>本轮</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>驾驶员</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>胜场</translation>
    </message>
    <message>
        <source>Your tier</source>
        <translation>你的段位</translation>
    </message>
    <message>
        <source>Next tier</source>
        <translation>下一段位</translation>
    </message>
    <message>
        <source>Top tier</source>
        <translation>最高段位</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>本轮剩余</translation>
    </message>
    <message>
        <source>Round over! Open again to collect</source>
        <translation>本轮结束！再次打开即可领奖</translation>
    </message>
    <message>
        <source>Prizes of your tier</source>
        <translation>本段位奖励</translation>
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
        <translation>第11-15名</translation>
    </message>
    <message>
        <source>Tier map</source>
        <translation>段位图</translation>
    </message>
    <message>
        <source>Reincarnate</source>
        <translation>转生</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>开战！</translation>
    </message>
    <message>
        <source>Start again from tier 1 at a higher mastery level, with tougher rivals and bigger prizes.</source>
        <translation>以更高的精通等级从第1段重新开始，对手更强，奖励更丰厚。</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>还不行</translation>
    </message>
    <message>
        <source>Mastery level</source>
        <translation>精通等级</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>本轮结束</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>你的名次</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>直接晋级！</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>领取</translation>
    </message>
</context>
<context>
    <name>CloudSyncResetScreen</name>
    <message>
        <source>Load cloud save</source>
        <translation>读取云存档</translation>
    </message>
    <message>
        <source>Something missing? Restart the menu, or replace the progress on this device with your cloud save.</source>
        <translation>少了什么东西？重启菜单，或用云存档覆盖本机进度。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>正在读取云存档</translation>
    </message>
</context>
<context>
    <name>ColorSliderScreen</name>
    <message>
        <source>Overall</source>
        <translation>整体</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>头部</translation>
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
        <translation>确定</translation>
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
        <translation>点击打开</translation>
    </message>
</context>
<context>
    <name>CrateBoxShopScreen</name>
    <message>
        <source>Buy a crate</source>
        <translation>购买宝箱</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>地下宝箱</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>普通宝箱</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>获得5个地下机器人部件</translation>
    </message>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>获得5个机器人部件</translation>
    </message>
</context>
<context>
    <name>CrateBoxUnlockScreen</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>获得5个机器人部件</translation>
    </message>
    <message>
        <source>Start unlocking</source>
        <translation>开始解锁</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>看广告</translation>
    </message>
    <message>
        <source>- 30 min</source>
        <translation>-30分钟</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>立即打开</translation>
    </message>
    <message>
        <source>Another crate is unlocking. Open this one now, or wait your turn.</source>
        <translation>另一个宝箱正在解锁。现在就打开这个，或者排队等候。</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>免费</translation>
    </message>
</context>
<context>
    <name>CrateRack</name>
    <message>
        <source>Instant open</source>
        <translation>立即打开</translation>
    </message>
    <message>
        <source>Win quick fights to earn crates</source>
        <translation>赢下快速战斗，赚取宝箱</translation>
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
        <translation>链接</translation>
    </message>
    <message>
        <source>Fan group</source>
        <translation>粉丝群</translation>
    </message>
    <message>
        <source>Chat with other pilots</source>
        <translation>和其他驾驶员聊天</translation>
    </message>
    <message>
        <source>Another game of ours</source>
        <translation>我们的另一款游戏</translation>
    </message>
    <message>
        <source>And one more</source>
        <translation>还有一款</translation>
    </message>
</context>
<context>
    <name>FightClubEntry</name>
    <message>
        <source>Fight club</source>
        <translation>格斗俱乐部</translation>
    </message>
    <message>
        <source>Today: single duel</source>
        <translation>今日：单挑</translation>
    </message>
    <message>
        <source>Today: three against three</source>
        <translation>今日：三对三</translation>
    </message>
    <message>
        <source>Today: tag team</source>
        <translation>今日：双打</translation>
    </message>
    <message>
        <source>Today: giant robot</source>
        <translation>今日：巨型机器人</translation>
    </message>
    <message>
        <source>streak</source>
        <translation>连胜</translation>
    </message>
</context>
<context>
    <name>FightClubPanel</name>
    <message>
        <source>Fight club</source>
        <translation>格斗俱乐部</translation>
    </message>
    <message>
        <source>Not enough gold for a fight. Pay with gems instead?</source>
        <translation>金币不够开战。改用钻石支付？</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>先不了</translation>
    </message>
    <message>
        <source>Pay with gems</source>
        <translation>用钻石支付</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>Your opponent steps into the ring</source>
        <translation>你的对手登场了</translation>
    </message>
    <message>
        <source>The opponent&apos;s robots could not be fetched. Nothing was paid. Try again in a moment.</source>
        <translation>无法获取对手的机器人。未扣除任何费用，请稍后再试。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>FightClubScreen</name>
    <message>
        <source>Fight club</source>
        <translation>格斗俱乐部</translation>
    </message>
    <message>
        <source>Today&apos;s fight</source>
        <translation>今日战斗</translation>
    </message>
    <message>
        <source>The kind of fight changes every day.</source>
        <translation>战斗类型每天都会变化。</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>连胜</translation>
    </message>
    <message>
        <source>Next win</source>
        <translation>下一胜</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>每赢三场得一个宝箱</translation>
    </message>
    <message>
        <source>The longer your streak, the more a win pays. A loss ends it.</source>
        <translation>连胜越长，每场胜利奖励越多。输一场就中断。</translation>
    </message>
</context>
<context>
    <name>FightDisplay</name>
    <message>
        <source>Rival</source>
        <translation>对手</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>队友</translation>
    </message>
    <message>
        <source>Tap to start</source>
        <translation>点击开始</translation>
    </message>
    <message>
        <source>Tap a robot to send it in</source>
        <translation>点击机器人派它出战</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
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
        <translation>战斗邀请</translation>
    </message>
    <message>
        <source>challenges you to a fight!</source>
        <translation>向你发起挑战！</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>开战！</translation>
    </message>
    <message>
        <source>Joining the fight...</source>
        <translation>正在加入战斗……</translation>
    </message>
    <message>
        <source>Fight ended</source>
        <translation>战斗结束</translation>
    </message>
    <message>
        <source>Your opponent left the fight.</source>
        <translation>你的对手离开了战斗。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Challenge sent</source>
        <translation>挑战已发送</translation>
    </message>
    <message>
        <source>Waiting for an answer...</source>
        <translation>等待回应……</translation>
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
        <translation>已发送请求</translation>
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
        <translation>还没有好友。按名字查找驾驶员，发送好友请求吧。</translation>
    </message>
    <message>
        <source>Find a pilot</source>
        <translation>查找驾驶员</translation>
    </message>
    <message>
        <source>Type a name</source>
        <translation>输入名字</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>搜索中……</translation>
    </message>
    <message>
        <source>Nobody has that name.</source>
        <translation>没有叫这个名字的人。</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>发送请求</translation>
    </message>
    <message>
        <source>Request sent!</source>
        <translation>请求已发送！</translation>
    </message>
    <message>
        <source>Friend request</source>
        <translation>好友请求</translation>
    </message>
    <message>
        <source>wants to be your friend.</source>
        <translation>想和你成为好友。</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Remove friend</source>
        <translation>删除好友</translation>
    </message>
    <message>
        <source>will no longer be your friend.</source>
        <translation>将不再是你的好友。</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Loading friends...</source>
        <translation>正在加载好友……</translation>
    </message>
</context>
<context>
    <name>FriendSearchKeyboard</name>
    <message>
        <source>Pilot name</source>
        <translation>驾驶员名字</translation>
    </message>
</context>
<context>
    <name>GDPR_Screen</name>
    <message>
        <source>Your data</source>
        <translation>你的数据</translation>
    </message>
    <message>
        <source>May the ads in this game use data about your device to suit you better? You get ads either way, and you can read how we handle data.</source>
        <translation>游戏中的广告可以使用你的设备数据，以便更贴合你的喜好吗？无论如何你都会看到广告，你也可以查看我们如何处理数据。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>隐私政策</translation>
    </message>
</context>
<context>
    <name>GameServiceSheet</name>
    <message>
        <source>Game service</source>
        <translation>游戏服务</translation>
    </message>
    <message>
        <source>Sign in to keep your achievements and take your progress to another device.</source>
        <translation>登录后可保留你的成就，并把进度带到其他设备。</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>先不了</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>Garage</name>
    <message>
        <source>Missle</source>
        <extracomment>Missile</extracomment>
        <translation>导弹</translation>
    </message>
    <message>
        <source>EnergyWeapon</source>
        <extracomment>Energy Weapon</extracomment>
        <translation>能量武器</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Coins</extracomment>
        <translation>金币</translation>
    </message>
</context>
<context>
    <name>GarageScreen</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Needs a better head</source>
        <translation>需要更好的头部</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>车库</translation>
    </message>
    <message>
        <source>No spare parts of this kind.</source>
        <translation>没有这类备用部件。</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>核心</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>头部</translation>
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
        <translation>芯片</translation>
    </message>
    <message>
        <source>Every robot starts with a core.</source>
        <translation>每台机器人都从核心开始。</translation>
    </message>
    <message>
        <source>Fit a core</source>
        <translation>装上核心</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>涂装</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>总览</translation>
    </message>
    <message>
        <source>Test run</source>
        <translation>试运行</translation>
    </message>
    <message>
        <source>Needs a head</source>
        <translation>需要头部</translation>
    </message>
    <message>
        <source>Quick fuse</source>
        <translation>快速融合</translation>
    </message>
    <message>
        <source>Drop here to fuse</source>
        <translation>拖到这里融合</translation>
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
        <translation>类型</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品质</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>攻击</translation>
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
        <translation>点击下方要出售的部件。已锁定的部件不会被卖掉。</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>出售</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to use up to level this one.</source>
        <translation>点击下方要消耗的部件，用来升级这个部件。</translation>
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
        <translation>先装上核心。其他部件都装在它上面。</translation>
    </message>
    <message>
        <source>Arms needed</source>
        <translation>需要手臂</translation>
    </message>
    <message>
        <source>Fit arms first. They carry the weapons.</source>
        <translation>先装上手臂。武器要靠它们来拿。</translation>
    </message>
    <message>
        <source>Head needed</source>
        <translation>需要头部</translation>
    </message>
    <message>
        <source>Fit a head first. It holds the chips.</source>
        <translation>先装上头部。芯片装在头部里。</translation>
    </message>
    <message>
        <source>Wrong mount</source>
        <translation>装错位置</translation>
    </message>
    <message>
        <source>This weapon does not fit there.</source>
        <translation>这件武器装不到那里。</translation>
    </message>
    <message>
        <source>Not enough energy</source>
        <translation>能量不足</translation>
    </message>
    <message>
        <source>The core cannot power this part. Take something off, or fit a stronger core.</source>
        <translation>核心带不动这个部件。卸下一些部件，或换个更强的核心。</translation>
    </message>
    <message>
        <source>Remove the core?</source>
        <translation>卸下核心？</translation>
    </message>
    <message>
        <source>Every part comes off the robot and goes back to your inventory.</source>
        <translation>所有部件都会从机器人上卸下，放回你的库存。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Fuse your spares</source>
        <translation>融合备用部件</translation>
    </message>
    <message>
        <source>Tap a part, then drag a spare onto its panel to level it up. The spare is used up.</source>
        <translation>点击一个部件，再把备用部件拖到它的面板上来升级。备用部件会被消耗。</translation>
    </message>
    <message>
        <source>Not enough coins</source>
        <translation>金币不足</translation>
    </message>
    <message>
        <source>You are short of coins for this fuse. Pay in gems instead?</source>
        <translation>这次融合的金币不够。改用钻石支付？</translation>
    </message>
</context>
<context>
    <name>GemPack</name>
    <message>
        <source>Buy</source>
        <translation>购买</translation>
    </message>
</context>
<context>
    <name>GlobalBoardScreen</name>
    <message>
        <source>Global ranking</source>
        <translation>全球排行</translation>
    </message>
    <message>
        <source>Best of the season</source>
        <translation>本赛季最佳</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>赛季剩余</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>你的积分</translation>
    </message>
    <message>
        <source>Beat players above you for more points</source>
        <translation>击败排名比你高的玩家可得更多积分</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>挑战中</translation>
    </message>
    <message>
        <source>A win pays</source>
        <translation>胜利奖励</translation>
    </message>
    <message>
        <source>No robots</source>
        <translation>没有机器人</translation>
    </message>
    <message>
        <source>This player&apos;s robots could not be loaded. Try another player.</source>
        <translation>无法加载该玩家的机器人。换个玩家试试。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>赛季结束</translation>
    </message>
    <message>
        <source>You finished</source>
        <translation>你的最终名次</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>领取</translation>
    </message>
</context>
<context>
    <name>ItemGainedUIScreen</name>
    <message>
        <source>Tap to open</source>
        <translation>点击打开</translation>
    </message>
    <message>
        <source>Tap to continue</source>
        <translation>点击继续</translation>
    </message>
    <message>
        <source>Collect all</source>
        <translation>全部领取</translation>
    </message>
    <message>
        <source>You got</source>
        <translation>你获得了</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>领取</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>钻石</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>金币</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>LinkNotice</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Nothing here can write the mail. Write to this address:</source>
        <translation>这里没有能写邮件的程序。请发信到这个地址：</translation>
    </message>
    <message>
        <source>Nothing here can open the page. Its address is:</source>
        <translation>这里没有能打开网页的程序。网址是：</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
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
        <translation>无核心</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本%1</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Drag here</source>
        <translation>拖到这里</translation>
    </message>
    <message>
        <source>Unlock: %1h</source>
        <translation>解锁：%1小时</translation>
    </message>
    <message>
        <source>%1h %2m %3s</source>
        <translation>%1:%2:%3</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>邮箱地址无效</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>领取</translation>
    </message>
    <message>
        <source>%1d %2h %3m %4s</source>
        <translation>%1天 %2:%3:%4</translation>
    </message>
    <message>
        <source>You are promoted to Tier %1</source>
        <translation>你晋升到了第%1段</translation>
    </message>
    <message>
        <source>You didn&apos;t get promoted this time</source>
        <translation>这次没能晋级</translation>
    </message>
    <message>
        <source>%1 Defeated</source>
        <translation>%1 已被击败</translation>
    </message>
    <message>
        <source>%1 DEFEND</source>
        <translation>卫冕%1次</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>第%1名</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>你的队伍</translation>
    </message>
    <message>
        <source>Player entered the room: %1</source>
        <translation>有驾驶员进入房间：%1</translation>
    </message>
</context>
<context>
    <name>MailingListScreen</name>
    <message>
        <source>Newsletter</source>
        <translation>新闻简报</translation>
    </message>
    <message>
        <source>Sign up for news of the game, and get 500 gems once you have confirmed your address.</source>
        <translation>订阅游戏资讯，确认邮箱后即可获得500钻石。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>订阅</translation>
    </message>
    <message>
        <source>Thank you! Confirm the mail that we have sent you, and your gems will come.</source>
        <translation>谢谢！请确认我们发给你的邮件，钻石随后就到。</translation>
    </message>
    <message>
        <source>How to claim</source>
        <translation>如何领取</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Tier</source>
        <translation>段位</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>商店</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>主联赛</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>地下</translation>
    </message>
    <message>
        <source>Back to the surface</source>
        <translation>返回地面</translation>
    </message>
    <message>
        <source>No rules down here</source>
        <translation>这里没有规则</translation>
    </message>
    <message>
        <source>Pilot skills</source>
        <translation>驾驶员技能</translation>
    </message>
    <message>
        <source>Spend your skill points</source>
        <translation>分配你的技能点</translation>
    </message>
    <message>
        <source>Testing ground</source>
        <translation>试验场</translation>
    </message>
    <message>
        <source>Try out your build</source>
        <translation>试试你的组装</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>车库</translation>
    </message>
    <message>
        <source>Build your robot</source>
        <translation>组装你的机器人</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>联赛排位</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>赛季剩余</translation>
    </message>
    <message>
        <source>League</source>
        <translation>联赛</translation>
    </message>
    <message>
        <source>Fight for your rank</source>
        <translation>为排位而战</translation>
    </message>
    <message>
        <source>Tag team</source>
        <translation>双人组队</translation>
    </message>
    <message>
        <source>Two against two</source>
        <translation>二对二</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>锦标赛</translation>
    </message>
    <message>
        <source>Climb the tiers</source>
        <translation>攀登段位</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>Boss战</translation>
    </message>
    <message>
        <source>A boss has called you out</source>
        <translation>有个Boss向你下了战书</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>淘汰赛</translation>
    </message>
    <message>
        <source>How far can you get?</source>
        <translation>你能走多远？</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>开战！</translation>
    </message>
    <message>
        <source>A quick one-on-one</source>
        <translation>来一场快速单挑</translation>
    </message>
    <message>
        <source>Boss raid</source>
        <translation>Boss突袭</translation>
    </message>
    <message>
        <source>Three against a giant</source>
        <translation>三打一个巨人</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>Welcome, pilot</source>
        <translation>欢迎你，驾驶员</translation>
    </message>
    <message>
        <source>What name should the crowd chant?</source>
        <translation>观众该高喊什么名字？</translation>
    </message>
    <message>
        <source>Tap the pen to type one, or go on and we will make one up.</source>
        <translation>点笔图标输入名字，或者直接继续，我们帮你起一个。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>Joining room</source>
        <translation>正在进入房间</translation>
    </message>
    <message>
        <source>JoinRoom</source>
        <translation>正在进入房间</translation>
    </message>
    <message>
        <source>Room created</source>
        <translation>房间已创建</translation>
    </message>
    <message>
        <source>Room entered, waiting for the opponent</source>
        <translation>已进入房间，等待对手</translation>
    </message>
    <message>
        <source>Room entered, fetching the robot data</source>
        <translation>已进入房间，正在获取机器人数据</translation>
    </message>
    <message>
        <source>Player entered the room, fetching the robot data</source>
        <translation>有驾驶员进入，正在获取机器人数据</translation>
    </message>
    <message>
        <source>Cannot find user robot data, leaving room</source>
        <translation>找不到机器人数据，正在离开房间</translation>
    </message>
    <message>
        <source>Robot data loaded successfully. Waiting opponent to get ready</source>
        <translation>机器人数据已加载。等待对手准备就绪</translation>
    </message>
</context>
<context>
    <name>NoAdNotice</name>
    <message>
        <source>No ad yet</source>
        <translation>暂无广告</translation>
    </message>
    <message>
        <source>No ad is ready to show just now. Try again in a moment.</source>
        <translation>现在没有可播放的广告。请稍后再试。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>NoCoreScreen</name>
    <message>
        <source>No core equipped</source>
        <translation>未装核心</translation>
    </message>
    <message>
        <source>A robot needs a core to fight. Fit one in the garage, then add limbs and weapons.</source>
        <translation>机器人需要核心才能战斗。去车库装一个，再加上四肢和武器。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>To the garage</source>
        <translation>去车库</translation>
    </message>
</context>
<context>
    <name>NoCrateSlotScreen</name>
    <message>
        <source>Crate rack full</source>
        <translation>宝箱架已满</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>你的宝箱架每格都放满了。先打开一个，再去赢下一个。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>NoInternetConnectionScreen</name>
    <message>
        <source>Disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>无网络连接</translation>
    </message>
    <message>
        <source>The disk is full, so the game cannot save. Free some space on it and try again.</source>
        <translation>磁盘已满，游戏无法存档。请清理一些空间后重试。</translation>
    </message>
    <message>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation>无法连接服务器。请检查网络后重试。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>NotEnoughGemScreen</name>
    <message>
        <source>Not enough gems</source>
        <translation>钻石不足</translation>
    </message>
    <message>
        <source>Watch a short ad for 10 free gems, or get more in the shop.</source>
        <translation>看一段短广告免费得10钻石，或去商店获取更多。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Watch ad: +10</source>
        <translation>看广告：+10</translation>
    </message>
    <message>
        <source>Get gems</source>
        <translation>获取钻石</translation>
    </message>
    <message>
        <source>Gems received</source>
        <translation>钻石已到账</translation>
    </message>
    <message>
        <source>Thank you for signing up to our newsletter!</source>
        <translation>感谢订阅我们的新闻简报！</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>领取</translation>
    </message>
</context>
<context>
    <name>NotEnoughMoneyScreen</name>
    <message>
        <source>Not enough coins</source>
        <translation>金币不足</translation>
    </message>
    <message>
        <source>Win fights and open crates to earn more coins.</source>
        <translation>赢得战斗、打开宝箱，赚取更多金币。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>没有通知</translation>
    </message>
</context>
<context>
    <name>OfferScreens</name>
    <message>
        <source>Instant crates, half price</source>
        <translation>宝箱秒开，半价</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, for good.</source>
        <translation>每个宝箱赢到手就能立即打开，永久有效。</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>购买</translation>
    </message>
    <message>
        <source>Gem deal</source>
        <translation>钻石特惠</translation>
    </message>
    <message>
        <source>A pile of gems for less than ever.</source>
        <translation>一大堆钻石，史低价格。</translation>
    </message>
    <message>
        <source>Gems and a Legendary crate</source>
        <translation>钻石+传说宝箱</translation>
    </message>
    <message>
        <source>Gems to spend and a Legendary crate to open at once.</source>
        <translation>钻石随便花，还有一个立即打开的传说宝箱。</translation>
    </message>
    <message>
        <source>Starter bundle</source>
        <translation>新手礼包</translation>
    </message>
    <message>
        <source>Instant crates for good, and a Legendary crate to open now.</source>
        <translation>宝箱永久秒开，外加一个立即打开的传说宝箱。</translation>
    </message>
    <message>
        <source>Mountain of gems</source>
        <translation>钻石山</translation>
    </message>
    <message>
        <source>Ten thousand gems and a Legendary crate, at a price you won&apos;t see again.</source>
        <translation>一万钻石加一个传说宝箱，这个价格错过不再有。</translation>
    </message>
    <message>
        <source>Try instant crates</source>
        <translation>试用宝箱秒开</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, free for one hour.</source>
        <translation>每个宝箱赢到手就能立即打开，免费体验一小时。</translation>
    </message>
    <message>
        <source>Try it free</source>
        <translation>免费试用</translation>
    </message>
    <message>
        <source>A free Legendary crate</source>
        <translation>免费传说宝箱</translation>
    </message>
    <message>
        <source>Watch a short video and open a Legendary crate.</source>
        <translation>看一段短视频，打开一个传说宝箱。</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>观看</translation>
    </message>
    <message>
        <source>Need a hand?</source>
        <translation>需要帮助？</translation>
    </message>
    <message>
        <source>Join our community chat and get help from other players and from us.</source>
        <translation>加入我们的社区群聊，其他玩家和我们都会帮你。</translation>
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
        <translation>准备</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>胜利</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>再战</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>返回菜单</translation>
    </message>
</context>
<context>
    <name>PartInfoScreen</name>
    <message>
        <source>Neutral: it has no element.</source>
        <translation>中性：没有元素属性。</translation>
    </message>
    <message>
        <source>Frost: its hits can chill an opponent and slow it down.</source>
        <translation>冰霜：命中时可冻住对手，使其减速。</translation>
    </message>
    <message>
        <source>Burn: its hits can set an opponent alight for damage over time.</source>
        <translation>灼烧：命中时可点燃对手，造成持续伤害。</translation>
    </message>
    <message>
        <source>Shock: its hits can stun an opponent for a moment.</source>
        <translation>电击：命中时可让对手短暂眩晕。</translation>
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
        <translation>攻击</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>护盾</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Chip slots</source>
        <translation>芯片槽</translation>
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
        <translation>部件已解锁！</translation>
    </message>
    <message>
        <source>You can now find it in crates.</source>
        <translation>现在可以从宝箱里开出它了。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>PastResultScreen</name>
    <message>
        <source>Past seasons</source>
        <translation>往届赛季</translation>
    </message>
    <message>
        <source>Drag sideways for other years</source>
        <translation>左右拖动查看其他年份</translation>
    </message>
</context>
<context>
    <name>PastResultYear</name>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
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
        <translation>Clankfray想向你发送通知：宝箱就绪或有奖励待领时提醒你。</translation>
    </message>
    <message>
        <source>Don&apos;t allow</source>
        <translation>不允许</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
</context>
<context>
    <name>PilotSkillScreen</name>
    <message>
        <source>Pilot skills</source>
        <translation>驾驶员技能</translation>
    </message>
    <message>
        <source>Unlocks at mastery 5</source>
        <translation>精通5级解锁</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>技能点</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>花费</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>已满级</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Reset skills</source>
        <translation>重置技能</translation>
    </message>
    <message>
        <source>Take back every skill point you have spent?</source>
        <translation>收回你已分配的全部技能点？</translation>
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
        <translation>还没有名字</translation>
    </message>
</context>
<context>
    <name>QuickFightEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>胜利</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>每赢三场得一个宝箱</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>连胜</translation>
    </message>
    <message>
        <source>Your win streak is over</source>
        <translation>你的连胜中断了</translation>
    </message>
    <message>
        <source>New crate!</source>
        <translation>新宝箱！</translation>
    </message>
    <message>
        <source>Fight again</source>
        <translation>再战一场</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <source>Not enough gold for another fight</source>
        <translation>金币不够再打一场</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Crate rack full</source>
        <translation>宝箱架已满</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>你的宝箱架每格都放满了。先打开一个，再去赢下一个。</translation>
    </message>
</context>
<context>
    <name>QuitScreen</name>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Leave the game? Your progress is saved.</source>
        <translation>要离开游戏吗？你的进度已保存。</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>继续游戏</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>正在读取云存档</translation>
    </message>
</context>
<context>
    <name>RankingRow</name>
    <message>
        <source>Fight</source>
        <translation>战斗</translation>
    </message>
</context>
<context>
    <name>RateScreen</name>
    <message>
        <source>Rate the game</source>
        <translation>给游戏评分</translation>
    </message>
    <message>
        <source>Are you enjoying the fights?</source>
        <translation>打得开心吗？</translation>
    </message>
    <message>
        <source>Not really</source>
        <translation>不太开心</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>开心！</translation>
    </message>
    <message>
        <source>Then tell the world! Rate us in the store and get gems as thanks.</source>
        <translation>那就告诉全世界吧！去商店给我们评分，送你钻石表示感谢。</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>评分</translation>
    </message>
    <message>
        <source>Sorry to hear that. Tell us what we could do better, and we will read every word.</source>
        <translation>很遗憾听到这个。告诉我们哪里可以做得更好，每个字我们都会认真看。</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>给我们写信</translation>
    </message>
</context>
<context>
    <name>RecordAudioScreen</name>
    <message>
        <source>Voice clip</source>
        <translation>语音片段</translation>
    </message>
    <message>
        <source>Your voice clip is ready.</source>
        <translation>你的语音片段已就绪。</translation>
    </message>
    <message>
        <source>You have no voice clip yet.</source>
        <translation>你还没有语音片段。</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>准备……</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录音中</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Recording finished</source>
        <translation>录音完成</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>试听</translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Victory</source>
        <translation>胜利</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>RobotRenameUI</name>
    <message>
        <source>Name your robot</source>
        <translation>给机器人起名</translation>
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
        <translation>攻击</translation>
    </message>
    <message>
        <source>Energy left</source>
        <translation>剩余能量</translation>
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
        <translation>全选</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>取消全选</translation>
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
        <translation>系列赛结束</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>胜场</translation>
    </message>
    <message>
        <source>Streak bonus</source>
        <translation>连胜奖励</translation>
    </message>
    <message>
        <source>Round total</source>
        <translation>本轮总计</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>领取</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>直接晋级！</translation>
    </message>
    <message>
        <source>You beat every rival of the round. Collect your promotion in the championship.</source>
        <translation>你击败了本轮所有对手。去锦标赛领取你的晋级吧。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>ServerTextScreen</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>Setting_UI</name>
    <message>
        <source>Show account code</source>
        <translation>查看账号代码</translation>
    </message>
    <message>
        <source>Get an account code</source>
        <translation>领取账号代码</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Sound and look</source>
        <translation>声音与画面</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Bright lights</source>
        <translation>强光效果</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Fights</source>
        <translation>战斗</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Your robot walks and attacks by itself. You boost.</source>
        <translation>机器人自己走位和攻击，你负责推进。</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>You move it, and you choose when to attack.</source>
        <translation>你来操控移动，自己决定何时攻击。</translation>
    </message>
    <message>
        <source>Auto fight</source>
        <translation>全自动战斗</translation>
    </message>
    <message>
        <source>It even boosts by itself.</source>
        <translation>连推进都自己来。</translation>
    </message>
    <message>
        <source>Show the fight display</source>
        <translation>显示战斗信息</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Save to the cloud</source>
        <translation>保存到云端</translation>
    </message>
    <message>
        <source>Load cloud save</source>
        <translation>读取云存档</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Restore purchases</source>
        <translation>恢复购买</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>重置游戏</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>删除账号</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Secret part</source>
        <translation>神秘部件</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>购买</translation>
    </message>
    <message>
        <source>Licensed robot: 9 parts and 100,000 coins</source>
        <translation>授权机器人：9个部件和100,000金币</translation>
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
        <translation>特别优惠</translation>
    </message>
    <message>
        <source>Crates</source>
        <translation>宝箱</translation>
    </message>
    <message>
        <source>Free crate</source>
        <translation>免费宝箱</translation>
    </message>
    <message>
        <source>A gift from the workshop</source>
        <translation>工坊送你的礼物</translation>
    </message>
    <message>
        <source>Watch an ad to make it a Super crate</source>
        <translation>看广告升级为超级宝箱</translation>
    </message>
    <message>
        <source>Giant crate</source>
        <translation>巨型宝箱</translation>
    </message>
    <message>
        <source>Many parts at once</source>
        <translation>一次开出大量部件</translation>
    </message>
    <message>
        <source>Super giant crate</source>
        <translation>超级巨型宝箱</translation>
    </message>
    <message>
        <source>Many better parts</source>
        <translation>大量更好的部件</translation>
    </message>
    <message>
        <source>Weapon crate</source>
        <translation>武器宝箱</translation>
    </message>
    <message>
        <source>Weapons only</source>
        <translation>只出武器</translation>
    </message>
    <message>
        <source>Chip crate</source>
        <translation>芯片宝箱</translation>
    </message>
    <message>
        <source>Chips only</source>
        <translation>只出芯片</translation>
    </message>
    <message>
        <source>Coins and powers</source>
        <translation>金币与能力</translation>
    </message>
    <message>
        <source>A million coins</source>
        <translation>一百万金币</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>宝箱秒开</translation>
    </message>
    <message>
        <source>Every crate opens at once, for good</source>
        <translation>每个宝箱立即打开，永久有效</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>永久去广告</translation>
    </message>
    <message>
        <source>For good</source>
        <translation>永久有效</translation>
    </message>
    <message>
        <source>Licensed robots</source>
        <translation>授权机器人</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>钻石</translation>
    </message>
    <message>
        <source>Many underground parts</source>
        <translation>大量地下部件</translation>
    </message>
    <message>
        <source>Many better underground parts</source>
        <translation>大量更好的地下部件</translation>
    </message>
    <message>
        <source>Secret vendor</source>
        <translation>神秘商人</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>能力</translation>
    </message>
    <message>
        <source>A giant crate full of parts, opened at once.</source>
        <translation>一个装满部件的巨型宝箱，立即打开。</translation>
    </message>
    <message>
        <source>A super giant crate full of better parts, opened at once.</source>
        <translation>一个装满更好部件的超级巨型宝箱，立即打开。</translation>
    </message>
    <message>
        <source>A crate of weapons, opened at once.</source>
        <translation>一箱武器，立即打开。</translation>
    </message>
    <message>
        <source>A crate of chips, opened at once.</source>
        <translation>一箱芯片，立即打开。</translation>
    </message>
    <message>
        <source>Every crate you win opens at once, for good. No more waiting.</source>
        <translation>赢到的每个宝箱都立即打开，永久有效。不用再等。</translation>
    </message>
    <message>
        <source>1,000,000 coins for your purse.</source>
        <translation>1,000,000金币，装进你的钱包。</translation>
    </message>
    <message>
        <source>No more ads between fights, for good.</source>
        <translation>战斗间隙不再有广告，永久有效。</translation>
    </message>
    <message>
        <source>A giant crate of underground parts, opened at once.</source>
        <translation>一个装满地下部件的巨型宝箱，立即打开。</translation>
    </message>
    <message>
        <source>A super giant crate of better underground parts, opened at once.</source>
        <translation>一个装满更好地下部件的超级巨型宝箱，立即打开。</translation>
    </message>
    <message>
        <source>New parts come when the clock runs out.</source>
        <translation>倒计时结束后上新部件。</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>A licensed robot of the underground: all 9 of its parts, and 100,000 coins.</source>
        <translation>一台地下授权机器人：全部9个部件，外加100,000金币。</translation>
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
        <translation>看一段广告，免费宝箱就变成超级宝箱。</translation>
    </message>
    <message>
        <source>Take the normal crate</source>
        <translation>拿普通宝箱</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>看广告</translation>
    </message>
    <message>
        <source>Every crate now opens at once.</source>
        <translation>现在每个宝箱都会立即打开。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Your free trial of instant crates is over. Keep them for good?</source>
        <translation>宝箱秒开的免费试用结束了。要永久保留吗？</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>不了，谢谢</translation>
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
        <translation>购买</translation>
    </message>
</context>
<context>
    <name>Shop_UI</name>
    <message>
        <source>Bought</source>
        <translation>已购买</translation>
    </message>
</context>
<context>
    <name>SkillButton</name>
    <message>
        <source>Mastery %1</source>
        <translation>精通%1</translation>
    </message>
</context>
<context>
    <name>StartPlayerNameScreen</name>
    <message>
        <source>That is not an account code. It has six groups of four characters.</source>
        <translation>这不是账号代码。账号代码由六组、每组四个字符组成。</translation>
    </message>
    <message>
        <source>The server cannot be reached. Try again in a moment.</source>
        <translation>无法连接服务器。请稍后再试。</translation>
    </message>
    <message>
        <source>No account has that code.</source>
        <translation>没有账号使用这个代码。</translation>
    </message>
    <message>
        <source>Account code</source>
        <translation>账号代码</translation>
    </message>
</context>
<context>
    <name>StoreSheet</name>
    <message>
        <source>Simulated store: no money is charged</source>
        <translation>模拟商店：不会扣款</translation>
    </message>
    <message>
        <source>Try: payment declined</source>
        <translation>测试：付款被拒</translation>
    </message>
    <message>
        <source>Try: waits for approval</source>
        <translation>测试：等待批准</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>购买</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Story</name>
    <message>
        <source>Before_Boss0_D0</source>
        <extracomment>Heads up, pilot. A ronin has been cutting through the lower tiers, and he just asked for you by name.</extracomment>
        <translation>注意了，驾驶员。有个浪人一路杀穿了低段位，刚刚还点名要找你。</translation>
    </message>
    <message>
        <source>Before_Boss0_D1</source>
        <extracomment>They call me Old Sable. Your robot has a good stance. Let us see whether it has a spine.</extracomment>
        <translation>人称Old Sable。你的机器人架势不错。让我看看它有没有骨气。</translation>
    </message>
    <message>
        <source>After_Boss0_D0</source>
        <extracomment>Ronin challenges you!</extracomment>
        <translation>Ronin向你发起挑战！</translation>
    </message>
    <message>
        <source>After_Boss0_D1</source>
        <extracomment>Hm. You parried my third cut. Nobody parries my third cut.</extracomment>
        <translation>嗯。你挡住了我的第三刀。从没人挡得住我的第三刀。</translation>
    </message>
    <message>
        <source>After_Boss0_D2</source>
        <extracomment>Told you the new shoulder joints would hold!</extracomment>
        <translation>我就说新肩关节扛得住吧！</translation>
    </message>
    <message>
        <source>After_Boss0_D3</source>
        <extracomment>Do not grin, mechanic. Your pilot won with the arms, not with the head.</extracomment>
        <translation>别得意，技师。你的驾驶员赢在手臂，不是赢在脑子。</translation>
    </message>
    <message>
        <source>After_Boss0_D4</source>
        <extracomment>A win is a win, old man.</extracomment>
        <translation>赢了就是赢了，老头子。</translation>
    </message>
    <message>
        <source>After_Boss0_D5</source>
        <extracomment>Then take my frame as the prize. Head, core, arms and legs: they have never lost twice.</extracomment>
        <translation>那就拿走我的机体当奖品吧。头部、核心、手臂和腿部：它们从没输过两次。</translation>
    </message>
    <message>
        <source>After_Boss0_D6</source>
        <extracomment>Bumblebee is waiting further up the ladder. She stings first and asks later.</extracomment>
        <translation>Bumblebee在更高的阶梯上等着你。她先蜇人，再问话。</translation>
    </message>
    <message>
        <source>After_Boss0_D7</source>
        <extracomment>Ronin parts in our garage. Go on, bolt them on and feel the difference.</extracomment>
        <translation>Ronin部件进了我们的车库。去吧，装上它们，感受一下不同。</translation>
    </message>
    <message>
        <source>Before_Boss1_D0</source>
        <extracomment>Something is buzzing on the radio. That is Queenie Volt, and she is not happy you passed Old Sable.</extracomment>
        <translation>无线电里有嗡嗡声。是Queenie Volt，你越过了Old Sable，她很不高兴。</translation>
    </message>
    <message>
        <source>Before_Boss1_D1</source>
        <extracomment>Sweetie, my hive has drilled through champions twice your size. Stand still and it stops hurting sooner.</extracomment>
        <translation>小甜心，我的蜂巢钻穿过比你大一倍的冠军。站着别动，疼得快点结束。</translation>
    </message>
    <message>
        <source>After_Boss1_D0</source>
        <extracomment>Bumblebee challenges you!</extracomment>
        <translation>Bumblebee向你发起挑战！</translation>
    </message>
    <message>
        <source>After_Boss1_D1</source>
        <extracomment>You dodged the drills. Nobody dodges the drills.</extracomment>
        <translation>你躲开了钻头。从没人躲得开钻头。</translation>
    </message>
    <message>
        <source>After_Boss1_D2</source>
        <extracomment>We practised that boost about four hundred times.</extracomment>
        <translation>那个推进我们练了差不多四百遍。</translation>
    </message>
    <message>
        <source>After_Boss1_D3</source>
        <extracomment>It shows. Fine, you earned the hive. Take my Bumblebee frame, it is light and it is quick.</extracomment>
        <translation>看得出来。好吧，蜂巢归你了。拿走我的Bumblebee机体，又轻又快。</translation>
    </message>
    <message>
        <source>After_Boss1_D4</source>
        <extracomment>Light frame, big heart. I like it.</extracomment>
        <translation>机体小，心脏大。我喜欢。</translation>
    </message>
    <message>
        <source>After_Boss1_D5</source>
        <extracomment>Watch the water further up. Captain Brine keeps a cold arena and a colder temper.</extracomment>
        <translation>往上走要当心水。Captain Brine的竞技场冰冷刺骨，他的脾气更冷。</translation>
    </message>
    <message>
        <source>After_Boss1_D6</source>
        <extracomment>Ice weapons. Great. I will dig out the de-icer.</extracomment>
        <translation>冰系武器。太好了。我去把除冰剂翻出来。</translation>
    </message>
    <message>
        <source>After_Boss1_D7</source>
        <extracomment>Bring a coat, pilot. Buzz buzz.</extracomment>
        <translation>带件外套吧，驾驶员。嗡嗡。</translation>
    </message>
    <message>
        <source>Before_Boss2_D0</source>
        <extracomment>The arena is freezing over. Captain Brine has tracked us down.</extracomment>
        <translation>竞技场正在结冰。Captain Brine找上门来了。</translation>
    </message>
    <message>
        <source>Before_Boss2_D1</source>
        <extracomment>Ahoy, little tin. The deep swallows bigger boats than yours. Come and drown.</extracomment>
        <translation>哟嗬，小铁皮。深海吞掉过比你大得多的船。来吧，沉下去。</translation>
    </message>
    <message>
        <source>After_Boss2_D0</source>
        <extracomment>Orca challenges you!</extracomment>
        <translation>Orca向你发起挑战！</translation>
    </message>
    <message>
        <source>After_Boss2_D1</source>
        <extracomment>By the tides... my hull is cracked. Well fought, pilot.</extracomment>
        <translation>潮汐在上……我的船体裂了。打得好，驾驶员。</translation>
    </message>
    <message>
        <source>After_Boss2_D2</source>
        <extracomment>Never doubted it. Well, I doubted it a little.</extracomment>
        <translation>我从没怀疑过。好吧，稍微怀疑过一点。</translation>
    </message>
    <message>
        <source>After_Boss2_D3</source>
        <extracomment>Forty years I sailed the arenas. Few have sent me back to port.</extracomment>
        <translation>我在竞技场航行了四十年。能把我打回港的人没几个。</translation>
    </message>
    <message>
        <source>After_Boss2_D4</source>
        <extracomment>So, about that frame of yours...</extracomment>
        <translation>那么，说说你那台机体……</translation>
    </message>
    <message>
        <source>After_Boss2_D5</source>
        <extracomment>A deal is a deal. The Orca frame is yours: heavy plates, steady legs.</extracomment>
        <translation>说话算话。Orca机体归你了：重装甲，稳下盘。</translation>
    </message>
    <message>
        <source>After_Boss2_D6</source>
        <extracomment>But hear me. Above the clouds flies Sunniva Ash, and her robot breathes fire.</extracomment>
        <translation>但听好了。云层之上飞着Sunniva Ash，她的机器人会喷火。</translation>
    </message>
    <message>
        <source>After_Boss2_D7</source>
        <extracomment>Fire, ice, what next? Lightning?</extracomment>
        <translation>火、冰，下一个是什么？闪电？</translation>
    </message>
    <message>
        <source>After_Boss2_D8</source>
        <extracomment>Aye, that too. Doctor Hush waits beyond her.</extracomment>
        <translation>没错，那个也有。Doctor Hush在她后面等着。</translation>
    </message>
    <message>
        <source>After_Boss2_D9</source>
        <extracomment>Right. One boss at a time. Back to the garage, pilot.</extracomment>
        <translation>行吧。一次打一个Boss。回车库去，驾驶员。</translation>
    </message>
    <message>
        <source>Before_Boss3_D0</source>
        <extracomment>Look at the sky. That streak of fire is Sunniva Ash on her way down.</extracomment>
        <translation>看天上。那道火光就是正在俯冲下来的Sunniva Ash。</translation>
    </message>
    <message>
        <source>Before_Boss3_D1</source>
        <extracomment>I have watched you climb, pilot. Now watch me burn the ladder behind you.</extracomment>
        <translation>我一直看着你往上爬，驾驶员。现在看我把你身后的梯子烧掉。</translation>
    </message>
    <message>
        <source>After_Boss3_D0</source>
        <extracomment>Garuda challenges you!</extracomment>
        <translation>Garuda向你发起挑战！</translation>
    </message>
    <message>
        <source>After_Boss3_D1</source>
        <extracomment>The flames... went out. How?</extracomment>
        <translation>火焰……熄灭了。怎么会？</translation>
    </message>
    <message>
        <source>After_Boss3_D2</source>
        <extracomment>You overheated, mostly. We just kept moving.</extracomment>
        <translation>主要是你过热了。我们只是一直在移动。</translation>
    </message>
    <message>
        <source>After_Boss3_D3</source>
        <extracomment>Clever. Cold feet and a hot head. That is how you beat a Garuda.</extracomment>
        <translation>聪明。冷静的脚，火热的头。要打败Garuda就得这样。</translation>
    </message>
    <message>
        <source>After_Boss3_D4</source>
        <extracomment>So that is what the wings were called.</extracomment>
        <translation>原来那对翅膀叫这个名字。</translation>
    </message>
    <message>
        <source>After_Boss3_D5</source>
        <extracomment>They are yours now. Take the Garuda frame and keep it flying.</extracomment>
        <translation>现在它们是你的了。拿走Garuda机体，让它继续翱翔。</translation>
    </message>
    <message>
        <source>After_Boss3_D6</source>
        <extracomment>Careful with those feathers in the garage, they are sharp.</extracomment>
        <translation>在车库里小心那些羽毛，很锋利的。</translation>
    </message>
    <message>
        <source>After_Boss3_D7</source>
        <extracomment>One more boss stands before the champion. Doctor Hush.</extracomment>
        <translation>冠军之前还剩一个Boss。Doctor Hush。</translation>
    </message>
    <message>
        <source>After_Boss3_D8</source>
        <extracomment>Never met anyone who fought him and could tell about it.</extracomment>
        <translation>和他交过手还能讲出经过的人，我一个都没见过。</translation>
    </message>
    <message>
        <source>After_Boss3_D9</source>
        <extracomment>He listens. He learns your moves before you make them.</extracomment>
        <translation>他会倾听。你还没出招，他就已经学会了。</translation>
    </message>
    <message>
        <source>After_Boss3_D10</source>
        <extracomment>Then we will make moves we have never made before.</extracomment>
        <translation>那我们就使出从没用过的招。</translation>
    </message>
    <message>
        <source>After_Boss3_D11</source>
        <extracomment>Good luck, pilot. Truly.</extracomment>
        <translation>祝你好运，驾驶员。真心的。</translation>
    </message>
    <message>
        <source>Before_Boss4_D0</source>
        <extracomment>The lights are flickering. That is Doctor Hush. He drains the arena&apos;s power before a fight.</extracomment>
        <translation>灯光在闪烁。是Doctor Hush。他开战前会抽干竞技场的电力。</translation>
    </message>
    <message>
        <source>Before_Boss4_D1</source>
        <extracomment>Shh. Listen. That rattle is your robot&apos;s heart. I will stop it.</extracomment>
        <translation>嘘。听。那咔哒声是你机器人的心跳。我会让它停下。</translation>
    </message>
    <message>
        <source>After_Boss4_D0</source>
        <extracomment>Viper challenges you!</extracomment>
        <translation>Viper向你发起挑战！</translation>
    </message>
    <message>
        <source>After_Boss4_D1</source>
        <extracomment>Impossible. My numbers... did not add up.</extracomment>
        <translation>不可能。我的计算……对不上。</translation>
    </message>
    <message>
        <source>After_Boss4_D2</source>
        <extracomment>Our pilot does not do numbers. Our pilot does punches.</extracomment>
        <translation>我们的驾驶员不算数。我们的驾驶员只会出拳。</translation>
    </message>
    <message>
        <source>After_Boss4_D3</source>
        <extracomment>Take the Viper frame, then. It coils, it strikes, it never tires.</extracomment>
        <translation>那就拿走Viper机体吧。它会盘绕，会出击，永不疲倦。</translation>
    </message>
    <message>
        <source>After_Boss4_D4</source>
        <extracomment>Next stop: the top of the ladder. The champion is waiting.</extracomment>
        <translation>下一站：阶梯之巅。冠军在等着。</translation>
    </message>
    <message>
        <source>Before_Boss5_D0</source>
        <extracomment>This is it, pilot. The last tier. The Regent has ruled this arena longer than I have fixed robots.</extracomment>
        <translation>就是这里了，驾驶员。最后一个段位。The Regent统治这座竞技场的时间，比我修机器人的年头还长。</translation>
    </message>
    <message>
        <source>Before_Boss5_D1</source>
        <extracomment>So, the one who beat my five guards. You are brave, or you cannot count.</extracomment>
        <translation>原来是打败我五名护卫的那个人。你要么很勇敢，要么不识数。</translation>
    </message>
    <message>
        <source>Before_Boss5_D2</source>
        <extracomment>We can count. Five down, one to go.</extracomment>
        <translation>我们识数。五个倒下，还剩一个。</translation>
    </message>
    <message>
        <source>Before_Boss5_D3</source>
        <extracomment>My Bronze Oath has never knelt. It will not start for a garage crew.</extracomment>
        <translation>我的Bronze Oath从未屈膝。它不会为一个车库班子破例。</translation>
    </message>
    <message>
        <source>Before_Boss5_D4</source>
        <extracomment>Give it everything, pilot. Everything we built is in that robot.</extracomment>
        <translation>拼尽全力吧，驾驶员。我们造的一切都在那台机器人里了。</translation>
    </message>
    <message>
        <source>After_Boss5_D0</source>
        <extracomment>The Regent challenges you!</extracomment>
        <translation>The Regent向你发起挑战！</translation>
    </message>
    <message>
        <source>After_Boss5_D1</source>
        <extracomment>It... knelt. My Bronze Oath knelt.</extracomment>
        <translation>它……跪下了。我的Bronze Oath跪下了。</translation>
    </message>
    <message>
        <source>After_Boss5_D2</source>
        <extracomment>We did it! Pilot, we did it!</extracomment>
        <translation>我们做到了！驾驶员，我们做到了！</translation>
    </message>
    <message>
        <source>After_Boss5_D3</source>
        <extracomment>Rise, champion. The crown of the arena is yours.</extracomment>
        <translation>起来吧，冠军。竞技场的王冠属于你了。</translation>
    </message>
    <message>
        <source>After_Boss5_D4</source>
        <extracomment>I am going to frame this moment. Next to the first bolt we ever fitted.</extracomment>
        <translation>我要把这一刻裱起来，挂在我们装上的第一颗螺栓旁边。</translation>
    </message>
    <message>
        <source>After_Boss5_D5</source>
        <extracomment>Know this: a champion is hunted by every pilot who climbs.</extracomment>
        <translation>记住：每个往上爬的驾驶员都会追猎冠军。</translation>
    </message>
    <message>
        <source>After_Boss5_D6</source>
        <extracomment>Let them climb. We will be waiting.</extracomment>
        <translation>让他们爬吧。我们等着。</translation>
    </message>
    <message>
        <source>After_Boss5_D7</source>
        <extracomment>Then start again, champion, and climb once more. The arena remembers those who do.</extracomment>
        <translation>那就重新开始吧，冠军，再攀登一次。竞技场会记住这样做的人。</translation>
    </message>
    <message>
        <source>Intro_D0</source>
        <extracomment>The champion of the arena. It still sounds strange, does it not?</extracomment>
        <translation>竞技场冠军。听起来还是有点不真实，对吧？</translation>
    </message>
    <message>
        <source>Intro_D1</source>
        <extracomment>The league wants you back on the ladder, to prove it was no fluke.</extracomment>
        <translation>联赛希望你重回阶梯，证明那不是侥幸。</translation>
    </message>
    <message>
        <source>Intro_D2</source>
        <extracomment>Start from the first tier again and the bosses will come back stronger.</extracomment>
        <translation>从第一段位重新开始，Boss们会变得更强。</translation>
    </message>
    <message>
        <source>Intro_D3</source>
        <extracomment>Every time you climb, you bring more mastery with you.</extracomment>
        <translation>每攀登一次，你都会带上更多精通。</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D0</source>
        <extracomment>Did you see the board? Your name is at the top, in bronze.</extracomment>
        <translation>看到排行榜了吗？你的名字在最顶上，还是青铜铸的。</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D1</source>
        <extracomment>Enjoy it. Crowns rust when they sit still.</extracomment>
        <translation>好好享受吧。王冠放着不动就会生锈。</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D2</source>
        <extracomment>Was that the Regent? Is he following us?</extracomment>
        <translation>那是The Regent吗？他在跟踪我们？</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D3</source>
        <extracomment>I will be watching the next climb, champion.</extracomment>
        <translation>下一次攀登我会看着的，冠军。</translation>
    </message>
    <message>
        <source>BotAnnounce_D0</source>
        <extracomment>News from the league: new challengers are building robots as we speak.</extracomment>
        <translation>联赛快讯：新的挑战者此刻正在打造机器人。</translation>
    </message>
    <message>
        <source>BotAnnounce_D1</source>
        <extracomment>Keep the garage busy, pilot. The arena never sleeps.</extracomment>
        <translation>让车库忙起来，驾驶员。竞技场从不休息。</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>Boss战</translation>
    </message>
    <message>
        <source>Bosses hit hard. Give all three of your robots a core and a weapon before you take one on.</source>
        <translation>Boss下手很重。挑战之前，先给你的三台机器人都装上核心和武器。</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>还不行</translation>
    </message>
    <message>
        <source>Fight anyway</source>
        <translation>照打不误</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>1,300 gems</source>
        <translation>1,300钻石</translation>
    </message>
    <message>
        <source>10,000 gems and a Legendary crate</source>
        <translation>10,000钻石+传说宝箱</translation>
    </message>
    <message>
        <source>10,000 gems</source>
        <translation>10,000钻石</translation>
    </message>
    <message>
        <source>100 gems</source>
        <translation>100钻石</translation>
    </message>
    <message>
        <source>200 gems</source>
        <translation>200钻石</translation>
    </message>
    <message>
        <source>25,000 gems</source>
        <translation>25,000钻石</translation>
    </message>
    <message>
        <source>3,000 gems</source>
        <translation>3,000钻石</translation>
    </message>
    <message>
        <source>500 gems and a Legendary crate</source>
        <translation>500钻石+传说宝箱</translation>
    </message>
    <message>
        <source>500 gems</source>
        <translation>500钻石</translation>
    </message>
    <message>
        <source>700 gems, special price</source>
        <translation>700钻石，特价</translation>
    </message>
    <message>
        <source>A boiler that snorts when it sees red.</source>
        <translation>一见红就喷气的锅炉。</translation>
    </message>
    <message>
        <source>A calm, lean reactor that serves no master and wastes nothing.</source>
        <translation>冷静精干的反应堆，不侍二主，绝不浪费。</translation>
    </message>
    <message>
        <source>A cockpit canopy, shaped to get there first.</source>
        <translation>驾驶舱座罩，外形就是为了抢先一步。</translation>
    </message>
    <message>
        <source>A crown welded on, so that the question never comes up.</source>
        <translation>直接焊上一顶王冠，省得有人多问。</translation>
    </message>
    <message>
        <source>A deep-sea pressure hull with the lungs to run heavy guns.</source>
        <translation>深海耐压舱，肺活量足以驱动重炮。</translation>
    </message>
    <message>
        <source>A diesel heart that has never been switched off.</source>
        <translation>一颗从没熄过火的柴油心脏。</translation>
    </message>
    <message>
        <source>A diving bell full of batteries. It can run the greediest guns.</source>
        <translation>装满电池的潜水钟，再贪电的炮也带得动。</translation>
    </message>
    <message>
        <source>A driver&apos;s cab with a roll cage. It knows one move: forward.</source>
        <translation>带防滚架的驾驶室。它只会一招：向前冲。</translation>
    </message>
    <message>
        <source>A drum of concrete on a stick. Uses little power and sends foes a long way.</source>
        <translation>杆子上插个水泥桶。耗电少，能把对手打飞老远。</translation>
    </message>
    <message>
        <source>A duellist&apos;s wrists: as tough as a trooper&apos;s and easier on the core.</source>
        <translation>决斗者的手腕：和步兵一样结实，对核心却友好得多。</translation>
    </message>
    <message>
        <source>A frozen ram for the shoulder. Boost into a foe and end the conversation.</source>
        <translation>装在肩上的冰冻撞锤。推进撞上去，对话就此结束。</translation>
    </message>
    <message>
        <source>A furnace door with a handle. Shoves attackers off and sets them alight.</source>
        <translation>带把手的炉门。推开来犯者，顺手把他们点着。</translation>
    </message>
    <message>
        <source>A huge level sweep that clears the floor in front of you.</source>
        <translation>一记巨大的水平横扫，清空你面前的地面。</translation>
    </message>
    <message>
        <source>A hunter&apos;s eye that holds three attacks in mind at once.</source>
        <translation>猎手之眼，能同时记住三种攻击。</translation>
    </message>
    <message>
        <source>A jet engine held the wrong way round. Scorches the foe and kicks you out of reach.</source>
        <translation>装反了的喷气引擎。烧焦对手，顺便把你踢出攻击范围。</translation>
    </message>
    <message>
        <source>A jet turbine, with a trooper&apos;s armour at a third of the weight.</source>
        <translation>一台喷气涡轮，护甲堪比步兵，重量只有三分之一。</translation>
    </message>
    <message>
        <source>A lacquered shell over a champion&apos;s reactor.</source>
        <translation>漆面外壳下，是一颗冠军级反应堆。</translation>
    </message>
    <message>
        <source>A lightning bolt that was talked into holding still.</source>
        <translation>一道被说服乖乖待着的闪电。</translation>
    </message>
    <message>
        <source>A lightning rod that gives instead of takes.</source>
        <translation>一根只放电不吸电的避雷针。</translation>
    </message>
    <message>
        <source>A lobbed flask of coolant. Hard to land, and a hard frost when it does.</source>
        <translation>抛出一瓶冷却液。很难命中，一旦命中就是一场严霜。</translation>
    </message>
    <message>
        <source>A long cold point that slows whatever it keeps at bay.</source>
        <translation>长长的寒冰尖刺，被它挡在外面的一切都会变慢。</translation>
    </message>
    <message>
        <source>A long-distance heart that keeps a full pack of weapons fed.</source>
        <translation>长途型心脏，满载武器也供得上电。</translation>
    </message>
    <message>
        <source>A pillbox with a slit to look through. There is room inside for only one idea.</source>
        <translation>一座开了观察缝的碉堡。里面只装得下一个念头。</translation>
    </message>
    <message>
        <source>A quick hooked blade for clearing undergrowth, or elbows.</source>
        <translation>一把快速钩刃，用来开路，或者对付手肘。</translation>
    </message>
    <message>
        <source>A racing cell in a thin shell. Do not get hit.</source>
        <translation>薄壳里装着赛车电池。千万别挨打。</translation>
    </message>
    <message>
        <source>A rangefinder turret that misses nothing above the horizon.</source>
        <translation>测距炮塔，地平线以上的东西一个不漏。</translation>
    </message>
    <message>
        <source>A ring of blades that runs red hot and leaves its sparks behind.</source>
        <translation>一圈烧得通红的刀刃，所过之处火星四溅。</translation>
    </message>
    <message>
        <source>A robot can fight without legs, but not with dignity.</source>
        <translation>机器人没有腿也能打，只是毫无尊严。</translation>
    </message>
    <message>
        <source>A robot without a chip just stands there, holding its weapons.</source>
        <translation>没有芯片的机器人只会拿着武器傻站着。</translation>
    </message>
    <message>
        <source>A royal salute, fired flat and straight at the guest.</source>
        <translation>一记皇家礼炮，平直地轰向来客。</translation>
    </message>
    <message>
        <source>A scrapyard shredder with the guards taken off.</source>
        <translation>拆掉防护罩的废料场粉碎机。</translation>
    </message>
    <message>
        <source>A slab of plate that barges brawlers back to where your guns like them.</source>
        <translation>一块厚板，把近战狂徒推回你的枪口最喜欢的位置。</translation>
    </message>
    <message>
        <source>A small sun behind gilded ribs: great power, little weight.</source>
        <translation>镀金肋骨后藏着一颗小太阳：功率大，重量轻。</translation>
    </message>
    <message>
        <source>A steady stride that spare parts fit in any town.</source>
        <translation>步伐稳健，哪座城镇都配得到备件。</translation>
    </message>
    <message>
        <source>A straight jab with the left. Put your best weapon in that hand.</source>
        <translation>左手直拳。把你最好的武器放在这只手上。</translation>
    </message>
    <message>
        <source>A straight jab with the right. Simple, and cheap to run.</source>
        <translation>右手直拳。简单，省电。</translation>
    </message>
    <message>
        <source>A thin, quick bolt that crosses the arena before a foe can step aside.</source>
        <translation>细而快的电弧，对手还没来得及闪开就已横穿赛场。</translation>
    </message>
    <message>
        <source>A throne on treads. It does not step back.</source>
        <translation>履带上的王座。它从不后退。</translation>
    </message>
    <message>
        <source>A throwing star too good to throw. Nothing else spins up so fast.</source>
        <translation>好到舍不得扔的飞镖。论起转速，无人能及。</translation>
    </message>
    <message>
        <source>A wall of bass at arm&apos;s length. Throws light robots clean across the floor.</source>
        <translation>近在咫尺的低音墙。能把轻型机器人直接轰到场地另一头。</translation>
    </message>
    <message>
        <source>A wide swing from the side that finds its way round a guard.</source>
        <translation>从侧面大幅挥击，能绕过对手的防守。</translation>
    </message>
    <message>
        <source>A wilder, tilting spin that brings every weapon round at full speed.</source>
        <translation>更狂野的倾斜旋转，让每件武器都全速抡过来。</translation>
    </message>
    <message>
        <source>A wrestler&apos;s stance: it is the other robot that goes flying.</source>
        <translation>摔跤手的架势：飞出去的总是另一台机器人。</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>加力燃烧</translation>
    </message>
    <message>
        <source>An edge of pale light, and the champion&apos;s prize. Bring a big core.</source>
        <translation>一道苍白光刃，冠军的奖品。记得配个大核心。</translation>
    </message>
    <message>
        <source>An even drumbeat of plasma that never lets a foe settle.</source>
        <translation>均匀如鼓点的等离子连射，让对手永无宁日。</translation>
    </message>
    <message>
        <source>Ancient Hammer</source>
        <translation>远古战锤</translation>
    </message>
    <message>
        <source>Arena Legend</source>
        <translation>竞技场传奇</translation>
    </message>
    <message>
        <source>Arena Sword</source>
        <translation>竞技场之剑</translation>
    </message>
    <message>
        <source>Armed and Ready</source>
        <translation>全副武装</translation>
    </message>
    <message>
        <source>Armless Wonder</source>
        <translation>无臂奇迹</translation>
    </message>
    <message>
        <source>Army treads: a fortress that can, in time, be somewhere else.</source>
        <translation>军用履带：一座堡垒，假以时日，也能挪个地方。</translation>
    </message>
    <message>
        <source>Balanced, dependable and polished every morning.</source>
        <translation>均衡、可靠，每天早上都擦得锃亮。</translation>
    </message>
    <message>
        <source>Bare Fist</source>
        <translation>赤手空拳</translation>
    </message>
    <message>
        <source>Barrage Rack</source>
        <translation>弹幕发射架</translation>
    </message>
    <message>
        <source>Barrel Hammer</source>
        <translation>油桶锤</translation>
    </message>
    <message>
        <source>Beached</source>
        <translation>搁浅</translation>
    </message>
    <message>
        <source>Beat story boss 555</source>
        <translation>击败剧情Boss 555</translation>
    </message>
    <message>
        <source>Big Haul</source>
        <translation>大丰收</translation>
    </message>
    <message>
        <source>Big eyes, busy antennae and a surprisingly hard skull for its weight.</source>
        <translation>大眼睛、忙碌的天线，还有一个硬得出奇的小脑袋。</translation>
    </message>
    <message>
        <source>Bites again and again for as long as you keep it pressed against someone.</source>
        <translation>只要一直抵着对手，它就会咬个不停。</translation>
    </message>
    <message>
        <source>Blade Breaker</source>
        <translation>断刃者</translation>
    </message>
    <message>
        <source>Blasts flame fore and aft. There is no safe side of you.</source>
        <translation>前后同时喷火。你身边没有安全的一侧。</translation>
    </message>
    <message>
        <source>Blaze Axe</source>
        <translation>烈焰斧</translation>
    </message>
    <message>
        <source>Blitz Arms</source>
        <translation>Blitz 手臂</translation>
    </message>
    <message>
        <source>Blitz Core</source>
        <translation>Blitz 核心</translation>
    </message>
    <message>
        <source>Blitz Head</source>
        <translation>Blitz 头部</translation>
    </message>
    <message>
        <source>Blitz Legs</source>
        <translation>Blitz 腿部</translation>
    </message>
    <message>
        <source>Blizzard Disc</source>
        <translation>暴雪飞盘</translation>
    </message>
    <message>
        <source>Boost 1,000 times.</source>
        <translation>推进1,000次。</translation>
    </message>
    <message>
        <source>Boost 100 times.</source>
        <translation>推进100次。</translation>
    </message>
    <message>
        <source>Boost 5,000 times.</source>
        <translation>推进5,000次。</translation>
    </message>
    <message>
        <source>Born Again</source>
        <translation>重获新生</translation>
    </message>
    <message>
        <source>Borrowed from a building site. Cheap to run, and it hurts even on a lazy swing.</source>
        <translation>从工地借来的。省电，随手一挥也够疼。</translation>
    </message>
    <message>
        <source>Both fists at once, for robots with two weapons worth swinging.</source>
        <translation>双拳齐出，适合两只手都有好武器的机器人。</translation>
    </message>
    <message>
        <source>Broad flippers of blubbery plate that shrug off blows.</source>
        <translation>宽大的鲸脂装甲鳍，挨打也不当回事。</translation>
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
        <translation>Bronze Oath 头部</translation>
    </message>
    <message>
        <source>Bronze Oath Treads</source>
        <translation>Bronze Oath 履带</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Bubble Shield</source>
        <translation>泡泡护盾</translation>
    </message>
    <message>
        <source>Built to clear the sky of drones. Robots are much easier to hit.</source>
        <translation>本是用来清理空中无人机的。打机器人简单多了。</translation>
    </message>
    <message>
        <source>Built to ram pack ice. Robots are softer.</source>
        <translation>本是用来撞开浮冰的。机器人软多了。</translation>
    </message>
    <message>
        <source>Bunker Arms</source>
        <translation>Bunker 手臂</translation>
    </message>
    <message>
        <source>Bunker Core</source>
        <translation>Bunker 核心</translation>
    </message>
    <message>
        <source>Bunker Head</source>
        <translation>Bunker 头部</translation>
    </message>
    <message>
        <source>Bunker Legs</source>
        <translation>Bunker 腿部</translation>
    </message>
    <message>
        <source>Burns on the way out and again on the way back.</source>
        <translation>出去时烧一次，回来时再烧一次。</translation>
    </message>
    <message>
        <source>Buy 555 or more special parts from the underground vendor</source>
        <translation>从地下商人处购买555个或更多特殊部件</translation>
    </message>
    <message>
        <source>Buzz Disc</source>
        <translation>嗡鸣飞盘</translation>
    </message>
    <message>
        <source>By all calculations these should not get off the ground. They do.</source>
        <translation>按所有计算，它们根本飞不起来。可它们偏偏飞起来了。</translation>
    </message>
    <message>
        <source>Cannot be found</source>
        <translation>无法获得</translation>
    </message>
    <message>
        <source>Chill Missile</source>
        <translation>寒霜导弹</translation>
    </message>
    <message>
        <source>Cinder Twin Axe</source>
        <translation>余烬双斧</translation>
    </message>
    <message>
        <source>Climb your first championship rank.</source>
        <translation>在锦标赛中首次晋级。</translation>
    </message>
    <message>
        <source>Clipped Wings</source>
        <translation>折翼</translation>
    </message>
    <message>
        <source>Cold Shoulder</source>
        <translation>冰霜肩撞</translation>
    </message>
    <message>
        <source>Collect 1,000 parts.</source>
        <translation>收集1,000个部件。</translation>
    </message>
    <message>
        <source>Collect 300 parts.</source>
        <translation>收集300个部件。</translation>
    </message>
    <message>
        <source>Collect 50 parts.</source>
        <translation>收集50个部件。</translation>
    </message>
    <message>
        <source>Comes with the Bronze Oath pack</source>
        <translation>随Bronze Oath礼包附赠</translation>
    </message>
    <message>
        <source>Comes with the Sky Warden pack</source>
        <translation>随Sky Warden礼包附赠</translation>
    </message>
    <message>
        <source>Contender</source>
        <translation>挑战者</translation>
    </message>
    <message>
        <source>Crescent Claw</source>
        <translation>新月爪</translation>
    </message>
    <message>
        <source>Crescent Machete</source>
        <translation>新月砍刀</translation>
    </message>
    <message>
        <source>Crimson Wheel</source>
        <translation>赤红飞轮</translation>
    </message>
    <message>
        <source>Crowd Favourite</source>
        <translation>观众最爱</translation>
    </message>
    <message>
        <source>Cryoblaster</source>
        <translation>冷冻爆能枪</translation>
    </message>
    <message>
        <source>Curved talons that weigh next to nothing and strike as often as you can swing.</source>
        <translation>弯曲的利爪，几乎没有重量，你挥多快它就打多快。</translation>
    </message>
    <message>
        <source>Cyclops Arms</source>
        <translation>独眼巨人手臂</translation>
    </message>
    <message>
        <source>Cyclops Core</source>
        <translation>独眼巨人核心</translation>
    </message>
    <message>
        <source>Cyclops Head</source>
        <translation>独眼巨人头部</translation>
    </message>
    <message>
        <source>Cyclops Legs</source>
        <translation>独眼巨人腿部</translation>
    </message>
    <message>
        <source>Deadly at the tip of a fast swing, a butter knife at rest. Pair it with a quick chip.</source>
        <translation>快速挥动时刀尖致命，静止时就是把黄油刀。配个快速芯片吧。</translation>
    </message>
    <message>
        <source>Defanged</source>
        <translation>拔掉毒牙</translation>
    </message>
    <message>
        <source>Defeat Bumblebee in the story.</source>
        <translation>在剧情中击败Bumblebee。</translation>
    </message>
    <message>
        <source>Defeat Garuda in the story.</source>
        <translation>在剧情中击败Garuda。</translation>
    </message>
    <message>
        <source>Defeat Orca in the story.</source>
        <translation>在剧情中击败Orca。</translation>
    </message>
    <message>
        <source>Defeat Ronin in the story.</source>
        <translation>在剧情中击败Ronin。</translation>
    </message>
    <message>
        <source>Defeat Viper in the story.</source>
        <translation>在剧情中击败Viper。</translation>
    </message>
    <message>
        <source>Defeat the Champion and take the title.</source>
        <translation>击败冠军，夺取头衔。</translation>
    </message>
    <message>
        <source>Defend an underground title 555 times</source>
        <translation>卫冕地下头衔555次</translation>
    </message>
    <message>
        <source>Dingo Arms</source>
        <translation>Dingo 手臂</translation>
    </message>
    <message>
        <source>Dingo Core</source>
        <translation>Dingo 核心</translation>
    </message>
    <message>
        <source>Dingo Head</source>
        <translation>Dingo 头部</translation>
    </message>
    <message>
        <source>Dingo Legs</source>
        <translation>Dingo 腿部</translation>
    </message>
    <message>
        <source>Dozer Arms</source>
        <translation>Dozer 手臂</translation>
    </message>
    <message>
        <source>Dozer Core</source>
        <translation>Dozer 核心</translation>
    </message>
    <message>
        <source>Dozer Head</source>
        <translation>Dozer 头部</translation>
    </message>
    <message>
        <source>Dozer Treads</source>
        <translation>Dozer 履带</translation>
    </message>
    <message>
        <source>Draws a line of fire, and the line stays.</source>
        <translation>划出一道火线，而且火线不会消失。</translation>
    </message>
    <message>
        <source>Draws back overhead and casts the weapon down on the foe.</source>
        <translation>向后高举，再把武器狠狠砸向对手。</translation>
    </message>
    <message>
        <source>Dual Missile</source>
        <translation>双联导弹</translation>
    </message>
    <message>
        <source>Dug up from under the first arena. Nobody knows what used to carry it.</source>
        <translation>从第一座竞技场底下挖出来的。没人知道它原来装在什么上面。</translation>
    </message>
    <message>
        <source>Each forearm is a sandbag&apos;s worth of plate, and the core pays for it.</source>
        <translation>每只前臂都有一沙袋重的装甲，代价由核心来付。</translation>
    </message>
    <message>
        <source>Each hit leaves a little more frost in the joints. Keep them coming.</source>
        <translation>每次命中都在关节里多留一点冰霜。别停手。</translation>
    </message>
    <message>
        <source>Ember Katana</source>
        <translation>余烬武士刀</translation>
    </message>
    <message>
        <source>Ember Missile</source>
        <translation>余烬导弹</translation>
    </message>
    <message>
        <source>Ember Shield</source>
        <translation>余烬护盾</translation>
    </message>
    <message>
        <source>Enormous power from no source anyone has found. It breaks like glass.</source>
        <translation>不知从何而来的巨大能量。碎起来像玻璃。</translation>
    </message>
    <message>
        <source>Every tooth is live. Hold it on target and watch the charge build.</source>
        <translation>每颗齿都带电。抵住目标，看着电量攀升。</translation>
    </message>
    <message>
        <source>Fans the left arm across the front and leaves the right free to shoot.</source>
        <translation>左臂横扫身前，右手腾出来开火。</translation>
    </message>
    <message>
        <source>Feather Blade</source>
        <translation>羽刃</translation>
    </message>
    <message>
        <source>Feathered alloy, as strong as steel at half the weight, and hungry.</source>
        <translation>羽状合金，强度如钢，重量减半，就是很能吃电。</translation>
    </message>
    <message>
        <source>Featherweight</source>
        <translation>羽量级</translation>
    </message>
    <message>
        <source>Finish the training and send your first robot into the arena.</source>
        <translation>完成训练，把你的第一台机器人送上竞技场。</translation>
    </message>
    <message>
        <source>Fire Rocket</source>
        <translation>火焰火箭</translation>
    </message>
    <message>
        <source>First the flash, then the bang, then the long lie down.</source>
        <translation>先是闪光，再是巨响，然后长眠不起。</translation>
    </message>
    <message>
        <source>First to the fight, and first out of it when something lands.</source>
        <translation>第一个冲进战斗，也是挨了一下后第一个退出的。</translation>
    </message>
    <message>
        <source>Flamethrower</source>
        <translation>火焰喷射器</translation>
    </message>
    <message>
        <source>Flanged, ugly and very hard to argue with.</source>
        <translation>带凸缘，难看，而且很难跟它讲道理。</translation>
    </message>
    <message>
        <source>Forecast for the far side of the arena: hail, the size of engine blocks.</source>
        <translation>赛场另一端天气预报：冰雹，个头堪比发动机缸体。</translation>
    </message>
    <message>
        <source>Forgehand</source>
        <translation>锻造之手</translation>
    </message>
    <message>
        <source>Found in crates from the start</source>
        <translation>一开始就能从宝箱开出</translation>
    </message>
    <message>
        <source>Free, always loaded and better than nothing. Only just.</source>
        <translation>免费，随时可用，聊胜于无。也就只是聊胜于无。</translation>
    </message>
    <message>
        <source>Freeze Bomb</source>
        <translation>冰冻炸弹</translation>
    </message>
    <message>
        <source>Frost Twin Spear</source>
        <translation>寒霜双枪</translation>
    </message>
    <message>
        <source>Furnace Broadsword</source>
        <translation>熔炉阔剑</translation>
    </message>
    <message>
        <source>Fuse parts 1,000 times.</source>
        <translation>融合部件1,000次。</translation>
    </message>
    <message>
        <source>Fuse parts 300 times.</source>
        <translation>融合部件300次。</translation>
    </message>
    <message>
        <source>Fuse parts 50 times.</source>
        <translation>融合部件50次。</translation>
    </message>
    <message>
        <source>Fusion Master</source>
        <translation>融合大师</translation>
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
        <translation>Garuda 头部</translation>
    </message>
    <message>
        <source>Garuda Legs</source>
        <translation>Garuda 腿部</translation>
    </message>
    <message>
        <source>Gatling Gun</source>
        <translation>加特林机枪</translation>
    </message>
    <message>
        <source>Gauntlets that take a king&apos;s share of the power and earn it.</source>
        <translation>这副铁拳要吃掉国王般的电量，但物有所值。</translation>
    </message>
    <message>
        <source>Giga Blade</source>
        <translation>巨型光刃</translation>
    </message>
    <message>
        <source>Giga Cannon</source>
        <translation>巨型加农炮</translation>
    </message>
    <message>
        <source>Glacier Broadsword</source>
        <translation>冰川阔剑</translation>
    </message>
    <message>
        <source>Good at nothing in particular and bad at nothing at all.</source>
        <translation>样样不精，也样样不差。</translation>
    </message>
    <message>
        <source>Graceful in the water. On land, simply very hard to move.</source>
        <translation>在水里优雅灵动。在陆地上，就是极难推动。</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>宗师</translation>
    </message>
    <message>
        <source>Great Cleaver</source>
        <translation>巨型砍刀</translation>
    </message>
    <message>
        <source>Ground from a bulldozer blade. Slow to come round, hard to ignore.</source>
        <translation>用推土机铲刀磨成。转身慢，却让人无法忽视。</translation>
    </message>
    <message>
        <source>Gun cradles that take any recoil without a tremor.</source>
        <translation>炮架稳如磐石，再大的后坐力也纹丝不动。</translation>
    </message>
    <message>
        <source>Hail Mortar</source>
        <translation>冰雹迫击炮</translation>
    </message>
    <message>
        <source>Hardly any armour, but quick enough to juggle three attack chips.</source>
        <translation>几乎没有护甲，但灵巧到能同时驾驭三块攻击芯片。</translation>
    </message>
    <message>
        <source>Heat Knife</source>
        <translation>热能刀</translation>
    </message>
    <message>
        <source>Holds both arms level and steady. Made for guns, wasted on swords.</source>
        <translation>让双臂保持平稳。为枪而生，拿剑就浪费了。</translation>
    </message>
    <message>
        <source>Hollow struts that leave nearly all the power for the weapons.</source>
        <translation>空心支架，几乎把全部能量留给武器。</translation>
    </message>
    <message>
        <source>Honeybee Arms</source>
        <translation>Honeybee 手臂</translation>
    </message>
    <message>
        <source>Honeybee Core</source>
        <translation>Honeybee 核心</translation>
    </message>
    <message>
        <source>Honeybee Head</source>
        <translation>Honeybee 头部</translation>
    </message>
    <message>
        <source>Honeybee Legs</source>
        <translation>Honeybee 腿部</translation>
    </message>
    <message>
        <source>Hornet Pod</source>
        <translation>黄蜂巢</translation>
    </message>
    <message>
        <source>Hot Streak</source>
        <translation>手感火热</translation>
    </message>
    <message>
        <source>Hoverbot</source>
        <translation>悬浮机器人</translation>
    </message>
    <message>
        <source>Hydraulic rams rated for bedrock.</source>
        <translation>液压撞锤，额定可顶穿基岩。</translation>
    </message>
    <message>
        <source>Ice Pike</source>
        <translation>冰矛</translation>
    </message>
    <message>
        <source>Inferno Booster</source>
        <translation>炼狱推进器</translation>
    </message>
    <message>
        <source>Instant crates and a Legendary crate</source>
        <translation>宝箱秒开+传说宝箱</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>宝箱秒开</translation>
    </message>
    <message>
        <source>Instant crates, half price</source>
        <translation>宝箱秒开，半价</translation>
    </message>
    <message>
        <source>Iron hooves that carry a heavy load on little power.</source>
        <translation>铁蹄负重大，耗电少。</translation>
    </message>
    <message>
        <source>It has no knockback at all, so the target stays right where the drill wants it.</source>
        <translation>完全没有击退，目标会一直待在钻头想要的位置。</translation>
    </message>
    <message>
        <source>It hums with far more power than so small a body should hold.</source>
        <translation>这么小的身躯，却嗡嗡地蕴藏着远超想象的能量。</translation>
    </message>
    <message>
        <source>Jet Burner</source>
        <translation>喷射燃烧器</translation>
    </message>
    <message>
        <source>Junkyard King</source>
        <translation>废料场之王</translation>
    </message>
    <message>
        <source>Kabuto Arms</source>
        <translation>Kabuto 手臂</translation>
    </message>
    <message>
        <source>Kabuto Core</source>
        <translation>Kabuto 核心</translation>
    </message>
    <message>
        <source>Kabuto Head</source>
        <translation>Kabuto 头部</translation>
    </message>
    <message>
        <source>Kabuto Legs</source>
        <translation>Kabuto 腿部</translation>
    </message>
    <message>
        <source>Katana</source>
        <translation>武士刀</translation>
    </message>
    <message>
        <source>Kickstart Career</source>
        <translation>生涯起步</translation>
    </message>
    <message>
        <source>Knight&apos;s Shield</source>
        <translation>骑士之盾</translation>
    </message>
    <message>
        <source>Knight&apos;s Sword</source>
        <translation>骑士之剑</translation>
    </message>
    <message>
        <source>Layered like a beetle&apos;s wing case, and about as easy to open.</source>
        <translation>层层叠叠如甲虫鞘翅，也差不多一样难撬开。</translation>
    </message>
    <message>
        <source>Lead boots that ask for very little.</source>
        <translation>铅靴，几乎不要什么电。</translation>
    </message>
    <message>
        <source>Lean muscle under a thick grey coat of plate.</source>
        <translation>厚厚的灰色装甲下，是精瘦的肌肉。</translation>
    </message>
    <message>
        <source>Left the forge years ago and still has not cooled.</source>
        <translation>多年前就出了锻炉，至今还没凉下来。</translation>
    </message>
    <message>
        <source>Left, right, left, right. Weapons that recover quickly keep the beat.</source>
        <translation>左、右、左、右。恢复快的武器才跟得上节奏。</translation>
    </message>
    <message>
        <source>Less a sword than a sharpened bridge. Only great champions get to lift it.</source>
        <translation>与其说是剑，不如说是一座磨尖的桥。只有伟大的冠军才举得起来。</translation>
    </message>
    <message>
        <source>Liftoff</source>
        <translation>升空</translation>
    </message>
    <message>
        <source>Light missiles with a hot filling. They top up a fire from any distance.</source>
        <translation>装着滚烫弹芯的轻型导弹。无论多远，都能给火势添一把柴。</translation>
    </message>
    <message>
        <source>Light, honest steel that keeps getting better as it levels.</source>
        <translation>轻巧实在的钢，越升级越好用。</translation>
    </message>
    <message>
        <source>Lion Shield</source>
        <translation>雄狮之盾</translation>
    </message>
    <message>
        <source>Lobs a heavy shell at anyone who keeps their distance. Sails over those who don&apos;t.</source>
        <translation>向拉开距离的人抛出重型炮弹。贴身的人，它就直接飞过头顶。</translation>
    </message>
    <message>
        <source>Made for putting fires out, then badly misunderstood.</source>
        <translation>本是用来灭火的，后来被彻底用歪了。</translation>
    </message>
    <message>
        <source>Made to tear up old roads. Heavy enough to grind without a swing.</source>
        <translation>本是用来铲旧路的。重到不用挥就能碾磨。</translation>
    </message>
    <message>
        <source>Magnetic Coil</source>
        <translation>磁力线圈</translation>
    </message>
    <message>
        <source>Mauler Mace</source>
        <translation>重殴钉锤</translation>
    </message>
    <message>
        <source>Megavolt Beam</source>
        <translation>兆伏光束</translation>
    </message>
    <message>
        <source>Meltdown</source>
        <translation>熔毁</translation>
    </message>
    <message>
        <source>Mining Drill</source>
        <translation>采矿钻头</translation>
    </message>
    <message>
        <source>Minotaur Arms</source>
        <translation>牛头怪手臂</translation>
    </message>
    <message>
        <source>Minotaur Core</source>
        <translation>牛头怪核心</translation>
    </message>
    <message>
        <source>Minotaur Head</source>
        <translation>牛头怪头部</translation>
    </message>
    <message>
        <source>Minotaur Legs</source>
        <translation>牛头怪腿部</translation>
    </message>
    <message>
        <source>Moonlight Blade</source>
        <translation>月光之刃</translation>
    </message>
    <message>
        <source>More afterburner than leg.</source>
        <translation>与其说是腿，不如说是加力燃烧器。</translation>
    </message>
    <message>
        <source>Morning Star</source>
        <translation>流星锤</translation>
    </message>
    <message>
        <source>Mortar</source>
        <translation>迫击炮</translation>
    </message>
    <message>
        <source>Mostly horn and bone, with one thought in the middle.</source>
        <translation>满是犄角和骨头，中间只有一个念头。</translation>
    </message>
    <message>
        <source>Mother Lode</source>
        <translation>富矿</translation>
    </message>
    <message>
        <source>New Champion</source>
        <translation>新科冠军</translation>
    </message>
    <message>
        <source>No Arms</source>
        <translation>无手臂</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>无核心</translation>
    </message>
    <message>
        <source>No Head</source>
        <translation>无头部</translation>
    </message>
    <message>
        <source>No Legs</source>
        <translation>无腿部</translation>
    </message>
    <message>
        <source>No Thought Required</source>
        <translation>无需动脑</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>永久去广告</translation>
    </message>
    <message>
        <source>Nothing runs without a core.</source>
        <translation>没有核心，什么都动不了。</translation>
    </message>
    <message>
        <source>Oath Arc Missile</source>
        <translation>Oath 弧线导弹</translation>
    </message>
    <message>
        <source>Oath Flamethrower</source>
        <translation>Oath 火焰喷射器</translation>
    </message>
    <message>
        <source>Oath Missile Cannon</source>
        <translation>Oath 导弹炮</translation>
    </message>
    <message>
        <source>Once a second, something comes off.</source>
        <translation>每秒总有什么东西被打掉。</translation>
    </message>
    <message>
        <source>One fast diagonal cut. The lighter the blade, the better it goes.</source>
        <translation>一记快速斜斩。刀越轻，效果越好。</translation>
    </message>
    <message>
        <source>One fat rocket at a time. Both robots feel it.</source>
        <translation>一次一枚胖火箭。两台机器人都能感受到。</translation>
    </message>
    <message>
        <source>One porthole, one plan, and glass a hand thick.</source>
        <translation>一个舷窗，一个计划，一手掌厚的玻璃。</translation>
    </message>
    <message>
        <source>One side dents, the other punctures. Swing first and choose later.</source>
        <translation>一侧砸凹，一侧刺穿。先挥了再说。</translation>
    </message>
    <message>
        <source>Open a Super crate.</source>
        <translation>打开一个超级宝箱。</translation>
    </message>
    <message>
        <source>Open a giant Legendary crate.</source>
        <translation>打开一个巨型传说宝箱。</translation>
    </message>
    <message>
        <source>Open a giant Super crate.</source>
        <translation>打开一个超级巨型宝箱。</translation>
    </message>
    <message>
        <source>Opens both arms wide and snaps them shut on whatever is between.</source>
        <translation>双臂大张，再猛地合拢，夹住中间的一切。</translation>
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
        <translation>Orca 头部</translation>
    </message>
    <message>
        <source>Orca Legs</source>
        <translation>Orca 腿部</translation>
    </message>
    <message>
        <source>Overpowered</source>
        <translation>强到超标</translation>
    </message>
    <message>
        <source>Parts Depot</source>
        <translation>部件仓库</translation>
    </message>
    <message>
        <source>Patched together from three other heads, and it remembers all their tricks.</source>
        <translation>由另外三个头拼凑而成，记得它们的全部绝招。</translation>
    </message>
    <message>
        <source>Pin Laser</source>
        <translation>针孔激光</translation>
    </message>
    <message>
        <source>Pulse Cannon</source>
        <translation>脉冲炮</translation>
    </message>
    <message>
        <source>Quick Work</source>
        <translation>速战速决</translation>
    </message>
    <message>
        <source>Rail Cannon</source>
        <translation>轨道炮</translation>
    </message>
    <message>
        <source>Rains warheads on the middle distance with great ceremony.</source>
        <translation>隆重地向中距离倾泻弹头。</translation>
    </message>
    <message>
        <source>Raises both hands high and brings them down. Made for heavy heads of steel.</source>
        <translation>双手高举再砸下。专为沉重的钢铁锤头打造。</translation>
    </message>
    <message>
        <source>Ravager</source>
        <translation>掠夺者</translation>
    </message>
    <message>
        <source>Reach championship tier 555</source>
        <translation>达到锦标赛第555段</translation>
    </message>
    <message>
        <source>Reach mastery level 3.</source>
        <translation>达到精通等级3。</translation>
    </message>
    <message>
        <source>Reach the legend rank of the underground league</source>
        <translation>达到地下联赛的传奇排位</translation>
    </message>
    <message>
        <source>Reach underground league rank 555</source>
        <translation>达到地下联赛第555排位</translation>
    </message>
    <message>
        <source>Reaches out as far as the joints allow. Keeps a foe at the end of a spear.</source>
        <translation>关节能伸多远就伸多远。把对手挡在矛尖之外。</translation>
    </message>
    <message>
        <source>Red Hot</source>
        <translation>炽热</translation>
    </message>
    <message>
        <source>Reincarnate 555 times</source>
        <translation>转生555次</translation>
    </message>
    <message>
        <source>Reincarnate once</source>
        <translation>转生一次</translation>
    </message>
    <message>
        <source>Reset your progress for your first mastery level.</source>
        <translation>重置进度，获得你的第一个精通等级。</translation>
    </message>
    <message>
        <source>Retired from the arenas</source>
        <translation>已退出竞技场</translation>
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
        <translation>Ronin 头部</translation>
    </message>
    <message>
        <source>Ronin Legs</source>
        <translation>Ronin 腿部</translation>
    </message>
    <message>
        <source>Runs on sand, spite and whatever was left in the tank.</source>
        <translation>靠沙子、怨气和油箱里剩下的那点东西运转。</translation>
    </message>
    <message>
        <source>Runs on something green that no mechanic will touch.</source>
        <translation>靠某种绿色的玩意儿运转，没有哪个技师敢碰。</translation>
    </message>
    <message>
        <source>Salvage claws, heavy but made to work all day on one charge.</source>
        <translation>打捞爪，虽重，但充一次电就能干一整天。</translation>
    </message>
    <message>
        <source>Sawdust</source>
        <translation>木屑</translation>
    </message>
    <message>
        <source>Sawmill</source>
        <translation>锯木厂</translation>
    </message>
    <message>
        <source>Scaled and supple. Heavy armour at middle weight, for a price in power.</source>
        <translation>鳞甲柔韧。中等重量，重型护甲，代价是耗电。</translation>
    </message>
    <message>
        <source>Scoops low with both hands and keeps the pressure on. Suits drills and saws.</source>
        <translation>双手低扫，持续施压。适合钻头和电锯。</translation>
    </message>
    <message>
        <source>Scrap Axe</source>
        <translation>废铁斧</translation>
    </message>
    <message>
        <source>Scrap Hoarder</source>
        <translation>废品囤积狂</translation>
    </message>
    <message>
        <source>Scrap that has learned to get by on almost nothing.</source>
        <translation>学会了靠几乎为零的电量过日子的废铁。</translation>
    </message>
    <message>
        <source>Sharp ears, sharp teeth and three ways to bring down prey.</source>
        <translation>耳朵尖、牙齿利，捕猎手段有三种。</translation>
    </message>
    <message>
        <source>Shaves armour into snow and slows the owner&apos;s escape.</source>
        <translation>把装甲刮成雪花，还让对手逃得更慢。</translation>
    </message>
    <message>
        <source>Shock Spike</source>
        <translation>电击尖刺</translation>
    </message>
    <message>
        <source>Short reach, long memory: whatever it licks keeps burning.</source>
        <translation>够得不远，记性很长：被它舔过的东西会一直烧。</translation>
    </message>
    <message>
        <source>Shoulders made for going through a maze the short way.</source>
        <translation>为走迷宫抄近路而生的肩膀。</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>粉碎机</translation>
    </message>
    <message>
        <source>Site treads. Slow as a Monday, and nothing on earth shifts them.</source>
        <translation>工地履带。慢得像周一，世上没什么推得动它。</translation>
    </message>
    <message>
        <source>Six barrels and no patience. The closer you stand, the fewer it wastes.</source>
        <translation>六根枪管，毫无耐心。你站得越近，浪费的子弹越少。</translation>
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
        <translation>Sky Warden 头部</translation>
    </message>
    <message>
        <source>Sky Warden Treads</source>
        <translation>Sky Warden 履带</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>Small missiles, small appetite. A steady sting for any spare shoulder.</source>
        <translation>小导弹，小胃口。适合任何空着的肩膀，持续叮人。</translation>
    </message>
    <message>
        <source>So light that it only cuts at full speed. No weapon gains more from a level.</source>
        <translation>轻到只有全速才能砍伤人。没有哪件武器升级收益更大。</translation>
    </message>
    <message>
        <source>Someone looked at the wrecking ball and thought it too friendly.</source>
        <translation>有人看着破坏球，觉得它太友善了。</translation>
    </message>
    <message>
        <source>Sonic Blaster</source>
        <translation>音波爆能枪</translation>
    </message>
    <message>
        <source>Spectre Arms</source>
        <translation>Spectre 手臂</translation>
    </message>
    <message>
        <source>Spectre Core</source>
        <translation>Spectre 核心</translation>
    </message>
    <message>
        <source>Spectre Head</source>
        <translation>Spectre 头部</translation>
    </message>
    <message>
        <source>Spectre Legs</source>
        <translation>Spectre 腿部</translation>
    </message>
    <message>
        <source>Spike Ball</source>
        <translation>尖刺球</translation>
    </message>
    <message>
        <source>Spike Roller</source>
        <translation>尖刺滚筒</translation>
    </message>
    <message>
        <source>Spiked Warhammer</source>
        <translation>尖刺战锤</translation>
    </message>
    <message>
        <source>Spins the whole body with arms out, hitting in front and behind.</source>
        <translation>张开双臂旋转全身，前后一起打。</translation>
    </message>
    <message>
        <source>Sprays a freezing mist at close range until the other robot stops complaining.</source>
        <translation>近距离喷出冰冻雾气，直到对面的机器人不再抱怨。</translation>
    </message>
    <message>
        <source>Sprinter Arms</source>
        <translation>Sprinter 手臂</translation>
    </message>
    <message>
        <source>Sprinter Core</source>
        <translation>Sprinter 核心</translation>
    </message>
    <message>
        <source>Sprinter Head</source>
        <translation>Sprinter 头部</translation>
    </message>
    <message>
        <source>Sprinter Legs</source>
        <translation>Sprinter 腿部</translation>
    </message>
    <message>
        <source>Standard issue: a sound helmet with room for two attack chips.</source>
        <translation>制式装备：一顶结实的头盔，能装两块攻击芯片。</translation>
    </message>
    <message>
        <source>Star Blade</source>
        <translation>星辰之刃</translation>
    </message>
    <message>
        <source>Storm Broadsword</source>
        <translation>风暴阔剑</translation>
    </message>
    <message>
        <source>Super Heavyweight</source>
        <translation>超重量级</translation>
    </message>
    <message>
        <source>Super Unboxing</source>
        <translation>超级开箱</translation>
    </message>
    <message>
        <source>Swallows shots until its field gives out. No help whatever against an axe.</source>
        <translation>吞下子弹，直到力场崩溃。对斧头毫无用处。</translation>
    </message>
    <message>
        <source>Swatted</source>
        <translation>一拍即倒</translation>
    </message>
    <message>
        <source>Sweeps both arms to and fro, so there is no gap to step into.</source>
        <translation>双臂来回横扫，不给对手留一点空隙。</translation>
    </message>
    <message>
        <source>Swept back for speed, with the fuel bill to match.</source>
        <translation>后掠造型追求速度，油耗也相应惊人。</translation>
    </message>
    <message>
        <source>Sworn never to go out. It reaches further than the common kind.</source>
        <translation>发誓永不熄灭。射程比普通款更远。</translation>
    </message>
    <message>
        <source>Takes its time, then settles the argument. Light robots should expect to travel.</source>
        <translation>慢条斯理，然后一锤定音。轻型机器人准备好飞吧。</translation>
    </message>
    <message>
        <source>Talons that barely touch the floor, as long as the core can feed them.</source>
        <translation>几乎不沾地的利爪，只要核心供得上电。</translation>
    </message>
    <message>
        <source>Tempest Hammer</source>
        <translation>暴风战锤</translation>
    </message>
    <message>
        <source>The blast is only the first half of the bill.</source>
        <translation>爆炸只是账单的前一半。</translation>
    </message>
    <message>
        <source>The crest is not decoration. Foes wear its print for days.</source>
        <translation>这道顶冠可不是装饰。对手身上的印子好几天都消不掉。</translation>
    </message>
    <message>
        <source>The current jumps between its two edges, by way of whoever is in between.</source>
        <translation>电流在两道刃之间跳跃，途经夹在中间的家伙。</translation>
    </message>
    <message>
        <source>The first thing a newcomer sees underground, and often the last that day.</source>
        <translation>新人在地下看到的第一样东西，往往也是当天的最后一样。</translation>
    </message>
    <message>
        <source>The great horn has never been so much as chipped.</source>
        <translation>这支巨角连一道缺口都没有过。</translation>
    </message>
    <message>
        <source>The hood takes the blows while three attacks wait coiled inside.</source>
        <translation>兜帽挡下攻击，三种招式盘踞其中伺机而动。</translation>
    </message>
    <message>
        <source>The length of a sword with the manners of a saw.</source>
        <translation>长度像剑，脾气像锯。</translation>
    </message>
    <message>
        <source>The mightiest reactor ever sworn in, and among the heaviest.</source>
        <translation>史上最强的宣誓反应堆，也是最重的之一。</translation>
    </message>
    <message>
        <source>The power plant of a siege battery, with the armour still on.</source>
        <translation>攻城炮台的动力装置，装甲都还没拆。</translation>
    </message>
    <message>
        <source>The reactor every pilot learns on. Powers two or three modest weapons.</source>
        <translation>每个驾驶员入门用的反应堆。能带动两三件普通武器。</translation>
    </message>
    <message>
        <source>The slug arrives before the bang. Issued to legends only.</source>
        <translation>弹丸先到，炮声后至。仅配发给传奇。</translation>
    </message>
    <message>
        <source>The stadium lights dim while it charges. Too fast to dodge.</source>
        <translation>它充能时，体育场灯光都会变暗。快到无法闪避。</translation>
    </message>
    <message>
        <source>The whole blade is one capacitor. Do not lean it against anything.</source>
        <translation>整把刀就是一块电容。别把它靠在任何东西上。</translation>
    </message>
    <message>
        <source>There may be nothing under the hood, but it knows three ways to hurt you.</source>
        <translation>引擎盖下也许空空如也，但它知道三种伤你的方法。</translation>
    </message>
    <message>
        <source>They crossed the desert on one battery and are ready to go back.</source>
        <translation>它们靠一块电池穿越了沙漠，随时准备再走回去。</translation>
    </message>
    <message>
        <source>They draw no energy whatever. It is best not to ask.</source>
        <translation>它们完全不耗能量。最好别问为什么。</translation>
    </message>
    <message>
        <source>They drift along for free, and a stiff breeze moves them.</source>
        <translation>免费飘着走，一阵大风就能吹动。</translation>
    </message>
    <message>
        <source>They plant themselves and stay planted, whatever hits them.</source>
        <translation>往地上一扎就纹丝不动，不管挨了什么打。</translation>
    </message>
    <message>
        <source>They sip energy like nectar. Spend the rest on a sting.</source>
        <translation>像啜饮花蜜一样节约能量。省下的都拿去蜇人吧。</translation>
    </message>
    <message>
        <source>They slide into range with more plate than they seem to carry.</source>
        <translation>滑入射程时，身上的装甲比看起来多得多。</translation>
    </message>
    <message>
        <source>Thick walls round a big furnace. Hard to push, and in no hurry.</source>
        <translation>厚墙围着一座大熔炉。难推，也不着急。</translation>
    </message>
    <message>
        <source>Third licensed robot</source>
        <translation>第三台授权机器人</translation>
    </message>
    <message>
        <source>Three sword forms are stored under the brim of that hat.</source>
        <translation>那顶帽檐下藏着三种剑式。</translation>
    </message>
    <message>
        <source>Throws a charge both ways at once, so jumping over you is no escape.</source>
        <translation>同时向两侧释放冲击，跳过你头顶也躲不掉。</translation>
    </message>
    <message>
        <source>Thunder Twin Blade</source>
        <translation>雷霆双刃</translation>
    </message>
    <message>
        <source>Thunderblade</source>
        <translation>雷霆之刃</translation>
    </message>
    <message>
        <source>Tiny, thrifty and white hot. You will have to get very close.</source>
        <translation>小巧、省电、白热。你得贴得很近。</translation>
    </message>
    <message>
        <source>Total Domination</source>
        <translation>全面统治</translation>
    </message>
    <message>
        <source>Tough, tireless and light. Nothing outruns them for long.</source>
        <translation>坚韧、不知疲倦又轻巧。没什么能长久地跑赢它们。</translation>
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
        <translation>步兵头部</translation>
    </message>
    <message>
        <source>Trooper Legs</source>
        <translation>步兵腿部</translation>
    </message>
    <message>
        <source>Twin Siege Cannon</source>
        <translation>双联攻城炮</translation>
    </message>
    <message>
        <source>Two barrels, one trigger. Best fired from a robot too heavy to notice.</source>
        <translation>两根炮管，一个扳机。最好由重到感觉不到后坐力的机器人来开。</translation>
    </message>
    <message>
        <source>Two icy points, twice the chance of finding a joint.</source>
        <translation>两根冰尖，找到关节的机会翻倍。</translation>
    </message>
    <message>
        <source>Two rails take turns, so there is always one on the way.</source>
        <translation>两条导轨轮流发射，总有一发在路上。</translation>
    </message>
    <message>
        <source>Ultimate Machine</source>
        <translation>终极机器</translation>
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
        <translation>Viper 头部</translation>
    </message>
    <message>
        <source>Viper Legs</source>
        <translation>Viper 腿部</translation>
    </message>
    <message>
        <source>Volt Chainsaw</source>
        <translation>伏特电锯</translation>
    </message>
    <message>
        <source>Warden Chainsword</source>
        <translation>Warden 链锯剑</translation>
    </message>
    <message>
        <source>Warden Machine Gun</source>
        <translation>Warden 机枪</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>焊枪</translation>
    </message>
    <message>
        <source>Whirls the arms like a windmill. Light blades love the speed.</source>
        <translation>双臂像风车一样狂转。轻刃最爱这种速度。</translation>
    </message>
    <message>
        <source>Why aim one missile when you can send all of them?</source>
        <translation>既然能全部发射，何必只瞄一发导弹？</translation>
    </message>
    <message>
        <source>Wide, heavy and so cold that the cut freezes shut behind it.</source>
        <translation>宽大、沉重、冰冷刺骨，切口在身后就冻合了。</translation>
    </message>
    <message>
        <source>Win 1,000 fights with an Ultimate robot.</source>
        <translation>用终极机器人赢得1,000场战斗。</translation>
    </message>
    <message>
        <source>Win 10 championship fights outright.</source>
        <translation>在锦标赛中完胜10场。</translation>
    </message>
    <message>
        <source>Win 10 fights after losing both arms.</source>
        <translation>失去双臂后赢得10场战斗。</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your head.</source>
        <translation>失去头部后赢得100场战斗。</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your legs.</source>
        <translation>失去双腿后赢得100场战斗。</translation>
    </message>
    <message>
        <source>Win 100 fights after your opponent hit the saw blades.</source>
        <translation>在对手撞上锯片后赢得100场战斗。</translation>
    </message>
    <message>
        <source>Win 100 fights with a heavyweight robot.</source>
        <translation>用重量级机器人赢得100场战斗。</translation>
    </message>
    <message>
        <source>Win 100 fights with a lightweight robot.</source>
        <translation>用轻量级机器人赢得100场战斗。</translation>
    </message>
    <message>
        <source>Win 16 fights in a row.</source>
        <translation>连胜16场。</translation>
    </message>
    <message>
        <source>Win 20 championship fights outright.</source>
        <translation>在锦标赛中完胜20场。</translation>
    </message>
    <message>
        <source>Win 20 fights after your opponent hit the saw blades.</source>
        <translation>在对手撞上锯片后赢得20场战斗。</translation>
    </message>
    <message>
        <source>Win 3 championship fights outright.</source>
        <translation>在锦标赛中完胜3场。</translation>
    </message>
    <message>
        <source>Win 300 fights after your opponent hit the saw blades.</source>
        <translation>在对手撞上锯片后赢得300场战斗。</translation>
    </message>
    <message>
        <source>Win 4 fights in a row.</source>
        <translation>连胜4场。</translation>
    </message>
    <message>
        <source>Win 5,000 fights.</source>
        <translation>赢得5,000场战斗。</translation>
    </message>
    <message>
        <source>Win 50 fights.</source>
        <translation>赢得50场战斗。</translation>
    </message>
    <message>
        <source>Win 500 fights.</source>
        <translation>赢得500场战斗。</translation>
    </message>
    <message>
        <source>Win 8 fights in a row.</source>
        <translation>连胜8场。</translation>
    </message>
    <message>
        <source>Without a head there is nowhere to put a chip.</source>
        <translation>没有头部，芯片就无处可装。</translation>
    </message>
    <message>
        <source>Without arms there is nowhere to put a weapon.</source>
        <translation>没有手臂，武器就无处可装。</translation>
    </message>
    <message>
        <source>Wolf Arms</source>
        <translation>狼之手臂</translation>
    </message>
    <message>
        <source>Wolf Core</source>
        <translation>狼之核心</translation>
    </message>
    <message>
        <source>Wolf Head</source>
        <translation>狼之头部</translation>
    </message>
    <message>
        <source>Wolf Legs</source>
        <translation>狼之腿部</translation>
    </message>
    <message>
        <source>Worn smooth by long roads, and thrifty with every step.</source>
        <translation>被漫漫长路磨得光滑，每一步都精打细算。</translation>
    </message>
    <message>
        <source>Wrecking Ball</source>
        <translation>破坏球</translation>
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
        <translation>双人组队</translation>
    </message>
    <message>
        <source>Create team</source>
        <translation>创建队伍</translation>
    </message>
    <message>
        <source>Find team</source>
        <translation>寻找队伍</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>队伍</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>退出队伍</translation>
    </message>
    <message>
        <source>Waiting for partner</source>
        <translation>等待搭档</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>已申请</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>本轮剩余</translation>
    </message>
    <message>
        <source>Prizes of the round</source>
        <translation>本轮奖品</translation>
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
        <translation>荣誉</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>战斗</translation>
    </message>
    <message>
        <source>Team name, 3 to 20 letters</source>
        <translation>队名，3到20个字</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Open teams</source>
        <translation>招募中的队伍</translation>
    </message>
    <message>
        <source>No open teams yet. Look again in a moment.</source>
        <translation>暂无招募中的队伍，稍后再来看看。</translation>
    </message>
    <message>
        <source>Cancel team</source>
        <translation>解散队伍</translation>
    </message>
    <message>
        <source>Your application waits for the team&apos;s answer.</source>
        <translation>你的申请正在等待队伍答复。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The team ends for both of you.</source>
        <translation>队伍将对你们两人解散。</translation>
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
        <translation>本轮结束</translation>
    </message>
    <message>
        <source>Your team&apos;s prize is ready.</source>
        <translation>你的队伍奖品已备好。</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>领取</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen_UI</name>
    <message>
        <source>Silver Raven</source>
        <translation>银鸦</translation>
    </message>
    <message>
        <source>Night Stalkers</source>
        <translation>暗夜潜行者</translation>
    </message>
    <message>
        <source>The Vipers</source>
        <translation>毒蛇队</translation>
    </message>
    <message>
        <source>Black Warthog</source>
        <translation>黑疣猪</translation>
    </message>
    <message>
        <source>Rude Eagles</source>
        <translation>狂傲雄鹰</translation>
    </message>
    <message>
        <source>Fire Mamba Squad</source>
        <translation>火焰曼巴小队</translation>
    </message>
    <message>
        <source>Brass Coyotes</source>
        <translation>黄铜郊狼</translation>
    </message>
    <message>
        <source>The Void</source>
        <translation>虚空</translation>
    </message>
    <message>
        <source>Wild Ones</source>
        <translation>狂野者</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>队名</translation>
    </message>
</context>
<context>
    <name>TapToBuild</name>
    <message>
        <source>Tap to build</source>
        <translation>点击组装</translation>
    </message>
</context>
<context>
    <name>TestingGroundHints</name>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>The testing ground</source>
        <translation>试验场</translation>
    </message>
    <message>
        <source>Here nothing can hurt your robot, so try out its moves before your first real fight.</source>
        <translation>在这里，什么都伤不到你的机器人。在第一场实战前先试试它的招式吧。</translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation>推进器</translation>
    </message>
    <message>
        <source>Your robot fights by itself. You steer it with short bursts of its boosters.</source>
        <translation>你的机器人会自己战斗。你用推进器的短促喷射来操控它。</translation>
    </message>
    <message>
        <source>Boost sideways</source>
        <translation>侧向推进</translation>
    </message>
    <message>
        <source>Tap one of the arrows at the bottom left to dash that way.</source>
        <translation>点击左下角的箭头，朝那个方向冲刺。</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>干得好</translation>
    </message>
    <message>
        <source>Dash in to strike, or away to dodge. Each boost uses up some of the bar under your health.</source>
        <translation>冲上去出击，或闪开躲避。每次推进都会消耗生命值下方的能量条。</translation>
    </message>
    <message>
        <source>Boost upwards</source>
        <translation>向上推进</translation>
    </message>
    <message>
        <source>Tap the up arrow at the bottom right to jump.</source>
        <translation>点击右下角的上箭头跳跃。</translation>
    </message>
    <message>
        <source>Ready for the arena</source>
        <translation>准备上竞技场</translation>
    </message>
    <message>
        <source>Jump over a charge, dash in behind. Try it out, then end the test.</source>
        <translation>跳过冲锋，冲到身后。试一试，然后结束测试。</translation>
    </message>
    <message>
        <source>End test</source>
        <translation>结束测试</translation>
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
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TierCard</name>
    <message>
        <source>Tier</source>
        <translation>段位</translation>
    </message>
    <message>
        <source>Unlocks</source>
        <translation>解锁内容</translation>
    </message>
</context>
<context>
    <name>TierMapScreen</name>
    <message>
        <source>Tier map</source>
        <translation>段位图</translation>
    </message>
    <message>
        <source>The road to the top</source>
        <translation>登顶之路</translation>
    </message>
    <message>
        <source>Finish in the top 3 of a round to move up a tier</source>
        <translation>在一轮中进入前三名即可晋升一个段位</translation>
    </message>
    <message>
        <source>Story bosses</source>
        <translation>剧情Boss</translation>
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
        <translation>冠军</translation>
    </message>
</context>
<context>
    <name>TileSlot</name>
    <message>
        <source>Drag here</source>
        <translation>拖到这里</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Defended the match title against 1234567890555555</source>
        <extracomment>Defended the belt against 1234567890555555</extracomment>
        <translation>成功卫冕，击退了1234567890555555</translation>
    </message>
    <message>
        <source>You lost the match title to 1234567890555555</source>
        <extracomment>Lost the belt to 1234567890555555</extracomment>
        <translation>你的头衔被1234567890555555夺走了</translation>
    </message>
</context>
<context>
    <name>TournamentOpponentCard</name>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>TournamentScreen</name>
    <message>
        <source>wins</source>
        <translation>胜场</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>领取</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>淘汰赛</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>胜场</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>开战！</translation>
    </message>
</context>
<context>
    <name>Tournament_UI</name>
    <message>
        <source>Claimed</source>
        <translation>已领取</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>领取</translation>
    </message>
</context>
<context>
    <name>TutorialHints</name>
    <message>
        <source>Build your robot</source>
        <translation>组装你的机器人</translation>
    </message>
    <message>
        <source>Your first robot is still in pieces. Open the garage and put it together.</source>
        <translation>你的第一台机器人还是一堆零件。打开车库，把它组装起来。</translation>
    </message>
    <message>
        <source>Open the garage</source>
        <translation>打开车库</translation>
    </message>
    <message>
        <source>Start with the core</source>
        <translation>从核心开始</translation>
    </message>
    <message>
        <source>Every other part is mounted on the core. Tap the Core tab.</source>
        <translation>其他部件都装在核心上。点击“核心”标签。</translation>
    </message>
    <message>
        <source>Fit the core</source>
        <translation>装上核心</translation>
    </message>
    <message>
        <source>Drag the core from the shelf onto the robot.</source>
        <translation>把核心从货架拖到机器人身上。</translation>
    </message>
    <message>
        <source>Head, arms and legs</source>
        <translation>头部、手臂和腿部</translation>
    </message>
    <message>
        <source>Fit one of each. Tap the Head, Arms and Legs tabs in turn.</source>
        <translation>每样各装一个。依次点击“头部”“手臂”和“腿部”标签。</translation>
    </message>
    <message>
        <source>Drag it on</source>
        <translation>拖上去</translation>
    </message>
    <message>
        <source>Drag the part from the shelf onto the robot.</source>
        <translation>把部件从货架拖到机器人身上。</translation>
    </message>
    <message>
        <source>Arm your robot</source>
        <translation>武装你的机器人</translation>
    </message>
    <message>
        <source>A robot without a weapon only pushes. Tap the Weapons tab.</source>
        <translation>没有武器的机器人只能推人。点击“武器”标签。</translation>
    </message>
    <message>
        <source>Into a hand</source>
        <translation>装到手上</translation>
    </message>
    <message>
        <source>Drag the weapon from the shelf onto one of the hands.</source>
        <translation>把武器从货架拖到其中一只手上。</translation>
    </message>
    <message>
        <source>A chip for a special move</source>
        <translation>用芯片释放特殊招式</translation>
    </message>
    <message>
        <source>Chips give your robot a move of its own. Tap the Chips tab.</source>
        <translation>芯片让你的机器人拥有专属招式。点击“芯片”标签。</translation>
    </message>
    <message>
        <source>Slot it in</source>
        <translation>插进去</translation>
    </message>
    <message>
        <source>Drag the chip from the shelf into the head&apos;s chip slot.</source>
        <translation>把芯片从货架拖进头部的芯片槽。</translation>
    </message>
    <message>
        <source>Ready to roll</source>
        <translation>准备出发</translation>
    </message>
    <message>
        <source>Try your robot out on the testing ground. Tap Test run.</source>
        <translation>去试验场试试你的机器人。点击“试运行”。</translation>
    </message>
    <message>
        <source>Into the arena</source>
        <translation>进入竞技场</translation>
    </message>
    <message>
        <source>Every third win brings a crate of parts. Tap Fight!</source>
        <translation>每赢三场都能得到一个部件宝箱。点击“开战！”</translation>
    </message>
    <message>
        <source>Your first crate</source>
        <translation>你的第一个宝箱</translation>
    </message>
    <message>
        <source>Your third win brought you a crate. Tap it in your rack.</source>
        <translation>第三场胜利给你带来了一个宝箱。在宝箱架上点击它。</translation>
    </message>
    <message>
        <source>Unlock it</source>
        <translation>解锁它</translation>
    </message>
    <message>
        <source>Crates take a while to open. Start the unlock.</source>
        <translation>宝箱需要一段时间才能打开。开始解锁吧。</translation>
    </message>
    <message>
        <source>No need to wait</source>
        <translation>不必等待</translation>
    </message>
    <message>
        <source>Open it at once with gems. This first time, none are taken.</source>
        <translation>用钻石立即打开。第一次免费。</translation>
    </message>
    <message>
        <source>The shop</source>
        <translation>商店</translation>
    </message>
    <message>
        <source>There is a free crate waiting for you in the shop.</source>
        <translation>商店里有一个免费宝箱在等你。</translation>
    </message>
    <message>
        <source>A free crate</source>
        <translation>免费宝箱</translation>
    </message>
    <message>
        <source>The shop gives a crate away every few hours. Tap it to open this one.</source>
        <translation>商店每隔几小时就送出一个宝箱。点击打开这一个。</translation>
    </message>
    <message>
        <source>New parts</source>
        <translation>新部件</translation>
    </message>
    <message>
        <source>Your crates filled the garage. Go and see what you got.</source>
        <translation>宝箱里的东西装满了车库。去看看你得到了什么。</translation>
    </message>
    <message>
        <source>Better parts</source>
        <translation>更好的部件</translation>
    </message>
    <message>
        <source>Open a tab to see the parts of that kind.</source>
        <translation>打开一个标签，查看该类部件。</translation>
    </message>
    <message>
        <source>The championship</source>
        <translation>锦标赛</translation>
    </message>
    <message>
        <source>Now fight for a place in your tier. Tap Championship.</source>
        <translation>现在去争夺你所在段位的名次吧。点击“锦标赛”。</translation>
    </message>
    <message>
        <source>Fit and fuse</source>
        <translation>装配与融合</translation>
    </message>
    <message>
        <source>Drag a part into a slot to fit it. Drag a spare onto the panel at the right to fuse it in.</source>
        <translation>把部件拖进槽位即可装上。把备用部件拖到右侧面板即可融合。</translation>
    </message>
    <message>
        <source>A championship series</source>
        <translation>锦标赛系列赛</translation>
    </message>
    <message>
        <source>Fight the series through. Your wins decide your place in the tier.</source>
        <translation>打完整个系列赛。你的胜场决定你在段位中的名次。</translation>
    </message>
    <message>
        <source>Your standing</source>
        <translation>你的排名</translation>
    </message>
    <message>
        <source>Here is how your tier stands. Open the tier map to see the road ahead.</source>
        <translation>这是你所在段位的排名。打开段位图，看看前方的路。</translation>
    </message>
    <message>
        <source>The tier map</source>
        <translation>段位图</translation>
    </message>
    <message>
        <source>Win series to climb the tiers. Bosses wait along the way.</source>
        <translation>赢下系列赛来攀登段位。沿途有Boss等着你。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>You are ready</source>
        <translation>你准备好了</translation>
    </message>
    <message>
        <source>That is all there is to learn. Good luck in the arena!</source>
        <translation>要学的就这些。祝你在竞技场好运！</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>出发</translation>
    </message>
</context>
<context>
    <name>UGEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>胜利</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>联赛排位</translation>
    </message>
    <message>
        <source>League gold</source>
        <translation>联赛金币</translation>
    </message>
    <message>
        <source>Win the next one to climb again</source>
        <translation>赢下一场即可再次晋升</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <source>New belt holder!</source>
        <translation>新的金腰带得主！</translation>
    </message>
    <message>
        <source>Title reward</source>
        <translation>头衔奖励</translation>
    </message>
    <message>
        <source>The belt stays with its holder. Try again with another title shot</source>
        <translation>金腰带仍归卫冕者所有。用另一次挑战机会再试一次吧</translation>
    </message>
</context>
<context>
    <name>UGLeagueScreen</name>
    <message>
        <source>Underground league</source>
        <translation>地下联赛</translation>
    </message>
    <message>
        <source>Your rank</source>
        <translation>你的排位</translation>
    </message>
    <message>
        <source>Season rewards</source>
        <translation>赛季奖励</translation>
    </message>
    <message>
        <source>Past seasons</source>
        <translation>往届赛季</translation>
    </message>
    <message>
        <source>Legend board</source>
        <translation>传奇榜</translation>
    </message>
    <message>
        <source>Next opponent</source>
        <translation>下一个对手</translation>
    </message>
    <message>
        <source>Looking for an opponent...</source>
        <translation>正在寻找对手……</translation>
    </message>
    <message>
        <source>A new opponent is drawn every five minutes</source>
        <translation>每五分钟抽取一个新对手</translation>
    </message>
    <message>
        <source>Skip opponent</source>
        <translation>跳过对手</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>赛季剩余</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>头衔战</translation>
    </message>
    <message>
        <source>Take a belt, and defend it</source>
        <translation>夺取金腰带，并守住它</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>开战！</translation>
    </message>
    <message>
        <source>No opponent</source>
        <translation>没有对手</translation>
    </message>
    <message>
        <source>That opponent&apos;s robots could not be loaded. Another one is on the way.</source>
        <translation>无法加载该对手的机器人。新的对手正在路上。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>When the season ends, your rank pays:</source>
        <translation>赛季结束时，按排位发放奖励：</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Draw a new opponent for this fight?</source>
        <translation>为这场战斗重新抽取对手？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>金币不足</translation>
    </message>
    <message>
        <source>A skip costs more gold than you have. Skip with gems instead?</source>
        <translation>跳过所需的金币比你拥有的多。改用钻石跳过？</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>赛季结束</translation>
    </message>
    <message>
        <source>Your last rank</source>
        <translation>你上次的排位</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>Your reward</source>
        <translation>你的奖励</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>领取</translation>
    </message>
    <message>
        <source>A new season</source>
        <translation>新赛季</translation>
    </message>
    <message>
        <source>Everyone starts again from the first rank. Climb as far as you can before the month is out!</source>
        <translation>所有人都从第一排位重新开始。在月底前尽可能往上爬吧！</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>出发</translation>
    </message>
    <message>
        <source>The underground</source>
        <translation>地下</translation>
    </message>
    <message>
        <source>A door has opened</source>
        <translation>一扇门打开了</translation>
    </message>
    <message>
        <source>Your climb has been noticed. Below the arenas, pilots fight by their own rules.</source>
        <translation>你的攀升引起了注意。在竞技场之下，驾驶员们按自己的规则战斗。</translation>
    </message>
    <message>
        <source>The league</source>
        <translation>联赛</translation>
    </message>
    <message>
        <source>Win to earn crowns and climb fifty ranks to the legends. Each season pays by the rank you reach.</source>
        <translation>获胜赢取王冠，攀登五十个排位直达传奇。每个赛季按你达到的排位发放奖励。</translation>
    </message>
    <message>
        <source>Your start</source>
        <translation>你的起点</translation>
    </message>
    <message>
        <source>Take a start crate with 50,000 gold, and build a robot for the underground.</source>
        <translation>领取一个含50,000金币的起步宝箱，为地下打造一台机器人。</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Enter the underground</source>
        <translation>进入地下</translation>
    </message>
</context>
<context>
    <name>UGLegendBoardScreen</name>
    <message>
        <source>Legend board</source>
        <translation>传奇榜</translation>
    </message>
</context>
<context>
    <name>UGRankWidget</name>
    <message>
        <source>Rank up!</source>
        <translation>排位上升！</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchCard</name>
    <message>
        <source>Your belt</source>
        <translation>你的金腰带</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>持有者</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>胜场</translation>
    </message>
    <message>
        <source>Defends</source>
        <translation>卫冕</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>连胜</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>挑战</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchScreen</name>
    <message>
        <source>Each defend pays</source>
        <translation>每次卫冕奖励</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>头衔战</translation>
    </message>
    <message>
        <source>Title rank</source>
        <translation>头衔等级</translation>
    </message>
    <message>
        <source>Title shots today</source>
        <translation>今日挑战次数</translation>
    </message>
    <message>
        <source>Fetching the belts...</source>
        <translation>正在获取金腰带……</translation>
    </message>
    <message>
        <source>Fetching the holder&apos;s robots...</source>
        <translation>正在获取持有者的机器人……</translation>
    </message>
    <message>
        <source>No challenge</source>
        <translation>无法挑战</translation>
    </message>
    <message>
        <source>The holder&apos;s robots could not be loaded. No shot was spent.</source>
        <translation>无法加载持有者的机器人。未消耗挑战次数。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>No shots left</source>
        <translation>挑战次数已用完</translation>
    </message>
    <message>
        <source>Your three title shots are spent for today. Refill them with gems?</source>
        <translation>你今天的三次头衔挑战已用完。用钻石补充？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>补充</translation>
    </message>
    <message>
        <source>Belt history</source>
        <translation>金腰带历史</translation>
    </message>
    <message>
        <source>No defends of this belt yet</source>
        <translation>这条金腰带还没有卫冕记录</translation>
    </message>
    <message>
        <source>Belt defended!</source>
        <translation>卫冕成功！</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>领取</translation>
    </message>
    <message>
        <source>Title rank up!</source>
        <translation>头衔等级提升！</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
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
        <translation>机器人部件</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>武器</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>主联赛</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>地下</translation>
    </message>
</context>
<context>
    <name>clank</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>获得5个机器人部件</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>普通宝箱</translation>
    </message>
    <message>
        <source>Get 8 Robot Parts</source>
        <translation>获得8个机器人部件</translation>
    </message>
    <message>
        <source>Super Crate</source>
        <translation>超级宝箱</translation>
    </message>
    <message>
        <source>Get 4 Power Tuned Robot Parts</source>
        <translation>获得4个强化调校的机器人部件</translation>
    </message>
    <message>
        <source>Legendary Crate</source>
        <translation>传说宝箱</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>获得5个地下机器人部件</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>地下宝箱</translation>
    </message>
    <message>
        <source>Get 8 Underground Robot Parts</source>
        <translation>获得8个地下机器人部件</translation>
    </message>
    <message>
        <source>Super Underground Crate</source>
        <translation>超级地下宝箱</translation>
    </message>
    <message>
        <source>Get 7 Underground Robot Parts</source>
        <translation>获得7个地下机器人部件</translation>
    </message>
    <message>
        <source>Underground Legendary Crate</source>
        <translation>地下传说宝箱</translation>
    </message>
    <message>
        <source>Duel Master</source>
        <translation>单挑大师</translation>
    </message>
    <message>
        <source>Tag Team Champion</source>
        <translation>双打冠军</translation>
    </message>
    <message>
        <source>Ultimate Warhulks</source>
        <translation>终极Warhulks</translation>
    </message>
    <message>
        <source>Practice target</source>
        <translation>练习靶</translation>
    </message>
    <message>
        <source>Win 6 times to get promoted instantly!</source>
        <translation>赢6场即可直接晋级！</translation>
    </message>
    <message>
        <source>Win 14 times to get promoted instantly!</source>
        <translation>赢14场即可直接晋级！</translation>
    </message>
    <message>
        <source>Win 9 times to get promoted instantly!</source>
        <translation>赢9场即可直接晋级！</translation>
    </message>
    <message>
        <source>Core Crate</source>
        <translation>核心宝箱</translation>
    </message>
    <message>
        <source>Weapon Crate</source>
        <translation>武器宝箱</translation>
    </message>
    <message>
        <source>Chip Crate</source>
        <translation>芯片宝箱</translation>
    </message>
    <message>
        <source>Tournament Crate</source>
        <translation>淘汰赛宝箱</translation>
    </message>
    <message>
        <source>Super Giant Crate</source>
        <translation>超级巨型宝箱</translation>
    </message>
    <message>
        <source>Giant Crate</source>
        <translation>巨型宝箱</translation>
    </message>
    <message>
        <source>Underground Mini Crate</source>
        <translation>地下迷你宝箱</translation>
    </message>
    <message>
        <source>Underground Super Giant Crate</source>
        <translation>地下超级巨型宝箱</translation>
    </message>
    <message>
        <source>Underground Giant Crate</source>
        <translation>地下巨型宝箱</translation>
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
        <translation>芯片1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>芯片2</translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation>芯片3</translation>
    </message>
    <message>
        <source>Brawler</source>
        <translation>格斗家</translation>
    </message>
    <message>
        <source>Melee weapons hit harder.</source>
        <translation>近战武器伤害提高。</translation>
    </message>
    <message>
        <source>Marksman</source>
        <translation>神射手</translation>
    </message>
    <message>
        <source>Ranged weapons hit harder.</source>
        <translation>远程武器伤害提高。</translation>
    </message>
    <message>
        <source>Hard Head</source>
        <translation>铁头</translation>
    </message>
    <message>
        <source>Heads have more HP.</source>
        <translation>头部HP提高。</translation>
    </message>
    <message>
        <source>Iron Heart</source>
        <translation>钢铁之心</translation>
    </message>
    <message>
        <source>Cores have more HP.</source>
        <translation>核心HP提高。</translation>
    </message>
    <message>
        <source>Strong Arm</source>
        <translation>强臂</translation>
    </message>
    <message>
        <source>Arms have more HP.</source>
        <translation>手臂HP提高。</translation>
    </message>
    <message>
        <source>Firm Footing</source>
        <translation>稳如泰山</translation>
    </message>
    <message>
        <source>Legs have more HP.</source>
        <translation>腿部HP提高。</translation>
    </message>
    <message>
        <source>Prize Money</source>
        <translation>奖金</translation>
    </message>
    <message>
        <source>Earn extra coins whenever you gain some.</source>
        <translation>每次获得金币时额外多得一些。</translation>
    </message>
    <message>
        <source>Prospector</source>
        <translation>探矿者</translation>
    </message>
    <message>
        <source>Earn extra gems whenever you gain some.</source>
        <translation>每次获得钻石时额外多得一些。</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>技师</translation>
    </message>
    <message>
        <source>Fusing gives parts more EXP.</source>
        <translation>融合时部件获得更多经验。</translation>
    </message>
    <message>
        <source>Overcharge</source>
        <translation>超载</translation>
    </message>
    <message>
        <source>Cores supply more energy.</source>
        <translation>核心提供更多能量。</translation>
    </message>
    <message>
        <source>Lucky Find</source>
        <translation>好运连连</translation>
    </message>
    <message>
        <source>A better chance of winning a Super Crate.</source>
        <translation>更容易赢得超级宝箱。</translation>
    </message>
    <message>
        <source>Keen Eye</source>
        <translation>慧眼</translation>
    </message>
    <message>
        <source>A chance that a part from a crate has an extra star.</source>
        <translation>宝箱开出的部件有几率多一颗星。</translation>
    </message>
    <message>
        <source>Crusher</source>
        <translation>粉碎者</translation>
    </message>
    <message>
        <source>Blunt weapons hit harder.</source>
        <translation>钝器伤害提高。</translation>
    </message>
    <message>
        <source>Blademaster</source>
        <translation>剑圣</translation>
    </message>
    <message>
        <source>Slashing weapons hit harder.</source>
        <translation>斩击武器伤害提高。</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>枪骑兵</translation>
    </message>
    <message>
        <source>Piercing weapons hit harder.</source>
        <translation>穿刺武器伤害提高。</translation>
    </message>
    <message>
        <source>Whirlwind</source>
        <translation>旋风</translation>
    </message>
    <message>
        <source>Spinners hit harder.</source>
        <translation>旋转武器伤害提高。</translation>
    </message>
    <message>
        <source>Rocketeer</source>
        <translation>火箭专家</translation>
    </message>
    <message>
        <source>Missiles hit harder.</source>
        <translation>导弹伤害提高。</translation>
    </message>
    <message>
        <source>Live Wire</source>
        <translation>电光火石</translation>
    </message>
    <message>
        <source>Energy weapons hit harder.</source>
        <translation>能量武器伤害提高。</translation>
    </message>
    <message>
        <source>The top tier: beat the champion here</source>
        <translation>最高段位：在这里击败冠军</translation>
    </message>
    <message>
        <source>Reincarnate to climb again, one mastery level up</source>
        <translation>转生后再次攀登，精通等级提升一级</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Joining a room</source>
        <translation>正在进入房间</translation>
    </message>
    <message>
        <source>In a room</source>
        <translation>在房间中</translation>
    </message>
    <message>
        <source>Leaving the room</source>
        <translation>正在离开房间</translation>
    </message>
    <message>
        <source>Going offline</source>
        <translation>正在断开连接</translation>
    </message>
</context>
<context>
    <name>clank::EmailKeyboardUpdate</name>
    <message>
        <source>E-mail</source>
        <translation>邮箱</translation>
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
        <translation>驾驶员名字</translation>
    </message>
</context>
<context>
    <name>clank::RobotRenameUI</name>
    <message>
        <source>Robot name</source>
        <translation>机器人名字</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>No Tuning</source>
        <translation>无调校</translation>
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
        <translation>击退</translation>
    </message>
    <message>
        <source>Spinner Damage</source>
        <translation>旋转伤害</translation>
    </message>
    <message>
        <source>Blunt Damage</source>
        <translation>钝击伤害</translation>
    </message>
    <message>
        <source>Slash Damage</source>
        <translation>斩击伤害</translation>
    </message>
    <message>
        <source>Missile Damage</source>
        <translation>导弹伤害</translation>
    </message>
    <message>
        <source>All Damage</source>
        <translation>全伤害</translation>
    </message>
    <message>
        <source>Elemental Damage</source>
        <translation>元素伤害</translation>
    </message>
    <message>
        <source>Head HP</source>
        <translation>头部HP</translation>
    </message>
    <message>
        <source>Core HP</source>
        <translation>核心HP</translation>
    </message>
    <message>
        <source>Arm HP</source>
        <translation>手臂HP</translation>
    </message>
    <message>
        <source>Leg HP</source>
        <translation>腿部HP</translation>
    </message>
    <message>
        <source>Pierce Damage</source>
        <translation>穿刺伤害</translation>
    </message>
    <message>
        <source>Energy Damage</source>
        <translation>能量伤害</translation>
    </message>
    <message>
        <source>Duel</source>
        <translation>单挑</translation>
    </message>
    <message>
        <source>3 vs 3</source>
        <translation>3对3</translation>
    </message>
    <message>
        <source>Tag Team</source>
        <translation>双打</translation>
    </message>
    <message>
        <source>Giant Robot</source>
        <translation>巨型机器人</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>斩击</translation>
    </message>
    <message>
        <source>Blunt</source>
        <translation>钝击</translation>
    </message>
    <message>
        <source>Spinner</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Pierce</source>
        <translation>穿刺</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>芯片</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>护盾</translation>
    </message>
</context>
</TS>
