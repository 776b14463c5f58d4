#pragma once

#include <QMap>
#include <QString>

class CKTracer;

// Files that were transferred but could not be moved out of their PC directory (into sent/ or
// failed/). They are not offered again; the move is tried again in every cycle.
class CPendingMoves
{
public:
    void Add(const QString& localPath, const QString& targetDirectory);
    bool Contains(const QString& localPath) const { return m_moves.contains(localPath); }
    int Count() const { return int(m_moves.size()); }
    // Tries every move again; the ones done (or whose file is gone) are forgotten.
    void Retry(const CKTracer& tracer);

private:
    QMap<QString, QString> m_moves; // local path -> target directory
};
