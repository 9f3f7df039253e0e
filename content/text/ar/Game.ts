<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AccountChoice</name>
    <message>
        <source>Build a giant robot. Send it into the ring.</source>
        <translation>اصنع روبوتًا عملاقًا وأطلقه في الحلبة.</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>لاعب جديد</translation>
    </message>
    <message>
        <source>I have an account code</source>
        <translation>لديّ رمز حساب</translation>
    </message>
</context>
<context>
    <name>AccountPrompts</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Your account code</source>
        <translation>رمز حسابك</translation>
    </message>
    <message>
        <source>Type it on another device to go on playing there. Keep it secret: whoever has it has your account.</source>
        <translation>اكتبه على جهاز آخر لتكمل اللعب هناك. احتفظ به سرًا: من يملكه يملك حسابك.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Keep your progress</source>
        <translation>احفظ تقدّمك</translation>
    </message>
    <message>
        <source>Get an account code, and your robots are safe even if this device is lost.</source>
        <translation>احصل على رمز حساب، فتبقى روبوتاتك في أمان حتى لو ضاع هذا الجهاز.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Get a code</source>
        <translation>خذ رمزًا</translation>
    </message>
    <message>
        <source>Cloud save</source>
        <translation>حفظ سحابي</translation>
    </message>
    <message>
        <source>Your progress goes to the cloud with the next save. This secret code brings it back on any device.</source>
        <translation>يُرفع تقدّمك إلى السحابة مع الحفظ التالي. وهذا الرمز السري يعيده على أي جهاز.</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>إعادة ضبط اللعبة</translation>
    </message>
    <message>
        <source>All your robots, parts, coins and gems will be lost, here and in the cloud. This cannot be undone.</source>
        <translation>ستضيع كل روبوتاتك وقطعك وعملاتك وجواهرك، هنا وفي السحابة. ولا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>Thank you, tester</source>
        <translation>شكرًا يا مختبِر</translation>
    </message>
    <message>
        <source>The test is over. Start the game afresh with 3,000 gems.</source>
        <translation>انتهى الاختبار. ابدأ اللعبة من جديد ومعك 3,000 جوهرة.</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>استلم</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>حذف الحساب</translation>
    </message>
    <message>
        <source>Your account and all its progress will be marked for deletion.</source>
        <translation>سيُعلَّم حسابك وكل تقدّمه للحذف.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Do you want to keep it after all?</source>
        <translation>حسابك معلَّم للحذف. هل تريد الاحتفاظ به رغم ذلك؟</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>احتفظ به</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Until it is gone you can take that back here.</source>
        <translation>حسابك معلَّم للحذف. يمكنك التراجع هنا إلى أن يُحذف.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>أهلًا بعودتك</translation>
    </message>
    <message>
        <source>Your account will not be deleted.</source>
        <translation>لن يُحذف حسابك.</translation>
    </message>
</context>
<context>
    <name>AchievementBanner</name>
    <message>
        <source>Achievement unlocked</source>
        <translation>إنجاز جديد!</translation>
    </message>
</context>
<context>
    <name>AchievementList</name>
    <message>
        <source>Achievements</source>
        <translation>الإنجازات</translation>
    </message>
</context>
<context>
    <name>AdStandIn</name>
    <message>
        <source>Rewarded ad</source>
        <translation>إعلان بمكافأة</translation>
    </message>
    <message>
        <source>Ad stand-in</source>
        <translation>بديل الإعلان</translation>
    </message>
    <message>
        <source>No ad network is built into this game. This is a placeholder: nothing is shown to you from outside, and nothing is tracked.</source>
        <translation>لا توجد شبكة إعلانات في هذه اللعبة. هذا مجرد بديل: لا يُعرض عليك شيء من الخارج، ولا يُتتبَّع شيء.</translation>
    </message>
    <message>
        <source>The reward comes when the countdown ends.</source>
        <translation>تصلك المكافأة عند انتهاء العدّ.</translation>
    </message>
    <message>
        <source>The game goes on when the countdown ends.</source>
        <translation>تتابع اللعبة عند انتهاء العدّ.</translation>
    </message>
    <message>
        <source>Skip, no reward</source>
        <translation>تخطَّ بلا مكافأة</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطَّ</translation>
    </message>
</context>
<context>
    <name>AllPartInfoUI_Screen</name>
    <message>
        <source>Head</source>
        <translation>الرأس</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>النواة</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>الكتف الأيمن</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>الكتف الأيسر</translation>
    </message>
    <message>
        <source>Chip 1</source>
        <translation>شريحة 1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>شريحة 2</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>الذراعان</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>الساقان</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>اليد اليمنى</translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation>اليد اليسرى</translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation>شريحة 3</translation>
    </message>
</context>
<context>
    <name>BasePartDataStruct</name>
    <message>
        <source>No description available</source>
        <translation>لا يوجد وصف</translation>
    </message>
</context>
<context>
    <name>BodySlot</name>
    <message>
        <source>Drag here</source>
        <translation>اسحب هنا</translation>
    </message>
</context>
<context>
    <name>BossStatus</name>
    <message>
        <source>The Colossus</source>
        <translation>العملاق</translation>
    </message>
</context>
<context>
    <name>BuildUpdateScreen</name>
    <message>
        <source>New version</source>
        <translation>إصدار جديد</translation>
    </message>
    <message>
        <source>A newer version of the game is out.</source>
        <translation>صدر إصدار أحدث من اللعبة.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>حدث خطأ ما</translation>
    </message>
    <message>
        <source>Would you mail us a report? You can read it before you send it.</source>
        <translation>هل ترسل إلينا تقريرًا بالبريد؟ يمكنك قراءته قبل إرساله.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Write the mail</source>
        <translation>اكتب الرسالة</translation>
    </message>
</context>
<context>
    <name>CPlayerData</name>
    <message>
        <source>Very Slow</source>
        <translation>بطيء جدًا</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>بطيء</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>متوازن</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>سريع</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>سريع جدًا</translation>
    </message>
</context>
<context>
    <name>ChampionshipDisplay</name>
    <message>
        <source>Wins</source>
        <translation>انتصارات</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>مباراة</translation>
    </message>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطَّ</translation>
    </message>
    <message>
        <source>Domination</source>
        <translation>هيمنة</translation>
    </message>
</context>
<context>
    <name>ChampionshipScreen</name>
    <message>
        <source>Championship</source>
        <translation>البطولة</translation>
    </message>
    <message>
        <source>This round</source>
        <translation>هذه الجولة</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>المركز</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>الطيار</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>انتصارات</translation>
    </message>
    <message>
        <source>Your tier</source>
        <translation>درجتك</translation>
    </message>
    <message>
        <source>Next tier</source>
        <translation>الدرجة التالية</translation>
    </message>
    <message>
        <source>Top tier</source>
        <translation>أعلى درجة</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>تنتهي الجولة خلال</translation>
    </message>
    <message>
        <source>Round over! Open again to collect</source>
        <translation>انتهت الجولة! افتح مجددًا لتستلم</translation>
    </message>
    <message>
        <source>Prizes of your tier</source>
        <translation>جوائز درجتك</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>الأول</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>الثاني - الثالث</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>الرابع - العاشر</translation>
    </message>
    <message>
        <source>11th - 15th</source>
        <translation>الـ11 - الـ15</translation>
    </message>
    <message>
        <source>Tier map</source>
        <translation>خريطة الدرجات</translation>
    </message>
    <message>
        <source>Reincarnate</source>
        <translation>انبعاث</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>قتال!</translation>
    </message>
    <message>
        <source>Start again from tier 1 at a higher mastery level, with tougher rivals and bigger prizes.</source>
        <translation>ابدأ من جديد من الدرجة 1 بمستوى إتقان أعلى، مع خصوم أشرس وجوائز أكبر.</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>ليس بعد</translation>
    </message>
    <message>
        <source>Mastery level</source>
        <translation>مستوى الإتقان</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>انتهت الجولة</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>مركزك</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>ترقية فورية!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>استلام</translation>
    </message>
</context>
<context>
    <name>CloudSyncResetScreen</name>
    <message>
        <source>Load cloud save</source>
        <translation>تحميل الحفظ السحابي</translation>
    </message>
    <message>
        <source>Something missing? Restart the menu, or replace the progress on this device with your cloud save.</source>
        <translation>هل ينقصك شيء؟ أعد تشغيل القائمة، أو استبدل التقدّم على هذا الجهاز بحفظك السحابي.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة تشغيل</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>جارٍ تحميل حفظك السحابي</translation>
    </message>
</context>
<context>
    <name>ColorSliderScreen</name>
    <message>
        <source>Overall</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>الرأس</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>النواة</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>ذراع</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>ساق</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>أساسي</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>ثانوي</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>OK</source>
        <extracomment>OK</extracomment>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Cancel</extracomment>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>CrateBox</name>
    <message>
        <source>Tap to Open</source>
        <translation>انقر لتفتح</translation>
    </message>
</context>
<context>
    <name>CrateBoxShopScreen</name>
    <message>
        <source>Buy a crate</source>
        <translation>اشترِ صندوقًا</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>صندوق الأعماق</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>صندوق عادي</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>5 قطع روبوت من الأعماق</translation>
    </message>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 قطع روبوت</translation>
    </message>
</context>
<context>
    <name>CrateBoxUnlockScreen</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 قطع روبوت</translation>
    </message>
    <message>
        <source>Start unlocking</source>
        <translation>ابدأ الفتح</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>شاهد إعلانًا</translation>
    </message>
    <message>
        <source>- 30 min</source>
        <translation>- 30 د</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>افتح الآن</translation>
    </message>
    <message>
        <source>Another crate is unlocking. Open this one now, or wait your turn.</source>
        <translation>صندوق آخر قيد الفتح. افتح هذا الآن، أو انتظر دورك.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>مجانًا</translation>
    </message>
</context>
<context>
    <name>CrateRack</name>
    <message>
        <source>Instant open</source>
        <translation>فتح فوري</translation>
    </message>
    <message>
        <source>Win quick fights to earn crates</source>
        <translation>انتصر في القتالات السريعة لتربح صناديق</translation>
    </message>
</context>
<context>
    <name>CrateSlot</name>
    <message>
        <source>Empty</source>
        <translation>فارغ</translation>
    </message>
</context>
<context>
    <name>DevScreen</name>
    <message>
        <source>Links</source>
        <translation>روابط</translation>
    </message>
    <message>
        <source>Fan group</source>
        <translation>مجموعة المعجبين</translation>
    </message>
    <message>
        <source>Chat with other pilots</source>
        <translation>دردش مع طيارين آخرين</translation>
    </message>
    <message>
        <source>Another game of ours</source>
        <translation>لعبة أخرى من صنعنا</translation>
    </message>
    <message>
        <source>And one more</source>
        <translation>وواحدة أخرى</translation>
    </message>
</context>
<context>
    <name>FightClubEntry</name>
    <message>
        <source>Fight club</source>
        <translation>نادي القتال</translation>
    </message>
    <message>
        <source>Today: single duel</source>
        <translation>اليوم: نزال فردي</translation>
    </message>
    <message>
        <source>Today: three against three</source>
        <translation>اليوم: ثلاثة ضد ثلاثة</translation>
    </message>
    <message>
        <source>Today: tag team</source>
        <translation>اليوم: فريق تناوب</translation>
    </message>
    <message>
        <source>Today: giant robot</source>
        <translation>اليوم: روبوت عملاق</translation>
    </message>
    <message>
        <source>streak</source>
        <translation>سلسلة</translation>
    </message>
</context>
<context>
    <name>FightClubPanel</name>
    <message>
        <source>Fight club</source>
        <translation>نادي القتال</translation>
    </message>
    <message>
        <source>Not enough gold for a fight. Pay with gems instead?</source>
        <translation>لا يكفي الذهب للقتال. هل تدفع بالجواهر بدلًا منه؟</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Pay with gems</source>
        <translation>ادفع بالجواهر</translation>
    </message>
    <message>
        <source>or</source>
        <translation>أو</translation>
    </message>
    <message>
        <source>Your opponent steps into the ring</source>
        <translation>خصمك يدخل الحلبة</translation>
    </message>
    <message>
        <source>The opponent&apos;s robots could not be fetched. Nothing was paid. Try again in a moment.</source>
        <translation>تعذّر جلب روبوتات الخصم. لم يُدفع شيء. حاول مجددًا بعد لحظة.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>FightClubScreen</name>
    <message>
        <source>Fight club</source>
        <translation>نادي القتال</translation>
    </message>
    <message>
        <source>Today&apos;s fight</source>
        <translation>قتال اليوم</translation>
    </message>
    <message>
        <source>The kind of fight changes every day.</source>
        <translation>يتغيّر نوع القتال كل يوم.</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>سلسلة الانتصارات</translation>
    </message>
    <message>
        <source>Next win</source>
        <translation>الفوز التالي</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>كل فوز ثالث يجلب صندوقًا</translation>
    </message>
    <message>
        <source>The longer your streak, the more a win pays. A loss ends it.</source>
        <translation>كلما طالت سلسلتك زادت مكافأة الفوز. والخسارة تنهيها.</translation>
    </message>
</context>
<context>
    <name>FightDisplay</name>
    <message>
        <source>Rival</source>
        <translation>الخصم</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>الشريك</translation>
    </message>
    <message>
        <source>Tap to start</source>
        <translation>انقر للبدء</translation>
    </message>
    <message>
        <source>Tap a robot to send it in</source>
        <translation>انقر على روبوت لتدفع به</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>مغادرة</translation>
    </message>
</context>
<context>
    <name>FightInviteScreens</name>
    <message>
        <source>Fight invitation</source>
        <translation>دعوة للقتال</translation>
    </message>
    <message>
        <source>challenges you to a fight!</source>
        <translation>يتحداك إلى قتال!</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>قتال!</translation>
    </message>
    <message>
        <source>Joining the fight...</source>
        <translation>جارٍ الانضمام إلى القتال...</translation>
    </message>
    <message>
        <source>Fight ended</source>
        <translation>انتهى القتال</translation>
    </message>
    <message>
        <source>Your opponent left the fight.</source>
        <translation>غادر خصمك القتال.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Challenge sent</source>
        <translation>أُرسل التحدي</translation>
    </message>
    <message>
        <source>Waiting for an answer...</source>
        <translation>بانتظار الرد...</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>سحب الطلب</translation>
    </message>
</context>
<context>
    <name>FriendRow</name>
    <message>
        <source>Request sent</source>
        <translation>أُرسل الطلب</translation>
    </message>
</context>
<context>
    <name>FriendScreen</name>
    <message>
        <source>Friends</source>
        <translation>الأصدقاء</translation>
    </message>
    <message>
        <source>No friends yet. Find a pilot by name, and send a friend request.</source>
        <translation>لا أصدقاء بعد. ابحث عن طيار باسمه، وأرسل إليه طلب صداقة.</translation>
    </message>
    <message>
        <source>Find a pilot</source>
        <translation>ابحث عن طيار</translation>
    </message>
    <message>
        <source>Type a name</source>
        <translation>اكتب اسمًا</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>جارٍ البحث...</translation>
    </message>
    <message>
        <source>Nobody has that name.</source>
        <translation>لا أحد بهذا الاسم.</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>أرسل طلبًا</translation>
    </message>
    <message>
        <source>Request sent!</source>
        <translation>أُرسل الطلب!</translation>
    </message>
    <message>
        <source>Friend request</source>
        <translation>طلب صداقة</translation>
    </message>
    <message>
        <source>wants to be your friend.</source>
        <translation>يريد أن يصبح صديقك.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Remove friend</source>
        <translation>إزالة صديق</translation>
    </message>
    <message>
        <source>will no longer be your friend.</source>
        <translation>لن يبقى صديقك بعد الآن.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>إبقاء</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Loading friends...</source>
        <translation>جارٍ تحميل الأصدقاء...</translation>
    </message>
</context>
<context>
    <name>FriendSearchKeyboard</name>
    <message>
        <source>Pilot name</source>
        <translation>اسم الطيار</translation>
    </message>
</context>
<context>
    <name>GDPR_Screen</name>
    <message>
        <source>Your data</source>
        <translation>بياناتك</translation>
    </message>
    <message>
        <source>May the ads in this game use data about your device to suit you better? You get ads either way, and you can read how we handle data.</source>
        <translation>هل تستخدم الإعلانات في هذه اللعبة بيانات عن جهازك لتناسبك أكثر؟ ستظهر الإعلانات في الحالتين، ويمكنك أن تقرأ كيف نتعامل مع البيانات.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
</context>
<context>
    <name>GameServiceSheet</name>
    <message>
        <source>Game service</source>
        <translation>خدمة الألعاب</translation>
    </message>
    <message>
        <source>Sign in to keep your achievements and take your progress to another device.</source>
        <translation>سجّل الدخول لتحتفظ بإنجازاتك وتنقل تقدّمك إلى جهاز آخر.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>Garage</name>
    <message>
        <source>Missle</source>
        <extracomment>Missile</extracomment>
        <translation>صاروخ</translation>
    </message>
    <message>
        <source>EnergyWeapon</source>
        <extracomment>Energy Weapon</extracomment>
        <translation>سلاح طاقة</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Coins</extracomment>
        <translation>ذهب</translation>
    </message>
</context>
<context>
    <name>GarageScreen</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Needs a better head</source>
        <translation>يحتاج إلى رأس أفضل</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>المرآب</translation>
    </message>
    <message>
        <source>No spare parts of this kind.</source>
        <translation>لا قطع احتياطية من هذا النوع.</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>النواة</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>الرأس</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>الذراعان</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>الساقان</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>الأسلحة</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>الشرائح</translation>
    </message>
    <message>
        <source>Every robot starts with a core.</source>
        <translation>كل روبوت يبدأ بنواة.</translation>
    </message>
    <message>
        <source>Fit a core</source>
        <translation>ركّب نواة</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>طلاء</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>المجموعة</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>نظرة عامة</translation>
    </message>
    <message>
        <source>Test run</source>
        <translation>تجربة</translation>
    </message>
    <message>
        <source>Needs a head</source>
        <translation>يحتاج إلى رأس</translation>
    </message>
    <message>
        <source>Quick fuse</source>
        <translation>دمج سريع</translation>
    </message>
    <message>
        <source>Drop here to fuse</source>
        <translation>أفلت هنا للدمج</translation>
    </message>
    <message>
        <source>Quick sell</source>
        <translation>بيع سريع</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>ترتيب</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>الهجوم</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>الصحة</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Salvage</source>
        <translation>تفكيك</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to sell. Locked parts are safe.</source>
        <translation>انقر على القطع التي تريد بيعها في الأسفل. القطع المقفلة في أمان.</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>بيع</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to use up to level this one.</source>
        <translation>انقر على القطع في الأسفل التي تريد استهلاكها لرفع مستوى هذه القطعة.</translation>
    </message>
    <message>
        <source>Fuse</source>
        <translation>دمج</translation>
    </message>
    <message>
        <source>Core needed</source>
        <translation>النواة مطلوبة</translation>
    </message>
    <message>
        <source>Fit a core first. Every other part is mounted on it.</source>
        <translation>ركّب نواة أولًا. كل القطع الأخرى تُثبَّت عليها.</translation>
    </message>
    <message>
        <source>Arms needed</source>
        <translation>الذراعان مطلوبتان</translation>
    </message>
    <message>
        <source>Fit arms first. They carry the weapons.</source>
        <translation>ركّب الذراعين أولًا. فهما تحملان الأسلحة.</translation>
    </message>
    <message>
        <source>Head needed</source>
        <translation>الرأس مطلوب</translation>
    </message>
    <message>
        <source>Fit a head first. It holds the chips.</source>
        <translation>ركّب رأسًا أولًا. فهو يحمل الشرائح.</translation>
    </message>
    <message>
        <source>Wrong mount</source>
        <translation>مثبت خاطئ</translation>
    </message>
    <message>
        <source>This weapon does not fit there.</source>
        <translation>هذا السلاح لا يناسب هذا الموضع.</translation>
    </message>
    <message>
        <source>Not enough energy</source>
        <translation>الطاقة لا تكفي</translation>
    </message>
    <message>
        <source>The core cannot power this part. Take something off, or fit a stronger core.</source>
        <translation>النواة لا تستطيع تشغيل هذه القطعة. انزع شيئًا، أو ركّب نواة أقوى.</translation>
    </message>
    <message>
        <source>Remove the core?</source>
        <translation>نزع النواة؟</translation>
    </message>
    <message>
        <source>Every part comes off the robot and goes back to your inventory.</source>
        <translation>ستُنزع كل قطعة عن الروبوت وتعود إلى مخزونك.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Fuse your spares</source>
        <translation>ادمج قطعك الاحتياطية</translation>
    </message>
    <message>
        <source>Tap a part, then drag a spare onto its panel to level it up. The spare is used up.</source>
        <translation>انقر على قطعة، ثم اسحب قطعة احتياطية إلى لوحتها لترفع مستواها. تُستهلك القطعة الاحتياطية.</translation>
    </message>
    <message>
        <source>Not enough coins</source>
        <translation>العملات لا تكفي</translation>
    </message>
    <message>
        <source>You are short of coins for this fuse. Pay in gems instead?</source>
        <translation>عملاتك لا تكفي لهذا الدمج. هل تدفع بالجواهر بدلًا منها؟</translation>
    </message>
