# Fails when product code outside the door (platform/sys) acts on an outside file or folder by its
# name itself, with the system's calls or Qt's:
# - the system's: stat and its forms, a mode tested with S_IS*, open, openat, open64, creat,
#   fopen, freopen, opendir, scandir, rename, unlink, remove, rmdir, mkdir, mknod, chmod, chown,
#   link, symlink, readlink, access, truncate, utime, realpath, chdir, mkstemp, mkdtemp, dlopen
#   and the like (with ::, std:: or neither), std::filesystem's calls (its path arithmetic
#   aside), a file stream opened by name, and the libraries' calls that take a file name
#   (libxml2's, libxslt's and libzip's);
# - Qt's: a QFile, QSaveFile, QPdfWriter, QStorageInfo, QLibrary or QPluginLoader made on a name
#   (QFile file(path), then file.open), a name given later (setFileName, setOutputFileName),
#   QTemporaryFile, QTemporaryDir, QLockFile, QDirIterator, a QSettings on a file name, QFile's
#   static calls on a name (exists, remove, copy, rename, link, ...), and the calls on a QFile,
#   QFileInfo or QDir that look at or change what the name holds (exists, isFile, isDir,
#   isSymLink, canonicalFilePath, permissions, ownerId, lastModified, mkpath, mkdir, rmdir,
#   removeRecursively, entryList, entryInfoList, cd, remove(), ...; a QFileInfo made in place and
#   asked isReadable, isWritable or size, a QDir made in place and asked isEmpty or count), a watch on a name (addPath), a process's standard
#   streams given a file name (setStandardOutputFile, ...).
# Path arithmetic (QFileInfo's fileName, absolutePath, suffix ..., QDir's filePath, cleanPath,
# QFile::encodeName) reads no file and is not counted.
# Everything outside the door goes through platform/sys (CFolder, OpenPlainFile, FileStatus,
# MoveFile, CSafeSaveFile, RenamePath), which opens a folder step by step by descriptor and uses
# what it checked.
# The folders that look inside (tests/, bench/, fuzz/) and the stand-in instrument (tools/) are
# not product code; comments and texts in quotes are not read. A use that stays is named in the
# exceptions file (DS_EXCEPTIONS) by its file, the text of its line (the code without comments,
# without the spaces around it) and why it may stay:
#   ds_door_exception(<file> [=[<text of the line>]=] [=[<why>]=])
# One entry covers every line of that text in that file; the check fails when an entry names no
# such line any more, so that it leaves the list.
#   cmake -DDS_SOURCE_DIR=<tree> [-DDS_EXCEPTIONS=<file>] -P DoorCheck.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SourceScan.cmake)
if(NOT DS_SOURCE_DIR)
  message(FATAL_ERROR "DS_SOURCE_DIR (the tree to check) is not set")
endif()

# A list element holds no ";": a line's own stands as this mark in the keys.
set(semicolon "<semicolon>")
set(accepted "")
function(ds_door_exception file text why)
  if(file STREQUAL "" OR text STREQUAL "" OR why STREQUAL "")
    message(FATAL_ERROR "A door exception needs a file, the text of its line and why: ${file}|${text}|${why}")
  endif()
  string(REPLACE ";" "${semicolon}" key "${file}|${text}")
  set(accepted ${accepted} "${key}" PARENT_SCOPE)
endfunction()
if(DS_EXCEPTIONS)
  include(${DS_EXCEPTIONS})
endif()

ds_product_sources(sources "tests|bench|fuzz|tools" "^platform/sys/")

# A free function: after a character that cannot end a name or a member access.
set(before "(^|[^A-Za-z0-9_.>:])")
# A Qt class made on something: "T name(x", "T(x", "T name{x", "<T>(x", "new T(x".
macro(made_on out classes)
  set(${out}
    "(^|[^A-Za-z0-9_:])(${classes})[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[({][ \t]*[^ \t)}]"
    "(^|[^A-Za-z0-9_:])(${classes})[ \t]*[({][ \t]*[^ \t)}]"
    "<(${classes})>[ \t]*[({][ \t]*[^ \t)}]")
