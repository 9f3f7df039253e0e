<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>AccountChoice</name>
    <message>
        <source>Build a giant robot. Send it into the ring.</source>
        <translation>สร้างหุ่นยักษ์ แล้วส่งมันลงสังเวียน</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>ผู้เล่นใหม่</translation>
    </message>
    <message>
        <source>I have an account code</source>
        <translation>ฉันมีรหัสบัญชี</translation>
    </message>
</context>
<context>
    <name>AccountPrompts</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Your account code</source>
        <translation>รหัสบัญชีของคุณ</translation>
    </message>
    <message>
        <source>Type it on another device to go on playing there. Keep it secret: whoever has it has your account.</source>
        <translation>พิมพ์รหัสนี้บนอุปกรณ์อื่นเพื่อเล่นต่อที่นั่น เก็บเป็นความลับ ใครได้รหัสไปก็ได้บัญชีคุณไปด้วย</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Keep your progress</source>
        <translation>เก็บความคืบหน้าไว้</translation>
    </message>
    <message>
        <source>Get an account code, and your robots are safe even if this device is lost.</source>
        <translation>รับรหัสบัญชีไว้ หุ่นของคุณจะปลอดภัยแม้อุปกรณ์นี้จะหายไป</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>ไว้ทีหลัง</translation>
    </message>
    <message>
        <source>Get a code</source>
        <translation>รับรหัส</translation>
    </message>
    <message>
        <source>Cloud save</source>
        <translation>เซฟบนคลาวด์</translation>
    </message>
    <message>
        <source>Your progress goes to the cloud with the next save. This secret code brings it back on any device.</source>
        <translation>ความคืบหน้าจะขึ้นคลาวด์ในการเซฟครั้งถัดไป รหัสลับนี้ดึงมันกลับมาได้บนทุกอุปกรณ์</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>เริ่มเกมใหม่</translation>
    </message>
    <message>
        <source>All your robots, parts, coins and gems will be lost, here and in the cloud. This cannot be undone.</source>
        <translation>หุ่น ชิ้นส่วน เหรียญ และเพชรทั้งหมดจะหายไป ทั้งที่นี่และบนคลาวด์ ย้อนกลับไม่ได้</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>Thank you, tester</source>
        <translation>ขอบคุณนะ นักทดสอบ</translation>
    </message>
    <message>
        <source>The test is over. Start the game afresh with 3,000 gems.</source>
        <translation>การทดสอบจบแล้ว เริ่มเกมใหม่พร้อมเพชร 3,000 เม็ด</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>รับ</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>ลบบัญชี</translation>
    </message>
    <message>
        <source>Your account and all its progress will be marked for deletion.</source>
        <translation>บัญชีของคุณและความคืบหน้าทั้งหมดจะถูกกำหนดให้ลบ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Do you want to keep it after all?</source>
        <translation>บัญชีของคุณถูกกำหนดให้ลบแล้ว จะเก็บไว้ต่อไหม?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>เก็บไว้</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Until it is gone you can take that back here.</source>
        <translation>บัญชีของคุณถูกกำหนดให้ลบแล้ว ก่อนมันจะหายไป คุณยังเปลี่ยนใจได้ที่นี่</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>ยินดีต้อนรับกลับมา</translation>
    </message>
    <message>
        <source>Your account will not be deleted.</source>
        <translation>บัญชีของคุณจะไม่ถูกลบ</translation>
    </message>
</context>
<context>
    <name>AchievementBanner</name>
    <message>
        <source>Achievement unlocked</source>
        <translation>ปลดล็อกความสำเร็จ</translation>
    </message>
</context>
<context>
    <name>AchievementList</name>
    <message>
        <source>Achievements</source>
        <translation>ความสำเร็จ</translation>
    </message>
</context>
<context>
    <name>AdStandIn</name>
    <message>
        <source>Rewarded ad</source>
        <translation>โฆษณารับรางวัล</translation>
    </message>
    <message>
        <source>Ad stand-in</source>
        <translation>ตัวแทนโฆษณา</translation>
    </message>
    <message>
        <source>No ad network is built into this game. This is a placeholder: nothing is shown to you from outside, and nothing is tracked.</source>
        <translation>เกมนี้ไม่มีเครือข่ายโฆษณาในตัว นี่เป็นแค่ตัวแทน ไม่มีอะไรจากภายนอกมาแสดงให้คุณเห็น และไม่มีการติดตามใดๆ</translation>
    </message>
    <message>
        <source>The reward comes when the countdown ends.</source>
        <translation>รับรางวัลเมื่อนับถอยหลังจบ</translation>
    </message>
    <message>
        <source>The game goes on when the countdown ends.</source>
        <translation>เกมจะไปต่อเมื่อนับถอยหลังจบ</translation>
    </message>
    <message>
        <source>Skip, no reward</source>
        <translation>ข้าม ไม่รับรางวัล</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
</context>
<context>
    <name>AllPartInfoUI_Screen</name>
    <message>
        <source>Head</source>
        <translation>หัว</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>แกนกลาง</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>ไหล่ขวา</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>ไหล่ซ้าย</translation>
    </message>
    <message>
        <source>Chip 1</source>
        <translation>ชิป 1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>ชิป 2</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>แขน</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>ขา</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>มือขวา</translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation>มือซ้าย</translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation>ชิป 3</translation>
    </message>
</context>
<context>
    <name>BasePartDataStruct</name>
    <message>
        <source>No description available</source>
        <translation>ไม่มีคำอธิบาย</translation>
    </message>
</context>
<context>
    <name>BodySlot</name>
    <message>
        <source>Drag here</source>
        <translation>ลากมาที่นี่</translation>
    </message>
</context>
<context>
    <name>BossStatus</name>
    <message>
        <source>The Colossus</source>
        <translation>โคลอสซัส</translation>
    </message>
</context>
<context>
    <name>BuildUpdateScreen</name>
    <message>
        <source>New version</source>
        <translation>เวอร์ชันใหม่</translation>
    </message>
    <message>
        <source>A newer version of the game is out.</source>
        <translation>เกมมีเวอร์ชันใหม่กว่าออกมาแล้ว</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>ไว้ทีหลัง</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>มีบางอย่างผิดพลาด</translation>
    </message>
    <message>
        <source>Would you mail us a report? You can read it before you send it.</source>
        <translation>ส่งรายงานทางเมลให้เราได้ไหม? คุณอ่านก่อนส่งได้</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Write the mail</source>
        <translation>เขียนเมล</translation>
    </message>
</context>
<context>
    <name>CPlayerData</name>
    <message>
        <source>Very Slow</source>
        <translation>ช้ามาก</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>สมดุล</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>เร็วมาก</translation>
    </message>
</context>
<context>
    <name>ChampionshipDisplay</name>
    <message>
        <source>Wins</source>
        <translation>ชนะ</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>แมตช์</translation>
    </message>
    <message>
        <source>End</source>
        <translation>จบ</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
    <message>
        <source>Domination</source>
        <translation>ครองเกม</translation>
    </message>
</context>
<context>
    <name>ChampionshipScreen</name>
    <message>
        <source>Championship</source>
        <translation>แชมเปียนชิพ</translation>
    </message>
    <message>
        <source>This round</source>
        <translation>รอบนี้</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>อันดับ</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>นักบิน</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>ชนะ</translation>
    </message>
    <message>
        <source>Your tier</source>
        <translation>ระดับของคุณ</translation>
    </message>
    <message>
        <source>Next tier</source>
        <translation>ระดับถัดไป</translation>
    </message>
    <message>
        <source>Top tier</source>
        <translation>ระดับสูงสุด</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>รอบจบใน</translation>
    </message>
    <message>
        <source>Round over! Open again to collect</source>
        <translation>รอบจบแล้ว! เปิดอีกครั้งเพื่อรับรางวัล</translation>
    </message>
    <message>
        <source>Prizes of your tier</source>
        <translation>รางวัลในระดับของคุณ</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>ที่ 1</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>ที่ 2 - 3</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>ที่ 4 - 10</translation>
    </message>
    <message>
        <source>11th - 15th</source>
        <translation>ที่ 11 - 15</translation>
    </message>
    <message>
        <source>Tier map</source>
        <translation>แผนที่ระดับ</translation>
    </message>
    <message>
        <source>Reincarnate</source>
        <translation>จุติใหม่</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>สู้!</translation>
    </message>
    <message>
        <source>Start again from tier 1 at a higher mastery level, with tougher rivals and bigger prizes.</source>
        <translation>เริ่มใหม่จากระดับ 1 ด้วยระดับเชี่ยวชาญที่สูงขึ้น คู่แข่งโหดขึ้น รางวัลใหญ่ขึ้น</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>ยังก่อน</translation>
    </message>
    <message>
        <source>Mastery level</source>
        <translation>ระดับเชี่ยวชาญ</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>รอบจบแล้ว</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>อันดับของคุณ</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>เลื่อนระดับทันที!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>รับรางวัล</translation>
    </message>
</context>
<context>
    <name>CloudSyncResetScreen</name>
    <message>
        <source>Load cloud save</source>
        <translation>โหลดเซฟจากคลาวด์</translation>
    </message>
    <message>
        <source>Something missing? Restart the menu, or replace the progress on this device with your cloud save.</source>
        <translation>ของหายไปหรือเปล่า? เริ่มเมนูใหม่ หรือแทนที่ความคืบหน้าในอุปกรณ์นี้ด้วยเซฟบนคลาวด์</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>เริ่มใหม่</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>โหลด</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>กำลังโหลดเซฟจากคลาวด์</translation>
    </message>
</context>
<context>
    <name>ColorSliderScreen</name>
    <message>
        <source>Overall</source>
        <translation>ทั้งตัว</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>หัว</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>แกนกลาง</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>แขน</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>ขา</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>สีหลัก</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>สีรอง</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>OK</source>
        <extracomment>OK</extracomment>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Cancel</extracomment>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>CrateBox</name>
    <message>
        <source>Tap to Open</source>
        <translation>แตะเพื่อเปิด</translation>
    </message>
</context>
<context>
    <name>CrateBoxShopScreen</name>
    <message>
        <source>Buy a crate</source>
        <translation>ซื้อลัง</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>ลังใต้ดิน</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>ลังธรรมดา</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>รับชิ้นส่วนหุ่นใต้ดิน 5 ชิ้น</translation>
    </message>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>รับชิ้นส่วนหุ่น 5 ชิ้น</translation>
    </message>
</context>
<context>
    <name>CrateBoxUnlockScreen</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>รับชิ้นส่วนหุ่น 5 ชิ้น</translation>
    </message>
    <message>
        <source>Start unlocking</source>
        <translation>เริ่มปลดล็อก</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>ดูโฆษณา</translation>
    </message>
    <message>
        <source>- 30 min</source>
        <translation>- 30 นาที</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>เปิดเลย</translation>
    </message>
    <message>
        <source>Another crate is unlocking. Open this one now, or wait your turn.</source>
        <translation>มีลังอื่นกำลังปลดล็อกอยู่ เปิดลังนี้เลย หรือรอคิว</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>ฟรี</translation>
    </message>
</context>
<context>
    <name>CrateRack</name>
    <message>
        <source>Instant open</source>
        <translation>เปิดทันที</translation>
    </message>
    <message>
        <source>Win quick fights to earn crates</source>
        <translation>ชนะไฟต์ด่วนเพื่อรับลัง</translation>
    </message>
</context>
<context>
    <name>CrateSlot</name>
    <message>
        <source>Empty</source>
        <translation>ว่าง</translation>
    </message>
</context>
<context>
    <name>DevScreen</name>
    <message>
        <source>Links</source>
        <translation>ลิงก์</translation>
    </message>
    <message>
        <source>Fan group</source>
        <translation>กลุ่มแฟนคลับ</translation>
    </message>
    <message>
        <source>Chat with other pilots</source>
        <translation>คุยกับนักบินคนอื่น</translation>
    </message>
    <message>
        <source>Another game of ours</source>
        <translation>เกมอื่นของเรา</translation>
    </message>
    <message>
        <source>And one more</source>
        <translation>อีกเกมหนึ่ง</translation>
    </message>
</context>
<context>
    <name>FightClubEntry</name>
    <message>
        <source>Fight club</source>
        <translation>ไฟต์คลับ</translation>
    </message>
    <message>
        <source>Today: single duel</source>
        <translation>วันนี้: ดวลเดี่ยว</translation>
    </message>
    <message>
        <source>Today: three against three</source>
        <translation>วันนี้: สามต่อสาม</translation>
    </message>
    <message>
        <source>Today: tag team</source>
        <translation>วันนี้: แท็กทีม</translation>
    </message>
    <message>
        <source>Today: giant robot</source>
        <translation>วันนี้: หุ่นยักษ์</translation>
    </message>
    <message>
        <source>streak</source>
        <translation>สตรีค</translation>
    </message>
</context>
<context>
    <name>FightClubPanel</name>
    <message>
        <source>Fight club</source>
        <translation>ไฟต์คลับ</translation>
    </message>
    <message>
        <source>Not enough gold for a fight. Pay with gems instead?</source>
        <translation>ทองไม่พอสำหรับไฟต์ จ่ายด้วยเพชรแทนไหม?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ไม่ใช่ตอนนี้</translation>
    </message>
    <message>
        <source>Pay with gems</source>
        <translation>จ่ายด้วยเพชร</translation>
    </message>
    <message>
        <source>or</source>
        <translation>หรือ</translation>
    </message>
    <message>
        <source>Your opponent steps into the ring</source>
        <translation>คู่ต่อสู้ก้าวขึ้นสังเวียน</translation>
    </message>
    <message>
        <source>The opponent&apos;s robots could not be fetched. Nothing was paid. Try again in a moment.</source>
        <translation>ดึงข้อมูลหุ่นของคู่ต่อสู้ไม่ได้ ไม่มีการจ่ายเงิน ลองใหม่อีกสักครู่</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>FightClubScreen</name>
    <message>
        <source>Fight club</source>
        <translation>ไฟต์คลับ</translation>
    </message>
    <message>
        <source>Today&apos;s fight</source>
        <translation>ไฟต์วันนี้</translation>
    </message>
    <message>
        <source>The kind of fight changes every day.</source>
        <translation>รูปแบบไฟต์เปลี่ยนทุกวัน</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>ชนะติดกัน</translation>
    </message>
    <message>
        <source>Next win</source>
        <translation>ชนะครั้งหน้า</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>ชนะทุกครั้งที่สามรับลัง</translation>
    </message>
    <message>
        <source>The longer your streak, the more a win pays. A loss ends it.</source>
        <translation>ยิ่งชนะติดกันนาน ยิ่งได้มาก แพ้เมื่อไหร่ก็จบสตรีค</translation>
    </message>
</context>
<context>
    <name>FightDisplay</name>
    <message>
        <source>Rival</source>
        <translation>คู่แข่ง</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>คู่หู</translation>
    </message>
    <message>
        <source>Tap to start</source>
        <translation>แตะเพื่อเริ่ม</translation>
    </message>
    <message>
        <source>Tap a robot to send it in</source>
        <translation>แตะหุ่นเพื่อส่งลงสนาม</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>สเปซบาร์</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>ออก</translation>
    </message>
</context>
<context>
    <name>FightInviteScreens</name>
    <message>
        <source>Fight invitation</source>
        <translation>คำท้าสู้</translation>
    </message>
    <message>
        <source>challenges you to a fight!</source>
        <translation>ท้าคุณสู้!</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>ปฏิเสธ</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>สู้!</translation>
    </message>
    <message>
        <source>Joining the fight...</source>
        <translation>กำลังเข้าไฟต์...</translation>
    </message>
    <message>
        <source>Fight ended</source>
        <translation>ไฟต์จบแล้ว</translation>
    </message>
    <message>
        <source>Your opponent left the fight.</source>
        <translation>คู่ต่อสู้ออกจากไฟต์แล้ว</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Challenge sent</source>
        <translation>ส่งคำท้าแล้ว</translation>
    </message>
    <message>
        <source>Waiting for an answer...</source>
        <translation>กำลังรอคำตอบ...</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>ถอนคำท้า</translation>
    </message>
</context>
<context>
    <name>FriendRow</name>
    <message>
        <source>Request sent</source>
        <translation>ส่งคำขอแล้ว</translation>
    </message>
</context>
<context>
    <name>FriendScreen</name>
    <message>
        <source>Friends</source>
        <translation>เพื่อน</translation>
    </message>
    <message>
        <source>No friends yet. Find a pilot by name, and send a friend request.</source>
        <translation>ยังไม่มีเพื่อน ค้นหานักบินจากชื่อ แล้วส่งคำขอเป็นเพื่อน</translation>
    </message>
    <message>
        <source>Find a pilot</source>
        <translation>หานักบิน</translation>
    </message>
    <message>
        <source>Type a name</source>
        <translation>พิมพ์ชื่อ</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>กำลังค้นหา...</translation>
    </message>
    <message>
        <source>Nobody has that name.</source>
        <translation>ไม่มีใครใช้ชื่อนี้</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>ส่งคำขอ</translation>
    </message>
    <message>
        <source>Request sent!</source>
        <translation>ส่งคำขอแล้ว!</translation>
    </message>
    <message>
        <source>Friend request</source>
        <translation>คำขอเป็นเพื่อน</translation>
    </message>
    <message>
        <source>wants to be your friend.</source>
        <translation>อยากเป็นเพื่อนกับคุณ</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>ปฏิเสธ</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>ยอมรับ</translation>
    </message>
    <message>
        <source>Remove friend</source>
        <translation>ลบเพื่อน</translation>
    </message>
    <message>
        <source>will no longer be your friend.</source>
        <translation>จะไม่ได้เป็นเพื่อนคุณอีก</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>เก็บไว้</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Loading friends...</source>
        <translation>กำลังโหลดเพื่อน...</translation>
    </message>
</context>
<context>
    <name>FriendSearchKeyboard</name>
    <message>
        <source>Pilot name</source>
        <translation>ชื่อนักบิน</translation>
    </message>
</context>
<context>
    <name>GDPR_Screen</name>
    <message>
        <source>Your data</source>
        <translation>ข้อมูลของคุณ</translation>
    </message>
    <message>
        <source>May the ads in this game use data about your device to suit you better? You get ads either way, and you can read how we handle data.</source>
        <translation>ให้โฆษณาในเกมนี้ใช้ข้อมูลอุปกรณ์ของคุณเพื่อให้ตรงใจขึ้นไหม? ยังไงคุณก็เห็นโฆษณา และอ่านได้ว่าเราจัดการข้อมูลอย่างไร</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
</context>
<context>
    <name>GameServiceSheet</name>
    <message>
        <source>Game service</source>
        <translation>บริการเกม</translation>
    </message>
    <message>
        <source>Sign in to keep your achievements and take your progress to another device.</source>
        <translation>ลงชื่อเข้าใช้เพื่อเก็บความสำเร็จ และพาความคืบหน้าไปยังอุปกรณ์อื่น</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ไม่ใช่ตอนนี้</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
</context>
<context>
    <name>Garage</name>
    <message>
        <source>Missle</source>
        <extracomment>Missile</extracomment>
        <translation>มิสไซล์</translation>
    </message>
    <message>
        <source>EnergyWeapon</source>
        <extracomment>Energy Weapon</extracomment>
        <translation>อาวุธพลังงาน</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Coins</extracomment>
        <translation>เหรียญ</translation>
    </message>
</context>
<context>
    <name>GarageScreen</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Needs a better head</source>
        <translation>ต้องใช้หัวที่ดีกว่านี้</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>โรงซ่อม</translation>
    </message>
    <message>
        <source>No spare parts of this kind.</source>
        <translation>ไม่มีชิ้นส่วนสำรองประเภทนี้</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>แกนกลาง</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>หัว</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>แขน</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>ขา</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>อาวุธ</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>ชิป</translation>
    </message>
    <message>
        <source>Every robot starts with a core.</source>
        <translation>หุ่นทุกตัวเริ่มจากแกนกลาง</translation>
    </message>
    <message>
        <source>Fit a core</source>
        <translation>ใส่แกนกลาง</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>ทาสี</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>คอลเลกชัน</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>ภาพรวม</translation>
    </message>
    <message>
        <source>Test run</source>
        <translation>ทดลองขับ</translation>
    </message>
    <message>
        <source>Needs a head</source>
        <translation>ต้องมีหัว</translation>
    </message>
    <message>
        <source>Quick fuse</source>
        <translation>หลอมด่วน</translation>
    </message>
    <message>
        <source>Drop here to fuse</source>
        <translation>วางที่นี่เพื่อหลอม</translation>
    </message>
    <message>
        <source>Quick sell</source>
        <translation>ขายด่วน</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>เรียง</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>คุณภาพ</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>เลเวล</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>โจมตี</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>พลังงาน</translation>
    </message>
    <message>
        <source>Salvage</source>
        <translation>แยกชิ้นส่วน</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to sell. Locked parts are safe.</source>
        <translation>แตะชิ้นส่วนด้านล่างที่จะขาย ชิ้นที่ล็อกไว้จะปลอดภัย</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>ขาย</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to use up to level this one.</source>
        <translation>แตะชิ้นส่วนด้านล่างที่จะใช้อัปเลเวลชิ้นนี้</translation>
    </message>
    <message>
        <source>Fuse</source>
        <translation>หลอม</translation>
    </message>
    <message>
        <source>Core needed</source>
        <translation>ต้องมีแกนกลาง</translation>
    </message>
    <message>
        <source>Fit a core first. Every other part is mounted on it.</source>
        <translation>ใส่แกนกลางก่อน ชิ้นส่วนอื่นทั้งหมดติดตั้งบนมัน</translation>
    </message>
    <message>
        <source>Arms needed</source>
        <translation>ต้องมีแขน</translation>
    </message>
    <message>
        <source>Fit arms first. They carry the weapons.</source>
        <translation>ใส่แขนก่อน แขนเป็นตัวถืออาวุธ</translation>
    </message>
    <message>
        <source>Head needed</source>
        <translation>ต้องมีหัว</translation>
    </message>
    <message>
        <source>Fit a head first. It holds the chips.</source>
        <translation>ใส่หัวก่อน หัวเป็นที่ใส่ชิป</translation>
    </message>
    <message>
        <source>Wrong mount</source>
        <translation>ติดผิดที่</translation>
    </message>
    <message>
        <source>This weapon does not fit there.</source>
        <translation>อาวุธนี้ใส่ตรงนั้นไม่ได้</translation>
    </message>
    <message>
        <source>Not enough energy</source>
        <translation>พลังงานไม่พอ</translation>
    </message>
    <message>
        <source>The core cannot power this part. Take something off, or fit a stronger core.</source>
        <translation>แกนกลางจ่ายไฟให้ชิ้นนี้ไม่ไหว ถอดบางอย่างออก หรือใส่แกนกลางที่แรงกว่า</translation>
    </message>
    <message>
        <source>Remove the core?</source>
        <translation>ถอดแกนกลางออก?</translation>
    </message>
    <message>
        <source>Every part comes off the robot and goes back to your inventory.</source>
        <translation>ชิ้นส่วนทั้งหมดจะถูกถอดจากหุ่นและกลับเข้าคลัง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Fuse your spares</source>
        <translation>หลอมชิ้นสำรอง</translation>
    </message>
    <message>
        <source>Tap a part, then drag a spare onto its panel to level it up. The spare is used up.</source>
        <translation>แตะชิ้นส่วน แล้วลากชิ้นสำรองไปวางบนแผงเพื่ออัปเลเวล ชิ้นสำรองจะถูกใช้ไป</translation>
    </message>
    <message>
        <source>Not enough coins</source>
        <translation>เหรียญไม่พอ</translation>
    </message>
    <message>
        <source>You are short of coins for this fuse. Pay in gems instead?</source>
        <translation>เหรียญไม่พอสำหรับการหลอมนี้ จ่ายด้วยเพชรแทนไหม?</translation>
    </message>