</context>
<context>
    <name>GemPack</name>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
</context>
<context>
    <name>GlobalBoardScreen</name>
    <message>
        <source>Global ranking</source>
        <translation>الترتيب العالمي</translation>
    </message>
    <message>
        <source>Best of the season</source>
        <translation>نخبة الموسم</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>ينتهي الموسم بعد</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>نقاطك</translation>
    </message>
    <message>
        <source>Beat players above you for more points</source>
        <translation>اهزم من هم فوقك لتكسب نقاطًا أكثر</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>جارٍ التحدي</translation>
    </message>
    <message>
        <source>A win pays</source>
        <translation>الفوز يمنحك</translation>
    </message>
    <message>
        <source>No robots</source>
        <translation>لا روبوتات</translation>
    </message>
    <message>
        <source>This player&apos;s robots could not be loaded. Try another player.</source>
        <translation>تعذّر تحميل روبوتات هذا اللاعب. جرّب لاعبًا آخر.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>انتهى الموسم</translation>
    </message>
    <message>
        <source>You finished</source>
        <translation>نتيجتك</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>استلام</translation>
    </message>
</context>
<context>
    <name>ItemGainedUIScreen</name>
    <message>
        <source>Tap to open</source>
        <translation>انقر لتفتح</translation>
    </message>
    <message>
        <source>Tap to continue</source>
        <translation>انقر للمتابعة</translation>
    </message>
    <message>
        <source>Collect all</source>
        <translation>استلم الكل</translation>
    </message>
    <message>
        <source>You got</source>
        <translation>حصلت على</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>جوهرة</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ذهب</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
</context>
<context>
    <name>LinkNotice</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Nothing here can write the mail. Write to this address:</source>
        <translation>لا شيء هنا يستطيع كتابة الرسالة. اكتب إلى هذا العنوان:</translation>
    </message>
    <message>
        <source>Nothing here can open the page. Its address is:</source>
        <translation>لا شيء هنا يستطيع فتح الصفحة. عنوانها:</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>%1th</source>
        <translation>الـ%1</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>الأول</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>الـ%1</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>الـ%1</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>الـ%1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>بلا نواة</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Drag here</source>
        <translation>اسحب هنا</translation>
    </message>
    <message>
        <source>Unlock: %1h</source>
        <translation>فتح: %1 س</translation>
    </message>
    <message>
        <source>%1h %2m %3s</source>
        <translation>%1س %2د %3ث</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>بريد إلكتروني غير صالح</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>%1d %2h %3m %4s</source>
        <translation>%1ي %2س %3د %4ث</translation>
    </message>
    <message>
        <source>You are promoted to Tier %1</source>
        <translation>ترقّيت إلى الدرجة %1</translation>
    </message>
    <message>
        <source>You didn&apos;t get promoted this time</source>
        <translation>لم تترقَّ هذه المرة</translation>
    </message>
    <message>
        <source>%1 Defeated</source>
        <translation>هُزم %1</translation>
    </message>
    <message>
        <source>%1 DEFEND</source>
        <translation>الدفاعات: %1</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>المركز %1</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>فريقك</translation>
    </message>
    <message>
        <source>Player entered the room: %1</source>
        <translation>دخل طيار إلى الغرفة: %1</translation>
    </message>
</context>
<context>
    <name>MailingListScreen</name>
    <message>
        <source>Newsletter</source>
        <translation>النشرة الإخبارية</translation>
    </message>
    <message>
        <source>Sign up for news of the game, and get 500 gems once you have confirmed your address.</source>
        <translation>اشترك لتصلك أخبار اللعبة، واحصل على 500 جوهرة بعد تأكيد عنوانك.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>اشترك</translation>
    </message>
    <message>
        <source>Thank you! Confirm the mail that we have sent you, and your gems will come.</source>
        <translation>شكرًا! أكّد الرسالة التي أرسلناها إليك، وستصلك جواهرك.</translation>
    </message>
    <message>
        <source>How to claim</source>
        <translation>كيف تستلمها</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Tier</source>
        <translation>الدرجة</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>حدث</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>المتجر</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>الدوري الرئيسي</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>الأعماق</translation>
    </message>
    <message>
        <source>Back to the surface</source>
        <translation>عودة إلى السطح</translation>
    </message>
    <message>
        <source>No rules down here</source>
        <translation>لا قواعد هنا في الأسفل</translation>
    </message>
    <message>
        <source>Pilot skills</source>
        <translation>مهارات الطيار</translation>
    </message>
    <message>
        <source>Spend your skill points</source>
        <translation>أنفق نقاط مهاراتك</translation>
    </message>
    <message>
        <source>Testing ground</source>
        <translation>ساحة التجارب</translation>
    </message>
    <message>
        <source>Try out your build</source>
        <translation>جرّب تركيبتك</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>المرآب</translation>
    </message>
    <message>
        <source>Build your robot</source>
        <translation>اصنع روبوتك</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>رتبة الدوري</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>ينتهي الموسم بعد</translation>
    </message>
    <message>
        <source>League</source>
        <translation>الدوري</translation>
    </message>
    <message>
        <source>Fight for your rank</source>
        <translation>قاتل من أجل رتبتك</translation>
    </message>
    <message>
        <source>Tag team</source>
        <translation>فريق ثنائي</translation>
    </message>
    <message>
        <source>Two against two</source>
        <translation>اثنان ضد اثنين</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>البطولة</translation>
    </message>
    <message>
        <source>Climb the tiers</source>
        <translation>تسلّق الدرجات</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>قتال الزعيم</translation>
    </message>
    <message>
        <source>A boss has called you out</source>
        <translation>زعيم يتحداك</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>الإقصائيات</translation>
    </message>
    <message>
        <source>How far can you get?</source>
        <translation>إلى أين ستصل؟</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>قتال!</translation>
    </message>
    <message>
        <source>A quick one-on-one</source>
        <translation>نزال سريع وجهًا لوجه</translation>
    </message>
    <message>
        <source>Boss raid</source>
        <translation>غارة الزعيم</translation>
    </message>
    <message>
        <source>Three against a giant</source>
        <translation>ثلاثة ضد عملاق</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>Welcome, pilot</source>
        <translation>أهلًا يا طيار</translation>
    </message>
    <message>
        <source>What name should the crowd chant?</source>
        <translation>ما الاسم الذي سيهتف به الجمهور؟</translation>
    </message>
    <message>
        <source>Tap the pen to type one, or go on and we will make one up.</source>
        <translation>انقر على القلم لتكتبه، أو تابع وسنختار لك اسمًا.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>Joining room</source>
        <translation>جارٍ دخول الغرفة</translation>
    </message>
    <message>
        <source>JoinRoom</source>
        <translation>جارٍ دخول الغرفة</translation>
    </message>
    <message>
        <source>Room created</source>
        <translation>أُنشئت الغرفة</translation>
    </message>
    <message>
        <source>Room entered, waiting for the opponent</source>
        <translation>في الغرفة، بانتظار الخصم</translation>
    </message>
    <message>
        <source>Room entered, fetching the robot data</source>
        <translation>في الغرفة، جارٍ جلب بيانات الروبوت</translation>
    </message>
    <message>
        <source>Player entered the room, fetching the robot data</source>
        <translation>دخل طيار، جارٍ جلب بيانات الروبوت</translation>
    </message>
    <message>
        <source>Cannot find user robot data, leaving room</source>
        <translation>لم يُعثر على بيانات الروبوت، جارٍ مغادرة الغرفة</translation>
    </message>
    <message>
        <source>Robot data loaded successfully. Waiting opponent to get ready</source>
        <translation>حُمّلت بيانات الروبوت. بانتظار جاهزية الخصم</translation>
    </message>
</context>
<context>
    <name>NoAdNotice</name>
    <message>
        <source>No ad yet</source>
        <translation>لا إعلان بعد</translation>
    </message>
    <message>
        <source>No ad is ready to show just now. Try again in a moment.</source>
        <translation>لا يوجد إعلان جاهز للعرض الآن. حاول مجددًا بعد لحظة.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>NoCoreScreen</name>
    <message>
        <source>No core equipped</source>
        <translation>لا نواة مركّبة</translation>
    </message>
    <message>
        <source>A robot needs a core to fight. Fit one in the garage, then add limbs and weapons.</source>
        <translation>يحتاج الروبوت إلى نواة ليقاتل. ركّب واحدة في المرآب، ثم أضف الأطراف والأسلحة.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>To the garage</source>
        <translation>إلى المرآب</translation>
    </message>
</context>
<context>
    <name>NoCrateSlotScreen</name>
    <message>
        <source>Crate rack full</source>
        <translation>رف الصناديق ممتلئ</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>كل خانة في رفك تحمل صندوقًا. افتح واحدًا قبل أن تقاتل من أجل التالي.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>NoInternetConnectionScreen</name>
    <message>
        <source>Disk full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>لا اتصال</translation>
    </message>
    <message>
        <source>The disk is full, so the game cannot save. Free some space on it and try again.</source>
        <translation>القرص ممتلئ، فلا تستطيع اللعبة الحفظ. أفرغ بعض المساحة وحاول مجددًا.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation>تعذّر الوصول إلى الخادم. تحقّق من اتصالك وحاول مجددًا.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>أعد المحاولة</translation>
    </message>
</context>
<context>
    <name>NotEnoughGemScreen</name>
    <message>
        <source>Not enough gems</source>
        <translation>الجواهر لا تكفي</translation>
    </message>
    <message>
        <source>Watch a short ad for 10 free gems, or get more in the shop.</source>
        <translation>شاهد إعلانًا قصيرًا لتحصل على 10 جواهر مجانًا، أو احصل على المزيد من المتجر.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Watch ad: +10</source>
        <translation>إعلان: +10</translation>
    </message>
    <message>
        <source>Get gems</source>
        <translation>خذ جواهر</translation>
    </message>
    <message>
        <source>Gems received</source>
        <translation>وصلتك الجواهر</translation>
    </message>
    <message>
        <source>Thank you for signing up to our newsletter!</source>
        <translation>شكرًا لاشتراكك في نشرتنا الإخبارية!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>استلام</translation>
    </message>
</context>
<context>
    <name>NotEnoughMoneyScreen</name>
    <message>
        <source>Not enough coins</source>
        <translation>العملات لا تكفي</translation>
    </message>
    <message>
        <source>Win fights and open crates to earn more coins.</source>
        <translation>انتصر في القتالات وافتح الصناديق لتكسب عملات أكثر.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>NotificationRow</name>
    <message>
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
</context>
<context>
    <name>NotificationViewer</name>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>لا إشعارات</translation>
    </message>
</context>
<context>
    <name>OfferScreens</name>
    <message>
        <source>Instant crates, half price</source>
        <translation>صناديق فورية بنصف السعر</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, for good.</source>
        <translation>افتح كل صندوق لحظة الفوز به، وإلى الأبد.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
    <message>
        <source>Gem deal</source>
        <translation>صفقة الجواهر</translation>
    </message>
    <message>
        <source>A pile of gems for less than ever.</source>
        <translation>كومة جواهر بأقل سعر على الإطلاق.</translation>
    </message>
    <message>
        <source>Gems and a Legendary crate</source>
        <translation>جواهر وصندوق أسطوري</translation>
    </message>
    <message>
        <source>Gems to spend and a Legendary crate to open at once.</source>
        <translation>جواهر لتنفقها وصندوق أسطوري تفتحه فورًا.</translation>
    </message>
    <message>
        <source>Starter bundle</source>
        <translation>حزمة البداية</translation>
    </message>
    <message>
        <source>Instant crates for good, and a Legendary crate to open now.</source>
        <translation>صناديق فورية إلى الأبد، وصندوق أسطوري تفتحه الآن.</translation>
    </message>
    <message>
        <source>Mountain of gems</source>
        <translation>جبل من الجواهر</translation>
    </message>
    <message>
        <source>Ten thousand gems and a Legendary crate, at a price you won&apos;t see again.</source>
        <translation>عشرة آلاف جوهرة وصندوق أسطوري، بسعر لن تراه مرة أخرى.</translation>
    </message>
    <message>
        <source>Try instant crates</source>
        <translation>جرّب الصناديق الفورية</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, free for one hour.</source>
        <translation>افتح كل صندوق لحظة الفوز به، مجانًا لمدة ساعة.</translation>
    </message>
    <message>
        <source>Try it free</source>
        <translation>جرّبها مجانًا</translation>
    </message>
    <message>
        <source>A free Legendary crate</source>
        <translation>صندوق أسطوري مجاني</translation>
    </message>
    <message>
        <source>Watch a short video and open a Legendary crate.</source>
        <translation>شاهد فيديو قصيرًا وافتح صندوقًا أسطوريًا.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>شاهد</translation>
    </message>
    <message>
        <source>Need a hand?</source>
        <translation>تحتاج إلى مساعدة؟</translation>
    </message>
    <message>
        <source>Join our community chat and get help from other players and from us.</source>
        <translation>انضم إلى دردشة مجتمعنا واحصل على المساعدة من اللاعبين الآخرين ومنّا.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>انضمام</translation>
    </message>
</context>
<context>
    <name>OnlineArena</name>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>نصر</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>هزيمة</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>ثأر</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>إلى القائمة</translation>
    </message>
</context>
<context>
    <name>PartInfoScreen</name>
    <message>
        <source>Neutral: it has no element.</source>
        <translation>محايد: بلا عنصر.</translation>
    </message>
    <message>
        <source>Frost: its hits can chill an opponent and slow it down.</source>
        <translation>صقيع: ضرباته قد تجمّد الخصم وتبطئه.</translation>
    </message>
    <message>
        <source>Burn: its hits can set an opponent alight for damage over time.</source>
        <translation>حريق: ضرباته قد تشعل الخصم فيتضرر مع الوقت.</translation>
    </message>
    <message>
        <source>Shock: its hits can stun an opponent for a moment.</source>
        <translation>صدمة: ضرباته قد تشلّ الخصم لحظة.</translation>
    </message>
</context>
<context>
    <name>PartSheet</name>
    <message>
        <source>HP</source>
        <translation>الصحة</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>الهجوم</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>الدرع</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Chip slots</source>
        <translation>خانات الشرائح</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>مـ</translation>
    </message>
</context>
<context>
    <name>PartUI_Button</name>
    <message>
        <source>Empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>مـ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
</context>
<context>
    <name>PartUnlockedScreen</name>
    <message>
        <source>Part unlocked!</source>
        <translation>فُتحت قطعة!</translation>
    </message>
    <message>
        <source>You can now find it in crates.</source>
        <translation>يمكنك الآن أن تجدها في الصناديق.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>PastResultScreen</name>
    <message>
        <source>Past seasons</source>
        <translation>المواسم السابقة</translation>
    </message>
    <message>
        <source>Drag sideways for other years</source>
        <translation>اسحب جانبًا لترى سنوات أخرى</translation>
    </message>
</context>
<context>
    <name>PastResultYear</name>
    <message>
        <source>January</source>
        <translation>يناير</translation>
    </message>
    <message>
        <source>February</source>
        <translation>فبراير</translation>
    </message>
    <message>
        <source>March</source>
        <translation>مارس</translation>
    </message>
    <message>
        <source>April</source>
        <translation>أبريل</translation>
    </message>
    <message>
        <source>May</source>
        <translation>مايو</translation>
    </message>
    <message>
        <source>June</source>
        <translation>يونيو</translation>
    </message>
    <message>
        <source>July</source>
        <translation>يوليو</translation>
    </message>
    <message>
        <source>August</source>
        <translation>أغسطس</translation>
    </message>
    <message>
        <source>September</source>
        <translation>سبتمبر</translation>
    </message>
    <message>
        <source>October</source>
        <translation>أكتوبر</translation>
    </message>
    <message>
        <source>November</source>
        <translation>نوفمبر</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ديسمبر</translation>
    </message>
</context>
<context>
    <name>PermissionPrompt</name>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Clankfray would like to send you notifications: reminders when a crate is ready or a reward waits.</source>
        <translation>تودّ Clankfray أن ترسل إليك إشعارات: تذكيرات حين يجهز صندوق أو تنتظرك مكافأة.</translation>
    </message>
    <message>
        <source>Don&apos;t allow</source>
        <translation>لا تسمح</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>اسمح</translation>
    </message>
</context>
<context>
    <name>PilotSkillScreen</name>
    <message>
        <source>Pilot skills</source>
        <translation>مهارات الطيار</translation>
    </message>
    <message>
        <source>Unlocks at mastery 5</source>
        <translation>تُفتح عند الإتقان 5</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>نقاط المهارة</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>الكلفة</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>أعلى مستوى</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <source>Reset skills</source>
        <translation>إعادة المهارات</translation>
    </message>
    <message>
        <source>Take back every skill point you have spent?</source>
        <translation>استرجاع كل نقاط المهارة التي أنفقتها؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>PlayerRenameUI</name>
    <message>
        <source>No name yet</source>
        <translation>لا اسم بعد</translation>
    </message>
</context>
<context>
    <name>QuickFightEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>نصر</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>هزيمة</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>كل فوز ثالث يجلب صندوقًا</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>سلسلة الانتصارات</translation>
    </message>
    <message>
        <source>Your win streak is over</source>
        <translation>انتهت سلسلة انتصاراتك</translation>
    </message>
    <message>
        <source>New crate!</source>
        <translation>صندوق جديد!</translation>
    </message>
    <message>
        <source>Fight again</source>
        <translation>قاتل مجددًا</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>القائمة الرئيسية</translation>
    </message>
    <message>
        <source>Not enough gold for another fight</source>
        <translation>لا يكفي الذهب لقتال آخر</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Crate rack full</source>
        <translation>رف الصناديق ممتلئ</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>كل خانة في رفك تحمل صندوقًا. افتح واحدًا قبل أن تقاتل من أجل التالي.</translation>
    </message>
</context>
<context>
    <name>QuitScreen</name>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Leave the game? Your progress is saved.</source>
        <translation>مغادرة اللعبة؟ تقدّمك محفوظ.</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>واصل اللعب</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>جارٍ تحميل حفظك السحابي</translation>
    </message>
</context>
<context>
    <name>RankingRow</name>
    <message>
        <source>Fight</source>
        <translation>قتال</translation>
    </message>
</context>
<context>
    <name>RateScreen</name>
    <message>
        <source>Rate the game</source>
        <translation>قيّم اللعبة</translation>
    </message>
    <message>
        <source>Are you enjoying the fights?</source>
        <translation>هل تستمتع بالقتال؟</translation>
    </message>
    <message>
        <source>Not really</source>
        <translation>ليس تمامًا</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>نعم!</translation>
    </message>
    <message>
        <source>Then tell the world! Rate us in the store and get gems as thanks.</source>
        <translation>إذن أخبر العالم! قيّمنا في المتجر واحصل على جواهر شكرًا لك.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>قيّم</translation>
    </message>
    <message>
        <source>Sorry to hear that. Tell us what we could do better, and we will read every word.</source>
        <translation>يؤسفنا ذلك. أخبرنا بما يمكننا تحسينه، وسنقرأ كل كلمة.</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>راسلنا</translation>
    </message>
</context>
<context>
    <name>RecordAudioScreen</name>
    <message>
        <source>Voice clip</source>
        <translation>مقطع صوتي</translation>
    </message>
    <message>
        <source>Your voice clip is ready.</source>
        <translation>مقطعك الصوتي جاهز.</translation>
    </message>
    <message>
        <source>You have no voice clip yet.</source>
        <translation>ليس لديك مقطع صوتي بعد.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>سجّل</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>استعد...</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>جارٍ التسجيل</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Recording finished</source>
        <translation>انتهى التسجيل</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>استمع</translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Victory</source>
        <translation>نصر</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>هزيمة</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>RobotRenameUI</name>
    <message>
        <source>Name your robot</source>
        <translation>سمِّ روبوتك</translation>
    </message>
