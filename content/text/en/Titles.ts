<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
  <name>Titles</name>
  <message><source>Defended the match title against 1234567890555555</source><translation>Defended the belt against 1234567890555555</translation></message>
  <message><source>You lost the match title to 1234567890555555</source><translation>Lost the belt to 1234567890555555</translation></message>
</context>
</TS>
