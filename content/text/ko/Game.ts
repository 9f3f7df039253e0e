<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AccountChoice</name>
    <message>
        <source>Build a giant robot. Send it into the ring.</source>
        <translation>거대 로봇을 만들어 링에 올려라.</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>새 플레이어</translation>
    </message>
    <message>
        <source>I have an account code</source>
        <translation>계정 코드가 있어요</translation>
    </message>
</context>
<context>
    <name>AccountPrompts</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Your account code</source>
        <translation>내 계정 코드</translation>
    </message>
    <message>
        <source>Type it on another device to go on playing there. Keep it secret: whoever has it has your account.</source>
        <translation>다른 기기에서 이 코드를 입력하면 거기서 계속 플레이할 수 있어요. 절대 알려 주지 마세요. 코드를 가진 사람이 곧 계정 주인이에요.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Keep your progress</source>
        <translation>진행 상황 지키기</translation>
    </message>
    <message>
        <source>Get an account code, and your robots are safe even if this device is lost.</source>
        <translation>계정 코드를 받아 두면 기기를 잃어버려도 로봇은 안전해요.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Get a code</source>
        <translation>코드 받기</translation>
    </message>
    <message>
        <source>Cloud save</source>
        <translation>클라우드 저장</translation>
    </message>
    <message>
        <source>Your progress goes to the cloud with the next save. This secret code brings it back on any device.</source>
        <translation>다음 저장 때 진행 상황이 클라우드로 올라가요. 이 비밀 코드로 어느 기기에서든 되찾을 수 있어요.</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>게임 초기화</translation>
    </message>
    <message>
        <source>All your robots, parts, coins and gems will be lost, here and in the cloud. This cannot be undone.</source>
        <translation>로봇, 부품, 코인, 보석이 여기서도 클라우드에서도 모두 사라져요. 되돌릴 수 없어요.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Thank you, tester</source>
        <translation>고마워요, 테스터님</translation>
    </message>
    <message>
        <source>The test is over. Start the game afresh with 3,000 gems.</source>
        <translation>테스트가 끝났어요. 보석 3,000개와 함께 새로 시작하세요.</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>받기</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>계정 삭제</translation>
    </message>
    <message>
        <source>Your account and all its progress will be marked for deletion.</source>
        <translation>계정과 모든 진행 상황이 삭제 대기 상태가 돼요.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Do you want to keep it after all?</source>
        <translation>계정이 삭제 대기 중이에요. 그래도 계정을 유지할까요?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>유지하기</translation>
    </message>
    <message>
        <source>Your account is marked for deletion. Until it is gone you can take that back here.</source>
        <translation>계정이 삭제 대기 중이에요. 완전히 지워지기 전까지는 여기서 취소할 수 있어요.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>다시 오셨네요</translation>
    </message>
    <message>
        <source>Your account will not be deleted.</source>
        <translation>계정은 삭제되지 않아요.</translation>
    </message>
</context>
<context>
    <name>AchievementBanner</name>
    <message>
        <source>Achievement unlocked</source>
        <translation>업적 달성</translation>
    </message>
</context>
<context>
    <name>AchievementList</name>
    <message>
        <source>Achievements</source>
        <translation>업적</translation>
    </message>
</context>
<context>
    <name>AdStandIn</name>
    <message>
        <source>Rewarded ad</source>
        <translation>보상형 광고</translation>
    </message>
    <message>
        <source>Ad stand-in</source>
        <translation>광고 자리</translation>
    </message>
    <message>
        <source>No ad network is built into this game. This is a placeholder: nothing is shown to you from outside, and nothing is tracked.</source>
        <translation>이 게임에는 광고 네트워크가 없어요. 이건 자리만 채우는 화면이에요. 외부 콘텐츠도 안 보이고, 아무것도 추적하지 않아요.</translation>
    </message>
    <message>
        <source>The reward comes when the countdown ends.</source>
        <translation>카운트다운이 끝나면 보상이 들어와요.</translation>
    </message>
    <message>
        <source>The game goes on when the countdown ends.</source>
        <translation>카운트다운이 끝나면 게임이 이어져요.</translation>
    </message>
    <message>
        <source>Skip, no reward</source>
        <translation>건너뛰기(보상 없음)</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
</context>
<context>
    <name>AllPartInfoUI_Screen</name>
    <message>
        <source>Head</source>
        <translation>머리</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>코어</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>오른쪽 어깨</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>왼쪽 어깨</translation>
    </message>
    <message>
        <source>Chip 1</source>
        <translation>칩 1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>칩 2</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>팔</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>다리</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>오른손</translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation>왼손</translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation>칩 3</translation>
    </message>
</context>
<context>
    <name>BasePartDataStruct</name>
    <message>
        <source>No description available</source>
        <translation>설명 없음</translation>
    </message>
</context>
<context>
    <name>BodySlot</name>
    <message>
        <source>Drag here</source>
        <translation>여기로 끌기</translation>
    </message>
</context>
<context>
    <name>BossStatus</name>
    <message>
        <source>The Colossus</source>
        <translation>콜로서스</translation>
    </message>
</context>
<context>
    <name>BuildUpdateScreen</name>
    <message>
        <source>New version</source>
        <translation>새 버전</translation>
    </message>
    <message>
        <source>A newer version of the game is out.</source>
        <translation>새 버전이 나왔어요.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>문제가 생겼어요</translation>
    </message>
    <message>
        <source>Would you mail us a report? You can read it before you send it.</source>
        <translation>오류 보고서를 메일로 보내 줄래요? 보내기 전에 내용을 확인할 수 있어요.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Write the mail</source>
        <translation>메일 쓰기</translation>
    </message>
</context>
<context>
    <name>CPlayerData</name>
    <message>
        <source>Very Slow</source>
        <translation>매우 느림</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느림</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>매우 빠름</translation>
    </message>
</context>
<context>
    <name>ChampionshipDisplay</name>
    <message>
        <source>Wins</source>
        <translation>승리</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>매치</translation>
    </message>
    <message>
        <source>End</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Domination</source>
        <translation>완승</translation>
    </message>
</context>
<context>
    <name>ChampionshipScreen</name>
    <message>
        <source>Championship</source>
        <translation>챔피언십</translation>
    </message>
    <message>
        <source>This round</source>
        <translation>이번 라운드</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>순위</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>파일럿</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>승리</translation>
    </message>
    <message>
        <source>Your tier</source>
        <translation>내 티어</translation>
    </message>
    <message>
        <source>Next tier</source>
        <translation>다음 티어</translation>
    </message>
    <message>
        <source>Top tier</source>
        <translation>최상위 티어</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>라운드 종료까지</translation>
    </message>
    <message>
        <source>Round over! Open again to collect</source>
        <translation>라운드 종료! 다시 열어 보상 받기</translation>
    </message>
    <message>
        <source>Prizes of your tier</source>
        <translation>내 티어 상품</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1위</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>2위 - 3위</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>4위 - 10위</translation>
    </message>
    <message>
        <source>11th - 15th</source>
        <translation>11-15위</translation>
    </message>
    <message>
        <source>Tier map</source>
        <translation>티어 맵</translation>
    </message>
    <message>
        <source>Reincarnate</source>
        <translation>환생</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>싸우자!</translation>
    </message>
    <message>
        <source>Start again from tier 1 at a higher mastery level, with tougher rivals and bigger prizes.</source>
        <translation>더 높은 마스터리 레벨로 티어 1부터 다시 시작해요. 라이벌은 더 강하고, 상품은 더 커져요.</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>아직 안 돼요</translation>
    </message>
    <message>
        <source>Mastery level</source>
        <translation>마스터리 레벨</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>라운드 종료</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>내 순위</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>즉시 승급!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>받기</translation>
    </message>
</context>
<context>
    <name>CloudSyncResetScreen</name>
    <message>
        <source>Load cloud save</source>
        <translation>클라우드 저장 불러오기</translation>
    </message>
    <message>
        <source>Something missing? Restart the menu, or replace the progress on this device with your cloud save.</source>
        <translation>뭔가 빠졌나요? 메뉴를 다시 시작하거나, 이 기기의 진행 상황을 클라우드 저장으로 바꾸세요.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>클라우드 저장 불러오는 중</translation>
    </message>
</context>
<context>
    <name>ColorSliderScreen</name>
    <message>
        <source>Overall</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>머리</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>코어</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>팔</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>다리</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>주 색상</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>보조 색상</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>OK</source>
        <extracomment>OK</extracomment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Cancel</extracomment>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CrateBox</name>
    <message>
        <source>Tap to Open</source>
        <translation>터치해서 열기</translation>
    </message>
</context>
<context>
    <name>CrateBoxShopScreen</name>
    <message>
        <source>Buy a crate</source>
        <translation>상자 사기</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>언더그라운드 상자</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>일반 상자</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>언더그라운드 로봇 부품 5개</translation>
    </message>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>로봇 부품 5개</translation>
    </message>
</context>
<context>
    <name>CrateBoxUnlockScreen</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>로봇 부품 5개</translation>
    </message>
    <message>
        <source>Start unlocking</source>
        <translation>잠금 해제 시작</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>광고 보기</translation>
    </message>
    <message>
        <source>- 30 min</source>
        <translation>- 30분</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>지금 열기</translation>
    </message>
    <message>
        <source>Another crate is unlocking. Open this one now, or wait your turn.</source>
        <translation>다른 상자가 잠금 해제 중이에요. 이 상자를 바로 열거나 차례를 기다리세요.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>무료</translation>
    </message>
</context>
<context>
    <name>CrateRack</name>
    <message>
        <source>Instant open</source>
        <translation>즉시 열기</translation>
    </message>
    <message>
        <source>Win quick fights to earn crates</source>
        <translation>빠른 대전에서 이기고 상자를 얻으세요</translation>
    </message>
</context>
<context>
    <name>CrateSlot</name>
    <message>
        <source>Empty</source>
        <translation>빈 칸</translation>
    </message>
</context>
<context>
    <name>DevScreen</name>
    <message>
        <source>Links</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Fan group</source>
        <translation>팬 그룹</translation>
    </message>
    <message>
        <source>Chat with other pilots</source>
        <translation>다른 파일럿과 채팅하기</translation>
    </message>
    <message>
        <source>Another game of ours</source>
        <translation>우리가 만든 다른 게임</translation>
    </message>
    <message>
        <source>And one more</source>
        <translation>하나 더</translation>
    </message>
</context>
<context>
    <name>FightClubEntry</name>
    <message>
        <source>Fight club</source>
        <translation>파이트 클럽</translation>
    </message>
    <message>
        <source>Today: single duel</source>
        <translation>오늘: 1대1 결투</translation>
    </message>
    <message>
        <source>Today: three against three</source>
        <translation>오늘: 3대3</translation>
    </message>
    <message>
        <source>Today: tag team</source>
        <translation>오늘: 태그 팀</translation>
    </message>
    <message>
        <source>Today: giant robot</source>
        <translation>오늘: 거대 로봇</translation>
    </message>
    <message>
        <source>streak</source>
        <translation>연승</translation>
    </message>
</context>
<context>
    <name>FightClubPanel</name>
    <message>
        <source>Fight club</source>
        <translation>파이트 클럽</translation>
    </message>
    <message>
        <source>Not enough gold for a fight. Pay with gems instead?</source>
        <translation>골드가 부족해요. 보석으로 낼까요?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Pay with gems</source>
        <translation>보석으로 내기</translation>
    </message>
    <message>
        <source>or</source>
        <translation>또는</translation>
    </message>
    <message>
        <source>Your opponent steps into the ring</source>
        <translation>상대가 링에 오릅니다</translation>
    </message>
    <message>
        <source>The opponent&apos;s robots could not be fetched. Nothing was paid. Try again in a moment.</source>
        <translation>상대 로봇을 불러오지 못했어요. 결제되지 않았어요. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>FightClubScreen</name>
    <message>
        <source>Fight club</source>
        <translation>파이트 클럽</translation>
    </message>
    <message>
        <source>Today&apos;s fight</source>
        <translation>오늘의 대전</translation>
    </message>
    <message>
        <source>The kind of fight changes every day.</source>
        <translation>대전 방식은 매일 바뀌어요.</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>연승</translation>
    </message>
    <message>
        <source>Next win</source>
        <translation>다음 승리</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>3승마다 상자 하나</translation>
    </message>
    <message>
        <source>The longer your streak, the more a win pays. A loss ends it.</source>
        <translation>연승이 길수록 승리 보상이 커져요. 지면 끝나요.</translation>
    </message>
</context>
<context>
    <name>FightDisplay</name>
    <message>
        <source>Rival</source>
        <translation>라이벌</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>파트너</translation>
    </message>
    <message>
        <source>Tap to start</source>
        <translation>터치해서 시작</translation>
    </message>
    <message>
        <source>Tap a robot to send it in</source>
        <translation>로봇을 터치해서 투입하세요</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>스페이스</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>나가기</translation>
    </message>
</context>
<context>
    <name>FightInviteScreens</name>
    <message>
        <source>Fight invitation</source>
        <translation>대전 초대</translation>
    </message>
    <message>
        <source>challenges you to a fight!</source>
        <translation>님이 대전을 신청했어요!</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거절</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>싸우자!</translation>
    </message>
    <message>
        <source>Joining the fight...</source>
        <translation>대전 입장 중...</translation>
    </message>
    <message>
        <source>Fight ended</source>
        <translation>대전 종료</translation>
    </message>
    <message>
        <source>Your opponent left the fight.</source>
        <translation>상대가 대전을 떠났어요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Challenge sent</source>
        <translation>도전 신청 완료</translation>
    </message>
    <message>
        <source>Waiting for an answer...</source>
        <translation>응답 기다리는 중...</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>FriendRow</name>
    <message>
        <source>Request sent</source>
        <translation>요청 보냄</translation>
    </message>
</context>
<context>
    <name>FriendScreen</name>
    <message>
        <source>Friends</source>
        <translation>친구</translation>
    </message>
    <message>
        <source>No friends yet. Find a pilot by name, and send a friend request.</source>
        <translation>아직 친구가 없어요. 이름으로 파일럿을 찾아 친구 요청을 보내 보세요.</translation>
    </message>
    <message>
        <source>Find a pilot</source>
        <translation>파일럿 찾기</translation>
    </message>
    <message>
        <source>Type a name</source>
        <translation>이름 입력</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>찾는 중...</translation>
    </message>
    <message>
        <source>Nobody has that name.</source>
        <translation>그런 이름은 없어요.</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>요청 보내기</translation>
    </message>
    <message>
        <source>Request sent!</source>
        <translation>요청 보냄!</translation>
    </message>
    <message>
        <source>Friend request</source>
        <translation>친구 요청</translation>
    </message>
    <message>
        <source>wants to be your friend.</source>
        <translation>님이 친구가 되고 싶어 해요.</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거절</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Remove friend</source>
        <translation>친구 삭제</translation>
    </message>
    <message>
        <source>will no longer be your friend.</source>
        <translation>님과 더 이상 친구가 아니게 돼요.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Loading friends...</source>
        <translation>친구 불러오는 중...</translation>
    </message>
</context>
<context>
    <name>FriendSearchKeyboard</name>
    <message>
        <source>Pilot name</source>
        <translation>파일럿 이름</translation>
    </message>
</context>
<context>
    <name>GDPR_Screen</name>
    <message>
        <source>Your data</source>
        <translation>내 데이터</translation>
    </message>
    <message>
        <source>May the ads in this game use data about your device to suit you better? You get ads either way, and you can read how we handle data.</source>
        <translation>이 게임의 광고가 기기 데이터를 이용해 더 잘 맞는 광고를 보여 줘도 될까요? 어느 쪽이든 광고는 나오며, 데이터를 어떻게 다루는지 읽어 볼 수 있어요.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
</context>
<context>
    <name>GameServiceSheet</name>
    <message>
        <source>Game service</source>
        <translation>게임 서비스</translation>
    </message>
    <message>
        <source>Sign in to keep your achievements and take your progress to another device.</source>
        <translation>로그인하면 업적을 지키고 다른 기기로 진행 상황을 옮길 수 있어요.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>Garage</name>
    <message>
        <source>Missle</source>
        <extracomment>Missile</extracomment>
        <translation>미사일</translation>
    </message>
    <message>
        <source>EnergyWeapon</source>
        <extracomment>Energy Weapon</extracomment>
        <translation>에너지 무기</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Coins</extracomment>
        <translation>골드</translation>
    </message>
</context>
<context>
    <name>GarageScreen</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Needs a better head</source>
        <translation>더 좋은 머리 필요</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>차고</translation>
    </message>
    <message>
        <source>No spare parts of this kind.</source>
        <translation>이 종류의 여분 부품이 없어요.</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>코어</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>머리</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>팔</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>다리</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>무기</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>칩</translation>
    </message>
    <message>
        <source>Every robot starts with a core.</source>
        <translation>모든 로봇은 코어에서 시작해요.</translation>
    </message>
    <message>
        <source>Fit a core</source>
        <translation>코어 장착</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>도색</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>컬렉션</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message>
        <source>Test run</source>
        <translation>시운전</translation>
    </message>
    <message>
        <source>Needs a head</source>
        <translation>머리 필요</translation>
    </message>
    <message>
        <source>Quick fuse</source>
        <translation>빠른 합성</translation>
    </message>
    <message>
        <source>Drop here to fuse</source>
        <translation>여기에 놓아 합성</translation>
    </message>
    <message>
        <source>Quick sell</source>
        <translation>빠른 판매</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>공격력</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Salvage</source>
        <translation>분해</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to sell. Locked parts are safe.</source>
        <translation>아래에서 판매할 부품을 터치하세요. 잠긴 부품은 안전해요.</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>판매</translation>
    </message>
    <message>
        <source>Tap the parts below that you want to use up to level this one.</source>
        <translation>아래에서 이 부품의 레벨을 올리는 데 쓸 부품을 터치하세요.</translation>
    </message>
    <message>
        <source>Fuse</source>
        <translation>합성</translation>
    </message>
    <message>
        <source>Core needed</source>
        <translation>코어 필요</translation>
    </message>
    <message>
        <source>Fit a core first. Every other part is mounted on it.</source>
        <translation>먼저 코어를 장착하세요. 다른 부품은 모두 코어에 달려요.</translation>
    </message>
    <message>
        <source>Arms needed</source>
        <translation>팔 필요</translation>
    </message>
    <message>
        <source>Fit arms first. They carry the weapons.</source>
        <translation>먼저 팔을 장착하세요. 팔이 무기를 들어요.</translation>
    </message>
    <message>
        <source>Head needed</source>
        <translation>머리 필요</translation>
    </message>
    <message>
        <source>Fit a head first. It holds the chips.</source>
        <translation>먼저 머리를 장착하세요. 머리에 칩이 들어가요.</translation>
    </message>
    <message>
        <source>Wrong mount</source>
        <translation>장착 위치 오류</translation>
    </message>
    <message>
        <source>This weapon does not fit there.</source>
        <translation>이 무기는 거기에 맞지 않아요.</translation>
    </message>
    <message>
        <source>Not enough energy</source>
        <translation>에너지 부족</translation>
    </message>
    <message>
        <source>The core cannot power this part. Take something off, or fit a stronger core.</source>
        <translation>코어가 이 부품에 전력을 못 대요. 뭔가를 떼거나 더 강한 코어를 장착하세요.</translation>
    </message>
    <message>
        <source>Remove the core?</source>
        <translation>코어를 뗄까요?</translation>
    </message>
    <message>
        <source>Every part comes off the robot and goes back to your inventory.</source>
        <translation>모든 부품이 로봇에서 떨어져 인벤토리로 돌아가요.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Fuse your spares</source>
        <translation>여분 부품 합성</translation>
    </message>
    <message>
        <source>Tap a part, then drag a spare onto its panel to level it up. The spare is used up.</source>
        <translation>부품을 터치한 다음, 여분 부품을 그 칸으로 끌어 레벨을 올리세요. 여분 부품은 사라져요.</translation>
    </message>
    <message>
        <source>Not enough coins</source>
        <translation>코인 부족</translation>
    </message>
    <message>
        <source>You are short of coins for this fuse. Pay in gems instead?</source>
        <translation>합성할 코인이 모자라요. 보석으로 낼까요?</translation>
    </message>
