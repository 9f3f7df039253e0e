<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>AccountChoice</name>
    <message>
        <source>Build a giant robot. Send it into the ring.</source>
        <translation>एक विशाल रोबोट बनाओ। उसे रिंग में उतारो।</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>नया प्लेयर</translation>
    </message>
    <message>
        <source>I have an account code</source>
        <translation>मेरे पास अकाउंट कोड है</translation>
    </message>
</context>
<context>
    <name>AccountPrompts</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Your account code</source>
        <translation>आपका अकाउंट कोड</translation>
    </message>
    <message>
        <source>Type it on another device to go on playing there. Keep it secret: whoever has it has your account.</source>
        <translation>दूसरे डिवाइस पर यह कोड डालें और वहीं खेलना जारी रखें। इसे गुप्त रखें: जिसके पास यह कोड है, अकाउंट उसी का है।</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>साइन आउट</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ओके</translation>
    </message>
    <message>
        <source>Keep your progress</source>
        <translation>अपनी प्रगति बचाएँ</translation>
    </message>
    <message>
        <source>Get an account code, and your robots are safe even if this device is lost.</source>
        <translation>अकाउंट कोड ले लें, फिर यह डिवाइस खो भी जाए तो आपके रोबोट सुरक्षित रहेंगे।</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>Get a code</source>
        <translation>कोड लें</translation>
    </message>
    <message>
        <source>Cloud save</source>
        <translation>क्लाउड सेव</translation>
    </message>
    <message>
        <source>Your progress goes to the cloud with the next save. This secret code brings it back on any device.</source>
        <translation>अगले सेव के साथ आपकी प्रगति क्लाउड में चली जाएगी। यह गुप्त कोड उसे किसी भी डिवाइस पर वापस ले आएगा।</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>गेम रीसेट करें</translation>
    </message>
    <message>
        <source>All your robots, parts, coins and gems will be lost, here and in the cloud. This cannot be undone.</source>
        <translation>आपके सारे रोबोट, पार्ट्स, सिक्के और जेम्स मिट जाएँगे, यहाँ भी और क्लाउड में भी। यह वापस नहीं होगा।</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट</translation>
    </message>
    <message>
        <source>Thank you, tester</source>
        <translation>शुक्रिया, टेस्टर</translation>
    </message>
    <message>
        <source>The test is over. Start the game afresh with 3,000 gems.</source>
        <translation>टेस्ट खत्म हुआ। 3,000 जेम्स के साथ गेम नए सिरे से शुरू करें।</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>लें</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>अकाउंट डिलीट करें</translation>
    </message>
    <message>
        <source>Your account and all its progress will be marked for deletion.</source>
        <translation>आपका अकाउंट और उसकी सारी प्रगति डिलीट के लिए चिह्नित हो जाएगी।</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>डिलीट</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Do you want to keep it after all?</source>
        <translation>आपका अकाउंट डिलीट के लिए चिह्नित है। क्या आप इसे रखना चाहते हैं?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>रखें</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Until it is gone you can take that back here.</source>
        <translation>आपका अकाउंट डिलीट के लिए चिह्नित है। जब तक यह मिट नहीं जाता, आप यहाँ फ़ैसला वापस ले सकते हैं।</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>फिर से स्वागत है</translation>
    </message>
    <message>
        <source>Your account will not be deleted.</source>
        <translation>आपका अकाउंट डिलीट नहीं होगा।</translation>
    </message>
</context>
<context>
    <name>AchievementBanner</name>
    <message>
        <source>Achievement unlocked</source>
        <translation>अचीवमेंट अनलॉक!</translation>
    </message>
</context>
<context>
    <name>AchievementList</name>
    <message>
        <source>Achievements</source>
        <translation>अचीवमेंट्स</translation>
    </message>
</context>
<context>
    <name>AdStandIn</name>
    <message>
        <source>Rewarded ad</source>
        <translation>इनाम वाला ऐड</translation>
    </message>
    <message>
        <source>Ad stand-in</source>
        <translation>ऐड की जगह</translation>
    </message>
    <message>
        <source>No ad network is built into this game. This is a placeholder: nothing is shown to you from outside, and nothing is tracked.</source>
        <translation>इस गेम में कोई ऐड नेटवर्क नहीं है। यह सिर्फ़ जगह भरने के लिए है: बाहर से कुछ नहीं दिखाया जाता, और कुछ भी ट्रैक नहीं होता।</translation>
    </message>
    <message>
        <source>The reward comes when the countdown ends.</source>
        <translation>उलटी गिनती खत्म होते ही इनाम मिलेगा।</translation>
    </message>
    <message>
        <source>The game goes on when the countdown ends.</source>
        <translation>उलटी गिनती खत्म होते ही गेम आगे बढ़ेगा।</translation>
    </message>
    <message>
        <source>Skip, no reward</source>
        <translation>छोड़ें, इनाम नहीं</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>छोड़ें</translation>
    </message>
</context>
<context>
    <name>AllPartInfoUI_Screen</name>
    <message>
        <source>Head</source>
        <translation>सिर</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>कोर</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>दायाँ कंधा</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>बायाँ कंधा</translation>
    </message>
    <message>
        <source>Chip 1</source>
        <translation>चिप 1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>चिप 2</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>बाँहें</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>पैर</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>दायाँ हाथ</translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation>बायाँ हाथ</translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation>चिप 3</translation>
    </message>
</context>
<context>
    <name>BasePartDataStruct</name>
    <message>
        <source>No description available</source>
        <translation>कोई विवरण नहीं</translation>
    </message>
</context>
<context>
    <name>BodySlot</name>
    <message>
        <source>Drag here</source>
        <translation>यहाँ खींचें</translation>
    </message>
</context>
<context>
    <name>BossStatus</name>
    <message>
        <source>The Colossus</source>
        <translation>कोलोसस</translation>
    </message>
</context>
<context>
    <name>BuildUpdateScreen</name>
    <message>
        <source>New version</source>
        <translation>नया वर्ज़न</translation>
    </message>
    <message>
        <source>A newer version of the game is out.</source>
        <translation>गेम का नया वर्ज़न आ गया है।</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>कुछ गड़बड़ हो गई</translation>
    </message>
    <message>
        <source>Would you mail us a report? You can read it before you send it.</source>
        <translation>क्या आप हमें एक रिपोर्ट मेल करेंगे? भेजने से पहले आप उसे पढ़ सकते हैं।</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Write the mail</source>
        <translation>मेल लिखें</translation>
    </message>
</context>
<context>
    <name>CPlayerData</name>
    <message>
        <source>Very Slow</source>
        <translation>बहुत धीमा</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>धीमा</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>संतुलित</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>तेज़</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>बहुत तेज़</translation>
    </message>
</context>
<context>
    <name>ChampionshipDisplay</name>
    <message>
        <source>Wins</source>
        <translation>जीत</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>मैच</translation>
    </message>
    <message>
        <source>End</source>
        <translation>खत्म करें</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Domination</source>
        <translation>दबदबा</translation>
    </message>
</context>
<context>
    <name>ChampionshipScreen</name>
    <message>
        <source>Championship</source>
        <translation>चैंपियनशिप</translation>
    </message>
    <message>
        <source>This round</source>
        <translation>यह राउंड</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>पायलट</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>जीत</translation>
    </message>
    <message>
        <source>Your tier</source>
        <translation>आपका टियर</translation>
    </message>
    <message>
        <source>Next tier</source>
        <translation>अगला टियर</translation>
    </message>
    <message>
        <source>Top tier</source>
        <translation>टॉप टियर</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>राउंड खत्म होगा</translation>
    </message>
    <message>
        <source>Round over! Open again to collect</source>
        <translation>राउंड खत्म! इनाम लेने के लिए फिर खोलें</translation>
    </message>
    <message>
        <source>Prizes of your tier</source>
        <translation>आपके टियर के इनाम</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>पहला</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>2रा - 3रा</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>4था - 10वाँ</translation>
    </message>
    <message>
        <source>11th - 15th</source>
        <translation>11वाँ - 15वाँ</translation>
    </message>
    <message>
        <source>Tier map</source>
        <translation>टियर मैप</translation>
    </message>
    <message>
        <source>Reincarnate</source>
        <translation>पुनर्जन्म</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>लड़ो!</translation>
    </message>
    <message>
        <source>Start again from tier 1 at a higher mastery level, with tougher rivals and bigger prizes.</source>
        <translation>ऊँचे मास्टरी लेवल पर टियर 1 से फिर शुरू करें, और भी कड़े विरोधी और बड़े इनाम।</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>Mastery level</source>
        <translation>मास्टरी लेवल</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>राउंड खत्म</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>आपका स्थान</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>तुरंत प्रमोशन!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>लें</translation>
    </message>
</context>
<context>
    <name>CloudSyncResetScreen</name>
    <message>
        <source>Load cloud save</source>
        <translation>क्लाउड सेव लोड करें</translation>
    </message>
    <message>
        <source>Something missing? Restart the menu, or replace the progress on this device with your cloud save.</source>
        <translation>कुछ गायब है? मेन्यू फिर से शुरू करें, या इस डिवाइस की प्रगति की जगह अपना क्लाउड सेव लाएँ।</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>रीस्टार्ट</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>लोड</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>आपका क्लाउड सेव लोड हो रहा है</translation>
    </message>
</context>
<context>
    <name>ColorSliderScreen</name>
    <message>
        <source>Overall</source>
        <translation>पूरा</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>सिर</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>कोर</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>बाँह</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>पैर</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>मुख्य</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>सहायक</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>OK</source>
        <extracomment>OK</extracomment>
        <translation>ओके</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Cancel</extracomment>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>CrateBox</name>
    <message>
        <source>Tap to Open</source>
        <translation>खोलने के लिए टैप करें</translation>
    </message>
</context>
<context>
    <name>CrateBoxShopScreen</name>
    <message>
        <source>Buy a crate</source>
        <translation>क्रेट खरीदें</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>अंडरग्राउंड क्रेट</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>नॉर्मल क्रेट</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>5 अंडरग्राउंड रोबोट पार्ट्स पाएँ</translation>
    </message>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 रोबोट पार्ट्स पाएँ</translation>
    </message>
</context>
<context>
    <name>CrateBoxUnlockScreen</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 रोबोट पार्ट्स पाएँ</translation>
    </message>
    <message>
        <source>Start unlocking</source>
        <translation>अनलॉक शुरू करें</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>ऐड देखें</translation>
    </message>
    <message>
        <source>- 30 min</source>
        <translation>- 30 मिनट</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>अभी खोलें</translation>
    </message>
    <message>
        <source>Another crate is unlocking. Open this one now, or wait your turn.</source>
        <translation>एक और क्रेट अनलॉक हो रहा है। इसे अभी खोलें, या अपनी बारी का इंतज़ार करें।</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>फ़्री</translation>
    </message>
</context>
<context>
    <name>CrateRack</name>
    <message>
        <source>Instant open</source>
        <translation>तुरंत खोलें</translation>
    </message>
    <message>
        <source>Win quick fights to earn crates</source>
        <translation>क्रेट पाने के लिए क्विक फ़ाइट जीतें</translation>
    </message>
</context>
<context>
    <name>CrateSlot</name>
    <message>
        <source>Empty</source>
        <translation>खाली</translation>
    </message>
</context>
<context>
    <name>DevScreen</name>
    <message>
        <source>Links</source>
        <translation>लिंक</translation>
    </message>
    <message>
        <source>Fan group</source>
        <translation>फ़ैन ग्रुप</translation>
    </message>
    <message>
        <source>Chat with other pilots</source>
        <translation>दूसरे पायलटों से चैट करें</translation>
    </message>
    <message>
        <source>Another game of ours</source>
        <translation>हमारा एक और गेम</translation>
    </message>
    <message>
        <source>And one more</source>
        <translation>और एक</translation>
    </message>
</context>
<context>
    <name>FightClubEntry</name>
    <message>
        <source>Fight club</source>
        <translation>फ़ाइट क्लब</translation>
    </message>
    <message>
        <source>Today: single duel</source>
        <translation>आज: अकेला मुकाबला</translation>
    </message>
    <message>
        <source>Today: three against three</source>
        <translation>आज: तीन बनाम तीन</translation>
    </message>
    <message>
        <source>Today: tag team</source>
        <translation>आज: टैग टीम</translation>
    </message>
    <message>
        <source>Today: giant robot</source>
        <translation>आज: विशाल रोबोट</translation>
    </message>
    <message>
        <source>streak</source>
        <translation>स्ट्रीक</translation>
    </message>
</context>
<context>
    <name>FightClubPanel</name>
    <message>
        <source>Fight club</source>
        <translation>फ़ाइट क्लब</translation>
    </message>
    <message>
        <source>Not enough gold for a fight. Pay with gems instead?</source>
        <translation>फ़ाइट के लिए सिक्के कम हैं। जेम्स से भुगतान करें?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>Pay with gems</source>
        <translation>जेम्स से दें</translation>
    </message>
    <message>
        <source>or</source>
        <translation>या</translation>
    </message>
    <message>
        <source>Your opponent steps into the ring</source>
        <translation>आपका विरोधी रिंग में उतरता है</translation>
    </message>
    <message>
        <source>The opponent&apos;s robots could not be fetched. Nothing was paid. Try again in a moment.</source>
        <translation>विरोधी के रोबोट नहीं मिल पाए। कुछ भी नहीं कटा। थोड़ी देर में फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ओके</translation>
    </message>
</context>
<context>
    <name>FightClubScreen</name>
    <message>
        <source>Fight club</source>
        <translation>फ़ाइट क्लब</translation>
    </message>
    <message>
        <source>Today&apos;s fight</source>
        <translation>आज की फ़ाइट</translation>
    </message>
    <message>
        <source>The kind of fight changes every day.</source>
        <translation>फ़ाइट का प्रकार हर दिन बदलता है।</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>जीत की स्ट्रीक</translation>
    </message>
    <message>
        <source>Next win</source>
        <translation>अगली जीत</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>हर तीसरी जीत पर एक क्रेट</translation>
    </message>
    <message>
        <source>The longer your streak, the more a win pays. A loss ends it.</source>
        <translation>स्ट्रीक जितनी लंबी, जीत पर उतनी ज़्यादा कमाई। एक हार और स्ट्रीक खत्म।</translation>
    </message>
</context>
<context>
    <name>FightDisplay</name>
    <message>
        <source>Rival</source>
        <translation>विरोधी</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>पार्टनर</translation>
    </message>
    <message>
        <source>Tap to start</source>
        <translation>शुरू करने के लिए टैप करें</translation>
    </message>
    <message>
        <source>Tap a robot to send it in</source>
        <translation>रोबोट भेजने के लिए उस पर टैप करें</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>स्पेस</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>निकलें</translation>
    </message>
</context>
<context>
    <name>FightInviteScreens</name>
    <message>
        <source>Fight invitation</source>
        <translation>फ़ाइट का न्योता</translation>
    </message>
    <message>
        <source>challenges you to a fight!</source>
        <translation>आपको फ़ाइट की चुनौती देता है!</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>मना करें</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>लड़ो!</translation>
    </message>
    <message>
        <source>Joining the fight...</source>
        <translation>फ़ाइट में जुड़ रहे हैं...</translation>
    </message>
    <message>
        <source>Fight ended</source>
        <translation>फ़ाइट खत्म</translation>
    </message>
    <message>
        <source>Your opponent left the fight.</source>
        <translation>आपका विरोधी फ़ाइट छोड़ गया।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ओके</translation>
    </message>
    <message>
        <source>Challenge sent</source>
        <translation>चुनौती भेजी गई</translation>
    </message>
    <message>
        <source>Waiting for an answer...</source>
        <translation>जवाब का इंतज़ार...</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>वापस लें</translation>
    </message>
</context>
<context>
    <name>FriendRow</name>
    <message>
        <source>Request sent</source>
        <translation>रिक्वेस्ट भेजी</translation>
    </message>
</context>
<context>
    <name>FriendScreen</name>
    <message>
        <source>Friends</source>
        <translation>दोस्त</translation>
    </message>
    <message>
        <source>No friends yet. Find a pilot by name, and send a friend request.</source>
        <translation>अभी कोई दोस्त नहीं। नाम से पायलट खोजें और फ़्रेंड रिक्वेस्ट भेजें।</translation>
    </message>
    <message>
        <source>Find a pilot</source>
        <translation>पायलट खोजें</translation>
    </message>
    <message>
        <source>Type a name</source>
        <translation>नाम लिखें</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>खोज रहे हैं...</translation>
    </message>
    <message>
        <source>Nobody has that name.</source>
        <translation>इस नाम का कोई नहीं है।</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>रिक्वेस्ट भेजें</translation>
    </message>
    <message>
        <source>Request sent!</source>
        <translation>रिक्वेस्ट भेज दी!</translation>
    </message>
    <message>
        <source>Friend request</source>
        <translation>फ़्रेंड रिक्वेस्ट</translation>
    </message>
    <message>
        <source>wants to be your friend.</source>
        <translation>आपका दोस्त बनना चाहता है।</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>मना करें</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>मंज़ूर</translation>
    </message>
    <message>
        <source>Remove friend</source>
        <translation>दोस्त हटाएँ</translation>
    </message>
    <message>
        <source>will no longer be your friend.</source>
        <translation>अब आपका दोस्त नहीं रहेगा।</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>रखें</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Loading friends...</source>
        <translation>दोस्त लोड हो रहे हैं...</translation>
    </message>
</context>
<context>
    <name>FriendSearchKeyboard</name>
    <message>
        <source>Pilot name</source>
        <translation>पायलट का नाम</translation>
    </message>
</context>
<context>
    <name>GDPR_Screen</name>
    <message>
        <source>Your data</source>
        <translation>आपका डेटा</translation>
    </message>
    <message>
        <source>May the ads in this game use data about your device to suit you better? You get ads either way, and you can read how we handle data.</source>
        <translation>क्या इस गेम के ऐड आपके डिवाइस के डेटा का इस्तेमाल करके आपके हिसाब से दिखें? ऐड तो दोनों हालात में आएँगे, और आप पढ़ सकते हैं कि हम डेटा कैसे संभालते हैं।</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>प्राइवेसी पॉलिसी</translation>
    </message>
</context>
<context>
    <name>GameServiceSheet</name>
    <message>
        <source>Game service</source>
        <translation>गेम सर्विस</translation>
    </message>
    <message>
        <source>Sign in to keep your achievements and take your progress to another device.</source>
        <translation>अपनी अचीवमेंट्स बचाने और प्रगति दूसरे डिवाइस पर ले जाने के लिए साइन इन करें।</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>साइन इन</translation>
    </message>
</context>
<context>
    <name>Garage</name>
    <message>
        <source>Missle</source>
        <extracomment>Missile</extracomment>
        <translation>मिसाइल</translation>
    </message>
    <message>
        <source>EnergyWeapon</source>
        <extracomment>Energy Weapon</extracomment>
        <translation>एनर्जी वेपन</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Coins</extracomment>
        <translation>सिक्के</translation>
    </message>
</context>
<context>
    <name>GarageScreen</name>
    <message>
        <source>OK</source>
        <translation>ओके</translation>
    </message>
    <message>
        <source>Needs a better head</source>
        <translation>बेहतर सिर चाहिए</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>गैराज</translation>
    </message>
    <message>
        <source>No spare parts of this kind.</source>
        <translation>इस तरह का कोई फ़ालतू पार्ट नहीं।</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>कोर</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>सिर</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>बाँहें</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>पैर</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>हथियार</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>चिप्स</translation>
    </message>
    <message>
        <source>Every robot starts with a core.</source>
        <translation>हर रोबोट की शुरुआत एक कोर से होती है।</translation>
    </message>
    <message>
        <source>Fit a core</source>
        <translation>कोर लगाएँ</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>पेंट</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>कलेक्शन</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>झलक</translation>
    </message>
    <message>
        <source>Test run</source>
        <translation>टेस्ट रन</translation>
    </message>
    <message>
        <source>Needs a head</source>
        <translation>सिर चाहिए</translation>
    </message>
    <message>
        <source>Quick fuse</source>
        <translation>क्विक फ़्यूज़</translation>
    </message>
    <message>
        <source>Drop here to fuse</source>
        <translation>फ़्यूज़ के लिए यहाँ छोड़ें</translation>
    </message>
    <message>
        <source>Quick sell</source>
        <translation>क्विक सेल</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>छाँटें</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>क्वालिटी</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>लेवल</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>अटैक</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>एनर्जी</translation>
    </message>
    <message>
        <source>Salvage</source>
        <translation>कबाड़ में बेचें</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to sell. Locked parts are safe.</source>
        <translation>जो पार्ट्स बेचने हैं, उन पर नीचे टैप करें। लॉक किए पार्ट्स सुरक्षित रहते हैं।</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>बेचें</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to use up to level this one.</source>
        <translation>इसे लेवल अप करने के लिए जिन पार्ट्स को खपाना है, उन पर नीचे टैप करें।</translation>
    </message>
    <message>
        <source>Fuse</source>
        <translation>फ़्यूज़</translation>
    </message>
    <message>
        <source>Core needed</source>
        <translation>कोर चाहिए</translation>
    </message>
    <message>
        <source>Fit a core first. Every other part is mounted on it.</source>
        <translation>पहले कोर लगाएँ। बाकी हर पार्ट उसी पर लगता है।</translation>
    </message>
    <message>
        <source>Arms needed</source>
        <translation>बाँहें चाहिए</translation>
    </message>
    <message>
        <source>Fit arms first. They carry the weapons.</source>
        <translation>पहले बाँहें लगाएँ। हथियार वही उठाती हैं।</translation>
    </message>
    <message>
        <source>Head needed</source>
        <translation>सिर चाहिए</translation>
    </message>
    <message>
        <source>Fit a head first. It holds the chips.</source>
        <translation>पहले सिर लगाएँ। चिप्स उसी में लगते हैं।</translation>
    </message>
    <message>
        <source>Wrong mount</source>
        <translation>गलत जगह</translation>
    </message>
    <message>
        <source>This weapon does not fit there.</source>
        <translation>यह हथियार वहाँ फ़िट नहीं होता।</translation>
    </message>
    <message>
        <source>Not enough energy</source>
        <translation>एनर्जी कम है</translation>
    </message>
    <message>
        <source>The core cannot power this part. Take something off, or fit a stronger core.</source>
        <translation>कोर इस पार्ट को ताकत नहीं दे सकता। कुछ हटाएँ, या ज़्यादा ताकतवर कोर लगाएँ।</translation>
    </message>
    <message>
        <source>Remove the core?</source>
        <translation>कोर हटाएँ?</translation>
    </message>
    <message>
        <source>Every part comes off the robot and goes back to your inventory.</source>
        <translation>हर पार्ट रोबोट से उतरकर आपकी इन्वेंटरी में वापस चला जाएगा।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Fuse your spares</source>
        <translation>फ़ालतू पार्ट्स फ़्यूज़ करें</translation>
    </message>
    <message>
        <source>Tap a part, then drag a spare onto its panel to level it up. The spare is used up.</source>
        <translation>किसी पार्ट पर टैप करें, फिर उसे लेवल अप करने के लिए कोई फ़ालतू पार्ट उसके पैनल पर खींचें। फ़ालतू पार्ट खप जाता है।</translation>
    </message>
    <message>
        <source>Not enough coins</source>
        <translation>सिक्के कम हैं</translation>
    </message>
    <message>
        <source>You are short of coins for this fuse. Pay in gems instead?</source>
        <translation>इस फ़्यूज़ के लिए सिक्के कम हैं। जेम्स से भुगतान करें?</translation>
    </message>