endmacro()
made_on(named "QFile|QSaveFile|QPdfWriter|QStorageInfo|QLibrary|QPluginLoader|QImageReader|QImageWriter")
made_on(streams "std::ifstream|std::ofstream|std::fstream|ifstream|ofstream|fstream")
set(calls
  # The system's.
  "${before}(::|std::)?(l|f)?stat(at|x|64|fs|vfs)?[ \t]*\\("
  "(^|[^A-Za-z0-9_])S_IS(REG|DIR|LNK|FIFO|CHR|BLK|SOCK)[ \t]*\\("
  "${before}(::|std::)?(open|open64|openat|openat2|openat64|creat|creat64|fopen|fopen64|freopen|freopen64|opendir|scandir|scandirat|ftw|nftw|glob)[ \t]*\\("
  "${before}(::|std::)?(rename|renameat|renameat2|unlink|unlinkat|rmdir|mkdir|mkdirat|mkfifo|mkfifoat|mknod|mknodat)[ \t]*\\("
  "${before}(::|std::)?(chmod|fchmodat|chown|lchown|fchownat|link|linkat|symlink|symlinkat|readlink|readlinkat)[ \t]*\\("
  "${before}(::|std::)?(access|faccessat|euidaccess|eaccess|truncate|truncate64|utime|utimes|lutimes|utimensat|futimesat)[ \t]*\\("
  "${before}(::|std::)?(realpath|canonicalize_file_name|chdir|chroot|mkstemp|mkstemps|mkostemp|mkostemps|mkdtemp|tmpnam|tempnam|tmpfile|dlopen)[ \t]*\\("
  "${before}(::|std::)?(setxattr|lsetxattr|getxattr|lgetxattr|removexattr|lremovexattr|listxattr|llistxattr|inotify_add_watch|name_to_handle_at)[ \t]*\\("
  # remove(path) of <cstdio>, not the algorithm std::remove(first, last, value).
  "${before}(::|std::)remove[ \t]*\\(([^,()]|\\([^()]*\\))*(\\)|$)"
  "(^|[^A-Za-z0-9_])(std::)?(filesystem|fs)::[a-z_]+[ \t]*[({]"
  "(^|[^A-Za-z0-9_])(std::)?(filesystem|fs)::(recursive_)?directory_(iterator|entry)"
  ${streams}
  # The libraries' calls that take a file name.
  "${before}(xmlReadFile|xmlParseFile|xmlCtxtReadFile|htmlReadFile|htmlParseFile|xmlSaveFile|xmlSaveFileEnc|xmlSaveFormatFile|xmlSaveFormatFileEnc|xmlSaveToFilename|xmlReaderForFile|xmlNewTextReaderFilename|xmlNewTextWriterFilename|xmlSchemaNewParserCtxt|xmlRelaxNGNewParserCtxt|xsltParseStylesheetFile|xsltSaveResultToFilename|zip_open|zip_source_file|zip_source_file_create)[ \t]*\\("
  # Qt's.
  ${named}
  "(^|[^A-Za-z0-9_:])(QTemporaryFile|QTemporaryDir|QLockFile|QDirIterator)([ \t]+[A-Za-z_][A-Za-z0-9_]*)?[ \t]*[({;]"
  "<(QTemporaryFile|QTemporaryDir|QLockFile|QDirIterator)>[ \t]*[({]"
  "QSettings[ \t]*[A-Za-z_]*[ \t]*[({][^,]*,[ \t]*QSettings::(IniFormat|NativeFormat)"
  "(QFile|QFileDevice|QSaveFile|QTemporaryFile|QFileInfo|QDir)::(exists|remove|copy|rename|link|resize|setPermissions|permissions|moveToTrash|symLinkTarget|setFileName|open|mkpath|mkdir|rmdir|rmpath|removeRecursively|setCurrent)[ \t]*\\("
  "(\\.|->)[ \t]*(setFileName|setOutputFileName|setStandardInputFile|setStandardOutputFile|setStandardErrorFile|addPath|addPaths)[ \t]*\\("
  "QFileInfo[ \t]*\\([^()]*(\\([^()]*\\)[^()]*)*\\)[ \t]*\\.[ \t]*(isReadable|isWritable|isExecutable|isHidden|size)[ \t]*\\("
  "(\\.|->)[ \t]*(exists|isFile|isDir|isSymLink|isSymbolicLink|isShortcut|isAlias|isJunction|canonicalFilePath|canonicalPath|symLinkTarget|readSymLink|junctionTarget)[ \t]*\\("
  "(\\.|->)[ \t]*(lastModified|lastRead|birthTime|metadataChangeTime|fileTime|ownerId|groupId|permission|permissions|setPermissions|moveToTrash)[ \t]*\\("
  "(\\.|->)[ \t]*(mkpath|mkdir|rmdir|rmpath|removeRecursively|entryList|entryInfoList|cd|cdUp)[ \t]*\\("
  "(\\.|->)[ \t]*remove[ \t]*\\([ \t]*\\)"
  "(\\.|->)[ \t]*link[ \t]*\\("
  "(\\.|->)[ \t]*rename[ \t]*\\("
  "QDir[ \t]*\\(.*\\)[ \t]*\\.[ \t]*(remove|isEmpty|count)[ \t]*\\(")
