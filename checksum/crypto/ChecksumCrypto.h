#pragma once

#include <QString>

class IChecksumCrypto;

// The digest and cipher module of the signature library (libkChecksumCrypto, over Crypto++). It
// is loaded the first time a signature or a cipher is computed, once per process, from the folder
// of the library or program that holds this code, else from the program's folder; a program that
// never signs, verifies or enciphers does not load Crypto++ at all.
namespace ChecksumCrypto
{
// The module, or null when it cannot be loaded (an error is traced once; Error() tells why).
const IChecksumCrypto* Module();
// Why the module could not be loaded, naming its file; empty when it is loaded.
QString Error();
}