</context>
<context>
    <name>GemPack</name>
    <message>
        <source>Buy</source>
        <translation>खरीदें</translation>
    </message>
</context>
<context>
    <name>GlobalBoardScreen</name>
    <message>
        <source>Global ranking</source>
        <translation>ग्लोबल रैंकिंग</translation>
    </message>
    <message>
        <source>Best of the season</source>
        <translation>सीज़न के बेस्ट</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>सीज़न खत्म होगा</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>आपके पॉइंट्स</translation>
    </message>
    <message>
        <source>Beat players above you for more points</source>
        <translation>ज़्यादा पॉइंट्स के लिए ऊपर वाले प्लेयर्स को हराएँ</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>चुनौती दे रहे हैं</translation>
    </message>
    <message>
        <source>A win pays</source>
        <translation>जीत पर मिलेगा</translation>
    </message>
    <message>
        <source>No robots</source>
        <translation>कोई रोबोट नहीं</translation>
    </message>
    <message>
        <source>This player&apos;s robots could not be loaded. Try another player.</source>
        <translation>इस प्लेयर के रोबोट लोड नहीं हो पाए। किसी और प्लेयर को चुनें।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ओके</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>सीज़न खत्म</translation>
    </message>
    <message>
        <source>You finished</source>
        <translation>आपका स्थान रहा</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>लें</translation>
    </message>
</context>
<context>
    <name>ItemGainedUIScreen</name>
    <message>
        <source>Tap to open</source>
        <translation>खोलने के लिए टैप करें</translation>
    </message>
    <message>
        <source>Tap to continue</source>
        <translation>आगे बढ़ने के लिए टैप करें</translation>
    </message>
    <message>
        <source>Collect all</source>
        <translation>सब लें</translation>
    </message>
    <message>
        <source>You got</source>
        <translation>आपको मिला</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>लें</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>जेम</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>सिक्के</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
</context>
<context>
    <name>LinkNotice</name>
    <message>
        <source>OK</source>
        <translation>ओके</translation>
    </message>
    <message>
        <source>Nothing here can write the mail. Write to this address:</source>
        <translation>यहाँ से मेल नहीं लिखा जा सकता। इस पते पर लिखें:</translation>
    </message>
    <message>
        <source>Nothing here can open the page. Its address is:</source>
        <translation>यहाँ से पेज नहीं खुल सकता। उसका पता है:</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>%1th</source>
        <translation>%1वाँ</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>पहला</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1वाँ</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1वाँ</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1वाँ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>कोर नहीं</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>वर्ज़न %1</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Drag here</source>
        <translation>यहाँ खींचें</translation>
    </message>
    <message>
        <source>Unlock: %1h</source>
        <translation>अनलॉक: %1घं</translation>
    </message>
    <message>
        <source>%1h %2m %3s</source>
        <translation>%1घं %2मि %3से</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>ईमेल पता सही नहीं है</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>लें</translation>
    </message>
    <message>
        <source>%1d %2h %3m %4s</source>
        <translation>%1दि %2घं %3मि %4से</translation>
    </message>
    <message>
        <source>You are promoted to Tier %1</source>
        <translation>आप टियर %1 में प्रमोट हुए</translation>
    </message>
    <message>
        <source>You didn&apos;t get promoted this time</source>
        <translation>इस बार प्रमोशन नहीं मिला</translation>
    </message>
    <message>
        <source>%1 Defeated</source>
        <translation>%1 ढेर!</translation>
    </message>
    <message>
        <source>%1 DEFEND</source>
        <translation>%1 बचाव</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>रैंक %1</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>आपकी टीम</translation>
    </message>
    <message>
        <source>Player entered the room: %1</source>
        <translation>कमरे में एक पायलट आया: %1</translation>
    </message>
</context>
<context>
    <name>MailingListScreen</name>
    <message>
        <source>Newsletter</source>
        <translation>न्यूज़लेटर</translation>
    </message>
    <message>
        <source>Sign up for news of the game, and get 500 gems once you have confirmed your address.</source>
        <translation>गेम की खबरों के लिए साइन अप करें, और पता कन्फ़र्म करते ही 500 जेम्स पाएँ।</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>साइन अप</translation>
    </message>
    <message>
        <source>Thank you! Confirm the mail that we have sent you, and your gems will come.</source>
        <translation>शुक्रिया! हमारा भेजा मेल कन्फ़र्म करें, और आपके जेम्स आ जाएँगे।</translation>
    </message>
    <message>
        <source>How to claim</source>
        <translation>कैसे पाएँ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ओके</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Tier</source>
        <translation>टियर</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>इवेंट</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>शॉप</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>मेन लीग</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>अंडरग्राउंड</translation>
    </message>
    <message>
        <source>Back to the surface</source>
        <translation>वापस ऊपर</translation>
    </message>
    <message>
        <source>No rules down here</source>
        <translation>यहाँ नीचे कोई नियम नहीं</translation>
    </message>
    <message>
        <source>Pilot skills</source>
        <translation>पायलट स्किल्स</translation>
    </message>
    <message>
        <source>Spend your skill points</source>
        <translation>अपने स्किल पॉइंट्स लगाएँ</translation>
    </message>
    <message>
        <source>Testing ground</source>
        <translation>टेस्टिंग ग्राउंड</translation>
    </message>
    <message>
        <source>Try out your build</source>
        <translation>अपना बिल्ड आज़माएँ</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>गैराज</translation>
    </message>
    <message>
        <source>Build your robot</source>
        <translation>अपना रोबोट बनाएँ</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>लीग रैंक</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>सीज़न खत्म होगा</translation>
    </message>
    <message>
        <source>League</source>
        <translation>लीग</translation>
    </message>
    <message>
        <source>Fight for your rank</source>
        <translation>अपनी रैंक के लिए लड़ें</translation>
    </message>
    <message>
        <source>Tag team</source>
        <translation>टैग टीम</translation>
    </message>
    <message>
        <source>Two against two</source>
        <translation>दो बनाम दो</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>चैंपियनशिप</translation>
    </message>
    <message>
        <source>Climb the tiers</source>
        <translation>टियर पर चढ़ते जाएँ</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>बॉस फ़ाइट</translation>
    </message>
    <message>
        <source>A boss has called you out</source>
        <translation>एक बॉस ने आपको ललकारा है</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>टूर्नामेंट</translation>
    </message>
    <message>
        <source>How far can you get?</source>
        <translation>कितनी दूर जा पाओगे?</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>लड़ो!</translation>
    </message>
    <message>
        <source>A quick one-on-one</source>
        <translation>एक झटपट आमना-सामना</translation>
    </message>
    <message>
        <source>Boss raid</source>
        <translation>बॉस रेड</translation>
    </message>
    <message>
        <source>Three against a giant</source>
        <translation>एक दैत्य के खिलाफ़ तीन</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>Welcome, pilot</source>
        <translation>स्वागत है, पायलट</translation>
    </message>
    <message>
        <source>What name should the crowd chant?</source>
        <translation>भीड़ किस नाम के नारे लगाए?</translation>
    </message>
    <message>
        <source>Tap the pen to type one, or go on and we will make one up.</source>
        <translation>नाम लिखने के लिए पेन पर टैप करें, या आगे बढ़ें और हम एक नाम बना देंगे।</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>आगे</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>Joining room</source>
        <translation>कमरे में जा रहे हैं</translation>
    </message>
    <message>
        <source>JoinRoom</source>
        <translation>कमरे में जा रहे हैं</translation>
    </message>
    <message>
        <source>Room created</source>
        <translation>कमरा बन गया</translation>
    </message>
    <message>
        <source>Room entered, waiting for the opponent</source>
        <translation>कमरे में हैं, विरोधी का इंतज़ार</translation>
    </message>
    <message>
        <source>Room entered, fetching the robot data</source>
        <translation>कमरे में हैं, रोबोट का डेटा ला रहे हैं</translation>
    </message>
    <message>
        <source>Player entered the room, fetching the robot data</source>
        <translation>एक पायलट आया, रोबोट का डेटा ला रहे हैं</translation>
    </message>
    <message>
        <source>Cannot find user robot data, leaving room</source>
        <translation>रोबोट का डेटा नहीं मिला, कमरा छोड़ रहे हैं</translation>
    </message>
    <message>
        <source>Robot data loaded successfully. Waiting opponent to get ready</source>
        <translation>रोबोट का डेटा आ गया। विरोधी के तैयार होने का इंतज़ार</translation>
    </message>
</context>
<context>
    <name>NoAdNotice</name>
    <message>
        <source>No ad yet</source>
        <translation>अभी ऐड नहीं</translation>
    </message>
    <message>
        <source>No ad is ready to show just now. Try again in a moment.</source>
        <translation>अभी दिखाने के लिए कोई ऐड तैयार नहीं है। थोड़ी देर में फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ओके</translation>
    </message>
</context>
<context>
    <name>NoCoreScreen</name>
    <message>
        <source>No core equipped</source>
        <translation>कोई कोर नहीं लगा</translation>
    </message>
    <message>
        <source>A robot needs a core to fight. Fit one in the garage, then add limbs and weapons.</source>
        <translation>लड़ने के लिए रोबोट को कोर चाहिए। गैराज में एक लगाएँ, फिर अंग और हथियार जोड़ें।</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>To the garage</source>
        <translation>गैराज चलें</translation>
    </message>
</context>
<context>
    <name>NoCrateSlotScreen</name>
    <message>
        <source>Crate rack full</source>
        <translation>क्रेट रैक भरा है</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>आपके रैक के हर स्लॉट में क्रेट है। अगले के लिए लड़ने से पहले एक खोलें।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ओके</translation>
    </message>
</context>
<context>
    <name>NoInternetConnectionScreen</name>
    <message>
        <source>Disk full</source>
        <translation>डिस्क भरी है</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>कनेक्शन नहीं</translation>
    </message>
    <message>
        <source>The disk is full, so the game cannot save. Free some space on it and try again.</source>
        <translation>डिस्क भरी है, इसलिए गेम सेव नहीं हो सकता। थोड़ी जगह खाली करें और फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation>सर्वर तक नहीं पहुँच पा रहे। अपना कनेक्शन जाँचें और फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>फिर कोशिश</translation>
    </message>
</context>
<context>
    <name>NotEnoughGemScreen</name>
    <message>
        <source>Not enough gems</source>
        <translation>जेम्स कम हैं</translation>
    </message>
    <message>
        <source>Watch a short ad for 10 free gems, or get more in the shop.</source>
        <translation>10 फ़्री जेम्स के लिए छोटा-सा ऐड देखें, या शॉप से और लें।</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Watch ad: +10</source>
        <translation>ऐड देखें: +10</translation>
    </message>
    <message>
        <source>Get gems</source>
        <translation>जेम्स लें</translation>
    </message>
    <message>
        <source>Gems received</source>
        <translation>जेम्स मिल गए</translation>
    </message>
    <message>
        <source>Thank you for signing up to our newsletter!</source>
        <translation>हमारे न्यूज़लेटर के लिए साइन अप करने का शुक्रिया!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>लें</translation>
    </message>
</context>
<context>
    <name>NotEnoughMoneyScreen</name>
    <message>
        <source>Not enough coins</source>
        <translation>सिक्के कम हैं</translation>
    </message>
    <message>
        <source>Win fights and open crates to earn more coins.</source>
        <translation>ज़्यादा सिक्के कमाने के लिए फ़ाइट जीतें और क्रेट खोलें।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ओके</translation>
    </message>
</context>
<context>
    <name>NotificationRow</name>
    <message>
        <source>Dismiss</source>
        <translation>हटाएँ</translation>
    </message>
</context>
<context>
    <name>NotificationViewer</name>
    <message>
        <source>Notifications</source>
        <translation>नोटिफ़िकेशन</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>कोई नोटिफ़िकेशन नहीं</translation>
    </message>
</context>
<context>
    <name>OfferScreens</name>
    <message>
        <source>Instant crates, half price</source>
        <translation>इंस्टेंट क्रेट, आधे दाम</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, for good.</source>
        <translation>हर क्रेट जीतते ही खोलें, हमेशा के लिए।</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>खरीदें</translation>
    </message>
    <message>
        <source>Gem deal</source>
        <translation>जेम डील</translation>
    </message>
    <message>
        <source>A pile of gems for less than ever.</source>
        <translation>जेम्स का ढेर, अब तक के सबसे कम दाम में।</translation>
    </message>
    <message>
        <source>Gems and a Legendary crate</source>
        <translation>जेम्स और एक लेजेंडरी क्रेट</translation>
    </message>
    <message>
        <source>Gems to spend and a Legendary crate to open at once.</source>
        <translation>खर्च करने को जेम्स और तुरंत खुलने वाला एक लेजेंडरी क्रेट।</translation>
    </message>
    <message>
        <source>Starter bundle</source>
        <translation>स्टार्टर बंडल</translation>
    </message>
    <message>
        <source>Instant crates for good, and a Legendary crate to open now.</source>
        <translation>हमेशा के लिए इंस्टेंट क्रेट, और अभी खोलने को एक लेजेंडरी क्रेट।</translation>
    </message>
    <message>
        <source>Mountain of gems</source>
        <translation>जेम्स का पहाड़</translation>
    </message>
    <message>
        <source>Ten thousand gems and a Legendary crate, at a price you won&apos;t see again.</source>
        <translation>दस हज़ार जेम्स और एक लेजेंडरी क्रेट, ऐसे दाम पर जो फिर नहीं मिलेगा।</translation>
    </message>
    <message>
        <source>Try instant crates</source>
        <translation>इंस्टेंट क्रेट आज़माएँ</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, free for one hour.</source>
        <translation>हर क्रेट जीतते ही खोलें, एक घंटे तक फ़्री।</translation>
    </message>
    <message>
        <source>Try it free</source>
        <translation>फ़्री आज़माएँ</translation>
    </message>
    <message>
        <source>A free Legendary crate</source>
        <translation>एक फ़्री लेजेंडरी क्रेट</translation>
    </message>
    <message>
        <source>Watch a short video and open a Legendary crate.</source>
        <translation>छोटा-सा वीडियो देखें और एक लेजेंडरी क्रेट खोलें।</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>देखें</translation>
    </message>
    <message>
        <source>Need a hand?</source>
        <translation>मदद चाहिए?</translation>
    </message>
    <message>
        <source>Join our community chat and get help from other players and from us.</source>
        <translation>हमारी कम्युनिटी चैट से जुड़ें और दूसरे प्लेयर्स से और हमसे मदद पाएँ।</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>जुड़ें</translation>
    </message>
</context>
<context>
    <name>OnlineArena</name>
    <message>
        <source>Ready</source>
        <translation>तैयार</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>जीत</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>हार</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>रीमैच</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>मेन्यू पर वापस</translation>
    </message>
</context>
<context>
    <name>PartInfoScreen</name>
    <message>
        <source>Neutral: it has no element.</source>
        <translation>न्यूट्रल: इसका कोई तत्व नहीं।</translation>
    </message>
    <message>
        <source>Frost: its hits can chill an opponent and slow it down.</source>
        <translation>फ़्रॉस्ट: इसके वार विरोधी को जमाकर धीमा कर सकते हैं।</translation>
    </message>
    <message>
        <source>Burn: its hits can set an opponent alight for damage over time.</source>
        <translation>बर्न: इसके वार विरोधी में आग लगाकर लगातार डैमेज दे सकते हैं।</translation>
    </message>
    <message>
        <source>Shock: its hits can stun an opponent for a moment.</source>
        <translation>शॉक: इसके वार विरोधी को पल भर के लिए सुन्न कर सकते हैं।</translation>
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
        <translation>अटैक</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>शील्ड</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>एनर्जी</translation>
    </message>
    <message>
        <source>Chip slots</source>
        <translation>चिप स्लॉट</translation>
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
        <translation>खाली</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>Lv</translation>
    </message>
    <message>
        <source>New</source>
        <translation>नया</translation>
    </message>
</context>
<context>
    <name>PartUnlockedScreen</name>
    <message>
        <source>Part unlocked!</source>
        <translation>पार्ट अनलॉक!</translation>
    </message>
    <message>
        <source>You can now find it in crates.</source>
        <translation>अब यह आपको क्रेट में मिल सकता है।</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>आगे</translation>
    </message>
</context>
<context>
    <name>PastResultScreen</name>
    <message>
        <source>Past seasons</source>
        <translation>पिछले सीज़न</translation>
    </message>
    <message>
        <source>Drag sideways for other years</source>
        <translation>दूसरे सालों के लिए बगल में खींचें</translation>
    </message>
</context>
<context>
    <name>PastResultYear</name>
    <message>
        <source>January</source>
        <translation>जनवरी</translation>
    </message>
    <message>
        <source>February</source>
        <translation>फ़रवरी</translation>
    </message>
    <message>
        <source>March</source>
        <translation>मार्च</translation>
    </message>
    <message>
        <source>April</source>
        <translation>अप्रैल</translation>
    </message>
    <message>
        <source>May</source>
        <translation>मई</translation>
    </message>
    <message>
        <source>June</source>
        <translation>जून</translation>
    </message>
    <message>
        <source>July</source>
        <translation>जुलाई</translation>
    </message>
    <message>
        <source>August</source>
        <translation>अगस्त</translation>
    </message>
    <message>
        <source>September</source>
        <translation>सितंबर</translation>
    </message>
    <message>
        <source>October</source>
        <translation>अक्टूबर</translation>
    </message>
    <message>
        <source>November</source>
        <translation>नवंबर</translation>
    </message>
    <message>
        <source>December</source>
        <translation>दिसंबर</translation>
    </message>
</context>
<context>
    <name>PermissionPrompt</name>
    <message>
        <source>Notifications</source>
        <translation>नोटिफ़िकेशन</translation>
    </message>
    <message>
        <source>Clankfray would like to send you notifications: reminders when a crate is ready or a reward waits.</source>
        <translation>Clankfray आपको नोटिफ़िकेशन भेजना चाहता है: जब कोई क्रेट तैयार हो या कोई इनाम इंतज़ार करे।</translation>
    </message>
    <message>
        <source>Don&apos;t allow</source>
        <translation>अनुमति न दें</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>अनुमति दें</translation>
    </message>
</context>
<context>
    <name>PilotSkillScreen</name>
    <message>
        <source>Pilot skills</source>
        <translation>पायलट स्किल्स</translation>
    </message>
    <message>
        <source>Unlocks at mastery 5</source>
        <translation>मास्टरी 5 पर अनलॉक</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>स्किल पॉइंट्स</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>कीमत</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>टॉप लेवल</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>अपग्रेड</translation>
    </message>
    <message>
        <source>Reset skills</source>
        <translation>स्किल्स रीसेट</translation>
    </message>
    <message>
        <source>Take back every skill point you have spent?</source>
        <translation>जितने स्किल पॉइंट्स लगाए हैं, सब वापस लें?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>PlayerRenameUI</name>
    <message>
        <source>No name yet</source>
        <translation>अभी कोई नाम नहीं</translation>
    </message>
</context>
<context>
    <name>QuickFightEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>जीत</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>हार</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>हर तीसरी जीत पर एक क्रेट</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>जीत की स्ट्रीक</translation>
    </message>
    <message>
        <source>Your win streak is over</source>
        <translation>आपकी जीत की स्ट्रीक टूट गई</translation>
    </message>
    <message>
        <source>New crate!</source>
        <translation>नया क्रेट!</translation>
    </message>
    <message>
        <source>Fight again</source>
        <translation>फिर लड़ें</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>मेन मेन्यू</translation>
    </message>
    <message>
        <source>Not enough gold for another fight</source>
        <translation>अगली फ़ाइट के लिए सिक्के कम हैं</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Crate rack full</source>
        <translation>क्रेट रैक भरा है</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>आपके रैक के हर स्लॉट में क्रेट है। अगले के लिए लड़ने से पहले एक खोलें।</translation>
    </message>
</context>
<context>
    <name>QuitScreen</name>
    <message>
        <source>Quit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Leave the game? Your progress is saved.</source>
        <translation>गेम छोड़ें? आपकी प्रगति सेव है।</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>खेलते रहें</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>आपका क्लाउड सेव लोड हो रहा है</translation>
    </message>
</context>
<context>
    <name>RankingRow</name>
    <message>
        <source>Fight</source>
        <translation>लड़ें</translation>
    </message>
</context>
<context>
    <name>RateScreen</name>
    <message>
        <source>Rate the game</source>
        <translation>गेम को रेट करें</translation>
    </message>
    <message>
        <source>Are you enjoying the fights?</source>
        <translation>फ़ाइट में मज़ा आ रहा है?</translation>
    </message>
    <message>
        <source>Not really</source>
        <translation>खास नहीं</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>हाँ!</translation>
    </message>
    <message>
        <source>Then tell the world! Rate us in the store and get gems as thanks.</source>
        <translation>तो दुनिया को बताइए! स्टोर में हमें रेट करें और शुक्रिया के तौर पर जेम्स पाएँ।</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>रेट करें</translation>
    </message>
    <message>
        <source>Sorry to hear that. Tell us what we could do better, and we will read every word.</source>
        <translation>यह सुनकर अफ़सोस हुआ। बताइए हम क्या बेहतर कर सकते हैं, हम हर शब्द पढ़ेंगे।</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>हमें लिखें</translation>
    </message>
