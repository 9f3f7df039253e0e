<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AccountChoice</name>
    <message>
        <source>Build a giant robot. Send it into the ring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have an account code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountPrompts</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type it on another device to go on playing there. Keep it secret: whoever has it has your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep your progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get an account code, and your robots are safe even if this device is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your progress goes to the cloud with the next save. This secret code brings it back on any device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All your robots, parts, coins and gems will be lost, here and in the cloud. This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you, tester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test is over. Start the game afresh with 3,000 gems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account and all its progress will be marked for deletion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Do you want to keep it after all?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Until it is gone you can take that back here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account will not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AchievementBanner</name>
    <message>
        <source>Achievement unlocked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AchievementList</name>
    <message>
        <source>Achievements</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdStandIn</name>
    <message>
        <source>Rewarded ad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad stand-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ad network is built into this game. This is a placeholder: nothing is shown to you from outside, and nothing is tracked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reward comes when the countdown ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game goes on when the countdown ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip, no reward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AllPartInfoUI_Screen</name>
    <message>
        <source>Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BasePartDataStruct</name>
    <message>
        <source>No description available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BodySlot</name>
    <message>
        <source>Drag here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BossStatus</name>
    <message>
        <source>The Colossus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuildUpdateScreen</name>
    <message>
        <source>New version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A newer version of the game is out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you mail us a report? You can read it before you send it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the mail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlayerData</name>
    <message>
        <source>Very Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChampionshipDisplay</name>
    <message>
        <source>Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domination</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChampionshipScreen</name>
    <message>
        <source>Championship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round over! Open again to collect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prizes of your tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11th - 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tier map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reincarnate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start again from tier 1 at a higher mastery level, with tougher rivals and bigger prizes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mastery level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloudSyncResetScreen</name>
    <message>
        <source>Load cloud save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something missing? Restart the menu, or replace the progress on this device with your cloud save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorSliderScreen</name>
    <message>
        <source>Overall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>OK</source>
        <extracomment>OK</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Cancel</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrateBox</name>
    <message>
        <source>Tap to Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrateBoxShopScreen</name>
    <message>
        <source>Buy a crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrateBoxUnlockScreen</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start unlocking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- 30 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another crate is unlocking. Open this one now, or wait your turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrateRack</name>
    <message>
        <source>Instant open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win quick fights to earn crates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrateSlot</name>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevScreen</name>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat with other pilots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another game of ours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And one more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FightClubEntry</name>
    <message>
        <source>Fight club</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: single duel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: three against three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: tag team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: giant robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>streak</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FightClubPanel</name>
    <message>
        <source>Fight club</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough gold for a fight. Pay with gems instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay with gems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your opponent steps into the ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The opponent&apos;s robots could not be fetched. Nothing was paid. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FightClubScreen</name>
    <message>
        <source>Fight club</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s fight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kind of fight changes every day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The longer your streak, the more a win pays. A loss ends it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FightDisplay</name>
    <message>
        <source>Rival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap a robot to send it in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FightInviteScreens</name>
    <message>
        <source>Fight invitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>challenges you to a fight!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joining the fight...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fight ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your opponent left the fight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for an answer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FriendRow</name>
    <message>
        <source>Request sent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FriendScreen</name>
    <message>
        <source>Friends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No friends yet. Find a pilot by name, and send a friend request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a pilot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody has that name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request sent!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wants to be your friend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove friend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will no longer be your friend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading friends...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FriendSearchKeyboard</name>
    <message>
        <source>Pilot name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GDPR_Screen</name>
    <message>
        <source>Your data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May the ads in this game use data about your device to suit you better? You get ads either way, and you can read how we handle data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameServiceSheet</name>
    <message>
        <source>Game service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to keep your achievements and take your progress to another device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Garage</name>
    <message>
        <source>Missle</source>
        <extracomment>Missile</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnergyWeapon</source>
        <extracomment>Energy Weapon</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Coins</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GarageScreen</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a better head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spare parts of this kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every robot starts with a core.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit a core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick fuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop here to fuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the parts below that you want to sell. Locked parts are safe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the parts below that you want to use up to level this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit a core first. Every other part is mounted on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arms needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit arms first. They carry the weapons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit a head first. It holds the chips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong mount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This weapon does not fit there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The core cannot power this part. Take something off, or fit a stronger core.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the core?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every part comes off the robot and goes back to your inventory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuse your spares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap a part, then drag a spare onto its panel to level it up. The spare is used up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are short of coins for this fuse. Pay in gems instead?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GemPack</name>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlobalBoardScreen</name>
    <message>
        <source>Global ranking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best of the season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beat players above you for more points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A win pays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No robots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This player&apos;s robots could not be loaded. Try another player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemGainedUIScreen</name>
    <message>
        <source>Tap to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You got</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkNotice</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing here can write the mail. Write to this address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing here can open the page. Its address is:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>%1th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock: %1h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1h %2m %3s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1d %2h %3m %4s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are promoted to Tier %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You didn&apos;t get promoted this time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Defeated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 DEFEND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player entered the room: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MailingListScreen</name>
    <message>
        <source>Newsletter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign up for news of the game, and get 500 gems once you have confirmed your address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you! Confirm the mail that we have sent you, and your gems will come.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to claim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main league</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rules down here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pilot skills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spend your skill points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try out your build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build your robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>League rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>League</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fight for your rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two against two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Championship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climb the tiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A boss has called you out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far can you get?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quick one-on-one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boss raid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three against a giant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>Welcome, pilot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What name should the crowd chant?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the pen to type one, or go on and we will make one up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>Joining room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JoinRoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room entered, waiting for the opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room entered, fetching the robot data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player entered the room, fetching the robot data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find user robot data, leaving room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot data loaded successfully. Waiting opponent to get ready</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoAdNotice</name>
    <message>
        <source>No ad yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ad is ready to show just now. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoCoreScreen</name>
    <message>
        <source>No core equipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A robot needs a core to fight. Fit one in the garage, then add limbs and weapons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the garage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoCrateSlotScreen</name>
    <message>
        <source>Crate rack full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoInternetConnectionScreen</name>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full, so the game cannot save. Free some space on it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotEnoughGemScreen</name>
    <message>
        <source>Not enough gems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch a short ad for 10 free gems, or get more in the shop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch ad: +10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get gems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gems received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for signing up to our newsletter!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotEnoughMoneyScreen</name>
    <message>
        <source>Not enough coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win fights and open crates to earn more coins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationRow</name>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationViewer</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfferScreens</name>
    <message>
        <source>Instant crates, half price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, for good.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gem deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pile of gems for less than ever.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gems and a Legendary crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gems to spend and a Legendary crate to open at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starter bundle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant crates for good, and a Legendary crate to open now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain of gems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten thousand gems and a Legendary crate, at a price you won&apos;t see again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try instant crates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, free for one hour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try it free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A free Legendary crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch a short video and open a Legendary crate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need a hand?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join our community chat and get help from other players and from us.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnlineArena</name>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Victory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PartInfoScreen</name>
    <message>
        <source>Neutral: it has no element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frost: its hits can chill an opponent and slow it down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burn: its hits can set an opponent alight for damage over time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shock: its hits can stun an opponent for a moment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PartSheet</name>
    <message>
        <source>HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lv</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PartUI_Button</name>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PartUnlockedScreen</name>
    <message>
        <source>Part unlocked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can now find it in crates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PastResultScreen</name>
    <message>
        <source>Past seasons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag sideways for other years</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PastResultYear</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PermissionPrompt</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clankfray would like to send you notifications: reminders when a crate is ready or a reward waits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PilotSkillScreen</name>
    <message>
        <source>Pilot skills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocks at mastery 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset skills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take back every skill point you have spent?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerRenameUI</name>
    <message>
        <source>No name yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickFightEndScreen</name>
    <message>
        <source>Victory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your win streak is over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New crate!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fight again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough gold for another fight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crate rack full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuitScreen</name>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the game? Your progress is saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RankingRow</name>
    <message>
        <source>Fight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RateScreen</name>
    <message>
        <source>Rate the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you enjoying the fights?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not really</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then tell the world! Rate us in the store and get gems as thanks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry to hear that. Tell us what we could do better, and we will read every word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordAudioScreen</name>
    <message>
        <source>Voice clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your voice clip is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no voice clip yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Victory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RobotRenameUI</name>
    <message>
        <source>Name your robot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RobotTotals</name>
    <message>
        <source>HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectionPanel</name>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeriesEndScreen</name>
    <message>
        <source>Series over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streak bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You beat every rival of the round. Collect your promotion in the championship.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerTextScreen</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setting_UI</name>
    <message>
        <source>Show account code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get an account code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound and look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your robot walks and attacks by itself. You boost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You move it, and you choose when to attack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto fight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It even boosts by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the fight display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to the cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load cloud save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore purchases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Secret part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licensed robot: 9 parts and 100,000 coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black market</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gift from the workshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch an ad to make it a Super crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giant crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Many parts at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super giant crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Many better parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weapon crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weapons only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chips only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coins and powers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A million coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every crate opens at once, for good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licensed robots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Many underground parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Many better underground parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secret vendor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A giant crate full of parts, opened at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A super giant crate full of better parts, opened at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A crate of weapons, opened at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A crate of chips, opened at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every crate you win opens at once, for good. No more waiting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1,000,000 coins for your purse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more ads between fights, for good.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A giant crate of underground parts, opened at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A super giant crate of better underground parts, opened at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New parts come when the clock runs out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A licensed robot of the underground: all 9 of its parts, and 100,000 coins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch an ad and the free crate becomes a Super crate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the normal crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every crate now opens at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your free trial of instant crates is over. Keep them for good?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShopConfirm</name>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shop_UI</name>
    <message>
        <source>Bought</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkillButton</name>
    <message>
        <source>Mastery %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartPlayerNameScreen</name>
    <message>
        <source>That is not an account code. It has six groups of four characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server cannot be reached. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No account has that code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreSheet</name>
    <message>
        <source>Simulated store: no money is charged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try: payment declined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try: waits for approval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Story</name>
    <message>
        <source>Before_Boss0_D0</source>
        <extracomment>Heads up, pilot. A ronin has been cutting through the lower tiers, and he just asked for you by name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before_Boss0_D1</source>
        <extracomment>They call me Old Sable. Your robot has a good stance. Let us see whether it has a spine.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss0_D0</source>
        <extracomment>Ronin challenges you!</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss0_D1</source>
        <extracomment>Hm. You parried my third cut. Nobody parries my third cut.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss0_D2</source>
        <extracomment>Told you the new shoulder joints would hold!</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss0_D3</source>
        <extracomment>Do not grin, mechanic. Your pilot won with the arms, not with the head.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss0_D4</source>
        <extracomment>A win is a win, old man.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss0_D5</source>
        <extracomment>Then take my frame as the prize. Head, core, arms and legs: they have never lost twice.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss0_D6</source>
        <extracomment>Bumblebee is waiting further up the ladder. She stings first and asks later.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss0_D7</source>
        <extracomment>Ronin parts in our garage. Go on, bolt them on and feel the difference.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before_Boss1_D0</source>
        <extracomment>Something is buzzing on the radio. That is Queenie Volt, and she is not happy you passed Old Sable.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before_Boss1_D1</source>
        <extracomment>Sweetie, my hive has drilled through champions twice your size. Stand still and it stops hurting sooner.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss1_D0</source>
        <extracomment>Bumblebee challenges you!</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss1_D1</source>
        <extracomment>You dodged the drills. Nobody dodges the drills.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss1_D2</source>
        <extracomment>We practised that boost about four hundred times.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss1_D3</source>
        <extracomment>It shows. Fine, you earned the hive. Take my Bumblebee frame, it is light and it is quick.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss1_D4</source>
        <extracomment>Light frame, big heart. I like it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss1_D5</source>
        <extracomment>Watch the water further up. Captain Brine keeps a cold arena and a colder temper.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss1_D6</source>
        <extracomment>Ice weapons. Great. I will dig out the de-icer.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss1_D7</source>
        <extracomment>Bring a coat, pilot. Buzz buzz.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before_Boss2_D0</source>
        <extracomment>The arena is freezing over. Captain Brine has tracked us down.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before_Boss2_D1</source>
        <extracomment>Ahoy, little tin. The deep swallows bigger boats than yours. Come and drown.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss2_D0</source>
        <extracomment>Orca challenges you!</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss2_D1</source>
        <extracomment>By the tides... my hull is cracked. Well fought, pilot.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss2_D2</source>
        <extracomment>Never doubted it. Well, I doubted it a little.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss2_D3</source>
        <extracomment>Forty years I sailed the arenas. Few have sent me back to port.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss2_D4</source>
        <extracomment>So, about that frame of yours...</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss2_D5</source>
        <extracomment>A deal is a deal. The Orca frame is yours: heavy plates, steady legs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss2_D6</source>
        <extracomment>But hear me. Above the clouds flies Sunniva Ash, and her robot breathes fire.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss2_D7</source>
        <extracomment>Fire, ice, what next? Lightning?</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss2_D8</source>
        <extracomment>Aye, that too. Doctor Hush waits beyond her.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss2_D9</source>
        <extracomment>Right. One boss at a time. Back to the garage, pilot.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before_Boss3_D0</source>
        <extracomment>Look at the sky. That streak of fire is Sunniva Ash on her way down.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before_Boss3_D1</source>
        <extracomment>I have watched you climb, pilot. Now watch me burn the ladder behind you.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss3_D0</source>
        <extracomment>Garuda challenges you!</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss3_D1</source>
        <extracomment>The flames... went out. How?</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss3_D2</source>
        <extracomment>You overheated, mostly. We just kept moving.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss3_D3</source>
        <extracomment>Clever. Cold feet and a hot head. That is how you beat a Garuda.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss3_D4</source>
        <extracomment>So that is what the wings were called.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss3_D5</source>
        <extracomment>They are yours now. Take the Garuda frame and keep it flying.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss3_D6</source>
        <extracomment>Careful with those feathers in the garage, they are sharp.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss3_D7</source>
        <extracomment>One more boss stands before the champion. Doctor Hush.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss3_D8</source>
        <extracomment>Never met anyone who fought him and could tell about it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss3_D9</source>
        <extracomment>He listens. He learns your moves before you make them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss3_D10</source>
        <extracomment>Then we will make moves we have never made before.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss3_D11</source>
        <extracomment>Good luck, pilot. Truly.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before_Boss4_D0</source>
        <extracomment>The lights are flickering. That is Doctor Hush. He drains the arena&apos;s power before a fight.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before_Boss4_D1</source>
        <extracomment>Shh. Listen. That rattle is your robot&apos;s heart. I will stop it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss4_D0</source>
        <extracomment>Viper challenges you!</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss4_D1</source>
        <extracomment>Impossible. My numbers... did not add up.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss4_D2</source>
        <extracomment>Our pilot does not do numbers. Our pilot does punches.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss4_D3</source>
        <extracomment>Take the Viper frame, then. It coils, it strikes, it never tires.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss4_D4</source>
        <extracomment>Next stop: the top of the ladder. The champion is waiting.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before_Boss5_D0</source>
        <extracomment>This is it, pilot. The last tier. The Regent has ruled this arena longer than I have fixed robots.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before_Boss5_D1</source>
        <extracomment>So, the one who beat my five guards. You are brave, or you cannot count.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before_Boss5_D2</source>
        <extracomment>We can count. Five down, one to go.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before_Boss5_D3</source>
        <extracomment>My Bronze Oath has never knelt. It will not start for a garage crew.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before_Boss5_D4</source>
        <extracomment>Give it everything, pilot. Everything we built is in that robot.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss5_D0</source>
        <extracomment>The Regent challenges you!</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss5_D1</source>
        <extracomment>It... knelt. My Bronze Oath knelt.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss5_D2</source>
        <extracomment>We did it! Pilot, we did it!</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss5_D3</source>
        <extracomment>Rise, champion. The crown of the arena is yours.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss5_D4</source>
        <extracomment>I am going to frame this moment. Next to the first bolt we ever fitted.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss5_D5</source>
        <extracomment>Know this: a champion is hunted by every pilot who climbs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss5_D6</source>
        <extracomment>Let them climb. We will be waiting.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After_Boss5_D7</source>
        <extracomment>Then start again, champion, and climb once more. The arena remembers those who do.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intro_D0</source>
        <extracomment>The champion of the arena. It still sounds strange, does it not?</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intro_D1</source>
        <extracomment>The league wants you back on the ladder, to prove it was no fluke.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intro_D2</source>
        <extracomment>Start from the first tier again and the bosses will come back stronger.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intro_D3</source>
        <extracomment>Every time you climb, you bring more mastery with you.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D0</source>
        <extracomment>Did you see the board? Your name is at the top, in bronze.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D1</source>
        <extracomment>Enjoy it. Crowns rust when they sit still.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D2</source>
        <extracomment>Was that the Regent? Is he following us?</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D3</source>
        <extracomment>I will be watching the next climb, champion.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BotAnnounce_D0</source>
        <extracomment>News from the league: new challengers are building robots as we speak.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BotAnnounce_D1</source>
        <extracomment>Keep the garage busy, pilot. The arena never sleeps.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bosses hit hard. Give all three of your robots a core and a weapon before you take one on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fight anyway</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>1,300 gems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10,000 gems and a Legendary crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10,000 gems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 gems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200 gems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25,000 gems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3,000 gems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500 gems and a Legendary crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500 gems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>700 gems, special price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A boiler that snorts when it sees red.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A calm, lean reactor that serves no master and wastes nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cockpit canopy, shaped to get there first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A crown welded on, so that the question never comes up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A deep-sea pressure hull with the lungs to run heavy guns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A diesel heart that has never been switched off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A diving bell full of batteries. It can run the greediest guns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A driver&apos;s cab with a roll cage. It knows one move: forward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A drum of concrete on a stick. Uses little power and sends foes a long way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A duellist&apos;s wrists: as tough as a trooper&apos;s and easier on the core.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A frozen ram for the shoulder. Boost into a foe and end the conversation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A furnace door with a handle. Shoves attackers off and sets them alight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A huge level sweep that clears the floor in front of you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A hunter&apos;s eye that holds three attacks in mind at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A jet engine held the wrong way round. Scorches the foe and kicks you out of reach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A jet turbine, with a trooper&apos;s armour at a third of the weight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lacquered shell over a champion&apos;s reactor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lightning bolt that was talked into holding still.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lightning rod that gives instead of takes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lobbed flask of coolant. Hard to land, and a hard frost when it does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A long cold point that slows whatever it keeps at bay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A long-distance heart that keeps a full pack of weapons fed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pillbox with a slit to look through. There is room inside for only one idea.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quick hooked blade for clearing undergrowth, or elbows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A racing cell in a thin shell. Do not get hit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rangefinder turret that misses nothing above the horizon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ring of blades that runs red hot and leaves its sparks behind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A robot can fight without legs, but not with dignity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A robot without a chip just stands there, holding its weapons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A royal salute, fired flat and straight at the guest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A scrapyard shredder with the guards taken off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A slab of plate that barges brawlers back to where your guns like them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A small sun behind gilded ribs: great power, little weight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A steady stride that spare parts fit in any town.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A straight jab with the left. Put your best weapon in that hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A straight jab with the right. Simple, and cheap to run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A thin, quick bolt that crosses the arena before a foe can step aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A throne on treads. It does not step back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A throwing star too good to throw. Nothing else spins up so fast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A wall of bass at arm&apos;s length. Throws light robots clean across the floor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A wide swing from the side that finds its way round a guard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A wilder, tilting spin that brings every weapon round at full speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A wrestler&apos;s stance: it is the other robot that goes flying.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An edge of pale light, and the champion&apos;s prize. Bring a big core.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An even drumbeat of plasma that never lets a foe settle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ancient Hammer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arena Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arena Sword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armed and Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armless Wonder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Army treads: a fortress that can, in time, be somewhere else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced, dependable and polished every morning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bare Fist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barrage Rack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barrel Hammer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beat story boss 555</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big Haul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big eyes, busy antennae and a surprisingly hard skull for its weight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bites again and again for as long as you keep it pressed against someone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blade Breaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blasts flame fore and aft. There is no safe side of you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blaze Axe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blitz Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blitz Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blitz Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blitz Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blizzard Disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boost 1,000 times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boost 100 times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boost 5,000 times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Born Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrowed from a building site. Cheap to run, and it hurts even on a lazy swing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both fists at once, for robots with two weapons worth swinging.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broad flippers of blubbery plate that shrug off blows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronze Oath Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronze Oath Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronze Oath Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronze Oath Treads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bubble Shield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built to clear the sky of drones. Robots are much easier to hit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built to ram pack ice. Robots are softer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bunker Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bunker Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bunker Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bunker Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burns on the way out and again on the way back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy 555 or more special parts from the underground vendor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buzz Disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By all calculations these should not get off the ground. They do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chill Missile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cinder Twin Axe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climb your first championship rank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipped Wings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cold Shoulder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect 1,000 parts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect 300 parts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect 50 parts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comes with the Bronze Oath pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comes with the Sky Warden pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crescent Claw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crescent Machete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crimson Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crowd Favourite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cryoblaster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curved talons that weigh next to nothing and strike as often as you can swing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclops Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclops Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclops Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclops Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deadly at the tip of a fast swing, a butter knife at rest. Pair it with a quick chip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defeat Bumblebee in the story.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defeat Garuda in the story.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defeat Orca in the story.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defeat Ronin in the story.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defeat Viper in the story.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defeat the Champion and take the title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defend an underground title 555 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dingo Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dingo Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dingo Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dingo Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dozer Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dozer Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dozer Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dozer Treads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws a line of fire, and the line stays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws back overhead and casts the weapon down on the foe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual Missile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dug up from under the first arena. Nobody knows what used to carry it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each forearm is a sandbag&apos;s worth of plate, and the core pays for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each hit leaves a little more frost in the joints. Keep them coming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ember Katana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ember Missile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ember Shield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enormous power from no source anyone has found. It breaks like glass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every tooth is live. Hold it on target and watch the charge build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fans the left arm across the front and leaves the right free to shoot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feather Blade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feathered alloy, as strong as steel at half the weight, and hungry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Featherweight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish the training and send your first robot into the arena.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire Rocket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First the flash, then the bang, then the long lie down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First to the fight, and first out of it when something lands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flamethrower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flanged, ugly and very hard to argue with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forecast for the far side of the arena: hail, the size of engine blocks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgehand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found in crates from the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free, always loaded and better than nothing. Only just.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze Bomb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frost Twin Spear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furnace Broadsword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuse parts 1,000 times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuse parts 300 times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuse parts 50 times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fusion Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garuda Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garuda Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garuda Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garuda Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gatling Gun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauntlets that take a king&apos;s share of the power and earn it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giga Blade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giga Cannon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glacier Broadsword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good at nothing in particular and bad at nothing at all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graceful in the water. On land, simply very hard to move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great Cleaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground from a bulldozer blade. Slow to come round, hard to ignore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gun cradles that take any recoil without a tremor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hail Mortar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardly any armour, but quick enough to juggle three attack chips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat Knife</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds both arms level and steady. Made for guns, wasted on swords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hollow struts that leave nearly all the power for the weapons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honeybee Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honeybee Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honeybee Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honeybee Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hornet Pod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoverbot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hydraulic rams rated for bedrock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ice Pike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inferno Booster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant crates and a Legendary crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant crates, half price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iron hooves that carry a heavy load on little power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has no knockback at all, so the target stays right where the drill wants it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It hums with far more power than so small a body should hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jet Burner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junkyard King</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kabuto Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kabuto Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kabuto Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kabuto Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Katana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kickstart Career</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knight&apos;s Shield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knight&apos;s Sword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layered like a beetle&apos;s wing case, and about as easy to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead boots that ask for very little.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lean muscle under a thick grey coat of plate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left the forge years ago and still has not cooled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left, right, left, right. Weapons that recover quickly keep the beat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less a sword than a sharpened bridge. Only great champions get to lift it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liftoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light missiles with a hot filling. They top up a fire from any distance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light, honest steel that keeps getting better as it levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lion Shield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lobs a heavy shell at anyone who keeps their distance. Sails over those who don&apos;t.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made for putting fires out, then badly misunderstood.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made to tear up old roads. Heavy enough to grind without a swing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetic Coil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mauler Mace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megavolt Beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meltdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mining Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minotaur Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minotaur Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minotaur Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minotaur Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonlight Blade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More afterburner than leg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morning Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mortar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostly horn and bone, with one thought in the middle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother Lode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Champion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Thought Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing runs without a core.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oath Arc Missile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oath Flamethrower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oath Missile Cannon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a second, something comes off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One fast diagonal cut. The lighter the blade, the better it goes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One fat rocket at a time. Both robots feel it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One porthole, one plan, and glass a hand thick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One side dents, the other punctures. Swing first and choose later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a Super crate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a giant Legendary crate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a giant Super crate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens both arms wide and snaps them shut on whatever is between.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orca Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orca Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orca Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orca Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overpowered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts Depot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patched together from three other heads, and it remembers all their tricks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin Laser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse Cannon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rail Cannon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rains warheads on the middle distance with great ceremony.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raises both hands high and brings them down. Made for heavy heads of steel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ravager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reach championship tier 555</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reach mastery level 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reach the legend rank of the underground league</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reach underground league rank 555</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reaches out as far as the joints allow. Keeps a foe at the end of a spear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Hot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reincarnate 555 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reincarnate once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset your progress for your first mastery level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retired from the arenas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rocket Man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rocket Tube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ronin Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ronin Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ronin Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ronin Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs on sand, spite and whatever was left in the tank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs on something green that no mechanic will touch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvage claws, heavy but made to work all day on one charge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sawdust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sawmill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaled and supple. Heavy armour at middle weight, for a price in power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoops low with both hands and keeps the pressure on. Suits drills and saws.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrap Axe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrap Hoarder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrap that has learned to get by on almost nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp ears, sharp teeth and three ways to bring down prey.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shaves armour into snow and slows the owner&apos;s escape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shock Spike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short reach, long memory: whatever it licks keeps burning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoulders made for going through a maze the short way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site treads. Slow as a Monday, and nothing on earth shifts them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six barrels and no patience. The closer you stand, the fewer it wastes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky Warden Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky Warden Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky Warden Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky Warden Treads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small missiles, small appetite. A steady sting for any spare shoulder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So light that it only cuts at full speed. No weapon gains more from a level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone looked at the wrecking ball and thought it too friendly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonic Blaster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectre Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectre Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectre Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectre Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike Ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike Roller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiked Warhammer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spins the whole body with arms out, hitting in front and behind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprays a freezing mist at close range until the other robot stops complaining.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprinter Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprinter Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprinter Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprinter Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard issue: a sound helmet with room for two attack chips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star Blade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storm Broadsword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Heavyweight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Unboxing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swallows shots until its field gives out. No help whatever against an axe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweeps both arms to and fro, so there is no gap to step into.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swept back for speed, with the fuel bill to match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sworn never to go out. It reaches further than the common kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes its time, then settles the argument. Light robots should expect to travel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talons that barely touch the floor, as long as the core can feed them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempest Hammer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The blast is only the first half of the bill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The crest is not decoration. Foes wear its print for days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current jumps between its two edges, by way of whoever is in between.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first thing a newcomer sees underground, and often the last that day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The great horn has never been so much as chipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hood takes the blows while three attacks wait coiled inside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of a sword with the manners of a saw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mightiest reactor ever sworn in, and among the heaviest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The power plant of a siege battery, with the armour still on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reactor every pilot learns on. Powers two or three modest weapons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slug arrives before the bang. Issued to legends only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stadium lights dim while it charges. Too fast to dodge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole blade is one capacitor. Do not lean it against anything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There may be nothing under the hood, but it knows three ways to hurt you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They crossed the desert on one battery and are ready to go back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They draw no energy whatever. It is best not to ask.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They drift along for free, and a stiff breeze moves them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They plant themselves and stay planted, whatever hits them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They sip energy like nectar. Spend the rest on a sting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They slide into range with more plate than they seem to carry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thick walls round a big furnace. Hard to push, and in no hurry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third licensed robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three sword forms are stored under the brim of that hat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throws a charge both ways at once, so jumping over you is no escape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thunder Twin Blade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thunderblade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiny, thrifty and white hot. You will have to get very close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Domination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tough, tireless and light. Nothing outruns them for long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trooper Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trooper Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trooper Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trooper Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twin Siege Cannon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two barrels, one trigger. Best fired from a robot too heavy to notice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two icy points, twice the chance of finding a joint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two rails take turns, so there is always one on the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultimate Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viper Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viper Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viper Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viper Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volt Chainsaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warden Chainsword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warden Machine Gun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whirls the arms like a windmill. Light blades love the speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why aim one missile when you can send all of them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide, heavy and so cold that the cut freezes shut behind it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 1,000 fights with an Ultimate robot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 10 championship fights outright.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 10 fights after losing both arms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 100 fights after losing your head.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 100 fights after losing your legs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 100 fights after your opponent hit the saw blades.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 100 fights with a heavyweight robot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 100 fights with a lightweight robot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 16 fights in a row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 20 championship fights outright.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 20 fights after your opponent hit the saw blades.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 3 championship fights outright.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 300 fights after your opponent hit the saw blades.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 4 fights in a row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 5,000 fights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 50 fights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 500 fights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 8 fights in a row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without a head there is nowhere to put a chip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without arms there is nowhere to put a weapon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wolf Arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wolf Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wolf Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wolf Legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worn smooth by long roads, and thrifty with every step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrecking Ball</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagTeamApplicantRow</name>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagTeamFindRow</name>
    <message>
        <source>Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagTeamScreen</name>
    <message>
        <source>Tag team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prizes of the round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team name, 3 to 20 letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No open teams yet. Look again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your application waits for the team&apos;s answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The team ends for both of you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your team&apos;s prize is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagTeamScreen_UI</name>
    <message>
        <source>Team name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver Raven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Stalkers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Vipers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Warthog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rude Eagles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire Mamba Squad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brass Coyotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Void</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wild Ones</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TapToBuild</name>
    <message>
        <source>Tap to build</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestingGroundHints</name>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The testing ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here nothing can hurt your robot, so try out its moves before your first real fight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your robot fights by itself. You steer it with short bursts of its boosters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boost sideways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap one of the arrows at the bottom left to dash that way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dash in to strike, or away to dodge. Each boost uses up some of the bar under your health.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boost upwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the up arrow at the bottom right to jump.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready for the arena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump over a charge, dash in behind. Try it out, then end the test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TierCard</name>
    <message>
        <source>Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TierMapScreen</name>
    <message>
        <source>Tier map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The road to the top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish in the top 3 of a round to move up a tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Story bosses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ronin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bumblebee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Champion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TileSlot</name>
    <message>
        <source>Drag here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Defended the match title against 1234567890555555</source>
        <extracomment>Defended the belt against 1234567890555555</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You lost the match title to 1234567890555555</source>
        <extracomment>Lost the belt to 1234567890555555</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TournamentOpponentCard</name>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TournamentScreen</name>
    <message>
        <source>wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tournament_UI</name>
    <message>
        <source>Claimed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claim</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TutorialHints</name>
    <message>
        <source>Build your robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your first robot is still in pieces. Open the garage and put it together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the garage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with the core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every other part is mounted on the core. Tap the Core tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit the core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the core from the shelf onto the robot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head, arms and legs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit one of each. Tap the Head, Arms and Legs tabs in turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag it on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the part from the shelf onto the robot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm your robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A robot without a weapon only pushes. Tap the Weapons tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Into a hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the weapon from the shelf onto one of the hands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chip for a special move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chips give your robot a move of its own. Tap the Chips tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot it in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the chip from the shelf into the head&apos;s chip slot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try your robot out on the testing ground. Tap Test run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Into the arena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every third win brings a crate of parts. Tap Fight!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your first crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your third win brought you a crate. Tap it in your rack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crates take a while to open. Start the unlock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No need to wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open it at once with gems. This first time, none are taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a free crate waiting for you in the shop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A free crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shop gives a crate away every few hours. Tap it to open this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your crates filled the garage. Go and see what you got.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Better parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a tab to see the parts of that kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The championship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now fight for a place in your tier. Tap Championship.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit and fuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag a part into a slot to fit it. Drag a spare onto the panel at the right to fuse it in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A championship series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fight the series through. Your wins decide your place in the tier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here is how your tier stands. Open the tier map to see the road ahead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tier map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win series to climb the tiers. Bosses wait along the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is all there is to learn. Good luck in the arena!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UGEndScreen</name>
    <message>
        <source>Victory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>League rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>League gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win the next one to climb again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New belt holder!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title reward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The belt stays with its holder. Try again with another title shot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UGLeagueScreen</name>
    <message>
        <source>Underground league</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season rewards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past seasons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for an opponent...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new opponent is drawn every five minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a belt, and defend it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That opponent&apos;s robots could not be loaded. Another one is on the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the season ends, your rank pays:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a new opponent for this fight?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A skip costs more gold than you have. Skip with gems instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your last rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your reward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone starts again from the first rank. Climb as far as you can before the month is out!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The underground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A door has opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your climb has been noticed. Below the arenas, pilots fight by their own rules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The league</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win to earn crowns and climb fifty ranks to the legends. Each season pays by the rank you reach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a start crate with 50,000 gold, and build a robot for the underground.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the underground</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UGLegendBoardScreen</name>
    <message>
        <source>Legend board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UGRankWidget</name>
    <message>
        <source>Rank up!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UGTitleMatchCard</name>
    <message>
        <source>Your belt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UGTitleMatchScreen</name>
    <message>
        <source>Each defend pays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title shots today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching the belts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching the holder&apos;s robots...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No challenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The holder&apos;s robots could not be loaded. No shot was spent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No shots left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your three title shots are spent for today. Refill them with gems?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No defends of this belt yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt defended!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title rank up!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnlockedPartsScreen</name>
    <message>
        <source>Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main league</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underground</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clank</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get 8 Robot Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get 4 Power Tuned Robot Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legendary Crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get 8 Underground Robot Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Underground Crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get 7 Underground Robot Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underground Legendary Crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duel Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Team Champion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultimate Warhulks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 6 times to get promoted instantly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 14 times to get promoted instantly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win 9 times to get promoted instantly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core Crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weapon Crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip Crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tournament Crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Giant Crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giant Crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underground Mini Crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underground Super Giant Crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underground Giant Crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brawler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melee weapons hit harder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marksman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranged weapons hit harder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heads have more HP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iron Heart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cores have more HP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong Arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arms have more HP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firm Footing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legs have more HP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prize Money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earn extra coins whenever you gain some.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prospector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earn extra gems whenever you gain some.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fusing gives parts more EXP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overcharge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cores supply more energy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A better chance of winning a Super Crate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keen Eye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chance that a part from a crate has an extra star.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crusher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blunt weapons hit harder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blademaster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slashing weapons hit harder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piercing weapons hit harder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whirlwind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spinners hit harder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rocketeer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missiles hit harder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy weapons hit harder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The top tier: beat the champion here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reincarnate to climb again, one mastery level up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joining a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaving the room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Going offline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clank::EmailKeyboardUpdate</name>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clank::MailNameKeyboardUpdate</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clank::PlayerRenameUI</name>
    <message>
        <source>Pilot name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clank::RobotRenameUI</name>
    <message>
        <source>Robot name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>No Tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knockback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spinner Damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blunt Damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slash Damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missile Damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elemental Damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leg HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pierce Damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 vs 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giant Robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blunt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spinner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pierce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shield</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