</context>
<context>
    <name>GemPack</name>
    <message>
        <source>Buy</source>
        <translation>구매</translation>
    </message>
</context>
<context>
    <name>GlobalBoardScreen</name>
    <message>
        <source>Global ranking</source>
        <translation>글로벌 랭킹</translation>
    </message>
    <message>
        <source>Best of the season</source>
        <translation>이번 시즌 최강자</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>시즌 종료까지</translation>
    </message>
    <message>
        <source>Your points</source>
        <translation>내 점수</translation>
    </message>
    <message>
        <source>Beat players above you for more points</source>
        <translation>나보다 위에 있는 플레이어를 이기면 점수가 더 많아요</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>도전 중</translation>
    </message>
    <message>
        <source>A win pays</source>
        <translation>승리 보상</translation>
    </message>
    <message>
        <source>No robots</source>
        <translation>로봇 없음</translation>
    </message>
    <message>
        <source>This player&apos;s robots could not be loaded. Try another player.</source>
        <translation>이 플레이어의 로봇을 불러오지 못했어요. 다른 플레이어를 골라 보세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>시즌 종료</translation>
    </message>
    <message>
        <source>You finished</source>
        <translation>최종 성적</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>받기</translation>
    </message>
</context>
<context>
    <name>ItemGainedUIScreen</name>
    <message>
        <source>Tap to open</source>
        <translation>터치해서 열기</translation>
    </message>
    <message>
        <source>Tap to continue</source>
        <translation>터치해서 계속</translation>
    </message>
    <message>
        <source>Collect all</source>
        <translation>모두 받기</translation>
    </message>
    <message>
        <source>You got</source>
        <translation>획득!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>받기</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>보석</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>골드</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>LinkNotice</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Nothing here can write the mail. Write to this address:</source>
        <translation>여기서는 메일을 쓸 수 없어요. 이 주소로 보내 주세요:</translation>
    </message>
    <message>
        <source>Nothing here can open the page. Its address is:</source>
        <translation>여기서는 페이지를 열 수 없어요. 주소는 다음과 같아요:</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>%1th</source>
        <translation>%1위</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1위</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1위</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1위</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1위</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>코어 없음</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Drag here</source>
        <translation>여기로 끌기</translation>
    </message>
    <message>
        <source>Unlock: %1h</source>
        <translation>잠금 해제: %1시간</translation>
    </message>
    <message>
        <source>%1h %2m %3s</source>
        <translation>%1시간 %2분 %3초</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>잘못된 이메일 주소</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>받기</translation>
    </message>
    <message>
        <source>%1d %2h %3m %4s</source>
        <translation>%1일 %2:%3:%4</translation>
    </message>
    <message>
        <source>You are promoted to Tier %1</source>
        <translation>티어 %1 승급!</translation>
    </message>
    <message>
        <source>You didn&apos;t get promoted this time</source>
        <translation>이번에는 승급하지 못했어요</translation>
    </message>
    <message>
        <source>%1 Defeated</source>
        <translation>%1 격파</translation>
    </message>
    <message>
        <source>%1 DEFEND</source>
        <translation>%1 방어</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>%1위</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>내 팀</translation>
    </message>
    <message>
        <source>Player entered the room: %1</source>
        <translation>파일럿이 방에 들어왔습니다: %1</translation>
    </message>
</context>
<context>
    <name>MailingListScreen</name>
    <message>
        <source>Newsletter</source>
        <translation>뉴스레터</translation>
    </message>
    <message>
        <source>Sign up for news of the game, and get 500 gems once you have confirmed your address.</source>
        <translation>게임 소식을 구독하고, 주소를 인증하면 보석 500개를 받아요.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>구독하기</translation>
    </message>
    <message>
        <source>Thank you! Confirm the mail that we have sent you, and your gems will come.</source>
        <translation>고마워요! 보내 드린 메일에서 인증하면 보석이 들어와요.</translation>
    </message>
    <message>
        <source>How to claim</source>
        <translation>받는 방법</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Tier</source>
        <translation>티어</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>상점</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>메인 리그</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>언더그라운드</translation>
    </message>
    <message>
        <source>Back to the surface</source>
        <translation>지상으로 돌아가기</translation>
    </message>
    <message>
        <source>No rules down here</source>
        <translation>여기엔 규칙 따윈 없다</translation>
    </message>
    <message>
        <source>Pilot skills</source>
        <translation>파일럿 스킬</translation>
    </message>
    <message>
        <source>Spend your skill points</source>
        <translation>스킬 포인트 쓰기</translation>
    </message>
    <message>
        <source>Testing ground</source>
        <translation>테스트장</translation>
    </message>
    <message>
        <source>Try out your build</source>
        <translation>내 로봇 시험하기</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>차고</translation>
    </message>
    <message>
        <source>Build your robot</source>
        <translation>로봇 만들기</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>리그 등급</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>시즌 종료까지</translation>
    </message>
    <message>
        <source>League</source>
        <translation>리그</translation>
    </message>
    <message>
        <source>Fight for your rank</source>
        <translation>순위를 걸고 싸워라</translation>
    </message>
    <message>
        <source>Tag team</source>
        <translation>태그 팀</translation>
    </message>
    <message>
        <source>Two against two</source>
        <translation>2대2 대전</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>챔피언십</translation>
    </message>
    <message>
        <source>Climb the tiers</source>
        <translation>티어를 올라가라</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>보스전</translation>
    </message>
    <message>
        <source>A boss has called you out</source>
        <translation>보스가 도전장을 보냈다</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>토너먼트</translation>
    </message>
    <message>
        <source>How far can you get?</source>
        <translation>어디까지 갈 수 있을까?</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>싸우자!</translation>
    </message>
    <message>
        <source>A quick one-on-one</source>
        <translation>빠른 1대1 대전</translation>
    </message>
    <message>
        <source>Boss raid</source>
        <translation>보스 레이드</translation>
    </message>
    <message>
        <source>Three against a giant</source>
        <translation>셋이서 거인에 맞서라</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>Welcome, pilot</source>
        <translation>어서 와요, 파일럿</translation>
    </message>
    <message>
        <source>What name should the crowd chant?</source>
        <translation>관중이 외칠 이름은?</translation>
    </message>
    <message>
        <source>Tap the pen to type one, or go on and we will make one up.</source>
        <translation>펜을 탭해 이름을 입력하거나, 그냥 넘어가면 우리가 지어 줄게요.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>Joining room</source>
        <translation>방에 들어가는 중</translation>
    </message>
    <message>
        <source>JoinRoom</source>
        <translation>방에 들어가는 중</translation>
    </message>
    <message>
        <source>Room created</source>
        <translation>방을 만들었습니다</translation>
    </message>
    <message>
        <source>Room entered, waiting for the opponent</source>
        <translation>방에 들어왔습니다. 상대를 기다리는 중</translation>
    </message>
    <message>
        <source>Room entered, fetching the robot data</source>
        <translation>방에 들어왔습니다. 로봇 데이터를 가져오는 중</translation>
    </message>
    <message>
        <source>Player entered the room, fetching the robot data</source>
        <translation>파일럿이 들어왔습니다. 로봇 데이터를 가져오는 중</translation>
    </message>
    <message>
        <source>Cannot find user robot data, leaving room</source>
        <translation>로봇 데이터를 찾을 수 없어 방을 나갑니다</translation>
    </message>
    <message>
        <source>Robot data loaded successfully. Waiting opponent to get ready</source>
        <translation>로봇 데이터를 불러왔습니다. 상대가 준비하기를 기다리는 중</translation>
    </message>
</context>
<context>
    <name>NoAdNotice</name>
    <message>
        <source>No ad yet</source>
        <translation>아직 광고 없음</translation>
    </message>
    <message>
        <source>No ad is ready to show just now. Try again in a moment.</source>
        <translation>지금은 보여 줄 광고가 없어요. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>NoCoreScreen</name>
    <message>
        <source>No core equipped</source>
        <translation>코어 미장착</translation>
    </message>
    <message>
        <source>A robot needs a core to fight. Fit one in the garage, then add limbs and weapons.</source>
        <translation>로봇이 싸우려면 코어가 있어야 해요. 차고에서 코어를 장착한 다음 팔다리와 무기를 다세요.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>To the garage</source>
        <translation>차고로</translation>
    </message>
</context>
<context>
    <name>NoCrateSlotScreen</name>
    <message>
        <source>Crate rack full</source>
        <translation>상자 보관대 가득</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>보관대의 모든 칸에 상자가 있어요. 다음 상자를 걸고 싸우기 전에 하나를 여세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>NoInternetConnectionScreen</name>
    <message>
        <source>Disk full</source>
        <translation>저장 공간 부족</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>연결 없음</translation>
    </message>
    <message>
        <source>The disk is full, so the game cannot save. Free some space on it and try again.</source>
        <translation>저장 공간이 가득 차서 게임을 저장할 수 없어요. 공간을 비우고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Check your connection and try again.</source>
        <translation>서버에 연결할 수 없어요. 연결 상태를 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>NotEnoughGemScreen</name>
    <message>
        <source>Not enough gems</source>
        <translation>보석 부족</translation>
    </message>
    <message>
        <source>Watch a short ad for 10 free gems, or get more in the shop.</source>
        <translation>짧은 광고를 보고 보석 10개를 무료로 받거나, 상점에서 더 구하세요.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Watch ad: +10</source>
        <translation>광고 보기: +10</translation>
    </message>
    <message>
        <source>Get gems</source>
        <translation>보석 구하기</translation>
    </message>
    <message>
        <source>Gems received</source>
        <translation>보석 획득</translation>
    </message>
    <message>
        <source>Thank you for signing up to our newsletter!</source>
        <translation>뉴스레터를 구독해 줘서 고마워요!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>받기</translation>
    </message>
</context>
<context>
    <name>NotEnoughMoneyScreen</name>
    <message>
        <source>Not enough coins</source>
        <translation>코인 부족</translation>
    </message>
    <message>
        <source>Win fights and open crates to earn more coins.</source>
        <translation>대전에서 이기고 상자를 열어 코인을 더 모으세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>NotificationRow</name>
    <message>
        <source>Dismiss</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>NotificationViewer</name>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>알림 없음</translation>
    </message>
</context>
<context>
    <name>OfferScreens</name>
    <message>
        <source>Instant crates, half price</source>
        <translation>즉시 열기 상자, 반값</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, for good.</source>
        <translation>이기는 즉시 모든 상자를 열어요. 영구 적용!</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>구매</translation>
    </message>
    <message>
        <source>Gem deal</source>
        <translation>보석 특가</translation>
    </message>
    <message>
        <source>A pile of gems for less than ever.</source>
        <translation>그 어느 때보다 싼 보석 한 무더기.</translation>
    </message>
    <message>
        <source>Gems and a Legendary crate</source>
        <translation>보석과 레전더리 상자</translation>
    </message>
    <message>
        <source>Gems to spend and a Legendary crate to open at once.</source>
        <translation>쓸 보석과 바로 열 수 있는 레전더리 상자.</translation>
    </message>
    <message>
        <source>Starter bundle</source>
        <translation>스타터 패키지</translation>
    </message>
    <message>
        <source>Instant crates for good, and a Legendary crate to open now.</source>
        <translation>영구 즉시 열기와 지금 열 수 있는 레전더리 상자.</translation>
    </message>
    <message>
        <source>Mountain of gems</source>
        <translation>보석 산더미</translation>
    </message>
    <message>
        <source>Ten thousand gems and a Legendary crate, at a price you won&apos;t see again.</source>
        <translation>보석 1만 개와 레전더리 상자, 다시 없을 가격으로.</translation>
    </message>
    <message>
        <source>Try instant crates</source>
        <translation>즉시 열기 체험</translation>
    </message>
    <message>
        <source>Open every crate the moment you win it, free for one hour.</source>
        <translation>이기는 즉시 모든 상자를 열어요. 1시간 무료!</translation>
    </message>
    <message>
        <source>Try it free</source>
        <translation>무료 체험</translation>
    </message>
    <message>
        <source>A free Legendary crate</source>
        <translation>무료 레전더리 상자</translation>
    </message>
    <message>
        <source>Watch a short video and open a Legendary crate.</source>
        <translation>짧은 영상을 보고 레전더리 상자를 여세요.</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Need a hand?</source>
        <translation>도움이 필요해요?</translation>
    </message>
    <message>
        <source>Join our community chat and get help from other players and from us.</source>
        <translation>커뮤니티 채팅에 들어와서 다른 플레이어와 우리에게 도움을 받으세요.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참가</translation>
    </message>
</context>
<context>
    <name>OnlineArena</name>
    <message>
        <source>Ready</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>승리</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>패배</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>재대결</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>메뉴로</translation>
    </message>
</context>
<context>
    <name>PartInfoScreen</name>
    <message>
        <source>Neutral: it has no element.</source>
        <translation>무속성: 원소가 없어요.</translation>
    </message>
    <message>
        <source>Frost: its hits can chill an opponent and slow it down.</source>
        <translation>냉기: 명중하면 상대를 얼려 느리게 만들 수 있어요.</translation>
    </message>
    <message>
        <source>Burn: its hits can set an opponent alight for damage over time.</source>
        <translation>화염: 명중하면 상대를 불태워 지속 피해를 줄 수 있어요.</translation>
    </message>
    <message>
        <source>Shock: its hits can stun an opponent for a moment.</source>
        <translation>전격: 명중하면 상대를 잠시 기절시킬 수 있어요.</translation>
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
        <translation>공격력</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>실드</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Chip slots</source>
        <translation>칩 슬롯</translation>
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
        <translation>빈 칸</translation>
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
        <translation>부품 해금!</translation>
    </message>
    <message>
        <source>You can now find it in crates.</source>
        <translation>이제 상자에서 얻을 수 있어요.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>PastResultScreen</name>
    <message>
        <source>Past seasons</source>
        <translation>지난 시즌</translation>
    </message>
    <message>
        <source>Drag sideways for other years</source>
        <translation>옆으로 끌어서 다른 연도 보기</translation>
    </message>
</context>
<context>
    <name>PastResultYear</name>
    <message>
        <source>January</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12월</translation>
    </message>
</context>
<context>
    <name>PermissionPrompt</name>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Clankfray would like to send you notifications: reminders when a crate is ready or a reward waits.</source>
        <translation>Clankfray에서 알림을 보내려고 해요. 상자가 준비되거나 보상이 기다릴 때 알려 드려요.</translation>
    </message>
    <message>
        <source>Don&apos;t allow</source>
        <translation>허용 안 함</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
</context>
<context>
    <name>PilotSkillScreen</name>
    <message>
        <source>Pilot skills</source>
        <translation>파일럿 스킬</translation>
    </message>
    <message>
        <source>Unlocks at mastery 5</source>
        <translation>마스터리 5에 해금</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>스킬 포인트</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>비용</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>최고 레벨</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>강화</translation>
    </message>
    <message>
        <source>Reset skills</source>
        <translation>스킬 초기화</translation>
    </message>
    <message>
        <source>Take back every skill point you have spent?</source>
        <translation>쓴 스킬 포인트를 모두 돌려받을까요?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>PlayerRenameUI</name>
    <message>
        <source>No name yet</source>
        <translation>이름 없음</translation>
    </message>
</context>
<context>
    <name>QuickFightEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>승리</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>패배</translation>
    </message>
    <message>
        <source>Every third win brings a crate</source>
        <translation>3승마다 상자 하나</translation>
    </message>
    <message>
        <source>Win streak</source>
        <translation>연승</translation>
    </message>
    <message>
        <source>Your win streak is over</source>
        <translation>연승이 끝났어요</translation>
    </message>
    <message>
        <source>New crate!</source>
        <translation>새 상자!</translation>
    </message>
    <message>
        <source>Fight again</source>
        <translation>다시 싸우기</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>메인 메뉴</translation>
    </message>
    <message>
        <source>Not enough gold for another fight</source>
        <translation>다음 대전을 할 골드가 부족해요</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Crate rack full</source>
        <translation>상자 보관대 가득</translation>
    </message>
    <message>
        <source>Every slot of your rack holds a crate. Open one before you fight for the next.</source>
        <translation>보관대의 모든 칸에 상자가 있어요. 다음 상자를 걸고 싸우기 전에 하나를 여세요.</translation>
    </message>
</context>
<context>
    <name>QuitScreen</name>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Leave the game? Your progress is saved.</source>
        <translation>게임을 나갈까요? 진행 상황은 저장돼요.</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>계속하기</translation>
    </message>
    <message>
        <source>Loading your cloud save</source>
        <translation>클라우드 저장 불러오는 중</translation>
    </message>
</context>
<context>
    <name>RankingRow</name>
    <message>
        <source>Fight</source>
        <translation>전투</translation>
    </message>
</context>
<context>
    <name>RateScreen</name>
    <message>
        <source>Rate the game</source>
        <translation>게임 평가</translation>
    </message>
    <message>
        <source>Are you enjoying the fights?</source>
        <translation>대전이 재미있나요?</translation>
    </message>
    <message>
        <source>Not really</source>
        <translation>별로예요</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>네!</translation>
    </message>
    <message>
        <source>Then tell the world! Rate us in the store and get gems as thanks.</source>
        <translation>그럼 세상에 알려 주세요! 스토어에서 평가하면 감사의 보석을 드려요.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>평가하기</translation>
    </message>
    <message>
        <source>Sorry to hear that. Tell us what we could do better, and we will read every word.</source>
        <translation>아쉽네요. 무엇을 더 잘할 수 있을지 알려 주세요. 한 마디도 빠짐없이 읽을게요.</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>의견 보내기</translation>
    </message>
</context>
<context>
    <name>RecordAudioScreen</name>
    <message>
        <source>Voice clip</source>
        <translation>음성 클립</translation>
    </message>
    <message>
        <source>Your voice clip is ready.</source>
        <translation>음성 클립이 준비됐어요.</translation>
    </message>
    <message>
        <source>You have no voice clip yet.</source>
        <translation>아직 음성 클립이 없어요.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>준비하세요...</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음 중</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Recording finished</source>
        <translation>녹음 완료</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>듣기</translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Victory</source>
        <translation>승리</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>패배</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>RobotRenameUI</name>
    <message>
        <source>Name your robot</source>
        <translation>로봇 이름 짓기</translation>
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
        <translation>공격력</translation>
    </message>
    <message>
        <source>Energy left</source>
        <translation>남은 에너지</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>무게</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