</context>
<context>
    <name>GemPack</name>
    <message>
        <source>Buy</source>
        <translation>ซื้อ</translation>
    </message>
</context>
<context>
    <name>GlobalBoardScreen</name>
    <message>
        <source>Global ranking</source>
        <translation>อันดับโลก</translation>
    </message>
    <message>
        <source>Best of the season</source>
        <translation>ยอดฝีมือประจำซีซัน</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>ซีซันจบใน</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>แต้มของคุณ</translation>
    </message>
    <message>
        <source>Beat players above you for more points</source>
        <translation>ล้มผู้เล่นที่อยู่เหนือคุณเพื่อรับแต้มเพิ่ม</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>กำลังโหลด</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>กำลังท้า</translation>
    </message>
    <message>
        <source>A win pays</source>
        <translation>ชนะได้</translation>
    </message>
    <message>
        <source>No robots</source>
        <translation>ไม่มีหุ่น</translation>
    </message>
    <message>
        <source>This player&apos;s robots could not be loaded. Try another player.</source>
        <translation>โหลดหุ่นของผู้เล่นนี้ไม่ได้ ลองผู้เล่นคนอื่น</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>ซีซันจบแล้ว</translation>
    </message>
    <message>
        <source>You finished</source>
        <translation>คุณจบที่</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>รับรางวัล</translation>
    </message>
</context>
<context>
    <name>ItemGainedUIScreen</name>
    <message>
        <source>Tap to open</source>
        <translation>แตะเพื่อเปิด</translation>
    </message>
    <message>
        <source>Tap to continue</source>
        <translation>แตะเพื่อไปต่อ</translation>
    </message>
    <message>
        <source>Collect all</source>
        <translation>รับทั้งหมด</translation>
    </message>
    <message>
        <source>You got</source>
        <translation>คุณได้รับ</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>รับรางวัล</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>เพชร</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>เหรียญ</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
</context>
<context>
    <name>LinkNotice</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Nothing here can write the mail. Write to this address:</source>
        <translation>ไม่มีโปรแกรมเขียนเมลที่นี่ เขียนถึงที่อยู่นี้:</translation>
    </message>
    <message>
        <source>Nothing here can open the page. Its address is:</source>
        <translation>ไม่มีโปรแกรมเปิดหน้านี้ ที่อยู่ของหน้าคือ:</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>Loading</source>
        <translation>กำลังโหลด</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>%1th</source>
        <translation>ที่ %1</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>ที่ 1</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>ที่ %1</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>ที่ %1</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>ที่ %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>ไม่มีแกนกลาง</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>เวอร์ชัน %1</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Drag here</source>
        <translation>ลากมาที่นี่</translation>
    </message>
    <message>
        <source>Unlock: %1h</source>
        <translation>ปลดล็อก: %1 ชม.</translation>
    </message>
    <message>
        <source>%1h %2m %3s</source>
        <translation>%1:%2:%3</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>อีเมลไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>รับรางวัล</translation>
    </message>
    <message>
        <source>%1d %2h %3m %4s</source>
        <translation>%1 วัน %2:%3:%4</translation>
    </message>
    <message>
        <source>You are promoted to Tier %1</source>
        <translation>คุณเลื่อนขึ้นระดับ %1</translation>
    </message>
    <message>
        <source>You didn&apos;t get promoted this time</source>
        <translation>รอบนี้ยังไม่ได้เลื่อนระดับ</translation>
    </message>
    <message>
        <source>%1 Defeated</source>
        <translation>ล้ม %1 แล้ว</translation>
    </message>
    <message>
        <source>%1 DEFEND</source>
        <translation>ป้องกัน %1 ครั้ง</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>อันดับ %1</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>ทีมของคุณ</translation>
    </message>
    <message>
        <source>Player entered the room: %1</source>
        <translation>มีนักบินเข้าห้อง: %1</translation>
    </message>
</context>
<context>
    <name>MailingListScreen</name>
    <message>
        <source>Newsletter</source>
        <translation>จดหมายข่าว</translation>
    </message>
    <message>
        <source>Sign up for news of the game, and get 500 gems once you have confirmed your address.</source>
        <translation>สมัครรับข่าวสารของเกม แล้วรับเพชร 500 เม็ดเมื่อยืนยันอีเมลแล้ว</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>อีเมล</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>สมัคร</translation>
    </message>
    <message>
        <source>Thank you! Confirm the mail that we have sent you, and your gems will come.</source>
        <translation>ขอบคุณ! ยืนยันเมลที่เราส่งไป แล้วเพชรจะตามมา</translation>
    </message>
    <message>
        <source>How to claim</source>
        <translation>วิธีรับรางวัล</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Tier</source>
        <translation>ระดับ</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>อีเวนต์</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>ร้านค้า</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>ลีกหลัก</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>ใต้ดิน</translation>
    </message>
    <message>
        <source>Back to the surface</source>
        <translation>กลับสู่พื้นผิว</translation>
    </message>
    <message>
        <source>No rules down here</source>
        <translation>ข้างล่างนี้ไม่มีกฎ</translation>
    </message>
    <message>
        <source>Pilot skills</source>
        <translation>ทักษะนักบิน</translation>
    </message>
    <message>
        <source>Spend your skill points</source>
        <translation>ใช้แต้มทักษะของคุณ</translation>
    </message>
    <message>
        <source>Testing ground</source>
        <translation>สนามทดสอบ</translation>
    </message>
    <message>
        <source>Try out your build</source>
        <translation>ลองหุ่นที่ประกอบไว้</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>โรงซ่อม</translation>
    </message>
    <message>
        <source>Build your robot</source>
        <translation>ประกอบหุ่นของคุณ</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>อันดับลีก</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>ซีซันจบใน</translation>
    </message>
    <message>
        <source>League</source>
        <translation>ลีก</translation>
    </message>
    <message>
        <source>Fight for your rank</source>
        <translation>สู้เพื่ออันดับ</translation>
    </message>
    <message>
        <source>Tag team</source>
        <translation>แท็กทีม</translation>
    </message>
    <message>
        <source>Two against two</source>
        <translation>สองต่อสอง</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>แชมเปียนชิพ</translation>
    </message>
    <message>
        <source>Climb the tiers</source>
        <translation>ไต่ระดับขึ้นไป</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>สู้บอส</translation>
    </message>
    <message>
        <source>A boss has called you out</source>
        <translation>บอสท้าคุณแล้ว</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>ทัวร์นาเมนต์</translation>
    </message>
    <message>
        <source>How far can you get?</source>
        <translation>จะไปได้ไกลแค่ไหน?</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>สู้!</translation>
    </message>
    <message>
        <source>A quick one-on-one</source>
        <translation>ดวลตัวต่อตัวแบบเร็ว</translation>
    </message>
    <message>
        <source>Boss raid</source>
        <translation>บุกบอส</translation>
    </message>
    <message>
        <source>Three against a giant</source>
        <translation>สามรุมยักษ์</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>Welcome, pilot</source>
        <translation>ยินดีต้อนรับ นักบิน</translation>
    </message>
    <message>
        <source>What name should the crowd chant?</source>
        <translation>อยากให้ผู้ชมตะโกนชื่ออะไร?</translation>
    </message>
    <message>
        <source>Tap the pen to type one, or go on and we will make one up.</source>
        <translation>แตะปากกาเพื่อพิมพ์ชื่อ หรือไปต่อแล้วเราจะตั้งให้</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ไปต่อ</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>Joining room</source>
        <translation>กำลังเข้าห้อง</translation>
    </message>
    <message>
        <source>JoinRoom</source>
        <translation>กำลังเข้าห้อง</translation>
    </message>
    <message>
        <source>Room created</source>
        <translation>สร้างห้องแล้ว</translation>
    </message>
    <message>
        <source>Room entered, waiting for the opponent</source>
        <translation>เข้าห้องแล้ว กำลังรอคู่ต่อสู้</translation>
    </message>
    <message>
        <source>Room entered, fetching the robot data</source>
        <translation>เข้าห้องแล้ว กำลังดึงข้อมูลหุ่นยนต์</translation>
    </message>
    <message>
        <source>Player entered the room, fetching the robot data</source>
        <translation>มีนักบินเข้ามา กำลังดึงข้อมูลหุ่นยนต์</translation>
    </message>
    <message>
        <source>Cannot find user robot data, leaving room</source>
        <translation>ไม่พบข้อมูลหุ่นยนต์ กำลังออกจากห้อง</translation>
    </message>
    <message>
        <source>Robot data loaded successfully. Waiting opponent to get ready</source>
        <translation>โหลดข้อมูลหุ่นยนต์แล้ว กำลังรอคู่ต่อสู้พร้อม</translation>
    </message>
</context>
<context>
    <name>NoAdNotice</name>
    <message>
        <source>No ad yet</source>
        <translation>ยังไม่มีโฆษณา</translation>
    </message>
    <message>
        <source>No ad is ready to show just now. Try again in a moment.</source>
        <translation>ตอนนี้ยังไม่มีโฆษณาพร้อมแสดง ลองใหม่อีกสักครู่</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>NoCoreScreen</name>
    <message>
        <source>No core equipped</source>
        <translation>ไม่ได้ใส่แกนกลาง</translation>
    </message>
    <message>
        <source>A robot needs a core to fight. Fit one in the garage, then add limbs and weapons.</source>
        <translation>หุ่นต้องมีแกนกลางถึงจะสู้ได้ ใส่ที่โรงซ่อม แล้วเพิ่มแขนขาและอาวุธ</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>ไว้ทีหลัง</translation>
    </message>
    <message>
        <source>To the garage</source>
        <translation>ไปโรงซ่อม</translation>
    </message>
</context>
<context>
    <name>NoCrateSlotScreen</name>
    <message>
        <source>Crate rack full</source>
        <translation>ชั้นวางลังเต็ม</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>ทุกช่องบนชั้นมีลังอยู่ เปิดสักลังก่อนไปสู้เอาลังต่อไป</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>NoInternetConnectionScreen</name>
    <message>
        <source>Disk full</source>
        <translation>ดิสก์เต็ม</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>ไม่มีการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>The disk is full, so the game cannot save. Free some space on it and try again.</source>
        <translation>ดิสก์เต็ม เกมจึงเซฟไม่ได้ เคลียร์พื้นที่แล้วลองใหม่</translation>
    </message>
    <message>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation>ติดต่อเซิร์ฟเวอร์ไม่ได้ ตรวจการเชื่อมต่อแล้วลองใหม่</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ลองใหม่</translation>
    </message>
</context>
<context>
    <name>NotEnoughGemScreen</name>
    <message>
        <source>Not enough gems</source>
        <translation>เพชรไม่พอ</translation>
    </message>
    <message>
        <source>Watch a short ad for 10 free gems, or get more in the shop.</source>
        <translation>ดูโฆษณาสั้นๆ รับเพชรฟรี 10 เม็ด หรือหาเพิ่มในร้านค้า</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Watch ad: +10</source>
        <translation>ดูโฆษณา: +10</translation>
    </message>
    <message>
        <source>Get gems</source>
        <translation>รับเพชร</translation>
    </message>
    <message>
        <source>Gems received</source>
        <translation>ได้รับเพชรแล้ว</translation>
    </message>
    <message>
        <source>Thank you for signing up to our newsletter!</source>
        <translation>ขอบคุณที่สมัครรับจดหมายข่าวของเรา!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>รับรางวัล</translation>
    </message>
</context>
<context>
    <name>NotEnoughMoneyScreen</name>
    <message>
        <source>Not enough coins</source>
        <translation>เหรียญไม่พอ</translation>
    </message>
    <message>
        <source>Win fights and open crates to earn more coins.</source>
        <translation>ชนะไฟต์และเปิดลังเพื่อหาเหรียญเพิ่ม</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>NotificationRow</name>
    <message>
        <source>Dismiss</source>
        <translation>ปิดทิ้ง</translation>
    </message>
</context>
<context>
    <name>NotificationViewer</name>
    <message>
        <source>Notifications</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>ไม่มีการแจ้งเตือน</translation>
    </message>
</context>
<context>
    <name>OfferScreens</name>
    <message>
        <source>Instant crates, half price</source>
        <translation>ลังเปิดทันที ลดครึ่งราคา</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, for good.</source>
        <translation>เปิดทุกลังทันทีที่ชนะได้ ตลอดไป</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>ซื้อ</translation>
    </message>
    <message>
        <source>Gem deal</source>
        <translation>ดีลเพชร</translation>
    </message>
    <message>
        <source>A pile of gems for less than ever.</source>
        <translation>เพชรกองโต ถูกกว่าที่เคย</translation>
    </message>
    <message>
        <source>Gems and a Legendary crate</source>
        <translation>เพชรและลังตำนาน</translation>
    </message>
    <message>
        <source>Gems to spend and a Legendary crate to open at once.</source>
        <translation>เพชรไว้ใช้ และลังตำนานที่เปิดได้ทันที</translation>
    </message>
    <message>
        <source>Starter bundle</source>
        <translation>ชุดเริ่มต้น</translation>
    </message>
    <message>
        <source>Instant crates for good, and a Legendary crate to open now.</source>
        <translation>ลังเปิดทันทีตลอดไป และลังตำนานให้เปิดเลย</translation>
    </message>
    <message>
        <source>Mountain of gems</source>
        <translation>ภูเขาเพชร</translation>
    </message>
    <message>
        <source>Ten thousand gems and a Legendary crate, at a price you won&apos;t see again.</source>
        <translation>เพชรหนึ่งหมื่นเม็ดและลังตำนาน ในราคาที่จะไม่เห็นอีกแล้ว</translation>
    </message>
    <message>
        <source>Try instant crates</source>
        <translation>ลองลังเปิดทันที</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, free for one hour.</source>
        <translation>เปิดทุกลังทันทีที่ชนะได้ ฟรีหนึ่งชั่วโมง</translation>
    </message>
    <message>
        <source>Try it free</source>
        <translation>ลองฟรี</translation>
    </message>
    <message>
        <source>A free Legendary crate</source>
        <translation>ลังตำนานฟรี</translation>
    </message>
    <message>
        <source>Watch a short video and open a Legendary crate.</source>
        <translation>ดูวิดีโอสั้นๆ แล้วเปิดลังตำนาน</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>ดู</translation>
    </message>
    <message>
        <source>Need a hand?</source>
        <translation>ให้ช่วยไหม?</translation>
    </message>
    <message>
        <source>Join our community chat and get help from other players and from us.</source>
        <translation>เข้าแชตชุมชนของเรา รับความช่วยเหลือจากผู้เล่นคนอื่นและจากเรา</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>เข้าร่วม</translation>
    </message>
</context>
<context>
    <name>OnlineArena</name>
    <message>
        <source>Ready</source>
        <translation>พร้อม</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>ชัยชนะ</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>พ่ายแพ้</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>แก้มือ</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>กลับเมนู</translation>
    </message>
</context>
<context>
    <name>PartInfoScreen</name>
    <message>
        <source>Neutral: it has no element.</source>
        <translation>ไร้ธาตุ: ไม่มีธาตุใดๆ</translation>
    </message>
    <message>
        <source>Frost: its hits can chill an opponent and slow it down.</source>
        <translation>น้ำแข็ง: การโจมตีทำให้คู่ต่อสู้หนาวสั่นและช้าลงได้</translation>
    </message>
    <message>
        <source>Burn: its hits can set an opponent alight for damage over time.</source>
        <translation>ไฟ: การโจมตีจุดไฟเผาคู่ต่อสู้ ทำดาเมจต่อเนื่อง</translation>
    </message>
    <message>
        <source>Shock: its hits can stun an opponent for a moment.</source>
        <translation>ไฟฟ้า: การโจมตีทำให้คู่ต่อสู้ชะงักไปชั่วครู่</translation>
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
        <translation>โจมตี</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>โล่</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>พลังงาน</translation>
    </message>
    <message>
        <source>Chip slots</source>
        <translation>ช่องชิป</translation>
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
        <translation>ว่าง</translation>
    </message>
    <message>
        <source>Lv</source>
        <translation>Lv</translation>
    </message>
    <message>
        <source>New</source>
        <translation>ใหม่</translation>
    </message>
</context>
<context>
    <name>PartUnlockedScreen</name>
    <message>
        <source>Part unlocked!</source>
        <translation>ปลดล็อกชิ้นส่วนแล้ว!</translation>
    </message>
    <message>
        <source>You can now find it in crates.</source>
        <translation>ตอนนี้หาได้ในลังแล้ว</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ไปต่อ</translation>
    </message>
</context>
<context>
    <name>PastResultScreen</name>
    <message>
        <source>Past seasons</source>
        <translation>ซีซันที่ผ่านมา</translation>
    </message>
    <message>
        <source>Drag sideways for other years</source>
        <translation>ลากไปด้านข้างเพื่อดูปีอื่น</translation>
    </message>
</context>
<context>
    <name>PastResultYear</name>
    <message>
        <source>January</source>
        <translation>มกราคม</translation>
    </message>
    <message>
        <source>February</source>
        <translation>กุมภาพันธ์</translation>
    </message>
    <message>
        <source>March</source>
        <translation>มีนาคม</translation>
    </message>
    <message>
        <source>April</source>
        <translation>เมษายน</translation>
    </message>
    <message>
        <source>May</source>
        <translation>พฤษภาคม</translation>
    </message>
    <message>
        <source>June</source>
        <translation>มิถุนายน</translation>
    </message>
    <message>
        <source>July</source>
        <translation>กรกฎาคม</translation>
    </message>
    <message>
        <source>August</source>
        <translation>สิงหาคม</translation>
    </message>
    <message>
        <source>September</source>
        <translation>กันยายน</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ตุลาคม</translation>
    </message>
    <message>
        <source>November</source>
        <translation>พฤศจิกายน</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ธันวาคม</translation>
    </message>
</context>
<context>
    <name>PermissionPrompt</name>
    <message>
        <source>Notifications</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message>
        <source>Clankfray would like to send you notifications: reminders when a crate is ready or a reward waits.</source>
        <translation>Clankfray ขอส่งการแจ้งเตือนถึงคุณ: เตือนเมื่อลังพร้อมหรือมีรางวัลรออยู่</translation>
    </message>
    <message>
        <source>Don&apos;t allow</source>
        <translation>ไม่อนุญาต</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>อนุญาต</translation>
    </message>
</context>
<context>
    <name>PilotSkillScreen</name>
    <message>
        <source>Pilot skills</source>
        <translation>ทักษะนักบิน</translation>
    </message>
    <message>
        <source>Unlocks at mastery 5</source>
        <translation>ปลดล็อกที่เชี่ยวชาญ 5</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>แต้มทักษะ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>ราคา</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>เลเวลสูงสุด</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>อัปเกรด</translation>
    </message>
    <message>
        <source>Reset skills</source>
        <translation>รีเซ็ตทักษะ</translation>
    </message>
    <message>
        <source>Take back every skill point you have spent?</source>
        <translation>คืนแต้มทักษะทั้งหมดที่ใช้ไป?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>PlayerRenameUI</name>
    <message>
        <source>No name yet</source>
        <translation>ยังไม่มีชื่อ</translation>
    </message>
</context>
<context>
    <name>QuickFightEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>ชัยชนะ</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>พ่ายแพ้</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>ชนะทุกครั้งที่สามรับลัง</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>ชนะติดกัน</translation>
    </message>
    <message>
        <source>Your win streak is over</source>
        <translation>สตรีคชนะของคุณจบแล้ว</translation>
    </message>
    <message>
        <source>New crate!</source>
        <translation>ลังใหม่!</translation>
    </message>
    <message>
        <source>Fight again</source>
        <translation>สู้อีก</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>เมนูหลัก</translation>
    </message>
    <message>
        <source>Not enough gold for another fight</source>
        <translation>ทองไม่พอสำหรับไฟต์ต่อไป</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ไปต่อ</translation>
    </message>
    <message>
        <source>Crate rack full</source>
        <translation>ชั้นวางลังเต็ม</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>ทุกช่องบนชั้นมีลังอยู่ เปิดสักลังก่อนไปสู้เอาลังต่อไป</translation>
    </message>
</context>
<context>
    <name>QuitScreen</name>
    <message>
        <source>Quit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Leave the game? Your progress is saved.</source>
        <translation>ออกจากเกม? ความคืบหน้าเซฟไว้แล้ว</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>เล่นต่อ</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>กำลังโหลดเซฟจากคลาวด์</translation>
    </message>
</context>
<context>
    <name>RankingRow</name>
    <message>
        <source>Fight</source>
        <translation>สู้</translation>
    </message>
</context>
<context>
    <name>RateScreen</name>
    <message>
        <source>Rate the game</source>
        <translation>ให้คะแนนเกม</translation>
    </message>
    <message>
        <source>Are you enjoying the fights?</source>
        <translation>สนุกกับการต่อสู้ไหม?</translation>
    </message>
    <message>
        <source>Not really</source>
        <translation>ไม่เท่าไหร่</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>ใช่!</translation>
    </message>
    <message>
        <source>Then tell the world! Rate us in the store and get gems as thanks.</source>
        <translation>งั้นบอกให้โลกรู้! ให้คะแนนเราในสโตร์ แล้วรับเพชรเป็นการขอบคุณ</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>ให้คะแนน</translation>
    </message>
    <message>
        <source>Sorry to hear that. Tell us what we could do better, and we will read every word.</source>
        <translation>เสียใจที่ได้ยินแบบนั้น บอกเราว่าควรปรับอะไร เราจะอ่านทุกคำ</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>เขียนถึงเรา</translation>
    </message>
