#pragma once

// Process-event codes of the transfer service. Every code has its text in the English catalogue
// (translations/en/JOV_en.ts, context "ErrorCodes"). A missing XML reader is core's
// XmlBindingCode::LibraryMissing; the codes of a refused login are the session manager's
// (core/stubs/IRemoteSessionManager.h).
namespace TransferServiceEvents
{
// p1 configuration file: it cannot be loaded (logged once per change of the file).
inline constexpr int CONFIGURATION_NOT_LOADED = 310001;
// p1 directory, p2 configuration file: a directory the configuration requires is missing.
inline constexpr int DIRECTORY_MISSING = 310002;
// p1 configuration file: it names no instrument.
inline constexpr int NO_INSTRUMENT = 310003;
// p1 host, p2 local path: an upload failed and will be tried again.
inline constexpr int UPLOAD_RETRY = 310006;
// p1 host, p2 local path: an upload failed for the last time; the file goes to failed/.
inline constexpr int UPLOAD_GIVEN_UP = 310007;
// p1 host, p2 local path: an upload succeeded (information).
inline constexpr int UPLOAD_DONE = 310008;
// p1 host, p2 local path: the instrument refused the file; it goes to failed/.
inline constexpr int UPLOAD_REFUSED = 310009;
// p1 file, p2 target directory: a file could not be moved there.
inline constexpr int MOVE_FAILED = 310010;
// p1 host, p2 local path: a download is complete (information).
inline constexpr int DOWNLOAD_DONE = 310011;
// p1 file, p2 local directory: a download failed (first failure of the job only).
inline constexpr int DOWNLOAD_FAILED = 310012;
// p1 file, p2 local directory: a downloaded bundle could not be unpacked.
inline constexpr int UNPACK_FAILED = 310013;
// p1 file: an HTML file could not be printed; it is tried again in the next cycle.
inline constexpr int PRINT_FAILED = 310014;
// p1 instrument: the instrument cannot be reached in this cycle.
inline constexpr int INSTRUMENT_OFFLINE = 310015;
// p1 file, p2 local directory: the downloaded file could not be removed on the instrument.
inline constexpr int REMOVE_FAILED = 310016;
// p1 host, p2 the instrument's own event (230002 a wrong user name or password, 230006 a locked
// account, with the configured user name): the instrument refused the login.
inline constexpr int LOGIN_REFUSED = 310018;
// p1 file, p2 page limit: an HTML file has more pages than the limit; only as many were printed
// (warning).
inline constexpr int PRINT_TRUNCATED = 310019;
// p1 file, p2 the limit: an HTML file takes longer to lay out than the printing budget allows, or
// is larger; it is not printed, stays where it is and is not tried again until it changes.
inline constexpr int PRINT_REFUSED = 310020;
// p1 local file, p2 new file: a downloaded file or an unpacked entry found its name taken by a
// local file of other content; the local file stays as it is and the new one is kept under the
// time-stamped name p2 (warning).
inline constexpr int KEPT_BESIDE = 310021;
// p1 file, p2 the signal: the printing child crashed while laying out an HTML file; it is not
// printed, stays where it is and is not tried again until it changes.
inline constexpr int PRINT_CRASHED = 310022;
// p1 configuration file, p2 where the reading stopped (and why, where the bounds of outside
// documents refused it: an encoding that is not read, bytes that are not of its encoding): the
// file cannot be read (not well-formed, refused by its schema); the automatic transfer waits
// until it can (logged once per change of the file).
inline constexpr int CONFIGURATION_NOT_READABLE = 310023;
// p1 configuration file, p2 the entries that could not be read (each with why, where it is known:
// a stored password that is no Base64 text): the file was read, but not whole;
// the automatic transfer works with what was read (warning, logged once per change of the file).
inline constexpr int CONFIGURATION_READ_IN_PART = 310024;
// p1 path, p2 what it is ("a symbolic link", "a FIFO", ...): something other than a plain file
// takes a name that an upload or printing folder offers; it stays where it is, is neither read
// nor moved, and is reported once until it changes (warning).
inline constexpr int LEFT_OUT = 310025;
// p1 folder, p2 the step on its way another account can change (the folder itself, a folder or a
// symbolic link on the way to it, or behind a followed link), p3 the step's owner, p4 what it is
// with its mode ("a symbolic link of mode 0777 that neither the service's account nor root made",
// "a folder of mode 0777 that another account may write and that is not sticky", ...): a step is
// trusted only when the service's account or root owns it and no other account can change the
// folder that holds it; the folder is left out of the automatic transfer while the step is so
// (error, logged once until it changes). A data root that fails the rule is named so too, and
// the service does not use it.
inline constexpr int FOREIGN_LINK = 310026;
// p1 file, p2 local directory, p3 what has the file's name ("a symbolic link", "a folder", ...):
// a download is not written there, nor through a link; the file stays on the instrument and is
// downloaded once the name is free (error, logged once until it changes).
inline constexpr int DOWNLOAD_NAME_TAKEN = 310027;
// p1 file, p2 the bound: laying out an HTML file took more memory than the printing child's
// bound; it is not printed, stays where it is and is not tried again until it changes.
inline constexpr int PRINT_OUT_OF_MEMORY = 310028;
// p1 path (a replacement character for each byte that is no UTF-8): a plain file in an upload or
// printing folder whose name is no UTF-8 text; it stays where it is, is neither transferred nor
// printed, and is reported once until it changes (warning).
inline constexpr int NAME_NOT_UTF8 = 310029;
// p1 the setting, p2 its value as written, p3 why it is not taken, p4 the value used instead: a
// system-scope setting of the service is not taken (warning, logged once at the start).
inline constexpr int SETTING_NOT_TAKEN = 310030;
// p1 the printing program, p2 why it cannot start (its own first line of error output): no HTML
// file is printed; they wait in their folders unmarked and are printed once it starts (error,
// logged once until the cause changes or a child starts).
inline constexpr int PRINT_PROGRAM_NOT_STARTED = 310031;
// p1 path, p2 what it is ("the cipher key file", "the configuration file", ...): one of the
// service's own files lies in an upload or printing folder (under any name: it is known by its
// device and inode); it is neither sent, printed nor moved (warning, logged once until it
// changes).
inline constexpr int OWN_FILE = 310032;
// p1 folder, p2 the step in its place (the folder or a folder on the way to it), p3 what the step
// is ("a FIFO", "a socket", "a plain file", "a device"): something other than a folder stands
// there; a transfer folder is left out alone, an instrument's own folder leaves out the
// instrument (error, logged once until it changes).
inline constexpr int NOT_A_FOLDER = 310033;
// p1 folder, p2 the link where the way stopped, p3 the links followed at most: more symbolic links
// lead to the folder than the system follows (a loop of links, say); left out as 310033 says
// (error, logged once until it changes).
inline constexpr int TOO_MANY_LINKS = 310034;
// p1 the data root, p2 the process id of the agent that works there: another transfer agent (the
// installed service, or one run in the foreground) holds the data root's lock; this one does not
// start (error).
inline constexpr int DATA_ROOT_IN_USE = 310035;
// p1 the service's settings file, p2 the data root read there at the start: the file is gone
// since; the service works on with what it read (error, logged once while it lasts).
inline constexpr int SETTINGS_FILE_GONE = 310036;
// p1 the suite's settings file, p2 the cipher key file it named at the start: the file is gone
// since, so the stored passwords cannot be deciphered; named instead of each password's 510009
// (error, logged once while it lasts).
inline constexpr int KEY_SETTINGS_FILE_GONE = 310037;
// p1 the service's settings file, p2 why it is not read (the step another account can change, its
// owner and its mode; or what stands there instead of a plain file): it is read under the owner
// rule, as another account that can change it could name a data root of its own; the service
// does not start its agent (error, at the start).
inline constexpr int SETTINGS_FILE_REFUSED = 310038;
// p1 the PDF folder, p2 why no PDF file can be made there (missing, the system's words): no HTML
// page is printed; the pages wait in their folders unmarked and are printed once a PDF file can be
// made there (error, logged once while it lasts). A PDF folder that another account can change,
// or in whose place stands anything but a folder, is named as a transfer folder is (310026,
// 310033, 310034), and its pages wait as well.
inline constexpr int PDF_FOLDER_REFUSED = 310039;
// p1 file, p2 local directory, p3 why the unpacking refuses it (an entry that leaves the folder,
// a link, a device, beyond the bounds, a damaged archive; a link, a file or folder in the way, a
// folder of an account the service does not trust on an entry's way): the bundle is not
// unpacked; its archive stays on the instrument and in the local directory, and it is not
// downloaded again until the instrument lists it changed (error, logged once per change).
inline constexpr int ARCHIVE_REFUSED = 310040;
// p1 the file, p2 what it is ("the configuration file", "the memory of refused pages"), p3 its
// owner, p4 what it is with its mode ("a plain file of mode 0666 that another account may write",
// ...): a file the service reads to run is used only where its own account or root owns it and
// no other account may write it; this one is not read (error, logged once until it changes).
inline constexpr int OWN_FILE_REFUSED = 310041;
// p1 the data root, p2 why its lock cannot be taken ("process 4711 of the user id 65534 holds
// it", or the system's words): one agent works on a data root at a time, and this one does not
// start without the lock (error).
inline constexpr int DATA_ROOT_NOT_LOCKED = 310042;
} // namespace TransferServiceEvents