</context>
<context>
    <name>SelectionPanel</name>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>모두 해제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SeriesEndScreen</name>
    <message>
        <source>Series over</source>
        <translation>시리즈 종료</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>승리</translation>
    </message>
    <message>
        <source>Streak bonus</source>
        <translation>연승 보너스</translation>
    </message>
    <message>
        <source>Round total</source>
        <translation>라운드 합계</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>받기</translation>
    </message>
    <message>
        <source>Instant promotion!</source>
        <translation>즉시 승급!</translation>
    </message>
    <message>
        <source>You beat every rival of the round. Collect your promotion in the championship.</source>
        <translation>이번 라운드의 라이벌을 모두 이겼어요. 챔피언십에서 승급을 받으세요.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>ServerTextScreen</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>Setting_UI</name>
    <message>
        <source>Show account code</source>
        <translation>계정 코드 보기</translation>
    </message>
    <message>
        <source>Get an account code</source>
        <translation>계정 코드 받기</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Sound and look</source>
        <translation>사운드와 화면</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>효과음</translation>
    </message>
    <message>
        <source>Bright lights</source>
        <translation>밝은 조명</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Fights</source>
        <translation>대전</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Your robot walks and attacks by itself. You boost.</source>
        <translation>로봇이 알아서 걷고 공격해요. 부스트는 직접.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>You move it, and you choose when to attack.</source>
        <translation>직접 움직이고, 공격할 때를 정해요.</translation>
    </message>
    <message>
        <source>Auto fight</source>
        <translation>자동 전투</translation>
    </message>
    <message>
        <source>It even boosts by itself.</source>
        <translation>부스트까지 알아서 해요.</translation>
    </message>
    <message>
        <source>Show the fight display</source>
        <translation>전투 정보 표시</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Save to the cloud</source>
        <translation>클라우드에 저장</translation>
    </message>
    <message>
        <source>Load cloud save</source>
        <translation>클라우드 저장 불러오기</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Restore purchases</source>
        <translation>구매 복원</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>게임 초기화</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>계정 삭제</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Secret part</source>
        <translation>비밀 부품</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>구매</translation>
    </message>
    <message>
        <source>Licensed robot: 9 parts and 100,000 coins</source>
        <translation>라이선스 로봇: 부품 9개와 코인 100,000개</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>상점</translation>
    </message>
    <message>
        <source>Black market</source>
        <translation>암시장</translation>
    </message>
    <message>
        <source>Special offer</source>
        <translation>특별 할인</translation>
    </message>
    <message>
        <source>Crates</source>
        <translation>상자</translation>
    </message>
    <message>
        <source>Free crate</source>
        <translation>무료 상자</translation>
    </message>
    <message>
        <source>A gift from the workshop</source>
        <translation>작업장에서 보낸 선물</translation>
    </message>
    <message>
        <source>Watch an ad to make it a Super crate</source>
        <translation>광고를 보면 슈퍼 상자로 업그레이드</translation>
    </message>
    <message>
        <source>Giant crate</source>
        <translation>거대 상자</translation>
    </message>
    <message>
        <source>Many parts at once</source>
        <translation>한 번에 많은 부품</translation>
    </message>
    <message>
        <source>Super giant crate</source>
        <translation>슈퍼 거대 상자</translation>
    </message>
    <message>
        <source>Many better parts</source>
        <translation>더 좋은 부품 잔뜩</translation>
    </message>
    <message>
        <source>Weapon crate</source>
        <translation>무기 상자</translation>
    </message>
    <message>
        <source>Weapons only</source>
        <translation>무기만</translation>
    </message>
    <message>
        <source>Chip crate</source>
        <translation>칩 상자</translation>
    </message>
    <message>
        <source>Chips only</source>
        <translation>칩만</translation>
    </message>
    <message>
        <source>Coins and powers</source>
        <translation>코인과 파워</translation>
    </message>
    <message>
        <source>A million coins</source>
        <translation>코인 100만 개</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>즉시 열기 상자</translation>
    </message>
    <message>
        <source>Every crate opens at once, for good</source>
        <translation>모든 상자를 바로 열기, 영구 적용</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>광고 제거</translation>
    </message>
    <message>
        <source>For good</source>
        <translation>영구 적용</translation>
    </message>
    <message>
        <source>Licensed robots</source>
        <translation>라이선스 로봇</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>보석</translation>
    </message>
    <message>
        <source>Many underground parts</source>
        <translation>언더그라운드 부품 잔뜩</translation>
    </message>
    <message>
        <source>Many better underground parts</source>
        <translation>더 좋은 언더그라운드 부품 잔뜩</translation>
    </message>
    <message>
        <source>Secret vendor</source>
        <translation>비밀 상인</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>파워</translation>
    </message>
    <message>
        <source>A giant crate full of parts, opened at once.</source>
        <translation>부품이 가득한 거대 상자, 바로 개봉.</translation>
    </message>
    <message>
        <source>A super giant crate full of better parts, opened at once.</source>
        <translation>더 좋은 부품이 가득한 슈퍼 거대 상자, 바로 개봉.</translation>
    </message>
    <message>
        <source>A crate of weapons, opened at once.</source>
        <translation>무기가 든 상자, 바로 개봉.</translation>
    </message>
    <message>
        <source>A crate of chips, opened at once.</source>
        <translation>칩이 든 상자, 바로 개봉.</translation>
    </message>
    <message>
        <source>Every crate you win opens at once, for good. No more waiting.</source>
        <translation>이긴 상자는 모두 바로 열려요. 영구 적용, 이제 기다림은 끝!</translation>
    </message>
    <message>
        <source>1,000,000 coins for your purse.</source>
        <translation>지갑에 코인 1,000,000개.</translation>
    </message>
    <message>
        <source>No more ads between fights, for good.</source>
        <translation>대전 사이 광고가 영원히 사라져요.</translation>
    </message>
    <message>
        <source>A giant crate of underground parts, opened at once.</source>
        <translation>언더그라운드 부품이 든 거대 상자, 바로 개봉.</translation>
    </message>
    <message>
        <source>A super giant crate of better underground parts, opened at once.</source>
        <translation>더 좋은 언더그라운드 부품이 든 슈퍼 거대 상자, 바로 개봉.</translation>
    </message>
    <message>
        <source>New parts come when the clock runs out.</source>
        <translation>시간이 다 되면 새 부품이 들어와요.</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>A licensed robot of the underground: all 9 of its parts, and 100,000 coins.</source>
        <translation>언더그라운드 라이선스 로봇: 부품 9개 전부와 코인 100,000개.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Watch an ad and the free crate becomes a Super crate.</source>
        <translation>광고를 보면 무료 상자가 슈퍼 상자로 바뀌어요.</translation>
    </message>
    <message>
        <source>Take the normal crate</source>
        <translation>일반 상자 받기</translation>
    </message>
    <message>
        <source>Watch an ad</source>
        <translation>광고 보기</translation>
    </message>
    <message>
        <source>Every crate now opens at once.</source>
        <translation>이제 모든 상자가 바로 열려요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Your free trial of instant crates is over. Keep them for good?</source>
        <translation>즉시 열기 무료 체험이 끝났어요. 영구적으로 쓸까요?</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>괜찮아요</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>계속 쓰기</translation>
    </message>
</context>
<context>
    <name>ShopConfirm</name>
    <message>
        <source>Buy</source>
        <translation>구매</translation>
    </message>
</context>
<context>
    <name>Shop_UI</name>
    <message>
        <source>Bought</source>
        <translation>구매 완료</translation>
    </message>
</context>
<context>
    <name>SkillButton</name>
    <message>
        <source>Mastery %1</source>
        <translation>마스터리 %1</translation>
    </message>
</context>
<context>
    <name>StartPlayerNameScreen</name>
    <message>
        <source>That is not an account code. It has six groups of four characters.</source>
        <translation>계정 코드가 아니에요. 코드는 4글자씩 6묶음이에요.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Try again in a moment.</source>
        <translation>서버에 연결할 수 없어요. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No account has that code.</source>
        <translation>그 코드의 계정이 없어요.</translation>
    </message>
    <message>
        <source>Account code</source>
        <translation>계정 코드</translation>
    </message>