</context>
<context>
    <name>RecordAudioScreen</name>
    <message>
        <source>Voice clip</source>
        <translation>คลิปเสียง</translation>
    </message>
    <message>
        <source>Your voice clip is ready.</source>
        <translation>คลิปเสียงของคุณพร้อมแล้ว</translation>
    </message>
    <message>
        <source>You have no voice clip yet.</source>
        <translation>คุณยังไม่มีคลิปเสียง</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>อัดเสียง</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>เตรียมตัว...</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>กำลังอัด</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Recording finished</source>
        <translation>อัดเสร็จแล้ว</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>ฟัง</translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Victory</source>
        <translation>ชัยชนะ</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>พ่ายแพ้</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ไปต่อ</translation>
    </message>
</context>
<context>
    <name>RobotRenameUI</name>
    <message>
        <source>Name your robot</source>
        <translation>ตั้งชื่อหุ่นของคุณ</translation>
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
        <translation>โจมตี</translation>
    </message>
    <message>
        <source>Energy left</source>
        <translation>พลังเหลือ</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>น้ำหนัก</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>ความเร็ว</translation>
    </message>
</context>
<context>
    <name>SelectionPanel</name>
    <message>
        <source>Select all</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>ไม่เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>SeriesEndScreen</name>
    <message>
        <source>Series over</source>
        <translation>จบซีรีส์</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>ชนะ</translation>
    </message>
    <message>
        <source>Streak bonus</source>
        <translation>โบนัสสตรีค</translation>
    </message>
    <message>
        <source>Round total</source>
        <translation>รวมทั้งรอบ</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>รับรางวัล</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>เลื่อนระดับทันที!</translation>
    </message>
    <message>
        <source>You beat every rival of the round. Collect your promotion in the championship.</source>
        <translation>คุณล้มคู่แข่งทุกคนในรอบนี้ ไปรับการเลื่อนระดับที่แชมเปียนชิพ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ไปต่อ</translation>
    </message>
</context>
<context>
    <name>ServerTextScreen</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>ข้อความ</translation>
    </message>
</context>
<context>
    <name>Setting_UI</name>
    <message>
        <source>Show account code</source>
        <translation>แสดงรหัสบัญชี</translation>
    </message>
    <message>
        <source>Get an account code</source>
        <translation>รับรหัสบัญชี</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>Sound and look</source>
        <translation>เสียงและภาพ</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>เพลง</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>เสียงเอฟเฟกต์</translation>
    </message>
    <message>
        <source>Bright lights</source>
        <translation>แสงจ้า</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Fights</source>
        <translation>การต่อสู้</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Your robot walks and attacks by itself. You boost.</source>
        <translation>หุ่นเดินและโจมตีเอง คุณกดบูสต์</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>ควบคุมเอง</translation>
    </message>
    <message>
        <source>You move it, and you choose when to attack.</source>
        <translation>คุณบังคับเอง และเลือกจังหวะโจมตีเอง</translation>
    </message>
    <message>
        <source>Auto fight</source>
        <translation>สู้อัตโนมัติ</translation>
    </message>
    <message>
        <source>It even boosts by itself.</source>
        <translation>บูสต์เองด้วย</translation>
    </message>
    <message>
        <source>Show the fight display</source>
        <translation>แสดงหน้าจอการต่อสู้</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message>
        <source>Save to the cloud</source>
        <translation>เซฟขึ้นคลาวด์</translation>
    </message>
    <message>
        <source>Load cloud save</source>
        <translation>โหลดเซฟจากคลาวด์</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>ลิงก์</translation>
    </message>
    <message>
        <source>Restore purchases</source>
        <translation>กู้คืนการซื้อ</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>เริ่มเกมใหม่</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>ลบบัญชี</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Secret part</source>
        <translation>ชิ้นส่วนลับ</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>ซื้อ</translation>
    </message>
    <message>
        <source>Licensed robot: 9 parts and 100,000 coins</source>
        <translation>หุ่นลิขสิทธิ์: 9 ชิ้นส่วนและ 100,000 เหรียญ</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>ร้านค้า</translation>
    </message>
    <message>
        <source>Black market</source>
        <translation>ตลาดมืด</translation>
    </message>
    <message>
        <source>Special offer</source>
        <translation>ข้อเสนอพิเศษ</translation>
    </message>
    <message>
        <source>Crates</source>
        <translation>ลัง</translation>
    </message>
    <message>
        <source>Free crate</source>
        <translation>ลังฟรี</translation>
    </message>
    <message>
        <source>A gift from the workshop</source>
        <translation>ของขวัญจากโรงงาน</translation>
    </message>
    <message>
        <source>Watch an ad to make it a Super crate</source>
        <translation>ดูโฆษณาเพื่ออัปเป็นซูเปอร์ลัง</translation>
    </message>
    <message>
        <source>Giant crate</source>
        <translation>ลังยักษ์</translation>
    </message>
    <message>
        <source>Many parts at once</source>
        <translation>ชิ้นส่วนมากมายในคราวเดียว</translation>
    </message>
    <message>
        <source>Super giant crate</source>
        <translation>ลังซูเปอร์ยักษ์</translation>
    </message>
    <message>
        <source>Many better parts</source>
        <translation>ชิ้นส่วนดีๆ มากมาย</translation>
    </message>
    <message>
        <source>Weapon crate</source>
        <translation>ลังอาวุธ</translation>
    </message>
    <message>
        <source>Weapons only</source>
        <translation>อาวุธล้วน</translation>
    </message>
    <message>
        <source>Chip crate</source>
        <translation>ลังชิป</translation>
    </message>
    <message>
        <source>Chips only</source>
        <translation>ชิปล้วน</translation>
    </message>
    <message>
        <source>Coins and powers</source>
        <translation>เหรียญและพลัง</translation>
    </message>
    <message>
        <source>A million coins</source>
        <translation>หนึ่งล้านเหรียญ</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>ลังเปิดทันที</translation>
    </message>
    <message>
        <source>Every crate opens at once, for good</source>
        <translation>ทุกลังเปิดทันที ตลอดไป</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>ไม่มีโฆษณาอีกต่อไป</translation>
    </message>
    <message>
        <source>For good</source>
        <translation>ตลอดไป</translation>
    </message>
    <message>
        <source>Licensed robots</source>
        <translation>หุ่นลิขสิทธิ์</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>เพชร</translation>
    </message>
    <message>
        <source>Many underground parts</source>
        <translation>ชิ้นส่วนใต้ดินมากมาย</translation>
    </message>
    <message>
        <source>Many better underground parts</source>
        <translation>ชิ้นส่วนใต้ดินดีๆ มากมาย</translation>
    </message>
    <message>
        <source>Secret vendor</source>
        <translation>พ่อค้าลับ</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>พลัง</translation>
    </message>
    <message>
        <source>A giant crate full of parts, opened at once.</source>
        <translation>ลังยักษ์เต็มไปด้วยชิ้นส่วน เปิดทันที</translation>
    </message>
    <message>
        <source>A super giant crate full of better parts, opened at once.</source>
        <translation>ลังซูเปอร์ยักษ์เต็มไปด้วยชิ้นส่วนที่ดีกว่า เปิดทันที</translation>
    </message>
    <message>
        <source>A crate of weapons, opened at once.</source>
        <translation>ลังอาวุธ เปิดทันที</translation>
    </message>
    <message>
        <source>A crate of chips, opened at once.</source>
        <translation>ลังชิป เปิดทันที</translation>
    </message>
    <message>
        <source>Every crate you win opens at once, for good. No more waiting.</source>
        <translation>ทุกลังที่ชนะได้เปิดทันที ตลอดไป ไม่ต้องรออีกแล้ว</translation>
    </message>
    <message>
        <source>1,000,000 coins for your purse.</source>
        <translation>1,000,000 เหรียญเข้ากระเป๋า</translation>
    </message>
    <message>
        <source>No more ads between fights, for good.</source>
        <translation>ไม่มีโฆษณาคั่นระหว่างไฟต์ ตลอดไป</translation>
    </message>
    <message>
        <source>A giant crate of underground parts, opened at once.</source>
        <translation>ลังยักษ์บรรจุชิ้นส่วนใต้ดิน เปิดทันที</translation>
    </message>
    <message>
        <source>A super giant crate of better underground parts, opened at once.</source>
        <translation>ลังซูเปอร์ยักษ์บรรจุชิ้นส่วนใต้ดินที่ดีกว่า เปิดทันที</translation>
    </message>
    <message>
        <source>New parts come when the clock runs out.</source>
        <translation>ชิ้นส่วนใหม่มาเมื่อหมดเวลา</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>A licensed robot of the underground: all 9 of its parts, and 100,000 coins.</source>
        <translation>หุ่นลิขสิทธิ์จากโลกใต้ดิน: ครบทั้ง 9 ชิ้นส่วน และ 100,000 เหรียญ</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>ดูเพิ่มเติม</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Watch an ad and the free crate becomes a Super crate.</source>
        <translation>ดูโฆษณา แล้วลังฟรีจะกลายเป็นซูเปอร์ลัง</translation>
    </message>
    <message>
        <source>Take the normal crate</source>
        <translation>เอาลังธรรมดา</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>ดูโฆษณา</translation>
    </message>
    <message>
        <source>Every crate now opens at once.</source>
        <translation>ตอนนี้ทุกลังเปิดได้ทันที</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Your free trial of instant crates is over. Keep them for good?</source>
        <translation>ช่วงทดลองลังเปิดทันทีฟรีจบแล้ว เก็บไว้ตลอดไปไหม?</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>ไม่ ขอบคุณ</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>เก็บไว้</translation>
    </message>
</context>
<context>
    <name>ShopConfirm</name>
    <message>
        <source>Buy</source>
        <translation>ซื้อ</translation>
    </message>
</context>
<context>
    <name>Shop_UI</name>
    <message>
        <source>Bought</source>
        <translation>ซื้อแล้ว</translation>
    </message>
</context>
<context>
    <name>SkillButton</name>
    <message>
        <source>Mastery %1</source>
        <translation>เชี่ยวชาญ %1</translation>
    </message>
</context>
<context>
    <name>StartPlayerNameScreen</name>
    <message>
        <source>That is not an account code. It has six groups of four characters.</source>
        <translation>นี่ไม่ใช่รหัสบัญชี รหัสมีหกกลุ่ม กลุ่มละสี่ตัวอักษร</translation>
    </message>
    <message>
        <source>The server cannot be reached. Try again in a moment.</source>
        <translation>ติดต่อเซิร์ฟเวอร์ไม่ได้ ลองใหม่อีกสักครู่</translation>
    </message>
    <message>
        <source>No account has that code.</source>
        <translation>ไม่มีบัญชีที่ใช้รหัสนี้</translation>
    </message>
    <message>
        <source>Account code</source>
        <translation>รหัสบัญชี</translation>
    </message>