</context>
<context>
    <name>RecordAudioScreen</name>
    <message>
        <source>Voice clip</source>
        <translation>वॉइस क्लिप</translation>
    </message>
    <message>
        <source>Your voice clip is ready.</source>
        <translation>आपकी वॉइस क्लिप तैयार है।</translation>
    </message>
    <message>
        <source>You have no voice clip yet.</source>
        <translation>आपकी अभी कोई वॉइस क्लिप नहीं है।</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>रिकॉर्ड</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>तैयार हो जाइए...</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Recording finished</source>
        <translation>रिकॉर्डिंग पूरी</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>सुनें</translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Victory</source>
        <translation>जीत</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>हार</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>आगे</translation>
    </message>
</context>
<context>
    <name>RobotRenameUI</name>
    <message>
        <source>Name your robot</source>
        <translation>अपने रोबोट को नाम दें</translation>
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
        <translation>अटैक</translation>
    </message>
    <message>
        <source>Energy left</source>
        <translation>बची एनर्जी</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>वज़न</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>स्पीड</translation>
    </message>
</context>
<context>
    <name>SelectionPanel</name>
    <message>
        <source>Select all</source>
        <translation>सब चुनें</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>सब हटाएँ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>SeriesEndScreen</name>
    <message>
        <source>Series over</source>
        <translation>सीरीज़ खत्म</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>जीत</translation>
    </message>
    <message>
        <source>Streak bonus</source>
        <translation>स्ट्रीक बोनस</translation>
    </message>
    <message>
        <source>Round total</source>
        <translation>राउंड का कुल</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>लें</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>तुरंत प्रमोशन!</translation>
    </message>
    <message>
        <source>You beat every rival of the round. Collect your promotion in the championship.</source>
        <translation>आपने राउंड के हर विरोधी को हरा दिया। चैंपियनशिप में अपना प्रमोशन लें।</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>आगे</translation>
    </message>
</context>
<context>
    <name>ServerTextScreen</name>
    <message>
        <source>OK</source>
        <translation>ओके</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>संदेश</translation>
    </message>
</context>
<context>
    <name>Setting_UI</name>
    <message>
        <source>Show account code</source>
        <translation>अकाउंट कोड दिखाएँ</translation>
    </message>
    <message>
        <source>Get an account code</source>
        <translation>अकाउंट कोड लें</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Sound and look</source>
        <translation>आवाज़ और लुक</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>म्यूज़िक</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>साउंड इफ़ेक्ट्स</translation>
    </message>
    <message>
        <source>Bright lights</source>
        <translation>तेज़ रोशनी</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>नोटिफ़िकेशन</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Fights</source>
        <translation>फ़ाइट</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>ऑटोमैटिक</translation>
    </message>
    <message>
        <source>Your robot walks and attacks by itself. You boost.</source>
        <translation>आपका रोबोट खुद चलता और वार करता है। बूस्ट आप देते हैं।</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>मैनुअल</translation>
    </message>
    <message>
        <source>You move it, and you choose when to attack.</source>
        <translation>आप उसे चलाते हैं, और आप तय करते हैं कि वार कब करना है।</translation>
    </message>
    <message>
        <source>Auto fight</source>
        <translation>ऑटो फ़ाइट</translation>
    </message>
    <message>
        <source>It even boosts by itself.</source>
        <translation>बूस्ट भी यह खुद करता है।</translation>
    </message>
    <message>
        <source>Show the fight display</source>
        <translation>फ़ाइट डिस्प्ले दिखाएँ</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>अकाउंट</translation>
    </message>
    <message>
        <source>Save to the cloud</source>
        <translation>क्लाउड में सेव करें</translation>
    </message>
    <message>
        <source>Load cloud save</source>
        <translation>क्लाउड सेव लोड करें</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>लिंक</translation>
    </message>
    <message>
        <source>Restore purchases</source>
        <translation>खरीदारी वापस लाएँ</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>गेम रीसेट करें</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>अकाउंट डिलीट करें</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Secret part</source>
        <translation>सीक्रेट पार्ट</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>खरीदें</translation>
    </message>
    <message>
        <source>Licensed robot: 9 parts and 100,000 coins</source>
        <translation>लाइसेंस्ड रोबोट: 9 पार्ट्स और 100,000 सिक्के</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>शॉप</translation>
    </message>
    <message>
        <source>Black market</source>
        <translation>ब्लैक मार्केट</translation>
    </message>
    <message>
        <source>Special offer</source>
        <translation>स्पेशल ऑफ़र</translation>
    </message>
    <message>
        <source>Crates</source>
        <translation>क्रेट</translation>
    </message>
    <message>
        <source>Free crate</source>
        <translation>फ़्री क्रेट</translation>
    </message>
    <message>
        <source>A gift from the workshop</source>
        <translation>वर्कशॉप से एक तोहफ़ा</translation>
    </message>
    <message>
        <source>Watch an ad to make it a Super crate</source>
        <translation>ऐड देखकर इसे सुपर क्रेट बनाएँ</translation>
    </message>
    <message>
        <source>Giant crate</source>
        <translation>जाइंट क्रेट</translation>
    </message>
    <message>
        <source>Many parts at once</source>
        <translation>एक साथ ढेर सारे पार्ट्स</translation>
    </message>
    <message>
        <source>Super giant crate</source>
        <translation>सुपर जाइंट क्रेट</translation>
    </message>
    <message>
        <source>Many better parts</source>
        <translation>ढेर सारे बेहतर पार्ट्स</translation>
    </message>
    <message>
        <source>Weapon crate</source>
        <translation>हथियार क्रेट</translation>
    </message>
    <message>
        <source>Weapons only</source>
        <translation>सिर्फ़ हथियार</translation>
    </message>
    <message>
        <source>Chip crate</source>
        <translation>चिप क्रेट</translation>
    </message>
    <message>
        <source>Chips only</source>
        <translation>सिर्फ़ चिप्स</translation>
    </message>
    <message>
        <source>Coins and powers</source>
        <translation>सिक्के और पावर्स</translation>
    </message>
    <message>
        <source>A million coins</source>
        <translation>दस लाख सिक्के</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>इंस्टेंट क्रेट</translation>
    </message>
    <message>
        <source>Every crate opens at once, for good</source>
        <translation>हर क्रेट तुरंत खुले, हमेशा के लिए</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>अब ऐड नहीं</translation>
    </message>
    <message>
        <source>For good</source>
        <translation>हमेशा के लिए</translation>
    </message>
    <message>
        <source>Licensed robots</source>
        <translation>लाइसेंस्ड रोबोट</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>जेम्स</translation>
    </message>
    <message>
        <source>Many underground parts</source>
        <translation>ढेर सारे अंडरग्राउंड पार्ट्स</translation>
    </message>
    <message>
        <source>Many better underground parts</source>
        <translation>ढेर सारे बेहतर अंडरग्राउंड पार्ट्स</translation>
    </message>
    <message>
        <source>Secret vendor</source>
        <translation>सीक्रेट व्यापारी</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>पावर्स</translation>
    </message>
    <message>
        <source>A giant crate full of parts, opened at once.</source>
        <translation>पार्ट्स से भरा एक जाइंट क्रेट, तुरंत खुलेगा।</translation>
    </message>
    <message>
        <source>A super giant crate full of better parts, opened at once.</source>
        <translation>बेहतर पार्ट्स से भरा एक सुपर जाइंट क्रेट, तुरंत खुलेगा।</translation>
    </message>
    <message>
        <source>A crate of weapons, opened at once.</source>
        <translation>हथियारों का एक क्रेट, तुरंत खुलेगा।</translation>
    </message>
    <message>
        <source>A crate of chips, opened at once.</source>
        <translation>चिप्स का एक क्रेट, तुरंत खुलेगा।</translation>
    </message>
    <message>
        <source>Every crate you win opens at once, for good. No more waiting.</source>
        <translation>आपका जीता हर क्रेट तुरंत खुलेगा, हमेशा के लिए। अब इंतज़ार नहीं।</translation>
    </message>
    <message>
        <source>1,000,000 coins for your purse.</source>
        <translation>आपकी जेब के लिए 1,000,000 सिक्के।</translation>
    </message>
    <message>
        <source>No more ads between fights, for good.</source>
        <translation>फ़ाइट के बीच अब कोई ऐड नहीं, हमेशा के लिए।</translation>
    </message>
    <message>
        <source>A giant crate of underground parts, opened at once.</source>
        <translation>अंडरग्राउंड पार्ट्स का एक जाइंट क्रेट, तुरंत खुलेगा।</translation>
    </message>
    <message>
        <source>A super giant crate of better underground parts, opened at once.</source>
        <translation>बेहतर अंडरग्राउंड पार्ट्स का एक सुपर जाइंट क्रेट, तुरंत खुलेगा।</translation>
    </message>
    <message>
        <source>New parts come when the clock runs out.</source>
        <translation>घड़ी रुकते ही नए पार्ट्स आएँगे।</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>A licensed robot of the underground: all 9 of its parts, and 100,000 coins.</source>
        <translation>अंडरग्राउंड का एक लाइसेंस्ड रोबोट: इसके सभी 9 पार्ट्स, और 100,000 सिक्के।</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>और जानें</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Watch an ad and the free crate becomes a Super crate.</source>
        <translation>ऐड देखें और फ़्री क्रेट सुपर क्रेट बन जाएगा।</translation>
    </message>
    <message>
        <source>Take the normal crate</source>
        <translation>नॉर्मल क्रेट लें</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>ऐड देखें</translation>
    </message>
    <message>
        <source>Every crate now opens at once.</source>
        <translation>अब हर क्रेट तुरंत खुलता है।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ओके</translation>
    </message>
    <message>
        <source>Your free trial of instant crates is over. Keep them for good?</source>
        <translation>इंस्टेंट क्रेट का आपका फ़्री ट्रायल खत्म हुआ। इन्हें हमेशा के लिए रखें?</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>नहीं, शुक्रिया</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>रखें</translation>
    </message>
</context>
<context>
    <name>ShopConfirm</name>
    <message>
        <source>Buy</source>
        <translation>खरीदें</translation>
    </message>
</context>
<context>
    <name>Shop_UI</name>
    <message>
        <source>Bought</source>
        <translation>खरीदा</translation>
    </message>
</context>
<context>
    <name>SkillButton</name>
    <message>
        <source>Mastery %1</source>
        <translation>मास्टरी %1</translation>
    </message>
</context>
<context>
    <name>StartPlayerNameScreen</name>
    <message>
        <source>That is not an account code. It has six groups of four characters.</source>
        <translation>यह अकाउंट कोड नहीं है। इसमें चार-चार अक्षरों के छह समूह होते हैं।</translation>
    </message>
    <message>
        <source>The server cannot be reached. Try again in a moment.</source>
        <translation>सर्वर तक नहीं पहुँच पा रहे। थोड़ी देर में फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>No account has that code.</source>
        <translation>इस कोड का कोई अकाउंट नहीं है।</translation>
    </message>
    <message>
        <source>Account code</source>
        <translation>अकाउंट कोड</translation>
    </message>
</context>
<context>
    <name>StoreSheet</name>
    <message>
        <source>Simulated store: no money is charged</source>
        <translation>नकली स्टोर: कोई पैसा नहीं कटता</translation>
    </message>
    <message>
        <source>Try: payment declined</source>
        <translation>आज़माएँ: पेमेंट नामंज़ूर</translation>
    </message>
    <message>
        <source>Try: waits for approval</source>
        <translation>आज़माएँ: मंज़ूरी का इंतज़ार</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>खरीदें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ओके</translation>
    </message>