</context>
<context>
    <name>StoreSheet</name>
    <message>
        <source>Simulated store: no money is charged</source>
        <translation>모의 스토어: 실제로 결제되지 않아요</translation>
    </message>
    <message>
        <source>Try: payment declined</source>
        <translation>테스트: 결제 거절</translation>
    </message>
    <message>
        <source>Try: waits for approval</source>
        <translation>테스트: 승인 대기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>구매</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>Story</name>
    <message>
        <source>Before_Boss0_D0</source>
        <extracomment>Heads up, pilot. A ronin has been cutting through the lower tiers, and he just asked for you by name.</extracomment>
        <translation>조심해, 파일럿. 로닌 하나가 하위 티어를 휩쓸고 다니는데, 방금 네 이름을 콕 집어 불렀어.</translation>
    </message>
    <message>
        <source>Before_Boss0_D1</source>
        <extracomment>They call me Old Sable. Your robot has a good stance. Let us see whether it has a spine.</extracomment>
        <translation>다들 나를 Old Sable이라 부르지. 네 로봇, 자세는 좋군. 근성도 있는지 보자.</translation>
    </message>
    <message>
        <source>After_Boss0_D0</source>
        <extracomment>Ronin challenges you!</extracomment>
        <translation>Ronin의 도전!</translation>
    </message>
    <message>
        <source>After_Boss0_D1</source>
        <extracomment>Hm. You parried my third cut. Nobody parries my third cut.</extracomment>
        <translation>흠. 내 세 번째 베기를 막아 내다니. 아무도 못 막았던 베기를.</translation>
    </message>
    <message>
        <source>After_Boss0_D2</source>
        <extracomment>Told you the new shoulder joints would hold!</extracomment>
        <translation>거봐, 새 어깨 관절 버틴다고 했잖아!</translation>
    </message>
    <message>
        <source>After_Boss0_D3</source>
        <extracomment>Do not grin, mechanic. Your pilot won with the arms, not with the head.</extracomment>
        <translation>웃지 마라, 정비공. 네 파일럿은 머리가 아니라 팔로 이긴 거다.</translation>
    </message>
    <message>
        <source>After_Boss0_D4</source>
        <extracomment>A win is a win, old man.</extracomment>
        <translation>이긴 건 이긴 거예요, 영감님.</translation>
    </message>
    <message>
        <source>After_Boss0_D5</source>
        <extracomment>Then take my frame as the prize. Head, core, arms and legs: they have never lost twice.</extracomment>
        <translation>그럼 내 프레임을 상으로 가져가라. 머리, 코어, 팔, 다리. 두 번 진 적 없는 몸이다.</translation>
    </message>
    <message>
        <source>After_Boss0_D6</source>
        <extracomment>Bumblebee is waiting further up the ladder. She stings first and asks later.</extracomment>
        <translation>사다리 위쪽엔 Bumblebee가 기다리고 있다. 먼저 쏘고 나중에 묻는 녀석이지.</translation>
    </message>
    <message>
        <source>After_Boss0_D7</source>
        <extracomment>Ronin parts in our garage. Go on, bolt them on and feel the difference.</extracomment>
        <translation>우리 차고에 Ronin 부품이 들어왔어. 어서 달고 차이를 느껴 봐.</translation>
    </message>
    <message>
        <source>Before_Boss1_D0</source>
        <extracomment>Something is buzzing on the radio. That is Queenie Volt, and she is not happy you passed Old Sable.</extracomment>
        <translation>무전에서 윙윙 소리가 나. Queenie Volt야. 네가 Old Sable을 넘어서 단단히 화났어.</translation>
    </message>
    <message>
        <source>Before_Boss1_D1</source>
        <extracomment>Sweetie, my hive has drilled through champions twice your size. Stand still and it stops hurting sooner.</extracomment>
        <translation>자기야, 내 벌떼는 너보다 두 배 큰 챔피언도 뚫어 버렸어. 가만있으면 덜 아플 거야.</translation>
    </message>
    <message>
        <source>After_Boss1_D0</source>
        <extracomment>Bumblebee challenges you!</extracomment>
        <translation>Bumblebee의 도전!</translation>
    </message>
    <message>
        <source>After_Boss1_D1</source>
        <extracomment>You dodged the drills. Nobody dodges the drills.</extracomment>
        <translation>드릴을 피했어? 아무도 못 피하는 드릴을?</translation>
    </message>
    <message>
        <source>After_Boss1_D2</source>
        <extracomment>We practised that boost about four hundred times.</extracomment>
        <translation>그 부스트, 한 사백 번은 연습했거든.</translation>
    </message>
    <message>
        <source>After_Boss1_D3</source>
        <extracomment>It shows. Fine, you earned the hive. Take my Bumblebee frame, it is light and it is quick.</extracomment>
        <translation>티가 나네. 좋아, 벌집은 네 거야. 내 Bumblebee 프레임 가져가. 가볍고 빠르지.</translation>
    </message>
    <message>
        <source>After_Boss1_D4</source>
        <extracomment>Light frame, big heart. I like it.</extracomment>
        <translation>가벼운 프레임, 뜨거운 심장. 마음에 들어.</translation>
    </message>
    <message>
        <source>After_Boss1_D5</source>
        <extracomment>Watch the water further up. Captain Brine keeps a cold arena and a colder temper.</extracomment>
        <translation>위쪽에선 물 조심해. Captain Brine은 아레나도 차갑고 성질은 더 차갑거든.</translation>
    </message>
    <message>
        <source>After_Boss1_D6</source>
        <extracomment>Ice weapons. Great. I will dig out the de-icer.</extracomment>
        <translation>얼음 무기라. 좋네. 제빙기 꺼내 둘게.</translation>
    </message>
    <message>
        <source>After_Boss1_D7</source>
        <extracomment>Bring a coat, pilot. Buzz buzz.</extracomment>
        <translation>외투 챙겨, 파일럿. 윙윙.</translation>
    </message>
    <message>
        <source>Before_Boss2_D0</source>
        <extracomment>The arena is freezing over. Captain Brine has tracked us down.</extracomment>
        <translation>아레나가 얼어붙고 있어. Captain Brine이 우릴 찾아냈어.</translation>
    </message>
    <message>
        <source>Before_Boss2_D1</source>
        <extracomment>Ahoy, little tin. The deep swallows bigger boats than yours. Come and drown.</extracomment>
        <translation>어이, 깡통 꼬맹이. 심해는 네 배보다 큰 배도 삼켰다. 와서 가라앉아라.</translation>
    </message>
    <message>
        <source>After_Boss2_D0</source>
        <extracomment>Orca challenges you!</extracomment>
        <translation>Orca의 도전!</translation>
    </message>
    <message>
        <source>After_Boss2_D1</source>
        <extracomment>By the tides... my hull is cracked. Well fought, pilot.</extracomment>
        <translation>파도에 맹세코... 선체에 금이 갔군. 잘 싸웠다, 파일럿.</translation>
    </message>
    <message>
        <source>After_Boss2_D2</source>
        <extracomment>Never doubted it. Well, I doubted it a little.</extracomment>
        <translation>질 리가 없었지. 음, 솔직히 좀 불안했어.</translation>
    </message>
    <message>
        <source>After_Boss2_D3</source>
        <extracomment>Forty years I sailed the arenas. Few have sent me back to port.</extracomment>
        <translation>사십 년을 아레나에서 항해했지. 날 항구로 돌려보낸 자는 몇 없다.</translation>
    </message>
    <message>
        <source>After_Boss2_D4</source>
        <extracomment>So, about that frame of yours...</extracomment>
        <translation>그래서, 그 프레임 말인데요...</translation>
    </message>
    <message>
        <source>After_Boss2_D5</source>
        <extracomment>A deal is a deal. The Orca frame is yours: heavy plates, steady legs.</extracomment>
        <translation>약속은 약속이지. Orca 프레임은 네 거다. 두꺼운 장갑, 든든한 다리.</translation>
    </message>
    <message>
        <source>After_Boss2_D6</source>
        <extracomment>But hear me. Above the clouds flies Sunniva Ash, and her robot breathes fire.</extracomment>
        <translation>하지만 들어라. 구름 위엔 Sunniva Ash가 날고, 그 로봇은 불을 뿜는다.</translation>
    </message>
    <message>
        <source>After_Boss2_D7</source>
        <extracomment>Fire, ice, what next? Lightning?</extracomment>
        <translation>불, 얼음, 다음은 뭐야? 번개?</translation>
    </message>
    <message>
        <source>After_Boss2_D8</source>
        <extracomment>Aye, that too. Doctor Hush waits beyond her.</extracomment>
        <translation>그래, 그것도 있지. 그 너머엔 Doctor Hush가 기다린다.</translation>
    </message>
    <message>
        <source>After_Boss2_D9</source>
        <extracomment>Right. One boss at a time. Back to the garage, pilot.</extracomment>
        <translation>좋아. 보스는 하나씩. 차고로 돌아가자, 파일럿.</translation>
    </message>
    <message>
        <source>Before_Boss3_D0</source>
        <extracomment>Look at the sky. That streak of fire is Sunniva Ash on her way down.</extracomment>
        <translation>하늘을 봐. 저 불줄기가 내려오는 Sunniva Ash야.</translation>
    </message>
    <message>
        <source>Before_Boss3_D1</source>
        <extracomment>I have watched you climb, pilot. Now watch me burn the ladder behind you.</extracomment>
        <translation>네가 올라오는 걸 지켜봤어, 파일럿. 이제 네 뒤의 사다리를 태워 버리는 걸 지켜봐.</translation>
    </message>
    <message>
        <source>After_Boss3_D0</source>
        <extracomment>Garuda challenges you!</extracomment>
        <translation>Garuda의 도전!</translation>
    </message>
    <message>
        <source>After_Boss3_D1</source>
        <extracomment>The flames... went out. How?</extracomment>
        <translation>불꽃이... 꺼졌어. 어떻게?</translation>
    </message>
    <message>
        <source>After_Boss3_D2</source>
        <extracomment>You overheated, mostly. We just kept moving.</extracomment>
        <translation>거의 네가 알아서 과열됐지. 우린 그냥 계속 움직였을 뿐이고.</translation>
    </message>
    <message>
        <source>After_Boss3_D3</source>
        <extracomment>Clever. Cold feet and a hot head. That is how you beat a Garuda.</extracomment>
        <translation>영리하네. 차가운 발, 뜨거운 머리. 그게 Garuda를 이기는 법이야.</translation>
    </message>
    <message>
        <source>After_Boss3_D4</source>
        <extracomment>So that is what the wings were called.</extracomment>
        <translation>아, 그 날개 이름이 그거였구나.</translation>
    </message>
    <message>
        <source>After_Boss3_D5</source>
        <extracomment>They are yours now. Take the Garuda frame and keep it flying.</extracomment>
        <translation>이제 네 거야. Garuda 프레임 가져가서 계속 날게 해 줘.</translation>
    </message>
    <message>
        <source>After_Boss3_D6</source>
        <extracomment>Careful with those feathers in the garage, they are sharp.</extracomment>
        <translation>차고에서 그 깃털 조심해. 날카로워.</translation>
    </message>
    <message>
        <source>After_Boss3_D7</source>
        <extracomment>One more boss stands before the champion. Doctor Hush.</extracomment>
        <translation>챔피언 앞에 보스가 하나 더 있어. Doctor Hush.</translation>
    </message>
    <message>
        <source>After_Boss3_D8</source>
        <extracomment>Never met anyone who fought him and could tell about it.</extracomment>
        <translation>그자랑 싸우고 얘기해 줄 수 있었던 사람은 못 봤어.</translation>
    </message>
    <message>
        <source>After_Boss3_D9</source>
        <extracomment>He listens. He learns your moves before you make them.</extracomment>
        <translation>그는 듣지. 네가 움직이기 전에 네 수를 배워.</translation>
    </message>
    <message>
        <source>After_Boss3_D10</source>
        <extracomment>Then we will make moves we have never made before.</extracomment>
        <translation>그럼 한 번도 안 해 본 수를 쓰면 되지.</translation>
    </message>
    <message>
        <source>After_Boss3_D11</source>
        <extracomment>Good luck, pilot. Truly.</extracomment>
        <translation>행운을 빌어, 파일럿. 진심으로.</translation>
    </message>
    <message>
        <source>Before_Boss4_D0</source>
        <extracomment>The lights are flickering. That is Doctor Hush. He drains the arena&apos;s power before a fight.</extracomment>
        <translation>조명이 깜빡여. Doctor Hush야. 대전 전에 아레나의 전력을 빨아들이거든.</translation>
    </message>
    <message>
        <source>Before_Boss4_D1</source>
        <extracomment>Shh. Listen. That rattle is your robot&apos;s heart. I will stop it.</extracomment>
        <translation>쉿. 들어 봐. 그 덜컹거림이 네 로봇의 심장이다. 내가 멈춰 주지.</translation>
    </message>
    <message>
        <source>After_Boss4_D0</source>
        <extracomment>Viper challenges you!</extracomment>
        <translation>Viper의 도전!</translation>
    </message>
    <message>
        <source>After_Boss4_D1</source>
        <extracomment>Impossible. My numbers... did not add up.</extracomment>
        <translation>말도 안 돼. 내 계산이... 맞지 않았어.</translation>
    </message>
    <message>
        <source>After_Boss4_D2</source>
        <extracomment>Our pilot does not do numbers. Our pilot does punches.</extracomment>
        <translation>우리 파일럿은 계산 안 해. 그냥 때리지.</translation>
    </message>
    <message>
        <source>After_Boss4_D3</source>
        <extracomment>Take the Viper frame, then. It coils, it strikes, it never tires.</extracomment>
        <translation>그럼 Viper 프레임을 가져가라. 감기고, 물고, 지치지 않는다.</translation>
    </message>
    <message>
        <source>After_Boss4_D4</source>
        <extracomment>Next stop: the top of the ladder. The champion is waiting.</extracomment>
        <translation>다음 정거장: 사다리 꼭대기. 챔피언이 기다려.</translation>
    </message>
    <message>
        <source>Before_Boss5_D0</source>
        <extracomment>This is it, pilot. The last tier. The Regent has ruled this arena longer than I have fixed robots.</extracomment>
        <translation>드디어야, 파일럿. 마지막 티어. The Regent는 내가 로봇을 고쳐 온 세월보다 오래 이 아레나를 다스렸어.</translation>
    </message>
    <message>
        <source>Before_Boss5_D1</source>
        <extracomment>So, the one who beat my five guards. You are brave, or you cannot count.</extracomment>
        <translation>그래, 내 다섯 수호자를 쓰러뜨린 게 너로군. 용감하거나, 숫자를 못 세거나.</translation>
    </message>
    <message>
        <source>Before_Boss5_D2</source>
        <extracomment>We can count. Five down, one to go.</extracomment>
        <translation>셀 줄 알아. 다섯 끝, 하나 남았지.</translation>
    </message>
    <message>
        <source>Before_Boss5_D3</source>
        <extracomment>My Bronze Oath has never knelt. It will not start for a garage crew.</extracomment>
        <translation>내 Bronze Oath는 한 번도 무릎 꿇은 적 없다. 차고 패거리 앞에서 시작할 생각도 없고.</translation>
    </message>
    <message>
        <source>Before_Boss5_D4</source>
        <extracomment>Give it everything, pilot. Everything we built is in that robot.</extracomment>
        <translation>전부 쏟아부어, 파일럿. 우리가 만든 모든 게 저 로봇에 들어 있어.</translation>
    </message>
    <message>
        <source>After_Boss5_D0</source>
        <extracomment>The Regent challenges you!</extracomment>
        <translation>The Regent의 도전!</translation>
    </message>
    <message>
        <source>After_Boss5_D1</source>
        <extracomment>It... knelt. My Bronze Oath knelt.</extracomment>
        <translation>무릎을... 꿇었다. 내 Bronze Oath가.</translation>
    </message>
    <message>
        <source>After_Boss5_D2</source>
        <extracomment>We did it! Pilot, we did it!</extracomment>
        <translation>해냈어! 파일럿, 우리가 해냈어!</translation>
    </message>
    <message>
        <source>After_Boss5_D3</source>
        <extracomment>Rise, champion. The crown of the arena is yours.</extracomment>
        <translation>일어나라, 챔피언. 아레나의 왕관은 네 것이다.</translation>
    </message>
    <message>
        <source>After_Boss5_D4</source>
        <extracomment>I am going to frame this moment. Next to the first bolt we ever fitted.</extracomment>
        <translation>이 순간은 액자에 걸어 둘 거야. 우리가 처음 조인 볼트 바로 옆에.</translation>
    </message>
    <message>
        <source>After_Boss5_D5</source>
        <extracomment>Know this: a champion is hunted by every pilot who climbs.</extracomment>
        <translation>명심해라. 챔피언은 올라오는 모든 파일럿의 사냥감이다.</translation>
    </message>
    <message>
        <source>After_Boss5_D6</source>
        <extracomment>Let them climb. We will be waiting.</extracomment>
        <translation>올라오라고 해. 기다리고 있을게.</translation>
    </message>
    <message>
        <source>After_Boss5_D7</source>
        <extracomment>Then start again, champion, and climb once more. The arena remembers those who do.</extracomment>
        <translation>그럼 다시 시작해라, 챔피언. 한 번 더 올라와라. 아레나는 그런 자를 기억한다.</translation>
    </message>
    <message>
        <source>Intro_D0</source>
        <extracomment>The champion of the arena. It still sounds strange, does it not?</extracomment>
        <translation>아레나 챔피언이라. 아직도 어색하지?</translation>
    </message>
    <message>
        <source>Intro_D1</source>
        <extracomment>The league wants you back on the ladder, to prove it was no fluke.</extracomment>
        <translation>리그는 그게 요행이 아니었다는 걸 보여 달래. 다시 사다리에 오르래.</translation>
    </message>
    <message>
        <source>Intro_D2</source>
        <extracomment>Start from the first tier again and the bosses will come back stronger.</extracomment>
        <translation>첫 티어부터 다시 시작하면 보스들도 더 강해져서 돌아와.</translation>
    </message>
    <message>
        <source>Intro_D3</source>
        <extracomment>Every time you climb, you bring more mastery with you.</extracomment>
        <translation>올라갈 때마다 마스터리가 더 쌓여.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D0</source>
        <extracomment>Did you see the board? Your name is at the top, in bronze.</extracomment>
        <translation>순위판 봤어? 네 이름이 맨 위에 있어. 청동으로.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D1</source>
        <extracomment>Enjoy it. Crowns rust when they sit still.</extracomment>
        <translation>즐겨 둬. 왕관도 가만두면 녹슬어.</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D2</source>
        <extracomment>Was that the Regent? Is he following us?</extracomment>
        <translation>방금 The Regent였어? 우릴 따라오는 거야?</translation>
    </message>
    <message>
        <source>Intro_CheckBossWin_D3</source>
        <extracomment>I will be watching the next climb, champion.</extracomment>
        <translation>다음 도전은 지켜보겠다, 챔피언.</translation>
    </message>
    <message>
        <source>BotAnnounce_D0</source>
        <extracomment>News from the league: new challengers are building robots as we speak.</extracomment>
        <translation>리그 소식: 지금 이 순간에도 새 도전자들이 로봇을 만들고 있어.</translation>
    </message>
    <message>
        <source>BotAnnounce_D1</source>
        <extracomment>Keep the garage busy, pilot. The arena never sleeps.</extracomment>
        <translation>차고를 쉬게 하지 마, 파일럿. 아레나는 잠들지 않아.</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Boss fight</source>
        <translation>보스전</translation>
    </message>
    <message>
        <source>Bosses hit hard. Give all three of your robots a core and a weapon before you take one on.</source>
        <translation>보스는 세게 때려요. 도전하기 전에 로봇 셋 모두에 코어와 무기를 다세요.</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>아직 안 돼요</translation>
    </message>
    <message>
        <source>Fight anyway</source>
        <translation>그래도 싸우기</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>1,300 gems</source>
        <translation>보석 1,300개</translation>
    </message>
    <message>
        <source>10,000 gems and a Legendary crate</source>
        <translation>보석 10,000개와 레전더리 상자</translation>
    </message>
    <message>
        <source>10,000 gems</source>
        <translation>보석 10,000개</translation>
    </message>
    <message>
        <source>100 gems</source>
        <translation>보석 100개</translation>
    </message>
    <message>
        <source>200 gems</source>
        <translation>보석 200개</translation>
    </message>
    <message>
        <source>25,000 gems</source>
        <translation>보석 25,000개</translation>
    </message>
    <message>
        <source>3,000 gems</source>
        <translation>보석 3,000개</translation>
    </message>
    <message>
        <source>500 gems and a Legendary crate</source>
        <translation>보석 500개와 레전더리 상자</translation>
    </message>
    <message>
        <source>500 gems</source>
        <translation>보석 500개</translation>
    </message>
    <message>
        <source>700 gems, special price</source>
        <translation>보석 700개, 특가</translation>
    </message>
    <message>
        <source>A boiler that snorts when it sees red.</source>
        <translation>열받으면 콧김을 뿜는 보일러.</translation>
    </message>
    <message>
        <source>A calm, lean reactor that serves no master and wastes nothing.</source>
        <translation>어떤 주인도 섬기지 않고 낭비도 없는 차분하고 날렵한 원자로.</translation>
    </message>
    <message>
        <source>A cockpit canopy, shaped to get there first.</source>
        <translation>누구보다 먼저 도착하도록 빚은 조종석 덮개.</translation>
    </message>
    <message>
        <source>A crown welded on, so that the question never comes up.</source>
        <translation>아예 용접해 붙인 왕관. 누가 왕인지 물을 일도 없지.</translation>
    </message>
    <message>
        <source>A deep-sea pressure hull with the lungs to run heavy guns.</source>
        <translation>무거운 포도 돌릴 만큼 숨이 긴 심해 내압 선체.</translation>
    </message>
    <message>
        <source>A diesel heart that has never been switched off.</source>
        <translation>한 번도 꺼진 적 없는 디젤 심장.</translation>
    </message>
    <message>
        <source>A diving bell full of batteries. It can run the greediest guns.</source>
        <translation>배터리가 꽉 찬 잠수종. 가장 전기 먹는 포도 돌려요.</translation>
    </message>
    <message>
        <source>A driver&apos;s cab with a roll cage. It knows one move: forward.</source>
        <translation>롤케이지를 단 운전석. 아는 건 오직 직진뿐.</translation>
    </message>
    <message>
        <source>A drum of concrete on a stick. Uses little power and sends foes a long way.</source>
        <translation>막대에 꽂은 콘크리트 드럼. 전력은 적게 먹고 적은 멀리 날려요.</translation>
    </message>
    <message>
        <source>A duellist&apos;s wrists: as tough as a trooper&apos;s and easier on the core.</source>
        <translation>결투가의 손목. 병사만큼 튼튼하고 코어 부담은 덜해요.</translation>
    </message>
    <message>
        <source>A frozen ram for the shoulder. Boost into a foe and end the conversation.</source>
        <translation>어깨에 단 얼음 충각. 부스트로 들이받고 대화를 끝내세요.</translation>
    </message>
    <message>
        <source>A furnace door with a handle. Shoves attackers off and sets them alight.</source>
        <translation>손잡이 달린 화로 문. 공격자를 밀쳐 내고 불을 붙여요.</translation>
    </message>
    <message>
        <source>A huge level sweep that clears the floor in front of you.</source>
        <translation>앞쪽 바닥을 싹 쓸어 버리는 거대한 수평 휘두르기.</translation>
    </message>
    <message>
        <source>A hunter&apos;s eye that holds three attacks in mind at once.</source>
        <translation>세 가지 공격을 한꺼번에 기억하는 사냥꾼의 눈.</translation>
    </message>
    <message>
        <source>A jet engine held the wrong way round. Scorches the foe and kicks you out of reach.</source>
        <translation>거꾸로 든 제트 엔진. 적을 그을리고 나를 사정거리 밖으로 날려요.</translation>
    </message>
    <message>
        <source>A jet turbine, with a trooper&apos;s armour at a third of the weight.</source>
        <translation>제트 터빈. 병사급 장갑을 무게는 3분의 1로.</translation>
    </message>
    <message>
        <source>A lacquered shell over a champion&apos;s reactor.</source>
        <translation>챔피언의 원자로를 감싼 옻칠 껍데기.</translation>
    </message>
    <message>
        <source>A lightning bolt that was talked into holding still.</source>
        <translation>가만있도록 설득당한 번개.</translation>
    </message>
    <message>
        <source>A lightning rod that gives instead of takes.</source>
        <translation>빼앗지 않고 나눠 주는 피뢰침.</translation>
    </message>
    <message>
        <source>A lobbed flask of coolant. Hard to land, and a hard frost when it does.</source>
        <translation>포물선으로 던지는 냉각제 병. 맞히긴 어렵지만, 맞으면 꽁꽁 얼어요.</translation>
    </message>
    <message>
        <source>A long cold point that slows whatever it keeps at bay.</source>
        <translation>적을 멀찍이 묶어 두고 느려지게 만드는 길고 차가운 창끝.</translation>
    </message>
    <message>
        <source>A long-distance heart that keeps a full pack of weapons fed.</source>
        <translation>무기를 가득 달아도 끄떡없이 전력을 대는 장거리용 심장.</translation>
    </message>
    <message>
        <source>A pillbox with a slit to look through. There is room inside for only one idea.</source>
        <translation>관측 틈이 난 토치카. 안에는 생각 하나 들어갈 자리뿐.</translation>
    </message>
    <message>
        <source>A quick hooked blade for clearing undergrowth, or elbows.</source>
        <translation>덤불이든 팔꿈치든 쳐 내는 빠른 갈고리 칼날.</translation>
    </message>
    <message>
        <source>A racing cell in a thin shell. Do not get hit.</source>
        <translation>얇은 껍데기 속 레이싱용 전지. 맞지 마세요.</translation>
    </message>
    <message>
        <source>A rangefinder turret that misses nothing above the horizon.</source>
        <translation>지평선 위라면 무엇도 놓치지 않는 거리 측정 포탑.</translation>
    </message>
    <message>
        <source>A ring of blades that runs red hot and leaves its sparks behind.</source>
        <translation>시뻘겋게 달아올라 불꽃을 흩뿌리는 칼날 고리.</translation>
    </message>
    <message>
        <source>A robot can fight without legs, but not with dignity.</source>
        <translation>로봇은 다리 없이도 싸울 수 있어요. 품위는 없지만요.</translation>
    </message>
    <message>
        <source>A robot without a chip just stands there, holding its weapons.</source>
        <translation>칩 없는 로봇은 무기를 든 채 가만히 서 있을 뿐이에요.</translation>
    </message>
    <message>
        <source>A royal salute, fired flat and straight at the guest.</source>
        <translation>손님을 향해 낮고 곧게 쏘는 왕실의 예포.</translation>
    </message>
    <message>
        <source>A scrapyard shredder with the guards taken off.</source>
        <translation>안전 덮개를 떼어 낸 고철장 파쇄기.</translation>
    </message>
    <message>
        <source>A slab of plate that barges brawlers back to where your guns like them.</source>
        <translation>덤비는 녀석을 내 포가 좋아하는 거리로 밀어내는 장갑판.</translation>
    </message>
    <message>
        <source>A small sun behind gilded ribs: great power, little weight.</source>
        <translation>도금한 갈비뼈 속 작은 태양. 힘은 크고 무게는 가벼워요.</translation>
    </message>
    <message>
        <source>A steady stride that spare parts fit in any town.</source>
        <translation>어느 마을에서든 부품을 구할 수 있는 꾸준한 걸음.</translation>
    </message>
    <message>
        <source>A straight jab with the left. Put your best weapon in that hand.</source>
        <translation>곧게 뻗는 왼손 잽. 제일 좋은 무기를 이 손에 쥐여 주세요.</translation>
    </message>
    <message>
        <source>A straight jab with the right. Simple, and cheap to run.</source>
        <translation>곧게 뻗는 오른손 잽. 단순하고 전력도 적게 먹어요.</translation>
    </message>
    <message>
        <source>A thin, quick bolt that crosses the arena before a foe can step aside.</source>
        <translation>적이 피하기도 전에 아레나를 가로지르는 가늘고 빠른 광선.</translation>
    </message>
    <message>
        <source>A throne on treads. It does not step back.</source>
        <translation>무한궤도 위의 옥좌. 물러서는 법이 없어요.</translation>
    </message>
    <message>
        <source>A throwing star too good to throw. Nothing else spins up so fast.</source>
        <translation>던지기엔 아까운 표창. 이보다 빨리 도는 건 없어요.</translation>
    </message>
    <message>
        <source>A wall of bass at arm&apos;s length. Throws light robots clean across the floor.</source>
        <translation>팔 길이 앞의 저음 벽. 가벼운 로봇을 바닥 끝까지 날려 버려요.</translation>
    </message>
    <message>
        <source>A wide swing from the side that finds its way round a guard.</source>
        <translation>옆에서 크게 휘둘러 방어를 돌아 들어가는 공격.</translation>
    </message>
    <message>
        <source>A wilder, tilting spin that brings every weapon round at full speed.</source>
        <translation>더 거칠게 기울어 도는 회전. 모든 무기를 전속력으로 휘둘러요.</translation>
    </message>
    <message>
        <source>A wrestler&apos;s stance: it is the other robot that goes flying.</source>
        <translation>레슬러의 자세. 날아가는 건 상대 로봇이에요.</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>애프터버너</translation>
    </message>
    <message>
        <source>An edge of pale light, and the champion&apos;s prize. Bring a big core.</source>
        <translation>창백한 빛의 칼날, 챔피언의 상. 큰 코어를 준비하세요.</translation>
    </message>
    <message>
        <source>An even drumbeat of plasma that never lets a foe settle.</source>
        <translation>적이 숨 돌릴 틈을 주지 않는 일정한 플라스마 연타.</translation>
    </message>
    <message>
        <source>Ancient Hammer</source>
        <translation>고대의 망치</translation>
    </message>
    <message>
        <source>Arena Legend</source>
        <translation>아레나 전설</translation>
    </message>
    <message>
        <source>Arena Sword</source>
        <translation>아레나 소드</translation>
    </message>
    <message>
        <source>Armed and Ready</source>
        <translation>무장 완료</translation>
    </message>
    <message>
        <source>Armless Wonder</source>
        <translation>팔 없는 기적</translation>
    </message>
    <message>
        <source>Army treads: a fortress that can, in time, be somewhere else.</source>
        <translation>군용 무한궤도. 언젠가는 다른 곳에 가 있을 요새.</translation>
    </message>
    <message>
        <source>Balanced, dependable and polished every morning.</source>
        <translation>균형 잡히고 믿음직하며, 매일 아침 광을 내요.</translation>
    </message>
    <message>
        <source>Bare Fist</source>
        <translation>맨주먹</translation>
    </message>
    <message>
        <source>Barrage Rack</source>
        <translation>탄막 거치대</translation>
    </message>
    <message>
        <source>Barrel Hammer</source>
        <translation>드럼 해머</translation>
    </message>
    <message>
        <source>Beached</source>
        <translation>좌초</translation>
    </message>
    <message>
        <source>Beat story boss 555</source>
        <translation>스토리 보스 555 격파</translation>
    </message>
    <message>
        <source>Big Haul</source>
        <translation>대박 수확</translation>
    </message>
    <message>
        <source>Big eyes, busy antennae and a surprisingly hard skull for its weight.</source>
        <translation>큰 눈, 분주한 더듬이, 무게에 비해 놀랍도록 단단한 두개골.</translation>
    </message>
    <message>
        <source>Bites again and again for as long as you keep it pressed against someone.</source>
        <translation>상대에게 계속 대고 있는 한 몇 번이고 물어뜯어요.</translation>
    </message>
    <message>
        <source>Blade Breaker</source>
        <translation>칼날 파괴자</translation>
    </message>
    <message>
        <source>Blasts flame fore and aft. There is no safe side of you.</source>
        <translation>앞뒤로 화염을 뿜어요. 어디에도 안전한 쪽은 없어요.</translation>
    </message>
    <message>
        <source>Blaze Axe</source>
        <translation>블레이즈 액스</translation>
    </message>
    <message>
        <source>Blitz Arms</source>
        <translation>Blitz 팔</translation>
    </message>
    <message>
        <source>Blitz Core</source>
        <translation>Blitz 코어</translation>
    </message>
    <message>
        <source>Blitz Head</source>
        <translation>Blitz 머리</translation>
    </message>
    <message>
        <source>Blitz Legs</source>
        <translation>Blitz 다리</translation>
    </message>
    <message>
        <source>Blizzard Disc</source>
        <translation>블리자드 디스크</translation>
    </message>
    <message>
        <source>Boost 1,000 times.</source>
        <translation>부스트 1,000회.</translation>
    </message>
    <message>
        <source>Boost 100 times.</source>
        <translation>부스트 100회.</translation>
    </message>
    <message>
        <source>Boost 5,000 times.</source>
        <translation>부스트 5,000회.</translation>
    </message>
    <message>
        <source>Born Again</source>
        <translation>다시 태어나다</translation>
    </message>
    <message>
        <source>Borrowed from a building site. Cheap to run, and it hurts even on a lazy swing.</source>
        <translation>공사장에서 빌려 왔어요. 전력은 적게 먹고, 대충 휘둘러도 아파요.</translation>
    </message>
    <message>
        <source>Both fists at once, for robots with two weapons worth swinging.</source>
        <translation>두 주먹을 한꺼번에. 휘두를 만한 무기가 둘인 로봇에게.</translation>
    </message>
    <message>
        <source>Broad flippers of blubbery plate that shrug off blows.</source>
        <translation>지방질 장갑으로 된 넓은 지느러미. 타격을 툭툭 털어 내요.</translation>
    </message>
    <message>
        <source>Bronze Oath Arms</source>
        <translation>Bronze Oath 팔</translation>
    </message>
    <message>
        <source>Bronze Oath Core</source>
        <translation>Bronze Oath 코어</translation>
    </message>
    <message>
        <source>Bronze Oath Head</source>
        <translation>Bronze Oath 머리</translation>
    </message>
    <message>
        <source>Bronze Oath Treads</source>
        <translation>Bronze Oath 무한궤도</translation>
    </message>
    <message>
        <source>Bronze Oath</source>
        <translation>Bronze Oath</translation>
    </message>
    <message>
        <source>Bubble Shield</source>
        <translation>버블 실드</translation>
    </message>
    <message>
        <source>Built to clear the sky of drones. Robots are much easier to hit.</source>
        <translation>하늘의 드론을 쓸어버리려고 만들었어요. 로봇은 훨씬 맞히기 쉽죠.</translation>
    </message>
    <message>
        <source>Built to ram pack ice. Robots are softer.</source>
        <translation>유빙을 들이받으려고 만들었어요. 로봇은 그보다 무르죠.</translation>
    </message>
    <message>
        <source>Bunker Arms</source>
        <translation>Bunker 팔</translation>
    </message>
    <message>
        <source>Bunker Core</source>
        <translation>Bunker 코어</translation>
    </message>
    <message>
        <source>Bunker Head</source>
        <translation>Bunker 머리</translation>
    </message>
    <message>
        <source>Bunker Legs</source>
        <translation>Bunker 다리</translation>
    </message>
    <message>
        <source>Burns on the way out and again on the way back.</source>
        <translation>날아갈 때 한 번, 돌아올 때 또 한 번 태워요.</translation>
    </message>
    <message>
        <source>Buy 555 or more special parts from the underground vendor</source>
        <translation>언더그라운드 상인에게서 특수 부품 555개 이상 구매</translation>
    </message>
    <message>
        <source>Buzz Disc</source>
        <translation>버즈 디스크</translation>
    </message>
    <message>
        <source>By all calculations these should not get off the ground. They do.</source>
        <translation>계산상으론 절대 뜰 수 없는데, 뜹니다.</translation>
    </message>
    <message>
        <source>Cannot be found</source>
        <translation>획득 불가</translation>
    </message>
    <message>
        <source>Chill Missile</source>
        <translation>냉기 미사일</translation>
    </message>
    <message>
        <source>Cinder Twin Axe</source>
        <translation>신더 트윈 액스</translation>
    </message>
    <message>
        <source>Climb your first championship rank.</source>
        <translation>첫 챔피언십 순위를 올리세요.</translation>
    </message>
    <message>
        <source>Clipped Wings</source>
        <translation>꺾인 날개</translation>
    </message>
    <message>
        <source>Cold Shoulder</source>
        <translation>차가운 어깨</translation>
    </message>
    <message>
        <source>Collect 1,000 parts.</source>
        <translation>부품 1,000개 모으기.</translation>
    </message>
    <message>
        <source>Collect 300 parts.</source>
        <translation>부품 300개 모으기.</translation>
    </message>
    <message>
        <source>Collect 50 parts.</source>
        <translation>부품 50개 모으기.</translation>
    </message>
    <message>
        <source>Comes with the Bronze Oath pack</source>
        <translation>Bronze Oath 패키지에 포함</translation>
    </message>
    <message>
        <source>Comes with the Sky Warden pack</source>
        <translation>Sky Warden 패키지에 포함</translation>
    </message>
    <message>
        <source>Contender</source>
        <translation>도전자</translation>
    </message>
    <message>
        <source>Crescent Claw</source>
        <translation>초승달 발톱</translation>
    </message>
    <message>
        <source>Crescent Machete</source>
        <translation>초승달 마체테</translation>
    </message>
    <message>
        <source>Crimson Wheel</source>
        <translation>진홍 바퀴</translation>
    </message>
    <message>
        <source>Crowd Favourite</source>
        <translation>관중의 총아</translation>
    </message>
    <message>
        <source>Cryoblaster</source>
        <translation>크라이오블래스터</translation>
    </message>
    <message>
        <source>Curved talons that weigh next to nothing and strike as often as you can swing.</source>
        <translation>무게는 거의 없고, 휘두르는 만큼 자주 내리치는 굽은 발톱.</translation>
    </message>
    <message>
        <source>Cyclops Arms</source>
        <translation>Cyclops 팔</translation>
    </message>
    <message>
        <source>Cyclops Core</source>
        <translation>Cyclops 코어</translation>
    </message>
    <message>
        <source>Cyclops Head</source>
        <translation>Cyclops 머리</translation>
    </message>
    <message>
        <source>Cyclops Legs</source>
        <translation>Cyclops 다리</translation>
    </message>
    <message>
        <source>Deadly at the tip of a fast swing, a butter knife at rest. Pair it with a quick chip.</source>
        <translation>빠르게 휘두를 땐 치명적이고, 멈춰 있을 땐 버터나이프. 빠른 칩과 함께 쓰세요.</translation>
    </message>
    <message>
        <source>Defanged</source>
        <translation>독니 뽑기</translation>
    </message>
    <message>
        <source>Defeat Bumblebee in the story.</source>
        <translation>스토리에서 Bumblebee 격파.</translation>
    </message>
    <message>
        <source>Defeat Garuda in the story.</source>
        <translation>스토리에서 Garuda 격파.</translation>
    </message>
    <message>
        <source>Defeat Orca in the story.</source>
        <translation>스토리에서 Orca 격파.</translation>
    </message>
    <message>
        <source>Defeat Ronin in the story.</source>
        <translation>스토리에서 Ronin 격파.</translation>
    </message>
    <message>
        <source>Defeat Viper in the story.</source>
        <translation>스토리에서 Viper 격파.</translation>
    </message>
    <message>
        <source>Defeat the Champion and take the title.</source>
        <translation>챔피언을 쓰러뜨리고 타이틀을 차지하세요.</translation>
    </message>
    <message>
        <source>Defend an underground title 555 times</source>
        <translation>언더그라운드 타이틀 555회 방어</translation>
    </message>
    <message>
        <source>Dingo Arms</source>
        <translation>Dingo 팔</translation>
    </message>
    <message>
        <source>Dingo Core</source>
        <translation>Dingo 코어</translation>
    </message>
    <message>
        <source>Dingo Head</source>
        <translation>Dingo 머리</translation>
    </message>
    <message>
        <source>Dingo Legs</source>
        <translation>Dingo 다리</translation>
    </message>
    <message>
        <source>Dozer Arms</source>
        <translation>Dozer 팔</translation>
    </message>
    <message>
        <source>Dozer Core</source>
        <translation>Dozer 코어</translation>
    </message>
    <message>
        <source>Dozer Head</source>
        <translation>Dozer 머리</translation>
    </message>
    <message>
        <source>Dozer Treads</source>
        <translation>Dozer 무한궤도</translation>
    </message>
    <message>
        <source>Draws a line of fire, and the line stays.</source>
        <translation>불길을 한 줄 긋고, 그 줄은 남아요.</translation>
    </message>
    <message>
        <source>Draws back overhead and casts the weapon down on the foe.</source>
        <translation>머리 위로 들어 올렸다가 적에게 무기를 내리꽂아요.</translation>
    </message>
    <message>
        <source>Dual Missile</source>
        <translation>듀얼 미사일</translation>
    </message>
    <message>
        <source>Dug up from under the first arena. Nobody knows what used to carry it.</source>
        <translation>첫 아레나 밑에서 파냈어요. 원래 무엇이 들고 다녔는지 아무도 몰라요.</translation>
    </message>
    <message>
        <source>Each forearm is a sandbag&apos;s worth of plate, and the core pays for it.</source>
        <translation>팔뚝 하나가 모래주머니만 한 장갑판. 대가는 코어가 치러요.</translation>
    </message>
    <message>
        <source>Each hit leaves a little more frost in the joints. Keep them coming.</source>
        <translation>맞을 때마다 관절에 서리가 조금씩 더 껴요. 계속 몰아치세요.</translation>
    </message>
    <message>
        <source>Ember Katana</source>
        <translation>엠버 카타나</translation>
    </message>
    <message>
        <source>Ember Missile</source>
        <translation>엠버 미사일</translation>
    </message>
    <message>
        <source>Ember Shield</source>
        <translation>엠버 실드</translation>
    </message>
    <message>
        <source>Enormous power from no source anyone has found. It breaks like glass.</source>
        <translation>아무도 근원을 모르는 엄청난 힘. 유리처럼 깨져요.</translation>
    </message>
    <message>
        <source>Every tooth is live. Hold it on target and watch the charge build.</source>
        <translation>이빨마다 전기가 흘러요. 목표에 대고 있으면 충전이 쌓여요.</translation>
    </message>
    <message>
        <source>Fans the left arm across the front and leaves the right free to shoot.</source>
        <translation>왼팔을 앞으로 부채처럼 휘두르고 오른팔은 사격용으로 비워 둬요.</translation>
    </message>
    <message>
        <source>Feather Blade</source>
        <translation>페더 블레이드</translation>
    </message>
    <message>
        <source>Feathered alloy, as strong as steel at half the weight, and hungry.</source>
        <translation>강철만큼 강하고 무게는 절반인 깃털 합금. 대신 전력을 많이 먹어요.</translation>
    </message>
    <message>
        <source>Featherweight</source>
        <translation>페더급</translation>
    </message>
    <message>
        <source>Finish the training and send your first robot into the arena.</source>
        <translation>훈련을 마치고 첫 로봇을 아레나에 내보내세요.</translation>
    </message>
    <message>
        <source>Fire Rocket</source>
        <translation>파이어 로켓</translation>
    </message>
    <message>
        <source>First the flash, then the bang, then the long lie down.</source>
        <translation>먼저 번쩍, 다음엔 쾅, 그다음엔 한참 드러눕기.</translation>
    </message>
    <message>
        <source>First to the fight, and first out of it when something lands.</source>
        <translation>싸움엔 제일 먼저, 뭔가 떨어지면 도망도 제일 먼저.</translation>
    </message>
    <message>
        <source>Flamethrower</source>
        <translation>화염방사기</translation>
    </message>
    <message>
        <source>Flanged, ugly and very hard to argue with.</source>
        <translation>테가 달렸고, 못생겼고, 반박하기 아주 어려워요.</translation>
    </message>
    <message>
        <source>Forecast for the far side of the arena: hail, the size of engine blocks.</source>
        <translation>아레나 저편 일기예보: 엔진 블록만 한 우박.</translation>
    </message>
    <message>
        <source>Forgehand</source>
        <translation>포지핸드</translation>
    </message>
    <message>
        <source>Found in crates from the start</source>
        <translation>처음부터 상자에서 획득</translation>
    </message>
    <message>
        <source>Free, always loaded and better than nothing. Only just.</source>
        <translation>공짜에 언제나 장전돼 있고, 없는 것보단 나아요. 아주 조금.</translation>
    </message>
    <message>
        <source>Freeze Bomb</source>
        <translation>프리즈 밤</translation>
    </message>
    <message>
        <source>Frost Twin Spear</source>
        <translation>프로스트 트윈 스피어</translation>
    </message>
    <message>
        <source>Furnace Broadsword</source>
        <translation>용광로 브로드소드</translation>
    </message>
    <message>
        <source>Fuse parts 1,000 times.</source>
        <translation>부품 합성 1,000회.</translation>
    </message>
    <message>
        <source>Fuse parts 300 times.</source>
        <translation>부품 합성 300회.</translation>
    </message>
    <message>
        <source>Fuse parts 50 times.</source>
        <translation>부품 합성 50회.</translation>
    </message>
    <message>
        <source>Fusion Master</source>
        <translation>합성의 달인</translation>
    </message>
    <message>
        <source>Garuda Arms</source>
        <translation>Garuda 팔</translation>
    </message>
    <message>
        <source>Garuda Core</source>
        <translation>Garuda 코어</translation>
    </message>
    <message>
        <source>Garuda Head</source>
        <translation>Garuda 머리</translation>
    </message>
    <message>
        <source>Garuda Legs</source>
        <translation>Garuda 다리</translation>
    </message>
    <message>
        <source>Gatling Gun</source>
        <translation>개틀링 건</translation>
    </message>
    <message>
        <source>Gauntlets that take a king&apos;s share of the power and earn it.</source>
        <translation>왕의 몫만큼 전력을 가져가고, 그만큼 해내는 건틀릿.</translation>
    </message>
    <message>
        <source>Giga Blade</source>
        <translation>기가 블레이드</translation>
    </message>
    <message>
        <source>Giga Cannon</source>
        <translation>기가 캐논</translation>
    </message>
    <message>
        <source>Glacier Broadsword</source>
        <translation>빙하 브로드소드</translation>
    </message>
    <message>
        <source>Good at nothing in particular and bad at nothing at all.</source>
        <translation>특별히 잘하는 것도, 못하는 것도 없어요.</translation>
    </message>
    <message>
        <source>Graceful in the water. On land, simply very hard to move.</source>
        <translation>물속에선 우아하고, 땅 위에선 그저 꿈쩍도 안 해요.</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>그랜드마스터</translation>
    </message>
    <message>
        <source>Great Cleaver</source>
        <translation>대형 식칼</translation>
    </message>
    <message>
        <source>Ground from a bulldozer blade. Slow to come round, hard to ignore.</source>
        <translation>불도저 날을 갈아 만들었어요. 휘두르긴 느려도 무시할 수 없죠.</translation>
    </message>
    <message>
        <source>Gun cradles that take any recoil without a tremor.</source>
        <translation>어떤 반동에도 흔들림 없는 포 거치대.</translation>
    </message>
    <message>
        <source>Hail Mortar</source>
        <translation>우박 박격포</translation>
    </message>
    <message>
        <source>Hardly any armour, but quick enough to juggle three attack chips.</source>
        <translation>장갑은 거의 없지만 공격 칩 셋을 굴릴 만큼 재빨라요.</translation>
    </message>
    <message>
        <source>Heat Knife</source>
        <translation>히트 나이프</translation>
    </message>
    <message>
        <source>Holds both arms level and steady. Made for guns, wasted on swords.</source>
        <translation>두 팔을 수평으로 흔들림 없이 받쳐요. 포에는 딱, 검에는 낭비.</translation>
    </message>
    <message>
        <source>Hollow struts that leave nearly all the power for the weapons.</source>
        <translation>전력 거의 전부를 무기에 남겨 주는 속 빈 골조.</translation>
    </message>
    <message>
        <source>Honeybee Arms</source>
        <translation>Honeybee 팔</translation>
    </message>
    <message>
        <source>Honeybee Core</source>
        <translation>Honeybee 코어</translation>
    </message>
    <message>
        <source>Honeybee Head</source>
        <translation>Honeybee 머리</translation>
    </message>
    <message>
        <source>Honeybee Legs</source>
        <translation>Honeybee 다리</translation>
    </message>
    <message>
        <source>Hornet Pod</source>
        <translation>호넷 포드</translation>
    </message>
    <message>
        <source>Hot Streak</source>
        <translation>연승 행진</translation>
    </message>
    <message>
        <source>Hoverbot</source>
        <translation>호버봇</translation>
    </message>
    <message>
        <source>Hydraulic rams rated for bedrock.</source>
        <translation>암반용 유압 램.</translation>
    </message>
    <message>
        <source>Ice Pike</source>
        <translation>아이스 파이크</translation>
    </message>
    <message>
        <source>Inferno Booster</source>
        <translation>인페르노 부스터</translation>
    </message>
    <message>
        <source>Instant crates and a Legendary crate</source>
        <translation>즉시 열기와 레전더리 상자</translation>
    </message>
    <message>
        <source>Instant crates</source>
        <translation>즉시 열기 상자</translation>
    </message>
    <message>
        <source>Instant crates, half price</source>
        <translation>즉시 열기 상자, 반값</translation>
    </message>
    <message>
        <source>Iron hooves that carry a heavy load on little power.</source>
        <translation>적은 전력으로 무거운 짐을 나르는 쇠발굽.</translation>
    </message>
    <message>
        <source>It has no knockback at all, so the target stays right where the drill wants it.</source>
        <translation>넉백이 전혀 없어서 목표가 드릴이 원하는 자리에 딱 붙어 있어요.</translation>
    </message>
    <message>
        <source>It hums with far more power than so small a body should hold.</source>
        <translation>이렇게 작은 몸에 담기엔 너무 큰 힘으로 웅웅거려요.</translation>
    </message>
    <message>
        <source>Jet Burner</source>
        <translation>제트 버너</translation>
    </message>
    <message>
        <source>Junkyard King</source>
        <translation>고철장의 왕</translation>
    </message>
    <message>
        <source>Kabuto Arms</source>
        <translation>Kabuto 팔</translation>
    </message>
    <message>
        <source>Kabuto Core</source>
        <translation>Kabuto 코어</translation>
    </message>
    <message>
        <source>Kabuto Head</source>
        <translation>Kabuto 머리</translation>
    </message>
    <message>
        <source>Kabuto Legs</source>
        <translation>Kabuto 다리</translation>
    </message>
    <message>
        <source>Katana</source>
        <translation>카타나</translation>
    </message>
    <message>
        <source>Kickstart Career</source>
        <translation>커리어 시작</translation>
    </message>
    <message>
        <source>Knight&apos;s Shield</source>
        <translation>기사의 방패</translation>
    </message>
    <message>
        <source>Knight&apos;s Sword</source>
        <translation>기사의 검</translation>
    </message>
    <message>
        <source>Layered like a beetle&apos;s wing case, and about as easy to open.</source>
        <translation>딱정벌레 날개딱지처럼 겹겹이, 열기도 그만큼 어려워요.</translation>
    </message>
    <message>
        <source>Lead boots that ask for very little.</source>
        <translation>바라는 게 거의 없는 납 장화.</translation>
    </message>
    <message>
        <source>Lean muscle under a thick grey coat of plate.</source>
        <translation>두꺼운 회색 장갑 밑의 단단한 근육.</translation>
    </message>
    <message>
        <source>Left the forge years ago and still has not cooled.</source>
        <translation>몇 년 전에 대장간을 나왔는데 아직도 안 식었어요.</translation>
    </message>
    <message>
        <source>Left, right, left, right. Weapons that recover quickly keep the beat.</source>
        <translation>왼쪽, 오른쪽, 왼쪽, 오른쪽. 회복이 빠른 무기가 박자를 맞춰요.</translation>
    </message>
    <message>
        <source>Less a sword than a sharpened bridge. Only great champions get to lift it.</source>
        <translation>검이라기보다 날 세운 다리. 위대한 챔피언만 들 수 있어요.</translation>
    </message>
    <message>
        <source>Liftoff</source>
        <translation>이륙</translation>
    </message>
    <message>
        <source>Light missiles with a hot filling. They top up a fire from any distance.</source>
        <translation>뜨거운 속을 채운 가벼운 미사일. 어느 거리에서든 불길을 키워요.</translation>
    </message>
    <message>
        <source>Light, honest steel that keeps getting better as it levels.</source>
        <translation>레벨을 올릴수록 좋아지는 가볍고 정직한 강철.</translation>
    </message>
    <message>
        <source>Lion Shield</source>
        <translation>사자 방패</translation>
    </message>
    <message>
        <source>Lobs a heavy shell at anyone who keeps their distance. Sails over those who don&apos;t.</source>
        <translation>거리를 두는 적에게 무거운 포탄을 던져요. 가까이 붙은 적은 넘어가죠.</translation>
    </message>
    <message>
        <source>Made for putting fires out, then badly misunderstood.</source>
        <translation>불 끄려고 만들었는데, 심하게 오해받았어요.</translation>
    </message>
    <message>
        <source>Made to tear up old roads. Heavy enough to grind without a swing.</source>
        <translation>낡은 도로를 갈아엎으려고 만들었어요. 휘두르지 않아도 갈아 버릴 만큼 무거워요.</translation>
    </message>
    <message>
        <source>Magnetic Coil</source>
        <translation>마그네틱 코일</translation>
    </message>
    <message>
        <source>Mauler Mace</source>
        <translation>몰러 메이스</translation>
    </message>
    <message>
        <source>Megavolt Beam</source>
        <translation>메가볼트 빔</translation>
    </message>
    <message>
        <source>Meltdown</source>
        <translation>멜트다운</translation>
    </message>
    <message>
        <source>Mining Drill</source>
        <translation>채굴 드릴</translation>
    </message>
    <message>
        <source>Minotaur Arms</source>
        <translation>Minotaur 팔</translation>
    </message>
    <message>
        <source>Minotaur Core</source>
        <translation>Minotaur 코어</translation>
    </message>
    <message>
        <source>Minotaur Head</source>
        <translation>Minotaur 머리</translation>
    </message>
    <message>
        <source>Minotaur Legs</source>
        <translation>Minotaur 다리</translation>
    </message>
    <message>
        <source>Moonlight Blade</source>
        <translation>문라이트 블레이드</translation>
    </message>
    <message>
        <source>More afterburner than leg.</source>
        <translation>다리라기보단 애프터버너.</translation>
    </message>
    <message>
        <source>Morning Star</source>
        <translation>모닝스타</translation>
    </message>
    <message>
        <source>Mortar</source>
        <translation>박격포</translation>
    </message>
    <message>
        <source>Mostly horn and bone, with one thought in the middle.</source>
        <translation>거의 뿔과 뼈, 그 한가운데 생각 하나.</translation>
    </message>
    <message>
        <source>Mother Lode</source>
        <translation>노다지</translation>
    </message>
    <message>
        <source>New Champion</source>
        <translation>새 챔피언</translation>
    </message>
    <message>
        <source>No Arms</source>
        <translation>팔 없음</translation>
    </message>
    <message>
        <source>No Core</source>
        <translation>코어 없음</translation>
    </message>
    <message>
        <source>No Head</source>
        <translation>머리 없음</translation>
    </message>
    <message>
        <source>No Legs</source>
        <translation>다리 없음</translation>
    </message>
    <message>
        <source>No Thought Required</source>
        <translation>생각은 필요 없다</translation>
    </message>
    <message>
        <source>No more ads</source>
        <translation>광고 제거</translation>
    </message>
    <message>
        <source>Nothing runs without a core.</source>
        <translation>코어 없이는 아무것도 안 움직여요.</translation>
    </message>
    <message>
        <source>Oath Arc Missile</source>
        <translation>Oath 아크 미사일</translation>
    </message>
    <message>
        <source>Oath Flamethrower</source>
        <translation>Oath 화염방사기</translation>
    </message>
    <message>
        <source>Oath Missile Cannon</source>
        <translation>Oath 미사일 캐논</translation>
    </message>
    <message>
        <source>Once a second, something comes off.</source>
        <translation>1초에 한 번, 뭔가가 떨어져 나가요.</translation>
    </message>
    <message>
        <source>One fast diagonal cut. The lighter the blade, the better it goes.</source>
        <translation>빠른 대각선 베기. 칼날이 가벼울수록 좋아요.</translation>
    </message>
    <message>
        <source>One fat rocket at a time. Both robots feel it.</source>
        <translation>한 번에 굵은 로켓 한 발. 두 로봇 모두 그 맛을 봐요.</translation>
    </message>
    <message>
        <source>One porthole, one plan, and glass a hand thick.</source>
        <translation>현창 하나, 계획 하나, 손바닥 두께의 유리.</translation>
    </message>
    <message>
        <source>One side dents, the other punctures. Swing first and choose later.</source>
        <translation>한쪽은 찌그러뜨리고, 다른 쪽은 뚫어요. 일단 휘두르고 나중에 고르세요.</translation>
    </message>
    <message>
        <source>Open a Super crate.</source>
        <translation>슈퍼 상자를 여세요.</translation>
    </message>
    <message>
        <source>Open a giant Legendary crate.</source>
        <translation>레전더리 거대 상자를 여세요.</translation>
    </message>
    <message>
        <source>Open a giant Super crate.</source>
        <translation>슈퍼 거대 상자를 여세요.</translation>
    </message>
    <message>
        <source>Opens both arms wide and snaps them shut on whatever is between.</source>
        <translation>두 팔을 활짝 벌렸다가 사이에 있는 것을 확 조여요.</translation>
    </message>
    <message>
        <source>Orca Arms</source>
        <translation>Orca 팔</translation>
    </message>
    <message>
        <source>Orca Core</source>
        <translation>Orca 코어</translation>
    </message>
    <message>
        <source>Orca Head</source>
        <translation>Orca 머리</translation>
    </message>
    <message>
        <source>Orca Legs</source>
        <translation>Orca 다리</translation>
    </message>
    <message>
        <source>Overpowered</source>
        <translation>압도적</translation>
    </message>
    <message>
        <source>Parts Depot</source>
        <translation>부품 창고</translation>
    </message>
    <message>
        <source>Patched together from three other heads, and it remembers all their tricks.</source>
        <translation>다른 머리 셋을 기워 만들었고, 그 기술을 전부 기억해요.</translation>
    </message>
    <message>
        <source>Pin Laser</source>
        <translation>핀 레이저</translation>
    </message>
    <message>
        <source>Pulse Cannon</source>
        <translation>펄스 캐논</translation>
    </message>
    <message>
        <source>Quick Work</source>
        <translation>속전속결</translation>
    </message>
    <message>
        <source>Rail Cannon</source>
        <translation>레일 캐논</translation>
    </message>
    <message>
        <source>Rains warheads on the middle distance with great ceremony.</source>
        <translation>중거리에 요란하게 탄두를 퍼부어요.</translation>
    </message>
    <message>
        <source>Raises both hands high and brings them down. Made for heavy heads of steel.</source>
        <translation>두 손을 높이 들었다 내리쳐요. 무거운 강철 헤드용.</translation>
    </message>
    <message>
        <source>Ravager</source>
        <translation>파괴자</translation>
    </message>
    <message>
        <source>Reach championship tier 555</source>
        <translation>챔피언십 티어 555 도달</translation>
    </message>
    <message>
        <source>Reach mastery level 3.</source>
        <translation>마스터리 레벨 3 달성.</translation>
    </message>
    <message>
        <source>Reach the legend rank of the underground league</source>
        <translation>언더그라운드 리그 전설 등급 도달</translation>
    </message>
    <message>
        <source>Reach underground league rank 555</source>
        <translation>언더그라운드 리그 555등급 도달</translation>
    </message>
    <message>
        <source>Reaches out as far as the joints allow. Keeps a foe at the end of a spear.</source>
        <translation>관절이 허락하는 만큼 뻗어요. 적을 창끝 거리에 묶어 둬요.</translation>
    </message>
    <message>
        <source>Red Hot</source>
        <translation>새빨갛게</translation>
    </message>
    <message>
        <source>Reincarnate 555 times</source>
        <translation>환생 555회</translation>
    </message>
    <message>
        <source>Reincarnate once</source>
        <translation>첫 환생</translation>
    </message>
    <message>
        <source>Reset your progress for your first mastery level.</source>
        <translation>진행 상황을 초기화하고 첫 마스터리 레벨을 얻으세요.</translation>
    </message>
    <message>
        <source>Retired from the arenas</source>
        <translation>아레나 은퇴</translation>
    </message>
    <message>
        <source>Rocket Man</source>
        <translation>로켓맨</translation>
    </message>
    <message>
        <source>Rocket Tube</source>
        <translation>로켓 튜브</translation>
    </message>
    <message>
        <source>Ronin Arms</source>
        <translation>Ronin 팔</translation>
    </message>
    <message>
        <source>Ronin Core</source>
        <translation>Ronin 코어</translation>
    </message>
    <message>
        <source>Ronin Head</source>
        <translation>Ronin 머리</translation>
    </message>
    <message>
        <source>Ronin Legs</source>
        <translation>Ronin 다리</translation>
    </message>
    <message>
        <source>Runs on sand, spite and whatever was left in the tank.</source>
        <translation>모래, 오기, 그리고 탱크에 남은 뭔가로 돌아가요.</translation>
    </message>
    <message>
        <source>Runs on something green that no mechanic will touch.</source>
        <translation>어떤 정비공도 손대지 않는 초록색 뭔가로 돌아가요.</translation>
    </message>
    <message>
        <source>Salvage claws, heavy but made to work all day on one charge.</source>
        <translation>무겁지만 한 번 충전으로 종일 일하는 인양용 집게.</translation>
    </message>
    <message>
        <source>Sawdust</source>
        <translation>톱밥</translation>
    </message>
    <message>
        <source>Sawmill</source>
        <translation>제재소</translation>
    </message>
    <message>
        <source>Scaled and supple. Heavy armour at middle weight, for a price in power.</source>
        <translation>비늘 덮인 유연한 몸. 중간 무게에 중장갑, 대신 전력을 먹어요.</translation>
    </message>
    <message>
        <source>Scoops low with both hands and keeps the pressure on. Suits drills and saws.</source>
        <translation>두 손으로 낮게 떠 올리며 계속 밀어붙여요. 드릴과 톱에 어울려요.</translation>
    </message>
    <message>
        <source>Scrap Axe</source>
        <translation>고철 도끼</translation>
    </message>
    <message>
        <source>Scrap Hoarder</source>
        <translation>고철 수집가</translation>
    </message>
    <message>
        <source>Scrap that has learned to get by on almost nothing.</source>
        <translation>거의 아무것도 없이 버티는 법을 배운 고철.</translation>
    </message>
    <message>
        <source>Sharp ears, sharp teeth and three ways to bring down prey.</source>
        <translation>예리한 귀, 날카로운 이빨, 사냥감을 쓰러뜨리는 세 가지 방법.</translation>
    </message>
    <message>
        <source>Shaves armour into snow and slows the owner&apos;s escape.</source>
        <translation>장갑을 눈처럼 깎아 내고 주인의 도주를 늦춰요.</translation>
    </message>
    <message>
        <source>Shock Spike</source>
        <translation>쇼크 스파이크</translation>
    </message>
    <message>
        <source>Short reach, long memory: whatever it licks keeps burning.</source>
        <translation>사정거리는 짧고 뒤끝은 길어요. 핥은 것은 계속 타요.</translation>
    </message>
    <message>
        <source>Shoulders made for going through a maze the short way.</source>
        <translation>미로를 지름길로 뚫고 지나가는 어깨.</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>슈레더</translation>
    </message>
    <message>
        <source>Site treads. Slow as a Monday, and nothing on earth shifts them.</source>
        <translation>공사용 무한궤도. 월요일처럼 느리고, 세상 무엇도 못 밀어요.</translation>
    </message>
    <message>
        <source>Six barrels and no patience. The closer you stand, the fewer it wastes.</source>
        <translation>총열 여섯에 인내심 제로. 가까이 설수록 낭비가 줄어요.</translation>
    </message>
    <message>
        <source>Sky Warden Arms</source>
        <translation>Sky Warden 팔</translation>
    </message>
    <message>
        <source>Sky Warden Core</source>
        <translation>Sky Warden 코어</translation>
    </message>
    <message>
        <source>Sky Warden Head</source>
        <translation>Sky Warden 머리</translation>
    </message>
    <message>
        <source>Sky Warden Treads</source>
        <translation>Sky Warden 무한궤도</translation>
    </message>
    <message>
        <source>Sky Warden</source>
        <translation>Sky Warden</translation>
    </message>
    <message>
        <source>Small missiles, small appetite. A steady sting for any spare shoulder.</source>
        <translation>작은 미사일, 작은 식성. 빈 어깨에 꾸준한 한 방.</translation>
    </message>
    <message>
        <source>So light that it only cuts at full speed. No weapon gains more from a level.</source>
        <translation>너무 가벼워서 전속력일 때만 베어요. 레벨업 효과는 어떤 무기보다 커요.</translation>
    </message>
    <message>
        <source>Someone looked at the wrecking ball and thought it too friendly.</source>
        <translation>누군가 철거용 쇳덩이가 너무 순하다고 생각했어요.</translation>
    </message>
    <message>
        <source>Sonic Blaster</source>
        <translation>소닉 블래스터</translation>
    </message>
    <message>
        <source>Spectre Arms</source>
        <translation>Spectre 팔</translation>
    </message>
    <message>
        <source>Spectre Core</source>
        <translation>Spectre 코어</translation>
    </message>
    <message>
        <source>Spectre Head</source>
        <translation>Spectre 머리</translation>
    </message>
    <message>
        <source>Spectre Legs</source>
        <translation>Spectre 다리</translation>
    </message>
    <message>
        <source>Spike Ball</source>
        <translation>스파이크 볼</translation>
    </message>
    <message>
        <source>Spike Roller</source>
        <translation>스파이크 롤러</translation>
    </message>
    <message>
        <source>Spiked Warhammer</source>
        <translation>가시 워해머</translation>
    </message>
    <message>
        <source>Spins the whole body with arms out, hitting in front and behind.</source>
        <translation>팔을 뻗은 채 온몸을 돌려 앞뒤를 모두 때려요.</translation>
    </message>
    <message>
        <source>Sprays a freezing mist at close range until the other robot stops complaining.</source>
        <translation>상대 로봇이 불평을 멈출 때까지 근거리에서 얼음 안개를 뿜어요.</translation>
    </message>
    <message>
        <source>Sprinter Arms</source>
        <translation>Sprinter 팔</translation>
    </message>
    <message>
        <source>Sprinter Core</source>
        <translation>Sprinter 코어</translation>
    </message>
    <message>
        <source>Sprinter Head</source>
        <translation>Sprinter 머리</translation>
    </message>
    <message>
        <source>Sprinter Legs</source>
        <translation>Sprinter 다리</translation>
    </message>
    <message>
        <source>Standard issue: a sound helmet with room for two attack chips.</source>
        <translation>기본 지급품. 공격 칩 두 개가 들어가는 튼튼한 헬멧.</translation>
    </message>
    <message>
        <source>Star Blade</source>
        <translation>스타 블레이드</translation>
    </message>
    <message>
        <source>Storm Broadsword</source>
        <translation>스톰 브로드소드</translation>
    </message>
    <message>
        <source>Super Heavyweight</source>
        <translation>슈퍼 헤비급</translation>
    </message>
    <message>
        <source>Super Unboxing</source>
        <translation>슈퍼 언박싱</translation>
    </message>
    <message>
        <source>Swallows shots until its field gives out. No help whatever against an axe.</source>
        <translation>보호막이 버틸 때까지 탄환을 삼켜요. 도끼 앞에선 아무 소용 없어요.</translation>
    </message>
    <message>
        <source>Swatted</source>
        <translation>철썩</translation>
    </message>
    <message>
        <source>Sweeps both arms to and fro, so there is no gap to step into.</source>
        <translation>두 팔을 좌우로 휘저어 파고들 틈을 안 줘요.</translation>
    </message>
    <message>
        <source>Swept back for speed, with the fuel bill to match.</source>
        <translation>속도를 위해 뒤로 젖혔고, 연료비도 그만큼 들어요.</translation>
    </message>
    <message>
        <source>Sworn never to go out. It reaches further than the common kind.</source>
        <translation>절대 꺼지지 않겠다고 맹세한 불꽃. 보통 것보다 멀리 닿아요.</translation>
    </message>
    <message>
        <source>Takes its time, then settles the argument. Light robots should expect to travel.</source>
        <translation>느긋하게 준비하고 한 방에 끝내요. 가벼운 로봇은 멀리 날아갈 각오하세요.</translation>
    </message>
    <message>
        <source>Talons that barely touch the floor, as long as the core can feed them.</source>
        <translation>코어가 전력만 대 주면 바닥에 닿을 듯 말 듯 떠다니는 발톱.</translation>
    </message>
    <message>
        <source>Tempest Hammer</source>
        <translation>템페스트 해머</translation>
    </message>
    <message>
        <source>The blast is only the first half of the bill.</source>
        <translation>폭발은 청구서의 절반일 뿐이에요.</translation>
    </message>
    <message>
        <source>The crest is not decoration. Foes wear its print for days.</source>
        <translation>볏은 장식이 아니에요. 적은 며칠 동안 그 자국을 달고 다녀요.</translation>
    </message>
    <message>
        <source>The current jumps between its two edges, by way of whoever is in between.</source>
        <translation>두 날 사이로 전류가 튀어요. 그 사이에 누가 있든 말이죠.</translation>
    </message>
    <message>
        <source>The first thing a newcomer sees underground, and often the last that day.</source>
        <translation>신참이 언더그라운드에서 처음 보는 것. 그리고 종종 그날의 마지막.</translation>
    </message>
    <message>
        <source>The great horn has never been so much as chipped.</source>
        <translation>큰 뿔은 이가 나간 적도 없어요.</translation>
    </message>
    <message>
        <source>The hood takes the blows while three attacks wait coiled inside.</source>
        <translation>후드가 타격을 받아 내는 동안 안에선 세 가지 공격이 똬리를 틀고 있어요.</translation>
    </message>
    <message>
        <source>The length of a sword with the manners of a saw.</source>
        <translation>검의 길이에 톱의 매너.</translation>
    </message>
    <message>
        <source>The mightiest reactor ever sworn in, and among the heaviest.</source>
        <translation>지금껏 맹세한 원자로 중 가장 강하고, 가장 무거운 축에 들어요.</translation>
    </message>
    <message>
        <source>The power plant of a siege battery, with the armour still on.</source>
        <translation>장갑까지 그대로 달린 공성 포대의 발전기.</translation>
    </message>
    <message>
        <source>The reactor every pilot learns on. Powers two or three modest weapons.</source>
        <translation>모든 파일럿이 처음 배우는 원자로. 평범한 무기 두세 개를 돌려요.</translation>
    </message>
    <message>
        <source>The slug arrives before the bang. Issued to legends only.</source>
        <translation>탄이 소리보다 먼저 도착해요. 전설에게만 지급돼요.</translation>
    </message>
    <message>
        <source>The stadium lights dim while it charges. Too fast to dodge.</source>
        <translation>충전하는 동안 경기장 조명이 어두워져요. 피하기엔 너무 빨라요.</translation>
    </message>
    <message>
        <source>The whole blade is one capacitor. Do not lean it against anything.</source>
        <translation>칼날 전체가 축전기예요. 아무 데나 기대 두지 마세요.</translation>
    </message>
    <message>
        <source>There may be nothing under the hood, but it knows three ways to hurt you.</source>
        <translation>후드 밑엔 아무것도 없을지 몰라도, 아프게 하는 법은 세 가지나 알아요.</translation>
    </message>
    <message>
        <source>They crossed the desert on one battery and are ready to go back.</source>
        <translation>배터리 하나로 사막을 건넜고, 돌아갈 준비도 됐어요.</translation>
    </message>
    <message>
        <source>They draw no energy whatever. It is best not to ask.</source>
        <translation>에너지를 전혀 안 써요. 묻지 않는 게 좋아요.</translation>
    </message>
    <message>
        <source>They drift along for free, and a stiff breeze moves them.</source>
        <translation>공짜로 둥둥 떠다니고, 센 바람엔 밀려나요.</translation>
    </message>
    <message>
        <source>They plant themselves and stay planted, whatever hits them.</source>
        <translation>무엇에 맞든 뿌리박고 버텨요.</translation>
    </message>
    <message>
        <source>They sip energy like nectar. Spend the rest on a sting.</source>
        <translation>꿀처럼 에너지를 홀짝여요. 남은 건 침에 쓰세요.</translation>
    </message>
    <message>
        <source>They slide into range with more plate than they seem to carry.</source>
        <translation>보기보다 두꺼운 장갑을 두르고 사거리 안으로 미끄러져 들어와요.</translation>
    </message>
    <message>
        <source>Thick walls round a big furnace. Hard to push, and in no hurry.</source>
        <translation>큰 용광로를 감싼 두꺼운 벽. 밀기 힘들고 서두르는 법도 없어요.</translation>
    </message>
    <message>
        <source>Third licensed robot</source>
        <translation>세 번째 라이선스 로봇</translation>
    </message>
    <message>
        <source>Three sword forms are stored under the brim of that hat.</source>
        <translation>저 모자 챙 밑에 검술 세 가지가 숨어 있어요.</translation>
    </message>
    <message>
        <source>Throws a charge both ways at once, so jumping over you is no escape.</source>
        <translation>양쪽으로 동시에 충격을 날려서 뛰어넘어도 못 피해요.</translation>
    </message>
    <message>
        <source>Thunder Twin Blade</source>
        <translation>썬더 트윈 블레이드</translation>
    </message>
    <message>
        <source>Thunderblade</source>
        <translation>썬더블레이드</translation>
    </message>
    <message>
        <source>Tiny, thrifty and white hot. You will have to get very close.</source>
        <translation>작고 알뜰하고 하얗게 달아올랐어요. 아주 가까이 붙어야 해요.</translation>
    </message>
    <message>
        <source>Total Domination</source>
        <translation>완전 지배</translation>
    </message>
    <message>
        <source>Tough, tireless and light. Nothing outruns them for long.</source>
        <translation>튼튼하고 지치지 않고 가벼워요. 오래 따돌릴 수 있는 건 없어요.</translation>
    </message>
    <message>
        <source>Trooper Arms</source>
        <translation>Trooper 팔</translation>
    </message>
    <message>
        <source>Trooper Core</source>
        <translation>Trooper 코어</translation>
    </message>
    <message>
        <source>Trooper Head</source>
        <translation>Trooper 머리</translation>
    </message>
    <message>
        <source>Trooper Legs</source>
        <translation>Trooper 다리</translation>
    </message>
    <message>
        <source>Twin Siege Cannon</source>
        <translation>트윈 공성포</translation>
    </message>
    <message>
        <source>Two barrels, one trigger. Best fired from a robot too heavy to notice.</source>
        <translation>총열 둘에 방아쇠 하나. 반동도 못 느낄 만큼 무거운 로봇이 쏘기 좋아요.</translation>
    </message>
    <message>
        <source>Two icy points, twice the chance of finding a joint.</source>
        <translation>얼음 창끝 둘, 관절을 찾을 확률도 두 배.</translation>
    </message>
    <message>
        <source>Two rails take turns, so there is always one on the way.</source>
        <translation>두 레일이 번갈아 쏴서 언제나 한 발은 날아가고 있어요.</translation>
    </message>
    <message>
        <source>Ultimate Machine</source>
        <translation>궁극의 기계</translation>
    </message>
    <message>
        <source>Viper Arms</source>
        <translation>Viper 팔</translation>
    </message>
    <message>
        <source>Viper Core</source>
        <translation>Viper 코어</translation>
    </message>
    <message>
        <source>Viper Head</source>
        <translation>Viper 머리</translation>
    </message>
    <message>
        <source>Viper Legs</source>
        <translation>Viper 다리</translation>
    </message>
    <message>
        <source>Volt Chainsaw</source>
        <translation>볼트 전기톱</translation>
    </message>
    <message>
        <source>Warden Chainsword</source>
        <translation>Warden 체인소드</translation>
    </message>
    <message>
        <source>Warden Machine Gun</source>
        <translation>Warden 기관총</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>용접기</translation>
    </message>
    <message>
        <source>Whirls the arms like a windmill. Light blades love the speed.</source>
        <translation>풍차처럼 팔을 돌려요. 가벼운 칼날은 속도를 사랑하죠.</translation>
    </message>
    <message>
        <source>Why aim one missile when you can send all of them?</source>
        <translation>미사일 하나로 조준할 필요 있나요? 전부 보내면 되는데.</translation>
    </message>
    <message>
        <source>Wide, heavy and so cold that the cut freezes shut behind it.</source>
        <translation>넓고 무겁고, 너무 차가워서 베인 자리가 얼어붙어요.</translation>
    </message>
    <message>
        <source>Win 1,000 fights with an Ultimate robot.</source>
        <translation>궁극 로봇으로 1,000승.</translation>
    </message>
    <message>
        <source>Win 10 championship fights outright.</source>
        <translation>챔피언십 대전에서 완승 10회.</translation>
    </message>
    <message>
        <source>Win 10 fights after losing both arms.</source>
        <translation>두 팔을 잃고 10승.</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your head.</source>
        <translation>머리를 잃고 100승.</translation>
    </message>
    <message>
        <source>Win 100 fights after losing your legs.</source>
        <translation>다리를 잃고 100승.</translation>
    </message>
    <message>
        <source>Win 100 fights after your opponent hit the saw blades.</source>
        <translation>상대가 톱날에 부딪힌 뒤 100승.</translation>
    </message>
    <message>
        <source>Win 100 fights with a heavyweight robot.</source>
        <translation>헤비급 로봇으로 100승.</translation>
    </message>
    <message>
        <source>Win 100 fights with a lightweight robot.</source>
        <translation>라이트급 로봇으로 100승.</translation>
    </message>
    <message>
        <source>Win 16 fights in a row.</source>
        <translation>16연승.</translation>
    </message>
    <message>
        <source>Win 20 championship fights outright.</source>
        <translation>챔피언십 대전에서 완승 20회.</translation>
    </message>
    <message>
        <source>Win 20 fights after your opponent hit the saw blades.</source>
        <translation>상대가 톱날에 부딪힌 뒤 20승.</translation>
    </message>
    <message>
        <source>Win 3 championship fights outright.</source>
        <translation>챔피언십 대전에서 완승 3회.</translation>
    </message>
    <message>
        <source>Win 300 fights after your opponent hit the saw blades.</source>
        <translation>상대가 톱날에 부딪힌 뒤 300승.</translation>
    </message>
    <message>
        <source>Win 4 fights in a row.</source>
        <translation>4연승.</translation>
    </message>
    <message>
        <source>Win 5,000 fights.</source>
        <translation>5,000승.</translation>
    </message>
    <message>
        <source>Win 50 fights.</source>
        <translation>50승.</translation>
    </message>
    <message>
        <source>Win 500 fights.</source>
        <translation>500승.</translation>
    </message>
    <message>
        <source>Win 8 fights in a row.</source>
        <translation>8연승.</translation>
    </message>
    <message>
        <source>Without a head there is nowhere to put a chip.</source>
        <translation>머리가 없으면 칩을 끼울 곳도 없어요.</translation>
    </message>
    <message>
        <source>Without arms there is nowhere to put a weapon.</source>
        <translation>팔이 없으면 무기를 달 곳도 없어요.</translation>
    </message>
    <message>
        <source>Wolf Arms</source>
        <translation>Wolf 팔</translation>
    </message>
    <message>
        <source>Wolf Core</source>
        <translation>Wolf 코어</translation>
    </message>
    <message>
        <source>Wolf Head</source>
        <translation>Wolf 머리</translation>
    </message>
    <message>
        <source>Wolf Legs</source>
        <translation>Wolf 다리</translation>
    </message>
    <message>
        <source>Worn smooth by long roads, and thrifty with every step.</source>
        <translation>먼 길에 닳아 매끈해졌고, 한 걸음 한 걸음이 알뜰해요.</translation>
    </message>
    <message>
        <source>Wrecking Ball</source>
        <translation>철거용 쇳덩이</translation>
    </message>
