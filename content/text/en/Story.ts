<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
  <name>Story</name>
  <message><source>Before_Boss0_D0</source><translation>Heads up, pilot. A ronin has been cutting through the lower tiers, and he just asked for you by name.</translation></message>
  <message><source>Before_Boss0_D1</source><translation>They call me Old Sable. Your robot has a good stance. Let us see whether it has a spine.</translation></message>
  <message><source>After_Boss0_D0</source><translation>Ronin challenges you!</translation></message>
  <message><source>After_Boss0_D1</source><translation>Hm. You parried my third cut. Nobody parries my third cut.</translation></message>
  <message><source>After_Boss0_D2</source><translation>Told you the new shoulder joints would hold!</translation></message>
  <message><source>After_Boss0_D3</source><translation>Do not grin, mechanic. Your pilot won with the arms, not with the head.</translation></message>
  <message><source>After_Boss0_D4</source><translation>A win is a win, old man.</translation></message>
  <message><source>After_Boss0_D5</source><translation>Then take my frame as the prize. Head, core, arms and legs: they have never lost twice.</translation></message>
  <message><source>After_Boss0_D6</source><translation>Bumblebee is waiting further up the ladder. She stings first and asks later.</translation></message>
  <message><source>After_Boss0_D7</source><translation>Ronin parts in our garage. Go on, bolt them on and feel the difference.</translation></message>
  <message><source>Before_Boss1_D0</source><translation>Something is buzzing on the radio. That is Queenie Volt, and she is not happy you passed Old Sable.</translation></message>
  <message><source>Before_Boss1_D1</source><translation>Sweetie, my hive has drilled through champions twice your size. Stand still and it stops hurting sooner.</translation></message>
  <message><source>After_Boss1_D0</source><translation>Bumblebee challenges you!</translation></message>
  <message><source>After_Boss1_D1</source><translation>You dodged the drills. Nobody dodges the drills.</translation></message>
  <message><source>After_Boss1_D2</source><translation>We practised that boost about four hundred times.</translation></message>
  <message><source>After_Boss1_D3</source><translation>It shows. Fine, you earned the hive. Take my Bumblebee frame, it is light and it is quick.</translation></message>
  <message><source>After_Boss1_D4</source><translation>Light frame, big heart. I like it.</translation></message>
  <message><source>After_Boss1_D5</source><translation>Watch the water further up. Captain Brine keeps a cold arena and a colder temper.</translation></message>
  <message><source>After_Boss1_D6</source><translation>Ice weapons. Great. I will dig out the de-icer.</translation></message>
  <message><source>After_Boss1_D7</source><translation>Bring a coat, pilot. Buzz buzz.</translation></message>
  <message><source>Before_Boss2_D0</source><translation>The arena is freezing over. Captain Brine has tracked us down.</translation></message>
  <message><source>Before_Boss2_D1</source><translation>Ahoy, little tin. The deep swallows bigger boats than yours. Come and drown.</translation></message>
  <message><source>After_Boss2_D0</source><translation>Orca challenges you!</translation></message>
  <message><source>After_Boss2_D1</source><translation>By the tides... my hull is cracked. Well fought, pilot.</translation></message>
  <message><source>After_Boss2_D2</source><translation>Never doubted it. Well, I doubted it a little.</translation></message>
  <message><source>After_Boss2_D3</source><translation>Forty years I sailed the arenas. Few have sent me back to port.</translation></message>
  <message><source>After_Boss2_D4</source><translation>So, about that frame of yours...</translation></message>
  <message><source>After_Boss2_D5</source><translation>A deal is a deal. The Orca frame is yours: heavy plates, steady legs.</translation></message>
  <message><source>After_Boss2_D6</source><translation>But hear me. Above the clouds flies Sunniva Ash, and her robot breathes fire.</translation></message>
  <message><source>After_Boss2_D7</source><translation>Fire, ice, what next? Lightning?</translation></message>
  <message><source>After_Boss2_D8</source><translation>Aye, that too. Doctor Hush waits beyond her.</translation></message>
  <message><source>After_Boss2_D9</source><translation>Right. One boss at a time. Back to the garage, pilot.</translation></message>
  <message><source>Before_Boss3_D0</source><translation>Look at the sky. That streak of fire is Sunniva Ash on her way down.</translation></message>
  <message><source>Before_Boss3_D1</source><translation>I have watched you climb, pilot. Now watch me burn the ladder behind you.</translation></message>
  <message><source>After_Boss3_D0</source><translation>Garuda challenges you!</translation></message>
  <message><source>After_Boss3_D1</source><translation>The flames... went out. How?</translation></message>
  <message><source>After_Boss3_D2</source><translation>You overheated, mostly. We just kept moving.</translation></message>
  <message><source>After_Boss3_D3</source><translation>Clever. Cold feet and a hot head. That is how you beat a Garuda.</translation></message>
  <message><source>After_Boss3_D4</source><translation>So that is what the wings were called.</translation></message>
  <message><source>After_Boss3_D5</source><translation>They are yours now. Take the Garuda frame and keep it flying.</translation></message>
  <message><source>After_Boss3_D6</source><translation>Careful with those feathers in the garage, they are sharp.</translation></message>
  <message><source>After_Boss3_D7</source><translation>One more boss stands before the champion. Doctor Hush.</translation></message>
  <message><source>After_Boss3_D8</source><translation>Never met anyone who fought him and could tell about it.</translation></message>
  <message><source>After_Boss3_D9</source><translation>He listens. He learns your moves before you make them.</translation></message>
  <message><source>After_Boss3_D10</source><translation>Then we will make moves we have never made before.</translation></message>
  <message><source>After_Boss3_D11</source><translation>Good luck, pilot. Truly.</translation></message>
  <message><source>Before_Boss4_D0</source><translation>The lights are flickering. That is Doctor Hush. He drains the arena's power before a fight.</translation></message>
  <message><source>Before_Boss4_D1</source><translation>Shh. Listen. That rattle is your robot's heart. I will stop it.</translation></message>
  <message><source>After_Boss4_D0</source><translation>Viper challenges you!</translation></message>
  <message><source>After_Boss4_D1</source><translation>Impossible. My numbers... did not add up.</translation></message>
  <message><source>After_Boss4_D2</source><translation>Our pilot does not do numbers. Our pilot does punches.</translation></message>
  <message><source>After_Boss4_D3</source><translation>Take the Viper frame, then. It coils, it strikes, it never tires.</translation></message>
  <message><source>After_Boss4_D4</source><translation>Next stop: the top of the ladder. The champion is waiting.</translation></message>
  <message><source>Before_Boss5_D0</source><translation>This is it, pilot. The last tier. The Regent has ruled this arena longer than I have fixed robots.</translation></message>
  <message><source>Before_Boss5_D1</source><translation>So, the one who beat my five guards. You are brave, or you cannot count.</translation></message>
  <message><source>Before_Boss5_D2</source><translation>We can count. Five down, one to go.</translation></message>
  <message><source>Before_Boss5_D3</source><translation>My Bronze Oath has never knelt. It will not start for a garage crew.</translation></message>
  <message><source>Before_Boss5_D4</source><translation>Give it everything, pilot. Everything we built is in that robot.</translation></message>
  <message><source>After_Boss5_D0</source><translation>The Regent challenges you!</translation></message>
  <message><source>After_Boss5_D1</source><translation>It... knelt. My Bronze Oath knelt.</translation></message>
  <message><source>After_Boss5_D2</source><translation>We did it! Pilot, we did it!</translation></message>
  <message><source>After_Boss5_D3</source><translation>Rise, champion. The crown of the arena is yours.</translation></message>
  <message><source>After_Boss5_D4</source><translation>I am going to frame this moment. Next to the first bolt we ever fitted.</translation></message>
  <message><source>After_Boss5_D5</source><translation>Know this: a champion is hunted by every pilot who climbs.</translation></message>
  <message><source>After_Boss5_D6</source><translation>Let them climb. We will be waiting.</translation></message>
  <message><source>After_Boss5_D7</source><translation>Then start again, champion, and climb once more. The arena remembers those who do.</translation></message>
  <message><source>Intro_D0</source><translation>The champion of the arena. It still sounds strange, does it not?</translation></message>
  <message><source>Intro_D1</source><translation>The league wants you back on the ladder, to prove it was no fluke.</translation></message>
  <message><source>Intro_D2</source><translation>Start from the first tier again and the bosses will come back stronger.</translation></message>
  <message><source>Intro_D3</source><translation>Every time you climb, you bring more mastery with you.</translation></message>
  <message><source>Intro_CheckBossWin_D0</source><translation>Did you see the board? Your name is at the top, in bronze.</translation></message>
  <message><source>Intro_CheckBossWin_D1</source><translation>Enjoy it. Crowns rust when they sit still.</translation></message>
  <message><source>Intro_CheckBossWin_D2</source><translation>Was that the Regent? Is he following us?</translation></message>
  <message><source>Intro_CheckBossWin_D3</source><translation>I will be watching the next climb, champion.</translation></message>
  <message><source>BotAnnounce_D0</source><translation>News from the league: new challengers are building robots as we speak.</translation></message>
  <message><source>BotAnnounce_D1</source><translation>Keep the garage busy, pilot. The arena never sleeps.</translation></message>
</context>
</TS>
