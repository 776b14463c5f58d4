#pragma once

#include "CInstrumentAccess.h"
#include "filetransfer/plugin/lists/CTempFile.h"
#include "filetransfer/plugin/lists/ItemInfo.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class FileInfo;
class IOption;

namespace FileTransfer
{
class ICarrier;
class ITransferPort;

// The file transfer plug-in's work on files: uploads, downloads and removals of list entries,
// to and from the instrument (in chunks through its file manager) or a drive (copies with time
// stamps), result archives unpacked, and instrument files fetched for a look into a private
// temporary folder, made when the first such copy needs a place and removed with the object (a
// folder of a process that was killed is removed by a later start, RemoveAbandonedTempDirs). The carrier is chosen once per operation; every
// question, message and progress goes through the port. Each operation answers whether the
// caller may go on with the next file; none goes on once the process is asked to stop.
class CFileTransfers : public CKTracerSupport
{
public:
    CFileTransfers(ITransferPort& port, const IOption* pPluginOptions, const ICarrier* pCarrier,
                   const IOption* pConsoleOptions);
    ~CFileTransfers() override;

    CFileTransfers(const CFileTransfers&) = delete;
    CFileTransfers& operator=(const CFileTransfers&) = delete;

    // The start of the names of the private temporary folders (platform::MakeProcessTempDir).
    static constexpr char kTempDirPrefix[] = "DeskSuite-transfer";
    // Removes the private temporary folders that processes which were killed left behind.
    static int RemoveAbandonedTempDirs();

    // Whether the process is asked to stop (the console ends): every call under way has returned,
    // no transfer starts, and a question open when it came counts as Cancel of the whole transfer.
    static bool IsStopping();

    // The instrument of the console's session and the stubs of its file manager.
    const CInstrumentAccess& Instrument() const { return m_instrument; }

    // ---- where the files are
    QString LocalFilePath(const ItemInfo& item) const;
    QString CarrierFilePath(const ItemInfo& item) const;
    // The place of a temporary copy of an instrument file, in the private temporary folder (made
    // here when there is none yet); empty when the folder cannot be made.
    QString TempFilePath(const FileInfo& info);

    // ---- operations
    // The local file of the entry onto the carrier; before is the carrier's entry of the name as
    // listed before the upload, if any (an upload to the instrument that fails midway takes away
    // only what is not that file).
    bool Upload(const ItemInfo& item, int carrierType, bool& overwrite, const std::optional<ItemInfo>& before);
    // The carrier's file of the entry into its local directory; the old local file is replaced
    // only by a complete copy. pTransferred tells whether a file arrived (not skipped, not failed).
    bool Download(const ItemInfo& item, int carrierType, bool& overwrite, bool* pTransferred = nullptr);
    // From the instrument into destination (a copy kept in the temporary folder when temporary
    // is set), from a drive into the local directory.
    bool Download(const ItemInfo& item, int carrierType, bool& overwrite, const QString& destination, bool temporary,
                  bool* pTransferred = nullptr);
    bool Remove(const ItemInfo& item, int carrierType);
    // Unpacks a downloaded result archive into its type's local directory and removes it.
    bool UnzipResultFile(const ItemInfo& item);
    // After an upload to the instrument that did not complete: takes away what the instrument
    // may keep of it, never a file that was there before and is unchanged.
    void RemovePartialUpload(const ItemInfo& item, bool update, const std::optional<ItemInfo>& before);
    // A destination whose name is a symbolic link is refused, never written through: true (and
    // the refusal reported with the context) when it is one.
    bool RefusedAsLink(const QString& destination, const QString& context);

    const char* GetTracerCategory() const override { return "PluginFileTransfer"; }

private:
    bool UploadToInstrument(const ItemInfo& item, bool update, const std::optional<ItemInfo>& before);
    bool CopyToDrive(const ItemInfo& item, bool& overwrite);
    // The instrument's file of the entry into a temporary file next to destination, renamed
    // over it once complete; the destination gets the instrument's times.
    bool DownloadFromInstrument(const ItemInfo& item, const QString& destination, bool temporary, bool* pTransferred);
    bool CopyFromDrive(const ItemInfo& item, bool& overwrite, bool* pTransferred);
    bool RemoveLocalFile(const QString& path);
    // The warning that a file (named as the user knows it) could not be opened or put in place.
    void WarnNotOpened(const QString& name, const QString& error);
    // The wait note of a transfer's first call to the instrument of the session.
    QString FirstCallNote(const ItemInfo& item, bool download) const;

    ITransferPort& m_port;
    const IOption* m_pPluginOptions;
    const ICarrier* m_pCarrier;
    CInstrumentAccess m_instrument;
    std::unique_ptr<QTemporaryDir> m_pTempDir;
    CTempFile m_tempFile;
};

} // namespace FileTransfer