</context>
<context>
    <name>TagTeamApplicantRow</name>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
</context>
<context>
    <name>TagTeamFindRow</name>
    <message>
        <source>Join</source>
        <translation>참가</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen</name>
    <message>
        <source>Tag team</source>
        <translation>태그 팀</translation>
    </message>
    <message>
        <source>Create team</source>
        <translation>팀 만들기</translation>
    </message>
    <message>
        <source>Find team</source>
        <translation>팀 찾기</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>팀</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>팀 나가기</translation>
    </message>
    <message>
        <source>Waiting for partner</source>
        <translation>파트너 대기 중</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>신청함</translation>
    </message>
    <message>
        <source>Round ends in</source>
        <translation>라운드 종료까지</translation>
    </message>
    <message>
        <source>Prizes of the round</source>
        <translation>라운드 상품</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1위</translation>
    </message>
    <message>
        <source>2nd - 3rd</source>
        <translation>2위 - 3위</translation>
    </message>
    <message>
        <source>4th - 10th</source>
        <translation>4위 - 10위</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>명예</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>랭킹</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>전투</translation>
    </message>
    <message>
        <source>Team name, 3 to 20 letters</source>
        <translation>팀 이름, 3~20자</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Open teams</source>
        <translation>모집 중인 팀</translation>
    </message>
    <message>
        <source>No open teams yet. Look again in a moment.</source>
        <translation>모집 중인 팀이 아직 없습니다. 잠시 후 다시 보세요.</translation>
    </message>
    <message>
        <source>Cancel team</source>
        <translation>팀 해산</translation>
    </message>
    <message>
        <source>Your application waits for the team&apos;s answer.</source>
        <translation>신청이 팀의 답을 기다리고 있습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The team ends for both of you.</source>
        <translation>두 사람 모두 팀이 해산됩니다.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>남기</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>나가기</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>라운드 종료</translation>
    </message>
    <message>
        <source>Your team&apos;s prize is ready.</source>
        <translation>팀 상품이 준비되었습니다.</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>받기</translation>
    </message>