</context>
<context>
    <name>Story</name>
    <message>
        <source>Before_Boss0_D0</source>
        <extracomment>Heads up, pilot. A ronin has been cutting through the lower tiers, and he just asked for you by name.</extracomment>
        <translation>सावधान, पायलट। एक रोनिन निचले टियर्स को चीरता आ रहा है, और उसने अभी-अभी तुम्हारा नाम लेकर तुम्हें बुलाया है।</translation>
    </message>
    <message>
        <source>Before_Boss0_D1</source>
        <extracomment>They call me Old Sable. Your robot has a good stance. Let us see whether it has a spine.</extracomment>
        <translation>लोग मुझे Old Sable कहते हैं। तुम्हारे रोबोट का पैंतरा अच्छा है। देखते हैं उसमें रीढ़ भी है या नहीं।</translation>
    </message>
    <message>
        <source>After_Boss0_D0</source>
        <extracomment>Ronin challenges you!</extracomment>
        <translation>Ronin तुम्हें ललकारता है!</translation>
    </message>
    <message>
        <source>After_Boss0_D1</source>
        <extracomment>Hm. You parried my third cut. Nobody parries my third cut.</extracomment>
        <translation>हम्म। तुमने मेरा तीसरा वार रोक लिया। मेरा तीसरा वार कोई नहीं रोकता।</translation>
    </message>
    <message>
        <source>After_Boss0_D2</source>
        <extracomment>Told you the new shoulder joints would hold!</extracomment>
        <translation>कहा था ना, नए कंधे के जोड़ टिकेंगे!</translation>
    </message>
    <message>
        <source>After_Boss0_D3</source>
        <extracomment>Do not grin, mechanic. Your pilot won with the arms, not with the head.</extracomment>
        <translation>दाँत मत दिखाओ, मैकेनिक। तुम्हारा पायलट बाँहों से जीता, सिर से नहीं।</translation>
    </message>
    <message>
        <source>After_Boss0_D4</source>
        <extracomment>A win is a win, old man.</extracomment>
        <translation>जीत तो जीत है, बूढ़े बाबा।</translation>
    </message>
    <message>
        <source>After_Boss0_D5</source>
        <extracomment>Then take my frame as the prize. Head, core, arms and legs: they have never lost twice.</extracomment>
        <translation>तो इनाम में मेरा फ़्रेम ले लो। सिर, कोर, बाँहें और पैर: ये कभी दो बार नहीं हारे।</translation>
    </message>
    <message>
        <source>After_Boss0_D6</source>
        <extracomment>Bumblebee is waiting further up the ladder. She stings first and asks later.</extracomment>
        <translation>सीढ़ी पर आगे Bumblebee इंतज़ार कर रही है। वह पहले डंक मारती है, सवाल बाद में पूछती है।</translation>
    </message>
    <message>
        <source>After_Boss0_D7</source>
        <extracomment>Ronin parts in our garage. Go on, bolt them on and feel the difference.</extracomment>
        <translation>हमारे गैराज में Ronin के पार्ट्स! चलो, कस लो और फ़र्क महसूस करो।</translation>
    </message>
    <message>
        <source>Before_Boss1_D0</source>
        <extracomment>Something is buzzing on the radio. That is Queenie Volt, and she is not happy you passed Old Sable.</extracomment>
        <translation>रेडियो पर कुछ भनभना रहा है। वह Queenie Volt है, और वह खुश नहीं कि तुमने Old Sable को पार कर लिया।</translation>
    </message>
    <message>
        <source>Before_Boss1_D1</source>
        <extracomment>Sweetie, my hive has drilled through champions twice your size. Stand still and it stops hurting sooner.</extracomment>
        <translation>जानेमन, मेरे छत्ते ने तुमसे दोगुने बड़े चैंपियनों में छेद कर दिए हैं। चुपचाप खड़े रहो, दर्द जल्दी खत्म होगा।</translation>
    </message>
    <message>
        <source>After_Boss1_D0</source>
        <extracomment>Bumblebee challenges you!</extracomment>
        <translation>Bumblebee तुम्हें ललकारती है!</translation>
    </message>
    <message>
        <source>After_Boss1_D1</source>
        <extracomment>You dodged the drills. Nobody dodges the drills.</extracomment>
        <translation>तुम ड्रिल से बच निकले। ड्रिल से कोई नहीं बचता।</translation>
    </message>
    <message>
        <source>After_Boss1_D2</source>
        <extracomment>We practised that boost about four hundred times.</extracomment>
        <translation>वह बूस्ट हमने कोई चार सौ बार प्रैक्टिस किया था।</translation>
    </message>
    <message>
        <source>After_Boss1_D3</source>
        <extracomment>It shows. Fine, you earned the hive. Take my Bumblebee frame, it is light and it is quick.</extracomment>
        <translation>दिखता है। ठीक है, छत्ता तुम्हारा हुआ। मेरा Bumblebee फ़्रेम ले लो, हल्का भी है और फुर्तीला भी।</translation>
    </message>
    <message>
        <source>After_Boss1_D4</source>
        <extracomment>Light frame, big heart. I like it.</extracomment>
        <translation>हल्का फ़्रेम, बड़ा दिल। मुझे पसंद आया।</translation>
    </message>
    <message>
        <source>After_Boss1_D5</source>
        <extracomment>Watch the water further up. Captain Brine keeps a cold arena and a colder temper.</extracomment>
        <translation>आगे पानी से सावधान। Captain Brine का एरीना ठंडा है और मिज़ाज उससे भी ठंडा।</translation>
    </message>
    <message>
        <source>After_Boss1_D6</source>
        <extracomment>Ice weapons. Great. I will dig out the de-icer.</extracomment>
        <translation>बर्फ़ वाले हथियार। बढ़िया। मैं डी-आइसर निकालता हूँ।</translation>
    </message>
    <message>
        <source>After_Boss1_D7</source>
        <extracomment>Bring a coat, pilot. Buzz buzz.</extracomment>
        <translation>कोट ले आना, पायलट। भन भन।</translation>
    </message>
    <message>
        <source>Before_Boss2_D0</source>
        <extracomment>The arena is freezing over. Captain Brine has tracked us down.</extracomment>
        <translation>एरीना जम रहा है। Captain Brine ने हमें ढूँढ निकाला है।</translation>
    </message>
    <message>
        <source>Before_Boss2_D1</source>
        <extracomment>Ahoy, little tin. The deep swallows bigger boats than yours. Come and drown.</extracomment>
        <translation>अहोय, छोटे टिन के डिब्बे। गहराई तुमसे बड़ी नावें निगल चुकी है। आओ और डूब जाओ।</translation>
    </message>
    <message>
        <source>After_Boss2_D0</source>
        <extracomment>Orca challenges you!</extracomment>
        <translation>Orca तुम्हें ललकारता है!</translation>
    </message>
    <message>
        <source>After_Boss2_D1</source>
        <extracomment>By the tides... my hull is cracked. Well fought, pilot.</extracomment>
        <translation>लहरों की कसम... मेरा ढाँचा चटक गया। खूब लड़े, पायलट।</translation>
    </message>
    <message>
        <source>After_Boss2_D2</source>
        <extracomment>Never doubted it. Well, I doubted it a little.</extracomment>
        <translation>मुझे कभी शक नहीं था। अच्छा, थोड़ा-सा था।</translation>
    </message>
    <message>
        <source>After_Boss2_D3</source>
        <extracomment>Forty years I sailed the arenas. Few have sent me back to port.</extracomment>
        <translation>चालीस साल मैंने एरीना में लंगर डाले। बहुत कम लोग मुझे वापस बंदरगाह भेज पाए।</translation>
    </message>
    <message>
        <source>After_Boss2_D4</source>
        <extracomment>So, about that frame of yours...</extracomment>
        <translation>तो, तुम्हारे उस फ़्रेम के बारे में...</translation>
    </message>
    <message>
        <source>After_Boss2_D5</source>
        <extracomment>A deal is a deal. The Orca frame is yours: heavy plates, steady legs.</extracomment>
        <translation>सौदा तो सौदा है। Orca फ़्रेम तुम्हारा: भारी प्लेटें, मज़बूत पैर।</translation>
    </message>
    <message>
        <source>After_Boss2_D6</source>
        <extracomment>But hear me. Above the clouds flies Sunniva Ash, and her robot breathes fire.</extracomment>
        <translation>पर सुनो। बादलों के ऊपर Sunniva Ash उड़ती है, और उसका रोबोट आग उगलता है।</translation>
    </message>
    <message>
        <source>After_Boss2_D7</source>
        <extracomment>Fire, ice, what next? Lightning?</extracomment>
        <translation>आग, बर्फ़, अब आगे क्या? बिजली?</translation>
    </message>
    <message>
        <source>After_Boss2_D8</source>
        <extracomment>Aye, that too. Doctor Hush waits beyond her.</extracomment>
        <translation>हाँ, वह भी। उसके आगे Doctor Hush इंतज़ार कर रहा है।</translation>
    </message>
    <message>
        <source>After_Boss2_D9</source>
        <extracomment>Right. One boss at a time. Back to the garage, pilot.</extracomment>
        <translation>ठीक है। एक बार में एक बॉस। वापस गैराज चलो, पायलट।</translation>
    </message>
    <message>
        <source>Before_Boss3_D0</source>
        <extracomment>Look at the sky. That streak of fire is Sunniva Ash on her way down.</extracomment>
        <translation>आसमान देखो। आग की वह लकीर Sunniva Ash है, नीचे उतरती हुई।</translation>
    </message>
    <message>
        <source>Before_Boss3_D1</source>
        <extracomment>I have watched you climb, pilot. Now watch me burn the ladder behind you.</extracomment>
        <translation>मैंने तुम्हें चढ़ते देखा है, पायलट। अब मुझे तुम्हारे पीछे की सीढ़ी जलाते देखो।</translation>
    </message>
    <message>
        <source>After_Boss3_D0</source>
        <extracomment>Garuda challenges you!</extracomment>
        <translation>Garuda तुम्हें ललकारती है!</translation>
    </message>
    <message>
        <source>After_Boss3_D1</source>
        <extracomment>The flames... went out. How?</extracomment>
        <translation>लपटें... बुझ गईं। कैसे?</translation>
    </message>
    <message>
        <source>After_Boss3_D2</source>
        <extracomment>You overheated, mostly. We just kept moving.</extracomment>
        <translation>ज़्यादातर तो तुम खुद ओवरहीट हो गईं। हम बस चलते रहे।</translation>
    </message>
    <message>
        <source>After_Boss3_D3</source>
        <extracomment>Clever. Cold feet and a hot head. That is how you beat a Garuda.</extracomment>
        <translation>चालाक। ठंडे पैर और गरम दिमाग। Garuda को ऐसे ही हराते हैं।</translation>
    </message>
    <message>
        <source>After_Boss3_D4</source>
        <extracomment>So that is what the wings were called.</extracomment>
        <translation>तो उन पंखों का नाम यह था।</translation>
    </message>
    <message>
        <source>After_Boss3_D5</source>
        <extracomment>They are yours now. Take the Garuda frame and keep it flying.</extracomment>
        <translation>अब वे तुम्हारे हैं। Garuda फ़्रेम लो और इसे उड़ाते रहो।</translation>
    </message>
    <message>
        <source>After_Boss3_D6</source>
        <extracomment>Careful with those feathers in the garage, they are sharp.</extracomment>
        <translation>गैराज में उन पंखों से सावधान, वे धारदार हैं।</translation>
    </message>
    <message>
        <source>After_Boss3_D7</source>
        <extracomment>One more boss stands before the champion. Doctor Hush.</extracomment>
        <translation>चैंपियन से पहले एक और बॉस खड़ा है। Doctor Hush।</translation>
    </message>
    <message>
        <source>After_Boss3_D8</source>
        <extracomment>Never met anyone who fought him and could tell about it.</extracomment>
        <translation>आज तक ऐसा कोई नहीं मिला जो उससे लड़ा हो और किस्सा सुनाने बचा हो।</translation>
    </message>
    <message>
        <source>After_Boss3_D9</source>
        <extracomment>He listens. He learns your moves before you make them.</extracomment>
        <translation>वह सुनता है। तुम्हारी चालें तुम्हारे चलने से पहले सीख लेता है।</translation>
    </message>
    <message>
        <source>After_Boss3_D10</source>
        <extracomment>Then we will make moves we have never made before.</extracomment>
        <translation>तो हम वो चालें चलेंगे जो पहले कभी नहीं चलीं।</translation>
    </message>
    <message>
        <source>After_Boss3_D11</source>
        <extracomment>Good luck, pilot. Truly.</extracomment>
        <translation>गुड लक, पायलट। सच में।</translation>
    </message>
    <message>
        <source>Before_Boss4_D0</source>
        <extracomment>The lights are flickering. That is Doctor Hush. He drains the arena&apos;s power before a fight.</extracomment>
        <translation>बत्तियाँ टिमटिमा रही हैं। यह Doctor Hush है। वह फ़ाइट से पहले एरीना की पावर चूस लेता है।</translation>
    </message>
    <message>
        <source>Before_Boss4_D1</source>
        <extracomment>Shh. Listen. That rattle is your robot&apos;s heart. I will stop it.</extracomment>
        <translation>श्श्श। सुनो। वह खड़खड़ाहट तुम्हारे रोबोट का दिल है। मैं उसे रोक दूँगा।</translation>
    </message>
    <message>
        <source>After_Boss4_D0</source>
        <extracomment>Viper challenges you!</extracomment>
        <translation>Viper तुम्हें ललकारता है!</translation>
    </message>
    <message>
        <source>After_Boss4_D1</source>
        <extracomment>Impossible. My numbers... did not add up.</extracomment>
        <translation>नामुमकिन। मेरे हिसाब... गलत निकले।</translation>
    </message>
    <message>
        <source>After_Boss4_D2</source>
        <extracomment>Our pilot does not do numbers. Our pilot does punches.</extracomment>
        <translation>हमारा पायलट हिसाब नहीं लगाता। हमारा पायलट मुक्के लगाता है।</translation>
    </message>
    <message>
        <source>After_Boss4_D3</source>
        <extracomment>Take the Viper frame, then. It coils, it strikes, it never tires.</extracomment>
        <translation>तो Viper फ़्रेम ले लो। यह कुंडली मारता है, डसता है, कभी थकता नहीं।</translation>
    </message>
    <message>
        <source>After_Boss4_D4</source>
        <extracomment>Next stop: the top of the ladder. The champion is waiting.</extracomment>
        <translation>अगला पड़ाव: सीढ़ी की चोटी। चैंपियन इंतज़ार कर रहा है।</translation>
    </message>
    <message>
        <source>Before_Boss5_D0</source>
        <extracomment>This is it, pilot. The last tier. The Regent has ruled this arena longer than I have fixed robots.</extracomment>
        <translation>यही है, पायलट। आखिरी टियर। Regent इस एरीना पर तब से राज कर रहा है, जब से मैं रोबोट ठीक कर रहा हूँ, उससे भी ज़्यादा।</translation>
    </message>
    <message>
        <source>Before_Boss5_D1</source>
        <extracomment>So, the one who beat my five guards. You are brave, or you cannot count.</extracomment>
        <translation>तो, तुम वो हो जिसने मेरे पाँच पहरेदारों को हराया। या तो तुम बहादुर हो, या गिनती नहीं आती।</translation>
    </message>
    <message>
        <source>Before_Boss5_D2</source>
        <extracomment>We can count. Five down, one to go.</extracomment>
        <translation>गिनती आती है। पाँच गए, एक बाकी।</translation>
    </message>
    <message>
        <source>Before_Boss5_D3</source>
        <extracomment>My Bronze Oath has never knelt. It will not start for a garage crew.</extracomment>
        <translation>मेरा Bronze Oath कभी नहीं झुका। किसी गैराज वाली टोली के आगे झुकना शुरू नहीं करेगा।</translation>
    </message>
    <message>
        <source>Before_Boss5_D4</source>
        <extracomment>Give it everything, pilot. Everything we built is in that robot.</extracomment>
        <translation>सब कुछ झोंक दो, पायलट। हमने जो कुछ बनाया, सब उस रोबोट में है।</translation>
    </message>
    <message>
        <source>After_Boss5_D0</source>
        <extracomment>The Regent challenges you!</extracomment>
        <translation>Regent तुम्हें ललकारता है!</translation>
    </message>
    <message>
        <source>After_Boss5_D1</source>
        <extracomment>It... knelt. My Bronze Oath knelt.</extracomment>
        <translation>यह... झुक गया। मेरा Bronze Oath झुक गया।</translation>
    </message>
    <message>
        <source>After_Boss5_D2</source>
        <extracomment>We did it! Pilot, we did it!</extracomment>
        <translation>हमने कर दिखाया! पायलट, हमने कर दिखाया!</translation>
    </message>
    <message>
        <source>After_Boss5_D3</source>
        <extracomment>Rise, champion. The crown of the arena is yours.</extracomment>
        <translation>उठो, चैंपियन। एरीना का ताज तुम्हारा है।</translation>
    </message>
    <message>
        <source>After_Boss5_D4</source>
        <extracomment>I am going to frame this moment. Next to the first bolt we ever fitted.</extracomment>
        <translation>मैं इस पल को फ़्रेम में जड़वाऊँगा। हमारे लगाए पहले बोल्ट के बगल में।</translation>
    </message>
    <message>
        <source>After_Boss5_D5</source>
        <extracomment>Know this: a champion is hunted by every pilot who climbs.</extracomment>
        <translation>यह जान लो: ऊपर चढ़ने वाला हर पायलट चैंपियन का शिकार करता है।</translation>
    </message>
    <message>
        <source>After_Boss5_D6</source>
        <extracomment>Let them climb. We will be waiting.</extracomment>
        <translation>चढ़ने दो उन्हें। हम इंतज़ार करेंगे।</translation>
    </message>
    <message>
        <source>After_Boss5_D7</source>
        <extracomment>Then start again, champion, and climb once more. The arena remembers those who do.</extracomment>
        <translation>तो फिर से शुरू करो, चैंपियन, और एक बार और चढ़ो। एरीना ऐसे लोगों को याद रखता है।</translation>
    </message>
    <message>
        <source>Intro_D0</source>
        <extracomment>The champion of the arena. It still sounds strange, does it not?</extracomment>
        <translation>एरीना का चैंपियन। अब भी अजीब लगता है, है ना?</translation>
    </message>
    <message>
        <source>Intro_D1</source>
        <extracomment>The league wants you back on the ladder, to prove it was no fluke.</extracomment>
        <translation>लीग चाहती है कि तुम फिर सीढ़ी पर उतरो, ये साबित करने को कि वह तुक्का नहीं था।</translation>
    </message>
    <message>
        <source>Intro_D2</source>
        <extracomment>Start from the first tier again and the bosses will come back stronger.</extracomment>
        <translation>पहले टियर से फिर शुरू करो और बॉस और भी ताकतवर होकर लौटेंगे।</translation>
    </message>
    <message>
        <source>Intro_D3</source>
        <extracomment>Every time you climb, you bring more mastery with you.</extracomment>
        <translation>हर बार चढ़ने पर तुम अपने साथ और मास्टरी लाते हो।</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D0</source>
        <extracomment>Did you see the board? Your name is at the top, in bronze.</extracomment>
        <translation>बोर्ड देखा? तुम्हारा नाम सबसे ऊपर है, कांसे में।</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D1</source>
        <extracomment>Enjoy it. Crowns rust when they sit still.</extracomment>
        <translation>मज़े करो। ताज एक जगह पड़े-पड़े ज़ंग खा जाते हैं।</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D2</source>
        <extracomment>Was that the Regent? Is he following us?</extracomment>
        <translation>वो Regent था? क्या वह हमारा पीछा कर रहा है?</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D3</source>
        <extracomment>I will be watching the next climb, champion.</extracomment>
        <translation>अगली चढ़ाई पर मेरी नज़र रहेगी, चैंपियन।</translation>
    </message>
    <message>
        <source>BotAnnounce_D0</source>
        <extracomment>News from the league: new challengers are building robots as we speak.</extracomment>
        <translation>लीग से खबर: नए चैलेंजर इसी वक़्त रोबोट बना रहे हैं।</translation>
    </message>
    <message>
        <source>BotAnnounce_D1</source>
        <extracomment>Keep the garage busy, pilot. The arena never sleeps.</extracomment>
        <translation>गैराज को व्यस्त रखो, पायलट। एरीना कभी नहीं सोता।</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>बॉस फ़ाइट</translation>
    </message>
    <message>
        <source>Bosses hit hard. Give all three of your robots a core and a weapon before you take one on.</source>
        <translation>बॉस ज़ोरदार वार करते हैं। उनसे भिड़ने से पहले अपने तीनों रोबोट को कोर और हथियार दें।</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>Fight anyway</source>
        <translation>फिर भी लड़ें</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>1,300 gems</source>
        <translation>1,300 जेम्स</translation>
    </message>
    <message>
        <source>10,000 gems and a Legendary crate</source>
        <translation>10,000 जेम्स और एक लेजेंडरी क्रेट</translation>
    </message>
    <message>
        <source>10,000 gems</source>
        <translation>10,000 जेम्स</translation>
    </message>
    <message>
        <source>100 gems</source>
        <translation>100 जेम्स</translation>
    </message>
    <message>
        <source>200 gems</source>
        <translation>200 जेम्स</translation>
    </message>
    <message>
        <source>25,000 gems</source>
        <translation>25,000 जेम्स</translation>
    </message>
    <message>
        <source>3,000 gems</source>
        <translation>3,000 जेम्स</translation>
    </message>
    <message>
        <source>500 gems and a Legendary crate</source>
        <translation>500 जेम्स और एक लेजेंडरी क्रेट</translation>
    </message>
    <message>
        <source>500 gems</source>
        <translation>500 जेम्स</translation>
    </message>
    <message>
        <source>700 gems, special price</source>
        <translation>700 जेम्स, खास दाम</translation>
    </message>
    <message>
        <source>A boiler that snorts when it sees red.</source>
        <translation>एक बॉयलर जो लाल देखते ही फुफकारता है।</translation>
    </message>
    <message>
        <source>A calm, lean reactor that serves no master and wastes nothing.</source>
        <translation>एक शांत, छरहरा रिएक्टर जो किसी का गुलाम नहीं और कुछ बर्बाद नहीं करता।</translation>
    </message>
    <message>
        <source>A cockpit canopy, shaped to get there first.</source>
        <translation>कॉकपिट की छतरी, सबसे पहले पहुँचने के लिए बनी।</translation>
    </message>
    <message>
        <source>A crown welded on, so that the question never comes up.</source>
        <translation>ऊपर वेल्ड किया मुकुट, ताकि सवाल ही न उठे।</translation>
    </message>
    <message>
        <source>A deep-sea pressure hull with the lungs to run heavy guns.</source>
        <translation>गहरे समुद्र का प्रेशर हल, भारी तोपें चलाने का दम रखता है।</translation>
    </message>
    <message>
        <source>A diesel heart that has never been switched off.</source>
        <translation>एक डीज़ल दिल जो कभी बंद नहीं हुआ।</translation>
    </message>
    <message>
        <source>A diving bell full of batteries. It can run the greediest guns.</source>
        <translation>बैटरियों से भरी डाइविंग बेल। सबसे भूखी तोपें भी चला दे।</translation>
    </message>
    <message>
        <source>A driver&apos;s cab with a roll cage. It knows one move: forward.</source>
        <translation>रोल केज वाला ड्राइवर केबिन। इसे एक ही चाल आती है: आगे।</translation>
    </message>
    <message>
        <source>A drum of concrete on a stick. Uses little power and sends foes a long way.</source>
        <translation>डंडे पर कंक्रीट का ड्रम। कम पावर खाता है और दुश्मनों को दूर उछाल देता है।</translation>
    </message>
    <message>
        <source>A duellist&apos;s wrists: as tough as a trooper&apos;s and easier on the core.</source>
        <translation>द्वंद्व-योद्धा की कलाइयाँ: सिपाही जितनी मज़बूत, पर कोर पर हल्की।</translation>
    </message>
    <message>
        <source>A frozen ram for the shoulder. Boost into a foe and end the conversation.</source>
        <translation>कंधे के लिए जमा हुआ रैम। दुश्मन में बूस्ट मारें और बात खत्म।</translation>
    </message>
    <message>
        <source>A furnace door with a handle. Shoves attackers off and sets them alight.</source>
        <translation>हैंडल वाला भट्टी का दरवाज़ा। हमलावरों को धकेलकर आग लगा देता है।</translation>
    </message>
    <message>
        <source>A huge level sweep that clears the floor in front of you.</source>
        <translation>एक विशाल सपाट वार जो सामने का फ़र्श साफ़ कर देता है।</translation>
    </message>
    <message>
        <source>A hunter&apos;s eye that holds three attacks in mind at once.</source>
        <translation>शिकारी की आँख जो एक साथ तीन हमले याद रखती है।</translation>
    </message>
    <message>
        <source>A jet engine held the wrong way round. Scorches the foe and kicks you out of reach.</source>
        <translation>उलटा पकड़ा जेट इंजन। दुश्मन को झुलसाता है और आपको पहुँच से बाहर धकेल देता है।</translation>
    </message>
    <message>
        <source>A jet turbine, with a trooper&apos;s armour at a third of the weight.</source>
        <translation>जेट टर्बाइन, सिपाही जैसा कवच, वज़न एक-तिहाई।</translation>
    </message>
    <message>
        <source>A lacquered shell over a champion&apos;s reactor.</source>
        <translation>चैंपियन के रिएक्टर पर लाख की पॉलिश वाला खोल।</translation>
    </message>
    <message>
        <source>A lightning bolt that was talked into holding still.</source>
        <translation>बिजली का एक बोल्ट जिसे स्थिर रहने के लिए मना लिया गया।</translation>
    </message>
    <message>
        <source>A lightning rod that gives instead of takes.</source>
        <translation>एक तड़ित-छड़ जो लेती नहीं, देती है।</translation>
    </message>
    <message>
        <source>A lobbed flask of coolant. Hard to land, and a hard frost when it does.</source>
        <translation>कूलेंट की उछाली गई शीशी। लगाना मुश्किल, पर लगी तो कड़ाके का पाला।</translation>
    </message>
    <message>
        <source>A long cold point that slows whatever it keeps at bay.</source>
        <translation>एक लंबी ठंडी नोक जो दूर रखे दुश्मन को धीमा कर देती है।</translation>
    </message>
    <message>
        <source>A long-distance heart that keeps a full pack of weapons fed.</source>
        <translation>लंबी दूरी का दिल जो हथियारों के पूरे झुंड को पावर देता रहता है।</translation>
    </message>
    <message>
        <source>A pillbox with a slit to look through. There is room inside for only one idea.</source>
        <translation>झाँकने की झिरी वाला बंकर। अंदर बस एक ही विचार की जगह है।</translation>
    </message>
    <message>
        <source>A quick hooked blade for clearing undergrowth, or elbows.</source>
        <translation>झाड़ियाँ, या कोहनियाँ, साफ़ करने के लिए फुर्तीला मुड़ा ब्लेड।</translation>
    </message>
    <message>
        <source>A racing cell in a thin shell. Do not get hit.</source>
        <translation>पतले खोल में रेसिंग सेल। मार मत खाना।</translation>
    </message>
    <message>
        <source>A rangefinder turret that misses nothing above the horizon.</source>
        <translation>रेंजफ़ाइंडर टरेट, क्षितिज के ऊपर कुछ नहीं चूकता।</translation>
    </message>
    <message>
        <source>A ring of blades that runs red hot and leaves its sparks behind.</source>
        <translation>ब्लेड का चक्र जो लाल-गरम घूमता है और पीछे चिंगारियाँ छोड़ जाता है।</translation>
    </message>
    <message>
        <source>A robot can fight without legs, but not with dignity.</source>
        <translation>रोबोट बिना पैरों के भी लड़ सकता है, पर इज़्ज़त से नहीं।</translation>
    </message>
    <message>
        <source>A robot without a chip just stands there, holding its weapons.</source>
        <translation>बिना चिप का रोबोट बस हथियार थामे खड़ा रहता है।</translation>
    </message>
    <message>
        <source>A royal salute, fired flat and straight at the guest.</source>
        <translation>शाही सलामी, सीधी मेहमान पर दागी गई।</translation>
    </message>
    <message>
        <source>A scrapyard shredder with the guards taken off.</source>
        <translation>कबाड़खाने का श्रेडर, सुरक्षा कवर हटाकर।</translation>
    </message>
    <message>
        <source>A slab of plate that barges brawlers back to where your guns like them.</source>
        <translation>प्लेट की मोटी सिल्ली जो लड़ाकों को धकेलकर वहीं भेजती है जहाँ आपकी तोपें चाहें।</translation>
    </message>
    <message>
        <source>A small sun behind gilded ribs: great power, little weight.</source>
        <translation>सुनहरी पसलियों के पीछे एक छोटा सूरज: भरपूर पावर, थोड़ा वज़न।</translation>
    </message>
    <message>
        <source>A steady stride that spare parts fit in any town.</source>
        <translation>सधी हुई चाल, जिसके पुर्ज़े हर शहर में मिल जाते हैं।</translation>
    </message>
    <message>
        <source>A straight jab with the left. Put your best weapon in that hand.</source>
        <translation>बाएँ से सीधा जैब। अपना सबसे अच्छा हथियार इसी हाथ में दें।</translation>
    </message>
    <message>
        <source>A straight jab with the right. Simple, and cheap to run.</source>
        <translation>दाएँ से सीधा जैब। आसान, और सस्ता।</translation>
    </message>
    <message>
        <source>A thin, quick bolt that crosses the arena before a foe can step aside.</source>
        <translation>पतला, तेज़ बोल्ट जो दुश्मन के हटने से पहले एरीना पार कर जाता है।</translation>
    </message>
    <message>
        <source>A throne on treads. It does not step back.</source>
        <translation>ट्रैक पर सिंहासन। यह पीछे नहीं हटता।</translation>
    </message>
    <message>
        <source>A throwing star too good to throw. Nothing else spins up so fast.</source>
        <translation>फेंकने के लिए बहुत कीमती शुरिकेन। इससे तेज़ कुछ नहीं घूमता।</translation>
    </message>
    <message>
        <source>A wall of bass at arm&apos;s length. Throws light robots clean across the floor.</source>
        <translation>हाथ भर दूरी पर बेस की दीवार। हल्के रोबोट फ़र्श के पार उड़ जाते हैं।</translation>
    </message>
    <message>
        <source>A wide swing from the side that finds its way round a guard.</source>
        <translation>बगल से चौड़ा वार जो गार्ड के चारों ओर रास्ता ढूँढ लेता है।</translation>
    </message>
    <message>
        <source>A wilder, tilting spin that brings every weapon round at full speed.</source>
        <translation>जंगली, झुकता घुमाव जो हर हथियार को पूरी रफ़्तार से घुमा लाता है।</translation>
    </message>
    <message>
        <source>A wrestler&apos;s stance: it is the other robot that goes flying.</source>
        <translation>पहलवान का दाँव: उड़ता दूसरा रोबोट है।</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>आफ़्टरबर्नर</translation>
    </message>
    <message>
        <source>An edge of pale light, and the champion&apos;s prize. Bring a big core.</source>
        <translation>फीकी रोशनी की धार, और चैंपियन का इनाम। बड़ा कोर लाएँ।</translation>
    </message>
    <message>
        <source>An even drumbeat of plasma that never lets a foe settle.</source>
        <translation>प्लाज़्मा की एकसार ढोल-थाप जो दुश्मन को टिकने नहीं देती।</translation>
    </message>
    <message>
        <source>Ancient Hammer</source>
        <translation>प्राचीन हथौड़ा</translation>
    </message>
    <message>
        <source>Arena Legend</source>
        <translation>एरीना लेजेंड</translation>
    </message>
    <message>
        <source>Arena Sword</source>
        <translation>एरीना तलवार</translation>
    </message>
    <message>
        <source>Armed and Ready</source>
        <translation>हथियारबंद और तैयार</translation>
    </message>
    <message>
        <source>Armless Wonder</source>
        <translation>बिना बाँहों का कमाल</translation>
    </message>
    <message>
        <source>Army treads: a fortress that can, in time, be somewhere else.</source>
        <translation>फ़ौजी ट्रैक: एक किला जो वक़्त के साथ कहीं और भी पहुँच सकता है।</translation>
    </message>
    <message>
        <source>Balanced, dependable and polished every morning.</source>
        <translation>संतुलित, भरोसेमंद, और हर सुबह चमकाया हुआ।</translation>
    </message>
    <message>
        <source>Bare Fist</source>
        <translation>नंगी मुट्ठी</translation>
    </message>
    <message>
        <source>Barrage Rack</source>
        <translation>बैराज रैक</translation>
    </message>
    <message>
        <source>Barrel Hammer</source>
        <translation>पीपा हथौड़ा</translation>
    </message>
    <message>
        <source>Beached</source>
        <translation>किनारे लगा</translation>
    </message>
    <message>
        <source>Beat story boss 555</source>
        <translation>स्टोरी बॉस 555 को हराएँ</translation>
    </message>
    <message>
        <source>Big Haul</source>
        <translation>बड़ा माल</translation>
    </message>
    <message>
        <source>Big eyes, busy antennae and a surprisingly hard skull for its weight.</source>
        <translation>बड़ी आँखें, चंचल एंटीना और अपने वज़न के हिसाब से हैरतअंगेज़ सख्त खोपड़ी।</translation>
    </message>
    <message>
        <source>Bites again and again for as long as you keep it pressed against someone.</source>
        <translation>जब तक किसी से सटाए रखो, बार-बार काटता रहता है।</translation>
    </message>
    <message>
        <source>Blade Breaker</source>
        <translation>ब्लेड तोड़</translation>
    </message>
    <message>
        <source>Blasts flame fore and aft. There is no safe side of you.</source>
        <translation>आगे-पीछे दोनों तरफ़ आग उगलता है। आपकी कोई तरफ़ सुरक्षित नहीं।</translation>
    </message>
    <message>
        <source>Blaze Axe</source>
        <translation>ज्वाला कुल्हाड़ी</translation>
    </message>
    <message>
        <source>Blitz Arms</source>
        <translation>Blitz बाँहें</translation>
    </message>
    <message>
        <source>Blitz Core</source>
        <translation>Blitz कोर</translation>
    </message>
    <message>
        <source>Blitz Head</source>
        <translation>Blitz सिर</translation>
    </message>
    <message>
        <source>Blitz Legs</source>
        <translation>Blitz पैर</translation>
    </message>
    <message>
        <source>Blizzard Disc</source>
        <translation>बर्फ़ीला तूफ़ान डिस्क</translation>
    </message>
    <message>
        <source>Boost 1,000 times.</source>
        <translation>1,000 बार बूस्ट करें।</translation>
    </message>
    <message>
        <source>Boost 100 times.</source>
        <translation>100 बार बूस्ट करें।</translation>
    </message>
    <message>
        <source>Boost 5,000 times.</source>
        <translation>5,000 बार बूस्ट करें।</translation>
    </message>
    <message>
        <source>Born Again</source>
        <translation>नया जन्म</translation>
    </message>
    <message>
        <source>Borrowed from a building site. Cheap to run, and it hurts even on a lazy swing.</source>
        <translation>कंस्ट्रक्शन साइट से उधार लिया। चलाने में सस्ता, और सुस्त वार पर भी चोट करता है।</translation>
    </message>
    <message>
        <source>Both fists at once, for robots with two weapons worth swinging.</source>
        <translation>दोनों मुट्ठियाँ एक साथ, उन रोबोट के लिए जिनके दोनों हथियार दमदार हैं।</translation>
    </message>
    <message>
        <source>Broad flippers of blubbery plate that shrug off blows.</source>
        <translation>चर्बीदार प्लेट के चौड़े फ़्लिपर जो वार झटक देते हैं।</translation>
    </message>
    <message>
        <source>Bronze Oath Arms</source>
        <translation>Bronze Oath बाँहें</translation>
    </message>
    <message>
        <source>Bronze Oath Core</source>
        <translation>Bronze Oath कोर</translation>
    </message>
    <message>
        <source>Bronze Oath Head</source>
        <translation>Bronze Oath सिर</translation>
    </message>
    <message>
        <source>Bronze Oath Treads</source>
        <translation>Bronze Oath ट्रैक</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Bubble Shield</source>
        <translation>बबल शील्ड</translation>
    </message>
    <message>
        <source>Built to clear the sky of drones. Robots are much easier to hit.</source>
        <translation>आसमान से ड्रोन साफ़ करने के लिए बनी। रोबोट पर निशाना कहीं आसान है।</translation>
    </message>
    <message>
        <source>Built to ram pack ice. Robots are softer.</source>
        <translation>बर्फ़ की चट्टानें तोड़ने के लिए बना। रोबोट नरम होते हैं।</translation>
    </message>
    <message>
        <source>Bunker Arms</source>
        <translation>Bunker बाँहें</translation>
    </message>
    <message>
        <source>Bunker Core</source>
        <translation>Bunker कोर</translation>
    </message>
    <message>
        <source>Bunker Head</source>
        <translation>Bunker सिर</translation>
    </message>
    <message>
        <source>Bunker Legs</source>
        <translation>Bunker पैर</translation>
    </message>
    <message>
        <source>Burns on the way out and again on the way back.</source>
        <translation>जाते हुए भी जलाता है, और लौटते हुए भी।</translation>
    </message>
    <message>
        <source>Buy 555 or more special parts from the underground vendor</source>
        <translation>अंडरग्राउंड व्यापारी से 555 या ज़्यादा स्पेशल पार्ट्स खरीदें</translation>
    </message>
    <message>
        <source>Buzz Disc</source>
        <translation>भनभन डिस्क</translation>
    </message>
    <message>
        <source>By all calculations these should not get off the ground. They do.</source>
        <translation>हर हिसाब से ये ज़मीन से उठने नहीं चाहिए। पर उठते हैं।</translation>
    </message>
    <message>
        <source>Cannot be found</source>
        <translation>नहीं मिलता</translation>
    </message>
    <message>
        <source>Chill Missile</source>
        <translation>ठंडी मिसाइल</translation>
    </message>
    <message>
        <source>Cinder Twin Axe</source>
        <translation>अंगार जुड़वाँ कुल्हाड़ी</translation>
    </message>
    <message>
        <source>Climb your first championship rank.</source>
        <translation>अपनी पहली चैंपियनशिप रैंक चढ़ें।</translation>
    </message>
    <message>
        <source>Clipped Wings</source>
        <translation>कटे पंख</translation>
    </message>
    <message>
        <source>Cold Shoulder</source>
        <translation>ठंडा कंधा</translation>
    </message>
    <message>
        <source>Collect 1,000 parts.</source>
        <translation>1,000 पार्ट्स इकट्ठा करें।</translation>
    </message>
    <message>
        <source>Collect 300 parts.</source>
        <translation>300 पार्ट्स इकट्ठा करें।</translation>
    </message>
    <message>
        <source>Collect 50 parts.</source>
        <translation>50 पार्ट्स इकट्ठा करें।</translation>
    </message>
    <message>
        <source>Comes with the Bronze Oath pack</source>
        <translation>Bronze Oath पैक के साथ आता है</translation>
    </message>
    <message>
        <source>Comes with the Sky Warden pack</source>
        <translation>Sky Warden पैक के साथ आता है</translation>
    </message>
    <message>
        <source>Contender</source>
        <translation>दावेदार</translation>
    </message>
    <message>
        <source>Crescent Claw</source>
        <translation>अर्धचंद्र पंजा</translation>
    </message>
    <message>
        <source>Crescent Machete</source>
        <translation>अर्धचंद्र मचेटी</translation>
    </message>
    <message>
        <source>Crimson Wheel</source>
        <translation>लाल पहिया</translation>
    </message>
    <message>
        <source>Crowd Favourite</source>
        <translation>भीड़ का चहेता</translation>
    </message>
    <message>
        <source>Cryoblaster</source>
        <translation>क्रायोब्लास्टर</translation>
    </message>
    <message>
        <source>Curved talons that weigh next to nothing and strike as often as you can swing.</source>
        <translation>मुड़े नाखून, वज़न लगभग शून्य, और जितनी बार घुमाओ उतनी बार वार।</translation>
    </message>
    <message>
        <source>Cyclops Arms</source>
        <translation>Cyclops बाँहें</translation>
    </message>
    <message>
        <source>Cyclops Core</source>
        <translation>Cyclops कोर</translation>
    </message>
    <message>
        <source>Cyclops Head</source>
        <translation>Cyclops सिर</translation>
    </message>
    <message>
        <source>Cyclops Legs</source>
        <translation>Cyclops पैर</translation>
    </message>
    <message>
        <source>Deadly at the tip of a fast swing, a butter knife at rest. Pair it with a quick chip.</source>
        <translation>तेज़ वार की नोक पर जानलेवा, रुके हुए में मक्खन-छुरी। इसे तेज़ चिप के साथ लगाएँ।</translation>
    </message>
    <message>
        <source>Defanged</source>
        <translation>दाँत उखड़े</translation>
    </message>
    <message>
        <source>Defeat Bumblebee in the story.</source>
        <translation>स्टोरी में Bumblebee को हराएँ।</translation>
    </message>
    <message>
        <source>Defeat Garuda in the story.</source>
        <translation>स्टोरी में Garuda को हराएँ।</translation>
    </message>
    <message>
        <source>Defeat Orca in the story.</source>
        <translation>स्टोरी में Orca को हराएँ।</translation>
    </message>
    <message>
        <source>Defeat Ronin in the story.</source>
        <translation>स्टोरी में Ronin को हराएँ।</translation>
    </message>
    <message>
        <source>Defeat Viper in the story.</source>
        <translation>स्टोरी में Viper को हराएँ।</translation>
    </message>
    <message>
        <source>Defeat the Champion and take the title.</source>
        <translation>चैंपियन को हराएँ और खिताब जीतें।</translation>
    </message>
    <message>
        <source>Defend an underground title 555 times</source>
        <translation>अंडरग्राउंड खिताब 555 बार बचाएँ</translation>
    </message>
    <message>
        <source>Dingo Arms</source>
        <translation>Dingo बाँहें</translation>
    </message>
    <message>
        <source>Dingo Core</source>
        <translation>Dingo कोर</translation>
    </message>
    <message>
        <source>Dingo Head</source>
        <translation>Dingo सिर</translation>
    </message>
    <message>
        <source>Dingo Legs</source>
        <translation>Dingo पैर</translation>
    </message>
    <message>
        <source>Dozer Arms</source>
        <translation>Dozer बाँहें</translation>
    </message>
    <message>
        <source>Dozer Core</source>
        <translation>Dozer कोर</translation>
    </message>
    <message>
        <source>Dozer Head</source>
        <translation>Dozer सिर</translation>
    </message>
    <message>
        <source>Dozer Treads</source>
        <translation>Dozer ट्रैक</translation>
    </message>
    <message>
        <source>Draws a line of fire, and the line stays.</source>
        <translation>आग की एक लकीर खींचता है, और लकीर टिकी रहती है।</translation>
    </message>
    <message>
        <source>Draws back overhead and casts the weapon down on the foe.</source>
        <translation>सिर के ऊपर से पीछे खींचकर हथियार दुश्मन पर पटकता है।</translation>
    </message>
    <message>
        <source>Dual Missile</source>
        <translation>डबल मिसाइल</translation>
    </message>
    <message>
        <source>Dug up from under the first arena. Nobody knows what used to carry it.</source>
        <translation>पहले एरीना के नीचे से खोदकर निकाला। कोई नहीं जानता पहले इसे कौन उठाता था।</translation>
    </message>
    <message>
        <source>Each forearm is a sandbag&apos;s worth of plate, and the core pays for it.</source>
        <translation>हर कलाई एक रेत-बोरी जितनी प्लेट है, और कीमत कोर चुकाता है।</translation>
    </message>
    <message>
        <source>Each hit leaves a little more frost in the joints. Keep them coming.</source>
        <translation>हर वार जोड़ों में थोड़ा और पाला छोड़ जाता है। वार करते रहो।</translation>
    </message>
    <message>
        <source>Ember Katana</source>
        <translation>अंगार कटाना</translation>
    </message>
    <message>
        <source>Ember Missile</source>
        <translation>अंगार मिसाइल</translation>
    </message>
    <message>
        <source>Ember Shield</source>
        <translation>अंगार शील्ड</translation>
    </message>
    <message>
        <source>Enormous power from no source anyone has found. It breaks like glass.</source>
        <translation>अनजान स्रोत से ज़बरदस्त पावर। काँच की तरह टूटता है।</translation>
    </message>
    <message>
        <source>Every tooth is live. Hold it on target and watch the charge build.</source>
        <translation>हर दाँत में करंट है। निशाने पर टिकाए रखो और चार्ज बढ़ता देखो।</translation>
    </message>
    <message>
        <source>Fans the left arm across the front and leaves the right free to shoot.</source>
        <translation>बाईं बाँह सामने घुमाता है और दाईं को गोली चलाने के लिए खाली छोड़ता है।</translation>
    </message>
    <message>
        <source>Feather Blade</source>
        <translation>पंख ब्लेड</translation>
    </message>
    <message>
        <source>Feathered alloy, as strong as steel at half the weight, and hungry.</source>
        <translation>पंखदार धातु, स्टील जितनी मज़बूत, आधा वज़न, और भूखी।</translation>
    </message>
    <message>
        <source>Featherweight</source>
        <translation>फ़ेदरवेट</translation>
    </message>
    <message>
        <source>Finish the training and send your first robot into the arena.</source>
        <translation>ट्रेनिंग पूरी करें और अपना पहला रोबोट एरीना में भेजें।</translation>
    </message>
    <message>
        <source>Fire Rocket</source>
        <translation>फ़ायर रॉकेट</translation>
    </message>
    <message>
        <source>First the flash, then the bang, then the long lie down.</source>
        <translation>पहले चमक, फिर धमाका, फिर लंबी नींद।</translation>
    </message>
    <message>
        <source>First to the fight, and first out of it when something lands.</source>
        <translation>फ़ाइट में सबसे पहले, और कुछ लगते ही सबसे पहले बाहर।</translation>
    </message>
    <message>
        <source>Flamethrower</source>
        <translation>फ़्लेमथ्रोअर</translation>
    </message>
    <message>
        <source>Flanged, ugly and very hard to argue with.</source>
        <translation>किनारेदार, भद्दा, और इससे बहस करना बहुत मुश्किल।</translation>
    </message>
    <message>
        <source>Forecast for the far side of the arena: hail, the size of engine blocks.</source>
        <translation>एरीना के उस पार का मौसम: इंजन जितने बड़े ओले।</translation>
    </message>
    <message>
        <source>Forgehand</source>
        <translation>भट्टी-हाथ</translation>
    </message>
    <message>
        <source>Found in crates from the start</source>
        <translation>शुरू से क्रेट में मिलता है</translation>
    </message>
    <message>
        <source>Free, always loaded and better than nothing. Only just.</source>
        <translation>फ़्री, हमेशा लोडेड, और कुछ न होने से बेहतर। बस थोड़ा सा।</translation>
    </message>
    <message>
        <source>Freeze Bomb</source>
        <translation>फ़्रीज़ बम</translation>
    </message>
    <message>
        <source>Frost Twin Spear</source>
        <translation>पाला जुड़वाँ भाला</translation>
    </message>
    <message>
        <source>Furnace Broadsword</source>
        <translation>भट्टी खड्ग</translation>
    </message>
    <message>
        <source>Fuse parts 1,000 times.</source>
        <translation>1,000 बार पार्ट्स फ़्यूज़ करें।</translation>
    </message>
    <message>
        <source>Fuse parts 300 times.</source>
        <translation>300 बार पार्ट्स फ़्यूज़ करें।</translation>
    </message>
    <message>
        <source>Fuse parts 50 times.</source>
        <translation>50 बार पार्ट्स फ़्यूज़ करें।</translation>
    </message>
    <message>
        <source>Fusion Master</source>
        <translation>फ़्यूज़न मास्टर</translation>
    </message>
    <message>
        <source>Garuda Arms</source>
        <translation>Garuda बाँहें</translation>
    </message>
    <message>
        <source>Garuda Core</source>
        <translation>Garuda कोर</translation>
    </message>
    <message>
        <source>Garuda Head</source>
        <translation>Garuda सिर</translation>
    </message>
    <message>
        <source>Garuda Legs</source>
        <translation>Garuda पैर</translation>
    </message>
    <message>
        <source>Gatling Gun</source>
        <translation>गैटलिंग गन</translation>
    </message>
    <message>
        <source>Gauntlets that take a king&apos;s share of the power and earn it.</source>
        <translation>दस्ताने जो राजा जितनी पावर लेते हैं, और उसके लायक भी हैं।</translation>
    </message>
    <message>
        <source>Giga Blade</source>
        <translation>गीगा ब्लेड</translation>
    </message>
    <message>
        <source>Giga Cannon</source>
        <translation>गीगा तोप</translation>
    </message>
    <message>
        <source>Glacier Broadsword</source>
        <translation>ग्लेशियर खड्ग</translation>
    </message>
    <message>
        <source>Good at nothing in particular and bad at nothing at all.</source>
        <translation>किसी चीज़ में खास अच्छा नहीं, और किसी में बुरा भी नहीं।</translation>
    </message>
    <message>
        <source>Graceful in the water. On land, simply very hard to move.</source>
        <translation>पानी में सुंदर। ज़मीन पर, बस हिलाना बहुत मुश्किल।</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>ग्रैंडमास्टर</translation>
    </message>
    <message>
        <source>Great Cleaver</source>
        <translation>महा-कसाई छुरा</translation>
    </message>
    <message>
        <source>Ground from a bulldozer blade. Slow to come round, hard to ignore.</source>
        <translation>बुलडोज़र के ब्लेड से घिसा। घूमने में सुस्त, नज़रअंदाज़ करना मुश्किल।</translation>
    </message>
    <message>
        <source>Gun cradles that take any recoil without a tremor.</source>
        <translation>गन-पालने जो बिना काँपे हर झटका सह लेते हैं।</translation>
    </message>
    <message>
        <source>Hail Mortar</source>
        <translation>ओला मोर्टार</translation>
    </message>
    <message>
        <source>Hardly any armour, but quick enough to juggle three attack chips.</source>
        <translation>कवच न के बराबर, पर तीन अटैक चिप्स संभालने लायक फुर्ती।</translation>
    </message>
    <message>
        <source>Heat Knife</source>
        <translation>गर्म छुरा</translation>
    </message>
    <message>
        <source>Holds both arms level and steady. Made for guns, wasted on swords.</source>
        <translation>दोनों बाँहें सीधी और स्थिर रखता है। बंदूकों के लिए बना, तलवारों पर बेकार।</translation>
    </message>
    <message>
        <source>Hollow struts that leave nearly all the power for the weapons.</source>
        <translation>खोखले ढाँचे जो लगभग सारी पावर हथियारों के लिए छोड़ देते हैं।</translation>
    </message>
    <message>
        <source>Honeybee Arms</source>
        <translation>Honeybee बाँहें</translation>
    </message>
    <message>
        <source>Honeybee Core</source>
        <translation>Honeybee कोर</translation>
    </message>
    <message>
        <source>Honeybee Head</source>
        <translation>Honeybee सिर</translation>
    </message>
    <message>
        <source>Honeybee Legs</source>
        <translation>Honeybee पैर</translation>
    </message>
    <message>
        <source>Hornet Pod</source>
        <translation>ततैया पॉड</translation>
    </message>
    <message>
        <source>Hot Streak</source>
        <translation>गरम स्ट्रीक</translation>
    </message>
    <message>
        <source>Hoverbot</source>
        <translation>होवरबॉट</translation>
    </message>
    <message>
        <source>Hydraulic rams rated for bedrock.</source>
        <translation>चट्टान तोड़ने लायक हाइड्रॉलिक रैम।</translation>
    </message>
    <message>
        <source>Ice Pike</source>
        <translation>बर्फ़ भाला</translation>
    </message>
    <message>
        <source>Inferno Booster</source>
        <translation>इन्फ़र्नो बूस्टर</translation>
    </message>
    <message>
        <source>Instant crates and a Legendary crate</source>
        <translation>इंस्टेंट क्रेट और एक लेजेंडरी क्रेट</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>इंस्टेंट क्रेट</translation>
    </message>
    <message>
        <source>Instant crates, half price</source>
        <translation>इंस्टेंट क्रेट, आधे दाम</translation>
    </message>
    <message>
        <source>Iron hooves that carry a heavy load on little power.</source>
        <translation>लोहे के खुर जो कम पावर में भारी बोझ ढोते हैं।</translation>
    </message>
    <message>
        <source>It has no knockback at all, so the target stays right where the drill wants it.</source>
        <translation>इसमें नॉकबैक बिल्कुल नहीं, तो निशाना वहीं टिका रहता है जहाँ ड्रिल चाहे।</translation>
    </message>
    <message>
        <source>It hums with far more power than so small a body should hold.</source>
        <translation>इतने छोटे शरीर से कहीं ज़्यादा पावर से गूँजता है।</translation>
    </message>
    <message>
        <source>Jet Burner</source>
        <translation>जेट बर्नर</translation>
    </message>
    <message>
        <source>Junkyard King</source>
        <translation>कबाड़ का बादशाह</translation>
    </message>
    <message>
        <source>Kabuto Arms</source>
        <translation>Kabuto बाँहें</translation>
    </message>
    <message>
        <source>Kabuto Core</source>
        <translation>Kabuto कोर</translation>
    </message>
    <message>
        <source>Kabuto Head</source>
        <translation>Kabuto सिर</translation>
    </message>
    <message>
        <source>Kabuto Legs</source>
        <translation>Kabuto पैर</translation>
    </message>
    <message>
        <source>Katana</source>
        <translation>कटाना</translation>
    </message>
    <message>
        <source>Kickstart Career</source>
        <translation>करियर की शुरुआत</translation>
    </message>
    <message>
        <source>Knight&apos;s Shield</source>
        <translation>योद्धा की शील्ड</translation>
    </message>
    <message>
        <source>Knight&apos;s Sword</source>
        <translation>योद्धा की तलवार</translation>
    </message>
    <message>
        <source>Layered like a beetle&apos;s wing case, and about as easy to open.</source>
        <translation>भृंग के पंख-खोल जैसी परतें, और खोलना भी उतना ही आसान।</translation>
    </message>
    <message>
        <source>Lead boots that ask for very little.</source>
        <translation>सीसे के जूते जो बहुत कम माँगते हैं।</translation>
    </message>
    <message>
        <source>Lean muscle under a thick grey coat of plate.</source>
        <translation>मोटी स्लेटी प्लेट के नीचे छरहरी मांसपेशियाँ।</translation>
    </message>
    <message>
        <source>Left the forge years ago and still has not cooled.</source>
        <translation>बरसों पहले भट्टी से निकला, और अब तक ठंडा नहीं हुआ।</translation>
    </message>
    <message>
        <source>Left, right, left, right. Weapons that recover quickly keep the beat.</source>
        <translation>बायाँ, दायाँ, बायाँ, दायाँ। जल्दी संभलने वाले हथियार ताल बनाए रखते हैं।</translation>
    </message>
    <message>
        <source>Less a sword than a sharpened bridge. Only great champions get to lift it.</source>
        <translation>तलवार कम, धार वाला पुल ज़्यादा। इसे सिर्फ़ महान चैंपियन उठा पाते हैं।</translation>
    </message>
    <message>
        <source>Liftoff</source>
        <translation>उड़ान</translation>
    </message>
    <message>
        <source>Light missiles with a hot filling. They top up a fire from any distance.</source>
        <translation>गरम भरावन वाली हल्की मिसाइलें। किसी भी दूरी से आग भड़काए रखती हैं।</translation>
    </message>
    <message>
        <source>Light, honest steel that keeps getting better as it levels.</source>
        <translation>हल्का, खरा स्टील जो हर लेवल पर बेहतर होता जाता है।</translation>
    </message>
    <message>
        <source>Lion Shield</source>
        <translation>शेर शील्ड</translation>
    </message>
    <message>
        <source>Lobs a heavy shell at anyone who keeps their distance. Sails over those who don&apos;t.</source>
        <translation>दूरी बनाए रखने वालों पर भारी गोला उछालता है। पास वालों के ऊपर से निकल जाता है।</translation>
    </message>
    <message>
        <source>Made for putting fires out, then badly misunderstood.</source>
        <translation>आग बुझाने के लिए बना, फिर बुरी तरह गलत समझा गया।</translation>
    </message>
    <message>
        <source>Made to tear up old roads. Heavy enough to grind without a swing.</source>
        <translation>पुरानी सड़कें उखाड़ने के लिए बना। इतना भारी कि बिना घुमाए पीस दे।</translation>
    </message>
    <message>
        <source>Magnetic Coil</source>
        <translation>मैग्नेटिक कॉइल</translation>
    </message>
    <message>
        <source>Mauler Mace</source>
        <translation>कुचलू गदा</translation>
    </message>
    <message>
        <source>Megavolt Beam</source>
        <translation>मेगावोल्ट बीम</translation>
    </message>
    <message>
        <source>Meltdown</source>
        <translation>मेल्टडाउन</translation>
    </message>
    <message>
        <source>Mining Drill</source>
        <translation>माइनिंग ड्रिल</translation>
    </message>
    <message>
        <source>Minotaur Arms</source>
        <translation>Minotaur बाँहें</translation>
    </message>
    <message>
        <source>Minotaur Core</source>
        <translation>Minotaur कोर</translation>
    </message>
    <message>
        <source>Minotaur Head</source>
        <translation>Minotaur सिर</translation>
    </message>
    <message>
        <source>Minotaur Legs</source>
        <translation>Minotaur पैर</translation>
    </message>
    <message>
        <source>Moonlight Blade</source>
        <translation>चाँदनी ब्लेड</translation>
    </message>
    <message>
        <source>More afterburner than leg.</source>
        <translation>पैर कम, आफ़्टरबर्नर ज़्यादा।</translation>
    </message>
    <message>
        <source>Morning Star</source>
        <translation>कंटीली गदा</translation>
    </message>
    <message>
        <source>Mortar</source>
        <translation>मोर्टार</translation>
    </message>
    <message>
        <source>Mostly horn and bone, with one thought in the middle.</source>
        <translation>ज़्यादातर सींग और हड्डी, बीच में बस एक विचार।</translation>
    </message>
    <message>
        <source>Mother Lode</source>
        <translation>खज़ाने की खान</translation>
    </message>
    <message>
        <source>New Champion</source>
        <translation>नया चैंपियन</translation>
    </message>
    <message>
        <source>No Arms</source>
        <translation>बाँहें नहीं</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>कोर नहीं</translation>
    </message>
    <message>
        <source>No Head</source>
        <translation>सिर नहीं</translation>
    </message>
    <message>
        <source>No Legs</source>
        <translation>पैर नहीं</translation>
    </message>
    <message>
        <source>No Thought Required</source>
        <translation>सोचने की ज़रूरत नहीं</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>अब ऐड नहीं</translation>
    </message>
    <message>
        <source>Nothing runs without a core.</source>
        <translation>कोर के बिना कुछ नहीं चलता।</translation>
    </message>
    <message>
        <source>Oath Arc Missile</source>
        <translation>Oath आर्क मिसाइल</translation>
    </message>
    <message>
        <source>Oath Flamethrower</source>
        <translation>Oath फ़्लेमथ्रोअर</translation>
    </message>
    <message>
        <source>Oath Missile Cannon</source>
        <translation>Oath मिसाइल तोप</translation>
    </message>
    <message>
        <source>Once a second, something comes off.</source>
        <translation>हर सेकंड कुछ न कुछ उखड़ जाता है।</translation>
    </message>
    <message>
        <source>One fast diagonal cut. The lighter the blade, the better it goes.</source>
        <translation>एक तेज़ तिरछा वार। ब्लेड जितना हल्का, उतना बढ़िया।</translation>
    </message>
    <message>
        <source>One fat rocket at a time. Both robots feel it.</source>
        <translation>एक बार में एक मोटा रॉकेट। दोनों रोबोट महसूस करते हैं।</translation>
    </message>
    <message>
        <source>One porthole, one plan, and glass a hand thick.</source>
        <translation>एक झरोखा, एक प्लान, और हथेली भर मोटा काँच।</translation>
    </message>
    <message>
        <source>One side dents, the other punctures. Swing first and choose later.</source>
        <translation>एक तरफ़ पिचकाता है, दूसरी छेदता है। पहले घुमाओ, बाद में चुनो।</translation>
    </message>
    <message>
        <source>Open a Super crate.</source>
        <translation>एक सुपर क्रेट खोलें।</translation>
    </message>
    <message>
        <source>Open a giant Legendary crate.</source>
        <translation>एक जाइंट लेजेंडरी क्रेट खोलें।</translation>
    </message>
    <message>
        <source>Open a giant Super crate.</source>
        <translation>एक जाइंट सुपर क्रेट खोलें।</translation>
    </message>
    <message>
        <source>Opens both arms wide and snaps them shut on whatever is between.</source>
        <translation>दोनों बाँहें पूरी खोलता है और बीच में जो भी हो उस पर झटके से बंद करता है।</translation>
    </message>
    <message>
        <source>Orca Arms</source>
        <translation>Orca बाँहें</translation>
    </message>
    <message>
        <source>Orca Core</source>
        <translation>Orca कोर</translation>
    </message>
    <message>
        <source>Orca Head</source>
        <translation>Orca सिर</translation>
    </message>
    <message>
        <source>Orca Legs</source>
        <translation>Orca पैर</translation>
    </message>
    <message>
        <source>Overpowered</source>
        <translation>ओवरपावर्ड</translation>
    </message>
    <message>
        <source>Parts Depot</source>
        <translation>पार्ट्स डिपो</translation>
    </message>
    <message>
        <source>Patched together from three other heads, and it remembers all their tricks.</source>
        <translation>तीन दूसरे सिरों को जोड़कर बना, और उसे उनकी सारी चालें याद हैं।</translation>
    </message>
    <message>
        <source>Pin Laser</source>
        <translation>पिन लेज़र</translation>
    </message>
    <message>
        <source>Pulse Cannon</source>
        <translation>पल्स तोप</translation>
    </message>
    <message>
        <source>Quick Work</source>
        <translation>फटाफट काम</translation>
    </message>
    <message>
        <source>Rail Cannon</source>
        <translation>रेल तोप</translation>
    </message>
    <message>
        <source>Rains warheads on the middle distance with great ceremony.</source>
        <translation>बीच की दूरी पर बड़ी धूमधाम से वॉरहेड बरसाता है।</translation>
    </message>
    <message>
        <source>Raises both hands high and brings them down. Made for heavy heads of steel.</source>
        <translation>दोनों हाथ ऊँचे उठाकर नीचे लाता है। स्टील के भारी सिरों के लिए बना।</translation>
    </message>
    <message>
        <source>Ravager</source>
        <translation>विध्वंसक</translation>
    </message>
    <message>
        <source>Reach championship tier 555</source>
        <translation>चैंपियनशिप टियर 555 तक पहुँचें</translation>
    </message>
    <message>
        <source>Reach mastery level 3.</source>
        <translation>मास्टरी लेवल 3 तक पहुँचें।</translation>
    </message>
    <message>
        <source>Reach the legend rank of the underground league</source>
        <translation>अंडरग्राउंड लीग की लेजेंड रैंक तक पहुँचें</translation>
    </message>
    <message>
        <source>Reach underground league rank 555</source>
        <translation>अंडरग्राउंड लीग रैंक 555 तक पहुँचें</translation>
    </message>
    <message>
        <source>Reaches out as far as the joints allow. Keeps a foe at the end of a spear.</source>
        <translation>जोड़ जितना दें, उतना आगे पहुँचता है। दुश्मन को भाले की दूरी पर रखता है।</translation>
    </message>
    <message>
        <source>Red Hot</source>
        <translation>लाल-गरम</translation>
    </message>
    <message>
        <source>Reincarnate 555 times</source>
        <translation>555 बार पुनर्जन्म लें</translation>
    </message>
    <message>
        <source>Reincarnate once</source>
        <translation>एक बार पुनर्जन्म लें</translation>
    </message>
    <message>
        <source>Reset your progress for your first mastery level.</source>
        <translation>पहले मास्टरी लेवल के लिए अपनी प्रगति रीसेट करें।</translation>
    </message>
    <message>
        <source>Retired from the arenas</source>
        <translation>एरीना से रिटायर</translation>
    </message>
    <message>
        <source>Rocket Man</source>
        <translation>रॉकेट मैन</translation>
    </message>
    <message>
        <source>Rocket Tube</source>
        <translation>रॉकेट ट्यूब</translation>
    </message>
    <message>
        <source>Ronin Arms</source>
        <translation>Ronin बाँहें</translation>
    </message>
    <message>
        <source>Ronin Core</source>
        <translation>Ronin कोर</translation>
    </message>
    <message>
        <source>Ronin Head</source>
        <translation>Ronin सिर</translation>
    </message>
    <message>
        <source>Ronin Legs</source>
        <translation>Ronin पैर</translation>
    </message>
    <message>
        <source>Runs on sand, spite and whatever was left in the tank.</source>
        <translation>रेत, ज़िद और टंकी में बचे-खुचे पर चलता है।</translation>
    </message>
    <message>
        <source>Runs on something green that no mechanic will touch.</source>
        <translation>किसी हरी चीज़ पर चलता है जिसे कोई मैकेनिक छूता तक नहीं।</translation>
    </message>
    <message>
        <source>Salvage claws, heavy but made to work all day on one charge.</source>
        <translation>कबाड़ उठाने वाले पंजे, भारी पर एक चार्ज पर दिन भर काम करने लायक।</translation>
    </message>
    <message>
        <source>Sawdust</source>
        <translation>बुरादा</translation>
    </message>
    <message>
        <source>Sawmill</source>
        <translation>आरा मिल</translation>
    </message>
    <message>
        <source>Scaled and supple. Heavy armour at middle weight, for a price in power.</source>
        <translation>शल्कदार और लचीला। मध्यम वज़न में भारी कवच, पर पावर की कीमत पर।</translation>
    </message>
    <message>
        <source>Scoops low with both hands and keeps the pressure on. Suits drills and saws.</source>
        <translation>दोनों हाथों से नीचे से उठाता है और दबाव बनाए रखता है। ड्रिल और आरी के लिए बढ़िया।</translation>
    </message>
    <message>
        <source>Scrap Axe</source>
        <translation>कबाड़ कुल्हाड़ी</translation>
    </message>
    <message>
        <source>Scrap Hoarder</source>
        <translation>कबाड़ जमाखोर</translation>
    </message>
    <message>
        <source>Scrap that has learned to get by on almost nothing.</source>
        <translation>कबाड़ जिसने लगभग कुछ नहीं में गुज़ारा करना सीख लिया।</translation>
    </message>
    <message>
        <source>Sharp ears, sharp teeth and three ways to bring down prey.</source>
        <translation>तेज़ कान, तेज़ दाँत, और शिकार गिराने के तीन तरीके।</translation>
    </message>
    <message>
        <source>Shaves armour into snow and slows the owner&apos;s escape.</source>
        <translation>कवच को छीलकर बर्फ़ बना देता है और मालिक का भागना धीमा कर देता है।</translation>
    </message>
    <message>
        <source>Shock Spike</source>
        <translation>शॉक कील</translation>
    </message>
    <message>
        <source>Short reach, long memory: whatever it licks keeps burning.</source>
        <translation>पहुँच छोटी, याद लंबी: जिसे यह चाट ले, वह जलता रहता है।</translation>
    </message>
    <message>
        <source>Shoulders made for going through a maze the short way.</source>
        <translation>भूलभुलैया को छोटे रास्ते से पार करने के लिए बने कंधे।</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>श्रेडर</translation>
    </message>
    <message>
        <source>Site treads. Slow as a Monday, and nothing on earth shifts them.</source>
        <translation>साइट ट्रैक। सोमवार जैसे सुस्त, और दुनिया की कोई ताकत इन्हें हिला नहीं सकती।</translation>
    </message>
    <message>
        <source>Six barrels and no patience. The closer you stand, the fewer it wastes.</source>
        <translation>छह नालें और ज़रा भी सब्र नहीं। जितने पास खड़े हो, उतनी कम गोलियाँ बेकार।</translation>
    </message>
    <message>
        <source>Sky Warden Arms</source>
        <translation>Sky Warden बाँहें</translation>
    </message>
    <message>
        <source>Sky Warden Core</source>
        <translation>Sky Warden कोर</translation>
    </message>
    <message>
        <source>Sky Warden Head</source>
        <translation>Sky Warden सिर</translation>
    </message>
    <message>
        <source>Sky Warden Treads</source>
        <translation>Sky Warden ट्रैक</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>Small missiles, small appetite. A steady sting for any spare shoulder.</source>
        <translation>छोटी मिसाइलें, छोटी भूख। किसी भी खाली कंधे के लिए लगातार डंक।</translation>
    </message>
    <message>
        <source>So light that it only cuts at full speed. No weapon gains more from a level.</source>
        <translation>इतना हल्का कि सिर्फ़ पूरी रफ़्तार पर काटता है। लेवल से किसी हथियार को इससे ज़्यादा फ़ायदा नहीं।</translation>
    </message>
    <message>
        <source>Someone looked at the wrecking ball and thought it too friendly.</source>
        <translation>किसी ने डिमोलिशन बॉल देखी और सोचा यह कुछ ज़्यादा ही दोस्ताना है।</translation>
    </message>
    <message>
        <source>Sonic Blaster</source>
        <translation>सोनिक ब्लास्टर</translation>
    </message>
    <message>
        <source>Spectre Arms</source>
        <translation>Spectre बाँहें</translation>
    </message>
    <message>
        <source>Spectre Core</source>
        <translation>Spectre कोर</translation>
    </message>
    <message>
        <source>Spectre Head</source>
        <translation>Spectre सिर</translation>
    </message>
    <message>
        <source>Spectre Legs</source>
        <translation>Spectre पैर</translation>
    </message>
    <message>
        <source>Spike Ball</source>
        <translation>कंटीली गेंद</translation>
    </message>
    <message>
        <source>Spike Roller</source>
        <translation>कंटीला रोलर</translation>
    </message>
    <message>
        <source>Spiked Warhammer</source>
        <translation>कंटीला युद्ध-हथौड़ा</translation>
    </message>
    <message>
        <source>Spins the whole body with arms out, hitting in front and behind.</source>
        <translation>बाँहें फैलाकर पूरा शरीर घुमाता है, आगे और पीछे दोनों ओर वार।</translation>
    </message>
    <message>
        <source>Sprays a freezing mist at close range until the other robot stops complaining.</source>
        <translation>पास से जमा देने वाली धुंध छिड़कता है, जब तक दूसरा रोबोट शिकायत करना बंद न कर दे।</translation>
    </message>
    <message>
        <source>Sprinter Arms</source>
        <translation>Sprinter बाँहें</translation>
    </message>
    <message>
        <source>Sprinter Core</source>
        <translation>Sprinter कोर</translation>
    </message>
    <message>
        <source>Sprinter Head</source>
        <translation>Sprinter सिर</translation>
    </message>
    <message>
        <source>Sprinter Legs</source>
        <translation>Sprinter पैर</translation>
    </message>
    <message>
        <source>Standard issue: a sound helmet with room for two attack chips.</source>
        <translation>स्टैंडर्ड इश्यू: दो अटैक चिप्स की जगह वाला मज़बूत हेलमेट।</translation>
    </message>
    <message>
        <source>Star Blade</source>
        <translation>तारा ब्लेड</translation>
    </message>
    <message>
        <source>Storm Broadsword</source>
        <translation>तूफ़ान खड्ग</translation>
    </message>
    <message>
        <source>Super Heavyweight</source>
        <translation>सुपर हैवीवेट</translation>
    </message>
    <message>
        <source>Super Unboxing</source>
        <translation>सुपर अनबॉक्सिंग</translation>
    </message>
    <message>
        <source>Swallows shots until its field gives out. No help whatever against an axe.</source>
        <translation>फ़ील्ड जवाब देने तक गोलियाँ निगलता है। कुल्हाड़ी के आगे बिल्कुल बेकार।</translation>
    </message>
    <message>
        <source>Swatted</source>
        <translation>मसल दिया</translation>
    </message>
    <message>
        <source>Sweeps both arms to and fro, so there is no gap to step into.</source>
        <translation>दोनों बाँहें इधर-उधर घुमाता है, ताकि घुसने की कोई जगह न बचे।</translation>
    </message>
    <message>
        <source>Swept back for speed, with the fuel bill to match.</source>
        <translation>रफ़्तार के लिए पीछे मुड़ा, और ईंधन का बिल भी उतना ही।</translation>
    </message>
    <message>
        <source>Sworn never to go out. It reaches further than the common kind.</source>
        <translation>कसम खाई है कि कभी नहीं बुझेगा। आम वाले से दूर तक पहुँचता है।</translation>
    </message>
    <message>
        <source>Takes its time, then settles the argument. Light robots should expect to travel.</source>
        <translation>वक़्त लेता है, फिर बहस खत्म। हल्के रोबोट उड़ने को तैयार रहें।</translation>
    </message>
    <message>
        <source>Talons that barely touch the floor, as long as the core can feed them.</source>
        <translation>पंजे जो फ़र्श को मुश्किल से छूते हैं, जब तक कोर उन्हें पावर दे सके।</translation>
    </message>
    <message>
        <source>Tempest Hammer</source>
        <translation>आँधी हथौड़ा</translation>
    </message>
    <message>
        <source>The blast is only the first half of the bill.</source>
        <translation>धमाका तो बिल का बस पहला हिस्सा है।</translation>
    </message>
    <message>
        <source>The crest is not decoration. Foes wear its print for days.</source>
        <translation>कलगी सजावट नहीं है। दुश्मन कई दिन तक इसकी छाप लिए घूमते हैं।</translation>
    </message>
    <message>
        <source>The current jumps between its two edges, by way of whoever is in between.</source>
        <translation>करंट इसकी दोनों धारों के बीच कूदता है, बीच में जो भी हो उससे होकर।</translation>
    </message>
    <message>
        <source>The first thing a newcomer sees underground, and often the last that day.</source>
        <translation>अंडरग्राउंड में नए आने वाले को दिखने वाली पहली चीज़, और अक्सर उस दिन की आखिरी।</translation>
    </message>
    <message>
        <source>The great horn has never been so much as chipped.</source>
        <translation>उस बड़े सींग पर आज तक खरोंच तक नहीं आई।</translation>
    </message>
    <message>
        <source>The hood takes the blows while three attacks wait coiled inside.</source>
        <translation>हुड वार झेलता है, जबकि अंदर तीन हमले कुंडली मारे इंतज़ार करते हैं।</translation>
    </message>
    <message>
        <source>The length of a sword with the manners of a saw.</source>
        <translation>लंबाई तलवार की, आदतें आरी की।</translation>
    </message>
    <message>
        <source>The mightiest reactor ever sworn in, and among the heaviest.</source>
        <translation>अब तक का सबसे ताकतवर रिएक्टर, और सबसे भारी में से एक।</translation>
    </message>
    <message>
        <source>The power plant of a siege battery, with the armour still on.</source>
        <translation>घेराबंदी तोपखाने का पावर प्लांट, कवच समेत।</translation>
    </message>
    <message>
        <source>The reactor every pilot learns on. Powers two or three modest weapons.</source>
        <translation>वह रिएक्टर जिस पर हर पायलट सीखता है। दो-तीन मामूली हथियार चलाता है।</translation>
    </message>
    <message>
        <source>The slug arrives before the bang. Issued to legends only.</source>
        <translation>धमाके से पहले गोली पहुँचती है। सिर्फ़ लेजेंड्स को मिलती है।</translation>
    </message>
    <message>
        <source>The stadium lights dim while it charges. Too fast to dodge.</source>
        <translation>इसके चार्ज होते ही स्टेडियम की बत्तियाँ मद्धम। बचना नामुमकिन।</translation>
    </message>
    <message>
        <source>The whole blade is one capacitor. Do not lean it against anything.</source>
        <translation>पूरा ब्लेड एक कैपेसिटर है। इसे किसी चीज़ से टिकाना मत।</translation>
    </message>
    <message>
        <source>There may be nothing under the hood, but it knows three ways to hurt you.</source>
        <translation>हुड के नीचे शायद कुछ न हो, पर इसे चोट पहुँचाने के तीन तरीके आते हैं।</translation>
    </message>
    <message>
        <source>They crossed the desert on one battery and are ready to go back.</source>
        <translation>एक बैटरी पर रेगिस्तान पार किया, और वापस जाने को तैयार हैं।</translation>
    </message>
    <message>
        <source>They draw no energy whatever. It is best not to ask.</source>
        <translation>ये ज़रा भी एनर्जी नहीं लेते। न पूछना ही बेहतर।</translation>
    </message>
    <message>
        <source>They drift along for free, and a stiff breeze moves them.</source>
        <translation>ये मुफ़्त में बहते चलते हैं, और तेज़ हवा इन्हें सरका देती है।</translation>
    </message>
    <message>
        <source>They plant themselves and stay planted, whatever hits them.</source>
        <translation>ये जम जाते हैं और जमे रहते हैं, कुछ भी टकराए।</translation>
    </message>
    <message>
        <source>They sip energy like nectar. Spend the rest on a sting.</source>
        <translation>ये एनर्जी रस की तरह चुस्कियों में पीते हैं। बाकी डंक पर खर्च करो।</translation>
    </message>
    <message>
        <source>They slide into range with more plate than they seem to carry.</source>
        <translation>ये दिखने से कहीं ज़्यादा प्लेट लेकर रेंज में फिसल आते हैं।</translation>
    </message>
    <message>
        <source>Thick walls round a big furnace. Hard to push, and in no hurry.</source>
        <translation>बड़ी भट्टी के चारों ओर मोटी दीवारें। धकेलना मुश्किल, और कोई जल्दी नहीं।</translation>
    </message>
    <message>
        <source>Third licensed robot</source>
        <translation>तीसरा लाइसेंस्ड रोबोट</translation>
    </message>
    <message>
        <source>Three sword forms are stored under the brim of that hat.</source>
        <translation>उस टोपी के किनारे के नीचे तलवार के तीन दाँव छिपे हैं।</translation>
    </message>
    <message>
        <source>Throws a charge both ways at once, so jumping over you is no escape.</source>
        <translation>एक साथ दोनों ओर चार्ज फेंकता है, तो आपके ऊपर से कूदकर भी बचाव नहीं।</translation>
    </message>
    <message>
        <source>Thunder Twin Blade</source>
        <translation>वज्र जुड़वाँ ब्लेड</translation>
    </message>
    <message>
        <source>Thunderblade</source>
        <translation>वज्र ब्लेड</translation>
    </message>
    <message>
        <source>Tiny, thrifty and white hot. You will have to get very close.</source>
        <translation>छोटा, किफ़ायती और सफ़ेद-गरम। आपको बहुत पास जाना होगा।</translation>
    </message>
    <message>
        <source>Total Domination</source>
        <translation>पूरा दबदबा</translation>
    </message>
    <message>
        <source>Tough, tireless and light. Nothing outruns them for long.</source>
        <translation>मज़बूत, अथक और हल्के। कोई इनसे ज़्यादा देर आगे नहीं भाग सकता।</translation>
    </message>
    <message>
        <source>Trooper Arms</source>
        <translation>Trooper बाँहें</translation>
    </message>
    <message>
        <source>Trooper Core</source>
        <translation>Trooper कोर</translation>
    </message>
    <message>
        <source>Trooper Head</source>
        <translation>Trooper सिर</translation>
    </message>
    <message>
        <source>Trooper Legs</source>
        <translation>Trooper पैर</translation>
    </message>
    <message>
        <source>Twin Siege Cannon</source>
        <translation>जुड़वाँ घेराबंदी तोप</translation>
    </message>
    <message>
        <source>Two barrels, one trigger. Best fired from a robot too heavy to notice.</source>
        <translation>दो नालें, एक ट्रिगर। इतने भारी रोबोट से चलाएँ कि झटका पता ही न चले।</translation>
    </message>
    <message>
        <source>Two icy points, twice the chance of finding a joint.</source>
        <translation>दो बर्फ़ीली नोकें, जोड़ ढूँढने का दोगुना मौका।</translation>
    </message>
    <message>
        <source>Two rails take turns, so there is always one on the way.</source>
        <translation>दो रेल बारी-बारी से, तो हमेशा एक रास्ते में रहती है।</translation>
    </message>
    <message>
        <source>Ultimate Machine</source>
        <translation>अल्टीमेट मशीन</translation>
    </message>
    <message>
        <source>Viper Arms</source>
        <translation>Viper बाँहें</translation>
    </message>
    <message>
        <source>Viper Core</source>
        <translation>Viper कोर</translation>
    </message>
    <message>
        <source>Viper Head</source>
        <translation>Viper सिर</translation>
    </message>
    <message>
        <source>Viper Legs</source>
        <translation>Viper पैर</translation>
    </message>
    <message>
        <source>Volt Chainsaw</source>
        <translation>वोल्ट चेनसॉ</translation>
    </message>
    <message>
        <source>Warden Chainsword</source>
        <translation>Warden चेन-तलवार</translation>
    </message>
    <message>
        <source>Warden Machine Gun</source>
        <translation>Warden मशीन गन</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>वेल्डर</translation>
    </message>
    <message>
        <source>Whirls the arms like a windmill. Light blades love the speed.</source>
        <translation>बाँहें पवनचक्की की तरह घुमाता है। हल्के ब्लेड्स को यह रफ़्तार भाती है।</translation>
    </message>
    <message>
        <source>Why aim one missile when you can send all of them?</source>
        <translation>एक मिसाइल पर निशाना क्यों, जब सारी भेज सकते हो?</translation>
    </message>
    <message>
        <source>Wide, heavy and so cold that the cut freezes shut behind it.</source>
        <translation>चौड़ा, भारी और इतना ठंडा कि कट पीछे से जमकर बंद हो जाता है।</translation>
    </message>
    <message>
        <source>Win 1,000 fights with an Ultimate robot.</source>
        <translation>अल्टीमेट रोबोट से 1,000 फ़ाइट जीतें।</translation>
    </message>
    <message>
        <source>Win 10 championship fights outright.</source>
        <translation>10 चैंपियनशिप फ़ाइट सीधे जीतें।</translation>
    </message>
    <message>
        <source>Win 10 fights after losing both arms.</source>
        <translation>दोनों बाँहें खोने के बाद 10 फ़ाइट जीतें।</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your head.</source>
        <translation>सिर खोने के बाद 100 फ़ाइट जीतें।</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your legs.</source>
        <translation>पैर खोने के बाद 100 फ़ाइट जीतें।</translation>
    </message>
    <message>
        <source>Win 100 fights after your opponent hit the saw blades.</source>
        <translation>विरोधी के आरी-ब्लेड से टकराने के बाद 100 फ़ाइट जीतें।</translation>
    </message>
    <message>
        <source>Win 100 fights with a heavyweight robot.</source>
        <translation>हैवीवेट रोबोट से 100 फ़ाइट जीतें।</translation>
    </message>
    <message>
        <source>Win 100 fights with a lightweight robot.</source>
        <translation>लाइटवेट रोबोट से 100 फ़ाइट जीतें।</translation>
    </message>
    <message>
        <source>Win 16 fights in a row.</source>
        <translation>लगातार 16 फ़ाइट जीतें।</translation>
    </message>
    <message>
        <source>Win 20 championship fights outright.</source>
        <translation>20 चैंपियनशिप फ़ाइट सीधे जीतें।</translation>
    </message>
    <message>
        <source>Win 20 fights after your opponent hit the saw blades.</source>
        <translation>विरोधी के आरी-ब्लेड से टकराने के बाद 20 फ़ाइट जीतें।</translation>
    </message>
    <message>
        <source>Win 3 championship fights outright.</source>
        <translation>3 चैंपियनशिप फ़ाइट सीधे जीतें।</translation>
    </message>
    <message>
        <source>Win 300 fights after your opponent hit the saw blades.</source>
        <translation>विरोधी के आरी-ब्लेड से टकराने के बाद 300 फ़ाइट जीतें।</translation>
    </message>
    <message>
        <source>Win 4 fights in a row.</source>
        <translation>लगातार 4 फ़ाइट जीतें।</translation>
    </message>
    <message>
        <source>Win 5,000 fights.</source>
        <translation>5,000 फ़ाइट जीतें।</translation>
    </message>
    <message>
        <source>Win 50 fights.</source>
        <translation>50 फ़ाइट जीतें।</translation>
    </message>
    <message>
        <source>Win 500 fights.</source>
        <translation>500 फ़ाइट जीतें।</translation>
    </message>
    <message>
        <source>Win 8 fights in a row.</source>
        <translation>लगातार 8 फ़ाइट जीतें।</translation>
    </message>
    <message>
        <source>Without a head there is nowhere to put a chip.</source>
        <translation>सिर के बिना चिप लगाने की कोई जगह नहीं।</translation>
    </message>
    <message>
        <source>Without arms there is nowhere to put a weapon.</source>
        <translation>बाँहों के बिना हथियार लगाने की कोई जगह नहीं।</translation>
    </message>
    <message>
        <source>Wolf Arms</source>
        <translation>Wolf बाँहें</translation>
    </message>
    <message>
        <source>Wolf Core</source>
        <translation>Wolf कोर</translation>
    </message>
    <message>
        <source>Wolf Head</source>
        <translation>Wolf सिर</translation>
    </message>
    <message>
        <source>Wolf Legs</source>
        <translation>Wolf पैर</translation>
    </message>
    <message>
        <source>Worn smooth by long roads, and thrifty with every step.</source>
        <translation>लंबी सड़कों पर घिसकर चिकने, और हर कदम पर किफ़ायती।</translation>
    </message>
    <message>
        <source>Wrecking Ball</source>
        <translation>डिमोलिशन बॉल</translation>
    </message>