# What those patterns also find but reads no file: std::filesystem's path arithmetic.
set(ignored "(filesystem|fs)::path[ \t]*[({]$")
# A function that answers such a class, declared or defined ("QStorageInfo VolumeOf(const QString&
# folder)"), makes none.
set(declaration "^[ \t]*(static[ \t]+)?[A-Za-z_:<>]+[ \t]+[A-Za-z_][A-Za-z0-9_:]*[ \t]*\\([ \t]*(const[ \t]|[A-Za-z_:<>]+[ \t]*[&*]+[ \t]*[A-Za-z_]|\\)|void[ \t]*\\))")
# A line that may hold a call (the line is read closely only then).
set(maybe "stat|S_IS|open|creat|scandir|ftw|glob|rename|unlink|remove|rmdir|mkdir|mkfifo|mknod|chmod|chown|link|Link|access|truncate|utime|realpath|canonical|chdir|chroot|mkstemp|mkostemp|mkdtemp|tmpnam|tempnam|tmpfile|xattr|inotify|name_to_handle|filesystem|fs::|fstream|File|Ctxt|zip_|QPdf|QStorage|QLibrary|QPluginLoader|QImage|QTemporary|QDir|QSettings|exists|isDir|isShortcut|isAlias|isJunction|junction|lastModified|lastRead|birthTime|ChangeTime|ownerId|groupId|permission|mkpath|rmpath|entryList|entryInfoList|cd|addPath|Trash|fileTime")

set(violations "")
set(seen_accepted "")
foreach(source IN LISTS sources)
  file(STRINGS ${DS_SOURCE_DIR}/${source} candidates REGEX "${maybe}")
  if(NOT candidates)
    continue()
  endif()
  file(STRINGS ${DS_SOURCE_DIR}/${source} all)
  set(number 0)
  set(in_block FALSE)
  foreach(line IN LISTS all)
    math(EXPR number "${number} + 1")
    if(NOT in_block AND NOT line MATCHES "/\\*" AND NOT line MATCHES "${maybe}")
      continue()
    endif()
    # The line without its comments (a block comment may span lines); the calls are looked for
    # without its quoted texts as well.
    ds_code_of_line("${line}" in_block code)
    if(code MATCHES "^[ \t]*#[ \t]*include" OR code MATCHES "^[ \t]*(class|struct)[ \t]+[A-Za-z_]+[ \t]*;")
      continue()
    endif()
    string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "\"\"" bare "${code}")
    foreach(call IN LISTS calls)
      string(REGEX MATCH "${call}" found "${bare}")
      if(NOT found OR found MATCHES "${ignored}" OR (call IN_LIST named AND bare MATCHES "${declaration}"))
        continue()
      endif()
      string(STRIP "${code}" text)
      string(REPLACE ";" "${semicolon}" key "${source}|${text}")
      if(key IN_LIST accepted)
        list(APPEND seen_accepted "${key}")
      else()
        string(APPEND violations "\n  ${source}:${number}: ${text}")
      endif()
      break()
    endforeach()
  endforeach()
endforeach()

set(failures "")
if(violations)
  string(APPEND failures "Outside files reached by name around the door (use platform/sys: CFolder, OpenPlainFile, FileStatus, MoveFile, CSafeSaveFile, RenamePath):${violations}\n")
endif()
foreach(key IN LISTS accepted)
  if(NOT key IN_LIST seen_accepted)
    string(REPLACE "${semicolon}" ";" line "${key}")
    string(REGEX REPLACE "^([^|]*)\\|" "\\1: " line "${line}")
    string(APPEND failures "An accepted exception no longer happens: ${line} (remove it from the exceptions)\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
list(LENGTH sources count)
message(STATUS "${count} product sources reach outside files through the door")
