<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The programs' own texts are English already: the English package carries
     this catalogue so that the package is complete, with no translations. -->
<TS version="2.1" language="en">
</TS>