</context>
<context>
    <name>StoreSheet</name>
    <message>
        <source>Simulated store: no money is charged</source>
        <translation>ร้านจำลอง: ไม่มีการเก็บเงิน</translation>
    </message>
    <message>
        <source>Try: payment declined</source>
        <translation>ลอง: การชำระเงินถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>Try: waits for approval</source>
        <translation>ลอง: รอการอนุมัติ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>ซื้อ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>Story</name>
    <message>
        <source>Before_Boss0_D0</source>
        <extracomment>Heads up, pilot. A ronin has been cutting through the lower tiers, and he just asked for you by name.</extracomment>
        <translation>ระวังตัวนะ นักบิน มีโรนินคนหนึ่งฟันฝ่าระดับล่างขึ้นมา แล้วเขาเพิ่งเรียกหาคุณด้วยชื่อ</translation>
    </message>
    <message>
        <source>Before_Boss0_D1</source>
        <extracomment>They call me Old Sable. Your robot has a good stance. Let us see whether it has a spine.</extracomment>
        <translation>พวกเขาเรียกข้าว่า Old Sable หุ่นของเจ้ายืนได้มั่นดี มาดูกันว่ามันมีกระดูกสันหลังหรือเปล่า</translation>
    </message>
    <message>
        <source>After_Boss0_D0</source>
        <extracomment>Ronin challenges you!</extracomment>
        <translation>Ronin ท้าคุณสู้!</translation>
    </message>
    <message>
        <source>After_Boss0_D1</source>
        <extracomment>Hm. You parried my third cut. Nobody parries my third cut.</extracomment>
        <translation>หืม เจ้าปัดดาบที่สามของข้าได้ ไม่เคยมีใครปัดดาบที่สามของข้าได้</translation>
    </message>
    <message>
        <source>After_Boss0_D2</source>
        <extracomment>Told you the new shoulder joints would hold!</extracomment>
        <translation>บอกแล้วว่าข้อต่อไหล่ใหม่ทนไหว!</translation>
    </message>
    <message>
        <source>After_Boss0_D3</source>
        <extracomment>Do not grin, mechanic. Your pilot won with the arms, not with the head.</extracomment>
        <translation>อย่าเพิ่งยิ้ม ช่าง นักบินของเจ้าชนะด้วยแขน ไม่ใช่ด้วยหัว</translation>
    </message>
    <message>
        <source>After_Boss0_D4</source>
        <extracomment>A win is a win, old man.</extracomment>
        <translation>ชนะก็คือชนะ ตาแก่</translation>
    </message>
    <message>
        <source>After_Boss0_D5</source>
        <extracomment>Then take my frame as the prize. Head, core, arms and legs: they have never lost twice.</extracomment>
        <translation>งั้นรับโครงหุ่นของข้าไปเป็นรางวัล หัว แกนกลาง แขน และขา ไม่เคยแพ้ซ้ำสอง</translation>
    </message>
    <message>
        <source>After_Boss0_D6</source>
        <extracomment>Bumblebee is waiting further up the ladder. She stings first and asks later.</extracomment>
        <translation>Bumblebee รออยู่สูงขึ้นไปบนบันได นางต่อยก่อนแล้วค่อยถามทีหลัง</translation>
    </message>
    <message>
        <source>After_Boss0_D7</source>
        <extracomment>Ronin parts in our garage. Go on, bolt them on and feel the difference.</extracomment>
        <translation>ชิ้นส่วน Ronin อยู่ในโรงซ่อมเราแล้ว ไปสิ ขันน็อตใส่แล้วลองสัมผัสความต่าง</translation>
    </message>
    <message>
        <source>Before_Boss1_D0</source>
        <extracomment>Something is buzzing on the radio. That is Queenie Volt, and she is not happy you passed Old Sable.</extracomment>
        <translation>มีเสียงหึ่งๆ ในวิทยุ นั่นคือ Queenie Volt และเธอไม่พอใจที่คุณผ่าน Old Sable มาได้</translation>
    </message>
    <message>
        <source>Before_Boss1_D1</source>
        <extracomment>Sweetie, my hive has drilled through champions twice your size. Stand still and it stops hurting sooner.</extracomment>
        <translation>ที่รัก รังผึ้งของฉันเจาะทะลุแชมป์ที่ตัวใหญ่กว่าเธอสองเท่ามาแล้ว ยืนนิ่งๆ แล้วจะเจ็บไม่นาน</translation>
    </message>
    <message>
        <source>After_Boss1_D0</source>
        <extracomment>Bumblebee challenges you!</extracomment>
        <translation>Bumblebee ท้าคุณสู้!</translation>
    </message>
    <message>
        <source>After_Boss1_D1</source>
        <extracomment>You dodged the drills. Nobody dodges the drills.</extracomment>
        <translation>เธอหลบสว่านได้ ไม่เคยมีใครหลบสว่านได้</translation>
    </message>
    <message>
        <source>After_Boss1_D2</source>
        <extracomment>We practised that boost about four hundred times.</extracomment>
        <translation>เราซ้อมบูสต์นั่นมาราวสี่ร้อยรอบ</translation>
    </message>
    <message>
        <source>After_Boss1_D3</source>
        <extracomment>It shows. Fine, you earned the hive. Take my Bumblebee frame, it is light and it is quick.</extracomment>
        <translation>เห็นผลเลย ก็ได้ เธอคู่ควรกับรังผึ้ง เอาโครง Bumblebee ของฉันไป มันเบาและไว</translation>
    </message>
    <message>
        <source>After_Boss1_D4</source>
        <extracomment>Light frame, big heart. I like it.</extracomment>
        <translation>โครงเบา ใจใหญ่ ชอบเลย</translation>
    </message>
    <message>
        <source>After_Boss1_D5</source>
        <extracomment>Watch the water further up. Captain Brine keeps a cold arena and a colder temper.</extracomment>
        <translation>ระวังน้ำข้างบนด้วย Captain Brine มีสังเวียนที่เย็นเฉียบและอารมณ์ที่เย็นยิ่งกว่า</translation>
    </message>
    <message>
        <source>After_Boss1_D6</source>
        <extracomment>Ice weapons. Great. I will dig out the de-icer.</extracomment>
        <translation>อาวุธน้ำแข็ง เยี่ยมเลย เดี๋ยวไปขุดน้ำยาละลายน้ำแข็งมา</translation>
    </message>
    <message>
        <source>After_Boss1_D7</source>
        <extracomment>Bring a coat, pilot. Buzz buzz.</extracomment>
        <translation>เอาเสื้อหนาวไปด้วยนะ นักบิน หึ่งๆ</translation>
    </message>
    <message>
        <source>Before_Boss2_D0</source>
        <extracomment>The arena is freezing over. Captain Brine has tracked us down.</extracomment>
        <translation>สังเวียนกำลังกลายเป็นน้ำแข็ง Captain Brine ตามเรามาเจอแล้ว</translation>
    </message>
    <message>
        <source>Before_Boss2_D1</source>
        <extracomment>Ahoy, little tin. The deep swallows bigger boats than yours. Come and drown.</extracomment>
        <translation>เฮ้ เจ้ากระป๋องน้อย ทะเลลึกกลืนเรือที่ใหญ่กว่าเจ้ามานักต่อนัก มาจมน้ำซะ</translation>
    </message>
    <message>
        <source>After_Boss2_D0</source>
        <extracomment>Orca challenges you!</extracomment>
        <translation>Orca ท้าคุณสู้!</translation>
    </message>
    <message>
        <source>After_Boss2_D1</source>
        <extracomment>By the tides... my hull is cracked. Well fought, pilot.</extracomment>
        <translation>ให้ตายสิ... ตัวเรือข้าร้าว สู้ได้ดี นักบิน</translation>
    </message>
    <message>
        <source>After_Boss2_D2</source>
        <extracomment>Never doubted it. Well, I doubted it a little.</extracomment>
        <translation>ไม่เคยสงสัยเลย ก็... สงสัยนิดหน่อย</translation>
    </message>
    <message>
        <source>After_Boss2_D3</source>
        <extracomment>Forty years I sailed the arenas. Few have sent me back to port.</extracomment>
        <translation>สี่สิบปีที่ข้าล่องไปตามสังเวียน น้อยคนนักที่ส่งข้ากลับท่าได้</translation>
    </message>
    <message>
        <source>After_Boss2_D4</source>
        <extracomment>So, about that frame of yours...</extracomment>
        <translation>ว่าแต่ เรื่องโครงหุ่นของท่าน...</translation>
    </message>
    <message>
        <source>After_Boss2_D5</source>
        <extracomment>A deal is a deal. The Orca frame is yours: heavy plates, steady legs.</extracomment>
        <translation>สัญญาก็คือสัญญา โครง Orca เป็นของเจ้า เกราะหนา ขามั่นคง</translation>
    </message>
    <message>
        <source>After_Boss2_D6</source>
        <extracomment>But hear me. Above the clouds flies Sunniva Ash, and her robot breathes fire.</extracomment>
        <translation>แต่ฟังข้านะ เหนือเมฆขึ้นไปมี Sunniva Ash บินอยู่ และหุ่นของนางพ่นไฟ</translation>
    </message>
    <message>
        <source>After_Boss2_D7</source>
        <extracomment>Fire, ice, what next? Lightning?</extracomment>
        <translation>ไฟ น้ำแข็ง ต่อไปอะไรอีก? สายฟ้าเหรอ?</translation>
    </message>
    <message>
        <source>After_Boss2_D8</source>
        <extracomment>Aye, that too. Doctor Hush waits beyond her.</extracomment>
        <translation>ใช่ นั่นด้วย Doctor Hush รออยู่ถัดจากนาง</translation>
    </message>
    <message>
        <source>After_Boss2_D9</source>
        <extracomment>Right. One boss at a time. Back to the garage, pilot.</extracomment>
        <translation>โอเค ทีละบอส กลับโรงซ่อมกัน นักบิน</translation>
    </message>
    <message>
        <source>Before_Boss3_D0</source>
        <extracomment>Look at the sky. That streak of fire is Sunniva Ash on her way down.</extracomment>
        <translation>ดูฟ้าสิ ลำไฟนั่นคือ Sunniva Ash กำลังพุ่งลงมา</translation>
    </message>
    <message>
        <source>Before_Boss3_D1</source>
        <extracomment>I have watched you climb, pilot. Now watch me burn the ladder behind you.</extracomment>
        <translation>ฉันเฝ้าดูเธอไต่ขึ้นมา นักบิน ทีนี้ดูฉันเผาบันไดข้างหลังเธอบ้าง</translation>
    </message>
    <message>
        <source>After_Boss3_D0</source>
        <extracomment>Garuda challenges you!</extracomment>
        <translation>Garuda ท้าคุณสู้!</translation>
    </message>
    <message>
        <source>After_Boss3_D1</source>
        <extracomment>The flames... went out. How?</extracomment>
        <translation>เปลวไฟ... ดับแล้ว ได้ยังไง?</translation>
    </message>
    <message>
        <source>After_Boss3_D2</source>
        <extracomment>You overheated, mostly. We just kept moving.</extracomment>
        <translation>ส่วนใหญ่เธอร้อนเกินไปเอง เราแค่ขยับไม่หยุด</translation>
    </message>
    <message>
        <source>After_Boss3_D3</source>
        <extracomment>Clever. Cold feet and a hot head. That is how you beat a Garuda.</extracomment>
        <translation>ฉลาด เท้าเย็น หัวร้อน นั่นแหละวิธีล้ม Garuda</translation>
    </message>
    <message>
        <source>After_Boss3_D4</source>
        <extracomment>So that is what the wings were called.</extracomment>
        <translation>อ้อ ปีกนั่นชื่อแบบนี้นี่เอง</translation>
    </message>
    <message>
        <source>After_Boss3_D5</source>
        <extracomment>They are yours now. Take the Garuda frame and keep it flying.</extracomment>
        <translation>ตอนนี้มันเป็นของเธอ เอาโครง Garuda ไป แล้วให้มันได้บินต่อ</translation>
    </message>
    <message>
        <source>After_Boss3_D6</source>
        <extracomment>Careful with those feathers in the garage, they are sharp.</extracomment>
        <translation>ระวังขนนกพวกนั้นในโรงซ่อมด้วย มันคม</translation>
    </message>
    <message>
        <source>After_Boss3_D7</source>
        <extracomment>One more boss stands before the champion. Doctor Hush.</extracomment>
        <translation>เหลืออีกหนึ่งบอสก่อนถึงแชมป์ Doctor Hush</translation>
    </message>
    <message>
        <source>After_Boss3_D8</source>
        <extracomment>Never met anyone who fought him and could tell about it.</extracomment>
        <translation>ไม่เคยเจอใครที่สู้กับเขาแล้วรอดกลับมาเล่าได้</translation>
    </message>
    <message>
        <source>After_Boss3_D9</source>
        <extracomment>He listens. He learns your moves before you make them.</extracomment>
        <translation>เขาฟัง เขาเรียนรู้ท่าของคุณก่อนคุณจะขยับ</translation>
    </message>
    <message>
        <source>After_Boss3_D10</source>
        <extracomment>Then we will make moves we have never made before.</extracomment>
        <translation>งั้นเราจะใช้ท่าที่ไม่เคยใช้มาก่อน</translation>
    </message>
    <message>
        <source>After_Boss3_D11</source>
        <extracomment>Good luck, pilot. Truly.</extracomment>
        <translation>โชคดีนะ นักบิน จากใจจริง</translation>
    </message>
    <message>
        <source>Before_Boss4_D0</source>
        <extracomment>The lights are flickering. That is Doctor Hush. He drains the arena&apos;s power before a fight.</extracomment>
        <translation>ไฟกะพริบแล้ว นั่นคือ Doctor Hush เขาดูดพลังของสังเวียนก่อนการต่อสู้</translation>
    </message>
    <message>
        <source>Before_Boss4_D1</source>
        <extracomment>Shh. Listen. That rattle is your robot&apos;s heart. I will stop it.</extracomment>
        <translation>ชู่ว์ ฟังสิ เสียงกึกกักนั่นคือหัวใจหุ่นของเธอ ฉันจะหยุดมัน</translation>
    </message>
    <message>
        <source>After_Boss4_D0</source>
        <extracomment>Viper challenges you!</extracomment>
        <translation>Viper ท้าคุณสู้!</translation>
    </message>
    <message>
        <source>After_Boss4_D1</source>
        <extracomment>Impossible. My numbers... did not add up.</extracomment>
        <translation>เป็นไปไม่ได้ ตัวเลขของฉัน... ไม่ลงตัว</translation>
    </message>
    <message>
        <source>After_Boss4_D2</source>
        <extracomment>Our pilot does not do numbers. Our pilot does punches.</extracomment>
        <translation>นักบินเราไม่เล่นตัวเลข นักบินเราเล่นหมัด</translation>
    </message>
    <message>
        <source>After_Boss4_D3</source>
        <extracomment>Take the Viper frame, then. It coils, it strikes, it never tires.</extracomment>
        <translation>งั้นเอาโครง Viper ไป มันขด มันฉก และไม่เคยเหนื่อย</translation>
    </message>
    <message>
        <source>After_Boss4_D4</source>
        <extracomment>Next stop: the top of the ladder. The champion is waiting.</extracomment>
        <translation>ป้ายหน้า: ยอดบันได แชมป์รออยู่</translation>
    </message>
    <message>
        <source>Before_Boss5_D0</source>
        <extracomment>This is it, pilot. The last tier. The Regent has ruled this arena longer than I have fixed robots.</extracomment>
        <translation>ถึงแล้ว นักบิน ระดับสุดท้าย The Regent ครองสังเวียนนี้มานานกว่าที่ฉันซ่อมหุ่นมาเสียอีก</translation>
    </message>
    <message>
        <source>Before_Boss5_D1</source>
        <extracomment>So, the one who beat my five guards. You are brave, or you cannot count.</extracomment>
        <translation>เจ้าคือคนที่ล้มองครักษ์ทั้งห้าของข้า เจ้ากล้าหาญ หรือไม่ก็นับเลขไม่เป็น</translation>
    </message>
    <message>
        <source>Before_Boss5_D2</source>
        <extracomment>We can count. Five down, one to go.</extracomment>
        <translation>เรานับเป็น ล้มไปห้า เหลืออีกหนึ่ง</translation>
    </message>
    <message>
        <source>Before_Boss5_D3</source>
        <extracomment>My Bronze Oath has never knelt. It will not start for a garage crew.</extracomment>
        <translation>Bronze Oath ของข้าไม่เคยคุกเข่า และจะไม่เริ่มเพราะพวกช่างโรงซ่อมแน่</translation>
    </message>
    <message>
        <source>Before_Boss5_D4</source>
        <extracomment>Give it everything, pilot. Everything we built is in that robot.</extracomment>
        <translation>ใส่ให้สุด นักบิน ทุกอย่างที่เราสร้างอยู่ในหุ่นตัวนั้น</translation>
    </message>
    <message>
        <source>After_Boss5_D0</source>
        <extracomment>The Regent challenges you!</extracomment>
        <translation>The Regent ท้าคุณสู้!</translation>
    </message>
    <message>
        <source>After_Boss5_D1</source>
        <extracomment>It... knelt. My Bronze Oath knelt.</extracomment>
        <translation>มัน... คุกเข่า Bronze Oath ของข้าคุกเข่า</translation>
    </message>
    <message>
        <source>After_Boss5_D2</source>
        <extracomment>We did it! Pilot, we did it!</extracomment>
        <translation>เราทำได้! นักบิน เราทำได้!</translation>
    </message>
    <message>
        <source>After_Boss5_D3</source>
        <extracomment>Rise, champion. The crown of the arena is yours.</extracomment>
        <translation>ลุกขึ้น แชมป์ มงกุฎแห่งสังเวียนเป็นของเจ้า</translation>
    </message>
    <message>
        <source>After_Boss5_D4</source>
        <extracomment>I am going to frame this moment. Next to the first bolt we ever fitted.</extracomment>
        <translation>ฉันจะใส่กรอบช่วงเวลานี้ไว้ ข้างน็อตตัวแรกที่เราเคยขัน</translation>
    </message>
    <message>
        <source>After_Boss5_D5</source>
        <extracomment>Know this: a champion is hunted by every pilot who climbs.</extracomment>
        <translation>จงรู้ไว้: แชมป์คือเป้าของนักบินทุกคนที่ไต่ขึ้นมา</translation>
    </message>
    <message>
        <source>After_Boss5_D6</source>
        <extracomment>Let them climb. We will be waiting.</extracomment>
        <translation>ให้พวกเขาไต่มา เราจะรออยู่</translation>
    </message>
    <message>
        <source>After_Boss5_D7</source>
        <extracomment>Then start again, champion, and climb once more. The arena remembers those who do.</extracomment>
        <translation>งั้นเริ่มใหม่ แชมป์ แล้วไต่ขึ้นมาอีกครั้ง สังเวียนจดจำคนที่ทำเช่นนั้น</translation>
    </message>
    <message>
        <source>Intro_D0</source>
        <extracomment>The champion of the arena. It still sounds strange, does it not?</extracomment>
        <translation>แชมป์แห่งสังเวียน ยังฟังดูแปลกๆ อยู่เลยใช่ไหม?</translation>
    </message>
    <message>
        <source>Intro_D1</source>
        <extracomment>The league wants you back on the ladder, to prove it was no fluke.</extracomment>
        <translation>ลีกอยากให้คุณกลับขึ้นบันไดอีกครั้ง เพื่อพิสูจน์ว่ามันไม่ใช่ฟลุก</translation>
    </message>
    <message>
        <source>Intro_D2</source>
        <extracomment>Start from the first tier again and the bosses will come back stronger.</extracomment>
        <translation>เริ่มจากระดับแรกอีกครั้ง แล้วบอสจะกลับมาแกร่งกว่าเดิม</translation>
    </message>
    <message>
        <source>Intro_D3</source>
        <extracomment>Every time you climb, you bring more mastery with you.</extracomment>
        <translation>ทุกครั้งที่ไต่ขึ้นไป คุณจะพาความเชี่ยวชาญติดตัวไปมากขึ้น</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D0</source>
        <extracomment>Did you see the board? Your name is at the top, in bronze.</extracomment>
        <translation>เห็นกระดานหรือยัง? ชื่อคุณอยู่บนสุด สลักด้วยทองสัมฤทธิ์</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D1</source>
        <extracomment>Enjoy it. Crowns rust when they sit still.</extracomment>
        <translation>สนุกกับมันเถอะ มงกุฎที่อยู่นิ่งย่อมขึ้นสนิม</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D2</source>
        <extracomment>Was that the Regent? Is he following us?</extracomment>
        <translation>นั่น The Regent ใช่ไหม? เขาตามเรามาเหรอ?</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D3</source>
        <extracomment>I will be watching the next climb, champion.</extracomment>
        <translation>ข้าจะเฝ้าดูการไต่ครั้งหน้า แชมป์</translation>
    </message>
    <message>
        <source>BotAnnounce_D0</source>
        <extracomment>News from the league: new challengers are building robots as we speak.</extracomment>
        <translation>ข่าวจากลีก: ผู้ท้าชิงหน้าใหม่กำลังสร้างหุ่นอยู่ตอนนี้เลย</translation>
    </message>
    <message>
        <source>BotAnnounce_D1</source>
        <extracomment>Keep the garage busy, pilot. The arena never sleeps.</extracomment>
        <translation>อย่าให้โรงซ่อมว่างนะ นักบิน สังเวียนไม่เคยหลับ</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ไปต่อ</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>สู้บอส</translation>
    </message>
    <message>
        <source>Bosses hit hard. Give all three of your robots a core and a weapon before you take one on.</source>
        <translation>บอสตีหนัก ให้หุ่นทั้งสามตัวมีแกนกลางและอาวุธก่อนไปท้าสู้</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>ยังก่อน</translation>
    </message>
    <message>
        <source>Fight anyway</source>
        <translation>สู้เลย</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>1,300 gems</source>
        <translation>1,300 เพชร</translation>
    </message>
    <message>
        <source>10,000 gems and a Legendary crate</source>
        <translation>10,000 เพชรและลังตำนาน</translation>
    </message>
    <message>
        <source>10,000 gems</source>
        <translation>10,000 เพชร</translation>
    </message>
    <message>
        <source>100 gems</source>
        <translation>100 เพชร</translation>
    </message>
    <message>
        <source>200 gems</source>
        <translation>200 เพชร</translation>
    </message>
    <message>
        <source>25,000 gems</source>
        <translation>25,000 เพชร</translation>
    </message>
    <message>
        <source>3,000 gems</source>
        <translation>3,000 เพชร</translation>
    </message>
    <message>
        <source>500 gems and a Legendary crate</source>
        <translation>500 เพชรและลังตำนาน</translation>
    </message>
    <message>
        <source>500 gems</source>
        <translation>500 เพชร</translation>
    </message>
    <message>
        <source>700 gems, special price</source>
        <translation>700 เพชร ราคาพิเศษ</translation>
    </message>
    <message>
        <source>A boiler that snorts when it sees red.</source>
        <translation>หม้อไอน้ำที่พ่นฟืดฟาดเมื่อเห็นสีแดง</translation>
    </message>
    <message>
        <source>A calm, lean reactor that serves no master and wastes nothing.</source>
        <translation>เตาปฏิกรณ์ผอมเพรียวสุขุม ไม่รับใช้ใครและไม่ทิ้งอะไรให้เปล่า</translation>
    </message>
    <message>
        <source>A cockpit canopy, shaped to get there first.</source>
        <translation>ฝาครอบห้องนักบิน ออกแบบมาให้ถึงก่อนใคร</translation>
    </message>
    <message>
        <source>A crown welded on, so that the question never comes up.</source>
        <translation>มงกุฎที่เชื่อมติดไว้ จะได้ไม่มีใครถามอีก</translation>
    </message>
    <message>
        <source>A deep-sea pressure hull with the lungs to run heavy guns.</source>
        <translation>ตัวถังทนแรงดันใต้ทะเลลึก ปอดใหญ่พอเลี้ยงปืนหนัก</translation>
    </message>
    <message>
        <source>A diesel heart that has never been switched off.</source>
        <translation>หัวใจดีเซลที่ไม่เคยถูกดับ</translation>
    </message>
    <message>
        <source>A diving bell full of batteries. It can run the greediest guns.</source>
        <translation>ระฆังดำน้ำอัดแน่นด้วยแบตเตอรี่ เลี้ยงปืนที่กินไฟที่สุดได้</translation>
    </message>
    <message>
        <source>A driver&apos;s cab with a roll cage. It knows one move: forward.</source>
        <translation>ห้องคนขับพร้อมโรลเคจ รู้จักท่าเดียว: พุ่งไปข้างหน้า</translation>
    </message>
    <message>
        <source>A drum of concrete on a stick. Uses little power and sends foes a long way.</source>
        <translation>ถังคอนกรีตบนด้าม กินไฟน้อยและส่งศัตรูปลิวไปไกล</translation>
    </message>
    <message>
        <source>A duellist&apos;s wrists: as tough as a trooper&apos;s and easier on the core.</source>
        <translation>ข้อมือนักดวล ทนทานพอๆ กับของทหาร แต่ถนอมแกนกว่า</translation>
    </message>
    <message>
        <source>A frozen ram for the shoulder. Boost into a foe and end the conversation.</source>
        <translation>ทวนน้ำแข็งติดไหล่ บูสต์ใส่ศัตรูแล้วจบบทสนทนา</translation>
    </message>
    <message>
        <source>A furnace door with a handle. Shoves attackers off and sets them alight.</source>
        <translation>ประตูเตาหลอมมีด้ามจับ ผลักผู้บุกออกไปและจุดไฟเผาพวกมัน</translation>
    </message>
    <message>
        <source>A huge level sweep that clears the floor in front of you.</source>
        <translation>การกวาดแนวนอนขนาดมหึมาที่เคลียร์พื้นตรงหน้าคุณ</translation>
    </message>
    <message>
        <source>A hunter&apos;s eye that holds three attacks in mind at once.</source>
        <translation>ดวงตานักล่าที่จำการโจมตีได้สามแบบพร้อมกัน</translation>
    </message>
    <message>
        <source>A jet engine held the wrong way round. Scorches the foe and kicks you out of reach.</source>
        <translation>เครื่องยนต์เจ็ตที่ถือกลับด้าน เผาศัตรูและดีดคุณออกพ้นระยะ</translation>
    </message>
    <message>
        <source>A jet turbine, with a trooper&apos;s armour at a third of the weight.</source>
        <translation>กังหันเจ็ตที่มีเกราะเท่าทหาร แต่หนักเพียงหนึ่งในสาม</translation>
    </message>
    <message>
        <source>A lacquered shell over a champion&apos;s reactor.</source>
        <translation>กระดองเคลือบแล็กเกอร์ครอบเตาปฏิกรณ์ระดับแชมป์</translation>
    </message>
    <message>
        <source>A lightning bolt that was talked into holding still.</source>
        <translation>สายฟ้าที่ถูกเกลี้ยกล่อมให้อยู่นิ่งๆ</translation>
    </message>
    <message>
        <source>A lightning rod that gives instead of takes.</source>
        <translation>สายล่อฟ้าที่ให้แทนที่จะรับ</translation>
    </message>
    <message>
        <source>A lobbed flask of coolant. Hard to land, and a hard frost when it does.</source>
        <translation>ขวดน้ำยาหล่อเย็นที่โยนโค้ง โดนยาก แต่โดนทีหนาวจัด</translation>
    </message>
    <message>
        <source>A long cold point that slows whatever it keeps at bay.</source>
        <translation>ปลายแหลมเย็นเฉียบ ทำให้ทุกสิ่งที่มันกันไว้ช้าลง</translation>
    </message>
    <message>
        <source>A long-distance heart that keeps a full pack of weapons fed.</source>
        <translation>หัวใจทางไกลที่เลี้ยงอาวุธเต็มชุดได้สบาย</translation>
    </message>
    <message>
        <source>A pillbox with a slit to look through. There is room inside for only one idea.</source>
        <translation>บังเกอร์มีช่องไว้มอง ข้างในมีที่ให้ความคิดเดียวเท่านั้น</translation>
    </message>
    <message>
        <source>A quick hooked blade for clearing undergrowth, or elbows.</source>
        <translation>ใบมีดงอตวัดไว ไว้ถางพุ่มไม้ หรือศอก</translation>
    </message>
    <message>
        <source>A racing cell in a thin shell. Do not get hit.</source>
        <translation>เซลล์แข่งในเปลือกบาง อย่าโดนตีล่ะ</translation>
    </message>
    <message>
        <source>A rangefinder turret that misses nothing above the horizon.</source>
        <translation>ป้อมวัดระยะที่ไม่พลาดอะไรเหนือขอบฟ้า</translation>
    </message>
    <message>
        <source>A ring of blades that runs red hot and leaves its sparks behind.</source>
        <translation>วงใบมีดร้อนแดงที่ทิ้งประกายไฟไว้เบื้องหลัง</translation>
    </message>
    <message>
        <source>A robot can fight without legs, but not with dignity.</source>
        <translation>หุ่นสู้ได้โดยไม่มีขา แต่ไม่มีศักดิ์ศรี</translation>
    </message>
    <message>
        <source>A robot without a chip just stands there, holding its weapons.</source>
        <translation>หุ่นที่ไม่มีชิปก็แค่ยืนเฉย ถืออาวุธไว้</translation>
    </message>
    <message>
        <source>A royal salute, fired flat and straight at the guest.</source>
        <translation>การยิงสลุตแบบราชวงศ์ ยิงตรงแนวราบใส่แขก</translation>
    </message>
    <message>
        <source>A scrapyard shredder with the guards taken off.</source>
        <translation>เครื่องบดเศษเหล็กที่ถอดที่กันออกแล้ว</translation>
    </message>
    <message>
        <source>A slab of plate that barges brawlers back to where your guns like them.</source>
        <translation>แผ่นเกราะหนาที่กระแทกพวกชอบประชิดกลับไปอยู่ในระยะที่ปืนคุณชอบ</translation>
    </message>
    <message>
        <source>A small sun behind gilded ribs: great power, little weight.</source>
        <translation>ดวงอาทิตย์ดวงน้อยหลังซี่โครงชุบทอง พลังมหาศาล น้ำหนักเบา</translation>
    </message>
    <message>
        <source>A steady stride that spare parts fit in any town.</source>
        <translation>ก้าวมั่นคงที่หาอะไหล่ได้ทุกเมือง</translation>
    </message>
    <message>
        <source>A straight jab with the left. Put your best weapon in that hand.</source>
        <translation>หมัดตรงซ้าย ใส่อาวุธที่ดีที่สุดไว้มือนั้น</translation>
    </message>
    <message>
        <source>A straight jab with the right. Simple, and cheap to run.</source>
        <translation>หมัดตรงขวา เรียบง่าย และกินไฟน้อย</translation>
    </message>
    <message>
        <source>A thin, quick bolt that crosses the arena before a foe can step aside.</source>
        <translation>ลำแสงบางเร็วที่ข้ามสังเวียนก่อนศัตรูจะหลบทัน</translation>
    </message>
    <message>
        <source>A throne on treads. It does not step back.</source>
        <translation>บัลลังก์บนสายพาน ไม่เคยถอย</translation>
    </message>
    <message>
        <source>A throwing star too good to throw. Nothing else spins up so fast.</source>
        <translation>ดาวกระจายที่ดีเกินกว่าจะขว้าง ไม่มีอะไรหมุนติดเร็วเท่านี้</translation>
    </message>
    <message>
        <source>A wall of bass at arm&apos;s length. Throws light robots clean across the floor.</source>
        <translation>กำแพงเสียงเบสระยะแขน เหวี่ยงหุ่นเบาปลิวข้ามพื้น</translation>
    </message>
    <message>
        <source>A wide swing from the side that finds its way round a guard.</source>
        <translation>การเหวี่ยงกว้างจากด้านข้างที่หาทางอ้อมการ์ดได้</translation>
    </message>
    <message>
        <source>A wilder, tilting spin that brings every weapon round at full speed.</source>
        <translation>การหมุนเอียงที่ดุกว่า พาอาวุธทุกชิ้นวนมาเต็มสปีด</translation>
    </message>
    <message>
        <source>A wrestler&apos;s stance: it is the other robot that goes flying.</source>
        <translation>ท่ายืนนักมวยปล้ำ: หุ่นอีกตัวต่างหากที่ปลิว</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>อาฟเตอร์เบิร์นเนอร์</translation>
    </message>
    <message>
        <source>An edge of pale light, and the champion&apos;s prize. Bring a big core.</source>
        <translation>คมแสงจางๆ รางวัลของแชมป์ เตรียมแกนใหญ่ไว้</translation>
    </message>
    <message>
        <source>An even drumbeat of plasma that never lets a foe settle.</source>
        <translation>จังหวะพลาสมาสม่ำเสมอที่ไม่ยอมให้ศัตรูตั้งหลัก</translation>
    </message>
    <message>
        <source>Ancient Hammer</source>
        <translation>ค้อนโบราณ</translation>
    </message>
    <message>
        <source>Arena Legend</source>
        <translation>ตำนานสังเวียน</translation>
    </message>
    <message>
        <source>Arena Sword</source>
        <translation>ดาบสังเวียน</translation>
    </message>
    <message>
        <source>Armed and Ready</source>
        <translation>พร้อมรบ</translation>
    </message>
    <message>
        <source>Armless Wonder</source>
        <translation>มหัศจรรย์ไร้แขน</translation>
    </message>
    <message>
        <source>Army treads: a fortress that can, in time, be somewhere else.</source>
        <translation>สายพานทหาร: ป้อมปราการที่ย้ายที่ได้ สักวันหนึ่ง</translation>
    </message>
    <message>
        <source>Balanced, dependable and polished every morning.</source>
        <translation>สมดุล ไว้ใจได้ และขัดเงาทุกเช้า</translation>
    </message>
    <message>
        <source>Bare Fist</source>
        <translation>หมัดเปล่า</translation>
    </message>
    <message>
        <source>Barrage Rack</source>
        <translation>แท่นยิงถล่ม</translation>
    </message>
    <message>
        <source>Barrel Hammer</source>
        <translation>ค้อนถัง</translation>
    </message>
    <message>
        <source>Beached</source>
        <translation>เกยตื้น</translation>
    </message>
    <message>
        <source>Beat story boss 555</source>
        <translation>ชนะบอสเนื้อเรื่อง 555</translation>
    </message>
    <message>
        <source>Big Haul</source>
        <translation>ของเต็มมือ</translation>
    </message>
    <message>
        <source>Big eyes, busy antennae and a surprisingly hard skull for its weight.</source>
        <translation>ตาโต หนวดยุกยิก และกะโหลกแข็งเกินตัว</translation>
    </message>
    <message>
        <source>Bites again and again for as long as you keep it pressed against someone.</source>
        <translation>กัดซ้ำแล้วซ้ำเล่าตราบที่คุณกดมันไว้กับใครสักคน</translation>
    </message>
    <message>
        <source>Blade Breaker</source>
        <translation>ผู้หักดาบ</translation>
    </message>
    <message>
        <source>Blasts flame fore and aft. There is no safe side of you.</source>
        <translation>พ่นไฟทั้งหน้าและหลัง ไม่มีด้านไหนของคุณที่ปลอดภัย</translation>
    </message>
    <message>
        <source>Blaze Axe</source>
        <translation>ขวานเพลิง</translation>
    </message>
    <message>
        <source>Blitz Arms</source>
        <translation>แขน Blitz</translation>
    </message>
    <message>
        <source>Blitz Core</source>
        <translation>แกน Blitz</translation>
    </message>
    <message>
        <source>Blitz Head</source>
        <translation>หัว Blitz</translation>
    </message>
    <message>
        <source>Blitz Legs</source>
        <translation>ขา Blitz</translation>
    </message>
    <message>
        <source>Blizzard Disc</source>
        <translation>จานพายุหิมะ</translation>
    </message>
    <message>
        <source>Boost 1,000 times.</source>
        <translation>บูสต์ 1,000 ครั้ง</translation>
    </message>
    <message>
        <source>Boost 100 times.</source>
        <translation>บูสต์ 100 ครั้ง</translation>
    </message>
    <message>
        <source>Boost 5,000 times.</source>
        <translation>บูสต์ 5,000 ครั้ง</translation>
    </message>
    <message>
        <source>Born Again</source>
        <translation>เกิดใหม่</translation>
    </message>
    <message>
        <source>Borrowed from a building site. Cheap to run, and it hurts even on a lazy swing.</source>
        <translation>ยืมมาจากไซต์ก่อสร้าง กินไฟน้อย แถมเหวี่ยงขี้เกียจๆ ก็ยังเจ็บ</translation>
    </message>
    <message>
        <source>Both fists at once, for robots with two weapons worth swinging.</source>
        <translation>สองหมัดพร้อมกัน สำหรับหุ่นที่มีอาวุธน่าเหวี่ยงสองชิ้น</translation>
    </message>
    <message>
        <source>Broad flippers of blubbery plate that shrug off blows.</source>
        <translation>ครีบกว้างหุ้มเกราะหนานุ่มที่ปัดแรงตีทิ้งได้</translation>
    </message>
    <message>
        <source>Bronze Oath Arms</source>
        <translation>แขน Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Core</source>
        <translation>แกน Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Head</source>
        <translation>หัว Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath Treads</source>
        <translation>สายพาน Bronze Oath</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Bubble Shield</source>
        <translation>โล่ฟองสบู่</translation>
    </message>
    <message>
        <source>Built to clear the sky of drones. Robots are much easier to hit.</source>
        <translation>สร้างมาเพื่อกวาดโดรนจากฟ้า หุ่นยิงง่ายกว่ากันเยอะ</translation>
    </message>
    <message>
        <source>Built to ram pack ice. Robots are softer.</source>
        <translation>สร้างมาเพื่อพุ่งชนแพน้ำแข็ง หุ่นนุ่มกว่านั้น</translation>
    </message>
    <message>
        <source>Bunker Arms</source>
        <translation>แขน Bunker</translation>
    </message>
    <message>
        <source>Bunker Core</source>
        <translation>แกน Bunker</translation>
    </message>
    <message>
        <source>Bunker Head</source>
        <translation>หัว Bunker</translation>
    </message>
    <message>
        <source>Bunker Legs</source>
        <translation>ขา Bunker</translation>
    </message>
    <message>
        <source>Burns on the way out and again on the way back.</source>
        <translation>เผาทั้งขาไปและขากลับ</translation>
    </message>
    <message>
        <source>Buy 555 or more special parts from the underground vendor</source>
        <translation>ซื้อชิ้นส่วนพิเศษจากพ่อค้าใต้ดิน 555 ชิ้นขึ้นไป</translation>
    </message>
    <message>
        <source>Buzz Disc</source>
        <translation>จานหึ่ง</translation>
    </message>
    <message>
        <source>By all calculations these should not get off the ground. They do.</source>
        <translation>ตามการคำนวณทุกอย่าง มันไม่น่าจะลอยขึ้นได้ แต่มันก็ลอย</translation>
    </message>
    <message>
        <source>Cannot be found</source>
        <translation>หาไม่ได้</translation>
    </message>
    <message>
        <source>Chill Missile</source>
        <translation>มิสไซล์เยือกแข็ง</translation>
    </message>
    <message>
        <source>Cinder Twin Axe</source>
        <translation>ขวานคู่ถ่านเพลิง</translation>
    </message>
    <message>
        <source>Climb your first championship rank.</source>
        <translation>ไต่อันดับแชมเปียนชิพครั้งแรก</translation>
    </message>
    <message>
        <source>Clipped Wings</source>
        <translation>ปีกหัก</translation>
    </message>
    <message>
        <source>Cold Shoulder</source>
        <translation>ไหล่เย็นชา</translation>
    </message>
    <message>
        <source>Collect 1,000 parts.</source>
        <translation>สะสมชิ้นส่วน 1,000 ชิ้น</translation>
    </message>
    <message>
        <source>Collect 300 parts.</source>
        <translation>สะสมชิ้นส่วน 300 ชิ้น</translation>
    </message>
    <message>
        <source>Collect 50 parts.</source>
        <translation>สะสมชิ้นส่วน 50 ชิ้น</translation>
    </message>
    <message>
        <source>Comes with the Bronze Oath pack</source>
        <translation>มากับแพ็ก Bronze Oath</translation>
    </message>
    <message>
        <source>Comes with the Sky Warden pack</source>
        <translation>มากับแพ็ก Sky Warden</translation>
    </message>
    <message>
        <source>Contender</source>
        <translation>ผู้ท้าชิง</translation>
    </message>
    <message>
        <source>Crescent Claw</source>
        <translation>กรงเล็บจันทร์เสี้ยว</translation>
    </message>
    <message>
        <source>Crescent Machete</source>
        <translation>มีดพร้าจันทร์เสี้ยว</translation>
    </message>
    <message>
        <source>Crimson Wheel</source>
        <translation>วงล้อสีเลือด</translation>
    </message>
    <message>
        <source>Crowd Favourite</source>
        <translation>ขวัญใจผู้ชม</translation>
    </message>
    <message>
        <source>Cryoblaster</source>
        <translation>ไครโอบลาสเตอร์</translation>
    </message>
    <message>
        <source>Curved talons that weigh next to nothing and strike as often as you can swing.</source>
        <translation>กรงเล็บโค้งที่แทบไม่มีน้ำหนัก ฟาดได้ถี่เท่าที่คุณเหวี่ยงไหว</translation>
    </message>
    <message>
        <source>Cyclops Arms</source>
        <translation>แขน Cyclops</translation>
    </message>
    <message>
        <source>Cyclops Core</source>
        <translation>แกน Cyclops</translation>
    </message>
    <message>
        <source>Cyclops Head</source>
        <translation>หัว Cyclops</translation>
    </message>
    <message>
        <source>Cyclops Legs</source>
        <translation>ขา Cyclops</translation>
    </message>
    <message>
        <source>Deadly at the tip of a fast swing, a butter knife at rest. Pair it with a quick chip.</source>
        <translation>อันตรายที่ปลายการเหวี่ยงเร็ว แต่ตอนนิ่งเป็นแค่มีดทาเนย จับคู่กับชิปไวๆ</translation>
    </message>
    <message>
        <source>Defanged</source>
        <translation>ถอดเขี้ยว</translation>
    </message>
    <message>
        <source>Defeat Bumblebee in the story.</source>
        <translation>ล้ม Bumblebee ในเนื้อเรื่อง</translation>
    </message>
    <message>
        <source>Defeat Garuda in the story.</source>
        <translation>ล้ม Garuda ในเนื้อเรื่อง</translation>
    </message>
    <message>
        <source>Defeat Orca in the story.</source>
        <translation>ล้ม Orca ในเนื้อเรื่อง</translation>
    </message>
    <message>
        <source>Defeat Ronin in the story.</source>
        <translation>ล้ม Ronin ในเนื้อเรื่อง</translation>
    </message>
    <message>
        <source>Defeat Viper in the story.</source>
        <translation>ล้ม Viper ในเนื้อเรื่อง</translation>
    </message>
    <message>
        <source>Defeat the Champion and take the title.</source>
        <translation>ล้มแชมป์แล้วชิงตำแหน่งมา</translation>
    </message>
    <message>
        <source>Defend an underground title 555 times</source>
        <translation>ป้องกันแชมป์ใต้ดิน 555 ครั้ง</translation>
    </message>
    <message>
        <source>Dingo Arms</source>
        <translation>แขน Dingo</translation>
    </message>
    <message>
        <source>Dingo Core</source>
        <translation>แกน Dingo</translation>
    </message>
    <message>
        <source>Dingo Head</source>
        <translation>หัว Dingo</translation>
    </message>
    <message>
        <source>Dingo Legs</source>
        <translation>ขา Dingo</translation>
    </message>
    <message>
        <source>Dozer Arms</source>
        <translation>แขน Dozer</translation>
    </message>
    <message>
        <source>Dozer Core</source>
        <translation>แกน Dozer</translation>
    </message>
    <message>
        <source>Dozer Head</source>
        <translation>หัว Dozer</translation>
    </message>
    <message>
        <source>Dozer Treads</source>
        <translation>สายพาน Dozer</translation>
    </message>
    <message>
        <source>Draws a line of fire, and the line stays.</source>
        <translation>ลากเส้นไฟ และเส้นนั้นไม่ดับ</translation>
    </message>
    <message>
        <source>Draws back overhead and casts the weapon down on the foe.</source>
        <translation>ง้างข้ามหัวแล้วเหวี่ยงอาวุธฟาดลงใส่ศัตรู</translation>
    </message>
    <message>
        <source>Dual Missile</source>
        <translation>มิสไซล์คู่</translation>
    </message>
    <message>
        <source>Dug up from under the first arena. Nobody knows what used to carry it.</source>
        <translation>ขุดขึ้นมาจากใต้สังเวียนแรก ไม่มีใครรู้ว่าเคยติดอยู่กับอะไร</translation>
    </message>
    <message>
        <source>Each forearm is a sandbag&apos;s worth of plate, and the core pays for it.</source>
        <translation>แขนท่อนล่างแต่ละข้างหนักเท่ากระสอบทราย และแกนต้องจ่ายแทน</translation>
    </message>
    <message>
        <source>Each hit leaves a little more frost in the joints. Keep them coming.</source>
        <translation>ทุกการโจมตีทิ้งน้ำแข็งไว้ในข้อต่อทีละนิด ตีต่อไปเรื่อยๆ</translation>
    </message>
    <message>
        <source>Ember Katana</source>
        <translation>คาตานะถ่านเพลิง</translation>
    </message>
    <message>
        <source>Ember Missile</source>
        <translation>มิสไซล์ถ่านเพลิง</translation>
    </message>
    <message>
        <source>Ember Shield</source>
        <translation>โล่ถ่านเพลิง</translation>
    </message>
    <message>
        <source>Enormous power from no source anyone has found. It breaks like glass.</source>
        <translation>พลังมหาศาลจากแหล่งที่ไม่มีใครหาเจอ แต่เปราะเหมือนแก้ว</translation>
    </message>
    <message>
        <source>Every tooth is live. Hold it on target and watch the charge build.</source>
        <translation>ฟันทุกซี่มีไฟ จ่อเป้าไว้แล้วดูประจุพุ่งขึ้น</translation>
    </message>
    <message>
        <source>Fans the left arm across the front and leaves the right free to shoot.</source>
        <translation>กวาดแขนซ้ายผ่านด้านหน้า ปล่อยแขนขวาว่างไว้ยิง</translation>
    </message>
    <message>
        <source>Feather Blade</source>
        <translation>ดาบขนนก</translation>
    </message>
    <message>
        <source>Feathered alloy, as strong as steel at half the weight, and hungry.</source>
        <translation>โลหะผสมลายขนนก แข็งเท่าเหล็กแต่หนักครึ่งเดียว และกินไฟ</translation>
    </message>
    <message>
        <source>Featherweight</source>
        <translation>รุ่นขนนก</translation>
    </message>
    <message>
        <source>Finish the training and send your first robot into the arena.</source>
        <translation>ฝึกให้จบ แล้วส่งหุ่นตัวแรกลงสังเวียน</translation>
    </message>
    <message>
        <source>Fire Rocket</source>
        <translation>จรวดเพลิง</translation>
    </message>
    <message>
        <source>First the flash, then the bang, then the long lie down.</source>
        <translation>แสงวาบก่อน แล้วเสียงตูม แล้วนอนยาว</translation>
    </message>
    <message>
        <source>First to the fight, and first out of it when something lands.</source>
        <translation>ถึงไฟต์ก่อนใคร และออกก่อนใครเมื่อมีอะไรตกใส่</translation>
    </message>
    <message>
        <source>Flamethrower</source>
        <translation>เครื่องพ่นไฟ</translation>
    </message>
    <message>
        <source>Flanged, ugly and very hard to argue with.</source>
        <translation>มีครีบ หน้าตาน่าเกลียด และเถียงด้วยยากมาก</translation>
    </message>
    <message>
        <source>Forecast for the far side of the arena: hail, the size of engine blocks.</source>
        <translation>พยากรณ์อากาศฝั่งไกลของสังเวียน: ลูกเห็บขนาดเท่าเสื้อสูบ</translation>
    </message>
    <message>
        <source>Forgehand</source>
        <translation>มือแห่งเตาหลอม</translation>
    </message>
    <message>
        <source>Found in crates from the start</source>
        <translation>พบในลังตั้งแต่แรก</translation>
    </message>
    <message>
        <source>Free, always loaded and better than nothing. Only just.</source>
        <translation>ฟรี บรรจุพร้อมเสมอ และดีกว่าไม่มีอะไร นิดเดียว</translation>
    </message>
    <message>
        <source>Freeze Bomb</source>
        <translation>ระเบิดเยือกแข็ง</translation>
    </message>
    <message>
        <source>Frost Twin Spear</source>
        <translation>หอกคู่น้ำแข็ง</translation>
    </message>
    <message>
        <source>Furnace Broadsword</source>
        <translation>ดาบใหญ่เตาหลอม</translation>
    </message>
    <message>
        <source>Fuse parts 1,000 times.</source>
        <translation>หลอมชิ้นส่วน 1,000 ครั้ง</translation>
    </message>
    <message>
        <source>Fuse parts 300 times.</source>
        <translation>หลอมชิ้นส่วน 300 ครั้ง</translation>
    </message>
    <message>
        <source>Fuse parts 50 times.</source>
        <translation>หลอมชิ้นส่วน 50 ครั้ง</translation>
    </message>
    <message>
        <source>Fusion Master</source>
        <translation>ปรมาจารย์การหลอม</translation>
    </message>
    <message>
        <source>Garuda Arms</source>
        <translation>แขน Garuda</translation>
    </message>
    <message>
        <source>Garuda Core</source>
        <translation>แกน Garuda</translation>
    </message>
    <message>
        <source>Garuda Head</source>
        <translation>หัว Garuda</translation>
    </message>
    <message>
        <source>Garuda Legs</source>
        <translation>ขา Garuda</translation>
    </message>
    <message>
        <source>Gatling Gun</source>
        <translation>ปืนกลแกตลิง</translation>
    </message>
    <message>
        <source>Gauntlets that take a king&apos;s share of the power and earn it.</source>
        <translation>ถุงมือเหล็กที่กินพลังส่วนแบ่งราชา และคุ้มค่าทุกหน่วย</translation>
    </message>
    <message>
        <source>Giga Blade</source>
        <translation>ดาบกิกะ</translation>
    </message>
    <message>
        <source>Giga Cannon</source>
        <translation>ปืนใหญ่กิกะ</translation>
    </message>
    <message>
        <source>Glacier Broadsword</source>
        <translation>ดาบใหญ่ธารน้ำแข็ง</translation>
    </message>
    <message>
        <source>Good at nothing in particular and bad at nothing at all.</source>
        <translation>ไม่เก่งอะไรเป็นพิเศษ และไม่แย่อะไรเลย</translation>
    </message>
    <message>
        <source>Graceful in the water. On land, simply very hard to move.</source>
        <translation>สง่างามในน้ำ บนบกก็แค่ขยับยากมาก</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>ปรมาจารย์</translation>
    </message>
    <message>
        <source>Great Cleaver</source>
        <translation>มีดสับยักษ์</translation>
    </message>
    <message>
        <source>Ground from a bulldozer blade. Slow to come round, hard to ignore.</source>
        <translation>ลับจากใบมีดรถปราบดิน หมุนกลับช้า แต่มองข้ามไม่ได้</translation>
    </message>
    <message>
        <source>Gun cradles that take any recoil without a tremor.</source>
        <translation>แท่นรองปืนที่รับแรงถีบได้โดยไม่สะท้าน</translation>
    </message>
    <message>
        <source>Hail Mortar</source>
        <translation>ปืนครกลูกเห็บ</translation>
    </message>
    <message>
        <source>Hardly any armour, but quick enough to juggle three attack chips.</source>
        <translation>แทบไม่มีเกราะ แต่ไวพอจะใช้ชิปโจมตีสามตัวพร้อมกัน</translation>
    </message>
    <message>
        <source>Heat Knife</source>
        <translation>มีดความร้อน</translation>
    </message>
    <message>
        <source>Holds both arms level and steady. Made for guns, wasted on swords.</source>
        <translation>ถือแขนทั้งสองให้นิ่งและได้ระดับ ทำมาเพื่อปืน เสียของถ้าใช้กับดาบ</translation>
    </message>
    <message>
        <source>Hollow struts that leave nearly all the power for the weapons.</source>
        <translation>โครงกลวงที่เหลือพลังเกือบทั้งหมดไว้ให้อาวุธ</translation>
    </message>
    <message>
        <source>Honeybee Arms</source>
        <translation>แขน Honeybee</translation>
    </message>
    <message>
        <source>Honeybee Core</source>
        <translation>แกน Honeybee</translation>
    </message>
    <message>
        <source>Honeybee Head</source>
        <translation>หัว Honeybee</translation>
    </message>
    <message>
        <source>Honeybee Legs</source>
        <translation>ขา Honeybee</translation>
    </message>
    <message>
        <source>Hornet Pod</source>
        <translation>รังแตน</translation>
    </message>
    <message>
        <source>Hot Streak</source>
        <translation>ร้อนแรงต่อเนื่อง</translation>
    </message>
    <message>
        <source>Hoverbot</source>
        <translation>หุ่นลอยฟ้า</translation>
    </message>
    <message>
        <source>Hydraulic rams rated for bedrock.</source>
        <translation>กระบอกไฮดรอลิกที่ทนได้ถึงชั้นหินแข็ง</translation>
    </message>
    <message>
        <source>Ice Pike</source>
        <translation>หอกน้ำแข็ง</translation>
    </message>
    <message>
        <source>Inferno Booster</source>
        <translation>บูสเตอร์นรก</translation>
    </message>
    <message>
        <source>Instant crates and a Legendary crate</source>
        <translation>ลังเปิดทันทีและลังตำนาน</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>ลังเปิดทันที</translation>
    </message>
    <message>
        <source>Instant crates, half price</source>
        <translation>ลังเปิดทันที ลดครึ่งราคา</translation>
    </message>
    <message>
        <source>Iron hooves that carry a heavy load on little power.</source>
        <translation>กีบเหล็กที่แบกของหนักด้วยพลังน้อย</translation>
    </message>
    <message>
        <source>It has no knockback at all, so the target stays right where the drill wants it.</source>
        <translation>ไม่มีแรงผลักเลย เป้าจึงอยู่ตรงที่สว่านต้องการ</translation>
    </message>
    <message>
        <source>It hums with far more power than so small a body should hold.</source>
        <translation>มันหึ่งด้วยพลังที่มากเกินกว่าร่างเล็กขนาดนี้จะจุได้</translation>
    </message>
    <message>
        <source>Jet Burner</source>
        <translation>หัวพ่นเจ็ต</translation>
    </message>
    <message>
        <source>Junkyard King</source>
        <translation>ราชาลานขยะ</translation>
    </message>
    <message>
        <source>Kabuto Arms</source>
        <translation>แขน Kabuto</translation>
    </message>
    <message>
        <source>Kabuto Core</source>
        <translation>แกน Kabuto</translation>
    </message>
    <message>
        <source>Kabuto Head</source>
        <translation>หัว Kabuto</translation>
    </message>
    <message>
        <source>Kabuto Legs</source>
        <translation>ขา Kabuto</translation>
    </message>
    <message>
        <source>Katana</source>
        <translation>คาตานะ</translation>
    </message>
    <message>
        <source>Kickstart Career</source>
        <translation>เริ่มอาชีพ</translation>
    </message>
    <message>
        <source>Knight&apos;s Shield</source>
        <translation>โล่อัศวิน</translation>
    </message>
    <message>
        <source>Knight&apos;s Sword</source>
        <translation>ดาบอัศวิน</translation>
    </message>
    <message>
        <source>Layered like a beetle&apos;s wing case, and about as easy to open.</source>
        <translation>ซ้อนชั้นเหมือนปีกแข็งของด้วง และเปิดยากพอๆ กัน</translation>
    </message>
    <message>
        <source>Lead boots that ask for very little.</source>
        <translation>รองเท้าตะกั่วที่ขอแค่นิดเดียว</translation>
    </message>
    <message>
        <source>Lean muscle under a thick grey coat of plate.</source>
        <translation>กล้ามเนื้อแน่นใต้เกราะหนาสีเทา</translation>
    </message>
    <message>
        <source>Left the forge years ago and still has not cooled.</source>
        <translation>ออกจากเตาหลอมมาหลายปี และยังไม่เย็นลง</translation>
    </message>
    <message>
        <source>Left, right, left, right. Weapons that recover quickly keep the beat.</source>
        <translation>ซ้าย ขวา ซ้าย ขวา อาวุธที่ฟื้นตัวไวจะเข้าจังหวะ</translation>
    </message>
    <message>
        <source>Less a sword than a sharpened bridge. Only great champions get to lift it.</source>
        <translation>ไม่ใช่ดาบ แต่เป็นสะพานที่ลับคม เฉพาะแชมป์ตัวจริงเท่านั้นที่ได้ยกมัน</translation>
    </message>
    <message>
        <source>Liftoff</source>
        <translation>ทะยานขึ้น</translation>
    </message>
    <message>
        <source>Light missiles with a hot filling. They top up a fire from any distance.</source>
        <translation>มิสไซล์เบาสอดไส้ร้อน เติมไฟได้จากทุกระยะ</translation>
    </message>
    <message>
        <source>Light, honest steel that keeps getting better as it levels.</source>
        <translation>เหล็กเบาซื่อตรงที่ยิ่งอัปเลเวลยิ่งดี</translation>
    </message>
    <message>
        <source>Lion Shield</source>
        <translation>โล่สิงโต</translation>
    </message>
    <message>
        <source>Lobs a heavy shell at anyone who keeps their distance. Sails over those who don&apos;t.</source>
        <translation>โยนกระสุนหนักใส่ใครก็ตามที่รักษาระยะ และลอยข้ามหัวคนที่ไม่รักษา</translation>
    </message>
    <message>
        <source>Made for putting fires out, then badly misunderstood.</source>
        <translation>ทำมาเพื่อดับไฟ แล้วก็ถูกเข้าใจผิดอย่างแรง</translation>
    </message>
    <message>
        <source>Made to tear up old roads. Heavy enough to grind without a swing.</source>
        <translation>ทำมาเพื่อรื้อถนนเก่า หนักพอจะบดได้โดยไม่ต้องเหวี่ยง</translation>
    </message>
    <message>
        <source>Magnetic Coil</source>
        <translation>ขดลวดแม่เหล็ก</translation>
    </message>
    <message>
        <source>Mauler Mace</source>
        <translation>กระบองขย้ำ</translation>
    </message>
    <message>
        <source>Megavolt Beam</source>
        <translation>ลำแสงเมกะโวลต์</translation>
    </message>
    <message>
        <source>Meltdown</source>
        <translation>หลอมละลาย</translation>
    </message>
    <message>
        <source>Mining Drill</source>
        <translation>สว่านเหมือง</translation>
    </message>
    <message>
        <source>Minotaur Arms</source>
        <translation>แขน Minotaur</translation>
    </message>
    <message>
        <source>Minotaur Core</source>
        <translation>แกน Minotaur</translation>
    </message>
    <message>
        <source>Minotaur Head</source>
        <translation>หัว Minotaur</translation>
    </message>
    <message>
        <source>Minotaur Legs</source>
        <translation>ขา Minotaur</translation>
    </message>
    <message>
        <source>Moonlight Blade</source>
        <translation>ดาบแสงจันทร์</translation>
    </message>
    <message>
        <source>More afterburner than leg.</source>
        <translation>อาฟเตอร์เบิร์นเนอร์มากกว่าขา</translation>
    </message>
    <message>
        <source>Morning Star</source>
        <translation>ลูกตุ้มหนาม</translation>
    </message>
    <message>
        <source>Mortar</source>
        <translation>ปืนครก</translation>
    </message>
    <message>
        <source>Mostly horn and bone, with one thought in the middle.</source>
        <translation>ส่วนใหญ่เป็นเขาและกระดูก มีความคิดเดียวอยู่ตรงกลาง</translation>
    </message>
    <message>
        <source>Mother Lode</source>
        <translation>ขุมทรัพย์</translation>
    </message>
    <message>
        <source>New Champion</source>
        <translation>แชมป์คนใหม่</translation>
    </message>
    <message>
        <source>No Arms</source>
        <translation>ไม่มีแขน</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>ไม่มีแกนกลาง</translation>
    </message>
    <message>
        <source>No Head</source>
        <translation>ไม่มีหัว</translation>
    </message>
    <message>
        <source>No Legs</source>
        <translation>ไม่มีขา</translation>
    </message>
    <message>
        <source>No Thought Required</source>
        <translation>ไม่ต้องคิด</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>ไม่มีโฆษณาอีกต่อไป</translation>
    </message>
    <message>
        <source>Nothing runs without a core.</source>
        <translation>ไม่มีแกนกลาง อะไรก็ไม่ทำงาน</translation>
    </message>
    <message>
        <source>Oath Arc Missile</source>
        <translation>มิสไซล์โค้ง Oath</translation>
    </message>
    <message>
        <source>Oath Flamethrower</source>
        <translation>เครื่องพ่นไฟ Oath</translation>
    </message>
    <message>
        <source>Oath Missile Cannon</source>
        <translation>ปืนใหญ่มิสไซล์ Oath</translation>
    </message>
    <message>
        <source>Once a second, something comes off.</source>
        <translation>ทุกวินาที ต้องมีอะไรหลุดออกมา</translation>
    </message>
    <message>
        <source>One fast diagonal cut. The lighter the blade, the better it goes.</source>
        <translation>ฟันเฉียงเร็วหนึ่งครั้ง ยิ่งใบเบา ยิ่งไปได้ดี</translation>
    </message>
    <message>
        <source>One fat rocket at a time. Both robots feel it.</source>
        <translation>จรวดอ้วนทีละลูก หุ่นทั้งสองตัวได้สัมผัส</translation>
    </message>
    <message>
        <source>One porthole, one plan, and glass a hand thick.</source>
        <translation>ช่องมองหนึ่งช่อง แผนเดียว และกระจกหนาหนึ่งฝ่ามือ</translation>
    </message>
    <message>
        <source>One side dents, the other punctures. Swing first and choose later.</source>
        <translation>ด้านหนึ่งทำบุบ อีกด้านเจาะทะลุ เหวี่ยงก่อนแล้วค่อยเลือก</translation>
    </message>
    <message>
        <source>Open a Super crate.</source>
        <translation>เปิดซูเปอร์ลัง</translation>
    </message>
    <message>
        <source>Open a giant Legendary crate.</source>
        <translation>เปิดลังตำนานยักษ์</translation>
    </message>
    <message>
        <source>Open a giant Super crate.</source>
        <translation>เปิดซูเปอร์ลังยักษ์</translation>
    </message>
    <message>
        <source>Opens both arms wide and snaps them shut on whatever is between.</source>
        <translation>กางแขนทั้งสองกว้าง แล้วหนีบปิดใส่อะไรก็ตามที่อยู่ตรงกลาง</translation>
    </message>
    <message>
        <source>Orca Arms</source>
        <translation>แขน Orca</translation>
    </message>
    <message>
        <source>Orca Core</source>
        <translation>แกน Orca</translation>
    </message>
    <message>
        <source>Orca Head</source>
        <translation>หัว Orca</translation>
    </message>
    <message>
        <source>Orca Legs</source>
        <translation>ขา Orca</translation>
    </message>
    <message>
        <source>Overpowered</source>
        <translation>แรงเกินพิกัด</translation>
    </message>
    <message>
        <source>Parts Depot</source>
        <translation>คลังชิ้นส่วน</translation>
    </message>
    <message>
        <source>Patched together from three other heads, and it remembers all their tricks.</source>
        <translation>ปะติดปะต่อจากหัวอื่นสามหัว และจำลูกเล่นได้ทุกอัน</translation>
    </message>
    <message>
        <source>Pin Laser</source>
        <translation>เลเซอร์เข็ม</translation>
    </message>
    <message>
        <source>Pulse Cannon</source>
        <translation>ปืนใหญ่พัลส์</translation>
    </message>
    <message>
        <source>Quick Work</source>
        <translation>งานไว</translation>
    </message>
    <message>
        <source>Rail Cannon</source>
        <translation>ปืนใหญ่เรล</translation>
    </message>
    <message>
        <source>Rains warheads on the middle distance with great ceremony.</source>
        <translation>ถล่มหัวรบใส่ระยะกลางอย่างยิ่งใหญ่อลังการ</translation>
    </message>
    <message>
        <source>Raises both hands high and brings them down. Made for heavy heads of steel.</source>
        <translation>ยกมือทั้งสองสูงแล้วฟาดลง ทำมาเพื่อหัวเหล็กหนักๆ</translation>
    </message>
    <message>
        <source>Ravager</source>
        <translation>ผู้ทำลายล้าง</translation>
    </message>
    <message>
        <source>Reach championship tier 555</source>
        <translation>ไปถึงระดับแชมเปียนชิพ 555</translation>
    </message>
    <message>
        <source>Reach mastery level 3.</source>
        <translation>ถึงระดับเชี่ยวชาญ 3</translation>
    </message>
    <message>
        <source>Reach the legend rank of the underground league</source>
        <translation>ไปถึงอันดับตำนานของลีกใต้ดิน</translation>
    </message>
    <message>
        <source>Reach underground league rank 555</source>
        <translation>ไปถึงอันดับลีกใต้ดิน 555</translation>
    </message>
    <message>
        <source>Reaches out as far as the joints allow. Keeps a foe at the end of a spear.</source>
        <translation>ยื่นไกลสุดเท่าที่ข้อต่อจะให้ ตรึงศัตรูไว้ที่ปลายหอก</translation>
    </message>
    <message>
        <source>Red Hot</source>
        <translation>ร้อนแดง</translation>
    </message>
    <message>
        <source>Reincarnate 555 times</source>
        <translation>จุติใหม่ 555 ครั้ง</translation>
    </message>
    <message>
        <source>Reincarnate once</source>
        <translation>จุติใหม่หนึ่งครั้ง</translation>
    </message>
    <message>
        <source>Reset your progress for your first mastery level.</source>
        <translation>รีเซ็ตความคืบหน้าเพื่อรับระดับเชี่ยวชาญแรก</translation>
    </message>
    <message>
        <source>Retired from the arenas</source>
        <translation>เกษียณจากสังเวียน</translation>
    </message>
    <message>
        <source>Rocket Man</source>
        <translation>มนุษย์จรวด</translation>
    </message>
    <message>
        <source>Rocket Tube</source>
        <translation>ท่อจรวด</translation>
    </message>
    <message>
        <source>Ronin Arms</source>
        <translation>แขน Ronin</translation>
    </message>
    <message>
        <source>Ronin Core</source>
        <translation>แกน Ronin</translation>
    </message>
    <message>
        <source>Ronin Head</source>
        <translation>หัว Ronin</translation>
    </message>
    <message>
        <source>Ronin Legs</source>
        <translation>ขา Ronin</translation>
    </message>
    <message>
        <source>Runs on sand, spite and whatever was left in the tank.</source>
        <translation>ขับเคลื่อนด้วยทราย ความแค้น และอะไรก็ตามที่เหลือในถัง</translation>
    </message>
    <message>
        <source>Runs on something green that no mechanic will touch.</source>
        <translation>ขับเคลื่อนด้วยของเหลวสีเขียวที่ไม่มีช่างคนไหนกล้าแตะ</translation>
    </message>
    <message>
        <source>Salvage claws, heavy but made to work all day on one charge.</source>
        <translation>กรงเล็บกู้ซาก หนักแต่ทำงานได้ทั้งวันด้วยการชาร์จครั้งเดียว</translation>
    </message>
    <message>
        <source>Sawdust</source>
        <translation>ขี้เลื่อย</translation>
    </message>
    <message>
        <source>Sawmill</source>
        <translation>โรงเลื่อย</translation>
    </message>
    <message>
        <source>Scaled and supple. Heavy armour at middle weight, for a price in power.</source>
        <translation>มีเกล็ดและยืดหยุ่น เกราะหนักในน้ำหนักปานกลาง แลกกับพลังงาน</translation>
    </message>
    <message>
        <source>Scoops low with both hands and keeps the pressure on. Suits drills and saws.</source>
        <translation>ช้อนต่ำด้วยสองมือแล้วกดดันไม่หยุด เหมาะกับสว่านและเลื่อย</translation>
    </message>
    <message>
        <source>Scrap Axe</source>
        <translation>ขวานเศษเหล็ก</translation>
    </message>
    <message>
        <source>Scrap Hoarder</source>
        <translation>นักสะสมเศษเหล็ก</translation>
    </message>
    <message>
        <source>Scrap that has learned to get by on almost nothing.</source>
        <translation>เศษเหล็กที่เรียนรู้จะอยู่รอดด้วยแทบไม่มีอะไรเลย</translation>
    </message>
    <message>
        <source>Sharp ears, sharp teeth and three ways to bring down prey.</source>
        <translation>หูไว ฟันคม และมีสามวิธีล้มเหยื่อ</translation>
    </message>
    <message>
        <source>Shaves armour into snow and slows the owner&apos;s escape.</source>
        <translation>ไสเกราะจนเป็นหิมะ และทำให้เจ้าของหนีได้ช้าลง</translation>
    </message>
    <message>
        <source>Shock Spike</source>
        <translation>หนามช็อต</translation>
    </message>
    <message>
        <source>Short reach, long memory: whatever it licks keeps burning.</source>
        <translation>ระยะสั้น ความจำยาว อะไรที่มันเลียจะไหม้ไม่หยุด</translation>
    </message>
    <message>
        <source>Shoulders made for going through a maze the short way.</source>
        <translation>ไหล่ที่ทำมาเพื่อลัดผ่านเขาวงกต</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>เครื่องฉีก</translation>
    </message>
    <message>
        <source>Site treads. Slow as a Monday, and nothing on earth shifts them.</source>
        <translation>สายพานไซต์งาน ช้าเหมือนวันจันทร์ และไม่มีอะไรบนโลกขยับมันได้</translation>
    </message>
    <message>
        <source>Six barrels and no patience. The closer you stand, the fewer it wastes.</source>
        <translation>หกลำกล้องไร้ความอดทน ยิ่งยืนใกล้ ยิ่งเสียกระสุนน้อย</translation>
    </message>
    <message>
        <source>Sky Warden Arms</source>
        <translation>แขน Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Core</source>
        <translation>แกน Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Head</source>
        <translation>หัว Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden Treads</source>
        <translation>สายพาน Sky Warden</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>Small missiles, small appetite. A steady sting for any spare shoulder.</source>
        <translation>มิสไซล์เล็ก กินน้อย ต่อยสม่ำเสมอจากไหล่ที่ว่างอยู่</translation>
    </message>
    <message>
        <source>So light that it only cuts at full speed. No weapon gains more from a level.</source>
        <translation>เบาจนตัดได้แค่ตอนเต็มสปีด ไม่มีอาวุธไหนได้ประโยชน์จากเลเวลมากกว่านี้</translation>
    </message>
    <message>
        <source>Someone looked at the wrecking ball and thought it too friendly.</source>
        <translation>มีคนมองลูกตุ้มทุบตึกแล้วคิดว่ามันเป็นมิตรเกินไป</translation>
    </message>
    <message>
        <source>Sonic Blaster</source>
        <translation>ปืนคลื่นเสียง</translation>
    </message>
    <message>
        <source>Spectre Arms</source>
        <translation>แขน Spectre</translation>
    </message>
    <message>
        <source>Spectre Core</source>
        <translation>แกน Spectre</translation>
    </message>
    <message>
        <source>Spectre Head</source>
        <translation>หัว Spectre</translation>
    </message>
    <message>
        <source>Spectre Legs</source>
        <translation>ขา Spectre</translation>
    </message>
    <message>
        <source>Spike Ball</source>
        <translation>ลูกบอลหนาม</translation>
    </message>
    <message>
        <source>Spike Roller</source>
        <translation>ลูกกลิ้งหนาม</translation>
    </message>
    <message>
        <source>Spiked Warhammer</source>
        <translation>ค้อนศึกหนาม</translation>
    </message>
    <message>
        <source>Spins the whole body with arms out, hitting in front and behind.</source>
        <translation>หมุนทั้งตัวพร้อมกางแขน ฟาดทั้งหน้าและหลัง</translation>
    </message>
    <message>
        <source>Sprays a freezing mist at close range until the other robot stops complaining.</source>
        <translation>พ่นไอเยือกแข็งระยะประชิดจนหุ่นอีกตัวเลิกบ่น</translation>
    </message>
    <message>
        <source>Sprinter Arms</source>
        <translation>แขน Sprinter</translation>
    </message>
    <message>
        <source>Sprinter Core</source>
        <translation>แกน Sprinter</translation>
    </message>
    <message>
        <source>Sprinter Head</source>
        <translation>หัว Sprinter</translation>
    </message>
    <message>
        <source>Sprinter Legs</source>
        <translation>ขา Sprinter</translation>
    </message>
    <message>
        <source>Standard issue: a sound helmet with room for two attack chips.</source>
        <translation>รุ่นมาตรฐาน: หมวกแข็งแรงที่ใส่ชิปโจมตีได้สองตัว</translation>
    </message>
    <message>
        <source>Star Blade</source>
        <translation>ดาบดารา</translation>
    </message>
    <message>
        <source>Storm Broadsword</source>
        <translation>ดาบใหญ่พายุ</translation>
    </message>
    <message>
        <source>Super Heavyweight</source>
        <translation>รุ่นซูเปอร์เฮฟวี่</translation>
    </message>
    <message>
        <source>Super Unboxing</source>
        <translation>แกะกล่องซูเปอร์</translation>
    </message>
    <message>
        <source>Swallows shots until its field gives out. No help whatever against an axe.</source>
        <translation>กลืนกระสุนจนกว่าสนามพลังจะหมด แต่ช่วยอะไรไม่ได้เลยกับขวาน</translation>
    </message>
    <message>
        <source>Swatted</source>
        <translation>โดนตบร่วง</translation>
    </message>
    <message>
        <source>Sweeps both arms to and fro, so there is no gap to step into.</source>
        <translation>กวาดแขนทั้งสองไปมา จนไม่มีช่องให้ก้าวเข้ามา</translation>
    </message>
    <message>
        <source>Swept back for speed, with the fuel bill to match.</source>
        <translation>ลู่ไปข้างหลังเพื่อความเร็ว ค่าเชื้อเพลิงก็แพงตาม</translation>
    </message>
    <message>
        <source>Sworn never to go out. It reaches further than the common kind.</source>
        <translation>สาบานว่าจะไม่มีวันดับ ยื่นได้ไกลกว่ารุ่นทั่วไป</translation>
    </message>
    <message>
        <source>Takes its time, then settles the argument. Light robots should expect to travel.</source>
        <translation>ใจเย็นก่อน แล้วค่อยจบข้อถกเถียง หุ่นเบาเตรียมปลิวได้เลย</translation>
    </message>
    <message>
        <source>Talons that barely touch the floor, as long as the core can feed them.</source>
        <translation>กรงเล็บที่แทบไม่แตะพื้น ตราบที่แกนยังเลี้ยงไหว</translation>
    </message>
    <message>
        <source>Tempest Hammer</source>
        <translation>ค้อนพายุ</translation>
    </message>
    <message>
        <source>The blast is only the first half of the bill.</source>
        <translation>แรงระเบิดเป็นแค่ครึ่งแรกของบิล</translation>
    </message>
    <message>
        <source>The crest is not decoration. Foes wear its print for days.</source>
        <translation>หงอนนี่ไม่ใช่ของประดับ ศัตรูจะมีรอยมันติดตัวไปหลายวัน</translation>
    </message>
    <message>
        <source>The current jumps between its two edges, by way of whoever is in between.</source>
        <translation>กระแสไฟกระโดดระหว่างคมทั้งสองข้าง ผ่านใครก็ตามที่อยู่ตรงกลาง</translation>
    </message>
    <message>
        <source>The first thing a newcomer sees underground, and often the last that day.</source>
        <translation>สิ่งแรกที่มือใหม่เห็นใต้ดิน และมักเป็นสิ่งสุดท้ายของวันนั้น</translation>
    </message>
    <message>
        <source>The great horn has never been so much as chipped.</source>
        <translation>เขายักษ์นี้ไม่เคยแม้แต่บิ่น</translation>
    </message>
    <message>
        <source>The hood takes the blows while three attacks wait coiled inside.</source>
        <translation>ฮู้ดรับแรงตี ขณะที่การโจมตีสามแบบขดรออยู่ข้างใน</translation>
    </message>
    <message>
        <source>The length of a sword with the manners of a saw.</source>
        <translation>ยาวเท่าดาบ แต่นิสัยเหมือนเลื่อย</translation>
    </message>
    <message>
        <source>The mightiest reactor ever sworn in, and among the heaviest.</source>
        <translation>เตาปฏิกรณ์ทรงพลังที่สุดเท่าที่เคยสาบานตน และหนักที่สุดตัวหนึ่ง</translation>
    </message>
    <message>
        <source>The power plant of a siege battery, with the armour still on.</source>
        <translation>โรงไฟฟ้าของปืนใหญ่ล้อมเมือง เกราะยังติดอยู่ครบ</translation>
    </message>
    <message>
        <source>The reactor every pilot learns on. Powers two or three modest weapons.</source>
        <translation>เตาปฏิกรณ์ที่นักบินทุกคนใช้ฝึก เลี้ยงอาวุธธรรมดาได้สองสามชิ้น</translation>
    </message>
    <message>
        <source>The slug arrives before the bang. Issued to legends only.</source>
        <translation>กระสุนมาถึงก่อนเสียงปัง มอบให้เฉพาะตำนานเท่านั้น</translation>
    </message>
    <message>
        <source>The stadium lights dim while it charges. Too fast to dodge.</source>
        <translation>ไฟสนามหรี่ลงขณะมันชาร์จ เร็วเกินกว่าจะหลบ</translation>
    </message>
    <message>
        <source>The whole blade is one capacitor. Do not lean it against anything.</source>
        <translation>ใบดาบทั้งใบเป็นตัวเก็บประจุ อย่าเอาไปพิงอะไร</translation>
    </message>
    <message>
        <source>There may be nothing under the hood, but it knows three ways to hurt you.</source>
        <translation>ใต้ฝาครอบอาจไม่มีอะไร แต่มันรู้สามวิธีทำให้คุณเจ็บ</translation>
    </message>
    <message>
        <source>They crossed the desert on one battery and are ready to go back.</source>
        <translation>พวกมันข้ามทะเลทรายด้วยแบตก้อนเดียว และพร้อมจะข้ามกลับ</translation>
    </message>
    <message>
        <source>They draw no energy whatever. It is best not to ask.</source>
        <translation>พวกมันไม่ดึงพลังงานเลยสักนิด อย่าถามจะดีกว่า</translation>
    </message>
    <message>
        <source>They drift along for free, and a stiff breeze moves them.</source>
        <translation>พวกมันล่องลอยไปฟรีๆ ลมแรงหน่อยก็พัดไปแล้ว</translation>
    </message>
    <message>
        <source>They plant themselves and stay planted, whatever hits them.</source>
        <translation>พวกมันปักหลักแล้วอยู่ตรงนั้น ไม่ว่าอะไรจะมาชน</translation>
    </message>
    <message>
        <source>They sip energy like nectar. Spend the rest on a sting.</source>
        <translation>พวกมันจิบพลังงานเหมือนน้ำหวาน ที่เหลือเอาไปใช้กับเหล็กใน</translation>
    </message>
    <message>
        <source>They slide into range with more plate than they seem to carry.</source>
        <translation>พวกมันไถลเข้าระยะพร้อมเกราะที่มากกว่าที่เห็น</translation>
    </message>
    <message>
        <source>Thick walls round a big furnace. Hard to push, and in no hurry.</source>
        <translation>ผนังหนาล้อมเตาใหญ่ ผลักยาก และไม่รีบร้อน</translation>
    </message>
    <message>
        <source>Third licensed robot</source>
        <translation>หุ่นลิขสิทธิ์ตัวที่สาม</translation>
    </message>
    <message>
        <source>Three sword forms are stored under the brim of that hat.</source>
        <translation>ท่าดาบสามท่าซ่อนอยู่ใต้ปีกหมวกนั่น</translation>
    </message>
    <message>
        <source>Throws a charge both ways at once, so jumping over you is no escape.</source>
        <translation>ปล่อยประจุไปสองทางพร้อมกัน กระโดดข้ามคุณก็หนีไม่พ้น</translation>
    </message>
    <message>
        <source>Thunder Twin Blade</source>
        <translation>ดาบคู่อัสนี</translation>
    </message>
    <message>
        <source>Thunderblade</source>
        <translation>ดาบอัสนี</translation>
    </message>
    <message>
        <source>Tiny, thrifty and white hot. You will have to get very close.</source>
        <translation>เล็ก ประหยัด และร้อนขาว คุณต้องเข้าไปใกล้มากๆ</translation>
    </message>
    <message>
        <source>Total Domination</source>
        <translation>ครองเกมเบ็ดเสร็จ</translation>
    </message>
    <message>
        <source>Tough, tireless and light. Nothing outruns them for long.</source>
        <translation>ทนทาน ไม่รู้เหนื่อย และเบา ไม่มีอะไรวิ่งหนีพ้นได้นาน</translation>
    </message>
    <message>
        <source>Trooper Arms</source>
        <translation>แขน Trooper</translation>
    </message>
    <message>
        <source>Trooper Core</source>
        <translation>แกน Trooper</translation>
    </message>
    <message>
        <source>Trooper Head</source>
        <translation>หัว Trooper</translation>
    </message>
    <message>
        <source>Trooper Legs</source>
        <translation>ขา Trooper</translation>
    </message>
    <message>
        <source>Twin Siege Cannon</source>
        <translation>ปืนใหญ่ล้อมเมืองคู่</translation>
    </message>
    <message>
        <source>Two barrels, one trigger. Best fired from a robot too heavy to notice.</source>
        <translation>สองลำกล้อง ไกเดียว ยิงจากหุ่นที่หนักจนไม่รู้สึกถึงแรงถีบดีที่สุด</translation>
    </message>
    <message>
        <source>Two icy points, twice the chance of finding a joint.</source>
        <translation>ปลายน้ำแข็งสองปลาย โอกาสเจอข้อต่อเพิ่มเป็นสองเท่า</translation>
    </message>
    <message>
        <source>Two rails take turns, so there is always one on the way.</source>
        <translation>รางสองรางผลัดกันยิง จึงมีนัดหนึ่งกำลังมาเสมอ</translation>
    </message>
    <message>
        <source>Ultimate Machine</source>
        <translation>สุดยอดจักรกล</translation>
    </message>
    <message>
        <source>Viper Arms</source>
        <translation>แขน Viper</translation>
    </message>
    <message>
        <source>Viper Core</source>
        <translation>แกน Viper</translation>
    </message>
    <message>
        <source>Viper Head</source>
        <translation>หัว Viper</translation>
    </message>
    <message>
        <source>Viper Legs</source>
        <translation>ขา Viper</translation>
    </message>
    <message>
        <source>Volt Chainsaw</source>
        <translation>เลื่อยยนต์โวลต์</translation>
    </message>
    <message>
        <source>Warden Chainsword</source>
        <translation>ดาบเลื่อย Warden</translation>
    </message>
    <message>
        <source>Warden Machine Gun</source>
        <translation>ปืนกล Warden</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>ช่างเชื่อม</translation>
    </message>
    <message>
        <source>Whirls the arms like a windmill. Light blades love the speed.</source>
        <translation>หมุนแขนเหมือนกังหันลม ใบมีดเบาชอบความเร็วนี้</translation>
    </message>
    <message>
        <source>Why aim one missile when you can send all of them?</source>
        <translation>จะเล็งมิสไซล์ลูกเดียวทำไม ในเมื่อส่งไปทั้งหมดได้</translation>
    </message>
    <message>
        <source>Wide, heavy and so cold that the cut freezes shut behind it.</source>
        <translation>กว้าง หนัก และเย็นจนรอยฟันแข็งปิดตามหลัง</translation>
    </message>
    <message>
        <source>Win 1,000 fights with an Ultimate robot.</source>
        <translation>ชนะ 1,000 ไฟต์ด้วยหุ่นระดับอัลติเมต</translation>
    </message>
    <message>
        <source>Win 10 championship fights outright.</source>
        <translation>ชนะขาด 10 ไฟต์ในแชมเปียนชิพ</translation>
    </message>
    <message>
        <source>Win 10 fights after losing both arms.</source>
        <translation>ชนะ 10 ไฟต์หลังเสียแขนทั้งสองข้าง</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your head.</source>
        <translation>ชนะ 100 ไฟต์หลังเสียหัว</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your legs.</source>
        <translation>ชนะ 100 ไฟต์หลังเสียขา</translation>
    </message>
    <message>
        <source>Win 100 fights after your opponent hit the saw blades.</source>
        <translation>ชนะ 100 ไฟต์หลังคู่ต่อสู้ชนใบเลื่อย</translation>
    </message>
    <message>
        <source>Win 100 fights with a heavyweight robot.</source>
        <translation>ชนะ 100 ไฟต์ด้วยหุ่นรุ่นหนัก</translation>
    </message>
    <message>
        <source>Win 100 fights with a lightweight robot.</source>
        <translation>ชนะ 100 ไฟต์ด้วยหุ่นรุ่นเบา</translation>
    </message>
    <message>
        <source>Win 16 fights in a row.</source>
        <translation>ชนะติดกัน 16 ไฟต์</translation>
    </message>
    <message>
        <source>Win 20 championship fights outright.</source>
        <translation>ชนะขาด 20 ไฟต์ในแชมเปียนชิพ</translation>
    </message>
    <message>
        <source>Win 20 fights after your opponent hit the saw blades.</source>
        <translation>ชนะ 20 ไฟต์หลังคู่ต่อสู้ชนใบเลื่อย</translation>
    </message>
    <message>
        <source>Win 3 championship fights outright.</source>
        <translation>ชนะขาด 3 ไฟต์ในแชมเปียนชิพ</translation>
    </message>
    <message>
        <source>Win 300 fights after your opponent hit the saw blades.</source>
        <translation>ชนะ 300 ไฟต์หลังคู่ต่อสู้ชนใบเลื่อย</translation>
    </message>
    <message>
        <source>Win 4 fights in a row.</source>
        <translation>ชนะติดกัน 4 ไฟต์</translation>
    </message>
    <message>
        <source>Win 5,000 fights.</source>
        <translation>ชนะ 5,000 ไฟต์</translation>
    </message>
    <message>
        <source>Win 50 fights.</source>
        <translation>ชนะ 50 ไฟต์</translation>
    </message>
    <message>
        <source>Win 500 fights.</source>
        <translation>ชนะ 500 ไฟต์</translation>
    </message>
    <message>
        <source>Win 8 fights in a row.</source>
        <translation>ชนะติดกัน 8 ไฟต์</translation>
    </message>
    <message>
        <source>Without a head there is nowhere to put a chip.</source>
        <translation>ไม่มีหัวก็ไม่มีที่ใส่ชิป</translation>
    </message>
    <message>
        <source>Without arms there is nowhere to put a weapon.</source>
        <translation>ไม่มีแขนก็ไม่มีที่ใส่อาวุธ</translation>
    </message>
    <message>
        <source>Wolf Arms</source>
        <translation>แขน Wolf</translation>
    </message>
    <message>
        <source>Wolf Core</source>
        <translation>แกน Wolf</translation>
    </message>
    <message>
        <source>Wolf Head</source>
        <translation>หัว Wolf</translation>
    </message>
    <message>
        <source>Wolf Legs</source>
        <translation>ขา Wolf</translation>
    </message>
    <message>
        <source>Worn smooth by long roads, and thrifty with every step.</source>
        <translation>สึกจนเรียบจากถนนไกล และประหยัดทุกก้าว</translation>
    </message>
    <message>
        <source>Wrecking Ball</source>
        <translation>ลูกตุ้มทุบตึก</translation>
    </message>
