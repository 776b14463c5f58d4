#pragma once

#include <QHash>
#include <QString>

#include <deque>

// The HTML files that printing refused: beyond the printing budget, or the printing child ended
// abnormally on them. A refused file is not tried again while its size and modification time
// are those it had when it was refused. The latest Capacity files are remembered, and kept in a
// state file (written through a temporary file and renamed), so that a restarted service does
// not try them again either.
class CPrintRefusals
{
public:
    static constexpr int Capacity = 1024;
    // The longest state file read: Capacity lines of the longest path, every octet escaped.
    static constexpr qint64 MaxFileSize = qint64(Capacity) * (3 * 4096 + 64);

    // stateFile: where the refusals are kept; empty: in memory only.
    explicit CPrintRefusals(const QString& stateFile = QString());

    // Reads the state file (a missing one is no refusal); false with the reason when it cannot be
    // read (then nothing is remembered). Malformed lines are left out.
    bool Load(QString* pError = nullptr);
    bool IsRefusedUnchanged(const QString& path) const;
    // Remembers the file as it is now and writes the state file; false with the reason when that
    // cannot be written (the file is remembered all the same).
    bool Remember(const QString& path, QString* pError = nullptr);
    int Count() const { return int(m_order.size()); }
    QString GetStateFile() const { return m_strStateFile; }

private:
    struct SIdentity
    {
        qint64 size = -1;
        qint64 modifiedMs = 0;
        bool operator==(const SIdentity& other) const = default;
    };
    static SIdentity IdentityOf(const QString& path);
    void Insert(const QString& path, const SIdentity& identity);
    bool Save(QString* pError) const;

    QString m_strStateFile;
    QHash<QString, SIdentity> m_refused;
    std::deque<QString> m_order; // oldest first
};
