#pragma once

#include "filetransfer/shared/filetypes/FileTypes.h"

#include <QHash>
#include <QSet>
#include <QString>

class CProcEvent;
class CRemoteFileManagerStub;

// What the instrument holds of each file type while one batch of uploads runs, so that a batch
// asks for the instrument's list once per instrument and file type, not once per file: an upload
// sends a new file (UploadFile) or replaces one the instrument holds (UpdateFile). The list is
// kept in step with what the batch sends: a file sent is held from then on; a file whose upload
// failed may or may not have reached the instrument, and the instrument is asked again should a
// later upload of the batch send a file of that name. A list that could not be read is asked for
// again by the next upload. One object serves one batch (a run of the job worker): the next
// batch, in a new session, lists afresh.
class CUploadListings
{
public:
    enum class EHeld
    {
        Yes,
        No,
        NotListed // the instrument's list could not be read: the call's event tells why
    };

    // Whether the instrument holds a file of the name and type, listed through the stub in the
    // session when the batch has no list of it yet.
    EHeld Holds(CRemoteFileManagerStub& stub, const QString& instrument, EFileType type, const QString& sessionId,
                const QString& name, CProcEvent& event);
    // The upload of the file succeeded: the instrument holds it.
    void Sent(const QString& instrument, EFileType type, const QString& sessionId, const QString& name);
    // The upload of the file failed: whether the instrument holds it is not known.
    void Failed(const QString& instrument, EFileType type, const QString& sessionId, const QString& name);

    // The lists read so far.
    int GetListingCount() const { return m_nListings; }

private:
    struct SListing
    {
        QSet<QString> held;
        // Names whose upload failed since the list was read.
        QSet<QString> unknown;
    };
    static QString Key(const QString& instrument, EFileType type, const QString& sessionId);

    QHash<QString, SListing> m_listings;
    int m_nListings = 0;
};