</context>
<context>
    <name>RobotTotals</name>
    <message>
        <source>HP</source>
        <translation>الصحة</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>الهجوم</translation>
    </message>
    <message>
        <source>Energy left</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>الوزن</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
</context>
<context>
    <name>SelectionPanel</name>
    <message>
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>إلغاء التحديد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>SeriesEndScreen</name>
    <message>
        <source>Series over</source>
        <translation>انتهت السلسلة</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>انتصارات</translation>
    </message>
    <message>
        <source>Streak bonus</source>
        <translation>مكافأة السلسلة</translation>
    </message>
    <message>
        <source>Round total</source>
        <translation>مجموع الجولة</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>ترقية فورية!</translation>
    </message>
    <message>
        <source>You beat every rival of the round. Collect your promotion in the championship.</source>
        <translation>هزمت كل خصوم الجولة. استلم ترقيتك في البطولة.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>ServerTextScreen</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>رسالة</translation>
    </message>
</context>
<context>
    <name>Setting_UI</name>
    <message>
        <source>Show account code</source>
        <translation>أظهر رمز الحساب</translation>
    </message>
    <message>
        <source>Get an account code</source>
        <translation>خذ رمز حساب</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Sound and look</source>
        <translation>الصوت والصورة</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>الموسيقى</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>المؤثرات الصوتية</translation>
    </message>
    <message>
        <source>Bright lights</source>
        <translation>أضواء ساطعة</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Fights</source>
        <translation>القتال</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Your robot walks and attacks by itself. You boost.</source>
        <translation>يمشي ويهاجم وحده، والدفع عليك.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>You move it, and you choose when to attack.</source>
        <translation>أنت تحرّكه، وأنت تختار متى يهاجم.</translation>
    </message>
    <message>
        <source>Auto fight</source>
        <translation>قتال آلي</translation>
    </message>
    <message>
        <source>It even boosts by itself.</source>
        <translation>حتى الدافعات يطلقها وحده.</translation>
    </message>
    <message>
        <source>Show the fight display</source>
        <translation>أظهر شاشة القتال</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Save to the cloud</source>
        <translation>احفظ في السحابة</translation>
    </message>
    <message>
        <source>Load cloud save</source>
        <translation>تحميل الحفظ السحابي</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>روابط</translation>
    </message>
    <message>
        <source>Restore purchases</source>
        <translation>استعادة المشتريات</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>إعادة ضبط اللعبة</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>حذف الحساب</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Secret part</source>
        <translation>قطعة سرية</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
    <message>
        <source>Licensed robot: 9 parts and 100,000 coins</source>
        <translation>روبوت مرخّص: 9 قطع و100,000 عملة</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>المتجر</translation>
    </message>
    <message>
        <source>Black market</source>
        <translation>السوق السوداء</translation>
    </message>
    <message>
        <source>Special offer</source>
        <translation>عرض خاص</translation>
    </message>
    <message>
        <source>Crates</source>
        <translation>الصناديق</translation>
    </message>
    <message>
        <source>Free crate</source>
        <translation>صندوق مجاني</translation>
    </message>
    <message>
        <source>A gift from the workshop</source>
        <translation>هدية من الورشة</translation>
    </message>
    <message>
        <source>Watch an ad to make it a Super crate</source>
        <translation>شاهد إعلانًا ليصبح صندوقًا خارقًا</translation>
    </message>
    <message>
        <source>Giant crate</source>
        <translation>صندوق عملاق</translation>
    </message>
    <message>
        <source>Many parts at once</source>
        <translation>قطع كثيرة دفعة واحدة</translation>
    </message>
    <message>
        <source>Super giant crate</source>
        <translation>صندوق عملاق خارق</translation>
    </message>
    <message>
        <source>Many better parts</source>
        <translation>قطع أفضل كثيرة</translation>
    </message>
    <message>
        <source>Weapon crate</source>
        <translation>صندوق أسلحة</translation>
    </message>
    <message>
        <source>Weapons only</source>
        <translation>أسلحة فقط</translation>
    </message>
    <message>
        <source>Chip crate</source>
        <translation>صندوق شرائح</translation>
    </message>
    <message>
        <source>Chips only</source>
        <translation>شرائح فقط</translation>
    </message>
    <message>
        <source>Coins and powers</source>
        <translation>عملات وقدرات</translation>
    </message>
    <message>
        <source>A million coins</source>
        <translation>مليون عملة</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>صناديق فورية</translation>
    </message>
    <message>
        <source>Every crate opens at once, for good</source>
        <translation>كل صندوق يُفتح فورًا، إلى الأبد</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>وداعًا للإعلانات</translation>
    </message>
    <message>
        <source>For good</source>
        <translation>إلى الأبد</translation>
    </message>
    <message>
        <source>Licensed robots</source>
        <translation>روبوتات مرخّصة</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>الجواهر</translation>
    </message>
    <message>
        <source>Many underground parts</source>
        <translation>قطع كثيرة من الأعماق</translation>
    </message>
    <message>
        <source>Many better underground parts</source>
        <translation>قطع أفضل كثيرة من الأعماق</translation>
    </message>
    <message>
        <source>Secret vendor</source>
        <translation>البائع السري</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>القدرات</translation>
    </message>
    <message>
        <source>A giant crate full of parts, opened at once.</source>
        <translation>صندوق عملاق مليء بالقطع، يُفتح فورًا.</translation>
    </message>
    <message>
        <source>A super giant crate full of better parts, opened at once.</source>
        <translation>صندوق عملاق خارق مليء بقطع أفضل، يُفتح فورًا.</translation>
    </message>
    <message>
        <source>A crate of weapons, opened at once.</source>
        <translation>صندوق أسلحة يُفتح فورًا.</translation>
    </message>
    <message>
        <source>A crate of chips, opened at once.</source>
        <translation>صندوق شرائح يُفتح فورًا.</translation>
    </message>
    <message>
        <source>Every crate you win opens at once, for good. No more waiting.</source>
        <translation>كل صندوق تربحه يُفتح فورًا، إلى الأبد. لا مزيد من الانتظار.</translation>
    </message>
    <message>
        <source>1,000,000 coins for your purse.</source>
        <translation>1,000,000 عملة لمحفظتك.</translation>
    </message>
    <message>
        <source>No more ads between fights, for good.</source>
        <translation>لا إعلانات بين القتالات بعد اليوم، إلى الأبد.</translation>
    </message>
    <message>
        <source>A giant crate of underground parts, opened at once.</source>
        <translation>صندوق عملاق من قطع الأعماق، يُفتح فورًا.</translation>
    </message>
    <message>
        <source>A super giant crate of better underground parts, opened at once.</source>
        <translation>صندوق عملاق خارق من قطع الأعماق الأفضل، يُفتح فورًا.</translation>
    </message>
    <message>
        <source>New parts come when the clock runs out.</source>
        <translation>تصل قطع جديدة حين ينتهي الوقت.</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>A licensed robot of the underground: all 9 of its parts, and 100,000 coins.</source>
        <translation>روبوت مرخّص من الأعماق: كل قطعه التسع، و100,000 عملة.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>اعرف المزيد</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Watch an ad and the free crate becomes a Super crate.</source>
        <translation>شاهد إعلانًا ليصبح الصندوق المجاني صندوقًا خارقًا.</translation>
    </message>
    <message>
        <source>Take the normal crate</source>
        <translation>خذ الصندوق العادي</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>شاهد إعلانًا</translation>
    </message>
    <message>
        <source>Every crate now opens at once.</source>
        <translation>كل صندوق يُفتح الآن فورًا.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Your free trial of instant crates is over. Keep them for good?</source>
        <translation>انتهت تجربتك المجانية للصناديق الفورية. هل تحتفظ بها إلى الأبد؟</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>لا، شكرًا</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>احتفظ بها</translation>
    </message>
</context>
<context>
    <name>ShopConfirm</name>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
</context>
<context>
    <name>Shop_UI</name>
    <message>
        <source>Bought</source>
        <translation>تم الشراء</translation>
    </message>
</context>
<context>
    <name>SkillButton</name>
    <message>
        <source>Mastery %1</source>
        <translation>الإتقان %1</translation>
    </message>
</context>
<context>
    <name>StartPlayerNameScreen</name>
    <message>
        <source>That is not an account code. It has six groups of four characters.</source>
        <translation>هذا ليس رمز حساب. يتكوّن من ست مجموعات من أربعة رموز.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Try again in a moment.</source>
        <translation>تعذّر الوصول إلى الخادم. حاول مجددًا بعد لحظة.</translation>
    </message>
    <message>
        <source>No account has that code.</source>
        <translation>لا يوجد حساب بهذا الرمز.</translation>
    </message>
    <message>
        <source>Account code</source>
        <translation>رمز الحساب</translation>
    </message>