</context>
<context>
    <name>TagTeamApplicantRow</name>
    <message>
        <source>Accept</source>
        <translation>ยอมรับ</translation>
    </message>
</context>
<context>
    <name>TagTeamFindRow</name>
    <message>
        <source>Join</source>
        <translation>เข้าร่วม</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>ถอนคำท้า</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen</name>
    <message>
        <source>Tag team</source>
        <translation>แท็กทีม</translation>
    </message>
    <message>
        <source>Create team</source>
        <translation>สร้างทีม</translation>
    </message>
    <message>
        <source>Find team</source>
        <translation>หาทีม</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>ทีม</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>ออกจากทีม</translation>
    </message>
    <message>
        <source>Waiting for partner</source>
        <translation>รอคู่หู</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>ส่งคำขอแล้ว</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>รอบจบใน</translation>
    </message>
    <message>
        <source>Prizes of the round</source>
        <translation>รางวัลของรอบ</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>ที่ 1</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>ที่ 2 - 3</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>ที่ 4 - 10</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>เกียรติยศ</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>อันดับ</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>สู้</translation>
    </message>
    <message>
        <source>Team name, 3 to 20 letters</source>
        <translation>ชื่อทีม 3 ถึง 20 ตัวอักษร</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>สร้าง</translation>
    </message>
    <message>
        <source>Open teams</source>
        <translation>ทีมที่เปิดรับ</translation>
    </message>
    <message>
        <source>No open teams yet. Look again in a moment.</source>
        <translation>ยังไม่มีทีมที่เปิดรับ ลองดูใหม่อีกสักครู่</translation>
    </message>
    <message>
        <source>Cancel team</source>
        <translation>ยกเลิกทีม</translation>
    </message>
    <message>
        <source>Your application waits for the team&apos;s answer.</source>
        <translation>คำขอของคุณกำลังรอคำตอบจากทีม</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>The team ends for both of you.</source>
        <translation>ทีมจะจบลงสำหรับคุณทั้งคู่</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>อยู่ต่อ</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>รอบจบแล้ว</translation>
    </message>
    <message>
        <source>Your team&apos;s prize is ready.</source>
        <translation>รางวัลของทีมคุณพร้อมแล้ว</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>รับรางวัล</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen_UI</name>
    <message>
        <source>Team name</source>
        <translation>ชื่อทีม</translation>
    </message>
    <message>
        <source>Silver Raven</source>
        <translation>อีกาเงิน</translation>
    </message>
    <message>
        <source>Night Stalkers</source>
        <translation>นักล่ายามราตรี</translation>
    </message>
    <message>
        <source>The Vipers</source>
        <translation>เดอะไวเปอร์</translation>
    </message>
    <message>
        <source>Black Warthog</source>
        <translation>หมูป่าดำ</translation>
    </message>
    <message>
        <source>Rude Eagles</source>
        <translation>อินทรีจอมกวน</translation>
    </message>
    <message>
        <source>Fire Mamba Squad</source>
        <translation>หน่วยแมมบาไฟ</translation>
    </message>
    <message>
        <source>Brass Coyotes</source>
        <translation>โคโยตี้ทองเหลือง</translation>
    </message>
    <message>
        <source>The Void</source>
        <translation>ความว่างเปล่า</translation>
    </message>
    <message>
        <source>Wild Ones</source>
        <translation>พวกป่าเถื่อน</translation>
    </message>
