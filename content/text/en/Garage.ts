<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
  <name>Garage</name>
    <message><source>Missle</source><translation>Missile</translation></message>
    <message><source>EnergyWeapon</source><translation>Energy Weapon</translation></message>
    <message><source>Gold</source><translation>Coins</translation></message>
</context>
</TS>