</context>
<context>
    <name>TagTeamScreen_UI</name>
    <message>
        <source>Silver Raven</source>
        <translation>실버 레이븐</translation>
    </message>
    <message>
        <source>Night Stalkers</source>
        <translation>나이트 스토커즈</translation>
    </message>
    <message>
        <source>The Vipers</source>
        <translation>더 바이퍼즈</translation>
    </message>
    <message>
        <source>Black Warthog</source>
        <translation>블랙 워트호그</translation>
    </message>
    <message>
        <source>Rude Eagles</source>
        <translation>루드 이글스</translation>
    </message>
    <message>
        <source>Fire Mamba Squad</source>
        <translation>파이어 맘바 분대</translation>
    </message>
    <message>
        <source>Brass Coyotes</source>
        <translation>브라스 코요테</translation>
    </message>
    <message>
        <source>The Void</source>
        <translation>더 보이드</translation>
    </message>
    <message>
        <source>Wild Ones</source>
        <translation>와일드 원즈</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>팀 이름</translation>
    </message>
</context>
<context>
    <name>TapToBuild</name>
    <message>
        <source>Tap to build</source>
        <translation>터치해서 조립</translation>
    </message>
</context>
<context>
    <name>TestingGroundHints</name>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>The testing ground</source>
        <translation>테스트장</translation>
    </message>
    <message>
        <source>Here nothing can hurt your robot, so try out its moves before your first real fight.</source>
        <translation>여기선 로봇이 다칠 일이 없어요. 첫 실전 전에 움직임을 시험해 보세요.</translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation>부스터</translation>
    </message>
    <message>
        <source>Your robot fights by itself. You steer it with short bursts of its boosters.</source>
        <translation>로봇은 알아서 싸워요. 부스터를 짧게 써서 방향을 잡아 주세요.</translation>
    </message>
    <message>
        <source>Boost sideways</source>
        <translation>옆으로 부스트</translation>
    </message>
    <message>
        <source>Tap one of the arrows at the bottom left to dash that way.</source>
        <translation>왼쪽 아래 화살표 중 하나를 터치해 그쪽으로 돌진하세요.</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>잘했어요</translation>
    </message>
    <message>
        <source>Dash in to strike, or away to dodge. Each boost uses up some of the bar under your health.</source>
        <translation>돌진해서 치거나, 빠져서 피하세요. 부스트할 때마다 체력 아래 게이지가 줄어요.</translation>
    </message>
    <message>
        <source>Boost upwards</source>
        <translation>위로 부스트</translation>
    </message>
    <message>
        <source>Tap the up arrow at the bottom right to jump.</source>
        <translation>오른쪽 아래 위쪽 화살표를 터치해 점프하세요.</translation>
    </message>
    <message>
        <source>Ready for the arena</source>
        <translation>아레나 준비 완료</translation>
    </message>
    <message>
        <source>Jump over a charge, dash in behind. Try it out, then end the test.</source>
        <translation>돌격을 뛰어넘고, 뒤로 파고드세요. 연습해 보고 테스트를 끝내세요.</translation>
    </message>
    <message>
        <source>End test</source>
        <translation>테스트 종료</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TierCard</name>
    <message>
        <source>Tier</source>
        <translation>티어</translation>
    </message>
    <message>
        <source>Unlocks</source>
        <translation>해금</translation>
    </message>