</context>
<context>
    <name>TagTeamApplicantRow</name>
    <message>
        <source>Accept</source>
        <translation>मंज़ूर</translation>
    </message>
</context>
<context>
    <name>TagTeamFindRow</name>
    <message>
        <source>Join</source>
        <translation>जुड़ें</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>वापस लें</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen</name>
    <message>
        <source>Tag team</source>
        <translation>टैग टीम</translation>
    </message>
    <message>
        <source>Create team</source>
        <translation>टीम बनाएँ</translation>
    </message>
    <message>
        <source>Find team</source>
        <translation>टीम खोजें</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>टीम</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>टीम छोड़ें</translation>
    </message>
    <message>
        <source>Waiting for partner</source>
        <translation>साथी का इंतज़ार</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>आवेदन भेजा</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>राउंड खत्म होगा</translation>
    </message>
    <message>
        <source>Prizes of the round</source>
        <translation>राउंड के इनाम</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>पहला</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>2रा - 3रा</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>4था - 10वाँ</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>सम्मान</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>रैंकिंग</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>लड़ें</translation>
    </message>
    <message>
        <source>Team name, 3 to 20 letters</source>
        <translation>टीम का नाम, 3 से 20 अक्षर</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Open teams</source>
        <translation>खुली टीमें</translation>
    </message>
    <message>
        <source>No open teams yet. Look again in a moment.</source>
        <translation>अभी कोई खुली टीम नहीं। थोड़ी देर में फिर देखें।</translation>
    </message>
    <message>
        <source>Cancel team</source>
        <translation>टीम रद्द करें</translation>
    </message>
    <message>
        <source>Your application waits for the team&apos;s answer.</source>
        <translation>आपका आवेदन टीम के जवाब का इंतज़ार कर रहा है।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ओके</translation>
    </message>
    <message>
        <source>The team ends for both of you.</source>
        <translation>टीम आप दोनों के लिए खत्म हो जाएगी।</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>रुकें</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>निकलें</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>राउंड खत्म</translation>
    </message>
    <message>
        <source>Your team&apos;s prize is ready.</source>
        <translation>आपकी टीम का इनाम तैयार है।</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>लें</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen_UI</name>
    <message>
        <source>Team name</source>
        <translation>टीम का नाम</translation>
    </message>
    <message>
        <source>Silver Raven</source>
        <translation>सिल्वर रेवन</translation>
    </message>
    <message>
        <source>Night Stalkers</source>
        <translation>नाइट स्टॉकर्स</translation>
    </message>
    <message>
        <source>The Vipers</source>
        <translation>द वाइपर्स</translation>
    </message>
    <message>
        <source>Black Warthog</source>
        <translation>ब्लैक वॉर्थॉग</translation>
    </message>
    <message>
        <source>Rude Eagles</source>
        <translation>रूड ईगल्स</translation>
    </message>
    <message>
        <source>Fire Mamba Squad</source>
        <translation>फ़ायर माम्बा स्क्वाड</translation>
    </message>
    <message>
        <source>Brass Coyotes</source>
        <translation>ब्रास कोयोट्स</translation>
    </message>
    <message>
        <source>The Void</source>
        <translation>द वॉइड</translation>
    </message>
    <message>
        <source>Wild Ones</source>
        <translation>वाइल्ड वन्स</translation>
    </message>
