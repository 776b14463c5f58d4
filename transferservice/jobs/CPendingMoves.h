#pragma once

#include <QMap>
#include <QString>

class CKTracer;
class CTransferFolders;

// Files that were transferred but could not be moved out of their PC directory (into sent/ or
// failed/). They are not offered again; the move is tried again in every cycle, through the
// folders the cycle opened.
class CPendingMoves
{
public:
    void Add(const QString& localPath, const QString& targetDirectory);
    bool Contains(const QString& localPath) const { return m_moves.contains(localPath); }
    int Count() const { return int(m_moves.size()); }
    // Tries every move again whose folders the cycle opened; the ones done (or whose file is
    // gone) are forgotten.
    void Retry(const CKTracer& tracer, const CTransferFolders& folders);

private:
    QMap<QString, QString> m_moves; // local path -> target directory
};