</context>
<context>
    <name>TapToBuild</name>
    <message>
        <source>Tap to build</source>
        <translation>แตะเพื่อประกอบ</translation>
    </message>
</context>
<context>
    <name>TestingGroundHints</name>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>The testing ground</source>
        <translation>สนามทดสอบ</translation>
    </message>
    <message>
        <source>Here nothing can hurt your robot, so try out its moves before your first real fight.</source>
        <translation>ที่นี่ไม่มีอะไรทำร้ายหุ่นของคุณได้ ลองท่าต่างๆ ก่อนไฟต์จริงครั้งแรก</translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation>บูสเตอร์</translation>
    </message>
    <message>
        <source>Your robot fights by itself. You steer it with short bursts of its boosters.</source>
        <translation>หุ่นของคุณสู้เอง คุณบังคับมันด้วยการจุดบูสเตอร์สั้นๆ</translation>
    </message>
    <message>
        <source>Boost sideways</source>
        <translation>บูสต์ไปด้านข้าง</translation>
    </message>
    <message>
        <source>Tap one of the arrows at the bottom left to dash that way.</source>
        <translation>แตะลูกศรมุมซ้ายล่างเพื่อพุ่งไปทางนั้น</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>เยี่ยมมาก</translation>
    </message>
    <message>
        <source>Dash in to strike, or away to dodge. Each boost uses up some of the bar under your health.</source>
        <translation>พุ่งเข้าไปโจมตี หรือถอยออกมาหลบ บูสต์แต่ละครั้งใช้แถบใต้เลือดไปส่วนหนึ่ง</translation>
    </message>
    <message>
        <source>Boost upwards</source>
        <translation>บูสต์ขึ้นบน</translation>
    </message>
    <message>
        <source>Tap the up arrow at the bottom right to jump.</source>
        <translation>แตะลูกศรขึ้นมุมขวาล่างเพื่อกระโดด</translation>
    </message>
    <message>
        <source>Ready for the arena</source>
        <translation>พร้อมลงสังเวียน</translation>
    </message>
    <message>
        <source>Jump over a charge, dash in behind. Try it out, then end the test.</source>
        <translation>กระโดดข้ามการพุ่งชน แล้วพุ่งไปด้านหลัง ลองดู แล้วจบการทดสอบ</translation>
    </message>
    <message>
        <source>End test</source>
        <translation>จบการทดสอบ</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>TierCard</name>
    <message>
        <source>Tier</source>
        <translation>ระดับ</translation>
    </message>
    <message>
        <source>Unlocks</source>
        <translation>ปลดล็อก</translation>
    </message>