</context>
<context>
    <name>TapToBuild</name>
    <message>
        <source>Tap to build</source>
        <translation>बनाने के लिए टैप करें</translation>
    </message>
</context>
<context>
    <name>TestingGroundHints</name>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>The testing ground</source>
        <translation>टेस्टिंग ग्राउंड</translation>
    </message>
    <message>
        <source>Here nothing can hurt your robot, so try out its moves before your first real fight.</source>
        <translation>यहाँ आपके रोबोट को कोई नुकसान नहीं हो सकता, तो पहली असली फ़ाइट से पहले उसकी चालें आज़मा लें।</translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation>बूस्टर</translation>
    </message>
    <message>
        <source>Your robot fights by itself. You steer it with short bursts of its boosters.</source>
        <translation>आपका रोबोट खुद लड़ता है। आप उसे बूस्टर के छोटे झटकों से चलाते हैं।</translation>
    </message>
    <message>
        <source>Boost sideways</source>
        <translation>बगल में बूस्ट</translation>
    </message>
    <message>
        <source>Tap one of the arrows at the bottom left to dash that way.</source>
        <translation>उस ओर झपटने के लिए नीचे बाईं ओर के किसी तीर पर टैप करें।</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>शाबाश</translation>
    </message>
    <message>
        <source>Dash in to strike, or away to dodge. Each boost uses up some of the bar under your health.</source>
        <translation>वार के लिए अंदर झपटें, या बचने के लिए दूर। हर बूस्ट हेल्थ के नीचे वाली पट्टी का कुछ हिस्सा खर्च करता है।</translation>
    </message>
    <message>
        <source>Boost upwards</source>
        <translation>ऊपर बूस्ट</translation>
    </message>
    <message>
        <source>Tap the up arrow at the bottom right to jump.</source>
        <translation>कूदने के लिए नीचे दाईं ओर ऊपर वाले तीर पर टैप करें।</translation>
    </message>
    <message>
        <source>Ready for the arena</source>
        <translation>एरीना के लिए तैयार</translation>
    </message>
    <message>
        <source>Jump over a charge, dash in behind. Try it out, then end the test.</source>
        <translation>चार्ज के ऊपर से कूदें, पीछे से झपटें। आज़माकर देखें, फिर टेस्ट खत्म करें।</translation>
    </message>
    <message>
        <source>End test</source>
        <translation>टेस्ट खत्म</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ओके</translation>
    </message>
