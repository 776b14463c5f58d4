/*
 * Works off a map of local paths and target directories: Retry drops an entry once its file is
 * moved or gone and leaves the others for a later call.
 */
#include "CPendingMoves.h"

#include "CTransferFolders.h"
#include "JobPaths.h"

#include "platform/klog/CKTracer.h"

void CPendingMoves::Add(const QString& localPath, const QString& targetDirectory)
{
    m_moves.insert(localPath, targetDirectory);
}

void CPendingMoves::Retry(const CKTracer& tracer, const CTransferFolders& folders)
{
    // The header does not advance, because erase already returns the next entry.
    for (auto move = m_moves.begin(); move != m_moves.end();) {
        QString directory;
        QString name;
        platform::SplitPath(move.key(), directory, name);
        const platform::CFolder* from = folders.Find(directory);
        const platform::CFolder* to = folders.Find(move.value());
        // Without its source folder a file cannot be told to be gone, so the entry stays.
        if (!from || !to) {
            ++move;
        } else if (!from->NameTaken(name)) {
            move = m_moves.erase(move);
        } else if (JobPaths::MoveTimeStamped(*from, name, *to)) {
            tracer.Info("File '%s' moved into '%s' at last", CKTracer::Printable(move.key()).constData(),
                        CKTracer::Printable(move.value()).constData());
            move = m_moves.erase(move);
        } else {
            ++move;
        }
    }
}
