/*
 * Answers, before an upload, whether the instrument already holds a file, from lists cached per
 * instrument, file type and session. Holds fills the cache through the stub, while Sent and Failed
 * only adjust a list that is already there.
 */
#include "CUploadListings.h"

#include "core/procevent/CProcEvent.h"
#include "filetransfer/shared/filemanager/CRemoteFileManagerStub.h"
#include "filetransfer/shared/filemanager/FileInfo.h"

#include <vector>

QString CUploadListings::Key(const QString& instrument, EFileType type, const QString& sessionId)
{
    // Instrument names and session ids hold no line breaks.
    return instrument + QLatin1Char('\n') + QString::number(int(type)) + QLatin1Char('\n') + sessionId;
}

CUploadListings::EHeld CUploadListings::Holds(CRemoteFileManagerStub& stub, const QString& instrument, EFileType type,
                                              const QString& sessionId, const QString& name, CProcEvent& event)
{
    const QString key = Key(instrument, type, sessionId);
    auto listing = m_listings.find(key);
    // A name marked by Failed forces a new list even though one is cached.
    if (listing == m_listings.end() || listing->unknown.contains(name)) {
        std::vector<FileInfo> listed;
        ++m_nListings;
        // On failure the cached entry stays untouched, so a name marked unknown keeps its mark and
        // the next call asks again.
        if (!stub.GetFileInfos(type, listed, sessionId, event))
            return EHeld::NotListed;
        SListing fresh;
        fresh.held.reserve(qsizetype(listed.size()));
        for (const FileInfo& file : listed)
            fresh.held.insert(file.m_sName);
        // Replaces the whole entry, which also clears the unknown marks of other names.
        listing = m_listings.insert(key, std::move(fresh));
    }
    return listing->held.contains(name) ? EHeld::Yes : EHeld::No;
}

void CUploadListings::Sent(const QString& instrument, EFileType type, const QString& sessionId, const QString& name)
{
    const auto listing = m_listings.find(Key(instrument, type, sessionId));
    // Without a list nothing needs recording, because the next Holds reads one.
    if (listing == m_listings.end())
        return;
    listing->held.insert(name);
    listing->unknown.remove(name);
}

void CUploadListings::Failed(const QString& instrument, EFileType type, const QString& sessionId, const QString& name)
{
    const auto listing = m_listings.find(Key(instrument, type, sessionId));
    if (listing != m_listings.end())
        listing->unknown.insert(name);
}