</context>
<context>
    <name>TierMapScreen</name>
    <message>
        <source>Tier map</source>
        <translation>แผนที่ระดับ</translation>
    </message>
    <message>
        <source>The road to the top</source>
        <translation>เส้นทางสู่ยอด</translation>
    </message>
    <message>
        <source>Finish in the top 3 of a round to move up a tier</source>
        <translation>จบใน 3 อันดับแรกของรอบเพื่อเลื่อนระดับ</translation>
    </message>
    <message>
        <source>Story bosses</source>
        <translation>บอสเนื้อเรื่อง</translation>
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
        <translation>แชมป์</translation>
    </message>
</context>
<context>
    <name>TileSlot</name>
    <message>
        <source>Drag here</source>
        <translation>ลากมาที่นี่</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Defended the match title against 1234567890555555</source>
        <extracomment>Defended the belt against 1234567890555555</extracomment>
        <translation>ป้องกันแชมป์ไว้ได้จาก 1234567890555555</translation>
    </message>
    <message>
        <source>You lost the match title to 1234567890555555</source>
        <extracomment>Lost the belt to 1234567890555555</extracomment>
        <translation>คุณเสียเข็มขัดแชมป์ให้ 1234567890555555</translation>
    </message>
</context>
<context>
    <name>TournamentOpponentCard</name>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
</context>
<context>
    <name>TournamentScreen</name>
    <message>
        <source>wins</source>
        <translation>ชนะ</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>รับ</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>ทัวร์นาเมนต์</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>ชนะ</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>สู้!</translation>
    </message>
</context>
<context>
    <name>Tournament_UI</name>
    <message>
        <source>Claimed</source>
        <translation>รับแล้ว</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>รับ</translation>
    </message>
</context>
<context>
    <name>TutorialHints</name>
    <message>
        <source>Build your robot</source>
        <translation>ประกอบหุ่นของคุณ</translation>
    </message>
    <message>
        <source>Your first robot is still in pieces. Open the garage and put it together.</source>
        <translation>หุ่นตัวแรกของคุณยังเป็นชิ้นๆ อยู่ เปิดโรงซ่อมแล้วประกอบมันเลย</translation>
    </message>
    <message>
        <source>Open the garage</source>
        <translation>เปิดโรงซ่อม</translation>
    </message>
    <message>
        <source>Start with the core</source>
        <translation>เริ่มที่แกนกลาง</translation>
    </message>
    <message>
        <source>Every other part is mounted on the core. Tap the Core tab.</source>
        <translation>ชิ้นส่วนอื่นทั้งหมดติดตั้งบนแกนกลาง แตะแท็บแกนกลาง</translation>
    </message>
    <message>
        <source>Fit the core</source>
        <translation>ใส่แกนกลาง</translation>
    </message>
    <message>
        <source>Drag the core from the shelf onto the robot.</source>
        <translation>ลากแกนกลางจากชั้นวางไปใส่หุ่น</translation>
    </message>
    <message>
        <source>Head, arms and legs</source>
        <translation>หัว แขน และขา</translation>
    </message>
    <message>
        <source>Fit one of each. Tap the Head, Arms and Legs tabs in turn.</source>
        <translation>ใส่อย่างละชิ้น แตะแท็บหัว แขน และขาตามลำดับ</translation>
    </message>
    <message>
        <source>Drag it on</source>
        <translation>ลากไปใส่</translation>
    </message>
    <message>
        <source>Drag the part from the shelf onto the robot.</source>
        <translation>ลากชิ้นส่วนจากชั้นวางไปใส่หุ่น</translation>
    </message>
    <message>
        <source>Arm your robot</source>
        <translation>ติดอาวุธให้หุ่น</translation>
    </message>
    <message>
        <source>A robot without a weapon only pushes. Tap the Weapons tab.</source>
        <translation>หุ่นที่ไม่มีอาวุธทำได้แค่ผลัก แตะแท็บอาวุธ</translation>
    </message>
    <message>
        <source>Into a hand</source>
        <translation>ใส่มือ</translation>
    </message>
    <message>
        <source>Drag the weapon from the shelf onto one of the hands.</source>
        <translation>ลากอาวุธจากชั้นวางไปใส่มือข้างใดข้างหนึ่ง</translation>
    </message>
    <message>
        <source>A chip for a special move</source>
        <translation>ชิปสำหรับท่าพิเศษ</translation>
    </message>
    <message>
        <source>Chips give your robot a move of its own. Tap the Chips tab.</source>
        <translation>ชิปมอบท่าเฉพาะตัวให้หุ่น แตะแท็บชิป</translation>
    </message>
    <message>
        <source>Slot it in</source>
        <translation>เสียบเลย</translation>
    </message>
    <message>
        <source>Drag the chip from the shelf into the head&apos;s chip slot.</source>
        <translation>ลากชิปจากชั้นวางไปใส่ช่องชิปบนหัว</translation>
    </message>
    <message>
        <source>Ready to roll</source>
        <translation>พร้อมลุย</translation>
    </message>
    <message>
        <source>Try your robot out on the testing ground. Tap Test run.</source>
        <translation>ลองหุ่นที่สนามทดสอบ แตะทดลองขับ</translation>
    </message>
    <message>
        <source>Into the arena</source>
        <translation>สู่สังเวียน</translation>
    </message>
    <message>
        <source>Every third win brings a crate of parts. Tap Fight!</source>
        <translation>ชนะทุกครั้งที่สามรับลังชิ้นส่วน แตะสู้!</translation>
    </message>
    <message>
        <source>Your first crate</source>
        <translation>ลังแรกของคุณ</translation>
    </message>
    <message>
        <source>Your third win brought you a crate. Tap it in your rack.</source>
        <translation>ชนะครั้งที่สามได้ลังมาแล้ว แตะมันบนชั้นวาง</translation>
    </message>
    <message>
        <source>Unlock it</source>
        <translation>ปลดล็อกมัน</translation>
    </message>
    <message>
        <source>Crates take a while to open. Start the unlock.</source>
        <translation>ลังต้องใช้เวลาสักพักกว่าจะเปิด เริ่มปลดล็อกเลย</translation>
    </message>
    <message>
        <source>No need to wait</source>
        <translation>ไม่ต้องรอ</translation>
    </message>
    <message>
        <source>Open it at once with gems. This first time, none are taken.</source>
        <translation>เปิดทันทีด้วยเพชร ครั้งแรกนี้ไม่เสียสักเม็ด</translation>
    </message>
    <message>
        <source>The shop</source>
        <translation>ร้านค้า</translation>
    </message>
    <message>
        <source>There is a free crate waiting for you in the shop.</source>
        <translation>มีลังฟรีรอคุณอยู่ในร้านค้า</translation>
    </message>
    <message>
        <source>A free crate</source>
        <translation>ลังฟรี</translation>
    </message>
    <message>
        <source>The shop gives a crate away every few hours. Tap it to open this one.</source>
        <translation>ร้านค้าแจกลังฟรีทุกไม่กี่ชั่วโมง แตะเพื่อเปิดลังนี้</translation>
    </message>
    <message>
        <source>New parts</source>
        <translation>ชิ้นส่วนใหม่</translation>
    </message>
    <message>
        <source>Your crates filled the garage. Go and see what you got.</source>
        <translation>ลังของคุณเติมโรงซ่อมจนเต็ม ไปดูซิว่าได้อะไรมา</translation>
    </message>
    <message>
        <source>Better parts</source>
        <translation>ชิ้นส่วนที่ดีกว่า</translation>
    </message>
    <message>
        <source>Open a tab to see the parts of that kind.</source>
        <translation>เปิดแท็บเพื่อดูชิ้นส่วนประเภทนั้น</translation>
    </message>
    <message>
        <source>The championship</source>
        <translation>แชมเปียนชิพ</translation>
    </message>
    <message>
        <source>Now fight for a place in your tier. Tap Championship.</source>
        <translation>ทีนี้สู้เพื่อชิงอันดับในระดับของคุณ แตะแชมเปียนชิพ</translation>
    </message>
    <message>
        <source>Fit and fuse</source>
        <translation>ใส่และหลอม</translation>
    </message>
    <message>
        <source>Drag a part into a slot to fit it. Drag a spare onto the panel at the right to fuse it in.</source>
        <translation>ลากชิ้นส่วนไปที่ช่องเพื่อใส่ ลากชิ้นสำรองไปที่แผงด้านขวาเพื่อหลอม</translation>
    </message>
    <message>
        <source>A championship series</source>
        <translation>ซีรีส์แชมเปียนชิพ</translation>
    </message>
    <message>
        <source>Fight the series through. Your wins decide your place in the tier.</source>
        <translation>สู้ให้จบซีรีส์ จำนวนชนะจะตัดสินอันดับของคุณในระดับ</translation>
    </message>
    <message>
        <source>Your standing</source>
        <translation>อันดับของคุณ</translation>
    </message>
    <message>
        <source>Here is how your tier stands. Open the tier map to see the road ahead.</source>
        <translation>นี่คืออันดับในระดับของคุณ เปิดแผนที่ระดับเพื่อดูเส้นทางข้างหน้า</translation>
    </message>
    <message>
        <source>The tier map</source>
        <translation>แผนที่ระดับ</translation>
    </message>
    <message>
        <source>Win series to climb the tiers. Bosses wait along the way.</source>
        <translation>ชนะซีรีส์เพื่อไต่ระดับ บอสรออยู่ตลอดทาง</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>เข้าใจแล้ว</translation>
    </message>
    <message>
        <source>You are ready</source>
        <translation>คุณพร้อมแล้ว</translation>
    </message>
    <message>
        <source>That is all there is to learn. Good luck in the arena!</source>
        <translation>เรียนรู้ครบแล้ว ขอให้โชคดีในสังเวียน!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>ไปกันเลย</translation>
    </message>
