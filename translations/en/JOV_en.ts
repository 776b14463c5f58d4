<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the process event codes: the source text of a message is the
     code in decimal digits; %1 to %4 stand for the event's parameters. -->
<TS version="2.1" language="en">
<context>
    <name>ErrorCodes</name>
    <message>
        <source>10102</source>
        <translation>The session %1 is not known to the instrument or has ended; please log in again.</translation>
    </message>
    <message>
        <source>10103</source>
        <translation>The instrument has as many sessions open as it keeps (%1); please try again later.</translation>
    </message>
    <message>
        <source>10104</source>
        <translation>The user %1 does not have the right %2 on the instrument.</translation>
    </message>
    <message>
        <source>10105</source>
        <translation>The instrument does not accept %1.</translation>
    </message>
    <message>
        <source>20001</source>
        <translation>An internal step failed: a library the program needs (such as the XML library for reading and writing files) is not available, the output racks could not be planned, or the normalization definitions cannot be reached.</translation>
    </message>
    <message>
        <source>20304</source>
        <translation>The document holds no readable root object.</translation>
    </message>
    <message>
        <source>32100</source>
        <translation>The control or standard has no name.</translation>
    </message>
    <message>
        <source>32101</source>
        <translation>A control or standard named %1 is listed already.</translation>
    </message>
    <message>
        <source>32102</source>
        <translation>No control or standard named %1 is listed.</translation>
    </message>
    <message>
        <source>120009</source>
        <translation>The assay definition %1 has no negative control, but %2 is not 0.</translation>
    </message>
    <message>
        <source>120010</source>
        <translation>The assay definition %1 has a negative control and an internal control in its master mix, but no replicates of the negative control with internal control.</translation>
    </message>
    <message>
        <source>120011</source>
        <translation>The assay definition %1 has a negative control and no internal control in its master mix, but no replicates of the negative control without internal control.</translation>
    </message>
    <message>
        <source>120012</source>
        <translation>The assay definition %1 has no internal control in its master mix, but %2 is not 0.</translation>
    </message>
    <message>
        <source>120013</source>
        <translation>The assay definition is not consistent: %1</translation>
    </message>
    <message>
        <source>120015</source>
        <translation>A reagent of the master mix is the internal control, but the master mix has no split-volume pipetting information.</translation>
    </message>
    <message>
        <source>120016</source>
        <translation>The master mix has split-volume pipetting information, but no reagent of it is the internal control.</translation>
    </message>
    <message>
        <source>120017</source>
        <translation>The assay definition %1 has no replicates of a sample.</translation>
    </message>
    <message>
        <source>120018</source>
        <translation>The assay definition %1 asks for %2 replicates of a sample; at most %3 are allowed.</translation>
    </message>
    <message>
        <source>120019</source>
        <translation>The assay definition %1 asks for %2 replicates of a positive control; at most %3 are allowed.</translation>
    </message>
    <message>
        <source>120020</source>
        <translation>The assay definition %1 asks for %2 replicates of a negative control with internal control; at most %3 are allowed.</translation>
    </message>
    <message>
        <source>120021</source>
        <translation>The assay definition %1 asks for %2 replicates of a negative control without internal control; at most %3 are allowed.</translation>
    </message>
    <message>
        <source>120022</source>
        <translation>The assay definition %1 asks for %2 replicates of a standard; at most %3 are allowed.</translation>
    </message>
    <message>
        <source>120023</source>
        <translation>A dye of the dye list has no name.</translation>
    </message>
    <message>
        <source>120024</source>
        <translation>The dye %1 is listed more than once.</translation>
    </message>
    <message>
        <source>120025</source>
        <translation>The duration %1 of %2 seconds was refused: the file holds whole minutes of the integer range.</translation>
    </message>
    <message>
        <source>80006</source>
        <translation>The rack type %2 is not expected on slot %1.</translation>
    </message>
    <message>
        <source>80009</source>
        <translation>The rack type %1 is not known.</translation>
    </message>
    <message>
        <source>80048</source>
        <translation>The position %1 has no container.</translation>
    </message>
    <message>
        <source>80501</source>
        <translation>The labware catalog cannot be loaded: %1</translation>
    </message>
    <message>
        <source>80502</source>
        <translation>The protocol labware mapping file %1 cannot be used: %2</translation>
    </message>
    <message>
        <source>80503</source>
        <translation>The labware file %1 is not taken over: %2</translation>
    </message>
    <message>
        <source>80504</source>
        <translation>The labware catalog is not consistent: %1</translation>
    </message>
    <message>
        <source>150001</source>
        <translation>The system configuration started, version %2.</translation>
    </message>
    <message>
        <source>150102</source>
        <translation>The setting %2 was changed to %3.</translation>
    </message>
    <message>
        <source>150105</source>
        <translation>A restart of the instrument was requested.</translation>
    </message>
    <message>
        <source>150106</source>
        <translation>The instrument's modules cannot be stopped (exit status %1).</translation>
    </message>
    <message>
        <source>151000</source>
        <translation>The system configuration file holds an entry that is not known.</translation>
    </message>
    <message>
        <source>151001</source>
        <translation>%2 is not a valid IP address.</translation>
    </message>
    <message>
        <source>151002</source>
        <translation>The language %2 is not known.</translation>
    </message>
    <message>
        <source>151003</source>
        <translation>The clock cannot be set to %2.</translation>
    </message>
    <message>
        <source>151005</source>
        <translation>The time zone %2 is not known.</translation>
    </message>
    <message>
        <source>151006</source>
        <translation>The system configuration was saved.</translation>
    </message>
    <message>
        <source>151007</source>
        <translation>The system configuration cannot be saved.</translation>
    </message>
    <message>
        <source>151008</source>
        <translation>The system configuration was loaded.</translation>
    </message>
    <message>
        <source>151009</source>
        <translation>The system configuration cannot be loaded.</translation>
    </message>
    <message>
        <source>151011</source>
        <translation>The file %2 cannot be opened.</translation>
    </message>
    <message>
        <source>151014</source>
        <translation>The file %2 cannot be created.</translation>
    </message>
    <message>
        <source>151015</source>
        <translation>A backup of the file %2 cannot be made.</translation>
    </message>
    <message>
        <source>151018</source>
        <translation>The file %2 was written.</translation>
    </message>
    <message>
        <source>151019</source>
        <translation>The backup file %2 cannot be read.</translation>
    </message>
    <message>
        <source>151021</source>
        <translation>The value of %2 contains characters that are not allowed: %3</translation>
    </message>
    <message>
        <source>151022</source>
        <translation>There is no system configuration file yet.</translation>
    </message>
    <message>
        <source>170001</source>
        <translation>The component %1 is not available.</translation>
    </message>
    <message>
        <source>170002</source>
        <translation>The resources monitor cannot be started.</translation>
    </message>
    <message>
        <source>170003</source>
        <translation>%1 cannot be measured.</translation>
    </message>
    <message>
        <source>170030</source>
        <translation>Disk space is running low: %1 % of the usable space is used (warning level %2 MB).</translation>
    </message>
    <message>
        <source>170031</source>
        <translation>Disk space is very low: %1 % of the usable space is used (warning level %2 MB).</translation>
    </message>
    <message>
        <source>170032</source>
        <translation>The disk is almost full: %1 % of the usable space is used (warning level %2 MB). Please free disk space.</translation>
    </message>
    <message>
        <source>170033</source>
        <translation>Disk usage is normal: %1 % of the usable space is used (warning level %2 MB).</translation>
    </message>
    <message>
        <source>200000</source>
        <translation>Files of the type %1 are not supported.</translation>
    </message>
    <message>
        <source>200002</source>
        <translation>The file %1 cannot be transferred: %2</translation>
    </message>
    <message>
        <source>200003</source>
        <translation>The action %2 is not allowed for files of the type %1.</translation>
    </message>
    <message>
        <source>200004</source>
        <translation>%1 is not a valid file name.</translation>
    </message>
    <message>
        <source>200016</source>
        <translation>The new labware or configuration files take effect when the instrument software is restarted.</translation>
    </message>
    <message>
        <source>200017</source>
        <translation>The archive cannot be unpacked.</translation>
    </message>
    <message>
        <source>200018</source>
        <translation>Compressing files is not available.</translation>
    </message>
    <message>
        <source>200019</source>
        <translation>The upload of %1 was cancelled; nothing of it is kept on the instrument.</translation>
    </message>
    <message>
        <source>200020</source>
        <translation>The download of %1 was cancelled; the local file is unchanged.</translation>
    </message>
    <message>
        <source>200021</source>
        <translation>The instrument did not take %1 and gave no reason.</translation>
    </message>
    <message>
        <source>200022</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>200023</source>
        <translation>%1 arrived incomplete: %2 of %3 bytes.</translation>
    </message>
    <message>
        <source>200024</source>
        <translation>The archive %1 was not unpacked: %2</translation>
    </message>
    <message>
        <source>200025</source>
        <translation>%1 can be run as a program and is not opened.</translation>
    </message>
    <message>
        <source>200026</source>
        <translation>The file %1 was not replaced: the unpacked file of its name is kept as %2.</translation>
    </message>
    <message>
        <source>200300</source>
        <translation>The XML reader for the %1 files cannot be created.</translation>
    </message>
    <message>
        <source>200301</source>
        <translation>The folder %2 of the %1 files does not exist.</translation>
    </message>
    <message>
        <source>200302</source>
        <translation>The %1 %2 of the file %3 was not taken over: %4</translation>
    </message>
    <message>
        <source>200303</source>
        <translation>The %1 file %2 cannot be read: %3</translation>
    </message>
    <message>
        <source>200304</source>
        <translation>A %1 of this name is loaded already from the file %2.</translation>
    </message>
    <message>
        <source>200305</source>
        <translation>The %1 %2 is not valid: %3</translation>
    </message>
    <message>
        <source>200306</source>
        <translation>No %1 named %2 is loaded.</translation>
    </message>
    <message>
        <source>200307</source>
        <translation>Reading the %1 files found problems:
%2</translation>
    </message>
    <message>
        <source>200308</source>
        <translation>The %1 %2 of the file %3 was refused: %4</translation>
    </message>
    <message>
        <source>200309</source>
        <translation>The %1 file name %2 is refused: a file name of the folder matching %3 is expected.</translation>
    </message>
    <message>
        <source>200310</source>
        <translation>No folder was given.</translation>
    </message>
    <message>
        <source>200311</source>
        <translation>The folder %1 is set already.</translation>
    </message>
    <message>
        <source>200313</source>
        <translation>The %1 file %2 was not read: reading the folder took too long.</translation>
    </message>
    <message>
        <source>200314</source>
        <translation>The %1 file %2 was not read: there is not enough free memory.</translation>
    </message>
    <message>
        <source>200315</source>
        <translation>The backup folder %1 cannot be used: %2. Nothing was saved; the set and its older versions stay where they are.</translation>
    </message>
    <message>
        <source>210001</source>
        <translation>The instrument answered the request with an error.</translation>
    </message>
    <message>
        <source>210002</source>
        <translation>The remote object is not of the expected type %1; it reports the type %2.</translation>
    </message>
    <message>
        <source>210004</source>
        <translation>The address of host %1, port %2, cannot be resolved.</translation>
    </message>
    <message>
        <source>210005</source>
        <translation>A network socket cannot be created (error %1).</translation>
    </message>
    <message>
        <source>210006</source>
        <translation>The connection to the instrument cannot be established (error %1).</translation>
    </message>
    <message>
        <source>210007</source>
        <translation>Sending data to the instrument failed (error %1).</translation>
    </message>
    <message>
        <source>210008</source>
        <translation>Waiting for data from the instrument failed (error %1).</translation>
    </message>
    <message>
        <source>210009</source>
        <translation>The instrument did not answer in time.</translation>
    </message>
    <message>
        <source>210010</source>
        <translation>Receiving data from the instrument failed (error %1).</translation>
    </message>
    <message>
        <source>210011</source>
        <translation>The connection was closed after %1 of %2 bytes had arrived.</translation>
    </message>
    <message>
        <source>210012</source>
        <translation>A message was sent incompletely: %1 bytes were not sent.</translation>
    </message>
    <message>
        <source>210013</source>
        <translation>A connection cannot be accepted (error %1).</translation>
    </message>
    <message>
        <source>210014</source>
        <translation>Listening on host %1, port %2, is not possible (error %3).</translation>
    </message>
    <message>
        <source>210015</source>
        <translation>The network socket cannot listen for connections (error %1).</translation>
    </message>
    <message>
        <source>210016</source>
        <translation>A malformed message from %1 was ignored.</translation>
    </message>
    <message>
        <source>210020</source>
        <translation>The server was started without a listening address.</translation>
    </message>
    <message>
        <source>210022</source>
        <translation>A message cannot be sent because the connection is not open.</translation>
    </message>
    <message>
        <source>230002</source>
        <translation>The instrument refused the login of %1: the user name or the password is wrong.</translation>
    </message>
    <message>
        <source>230006</source>
        <translation>The instrument refused the login of %1: the account is locked.</translation>
    </message>
    <message>
        <source>240000</source>
        <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
        <source>240010</source>
        <translation>The volume %1 of %2 was refused: a volume is a whole number from 0 to 4294967295.</translation>
    </message>
    <message>
        <source>240002</source>
        <translation>The %2 document is not valid: %1</translation>
    </message>
    <message>
        <source>240003</source>
        <translation>The schema file %1 needed to check the %2 document is missing.</translation>
    </message>
    <message>
        <source>250000</source>
        <translation>The file carries no signature.</translation>
    </message>
    <message>
        <source>250001</source>
        <translation>The signature of the file is not valid.</translation>
    </message>
    <message>
        <source>250002</source>
        <translation>The signature cannot be computed or checked: the cipher key file %1 cannot be used.</translation>
    </message>
    <message>
        <source>250003</source>
        <translation>The signature cannot be computed or checked: the digest and cipher module cannot be loaded (%1).</translation>
    </message>
    <message>
        <source>250004</source>
        <translation>The signature cannot be computed or checked: the settings file %1, which names the cipher key file, is not read, as %2.</translation>
    </message>
    <message>
        <source>250005</source>
        <translation>The signature cannot be computed or checked: the cipher key file %1 is not read, as %2.</translation>
    </message>
    <message>
        <source>310001</source>
        <translation>The transfer configuration %1 cannot be loaded; the automatic transfer waits until it can.</translation>
    </message>
    <message>
        <source>310002</source>
        <translation>The directory %1 required by the transfer configuration %2 does not exist.</translation>
    </message>
    <message>
        <source>310003</source>
        <translation>The transfer configuration %1 names no instrument.</translation>
    </message>
    <message>
        <source>310006</source>
        <translation>The upload of %2 to %1 failed; it will be tried again.</translation>
    </message>
    <message>
        <source>310007</source>
        <translation>The upload of %2 to %1 failed again and is given up; the file was moved to the failed files.</translation>
    </message>
    <message>
        <source>310008</source>
        <translation>%2 was uploaded to %1.</translation>
    </message>
    <message>
        <source>310009</source>
        <translation>%1 refused the file %2; it was moved to the failed files.</translation>
    </message>
    <message>
        <source>310010</source>
        <translation>The file %1 could not be moved into %2.</translation>
    </message>
    <message>
        <source>310011</source>
        <translation>%2 was downloaded from %1.</translation>
    </message>
    <message>
        <source>310012</source>
        <translation>The download of %1 into %2 failed; it will be tried again.</translation>
    </message>
    <message>
        <source>310013</source>
        <translation>The downloaded bundle %1 could not be unpacked in %2; it will be downloaded again.</translation>
    </message>
    <message>
        <source>310014</source>
        <translation>The file %1 could not be printed; it is tried again in the next cycle.</translation>
    </message>
    <message>
        <source>310015</source>
        <translation>The instrument %1 cannot be reached.</translation>
    </message>
    <message>
        <source>310016</source>
        <translation>The downloaded file %1 (in %2) could not be removed on the instrument; it will be downloaded again.</translation>
    </message>
    <message>
        <source>310018</source>
        <translation>The instrument %1 refused the login of the automatic transfer (%3): %2</translation>
    </message>
    <message>
        <source>310019</source>
        <translation>The file %1 has more than %2 pages; only its first %2 pages were printed.</translation>
    </message>
    <message>
        <source>310020</source>
        <translation>The file %1 was not printed: it is beyond the printing limit of %2. It stays in its folder and is not tried again until it changes.</translation>
    </message>
    <message>
        <source>310021</source>
        <translation>The file %1 was not replaced: the file received under its name is kept as %2.</translation>
    </message>
    <message>
        <source>310022</source>
        <translation>The file %1 was not printed: laying it out crashed the printing program (%2). It stays in its folder and is not tried again until it changes.</translation>
    </message>
    <message>
        <source>310023</source>
        <translation>The transfer configuration %1 cannot be read at %2; the automatic transfer waits until it can.</translation>
    </message>
    <message>
        <source>310024</source>
        <translation>The transfer configuration %1 could not be read whole; not read, and left out of the automatic transfer: %2.</translation>
    </message>
    <message>
        <source>310025</source>
        <translation>%1 is %2, not a plain file: it is left where it is and neither transferred nor printed.</translation>
    </message>
    <message>
        <source>310026</source>
        <translation>The folder %1 is left out of the automatic transfer: %2 is %4 (it belongs to the user id %3), and the service neither follows it nor uses what it holds.</translation>
    </message>
    <message>
        <source>310027</source>
        <translation>The download of %1 into %2 waits: %3 has its name there, and nothing is written in its place or through it. The file stays on the instrument and is downloaded once the name is free.</translation>
    </message>
    <message>
        <source>310028</source>
        <translation>The file %1 was not printed: laying it out took more than the memory of the printing program (%2). It stays in its folder and is not tried again until it changes.</translation>
    </message>
    <message>
        <source>310029</source>
        <translation>The file %1 is left where it is and neither transferred nor printed: its name is no UTF-8 text.</translation>
    </message>
    <message>
        <source>310030</source>
        <translation>The setting %1 of the transfer service is not taken: its value "%2" %3. %4 is used instead.</translation>
    </message>
    <message>
        <source>310031</source>
        <translation>The printing program %1 cannot start: %2. No HTML file is printed; they wait in their folders and are printed once it starts.</translation>
    </message>
    <message>
        <source>310032</source>
        <translation>%1 is %2 of the transfer service: it is left where it is and neither transferred nor printed.</translation>
    </message>
    <message>
        <source>310033</source>
        <translation>The folder %1 is left out of the automatic transfer: %2 is %3, not a folder.</translation>
    </message>
    <message>
        <source>310034</source>
        <translation>The folder %1 is left out of the automatic transfer: the way to it meets more than %3 symbolic links at %2 (a loop of links, say).</translation>
    </message>
    <message>
        <source>310035</source>
        <translation>The transfer agent does not start: another transfer agent, process %2, works on the data root %1. One agent works on a data root at a time.</translation>
    </message>
    <message>
        <source>310036</source>
        <translation>The settings file %1 of the transfer service is gone since the service started: the service works on with the data root %2 it read there, but a start without the file would use another.</translation>
    </message>
    <message>
        <source>310037</source>
        <translation>The stored passwords cannot be deciphered: the settings file %1, which named the cipher key file %2 when the transfer service started, is gone.</translation>
    </message>
    <message>
        <source>310038</source>
        <translation>The settings file %1 of the transfer service is not read, as %2; the service uses no data root and transfers nothing.</translation>
    </message>
    <message>
        <source>310039</source>
        <translation>No PDF file can be made in the PDF folder %1: %2. No HTML file is printed; they wait in their folders and are printed once the folder takes PDF files.</translation>
    </message>
    <message>
        <source>310040</source>
        <translation>The archive %1 is not unpacked into %2: %3. It stays on the instrument and, as downloaded, in the folder, and is not downloaded again until it changes on the instrument.</translation>
    </message>
    <message>
        <source>310041</source>
        <translation>The transfer service does not read %2 %1: it is %4 (it belongs to the user id %3). A file the service reads to run is used only where its own account or root owns it and no other account may write it.</translation>
    </message>
    <message>
        <source>310042</source>
        <translation>The transfer agent does not start: the lock of the data root %1 cannot be taken, as %2. One agent works on a data root at a time, and none without its lock.</translation>
    </message>
    <message>
        <source>320003</source>
        <translation>No assay parameter set lists the panel %1.</translation>
    </message>
    <message>
        <source>320005</source>
        <translation>The UID %1 is the name of an assay parameter set.</translation>
    </message>
    <message>
        <source>320006</source>
        <translation>The UID %1 is the name of a panel.</translation>
    </message>
    <message>
        <source>320007</source>
        <translation>More than one assay parameter set has the UID %1.</translation>
    </message>
    <message>
        <source>320008</source>
        <translation>No assay parameter set has the UID %1.</translation>
    </message>
    <message>
        <source>320009</source>
        <translation>The assay parameter set %1 gives %2 although its assay definition has no no-template control.</translation>
    </message>
    <message>
        <source>320010</source>
        <translation>The assay parameter set %1 has no replicates of the no-template control with internal control.</translation>
    </message>
    <message>
        <source>320011</source>
        <translation>The assay parameter set %1 has no replicates of the no-template control without internal control.</translation>
    </message>
    <message>
        <source>320012</source>
        <translation>The assay parameter set %1 gives %2 although the master mix of its assay definition has no internal control.</translation>
    </message>
    <message>
        <source>320013</source>
        <translation>The assay parameter set %1 gives %2 although its assay definition has neither standards nor a dilution series.</translation>
    </message>
    <message>
        <source>320014</source>
        <translation>The number of assay control replicates must not be 0.</translation>
    </message>
    <message>
        <source>320015</source>
        <translation>The number of negative extraction control replicates must not be 0.</translation>
    </message>
    <message>
        <source>320016</source>
        <translation>The number of positive extraction control replicates must not be 0.</translation>
    </message>
    <message>
        <source>320017</source>
        <translation>The number of sample replicates must not be 0.</translation>
    </message>
    <message>
        <source>320018</source>
        <translation>The number of standard replicates must not be 0, since the assay definition has standards.</translation>
    </message>
    <message>
        <source>320019</source>
        <translation>The assay parameter set is not valid: %1</translation>
    </message>
    <message>
        <source>320020</source>
        <translation>No output format is defined.</translation>
    </message>
    <message>
        <source>320021</source>
        <translation>The labware category of the output format %1 differs from the category %2 of the assay definition.</translation>
    </message>
    <message>
        <source>320022</source>
        <translation>The assay definition %1 is unknown.</translation>
    </message>
    <message>
        <source>320023</source>
        <translation>The assay definition %1 has no standards named:%2</translation>
    </message>
    <message>
        <source>320024</source>
        <translation>The assay definition %1 has no assay controls named:%2</translation>
    </message>
    <message>
        <source>320025</source>
        <translation>No-template controls are selected as assay controls:%1</translation>
    </message>
    <message>
        <source>320026</source>
        <translation>Additional assay controls that the assay definition defines already:%1</translation>
    </message>
    <message>
        <source>320027</source>
        <translation>The cycler file format %1 is unknown.</translation>
    </message>
    <message>
        <source>320028</source>
        <translation>The output format %1 is unknown.</translation>
    </message>
    <message>
        <source>320030</source>
        <translation>The UID %1 is used by the assay parameter set %2.</translation>
    </message>
    <message>
        <source>320031</source>
        <translation>The UID %1 is the name of an assay parameter set.</translation>
    </message>
    <message>
        <source>320032</source>
        <translation>The UID %1 is the name of a panel.</translation>
    </message>
    <message>
        <source>320033</source>
        <translation>The name of the assay parameter set is the UID of the assay parameter set %1.</translation>
    </message>
    <message>
        <source>320034</source>
        <translation>The panel name '%1' is not valid: it is empty, a UID or the name of an assay parameter set.</translation>
    </message>
    <message>
        <source>320035</source>
        <translation>The assay parameter set %1 has %2 assay control replicates; at most %3 are allowed.</translation>
    </message>
    <message>
        <source>320036</source>
        <translation>The assay parameter set %1 has %2 negative extraction control replicates; at most %3 are allowed.</translation>
    </message>
    <message>
        <source>320037</source>
        <translation>The assay parameter set %1 has %2 sample replicates; at most %3 are allowed.</translation>
    </message>
    <message>
        <source>320038</source>
        <translation>The assay parameter set %1 has %2 standard replicates; at most %3 are allowed.</translation>
    </message>
    <message>
        <source>320039</source>
        <translation>The assay parameter set %1 has %2 replicates of the no-template control with internal control; at most %3 are allowed.</translation>
    </message>
    <message>
        <source>320040</source>
        <translation>The assay parameter set %1 has %2 replicates of the no-template control without internal control; at most %3 are allowed.</translation>
    </message>
    <message>
        <source>320050</source>
        <translation>The normalization definition %1 is unknown.</translation>
    </message>
    <message>
        <source>320051</source>
        <translation>The cooling of the normalization definition differs from that of the assay definition.</translation>
    </message>
    <message>
        <source>320052</source>
        <translation>The normalization rack type %1 of the assay parameter set %2 is no dilution labware.</translation>
    </message>
    <message>
        <source>320053</source>
        <translation>The list of dilution labware is empty.</translation>
    </message>
    <message>
        <source>320054</source>
        <translation>The custom pattern places the assay controls: their number of replicates must be 0.</translation>
    </message>
    <message>
        <source>320055</source>
        <translation>The custom pattern places the standards: their number of replicates must be 0.</translation>
    </message>
    <message>
        <source>320056</source>
        <translation>The custom pattern of the assay parameter set %1 places the no-template controls with internal control: their number of replicates must be 0.</translation>
    </message>
    <message>
        <source>320057</source>
        <translation>The custom pattern of the assay parameter set %1 places the no-template controls without internal control: their number of replicates must be 0.</translation>
    </message>
    <message>
        <source>320058</source>
        <translation>The custom pattern (version %1) places %2 as %3, which the assay parameter set does not provide.</translation>
    </message>
    <message>
        <source>320059</source>
        <translation>The custom pattern does not place %1 required positions: %2</translation>
    </message>
    <message>
        <source>320060</source>
        <translation>The dilution factor %1 of the standards series is not greater than 1.</translation>
    </message>
    <message>
        <source>320061</source>
        <translation>The initial concentration %1 of the standards series of the assay parameter set %2 is not greater than 0.</translation>
    </message>
    <message>
        <source>320062</source>
        <translation>The standards series of the assay parameter set %2 has %1 standards; at least 2 are needed.</translation>
    </message>
    <message>
        <source>320063</source>
        <translation>The target concentration %1 of the normalization is not greater than 0.</translation>
    </message>
    <message>
        <source>320064</source>
        <translation>The minimum concentration %1 of the normalization is less than 0.</translation>
    </message>
    <message>
        <source>320065</source>
        <translation>The target concentration %2 of the normalization is less than the minimum concentration %1.</translation>
    </message>
    <message>
        <source>320066</source>
        <translation>The maximum concentration %1 of the normalization is not greater than 0.</translation>
    </message>
    <message>
        <source>320067</source>
        <translation>The target concentration %2 of the normalization is greater than the maximum concentration %1.</translation>
    </message>
    <message>
        <source>320068</source>
        <translation>The assay definition needs a standards series, but the assay parameter set has none.</translation>
    </message>
    <message>
        <source>320069</source>
        <translation>%1 was %2 and is now %3: %4</translation>
    </message>
    <message>
        <source>350001</source>
        <translation>Line %1 is no valid file type line: it must hold "FileType", the type and the version, and nothing else.</translation>
    </message>
    <message>
        <source>350002</source>
        <translation>Line %1 is no valid table line: it must hold "Table" and the table's name, and nothing else.</translation>
    </message>
    <message>
        <source>350011</source>
        <translation>Line %1: the quoted field %2 is not closed before the end of the line.</translation>
    </message>
    <message>
        <source>350012</source>
        <translation>Line %1: field %2 holds text after its closing quote.</translation>
    </message>
    <message>
        <source>350013</source>
        <translation>The value of %2 in table %1 holds a line break and cannot be written as CSV.</translation>
    </message>
    <message>
        <source>350014</source>
        <translation>A table without a name cannot be written as CSV.</translation>
    </message>
    <message>
        <source>350101</source>
        <translation>The file holds no table %1.</translation>
    </message>
    <message>
        <source>350201</source>
        <translation>Table %1, line %2: a field name follows an empty one.</translation>
    </message>
    <message>
        <source>350202</source>
        <translation>Table %1, line %2: a field name is given twice.</translation>
    </message>
    <message>
        <source>350203</source>
        <translation>Table %1, line %2: the header line names no field.</translation>
    </message>
    <message>
        <source>350205</source>
        <translation>Table %1, line %2: the record holds more values than the header names.</translation>
    </message>
    <message>
        <source>350206</source>
        <translation>Table %1, line %2: the value of %3 holds a control character.</translation>
    </message>
    <message>
        <source>350301</source>
        <translation>Files of the format %1 cannot be converted.</translation>
    </message>
    <message>
        <source>350302</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>350303</source>
        <translation>The file %1 cannot be created: %2</translation>
    </message>
    <message>
        <source>350304</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>350306</source>
        <translation>The file %1 exists already and is not replaced.</translation>
    </message>
    <message>
        <source>350307</source>
        <translation>The output %1 would not lie in the folder %2 of its source.</translation>
    </message>
    <message>
        <source>350501</source>
        <translation>The rack position value of %1 is not valid: '%2'.</translation>
    </message>
    <message>
        <source>350502</source>
        <translation>The rack information value of %1 is not valid: '%2'.</translation>
    </message>
    <message>
        <source>350507</source>
        <translation>The signature of the rack %1 is not valid (state %2).</translation>
    </message>
    <message>
        <source>350508</source>
        <translation>The rack file %1 has the version %2; version %3 is required.</translation>
    </message>
    <message>
        <source>350509</source>
        <translation>The rack cannot be written as XML.</translation>
    </message>
    <message>
        <source>351001</source>
        <translation>The file is no work list.</translation>
    </message>
    <message>
        <source>351002</source>
        <translation>The work list has a version this program does not know.</translation>
    </message>
    <message>
        <source>351004</source>
        <translation>The work list holds no entries.</translation>
    </message>
    <message>
        <source>351005</source>
        <translation>The work list column %1 is not known (value '%2').</translation>
    </message>
    <message>
        <source>351006</source>
        <translation>The work list cannot be written as XML.</translation>
    </message>
    <message>
        <source>351007</source>
        <translation>Work lists cannot be converted into CSV.</translation>
    </message>
    <message>
        <source>351008</source>
        <translation>The work list %1 has the version %2; version %4 is required.</translation>
    </message>
    <message>
        <source>351101</source>
        <translation>The file holds no concentration data.</translation>
    </message>
    <message>
        <source>351102</source>
        <translation>The concentration data have a version this program does not know.</translation>
    </message>
    <message>
        <source>351103</source>
        <translation>The concentration of sample %1 is no number: '%2'.</translation>
    </message>
    <message>
        <source>351105</source>
        <translation>The concentration data column %1 is not known and is left out (value '%2').</translation>
    </message>
    <message>
        <source>351106</source>
        <translation>The concentration data cannot be written as XML.</translation>
    </message>
    <message>
        <source>351107</source>
        <translation>Concentration data cannot be converted into CSV.</translation>
    </message>
    <message>
        <source>351108</source>
        <translation>The concentration data file %1 has the version %2; version %4 is required.</translation>
    </message>
    <message>
        <source>351109</source>
        <translation>The sample %1 is listed twice in the concentration data.</translation>
    </message>
    <message>
        <source>360000</source>
        <translation>The instrument runs software version %2; this console supports version %1.</translation>
    </message>
    <message>
        <source>360001</source>
        <translation>The instrument does not report its software version; this console supports version %1.</translation>
    </message>
    <message>
        <source>360002</source>
        <translation>The language package was installed.</translation>
    </message>
    <message>
        <source>360003</source>
        <translation>The language package cannot be copied into the translation folder: %1</translation>
    </message>
    <message>
        <source>360004</source>
        <translation>Please choose a language package file ending in ".zip".</translation>
    </message>
    <message>
        <source>360005</source>
        <translation>The language package cannot be installed.</translation>
    </message>
    <message>
        <source>360006</source>
        <translation>The language package file does not exist.</translation>
    </message>
    <message>
        <source>360007</source>
        <translation>The settings file %1 is not read, as %2. None of its settings are used: the console and its plug-ins keep their defaults and your own settings.</translation>
    </message>
    <message>
        <source>500001</source>
        <translation>The list of installed language packages was updated.</translation>
    </message>
    <message>
        <source>500002</source>
        <translation>The language package holds "%1" instead of "LanguageMetaInformation.xml".</translation>
    </message>
    <message>
        <source>500003</source>
        <translation>The meta information of the language package %1 cannot be read.</translation>
    </message>
    <message>
        <source>500004</source>
        <translation>The language package folder %1 does not match the language named in its meta information.</translation>
    </message>
    <message>
        <source>500005</source>
        <translation>The language package %1 was made for another software version.</translation>
    </message>
    <message>
        <source>500006</source>
        <translation>The file %1 is not a language package archive of this program.</translation>
    </message>
    <message>
        <source>500007</source>
        <translation>The language package %1 cannot be copied or moved.</translation>
    </message>
    <message>
        <source>500008</source>
        <translation>These language package archives cannot be unpacked: %1</translation>
    </message>
    <message>
        <source>500009</source>
        <translation>The archive %1 holds no valid language package.</translation>
    </message>
    <message>
        <source>500011</source>
        <translation>The archive %1 holds no language package folder.</translation>
    </message>
    <message>
        <source>500012</source>
        <translation>The language package folder cannot be built.</translation>
    </message>
    <message>
        <source>510000</source>
        <translation>The schema file %1 of the transfer configuration cannot be found.</translation>
    </message>
    <message>
        <source>510001</source>
        <translation>The %1 cannot be restarted: it is not installed or not running.</translation>
    </message>
    <message>
        <source>510002</source>
        <translation>The %1 could not be started: %2</translation>
    </message>
    <message>
        <source>510003</source>
        <translation>The %1 is already running.</translation>
    </message>
    <message>
        <source>510004</source>
        <translation>The %1 cannot be stopped: it is not installed or not running.</translation>
    </message>
    <message>
        <source>510005</source>
        <translation>The %1 could not be stopped: %2</translation>
    </message>
    <message>
        <source>510006</source>
        <translation>The root directory %1 was not recorded for the transfer service: its settings %2 cannot be written: %3.</translation>
    </message>
    <message>
        <source>510007</source>
        <translation>The transfer configuration could not be saved to the file %1.</translation>
    </message>
    <message>
        <source>510008</source>
        <translation>The %1 cannot be installed or changed: its program is missing or refused the installation.</translation>
    </message>
    <message>
        <source>510009</source>
        <translation>The stored password of instrument %1 (%2) cannot be deciphered: it was enciphered under another key than this installation's, or it is damaged.</translation>
    </message>
    <message>
        <source>510010</source>
        <translation>The %1 has been started.</translation>
    </message>
    <message>
        <source>510011</source>
        <translation>The %1 has been restarted.</translation>
    </message>
    <message>
        <source>510012</source>
        <translation>The %1 has been stopped.</translation>
    </message>
    <message>
        <source>510013</source>
        <translation>Installing, starting, stopping and changing the transfer service may need the rights of the account that installed it (root for a service installed for the whole machine).</translation>
    </message>
    <message>
        <source>510014</source>
        <translation>The folder name %1 of instrument %2 is absolute or leads out of its folder; the transfers through it are left out.</translation>
    </message>
    <message>
        <source>510015</source>
        <translation>The transfer configuration %1 could not be read whole. Not read, and not shown: %2. Before the configuration is saved, the file as it is now is kept beside it under a name that says it was not read whole.</translation>
    </message>
    <message>
        <source>510016</source>
        <translation>The transfer configuration %1 cannot be read at %2: the configuration shown does not come from it. Before the configuration is saved, the file as it is now is kept beside it under a name that says it was not read whole.</translation>
    </message>
    <message>
        <source>510017</source>
        <translation>The transfer configuration %1 was not read whole; the file as it was is kept as %2.</translation>
    </message>
    <message>
        <source>510018</source>
        <translation>The transfer configuration %1 was not read whole and cannot be kept beside it (%2); the configuration is not saved over it.</translation>
    </message>
    <message>
        <source>510019</source>
        <translation>The transfer configuration was saved to %1. The root directory %2 was not recorded for the transfer service: its settings %3 cannot be written: %4.</translation>
    </message>
    <message>
        <source>510020</source>
        <translation>The %1 is not started: a transfer agent run apart from it, process %3, works on the root directory %2, and one agent works on a root at a time. It ends with Ctrl+C where it runs in the foreground.</translation>
    </message>
    <message>
        <source>540001</source>
        <translation>The file %1 exists already. Replace it with the conversion of %2?</translation>
    </message>
    <message>
        <source>540002</source>
        <translation>The %1 file %2 was not converted: %3</translation>
    </message>
    <message>
        <source>540003</source>
        <translation>%1 file(s) converted, %2 file(s) failed.</translation>
    </message>
    <message>
        <source>540004</source>
        <translation>No converter handles the file type %1.</translation>
    </message>
    <message>
        <source>540005</source>
        <translation>The signature of the rack file %1 is %2. Convert it all the same?</translation>
    </message>
    <message>
        <source>540006</source>
        <translation>The field delimiter '%1' cannot separate fields; the delimiter '%2' is kept.</translation>
    </message>
    <message>
        <source>45000</source>
        <translation>The fixed positions of the first or a further output rack (%1) exceed the %2 positions of the rack (assay definition %3, assay %4).</translation>
    </message>
    <message>
        <source>45010</source>
        <translation>The output labware category of the assay definition is empty or has no rack type with positions.</translation>
    </message>
    <message>
        <source>45013</source>
        <translation>The volumes of the container type %1 are not known.</translation>
    </message>
    <message>
        <source>45016</source>
        <translation>A sample is listed more than once for the output racks.</translation>
    </message>
    <message>
        <source>45020</source>
        <translation>The output pattern of assay %2 (assay definition %1) has an eluate block of no samples and no positions before or after it; its samples cannot be placed.</translation>
    </message>
    <message>
        <source>45101</source>
        <translation>There is no room for a further output rack, or the replicates of a sample do not fit on an empty output rack.</translation>
    </message>
    <message>
        <source>45103</source>
        <translation>No adapter is left for a further output rack of the labware category %1 (usable adapters: %2).</translation>
    </message>
    <message>
        <source>266009</source>
        <translation>The additional assay control %1 of the assay parameter set %2 cannot be added; perhaps a control of that name exists.</translation>
    </message>
    <message>
        <source>266010</source>
        <translation>The assay definition has no control or standard %1 that the assay parameter set %2 selects.</translation>
    </message>
    <message>
        <source>410003</source>
        <translation>Enter a number of samples from 1 to 200.</translation>
    </message>
    <message>
        <source>410005</source>
        <translation>Select an assay control set.</translation>
    </message>
    <message>
        <source>410006</source>
        <translation>Select an elution volume.</translation>
    </message>
    <message>
        <source>410007</source>
        <translation>Select the labware of the IC tube.</translation>
    </message>
    <message>
        <source>410008</source>
        <translation>The calculation is not possible: %1</translation>
    </message>
    <message>
        <source>410009</source>
        <translation>Enter the volume of internal control within the range shown beside the field.</translation>
    </message>
    <message>
        <source>410010</source>
        <translation>The assay control set cannot be used: %1</translation>
    </message>
    <message>
        <source>410011</source>
        <translation>The volume of internal control per sample must not exceed %1 µl.</translation>
    </message>
    <message>
        <source>410012</source>
        <translation>The report was written to %1, but no application to show PDF files was found. Open the file with a PDF viewer.</translation>
    </message>
    <message>
        <source>410014</source>
        <translation>The report was not written: %1</translation>
    </message>
    <message>
        <source>440000</source>
        <translation>The output plate calculation of the rack preview failed:
%1</translation>
    </message>
    <message>
        <source>440001</source>
        <translation>The rack preview cannot be shown: the labware catalog does not know the rack type %1.</translation>
    </message>
</context>
</TS>
