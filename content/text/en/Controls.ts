<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
  <name>Controls</name>
  <message><source>OK</source><translation>OK</translation></message>
  <message><source>Cancel</source><translation>Cancel</translation></message>
</context>
</TS>