</context>
<context>
    <name>StoreSheet</name>
    <message>
        <source>Simulated store: no money is charged</source>
        <translation>متجر تجريبي: لا يُدفع أي مال</translation>
    </message>
    <message>
        <source>Try: payment declined</source>
        <translation>تجربة: رفض الدفع</translation>
    </message>
    <message>
        <source>Try: waits for approval</source>
        <translation>تجربة: انتظار الموافقة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>Story</name>
    <message>
        <source>Before_Boss0_D0</source>
        <extracomment>Heads up, pilot. A ronin has been cutting through the lower tiers, and he just asked for you by name.</extracomment>
        <translation>انتبه يا طيار. محارب رونين يشقّ طريقه عبر الدرجات الدنيا، وقد طلبك للتو بالاسم.</translation>
    </message>
    <message>
        <source>Before_Boss0_D1</source>
        <extracomment>They call me Old Sable. Your robot has a good stance. Let us see whether it has a spine.</extracomment>
        <translation>ينادونني Old Sable. لروبوتك وقفة جيدة. لنرَ إن كان له عمود فقري.</translation>
    </message>
    <message>
        <source>After_Boss0_D0</source>
        <extracomment>Ronin challenges you!</extracomment>
        <translation>Ronin يتحداك!</translation>
    </message>
    <message>
        <source>After_Boss0_D1</source>
        <extracomment>Hm. You parried my third cut. Nobody parries my third cut.</extracomment>
        <translation>همم. صددت ضربتي الثالثة. لا أحد يصدّ ضربتي الثالثة.</translation>
    </message>
    <message>
        <source>After_Boss0_D2</source>
        <extracomment>Told you the new shoulder joints would hold!</extracomment>
        <translation>ألم أقل لك إن مفاصل الكتف الجديدة ستصمد!</translation>
    </message>
    <message>
        <source>After_Boss0_D3</source>
        <extracomment>Do not grin, mechanic. Your pilot won with the arms, not with the head.</extracomment>
        <translation>لا تبتسم يا ميكانيكي. طيارك انتصر بذراعيه، لا برأسه.</translation>
    </message>
    <message>
        <source>After_Boss0_D4</source>
        <extracomment>A win is a win, old man.</extracomment>
        <translation>الفوز فوز أيها العجوز.</translation>
    </message>
    <message>
        <source>After_Boss0_D5</source>
        <extracomment>Then take my frame as the prize. Head, core, arms and legs: they have never lost twice.</extracomment>
        <translation>إذن خذ هيكلي جائزةً. الرأس والنواة والذراعان والساقان: لم تُهزم مرتين قط.</translation>
    </message>
    <message>
        <source>After_Boss0_D6</source>
        <extracomment>Bumblebee is waiting further up the ladder. She stings first and asks later.</extracomment>
        <translation>Bumblebee تنتظر في أعلى السلّم. تلسع أولًا وتسأل لاحقًا.</translation>
    </message>
    <message>
        <source>After_Boss0_D7</source>
        <extracomment>Ronin parts in our garage. Go on, bolt them on and feel the difference.</extracomment>
        <translation>قطع Ronin في مرآبنا. هيا، ثبّتها واشعر بالفرق.</translation>
    </message>
    <message>
        <source>Before_Boss1_D0</source>
        <extracomment>Something is buzzing on the radio. That is Queenie Volt, and she is not happy you passed Old Sable.</extracomment>
        <translation>هناك طنين على اللاسلكي. إنها Queenie Volt، وليست سعيدة لأنك تجاوزت Old Sable.</translation>
    </message>
    <message>
        <source>Before_Boss1_D1</source>
        <extracomment>Sweetie, my hive has drilled through champions twice your size. Stand still and it stops hurting sooner.</extracomment>
        <translation>يا عزيزي، خليتي اخترقت أبطالًا بضعف حجمك. اثبت مكانك فينتهي الألم أسرع.</translation>
    </message>
    <message>
        <source>After_Boss1_D0</source>
        <extracomment>Bumblebee challenges you!</extracomment>
        <translation>Bumblebee تتحداك!</translation>
    </message>
    <message>
        <source>After_Boss1_D1</source>
        <extracomment>You dodged the drills. Nobody dodges the drills.</extracomment>
        <translation>راوغت المثاقب. لا أحد يراوغ المثاقب.</translation>
    </message>
    <message>
        <source>After_Boss1_D2</source>
        <extracomment>We practised that boost about four hundred times.</extracomment>
        <translation>تدرّبنا على تلك الدفعة نحو أربعمئة مرة.</translation>
    </message>
    <message>
        <source>After_Boss1_D3</source>
        <extracomment>It shows. Fine, you earned the hive. Take my Bumblebee frame, it is light and it is quick.</extracomment>
        <translation>هذا واضح. حسنًا، استحققت الخلية. خذ هيكل Bumblebee، إنه خفيف وسريع.</translation>
    </message>
    <message>
        <source>After_Boss1_D4</source>
        <extracomment>Light frame, big heart. I like it.</extracomment>
        <translation>هيكل خفيف وقلب كبير. يعجبني.</translation>
    </message>
    <message>
        <source>After_Boss1_D5</source>
        <extracomment>Watch the water further up. Captain Brine keeps a cold arena and a colder temper.</extracomment>
        <translation>احذر الماء في الأعلى. Captain Brine يحتفظ بحلبة باردة ومزاج أبرد.</translation>
    </message>
    <message>
        <source>After_Boss1_D6</source>
        <extracomment>Ice weapons. Great. I will dig out the de-icer.</extracomment>
        <translation>أسلحة جليد. رائع. سأُخرج مذيب الجليد.</translation>
    </message>
    <message>
        <source>After_Boss1_D7</source>
        <extracomment>Bring a coat, pilot. Buzz buzz.</extracomment>
        <translation>خذ معطفًا يا طيار. بززز.</translation>
    </message>
    <message>
        <source>Before_Boss2_D0</source>
        <extracomment>The arena is freezing over. Captain Brine has tracked us down.</extracomment>
        <translation>الحلبة تتجمّد. Captain Brine تعقّبنا.</translation>
    </message>
    <message>
        <source>Before_Boss2_D1</source>
        <extracomment>Ahoy, little tin. The deep swallows bigger boats than yours. Come and drown.</extracomment>
        <translation>أهلًا أيتها العلبة الصغيرة. الأعماق ابتلعت سفنًا أكبر من سفينتك. تعالَ واغرق.</translation>
    </message>
    <message>
        <source>After_Boss2_D0</source>
        <extracomment>Orca challenges you!</extracomment>
        <translation>Orca يتحداك!</translation>
    </message>
    <message>
        <source>After_Boss2_D1</source>
        <extracomment>By the tides... my hull is cracked. Well fought, pilot.</extracomment>
        <translation>قسمًا بالمدّ والجزر... هيكلي تصدّع. قتال جيد يا طيار.</translation>
    </message>
    <message>
        <source>After_Boss2_D2</source>
        <extracomment>Never doubted it. Well, I doubted it a little.</extracomment>
        <translation>لم أشكّ في ذلك قط. حسنًا، شككت قليلًا.</translation>
    </message>
    <message>
        <source>After_Boss2_D3</source>
        <extracomment>Forty years I sailed the arenas. Few have sent me back to port.</extracomment>
        <translation>أربعون عامًا أبحرت في الحلبات. قليلون من أعادوني إلى الميناء.</translation>
    </message>
    <message>
        <source>After_Boss2_D4</source>
        <extracomment>So, about that frame of yours...</extracomment>
        <translation>إذن، بخصوص هيكلك ذاك...</translation>
    </message>
    <message>
        <source>After_Boss2_D5</source>
        <extracomment>A deal is a deal. The Orca frame is yours: heavy plates, steady legs.</extracomment>
        <translation>الاتفاق اتفاق. هيكل Orca لك: صفائح ثقيلة وساقان راسختان.</translation>
    </message>
    <message>
        <source>After_Boss2_D6</source>
        <extracomment>But hear me. Above the clouds flies Sunniva Ash, and her robot breathes fire.</extracomment>
        <translation>لكن اسمعني. فوق الغيوم تحلّق Sunniva Ash، وروبوتها ينفث النار.</translation>
    </message>
    <message>
        <source>After_Boss2_D7</source>
        <extracomment>Fire, ice, what next? Lightning?</extracomment>
        <translation>نار، جليد، وماذا بعد؟ برق؟</translation>
    </message>
    <message>
        <source>After_Boss2_D8</source>
        <extracomment>Aye, that too. Doctor Hush waits beyond her.</extracomment>
        <translation>نعم، وهذا أيضًا. Doctor Hush ينتظر بعدها.</translation>
    </message>
    <message>
        <source>After_Boss2_D9</source>
        <extracomment>Right. One boss at a time. Back to the garage, pilot.</extracomment>
        <translation>حسنًا. زعيم واحد في كل مرة. عودة إلى المرآب يا طيار.</translation>
    </message>
    <message>
        <source>Before_Boss3_D0</source>
        <extracomment>Look at the sky. That streak of fire is Sunniva Ash on her way down.</extracomment>
        <translation>انظر إلى السماء. ذلك الخط الناري هو Sunniva Ash تهبط نحونا.</translation>
    </message>
    <message>
        <source>Before_Boss3_D1</source>
        <extracomment>I have watched you climb, pilot. Now watch me burn the ladder behind you.</extracomment>
        <translation>راقبتك وأنت تصعد يا طيار. والآن راقبني أحرق السلّم خلفك.</translation>
    </message>
    <message>
        <source>After_Boss3_D0</source>
        <extracomment>Garuda challenges you!</extracomment>
        <translation>Garuda تتحداك!</translation>
    </message>
    <message>
        <source>After_Boss3_D1</source>
        <extracomment>The flames... went out. How?</extracomment>
        <translation>اللهب... انطفأ. كيف؟</translation>
    </message>
    <message>
        <source>After_Boss3_D2</source>
        <extracomment>You overheated, mostly. We just kept moving.</extracomment>
        <translation>أنتِ سخّنتِ نفسكِ أكثر من اللازم في الغالب. نحن فقط واصلنا الحركة.</translation>
    </message>
    <message>
        <source>After_Boss3_D3</source>
        <extracomment>Clever. Cold feet and a hot head. That is how you beat a Garuda.</extracomment>
        <translation>ذكي. قدمان باردتان ورأس حار. هكذا يُهزم Garuda.</translation>
    </message>
    <message>
        <source>After_Boss3_D4</source>
        <extracomment>So that is what the wings were called.</extracomment>
        <translation>إذن هذا هو اسم الجناحين.</translation>
    </message>
    <message>
        <source>After_Boss3_D5</source>
        <extracomment>They are yours now. Take the Garuda frame and keep it flying.</extracomment>
        <translation>صارا لك الآن. خذ هيكل Garuda وأبقه محلّقًا.</translation>
    </message>
    <message>
        <source>After_Boss3_D6</source>
        <extracomment>Careful with those feathers in the garage, they are sharp.</extracomment>
        <translation>احذر تلك الريش في المرآب، إنها حادة.</translation>
    </message>
    <message>
        <source>After_Boss3_D7</source>
        <extracomment>One more boss stands before the champion. Doctor Hush.</extracomment>
        <translation>زعيم واحد بقي قبل البطل. Doctor Hush.</translation>
    </message>
    <message>
        <source>After_Boss3_D8</source>
        <extracomment>Never met anyone who fought him and could tell about it.</extracomment>
        <translation>لم ألتقِ أحدًا قاتله وعاش ليحكي.</translation>
    </message>
    <message>
        <source>After_Boss3_D9</source>
        <extracomment>He listens. He learns your moves before you make them.</extracomment>
        <translation>إنه يُصغي. يتعلّم حركاتك قبل أن تقوم بها.</translation>
    </message>
    <message>
        <source>After_Boss3_D10</source>
        <extracomment>Then we will make moves we have never made before.</extracomment>
        <translation>إذن سنقوم بحركات لم نقم بها من قبل.</translation>
    </message>
    <message>
        <source>After_Boss3_D11</source>
        <extracomment>Good luck, pilot. Truly.</extracomment>
        <translation>حظًا موفقًا يا طيار. حقًا.</translation>
    </message>
    <message>
        <source>Before_Boss4_D0</source>
        <extracomment>The lights are flickering. That is Doctor Hush. He drains the arena&apos;s power before a fight.</extracomment>
        <translation>الأضواء ترتعش. إنه Doctor Hush. يمتص طاقة الحلبة قبل القتال.</translation>
    </message>
    <message>
        <source>Before_Boss4_D1</source>
        <extracomment>Shh. Listen. That rattle is your robot&apos;s heart. I will stop it.</extracomment>
        <translation>صه. اسمع. تلك الخشخشة قلب روبوتك. سأوقفه.</translation>
    </message>
    <message>
        <source>After_Boss4_D0</source>
        <extracomment>Viper challenges you!</extracomment>
        <translation>Viper يتحداك!</translation>
    </message>
    <message>
        <source>After_Boss4_D1</source>
        <extracomment>Impossible. My numbers... did not add up.</extracomment>
        <translation>مستحيل. حساباتي... لم تتطابق.</translation>
    </message>
    <message>
        <source>After_Boss4_D2</source>
        <extracomment>Our pilot does not do numbers. Our pilot does punches.</extracomment>
        <translation>طيارنا لا يحسب. طيارنا يلكم.</translation>
    </message>
    <message>
        <source>After_Boss4_D3</source>
        <extracomment>Take the Viper frame, then. It coils, it strikes, it never tires.</extracomment>
        <translation>خذ هيكل Viper إذن. يلتف، ويلدغ، ولا يتعب أبدًا.</translation>
    </message>
    <message>
        <source>After_Boss4_D4</source>
        <extracomment>Next stop: the top of the ladder. The champion is waiting.</extracomment>
        <translation>المحطة التالية: قمة السلّم. البطل ينتظر.</translation>
    </message>
    <message>
        <source>Before_Boss5_D0</source>
        <extracomment>This is it, pilot. The last tier. The Regent has ruled this arena longer than I have fixed robots.</extracomment>
        <translation>ها قد وصلنا يا طيار. الدرجة الأخيرة. The Regent يحكم هذه الحلبة منذ زمن أطول مما أصلح فيه الروبوتات.</translation>
    </message>
    <message>
        <source>Before_Boss5_D1</source>
        <extracomment>So, the one who beat my five guards. You are brave, or you cannot count.</extracomment>
        <translation>إذن أنت من هزم حراسي الخمسة. إما أنك شجاع، أو لا تعرف العدّ.</translation>
    </message>
    <message>
        <source>Before_Boss5_D2</source>
        <extracomment>We can count. Five down, one to go.</extracomment>
        <translation>نعرف العدّ. خمسة سقطوا، وبقي واحد.</translation>
    </message>
    <message>
        <source>Before_Boss5_D3</source>
        <extracomment>My Bronze Oath has never knelt. It will not start for a garage crew.</extracomment>
        <translation>Bronze Oath خاصتي لم يركع قط. ولن يبدأ أمام طاقم مرآب.</translation>
    </message>
    <message>
        <source>Before_Boss5_D4</source>
        <extracomment>Give it everything, pilot. Everything we built is in that robot.</extracomment>
        <translation>أعطه كل ما لديك يا طيار. كل ما بنيناه في ذلك الروبوت.</translation>
    </message>
    <message>
        <source>After_Boss5_D0</source>
        <extracomment>The Regent challenges you!</extracomment>
        <translation>The Regent يتحداك!</translation>
    </message>
    <message>
        <source>After_Boss5_D1</source>
        <extracomment>It... knelt. My Bronze Oath knelt.</extracomment>
        <translation>لقد... ركع. Bronze Oath خاصتي ركع.</translation>
    </message>
    <message>
        <source>After_Boss5_D2</source>
        <extracomment>We did it! Pilot, we did it!</extracomment>
        <translation>فعلناها! يا طيار، فعلناها!</translation>
    </message>
    <message>
        <source>After_Boss5_D3</source>
        <extracomment>Rise, champion. The crown of the arena is yours.</extracomment>
        <translation>انهض أيها البطل. تاج الحلبة لك.</translation>
    </message>
    <message>
        <source>After_Boss5_D4</source>
        <extracomment>I am going to frame this moment. Next to the first bolt we ever fitted.</extracomment>
        <translation>سأضع هذه اللحظة في إطار. بجانب أول مسمار ثبّتناه.</translation>
    </message>
    <message>
        <source>After_Boss5_D5</source>
        <extracomment>Know this: a champion is hunted by every pilot who climbs.</extracomment>
        <translation>اعلم هذا: البطل يطارده كل طيار يصعد.</translation>
    </message>
    <message>
        <source>After_Boss5_D6</source>
        <extracomment>Let them climb. We will be waiting.</extracomment>
        <translation>فليصعدوا. سنكون بانتظارهم.</translation>
    </message>
    <message>
        <source>After_Boss5_D7</source>
        <extracomment>Then start again, champion, and climb once more. The arena remembers those who do.</extracomment>
        <translation>إذن ابدأ من جديد أيها البطل، واصعد مرة أخرى. الحلبة تتذكر من يفعلون ذلك.</translation>
    </message>
    <message>
        <source>Intro_D0</source>
        <extracomment>The champion of the arena. It still sounds strange, does it not?</extracomment>
        <translation>بطل الحلبة. ما زالت تبدو غريبة، أليس كذلك؟</translation>
    </message>
    <message>
        <source>Intro_D1</source>
        <extracomment>The league wants you back on the ladder, to prove it was no fluke.</extracomment>
        <translation>الدوري يريدك على السلّم مجددًا، لتثبت أنها لم تكن ضربة حظ.</translation>
    </message>
    <message>
        <source>Intro_D2</source>
        <extracomment>Start from the first tier again and the bosses will come back stronger.</extracomment>
        <translation>ابدأ من الدرجة الأولى مجددًا وسيعود الزعماء أقوى.</translation>
    </message>
    <message>
        <source>Intro_D3</source>
        <extracomment>Every time you climb, you bring more mastery with you.</extracomment>
        <translation>في كل مرة تصعد، تحمل معك مزيدًا من الإتقان.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D0</source>
        <extracomment>Did you see the board? Your name is at the top, in bronze.</extracomment>
        <translation>هل رأيت اللوحة؟ اسمك في القمة، بالبرونز.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D1</source>
        <extracomment>Enjoy it. Crowns rust when they sit still.</extracomment>
        <translation>استمتع بذلك. التيجان تصدأ حين تبقى ساكنة.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D2</source>
        <extracomment>Was that the Regent? Is he following us?</extracomment>
        <translation>هل كان ذلك The Regent؟ هل يتبعنا؟</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D3</source>
        <extracomment>I will be watching the next climb, champion.</extracomment>
        <translation>سأراقب صعودك القادم أيها البطل.</translation>
    </message>
    <message>
        <source>BotAnnounce_D0</source>
        <extracomment>News from the league: new challengers are building robots as we speak.</extracomment>
        <translation>أخبار من الدوري: متحدّون جدد يبنون روبوتاتهم في هذه اللحظة.</translation>
    </message>
    <message>
        <source>BotAnnounce_D1</source>
        <extracomment>Keep the garage busy, pilot. The arena never sleeps.</extracomment>
        <translation>أبقِ المرآب مشغولًا يا طيار. الحلبة لا تنام أبدًا.</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطَّ</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>قتال الزعيم</translation>
    </message>
    <message>
        <source>Bosses hit hard. Give all three of your robots a core and a weapon before you take one on.</source>
        <translation>الزعماء يضربون بقوة. زوّد روبوتاتك الثلاثة كلها بنواة وسلاح قبل أن تواجه أحدهم.</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>ليس بعد</translation>
    </message>
    <message>
        <source>Fight anyway</source>
        <translation>قاتل رغم ذلك</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>1,300 gems</source>
        <translation>1,300 جوهرة</translation>
    </message>
    <message>
        <source>10,000 gems and a Legendary crate</source>
        <translation>10,000 جوهرة وصندوق أسطوري</translation>
    </message>
    <message>
        <source>10,000 gems</source>
        <translation>10,000 جوهرة</translation>
    </message>
    <message>
        <source>100 gems</source>
        <translation>100 جوهرة</translation>
    </message>
    <message>
        <source>200 gems</source>
        <translation>200 جوهرة</translation>
    </message>
    <message>
        <source>25,000 gems</source>
        <translation>25,000 جوهرة</translation>
    </message>
    <message>
        <source>3,000 gems</source>
        <translation>3,000 جوهرة</translation>
    </message>
    <message>
        <source>500 gems and a Legendary crate</source>
        <translation>500 جوهرة وصندوق أسطوري</translation>
    </message>
    <message>
        <source>500 gems</source>
        <translation>500 جوهرة</translation>
    </message>
    <message>
        <source>700 gems, special price</source>
        <translation>700 جوهرة بسعر خاص</translation>
    </message>
    <message>
        <source>A boiler that snorts when it sees red.</source>
        <translation>مرجل ينفث غضبًا حين يرى الأحمر.</translation>
    </message>
    <message>
        <source>A calm, lean reactor that serves no master and wastes nothing.</source>
        <translation>مفاعل هادئ نحيل لا يخدم سيدًا ولا يهدر شيئًا.</translation>
    </message>
    <message>
        <source>A cockpit canopy, shaped to get there first.</source>
        <translation>قمرة قيادة مصمّمة لتصل أولًا.</translation>
    </message>
    <message>
        <source>A crown welded on, so that the question never comes up.</source>
        <translation>تاج ملحوم في مكانه، كي لا يُطرح السؤال أبدًا.</translation>
    </message>
    <message>
        <source>A deep-sea pressure hull with the lungs to run heavy guns.</source>
        <translation>هيكل ضغط من أعماق البحر، برئتين تكفيان لتشغيل المدافع الثقيلة.</translation>
    </message>
    <message>
        <source>A diesel heart that has never been switched off.</source>
        <translation>قلب ديزل لم يُطفأ قط.</translation>
    </message>
    <message>
        <source>A diving bell full of batteries. It can run the greediest guns.</source>
        <translation>جرس غوص مليء بالبطاريات. يشغّل أشره الأسلحة.</translation>
    </message>
    <message>
        <source>A driver&apos;s cab with a roll cage. It knows one move: forward.</source>
        <translation>كابينة سائق بقفص حماية. تعرف حركة واحدة: إلى الأمام.</translation>
    </message>
    <message>
        <source>A drum of concrete on a stick. Uses little power and sends foes a long way.</source>
        <translation>أسطوانة خرسانة على عصا. قليلة الاستهلاك وتطيّر الخصوم بعيدًا.</translation>
    </message>
    <message>
        <source>A duellist&apos;s wrists: as tough as a trooper&apos;s and easier on the core.</source>
        <translation>معصما مبارز: صلبان كمعصمي الجندي وأخف على النواة.</translation>
    </message>
    <message>
        <source>A frozen ram for the shoulder. Boost into a foe and end the conversation.</source>
        <translation>كبش متجمّد للكتف. اندفع نحو خصمك وأنهِ النقاش.</translation>
    </message>
    <message>
        <source>A furnace door with a handle. Shoves attackers off and sets them alight.</source>
        <translation>باب فرن بمقبض. يصدّ المهاجمين ويشعل فيهم النار.</translation>
    </message>
    <message>
        <source>A huge level sweep that clears the floor in front of you.</source>
        <translation>ضربة أفقية هائلة تكنس الأرض أمامك.</translation>
    </message>
    <message>
        <source>A hunter&apos;s eye that holds three attacks in mind at once.</source>
        <translation>عين صياد تحفظ ثلاث هجمات في آن واحد.</translation>
    </message>
    <message>
        <source>A jet engine held the wrong way round. Scorches the foe and kicks you out of reach.</source>
        <translation>محرك نفاث مركّب بالمقلوب. يلفح الخصم ويقذفك بعيدًا عن متناوله.</translation>
    </message>
    <message>
        <source>A jet turbine, with a trooper&apos;s armour at a third of the weight.</source>
        <translation>توربين نفاث، بدرع الجندي وثلث وزنه.</translation>
    </message>
    <message>
        <source>A lacquered shell over a champion&apos;s reactor.</source>
        <translation>صدفة مطليّة باللك فوق مفاعل بطل.</translation>
    </message>
    <message>
        <source>A lightning bolt that was talked into holding still.</source>
        <translation>صاعقة أُقنعت بأن تثبت في مكانها.</translation>
    </message>
    <message>
        <source>A lightning rod that gives instead of takes.</source>
        <translation>مانعة صواعق تعطي بدل أن تأخذ.</translation>
    </message>
    <message>
        <source>A lobbed flask of coolant. Hard to land, and a hard frost when it does.</source>
        <translation>قارورة مبرّد تُقذف عاليًا. صعبة الإصابة، وصقيعها قاسٍ حين تصيب.</translation>
    </message>
    <message>
        <source>A long cold point that slows whatever it keeps at bay.</source>
        <translation>رأس طويل بارد يبطئ كل ما يبقيه بعيدًا.</translation>
    </message>
    <message>
        <source>A long-distance heart that keeps a full pack of weapons fed.</source>
        <translation>قلب للمسافات الطويلة يُطعم حزمة أسلحة كاملة.</translation>
    </message>
    <message>
        <source>A pillbox with a slit to look through. There is room inside for only one idea.</source>
        <translation>دشمة بشقّ للنظر. في داخلها متسع لفكرة واحدة فقط.</translation>
    </message>
    <message>
        <source>A quick hooked blade for clearing undergrowth, or elbows.</source>
        <translation>نصل معقوف سريع لتنظيف الأحراش، أو المرافق.</translation>
    </message>
    <message>
        <source>A racing cell in a thin shell. Do not get hit.</source>
        <translation>خلية سباق في غلاف رقيق. إياك أن تُصاب.</translation>
    </message>
    <message>
        <source>A rangefinder turret that misses nothing above the horizon.</source>
        <translation>برج قياس مدى لا يفوته شيء فوق الأفق.</translation>
    </message>
    <message>
        <source>A ring of blades that runs red hot and leaves its sparks behind.</source>
        <translation>حلقة نصال تتوهج حمراء وتترك شررها خلفها.</translation>
    </message>
    <message>
        <source>A robot can fight without legs, but not with dignity.</source>
        <translation>يستطيع الروبوت أن يقاتل بلا ساقين، لكن لا بكرامة.</translation>
    </message>
    <message>
        <source>A robot without a chip just stands there, holding its weapons.</source>
        <translation>الروبوت بلا شريحة يقف مكانه فقط، ممسكًا بأسلحته.</translation>
    </message>
    <message>
        <source>A royal salute, fired flat and straight at the guest.</source>
        <translation>تحية ملكية، تُطلق مستوية ومستقيمة نحو الضيف.</translation>
    </message>
    <message>
        <source>A scrapyard shredder with the guards taken off.</source>
        <translation>فرّامة خردة نُزعت عنها الحواجز.</translation>
    </message>
    <message>
        <source>A slab of plate that barges brawlers back to where your guns like them.</source>
        <translation>لوح صفائح يدفع المشاكسين إلى حيث تحبهم مدافعك.</translation>
    </message>
    <message>
        <source>A small sun behind gilded ribs: great power, little weight.</source>
        <translation>شمس صغيرة خلف أضلاع مذهّبة: قوة هائلة ووزن قليل.</translation>
    </message>
    <message>
        <source>A steady stride that spare parts fit in any town.</source>
        <translation>خطوة ثابتة تجد قطعها في أي بلدة.</translation>
    </message>
    <message>
        <source>A straight jab with the left. Put your best weapon in that hand.</source>
        <translation>لكمة مستقيمة باليسرى. ضع أفضل أسلحتك في تلك اليد.</translation>
    </message>
    <message>
        <source>A straight jab with the right. Simple, and cheap to run.</source>
        <translation>لكمة مستقيمة باليمنى. بسيطة ورخيصة التشغيل.</translation>
    </message>
    <message>
        <source>A thin, quick bolt that crosses the arena before a foe can step aside.</source>
        <translation>شعاع رفيع سريع يعبر الحلبة قبل أن يتنحّى الخصم.</translation>
    </message>
    <message>
        <source>A throne on treads. It does not step back.</source>
        <translation>عرش على جنازير. لا يتراجع.</translation>
    </message>
    <message>
        <source>A throwing star too good to throw. Nothing else spins up so fast.</source>
        <translation>نجمة رمي أثمن من أن تُرمى. لا شيء يدور أسرع منها.</translation>
    </message>
    <message>
        <source>A wall of bass at arm&apos;s length. Throws light robots clean across the floor.</source>
        <translation>جدار من الجهير على مدّ الذراع. يقذف الروبوتات الخفيفة عبر الأرض كلها.</translation>
    </message>
    <message>
        <source>A wide swing from the side that finds its way round a guard.</source>
        <translation>ضربة عريضة من الجانب تلتف حول الحارس.</translation>
    </message>
    <message>
        <source>A wilder, tilting spin that brings every weapon round at full speed.</source>
        <translation>دوران أعنف ومائل يجلب كل سلاح بأقصى سرعة.</translation>
    </message>
    <message>
        <source>A wrestler&apos;s stance: it is the other robot that goes flying.</source>
        <translation>وقفة مصارع: الروبوت الآخر هو من يطير.</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>الحارق اللاحق</translation>
    </message>
    <message>
        <source>An edge of pale light, and the champion&apos;s prize. Bring a big core.</source>
        <translation>حدّ من ضوء شاحب، وجائزة البطل. أحضر نواة كبيرة.</translation>
    </message>
    <message>
        <source>An even drumbeat of plasma that never lets a foe settle.</source>
        <translation>قرع منتظم من البلازما لا يدع الخصم يستقر.</translation>
    </message>
    <message>
        <source>Ancient Hammer</source>
        <translation>المطرقة العتيقة</translation>
    </message>
    <message>
        <source>Arena Legend</source>
        <translation>أسطورة الحلبة</translation>
    </message>
    <message>
        <source>Arena Sword</source>
        <translation>سيف الحلبة</translation>
    </message>
    <message>
        <source>Armed and Ready</source>
        <translation>مسلّح وجاهز</translation>
    </message>
    <message>
        <source>Armless Wonder</source>
        <translation>معجزة بلا ذراعين</translation>
    </message>
    <message>
        <source>Army treads: a fortress that can, in time, be somewhere else.</source>
        <translation>جنازير عسكرية: حصن يستطيع، مع الوقت، أن يكون في مكان آخر.</translation>
    </message>
    <message>
        <source>Balanced, dependable and polished every morning.</source>
        <translation>متوازن وموثوق ويُلمَّع كل صباح.</translation>
    </message>
    <message>
        <source>Bare Fist</source>
        <translation>قبضة عارية</translation>
    </message>
    <message>
        <source>Barrage Rack</source>
        <translation>منصة القصف</translation>
    </message>
    <message>
        <source>Barrel Hammer</source>
        <translation>مطرقة البرميل</translation>
    </message>
    <message>
        <source>Beached</source>
        <translation>جانح على الشاطئ</translation>
    </message>
    <message>
        <source>Beat story boss 555</source>
        <translation>اهزم زعيم القصة 555</translation>
    </message>
    <message>
        <source>Big Haul</source>
        <translation>غنيمة كبيرة</translation>
    </message>
    <message>
        <source>Big eyes, busy antennae and a surprisingly hard skull for its weight.</source>
        <translation>عينان كبيرتان وهوائيات نشيطة وجمجمة صلبة على نحو مدهش بالنسبة إلى وزنها.</translation>
    </message>
    <message>
        <source>Bites again and again for as long as you keep it pressed against someone.</source>
        <translation>يعضّ مرة بعد مرة ما دمت تضغطه على أحدهم.</translation>
    </message>
    <message>
        <source>Blade Breaker</source>
        <translation>كاسر النصال</translation>
    </message>
    <message>
        <source>Blasts flame fore and aft. There is no safe side of you.</source>
        <translation>ينفث اللهب أمامًا وخلفًا. لا جانب آمنًا منك.</translation>
    </message>
    <message>
        <source>Blaze Axe</source>
        <translation>فأس اللهب</translation>
    </message>
    <message>
        <source>Blitz Arms</source>
        <translation>أذرع الخاطف</translation>
    </message>
    <message>
        <source>Blitz Core</source>
        <translation>نواة الخاطف</translation>
    </message>
    <message>
        <source>Blitz Head</source>
        <translation>رأس الخاطف</translation>
    </message>
    <message>
        <source>Blitz Legs</source>
        <translation>سيقان الخاطف</translation>
    </message>
    <message>
        <source>Blizzard Disc</source>
        <translation>قرص العاصفة الثلجية</translation>
    </message>
    <message>
        <source>Boost 1,000 times.</source>
        <translation>اندفع 1,000 مرة.</translation>
    </message>
    <message>
        <source>Boost 100 times.</source>
        <translation>اندفع 100 مرة.</translation>
    </message>
    <message>
        <source>Boost 5,000 times.</source>
        <translation>اندفع 5,000 مرة.</translation>
    </message>
    <message>
        <source>Born Again</source>
        <translation>وُلد من جديد</translation>
    </message>
    <message>
        <source>Borrowed from a building site. Cheap to run, and it hurts even on a lazy swing.</source>
        <translation>مستعار من موقع بناء. رخيص التشغيل، ويؤلم حتى بضربة كسولة.</translation>
    </message>
    <message>
        <source>Both fists at once, for robots with two weapons worth swinging.</source>
        <translation>القبضتان معًا، للروبوتات التي تحمل سلاحين يستحقان التلويح.</translation>
    </message>
    <message>
        <source>Broad flippers of blubbery plate that shrug off blows.</source>
        <translation>زعانف عريضة من صفائح شحمية تتجاهل الضربات.</translation>
    </message>
    <message>
        <source>Bronze Oath Arms</source>
        <translation>أذرع Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Core</source>
        <translation>نواة Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Head</source>
        <translation>رأس Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Treads</source>
        <translation>جنازير Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Bubble Shield</source>
        <translation>درع الفقاعة</translation>
    </message>
    <message>
        <source>Built to clear the sky of drones. Robots are much easier to hit.</source>
        <translation>صُنع لتطهير السماء من الطائرات المسيّرة. الروبوتات أسهل إصابة بكثير.</translation>
    </message>
    <message>
        <source>Built to ram pack ice. Robots are softer.</source>
        <translation>صُنع لاختراق الجليد المتراكم. الروبوتات أطرى.</translation>
    </message>
    <message>
        <source>Bunker Arms</source>
        <translation>أذرع الدشمة</translation>
    </message>
    <message>
        <source>Bunker Core</source>
        <translation>نواة الدشمة</translation>
    </message>
    <message>
        <source>Bunker Head</source>
        <translation>رأس الدشمة</translation>
    </message>
    <message>
        <source>Bunker Legs</source>
        <translation>سيقان الدشمة</translation>
    </message>
    <message>
        <source>Burns on the way out and again on the way back.</source>
        <translation>يحرق في الذهاب ثم في العودة.</translation>
    </message>
    <message>
        <source>Buy 555 or more special parts from the underground vendor</source>
        <translation>اشترِ 555 قطعة خاصة أو أكثر من بائع الأعماق</translation>
    </message>
    <message>
        <source>Buzz Disc</source>
        <translation>قرص الطنين</translation>
    </message>
    <message>
        <source>By all calculations these should not get off the ground. They do.</source>
        <translation>بحسب كل الحسابات لا يُفترض أن تُقلع. لكنها تُقلع.</translation>
    </message>
    <message>
        <source>Cannot be found</source>
        <translation>لا يمكن العثور عليها</translation>
    </message>
    <message>
        <source>Chill Missile</source>
        <translation>صاروخ التبريد</translation>
    </message>
    <message>
        <source>Cinder Twin Axe</source>
        <translation>الفأس المزدوجة المتّقدة</translation>
    </message>
    <message>
        <source>Climb your first championship rank.</source>
        <translation>اصعد أول رتبة لك في البطولة.</translation>
    </message>
    <message>
        <source>Clipped Wings</source>
        <translation>أجنحة مقصوصة</translation>
    </message>
    <message>
        <source>Cold Shoulder</source>
        <translation>الكتف الباردة</translation>
    </message>
    <message>
        <source>Collect 1,000 parts.</source>
        <translation>اجمع 1,000 قطعة.</translation>
    </message>
    <message>
        <source>Collect 300 parts.</source>
        <translation>اجمع 300 قطعة.</translation>
    </message>
    <message>
        <source>Collect 50 parts.</source>
        <translation>اجمع 50 قطعة.</translation>
    </message>
    <message>
        <source>Comes with the Bronze Oath pack</source>
        <translation>تأتي مع حزمة Bronze Oath</translation>
    </message>
    <message>
        <source>Comes with the Sky Warden pack</source>
        <translation>تأتي مع حزمة Sky Warden</translation>
    </message>
    <message>
        <source>Contender</source>
        <translation>المنافس</translation>
    </message>
    <message>
        <source>Crescent Claw</source>
        <translation>مخلب الهلال</translation>
    </message>
    <message>
        <source>Crescent Machete</source>
        <translation>ساطور الهلال</translation>
    </message>
    <message>
        <source>Crimson Wheel</source>
        <translation>العجلة القرمزية</translation>
    </message>
    <message>
        <source>Crowd Favourite</source>
        <translation>محبوب الجماهير</translation>
    </message>
    <message>
        <source>Cryoblaster</source>
        <translation>مدفع التجميد</translation>
    </message>
    <message>
        <source>Curved talons that weigh next to nothing and strike as often as you can swing.</source>
        <translation>مخالب معقوفة لا وزن لها تقريبًا، تضرب بقدر ما تلوّح.</translation>
    </message>
    <message>
        <source>Cyclops Arms</source>
        <translation>أذرع السيكلوب</translation>
    </message>
    <message>
        <source>Cyclops Core</source>
        <translation>نواة السيكلوب</translation>
    </message>
    <message>
        <source>Cyclops Head</source>
        <translation>رأس السيكلوب</translation>
    </message>
    <message>
        <source>Cyclops Legs</source>
        <translation>سيقان السيكلوب</translation>
    </message>
    <message>
        <source>Deadly at the tip of a fast swing, a butter knife at rest. Pair it with a quick chip.</source>
        <translation>قاتل في طرف ضربة سريعة، وسكين زبدة في السكون. اجمعه بشريحة سريعة.</translation>
    </message>
    <message>
        <source>Defanged</source>
        <translation>منزوع الأنياب</translation>
    </message>
    <message>
        <source>Defeat Bumblebee in the story.</source>
        <translation>اهزم Bumblebee في القصة.</translation>
    </message>
    <message>
        <source>Defeat Garuda in the story.</source>
        <translation>اهزم Garuda في القصة.</translation>
    </message>
    <message>
        <source>Defeat Orca in the story.</source>
        <translation>اهزم Orca في القصة.</translation>
    </message>
    <message>
        <source>Defeat Ronin in the story.</source>
        <translation>اهزم Ronin في القصة.</translation>
    </message>
    <message>
        <source>Defeat Viper in the story.</source>
        <translation>اهزم Viper في القصة.</translation>
    </message>
    <message>
        <source>Defeat the Champion and take the title.</source>
        <translation>اهزم البطل وانتزع اللقب.</translation>
    </message>
    <message>
        <source>Defend an underground title 555 times</source>
        <translation>دافع عن لقب في الأعماق 555 مرة</translation>
    </message>
    <message>
        <source>Dingo Arms</source>
        <translation>أذرع الدينغو</translation>
    </message>
    <message>
        <source>Dingo Core</source>
        <translation>نواة الدينغو</translation>
    </message>
    <message>
        <source>Dingo Head</source>
        <translation>رأس الدينغو</translation>
    </message>
    <message>
        <source>Dingo Legs</source>
        <translation>سيقان الدينغو</translation>
    </message>
    <message>
        <source>Dozer Arms</source>
        <translation>أذرع الجرّافة</translation>
    </message>
    <message>
        <source>Dozer Core</source>
        <translation>نواة الجرّافة</translation>
    </message>
    <message>
        <source>Dozer Head</source>
        <translation>رأس الجرّافة</translation>
    </message>
    <message>
        <source>Dozer Treads</source>
        <translation>جنازير الجرّافة</translation>
    </message>
    <message>
        <source>Draws a line of fire, and the line stays.</source>
        <translation>يرسم خطًا من النار، ويبقى الخط.</translation>
    </message>
    <message>
        <source>Draws back overhead and casts the weapon down on the foe.</source>
        <translation>يرتدّ فوق الرأس ثم يهوي بالسلاح على الخصم.</translation>
    </message>
    <message>
        <source>Dual Missile</source>
        <translation>الصاروخ المزدوج</translation>
    </message>
    <message>
        <source>Dug up from under the first arena. Nobody knows what used to carry it.</source>
        <translation>استُخرج من تحت الحلبة الأولى. لا أحد يعرف ما الذي كان يحمله.</translation>
    </message>
    <message>
        <source>Each forearm is a sandbag&apos;s worth of plate, and the core pays for it.</source>
        <translation>كل ساعد يزن كيس رمل من الصفائح، والنواة تدفع الثمن.</translation>
    </message>
    <message>
        <source>Each hit leaves a little more frost in the joints. Keep them coming.</source>
        <translation>كل ضربة تترك مزيدًا من الصقيع في المفاصل. واصل الضرب.</translation>
    </message>
    <message>
        <source>Ember Katana</source>
        <translation>كاتانا الجمر</translation>
    </message>
    <message>
        <source>Ember Missile</source>
        <translation>صاروخ الجمر</translation>
    </message>
    <message>
        <source>Ember Shield</source>
        <translation>درع الجمر</translation>
    </message>
    <message>
        <source>Enormous power from no source anyone has found. It breaks like glass.</source>
        <translation>قوة هائلة من مصدر لم يعثر عليه أحد. لكنها تنكسر كالزجاج.</translation>
    </message>
    <message>
        <source>Every tooth is live. Hold it on target and watch the charge build.</source>
        <translation>كل سنّ فيه مكهرب. أبقه على الهدف وراقب الشحنة تتراكم.</translation>
    </message>
    <message>
        <source>Fans the left arm across the front and leaves the right free to shoot.</source>
        <translation>تمسح الذراع اليسرى الجبهة وتترك اليمنى حرة لتطلق.</translation>
    </message>
    <message>
        <source>Feather Blade</source>
        <translation>نصل الريشة</translation>
    </message>
    <message>
        <source>Feathered alloy, as strong as steel at half the weight, and hungry.</source>
        <translation>سبيكة مريّشة، بقوة الفولاذ ونصف وزنه، وشرهة.</translation>
    </message>
    <message>
        <source>Featherweight</source>
        <translation>وزن الريشة</translation>
    </message>
    <message>
        <source>Finish the training and send your first robot into the arena.</source>
        <translation>أنهِ التدريب وأطلق روبوتك الأول إلى الحلبة.</translation>
    </message>
    <message>
        <source>Fire Rocket</source>
        <translation>صاروخ النار</translation>
    </message>
    <message>
        <source>First the flash, then the bang, then the long lie down.</source>
        <translation>أولًا الوميض، ثم الدويّ، ثم الاستلقاء الطويل.</translation>
    </message>
    <message>
        <source>First to the fight, and first out of it when something lands.</source>
        <translation>أول من يدخل القتال، وأول من يخرج منه حين تسقط ضربة.</translation>
    </message>
    <message>
        <source>Flamethrower</source>
        <translation>قاذف اللهب</translation>
    </message>
    <message>
        <source>Flanged, ugly and very hard to argue with.</source>
        <translation>مشفّه وقبيح ويصعب جدًا مجادلته.</translation>
    </message>
    <message>
        <source>Forecast for the far side of the arena: hail, the size of engine blocks.</source>
        <translation>توقعات الطقس للطرف البعيد من الحلبة: برَد بحجم كتل المحركات.</translation>
    </message>
    <message>
        <source>Forgehand</source>
        <translation>يد الحدّاد</translation>
    </message>
    <message>
        <source>Found in crates from the start</source>
        <translation>في الصناديق منذ البداية</translation>
    </message>
    <message>
        <source>Free, always loaded and better than nothing. Only just.</source>
        <translation>مجانية ومحشوة دائمًا وأفضل من لا شيء. بالكاد.</translation>
    </message>
    <message>
        <source>Freeze Bomb</source>
        <translation>قنبلة التجميد</translation>
    </message>
    <message>
        <source>Frost Twin Spear</source>
        <translation>الرمح المزدوج الصقيعي</translation>
    </message>
    <message>
        <source>Furnace Broadsword</source>
        <translation>السيف العريض الناري</translation>
    </message>
    <message>
        <source>Fuse parts 1,000 times.</source>
        <translation>ادمج القطع 1,000 مرة.</translation>
    </message>
    <message>
        <source>Fuse parts 300 times.</source>
        <translation>ادمج القطع 300 مرة.</translation>
    </message>
    <message>
        <source>Fuse parts 50 times.</source>
        <translation>ادمج القطع 50 مرة.</translation>
    </message>
    <message>
        <source>Fusion Master</source>
        <translation>سيد الدمج</translation>
    </message>
    <message>
        <source>Garuda Arms</source>
        <translation>أذرع Garuda</translation>
    </message>
    <message>
        <source>Garuda Core</source>
        <translation>نواة Garuda</translation>
    </message>
    <message>
        <source>Garuda Head</source>
        <translation>رأس Garuda</translation>
    </message>
    <message>
        <source>Garuda Legs</source>
        <translation>سيقان Garuda</translation>
    </message>
    <message>
        <source>Gatling Gun</source>
        <translation>رشاش غاتلينغ</translation>
    </message>
    <message>
        <source>Gauntlets that take a king&apos;s share of the power and earn it.</source>
        <translation>قفازات تأخذ نصيب الملوك من الطاقة وتستحقه.</translation>
    </message>
    <message>
        <source>Giga Blade</source>
        <translation>النصل العملاق</translation>
    </message>
    <message>
        <source>Giga Cannon</source>
        <translation>المدفع العملاق</translation>
    </message>
    <message>
        <source>Glacier Broadsword</source>
        <translation>السيف العريض الجليدي</translation>
    </message>
    <message>
        <source>Good at nothing in particular and bad at nothing at all.</source>
        <translation>لا يتقن شيئًا بعينه ولا يسيء في شيء أبدًا.</translation>
    </message>
    <message>
        <source>Graceful in the water. On land, simply very hard to move.</source>
        <translation>رشيق في الماء. وعلى اليابسة، يصعب تحريكه جدًا.</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>الأستاذ الأكبر</translation>
    </message>
    <message>
        <source>Great Cleaver</source>
        <translation>الساطور الكبير</translation>
    </message>
    <message>
        <source>Ground from a bulldozer blade. Slow to come round, hard to ignore.</source>
        <translation>مصقول من شفرة جرّافة. بطيء في الدوران، ويصعب تجاهله.</translation>
    </message>
    <message>
        <source>Gun cradles that take any recoil without a tremor.</source>
        <translation>مهود مدافع تتحمل أي ارتداد دون رعشة.</translation>
    </message>
    <message>
        <source>Hail Mortar</source>
        <translation>هاون البرَد</translation>
    </message>
    <message>
        <source>Hardly any armour, but quick enough to juggle three attack chips.</source>
        <translation>درع بالكاد، لكنه سريع بما يكفي ليتلاعب بثلاث شرائح هجوم.</translation>
    </message>
    <message>
        <source>Heat Knife</source>
        <translation>سكين الحرارة</translation>
    </message>
    <message>
        <source>Holds both arms level and steady. Made for guns, wasted on swords.</source>
        <translation>يثبّت الذراعين مستويتين وراسختين. صُنع للمدافع، وهو هدر على السيوف.</translation>
    </message>
    <message>
        <source>Hollow struts that leave nearly all the power for the weapons.</source>
        <translation>دعامات مجوّفة تترك كل الطاقة تقريبًا للأسلحة.</translation>
    </message>
    <message>
        <source>Honeybee Arms</source>
        <translation>أذرع النحلة</translation>
    </message>
    <message>
        <source>Honeybee Core</source>
        <translation>نواة النحلة</translation>
    </message>
    <message>
        <source>Honeybee Head</source>
        <translation>رأس النحلة</translation>
    </message>
    <message>
        <source>Honeybee Legs</source>
        <translation>سيقان النحلة</translation>
    </message>
    <message>
        <source>Hornet Pod</source>
        <translation>قاذفة الدبابير</translation>
    </message>
    <message>
        <source>Hot Streak</source>
        <translation>سلسلة ملتهبة</translation>
    </message>
    <message>
        <source>Hoverbot</source>
        <translation>الروبوت الحائم</translation>
    </message>
    <message>
        <source>Hydraulic rams rated for bedrock.</source>
        <translation>مكابس هيدروليكية مصمّمة للصخر.</translation>
    </message>
    <message>
        <source>Ice Pike</source>
        <translation>رمح الجليد</translation>
    </message>
    <message>
        <source>Inferno Booster</source>
        <translation>دافعة الجحيم</translation>
    </message>
    <message>
        <source>Instant crates and a Legendary crate</source>
        <translation>صناديق فورية وصندوق أسطوري</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>صناديق فورية</translation>
    </message>
    <message>
        <source>Instant crates, half price</source>
        <translation>صناديق فورية بنصف السعر</translation>
    </message>
    <message>
        <source>Iron hooves that carry a heavy load on little power.</source>
        <translation>حوافر حديدية تحمل ثقلًا كبيرًا بطاقة قليلة.</translation>
    </message>
    <message>
        <source>It has no knockback at all, so the target stays right where the drill wants it.</source>
        <translation>لا ارتداد فيه أبدًا، فيبقى الهدف حيث يريده المثقاب تمامًا.</translation>
    </message>
    <message>
        <source>It hums with far more power than so small a body should hold.</source>
        <translation>يطنّ بطاقة تفوق بكثير ما يحتمله جسد بهذا الصغر.</translation>
    </message>
    <message>
        <source>Jet Burner</source>
        <translation>الحارق النفاث</translation>
    </message>
    <message>
        <source>Junkyard King</source>
        <translation>ملك الخردة</translation>
    </message>
    <message>
        <source>Kabuto Arms</source>
        <translation>أذرع كابوتو</translation>
    </message>
    <message>
        <source>Kabuto Core</source>
        <translation>نواة كابوتو</translation>
    </message>
    <message>
        <source>Kabuto Head</source>
        <translation>رأس كابوتو</translation>
    </message>
    <message>
        <source>Kabuto Legs</source>
        <translation>سيقان كابوتو</translation>
    </message>
    <message>
        <source>Katana</source>
        <translation>كاتانا</translation>
    </message>
    <message>
        <source>Kickstart Career</source>
        <translation>انطلاقة المسيرة</translation>
    </message>
    <message>
        <source>Knight&apos;s Shield</source>
        <translation>درع الفارس</translation>
    </message>
    <message>
        <source>Knight&apos;s Sword</source>
        <translation>سيف الفارس</translation>
    </message>
    <message>
        <source>Layered like a beetle&apos;s wing case, and about as easy to open.</source>
        <translation>طبقات كغمد جناح الخنفساء، وبصعوبة فتحه نفسها.</translation>
    </message>
    <message>
        <source>Lead boots that ask for very little.</source>
        <translation>أحذية من رصاص لا تطلب إلا القليل.</translation>
    </message>
    <message>
        <source>Lean muscle under a thick grey coat of plate.</source>
        <translation>عضلات نحيلة تحت معطف سميك رمادي من الصفائح.</translation>
    </message>
    <message>
        <source>Left the forge years ago and still has not cooled.</source>
        <translation>غادر المصهر منذ سنوات وما زال لم يبرد.</translation>
    </message>
    <message>
        <source>Left, right, left, right. Weapons that recover quickly keep the beat.</source>
        <translation>يسار، يمين، يسار، يمين. الأسلحة التي تتعافى بسرعة تحافظ على الإيقاع.</translation>
    </message>
    <message>
        <source>Less a sword than a sharpened bridge. Only great champions get to lift it.</source>
        <translation>ليس سيفًا بقدر ما هو جسر مشحوذ. لا يرفعه إلا كبار الأبطال.</translation>
    </message>
    <message>
        <source>Liftoff</source>
        <translation>الإقلاع</translation>
    </message>
    <message>
        <source>Light missiles with a hot filling. They top up a fire from any distance.</source>
        <translation>صواريخ خفيفة بحشوة حارّة. تزيد النار اشتعالًا من أي مسافة.</translation>
    </message>
    <message>
        <source>Light, honest steel that keeps getting better as it levels.</source>
        <translation>فولاذ خفيف صادق يتحسن كلما ارتفع مستواه.</translation>
    </message>
    <message>
        <source>Lion Shield</source>
        <translation>درع الأسد</translation>
    </message>
    <message>
        <source>Lobs a heavy shell at anyone who keeps their distance. Sails over those who don&apos;t.</source>
        <translation>يقذف قذيفة ثقيلة على كل من يبتعد. وتعبر فوق من يقترب.</translation>
    </message>
    <message>
        <source>Made for putting fires out, then badly misunderstood.</source>
        <translation>صُنع لإطفاء الحرائق، ثم أُسيء فهمه تمامًا.</translation>
    </message>
    <message>
        <source>Made to tear up old roads. Heavy enough to grind without a swing.</source>
        <translation>صُنع لاقتلاع الطرق القديمة. ثقيل بما يكفي ليطحن بلا تلويح.</translation>
    </message>
    <message>
        <source>Magnetic Coil</source>
        <translation>الملف المغناطيسي</translation>
    </message>
    <message>
        <source>Mauler Mace</source>
        <translation>هراوة الهرّاس</translation>
    </message>
    <message>
        <source>Megavolt Beam</source>
        <translation>شعاع الميغافولت</translation>
    </message>
    <message>
        <source>Meltdown</source>
        <translation>الانصهار</translation>
    </message>
    <message>
        <source>Mining Drill</source>
        <translation>مثقاب المناجم</translation>
    </message>
    <message>
        <source>Minotaur Arms</source>
        <translation>أذرع المينوتور</translation>
    </message>
    <message>
        <source>Minotaur Core</source>
        <translation>نواة المينوتور</translation>
    </message>
    <message>
        <source>Minotaur Head</source>
        <translation>رأس المينوتور</translation>
    </message>
    <message>
        <source>Minotaur Legs</source>
        <translation>سيقان المينوتور</translation>
    </message>
    <message>
        <source>Moonlight Blade</source>
        <translation>نصل ضوء القمر</translation>
    </message>
    <message>
        <source>More afterburner than leg.</source>
        <translation>حارق لاحق أكثر منه ساقًا.</translation>
    </message>
    <message>
        <source>Morning Star</source>
        <translation>نجمة الصباح</translation>
    </message>
    <message>
        <source>Mortar</source>
        <translation>الهاون</translation>
    </message>
    <message>
        <source>Mostly horn and bone, with one thought in the middle.</source>
        <translation>قرن وعظم في معظمه، وفكرة واحدة في الوسط.</translation>
    </message>
    <message>
        <source>Mother Lode</source>
        <translation>العِرق الذهبي</translation>
    </message>
    <message>
        <source>New Champion</source>
        <translation>بطل جديد</translation>
    </message>
    <message>
        <source>No Arms</source>
        <translation>بلا ذراعين</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>بلا نواة</translation>
    </message>
    <message>
        <source>No Head</source>
        <translation>بلا رأس</translation>
    </message>
    <message>
        <source>No Legs</source>
        <translation>بلا ساقين</translation>
    </message>
    <message>
        <source>No Thought Required</source>
        <translation>لا حاجة إلى التفكير</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>وداعًا للإعلانات</translation>
    </message>
    <message>
        <source>Nothing runs without a core.</source>
        <translation>لا شيء يعمل بلا نواة.</translation>
    </message>
    <message>
        <source>Oath Arc Missile</source>
        <translation>صاروخ القوس Oath</translation>
    </message>
    <message>
        <source>Oath Flamethrower</source>
        <translation>قاذف لهب Oath</translation>
    </message>
    <message>
        <source>Oath Missile Cannon</source>
        <translation>مدفع صواريخ Oath</translation>
    </message>
    <message>
        <source>Once a second, something comes off.</source>
        <translation>مرة كل ثانية، ينخلع شيء ما.</translation>
    </message>
    <message>
        <source>One fast diagonal cut. The lighter the blade, the better it goes.</source>
        <translation>ضربة مائلة واحدة سريعة. كلما خفّ النصل كانت أفضل.</translation>
    </message>
    <message>
        <source>One fat rocket at a time. Both robots feel it.</source>
        <translation>صاروخ سمين واحد في كل مرة. والروبوتان كلاهما يشعران به.</translation>
    </message>
    <message>
        <source>One porthole, one plan, and glass a hand thick.</source>
        <translation>كوّة واحدة، وخطة واحدة، وزجاج بسماكة كف.</translation>
    </message>
    <message>
        <source>One side dents, the other punctures. Swing first and choose later.</source>
        <translation>جانب يبعج، والآخر يثقب. اضرب أولًا واختر لاحقًا.</translation>
    </message>
    <message>
        <source>Open a Super crate.</source>
        <translation>افتح صندوقًا خارقًا.</translation>
    </message>
    <message>
        <source>Open a giant Legendary crate.</source>
        <translation>افتح صندوقًا أسطوريًا عملاقًا.</translation>
    </message>
    <message>
        <source>Open a giant Super crate.</source>
        <translation>افتح صندوقًا عملاقًا خارقًا.</translation>
    </message>
    <message>
        <source>Opens both arms wide and snaps them shut on whatever is between.</source>
        <translation>يفتح الذراعين على اتساعهما ثم يطبقهما على ما بينهما.</translation>
    </message>
    <message>
        <source>Orca Arms</source>
        <translation>أذرع Orca</translation>
    </message>
    <message>
        <source>Orca Core</source>
        <translation>نواة Orca</translation>
    </message>
    <message>
        <source>Orca Head</source>
        <translation>رأس Orca</translation>
    </message>
    <message>
        <source>Orca Legs</source>
        <translation>سيقان Orca</translation>
    </message>
    <message>
        <source>Overpowered</source>
        <translation>قوة مفرطة</translation>
    </message>
    <message>
        <source>Parts Depot</source>
        <translation>مستودع القطع</translation>
    </message>
    <message>
        <source>Patched together from three other heads, and it remembers all their tricks.</source>
        <translation>مرقّع من ثلاثة رؤوس أخرى، ويتذكر كل حيلها.</translation>
    </message>
    <message>
        <source>Pin Laser</source>
        <translation>ليزر الإبرة</translation>
    </message>
    <message>
        <source>Pulse Cannon</source>
        <translation>مدفع النبض</translation>
    </message>
    <message>
        <source>Quick Work</source>
        <translation>عمل سريع</translation>
    </message>
    <message>
        <source>Rail Cannon</source>
        <translation>المدفع السككي</translation>
    </message>
    <message>
        <source>Rains warheads on the middle distance with great ceremony.</source>
        <translation>يمطر الرؤوس الحربية على المسافة المتوسطة بأبهة عظيمة.</translation>
    </message>
    <message>
        <source>Raises both hands high and brings them down. Made for heavy heads of steel.</source>
        <translation>يرفع اليدين عاليًا ثم يهوي بهما. صُنع لرؤوس الفولاذ الثقيلة.</translation>
    </message>
    <message>
        <source>Ravager</source>
        <translation>المدمّر</translation>
    </message>
    <message>
        <source>Reach championship tier 555</source>
        <translation>ابلغ الدرجة 555 في البطولة</translation>
    </message>
    <message>
        <source>Reach mastery level 3.</source>
        <translation>ابلغ مستوى الإتقان 3.</translation>
    </message>
    <message>
        <source>Reach the legend rank of the underground league</source>
        <translation>ابلغ رتبة الأسطورة في دوري الأعماق</translation>
    </message>
    <message>
        <source>Reach underground league rank 555</source>
        <translation>ابلغ الرتبة 555 في دوري الأعماق</translation>
    </message>
    <message>
        <source>Reaches out as far as the joints allow. Keeps a foe at the end of a spear.</source>
        <translation>يمتد أبعد ما تسمح المفاصل. يبقي الخصم عند طرف رمح.</translation>
    </message>
    <message>
        <source>Red Hot</source>
        <translation>متّقد</translation>
    </message>
    <message>
        <source>Reincarnate 555 times</source>
        <translation>انبعث 555 مرة</translation>
    </message>
    <message>
        <source>Reincarnate once</source>
        <translation>انبعث مرة واحدة</translation>
    </message>
    <message>
        <source>Reset your progress for your first mastery level.</source>
        <translation>أعد ضبط تقدّمك لتنال أول مستوى إتقان.</translation>
    </message>
    <message>
        <source>Retired from the arenas</source>
        <translation>اعتزل الحلبات</translation>
    </message>
    <message>
        <source>Rocket Man</source>
        <translation>رجل الصواريخ</translation>
    </message>
    <message>
        <source>Rocket Tube</source>
        <translation>أنبوب الصواريخ</translation>
    </message>
    <message>
        <source>Ronin Arms</source>
        <translation>أذرع Ronin</translation>
    </message>
    <message>
        <source>Ronin Core</source>
        <translation>نواة Ronin</translation>
    </message>
    <message>
        <source>Ronin Head</source>
        <translation>رأس Ronin</translation>
    </message>
    <message>
        <source>Ronin Legs</source>
        <translation>سيقان Ronin</translation>
    </message>
    <message>
        <source>Runs on sand, spite and whatever was left in the tank.</source>
        <translation>يعمل بالرمل والحقد وما بقي في الخزان.</translation>
    </message>
    <message>
        <source>Runs on something green that no mechanic will touch.</source>
        <translation>يعمل بشيء أخضر لا يلمسه أي ميكانيكي.</translation>
    </message>
    <message>
        <source>Salvage claws, heavy but made to work all day on one charge.</source>
        <translation>مخالب إنقاذ، ثقيلة لكنها مصنوعة لتعمل اليوم كله بشحنة واحدة.</translation>
    </message>
    <message>
        <source>Sawdust</source>
        <translation>نشارة الخشب</translation>
    </message>
    <message>
        <source>Sawmill</source>
        <translation>المنشرة</translation>
    </message>
    <message>
        <source>Scaled and supple. Heavy armour at middle weight, for a price in power.</source>
        <translation>حرشفي ومرن. درع ثقيل بوزن متوسط، وثمنه من الطاقة.</translation>
    </message>
    <message>
        <source>Scoops low with both hands and keeps the pressure on. Suits drills and saws.</source>
        <translation>يغرف منخفضًا باليدين ويبقي الضغط. يناسب المثاقب والمناشير.</translation>
    </message>
    <message>
        <source>Scrap Axe</source>
        <translation>فأس الخردة</translation>
    </message>
    <message>
        <source>Scrap Hoarder</source>
        <translation>مكدّس الخردة</translation>
    </message>
    <message>
        <source>Scrap that has learned to get by on almost nothing.</source>
        <translation>خردة تعلّمت أن تعيش على لا شيء تقريبًا.</translation>
    </message>
    <message>
        <source>Sharp ears, sharp teeth and three ways to bring down prey.</source>
        <translation>أذنان حادتان وأسنان حادة وثلاث طرق لإسقاط الفريسة.</translation>
    </message>
    <message>
        <source>Shaves armour into snow and slows the owner&apos;s escape.</source>
        <translation>يكشط الدرع ثلجًا ويبطئ هروب صاحبه.</translation>
    </message>
    <message>
        <source>Shock Spike</source>
        <translation>مسمار الصدمة</translation>
    </message>
    <message>
        <source>Short reach, long memory: whatever it licks keeps burning.</source>
        <translation>مدى قصير وذاكرة طويلة: ما يلعقه يبقى مشتعلًا.</translation>
    </message>
    <message>
        <source>Shoulders made for going through a maze the short way.</source>
        <translation>أكتاف مصنوعة لعبور المتاهة من أقصر طريق.</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>الفرّامة</translation>
    </message>
    <message>
        <source>Site treads. Slow as a Monday, and nothing on earth shifts them.</source>
        <translation>جنازير ورش. بطيئة كيوم الاثنين، ولا شيء على الأرض يزحزحها.</translation>
    </message>
    <message>
        <source>Six barrels and no patience. The closer you stand, the fewer it wastes.</source>
        <translation>ست فوهات ولا صبر. كلما اقتربت قلّ ما يهدره.</translation>
    </message>
    <message>
        <source>Sky Warden Arms</source>
        <translation>أذرع Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Core</source>
        <translation>نواة Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Head</source>
        <translation>رأس Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Treads</source>
        <translation>جنازير Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>Small missiles, small appetite. A steady sting for any spare shoulder.</source>
        <translation>صواريخ صغيرة وشهية صغيرة. لسعة ثابتة لأي كتف شاغرة.</translation>
    </message>
    <message>
        <source>So light that it only cuts at full speed. No weapon gains more from a level.</source>
        <translation>خفيف لدرجة أنه لا يقطع إلا بأقصى سرعة. لا سلاح يكسب من المستوى أكثر منه.</translation>
    </message>
    <message>
        <source>Someone looked at the wrecking ball and thought it too friendly.</source>
        <translation>نظر أحدهم إلى كرة الهدم ورآها لطيفة أكثر من اللازم.</translation>
    </message>
    <message>
        <source>Sonic Blaster</source>
        <translation>المدفع الصوتي</translation>
    </message>
    <message>
        <source>Spectre Arms</source>
        <translation>أذرع الشبح</translation>
    </message>
    <message>
        <source>Spectre Core</source>
        <translation>نواة الشبح</translation>
    </message>
    <message>
        <source>Spectre Head</source>
        <translation>رأس الشبح</translation>
    </message>
    <message>
        <source>Spectre Legs</source>
        <translation>سيقان الشبح</translation>
    </message>
    <message>
        <source>Spike Ball</source>
        <translation>الكرة الشائكة</translation>
    </message>
    <message>
        <source>Spike Roller</source>
        <translation>المدحلة الشائكة</translation>
    </message>
    <message>
        <source>Spiked Warhammer</source>
        <translation>مطرقة الحرب الشائكة</translation>
    </message>
    <message>
        <source>Spins the whole body with arms out, hitting in front and behind.</source>
        <translation>يدير الجسد كله والذراعان ممدودتان، فيضرب أمامه وخلفه.</translation>
    </message>
    <message>
        <source>Sprays a freezing mist at close range until the other robot stops complaining.</source>
        <translation>يرش رذاذًا متجمّدًا عن قرب حتى يكفّ الروبوت الآخر عن التذمر.</translation>
    </message>
    <message>
        <source>Sprinter Arms</source>
        <translation>أذرع العدّاء</translation>
    </message>
    <message>
        <source>Sprinter Core</source>
        <translation>نواة العدّاء</translation>
    </message>
    <message>
        <source>Sprinter Head</source>
        <translation>رأس العدّاء</translation>
    </message>
    <message>
        <source>Sprinter Legs</source>
        <translation>سيقان العدّاء</translation>
    </message>
    <message>
        <source>Standard issue: a sound helmet with room for two attack chips.</source>
        <translation>عتاد قياسي: خوذة متينة فيها مكان لشريحتي هجوم.</translation>
    </message>
    <message>
        <source>Star Blade</source>
        <translation>نصل النجمة</translation>
    </message>
    <message>
        <source>Storm Broadsword</source>
        <translation>السيف العريض العاصف</translation>
    </message>
    <message>
        <source>Super Heavyweight</source>
        <translation>الوزن الثقيل الخارق</translation>
    </message>
    <message>
        <source>Super Unboxing</source>
        <translation>فتح خارق</translation>
    </message>
    <message>
        <source>Swallows shots until its field gives out. No help whatever against an axe.</source>
        <translation>يبتلع الطلقات حتى ينهار حقله. ولا ينفع بشيء أمام الفأس.</translation>
    </message>
    <message>
        <source>Swatted</source>
        <translation>ضربة المذبّة</translation>
    </message>
    <message>
        <source>Sweeps both arms to and fro, so there is no gap to step into.</source>
        <translation>يكنس بالذراعين ذهابًا وإيابًا، فلا تبقى ثغرة يُدخل منها.</translation>
    </message>
    <message>
        <source>Swept back for speed, with the fuel bill to match.</source>
        <translation>مسحوب للخلف من أجل السرعة، وفاتورة الوقود على قدرها.</translation>
    </message>
    <message>
        <source>Sworn never to go out. It reaches further than the common kind.</source>
        <translation>أقسم ألا ينطفئ أبدًا. يصل أبعد من النوع العادي.</translation>
    </message>
    <message>
        <source>Takes its time, then settles the argument. Light robots should expect to travel.</source>
        <translation>يأخذ وقته، ثم يحسم الجدال. على الروبوتات الخفيفة أن تتوقع رحلة.</translation>
    </message>
    <message>
        <source>Talons that barely touch the floor, as long as the core can feed them.</source>
        <translation>مخالب بالكاد تلمس الأرض، ما دامت النواة تغذيها.</translation>
    </message>
    <message>
        <source>Tempest Hammer</source>
        <translation>مطرقة العاصفة</translation>
    </message>
    <message>
        <source>The blast is only the first half of the bill.</source>
        <translation>الانفجار ليس إلا نصف الفاتورة.</translation>
    </message>
    <message>
        <source>The crest is not decoration. Foes wear its print for days.</source>
        <translation>العُرف ليس زينة. يحمل الخصوم أثره أيامًا.</translation>
    </message>
    <message>
        <source>The current jumps between its two edges, by way of whoever is in between.</source>
        <translation>يقفز التيار بين حدّيه، مرورًا بمن يقف بينهما.</translation>
    </message>
    <message>
        <source>The first thing a newcomer sees underground, and often the last that day.</source>
        <translation>أول ما يراه القادم الجديد في الأعماق، وغالبًا آخر ما يراه ذلك اليوم.</translation>
    </message>
    <message>
        <source>The great horn has never been so much as chipped.</source>
        <translation>القرن العظيم لم يُخدش قط.</translation>
    </message>
    <message>
        <source>The hood takes the blows while three attacks wait coiled inside.</source>
        <translation>الغطاء يتلقى الضربات بينما تنتظر في داخله ثلاث هجمات ملتفّة.</translation>
    </message>
    <message>
        <source>The length of a sword with the manners of a saw.</source>
        <translation>بطول السيف وبأخلاق المنشار.</translation>
    </message>
    <message>
        <source>The mightiest reactor ever sworn in, and among the heaviest.</source>
        <translation>أقوى مفاعل أدّى القسم على الإطلاق، ومن أثقلها.</translation>
    </message>
    <message>
        <source>The power plant of a siege battery, with the armour still on.</source>
        <translation>محطة طاقة بطارية حصار، بدرعها كما هو.</translation>
    </message>
    <message>
        <source>The reactor every pilot learns on. Powers two or three modest weapons.</source>
        <translation>المفاعل الذي يتعلّم عليه كل طيار. يشغّل سلاحين أو ثلاثة متواضعة.</translation>
    </message>
    <message>
        <source>The slug arrives before the bang. Issued to legends only.</source>
        <translation>تصل القذيفة قبل الدويّ. لا تُمنح إلا للأساطير.</translation>
    </message>
    <message>
        <source>The stadium lights dim while it charges. Too fast to dodge.</source>
        <translation>تخفت أضواء الملعب وهو يشحن. أسرع من أن تراوغه.</translation>
    </message>
    <message>
        <source>The whole blade is one capacitor. Do not lean it against anything.</source>
        <translation>النصل كله مكثّف واحد. لا تسنده إلى أي شيء.</translation>
    </message>
    <message>
        <source>There may be nothing under the hood, but it knows three ways to hurt you.</source>
        <translation>ربما لا شيء تحت الغطاء، لكنه يعرف ثلاث طرق لإيذائك.</translation>
    </message>
    <message>
        <source>They crossed the desert on one battery and are ready to go back.</source>
        <translation>عبرت الصحراء ببطارية واحدة وهي مستعدة للعودة.</translation>
    </message>
    <message>
        <source>They draw no energy whatever. It is best not to ask.</source>
        <translation>لا تسحب أي طاقة على الإطلاق. من الأفضل ألا تسأل.</translation>
    </message>
    <message>
        <source>They drift along for free, and a stiff breeze moves them.</source>
        <translation>تنجرف مجانًا، ونسمة قوية تحرّكها.</translation>
    </message>
    <message>
        <source>They plant themselves and stay planted, whatever hits them.</source>
        <translation>تغرس نفسها وتبقى مغروسة، مهما ضربها.</translation>
    </message>
    <message>
        <source>They sip energy like nectar. Spend the rest on a sting.</source>
        <translation>ترتشف الطاقة كالرحيق. أنفق الباقي على لسعة.</translation>
    </message>
    <message>
        <source>They slide into range with more plate than they seem to carry.</source>
        <translation>تنزلق إلى المدى بصفائح أكثر مما يبدو أنها تحمل.</translation>
    </message>
    <message>
        <source>Thick walls round a big furnace. Hard to push, and in no hurry.</source>
        <translation>جدران سميكة حول فرن كبير. يصعب دفعه، ولا يستعجل.</translation>
    </message>
    <message>
        <source>Third licensed robot</source>
        <translation>الروبوت المرخّص الثالث</translation>
    </message>
    <message>
        <source>Three sword forms are stored under the brim of that hat.</source>
        <translation>ثلاثة أساليب سيف مخبّأة تحت حافة تلك القبعة.</translation>
    </message>
    <message>
        <source>Throws a charge both ways at once, so jumping over you is no escape.</source>
        <translation>يطلق شحنة في الاتجاهين معًا، فالقفز فوقك ليس مهربًا.</translation>
    </message>
    <message>
        <source>Thunder Twin Blade</source>
        <translation>النصل المزدوج الراعد</translation>
    </message>
    <message>
        <source>Thunderblade</source>
        <translation>نصل الرعد</translation>
    </message>
    <message>
        <source>Tiny, thrifty and white hot. You will have to get very close.</source>
        <translation>صغير ومقتصد ومتوهّج بياضًا. عليك أن تقترب كثيرًا.</translation>
    </message>
    <message>
        <source>Total Domination</source>
        <translation>هيمنة تامة</translation>
    </message>
    <message>
        <source>Tough, tireless and light. Nothing outruns them for long.</source>
        <translation>صلبة ولا تتعب وخفيفة. لا شيء يسبقها طويلًا.</translation>
    </message>
    <message>
        <source>Trooper Arms</source>
        <translation>أذرع الجندي</translation>
    </message>
    <message>
        <source>Trooper Core</source>
        <translation>نواة الجندي</translation>
    </message>
    <message>
        <source>Trooper Head</source>
        <translation>رأس الجندي</translation>
    </message>
    <message>
        <source>Trooper Legs</source>
        <translation>سيقان الجندي</translation>
    </message>
    <message>
        <source>Twin Siege Cannon</source>
        <translation>مدفع الحصار المزدوج</translation>
    </message>
    <message>
        <source>Two barrels, one trigger. Best fired from a robot too heavy to notice.</source>
        <translation>فوهتان وزناد واحد. الأفضل أن يُطلق من روبوت أثقل من أن يلاحظ.</translation>
    </message>
    <message>
        <source>Two icy points, twice the chance of finding a joint.</source>
        <translation>رأسان جليديان، وضعف الفرصة لإيجاد مفصل.</translation>
    </message>
    <message>
        <source>Two rails take turns, so there is always one on the way.</source>
        <translation>سكّتان تتناوبان، فهناك دائمًا واحدة في الطريق.</translation>
    </message>
    <message>
        <source>Ultimate Machine</source>
        <translation>الآلة المطلقة</translation>
    </message>
    <message>
        <source>Viper Arms</source>
        <translation>أذرع Viper</translation>
    </message>
    <message>
        <source>Viper Core</source>
        <translation>نواة Viper</translation>
    </message>
    <message>
        <source>Viper Head</source>
        <translation>رأس Viper</translation>
    </message>
    <message>
        <source>Viper Legs</source>
        <translation>سيقان Viper</translation>
    </message>
    <message>
        <source>Volt Chainsaw</source>
        <translation>المنشار الفولطي</translation>
    </message>
    <message>
        <source>Warden Chainsword</source>
        <translation>سيف Warden المنشاري</translation>
    </message>
    <message>
        <source>Warden Machine Gun</source>
        <translation>رشاش Warden</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>اللحّام</translation>
    </message>
    <message>
        <source>Whirls the arms like a windmill. Light blades love the speed.</source>
        <translation>يدير الذراعين كطاحونة هواء. النصال الخفيفة تعشق السرعة.</translation>
    </message>
    <message>
        <source>Why aim one missile when you can send all of them?</source>
        <translation>لماذا تصوّب صاروخًا واحدًا حين يمكنك إرسالها كلها؟</translation>
    </message>
    <message>
        <source>Wide, heavy and so cold that the cut freezes shut behind it.</source>
        <translation>عريض وثقيل وبارد حتى إن الجرح يتجمّد خلفه.</translation>
    </message>
    <message>
        <source>Win 1,000 fights with an Ultimate robot.</source>
        <translation>انتصر في 1,000 قتال بروبوت مطلق.</translation>
    </message>
    <message>
        <source>Win 10 championship fights outright.</source>
        <translation>انتصر في 10 قتالات بطولة انتصارًا ساحقًا.</translation>
    </message>
    <message>
        <source>Win 10 fights after losing both arms.</source>
        <translation>انتصر في 10 قتالات بعد أن فقدت ذراعيك.</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your head.</source>
        <translation>انتصر في 100 قتال بعد أن فقدت رأسك.</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your legs.</source>
        <translation>انتصر في 100 قتال بعد أن فقدت ساقيك.</translation>
    </message>
    <message>
        <source>Win 100 fights after your opponent hit the saw blades.</source>
        <translation>انتصر في 100 قتال بعد أن اصطدم خصمك بالمناشير.</translation>
    </message>
    <message>
        <source>Win 100 fights with a heavyweight robot.</source>
        <translation>انتصر في 100 قتال بروبوت ثقيل الوزن.</translation>
    </message>
    <message>
        <source>Win 100 fights with a lightweight robot.</source>
        <translation>انتصر في 100 قتال بروبوت خفيف الوزن.</translation>
    </message>
    <message>
        <source>Win 16 fights in a row.</source>
        <translation>انتصر في 16 قتالًا متتاليًا.</translation>
    </message>
    <message>
        <source>Win 20 championship fights outright.</source>
        <translation>انتصر في 20 قتال بطولة انتصارًا ساحقًا.</translation>
    </message>
    <message>
        <source>Win 20 fights after your opponent hit the saw blades.</source>
        <translation>انتصر في 20 قتالًا بعد أن اصطدم خصمك بالمناشير.</translation>
    </message>
    <message>
        <source>Win 3 championship fights outright.</source>
        <translation>انتصر في 3 قتالات بطولة انتصارًا ساحقًا.</translation>
    </message>
    <message>
        <source>Win 300 fights after your opponent hit the saw blades.</source>
        <translation>انتصر في 300 قتال بعد أن اصطدم خصمك بالمناشير.</translation>
    </message>
    <message>
        <source>Win 4 fights in a row.</source>
        <translation>انتصر في 4 قتالات متتالية.</translation>
    </message>
    <message>
        <source>Win 5,000 fights.</source>
        <translation>انتصر في 5,000 قتال.</translation>
    </message>
    <message>
        <source>Win 50 fights.</source>
        <translation>انتصر في 50 قتالًا.</translation>
    </message>
    <message>
        <source>Win 500 fights.</source>
        <translation>انتصر في 500 قتال.</translation>
    </message>
    <message>
        <source>Win 8 fights in a row.</source>
        <translation>انتصر في 8 قتالات متتالية.</translation>
    </message>
    <message>
        <source>Without a head there is nowhere to put a chip.</source>
        <translation>بلا رأس لا مكان لوضع شريحة.</translation>
    </message>
    <message>
        <source>Without arms there is nowhere to put a weapon.</source>
        <translation>بلا ذراعين لا مكان لوضع سلاح.</translation>
    </message>
    <message>
        <source>Wolf Arms</source>
        <translation>أذرع الذئب</translation>
    </message>
    <message>
        <source>Wolf Core</source>
        <translation>نواة الذئب</translation>
    </message>
    <message>
        <source>Wolf Head</source>
        <translation>رأس الذئب</translation>
    </message>
    <message>
        <source>Wolf Legs</source>
        <translation>سيقان الذئب</translation>
    </message>
    <message>
        <source>Worn smooth by long roads, and thrifty with every step.</source>
        <translation>صقلتها الطرق الطويلة، وتقتصد في كل خطوة.</translation>
    </message>
    <message>
        <source>Wrecking Ball</source>
        <translation>كرة الهدم</translation>
    </message>