</context>
<context>
    <name>TierCard</name>
    <message>
        <source>Tier</source>
        <translation>टियर</translation>
    </message>
    <message>
        <source>Unlocks</source>
        <translation>अनलॉक</translation>
    </message>
</context>
<context>
    <name>TierMapScreen</name>
    <message>
        <source>Tier map</source>
        <translation>टियर मैप</translation>
    </message>
    <message>
        <source>The road to the top</source>
        <translation>टॉप तक का सफ़र</translation>
    </message>
    <message>
        <source>Finish in the top 3 of a round to move up a tier</source>
        <translation>टियर ऊपर जाने के लिए राउंड में टॉप 3 में रहें</translation>
    </message>
    <message>
        <source>Story bosses</source>
        <translation>स्टोरी बॉस</translation>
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
        <translation>चैंपियन</translation>
    </message>
</context>
<context>
    <name>TileSlot</name>
    <message>
        <source>Drag here</source>
        <translation>यहाँ खींचें</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Defended the match title against 1234567890555555</source>
        <extracomment>Defended the belt against 1234567890555555</extracomment>
        <translation>1234567890555555 से बेल्ट बचाई</translation>
    </message>
    <message>
        <source>You lost the match title to 1234567890555555</source>
        <extracomment>Lost the belt to 1234567890555555</extracomment>
        <translation>1234567890555555 से बेल्ट हार गए</translation>
    </message>
</context>
<context>
    <name>TournamentOpponentCard</name>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
</context>
<context>
    <name>TournamentScreen</name>
    <message>
        <source>wins</source>
        <translation>जीत</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>लें</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>टूर्नामेंट</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>जीत</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>लड़ो!</translation>
    </message>
</context>
<context>
    <name>Tournament_UI</name>
    <message>
        <source>Claimed</source>
        <translation>ले लिया</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>लें</translation>
    </message>
</context>
<context>
    <name>TutorialHints</name>
    <message>
        <source>Build your robot</source>
        <translation>अपना रोबोट बनाएँ</translation>
    </message>
    <message>
        <source>Your first robot is still in pieces. Open the garage and put it together.</source>
        <translation>आपका पहला रोबोट अभी टुकड़ों में है। गैराज खोलें और उसे जोड़ें।</translation>
    </message>
    <message>
        <source>Open the garage</source>
        <translation>गैराज खोलें</translation>
    </message>
    <message>
        <source>Start with the core</source>
        <translation>कोर से शुरू करें</translation>
    </message>
    <message>
        <source>Every other part is mounted on the core. Tap the Core tab.</source>
        <translation>बाकी हर पार्ट कोर पर लगता है। कोर टैब पर टैप करें।</translation>
    </message>
    <message>
        <source>Fit the core</source>
        <translation>कोर लगाएँ</translation>
    </message>
    <message>
        <source>Drag the core from the shelf onto the robot.</source>
        <translation>कोर को शेल्फ़ से खींचकर रोबोट पर छोड़ें।</translation>
    </message>
    <message>
        <source>Head, arms and legs</source>
        <translation>सिर, बाँहें और पैर</translation>
    </message>
    <message>
        <source>Fit one of each. Tap the Head, Arms and Legs tabs in turn.</source>
        <translation>हर एक में से एक लगाएँ। बारी-बारी से सिर, बाँहें और पैर टैब पर टैप करें।</translation>
    </message>
    <message>
        <source>Drag it on</source>
        <translation>खींचकर लगाएँ</translation>
    </message>
    <message>
        <source>Drag the part from the shelf onto the robot.</source>
        <translation>पार्ट को शेल्फ़ से खींचकर रोबोट पर छोड़ें।</translation>
    </message>
    <message>
        <source>Arm your robot</source>
        <translation>रोबोट को हथियार दें</translation>
    </message>
    <message>
        <source>A robot without a weapon only pushes. Tap the Weapons tab.</source>
        <translation>बिना हथियार का रोबोट बस धक्का देता है। हथियार टैब पर टैप करें।</translation>
    </message>
    <message>
        <source>Into a hand</source>
        <translation>हाथ में दें</translation>
    </message>
    <message>
        <source>Drag the weapon from the shelf onto one of the hands.</source>
        <translation>हथियार को शेल्फ़ से खींचकर किसी एक हाथ पर छोड़ें।</translation>
    </message>
    <message>
        <source>A chip for a special move</source>
        <translation>खास चाल के लिए चिप</translation>
    </message>
    <message>
        <source>Chips give your robot a move of its own. Tap the Chips tab.</source>
        <translation>चिप्स आपके रोबोट को उसकी अपनी चाल देते हैं। चिप्स टैब पर टैप करें।</translation>
    </message>
    <message>
        <source>Slot it in</source>
        <translation>लगा दें</translation>
    </message>
    <message>
        <source>Drag the chip from the shelf into the head&apos;s chip slot.</source>
        <translation>चिप को शेल्फ़ से खींचकर सिर के चिप स्लॉट में छोड़ें।</translation>
    </message>
    <message>
        <source>Ready to roll</source>
        <translation>चलने को तैयार</translation>
    </message>
    <message>
        <source>Try your robot out on the testing ground. Tap Test run.</source>
        <translation>टेस्टिंग ग्राउंड पर अपना रोबोट आज़माएँ। टेस्ट रन पर टैप करें।</translation>
    </message>
    <message>
        <source>Into the arena</source>
        <translation>एरीना में उतरो</translation>
    </message>
    <message>
        <source>Every third win brings a crate of parts. Tap Fight!</source>
        <translation>हर तीसरी जीत पर पार्ट्स का एक क्रेट मिलता है। लड़ो! पर टैप करें।</translation>
    </message>
    <message>
        <source>Your first crate</source>
        <translation>आपका पहला क्रेट</translation>
    </message>
    <message>
        <source>Your third win brought you a crate. Tap it in your rack.</source>
        <translation>तीसरी जीत पर आपको एक क्रेट मिला। रैक में उस पर टैप करें।</translation>
    </message>
    <message>
        <source>Unlock it</source>
        <translation>अनलॉक करें</translation>
    </message>
    <message>
        <source>Crates take a while to open. Start the unlock.</source>
        <translation>क्रेट खुलने में वक़्त लगता है। अनलॉक शुरू करें।</translation>
    </message>
    <message>
        <source>No need to wait</source>
        <translation>इंतज़ार की ज़रूरत नहीं</translation>
    </message>
    <message>
        <source>Open it at once with gems. This first time, none are taken.</source>
        <translation>जेम्स से इसे तुरंत खोलें। इस पहली बार कोई जेम नहीं कटेगा।</translation>
    </message>
    <message>
        <source>The shop</source>
        <translation>शॉप</translation>
    </message>
    <message>
        <source>There is a free crate waiting for you in the shop.</source>
        <translation>शॉप में एक फ़्री क्रेट आपका इंतज़ार कर रहा है।</translation>
    </message>
    <message>
        <source>A free crate</source>
        <translation>एक फ़्री क्रेट</translation>
    </message>
    <message>
        <source>The shop gives a crate away every few hours. Tap it to open this one.</source>
        <translation>शॉप हर कुछ घंटों में एक क्रेट मुफ़्त देती है। इसे खोलने के लिए टैप करें।</translation>
    </message>
    <message>
        <source>New parts</source>
        <translation>नए पार्ट्स</translation>
    </message>
    <message>
        <source>Your crates filled the garage. Go and see what you got.</source>
        <translation>आपके क्रेट्स से गैराज भर गया। जाकर देखें क्या मिला।</translation>
    </message>
    <message>
        <source>Better parts</source>
        <translation>बेहतर पार्ट्स</translation>
    </message>
    <message>
        <source>Open a tab to see the parts of that kind.</source>
        <translation>उस तरह के पार्ट्स देखने के लिए कोई टैब खोलें।</translation>
    </message>
    <message>
        <source>The championship</source>
        <translation>चैंपियनशिप</translation>
    </message>
    <message>
        <source>Now fight for a place in your tier. Tap Championship.</source>
        <translation>अब अपने टियर में जगह के लिए लड़ें। चैंपियनशिप पर टैप करें।</translation>
    </message>
    <message>
        <source>Fit and fuse</source>
        <translation>लगाएँ और फ़्यूज़ करें</translation>
    </message>
    <message>
        <source>Drag a part into a slot to fit it. Drag a spare onto the panel at the right to fuse it in.</source>
        <translation>पार्ट लगाने के लिए उसे स्लॉट में खींचें। फ़्यूज़ करने के लिए फ़ालतू पार्ट को दाईं ओर के पैनल पर खींचें।</translation>
    </message>
    <message>
        <source>A championship series</source>
        <translation>एक चैंपियनशिप सीरीज़</translation>
    </message>
    <message>
        <source>Fight the series through. Your wins decide your place in the tier.</source>
        <translation>पूरी सीरीज़ लड़ें। आपकी जीतें टियर में आपकी जगह तय करती हैं।</translation>
    </message>
    <message>
        <source>Your standing</source>
        <translation>आपकी स्थिति</translation>
    </message>
    <message>
        <source>Here is how your tier stands. Open the tier map to see the road ahead.</source>
        <translation>यह रहा आपके टियर का हाल। आगे का रास्ता देखने के लिए टियर मैप खोलें।</translation>
    </message>
    <message>
        <source>The tier map</source>
        <translation>टियर मैप</translation>
    </message>
    <message>
        <source>Win series to climb the tiers. Bosses wait along the way.</source>
        <translation>टियर चढ़ने के लिए सीरीज़ जीतें। रास्ते में बॉस इंतज़ार कर रहे हैं।</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>समझ गया</translation>
    </message>
    <message>
        <source>You are ready</source>
        <translation>आप तैयार हैं</translation>
    </message>
    <message>
        <source>That is all there is to learn. Good luck in the arena!</source>
        <translation>बस इतना ही सीखना था। एरीना में गुड लक!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>चलो चलें</translation>
    </message>