</context>
<context>
    <name>UGEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>ชัยชนะ</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>พ่ายแพ้</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>อันดับลีก</translation>
    </message>
    <message>
        <source>League gold</source>
        <translation>ทองจากลีก</translation>
    </message>
    <message>
        <source>Win the next one to climb again</source>
        <translation>ชนะครั้งหน้าเพื่อไต่ขึ้นอีก</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>เมนูหลัก</translation>
    </message>
    <message>
        <source>New belt holder!</source>
        <translation>แชมป์เข็มขัดคนใหม่!</translation>
    </message>
    <message>
        <source>Title reward</source>
        <translation>รางวัลแชมป์</translation>
    </message>
    <message>
        <source>The belt stays with its holder. Try again with another title shot</source>
        <translation>เข็มขัดยังอยู่กับเจ้าของ ลองใหม่ด้วยสิทธิ์ท้าชิงครั้งหน้า</translation>
    </message>
</context>
<context>
    <name>UGLeagueScreen</name>
    <message>
        <source>Underground league</source>
        <translation>ลีกใต้ดิน</translation>
    </message>
    <message>
        <source>Your rank</source>
        <translation>อันดับของคุณ</translation>
    </message>
    <message>
        <source>Season rewards</source>
        <translation>รางวัลซีซัน</translation>
    </message>
    <message>
        <source>Past seasons</source>
        <translation>ซีซันที่ผ่านมา</translation>
    </message>
    <message>
        <source>Legend board</source>
        <translation>กระดานตำนาน</translation>
    </message>
    <message>
        <source>Next opponent</source>
        <translation>คู่ต่อสู้ถัดไป</translation>
    </message>
    <message>
        <source>Looking for an opponent...</source>
        <translation>กำลังหาคู่ต่อสู้...</translation>
    </message>
    <message>
        <source>A new opponent is drawn every five minutes</source>
        <translation>สุ่มคู่ต่อสู้ใหม่ทุกห้านาที</translation>
    </message>
    <message>
        <source>Skip opponent</source>
        <translation>ข้ามคู่ต่อสู้</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>ซีซันจบใน</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>ไฟต์ชิงแชมป์</translation>
    </message>
    <message>
        <source>Take a belt, and defend it</source>
        <translation>ชิงเข็มขัด แล้วป้องกันไว้</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>สู้!</translation>
    </message>
    <message>
        <source>No opponent</source>
        <translation>ไม่มีคู่ต่อสู้</translation>
    </message>
    <message>
        <source>That opponent&apos;s robots could not be loaded. Another one is on the way.</source>
        <translation>โหลดหุ่นของคู่ต่อสู้นั้นไม่ได้ กำลังหาคนใหม่ให้</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>When the season ends, your rank pays:</source>
        <translation>เมื่อซีซันจบ อันดับของคุณได้รับ:</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>ตอนนี้</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Draw a new opponent for this fight?</source>
        <translation>สุ่มคู่ต่อสู้ใหม่สำหรับไฟต์นี้?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>ทองไม่พอ</translation>
    </message>
    <message>
        <source>A skip costs more gold than you have. Skip with gems instead?</source>
        <translation>การข้ามใช้ทองมากกว่าที่คุณมี ข้ามด้วยเพชรแทนไหม?</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>ซีซันจบแล้ว</translation>
    </message>
    <message>
        <source>Your last rank</source>
        <translation>อันดับล่าสุดของคุณ</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>อันดับ</translation>
    </message>
    <message>
        <source>Your reward</source>
        <translation>รางวัลของคุณ</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>รับรางวัล</translation>
    </message>
    <message>
        <source>A new season</source>
        <translation>ซีซันใหม่</translation>
    </message>
    <message>
        <source>Everyone starts again from the first rank. Climb as far as you can before the month is out!</source>
        <translation>ทุกคนเริ่มใหม่จากอันดับแรก ไต่ให้ไกลที่สุดก่อนสิ้นเดือน!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>ไปกันเลย</translation>
    </message>
    <message>
        <source>The underground</source>
        <translation>โลกใต้ดิน</translation>
    </message>
    <message>
        <source>A door has opened</source>
        <translation>ประตูบานหนึ่งเปิดแล้ว</translation>
    </message>
    <message>
        <source>Your climb has been noticed. Below the arenas, pilots fight by their own rules.</source>
        <translation>การไต่ของคุณเป็นที่จับตา ใต้สังเวียน นักบินสู้กันด้วยกฎของพวกเขาเอง</translation>
    </message>
    <message>
        <source>The league</source>
        <translation>ลีก</translation>
    </message>
    <message>
        <source>Win to earn crowns and climb fifty ranks to the legends. Each season pays by the rank you reach.</source>
        <translation>ชนะเพื่อรับมงกุฎ แล้วไต่ห้าสิบอันดับสู่ตำนาน แต่ละซีซันจ่ายตามอันดับที่คุณไปถึง</translation>
    </message>
    <message>
        <source>Your start</source>
        <translation>จุดเริ่มต้น</translation>
    </message>
    <message>
        <source>Take a start crate with 50,000 gold, and build a robot for the underground.</source>
        <translation>รับลังเริ่มต้นพร้อมทอง 50,000 แล้วสร้างหุ่นสำหรับโลกใต้ดิน</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>ไปต่อ</translation>
    </message>
    <message>
        <source>Enter the underground</source>
        <translation>เข้าสู่โลกใต้ดิน</translation>
    </message>
</context>
<context>
    <name>UGLegendBoardScreen</name>
    <message>
        <source>Legend board</source>
        <translation>กระดานตำนาน</translation>
    </message>
</context>
<context>
    <name>UGRankWidget</name>
    <message>
        <source>Rank up!</source>
        <translation>อันดับขึ้น!</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchCard</name>
    <message>
        <source>Your belt</source>
        <translation>เข็มขัดของคุณ</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>เจ้าของ</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>ชนะ</translation>
    </message>
    <message>
        <source>Defends</source>
        <translation>ป้องกัน</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>สตรีค</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>ท้าชิง</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchScreen</name>
    <message>
        <source>Each defend pays</source>
        <translation>ป้องกันแต่ละครั้งได้</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>ไฟต์ชิงแชมป์</translation>
    </message>
    <message>
        <source>Title rank</source>
        <translation>อันดับแชมป์</translation>
    </message>
    <message>
        <source>Title shots today</source>
        <translation>สิทธิ์ท้าชิงวันนี้</translation>
    </message>
    <message>
        <source>Fetching the belts...</source>
        <translation>กำลังดึงข้อมูลเข็มขัด...</translation>
    </message>
    <message>
        <source>Fetching the holder&apos;s robots...</source>
        <translation>กำลังดึงหุ่นของเจ้าของ...</translation>
    </message>
    <message>
        <source>No challenge</source>
        <translation>ท้าชิงไม่ได้</translation>
    </message>
    <message>
        <source>The holder&apos;s robots could not be loaded. No shot was spent.</source>
        <translation>โหลดหุ่นของเจ้าของเข็มขัดไม่ได้ ไม่เสียสิทธิ์ท้าชิง</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>No shots left</source>
        <translation>สิทธิ์ท้าชิงหมด</translation>
    </message>
    <message>
        <source>Your three title shots are spent for today. Refill them with gems?</source>
        <translation>สิทธิ์ท้าชิงสามครั้งของวันนี้หมดแล้ว เติมด้วยเพชรไหม?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>เติม</translation>
    </message>
    <message>
        <source>Belt history</source>
        <translation>ประวัติเข็มขัด</translation>
    </message>
    <message>
        <source>No defends of this belt yet</source>
        <translation>เข็มขัดนี้ยังไม่เคยถูกป้องกัน</translation>
    </message>
    <message>
        <source>Belt defended!</source>
        <translation>ป้องกันเข็มขัดได้!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>รับรางวัล</translation>
    </message>
    <message>
        <source>Title rank up!</source>
        <translation>อันดับแชมป์ขึ้น!</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>ตอนนี้</translation>
    </message>
    <message>
        <source>Great!</source>
        <translation>เยี่ยม!</translation>
    </message>
</context>
<context>
    <name>UnlockedPartsScreen</name>
    <message>
        <source>Collection</source>
        <translation>คอลเลกชัน</translation>
    </message>
    <message>
        <source>Robot parts</source>
        <translation>ชิ้นส่วนหุ่น</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>อาวุธ</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>ลีกหลัก</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>ใต้ดิน</translation>
    </message>
</context>
<context>
    <name>clank</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>รับชิ้นส่วนหุ่น 5 ชิ้น</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>ลังธรรมดา</translation>
    </message>
    <message>
        <source>Get 8 Robot Parts</source>
        <translation>รับชิ้นส่วนหุ่น 8 ชิ้น</translation>
    </message>
    <message>
        <source>Super Crate</source>
        <translation>ซูเปอร์ลัง</translation>
    </message>
    <message>
        <source>Get 4 Power Tuned Robot Parts</source>
        <translation>รับชิ้นส่วนหุ่นจูนพลัง 4 ชิ้น</translation>
    </message>
    <message>
        <source>Legendary Crate</source>
        <translation>ลังตำนาน</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>รับชิ้นส่วนหุ่นใต้ดิน 5 ชิ้น</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>ลังใต้ดิน</translation>
    </message>
    <message>
        <source>Get 8 Underground Robot Parts</source>
        <translation>รับชิ้นส่วนหุ่นใต้ดิน 8 ชิ้น</translation>
    </message>
    <message>
        <source>Super Underground Crate</source>
        <translation>ซูเปอร์ลังใต้ดิน</translation>
    </message>
    <message>
        <source>Get 7 Underground Robot Parts</source>
        <translation>รับชิ้นส่วนหุ่นใต้ดิน 7 ชิ้น</translation>
    </message>
    <message>
        <source>Underground Legendary Crate</source>
        <translation>ลังตำนานใต้ดิน</translation>
    </message>
    <message>
        <source>Duel Master</source>
        <translation>เจ้าแห่งการดวล</translation>
    </message>
    <message>
        <source>Tag Team Champion</source>
        <translation>แชมป์แท็กทีม</translation>
    </message>
    <message>
        <source>Ultimate Warhulks</source>
        <translation>วอร์ฮัลก์สุดยอด</translation>
    </message>
    <message>
        <source>Practice target</source>
        <translation>เป้าซ้อม</translation>
    </message>
    <message>
        <source>Win 6 times to get promoted instantly!</source>
        <translation>ชนะ 6 ครั้งเพื่อเลื่อนระดับทันที!</translation>
    </message>
    <message>
        <source>Win 14 times to get promoted instantly!</source>
        <translation>ชนะ 14 ครั้งเพื่อเลื่อนระดับทันที!</translation>
    </message>
    <message>
        <source>Win 9 times to get promoted instantly!</source>
        <translation>ชนะ 9 ครั้งเพื่อเลื่อนระดับทันที!</translation>
    </message>
    <message>
        <source>Core Crate</source>
        <translation>ลังแกนกลาง</translation>
    </message>
    <message>
        <source>Weapon Crate</source>
        <translation>ลังอาวุธ</translation>
    </message>
    <message>
        <source>Chip Crate</source>
        <translation>ลังชิป</translation>
    </message>
    <message>
        <source>Tournament Crate</source>
        <translation>ลังทัวร์นาเมนต์</translation>
    </message>
    <message>
        <source>Super Giant Crate</source>
        <translation>ลังซูเปอร์ยักษ์</translation>
    </message>
    <message>
        <source>Giant Crate</source>
        <translation>ลังยักษ์</translation>
    </message>
    <message>
        <source>Underground Mini Crate</source>
        <translation>ลังจิ๋วใต้ดิน</translation>
    </message>
    <message>
        <source>Underground Super Giant Crate</source>
        <translation>ลังซูเปอร์ยักษ์ใต้ดิน</translation>
    </message>
    <message>
        <source>Underground Giant Crate</source>
        <translation>ลังยักษ์ใต้ดิน</translation>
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
        <translation>มือซ้าย</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>มือขวา</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>ไหล่ซ้าย</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>ไหล่ขวา</translation>
    </message>
    <message>
        <source>Chip 1</source>
        <translation>ชิป 1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>ชิป 2</translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation>ชิป 3</translation>
    </message>
    <message>
        <source>Brawler</source>
        <translation>นักบู๊</translation>
    </message>
    <message>
        <source>Melee weapons hit harder.</source>
        <translation>อาวุธระยะประชิดตีแรงขึ้น</translation>
    </message>
    <message>
        <source>Marksman</source>
        <translation>มือแม่น</translation>
    </message>
    <message>
        <source>Ranged weapons hit harder.</source>
        <translation>อาวุธระยะไกลตีแรงขึ้น</translation>
    </message>
    <message>
        <source>Hard Head</source>
        <translation>หัวแข็ง</translation>
    </message>
    <message>
        <source>Heads have more HP.</source>
        <translation>หัวมี HP มากขึ้น</translation>
    </message>
    <message>
        <source>Iron Heart</source>
        <translation>หัวใจเหล็ก</translation>
    </message>
    <message>
        <source>Cores have more HP.</source>
        <translation>แกนกลางมี HP มากขึ้น</translation>
    </message>
    <message>
        <source>Strong Arm</source>
        <translation>แขนแกร่ง</translation>
    </message>
    <message>
        <source>Arms have more HP.</source>
        <translation>แขนมี HP มากขึ้น</translation>
    </message>
    <message>
        <source>Firm Footing</source>
        <translation>ยืนหยัด</translation>
    </message>
    <message>
        <source>Legs have more HP.</source>
        <translation>ขามี HP มากขึ้น</translation>
    </message>
    <message>
        <source>Prize Money</source>
        <translation>เงินรางวัล</translation>
    </message>
    <message>
        <source>Earn extra coins whenever you gain some.</source>
        <translation>ได้เหรียญเพิ่มทุกครั้งที่ได้รับเหรียญ</translation>
    </message>
    <message>
        <source>Prospector</source>
        <translation>นักขุดเพชร</translation>
    </message>
    <message>
        <source>Earn extra gems whenever you gain some.</source>
        <translation>ได้เพชรเพิ่มทุกครั้งที่ได้รับเพชร</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>ช่างกล</translation>
    </message>
    <message>
        <source>Fusing gives parts more EXP.</source>
        <translation>การหลอมให้ EXP กับชิ้นส่วนมากขึ้น</translation>
    </message>
    <message>
        <source>Overcharge</source>
        <translation>โอเวอร์ชาร์จ</translation>
    </message>
    <message>
        <source>Cores supply more energy.</source>
        <translation>แกนกลางจ่ายพลังงานมากขึ้น</translation>
    </message>
    <message>
        <source>Lucky Find</source>
        <translation>โชคดีเจอของ</translation>
    </message>
    <message>
        <source>A better chance of winning a Super Crate.</source>
        <translation>มีโอกาสได้ซูเปอร์ลังมากขึ้น</translation>
    </message>
    <message>
        <source>Keen Eye</source>
        <translation>ตาไว</translation>
    </message>
    <message>
        <source>A chance that a part from a crate has an extra star.</source>
        <translation>มีโอกาสที่ชิ้นส่วนจากลังจะได้ดาวเพิ่ม</translation>
    </message>
    <message>
        <source>Crusher</source>
        <translation>นักบดขยี้</translation>
    </message>
    <message>
        <source>Blunt weapons hit harder.</source>
        <translation>อาวุธทื่อตีแรงขึ้น</translation>
    </message>
    <message>
        <source>Blademaster</source>
        <translation>เจ้าแห่งดาบ</translation>
    </message>
    <message>
        <source>Slashing weapons hit harder.</source>
        <translation>อาวุธฟันตีแรงขึ้น</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>นักหอก</translation>
    </message>
    <message>
        <source>Piercing weapons hit harder.</source>
        <translation>อาวุธแทงตีแรงขึ้น</translation>
    </message>
    <message>
        <source>Whirlwind</source>
        <translation>ลมหมุน</translation>
    </message>
    <message>
        <source>Spinners hit harder.</source>
        <translation>อาวุธหมุนตีแรงขึ้น</translation>
    </message>
    <message>
        <source>Rocketeer</source>
        <translation>นักจรวด</translation>
    </message>
    <message>
        <source>Missiles hit harder.</source>
        <translation>มิสไซล์ตีแรงขึ้น</translation>
    </message>
    <message>
        <source>Live Wire</source>
        <translation>สายไฟแรง</translation>
    </message>
    <message>
        <source>Energy weapons hit harder.</source>
        <translation>อาวุธพลังงานตีแรงขึ้น</translation>
    </message>
    <message>
        <source>The top tier: beat the champion here</source>
        <translation>ระดับสูงสุด: ล้มแชมป์ที่นี่</translation>
    </message>
    <message>
        <source>Reincarnate to climb again, one mastery level up</source>
        <translation>จุติใหม่เพื่อไต่อีกครั้ง พร้อมระดับเชี่ยวชาญเพิ่มขึ้นหนึ่ง</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>กำลังเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ออนไลน์</translation>
    </message>
    <message>
        <source>Joining a room</source>
        <translation>กำลังเข้าห้อง</translation>
    </message>
    <message>
        <source>In a room</source>
        <translation>อยู่ในห้อง</translation>
    </message>
    <message>
        <source>Leaving the room</source>
        <translation>กำลังออกจากห้อง</translation>
    </message>
    <message>
        <source>Going offline</source>
        <translation>กำลังตัดการเชื่อมต่อ</translation>
    </message>
</context>
<context>
    <name>clank::EmailKeyboardUpdate</name>
    <message>
        <source>E-mail</source>
        <translation>อีเมล</translation>
    </message>
</context>
<context>
    <name>clank::MailNameKeyboardUpdate</name>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
</context>
<context>
    <name>clank::PlayerRenameUI</name>
    <message>
        <source>Pilot name</source>
        <translation>ชื่อนักบิน</translation>
    </message>
</context>
<context>
    <name>clank::RobotRenameUI</name>
    <message>
        <source>Robot name</source>
        <translation>ชื่อหุ่น</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>No Tuning</source>
        <translation>ไม่มีการจูน</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>พลังงาน</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Knockback</source>
        <translation>แรงผลัก</translation>
    </message>
    <message>
        <source>Spinner Damage</source>
        <translation>ดาเมจอาวุธหมุน</translation>
    </message>
    <message>
        <source>Blunt Damage</source>
        <translation>ดาเมจทื่อ</translation>
    </message>
    <message>
        <source>Slash Damage</source>
        <translation>ดาเมจฟัน</translation>
    </message>
    <message>
        <source>Missile Damage</source>
        <translation>ดาเมจมิสไซล์</translation>
    </message>
    <message>
        <source>All Damage</source>
        <translation>ดาเมจทั้งหมด</translation>
    </message>
    <message>
        <source>Elemental Damage</source>
        <translation>ดาเมจธาตุ</translation>
    </message>
    <message>
        <source>Head HP</source>
        <translation>HP หัว</translation>
    </message>
    <message>
        <source>Core HP</source>
        <translation>HP แกนกลาง</translation>
    </message>
    <message>
        <source>Arm HP</source>
        <translation>HP แขน</translation>
    </message>
    <message>
        <source>Leg HP</source>
        <translation>HP ขา</translation>
    </message>
    <message>
        <source>Pierce Damage</source>
        <translation>ดาเมจแทง</translation>
    </message>
    <message>
        <source>Energy Damage</source>
        <translation>ดาเมจพลังงาน</translation>
    </message>
    <message>
        <source>Duel</source>
        <translation>ดวล</translation>
    </message>
    <message>
        <source>3 vs 3</source>
        <translation>3 ต่อ 3</translation>
    </message>
    <message>
        <source>Tag Team</source>
        <translation>แท็กทีม</translation>
    </message>
    <message>
        <source>Giant Robot</source>
        <translation>หุ่นยักษ์</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>ฟัน</translation>
    </message>
    <message>
        <source>Blunt</source>
        <translation>ทื่อ</translation>
    </message>
    <message>
        <source>Spinner</source>
        <translation>อาวุธหมุน</translation>
    </message>
    <message>
        <source>Pierce</source>
        <translation>แทง</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>ชิป</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>โล่</translation>
    </message>
</context>
</TS>