</context>
<context>
    <name>TagTeamApplicantRow</name>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
</context>
<context>
    <name>TagTeamFindRow</name>
    <message>
        <source>Join</source>
        <translation>انضمام</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>سحب الطلب</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen</name>
    <message>
        <source>Tag team</source>
        <translation>فريق ثنائي</translation>
    </message>
    <message>
        <source>Create team</source>
        <translation>إنشاء فريق</translation>
    </message>
    <message>
        <source>Find team</source>
        <translation>البحث عن فريق</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>الفريق</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>مغادرة الفريق</translation>
    </message>
    <message>
        <source>Waiting for partner</source>
        <translation>بانتظار شريك</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>تم التقديم</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>تنتهي الجولة خلال</translation>
    </message>
    <message>
        <source>Prizes of the round</source>
        <translation>جوائز الجولة</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>الأول</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>الثاني - الثالث</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>الرابع - العاشر</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>الشرف</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>قتال</translation>
    </message>
    <message>
        <source>Team name, 3 to 20 letters</source>
        <translation>اسم الفريق، من 3 إلى 20 حرفًا</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Open teams</source>
        <translation>الفرق المفتوحة</translation>
    </message>
    <message>
        <source>No open teams yet. Look again in a moment.</source>
        <translation>لا توجد فرق مفتوحة بعد. عد بعد قليل.</translation>
    </message>
    <message>
        <source>Cancel team</source>
        <translation>إلغاء الفريق</translation>
    </message>
    <message>
        <source>Your application waits for the team&apos;s answer.</source>
        <translation>طلبك بانتظار رد الفريق.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>The team ends for both of you.</source>
        <translation>سينتهي الفريق لكليكما.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>البقاء</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>مغادرة</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>انتهت الجولة</translation>
    </message>
    <message>
        <source>Your team&apos;s prize is ready.</source>
        <translation>جائزة فريقك جاهزة.</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>استلام</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen_UI</name>
    <message>
        <source>Silver Raven</source>
        <translation>الغراب الفضي</translation>
    </message>
    <message>
        <source>Night Stalkers</source>
        <translation>متربصو الليل</translation>
    </message>
    <message>
        <source>The Vipers</source>
        <translation>الأفاعي</translation>
    </message>
    <message>
        <source>Black Warthog</source>
        <translation>الخنزير الأسود</translation>
    </message>
    <message>
        <source>Rude Eagles</source>
        <translation>النسور الوقحة</translation>
    </message>
    <message>
        <source>Fire Mamba Squad</source>
        <translation>فرقة المامبا النارية</translation>
    </message>
    <message>
        <source>Brass Coyotes</source>
        <translation>قيوط النحاس</translation>
    </message>
    <message>
        <source>The Void</source>
        <translation>الفراغ</translation>
    </message>
    <message>
        <source>Wild Ones</source>
        <translation>الجامحون</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>اسم الفريق</translation>
    </message>
