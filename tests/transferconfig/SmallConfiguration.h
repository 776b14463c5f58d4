/*
 * Pairs a configuration built in memory with the exact bytes expected when it is written. Make
 * fills the object through its setters, and ExpectedFile spells out the same content as one
 * literal, down to the byte order mark, the indentation and the line ends. The two are kept in
 * step by hand: a value changed in one has to be changed in the other. The stored passwords occur
 * both as constants and inside the literal, so they too change together, and only for the same
 * key.
 */
#pragma once

#include "transferconfig/model/CFileTransferAgentConfiguration.h"

// A small configuration and the exact file the writer makes of it under the test key
// (000102030405060708090a0b0c0d0e0f); the enciphered passwords were computed with
//   printf '%s' <password> | openssl enc -aes-128-ecb -K <key> -base64 -A | base64 -w0
namespace SmallConfiguration
{
// "fifteen-bytes!!" and the empty password.
inline constexpr const char* STORED_FIFTEEN = "TnZ4U211VTFMZlZEQ25FcVIzL25Gdz09";
// Padding fills even an empty password up to one 16-byte block, so this text is as long as the one
// for 15 bytes: 16 bytes become 24 Base64 characters, and the second encoding makes 32 of them.
inline constexpr const char* STORED_EMPTY = "bFU5azh1VG9icDd1Z3RJQ0ZtaEltUT09";

inline CFileTransferAgentConfiguration Make()
{
    // The read time-out, the service sleep and the maximum transfer size are not set here. The
    // expected file still lists them, as 30000, 60000 and 102400, so it also pins the defaults of
    // the class.
    CFileTransferAgentConfiguration configuration;
    configuration.SetBaseDirectory(QStringLiteral("/srv/transfer"));
    configuration.SetSentDirectory(QStringLiteral("sent"));
    configuration.SetFailedDirectory(QStringLiteral("failed"));
    // Holds the characters that need escaping in element text: the file must show them as &amp;,
    // &lt; and &gt;.
    configuration.SetPrinterName(QStringLiteral("Office & Lab <2>"));
    configuration.SetNumberOfRetries(3);

    // Inserted out of name order; written in name order.
    CInstrumentTypeConfiguration zeta(QStringLiteral("Zeta"));
    // A directory entry without arguments shows the defaults in the file: an empty name, file type
    // -1, direction 1, pattern *, landscape (1) and the sub-directory "printed". A changed default
    // therefore breaks the comparison in the Zeta block.
    zeta.AddDirectoryConfiguration(CDirectoryConfiguration());
    configuration.SetInstrumentTypeConfiguration(zeta);
    CInstrumentTypeConfiguration core(QStringLiteral("CoreModule"));
    // The arguments appear in the file in this same order. The true and false after the file type
    // become FromPcToInstrument 1 and UnzipBundles 0, and the two flags after the pattern become
    // KeepFilesOnInstrument and PrintHTMLFiles. The enumerators are written as numbers, here 14
    // for the file type and 1 for landscape, so renumbering them changes the file.
    core.AddDirectoryConfiguration(CDirectoryConfiguration(QStringLiteral("RackFiles"), FT_PLATEFILE, true, false,
                                                           QStringLiteral("*.csv"), false, false, ORIENTATION_LANDSCAPE,
                                                           QStringLiteral("printed")));
    // Turns each flag and the orientation of the entry before it, so both values of each occur in
    // the file. It also comes second there: directories keep the order in which they were added,
    // while the types around them are sorted.
    core.AddDirectoryConfiguration(CDirectoryConfiguration(QStringLiteral("Results"), FT_RESULT_AS, false, true,
                                                           QStringLiteral("*.zip"), true, true, ORIENTATION_PORTRAIT,
                                                           QStringLiteral("done")));
    configuration.SetInstrumentTypeConfiguration(core);

    // The type is given by name and has to match one of the types above for the instrument to
    // belong to it.
    configuration.AddInstrument(CInstrumentConfiguration(
        QStringLiteral("Ondrivo-1"), QStringLiteral("CoreModule"), 8080,
        CCredential(QStringLiteral("10.0.0.5"), QStringLiteral("fifteen-bytes!!"), QStringLiteral("FileTransfer"))));
    // The empty password is not written as an empty element: the file holds the enciphered text of
    // STORED_EMPTY for it.
    configuration.AddInstrument(CInstrumentConfiguration(
        QStringLiteral("Ondrivo-2"), QStringLiteral("Zeta"), 81,
        CCredential(QStringLiteral("ondrivo-2.lab"), QString(), QStringLiteral("FileTransfer"))));
    return configuration;
}

// Meant for a comparison byte by byte, so blanks count: one space of indentation for each level,
// the space before the equals sign in "Class =", and the line feed after the closing root tag.
inline QByteArray ExpectedFile()
{
    // The three bytes of the UTF-8 byte order mark come before the XML declaration. The length is
    // taken up to the terminating null, so the text must not contain a null byte. Empty values are
    // written as an opening and a closing tag, as in Zeta's DirectoryName, not as a self-closing
    // element.
    return QByteArray("\xEF\xBB\xBF"
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<FileTransferAgentConfiguration Type=\"Object\" Class =\"CFileTransferAgentConfiguration\">\n"
                      " <BaseDirectory Type=\"String\">/srv/transfer</BaseDirectory>\n"
                      " <SentDirectory Type=\"String\">sent</SentDirectory>\n"
                      " <FailedDirectory Type=\"String\">failed</FailedDirectory>\n"
                      " <PrinterName Type=\"String\">Office &amp; Lab &lt;2&gt;</PrinterName>\n"
                      " <NumberOfRetries Type=\"Int\">3</NumberOfRetries>\n"
                      " <ReadTimeoutMs Type=\"UInt\">30000</ReadTimeoutMs>\n"
                      " <ServiceSleepMs Type=\"UInt\">60000</ServiceSleepMs>\n"
                      " <MaxTransferSize Type=\"Int\">102400</MaxTransferSize>\n"
                      " <InstrumentTypeConfiguration Type=\"Object\" Class =\"CInstrumentTypeConfiguration\">\n"
                      "  <InstrumentTypeName Type=\"String\">CoreModule</InstrumentTypeName>\n"
                      "  <DirectoryConfiguration Type=\"Object\" Class =\"CDirectoryConfiguration\">\n"
                      "   <DirectoryName Type=\"String\">RackFiles</DirectoryName>\n"
                      "   <Filetype Type=\"Int\">14</Filetype>\n"
                      "   <FromPcToInstrument Type=\"Bool\">1</FromPcToInstrument>\n"
                      "   <UnzipBundles Type=\"Bool\">0</UnzipBundles>\n"
                      "   <Pattern Type=\"String\">*.csv</Pattern>\n"
                      "   <KeepFilesOnInstrument Type=\"Bool\">0</KeepFilesOnInstrument>\n"
                      "   <PrintHTMLFiles Type=\"Bool\">0</PrintHTMLFiles>\n"
                      "   <PrinterOrientation Type=\"Int\">1</PrinterOrientation>\n"
                      "   <PrintedSubDirectoryName Type=\"String\">printed</PrintedSubDirectoryName>\n"
                      "  </DirectoryConfiguration>\n"
                      "  <DirectoryConfiguration Type=\"Object\" Class =\"CDirectoryConfiguration\">\n"
                      "   <DirectoryName Type=\"String\">Results</DirectoryName>\n"
                      "   <Filetype Type=\"Int\">19</Filetype>\n"
                      "   <FromPcToInstrument Type=\"Bool\">0</FromPcToInstrument>\n"
                      "   <UnzipBundles Type=\"Bool\">1</UnzipBundles>\n"
                      "   <Pattern Type=\"String\">*.zip</Pattern>\n"
                      "   <KeepFilesOnInstrument Type=\"Bool\">1</KeepFilesOnInstrument>\n"
                      "   <PrintHTMLFiles Type=\"Bool\">1</PrintHTMLFiles>\n"
                      "   <PrinterOrientation Type=\"Int\">0</PrinterOrientation>\n"
                      "   <PrintedSubDirectoryName Type=\"String\">done</PrintedSubDirectoryName>\n"
                      "  </DirectoryConfiguration>\n"
                      " </InstrumentTypeConfiguration>\n"
                      " <InstrumentTypeConfiguration Type=\"Object\" Class =\"CInstrumentTypeConfiguration\">\n"
                      "  <InstrumentTypeName Type=\"String\">Zeta</InstrumentTypeName>\n"
                      "  <DirectoryConfiguration Type=\"Object\" Class =\"CDirectoryConfiguration\">\n"
                      "   <DirectoryName Type=\"String\"></DirectoryName>\n"
                      "   <Filetype Type=\"Int\">-1</Filetype>\n"
                      "   <FromPcToInstrument Type=\"Bool\">1</FromPcToInstrument>\n"
                      "   <UnzipBundles Type=\"Bool\">0</UnzipBundles>\n"
                      "   <Pattern Type=\"String\">*</Pattern>\n"
                      "   <KeepFilesOnInstrument Type=\"Bool\">0</KeepFilesOnInstrument>\n"
                      "   <PrintHTMLFiles Type=\"Bool\">0</PrintHTMLFiles>\n"
                      "   <PrinterOrientation Type=\"Int\">1</PrinterOrientation>\n"
                      "   <PrintedSubDirectoryName Type=\"String\">printed</PrintedSubDirectoryName>\n"
                      "  </DirectoryConfiguration>\n"
                      " </InstrumentTypeConfiguration>\n"
                      " <InstrumentConfiguration Type=\"Object\" Class =\"CInstrumentConfiguration\">\n"
                      "  <InstrumentName Type=\"String\">Ondrivo-1</InstrumentName>\n"
                      "  <InstrumentTypeName Type=\"String\">CoreModule</InstrumentTypeName>\n"
                      "  <Port Type=\"Int\">8080</Port>\n"
                      "  <Credential Type=\"Object\" Class =\"CCredential\">\n"
                      "   <Hostname Type=\"String\">10.0.0.5</Hostname>\n"
                      "   <Password Type=\"String\">TnZ4U211VTFMZlZEQ25FcVIzL25Gdz09</Password>\n"
                      "   <Username Type=\"String\">FileTransfer</Username>\n"
                      "  </Credential>\n"
                      " </InstrumentConfiguration>\n"
                      " <InstrumentConfiguration Type=\"Object\" Class =\"CInstrumentConfiguration\">\n"
                      "  <InstrumentName Type=\"String\">Ondrivo-2</InstrumentName>\n"
                      "  <InstrumentTypeName Type=\"String\">Zeta</InstrumentTypeName>\n"
                      "  <Port Type=\"Int\">81</Port>\n"
                      "  <Credential Type=\"Object\" Class =\"CCredential\">\n"
                      "   <Hostname Type=\"String\">ondrivo-2.lab</Hostname>\n"
                      "   <Password Type=\"String\">bFU5azh1VG9icDd1Z3RJQ0ZtaEltUT09</Password>\n"
                      "   <Username Type=\"String\">FileTransfer</Username>\n"
                      "  </Credential>\n"
                      " </InstrumentConfiguration>\n"
                      "</FileTransferAgentConfiguration>\n");
}
}