</context>
<context>
    <name>TierMapScreen</name>
    <message>
        <source>Tier map</source>
        <translation>티어 맵</translation>
    </message>
    <message>
        <source>The road to the top</source>
        <translation>정상으로 가는 길</translation>
    </message>
    <message>
        <source>Finish in the top 3 of a round to move up a tier</source>
        <translation>라운드에서 3위 안에 들면 티어가 올라가요</translation>
    </message>
    <message>
        <source>Story bosses</source>
        <translation>스토리 보스</translation>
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
        <translation>여기로 끌기</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Defended the match title against 1234567890555555</source>
        <extracomment>Defended the belt against 1234567890555555</extracomment>
        <translation>1234567890555555 상대로 매치 타이틀 방어</translation>
    </message>
    <message>
        <source>You lost the match title to 1234567890555555</source>
        <extracomment>Lost the belt to 1234567890555555</extracomment>
        <translation>1234567890555555에게 매치 타이틀을 빼앗겼어요</translation>
    </message>
</context>
<context>
    <name>TournamentOpponentCard</name>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>TournamentScreen</name>
    <message>
        <source>wins</source>
        <translation>승</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>받기</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>토너먼트</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>승리</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>싸우자!</translation>
    </message>
</context>
<context>
    <name>Tournament_UI</name>
    <message>
        <source>Claimed</source>
        <translation>받음</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>받기</translation>
    </message>
</context>
<context>
    <name>TutorialHints</name>
    <message>
        <source>Build your robot</source>
        <translation>로봇 만들기</translation>
    </message>
    <message>
        <source>Your first robot is still in pieces. Open the garage and put it together.</source>
        <translation>첫 로봇이 아직 조각나 있어요. 차고를 열어 조립하세요.</translation>
    </message>
    <message>
        <source>Open the garage</source>
        <translation>차고 열기</translation>
    </message>
    <message>
        <source>Start with the core</source>
        <translation>코어부터 시작</translation>
    </message>
    <message>
        <source>Every other part is mounted on the core. Tap the Core tab.</source>
        <translation>다른 부품은 모두 코어에 달려요. 코어 탭을 누르세요.</translation>
    </message>
    <message>
        <source>Fit the core</source>
        <translation>코어 장착</translation>
    </message>
    <message>
        <source>Drag the core from the shelf onto the robot.</source>
        <translation>선반에서 코어를 로봇으로 끌어 놓으세요.</translation>
    </message>
    <message>
        <source>Head, arms and legs</source>
        <translation>머리, 팔, 다리</translation>
    </message>
    <message>
        <source>Fit one of each. Tap the Head, Arms and Legs tabs in turn.</source>
        <translation>하나씩 장착하세요. 머리, 팔, 다리 탭을 차례로 누르세요.</translation>
    </message>
    <message>
        <source>Drag it on</source>
        <translation>끌어 놓기</translation>
    </message>
    <message>
        <source>Drag the part from the shelf onto the robot.</source>
        <translation>선반에서 부품을 로봇으로 끌어 놓으세요.</translation>
    </message>
    <message>
        <source>Arm your robot</source>
        <translation>로봇 무장</translation>
    </message>
    <message>
        <source>A robot without a weapon only pushes. Tap the Weapons tab.</source>
        <translation>무기 없는 로봇은 밀기만 해요. 무기 탭을 누르세요.</translation>
    </message>
    <message>
        <source>Into a hand</source>
        <translation>손에 쥐여 주기</translation>
    </message>
    <message>
        <source>Drag the weapon from the shelf onto one of the hands.</source>
        <translation>선반에서 무기를 손 하나로 끌어 놓으세요.</translation>
    </message>
    <message>
        <source>A chip for a special move</source>
        <translation>필살기용 칩</translation>
    </message>
    <message>
        <source>Chips give your robot a move of its own. Tap the Chips tab.</source>
        <translation>칩은 로봇에게 고유한 기술을 줘요. 칩 탭을 누르세요.</translation>
    </message>
    <message>
        <source>Slot it in</source>
        <translation>끼워 넣기</translation>
    </message>
    <message>
        <source>Drag the chip from the shelf into the head&apos;s chip slot.</source>
        <translation>선반에서 칩을 머리의 칩 슬롯으로 끌어 놓으세요.</translation>
    </message>
    <message>
        <source>Ready to roll</source>
        <translation>출격 준비</translation>
    </message>
    <message>
        <source>Try your robot out on the testing ground. Tap Test run.</source>
        <translation>테스트장에서 로봇을 시험해 보세요. 시운전을 누르세요.</translation>
    </message>
    <message>
        <source>Into the arena</source>
        <translation>아레나로</translation>
    </message>
    <message>
        <source>Every third win brings a crate of parts. Tap Fight!</source>
        <translation>3승마다 부품 상자가 나와요. 싸우자!를 누르세요.</translation>
    </message>
    <message>
        <source>Your first crate</source>
        <translation>첫 상자</translation>
    </message>
    <message>
        <source>Your third win brought you a crate. Tap it in your rack.</source>
        <translation>세 번째 승리로 상자를 얻었어요. 보관대의 상자를 터치하세요.</translation>
    </message>
    <message>
        <source>Unlock it</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Crates take a while to open. Start the unlock.</source>
        <translation>상자는 여는 데 시간이 걸려요. 잠금 해제를 시작하세요.</translation>
    </message>
    <message>
        <source>No need to wait</source>
        <translation>기다릴 필요 없어요</translation>
    </message>
    <message>
        <source>Open it at once with gems. This first time, none are taken.</source>
        <translation>보석으로 바로 여세요. 이번 첫 번째는 공짜예요.</translation>
    </message>
    <message>
        <source>The shop</source>
        <translation>상점</translation>
    </message>
    <message>
        <source>There is a free crate waiting for you in the shop.</source>
        <translation>상점에서 무료 상자가 기다리고 있어요.</translation>
    </message>
    <message>
        <source>A free crate</source>
        <translation>무료 상자</translation>
    </message>
    <message>
        <source>The shop gives a crate away every few hours. Tap it to open this one.</source>
        <translation>상점은 몇 시간마다 상자를 하나씩 줘요. 터치해서 여세요.</translation>
    </message>
    <message>
        <source>New parts</source>
        <translation>새 부품</translation>
    </message>
    <message>
        <source>Your crates filled the garage. Go and see what you got.</source>
        <translation>상자 덕에 차고가 꽉 찼어요. 뭘 얻었는지 보러 가요.</translation>
    </message>
    <message>
        <source>Better parts</source>
        <translation>더 좋은 부품</translation>
    </message>
    <message>
        <source>Open a tab to see the parts of that kind.</source>
        <translation>탭을 열면 그 종류의 부품을 볼 수 있어요.</translation>
    </message>
    <message>
        <source>The championship</source>
        <translation>챔피언십</translation>
    </message>
    <message>
        <source>Now fight for a place in your tier. Tap Championship.</source>
        <translation>이제 티어 안에서 순위를 다투세요. 챔피언십을 누르세요.</translation>
    </message>
    <message>
        <source>Fit and fuse</source>
        <translation>장착과 합성</translation>
    </message>
    <message>
        <source>Drag a part into a slot to fit it. Drag a spare onto the panel at the right to fuse it in.</source>
        <translation>부품을 슬롯으로 끌어 장착하세요. 여분 부품은 오른쪽 칸으로 끌어 합성하세요.</translation>
    </message>
    <message>
        <source>A championship series</source>
        <translation>챔피언십 시리즈</translation>
    </message>
    <message>
        <source>Fight the series through. Your wins decide your place in the tier.</source>
        <translation>시리즈를 끝까지 싸우세요. 승리 수로 티어 순위가 정해져요.</translation>
    </message>
    <message>
        <source>Your standing</source>
        <translation>내 현황</translation>
    </message>
    <message>
        <source>Here is how your tier stands. Open the tier map to see the road ahead.</source>
        <translation>티어 현황이에요. 티어 맵을 열어 앞길을 확인하세요.</translation>
    </message>
    <message>
        <source>The tier map</source>
        <translation>티어 맵</translation>
    </message>
    <message>
        <source>Win series to climb the tiers. Bosses wait along the way.</source>
        <translation>시리즈에서 이겨 티어를 올라가세요. 도중에 보스가 기다려요.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>알겠어요</translation>
    </message>
    <message>
        <source>You are ready</source>
        <translation>준비 완료</translation>
    </message>
    <message>
        <source>That is all there is to learn. Good luck in the arena!</source>
        <translation>배울 건 이게 전부예요. 아레나에서 행운을 빌어요!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>가자!</translation>
    </message>