</context>
<context>
    <name>TapToBuild</name>
    <message>
        <source>Tap to build</source>
        <translation>انقر لتبني</translation>
    </message>
</context>
<context>
    <name>TestingGroundHints</name>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>The testing ground</source>
        <translation>ساحة التجارب</translation>
    </message>
    <message>
        <source>Here nothing can hurt your robot, so try out its moves before your first real fight.</source>
        <translation>هنا لا شيء يؤذي روبوتك، فجرّب حركاته قبل أول قتال حقيقي.</translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation>الدافعات</translation>
    </message>
    <message>
        <source>Your robot fights by itself. You steer it with short bursts of its boosters.</source>
        <translation>روبوتك يقاتل وحده. وأنت توجّهه بدفعات قصيرة من دافعاته.</translation>
    </message>
    <message>
        <source>Boost sideways</source>
        <translation>اندفع جانبًا</translation>
    </message>
    <message>
        <source>Tap one of the arrows at the bottom left to dash that way.</source>
        <translation>انقر أحد السهمين أسفل اليسار لتندفع في اتجاهه.</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>أحسنت</translation>
    </message>
    <message>
        <source>Dash in to strike, or away to dodge. Each boost uses up some of the bar under your health.</source>
        <translation>اندفع لتضرب، أو ابتعد لتراوغ. كل دفعة تستهلك جزءًا من الشريط تحت صحتك.</translation>
    </message>
    <message>
        <source>Boost upwards</source>
        <translation>اندفع للأعلى</translation>
    </message>
    <message>
        <source>Tap the up arrow at the bottom right to jump.</source>
        <translation>انقر السهم العلوي أسفل اليمين لتقفز.</translation>
    </message>
    <message>
        <source>Ready for the arena</source>
        <translation>جاهز للحلبة</translation>
    </message>
    <message>
        <source>Jump over a charge, dash in behind. Try it out, then end the test.</source>
        <translation>اقفز فوق الهجمة، واندفع خلف خصمك. جرّب ذلك، ثم أنهِ التجربة.</translation>
    </message>
    <message>
        <source>End test</source>
        <translation>أنهِ التجربة</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>TierCard</name>
    <message>
        <source>Tier</source>
        <translation>الدرجة</translation>
    </message>
    <message>
        <source>Unlocks</source>
        <translation>ما يُفتح</translation>
    </message>
