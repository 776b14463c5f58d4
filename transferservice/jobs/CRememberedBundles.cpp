/*
 * Holds what was remembered in two levels of hashes: a key made of instrument, file type and local
 * directory leads to a group, and in it a bundle's name leads to its size, time and reason.
 * Remember fills a group, Find answers from it only while size and time still agree, and Prune and
 * KeepInstruments are what shrink it.
 */
#include "CRememberedBundles.h"

#include "filetransfer/shared/filemanager/FileInfo.h"

#include <algorithm>

QString CRememberedBundles::Key(const SDirectory& directory)
{
    // Instrument names and paths hold no line breaks that could make two keys one.
    return directory.instrument + QLatin1Char('\n') + QString::number(int(directory.type)) + QLatin1Char('\n')
           + directory.localDirectory;
}

// Both must agree: a bundle of the same size with a new modification time counts as changed.
bool CRememberedBundles::IsListed(const SListed& remembered, const FileInfo& listed)
{
    return remembered.size == listed.m_nSize && remembered.modifiedMs == listed.m_modified.toMSecsSinceEpoch();
}

void CRememberedBundles::Remember(const SDirectory& directory, const QString& name, qint64 size,
                                  const QDateTime& modified, EWhy why)
{
    // Creates the group at its first bundle; a name remembered before gets the new size, time and
    // reason.
    SDirectoryBundles& bundles = m_directories[Key(directory)];
    // Kept beside the key so that KeepInstruments can compare names without taking keys apart.
    bundles.instrument = directory.instrument;
    bundles.bundles.insert(name, SListed{size, modified.toMSecsSinceEpoch(), why});
}

std::optional<CRememberedBundles::EWhy> CRememberedBundles::Find(const SDirectory& directory,
                                                                 const FileInfo& listed) const
{
    const auto bundles = m_directories.constFind(Key(directory));
    if (bundles == m_directories.cend())
        return std::nullopt;
    const auto bundle = bundles->bundles.constFind(listed.m_sName);
    if (bundle == bundles->bundles.cend() || !IsListed(*bundle, listed))
        return std::nullopt;
    return bundle->why;
}

// The list must be a complete one: an empty list, such as a failed listing might leave, forgets
// the whole directory.
void CRememberedBundles::Prune(const SDirectory& directory, const std::vector<FileInfo>& listed)
{
    const auto bundles = m_directories.find(Key(directory));
    if (bundles == m_directories.end())
        return;
    // Built anew from the list, which drops vanished and changed bundles in one pass: one
    // remembered with size 10 and now listed with 12 is not carried over.
    QHash<QString, SListed> kept;
    for (const FileInfo& file : listed) {
        const auto bundle = bundles->bundles.constFind(file.m_sName);
        if (bundle != bundles->bundles.cend() && IsListed(*bundle, file))
            kept.insert(file.m_sName, *bundle);
    }
    if (kept.isEmpty())
        m_directories.erase(bundles);
    else
        bundles->bundles = std::move(kept);
}

void CRememberedBundles::KeepInstruments(const CFileTransferAgentConfiguration::InstrumentList& instruments)
{
    // An empty instrument list matches no group and so clears them all.
    m_directories.removeIf([&instruments](const QHash<QString, SDirectoryBundles>::iterator& directory) {
        return std::none_of(instruments.begin(), instruments.end(), [&](const CInstrumentConfiguration& instrument) {
            return instrument.GetInstrumentName() == directory->instrument;
        });
    });
}

int CRememberedBundles::Count() const
{
    int count = 0;
    for (const SDirectoryBundles& bundles : m_directories)
        count += int(bundles.bundles.size());
    return count;
}