</context>
<context>
    <name>UGEndScreen</name>
    <message>
        <source>Victory</source>
        <translation>승리</translation>
    </message>
    <message>
        <source>Defeat</source>
        <translation>패배</translation>
    </message>
    <message>
        <source>League rank</source>
        <translation>리그 등급</translation>
    </message>
    <message>
        <source>League gold</source>
        <translation>리그 골드</translation>
    </message>
    <message>
        <source>Win the next one to climb again</source>
        <translation>다음 판을 이기면 다시 올라가요</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>메인 메뉴</translation>
    </message>
    <message>
        <source>New belt holder!</source>
        <translation>새 벨트 주인!</translation>
    </message>
    <message>
        <source>Title reward</source>
        <translation>타이틀 보상</translation>
    </message>
    <message>
        <source>The belt stays with its holder. Try again with another title shot</source>
        <translation>벨트는 주인에게 남았어요. 다른 타이틀 도전으로 다시 노려 보세요</translation>
    </message>
</context>
<context>
    <name>UGLeagueScreen</name>
    <message>
        <source>Underground league</source>
        <translation>언더그라운드 리그</translation>
    </message>
    <message>
        <source>Your rank</source>
        <translation>내 등급</translation>
    </message>
    <message>
        <source>Season rewards</source>
        <translation>시즌 보상</translation>
    </message>
    <message>
        <source>Past seasons</source>
        <translation>지난 시즌</translation>
    </message>
    <message>
        <source>Legend board</source>
        <translation>전설 순위판</translation>
    </message>
    <message>
        <source>Next opponent</source>
        <translation>다음 상대</translation>
    </message>
    <message>
        <source>Looking for an opponent...</source>
        <translation>상대 찾는 중...</translation>
    </message>
    <message>
        <source>A new opponent is drawn every five minutes</source>
        <translation>5분마다 새 상대가 정해져요</translation>
    </message>
    <message>
        <source>Skip opponent</source>
        <translation>상대 바꾸기</translation>
    </message>
    <message>
        <source>Season ends in</source>
        <translation>시즌 종료까지</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>타이틀 매치</translation>
    </message>
    <message>
        <source>Take a belt, and defend it</source>
        <translation>벨트를 빼앗고, 지켜 내라</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>싸우자!</translation>
    </message>
    <message>
        <source>No opponent</source>
        <translation>상대 없음</translation>
    </message>
    <message>
        <source>That opponent&apos;s robots could not be loaded. Another one is on the way.</source>
        <translation>상대 로봇을 불러오지 못했어요. 다른 상대를 찾고 있어요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>When the season ends, your rank pays:</source>
        <translation>시즌이 끝나면 등급별 보상:</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Draw a new opponent for this fight?</source>
        <translation>이번 대전 상대를 바꿀까요?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Not enough gold</source>
        <translation>골드 부족</translation>
    </message>
    <message>
        <source>A skip costs more gold than you have. Skip with gems instead?</source>
        <translation>상대를 바꿀 골드가 모자라요. 보석으로 바꿀까요?</translation>
    </message>
    <message>
        <source>Season over</source>
        <translation>시즌 종료</translation>
    </message>
    <message>
        <source>Your last rank</source>
        <translation>지난 등급</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>순위</translation>
    </message>
    <message>
        <source>Your reward</source>
        <translation>내 보상</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>받기</translation>
    </message>
    <message>
        <source>A new season</source>
        <translation>새 시즌</translation>
    </message>
    <message>
        <source>Everyone starts again from the first rank. Climb as far as you can before the month is out!</source>
        <translation>모두 첫 등급부터 다시 시작해요. 이번 달이 끝나기 전에 최대한 올라가세요!</translation>
    </message>
    <message>
        <source>Let&apos;s go</source>
        <translation>가자!</translation>
    </message>
    <message>
        <source>The underground</source>
        <translation>언더그라운드</translation>
    </message>
    <message>
        <source>A door has opened</source>
        <translation>문이 열렸다</translation>
    </message>
    <message>
        <source>Your climb has been noticed. Below the arenas, pilots fight by their own rules.</source>
        <translation>네 활약이 눈에 띄었어. 아레나 아래에선 파일럿들이 자기들만의 규칙으로 싸우지.</translation>
    </message>
    <message>
        <source>The league</source>
        <translation>리그</translation>
    </message>
    <message>
        <source>Win to earn crowns and climb fifty ranks to the legends. Each season pays by the rank you reach.</source>
        <translation>이겨서 왕관을 모으고, 50개 등급을 올라 전설이 되세요. 시즌마다 도달한 등급만큼 보상을 줘요.</translation>
    </message>
    <message>
        <source>Your start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Take a start crate with 50,000 gold, and build a robot for the underground.</source>
        <translation>골드 50,000이 든 시작 상자를 받고, 언더그라운드용 로봇을 만드세요.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Enter the underground</source>
        <translation>언더그라운드 입장</translation>
    </message>
</context>
<context>
    <name>UGLegendBoardScreen</name>
    <message>
        <source>Legend board</source>
        <translation>전설 순위판</translation>
    </message>
</context>
<context>
    <name>UGRankWidget</name>
    <message>
        <source>Rank up!</source>
        <translation>등급 상승!</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchCard</name>
    <message>
        <source>Your belt</source>
        <translation>내 벨트</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>주인</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>승리</translation>
    </message>
    <message>
        <source>Defends</source>
        <translation>방어</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>연승</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>도전</translation>
    </message>
</context>
<context>
    <name>UGTitleMatchScreen</name>
    <message>
        <source>Each defend pays</source>
        <translation>방어할 때마다</translation>
    </message>
    <message>
        <source>Title matches</source>
        <translation>타이틀 매치</translation>
    </message>
    <message>
        <source>Title rank</source>
        <translation>타이틀 등급</translation>
    </message>
    <message>
        <source>Title shots today</source>
        <translation>오늘의 타이틀 도전</translation>
    </message>
    <message>
        <source>Fetching the belts...</source>
        <translation>벨트 불러오는 중...</translation>
    </message>
    <message>
        <source>Fetching the holder&apos;s robots...</source>
        <translation>주인의 로봇 불러오는 중...</translation>
    </message>
    <message>
        <source>No challenge</source>
        <translation>도전 불가</translation>
    </message>
    <message>
        <source>The holder&apos;s robots could not be loaded. No shot was spent.</source>
        <translation>주인의 로봇을 불러오지 못했어요. 도전 기회는 쓰지 않았어요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>No shots left</source>
        <translation>도전 기회 없음</translation>
    </message>
    <message>
        <source>Your three title shots are spent for today. Refill them with gems?</source>
        <translation>오늘의 타이틀 도전 3회를 다 썼어요. 보석으로 채울까요?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>Belt history</source>
        <translation>벨트 기록</translation>
    </message>
    <message>
        <source>No defends of this belt yet</source>
        <translation>이 벨트는 아직 방어 기록이 없어요</translation>
    </message>
    <message>
        <source>Belt defended!</source>
        <translation>벨트 방어!</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>받기</translation>
    </message>
    <message>
        <source>Title rank up!</source>
        <translation>타이틀 등급 상승!</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>Great!</source>
        <translation>좋아요!</translation>
    </message>
</context>
<context>
    <name>UnlockedPartsScreen</name>
    <message>
        <source>Collection</source>
        <translation>컬렉션</translation>
    </message>
    <message>
        <source>Robot parts</source>
        <translation>로봇 부품</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>무기</translation>
    </message>
    <message>
        <source>Main league</source>
        <translation>메인 리그</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>언더그라운드</translation>
    </message>
</context>
<context>
    <name>clank</name>
    <message>
        <source>Get 5 Robot Parts</source>
        <translation>로봇 부품 5개</translation>
    </message>
    <message>
        <source>Normal Crate</source>
        <translation>일반 상자</translation>
    </message>
    <message>
        <source>Get 8 Robot Parts</source>
        <translation>로봇 부품 8개</translation>
    </message>
    <message>
        <source>Super Crate</source>
        <translation>슈퍼 상자</translation>
    </message>
    <message>
        <source>Get 4 Power Tuned Robot Parts</source>
        <translation>파워 튜닝 로봇 부품 4개</translation>
    </message>
    <message>
        <source>Legendary Crate</source>
        <translation>레전더리 상자</translation>
    </message>
    <message>
        <source>Get 5 Underground Robot Parts</source>
        <translation>언더그라운드 로봇 부품 5개</translation>
    </message>
    <message>
        <source>Underground Crate</source>
        <translation>언더그라운드 상자</translation>
    </message>
    <message>
        <source>Get 8 Underground Robot Parts</source>
        <translation>언더그라운드 로봇 부품 8개</translation>
    </message>
    <message>
        <source>Super Underground Crate</source>
        <translation>언더그라운드 슈퍼 상자</translation>
    </message>
    <message>
        <source>Get 7 Underground Robot Parts</source>
        <translation>언더그라운드 로봇 부품 7개</translation>
    </message>
    <message>
        <source>Underground Legendary Crate</source>
        <translation>언더그라운드 레전더리 상자</translation>
    </message>
    <message>
        <source>Duel Master</source>
        <translation>결투의 달인</translation>
    </message>
    <message>
        <source>Tag Team Champion</source>
        <translation>태그 팀 챔피언</translation>
    </message>
    <message>
        <source>Ultimate Warhulks</source>
        <translation>궁극의 워헐크</translation>
    </message>
    <message>
        <source>Practice target</source>
        <translation>연습용 표적</translation>
    </message>
    <message>
        <source>Win 6 times to get promoted instantly!</source>
        <translation>6승하면 즉시 승급!</translation>
    </message>
    <message>
        <source>Win 14 times to get promoted instantly!</source>
        <translation>14승하면 즉시 승급!</translation>
    </message>
    <message>
        <source>Win 9 times to get promoted instantly!</source>
        <translation>9승하면 즉시 승급!</translation>
    </message>
    <message>
        <source>Core Crate</source>
        <translation>코어 상자</translation>
    </message>
    <message>
        <source>Weapon Crate</source>
        <translation>무기 상자</translation>
    </message>
    <message>
        <source>Chip Crate</source>
        <translation>칩 상자</translation>
    </message>
    <message>
        <source>Tournament Crate</source>
        <translation>토너먼트 상자</translation>
    </message>
    <message>
        <source>Super Giant Crate</source>
        <translation>슈퍼 거대 상자</translation>
    </message>
    <message>
        <source>Giant Crate</source>
        <translation>거대 상자</translation>
    </message>
    <message>
        <source>Underground Mini Crate</source>
        <translation>언더그라운드 미니 상자</translation>
    </message>
    <message>
        <source>Underground Super Giant Crate</source>
        <translation>언더그라운드 슈퍼 거대 상자</translation>
    </message>
    <message>
        <source>Underground Giant Crate</source>
        <translation>언더그라운드 거대 상자</translation>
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
        <translation>왼손</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>오른손</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>왼쪽 어깨</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>오른쪽 어깨</translation>
    </message>
    <message>
        <source>Chip 1</source>
        <translation>칩 1</translation>
    </message>
    <message>
        <source>Chip 2</source>
        <translation>칩 2</translation>
    </message>
    <message>
        <source>Chip 3</source>
        <translation>칩 3</translation>
    </message>
    <message>
        <source>Brawler</source>
        <translation>싸움꾼</translation>
    </message>
    <message>
        <source>Melee weapons hit harder.</source>
        <translation>근접 무기 위력 증가.</translation>
    </message>
    <message>
        <source>Marksman</source>
        <translation>명사수</translation>
    </message>
    <message>
        <source>Ranged weapons hit harder.</source>
        <translation>원거리 무기 위력 증가.</translation>
    </message>
    <message>
        <source>Hard Head</source>
        <translation>돌머리</translation>
    </message>
    <message>
        <source>Heads have more HP.</source>
        <translation>머리 HP 증가.</translation>
    </message>
    <message>
        <source>Iron Heart</source>
        <translation>강철 심장</translation>
    </message>
    <message>
        <source>Cores have more HP.</source>
        <translation>코어 HP 증가.</translation>
    </message>
    <message>
        <source>Strong Arm</source>
        <translation>억센 팔</translation>
    </message>
    <message>
        <source>Arms have more HP.</source>
        <translation>팔 HP 증가.</translation>
    </message>
    <message>
        <source>Firm Footing</source>
        <translation>굳건한 발판</translation>
    </message>
    <message>
        <source>Legs have more HP.</source>
        <translation>다리 HP 증가.</translation>
    </message>
    <message>
        <source>Prize Money</source>
        <translation>상금</translation>
    </message>
    <message>
        <source>Earn extra coins whenever you gain some.</source>
        <translation>코인을 얻을 때마다 추가 코인.</translation>
    </message>
    <message>
        <source>Prospector</source>
        <translation>탐광꾼</translation>
    </message>
    <message>
        <source>Earn extra gems whenever you gain some.</source>
        <translation>보석을 얻을 때마다 추가 보석.</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>정비공</translation>
    </message>
    <message>
        <source>Fusing gives parts more EXP.</source>
        <translation>합성 시 부품 경험치 증가.</translation>
    </message>
    <message>
        <source>Overcharge</source>
        <translation>과충전</translation>
    </message>
    <message>
        <source>Cores supply more energy.</source>
        <translation>코어 에너지 공급량 증가.</translation>
    </message>
    <message>
        <source>Lucky Find</source>
        <translation>행운의 발견</translation>
    </message>
    <message>
        <source>A better chance of winning a Super Crate.</source>
        <translation>슈퍼 상자를 얻을 확률 증가.</translation>
    </message>
    <message>
        <source>Keen Eye</source>
        <translation>예리한 눈</translation>
    </message>
    <message>
        <source>A chance that a part from a crate has an extra star.</source>
        <translation>상자에서 나온 부품의 별이 하나 더 붙을 확률.</translation>
    </message>
    <message>
        <source>Crusher</source>
        <translation>분쇄자</translation>
    </message>
    <message>
        <source>Blunt weapons hit harder.</source>
        <translation>둔기 위력 증가.</translation>
    </message>
    <message>
        <source>Blademaster</source>
        <translation>검의 달인</translation>
    </message>
    <message>
        <source>Slashing weapons hit harder.</source>
        <translation>베기 무기 위력 증가.</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>창기병</translation>
    </message>
    <message>
        <source>Piercing weapons hit harder.</source>
        <translation>찌르기 무기 위력 증가.</translation>
    </message>
    <message>
        <source>Whirlwind</source>
        <translation>회오리</translation>
    </message>
    <message>
        <source>Spinners hit harder.</source>
        <translation>회전 무기 위력 증가.</translation>
    </message>
    <message>
        <source>Rocketeer</source>
        <translation>로켓 전문가</translation>
    </message>
    <message>
        <source>Missiles hit harder.</source>
        <translation>미사일 위력 증가.</translation>
    </message>
    <message>
        <source>Live Wire</source>
        <translation>고압선</translation>
    </message>
    <message>
        <source>Energy weapons hit harder.</source>
        <translation>에너지 무기 위력 증가.</translation>
    </message>
    <message>
        <source>The top tier: beat the champion here</source>
        <translation>최상위 티어: 여기서 챔피언을 쓰러뜨리세요</translation>
    </message>
    <message>
        <source>Reincarnate to climb again, one mastery level up</source>
        <translation>환생하면 마스터리 레벨이 하나 올라간 채 다시 올라갈 수 있어요</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>연결 중</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Joining a room</source>
        <translation>방에 들어가는 중</translation>
    </message>
    <message>
        <source>In a room</source>
        <translation>방 안</translation>
    </message>
    <message>
        <source>Leaving the room</source>
        <translation>방을 나가는 중</translation>
    </message>
    <message>
        <source>Going offline</source>
        <translation>연결을 끊는 중</translation>
    </message>
</context>
<context>
    <name>clank::EmailKeyboardUpdate</name>
    <message>
        <source>E-mail</source>
        <translation>이메일</translation>
    </message>
</context>
<context>
    <name>clank::MailNameKeyboardUpdate</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>clank::PlayerRenameUI</name>
    <message>
        <source>Pilot name</source>
        <translation>파일럿 이름</translation>
    </message>
</context>
<context>
    <name>clank::RobotRenameUI</name>
    <message>
        <source>Robot name</source>
        <translation>로봇 이름</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>No Tuning</source>
        <translation>튜닝 없음</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Knockback</source>
        <translation>넉백</translation>
    </message>
    <message>
        <source>Spinner Damage</source>
        <translation>회전 피해</translation>
    </message>
    <message>
        <source>Blunt Damage</source>
        <translation>둔기 피해</translation>
    </message>
    <message>
        <source>Slash Damage</source>
        <translation>베기 피해</translation>
    </message>
    <message>
        <source>Missile Damage</source>
        <translation>미사일 피해</translation>
    </message>
    <message>
        <source>All Damage</source>
        <translation>전체 피해</translation>
    </message>
    <message>
        <source>Elemental Damage</source>
        <translation>원소 피해</translation>
    </message>
    <message>
        <source>Head HP</source>
        <translation>머리 HP</translation>
    </message>
    <message>
        <source>Core HP</source>
        <translation>코어 HP</translation>
    </message>
    <message>
        <source>Arm HP</source>
        <translation>팔 HP</translation>
    </message>
    <message>
        <source>Leg HP</source>
        <translation>다리 HP</translation>
    </message>
    <message>
        <source>Pierce Damage</source>
        <translation>찌르기 피해</translation>
    </message>
    <message>
        <source>Energy Damage</source>
        <translation>에너지 피해</translation>
    </message>
    <message>
        <source>Duel</source>
        <translation>결투</translation>
    </message>
    <message>
        <source>3 vs 3</source>
        <translation>3대3</translation>
    </message>
    <message>
        <source>Tag Team</source>
        <translation>태그 팀</translation>
    </message>
    <message>
        <source>Giant Robot</source>
        <translation>거대 로봇</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>베기</translation>
    </message>
    <message>
        <source>Blunt</source>
        <translation>둔기</translation>
    </message>
    <message>
        <source>Spinner</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Pierce</source>
        <translation>찌르기</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>칩</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>실드</translation>
    </message>
</context>
</TS>