</context>
<context>
    <name>TierMapScreen</name>
    <message>
        <source>Tier map</source>
        <translation>خريطة الدرجات</translation>
    </message>
    <message>
        <source>The road to the top</source>
        <translation>الطريق إلى القمة</translation>
    </message>
    <message>
        <source>Finish in the top 3 of a round to move up a tier</source>
        <translation>أنهِ الجولة بين أول 3 لتصعد درجة</translation>
    </message>
    <message>
        <source>Story bosses</source>
        <translation>زعماء القصة</translation>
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
        <translation>اسحب هنا</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Defended the match title against 1234567890555555</source>
        <extracomment>Defended the belt against 1234567890555555</extracomment>
        <translation>دافع عن لقب المباراة أمام 1234567890555555</translation>
    </message>
    <message>
        <source>You lost the match title to 1234567890555555</source>
        <extracomment>Lost the belt to 1234567890555555</extracomment>
        <translation>خسرت لقب المباراة لصالح 1234567890555555</translation>
    </message>
</context>
<context>
    <name>TournamentOpponentCard</name>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>TournamentScreen</name>
    <message>
        <source>wins</source>
        <translation>انتصارات</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>استلم</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>الإقصائيات</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>انتصارات</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>قتال!</translation>
    </message>
</context>
<context>
    <name>Tournament_UI</name>
    <message>
        <source>Claimed</source>
        <translation>تم الاستلام</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>استلم</translation>
    </message>
</context>
<context>
    <name>TutorialHints</name>
    <message>
        <source>Build your robot</source>
        <translation>اصنع روبوتك</translation>
    </message>
    <message>
        <source>Your first robot is still in pieces. Open the garage and put it together.</source>
        <translation>روبوتك الأول ما زال قطعًا متناثرة. افتح المرآب وركّبه.</translation>
    </message>
    <message>
        <source>Open the garage</source>
        <translation>افتح المرآب</translation>
    </message>
    <message>
        <source>Start with the core</source>
        <translation>ابدأ بالنواة</translation>
    </message>
    <message>
        <source>Every other part is mounted on the core. Tap the Core tab.</source>
        <translation>كل القطع الأخرى تُثبَّت على النواة. انقر تبويب النواة.</translation>
    </message>
    <message>
        <source>Fit the core</source>
        <translation>ركّب النواة</translation>
    </message>
    <message>
        <source>Drag the core from the shelf onto the robot.</source>
        <translation>اسحب النواة من الرف إلى الروبوت.</translation>
    </message>
    <message>
        <source>Head, arms and legs</source>
        <translation>الرأس والذراعان والساقان</translation>
    </message>
    <message>
        <source>Fit one of each. Tap the Head, Arms and Legs tabs in turn.</source>
        <translation>ركّب واحدًا من كل نوع. انقر تبويبات الرأس والذراعين والساقين بالتتابع.</translation>
    </message>
    <message>
        <source>Drag it on</source>
        <translation>اسحبها إليه</translation>
    </message>
    <message>
        <source>Drag the part from the shelf onto the robot.</source>
        <translation>اسحب القطعة من الرف إلى الروبوت.</translation>
    </message>
    <message>
        <source>Arm your robot</source>
        <translation>سلّح روبوتك</translation>
    </message>
    <message>
        <source>A robot without a weapon only pushes. Tap the Weapons tab.</source>
        <translation>الروبوت بلا سلاح لا يفعل إلا الدفع. انقر تبويب الأسلحة.</translation>
    </message>
    <message>
        <source>Into a hand</source>
        <translation>إلى اليد</translation>
    </message>
    <message>
        <source>Drag the weapon from the shelf onto one of the hands.</source>
        <translation>اسحب السلاح من الرف إلى إحدى اليدين.</translation>
    </message>
    <message>
        <source>A chip for a special move</source>
        <translation>شريحة لحركة خاصة</translation>
    </message>
    <message>
        <source>Chips give your robot a move of its own. Tap the Chips tab.</source>
        <translation>الشرائح تمنح روبوتك حركة خاصة به. انقر تبويب الشرائح.</translation>
    </message>
    <message>
        <source>Slot it in</source>
        <translation>ضعها في مكانها</translation>
    </message>
    <message>
        <source>Drag the chip from the shelf into the head&apos;s chip slot.</source>
        <translation>اسحب الشريحة من الرف إلى خانة الشرائح في الرأس.</translation>
    </message>
    <message>
        <source>Ready to roll</source>
        <translation>جاهز للانطلاق</translation>
    </message>
    <message>
        <source>Try your robot out on the testing ground. Tap Test run.</source>
        <translation>جرّب روبوتك في ساحة التجارب. انقر تجربة.</translation>
    </message>
    <message>
        <source>Into the arena</source>
        <translation>إلى الحلبة</translation>
    </message>
    <message>
        <source>Every third win brings a crate of parts. Tap Fight!</source>
        <translation>كل فوز ثالث يجلب صندوق قطع. انقر قتال!</translation>
    </message>
    <message>
        <source>Your first crate</source>
        <translation>صندوقك الأول</translation>
    </message>
    <message>
        <source>Your third win brought you a crate. Tap it in your rack.</source>
        <translation>فوزك الثالث جلب لك صندوقًا. انقر عليه في رفك.</translation>
    </message>
    <message>
        <source>Unlock it</source>
        <translation>افتحه</translation>
    </message>
    <message>
        <source>Crates take a while to open. Start the unlock.</source>
        <translation>الصناديق تحتاج وقتًا لتُفتح. ابدأ الفتح.</translation>
    </message>
    <message>
        <source>No need to wait</source>
        <translation>لا داعي للانتظار</translation>
    </message>
    <message>
        <source>Open it at once with gems. This first time, none are taken.</source>
        <translation>افتحه فورًا بالجواهر. في هذه المرة الأولى لن يُؤخذ منك شيء.</translation>
    </message>
    <message>
        <source>The shop</source>
        <translation>المتجر</translation>
    </message>
    <message>
        <source>There is a free crate waiting for you in the shop.</source>
        <translation>هناك صندوق مجاني ينتظرك في المتجر.</translation>
    </message>
    <message>
        <source>A free crate</source>
        <translation>صندوق مجاني</translation>
    </message>
    <message>
        <source>The shop gives a crate away every few hours. Tap it to open this one.</source>
        <translation>المتجر يهديك صندوقًا كل بضع ساعات. انقر عليه لتفتح هذا.</translation>
    </message>
    <message>
        <source>New parts</source>
        <translation>قطع جديدة</translation>
    </message>
    <message>
        <source>Your crates filled the garage. Go and see what you got.</source>
        <translation>ملأت صناديقك المرآب. اذهب وانظر ماذا حصلت.</translation>
    </message>
    <message>
        <source>Better parts</source>
        <translation>قطع أفضل</translation>
    </message>
    <message>
        <source>Open a tab to see the parts of that kind.</source>
        <translation>افتح تبويبًا لترى القطع من ذلك النوع.</translation>
    </message>
    <message>
        <source>The championship</source>
        <translation>البطولة</translation>
    </message>
    <message>
        <source>Now fight for a place in your tier. Tap Championship.</source>
        <translation>قاتل الآن من أجل مركز في درجتك. انقر البطولة.</translation>
    </message>
    <message>
        <source>Fit and fuse</source>
        <translation>ركّب وادمج</translation>
    </message>
    <message>
        <source>Drag a part into a slot to fit it. Drag a spare onto the panel at the right to fuse it in.</source>
        <translation>اسحب قطعة إلى خانة لتركّبها. اسحب قطعة احتياطية إلى اللوحة على اليمين لتدمجها.</translation>
    </message>
    <message>
        <source>A championship series</source>
        <translation>سلسلة البطولة</translation>
    </message>
    <message>
        <source>Fight the series through. Your wins decide your place in the tier.</source>
        <translation>خض السلسلة حتى النهاية. انتصاراتك تحدد مركزك في الدرجة.</translation>
    </message>
    <message>
        <source>Your standing</source>
        <translation>موقعك</translation>
    </message>
    <message>
        <source>Here is how your tier stands. Open the tier map to see the road ahead.</source>
        <translation>هكذا يبدو ترتيب درجتك. افتح خريطة الدرجات لترى الطريق أمامك.</translation>
    </message>
    <message>
        <source>The tier map</source>
        <translation>خريطة الدرجات</translation>
    </message>
    <message>
        <source>Win series to climb the tiers. Bosses wait along the way.</source>
        <translation>انتصر في السلاسل لتصعد الدرجات. الزعماء ينتظرون على الطريق.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>فهمت</translation>
    </message>
    <message>
        <source>You are ready</source>
        <translation>أنت جاهز</translation>
    </message>
    <message>
        <source>That is all there is to learn. Good luck in the arena!</source>
        <translation>هذا كل ما عليك تعلّمه. حظًا موفقًا في الحلبة!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>هيا بنا</translation>
    </message>
