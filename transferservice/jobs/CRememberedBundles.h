#pragma once

#include "filetransfer/shared/filetypes/FileTypes.h"
#include "transferconfig/model/CFileTransferAgentConfiguration.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

class FileInfo;

// Bundles the instrument lists that are not downloaded again while it lists them unchanged, each
// remembered with the size and modification time the instrument's list gave it:
//
// - Refused: unpacking refused its archive (CZip::IsRefused: for what the archive holds, or for
//   what stands on an entry's way in the local directory, a link or another account's folder
//   say). Unpacking it again would meet the same refusal, and a download in every cycle would
//   load the instrument without end.
// - Unpacked: it is kept on the instrument and was unpacked; its archive went once unpacked, so
//   no local copy tells that it was transferred.
//
// Once the instrument lists a bundle changed, or no more, it is forgotten, and a changed bundle is
// downloaded again. The bundles are remembered while the service runs: after a restart each is
// downloaded once more.
class CRememberedBundles
{
public:
    enum class EWhy
    {
        Refused,
        Unpacked
    };
    // Where bundles come from and go to: an instrument's file type and the local directory.
    struct SDirectory
    {
        QString instrument;
        EFileType type = FT_LABWARE;
        QString localDirectory;
    };

    // Remembers the bundle of the name as the instrument listed it.
    void Remember(const SDirectory& directory, const QString& name, qint64 size, const QDateTime& modified, EWhy why);
    // Why the bundle, as the instrument lists it now, is remembered; none when it is not.
    std::optional<EWhy> Find(const SDirectory& directory, const FileInfo& listed) const;
    // The directory's list as the instrument gives it now: the bundles it no longer holds, or
    // holds changed, are forgotten.
    void Prune(const SDirectory& directory, const std::vector<FileInfo>& listed);
    // Forgets the bundles of every instrument but those of the list.
    void KeepInstruments(const CFileTransferAgentConfiguration::InstrumentList& instruments);
    int Count() const;

private:
    struct SListed
    {
        qint64 size = 0;
        qint64 modifiedMs = 0;
        EWhy why = EWhy::Refused;
    };
    struct SDirectoryBundles
    {
        QString instrument;
        QHash<QString, SListed> bundles; // name -> as listed when remembered
    };
    static QString Key(const SDirectory& directory);
    // Whether the bundle remembered is the one listed.
    static bool IsListed(const SListed& remembered, const FileInfo& listed);

    QHash<QString, SDirectoryBundles> m_directories;
};
