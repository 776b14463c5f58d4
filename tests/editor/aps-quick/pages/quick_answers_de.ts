<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small catalogue for the quick assay page: the form's context and the page's class context
     translate the answer words differently, as a language package may. -->
<TS version="2.1" language="de_DE">
<context>
    <name>DlgAPSEditProcessAssaySetup2</name>
    <message><source>Select</source><translation>Auswahl</translation></message>
    <message><source>Yes</source><translation>Ja</translation></message>
    <message><source>No</source><translation>Nein</translation></message>
</context>
<context>
    <name>CAPSEditProcessAssaySetup2</name>
    <message><source>Select</source><translation>Bitte w&#xe4;hlen</translation></message>
    <message><source>Yes</source><translation>Jawohl</translation></message>
    <message><source>No</source><translation>Keinesfalls</translation></message>
    <message><source>Assay/Sample/MM</source><translation>Assay/Probe/MM</translation></message>
</context>
</TS>