</context>
<context>
    <name>UGEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>نصر</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>هزيمة</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>رتبة الدوري</translation>
    </message>
    <message>
        <source>League gold</source>
        <translation>ذهب الدوري</translation>
    </message>
    <message>
        <source>Win the next one to climb again</source>
        <translation>انتصر في التالية لتصعد من جديد</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>القائمة الرئيسية</translation>
    </message>
    <message>
        <source>New belt holder!</source>
        <translation>حامل حزام جديد!</translation>
    </message>
    <message>
        <source>Title reward</source>
        <translation>مكافأة اللقب</translation>
    </message>
    <message>
        <source>The belt stays with its holder. Try again with another title shot</source>
        <translation>الحزام يبقى مع حامله. حاول مجددًا بفرصة لقب أخرى</translation>
    </message>
</context>
<context>
    <name>UGLeagueScreen</name>
    <message>
        <source>Underground league</source>
        <translation>دوري الأعماق</translation>
    </message>
    <message>
        <source>Your rank</source>
        <translation>رتبتك</translation>
    </message>
    <message>
        <source>Season rewards</source>
        <translation>مكافآت الموسم</translation>
    </message>
    <message>
        <source>Past seasons</source>
        <translation>المواسم السابقة</translation>
    </message>
    <message>
        <source>Legend board</source>
        <translation>لوحة الأساطير</translation>
    </message>
    <message>
        <source>Next opponent</source>
        <translation>الخصم التالي</translation>
    </message>
    <message>
        <source>Looking for an opponent...</source>
        <translation>جارٍ البحث عن خصم...</translation>
    </message>
    <message>
        <source>A new opponent is drawn every five minutes</source>
        <translation>يُسحب خصم جديد كل خمس دقائق</translation>
    </message>
    <message>
        <source>Skip opponent</source>
        <translation>تخطَّ الخصم</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>ينتهي الموسم بعد</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>مباريات اللقب</translation>
    </message>
    <message>
        <source>Take a belt, and defend it</source>
        <translation>انتزع حزامًا، ودافع عنه</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>قتال!</translation>
    </message>
    <message>
        <source>No opponent</source>
        <translation>لا خصم</translation>
    </message>
    <message>
        <source>That opponent&apos;s robots could not be loaded. Another one is on the way.</source>
        <translation>تعذّر تحميل روبوتات ذلك الخصم. خصم آخر في الطريق.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>When the season ends, your rank pays:</source>
        <translation>عند نهاية الموسم، تمنحك رتبتك:</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Draw a new opponent for this fight?</source>
        <translation>سحب خصم جديد لهذا القتال؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطَّ</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>الذهب لا يكفي</translation>
    </message>
    <message>
        <source>A skip costs more gold than you have. Skip with gems instead?</source>
        <translation>التخطي يكلّف ذهبًا أكثر مما لديك. هل تتخطى بالجواهر بدلًا منه؟</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>انتهى الموسم</translation>
    </message>
    <message>
        <source>Your last rank</source>
        <translation>رتبتك الأخيرة</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>المركز</translation>
    </message>
    <message>
        <source>Your reward</source>
        <translation>مكافأتك</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>A new season</source>
        <translation>موسم جديد</translation>
    </message>
    <message>
        <source>Everyone starts again from the first rank. Climb as far as you can before the month is out!</source>
        <translation>الجميع يبدأ من جديد من الرتبة الأولى. اصعد أبعد ما تستطيع قبل نهاية الشهر!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>هيا بنا</translation>
    </message>
    <message>
        <source>The underground</source>
        <translation>الأعماق</translation>
    </message>
    <message>
        <source>A door has opened</source>
        <translation>انفتح باب</translation>
    </message>
    <message>
        <source>Your climb has been noticed. Below the arenas, pilots fight by their own rules.</source>
        <translation>لفت صعودك الأنظار. تحت الحلبات، يقاتل الطيارون بقواعدهم الخاصة.</translation>
    </message>
    <message>
        <source>The league</source>
        <translation>الدوري</translation>
    </message>
    <message>
        <source>Win to earn crowns and climb fifty ranks to the legends. Each season pays by the rank you reach.</source>
        <translation>انتصر لتكسب التيجان واصعد خمسين رتبة حتى الأساطير. كل موسم يكافئك حسب الرتبة التي تبلغها.</translation>
    </message>
    <message>
        <source>Your start</source>
        <translation>بدايتك</translation>
    </message>
    <message>
        <source>Take a start crate with 50,000 gold, and build a robot for the underground.</source>
        <translation>خذ صندوق البداية ومعه 50,000 ذهبة، واصنع روبوتًا للأعماق.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>تابع</translation>
    </message>
    <message>
        <source>Enter the underground</source>
        <translation>ادخل الأعماق</translation>
    </message>
</context>
<context>
    <name>UGLegendBoardScreen</name>
    <message>
        <source>Legend board</source>
        <translation>لوحة الأساطير</translation>
    </message>
</context>
<context>
    <name>UGRankWidget</name>
    <message>
        <source>Rank up!</source>
        <translation>ارتقيت رتبة!</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchCard</name>
    <message>
        <source>Your belt</source>
        <translation>حزامك</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>الحامل</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>انتصارات</translation>
    </message>
    <message>
        <source>Defends</source>
        <translation>مرات الدفاع</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>السلسلة</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>تحدَّ</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchScreen</name>
    <message>
        <source>Each defend pays</source>
        <translation>كل دفاع يمنحك</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>مباريات اللقب</translation>
    </message>
    <message>
        <source>Title rank</source>
        <translation>رتبة اللقب</translation>
    </message>
    <message>
        <source>Title shots today</source>
        <translation>فرص اللقب اليوم</translation>
    </message>
    <message>
        <source>Fetching the belts...</source>
        <translation>جارٍ جلب الأحزمة...</translation>
    </message>
    <message>
        <source>Fetching the holder&apos;s robots...</source>
        <translation>جارٍ جلب روبوتات الحامل...</translation>
    </message>
    <message>
        <source>No challenge</source>
        <translation>لا تحدي</translation>
    </message>
    <message>
        <source>The holder&apos;s robots could not be loaded. No shot was spent.</source>
        <translation>تعذّر تحميل روبوتات الحامل. لم تُستهلك أي فرصة.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>No shots left</source>
        <translation>لا فرص متبقية</translation>
    </message>
    <message>
        <source>Your three title shots are spent for today. Refill them with gems?</source>
        <translation>استنفدت فرص اللقب الثلاث لليوم. هل تعيد ملأها بالجواهر؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>أعد الملء</translation>
    </message>
    <message>
        <source>Belt history</source>
        <translation>سجل الحزام</translation>
    </message>
    <message>
        <source>No defends of this belt yet</source>
        <translation>لم يُدافَع عن هذا الحزام بعد</translation>
    </message>
    <message>
        <source>Belt defended!</source>
        <translation>صمد الحزام!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>Title rank up!</source>
        <translation>ارتقت رتبة اللقب!</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>قبل</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Great!</source>
        <translation>رائع!</translation>
    </message>
</context>
<context>
    <name>UnlockedPartsScreen</name>
    <message>
        <source>Collection</source>
        <translation>المجموعة</translation>
    </message>
    <message>
        <source>Robot parts</source>
        <translation>قطع الروبوت</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>الأسلحة</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>الدوري الرئيسي</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>الأعماق</translation>
    </message>
</context>
<context>
    <name>clank</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>5 قطع روبوت</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>صندوق عادي</translation>
    </message>
    <message>
        <source>Get 8 Robot Parts</source>
        <translation>8 قطع روبوت</translation>
    </message>
    <message>
        <source>Super Crate</source>
        <translation>صندوق خارق</translation>
    </message>
    <message>
        <source>Get 4 Power Tuned Robot Parts</source>
        <translation>4 قطع روبوت معزّزة الأداء</translation>
    </message>
    <message>
        <source>Legendary Crate</source>
        <translation>صندوق أسطوري</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>5 قطع روبوت من الأعماق</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>صندوق الأعماق</translation>
    </message>
    <message>
        <source>Get 8 Underground Robot Parts</source>
        <translation>8 قطع روبوت من الأعماق</translation>
    </message>
    <message>
        <source>Super Underground Crate</source>
        <translation>صندوق الأعماق الخارق</translation>
    </message>
    <message>
        <source>Get 7 Underground Robot Parts</source>
        <translation>7 قطع روبوت من الأعماق</translation>
    </message>
    <message>
        <source>Underground Legendary Crate</source>
        <translation>صندوق الأعماق الأسطوري</translation>
    </message>
    <message>
        <source>Duel Master</source>
        <translation>سيد النزال</translation>
    </message>
    <message>
        <source>Tag Team Champion</source>
        <translation>بطل فريق التناوب</translation>
    </message>
    <message>
        <source>Ultimate Warhulks</source>
        <translation>جبابرة الحرب</translation>
    </message>
    <message>
        <source>Practice target</source>
        <translation>هدف تدريب</translation>
    </message>
    <message>
        <source>Win 6 times to get promoted instantly!</source>
        <translation>انتصر 6 مرات لتترقّى فورًا!</translation>
    </message>
    <message>
        <source>Win 14 times to get promoted instantly!</source>
        <translation>انتصر 14 مرة لتترقّى فورًا!</translation>
    </message>
    <message>
        <source>Win 9 times to get promoted instantly!</source>
        <translation>انتصر 9 مرات لتترقّى فورًا!</translation>
    </message>
    <message>
        <source>Core Crate</source>
        <translation>صندوق النوى</translation>
    </message>
    <message>
        <source>Weapon Crate</source>
        <translation>صندوق الأسلحة</translation>
    </message>
    <message>
        <source>Chip Crate</source>
        <translation>صندوق الشرائح</translation>
    </message>
    <message>
        <source>Tournament Crate</source>
        <translation>صندوق البطولة الإقصائية</translation>
    </message>
    <message>
        <source>Super Giant Crate</source>
        <translation>صندوق عملاق خارق</translation>
    </message>
    <message>
        <source>Giant Crate</source>
        <translation>صندوق عملاق</translation>
    </message>
    <message>
        <source>Underground Mini Crate</source>
        <translation>صندوق الأعماق الصغير</translation>
    </message>
    <message>
        <source>Underground Super Giant Crate</source>
        <translation>صندوق الأعماق العملاق الخارق</translation>
    </message>
    <message>
        <source>Underground Giant Crate</source>
        <translation>صندوق الأعماق العملاق</translation>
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
        <translation>اليد اليسرى</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>اليد اليمنى</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>الكتف الأيسر</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>الكتف الأيمن</translation>
    </message>
    <message>
        <source>Chip 1</source>
        <translation>شريحة 1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>شريحة 2</translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation>شريحة 3</translation>
    </message>
    <message>
        <source>Brawler</source>
        <translation>المشاكس</translation>
    </message>
    <message>
        <source>Melee weapons hit harder.</source>
        <translation>أسلحة الالتحام تضرب أقوى.</translation>
    </message>
    <message>
        <source>Marksman</source>
        <translation>القنّاص</translation>
    </message>
    <message>
        <source>Ranged weapons hit harder.</source>
        <translation>الأسلحة البعيدة تضرب أقوى.</translation>
    </message>
    <message>
        <source>Hard Head</source>
        <translation>الرأس الصلب</translation>
    </message>
    <message>
        <source>Heads have more HP.</source>
        <translation>الرؤوس تملك صحة أكثر.</translation>
    </message>
    <message>
        <source>Iron Heart</source>
        <translation>القلب الحديدي</translation>
    </message>
    <message>
        <source>Cores have more HP.</source>
        <translation>النوى تملك صحة أكثر.</translation>
    </message>
    <message>
        <source>Strong Arm</source>
        <translation>الذراع القوية</translation>
    </message>
    <message>
        <source>Arms have more HP.</source>
        <translation>الأذرع تملك صحة أكثر.</translation>
    </message>
    <message>
        <source>Firm Footing</source>
        <translation>الثبات</translation>
    </message>
    <message>
        <source>Legs have more HP.</source>
        <translation>السيقان تملك صحة أكثر.</translation>
    </message>
    <message>
        <source>Prize Money</source>
        <translation>الجائزة المالية</translation>
    </message>
    <message>
        <source>Earn extra coins whenever you gain some.</source>
        <translation>اكسب عملات إضافية كلما حصلت على بعضها.</translation>
    </message>
    <message>
        <source>Prospector</source>
        <translation>المنقّب</translation>
    </message>
    <message>
        <source>Earn extra gems whenever you gain some.</source>
        <translation>اكسب جواهر إضافية كلما حصلت على بعضها.</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>الميكانيكي</translation>
    </message>
    <message>
        <source>Fusing gives parts more EXP.</source>
        <translation>الدمج يمنح القطع خبرة أكثر.</translation>
    </message>
    <message>
        <source>Overcharge</source>
        <translation>الشحن الزائد</translation>
    </message>
    <message>
        <source>Cores supply more energy.</source>
        <translation>النوى تمدّ بطاقة أكثر.</translation>
    </message>
    <message>
        <source>Lucky Find</source>
        <translation>ضربة حظ</translation>
    </message>
    <message>
        <source>A better chance of winning a Super Crate.</source>
        <translation>فرصة أكبر للفوز بصندوق خارق.</translation>
    </message>
    <message>
        <source>Keen Eye</source>
        <translation>العين الثاقبة</translation>
    </message>
    <message>
        <source>A chance that a part from a crate has an extra star.</source>
        <translation>فرصة أن تحمل قطعة من صندوق نجمة إضافية.</translation>
    </message>
    <message>
        <source>Crusher</source>
        <translation>الساحق</translation>
    </message>
    <message>
        <source>Blunt weapons hit harder.</source>
        <translation>الأسلحة الراضّة تضرب أقوى.</translation>
    </message>
    <message>
        <source>Blademaster</source>
        <translation>سيد النصال</translation>
    </message>
    <message>
        <source>Slashing weapons hit harder.</source>
        <translation>الأسلحة القاطعة تضرب أقوى.</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>الرمّاح</translation>
    </message>
    <message>
        <source>Piercing weapons hit harder.</source>
        <translation>الأسلحة الطاعنة تضرب أقوى.</translation>
    </message>
    <message>
        <source>Whirlwind</source>
        <translation>الإعصار</translation>
    </message>
    <message>
        <source>Spinners hit harder.</source>
        <translation>الدوّارات تضرب أقوى.</translation>
    </message>
    <message>
        <source>Rocketeer</source>
        <translation>رجل الصواريخ</translation>
    </message>
    <message>
        <source>Missiles hit harder.</source>
        <translation>الصواريخ تضرب أقوى.</translation>
    </message>
    <message>
        <source>Live Wire</source>
        <translation>السلك الحي</translation>
    </message>
    <message>
        <source>Energy weapons hit harder.</source>
        <translation>أسلحة الطاقة تضرب أقوى.</translation>
    </message>
    <message>
        <source>The top tier: beat the champion here</source>
        <translation>الدرجة العليا: اهزم البطل هنا</translation>
    </message>
    <message>
        <source>Reincarnate to climb again, one mastery level up</source>
        <translation>انبعث لتصعد من جديد، بمستوى إتقان أعلى</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>جارٍ الاتصال</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Joining a room</source>
        <translation>جارٍ دخول غرفة</translation>
    </message>
    <message>
        <source>In a room</source>
        <translation>في غرفة</translation>
    </message>
    <message>
        <source>Leaving the room</source>
        <translation>جارٍ مغادرة الغرفة</translation>
    </message>
    <message>
        <source>Going offline</source>
        <translation>جارٍ قطع الاتصال</translation>
    </message>
</context>
<context>
    <name>clank::EmailKeyboardUpdate</name>
    <message>
        <source>E-mail</source>
        <translation>البريد الإلكتروني</translation>
    </message>
</context>
<context>
    <name>clank::MailNameKeyboardUpdate</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
</context>
<context>
    <name>clank::PlayerRenameUI</name>
    <message>
        <source>Pilot name</source>
        <translation>اسم الطيار</translation>
    </message>
</context>
<context>
    <name>clank::RobotRenameUI</name>
    <message>
        <source>Robot name</source>
        <translation>اسم الروبوت</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>No Tuning</source>
        <translation>بلا تعزيز</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>الصحة</translation>
    </message>
    <message>
        <source>Knockback</source>
        <translation>الارتداد</translation>
    </message>
    <message>
        <source>Spinner Damage</source>
        <translation>ضرر الدوّارات</translation>
    </message>
    <message>
        <source>Blunt Damage</source>
        <translation>ضرر راضّ</translation>
    </message>
    <message>
        <source>Slash Damage</source>
        <translation>ضرر قاطع</translation>
    </message>
    <message>
        <source>Missile Damage</source>
        <translation>ضرر الصواريخ</translation>
    </message>
    <message>
        <source>All Damage</source>
        <translation>كل الضرر</translation>
    </message>
    <message>
        <source>Elemental Damage</source>
        <translation>ضرر العناصر</translation>
    </message>
    <message>
        <source>Head HP</source>
        <translation>صحة الرأس</translation>
    </message>
    <message>
        <source>Core HP</source>
        <translation>صحة النواة</translation>
    </message>
    <message>
        <source>Arm HP</source>
        <translation>صحة الذراع</translation>
    </message>
    <message>
        <source>Leg HP</source>
        <translation>صحة الساق</translation>
    </message>
    <message>
        <source>Pierce Damage</source>
        <translation>ضرر طاعن</translation>
    </message>
    <message>
        <source>Energy Damage</source>
        <translation>ضرر الطاقة</translation>
    </message>
    <message>
        <source>Duel</source>
        <translation>نزال</translation>
    </message>
    <message>
        <source>3 vs 3</source>
        <translation>3 ضد 3</translation>
    </message>
    <message>
        <source>Tag Team</source>
        <translation>فريق تناوب</translation>
    </message>
    <message>
        <source>Giant Robot</source>
        <translation>روبوت عملاق</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>قاطع</translation>
    </message>
    <message>
        <source>Blunt</source>
        <translation>راضّ</translation>
    </message>
    <message>
        <source>Spinner</source>
        <translation>دوّار</translation>
    </message>
    <message>
        <source>Pierce</source>
        <translation>طاعن</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>شريحة</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>الدرع</translation>
    </message>
</context>
</TS>
