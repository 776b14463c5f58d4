#include "CPendingMoves.h"

#include "JobPaths.h"

#include "platform/klog/CKTracer.h"

#include <QFileInfo>

void CPendingMoves::Add(const QString& localPath, const QString& targetDirectory)
{
    m_moves.insert(localPath, targetDirectory);
}

void CPendingMoves::Retry(const CKTracer& tracer)
{
    for (auto move = m_moves.begin(); move != m_moves.end();) {
        if (!QFileInfo::exists(move.key())) {
            move = m_moves.erase(move);
        } else if (JobPaths::MoveTimeStamped(move.key(), move.value())) {
            tracer.Info("File '%s' moved into '%s' at last", CKTracer::Printable(move.key()).constData(),
                        CKTracer::Printable(move.value()).constData());
            move = m_moves.erase(move);
        } else {
            ++move;
        }
    }
}
