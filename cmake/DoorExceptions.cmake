# Calls of the system's file functions outside platform/sys that reach no outside file, each with
# why (tests/build/DoorCheck.cmake accepts them, and fails once one no longer happens).
set(DS_DOOR_EXCEPTIONS
  "platform/service/CServiceController.cpp|the forked service process opens the null device for its standard streams, where only calls safe after a fork may be made"
  "transferconfig/printing/CHtmlPrintProcess.cpp|the printing child reads its own memory use (/proc/self/statm) in its fault handler, where only calls safe in a signal handler may be made")