</context>
<context>
    <name>UGEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>जीत</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>हार</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>लीग रैंक</translation>
    </message>
    <message>
        <source>League gold</source>
        <translation>लीग के सिक्के</translation>
    </message>
    <message>
        <source>Win the next one to climb again</source>
        <translation>फिर चढ़ने के लिए अगला जीतें</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>मेन मेन्यू</translation>
    </message>
    <message>
        <source>New belt holder!</source>
        <translation>नया बेल्ट होल्डर!</translation>
    </message>
    <message>
        <source>Title reward</source>
        <translation>खिताब का इनाम</translation>
    </message>
    <message>
        <source>The belt stays with its holder. Try again with another title shot</source>
        <translation>बेल्ट होल्डर के पास ही रहा। अगले टाइटल शॉट से फिर कोशिश करें</translation>
    </message>
</context>
<context>
    <name>UGLeagueScreen</name>
    <message>
        <source>Underground league</source>
        <translation>अंडरग्राउंड लीग</translation>
    </message>
    <message>
        <source>Your rank</source>
        <translation>आपकी रैंक</translation>
    </message>
    <message>
        <source>Season rewards</source>
        <translation>सीज़न इनाम</translation>
    </message>
    <message>
        <source>Past seasons</source>
        <translation>पिछले सीज़न</translation>
    </message>
    <message>
        <source>Legend board</source>
        <translation>लेजेंड बोर्ड</translation>
    </message>
    <message>
        <source>Next opponent</source>
        <translation>अगला विरोधी</translation>
    </message>
    <message>
        <source>Looking for an opponent...</source>
        <translation>विरोधी खोज रहे हैं...</translation>
    </message>
    <message>
        <source>A new opponent is drawn every five minutes</source>
        <translation>हर पाँच मिनट में नया विरोधी चुना जाता है</translation>
    </message>
    <message>
        <source>Skip opponent</source>
        <translation>विरोधी बदलें</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>सीज़न खत्म होगा</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>टाइटल मैच</translation>
    </message>
    <message>
        <source>Take a belt, and defend it</source>
        <translation>बेल्ट जीतें, और उसे बचाएँ</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>लड़ो!</translation>
    </message>
    <message>
        <source>No opponent</source>
        <translation>कोई विरोधी नहीं</translation>
    </message>
    <message>
        <source>That opponent&apos;s robots could not be loaded. Another one is on the way.</source>
        <translation>उस विरोधी के रोबोट लोड नहीं हो पाए। दूसरा आ रहा है।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ओके</translation>
    </message>
    <message>
        <source>When the season ends, your rank pays:</source>
        <translation>सीज़न खत्म होने पर आपकी रैंक से मिलेगा:</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>अभी</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Draw a new opponent for this fight?</source>
        <translation>इस फ़ाइट के लिए नया विरोधी चुनें?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>सिक्के कम हैं</translation>
    </message>
    <message>
        <source>A skip costs more gold than you have. Skip with gems instead?</source>
        <translation>बदलने के लिए आपके पास जितने सिक्के हैं, उससे ज़्यादा लगेंगे। जेम्स से बदलें?</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>सीज़न खत्म</translation>
    </message>
    <message>
        <source>Your last rank</source>
        <translation>आपकी पिछली रैंक</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>Your reward</source>
        <translation>आपका इनाम</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>लें</translation>
    </message>
    <message>
        <source>A new season</source>
        <translation>नया सीज़न</translation>
    </message>
    <message>
        <source>Everyone starts again from the first rank. Climb as far as you can before the month is out!</source>
        <translation>सब फिर पहली रैंक से शुरू करते हैं। महीना खत्म होने से पहले जितना ऊपर चढ़ सकें, चढ़ें!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>चलो चलें</translation>
    </message>
    <message>
        <source>The underground</source>
        <translation>अंडरग्राउंड</translation>
    </message>
    <message>
        <source>A door has opened</source>
        <translation>एक दरवाज़ा खुला है</translation>
    </message>
    <message>
        <source>Your climb has been noticed. Below the arenas, pilots fight by their own rules.</source>
        <translation>आपकी चढ़ाई पर किसी की नज़र पड़ी है। एरीना के नीचे पायलट अपने ही नियमों से लड़ते हैं।</translation>
    </message>
    <message>
        <source>The league</source>
        <translation>लीग</translation>
    </message>
    <message>
        <source>Win to earn crowns and climb fifty ranks to the legends. Each season pays by the rank you reach.</source>
        <translation>क्राउन जीतें और पचास रैंक चढ़कर लेजेंड्स तक पहुँचें। हर सीज़न आपकी रैंक के हिसाब से इनाम देता है।</translation>
    </message>
    <message>
        <source>Your start</source>
        <translation>आपकी शुरुआत</translation>
    </message>
    <message>
        <source>Take a start crate with 50,000 gold, and build a robot for the underground.</source>
        <translation>50,000 सिक्कों वाला स्टार्ट क्रेट लें, और अंडरग्राउंड के लिए रोबोट बनाएँ।</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>आगे बढ़ें</translation>
    </message>
    <message>
        <source>Enter the underground</source>
        <translation>अंडरग्राउंड में उतरें</translation>
    </message>
</context>
<context>
    <name>UGLegendBoardScreen</name>
    <message>
        <source>Legend board</source>
        <translation>लेजेंड बोर्ड</translation>
    </message>
</context>
<context>
    <name>UGRankWidget</name>
    <message>
        <source>Rank up!</source>
        <translation>रैंक अप!</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchCard</name>
    <message>
        <source>Your belt</source>
        <translation>आपकी बेल्ट</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>होल्डर</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>जीत</translation>
    </message>
    <message>
        <source>Defends</source>
        <translation>बचाव</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>स्ट्रीक</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>चुनौती</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchScreen</name>
    <message>
        <source>Each defend pays</source>
        <translation>हर बचाव पर मिलेगा</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>टाइटल मैच</translation>
    </message>
    <message>
        <source>Title rank</source>
        <translation>टाइटल रैंक</translation>
    </message>
    <message>
        <source>Title shots today</source>
        <translation>आज के टाइटल शॉट</translation>
    </message>
    <message>
        <source>Fetching the belts...</source>
        <translation>बेल्ट लाए जा रहे हैं...</translation>
    </message>
    <message>
        <source>Fetching the holder&apos;s robots...</source>
        <translation>होल्डर के रोबोट लाए जा रहे हैं...</translation>
    </message>
    <message>
        <source>No challenge</source>
        <translation>चुनौती नहीं</translation>
    </message>
    <message>
        <source>The holder&apos;s robots could not be loaded. No shot was spent.</source>
        <translation>होल्डर के रोबोट लोड नहीं हो पाए। कोई शॉट खर्च नहीं हुआ।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ओके</translation>
    </message>
    <message>
        <source>No shots left</source>
        <translation>शॉट खत्म</translation>
    </message>
    <message>
        <source>Your three title shots are spent for today. Refill them with gems?</source>
        <translation>आज के आपके तीनों टाइटल शॉट खर्च हो गए। जेम्स से फिर भरें?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>फिर भरें</translation>
    </message>
    <message>
        <source>Belt history</source>
        <translation>बेल्ट का इतिहास</translation>
    </message>
    <message>
        <source>No defends of this belt yet</source>
        <translation>इस बेल्ट का अभी कोई बचाव नहीं</translation>
    </message>
    <message>
        <source>Belt defended!</source>
        <translation>बेल्ट बचा ली!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>लें</translation>
    </message>
    <message>
        <source>Title rank up!</source>
        <translation>टाइटल रैंक अप!</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>पहले</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>अभी</translation>
    </message>
    <message>
        <source>Great!</source>
        <translation>बढ़िया!</translation>
    </message>
</context>
<context>
    <name>UnlockedPartsScreen</name>
    <message>
        <source>Collection</source>
        <translation>कलेक्शन</translation>
    </message>
    <message>
        <source>Robot parts</source>
        <translation>रोबोट पार्ट्स</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>हथियार</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>मेन लीग</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>अंडरग्राउंड</translation>
    </message>
</context>
<context>
    <name>clank</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 रोबोट पार्ट्स पाएँ</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>नॉर्मल क्रेट</translation>
    </message>
    <message>
        <source>Get 8 Robot Parts</source>
        <translation>8 रोबोट पार्ट्स पाएँ</translation>
    </message>
    <message>
        <source>Super Crate</source>
        <translation>सुपर क्रेट</translation>
    </message>
    <message>
        <source>Get 4 Power Tuned Robot Parts</source>
        <translation>4 पावर ट्यून्ड रोबोट पार्ट्स पाएँ</translation>
    </message>
    <message>
        <source>Legendary Crate</source>
        <translation>लेजेंडरी क्रेट</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>5 अंडरग्राउंड रोबोट पार्ट्स पाएँ</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>अंडरग्राउंड क्रेट</translation>
    </message>
    <message>
        <source>Get 8 Underground Robot Parts</source>
        <translation>8 अंडरग्राउंड रोबोट पार्ट्स पाएँ</translation>
    </message>
    <message>
        <source>Super Underground Crate</source>
        <translation>सुपर अंडरग्राउंड क्रेट</translation>
    </message>
    <message>
        <source>Get 7 Underground Robot Parts</source>
        <translation>7 अंडरग्राउंड रोबोट पार्ट्स पाएँ</translation>
    </message>
    <message>
        <source>Underground Legendary Crate</source>
        <translation>अंडरग्राउंड लेजेंडरी क्रेट</translation>
    </message>
    <message>
        <source>Duel Master</source>
        <translation>ड्यूल मास्टर</translation>
    </message>
    <message>
        <source>Tag Team Champion</source>
        <translation>टैग टीम चैंपियन</translation>
    </message>
    <message>
        <source>Ultimate Warhulks</source>
        <translation>अल्टीमेट वॉरहल्क्स</translation>
    </message>
    <message>
        <source>Practice target</source>
        <translation>प्रैक्टिस टारगेट</translation>
    </message>
    <message>
        <source>Win 6 times to get promoted instantly!</source>
        <translation>तुरंत प्रमोशन के लिए 6 बार जीतें!</translation>
    </message>
    <message>
        <source>Win 14 times to get promoted instantly!</source>
        <translation>तुरंत प्रमोशन के लिए 14 बार जीतें!</translation>
    </message>
    <message>
        <source>Win 9 times to get promoted instantly!</source>
        <translation>तुरंत प्रमोशन के लिए 9 बार जीतें!</translation>
    </message>
    <message>
        <source>Core Crate</source>
        <translation>कोर क्रेट</translation>
    </message>
    <message>
        <source>Weapon Crate</source>
        <translation>हथियार क्रेट</translation>
    </message>
    <message>
        <source>Chip Crate</source>
        <translation>चिप क्रेट</translation>
    </message>
    <message>
        <source>Tournament Crate</source>
        <translation>टूर्नामेंट क्रेट</translation>
    </message>
    <message>
        <source>Super Giant Crate</source>
        <translation>सुपर जाइंट क्रेट</translation>
    </message>
    <message>
        <source>Giant Crate</source>
        <translation>जाइंट क्रेट</translation>
    </message>
    <message>
        <source>Underground Mini Crate</source>
        <translation>अंडरग्राउंड मिनी क्रेट</translation>
    </message>
    <message>
        <source>Underground Super Giant Crate</source>
        <translation>अंडरग्राउंड सुपर जाइंट क्रेट</translation>
    </message>
    <message>
        <source>Underground Giant Crate</source>
        <translation>अंडरग्राउंड जाइंट क्रेट</translation>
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
        <translation>बायाँ हाथ</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>दायाँ हाथ</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>बायाँ कंधा</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>दायाँ कंधा</translation>
    </message>
    <message>
        <source>Chip 1</source>
        <translation>चिप 1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>चिप 2</translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation>चिप 3</translation>
    </message>
    <message>
        <source>Brawler</source>
        <translation>लड़ाका</translation>
    </message>
    <message>
        <source>Melee weapons hit harder.</source>
        <translation>हाथापाई के हथियार ज़्यादा ज़ोर से लगते हैं।</translation>
    </message>
    <message>
        <source>Marksman</source>
        <translation>निशानेबाज़</translation>
    </message>
    <message>
        <source>Ranged weapons hit harder.</source>
        <translation>दूर के हथियार ज़्यादा ज़ोर से लगते हैं।</translation>
    </message>
    <message>
        <source>Hard Head</source>
        <translation>सख्त सिर</translation>
    </message>
    <message>
        <source>Heads have more HP.</source>
        <translation>सिरों का HP ज़्यादा।</translation>
    </message>
    <message>
        <source>Iron Heart</source>
        <translation>लोहे का दिल</translation>
    </message>
    <message>
        <source>Cores have more HP.</source>
        <translation>कोर का HP ज़्यादा।</translation>
    </message>
    <message>
        <source>Strong Arm</source>
        <translation>मज़बूत बाँह</translation>
    </message>
    <message>
        <source>Arms have more HP.</source>
        <translation>बाँहों का HP ज़्यादा।</translation>
    </message>
    <message>
        <source>Firm Footing</source>
        <translation>मज़बूत पकड़</translation>
    </message>
    <message>
        <source>Legs have more HP.</source>
        <translation>पैरों का HP ज़्यादा।</translation>
    </message>
    <message>
        <source>Prize Money</source>
        <translation>इनामी रकम</translation>
    </message>
    <message>
        <source>Earn extra coins whenever you gain some.</source>
        <translation>जब भी सिक्के मिलें, कुछ और सिक्के पाएँ।</translation>
    </message>
    <message>
        <source>Prospector</source>
        <translation>खोजी</translation>
    </message>
    <message>
        <source>Earn extra gems whenever you gain some.</source>
        <translation>जब भी जेम्स मिलें, कुछ और जेम्स पाएँ।</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>मैकेनिक</translation>
    </message>
    <message>
        <source>Fusing gives parts more EXP.</source>
        <translation>फ़्यूज़ करने से पार्ट्स को ज़्यादा EXP मिलता है।</translation>
    </message>
    <message>
        <source>Overcharge</source>
        <translation>ओवरचार्ज</translation>
    </message>
    <message>
        <source>Cores supply more energy.</source>
        <translation>कोर ज़्यादा एनर्जी देते हैं।</translation>
    </message>
    <message>
        <source>Lucky Find</source>
        <translation>किस्मत की खोज</translation>
    </message>
    <message>
        <source>A better chance of winning a Super Crate.</source>
        <translation>सुपर क्रेट जीतने का बेहतर मौका।</translation>
    </message>
    <message>
        <source>Keen Eye</source>
        <translation>पैनी नज़र</translation>
    </message>
    <message>
        <source>A chance that a part from a crate has an extra star.</source>
        <translation>क्रेट से मिले पार्ट में एक एक्स्ट्रा स्टार का मौका।</translation>
    </message>
    <message>
        <source>Crusher</source>
        <translation>कुचलने वाला</translation>
    </message>
    <message>
        <source>Blunt weapons hit harder.</source>
        <translation>भोथरे हथियार ज़्यादा ज़ोर से लगते हैं।</translation>
    </message>
    <message>
        <source>Blademaster</source>
        <translation>ब्लेड मास्टर</translation>
    </message>
    <message>
        <source>Slashing weapons hit harder.</source>
        <translation>काटने वाले हथियार ज़्यादा ज़ोर से लगते हैं।</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>भालाबाज़</translation>
    </message>
    <message>
        <source>Piercing weapons hit harder.</source>
        <translation>भेदने वाले हथियार ज़्यादा ज़ोर से लगते हैं।</translation>
    </message>
    <message>
        <source>Whirlwind</source>
        <translation>बवंडर</translation>
    </message>
    <message>
        <source>Spinners hit harder.</source>
        <translation>स्पिनर ज़्यादा ज़ोर से लगते हैं।</translation>
    </message>
    <message>
        <source>Rocketeer</source>
        <translation>रॉकेटबाज़</translation>
    </message>
    <message>
        <source>Missiles hit harder.</source>
        <translation>मिसाइलें ज़्यादा ज़ोर से लगती हैं।</translation>
    </message>
    <message>
        <source>Live Wire</source>
        <translation>बिजली का तार</translation>
    </message>
    <message>
        <source>Energy weapons hit harder.</source>
        <translation>एनर्जी हथियार ज़्यादा ज़ोर से लगते हैं।</translation>
    </message>
    <message>
        <source>The top tier: beat the champion here</source>
        <translation>टॉप टियर: यहाँ चैंपियन को हराएँ</translation>
    </message>
    <message>
        <source>Reincarnate to climb again, one mastery level up</source>
        <translation>पुनर्जन्म लेकर फिर चढ़ें, एक मास्टरी लेवल ऊपर</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ऑफ़लाइन</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>जुड़ रहे हैं</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ऑनलाइन</translation>
    </message>
    <message>
        <source>Joining a room</source>
        <translation>कमरे में जा रहे हैं</translation>
    </message>
    <message>
        <source>In a room</source>
        <translation>कमरे में</translation>
    </message>
    <message>
        <source>Leaving the room</source>
        <translation>कमरा छोड़ रहे हैं</translation>
    </message>
    <message>
        <source>Going offline</source>
        <translation>डिस्कनेक्ट हो रहे हैं</translation>
    </message>
</context>
<context>
    <name>clank::EmailKeyboardUpdate</name>
    <message>
        <source>E-mail</source>
        <translation>ईमेल</translation>
    </message>
</context>
<context>
    <name>clank::MailNameKeyboardUpdate</name>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
</context>
<context>
    <name>clank::PlayerRenameUI</name>
    <message>
        <source>Pilot name</source>
        <translation>पायलट का नाम</translation>
    </message>
</context>
<context>
    <name>clank::RobotRenameUI</name>
    <message>
        <source>Robot name</source>
        <translation>रोबोट का नाम</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>No Tuning</source>
        <translation>कोई ट्यूनिंग नहीं</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>एनर्जी</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Knockback</source>
        <translation>नॉकबैक</translation>
    </message>
    <message>
        <source>Spinner Damage</source>
        <translation>स्पिनर डैमेज</translation>
    </message>
    <message>
        <source>Blunt Damage</source>
        <translation>भोथरा डैमेज</translation>
    </message>
    <message>
        <source>Slash Damage</source>
        <translation>कट डैमेज</translation>
    </message>
    <message>
        <source>Missile Damage</source>
        <translation>मिसाइल डैमेज</translation>
    </message>
    <message>
        <source>All Damage</source>
        <translation>कुल डैमेज</translation>
    </message>
    <message>
        <source>Elemental Damage</source>
        <translation>तत्व डैमेज</translation>
    </message>
    <message>
        <source>Head HP</source>
        <translation>सिर HP</translation>
    </message>
    <message>
        <source>Core HP</source>
        <translation>कोर HP</translation>
    </message>
    <message>
        <source>Arm HP</source>
        <translation>बाँह HP</translation>
    </message>
    <message>
        <source>Leg HP</source>
        <translation>पैर HP</translation>
    </message>
    <message>
        <source>Pierce Damage</source>
        <translation>भेदन डैमेज</translation>
    </message>
    <message>
        <source>Energy Damage</source>
        <translation>एनर्जी डैमेज</translation>
    </message>
    <message>
        <source>Duel</source>
        <translation>ड्यूल</translation>
    </message>
    <message>
        <source>3 vs 3</source>
        <translation>3 बनाम 3</translation>
    </message>
    <message>
        <source>Tag Team</source>
        <translation>टैग टीम</translation>
    </message>
    <message>
        <source>Giant Robot</source>
        <translation>जाइंट रोबोट</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>कट</translation>
    </message>
    <message>
        <source>Blunt</source>
        <translation>भोथरा</translation>
    </message>
    <message>
        <source>Spinner</source>
        <translation>स्पिनर</translation>
    </message>
    <message>
        <source>Pierce</source>
        <translation>भेदन</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>चिप</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>शील्ड</translation>
    </message>
</context>
</TS>
