#pragma once

#include "FileTypes.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

#include <array>

// The directory of one file type below a transfer root.
class SubDir : public CKTracerSupport
{
public:
    // fixedDirectory, when not null, is the directory (a text that outlives the object) and
    // the registry is not asked.
    SubDir(EFileType type, const char* fixedDirectory);
    ~SubDir() override;

    bool operator==(EFileType type) const { return m_type == type; }
    EFileType GetFileType() const { return m_type; }

    // The directory relative to the root, without leading or trailing separator; empty for a
    // type the registry does not know.
    QString GetPath() const;
    operator QString() const { return GetPath(); }

    const char* GetTracerCategory() const override;

private:
    EFileType m_type;
    const char* m_pszFixedDirectory;
};

constexpr std::size_t SUB_DIR_COUNT = 36;

// Every type's entry (all but BACKUP), in the order in which the directory tree is made.
const std::array<SubDir, SUB_DIR_COUNT>& SubDirTable();

// The first entry of the type, or null (BACKUP, values outside the enumeration).
const SubDir* FindSubDir(EFileType type);
