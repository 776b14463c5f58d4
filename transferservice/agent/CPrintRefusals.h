#pragma once

#include <QHash>
#include <QString>

#include <vector>

// The HTML files that printing refused: beyond the printing budget, or laying them out crashed
// the printing child. A refused file is not tried again while its size and modification time
// are those it had when it was refused, however many files are refused: a refusal is remembered
// while its file is there unchanged, and forgotten (Prune) once the file is gone or changed. The
// refusals are kept in a state file (written through a temporary file and renamed), so that a
// restarted service does not try them again either. The state file holds at most MaxFileSize
// octets; the refusals it has no room for (the latest) are remembered until the service ends and
// tried once more after a restart, and GetUnkeptCount tells how many there are.
class CPrintRefusals
{
public:
    // The longest state file written and read: some 100,000 refusals of paths of usual length.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    // stateFile: where the refusals are kept; empty: in memory only.
    explicit CPrintRefusals(const QString& stateFile = QString());

    // Reads the state file (a missing one is no refusal); false with the reason when it cannot be
    // read or is not a plain file (then nothing is remembered). Malformed lines are left out.
    bool Load(QString* pError = nullptr);
    bool IsRefusedUnchanged(const QString& path) const;
    // Remembers the file as it is now; Save keeps it.
    void Remember(const QString& path);
    // Forgets the refusals whose file is gone or has changed since.
    void Prune();
    // Writes the state file when the refusals changed since it was read or written; false with
    // the reason when it cannot be written (the refusals stay remembered, and the next Save tries
    // again).
    bool Save(QString* pError = nullptr);
    int Count() const { return int(m_order.size()); }
    // The refusals that the state file written last had no room for.
    int GetUnkeptCount() const { return m_nUnkept; }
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

    QString m_strStateFile;
    QHash<QString, SIdentity> m_refused;
    std::vector<QString> m_order; // oldest first
    bool m_bChanged = false;
    int m_nUnkept = 0;
};
