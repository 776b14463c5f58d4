#pragma once

#include <QString>
#include <QStringList>

class CProcess;

// The common face of the editing managers that the editor frame drives: the process being
// edited, the categories ("packages") known from the existing files, and the kind of process,
// by which the package page chooses its help text. Keep the operations in this order; the
// destructor comes last so that the process is the first slot.
class CProcessManager
{
public:
    // The process kind of the assay control set manager.
    static constexpr int kDefaultProcessKind = 0;

    explicit CProcessManager(int processKind = kDefaultProcessKind) : m_nProcessKind(processKind) {}
    CProcessManager(const CProcessManager&) = delete;
    CProcessManager& operator=(const CProcessManager&) = delete;

    // The process being edited; the manager makes one when there is none.
    virtual CProcess* GetProcess() = 0;
    // The known categories, in the order the manager keeps them.
    virtual QStringList& GetCategoryList();
    // The position of the process's category in the known categories (whole texts, case
    // included, searched from the front); -1 when it is not there.
    virtual int GetCategoryIndex();
    virtual int GetProcessKind() const;

    virtual ~CProcessManager();

private:
    int m_nProcessKind = kDefaultProcessKind;
    QStringList m_categoryList;
};
